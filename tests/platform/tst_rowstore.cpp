#include <QtTest>

#include <climits>

#include "platform/rowstore.h"
#include "platform/services.h"

using namespace platform;

namespace {

QStringList cellsOf(const RowStore& store)
{
    QStringList all;
    for (int r = 0; r < store.rowCount(); ++r)
        all << store.rowCells(r).join(QLatin1Char('|'));
    return all;
}

// A store filled with the given rows, each a '|'-joined text.
RowStore storeOf(int columns, const QStringList& rows)
{
    RowStore store(columns);
    for (const QString& row : rows)
        store.append(row.split(QLatin1Char('|')));
    return store;
}

} // namespace

class TestRowStore : public QObject {
    Q_OBJECT
private slots:
    void textsReadBackAsWritten_data();
    void textsReadBackAsWritten();
    void wordTableFullKeepsTextsVerbatim();
    void cellsReadAsNumbers_data();
    void cellsReadAsNumbers();
    void cellWritesKeepTextsAndKeys_data();
    void cellWritesKeepTextsAndKeys();
    void sortIsStableByText_data();
    void sortIsStableByText();
    void duplicateTestFollowsEveryWrite();
    void rowHoldsASetsTexts_data();
    void rowHoldsASetsTexts();
    void columnsGrowAndShrink();
};

// Every text a list cell may hold reads back exactly: numbers in either form, grade texts, blanks, a BOM, long and
// odd texts.
void TestRowStore::textsReadBackAsWritten_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::newRow("two-digit numbers") << QStringList { "01", "07", "37", "00", "99" };
    QTest::newRow("one-digit and odd numbers") << QStringList { "5", "0", "100", "007", "-3" };
    QTest::newRow("empty and blanks") << QStringList { "", " ", "  ", " 07", "07 " };
    QTest::newRow("words") << QStringList { "1等", "ハズレ", "abc", "x,y", "\u00a07" };
    QTest::newRow("long and odd") << QStringList { QString(300, QLatin1Char('z')), "\ufeff07", "０７", "a\nb", "\t" };
}

void TestRowStore::textsReadBackAsWritten()
{
    QFETCH(QStringList, cells);
    RowStore store(int(cells.size()) + 1);
    store.append(cells);
    store.append(QStringList { cells.last() }); // short rows read "" beyond their cells
    QCOMPARE(store.rowCells(0), cells + QStringList { QString() });
    QCOMPARE(store.cell(1, 0), cells.last());
    for (int c = 1; c < store.columns(); ++c)
        QCOMPARE(store.cell(1, c), QString());
    QCOMPARE(store.cell(2, 0), QString()); // outside the rows
    QCOMPARE(store.cell(0, store.columns()), QString());
    QCOMPARE(store.value(0, 0), Val(cells.first()));
}

void TestRowStore::wordTableFullKeepsTextsVerbatim()
{
    RowStore store(2);
    store.setKeyColumns(2);
    for (int i = 0; i < 400; ++i)
        store.append(QStringList { QStringLiteral("w%1").arg(i), QStringLiteral("01") });
    for (int i = 0; i < 400; ++i)
        QCOMPARE(store.cell(i, 0), QStringLiteral("w%1").arg(i));
    QVERIFY(store.containsSet(QStringList { "w3", "01" }));
    QVERIFY(store.containsSet(QStringList { "w399", "01" }));
    QVERIFY(!store.containsSet(QStringList { "w400", "01" }));
    QVERIFY(!store.containsSet(QStringList { "w3", "1" }));
}

void TestRowStore::cellsReadAsNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("two digits") << "07" << 7;
    QTest::newRow("two digits 00") << "00" << 0;
    QTest::newRow("two digits 99") << "99" << 99;
    QTest::newRow("one digit") << "7" << 7;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("grade word") << "1等" << 1;
    QTest::newRow("word without a number") << "ハズレ" << 0;
    QTest::newRow("blank") << " " << 0;
    QTest::newRow("leading blank") << " 7" << 7;
    QTest::newRow("trailing letter") << "7a" << 7;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus sign") << "+7" << 7;
    QTest::newRow("three digits") << "007" << 7;
    QTest::newRow("fraction truncates") << " 7.9" << 7;
    QTest::newRow("negative fraction truncates toward zero") << "-7.9" << -7;
    QTest::newRow("letters") << "abc" << 0;
    QTest::newRow("full-width digits are no digits") << "０７" << 0;
    QTest::newRow("long text") << "12 and a long tail" << 12;
    QTest::newRow("beyond the integers") << "99999999999" << INT_MAX;
}

// A cell reads the number the runtime's CInt(Val(text)) gives for its text, whether the store keeps the text as a
// number code, a word or verbatim; "" and every place outside the rows and columns read 0.
void TestRowStore::cellsReadAsNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QCOMPARE(CInt(Val(text)), number);
    // As written into a fresh store (a short text becomes a word), and into one whose word table is full (any text
    // but a number or "" is kept verbatim).
    RowStore fresh(3);
    RowStore full(3);
    for (int i = 0; i < cellcode::kWords; ++i)
        full.append(QStringList { QStringLiteral("w%1").arg(i) });
    for (RowStore* store : { &fresh, &full }) {
        store->append(QStringList { text, QStringLiteral("05") });
        const int row = store->rowCount() - 1;
        QCOMPARE(store->cell(row, 0), text);
        // The row's numbers, unchecked within the row and checked beyond it.
        const RowStore::RowNumbers numbers = store->numbers(row);
        QCOMPARE(numbers.size(), 3);
        QCOMPARE(numbers[0], number);
        QCOMPARE(numbers[1], 5);
        QCOMPARE(numbers[2], 0); // beyond the row's cells
        QCOMPARE(numbers.at(0), number);
        QCOMPARE(numbers.at(1), 5);
        QCOMPARE(numbers.at(2), 0);
        QCOMPARE(numbers.at(3), 0); // beyond the columns
        QCOMPARE(numbers.at(-1), 0);
        QCOMPARE(store->numbers(row + 1).size(), 0); // beyond the rows
        QCOMPARE(store->numbers(row + 1).at(0), 0);
        QCOMPARE(store->numbers(-1).at(0), 0);
    }
    const CellCode kept = full.code(full.rowCount() - 1, 0);
    QVERIFY(cellcode::numberOf(kept) >= 0 || kept == cellcode::kEmpty || kept == cellcode::kVerbatim);
}

// Rewriting a cell between every kind of text (number, word, verbatim) keeps the row's other cells, and the duplicate
// test follows the new text.
void TestRowStore::cellWritesKeepTextsAndKeys_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("number to number") << "03"
                                      << "04";
    QTest::newRow("number to verbatim") << "03"
                                        << "a long odd text";
    QTest::newRow("verbatim to number") << "a long odd text"
                                        << "04";
    QTest::newRow("verbatim to verbatim") << "a long odd text"
                                          << "another long text";
    QTest::newRow("word to empty") << "1等"
                                   << "";
    QTest::newRow("one digit to two") << "3"
                                      << "03";
}

void TestRowStore::cellWritesKeepTextsAndKeys()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    RowStore store = storeOf(4, { "01|x y z w|02|", "05|06|07|" });
    store.setKeyColumns(3);
    store.setCell(0, 0, first);
    QVERIFY(store.containsSet(QStringList { first, "x y z w", "02" }));
    const quint64 before = store.revision();
    QVERIFY(!store.setCell(0, 0, first)); // the same text: nothing written
    QCOMPARE(store.revision(), before);
    QVERIFY(store.setCell(0, 0, second));
    QVERIFY(store.revision() > before);
    QCOMPARE(store.rowCells(0), (QStringList { second, "x y z w", "02", "" }));
    QCOMPARE(store.rowCells(1), (QStringList { "05", "06", "07", "" }));
    QVERIFY(store.containsSet(QStringList { second, "x y z w", "02" }));
    QVERIFY(!store.containsSet(QStringList { first, "x y z w", "02" }));
    store.setCell(0, 3, QStringLiteral("1等")); // beyond the key cells
    QVERIFY(store.containsSet(QStringList { second, "x y z w", "02" }));
}

void TestRowStore::sortIsStableByText_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("sorted");
    // Texts compare as texts: "5" after "37", "" first, words by their text.
    const QStringList numbers { "37|a", "5|b", "05|c", "|d", "37|e", "1等|f", "ハズレ|g", "10|h" };
    QTest::newRow("numbers and words") << numbers << false
                                       << QStringList { "|d", "05|c", "10|h", "1等|f", "37|a", "37|e", "5|b",
                                              "ハズレ|g" };
    QTest::newRow("descending keeps ties in order")
        << numbers << true << QStringList { "ハズレ|g", "5|b", "37|a", "37|e", "1等|f", "10|h", "05|c", "|d" };
    const QStringList verbatim { "07|a", "a long odd text|b", "07|c", "006|d", "|e" };
    QTest::newRow("with verbatim texts") << verbatim << false
                                         << QStringList { "|e", "006|d", "07|a", "07|c", "a long odd text|b" };
    QTest::newRow("verbatim descending") << verbatim << true
                                         << QStringList { "a long odd text|b", "07|a", "07|c", "006|d", "|e" };
}

void TestRowStore::sortIsStableByText()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, descending);
    QFETCH(QStringList, sorted);
    RowStore store = storeOf(2, rows);
    const quint64 before = store.revision();
    const std::vector<int> order = store.sort(0, descending);
    QCOMPARE(cellsOf(store), sorted);
    QVERIFY(store.revision() > before);
    for (size_t i = 0; i < order.size(); ++i)
        QCOMPARE(store.rowCells(int(i)).join(QLatin1Char('|')), rows.at(order[i]));
}

// The keys are made on the first question and kept by appends, removals, sorts, cell and column writes and clears;
// a list with the same set twice still holds it after one is removed.
void TestRowStore::duplicateTestFollowsEveryWrite()
{
    RowStore store = storeOf(4, { "01|02|03|", "04|05|06|", "01|02|03|", "5|x|06|" });
    store.setKeyColumns(3);
    QVERIFY(store.containsSet(QStringList { "01", "02", "03" }));
    QVERIFY(!store.containsSet(QStringList { "1", "02", "03" }));
    QVERIFY(store.containsSet(QStringList { "5", "x", "06", "ignored" }));
    QVERIFY(!store.containsSet(QStringList { "05", "x", "06" }));
    const CellCode codes[] = { cellcode::twoDigit(4), cellcode::twoDigit(5), cellcode::twoDigit(6) };
    QVERIFY(store.containsCodes(codes));

    store.remove(0);
    QVERIFY(store.containsSet(QStringList { "01", "02", "03" }));
    store.remove(1);
    QVERIFY(!store.containsSet(QStringList { "01", "02", "03" }));
    store.append(QStringList { "07", "08" }); // a short row: its third key cell is ""
    QVERIFY(store.containsSet(QStringList { "07", "08" }));
    QVERIFY(store.containsSet(QStringList { "07", "08", "" }));
    store.sort(0, true);
    QVERIFY(store.containsSet(QStringList { "07", "08" }));
    QVERIFY(store.containsCodes(codes));
    const QString texts[] = { QStringLiteral("05"), QStringLiteral("y") };
    const std::uint8_t choice[] = { 0, 1, 0 };
    store.setColumn(1, texts, choice);
    QCOMPARE(cellsOf(store), (QStringList { "5|05|06|", "07|y||", "04|05|06|" }));
    QVERIFY(store.containsSet(QStringList { "07", "y" }));
    QVERIFY(store.containsSet(QStringList { "5", "05", "06" }));
    QVERIFY(!store.containsSet(QStringList { "5", "x", "06" }));
    QVERIFY(!store.containsSet(QStringList { "07", "08" }));
    store.clear();
    QVERIFY(!store.containsCodes(codes));
    store.appendCodes(codes);
    QVERIFY(store.containsCodes(codes));
    QCOMPARE(store.rowCells(0), (QStringList { "04", "05", "06", "" }));
}

void TestRowStore::rowHoldsASetsTexts_data()
{
    QTest::addColumn<int>("columns"); // of the store
    QTest::addColumn<QString>("row"); // '|'-joined
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<int>("count"); // cells compared
    QTest::addColumn<bool>("held");

    QTest::newRow("number codes") << 4 << "01|05|09|" << QStringList { "01", "05", "09" } << 3 << true;
    QTest::newRow("7 is not 07") << 4 << "7|05|09|" << QStringList { "07", "05", "09" } << 3 << false;
    QTest::newRow("one digit against one digit") << 4 << "7|05|09|" << QStringList { "7", "05", "09" } << 3 << true;
    QTest::newRow("same numbers in another order")
        << 4 << "05|01|09|" << QStringList { "01", "05", "09" } << 3 << false;
    QTest::newRow("words") << 4 << "1等|ハズレ|05|" << QStringList { "1等", "ハズレ", "05" } << 3 << true;
    QTest::newRow("another word") << 4 << "1等|ハズレ|05|" << QStringList { "2等", "ハズレ", "05" } << 3 << false;
    QTest::newRow("word against a number") << 4 << "1等|05|09|" << QStringList { "1", "05", "09" } << 3 << false;
    QTest::newRow("verbatim") << 4 << "a long odd text|05|x|" << QStringList { "a long odd text", "05", "x" } << 3
                              << true;
    QTest::newRow("three digits are no number code")
        << 4 << "007|05|09|" << QStringList { "07", "05", "09" } << 3 << false;
    QTest::newRow("a blank is not empty") << 4 << " |05|09|" << QStringList { "", "05", "09" } << 3 << false;
    QTest::newRow("short row reads empty beyond its cells")
        << 4 << "01|05" << QStringList { "01", "05", "" } << 3 << true;
    QTest::newRow("short row against a number") << 4 << "01|05" << QStringList { "01", "05", "09" } << 3 << false;
    QTest::newRow("missing set cells read empty") << 4 << "01||" << QStringList { "01" } << 3 << true;
    QTest::newRow("missing set cell against a number") << 4 << "01|05|" << QStringList { "01" } << 3 << false;
    QTest::newRow("cells beyond the count are not compared")
        << 4 << "01|05|09|1等" << QStringList { "01", "05", "09", "ハズレ" } << 3 << true;
    QTest::newRow("beyond the columns cells read empty")
        << 2 << "01|05" << QStringList { "01", "05", "", "" } << 4 << true;
    QTest::newRow("beyond the columns against a number")
        << 2 << "01|05" << QStringList { "01", "05", "09" } << 3 << false;
    QTest::newRow("nothing compared") << 4 << "01|05|09|" << QStringList { "02" } << 0 << true;
    QTest::newRow("nine cells, compared as texts")
        << 10 << "01|02|03|04|05|06|07|08|09|" << QStringList { "01", "02", "03", "04", "05", "06", "07", "08", "09" }
        << 9 << true;
    QTest::newRow("nine cells, the last differs")
        << 10 << "01|02|03|04|05|06|07|08|09|" << QStringList { "01", "02", "03", "04", "05", "06", "07", "08", "9" }
        << 9 << false;
}

// A set's texts match a row as texts, position by position, whether the row keeps its cells as number codes, words
// or verbatim, and whether the set is matched by codes (numbers and "" only) or by text.
void TestRowStore::rowHoldsASetsTexts()
{
    QFETCH(int, columns);
    QFETCH(QString, row);
    QFETCH(QStringList, set);
    QFETCH(int, count);
    QFETCH(bool, held);
    // A fresh store keeps short texts as words; one whose word table is full keeps them verbatim.
    RowStore fresh(columns);
    RowStore full(columns);
    for (int i = 0; i < cellcode::kWords; ++i)
        full.append(QStringList { QStringLiteral("w%1").arg(i) });
    const RowStore::SetTexts texts(set, count);
    QCOMPARE(texts.count(), count);
    for (RowStore* store : { &fresh, &full }) {
        store->append(row.split(QLatin1Char('|')));
        const int r = store->rowCount() - 1;
        QCOMPARE(store->rowHolds(r, texts), held);
        for (int c = 0; c < count; ++c)
            QCOMPARE(store->cellHolds(r, c, texts), store->cell(r, c) == set.value(c));
        QVERIFY(!store->rowHolds(r + 1, texts)); // outside the rows
        QVERIFY(!store->rowHolds(-1, texts));
    }
    // The same set given as codes, as a generator gives it, where every text has one.
    std::vector<CellCode> codes;
    for (int c = 0; c < count; ++c)
        codes.push_back(cellcode::numberCode(QStringView(set.value(c))));
    if (count <= 8 && std::find(codes.begin(), codes.end(), cellcode::kVerbatim) == codes.end())
        QCOMPARE(fresh.rowHolds(fresh.rowCount() - 1, RowStore::SetTexts(codes)), held);
}

void TestRowStore::columnsGrowAndShrink()
{
    RowStore store = storeOf(3, { "01|a long odd text|1等", "02|03|04" });
    store.setKeyColumns(2);
    store.setColumns(5);
    QCOMPARE(cellsOf(store), (QStringList { "01|a long odd text|1等||", "02|03|04||" }));
    QVERIFY(store.containsSet(QStringList { "01", "a long odd text" }));
    store.setColumns(1);
    QCOMPARE(cellsOf(store), (QStringList { "01", "02" }));
    QVERIFY(store.containsSet(QStringList { "02" }));
    QVERIFY(store.containsSet(QStringList { "02", "" }));
    store.setColumns(2);
    QCOMPARE(cellsOf(store), (QStringList { "01|", "02|" }));
}

QTEST_GUILESS_MAIN(TestRowStore)
#include "tst_rowstore.moc"
