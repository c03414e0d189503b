/*
 * Checks the text-file layer from reading to saving. A block reader splits bytes into lines on LF,
 * CR or CRLF and drops a leading byte-order mark; the whole-file read must give the same lines,
 * and only regular files or links to them are opened. Field splitting shares number texts and
 * counts the heap other texts take, and a heap floor estimated before decoding must never exceed
 * what decoding keeps. The counted-lines reader refuses a list over its budget before handing any
 * line on. The block writer and the atomic file save are run against devices and file-size limits
 * that fail at chosen bytes.
 */
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/services.h"
#include "platform/textfile.h"
#include "support/failing_device.h"
#include "support/file_helpers.h"
#include "support/process_limits.h"
#include "support/special_files.h"

using namespace platform;

namespace {

// Reads the bytes through TextLineReader over an in-memory buffer, collecting lines until readLine
// returns false.
QStringList readLines(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader reader(buffer);
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines << line;
    return lines;
}

// 10,000 set lines: some 210 KB, several of the writer's blocks.
QStringList setLines()
{
    // The count line "10000", then lines whose first field cycles 01 to 37, zero-padded: i = 40
    // gives 40 % 37 + 1 = 4, so "04". Each line is 20 characters plus LF, so joined() gives 6 +
    // 10,000 × 21 = 210,006 bytes, which is past three 65,536-byte blocks.
    QStringList lines { QStringLiteral("10000") };
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("%1,02,03,04,05,06,07").arg(i % 37 + 1, 2, 10, QLatin1Char('0'));
    return lines;
}

QByteArray joined(const QStringList& lines)
{
    // Every line, the last included, ends in LF, which is the byte stream the writer is expected
    // to produce.
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// The files in a folder, so a test sees that a failed atomic write left no part-written file behind.
QStringList filesIn(const QString& folder)
{
    // Hidden and System are included so that a dot-named companion file left by a failed save
    // would still be listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

constexpr qsizetype kBlock = 1 << 16; // the reader's and the writer's block

} // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    // Resets the shared seams before every test function, so the message capture and memory budget
    // one test sets never leak into the next.
    void init() { seams() = Seams {}; }
    void readerSplitsLines_data();
    void readerSplitsLines();
    void readerSkipsLines();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void fieldsShareNumberTexts();
    void leastTextHeap_data();
    void leastTextHeap();
    void countedLinesLeastHeap_data();
    void countedLinesLeastHeap();
    void writerFailsAtAnyByte_data();
    void writerFailsAtAnyByte();
    void fileWriteFailureKeepsTheOldFile_data();
    void fileWriteFailureKeepsTheOldFile();
};

void TestTextFile::readerSplitsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    // kBlock - 1 letters put a line end's first byte on the last byte of the first block.
    const QString a(kBlock - 1, QLatin1Char('a'));
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("one line end") << QByteArray("\n") << QStringList { "" };
    QTest::newRow("mixed line ends") << QByteArray("a\r\nb\rc\nd") << QStringList { "a", "b", "c", "d" };
    // The first CR ends "a"; the following CRLF then ends an empty line.
    QTest::newRow("CR CR LF is two lines") << QByteArray("a\r\r\nb") << QStringList { "a", "", "b" };
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "1\n2")
                                     << QStringList { "1", "2" };
    // A mark with nothing after it gives no lines, unlike "\n", which gives one empty line.
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF") << QStringList();
    // Only a mark at the very start is dropped; one later in the text decodes to U+FEFF inside its
    // line.
    QTest::newRow("mark later is text") << QByteArray("1\n\xEF\xBB\xBF"
                                                      "2")
                                        << QStringList { "1", QStringLiteral("\uFEFF2") };
    QTest::newRow("UTF-8") << QByteArray("\xE2\x98\x85,05\n") << QStringList { QStringLiteral("★,05") };
    // A CR that ends one block and the LF that starts the next are one line end.
    QTest::newRow("CRLF across blocks") << (a.toUtf8() + "\r\nb") << QStringList { a, "b" };
    QTest::newRow("CR at a block end") << (a.toUtf8() + "\rb") << QStringList { a, "b" };
    // A CR as the last byte ends the line without adding an empty one after it.
    QTest::newRow("CR at a block end, then the end") << (a.toUtf8() + "\r") << QStringList { a };
    // 3 × 65,536 + 5 characters spans four blocks, so a line must keep growing across reads.
    const QString longLine(3 * kBlock + 5, QLatin1Char('x'));
    QTest::newRow("line longer than blocks")
        << ("1\n" + longLine.toUtf8() + "\n2") << QStringList { "1", longLine, "2" };
    // Lines that end in CR before the next LF of the block, and the other way round, over several blocks.
    QStringList lines;
    QByteArray bytes;
    for (int i = 0; i < 30000; ++i) {
        lines << QString::number(i);
        // Endings cycle CR, LF, CRLF ("0\r1\n2\r\n3\r…"), so a CR followed by a digit must not be
        // taken as half of a CRLF.
        bytes += QByteArray::number(i) + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
    }
    QTest::newRow("line ends mixed over many blocks") << bytes << lines;
}

void TestTextFile::readerSplitsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QCOMPARE(readLines(bytes), lines);
    // The whole-file read gives the same lines.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lines.txt"));
    // The same bytes go through the file path of ReadTextLines and must give the same lines as the
    // buffer.
    zelvo::test::writeBytes(path, bytes);
    const std::optional<QStringList> read = ReadTextLines(path);
    QVERIFY(read);
    QCOMPARE(*read, lines);
}

void TestTextFile::readerSkipsLines()
{
    QBuffer buffer;
    // CRLF ends "count", "ab" and an empty line; LF ends "cde"; "f" has no line end.
    buffer.setData("count\r\nab\r\n\r\ncde\nf");
    buffer.open(QIODevice::ReadOnly);
    TextLineReader reader(buffer);
    QString line;
    QVERIFY(reader.readLine(line));
    QCOMPARE(reader.skipLines(2), 2); // "ab" and ""
    QVERIFY(reader.readLine(line));
    QCOMPARE(line, QStringLiteral("cde"));
    // Ten lines are asked for but only "f" is left, so 1 comes back; reaching the end is not a
    // failure.
    QCOMPARE(reader.skipLines(10), 1);
    QVERIFY(!reader.readLine(line));
    QVERIFY(!reader.failed());
}

void TestTextFile::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("file") << "file" << true;
    QTest::newRow("link to a file") << "link" << true;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("named pipe") << "fifo" << false;
    QTest::newRow("device") << "device" << false;
}

void TestTextFile::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("file.txt"));
    zelvo::test::writeBytes(file, "1\n01,02\n");
    // For "file" the test then reads the written file itself; for "link" it makes a symbolic link
    // to that file at the path given back.
    QString path = zelvo::test::placeNoFile(kind, dir.filePath(QStringLiteral("other.txt")));
    QVERIFY(!path.isEmpty());
    if (kind == QLatin1String("file"))
        path = file;
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(file, path));

    // All three entry points must agree: a link to a regular file is accepted, and a folder, pipe
    // or device is refused by each.
    QCOMPARE(IsRegularFile(path), read);
    QCOMPARE(OpenRegularFile(path) != nullptr, read);
    const std::optional<QStringList> lines = ReadTextLines(path);
    QCOMPARE(lines.has_value(), read);
    if (read)
        QCOMPARE(*lines, QStringList({ "1", "01,02" }));
}

void TestTextFile::fieldsShareNumberTexts()
{
    QStringList fields;
    // Only three fields are taken, so the fourth "07" is dropped; all three are number texts and
    // count no heap.
    QCOMPARE(AppendFields(fields, "07,7,37,07", ',', 3), 0);
    QCOMPARE(fields, QStringList({ "07", "7", "37" }));
    QStringList more;
    AppendFields(more, "07", ',', 1);
    // Equal data pointers show the second "07" is the same shared text, not a new allocation.
    QCOMPARE(more.first().constData(), fields.first().constData());

    // Other texts are counted with what they take on the heap; missing fields are empty and cost nothing.
    fields.clear();
    // " 7" is not a number text because of its blank; of the four fields asked for, the missing
    // two come back empty.
    const qint64 heap = AppendFields(fields, QByteArray(" 7,") + QByteArray(100, 'x'), ',', 4);
    QCOMPARE(fields, QStringList({ " 7", QString(100, QLatin1Char('x')), "", "" }));
    // A floor of 16 bytes per text plus two per UTF-16 unit: 2 × 16 + 2 × 102 = 236.
    QVERIFY2(heap >= 2 * 16 + 2 * (2 + 100), qPrintable(QString::number(heap)));
}

void TestTextFile::leastTextHeap_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("number text") << QByteArray("07");
    QTest::newRow("one letter") << QByteArray("x");
    QTest::newRow("a draw line") << QByteArray("01,02,03,04,05,06,07,08,09");
    QTest::newRow("three-byte characters") << QByteArray("ハズレハズレハズレハズレ");
    QTest::newRow("four-byte characters") << QByteArray("\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    QTest::newRow("invalid bytes") << QByteArray("\xF4\x90\x80\x80\xC0\x80\xE0\x80\x80\xFF");
    QTest::newRow("cut-off character") << QByteArray("ab\xE3\x83");
    QTest::newRow("long text") << QByteArray(1000, 'y') + "ハズレ";
}

// The least heap told before decoding is never more than what decoding keeps, so no text that fits is refused.
void TestTextFile::leastTextHeap()
{
    QFETCH(QByteArray, bytes);
    qint64 heap = 0;
    DecodeText(bytes, heap);
    const qint64 least = LeastTextHeapBytes(bytes);
    QVERIFY2(least <= heap, qPrintable(QStringLiteral("%1 > %2").arg(least).arg(heap)));
    // A text that decoding keeps at no cost, such as the empty one, must also be estimated at
    // zero, and the other way round.
    QCOMPARE(least > 0, heap > 0);
}

void TestTextFile::countedLinesLeastHeap_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<bool>("least"); // the first pass is told each line's least heap
    QTest::addColumn<int>("status"); // CountedLines::Status
    QTest::addColumn<int>("taken"); // lines handed to take

    // Five lines of 20 bytes, each counted with 10 bytes and, when told, its 20 bytes: 150 in all.
    const int ok = int(CountedLines::Status::Ok);
    const int tooLarge = int(CountedLines::Status::TooLarge);
    // 5 × (10 + 20) = 150 fits exactly; at 149 the first pass refuses before take is called once.
    QTest::newRow("texts within") << QByteArray("5") << qint64(150) << true << ok << 5;
    QTest::newRow("texts beyond: refused before any line is kept")
        << QByteArray("5") << qint64(149) << true << tooLarge << 0;
    // With no least-heap function the first pass counts only 5 × 10 = 50, so 149 is enough.
    QTest::newRow("not told: the lines are read") << QByteArray("5") << qint64(149) << false << ok << 5;
    // Count 2: only two lines are counted, 2 × 30 = 60, and only two are taken.
    QTest::newRow("lines beyond the count are not counted") << QByteArray("2") << qint64(60) << true << ok << 2;
    // A count beyond the lines present costs only the five lines that are there.
    QTest::newRow("huge count") << QByteArray("99999999999") << qint64(150) << true << ok << 5;
}

void TestTextFile::countedLinesLeastHeap()
{
    QFETCH(QByteArray, count);
    QFETCH(qint64, budget);
    QFETCH(bool, least);
    QFETCH(int, status);
    QFETCH(int, taken);
    QBuffer buffer;
    buffer.setData(count + '\n' + QByteArray("01234567890123456789\n").repeated(5));
    buffer.open(QIODevice::ReadOnly);
    int takes = 0;
    // take counts its calls and reports no heap, so only the first pass's figures meet the budget.
    const CountedLines read = ReadCountedLines(
        buffer, 10, budget, [](const QString& countLine) { return countLine.toLongLong(); }, [](qint64) {},
        [&takes](QByteArrayView) {
            ++takes;
            return qint64(0);
        },
        least ? std::function<qint64(QByteArrayView)>([](QByteArrayView line) { return qint64(line.size()); })
              : std::function<qint64(QByteArrayView)>());
    QCOMPARE(int(read.status), status);
    QCOMPARE(takes, taken);
}

void TestTextFile::writerFailsAtAnyByte_data()
{
    QTest::addColumn<qint64>("capacity");
    const qint64 total = joined(setLines()).size();
    // Capacities around the first block boundary, then one byte short of the whole output and
    // exactly enough for it.
    QTest::newRow("nothing") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("one block less a byte") << qint64(kBlock - 1);
    QTest::newRow("one block") << qint64(kBlock);
    QTest::newRow("one block and a byte") << qint64(kBlock + 1);
    QTest::newRow("all but the last byte") << total - 1;
    QTest::newRow("room for all") << total;
}

void TestTextFile::writerFailsAtAnyByte()
{
    QFETCH(qint64, capacity);
    const QStringList lines = setLines();
    const QByteArray expected = joined(lines);
    zelvo::test::FailingDevice device(capacity);
    // A failed write must still have passed on exactly the bytes that fit, never skipping or
    // repeating any.
    const bool fits = capacity >= expected.size();
    // The writer every save runs, with the text lines' blocks a save of lines makes.
    QCOMPARE(WriteBlocks(device, TextLineBlocks(lines.size(), [&](qsizetype i) { return lines.at(i); })), fits);
    QCOMPARE(device.written(), expected.left(capacity));
}

void TestTextFile::fileWriteFailureKeepsTheOldFile_data()
{
    QTest::addColumn<qint64>("limit");
    const qint64 total = joined(setLines()).size();
    // Within the writer's first block the failure shows only when the buffered data is flushed.
    QTest::newRow("fails at the flush") << qint64(100);
    // 196,608 bytes is less than the 210,006 written, so the write fails while writing the fourth
    // block.
    QTest::newRow("fails at a later block") << qint64(3 * kBlock);
    QTest::newRow("fails at the last byte") << total - 1;
}

// A full disk, made by the process's file-size limit: the old file stays as it was, a new one is not created, and
// no part-written file is left behind.
void TestTextFile::fileWriteFailureKeepsTheOldFile()
{
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    const QByteArray old = "2\n01,02,03,04,05,06,07\n08,09,10,11,12,13,14\n";
    zelvo::test::writeBytes(path, old);
    const QStringList lines = setLines();
    {
        // Lowers the process's file-size limit for this scope only; active() guards against a test
        // that passes without any limit in place.
        const zelvo::test::FileSizeLimit full { rlim_t(limit) };
        QVERIFY(full.active());
        QVERIFY(!WriteTextFile(path, lines.size(), [&](qsizetype i) { return lines.at(i); }));
        // Message capture is switched on after WriteTextFile, so the two messages checked below
        // come from the two WriteTextLines calls.
        seams().enabled = true;
        QVERIFY(!WriteTextLines(path, lines));
        // new.txt does not exist yet, and a failed save must not create it.
        QVERIFY(!WriteTextLines(dir.filePath(QStringLiteral("new.txt")), lines));
    }
    QCOMPARE(zelvo::test::readAll(path), old);
    QCOMPARE(seams().messages, QStringList(2, QStringLiteral("ファイルを保存できませんでした")));
    // Only the original file is left: no new file and no companion from either atomic write.
    QCOMPARE(filesIn(dir.path()), QStringList { QStringLiteral("list.txt") });

    // With room again the same write goes through.
    QVERIFY(WriteTextLines(path, lines));
    QCOMPARE(zelvo::test::readAll(path), joined(lines));
}

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
