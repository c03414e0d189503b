#include <QtTest>

#include "platform/shown_text.h"

using namespace platform;

namespace {

const QString kTenDigits = QStringLiteral("1234567890");
const QString kFullWidthOne = QStringLiteral("１");

// What a box `width` pixels wide keeps of a plain text at the edge it is aligned to.
constexpr int kWidth = 16;
constexpr qsizetype kKept = kWidth + 3;

} // namespace

// Which letter beyond the part a cell or label shows of a long text is taken into it, so that a run of digits at the
// part's edge keeps the script the whole text gives it. Pixels are compared in the list box's and the label's tests;
// these rows are the texts where what the part takes in is the point, whatever a font draws of it.
class TestShownText : public QObject {
    Q_OBJECT

private slots:
    void letterBeyondThePart_data();
    void letterBeyondThePart();
};

void TestShownText::letterBeyondThePart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("before"); // what stands before the text in a longer one (a label's)
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("part");

    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    const QString digits = kTenDigits.repeated(1000);
    const auto first = [](const QString& text) { return text.first(kKept); };
    const auto last = [](const QString& text) { return text.last(kKept); };

    QTest::newRow("a plain letter after the digits") << digits + QStringLiteral("e5") + digits << left << QString()
                                                     << QString() << first(digits) + QStringLiteral("e");
    QTest::newRow("a Latin-1 letter after the digits") << digits + QStringLiteral("é") + digits << left << QString()
                                                       << QString() << first(digits) + QStringLiteral("é");
    QTest::newRow("a kana before the digits")
        << QStringLiteral("ア") + digits << right << QString() << QString() << QStringLiteral("ア") + last(digits);
    QTest::newRow("an Arabic letter after the digits: none")
        << kTenDigits.repeated(500) + QStringLiteral("\u0628") << left << QString() << QString() << first(digits);
    QTest::newRow("a Hebrew letter before the digits: none")
        << QStringLiteral("abc \u05E9\u00B5") + digits << right << QString() << QString() << last(digits);
    // Qt keeps a combining mark in the run of the letter before it: the mark never gives the digits their script.
    QTest::newRow("a mark passed over to its letter")
        << QStringLiteral("a\u093F") + digits << right << QString() << QString() << QStringLiteral("a") + last(digits);
    QTest::newRow("marks passed over to their letter, past signs") << QStringLiteral("x5\u093F\u093F")
            + digits << right << QString() << QString() << QStringLiteral("x") + last(digits);
    // A mark with no letter before it gives the run its own script, which is not plain: the letter after is not it.
    QTest::newRow("a mark alone before the digits: none")
        << QStringLiteral("\u093F") + digits << right << QString() << QStringLiteral("x") << last(digits);
    // A part that is not plain may be narrower than the box: a letter after it could show inside the box.
    QTest::newRow("zero-width spaces, then 123x: none") << QString(5000, QChar(0x200B)) + QStringLiteral("123x") << left
                                                        << QString() << QString() << QString(4 * kKept, QChar(0x200B));

    // A label's text past what it lays out stands before and after the part it is given.
    QTest::newRow("the letter in the text after")
        << digits << left << QString() << digits + QStringLiteral("x") << first(digits) + QStringLiteral("x");
    QTest::newRow("the letter in the text before")
        << digits << right << QStringLiteral("x") + digits << QString() << QStringLiteral("x") + last(digits);
    QTest::newRow("a letter before that is not plain: not the one after")
        << digits << left << QStringLiteral("\u05E9") << QStringLiteral("x") << first(digits);

    // How far the search reaches: 65,536 characters of ASCII digits, 4,096 of any others. Where the letter before
    // is out of reach, the one after is not taken in its place.
    QTest::newRow("ASCII digits, a letter 65,000 on") << QString(65'000, u'1') + QStringLiteral("e") + kTenDigits
                                                      << left << QString() << QString() << QString(kKept, u'1') + 'e';
    QTest::newRow("ASCII digits, a letter 70,000 on: none") << QString(70'000, u'1') + QStringLiteral("e") + kTenDigits
                                                            << left << QString() << QString() << QString(kKept, u'1');
    QTest::newRow("full-width digits, a letter 4,000 on")
        << kFullWidthOne.repeated(4000) + QStringLiteral("x") << left << QString() << QString()
        << kFullWidthOne.repeated(kKept) + QStringLiteral("x");
    QTest::newRow("full-width digits, a letter 5,000 on: none")
        << kFullWidthOne.repeated(5000) + QStringLiteral("x") << left << QString() << QString()
        << kFullWidthOne.repeated(kKept);
    QTest::newRow("full-width digits, a kana 5,000 before: not the letter after")
        << kFullWidthOne.repeated(5000) << right << QStringLiteral("ア") + kFullWidthOne.repeated(5000)
        << QStringLiteral("y") << kFullWidthOne.repeated(kKept);
    QTest::newRow("emoji, a step a unit: a letter 4,000 units on")
        << kFullWidthOne.repeated(kKept) + QStringLiteral("\U0001F600").repeated(2000) + QStringLiteral("x") + digits
        << left << QString() << QString() << kFullWidthOne.repeated(kKept) + QStringLiteral("x");
    QTest::newRow("emoji, a step a unit: a letter 4,200 units on: none")
        << kFullWidthOne.repeated(kKept) + QStringLiteral("\U0001F600").repeated(2100) + QStringLiteral("x") + digits
        << left << QString() << QString() << kFullWidthOne.repeated(kKept);
}

void TestShownText::letterBeyondThePart()
{
    QFETCH(QString, text);
    QFETCH(int, alignment);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, part);
    QCOMPARE(shownPart(text, kWidth, Qt::Alignment(alignment), before, after), part);
}

QTEST_GUILESS_MAIN(TestShownText)
#include "tst_shown_text.moc"
