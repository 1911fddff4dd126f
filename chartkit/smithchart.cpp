// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/smithchart.h"

#include "reports/figuretext.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <cmath>

namespace {

// Draws a Smith chart that shows either one line, with load, input and the path between them, or a
// set of loci over frequency. setLine() and setLoci() each put the other's data out of use and set
// the reference resistance m_r0. Impedances become reflection coefficients in gamma() and are then
// scaled to pixels. draw() takes the size as an argument and so serves both the widget and
// picture(), while tooltips and the pointer search use the widget's own size.
const double gridValues[] = { 0.2, 0.5, 1.0, 2.0, 5.0 };
const QColor loadColour(200, 40, 40);
const QColor inputColour(30, 100, 200);
const QColor pathColour(40, 140, 60);
// Reach of a tooltip around a point; frequencyAt() searches three times as far.
constexpr double pickRadius = 8; // px
// Room between the chart's rim and the widget's edge for the reactance labels (+j1 at the
// top, -j1 at the bottom).
constexpr double rimMargin = 34; // px
// Must stay well below rimMargin: a label 16 px high centred here ends 22 px beyond the rim,
// within the 34 px kept free.
constexpr double labelDistance = 14; // px beyond the rim

double chartRadius(const QSize &size)
{
    // A widget of 468 by 500 gives 234 - 34 = 200. The lower limit keeps the radius positive in a
    // tiny widget, since draw() divides by it.
    return std::max(10.0, std::min(size.width(), size.height()) / 2.0 - rimMargin);
}

} // namespace

SmithChart::SmithChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("smithChart"));
    // Qt then does not clear the background, so draw() has to fill the whole area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves arrive only while a button is held, and pointedAt() would not follow
    // the pointer.
    setMouseTracking(true);
}

void SmithChart::setLine(double r0, const ComplexImpedance &load, const ComplexImpedance &input, const QList<ComplexImpedance> &path,
                         const QString &note)
{
    m_note = note;
    m_loci.clear();
    // The highlight is an index into the loci just dropped, so it cannot be kept.
    m_highlight = -1;
    m_hasLine = true;
    m_r0 = r0;
    m_load = load;
    m_input = input;
    m_path = path;
    update();
}

void SmithChart::setLoci(double r0, const QList<Locus> &loci)
{
    // m_load and m_input keep their old values, but without m_hasLine neither draw() nor tipAt()
    // uses them.
    m_hasLine = false;
    m_path.clear();
    m_note.clear();
    m_r0 = r0;
    m_loci = loci;
    m_highlight = -1;
    update();
}

// The index applies to the points of every locus; -1 shows none, and drawLoci() checks it against
// each length. An unchanged index costs no repaint.
void SmithChart::setHighlight(int index)
{
    if (index == m_highlight)
        return;
    m_highlight = index;
    update();
}

void SmithChart::clear()
{
    m_hasLine = false;
    m_loci.clear();
    m_highlight = -1;
    m_note.clear();
    m_path.clear();
    update();
}

void SmithChart::setEndNames(const QString &load, const QString &input)
{
    m_loadName = load;
    m_inputName = input;
    update();
}

// (z - r0) / (z + r0): with r0 = 50, 50 Ω lies at the centre, 100 Ω at 1/3, a short at -1.
QPointF SmithChart::gamma(const ComplexImpedance &z, double r0)
{
    // The quotient of two infinities would be NaN, so the limit is given directly.
    if (std::isinf(z.real()))
        return { 1, 0 }; // an open
    const ComplexImpedance g = (z - r0) / (z + r0);
    return { g.real(), g.imag() };
}

QPointF SmithChart::place(const QPointF &g, const QSize &size)
{
    const double radius = chartRadius(size);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Widget coordinates grow downwards, so y is negated to put inductive reactance in the upper
    // half.
    return centre + QPointF(g.x() * radius, -g.y() * radius);
}

QPointF SmithChart::position(const ComplexImpedance &z) const
{
    return place(gamma(z, m_r0), size());
}

QString SmithChart::describe(const ComplexImpedance &z) const
{
    return impedanceText(z) + QStringLiteral(" Ω");
}

// Loci are searched first, then the two ends of the line, then its path. An empty string means
// nothing is near.
QString SmithChart::tipAt(const QPointF &pos) const
{
    if (!m_loci.isEmpty()) {
        double best = pickRadius;
        QString tip;
        for (const Locus &locus : m_loci) {
            for (qsizetype i = 0; i < locus.points.size(); ++i) {
                const double d = QLineF(position(locus.points.at(i)), pos).length();
                // best shrinks with each hit, so the nearest point wins, and of equally near ones
                // the last. A point without figures has a NaN distance and fails the comparison.
                if (d <= best) {
                    best = d;
                    tip = QStringLiteral("%1, %2 MHz: %3").arg(locus.name, QString::number(locus.frequencies.value(i), 'f', 4),
                                                               describe(locus.points.at(i)));
                }
            }
        }
        return tip;
    }
    if (!m_hasLine)
        return QString();
    const auto near = [&](const ComplexImpedance &z) { return QLineF(position(z), pos).length() <= pickRadius; };
    // The ends come before the path, so that their names are shown even where path points lie just
    // as near.
    if (near(m_load))
        return m_loadName + QStringLiteral(": ") + describe(m_load);
    if (near(m_input))
        return m_inputName + QStringLiteral(": ") + describe(m_input);
    double best = pickRadius;
    QString tip;
    for (const ComplexImpedance &z : m_path) {
        const double d = QLineF(position(z), pos).length();
        if (d <= best) {
            best = d;
            tip = describe(z);
        }
    }
    return tip;
}

bool SmithChart::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = tipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        // The event counts as handled even without a tip, so it does not go on to the parent
        // widget.
        return true;
    }
    return QWidget::event(event);
}

void SmithChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    draw(p, size());
}

// Draws the same content as the widget, highlight included, at a size independent of the window.
QImage SmithChart::picture(const QSize &size) const
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    draw(p, size);
    return image;
}

void SmithChart::draw(QPainter &p, const QSize &size) const
{
    p.fillRect(QRect(QPoint(), size), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = chartRadius(size);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    const auto at = [&](double gx, double gy) { return centre + QPointF(gx * radius, -gy * radius); };
    // Square around a circle given in chart units. As y points up there, the top left corner is at
    // gy + r.
    const auto circle = [&](double gx, double gy, double r) {
        return QRectF(at(gx - r, gy + r), at(gx + r, gy - r));
    };

    // The grid, inside the unit circle.
    QPainterPath unit;
    unit.addEllipse(circle(0, 0, 1));
    p.save();
    // The reactance circles reach far beyond the chart; clipping leaves just their arcs inside the
    // rim.
    p.setClipPath(unit);
    p.setPen(QPen(QColor(190, 190, 190), 1));
    // Resistance r has its centre at r / (1 + r) and the radius 1 / (1 + r): for 1, both are 0.5.
    // All these circles touch at the open, (1, 0).
    for (double r : gridValues)
        p.drawEllipse(circle(r / (1 + r), 0, 1 / (1 + r)));
    for (double x : gridValues) {
        // Reactance x has its centre at (1, 1 / x) and the radius 1 / x: for 2, the centre (1,
        // 0.5) and radius 0.5. The negative value mirrors it below the axis.
        p.drawEllipse(circle(1, 1 / x, 1 / x));
        p.drawEllipse(circle(1, -1 / x, 1 / x));
    }
    p.drawLine(at(-1, 0), at(1, 0));
    // Ends the clipping, which would cut off the outer half of the rim and the labels outside it.
    p.restore();
    p.setPen(QPen(QColor(110, 110, 110), 1.5));
    p.drawEllipse(circle(0, 0, 1));

    // Labels: resistance on the real axis, reactance at the rim.
    QFont small = p.font();
    // The point size is -1 for a font set in pixels; the lower limit covers that case too.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.8));
    p.setFont(small);
    p.setPen(QColor(90, 90, 90));
    for (double r : gridValues) {
        // Where the resistance circle crosses the real axis on the left: 1 at the centre, 0.2 at
        // -0.667.
        const QPointF left = at((r - 1) / (r + 1), 0);
        p.drawText(QRectF(left.x() + 2, left.y() + 1, 30, 14), Qt::AlignLeft | Qt::AlignTop, QString::number(r));
    }
    for (double x : gridValues) {
        for (int sign : { 1, -1 }) {
            // Where the arc x meets the rim: Gamma = (jx - 1)/(jx + 1).
            const ComplexImpedance g = ComplexImpedance(-1, sign * x) / ComplexImpedance(1, sign * x);
            // The label distance in chart units: at a radius of 200 px, 1 + 14 / 200 = 1.07. For x
            // = 1 the rim point is j, so +j1 stands at the top.
            const double out = 1 + labelDistance / radius;
            const QPointF rim = at(g.real() * out, g.imag() * out);
            p.drawText(QRectF(rim.x() - 20, rim.y() - 8, 40, 16), Qt::AlignCenter,
                       (sign > 0 ? QStringLiteral("+j") : QStringLiteral("−j")) + QString::number(x));
        }
    }

    // Loci take the place of the line, its ends and its note.
    if (!m_loci.isEmpty()) {
        drawLoci(p, size);
        return;
    }
    if (!m_hasLine)
        return;
    // The load's SWR circle: where its reflection would lie on a lossless line.
    const QPointF gl = gamma(m_load, m_r0);
    const double swrRadius = std::hypot(gl.x(), gl.y());
    // A load of -r0 has no finite reflection, and NaN figures have none either; the circle is then
    // left out.
    if (std::isfinite(swrRadius)) {
        p.setPen(QPen(loadColour, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle(0, 0, swrRadius));
    }
    // The way along the line: a lossy line spirals inwards.
    QPolygonF way;
    for (const ComplexImpedance &z : m_path) {
        const QPointF g = gamma(z, m_r0);
        // Points without figures are dropped and their neighbours joined, unlike in drawLoci(),
        // which leaves a gap.
        if (std::isfinite(g.x()) && std::isfinite(g.y()))
            way << at(g.x(), g.y());
    }
    p.setPen(QPen(pathColour, 2));
    p.drawPolyline(way);
    // The ends, named.
    const auto end = [&](const ComplexImpedance &z, const QColor &colour, const QString &name) {
        const QPointF g = gamma(z, m_r0);
        if (!std::isfinite(g.x()) || !std::isfinite(g.y()))
            return;
        const QPointF c = at(g.x(), g.y());
        p.setPen(QPen(colour.darker(130), 1));
        p.setBrush(colour);
        p.drawEllipse(c, 5, 5);
        p.setPen(colour.darker(140));
        // Right of the point, or left of it where the name would run past the edge (an open
        // at the chart's right rim). Not clipped to its box: the width measured and the width
        // drawn differ by a pixel with some fonts (Windows' GDI).
        const double width = p.fontMetrics().horizontalAdvance(name) + 2;
        if (c.x() + 7 + width <= size.width())
            p.drawText(QRectF(c.x() + 7, c.y() - 16, width, 16), Qt::AlignLeft | Qt::AlignBottom | Qt::TextDontClip, name);
        else
            p.drawText(QRectF(c.x() - 7 - width, c.y() - 16, width, 16), Qt::AlignRight | Qt::AlignBottom | Qt::TextDontClip, name);
    };
    // The ends are drawn over the path, and the input last, so it covers the load where both
    // coincide.
    end(m_load, loadColour, m_loadName);
    end(m_input, inputColour, m_inputName);
    if (!m_note.isEmpty()) {
        p.setPen(QColor(90, 90, 90));
        p.drawText(QRectF(4, size.height() - 20, size.width() - 8, 18), Qt::AlignLeft | Qt::AlignVCenter, m_note);
    }
}

void SmithChart::drawLoci(QPainter &p, const QSize &size) const
{
    const double radius = chartRadius(size);
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // Writes the pixel position and tells whether it is finite; the position may be used only when
    // the result is true.
    const auto at = [&](const ComplexImpedance &z, QPointF *point) {
        const QPointF g = gamma(z, m_r0);
        *point = centre + QPointF(g.x() * radius, -g.y() * radius);
        return std::isfinite(g.x()) && std::isfinite(g.y());
    };
    int legend = 0;
    for (const Locus &locus : m_loci) {
        // A point without figures (NaN) is a gap: no line across it.
        QList<QPolygonF> runs(1);
        QPointF point;
        // A new run begins only after one with points, so several gaps in a row count as one: A,
        // B, NaN, NaN, C gives the runs A B and C.
        for (const ComplexImpedance &z : locus.points) {
            if (at(z, &point))
                runs.last() << point;
            else if (!runs.last().isEmpty())
                runs.append(QPolygonF());
        }
        p.setPen(QPen(locus.colour, 2));
        p.setBrush(Qt::NoBrush);
        for (const QPolygonF &run : std::as_const(runs)) {
            // A point between two gaps has no line to show it, so it becomes a small circle.
            if (run.size() == 1)
                p.drawEllipse(run.first(), 1.5, 1.5);
            else
                p.drawPolyline(run);
        }
        // The lowest frequency hollow, the highest filled: the way the sweep runs.
        if (!runs.first().isEmpty()) {
            p.drawEllipse(runs.first().first(), 4, 4);
            p.setBrush(locus.colour);
            // A gap at the end leaves an empty last run; the final point is then in the run before
            // it, which exists because the first run is not empty. The markers rely on points in
            // rising order of frequency.
            p.drawEllipse(runs.last().isEmpty() ? runs.at(runs.size() - 2).last() : runs.last().last(), 4, 4);
        }
        // The range is checked before the access, and a highlighted point without figures gets no
        // ring.
        if (m_highlight >= 0 && m_highlight < locus.points.size() && at(locus.points.at(m_highlight), &point)) {
            p.setPen(QPen(Qt::black, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(point, 7, 7);
        }
        p.setPen(locus.colour.darker(130));
        // The first locus is named at the bottom, each further one 16 px higher.
        p.drawText(QRectF(4, size.height() - 20 - 16 * legend, size.width() - 8, 18), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("— ") + locus.name);
        ++legend;
    }
}

// Nearest locus point within 24 px of the pointer, or NaN when there is none.
double SmithChart::frequencyAt(const QPointF &pos) const
{
    double best = 3 * pickRadius, frequency = std::nan("");
    for (const Locus &locus : m_loci) {
        for (qsizetype i = 0; i < locus.points.size(); ++i) {
            const double d = QLineF(position(locus.points.at(i)), pos).length();
            if (d <= best) {
                best = d;
                frequency = locus.frequencies.value(i);
            }
        }
    }
    return frequency;
}

void SmithChart::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_loci.isEmpty()) {
        const double f = frequencyAt(event->position());
        // Away from the curves no signal is sent, so receivers keep the last frequency they were
        // given.
        if (std::isfinite(f))
            emit pointedAt(f);
    }
    QWidget::mouseMoveEvent(event);
}
