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

// Whether two rows hold the same texts in cells 0 .. K-1, compared as text position by position ("7" is not "07"; the
// same numbers in another order are another set; a missing cell reads ""). Further cells are not compared. This is
// the chosen list's duplicate test. The chosen list's own rows answer it through their store: the choice button asks
// rb::RowStore::containsSet (its keys), Jump & Choice walks the rows with rb::RowStore::rowHolds; sameSet itself
// compares rows held as texts (the jumps' walk, and whether Jump & Choice's set changed while it waited).
bool sameSet(const QStringList& a, const QStringList& b, int K);
// Index of the first of `rows` that holds `set` (sameSet), or -1.
int indexOfSet(std::span<const QStringList> rows, const QStringList& set, int K);
inline bool holdsSet(std::span<const QStringList> rows, const QStringList& set, int K)
{
    return indexOfSet(rows, set, K) >= 0;
}

// Where the drawer puts the chosen-list window beside the main window: one pixel below the main window's top, and to
// its right when its left edge lies strictly left of the middle of the screen, else to its left. Taken as computed:
// it may lie partly off the screen.
QPoint dockedPlace(int mainLeft, int mainTop, int mainWidth, int screenWidth);

} // namespace zelvo::choice
