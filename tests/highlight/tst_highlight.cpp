#include "game/game.h"
#include "highlight/highlight.h"
#include "support/game_helpers.h"

#include <QtTest>

using namespace zelvo;
using namespace zelvo::highlight;

using zelvo::test::gameOf;

namespace {

// The ball colours as the winning-numbers window must show them.
constexpr QRgb kExpectedColours[] = { 0xFF0080, 0xFFFF00, 0x6666FF, 0xFF8000, 0x00FFFF, 0xFFA8FB, 0xA58949 };

QStringList split(const QString& text)
{
    return text.split(QLatin1Char(','));
}

// "c4" -> recent draw 2, main number 3.
Field parseField(const QString& name)
{
    return Field { name[0].unicode() - u'a', name.mid(1).toInt() - 1 };
}

// The recent-draw table as the history loader fills it: the count line, D draws of K main numbers, then the bonus
// numbers. The draws are made of a few filler numbers that no test set uses; `overrides` ("a3=05 c1=") put other
// texts into single fields. Every bonus number equals a set number used below, which must never mark anything.
QStringList recentDraws(const Game& g, const QString& overrides)
{
    static const QStringList fillers = split(QStringLiteral("01,02,03,04,06,08,09,10,12"));
    QStringList table { QString::number(g.D) };
    for (int r = 0; r < g.D; ++r) {
        for (int c = 0; c < g.K; ++c)
            table.append(fillers[(r + c) % fillers.size()]);
    }
    for (int r = 0; r < g.D; ++r) {
        table.append(QStringLiteral("05"));
        if (g.B > 1)
            table.append(QStringLiteral("11"));
    }
    for (const QString& item : overrides.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        table[tableIndex(g, parseField(parts[0]))] = parts.value(1);
    }
    return table;
}

// "a1=0 c4=2": the marked fields and the ball whose colour each shows; every other field is black.
QList<QRgb> expectedColours(const Game& g, const QString& marks)
{
    QList<QRgb> colours(fieldCount(g), 0x000000);
    for (const QString& item : marks.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char('='));
        colours[fieldIndex(g, parseField(parts[0]))] = kExpectedColours[parts[1].toInt()];
    }
    return colours;
}

// A set of K cells: the given texts first, then numbers that no recent draw holds.
QStringList setOf(const Game& g, const QString& cells)
{
    QStringList set = cells.isEmpty() ? QStringList() : split(cells);
    static const QStringList spare = split(QStringLiteral("31,30,29,28,27,26,25"));
    for (int i = 0; set.size() < g.K; ++i)
        set.append(spare[i]);
    return set;
}

QString describe(const Game& g, const QList<QRgb>& colours)
{
    QStringList marks;
    for (int r = 0; r < g.D; ++r) {
        for (int c = 0; c < g.K; ++c) {
            const QRgb colour = colours.value(fieldIndex(g, { r, c }));
            if (colour != 0x000000)
                marks.append(fieldName({ r, c }) + QLatin1Char('=') + QString::number(colour, 16));
        }
    }
    return marks.join(QLatin1Char(' '));
}

} // namespace

class TestHighlight : public QObject {
    Q_OBJECT

private slots:
    void colours_data();
    void colours();
    void reselecting();
    void stepsOfTheFamily();
    void missingDrawsAndEmptyCells();
    void shortTableAndRow();
    void fieldNames();
};

void TestHighlight::colours_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<QString>("overrides");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("marks");

    for (int K : { 7, 6, 5 }) {
        const Game& g = gameOf(K);
        const QString last = QString(QChar(char16_t(u'a' + g.D - 1)));
        const auto row = [K](const char* name) { return QStringLiteral("%1: %2").arg(K).arg(QLatin1String(name)); };
        const QString lastBall = QString::number(K - 1);

        QTest::newRow(qPrintable(row("no number drawn"))) << K << ""
                                                          << "05,07,11,13"
                                                          << "";
        QTest::newRow(qPrintable(row("one colour per ball")))
            << K << QStringLiteral("a1=05 b2=07 c3=11 %1%2=14").arg(last).arg(K) << "05,07,11,13,14"
            << QStringLiteral("a1=0 b2=1 c3=2 %1%2=4").arg(last).arg(K);
        // setOf() fills the last ball with 32 - K.
        QTest::newRow(qPrintable(row("last ball")))
            << K << QStringLiteral("b4=%1").arg(32 - K) << "" << QStringLiteral("b4=%1").arg(lastBall);
        QTest::newRow(qPrintable(row("number in several draws"))) << K << "a1=05 c4=05 e2=05"
                                                                  << "05,07"
                                                                  << "a1=0 c4=0 e2=0";
        QTest::newRow(qPrintable(row("number twice in one draw"))) << K << "a2=13 a5=13"
                                                                   << "05,13"
                                                                   << "a2=1";
        QTest::newRow(qPrintable(row("two balls on one field: the later stays")))
            << K << "b3=07 d1=07" << QStringLiteral("05,07,11,13,14,15,16").section(QLatin1Char(','), 0, K - 2) + ",07"
            << QStringLiteral("b3=%1 d1=%1").arg(lastBall);
        QTest::newRow(qPrintable(row("7 does not match 07"))) << K << "a1=07 b1=7"
                                                              << "7"
                                                              << "b1=0";
        QTest::newRow(qPrintable(row("07 does not match 7"))) << K << "a1=07 b1=7"
                                                              << "07"
                                                              << "a1=0";
        QTest::newRow(qPrintable(row("bonus numbers are never marked"))) << K << ""
                                                                         << "05,11"
                                                                         << "";
    }
}

void TestHighlight::colours()
{
    QFETCH(int, K);
    QFETCH(QString, overrides);
    QFETCH(QString, set);
    QFETCH(QString, marks);
    const Game& g = gameOf(K);

    const QList<QRgb> colours = setColours(g, recentDraws(g, overrides), setOf(g, set));
    QCOMPARE(describe(g, colours), describe(g, expectedColours(g, marks)));
}

void TestHighlight::reselecting()
{
    // The fields of the winning-numbers window keep their colours between selections: the next set's first ball
    // clears what the previous set marked.
    for (int K : { 7, 6, 5 }) {
        const Game& g = gameOf(K);
        const QStringList table = recentDraws(g, QStringLiteral("a1=05 b2=07 c3=13 d1=14"));
        QList<QRgb> fields(fieldCount(g), 0x123456); // whatever was shown before
        for (const QStringList& set : { setOf(g, QStringLiteral("05,07")), setOf(g, QStringLiteral("13,14")) }) {
            for (int ball = 0; ball < g.K; ++ball)
                applyStep(g, ballStep(g, table, set, ball), fields);
        }
        QCOMPARE(describe(g, fields), describe(g, expectedColours(g, QStringLiteral("c3=0 d1=1"))));
    }
}

void TestHighlight::stepsOfTheFamily()
{
    const Game& g = zelvo7Game();
    const QStringList table = recentDraws(g, QStringLiteral("a1=05 c7=05"));
    const QStringList set = setOf(g, QStringLiteral("05"));
    for (int ball = 0; ball < g.K; ++ball) {
        const BallStep step = ballStep(g, table, set, ball);
        QCOMPARE(step.resetFirst, ball == 0);
        QCOMPARE(step.colour, kExpectedColours[ball]);
    }
    const BallStep first = ballStep(g, table, set, 0);
    QCOMPARE(first.marks, (QList<Field> { { 0, 0 }, { 2, 6 } }));
    // Balls the game does not have mark nothing.
    QVERIFY(ballStep(zelvo5Game(), recentDraws(zelvo5Game(), QStringLiteral("a1=25")), set, 5).marks.isEmpty());
    QVERIFY(ballStep(g, table, set, -1).marks.isEmpty());
}

void TestHighlight::missingDrawsAndEmptyCells()
{
    // A history of two draws: the other recent draws hold empty texts. An empty set cell (or no selected row)
    // must not mark their first fields.
    for (int K : { 7, 6, 5 }) {
        const Game& g = gameOf(K);
        QStringList table = recentDraws(g, QStringLiteral("a1=05 b1=07"));
        for (int r = 2; r < g.D; ++r) {
            for (int c = 0; c < g.K; ++c)
                table[tableIndex(g, { r, c })] = QString();
        }
        QCOMPARE(describe(g, setColours(g, table, QStringList { QString(), QStringLiteral("05"), QString() })),
            describe(g, expectedColours(g, QStringLiteral("a1=1"))));
        QCOMPARE(describe(g, setColours(g, table, QStringList())), QString());
    }
}

void TestHighlight::shortTableAndRow()
{
    const Game& g = zelvo7Game();
    // A table holding only the count line and part of the first draw is read no further than it goes.
    const QStringList table = { QStringLiteral("1"), QStringLiteral("09"), QStringLiteral("05") };
    QCOMPARE(describe(g, setColours(g, table, setOf(g, QStringLiteral("05")))),
        describe(g, expectedColours(g, QStringLiteral("a2=0"))));
    QCOMPARE(describe(g, setColours(g, QStringList(), setOf(g, QStringLiteral("05")))), QString());
    // A set row shorter than the game's balls: the missing balls mark nothing.
    QCOMPARE(describe(g, setColours(g, recentDraws(g, QStringLiteral("a1=05 b1=25")), { QStringLiteral("05") })),
        describe(g, expectedColours(g, QStringLiteral("a1=0"))));
}

void TestHighlight::fieldNames()
{
    QCOMPARE(fieldName({ 0, 0 }), QStringLiteral("a_Text1"));
    QCOMPARE(fieldName({ 6, 6 }), QStringLiteral("g_Text7"));
    QCOMPARE(tableIndex(zelvo7Game(), { 6, 6 }), 49);
    QCOMPARE(tableIndex(zelvo6Game(), { 5, 5 }), 36);
    QCOMPARE(tableIndex(zelvo5Game(), { 4, 4 }), 25);
}

QTEST_GUILESS_MAIN(TestHighlight)
#include "tst_highlight.moc"
