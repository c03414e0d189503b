#include "selection_display.h"

#include "platform/platform.h"
#include "shell/control_states.h"

namespace zelvo {

std::optional<QStringList> selectedSetToShow(platform::ListBox& list, platform::StaticText& countLabel)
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
