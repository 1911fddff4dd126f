// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of every window in a given state, for the README and for looking at a change in
// both languages:
//   screenshots <output folder> <de|en> <cable folder> <sweep file> <open-end sweep> <shorted-end sweep>
// Run on a real display (tools/screenshots.sh starts Xvfb). Writes mainwindow, compare, exposure, antenna,
// impedance, sweep, cabledialog, measure, geometry and feed-line pictures (suffix -de for German).

#include "programpaths/apppaths.h"
#include "cableeditor/cabledialog.h"
#include "comparewindow/comparewindow.h"
#include "exposurewindow/exposurewindow.h"
#include "antennawindow/antennawindow.h"
#include "feedlineeditor/feedlinedialog.h"
#include "linewindow/linewindow.h"
#include "geometrydialog/geometrydialog.h"
#include "measuredialog/measuredialog.h"
#include "programpaths/programlayout.h"
#include "sweepwindow/sweepwindow.h"
#include "mainwindow/widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

QString g_out;
QString g_suffix;

void save(QWidget *w, const QString &name)
{
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        std::fprintf(stderr, "%s was not shown\n", qPrintable(name));
    QTest::qWait(300);
    const QString path = g_out + QLatin1Char('/') + name + g_suffix + QLatin1String(".png");
    if (!w->grab().save(path))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}

template<class T>
T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no %s", name);
    return c;
}

int selectCable(QComboBox *list, const QString &file)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i).endsWith(QLatin1Char('(') + file + QLatin1Char(')'))) {
            list->setCurrentIndex(i);
            return i;
        }
    }
    qFatal("no cable %s", qPrintable(file));
}

Cable shippedCable(const QString &file)
{
    const QString path = AppPaths::fileInFolder(file, CableFolder);
    Cable c(path);
    c.load(path);
    return c;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 7) {
        std::fprintf(stderr, "usage: screenshots <output folder> <de|en> <cable folder> <sweep file> <open> <short>\n");
        return 2;
    }
    g_out = args.at(1);
    const bool english = args.at(2) == QLatin1String("en");
    g_suffix = english ? QString() : QStringLiteral("-de");
    AppPaths::setAllFromFile(QCoreApplication::applicationFilePath());
    AppPaths::setFolder(args.at(3), CableFolder);
    QTranslator catalogue;
    if (english) {
        if (!catalogue.load(QStringLiteral(VELMORA_QM_FILE)))
            qFatal("no english.qm");
        QCoreApplication::installTranslator(&catalogue);
    } else if (loadToolkitGerman()) {
        QCoreApplication::installTranslator(&toolkitGerman);
    }

    Widget w;
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("ecoflex-10.cbl"));
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(8); // 10 m
    child<QDoubleSpinBox>(&w, "spinBoxL")->setValue(30);
    child<QSpinBox>(&w, "spinBoxPower")->setValue(750);
    child<QDoubleSpinBox>(&w, "spinBoxSwr")->setValue(1.8);
    child<QDoubleSpinBox>(&w, "spinBoxExtraLoss")->setValue(0.3);
    save(&w, QStringLiteral("mainwindow"));
    // Over the rating: thin cable, full power.
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("airborne-5.cbl"));
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(10); // 2 m
    save(&w, QStringLiteral("mainwindow-over"));
    // Over a voltage rating: an RF peak rating of 400 V at 1 kW and SWR 2 at the transmitter.
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("aircell-5.cbl"));
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(4); // 20 m
    child<QSpinBox>(&w, "spinBoxPower")->setValue(1000);
    child<QComboBox>(&w, "comboBoxSwrAt")->setCurrentIndex(1);
    child<QDoubleSpinBox>(&w, "spinBoxSwr")->setValue(2);
    save(&w, QStringLiteral("mainwindow-voltage"));
    child<QComboBox>(&w, "comboBoxSwrAt")->setCurrentIndex(0);
    child<QDoubleSpinBox>(&w, "spinBoxSwr")->setValue(1.8);
    child<QSpinBox>(&w, "spinBoxPower")->setValue(750);

    // The feed line in pieces: a jumper, a coax switch, the main run, a pigtail at the rotator.
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("ecoflex-10.cbl"));
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(4); // 20 m
    w.setFeedLine({ LinePiece::cablePiece(shippedCable(QStringLiteral("rg-58-u.cbl")), 2),
                    LinePiece::part(english ? QStringLiteral("Coax switch") : QStringLiteral("Koaxschalter"), 0.2),
                    LinePiece::cablePiece(Cable(), 0, true),
                    LinePiece::cablePiece(shippedCable(QStringLiteral("rg-213-u.cbl")), 3) });
    save(&w, QStringLiteral("mainwindow-line"));
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<FeedLineDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no feed-line editor");
        dialog->setCurrentPiece(1);
        save(dialog, QStringLiteral("feedline"));
        dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>(&w, "feedLineButton"), Qt::LeftButton);
    // A 75 ohm quarter-wave section at the antenna: the figures are ranges.
    w.setFeedLine({ LinePiece::cablePiece(Cable(), 0, true),
                    LinePiece::cablePiece(shippedCable(QStringLiteral("rg-11-u.cbl")), 3.48) });
    save(&w, QStringLiteral("mainwindow-ranged"));
    QTest::mouseClick(child<QPushButton>(&w, "impedanceButton"), Qt::LeftButton);
    {
        auto *line = w.findChild<LineWindow *>();
        line->setGiven(ComplexImpedance(112.5, 0), LineEnd::Antenna);
        child<QTabWidget>(line, "chartTabs")->setCurrentIndex(1);
        save(line, QStringLiteral("impedance-line-voltage"));
        child<QTabWidget>(line, "chartTabs")->setCurrentIndex(2);
        save(line, QStringLiteral("impedance-line-watts"));
        child<QTabWidget>(line, "chartTabs")->setCurrentIndex(0);
        line->setGiven(ComplexImpedance(50, 0), LineEnd::Antenna);
        line->hide();
    }
    w.setFeedLine({ LinePiece::cablePiece(Cable(), 0, true) });

    // The comparison, with three curves.
    child<QComboBox>(&w, "comboBoxCable")->setCurrentIndex(
            selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("ecoflex-10.cbl")));
    QTest::mouseClick(child<QPushButton>(&w, "compareButton"), Qt::LeftButton);
    auto *compare = w.findChild<CompareWindow *>();
    compare->check(AppPaths::fileInFolder(QStringLiteral("rg-213-u.cbl"), CableFolder));
    compare->check(AppPaths::fileInFolder(QStringLiteral("lmr-400.cbl"), CableFolder));
    compare->resize(1400, 620);
    save(compare, QStringLiteral("compare"));
    compare->hide();

    // The RF exposure window for the same station, at 10 m from the antenna.
    QTest::mouseClick(child<QPushButton>(&w, "exposureButton"), Qt::LeftButton);
    auto *exposure = w.findChild<ExposureWindow *>();
    exposure->findChild<QCheckBox *>(QStringLiteral("atDistanceBox"))->setChecked(true);
    save(exposure, QStringLiteral("exposure"));
    exposure->hide();

    // The antenna window: a 40 m doublet (20 m at 12 m) fed with window line, the chart of its
    // length on the HF bands.
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("window-line-553.cbl"));
    child<QDoubleSpinBox>(&w, "spinBoxL")->setValue(15);
    QTest::mouseClick(child<QPushButton>(&w, "antennaButton"), Qt::LeftButton);
    {
        auto *antenna = w.findChild<AntennaWindow *>();
        // Its bands, 40 m to 10 m.
        for (const char *band : { "band_160m", "band_80m" })
            child<QCheckBox>(antenna, band)->setChecked(false);
        antenna->compute();
        antenna->resize(1200, 800);
        save(antenna, QStringLiteral("antenna"));
        antenna->hide();
    }
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("ecoflex-10.cbl"));

    // The line window: an analyser's reading in the shack, 30 m of RG-58 on 160 m.
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("rg-58-u.cbl"));
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(0);
    child<QSpinBox>(&w, "spinBoxPower")->setValue(100);
    QTest::mouseClick(child<QPushButton>(&w, "impedanceButton"), Qt::LeftButton);
    auto *line = w.findChild<LineWindow *>();
    child<QComboBox>(line, "comboBoxAt")->setCurrentIndex(1);
    child<QDoubleSpinBox>(line, "spinBoxR")->setValue(7.28);
    child<QDoubleSpinBox>(line, "spinBoxX")->setValue(24.49);
    save(line, QStringLiteral("impedance"));
    // The voltage along the same line, at the power of a linear.
    child<QSpinBox>(&w, "spinBoxPower")->setValue(750);
    child<QTabWidget>(line, "chartTabs")->setCurrentIndex(1);
    save(line, QStringLiteral("impedance-voltage"));
    child<QTabWidget>(line, "chartTabs")->setCurrentIndex(0);
    child<QSpinBox>(&w, "spinBoxPower")->setValue(100);

    // The tuner: 2000 ohm at the end of 30 m of RG-213 on 20 m, a T in the shack or at the antenna.
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("rg-213-u-belden-8267.cbl"));
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(4);
    child<QDoubleSpinBox>(&w, "spinBoxL")->setValue(30);
    line->setGiven(ComplexImpedance(2000, 0), LineEnd::Antenna);
    child<QComboBox>(line, "comboBoxTunerNetwork")->setCurrentIndex(5);
    child<QComboBox>(line, "comboBoxTunerPlace")->setCurrentIndex(3);
    save(line, QStringLiteral("impedance-tuner"));
    // Ladder line or coax: the sources' doublet, 91.44 m at 3.6 MHz into 7670 - j760 ohm,
    // through the 600 ohm open-wire line picked in the line window, an automatic L.
    child<QComboBox>(line, "comboBoxTunerNetwork")->setCurrentIndex(0);
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(1);
    child<QDoubleSpinBox>(&w, "spinBoxL")->setValue(91.44);
    {
        QComboBox *mainRun = child<QComboBox>(line, "comboBoxMainRun");
        const int ladder = mainRun->findText(QStringLiteral("open-wire-2-mm-150-mm.cbl"), Qt::MatchContains);
        mainRun->setCurrentIndex(ladder);
        emit mainRun->activated(ladder);
    }
    line->setGiven(ComplexImpedance(7670, -760), LineEnd::Antenna);
    save(line, QStringLiteral("impedance-ladder"));
    child<QDoubleSpinBox>(&w, "spinBoxL")->setValue(30);
    child<QComboBox>(line, "comboBoxTunerPlace")->setCurrentIndex(0);
    child<QTabWidget>(line, "chartTabs")->setCurrentIndex(0);
    child<QComboBox>(line, "comboBoxAt")->setCurrentIndex(1);
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("rg-58-u.cbl"));
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(0);
    child<QDoubleSpinBox>(line, "spinBoxR")->setValue(7.28);
    child<QDoubleSpinBox>(line, "spinBoxX")->setValue(24.49);

    // An analyser's sweep of a 40 m dipole in the shack, through the same 30 m of RG-58.
    child<QComboBox>(&w, "comboBoxBand")->setCurrentIndex(2);
    emit line->measurementChosen(args.at(4));
    line->hide();
    auto *sweep = w.findChild<SweepWindow *>();
    if (!sweep)
        qFatal("no sweep window");
    sweep->pointAt(7.1);
    auto *sweepTabs = child<QTabWidget>(sweep, "tabWidget");
    const char *pages[] = { "sweep", "sweep-rx", "sweep-smith", "sweep-table" };
    for (int i = 0; i < 4; ++i) {
        sweepTabs->setCurrentIndex(i);
        save(sweep, QLatin1String(pages[i]));
    }
    // A T in the shack set at 7.1 MHz: how far the setting carries.
    sweepTabs->setCurrentIndex(0);
    child<QComboBox>(sweep, "comboBoxTunerNetwork")->setCurrentIndex(5);
    child<QComboBox>(sweep, "comboBoxTunerPlace")->setCurrentIndex(1);
    sweep->setTuneFrequency(7.1);
    save(sweep, QStringLiteral("sweep-tuner"));
    child<QComboBox>(sweep, "comboBoxTunerPlace")->setCurrentIndex(0);
    sweep->hide();
    selectCable(child<QComboBox>(&w, "comboBoxCable"), QStringLiteral("ecoflex-10.cbl"));

    // The editor with a shipped cable, on each of its tabs.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<CableDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            qFatal("no editor");
        save(dialog, QStringLiteral("cabledialog"));
        auto *tabs = dialog->findChild<QTabWidget *>();
        for (int i = 1; tabs && i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            save(dialog, QStringLiteral("cabledialog-tab%1").arg(i));
        }
        // "Aus Messung...": 20 m of RG-213 measured open and shorted.
        MeasureDialog measure(dialog);
        measure.setLength(20);
        measure.setFiles(args.at(5), args.at(6));
        save(&measure, QStringLiteral("measure"));
        measure.hide();
        // "Aus Geometrie...": window line of #18 copper-clad steel at 25 mm, where the
        // cladding's limit shows.
        GeometryDialog geometry(dialog);
        child<QComboBox>(&geometry, "comboBoxShape")->setCurrentIndex(1);
        QComboBox *fill = child<QComboBox>(&geometry, "comboBoxDielectric");
        fill->setCurrentIndex(fill->findData(int(Surroundings::WindowLine)));
        child<QDoubleSpinBox>(&geometry, "spinBoxDiameter")->setValue(1.024);
        child<QDoubleSpinBox>(&geometry, "spinBoxOuter")->setValue(25);
        child<QComboBox>(&geometry, "comboBoxMaterial")->setCurrentIndex(int(ConductorMaterial::CopperCladSteel));
        save(&geometry, QStringLiteral("geometry"));
        geometry.hide();
        dialog->reject();
    });
    QTest::mouseClick(child<QPushButton>(&w, "changeButton"), Qt::LeftButton);
    return 0;
}
