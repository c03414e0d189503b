// Figures of set generation: a 10,000-set run through the real main window (offscreen) beside the same draws and
// checks in plain C++ with no window, and the longest time the event loop waited while the run went on.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "platform/random.h"
#include "shell/mainform.h"
#include "shell/startup.h"

#include "list_rows.h"
#include "loop_watch.h"

using namespace zelvo;

namespace {

constexpr std::uint64_t kSeed = 20240611;
constexpr int kAttempts = 1000; // attempts after a restart point before the next one

struct Config {
    const char* name;
    bool pastFive = false;
    bool pool = false;
    bool gap = false;
    bool noConsecutive = false;
};

struct Windowed {
    double seconds = 0;
    double longestWaitMs = 0;
    int shownRows = 0;
    std::vector<QStringList> rows;
    QStringList matchBase;
};

Windowed runWindowed(const Game& g, const Config& config, int sets)
{
    Windowed result;
    QTemporaryDir dir;
    QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + g.historyFile, dir.filePath(g.historyFile));
    platform::seams().enabled = true;
    platform::resetServices();
    platform::seams().applicationFolder = dir.path();
    platform::seams().screen = QSize(1280, 800);
    platform::Scheduler::instance().reopen();
    startUp(g);
    Mainform& m = Mainform::instance();
    // The start-up's own work (the first paint of the window) is done before the run is timed.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    m.CounterPop->setListIndex(m.CounterPop->ListCount() - 1);
    m.GenerateCounter = sets - 1; // beyond the popup's largest count when asked for
    m.old5Check->setValue(config.pastFive);
    m.check25->setValue(config.pool);
    m.JumpNumberCheck->setValue(config.gap);
    m.DoubleNumberCheck->setValue(config.noConsecutive);
    result.matchBase = m.matchBase_List;
    platform::seedRandom(kSeed);

    {
        LoopWatch watch;
        QElapsedTimer clock;
        clock.start();
        m.SetButton->click();
        while (m.SetText->Text() != QStringLiteral("セット") || m.Generate->IsRunning() || m.Gen25->IsRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        result.seconds = clock.nsecsElapsed() / 1e9;
        result.longestWaitMs = watch.longestMs();
    }
    // The view must know of every row the moment the run has ended.
    result.shownRows = m.StrGrid->model()->rowCount();
    result.rows = rowsOf(*m.StrGrid);
    shutDown();
    QCoreApplication::processEvents();
    platform::resetServices();
    return result;
}

// --- The bare baseline: the same draws and checks as the window's body, written plainly ---------------------------
// Numbers are small ints, the random engine is called directly (the runtime's inline engine, a local one seeded as
// the runtime's is), the listed sets are packed into 64-bit keys in a flat table, and nothing is a Qt string.

class BareEngine {
public:
    explicit BareEngine(std::uint64_t seed)
        : m_engine(seed)
    {
    }
    // A roll of 0..m (m only when the product rounds up to it).
    int roll(int m)
    {
        const double p = m_engine.nextDouble() * m;
        return p >= m ? m : int(p);
    }

private:
    platform::RandomEngine m_engine; // a local copy of the runtime's engine: its state stays in registers
};

// Packed sets (a byte a number) in one open-addressed table; no set packs to 0.
class BareSetTable {
public:
    explicit BareSetTable(size_t sets)
    {
        size_t size = 16;
        while (size < sets * 2)
            size *= 2;
        m_slots.assign(size, 0);
        m_mask = size - 1;
    }
    bool contains(std::uint64_t key) const
    {
        for (size_t i = slot(key);; i = (i + 1) & m_mask) {
            if (m_slots[i] == key)
                return true;
            if (m_slots[i] == 0)
                return false;
        }
    }
    void insert(std::uint64_t key)
    {
        size_t i = slot(key);
        while (m_slots[i] != 0)
            i = (i + 1) & m_mask;
        m_slots[i] = key;
    }

private:
    size_t slot(std::uint64_t key) const
    {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return size_t(key) & m_mask;
    }
    std::vector<std::uint64_t> m_slots;
    size_t m_mask = 0;
};

using BareSet = std::array<std::uint8_t, 8>;

struct BarePool {
    int first = 0; // pool elements first..last of matchBase_List
    int last = -1;
    std::vector<int> numbers; // element - first -> number of the game, 0 for anything else
    std::vector<int> hits; // number -> pool entries whose value is that number
};

BarePool barePool(const Game& g, const QStringList& matchBase)
{
    BarePool pool;
    pool.first = g.K * std::max(0, g.D - 5) + 1;
    pool.last = g.K * g.D;
    pool.hits.assign(size_t(g.N) + 1, 0);
    for (int e = pool.first; e <= pool.last; ++e) {
        const double v = e < matchBase.size() ? platform::Val(matchBase.at(e)) : 0.0;
        const bool number = v >= 1 && v <= g.N && v == std::floor(v);
        pool.numbers.push_back(number ? int(v) : 0);
        if (number)
            ++pool.hits[size_t(v)];
    }
    return pool;
}

double runBare(const Game& g, const Config& config, const QStringList& matchBase, int sets, std::vector<BareSet>& out)
{
    const BarePool pool = barePool(g, matchBase); // read once before the run, as the window body does
    QElapsedTimer clock;
    clock.start();
    const int N = g.N;
    const int K = g.K;
    const bool poolMode = config.pool && !config.pastFive;
    BareEngine rnd(kSeed);
    BareSetTable listed { size_t(sets) };
    out.clear();
    out.reserve(size_t(sets));
    BareSet last {};
    bool haveLast = false;
    int perm[100];
    bool taken[100];
    bool flag[100] = {};
    int index[8];
    int drawn[8];

    auto rollIndex = [&] {
        const int i = rnd.roll(pool.last + 1);
        return i < pool.first ? pool.first : i > pool.last ? pool.last : i;
    };

    for (int s = 0; s < sets; ++s) {
        for (bool found = false; !found;) {
            // Restart point.
            int attempts = 0;
            if (!poolMode) {
                for (int p = 0; p < N; ++p)
                    flag[p] = false;
                for (int k = 0; k < K; ++k) {
                    for (;;) {
                        int q = rnd.roll(N);
                        if (q == N)
                            q = N - 1;
                        if (!flag[q]) {
                            flag[q] = true;
                            break;
                        }
                    }
                }
            }
            while (!found) {
                if (!poolMode) {
                    if (++attempts > kAttempts)
                        break;
                    for (int v = 1; v <= N; ++v)
                        taken[v] = false;
                    for (int k = 1; k <= N; ++k) {
                        for (;;) {
                            int v = rnd.roll(N + 1);
                            v = v == 0 ? 1 : v > N ? N : v;
                            perm[k] = v;
                            if (!taken[v]) {
                                taken[v] = true;
                                break;
                            }
                        }
                    }
                    int n = 0;
                    for (int p = 0; p < N; ++p) {
                        if (flag[p])
                            drawn[n++] = perm[p + 1];
                    }
                } else {
                    for (int r = rnd.roll(16); r >= 0; --r)
                        index[0] = rollIndex();
                    bool limit = false;
                    for (bool done = false; !done;) {
                        if (++attempts > kAttempts) {
                            limit = true;
                            break;
                        }
                        done = true;
                        for (int r = rnd.roll(14); r >= 0; --r) {
                            index[1] = rollIndex();
                            if (index[1] == index[0]) {
                                done = false;
                                break;
                            }
                        }
                    }
                    if (limit)
                        break;
                    for (int ball = 2; ball < K; ++ball) {
                        for (bool done = false; !done;) {
                            done = true;
                            for (int r = rnd.roll(16 - 2 * ball); r >= 0; --r) {
                                index[ball] = rollIndex();
                                for (int b = 0; b < ball; ++b) {
                                    if (index[b] == index[ball]) {
                                        done = false;
                                        break;
                                    }
                                }
                                if (!done)
                                    break;
                            }
                        }
                    }
                    bool dropped = false;
                    for (int k = 0; k < K && !dropped; ++k) {
                        drawn[k] = pool.numbers[size_t(index[k] - pool.first)];
                        dropped = drawn[k] == 0;
                        for (int b = 0; b < k && !dropped; ++b)
                            dropped = drawn[b] == drawn[k];
                    }
                    if (dropped)
                        continue;
                }
                // Sort the few numbers.
                for (int i = 1; i < K; ++i) {
                    const int v = drawn[i];
                    int j = i;
                    for (; j > 0 && drawn[j - 1] > v; --j)
                        drawn[j] = drawn[j - 1];
                    drawn[j] = v;
                }
                if (config.pastFive) {
                    int hits = 0;
                    for (int k = 0; k < K; ++k)
                        hits += pool.hits[size_t(drawn[k])];
                    if (hits < 5 || hits > 7)
                        continue;
                }
                bool pass = true;
                for (int k = 0; k + 1 < K && pass; ++k) {
                    if (config.gap && drawn[k] + 6 < drawn[k + 1])
                        pass = false;
                    if (config.noConsecutive && drawn[k + 1] == drawn[k] + 1)
                        pass = false;
                }
                if (!pass)
                    continue;
                BareSet set {};
                std::uint64_t key = 0;
                for (int k = 0; k < K; ++k) {
                    set[size_t(k)] = std::uint8_t(drawn[k]);
                    key |= std::uint64_t(drawn[k]) << (8 * k);
                }
                if (listed.contains(key))
                    continue;
                bool repeat = false;
                for (int k = 0; k < K && haveLast && !repeat; ++k)
                    repeat = last[size_t(k)] == set[size_t(k)];
                if (repeat)
                    continue;
                listed.insert(key);
                out.push_back(set);
                last = set;
                haveLast = true;
                found = true;
            }
        }
    }
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const Config configs[] = {
        { "no filter" },
        { "past five", true, false, false, false },
        { "gap", false, false, true, false },
        { "no consecutive", false, false, false, true },
        { "recent-five pool (check25)", false, true, false, false },
    };
    // Optional arguments pick one game ("zelvo6"), one filter row (0..4, -1 for all), the number of sets and the runs
    // of each, e.g. `bench_generate_bench zelvo6 2 10000 1` for a profiler or `bench_generate_bench all -1 100000`.
    const QString onlyGame = argc > 1 && qstrcmp(argv[1], "all") != 0 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int onlyConfig = argc > 2 ? std::atoi(argv[2]) : -1;
    const int sets = argc > 3 ? std::max(1, std::atoi(argv[3])) : 10000;
    const int repeats = argc > 4 ? std::max(1, std::atoi(argv[4])) : 5;
    std::printf("%d-set runs, seed %llu, the shortest of %d runs each\n", sets, static_cast<unsigned long long>(kSeed),
        repeats);
    std::printf(
        "%-7s %-28s %10s %10s %7s %14s %6s\n", "game", "filter", "window s", "bare s", "ratio", "loop wait ms", "same");
    bool ok = true;
    for (const Game* g : { &zelvo7Game(), &zelvo6Game(), &zelvo5Game() }) {
        if (!onlyGame.isEmpty() && g->program != onlyGame)
            continue;
        for (const Config& config : configs) {
            if (onlyConfig >= 0 && &config != &configs[onlyConfig])
                continue;
            // The shortest of a few runs of each: the machine's other work only ever adds time.
            double window = 0;
            double bare = 0;
            double longestWaitMs = 0;
            bool same = true;
            for (int run = 0; run < repeats; ++run) {
                const Windowed w = runWindowed(*g, config, sets);
                std::vector<BareSet> bareSets;
                const double bareSeconds = runBare(*g, config, w.matchBase, sets, bareSets);
                window = run == 0 ? w.seconds : std::min(window, w.seconds);
                bare = run == 0 ? bareSeconds : std::min(bare, bareSeconds);
                longestWaitMs = std::max(longestWaitMs, w.longestWaitMs);
                // The same sets, and every row shown by the view when the run ended.
                same = same && int(w.rows.size()) == sets && int(bareSets.size()) == sets && w.shownRows == sets;
                for (size_t i = 0; same && i < bareSets.size(); ++i) {
                    for (int k = 0; same && k < g->K; ++k)
                        same = w.rows[i].value(k) == Game::numberText(bareSets[i][size_t(k)]);
                }
            }
            ok = ok && same;
            std::printf("%-7s %-28s %10.4f %10.4f %7.2f %14.1f %6s\n", qPrintable(g->program), config.name, window,
                bare, window / bare, longestWaitMs, same ? "yes" : "NO");
            std::fflush(stdout);
        }
    }
    return ok ? 0 : 1;
}
