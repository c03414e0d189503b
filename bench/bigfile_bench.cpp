// Figures of files up to 100 MB: each shape is written to a temporary folder and loaded through the real window
// (the set list's load button, the winning-numbers window's reload button) of the seven-number game. For each: the
// time until the handler returns, what the program did, the peak memory the load took beyond what the program held
// before, and the heap the loaded rows keep per row. "bare s" is the same file read by plain C++ (one read of the
// file in blocks, each field parsed to a byte), the fastest honest form of the same work.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bare_files.h"
#include "game/game.h"
#include "history/history_file.h"
#include "info/infoform.h"
#include "platform/platform.h"
#include "setlist/list_file.h"
#include "shell/mainform.h"
#include "shell/startup.h"

using namespace zelvo;

namespace {

// Writes `lines` lines made by `line(i)` after the count line; returns the file's size.
qint64 writeShape(
    const QString& path, const QByteArray& countLine, qint64 lines, const std::function<QByteArray(qint64)>& line)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    QByteArray block = countLine + '\n';
    for (qint64 i = 0; i < lines; ++i) {
        block += line(i);
        block += '\n';
        if (block.size() > (1 << 20)) {
            file.write(block);
            block.clear();
        }
    }
    file.write(block);
    return file.size();
}

// `count` distinct ascending numbers of 1 .. n, different from line to line.
QByteArray numbersLine(qint64 i, int count, int n)
{
    const int span = n / count;
    QByteArray line;
    for (int c = 0; c < count; ++c) {
        if (c > 0)
            line += ',';
        line += Game::numberText(c * span + 1 + int((i >> (3 * c)) % span)).toLatin1();
    }
    return line;
}

double bareSeconds(const QString& path, int fields)
{
    QElapsedTimer clock;
    clock.start();
    long long rows = 0;
    const std::vector<std::uint8_t> codes = bareLoad(path.toStdString(), fields, rows);
    return clock.nsecsElapsed() / 1e9;
}

struct Shape {
    const char* name;
    bool history; // the history file, else a set list file
    QByteArray countLine; // empty: the number of lines
    qint64 lines;
    std::function<QByteArray(qint64)> line;
};

// The sample history of the game with `digits` digits pasted after the first number of its third draw line (one of
// the five newest draws, shown in the recent-draw labels of the winning-numbers window).
QByteArray historyWithLongField(const Game& g, qint64 digits)
{
    QFile sample(QCoreApplication::applicationDirPath() + QLatin1Char('/') + g.historyFile);
    if (!sample.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = sample.readAll().split('\n');
    if (lines.size() > 3 && digits > 0) {
        QByteArray field(digits, '0');
        for (qint64 i = 0; i < digits; ++i)
            field[i] = char('0' + (i * 7 + i / 10) % 10);
        lines[3].insert(lines[3].indexOf(','), field);
    }
    return lines.join('\n');
}

// The window repainted at once, with every label in it.
double repaintMs(QWidget* w)
{
    QElapsedTimer clock;
    clock.start();
    w->repaint();
    return clock.nsecsElapsed() / 1e6;
}

// The least any reader of the file does: its bytes read at once and decoded into the text the program keeps.
double bareReadMs(const QString& path)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromUtf8(file.readAll());
    return text.isEmpty() ? 0 : clock.nsecsElapsed() / 1e6;
}

// A history file with a field of millions of digits in one of the five newest draws, in every game: the program's
// start-up (the main window and the winning-numbers window built, loaded and painted), the winning-numbers
// window's reload, that window hidden and shown again, and one repaint of the label that shows the long field. The
// same program with the sample history is the honest form of the same work: beyond it, the long field may cost only
// the reading of a larger file, whose least cost "bare read" gives.
bool longFieldsOutsideTheCells(const QTemporaryDir& dir, const QString& only)
{
    struct Case {
        const char* name;
        qint64 digits;
    };
    const std::vector<Case> cases {
        { "no long field", 0 },
        { "a 3 MB field", 3'000'000 },
        { "a 10 MB field", 10'000'000 },
    };
    std::printf("\n%-8s %-24s %12s %10s %9s %14s %14s\n", "game", "history with", "start-up ms", "reload ms", "show ms",
        "label paint ms", "bare read ms");
    bool ok = true;
    for (const Game* g : { &zelvo7Game(), &zelvo6Game(), &zelvo5Game() }) {
        for (const Case& c : cases) {
            const QString name = QStringLiteral("%1, %2").arg(g->program, QString::fromUtf8(c.name));
            if (!name.contains(only) && !QString::fromUtf8(c.name).contains(only))
                continue;
            const QByteArray history = historyWithLongField(*g, c.digits);
            {
                QFile file(dir.filePath(g->historyFile));
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    return false;
                file.write(history);
            }
            platform::seams().enabled = true;
            platform::resetServices();
            platform::seams().applicationFolder = dir.path();
            platform::seams().screen = QSize(1280, 800);
            QElapsedTimer clock;
            clock.start();
            startUp(*g);
            infoForm& info = infoForm::instance();
            info.Show();
            QCoreApplication::processEvents();
            info.repaint();
            const double startUpMs = clock.nsecsElapsed() / 1e6;

            // The long field is the first number of the third draw: its label is the first of a row.
            platform::StaticText* label = nullptr;
            for (const auto& row : info.mainFields)
                if (!row.empty() && (!label || row.front()->Text().size() > label->Text().size()))
                    label = row.front();

            clock.restart();
            info.updateButton->click();
            QCoreApplication::processEvents();
            info.repaint();
            const double reloadMs = clock.nsecsElapsed() / 1e6;

            double showMs = 1e9;
            double paintMs = 1e9;
            for (int i = 0; i < 3; ++i) {
                info.Hide();
                QCoreApplication::processEvents();
                clock.restart();
                info.Show();
                QCoreApplication::processEvents();
                info.repaint();
                showMs = std::min(showMs, clock.nsecsElapsed() / 1e6);
                paintMs = std::min(paintMs, repaintMs(label));
            }
            const bool whole = label && label->Text().size() >= c.digits;
            const double bareMs = bareReadMs(dir.filePath(g->historyFile));
            std::printf("%-8s %-24s %12.1f %10.1f %9.1f %14.3f %14.1f%s\n", qPrintable(g->program), c.name, startUpMs,
                reloadMs, showMs, paintMs, bareMs, whole ? "" : "  (the label lost its text)");
            ok = ok && whole;
            shutDown();
            QCoreApplication::processEvents();
            platform::resetServices();
        }
    }
    return ok;
}

// The median of `rounds` timings of `work`, in microseconds.
double medianMicros(int rounds, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        times.push_back(clock.nsecsElapsed() / 1e3);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The characters at the start (or the end) of `text` that show in `width` pixels of `font`: a cell or label holding
// only them draws what the long field draws.
QString visiblePart(const QString& text, const QFont& font, int width, bool atEnd = false)
{
    const QFontMetrics metrics(font);
    const auto part = [&](qsizetype count) { return atEnd ? text.last(count) : text.first(count); };
    qsizetype count = 0;
    while (count < text.size() && metrics.horizontalAdvance(part(count + 1)) <= width)
        ++count;
    if (count > 0 && count < text.size() && (atEnd ? text.at(text.size() - count) : text.at(count - 1)).isSurrogate())
        --count;
    return part(count);
}

// Fields of 100,000 characters whose first letter lies beyond them, as a file of sets may hold: one paint of a list
// cell 60 pixels wide that shows the field's start, and a label 100 pixels wide, right-aligned as a recent draw's,
// given the field with the letter before it and painted. Each against the same control holding only the characters
// that show, the least a control can do with the field ("visible"); "drawn" is the cell holding what it draws of the
// field, the paint without the search. The part of a long text that shows is found without laying anything out, but
// a run of digits or signs at its edge is drawn in the script of the letter beyond, which is looked for: these fields
// are the longest that search can meet.
bool partsOfLongFields(const QString& only)
{
    const auto repeated = [](const QString& piece, qsizetype length) {
        return piece.repeated((length + piece.size() - 1) / piece.size()).first(length);
    };
    constexpr qsizetype kLength = 100'000;
    struct Field {
        const char* name;
        QString edge; // what shows
        QString run; // what lies between it and the letter
    };
    const QString fullWidthDigits = QStringLiteral("１２３４５６７８９０");
    const QString edge = fullWidthDigits.repeated(20); // more than a cell or label shows: the run lies beyond
    const std::vector<Field> fields {
        { "ASCII digits", {}, repeated(QStringLiteral("1234567890"), kLength) },
        { "full-width digits", {}, repeated(fullWidthDigits, kLength) },
        { "ideographic commas", {}, repeated(QStringLiteral("、"), kLength) },
        { "Japanese signs", {}, repeated(QStringLiteral("「０」、。・ー＋－＝（１）［２］　"), kLength) },
        { "digits, then stars", edge, repeated(QStringLiteral("★"), kLength) },
        { "digits, then emoji", edge, repeated(QStringLiteral("\U0001F600"), kLength) },
        { "digits, then zero-width spaces", edge, repeated(QStringLiteral("\u200B"), kLength) },
    };
    constexpr int kRounds = 301;
    std::printf("\n%-32s %8s %8s %10s %7s %9s %9s %10s %9s\n", "field of 100,000, then a letter", "cell us", "drawn us",
        "visible us", "÷drawn", "÷visible", "label us", "visible us", "÷visible");
    bool ok = true;
    for (const Field& field : fields) {
        const QString name = QStringLiteral("field: ") + QString::fromUtf8(field.name);
        if (!name.contains(only))
            continue;
        const auto cellPaint = [&](const QString& cell) {
            platform::ListBox list;
            list.setColumnCount(1);
            list.setColumnWidths(QStringLiteral("60"));
            list.AddRow(QStringList { cell });
            QImage image(60, 16, QImage::Format_RGB32);
            QPainter painter(&image);
            const auto paint = [&] { list.paintCell(&painter, QRect(0, 0, 60, 16), 0, 0, false); };
            paint(); // the glyph caches filled
            return medianMicros(kRounds, paint);
        };
        const QString cell = field.edge + field.run + QStringLiteral("x");
        const double cellUs = cellPaint(cell);
        // What the cell draws of the field, held on its own: the paint without finding it.
        const double drawnUs = cellPaint(platform::shownPart(cell, 60));
        const double visibleCellUs = cellPaint(visiblePart(cell, platform::ListBox().font(), 58));

        // A label finds what it shows once, when it is given its text: given the text, and painted.
        const auto labelText = [&](const QString& shown) {
            platform::StaticText label;
            label.resize(100, 20);
            label.setTextAlign(2);
            QImage image(100, 20, QImage::Format_RGB32);
            const auto show = [&] {
                label.setText(QString());
                label.setText(shown);
                label.render(&image);
            };
            show();
            return medianMicros(kRounds, show);
        };
        const QString labelled = QStringLiteral("x") + field.run + field.edge;
        const double labelUs = labelText(labelled);
        const double visibleLabelUs = labelText(visiblePart(labelled, platform::StaticText().font(), 100, true));
        std::printf("%-32s %8.1f %8.1f %10.1f %6.1f %8.1f %9.1f %10.1f %8.1f\n", field.name, cellUs, drawnUs,
            visibleCellUs, cellUs / drawnUs, cellUs / visibleCellUs, labelUs, visibleLabelUs, labelUs / visibleLabelUs);
        ok = ok && cellUs > 0 && labelUs > 0;
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const Game& g = zelvo7Game();
    QTemporaryDir dir;
    // The loads run with the budget of a machine of 8 GB, so the shapes that fill it are the same on every machine.
    const qint64 budget = platform::MemoryBudgetFor(qint64(8) << 30, {});
    std::printf(
        "memory budget %.2f GB (a machine of 8 GB); a set row is counted with %lld bytes, a draw line with %lld\n",
        budget / 1e9, listRowBytes(g.K + 2), historyLineBytes(g));

    const std::vector<Shape> shapes {
        { "history: 2,000 draws", true, {}, 2000, [&](qint64 i) { return numbersLine(i, g.K + g.B, g.N); } },
        { "list: 100,000 sets", false, {}, 100000, [&](qint64 i) { return numbersLine(i, g.K, g.N); } },
        { "list: 1M sets", false, {}, 1000000, [&](qint64 i) { return numbersLine(i, g.K, g.N); } },
        { "list: 25M one-character lines", false, {}, 25000000, [](qint64) { return QByteArray("1"); } },
        { "list: 50M empty lines, count 10^12", false, "1000000000000", 50000000, [](qint64) { return QByteArray(); } },
        { "list: 100 MB of sets", false, {}, 100000000 / 21, [&](qint64 i) { return numbersLine(i, g.K, g.N); } },
        { "list: sets filling the budget", false, {}, budget / listRowBytes(g.K + 2) - 1000,
            [&](qint64 i) { return numbersLine(i, g.K, g.N); } },
        { "history: 25M short lines", true, {}, 25000000, [](qint64) { return QByteArray("1"); } },
        { "history: 100 MB of draws", true, {}, 100000000 / 27,
            [&](qint64 i) { return numbersLine(i, g.K + g.B, g.N); } },
        { "history: draws filling the budget", true, {}, budget / (historyLineBytes(g) + 80) - 1000,
            [&](qint64 i) { return numbersLine(i, g.K + g.B, g.N); } },
    };

    std::printf("%-36s %8s %9s %7s %7s %-22s %9s %9s\n", "file", "MB", "rows", "load s", "bare s", "outcome", "peak MB",
        "B/row");
    // An argument picks the shapes whose name holds it.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool ok = true;
    for (const Shape& shape : shapes) {
        if (!QString::fromUtf8(shape.name).contains(only))
            continue;
        const QString path = dir.filePath(shape.history ? g.historyFile : QStringLiteral("list.txt"));
        const QByteArray countLine = shape.countLine.isEmpty() ? QByteArray::number(shape.lines) : shape.countLine;
        const qint64 size = writeShape(path, countLine, shape.lines, shape.line);

        // The program starts on the small sample history; a history shape replaces it only for the reload.
        const QString sample = dir.filePath(QStringLiteral("sample.txt"));
        QFile::remove(sample);
        QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + g.historyFile, sample);
        if (shape.history)
            QFile::rename(path, dir.filePath(QStringLiteral("shape.txt")));
        QFile::remove(dir.filePath(g.historyFile));
        QFile::copy(sample, dir.filePath(g.historyFile));
        platform::seams().enabled = true;
        platform::resetServices();
        platform::seams().applicationFolder = dir.path();
        platform::seams().screen = QSize(1280, 800);
        platform::seams().memoryBudget = budget;
        startUp(g);
        Mainform& m = Mainform::instance();
        QCoreApplication::processEvents();
        if (shape.history) {
            QFile::remove(dir.filePath(g.historyFile));
            QFile::rename(dir.filePath(QStringLiteral("shape.txt")), dir.filePath(g.historyFile));
        } else {
            platform::seams().nextFileNames.push_back(path);
        }

        resetPeak();
        const qint64 before = statusBytes("VmRSS");
        const qint64 heapBefore = heapInUse();
        QElapsedTimer clock;
        clock.start();
        if (shape.history)
            infoForm::instance().updateButton->click();
        else
            m.LoadButton->click();
        QCoreApplication::processEvents();
        const double seconds = clock.nsecsElapsed() / 1e9;
        const qint64 peak = statusBytes("VmHWM") - before;
        const qint64 kept = heapInUse() - heapBefore;

        const int rows = shape.history ? m.matchGrid->ListCount() : m.StrGrid->ListCount();
        const bool loaded = platform::seams().messages.isEmpty();
        const QString outcome = loaded ? QStringLiteral("loaded") : platform::seams().messages.join('/');
        shutDown();
        QCoreApplication::processEvents();
        platform::resetServices();
        // Plain C++ is timed only where the program loads the file: a refused file has no work to compare with. It
        // starts, as the program did, on memory given back to the system.
        resetPeak();
        const QString bare = loaded ? QString::number(bareSeconds(path, shape.history ? g.K + g.B : g.K), 'f', 2)
                                    : QStringLiteral("-");
        std::printf("%-36s %8.1f %9d %7.2f %7s %-*s %9.0f %9s\n", shape.name, size / 1e6, rows, seconds,
            qPrintable(bare), int(22 + outcome.toUtf8().size() - outcome.size()), qPrintable(outcome), peak / 1e6,
            rows > 1000 ? qPrintable(QString::number(double(kept) / rows, 'f', 0)) : "-");
        ok = ok && seconds < 5;
        QFile::remove(path);
        QFile::remove(dir.filePath(g.historyFile));
    }

    // Lists holding very long fields: the load, the selection of the row that holds them (its set is shown in the
    // windows), then the time of one repaint of the whole set list (as a click, a scroll or the window shown again
    // makes), which should cost what a list of short cells costs.
    struct LongFields {
        const char* name;
        int fields;
        qint64 length;
        bool randomBytes;
    };
    const std::vector<LongFields> longFields {
        { "a 10 MB field of digits", 1, 10'000'000, false },
        { "five 10 MB fields of digits", 5, 10'000'000, false },
        { "a 20 MB field of random bytes", 1, 20'000'000, true },
        { "no long field", 0, 0, false },
    };
    std::printf("\n%-36s %7s %10s %10s %6s\n", "list with", "load s", "repaint ms", "select ms", "rows");
    for (const LongFields& shape : longFields) {
        if (!QString::fromUtf8(shape.name).contains(only))
            continue;
        const QString path = dir.filePath(QStringLiteral("long.txt"));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 1;
            file.write(QByteArray::number(shape.fields + 1) + '\n');
            std::uint64_t state = 88172645463325252ULL;
            for (int f = 0; f < shape.fields; ++f) {
                QByteArray field(shape.length, '0');
                for (qint64 i = 0; i < shape.length; ++i) {
                    state ^= state << 13;
                    state ^= state >> 7;
                    state ^= state << 17;
                    const char c = shape.randomBytes ? char(state & 0xff) : char('0' + state % 10);
                    field[i] = c == '\n' || c == '\r' ? ' ' : c;
                }
                file.write(field + '\n');
            }
            file.write(numbersLine(1, g.K, g.N) + '\n');
        }
        QFile::remove(dir.filePath(g.historyFile));
        QFile::copy(
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + g.historyFile, dir.filePath(g.historyFile));
        platform::seams().enabled = true;
        platform::resetServices();
        platform::seams().applicationFolder = dir.path();
        platform::seams().screen = QSize(1280, 800);
        startUp(g);
        Mainform& m = Mainform::instance();
        QCoreApplication::processEvents();
        platform::seams().nextFileNames.push_back(path);
        QElapsedTimer clock;
        clock.start();
        m.LoadButton->click();
        QCoreApplication::processEvents();
        const double load = clock.nsecsElapsed() / 1e9;
        clock.restart();
        m.StrGrid->setListIndex(0);
        QCoreApplication::processEvents();
        const double selectFirst = clock.nsecsElapsed() / 1e6;
        m.StrGrid->setListIndex(m.StrGrid->ListCount() - 1);
        double shortest = 1e9;
        for (int i = 0; i < 3; ++i) {
            clock.restart();
            m.StrGrid->viewport()->repaint();
            shortest = std::min(shortest, clock.nsecsElapsed() / 1e6);
        }
        std::printf("%-36s %7.2f %10.2f %10.2f %6d\n", shape.name, load, shortest, selectFirst, m.StrGrid->ListCount());
        ok = ok && m.StrGrid->ListCount() == shape.fields + 1 && shortest < 50;
        shutDown();
        QCoreApplication::processEvents();
        platform::resetServices();
        QFile::remove(path);
    }

    // Sets whose first field is a number of ten million characters, in each game: the time from setting the selection
    // to that set's row until the windows have shown it (the number board, the recent draws, the strip), against the
    // same selection of a row of an ordinary set, the same work without the long text. Median and longest of
    // `kSelections` selections, each made after the other row was selected. "zeros ms" is what any reading of the
    // field's value must add to that: plain C++ passing over its leading zeros (the shortest of `kSelections`).
    struct LongNumber {
        const char* name;
        std::function<QByteArray()> field;
    };
    constexpr qint64 kDigits = 10'000'000;
    const std::vector<LongNumber> longNumbers {
        { "10M zeros", [] { return QByteArray(kDigits, '0'); } },
        { "10M zeros, then 1", [] { return QByteArray(kDigits, '0') + '1'; } },
        { "0. and 10M digits",
            [] {
                QByteArray field = "0." + QByteArray(kDigits, '0');
                std::uint64_t state = 88172645463325252ULL;
                for (qint64 i = 2; i < field.size(); ++i) {
                    state ^= state << 13;
                    state ^= state >> 7;
                    state ^= state << 17;
                    field[i] = char('0' + state % 10);
                }
                return field;
            } },
        { "an ordinary set", [] { return QByteArray("01"); } },
    };
    constexpr int kSelections = 15;
    constexpr qsizetype kZeroBlock = 4096;
    std::array<char16_t, kZeroBlock> zeroBlock;
    zeroBlock.fill(u'0');
    std::printf("\n%-8s %-24s %10s %10s %10s\n", "game", "first field", "select ms", "worst ms", "zeros ms");
    for (const Game* game : { &zelvo7Game(), &zelvo6Game(), &zelvo5Game() }) {
        for (const LongNumber& shape : longNumbers) {
            if (!QString::fromUtf8(shape.name).contains(only) && !game->program.contains(only))
                continue;
            const QString path = dir.filePath(QStringLiteral("long.txt"));
            {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    return 1;
                QByteArray set = numbersLine(1, game->K, game->N);
                set.replace(0, set.indexOf(','), shape.field());
                file.write("2\n" + set + '\n' + numbersLine(2, game->K, game->N) + '\n');
            }
            QFile::remove(dir.filePath(game->historyFile));
            QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + game->historyFile,
                dir.filePath(game->historyFile));
            platform::seams().enabled = true;
            platform::resetServices();
            platform::seams().applicationFolder = dir.path();
            platform::seams().screen = QSize(1280, 800);
            startUp(*game);
            Mainform& m = Mainform::instance();
            QCoreApplication::processEvents();
            platform::seams().nextFileNames.push_back(path);
            m.LoadButton->click();
            QCoreApplication::processEvents();
            std::vector<double> times;
            for (int i = 0; i < kSelections; ++i) {
                m.StrGrid->setListIndex(1);
                QCoreApplication::processEvents();
                QElapsedTimer clock;
                clock.start();
                m.StrGrid->setListIndex(0);
                QCoreApplication::processEvents();
                times.push_back(clock.nsecsElapsed() / 1e6);
            }
            std::sort(times.begin(), times.end());
            const QString field = m.StrGrid->Cell(0, 0);
            double zeros = 1e9;
            for (int i = 0; i < kSelections; ++i) {
                QElapsedTimer clock;
                clock.start();
                // Blocks compared with memcmp (glibc's widest compare), then the block that differs one by one.
                const auto* text = reinterpret_cast<const char16_t*>(field.constData());
                const qsizetype size = field.size();
                qsizetype at = 0;
                while (size - at >= kZeroBlock && std::memcmp(text + at, zeroBlock.data(), sizeof zeroBlock) == 0)
                    at += kZeroBlock;
                while (at < size && text[at] == u'0')
                    ++at;
                zeros = std::min(zeros, clock.nsecsElapsed() / 1e6);
                ok = ok && at <= size;
            }
            std::printf("%-8s %-24s %10.2f %10.2f %10.2f\n", qPrintable(game->program), shape.name,
                times[times.size() / 2], times.back(), zeros);
            ok = ok && m.StrGrid->ListCount() == 2;
            shutDown();
            QCoreApplication::processEvents();
            platform::resetServices();
            QFile::remove(path);
        }
    }
    ok = longFieldsOutsideTheCells(dir, only) && ok;
    ok = partsOfLongFields(only) && ok;
    return ok ? 0 : 1;
}
