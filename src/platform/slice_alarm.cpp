/*
 * Runs a watcher thread that raises a flag once an armed deadline passes; arm starts the thread on
 * first use and hands it each new deadline under the shared mutex, and stop ends and joins it.
 * When the system refuses the thread, arm keeps returning false until askAgain or stop clears that
 * refusal.
 */
#include "slice_alarm.h"

#include <new>
#include <system_error>

#include "services.h"

namespace platform {

bool SliceAlarm::arm(Clock::time_point deadline)
{
    {
        std::lock_guard lock(m_mutex);
        // Cleared first so a flag raised for an earlier deadline cannot end the new slice at once.
        m_flag.store(false, std::memory_order_relaxed);
        if (!m_thread.joinable() && !startThread())
            return false;
        m_deadline = deadline;
        m_armed = true;
    }
    m_wake.notify_one();
    return true;
}

bool SliceAlarm::startThread()
{
    if (m_refused)
        return false;
    // A previous stop left this true, and the new thread would otherwise exit at once.
    m_stopping = false;
    try {
        if (seams().refuseThreads)
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        m_thread = std::thread([this] { watch(); });
    } catch (const std::system_error&) {
        m_refused = true; // the process limit, or no room for the thread's stack
    } catch (const std::bad_alloc&) {
        m_refused = true;
    }
    return !m_refused;
}

void SliceAlarm::disarm()
{
    std::lock_guard lock(m_mutex);
    m_armed = false;
    m_flag.store(false, std::memory_order_relaxed);
}

void SliceAlarm::askAgain()
{
    std::lock_guard lock(m_mutex);
    m_refused = false;
}

void SliceAlarm::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_refused = false;
        if (!m_thread.joinable())
            return;
        m_stopping = true;
        m_armed = false;
    }
    m_wake.notify_one();
    // Joined outside the lock: watch needs the mutex to see m_stopping and return.
    m_thread.join();
    m_thread = std::thread();
}

void SliceAlarm::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_armed) {
            m_wake.wait(lock);
            continue;
        }
        // A wait may end early (a new deadline, a spurious wake): the deadline is read again each time round.
        if (Clock::now() < m_deadline) {
            m_wake.wait_until(lock, m_deadline);
            continue;
        }
        // Disarmed so the flag is raised once per arm; the loop then sleeps until the next arm.
        m_armed = false;
        m_flag.store(true, std::memory_order_relaxed);
    }
}

} // namespace platform
