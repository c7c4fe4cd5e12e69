#include <QtTest>

#include "core/largearray.h"

#include <cstring>

// Large tables start as zero bytes whichever way their memory was had (the
// heap for small ones, the system's pages for large ones), can be written
// end to end, and move without copying.
class TestLargeArray : public QObject
{
    Q_OBJECT
private slots:
    void zeroedAndWritable_data();
    void zeroedAndWritable();
    void moves();
    void impossibleSizeIsNull();
};

namespace
{
struct Cell {
    quint64 hash;
    qint32 a;
    qint32 b;
};
} // namespace

void TestLargeArray::zeroedAndWritable_data()
{
    QTest::addColumn<qulonglong>("count");
    QTest::newRow("one") << qulonglong(1);
    QTest::newRow("small, from the heap") << qulonglong(1000);
    QTest::newRow("just below a mebibyte") << qulonglong((1 << 20) / sizeof(Cell) - 1);
    QTest::newRow("a mebibyte, mapped") << qulonglong((1 << 20) / sizeof(Cell));
    QTest::newRow("odd size, mapped") << qulonglong(3 * 1000 * 1000 + 7);
}

void TestLargeArray::zeroedAndWritable()
{
    QFETCH(qulonglong, count);
    // Twice, so that the second array may reuse what the first gave back.
    for (int round = 0; round < 2; ++round) {
        LargeArray<Cell> cells{size_t(count)};
        QVERIFY(!cells.isNull());
        QCOMPARE(cells.size(), size_t(count));
        const Cell zero{};
        for (size_t i = 0; i < cells.size(); i += 997)
            QVERIFY(std::memcmp(&cells[i], &zero, sizeof zero) == 0);
        QVERIFY(std::memcmp(&cells[cells.size() - 1], &zero, sizeof zero) == 0);
        for (Cell &c : cells)
            c = {~quint64(0), -1, -1};
        QCOMPARE(cells[cells.size() - 1].a, -1);
    }
}

void TestLargeArray::moves()
{
    LargeArray<int> a{size_t(1) << 20};
    a[5] = 42;
    const int *data = a.data();
    LargeArray<int> b(std::move(a));
    QVERIFY(a.isNull());
    QCOMPARE(a.size(), size_t(0));
    QCOMPARE(b.data(), data);
    QCOMPARE(b[5], 42);
    LargeArray<int> c{10};
    c = std::move(b);
    QCOMPARE(c[5], 42);
    QVERIFY(b.isNull());
}

void TestLargeArray::impossibleSizeIsNull()
{
    LargeArray<Cell> none{size_t(-1) / 4};
    QVERIFY(none.isNull());
    QCOMPARE(none.size(), size_t(0));
    LargeArray<Cell> empty{0};
    QVERIFY(empty.isNull());
}

QTEST_APPLESS_MAIN(TestLargeArray)
#include "tst_largearray.moc"
