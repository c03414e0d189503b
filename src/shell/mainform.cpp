/*
 * Builds and wires the main window. The constructor owns the three subsystem states and sizes the
 * recent-draw table. Layout sets the menu bar, size and title, and CreateControls makes the lists,
 * boards and commands, binding each control's callback to a Mainform handler defined elsewhere.
 * Sizes and places come from the game's shell layout, and creation order decides which overlapping
 * control lies above. Event_Open fills headings and pop-up menus and reads the draw history;
 * Event_Close kills the generator and quits.
 */
#include "mainform.h"

#include <QHash>

#include "game/constants.h"
#include "game/game.h"
#include "game/layout_shell.h"
#include "generate/generate_state.h"
#include "grading/grading_state.h"
#include "info/board_member.h"
#include "info/infoform.h"
#include "jump/jump.h"
#include "setlist/setlist_state.h"
#include "shell/aboutform.h"
#include "shell/control_states.h"
#include "shell/menubar.h"

namespace zelvo {

namespace {

    // Creates a control of type C in the window's content area and places it by name; index goes
    // to placeControl unchanged, and the callers here pass it only for SelectNumberButton members.
    template <class C> C* make(Mainform* w, const QString& name, const Rect& r, int index = -1)
    {
        auto* c = new C(w->content());
        platform::placeControl(c, w, name, r.left, r.top, r.width, r.height, index);
        return c;
    }

    platform::StaticText* label(
        Mainform* w, const char* name, const Rect& r, const QString& text, unsigned color, int align, int textSize = 10)
    {
        auto* t = make<platform::StaticText>(w, QString::fromLatin1(name), r);
        platform::setTextSize(t, textSize);
        t->setText(text);
        t->setTextColor(color);
        t->setTextAlign(align);
        return t;
    }

    // Command buttons share bevel 6; enabled is only the starting state, which setCommand later
    // changes together with the button's label.
    platform::BevelButton* command(Mainform* w, const char* name, const Rect& r, bool enabled, int textSize = 10)
    {
        auto* b = make<platform::BevelButton>(w, QString::fromLatin1(name), r);
        platform::setTextSize(b, textSize);
        b->setBevel(6);
        b->setEnabled(enabled);
        return b;
    }

    platform::PopupMenu* popup(Mainform* w, const char* name, const Rect& r, bool enabled)
    {
        auto* p = make<platform::PopupMenu>(w, QString::fromLatin1(name), r);
        platform::setTextSize(p, 8);
        p->setEnabled(enabled);
        return p;
    }

    platform::CheckBox* check(Mainform* w, const char* name, const Rect& r, const QString& caption, bool enabled)
    {
        auto* c = make<platform::CheckBox>(w, QString::fromLatin1(name), r);
        platform::setTextSize(c, 10);
        c->setCaption(caption);
        c->setEnabled(enabled);
        return c;
    }

} // namespace

Mainform::Mainform()
    : platform::Window(QString::fromLatin1(kClassName))
    , generateState(std::make_unique<GenerateState>())
    , setListState(std::make_unique<SetListState>())
    , gradingState(std::make_unique<GradingState>())
{
    const Game& g = game();
    // Fills matchBase_List with K * (K + B) + 1 empty strings, element 0 being the count line.
    // Example: K = 6 and B = 1 give 6 * 7 + 1 = 43 entries.
    for (int i = 0; i <= g.K * (g.K + g.B); ++i)
        matchBase_List.append(QString());
}

Mainform::~Mainform() = default;

void Mainform::Layout()
{
    const Game& g = game();
    // The content size comes from the game's shell layout, so the window's size differs from game
    // to game.
    setMenuBar(MenuBar1::instance().root());
    setContentSize(g.shell->width, g.shell->height);
    setTitle(g.program);
    setHasCloseBox(true);
    setMinimizeButton(true);
}

void Mainform::CreateControls()
{
    // Lists and boards are created before the commands, so commands lie above them wherever they
    // overlap.
    createListsAndBoards();
    createCommands();
}

void Mainform::createListsAndBoards()
{
    const Game& g = game();
    const ShellLayout& s = *g.shell;

    StrGrid = make<platform::ListBox>(this, QStringLiteral("StrGrid"), s.StrGrid);
    // K number columns plus two more, which Event_Open heads with the result title and a blank.
    StrGrid->setColumnCount(g.K + 2);
    StrGrid->setKeyColumns(g.K); // the generators' duplicate test
    StrGrid->setColumnWidths(QString::fromLatin1(s.StrGridWidths));
    StrGrid->setHasHeading(true);
    StrGrid->setScrollBarVertical(true);
    StrGrid->setGridLines(true, true);
    StrGrid->setTextSize(8);
    // StrGrid_Change lights the Number buttons for the selected row and shows it in the info
    // window's strip; sorting resets the result buttons.
    StrGrid->CellBackgroundPaint
        = [this](platform::Graphics& gr, int r, int c) { return StrGrid_CellBackgroundPaint(gr, r, c); };
    StrGrid->SortColumn = [this](int c) { return StrGrid_SortColumn(c); };
    StrGrid->Change = [this] { StrGrid_Change(); };

    // The history list and the scratch board lie beyond the window's right edge: never seen, never clicked.
    matchGrid = make<platform::ListBox>(this, QStringLiteral("matchGrid"), s.matchGrid);
    // Disabled, with no heading, scroll bar or grid lines, as it is never shown.
    matchGrid->setColumnCount(g.K + g.B);
    matchGrid->setColumnWidths(QString::fromLatin1(s.matchGridWidths));
    matchGrid->setHasHeading(false);
    matchGrid->setScrollBarVertical(false);
    matchGrid->setGridLines(false, false);
    matchGrid->setTextSize(8);
    matchGrid->setEnabled(false);
    matchGrid->CellBackgroundPaint
        = [this](platform::Graphics& gr, int r, int c) { return matchGrid_CellBackgroundPaint(gr, r, c); };

    // One Number button per game number, placed by placeBoardMember from the board origin in the
    // shell layout.
    for (int i = 0; i < g.N; ++i) {
        auto* b = new platform::BevelButton(content());
        placeBoardMember(b, this, QStringLiteral("Number"), QPoint(s.numberX, s.numberY), i);
        Number.add(b);
    }
    for (int i = 0; i < g.N; ++i) {
        // Picker layout: the first 8 numbers fill row 0, and the rest go 9 per row after it.
        // Example: i = 20 gives row 1 + 12 / 9 = 2 and column 12 % 9 = 3, so the button's
        // rectangle starts at x 522 + 48 = 570 and y 55 + 32 = 87.
        int row = i < 8 ? 0 : 1 + (i - 8) / 9;
        int col = i < 8 ? i : (i - 8) % 9;
        Rect r { 522 + 16 * col, 55 + 16 * row, 16, 16 };
        auto* b = make<platform::BevelButton>(this, QStringLiteral("SelectNumberButton"), r, i);
        platform::setTextSize(b, 9);
        b->setBevel(0);
        b->setEnabled(false);
        SelectNumberButton.add(b);
        // Picker buttons start disabled, and without hasPicker they never get an action at all.
        if (g.hasPicker)
            b->Action = [this] { SelectNumberButton_Action(); };
    }

    // Each result button from the layout gets its handler by object name. The first K go to
    // resultMain and the rest to resultBonus, the split that resetResultButtons relies on.
    for (size_t i = 0; i < s.resultButtons.size(); ++i) {
        const ResultButtonLayout& place = s.resultButtons[i];
        auto* b = make<platform::BevelButton>(
            this, QString::fromLatin1(place.name), Rect { place.left, place.top, 30, 22 });
        platform::setTextSize(b, place.textSize);
        b->setBevel(5);
        b->setCaption(QString::fromUtf8(place.caption));
        b->setValue(true);
        b->setEnabled(false);
        // Built once, on first use. A name missing from the table falls back to
        // resultButton_Action, which every entry reaches anyway.
        static const QHash<QString, void (Mainform::*)()> handlers
            = { { QStringLiteral("match1Button"), &Mainform::match1Button_Action },
                  { QStringLiteral("match2Button"), &Mainform::match2Button_Action },
                  { QStringLiteral("match3Button"), &Mainform::match3Button_Action },
                  { QStringLiteral("match4Button"), &Mainform::match4Button_Action },
                  { QStringLiteral("match5Button"), &Mainform::match5Button_Action },
                  { QStringLiteral("match6Button"), &Mainform::match6Button_Action },
                  { QStringLiteral("match7Button"), &Mainform::match7Button_Action },
                  { QStringLiteral("bonus1Button"), &Mainform::bonus1Button_Action },
                  { QStringLiteral("bonus2Button"), &Mainform::bonus2Button_Action },
                  { QStringLiteral("bonusButton"), &Mainform::bonusButton_Action } };
        const auto handler = handlers.value(b->objectName(), &Mainform::resultButton_Action);
        b->Action = [this, handler] { (this->*handler)(); };
        (int(i) < g.K ? resultMain : resultBonus).push_back(b);
    }
}

void Mainform::createCommands()
{
    const Game& g = game();
    const ShellLayout& s = *g.shell;

    // Overlapping pairs: the first named is created first and so lies below.
    SettingLabel = label(this, "SettingLabel", s.SettingLabel, controls::kSettingText, kPink, 0);
    // Starts hidden; the raise and mouse pass-through further down apply to it while it is hidden
    // as well.
    SettingLabel->hide();
    CountLabel = label(this, "CountLabel", s.CountLabel, controls::kNoSets, kBlack, 2);
    // Only Set and Load start enabled. LoadButton_Action enables Reset, Choice and matching after
    // a load, but leaves Save disabled.
    SetButton = command(this, "SetButton", s.SetButton, true);
    SetButton->Action = [this] { SetButton_Action(); };
    SetProgress = make<platform::ProgressWheel>(this, QStringLiteral("SetProgress"), s.SetProgress);
    SetProgress->hide();
    SetText = label(this, "SetText", s.SetText, controls::kIdleText, kBlack, 0);
    ResetButton = command(this, "ResetButton", s.ResetButton, false);
    ResetButton->Action = [this] { ResetButton_Action(); };
    ResetText = label(this, "ResetText", s.ResetText, QStringLiteral("リセット"), kGrey, 0);
    ChoiceButton = command(this, "ChoiceButton", s.ChoiceButton, false);
    ChoiceButton->Action = [this] { ChoiceButton_Action(); };
    ChoiceText = label(this, "ChoiceText", s.ChoiceText, QStringLiteral("チョイス"), kGrey, 0);
    matchButton = command(this, "matchButton", s.matchButton, false);
    matchButton->Action = [this] { matchButton_Action(); };
    matchText = label(this, "matchText", s.matchText, QStringLiteral("マッチング"), kGrey, 0);
    SaveButton = command(this, "SaveButton", s.SaveButton, false);
    SaveButton->Action = [this] { SaveButton_Action(); };
    SaveText = label(this, "SaveText", s.SaveText, QStringLiteral("セーブ"), kGrey, 0);
    LoadButton = command(this, "LoadButton", s.LoadButton, true);
    LoadButton->Action = [this] { LoadButton_Action(); };
    // The busy label reaches over the top edges of the generate and matching buttons: draw it above them (a
    // label below would be cut in half while a run counts down) and let clicks through to the buttons.
    SettingLabel->raise();
    SettingLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Controls created from here on lie above SettingLabel again, since raise only lifts it over
    // the siblings that already exist.
    LoadText = label(this, "LoadText", s.LoadText, QStringLiteral("ロード"), kBlack, 0);

    CounterText = label(this, "CounterText", s.CounterText, QStringLiteral("セット回数"), kBlack, 0);
    CounterPop = popup(this, "CounterPop", s.CounterPop, true);
    CounterPop->Change = [this] { CounterPop_Change(); };
    old5Check = check(this, "old5Check", s.old5Check, QStringLiteral("過去５"), true);
    old5Check->Action = [this] { old5Check_Action(); };
    // The caption is the game's pool size as a number, not fixed text.
    check25 = check(this, "check25", s.check25, QString::number(g.poolSize), true);
    check25->Action = [this] { check25_Action(); };
    DoubleNumberCheck = check(this, "DoubleNumberCheck", s.DoubleNumberCheck, QStringLiteral("連番を除外"), true);
    JumpNumberCheck = check(this, "JumpNumberCheck", s.JumpNumberCheck, QStringLiteral("連飛"), true);

    // The jump controls start disabled. A load enables them through setJumpControls, and enables
    // the Jump & Choice group only when the list has more than fixed::kJumpChoiceMinRows rows.
    JumpSelectPop = popup(this, "JumpSelectPop", s.JumpSelectPop, false);
    JumpSelectPop->Change = [this] { JumpSelectPop_Change(); };
    JumpMathPop = popup(this, "JumpMathPop", s.JumpMathPop, false);
    JumpMathPop->Change = [this] { JumpMathPop_Change(); };
    JumpButton = command(this, "JumpButton", s.JumpButton, false, 0);
    JumpButton->Action = [this] { JumpButton_Action(); };
    JumpSelectText = label(this, "JumpSelectText", s.JumpSelectText, QStringLiteral("該当条件"), kGrey, 1);
    JumpText = label(this, "JumpText", s.JumpText, QStringLiteral("ジャンプ"), kGrey, 1);
    Separator1 = make<platform::Separator>(this, QStringLiteral("Separator1"), s.Separator1);
    JumpChoicePop = popup(this, "JumpChoicePop", s.JumpChoicePop, false);
    JumpChoicePop->Change = [this] { JumpChoicePop_Change(); };
    JumpChoiceButton = command(this, "JumpChoiceButton", s.JumpChoiceButton, false, 0);
    JumpChoiceButton->Action = [this] { JumpChoiceButton_Action(); };
    JumpChoiceSelectText
        = label(this, "JumpChoiceSelectText", s.JumpChoiceSelectText, QStringLiteral("回数"), kGrey, 1);
    ShiftCheck = check(this, "ShiftCheck", s.ShiftCheck, QStringLiteral("シフト"), false);
    JumpChoiceText = label(this, "JumpChoiceText", s.JumpChoiceText, jump::kJumpChoiceIdle, kGrey, 0);
    JumpChoiceText->setMultiline(true);

    DrawerButton = make<platform::BevelButton>(this, QStringLiteral("DrawerButton"), s.DrawerButton);
    platform::setTextSize(DrawerButton, 10);
    DrawerButton->setBevel(3);
    DrawerButton->setCaption(QStringLiteral("◆"));
    DrawerButton->Action = [this] { DrawerButton_Action(); };

    TimerLabel = label(this, "TimerLabel", s.TimerLabel, controls::kZeroTime, kBlack, 2);
    SetBar = make<platform::ProgressBar>(this, QStringLiteral("SetBar"), s.SetBar);
    SetBar->setMaximum(90);
    SetBar->setValue(0);
    SetBar->hide();

    // Keyboard order of the controls that take the focus.
    QWidget* order[] = { StrGrid, CounterPop, old5Check, check25, DoubleNumberCheck, JumpNumberCheck, JumpSelectPop,
        JumpMathPop, JumpChoicePop, ShiftCheck };
    // Chains each control to the next: ten controls give nine setTabOrder calls, from StrGrid to
    // ShiftCheck.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    // Generate and Gen25 share Generate_End, JumpThread gets no End handler, and JumpChoiceThread
    // has its own.
    Generate = new platform::Thread(this, QStringLiteral("Generate"));
    Generate->RunHandler = [this] { return Generate_Run(); };
    Generate->End = [this] { Generate_End(); };
    Gen25 = new platform::Thread(this, QStringLiteral("Gen25"));
    Gen25->RunHandler = [this] { return Gen25_Run(); };
    Gen25->End = [this] { Generate_End(); };
    JumpThread = new platform::Thread(this, QStringLiteral("JumpThread"));
    JumpThread->RunHandler = [this] { return JumpThread_Run(); };
    JumpChoiceThread = new platform::Thread(this, QStringLiteral("JumpChoiceThread"));
    JumpChoiceThread->RunHandler = [this] { return JumpChoiceThread_Run(); };
    JumpChoiceThread->End = [this] { JumpChoiceThread_End(); };
}

void Mainform::AddMenuHandlers()
{
    AddMenuHandler(QStringLiteral("aboutMenu"), [this] { return _aboutMenu_Action(); });
    AddMenuHandler(QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
}

void Mainform::Event_Open()
{
    const Game& g = game();
    // Only on a screen exactly 1024 wide is the window moved to the left edge; any other width
    // keeps its placed position.
    if (platform::ScreenSize().width() == 1024)
        instance().setLeft(0);
    GenerateCounter = constants::kDefaultSetCounter;
    for (int c = 0; c < g.K; ++c)
        StrGrid->setHeading(c, QStringLiteral(" %1").arg(c + 1));
    StrGrid->setHeading(g.K, QStringLiteral("結果"));
    StrGrid->setHeading(g.K + 1, QStringLiteral(" "));
    for (int count : constants::kSetCounts)
        CounterPop->AddRow(QString::number(count));
    CounterPop->setListIndex(0);
    JumpSelectPop->AddRow(QStringLiteral("なし"));
    JumpSelectPop->AddSeparator();
    JumpSelectPop->AddRow(QStringLiteral("最小"));
    JumpSelectPop->AddRow(QStringLiteral("全て"));
    JumpSelectPop->AddRow(QStringLiteral("最大 "));
    JumpMathPop->AddRow(QStringLiteral("−"));
    JumpSelectPop->setListIndex(0);
    JumpMathPop->setListIndex(0);
    for (int count : constants::kJumpChoiceCounts)
        JumpChoicePop->AddRow(QString::number(count));
    JumpChoicePop->setListIndex(0);
    // A positive countLabelWidthOnOpen replaces the layout's width, while zero or less keeps the
    // layout's width.
    if (g.countLabelWidthOnOpen > 0)
        CountLabel->setWidth(g.countLabelWidthOnOpen);
    // Reads the draw history. If a quit was requested during the read, the open stops before it
    // touches the info window's list.
    RLoad_Func();
    if (platform::QuitRequested())
        return;
    platform::ListBox* draws = infoForm::instance().StrGrid;
    // On the info window's draw list, a list with rows but no selection gets its last row
    // selected.
    if (draws->ListCount() > 0 && draws->ListIndex() == -1)
        draws->setListIndex(draws->ListCount() - 1);
}

void Mainform::Event_Close()
{
    // Every body ends with the main window, not only the generator: Quit ends the others, so nothing runs once the
    // windows are gone.
    Generate->Kill();
    platform::Quit(0);
}

bool Mainform::_aboutMenu_Action()
{
    AboutForm::instance().Show();
    return false;
}

bool Mainform::_FileQuit_Action()
{
    platform::Quit(0);
    return false;
}

void Mainform::setLabelEnabled(platform::StaticText* label, bool enabled)
{
    const unsigned rgb = enabled ? kBlack : kGrey;
    if (!label->hasTextColor(rgb)) // labels are set on every set of a run: skip what would not change
        label->setTextColor(rgb);
}

void Mainform::resetResultButtons(const QString& star)
{
    // Main button i takes the (i+1)-th fullwidth digit. Past the seventh button, mid returns an
    // empty caption.
    static const QString digits = QStringLiteral("１２３４５６７");
    for (size_t i = 0; i < resultMain.size(); ++i) {
        resultMain[i]->setCaption(digits.mid(int(i), 1));
        resultMain[i]->setEnabled(false);
    }
    // Every bonus button takes the same star: StrGrid_SortColumn passes the hollow one and a load
    // passes the filled one.
    for (platform::BevelButton* b : resultBonus) {
        b->setCaption(star);
        b->setEnabled(false);
    }
}

} // namespace zelvo
