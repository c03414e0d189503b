#include "grading/draw_entry.h"

#include "game/game.h"
#include "platform/services.h"

#include <algorithm>

namespace zelvo::grading {

namespace {

    // A whole number's decimal text: no leading zero, plus sign or blank.
    QString decimalText(int value)
    {
        return QString::number(value);
    }

} // namespace

QStringList idleResultCaptions(const Game& g, const QString& bonusMark)
{
    QStringList captions;
    captions.reserve(g.K + g.B);
    for (int i = 1; i <= g.K; ++i)
        captions.append(QChar(char16_t(u'０' + i)));
    for (int i = 0; i < g.B; ++i)
        captions.append(bonusMark);
    return captions;
}

DrawEntry confirmDraw(const Game& g, const QStringList& fields)
{
    const int K = g.K;
    const int B = g.B;
    DrawEntry entry;

    // Every field is converted first; nothing is checked yet, and an empty field gives 0.
    entry.match.resize(K);
    entry.bonus.resize(B);
    for (int i = 0; i < K; ++i)
        entry.match[i] = platform::CInt(platform::Val(fields.value(i)));
    for (int i = 0; i < B; ++i)
        entry.bonus[i] = platform::CInt(platform::Val(fields.value(K + i)));

    const auto inRange = [&g](int v) { return v >= 1 && v <= g.N; };

    // The main fields are rewritten from a sorted copy with out-of-range values zeroed; the bonus numbers are
    // zeroed in place, so the check below sees them as out of range too.
    QList<int> shown = entry.match;
    for (int& v : shown) {
        if (!inRange(v))
            v = 0;
    }
    std::sort(shown.begin(), shown.end());
    for (int& v : entry.bonus) {
        if (!inRange(v))
            v = 0;
    }
    for (int v : shown)
        entry.fieldTexts.append(decimalText(v));
    for (int v : entry.bonus)
        entry.fieldTexts.append(decimalText(v));

    // Valid only when all K + B values lie in 1 .. N and no two of them are equal, bonus numbers included.
    QList<int> all = entry.match + entry.bonus;
    entry.valid = std::all_of(all.cbegin(), all.cend(), inRange);
    if (entry.valid) {
        std::sort(all.begin(), all.end());
        entry.valid = std::adjacent_find(all.cbegin(), all.cend()) == all.cend();
    }
    if (!entry.valid) {
        entry.match.fill(0);
        entry.bonus.fill(0);
    }

    // Texts of the draw: two digits, ascending. Once every number has two digits, text order is numeric order.
    QStringList mainTexts;
    for (int v : entry.match)
        mainTexts.append(twoDigitText(decimalText(v)));
    QStringList bonusTexts;
    for (int v : entry.bonus)
        bonusTexts.append(twoDigitText(decimalText(v)));
    std::sort(mainTexts.begin(), mainTexts.end());
    std::sort(bonusTexts.begin(), bonusTexts.end());

    // The draw row is written on both paths, so an invalid entry leaves its zeros there.
    entry.drawRow = mainTexts;
    for (const QString& t : bonusTexts)
        entry.drawRow.append(QStringLiteral("( ") + t + QStringLiteral(" )"));

    entry.R_List.append(QString());
    entry.B_List.append(QString());
    if (entry.valid) {
        entry.R_List += mainTexts;
        entry.B_List += bonusTexts;
        entry.buttonCaptions = mainTexts + bonusTexts;
    } else {
        for (int i = 0; i < K; ++i)
            entry.R_List.append(QString());
        for (int i = 0; i < B; ++i)
            entry.B_List.append(QString());
        entry.buttonCaptions = idleResultCaptions(g);
    }
    entry.buttonsEnabled = entry.valid;
    return entry;
}

} // namespace zelvo::grading
