// SPDX-License-Identifier: GPL-3.0-or-later
#include "antennawindow/antennawindow.h"
#include "exposurewindow/exposurewindow.h"
#include "linewindow/linewindow.h"
#include "mainwindow/widget.h"
#include "nec/necrun.h"
#include "programpaths/apppaths.h"
#include "testsupport/childwidget.h"
#include "widgets/tunercontrols.h"
#include "widgets/tunerpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The antenna model as the load of the other views: the line window takes it at the main
// window's frequency and follows it there; the length chart takes the line window's tuner;
// a station saved with the antenna window open keeps the model.
class TestAntennaViews : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void lineWindowFollowsTheModel();

private:
    QTemporaryDir m_dir;
};

void TestAntennaViews::init()
{
    if (necProgram().isEmpty())
        QSKIP("nec2c is not installed (apt-get install nec2c; ./test.sh installs it)");
    QVERIFY(m_dir.isValid());
    AppPaths::setAllFromFile(m_dir.filePath(QStringLiteral("velmora")));
    AppPaths::setFolder(m_dir.path(), CableFolder);
    QFile f(m_dir.filePath(QStringLiteral("ladder.cbl")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("name=Ladder\nk1=0\nk2=0.000013\nk3=0.00062\nimpedance=395\nvelocityfactor=0.91\n");
}

void TestAntennaViews::lineWindowFollowsTheModel()
{
    Widget w;
    child<QComboBox>(w, "comboBoxCable")->setCurrentIndex(0);
    child<QDoubleSpinBox>(w, "spinBoxF")->setValue(7.1);
    child<QDoubleSpinBox>(w, "spinBoxL")->setValue(15);
    QTest::mouseClick(child<QPushButton>(w, "antennaButton"), Qt::LeftButton);
    auto *antenna = w.findChild<AntennaWindow *>();
    QVERIFY(antenna);
    QVERIFY(antenna->computeLoad());
    auto *line = w.findChild<LineWindow *>();
    QVERIFY(line);
    // As the line window's fields hold it: to the hundredth of an ohm.
    const auto shown = [](const ComplexImpedance &z) {
        return ComplexImpedance(std::round(z.real() * 100) / 100, std::round(z.imag() * 100) / 100);
    };
    QCOMPARE(line->given().first, shown(antennaImpedances(antenna->model(), { 7.1 })->points.first().impedance));
    QCOMPARE(line->given().second, LineEnd::Antenna);
    // Another frequency in the main window: the line window's load follows.
    child<QDoubleSpinBox>(w, "spinBoxF")->setValue(14.2);
    QCOMPARE(line->given().first, shown(antennaImpedances(antenna->model(), { 14.2 })->points.first().impedance));
    // Unticked, it stays.
    child<QCheckBox>(*antenna, "followBox")->setChecked(false);
    child<QDoubleSpinBox>(w, "spinBoxF")->setValue(21.2);
    QCOMPARE(line->given().first, shown(antennaImpedances(antenna->model(), { 14.2 })->points.first().impedance));
    // The chart's tuner is the line window's: a coil of Q 30 there.
    child<QDoubleSpinBox>(*line, "spinBoxQCoil")->setValue(30);
    QVERIFY(antenna->compute());
    const TunerSettings set = line->tuner()->controls()->settings();
    QCOMPARE(set.qCoil, 30.0);
    const LengthChart &chart = antenna->chart();
    QVERIFY(!chart.rows.isEmpty());
    LineInput at = withMainRunLength(piecesLine(w.feedLine(), chart.antenna.first().frequency, 100), chart.rows.first().length);
    at.impedance = chart.antenna.first().impedance;
    at.at = LineEnd::Antenna;
    QCOMPARE(chart.rows.first().bands.first().totalLoss, tunerStation(at, set, LineEnd::Transmitter).totalLoss);
    QVERIFY(chart.rows.first().bands.first().totalLoss != tunerStation(at, TunerSettings(), LineEnd::Transmitter).totalLoss);
    // The exposure window takes the antenna as the load of the bands computed: the least loss
    // to it, with or without a tuner.
    QTest::mouseClick(child<QPushButton>(w, "exposureButton"), Qt::LeftButton);
    auto *exposure = w.findChild<ExposureWindow *>();
    QVERIFY(exposure);
    const ExposureResult &forty = exposure->table().bands.at(2); // 40 m
    QCOMPARE(forty.frequency, 7.1);
    const LineInput station = piecesLine(w.feedLine(), 21.2, 100);
    const AntennaPoint point = chart.antenna.at(2);
    QCOMPARE(point.frequency, 7.1);
    QCOMPARE(forty.totalLoss, leastLossToAntenna(analyseAntennaBands(station, { point }, set).first()));
    // Kept in the station.
    QVERIFY(w.station().antennaModel);
    QCOMPARE(w.station().antennaModel->length, antenna->model().length);
}

QTEST_MAIN(TestAntennaViews)
#include "tst_antennaviews.moc"
