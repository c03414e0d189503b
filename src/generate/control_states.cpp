/*
 * Helpers that switch groups of main-window controls on or off together, passing each caption to
 * Mainform::setLabelEnabled next to its control. The file also builds the set-counter text. The
 * column sort reads the current game(), so setGame has to come first.
 */
#include "control_states.h"

#include "game/game.h"
#include "shell/mainform.h"

namespace zelvo::controls {

void setColour(rb::StaticText* label, unsigned rgb)
{
    // Compares first, so a label already in the wanted colour is not set again.
    if (label->TextColor() != rb::RGBColor(rgb))
        label->setTextColor(rgb);
}

void setCommand(rb::BevelButton* button, rb::StaticText* label, bool enabled)
{
    button->setEnabled(enabled);
    Mainform::setLabelEnabled(label, enabled);
}

void setJumpControls(Mainform& m, bool enabled)
{
    m.JumpButton->setEnabled(enabled);
    m.JumpSelectPop->setEnabled(enabled);
    m.JumpMathPop->setEnabled(enabled);
    Mainform::setLabelEnabled(m.JumpText, enabled);
    Mainform::setLabelEnabled(m.JumpSelectText, enabled);
}

void setJumpChoiceControls(Mainform& m, bool enabled)
{
    m.JumpChoiceButton->setEnabled(enabled);
    m.JumpChoicePop->setEnabled(enabled);
    m.ShiftCheck->setEnabled(enabled);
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
    // K+2 columns, the K numbers plus two more, all set to direction 1. For the seven-number game
    // that is columns 0..8.
    for (int c = 0; c < game().K + 2; ++c)
        m.StrGrid->setColumnSortDirection(c, 1);
}

QString countText(int listIndex, int listCount)
{
    // listIndex counts from zero and is shown from one: index 0 of 3 gives "セット数：1 / 3".
    return QStringLiteral("セット数：") + QString::number(listIndex + 1) + QStringLiteral(" / ")
           + QString::number(listCount);
}

}  // namespace zelvo::controls
