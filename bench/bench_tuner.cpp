// SPDX-License-Identifier: GPL-3.0-or-later
// Times the tuner's solver: one solution for a load, as the line window finds one at every
// input change, with the automatic L networks and with the least-loss T (both capacitors up
// to 250 pF), over loads from 2 to 2500 ohm with and without reactance, 1.8 to 54 MHz.
//   bench_tuner [rounds]
// Prints the median and the worst of the rounds in ms.

#include "bench/benchreport.h"
#include "physics/tuner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 500;
    const ComplexImpedance loads[] = { { 2, 0 }, { 12.5, 40 }, { 50, -300 }, { 300, 150 }, { 2000, 0 }, { 2500, -900 } };
    const double bands[] = { 1.85, 3.7, 7.1, 14.2, 28.5, 52 };
    QList<double> l, t;
    QElapsedTimer timer;
    volatile double sink = 0;
    for (int i = 0; i < rounds; ++i) {
        const ComplexImpedance load = loads[i % 6];
        const double frequency = bands[(i / 6) % 6];
        TunerSettings s;
        timer.start();
        sink = sink + matchTuner(load, 50, frequency, 100, s).loss;
        l << timer.nsecsElapsed() / 1e6;
        s.network = TunerNetwork::T;
        timer.start();
        sink = sink + matchTuner(load, 50, frequency, 100, s).loss;
        t << timer.nsecsElapsed() / 1e6;
    }
    report("one tuner: automatic L", l, 40);
    report("one tuner: least-loss T", t, 40);
    return 0;
}
