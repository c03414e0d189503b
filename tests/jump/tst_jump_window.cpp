#include <QtTest>

#include "game/constants.h"
#include "game/game.h"
#include "jump/jump.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/jump_helpers.h"
#include "support/list_helpers.h"

using namespace zelvo;
using test::items;
using test::listWith;
using test::pick;
using test::prepare;
using test::randomTaken;

namespace {

constexpr quint64 kSeed = 4711;

QStringList numberTexts(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << Game::numberText(n);
    return texts;
}

void pressJump()
{
    Mainform& m = Mainform::instance();
    QTest::mouseClick(m.JumpButton, Qt::LeftButton);
    QTRY_VERIFY(!m.JumpThread->IsRunning());
}

} // namespace

class TestJumpWindow : public QObject {
    Q_OBJECT

private slots:
    void popupsRefillThroughTheirHandlers_data() { test::addGameRows(); }
    void popupsRefillThroughTheirHandlers();
    void jumpLandsOnAMeetingRow_data();
    void jumpLandsOnAMeetingRow();
    void jumpThatFindsNothing_data() { test::addGameRows(); }
    void jumpThatFindsNothing();
    void secondPressWhileAJumpRunsIsIgnored_data() { test::addGameRows(); }
    void secondPressWhileAJumpRunsIsIgnored();
    void jumpReadsTheRowsAsTheyStand();
    void noneAndSeparator_data() { test::addGameRows(); }
    void noneAndSeparator();
    void controlStatesFollowTheList_data() { test::addGameRows(); }
    void controlStatesFollowTheList();
    void stopEnablesTheJumpControls_data() { test::addGameRows(); }
    void stopEnablesTheJumpControls();
};

// Every pick goes through the pop-ups' own change handling: the target list follows the condition, each condition
// starts at its default target, the target follows the picked item, and "なし" and the separator keep it.
void TestJumpWindow::popupsRefillThroughTheirHandlers()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    const int anyDefault = g.jumpAnyTarget;

    pick(m.JumpSelectPop, 2);
    QCOMPARE(items(m.JumpMathPop), numberTexts(1, 20));
    QCOMPARE(m.JumpMathPop->Text(), QStringLiteral("01"));
    QCOMPARE(m.JumpMath, 1);
    pick(m.JumpMathPop, 4);
    QCOMPARE(m.JumpMath, 5);

    pick(m.JumpSelectPop, 0);
    QCOMPARE(items(m.JumpMathPop), QStringList { QStringLiteral(" ") });
    QCOMPARE(m.JumpMathPop->ListIndex(), 0);
    QCOMPARE(m.JumpMath, 5);

    pick(m.JumpSelectPop, 3);
    QCOMPARE(items(m.JumpMathPop), numberTexts(1, g.N));
    QCOMPARE(m.JumpMathPop->Text(), Game::numberText(anyDefault));
    QCOMPARE(m.JumpMath, anyDefault);
    pick(m.JumpMathPop, g.N - 1);
    QCOMPARE(m.JumpMath, g.N);

    pick(m.JumpSelectPop, 4);
    QCOMPARE(items(m.JumpMathPop), numberTexts(g.jumpLargestFrom, g.N));
    QCOMPARE(m.JumpMathPop->Text(), Game::numberText(g.N));
    QCOMPARE(m.JumpMath, g.N);
    pick(m.JumpMathPop, 0);
    QCOMPARE(m.JumpMath, g.jumpLargestFrom);

    // The separator refills nothing and keeps the target; a condition picked again starts at its default.
    m.JumpSelectPop->setListIndex(1);
    QCOMPARE(items(m.JumpMathPop), numberTexts(g.jumpLargestFrom, g.N));
    QCOMPARE(m.JumpMath, g.jumpLargestFrom);
    pick(m.JumpSelectPop, 4);
    QCOMPARE(m.JumpMath, g.N);

    pick(m.JumpChoicePop, 3);
    QCOMPARE(m.JumpChoiceCounter, 49);
    pick(m.JumpChoicePop, 2);
    QCOMPARE(m.JumpChoiceCounter, 24);
    pick(m.JumpChoicePop, 0);
    QCOMPARE(m.JumpChoiceCounter, 4);
    QVERIFY(platform::seams().messages.isEmpty());
}

void TestJumpWindow::jumpLandsOnAMeetingRow_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("target");
    QTest::newRow("zelvo7 最小 1") << "zelvo7" << 2 << 1;
    QTest::newRow("zelvo7 全て 37") << "zelvo7" << 3 << 37;
    QTest::newRow("zelvo7 最大 37") << "zelvo7" << 4 << 37;
    QTest::newRow("zelvo6 最小 1") << "zelvo6" << 2 << 1;
    QTest::newRow("zelvo6 全て 43") << "zelvo6" << 3 << 43;
    QTest::newRow("zelvo6 最大 43") << "zelvo6" << 4 << 43;
    QTest::newRow("zelvo5 最小 1") << "zelvo5" << 2 << 1;
    QTest::newRow("zelvo5 全て 31") << "zelvo5" << 3 << 31;
    QTest::newRow("zelvo5 最大 31") << "zelvo5" << 4 << 31;
}

// Five rows of 400 meet the condition: the jump selects the row the jump logic draws with the same seed, which
// meets the condition, and the selection shows everywhere.
void TestJumpWindow::jumpLandsOnAMeetingRow()
{
    QFETCH(QString, program);
    QFETCH(int, condition);
    QFETCH(int, target);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    prepare(app, listWith(g, 400, condition, target, { 33, 101, 202, 303, 399 }), condition, target);
    QCOMPARE(m.JumpMath, target);
    QCOMPARE(m.StrGrid->ListIndex(), 0);

    platform::seedRandom(kSeed);
    int budget = 0;
    const jump::Draw expected
        = jump::jumpDraw(g, m.StrGrid->rows(), condition, target, budget, [] { return platform::Rnd(); });
    QCOMPARE(expected.end, jump::DrawEnd::Selected);

    platform::seedRandom(kSeed);
    pressJump();
    const int row = m.StrGrid->ListIndex();
    QCOMPARE(row, expected.row);
    QVERIFY(test::rowMeets(g, m.StrGrid->RowCells(row), condition, target));
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：%1 / 400").arg(row + 1));
    for (int c = 0; c < g.K; ++c)
        QVERIFY(m.Number(m.StrGrid->Cell(row, c).toInt() - 1)->Value());
    QVERIFY(platform::seams().messages.isEmpty());
    QVERIFY(randomTaken(kSeed, budget));
}

// No row meets the target: "該当なし" after 74,999 draws, the selection as it was.
void TestJumpWindow::jumpThatFindsNothing()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    prepare(app, listWith(g, 300, jump::Largest, g.N, {}), jump::Largest, g.N);
    m.StrGrid->setListIndex(5);
    const QString label = m.CountLabel->Text();

    platform::seedRandom(kSeed);
    pressJump();
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("該当なし") });
    QCOMPARE(m.StrGrid->ListIndex(), 5);
    QCOMPARE(m.CountLabel->Text(), label);
    QVERIFY(randomTaken(kSeed, constants::kJumpDraws));

    // The next jump has its own budget.
    platform::seedRandom(kSeed);
    pressJump();
    QCOMPARE(platform::seams().messages.size(), 2);
    QVERIFY(randomTaken(kSeed, constants::kJumpDraws));
}

// A press while the message of a jump is open starts no second jump: one message, one search's draws.
void TestJumpWindow::secondPressWhileAJumpRunsIsIgnored()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    prepare(app, listWith(g, 100, jump::Smallest, 1, {}), jump::Smallest, 1);
    bool pressed = false;
    platform::seams().onMessage = [&](const QString&) {
        if (pressed)
            return;
        pressed = true;
        QVERIFY(m.JumpThread->IsRunning());
        QTest::mouseClick(m.JumpButton, Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    platform::seedRandom(kSeed);
    pressJump();
    QVERIFY(pressed);
    QTest::qWait(50);
    QVERIFY(!m.JumpThread->IsRunning());
    QCOMPARE(platform::seams().messages.size(), 1);
    QVERIFY(randomTaken(kSeed, constants::kJumpDraws));
    platform::seams().onMessage = nullptr;
}

// The numbers a jump reads follow the list: after a load of other rows, a sort and appended rows, every jump
// lands on a row that meets the condition as the list stands then.
void TestJumpWindow::jumpReadsTheRowsAsTheyStand()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    prepare(app, listWith(g, 300, jump::Largest, g.N, { 10, 20 }), jump::Largest, g.N);
    const auto jumpMeets = [&](quint64 seed) {
        platform::seedRandom(seed);
        pressJump();
        return test::rowMeets(g, m.StrGrid->RowCells(m.StrGrid->ListIndex()), jump::Largest, g.N);
    };
    QVERIFY(jumpMeets(1));

    app.writeFile(QStringLiteral("other.txt"), test::listFileText(listWith(g, 300, jump::Largest, g.N, { 250, 290 })));
    test::loadList(app, QStringLiteral("other.txt"));
    for (quint64 seed = 2; seed < 6; ++seed)
        QVERIFY(jumpMeets(seed));

    m.StrGrid->Sort(g.K - 1); // the meeting rows, whose last number is N, move to the end
    QVERIFY(m.StrGrid->Cell(299, g.K - 1) == Game::numberText(g.N));
    for (quint64 seed = 6; seed < 10; ++seed)
        QVERIFY(jumpMeets(seed));

    // Rows appended by the list's own operations after the last jump.
    m.StrGrid->AddRow(QStringList { "01", "02", "03", "04", "05", "06" });
    m.StrGrid->Sort(g.K - 1);
    QVERIFY(jumpMeets(10));
    QVERIFY(platform::seams().messages.isEmpty());
}

// "なし" on a list of one row selects row 0 with one draw; the separator draws nothing and leaves the selection.
void TestJumpWindow::noneAndSeparator()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    prepare(app, listWith(g, 1, jump::None, 0, {}), jump::None, 0);
    platform::seedRandom(kSeed);
    pressJump();
    QCOMPARE(m.StrGrid->ListIndex(), 0);
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：1 / 1"));
    QVERIFY(randomTaken(kSeed, 1));

    app.writeFile(QStringLiteral("more.txt"), test::listText(g, 60));
    test::loadList(app, QStringLiteral("more.txt"));
    m.StrGrid->setListIndex(7);
    m.JumpSelectPop->setListIndex(1);
    platform::seedRandom(kSeed);
    pressJump();
    QCOMPARE(m.StrGrid->ListIndex(), 7);
    QVERIFY(randomTaken(kSeed, 0));
    QVERIFY(platform::seams().messages.isEmpty());
}

// Start-up values and the enabled states that generation, reset and load give the jump controls; the condition,
// target and count stay as the user left them across a reset.
void TestJumpWindow::controlStatesFollowTheList()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    const QList<QWidget*> jumpControls = { m.JumpButton, m.JumpSelectPop, m.JumpMathPop };
    const QList<QWidget*> choiceControls = { m.JumpChoiceButton, m.JumpChoicePop, m.ShiftCheck };
    const QList<platform::StaticText*> jumpLabels = { m.JumpText, m.JumpSelectText };
    const QList<platform::StaticText*> choiceLabels = { m.JumpChoiceText, m.JumpChoiceSelectText };
    const auto expectStates = [&](bool jumps, bool choice) {
        for (QWidget* w : jumpControls)
            QVERIFY2(w->isEnabled() == jumps, qPrintable(w->objectName()));
        for (QWidget* w : choiceControls)
            QVERIFY2(w->isEnabled() == choice, qPrintable(w->objectName()));
        for (platform::StaticText* t : jumpLabels)
            QCOMPARE(t->TextColor(), platform::RGBColor(jumps ? 0x000000 : 0x999999));
        for (platform::StaticText* t : choiceLabels)
            QCOMPARE(t->TextColor(), platform::RGBColor(choice ? 0x000000 : 0x999999));
        QCOMPARE(m.JumpChoiceText->Text(), QStringLiteral("ジャンプ&&チョイス"));
    };

    QCOMPARE(m.JumpSelectPop->ListIndex(), 0);
    QCOMPARE(m.JumpSelectPop->List(0), QStringLiteral("なし"));
    QCOMPARE(m.JumpMathPop->ListIndex(), 0);
    QCOMPARE(m.JumpMath, 0);
    QCOMPARE(m.JumpChoicePop->ListIndex(), 0);
    QCOMPARE(m.JumpChoiceCounter, 4);
    QVERIFY(!m.ShiftCheck->Value());
    QVERIFY(!m.JumpChoice_Flag);
    expectStates(false, false);

    QTest::mouseClick(m.SetButton, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(test::generationIdle(m), 30000);
    QCOMPARE(m.StrGrid->ListCount(), 50);
    expectStates(true, true);

    pick(m.JumpSelectPop, 3);
    pick(m.JumpMathPop, 2);
    pick(m.JumpChoicePop, 2);
    m.ShiftCheck->setValue(true);
    QTest::mouseClick(m.ResetButton, Qt::LeftButton);
    expectStates(false, false);
    QCOMPARE(m.JumpSelectPop->ListIndex(), 3);
    QCOMPARE(m.JumpMathPop->ListIndex(), 2);
    QCOMPARE(m.JumpMath, 3);
    QCOMPARE(m.JumpChoiceCounter, 24);
    QVERIFY(m.ShiftCheck->Value());

    app.writeFile(QStringLiteral("49.txt"), test::listText(g, 49));
    app.writeFile(QStringLiteral("50.txt"), test::listText(g, 50));
    test::loadList(app, QStringLiteral("49.txt"));
    expectStates(true, false);
    QTest::mouseClick(m.ResetButton, Qt::LeftButton);
    test::loadList(app, QStringLiteral("50.txt"));
    expectStates(true, true);
    QCOMPARE(m.JumpMath, 3);
}

// A generation run stopped with rows in the list enables the jump controls, and the Jump & Choice controls only
// with more than 49 rows.
void TestJumpWindow::stopEnablesTheJumpControls()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    // 10,000 sets under filters few candidates pass: the run is still going when it is stopped.
    m.CounterPop->setListIndex(7);
    m.JumpNumberCheck->setValue(true);
    m.DoubleNumberCheck->setValue(true);
    QTest::mouseClick(m.SetButton, Qt::LeftButton);
    QTRY_VERIFY(m.StrGrid->ListCount() >= 1);
    QCOMPARE(m.SetText->Text(), QStringLiteral("ストップ"));
    QTest::mouseClick(m.SetButton, Qt::LeftButton);
    const int rows = m.StrGrid->ListCount();
    QVERIFY(m.JumpButton->isEnabled());
    QVERIFY(m.JumpMathPop->isEnabled());
    QCOMPARE(m.JumpText->TextColor(), platform::RGBColor(0x000000));
    QCOMPARE(m.JumpChoiceButton->isEnabled(), rows > constants::kJumpChoiceMinRows);
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.JumpChoiceButton->isEnabled(), m.StrGrid->ListCount() > constants::kJumpChoiceMinRows);
    QCOMPARE(m.JumpChoiceSelectText->TextColor(),
        platform::RGBColor(m.StrGrid->ListCount() > constants::kJumpChoiceMinRows ? 0x000000 : 0x999999));
}

QTEST_MAIN(TestJumpWindow)
#include "tst_jump_window.moc"
