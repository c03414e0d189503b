#include "elapsed.h"

#include <QtGlobal>

namespace zelvo {

namespace {

    QString twoDigits(qint64 field)
    {
        return QStringLiteral("%1").arg(field, 2, 10, QLatin1Char('0'));
    }

} // namespace

QString elapsedTimeText(double seconds)
{
    // Clamped so that a clock that went back, a NaN or an absurd value can never give a negative or overflowing field.
    constexpr double kLargest = 9.0e15;
    qint64 s = 0;
    if (seconds >= 1.0)
        s = static_cast<qint64>(seconds < kLargest ? seconds : kLargest);
    const qint64 hours = (s / 3600) % 60;
    const qint64 minutes = (s / 60) % 60;
    const qint64 secs = s % 60;
    return QStringLiteral("処理時間：") + twoDigits(hours) + QStringLiteral("：") + twoDigits(minutes)
        + QStringLiteral("：") + twoDigits(secs);
}

} // namespace zelvo
