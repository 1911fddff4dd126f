// SPDX-License-Identifier: GPL-3.0-or-later
// Times the sweep: a 10,001-point analyser file parsed and transformed through the line, the
// sweep window's first frame with it, and the pointer's read-out on its chart.
//   bench_sweep [rounds]
// Prints the median and the worst of the rounds in ms.

#include "bench/benchreport.h"
#include "physics/sweep.h"
#include "sweepfile/sweepfile.h"
#include "sweepwindow/sweepwindow.h"
#include "testsupport/testcables.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 20;

    // A 40 m dipole read in the shack through 30 m of RG-58, 10,001 points from 5 to 9 MHz.
    const Cable cable = rg58Cable();
    QList<SweepPoint> antenna;
    for (int i = 0; i <= 10000; ++i) {
        const double f = 5 + i * 0.0004;
        antenna.append({ f, { 65 * f * f / 50.41, 780 * (f / 7.1 - 7.1 / f) }, i + 1 });
    }
    LineInput in = cableLine(cable, 30, 0, 0);
    in.mainVelocityFactor = 0.66;
    in.at = LineEnd::Antenna;
    const SweepResult shack = analyseSweep(in, antenna);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dipole.s1p"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(touchstoneText(sweepEnd(shack.rows, LineEnd::Transmitter), 50, {}));
    file.close();

    in.at = LineEnd::Transmitter;
    QList<double> parse;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        const SweepReadResult read = readSweepFile(path);
        const SweepResult result = analyseSweep(in, read->points);
        parse << timer.nsecsElapsed() / 1e6;
        if (result.rows.size() != 10001)
            return 1;
    }
    report("10,001 points parsed and transformed", parse);

    const LineInput station = cableLine(cable, 30, 7.1, 100);
    QList<double> first, pointer;
    for (int i = 0; i < std::max(3, rounds / 4); ++i) {
        timer.start();
        SweepWindow w;
        w.setLine(station);
        if (!w.load(path))
            return 1;
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            return 1;
        w.repaint();
        first << timer.nsecsElapsed() / 1e6;
        QTest::qWait(100);
        QChartView *view = w.swrChart();
        for (int j = 0; j < 50; ++j) {
            const QPointF at = view->chart()->mapToPosition(QPointF(5.2 + j * 0.07, 2));
            timer.start();
            QTest::mouseMove(view->viewport(), at.toPoint());
            // What the move changed, painted as the next frame paints it.
            QCoreApplication::processEvents();
            pointer << timer.nsecsElapsed() / 1e6;
        }
    }
    report("sweep window, first frame", first);
    report("pointer on the chart, read-out painted", pointer);
    return 0;
}
