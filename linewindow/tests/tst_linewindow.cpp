// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"
#include "testsupport/childwidget.h"
#include "reports/figuretext.h"
#include "widgets/powerbreakdownview.h"
#include "widgets/tunerpanel.h"
#include "widgets/tunerschematic.h"
#include "linewindow/linewindow.h"
#include "physics/feedlineanalysis.h"
#include "reports/linetext.h"
#include "chartkit/smithchart.h"
#include "testsupport/testcables.h"
#include "testsupport/textfit.h"

#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTableWidget>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QTranslator>

#include <cmath>

// The line window: the model's figures for the main window's line, the velocity factor
// typed for one calculation, the Smith chart and its picture, both languages.
class TestLineWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void figuresAreTheModel_data();
    void figuresAreTheModel();
    void velocityFactorForThisCalculation();
    void noFiguresAndWhy();
    void smithChart();
    void connectorsBeforeTheLine();
    void oneComputationPerChange();
    void velocityFactorCannotExceedOne();
    void picture();
    void voltageAlongTheLine();
    void lineInPieces();
    void tunerBothPlaces();
    void textsInBothLanguagesFit_data();
    void textsInBothLanguagesFit();

private:
    QTranslator m_english;
};

// The main window's station: its cable (none: no line), the length, the frequency, the power
// and the connectors' loss.
static LineInput station(const Cable *cable, double frequency, double length, double power, double extraLoss = 0)
{
    LineInput in = cableLine(cable ? *cable : Cable(), length, frequency, power, extraLoss);
    if (!cable)
        in.pieces.clear();
    return in;
}

// A line in pieces at that station.
static LineInput station(const LinePieces &pieces, double frequency, double power, double extraLoss = 0)
{
    LineInput in;
    in.pieces = stationLine(pieces, extraLoss);
    in.frequency = frequency;
    in.power = power;
    return in;
}

void TestLineWindow::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
}

void TestLineWindow::figuresAreTheModel_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::newRow("at the antenna") << 0 << 10.0 << -150.0;
    QTest::newRow("read at the transmitter") << 1 << 7.28 << 24.49;
}

void TestLineWindow::figuresAreTheModel()
{
    QFETCH(int, at);
    QFETCH(double, r);
    QFETCH(double, x);
    const Cable cable = rg58Cable();
    LineWindow w;
    w.setLine(station(&cable, 1.8, 30, 100));
    child<QComboBox>(w, "comboBoxAt")->setCurrentIndex(at);
    child<QDoubleSpinBox>(w, "spinBoxR")->setValue(r);
    child<QDoubleSpinBox>(w, "spinBoxX")->setValue(x);

    SectionInput in;
    in.frequency = 1.8;
    in.length = 30;
    in.power = 100;
    in.velocityFactor = 0.66;
    in.impedance = ComplexImpedance(r, x);
    in.at = at == 1 ? LineEnd::Transmitter : LineEnd::Antenna;
    const LineImpedanceResult model = lineImpedance(cable, in);
    QCOMPARE(w.result().totalLoss, model.totalLoss);
    const auto text = [&](const char *name) { return child<QLabel>(w, name)->text(); };
    QCOMPARE(text("loadLabel"), impedanceText(model.load));
    QCOMPARE(text("inputLabel"), impedanceText(model.input));
    QCOMPARE(text("zoLabel"), impedanceText(model.zo, 3));
    QCOMPARE(text("totalLossLabel"), QString::number(model.totalLoss, 'f', 2));
    QCOMPARE(text("swrInputLabel"), QString::number(model.swrInput, 'f', 2));
    QCOMPARE(text("powerLabel"), QStringLiteral("%1 W  (%2 dBm)").arg(QString::number(model.powerLoad, 'f', 1),
                                                                    QString::number(model.powerLoadDbm, 'f', 1)));
    QVERIFY(text("electricalLengthLabel").startsWith(QStringLiteral("98.2°")));
    // Only a reading at the transmitter asks how much the antenna moves with 1 % of VF.
    auto *minus = child<QLabel>(w, "vfMinusLabel");
    QCOMPARE(minus->isVisibleTo(&w), at == 1);
    if (at == 1) {
        SectionInput slower = in;
        slower.velocityFactor = 0.66 * 0.99;
        QCOMPARE(minus->text(), impedanceText(lineImpedance(cable, slower).load));
    }

    // It follows the main window's station.
    w.setLine(station(w.cable(), 1.8, 40, 100));
    in.length = 40;
    QCOMPARE(w.result().totalLoss, lineImpedance(cable, in).totalLoss);
}

void TestLineWindow::velocityFactorForThisCalculation()
{
    const Cable cable = rg58Cable();
    LineWindow w;
    w.setLine(station(&cable, 14.2, 30.48, 100));
    auto *vf = child<QDoubleSpinBox>(w, "spinBoxVf");
    auto *note = child<QLabel>(w, "vfNoteLabel");
    auto *reset = child<QPushButton>(w, "vfResetButton");
    QCOMPARE(vf->value(), 0.66);
    QCOMPARE(note->text(), QStringLiteral("wie im Kabel"));
    QVERIFY(!reset->isEnabled());

    vf->setValue(0.68);
    QCOMPARE(w.input().mainVelocityFactor, 0.68);
    QCOMPARE(note->text(), QStringLiteral("abweichend vom Kabel (0.66)"));
    QVERIFY(vf->font().bold() && reset->isEnabled());
    // The same cable again (the main window recalculates): the typed value stays.
    w.setLine(w.station());
    QCOMPARE(vf->value(), 0.68);
    reset->click();
    QCOMPARE(vf->value(), 0.66);

    // A cable without one: "unknown", and no figures until one is typed.
    Cable unknown = rg58Cable();
    unknown.filePath = QStringLiteral("/cables/other.cbl");
    unknown.velocityFactor = std::nan("");
    w.setLine(withMainCable(w.station(), unknown));
    QCOMPARE(vf->text(), QStringLiteral("unbekannt"));
    QCOMPARE(child<QLabel>(w, "totalLossLabel")->text(), QStringLiteral(" *** "));
    QCOMPARE(child<QLabel>(w, "noteLabel")->text(), lineProblemText(LineProblem::NoVelocityFactor));
    vf->setValue(0.7);
    QVERIFY(w.result().valid());
    QCOMPARE(note->text(), QStringLiteral("eingegeben; das Kabel nennt keinen"));

    // A file's velocity factor with more digits than the field shows: the calculation takes
    // the file's, to the last digit.
    Cable precise = rg58Cable();
    precise.filePath = QStringLiteral("/cables/precise.cbl");
    precise.velocityFactor = 0.660197;
    w.setLine(withMainCable(w.station(), precise));
    QCOMPARE(w.input().mainVelocityFactor, 0.660197);
    QCOMPARE(note->text(), QStringLiteral("wie im Kabel"));
}

void TestLineWindow::noFiguresAndWhy()
{
    LineWindow w;
    w.setLine(station(w.cable(), 1.8, 30, 100));
    QCOMPARE(child<QLabel>(w, "noteLabel")->text(), QStringLiteral("Kein Kabel gewählt."));
    QCOMPARE(child<QLabel>(w, "zoLabel")->text(), QStringLiteral(" *** "));
    Cable cable = rg58Cable();
    cable.voltageRating = 1900;
    w.setLine(station(&cable, 1.8, 30, 100));
    // A reading below what the line loses on its own: no passive antenna gives it.
    child<QComboBox>(w, "comboBoxAt")->setCurrentIndex(1);
    child<QDoubleSpinBox>(w, "spinBoxR")->setValue(0.5);
    child<QDoubleSpinBox>(w, "spinBoxX")->setValue(0);
    QVERIFY(w.result().loadNotPassive);
    QVERIFY(child<QLabel>(w, "noteLabel")->text().startsWith(QLatin1String("Keine passive Antenne")));
    QCOMPARE(child<QLabel>(w, "totalLossLabel")->text(), QStringLiteral(" *** "));
    // Nothing drawn: the way along the line to such a load spirals off the chart.
    QVERIFY(!w.chart()->showsLine());
    // The cable's rating is known all the same: it said "not stated".
    QCOMPARE(child<QLabel>(w, "voltageRatingLabel")->text(), QStringLiteral("1900 V (%1)").arg(voltageKindName(VoltageKind::Unknown)));
    QVERIFY(child<QLabel>(w, "loadLabel")->text() != QStringLiteral(" *** ")); // the impedance still shows
    child<QDoubleSpinBox>(w, "spinBoxR")->setValue(0);
    QVERIFY(child<QLabel>(w, "noteLabel")->text().startsWith(QLatin1String("Keine passive Antenne")));
    w.setLine(station(w.cable(), 0, 30, 100));
    child<QDoubleSpinBox>(w, "spinBoxR")->setValue(50);
    QCOMPARE(child<QLabel>(w, "noteLabel")->text(), lineProblemText(LineProblem::NoFrequency));
}

void TestLineWindow::smithChart()
{
    const Cable cable = rg58Cable();
    LineWindow w;
    w.setLine(station(&cable, 1.8, 30, 100));
    child<QDoubleSpinBox>(w, "spinBoxR")->setValue(10);
    child<QDoubleSpinBox>(w, "spinBoxX")->setValue(-150);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    SmithChart *chart = w.chart();
    // Normalised to R0: 50 ohm is the centre, a short the left end, an open the right end.
    const QPointF centre(chart->width() / 2.0, chart->height() / 2.0);
    QVERIFY(QLineF(chart->position(50), centre).length() < 1e-9);
    QVERIFY(chart->position(0).x() < chart->position(25).x());
    QCOMPARE(chart->position(0).y(), centre.y());
    QVERIFY(chart->position(ComplexImpedance(50, 50)).y() < centre.y()); // inductive: upper half
    // The pointer on a point shows its impedance; elsewhere nothing.
    const LineImpedanceResult &r = w.result();
    QCOMPARE(chart->tipAt(chart->position(r.load)), QStringLiteral("Antenne: ") + impedanceText(r.load) + QStringLiteral(" Ω"));
    QCOMPARE(chart->tipAt(chart->position(r.input) + QPointF(2, 1)),
             QStringLiteral("Sender: ") + impedanceText(r.input) + QStringLiteral(" Ω"));
    const ComplexImpedance halfway = w.path().points.at(w.path().points.size() / 2);
    QCOMPARE(chart->tipAt(chart->position(halfway)), impedanceText(halfway) + QStringLiteral(" Ω"));
    QVERIFY(chart->tipAt(QPointF(1, 1)).isEmpty());
    QCOMPARE(w.path().points.first(), r.load);
    QCOMPARE(w.path().points.last(), r.input);
    QVERIFY(chart->note().isEmpty());

    // 100 m of RG-58 on 23 cm are hundreds of wavelengths: the chart shows the turns nearest
    // the transmitter and says so.
    w.setLine(station(&cable, 1296, 100, 100));
    QVERIFY(w.path().capped);
    QVERIFY2(chart->note().startsWith(QLatin1String("Gezeigt: die letzten")), qPrintable(chart->note()));
}

// The power into the line is the transmitter's less the connectors', as in the main window:
// a matched line then gives the main window's power at the antenna.
void TestLineWindow::connectorsBeforeTheLine()
{
    Cable cable = rg58Cable();
    cable.k1 = 0.001;
    cable.k2 = 0.0001;
    cable.k3 = 0.01;
    LineWindow w;
    w.setLocale(QLocale(QLocale::German, QLocale::Germany));
    const LineInput in = station(&cable, 145, 25, 100, 0.3);
    w.setLine(in);
    QCOMPARE(w.analysis().power, 100 / std::pow(10.0, 0.03));
    // A point, as every figure beside it has, in a German locale too.
    QCOMPARE(child<QLabel>(w, "powerIntoLineLabel")->text(), QStringLiteral("100 W am Sender, 0.30 dB Stecker: 93.3 W in die Leitung"));
    const CableFigures main = analyseFeedLine(in).figures;
    QVERIFY(std::fabs(w.result().powerLoad - main.line.powerAntenna) < 1e-3 * main.line.powerAntenna);
    // No group separator in a thousand watts either.
    w.setLocale(QLocale::c());
    w.setLine(station(&cable, 145, 25, 15000, 0.3));
    QVERIFY2(child<QLabel>(w, "powerIntoLineLabel")->text().startsWith(QStringLiteral("15000 W am Sender")),
             qPrintable(child<QLabel>(w, "powerIntoLineLabel")->text()));
}

// One change in the main window is one call and one computation, not one per input.
void TestLineWindow::oneComputationPerChange()
{
    const Cable cable = rg58Cable();
    LineWindow w;
    w.setLine(station(&cable, 1.8, 30, 100));
    const int before = w.computations();
    w.setLine(station(&cable, 3.6, 30, 100));
    QCOMPARE(w.computations(), before + 1);
    QEvent change(QEvent::LanguageChange); // shows the figures again, does not compute them
    QCoreApplication::sendEvent(&w, &change);
    QCOMPARE(w.computations(), before + 1);
}

// 1 % above a velocity factor of 0.995 is no cable: the read-out says why.
void TestLineWindow::velocityFactorCannotExceedOne()
{
    const Cable cable = rg58Cable();
    LineWindow w;
    w.setLine(station(&cable, 1.8, 30, 100));
    child<QComboBox>(w, "comboBoxAt")->setCurrentIndex(1);
    child<QDoubleSpinBox>(w, "spinBoxVf")->setValue(0.995);
    QCOMPARE(child<QLabel>(w, "vfPlusLabel")->text(), QStringLiteral("VF kann 1 nicht übersteigen"));
    QVERIFY(child<QLabel>(w, "vfMinusLabel")->text().contains(QLatin1Char('j')));
}

void TestLineWindow::picture()
{
    const Cable cable = rg58Cable();
    LineWindow w;
    w.setLine(station(&cable, 1.8, 30, 100));
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("smith.png"));
    QVERIFY(w.savePicture(png));
    const QImage image(png);
    QVERIFY(!image.isNull() && image.width() >= 600);
    // Below a regular file nothing can be written: the reason comes back.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QVERIFY(!w.savePicture(plain.fileName() + QLatin1String("/smith.png")));
    // The tab shown is what is saved: the tuner's places with their networks, where the watts
    // go (the Smith chart was saved from every tab).
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *tabs = child<QTabWidget>(w, "chartTabs");
    for (int tab : { 2, 3 }) {
        tabs->setCurrentIndex(tab);
        const QString path = dir.filePath(QStringLiteral("tab%1.png").arg(tab));
        QVERIFY(w.savePicture(path));
        const QImage saved(path);
        const QImage widget = tabs->currentWidget()->grab().toImage();
        QCOMPARE(saved.width(), widget.width());
        QCOMPARE(saved.copy(0, saved.height() - widget.height(), widget.width(), widget.height()).convertToFormat(QImage::Format_RGB32),
                 widget.convertToFormat(QImage::Format_RGB32));
    }
}

// 1500 W into 50 - j500 ohm: the read-outs and the chart are the computed voltage along
// the line, the rating drawn as rms where it is an RF limit and absent where it is none.
void TestLineWindow::voltageAlongTheLine()
{
    Cable cable = rg58Cable();
    cable.voltageRating = 1900;
    cable.voltageKind = VoltageKind::RfPeak;
    LineWindow w;
    w.setLine(station(&cable, 14, 30.48, 1500));
    child<QDoubleSpinBox>(w, "spinBoxR")->setValue(50);
    child<QDoubleSpinBox>(w, "spinBoxX")->setValue(-500);
    const LineVoltage &v = w.voltage();
    QVERIFY(v.valid());
    QCOMPARE(child<QLabel>(w, "voltageInputLabel")->text(), fixed(v.inputVoltage, 1));
    QCOMPARE(child<QLabel>(w, "currentLoadLabel")->text(), fixed(v.loadCurrent, 2));
    QVERIFY(child<QLabel>(w, "maxVoltageLabel")->text().startsWith(fixed(v.maxVoltage, 1) + QStringLiteral(" V eff. = ")
                                                                  + fixed(v.peakVoltage(), 0) + QStringLiteral(" V Spitze")));
    const double percent = v.peakVoltage() / 1900 * 100;
    QCOMPARE(child<QLabel>(w, "voltageRatingLabel")->text(),
             QStringLiteral("1900 V (HF-Spitzenspannung): %1 %").arg(fixed(percent, 0)));

    auto *view = child<QChartView>(w, "voltageChart");
    const QList<QAbstractSeries *> series = view->chart()->series();
    // Voltage, current, the junctions between pieces; then the rating, a line per piece.
    QCOMPARE(static_cast<QXYSeries *>(series.at(2))->count(), 0); // one cable: none
    const auto rating = [&] {
        QList<QPointF> points;
        const QList<QAbstractSeries *> all = view->chart()->series();
        for (qsizetype i = 3; i < all.size(); ++i) {
            if (auto *line = qobject_cast<QLineSeries *>(all.at(i)); line && line->isVisible())
                points += line->points();
        }
        return points;
    };
    const auto *volts = static_cast<QLineSeries *>(series.at(0));
    QCOMPARE(volts->count(), v.profile.size());
    QCOMPARE(volts->at(volts->count() - 1).y(), v.profile.last().voltage);
    // The voltage axis fits the curve; 1900 V peak (1344 V rms) lies above it: named, not
    // drawn, so |V| is no flat band at the bottom.
    QCOMPARE(rating().size(), 0);
    QVERIFY2(view->chart()->title().contains(QStringLiteral("über der Skala")), qPrintable(view->chart()->title()));
    auto *voltageAxis = qobject_cast<QValueAxis *>(view->chart()->axes(Qt::Vertical, series.at(0)).first());
    QVERIFY(voltageAxis->max() < 1.3 * v.maxVoltage);
    // A rating near the voltage is drawn where it lies: 800 V peak, 566 V rms.
    cable.voltageRating = 800;
    w.setLine(station(&cable, 14, 30.48, 1500));
    QCOMPARE(rating().size(), 2);
    QCOMPARE(rating().at(0).y(), 800 / std::sqrt(2.0));
    cable.voltageRating = 1900;
    w.setLine(station(&cable, 14, 30.48, 1500));
    // In feet the distance is in feet.
    w.setFeet(true);
    QCOMPARE(volts->at(volts->count() - 1).x(), v.profile.last().fromAntenna / 0.3048);
    QVERIFY(child<QLabel>(w, "maxCurrentLabel")->text().endsWith(QStringLiteral(" ft von der Antenne")));

    // A DC test voltage: named, not compared, not drawn.
    cable.voltageKind = VoltageKind::DcTest;
    w.setLine(station(&cable, 14, 30.48, 1500));
    QCOMPARE(child<QLabel>(w, "voltageRatingLabel")->text(), QStringLiteral("1900 V (Gleichspannungs-Prüfspannung): kein Vergleich"));
    QCOMPARE(rating().size(), 0);
    QVERIFY(child<QLabel>(w, "noteLabel")->text().contains(QStringLiteral("keine Grenze für HF-Betrieb")));
}

// A line in pieces: the exact chain's figures, the junctions on the voltage chart, where the
// watts go, and the piece that is over its rating by name.
void TestLineWindow::lineInPieces()
{
    Cable thin = rg58Cable(QStringLiteral("/cables/thin.cbl"));
    thin.name = QStringLiteral("Thin");
    thin.powerRating = { { 10, 60 }, { 100, 25 } };
    Cable run = rg58Cable();
    run.k3 = 0.008;
    const LinePieces pieces { LinePiece::cablePiece(thin, 2), LinePiece::part(QStringLiteral("switch"), 0.2),
                              LinePiece::cablePiece(run, 30, true) };
    LineWindow w;
    w.setLine(station(pieces, 14.2, 100, 0.5));
    w.setGiven(ComplexImpedance(30, -20), LineEnd::Antenna);
    LineInput in = station(pieces, 14.2, 100 / std::pow(10.0, 0.05));
    in.impedance = ComplexImpedance(30, -20);
    const ChainResult chain = lineChain(in);
    QVERIFY(chain.valid());
    QCOMPARE(w.result().input, chain.whole.input);
    QCOMPARE(child<QLabel>(w, "totalLossLabel")->text(), fixed(chain.whole.totalLoss, 2));
    const auto junctionsOf = [](const LineWindow &window) {
        for (QAbstractSeries *series : child<QChartView>(window, "voltageChart")->chart()->series()) {
            if (auto *scatter = qobject_cast<QScatterSeries *>(series); scatter && !scatter->name().isEmpty())
                return scatter;
        }
        return static_cast<QScatterSeries *>(nullptr);
    };
    const auto *junctions = junctionsOf(w);
    QVERIFY(junctions);
    QCOMPARE(junctions->count(), 4);
    // The connectors, the three pieces, the antenna and the sum; the sum is the transmitter's.
    const QTableWidget *table = w.breakdown()->table();
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->item(5, 2)->text(), QStringLiteral("100.0"));
    QVERIFY2(child<QLabel>(w, "noteLabel")->text().contains(QStringLiteral("Thin (thin.cbl)")),
             qPrintable(child<QLabel>(w, "noteLabel")->text()));
    // The voltage rating shown is a piece's, and says whose (the jumper's 1900 V looked like the
    // main run's).
    Cable rated = thin;
    rated.voltageRating = 1900;
    w.setLine(station({ LinePiece::cablePiece(rated, 2), LinePiece::part(QStringLiteral("switch"), 0.2),
                        LinePiece::cablePiece(run, 30, true) },
                      14.2, 100, 0.5));
    QVERIFY2(child<QLabel>(w, "voltageRatingLabel")->text().startsWith(QStringLiteral("1900 V (Thin (thin.cbl), ")),
             qPrintable(child<QLabel>(w, "voltageRatingLabel")->text()));

    // One piece again: the single line's figures.
    w.setLine(station(&run, 14.2, 30, 100, 0.5));
    QCOMPARE(junctionsOf(w)->count(), 0);
    SectionInput one;
    one.frequency = 14.2;
    one.length = 30;
    one.power = in.power;
    one.velocityFactor = 0.66;
    one.impedance = in.impedance;
    QCOMPARE(w.result().input, lineImpedance(run, one).input);

    // A 75 ohm pigtail at the antenna: the SWR there is against 75 ohm, and the window says so
    // for each end (it said "SWR (50 ohm)" over both).
    Cable pigtail = rg58Cable(QStringLiteral("/cables/rg-11.cbl"));
    pigtail.impedance = 75;
    w.setLine(station({ LinePiece::cablePiece(run, 30, true), LinePiece::cablePiece(pigtail, 3.5) }, 14.2, 100));
    w.setGiven(ComplexImpedance(50, 0), LineEnd::Antenna);
    QCOMPARE(child<QLabel>(w, "referenceLoadLabel")->text(), QStringLiteral("75"));
    QCOMPARE(child<QLabel>(w, "referenceInputLabel")->text(), QStringLiteral("50"));
    QCOMPARE(child<QLabel>(w, "swrLoadLabel")->text(), QStringLiteral("1.50"));
}

// The tuner in the shack and at the antenna, compared: the panel's figures are the station's
// with the tuner, the verdict names the better place, each network is drawn with its values.
void TestLineWindow::tunerBothPlaces()
{
    Cable cable = rg58Cable();
    cable.k2 = 0.00006;
    cable.k3 = 0.0062;
    LineWindow w;
    w.setLine(station(&cable, 14, 30, 100));
    w.setGiven(ComplexImpedance(2000, 0), LineEnd::Antenna);
    QVERIFY(w.tuner()->stations().isEmpty());
    child<QComboBox>(w, "comboBoxTunerNetwork")->setCurrentIndex(5); // T
    child<QComboBox>(w, "comboBoxTunerPlace")->setCurrentIndex(3);   // compare both
    const QList<TunerStation> &s = w.tuner()->stations();
    QCOMPARE(s.size(), 2);
    QVERIFY(s.at(0).valid() && s.at(1).valid());
    LineInput in = station(&cable, 14, 30, 100);
    in.impedance = ComplexImpedance(2000, 0);
    in.mainVelocityFactor = 0.66;
    TunerSettings settings;
    settings.network = TunerNetwork::T;
    const TunerStation antenna = tunerStation(in, settings, LineEnd::Antenna);
    QCOMPARE(s.at(1).totalLoss, antenna.totalLoss);
    QVERIFY(s.at(0).totalLoss > s.at(1).totalLoss);
    QVERIFY2(w.tuner()->verdict()->text().startsWith(QStringLiteral("Mit dem Tuner an der Antenne verliert die Station")),
             qPrintable(w.tuner()->verdict()->text()));
    QCOMPARE(w.tuner()->schematics().at(1)->labels().size(), 3);
    QVERIFY(w.tuner()->schematics().at(1)->labels().first().startsWith(QStringLiteral("C1 ")));
    // A tuner that cannot: every part loss-free but C up to 1 pF.
    child<QDoubleSpinBox>(w, "spinBoxCMax")->setValue(1);
    QVERIFY(!w.tuner()->stations().at(0).valid());
    QVERIFY(w.tuner()->table()->item(w.tuner()->table()->rowCount() - 1, 0)->text().contains(QStringLiteral("pF")));
    child<QComboBox>(w, "comboBoxTunerPlace")->setCurrentIndex(0);
    QVERIFY(w.tuner()->stations().isEmpty());

    // Ladder line matched at the antenna leaves the transmitter its 600 ohm: the verdict says
    // so where that place wins.
    Cable ladder = rg58Cable();
    ladder.impedance = 600;
    ladder.k1 = 0;
    ladder.k2 = 0;
    ladder.k3 = 0.0006;
    ladder.velocityFactor = 0.98;
    w.setLine(station(&ladder, 3.6, 91.44, 100));
    w.setGiven(ComplexImpedance(7670, -760), LineEnd::Antenna);
    child<QComboBox>(w, "comboBoxTunerNetwork")->setCurrentIndex(0);
    child<QDoubleSpinBox>(w, "spinBoxCMax")->setValue(250);
    child<QComboBox>(w, "comboBoxTunerPlace")->setCurrentIndex(3);
    QCOMPARE(w.tuner()->stations().size(), 2);
    QVERIFY(w.tuner()->stations().at(1).swrTransmitter > 11);
    QVERIFY2(w.tuner()->verdict()->text().contains(QStringLiteral("zweite Anpassung im Shack")),
             qPrintable(w.tuner()->verdict()->text()));
}

void TestLineWindow::textsInBothLanguagesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestLineWindow::textsInBothLanguagesFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&m_english);
    Cable cable = rg58Cable();
    cable.voltageRating = 300; // the longest rating text
    cable.voltageKind = VoltageKind::RmsOperating;
    LineWindow w;
    QCOMPARE(w.windowTitle(), english ? QStringLiteral("Line and impedance") : QStringLiteral("Leitung und Impedanz"));
    w.setLine(station(&cable, 1296.125, 10000, 100000));
    child<QComboBox>(w, "comboBoxAt")->setCurrentIndex(1); // every row shown
    child<QDoubleSpinBox>(w, "spinBoxR")->setValue(99999.99);
    child<QDoubleSpinBox>(w, "spinBoxX")->setValue(-99999.99);
    child<QDoubleSpinBox>(w, "spinBoxVf")->setValue(0.5);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    // The tuner tab, both places compared.
    child<QComboBox>(w, "comboBoxTunerNetwork")->setCurrentIndex(5);
    child<QComboBox>(w, "comboBoxTunerPlace")->setCurrentIndex(3);
    QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    // Every network's name and parts in the table's cells, a ladder line's verdict too.
    w.setLine(station(&cable, 3.6, 91.44, 100));
    child<QComboBox>(w, "comboBoxAt")->setCurrentIndex(0);
    w.setGiven(ComplexImpedance(7670, -760), LineEnd::Antenna);
    for (int network = 0; network < 6; ++network) {
        child<QComboBox>(w, "comboBoxTunerNetwork")->setCurrentIndex(network);
        QTRY_VERIFY2(clippedCells(w.tuner()->table()).isEmpty(), qPrintable(clippedCells(w.tuner()->table()).join(QLatin1Char('\n'))));
        QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    }
    QCoreApplication::removeTranslator(&m_english);
}

QTEST_MAIN(TestLineWindow)
#include "tst_linewindow.moc"
