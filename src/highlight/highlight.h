#pragma once

#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>

namespace zelvo {

struct Game;

namespace highlight {

    // Colour of every main-number field of the recent draws while no set marks it.
    inline constexpr QRgb kResetColour = 0x000000;

    // One colour per ball position of a set, ball 0 first.
    inline constexpr std::array<QRgb, 7> kBallColours
        = { 0xFF0080, 0xFFFF00, 0x6666FF, 0xFF8000, 0x00FFFF, 0xFFA8FB, 0xA58949 };

    // The colour of ball `ball` (0-based); a ball outside the table gets the reset colour.
    QRgb ballColour(int ball);

    // A main-number field of the recent-draw display: recent draw `row` (0 = the first draw line of the history file,
    // shown as row a) and main number `position` (0-based) of that draw.
    struct Field {
        int row = 0;
        int position = 0;
        friend bool operator==(const Field&, const Field&) = default;
    };

    // D x K fields; a colour table indexes them as K * row + position.
    int fieldCount(const Game& g);
    int fieldIndex(const Game& g, Field field);

    // The element of the recent-draw table that the field shows: K * row + position + 1.
    int tableIndex(const Game& g, Field field);

    // The name of the field's static text in the winning-numbers window: "a_Text1" .. "g_Text7".
    QString fieldName(Field field);

    // The fields whose text in the recent-draw table equals `number`, compared as text ("7" is not "07"), at most one
    // per recent draw: the first equal position of each row. An empty `number` marks nothing, and elements missing from
    // the table are never read.
    QList<Field> matchingFields(const Game& g, const QStringList& matchBase_List, const QString& number);

    // What one member of the highlight family does for ball `ball` (0-based) of the set whose number cells are
    // `setCells`: ball 0 first resets every field, then the ball's fields take its colour. A ball with no cell in
    // `setCells` (no selected row: pass an empty list) or an empty cell marks nothing.
    struct BallStep {
        bool resetFirst = false;
        QRgb colour = kResetColour;
        QList<Field> marks;
    };
    BallStep ballStep(const Game& g, const QStringList& matchBase_List, const QStringList& setCells, int ball);

    // Applies a step to a colour table of fieldCount() entries (resized to that when it is not).
    void applyStep(const Game& g, const BallStep& step, QList<QRgb>& colours);

    // The whole family for one selection: balls 0 .. K-1 in order, so where two balls mark the same field the later
    // ball's colour stays.
    QList<QRgb> setColours(const Game& g, const QStringList& matchBase_List, const QStringList& setCells);

} // namespace highlight
} // namespace zelvo
