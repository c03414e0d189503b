// Figures of the single jump: a search that finds nothing (74,999 draws) on a 100,000-set list, pressed through the
// real main window (offscreen), beside the same search through the jump logic alone and the fastest plain C++ form
// of it (numbers in one flat array, the engine called directly, no Qt strings), and the longest time the event loop
// waited during a press. The first press after the list changed also reads the list's numbers; later presses find
// them read.
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "game/fixed.h"
#include "game/game.h"
#include "jump/jump.h"
#include "platform/rb.h"
#include "shell/mainform.h"
#include "shell/startup.h"

#include "loop_watch.h"

using namespace zelvo;

namespace {

constexpr int kSets = 100000;
constexpr int kRepeats = 7;
constexpr std::uint64_t kSeed = 20240611;

struct Condition {
    const char* name;
    int index;
};

// Distinct sorted sets of numbers 2 .. N-1: none holds 1 or N, so no row meets a target of 1 or N.
std::vector<std::vector<int>> makeSets(const Game& g)
{
    std::mt19937_64 engine(kSeed);
    std::vector<int> pool(size_t(g.N - 2));
    std::iota(pool.begin(), pool.end(), 2);
    QSet<QByteArray> seen;
    std::vector<std::vector<int>> sets;
    while (int(sets.size()) < kSets) {
        std::shuffle(pool.begin(), pool.end(), engine);
        std::vector<int> set(pool.begin(), pool.begin() + g.K);
        std::sort(set.begin(), set.end());
        const QByteArray key(reinterpret_cast<const char*>(set.data()), int(set.size() * sizeof(int)));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        sets.push_back(std::move(set));
    }
    return sets;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The same search over one flat array of numbers, K per row, with the engine called directly.
int plainSearch(const std::vector<int>& cells, int K, int rows, int condition, int target, std::mt19937_64& engine)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int budget = 1; budget <= fixed::kJumpDraws; ++budget) {
        int r = int(unit(engine) * rows);
        if (r >= rows)
            r = rows - 1;
        const int* row = cells.data() + size_t(r) * size_t(K);
        const bool hit = condition == jump::Smallest  ? row[0] == target
                         : condition == jump::Largest ? row[K - 1] == target
                                                      : std::find(row, row + K, target) != row + K;
        if (hit)
            return r;
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const Condition conditions[] = {{"最小 1", jump::Smallest}, {"全て N", jump::Any}, {"最大 N", jump::Largest}};
    std::printf("single jump that finds nothing on %d sets, median of %d\n", kSets, kRepeats);
    std::printf("%-7s %-10s %12s %10s %10s %10s %14s\n", "game", "condition", "1st press ms", "press ms",
                "logic ms", "plain ms", "loop wait ms");
    bool ok = true;
    for (const Game* g : {&zelvo7Game(), &zelvo6Game(), &zelvo5Game()}) {
        const std::vector<std::vector<int>> sets = makeSets(*g);
        std::vector<int> flat;
        QStringList lines{QString::number(kSets)};
        for (const std::vector<int>& set : sets) {
            QStringList fields;
            for (int n : set) {
                flat.push_back(n);
                fields << Game::numberText(n);
            }
            lines << fields.join(QLatin1Char(','));
        }

        QTemporaryDir dir;
        rb::seams().enabled = true;
        rb::resetServices();
        rb::seams().applicationFolder = dir.path();
        rb::seams().screen = QSize(1280, 800);
        rb::Scheduler::instance().reopen();
        const QString drawLine = QStringList(g->K + g->B, QStringLiteral("01")).join(QLatin1Char(','));
        rb::WriteTextLines(dir.filePath(g->historyFile), {QStringLiteral("1"), drawLine});
        rb::WriteTextLines(dir.filePath(QStringLiteral("list.txt")), lines);
        startUp(*g);
        Mainform& m = Mainform::instance();
        QCoreApplication::processEvents();
        rb::seams().nextFileNames.push_back(dir.filePath(QStringLiteral("list.txt")));
        m.LoadButton->click();
        const std::vector<QStringList> rows = m.StrGrid->rows();
        ok = ok && int(rows.size()) == kSets;

        const jump::RowNumbers numbers(*g, rows);
        bool first = true;
        for (const Condition& condition : conditions) {
            m.JumpSelectPop->setListIndex(condition.index);
            // Targets no row meets: 1 under "最小", N under "全て" and "最大 ".
            m.JumpMathPop->setListIndex(condition.index == jump::Smallest ? 0 : m.JumpMathPop->ListCount() - 1);
            const int target = m.JumpMath;
            ok = ok && target == (condition.index == jump::Smallest ? 1 : g->N);
            std::vector<double> window, logic, plain;
            double firstPress = 0;
            double longestWait = 0;
            for (int i = 0; i < kRepeats + (first ? 1 : 0); ++i) {
                const qsizetype messages = rb::seams().messages.size();
                rb::seedRandom(kSeed + std::uint64_t(i));
                {
                    LoopWatch watch;
                    QElapsedTimer clock;
                    clock.start();
                    while (clock.nsecsElapsed() < 5'000'000)  // let the watch tick before the press
                        QCoreApplication::processEvents();
                    clock.restart();
                    m.JumpButton->click();
                    while (m.JumpThread->IsRunning())
                        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
                    const double ms = clock.nsecsElapsed() / 1e6;
                    clock.restart();
                    while (clock.nsecsElapsed() < 5'000'000)
                        QCoreApplication::processEvents();
                    longestWait = std::max(longestWait, watch.longestMs());
                    if (first)
                        firstPress = ms;
                    else
                        window.push_back(ms);
                }
                ok = ok && rb::seams().messages.size() == messages + 1;
                if (first) {
                    first = false;
                    continue;
                }

                rb::seedRandom(kSeed + std::uint64_t(i));
                QElapsedTimer clock;
                clock.start();
                int budget = 0;
                const jump::Draw draw =
                    jump::jumpDraw(*g, numbers, condition.index, target, budget, [] { return rb::Rnd(); });
                logic.push_back(clock.nsecsElapsed() / 1e6);
                ok = ok && draw.end == jump::DrawEnd::NoMatch;

                std::mt19937_64 engine(kSeed + std::uint64_t(i));
                clock.restart();
                const int found = plainSearch(flat, g->K, kSets, condition.index, target, engine);
                plain.push_back(clock.nsecsElapsed() / 1e6);
                ok = ok && found == -1;
            }
            std::printf("%-7s %-10s %12s %10.1f %10.1f %10.1f %14.1f\n", qPrintable(g->program), condition.name,
                        firstPress > 0 ? qPrintable(QString::number(firstPress, 'f', 1)) : "", median(window),
                        median(logic), median(plain), longestWait);
        }
        shutDown();
        QCoreApplication::processEvents();
        rb::resetServices();
    }
    if (!ok)
        std::printf("a search found a row or showed no message\n");
    return ok ? 0 : 1;
}
