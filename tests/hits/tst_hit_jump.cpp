#include "game/game.h"
#include "hits/hit_jump.h"
#include "support/game_helpers.h"
#include "support/row_helpers.h"

#include <QtTest>

using namespace zelvo;

using zelvo::test::gameOf;
using zelvo::test::split;
using zelvo::test::storeOf;

class TestHitJump : public QObject {
    Q_OBJECT

private slots:
    void setRowOfHit_data();
    void setRowOfHit();
};

void TestHitJump::setRowOfHit_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<QList<QStringList>>("sets"); // the set list's rows
    QTest::addColumn<QStringList>("hit"); // the hit row: the numbers, the grade, "" and the position
    QTest::addColumn<bool>("asGraded"); // the set list unchanged since the grading
    QTest::addColumn<int>("row"); // -1: nothing selected

    using Rows = QList<QStringList>;
    const QStringList other = split("27,28,29,30,31");
    const QStringList first = split("01,03,05,07,12");
    const QStringList third = split("01,03,05,07,31");

    // The list as it was graded: the recorded position names the set.
    QTest::newRow("as graded: the position")
        << 5 << Rows { other, first, third } << split("01,03,05,07,12,1等,,2") << true << 1;
    QTest::newRow("as graded: the position, its cells not read")
        << 5 << Rows { other, third, first } << split("01,03,05,07,12,1等,,2") << true << 1;

    // The list changed since: the set is looked for by its numbers.
    QTest::newRow("changed: the position still holds the hit")
        << 5 << Rows { other, first, first } << split("01,03,05,07,12,1等,,3") << false << 2;
    QTest::newRow("changed: the first row that holds the hit")
        << 5 << Rows { other, first, third, first } << split("01,03,05,07,12,1等,,3") << false << 1;
    QTest::newRow("changed: no row holds the hit")
        << 5 << Rows { other, third, other } << split("01,03,05,07,12,1等,,2") << false << -1;
    QTest::newRow("changed: numbers compared as values")
        << 5 << Rows { other, other, split("1,3, 5,7.0,12") } << split("01,03,05,07,12,1等,,1") << false << 2;
    QTest::newRow("changed: cells that are no number agree")
        << 5 << Rows { other, split("01,03,,x,12") } << split("01,03,ab,00,12,ハズレ,,1") << false << 1;
    QTest::newRow("changed: grade cells are not compared")
        << 5 << Rows { other, split("01,03,05,07,12,ハズレ,2") } << split("01,03,05,07,12,1等,,1") << false << 1;
    QTest::newRow("changed: the last of seven numbers compared")
        << 7 << Rows { split("01,03,05,07,12,20,31"), split("01,03,05,07,12,20,30") }
        << split("01,03,05,07,12,20,30,1等,,1") << false << 1;
    QTest::newRow("changed: one of six numbers differs")
        << 6 << Rows { split("01,03,05,07,12,20") } << split("01,03,05,07,12,21,3等,,1") << false << -1;

    // A recorded position the list no longer reaches goes nowhere, also when the set is listed.
    for (const bool asGraded : { true, false }) {
        const char* state = asGraded ? "as graded" : "changed";
        QTest::addRow("%s: position 0", state)
            << 5 << Rows { first } << split("01,03,05,07,12,1等,,0") << asGraded << -1;
        QTest::addRow("%s: position beyond the list", state)
            << 5 << Rows { other, first } << split("01,03,05,07,12,1等,,3") << asGraded << -1;
        QTest::addRow("%s: empty position", state)
            << 5 << Rows { first } << split("01,03,05,07,12,1等,,") << asGraded << -1;
        QTest::addRow("%s: position that is no number", state)
            << 5 << Rows { first } << split("01,03,05,07,12,1等,,x") << asGraded << -1;
        QTest::addRow("%s: negative position", state)
            << 5 << Rows { first } << split("01,03,05,07,12,1等,,-1") << asGraded << -1;
        QTest::addRow("%s: hit row without a position cell", state)
            << 5 << Rows { first } << split("01,03,05,07,12") << asGraded << -1;
        QTest::addRow("%s: empty list", state) << 5 << Rows {} << split("01,03,05,07,12,1等,,1") << asGraded << -1;
    }

    // The position is read as the runtime reads numbers and truncated toward zero.
    QTest::newRow("blank-led position") << 5 << Rows { other, first } << split("01,03,05,07,12,1等,, 2") << true << 1;
    QTest::newRow("fractional position") << 5 << Rows { other, first } << split("01,03,05,07,12,1等,,2.9") << true << 1;
    QTest::newRow("fraction below one reads as the first")
        << 5 << Rows { first, other } << split("01,03,05,07,12,1等,,0.5") << true << 0;
    QTest::newRow("position with trailing text")
        << 5 << Rows { other, first } << split("01,03,05,07,12,1等,,2x") << true << 1;
}

void TestHitJump::setRowOfHit()
{
    QFETCH(int, K);
    QFETCH(QList<QStringList>, sets);
    QFETCH(QStringList, hit);
    QFETCH(bool, asGraded);
    QFETCH(int, row);
    const Game& g = gameOf(K);
    // The set list keeps the grade and marker cells beside the numbers.
    QCOMPARE(hits::setRowOfHit(g, hit, storeOf(sets, g.K + 2), asGraded), row);
}

QTEST_GUILESS_MAIN(TestHitJump)
#include "tst_hit_jump.moc"
