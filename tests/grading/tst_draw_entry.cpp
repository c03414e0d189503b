/*
 * Checks how confirmDraw turns a game's typed draw fields into a DrawEntry, and the number
 * conversion underneath it. Each field is read through platform::Val and platform::CInt, and the
 * conversion rows pin down the cases that the range and duplicate checks rely on. A valid entry
 * carries the mains sorted and padded to two digits in R_List and the bonus numbers likewise in
 * B_List, plus captions and a draw row. An invalid entry keeps only its rewritten field texts and
 * falls back to zeros and the captions from idleResultCaptions.
 */
#include "game/game.h"
#include "grading/draw_entry.h"
#include "platform/services.h"
#include "support/game_helpers.h"

#include <QtTest>

using namespace zelvo;
using namespace zelvo::grading;

using zelvo::test::gameOf;
using zelvo::test::split;

namespace {

// Reads each piece from split with QString::toInt, which gives 0 for a piece that does not parse;
// used only to write expected match and bonus lists.
QList<int> ints(const char* text)
{
    QList<int> values;
    for (const QString& t : split(text))
        values.append(t.toInt());
    return values;
}

} // namespace

class TestDrawEntry : public QObject {
    Q_OBJECT

private slots:
    // The fields and the set cells go through the runtime's conversion; these are the cases the checks rely on.
    void conversion_data();
    void conversion();
    void conversionReal();

    void valid_data();
    void valid();
    void invalid_data();
    void invalid();

    void idleCaptions();
};

// Leading blanks and a sign are read, and reading stops at the first other character. Fractions
// truncate toward zero, and values past the int range clamp to its ends instead of wrapping.
void TestDrawEntry::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("padded") << "07" << 7;
    QTest::newRow("plain") << "37" << 37;
    QTest::newRow("leading blanks") << "  5" << 5;
    QTest::newRow("trailing text") << "5a" << 5;
    QTest::newRow("letters") << "ab" << 0;
    QTest::newRow("blank inside") << "1 2" << 1;
    QTest::newRow("fraction truncates") << "5.9" << 5;
    QTest::newRow("negative fraction truncates toward zero") << "-0.9" << 0;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus") << "+8" << 8;
    QTest::newRow("sign only") << "-" << 0;
    QTest::newRow("full-width digits are no number") << "１" << 0;
    QTest::newRow("huge saturates") << "99999999999999999999" << std::numeric_limits<int>::max();
    QTest::newRow("huge negative saturates") << "-99999999999999999999" << std::numeric_limits<int>::min();
}

void TestDrawEntry::conversion()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(platform::CInt(platform::Val(text)), value);
    // The integer is the truncated double wherever the double is in range.
    const double d = platform::Val(text);
    // Outside that range, int(d) of a huge double is undefined, so only the saturating CInt result
    // is compared there. For example, "-0.9" gives d = -0.9, and int(d) = 0 matches the expected
    // 0.
    if (std::abs(d) < 1e9)
        QCOMPARE(int(d), value);
}

// Val keeps the fraction, and a bare "." reads as 0. In "1e5" reading stops at the "e", giving
// 1.0, so exponents are not read.
void TestDrawEntry::conversionReal()
{
    QCOMPARE(platform::Val(QStringLiteral(" 12.5xyz")), 12.5);
    QCOMPARE(platform::Val(QStringLiteral(".5")), 0.5);
    QCOMPARE(platform::Val(QStringLiteral("5.")), 5.0);
    QCOMPARE(platform::Val(QStringLiteral(".")), 0.0);
    QCOMPARE(platform::Val(QStringLiteral("-3.25")), -3.25);
    QCOMPARE(platform::Val(QStringLiteral("1e5")), 1.0);
}

// For row one, mains 30,5,12,1,7,20,3 become 1,3,5,7,12,20,30 in fieldTexts. Bonus 9,2 keeps its
// typed order there and in entry.bonus, but sorts to 02,09 in the lists and shows as ( 02 ),( 09 )
// in the draw row. match also stays in typed order.
void TestDrawEntry::valid_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QList<int>>("match");
    QTest::addColumn<QList<int>>("bonus");
    QTest::addColumn<QStringList>("fieldTexts");
    QTest::addColumn<QStringList>("sortedTexts"); // R_List then B_List data
    QTest::addColumn<QStringList>("drawRow");

    QTest::newRow("7: typed out of order")
        << 7 << split("30,5,12,1,7,20,3,9,2") << ints("30,5,12,1,7,20,3") << ints("9,2")
        << split("1,3,5,7,12,20,30,9,2") << split("01,03,05,07,12,20,30,02,09")
        << split("01,03,05,07,12,20,30,( 02 ),( 09 )");
    // Putting 9 before 10 checks a numeric sort, not a text one; 37 is accepted as a main for K =
    // 7, and a typed "09" is rewritten as "9".
    QTest::newRow("7: bounds, 9 before 10, leading zero typed")
        << 7 << split("37,10,09,01,2,3,4,5,6") << ints("37,10,9,1,2,3,4") << ints("5,6") << split("1,2,3,4,9,10,37,5,6")
        << split("01,02,03,04,09,10,37,05,06") << split("01,02,03,04,09,10,37,( 05 ),( 06 )");
    QTest::newRow("7: blanks and fractions convert")
        << 7 << split(" 4,5.9,6,7,8,9,10,11,12") << ints("4,5,6,7,8,9,10") << ints("11,12")
        << split("4,5,6,7,8,9,10,11,12") << split("04,05,06,07,08,09,10,11,12")
        << split("04,05,06,07,08,09,10,( 11 ),( 12 )");
    QTest::newRow("6: typed out of order")
        << 6 << split("43,5,12,1,7,20,9") << ints("43,5,12,1,7,20") << ints("9") << split("1,5,7,12,20,43,9")
        << split("01,05,07,12,20,43,09") << split("01,05,07,12,20,43,( 09 )");
    QTest::newRow("5: typed out of order")
        << 5 << split("31,5,12,01,7,10") << ints("31,5,12,1,7") << ints("10") << split("1,5,7,12,31,10")
        << split("01,05,07,12,31,10") << split("01,05,07,12,31,( 10 )");
}

// R_List and B_List start with an empty text, so index 1 holds the first number; for K = 7, R_List
// is "", 01, 03, ..., 30, which is K + 1 texts.
void TestDrawEntry::valid()
{
    QFETCH(int, K);
    QFETCH(QStringList, fields);
    QFETCH(QList<int>, match);
    QFETCH(QList<int>, bonus);
    QFETCH(QStringList, fieldTexts);
    QFETCH(QStringList, sortedTexts);
    QFETCH(QStringList, drawRow);
    const Game& g = gameOf(K);

    const DrawEntry entry = confirmDraw(g, fields);
    QVERIFY(entry.valid);
    QCOMPARE(entry.match, match);
    QCOMPARE(entry.bonus, bonus);
    QCOMPARE(entry.fieldTexts, fieldTexts);
    QCOMPARE(entry.R_List, QStringList { QString() } + sortedTexts.mid(0, K));
    QCOMPARE(entry.B_List, QStringList { QString() } + sortedTexts.mid(K));
    QCOMPARE(entry.buttonCaptions, sortedTexts);
    QVERIFY(entry.buttonsEnabled);
    QCOMPARE(entry.drawRow, drawRow);
}

// Each row holds one fault: an empty or unreadable field, 0, a value above the game's top number,
// a negative, a repeated main, a bonus equal to a main, or a repeated bonus. Empty, unreadable,
// negative and out-of-range fields are rewritten as 0 and mains are sorted numerically, so
// 30,5,38,... becomes 0,1,3,5,7,20,30,9,2.
void TestDrawEntry::invalid_data()
{
    QTest::addColumn<int>("K");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("fieldTexts");

    QTest::newRow("7: all empty") << 7 << split(",,,,,,,,") << split("0,0,0,0,0,0,0,0,0");
    QTest::newRow("7: nothing typed at all") << 7 << QStringList() << split("0,0,0,0,0,0,0,0,0");
    QTest::newRow("7: one main empty") << 7 << split("30,5,,1,7,20,3,9,2") << split("0,1,3,5,7,20,30,9,2");
    QTest::newRow("7: main 0") << 7 << split("30,5,0,1,7,20,3,9,2") << split("0,1,3,5,7,20,30,9,2");
    QTest::newRow("7: main above 37") << 7 << split("30,5,38,1,7,20,3,9,2") << split("0,1,3,5,7,20,30,9,2");
    QTest::newRow("7: main negative") << 7 << split("30,5,-4,1,7,20,3,9,2") << split("0,1,3,5,7,20,30,9,2");
    QTest::newRow("7: main letters") << 7 << split("30,5,ab,1,7,20,3,9,2") << split("0,1,3,5,7,20,30,9,2");
    // Duplicates are not rewritten and both 5s stay, so only the duplicate check can reject this
    // row.
    QTest::newRow("7: repeated main") << 7 << split("30,5,12,1,5,20,3,9,2") << split("1,3,5,5,12,20,30,9,2");
    QTest::newRow("7: bonus equals a main") << 7 << split("30,5,12,1,7,20,3,9,12") << split("1,3,5,7,12,20,30,9,12");
    QTest::newRow("7: repeated bonus") << 7 << split("30,5,12,1,7,20,3,9,9") << split("1,3,5,7,12,20,30,9,9");
    QTest::newRow("7: bonus 0") << 7 << split("30,5,12,1,7,20,3,0,2") << split("1,3,5,7,12,20,30,0,2");
    QTest::newRow("7: bonus above 37") << 7 << split("30,5,12,1,7,20,3,9,38") << split("1,3,5,7,12,20,30,9,0");
    QTest::newRow("7: bonus empty") << 7 << split("30,5,12,1,7,20,3,,2") << split("1,3,5,7,12,20,30,0,2");

    QTest::newRow("6: all empty") << 6 << split(",,,,,,") << split("0,0,0,0,0,0,0");
    QTest::newRow("6: main 0") << 6 << split("43,5,0,1,7,20,9") << split("0,1,5,7,20,43,9");
    QTest::newRow("6: main above 43") << 6 << split("43,5,44,1,7,20,9") << split("0,1,5,7,20,43,9");
    QTest::newRow("6: repeated main") << 6 << split("43,5,12,1,43,20,9") << split("1,5,12,20,43,43,9");
    QTest::newRow("6: bonus equals a main") << 6 << split("43,5,12,1,7,20,43") << split("1,5,7,12,20,43,43");
    QTest::newRow("6: bonus above 43") << 6 << split("43,5,12,1,7,20,44") << split("1,5,7,12,20,43,0");

    QTest::newRow("5: all empty") << 5 << split(",,,,,") << split("0,0,0,0,0,0");
    QTest::newRow("5: main 0") << 5 << split("31,5,0,1,7,10") << split("0,1,5,7,31,10");
    QTest::newRow("5: main above 31") << 5 << split("31,5,32,1,7,10") << split("0,1,5,7,31,10");
    QTest::newRow("5: repeated main") << 5 << split("31,5,1,1,7,10") << split("1,1,5,7,31,10");
    QTest::newRow("5: bonus equals a main") << 5 << split("31,5,12,1,7,7") << split("1,5,7,12,31,7");
    QTest::newRow("5: bonus 0") << 5 << split("31,5,12,1,7,0") << split("1,5,7,12,31,0");
}

void TestDrawEntry::invalid()
{
    QFETCH(int, K);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, fieldTexts);
    const Game& g = gameOf(K);

    const DrawEntry entry = confirmDraw(g, fields);
    QVERIFY(!entry.valid);
    // The fields keep their rewritten texts whatever the check decides.
    QCOMPARE(entry.fieldTexts, fieldTexts);
    // Everything else is discarded.
    QCOMPARE(entry.match, QList<int>(g.K, 0));
    QCOMPARE(entry.bonus, QList<int>(g.B, 0));
    // The lists keep their K + 1 and B + 1 shape, with every text empty.
    QCOMPARE(entry.R_List, QStringList(g.K + 1, QString()));
    QCOMPARE(entry.B_List, QStringList(g.B + 1, QString()));
    QCOMPARE(entry.buttonCaptions, idleResultCaptions(g));
    QVERIFY(!entry.buttonsEnabled);
    // The draw row keeps the zeros, which the draw panel recognises as no number.
    QCOMPARE(entry.drawRow, QStringList(g.K, QStringLiteral("0")) + QStringList(g.B, QStringLiteral("( 0 )")));
}

// Idle captions are the full-width digits 1 to K followed by one marker per bonus number; the
// marker defaults to ★, and a second argument replaces it, as ☆ does in the last check.
void TestDrawEntry::idleCaptions()
{
    QCOMPARE(idleResultCaptions(zelvo7Game()), split("１,２,３,４,５,６,７,★,★"));
    QCOMPARE(idleResultCaptions(zelvo6Game()), split("１,２,３,４,５,６,★"));
    QCOMPARE(idleResultCaptions(zelvo5Game(), QStringLiteral("☆")), split("１,２,３,４,５,☆"));
}

QTEST_GUILESS_MAIN(TestDrawEntry)
#include "tst_draw_entry.moc"
