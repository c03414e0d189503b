#include <QtTest>

#include <QSet>

#include "game/constants.h"
#include "game/game.h"
#include "generate/generator.h"
#include "info/infoform.h"
#include "setlist/list_file.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/row_helpers.h"

using namespace zelvo;

namespace {

const QString kIdle = QStringLiteral("セット");
const QString kRunning = QStringLiteral("ストップ");

QString sampleHistory(const Game& g)
{
    QFile f(qEnvironmentVariable("ZELVO_DATA_DIR") + QLatin1Char('/') + g.historyFile);
    if (!f.open(QIODevice::ReadOnly))
        return test::historyText(g);
    return QString::fromUtf8(f.readAll());
}

void click(platform::BevelButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}

QList<QStringList> setsOf(const Mainform& m, int k)
{
    QList<QStringList> sets;
    for (const QStringList& row : test::rowsOf(*m.StrGrid))
        sets << row.mid(0, k);
    return sets;
}

// Starts a 10,000-set run with filters that few candidates pass, so the body stays inside a set for many attempts.
void startSlowRun(Mainform& m)
{
    m.CounterPop->setListIndex(7);
    m.JumpNumberCheck->setValue(true);
    m.DoubleNumberCheck->setValue(true);
    click(m.SetButton);
}

} // namespace

class TestGenerateWindow : public QObject {
    Q_OBJECT

private slots:
    void runGivesValidSets_data();
    void runGivesValidSets();
    void stopBeforeTheFirstSet();
    void boardPressedDuringARunIsTakenIn_data();
    void boardPressedDuringARunIsTakenIn();
    void viewShowsEveryRowWhenTheRunEnds_data();
    void viewShowsEveryRowWhenTheRunEnds();
    void startAfterStopWaitsForTheOldBody_data() { test::addGameRows(); }
    void startAfterStopWaitsForTheOldBody();
    void resetWhileIdleDoesNotSwallowTheNextRun();
    void resetDuringRunDiscardsTheSetInProgress_data() { test::addGameRows(); }
    void resetDuringRunDiscardsTheSetInProgress();
    void resetClearsEveryDisplay();
    void loadWhileTheStoppedBodyFinishesDiscardsItsSet();
    void poolEntriesThatAreNoNumberNeverEnterASet();
    void displayFollowsTheLastSetWhileNoSetCanBeFound();
    void modeBoxesExcludeEachOther();
    void elapsedTimeNeverNegative();
};

void TestGenerateWindow::runGivesValidSets_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("pastFive");
    QTest::addColumn<bool>("pool");
    QTest::addColumn<bool>("gap");
    QTest::addColumn<bool>("noConsecutive");
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s plain", p) << p << false << false << false << false;
        QTest::addRow("%s past five", p) << p << true << false << false << false;
        QTest::addRow("%s pool", p) << p << false << true << false << false;
        QTest::addRow("%s gap", p) << p << false << false << true << false;
        QTest::addRow("%s no consecutive", p) << p << false << false << false << true;
        QTest::addRow("%s gap and no consecutive", p) << p << false << false << true << true;
        QTest::addRow("%s every filter, pool box cleared by past five", p) << p << true << true << true << true;
    }
}

// A seeded run of 50 sets: distinct, sorted, in range, passing the filters chosen, and exactly the sets the bare
// generator logic gives for the same seed (so the window body takes its random numbers where the draws do).
void TestGenerateWindow::runGivesValidSets()
{
    QFETCH(QString, program);
    QFETCH(bool, pastFive);
    QFETCH(bool, pool);
    QFETCH(bool, gap);
    QFETCH(bool, noConsecutive);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g, sampleHistory(g));
    Mainform& m = Mainform::instance();

    // Rows of an earlier list stay, and are never generated again.
    m.JumpNumberCheck->setValue(gap);
    m.DoubleNumberCheck->setValue(noConsecutive);
    // Checking the pool box unchecks the past-five box through its handler, as a click would.
    m.check25->setValue(pool);
    m.old5Check->setValue(pastFive);
    if (pastFive)
        m.old5Check_Action();
    const GenerationMode mode = pastFive || !pool ? GenerationMode::Positions : GenerationMode::RecentPool;
    QCOMPARE(m.GenerateCounter, 49);

    platform::seedRandom(42);
    click(m.SetButton);
    QCOMPARE(m.SetText->Text(), kRunning);
    QCOMPARE(m.SetText->TextColor(), platform::RGBColor(0xFF0080));
    QVERIFY(!m.LoadButton->isEnabled());
    QVERIFY(!m.CounterPop->isEnabled());
    QVERIFY(!m.old5Check->isEnabled());
    QVERIFY(m.ResetButton->isEnabled());
    QVERIFY(m.SettingLabel->Visible());
    QTRY_VERIFY_WITH_TIMEOUT(test::generationIdle(m), 30000);

    const QList<QStringList> sets = setsOf(m, g.K);
    QCOMPARE(sets.size(), 50);
    const RecentPool recent(g, m.matchBase_List);
    QSet<QString> seen;
    for (int r = 0; r < sets.size(); ++r) {
        const QStringList& set = sets.at(r);
        std::vector<int> numbers;
        for (const QString& text : set) {
            QCOMPARE(text.size(), 2);
            numbers.push_back(text.toInt());
            QCOMPARE(Game::numberText(numbers.back()), text);
            QVERIFY(numbers.back() >= 1 && numbers.back() <= g.N);
        }
        QVERIFY(std::is_sorted(numbers.begin(), numbers.end()));
        QVERIFY(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end());
        QVERIFY2(!seen.contains(set.join(QLatin1Char(','))), qPrintable(set.join(QLatin1Char(','))));
        seen.insert(set.join(QLatin1Char(',')));
        QVERIFY(m.StrGrid->Cell(r, g.K).isEmpty());
        QVERIFY(m.StrGrid->Cell(r, g.K + 1).isEmpty());
        if (pastFive)
            QVERIFY(pastFiveHitsPass(pastFiveHits(numbers, recent)));
        if (gap)
            QVERIFY(passesGapFilter(numbers));
        if (noConsecutive)
            QVERIFY(passesConsecutiveFilter(numbers));
        if (mode == GenerationMode::RecentPool) {
            for (int n : numbers) {
                bool inPool = false;
                for (int e = recent.first(); e <= recent.last(); ++e)
                    inPool = inPool || recent.number(e) == n;
                QVERIFY(inPool);
            }
        }
        for (int k = 0; r > 0 && k < g.K; ++k)
            QVERIFY(set.at(k) != sets.at(r - 1).at(k));
    }

    // The bare logic with the same seed gives the same sets, and took as many random numbers.
    const double next = platform::Rnd();
    platform::seedRandom(42);
    SetGenerator gen(g, platform::RandomSource::runtime());
    const GenerationFilters filters { pastFive, gap, noConsecutive };
    platform::RowStore listed(g.K + 2);
    listed.setKeyColumns(g.K);
    for (int i = 0; i < 50; ++i) {
        const std::optional<Candidate> c = gen.nextSet(mode, filters, recent, listed, {});
        QVERIFY(c);
        QCOMPARE(c->texts(), sets.at(i));
        listed.appendCodes(c->cellCodes());
    }
    QCOMPARE(platform::Rnd(), next);

    // The run end: idle state for a list of more than 49 rows, the first row selected and shown.
    QVERIFY(!m.Generate_Flag);
    QCOMPARE(m.SetText->TextColor(), platform::RGBColor(0x000000));
    QVERIFY(!m.SettingLabel->Visible());
    QCOMPARE(m.SettingLabel->Text(), QStringLiteral("セット中"));
    QVERIFY(!m.SetBar->Visible());
    QVERIFY(!m.SetProgress->Visible());
    QCOMPARE(m.SetBar->Maximum(), 49);
    QCOMPARE(m.SetBar->Value(), 49);
    for (platform::BevelButton* b :
        { m.ResetButton, m.ChoiceButton, m.matchButton, m.SaveButton, m.LoadButton, m.JumpButton, m.JumpChoiceButton })
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(m.CounterPop->isEnabled());
    QVERIFY(m.old5Check->isEnabled());
    QCOMPARE(m.StrGrid->ListIndex(), 0);
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：1 / 50"));
    QVERIFY(m.color_flag1);
    int pressed = 0;
    for (platform::BevelButton* b : m.Number)
        pressed += b->Value() ? 1 : 0;
    QCOMPARE(pressed, g.K);
    QCOMPARE(infoForm::instance().mainGrid->Cell(0, sets.at(0).at(0).toInt() - 1), sets.at(0).at(0));
    QCOMPARE(m.mathG[1], sets.at(0).at(0).toInt() - 1);
    QVERIFY(platform::seams().messages.isEmpty());
}

void TestGenerateWindow::boardPressedDuringARunIsTakenIn_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("betweenAttempts"); // where the body stands when the members are pressed
    for (const char* program : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s, while the board is written", program) << QString::fromLatin1(program) << false;
        QTest::addRow("%s, between attempts", program) << QString::fromLatin1(program) << true;
    }
}

// The attempts take their positions from the scratch board as it stands: members pressed from outside while the body
// gave way make every attempt drop until the restart point draws the positions again, so the sets differ from a run
// left alone with the same seed, and the run still makes its full count. Pressed while the body writes the board
// (the attempt count is still 0) or between two attempts of a set.
void TestGenerateWindow::boardPressedDuringARunIsTakenIn()
{
    QFETCH(QString, program);
    QFETCH(bool, betweenAttempts);
    const Game& g = test::gameByName(program);
    const auto run = [&](bool pressFromOutside) {
        test::AppFixture app;
        app.start(g, sampleHistory(g));
        Mainform& m = Mainform::instance();
        // A test clock that moves on by 10 µs at every read: the body's slices end after a fixed count of yields
        // (some three hundred), so where it stands when it gives way is the same in every run of this seed.
        platform::seams().clock = 0.0;
        platform::seams().clockStep = 1e-5;
        // A press between attempts matters only when the candidate in hand is turned down: with filters that few
        // candidates pass, most of the body's yields are between attempts, and the members are pressed at the first
        // twenty times it gives way there.
        m.JumpNumberCheck->setValue(betweenAttempts);
        m.DoubleNumberCheck->setValue(betweenAttempts);
        QTimer outside;
        int presses = 0;
        QObject::connect(&outside, &QTimer::timeout, [&] {
            if (!m.Generate->IsRunning() || (m.OverFlow_Counter > 0) != betweenAttempts)
                return;
            for (platform::BevelButton* b : m.SelectNumberButton)
                b->setValue(true);
            if (++presses == (betweenAttempts ? 20 : 1))
                outside.stop();
        });
        if (pressFromOutside)
            outside.start(0);
        platform::seedRandom(7);
        click(m.SetButton);
        const bool idle = QTest::qWaitFor([&m] { return test::generationIdle(m); }, 30000);
        platform::seams().clock.reset();
        platform::seams().clockStep = 0;
        return idle ? setsOf(m, g.K) : QList<QStringList>();
    };
    const QList<QStringList> alone = run(false);
    const QList<QStringList> pressed = run(true);
    QCOMPARE(alone.size(), 50);
    QCOMPARE(pressed.size(), 50);
    QVERIFY(pressed != alone);
}

void TestGenerateWindow::stopBeforeTheFirstSet()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    m.resultMain[0]->setCaption(QStringLiteral("０３"));
    m.resultMain[0]->setEnabled(true);
    click(m.SetButton);
    QCOMPARE(m.resultMain[0]->Caption(), QStringLiteral("１"));
    QCOMPARE(m.resultBonus[0]->Caption(), QStringLiteral("★"));
    QVERIFY(!m.resultMain[0]->isEnabled());
    click(m.SetButton); // before the body has run at all
    QCOMPARE(m.SetText->Text(), kIdle);
    QVERIFY(m.Generate_Flag);
    for (platform::BevelButton* b : { m.ResetButton, m.ChoiceButton, m.matchButton, m.SaveButton, m.JumpButton })
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QCOMPARE(m.ResetText->TextColor(), platform::RGBColor(0x999999));
    QVERIFY(m.LoadButton->isEnabled());
    QVERIFY(m.CounterPop->isEnabled());
    QVERIFY(m.DoubleNumberCheck->isEnabled());
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.StrGrid->ListCount(), 0);
    QVERIFY(!m.Generate_Flag);
    QVERIFY(!m.ResetButton->isEnabled());
}

// A start pressed while the stopped run's body is still finishing waits for that body: the two never run together,
// and the new run makes its full count.
void TestGenerateWindow::startAfterStopWaitsForTheOldBody()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g, sampleHistory(g));
    Mainform& m = Mainform::instance();
    m.CounterPop->setListIndex(7);
    click(m.SetButton);
    QTRY_VERIFY(m.StrGrid->ListCount() >= 20);
    click(m.SetButton); // stop
    QVERIFY(m.Generate->IsRunning());
    const int atStop = m.StrGrid->ListCount();
    m.CounterPop->setListIndex(0);
    m.check25->setValue(true); // the new run uses the other body
    click(m.SetButton); // start at once, before the old body met the stop request
    QCOMPARE(m.SetText->Text(), kRunning);
    QVERIFY(m.Generate_Flag);
    QVERIFY(!m.Gen25->IsRunning());
    bool together = false;
    QTimer watch;
    connect(
        &watch, &QTimer::timeout, [&] { together = together || (m.Generate->IsRunning() && m.Gen25->IsRunning()); });
    watch.start(0);
    QTRY_VERIFY_WITH_TIMEOUT(test::generationIdle(m), 30000);
    QVERIFY(!together);
    const int added = m.StrGrid->ListCount() - atStop;
    QVERIFY2(added == 50 || added == 51, qPrintable(QString::number(added)));
    QSet<QString> seen;
    for (const QStringList& set : setsOf(m, g.K))
        seen.insert(set.join(QLatin1Char(',')));
    QCOMPARE(seen.size(), m.StrGrid->ListCount());
    QVERIFY(!m.Generate_Flag);
}

// A reset made while idle leaves the stop request set; a load then enables the reset button. The next start still
// makes its sets.
void TestGenerateWindow::resetWhileIdleDoesNotSwallowTheNextRun()
{
    const Game& g = zelvo6Game();
    test::AppFixture app;
    app.start(g, sampleHistory(g));
    Mainform& m = Mainform::instance();
    click(m.SetButton);
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.StrGrid->ListCount(), 50);
    click(m.ResetButton);
    QVERIFY(m.Generate_Flag);
    QCOMPARE(m.StrGrid->ListCount(), 0);

    QVERIFY(writeListFile(
        app.path(QStringLiteral("list.txt")), test::storeOf({ { "01", "02", "03", "04", "05", "06" } }, g.K), g.K));
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("list.txt")));
    click(m.LoadButton);
    QVERIFY(m.ResetButton->isEnabled());
    click(m.SetButton);
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.StrGrid->ListCount(), 51);
    QVERIFY(!m.Generate_Flag);
}

void TestGenerateWindow::resetDuringRunDiscardsTheSetInProgress()
{
    QFETCH(QString, program);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g, sampleHistory(g));
    Mainform& m = Mainform::instance();
    startSlowRun(m);
    QTRY_VERIFY(m.StrGrid->ListCount() >= 3);
    click(m.ResetButton);
    QCOMPARE(m.StrGrid->ListCount(), 0);
    QCOMPARE(m.SetText->Text(), kIdle);
    QVERIFY(!m.SetProgress->Visible());
    QVERIFY(!m.SetBar->Visible());
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.StrGrid->ListCount(), 0);
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：0"));
    QVERIFY(!m.Generate_Flag);
    QVERIFY(!m.ResetButton->isEnabled());
    QVERIFY(!m.SaveButton->isEnabled());
    QVERIFY(!m.JumpButton->isEnabled());
    QVERIFY(m.SetButton->isEnabled());
    QVERIFY(!m.color_flag1);

    // The next run starts from a clean list.
    m.CounterPop->setListIndex(0);
    click(m.SetButton);
    QTRY_VERIFY_WITH_TIMEOUT(test::generationIdle(m), 30000);
    QCOMPARE(m.StrGrid->ListCount(), 50);
}

void TestGenerateWindow::resetClearsEveryDisplay()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g, sampleHistory(g));
    Mainform& m = Mainform::instance();
    click(m.SetButton);
    QTRY_VERIFY(test::generationIdle(m));
    m.StrGrid->setListIndex(3);
    const QList<int> mathG(m.mathG.begin(), m.mathG.end());
    infoForm& info = infoForm::instance();
    info.mainFields[0][0]->setTextColor(0xFF0080);
    m.check25->setValue(true);
    click(m.ResetButton);
    m.ResetButton_Action(); // a second reset changes nothing
    QCOMPARE(m.StrGrid->ListCount(), 0);
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：0"));
    QCOMPARE(m.TimerLabel->Text(), QStringLiteral("処理時間：00：00：00"));
    for (platform::BevelButton* b : m.Number)
        QVERIFY(!b->Value());
    for (int c = 0; c < g.N; ++c)
        QCOMPARE(info.mainGrid->Cell(0, c), QStringLiteral(" "));
    QCOMPARE(info.mainFields[0][0]->TextColor(), platform::RGBColor(0x000000));
    QVERIFY(!m.color_flag1);
    QCOMPARE(QList<int>(m.mathG.begin(), m.mathG.end()), mathG);
    for (platform::BevelButton* b :
        { m.ResetButton, m.ChoiceButton, m.matchButton, m.SaveButton, m.JumpButton, m.JumpChoiceButton })
        QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!m.JumpSelectPop->isEnabled());
    QVERIFY(!m.ShiftCheck->isEnabled());
    QCOMPARE(m.JumpChoiceText->TextColor(), platform::RGBColor(0x999999));
    QVERIFY(m.LoadButton->isEnabled());
    QVERIFY(m.SetButton->isEnabled());
    QVERIFY(m.check25->Value());
    QCOMPARE(m.resultBonus[0]->Caption(), QStringLiteral("★"));
}

// A load made after a stop, while the stopped run's body is still drawing a set, replaces the list: that set is not
// added to the loaded rows.
void TestGenerateWindow::loadWhileTheStoppedBodyFinishesDiscardsItsSet()
{
    const Game& g = zelvo7Game();
    test::AppFixture app;
    app.start(g, sampleHistory(g));
    Mainform& m = Mainform::instance();
    startSlowRun(m);
    QTRY_VERIFY(m.StrGrid->ListCount() >= 3);
    click(m.SetButton); // stop
    QVERIFY(m.Generate->IsRunning());
    const QList<QStringList> file { { "01", "02", "03", "04", "05", "06", "07" },
        { "10", "11", "12", "13", "14", "15", "16" } };
    QVERIFY(writeListFile(app.path(QStringLiteral("list.txt")), test::storeOf(file, g.K), g.K));
    platform::seams().nextFileNames.push_back(app.path(QStringLiteral("list.txt")));
    click(m.LoadButton);
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(setsOf(m, g.K), file);
    QCOMPARE(m.CountLabel->Text(), QStringLiteral("セット数：1 / 2"));
    QVERIFY(!m.Generate_Flag);
}

// History files with fewer draws than the pool covers leave empty pool entries: they never become set numbers.
void TestGenerateWindow::poolEntriesThatAreNoNumberNeverEnterASet()
{
    const Game& g = zelvo5Game();
    test::AppFixture app;
    app.start(g, test::historyText(g, 3)); // the pool's rows a..c hold 1..5, 2..6 and 3..7; rows d and e are empty
    Mainform& m = Mainform::instance();
    m.check25->setValue(true);
    // Some first sets leave no second set that differs in every column: the seed makes ten before that happens.
    platform::seedRandom(3);
    click(m.SetButton);
    QTRY_VERIFY_WITH_TIMEOUT(m.StrGrid->ListCount() >= 3, 20000);
    click(m.SetButton);
    QTRY_VERIFY(test::generationIdle(m));
    for (const QStringList& set : setsOf(m, g.K)) {
        for (const QString& text : set) {
            const int n = text.toInt();
            QVERIFY2(n >= 1 && n <= 7 && text.size() == 2, qPrintable(set.join(QLatin1Char(','))));
        }
    }
}

// After a few quick sets no further set can be found: while the body goes on drawing, the count label, the bar and
// the remaining count show the last set appended, not one before it.
void TestGenerateWindow::displayFollowsTheLastSetWhileNoSetCanBeFound()
{
    const Game& g = zelvo5Game();
    test::AppFixture app;
    app.start(g, test::historyText(g, 3)); // pool numbers 1..7: at most 21 sets of five
    Mainform& m = Mainform::instance();
    m.check25->setValue(true);
    platform::seedRandom(3); // ten sets, then none
    const int rows = 10;
    click(m.SetButton);
    // The body has drawn its whole budget for the eleventh set in vain once the attempt count of that set goes back
    // between two looks: after the tenth set only a restart point sets it back. (The count a look finds right after
    // the tenth set is the tenth set's own, so the first time it goes back may be the eleventh set's start.)
    int attempts = -1;
    int restarts = 0;
    const auto budgetSpentInVain = [&] {
        if (m.StrGrid->ListCount() != rows)
            return false;
        restarts += attempts >= 0 && m.OverFlow_Counter < attempts ? 1 : 0;
        attempts = m.OverFlow_Counter;
        return restarts >= 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(budgetSpentInVain(), 20000);
    QVERIFY(m.Gen25->IsRunning());
    // The labels catch up with the last set while the body goes on drawing.
    QTRY_COMPARE(m.CountLabel->Text(), QStringLiteral("セット数：1 / %1").arg(rows));
    QTRY_COMPARE(m.SetBar->Value(), rows - 1);
    QTRY_COMPARE(m.SettingLabel->Text(), QStringLiteral("セット中（残%1）").arg(50 - rows));
    QCOMPARE(m.StrGrid->ListCount(), rows);
    click(m.SetButton);
    QTRY_VERIFY(test::generationIdle(m));
    QCOMPARE(m.StrGrid->ListCount(), rows);
}

void TestGenerateWindow::viewShowsEveryRowWhenTheRunEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("pool");
    QTest::addColumn<bool>("stop");
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s end", p) << p << false << false;
        QTest::addRow("%s pool end", p) << p << true << false;
        QTest::addRow("%s stop", p) << p << false << true;
    }
}

// The list view learns of appended rows in batches; the end block of a run, normal or stopped, already finds every
// row in the view, with the count label that goes with it.
void TestGenerateWindow::viewShowsEveryRowWhenTheRunEnds()
{
    QFETCH(QString, program);
    QFETCH(bool, pool);
    QFETCH(bool, stop);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g, sampleHistory(g));
    Mainform& m = Mainform::instance();
    m.check25->setValue(pool);
    // The recent-five pool of the sample history holds few numbers: a run of it asks for fewer sets, so no stream of
    // random numbers runs out of sets its column rule admits.
    const int counterRow = stop ? 7 : pool ? 0 : 2;
    m.CounterPop->setListIndex(counterRow);
    platform::seedRandom(20261217);
    int shownAtEnd = -1;
    int listedAtEnd = -1;
    QString countAtEnd;
    for (platform::Thread* t : { m.Generate, m.Gen25 }) {
        t->End = [&m, &shownAtEnd, &listedAtEnd, &countAtEnd, end = t->End] {
            shownAtEnd = m.StrGrid->model()->rowCount();
            listedAtEnd = m.StrGrid->ListCount();
            countAtEnd = m.CountLabel->Text();
            end();
        };
    }
    click(m.SetButton);
    if (stop) {
        QTRY_VERIFY(m.StrGrid->ListCount() >= 100);
        click(m.SetButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(test::generationIdle(m), 30000);
    QVERIFY(listedAtEnd > 0);
    if (!stop)
        QCOMPARE(listedAtEnd, constants::kSetCounts[size_t(counterRow)]);
    QCOMPARE(shownAtEnd, listedAtEnd);
    QCOMPARE(countAtEnd, QStringLiteral("セット数：1 / %1").arg(listedAtEnd));
}

void TestGenerateWindow::modeBoxesExcludeEachOther()
{
    test::AppFixture app;
    app.start(zelvo5Game());
    Mainform& m = Mainform::instance();
    QTest::mouseClick(m.old5Check, Qt::LeftButton);
    QVERIFY(m.old5Check->Value());
    QTest::mouseClick(m.check25, Qt::LeftButton);
    QVERIFY(m.check25->Value());
    QVERIFY(!m.old5Check->Value());
    QTest::mouseClick(m.check25, Qt::LeftButton);
    QVERIFY(!m.check25->Value());
    QVERIFY(!m.old5Check->Value());
    m.CounterPop->setListIndex(7);
    QCOMPARE(m.GenerateCounter, 9999);
}

void TestGenerateWindow::elapsedTimeNeverNegative()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    Mainform& m = Mainform::instance();
    m.startTime = 5000;
    platform::seams().clock = 5000 + 3661.9;
    m.SetCountTime_Func();
    QCOMPARE(m.TimerLabel->Text(), QStringLiteral("処理時間：01：01：01"));
    platform::seams().clock = 4000; // the clock went back
    m.SetCountTime_Func();
    QCOMPARE(m.TimerLabel->Text(), QStringLiteral("処理時間：00：00：00"));
    platform::seams().clock.reset();
}

QTEST_MAIN(TestGenerateWindow)
#include "tst_generate_window.moc"
