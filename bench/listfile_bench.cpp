// Figures of the list file: loading and saving set lists of 10,000 to 6,096,454 sets through the real windows (the
// main window's load and save buttons, and the chosen-list window's), each list in a program of its own, offscreen,
// with the dialogs answered by the test seams. For each list: the seconds of each step, the most memory the process
// held at any time during the set list's load ("peak MB", whole process), what that load took beyond what the
// program held before, per row ("peak B/row"), and the heap the loaded rows keep per row ("kept B/row").
//
// "bare" is the fastest honest form of the same work in plain C++: the file read in blocks, each field parsed to a
// byte (its number; no strings), the rows in one array; the save writes the same bytes back in blocks. The file the
// windows save must be the file they loaded, byte for byte ("same").
//
// An argument picks the lists whose game or size holds it ("6096454", "zelvo7").
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "bare_files.h"
#include "choice/choiceform.h"
#include "game/game.h"
#include "platform/platform.h"
#include "setlist/list_file.h"
#include "shell/mainform.h"
#include "shell/startup.h"

using namespace zelvo;

namespace {

double secondsOf(const std::function<void()>& fn)
{
    QElapsedTimer clock;
    clock.start();
    fn();
    return clock.nsecsElapsed() / 1e9;
}

// Writes a list file of `count` sets, the sets made by `next(set)`, without keeping them.
void writeSets(const QString& path, qint64 count, int K, const std::function<void(std::vector<int>&)>& next)
{
    std::FILE* file = std::fopen(path.toLocal8Bit().constData(), "wb");
    std::string block = std::to_string(count) + '\n';
    std::vector<int> set(size_t(K), 0);
    for (qint64 i = 0; i < count; ++i) {
        next(set);
        for (int c = 0; c < K; ++c) {
            if (c > 0)
                block += ',';
            block += char('0' + set[size_t(c)] / 10);
            block += char('0' + set[size_t(c)] % 10);
        }
        block += '\n';
        if (block.size() > (1 << 20)) {
            std::fwrite(block.data(), 1, block.size(), file);
            block.clear();
        }
    }
    std::fwrite(block.data(), 1, block.size(), file);
    std::fclose(file);
}

// Distinct-looking random sets of the game, sorted within the set.
std::function<void(std::vector<int>&)> randomSets(const Game& g)
{
    auto engine = std::make_shared<std::mt19937_64>(7);
    auto numbers = std::make_shared<std::vector<int>>(size_t(g.N));
    std::iota(numbers->begin(), numbers->end(), 1);
    return [=, K = g.K](std::vector<int>& set) {
        std::shuffle(numbers->begin(), numbers->end(), *engine);
        std::copy_n(numbers->begin(), K, set.begin());
        std::sort(set.begin(), set.end());
    };
}

// Every set of the game in lexicographic order, from 1, 2, .., K on.
std::function<void(std::vector<int>&)> everySet(const Game& g)
{
    return [first = true, N = g.N, K = g.K](std::vector<int>& set) mutable {
        if (first) {
            std::iota(set.begin(), set.end(), 1);
            first = false;
            return;
        }
        int c = K - 1;
        while (c >= 0 && set[size_t(c)] == N - (K - 1 - c))
            --c;
        ++set[size_t(c)];
        for (int d = c + 1; d < K; ++d)
            set[size_t(d)] = set[size_t(d - 1)] + 1;
    };
}

// The bare save: the count line, then each row's bytes as two digits joined by ",", written in blocks to a new file
// that takes the old one's place once it is on the disk.
void bareSave(const std::string& path, const std::vector<std::uint8_t>& codes, int K)
{
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    const size_t rows = codes.size() / size_t(K);
    std::vector<char> block;
    block.reserve((size_t(1) << 16) + 64);
    const std::string countLine = std::to_string(rows) + '\n';
    block.insert(block.end(), countLine.begin(), countLine.end());
    for (size_t r = 0; r < rows; ++r) {
        for (int c = 0; c < K; ++c) {
            const std::uint8_t v = codes[r * size_t(K) + size_t(c)];
            block.push_back(char('0' + v / 10));
            block.push_back(char('0' + v % 10));
            block.push_back(c + 1 < K ? ',' : '\n');
        }
        if (block.size() >= (size_t(1) << 16)) {
            std::fwrite(block.data(), 1, block.size(), file);
            block.clear();
        }
    }
    std::fwrite(block.data(), 1, block.size(), file);
    // As the program's save: the data is on the disk before the new file takes the old one's place.
    std::fflush(file);
    ::fdatasync(::fileno(file));
    std::fclose(file);
    std::rename(temporary.c_str(), path.c_str());
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Case {
    const Game* game;
    qint64 sets;
    bool every; // every set of the game, in order; else random sets
};

struct Figures {
    double load = 0;
    double save = 0;
    double processPeakMB = 0;
    double peakPerRow = 0;
    double keptPerRow = 0;
    bool same = false;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The programs run with the budget of a machine of 8 GB, on which every list here must load.
    const qint64 budget = platform::MemoryBudgetFor(qint64(8) << 30, {});
    std::printf("memory budget %.2f GB (a machine of 8 GB); a row of the set list (K + 2 cells) is counted with %lld "
                "bytes in zelvo7\n",
        budget / 1e9, listRowBytes(zelvo7Game().K + 2));
    std::printf("%-7s %8s | %7s %7s %8s %6s %6s | %7s %7s %8s %6s | %7s %7s | %4s\n", "game", "sets", "load s",
        "save s", "peak MB", "peakB", "keptB", "choice", "save s", "peak MB", "keptB", "bare ld", "bare sv", "same");

    const std::vector<Case> cases {
        { &zelvo7Game(), 10000, false },
        { &zelvo7Game(), 100000, false },
        { &zelvo7Game(), 1000000, false },
        { &zelvo6Game(), 10000, false },
        { &zelvo6Game(), 100000, false },
        { &zelvo6Game(), 6096454, true },
        { &zelvo7Game(), 10295472, true },
        { &zelvo5Game(), 10000, false },
        { &zelvo5Game(), 100000, false },
    };
    bool ok = true;
    for (const Case& item : cases) {
        const Game& g = *item.game;
        if (!only.isEmpty() && !g.program.contains(only) && QString::number(item.sets) != only)
            continue;
        QTemporaryDir dir;
        QFile::copy(
            QCoreApplication::applicationDirPath() + QLatin1Char('/') + g.historyFile, dir.filePath(g.historyFile));
        const QString source = dir.filePath(QStringLiteral("source.txt"));
        const QString copy = dir.filePath(QStringLiteral("copy.txt"));
        writeSets(source, item.sets, g.K, item.every ? everySet(g) : randomSets(g));
        const QByteArray sourceBytes = bytesOf(source);

        // Each list is loaded by a program of its own, so both loads start from the same state.
        const auto startProgram = [&] {
            platform::seams().enabled = true;
            platform::resetServices();
            platform::seams().applicationFolder = dir.path();
            platform::seams().screen = QSize(1280, 800);
            platform::seams().memoryBudget = budget;
            startUp(g);
            QCoreApplication::processEvents();
        };
        const auto stopProgram = [] {
            shutDown();
            QCoreApplication::processEvents();
            platform::resetServices();
        };
        // Loads through `load`, saves through `save`, and reads what the save wrote.
        const auto measure
            = [&](platform::ListBox& list, const std::function<void()>& load, const std::function<void()>& save) {
                  Figures f;
                  resetPeak();
                  const qint64 before = statusBytes("VmRSS");
                  const qint64 heapBefore = heapInUse();
                  platform::seams().nextFileNames.push_back(source);
                  f.load = secondsOf([&] {
                      load();
                      QCoreApplication::processEvents();
                  });
                  f.processPeakMB = statusBytes("VmHWM") / 1e6;
                  f.peakPerRow = double(statusBytes("VmHWM") - before) / double(item.sets);
                  f.keptPerRow = double(heapInUse() - heapBefore) / double(item.sets);
                  platform::seams().nextFileNames.push_back(copy);
                  f.save = secondsOf(save);
                  f.same = list.ListCount() == item.sets && platform::seams().messages.isEmpty()
                      && bytesOf(copy) == sourceBytes;
                  QFile::remove(copy);
                  return f;
              };

        startProgram();
        Mainform& m = Mainform::instance();
        const Figures setList = measure(
            *m.StrGrid, [&] { m.LoadButton->click(); }, [&] { m.SaveButton_Action(); });
        stopProgram();

        startProgram();
        ChoiceForm& choice = ChoiceForm::instance();
        const Figures chosen = measure(
            *choice.StrGrid, [&] { choice.LoadButton->click(); }, [&] { choice.SaveButton_Action(); });
        stopProgram();

        resetPeak();
        long long bareRows = 0;
        std::vector<std::uint8_t> codes;
        const double bareLoadSeconds = secondsOf([&] { codes = bareLoad(source.toStdString(), g.K, bareRows); });
        const double bareSaveSeconds = secondsOf([&] { bareSave(copy.toStdString(), codes, g.K); });
        const bool bareSame = bareRows == item.sets && bytesOf(copy) == sourceBytes;
        codes = {};

        const bool same = setList.same && chosen.same && bareSame;
        ok = ok && same;
        std::printf("%-7s %8lld | %7.3f %7.3f %8.0f %6.0f %6.0f | %7.3f %7.3f %8.0f %6.0f | %7.3f %7.3f | %4s\n",
            qPrintable(g.program), item.sets, setList.load, setList.save, setList.processPeakMB, setList.peakPerRow,
            setList.keptPerRow, chosen.load, chosen.save, chosen.processPeakMB, chosen.keptPerRow, bareLoadSeconds,
            bareSaveSeconds, same ? "yes" : "NO");
    }
    return ok ? 0 : 1;
}
