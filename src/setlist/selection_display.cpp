/*
 * Shared first step of the list selection handlers, such as Mainform::StrGrid_Change: it checks
 * the list's count and selection, then updates the count label before returning the row.
 */
#include "selection_display.h"

#include "platform/rb.h"
#include "shell/control_states.h"

namespace zelvo {

std::optional<QStringList> selectedSetToShow(rb::ListBox& list, rb::StaticText& countLabel)
{
    if (list.ListCount() == 0)
        return std::nullopt;
    if (list.ListIndex() == -1) {
        list.setListIndex(0);
        return std::nullopt;
    }
    countLabel.setText(controls::countText(list.ListIndex(), list.ListCount()));
    return list.RowCells(list.ListIndex());
}

} // namespace zelvo
