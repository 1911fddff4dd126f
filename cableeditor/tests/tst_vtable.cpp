// SPDX-License-Identifier: GPL-3.0-or-later
#include "cableeditor/vtable.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTest>
#include <QTranslator>

// The support-point model behind the editor's table.
class TestVTable : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheItemModelContract();
    void freshModel();
    void setData_data();
    void setData();
    void indexesOutsideTheTable();
    void headersTranslate();
};

void TestVTable::keepsTheItemModelContract()
{
    VTable model;
    // Attached before the writes, so the tester sees each dataChanged that setData emits; in
    // QtTest mode a broken model rule becomes a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int i = 0; i < 10; ++i) {
        model.setData(model.index(i, 0), 1.5 * i);
        model.setData(model.index(i, 1), 2.5 * i);
    }
}

void TestVTable::freshModel()
{
    VTable model;
    QCOMPARE(model.rowCount(), 10);
    QCOMPARE(model.columnCount(), 2);
    QVERIFY(!model.dirty);
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 2; ++column) {
            const QModelIndex index = model.index(row, column);
            QCOMPARE(model.data(index, Qt::DisplayRole), QVariant(0.0));
            // Comparing values alone would not pin the type. Item delegates choose their editor by
            // it, so an untouched cell must already hold a double.
            QCOMPARE(model.data(index, Qt::EditRole).typeId(), QMetaType::Double);
            QVERIFY(!model.data(index, Qt::ToolTipRole).isValid());
            QCOMPARE(model.flags(index), Qt::ItemIsEditable | Qt::ItemIsEnabled);
        }
        QCOMPARE(model.headerData(row, Qt::Vertical).toString(), QString::number(row));
    }
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Frequenz/MHz"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::EditRole).toString(), QStringLiteral("Dämpfung/db/100m"));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// Each case starts from f = 7 and d = 3 in all ten rows; the columns f, d and dirty hold what the
// edited row and the flag must show afterwards.
void TestVTable::setData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("role");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("d");
    QTest::addColumn<bool>("dirty");

    QTest::newRow("attenuation") << 3 << 1 << QVariant(12.5) << int(Qt::EditRole) << 7.0 << 12.5 << true;
    QTest::newRow("frequency, display role") << 3 << 0 << QVariant(144.0) << int(Qt::DisplayRole) << 144.0 << 3.0 << true;
    QTest::newRow("number as text") << 3 << 1 << QVariant(QStringLiteral("0.125")) << int(Qt::EditRole) << 7.0 << 0.125 << true;
    QTest::newRow("not a number") << 3 << 0 << QVariant(QStringLiteral("abc")) << int(Qt::EditRole) << 0.0 << 3.0 << true;
    // With the loss shown per 100 m, setData does not compare old and new, so writing 7 over 7
    // also sets dirty.
    QTest::newRow("same value again") << 3 << 0 << QVariant(7.0) << int(Qt::EditRole) << 7.0 << 3.0 << true;
    QTest::newRow("tooltip role") << 3 << 0 << QVariant(99.0) << int(Qt::ToolTipRole) << 7.0 << 3.0 << false;
    QTest::newRow("last row") << 9 << 1 << QVariant(1.0) << int(Qt::EditRole) << 7.0 << 1.0 << true;
}

void TestVTable::setData()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, role);
    QFETCH(double, f);
    QFETCH(double, d);
    QFETCH(bool, dirty);

    VTable model;
    // Filling the arrays directly bypasses setData and leaves dirty false. The two non-zero values
    // differ, so a write to the wrong column or a reset to 0 shows up.
    for (int i = 0; i < 10; ++i) {
        model.f[i] = 7.0;
        model.d[i] = 3.0;
    }
    // Holds for the tooltip case too: an ignored role returns true, and only a row outside 0 to 9
    // returns false.
    QVERIFY(model.setData(model.index(row, column), value, role));
    QCOMPARE(model.f[row], f);
    QCOMPARE(model.d[row], d);
    QCOMPARE(model.dirty, dirty);
    for (int i = 0; i < 10; ++i) {
        if (i != row)
            QVERIFY(model.f[i] == 7.0 && model.d[i] == 3.0);
    }
}

void TestVTable::indexesOutsideTheTable()
{
    // Indexes that this model never makes: a third column, rows beyond the ten.
    QStandardItemModel other(20, 3);
    VTable model;
    QVERIFY(!model.data(other.index(0, 2)).isValid());
    // The model looks only at row and column, not at which model made the index. Row 0 passes the
    // row check, column 2 matches no array, so the write is accepted and dropped.
    QVERIFY(model.setData(other.index(0, 2), 5.0));
    QVERIFY(!model.dirty);
    QVERIFY(!model.data(other.index(12, 0)).isValid());
    // Row 12 is refused before f or d is indexed, which keeps the access inside the ten elements.
    QVERIFY(!model.setData(other.index(12, 1), 5.0));
    QVERIFY(!model.dirty);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void TestVTable::headersTranslate()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELMORA_QM_FILE)));
    // tr() looks the text up at each headerData call, so the translator must be installed before
    // the headers are read.
    QCoreApplication::installTranslator(&english);
    VTable model;
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Frequency/MHz"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Loss/dB/100m"));
    // Later tests need the source texts again. If a comparison above returns early, the destructor
    // of english uninstalls it.
    QCoreApplication::removeTranslator(&english);
}

QTEST_GUILESS_MAIN(TestVTable)
#include "tst_vtable.moc"
