// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/cablechart.h"

#include "physics/modeldeviation.h"
#include "rf/constants.h"

#include <QCursor>
#include <QEvent>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QToolTip>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

// Draws loss over frequency on two logarithmic axes. setCables() and setMarkDeviations() store
// their value and redraw through rebuild(), while setFrequency() only moves the vertical line as
// long as the axis range stays the same. rebuild() drops the old series, fixes the frequency axis,
// samples each model and splits it at the span of the support points, adds the markers, then
// scales the loss axis and places the frequency line last. m_curves and m_frequencyLine point to
// series owned by the chart, so they hold only until the next rebuild().
constexpr int samples = 160; // over three and a half decades: smooth at any window size
const QColor missedColour(220, 30, 30);

} // namespace

// hasModel keeps its default, true, so rebuild() draws a curve as well; a caller that wants the
// points alone has to clear the flag.
ChartCable ChartCable::of(const Cable &cable, const QColor &colour)
{
    ChartCable c;
    c.name = cable.name;
    c.colour = colour;
    c.k1 = cable.k1;
    c.k2 = cable.k2;
    c.k3 = cable.k3;
    for (int i = 0; i < 10; ++i) {
        // Neither a zero nor a negative figure can stand on a logarithmic axis, so such entries of
        // the table are skipped.
        if (cable.f[i] > 0 && cable.d[i] > 0)
            c.points << QPointF(cable.f[i], cable.d[i]);
    }
    c.span = cable.span();
    return c;
}

double ChartCable::per100m(double frequency) const
{
    const double par[3] = { k1, k2, k3 };
    return attenuationModel(frequency, par);
}

// The chart takes ownership of the axes and keeps them through rebuild(), which removes series
// only. No series exists yet, so m_frequencyLine stays null until the first rebuild().
CableChart::CableChart(QWidget *parent)
    : QChartView(parent)
    , m_x(new QLogValueAxis)
    , m_y(new QLogValueAxis)
    , m_frequency(undefinedFigure)
{
    setRenderHint(QPainter::Antialiasing);
    QChart *c = chart();
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setMargins(QMargins(4, 4, 4, 4));
    for (QLogValueAxis *axis : { m_x, m_y }) {
        axis->setBase(10);
        axis->setLabelFormat(QStringLiteral("%g"));
        axis->setMinorTickCount(-1); // the 2 ... 9 of each decade
    }
    m_x->setRange(lowestFrequency, highestFrequency);
    m_y->setRange(1, 100);
    c->addAxis(m_x, Qt::AlignBottom);
    c->addAxis(m_y, Qt::AlignLeft);
    retranslate();
}

CableChart::~CableChart() = default;

QColor CableChart::palette(int i)
{
    static const QColor colours[8] = { QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44),
                                       QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194),
                                       QColor(127, 127, 127), QColor(23, 190, 207) };
    // In C++ the remainder keeps the sign of i, hence the second step: -1 gives -1, then 7; 9
    // gives 1.
    return colours[((i % 8) + 8) % 8];
}

void CableChart::retranslate()
{
    m_x->setTitleText(tr("Frequenz / MHz"));
    m_y->setTitleText(tr("Dämpfung / dB pro 100 m"));
}

// The axis titles are stored as finished strings, so a new translator changes them only when they
// are set again.
void CableChart::changeEvent(QEvent *event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CableChart::setCables(const QList<ChartCable> &cables)
{
    m_cables = cables;
    rebuild();
}

void CableChart::setMarkDeviations(bool on)
{
    m_markDeviations = on;
    rebuild();
}

void CableChart::setFrequency(double frequency)
{
    // Stored first because frequencyRange() reads it. At 4000 MHz the upper end becomes 4000
    // instead of 3000 and everything is sampled anew; going back to 145 MHz narrows the axis and
    // rebuilds again, unless a point still needs the width.
    m_frequency = frequency;
    // A frequency beyond the axis (630 m, 6 cm) widens it, and the curves with it.
    if (frequencyRange() != std::make_pair(m_low, m_high))
        rebuild();
    else
        placeFrequencyLine();
}

std::pair<double, double> CableChart::frequencyRange() const
{
    // Starting from the fixed limits means the range can grow but never shrink below them: a point
    // at 0.5 MHz gives 0.5 to 3000.
    double low = lowestFrequency;
    double high = highestFrequency;
    const auto include = [&](double f) {
        // Rejects NaN too, which stands for no frequency. rebuild() takes the logarithm of high /
        // low and needs both positive and finite.
        if (f > 0 && std::isfinite(f)) {
            low = std::min(low, f);
            high = std::max(high, f);
        }
    };
    for (const ChartCable &cable : m_cables) {
        for (const QPointF &p : cable.points)
            include(p.x());
    }
    include(m_frequency);
    return { low, high };
}

double CableChart::deviation(const ChartCable &cable, const QPointF &point)
{
    return modelDeviation(cable.per100m(point.x()), point.y());
}

QString CableChart::deviationText(double percent)
{
    // A negative number brings its own sign, so only the plus is added: 12.34 gives "+12.3 %",
    // -3.21 gives "-3.2 %".
    return QStringLiteral("%1%2 %").arg(percent >= 0 ? QStringLiteral("+") : QString())
            .arg(percent, 0, 'f', 1);
}

void CableChart::attach(QAbstractSeries *series, bool inLegend)
{
    // The series must belong to the chart before an axis can be attached, and its legend marker
    // exists only from here on.
    chart()->addSeries(series);
    series->attachAxis(m_x);
    series->attachAxis(m_y);
    if (!inLegend) {
        for (QLegendMarker *marker : chart()->legend()->markers(series))
            marker->setVisible(false);
    }
}

QLineSeries *CableChart::addLine(const QString &name, const QColor &colour, Qt::PenStyle style,
                                 const QList<QPointF> &points)
{
    auto *series = new QLineSeries;
    series->setName(name);
    QPen pen(colour);
    pen.setWidthF(2);
    pen.setStyle(style);
    series->setPen(pen);
    series->replace(points);
    // Dashed pieces carry the same name as the solid line, so only the solid one gets a legend
    // entry.
    attach(series, style == Qt::SolidLine);
    return series;
}

void CableChart::rebuild()
{
    // This deletes the series as well, so the pointers kept in m_curves and m_frequencyLine must
    // be dropped with it.
    chart()->removeAllSeries();
    m_curves.clear();
    m_frequencyLine = nullptr;

    // The loss axis spans what is drawn; a log axis shows nothing at or below 0.
    double low = std::numeric_limits<double>::infinity();
    double high = 0;
    const auto include = [&](double value) {
        if (value > 0 && std::isfinite(value)) {
            low = std::min(low, value);
            high = std::max(high, value);
        }
    };

    std::tie(m_low, m_high) = frequencyRange();
    m_x->setRange(m_low, m_high);
    // Equal steps in the logarithm, that is a constant ratio between neighbours: from 1 to 3000
    // MHz, 159 steps of about 0.0504, each frequency some 5 % above the last.
    const double step = std::log(m_high / m_low) / (samples - 1);
    for (const ChartCable &cable : std::as_const(m_cables)) {
        Curve curve;
        if (cable.hasModel) {
            // The model drawn in up to three pieces: below, over and above the span.
            QList<QPointF> below, inside, above;
            QList<double> fs;
            // The last sample is m_high itself, since a rounded exp() could land just above it and
            // be dropped by the range check below.
            for (int i = 0; i < samples; ++i)
                fs << (i == samples - 1 ? m_high : m_low * std::exp(step * i));
            // The ends of the span become samples of their own, so that the solid and the dashed
            // pieces meet exactly there and not at the nearest sample.
            if (cable.span.valid())
                fs << cable.span.low << cable.span.high;
            std::sort(fs.begin(), fs.end());
            for (double f : std::as_const(fs)) {
                if (f < m_low || f > m_high)
                    continue;
                const double v = cable.per100m(f);
                // A model can fall to zero or below at some frequencies; those samples are left
                // out, as the axis cannot show them.
                if (!(v > 0) || !std::isfinite(v))
                    continue;
                include(v);
                // With a span of 10 to 1000 MHz, 10 goes into below and inside, 100 into inside
                // alone, 1000 into inside and above. Without a valid span the whole curve is
                // solid.
                if (!cable.span.valid() || (f >= cable.span.low && f <= cable.span.high))
                    inside << QPointF(f, v);
                if (cable.span.valid() && f <= cable.span.low)
                    below << QPointF(f, v);
                if (cable.span.valid() && f >= cable.span.high)
                    above << QPointF(f, v);
            }
            curve.solid = addLine(cable.name, cable.colour, Qt::SolidLine, inside);
            for (const QList<QPointF> &piece : { below, above }) {
                // A single point makes no line, so dashed may hold no, one or two series.
                if (piece.size() >= 2)
                    curve.dashed << addLine(cable.name, cable.colour, Qt::DashLine, piece);
            }
        }

        QList<QPointF> met, missed;
        for (const QPointF &p : cable.points) {
            include(p.y());
            // Without marking or without a model no point counts as missed, and all of them stay
            // in the cable's colour.
            const bool bad = m_markDeviations && cable.hasModel && isLargeModelDeviation(deviation(cable, p));
            (bad ? missed : met) << p;
        }
        const auto scatter = [&](const QList<QPointF> &points, const QColor &colour) {
            auto *series = new QScatterSeries;
            series->setName(cable.name);
            series->setMarkerSize(9);
            series->setColor(colour);
            series->setBorderColor(colour.darker(130));
            series->replace(points);
            // A cable with a model has its legend entry from the solid line. Without one the
            // markers carry it, and the colour check keeps the series of missed points out.
            attach(series, !cable.hasModel && colour == cable.colour);
            return series;
        };
        curve.points = scatter(met, cable.colour);
        if (m_markDeviations) {
            curve.badPoints = scatter(missed, missedColour);
            for (QScatterSeries *series : { curve.points, curve.badPoints }) {
                // The handler holds its own copy of the cable, so it does not depend on m_cables,
                // and the connection ends when the series is deleted.
                connect(series, &QScatterSeries::hovered, this, [this, cable](const QPointF &point, bool state) {
                    if (state)
                        QToolTip::showText(QCursor::pos(), deviationText(deviation(cable, point)), this);
                    else
                        QToolTip::hideText();
                });
            }
        }
        m_curves << curve;
    }

    // high is still 0 when nothing positive was drawn. Otherwise a factor of 1.5 leaves equal room
    // at both ends of a logarithmic axis: losses from 2 to 30 give 1.33 to 45.
    if (high > 0)
        m_y->setRange(low / 1.5, high * 1.5);
    else
        m_y->setRange(1, 100);

    m_frequencyLine = new QLineSeries;
    QPen pen(QColor(90, 90, 90));
    pen.setStyle(Qt::DashDotLine);
    m_frequencyLine->setPen(pen);
    attach(m_frequencyLine, false);
    // Has to follow the setting of the loss axis, because the line runs from its minimum to its
    // maximum.
    placeFrequencyLine();
}

void CableChart::placeFrequencyLine()
{
    // setFrequency() may be called before the first rebuild(); the stored frequency is then drawn
    // once the line exists.
    if (!m_frequencyLine)
        return;
    // NaN fails both comparisons, which clears the line.
    const bool shown = m_frequency >= m_low && m_frequency <= m_high;
    if (shown)
        m_frequencyLine->replace({ QPointF(m_frequency, m_y->min()), QPointF(m_frequency, m_y->max()) });
    else
        m_frequencyLine->clear();
}
