#include "game/fixed.h"
#include "game/game.h"
#include "generate/generate_state.h"
#include "info/infoform.h"
#include "info/number_board.h"
#include "setlist/list_file_actions.h"
#include "setlist/row_stripes.h"
#include "setlist/selection_display.h"
#include "setlist/setlist_state.h"
#include "shell/control_states.h"
#include "shell/filetypes.h"
#include "shell/mainform.h"

#include <vector>

namespace zelvo {

using namespace controls;

void Mainform::StrGrid_Change()
{
    const Game& g = game();
    const std::optional<QStringList> shown = selectedSetToShow(*StrGrid, *CountLabel);
    if (!shown)
        return;
    // A loaded row may hold any text: only the number texts of the game light a button or fill a strip column.
    const QStringList& cells = *shown;
    for (rb::BevelButton* b : Number)
        b->setValue(false);
    for (int c = 0; c < g.K; ++c) {
        if (const std::optional<int> column = boardColumn(cells.value(c), g.N))
            Number(*column)->setValue(true);
    }
    for (int ball = 1; ball <= g.K; ++ball)
        x_Func(ball);
    StrGrid->SetFocus();

    infoForm& info = infoForm::instance();
    mathG = info.showSetInStrip(info.mainGrid, cells);
}

bool Mainform::StrGrid_CellBackgroundPaint(rb::Graphics& g, int row, int)
{
    return paintRowStripe(g, row);
}

bool Mainform::matchGrid_CellBackgroundPaint(rb::Graphics& g, int row, int)
{
    return paintRowStripe(g, row);
}

bool Mainform::StrGrid_SortColumn(int)
{
    resetResultButtons(QStringLiteral("☆"));
    return false;
}

void Mainform::SaveButton_Action()
{
    const InfoHidden hidden;
    const QString path = rb::GetSaveFolderItem(FileTypes::textPlain(), game().listFile);
    if (!path.isEmpty())
        saveListRows(path, *StrGrid, game().K);
}

void Mainform::LoadButton_Action()
{
    const Game& g = game();
    const InfoHidden hidden;
    const QString path = rb::GetOpenFolderItem(FileTypes::textPlain());
    if (!path.isEmpty()) {
        if (!loadListFile(path, *StrGrid, g.K))
            return;
        // The keys of the duplicate test are made again from the list when a run first needs them.
        setListState->listReplaced();

        TimerLabel->setText(kZeroTime);
        setColour(TimerLabel, kBlack);
        // A body still finishing after a stop writes the elapsed time once more at its restart point.
        generateState->shownSeconds = -1;
        setCommand(ResetButton, ResetText, true);
        setCommand(ChoiceButton, ChoiceText, true);
        setCommand(matchButton, matchText, true);
        setCommand(SaveButton, SaveText, false);
        setJumpControls(*this, true);
        if (StrGrid->ListCount() > fixed::kJumpChoiceMinRows)
            setJumpChoiceControls(*this, true);
        setAscendingSort(*this);
        StrGrid->setScrollBarVertical(true);
        if (StrGrid->ListCount() > 0)
            StrGrid->setListIndex(0);
        CountLabel->setText(
            StrGrid->ListCount() == 0 ? kNoSets : countText(StrGrid->ListIndex(), StrGrid->ListCount()));
        resetResultButtons(QStringLiteral("★"));
    }
    if (StrGrid->ListCount() == 0) {
        for (rb::BevelButton* b : Number)
            b->setValue(false);
    }
    color_flag1 = true;
    infoForm::instance().refreshStrips();
}

} // namespace zelvo
