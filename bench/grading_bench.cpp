// Figures of the grading: the logic alone over 10,000 sets, the real windows over 10,000 sets of the seven-number
// game, and every combination of the five-number game loaded from a list file, graded and listed.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>

#include "game/game.h"
#include "grading/grading.h"
#include "grading/matchform.h"
#include "hits/hitform.h"
#include "platform/platform.h"
#include "shell/mainform.h"

#include "list_rows.h"
#include "shell/startup.h"

using namespace zelvo;

namespace {

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

QStringList randomSet(const Game& g, std::mt19937& rng)
{
    std::vector<int> pool(size_t(g.N));
    for (int i = 0; i < g.N; ++i)
        pool[size_t(i)] = i + 1;
    std::shuffle(pool.begin(), pool.end(), rng);
    std::sort(pool.begin(), pool.begin() + g.K);
    QStringList cells;
    for (int i = 0; i < g.K; ++i)
        cells << Game::numberText(pool[size_t(i)]);
    return cells;
}

// Starts the program for the game in `dir` with a small history file and the dialogs steered.
void start(const Game& g, const QTemporaryDir& dir)
{
    QStringList lines { QStringLiteral("10") };
    for (int i = 0; i < 10; ++i) {
        QStringList fields;
        for (int c = 0; c < g.K + g.B; ++c)
            fields << Game::numberText((i + c) % g.N + 1);
        lines << fields.join(QLatin1Char(','));
    }
    platform::WriteTextLines(dir.filePath(g.historyFile), lines, false);
    platform::seams().enabled = true;
    platform::resetServices();
    platform::seams().applicationFolder = dir.path();
    platform::seams().screen = QSize(1280, 800);
    startUp(g);
}

// Types the draw into the dialog and confirms it; returns the time of the whole confirmation.
double confirm(const QStringList& typed)
{
    Mainform::instance().matchButton_Action();
    matchForm& f = matchForm::instance();
    for (size_t i = 0; i < f.matchEdit.size(); ++i)
        f.matchEdit[i]->setText(typed.value(int(i)));
    for (size_t i = 0; i < f.bonusEdit.size(); ++i)
        f.bonusEdit[i]->setText(typed.value(int(f.matchEdit.size() + i)));
    QElapsedTimer t;
    t.start();
    f.OKButton_Action();
    QCoreApplication::processEvents(); // the lists announce their new rows to their views
    return msSince(t);
}

// The grading Matching_Func runs, without the windows: the list's rows graded and the hit rows made.
void logicOnly()
{
    const Game& g = zelvo7Game();
    std::mt19937 rng(7);
    platform::RowStore rows(g.K + 2);
    for (int i = 0; i < 10000; ++i)
        rows.append(randomSet(g, rng));
    QElapsedTimer t;
    t.start();
    const grading::Grader grader(grading::gradeRule(g), { 1, 3, 5, 7, 12, 20, 30 }, { 2, 9 });
    const grading::GradedRows graded = grading::gradeListRows(grader, rows);
    std::vector<grading::HitRow> hitRows;
    hitRows.reserve(graded.hits.size());
    for (int i : graded.hits)
        hitRows.push_back(grader.hitRow(rows, i, grader.outcomes()[graded.outcome[size_t(i)]]));
    std::printf("logic: 10,000 sets of zelvo7 graded in %.2f ms (%lld hits)\n", msSince(t),
        static_cast<long long>(hitRows.size()));
}

void windows10000(const QTemporaryDir& dir)
{
    const Game& g = zelvo7Game();
    start(g, dir);
    Mainform& m = Mainform::instance();
    std::mt19937 rng(7);
    std::vector<QStringList> rows;
    for (int i = 0; i < 10000; ++i)
        rows.push_back(randomSet(g, rng));
    m.StrGrid->AddRows(std::move(rows));
    QCoreApplication::processEvents();

    const QStringList draw = QString::fromLatin1("1,3,5,7,12,20,30,2,9").split(QLatin1Char(','));
    confirm(draw); // creates the dialog and the hit list window
    QElapsedTimer t;
    t.start();
    m.Matching_Func();
    const double grading = msSince(t);
    const double whole = confirm(draw);
    std::printf("windows: 10,000 sets of zelvo7: Matching_Func %.2f ms, whole confirmation %.2f ms (%d hits)\n",
        grading, whole, HitForm::instance().StrGrid->ListCount());
    shutDown();
}

void everyFiveNumberSet(const QTemporaryDir& dir)
{
    const Game& g = zelvo5Game();
    // The list file of every combination.
    QStringList lines { QStringLiteral("169911") };
    for (int a = 1; a <= 31; ++a)
        for (int b = a + 1; b <= 31; ++b)
            for (int c = b + 1; c <= 31; ++c)
                for (int d = c + 1; d <= 31; ++d)
                    for (int e = d + 1; e <= 31; ++e)
                        lines << QStringList { Game::numberText(a), Game::numberText(b), Game::numberText(c),
                            Game::numberText(d), Game::numberText(e) }
                                     .join(QLatin1Char(','));
    const QString path = dir.filePath(QStringLiteral("all5.txt"));
    platform::WriteTextLines(path, lines, false);

    start(g, dir);
    Mainform& m = Mainform::instance();
    QElapsedTimer t;

    // The set list's own load where it exists; otherwise the file is read and appended as the load would.
    t.start();
    m.LoadButton->setEnabled(true);
    platform::seams().nextFileNames.push_back(path);
    m.LoadButton_Action();
    const char* how = "set list load";
    if (m.StrGrid->ListCount() == 0) {
        how = "file read + AddRows";
        platform::seams().nextFileNames.clear();
        const std::optional<QStringList> read = platform::ReadTextLines(path);
        std::vector<QStringList> rows;
        rows.reserve(size_t(read->size()));
        for (qsizetype i = 1; i < read->size(); ++i)
            rows.push_back(read->at(i).split(QLatin1Char(',')));
        m.StrGrid->AddRows(std::move(rows));
    }
    QCoreApplication::processEvents();
    const double load = msSince(t);

    const QStringList draw = QString::fromLatin1("1,2,3,4,5,6").split(QLatin1Char(','));
    const double whole = confirm(draw);
    HitForm& h = HitForm::instance();
    const int hits = h.StrGrid->ListCount();

    // The grading alone, into an emptied hit list.
    h.StrGrid->DeleteAllRows();
    t.restart();
    m.Matching_Func();
    const double grading = msSince(t);

    // The hit list fill alone: the same rows appended again in one batch, selected and announced to the view.
    std::vector<QStringList> hitRows = rowsOf(*h.StrGrid);
    h.StrGrid->DeleteAllRows();
    QCoreApplication::processEvents();
    t.restart();
    h.StrGrid->AddRows(std::move(hitRows));
    h.StrGrid->setListIndex(0);
    QCoreApplication::processEvents();
    const double fill = msSince(t);

    // For comparison, the plain way to list the file: read, split and append in one batch.
    t.restart();
    const std::optional<QStringList> read = platform::ReadTextLines(path);
    std::vector<QStringList> rows;
    rows.reserve(size_t(read->size()));
    for (qsizetype i = 1; i < read->size(); ++i)
        rows.push_back(read->at(i).split(QLatin1Char(',')));
    const double plainRead = msSince(t);

    std::printf("zelvo5, all 169,911 sets: load %.1f ms (%s, %d rows; a plain read and split takes %.1f ms)\n", load,
        how, m.StrGrid->ListCount(), plainRead);
    std::printf("zelvo5, all 169,911 sets: Matching_Func %.1f ms (%d hits), hit list fill %.2f ms, whole "
                "confirmation through \"O.K\" %.1f ms\n",
        grading, hits, fill, whole);
    std::printf("zelvo5, all 169,911 sets: load + confirmation %.1f ms (target under 1000 ms)\n", load + whole);
    shutDown();
}

// Every set of the six-number game (6,096,454 rows) put into the set list, then graded through "O.K" with the hit
// list filled; beside it the same grading in plain C++ over the sets as bytes, the fastest honest form of the work.
void everySixNumberSet(const QTemporaryDir& dir)
{
    const Game& g = zelvo6Game();
    start(g, dir);
    Mainform& m = Mainform::instance();
    std::vector<std::array<std::uint8_t, 6>> sets;
    {
        platform::RowStore store(m.StrGrid->ColumnCount());
        std::array<int, 6> n { 1, 2, 3, 4, 5, 6 };
        for (;;) {
            std::array<platform::CellCode, 6> codes {};
            std::array<std::uint8_t, 6> set {};
            for (int i = 0; i < 6; ++i) {
                codes[size_t(i)] = platform::cellcode::twoDigit(n[size_t(i)]);
                set[size_t(i)] = std::uint8_t(n[size_t(i)]);
            }
            store.appendCodes(codes);
            sets.push_back(set);
            int i = 5;
            while (i >= 0 && n[size_t(i)] == g.N - 5 + i)
                --i;
            if (i < 0)
                break;
            ++n[size_t(i)];
            for (int j = i + 1; j < 6; ++j)
                n[size_t(j)] = n[size_t(j - 1)] + 1;
        }
        m.StrGrid->ReplaceRows(std::move(store));
    }
    QCoreApplication::processEvents();

    const QStringList draw = QString::fromLatin1("1,7,13,22,31,43,9").split(QLatin1Char(','));
    const double whole = confirm(draw);
    HitForm& h = HitForm::instance();
    const int hits = h.StrGrid->ListCount();
    h.StrGrid->DeleteAllRows();
    QElapsedTimer t;
    t.start();
    m.Matching_Func();
    const double grading = msSince(t);

    // Plain C++: a mask of the drawn numbers, a count per set, the hits' positions collected.
    t.restart();
    const std::uint64_t mainMask
        = (1ULL << 1) | (1ULL << 7) | (1ULL << 13) | (1ULL << 22) | (1ULL << 31) | (1ULL << 43);
    const std::uint64_t bonusMask = 1ULL << 9;
    std::vector<std::uint8_t> outcome(sets.size());
    std::vector<int> plainHits;
    for (size_t r = 0; r < sets.size(); ++r) {
        int matches = 0;
        bool bonus = false;
        for (std::uint8_t v : sets[r]) {
            matches += int((mainMask >> v) & 1);
            bonus = bonus || ((bonusMask >> v) & 1);
        }
        outcome[r] = std::uint8_t(2 * matches + (bonus ? 1 : 0));
        if (matches >= 3)
            plainHits.push_back(int(r));
    }
    const double plain = msSince(t);
    std::printf("zelvo6, all %zu sets: Matching_Func %.1f ms (%d hits), whole confirmation through \"O.K\" %.1f ms; "
                "plain C++ grading %.1f ms (%zu hits)\n",
        sets.size(), grading, hits, whole, plain, plainHits.size());
    shutDown();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    logicOnly();
    windows10000(dir);
    everyFiveNumberSet(dir);
    everySixNumberSet(dir);
    return 0;
}
