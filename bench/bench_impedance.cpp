// SPDX-License-Identifier: GPL-3.0-or-later
// Times the line window: an input change until its figures are recomputed and the window
// with its Smith chart (or, with "tuner", its tuner tab comparing a T in both places) is
// painted again.
//   bench_impedance [rounds] [tuner]
// Prints the median and the worst of the rounds in ms, for changes of R, X, the velocity
// factor and the main window's length.

#include "bench/benchreport.h"
#include "linewindow/linewindow.h"
#include "chartkit/smithchart.h"
#include "testsupport/testcables.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    const bool tuner = argc > 2 && QByteArray(argv[2]) == "tuner";

    // 30 m of RG-58 on 160 m, read at the transmitter: the busiest case (the VF +-1 % rows).
    const Cable cable = rg58Cable();
    LineWindow w;
    w.setLine(cableLine(cable, 30, 1.8, 100));
    w.findChild<QComboBox *>(QStringLiteral("comboBoxAt"))->setCurrentIndex(1);
    if (tuner) {
        w.findChild<QComboBox *>(QStringLiteral("comboBoxTunerNetwork"))->setCurrentIndex(5);
        w.findChild<QComboBox *>(QStringLiteral("comboBoxTunerPlace"))->setCurrentIndex(3);
    }
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    QTest::qWait(200);

    auto *r = w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxR"));
    auto *x = w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxX"));
    auto *vf = w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxVf"));
    QList<double> all;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        switch (i % 4) {
        case 0:
            r->setValue(5 + i % 50);
            break;
        case 1:
            x->setValue(-200 + i % 400);
            break;
        case 2:
            vf->setValue(0.6 + 0.001 * (i % 100));
            break;
        case 3:
            w.setLine(cableLine(cable, 20 + i % 40, 1.8, 100));
            break;
        }
        // Everything the change touched, painted now rather than at the next frame.
        w.repaint();
        all << timer.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
    }
    report(tuner ? "input change with a T in both places, painted" : "input change, recomputed and painted", all, 48);
    return 0;
}
