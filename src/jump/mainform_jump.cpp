#include "game/fixed.h"
#include "shell/mainform.h"

namespace zelvo {

void Mainform::JumpButton_Action() {}

void Mainform::JumpSelectPop_Change()
{
    if (JumpSelectPop->ListIndex() == 0) {
        JumpMathPop->DeleteAllRows();
        JumpMathPop->AddRow(QStringLiteral(" "));
        JumpMathPop->setListIndex(0);
    }
}

void Mainform::JumpMathPop_Change() {}

void Mainform::JumpChoicePop_Change()
{
    const int row = JumpChoicePop->ListIndex();
    if (row >= 0 && row < int(fixed::kJumpChoiceCounts.size()))
        JumpChoiceCounter = fixed::kJumpChoiceCounts[size_t(row)] - 1;
}

void Mainform::JumpChoiceButton_Action() {}

rb::Task Mainform::JumpThread_Run()
{
    co_return;
}

rb::Task Mainform::JumpChoiceThread_Run()
{
    co_return;
}

void Mainform::JumpChoiceThread_End() {}

}  // namespace zelvo
