/*
 * Tests the set generator, its recent-draw pool and the candidate checks against three games under
 * QtTest. Scripted random sources return exact rolls built with rollOf, so each test can trace
 * which position, permutation entry or pool index a roll gives, and how many rolls and attempts
 * are used. Seeded sources drive the long runs and the statistical checks. recentDraws builds
 * repeatable history tables. listOf builds the row list that the duplicate and column tests read.
 * nextSet returns an empty result once its stop callback returns true, which the tests use to
 * bound each run.
 */
#include "game/constants.h"
#include "game/game.h"
#include "generate/generator.h"

#include <QSet>
#include <QtTest>

#include "support/scripted_random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <numeric>
#include <random>

using namespace zelvo;
using test::ScriptedRandom;

namespace {

// The real r whose roll with `multiplier` gives `value`.
double rollOf(int value, int multiplier)
{
    // Takes the midpoint of the span of r whose product with multiplier truncates to value, so
    // float rounding cannot land on a neighbour. For example, rollOf(14, 50) is 14.5 / 50 = 0.29,
    // and 0.29 times 50 is 14.5.
    return (value + 0.5) / multiplier;
}

// A recent-draw table with D draws of K distinct numbers each, bonus numbers after K*D.
QStringList recentDraws(const Game& g, quint64 seed)
{
    std::mt19937_64 engine(seed);
    // Sized K*D + 2*D + 1, but only entries 1 through K*D get numbers below; every later entry
    // stays as an empty string.
    QStringList table(g.K * g.D + 2 * g.D + 1);
    table[0] = QStringLiteral("40");
    for (int r = 0; r < g.D; ++r) {
        std::vector<int> numbers(g.N);
        std::iota(numbers.begin(), numbers.end(), 1);
        // Shuffling 1..N and keeping the first K makes the numbers within each row distinct. The
        // same seed gives the same table under one standard library.
        std::shuffle(numbers.begin(), numbers.end(), engine);
        for (int c = 0; c < g.K; ++c)
            table[g.K * r + c + 1] = QString::number(numbers[c]);
    }
    return table;
}

// Any name other than the two checked falls back to zelvo7Game, so a misspelt data row quietly
// tests that game.
const Game& gameByName(const QString& name)
{
    if (name == QLatin1String("zelvo6"))
        return zelvo6Game();
    if (name == QLatin1String("zelvo5"))
        return zelvo5Game();
    return zelvo7Game();
}

// A list of K+2 columns as the main window keeps it: the duplicate test looks at the K number cells.
platform::RowStore listOf(const Game& g, const QList<QStringList>& rows = {})
{
    platform::RowStore list(g.K + 2);
    // Only the first K cells are key columns; the two extra cells of a row play no part in the
    // duplicate test.
    list.setKeyColumns(g.K);
    for (const QStringList& row : rows)
        list.append(row);
    return list;
}

std::vector<int> valuesOf(const QStringList& texts)
{
    // QString::toInt gives 0 for text that is not a whole number, so such cells become 0 here.
    std::vector<int> v;
    for (const QString& t : texts)
        v.push_back(t.toInt());
    return v;
}

} // namespace

// Each private slot is a QtTest case. A slot ending in _data supplies the rows that the slot of
// the same base name runs once per row.
class TestGenerator : public QObject {
    Q_OBJECT

private slots:
    void runs_data();
    void runs();
    void sameSeedSameSets();

    void positionDrawMarksDistinctPositions();
    void collectTakesMarkedPositionsInOrder_data();
    void collectTakesMarkedPositionsInOrder();
    void permutationHoldsEveryNumberOnce();
    void topRollsMapIntoRange_data();
    void topRollsMapIntoRange();
    void attemptLimit();

    void poolRange_data();
    void poolRange();
    void poolRollsAndRepeats();
    void poolAttemptCounting();
    void poolIndexFifteenFavoured();
    void poolRepeatedNumberDropsTry();
    void poolEntriesThatAreNoNumberNeverEnterASet_data();
    void poolEntriesThatAreNoNumberNeverEnterASet();
    void poolWithTooFewNumbersStopsAtRestart();

    void twoDigitTexts_data();
    void twoDigitTexts();
    void poolEntryValues_data();
    void poolEntryValues();
    void workedCandidate();
    void pastFive_data();
    void pastFive();
    void gapAndConsecutive_data();
    void gapAndConsecutive();
    void duplicate();
    void columnRepeat_data();
    void columnRepeat();
    void checkOrder();
};

void TestGenerator::runs_data()
{
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("pastFive");
    QTest::addColumn<bool>("gap");
    QTest::addColumn<bool>("noConsecutive");

    // The mode is stored as an int because the data column is declared int; runs casts it back to
    // GenerationMode.
    const int positions = int(GenerationMode::Positions);
    const int pool = int(GenerationMode::RecentPool);
    for (const char* name : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s plain", name) << name << positions << false << false << false;
        QTest::addRow("%s past five", name) << name << positions << true << false << false;
        QTest::addRow("%s gap", name) << name << positions << false << true << false;
        QTest::addRow("%s no consecutive", name) << name << positions << false << false << true;
        QTest::addRow("%s all filters", name) << name << positions << true << true << true;
        QTest::addRow("%s pool", name) << name << pool << false << false << false;
        QTest::addRow("%s pool gap", name) << name << pool << false << true << false;
        QTest::addRow("%s pool no consecutive", name) << name << pool << false << false << true;
    }
}

// A run as a body makes it: each accepted set is appended, listed and becomes the last row.
void TestGenerator::runs()
{
    QFETCH(QString, gameName);
    QFETCH(int, mode);
    QFETCH(bool, pastFive);
    QFETCH(bool, gap);
    QFETCH(bool, noConsecutive);
    const Game& g = gameByName(gameName);

    const QStringList table = recentDraws(g, 7);
    const RecentPool pool(g, table);
    QSet<int> poolNumbers;
    // Collects the numbers held in table entries K*(D-5)+1 through K*D, the same span the pastFive
    // check below counts hits in.
    for (int i = g.K * (g.D - 5) + 1; i <= g.K * g.D; ++i)
        poolNumbers.insert(table[i].toInt());

    ScriptedRandom random({}, 42);
    SetGenerator gen(g, random.source());
    platform::RowStore listed = listOf(g);
    QList<QStringList> rows;
    const GenerationFilters filters { pastFive, gap, noConsecutive };
    int restarts = 0;
    // Counts each call and asks for a stop after 20000. A run that needs more restarts gives an
    // empty set, which QVERIFY2 below reports as a failure.
    const auto stop = [&restarts] { return ++restarts > 20000; };

    for (int i = 0; i < 200; ++i) {
        // Taken before the new set is appended, so each column of the new set is compared with the
        // row listed just before it.
        const QStringList last = rows.isEmpty() ? QStringList() : rows.last();
        const auto set = gen.nextSet(GenerationMode(mode), filters, pool, listed, stop);
        QVERIFY2(set, "the run gave up");
        const QStringList texts = set->texts();
        QCOMPARE(texts.size(), g.K);
        const std::vector<int> numbers = valuesOf(texts);
        for (int k = 0; k < g.K; ++k) {
            QCOMPARE(texts[k], Game::numberText(numbers[k]));
            QVERIFY(numbers[k] >= 1 && numbers[k] <= g.N);
            if (k > 0)
                QVERIFY2(numbers[k - 1] < numbers[k], qPrintable(texts.join(',')));
            if (mode == int(GenerationMode::RecentPool))
                QVERIFY(poolNumbers.contains(numbers[k]));
            // Expects no column of the new set to repeat the same column of the previous set.
            if (!last.isEmpty())
                QVERIFY(last[k] != texts[k]);
        }
        if (pastFive) {
            int hits = 0;
            // Counts matching table entries, not distinct numbers, so a number found in three
            // draws adds three hits.
            for (int e = g.K * (g.D - 5) + 1; e <= g.K * g.D; ++e)
                hits += std::count(numbers.begin(), numbers.end(), table[e].toInt());
            QVERIFY2(hits >= 5 && hits <= 7, qPrintable(texts.join(',')));
        }
        for (int k = 1; k < g.K; ++k) {
            if (gap)
                QVERIFY(numbers[k] - numbers[k - 1] <= 6);
            if (noConsecutive)
                QVERIFY(numbers[k] - numbers[k - 1] >= 2);
        }
        // Compares against every earlier set, not only the last one: the list fed to nextSet must
        // stop any repeat.
        QVERIFY2(!rows.contains(texts), qPrintable(texts.join(',')));
        rows.append(texts);
        // Appends by cell codes, as a run does. The next line then checks that row i reads back
        // with the same K texts.
        listed.appendCodes(set->cellCodes());
        QCOMPARE(listed.rowCells(i).mid(0, g.K), texts);
    }
    QCOMPARE(listed.rowCount(), 200);
}

void TestGenerator::sameSeedSameSets()
{
    const Game& g = zelvo7Game();
    const RecentPool pool(g, recentDraws(g, 3));
    for (GenerationMode mode : { GenerationMode::Positions, GenerationMode::RecentPool }) {
        QList<QStringList> runs[2];
        for (auto& run : runs) {
            // Each of the two runs gets a fresh source seeded with 99 and an empty list, so the
            // generator must be deterministic in both modes.
            ScriptedRandom random({}, 99);
            SetGenerator gen(g, random.source());
            platform::RowStore listed = listOf(g);
            for (int i = 0; i < 20; ++i) {
                const auto set = gen.nextSet(mode, {}, pool, listed, {});
                run.append(set->texts());
                listed.appendCodes(set->cellCodes());
            }
        }
        QCOMPARE(runs[0], runs[1]);
    }
}

void TestGenerator::positionDrawMarksDistinctPositions()
{
    const Game& g = zelvo7Game();
    // Positions drawn 30, 4, 30 (repeat, rolled again), 17, 0, 36, 5, 6.
    std::deque<double> script;
    // The multiplier is N, so each scripted roll yields exactly position p.
    for (int p : { 30, 4, 30, 17, 0, 36, 5, 6 })
        script.push_back(rollOf(p, g.N));
    ScriptedRandom random(script);
    SetGenerator gen(g, random.source());
    // Marks a position that is not drawn below, checking that drawPositions clears earlier marks
    // rather than adding to them.
    gen.flags()[10] = 1; // a mark of an earlier draw must go
    gen.drawPositions();
    // Eight rolls for seven positions: the second roll of 30 is rolled again, not kept.
    QCOMPARE(random.taken(), 8);
    QCOMPARE(gen.positions(), (std::vector<int> { 30, 4, 17, 0, 36, 5, 6 }));
    QCOMPARE(int(gen.flags().size()), g.N);
    for (int p = 0; p < g.N; ++p)
        QCOMPARE(bool(gen.flags()[p]), p == 30 || p == 4 || p == 17 || p == 0 || p == 36 || p == 5 || p == 6);

    // Drawn order does not matter: the candidate follows ascending positions.
    QVERIFY(gen.positionAttempt() == SetGenerator::Outcome::Candidate);
    const auto& perm = gen.permutation();
    // Position p takes permutation entry p + 1, walked in ascending position order: positions 0,
    // 4, 5, 6, 17, 30, 36 give entries 1, 5, 6, 7, 18, 31, 37, whatever order they were drawn in.
    QCOMPARE(
        gen.candidate().drawn, (std::vector<int> { perm[1], perm[5], perm[6], perm[7], perm[18], perm[31], perm[37] }));
}

void TestGenerator::collectTakesMarkedPositionsInOrder_data()
{
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<QList<int>>("marked");
    QTest::newRow("zelvo7") << "zelvo7" << QList<int> { 3, 8, 12, 20, 27, 31, 35 };
    QTest::newRow("zelvo6") << "zelvo6" << QList<int> { 0, 1, 2, 40, 41, 42 };
    QTest::newRow("zelvo5") << "zelvo5" << QList<int> { 30, 2, 15, 7, 22 };
}

// Marks set by the caller (as the buttons hold them) decide which permutation values are taken.
void TestGenerator::collectTakesMarkedPositionsInOrder()
{
    QFETCH(QString, gameName);
    QFETCH(QList<int>, marked);
    const Game& g = gameByName(gameName);
    // A permutation that is the identity reversed: element k is N + 1 - k.
    std::deque<double> script;
    // The multiplier is N + 1 and roll k yields N + 1 - k, so entries 1..N hold N down to 1 with
    // no repeat and no re-roll.
    for (int k = 1; k <= g.N; ++k)
        script.push_back(rollOf(g.N + 1 - k, g.N + 1));
    ScriptedRandom random(script);
    SetGenerator gen(g, random.source());
    // Clears all marks first, so only the listed positions count.
    std::fill(gen.flags().begin(), gen.flags().end(), 0);
    for (int p : marked)
        gen.flags()[p] = 1;
    QVERIFY(gen.positionAttempt() == SetGenerator::Outcome::Candidate);
    QCOMPARE(random.taken(), g.N);
    QCOMPARE(gen.permutation()[0], 0);

    // Sorted because candidate values are taken in ascending position order. For zelvo5, positions
    // 2, 7, 15, 22, 30 give N - 2, N - 7 and so on.
    std::sort(marked.begin(), marked.end());
    std::vector<int> expected;
    for (int p : marked)
        expected.push_back(g.N - p); // element p + 1
    QCOMPARE(gen.candidate().drawn, expected);
    QCOMPARE(gen.attempts(), 1);

    // Fewer marks than numbers never make a candidate.
    gen.flags()[marked.first()] = 0;
    QVERIFY(gen.positionAttempt() == SetGenerator::Outcome::Dropped);
}

void TestGenerator::permutationHoldsEveryNumberOnce()
{
    const Game& g = zelvo6Game();
    // Rolls 0 and 1 both give 1: the second and third rolls repeat it and are rolled again.
    std::deque<double> script { rollOf(0, g.N + 1), rollOf(1, g.N + 1), rollOf(0, g.N + 1) };
    for (int v = 2; v <= g.N; ++v)
        script.push_back(rollOf(v, g.N + 1));
    ScriptedRandom random(script);
    SetGenerator gen(g, random.source());
    gen.rollPermutation();
    QVERIFY(random.scriptUsedUp());
    // N - 1 useful rolls plus the two repeats of 1 make N + 2 rolls in all.
    QCOMPARE(random.taken(), g.N + 2);
    const auto& perm = gen.permutation();
    QCOMPARE(perm[1], 1);
    QCOMPARE(perm[0], 0);
    for (int k = 2; k <= g.N; ++k)
        QCOMPARE(perm[k], k);

    ScriptedRandom seeded({}, 5);
    SetGenerator other(g, seeded.source());
    // Fifty rolls from a seeded source must each leave entries 1..N holding 1..N exactly once.
    for (int round = 0; round < 50; ++round) {
        other.rollPermutation();
        std::vector<int> sorted(other.permutation().begin() + 1, other.permutation().end());
        std::sort(sorted.begin(), sorted.end());
        for (int k = 0; k < g.N; ++k)
            QCOMPARE(sorted[k], k + 1);
    }
}

void TestGenerator::topRollsMapIntoRange_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("top"); // the roll gives the top of the range, else its bottom
    QTest::newRow("1.0") << 1.0 << true;
    // The largest double below 1 times any multiplier can round up to the multiplier itself, so it
    // is expected at the top of the range like 1.0.
    QTest::newRow("just below 1") << std::nextafter(1.0, 0.0) << true;
    QTest::newRow("beyond int's range") << 1e12 << true;
    QTest::newRow("huge") << 1e300 << true;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true;
    QTest::newRow("negative") << -1e300 << false;
    // A NaN or a negative roll is expected at the bottom of the range.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
}

// A source that reaches the multiplier itself, or strays anywhere outside [0, 1), still gives a position, number
// and pool index of the game.
void TestGenerator::topRollsMapIntoRange()
{
    QFETCH(double, r);
    QFETCH(bool, top);
    const Game& g = zelvo7Game();
    // The first position comes from the stray roll r; rollOf(p, N) for p from 1 to 6 yields the
    // remaining positions.
    std::deque<double> script { r };
    for (int p = 1; p < 7; ++p)
        script.push_back(rollOf(p, g.N));
    ScriptedRandom random(script);
    SetGenerator gen(g, random.source());
    gen.drawPositions();
    // The top maps to N - 1, the last valid position, never to N.
    QCOMPARE(gen.positions().front(), top ? g.N - 1 : 0);
    QCOMPARE(random.taken(), g.K); // one roll per position: a stray value is used, not rolled again

    QStringList table = recentDraws(g, 1);
    const RecentPool pool(g, table);
    ScriptedRandom poolRandom({ 0.0, r, 0.0, rollOf(16, 50) }); // ball 1: one roll of r; ball 2: index 16
    SetGenerator poolGen(g, poolRandom.source());
    poolGen.poolAttempt(pool);
    // The same stray roll in the pool draw clamps to the pool's last or first index.
    QCOMPARE(poolGen.poolIndices()[0], top ? pool.last() : pool.first());
    QCOMPARE(poolGen.poolIndices()[1], 16);
}

void TestGenerator::attemptLimit()
{
    const Game& g = zelvo5Game();
    ScriptedRandom random({}, 11);
    SetGenerator gen(g, random.source());
    gen.restart();
    gen.drawPositions();
    const auto positions = gen.positions();
    // Each of these attempts rolls a new permutation on the same positions, adding one to the
    // attempt count per call.
    for (int i = 1; i <= constants::kAttemptsPerDraw; ++i)
        QVERIFY(gen.positionAttempt() == SetGenerator::Outcome::Candidate);
    QCOMPARE(gen.attempts(), 1000);
    QCOMPARE(gen.positions(), positions);
    const int taken = random.taken();
    QVERIFY(gen.positionAttempt() == SetGenerator::Outcome::LimitExceeded);
    QCOMPARE(random.taken(), taken); // no permutation is rolled on the old positions
    gen.restart();
    gen.drawPositions();
    QVERIFY(gen.positionAttempt() == SetGenerator::Outcome::Candidate);
    // A restart with fresh positions resets the count, so one more attempt reads 1.
    QCOMPARE(gen.attempts(), 1);
}

void TestGenerator::poolRange_data()
{
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Per game, the first and last pool indices. The test also requires last - first + 1 to equal
    // the game's poolSize.
    QTest::newRow("zelvo7") << "zelvo7" << 15 << 49;
    QTest::newRow("zelvo6") << "zelvo6" << 7 << 36;
    QTest::newRow("zelvo5") << "zelvo5" << 1 << 25;
}

void TestGenerator::poolRange()
{
    QFETCH(QString, gameName);
    QFETCH(int, first);
    QFETCH(int, last);
    const Game& g = gameByName(gameName);
    QStringList table = recentDraws(g, 2);
    const RecentPool pool(g, table);
    QCOMPARE(pool.first(), first);
    QCOMPARE(pool.last(), last);
    QCOMPARE(last - first + 1, g.poolSize);
    // Indices just outside the pool yield number 0, which is never a valid game number.
    QCOMPARE(pool.number(first - 1), 0);
    QCOMPARE(pool.number(last + 1), 0);

    // Rolls below the first index give the first; the roll multiplier is the last index plus one.
    ScriptedRandom random({}, 4);
    SetGenerator gen(g, random.source());
    QSet<int> seen;
    // 3000 restarts from a seeded source must hit every pool index at least once and never one
    // outside the pool.
    for (int i = 0; i < 3000; ++i) {
        gen.restart();
        QVERIFY(gen.poolAttempt(pool) != SetGenerator::Outcome::LimitExceeded);
        for (int index : gen.poolIndices()) {
            QVERIFY(index >= first && index <= last);
            seen.insert(index);
        }
    }
    QCOMPARE(int(seen.size()), g.poolSize);
}

// Repeat count 0 is one roll, 15 is sixteen; rolls 0 to 14 give index 15.
void TestGenerator::poolRollsAndRepeats()
{
    const Game& g = zelvo7Game();
    const RecentPool pool(g, recentDraws(g, 8));
    // rollOf(15, 16) yields repeat count 15, so ball 1 is rolled sixteen times and only its last
    // roll is kept. The fifteen rolls of 40 are thrown away.
    std::deque<double> script { rollOf(15, 16) };
    for (int i = 0; i < 15; ++i)
        script.push_back(rollOf(40, 50));
    script.push_back(rollOf(14, 50)); // the sixteenth roll of ball 1 decides: 14 -> 15
    script.push_back(0.0); // ball 2: repeat count 0
    script.push_back(rollOf(0, 50)); // 0 -> 15, equal to ball 1: abandoned, counts an attempt
    script.push_back(0.0);
    script.push_back(rollOf(16, 50));
    for (int ball = 2; ball < g.K; ++ball) {
        script.push_back(0.0);
        script.push_back(rollOf(15 + 2 * ball, 50));
    }
    ScriptedRandom random(script);
    SetGenerator gen(g, random.source());
    gen.poolAttempt(pool);
    QVERIFY(random.scriptUsedUp());
    // 1 repeat roll + 16 ball-1 rolls + 2 for the abandoned ball 2 + 2 for ball 2 + 2 for each of
    // five more balls = 31.
    QCOMPARE(random.taken(), 31);
    QCOMPARE(gen.poolIndices(), (std::vector<int> { 15, 16, 19, 21, 23, 25, 27 }));
    // One attempt for the first start of ball 2 and one for its restart after the repeat of index
    // 15.
    QCOMPARE(gen.attempts(), 2);
}

// Ball 2 counts an attempt at every start; balls 3..K and dropped tries count nothing themselves.
void TestGenerator::poolAttemptCounting()
{
    const Game& g = zelvo5Game();
    QStringList table = recentDraws(g, 8);
    const RecentPool pool(g, table);
    // The roll multiplier is the pool's last index plus one, as for zelvo7's 50 and the 26 used
    // further down.
    const int mult = pool.last() + 1;
    std::deque<double> script { 0.0, rollOf(3, mult), // ball 1 -> 3
        0.0, rollOf(3, mult), // ball 2 hits ball 1: attempt 2
        0.0, rollOf(3, mult), // again: attempt 3
        0.0, rollOf(4, mult), // ball 2 -> 4
        0.0, rollOf(4, mult), // ball 3 hits ball 2: no attempt
        0.0, rollOf(5, mult), 0.0, rollOf(6, mult), 0.0, rollOf(7, mult) };
    ScriptedRandom random(script);
    SetGenerator gen(g, random.source());
    gen.restart();
    gen.poolAttempt(pool);
    QVERIFY(random.scriptUsedUp());
    QCOMPARE(gen.attempts(), 3);
    QCOMPARE(gen.poolIndices(), (std::vector<int> { 3, 4, 5, 6, 7 }));

    // The count of exactly 1000 lets the try go on; the next start of ball 2 ends the set's draw.
    ScriptedRandom more({ 0.0, rollOf(3, mult), 0.0, rollOf(4, mult) }, 3);
    SetGenerator limited(g, more.source());
    // Set to 999 so that the next start of ball 2 brings the count to exactly 1000.
    limited.setAttempts(999);
    QVERIFY(limited.poolAttempt(pool) != SetGenerator::Outcome::LimitExceeded);
    QCOMPARE(limited.attempts(), 1000);
    QVERIFY(limited.poolAttempt(pool) == SetGenerator::Outcome::LimitExceeded);
}

void TestGenerator::poolIndexFifteenFavoured()
{
    const Game& g = zelvo7Game();
    const RecentPool pool(g, recentDraws(g, 12));
    ScriptedRandom random({}, 21);
    SetGenerator gen(g, random.source());
    int withFirst = 0;
    const int tries = 4000;
    for (int i = 0; i < tries; ++i) {
        gen.restart();
        gen.poolAttempt(pool);
        const auto& idx = gen.poolIndices();
        // Counts each set holding index 15, since a set holds an index at most once.
        withFirst += std::count(idx.begin(), idx.end(), 15);
    }
    // About 95 in 100 tries hold index 15 (an even choice would give 20).
    QVERIFY2(withFirst > tries * 90 / 100 && withFirst < tries * 99 / 100, qPrintable(QString::number(withFirst)));
}

void TestGenerator::poolRepeatedNumberDropsTry()
{
    const Game& g = zelvo5Game();
    QStringList table(g.K * g.D + 1);
    for (int i = 1; i <= 25; ++i)
        table[i] = QString::number(i);
    // Entry 2 reads as 7, the same as entry 7, so two different indices give one number.
    table[2] = QStringLiteral("07"); // "07" and "7" are the same number
    const RecentPool pool(g, table);
    QCOMPARE(pool.number(2), 7);
    // The last index is 25 here, so the multiplier is 26.
    const int mult = 26;
    std::deque<double> script { 0.0, rollOf(2, mult), 0.0, rollOf(7, mult), 0.0, rollOf(1, mult), 0.0, rollOf(3, mult),
        0.0, rollOf(4, mult) };
    ScriptedRandom random(script);
    SetGenerator gen(g, random.source());
    // Indices 2 and 7 differ, so no index repeat is seen, but their numbers match and the whole
    // try is dropped with one attempt counted.
    QVERIFY(gen.poolAttempt(pool) == SetGenerator::Outcome::Dropped);
    QCOMPARE(gen.attempts(), 1);
}

void TestGenerator::poolEntriesThatAreNoNumberNeverEnterASet_data()
{
    QTest::addColumn<QString>("bad");
    QTest::newRow("empty") << QString();
    QTest::newRow("word") << QStringLiteral("abc");
    QTest::newRow("zero") << QStringLiteral("0");
    QTest::newRow("above N") << QStringLiteral("38");
    QTest::newRow("fraction") << QStringLiteral("7.5");
    QTest::newRow("negative") << QStringLiteral("-3");
}

// History files with fewer draws than the pool covers leave entries that are no number of the game.
void TestGenerator::poolEntriesThatAreNoNumberNeverEnterASet()
{
    QFETCH(QString, bad);
    const Game& g = zelvo7Game();
    QStringList table = recentDraws(g, 5);
    // Replaces entries 15, 18, …, 48, which are exactly the multiples of 3 within zelvo7's pool
    // range of 15 to 49.
    for (int e = 15; e <= 49; e += 3)
        table[e] = bad;
    const RecentPool pool(g, table);
    ScriptedRandom random({}, 77);
    SetGenerator gen(g, random.source());
    int candidates = 0;
    for (int i = 0; i < 5000; ++i) {
        gen.restart();
        if (gen.poolAttempt(pool) != SetGenerator::Outcome::Candidate)
            continue;
        ++candidates;
        for (int index : gen.poolIndices())
            QVERIFY(index % 3 != 0);
        for (int n : gen.candidate().numbers)
            QVERIFY(n >= 1 && n <= g.N);
    }
    QVERIFY(candidates > 0);

    // A pool of nothing but such entries: every try counts its attempt and fails, so the limit is reached.
    QStringList empty(g.K * g.D + 1);
    const RecentPool emptyPool(g, empty);
    gen.restart();
    int tries = 0;
    SetGenerator::Outcome outcome;
    while ((outcome = gen.poolAttempt(emptyPool)) == SetGenerator::Outcome::Dropped)
        ++tries;
    QVERIFY(outcome == SetGenerator::Outcome::LimitExceeded);
    // The limit is reached within at most kAttemptsPerDraw dropped tries, so the loop cannot run
    // forever.
    QVERIFY(tries <= constants::kAttemptsPerDraw);
}

void TestGenerator::poolWithTooFewNumbersStopsAtRestart()
{
    const Game& g = zelvo6Game();
    QStringList table(g.K * g.D + 1);
    for (int e = 7; e <= 36; ++e)
        table[e] = QString::number(1 + e % 5); // five different numbers for six balls
    const RecentPool pool(g, table);
    ScriptedRandom random({}, 8);
    SetGenerator gen(g, random.source());
    int restarts = 0;
    // Each restart calls the stop callback; the fourth call returns true and ends the run without
    // a set.
    const auto set = gen.nextSet(GenerationMode::RecentPool, {}, pool, listOf(g), [&] { return ++restarts > 3; });
    QVERIFY(!set);
    QCOMPARE(restarts, 4);
}

void TestGenerator::twoDigitTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only single-digit texts from 1 to 9 gain a leading zero. "0", empty text and text with a
    // leading blank are returned as given.
    QTest::newRow("1") << "1"
                       << "01";
    QTest::newRow("7") << "7"
                       << "07";
    QTest::newRow("9") << "9"
                       << "09";
    QTest::newRow("10") << "10"
                        << "10";
    QTest::newRow("37") << "37"
                        << "37";
    QTest::newRow("already padded") << "05"
                                    << "05";
    QTest::newRow("0") << "0"
                       << "0";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blank digit") << " 5"
                                 << " 5";
}

void TestGenerator::twoDigitTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(twoDigitText(text), expected);
}

void TestGenerator::poolEntryValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("number");
    // The value column is the parsed reading and the number column is what a set may use. Only
    // whole values from 1 to N give a nonzero number.
    QTest::newRow("plain") << "23" << 23.0 << 23;
    QTest::newRow("leading zero") << "07" << 7.0 << 7;
    QTest::newRow("blanks") << "  5" << 5.0 << 5;
    QTest::newRow("trailing text") << "12abc" << 12.0 << 12;
    QTest::newRow("fraction") << "7.5" << 7.5 << 0;
    QTest::newRow("sign") << "-3" << -3.0 << 0;
    QTest::newRow("plus") << "+4" << 4.0 << 4;
    QTest::newRow("above the game") << "38" << 38.0 << 0;
    QTest::newRow("dot only") << "." << 0.0 << 0;
    QTest::newRow("empty") << "" << 0.0 << 0;
    QTest::newRow("word") << "abc" << 0.0 << 0;
    QTest::newRow("full-width digit") << "５" << 0.0 << 0;
}

// Pool entries are read as numbers by the runtime's Val; only whole numbers of the game may become set numbers.
void TestGenerator::poolEntryValues()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, number);
    const Game& g = zelvo7Game();
    QStringList table = recentDraws(g, 3);
    const RecentPool probe(g, table);
    // The probe pool is used only to find the first pool index. The entry is then overwritten and
    // a second pool is built from the edited table.
    table[probe.first()] = text;
    const RecentPool pool(g, table);
    QCOMPARE(pool.value(pool.first()), value);
    QCOMPARE(pool.number(pool.first()), number);
}

void TestGenerator::workedCandidate()
{
    const Game& g = zelvo7Game();
    ScriptedRandom random;
    SetGenerator gen(g, random.source());
    // Drawn order is kept in drawn, while texts come out ascending and zero-padded.
    gen.setCandidate({ 12, 3, 30, 7, 25, 1, 18 });
    const Candidate& c = gen.candidate();
    QCOMPARE(c.texts(), (QStringList { "01", "03", "07", "12", "18", "25", "30" }));
    QCOMPARE(c.drawn, (std::vector<int> { 12, 3, 30, 7, 25, 1, 18 }));
    // The codes are those the list keeps for the texts, so a row appended from them reads back as the texts.
    for (int k = 0; k < g.K; ++k)
        QCOMPARE(c.codes[size_t(k)], platform::cellcode::numberCode(c.texts().at(k)));
    QCOMPARE(c.cellCodes().size(), size_t(g.K));
    const RecentPool pool(g, recentDraws(g, 1));
    const platform::RowStore listed = listOf(g);
    // Sorted, the set is 1, 3, 7, 12, 18, 25, 30. The step 25 - 18 = 7 exceeds 6, so the gap
    // filter rejects it, while no step of 1 lets the consecutive filter pass.
    QCOMPARE(checkCandidate(g, c, { false, true, false }, pool, listed), CheckResult::Gap);
    QCOMPARE(checkCandidate(g, c, { false, false, true }, pool, listed), CheckResult::Accepted);
    QCOMPARE(checkCandidate(g, c, {}, pool, listed), CheckResult::Accepted);
}

void TestGenerator::pastFive_data()
{
    QTest::addColumn<int>("occurrences"); // pool entries holding 3 (three draws) plus entries holding 20
    QTest::addColumn<bool>("passes");
    for (int n = 3; n <= 9; ++n)
        QTest::addRow("%d hits", n) << n << (n >= 5 && n <= 7);
}

void TestGenerator::pastFive()
{
    QFETCH(int, occurrences);
    QFETCH(bool, passes);
    const Game& g = zelvo7Game();
    QStringList table(g.K * g.D + 2 * g.D + 1);
    // Number 3 in three of the five draws, written "3", "03" and " 3"; the rest is 20 or empty.
    table[15] = QStringLiteral("3");
    table[22] = QStringLiteral("03");
    table[29] = QStringLiteral(" 3");
    for (int i = 0; i < occurrences - 3; ++i)
        table[30 + i] = QStringLiteral("20");
    table[14] = QStringLiteral("20"); // outside the pool: row b
    table[50] = QStringLiteral("20"); // a bonus number
    const RecentPool pool(g, table);
    const std::vector<int> numbers { 3, 8, 20, 25, 30, 33, 37 };
    // Entries 14 and 50 also hold 20 but lie outside the counted span, so hits equal the
    // occurrences in the data row. The three spellings of 3 must each count.
    QCOMPARE(pastFiveHits(numbers, pool), occurrences);
    QCOMPARE(pastFiveHitsPass(occurrences), passes);

    ScriptedRandom random;
    SetGenerator gen(g, random.source());
    gen.setCandidate(numbers);
    const auto result = checkCandidate(g, gen.candidate(), { true, false, false }, pool, listOf(g));
    QCOMPARE(result, passes ? CheckResult::Accepted : CheckResult::PastFive);
}

void TestGenerator::gapAndConsecutive_data()
{
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("gapPasses");
    QTest::addColumn<bool>("consecutivePasses");
    // 11 - 5 = 6 is the widest allowed step, while 12 - 5 = 7 in the next row fails the gap
    // filter.
    QTest::newRow("05 11 pass") << "zelvo5" << QList<int> { 5, 11, 15, 19, 23 } << true << true;
    QTest::newRow("05 12 reject") << "zelvo5" << QList<int> { 5, 12, 15, 19, 23 } << false << true;
    QTest::newRow("ends free") << "zelvo7" << QList<int> { 20, 22, 24, 26, 28, 30, 32 } << true << true;
    QTest::newRow("starts low ends low") << "zelvo6" << QList<int> { 1, 3, 5, 7, 9, 10 } << true << false;
    QTest::newRow("20 21") << "zelvo7" << QList<int> { 2, 8, 14, 20, 21, 27, 33 } << true << false;
    QTest::newRow("last pair wide") << "zelvo6" << QList<int> { 1, 3, 5, 7, 9, 43 } << false << true;
}

void TestGenerator::gapAndConsecutive()
{
    QFETCH(QString, gameName);
    QFETCH(QList<int>, numbers);
    QFETCH(bool, gapPasses);
    QFETCH(bool, consecutivePasses);
    const std::vector<int> v(numbers.begin(), numbers.end());
    QCOMPARE(passesGapFilter(v), gapPasses);
    QCOMPARE(passesConsecutiveFilter(v), consecutivePasses);

    const Game& g = gameByName(gameName);
    ScriptedRandom random;
    SetGenerator gen(g, random.source());
    gen.setCandidate(v);
    const RecentPool pool(g, QStringList());
    // With both filters on, the gap result is reported before the consecutive one.
    const CheckResult both = checkCandidate(g, gen.candidate(), { false, true, true }, pool, listOf(g));
    QCOMPARE(both,
        !gapPasses               ? CheckResult::Gap
            : !consecutivePasses ? CheckResult::Consecutive
                                 : CheckResult::Accepted);
}

void TestGenerator::duplicate()
{
    const Game& g = zelvo7Game();
    ScriptedRandom random;
    SetGenerator gen(g, random.source());
    gen.setCandidate({ 5, 9, 14, 20, 26, 31, 37 });
    const RecentPool pool;
    const QStringList mine { "05", "09", "14", "20", "26", "31", "37" };
    const QStringList unpadded { "5", "9", "14", "20", "26", "31", "37" };
    const QStringList oneOff { "05", "09", "14", "20", "26", "31", "36" };
    const QStringList other { "01", "02", "03", "04", "06", "07", "08" };
    const QStringList lastRow { "10", "11", "12", "13", "15", "16", "17" };
    // The set sits first, in the middle or last. When it is the last row, Duplicate is still
    // reported rather than ColumnRepeat.
    const QList<QList<QStringList>> listsWithIt { { mine, other, lastRow }, { other, mine, lastRow }, { other, mine } };
    for (const auto& rows : listsWithIt)
        QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, listOf(g, rows)), CheckResult::Duplicate);
    // Unpadded texts do not match the zero-padded candidate, and oneOff differs in its last cell,
    // so neither is a duplicate.
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, listOf(g, { unpadded, oneOff, other, lastRow })),
        CheckResult::Accepted);
    // Grade and marker cells of a listed row play no part.
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, listOf(g, { mine + QStringList { "3等", "1" }, lastRow })),
        CheckResult::Duplicate);
    // A row written by codes is found as well as one written by texts.
    platform::RowStore byCodes = listOf(g, { other });
    // The candidate's own cell codes become row 1 between two text rows.
    byCodes.appendCodes(gen.candidate().cellCodes());
    byCodes.append(lastRow);
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, byCodes), CheckResult::Duplicate);
    // Once the row is gone the set may come again.
    byCodes.remove(1);
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, byCodes), CheckResult::Accepted);
}

void TestGenerator::columnRepeat_data()
{
    QTest::addColumn<QStringList>("candidate");
    QTest::addColumn<QStringList>("last");
    QTest::addColumn<bool>("repeats");
    // Cells are compared column by column with the last listed row only.
    const QStringList last { "02", "06", "09", "14", "21", "27", "33" };
    QTest::newRow("second column") << QStringList { "01", "06", "10", "15", "22", "28", "34" } << last << true;
    QTest::newRow("shifted by one") << QStringList { "06", "09", "14", "21", "27", "33", "37" } << last << false;
    QTest::newRow("no last row") << QStringList { "06", "09", "14", "21", "27", "33", "37" } << QStringList() << false;
    // The last column matches: both hold "33".
    QTest::newRow("last column") << QStringList { "01", "03", "05", "07", "09", "11", "33" } << last << true;
    // A short or loaded row compares its missing cells as empty text, and a text is compared as written.
    QTest::newRow("short row") << QStringList { "01", "03", "05", "07", "09", "11", "13" } << QStringList { "02" }
                               << false;
    QTest::newRow("one digit") << QStringList { "01", "03", "05", "07", "09", "11", "13" }
                               << QStringList { "1", "3", "5", "7", "9", "11x", "13 " } << false;
    QTest::newRow("after a word") << QStringList { "01", "03", "05", "07", "09", "11", "13" }
                                  << QStringList { "abc", "1等", "", " ", "09", "", "" } << true;
}

void TestGenerator::columnRepeat()
{
    QFETCH(QStringList, candidate);
    QFETCH(QStringList, last);
    QFETCH(bool, repeats);
    const Game& g = zelvo7Game();
    ScriptedRandom random;
    SetGenerator gen(g, random.source());
    gen.setCandidate(valuesOf(candidate));
    // Only the last row counts, not one before it.
    const QStringList earlier { "02", "03", "05", "07", "09", "11", "13" };
    const platform::RowStore listed
        = listOf(g, last.isEmpty() ? QList<QStringList>() : QList<QStringList> { earlier, last });
    // The earlier row matches the short-row candidate in six columns, but it is not the last row,
    // so it must not count.
    QCOMPARE(repeatsColumnOfLastRow(gen.candidate(), listed), repeats);
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, RecentPool(), listed),
        repeats ? CheckResult::ColumnRepeat : CheckResult::Accepted);
}

// Filters come first, in their order, then the duplicate and the column tests.
void TestGenerator::checkOrder()
{
    const Game& g = zelvo5Game();
    ScriptedRandom random;
    SetGenerator gen(g, random.source());
    gen.setCandidate({ 1, 2, 10, 20, 30 });
    const QStringList texts = gen.candidate().texts();
    const platform::RowStore listed = listOf(g, { texts });
    const RecentPool pool(g, QStringList());
    // With every filter on and an empty pool the candidate has no hits, fails past five first, and
    // hides the gap, consecutive and duplicate failures after it.
    QCOMPARE(checkCandidate(g, gen.candidate(), { true, true, true }, pool, listed), CheckResult::PastFive);
    QCOMPARE(checkCandidate(g, gen.candidate(), { false, true, true }, pool, listed), CheckResult::Gap);
    QCOMPARE(checkCandidate(g, gen.candidate(), { false, false, true }, pool, listed), CheckResult::Consecutive);
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, listed), CheckResult::Duplicate);
    // The same row without key columns: no duplicate test, only the column test.
    platform::RowStore unkeyed(g.K + 2);
    unkeyed.append(texts);
    // Without key columns the duplicate test is skipped, and the identical last row then repeats a
    // column.
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, unkeyed), CheckResult::ColumnRepeat);

    // A candidate of the wrong size or outside the game is never accepted.
    gen.setCandidate({ 1, 2, 3, 4 });
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, listOf(g)), CheckResult::Malformed);
    gen.setCandidate({ 1, 2, 3, 4, 32 });
    // Five numbers of the right count, but 32 is expected to fall outside zelvo5's numbers.
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, listOf(g)), CheckResult::Malformed);
    gen.setCandidate({ 1, 2, 3, 4, 5, 6, 7, 8, 9 });
    QCOMPARE(checkCandidate(g, gen.candidate(), {}, pool, listOf(g)), CheckResult::Malformed);
}

// Runs the test object without a GUI application; the moc include follows because Q_OBJECT is
// declared in this source file.
QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
