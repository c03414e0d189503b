/*
 * Places one display-only member of a number board into its window, on a grid of columns of ten
 * numbers.
 */
#include "board_member.h"

#include "game/game.h"
#include "platform/platform.h"

namespace zelvo {

void placeBoardMember(
    platform::BevelButton* member, platform::Window* window, const QString& name, QPoint origin, int index)
{
    // Index 23 lands in column 2, row 3: 38 pixels right of the origin and 78 below it.
    platform::placeControl(
        member, window, name, origin.x() + 19 * (index / 10), origin.y() + 26 * (index % 10), 16, 24, index);
    platform::setTextSize(member, 8, true);
    member->setBevel(0);
    member->setCaption(Game::numberText(index + 1));
}

} // namespace zelvo
