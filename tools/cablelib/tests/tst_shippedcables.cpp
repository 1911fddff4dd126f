// SPDX-License-Identifier: GPL-3.0-or-later
#include "cable.h"
#include "datasheet.h"
#include "fit.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The cable types shipped in cables/: current with the datasheet table, complete, and
// true to the published figures.
class TestShippedCables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreCurrent();
    void everyCableType_data();
    void everyCableType();

private:
    QString m_sourceDir = QStringLiteral(VELMORA_SOURCE_DIR);
    QList<DatasheetCable> m_sheets;
};

void TestShippedCables::initTestCase()
{
    QString error;
    QVERIFY2(readDatasheets(m_sourceDir + QLatin1String("/data/cable_datasheets.csv"), &m_sheets, &error),
             qPrintable(error));
    QVERIFY(m_sheets.size() >= 10);
}

void TestShippedCables::filesAreCurrent()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess tool;
    tool.start(QStringLiteral(MAKECABLES_EXE),
               { m_sourceDir + QLatin1String("/data/cable_datasheets.csv"), out.path() });
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    const QDir shipped(m_sourceDir + QLatin1String("/cables"));
    const QStringList names = shipped.entryList({ QStringLiteral("*.cbl") }, QDir::Files, QDir::Name);
    QCOMPARE(QDir(out.path()).entryList({ QStringLiteral("*.cbl") }, QDir::Files, QDir::Name), names);
    for (const QString &name : names) {
        QFile a(shipped.filePath(name)), b(QDir(out.path()).filePath(name));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(),
                 qPrintable(name + QLatin1String(" differs from the table: run makecables again")));
    }
}

void TestShippedCables::everyCableType_data()
{
    QTest::addColumn<int>("sheet");
    for (int i = 0; i < m_sheets.size(); ++i)
        QTest::newRow(qPrintable(m_sheets.at(i).cable)) << i;
}

void TestShippedCables::everyCableType()
{
    QFETCH(int, sheet);
    const DatasheetCable &data = m_sheets.at(sheet);
    Cable cable;
    cable.load(m_sourceDir + QLatin1String("/cables/") + cableFileName(data.cable));
    QCOMPARE(cable.name, data.cable);
    QCOMPARE(cable.manufacturer, data.manufacturer);
    QVERIFY(cable.remarks.contains(QLatin1String("Source: ")));

    int points = 0;
    for (int i = 0; i < 10; ++i)
        points += cable.f[i] > 0 && cable.d[i] > 0;
    QVERIFY2(points >= 5, qPrintable(QString::number(points)));

    // Each published figure is rounded to half a unit of its last digit (h). The
    // least-squares curve through ten such figures may pass up to about 3h from any one
    // of them; 2 % more covers what the three-term model cannot follow in a real cable
    // (all figures are nominal, and 2 % is below what a datasheet's own curve promises).
    const double k[3] = { cable.k1, cable.k2, cable.k3 };
    for (const DatasheetRow &row : data.rows) {
        const double tolerance = 3 * row.roundingError() + 0.02 * row.attenuation;
        const double deviation = attenuationModel(row.frequency, k) - row.attenuation;
        QVERIFY2(std::fabs(deviation) <= tolerance,
                 qPrintable(QStringLiteral("%1 MHz: model %2, datasheet %3, tolerance %4")
                                    .arg(row.frequency).arg(attenuationModel(row.frequency, k))
                                    .arg(row.attenuation).arg(tolerance)));
    }

    // The coefficient warning only where the figures themselves give a negative term,
    // and then the remarks say so.
    const bool warned = coefficientsImplausible(cable.k1, cable.k2, cable.k3);
    QCOMPARE(cable.remarks.contains(QLatin1String("coefficient warning")), warned);
    QVERIFY(!residualTooLarge(cable.error));
    const FitResult fit = fitCoefficients(cable.f, cable.d);
    QCOMPARE(fit.k1, cable.k1);
    QCOMPARE(fit.k3, cable.k3);
}

QTEST_GUILESS_MAIN(TestShippedCables)
#include "tst_shippedcables.moc"
