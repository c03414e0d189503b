#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

#include "platform/rowstore.h"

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
// the chosen list's duplicate test, for the choice button and for Jump & Choice alike.
bool sameSet(const QStringList& a, const QStringList& b, int K);
// sameSet of one set against rows of a list, many times: by the cells' codes when the set holds only number texts
// and blanks (a chosen list of every set of a game is walked row by row), otherwise by text.
class SetMatch {
public:
    SetMatch(const QStringList& set, int K);
    bool matches(const rb::RowStore& rows, int row) const;

private:
    QStringList m_set;
    int m_K = 0;
    std::array<rb::CellCode, 8> m_codes {};
    bool m_coded = false;
};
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
