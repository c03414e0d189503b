#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <QtTest>

#include <algorithm>
#include <random>
#include <vector>

#include "choice/choiceform.h"
#include "game/game.h"
#include "platform/platform.h"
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

// `count` distinct sorted sets of K numbers of 2 .. N-1, so none holds 1 or N; with `first` > 0 each holds it in
// cell 0 and with `last` > 0 in cell K-1. Each row has its grade and marker cells, as the main list holds them.
inline std::vector<QStringList> distinctSets(const Game& g, int count, int first = 0, int last = 0, quint64 seed = 1)
{
    std::mt19937_64 engine(seed);
    std::vector<int> pool;
    for (int n = 2; n < g.N; ++n)
        pool.push_back(n);
    QSet<QString> seen;
    std::vector<QStringList> rows;
    while (int(rows.size()) < count) {
        std::shuffle(pool.begin(), pool.end(), engine);
        std::vector<int> numbers(pool.begin(), pool.begin() + g.K);
        std::sort(numbers.begin(), numbers.end());
        if (first > 0)
            numbers.front() = first;
        if (last > 0)
            numbers.back() = last;
        QStringList row;
        for (int v : numbers)
            row << Game::numberText(v);
        const QString key = row.join(QLatin1Char(','));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        row << QString() << QString();
        rows.push_back(row);
    }
    return rows;
}

// Loads a file of the application folder into the main list through the load button.
inline void loadList(AppFixture& app, const QString& name)
{
    platform::seams().nextFileNames.push_back(app.path(name));
    QTest::mouseClick(Mainform::instance().LoadButton, Qt::LeftButton);
}

// The drawer's state: the chosen-list window shown, the flag and the button's look, all three together.
inline void checkDrawer(bool open)
{
    const Mainform& m = Mainform::instance();
    QCOMPARE(ChoiceForm::instance().Visible(), open);
    QCOMPARE(m.Drawer_flag, open);
    QCOMPARE(m.DrawerButton->Value(), open);
}

} // namespace zelvo::test
