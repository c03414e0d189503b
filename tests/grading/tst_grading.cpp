/*
 * Checks that a Grader built from a confirmed draw grades a row of cells, sets its marker and
 * builds its hit row. graderFor confirms a fixed draw for each game through confirmDraw and hands
 * its R_List and B_List to Grader::fromLists. outcomeOf returns an index into outcomes(), so each
 * Grade is looked up there. gradeListRows applies the same grading to every row of a RowStore and
 * collects the rows that hit.
 */
#include "game/game.h"
#include "grading/draw_entry.h"
#include "grading/grading.h"
#include "support/game_helpers.h"
#include "support/row_helpers.h"

#include <QtTest>

using namespace zelvo;
using namespace zelvo::grading;

using zelvo::test::gameOf;
using zelvo::test::split;
using zelvo::test::storeOf;

namespace {

// The draw of each game used below, as the dialog confirms it.
Grader graderFor(const Game& g)
{
    // For K = 7 the draw is 01 03 05 07 12 20 30 with bonus 02 09. For K = 6 it is the first six
    // with bonus 09, and for any other K the first five with bonus 09.
    QStringList fields;
    if (g.K == 7)
        fields = split("1,3,5,7,12,20,30,2,9");
    else if (g.K == 6)
        fields = split("1,3,5,7,12,20,9");
    else
        fields = split("1,3,5,7,12,9");
    const DrawEntry entry = confirmDraw(g, fields);
    // Q_ASSERT checks only in debug builds; these fields are in range and distinct, so the entry
    // is expected to be valid.
    Q_ASSERT(entry.valid);
    return Grader::fromLists(g, entry.R_List, entry.B_List);
}

} // namespace

class TestGrading : public QObject {
    Q_OBJECT

private slots:
    void grade_data();
    void grade();
    void gradeListRows();
    void emptyList();
    void invalidDrawMatchesNothing();
};

// For K = 7, seven mains grade 1等, six plus either bonus 2等 and six alone 3等. Five mains grade 4等
// and four grade 5等 whatever the bonus, and three plus any bonus grade 6等. K = 6 runs 6, 5+bonus,
// 5, 4, 3 to 1等..5等, and K = 5 runs 5, 4+bonus, 4, 3 to 1等..4等. Anything else is ハズレ, whose marker
// is the main count when 1 to 3 mains match, and " " otherwise and for every win.
void TestGrading::grade_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("marker");

    // Draw 01 03 05 07 12 20 30, bonus 02 09.
    QTest::newRow("7: 7 main") << 7 << split("01,03,05,07,12,20,30") << "1等"
                               << " ";
    QTest::newRow("7: 6 main + first bonus") << 7 << split("01,02,03,05,07,12,20") << "2等"
                                             << " ";
    QTest::newRow("7: 6 main + second bonus") << 7 << split("01,03,05,07,09,12,20") << "2等"
                                              << " ";
    QTest::newRow("7: 6 main, no bonus") << 7 << split("01,03,05,07,12,20,37") << "3等"
                                         << " ";
    QTest::newRow("7: 5 main") << 7 << split("01,03,05,07,12,36,37") << "4等"
                               << " ";
    QTest::newRow("7: 5 main + both bonus") << 7 << split("01,02,03,05,07,09,12") << "4等"
                                            << " ";
    QTest::newRow("7: 4 main") << 7 << split("01,03,05,07,35,36,37") << "5等"
                               << " ";
    QTest::newRow("7: 4 main + bonus") << 7 << split("01,03,05,07,09,36,37") << "5等"
                                       << " ";
    QTest::newRow("7: 3 main + first bonus") << 7 << split("01,02,03,05,35,36,37") << "6等"
                                             << " ";
    QTest::newRow("7: 3 main + second bonus") << 7 << split("01,03,05,09,35,36,37") << "6等"
                                              << " ";
    QTest::newRow("7: 3 main + both bonus") << 7 << split("01,02,03,05,09,36,37") << "6等"
                                            << " ";
    QTest::newRow("7: 3 main, no bonus") << 7 << split("01,03,05,34,35,36,37") << "ハズレ"
                                         << "3";
    QTest::newRow("7: 2 main + bonus") << 7 << split("01,02,03,09,35,36,37") << "ハズレ"
                                       << "2";
    QTest::newRow("7: 1 main") << 7 << split("01,31,32,34,35,36,37") << "ハズレ"
                               << "1";
    QTest::newRow("7: 0 main + both bonus") << 7 << split("02,09,32,34,35,36,37") << "ハズレ"
                                            << " ";
    QTest::newRow("7: 0 main") << 7 << split("31,32,33,34,35,36,37") << "ハズレ"
                               << " ";
    QTest::newRow("7: unpadded cells match") << 7 << split("1,3,5,7,12,20,30") << "1等"
                                             << " ";
    QTest::newRow("7: unsorted cells") << 7 << split("30,20,12,7,5,3,1") << "1等"
                                       << " ";
    // A repeated number counts once, so seven 01 cells match one main and the set loses with
    // marker 1.
    QTest::newRow("7: repeated drawn number counts once") << 7 << split("01,01,01,01,01,01,01") << "ハズレ"
                                                          << "1";
    // The repeat leaves six distinct mains and no bonus, so the set grades 3等.
    QTest::newRow("7: repeated cell of a 6-match set") << 7 << split("01,01,03,05,07,12,20") << "3等"
                                                       << " ";
    QTest::newRow("7: repeated bonus cell") << 7 << split("02,02,03,05,07,36,37") << "6等"
                                            << " ";
    // Empty, unreadable, negative, zero and huge cells read as numbers that match nothing, so only
    // 05 counts.
    QTest::newRow("7: non-numeric cells") << 7 << split("ab,,x1,-3,0,99999999999,05") << "ハズレ"
                                          << "1";
    // A row shorter than K is graded on the cells it has, so 01 and 03 give marker 2.
    QTest::newRow("7: short row") << 7 << split("01,03") << "ハズレ"
                                  << "2";
    QTest::newRow("7: no cells") << 7 << QStringList() << "ハズレ"
                                 << " ";

    // Draw 01 03 05 07 12 20, bonus 09.
    QTest::newRow("6: 6 main") << 6 << split("01,03,05,07,12,20") << "1等"
                               << " ";
    QTest::newRow("6: 5 main + bonus") << 6 << split("01,03,05,07,09,12") << "2等"
                                       << " ";
    QTest::newRow("6: 5 main, no bonus") << 6 << split("01,03,05,07,12,43") << "3等"
                                         << " ";
    QTest::newRow("6: 4 main") << 6 << split("01,03,05,07,42,43") << "4等"
                               << " ";
    QTest::newRow("6: 4 main + bonus") << 6 << split("01,03,05,07,09,43") << "4等"
                                       << " ";
    QTest::newRow("6: 3 main") << 6 << split("01,03,05,41,42,43") << "5等"
                               << " ";
    QTest::newRow("6: 3 main + bonus") << 6 << split("01,03,05,09,42,43") << "5等"
                                       << " ";
    QTest::newRow("6: 2 main + bonus") << 6 << split("01,03,09,41,42,43") << "ハズレ"
                                       << "2";
    QTest::newRow("6: 1 main") << 6 << split("01,39,40,41,42,43") << "ハズレ"
                               << "1";
    QTest::newRow("6: 0 main + bonus") << 6 << split("09,39,40,41,42,43") << "ハズレ"
                                       << " ";
    QTest::newRow("6: unpadded cells") << 6 << split("1,3,5,7,9,12") << "2等"
                                       << " ";
    QTest::newRow("6: repeated drawn number counts once") << 6 << split("05,05,05,05,05,05") << "ハズレ"
                                                          << "1";
    QTest::newRow("6: repeated cell of a 5-match set") << 6 << split("01,01,03,05,07,12") << "3等"
                                                       << " ";

    // Draw 01 03 05 07 12, bonus 09.
    QTest::newRow("5: 5 main") << 5 << split("01,03,05,07,12") << "1等"
                               << " ";
    QTest::newRow("5: 4 main + bonus") << 5 << split("01,03,05,07,09") << "2等"
                                       << " ";
    QTest::newRow("5: 4 main, no bonus") << 5 << split("01,03,05,07,31") << "3等"
                                         << " ";
    QTest::newRow("5: 3 main") << 5 << split("01,03,05,30,31") << "4等"
                               << " ";
    QTest::newRow("5: 3 main + bonus") << 5 << split("01,03,05,09,31") << "4等"
                                       << " ";
    QTest::newRow("5: 2 main + bonus") << 5 << split("01,03,09,30,31") << "ハズレ"
                                       << "2";
    QTest::newRow("5: 1 main") << 5 << split("12,28,29,30,31") << "ハズレ"
                               << "1";
    QTest::newRow("5: 0 main + bonus") << 5 << split("09,28,29,30,31") << "ハズレ"
                                       << " ";
    QTest::newRow("5: repeated drawn number counts once") << 5 << split("07,07,07,07,07") << "ハズレ"
                                                          << "1";
    QTest::newRow("5: repeated cell of a 4-match set") << 5 << split("01,03,03,05,07") << "3等"
                                                       << " ";
    // Cells as a list file may hold them: read as the runtime reads numbers, "" and text as 0.
    QTest::newRow("6: one-digit, blank-led and odd cells") << 6 << split("1, 03,abc,,99,5x") << "5等"
                                                           << " ";
    QTest::newRow("6: two of odd cells") << 6 << split("1, 03,abc,,99,40") << "ハズレ"
                                         << "2";
    // Five matching cells with the sixth absent grade as five mains without bonus, which is 3等.
    QTest::newRow("6: short row") << 6 << split("01,03,05,07,12") << "3等"
                                  << " ";
    // Numbers past the game's top number, and 0, simply miss; 01 03 05 give marker 3.
    QTest::newRow("7: numbers beyond the game") << 7 << split("01,03,05,70,99,100,0") << "ハズレ"
                                                << "3";
}

void TestGrading::grade()
{
    QFETCH(int, K);
    QFETCH(QStringList, set);
    QFETCH(QString, grade);
    QFETCH(QString, marker);
    const Game& g = gameOf(K);
    const Grader grader = graderFor(g);

    // The set as the second row of a list, with the grade and marker cells the list keeps; the store keeps number
    // cells as codes and other texts as they are, and both grade alike.
    const platform::RowStore rows = storeOf({ split("01,02"), set }, g.K + 2);
    // Row 0 is filler, so the set sits at index 1; that index is what outcomeOf and hitRow take.
    const Grade& result = grader.outcomes()[grader.outcomeOf(rows, 1)];
    QCOMPARE(result.text, grade);
    QCOMPARE(result.marker, marker);
    // Every grade but ハズレ must be a hit with a tier above 0.
    QCOMPARE(result.hit, grade != QStringLiteral("ハズレ"));
    QCOMPARE(result.hit, result.tier > 0);

    // Its hit row: cells 0 .. K-1 as they stand ("" where the set has none), the grade, "" and the position.
    QStringList hit;
    // set.value(c) yields an empty text past the end of a short set, so the expected hit row
    // always has K leading cells; "2" is index 1 counted from 1.
    for (int c = 0; c < g.K; ++c)
        hit << set.value(c);
    hit << grade << QString() << QStringLiteral("2");
    QCOMPARE(grader.hitRow(rows, 1, result), hit);
}

// Row 0 holds an old grade and marker in its last two cells; its mains 31..37 miss the draw, so it
// comes out as ハズレ whatever those cells say.
void TestGrading::gradeListRows()
{
    const Game& g = zelvo7Game();
    const Grader grader = graderFor(g);
    const platform::RowStore rows = storeOf(
        {
            split("31,32,33,34,35,36,37,old,3"), // grades and markers of an earlier draw are not read
            split("1,3,5,7,12,20,30"),
            split("01,03,05,34,35,36,37"),
            split("01,02,03,05,35,36,37"),
        },
        g.K + 2);

    const GradedRows graded = grading::gradeListRows(grader, rows);
    const QList<Grade>& outcomes = grader.outcomes();
    // There is one outcome per row in store order, and hits lists only the winning rows, here 1
    // (1等) and 3 (6等).
    QCOMPARE(graded.outcome.size(), size_t(4));
    QCOMPARE(outcomes[graded.outcome[0]].text, QStringLiteral("ハズレ"));
    QCOMPARE(outcomes[graded.outcome[1]].text, QStringLiteral("1等"));
    QCOMPARE(outcomes[graded.outcome[2]].marker, QStringLiteral("3"));
    QCOMPARE(outcomes[graded.outcome[3]].text, QStringLiteral("6等"));

    // Hit rows in list order: the cells as they stand, the grade, an empty cell and the 1-based position.
    QCOMPARE(graded.hits, std::vector<int>({ 1, 3 }));
    // Hit rows copy the cells as stored, so row 1 keeps its unpadded 1,3,5.
    QCOMPARE(grader.hitRow(rows, 1, outcomes[graded.outcome[1]]), split("1,3,5,7,12,20,30,1等,,2"));
    QCOMPARE(grader.hitRow(rows, 3, outcomes[graded.outcome[3]]), split("01,02,03,05,35,36,37,6等,,4"));
}

// A store of width K + 2 with no rows yields neither outcomes nor hits.
void TestGrading::emptyList()
{
    const Game& g = zelvo5Game();
    const GradedRows graded = grading::gradeListRows(graderFor(g), platform::RowStore(g.K + 2));
    QVERIFY(graded.outcome.empty());
    QVERIFY(graded.hits.empty());
}

void TestGrading::invalidDrawMatchesNothing()
{
    // A draw of zeros (what an invalid entry leaves) must not let empty or non-numeric cells, which read as 0, win.
    const Game& g = zelvo6Game();
    // Every main text is "0", including index 0, and every bonus text is empty, so cells that read
    // as 0 would match if zeros were compared as numbers. The blank marker shows that none counts.
    const Grader grader = Grader::fromLists(g, QStringList(g.K + 1, QStringLiteral("0")), QStringList(g.B + 1));
    const Grade& result = grader.outcomes()[grader.outcomeOf(storeOf({ split(",,ab,0,00,") }, g.K + 2), 0)];
    QCOMPARE(result.text, QStringLiteral("ハズレ"));
    QCOMPARE(result.marker, QStringLiteral(" "));
}

QTEST_GUILESS_MAIN(TestGrading)
#include "tst_grading.moc"
