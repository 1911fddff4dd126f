// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChartView>

#include <functional>

// A chart that tells where the pointer is over its plot area, in the chart's x value: the
// windows show that point's figures.
class PointerChartView : public QChartView
{
public:
    PointerChartView(QChart *chart, QWidget *parent, std::function<void(double)> pointed);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    std::function<void(double)> m_pointed;
};
