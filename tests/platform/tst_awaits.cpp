#include <QElapsedTimer>
#include <QtTest>

#include <cstdint>
#include <stdexcept>

#include "platform/platform.h"
#include "support/runtime_reset.h"

// This program is built unoptimised in every build type (see CMakeLists.txt): there a coroutine's transfer to another
// is a real call, so an await that nests a frame shows in the stack's depth, as it does in Debug and sanitizer builds
// of the program.

using namespace platform;

namespace {

// The depth of the stack where it is called: the frame address of a function that is never inlined.
[[gnu::noinline]] std::uintptr_t stackMark()
{
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

Task returnsAtOnce(long long& count)
{
    ++count;
    co_return;
}

Task yieldsWithinTheSlice(long long& count)
{
    ++count;
    co_await Yield();
}

Task awaitsTwoLevels(long long& count)
{
    co_await returnsAtOnce(count);
    co_await yieldsWithinTheSlice(count);
}

Task throwsAtOnce()
{
    throw std::runtime_error("at once");
    co_return;
}

Task throwsAfterGivingWay()
{
    co_await Yield();
    throw std::runtime_error("after giving way");
}

// A helper that gives way at each of its yields (slices of 0), awaiting another such helper `depth` levels down.
Task givesWay(QStringList& trace, int depth)
{
    trace << QStringLiteral("in %1").arg(depth);
    co_await Yield();
    if (depth > 0)
        co_await givesWay(trace, depth - 1);
    co_await Yield();
    trace << QStringLiteral("out %1").arg(depth);
}

} // namespace

class TestAwaits : public QObject {
    Q_OBJECT

private slots:
    void init() { zelvo::test::resetRuntime(); }

    void awaitsThatFinishAtOnceKeepTheStack_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("a helper that returns") << 0;
        QTest::newRow("a helper that yields within the slice") << 1;
        QTest::newRow("a helper awaiting both") << 2;
        QTest::newRow("a yield within the slice") << 3;
    }

    // A body that awaits in a loop what finishes at once stands as deep in the stack after 200,000 awaits as after
    // the first: an await that nested a frame each time would take hundreds of bytes each, and the whole stack of a
    // long run. The loop stops at the first 64 KB of growth, before the stack runs out.
    void awaitsThatFinishAtOnceKeepTheStack()
    {
        QFETCH(int, kind);
        constexpr long long kAwaits = 200'000;
        constexpr std::uintptr_t kGrowth = 64 * 1024;
        long long count = 0;
        long long awaits = 0;
        std::uintptr_t first = 0;
        std::uintptr_t deepest = 0;
        bool ended = false;
        Thread t;
        t.End = [&] { ended = true; };
        t.RunHandler = [&]() -> Task {
            for (; awaits < kAwaits; ++awaits) {
                switch (kind) {
                case 0:
                    co_await returnsAtOnce(count);
                    break;
                case 1:
                    co_await yieldsWithinTheSlice(count);
                    break;
                case 2:
                    co_await awaitsTwoLevels(count);
                    break;
                default:
                    ++count;
                    co_await Yield();
                    break;
                }
                const std::uintptr_t mark = stackMark();
                if (awaits == 0)
                    first = deepest = mark;
                deepest = std::min(deepest, mark);
                if (first - deepest > kGrowth)
                    break;
            }
        };
        Scheduler::instance().setSliceMs(600'000); // none of the yields gives way
        t.Run();
        QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
        QVERIFY2(first - deepest <= 256,
            qPrintable(QStringLiteral("%1 bytes deeper after %2 awaits").arg(first - deepest).arg(awaits)));
        QCOMPARE(awaits, kAwaits);
        QCOMPARE(count, kind == 2 ? 2 * kAwaits : kAwaits);
    }

    // A helper that gives way is resumed from the event loop, and its end resumes its awaiter, however deep: every
    // level goes on where it stopped, in order, and a failure after giving way reaches the awaiter as one at once does.
    void helpersThatGiveWayResumeTheirAwaiters()
    {
        Scheduler::instance().setSliceMs(0);
        QStringList trace;
        QStringList failures;
        Thread t;
        bool ended = false;
        t.End = [&] { ended = true; };
        t.RunHandler = [&]() -> Task {
            bool loopRan = false;
            QMetaObject::invokeMethod(
                qApp, [&loopRan] { loopRan = true; }, Qt::QueuedConnection);
            co_await givesWay(trace, 2);
            trace << QStringLiteral("body");
            trace << (loopRan ? QStringLiteral("gave way") : QStringLiteral("ran through"));
            try {
                co_await throwsAtOnce();
            } catch (const std::runtime_error& e) {
                failures << QString::fromLatin1(e.what());
            }
            try {
                co_await throwsAfterGivingWay();
            } catch (const std::runtime_error& e) {
                failures << QString::fromLatin1(e.what());
            }
        };
        t.Run();
        QTRY_VERIFY(ended);
        QCOMPARE(trace, QStringList({ "in 2", "in 1", "in 0", "out 0", "out 1", "out 2", "body", "gave way" }));
        QCOMPARE(failures, QStringList({ "at once", "after giving way" }));
        QVERIFY(seams().messages.isEmpty());
    }

    // A body killed while a helper two levels down waits at a yield that gave way is destroyed whole: nothing of it
    // runs again, and its end block does not run.
    void killWhileAHelperWaits()
    {
        Scheduler::instance().setSliceMs(0);
        QStringList trace;
        Thread t;
        int ends = 0;
        t.End = [&] { ++ends; };
        t.RunHandler = [&]() -> Task {
            co_await givesWay(trace, 2);
            trace << QStringLiteral("body");
        };
        t.Run();
        // Each turn of the event loop resumes the body once: it is caught at its first wait two levels down.
        QElapsedTimer waited;
        waited.start();
        while (trace.size() < 3 && waited.elapsed() < 10000)
            QCoreApplication::processEvents();
        QCOMPARE(trace, QStringList({ "in 2", "in 1", "in 0" }));
        t.Kill();
        QTest::qWait(20);
        QCOMPARE(trace, QStringList({ "in 2", "in 1", "in 0" }));
        QVERIFY(!t.IsRunning());
        QCOMPARE(ends, 0);
    }
};

QTEST_MAIN(TestAwaits)
#include "tst_awaits.moc"
