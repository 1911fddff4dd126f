// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tunerschematic.h"

#include "reports/figuretext.h"

#include <QPainter>
#include <QPainterPath>

// Draws a matching network as parts on or between two horizontal wires, with a caption above and a
// name at each end. New data is stored first, then a layout pass and a repaint are requested;
// painting later works from the stored members and the widget's size, font and palette. The size
// hints and the painting use the same margins and row heights, so a change to one needs the
// matching change in the other.
TunerSchematic::TunerSchematic(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tunerSchematic"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The note is painted only when the network has no elements; with parts present it is stored but
// not shown.
void TunerSchematic::setNetwork(const TunerResult &tuner, const QString &caption, const QString &source, const QString &load,
                                const QString &note)
{
    m_tuner = tuner;
    m_caption = caption;
    m_source = source;
    m_load = load;
    m_note = note;
    // The minimum width depends on the labels and end names just stored, so the layout must ask
    // for it again; update() alone would repaint at the old limits.
    updateGeometry();
    update();
}

QSize TunerSchematic::sizeHint() const
{
    const QFontMetrics fm(font());
    // With a line height of 16 this gives 150 pixels: paintEvent then puts the upper wire at 50
    // and the lower at 124, which leaves room for a 32 pixel coil between them.
    return { 380, 5 * fm.height() + 70 };
}

QSize TunerSchematic::minimumSizeHint() const
{
    QSize size = sizeHint();
    // Room for the ends' names and a step between parts that holds half a label on either
    // side of a part (a series part's label spans two steps).
    const QFontMetrics fm(font());
    int widest = 0;
    for (const QString &label : labels())
        widest = std::max(widest, fm.horizontalAdvance(label));
    const int steps = int(m_tuner.elements.size()) + 1;
    // The 28 is the two 14 pixel margins of paintEvent. Three parts make four steps; with a widest
    // label of 90 pixels each step gets 53, so 212 pixels go between the ends.
    size.setWidth(std::max(240, fm.horizontalAdvance(m_source) + fm.horizontalAdvance(m_load) + 28
                                        + steps * std::max(40, widest / 2 + 8)));
    return size;
}

void TunerSchematic::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm(font());
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(QPen(ink, 1.5));
    p.drawText(QRect(0, 0, width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, m_caption);
    const int top = 2 * fm.height() + 18;
    const int bottom = height() - fm.height() - 10;
    const int left = fm.horizontalAdvance(m_source) + 14;
    const int right = width() - fm.horizontalAdvance(m_load) - 14;
    p.drawText(QRect(0, top - fm.height() / 2, left - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter, m_source);
    p.drawText(QRect(right + 6, top - fm.height() / 2, width() - right - 6, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, m_load);
    if (m_tuner.elements.isEmpty()) {
        // Straight through where nothing needs matching; where nothing matches, no wire joins
        // the ends: a through line would say the tuner passes the power.
        if (m_tuner.matched()) {
            p.drawLine(left, top, right, top);
            p.drawLine(left, bottom, right, bottom);
        } else {
            p.setPen(QPen(ink, 1.5, Qt::DashLine));
            p.drawLine(left, top, left + 12, top);
            p.drawLine(right - 12, top, right, top);
            p.drawLine(left, bottom, left + 12, bottom);
            p.drawLine(right - 12, bottom, right, bottom);
            p.setPen(QPen(ink, 1.5));
        }
        if (!m_note.isEmpty())
            p.drawText(QRect(left, top + 6, right - left, bottom - top - 12), Qt::AlignCenter | Qt::TextWordWrap, m_note);
        return;
    }
    const QStringList names = labels();
    const int n = int(m_tuner.elements.size());
    // n parts divide the wire into n + 1 equal steps: from 50 to 290 with two parts, the step is
    // 80 and the parts sit at 130 and 210.
    const double step = double(right - left) / (n + 1);
    // The wires, then each part over them.
    double x = left;
    p.drawLine(QPointF(left, bottom), QPointF(right, bottom));
    const auto capacitor = [&](QPointF centre, bool vertical) {
        const double gap = 4, plate = 11;
        if (vertical) {
            p.drawLine(centre + QPointF(-plate, -gap), centre + QPointF(plate, -gap));
            p.drawLine(centre + QPointF(-plate, gap), centre + QPointF(plate, gap));
        } else {
            p.drawLine(centre + QPointF(-gap, -plate), centre + QPointF(-gap, plate));
            p.drawLine(centre + QPointF(gap, -plate), centre + QPointF(gap, plate));
        }
    };
    // Four Bézier humps in a row, each ending where the next begins. The normal is the quarter
    // step turned by 90 degrees, so a coil drawn downwards bulges to the left, away from its
    // label, and one drawn to the right bulges below the wire, away from the label above.
    const auto coil = [&](QPointF from, QPointF to) {
        QPainterPath path(from);
        const QPointF d = (to - from) / 4;
        const QPointF normal = QPointF(-d.y(), d.x()) * 0.9;
        for (int k = 0; k < 4; ++k) {
            const QPointF a = from + d * k;
            path.cubicTo(a + normal, a + d + normal, a + d);
        }
        p.drawPath(path);
    };
    for (int k = 0; k < n; ++k) {
        const TunerElement &e = m_tuner.elements.at(k);
        const double at = left + step * (k + 1);
        // Labels are matched to parts by index, so labels() must give one entry per element in the
        // same order.
        const QString &name = names.at(k);
        if (e.shunt) {
            p.drawLine(QPointF(x, top), QPointF(at, top));
            // A shunt part leaves the upper wire unbroken, so the next stretch starts at the joint
            // itself.
            x = at;
            const double middle = (top + bottom) / 2.0;
            if (e.coil) {
                p.drawLine(QPointF(at, top), QPointF(at, middle - 16));
                coil(QPointF(at, middle - 16), QPointF(at, middle + 16));
                p.drawLine(QPointF(at, middle + 16), QPointF(at, bottom));
            } else {
                // The leads stop 4 pixels from the middle, the same distance as the capacitor's
                // gap, so they meet the plates.
                p.drawLine(QPointF(at, top), QPointF(at, middle - 4));
                capacitor(QPointF(at, middle), true);
                p.drawLine(QPointF(at, middle + 4), QPointF(at, bottom));
            }
            p.drawEllipse(QPointF(at, top), 2.5, 2.5);
            p.drawEllipse(QPointF(at, bottom), 2.5, 2.5);
            p.drawText(QRectF(at + 14, middle - fm.height() / 2.0, fm.horizontalAdvance(name) + 4, fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, name);
        } else {
            // Half the part's length along the wire: 18 for a coil, and for a capacitor the plate
            // gap. The wire stops this far before the centre and resumes as far behind it.
            const double half = e.coil ? 18 : 4;
            p.drawLine(QPointF(x, top), QPointF(at - half, top));
            if (e.coil)
                coil(QPointF(at - half, top), QPointF(at + half, top));
            else
                capacitor(QPointF(at, top), false);
            x = at + half;
            p.drawText(QRectF(at - step, top - 16 - fm.height(), 2 * step, fm.height()), Qt::AlignCenter, name);
        }
    }
    // Closes the upper wire from the last part to the load's end.
    p.drawLine(QPointF(x, top), QPointF(right, top));
}
