#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace zelvo::test {

// Puts something that is no regular file where a file is expected and returns the path to read: "folder" a folder
// and "fifo" a named pipe at `path`, "device" names a device instead; any other kind leaves nothing at `path`. Empty
// when it could not be made. Opening a pipe for reading would wait for a writer for ever; a device would never end.
inline QString placeNoFile(const QString& kind, const QString& path)
{
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path) ? path : QString();
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
    if (kind == QLatin1String("device"))
        return QFile::exists(QStringLiteral("/dev/zero")) ? QStringLiteral("/dev/zero") : QString();
    return path;
}

// A count line and that many lines of "1": a few bytes per line, hundreds of bytes per row once loaded.
inline QByteArray oneCharacterLines(int count)
{
    QByteArray bytes = QByteArray::number(count) + '\n';
    bytes += QByteArray("1\n").repeated(count);
    return bytes;
}

} // namespace zelvo::test
