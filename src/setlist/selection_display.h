#pragma once

#include <QStringList>

#include <optional>

namespace platform {
class ListBox;
class StaticText;
} // namespace platform

namespace zelvo {

// The start that the set list's and the chosen list's selection displays share. An empty list shows nothing. With
// rows but none selected, row 0 is selected, which runs the display again for it, so nothing is left to do here.
// Otherwise the count label shows the selection and the selected row's cells are returned to be shown.
std::optional<QStringList> selectedSetToShow(platform::ListBox& list, platform::StaticText& countLabel);

} // namespace zelvo
