/*
 * Builds and drives the chosen-list window. Layout and CreateControls take sizes and places from
 * the game's ChoiceLayout and build the list, four commands with labels, a count label, the banner
 * with its small button, and one panel button for each number. Selecting a row lights the panel,
 * marks the recent draws ball by ball and fills infoForm's choice strip, keeping the result in
 * mathGc. Save, load, erase and reset change the rows, switch the commands with setCommand, and
 * the last three end by refreshing infoForm's strips. showEmptyList is the one state that reset
 * and the erase of the last row both lead to.
 */
#include "choiceform.h"

#include "choice/chosen_list.h"
#include "game/fixed.h"
#include "game/game.h"
#include "game/layout_choice.h"
#include "highlight/highlight.h"
#include "highlight/recent_draw_highlight.h"
#include "info/board_member.h"
#include "info/infoform.h"
#include "setlist/list_file_actions.h"
#include "setlist/row_stripes.h"
#include "setlist/selection_display.h"
#include "shell/banner.h"
#include "shell/control_states.h"
#include "shell/filetypes.h"
#include "shell/mainform.h"

#include <vector>

namespace zelvo {

using namespace controls;

namespace {

    // The window's own texts.
    const QString kTitle = QStringLiteral("チョイス");
    const QString kSaveText = QStringLiteral("セーブ");
    const QString kLoadText = QStringLiteral("ロード");
    const QString kEraseText = QStringLiteral("イレース");
    const QString kResetText = QStringLiteral("リセット");
    const QString kSecondBannerCaption = QStringLiteral("2");

    // Places that are the same in every game.
    constexpr int kListLeft = 20;
    constexpr int kListTop = 20;
    constexpr int kListHeight = 568;
    constexpr int kCountLabelTop = 5;
    constexpr int kSecondRowBelow = 43; // EraseButton and LoadButton under ResetButton and SaveButton
    constexpr int kLabelBelow = 16; // a command's label beside it, this much lower
    constexpr int kCommandSize = 40;
    constexpr int kBannerTop = 161;
    constexpr int kBannerWidth = 120;
    constexpr int kBannerHeight = 388;
    constexpr int kSecondBannerWidth = 23;
    constexpr int kSecondBannerHeight = 22;

    // Makes a 40 by 40 command on the content area, enabled or not as the caller asks; the caller
    // binds its Action.
    rb::BevelButton* command(ChoiceForm* w, const QString& name, int left, int top, bool enabled)
    {
        auto* b = new rb::BevelButton(w->content());
        rb::placeControl(b, w, name, left, top, kCommandSize, kCommandSize);
        rb::setTextSize(b, 10);
        b->setBevel(6);
        b->setEnabled(enabled);
        return b;
    }

    // Makes a 14 pixel high text line; the callers pass align 0 for the command labels and 2 for
    // CountLabel.
    rb::StaticText* label(ChoiceForm* w, const QString& name, int left, int top, int width, const QString& text,
        unsigned colour, int align)
    {
        auto* t = new rb::StaticText(w->content());
        rb::placeControl(t, w, name, left, top, width, 14);
        rb::setTextSize(t, 10);
        t->setText(text);
        t->setTextColor(colour);
        t->setTextAlign(align);
        return t;
    }

} // namespace

ChoiceForm::ChoiceForm()
    : rb::Window(QString::fromLatin1(kClassName))
{
}

void ChoiceForm::Layout()
{
    // Needs the game to be set and to have a choice layout: the pointer is used without a test.
    const ChoiceLayout& l = *game().choice;
    setTitle(kTitle);
    setContentSize(l.width, l.height);
    // Closing it would lose the chosen list: it has no close box and ignores close requests.
    setHasCloseBox(false);
    setMinimizeButton(false);
}

void ChoiceForm::CreateControls()
{
    const Game& g = game();
    const ChoiceLayout& l = *g.choice;
    const int firstRow = l.commandTop;
    const int secondRow = l.commandTop + kSecondRowBelow;

    StrGrid = new rb::ListBox(content());
    rb::placeControl(StrGrid, this, QStringLiteral("StrGrid"), kListLeft, kListTop, l.listWidth, kListHeight);
    // K ball columns plus two further columns that addSet never fills; Event_Open gives those two
    // a blank heading.
    StrGrid->setColumnCount(g.K + 2);
    StrGrid->setKeyColumns(g.K); // the duplicate test of the choice button and Jump & Choice
    StrGrid->setColumnWidths(QString::fromLatin1(l.StrGridWidths));
    StrGrid->setHasHeading(true);
    StrGrid->setScrollBarVertical(true);
    StrGrid->setGridLines(true, true);
    StrGrid->setTextSize(8);
    StrGrid->CellBackgroundPaint
        = [this](rb::Graphics& gr, int r, int c) { return StrGrid_CellBackgroundPaint(gr, r, c); };
    StrGrid->Change = [this] { StrGrid_Change(); };

    // The starting states match showEmptyList: only LoadButton is enabled, so only LoadText is
    // black.
    SaveButton = command(this, QStringLiteral("SaveButton"), l.SaveButtonLeft, firstRow, false);
    SaveButton->Action = [this] { SaveButton_Action(); };
    LoadButton = command(this, QStringLiteral("LoadButton"), l.SaveButtonLeft, secondRow, true);
    LoadButton->Action = [this] { LoadButton_Action(); };
    SaveText = label(this, QStringLiteral("SaveText"), l.SaveTextLeft, firstRow + kLabelBelow, kCommandSize, kSaveText,
        Mainform::kGrey, 0);
    LoadText = label(this, QStringLiteral("LoadText"), l.SaveTextLeft, secondRow + kLabelBelow, kCommandSize, kLoadText,
        Mainform::kBlack, 0);
    EraseButton = command(this, QStringLiteral("EraseButton"), l.ResetButtonLeft, secondRow, false);
    EraseButton->Action = [this] { EraseButton_Action(); };
    EraseText = label(this, QStringLiteral("EraseText"), l.ResetTextLeft, secondRow + kLabelBelow, kCommandSize,
        kEraseText, Mainform::kGrey, 0);
    // Spans the list's width above it and starts with the empty-list text.
    CountLabel = label(
        this, QStringLiteral("CountLabel"), kListLeft, kCountLabelTop, l.listWidth, kNoSets, Mainform::kBlack, 2);
    ResetText = label(this, QStringLiteral("ResetText"), l.ResetTextLeft, firstRow + kLabelBelow, kCommandSize,
        kResetText, Mainform::kGrey, 0);
    ResetButton = command(this, QStringLiteral("ResetButton"), l.ResetButtonLeft, firstRow, false);
    ResetButton->Action = [this] { ResetButton_Action(); };

    afiImage = new rb::Canvas(content());
    afiImage->setBackdrop(Banner::afi());
    rb::placeControl(
        afiImage, this, QStringLiteral("afiImage"), l.afiImageLeft, kBannerTop, kBannerWidth, kBannerHeight);
    afiImage->setFocusPolicy(Qt::NoFocus);
    afiImage->MouseDown = [this](int x, int y) { return afiImage_MouseDown(x, y); };

    // Inside the banner, flush with its lower right corner.
    afi2Button = new rb::BevelButton(content());
    // Placed at 0, 0 under its name first, then moved into the banner, so its geometry becomes
    // relative to the banner: 120 - 23 = 97 across and 388 - 22 = 366 down.
    rb::placeControl(afi2Button, this, QStringLiteral("afi2Button"), 0, 0, kSecondBannerWidth, kSecondBannerHeight);
    afi2Button->setParent(afiImage);
    afi2Button->setGeometry(kBannerWidth - kSecondBannerWidth, kBannerHeight - kSecondBannerHeight, kSecondBannerWidth,
        kSecondBannerHeight);
    // Qt hides a widget whose parent changes, so it must be shown again.
    afi2Button->show();
    rb::setTextSize(afi2Button, 0);
    afi2Button->setBevel(0);
    afi2Button->setCaption(kSecondBannerCaption);
    afi2Button->Action = [this] { afi2Button_Action(); };

    // Member i stands for number i + 1, which is why StrGrid_Change lights Number(n - 1).
    for (int i = 0; i < g.N; ++i) {
        auto* b = new rb::BevelButton(content());
        placeBoardMember(b, this, QStringLiteral("Number"), QPoint(l.numberX, l.numberY), i);
        Number.add(b);
    }
}

void ChoiceForm::AddMenuHandlers() { }

void ChoiceForm::Event_Open()
{
    const Game& g = game();
    // Ball columns are headed " 1" to " K", with a leading space.
    for (int c = 0; c < g.K; ++c)
        StrGrid->setHeading(c, QStringLiteral(" %1").arg(c + 1));
    StrGrid->setHeading(g.K, QStringLiteral(" "));
    StrGrid->setHeading(g.K + 1, QStringLiteral(" "));
}

bool ChoiceForm::StrGrid_CellBackgroundPaint(rb::Graphics& g, int row, int)
{
    // Stripes depend on the row alone; the column is ignored.
    return paintRowStripe(g, row);
}

// --- Selection display -----------------------------------------------------------------------------------------

void ChoiceForm::StrGrid_Change()
{
    const Game& g = game();
    const std::optional<QStringList> shown = selectedSetToShow(*StrGrid, *CountLabel);
    // With no set to show, the panel, the highlights and the strip keep what they showed before.
    if (!shown)
        return;
    // A loaded row may hold any text: the panel lights only the texts of its match table, the strip only the
    // values that are numbers of the game.
    const QStringList& cells = *shown;
    // All members go off first, so only the numbers of this row stay lit.
    releasePanel();
    for (int c = 0; c < g.K; ++c) {
        // For example "07" in a ball column gives 7, and Number(6) lights; a text panelNumber
        // rejects leaves its member off.
        if (const std::optional<int> n = choice::panelNumber(g, c, cells.value(c)))
            Number(*n - 1)->setValue(true);
    }
    for (int ball = 1; ball <= g.K; ++ball)
        x_Func(ball);
    StrGrid->SetFocus();

    infoForm& info = infoForm::instance();
    // mathGc takes whatever showSetInStrip returns for this row.
    mathGc = info.showSetInStrip(info.choiceGrid, cells);
}

void ChoiceForm::x_Func(int ball)
{
    highlightRecentDraws(*StrGrid, ball, highlight::ballColour(ball - 1));
}

// --- Adding ----------------------------------------------------------------------------------------------------

void ChoiceForm::addSet(const QStringList& set)
{
    // No duplicate test here: Mainform::ChoiceButton_Action checks containsSet before it calls
    // this.
    StrGrid->AddRow(set.mid(0, game().K));
}

// --- Save, load, erase, reset ----------------------------------------------------------------------------------

void ChoiceForm::SaveButton_Action()
{
    const InfoHidden hidden(this);
    // The dialog offers the game's choice file name; an empty path means it was cancelled, and
    // nothing is written.
    const QString path = rb::GetSaveFolderItem(FileTypes::textPlain(), game().choiceFile);
    if (!path.isEmpty())
        saveListRows(path, *StrGrid, game().K);
}

void ChoiceForm::LoadButton_Action()
{
    const InfoHidden hidden(this);
    const QString path = rb::GetOpenFolderItem(FileTypes::textPlain());
    if (!path.isEmpty()) {
        // A file that brings no set, or cannot be read, is reported and leaves everything as it was.
        if (!loadListFile(path, *StrGrid, game().K))
            return;
        // After a load, Save stays off until an erase or an add turns it on again.
        setCommand(ResetButton, ResetText, true);
        setCommand(EraseButton, EraseText, true);
        setCommand(SaveButton, SaveText, false);
        // Select the first row when the file brought any.
        if (StrGrid->ListCount() > 0)
            StrGrid->setListIndex(0);
        StrGrid->setScrollBarVertical(true);
        CountLabel->setText(
            StrGrid->ListCount() == 0 ? kNoSets : countText(StrGrid->ListIndex(), StrGrid->ListCount()));
    }
    // A cancelled dialog comes here too.
    if (StrGrid->ListCount() == 0)
        releasePanel();
    // Switched on in both cases, the cancel included.
    color_flag2 = true;
    infoForm::instance().refreshStrips();
}

void ChoiceForm::EraseButton_Action()
{
    // With no row selected nothing is removed.
    StrGrid->RemoveRow(StrGrid->ListIndex());
    StrGrid->setScrollBarVertical(true);
    if (StrGrid->ListCount() == 0) {
        // Erasing the last row leads to the same state as a reset.
        showEmptyList();
    } else {
        // The selection goes back to the first row, not to a neighbour of the erased one.
        StrGrid->setListIndex(0);
        CountLabel->setText(countText(StrGrid->ListIndex(), StrGrid->ListCount()));
        // The list now differs from any loaded file, so it may be saved.
        setCommand(SaveButton, SaveText, true);
    }
    StrGrid->Refresh();
    infoForm::instance().refreshStrips();
}

void ChoiceForm::ResetButton_Action()
{
    // Every row is dropped at once, with no question asked.
    StrGrid->DeleteAllRows();
    StrGrid->setScrollBarVertical(true);
    showEmptyList();
    infoForm::instance().refreshStrips();
}

void ChoiceForm::showEmptyList()
{
    // Only the load stays enabled.
    setCommand(ResetButton, ResetText, false);
    setCommand(EraseButton, EraseText, false);
    setCommand(SaveButton, SaveText, false);
    setCommand(LoadButton, LoadText, true);
    // The ball inputs keep the last set shown; with the flag off the strip paints none of it.
    color_flag2 = false;
    CountLabel->setText(kNoSets);
    releasePanel();
    infoForm& info = infoForm::instance();
    // The strip is blanked and the recent draws are painted black again, so nothing of the last
    // shown set stays marked.
    info.blankStrip(info.choiceGrid);
    info.blackenRecentDraws();
}

void ChoiceForm::releasePanel()
{
    // Goes through every member, not only the ones that are lit.
    for (rb::BevelButton* b : Number)
        b->setValue(false);
}

// --- Banner ----------------------------------------------------------------------------------------------------

bool ChoiceForm::afiImage_MouseDown(int, int)
{
    rb::ShowURL(QString::fromLatin1(fixed::kBannerPage));
    return false;
}

void ChoiceForm::afi2Button_Action()
{
    rb::ShowURL(QString::fromLatin1(fixed::kSecondBannerPage));
}

} // namespace zelvo
