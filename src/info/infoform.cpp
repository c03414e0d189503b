#include "infoform.h"

#include <QAbstractItemModel>

#include <array>
#include <span>

#include "choice/choiceform.h"
#include "game/constants.h"
#include "game/game.h"
#include "game/layout_info.h"
#include "history/history_file.h"
#include "info/board_member.h"
#include "info/gap_colouring.h"
#include "info/number_board.h"
#include "setlist/row_stripes.h"
#include "shell/mainform.h"

namespace zelvo {

namespace {

    constexpr unsigned kBackColor = 0x99CC66;

    // The same in every game.
    constexpr int kRowTops[] = { 43, 85, 127, 169, 211, 252, 294 };
    constexpr int kMainFieldLefts[] = { 121, 163, 205, 247, 289, 331, 370 };

    // Border styles of single cells.
    constexpr int kCellGrid = 2;
    constexpr int kDivider = 3;

    QString rowLabelText(const Game& g, int row)
    {
        // Rows count back from the oldest shown draw at the top to "過去１" at the bottom, with a full-width digit.
        return g.gameName + QStringLiteral("過去") + QChar(char16_t(0xFF10 + (g.D - row))) + QStringLiteral("：");
    }

    QString columnWidths(int columns)
    {
        QStringList widths { QStringLiteral("18") };
        for (int c = 1; c < columns; ++c)
            widths << QStringLiteral("16");
        return widths.join(QLatin1Char(','));
    }

    // Rows of equal height that fill the list's inside.
    void fitRows(platform::ListBox* list, int rows)
    {
        list->setDefaultRowHeight((list->Height() - 2 * list->frameWidth()) / std::max(1, rows));
    }

    // balls[1] .. balls[K] as the main window and the chosen-list window keep them.
    void paintGapCell(platform::Graphics& g, const std::array<int, 8>& balls, bool flag, int row, int column,
        StripBackground background)
    {
        const std::span<const int> shown = std::span<const int>(balls).subspan(1, size_t(game().K));
        const GapCell cell = gapCell(shown, flag, row, column, background);
        g.setForeColor(cell.background);
        g.FillRect(0, 0, g.Width(), g.Height());
        if (cell.mark) {
            g.setForeColor(*cell.mark);
            g.FillRect(0, 0, kGapMarkWidth, kGapMarkHeight);
        }
    }

} // namespace

infoForm::infoForm()
    : platform::Window(QString::fromLatin1(kClassName))
{
}

void infoForm::Layout()
{
    const InfoLayout& l = *game().info;
    setTitle(QStringLiteral("当選番号"));
    setContentSize(l.width, l.height);
    // Closing it would lose what it shows and nothing could bring it back.
    setHasCloseBox(false);
    setMinimizeButton(false);
    QPalette pal = content()->palette();
    pal.setColor(QPalette::Window, platform::RGBColor(kBackColor));
    content()->setPalette(pal);
}

platform::StaticText* infoForm::makeText(
    const QString& name, int left, int top, int width, int height, const QString& text, int textSize, int align)
{
    auto* t = new platform::StaticText(content());
    platform::placeControl(t, this, name, left, top, width, height);
    platform::setTextSize(t, textSize);
    t->setText(text);
    t->setTextColor(0x000000u);
    t->setTextAlign(align);
    return t;
}

platform::ListBox* infoForm::makeNumberList(const QString& name, int top, int height)
{
    const Game& g = game();
    const InfoLayout& l = *g.info;
    auto* list = new platform::ListBox(content());
    platform::placeControl(list, this, name, l.listLeft, top, l.listWidth, height);
    list->setColumnCount(g.N);
    list->setColumnWidths(columnWidths(g.N));
    list->setHasHeading(false);
    list->setGridLines(false, false);
    list->setTextSize(10);
    list->setScrollBarVertical(false);
    // A one-pixel frame: the columns take the whole width but for it (2 + 18 + 16 per further column).
    list->setFrameShadow(QFrame::Plain);
    return list;
}

platform::BevelButton* infoForm::makeButton(
    const QString& name, int left, int top, int width, int height, const QString& caption)
{
    auto* b = new platform::BevelButton(content());
    platform::placeControl(b, this, name, left, top, width, height);
    platform::setTextSize(b, 0);
    b->setBevel(0);
    b->setCaption(caption);
    return b;
}

void infoForm::CreateControls()
{
    const Game& g = game();
    const InfoLayout& l = *g.info;

    mainFields.resize(size_t(g.D));
    bonusFields.resize(size_t(g.D));
    for (int r = 0; r < g.D; ++r) {
        const QChar letter(char16_t(u'a' + r));
        const int top = kRowTops[r];
        rowLabels.push_back(
            makeText(QStringLiteral("%1Label").arg(letter), 20, top, 100, 30, rowLabelText(g, r), 12, 0));
        for (int c = 0; c < g.K; ++c) {
            const QString name = QStringLiteral("%1_Text%2").arg(letter).arg(c + 1);
            platform::StaticText* field = makeText(name, kMainFieldLefts[c], top, 30, 30, QStringLiteral("??"), 20, 0);
            mainFields[size_t(r)].push_back(field);
            m_fields.insert(name, field);
        }
        for (int j = 0; j < g.B; ++j) {
            // With a single bonus number its field carries no digit.
            const QString name = g.B == 1 ? QStringLiteral("%1_Textb").arg(letter)
                                          : QStringLiteral("%1_Textb%2").arg(letter).arg(j + 1);
            platform::StaticText* field
                = makeText(name, l.bonusLefts[size_t(j)], top, 30, 30, QStringLiteral("??"), 20, 0);
            bonusFields[size_t(r)].push_back(field);
            m_fields.insert(name, field);
        }
    }

    Separator1 = new platform::Separator(content());
    Separator1->setFrameShape(QFrame::VLine);
    platform::placeControl(Separator1, this, QStringLiteral("Separator1"), l.Separator1.left, l.Separator1.top,
        l.Separator1.width, l.Separator1.height);
    mainNum = makeText(QStringLiteral("mainNum"), 121, 11, l.mainNumWidth, 20, QStringLiteral("本数字"), 0, 1);
    subNum = makeText(QStringLiteral("subNum"), l.subNumLeft, 11, 100, 20, QStringLiteral("ボーナス数字"), 0, 1);

    // Its rows are sized to fill it once Open has shortened it, so a scroll bar never shows and never covers the
    // highest numbers' columns.
    StrGrid = makeNumberList(QStringLiteral("StrGrid"), l.StrGridTop, l.StrGridHeight);
    StrGrid->Change = [this] { StrGrid_Change(); };
    StrGrid->CellBackgroundPaint
        = [this](platform::Graphics& gr, int r, int c) { return StrGrid_CellBackgroundPaint(gr, r, c); };

    mainGrid = makeNumberList(QStringLiteral("mainGrid"), l.mainGridTop, 15);
    choiceGrid = makeNumberList(QStringLiteral("choiceGrid"), l.choiceGridTop, 15);
    for (platform::ListBox* strip : { mainGrid, choiceGrid }) {
        fitRows(strip, 1);
        strip->setEnabled(false);
        // The marks follow inputs the strip does not hold, so a changed cell repaints the whole row: the inputs
        // are written next to the cells, and the paint comes after both.
        connect(strip->model(), &QAbstractItemModel::dataChanged, strip, [strip] { strip->Refresh(); });
    }
    mainGrid->CellBackgroundPaint
        = [this](platform::Graphics& gr, int r, int c) { return mainGrid_CellBackgroundPaint(gr, r, c); };
    choiceGrid->CellBackgroundPaint
        = [this](platform::Graphics& gr, int r, int c) { return choiceGrid_CellBackgroundPaint(gr, r, c); };
    mNum = makeText(QStringLiteral("mNum"), l.listLeft, l.mNumTop, 50, 20, QStringLiteral("予想番号"), 10, 0);
    cNum = makeText(QStringLiteral("cNum"), l.listLeft, l.cNumTop, 50, 20, QStringLiteral("チョイス"), 10, 0);

    if (l.Separator2) {
        Separator2 = new platform::Separator(content());
        platform::placeControl(Separator2, this, QStringLiteral("Separator2"), l.Separator2->left, l.Separator2->top,
            l.Separator2->width, l.Separator2->height);
    }

    // Created after mainNum, so they lie over its left end.
    eButton = makeButton(QStringLiteral("eButton"), 143, 9, 22, 22, QStringLiteral("hit"));
    eButton->Action = [this] { eButton_Action(); };
    txtButton = makeButton(QStringLiteral("txtButton"), 121, 9, 22, 22, QStringLiteral("txt"));
    txtButton->Action = [this] { txtButton_Action(); };

    // Display only: no handler is bound to the board.
    for (int i = 0; i < g.N; ++i) {
        auto* b = new platform::BevelButton(content());
        placeBoardMember(b, this, QStringLiteral("Number"), QPoint(l.numberLeft, 37), i);
        Number.add(b);
    }

    updateButton
        = makeButton(QStringLiteral("updateButton"), 20, 9, l.updateButtonWidth, 22, QStringLiteral("再読み込み"));
    updateButton->Action = [this] { updateButton_Action(); };
}

void infoForm::AddMenuHandlers() { }

void infoForm::Event_Open()
{
    const Game& g = game();
    const Mainform& main = Mainform::instance();
    setTop(main.Top());
    setLeft(main.Left() + main.Width() + 1);

    StrGrid->setHeight(StrGrid->Height() - 14);
    fitRows(StrGrid, g.D);
    for (int r = 0; r < g.D; ++r)
        StrGrid->AddRow(QString());
    mainGrid->AddRow(QString());
    choiceGrid->AddRow(QString());
    prepareLists();

    // The chosen-list window exists from now on, hidden until the chosen list or a jump shows it.
    ChoiceForm::instance().Hide();
}

void infoForm::prepareLists()
{
    const Game& g = game();
    const QString blank = kBlankCell.toString();
    for (int c = 0; c < g.N; ++c) {
        for (int r = 0; r < g.D; ++r) {
            StrGrid->setCellBorderBottom(r, c, kCellGrid);
            StrGrid->setCellBorderLeft(r, c, kCellGrid);
            StrGrid->setCell(r, c, blank);
        }
        // The divider sets the newest five shown draws apart from the older ones.
        if (g.D > 5)
            StrGrid->setCellBorderBottom(g.D - 6, c, kDivider);
        for (platform::ListBox* strip : { mainGrid, choiceGrid }) {
            strip->setCellBorderLeft(0, c, kCellGrid);
            strip->setCell(0, c, blank);
        }
    }
    for (int c = 10; c < g.N; c += 10) {
        for (int r = 0; r < g.D; ++r)
            StrGrid->setCellBorderLeft(r, c, kDivider);
    }
    for (platform::ListBox* strip : { mainGrid, choiceGrid }) {
        for (int c = 10; c < g.N; c += 10)
            strip->setCellBorderLeft(0, c, kDivider);
    }
}

void infoForm::blankChart()
{
    const Game& g = game();
    const QString blank = kBlankCell.toString();
    for (int c = 0; c < g.N; ++c)
        for (int r = 0; r < g.D; ++r)
            StrGrid->setCell(r, c, blank);
}

void infoForm::blankStrip(platform::ListBox* strip)
{
    const QString blank = kBlankCell.toString();
    for (int c = 0; c < game().N; ++c)
        strip->setCell(0, c, blank);
}

std::array<int, 8> infoForm::showSetInStrip(platform::ListBox* strip, const QStringList& cells)
{
    const Game& g = game();
    blankStrip(strip);
    // Each cell's value is read once: the same value places its text and is handed to the painter.
    const std::array<int, 8> balls = ballInputs(cells, g.K);
    for (int k = 0; k < g.K && k + 1 < int(balls.size()); ++k) {
        const int column = balls[size_t(k + 1)];
        if (column >= 0 && column < g.N)
            strip->setCell(0, column, cells.value(k));
    }
    // The painter takes the values as they are; a value that is no column just marks nothing. The repaint comes
    // when the event loop next runs, after the caller has stored them.
    refreshStrips();
    return balls;
}

void infoForm::blackenRecentDraws()
{
    for (const auto* fields : { &mainFields, &bonusFields })
        for (const auto& row : *fields)
            for (platform::StaticText* field : row)
                field->setTextColor(Mainform::kBlack);
}

void infoForm::refreshStrips()
{
    mainGrid->Refresh();
    choiceGrid->Refresh();
}

QString infoForm::resultsUrl()
{
    return QStringLiteral("http://") + QString::fromLatin1(constants::kResultsHost) + game().resultsPath;
}

// --- Past-draw viewer ------------------------------------------------------------------------------------------

void infoForm::StrGrid_Change()
{
    if (StrGrid->ListCount() == 0)
        return;
    if (StrGrid->ListIndex() == -1) {
        StrGrid->setListIndex(0); // runs this handler again, which shows row 0
        return;
    }
    // A chart row the history list does not have (a file with fewer draws than rows) shows an empty board.
    QStringList cells;
    if (const Mainform* main = platform::Window::existing<Mainform>())
        cells = main->matchGrid->RowCells(StrGrid->ListIndex());
    const QList<BoardButton> board = pastDrawBoard(cells, game());
    for (int i = 0; i < Number.count() && i < board.size(); ++i) {
        Number(i)->setCaption(board.at(i).caption);
        Number(i)->setValue(board.at(i).pressed);
    }
}

// --- Buttons and painting --------------------------------------------------------------------------------------

void infoForm::updateButton_Action()
{
    // The loader blanks the chart itself once the file has been read: a reload that cannot read it keeps the
    // chart showing the history the program still has.
    Mainform::instance().RLoad_Func();
    // Always runs the viewer, also when the last row was selected already, so the board follows the new file.
    StrGrid->setListIndex(StrGrid->ListCount() - 1);
}

void infoForm::txtButton_Action()
{
    // With no history file to open (or something that is no file by that name), the viewer would be started on
    // nothing: say what the reload says instead.
    const QString path = platform::GetFolderItem(game().historyFile);
    if (!platform::IsRegularFile(path)) {
        platform::MsgBox(game().missingHistoryMessage);
        return;
    }
    platform::Launch(path);
}

void infoForm::eButton_Action()
{
    platform::ShowURL(resultsUrl());
}

bool infoForm::StrGrid_CellBackgroundPaint(platform::Graphics& g, int row, int)
{
    return paintRowStripe(g, row);
}

bool infoForm::mainGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column)
{
    std::array<int, 8> balls {};
    bool flag = false;
    // Read through the existing window: painting never creates one.
    if (const Mainform* main = platform::Window::existing<Mainform>()) {
        balls = main->mathG;
        flag = main->color_flag1;
    }
    paintGapCell(g, balls, flag, row, column, kMainStripBackground);
    return false;
}

bool infoForm::choiceGrid_CellBackgroundPaint(platform::Graphics& g, int row, int column)
{
    std::array<int, 8> balls {};
    bool flag = false;
    if (const ChoiceForm* choice = platform::Window::existing<ChoiceForm>()) {
        balls = choice->mathGc;
        flag = choice->color_flag2;
    }
    paintGapCell(g, balls, flag, row, column, kChoiceStripBackground);
    return false;
}

} // namespace zelvo
