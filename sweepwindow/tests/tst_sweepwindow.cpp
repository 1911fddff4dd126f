// SPDX-License-Identifier: GPL-3.0-or-later
#include "childwidget.h"
#include "figuretext.h"
#include "smithchart.h"
#include "sweepreport.h"
#include "sweepwindow.h"
#include "testcables.h"
#include "textfit.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The sweep window: the model's figures for every point, following the main window's line,
// what the pointer shows, export and pictures, a refused file, both languages.
class TestSweepWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figuresAreTheModel();
    void followsTheMainWindow();
    void refusedFileKeepsTheSweep();
    void pointerShowsThePoint();
    void exportAndPictures();
    void textsInBothLanguagesFit_data();
    void textsInBothLanguagesFit();

private:
    QTranslator m_english;
    QTemporaryDir m_dir;
    QString m_shack; // a 40 m dipole read in the shack through 30 m of RG-58
};

static FeedlineInput station(double length)
{
    FeedlineInput in;
    in.frequency = 7.1;
    in.length = length;
    in.power = 100;
    return in;
}

void TestSweepWindow::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
    QList<SweepPoint> antenna;
    for (int i = 0; i <= 300; ++i) {
        const double f = 6.8 + i * 0.002;
        antenna.append({ f, { 65 * f * f / 50.41, 780 * (f / 7.1 - 7.1 / f) }, i + 1 });
    }
    SweepLineInput in;
    in.length = 30;
    in.velocityFactor = 0.66;
    in.at = MeasuredAt::Antenna;
    const SweepResult shack = transformSweep(rg58Cable(), antenna, in);
    m_shack = m_dir.filePath(QStringLiteral("dipole.s1p"));
    QFile file(m_shack);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(touchstoneText(sweepEnd(shack.rows, MeasuredAt::Transmitter), 50, {}));
}

void TestSweepWindow::figuresAreTheModel()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(&cable, station(30));
    QCOMPARE(w.load(m_shack), QString());
    const SweepReadResult read = readSweepFile(m_shack);
    SweepLineInput in;
    in.length = 30;
    in.velocityFactor = 0.66;
    const SweepResult model = transformSweep(cable, read.sweep.points, in);
    QCOMPARE(w.result().rows.size(), model.rows.size());
    QCOMPARE(w.result().rows.at(150).antenna, model.rows.at(150).antenna);
    QCOMPARE(w.result().summary.minSwrAntenna, model.summary.minSwrAntenna);
    QVERIFY(std::fabs(model.summary.resonances.value(0) - 7.1) < 1e-3);
    QCOMPARE(child<QLabel>(w, "resonanceLabel")->text(), QStringLiteral("%1 MHz").arg(QString::number(model.summary.resonances.first(), 'f', 4)));
    QVERIFY(child<QLabel>(w, "bandwidthLabel")->text().contains(QLatin1String("kHz")));
    QVERIFY(child<QLabel>(w, "fileLabel")->text().startsWith(QLatin1String("dipole.s1p: 301 Punkte")));

    // Taken at the antenna instead: the same file is now the antenna's own.
    child<QComboBox>(w, "comboBoxMeasuredAt")->setCurrentIndex(1);
    QCOMPARE(w.input().at, MeasuredAt::Antenna);
    QCOMPARE(w.result().rows.at(0).antenna, read.sweep.points.at(0).impedance);
}

void TestSweepWindow::followsTheMainWindow()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(&cable, station(30));
    QCOMPARE(w.load(m_shack), QString());
    const ComplexImpedance at30 = w.result().rows.at(100).antenna;
    w.setLine(&cable, station(31));
    QCOMPARE(w.input().length, 31.0);
    QVERIFY(std::abs(w.result().rows.at(100).antenna - at30) > 0.1);
    // A cable without a velocity factor: no figures, and why.
    Cable unknown = cable;
    unknown.filePath = QStringLiteral("/cables/other.cbl");
    unknown.velocityFactor = std::nan("");
    w.setLine(&unknown, station(30));
    QCOMPARE(w.result().problem, LineProblem::NoVelocityFactor);
    QCOMPARE(child<QLabel>(w, "noteLabel")->text(), lineProblemText(LineProblem::NoVelocityFactor));
    w.setLine(nullptr, station(30));
    QVERIFY(w.result().rows.isEmpty());
}

void TestSweepWindow::refusedFileKeepsTheSweep()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(&cable, station(30));
    QCOMPARE(w.load(m_shack), QString());
    const QString bad = m_dir.filePath(QStringLiteral("bad.s1p"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# MHz S RI R 50\n7 0 0\n7.1 zero 0\n");
    file.close();
    QCOMPARE(w.load(bad), QStringLiteral("bad.s1p:3: 'zero' ist keine endliche Zahl"));
    QCOMPARE(w.sweep().fileName, QStringLiteral("dipole.s1p"));
    QCOMPARE(w.result().rows.size(), 301);
}

void TestSweepWindow::pointerShowsThePoint()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(&cable, station(30));
    QCOMPARE(w.load(m_shack), QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.pointAt(7.1006); // nearest point: 7.1
    const SweepRow &row = w.result().rows.at(150);
    QVERIFY2(w.readOut().startsWith(QLatin1String("7.1000 MHz\nAntenne: ") + impedanceText(row.antenna)), qPrintable(w.readOut()));
    // The pointer on the chart itself.
    QChartView *view = w.swrChart();
    const QPointF at = view->chart()->mapToPosition(QPointF(6.9, 2));
    QTest::mouseMove(view->viewport(), at.toPoint());
    QTRY_VERIFY2(w.readOut().startsWith(QLatin1String("6.9000 MHz")), qPrintable(w.readOut()));
}

void TestSweepWindow::exportAndPictures()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(&cable, station(30));
    QCOMPARE(w.load(m_shack), QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Touchstone of the antenna: it reads back as the antenna's impedances.
    const QString antenna = m_dir.filePath(QStringLiteral("antenna.s1p"));
    QCOMPARE(w.exportTo(antenna), QString());
    const SweepReadResult back = readSweepFile(antenna);
    QVERIFY2(back.ok, qPrintable(back.error));
    QCOMPARE(back.sweep.points.size(), 301);
    QVERIFY(std::abs(back.sweep.points.at(7).impedance - w.result().rows.at(7).antenna) < 1e-9);
    // CSV: the command line's columns.
    const QString csv = m_dir.filePath(QStringLiteral("sweep.csv"));
    QCOMPARE(w.exportTo(csv), QString());
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QCOMPARE(table.readAll(), sweepCsv(w.result().rows));
    // Each chart as a picture.
    auto *tabs = child<QTabWidget>(w, "tabWidget");
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        const QString png = m_dir.filePath(QStringLiteral("chart%1.png").arg(page));
        QCOMPARE(w.savePicture(png), QString());
        QVERIFY(QImage(png).width() >= 400);
    }
    QVERIFY(!w.exportTo(m_dir.filePath(QStringLiteral("none/x.s1p"))).isEmpty());
}

void TestSweepWindow::textsInBothLanguagesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestSweepWindow::textsInBothLanguagesFit()
{
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&m_english);
    const Cable cable = rg58Cable();
    SweepWindow w;
    QCOMPARE(w.windowTitle(), english ? QStringLiteral("Sweep through the line") : QStringLiteral("Messung durch die Leitung"));
    w.setLine(&cable, station(10000));
    QCOMPARE(w.load(m_shack), QString());
    w.pointAt(7.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    QCoreApplication::removeTranslator(&m_english);
}

QTEST_MAIN(TestSweepWindow)
#include "tst_sweepwindow.moc"
