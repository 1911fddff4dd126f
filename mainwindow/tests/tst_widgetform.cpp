// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"
#include "mainwindow/widget.h"
#include "testsupport/childwidget.h"
#include "testsupport/textfit.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QScopeGuard>
#include <QTranslator>

// The window's form: geometry, ranges, defaults, tab order, texts in both languages.
class TestWidgetForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and each data row, also after a failed one.
    void cleanup();
    void geometries_data();
    void geometries();
    void rangesAndDefaults();
    void tabChain();
    void languageSwitchRetranslates();
    void noClippedText_data();
    void noClippedText();

private:
    // The directory lives as long as the test object, so all tests share it: a cable file that one
    // test leaves behind would show up in the next test's window.
    QTemporaryDir m_tmp;
};

// Runs once before the tests. Paths must point into the temporary directory before the first
// Widget is built, because its constructor scans the cable folder.
void TestWidgetForm::initTestCase()
{
    QVERIFY(m_tmp.isValid());
    AppPaths::setAllFromFile(m_tmp.filePath(QStringLiteral("velmora")));
    AppPaths::setFolder(AppPaths::folder(AppFolder) + QLatin1String("cable/"), CableFolder);
    ensureDir(AppPaths::folder(CableFolder));
    // The catalogue is only loaded here. The window stays German until a test installs the
    // translator, since the German texts are the source texts in the code.
    QVERIFY(translator.load(QStringLiteral(VELMORA_QM_FILE)));
}

void TestWidgetForm::cleanup()
{
    // A failed check returns from its test at once and would leave English installed for the next
    // one. Removing a translator that is not installed does no harm.
    QCoreApplication::removeTranslator(&translator);
}

void TestWidgetForm::geometries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Each geometry is relative to the widget's own parent, so powerLabel at 270, 40 is measured
    // inside groupBox and not from the window's corner.
    const struct { const char *name; QRect geometry; } table[] = {
        { "resultLabel", { 290, 40, 121, 41 } },   { "label_2", { 290, 20, 121, 16 } },
        { "spinBoxL", { 190, 50, 81, 22 } },       { "label_3", { 190, 30, 101, 16 } },
        { "spinBoxF", { 100, 50, 81, 22 } },       { "label_4", { 100, 30, 81, 16 } },
        { "comboBoxCable", { 16, 207, 391, 22 } }, { "label_5", { 20, 180, 151, 16 } },
        { "comboBoxBand", { 20, 50, 69, 22 } },    { "label_6", { 20, 30, 46, 14 } },
        { "newButton", { 16, 257, 75, 23 } },      { "changeButton", { 116, 257, 131, 23 } },
        { "comboBoxLang", { 286, 257, 123, 22 } }, { "label", { 286, 237, 71, 16 } },
        { "label_7", { 16, 307, 391, 31 } },       { "webButton", { 270, 310, 131, 20 } },
        { "groupBox", { 20, 90, 401, 81 } },       { "powerLabel", { 270, 40, 121, 31 } },
        { "spinBoxPower", { 160, 40, 91, 22 } },   { "label_8", { 20, 40, 121, 16 } },
        { "label_9", { 160, 20, 105, 16 } },       { "label_10", { 270, 20, 111, 16 } },
    };
    // The object name serves twice: as the row's title in the test output and as the key by which
    // the test finds the widget.
    for (const auto &row : table)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry;
}

void TestWidgetForm::geometries()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    Widget w;
    w.resize(900, 700); // nothing moves with the window
    QWidget *c = w.findChild<QWidget *>(name);
    QVERIFY(c);
    QCOMPARE(c->geometry(), geometry);
}

void TestWidgetForm::rangesAndDefaults()
{
    Widget w;
    QCOMPARE(w.objectName(), QStringLiteral("Widget"));
    // The seed layout plus the line panel on its right, the feed line and the station below.
    QCOMPARE(w.size(), QSize(780, 449));
    QCOMPARE(w.minimumSize(), w.size()); // it cannot be shrunk below its content

    auto *length = child<QDoubleSpinBox>(w, "spinBoxL");
    QCOMPARE(length->decimals(), 3);
    QCOMPARE(length->minimum(), 0.0);
    // This is the limit for metres. The test therefore needs a default locale that does not
    // measure in US units; with one that does, the window starts in feet and the limit is
    // 32808.399.
    QCOMPARE(length->maximum(), 10000.0);
    QCOMPARE(length->value(), 100.0);
    QCOMPARE(length->text(), QStringLiteral("100.000"));

    auto *freq = child<QDoubleSpinBox>(w, "spinBoxF");
    QCOMPARE(freq->decimals(), 3);
    QCOMPARE(freq->minimum(), 0.0);
    QCOMPARE(freq->maximum(), 100000.0);

    auto *power = child<QSpinBox>(w, "spinBoxPower");
    QCOMPARE(power->minimum(), 0);
    QCOMPARE(power->maximum(), 100000);
    QCOMPARE(power->value(), 100);
    QCOMPARE(power->parentWidget()->objectName(), QStringLiteral("groupBox"));

    auto *swr = child<QDoubleSpinBox>(w, "spinBoxSwr");
    QCOMPARE(swr->decimals(), 2);
    // A standing wave ratio cannot fall below 1, which is a perfect match, so the field starts at
    // its minimum.
    QCOMPARE(swr->minimum(), 1.0);
    QCOMPARE(swr->maximum(), 99.0);
    QCOMPARE(swr->singleStep(), 0.1);
    QCOMPARE(swr->value(), 1.0);
    auto *extra = child<QDoubleSpinBox>(w, "spinBoxExtraLoss");
    QCOMPARE(extra->decimals(), 2);
    QCOMPARE(extra->minimum(), 0.0);
    QCOMPARE(extra->maximum(), 20.0);
    QCOMPARE(extra->singleStep(), 0.05);
    QCOMPARE(extra->value(), 0.0);
    auto *at = child<QComboBox>(w, "comboBoxSwrAt");
    QCOMPARE(at->count(), 2);
    // The order of the two entries carries meaning: the window reads index 1 as the transmitter
    // and anything else as the antenna.
    QCOMPARE(at->currentIndex(), 0);
    QCOMPARE(at->itemText(0), QStringLiteral("an der Antenne"));
    QCOMPARE(at->itemText(1), QStringLiteral("am Sender"));
    // Screen readers name each input as its caption does.
    QCOMPARE(swr->accessibleName(), child<QLabel>(w, "labelSwr")->text());
    QCOMPARE(at->accessibleName(), child<QLabel>(w, "labelSwrAt")->text());
    QCOMPARE(extra->accessibleName(), child<QLabel>(w, "labelExtraLoss")->text());
    QCOMPARE(child<QGroupBox>(w, "groupBoxLine")->geometry().left(), 440); // right of the seed layout

    auto *lang = child<QComboBox>(w, "comboBoxLang");
    // The language slot acts on the position: 1 returns to German, 2 installs English, and 0 is a
    // prompt that changes nothing.
    QCOMPARE(lang->count(), 3);
    QCOMPARE(lang->currentIndex(), 0);
    QCOMPARE(lang->itemText(0), QStringLiteral("wählen..."));
    QCOMPARE(lang->itemText(1), QStringLiteral("deutsch/german"));
    QCOMPARE(lang->itemText(2), QStringLiteral("english"));

    for (const char *name : { "resultLabel", "powerLabel" }) {
        auto *label = child<QLabel>(w, name);
        // The window drops these two fields to 10 points when they show a range. With a single
        // piece of cable they keep 14.
        QCOMPARE(label->font().pointSize(), 14);
        QVERIFY(!label->font().bold());
        QCOMPARE(label->frameShape(), QFrame::WinPanel);
        QCOMPARE(label->frameShadow(), QFrame::Sunken);
        // The mask leaves just the two bits under test, so other alignment flags do not matter.
        QCOMPARE(label->alignment() & (Qt::AlignRight | Qt::AlignVCenter), Qt::AlignRight | Qt::AlignVCenter);
    }
    QCOMPARE(child<QLabel>(w, "label_7")->text(),
             QStringLiteral("Updates und Anleitung:\n") + Widget::homePage());
    QVERIFY(Widget::homePage().contains(QLatin1String("page_id=")));
    QCOMPARE(child<QGroupBox>(w, "groupBox")->title(),
             QStringLiteral("Beispielrechnung zur Leistungsübertragung"));
}

void TestWidgetForm::tabChain()
{
    Widget w;
    const char *chain[] = { "comboBoxCable", "spinBoxF", "spinBoxL", "comboBoxBand",
                            "newButton", "changeButton", "comboBoxLang", "webButton",
                            "spinBoxSwr", "comboBoxSwrAt", "spinBoxExtraLoss", "comboBoxLengthUnit", "compareButton",
                            "impedanceButton" };
    // Neighbours are compared in pairs, so the 14 names give 13 checks. What follows the last name
    // is not checked.
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        // Tab skips what takes no focus and passes through the inner editors of spin boxes.
        QWidget *from = child<QWidget>(w, chain[i]);
        QWidget *next = from->nextInFocusChain();
        // The focus chain is a ring. If no other widget qualified, the walk would come back to the
        // starting widget, which is not its own ancestor, and the name check would fail instead of
        // the loop running on.
        while (from->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QString::fromLatin1(chain[i + 1]));
    }
}

void TestWidgetForm::languageSwitchRetranslates()
{
    Widget w;
    auto *result = child<QLabel>(w, "resultLabel");
    auto *power = child<QLabel>(w, "powerLabel");
    auto *lang = child<QComboBox>(w, "comboBoxLang");
    lang->setCurrentIndex(2);
    // Made-up results stand in both fields so that the later check for empty text proves the
    // language change cleared them. No events are processed between here and the wait for the
    // title.
    result->setText(QStringLiteral("3.47"));
    power->setText(QStringLiteral("44.9"));

    QCoreApplication::installTranslator(&translator);
    // The language change reaches the window through the event loop, so the title is polled. Once
    // it has changed, the other texts can be read directly, as one call sets them all.
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
    QCOMPARE(child<QPushButton>(w, "newButton")->text(), QStringLiteral("New"));
    QCOMPARE(child<QPushButton>(w, "changeButton")->text(), QStringLiteral("Change / View"));
    QCOMPARE(child<QLabel>(w, "label_10")->text(), QStringLiteral("at the antenna"));
    QCOMPARE(child<QLabel>(w, "label_7")->text(),
             QStringLiteral("Updates and manual:\n") + Widget::homePage());
    QCOMPARE(lang->itemText(0), QStringLiteral("choose..."));
    QCOMPARE(lang->itemText(2), QStringLiteral("english"));
    QCOMPARE(child<QGroupBox>(w, "groupBoxLine")->title(), QStringLiteral("Mismatch and connectors"));
    QCOMPARE(child<QPushButton>(w, "compareButton")->text(), QStringLiteral("Compare cables..."));
    QCOMPARE(child<QComboBox>(w, "comboBoxSwrAt")->itemText(1), QStringLiteral("at the transmitter"));
    QCOMPARE(child<QLabel>(w, "labelOtherSwr")->text(), QStringLiteral("SWR at the transmitter:"));
    QCOMPARE(child<QDoubleSpinBox>(w, "spinBoxExtraLoss")->accessibleName(),
             QStringLiteral("Connectors, switches / dB:"));
    // Choosing English moved the list to index 2; the retranslation puts it back on the prompt,
    // and index 0 leaves the translator installed.
    QCOMPARE(lang->currentIndex(), 0);
    QVERIFY(result->text().isEmpty());
    QVERIFY(power->text().isEmpty());

    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Dämpfungsrechner"));
    QCOMPARE(child<QLabel>(w, "label_2")->text(), QStringLiteral("Dämpfung"));
    QCOMPARE(lang->itemText(0), QStringLiteral("wählen..."));
    QCOMPARE(child<QGroupBox>(w, "groupBoxLine")->title(), QStringLiteral("Fehlanpassung und Verbinder"));
}

void TestWidgetForm::noClippedText_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestWidgetForm::noClippedText()
{
    // Stands before anything is installed or written, so a skipped run has nothing to undo.
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&translator);
    // The file must exist before the Widget is built, or the list would lack the cable whose
    // ratings the later checks exceed.
    QFile cable(AppPaths::fileInFolder(QStringLiteral("loss.cbl"), CableFolder));
    QVERIFY(cable.open(QIODevice::WriteOnly)
            && cable.write("name=Loss\nk1=0.01\nk2=0\nk3=0\npf0=1.8\npw0=10831\npf1=2400\npw1=375\npambient=40\nvmax=600\n") > 0);
    cable.close();
    // The guard removes the file on every way out, including the early return of a failed check,
    // so the next row starts with an empty folder.
    const auto removeCable = qScopeGuard([&] { cable.remove(); });
    Widget w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Findings from each state are collected and judged at the end, so one run reports every
    // clipped text and not just the first.
    QStringList clipped = clippedTexts(&w);
    // The web button stands over the right end of label_7: the address must end before it.
    auto *homeLine = child<QLabel>(w, "label_7");
    // The right end of the address is the label's position plus the inset of its contents plus the
    // text's width. With the label at 16 and the button at 270, at most 254 pixels are left for
    // inset and text.
    const int end = homeLine->x() + homeLine->contentsRect().x()
            + QFontMetrics(homeLine->font()).horizontalAdvance(Widget::homePage());
    if (end > child<QPushButton>(w, "webButton")->x())
        clipped << QStringLiteral("label_7: the address runs under webButton");

    // The panel in its other states: read at the transmitter, an impossible reading.
    child<QComboBox>(w, "comboBoxCable")->setCurrentIndex(0);
    child<QComboBox>(w, "comboBoxSwrAt")->setCurrentIndex(1);
    // A line with loss weakens the reflected wave on its way back, which limits the ratio that can
    // be read at the transmitter. 99 lies beyond that limit for this cable.
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(99.0);
    // Makes sure the note is really on show; otherwise the clipping check would pass on an empty
    // label.
    QVERIFY(!child<QLabel>(w, "impossibleLabel")->text().isEmpty());
    clipped << clippedTexts(&w);
    // Over the cable's power and voltage ratings (of a kind not stated: the longest note),
    // with the longest figures.
    child<QComboBox>(w, "comboBoxSwrAt")->setCurrentIndex(0);
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(1.23);
    child<QDoubleSpinBox>(w, "spinBoxF")->setValue(1296.125);
    child<QSpinBox>(w, "spinBoxPower")->setValue(100000);
    // Both notes must be present before measuring: the one that quotes the frequency with all its
    // decimals, and the one that quotes the 600 from the cable file's vmax.
    QVERIFY(child<QLabel>(w, "impossibleLabel")->text().contains(QLatin1String("1296.125")));
    QVERIFY(child<QLabel>(w, "impossibleLabel")->text().contains(QLatin1String("600 V")));
    clipped << clippedTexts(&w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestWidgetForm)
#include "tst_widgetform.moc"
