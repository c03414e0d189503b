#pragma once

#include <QFile>
#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Limits and measures of the test process: they make the system fail as a full disk or exhausted memory would,
// without root, and tell how much memory a step took.
namespace zelvo::test {

// True in builds whose sanitizers keep memory and address space of their own.
constexpr bool kSanitized =
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// A field of the process's status in bytes ("VmRSS", "VmHWM", "VmSize"); 0 where it cannot be read.
inline qint64 statusBytes(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Lowers the process's file-size limit while it lives: a write that would make any file larger than `bytes` fails
// with an error, as on a full disk (the signal such a write raises is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_saved {};
    void (*m_savedHandler)(int) = SIG_DFL;
    bool m_active = false;
};

// Lets the process take at most `extra` more bytes of address space while it lives: an allocation beyond fails
// (std::bad_alloc), as when memory runs out.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(qint64 extra)
    {
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
        // Memory an earlier test freed may still be held by the allocator, where a load could grow without a new
        // mapping: it goes back to the system first, so the limit holds what it says.
        malloc_trim(0);
#endif
        getrlimit(RLIMIT_AS, &m_saved);
        const qint64 used = statusBytes("VmSize");
        rlimit lowered = m_saved;
        lowered.rlim_cur = rlim_t(used + extra);
        m_active = !kSanitized && used > 0 && setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~AddressSpaceLimit()
    {
        setrlimit(RLIMIT_AS, &m_saved);
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

    bool active() const
    {
        return m_active;
    }

private:
    rlimit m_saved {};
    bool m_active = false;
};

// The peak memory the process takes from now on beyond its present size: freed memory is given back to the system
// first and the recorded peak is reset (Linux with the GNU C library, no sanitizers).
class PeakMemory {
public:
    PeakMemory()
    {
#if defined(__GLIBC__) && defined(Q_OS_LINUX)
        malloc_trim(0);
        QFile peak(QStringLiteral("/proc/self/clear_refs"));
        m_active = !kSanitized && peak.open(QIODevice::WriteOnly) && peak.write("5") == 1;
        peak.close();
        m_before = statusBytes("VmRSS");
#endif
    }

    bool active() const
    {
        return m_active;
    }
    qint64 taken() const
    {
        return statusBytes("VmHWM") - m_before;
    }

private:
    bool m_active = false;
    qint64 m_before = 0;
};

} // namespace zelvo::test
