#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtTest>

#include "game/game.h"
#include "platform/rb.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"

namespace zelvo::test {

// A list file of the given rows (cells joined by commas) under the given count line (the row count by default).
inline QByteArray listFileText(const QList<QStringList>& rows, const QByteArray& countLine = QByteArray())
{
    QByteArray text = countLine.isNull() ? QByteArray::number(rows.size()) : countLine;
    text += '\n';
    for (const QStringList& row : rows)
        text += row.join(QLatin1Char(',')).toUtf8() + '\n';
    return text;
}

// `count` sets of the game: set i holds i+1 .. i+K (wrapping), which are sorted for every i below N-K.
inline QByteArray listText(const Game& g, int count, const QByteArray& countLine = QByteArray())
{
    QList<QStringList> rows;
    for (int i = 0; i < count; ++i) {
        QStringList fields;
        for (int c = 0; c < g.K; ++c)
            fields << Game::numberText((i + c) % g.N + 1);
        rows << fields;
    }
    return listFileText(rows, countLine);
}

// Loads a file of the application folder into the main list through the load button.
inline void loadList(AppFixture& app, const QString& name)
{
    rb::seams().nextFileNames.push_back(app.path(name));
    QTest::mouseClick(Mainform::instance().LoadButton, Qt::LeftButton);
}

}  // namespace zelvo::test
