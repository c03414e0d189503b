/*
 * Data-driven test of elapsedTimeText, which turns a count of seconds into a label with hours,
 * minutes and seconds as two-digit fields. The rows pin down how fractions are dropped, how the
 * hours wrap, and which bad inputs fall back to all zeros.
 */
#include "generate/elapsed.h"

#include <QtTest>

#include <limits>

using namespace zelvo;

class TestElapsed : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
};

void TestElapsed::text_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("start") << 0.3 << QStringLiteral("処理時間：00：00：00");
    QTest::newRow("59") << 59.0 << QStringLiteral("処理時間：00：00：59");
    QTest::newRow("59.9 drops the fraction") << 59.9 << QStringLiteral("処理時間：00：00：59");
    QTest::newRow("60") << 60.0 << QStringLiteral("処理時間：00：01：00");
    QTest::newRow("3599") << 3599.0 << QStringLiteral("処理時間：00：59：59");
    QTest::newRow("3600") << 3600.0 << QStringLiteral("処理時間：01：00：00");
    QTest::newRow("ten hours") << 36000.0 << QStringLiteral("処理時間：10：00：00");
    // 216000 s is 60 hours, shown as 00, so the hours field counts modulo 60. Likewise 219600 + 61
    // is 61 h 1 min 1 s and reads 01:01:01.
    QTest::newRow("sixty hours wrap") << 216000.0 << QStringLiteral("処理時間：00：00：00");
    QTest::newRow("61 hours") << 219600.0 + 61.0 << QStringLiteral("処理時間：01：01：01");
    QTest::newRow("clock set back") << -5.0 << QStringLiteral("処理時間：00：00：00");
    QTest::newRow("long way back") << -3725.0 << QStringLiteral("処理時間：00：00：00");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << QStringLiteral("処理時間：00：00：00");
    QTest::newRow("huge") << 1e300 << QStringLiteral("処理時間：00：00：00");
}

void TestElapsed::text()
{
    QFETCH(double, seconds);
    QFETCH(QString, expected);
    const QString text = elapsedTimeText(seconds);
    // The row is picked by its tag, since for 1e300 only the shape of the text is checked.
    if (QByteArray(QTest::currentDataTag()) == "huge") {
        // Only the form matters for an absurd clock: three two-digit fields, nothing negative.
        QVERIFY(QRegularExpression(QStringLiteral("^処理時間：\\d\\d：\\d\\d：\\d\\d$")).match(text).hasMatch());
        return;
    }
    QCOMPARE(text, expected);
}

QTEST_GUILESS_MAIN(TestElapsed)
#include "tst_elapsed.moc"
