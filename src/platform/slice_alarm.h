#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

// Raises a flag once a deadline has passed: the end of a cooperative thread's slice, seen by the body's next yield
// however long its passes take, without a clock read at every yield. The deadline is watched by a small OS thread of
// its own, started at the first arm. That thread only stores an atomic flag: it touches no widget and no Qt object.
class SliceAlarm {
public:
    using Clock = std::chrono::steady_clock;

    // `flag` is the flag to raise; it outlives the alarm.
    explicit SliceAlarm(std::atomic<bool>& flag)
        : m_flag(flag)
    {
    }
    ~SliceAlarm() { stop(); }
    SliceAlarm(const SliceAlarm&) = delete;
    SliceAlarm& operator=(const SliceAlarm&) = delete;

    // Lowers the flag and raises it again once `deadline` has passed; replaces any earlier deadline. Both happen
    // under the alarm's lock, so a ring meant for an earlier deadline can never fall after the flag was lowered: a
    // raised flag always means that the deadline of the last arm has passed.
    void arm(Clock::time_point deadline);
    bool rang() const { return m_flag.load(std::memory_order_relaxed); }
    // Ends the thread and forgets the deadline (the program's end); a later arm starts the thread again.
    void stop();

private:
    void watch();

    std::atomic<bool>& m_flag;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Clock::time_point m_deadline; // guarded by m_mutex, as are the two below
    bool m_armed = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace platform
