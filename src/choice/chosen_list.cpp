#include "chosen_list.h"

#include "game/game.h"
#include "info/number_board.h"

namespace zelvo::choice {

namespace {

    // Right of the main window: this much beyond its right edge.
    constexpr int kGapRight = 10;
    // Left of the main window: the chosen-list window's left edge this far left of the main window's.
    constexpr int kOffsetLeft = 515;

} // namespace

std::optional<int> panelNumber(const Game& g, int column, const QString& text)
{
    if (column < 0 || column >= g.K)
        return std::nullopt;
    if (const int n = twoDigitNumber(text, g.N))
        return n;
    const bool oneDigitTaken = g.choicePanelTakesOneDigitLastBall && column == g.K - 1;
    if (oneDigitTaken && text.size() == 1 && text[0] >= u'1' && text[0] <= u'9')
        return text[0].unicode() - u'0';
    return std::nullopt;
}

bool holdsSet(std::span<const QStringList> rows, const QStringList& set, int K)
{
    for (const QStringList& row : rows) {
        bool equal = true;
        for (int c = 0; c < K && equal; ++c)
            equal = row.value(c) == set.value(c);
        if (equal)
            return true;
    }
    return false;
}

QPoint dockedPlace(int mainLeft, int mainTop, int mainWidth, int screenWidth)
{
    // Half an odd width lies between two pixels: 512 is left of the middle of a screen 1025 wide.
    const double half = screenWidth / 2.0;
    const int left = double(mainLeft) < half ? mainLeft + mainWidth + kGapRight : mainLeft - kOffsetLeft;
    return QPoint(left, mainTop + 1);
}

} // namespace zelvo::choice
