/*
 * Picks the set-list row that a hit's GO selects: its recorded position while the list is as
 * graded or still holds the hit's numbers, else the first row that holds them.
 */
#include "hits/hit_jump.h"

#include "game/game.h"
#include "platform/services.h"

#include <algorithm>
#include <array>

namespace zelvo::hits {

int setRowOfHit(const Game& g, const QStringList& hitCells, const platform::RowStore& sets, bool listAsGraded)
{
    // Cell K + 2 is 1-based, so "3" gives row 2; a text that is no number reads as 0, gives -1 and
    // selects no row.
    const int position = platform::CInt(platform::Val(hitCells.value(g.K + 2)) - 1.0);
    if (position < 0 || position >= sets.rowCount())
        return -1;
    if (listAsGraded)
        return position;

    constexpr int kMaxNumbers = 8;
    // Only the first eight numbers of a set are compared.
    const int count = std::min(g.K, kMaxNumbers);
    std::array<int, kMaxNumbers> wanted {};
    for (int c = 0; c < count; ++c)
        wanted[size_t(c)] = platform::CInt(platform::Val(hitCells.value(c)));
    const auto holdsHit = [&](int row) {
        for (int c = 0; c < count; ++c) {
            if (platform::CInt(sets.value(row, c)) != wanted[size_t(c)])
                return false;
        }
        return true;
    };
    if (holdsHit(position))
        return position;
    for (int row = 0; row < sets.rowCount(); ++row) {
        if (holdsHit(row))
            return row;
    }
    return -1;
}

} // namespace zelvo::hits
