#include "game/game.h"
#include "info/gap_colouring.h"

#include <QTest>

#include <climits>

using namespace zelvo;

namespace {

struct Mark {
    int column;
    quint32 colour;
};

// Every column in the background, then the hand-worked marks over it.
QList<quint32> expected(int columns, quint32 background, std::initializer_list<Mark> marks)
{
    QList<quint32> colours(columns, background);
    for (const Mark& m : marks)
        colours[m.column] = m.colour;
    return colours;
}

constexpr quint32 kBlue = 0xEDF3FE;
constexpr quint32 kWhite = 0xFFFFFF;

} // namespace

class TestGapColouring : public QObject {
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void markLeavesBackgroundBelow();
};

void TestGapColouring::colours_data()
{
    QTest::addColumn<QList<int>>("balls");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("choiceStrip");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<quint32>>("colours");

    const int n7 = zelvo7Game().N;
    const int n6 = zelvo6Game().N;
    const int n5 = zelvo5Game().N;

    // Flag off: the background only, whatever the inputs say.
    QTest::newRow("flag off, main strip")
        << QList<int> { 4, 5, 6, 8, 16, 25, 34 } << false << false << 0 << n7 << expected(n7, kBlue, {});
    QTest::newRow("flag off, choice strip")
        << QList<int> { 4, 5, 6, 8, 16, 25, 34 } << false << true << 0 << n7 << expected(n7, kWhite, {});
    QTest::newRow("start values") << QList<int>(7, 0) << false << false << 0 << n7 << expected(n7, kBlue, {});
    QTest::newRow("all zero, flag on") << QList<int>(6, 0) << true << true << 0 << n6 << expected(n6, kWhite, {});

    // 1, 3, 10, 20, 30, 35, 37: gaps 2, 7, 10, 10, 5, 2. Number 3 keeps the gap to its previous ball (2, not 7);
    // 35 the gap of 5 to 30 over the gap of 2 to 37; the first and last columns are marked like any other.
    QTest::newRow("gaps, first and last column") << QList<int> { 0, 2, 9, 19, 29, 34, 36 } << true << false << 0 << n7
                                                 << expected(n7, kBlue,
                                                        { { 0, 0xFFFF99 }, { 2, 0xFFFF99 }, { 9, 0x333399 },
                                                            { 29, 0xCCCCCC }, { 34, 0xCCCCCC }, { 36, 0xFFFF99 } });
    // 2, 10, 11, 19, 27, 35, 37: only 10 and 11 are neighbours; gaps of 8 mark nothing.
    QTest::newRow("neighbours, gaps of 8")
        << QList<int> { 1, 9, 10, 18, 26, 34, 36 } << true << false << 0 << n7
        << expected(n7, kBlue, { { 9, 0xFFA838 }, { 10, 0xFFA838 }, { 34, 0xFFFF99 }, { 36, 0xFFFF99 } });
    // 5, 6, 7, 9, 17, 26, 35: the run of three hides the gap of 2 in the column of 7.
    QTest::newRow("run of three over a gap")
        << QList<int> { 4, 5, 6, 8, 16, 25, 34 } << true << false << 0 << n7
        << expected(n7, kBlue, { { 4, 0x99CC33 }, { 5, 0x99CC33 }, { 6, 0x99CC33 }, { 8, 0xFFFF99 } });
    QTest::newRow("same set, choice strip")
        << QList<int> { 4, 5, 6, 8, 16, 25, 34 } << true << true << 0 << n7
        << expected(n7, kWhite, { { 4, 0x99CC33 }, { 5, 0x99CC33 }, { 6, 0x99CC33 }, { 8, 0xFFFF99 } });
    QTest::newRow("seven consecutive") << QList<int> { 19, 20, 21, 22, 23, 24, 25 } << true << false << 0 << n7
                                       << expected(n7, kBlue,
                                              { { 19, 0x993333 }, { 20, 0x993333 }, { 21, 0x993333 }, { 22, 0x993333 },
                                                  { 23, 0x993333 }, { 24, 0x993333 }, { 25, 0x993333 } });
    // 1..5, 12, 20: every number of the run of five lies in a four; 12 takes the gap of 7 from 5.
    QTest::newRow("run of five") << QList<int> { 0, 1, 2, 3, 4, 11, 19 } << true << false << 0 << n7
                                 << expected(n7, kBlue,
                                        { { 0, 0x993333 }, { 1, 0x993333 }, { 2, 0x993333 }, { 3, 0x993333 },
                                            { 4, 0x993333 }, { 11, 0x333399 } });
    // 1, 7, 14, 22, 30, 43: 7 keeps its gap of 6 to 1 over the gap of 7 to 14; the last column stays plain.
    QTest::newRow("gap of 6, six numbers") << QList<int> { 0, 6, 13, 21, 29,
        42 } << true << false << 0 << n6 << expected(n6, kBlue, { { 0, 0xFF663F }, { 6, 0xFF663F }, { 13, 0x333399 } });
    // 36, 38, 40, 41, 42, 43: a run of four ending in the last column.
    QTest::newRow("run of four at the end") << QList<int> { 35, 37, 39, 40, 41, 42 } << true << false << 0 << n6
                                            << expected(n6, kBlue,
                                                   { { 35, 0xFFFF99 }, { 37, 0xFFFF99 }, { 39, 0x993333 },
                                                       { 40, 0x993333 }, { 41, 0x993333 }, { 42, 0x993333 } });
    // 10, 13, 18, 27, 31: 13 keeps the gap of 3 to its previous ball over the gap of 5 to the next.
    QTest::newRow("gap to previous wins")
        << QList<int> { 9, 12, 17, 26, 30 } << true << false << 0 << n5
        << expected(
               n5, kBlue, { { 9, 0xFF99CC }, { 12, 0xFF99CC }, { 17, 0xCCCCCC }, { 26, 0x66CCFF }, { 30, 0x66CCFF } });
    // An unchecked file can give equal or descending balls: those pairs mark nothing.
    QTest::newRow("equal and descending")
        << QList<int> { 5, 5, 3, 10, 12 } << true << false << 0 << n5
        << expected(n5, kBlue, { { 3, 0x333399 }, { 10, 0x333399 }, { 12, 0xFFFF99 } });
    // Inputs that are no column mark nothing, but their differences still count for the neighbouring balls.
    QTest::newRow("out of range inputs") << QList<int> { -1, 0, 1, 31, 32 } << true << false << 0 << n5
                                         << expected(n5, kBlue, { { 0, 0x99CC33 }, { 1, 0x99CC33 } });
    QTest::newRow("extreme inputs") << QList<int> { INT_MIN, INT_MIN + 1, 0, INT_MAX - 1, INT_MAX } << true << false
                                    << 0 << n5 << expected(n5, kBlue, {});
    QTest::newRow("no balls") << QList<int> {} << true << false << 0 << n5 << expected(n5, kBlue, {});
    // The row only picks the background.
    QTest::newRow("odd row, main strip") << QList<int> { 9, 12, 17, 26, 30 } << true << false << 1 << n5
                                         << expected(n5, kWhite,
                                                { { 9, 0xFF99CC }, { 12, 0xFF99CC }, { 17, 0xCCCCCC }, { 26, 0x66CCFF },
                                                    { 30, 0x66CCFF } });
    QTest::newRow("odd row, choice strip, flag off")
        << QList<int> { 9, 12, 17, 26, 30 } << false << true << 3 << n5 << expected(n5, kBlue, {});
}

void TestGapColouring::colours()
{
    QFETCH(QList<int>, balls);
    QFETCH(bool, flag);
    QFETCH(bool, choiceStrip);
    QFETCH(int, row);
    QFETCH(int, columns);
    QFETCH(QList<quint32>, colours);

    const StripBackground background = choiceStrip ? kChoiceStripBackground : kMainStripBackground;
    QCOMPARE(gapColours(balls, flag, columns, row, background), colours);
}

void TestGapColouring::markLeavesBackgroundBelow()
{
    const QList<int> balls { 9, 10, 20, 30, 31 };
    QCOMPARE(gapCell(balls, true, 0, 9, kMainStripBackground), (GapCell { kBlue, 0xFFA838 }));
    QCOMPARE(gapCell(balls, true, 0, 11, kMainStripBackground), (GapCell { kBlue, std::nullopt }));
    QCOMPARE(gapCell(balls, false, 0, 9, kChoiceStripBackground), (GapCell { kWhite, std::nullopt }));
}

QTEST_GUILESS_MAIN(TestGapColouring)
#include "tst_gap_colouring.moc"
