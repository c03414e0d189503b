#include <QtTest>

#include "choice/choiceform.h"
#include "game/game.h"
#include "info/infoform.h"
#include "shell/mainform.h"
#include "support/app_fixture.h"

using namespace zelvo;

using Marks = QList<QPair<QString, quint32>>; // field name, colour; every other field black

namespace {

// Selects the set in the set list, or in the chosen list; each list's selection display runs its family.
void selectSet(const QStringList& cells, bool chosen = false)
{
    platform::ListBox* list = chosen ? ChoiceForm::instance().StrGrid : Mainform::instance().StrGrid;
    list->AddRow(cells);
    list->setListIndex(list->ListCount() - 1);
}

void checkColours(const Marks& marks)
{
    infoForm& info = infoForm::instance();
    for (const auto& row : info.mainFields) {
        for (platform::StaticText* field : row) {
            quint32 expected = 0x000000;
            for (const auto& [name, colour] : marks)
                if (name == field->objectName())
                    expected = colour;
            QVERIFY2(field->TextColor() == platform::RGBColor(expected), qPrintable(field->objectName()));
        }
    }
    for (const auto& row : info.bonusFields)
        for (platform::StaticText* field : row)
            QCOMPARE(field->TextColor(), platform::RGBColor(0x000000));
}

} // namespace

class TestRecentDrawHighlight : public QObject {
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void reselectingReplacesTheMarks();
    void noSelectedRowMarksNothing();
    void theEntryPointsAreTheBalls();
    void theChosenListsEntryPoints();
    void theListSelectedLastShows();
};

void TestRecentDrawHighlight::colours_data()
{
    QTest::addColumn<bool>("chosen"); // the set is selected in the chosen list, not in the set list
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QStringList>("set");
    QTest::addColumn<Marks>("marks");
    // Every case runs from both lists: each family marks the same fields in the same colours.
    for (const bool chosen : { false, true }) {
        const auto newRow = [chosen](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable((chosen ? QStringLiteral("chosen list, ") : QStringLiteral("set list, "))
                       + QString::fromUtf8(name)))
                << chosen;
        };

        const QString seven
            = QStringLiteral("7\n01,02,03,04,05,06,07,08,09\n07,10,11,12,13,14,15,16,17\n7,20,21,22,23,24,25,26,27\n"
                             "03,30,31,32,33,34,35,36,37\n01,03,05,07,09,11,13,15,17\n18,19,20,21,22,23,24,25,26\n"
                             "28,29,30,31,32,33,34,35,36\n");
        // A number in several draws is marked in each; "7" is not "07"; numbers equal to bonus numbers mark nothing.
        newRow("zelvo7 several draws, 7 against 07, bonus")
            << "zelvo7" << seven << QStringList { "01", "03", "07", "20", "30", "36", "37" }
            << Marks { { "a_Text1", 0xFF0080 }, { "e_Text1", 0xFF0080 }, { "a_Text3", 0xFFFF00 },
                   { "d_Text1", 0xFFFF00 }, { "e_Text2", 0xFFFF00 }, { "a_Text7", 0x6666FF }, { "b_Text1", 0x6666FF },
                   { "e_Text4", 0x6666FF }, { "c_Text2", 0xFF8000 }, { "f_Text3", 0xFF8000 }, { "d_Text2", 0x00FFFF },
                   { "g_Text3", 0x00FFFF } };
        // Balls 1 and 3 on the same numbers: the later ball's colour stays.
        newRow("zelvo7 two balls on one field")
            << "zelvo7" << seven << QStringList { "05", "11", "05", "22", "33", "34", "35" }
            << Marks { { "a_Text5", 0x6666FF }, { "e_Text3", 0x6666FF }, { "b_Text3", 0xFFFF00 },
                   { "e_Text6", 0xFFFF00 }, { "c_Text4", 0xFF8000 }, { "f_Text5", 0xFF8000 }, { "d_Text5", 0x00FFFF },
                   { "g_Text6", 0x00FFFF }, { "d_Text6", 0xFFA8FB }, { "g_Text7", 0xFFA8FB }, { "d_Text7", 0xA58949 } };
        newRow("zelvo7 one-digit set number")
            << "zelvo7" << seven << QStringList { "7", "", "", "", "", "", "" } << Marks { { "c_Text1", 0xFF0080 } };
        newRow("zelvo6") << "zelvo6"
                         << "6\n01,02,03,04,05,06,07\n06,10,11,12,13,14,15\n6,20,21,22,23,24,25\n02,30,31,32,33,34,35\n"
                            "01,02,05,06,09,11,13\n18,19,20,21,22,23,24\n"
                         << QStringList { "01", "02", "06", "20", "35", "43" }
                         << Marks { { "a_Text1", 0xFF0080 }, { "e_Text1", 0xFF0080 }, { "a_Text2", 0xFFFF00 },
                                { "d_Text1", 0xFFFF00 }, { "e_Text2", 0xFFFF00 }, { "a_Text6", 0x6666FF },
                                { "b_Text1", 0x6666FF }, { "e_Text4", 0x6666FF }, { "c_Text2", 0xFF8000 },
                                { "f_Text3", 0xFF8000 } }; // "35" is row d's bonus number
        // A draw holding a number twice: only its first position. An empty cell marks nothing, not even the empty
        // fields of the draws the history does not have.
        newRow("zelvo5 repeat in a draw, empty cell, missing draws")
            << "zelvo5"
            << "3\n01,02,03,04,05,06\n07,07,08,09,10,11\n1,12,13,14,15,16\n"
            << QStringList { "07", "", "01", "13", "31" }
            << Marks { { "b_Text1", 0xFF0080 }, { "a_Text1", 0x6666FF }, { "c_Text3", 0xFF8000 } };
    }
}

void TestRecentDrawHighlight::colours()
{
    QFETCH(bool, chosen);
    QFETCH(QString, program);
    QFETCH(QString, history);
    QFETCH(QStringList, set);
    QFETCH(Marks, marks);
    test::AppFixture app;
    app.start(test::gameByName(program), history);
    selectSet(set, chosen);
    checkColours(marks);
}

void TestRecentDrawHighlight::reselectingReplacesTheMarks()
{
    test::AppFixture app;
    app.start(zelvo6Game(), QStringLiteral("2\n01,02,03,04,05,06,07\n11,12,13,14,15,16,17\n"));
    selectSet({ "01", "02", "03", "04", "05", "06" });
    checkColours({ { "a_Text1", 0xFF0080 }, { "a_Text2", 0xFFFF00 }, { "a_Text3", 0x6666FF }, { "a_Text4", 0xFF8000 },
        { "a_Text5", 0x00FFFF }, { "a_Text6", 0xFFA8FB } });
    selectSet({ "02", "12", "20", "30", "40", "43" });
    checkColours({ { "a_Text2", 0xFF0080 }, { "b_Text2", 0xFFFF00 } });
    // A reload turns every field black; the set stays selected.
    QTest::mouseClick(infoForm::instance().updateButton, Qt::LeftButton);
    checkColours({});
    QCOMPARE(Mainform::instance().StrGrid->ListIndex(), 1);
}

void TestRecentDrawHighlight::noSelectedRowMarksNothing()
{
    test::AppFixture app;
    app.start(zelvo7Game());
    Mainform& main = Mainform::instance();
    selectSet({ "01", "02", "03", "04", "05", "06", "07" });
    main.StrGrid->DeleteAllRows(); // no row selected any more
    main.StrGrid->AddRow(QStringList { "01", "02", "03", "04", "05", "06", "07" });
    QCOMPARE(main.StrGrid->ListIndex(), -1);
    for (int ball = 1; ball <= 7; ++ball)
        main.x_Func(ball);
    checkColours({});
}

void TestRecentDrawHighlight::theEntryPointsAreTheBalls()
{
    test::AppFixture app;
    app.start(zelvo7Game(), QStringLiteral("1\n01,02,03,04,05,06,07,08,09\n"));
    Mainform& main = Mainform::instance();
    main.StrGrid->AddRow(QStringList { "07", "06", "05", "04", "03", "02", "01" });
    main.StrGrid->setListIndex(0);
    main.x1_Func();
    main.x7_Func();
    main.x4_Func();
    checkColours({ { "a_Text7", 0xFF0080 }, { "a_Text1", 0xA58949 }, { "a_Text4", 0xFF8000 } });
    main.x1_Func(); // ball 1 starts over
    checkColours({ { "a_Text7", 0xFF0080 } });
}

void TestRecentDrawHighlight::theChosenListsEntryPoints()
{
    test::AppFixture app;
    app.start(zelvo7Game(), QStringLiteral("1\n01,02,03,04,05,06,07,08,09\n"));
    ChoiceForm& choice = ChoiceForm::instance();
    choice.addSet(QStringList { "07", "06", "05", "04", "03", "02", "01" });
    choice.x1_Func(); // no row selected: clears and marks nothing
    checkColours({});
    choice.StrGrid->setListIndex(0);
    choice.x1_Func();
    choice.x7_Func();
    choice.x4_Func();
    checkColours({ { "a_Text7", 0xFF0080 }, { "a_Text1", 0xA58949 }, { "a_Text4", 0xFF8000 } });
    choice.x2_Func();
    choice.x3_Func();
    choice.x5_Func();
    choice.x6_Func();
    checkColours({ { "a_Text7", 0xFF0080 }, { "a_Text6", 0xFFFF00 }, { "a_Text5", 0x6666FF }, { "a_Text4", 0xFF8000 },
        { "a_Text3", 0x00FFFF }, { "a_Text2", 0xFFA8FB }, { "a_Text1", 0xA58949 } });
}

// Both families write the same fields and each starts by clearing them all: the fields show the set of the list
// whose selection changed last.
void TestRecentDrawHighlight::theListSelectedLastShows()
{
    test::AppFixture app;
    app.start(zelvo5Game(), QStringLiteral("2\n01,02,03,04,05,06\n11,12,13,14,15,16\n"));
    selectSet({ "01", "12", "20", "21", "22" }, true);
    checkColours({ { "a_Text1", 0xFF0080 }, { "b_Text2", 0xFFFF00 } });
    selectSet({ "03", "04", "20", "21", "22" });
    checkColours({ { "a_Text3", 0xFF0080 }, { "a_Text4", 0xFFFF00 } });
    ChoiceForm::instance().StrGrid->setListIndex(0);
    checkColours({ { "a_Text1", 0xFF0080 }, { "b_Text2", 0xFFFF00 } });
    // The chosen list's reset turns every field black; the set list's selection stays.
    ChoiceForm::instance().ResetButton_Action();
    checkColours({});
    QCOMPARE(Mainform::instance().StrGrid->ListIndex(), 0);
}

QTEST_MAIN(TestRecentDrawHighlight)
#include "tst_recent_draw_highlight.moc"
