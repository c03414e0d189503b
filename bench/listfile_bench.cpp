// Figures of the set list file: saving and loading lists of 10,000 and 100,000 sets through the main window's own
// save and load buttons (offscreen, dialogs answered by the test seams).
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <random>
#include <vector>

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
    std::printf("%-7s %8s %10s %10s %6s\n", "game", "sets", "load s", "save s", "same");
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

            rb::seams().enabled = true;
            rb::resetServices();
            rb::seams().applicationFolder = dir.path();
            rb::seams().screen = QSize(1280, 800);
            startUp(*g);
            Mainform& m = Mainform::instance();
            QCoreApplication::processEvents();

            rb::seams().nextFileNames.push_back(source);
            const double load = secondsOf([&] {
                m.LoadButton->click();
                QCoreApplication::processEvents();
            });
            rb::seams().nextFileNames.push_back(copy);
            const double save = secondsOf([&] { m.SaveButton_Action(); });

            QFile a(source), b(copy);
            const bool same = m.StrGrid->ListCount() == count && a.open(QIODevice::ReadOnly)
                              && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
            ok = ok && same && rb::seams().messages.isEmpty();
            std::printf("%-7s %8d %10.3f %10.3f %6s\n", qPrintable(g->program), count, load, save,
                        same ? "yes" : "NO");
            shutDown();
            QCoreApplication::processEvents();
            rb::resetServices();
        }
    }
    return ok ? 0 : 1;
}
