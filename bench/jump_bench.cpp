// Figures of the jumps, pressed through the real main window (offscreen), each beside the same work through the jump
// logic alone and the fastest plain C++ form of it (numbers in one flat array, the engine called directly, no Qt
// strings), with the longest time the event loop waited during the press.
// - The single jump that finds nothing (74,999 draws) on a 100,000-set list, the first press after the load and later
//   ones. "Logic" is the search over the list's own rows, with no window.
// - A 50-set Jump & Choice on a 10,000-set list under each condition with its default target (rows that meet it are
//   present), into an empty chosen list, plain and shifted.
// - On a list of 1,000,000 sets loaded from a list file: the first jump after the load, later jumps, and Jump & Choice
//   presses, with the time the press's handler took and the event loop's longest wait.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

#include "choice/choiceform.h"
#include "game/fixed.h"
#include "game/game.h"
#include "jump/jump.h"
#include "platform/random.h"
#include "platform/rb.h"
#include "shell/mainform.h"
#include "shell/startup.h"

#include "list_rows.h"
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

// `count` distinct sorted sets of numbers low .. high.
std::vector<std::vector<int>> distinctSets(const Game& g, int count, int low, int high, std::uint64_t seed)
{
    std::mt19937_64 engine(seed);
    std::vector<int> pool(size_t(high - low + 1));
    std::iota(pool.begin(), pool.end(), low);
    QSet<QByteArray> seen;
    std::vector<std::vector<int>> sets;
    while (int(sets.size()) < count) {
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

std::vector<int> flatNumbers(const std::vector<std::vector<int>>& sets)
{
    std::vector<int> flat;
    for (const std::vector<int>& set : sets)
        flat.insert(flat.end(), set.begin(), set.end());
    return flat;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The numbers of the sets a byte each, K per row.
std::vector<std::uint8_t> byteNumbers(const std::vector<std::vector<int>>& sets)
{
    std::vector<std::uint8_t> bytes;
    for (const std::vector<int>& set : sets)
        bytes.insert(bytes.end(), set.begin(), set.end());
    return bytes;
}

// The same search over one flat array of numbers, a byte each and K per row, with the runtime's engine called
// directly: the list's row store keeps a byte a cell as well, and two more cells a row.
int plainSearch(
    const std::vector<std::uint8_t>& cells, int K, int rows, int condition, int target, rb::RandomEngine& engine)
{
    for (int budget = 1; budget <= fixed::kJumpDraws; ++budget) {
        int r = int(engine.nextDouble() * rows);
        if (r >= rows)
            r = rows - 1;
        const std::uint8_t* row = cells.data() + size_t(r) * size_t(K);
        const bool hit = condition == jump::Smallest ? row[0] == target
            : condition == jump::Largest             ? row[K - 1] == target
                                                     : std::find(row, row + K, target) != row + K;
        if (hit)
            return r;
    }
    return -1;
}

bool meetsPlain(const int* row, int K, int condition, int target)
{
    switch (condition) {
    case jump::None:
        return true;
    case jump::Smallest:
        return row[0] == target;
    case jump::Largest:
        return row[K - 1] == target;
    default:
        return std::find(row, row + K, target) != row + K;
    }
}

// The same Jump & Choice run over one flat array of numbers (the selection starting on row 0), the chosen sets kept
// as numbers: per set a budget of searches, the duplicate test against every chosen set, the copy or the shifted
// copy. Returns the sets added.
int plainJumpChoice(const std::vector<int>& cells, int K, int N, int rows, int condition, int target, int wanted,
    bool shift, std::mt19937_64& engine)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<int> chosen;
    int selected = 0;
    for (int set = 0; set < wanted; ++set) {
        int budget = 0;
        int duplicates = 0;
        for (;;) {
            if (condition == jump::None) {
                selected = std::min(int(unit(engine) * rows), rows - 1);
            } else {
                while (budget <= fixed::kJumpDraws) {
                    if (++budget > fixed::kJumpDraws)
                        break;
                    const int r = std::min(int(unit(engine) * rows), rows - 1);
                    if (meetsPlain(cells.data() + size_t(r) * size_t(K), K, condition, target)) {
                        selected = r;
                        break;
                    }
                }
            }
            const int* row = cells.data() + size_t(selected) * size_t(K);
            bool duplicate = false;
            for (size_t c = 0; c < chosen.size() && !duplicate; c += size_t(K))
                duplicate = std::equal(row, row + K, chosen.data() + c);
            if (duplicate) {
                if (++duplicates >= fixed::kDuplicateDraws)
                    return int(chosen.size()) / K;
                continue;
            }
            std::vector<int> copy(row, row + K);
            if (shift) {
                for (;;) {
                    for (int k = 0; k < K; ++k)
                        copy[size_t(k)] = row[k] + std::clamp(int(unit(engine) * 8.0), 1, 7) - 4;
                    bool fits = true;
                    for (int i = 0; i < K && fits; ++i) {
                        fits = copy[size_t(i)] >= 1 && copy[size_t(i)] <= N;
                        for (int j = 0; j < i && fits; ++j)
                            fits = copy[size_t(j)] != copy[size_t(i)];
                    }
                    if (fits)
                        break;
                }
                std::sort(copy.begin(), copy.end());
            }
            chosen.insert(chosen.end(), copy.begin(), copy.end());
            break;
        }
    }
    return int(chosen.size()) / K;
}

// Writes a history file and a list file of `sets` into `dir`, starts the game and loads the list.
Mainform& startWithList(const Game& g, const QTemporaryDir& dir, const std::vector<std::vector<int>>& sets)
{
    QStringList lines { QString::number(sets.size()) };
    for (const std::vector<int>& set : sets) {
        QStringList fields;
        for (int n : set)
            fields << Game::numberText(n);
        lines << fields.join(QLatin1Char(','));
    }
    rb::seams().enabled = true;
    rb::resetServices();
    rb::seams().applicationFolder = dir.path();
    rb::seams().screen = QSize(1280, 800);
    rb::Scheduler::instance().reopen();
    const QString drawLine = QStringList(g.K + g.B, QStringLiteral("01")).join(QLatin1Char(','));
    rb::WriteTextLines(dir.filePath(g.historyFile), { QStringLiteral("1"), drawLine });
    rb::WriteTextLines(dir.filePath(QStringLiteral("list.txt")), lines);
    startUp(g);
    Mainform& m = Mainform::instance();
    QCoreApplication::processEvents();
    rb::seams().nextFileNames.push_back(dir.filePath(QStringLiteral("list.txt")));
    m.LoadButton->click();
    return m;
}

void endProgram()
{
    shutDown();
    QCoreApplication::processEvents();
    rb::resetServices();
}

// Lets the event loop run for 5 ms, so the watch ticks before and after a press.
void settle()
{
    QElapsedTimer clock;
    clock.start();
    while (clock.nsecsElapsed() < 5'000'000)
        QCoreApplication::processEvents();
}

// Clicks the button and lets the event loop run until the thread's body has ended; returns the milliseconds that
// took and raises `longestWait` to the longest the loop waited meanwhile.
double pressAndWait(QAbstractButton* button, const rb::Thread* thread, double& longestWait)
{
    LoopWatch watch;
    settle();
    QElapsedTimer clock;
    clock.start();
    button->click();
    while (thread->IsRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double ms = clock.nsecsElapsed() / 1e6;
    settle();
    longestWait = std::max(longestWait, watch.longestMs());
    return ms;
}

constexpr int kChoiceSets = 10000;
constexpr int kChoiceRepeats = 5;

bool benchJumpChoice()
{
    struct Case {
        const char* name;
        int condition;
        bool shift;
    };
    const Case cases[] = { { "なし", jump::None, false }, { "最小 1", jump::Smallest, false },
        { "全て default", jump::Any, false }, { "最大 N", jump::Largest, false }, { "なし shifted", jump::None, true },
        { "最大 N shifted", jump::Largest, true } };
    std::printf("\n50-set Jump & Choice on %d sets, default targets, into an empty chosen list, median of %d\n",
        kChoiceSets, kChoiceRepeats);
    std::printf(
        "%-7s %-15s %10s %10s %10s %14s\n", "game", "condition", "window ms", "walk ms", "plain ms", "loop wait ms");
    bool ok = true;
    for (const Game* g : { &zelvo7Game(), &zelvo6Game(), &zelvo5Game() }) {
        // Every number 1 .. N possible, as a generation run gives them: each default target is met by some rows.
        const std::vector<std::vector<int>> sets = distinctSets(*g, kChoiceSets, 1, g->N, kSeed + 1);
        const std::vector<int> flat = flatNumbers(sets);
        QTemporaryDir dir;
        Mainform& m = startWithList(*g, dir, sets);
        const rb::RowStore& rows = m.StrGrid->rows();
        ok = ok && rows.rowCount() == kChoiceSets && m.JumpChoiceButton->isEnabled();
        m.JumpChoicePop->setListIndex(3);
        ok = ok && m.JumpChoiceCounter == 49;
        for (const Case& c : cases) {
            // Each condition starts at its default target.
            m.JumpSelectPop->setListIndex(c.condition);
            m.ShiftCheck->setValue(c.shift);
            const int target = m.JumpMath;
            std::vector<double> window, walk, plain;
            double longestWait = 0;
            for (int i = 0; i < kChoiceRepeats; ++i) {
                ChoiceForm::instance().ResetButton->click();
                m.StrGrid->setListIndex(0);
                const std::uint64_t seed = kSeed + std::uint64_t(i);
                rb::seedRandom(seed);
                window.push_back(pressAndWait(m.JumpChoiceButton, m.JumpChoiceThread, longestWait));
                ok = ok && ChoiceForm::instance().StrGrid->ListCount() == 50 && rb::seams().messages.isEmpty();

                jump::RunInput input;
                input.rows = &rows;
                input.selected = 0;
                input.condition = c.condition;
                input.target = target;
                input.counter = 49;
                input.shift = c.shift;
                rb::seedRandom(seed);
                QElapsedTimer clock;
                clock.start();
                const jump::RunResult result = jump::walkJumpChoice(*g, input, [] { return rb::Rnd(); });
                walk.push_back(clock.nsecsElapsed() / 1e6);
                ok = ok && result.added.size() == 50;

                std::mt19937_64 engine(seed);
                clock.restart();
                const int added
                    = plainJumpChoice(flat, g->K, g->N, kChoiceSets, c.condition, target, 50, c.shift, engine);
                plain.push_back(clock.nsecsElapsed() / 1e6);
                ok = ok && added == 50;
            }
            std::printf("%-7s %-15s %10.1f %10.2f %10.2f %14.1f\n", qPrintable(g->program), c.name, median(window),
                median(walk), median(plain), longestWait);
        }
        endProgram();
    }
    if (!ok)
        std::printf("a Jump & Choice run did not add its 50 sets\n");
    return ok;
}

bool benchSingleJump()
{
    const Condition conditions[]
        = { { "最小 1", jump::Smallest }, { "全て N", jump::Any }, { "最大 N", jump::Largest } };
    std::printf("single jump that finds nothing on %d sets, median of %d\n", kSets, kRepeats);
    std::printf("%-7s %-10s %12s %10s %10s %10s %14s\n", "game", "condition", "1st press ms", "press ms", "logic ms",
        "plain ms", "loop wait ms");
    bool ok = true;
    for (const Game* g : { &zelvo7Game(), &zelvo6Game(), &zelvo5Game() }) {
        // None holds 1 or N, so no row meets a target of 1 or N.
        const std::vector<std::vector<int>> sets = distinctSets(*g, kSets, 2, g->N - 1, kSeed);
        const std::vector<std::uint8_t> flat = byteNumbers(sets);
        QTemporaryDir dir;
        Mainform& m = startWithList(*g, dir, sets);
        const rb::RowStore& rows = m.StrGrid->rows();
        ok = ok && rows.rowCount() == kSets;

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
                const double ms = pressAndWait(m.JumpButton, m.JumpThread, longestWait);
                if (first)
                    firstPress = ms;
                else
                    window.push_back(ms);
                ok = ok && rb::seams().messages.size() == messages + 1;
                if (first) {
                    first = false;
                    continue;
                }

                rb::seedRandom(kSeed + std::uint64_t(i));
                QElapsedTimer clock;
                clock.start();
                int budget = 0;
                const jump::Draw draw
                    = jump::jumpDraw(*g, rows, condition.index, target, budget, rb::RandomSource::runtime());
                logic.push_back(clock.nsecsElapsed() / 1e6);
                ok = ok && draw.end == jump::DrawEnd::NoMatch;

                rb::RandomEngine engine(kSeed + std::uint64_t(i));
                clock.restart();
                const int found = plainSearch(flat, g->K, kSets, condition.index, target, engine);
                plain.push_back(clock.nsecsElapsed() / 1e6);
                ok = ok && found == -1;
            }
            std::printf("%-7s %-10s %12s %10.1f %10.1f %10.1f %14.1f\n", qPrintable(g->program), condition.name,
                firstPress > 0 ? qPrintable(QString::number(firstPress, 'f', 1)) : "", median(window), median(logic),
                median(plain), longestWait);
        }
        endProgram();
    }
    if (!ok)
        std::printf("a search found a row or showed no message\n");
    return ok;
}

// One press of a button whose body runs from the event loop: how long the press's own handler took, how long until
// the body ended, and the longest the event loop waited meanwhile.
struct WatchedPress {
    double handlerMs = 0;
    double ms = 0;
    double waitMs = 0;
};

WatchedPress pressWatched(QAbstractButton* button, const rb::Thread* thread)
{
    WatchedPress press;
    LoopWatch watch;
    settle();
    QElapsedTimer clock;
    clock.start();
    button->click();
    press.handlerMs = clock.nsecsElapsed() / 1e6;
    while (thread->IsRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    press.ms = clock.nsecsElapsed() / 1e6;
    settle();
    press.waitMs = watch.longestMs();
    return press;
}

void printPresses(const Game& g, const char* what, const std::vector<WatchedPress>& presses)
{
    std::vector<double> handler, ms, wait;
    for (const WatchedPress& p : presses) {
        handler.push_back(p.handlerMs);
        ms.push_back(p.ms);
        wait.push_back(p.waitMs);
    }
    std::printf("%-7s %-40s %10.1f %10.1f %10.1f %10.1f\n", qPrintable(g.program), what, median(handler), median(ms),
        median(wait), *std::max_element(wait.begin(), wait.end()));
}

constexpr int kMillionSets = 1000000;

constexpr int kMillionMeetingSmallest = 300; // sets of the million that hold 1, so meet "最小 1"

// The jumps on a list of 1,000,000 sets loaded from a list file through the load button, every figure with the
// event loop's longest wait: the first "ジャンプ" after the load and later ones, under "全て" with a target no set
// meets (every search makes its 74,999 draws); "ジャンプ&チョイス" presses under that target (5 sets: the first
// attempt's search gives up), under "全て" with its default target (50 sets, found at once), and under "最小 1",
// which only 300 sets meet (50 sets, each search thousands of draws); the first press after a load of the list and
// later ones. A message box runs the event loop while it is shown: the seam that stands for it here lets the loop run
// for 5 ms. zelvo5 has fewer sets than that.
bool benchMillionSets()
{
    std::printf("\njumps on %d sets loaded from a list file; press: the button's handler; ms: until the body ended\n",
        kMillionSets);
    std::printf("%-7s %-40s %10s %10s %10s %10s\n", "game", "case", "press ms", "ms", "wait ms", "worst ms");
    bool ok = true;
    for (const Game* g : { &zelvo7Game(), &zelvo6Game() }) {
        // None holds N, so no row meets "全て N"; a few hold 1.
        std::vector<std::vector<int>> sets = distinctSets(*g, kMillionSets, 2, g->N - 1, kSeed + 2);
        for (int i = 0; i < kMillionMeetingSmallest; ++i)
            sets[size_t(7 + i * (kMillionSets / kMillionMeetingSmallest))].front() = 1;
        QTemporaryDir dir;
        Mainform& m = startWithList(*g, dir, sets);
        rb::seams().onMessage = [](const QString&) { settle(); };
        ok = ok && m.StrGrid->ListCount() == kMillionSets;
        const auto reload = [&] {
            rb::seams().nextFileNames.push_back(dir.filePath(QStringLiteral("list.txt")));
            m.LoadButton->click();
            ok = ok && m.StrGrid->ListCount() == kMillionSets && m.StrGrid->ListIndex() == 0;
        };
        const auto noneMeets = [&] {
            m.JumpSelectPop->setListIndex(jump::Any);
            m.JumpMathPop->setListIndex(m.JumpMathPop->ListCount() - 1);
            ok = ok && m.JumpMath == g->N;
        };

        // Each jump finds nothing and shows "該当なし".
        noneMeets();
        const auto jumpOnce = [&](std::uint64_t seed) {
            const qsizetype messages = rb::seams().messages.size();
            rb::seedRandom(seed);
            const WatchedPress press = pressWatched(m.JumpButton, m.JumpThread);
            ok = ok && rb::seams().messages.size() == messages + 1;
            return press;
        };
        printPresses(*g, "ジャンプ 全て N, first after the load", { jumpOnce(kSeed) });
        std::vector<WatchedPress> later;
        for (int i = 1; i <= kRepeats; ++i)
            later.push_back(jumpOnce(kSeed + std::uint64_t(i)));
        printPresses(*g, "ジャンプ 全て N, later", later);

        // Jump & Choice from row 0 into an empty chosen list. Where no set meets the target, a 5-set run adds the
        // selection after its first "該当なし" and ends with "既にチョイス" once the second set's search gave up and
        // its duplicates ran out.
        const auto jumpChoice = [&](int countItem, std::uint64_t seed, int added) {
            ChoiceForm::instance().ResetButton->click();
            m.StrGrid->setListIndex(0);
            m.JumpChoicePop->setListIndex(countItem);
            rb::seams().messages.clear();
            rb::seedRandom(seed);
            const WatchedPress press = pressWatched(m.JumpChoiceButton, m.JumpChoiceThread);
            ok = ok && ChoiceForm::instance().StrGrid->ListCount() == added;
            return press;
        };
        const auto laterJumpChoices = [&](const char* what, int countItem, int added) {
            std::vector<WatchedPress> presses;
            for (int i = 1; i <= kRepeats; ++i)
                presses.push_back(jumpChoice(countItem, kSeed + std::uint64_t(i), added));
            printPresses(*g, what, presses);
        };
        jumpChoice(0, kSeed, 1); // the chosen list's window is shown for the first time: not counted
        laterJumpChoices("J&C 5 全て N (none meets), later", 0, 1);
        m.JumpSelectPop->setListIndex(jump::Any);
        laterJumpChoices("J&C 50 全て default, later", 3, 50);
        m.JumpSelectPop->setListIndex(jump::Smallest);
        ok = ok && m.JumpMath == 1;
        laterJumpChoices("J&C 50 最小 1 (300 sets meet), later", 3, 50);

        noneMeets();
        reload();
        printPresses(*g, "J&C 5 全て N, first after the load", { jumpChoice(0, kSeed, 1) });
        m.JumpSelectPop->setListIndex(jump::Any);
        reload();
        printPresses(*g, "J&C 50 全て default, first after the load", { jumpChoice(3, kSeed, 50) });
        endProgram();
    }
    if (!ok)
        std::printf("a jump on %d sets did not end as expected\n", kMillionSets);
    return ok;
}

// --- The duplicate phase of Jump & Choice -------------------------------------------------------------------------
// Runs whose attempts mostly find their set chosen already: each attempt moves the selection (the main window
// shows the set) and yields about once, so an attempt costs far more than a yield. The figure that matters is the
// event loop's longest wait.

struct DuplicateCase {
    const char* name;
    std::vector<std::vector<int>> sets; // the set list
    int condition = jump::None;
    int target = 0; // under a condition: the target's item in the target pop-up
    bool shift = false;
    int countItem = 0; // the count pop-up's item: 0 is 5 sets
    int chosenRow = -1; // a row chosen with "チョイス" before the press, or -1
};

// `rows` distinct sets of which `meeting`, spread over the list, hold 1 (the smallest number) and the others are
// drawn from 2 .. N: under "最小 1" exactly those rows meet the condition.
std::vector<std::vector<int>> listWithMeetingRows(const Game& g, int rows, int meeting, std::uint64_t seed)
{
    std::vector<std::vector<int>> sets = distinctSets(g, rows, 2, g.N, seed);
    for (int i = 0; i < meeting; ++i)
        sets[size_t(rows) * size_t(i) / size_t(meeting) + 5].front() = 1;
    return sets;
}

// Every K-set of 1 .. K+spread, in order, repeated until `rows` rows: shifted copies of these rows are often rows
// of the list again, so once such copies have been chosen most draws find their set chosen.
std::vector<std::vector<int>> denseSets(const Game& g, int rows, int spread)
{
    std::vector<std::vector<int>> all;
    std::vector<int> set(size_t(g.K));
    std::iota(set.begin(), set.end(), 1);
    const int n = g.K + spread;
    for (;;) {
        all.push_back(set);
        int i = g.K - 1;
        while (i >= 0 && set[size_t(i)] == n - (g.K - 1 - i))
            --i;
        if (i < 0)
            break;
        ++set[size_t(i)];
        for (int j = i + 1; j < g.K; ++j)
            set[size_t(j)] = set[size_t(j - 1)] + 1;
    }
    std::vector<std::vector<int>> sets;
    for (int r = 0; r < rows; ++r)
        sets.push_back(all[size_t(r) % all.size()]);
    return sets;
}

// The same run in plain C++ (numbers in flat arrays, the engine called directly), starting from the chosen sets
// given: per set a budget of searches, the duplicate test against every chosen set, the copy or the shifted copy.
// Returns the sets added.
int plainRunFrom(const std::vector<int>& cells, int K, int N, int rows, int condition, int target, int wanted,
    bool shift, std::vector<int> chosen, int selected, std::mt19937_64& engine)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const size_t start = chosen.size();
    for (int set = 0; set < wanted; ++set) {
        int budget = 0;
        int duplicates = 0;
        for (;;) {
            if (condition == jump::None) {
                selected = std::min(int(unit(engine) * rows), rows - 1);
            } else {
                while (budget <= fixed::kJumpDraws) {
                    if (++budget > fixed::kJumpDraws)
                        break;
                    const int r = std::min(int(unit(engine) * rows), rows - 1);
                    if (meetsPlain(cells.data() + size_t(r) * size_t(K), K, condition, target)) {
                        selected = r;
                        break;
                    }
                }
            }
            const int* row = cells.data() + size_t(selected) * size_t(K);
            bool duplicate = false;
            for (size_t c = 0; c < chosen.size() && !duplicate; c += size_t(K))
                duplicate = std::equal(row, row + K, chosen.data() + c);
            if (duplicate) {
                if (++duplicates >= fixed::kDuplicateDraws)
                    return int(chosen.size() - start) / K;
                continue;
            }
            std::vector<int> copy(row, row + K);
            while (shift) {
                for (int k = 0; k < K; ++k)
                    copy[size_t(k)] = row[k] + std::clamp(int(unit(engine) * 8.0), 1, 7) - 4;
                bool fits = true;
                for (int i = 0; i < K && fits; ++i) {
                    fits = copy[size_t(i)] >= 1 && copy[size_t(i)] <= N;
                    for (int j = 0; j < i && fits; ++j)
                        fits = copy[size_t(j)] != copy[size_t(i)];
                }
                if (fits) {
                    std::sort(copy.begin(), copy.end());
                    break;
                }
            }
            chosen.insert(chosen.end(), copy.begin(), copy.end());
            break;
        }
    }
    return int(chosen.size() - start) / K;
}

// Clicks the button and lets the event loop run until the thread's body has ended. Returns the milliseconds that
// took; `firstMessageMs` is when the first message came (or -1), `longestWait` the longest the loop waited.
double pressUntilEnd(QAbstractButton* button, const rb::Thread* thread, double& firstMessageMs, double& longestWait)
{
    LoopWatch watch;
    settle();
    QElapsedTimer clock;
    firstMessageMs = -1;
    rb::seams().onMessage = [&](const QString&) {
        if (firstMessageMs < 0)
            firstMessageMs = clock.nsecsElapsed() / 1e6;
    };
    clock.start();
    button->click();
    while (thread->IsRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const double ms = clock.nsecsElapsed() / 1e6;
    settle();
    rb::seams().onMessage = nullptr;
    longestWait = std::max(longestWait, watch.longestMs());
    return ms;
}

bool benchDuplicatePhase()
{
    constexpr int kRuns = 3;
    std::printf("\nJump & Choice runs whose attempts mostly find their set chosen already, median of %d\n", kRuns);
    std::printf("%-7s %-30s %5s %6s %6s %9s %10s %11s %8s %9s %13s\n", "game", "case", "rows", "count", "added",
        "attempts", "window ms", "1st msg ms", "walk ms", "plain ms", "loop wait ms");
    bool ok = true;
    for (const Game* g : { &zelvo7Game(), &zelvo6Game(), &zelvo5Game() }) {
        std::vector<DuplicateCase> cases;
        cases.push_back({ "60 equal sets, one chosen, なし",
            std::vector<std::vector<int>>(60, distinctSets(*g, 1, 1, g->N, kSeed + 3).front()), jump::None, 0, false, 0,
            0 });
        cases.push_back({ "最小 1 met by 1 row in 300", listWithMeetingRows(*g, 1200, 4, kSeed + 4), jump::Smallest, 0,
            false, 0, -1 });
        cases.push_back({ "最小 1 met by 3 rows in 2,000", listWithMeetingRows(*g, 2000, 3, kSeed + 5), jump::Smallest,
            0, false, 0, -1 });
        cases.push_back({ "なし, シフト, copies are rows", denseSets(*g, 60, 1), jump::None, 0, true, 3, -1 });
        for (const DuplicateCase& c : cases) {
            const std::vector<int> flat = flatNumbers(c.sets);
            QTemporaryDir dir;
            Mainform& m = startWithList(*g, dir, c.sets);
            const rb::RowStore& rows = m.StrGrid->rows();
            const int rowCount = rows.rowCount();
            ok = ok && rowCount == int(c.sets.size()) && m.JumpChoiceButton->isEnabled();
            m.JumpChoicePop->setListIndex(c.countItem);
            m.JumpSelectPop->setListIndex(c.condition);
            if (c.condition != jump::None)
                m.JumpMathPop->setListIndex(c.target);
            m.ShiftCheck->setValue(c.shift);
            const int target = m.JumpMath;
            std::vector<double> window, message, walk, plain;
            double longestWait = 0;
            int added = 0;
            int attempts = 0;
            for (int i = 0; i < kRuns; ++i) {
                ChoiceForm& choice = ChoiceForm::instance();
                choice.ResetButton->click();
                std::vector<int> chosenFlat;
                if (c.chosenRow >= 0) {
                    m.StrGrid->setListIndex(c.chosenRow);
                    m.ChoiceButton->click();
                    chosenFlat = c.sets[size_t(c.chosenRow)];
                }
                m.StrGrid->setListIndex(0);
                std::vector<QStringList> chosenBefore = rowsOf(*choice.StrGrid);
                for (QStringList& row : chosenBefore)
                    row = row.mid(0, g->K);
                rb::seams().messages.clear();
                const std::uint64_t seed = kSeed + 100 + std::uint64_t(i);
                rb::seedRandom(seed);
                double firstMessage = -1;
                window.push_back(pressUntilEnd(m.JumpChoiceButton, m.JumpChoiceThread, firstMessage, longestWait));
                message.push_back(firstMessage);
                const QStringList messages = rb::seams().messages;
                added = choice.StrGrid->ListCount() - int(chosenBefore.size());

                jump::RunInput input;
                input.rows = &rows;
                input.selected = 0;
                input.chosen = chosenBefore;
                input.condition = c.condition;
                input.target = target;
                input.counter = m.JumpChoiceCounter;
                input.shift = c.shift;
                rb::seedRandom(seed);
                QElapsedTimer clock;
                clock.start();
                const jump::RunResult result = jump::walkJumpChoice(*g, input, [] { return rb::Rnd(); });
                walk.push_back(clock.nsecsElapsed() / 1e6);
                attempts = result.attempts;
                ok = ok && int(result.added.size()) == added && result.messages == messages;

                std::mt19937_64 engine(seed);
                clock.restart();
                plainRunFrom(flat, g->K, g->N, rowCount, c.condition, target, m.JumpChoiceCounter + 1, c.shift,
                    chosenFlat, 0, engine);
                plain.push_back(clock.nsecsElapsed() / 1e6);
            }
            // Padded to 30 terminal columns: a Japanese character takes two.
            const QString name = QString::fromUtf8(c.name);
            const int wide = int(std::count_if(name.begin(), name.end(), [](QChar ch) { return ch.unicode() > 0x7F; }));
            const double firstMessage = median(message);
            std::printf("%-7s %s %5d %6d %6d %9d %10.1f %11s %8.2f %9.2f %13.1f\n", qPrintable(g->program),
                qPrintable(name.leftJustified(30 - wide)), rowCount, m.JumpChoiceCounter + 1, added, attempts,
                median(window), firstMessage >= 0 ? qPrintable(QString::number(firstMessage, 'f', 1)) : "",
                median(walk), median(plain), longestWait);
        }
        endProgram();
    }
    if (!ok)
        std::printf("a window run did not add the sets or show the messages its walk did\n");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const bool jumps = benchSingleJump();
    const bool choices = benchJumpChoice();
    const bool million = benchMillionSets();
    const bool duplicates = benchDuplicatePhase();
    return jumps && choices && million && duplicates ? 0 : 1;
}
