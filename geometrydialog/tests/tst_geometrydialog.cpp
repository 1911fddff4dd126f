// SPDX-License-Identifier: GPL-3.0-or-later
#include "cableeditor/cabledialog.h"
#include "testsupport/childwidget.h"
#include "geometrydialog/geometrydialog.h"
#include "reports/geometrytext.h"
#include "testsupport/textfit.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The geometry dialog: its figures are the formulas', the kinds fill their figures, a clad
// wire says from where its figure is too low, a line that cannot be refuses OK; both
// languages; the editor takes its cable type.
class TestGeometryDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the tests. The slot ending in _data is not a test but
    // supplies the rows for the one of the same name.
    void initTestCase();
    void figuresAreTheFormulas();
    void twoWireKindsAndCladWire();
    void impossibleLineKeepsOkOff();
    void editorTakesTheCable();
    void tabFollowsTheForm();
    void textsInBothLanguagesFit_data();
    void textsInBothLanguagesFit();

private:
    // A member, since the application keeps just a pointer to an installed translator: it has to
    // live as long as it is installed.
    QTranslator m_english;
};

void TestGeometryDialog::initTestCase()
{
    // Loaded here but not installed, so the tests see the German source texts until
    // textsInBothLanguagesFit() installs it for its English rows.
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
}

// Feeds the dialog's own geometry to lineFromGeometry() and expects the same figures in line(), in
// the label and in the cable type.
void TestGeometryDialog::figuresAreTheFormulas()
{
    GeometryDialog d;
    // A coax of RG-213's dimensions in solid polyethylene to begin with.
    const LineGeometry g = d.lineGeometry();
    QCOMPARE(g.shape, LineShape::Coax);
    // The first kind in the coax list is the one chosen at the start, and its permittivity is used
    // unrounded.
    QCOMPARE(g.permittivity, 2.25);
    const GeometryLine line = lineFromGeometry(g);
    QCOMPARE(d.line().impedance, line.impedance);
    QCOMPARE(d.line().k3, line.k3);
    // The label shows one decimal, so the expected text is rounded the same way.
    QVERIFY(child<QLabel>(d, "resultLabel")->text().contains(QString::number(line.impedance, 'f', 1)));
    const Cable c = d.cable();
    // The ten support points include both ends of the span: the first is its start, the last its
    // end.
    QCOMPARE(c.f[0], 1.8);
    QCOMPARE(c.f[9], 450.0);
    QCOMPARE(c.k2, line.k2);
    // The cable type carries Zo rounded to 0.1 ohm: 46.62 becomes 466.2, then 466, then 46.6.
    QCOMPARE(c.impedance, std::round(line.impedance * 10) / 10);
    // A figure typed makes the kind the user's own.
    child<QDoubleSpinBox>(d, "spinBoxPermittivity")->setValue(2.0);
    // setValue() sends the same signal as typing, so the handler has already switched the kind
    // when this line runs.
    QCOMPARE(child<QComboBox>(d, "comboBoxDielectric")->currentData().toInt(), int(Surroundings::Typed));
    // The velocity factor is 1/√εr, here 0.7071, which shows that the typed 2.0 and not the former
    // kind's figure was used.
    QCOMPARE(d.line().velocityFactor, 1 / std::sqrt(2.0));
    QVERIFY(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
}

void TestGeometryDialog::twoWireKindsAndCladWire()
{
    GeometryDialog d;
    // The handler runs within this call and rebuilds the list of kinds, so the window line can be
    // looked up only afterwards.
    child<QComboBox>(d, "comboBoxShape")->setCurrentIndex(1);
    QComboBox *fill = child<QComboBox>(d, "comboBoxDielectric");
    fill->setCurrentIndex(fill->findData(int(Surroundings::WindowLine)));
    QCOMPARE(d.lineGeometry().shape, LineShape::TwoWire);
    QCOMPARE(d.lineGeometry().permittivity, dielectricFigures(Surroundings::WindowLine).permittivity);
    // By 1/√εr this corresponds to an effective permittivity of about 1.23.
    QCOMPARE(d.line().velocityFactor, 0.902);
    // Solid copper has no cladding that could be too thin: no limit, and the field is off.
    QVERIFY(std::isnan(d.line().cladLimit));
    QVERIFY(!child<QDoubleSpinBox>(d, "spinBoxCladding")->isEnabled());
    // Copper-clad steel: the default cladding of the wire, and the frequency below which the
    // figure is too low, in words and on the chart.
    child<QComboBox>(d, "comboBoxMaterial")->setCurrentIndex(int(ConductorMaterial::CopperCladSteel));
    QVERIFY(child<QDoubleSpinBox>(d, "spinBoxCladding")->isEnabled());
    // 0.002 m is the 2 mm wire that the change of shape put in. The cladding has passed through
    // the field in µm, so this also needs the field's decimals to hold the default.
    QCOMPARE(d.lineGeometry().cladding, defaultCladding(ConductorMaterial::CopperCladSteel, 0.002));
    QVERIFY(std::isfinite(d.line().cladLimit));
    QVERIFY(child<QLabel>(d, "noteLabel")->text().contains(QString::number(d.line().cladLimit, 'f', 2)));
    // The series is found by a word of its German name, as no translator is installed here. It
    // must be visible and start above zero; an empty series would not do.
    bool tooLowDrawn = false;
    for (QAbstractSeries *s : child<QChartView>(d, "geometryChart")->chart()->series())
        tooLowDrawn = tooLowDrawn || (s->isVisible() && static_cast<QLineSeries *>(s)->count() > 0
                                      && static_cast<QLineSeries *>(s)->at(0).y() > 0 && s->name().contains(QLatin1String("Kern")));
    QVERIFY(tooLowDrawn);
    // The remarks are in English although the dialog is in German.
    QVERIFY(d.cable().remarks.contains(QLatin1String("three skin depths")));
}

// Tries the two reasons for refusing OK one after the other: an impossible line, then a span that
// ends before it starts.
void TestGeometryDialog::impossibleLineKeepsOkOff()
{
    GeometryDialog d;
    // 2 mm is below the inner conductor's 2.26 mm.
    child<QDoubleSpinBox>(d, "spinBoxOuter")->setValue(2);
    QVERIFY(!child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    QCOMPARE(child<QLabel>(d, "resultLabel")->text(), geometryProblemText(GeometryProblem::OuterNotAboveInner));
    // The valid dimension comes back first, so that the span alone is at fault: it would start at
    // 500 MHz and end at 450.
    child<QDoubleSpinBox>(d, "spinBoxOuter")->setValue(7.24);
    child<QDoubleSpinBox>(d, "spinBoxLow")->setValue(500);
    QVERIFY(!child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!child<QLabel>(d, "noteLabel")->text().isEmpty());
}

// The loss figures must reach the editor unchanged, from the dialog's line through cable() to the
// editor's fields and its model's last support point.
void TestGeometryDialog::editorTakesTheCable()
{
    GeometryDialog d;
    CableDialog editor;
    editor.fillFromMeasurement(d.cable());
    QCOMPARE(editor.k1, d.line().k1);
    QCOMPARE(editor.k2, d.line().k2);
    QCOMPARE(editor.k3, d.line().k3);
    QCOMPARE(editor.model.d[9], d.cable().d[9]);
    QVERIFY(child<QPushButton>(editor, "geometryButton")->isEnabled());
}

// Two languages times two shapes; the number is the index in the list of shapes.
void TestGeometryDialog::textsInBothLanguagesFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("shape");
    QTest::newRow("German coax") << false << 0;
    QTest::newRow("German two-wire") << false << 1;
    QTest::newRow("English coax") << true << 0;
    QTest::newRow("English two-wire") << true << 1;
}

void TestGeometryDialog::textsInBothLanguagesFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    QFETCH(int, shape);
    // Must come before the dialog is made, because its constructor already sets the texts.
    if (english)
        QCoreApplication::installTranslator(&m_english);
    GeometryDialog d;
    QCOMPARE(d.windowTitle(), english ? QStringLiteral("Line from its geometry") : QStringLiteral("Leitung aus Geometrie"));
    child<QComboBox>(d, "comboBoxShape")->setCurrentIndex(shape);
    // Clad steel brings up the note on the limit frequency, so there is more text to fit; the coax
    // adds a second note below it.
    child<QComboBox>(d, "comboBoxMaterial")->setCurrentIndex(int(ConductorMaterial::CopperCladSteel));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Tried again for a while, as the layout may settle only after the window is exposed. A
    // failure lists the clipped texts.
    QTRY_VERIFY2(clippedTexts(&d).isEmpty(), qPrintable(clippedTexts(&d).join(QLatin1Char('\n'))));
    // The editor's button beside OK and Cancel, clear of them.
    CableDialog editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const QPushButton *button = child<QPushButton>(editor, "geometryButton");
    // The buttons may have different parents, so each rectangle is mapped to the editor's
    // coordinates before they are compared.
    for (QAbstractButton *other : child<QDialogButtonBox>(editor, "buttonBox")->buttons())
        QVERIFY(!QRect(button->mapTo(&editor, QPoint()), button->size())
                         .intersects(QRect(other->mapTo(&editor, QPoint()), other->size())));
    QVERIFY(clippedTexts(&editor).isEmpty());
    // Whatever runs next starts from the German texts again.
    QCoreApplication::removeTranslator(&m_english);
}

// Tab runs down the form and then to OK and Cancel (the three lists came after OK and Cancel).
void TestGeometryDialog::tabFollowsTheForm()
{
    GeometryDialog d;
    // The order in the form from top to bottom, the two fields of the span from left to right,
    // then the two buttons.
    const QList<QWidget *> expected { child<QComboBox>(d, "comboBoxShape"), child<QDoubleSpinBox>(d, "spinBoxDiameter"),
                                      child<QDoubleSpinBox>(d, "spinBoxOuter"), child<QComboBox>(d, "comboBoxDielectric"),
                                      child<QDoubleSpinBox>(d, "spinBoxPermittivity"), child<QDoubleSpinBox>(d, "spinBoxLossTangent"),
                                      child<QComboBox>(d, "comboBoxMaterial"), child<QDoubleSpinBox>(d, "spinBoxConductivity"),
                                      child<QDoubleSpinBox>(d, "spinBoxCladding"), child<QDoubleSpinBox>(d, "spinBoxLow"),
                                      child<QDoubleSpinBox>(d, "spinBoxHigh"),
                                      child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok),
                                      child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Cancel) };
    // The order in which the focus chain reaches them.
    QList<QWidget *> reached;
    QWidget *w = expected.first();
    // The focus chain is a ring that also passes through other widgets, such as labels. The walk
    // ends when the expected ones are found or after 500 steps, so a missing widget cannot keep it
    // going for ever.
    for (int steps = 0; steps < 500 && reached.size() < expected.size(); ++steps, w = w->nextInFocusChain()) {
        if (expected.contains(w) && !reached.contains(w))
            reached << w;
    }
    // Compares both order and length: a widget that was not reached fails here too.
    QCOMPARE(reached, expected);
}

QTEST_MAIN(TestGeometryDialog)
#include "tst_geometrydialog.moc"
