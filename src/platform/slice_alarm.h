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
//
// The alarm is a help, never a condition: when the system refuses its thread (a user at the process limit), arm says
// so and the flag is never raised; the scheduler then ends its slices by the clock alone.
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
    // raised flag always means that the deadline of the last arm has passed. False when there is no thread to watch
    // the deadline (the system refused it, now or at an earlier arm): the flag then stays lowered.
    bool arm(Clock::time_point deadline);
    // Lowers the flag and forgets the deadline: a slice the alarm does not watch (a test clock's).
    void disarm();
    bool rang() const { return m_flag.load(std::memory_order_relaxed); }
    // After a refusal the alarm does not ask for its thread at every arm; it asks again at the first arm after this.
    void askAgain();
    // Ends the thread and forgets the deadline (the program's end); a later arm starts the thread again.
    void stop();

private:
    // Under m_mutex. Starts the thread unless the system refused it before; false when there is none.
    bool startThread();
    void watch();

    std::atomic<bool>& m_flag;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    Clock::time_point m_deadline; // guarded by m_mutex, as are the three below
    bool m_armed = false;
    bool m_stopping = false;
    bool m_refused = false; // the system refused the thread; only askAgain and stop clear it
    std::thread m_thread;
};

} // namespace platform
