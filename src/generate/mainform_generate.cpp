#include "game/fixed.h"
#include "shell/mainform.h"

namespace zelvo {

void Mainform::SetButton_Action() {}
void Mainform::ResetButton_Action() {}

void Mainform::CounterPop_Change()
{
    const int row = CounterPop->ListIndex();
    if (row >= 0 && row < int(fixed::kSetCounts.size()))
        GenerateCounter = fixed::kSetCounts[size_t(row)] - 1;
}

void Mainform::old5Check_Action()
{
    if (old5Check->Value())
        check25->setValue(false);
}

void Mainform::check25_Action()
{
    if (check25->Value())
        old5Check->setValue(false);
}

rb::Task Mainform::Generate_Run()
{
    co_return;
}

rb::Task Mainform::Gen25_Run()
{
    co_return;
}

void Mainform::Generate_End() {}
void Mainform::SetCountTime_Func() {}

}  // namespace zelvo
