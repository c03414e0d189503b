#pragma once

#include <QStringList>
#include <QtTest>

#include <vector>

#include "game/game.h"
#include "jump/jump.h"
#include "platform/platform.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/list_helpers.h"

namespace zelvo::test {

// Picks an item as the user does: the pop-up shows it and reports the activation.
inline void pick(platform::PopupMenu* popup, int index)
{
    popup->setCurrentIndex(index);
    emit popup->activated(index);
}

inline QStringList items(const platform::PopupMenu* popup)
{
    QStringList texts;
    for (int i = 0; i < popup->ListCount(); ++i)
        texts << popup->List(i);
    return texts;
}

// Whether a row's texts meet the condition with the target, each cell read as the runtime reads a number,
// CInt(Val(text)), and a missing cell as "": a reading of the condition apart from the searches' own, to check where
// they land.
inline bool rowMeets(const Game& g, const QStringList& cells, int condition, int target)
{
    const auto number = [&cells](int c) { return platform::CInt(platform::Val(cells.value(c))); };
    switch (condition) {
    case jump::None:
        return true;
    case jump::Smallest:
        return number(0) == target;
    case jump::Any:
        for (int c = 0; c < g.K; ++c) {
            if (number(c) == target)
                return true;
        }
        return false;
    case jump::Largest:
        return number(g.K - 1) == target;
    default:
        return false;
    }
}

// `count` sets of which the rows at `meetingAt` meet the condition with the target; no other row does.
inline QList<QStringList> listWith(const Game& g, int count, int condition, int target, const QList<int>& meetingAt)
{
    const std::vector<QStringList> plain = distinctSets(g, count);
    const int first = condition == jump::Smallest ? target : 0;
    const int last = condition == jump::Smallest ? 0 : target;
    const std::vector<QStringList> meeting = distinctSets(g, int(meetingAt.size()), first, last, 2);
    QList<QStringList> rows;
    for (const QStringList& row : plain)
        rows << row.mid(0, g.K);
    for (int i = 0; i < meetingAt.size(); ++i)
        rows[meetingAt.at(i)] = meeting[size_t(i)].mid(0, g.K);
    return rows;
}

// Loads the rows into the main list and sets the condition and target through the pop-ups.
inline void prepare(AppFixture& app, const QList<QStringList>& rows, int condition, int target)
{
    app.writeFile(QStringLiteral("list.txt"), listFileText(rows));
    loadList(app, QStringLiteral("list.txt"));
    Mainform& m = Mainform::instance();
    QCOMPARE(m.StrGrid->ListCount(), rows.size());
    pick(m.JumpSelectPop, condition);
    const int item = items(m.JumpMathPop).indexOf(Game::numberText(target));
    if (item >= 0)
        pick(m.JumpMathPop, item);
}

// Whether the runtime's random source has handed out exactly `taken` numbers since it was seeded with `seed`: the
// next number must be the one that follows that many. Seeds the source again.
inline bool randomTaken(quint64 seed, int taken)
{
    const double next = platform::Rnd();
    platform::seedRandom(seed);
    for (int i = 0; i < taken; ++i)
        platform::Rnd();
    return platform::Rnd() == next;
}

} // namespace zelvo::test
