// Figures of set generation: a 10,000-set run through the real main window (offscreen) beside the same draws and
// checks with no window, and the longest time the event loop waited while the run went on.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/game.h"
#include "generate/generator.h"
#include "platform/rb.h"
#include "shell/mainform.h"
#include "shell/startup.h"

#include "list_rows.h"
#include "loop_watch.h"

using namespace zelvo;

namespace {

constexpr int kSets = 10000;
constexpr std::uint64_t kSeed = 20240611;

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
    std::vector<QStringList> rows;
    QStringList matchBase;
};

Windowed runWindowed(const Game& g, const Config& config)
{
    Windowed result;
    QTemporaryDir dir;
    QFile::copy(QCoreApplication::applicationDirPath() + QLatin1Char('/') + g.historyFile, dir.filePath(g.historyFile));
    rb::seams().enabled = true;
    rb::resetServices();
    rb::seams().applicationFolder = dir.path();
    rb::seams().screen = QSize(1280, 800);
    rb::Scheduler::instance().reopen();
    startUp(g);
    Mainform& m = Mainform::instance();
    QCoreApplication::processEvents();
    m.CounterPop->setListIndex(m.CounterPop->ListCount() - 1);
    m.old5Check->setValue(config.pastFive);
    m.check25->setValue(config.pool);
    m.JumpNumberCheck->setValue(config.gap);
    m.DoubleNumberCheck->setValue(config.noConsecutive);
    result.matchBase = m.matchBase_List;
    rb::seedRandom(kSeed);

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
    result.rows = rowsOf(*m.StrGrid);
    shutDown();
    QCoreApplication::processEvents();
    rb::resetServices();
    return result;
}

double runBare(const Game& g, const Config& config, const QStringList& matchBase, std::vector<QStringList>& sets)
{
    QElapsedTimer clock;
    clock.start();
    rb::seedRandom(kSeed);
    SetGenerator gen(g, [] { return rb::Rnd(); });
    const RecentPool pool(g, matchBase);
    const GenerationFilters filters{config.pastFive, config.gap, config.noConsecutive};
    const GenerationMode mode = config.pool && !config.pastFive ? GenerationMode::RecentPool : GenerationMode::Positions;
    ListedSets listed(g.K);
    QStringList lastRow;
    for (int i = 0; i < kSets; ++i) {
        const std::optional<Candidate> c = gen.nextSet(mode, filters, pool, listed, lastRow, {});
        listed.add(c->texts);
        lastRow = c->texts;
        sets.push_back(c->texts);
    }
    return clock.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const Config configs[] = {
        {"no filter"},
        {"past five", true, false, false, false},
        {"gap", false, false, true, false},
        {"no consecutive", false, false, false, true},
        {"recent-five pool (check25)", false, true, false, false},
    };
    std::printf("%d-set runs, seed %llu\n", kSets, static_cast<unsigned long long>(kSeed));
    std::printf("%-7s %-28s %10s %10s %7s %14s %6s\n", "game", "filter", "window s", "bare s", "ratio", "loop wait ms",
                "same");
    // Optional arguments pick one game ("zelvo6") and one filter row (0..4), e.g. for a profiler.
    const QString onlyGame = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int onlyConfig = argc > 2 ? std::atoi(argv[2]) : -1;
    bool ok = true;
    for (const Game* g : {&zelvo7Game(), &zelvo6Game(), &zelvo5Game()}) {
        if (!onlyGame.isEmpty() && g->program != onlyGame)
            continue;
        for (const Config& config : configs) {
            if (onlyConfig >= 0 && &config != &configs[onlyConfig])
                continue;
            const Windowed w = runWindowed(*g, config);
            std::vector<QStringList> sets;
            const double bare = runBare(*g, config, w.matchBase, sets);
            bool same = int(w.rows.size()) == kSets;
            for (size_t i = 0; same && i < sets.size(); ++i)
                same = w.rows[i].mid(0, g->K) == sets[i];
            ok = ok && same;
            std::printf("%-7s %-28s %10.3f %10.3f %7.2f %14.1f %6s\n", qPrintable(g->program), config.name, w.seconds,
                        bare, w.seconds / bare, w.longestWaitMs, same ? "yes" : "NO");
        }
    }
    return ok ? 0 : 1;
}
