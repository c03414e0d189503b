/*
 * Checks the hit file writer: a stored hit list is turned into lines by hitFileLines and written
 * by writeHitFile. The file is a count line followed by one line per hit, holding the number cells
 * and the grade. The blank and position cells are left out. The tests also show that a second
 * write replaces the file, and that a failed write returns false. It adds a platform message only
 * when reporting is asked for.
 */
#include "game/game.h"
#include "hits/hit_file.h"
#include "platform/services.h"
#include "support/game_helpers.h"
#include "support/row_helpers.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace zelvo;
using namespace zelvo::hits;

using zelvo::test::gameOf;
using zelvo::test::readAll;
using zelvo::test::split;

namespace {

// The hit list file of rows as the hit list holds them (the set's cells, the grade, "" and the position).
bool writeHits(const QString& path, const Game& g, const QList<QStringList>& hitRows, bool report = true)
{
    // The store is K + 3 wide: K number cells, the grade, a blank cell and the position. Only the
    // first K + 1 of these reach the file.
    return writeHitFile(path, hitFileLines(g, zelvo::test::storeOf(hitRows, g.K + 3)), report);
}

} // namespace

class TestHitFile : public QObject {
    Q_OBJECT

private slots:
    void contents_data();
    void contents();
    void replacesExistingFile();
    void failedWrite();
};

void TestHitFile::contents_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<QList<QStringList>>("hitRows");
    QTest::addColumn<QByteArray>("expected");

    // A ten-cell row for K = 7 ends up as eight fields; the trailing ",,12" is dropped.
    QTest::newRow("7: one hit") << 7 << QList<QStringList> { split("02,11,17,23,29,30,35,4等,,12") }
                                << QByteArray("1\n02,11,17,23,29,30,35,4等\n");
    // The cells are copied as text, so "1,3,5" stays unpadded and "01" keeps its zero.
    QTest::newRow("7: cells written as listed")
        << 7 << QList<QStringList> { split("1,3,5,7,12,20,30,1等,,1"), split("01,02,03,05,35,36,37,6等,,40") }
        << QByteArray("2\n1,3,5,7,12,20,30,1等\n01,02,03,05,35,36,37,6等\n");
    QTest::newRow("6: seven fields") << 6 << QList<QStringList> { split("01,03,05,07,12,43,3等,,5") }
                                     << QByteArray("1\n01,03,05,07,12,43,3等\n");
    QTest::newRow("5: six fields") << 5
                                   << QList<QStringList> { split("01,03,05,07,31,3等,,8"),
                                          split("01,03,05,09,31,4等,,9") }
                                   << QByteArray("2\n01,03,05,07,31,3等\n01,03,05,09,31,4等\n");
    // A two-cell row still gets K + 1 = 6 fields, so four empty fields follow "01,03", giving five
    // commas in all.
    QTest::newRow("5: short row keeps its commas")
        << 5 << QList<QStringList> { split("01,03") } << QByteArray("1\n01,03,,,,\n");
    // An empty list still writes the count line.
    QTest::newRow("no hits") << 7 << QList<QStringList>() << QByteArray("0\n");
}

void TestHitFile::contents()
{
    QFETCH(int, K);
    QFETCH(QList<QStringList>, hitRows);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file takes the game's own hit file name inside the temporary folder.
    const QString path = dir.filePath(gameOf(K).hitFile);

    QVERIFY(writeHits(path, gameOf(K), hitRows));
    QCOMPARE(readAll(path), expected);
}

void TestHitFile::replacesExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("hits.txt"));
    const Game& g = zelvo6Game();

    // The first write leaves a two-hit file behind; the second must replace it, not append to it.
    QVERIFY(writeHits(path, g, { split("01,03,05,07,12,43,3等,,5"), split("01,03,05,07,13,43,4等,,6") }));
    QVERIFY(writeHits(path, g, { split("02,04,06,08,10,12,5等,,1") }));
    // The count line says 1, so nothing of the earlier two rows remains.
    QCOMPARE(readAll(path), QByteArray("1\n02,04,06,08,10,12,5等\n"));
}

void TestHitFile::failedWrite()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Game& g = zelvo7Game();
    const QList<QStringList> rows = { split("02,11,17,23,29,30,35,4等,,12") };

    // With the seams enabled, messages are recorded in platform::seams().messages; the exact-list
    // compare below needs the record to start empty here.
    platform::seams().enabled = true;
    platform::resetServices();

    // A folder that does not exist: reported, nothing created.
    QVERIFY(!writeHits(dir.filePath(QStringLiteral("missing/hits.txt")), g, rows));
    QCOMPARE(platform::seams().messages, QStringList { QStringLiteral("ファイルを保存できませんでした") });
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing/hits.txt"))));

    // A name taken by a folder: reported, and the folder stays as it was.
    const QString taken = dir.filePath(QStringLiteral("taken"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    QVERIFY(!writeHits(taken, g, rows));
    // The second failure adds exactly one more message.
    QCOMPARE(platform::seams().messages.size(), 2);
    QVERIFY(QFileInfo(taken).isDir());

    // Without reporting the failure is only returned.
    QVERIFY(!writeHits(taken, g, rows, false));
    // With report false, the count stays at 2: the failure is returned and nothing is recorded.
    QCOMPARE(platform::seams().messages.size(), 2);
}

QTEST_GUILESS_MAIN(TestHitFile)
#include "tst_hit_file.moc"
