// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/childwidget.h"
#include "reports/figuretext.h"
#include "chartkit/smithchart.h"
#include "reports/sweepreport.h"
#include "widgets/numberspinbox.h"
#include "sweepwindow/sweepwindow.h"
#include "physics/lineimpedance.h"
#include "reports/linetext.h"
#include "testsupport/testcables.h"
#include "testsupport/textfit.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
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
    void measuredEndAlwaysAndGaps();
    void lineHidesTheAntenna();
    void tunerSetAtOneFrequency();
    void textsInBothLanguagesFit_data();
    void textsInBothLanguagesFit();

private:
    QTranslator m_english;
    QTemporaryDir m_dir;
    QString m_shack; // a 40 m dipole read in the shack through 30 m of RG-58
};

// The main window's line of one cable (none: no line), `length` m at 7.1 MHz, 100 W.
static LineInput station(const Cable *cable, double length)
{
    LineInput in = cableLine(cable ? *cable : Cable(), length, 7.1, 100);
    if (!cable)
        in.pieces.clear();
    return in;
}

// The sweep through `length` m of `cable` with its velocity factor 0.66, taken at `at`.
static SweepResult sweepThrough(const Cable &cable, double length, const QList<SweepPoint> &points, LineEnd at)
{
    LineInput in = cableLine(cable, length, 0, 0);
    in.mainVelocityFactor = 0.66;
    in.at = at;
    return analyseSweep(in, points);
}

void TestSweepWindow::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
    QList<SweepPoint> antenna;
    for (int i = 0; i <= 300; ++i) {
        const double f = 6.8 + i * 0.002;
        antenna.append({ f, { 65 * f * f / 50.41, 780 * (f / 7.1 - 7.1 / f) }, i + 1 });
    }
    const SweepResult shack = sweepThrough(rg58Cable(), 30, antenna, LineEnd::Antenna);
    m_shack = m_dir.filePath(QStringLiteral("dipole.s1p"));
    QFile file(m_shack);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(touchstoneText(sweepEnd(shack.rows, LineEnd::Transmitter), 50, {}));
}

void TestSweepWindow::figuresAreTheModel()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(station(&cable, 30));
    QVERIFY(w.load(m_shack));
    const SweepReadResult read = readSweepFile(m_shack);
    const SweepResult model = sweepThrough(cable, 30, read->points, LineEnd::Transmitter);
    QCOMPARE(w.result().rows.size(), model.rows.size());
    QCOMPARE(w.result().rows.at(150).antenna, model.rows.at(150).antenna);
    QCOMPARE(w.result().summary.minSwrAntenna, model.summary.minSwrAntenna);
    QVERIFY(std::fabs(model.summary.resonances.value(0) - 7.1) < 1e-3);
    QCOMPARE(child<QLabel>(w, "resonanceLabel")->text(), QStringLiteral("%1 MHz").arg(QString::number(model.summary.resonances.first(), 'f', 4)));
    QVERIFY(child<QLabel>(w, "bandwidthLabel")->text().contains(QLatin1String("kHz")));
    QVERIFY(child<QLabel>(w, "fileLabel")->text().startsWith(QLatin1String("dipole.s1p: 301 Punkte")));

    // Taken at the antenna instead: the same file is now the antenna's own.
    child<QComboBox>(w, "comboBoxMeasuredAt")->setCurrentIndex(1);
    QCOMPARE(w.input().at, LineEnd::Antenna);
    QCOMPARE(w.result().rows.at(0).antenna, read->points.at(0).impedance);
}

void TestSweepWindow::followsTheMainWindow()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(station(&cable, 30));
    QVERIFY(w.load(m_shack));
    const ComplexImpedance at30 = w.result().rows.at(100).antenna;
    w.setLine(station(&cable, 31));
    QCOMPARE(lineLength(w.input().pieces), 31.0);
    QVERIFY(std::abs(w.result().rows.at(100).antenna - at30) > 0.1);
    // A cable without a velocity factor: no figures, and why.
    Cable unknown = cable;
    unknown.filePath = QStringLiteral("/cables/other.cbl");
    unknown.velocityFactor = std::nan("");
    w.setLine(station(&unknown, 30));
    QCOMPARE(w.result().problem, LineProblem::NoVelocityFactor);
    QCOMPARE(child<QLabel>(w, "noteLabel")->text(), lineProblemText(LineProblem::NoVelocityFactor));
    w.setLine(station(nullptr, 30));
    QVERIFY(w.result().rows.isEmpty());
}

void TestSweepWindow::refusedFileKeepsTheSweep()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(station(&cable, 30));
    QVERIFY(w.load(m_shack));
    const QString bad = m_dir.filePath(QStringLiteral("bad.s1p"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# MHz S RI R 50\n7 0 0\n7.1 zero 0\n");
    file.close();
    QCOMPARE(w.load(bad).error(), QStringLiteral("bad.s1p:3: 'zero' ist keine endliche Zahl"));
    QCOMPARE(w.sweep().fileName, QStringLiteral("dipole.s1p"));
    QCOMPARE(w.result().rows.size(), 301);
}

void TestSweepWindow::pointerShowsThePoint()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.resize(1180, 720); // as it opens on a desktop: the offscreen screen is only 800 x 600
    w.setLine(station(&cable, 30));
    QVERIFY(w.load(m_shack));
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
    w.resize(1180, 720); // as it opens on a desktop: the offscreen screen is only 800 x 600
    w.setLine(station(&cable, 30));
    QVERIFY(w.load(m_shack));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Touchstone of the antenna: it reads back as the antenna's impedances.
    const QString antenna = m_dir.filePath(QStringLiteral("antenna.s1p"));
    QVERIFY(w.exportTo(antenna));
    const SweepReadResult back = readSweepFile(antenna);
    QVERIFY2(bool(back), qPrintable(back.error()));
    QCOMPARE(back->points.size(), 301);
    QVERIFY(std::abs(back->points.at(7).impedance - w.result().rows.at(7).antenna) < 1e-9);
    // CSV: the command line's columns.
    const QString csv = m_dir.filePath(QStringLiteral("sweep.csv"));
    QVERIFY(w.exportTo(csv));
    QFile table(csv);
    QVERIFY(table.open(QIODevice::ReadOnly));
    QCOMPARE(table.readAll(), sweepCsv(w.result().rows));
    // Each chart as a picture.
    auto *tabs = child<QTabWidget>(w, "tabWidget");
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        const QString png = m_dir.filePath(QStringLiteral("chart%1.png").arg(page));
        QVERIFY(w.savePicture(png));
        QVERIFY(QImage(png).width() >= 400);
    }
    QVERIFY(!w.exportTo(m_dir.filePath(QStringLiteral("none/x.s1p"))));
}

// The segments of the chart's lines in a colour: a line across a gap would show figures that
// are not there.
static QList<QLineF> segments(QChartView *view, const QColor &colour)
{
    QList<QLineF> all;
    for (QAbstractSeries *s : view->chart()->series()) {
        auto *line = qobject_cast<QLineSeries *>(s);
        if (!line || s->type() != QAbstractSeries::SeriesTypeLine || line->pen().color() != colour)
            continue;
        for (int i = 1; i < line->count(); ++i)
            all << QLineF(line->at(i - 1), line->at(i));
    }
    return all;
}

// A reading at the transmitter whose antenna cannot be computed at some points (active
// readings, R below 0): the transmitter's own SWR is drawn at every point, the antenna's
// has gaps there and no line across them; the table says why, the export names them.
void TestSweepWindow::measuredEndAlwaysAndGaps()
{
    QList<SweepPoint> points;
    for (int i = 0; i <= 20; ++i)
        points.append({ 7 + 0.01 * i, i == 10 || i == 11 ? ComplexImpedance(-5, 3) : ComplexImpedance(40 + i, 10 - i), i + 1 });
    const QString path = m_dir.filePath(QStringLiteral("gaps.s1p"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(touchstoneText(points, 50, {}));
    file.close();
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(station(&cable, 30));
    QVERIFY(w.load(path));
    QVERIFY(w.result().rows.at(10).notPassive && w.result().rows.at(11).notPassive);
    for (int i = 0; i < w.result().rows.size(); ++i)
        QVERIFY2(i == 10 || i == 11 || w.result().rows.at(i).hasFigures(), qPrintable(QString::number(i)));
    const QList<QLineF> antenna = segments(w.swrChart(), QColor(200, 40, 40));
    const QList<QLineF> transmitter = segments(w.swrChart(), QColor(30, 100, 200));
    QCOMPARE(antenna.size(), 17); // 0-9 and 12-20, nothing from 9 to 12
    for (const QLineF &segment : antenna)
        QVERIFY(segment.x2() <= 7.09 + 1e-9 || segment.x1() >= 7.12 - 1e-9);
    QCOMPARE(transmitter.size(), 17); // R below 0 has no SWR of its own either
    // A short's own reading: SWR and return loss at the transmitter, though no antenna follows.
    QVERIFY(std::isnan(w.result().rows.at(10).swrTransmitter));
    QVERIFY(std::isfinite(w.result().rows.at(9).swrTransmitter));
    const QString out = m_dir.filePath(QStringLiteral("gaps-antenna.s1p"));
    QVERIFY(w.exportTo(out));
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().contains("! Left out, an active or faulty reading: 7.1, 7.11 MHz\n"));
}

// 100 m of RG-58 on 2 m: 22 dB there and back. The analyser's error of -40 dB is the whole
// answer at the antenna: every point is uncertain and grey, the summary has no figure, the
// note says why, the band and the transmitter's own SWR are drawn.
void TestSweepWindow::lineHidesTheAntenna()
{
    const Cable cable = rg58Cable();
    QList<SweepPoint> points;
    for (int i = 0; i <= 40; ++i) {
        SectionInput line;
        line.frequency = 144 + 0.05 * i;
        line.length = 100;
        line.velocityFactor = 0.66;
        line.impedance = { 65, 300 * (line.frequency / 145 - 145 / line.frequency) };
        points.append({ line.frequency, lineImpedance(cable, line).input, i + 1 });
    }
    const QString path = m_dir.filePath(QStringLiteral("twometres.s1p"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(touchstoneText(points, 50, {}));
    file.close();
    SweepWindow w;
    w.resize(1180, 720); // as it opens on a desktop: the offscreen screen is only 800 x 600
    w.setLine(station(&cable, 100));
    QVERIFY(w.load(path));
    QVERIFY(std::all_of(w.result().rows.cbegin(), w.result().rows.cend(), [](const SweepRow &r) { return r.uncertain; }));
    QCOMPARE(child<QLabel>(w, "minimumLabel")->text(), undefinedText());
    QVERIFY2(child<QLabel>(w, "noteLabel")->text().startsWith(QStringLiteral("Die Leitung verdeckt die Antenne bei allen Frequenzen")),
             qPrintable(child<QLabel>(w, "noteLabel")->text()));
    QVERIFY(!segments(w.swrChart(), QColor(30, 100, 200)).isEmpty());
    QVERIFY(segments(w.swrChart(), QColor(200, 40, 40)).isEmpty());
    // A smaller error lets the antenna show again.
    child<QDoubleSpinBox>(w, "spinBoxAccuracy")->setValue(-70);
    QVERIFY(std::none_of(w.result().rows.cbegin(), w.result().rows.cend(), [](const SweepRow &r) { return r.uncertain; }));
    QVERIFY(std::isfinite(w.result().summary.minSwrAntenna));
    // The pointer on the Smith chart shows its point, as on the other charts.
    auto *tabs = child<QTabWidget>(w, "tabWidget");
    tabs->setCurrentIndex(2);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    SmithChart *smith = w.smithChart();
    QTest::mouseMove(smith, smith->position(w.result().rows.at(30).antenna).toPoint());
    QTRY_VERIFY2(w.readOut().startsWith(QLatin1String("145.5")), qPrintable(w.readOut())); // or its neighbour
    // A picture says what it shows.
    const QString png = m_dir.filePath(QStringLiteral("smith.png"));
    QVERIFY(w.savePicture(png));
    QVERIFY(QImage(png).height() > smith->picture(smith->size().expandedTo(QSize(600, 600))).height());
}

// A tuner set at one frequency: matched there, the SWR growing away from it, for either place;
// the pointer's frequency taken on request.
void TestSweepWindow::tunerSetAtOneFrequency()
{
    const Cable cable = rg58Cable();
    SweepWindow w;
    w.setLine(station(&cable, 30));
    QVERIFY(w.load(m_shack));
    QVERIFY(w.tunedSwr().isEmpty());
    child<QComboBox>(w, "comboBoxTunerNetwork")->setCurrentIndex(5); // T
    for (int place : { 1, 2 }) {
        child<QComboBox>(w, "comboBoxTunerPlace")->setCurrentIndex(place);
        w.setTuneFrequency(7.2);
        QVERIFY2(w.tuned().matched(), qPrintable(child<QLabel>(w, "tunerNoteLabel")->text()));
        const QList<double> &swr = w.tunedSwr();
        QCOMPARE(swr.size(), w.result().rows.size());
        const int at = 200; // 6.8 + 200 * 0.002 MHz
        QVERIFY(std::fabs(w.result().rows.at(at).frequency - 7.2) < 1e-9);
        if (place == 1)
            QVERIFY(std::fabs(swr.at(at) - 1) < 1e-6);
        else
            QVERIFY(swr.at(at) < 1.05); // the line's complex Zo leaves a trace
        QVERIFY(swr.first() > swr.at(at) && swr.last() > swr.at(at));
        QVERIFY(child<QLabel>(w, "tunerNoteLabel")->text().contains(QStringLiteral("7.200 MHz")));
    }
    w.pointAt(7.0);
    QTest::mouseClick(child<QPushButton>(w, "tuneAtPointerButton"), Qt::LeftButton);
    QCOMPARE(child<QDoubleSpinBox>(w, "spinBoxTuneAt")->value(), 7.0);
    // A frequency beyond the sweep is refused, with the limit said: the legend said 50 MHz
    // while the tuner was set at the sweep's end.
    auto *setAt = qobject_cast<NumberSpinBox *>(child<QDoubleSpinBox>(w, "spinBoxTuneAt"));
    QVERIFY(setAt);
    setAt->selectAll();
    QTest::keyClicks(setAt, QStringLiteral("50"));
    setAt->interpretText();
    QCOMPARE(setAt->value(), 7.0); // what it held
    QVERIFY2(setAt->refusal().contains(QStringLiteral("7.400")), qPrintable(setAt->refusal()));
    // The tuner's note follows a change of language (it stayed German among English captions).
    QVERIFY(child<QLabel>(w, "tunerNoteLabel")->text().contains(QStringLiteral("abgestimmt bei")));
    QCoreApplication::installTranslator(&m_english);
    QTRY_VERIFY2(!child<QLabel>(w, "tunerNoteLabel")->text().contains(QStringLiteral("abgestimmt bei")),
                 qPrintable(child<QLabel>(w, "tunerNoteLabel")->text()));
    QCoreApplication::removeTranslator(&m_english);
    child<QComboBox>(w, "comboBoxTunerPlace")->setCurrentIndex(0);
    QVERIFY(w.tunedSwr().isEmpty());
}

void TestSweepWindow::textsInBothLanguagesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestSweepWindow::textsInBothLanguagesFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&m_english);
    const Cable cable = rg58Cable();
    SweepWindow w;
    QCOMPARE(w.windowTitle(), english ? QStringLiteral("Sweep through the line") : QStringLiteral("Messung durch die Leitung"));
    w.setLine(station(&cable, 10000));
    QVERIFY(w.load(m_shack));
    w.pointAt(7.0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    // With a tuner set and its note shown.
    w.setLine(station(&cable, 30));
    child<QComboBox>(w, "comboBoxTunerNetwork")->setCurrentIndex(5);
    child<QComboBox>(w, "comboBoxTunerPlace")->setCurrentIndex(2);
    QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    QCoreApplication::removeTranslator(&m_english);
}

QTEST_MAIN(TestSweepWindow)
#include "tst_sweepwindow.moc"
