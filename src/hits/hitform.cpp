/*
 * Builds and drives the hit list window: a list of graded winning sets, a one-row list holding the
 * draw, and two display-only number boards. After a grading fills the lists, showGradedHits
 * selects the first hit, and each selected hit lights its numbers on the Number board. A change of
 * the draw row redraws the mNumber board, with main numbers pressed and bonus numbers starred. A
 * click on the count label saves the hit list, GO selects the matching set in the main window, and
 * closing only hides the window.
 */
#include "hits/hitform.h"

#include "game/game.h"
#include "game/layout_grading.h"
#include "game/layout_hit.h"
#include "grading/grading_state.h"
#include "hits/hit_file.h"
#include "hits/hit_jump.h"
#include "info/board_member.h"
#include "info/number_board.h"
#include "setlist/row_stripes.h"
#include "shell/filetypes.h"
#include "shell/mainform.h"

#include <QHeaderView>

namespace zelvo {

namespace {

    // The label shown while the list holds no hit, and at creation.
    const QString kNoHits = QStringLiteral("ヒット数：0");

    // The number whose bonus text ("( 05 )") `text` is exactly, or 0. The boards take only two-digit number texts, here
    // as for the main numbers: "7", " 07" or "00" show nothing.
    int numberOfBonusText(const QString& text, int N)
    {
        // Exactly six characters are required: "( 05 )" passes and gives 5 through "05", while "(
        // 5 )" fails on its length.
        if (text.size() != 6 || !text.startsWith(QLatin1String("( ")) || !text.endsWith(QLatin1String(" )")))
            return 0;
        return twoDigitNumber(text.mid(2, 2), N);
    }

} // namespace

HitBoardButton::HitBoardButton(int index, QWidget* parent)
    : platform::BevelButton(parent)
{
    setProperty("Index", index);
}

HitForm::HitForm()
    : platform::Window(QString::fromLatin1(kClassName))
{
    // The line buffer starts with one empty element, and the first save replaces it.
    DataBase_List.append(QString());
}

void HitForm::Layout()
{
    const HitLayout& s = *game().hit;
    setContentSize(s.width, s.height);
    placeCentredOnScreen();
    setTitle(QString());
    // Without a close box: closing would lose the hit list; "閉じる" hides the window instead.
    setHasCloseBox(false);
    setMinimizeButton(false);
}

void HitForm::CreateControls()
{
    const Game& g = game();
    const HitLayout& s = *g.hit;

    StrGrid = new platform::ListBox(content());
    platform::placeControl(StrGrid, this, QStringLiteral("StrGrid"), 20, 51, s.listWidth, 227);
    // K + 3 columns: the K numbers, the grade text at K, an empty column at K + 1 and the 1-based
    // set position at K + 2, which hitFileLines and setRowOfHit read.
    StrGrid->setColumnCount(g.K + 3);
    StrGrid->setColumnWidths(QString::fromLatin1(s.StrGridWidths));
    StrGrid->setHasHeading(true);
    StrGrid->setScrollBarVertical(true);
    StrGrid->setGridLines(true, true);
    StrGrid->setTextSize(8);

    // Both boards: member i is number i + 1, in columns of ten. The hit board is made from its last member down.
    const auto board
        = [this, &g](platform::ControlArray<HitBoardButton>& array, const QString& name, int left, bool downward) {
              // Members are gathered by index and added to the array in index order, whatever
              // order they were created in.
              std::vector<HitBoardButton*> members(size_t(g.N), nullptr);
              for (int k = 0; k < g.N; ++k) {
                  const int i = downward ? g.N - 1 - k : k;
                  auto* b = new HitBoardButton(i, content());
                  placeBoardMember(b, this, name, QPoint(left, 20), i);
                  members[size_t(i)] = b;
              }
              for (HitBoardButton* b : members)
                  array.add(b);
          };
    board(Number, QStringLiteral("Number"), s.numberX, true);

    matchGrid = new platform::ListBox(content());
    platform::placeControl(matchGrid, this, QStringLiteral("matchGrid"), 20, 20, s.listWidth, 14);
    // One column for each main and bonus number of the draw; bonus cells hold texts such as "( 05
    // )".
    matchGrid->setColumnCount(g.K + g.B);
    matchGrid->setColumnWidths(QString::fromLatin1(s.matchGridWidths));
    matchGrid->setHasHeading(false);
    matchGrid->setScrollBarVertical(false);
    matchGrid->setGridLines(true, true);
    matchGrid->setTextSize(8);
    // The list is one row high: a thin frame and a row that fits inside it, or the draw shows cut in half.
    matchGrid->setFrameShadow(QFrame::Plain);
    matchGrid->verticalHeader()->setDefaultSectionSize(matchGrid->height() - 2 * matchGrid->frameWidth());
    matchGrid->setEnabled(false);

    WindowCloseButton = new platform::PushButton(content());
    platform::setTextSize(WindowCloseButton, 0);
    WindowCloseButton->setCaption(QStringLiteral("閉じる"));
    WindowCloseButton->setDefaultButton(true);
    platform::placeControl(WindowCloseButton, this, QStringLiteral("WindowCloseButton"), s.closeLeft, 290, 92, 20);

    CountLabel = new platform::StaticText(content());
    platform::setTextSize(CountLabel, 10);
    CountLabel->setText(kNoHits);
    CountLabel->setTextAlign(2);
    CountLabel->setTextColor(0x000000u);
    platform::placeControl(CountLabel, this, QStringLiteral("CountLabel"), 20, 37, s.listWidth, 14);

    board(mNumber, QStringLiteral("mNumber"), s.mNumberX, false);

    JumpButton = new platform::BevelButton(content());
    platform::setTextSize(JumpButton, 8);
    JumpButton->setBevel(5);
    JumpButton->setCaption(QStringLiteral("GO"));
    platform::placeControl(JumpButton, this, QStringLiteral("JumpButton"), 20, 290, 20, 22);

    setTabOrder(StrGrid, WindowCloseButton);
    setTabOrder(WindowCloseButton, matchGrid);

    StrGrid->CellBackgroundPaint
        = [this](platform::Graphics& gr, int r, int c) { return StrGrid_CellBackgroundPaint(gr, r, c); };
    StrGrid->Change = [this] { StrGrid_Change(); };
    matchGrid->CellBackgroundPaint
        = [this](platform::Graphics& gr, int r, int c) { return matchGrid_CellBackgroundPaint(gr, r, c); };
    matchGrid->Change = [this] { matchGrid_Change(); };
    WindowCloseButton->Action = [this] { WindowCloseButton_Action(); };
    // The count label also works as the save control: a click on it writes the hit list file.
    CountLabel->MouseDown = [this](int x, int y) { return CountLabel_MouseDown(x, y); };
    JumpButton->Action = [this] { JumpButton_Action(); };
}

void HitForm::Event_Open()
{
    const Game& g = game();
    for (int c = 0; c < g.K; ++c)
        StrGrid->setHeading(c, QStringLiteral(" %1").arg(c + 1));
    StrGrid->setHeading(g.K, QStringLiteral("結果"));
    StrGrid->setHeading(g.K + 1, QStringLiteral(" "));
    StrGrid->setHeading(g.K + 2, QStringLiteral("セット数"));
}

void HitForm::showGradedHits()
{
    const int hits = StrGrid->ListCount();
    if (hits == 0) {
        CountLabel->setText(kNoHits);
        JumpButton->setEnabled(false);
        return;
    }
    // The count shows the selection as it stands before the first hit is selected, which then rewrites it.
    CountLabel->setText(QStringLiteral("ヒット数：") + QString::number(StrGrid->ListIndex() + 1)
        + QString::fromLatin1(game().grading->hitCountSeparator) + QString::number(hits));
    JumpButton->setEnabled(true);
    StrGrid->setListIndex(0);
    StrGrid->SetFocus();
}

bool HitForm::StrGrid_CellBackgroundPaint(platform::Graphics& g, int row, int)
{
    return paintRowStripe(g, row);
}

bool HitForm::matchGrid_CellBackgroundPaint(platform::Graphics& g, int row, int)
{
    return paintRowStripe(g, row);
}

void HitForm::StrGrid_Change()
{
    const Game& g = game();
    // An empty list leaves the label and the Number board as they are.
    if (StrGrid->ListCount() == 0)
        return;
    if (StrGrid->ListIndex() == -1)
        StrGrid->setListIndex(0); // runs this handler again for row 0
    const int row = StrGrid->ListIndex();
    // Row 2 of 5 hits, for example, reads "セット数：3 / 5".
    CountLabel->setText(QStringLiteral("セット数：") + QString::number(row + 1) + QStringLiteral(" / ")
        + QString::number(StrGrid->ListCount()));
    // Every member is cleared first, so numbers from the previous hit do not stay lit.
    for (HitBoardButton* b : Number)
        b->setValue(false);
    for (int c = 0; c < g.K; ++c) {
        // A cell that is not a two-digit number 01 .. N gives 0 and lights nothing; "07" lights
        // member 6.
        if (const int n = twoDigitNumber(StrGrid->Cell(row, c), g.N))
            Number(n - 1)->setValue(true);
    }
}

void HitForm::matchGrid_Change()
{
    const Game& g = game();
    // Start from the bare board every time, so nothing of an earlier draw stays starred or pressed.
    for (int i = 0; i < g.N; ++i) {
        HitBoardButton* b = mNumber(i);
        b->setCaption(Game::numberText(i + 1));
        b->setValue(false);
        b->setBevel(0);
    }
    for (int c = 0; c < g.K; ++c) {
        if (const int n = twoDigitNumber(matchGrid->Cell(0, c), g.N))
            mNumber(n - 1)->setValue(true);
    }
    // Bonus cells are handled after the main ones, so a number in both ends up starred.
    for (int c = g.K; c < g.K + g.B; ++c) {
        if (const int n = numberOfBonusText(matchGrid->Cell(0, c), g.N)) {
            HitBoardButton* b = mNumber(n - 1);
            b->setBevel(3);
            b->setCaption(QStringLiteral("★"));
            b->setValue(true);
        }
    }
}

void HitForm::WindowCloseButton_Action()
{
    // Hides the single instance and keeps both lists and the boards for the next showing.
    instance().Hide();
}

bool HitForm::CountLabel_MouseDown(int, int)
{
    const Game& g = game();
    if (StrGrid->ListCount() == 0)
        return false;
    // When no path comes back, nothing is written and the buffer keeps its old lines.
    const QString path = platform::GetSaveFolderItem(FileTypes::textPlain(), g.hitFile);
    if (path.isEmpty())
        return false;
    // The buffer is replaced before the write, so it holds the new lines even when writing fails.
    DataBase_List = hits::hitFileLines(g, StrGrid->rows());
    // Written atomically; a failure is reported and keeps the file that was there.
    hits::writeHitFile(path, DataBase_List);
    return false;
}

void HitForm::JumpButton_Action()
{
    Mainform& m = Mainform::instance();
    platform::ListBox* sets = m.StrGrid;
    const int hit = StrGrid->ListIndex();
    if (hit < 0)
        return;
    // The stored position is taken outright only while the set list's revision still equals the
    // one recorded at grading.
    const int row = hits::setRowOfHit(
        game(), StrGrid->RowCells(hit), sets->rows(), sets->Revision() == m.gradingState->gradedRevision);
    // At -1 the set list's selection stays as it is.
    if (row >= 0)
        sets->setListIndex(row);
}

} // namespace zelvo
