// SPDX-License-Identifier: GPL-3.0-or-later
// Times the exposure window's table: every one of the fourteen bands evaluated through a line
// of three pieces (a jumper, a switch, the main run), as after any change in the window;
// both FCC classes with a distance.
//   bench_exposure [rounds]
// Prints the median and the worst of the rounds in ms.

#include "bench/benchreport.h"
#include "physics/exposureanalysis.h"
#include "station/bandpresets.h"
#include "testsupport/testcables.h"

#include <QCoreApplication>
#include <QElapsedTimer>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    const Cable rg58 = rg58Cable();
    const Cable rg213 = cableOf(QStringLiteral("/cables/rg-213.cbl"), QStringLiteral("RG-213"), 0, 0.00018, 0.0044, 50, 0.66);
    const LineInput line = piecesLine({ LinePiece::cablePiece(rg58, 2), LinePiece::part(QStringLiteral("switch"), 0.2),
                                          LinePiece::cablePiece(rg213, 30, true) },
        14.2, 750, 0.3);
    QList<ExposureBand> bands;
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset)
        bands << ExposureBand { preset->frequency, true, 2.15, Mode::Ssb, 1.8 };
    ExposureSettings s;
    s.distance = 10;
    s.onMinutes = 2;
    s.offMinutes = 3;
    QList<double> ms;
    QElapsedTimer timer;
    volatile double sink = 0;
    for (int i = 0; i < rounds; ++i) {
        bands[i % bands.size()].gainDbi = 2.15 + (i % 7);
        timer.start();
        sink = sink + analyseExposureTable(line, bands, s).bands.size();
        ms << timer.nsecsElapsed() / 1e6;
    }
    report("exposure table of 14 bands, 3 pieces", ms);
    return 0;
}
