// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"
#include "testsupport/childwidget.h"
#include "comparewindow/comparewindow.h"
#include "linewindow/linewindow.h"
#include "mainwindow/widget.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

// A system that measures in US units: the window starts in feet, and the comparison and the
// line window follow.
class TestFeetByDefault : public QObject
{
    Q_OBJECT

private slots:
    void startsInFeet();
};

void TestFeetByDefault::startsInFeet()
{
    QTemporaryDir dir;
    AppPaths::setAllFromFile(dir.filePath(QStringLiteral("velmora")));
    // The cable folder is the temporary directory itself, so the window's scan at start-up finds
    // a.cbl there.
    AppPaths::setFolder(dir.path(), CableFolder);
    QFile cable(dir.filePath(QStringLiteral("a.cbl")));
    QVERIFY(cable.open(QIODevice::WriteOnly) && cable.write("name=A\nk1=0.001\nk2=0.0001\nk3=0.015\nvelocityfactor=0.66\n") > 0);
    // Closing flushes the text to disk. The window reads the folder in its constructor, so the
    // file must be complete before that.
    cable.close();

    Widget w;
    QCOMPARE(child<QComboBox>(w, "comboBoxLengthUnit")->currentIndex(), 1);
    QCOMPARE(child<QLabel>(w, "label_3")->text(), QStringLiteral("Länge / ft"));
    auto *length = child<QDoubleSpinBox>(w, "spinBoxL");
    QCOMPARE(length->value(), 100.0); // 100 ft
    // The limit of 10000 m over 0.3048 is 32808.399 ft at three decimals.
    QCOMPARE(length->maximum(), 32808.399);
    child<QComboBox>(w, "comboBoxCable")->setCurrentIndex(0);

    QTest::mouseClick(child<QPushButton>(w, "compareButton"), Qt::LeftButton);
    auto *compare = w.findChild<CompareWindow *>();
    QCOMPARE(compare->model()->headerData(CompareModel::Per100m, Qt::Horizontal).toString(), QStringLiteral("dB / 100 ft"));
    Cable a(QStringLiteral("a.cbl"));
    a.k1 = 0.001;
    a.k2 = 0.0001;
    a.k3 = 0.015;
    // Loss grows in proportion to length, so the figure for 100 m times 0.3048 is the one for 100
    // ft. Filling the band list selects its first entry, which sets the 1.8 MHz used here.
    QCOMPARE(compare->model()->index(0, CompareModel::Per100m).data(CompareModel::SortRole).toDouble(),
             a.attenuation(1.8, 100) * 0.3048);
    QCOMPARE(lineLength(compare->model()->input().pieces), 30.48);

    QTest::mouseClick(child<QPushButton>(w, "impedanceButton"), Qt::LeftButton);
    auto *line = w.findChild<LineWindow *>();
    QVERIFY(child<QLabel>(*line, "stationLabel")->text().contains(QLatin1String("100.000 ft")));
    // 299792458 * 0.66 / 1.8e6 is 109.924 m; divided by 0.3048 that is 360.643 ft.
    QCOMPARE(child<QLabel>(*line, "wavelengthLabel")->text(),
             QString::number(299792458.0 * 0.66 / 1.8e6 / 0.3048, 'f', 3));
    // Metres again: the comparison says per 100 m.
    child<QComboBox>(w, "comboBoxLengthUnit")->setCurrentIndex(0);
    QCOMPARE(compare->model()->headerData(CompareModel::Per100m, Qt::Horizontal).toString(), QStringLiteral("dB / 100 m"));
    // The window keeps the length in metres beside the field, so 100 ft comes back as 30.48 m.
    QCOMPARE(length->value(), 30.48);
}

int main(int argc, char *argv[])
{
    // A US user's session: the environment on Linux, Qt's default locale everywhere (Windows
    // takes the system's from its regional settings).
    qputenv("LC_ALL", "en_US.UTF-8");
    qputenv("LANG", "en_US.UTF-8");
    QApplication app(argc, argv);
    // The Widget constructor asks QLocale() whether to start in feet, so the default must be set
    // before the test runs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestFeetByDefault test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_feetbydefault.moc"
