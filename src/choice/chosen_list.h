#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace zelvo {
struct Game;
}

// The rules of the chosen list that need no window.
namespace zelvo::choice {

// The number (1 .. N) whose member of the chosen-list window's number panel lights for the text of ball column
// `column`, compared as text: "01" .. the highest number in every ball column, and in the last ball column of the
// games whose record says so "1" .. "9" as well. Any other text ("7" in another column, " 07", "00", a number above
// the highest) lights nothing.
std::optional<int> panelNumber(const Game& g, int column, const QString& text);

// Whether one of `rows` holds the texts of `set` in its cells 0 .. K-1, compared as text position by position ("7" is
// not "07"; the same numbers in another order are another set). Further cells are not compared.
bool holdsSet(std::span<const QStringList> rows, const QStringList& set, int K);

// Where the drawer puts the chosen-list window beside the main window: one pixel below the main window's top, and to
// its right when its left edge lies strictly left of the middle of the screen, else to its left. Taken as computed:
// it may lie partly off the screen.
QPoint dockedPlace(int mainLeft, int mainTop, int mainWidth, int screenWidth);

} // namespace zelvo::choice
