// SPDX-License-Identifier: GPL-3.0-or-later
// Times a feed line of 20 pieces (cables of three kinds and parts between them) recomputed as
// the windows recompute it on every input change: the main window's figures of the whole line
// with where the watts go, the line window's exact chain with its voltage along every piece,
// and the range over the load's phase where a 75 ohm section is in the line.
//   bench_linechain [rounds]
// Prints the median and the worst of the rounds in ms.

#include "bench/benchreport.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"

#include <QCoreApplication>
#include <QElapsedTimer>

static Cable cableOf(const char *name, double k1, double k2, double k3, double ohm, double vf)
{
    Cable c(QStringLiteral("/cables/%1.cbl").arg(QLatin1String(name)));
    c.name = QLatin1String(name);
    c.k1 = k1;
    c.k2 = k2;
    c.k3 = k3;
    c.impedance = ohm;
    c.velocityFactor = vf;
    c.powerRating = { { 10, 2000 }, { 100, 700 }, { 1000, 180 } };
    return c;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 2000;
    const Cable thin = cableOf("rg-58", -0.00019, 0.00027, 0.0149, 50, 0.66);
    const Cable run = cableOf("lmr-400", 0.0002, 0.00004, 0.0045, 50, 0.85);
    const Cable thick = cableOf("rg-213", 0, 0.0001, 0.007, 50, 0.66);
    LinePieces line;
    for (int i = 0; i < 20; ++i) {
        if (i % 2 == 1)
            line << LinePiece::part(QStringLiteral("part"), 0.05 + 0.01 * i);
        else
            line << LinePiece::cablePiece(i % 3 == 0 ? thin : i % 3 == 1 ? run : thick, 1.5 + i, i == 10);
    }
    LinePieces mixed = line;
    Cable section = thick;
    section.impedance = 75;
    mixed.last() = LinePiece::cablePiece(section, 3.48);

    LineInput in;
    in.pieces = stationLine(line, 0.3);
    in.frequency = 14.2;
    in.power = 750;
    in.swr = 1.8;
    LineInput chain;
    chain.pieces = line;
    chain.frequency = 14.2;
    chain.power = 700;
    chain.impedance = ComplexImpedance(37, -18);
    LineInput ranging = in;
    ranging.pieces = stationLine(mixed, 0.3);
    LineInput window = in;
    window.impedance = chain.impedance;

    QList<double> carried, exact, ranged, lineAt;
    QElapsedTimer timer;
    volatile double sink = 0;
    for (int i = 0; i < rounds; ++i) {
        in.frequency = chain.frequency = 7 + 0.01 * (i % 100);
        timer.start();
        ranging.frequency = window.frequency = in.frequency;
        const FeedLineAnalysis figures = analyseFeedLine(in);
        sink = sink + figures.breakdown.antenna;
        carried << timer.nsecsElapsed() / 1e6;
        timer.start();
        const ChainResult r = lineChain(chain);
        sink = sink + chainVoltage(r).maxVoltage + powerBreakdown(r, in.power, 0.3).antenna;
        exact << timer.nsecsElapsed() / 1e6;
        timer.start();
        sink = sink + analyseFeedLine(ranging).line.totalLoss.high;
        ranged << timer.nsecsElapsed() / 1e6;
        timer.start();
        sink = sink + analyseLineAt(window).voltage.maxVoltage;
        lineAt << timer.nsecsElapsed() / 1e6;
    }
    report("20 pieces: whole-line figures, watts", carried, 48);
    report("20 pieces: exact chain, voltage, watts", exact, 48);
    report("20 pieces with a 75 ohm section: ranges", ranged, 48);
    report("20 pieces: the line window's analysis (chain, path, voltage, watts)", lineAt, 48);
    return 0;
}
