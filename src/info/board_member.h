#pragma once

#include <QPoint>
#include <QString>

namespace platform {
class BevelButton;
class Window;
} // namespace platform

namespace zelvo {

// Puts member `index` (number index + 1) of a number board into its window: in columns of ten numbers from `origin`,
// 16 x 24 pixels each, captioned with its number text in bold. The boards only show: no handler is bound.
void placeBoardMember(
    platform::BevelButton* member, platform::Window* window, const QString& name, QPoint origin, int index);

} // namespace zelvo
