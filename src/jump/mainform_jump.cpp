#include "game/game.h"
#include "jump/jump.h"
#include "jump/jump_state.h"
#include "shell/mainform.h"

namespace zelvo {

void Mainform::JumpSelectPop_Change()
{
    const jump::TargetList list = jump::targetList(game(), JumpSelectPop->ListIndex());
    if (!list.refill)
        return;
    JumpMathPop->DeleteAllRows();
    for (const QString& item : list.items)
        JumpMathPop->AddRow(item);
    JumpMathPop->setListIndex(list.selected);  // its change handling sets the condition's default target
}

void Mainform::JumpMathPop_Change()
{
    if (const std::optional<int> target = jump::targetOf(game(), JumpSelectPop->ListIndex(), JumpMathPop->ListIndex()))
        JumpMath = *target;
}

void Mainform::JumpChoicePop_Change()
{
    if (const std::optional<int> counter = jump::choiceCounterOf(JumpChoicePop->ListIndex()))
        JumpChoiceCounter = *counter;
}

void Mainform::JumpButton_Action()
{
    // A press while a jump still runs (its message box open) starts nothing: Run never starts a running body twice.
    JumpThread->Run();
}

rb::Task Mainform::JumpThread_Run()
{
    // The whole search runs here without a yield, so the list, the condition and the target cannot change under it.
    int budget = 0;
    const jump::Draw draw = jump::jumpDraw(game(), jumpState->rowNumbers(*StrGrid), JumpSelectPop->ListIndex(),
                                           JumpMath, budget, [] { return rb::Rnd(); });
    if (draw.end == jump::DrawEnd::NoMatch)
        rb::MsgBox(jump::kNoMatch);
    else if (draw.end == jump::DrawEnd::Selected)
        StrGrid->setListIndex(draw.row);
    co_return;
}

void Mainform::JumpChoiceButton_Action() {}

rb::Task Mainform::JumpChoiceThread_Run()
{
    co_return;
}

void Mainform::JumpChoiceThread_End() {}

}  // namespace zelvo
