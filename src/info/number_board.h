#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelvo {

struct Game;

// Column of a number text as the number boards read it: "1" .. "9", "01" .. "09" and "10" up to the highest number.
// Anything else (blanks, signs, three digits, 0, a number above the highest) gives none and presses nothing.
std::optional<int> boardColumn(const QString& text, int highest);

// The number n (1 .. highest) whose two-digit number text ("01" .. "09", "10" ..) `text` is exactly, or 0.
int twoDigitNumber(const QString& text, int highest);

// One button of a number board.
struct BoardButton {
    QString caption;
    bool pressed = false;

    bool operator==(const BoardButton&) const = default;
};

inline constexpr QStringView kBoardBonusCaption = u"★";

// The board of the past-draw viewer for one row of the history list (cells 0 .. K-1 the main numbers, K .. K+B-1
// the bonus numbers): every caption back to its number text, the main numbers pressed, the bonus numbers pressed
// with "★". A row with fewer cells (or none: a draw the history does not have) leaves the missing numbers out.
QList<BoardButton> pastDrawBoard(const QStringList& cells, const Game& game);

} // namespace zelvo
