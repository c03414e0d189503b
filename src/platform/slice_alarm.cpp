#include "slice_alarm.h"

namespace platform {

void SliceAlarm::arm(Clock::time_point deadline)
{
    {
        std::lock_guard lock(m_mutex);
        m_deadline = deadline;
        m_armed = true;
        m_flag.store(false, std::memory_order_relaxed);
        if (!m_thread.joinable()) {
            m_stopping = false;
            m_thread = std::thread([this] { watch(); });
        }
    }
    m_wake.notify_one();
}

void SliceAlarm::stop()
{
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_stopping = true;
        m_armed = false;
    }
    m_wake.notify_one();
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
        m_armed = false;
        m_flag.store(true, std::memory_order_relaxed);
    }
}

} // namespace platform
