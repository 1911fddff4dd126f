// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: saves cable files from a process of its own, so that a test can kill it
// in the middle of a save or run two of it at once.
//   cablesaver loop <file>               saves records A and B in turn until killed
//   cablesaver new <file> <tag> <count>  saves <count> new cables wanting the name <file>

#include "cabletypes/cable.h"

#include <QCoreApplication>

#include <cstdio>

// Record A or B: every field tells which one it is, so a mix shows.
Cable variant(const QString &path, int which)
{
    Cable c(path);
    const QString tag = which ? QStringLiteral("B") : QStringLiteral("A");
    c.name = QStringLiteral("record %1").arg(tag);
    c.manufacturer = tag;
    c.dealer = tag.repeated(200);
    c.remarks = (tag + QLatin1Char('\n')).repeated(500);
    c.k1 = which ? 0.002 : 0.001;
    c.k2 = which ? 2e-05 : 1e-05;
    c.k3 = which ? 0.02 : 0.01;
    c.error = which ? 0.2 : 0.1;
    for (int i = 0; i < 10; ++i) {
        c.f[i] = (which ? 100 : 10) * (i + 1);
        c.d[i] = (which ? 20 : 2) * (i + 1);
    }
    return c;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args.at(1) == QLatin1String("loop")) {
        std::printf("ready\n");
        std::fflush(stdout);
        for (int n = 0;; ++n) {
            if (!variant(args.at(2), n % 2).save())
                return 1;
        }
    }
    if (args.size() == 5 && args.at(1) == QLatin1String("new")) {
        for (int n = 0; n < args.at(4).toInt(); ++n) {
            Cable c = variant(args.at(2), 0);
            c.name = QStringLiteral("%1 %2").arg(args.at(3)).arg(n);
            if (!c.saveAsNew())
                return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: cablesaver loop <file> | new <file> <tag> <count>\n");
    return 2;
}
