#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "game/game.h"
#include "platform/platform.h"
#include "shell/mainform.h"
#include "shell/startup.h"

namespace zelvo::test {

// Every row of a list as texts, to compare whole lists.
inline std::vector<QStringList> rowsOf(const platform::ListBox& list)
{
    std::vector<QStringList> rows;
    for (int r = 0; r < list.ListCount(); ++r)
        rows.push_back(list.RowCells(r));
    return rows;
}

inline const Game& gameByName(const QString& name)
{
    if (name == QLatin1String("zelvo6"))
        return zelvo6Game();
    if (name == QLatin1String("zelvo5"))
        return zelvo5Game();
    return zelvo7Game();
}

// The one column "program" with a row per game, for tables that run a case in all three games.
inline void addGameRows()
{
    QTest::addColumn<QString>("program");
    QTest::newRow("zelvo7") << "zelvo7";
    QTest::newRow("zelvo6") << "zelvo6";
    QTest::newRow("zelvo5") << "zelvo5";
}

// A history file of `draws` lines for the game: line i holds main numbers i+1 .. i+K and bonus numbers after
// them, so every value is known to a test.
inline QString historyText(const Game& g, int draws = 10)
{
    QStringList lines { QString::number(draws) };
    for (int i = 0; i < draws; ++i) {
        QStringList fields;
        for (int c = 0; c < g.K + g.B; ++c)
            fields << Game::numberText((i + c) % g.N + 1);
        lines << fields.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// No generation run: the set button reads "セット" again and neither generator body is alive.
inline bool generationIdle(const Mainform& m)
{
    return m.SetText->Text() == QStringLiteral("セット") && !m.Generate->IsRunning() && !m.Gen25->IsRunning();
}

// Starts a whole program in a temporary application folder with the test seams on.
class AppFixture {
public:
    QTemporaryDir dir;
    // The memory budget the program starts with (the machine's own when unset).
    std::optional<qint64> memoryBudget;

    QString path(const QString& name) const { return dir.filePath(name); }

    void writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // history: the history file's contents; a null string leaves the file out.
    void start(const Game& g, const QString& history)
    {
        platform::seams().enabled = true;
        const std::optional<QSize> screen = platform::seams().screen;
        platform::resetServices();
        platform::seams().applicationFolder = dir.path();
        platform::seams().screen = screen ? *screen : QSize(1280, 800);
        platform::seams().memoryBudget = memoryBudget;
        if (!history.isNull())
            writeFile(g.historyFile, history.toUtf8());
        startUp(g);
    }
    void start(const Game& g) { start(g, historyText(g)); }

    void stop()
    {
        shutDown();
        QCoreApplication::processEvents();
        platform::resetServices();
    }

    ~AppFixture() { shutDown(); }
};

} // namespace zelvo::test
