// SPDX-License-Identifier: GPL-3.0-or-later
#include "antennawindow/antennawindow.h"
#include "nec/necrun.h"
#include "testsupport/testcables.h"
#include "testsupport/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The antenna window shows what the engine and physics give: the impedance per band ticked,
// the length chart of the main window's line, its best lengths; its model is the one a station
// keeps.
class TestAntennaWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE))); }
    void showsTheEnginesFiguresAndTheChart();
    void modelComesBack();
    void fileAsTheAntenna();
    void givenToTheLineAndSweepWindows();
    void textsInBothLanguagesFit_data();
    void textsInBothLanguagesFit();

private:
    QTranslator m_english;
};

static LineInput ladderLine()
{
    const Cable ladder = cableOf(QStringLiteral("/cables/window-line-553.cbl"), QStringLiteral("Window line"), 0, 1.3e-5, 0.00062, 395, 0.91);
    return piecesLine({ LinePiece::cablePiece(ladder, 15, true) }, 7.1, 100, 0.1);
}

void TestAntennaWindow::showsTheEnginesFiguresAndTheChart()
{
    if (necProgram().isEmpty())
        QSKIP("nec2c is not installed (apt-get install nec2c; ./test.sh installs it)");
    AntennaWindow w;
    w.setLine(ladderLine());
    for (const char *band : { "band_160m", "band_80m", "band_30m", "band_17m", "band_12m" })
        w.findChild<QCheckBox *>(QLatin1String(band))->setChecked(false);
    QVERIFY2(w.compute(), qPrintable(w.message()));
    const auto z = antennaImpedances(w.model(), { 7.1, 14.2, 21.2, 28.5 });
    QVERIFY(z);
    auto *table = w.findChild<QTableWidget *>(QStringLiteral("impedanceTable"));
    QCOMPARE(table->rowCount(), 4);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("20m"));
    QCOMPARE(table->item(1, 2)->text(), QString::number(z->points.at(1).impedance.real(), 'f', 1));
    // The chart is the analysis of the main window's line with that load, from 5 m to half a
    // wave in the line on 40 m (as the field shows it, to the centimetre).
    QList<AntennaPoint> antenna;
    for (const SweepPoint &p : z->points)
        antenna << AntennaPoint { p.frequency, p.impedance };
    const LengthChart want = analyseLineLengths(ladderLine(), antenna, TunerSettings(), chartLengths(5, std::round(chartEnd(ladderLine(), 7.1) * 100) / 100, 0.25));
    QCOMPARE(w.chart().rows.size(), want.rows.size());
    QCOMPARE(w.chart().best, want.best);
    QCOMPARE(w.chart().rows.last().length, want.rows.last().length);
    QCOMPARE(w.chart().rows.last().bands.at(3).totalLoss, want.rows.last().bands.at(3).totalLoss);
    QVERIFY(w.findChild<QLabel *>(QStringLiteral("bestLabel"))->text().contains(QString::number(want.rows.at(want.best.first()).length, 'f', 2) + " m"));
    // A wire on the ground: the engine is not asked, the figures shown stay.
    AntennaModel low = w.model();
    low.height = 0.01;
    w.setModel(low);
    QVERIFY(!w.compute());
    QVERIFY(w.message().contains(QStringLiteral("Höher legen")));
    QCOMPARE(table->rowCount(), 4);
}

// The antenna at the main window's frequency for the line window, and across its band for
// the sweep window: the engine's figures, measured at the antenna.
void TestAntennaWindow::givenToTheLineAndSweepWindows()
{
    if (necProgram().isEmpty())
        QSKIP("nec2c is not installed (apt-get install nec2c; ./test.sh installs it)");
    AntennaWindow w;
    w.setLine(ladderLine());
    QSignalSpy load(&w, &AntennaWindow::loadComputed);
    QSignalSpy sweep(&w, &AntennaWindow::sweepComputed);
    QVERIFY(w.computeLoad());
    QCOMPARE(load.count(), 1);
    const auto z = antennaImpedances(w.model(), { 7.1 });
    QVERIFY(z);
    QCOMPARE(load.first().first().value<ComplexImpedance>(), z->points.first().impedance);
    QVERIFY(w.computeSweep());
    QCOMPARE(sweep.count(), 1);
    const Sweep s = sweep.first().first().value<Sweep>();
    QCOMPARE(s.points.size(), 61);
    QCOMPARE(s.points.first().frequency, 7.1 * 0.97);
    QVERIFY(s.points.last().frequency > 7.1 * 1.0299);
}

// An analyser's or antenna program's file: the bands it covers, its points as read.
void TestAntennaWindow::fileAsTheAntenna()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("doublet.s1p"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("# MHz Z RI R 1\n7.0 70 -20\n7.1 72.5 0.25\n7.2 75 21\n"); // Z in ohm: normalised to 1
    f.close();
    AntennaWindow w;
    w.setLine(ladderLine());
    w.findChild<QComboBox *>(QStringLiteral("shapeBox"))->setCurrentIndex(4);
    QVERIFY(w.chooseFile(path));
    QVERIFY2(w.compute(), qPrintable(w.message()));
    QCOMPARE(w.chart().antenna.size(), 1); // 40 m alone lies in the file
    QCOMPARE(w.chart().antenna.first().impedance, ComplexImpedance(72.5, 0.25));
    QCOMPARE(w.model().shape, AntennaShape::File);
}

void TestAntennaWindow::modelComesBack()
{
    AntennaWindow w;
    AntennaModel m;
    m.shape = AntennaShape::Vertical;
    m.length = 5.1;
    m.base = 2.5;
    m.radials = 3;
    m.radialLength = 5.4;
    m.wireDiameter = 1.6e-3;
    m.material = ConductorMaterial::Aluminium;
    m.ground = AntennaGround { AntennaGround::Kind::Real, 7.5, 0.002 };
    w.setModel(m);
    const AntennaModel back = w.model();
    QCOMPARE(int(back.shape), int(m.shape));
    QCOMPARE(back.length, m.length);
    QCOMPARE(back.base, m.base);
    QCOMPARE(back.radials, m.radials);
    QCOMPARE(back.radialLength, m.radialLength);
    QCOMPARE(back.wireDiameter, m.wireDiameter);
    QCOMPARE(int(back.material), int(m.material));
    QCOMPARE(back.ground.permittivity, m.ground.permittivity);
    QCOMPARE(back.ground.conductivity, m.ground.conductivity);
}

void TestAntennaWindow::textsInBothLanguagesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestAntennaWindow::textsInBothLanguagesFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&m_english);
    AntennaWindow w;
    w.setLine(ladderLine());
    for (int shape = 0; shape < 4; ++shape) {
        w.findChild<QComboBox *>(QStringLiteral("shapeBox"))->setCurrentIndex(shape);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    }
    QCOMPARE(w.windowTitle(), english ? QStringLiteral("Antenna") : QStringLiteral("Antenne"));
    if (english)
        QCoreApplication::removeTranslator(&m_english);
}

QTEST_MAIN(TestAntennaWindow)
#include "tst_antennawindow.moc"
