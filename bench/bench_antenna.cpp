// SPDX-License-Identifier: GPL-3.0-or-later
// Times the antenna: a 40 m doublet (20 m of AWG 12 at 12 m over average ground) computed by
// nec2c on the fourteen bands (those it can be segmented for; no result kept between rounds),
// and the length chart of its ladder line, 100 lengths on the nine HF bands with the tuner in
// the shack, once NEC has run.
//   bench_antenna [rounds]
// Prints the median and the worst of the rounds in ms.

#include "bench/benchreport.h"
#include "nec/necrun.h"
#include "physics/antennaload.h"
#include "station/bandpresets.h"
#include "testsupport/testcables.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 5;
    if (necProgram().isEmpty()) {
        std::fputs("bench_antenna: nec2c is not installed\n", stderr);
        return 1;
    }
    AntennaModel doublet;
    doublet.length = 20;
    doublet.height = 12;
    QList<double> bands;
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
        if (antennaComputableAt(doublet, preset->frequency))
            bands << preset->frequency;
    }
    QList<double> ms;
    QElapsedTimer timer;
    Result<NecImpedances> z = NecImpedances();
    for (int i = 0; i < rounds; ++i) {
        // A model of its own each round: nothing kept from the round before.
        doublet.height = 12 + 1e-9 * i;
        timer.start();
        z = antennaImpedances(doublet, bands);
        ms << timer.nsecsElapsed() / 1e6;
        if (!z) {
            std::fprintf(stderr, "bench_antenna: %s\n", qPrintable(z.error()));
            return 1;
        }
    }
    report(QStringLiteral("NEC-2, 20 m doublet, %1 of the 14 bands, %2 segments").arg(bands.size()).arg(z->segments).toUtf8().constData(), ms);

    QList<AntennaPoint> hf;
    for (const SweepPoint &p : z->points) {
        if (p.frequency < 30)
            hf << AntennaPoint { p.frequency, p.impedance };
    }
    const Cable ladder = cableOf(QStringLiteral("/cables/window-line-553.cbl"), QStringLiteral("Window line"), 0, 1.3e-5, 0.00062, 395, 0.91);
    const LineInput line = piecesLine({ LinePiece::cablePiece(ladder, 15, true) }, 7.1, 100, 0.1);
    const QList<double> lengths = chartLengths(5, 24.8, 0.2);
    ms.clear();
    volatile qsizetype sink = 0;
    for (int i = 0; i < rounds * 20; ++i) {
        timer.start();
        sink = sink + analyseLineLengths(line, hf, TunerSettings(), lengths).best.size();
        ms << timer.nsecsElapsed() / 1e6;
    }
    report(QStringLiteral("length chart, %1 lengths, %2 bands").arg(lengths.size()).arg(hf.size()).toUtf8().constData(), ms);
    return 0;
}
