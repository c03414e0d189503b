#include <QElapsedTimer>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "support/long_texts.h"
#include "support/runtime_reset.h"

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

namespace {

// The pixels a label paints over white.
QImage labelPixels(QWidget& label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The pixels of a plain label of the same size, alignment and colours showing the whole text ("&&" as "&"), in the
// font a one-line label fits a text to: the size it was given, made a pixel smaller at a time (down to 7) while the
// text is wider than the label, unless the text has no more characters than fit at a pixel a character per size.
QImage wholeTextPixels(const StaticText& label, int textSize, QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("&"));
    QFont font = label.font();
    font.setPixelSize(textSize);
    if (text.size() * textSize > label.width()) {
        while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > label.width())
            font.setPixelSize(font.pixelSize() - 1);
    }
    QLabel whole;
    whole.setTextFormat(Qt::PlainText);
    whole.resize(label.size());
    whole.setAlignment(label.alignment());
    whole.setPalette(label.palette());
    whole.setFont(font);
    whole.setText(text);
    return labelPixels(whole);
}

} // namespace

class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    void init() { zelvo::test::resetRuntime(); }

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

    void staticTextShowsWhatTheWholeTextShows_data()
    {
        zelvo::test::addLongTextRows();
        QTest::newRow("a number") << QStringLiteral("07") << true;
        QTest::newRow("a caption that is fitted") << QStringLiteral("ボーナス数字の表示") << true;
        QTest::newRow("ampersands") << QStringLiteral("ジャンプ&&チョイス&&").repeated(300) << true;
    }

    // A label lays out only the part of its text that can show, and shows what the whole text would show in it, in
    // the font the whole text is fitted to (every text up to a few thousand characters, and any text of plain
    // left-to-right characters but a centred long one, which shows a part of its middle). The text is kept whole.
    void staticTextShowsWhatTheWholeTextShows()
    {
        QFETCH(QString, text);
        QFETCH(bool, exact);
        struct Box {
            QSize size;
            int textSize;
            int align;
        };
        // A recent draw's label in both alignments it is given, and wider ones in each alignment.
        for (const QString& family : zelvo::test::longTextFamilies()) {
            for (const Box& box : { Box { { 30, 30 }, 20, 0 }, Box { { 30, 30 }, 20, 2 }, Box { { 100, 20 }, 10, 0 },
                     Box { { 100, 20 }, 10, 1 }, Box { { 300, 20 }, 10, 2 } }) {
                const QString where
                    = QStringLiteral("%1, %2 wide, aligned %3").arg(family).arg(box.size.width()).arg(box.align);
                StaticText label;
                label.resize(box.size);
                setTextSize(&label, box.textSize);
                QFont font = label.font();
                font.setFamily(family);
                label.setFont(font);
                label.setTextAlign(box.align);
                label.setText(text);
                QCOMPARE(label.Text(), text);
                zelvo::test::LaidOutCharacters laidOut(box.size);
                label.render(&laidOut);
                QVERIFY2(laidOut.count() <= kWholeTextLength + 2, qPrintable(where));
                if (!exact || (box.align == 1 && text.size() > kWholeTextLength))
                    continue;
                // The first paint of a glyph can differ by a pixel from later ones while the glyph caches fill (seen
                // with combining marks): both are painted once before the paints that are compared.
                labelPixels(label);
                wholeTextPixels(label, box.textSize, text);
                QVERIFY2(labelPixels(label) == wholeTextPixels(label, box.textSize, text), qPrintable(where));
            }
        }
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

        const auto zeros = [](qsizetype n) { return QString(n, QLatin1Char('0')); };
        const auto repeated = [](QStringView part, qsizetype n) {
            QString text;
            text.reserve(n);
            while (text.size() < n)
                text += part;
            text.truncate(n);
            return text;
        };
        constexpr qsizetype kLong = 10'000'000;
        // Halfway between 1 and the next double: exactly here the even neighbour wins, any digit further on decides.
        const QString halfPastOne = QStringLiteral("1.00000000000000011102230246251565404236316680908203125");
        // Halfway between the largest subnormal and the smallest normal double, 768 significant digits after 307
        // zeros: more digits than any other halfway point has, so a cut that keeps too few turns its rounding.
        QString halfBelowNormal = QStringLiteral("0.");
        {
            // (2^53 - 1) / 2^1075 in decimal: the digits of (2^53 - 1) * 5^1075, placed 1075 digits after the point.
            std::vector<int> digits { 1 }; // least significant first
            const auto multiply = [&](int factor) {
                int carry = 0;
                for (int& d : digits) {
                    const int v = d * factor + carry;
                    d = v % 10;
                    carry = v / 10;
                }
                for (; carry > 0; carry /= 10)
                    digits.push_back(carry % 10);
            };
            for (int i = 0; i < 1075; ++i)
                multiply(5);
            std::vector<int> product(digits.size() + 17, 0);
            const qint64 odd = (qint64(1) << 53) - 1;
            for (size_t i = 0; i < digits.size(); ++i) {
                qint64 carry = qint64(digits[i]) * odd;
                for (size_t j = i; carry > 0; ++j) {
                    carry += product[j];
                    product[j] = int(carry % 10);
                    carry /= 10;
                }
            }
            while (product.size() > 1 && product.back() == 0)
                product.pop_back();
            halfBelowNormal += zeros(1075 - qsizetype(product.size()));
            for (auto d = product.rbegin(); d != product.rend(); ++d)
                halfBelowNormal += QLatin1Char(char('0' + *d));
        }
        const double smallestNormal = std::numeric_limits<double>::min();
        const double largestSubnormal = std::nextafter(smallestNormal, 0.0);
        const double smallestSubnormal = std::numeric_limits<double>::denorm_min();

        // Values as the conversion has always given them; a field of millions of characters reads the same.
        QTest::newRow("10M zeros") << zeros(kLong) << 0.0;
        QTest::newRow("10M zeros, then 1") << zeros(kLong) + QLatin1Char('1') << 1.0;
        QTest::newRow("10M zeros, then 1.5") << zeros(kLong) + QStringLiteral("1.5") << 1.5;
        QTest::newRow("10M zeros, then .25") << zeros(kLong) + QStringLiteral(".25") << 0.25;
        QTest::newRow("10M zeros, then 16 digits")
            << zeros(kLong) + QStringLiteral("9007199254740993") << 9007199254740992.0;
        QTest::newRow("blanks, 10M zeros, then 7") << QStringLiteral(" \t ") + zeros(kLong) + QLatin1Char('7') << 7.0;
        QTest::newRow("blanks, 10M digits") << QStringLiteral("  ") + repeated(u"1234567890", kLong) << HUGE_VAL;
        QTest::newRow("minus, 10M zeros") << QLatin1Char('-') + zeros(kLong) << -0.0;
        QTest::newRow("minus, 16 zeros") << QLatin1Char('-') + zeros(16) << -0.0;
        QTest::newRow("minus zero") << QStringLiteral("-0") << -0.0;
        QTest::newRow("minus, 10M zeros, then 1.5") << QLatin1Char('-') + zeros(kLong) + QStringLiteral("1.5") << -1.5;
        QTest::newRow("plus, 10M zeros, then 3") << QLatin1Char('+') + zeros(kLong) + QLatin1Char('3') << 3.0;
        QTest::newRow("0. and 10M nines") << QStringLiteral("0.") + QString(kLong, QLatin1Char('9')) << 1.0;
        QTest::newRow("0.4 and 10M nines") << QStringLiteral("0.4") + QString(kLong, QLatin1Char('9')) << 0.5;
        QTest::newRow("0.5, 10M zeros, then 1") << QStringLiteral("0.5") + zeros(kLong) + QLatin1Char('1') << 0.5;
        QTest::newRow("0. and 10M digits of a seventh")
            << QStringLiteral("0.") + repeated(u"142857", kLong) << 1.0 / 7.0;
        QTest::newRow("0.1, 10^6 zeros, then 1") << QStringLiteral("0.1") + zeros(1'000'000) + QLatin1Char('1') << 0.1;
        QTest::newRow("0. and 10M zeros") << QStringLiteral("0.") + zeros(kLong) << 0.0;
        QTest::newRow("-0. and 10M zeros") << QStringLiteral("-0.") + zeros(kLong) << -0.0;
        QTest::newRow("-0., 400 zeros") << QStringLiteral("-0.") + zeros(400) << -0.0;
        // A fraction too small for a double reads as 0, without its sign.
        QTest::newRow("0., 10M zeros, then 1") << QStringLiteral("0.") + zeros(kLong) + QLatin1Char('1') << 0.0;
        QTest::newRow("-0., 10M zeros, then 1") << QStringLiteral("-0.") + zeros(kLong) + QLatin1Char('1') << 0.0;
        QTest::newRow("0., 400 zeros, then 1") << QStringLiteral("0.") + zeros(400) + QLatin1Char('1') << 0.0;
        QTest::newRow("a subnormal") << QStringLiteral("0.") + zeros(322) + QLatin1Char('1') << 2 * smallestSubnormal;
        QTest::newRow("a subnormal, minus")
            << QStringLiteral("-0.") + zeros(322) + QStringLiteral("1") + QString(kLong, QLatin1Char('9'))
            << -4 * smallestSubnormal;
        QTest::newRow("just over half the smallest subnormal")
            << QStringLiteral("0.") + zeros(323) + QStringLiteral("2471") << smallestSubnormal;
        QTest::newRow("under half the smallest subnormal")
            << QStringLiteral("0.") + zeros(323) + QStringLiteral("1") + QString(kLong, QLatin1Char('9')) << 0.0;
        QTest::newRow("under half the smallest subnormal, minus")
            << QStringLiteral("-0.") + zeros(323) + QStringLiteral("1") + QString(kLong, QLatin1Char('9')) << 0.0;
        QTest::newRow("halfway past 1") << halfPastOne << 1.0;
        QTest::newRow("halfway past 1, 10M zeros") << halfPastOne + zeros(kLong) << 1.0;
        QTest::newRow("halfway past 1, 10^6 zeros, then 1")
            << halfPastOne + zeros(1'000'000) + QLatin1Char('1') << std::nextafter(1.0, 2.0);
        QTest::newRow("halfway past 1, minus")
            << QLatin1Char('-') + halfPastOne + zeros(1'000'000) + QLatin1Char('1') << -std::nextafter(1.0, 2.0);
        QTest::newRow("halfway past 2^53") << QStringLiteral("9007199254740993.") + zeros(kLong) << 9007199254740992.0;
        QTest::newRow("halfway past 2^53, then 1")
            << QStringLiteral("9007199254740993.") + zeros(kLong) + QLatin1Char('1') << 9007199254740994.0;
        QTest::newRow("halfway below the smallest normal") << halfBelowNormal << smallestNormal;
        QTest::newRow("halfway below the smallest normal, then 1")
            << halfBelowNormal + zeros(1'000'000) + QLatin1Char('1') << smallestNormal;
        QTest::newRow("just below halfway below the smallest normal")
            << halfBelowNormal.chopped(1) + QLatin1Char('4') + QString(kLong, QLatin1Char('9')) << largestSubnormal;
        QTest::newRow("3. and 10M digits")
            << QStringLiteral("3.") + repeated(u"14159265358979323846", kLong) << std::numbers::pi;
        QTest::newRow("309 whole digits over the largest double")
            << QLatin1Char('2') + zeros(308) + QLatin1Char('.') + zeros(kLong) << HUGE_VAL;
        QTest::newRow("309 whole digits under the largest double")
            << QLatin1Char('1') + zeros(308) + QLatin1Char('.') + QString(kLong, QLatin1Char('9')) << 1e308;
        QTest::newRow("exponents are not read") << QStringLiteral("1e5") << 1.0;
        QTest::newRow("exponent after a fraction") << QStringLiteral("2.5E-3") << 2.5;
        QTest::newRow("exponent after 10M zeros") << zeros(kLong) + QStringLiteral("4e2") << 4.0;
        QTest::newRow("a point alone") << QStringLiteral(".") << 0.0;
        QTest::newRow("minus and a point") << QStringLiteral("-.") << 0.0;
        QTest::newRow("fraction only") << QStringLiteral("-.5") << -0.5;
        QTest::newRow("trailing point") << QStringLiteral("5.") << 5.0;
        QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("two signs") << QStringLiteral("+-1") << 0.0;
        QTest::newRow("blank after the sign") << QStringLiteral("- 1") << 0.0;
    }

    // Bit for bit: the sign of a zero and the last bit of a rounding count.
    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double v = Val(text);
        QCOMPARE(std::bit_cast<quint64>(v), std::bit_cast<quint64>(value));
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
    // way after the same passes as a loop that yields after every pass. Each pass costs a millisecond of a test clock
    // whose slices let a given count of yields only count down between two reads of it, as the real clock's slices
    // do: the full checks fall inside the slice (it goes on) and after its end (it gives way), and a stretch takes
    // the passes up to the next one. With the real clock and a long slice a stretch is hundreds of passes.
    void stretchesOfPassesYieldWhereSinglePassesWould_data()
    {
        QTest::addColumn<bool>("testClock");
        QTest::addColumn<int>("quickYields");
        QTest::addColumn<int>("sliceMs");
        QTest::addColumn<int>("passes");
        QTest::addColumn<int>("gaveWayEvery"); // passes; 0: never
        QTest::newRow("every yield reads the clock") << true << 0 << 3 << 30 << 3;
        QTest::newRow("7 quick yields, every check gives way") << true << 7 << 3 << 100 << 8;
        QTest::newRow("7 quick yields, the third check gives way") << true << 7 << 20 << 200 << 24;
        QTest::newRow("255 quick yields, 1 s slices") << true << 255 << 1000 << 3000 << 1024;
        QTest::newRow("the real clock, a long slice") << false << 0 << 1000 << 2000 << 0;
    }

    void stretchesOfPassesYieldWhereSinglePassesWould()
    {
        QFETCH(bool, testClock);
        QFETCH(int, quickYields);
        QFETCH(int, sliceMs);
        QFETCH(int, passes);
        QFETCH(int, gaveWayEvery);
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
        Scheduler::instance().setSliceMs(sliceMs);
        if (testClock) {
            seams().clock = 1000.0;
            seams().testClockQuickYields = quickYields;
        }
        const Run single = run(false);
        const Run stretched = run(true);
        QCOMPARE(single.awaits, passes);
        QList<int> expected;
        for (int p = gaveWayEvery; gaveWayEvery > 0 && p <= passes; p += gaveWayEvery)
            expected << p;
        QCOMPARE(single.gaveWayAfter, expected);
        QCOMPARE(stretched.gaveWayAfter, single.gaveWayAfter);
        if (testClock)
            QCOMPARE(stretched.awaits, (passes + quickYields) / (quickYields + 1));
        else
            QVERIFY(stretched.awaits < passes / 100);
    }

    // The system may refuse the slice alarm's thread (a user at the process limit): the body runs on without it, and
    // its slices end by the clock alone, read at every yield. A yield early in a slice goes on; the first yield after
    // a pass that outlasted the slice gives way. The next run of a body asks for the thread again.
    void refusedAlarmThreadLeavesTheSliceToTheClock()
    {
        // A program that starts at the process limit: the alarm has no thread yet.
        Scheduler::instance().killAll();
        Scheduler::instance().reopen();
        seams().refuseThreads = true;
        constexpr int kCheapPasses = 1000;
        constexpr int kSlowPasses = 5;
        constexpr int kSlowSliceMs = 2;
        TurnMarker marker;
        int quickYieldsSeen = 0;
        int cheapGaveWay = 0;
        int slowGaveWay = 0;
        bool ended = false;
        Thread t;
        t.End = [&] { ended = true; };
        t.RunHandler = [&]() -> Task {
            for (int pass = 0; pass < kCheapPasses; ++pass) {
                quickYieldsSeen += QuickYieldsLeft();
                marker.post();
                const int turns = marker.turns();
                co_await Yield();
                cheapGaveWay += marker.turns() != turns ? 1 : 0;
            }
            Scheduler::instance().setSliceMs(kSlowSliceMs);
            for (int pass = 0; pass < kSlowPasses; ++pass) {
                QElapsedTimer waited;
                waited.start();
                while (waited.nsecsElapsed() < kSlowSliceMs * 1'000'000 + 100'000) { }
                quickYieldsSeen += QuickYieldsLeft();
                marker.post();
                const int turns = marker.turns();
                co_await Yield();
                slowGaveWay += marker.turns() != turns ? 1 : 0;
            }
        };
        Scheduler::instance().setSliceMs(1000);
        t.Run();
        QTRY_VERIFY_WITH_TIMEOUT(ended, 30000);
        QCOMPARE(slowGaveWay, kSlowPasses);
        QCOMPARE(cheapGaveWay, 0);
        QCOMPARE(quickYieldsSeen, 0);

        seams().refuseThreads = false;
        Scheduler::instance().setSliceMs(1000);
        int quickYieldsAtTheStart = 0;
        t.RunHandler = [&]() -> Task {
            quickYieldsAtTheStart = QuickYieldsLeft();
            co_return;
        };
        ended = false;
        t.Run();
        QTRY_VERIFY(ended);
        QVERIFY(quickYieldsAtTheStart > 0);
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
