// Figures of the list file: saving and loading lists of 10,000 and 100,000 sets through the main window's own save and
// load buttons, loading the same file into the chosen list through its own load button (offscreen, dialogs answered
// by the test seams), and, to compare, the bare reading of the file into its fields in plain C++.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <numeric>
#include <random>
#include <vector>

#include "choice/choiceform.h"
#include "game/game.h"
#include "platform/rb.h"
#include "setlist/list_file.h"
#include "shell/mainform.h"
#include "shell/startup.h"

using namespace zelvo;

namespace {

// A list of `count` distinct-looking sets of the game in list file form.
QList<QStringList> randomSets(const Game& g, int count)
{
    std::mt19937_64 engine(7);
    std::vector<int> numbers(size_t(g.N));
    std::iota(numbers.begin(), numbers.end(), 1);
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        std::shuffle(numbers.begin(), numbers.end(), engine);
        std::vector<int> set(numbers.begin(), numbers.begin() + g.K);
        std::sort(set.begin(), set.end());
        QStringList cells;
        for (int n : set)
            cells << Game::numberText(n);
        rows << cells;
    }
    return rows;
}

// The fastest honest form of a load: the count line, then each set line split into its K fields, with the standard
// library only. Returns the sets read.
std::vector<std::vector<std::string>> bareLoad(const std::string& path, int K)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    const long count = std::stol(line);
    std::vector<std::vector<std::string>> sets;
    sets.reserve(size_t(count));
    while (long(sets.size()) < count && std::getline(in, line)) {
        std::vector<std::string> fields;
        fields.reserve(size_t(K));
        size_t start = 0;
        for (int k = 0; k < K; ++k) {
            const size_t comma = line.find(',', start);
            const size_t length = comma == std::string::npos ? std::string::npos : comma - start;
            fields.emplace_back(line, std::min(start, line.size()), length);
            start = comma == std::string::npos ? line.size() : comma + 1;
        }
        sets.push_back(std::move(fields));
    }
    return sets;
}

double secondsOf(const std::function<void()>& fn)
{
    QElapsedTimer clock;
    clock.start();
    fn();
    return clock.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::printf("%-7s %8s %10s %10s %14s %10s %6s\n", "game", "sets", "load s", "save s", "chosen load s", "bare s",
                "same");
    bool ok = true;
    for (const Game* g : {&zelvo7Game(), &zelvo6Game(), &zelvo5Game()}) {
        for (int count : {10000, 100000}) {
            QTemporaryDir dir;
            QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + g->historyFile,
                        dir.filePath(g->historyFile));
            const QList<QStringList> sets = randomSets(*g, count);
            const QString source = dir.filePath(QStringLiteral("source.txt"));
            const QString copy = dir.filePath(QStringLiteral("copy.txt"));
            writeListFile(source, sets, g->K);

            // Each list is loaded by a program of its own, so both loads start from the same state.
            const auto startProgram = [&] {
                rb::seams().enabled = true;
                rb::resetServices();
                rb::seams().applicationFolder = dir.path();
                rb::seams().screen = QSize(1280, 800);
                startUp(*g);
                QCoreApplication::processEvents();
            };
            const auto stopProgram = [] {
                shutDown();
                QCoreApplication::processEvents();
                rb::resetServices();
            };
            const auto holdsTheSets = [&](const rb::ListBox& list) {
                if (list.ListCount() != count)
                    return false;
                for (int r = 0; r < count; ++r)
                    if (list.RowCells(r).mid(0, g->K) != sets.at(r))
                        return false;
                return true;
            };

            startProgram();
            Mainform& m = Mainform::instance();
            rb::seams().nextFileNames.push_back(source);
            const double load = secondsOf([&] {
                m.LoadButton->click();
                QCoreApplication::processEvents();
            });
            rb::seams().nextFileNames.push_back(copy);
            const double save = secondsOf([&] { m.SaveButton_Action(); });
            bool same = holdsTheSets(*m.StrGrid) && rb::seams().messages.isEmpty();
            stopProgram();

            startProgram();
            ChoiceForm& choice = ChoiceForm::instance();
            rb::seams().nextFileNames.push_back(source);
            const double chosenLoad = secondsOf([&] {
                choice.LoadButton->click();
                QCoreApplication::processEvents();
            });
            same = same && holdsTheSets(*choice.StrGrid) && rb::seams().messages.isEmpty();
            stopProgram();

            size_t bareSets = 0;
            const double bare = secondsOf([&] { bareSets = bareLoad(source.toStdString(), g->K).size(); });

            QFile a(source), b(copy);
            same = same && bareSets == size_t(count) && a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)
                   && a.readAll() == b.readAll();
            ok = ok && same;
            std::printf("%-7s %8d %10.3f %10.3f %14.3f %10.3f %6s\n", qPrintable(g->program), count, load, save,
                        chosenLoad, bare, same ? "yes" : "NO");
        }
    }
    return ok ? 0 : 1;
}
