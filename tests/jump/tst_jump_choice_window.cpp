#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <algorithm>

#include "choice/choiceform.h"
#include "game/constants.h"
#include "game/game.h"
#include "jump/jump.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/jump_helpers.h"
#include "support/list_helpers.h"
#include "support/list_pixels.h"

using namespace zelvo;
using test::pick;
using test::randomTaken;

namespace {

constexpr quint64 kSeed = 8128;
constexpr int kChosenRows = 3000; // preloaded chosen rows of the slow runs: each attempt compares them all
const QString kIdle = QStringLiteral("ジャンプ&&チョイス");
const QString kRunning = QStringLiteral("ジャンプ&&チョイス ストップ");
const QColor kBlackText = platform::RGBColor(0x000000);
const QColor kGreyText = platform::RGBColor(0x999999);
const QColor kPinkText = platform::RGBColor(0xFF0080);

platform::ListBox* chosenList()
{
    return ChoiceForm::instance().StrGrid;
}

// Cells 0 .. K-1 of every chosen row.
QList<QStringList> chosenSets(const Game& g)
{
    QList<QStringList> sets;
    for (const QStringList& row : test::rowsOf(*chosenList()))
        sets << row.mid(0, g.K);
    return sets;
}

bool allDistinct(const QList<QStringList>& sets)
{
    QSet<QString> keys;
    for (const QStringList& set : sets)
        keys.insert(set.join(QLatin1Char(',')));
    return keys.size() == sets.size();
}

// A chosen row as a shifted copy gives it: K two-digit texts of distinct numbers of 1 .. N, ascending.
bool shiftedForm(const Game& g, const QStringList& set)
{
    if (set.size() != g.K)
        return false;
    for (int c = 0; c < g.K; ++c) {
        const int n = set.at(c).toInt();
        if (set.at(c).size() != 2 || n < 1 || n > g.N || (c > 0 && set.at(c - 1) >= set.at(c)))
            return false;
    }
    return true;
}

void press()
{
    QTest::mouseClick(Mainform::instance().JumpChoiceButton, Qt::LeftButton);
}

void waitForTheEnd()
{
    QTRY_VERIFY_WITH_TIMEOUT(!Mainform::instance().JumpChoiceThread->IsRunning(), 60000);
}

// Lets the event loop take turns until `done` holds: with a slice of 0 ms every turn resumes a body for 256
// yields, so a run can be caught in the middle.
template <class Predicate> bool turnUntil(Predicate done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

void turns(int count)
{
    for (int i = 0; i < count; ++i)
        QCoreApplication::processEvents();
}

void chooseRow(int row)
{
    Mainform& m = Mainform::instance();
    m.StrGrid->setListIndex(row);
    QTest::mouseClick(m.ChoiceButton, Qt::LeftButton);
}

// Closes the drawer, so that a run's finish shows it again.
void closeDrawer()
{
    Mainform& m = Mainform::instance();
    if (m.Drawer_flag)
        QTest::mouseClick(m.DrawerButton, Qt::LeftButton);
    QVERIFY(!ChoiceForm::instance().Visible());
}

void checkCommand(platform::BevelButton* button, platform::StaticText* label, bool enabled)
{
    QVERIFY2(button->isEnabled() == enabled, qPrintable(button->objectName()));
    QCOMPARE(label->TextColor(), enabled ? kBlackText : kGreyText);
}

// The main window once a run has ended: the idle label, the button offered while the list has rows, the list usable.
void checkMainIdle(bool listHasRows)
{
    const Mainform& m = Mainform::instance();
    QCOMPARE(m.JumpChoiceText->Text(), kIdle);
    checkCommand(m.JumpChoiceButton, m.JumpChoiceText, listHasRows);
    QVERIFY(m.StrGrid->isEnabled());
    QVERIFY(!m.JumpChoice_Flag);
}

QString countText(int index, int count)
{
    return QStringLiteral("セット数：%1 / %2").arg(index + 1).arg(count);
}

// A run that takes many turns of the event loop: the main list holds 300 sets and the chosen list 3,000 others, so
// every attempt compares 3,000 rows with a yield after each, and the slice is 0 ms (cleanup() sets it back).
// Condition "なし", count "50" unless told.
class SlowRun {
public:
    explicit SlowRun(test::AppFixture& app, const Game& g)
        : m_app(app)
        , m_g(g)
    {
    }

    void prepare(int countItem = 3)
    {
        const std::vector<QStringList> sets = test::distinctSets(m_g, 300 + kChosenRows, 0, 0, 77);
        QList<QStringList> main, chosen;
        for (size_t i = 0; i < sets.size(); ++i)
            (i < 300 ? main : chosen) << sets[i].mid(0, m_g.K);
        m_app.writeFile(QStringLiteral("chosen.txt"), test::listFileText(chosen));
        platform::seams().nextFileNames.push_back(m_app.path(QStringLiteral("chosen.txt")));
        QTest::mouseClick(ChoiceForm::instance().LoadButton, Qt::LeftButton);
        QCOMPARE(chosenList()->ListCount(), kChosenRows);
        test::prepare(m_app, main, jump::None, 0);
        pick(Mainform::instance().JumpChoicePop, countItem);
        platform::Scheduler::instance().setSliceMs(0);
    }

    // Starts the run and lets it go on until it has added `added` sets, then `more` turns of the event loop.
    void startUntil(int added, int more = 0)
    {
        press();
        QVERIFY(turnUntil([added] { return chosenList()->ListCount() >= kChosenRows + added; }));
        turns(more);
        QVERIFY(Mainform::instance().JumpChoiceThread->IsRunning());
    }

private:
    test::AppFixture& m_app;
    const Game& m_g;
};

// Per game two rows, told apart by the boolean column `column`: false for the first case, true for the second.
void addGameRowsOfTwoCases(const char* column, const char* whenFalse, const char* whenTrue)
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>(column);
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s %s", p, whenFalse) << p << false;
        QTest::addRow("%s %s", p, whenTrue) << p << true;
    }
}

// Counts the end blocks of Jump & Choice, which still run.
int* countEndBlocks()
{
    static int ends = 0;
    ends = 0;
    Mainform& m = Mainform::instance();
    std::function<void()> end = m.JumpChoiceThread->End;
    m.JumpChoiceThread->End = [end] {
        ++ends;
        end();
    };
    return &ends;
}

} // namespace

class TestJumpChoiceWindow : public QObject {
    Q_OBJECT

private slots:
    // The pixel test reads colours of the default style: a style set from outside would change them.
    void initTestCase() { QApplication::setStyle(QStringLiteral("Fusion")); }
    void cleanup()
    {
        platform::seams().onMessage = nullptr;
        platform::Scheduler::instance().setSliceMs(platform::Scheduler::kDefaultSliceMs);
    }
    void runEqualsTheWalk_data();
    void runEqualsTheWalk();
    void acceptedDrawsCheckTheSlice();
    void attemptsWithoutADrawYieldToo_data();
    void attemptsWithoutADrawYieldToo();
    void stopMidRun_data() { test::addGameRows(); }
    void stopMidRun();
    void stopBeforeTheFirstAttempt_data() { test::addGameRows(); }
    void stopBeforeTheFirstAttempt();
    void startRightAfterAStopKillsTheOldRun_data() { test::addGameRows(); }
    void startRightAfterAStopKillsTheOldRun();
    void choiceButtonDuringARunAddsNoDuplicate_data() { test::addGameRows(); }
    void choiceButtonDuringARunAddsNoDuplicate();
    void duplicateLimitEndsWithTheFinish_data() { test::addGameRows(); }
    void duplicateLimitEndsWithTheFinish();
    void finishSelectsRowZeroOnlyWithRows_data();
    void finishSelectsRowZeroOnlyWithRows();
    void mainResetStopsTheRun_data();
    void mainResetStopsTheRun();
    void mainResetDuringAShiftedCopy_data() { test::addGameRows(); }
    void mainResetDuringAShiftedCopy();
    void noSelectedRowEndsWithoutAMessage_data() { test::addGameRows(); }
    void noSelectedRowEndsWithoutAMessage();
    void rowThatCanNeverBeShifted_data() { test::addGameRows(); }
    void rowThatCanNeverBeShifted();
    void closingDuringARun_data() { test::addGameRows(); }
    void closingDuringARun();
    void closingWhileAlreadyChosenIsShown();
    void listLoadedDuringARunShowsEnabledAtTheEnd_data();
    void listLoadedDuringARunShowsEnabledAtTheEnd();
};

// An accepted draw costs as much as a slice here (its selection change and displays; a search of thousands of draws
// costs as much): the yield after it gives way, so every turn of the event loop sees one draw. Over equal sets every
// attempt proves a duplicate at the first chosen row, where the test does not yield: without the yield after the draw
// the run would make its 5,000 attempts in one turn. A test clock that moves on at every read, as time does, and the
// program's slice.
void TestJumpChoiceWindow::acceptedDrawsCheckTheSlice()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    const QStringList set = test::distinctSets(g, 1).front().mid(0, g.K);
    test::prepare(app, QList<QStringList>(300, set), jump::None, 0);
    chooseRow(0);
    closeDrawer();
    pick(m.JumpChoicePop, 0); // 5 sets
    platform::seams().clock = 0.0;
    platform::seams().clockStep = 1e-5;
    int draws = 0;
    const std::function<void()> change = m.StrGrid->Change;
    m.StrGrid->Change = [&draws, change] {
        change();
        ++draws;
        *platform::seams().clock += platform::Scheduler::kDefaultSliceMs / 1000.0;
    };
    press();
    int turnsTaken = 0;
    int mostDrawsInATurn = 0;
    int drawsBefore = 0;
    QVERIFY(turnUntil([&] {
        mostDrawsInATurn = std::max(mostDrawsInATurn, draws - drawsBefore);
        drawsBefore = draws;
        return !m.JumpChoiceThread->IsRunning() || ++turnsTaken == 50;
    }));
    press(); // stop
    waitForTheEnd();
    QCOMPARE(mostDrawsInATurn, 1);
    QVERIFY2(draws >= 40, qPrintable(QString::number(draws)));
    QVERIFY(platform::seams().messages.isEmpty());
    QCOMPARE(chosenSets(g), QList<QStringList> { set });
}

void TestJumpChoiceWindow::attemptsWithoutADrawYieldToo_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("the separator") << int(jump::Separator) << QStringList { jump::kAlreadyChosen };
    QTest::newRow("the budget spent") << int(jump::Smallest) << QStringList { jump::kNoMatch, jump::kAlreadyChosen };
}

// Attempts that draw nothing (under the separator, or once the set's budget is spent after "該当なし") keep the
// selection, a chosen set: each proves a duplicate at the first chosen row, and 5,000 of them end the run. Every one
// passes a yield, so the run gives way every slice (some 300 attempts under a clock that moves on 10 µs a read).
void TestJumpChoiceWindow::attemptsWithoutADrawYieldToo()
{
    QFETCH(int, condition);
    QFETCH(QStringList, messages);
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    test::prepare(app, test::listWith(g, 60, jump::Smallest, 1, {}), jump::Smallest, 1);
    chooseRow(7);
    closeDrawer();
    m.JumpSelectPop->setListIndex(condition);
    platform::seams().clock = 0.0;
    platform::seams().clockStep = 1e-5;
    press();
    int turnsTaken = 0;
    QVERIFY(turnUntil([&] {
        if (!m.JumpChoiceThread->IsRunning())
            return true;
        ++turnsTaken;
        return false;
    }));
    QCOMPARE(platform::seams().messages, messages);
    QCOMPARE(m.StrGrid->ListIndex(), 7);
    QVERIFY2(turnsTaken >= 10, qPrintable(QString::number(turnsTaken)));
}

void TestJumpChoiceWindow::runEqualsTheWalk_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("countItem");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("meeting");
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s なし 5", p) << p << 0 << 0 << false << true;
        QTest::addRow("%s 最小 10", p) << p << 2 << 1 << false << true;
        QTest::addRow("%s 全て 25", p) << p << 3 << 2 << false << true;
        QTest::addRow("%s 最大 50", p) << p << 4 << 3 << false << true;
        QTest::addRow("%s 最大 50 shifted", p) << p << 4 << 3 << true << true;
        QTest::addRow("%s 全て 10 shifted", p) << p << 3 << 1 << true << true;
        QTest::addRow("%s 最小 5, no set meets", p) << p << 2 << 0 << false << false;
    }
}

// The window run with a seed adds what the walk adds with the same seed, shows the same messages, leaves the same
// selection and takes as many random numbers. With meeting sets to spare, a plain run adds exactly the wanted count
// of distinct sets that meet the condition and are not chosen yet; a shifted run adds sets of the shifted form.
// Both windows end in their idle state with the chosen list shown.
void TestJumpChoiceWindow::runEqualsTheWalk()
{
    QFETCH(QString, program);
    QFETCH(int, condition);
    QFETCH(int, countItem);
    QFETCH(bool, shift);
    QFETCH(bool, meeting);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    const int target = condition == jump::Smallest ? 1 : g.N;
    QList<int> meetingAt;
    for (int i = 0; meeting && i < 80; ++i)
        meetingAt << 3 + 5 * i;
    test::prepare(app, test::listWith(g, 400, condition, target, meetingAt), condition, target);
    pick(m.JumpChoicePop, countItem);
    m.ShiftCheck->setValue(shift);
    if (meeting) {
        chooseRow(meetingAt.at(0));
        chooseRow(meetingAt.at(1));
        m.StrGrid->setListIndex(0);
    }
    closeDrawer();
    const QList<QStringList> before = chosenSets(g);

    jump::RunInput input;
    const platform::RowStore rows = m.StrGrid->rows(); // as they stand at the press
    input.rows = &rows;
    input.selected = m.StrGrid->ListIndex();
    input.chosen = std::vector<QStringList>(before.begin(), before.end());
    input.condition = m.JumpSelectPop->ListIndex();
    input.target = m.JumpMath;
    input.counter = m.JumpChoiceCounter;
    input.shift = shift;
    int taken = 0;
    platform::seedRandom(kSeed);
    const jump::RunResult walk = jump::walkJumpChoice(g, input, [&taken] {
        ++taken;
        return platform::Rnd();
    });

    platform::seedRandom(kSeed);
    press();
    QCOMPARE(m.JumpChoiceText->Text(), kRunning);
    QCOMPARE(m.JumpChoiceText->TextColor(), kPinkText);
    QVERIFY(!m.StrGrid->isEnabled());
    waitForTheEnd();

    const QList<QStringList> after = chosenSets(g);
    QCOMPARE(after.mid(0, before.size()), before);
    QCOMPARE(after.mid(before.size()), QList<QStringList>(walk.added.begin(), walk.added.end()));
    QCOMPARE(platform::seams().messages, walk.messages);
    QCOMPARE(m.StrGrid->ListIndex(), walk.selected);
    QVERIFY(randomTaken(kSeed, taken));

    if (meeting) {
        QCOMPARE(walk.end, jump::RunEnd::Completed);
        QCOMPARE(after.size() - before.size(), qsizetype(constants::kJumpChoiceCounts[size_t(countItem)]));
        for (const QStringList& set : after.mid(before.size())) {
            if (shift)
                QVERIFY(shiftedForm(g, set));
            else
                QVERIFY(test::rowMeets(g, set, condition, target));
        }
        if (!shift)
            QVERIFY(allDistinct(after));
    } else {
        // The selection as it was is added after "該当なし"; the next set finds it chosen until the duplicate limit.
        QCOMPARE(walk.end, jump::RunEnd::AlreadyChosen);
        QCOMPARE(after, QList<QStringList> { rows.rowCells(0).mid(0, g.K) });
        QCOMPARE(platform::seams().messages,
            (QStringList { QStringLiteral("該当なし"), QStringLiteral("該当なし"), QStringLiteral("既にチョイス") }));
    }

    checkMainIdle(true);
    ChoiceForm& choice = ChoiceForm::instance();
    QCOMPARE(choice.StrGrid->ListIndex(), 0);
    QCOMPARE(choice.CountLabel->Text(), countText(0, int(after.size())));
    checkCommand(choice.ResetButton, choice.ResetText, true);
    checkCommand(choice.EraseButton, choice.EraseText, true);
    checkCommand(choice.SaveButton, choice.SaveText, true);
    test::checkDrawer(true);
    QVERIFY(choice.color_flag2);
}

// A stop mid-run sets both windows at once: the idle label in black, the main list usable, the chosen list's reset
// and erase offered, its row 0 selected when it has rows and none is selected. The run ends at the head of its next
// attempt (the attempt in hand may still add its set) and its end block runs. The commands that stay usable during
// a run are usable.
void TestJumpChoiceWindow::stopMidRun()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    SlowRun slow(app, g);
    slow.prepare();
    int* ends = countEndBlocks();
    slow.startUntil(2);
    QVERIFY(!m.StrGrid->isEnabled());
    for (QWidget* w : QList<QWidget*> { m.JumpButton, m.JumpSelectPop, m.JumpMathPop, m.JumpChoicePop, m.ShiftCheck,
             m.ChoiceButton, m.ResetButton, m.JumpChoiceButton })
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));

    // The chosen list left with rows and no selection (what the list itself allows).
    platform::ListBox* chosen = chosenList();
    chosen->RemoveRow(chosen->ListIndex());
    QCOMPARE(chosen->ListIndex(), -1);
    const int atStop = chosen->ListCount();
    press();
    QCOMPARE(m.JumpChoiceText->Text(), kIdle);
    QCOMPARE(m.JumpChoiceText->TextColor(), kBlackText);
    QVERIFY(m.StrGrid->isEnabled());
    QVERIFY(m.JumpChoice_Flag);
    ChoiceForm& choice = ChoiceForm::instance();
    checkCommand(choice.ResetButton, choice.ResetText, true);
    checkCommand(choice.EraseButton, choice.EraseText, true);
    QCOMPARE(chosen->ListIndex(), 0);
    QVERIFY(m.JumpChoiceThread->IsRunning());

    waitForTheEnd();
    QCOMPARE(*ends, 1);
    checkMainIdle(true);
    const int count = chosen->ListCount();
    QVERIFY2(count == atStop || count == atStop + 1, qPrintable(QString::number(count - atStop)));
    QVERIFY(allDistinct(chosenSets(g)));
    QCOMPARE(choice.CountLabel->Text(), countText(0, count));
    checkCommand(choice.SaveButton, choice.SaveText, true);
    QVERIFY(platform::seams().messages.isEmpty());
}

// A stop pressed before the run took its first turn: the run ends at its first attempt with nothing drawn or
// added; with an empty chosen list the end block leaves its reset and erase disabled, nothing selected and both
// numbers of the count label 0.
void TestJumpChoiceWindow::stopBeforeTheFirstAttempt()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    test::prepare(app, test::listWith(g, 100, jump::None, 0, {}), jump::None, 0);
    platform::seedRandom(kSeed);
    press();
    press();
    ChoiceForm& choice = ChoiceForm::instance();
    checkCommand(choice.ResetButton, choice.ResetText, true);
    waitForTheEnd();
    checkMainIdle(true);
    QCOMPARE(choice.StrGrid->ListCount(), 0);
    QCOMPARE(choice.StrGrid->ListIndex(), -1);
    checkCommand(choice.ResetButton, choice.ResetText, false);
    checkCommand(choice.EraseButton, choice.EraseText, false);
    checkCommand(choice.SaveButton, choice.SaveText, false);
    QCOMPARE(choice.CountLabel->Text(), QStringLiteral("セット数：0 / 0"));
    test::checkDrawer(false);
    QVERIFY(randomTaken(kSeed, 0));
    QVERIFY(platform::seams().messages.isEmpty());
}

// A start right after a stop, before the old run reached its next attempt, kills the old run: its end block never
// runs, and the new run adds its full count.
void TestJumpChoiceWindow::startRightAfterAStopKillsTheOldRun()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    SlowRun slow(app, g);
    slow.prepare(1);
    int* ends = countEndBlocks();
    slow.startUntil(1, 3);
    press(); // stop
    const int atRestart = chosenList()->ListCount();
    press(); // start again at once
    QCOMPARE(m.JumpChoiceText->Text(), kRunning);
    QCOMPARE(m.JumpChoiceText->TextColor(), kPinkText);
    QVERIFY(!m.StrGrid->isEnabled());
    QVERIFY(!m.JumpChoice_Flag);
    waitForTheEnd();
    QCOMPARE(*ends, 1);
    QCOMPARE(chosenList()->ListCount(), atRestart + 10);
    QVERIFY(allDistinct(chosenSets(g)));
    checkMainIdle(true);
}

// The choice button adds the set a run is testing while the run waits in its duplicate test: the run compares again
// with the chosen list as it stands and never adds that set a second time.
void TestJumpChoiceWindow::choiceButtonDuringARunAddsNoDuplicate()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    SlowRun slow(app, g);
    slow.prepare(1);
    slow.startUntil(3, 2);
    QTest::mouseClick(m.ChoiceButton, Qt::LeftButton);
    const bool added = platform::seams().messages.isEmpty();
    waitForTheEnd();
    QCOMPARE(chosenList()->ListCount(), kChosenRows + 10 + (added ? 1 : 0));
    QVERIFY(allDistinct(chosenSets(g)));
}

// The separator tests the same selection at every attempt: once it is chosen, the 5,000th duplicate shows
// "既にチョイス" and the finish shows the chosen list with its commands, docked, before the end block.
void TestJumpChoiceWindow::duplicateLimitEndsWithTheFinish()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    test::prepare(app, test::listWith(g, 60, jump::None, 0, {}), jump::None, 0);
    chooseRow(7);
    closeDrawer();
    m.JumpSelectPop->setListIndex(jump::Separator);
    int* ends = countEndBlocks();
    platform::seedRandom(kSeed);
    press();
    waitForTheEnd();
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("既にチョイス") });
    QCOMPARE(*ends, 1);
    QCOMPARE(chosenSets(g), QList<QStringList> { m.StrGrid->RowCells(7).mid(0, g.K) });
    QCOMPARE(m.StrGrid->ListIndex(), 7);
    ChoiceForm& choice = ChoiceForm::instance();
    QCOMPARE(choice.StrGrid->ListIndex(), 0);
    QCOMPARE(choice.CountLabel->Text(), countText(0, 1));
    checkCommand(choice.ResetButton, choice.ResetText, true);
    checkCommand(choice.EraseButton, choice.EraseText, true);
    checkCommand(choice.SaveButton, choice.SaveText, true);
    test::checkDrawer(true);
    checkMainIdle(true);
    QVERIFY(randomTaken(kSeed, 0));
}

void TestJumpChoiceWindow::finishSelectsRowZeroOnlyWithRows_data()
{
    addGameRowsOfTwoCases("emptied", "rows left, none selected", "list emptied");
}

// The chosen list changed while "既にチョイス" was shown: the finish selects row 0 when rows are left and none is
// selected, and selects nothing in an emptied list; the end block then disables its reset and erase.
void TestJumpChoiceWindow::finishSelectsRowZeroOnlyWithRows()
{
    QFETCH(QString, program);
    QFETCH(bool, emptied);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    test::prepare(app, test::listWith(g, 60, jump::None, 0, {}), jump::None, 0);
    chooseRow(3);
    chooseRow(7);
    m.JumpSelectPop->setListIndex(jump::Separator);
    ChoiceForm& choice = ChoiceForm::instance();
    platform::seams().onMessage = [&](const QString&) {
        if (emptied)
            QTest::mouseClick(choice.ResetButton, Qt::LeftButton);
        else
            choice.StrGrid->RemoveRow(choice.StrGrid->ListIndex());
    };
    press();
    waitForTheEnd();
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("既にチョイス") });
    checkMainIdle(true);
    if (emptied) {
        QCOMPARE(choice.StrGrid->ListCount(), 0);
        QCOMPARE(choice.StrGrid->ListIndex(), -1);
        QCOMPARE(choice.CountLabel->Text(), QStringLiteral("セット数：0 / 0"));
        checkCommand(choice.ResetButton, choice.ResetText, false);
        checkCommand(choice.EraseButton, choice.EraseText, false);
    } else {
        QCOMPARE(choice.StrGrid->ListCount(), 1);
        QCOMPARE(choice.StrGrid->ListIndex(), 0);
        QCOMPARE(choice.CountLabel->Text(), countText(0, 1));
        checkCommand(choice.ResetButton, choice.ResetText, true);
    }
    test::checkDrawer(true);
}

void TestJumpChoiceWindow::mainResetStopsTheRun_data()
{
    addGameRowsOfTwoCases("loadAfter", "reset", "reset, then a load");
}

// The main list's reset during a run asks it to stop: the attempt in hand is dropped, nothing more is added (also
// when another list is loaded before the run goes on), no message comes, and the end block gives the label its
// idle text; after a reset alone the button stays disabled with its label grey. A start on the empty list (the
// handler called directly: its button is disabled) draws nothing.
void TestJumpChoiceWindow::mainResetStopsTheRun()
{
    QFETCH(QString, program);
    QFETCH(bool, loadAfter);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    SlowRun slow(app, g);
    slow.prepare();
    app.writeFile(QStringLiteral("other.txt"), test::listText(g, 80));
    int* ends = countEndBlocks();
    slow.startUntil(2, 2);
    QTest::mouseClick(m.ResetButton, Qt::LeftButton);
    const int atReset = chosenList()->ListCount();
    QVERIFY(m.JumpChoice_Flag);
    QCOMPARE(m.JumpChoiceText->Text(), kRunning);
    checkCommand(m.JumpChoiceButton, m.JumpChoiceText, false);
    if (loadAfter)
        test::loadList(app, QStringLiteral("other.txt"));
    waitForTheEnd();
    QCOMPARE(*ends, 1);
    QCOMPARE(chosenList()->ListCount(), atReset);
    QVERIFY(platform::seams().messages.isEmpty());
    checkMainIdle(loadAfter);
    if (loadAfter)
        return;

    platform::seedRandom(kSeed);
    m.JumpSelectPop->setListIndex(jump::Smallest);
    m.JumpChoiceButton_Action();
    waitForTheEnd();
    QCOMPARE(*ends, 2);
    QCOMPARE(chosenList()->ListCount(), atReset);
    QVERIFY(platform::seams().messages.isEmpty());
    QVERIFY(randomTaken(kSeed, 0));
    checkMainIdle(false);
}

// A reset while a shifted copy is being drawn drops the copy in hand: nothing is added for the emptied list.
void TestJumpChoiceWindow::mainResetDuringAShiftedCopy()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    QList<QStringList> rows = test::listWith(g, 60, jump::None, 0, {});
    // A hand-edited row no shift can fit: every try fails, so the copy is still being drawn at the reset.
    for (int c = 0; c < g.K; ++c)
        rows[4][c] = QString::number(g.N + 4 + c);
    test::prepare(app, rows, jump::None, 0);
    m.JumpSelectPop->setListIndex(jump::Separator);
    m.StrGrid->setListIndex(4);
    m.ShiftCheck->setValue(true);
    platform::Scheduler::instance().setSliceMs(0);
    press();
    turns(20);
    QVERIFY(m.JumpChoiceThread->IsRunning());
    QTest::mouseClick(m.ResetButton, Qt::LeftButton);
    waitForTheEnd();
    QCOMPARE(chosenList()->ListCount(), 0);
    QVERIFY(platform::seams().messages.isEmpty());
    checkMainIdle(false);
    test::checkDrawer(false);
}

// No row selected in the main list: the run ends through its end block at once, with no message and no draw.
void TestJumpChoiceWindow::noSelectedRowEndsWithoutAMessage()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    test::prepare(app, test::listWith(g, 61, jump::None, 0, {}), jump::None, 0);
    m.JumpSelectPop->setListIndex(jump::Separator);
    m.StrGrid->RemoveRow(m.StrGrid->ListIndex()); // what the list itself allows
    QCOMPARE(m.StrGrid->ListIndex(), -1);
    int* ends = countEndBlocks();
    platform::seedRandom(kSeed);
    press();
    waitForTheEnd();
    QCOMPARE(*ends, 1);
    QCOMPARE(chosenList()->ListCount(), 0);
    QVERIFY(platform::seams().messages.isEmpty());
    QVERIFY(randomTaken(kSeed, 0));
    checkMainIdle(true);
    test::checkDrawer(false);
}

// A hand-edited row whose numbers no shift fits into 1 .. N with distinct numbers: the shifted copy gives up after
// its tries, nothing is added, no message comes, and the run ends through its end block without the finish.
void TestJumpChoiceWindow::rowThatCanNeverBeShifted()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    QList<QStringList> rows = test::listWith(g, 60, jump::None, 0, {});
    for (int c = 0; c < g.K; ++c)
        rows[4][c] = QString::number(g.N + 4 + c);
    test::prepare(app, rows, jump::None, 0);
    m.JumpSelectPop->setListIndex(jump::Separator);
    m.StrGrid->setListIndex(4);
    m.ShiftCheck->setValue(true);
    int* ends = countEndBlocks();
    platform::seedRandom(kSeed);
    press();
    waitForTheEnd();
    QCOMPARE(*ends, 1);
    QCOMPARE(chosenList()->ListCount(), 0);
    QVERIFY(platform::seams().messages.isEmpty());
    QVERIFY(randomTaken(kSeed, constants::kShiftTries * g.K));
    checkMainIdle(true);
    test::checkDrawer(false);
    QCOMPARE(ChoiceForm::instance().CountLabel->Text(), QStringLiteral("セット数：0 / 0"));
}

// Closing the main window while a run waits ends the run: it is never resumed and its end block does not run.
void TestJumpChoiceWindow::closingDuringARun()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    SlowRun slow(app, g);
    slow.prepare();
    int* ends = countEndBlocks();
    slow.startUntil(2);
    platform::Thread* thread = m.JumpChoiceThread;
    m.Close();
    QVERIFY(platform::QuitRequested());
    QVERIFY(!thread->IsRunning());
    const int atClose = chosenList()->ListCount();
    QTest::qWait(50);
    QCOMPARE(*ends, 0);
    QCOMPARE(chosenList()->ListCount(), atClose);
}

// Closing the main window while "既にチョイス" is shown: the run comes back from the message, touches no window and
// ends without the finish and without its end block.
void TestJumpChoiceWindow::closingWhileAlreadyChosenIsShown()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    test::prepare(app, test::listWith(g, 60, jump::None, 0, {}), jump::None, 0);
    chooseRow(7);
    closeDrawer();
    m.JumpSelectPop->setListIndex(jump::Separator);
    int* ends = countEndBlocks();
    platform::seams().onMessage = [&m](const QString&) { m.Close(); };
    press();
    QTRY_VERIFY(platform::QuitRequested());
    QTest::qWait(50);
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("既にチョイス") });
    QCOMPARE(*ends, 0);
    QVERIFY(!ChoiceForm::instance().Visible());
}

void TestJumpChoiceWindow::listLoadedDuringARunShowsEnabledAtTheEnd_data()
{
    addGameRowsOfTwoCases("stopped", "the run finishes", "the run is stopped");
}

// A list of 10 sets loaded while a run has the set list disabled is painted whole in the disabled colours, the area
// below its rows grey. When the run ends, by itself or stopped with the button, the window shows that area in the
// enabled base colour again, and the whole window as painting it all again would show it: read from the pixels the
// window shows, not from a fresh paint.
void TestJumpChoiceWindow::listLoadedDuringARunShowsEnabledAtTheEnd()
{
    QFETCH(QString, program);
    QFETCH(bool, stopped);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    SlowRun slow(app, g);
    // A run of 5 sets ends soon on 10 rows; one of 50 goes on over their duplicates until it is stopped.
    slow.prepare(stopped ? 3 : 0);
    app.writeFile(QStringLiteral("ten.txt"), test::listText(g, 10));
    slow.startUntil(1);
    QVERIFY(!m.StrGrid->isEnabled());
    test::loadList(app, QStringLiteral("ten.txt"));
    QCOMPARE(m.StrGrid->ListCount(), 10);
    QVERIFY(m.JumpChoiceThread->IsRunning());

    const QColor enabledBase = m.StrGrid->palette().color(QPalette::Active, QPalette::Base);
    const QColor disabledBase = m.StrGrid->palette().color(QPalette::Disabled, QPalette::Base);
    QVERIFY(enabledBase != disabledBase);
    const QRegion belowRows = test::uncoveredArea(m.StrGrid);
    QVERIFY(belowRows.boundingRect().height() >= m.StrGrid->verticalHeader()->defaultSectionSize());
    m.StrGrid->repaint(); // what the load's repaint shows, without letting the run go on
    const QImage during = test::shownPixels(&m);
    QCOMPARE(test::pixelNotOf(during, belowRows, disabledBase), QString());

    platform::Scheduler::instance().setSliceMs(platform::Scheduler::kDefaultSliceMs);
    if (stopped)
        press();
    waitForTheEnd();
    QTest::qWait(50);
    QVERIFY(m.StrGrid->isEnabled());
    const QImage after = test::shownPixels(&m);
    QCOMPARE(test::pixelNotOf(after, belowRows, enabledBase), QString());
    m.update();
    m.StrGrid->viewport()->update();
    QTest::qWait(50);
    QCOMPARE(after, test::shownPixels(&m));
}

QTEST_MAIN(TestJumpChoiceWindow)
#include "tst_jump_choice_window.moc"
