#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include "game/game.h"

namespace zelvo::test {

// The game record a data row names by its count of main numbers.
inline const Game& gameOf(int K)
{
    return K == 7 ? zelvo7Game() : K == 6 ? zelvo6Game() : zelvo5Game();
}

inline QStringList split(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char(','));
}

// A file's bytes, or "<unreadable>" so a comparison shows the file was missing.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

}  // namespace zelvo::test
