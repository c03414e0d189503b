/*
 * Data-driven tests for three free functions of the choice code. panelNumber turns a column and a
 * cell text into a number for the game picked by its count of main numbers. holdsSet asks whether
 * any row's first seven texts equal a set's. dockedPlace places a drawer beside the main window.
 * holdsSet's answers are checked again against a RowStore filled with the same rows, through its
 * per-row match and its own key lookup.
 */
#include <QtTest>

#include "choice/chosen_list.h"
#include "game/game.h"
#include "platform/rowstore.h"
#include "support/game_helpers.h"

using namespace zelvo;

class TestChosenList : public QObject {
    Q_OBJECT

private slots:
    void panelNumber_data();
    void panelNumber();
    void holdsSet_data();
    void holdsSet();
    void dockedPlace_data();
    void dockedPlace();
};

void TestChosenList::panelNumber_data()
{
    QTest::addColumn<int>("K"); // the game by its count of main numbers
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lit"); // 0: none

    QTest::newRow("zelvo7 two digits") << 7 << 0 << "07" << 7;
    QTest::newRow("zelvo7 highest") << 7 << 3 << "37" << 37;
    QTest::newRow("zelvo7 one digit in a middle column") << 7 << 3 << "7" << 0;
    QTest::newRow("zelvo7 one digit in the last column") << 7 << 6 << "7" << 7;
    QTest::newRow("zelvo7 two digits in the last column") << 7 << 6 << "07" << 7;
    QTest::newRow("zelvo7 one digit 9 in the last column") << 7 << 6 << "9" << 9;
    QTest::newRow("zelvo7 zero in the last column") << 7 << 6 << "0" << 0;
    QTest::newRow("zelvo7 two zeros") << 7 << 0 << "00" << 0;
    QTest::newRow("zelvo7 above the highest") << 7 << 0 << "38" << 0;
    QTest::newRow("zelvo7 blank before") << 7 << 6 << " 7" << 0;
    QTest::newRow("zelvo7 blank after") << 7 << 0 << "07 " << 0;
    QTest::newRow("zelvo7 empty") << 7 << 6 << "" << 0;
    QTest::newRow("zelvo7 three digits") << 7 << 0 << "007" << 0;
    QTest::newRow("zelvo7 sign") << 7 << 0 << "+7" << 0;
    // Column 7 lies past zelvo7's ball columns 0 to 6, so even a valid text gives no number.
    QTest::newRow("zelvo7 no ball column") << 7 << 7 << "07" << 0;
    // The highest accepted number follows the game: 43 for zelvo6 and 31 for zelvo5, against 37
    // for zelvo7.
    QTest::newRow("zelvo6 highest") << 6 << 0 << "43" << 43;
    QTest::newRow("zelvo6 one digit in the last column") << 6 << 5 << "7" << 0;
    QTest::newRow("zelvo6 above the highest") << 6 << 5 << "44" << 0;
    QTest::newRow("zelvo5 highest") << 5 << 4 << "31" << 31;
    QTest::newRow("zelvo5 one digit in the last column") << 5 << 4 << "1" << 0;
    QTest::newRow("zelvo5 above the highest") << 5 << 0 << "32" << 0;
}

// The number panel compares texts, unlike the strip: only zelvo7's last ball column also reads "1" .. "9".
void TestChosenList::panelNumber()
{
    QFETCH(int, K);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(int, lit);
    const std::optional<int> n = choice::panelNumber(test::gameOf(K), column, text);
    // No number maps to 0 through value_or; this works as a marker because 0 is never returned, as
    // the zero rows show.
    QCOMPARE(n.value_or(0), lit);
}

void TestChosenList::holdsSet_data()
{
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<bool>("held");

    const QStringList a { "01", "05", "09", "13", "17", "21", "25" };
    QTest::newRow("empty list") << QList<QStringList> {} << a << false;
    // Only the first seven cells count: the second row matches them though its two further cells
    // differ from the set's.
    QTest::newRow("same texts, further cells differ")
        << QList<QStringList> { { "02", "03", "04", "05", "06", "07", "08", "", "" }, a + QStringList { "x", "y" } }
        << (a + QStringList { "1等", "" }) << true;
    QTest::newRow("only the last number differs")
        << QList<QStringList> { { "01", "05", "09", "13", "17", "21", "26" } } << a << false;
    QTest::newRow("7 is not 07") << QList<QStringList> { { "7", "08", "09", "10", "11", "12", "13" } }
                                 << QStringList { "07", "08", "09", "10", "11", "12", "13" } << false;
    QTest::newRow("same numbers in another order")
        << QList<QStringList> { { "05", "01", "09", "13", "17", "21", "25" } } << a << false;
    // A one-text set is held by a row whose other six key cells are empty.
    QTest::newRow("empty cells are texts too")
        << QList<QStringList> { { "01", "", "", "", "", "", "" } } << QStringList { "01" } << true;
    const QStringList odd { "abc", " 07", "09", "13", "17", "21", "25" };
    QTest::newRow("other texts, held") << QList<QStringList> { a, odd } << odd << true;
    QTest::newRow("other texts, not held")
        << QList<QStringList> { a, odd } << QStringList { "abc", "07", "09", "13", "17", "21", "25" } << false;
}

void TestChosenList::holdsSet()
{
    QFETCH(QList<QStringList>, rows);
    QFETCH(QStringList, set);
    QFETCH(bool, held);
    QCOMPARE(choice::holdsSet(rows, set, 7), held);

    // The same answers from a list's rows: the row-by-row match of Jump & Choice and the list's own keys.
    rb::RowStore store(9);
    store.setKeyColumns(7);
    for (const QStringList& row : rows)
        store.append(row);
    const rb::RowStore::SetTexts match(set, 7);
    bool matched = false;
    for (int r = 0; r < store.rowCount(); ++r)
        matched = matched || store.rowHolds(r, match);
    QCOMPARE(matched, held);
    QCOMPARE(store.containsSet(set), held);
}

void TestChosenList::dockedPlace_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<QPoint>("place");

    // Each row fits one rule: left of the screen's middle, x is mainLeft + mainWidth + 10 (0 + 486
    // + 10 = 496); at or right of it, x is mainLeft - 515 (600 gives 85, 512 gives -3). The middle
    // is compared as a real number, so 512 on a 1025-wide screen still docks to the right, at
    // 1008.
    QTest::newRow("left edge: right of it") << 1024 << 0 << 486 << QPoint(496, 23);
    QTest::newRow("right half: left of it") << 1024 << 600 << 486 << QPoint(85, 23);
    QTest::newRow("exactly half: left of it, partly off the screen") << 1024 << 512 << 486 << QPoint(-3, 23);
    QTest::newRow("odd width: 512 is below 512.5") << 1025 << 512 << 486 << QPoint(1008, 23);
    QTest::newRow("one below half") << 1024 << 511 << 466 << QPoint(987, 23);
    QTest::newRow("left of the screen") << 1280 << -40 << 486 << QPoint(456, 23);
}

// The drawer's placement, taken as computed: no clamping to the screen.
void TestChosenList::dockedPlace()
{
    QFETCH(int, screenWidth);
    QFETCH(int, mainLeft);
    QFETCH(int, mainWidth);
    QFETCH(QPoint, place);
    // Top is always 22 here, and y comes out one more, 23, in every row.
    QCOMPARE(choice::dockedPlace(mainLeft, 22, mainWidth, screenWidth), place);
}

QTEST_GUILESS_MAIN(TestChosenList)
#include "tst_chosen_list.moc"
