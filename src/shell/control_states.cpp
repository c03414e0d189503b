#include "control_states.h"

#include "game/game.h"
#include "shell/mainform.h"

namespace zelvo::controls {

namespace {

    // A generator run enables the choice and jump controls after every set: a control that is enabled already is
    // left alone without a call into the toolkit. (Disabling always goes through: a control disabled only by its
    // parent must still be disabled in its own right.)
    void enable(QWidget* control, bool enabled)
    {
        if (!enabled || !control->isEnabled())
            control->setEnabled(enabled);
    }

} // namespace

void setColour(rb::StaticText* label, unsigned rgb)
{
    if (!label->hasTextColor(rgb))
        label->setTextColor(rgb);
}

void setCommand(rb::BevelButton* button, rb::StaticText* label, bool enabled)
{
    enable(button, enabled);
    Mainform::setLabelEnabled(label, enabled);
}

void setJumpControls(Mainform& m, bool enabled)
{
    enable(m.JumpButton, enabled);
    enable(m.JumpSelectPop, enabled);
    enable(m.JumpMathPop, enabled);
    Mainform::setLabelEnabled(m.JumpText, enabled);
    Mainform::setLabelEnabled(m.JumpSelectText, enabled);
}

void setJumpChoiceControls(Mainform& m, bool enabled)
{
    enable(m.JumpChoiceButton, enabled);
    enable(m.JumpChoicePop, enabled);
    enable(m.ShiftCheck, enabled);
    Mainform::setLabelEnabled(m.JumpChoiceText, enabled);
    Mainform::setLabelEnabled(m.JumpChoiceSelectText, enabled);
}

void setOptionBoxes(Mainform& m, bool enabled)
{
    m.CounterPop->setEnabled(enabled);
    m.old5Check->setEnabled(enabled);
    m.check25->setEnabled(enabled);
    m.JumpNumberCheck->setEnabled(enabled);
    m.DoubleNumberCheck->setEnabled(enabled);
}

void setAscendingSort(Mainform& m)
{
    for (int c = 0; c < game().K + 2; ++c)
        m.StrGrid->setColumnSortDirection(c, 1);
}

QString countText(int listIndex, int listCount)
{
    return QStringLiteral("セット数：") + QString::number(listIndex + 1) + QStringLiteral(" / ")
        + QString::number(listCount);
}

} // namespace zelvo::controls
