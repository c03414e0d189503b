#include <QtTest>

#include <map>
#include <random>

#include "platform/packed_set_counts.h"
#include "platform/rowstore.h"

using namespace rb;

class TestPackedSetCounts : public QObject {
    Q_OBJECT
private slots:
    void countsAgreeWithAMapOfCounts();
    void reservedTableKeepsToItsBytesPerKey_data();
    void reservedTableKeepsToItsBytesPerKey();
};

// The table's removal moves entries back instead of leaving marks: checked against a std::map of counts over a long
// random run of adds and removes with many collisions.
void TestPackedSetCounts::countsAgreeWithAMapOfCounts()
{
    PackedSetCounts counts;
    std::map<PackedSet, int> reference;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> keyOf(0, 400);
    for (int step = 0; step < 200000; ++step) {
        const PackedSet key = PackedSet(keyOf(random)) * 0x10000; // keys alike in their low bits
        if (random() % 3 == 0) {
            const bool counted = reference[key] > 0;
            QCOMPARE(counts.remove(key), counted);
            if (counted)
                --reference[key];
        } else {
            counts.add(key);
            ++reference[key];
        }
        if (step % 1000 == 0) {
            for (const auto& [k, n] : reference)
                QCOMPARE(counts.contains(k), n > 0);
        }
    }
    size_t distinct = 0;
    for (const auto& [k, n] : reference)
        distinct += n > 0 ? 1 : 0;
    QCOMPARE(counts.distinct(), distinct);
}

void TestPackedSetCounts::reservedTableKeepsToItsBytesPerKey_data()
{
    QTest::addColumn<int>("keys");
    QTest::newRow("just past a power of two's three quarters") << 769; // 1,024 slots hold 768
    QTest::newRow("three quarters of a power of two") << 768;
    QTest::newRow("a power of two") << 4096;
    QTest::newRow("every set of zelvo5") << 169911;
}

// The memory budget counts bytesPerKey() for each row's key: a table reserved for its keys, and filled with them,
// takes no more than that.
void TestPackedSetCounts::reservedTableKeepsToItsBytesPerKey()
{
    QFETCH(int, keys);
    PackedSetCounts counts;
    counts.reserve(size_t(keys));
    const size_t reserved = counts.bytes();
    for (int k = 0; k < keys; ++k)
        counts.add(PackedSet(k));
    QCOMPARE(counts.bytes(), reserved); // adding the reserved keys grows nothing
    QVERIFY(counts.bytes() <= size_t(keys) * PackedSetCounts::bytesPerKey());
    // A zelvo7 set row of nine cells: its codes, its verbatim index and its key.
    QCOMPARE(RowStore::rowBytes(9), qint64(9 + 4 + 24));
}

QTEST_GUILESS_MAIN(TestPackedSetCounts)
#include "tst_packed_set_counts.moc"
