#include "thread.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "services.h"

namespace platform {

void Scheduler::beginSlice()
{
    m_sliceStart = MonotonicSeconds();
    m_sliceQuickYields = 0;
    if (m_sliceMs > 0 && seams().clock) {
        // A test clock moves only when the test moves it, which the alarm cannot see: the test sets the count.
        m_alarm.disarm();
        m_sliceQuickYields = std::max(0, seams().testClockQuickYields);
    } else if (m_sliceMs > 0 && m_alarm.arm(SliceAlarm::Clock::now() + std::chrono::milliseconds(m_sliceMs))) {
        m_sliceQuickYields = kQuickYields;
    }
    // Without the alarm (the system refused its thread) every yield reads the clock, so the slice still ends on time
    // whatever its passes cost.
    s_quickYields = m_sliceQuickYields;
}

bool Scheduler::yieldGoesOn()
{
    if (!bodyOnStack())
        return true; // a yield inside an ordinary handler does nothing
    // A body whose thread was killed or deleted while it ran, or that runs when the program ends, stops here.
    Thread* t = running();
    if (!t || t->m_killRequested || m_shutDown)
        return false;
    // The alarm rang: this slice's deadline has passed (a test clock ignores the real one).
    if (m_alarm.rang() && !seams().clock)
        return false;
    if (sliceTimeUsedUp())
        return false;
    s_quickYields = m_sliceQuickYields;
    return true;
}

bool Scheduler::sliceTimeUsedUp() const
{
    // Within a nanosecond counts as used up: seconds held as a double read whole milliseconds a hair short.
    return (MonotonicSeconds() - m_sliceStart) * 1000.0 >= m_sliceMs - 1e-6;
}

void Scheduler::registerThread(Thread* t)
{
    m_threads.push_back(t);
}

void Scheduler::unregisterThread(Thread* t)
{
    m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), t), m_threads.end());
}

void Scheduler::adoptOrphan(Thread* t, std::unique_ptr<Body> body)
{
    s_quickYields = 0;
    for (Active& active : m_running) {
        if (active.thread == t) {
            active.thread = nullptr;
            active.orphan = std::move(body);
            return;
        }
    }
}

void Scheduler::bodyLeft()
{
    if (!m_running.empty())
        return;
    for (QPointer<QObject>& pending : std::exchange(m_pendingDeletes, {}))
        if (pending)
            pending->deleteLater();
}

void Scheduler::deleteWhenIdle(QObject* object)
{
    if (m_running.empty()) {
        object->deleteLater();
        return;
    }
    m_pendingDeletes.emplace_back(object);
}

void Scheduler::deletePendingNow()
{
    for (QPointer<QObject>& pending : std::exchange(m_pendingDeletes, {}))
        delete pending.data();
}

void Scheduler::killAll()
{
    m_shutDown = true;
    s_quickYields = 0;
    for (Thread* t : std::vector<Thread*>(m_threads))
        t->Kill();
    m_alarm.stop(); // nothing is resumed after this; a program started again (tests) arms it anew
}

void YieldAwaiter::await_suspend(std::coroutine_handle<> h)
{
    Scheduler& s = Scheduler::instance();
    Thread* t = s.running();
    if (!t || t->m_killRequested || s.m_shutDown)
        return; // the body stays suspended here; it is destroyed once it has left the call stack
    t->m_resumePoint = h;
    unsigned generation = t->m_generation;
    QPointer<Thread> guard(t);
    QMetaObject::invokeMethod(
        t,
        [guard, generation] {
            if (guard && guard->m_generation == generation)
                guard->resume();
        },
        Qt::QueuedConnection);
}

Thread::Thread(QObject* owner, const QString& name)
    : QObject(owner)
{
    setObjectName(name);
    Scheduler::instance().registerThread(this);
}

Thread::~Thread()
{
    Scheduler& s = Scheduler::instance();
    s.unregisterThread(this);
    // Deleted from inside its own body: the frame is still executing, so it goes to the scheduler, which destroys it
    // once the body gives way.
    if (m_onStack)
        s.adoptOrphan(this, std::move(m_body));
}

void Thread::Run()
{
    if (m_started || Scheduler::instance().shutDown() || !RunHandler)
        return; // a running body is not started twice
    m_started = true;
    m_killRequested = false;
    ++m_generation;
    unsigned generation = m_generation;
    QPointer<Thread> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard, generation] {
            if (guard && guard->m_generation == generation)
                guard->start();
        },
        Qt::QueuedConnection);
}

void Thread::start()
{
    if (!m_started || Scheduler::instance().shutDown())
        return;
    auto body = std::make_unique<Body>();
    body->handler = RunHandler;
    QPointer<Thread> self(this);
    const bool made = Guard([&body] { body->task = body->handler(); });
    if (!self)
        return; // deleted while the failure was shown
    if (!made || !body->task.handle()) {
        finish(); // a body that failed to start still runs its end block
        return;
    }
    m_body = std::move(body);
    m_resumePoint = m_body->task.handle();
    Scheduler::instance().m_alarm.askAgain(); // a thread the system refused earlier may be had now
    resume();
}

void Thread::resume()
{
    Scheduler& s = Scheduler::instance();
    if (!m_started || !m_resumePoint || s.shutDown())
        return;
    s.m_running.push_back({ this, nullptr });
    s.beginSlice();
    m_onStack = true;
    std::exchange(m_resumePoint, {}).resume();
    Scheduler::Active left = std::move(s.m_running.back());
    s.m_running.pop_back();
    Scheduler::s_quickYields = 0; // a body still on the stack below checks its state at its next yield
    if (!left.thread) {
        // This thread was deleted while its body ran; the body has now given way or returned. Its frame goes, and
        // nothing of the thread is touched.
        left.orphan.reset();
        s.bodyLeft();
        return;
    }
    m_onStack = false;
    s.bodyLeft();
    if (m_killRequested || s.shutDown()) {
        destroyBody(); // killed while it ran: it stopped at a yield or returned, and has no end block
        return;
    }
    if (!m_body->task.done())
        return; // gave way at a yield; its resume is queued
    std::exception_ptr error = m_body->task.handle().promise().error;
    m_body.reset();
    if (error) {
        QPointer<Thread> self(this);
        Guard([error] { std::rethrow_exception(error); });
        if (self) // the message box runs events: the thread may be gone
            finish();
    } else {
        finish();
    }
}

void Thread::finish()
{
    m_started = false;
    m_resumePoint = {};
    ++m_generation;
    if (End && !Scheduler::instance().shutDown())
        Guard(End);
}

void Thread::destroyBody()
{
    // Destroying the outermost frame destroys every helper frame it awaits.
    m_body.reset();
    m_resumePoint = {};
    m_started = false;
    m_killRequested = false;
    ++m_generation;
}

void Thread::Kill()
{
    if (!m_started)
        return; // Kill on an idle thread does nothing
    if (m_onStack) {
        m_killRequested = true;
        Scheduler::s_quickYields = 0;
        return;
    }
    destroyBody();
}

} // namespace platform
