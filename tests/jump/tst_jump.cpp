#include <QSet>
#include <QtTest>

#include <algorithm>

#include "choice/chosen_list.h"
#include "game/constants.h"
#include "game/game.h"
#include "jump/jump.h"
#include "support/app_fixture.h"
#include "support/jump_helpers.h"
#include "support/list_helpers.h"
#include "support/scripted_random.h"

using namespace zelvo;
using namespace zelvo::jump;
using test::ScriptedRandom;

namespace {

QStringList cells(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(','));
}

// The rows in a row store, as the main list holds them: as many columns as the longest row, shorter rows read "" beyond
// their cells.
platform::RowStore storeOf(const std::vector<QStringList>& rows)
{
    qsizetype columns = 1;
    for (const QStringList& row : rows)
        columns = std::max(columns, row.size());
    platform::RowStore store(static_cast<int>(columns));
    for (const QStringList& row : rows)
        store.append(row);
    return store;
}

bool validShift(const Game& g, const QStringList& copy, const QStringList& source)
{
    if (copy.size() != g.K)
        return false;
    QSet<int> seen;
    for (int c = 0; c < g.K; ++c) {
        const QString& text = copy.at(c);
        const int n = text.toInt();
        if (text.size() != 2 || n < 1 || n > g.N || seen.contains(n) || (c > 0 && copy.at(c - 1) >= text))
            return false;
        seen.insert(n);
    }
    // The k-th smallest shifted number lies within 3 of some source number.
    for (int n : std::as_const(seen)) {
        bool near = false;
        for (int c = 0; c < g.K; ++c)
            near = near || std::abs(source.at(c).toInt() - n) <= 3;
        if (!near)
            return false;
    }
    return true;
}

} // namespace

class TestJump : public QObject {
    Q_OBJECT

private slots:
    void targetLists_data();
    void targetLists();
    void choiceCounters();
    void conditionTest_data();
    void conditionTest();
    void drawRowCoversTheList();
    void searchLandsOnAMeetingRow_data();
    void searchLandsOnAMeetingRow();
    void searchThatFindsNothingIsBounded_data();
    void searchThatFindsNothingIsBounded();
    void drawsWithoutASearch();
    void duplicateTestComparesTexts();
    void shiftTable_data();
    void shiftTable();
    void shiftedCopiesFitTheGame_data();
    void shiftedCopiesFitTheGame();
    void shiftedCopyRedrawsWholeTries();
    void shiftedCopyGivesUpOnARowThatNeverFits_data();
    void shiftedCopyGivesUpOnARowThatNeverFits();
    void runAddsTheWantedSets_data();
    void runAddsTheWantedSets();
    void runEndsAtTheDuplicateLimit();
    void spentBudgetSearchesNoMore();
    void unmatchedSelectionIsStillAdded();
    void separatorWithShiftAddsFreshCopies();
    void runEndsWithoutASet_data();
    void runEndsWithoutASet();
    void runStopsAtTheHeadOfAnAttempt();
    void runGivesUpWhenTheShiftedCopyDoes();
};

void TestJump::targetLists_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("condition");
    QTest::addColumn<bool>("refill");
    QTest::addColumn<QString>("firstItem");
    QTest::addColumn<QString>("lastItem");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("target"); // JumpMath the selected item gives; 0: unchanged
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s なし", p) << p << 0 << true << " "
                                    << " " << 1 << 0 << 0;
        QTest::addRow("%s separator", p) << p << 1 << false << ""
                                         << "" << 0 << 0 << 0;
        QTest::addRow("%s no condition", p) << p << -1 << false << ""
                                            << "" << 0 << 0 << 0;
        QTest::addRow("%s beyond the items", p) << p << 5 << false << ""
                                                << "" << 0 << 0 << 0;
        QTest::addRow("%s 最小", p) << p << 2 << true << "01"
                                    << "20" << 20 << 0 << 1;
    }
    QTest::newRow("zelvo7 全て") << "zelvo7" << 3 << true << "01"
                                 << "37" << 37 << 17 << 18;
    QTest::newRow("zelvo6 全て") << "zelvo6" << 3 << true << "01"
                                 << "43" << 43 << 20 << 21;
    QTest::newRow("zelvo5 全て") << "zelvo5" << 3 << true << "01"
                                 << "31" << 31 << 16 << 17;
    QTest::newRow("zelvo7 最大") << "zelvo7" << 4 << true << "20"
                                 << "37" << 18 << 17 << 37;
    QTest::newRow("zelvo6 最大") << "zelvo6" << 4 << true << "20"
                                 << "43" << 24 << 23 << 43;
    QTest::newRow("zelvo5 最大") << "zelvo5" << 4 << true << "15"
                                 << "31" << 17 << 16 << 31;
}

// Each condition's items, the item its refill selects and the target that item gives; and under every condition
// with a target, the target equals the number the selected item shows, for every item.
void TestJump::targetLists()
{
    QFETCH(QString, program);
    QFETCH(int, condition);
    QFETCH(bool, refill);
    QFETCH(QString, firstItem);
    QFETCH(QString, lastItem);
    QFETCH(int, itemCount);
    QFETCH(int, selected);
    QFETCH(int, target);
    const Game& g = test::gameByName(program);
    const TargetList list = targetList(g, condition);
    QCOMPARE(list.refill, refill);
    QCOMPARE(list.items.size(), itemCount);
    if (!refill)
        return;
    QCOMPARE(list.items.first(), firstItem);
    QCOMPARE(list.items.last(), lastItem);
    QCOMPARE(list.selected, selected);
    QCOMPARE(targetOf(g, condition, list.selected).value_or(0), target);
    for (int i = 0; i < list.items.size(); ++i) {
        if (condition == None)
            QVERIFY(!targetOf(g, condition, i));
        else
            QCOMPARE(targetOf(g, condition, i), std::optional<int>(list.items.at(i).toInt()));
    }
    // Outside the items (-1 while the items are replaced) the target stays.
    QVERIFY(!targetOf(g, condition, -1));
    QVERIFY(!targetOf(g, condition, int(list.items.size())));
}

void TestJump::choiceCounters()
{
    QCOMPARE(choiceCounterOf(0), std::optional<int>(4));
    QCOMPARE(choiceCounterOf(1), std::optional<int>(9));
    QCOMPARE(choiceCounterOf(2), std::optional<int>(24));
    QCOMPARE(choiceCounterOf(3), std::optional<int>(49));
    QVERIFY(!choiceCounterOf(-1));
    QVERIFY(!choiceCounterOf(4));
}

void TestJump::conditionTest_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("expected");
    QTest::newRow("なし meets any row") << "zelvo7"
                                        << "" << 0 << 0 << true;
    QTest::newRow("separator meets none") << "zelvo7"
                                          << "01,02,03,04,05,06,07" << 1 << 1 << false;
    QTest::newRow("no condition meets none") << "zelvo7"
                                             << "01,02,03,04,05,06,07" << -1 << 1 << false;
    QTest::newRow("最小 reads cell 0") << "zelvo7"
                                       << "07,12,15,20,25,30,37" << 2 << 7 << true;
    QTest::newRow("最小 reads nothing else") << "zelvo7"
                                             << "03,07,15,20,25,30,37" << 2 << 7 << false;
    QTest::newRow("unpadded 7 meets 7") << "zelvo7"
                                        << "7,12,15,20,25,30,37" << 2 << 7 << true;
    QTest::newRow("leading blank and fraction read as 7") << "zelvo7"
                                                          << " 7.9,12,15,20,25,30,37" << 2 << 7 << true;
    QTest::newRow("a trailing letter: the number before it") << "zelvo7"
                                                             << "7a,12,15,20,25,30,37" << 2 << 7 << true;
    QTest::newRow("three digits are no two-digit number") << "zelvo7"
                                                          << "007,12,15,20,25,30,37" << 2 << 7 << true;
    QTest::newRow("a sign is not a digit") << "zelvo7"
                                           << "+7,12,15,20,25,30,37" << 2 << 7 << true;
    QTest::newRow("a word reads its leading number") << "zelvo7"
                                                     << "1等,12,15,20,25,30,37" << 3 << 1 << true;
    QTest::newRow("a long text reads its leading number") << "zelvo7"
                                                          << "01,02,03,04,05,06,37 and more" << 4 << 37 << true;
    QTest::newRow("a negative number meets no target") << "zelvo6"
                                                       << "-3,02,03,04,05,06" << 2 << 3 << false;
    QTest::newRow("全て meets the last column") << "zelvo7"
                                                << "01,02,03,04,05,06,18" << 3 << 18 << true;
    QTest::newRow("全て meets a middle column") << "zelvo6"
                                                << "01,02,21,30,40,43" << 3 << 21 << true;
    QTest::newRow("全て meets no column") << "zelvo5"
                                          << "01,02,03,04,05" << 3 << 17 << false;
    QTest::newRow("全て ignores the grade cell") << "zelvo5"
                                                 << "01,02,03,04,05,17,17" << 3 << 17 << false;
    QTest::newRow("zelvo7 最大 reads cell 6") << "zelvo7"
                                              << "01,02,03,04,05,06,37" << 4 << 37 << true;
    QTest::newRow("zelvo6 最大 reads cell 5") << "zelvo6"
                                              << "01,02,03,04,05,43,00" << 4 << 43 << true;
    QTest::newRow("zelvo5 最大 reads cell 4") << "zelvo5"
                                              << "01,02,03,04,31" << 4 << 31 << true;
    QTest::newRow("zelvo5 最大 reads nothing beyond") << "zelvo5"
                                                      << "01,02,03,04,30,31" << 4 << 31 << false;
    QTest::newRow("最大 reads the last ball only") << "zelvo7"
                                                   << "37,02,03,04,05,06,07" << 4 << 37 << false;
    QTest::newRow("a cell with no number meets no target") << "zelvo7"
                                                           << "abc,,,,,," << 3 << 1 << false;
    QTest::newRow("a short row meets no target with its missing cells") << "zelvo7"
                                                                        << "01,02" << 4 << 2 << false;
}

void TestJump::conditionTest()
{
    QFETCH(QString, program);
    QFETCH(QString, row);
    QFETCH(int, condition);
    QFETCH(int, target);
    QFETCH(bool, expected);
    const Game& g = test::gameByName(program);
    // The searches' test on the row as the list holds it: number cells as codes, other texts as words or verbatim.
    const platform::RowStore store = storeOf({ row.split(QLatin1Char(',')) });
    QCOMPARE(meets(g, store, 0, condition, target), expected);
}

void TestJump::drawRowCoversTheList()
{
    ScriptedRandom random({ 0.0, 0.999999999, 1.0, 0.5, -0.25, 0.3 });
    QCOMPARE(drawRow(10, random.source()), 0);
    QCOMPARE(drawRow(10, random.source()), 9);
    QCOMPARE(drawRow(10, random.source()), 9); // a result equal to the row count is the last row
    QCOMPARE(drawRow(1, random.source()), 0);
    QCOMPARE(drawRow(10, random.source()), 0); // a source straying below 0 still gives a row
    QCOMPARE(drawRow(0, random.source()), -1); // an empty list: no row, one number taken all the same
    QCOMPARE(random.taken(), 6);
}

void TestJump::searchLandsOnAMeetingRow_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("condition");
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s 最小", p) << p << 2;
        QTest::addRow("%s 全て", p) << p << 3;
        QTest::addRow("%s 最大", p) << p << 4;
    }
}

// A list of 500 rows of which 5 meet the condition: the search selects one of them, after as many draws as its
// budget counts.
void TestJump::searchLandsOnAMeetingRow()
{
    QFETCH(QString, program);
    QFETCH(int, condition);
    const Game& g = test::gameByName(program);
    const int target = condition == Smallest ? 1 : g.N;
    std::vector<QStringList> rows = test::distinctSets(g, 500);
    const std::vector<QStringList> meeting
        = test::distinctSets(g, 5, condition == Smallest ? target : 0, condition == Smallest ? 0 : target, 2);
    for (int i = 0; i < 5; ++i)
        rows[size_t(17 + 120 * i)] = meeting[size_t(i)];
    const platform::RowStore store = storeOf(rows);
    for (quint64 seed = 1; seed <= 20; ++seed) {
        ScriptedRandom random({}, seed);
        int budget = 0;
        const Draw draw = jumpDraw(g, store, condition, target, budget, random.source());
        QCOMPARE(draw.end, DrawEnd::Selected);
        QVERIFY(test::rowMeets(g, rows[size_t(draw.row)], condition, target));
        QCOMPARE(budget, random.taken());
        QVERIFY(budget < constants::kJumpDraws);
    }
}

void TestJump::searchThatFindsNothingIsBounded_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("rowCount");
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s 最小", p) << p << 2 << 300;
        QTest::addRow("%s 全て", p) << p << 3 << 300;
        QTest::addRow("%s 最大", p) << p << 4 << 300;
    }
    QTest::newRow("empty list") << "zelvo7" << 3 << 0;
}

// No row meets the target: "該当なし" replaces the 75,000th draw, so 74,999 draws are made. A later search with
// the same budget is spent (no draw, no second message); a fresh budget makes its own 74,999 draws.
void TestJump::searchThatFindsNothingIsBounded()
{
    QFETCH(QString, program);
    QFETCH(int, condition);
    QFETCH(int, rowCount);
    const Game& g = test::gameByName(program);
    const platform::RowStore rows = storeOf(test::distinctSets(g, rowCount));
    const int target = condition == Largest ? g.N : 1; // the rows hold neither 1 nor N
    ScriptedRandom random({}, 3);
    int budget = 0;
    const Draw draw = jumpDraw(g, rows, condition, target, budget, random.source());
    QCOMPARE(draw.end, DrawEnd::NoMatch);
    QCOMPARE(random.taken(), 74999);
    QCOMPARE(budget, 75000);

    QCOMPARE(jumpDraw(g, rows, condition, target, budget, random.source()).end, DrawEnd::Spent);
    budget = 80000;
    QCOMPARE(jumpDraw(g, rows, condition, target, budget, random.source()).end, DrawEnd::Spent);
    QCOMPARE(random.taken(), 74999);

    budget = 0;
    QCOMPARE(jumpDraw(g, rows, condition, target, budget, random.source()).end, DrawEnd::NoMatch);
    QCOMPARE(random.taken(), 2 * 74999);
}

// "なし" draws once and selects whatever it drew, the budget untouched; the separator and no condition draw
// nothing.
void TestJump::drawsWithoutASearch()
{
    const Game& g = zelvo7Game();
    const platform::RowStore rows = storeOf(test::distinctSets(g, 4));
    ScriptedRandom random({ 0.6, 0.1 });
    int budget = 74999;
    QCOMPARE(jumpDraw(g, rows, None, 0, budget, random.source()).row, 2);
    const Draw empty = jumpDraw(g, platform::RowStore(), None, 0, budget, random.source());
    QCOMPARE(empty.end, DrawEnd::Selected);
    QCOMPARE(empty.row, -1); // clears the selection
    QCOMPARE(budget, 74999);
    QCOMPARE(jumpDraw(g, rows, Separator, 5, budget, random.source()).end, DrawEnd::NoDraw);
    QCOMPARE(jumpDraw(g, rows, -1, 5, budget, random.source()).end, DrawEnd::NoDraw);
    QCOMPARE(random.taken(), 2);
}

void TestJump::duplicateTestComparesTexts()
{
    const Game& g = zelvo6Game();
    const std::vector<QStringList> chosen
        = { cells("01,02,03,04,05,06"), cells("10,11,12,13,14,15"), cells("10,11,12,13,14,15") };
    QCOMPARE(choice::indexOfSet(chosen, cells("10,11,12,13,14,15,3等, "), g.K), 1); // grade and marker are not compared
    QCOMPARE(choice::indexOfSet(chosen, cells("1,02,03,04,05,06"), g.K), -1); // "1" is not "01"
    QCOMPARE(choice::indexOfSet(chosen, cells("02,01,03,04,05,06"), g.K), -1); // position by position
    QCOMPARE(choice::indexOfSet(std::vector<QStringList>(), cells("01,02,03,04,05,06"), g.K), -1);
    QVERIFY(choice::sameSet(cells("01,02,03,04,05"), cells("01,02,03,04,05,"), g.K)); // a missing cell reads ""
    QVERIFY(!choice::sameSet(cells("01,02,03,04,05,06,07"), cells("01,02,03,04,05,06,08"), zelvo7Game().K));
}

void TestJump::shiftTable_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("shift");
    QTest::newRow("0 counts as 1") << 0.0 << -3;
    QTest::newRow("1") << 0.125 << -3;
    QTest::newRow("2") << 0.25 << -2;
    QTest::newRow("3") << 0.49 << -1;
    QTest::newRow("4") << 0.5 << 0;
    QTest::newRow("5") << 0.625 << 1;
    QTest::newRow("6") << 0.874 << 2;
    QTest::newRow("7") << 0.875 << 3;
    QTest::newRow("8 counts as 7") << 1.0 << 3;
    QTest::newRow("below 0") << -0.5 << -3;
}

void TestJump::shiftTable()
{
    QFETCH(double, u);
    QFETCH(int, shift);
    ScriptedRandom random({ u });
    QCOMPARE(drawShift(random.source()), shift);
    QCOMPARE(random.taken(), 1);
}

void TestJump::shiftedCopiesFitTheGame_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("source");
    QTest::newRow("zelvo7 1 and 37") << "zelvo7"
                                     << "01,05,10,20,30,36,37";
    QTest::newRow("zelvo7 consecutive") << "zelvo7"
                                        << "01,02,03,04,05,06,07";
    QTest::newRow("zelvo6 1 and 43") << "zelvo6"
                                     << "01,02,20,21,42,43";
    QTest::newRow("zelvo6 consecutive at the top") << "zelvo6"
                                                   << "38,39,40,41,42,43";
    QTest::newRow("zelvo5 1 and 31") << "zelvo5"
                                     << "01,10,11,30,31";
    QTest::newRow("zelvo5 unpadded") << "zelvo5"
                                     << "1,2,3,9,31";
}

// Every shifted copy holds K two-digit texts of distinct numbers of 1 .. N in ascending order, each near a source
// number; the source's own range and spacing never push a copy outside the game.
void TestJump::shiftedCopiesFitTheGame()
{
    QFETCH(QString, program);
    QFETCH(QString, source);
    const Game& g = test::gameByName(program);
    const QStringList row = source.split(QLatin1Char(','));
    ScriptedRandom random({}, 17);
    QSet<QString> different;
    for (int i = 0; i < 300; ++i) {
        const std::optional<QStringList> copy = shiftedCopy(g, row, random.source());
        QVERIFY(copy);
        QVERIFY2(validShift(g, *copy, row), qPrintable(copy->join(QLatin1Char(','))));
        different.insert(copy->join(QLatin1Char(',')));
    }
    QVERIFY(different.size() > 50);
}

// A failed try draws all K shifts again from the source numbers; a passing try's numbers become sorted two-digit
// texts.
void TestJump::shiftedCopyRedrawsWholeTries()
{
    const Game& g = zelvo5Game();
    // Try 1: ball 1 ("1") moves by -3 and fails; try 2 reads the source again: shifts +3, 0, -1, +1, 0 give
    // 4, 9, 2, 31, 12.
    ScriptedRandom random({ 0.1, 0.5, 0.5, 0.5, 0.5, 0.9, 0.5, 0.4, 0.7, 0.5 });
    const std::optional<QStringList> copy = shiftedCopy(g, cells("1,09,3,30,12"), random.source());
    QCOMPARE(random.taken(), 10);
    QCOMPARE(*copy, cells("02,04,09,12,31"));
    QCOMPARE(shiftedTexts({ 9, 1, 10, 5 }), cells("01,05,09,10"));
    QVERIFY(!shiftFits(g, { 1, 2, 3, 4, 32 }));
    QVERIFY(!shiftFits(g, { 0, 2, 3, 4, 5 }));
    QVERIFY(!shiftFits(g, { 5, 2, 3, 4, 5 }));
    QVERIFY(shiftFits(g, { 31, 2, 3, 4, 1 }));
}

void TestJump::shiftedCopyGivesUpOnARowThatNeverFits_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("source");
    QTest::newRow("zelvo7 cells with no number") << "zelvo7"
                                                 << ",,abc,,,,";
    QTest::newRow("zelvo6 a number beyond N + 3") << "zelvo6"
                                                  << "01,02,03,04,05,47";
    QTest::newRow("zelvo5 equal numbers at the edge") << "zelvo5"
                                                      << "01,01,01,01,01";
}

// A hand-edited row no shift can fit: the copy gives up after 100,000 failed tries (K numbers each) and adds
// nothing.
void TestJump::shiftedCopyGivesUpOnARowThatNeverFits()
{
    QFETCH(QString, program);
    QFETCH(QString, source);
    const Game& g = test::gameByName(program);
    ScriptedRandom random({}, 5);
    QVERIFY(!shiftedCopy(g, source.split(QLatin1Char(',')), random.source()));
    QCOMPARE(random.taken(), constants::kShiftTries * g.K);
}

void TestJump::runAddsTheWantedSets_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("counter");
    QTest::addColumn<bool>("shift");
    for (const char* p : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s なし 5", p) << p << 0 << 4 << false;
        QTest::addRow("%s 最小 10", p) << p << 2 << 9 << false;
        QTest::addRow("%s 全て 25", p) << p << 3 << 24 << false;
        QTest::addRow("%s 最大 50", p) << p << 4 << 49 << false;
        QTest::addRow("%s 最大 50 shifted", p) << p << 4 << 49 << true;
    }
}

// Enough meeting rows: exactly counter + 1 sets are added, each meeting the condition and none chosen before;
// the selection ends on a meeting row.
void TestJump::runAddsTheWantedSets()
{
    QFETCH(QString, program);
    QFETCH(int, condition);
    QFETCH(int, counter);
    QFETCH(bool, shift);
    const Game& g = test::gameByName(program);
    const int target = condition == Smallest ? 1 : g.N;
    std::vector<QStringList> rows = test::distinctSets(g, 2000);
    const std::vector<QStringList> meeting
        = test::distinctSets(g, 100, condition == Smallest ? 1 : 0, condition == Smallest ? 0 : g.N, 2);
    for (int i = 0; i < 100; ++i)
        rows[size_t(20 * i)] = meeting[size_t(i)];
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = 0;
    input.chosen = { rows[0].mid(0, g.K), rows[20].mid(0, g.K) };
    input.condition = condition;
    input.target = target;
    input.counter = counter;
    input.shift = shift;
    ScriptedRandom random({}, 123);
    const RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::Completed);
    QCOMPARE(int(result.added.size()), counter + 1);
    QVERIFY(result.messages.isEmpty());
    QVERIFY(test::rowMeets(g, rows[size_t(result.selected)], condition, target));
    QSet<QString> keys;
    for (const QStringList& added : result.added) {
        QCOMPARE(added.size(), g.K);
        if (shift) {
            QVERIFY(validShift(g, added, added));
        } else {
            QVERIFY(test::rowMeets(g, added, condition, target));
            QCOMPARE(choice::indexOfSet(input.chosen, added, g.K), -1);
            QVERIFY(!keys.contains(added.join(QLatin1Char(','))));
        }
        keys.insert(added.join(QLatin1Char(',')));
    }
    QVERIFY(result.attempts >= counter + 1);
}

// The separator tests the same selection at every attempt: once it is chosen, every attempt is a duplicate; the
// 4,999th leads to another attempt, the 5,000th shows "既にチョイス" and ends the run.
void TestJump::runEndsAtTheDuplicateLimit()
{
    const Game& g = zelvo7Game();
    const std::vector<QStringList> rows = test::distinctSets(g, 60);
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = 7;
    input.condition = Separator;
    input.counter = 4;
    ScriptedRandom random;
    const RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::AlreadyChosen);
    QCOMPARE(int(result.added.size()), 1);
    QCOMPARE(result.added.front(), rows[7].mid(0, g.K));
    QCOMPARE(result.messages, QStringList { kAlreadyChosen });
    QCOMPARE(result.attempts, 1 + constants::kDuplicateDraws);
    QCOMPARE(random.taken(), 0);

    SetCounters counters;
    for (int i = 1; i < constants::kDuplicateDraws; ++i)
        QVERIFY(!counters.addDuplicate());
    QVERIFY(counters.addDuplicate());
}

// Only three rows meet the target and all are chosen: the set's searches use up its budget, "該当なし" comes once,
// and the attempts after it draw nothing more until the duplicate limit ends the run.
void TestJump::spentBudgetSearchesNoMore()
{
    const Game& g = zelvo6Game();
    std::vector<QStringList> rows = test::distinctSets(g, 100);
    const std::vector<QStringList> meeting = test::distinctSets(g, 3, 0, g.N, 2);
    for (int i = 0; i < 3; ++i)
        rows[size_t(10 + 40 * i)] = meeting[size_t(i)];
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = 0;
    input.chosen = { rows[10].mid(0, g.K), rows[50].mid(0, g.K), rows[90].mid(0, g.K) };
    input.condition = Largest;
    input.target = g.N;
    input.counter = 4;
    ScriptedRandom random({}, 8);
    const RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::AlreadyChosen);
    QVERIFY(result.added.empty());
    QCOMPARE(result.messages, (QStringList { kNoMatch, kAlreadyChosen }));
    QCOMPARE(random.taken(), 74999);
    QCOMPARE(result.attempts, constants::kDuplicateDraws);
    QVERIFY(test::rowMeets(g, rows[size_t(result.selected)], Largest, g.N));
}

// No row meets the target: after "該当なし" the selection as it was is tested and added although it does not meet
// the condition; the next set starts a fresh budget, gives up again and then finds that row chosen.
void TestJump::unmatchedSelectionIsStillAdded()
{
    const Game& g = zelvo5Game();
    const std::vector<QStringList> rows = test::distinctSets(g, 80);
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = 3;
    input.condition = Smallest;
    input.target = 1;
    input.counter = 1;
    ScriptedRandom random({}, 9);
    const RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::AlreadyChosen);
    QCOMPARE(int(result.added.size()), 1);
    QCOMPARE(result.added.front(), rows[3].mid(0, g.K));
    QCOMPARE(result.messages, (QStringList { kNoMatch, kNoMatch, kAlreadyChosen }));
    QCOMPARE(random.taken(), 2 * 74999);
    QCOMPARE(result.selected, 3);
}

// With the shift on, the separator's one selection gives a freshly shifted copy for every set: shifted copies are
// not tested for duplicates.
void TestJump::separatorWithShiftAddsFreshCopies()
{
    const Game& g = zelvo7Game();
    const std::vector<QStringList> rows = test::distinctSets(g, 60);
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = 12;
    input.condition = Separator;
    input.counter = 9;
    input.shift = true;
    ScriptedRandom random({}, 31);
    const RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::Completed);
    QCOMPARE(int(result.added.size()), 10);
    for (const QStringList& added : result.added)
        QVERIFY(validShift(g, added, rows[12]));
    QVERIFY(result.messages.isEmpty());
}

void TestJump::runEndsWithoutASet_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("condition");
    QTest::addColumn<int>("taken");
    QTest::newRow("empty list, なし") << 0 << -1 << 0 << 0;
    QTest::newRow("empty list, 全て: no search, no message") << 0 << -1 << 3 << 0;
    QTest::newRow("no selection, separator") << 60 << -1 << 1 << 0;
    QTest::newRow("no selection, no condition") << 60 << -1 << -1 << 0;
    QTest::newRow("selection beyond the rows") << 60 << 60 << 1 << 0;
}

// With an empty main list, or no selected row to test, the run goes to its end block with no message and adds
// nothing.
void TestJump::runEndsWithoutASet()
{
    QFETCH(int, rowCount);
    QFETCH(int, selected);
    QFETCH(int, condition);
    QFETCH(int, taken);
    const Game& g = zelvo7Game();
    const std::vector<QStringList> rows = test::distinctSets(g, rowCount);
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = selected;
    input.condition = condition;
    input.target = 18;
    ScriptedRandom random;
    const RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::NoSet);
    QVERIFY(result.added.empty());
    QVERIFY(result.messages.isEmpty());
    QCOMPARE(random.taken(), taken);
}

// The stop request is read at the head of every attempt only: a stop before the first attempt adds nothing and
// draws nothing; a stop seen later keeps the sets added so far.
void TestJump::runStopsAtTheHeadOfAnAttempt()
{
    const Game& g = zelvo7Game();
    const std::vector<QStringList> rows = test::distinctSets(g, 500);
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = 0;
    input.condition = None;
    input.counter = 49;
    input.stopRequested = [] { return true; };
    ScriptedRandom random;
    RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::Stopped);
    QCOMPARE(result.attempts, 0);
    QCOMPARE(random.taken(), 0);

    int heads = 0;
    input.stopRequested = [&heads] { return ++heads > 3; };
    result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::Stopped);
    QCOMPARE(result.attempts, 3);
    QCOMPARE(int(result.added.size()), 3); // 500 distinct rows: no duplicate among three draws this seed
}

// A selected row whose shifted copy can never fit: nothing is added for that set and the run ends with no message.
void TestJump::runGivesUpWhenTheShiftedCopyDoes()
{
    const Game& g = zelvo5Game();
    std::vector<QStringList> rows = test::distinctSets(g, 60);
    rows[4] = cells("40,41,42,43,44,,");
    RunInput input;
    const platform::RowStore store = storeOf(rows);
    input.rows = &store;
    input.selected = 4;
    input.condition = Separator;
    input.counter = 4;
    input.shift = true;
    ScriptedRandom random;
    const RunResult result = walkJumpChoice(g, input, random.source());
    QCOMPARE(result.end, RunEnd::ShiftGaveUp);
    QVERIFY(result.added.empty());
    QVERIFY(result.messages.isEmpty());
    QCOMPARE(random.taken(), constants::kShiftTries * g.K);
}

QTEST_GUILESS_MAIN(TestJump)
#include "tst_jump.moc"
