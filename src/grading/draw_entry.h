#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace zelvo {

struct Game;

namespace grading {

    // The outcome of confirming the draw entry dialog: everything the dialog, the result buttons and the hit list's
    // draw row show afterwards. Lists are sized from the game: K main fields, then B bonus fields.
    struct DrawEntry {
        bool valid = false;

        // The dialog's `match1` .. and `bonus1` .. in the order typed; all 0 after an invalid entry.
        QList<int> match;
        QList<int> bonus;

        // Shaped like the dialog's properties: element 0 empty, data from element 1 (K + 1 and B + 1 elements).
        // Valid: two-digit number texts in ascending order. Invalid: empty texts.
        QStringList R_List;
        QStringList B_List;

        // The texts written back into the K + B edit fields: the main numbers ascending with a "0" first for each
        // empty or out-of-range one, then the bonus numbers as typed ("0" when out of range). Kept whatever the check
        // decides.
        QStringList fieldTexts;

        // Final captions of the K + B result buttons and whether they are enabled: the draw's number texts when valid,
        // the idle captions otherwise.
        QStringList buttonCaptions;
        bool buttonsEnabled = false;

        // The K + B cells of the hit list's draw row: main number texts, then "( 05 )" per bonus number. An invalid
        // entry leaves "0" and "( 0 )" there, which no draw panel recognises.
        QStringList drawRow;
    };

    // Converts and checks the typed field texts (K main fields, then B bonus fields; missing texts count as empty).
    DrawEntry confirmDraw(const Game& g, const QStringList& fields);

    // The result buttons' captions while no draw is shown: "１" .. up to K in full-width digits, then `bonusMark` on
    // every bonus button ("★"; a heading click of the set list uses "☆").
    QStringList idleResultCaptions(const Game& g, const QString& bonusMark = QStringLiteral("★"));

} // namespace grading
} // namespace zelvo
