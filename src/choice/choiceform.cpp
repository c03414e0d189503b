#include "choiceform.h"

#include "game/game.h"
#include "game/layout_choice.h"

namespace zelvo {

ChoiceForm::ChoiceForm()
    : rb::Window(QString::fromLatin1(kClassName))
{
}

void ChoiceForm::Layout()
{
    const Game& g = game();
    setTitle(QStringLiteral("チョイス"));
    setContentSize(g.choice->width, g.choice->height);
    // Closing it would lose the chosen list: it has no close box and ignores close requests.
    setHasCloseBox(false);
    setMinimizeButton(false);
}

} // namespace zelvo
