#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include "game/game.h"
#include "support/file_helpers.h"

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

} // namespace zelvo::test
