#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "slice_alarm.h"

// Cooperative threads: a thread body is a C++20 coroutine run on the GUI thread. Control passes between the
// event loop and the bodies only where a body awaits platform::Yield() (or returns), so no lock is ever needed.
namespace platform {

class Thread;

// The coroutine type of a thread body and of any helper a body awaits (co_await helper()).
class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        // True while the awaiting task's await_suspend runs this one: an end there returns to it, and the awaiter
        // goes on in its own frame.
        bool runByAwaiter = false;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept
            {
                const promise_type& p = h.promise();
                return p.continuation && !p.runByAwaiter ? p.continuation : std::noop_coroutine();
            }
            void await_resume() noexcept { }
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task() = default;
    explicit Task(std::coroutine_handle<promise_type> h)
        : m_handle(h)
    {
    }
    Task(Task&& other) noexcept
        : m_handle(std::exchange(other.m_handle, {}))
    {
    }
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            if (m_handle)
                m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task()
    {
        if (m_handle)
            m_handle.destroy();
    }

    // Awaiting a helper task runs it to completion inside the awaiting body. The helper runs from here; when it ends
    // without giving way, the awaiter goes on without suspending, so an await that finishes at once leaves the stack
    // as it was in every build (a transfer to the awaiter from the helper's end is a tail call only where the
    // compiler makes it one, and unoptimised builds nest a frame for each). A helper that gave way is resumed by the
    // event loop, and its end resumes the awaiter.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    bool await_suspend(std::coroutine_handle<> parent) noexcept
    {
        promise_type& p = m_handle.promise();
        p.continuation = parent;
        p.runByAwaiter = true;
        m_handle.resume();
        if (m_handle.done())
            return false;
        p.runByAwaiter = false;
        return true;
    }
    void await_resume()
    {
        if (m_handle && m_handle.promise().error)
            std::rethrow_exception(m_handle.promise().error);
    }

    std::coroutine_handle<promise_type> handle() const { return m_handle; }
    bool done() const { return !m_handle || m_handle.done(); }

private:
    std::coroutine_handle<promise_type> m_handle;
};

// One run of a body: its frame, and the handler that made it, whose captures the frame refers to. Each run keeps
// its own copy of the handler, so neither a new RunHandler nor the thread's deletion frees them under the body.
struct Body {
    std::function<Task()> handler;
    Task task; // declared after the handler: destroyed before it
};

// Runs thread bodies; one per program.
class Scheduler {
public:
    static Scheduler& instance()
    {
        static Scheduler s;
        return s;
    }

    // True while a body is on the call stack (also one whose thread was deleted under it).
    bool bodyOnStack() const { return !m_running.empty(); }
    // The thread whose body runs now: null outside a body, and when that thread was deleted under its body.
    Thread* running() const { return m_running.empty() ? nullptr : m_running.back().thread; }
    // Destroys every suspended body; nothing is resumed afterwards (closing the main window, Quit).
    void killAll();
    bool shutDown() const { return m_shutDown; }
    void reopen() { m_shutDown = false; } // tests start a new program in the same process

    void registerThread(Thread* t);
    void unregisterThread(Thread* t);

    // Deletes the object once no body is on the call stack.
    void deleteWhenIdle(QObject* object);
    // Deletes what waits for that at once (closing every window when a program ends).
    void deletePendingNow();

    // Slice length in milliseconds. A wait of the event loop can hold a slice, the repaint of the windows the body
    // changed and the next slice, so a slice is kept short enough that such a wait stays well under 20 ms. A slice
    // of 0 gives way at every yield.
    static constexpr int kDefaultSliceMs = 3;
    void setSliceMs(int ms) { m_sliceMs = ms; }

private:
    friend class Thread;
    friend struct YieldAwaiter;
    friend int QuickYieldsLeft();
    // A body on the call stack. When its thread is deleted under it, the scheduler keeps the run until the body
    // gives way or returns, and destroys it then.
    struct Active {
        Thread* thread;
        std::unique_ptr<Body> orphan;
    };
    void beginSlice();
    bool sliceTimeUsedUp() const;
    // The full check of a yield: whether the body goes on (see YieldAwaiter::await_ready).
    bool yieldGoesOn();
    // Two things send a yield to the full check. The slice alarm's thread raises s_sliceOver once the slice's
    // deadline has passed, so a slice ends on time however long each pass takes. And the yields count down: every
    // 256th reads the clock anyway, which ends the slice on time when the passes are cheap even while the alarm's
    // thread waits for a CPU (a machine whose every CPU is busy). Whatever else a yield must notice (a body leaving
    // or joining the call stack, a kill, the program's end) sets the count to 0, on the GUI thread.
    static constexpr int kQuickYields = 255;
    static inline constinit int s_quickYields = 0;
    static inline constinit std::atomic<bool> s_sliceOver { true };
    // The count that the slice started with, and that each full check sets again: none when no alarm watches the
    // slice (the system refused its thread), so that every yield reads the clock; none with slices of 0; under a
    // test clock, which the alarm cannot see, the count the test set (none unless it set one).
    int m_sliceQuickYields = 0;
    void adoptOrphan(Thread* t, std::unique_ptr<Body> body);
    void bodyLeft();

    std::vector<Thread*> m_threads;
    std::vector<Active> m_running;
    std::vector<QPointer<QObject>> m_pendingDeletes;
    bool m_shutDown = false;
    double m_sliceStart = 0;
    int m_sliceMs = kDefaultSliceMs;
    SliceAlarm m_alarm { s_sliceOver }; // its thread ends with the scheduler at the latest
};

// `count` yields in a row with nothing between them; Yield() is one.
struct YieldAwaiter {
    int count = 1;
    bool await_ready();
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept { }
};

// A yield point of a thread body: co_await platform::Yield();
//
// What a body may assume: while its slice lasts a yield costs about a nanosecond (it reads a flag and counts down,
// and reads the clock only every 256th time), and the windows get their turn within the slice (a few milliseconds)
// whatever a pass between two yields costs, be it a selection change with its displays or a search of thousands of
// draws: the slice ends by the clock, and the first yield after its end gives way. A pass longer than the slice holds
// the windows up for that long. What a body may not assume: that anything stands still across a co_await. The windows'
// events run there (a reset, a load, a click on the chosen list, a stop request, the window's close), so after every
// co_await a body checks that its work is still wanted (the list epoch, the list's Revision(), its stop flag) before it
// uses what it read before the yield. A yield inside an ordinary handler does nothing.
inline YieldAwaiter Yield()
{
    return {};
}

// The yields that surely go on without giving way before the next one makes the full check: none once the slice's
// deadline has passed or when no alarm watches it, else at most 255. A loop of many cheap passes, with a yield after
// each, may make up to QuickYieldsLeft() + 1 passes as one stretch and then await Yields() for all of them: only the
// last of those yields can give way, just as if each pass had yielded, except that a slice whose deadline passes inside
// the stretch gives way at the stretch's end. So a stretch must be a short piece of work (the scratch board's passes, a
// few dozen buttons).
inline int QuickYieldsLeft();

// `count` yields in a row with nothing between them (at most QuickYieldsLeft() + 1).
inline YieldAwaiter Yields(int count)
{
    return { count };
}

// A thread control of a window. Run starts the body from the event loop; End runs after the body finished or
// failed (never after Kill), so a body's end block lives there. A thread deleted while its body is on the call stack
// (from inside a message box, say, or with the window that owns it) ends like a killed one: the body goes on to its
// next yield or its return, and its frame is destroyed then.
class Thread : public QObject {
    Q_OBJECT
public:
    explicit Thread(QObject* owner = nullptr, const QString& name = QString());
    ~Thread() override;

    std::function<Task()> RunHandler; // the body
    std::function<void()> End; // the end block

    void Run();
    void Kill();
    bool IsRunning() const { return m_started; }

private:
    friend class Scheduler;
    friend struct YieldAwaiter;
    void start();
    void resume();
    // The body ended, by its return or by a failure: the end block runs either way.
    void finish();
    void destroyBody();

    std::unique_ptr<Body> m_body;
    std::coroutine_handle<> m_resumePoint;
    bool m_started = false; // Run was called and the body has not ended
    bool m_onStack = false; // the body is executing right now
    bool m_killRequested = false;
    unsigned m_generation = 0; // tells a stale queued resume from the current body
};

inline int QuickYieldsLeft()
{
    return Scheduler::s_sliceOver.load(std::memory_order_relaxed) ? 0 : Scheduler::s_quickYields;
}

inline bool YieldAwaiter::await_ready()
{
    // Reading the clock is the expensive part of a yield, and a body yields at every pass of its loops: within a
    // slice a yield reads the alarm's flag and counts down.
    if (!Scheduler::s_sliceOver.load(std::memory_order_relaxed) && Scheduler::s_quickYields >= count) {
        Scheduler::s_quickYields -= count;
        return true;
    }
    Scheduler::s_quickYields = 0; // of several yields in a row, the ones before the last were quick
    return Scheduler::instance().yieldGoesOn();
}

} // namespace platform
