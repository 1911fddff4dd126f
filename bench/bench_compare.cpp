// SPDX-License-Identifier: GPL-3.0-or-later
// Times the comparison window and the editor's chart with a large cable folder:
//   bench_compare <cable folder> [rounds]
// Prints, in ms: the first frame of the comparison window after the click, a change of
// frequency or length with the window open (recompute and re-sort), and a cell edit in
// the editor until its chart is drawn again.

#include "programpaths/apppaths.h"
#include "bench/benchreport.h"
#include "chartkit/cablechart.h"
#include "cableeditor/cabledialog.h"
#include "comparewindow/comparewindow.h"
#include "mainwindow/widget.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

// Notes when a widget of the comparison window is painted for the first time.
class FirstPaint : public QObject
{
public:
    bool table = false;
    bool chart = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            const auto named = [watched](const char *name) {
                const QObject *parent = watched->parent();
                return watched->objectName() == QLatin1String(name)
                        || (parent && parent->objectName() == QLatin1String(name));
            };
            table = table || named("compareTable");
            chart = chart || named("compareChart");
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_compare <cable folder> [rounds]\n");
        return 2;
    }
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 200;
    AppPaths::setAllFromFile(QCoreApplication::applicationFilePath());
    AppPaths::setFolder(QString::fromLocal8Bit(argv[1]), CableFolder);

    Widget w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return 1;
    auto *cables = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    cables->setCurrentIndex(0);
    std::printf("cables: %d\n", cables->count());

    // The click until both halves of the window have been drawn once.
    FirstPaint painted;
    app.installEventFilter(&painted);
    QElapsedTimer timer;
    timer.start();
    w.findChild<QPushButton *>(QStringLiteral("compareButton"))->click();
    while (!(painted.table && painted.chart) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    report("comparison window, first frame", { timer.nsecsElapsed() / 1e6 }, 34);
    app.removeEventFilter(&painted);

    auto *f = w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxF"));
    auto *length = w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxL"));
    const double frequencies[] = { 1.8, 3.6, 7.1, 14.2, 28.5, 50.5, 145, 435, 1270, 2400 };
    QList<double> change;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        if (i % 2)
            f->setValue(frequencies[i % 10]);
        else
            length->setValue(10.0 + i);
        change << timer.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
    }
    report("frequency or length, re-sorted", change, 34);

    CableDialog dialog(&w);
    Cable first(QStringLiteral("x.cbl"));
    first.load(w.findChild<CompareWindow *>()->model()->cable(0).filePath);
    dialog.setCable(first);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return 1;
    QList<double> edit;
    for (int i = 0; i < rounds; ++i) {
        const QModelIndex cell = dialog.model.index(i % 10, 1);
        timer.start();
        dialog.model.setData(cell, cell.data().toDouble() * (i % 2 ? 1.25 : 0.8));
        dialog.chart()->viewport()->repaint();
        edit << timer.nsecsElapsed() / 1e6;
    }
    report("editor chart after a cell edit", edit, 34);
    return 0;
}
