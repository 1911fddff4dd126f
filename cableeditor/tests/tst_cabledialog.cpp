// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/cablechart.h"
#include "cableeditor/cabledialog.h"
#include "cabletypes/fit.h"
#include "testsupport/modalwatcher.h"
#include "testsupport/childwidget.h"
#include "testsupport/textfit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>

// The cable editor: its form, filling it from a record and back, the fit and its warnings.
class TestCableDialog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots and runs them in this order,
    // initTestCase first and once. A slot ending in _data supplies the rows for the test of the
    // same name.
    void initTestCase();
    void form();
    void okAndCancel_data();
    void okAndCancel();
    void setCableThenCable();
    void richTextRemarksComeBackPlain();
    void freshDialogMakesNewCable();
    void fitWithTypedPoints();
    void passingOverCellsKeepsTheirValues();
    void fewerThanThreePoints();
    void bothWarningsInOrder();
    void noClippedText_data();
    void noClippedText();
    void chartFollowsTheTable();
    void electricalData();
    void lossPer100Feet();
    void electricalDataOutOfRangeRefused_data();
    void electricalDataOutOfRangeRefused();
    void fromMeasurement();

private:
    // False (and the test fails) when the cell's editor did not open.
    [[nodiscard]] static bool typeCell(QTableView *view, int row, int column, const QString &text);
    // Writes n pairs of frequency and loss into the first rows through the model, with no window
    // or editor needed.
    static void fill(CableDialog &dialog, const double (&pts)[][2], int n);
    // Loaded once and installed only where a test needs English. An installed translator acts on
    // the whole application, so each such test has to remove it again.
    QTranslator m_english;
};

void TestCableDialog::initTestCase()
{
    // If the translation can't be loaded, the failure here keeps all the tests from running,
    // rather than letting the English ones fail with misleading texts.
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
}

// Needs the window to be active, because the editor is found through the keyboard focus. Callers
// wait for that first and check the result.
bool TestCableDialog::typeCell(QTableView *view, int row, int column, const QString &text)
{
    // As a user does: go to the cell, F2, type, Return.
    view->setFocus();
    view->setCurrentIndex(view->model()->index(row, column));
    QTest::keyClick(view, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    // If no editor opened, the focus is still on the view or elsewhere, and the keys would end up
    // in the wrong widget.
    if (!editor || editor == view || !view->isAncestorOf(editor))
        return false;
    // Selects the old content so that the typed text replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits from a queued call
    return true;
}

void TestCableDialog::fill(CableDialog &dialog, const double (&pts)[][2], int n)
{
    for (int i = 0; i < n; ++i) {
        // setData without a role means the edit role, so this takes the same way into the model as
        // a finished editor and sends the same signal to the chart.
        dialog.model.setData(dialog.model.index(i, 0), pts[i][0]);
        dialog.model.setData(dialog.model.index(i, 1), pts[i][1]);
    }
}

// Pins down the layout and the state of a fresh dialog. Sizes and positions are fixed in pixels,
// so moving a widget in the form or in the constructor has to be followed here.
void TestCableDialog::form()
{
    CableDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CableDialog"));
    // The form as it always was, and the chart and the electrical data to its right.
    QCOMPARE(dialog.size(), QSize(820, 577));
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QCOMPARE(tabs->geometry(), QRect(392, 10, 418, 557));
    QCOMPARE(tabs->widget(0), child<QWidget>(dialog, "chartView"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(1), QStringLiteral("Elektrische Daten"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kabel anlegen oder ändern"));
    for (const char *name : { "lineEditName", "lineEditManufacturer", "lineEditDealer" })
        QVERIFY(child<QLineEdit>(dialog, name)->text().isEmpty());
    QVERIFY(child<QTextEdit>(dialog, "textEditRemarks")->toPlainText().isEmpty());
    // The labels are empty although the dialog already holds coefficients: the defaults are not
    // shown as if they were a result.
    for (const char *name : { "labelK1", "labelK2", "labelK3", "labelQuality" }) {
        auto *label = child<QLabel>(dialog, name);
        QVERIFY(label->text().isEmpty());
        QCOMPARE(label->frameShape(), QFrame::WinPanel);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
    }
    QCOMPARE(child<QLabel>(dialog, "label_9")->text(), QStringLiteral(" +"));
    // Compares pointers: the view must show the dialog's own model, which the other tests read and
    // write directly.
    QCOMPARE(child<QTableView>(dialog, "tableView")->model(), &dialog.model);
    auto *box = child<QDialogButtonBox>(dialog, "buttonBox");
    QCOMPARE(box->geometry(), QRect(30, 530, 341, 32));
    QCOMPARE(box->orientation(), Qt::Horizontal);
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(child<QTableView>(dialog, "tableView")->geometry(), QRect(110, 240, 267, 151));
    QCOMPARE(child<QPushButton>(dialog, "calcButton")->geometry(), QRect(110, 500, 111, 23));
    // A fresh dialog holds a new cable's coefficients.
    QCOMPARE(dialog.k1, 1.0);
    QCOMPARE(dialog.k2, 1.0);
    QCOMPARE(dialog.k3, 0.0);
    QCOMPARE(dialog.error, 0.0);
    QVERIFY(dialog.filePath.isEmpty());
    // Building the dialog must not count as an edit.
    QVERIFY(!dialog.model.dirty);
}

void TestCableDialog::okAndCancel_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
}

void TestCableDialog::okAndCancel()
{
    QFETCH(int, button);
    QFETCH(int, result);
    CableDialog dialog;
    // exec() blocks in an event loop of its own, so the click has to come from a callback that
    // runs while the dialog is open.
    ModalWatcher watcher([&](QWidget *) {
        child<QDialogButtonBox>(dialog, "buttonBox")
                ->button(QDialogButtonBox::StandardButton(button))->click();
    });
    // For OK this also shows that empty electrical fields don't keep the dialog from closing.
    QCOMPARE(dialog.exec(), result);
}

// The round trip: what goes in by setCable() has to come out of cable() unchanged, whatever the
// labels round for display.
void TestCableDialog::setCableThenCable()
{
    Cable in;
    in.name = QStringLiteral("RG-213/U");
    in.manufacturer = QStringLiteral("Müller");
    // The blanks at both ends are deliberate: the dialog must not trim the texts.
    in.dealer = QStringLiteral(" Funk, Kabel ");
    in.remarks = QStringLiteral("Datenblatt 2011\nzweite Zeile");
    in.filePath = QStringLiteral("/somewhere/x.cbl");
    in.k1 = 0.0012;
    in.k2 = 1.5e-05;
    // More digits than a label shows. The label is expected to read 0.0123457, while the record
    // returned below must still hold the full value.
    in.k3 = 0.0123456789;
    in.error = 0.25;
    for (int i = 0; i < 10; ++i) {
        in.f[i] = i ? 1.8 * i : 0.0;
        in.d[i] = 0.3 * i;
    }

    CableDialog dialog;
    dialog.setCable(in);
    // Loading writes all twenty cells, which marks the model as changed; setCable() has to clear
    // that afterwards.
    QVERIFY(!dialog.model.dirty);
    QCOMPARE(child<QLabel>(dialog, "labelK1")->text(), QStringLiteral("0.0012"));
    QCOMPARE(child<QLabel>(dialog, "labelK2")->text(), QStringLiteral("1.5e-05"));
    QCOMPARE(child<QLabel>(dialog, "labelK3")->text(), QStringLiteral("0.0123457"));
    QCOMPARE(child<QLabel>(dialog, "labelQuality")->text(), QStringLiteral("0.25"));
    QCOMPARE(dialog.model.data(dialog.model.index(4, 0)).toDouble(), in.f[4]);

    const Cable out = dialog.cable();
    QCOMPARE(out.name, in.name);
    QCOMPARE(out.manufacturer, in.manufacturer);
    QCOMPARE(out.dealer, in.dealer);
    QCOMPARE(out.remarks, in.remarks);
    QCOMPARE(out.filePath, in.filePath);
    QCOMPARE(out.k1, in.k1);
    QCOMPARE(out.k2, in.k2);
    QCOMPARE(out.k3, in.k3);
    QCOMPARE(out.error, in.error);
    // Compared with == because QCOMPARE allows doubles a small tolerance, and stored points have
    // to come back bit for bit.
    for (int i = 0; i < 10; ++i)
        QVERIFY(out.f[i] == in.f[i] && out.d[i] == in.d[i] && !out.used[i]);
}

void TestCableDialog::richTextRemarksComeBackPlain()
{
    Cable in;
    // The text edit recognises the markup and renders it, and reading it back as plain text leaves
    // the words alone. The umlaut has to survive as well.
    in.remarks = QStringLiteral("<b>fett</b> und <i>schräg</i>");
    CableDialog dialog;
    dialog.setCable(in);
    QCOMPARE(dialog.cable().remarks, QStringLiteral("fett und schräg"));
}

// A dialog that never saw setCable() still has to give a complete record, with the defaults and no
// file.
void TestCableDialog::freshDialogMakesNewCable()
{
    CableDialog dialog;
    const Cable c = dialog.cable();
    QVERIFY(c.filePath.isEmpty()); // named by whoever saves it
    QCOMPARE(c.k1, 1.0);
    QCOMPARE(c.k2, 1.0);
    QCOMPARE(c.k3, 0.0);
    QCOMPARE(c.error, 0.0);
}

void TestCableDialog::fitWithTypedPoints()
{
    CableDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Key presses reach a cell's editor only in an active window; without this wait typeCell()
    // could find no editor.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *view = child<QTableView>(dialog, "tableView");
    const QStringList cells[4] = { { "10", "4" }, { "50", "9" }, { "144", "15" }, { "430", "28" } };
    for (int row = 0; row < 4; ++row) {
        QVERIFY(typeCell(view, row, 0, cells[row][0]));
        QVERIFY(typeCell(view, row, 1, cells[row][1]));
    }
    QCOMPARE(dialog.model.f[2], 144.0);
    QCOMPARE(dialog.model.d[3], 28.0);
    // The edits are newer than any fit until the button is clicked.
    QVERIFY(dialog.model.dirty);

    // Has to be in place before the click: a warning is modal and would otherwise hold the test
    // inside mouseClick.
    MessageBoxLog boxes;
    ModalWatcher watcher([&](QWidget *w) { boxes.take(w); });
    QTest::mouseClick(child<QPushButton>(dialog, "calcButton"), Qt::LeftButton);

    // The expected figures come from the same fit function on the same points. This tests that the
    // dialog passes them on and shows them, not the mathematics of the fit.
    const FitResult fit = fitCoefficients(dialog.model.f, dialog.model.d);
    QCOMPARE(dialog.k1, fit.k1);
    QCOMPARE(dialog.k3, fit.k3);
    QCOMPARE(child<QLabel>(dialog, "labelK1")->text(), QString::number(fit.k1, 'g', 6));
    QCOMPARE(child<QLabel>(dialog, "labelK2")->text(), QString::number(fit.k2, 'g', 6));
    QCOMPARE(child<QLabel>(dialog, "labelK3")->text(), QString::number(fit.k3, 'g', 6));
    QCOMPARE(child<QLabel>(dialog, "labelQuality")->text(), QString::number(fit.error, 'g', 6));
    QVERIFY(!dialog.model.dirty);
    QVERIFY(!QApplication::overrideCursor());
    // Says it both ways: a box must have appeared if either criterion is met, and none may have if
    // neither is. The test thus doesn't depend on how well these four points fit.
    QVERIFY(boxes.texts.isEmpty() == !(coefficientsImplausible(fit.k1, fit.k2, fit.k3)
                                       || residualTooLarge(fit.error)));
}

// Guards the table's own delegate. An editor with two decimals would turn 14.175 into a rounded
// figure, although the user only pressed Return.
void TestCableDialog::passingOverCellsKeepsTheirValues()
{
    Cable in;
    in.f[0] = 14.175;
    in.d[0] = 0.125;
    in.f[1] = 1296.0;
    in.d[1] = 0.055;
    CableDialog dialog;
    dialog.setCable(in);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *view = child<QTableView>(dialog, "tableView");
    // Open each cell's editor and leave it with Return, typing nothing.
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            view->setFocus();
            view->setCurrentIndex(dialog.model.index(row, column));
            QTest::keyClick(view, Qt::Key_F2);
            // Makes sure an editor really opened. Otherwise Return would go to the view, and the
            // unchanged values would prove nothing.
            QVERIFY(QApplication::focusWidget() != view);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
    }
    QCOMPARE(dialog.model.f[0], 14.175);
    QCOMPARE(dialog.model.d[0], 0.125);
    QCOMPARE(dialog.model.d[1], 0.055);
    // And a typed value with three decimals stays as typed.
    QVERIFY(typeCell(view, 2, 1, QStringLiteral("0.005")));
    QCOMPARE(dialog.model.d[2], 0.005);
}

void TestCableDialog::fewerThanThreePoints()
{
    CableDialog dialog;
    // Two points are too few for three coefficients, and the loss falls from 40 dB to 2 dB as the
    // frequency rises, far from anything the model gives.
    const double pts[][2] = { { 10, 40.0 }, { 100, 2.0 } };
    fill(dialog, pts, 2);
    MessageBoxLog boxes;
    ModalWatcher watcher([&](QWidget *w) { boxes.take(w); });
    dialog.on_calcButton_clicked();
    // With fewer than three points the fit leaves its start values, 0.005 for each coefficient,
    // and the dialog shows them like any other result.
    for (const char *name : { "labelK1", "labelK2", "labelK3" })
        QCOMPARE(child<QLabel>(dialog, name)->text(), QStringLiteral("0.005"));
    // Far from the start vector's curve: only the residual warning.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].startsWith(QStringLiteral("Der verbleibende Fehler ist relativ groß.")));
}

void TestCableDialog::bothWarningsInOrder()
{
    CableDialog dialog;
    // The loss jumps from 30 to 2 to 40 to 1 dB, which no sensible cable curve can follow.
    const double pts[][2] = { { 10, 30.0 }, { 50, 2.0 }, { 100, 40.0 }, { 400, 1.0 } };
    fill(dialog, pts, 4);
    const FitResult fit = fitCoefficients(dialog.model.f, dialog.model.d);
    // Checks the premise first: if the fit changes and these points no longer meet both criteria,
    // the test fails here and not at the count of boxes.
    QVERIFY(coefficientsImplausible(fit.k1, fit.k2, fit.k3) && residualTooLarge(fit.error));

    MessageBoxLog boxes;
    {
        ModalWatcher watcher([&](QWidget *w) { boxes.take(w); });
        QTest::mouseClick(child<QPushButton>(dialog, "calcButton"), Qt::LeftButton);
    }
    // Two boxes from one click, the one on the coefficients before the one on the residual.
    QCOMPARE(boxes.titles, QStringList({ QStringLiteral("Achtung!"), QStringLiteral("Achtung!") }));
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(boxes.texts[0],
             QStringLiteral("Das Funktionsfitting lieferte teilweise physikalisch unsinnige Koeffizienten.\n"
                            "Das passiert beispielsweise, wenn die Dämpfungswerte zu ungenau sind.\n"
                            "Oder es wird ein Low-Loss Kabel verwendet, dass bei einigen Frequenzen die "
                            "Genauigkeit des Modells sprengt.\n"
                            "Innerhalb der vorhandenen Frequenzintervalle kann die Interpolation dennoch "
                            "meist hinreichend genau arbeiten.\n"
                            "Bleiben Sie aber kritisch."));
    QCOMPARE(boxes.texts[1],
             QStringLiteral("Der verbleibende Fehler ist relativ groß.\n"
                            "Vermutlich ist der Messfehler der verwendeten Dämpfungswerte relativ groß.\n"
                            "Die Genauigkeit der interpolierten Werte wird etwas darunter leiden."));
    // The busy cursor must already be gone while a box waits for its click, not just when
    // everything is over.
    QVERIFY(!boxes.cursorOverridden);
    QVERIFY(!QApplication::overrideCursor());
    // The warnings change nothing: the new values stay.
    QCOMPARE(dialog.k3, fit.k3);
    QCOMPARE(dialog.error, fit.error);

    // In English too.
    QCoreApplication::installTranslator(&m_english);
    MessageBoxLog english;
    ModalWatcher watcher([&](QWidget *w) { english.take(w); });
    dialog.on_calcButton_clicked();
    // Removed before the comparisons: a failing QCOMPARE leaves the function at once, and the
    // translator would stay in force for the tests that follow.
    QCoreApplication::removeTranslator(&m_english);
    // value() gives an empty string for a box that never came, so the comparison fails cleanly
    // instead of reading past the list.
    QCOMPARE(english.titles.value(0), QStringLiteral("Attention!"));
    QVERIFY(english.texts.value(1).startsWith(QStringLiteral("The remaining error")));
}

void TestCableDialog::noClippedText_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestCableDialog::noClippedText()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    // Has to come before the dialog is built, because the captions are translated once, in its
    // constructor.
    if (english)
        QCoreApplication::installTranslator(&m_english);
    CableDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Collected rather than checked one by one, so that a single run names all the texts that
    // don't fit.
    QStringList clipped = clippedTexts(&dialog);
    // The table's column headers.
    auto *view = child<QTableView>(dialog, "tableView");
    for (int column = 0; column < 2; ++column) {
        const QString text = dialog.model.headerData(column, Qt::Horizontal).toString();
        // The width the header would like against the width it has. A header cell is painted by
        // the view and is no widget of its own, so it is measured separately here.
        const int need = view->horizontalHeader()->sectionSizeHint(column);
        if (need > view->horizontalHeader()->sectionSize(column))
            clipped << QStringLiteral("header %1: \"%2\" needs %3 px, has %4 px").arg(column).arg(text)
                               .arg(need).arg(view->horizontalHeader()->sectionSize(column));
    }
    // Both columns in view without scrolling sideways.
    const int over = view->horizontalHeader()->length() - view->viewport()->width();
    if (over > 0)
        clipped << QStringLiteral("tableView: columns need %1 px more").arg(over);
    // The longest numbers a fit can show (six significant digits, sign, exponent).
    for (const char *name : { "labelK1", "labelK2", "labelK3", "labelQuality" }) {
        auto *label = child<QLabel>(dialog, name);
        // These cover the long forms of the 'g' format: -0.000123457 is still written out,
        // -1.23457e-05 already has an exponent, and -1.23457e+100 needs 13 characters.
        for (double value : { -0.000123457, -1.23457e-05, -123457.0, -1.23457e+100 }) {
            label->setText(QString::number(value, 'g', 6));
            // Filtered by the label's name, or the findings on other widgets would be added again
            // with each value tried.
            clipped << clippedTexts(&dialog).filter(QLatin1String(name));
        }
        label->clear();
    }
    // The electrical data, shown.
    child<QTabWidget>(dialog, "tabWidget")->setCurrentIndex(1);
    // Widgets on a hidden tab have not been laid out yet, so the page must be visible before it
    // can be measured.
    QTRY_VERIFY(child<QWidget>(dialog, "electricalPage")->isVisible());
    QTest::qWait(20); // its layout follows with the next pass of the event loop
    clipped << clippedTexts(&dialog);
    // Also runs in the German row, where removing a translator that isn't installed does nothing.
    // It comes before the check, which leaves the function when it fails.
    QCoreApplication::removeTranslator(&m_english);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestCableDialog::chartFollowsTheTable()
{
    CableDialog dialog;
    // Fetched anew for each look: every update hands the chart a new set of curves, and a series
    // kept from before would be out of date.
    const auto curve = [&] { return dialog.chart()->curves().value(0); };
    QCOMPARE(curve().points->count(), 0);
    QVERIFY(!curve().solid); // no fit yet, no curve

    // Each edit shows at once.
    const double pts[][2] = { { 10, 4.0 }, { 50, 9.0 }, { 144, 15.0 }, { 430, 28.0 } };
    fill(dialog, pts, 4);
    // Four points although the table has ten rows: the untouched rows are not drawn.
    QCOMPARE(curve().points->count(), 4);
    QCOMPARE(curve().points->at(2), QPointF(144, 15.0));
    // Points alone bring no curve. The default coefficients exist, but m_hasModel is still false.
    QVERIFY(!curve().solid);

    MessageBoxLog boxes;
    ModalWatcher watcher([&](QWidget *w) { boxes.take(w); });
    dialog.on_calcButton_clicked();
    QVERIFY(curve().solid);
    QCOMPARE(curve().solid->points().first().x(), 10.0); // solid over the points' span
    // Beyond the measured span the curve continues in two dashed pieces.
    QCOMPARE(curve().dashed.size(), 2);
    QCOMPARE(curve().badPoints->count(), 0);

    // A typing error of the kind a datasheet invites: 150 for 15.0 dB. The fitted curve
    // misses it by far, and says by how much.
    dialog.model.setData(dialog.model.index(2, 1), 150.0);
    // No new fit is made: the edit alone redraws the points against the old coefficients. One of
    // the four now counts as bad, and three are left among the others.
    QCOMPARE(curve().badPoints->count(), 1);
    QCOMPARE(curve().badPoints->at(0), QPointF(144, 150.0));
    QCOMPARE(curve().points->count(), 3);

    // A loaded cable shows its own curve before any fit.
    Cable c(QStringLiteral("x.cbl"));
    c.k1 = 0.001;
    c.k2 = 0.0001;
    c.k3 = 0.02;
    c.f[0] = 10;
    c.d[0] = 0.2;
    CableDialog loaded;
    loaded.setCable(c);
    QVERIFY(loaded.chart()->curves().value(0).solid);
    // The coefficients are made up, so the point may count as good or bad; only its being drawn
    // exactly once matters.
    QCOMPARE(loaded.chart()->curves().value(0).points->count() + loaded.chart()->curves().value(0).badPoints->count(), 1);
}

void TestCableDialog::electricalData()
{
    Cable in(QStringLiteral("/cables/x.cbl"));
    in.impedance = 75;
    in.velocityFactor = 0.660197;
    in.capacitance = 1.0 / 3.0; // every digit survives the field
    in.ambient = 40;
    in.powerRating = { { 1.8, 2000 }, { 145, 400.5 } };
    // Not a rating the dialog can show in the table, so it has to travel through as a text of its
    // own.
    in.keptTexts.insert(QStringLiteral("pf7"), QStringLiteral("abc")); // an invalid pair of the file
    in.voltageRating = 1900;
    in.voltageKind = VoltageKind::RmsOperating;
    CableDialog dialog;
    dialog.setCable(in);
    QCOMPARE(child<QLineEdit>(dialog, "lineEditVelocityFactor")->text(), QStringLiteral("0.660197"));
    auto *table = child<QTableWidget>(dialog, "powerRatingTable");
    QCOMPARE(table->rowCount(), 3); // the two points and a row to type into
    Cable out = dialog.cable();
    QCOMPARE(out.impedance, 75.0);
    QCOMPARE(out.velocityFactor, 0.660197);
    QCOMPARE(out.capacitance, 1.0 / 3.0);
    QCOMPARE(out.ambient, 40.0);
    QCOMPARE(out.powerRating.size(), 2);
    QCOMPARE(out.powerRating.at(1).watts, 400.5);
    // Loading and reading back without an edit must not lose the invalid entry.
    QCOMPARE(out.keptTexts, in.keptTexts);
    QCOMPARE(out.voltageRating, 1900.0);
    QCOMPARE(out.voltageKind, VoltageKind::RmsOperating);
    // The tab says what the file holds that is no rating, and that it stays.
    QCOMPARE(child<QLabel>(dialog, "invalidRatingsLabel")->text(), QStringLiteral("Ungültig in der Datei, bleibt erhalten: pf7=abc"));

    // Typed: a decimal comma is a point, an empty field is "not given", a new rating row.
    child<QLineEdit>(dialog, "lineEditVelocityFactor")->setText(QStringLiteral("0,82"));
    child<QLineEdit>(dialog, "lineEditCapacitance")->clear();
    child<QLineEdit>(dialog, "lineEditVoltage")->setText(QStringLiteral("2500,5"));
    auto *kind = child<QComboBox>(dialog, "comboBoxVoltageKind");
    // Chosen by the German text the user sees; the record below must nevertheless hold the
    // matching enum value.
    kind->setCurrentIndex(kind->findText(QStringLiteral("Gleichspannungs-Prüfspannung")));
    // Writing into the free third row makes keepBlankRatingRow() add a fourth at once, before the
    // power is filled in.
    table->setItem(2, 0, new QTableWidgetItem(QStringLiteral("1296")));
    table->setItem(2, 1, new QTableWidgetItem(QStringLiteral("150")));
    QCOMPARE(table->rowCount(), 4);
    // The new blank row is no problem, and "0,82" and "2500,5" pass with their commas.
    QVERIFY(dialog.electricalProblem().isEmpty());
    out = dialog.cable();
    QCOMPARE(out.velocityFactor, 0.82);
    // NaN is equal to nothing, itself included, so a plain comparison couldn't confirm a value
    // that is not given.
    QVERIFY(std::isnan(out.capacitance));
    QCOMPARE(out.powerRating.size(), 3);
    QCOMPARE(out.powerRating.last().frequency, 1296.0);
    QCOMPARE(out.voltageRating, 2500.5);
    QCOMPARE(out.voltageKind, VoltageKind::DcTest);

    // A fresh dialog: nothing given, nothing kept.
    CableDialog fresh;
    const Cable none = fresh.cable();
    QVERIFY(std::isnan(none.impedance) && std::isnan(none.velocityFactor) && none.powerRating.isEmpty());
    QVERIFY(std::isnan(none.voltageRating));
    QCOMPARE(none.voltageKind, VoltageKind::Unknown);
    QVERIFY(none.keptTexts.isEmpty());
}

// The unit is a matter of the table alone: the model keeps dB per 100 m, and switching, passing
// over cells and fitting must not shift the figures.
void TestCableDialog::lossPer100Feet()
{
    Cable in;
    in.f[0] = 10;
    in.d[0] = 4.6;   // dB per 100 m, as the file has it
    in.f[1] = 144;
    in.d[1] = 19.3;
    in.f[2] = 430;
    in.d[2] = 37.2;
    CableDialog dialog;
    dialog.setCable(in);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *unit = child<QComboBox>(dialog, "comboBoxLossUnit");
    QCOMPARE(unit->currentIndex(), 0);
    unit->setCurrentIndex(1);
    QCOMPARE(dialog.model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dämpfung/db/100ft"));
    // 19.3 dB per 100 m is 5.88264 per 100 ft. The cell shows the converted figure, while model.d
    // stays as it was.
    QCOMPARE(dialog.model.index(1, 1).data().toDouble(), 19.3 * 0.3048);
    // Passing over the cells in feet changes nothing; a typed figure per 100 ft is kept per 100 m.
    auto *view = child<QTableView>(dialog, "tableView");
    // Return writes back what the editor shows. The three figures in feet, 1.40208, 5.88264 and
    // 11.33856, fit its six decimals, so converting them back gives the loaded values.
    for (int row = 0; row < 3; ++row) {
        view->setFocus();
        view->setCurrentIndex(dialog.model.index(row, 1));
        QTest::keyClick(view, Qt::Key_F2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QCOMPARE(dialog.model.d[0], 4.6);
    QCOMPARE(dialog.model.d[1], 19.3);
    QCOMPARE(dialog.model.d[2], 37.2);
    QVERIFY(typeCell(view, 3, 1, QStringLiteral("3.3"))); // 3.3 dB per 100 ft
    // About 10.827 dB per 100 m: a typed figure is converted on its way into the model, and
    // cable() hands it on as stored.
    QCOMPARE(dialog.model.d[3], 3.3 / 0.3048);
    QCOMPARE(dialog.cable().d[3], 3.3 / 0.3048);
    // The fit is the same whatever the unit the figures were typed in.
    dialog.on_calcButton_clicked();
    const double k3 = dialog.k3;
    unit->setCurrentIndex(0);
    QCOMPARE(dialog.model.index(3, 1).data().toDouble(), 3.3 / 0.3048);
    dialog.on_calcButton_clicked();
    QCOMPARE(dialog.k3, k3);
    // The main window's unit is the editor's first choice.
    CableDialog inFeet;
    inFeet.setLossPer100Feet(true);
    QCOMPARE(child<QComboBox>(inFeet, "comboBoxLossUnit")->currentIndex(), 1);
}

// Each row gives a field's object name, the text to type and a part of the expected message. "row"
// and "twice" are no object names but stand for entries in the rating table.
void TestCableDialog::electricalDataOutOfRangeRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("said");
    QTest::newRow("VF above 1") << "lineEditVelocityFactor" << "1.5" << "Der Verkürzungsfaktor muss größer als 0 und höchstens 1 sein";
    QTest::newRow("VF 0") << "lineEditVelocityFactor" << "0" << "Verkürzungsfaktor";
    QTest::newRow("impedance a word") << "lineEditImpedance" << "fifty" << "Die Impedanz muss eine Zahl größer als 0 sein";
    QTest::newRow("negative capacitance") << "lineEditCapacitance" << "-100" << "Die Kapazität";
    // The limit itself is already out of range: the value has to be below a million. The exponent
    // form shows that it is read as a number at all.
    QTest::newRow("voltage of a million") << "lineEditVoltage" << "1e6" << "Die Spannungsfestigkeit muss eine Zahl größer als 0";
    QTest::newRow("ambient too hot") << "lineEditAmbient" << "400" << "Umgebungstemperatur";
    QTest::newRow("rating without power") << "row" << "145" << "Belastbarkeit, Zeile 1:";
    // The message counts rows from 1, as the user does, so table rows 0 and 1 appear as 1 and 2.
    QTest::newRow("two ratings at one frequency") << "twice" << "145" << "Belastbarkeit, Zeilen 1 und 2: zweimal dieselbe Frequenz (145 MHz)";
}

void TestCableDialog::electricalDataOutOfRangeRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, said);
    CableDialog dialog;
    auto *table = child<QTableWidget>(dialog, "powerRatingTable");
    if (field == QLatin1String("row")) {
        // Only the frequency is filled in, so half a pair must be refused and not skipped like a
        // blank row.
        table->setItem(0, 0, new QTableWidgetItem(typed));
    } else if (field == QLatin1String("twice")) {
        // The table starts with one row. The second exists by the time it is written to, because
        // filling the first adds it.
        for (int row : { 0, 1 }) {
            table->setItem(row, 0, new QTableWidgetItem(typed));
            // The powers differ, 400 and 401 W, so the rows have only the frequency in common.
            table->setItem(row, 1, new QTableWidgetItem(QString::number(400 + row)));
        }
    } else
        dialog.findChild<QLineEdit *>(field)->setText(typed);
    MessageBoxLog boxes;
    ModalWatcher watcher([&](QWidget *modal) { boxes.take(modal); });
    // show() instead of exec(), so that the test goes on after the click and can look at a dialog
    // that should still be open.
    dialog.show();
    QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Refused with a clear message, and still open on the page that shows the value.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(said), qPrintable(boxes.texts.first()));
    QVERIFY(dialog.isVisible());
    // The dialog opened on the chart, so index 1 proves that accept() switched the page.
    QCOMPARE(child<QTabWidget>(dialog, "tabWidget")->currentIndex(), 1);
    // The result is still the initial one, because QDialog::accept() was never reached.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// "Aus Messung...": the measured cable fills the form; the name stays the user's to give,
// and the cable the dialog gives computes the measured loss.
void TestCableDialog::fromMeasurement()
{
    Cable measured;
    measured.k1 = 0.002;
    measured.k2 = 0.00008;
    measured.k3 = 0.012;
    measured.error = 1e-6;
    const double k[3] = { measured.k1, measured.k2, measured.k3 };
    for (int i = 0; i < 10; ++i) {
        // Evenly spaced on a logarithmic scale from 1 MHz (i = 0) to 100 MHz (i = 9).
        measured.f[i] = std::pow(10.0, i / 4.5);
        // The losses come exactly from the model, so a later fit has a perfect solution to find
        // again.
        measured.d[i] = attenuationModel(measured.f[i], k);
    }
    measured.velocityFactor = 0.6612;
    measured.impedance = 51.3;
    measured.remarks = QStringLiteral("Gemessen am 2026-12-14: offenes Ende open.s1p, Länge 10 m.");
    CableDialog dialog;
    // Set before filling, so that the losses take the longer way through the conversion and must
    // still arrive unchanged in dB per 100 m.
    dialog.setLossPer100Feet(true); // the table shows feet; the file keeps metres
    // Typed beforehand: the measured cable has no name, and filling the form must not wipe this
    // one.
    child<QLineEdit>(dialog, "lineEditName")->setText(QStringLiteral("Roof coax"));
    dialog.fillFromMeasurement(measured);
    // Points and coefficients arrive together, so nothing is left to fit.
    QVERIFY(!dialog.model.dirty);
    QCOMPARE(child<QLineEdit>(dialog, "lineEditVelocityFactor")->text(), QStringLiteral("0.6612"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEditImpedance")->text(), QStringLiteral("51.3"));
    const Cable out = dialog.cable();
    QCOMPARE(out.name, QStringLiteral("Roof coax"));
    QCOMPARE(out.remarks, measured.remarks);
    QCOMPARE(out.k3, measured.k3);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(out.f[i], measured.f[i]);
        QCOMPARE(out.d[i], measured.d[i]);
    }
    // 145 MHz lies above the highest point, so this compares the two cables outside the table's
    // own frequencies.
    QCOMPARE(out.attenuation(145, 100), measured.attenuation(145, 100));
    // "Berechnen" gives back the same coefficients.
    dialog.on_calcButton_clicked();
    // A fit works numerically, so it is held to a tolerance instead of equality. The points match
    // the model exactly and no watcher is set: a warning would block the test.
    QVERIFY(std::fabs(dialog.k3 - measured.k3) < 1e-9);
    QVERIFY(child<QPushButton>(dialog, "measureButton")->isEnabled());
}

// Supplies main() with the application object the widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestCableDialog)
#include "tst_cabledialog.moc"
