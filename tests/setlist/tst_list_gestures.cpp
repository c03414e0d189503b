#include <QHeaderView>
#include <QtTest>

#include <functional>

#include "game/game.h"
#include "hits/hitform.h"
#include "info/infoform.h"
#include "info/number_board.h"
#include "shell/control_states.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"
#include "support/draw_helpers.h"
#include "support/list_gestures.h"

using namespace zelvo;

namespace {

// The numbers a board shows pressed, as the lists write them.
template <class Button> QString pressedNumbers(const rb::ControlArray<Button>& board)
{
    QStringList texts;
    for (int n : test::pressed(board))
        texts << Game::numberText(n);
    return texts.join(',');
}

// The next row after `from` (round the end) whose first cell starts with `typed`; `from` when there is none.
int nextRowStartingWith(const rb::ListBox* list, int from, const QString& typed)
{
    const int n = list->ListCount();
    for (int step = 1; step < n; ++step) {
        const int row = (from + step) % n;
        if (list->Cell(row, 0).startsWith(typed))
            return row;
    }
    return from;
}

// One gesture and the row it selects, given the selected row, the row count and the rows one page holds.
struct Step {
    QString gesture;
    std::function<int(int current, int count, int page, const rb::ListBox* list)> row;
};

const QList<Step>& steps()
{
    static const QList<Step> all {
        { QStringLiteral("key:PageDown"), [](int c, int n, int page, auto) { return std::min(c + page, n - 1); } },
        { QStringLiteral("key:Home"), [](int, int, int, auto) { return 0; } },
        { QStringLiteral("key:End"), [](int, int n, int, auto) { return n - 1; } },
        { QStringLiteral("key:PageUp"), [](int c, int, int page, auto) { return std::max(c - page, 0); } },
        { QStringLiteral("click:2"), [](int, int, int, auto) { return 2; } },
        { QStringLiteral("drag:2-4"), [](int, int, int, auto) { return 4; } },
        { QStringLiteral("Ctrlclick:4"), [](int c, int, int, auto) { return c; } },
        { QStringLiteral("key:Up"), [](int c, int, int, auto) { return c - 1; } },
        { QStringLiteral("keyShift:Down"), [](int c, int, int, auto) { return c + 1; } },
        { QStringLiteral("type:1"), [](int c, int, int, auto list) { return nextRowStartingWith(list, c, "1"); } },
        { QStringLiteral("keyCtrl:Home"), [](int, int, int, auto) { return 0; } },
        { QStringLiteral("wheelCtrl:"), [](int c, int, int, auto) { return c; } },
        { QStringLiteral("keyCtrl:End"), [](int, int n, int, auto) { return n - 1; } },
        { QStringLiteral("keyCtrl:A"), [](int c, int, int, auto) { return c; } },
    };
    return all;
}

} // namespace

class TestListGestures : public QObject {
    Q_OBJECT

private slots:
    void gesturesMoveWhatTheWindowShows_data();
    void gesturesMoveWhatTheWindowShows();
};

void TestListGestures::gesturesMoveWhatTheWindowShows_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("which");
    for (const char* program : { "zelvo7", "zelvo6", "zelvo5" }) {
        for (const char* which : { "set list", "hit list", "chart" })
            QTest::addRow("%s %s", program, which) << QString::fromLatin1(program) << QString::fromLatin1(which);
    }
}

// Whatever the gesture, the list's selection display (count label, number board, strip, the hit list's "GO", the
// past-draw viewer) shows the row the list highlights.
void TestListGestures::gesturesMoveWhatTheWindowShows()
{
    QFETCH(QString, program);
    QFETCH(QString, which);
    const Game& g = test::gameByName(program);
    test::AppFixture app;
    app.start(g);
    Mainform& m = Mainform::instance();
    infoForm& info = infoForm::instance();

    rb::ListBox* list = nullptr;
    // What the window shows for the selection, and what it should show for row `row`.
    std::function<QString()> shown;
    std::function<QString(int row)> expected;
    // The set-list part both the set list and "GO" show.
    const auto setListShows = [&] {
        QStringList strip;
        for (int c = 0; c < g.N; ++c)
            if (info.mainGrid->Cell(0, c) != QLatin1String(" "))
                strip << info.mainGrid->Cell(0, c);
        return m.CountLabel->Text() + " | " + pressedNumbers(m.Number) + " | " + strip.join(',');
    };
    const auto setListRow = [&](int row) {
        const QString set = m.StrGrid->RowCells(row).mid(0, g.K).join(',');
        return controls::countText(row, m.StrGrid->ListCount()) + " | " + set + " | " + set;
    };

    if (which == QLatin1String("set list")) {
        QTest::mouseClick(m.SetButton, Qt::LeftButton);
        QTRY_VERIFY(test::generationIdle(m));
        list = m.StrGrid;
        shown = setListShows;
        expected = setListRow;
    } else if (which == QLatin1String("hit list")) {
        // Winning sets (all but one number of the draw) between sets that win nothing, so a hit's position in the
        // set list differs from its row in the hit list.
        QStringList losing;
        for (int c = 0; c < g.K; ++c)
            losing << Game::numberText(g.N - g.K + 1 + c);
        for (int last = g.K + g.B + 1; last <= g.N; ++last) {
            m.StrGrid->AddRow(losing);
            QStringList winning;
            for (int c = 1; c < g.K; ++c)
                winning << Game::numberText(c);
            winning << Game::numberText(last);
            m.StrGrid->AddRow(winning);
        }
        QStringList draw;
        for (int n = 1; n <= g.K + g.B; ++n)
            draw << QString::number(n);
        test::confirm(draw);
        HitForm& h = HitForm::instance();
        QCOMPARE(h.StrGrid->ListCount(), g.N - g.K - g.B);
        list = h.StrGrid;
        // The hit list's own display, then what "GO" selects in the set list.
        shown = [&] {
            const QString own = h.CountLabel->Text() + " | " + pressedNumbers(h.Number);
            QTest::mouseClick(h.JumpButton, Qt::LeftButton);
            return own + " || " + setListShows();
        };
        expected = [&](int row) {
            const QString own = QStringLiteral("セット数：%1 / %2").arg(row + 1).arg(h.StrGrid->ListCount()) + " | "
                + h.StrGrid->RowCells(row).mid(0, g.K).join(',');
            const int position = h.StrGrid->Cell(row, g.K + 2).toInt() - 1;
            return own + " || " + setListRow(position);
        };
    } else {
        list = info.StrGrid;
        shown = [&] {
            QStringList board;
            for (rb::BevelButton* b : info.Number)
                board << b->Caption() + (b->Value() ? "*" : "");
            return board.join(',');
        };
        expected = [&](int row) {
            QStringList board;
            for (const BoardButton& b : pastDrawBoard(m.matchGrid->RowCells(row), g))
                board << b.caption + (b.pressed ? "*" : "");
            return board.join(',');
        };
    }
    QTRY_COMPARE(list->model()->rowCount(), list->ListCount());
    const int count = list->ListCount();
    QVERIFY(count > 4);
    const int page = list->viewport()->height() / list->verticalHeader()->defaultSectionSize();

    int row = list->ListIndex();
    QVERIFY(row >= 0);
    for (const Step& step : steps()) {
        row = step.row(row, count, page, list);
        test::performGesture(list, step.gesture);
        QCOMPARE(list->ListIndex(), row);
        QCOMPARE(test::selectedRows(list), QList<int> { row });
        QCOMPARE(shown(), expected(row));
    }
    QVERIFY(rb::seams().messages.isEmpty());
}

QTEST_MAIN(TestListGestures)
#include "tst_list_gestures.moc"
