#include "game/game.h"
#include "setlist/list_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace zelvo;

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

using Rows = QList<QStringList>;
using Status = ListFileContents::Status;

} // namespace

class TestListFile : public QObject {
    Q_OBJECT

private slots:
    void writesFormat();
    void roundTrip_data();
    void roundTrip();
    void countLine_data();
    void countLine();
    void lines_data();
    void lines();
    void fields_data();
    void fields();
    void missingFileCannotOpen();
    void failedWriteKeepsOldFile();
};

void TestListFile::writesFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zelvo7.txt"));
    // Grade and marker cells are not stored; loaded texts go back as they came.
    const Rows rows { { "03", "08", "15", "21", "22", "30", "37", "3等", "1" },
        { "01", "02", "11", "19", "25", "33", "36" }, { "5", "1", "x", "", "", "", "" } };
    QVERIFY(writeListFile(path, rows, 7));
    QCOMPARE(readAll(path), QByteArray("3\n03,08,15,21,22,30,37\n01,02,11,19,25,33,36\n5,1,x,,,,\n"));

    QVERIFY(writeListFile(path, Rows(), 7));
    QCOMPARE(readAll(path), QByteArray("0\n"));
    QCOMPARE(listFileSetLine({ "01", "02" }, 3), QStringLiteral("01,02,"));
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
    QVERIFY(writeListFile(path, rows, g.K));
    const ListFileContents loaded = readListFile(path, g.K);
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(loaded.rows, rows);

    // The cell-by-cell writer gives the same file.
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    QVERIFY(writeListFile(
        other, rowCount, [&rows](int r, int c) { return rows[r][c]; }, g.K));
    QCOMPARE(readAll(other), readAll(path));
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
    const ListFileContents loaded = parseListFile(data, 5);
    if (rows < 0) {
        QCOMPARE(loaded.status, Status::NoData);
        QVERIFY(loaded.rows.isEmpty());
        return;
    }
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(loaded.rows.size(), rows);
    QCOMPARE(loaded.rows.first(), (QStringList { "01", "02", "03", "04", "05" }));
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
    QCOMPARE(loaded.rows, expected);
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
}

void TestListFile::fields()
{
    QFETCH(QString, line);
    QFETCH(int, columns);
    QFETCH(QStringList, expected);
    const ListFileContents loaded = parseListFile(("1\n" + line + "\n").toUtf8(), columns);
    QCOMPARE(loaded.status, Status::Ok);
    QCOMPARE(loaded.rows, Rows { expected });
}

void TestListFile::missingFileCannotOpen()
{
    QTemporaryDir dir;
    QCOMPARE(readListFile(dir.filePath(QStringLiteral("none.txt")), 7).status, Status::CannotOpen);
    QCOMPARE(readListFile(dir.path(), 7).status, Status::CannotOpen);
}

void TestListFile::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    // A name at the length limit: the file exists, but no companion file for an atomic write can be made beside it,
    // whoever runs the test.
    const QString path = dir.filePath(QString(250, QLatin1Char('z')) + QStringLiteral(".txt"));
    writeBytes(path, "1\n01,02,03,04,05\n");
    QVERIFY(!writeListFile(path, Rows { { "06", "07", "08", "09", "10" } }, 5));
    QCOMPARE(readAll(path), QByteArray("1\n01,02,03,04,05\n"));

    // A folder that does not exist.
    QVERIFY(!writeListFile(dir.filePath(QStringLiteral("no/such/list.txt")), Rows(), 5));
}

QTEST_GUILESS_MAIN(TestListFile)
#include "tst_list_file.moc"
