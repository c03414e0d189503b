#include "shell/mainform.h"

namespace zelvo {

namespace {

bool paintStripe(rb::Graphics& g, int row)
{
    g.setForeColor(row % 2 == 0 ? 0xEDF3FEu : 0xFFFFFFu);
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
}

}  // namespace

void Mainform::StrGrid_Change() {}

bool Mainform::StrGrid_CellBackgroundPaint(rb::Graphics& g, int row, int)
{
    return paintStripe(g, row);
}

bool Mainform::matchGrid_CellBackgroundPaint(rb::Graphics& g, int row, int)
{
    return paintStripe(g, row);
}

bool Mainform::StrGrid_SortColumn(int)
{
    return false;
}

void Mainform::SaveButton_Action() {}
void Mainform::LoadButton_Action() {}

}  // namespace zelvo
