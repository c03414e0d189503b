// Figures of the cooperative threads: the cost of a yield, and how long the event loop waits while a body runs.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

#include "platform/rb.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    rb::Thread thread;
    const long long yields = 50'000'000;
    bool done = false;
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestWait = 0;
    int ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (lastTick)
            longestWait = std::max(longestWait, now - lastTick);
        lastTick = now;
        ++ticks;
    });
    thread.RunHandler = [&]() -> rb::Task {
        for (long long i = 0; i < yields; ++i)
            co_await rb::Yield();
    };
    thread.End = [&] {
        done = true;
        QApplication::quit();
    };
    clock.start();
    timer.start();
    thread.Run();
    app.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("cooperative thread: %lld yields in %.3f s (%.1f ns per yield)\n", yields, seconds,
        seconds * 1e9 / double(yields));
    std::printf("event loop while the body ran: %d timer ticks, longest wait %.1f ms\n", ticks, longestWait / 1e6);
    return done ? 0 : 1;
}
