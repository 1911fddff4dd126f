// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepwindow/sweepcharts.h"

#include "chartkit/gappedline.h"
#include "chartkit/pointerchartview.h"
#include "chartkit/smithchart.h"
#include "reports/figuretext.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace {

// Draws one sweep as three charts: SWR, R and X over frequency, and a Smith chart. The constructor
// creates the series once; show() then refills them, replaces the axes and stores the frequency
// scale in m_scale. point() and the mouse callback read that same scale, so they follow whichever
// sweep show() drew last. Rows that have nothing to draw split a curve into separate runs, while
// the Smith chart keeps an entry for them so that its indices match the rows. Curve names come
// from retranslate(), except the tuner curve's, which show() composes.
const QColor antennaColour(200, 40, 40);
const QColor transmitterColour(30, 100, 200);
const QColor reactanceColour(230, 140, 20);

QLineSeries *lineSeries(QChart *chart, const QColor &colour, Qt::PenStyle style = Qt::SolidLine)
{
    // Parented to the chart, and addSeries() hands over ownership too, so the destructor of
    // SweepCharts must not delete it.
    auto *series = new QLineSeries(chart);
    QPen pen(colour, 2, style);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

QScatterSeries *markers(QChart *chart, const QColor &colour, double size)
{
    auto *series = new QScatterSeries(chart);
    series->setColor(colour);
    series->setBorderColor(colour.darker(150));
    series->setMarkerSize(size);
    chart->addSeries(series);
    return series;
}

// The highest SWR the chart shows: a mismatch beyond it is a mismatch, whatever the figure.
constexpr double swrChartTop = 10;

} // namespace

SweepCharts::SweepCharts(QWidget *parent)
    : QObject(parent)
{
    // Captures this rather than a copy of the scale, so a mouse position is converted with the
    // scale of the latest show() and the views need no reconnecting when the span changes.
    const auto pointed = [this](double x) { emit pointedAt(m_scale.fromChart(x)); };
    auto *swr = new QChart;
    swr->legend()->setAlignment(Qt::AlignBottom);
    // The band first: the curves are drawn over it.
    m_swrBand = new GappedBand(swr, QColor(200, 40, 40, 50));
    m_swrAntenna = new GappedLine(swr, QPen(antennaColour, 2));
    m_swrTransmitter = new GappedLine(swr, QPen(transmitterColour, 2));
    m_swrTuned = new GappedLine(swr, QPen(QColor(120, 60, 170), 2));
    m_swrTwo = lineSeries(swr, QColor(120, 120, 120), Qt::DashLine);
    // Added after the curves, so that the dots lie on top of them; the black pointer comes last
    // and stays visible over the minimum's marker.
    m_minMarker = markers(swr, antennaColour, 10);
    m_swrPointer = markers(swr, Qt::black, 7);
    m_swrView = new PointerChartView(swr, parent, pointed);
    m_swrView->setObjectName(QStringLiteral("swrChart"));
    auto *impedance = new QChart;
    impedance->legend()->setAlignment(Qt::AlignBottom);
    m_rAntenna = new GappedLine(impedance, QPen(antennaColour, 2));
    m_xAntenna = new GappedLine(impedance, QPen(reactanceColour, 2));
    m_rTransmitter = new GappedLine(impedance, QPen(transmitterColour, 2, Qt::DashLine));
    m_xTransmitter = new GappedLine(impedance, QPen(QColor(60, 160, 160), 2, Qt::DashLine));
    m_resonanceMarkers = markers(impedance, reactanceColour, 10);
    m_impedancePointer = markers(impedance, Qt::black, 7);
    m_impedanceView = new PointerChartView(impedance, parent, pointed);
    m_impedanceView->setObjectName(QStringLiteral("impedanceChart"));
    // The legend makes its entry for a series when the series joins the chart, so this has to
    // follow the calls above; before them markers(s) would be empty and first() would have nothing
    // to return.
    for (QScatterSeries *s : { m_minMarker, m_swrPointer, m_resonanceMarkers, m_impedancePointer })
        s->chart()->legend()->markers(s).first()->setVisible(false);
    swr->legend()->markers(m_swrTwo).first()->setVisible(false);
    m_smith = new SmithChart(parent);
    // Forwarded signal to signal, without the conversion through m_scale that the two other views
    // need.
    connect(m_smith, &SmithChart::pointedAt, this, &SweepCharts::pointedAt);
}

// Made before the views, so gone before them: the lines leave the charts they are in.
SweepCharts::~SweepCharts()
{
    // Covers just the gapped lines and the band; the plain line and scatter series belong to their
    // charts and go with them.
    for (GappedLine *line : { m_swrAntenna, m_swrTransmitter, m_swrTuned, m_rAntenna, m_xAntenna, m_rTransmitter, m_xTransmitter })
        delete line;
    delete m_swrBand;
}

void SweepCharts::show(const SweepResult &result, double low, double high, LineEnd at, bool transmitterRX, const TunedSweep &tuned)
{
    const QList<SweepRow> &rows = result.rows;
    const bool atTransmitter = at == LineEnd::Transmitter;
    if (!rows.isEmpty()) {
        // The rows overrule the span passed in. The first and last are taken as they stand, not
        // searched for, so this counts on the rows running in frequency order.
        low = rows.first().frequency;
        high = rows.last().frequency;
    }
    // Must be set before any point is built: the curves, markers and axes below all go through it,
    // and point() uses it afterwards.
    m_scale = frequencyScale(low, high);

    // Which rows each end draws: the measured end always (its own reading), the other end
    // where it has figures; no line where a row draws nothing.
    const auto antennaShown = [&](const SweepRow &row) { return !atTransmitter || row.hasFigures(); };
    const auto transmitterShown = [&](const SweepRow &row) { return atTransmitter || row.hasFigures(); };
    // Cuts a curve wherever a row is not shown or its value is not finite. Values 1.5, 2.0, NaN,
    // NaN, 3.0 give the runs {1.5, 2.0} and {3.0}: the second NaN finds the last run still empty
    // and opens no other. The result holds at least one run, which may be empty, so emptiness has
    // to be tested on the runs and not on the outer list.
    const auto runs = [&](const auto &shown, const auto &value) {
        QList<QList<QPointF>> all(1);
        for (const SweepRow &row : rows) {
            const double y = value(row);
            if (shown(row) && std::isfinite(y))
                all.last() << m_scale.point(row.frequency, y);
            else if (!all.last().isEmpty())
                all.append(QList<QPointF>());
        }
        // Thinned run by run, after the cut, so that points on two sides of a gap are never
        // treated as neighbours.
        for (QList<QPointF> &run : all)
            run = thinned(run);
        return all;
    };
    // Left uncapped, unlike the tuned curve below, because the count of values above the chart's
    // top needs the real figures.
    const auto swrAntenna = runs(antennaShown, [](const SweepRow &r) { return r.swrAntenna; });
    const auto swrTransmitter = runs(transmitterShown, [](const SweepRow &r) { return r.swrTransmitter; });
    // The SWR at the transmitter with the tuner as set, where one is.
    QList<QList<QPointF>> swrTuned(1);
    const QList<double> &tunedSwr = tuned.swr;
    for (qsizetype i = 0; i < tunedSwr.size() && i < rows.size(); ++i) {
        // A tuned SWR of 14 is drawn at 10, along the top edge; an infinite or undefined one
        // leaves a gap.
        if (std::isfinite(tunedSwr.at(i)))
            swrTuned.last() << m_scale.point(rows.at(i).frequency, std::min(tunedSwr.at(i), swrChartTop));
        else if (!swrTuned.last().isEmpty())
            swrTuned.append(QList<QPointF>());
    }
    for (QList<QPointF> &run : swrTuned)
        run = thinned(run);
    // Starting at 2.5 keeps the dashed line at SWR 2 inside the chart even for a sweep that is
    // well matched throughout.
    double swrTop = 2.5;
    int above = 0;
    for (const QList<QList<QPointF>> *all : { &swrAntenna, &swrTransmitter, static_cast<const QList<QList<QPointF>> *>(&swrTuned) })
        for (const QList<QPointF> &run : *all)
            for (const QPointF &p : run) {
                swrTop = std::max(swrTop, std::min(swrChartTop, p.y()));
                // Adds 1 or 0. The tuned points are capped at 10 already, so they never count
                // here.
                above += p.y() > swrChartTop;
            }
    // The band of the antenna's SWR within the analyser's error, wherever the antenna has one.
    QList<QList<GappedBand::Point>> band(1);
    for (const SweepRow &row : rows) {
        // The lower limit alone decides whether there is a band. The upper one may be infinite: a
        // band from 4 to infinity is drawn from 4 to 10.
        const auto [bandLow, bandHigh] = row.swrAntennaBand();
        if (std::isfinite(bandLow))
            band.last().append({ m_scale.toChart(row.frequency), bandLow, std::min(bandHigh, swrChartTop) });
        else if (!band.last().isEmpty())
            band.append(QList<GappedBand::Point>());
    }
    m_swrBand->setRuns(band);
    m_swrAntenna->setRuns(swrAntenna);
    m_swrTransmitter->setRuns(swrTransmitter);
    m_swrTuned->setRuns(swrTuned);
    m_swrTuned->setVisible(!tunedSwr.isEmpty());
    // Named here because the text carries the tuned frequency; a change of language reaches it
    // with the next show().
    m_swrTuned->setName(tunedSwr.isEmpty() ? QString() : tr("Mit Tuner bei %1 MHz").arg(fixed(tuned.frequency, 3)));
    m_swrTwo->replace({ m_scale.point(low, 2), m_scale.point(high, 2) });
    const SweepSummary &s = result.summary;
    // Without a finite minimum the series is emptied, so that no marker is left over from the
    // sweep drawn before.
    m_minMarker->replace(std::isfinite(s.minSwrAntenna) ? QList<QPointF> { m_scale.point(s.minSwrFrequency, s.minSwrAntenna) }
                                                        : QList<QPointF> {});
    m_offChart = above > 0 ? tr("%1 Werte liegen über SWR %2, oberhalb des Diagramms.").arg(above).arg(swrChartTop) : QString();

    // R and X: the antenna's, and the transmitter's where asked for, or where the antenna has
    // nothing to show of a sweep taken at the transmitter.
    const auto rA = runs(antennaShown, [](const SweepRow &r) { return r.antenna.real(); });
    const auto xA = runs(antennaShown, [](const SweepRow &r) { return r.antenna.imag(); });
    const bool antennaEmpty = std::all_of(rA.cbegin(), rA.cend(), [](const QList<QPointF> &run) { return run.isEmpty(); });
    // With a sweep taken at the transmitter and no row with figures, the antenna's runs are all
    // empty, and the transmitter's curves appear even if transmitterRX is false.
    const bool transmitter = transmitterRX || (atTransmitter && antennaEmpty);
    const auto rT = runs(transmitterShown, [](const SweepRow &r) { return r.transmitter.real(); });
    const auto xT = runs(transmitterShown, [](const SweepRow &r) { return r.transmitter.imag(); });
    double valueLow = 0, valueHigh = 0;
    bool any = false;
    for (const auto *all : { &rA, &xA, &rT, &xT }) {
        // Hidden curves must not stretch the axis.
        if (!transmitter && (all == &rT || all == &xT))
            continue;
        for (const QList<QPointF> &run : *all)
            for (const QPointF &p : run) {
                // The first point sets both limits, so the starting zeros don't count as data:
                // values from 40 to 60 give a span of 20, not 60.
                valueLow = any ? std::min(valueLow, p.y()) : p.y();
                valueHigh = any ? std::max(valueHigh, p.y()) : p.y();
                any = true;
            }
    }
    m_rAntenna->setRuns(rA);
    m_xAntenna->setRuns(xA);
    m_rTransmitter->setRuns(rT);
    m_xTransmitter->setRuns(xT);
    m_rTransmitter->setVisible(transmitter);
    m_xTransmitter->setVisible(transmitter);
    QList<QPointF> resonances;
    // Placed at 0 on the shared R and X axis, where the reactance curve crosses zero.
    for (double f : s.resonances)
        resonances << m_scale.point(f, 0);
    m_resonanceMarkers->replace(resonances);

    // Rounds up to the next half: 3.2 becomes 6.4, then 7, then 3.5. The cap of 10 stays 10.
    const double top = std::ceil(swrTop * 2) / 2;
    auto *swrAxis = valueAxis(1, top, tr("SWR (%1 Ω)").arg(QString::number(std::isfinite(result.r0) ? result.r0 : 50.0)));
    // Set again after valueAxis(), so that the axis runs from exactly 1 to top.
    swrAxis->setRange(1, top);
    replaceAxes(m_swrView->chart(), frequencyAxis(m_scale, tr("Frequenz / MHz")), swrAxis);
    // At least 1, so a flat curve or an empty sweep still gets an axis with some height. Values
    // from -30 to 60 have a margin of 4.5 and an axis from -34.5 to 64.5; values from 40 to 60
    // start at 0, as the lower end is never above it.
    const double span = std::max(1.0, valueHigh - valueLow);
    replaceAxes(m_impedanceView->chart(), frequencyAxis(m_scale, tr("Frequenz / MHz")),
                valueAxis(std::min(0.0, valueLow - 0.05 * span), valueHigh + 0.05 * span, tr("R, X / Ω")));

    // The Smith chart: every row, a gap where an end shows nothing; so its indices are the rows'.
    SmithChart::Locus antenna { tr("Antenne"), antennaColour, {}, {} };
    SmithChart::Locus shack { tr("Sender"), transmitterColour, {}, {} };
    const ComplexImpedance gap(undefinedFigure, undefinedFigure);
    for (const SweepRow &row : rows) {
        antenna.frequencies << row.frequency;
        // Appended even for a hidden row: if row 3 is a gap, row 4 is still entry 4, which
        // setHighlight() in point() relies on.
        antenna.points << (antennaShown(row) ? row.antenna : gap);
        shack.frequencies << row.frequency;
        shack.points << (transmitterShown(row) ? row.transmitter : gap);
    }
    if (rows.isEmpty())
        m_smith->clear();
    else
        m_smith->setLoci(result.r0, { antenna, shack });
}

// Expects the result and end that show() drew last, since the positions use its scale and the
// highlight its row order. An index outside the rows, such as -1, takes the pointer off all three
// charts.
void SweepCharts::point(const SweepResult &result, int index, LineEnd at)
{
    if (index < 0 || index >= result.rows.size()) {
        m_swrPointer->clear();
        m_impedancePointer->clear();
        m_smith->setHighlight(-1);
        return;
    }
    const SweepRow &row = result.rows.at(index);
    const bool atTransmitter = at == LineEnd::Transmitter;
    const bool antennaShown = !atTransmitter || row.hasFigures();
    // The antenna's SWR comes first; the transmitter's stands in only for a sweep taken there. A
    // value above 10 is held at the top edge, where its curve has left the chart.
    if (antennaShown && std::isfinite(row.swrAntenna))
        m_swrPointer->replace({ m_scale.point(row.frequency, std::min(row.swrAntenna, swrChartTop)) });
    else if (atTransmitter && std::isfinite(row.swrTransmitter))
        m_swrPointer->replace({ m_scale.point(row.frequency, std::min(row.swrTransmitter, swrChartTop)) });
    else
        m_swrPointer->clear();
    // Chosen once for both parts, so R and X come from the same end. If either is not finite,
    // neither dot is drawn.
    const ComplexImpedance shown = antennaShown ? row.antenna : row.transmitter;
    if (std::isfinite(shown.real()) && std::isfinite(shown.imag()))
        m_impedancePointer->replace({ m_scale.point(row.frequency, shown.real()), m_scale.point(row.frequency, shown.imag()) });
    else
        m_impedancePointer->clear();
    m_smith->setHighlight(index);
}

// Has to run once after construction, as the constructor names no curve. Axis titles and the text
// about values off the chart are made in show() and change with the next call.
void SweepCharts::retranslate()
{
    m_swrAntenna->setName(tr("SWR an der Antenne"));
    m_swrTwo->setName(QString());
    m_swrTransmitter->setName(tr("SWR am Sender"));
    m_rAntenna->setName(tr("R Antenne"));
    m_xAntenna->setName(tr("X Antenne"));
    m_rTransmitter->setName(tr("R Sender"));
    m_xTransmitter->setName(tr("X Sender"));
    m_smith->setEndNames(tr("Antenne"), tr("Sender"));
}
