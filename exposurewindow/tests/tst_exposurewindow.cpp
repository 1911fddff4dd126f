// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposurewindow/exposurewindow.h"
#include "testsupport/exposurecompare.h"
#include "testsupport/testcables.h"
#include "testsupport/textfit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

// The exposure window shows the evaluation physics makes of the station's line, band by band.
class TestExposureWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE))); }
    void showsTheTablesFigures();
    void keptInTheStationFile();
    void textsInBothLanguagesFit_data();
    void textsInBothLanguagesFit();

private:
    QTranslator m_english;
};

static LineInput station()
{
    LineInput in = cableLine(rg58Cable(), 20, 14.2, 1500, 0.2);
    in.swr = 1.5;
    return in;
}

// Each band used shows its figures as the table's analysis gives them; a band not ticked
// shows none; the standard's classes name the distance columns.
void TestExposureWindow::showsTheTablesFigures()
{
    ExposureWindow w;
    w.setLine(station());
    auto *standard = w.findChild<QComboBox *>(QStringLiteral("standardBox"));
    standard->setCurrentIndex(0); // FCC: two classes
    auto *view = w.findChild<QTableWidget *>(QStringLiteral("bandTable"));
    const ExposureTable want = analyseExposureTable(station(), w.bands(), w.settings());
    const ExposureResult &twenty = want.bands.at(5); // 20 m
    QCOMPARE(twenty.frequency, w.table().bands.at(5).frequency);
    QCOMPARE(w.table().bands.at(5).powerAntenna, twenty.powerAntenna);
    QCOMPARE(view->item(5, ExposureWindow::AntennaColumn)->text(), QString::number(twenty.powerAntenna, 'f', 1));
    QCOMPARE(view->item(5, ExposureWindow::FirstDistanceColumn)->text(),
        QString::number(twenty.assessments.at(0).farFieldDistance, 'f', 2));
    QVERIFY(!view->isColumnHidden(ExposureWindow::SecondDistanceColumn));
    // Not ticked: no figures, and the site's distance leaves it out.
    view->item(5, ExposureWindow::BandColumn)->setCheckState(Qt::Unchecked);
    QVERIFY(view->item(5, ExposureWindow::AntennaColumn)->text().isEmpty());
    QVERIFY(!w.bands().at(5).used);
    // BEMFV: one class, the second column hidden.
    standard->setCurrentIndex(1);
    QVERIFY(view->isColumnHidden(ExposureWindow::SecondDistanceColumn));
    // In feet: the distances and the distance asked for in feet, the same distance.
    standard->setCurrentIndex(0);
    const double metres = w.table().bands.at(8).assessments.at(0).farFieldDistance;
    w.setFeet(true);
    QVERIFY(view->horizontalHeaderItem(ExposureWindow::FirstDistanceColumn)->text().endsWith(QLatin1String("/ ft")));
    QCOMPARE(view->item(8, ExposureWindow::FirstDistanceColumn)->text(), QString::number(metres / 0.3048, 'f', 2));
    w.findChild<QCheckBox *>(QStringLiteral("atDistanceBox"))->setChecked(true);
    w.findChild<QDoubleSpinBox *>(QStringLiteral("distanceField"))->setValue(32.8);
    QCOMPARE(w.settings().distance, 32.8 * 0.3048);
    w.setFeet(false); // the field's two decimals in metres
    QVERIFY(std::fabs(w.settings().distance - 32.8 * 0.3048) < 0.005);
    standard->setCurrentIndex(1);
    // A band's own gain counts.
    auto *gain = static_cast<QDoubleSpinBox *>(view->cellWidget(4, ExposureWindow::GainColumn));
    const double before = w.table().bands.at(4).assessments.first().eirp;
    gain->setValue(gain->value() + 3);
    QVERIFY(std::fabs(w.table().bands.at(4).assessments.first().eirp / before - std::pow(10.0, 0.3)) < 1e-12);
}

// What a station file keeps comes back into the window as it was: the settings and the
// bands it names; the others keep theirs.
void TestExposureWindow::keptInTheStationFile()
{
    ExposureWindow w;
    w.setLine(station());
    StationExposure x;
    x.settings.standards = { ExposureStandard::Icnirp };
    x.settings.groundReflection = false;
    x.settings.onMinutes = 2;
    x.settings.offMinutes = 3;
    x.settings.distance = 12.5;
    x.settings.duty = 0.3;
    x.bands = { { 7.1, false, 4.5, Mode::Cw, 2.2 }, { 50.5, true, 9.0, Mode::Fm, 1.3 } };
    w.setStationExposure(x);
    const StationExposure back = w.stationExposure();
    QCOMPARE(exposureDifference(back.settings, x.settings), QString());
    QCOMPARE(w.table().bands.at(9).assessments.first().dutyFactor, 0.3); // over every mode
    for (const ExposureBand &want : x.bands) {
        bool found = false;
        for (const ExposureBand &b : back.bands) {
            if (b.frequency != want.frequency)
                continue;
            found = true;
            QCOMPARE(bandDifference(b, want), QString());
        }
        QVERIFY(found);
    }
    QCOMPARE(back.bands.size(), 14);
    // The table follows: the 6 m band is used now, with its gain.
    QCOMPARE(w.table().bands.at(9).gainDbi, 9.0);
}

void TestExposureWindow::textsInBothLanguagesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestExposureWindow::textsInBothLanguagesFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&m_english);
    ExposureWindow w;
    w.setLine(station());
    w.findChild<QCheckBox *>(QStringLiteral("atDistanceBox"))->setChecked(true);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    QVERIFY2(clippedCells(w.findChild<QTableWidget *>(QStringLiteral("bandTable"))).isEmpty(),
        qPrintable(clippedCells(w.findChild<QTableWidget *>(QStringLiteral("bandTable"))).join(QLatin1Char('\n'))));
    if (english) {
        QCOMPARE(w.windowTitle(), QStringLiteral("RF exposure"));
        QCoreApplication::removeTranslator(&m_english);
    } else {
        QCOMPARE(w.windowTitle(), QStringLiteral("Sicherheitsabstand"));
    }
}

QTEST_MAIN(TestExposureWindow)
#include "tst_exposurewindow.moc"
