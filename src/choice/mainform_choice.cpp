#include "choice/choiceform.h"
#include "choice/chosen_list.h"
#include "game/game.h"
#include "info/infoform.h"
#include "shell/control_states.h"
#include "shell/mainform.h"

namespace zelvo {

using namespace controls;

void Mainform::ChoiceButton_Action()
{
    const Game& g = game();
    const int row = StrGrid->ListIndex();
    // Nothing selected in the set list: there is no set to add.
    if (row < 0)
        return;
    const QStringList set = StrGrid->RowCells(row).mid(0, g.K);
    ChoiceForm& choice = ChoiceForm::instance();
    if (choice.StrGrid->rows().containsSet(set)) {
        rb::MsgBox(QStringLiteral("既にチョイス"));
        return;
    }
    choice.addSet(set);
    finishChoiceAdd();
}

void Mainform::finishChoiceAdd()
{
    ChoiceForm& choice = ChoiceForm::instance();
    rb::ListBox* list = choice.StrGrid;
    if (list->ListCount() == 1)
        list->setListIndex(0);
    list->setScrollBarVertical(true);
    choice.CountLabel->setText(countText(list->ListIndex(), list->ListCount()));
    setCommand(choice.ResetButton, choice.ResetText, true);
    setCommand(choice.EraseButton, choice.EraseText, true);
    setCommand(choice.SaveButton, choice.SaveText, true);
    // Shown where it stands: only the drawer places it.
    choice.Show();
    Drawer_flag = true;
    DrawerButton->setValue(true);
    choice.color_flag2 = true;
    infoForm::instance().refreshStrips();
}

void Mainform::DrawerButton_Action()
{
    const Game& g = game();
    ChoiceForm& choice = ChoiceForm::instance();
    if (Drawer_flag) {
        choice.Hide();
        Drawer_flag = false;
        DrawerButton->setValue(false);
        return;
    }
    // From where the main window stands now, also after the user moved it.
    if (g.placesChoiceWindow) {
        const QPoint place = choice::dockedPlace(Left(), Top(), Width(), rb::ScreenSize().width());
        choice.setTop(place.y());
        choice.setLeft(place.x());
    }
    choice.Show();
    Drawer_flag = true;
    DrawerButton->setValue(true);
}

} // namespace zelvo
