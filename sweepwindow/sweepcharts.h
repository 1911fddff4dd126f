// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chartkit/chartaxes.h"
#include "physics/lineinput.h"
#include "physics/sweep.h"
#include "physics/tunerstation.h"

#include <QObject>
#include <QString>

class GappedBand;
class GappedLine;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QWidget;
class SmithChart;

// The sweep window's three charts: the SWR at both ends (with the antenna's band of
// uncertainty and the SWR with a tuner), R and X, and the Smith chart with both loci; and the
// pointer on each. The window puts the views where it wants them.
class SweepCharts : public QObject
{
    Q_OBJECT

public:
    // The views are children of `parent`.
    explicit SweepCharts(QWidget *parent);
    ~SweepCharts() override;

    QChartView *swrView() const { return m_swrView; }
    QChartView *impedanceView() const { return m_impedanceView; }
    SmithChart *smith() const { return m_smith; }

    // Draws the rows of `result` (a sweep taken at `at`); `low` to `high` MHz is the span where
    // there are none. R and X at the transmitter where `transmitterRX`; `tuned` the SWR with a
    // tuner, where one is set.
    void show(const SweepResult &result, double low, double high, LineEnd at, bool transmitterRX, const TunedSweep &tuned);
    // What the SWR chart leaves out above its top; empty where nothing.
    const QString &offChart() const { return m_offChart; }
    // The pointer at row `row` of `result` on every chart; none where `row` is -1.
    void point(const SweepResult &result, int row, LineEnd at);
    void retranslate();

signals:
    // The pointer went to `frequency` MHz on one of the charts.
    void pointedAt(double frequency);

private:
    FrequencyScale m_scale;
    QString m_offChart;
    QChartView *m_swrView;
    QChartView *m_impedanceView;
    SmithChart *m_smith;
    GappedBand *m_swrBand;
    GappedLine *m_swrAntenna, *m_swrTransmitter, *m_swrTuned;
    QLineSeries *m_swrTwo;
    GappedLine *m_rAntenna, *m_xAntenna, *m_rTransmitter, *m_xTransmitter;
    QScatterSeries *m_minMarker, *m_resonanceMarkers, *m_swrPointer, *m_impedancePointer;
};
