#include "game/game.h"
#include "platform/memory_budget.h"
#include "platform/services.h"
#include "setlist/list_file.h"
#include "support/game_helpers.h"
#include "support/process_limits.h"
#include "support/row_helpers.h"
#include "support/special_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace zelvo;
using zelvo::test::readAll;
using zelvo::test::storeOf;
using zelvo::test::writeBytes;

namespace {

using Rows = QList<QStringList>;
using Status = ListFileContents::Status;

// Every cell of every row of a store.
Rows rowsOf(const platform::RowStore& store)
{
    Rows rows;
    for (int r = 0; r < store.rowCount(); ++r)
        rows << store.rowCells(r);
    return rows;
}

// The list a file of these bytes loads as, read as the loader reads an open file.
ListFileContents readListBytes(QByteArray data, int columns)
{
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readListFile(buffer, columns, columns);
}

} // namespace

class TestListFile : public QObject {
    Q_OBJECT

private slots:
    void writesFormat();
    void roundTrip_data();
    void roundTrip();
    void textsRoundTripThroughSortAndGrades();
    void longFieldRoundTrips();
    void countLine_data();
    void countLine();
    void lines_data();
    void lines();
    void fields_data();
    void fields();
    void noFileCannotOpen_data();
    void noFileCannotOpen();
    void failedWriteKeepsOldFile();
    void memoryBudget_data();
    void memoryBudget();
    void hugeFilesAreRefused_data();
    void hugeFilesAreRefused();
    void memoryRunningOutLoadsNothing_data();
    void memoryRunningOutLoadsNothing();
};

void TestListFile::writesFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zelvo7.txt"));
    // Grade and marker cells, kept beside the numbers as the set list keeps them, are not written; loaded texts go back
    // as they came.
    const Rows rows { { "03", "08", "15", "21", "22", "30", "37", "3等", "1" },
        { "01", "02", "11", "19", "25", "33", "36" }, { "5", "1", "x", "", "", "", "" } };
    QVERIFY(writeListFile(path, storeOf(rows, 9), 7));
    QCOMPARE(readAll(path), QByteArray("3\n03,08,15,21,22,30,37\n01,02,11,19,25,33,36\n5,1,x,,,,\n"));

    QVERIFY(writeListFile(path, storeOf(Rows(), 7), 7));
    QCOMPARE(readAll(path), QByteArray("0\n"));
    // Cells beyond a row are empty; beyond the written columns they are not written.
    QVERIFY(writeListFile(path, storeOf(Rows { { "01", "02" } }, 3), 3));
    QCOMPARE(readAll(path), QByteArray("1\n01,02,\n"));
}

void TestListFile::roundTrip_data()
{
    QTest::addColumn<QString>("gameName");
    QTest::addColumn<int>("rowCount");
    for (const char* name : { "zelvo7", "zelvo6", "zelvo5" }) {
        QTest::addRow("%s one", name) << name << 1;
        QTest::addRow("%s many", name) << name << 1234;
    }
}

void TestListFile::roundTrip()
{
    QFETCH(QString, gameName);
    QFETCH(int, rowCount);
    const Game& g = gameName == QLatin1String("zelvo6") ? zelvo6Game()
        : gameName == QLatin1String("zelvo5")           ? zelvo5Game()
                                                        : zelvo7Game();
    Rows rows;
    for (int r = 0; r < rowCount; ++r) {
        QStringList row;
        for (int c = 0; c < g.K; ++c)
            row << Game::numberText(1 + (r * 7 + c * 3) % g.N);
        rows << row;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(g.listFile);
    QVERIFY(writeListFile(path, storeOf(rows, g.K), g.K));
    const ListFileContents loaded = readListFile(path, g.K);
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(rowsOf(loaded.rows), rows);
    // Two-digit texts are kept as codes, with no text beside them.
    QCOMPARE(loaded.rows.code(rowCount - 1, g.K - 1), platform::cellcode::numberCode(QStringView(rows.last().last())));

    // The loaded store writes the same file again.
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeListFile(other, loaded.rows, g.K));
    QCOMPARE(readAll(other), readAll(path));
}

// A line of ten million digits with no comma is one cell, kept and saved exactly as it was read.
void TestListFile::longFieldRoundTrips()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    const QByteArray field(10'000'000, '7');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("2\n" + field + "\n01,02,03,04,05,06,07\n");
    }
    const ListFileContents loaded = readListFile(path, 7);
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(loaded.rows.rowCount(), 2);
    QCOMPARE(loaded.rows.cell(0, 0), QString::fromLatin1(field));
    QCOMPARE(loaded.rows.cell(0, 1), QString());
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeListFile(other, loaded.rows, 7));
    // Every row is saved with its seven cells.
    QCOMPARE(readAll(other), "2\n" + field + ",,,,,,\n01,02,03,04,05,06,07\n");
}

// Cells read as codes and cells kept verbatim sit side by side in one store: a sort and grade cells written after the
// load leave every text as the file had it, and the save writes the file's bytes again in the new order.
void TestListFile::textsRoundTripThroughSortAndGrades()
{
    const Rows sets { { "5", "", "abc", " 07", "37" }, { "01", "02", "03", "04", "05" },
        { "1", "99", "00", "a text longer than a word", "" }, { "", "03", "05", "07", "12" },
        { "7", "", "5", "00", "9" } };
    QByteArray file = "5\n";
    for (const QStringList& set : sets)
        file += set.join(QLatin1Char(',')).toUtf8() + '\n';
    ListFileContents loaded = readListBytes(file, 5);
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(rowsOf(loaded.rows), sets);
    QCOMPARE(loaded.rows.code(1, 4), platform::cellcode::twoDigit(5));
    QCOMPARE(loaded.rows.code(4, 0), platform::cellcode::numberCode(QByteArrayView("7")));

    platform::RowStore& store = loaded.rows;
    store.setColumns(6);
    const std::vector<int> order = store.sort(0, false);
    const QString grades[] { QStringLiteral("1等"), QStringLiteral("ハズレ") };
    const std::uint8_t choice[] { 0, 1, 1, 0, 1 };
    store.setColumn(5, grades, choice);
    Rows sorted;
    QByteArray sortedFile = "5\n";
    for (int r = 0; r < 5; ++r) {
        sorted << sets.at(order[size_t(r)]);
        sortedFile += sorted.last().join(QLatin1Char(',')).toUtf8() + '\n';
        QCOMPARE(store.rowCells(r).mid(0, 5), sorted.last());
    }
    QCOMPARE(sorted.first().first(), QString());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QVERIFY(writeListFile(path, store, 5));
    QCOMPARE(readAll(path), sortedFile);
}

void TestListFile::countLine_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("rows"); // -1: no data
    const QByteArray sets = "\n01,02,03,04,05\n06,07,08,09,10\n11,12,13,14,15\n";
    QTest::newRow("zero") << "0" + sets << -1;
    QTest::newRow("word") << "abc" + sets << -1;
    QTest::newRow("negative") << "-2" + sets << -1;
    QTest::newRow("fraction") << "2.5" + sets << -1;
    QTest::newRow("number then text") << "2abc" + sets << -1;
    QTest::newRow("empty count line") << sets << -1;
    QTest::newRow("empty file") << QByteArray() << -1;
    QTest::newRow("count without sets") << QByteArray("4\n") << -1;
    QTest::newRow("smaller than lines") << "2" + sets << 2;
    QTest::newRow("equal") << "3" + sets << 3;
    QTest::newRow("larger than lines") << "5" + sets << 3;
    QTest::newRow("beyond 32 bits") << "4294967298" + sets << 3;
    QTest::newRow("beyond 64 bits") << "99999999999999999999999" + sets << 3;
    QTest::newRow("leading zero") << "02" + sets << 2;
    QTest::newRow("blanks around") << " 2 " + sets << 2;
}

void TestListFile::countLine()
{
    QFETCH(QByteArray, data);
    QFETCH(int, rows);
    const ListFileContents loaded = readListBytes(data, 5);
    if (rows < 0) {
        QCOMPARE(loaded.status, Status::NoData);
        QCOMPARE(loaded.rows.rowCount(), 0);
        return;
    }
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(loaded.rows.rowCount(), rows);
    QCOMPARE(loaded.rows.rowCells(0), (QStringList { "01", "02", "03", "04", "05" }));
}

void TestListFile::lines_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Rows>("expected");
    const Rows two { { "01", "02", "03", "04", "05" }, { "06", "07", "08", "09", "10" } };
    QTest::newRow("LF") << QByteArray("2\n01,02,03,04,05\n06,07,08,09,10\n") << two;
    QTest::newRow("CRLF") << QByteArray("2\r\n01,02,03,04,05\r\n06,07,08,09,10\r\n") << two;
    QTest::newRow("CR") << QByteArray("2\r01,02,03,04,05\r06,07,08,09,10\r") << two;
    QTest::newRow("no final line end") << QByteArray("2\n01,02,03,04,05\n06,07,08,09,10") << two;
    QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF"
                                       "2\r\n01,02,03,04,05\r\n06,07,08,09,10\r\n")
                         << two;
    QTest::newRow("blank set line kept") << QByteArray("2\n\n06,07,08,09,10\n")
                                         << Rows { { "", "", "", "", "" }, { "06", "07", "08", "09", "10" } };
    QTest::newRow("byte-order mark of a set line kept") << QByteArray("1\n\xEF\xBB\xBF"
                                                                      "05,05,1,2,3\n")
                                                        << Rows { { QStringLiteral("\uFEFF05"), "05", "1", "2", "3" } };
    QTest::newRow("UTF-8 text unchanged")
        << QByteArray("1\n\xE2\x98\x85,05,1, 2,x\n") << Rows { { QStringLiteral("★"), "05", "1", " 2", "x" } };
}

void TestListFile::lines()
{
    QFETCH(QByteArray, data);
    QFETCH(Rows, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    writeBytes(path, data);
    const ListFileContents loaded = readListFile(path, 5);
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(rowsOf(loaded.rows), expected);
}

void TestListFile::fields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("seven-number line in the six-number game")
        << "01,02,03,04,05,06,07" << 6 << QStringList { "01", "02", "03", "04", "05", "06" };
    QTest::newRow("missing fields") << "01,02" << 5 << QStringList { "01", "02", "", "", "" };
    QTest::newRow("trailing comma") << "01,02,03,04," << 5 << QStringList { "01", "02", "03", "04", "" };
    QTest::newRow("unpadded unsorted") << "9,1,30,05,2" << 5 << QStringList { "9", "1", "30", "05", "2" };
    QTest::newRow("blanks kept") << " 1,2 ,3,4,5" << 5 << QStringList { " 1", "2 ", "3", "4", "5" };
    QTest::newRow("three digits kept") << "100,001,1,01,5a" << 5 << QStringList { "100", "001", "1", "01", "5a" };
    QTest::newRow("text after the last field dropped")
        << "01,02,03,04,05,abc" << 5 << QStringList { "01", "02", "03", "04", "05" };
    QTest::newRow("only separators") << ",,,," << 5 << QStringList { "", "", "", "", "" };
}

void TestListFile::fields()
{
    QFETCH(QString, line);
    QFETCH(int, columns);
    QFETCH(QStringList, expected);
    const ListFileContents loaded = readListBytes(("1\n" + line + "\n").toUtf8(), columns);
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(rowsOf(loaded.rows), Rows { expected });
}

void TestListFile::noFileCannotOpen_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("folder") << "folder";
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("device") << "device";
}

void TestListFile::noFileCannotOpen()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = test::placeNoFile(kind, dir.filePath(QStringLiteral("list.txt")));
    QVERIFY(!path.isEmpty());
    const ListFileContents loaded = readListFile(path, 7);
    QCOMPARE(loaded.status, Status::CannotOpen);
    QCOMPARE(loaded.rows.rowCount(), 0);
}

void TestListFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    // A name at the length limit: the file exists, but no companion file for an atomic write can be made beside it,
    // whoever runs the test.
    const QString path = dir.filePath(QString(250, QLatin1Char('z')) + QStringLiteral(".txt"));
    writeBytes(path, "1\n01,02,03,04,05\n");
    QVERIFY(!writeListFile(path, storeOf(Rows { { "06", "07", "08", "09", "10" } }, 5), 5));
    QCOMPARE(readAll(path), QByteArray("1\n01,02,03,04,05\n"));

    // A folder that does not exist.
    QVERIFY(!writeListFile(dir.filePath(QStringLiteral("no/such/list.txt")), storeOf(Rows(), 5), 5));
}

namespace {

// `count` as the count line, then `lines` lines of `line`.
QByteArray repeated(const QByteArray& count, qsizetype lines, const QByteArray& line)
{
    QByteArray bytes = count + '\n';
    bytes.reserve(bytes.size() + lines * (line.size() + 1));
    for (qsizetype i = 0; i < lines; ++i)
        bytes += line + '\n';
    return bytes;
}

} // namespace

void TestListFile::memoryBudget_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("rows"); // -1: no data
    // The budget holds 100 rows of five number texts, which take no memory of their own.
    const QByteArray set = "01,02,03,04,05";
    QTest::newRow("rows filling the budget") << repeated("100", 100, set) << 100;
    QTest::newRow("one row more") << repeated("101", 101, set) << -1;
    QTest::newRow("huge count, rows within") << repeated("1000000000000", 100, set) << 100;
    QTest::newRow("count within, many lines beyond") << repeated("100", 100000, set) << 100;
    QTest::newRow("huge count over empty lines") << repeated("1000000000000", 100000, QByteArray()) << -1;
    // Texts other than short numbers take memory of their own, counted on top of the rows.
    QTest::newRow("long texts outgrow the budget") << repeated("10", 10, QByteArray(2000, 'x')) << -1;
    QTest::newRow("short texts within") << repeated("10", 10, "a,bb,ccc") << 10;
}

// A list whose rows would not fit the memory budget is refused as "no data" before it is read; a count larger than the
// file costs nothing.
void TestListFile::memoryBudget()
{
    QFETCH(QByteArray, data);
    QFETCH(int, rows);
    platform::seams().memoryBudget = 100 * listRowBytes(5);
    const ListFileContents loaded = readListBytes(data, 5);
    platform::seams().memoryBudget.reset();
    QCOMPARE(loaded.status, rows < 0 ? Status::NoData : Status::Ok);
    QCOMPARE(loaded.rows.rowCount(), qMax(rows, 0));
}

void TestListFile::hugeFilesAreRefused_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("lines");
    // 50 MB each: one row per line would take gigabytes.
    QTest::newRow("25 million one-character sets") << QByteArray("25000000") << QByteArray("1") << 25000000;
    QTest::newRow("50 million empty lines, count 10^12") << QByteArray("1000000000000") << QByteArray() << 50000000;
}

// Files whose rows would outgrow the budget of an ordinary machine many times over: refused before a row is made,
// nothing kept.
void TestListFile::hugeFilesAreRefused()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, line);
    QFETCH(int, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(count + '\n');
        const QByteArray block = repeated(QByteArray(), 1 << 20, line).mid(1);
        for (int written = 0; written < lines; written += 1 << 20)
            file.write(block.left(qsizetype(qMin(lines - written, 1 << 20)) * (line.size() + 1)));
    }
    // The budget of a machine of 8 GB, whatever this one has.
    platform::seams().memoryBudget = platform::MemoryBudgetFor(qint64(8) << 30, {});
    const auto restore = qScopeGuard([] { platform::seams().memoryBudget.reset(); });
    QVERIFY(qint64(lines) * listRowBytes(7) > platform::MemoryBudget());
    const ListFileContents loaded = readListFile(path, 7);
    QCOMPARE(loaded.status, Status::NoData);
    QCOMPARE(loaded.rows.rowCount(), 0);
}

void TestListFile::memoryRunningOutLoadsNothing_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("memory");
    // Number texts take a byte a cell: their rows outgrow a small limit at once.
    QTest::newRow("number codes") << QByteArray("01,02,03,04,05,06,07") << qint64(8 << 20);
    // Other texts are kept with their rows, a few hundred bytes each: they outgrow a larger one on the way.
    QTest::newRow("texts kept verbatim") << QByteArray("01,02,03,04,05,06,not a number") << qint64(128 << 20);
}

// An allocation failure while reading (memory taken by other programs) is answered like a list too large: no data,
// nothing kept, no exception.
void TestListFile::memoryRunningOutLoadsNothing()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, memory);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(repeated("2000000", 2000000, line)) > 0);
    }
    ListFileContents loaded;
    {
        const test::AddressSpaceLimit limit { memory };
        if (!limit.active())
            QSKIP("the address space cannot be limited in this build");
        platform::seams().memoryBudget = std::numeric_limits<qint64>::max();
        loaded = readListFile(path, 7);
        platform::seams().memoryBudget.reset();
    }
    QCOMPARE(loaded.status, Status::NoData);
    QCOMPARE(loaded.rows.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_list_file.moc"
