#include "thread.h"

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "services.h"

namespace rb {

Scheduler& Scheduler::instance()
{
    static Scheduler s;
    return s;
}

void Scheduler::beginSlice()
{
    m_sliceStart = MonotonicSeconds();
    m_yieldCount = 0;
}

bool Scheduler::sliceUsedUp()
{
    // Reading the clock is the expensive part of a yield: do it only every few hundred yields.
    if ((++m_yieldCount & 0xFF) != 0)
        return false;
    return (MonotonicSeconds() - m_sliceStart) * 1000.0 >= m_sliceMs;
}

void Scheduler::registerThread(Thread* t)
{
    m_threads.push_back(t);
}

void Scheduler::unregisterThread(Thread* t)
{
    m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), t), m_threads.end());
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
    for (Thread* t : std::vector<Thread*>(m_threads))
        t->Kill();
}

bool YieldAwaiter::await_ready()
{
    Scheduler& s = Scheduler::instance();
    Thread* t = s.running();
    if (!t)
        return true;  // a yield inside an ordinary handler does nothing
    if (t->m_killRequested || s.m_shutDown)
        return false;
    return !s.sliceUsedUp();
}

void YieldAwaiter::await_suspend(std::coroutine_handle<> h)
{
    Thread* t = Scheduler::instance().running();
    t->m_resumePoint = h;
    if (t->m_killRequested || Scheduler::instance().m_shutDown) {
        // A Kill that arrived while the body was on the call stack takes effect here.
        t->destroyBody();
        return;
    }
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

Thread::Thread(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
    Scheduler::instance().registerThread(this);
}

Thread::~Thread()
{
    Scheduler::instance().unregisterThread(this);
    if (!m_onStack)
        m_body = Task();
}

void Thread::Run()
{
    if (m_started || Scheduler::instance().shutDown() || !RunHandler)
        return;  // a running body is not started twice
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
    bool made = Guard([this] { m_body = RunHandler(); });
    if (!made || !m_body.handle()) {
        finish(!made);
        return;
    }
    m_resumePoint = m_body.handle();
    resume();
}

void Thread::resume()
{
    if (!m_started || !m_resumePoint || Scheduler::instance().shutDown())
        return;
    Scheduler& s = Scheduler::instance();
    s.m_running.push_back(this);
    s.beginSlice();
    m_onStack = true;
    auto point = std::exchange(m_resumePoint, {});
    point.resume();
    m_onStack = false;
    s.m_running.pop_back();
    if (s.m_running.empty()) {
        for (QPointer<QObject>& pending : std::exchange(s.m_pendingDeletes, {}))
            if (pending)
                pending->deleteLater();
    }
    if (!m_started)
        return;  // killed while running
    if (m_body.done()) {
        if (m_killRequested) {
            destroyBody();  // killed after its last yield: no end block
            return;
        }
        std::exception_ptr error = m_body.handle().promise().error;
        m_body = Task();
        if (error) {
            Guard([error] { std::rethrow_exception(error); });
            finish(true);
        } else {
            finish(false);
        }
    }
}

void Thread::finish(bool)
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
    m_body = Task();
    m_resumePoint = {};
    m_started = false;
    m_killRequested = false;
    ++m_generation;
}

void Thread::Kill()
{
    if (!m_started)
        return;  // Kill on an idle thread does nothing
    if (m_onStack) {
        m_killRequested = true;
        return;
    }
    destroyBody();
}

}  // namespace rb
