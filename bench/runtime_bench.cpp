// Figures of the cooperative threads: the cost of a yield, the cost of arming the slice alarm (once a slice), and
// how long the event loop waits while a body runs, with cheap passes and with passes that each cost half a
// millisecond.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>

#include "platform/platform.h"
#include "platform/slice_alarm.h"

namespace {

struct BodyRun {
    double seconds = 0;
    int ticks = 0;
    double longestWaitMs = 0;
};

// Runs the body in a thread of its own while a 1 ms timer ticks; returns the time it took and the longest time the
// event loop could not run.
BodyRun runBody(const std::function<platform::Task()>& body)
{
    platform::Thread thread;
    BodyRun run;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestWait = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestWait = std::max(longestWait, now - lastTick);
        lastTick = now;
        ++run.ticks;
    });
    thread.RunHandler = body;
    thread.End = [] { QApplication::quit(); };
    clock.start();
    timer.start();
    thread.Run();
    QApplication::exec();
    // From the start to the first tick and from the last tick to the body's end count as waits too.
    longestWait = std::max(longestWait, clock.nsecsElapsed() - lastTick);
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.longestWaitMs = longestWait / 1e6;
    return run;
}

// The cost of one arm of the slice alarm: while its thread waits for a later deadline, and after it rang (the usual
// case: a slice ends by its alarm, and the next slice arms it again).
void benchAlarm()
{
    using Clock = platform::SliceAlarm::Clock;
    std::atomic<bool> flag { true };
    platform::SliceAlarm alarm(flag);
    constexpr int kArms = 100000;
    if (!alarm.arm(Clock::now() + std::chrono::hours(1))) { // starts the thread
        std::printf("slice alarm: the system refused its thread\n");
        return;
    }
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kArms; ++i)
        alarm.arm(Clock::now() + std::chrono::hours(1));
    const double waiting = clock.nsecsElapsed() / double(kArms);

    constexpr int kRings = 2000;
    qint64 armNs = 0;
    alarm.arm(Clock::now() + std::chrono::microseconds(200));
    for (int i = 0; i < kRings; ++i) {
        while (!flag.load(std::memory_order_relaxed)) { }
        clock.restart();
        alarm.arm(Clock::now() + std::chrono::microseconds(200));
        armNs += clock.nsecsElapsed();
    }
    alarm.stop();
    std::printf("slice alarm: %.0f ns an arm while it waits, %.0f ns an arm after it rang (once a slice: %.2f%% of a "
                "%d ms slice)\n",
        waiting, double(armNs) / kRings, double(armNs) / kRings / (platform::Scheduler::kDefaultSliceMs * 1e4),
        platform::Scheduler::kDefaultSliceMs);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);

    const long long yields = 50'000'000;
    long long made = 0;
    const BodyRun cheap = runBody([&]() -> platform::Task {
        for (long long i = 0; i < yields; ++i) {
            ++made;
            co_await platform::Yield();
        }
    });
    std::printf("cooperative thread: %lld yields in %.3f s (%.2f ns per yield)\n", yields, cheap.seconds,
        cheap.seconds * 1e9 / double(yields));
    std::printf(
        "event loop while the body ran: %d timer ticks, longest wait %.1f ms\n", cheap.ticks, cheap.longestWaitMs);

    // Passes of 0.5 ms each, a yield after each: the slice must end by the time they took, not by their count.
    const int slowPasses = 400;
    const BodyRun slow = runBody([&]() -> platform::Task {
        for (int i = 0; i < slowPasses; ++i) {
            QElapsedTimer pass;
            pass.start();
            while (pass.nsecsElapsed() < 500'000) { }
            co_await platform::Yield();
        }
    });
    std::printf("%d passes of 0.5 ms in %.3f s: %d timer ticks, longest wait %.1f ms\n", slowPasses, slow.seconds,
        slow.ticks, slow.longestWaitMs);

    benchAlarm();
    return made == yields ? 0 : 1;
}
