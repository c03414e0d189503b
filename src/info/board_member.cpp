#include "board_member.h"

#include "game/game.h"
#include "platform/rb.h"

namespace zelvo {

void placeBoardMember(rb::BevelButton* member, rb::Window* window, const QString& name, QPoint origin, int index)
{
    rb::placeControl(
        member, window, name, origin.x() + 19 * (index / 10), origin.y() + 26 * (index % 10), 16, 24, index);
    rb::setTextSize(member, 8, true);
    member->setBevel(0);
    member->setCaption(Game::numberText(index + 1));
}

} // namespace zelvo
