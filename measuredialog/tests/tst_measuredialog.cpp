// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/childwidget.h"
#include "measuredialog/measuredialog.h"
#include "testsupport/textfit.h"

#include <QApplication>
#include <QFile>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The measurement dialog: sweeps of a known line give its cable type, in metres or feet;
// a refused file or a measurement without figures keeps OK off and says why; both languages.
class TestMeasureDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void knownLineGivesItsCable();
    void inFeet();
    void refusedAndWhy();
    void velocityFactorWithoutAFit();
    void textsInBothLanguagesFit_data();
    void textsInBothLanguagesFit();

private:
    QString write(const QString &name, bool open, double low, double high, double step);
    QTemporaryDir m_dir;
    QTranslator m_english;
    Cable m_line;
};

void TestMeasureDialog::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
    m_line = Cable(QStringLiteral("known.cbl"));
    m_line.k1 = 0.002;
    m_line.k2 = 0.00008;
    m_line.k3 = 0.012;
}

// A sweep of 10 m of the known line (VF 0.66) as an analyser writes it.
QString TestMeasureDialog::write(const QString &name, bool open, double low, double high, double step)
{
    QList<SweepPoint> points;
    for (int i = 0; low + i * step <= high + 1e-9; ++i) {
        const double f = low + i * step;
        const LineConstants c = lineConstants(m_line, f, 0.66);
        const std::complex<double> t = std::tanh(c.gamma * 10.0);
        points.append({ f, open ? c.zo / t : c.zo * t, 0 });
    }
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(touchstoneText(points, 50, {}));
    return path;
}

void TestMeasureDialog::knownLineGivesItsCable()
{
    MeasureDialog d;
    d.setLength(10);
    d.setFiles(write(QStringLiteral("open.s1p"), true, 1, 100, 0.5), write(QStringLiteral("short.s1p"), false, 1, 100, 0.5));
    QVERIFY2(d.problem().isEmpty(), qPrintable(d.problem()));
    QVERIFY(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    const Cable c = d.cable();
    QVERIFY(c.name.isEmpty());
    QVERIFY(std::fabs(c.velocityFactor - 0.66) < 1e-6);
    QCOMPARE(c.impedance, 50.0);
    QVERIFY(std::fabs(c.attenuation(50, 100) - m_line.attenuation(50, 100)) < 1e-3 * m_line.attenuation(50, 100));
    QVERIFY(child<QLabel>(d, "resultLabel")->text().contains(QStringLiteral("Verkürzungsfaktor: 0.660")));
}

// In feet the length is typed in feet (to the thousandth, 0.3 mm): the same cable.
void TestMeasureDialog::inFeet()
{
    MeasureDialog d;
    d.setFeet(true);
    d.setLength(32.808);
    d.setFiles(write(QStringLiteral("open.s1p"), true, 1, 100, 0.5), write(QStringLiteral("short.s1p"), false, 1, 100, 0.5));
    QVERIFY2(d.problem().isEmpty(), qPrintable(d.problem()));
    QVERIFY(std::fabs(d.measurement().velocityFactor - 0.66 * 32.808 * 0.3048 / 10) < 1e-9);
    QVERIFY(d.cable().remarks.contains(QLatin1String(" ft.")));
}

void TestMeasureDialog::refusedAndWhy()
{
    MeasureDialog d;
    QVERIFY(!d.problem().isEmpty()); // nothing chosen yet
    QVERIFY(!child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    const QString bad = m_dir.filePath(QStringLiteral("bad.csv"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("f,R,X\n7,50,0\n7,50,1\n");
    file.close();
    d.setLength(10);
    d.setFiles(bad, QString());
    QCOMPARE(d.problem(), QStringLiteral("bad.csv:3: die Frequenz 7 MHz noch einmal (zuerst in Zeile 2)"));
    QVERIFY(child<QLabel>(d, "noteLabel")->text().contains(QLatin1String("bad.csv:3")));
    // Above the first quarter-wave resonance: refused until the velocity factor is guessed.
    d.setFiles(write(QStringLiteral("open.s1p"), true, 10, 60, 0.5), write(QStringLiteral("short.s1p"), false, 10, 60, 0.5));
    QCOMPARE(d.measurement().problem, MeasureProblem::StartsAboveQuarterWave);
    QVERIFY(d.cable().name.isEmpty() && !d.measurement().hasFit);
}

// A 290 mm cable, 100 to 500 MHz, open end only: one resonance, read a little beyond a full
// reflection. OK takes the velocity factor it found, without a fit; the note says why there
// is no loss and what to measure for one; the impedance is not called measured.
void TestMeasureDialog::velocityFactorWithoutAFit()
{
    QList<SweepPoint> points;
    for (int i = 0; i <= 100; ++i) {
        const double f = 100 + 4 * i;
        const LineConstants c = lineConstants(m_line, f, 0.66);
        const std::complex<double> z = c.zo / std::tanh(c.gamma * 0.29);
        const std::complex<double> gamma = (z - 50.0) / (z + 50.0) * 1.02;
        points.append({ f, 50.0 * (1.0 + gamma) / (1.0 - gamma), 0 });
    }
    const QString path = m_dir.filePath(QStringLiteral("short-cable-open.s1p"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(touchstoneText(points, 50, {}));
    file.close();
    MeasureDialog d;
    d.setLength(0.29);
    d.setFiles(path, QString());
    QVERIFY(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    const Cable c = d.cable();
    QVERIFY(std::fabs(c.velocityFactor - 0.66) < 0.01);
    QVERIFY(!c.span().valid());
    const QString note = child<QLabel>(d, "noteLabel")->text();
    QVERIFY2(note.contains(QStringLiteral("R ≤ 0")) && note.contains(QStringLiteral("dritten Resonanz")), qPrintable(note));
    QVERIFY(child<QLabel>(d, "resultLabel")->text().contains(QStringLiteral("angenommen, nicht gemessen")));
}

void TestMeasureDialog::textsInBothLanguagesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestMeasureDialog::textsInBothLanguagesFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&m_english);
    MeasureDialog d;
    QCOMPARE(d.windowTitle(), english ? QStringLiteral("Cable from a measurement") : QStringLiteral("Kabel aus Messung"));
    d.setLength(10);
    d.setFiles(write(QStringLiteral("open.s1p"), true, 1, 100, 0.5), write(QStringLiteral("short.s1p"), false, 1, 100, 0.5));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_VERIFY2(clippedTexts(&d).isEmpty(), qPrintable(clippedTexts(&d).join(QLatin1Char('\n'))));
    QCoreApplication::removeTranslator(&m_english);
}

QTEST_MAIN(TestMeasureDialog)
#include "tst_measuredialog.moc"
