#pragma once

#include <QStringList>

#include "platform/rowstore.h"

namespace zelvo {

struct Game;

namespace hits {

    // The row of the set list that "GO" selects for a hit row (cells 0 .. K-1 the set's numbers, cell K + 2 its 1-based
    // position when it was graded), or -1 to select nothing. A position the list no longer reaches (a reset, a shorter
    // list loaded, a cell that is no number) goes nowhere. While the list is as it was graded the position names the
    // set; after a sort, reload or regeneration it may hold another set, so the position is taken only while it still
    // holds the hit's numbers, else the first row that does, and nowhere when no row does. Numbers are compared as the
    // runtime reads them (CInt of Val): "7" and "07" agree, and so do two cells that are no number.
    int setRowOfHit(const Game& g, const QStringList& hitCells, const platform::RowStore& sets, bool listAsGraded);

} // namespace hits
} // namespace zelvo
