// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/pointerchartview.h"

#include <QMouseEvent>

// Passes the x value under the pointer to a callback for moves within the plot area, then hands
// the event on to QChartView; with an empty callback it reports nothing.
PointerChartView::PointerChartView(QChart *chart, QWidget *parent, std::function<void(double)> pointed)
    : QChartView(chart, parent)
    , m_pointed(std::move(pointed))
{
    setMouseTracking(true);
    setRenderHint(QPainter::Antialiasing);
}

void PointerChartView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pointed && chart()->plotArea().contains(event->position()))
        m_pointed(chart()->mapToValue(event->position()).x());
    QChartView::mouseMoveEvent(event);
}
