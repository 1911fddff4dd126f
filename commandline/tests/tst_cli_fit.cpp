// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"
#include "cabletypes/cable.h"
#include "commandline/commandline.h"
#include "physics/geometry.h"
#include "physics/feedline.h"
#include "physics/cablefigures.h"
#include "cabletypes/fit.h"
#include "commandline/help.h"
#include "physics/lineimpedance.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"
#include "sweepfile/sweepfile.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <cerrno>

// `velmora fit`: the editor's fit.
class TestCliFit : public CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpFolder(); }
    void fitIsTheEditors();
};

void TestCliFit::fitIsTheEditors()
{
    // One file holds the forms a point may take: blanks, a comma, a semicolon or a tab between the
    // numbers, blanks around them, comments on a line or after a point, and an empty line. Five
    // points must come out.
    const QString file = writePoints(QStringLiteral("points.txt"),
                                     "# RG-58 from the datasheet\n"
                                     "10 4.6\n"
                                     "50,10.8   # a comment after the point\n"
                                     "\n"
                                     "144;19.3\n"
                                     "430\t37.2\n"
                                     "  1296   71  \n");
    const QJsonObject o = json({ "fit", file }).object();
    // The same five points by hand. The other five places are zero by C++ initialisation, and the
    // call passes no count of points, so the arrays must not be shortened to five.
    double f[10] = { 10, 50, 144, 430, 1296 }, d[10] = { 4.6, 10.8, 19.3, 37.2, 71 };
    const FitResult fit = fitCoefficients(f, d);
    // Both sides come from the same points, so one separator misread in the file shows up as a
    // different k1, k2 or k3.
    QCOMPARE(o.value(QLatin1String("k1")).toDouble(), fit.k1);
    QCOMPARE(o.value(QLatin1String("k2")).toDouble(), fit.k2);
    QCOMPARE(o.value(QLatin1String("k3")).toDouble(), fit.k3);
    QCOMPARE(o.value(QLatin1String("error")).toDouble(), fit.error);
    // The warning flags are compared with the functions that decide them, so moving a threshold
    // there does not break this test.
    QCOMPARE(o.value(QLatin1String("implausible")).toBool(), coefficientsImplausible(fit.k1, fit.k2, fit.k3));
    QCOMPARE(o.value(QLatin1String("residual_too_large")).toBool(), residualTooLarge(fit.error));

    // Plain: the editor's six digits, and the warnings it would show.
    const Run plain = run({ "fit", writePoints(QStringLiteral("bad.txt"), "10 4\n50 9\n144 15\n430 8\n") });
    // A warning is not an error: the coefficients are still printed and the exit code stays 0.
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.contains(QLatin1String("Warning: the fit gives physically implausible coefficients")));
    double g[10] = { 10, 50, 144, 430 }, h[10] = { 4, 9, 15, 8 };
    // Six significant digits as QString::number writes them with 'g'; the label's padding is part
    // of the comparison.
    QVERIFY(plain.out.contains(QLatin1String("k3:       ") + QString::number(fitCoefficients(g, h).k3, 'g', 6)));
}

QTEST_GUILESS_MAIN(TestCliFit)
#include "tst_cli_fit.moc"
