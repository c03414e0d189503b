#pragma once

#include <QRgb>

namespace platform {
class ListBox;
}

namespace zelvo {

// One member of a highlight family: colours, in the recent-draw fields of the winning-numbers window, every
// main number equal (as text) to ball `ball` (1-based) of the set selected in `list`, at most one field per recent
// draw. Ball 1 first turns every main-number field black. With no selected row, or an empty cell, it marks nothing;
// it never reads outside the list or the recent-draw table.
void highlightRecentDraws(const platform::ListBox& list, int ball, QRgb colour);

} // namespace zelvo
