/*
 * Reads number texts from history cells as game numbers and turns one history row into the
 * past-draw viewer's board of N buttons. Main numbers are pressed first, then bonus numbers are
 * pressed with the bonus caption.
 */
#include "number_board.h"

#include "game/game.h"

namespace zelvo {

std::optional<int> boardColumn(const QString& text, int highest)
{
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    int value = 0;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        // Only digits and at most two of them are read, so the value stays below 100. "07" and "7"
        // both give 7, which is column 6.
        value = value * 10 + (ch.unicode() - u'0');
    }
    if (value < 1 || value > highest)
        return std::nullopt;
    return value - 1;
}

int twoDigitNumber(const QString& text, int highest)
{
    if (text.size() != 2 || text[0] < u'0' || text[0] > u'9' || text[1] < u'0' || text[1] > u'9')
        return 0;
    const int n = (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
    return n >= 1 && n <= highest ? n : 0;
}

QList<BoardButton> pastDrawBoard(const QStringList& cells, const Game& game)
{
    QList<BoardButton> board;
    board.reserve(game.N);
    for (int n = 1; n <= game.N; ++n)
        board.append({ Game::numberText(n), false });
    for (int c = 0; c < game.K && c < cells.size(); ++c) {
        if (const std::optional<int> column = boardColumn(cells.at(c), game.N))
            board[*column].pressed = true;
    }
    // The bonus pass runs after the main pass, so a number found in both main and bonus cells ends
    // up showing the bonus caption.
    for (int j = 0; j < game.B && game.K + j < cells.size(); ++j) {
        if (const std::optional<int> column = boardColumn(cells.at(game.K + j), game.N))
            board[*column] = { kBoardBonusCaption.toString(), true };
    }
    return board;
}

} // namespace zelvo
