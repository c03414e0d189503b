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

bool sameSet(const QStringList& a, const QStringList& b, int K)
{
    // Cells are compared where they stand, without copies: Jump & Choice compares a set with every chosen row.
    static const QString missing;
    for (int c = 0; c < K; ++c) {
        const QString& x = c < a.size() ? a.at(c) : missing;
        const QString& y = c < b.size() ? b.at(c) : missing;
        if (x != y)
            return false;
    }
    return true;
}

int indexOfSet(std::span<const QStringList> rows, const QStringList& set, int K)
{
    for (size_t r = 0; r < rows.size(); ++r) {
        if (sameSet(rows[r], set, K))
            return int(r);
    }
    return -1;
}

QPoint dockedPlace(int mainLeft, int mainTop, int mainWidth, int screenWidth)
{
    // Half an odd width lies between two pixels: 512 is left of the middle of a screen 1025 wide.
    const double half = screenWidth / 2.0;
    const int left = double(mainLeft) < half ? mainLeft + mainWidth + kGapRight : mainLeft - kOffsetLeft;
    return QPoint(left, mainTop + 1);
}

} // namespace zelvo::choice
