#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRandomGenerator>
#include <QtTest>

#include "platform/platform.h"

namespace zelvo::test {

// A paint device that draws nothing and counts the characters of the texts painted on it: what was laid out.
class LaidOutCharacters : public QPaintDevice {
public:
    explicit LaidOutCharacters(const QSize& size)
        : m_size(size)
    {
    }
    qsizetype count() const { return m_engine.characters; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1000;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        qsizetype characters = 0;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override { }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawPath(const QPainterPath&) override { }
        void drawTextItem(const QPointF&, const QTextItem& item) override { characters += item.text().size(); }
        Type type() const override { return User; }
    };
    QSize m_size;
    mutable Engine m_engine;
};

// The families the long texts are shown in: the program's own (Noto Sans CJK JP, with kana) and the system's sans
// serif, which it keeps where that is missing (DejaVu Sans here: without kana, so a run of kana, and the digits that
// take the kana's script, are drawn in a font found for that script).
inline QStringList longTextFamilies()
{
    return { QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Sans Serif") };
}

// A text of at most `length` UTF-16 units of pieces picked at random from `pieces`, the same for the same seed. No
// stretch of it repeats, so a part taken from the wrong place shows other glyphs than the whole text.
inline QString textOfPieces(const QStringList& pieces, qsizetype length, quint32 seed = 7)
{
    QRandomGenerator random(seed);
    QString text;
    text.reserve(length);
    for (;;) {
        const QString& piece = pieces.at(random.bounded(int(pieces.size())));
        if (text.size() + piece.size() > length)
            return text;
        text += piece;
    }
}

inline QStringList charactersFrom(char16_t first, char16_t last)
{
    QStringList pieces;
    for (char16_t c = first; c <= last; ++c)
        pieces << QString(QChar(c));
    return pieces;
}

// Texts a control may be given from a file, long and short, and whether a control must show each exactly as the whole
// text would. Past platform::kWholeTextLength characters only texts of plain left-to-right characters must; what the
// others show may differ, at a bounded cost.
inline void addLongTextRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exact");

    const QStringList digits = charactersFrom(u'0', u'9');
    const QStringList kana = charactersFrom(u'ァ', u'ヶ');
    const QStringList hebrew = charactersFrom(u'\u05D0', u'\u05EA');
    const QStringList arabic = charactersFrom(u'\u0628', u'\u063A') + charactersFrom(u'\u0641', u'\u064A');
    const QStringList latin = { QStringLiteral("lotto "), QStringLiteral("Number "), QStringLiteral("fifty "),
        QStringLiteral("WAVE. "), QStringLiteral("j'ai "), QStringLiteral("(fi) ") };
    const QStringList combining = { QStringLiteral("e\u0301"), QStringLiteral("a\u0308\u0323"),
        QStringLiteral("o\u0302\u0303\u0304\u0306"), QStringLiteral("x"), QStringLiteral("\u0301\u0301") };
    const QStringList zeroWidth = digits
        + QStringList { QStringLiteral("\u200B"), QStringLiteral("\u200C"), QStringLiteral("\u200D"),
              QStringLiteral("\u2060"), QStringLiteral("\uFEFF"), QStringLiteral("\u200B\u200B\u200B\u200B") };
    const QStringList emoji = { QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"),
        QStringLiteral("\U0001F3F3\uFE0F\u200D\U0001F308"), QStringLiteral("\U0001F44D\U0001F3FD"),
        QStringLiteral("\U0001F1EF\U0001F1F5"), QStringLiteral("\U0001F600"),
        QStringLiteral("\U0001F9D1\U0001F3FB\u200D\U0001F91D\u200D\U0001F9D1\U0001F3FF") };
    const QStringList mixed = digits + kana.mid(0, 10) + hebrew.mid(0, 10) + arabic.mid(0, 10) + latin + combining
        + zeroWidth.mid(10) + emoji;

    QTest::newRow("digits, 100") << textOfPieces(digits, 100) << true;
    QTest::newRow("digits, 4,096") << textOfPieces(digits, platform::kWholeTextLength) << true;
    QTest::newRow("digits, 20,000") << textOfPieces(digits, 20'000) << true;
    QTest::newRow("blanks, then digits") << QString(20'000, u' ') + textOfPieces(digits, 100) << true;
    QTest::newRow("Latin words, 3,000") << textOfPieces(latin, 3000) << true;
    QTest::newRow("kana, 3,000") << textOfPieces(kana, 3000) << true;
    QTest::newRow("kana, 20,000") << textOfPieces(kana, 20'000) << true;
    QTest::newRow("Hebrew, 3,000") << textOfPieces(hebrew, 3000) << true;
    QTest::newRow("Hebrew, 4,096") << textOfPieces(hebrew, platform::kWholeTextLength) << true;
    QTest::newRow("Arabic, 3,000") << textOfPieces(arabic, 3000) << true;
    QTest::newRow("digits, then Hebrew") << textOfPieces(digits, 200) + textOfPieces(hebrew, 2800) << true;
    QTest::newRow("Hebrew, then digits") << textOfPieces(hebrew, 200) + textOfPieces(digits, 2800) << true;
    QTest::newRow("digits, then an Arabic letter") << textOfPieces(digits, 3000) + QStringLiteral("\u0628") << true;
    QTest::newRow("combining marks, 3,000") << textOfPieces(combining, 3000) << true;
    QTest::newRow("zero-width spaces and joiners, 3,000") << textOfPieces(zeroWidth, 3000) << true;
    QTest::newRow("a digit, zero-width spaces, digits")
        << QStringLiteral("7") + QString(2000, QChar(0x200B)) + textOfPieces(digits, 50) << true;
    QTest::newRow("emoji sequences, 3,000") << textOfPieces(emoji, 3000) << true;
    QTest::newRow("mixed, 4,000") << textOfPieces(mixed, 4000) << true;
    // A run of digits, punctuation or spaces takes the script of the letter next to it, and is placed by the font as
    // that script's: where such a run reaches past the box, its letter lies beyond what shows.
    const QString tenDigits = QStringLiteral("1234567890");
    QTest::newRow("digits, then a Latin letter") << QStringLiteral("1234567890123456789n") << true;
    QTest::newRow("ones, then e5") << QString(29, u'1') + QStringLiteral("e5") << true;
    QTest::newRow("70 digits, then e5") << tenDigits.repeated(7) + QStringLiteral("e5") << true;
    QTest::newRow("70 digits, then kana") << tenDigits.repeated(7) + QStringLiteral("ア") << true;
    QTest::newRow("digits and blanks, then kana")
        << QStringLiteral("12, 34. 56 ").repeated(10) + QStringLiteral("ア") << true;
    QTest::newRow("a Latin letter, then digits") << QStringLiteral("x") + tenDigits.repeated(4) << true;
    QTest::newRow("kana, then digits") << QStringLiteral("ア") + tenDigits.repeated(4) << true;
    QTest::newRow("kana, digits, a Latin letter")
        << QStringLiteral("ア") + tenDigits.repeated(4) + QStringLiteral("x") << true;
    QTest::newRow("20,000 ones, then e5") << QString(20'000, u'1') + QStringLiteral("e5") << true;
    QTest::newRow("a Latin letter, then 20,000 digits") << QStringLiteral("x") + tenDigits.repeated(2000) << true;
    // A letter beyond the part is taken in only where both are plain: a right-to-left letter would turn the part's
    // line, and Qt keeps a combining mark in the run of the letter before it.
    QTest::newRow("Latin, Hebrew, a micro sign, then 10,000 digits")
        << QStringLiteral("abc \u05E9\u00B5") + tenDigits.repeated(1000) << true;
    QTest::newRow("a Latin letter, a Devanagari vowel sign, then 10,000 digits")
        << QStringLiteral("a\u093F") + tenDigits.repeated(1000) << true;
    QTest::newRow("5,000 digits, then an Arabic letter") << tenDigits.repeated(500) + QStringLiteral("\u0628") << false;
    QTest::newRow("5,000 zero-width spaces, then 123x")
        << QString(5000, QChar(0x200B)) + QStringLiteral("123x") << false;
    QTest::newRow("Hebrew, 20,000") << textOfPieces(hebrew, 20'000) << false;
    QTest::newRow("mixed, 20,000") << textOfPieces(mixed, 20'000) << false;
    QTest::newRow("digits, then zero-width spaces, 20,000")
        << textOfPieces(digits, 10) + QString(20'000, QChar(0x200B)) << false;
}

} // namespace zelvo::test
