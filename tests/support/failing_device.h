#pragma once

#include <QByteArray>
#include <QIODevice>

namespace zelvo::test {

// A device that takes `capacity` bytes and then fails every write, as a disk that fills up part-way.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 capacity)
        : m_capacity(capacity)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    const QByteArray& written() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 room = m_capacity - m_written.size();
        if (room <= 0)
            return -1;
        const qint64 taken = qMin(size, room);
        m_written.append(data, taken);
        return taken;
    }

private:
    qint64 m_capacity;
    QByteArray m_written;
};

} // namespace zelvo::test
