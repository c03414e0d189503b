#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace zelvo::test {

// A file's bytes, or "<unreadable>" so a comparison shows the file was missing.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Puts exactly these bytes in the file, in place of what it held.
inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace zelvo::test
