#include <QElapsedTimer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/platform.h"

using namespace platform;

namespace {

class TestWindow : public Window {
public:
    static constexpr const char* kClassName = "TestWindow.TestWindow";
    TestWindow()
        : Window(QString::fromLatin1(kClassName))
    {
        ++built;
    }
    static inline int built = 0;
    static inline QStringList events;
    static inline TestWindow* seenInOpen = nullptr;

protected:
    void Layout() override
    {
        events << "Layout";
        setContentSize(200, 100);
    }
    void CreateControls() override { events << "CreateControls"; }
    void AddMenuHandlers() override { events << "AddMenuHandlers"; }
    void Event_Open() override
    {
        events << "Open";
        seenInOpen = &Window::instance<TestWindow>();
    }
};

// Tells whether the event loop had a turn between two points of a body: a queued call is kept pending, and it has
// run when the loop had its turn. A body that gives way always lets it run first: the call was queued before the
// body's resume.
class TurnMarker {
public:
    // Queues the call unless it is still pending.
    void post()
    {
        if (std::exchange(m_state->pending, true))
            return;
        QMetaObject::invokeMethod(
            qApp,
            [state = m_state] {
                state->pending = false;
                ++state->turns;
            },
            Qt::QueuedConnection);
    }
    int turns() const { return m_state->turns; }

private:
    struct State {
        bool pending = false;
        int turns = 0;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

} // namespace

class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        seams().enabled = true;
        resetServices();
        Scheduler::instance().reopen();
        // Several tests change the slice: each starts from the program's, whatever the one before it left.
        Scheduler::instance().setSliceMs(Scheduler::kDefaultSliceMs);
    }

    void windowIsSingleInstanceAndBuiltInOrder()
    {
        TestWindow::events.clear();
        TestWindow::built = 0;
        TestWindow& a = Window::instance<TestWindow>();
        TestWindow& b = Window::instance<TestWindow>();
        QCOMPARE(&a, &b);
        QCOMPARE(TestWindow::built, 1);
        QCOMPARE(TestWindow::seenInOpen, &a);
        QCOMPARE(TestWindow::events, QStringList({ "Layout", "CreateControls", "AddMenuHandlers", "Open" }));
        QCOMPARE(a.Width(), 200);
        QCOMPARE(a.content()->height(), 100);
        a.close();
        QCoreApplication::processEvents();
        Window::instance<TestWindow>();
        QCOMPARE(TestWindow::built, 2); // closing forgets the window; the next use builds a new one
        Window::closeAll();
    }

    void windowClosedUnderARunningBodyLivesUntilTheBodyGivesWay()
    {
        QPointer<TestWindow> window = &Window::instance<TestWindow>();
        auto* thread = new Thread(window, QStringLiteral("worker"));
        bool aliveAfterMessage = false;
        bool ended = false;
        // A message box runs events: the user may close the window that owns the body meanwhile.
        seams().onMessage = [&](const QString&) {
            window->Close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // as a modal loop would
        };
        thread->RunHandler = [&]() -> Task {
            MsgBox(QStringLiteral("該当なし"));
            aliveAfterMessage = !window.isNull();
            ended = true;
            co_return;
        };
        thread->Run();
        QTRY_VERIFY(ended);
        QVERIFY(aliveAfterMessage);
        QTRY_VERIFY(window.isNull()); // and it is gone once the body has left the stack
        seams().onMessage = nullptr;
    }

    void threadDeletedUnderItsBodyEndsAtTheNextYield_data()
    {
        QTest::addColumn<bool>("withWindow"); // the window that owns the thread is deleted, not the thread
        QTest::addColumn<bool>("yieldsAfter"); // the body yields after the message, else it returns
        QTest::newRow("thread, then a yield") << false << true;
        QTest::newRow("thread, then the end") << false << false;
        QTest::newRow("its window, then a yield") << true << true;
        QTest::newRow("its window, then the end") << true << false;
    }

    // A message box runs events: the thread, or the window that owns it, may be deleted meanwhile. The body's frame
    // and the handler's captures stay until the body gives way or returns; the body ends there, without its end
    // block, and nothing of the thread is touched.
    void threadDeletedUnderItsBodyEndsAtTheNextYield()
    {
        QFETCH(bool, withWindow);
        QFETCH(bool, yieldsAfter);
        QPointer<TestWindow> window = &Window::instance<TestWindow>();
        QPointer<Thread> thread = new Thread(window, QStringLiteral("worker"));
        QString readAfterMessage;
        bool returned = false;
        bool resumedAfterYield = false;
        int ends = 0;
        thread->End = [&] { ++ends; };
        seams().onMessage = [&](const QString&) {
            if (withWindow)
                delete window.data();
            else
                delete thread.data();
        };
        Scheduler::instance().setSliceMs(1000); // the yield below gives way only because the thread is gone
        auto inHelper = [](QString& out) -> Task {
            const QString local = QStringLiteral("frame of a helper");
            MsgBox(QStringLiteral("該当なし"));
            out = local; // the helper's frame is still there
            co_return;
        };
        thread->RunHandler = [&, inHelper]() -> Task {
            const QString local = QStringLiteral("frame of the body");
            co_await inHelper(readAfterMessage);
            readAfterMessage += QLatin1Char('|') + local; // and so are the body's frame and the captures
            if (yieldsAfter) {
                co_await Yield();
                resumedAfterYield = true;
            }
            returned = true;
        };
        thread->Run();
        QTRY_COMPARE(readAfterMessage, QStringLiteral("frame of a helper|frame of the body"));
        QVERIFY(thread.isNull());
        QCOMPARE(window.isNull(), withWindow);
        QTest::qWait(20);
        QCOMPARE(returned, !yieldsAfter);
        QVERIFY(!resumedAfterYield);
        QCOMPARE(ends, 0);
        QVERIFY(!Scheduler::instance().bodyOnStack());
        seams().onMessage = nullptr;
        Window::closeAll();
    }

    // The handler may be replaced while its body runs: the body keeps the closure it was made from.
    void newRunHandlerLeavesTheRunningBodyItsCaptures()
    {
        Thread t;
        QStringList trace;
        bool release = false;
        const QString word = QStringLiteral("first");
        t.RunHandler = [&trace, &release, word]() -> Task {
            while (!release)
                co_await Yield();
            trace << word; // read from the closure after it was replaced
        };
        Scheduler::instance().setSliceMs(0);
        t.Run();
        QTest::qWait(5);
        t.RunHandler = [&trace]() -> Task {
            trace << QStringLiteral("second");
            co_return;
        };
        release = true;
        QTRY_VERIFY(!t.IsRunning());
        QCOMPARE(trace, QStringList { QStringLiteral("first") });
        t.Run();
        QTRY_COMPARE(trace, QStringList({ "first", "second" }));
    }

    void windowWithoutCloseBoxIgnoresCloseRequests()
    {
        TestWindow& w = Window::instance<TestWindow>();
        w.setHasCloseBox(false);
        w.Show();
        QCloseEvent fromManager;
        QApplication::sendEvent(&w, &fromManager);
        QVERIFY(!fromManager.isAccepted());
        QCOMPARE(Window::lookup(QString::fromLatin1(TestWindow::kClassName)), &w);
        QPointer<TestWindow> closed = &w;
        w.Close(); // the program itself may close it
        QVERIFY(!w.isVisible());
        // Until it is deleted it is still the instance: nothing builds a second one meanwhile.
        const int built = TestWindow::built;
        QCOMPARE(&Window::instance<TestWindow>(), &w);
        QCOMPARE(TestWindow::built, built);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(Window::lookup(QString::fromLatin1(TestWindow::kClassName)), nullptr);
    }

    // Show brings a window into view, also one the user minimised.
    void showRestoresAMinimisedWindow()
    {
        TestWindow& w = Window::instance<TestWindow>();
        w.Show();
        w.setWindowState(Qt::WindowMinimized);
        QVERIFY(w.isMinimized());
        w.Show();
        QVERIFY(!w.isMinimized());
        QVERIFY(w.Visible());
        w.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Left and Top follow the window wherever it goes, and what the program sets reads back unchanged.
    void leftAndTopFollowTheWindow()
    {
        TestWindow& w = Window::instance<TestWindow>();
        w.setLeft(123);
        w.setTop(45);
        QCOMPARE(QPoint(w.Left(), w.Top()), QPoint(123, 45)); // not shown yet: what was set
        w.Show();
        QCoreApplication::processEvents();
        QCOMPARE(QPoint(w.Left(), w.Top()), QPoint(123, 45));

        // Moved by someone else (the user dragging it, the window manager): the new place is read.
        w.move(w.pos() + QPoint(200, 30));
        QCoreApplication::processEvents();
        QCOMPARE(QPoint(w.Left(), w.Top()), QPoint(323, 75));
        w.setTop(10); // keeps the left where the window now stands
        QCOMPARE(QPoint(w.Left(), w.Top()), QPoint(323, 10));
        w.setLeft(7);
        QCoreApplication::processEvents();
        QCOMPARE(QPoint(w.Left(), w.Top()), QPoint(7, 10));

        // Hidden and shown again, it stays where it stood.
        w.Hide();
        w.setLeft(400);
        QCOMPARE(w.Left(), 400);
        w.Show();
        QCoreApplication::processEvents();
        QCOMPARE(QPoint(w.Left(), w.Top()), QPoint(400, 10));
        Window::closeAll();
    }

    void listIndexRunsChange_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("assigned");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("index");
        QTest::newRow("new row") << 3 << -1 << 1 << 1 << 1;
        QTest::newRow("same row again") << 3 << 1 << 1 << 1 << 1;
        QTest::newRow("clear selection") << 3 << 1 << -1 << 1 << -1;
        QTest::newRow("last row") << 3 << -1 << 2 << 1 << 2;
        QTest::newRow("past the end") << 3 << 1 << 3 << 0 << 1;
        QTest::newRow("below -1") << 3 << 1 << -2 << 0 << 1;
        QTest::newRow("empty list") << 0 << -1 << 0 << 0 << -1;
    }

    void listIndexRunsChange()
    {
        QFETCH(int, rows);
        QFETCH(int, start);
        QFETCH(int, assigned);
        QFETCH(int, changes);
        QFETCH(int, index);
        ListBox list;
        list.setColumnCount(2);
        for (int i = 0; i < rows; ++i)
            list.AddRow(QStringList { QString::number(i), QStringLiteral("x") });
        list.setListIndex(start);
        int seen = 0;
        int indexInside = -99;
        list.Change = [&] {
            ++seen;
            indexInside = list.ListIndex();
        };
        list.setListIndex(assigned); // Change must have run before the assignment returns
        QCOMPARE(seen, changes);
        QCOMPARE(list.ListIndex(), index);
        if (changes)
            QCOMPARE(indexInside, index);
    }

    void listRowsAndCells()
    {
        ListBox list;
        list.setColumnCount(3);
        list.AddRow(QStringLiteral("a"));
        list.AddRow(QStringList { "b", "c", "d", "extra" });
        QCOMPARE(list.ListCount(), 2);
        QCOMPARE(list.Cell(0, 0), QStringLiteral("a"));
        QCOMPARE(list.Cell(0, 2), QString());
        QCOMPARE(list.Cell(1, 2), QStringLiteral("d"));
        QCOMPARE(list.Cell(1, 3), QString()); // outside the columns
        QCOMPARE(list.Cell(5, 0), QString()); // outside the rows
        list.setCell(7, 0, QStringLiteral("ignored"));
        list.setCell(1, 0, QStringLiteral("B"));
        QCOMPARE(list.Cell(1, 0), QStringLiteral("B"));

        int changes = 0;
        list.setListIndex(1);
        list.Change = [&] { ++changes; };
        list.AddRow(QStringLiteral("e"));
        QCOMPARE(list.ListIndex(), 1); // adding leaves the selection alone
        list.RemoveRow(1);
        QCOMPARE(list.ListIndex(), -1);
        list.setListIndex(0);
        changes = 0;
        list.DeleteAllRows();
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(changes, 0); // neither removal runs Change
    }

    void headingClickSortsUnlessHandled()
    {
        ListBox list;
        list.setColumnCount(2);
        list.setHasHeading(true);
        list.AddRow(QStringList { "09", "x" });
        list.AddRow(QStringList { "01", "y" });
        list.AddRow(QStringList { "05", "z" });
        list.setListIndex(0);
        bool handled = true;
        list.SortColumn = [&](int) { return handled; };
        list.resize(200, 200);
        list.show();
        QTest::qWait(0);
        auto clickHeading = [&] {
            QHeaderView* h = list.horizontalHeader();
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(0) + 3, 5));
        };
        clickHeading();
        QCOMPARE(list.Cell(0, 0), QStringLiteral("09")); // the handler took the click
        handled = false;
        clickHeading();
        QCOMPARE(list.Cell(0, 0), QStringLiteral("01"));
        QCOMPARE(list.Cell(2, 0), QStringLiteral("09"));
        QCOMPARE(list.ListIndex(), 2); // the selected row moves with the sort
        QCOMPARE(list.Cell(list.ListIndex(), 1), QStringLiteral("x"));
    }

    void userClickRunsChangeOnlyOnNewRow()
    {
        ListBox list;
        list.setColumnCount(1);
        for (int i = 0; i < 5; ++i)
            list.AddRow(QString::number(i));
        list.resize(100, 200);
        list.show();
        QTest::qWait(0);
        int changes = 0;
        list.Change = [&] { ++changes; };
        QRect r = list.visualRect(list.model()->index(2, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(list.ListIndex(), 2);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(changes, 1);
    }

    void popupStartsUnselected()
    {
        PopupMenu pop;
        int changes = 0;
        pop.Change = [&] { ++changes; };
        pop.AddRow(QStringLiteral("a"));
        pop.AddSeparator();
        pop.AddRow(QStringLiteral("b"));
        QCOMPARE(pop.ListIndex(), -1);
        QCOMPARE(pop.ListCount(), 3); // the separator takes a row of its own
        QCOMPARE(changes, 0);
        pop.setListIndex(2);
        QCOMPARE(changes, 1);
        QCOMPARE(pop.Text(), QStringLiteral("b"));
        pop.setListIndex(2);
        QCOMPARE(changes, 2); // also when unchanged
        pop.setListIndex(7);
        QCOMPARE(changes, 2);
        pop.DeleteAllRows();
        QCOMPARE(pop.ListIndex(), -1);
        pop.AddRow(QStringLiteral("c"));
        QCOMPARE(pop.ListIndex(), -1);
    }

    void bevelClickLeavesValue_data()
    {
        QTest::addColumn<bool>("value");
        QTest::newRow("released") << false;
        QTest::newRow("pressed") << true;
    }

    void bevelClickLeavesValue()
    {
        QFETCH(bool, value);
        BevelButton b;
        b.resize(40, 40);
        b.setValue(value);
        int actions = 0;
        b.Action = [&] { ++actions; };
        b.show();
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(actions, 1);
        QCOMPARE(b.Value(), value);
        b.setValue(!value); // setting Value runs no Action
        QCOMPARE(actions, 1);
    }

    void staticTextKeepsAmpersands()
    {
        StaticText t;
        t.setText(QStringLiteral("ジャンプ&&チョイス"));
        QCOMPARE(t.Text(), QStringLiteral("ジャンプ&&チョイス"));
        QCOMPARE(t.text(), QStringLiteral("ジャンプ&チョイス"));
    }

    void exceptionInHandlerIsReportedAndProgramGoesOn()
    {
        BevelButton b;
        b.resize(40, 40);
        b.show();
        int runs = 0;
        b.Action = [&] {
            ++runs;
            if (runs == 1)
                throw std::runtime_error("broken handler");
        };
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(seams().messages, QStringList { QStringLiteral("broken handler") });
        QTest::mouseClick(&b, Qt::LeftButton);
        QCOMPARE(runs, 2);
    }

    void killSkipsEndBlock()
    {
        Thread t;
        int steps = 0;
        int ends = 0;
        t.End = [&] { ++ends; };
        t.Kill(); // idle: nothing happens
        QCOMPARE(ends, 0);
        Scheduler::instance().setSliceMs(0);
        t.RunHandler = [&]() -> Task {
            for (;;) {
                ++steps;
                co_await Yield();
            }
        };
        t.Run();
        QTRY_VERIFY(steps > 3);
        t.Kill();
        const int stepsAtKill = steps;
        QTest::qWait(20);
        QCOMPARE(steps, stepsAtKill);
        QCOMPARE(ends, 0);
        QVERIFY(!t.IsRunning());
    }

    void runWhileRunningIsIgnored()
    {
        Thread t;
        int starts = 0;
        int ends = 0;
        bool release = false;
        t.End = [&] { ++ends; };
        t.RunHandler = [&]() -> Task {
            ++starts;
            while (!release)
                co_await Yield();
        };
        Scheduler::instance().setSliceMs(0);
        t.Run();
        QTRY_COMPARE(starts, 1);
        t.Run();
        QTest::qWait(10);
        QCOMPARE(starts, 1);
        release = true;
        QTRY_COMPARE(ends, 1);
        t.Run(); // idle again: a new run starts from the beginning
        QTRY_COMPARE(starts, 2);
        QTRY_COMPARE(ends, 2);
    }

    void failingBodyStillRunsEndBlock()
    {
        Thread t;
        int ends = 0;
        t.End = [&] { ++ends; };
        t.RunHandler = [&]() -> Task {
            co_await Yield();
            throw std::runtime_error("body failed");
        };
        t.Run();
        QTRY_COMPARE(ends, 1);
        QCOMPARE(seams().messages, QStringList { QStringLiteral("body failed") });
    }

    void nestedTasksRunInsideTheBody()
    {
        Thread t;
        QStringList trace;
        auto helper = [&](int n) -> Task {
            for (int i = 0; i < n; ++i) {
                trace << QStringLiteral("h%1").arg(i);
                co_await Yield();
            }
        };
        t.RunHandler = [&]() -> Task {
            trace << "start";
            co_await helper(2);
            trace << "end";
        };
        t.Run();
        QTRY_COMPARE(trace, QStringList({ "start", "h0", "h1", "end" }));
    }

    void longBodyLetsTimersThrough()
    {
        Thread t;
        int ticks = 0;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        bool done = false;
        long long yields = 0;
        int ticksSeenInside = 0;
        t.RunHandler = [&]() -> Task {
            for (long long i = 0; i < 50'000'000; ++i) {
                ++yields;
                co_await Yield();
            }
            ticksSeenInside = ticks;
        };
        t.End = [&] { done = true; };
        timer.start();
        t.Run();
        QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
        QCOMPARE(yields, 50'000'000LL);
        QVERIFY2(ticksSeenInside > 0, "the event loop never ran while the body worked");
    }

    void yieldOutsideABodyDoesNothing()
    {
        // A handler that is not a body finishes without giving way.
        QVERIFY(YieldAwaiter {}.await_ready());
    }

    void quitBeforeTheEventLoop()
    {
        QVERIFY(!QuitRequested());
        Quit(3);
        QVERIFY(QuitRequested());
        QCOMPARE(QuitCode(), 3);
        Thread t;
        bool ran = false;
        t.RunHandler = [&]() -> Task {
            ran = true;
            co_return;
        };
        t.Run(); // after a quit nothing starts
        QTest::qWait(10);
        QVERIFY(!ran);
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "7" << 7.0;
        QTest::newRow("leading zero") << "07" << 7.0;
        QTest::newRow("blanks") << "  12abc" << 12.0;
        QTest::newRow("sign") << "-3.5x" << -3.5;
        QTest::newRow("none") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("full width digits are not numbers") << "１" << 0.0;
        QTest::newRow("too large for a double") << QString(400, QLatin1Char('9')) << HUGE_VAL;
        QTest::newRow("too large, negative") << QLatin1Char('-') + QString(400, QLatin1Char('9')) << -HUGE_VAL;
        QTest::newRow("largest whole power of ten") << QLatin1Char('1') + QString(308, QLatin1Char('0')) << 1e308;
        QTest::newRow("leading zeros do not count") << QString(400, QLatin1Char('0')) + QStringLiteral("12.5") << 12.5;
        QTest::newRow("ten million digits") << QString(10'000'000, QLatin1Char('7')) + QStringLiteral(".5") << HUGE_VAL;
    }

    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text), value);
    }

    void textHelpers() { QCOMPARE(CInt(-2.7), -2); }

    void filesAreWrittenAtomically()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.txt"));
        QVERIFY(WriteTextLines(path, { QStringLiteral("1"), QStringLiteral("01,02") }));
        QCOMPARE(*ReadTextLines(path), QStringList({ "1", "01,02" }));
        // A folder in the file's place cannot be replaced: the write fails, is reported, and nothing is lost.
        const QString blocked = dir.filePath(QStringLiteral("sub"));
        QDir().mkdir(blocked);
        QVERIFY(!WriteTextLines(blocked, { QStringLiteral("x") }));
        QCOMPARE(seams().messages, QStringList { QStringLiteral("ファイルを保存できませんでした") });
        QVERIFY(!ReadTextLines(dir.filePath(QStringLiteral("missing.txt"))));
    }

    void seamsAnswerDialogsAndRecordOutsideEffects()
    {
        seams().nextFileNames.push_back(QStringLiteral("/tmp/a.txt"));
        QCOMPARE(GetSaveFolderItem(QStringLiteral("text/plain"), QStringLiteral("zelvo7.txt")),
            QStringLiteral("/tmp/a.txt"));
        QCOMPARE(GetOpenFolderItem(QStringLiteral("text/plain")), QString()); // nothing queued: cancelled
        QCOMPARE(seams().dialogDefaultNames.first(), QStringLiteral("zelvo7.txt"));
        ShowURL(QStringLiteral("http://example.com/"));
        Launch(QStringLiteral("/tmp/match7.txt"));
        QCOMPARE(seams().openedUrls, QStringList { QStringLiteral("http://example.com/") });
        QCOMPARE(seams().launchedFiles, QStringList { QStringLiteral("/tmp/match7.txt") });
        seams().screen = QSize(1024, 768);
        QCOMPARE(ScreenSize(), QSize(1024, 768));
        seedRandom(42);
        const double a = Rnd();
        seedRandom(42);
        QCOMPARE(Rnd(), a);
        seams().clock = 100.0;
        QCOMPARE(MonotonicSeconds(), 100.0);
        QCOMPARE(CoarseMonotonicSeconds(), 100.0);
        seams().clockStep = 0.5; // every read moves it on
        QCOMPARE(MonotonicSeconds(), 100.0);
        QCOMPARE(CoarseMonotonicSeconds(), 100.5);
        QCOMPARE(*seams().clock, 101.0);
        seams().clock.reset();
    }

    // Both monotonic clocks count from one origin: the coarse one reads the same time a kernel tick or so late,
    // never ahead of the fine one.
    void coarseClockFollowsTheFineOne()
    {
        for (int i = 0; i < 1000; ++i) {
            const double before = MonotonicSeconds();
            const double coarse = CoarseMonotonicSeconds();
            const double after = MonotonicSeconds();
            QVERIFY2(coarse <= after, qPrintable(QString::number(coarse - after)));
            QVERIFY2(coarse > before - 0.05, qPrintable(QString::number(before - coarse)));
        }
    }

    // A body whose every pass between two yields costs a millisecond (of test time: a test clock that the body moves
    // on) still gives the event loop its turn every slice, however cheap its yields: the first yield after the slice's
    // end gives way.
    void slowPassesGiveWayEverySlice_data()
    {
        QTest::addColumn<int>("sliceMs");
        QTest::addColumn<int>("passMs");
        QTest::addColumn<int>("passesPerSlice");
        QTest::newRow("3 ms slices, 1 ms passes") << 3 << 1 << 3;
        QTest::newRow("3 ms slices, 2 ms passes") << 3 << 2 << 2;
        QTest::newRow("passes as long as the slice") << 3 << 3 << 1;
        QTest::newRow("passes longer than the slice") << 3 << 10 << 1;
        QTest::newRow("slices of 0") << 0 << 1 << 1;
    }

    void slowPassesGiveWayEverySlice()
    {
        QFETCH(int, sliceMs);
        QFETCH(int, passMs);
        QFETCH(int, passesPerSlice);
        constexpr int kPasses = 30;
        Scheduler::instance().setSliceMs(sliceMs);
        seams().clock = 1000.0;
        TurnMarker marker;
        QList<int> gaveWayAfter;
        Thread t;
        t.RunHandler = [&]() -> Task {
            for (int pass = 1; pass <= kPasses; ++pass) {
                *seams().clock += passMs / 1000.0;
                marker.post();
                const int turns = marker.turns();
                co_await Yield();
                if (marker.turns() != turns)
                    gaveWayAfter << pass;
            }
        };
        t.Run();
        QTRY_VERIFY(!t.IsRunning());
        QList<int> expected;
        for (int pass = passesPerSlice; pass <= kPasses; pass += passesPerSlice)
            expected << pass;
        QCOMPARE(gaveWayAfter, expected);
    }

    // With the real clock the slice's end is seen by the alarm's thread: once it has raised its flag (QuickYieldsLeft()
    // reads 0), the very next yield gives way, and the next slice starts with the flag lowered.
    void theAlarmMakesTheNextYieldGiveWay()
    {
        constexpr int kPasses = 5;
        Scheduler::instance().setSliceMs(1);
        TurnMarker marker;
        int rang = 0;
        int gaveWay = 0;
        int loweredAfterTurn = 0;
        Thread t;
        t.RunHandler = [&]() -> Task {
            for (int pass = 0; pass < kPasses; ++pass) {
                // The pass lasts until the alarm rings (a few seconds at most, should it never ring).
                QElapsedTimer waited;
                waited.start();
                while (QuickYieldsLeft() > 0 && waited.elapsed() < 5000) { }
                rang += QuickYieldsLeft() == 0 ? 1 : 0;
                marker.post();
                const int turns = marker.turns();
                co_await Yield();
                gaveWay += marker.turns() != turns ? 1 : 0;
                loweredAfterTurn += QuickYieldsLeft() > 0 ? 1 : 0;
            }
        };
        t.Run();
        QTRY_VERIFY_WITH_TIMEOUT(!t.IsRunning(), 30000);
        QCOMPARE(rang, kPasses);
        QCOMPARE(gaveWay, kPasses);
        // Lowered at every new slice, unless the alarm rang again already (a machine that stalled for a millisecond).
        QVERIFY(loweredAfterTurn >= 1);
    }

    // A loop that makes its passes in stretches of QuickYieldsLeft() + 1 and awaits Yields() for each stretch gives
    // way after the same passes as a loop that yields after every pass: while the slice runs, a stretch takes the
    // passes up to the next full check; once every yield makes the full check (here under a test clock, each pass
    // costing 1 ms of 3 ms slices), a stretch is one pass.
    void stretchesOfPassesYieldWhereSinglePassesWould_data()
    {
        QTest::addColumn<bool>("testClock");
        QTest::addColumn<int>("passes");
        QTest::newRow("the slice runs") << false << 2000;
        QTest::newRow("a full check at every yield") << true << 30;
    }

    void stretchesOfPassesYieldWhereSinglePassesWould()
    {
        QFETCH(bool, testClock);
        QFETCH(int, passes);
        struct Run {
            int awaits = 0;
            QList<int> gaveWayAfter;
        };
        const auto run = [passes, testClock](bool stretches) {
            Run result;
            TurnMarker marker;
            Thread t;
            t.RunHandler = [&]() -> Task {
                for (int p = 0; p < passes;) {
                    const int stretch = stretches ? std::min(passes - p, QuickYieldsLeft() + 1) : 1;
                    p += stretch;
                    if (testClock)
                        *seams().clock += stretch / 1000.0;
                    marker.post();
                    const int turns = marker.turns();
                    ++result.awaits;
                    if (stretches)
                        co_await Yields(stretch);
                    else
                        co_await Yield();
                    if (marker.turns() != turns)
                        result.gaveWayAfter << p;
                }
            };
            t.Run();
            QElapsedTimer wait;
            wait.start();
            while (t.IsRunning() && wait.elapsed() < 5000)
                QCoreApplication::processEvents();
            return result;
        };
        if (testClock)
            seams().clock = 1000.0;
        else
            Scheduler::instance().setSliceMs(1000);
        const Run single = run(false);
        const Run stretched = run(true);
        QCOMPARE(single.awaits, passes);
        QCOMPARE(stretched.gaveWayAfter, single.gaveWayAfter);
        if (testClock) {
            QCOMPARE(single.gaveWayAfter.size(), passes / 3);
            QCOMPARE(stretched.awaits, passes);
        } else {
            QVERIFY(single.gaveWayAfter.isEmpty());
            QVERIFY(stretched.awaits < passes / 100);
        }
    }

    // A kill made while the body is on the stack (here from inside a message box it shows) ends it at its very next
    // yield, however much of the slice is left.
    void killFromInsideTheBodyEndsItAtTheNextYield()
    {
        Thread t;
        int ends = 0;
        bool passedYield = false;
        t.End = [&] { ++ends; };
        seams().onMessage = [&](const QString&) { t.Kill(); };
        Scheduler::instance().setSliceMs(1000);
        t.RunHandler = [&]() -> Task {
            co_await Yield(); // yields early in a slice only count down
            co_await Yield();
            MsgBox(QStringLiteral("該当なし"));
            co_await Yield();
            passedYield = true;
        };
        t.Run();
        QTRY_VERIFY(!t.IsRunning());
        QTest::qWait(20);
        QVERIFY(!passedYield);
        QCOMPARE(ends, 0);
        seams().onMessage = nullptr;
    }
};

QTEST_MAIN(TestRuntime)
#include "tst_runtime.moc"
