// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "testsupport/childwidget.h"
#include "physics/feedline.h"
#include "linewindow/linewindow.h"
#include "sweepwindow/sweepwindow.h"
#include "mainwindow/widget.h"

#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <cstdlib>

// The main window end to end: inputs in, attenuation and power at the antenna out.
class TestCalculator : public QObject
{
    Q_OBJECT

public slots:
    // Qt Test runs private slots as tests, so this one is public. It still has to be a slot,
    // because QDesktopServices calls it by name.
    void openUrl(const QUrl &url) { m_opened << url; }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void workedExamples_data();
    void workedExamples();
    void freshWindow();
    void bands();
    void languageSwitch();
    void nonFiniteCoefficients_data();
    void nonFiniteCoefficients();
    void webButtonOpensHomePage();
    void mismatchAndConnectors();
    void impossibleReading();
    void outsideTheDatasheet();
    void modelWithoutLoss();
    void powerRating();
    void voltageEstimate();
    void lineWindowFollows();
    void lengthInFeet();
    void cableTips();
    void decimalCommaOrPoint_data();
    void decimalCommaOrPoint();

private:
    // Plain pointers to the window's own widgets, good for as long as the Widget given to ui()
    // lives.
    struct Ui
    {
        QComboBox *cable, *band, *lang;
        QDoubleSpinBox *f, *length;
        QSpinBox *power;
        QLabel *result, *antenna;
    };
    static Ui ui(Widget &w);
    // False (and the test fails) when the file could not be written.
    [[nodiscard]] bool writeCable(const QString &file, const QByteArray &content);
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<QUrl> m_opened;
};

// The values go into Ui by position, so their order must follow the declaration there: cable,
// band, lang, f, length, power, result, antenna. Exchanging two members of one type, such as f and
// length, would still compile.
TestCalculator::Ui TestCalculator::ui(Widget &w)
{
    return { child<QComboBox>(w, "comboBoxCable"), child<QComboBox>(w, "comboBoxBand"),
             child<QComboBox>(w, "comboBoxLang"), child<QDoubleSpinBox>(w, "spinBoxF"),
             child<QDoubleSpinBox>(w, "spinBoxL"), child<QSpinBox>(w, "spinBoxPower"),
             child<QLabel>(w, "resultLabel"), child<QLabel>(w, "powerLabel") };
}

void TestCalculator::initTestCase()
{
    // A locale with a decimal comma: the results must still use a point.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Makes sure that the locale really has a comma; otherwise the checks for a point in the
    // results would prove nothing.
    QVERIFY(QLocale().decimalPoint() == QLatin1Char(','));
    // Loaded once for the whole run. Tests that need English install it or switch the window's
    // language, and cleanup() takes it out again.
    QVERIFY(translator.load(QStringLiteral(VELMORA_QM_FILE)));
}

void TestCalculator::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setAllFromFile(m_dir->filePath(QStringLiteral("velmora")));
    // The temporary directory itself serves as cable folder, so there is no further folder to
    // create.
    AppPaths::setFolder(m_dir->path(), CableFolder);
}

void TestCalculator::cleanup()
{
    // Runs until the translator is no longer installed. Left in place, it would turn the German
    // texts that the next test expects into English.
    while (QCoreApplication::removeTranslator(&translator)) {
    }
}

// "1,5" typed as the SWR gave 15.00 under a C locale, "1.5" under a German one: every number
// field of the window takes either separator, whichever locale and language.
void TestCalculator::decimalCommaOrPoint_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("english");
    // Two locales times two languages give four rows, so a separator that depends on either of
    // them shows up in at least one.
    for (const char *locale : { "C", "de_DE" }) {
        QTest::addRow("%s, German", locale) << QString::fromLatin1(locale) << false;
        QTest::addRow("%s, English", locale) << QString::fromLatin1(locale) << true;
    }
}

void TestCalculator::decimalCommaOrPoint()
{
    QFETCH(QString, locale);
    QFETCH(bool, english);
    // A widget takes up the default locale when it is made, so the locale, like the translator,
    // has to be set before the window is built.
    QLocale::setDefault(QLocale(locale));
    if (english)
        QCoreApplication::installTranslator(&translator);
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=A\nk1=0.001\nk2=0.0001\nk3=0.015\n"));
    Widget w;
    const Ui u = ui(w);
    // Selecting all makes the keys replace the old text rather than add to it. interpretText()
    // then takes over the value, as Enter or leaving the field would.
    const auto type = [](QAbstractSpinBox *box, const QString &text) {
        box->selectAll();
        QTest::keyClicks(box, text);
        box->interpretText();
    };
    auto *swr = child<QDoubleSpinBox>(w, "spinBoxSwr");
    auto *extra = child<QDoubleSpinBox>(w, "spinBoxExtraLoss");
    for (const QString &text : { QStringLiteral("1,5"), QStringLiteral("1.5") }) {
        type(swr, text);
        QCOMPARE(swr->value(), 1.5);
        // "1,5" becomes "2,5" and "1.5" becomes "2.5": the separator stays and the number differs
        // from the one in the SWR field.
        type(u.length, QString(text).replace(QLatin1String("1"), QLatin1String("2")));
        QCOMPARE(u.length->value(), 2.5);
        // mid(1, 1) is the separator of the current text, so the field is typed as "14,2" in one
        // round and "14.2" in the other.
        type(u.f, QStringLiteral("14") + text.mid(1, 1) + QStringLiteral("2"));
        QCOMPARE(u.f->value(), 14.2);
        type(extra, QStringLiteral("0") + text.mid(1, 1) + QStringLiteral("3"));
        QCOMPARE(extra->value(), 0.3);
    }
    // A text that is still no number is refused: no group separator makes 1.000 a thousand.
    type(u.length, QStringLiteral("30"));
    // Read with a group separator this would be 1000; the whole-number field has to end at 1.
    type(u.power, QStringLiteral("1.000"));
    QCOMPARE(u.power->value(), 1);
    // initTestCase() sets the German locale once for the run, so the tests that follow depend on
    // its being put back here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

bool TestCalculator::writeCable(const QString &file, const QByteArray &content)
{
    QFile f(AppPaths::fileInFolder(file, CableFolder));
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

void TestCalculator::workedExamples_data()
{
    QTest::addColumn<QByteArray>("coefficients");
    QTest::addColumn<int>("band");        // -1: type the frequency instead
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("attenuation");
    QTest::addColumn<QString>("atAntenna");

    // With k2 and k3 at 0 the loss does not depend on the frequency: 100 m * 0.05 is 5 dB, and 100
    // W * 10^(-0.5) leaves 31.6 W. The loop below must give this from 0 to 100000 MHz.
    const QByteArray flat = "k1=0.05\nk2=0\nk3=0\n";
    for (double f : { 0.0, 1.8, 145.0, 2400.0, 100000.0 })
        QTest::addRow("flat at %g MHz", f) << flat << -1 << f << 100.0 << 100 << "5.00" << "31.6";
    // Band 2 sets 7.1 MHz: 10 m * (0.01 + 0.071 + 0.1 * 2.665) is 3.47 dB, which leaves 44.9 of
    // 100 W. The 0.0 in the frequency column is not used when a band is given.
    QTest::newRow("40m band") << QByteArray("k1=0.01\nk2=0.01\nk3=0.1\n") << 2 << 0.0 << 10.0 << 100
                              << "3.47" << "44.9";
    QTest::newRow("length 0") << flat << -1 << 7.1 << 0.0 << 100 << "0.00" << "100.0";
    QTest::newRow("power 0") << flat << -1 << 7.1 << 100.0 << 0 << "5.00" << "0.0";
    // Band 10 sets 145 MHz: 0.001 + 0.0145 + 0.01 * 12.04 is 0.1359 dB per metre, and 12.345 m of
    // it make 1.68 dB. Cutting the length to 12.3 or 12.34 would already change the power shown.
    QTest::newRow("large power, 3 decimals of length")
            << QByteArray("k1=0.001\nk2=0.0001\nk3=0.01\n") << 10 << 0.0 << 12.345 << 100000
            << "1.68" << "67953.5";
}

// A new window has no cable, so one is chosen first. The inputs are then set one after the other
// and the labels read at once, without a button, since the window recalculates on each change.
void TestCalculator::workedExamples()
{
    QFETCH(QByteArray, coefficients);
    QFETCH(int, band);
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(int, power);
    QFETCH(QString, attenuation);
    QFETCH(QString, atAntenna);

    QVERIFY(writeCable(QStringLiteral("c.cbl"), "name=C\n" + coefficients));
    Widget w;
    const Ui u = ui(w);
    u.cable->setCurrentIndex(0);
    if (band >= 0) {
        u.band->setCurrentIndex(band);
        // An index of the combo box is also the index into bandPresets. Choosing a band writes its
        // frequency into the field, and the calculation takes it from there.
        QCOMPARE(u.f->value(), bandPresets[band].frequency);
    } else {
        u.f->setValue(frequency);
    }
    u.length->setValue(length);
    u.power->setValue(power);
    QCOMPARE(u.result->text(), attenuation);
    QCOMPARE(u.antenna->text(), atAntenna);
}

void TestCalculator::freshWindow()
{
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=A\nk1=0.05\nk2=0\n"));
    Widget w;
    const Ui u = ui(w);
    QCOMPARE(u.band->count(), 14);
    QCOMPARE(u.band->currentText(), QStringLiteral("160m"));
    QCOMPARE(u.f->value(), 1.8);
    QCOMPARE(u.length->value(), 100.0);
    QCOMPARE(u.power->value(), 100);
    QCOMPARE(u.cable->count(), 1);
    // The list is filled, yet no cable is chosen. The checks below depend on this, for the
    // placeholders have to stand until there is a choice.
    QCOMPARE(u.cable->currentIndex(), -1);
    QCOMPARE(u.result->text(), QStringLiteral(" *** "));
    QCOMPARE(u.antenna->text(), QStringLiteral(" *** "));
    for (const char *name : { "mismatchLossLabel", "otherSwrLabel", "dbmLabel" })
        QCOMPARE(child<QLabel>(w, name)->text(), QStringLiteral(" *** "));

    u.cable->setCurrentIndex(0);
    // 100 m * 0.05 is 5 dB at the frequency a fresh window starts with, as k2 is 0 and the file
    // gives no k3.
    QCOMPARE(u.result->text(), QStringLiteral("5.00"));
    // A matched line: nothing lost to the mismatch, the same SWR at both ends.
    QCOMPARE(child<QLabel>(w, "mismatchLossLabel")->text(), QStringLiteral("0.00"));
    QCOMPARE(child<QLabel>(w, "otherSwrLabel")->text(), QStringLiteral("1.00"));
    QCOMPARE(child<QLabel>(w, "dbmLabel")->text(), QStringLiteral("45.0")); // 31.6 W
    QVERIFY(child<QLabel>(w, "impossibleLabel")->text().isEmpty());
}

void TestCalculator::bands()
{
    Widget w;
    const Ui u = ui(w);
    const QStringList names { "160m", "80m", "40m", "30m", "20m", "17m", "15m",
                              "12m", "10m", "6m", "2m", "70cm", "23cm", "13cm" };
    // The order matters beyond the display, as tests choose bands by index: 2 is 40m, 10 is 2m and
    // 13 is 13cm.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(u.band->itemText(i), names[i]);
    QCOMPARE(u.result->text(), QStringLiteral(" *** ")); // no cable in the folder

    u.band->setCurrentIndex(10);
    QCOMPARE(u.f->value(), 145.0);
    u.f->setValue(144.0);
    QCOMPARE(u.band->currentText(), QStringLiteral("2m"));
    // 2m is already the current band, so the combo box reports no change and the typed 144 is not
    // overwritten with 145.
    u.band->setCurrentIndex(10);
    QCOMPARE(u.f->value(), 144.0);
    u.band->setCurrentIndex(13);
    QCOMPARE(u.f->value(), 2400.0);
}

void TestCalculator::languageSwitch()
{
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=A\nk1=0.05\nk2=0\n"));
    Widget w;
    const Ui u = ui(w);
    u.cable->setCurrentIndex(0);
    QCOMPARE(u.result->text(), QStringLiteral("5.00"));

    // Chosen twice: German must still come back with one choice.
    for (int round = 0; round < 2; ++round) {
        u.lang->setCurrentIndex(2);
        QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
        // The language box returns to entry 0 by itself. Without waiting for it, the second round
        // would choose an entry that is still current, and nothing would happen.
        QTRY_COMPARE(u.lang->currentIndex(), 0);
        // Switching the language empties these two labels. They fill again at the next change of
        // an input, which is the new length further down.
        QVERIFY(u.result->text().isEmpty());
        QVERIFY(u.antenna->text().isEmpty());
    }
    QCOMPARE(u.lang->currentText(), QStringLiteral("choose..."));
    // The panel beside them speaks the new language at once, with its figures.
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("dbmLabel"))->text(), QStringLiteral("45.0"));
    u.length->setValue(50.0);
    // Half the length is half the loss: 50 m * 0.05 is 2.5 dB, and 100 W * 10^(-0.25) leaves 56.2
    // W.
    QCOMPARE(u.result->text(), QStringLiteral("2.50"));
    QCOMPARE(u.antenna->text(), QStringLiteral("56.2"));

    u.lang->setCurrentIndex(1);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Dämpfungsrechner"));
    QTRY_COMPARE(u.lang->currentIndex(), 0);
    QCOMPARE(u.lang->currentText(), QStringLiteral("wählen..."));
    QVERIFY(u.result->text().isEmpty());
    // Cable and length have to survive the change of language; just the texts are made anew.
    QCOMPARE(u.cable->currentIndex(), 0);
    QCOMPARE(u.length->value(), 50.0);
}

// The first two rows spoil k1 and the third spoils k3, while k2 is a plain 0 in each: a single
// unusable coefficient must be enough to withhold the figures.
void TestCalculator::nonFiniteCoefficients_data()
{
    QTest::addColumn<QByteArray>("coefficients");
    QTest::newRow("nan") << QByteArray("k1=nan\n");
    QTest::newRow("inf") << QByteArray("k1=inf\n");
    QTest::newRow("-inf") << QByteArray("k3=-inf\n");
}

void TestCalculator::nonFiniteCoefficients()
{
    QFETCH(QByteArray, coefficients);
    QVERIFY(writeCable(QStringLiteral("bad.cbl"), "name=bad\nk2=0\n" + coefficients));
    Widget w;
    const Ui u = ui(w);
    u.cable->setCurrentIndex(0);
    QCOMPARE(u.result->text(), QStringLiteral(" *** "));
    QCOMPARE(u.antenna->text(), QStringLiteral(" *** "));
}

void TestCalculator::webButtonOpensHomePage()
{
    const QString scheme = QUrl(Widget::homePage()).scheme();
    // While this handler is set, addresses of that scheme come to openUrl() instead of starting a
    // browser.
    QDesktopServices::setUrlHandler(scheme, this, "openUrl");
    Widget w;
    QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("webButton")), Qt::LeftButton);
    // Removed before the check, because a failed check returns at once and would leave the handler
    // in place for later tests.
    QDesktopServices::unsetUrlHandler(scheme);
    // The whole list is compared, so one click has to open exactly one address.
    QCOMPARE(m_opened, QList<QUrl> { QUrl(Widget::homePage()) });
}

// QString::number() writes a point whatever the default locale is, which is the form the window
// has to show under the German locale as well.
static QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void TestCalculator::mismatchAndConnectors()
{
    // 1 dB per 100 m at any frequency.
    QVERIFY(writeCable(QStringLiteral("flat.cbl"), "name=Flat\nk1=0.01\nk2=0\nk3=0\n"));
    Widget w;
    const Ui u = ui(w);
    auto *swr = child<QDoubleSpinBox>(w, "spinBoxSwr");
    auto *at = child<QComboBox>(w, "comboBoxSwrAt");
    auto *extra = child<QDoubleSpinBox>(w, "spinBoxExtraLoss");
    auto *mismatch = child<QLabel>(w, "mismatchLossLabel");
    auto *other = child<QLabel>(w, "otherSwrLabel");
    auto *otherCaption = child<QLabel>(w, "labelOtherSwr");
    auto *dbm = child<QLabel>(w, "dbmLabel");
    u.cable->setCurrentIndex(0);

    // Each step goes through the window and through feedline() with the same input, and the labels
    // must agree. This checks how the window passes on and rounds the figures; the two fixed
    // numbers at the end check the result itself.
    const struct { double swr; int at; double extra; } steps[] = {
        { 2.0, 0, 0.0 },  // SWR 2 at the antenna behind 1 dB of cable
        { 2.0, 0, 2.0 },  // and 2 dB of connectors and a switch
        { 2.0, 1, 2.0 },  // the same 2 read at the transmitter
        { 1.0, 1, 0.0 },
    };
    for (const auto &step : steps) {
        swr->setValue(step.swr);
        at->setCurrentIndex(step.at);
        extra->setValue(step.extra);
        const LineEnd place = step.at == 1 ? LineEnd::Transmitter : LineEnd::Antenna;
        // 1.0 dB is the cable's loss at the window's starting 100 m and 0.01 dB per metre, and 100
        // is the starting power in watts.
        const FeedlineResult r = feedline(1.0, step.extra, step.swr, place, 100);
        QCOMPARE(u.result->text(), fixed(r.totalLoss, 2));
        QCOMPARE(u.antenna->text(), fixed(r.powerAntenna, 1));
        QCOMPARE(mismatch->text(), fixed(r.mismatchLoss, 2));
        QCOMPARE(dbm->text(), fixed(r.powerAntennaDbm, 1));
        // The read-out shows the other end of the line.
        QCOMPARE(other->text(), fixed(step.at == 1 ? r.swrAntenna : r.swrTransmitter, 2));
        QCOMPARE(otherCaption->text(), step.at == 1 ? QStringLiteral("SWR an der Antenne:")
                                                    : QStringLiteral("SWR am Sender:"));
    }
    // SWR 2 is a reflection of 1/3, and 1 dB is a power ratio of 1.259. The loss ratio is (1.585 -
    // 0.111) / (1.259 * 0.889) = 1.317, or 1.20 dB. At the transmitter the reflection has shrunk
    // to 0.333 / 1.259 = 0.265, which is SWR 1.72.
    swr->setValue(2.0);
    at->setCurrentIndex(0);
    extra->setValue(0.0);
    QCOMPARE(u.result->text(), QStringLiteral("1.20"));
    QCOMPARE(other->text(), QStringLiteral("1.72"));
}

void TestCalculator::impossibleReading()
{
    QVERIFY(writeCable(QStringLiteral("flat.cbl"), "name=Flat\nk1=0.01\nk2=0\nk3=0\n"));
    Widget w;
    const Ui u = ui(w);
    auto *note = child<QLabel>(w, "impossibleLabel");
    u.cable->setCurrentIndex(0);
    // Entry 1 means that the SWR is read at the transmitter. Only such a reading can contradict
    // the cable, since going back to the antenna makes the reflection larger.
    child<QComboBox>(w, "comboBoxSwrAt")->setCurrentIndex(1);
    // 5 at the radio behind 1 dB would be 0.667 * 1.26 = 0.84 at the antenna: possible.
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(5.0);
    QVERIFY(note->text().isEmpty());
    // 20 would need more than total reflection at the antenna: 1 dB of line cannot show it.
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(20.0);
    for (const char *name : { "resultLabel", "powerLabel", "mismatchLossLabel", "otherSwrLabel", "dbmLabel" })
        QCOMPARE(child<QLabel>(w, name)->text(), QStringLiteral(" *** "));
    QVERIFY2(note->text().startsWith(QStringLiteral("Mit diesem Kabel nicht möglich: ")), qPrintable(note->text()));

    u.lang->setCurrentIndex(2);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
    // 0.5 dB is still too much: 0.905 * 1.122 = 1.015, more than total reflection. The new length
    // also makes the window write the note again, now in English.
    u.length->setValue(50.0);
    QVERIFY2(note->text().startsWith(QStringLiteral("Not possible with this cable: ")), qPrintable(note->text()));
    QCOMPARE(child<QLabel>(w, "labelOtherSwr")->text(), QStringLiteral("SWR at the antenna:"));
    // 30 m (0.3 dB) hides less of the reflection: 20 at the radio is possible again.
    u.length->setValue(30.0);
    // 0.905 * 1.072 = 0.97 stays below 1, so the note goes and the figures come back.
    QVERIFY(note->text().isEmpty());
    QCOMPARE(u.result->text(), fixed(feedline(0.3, 0, 20.0, LineEnd::Transmitter, 100).totalLoss, 2));
}

void TestCalculator::outsideTheDatasheet()
{
    // Points from 50 to 2400 MHz, with a gap in the rows; and an old file with none.
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=Points\nk1=0.001\nk2=0.0001\nk3=0.03\n"
                                                "f0=50\nd0=22\nf2=2400\nd2=400\nf3=145\nd3=38\n"));
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "name=Old\nk1=0.001\nk2=0.0001\nk3=0.03\n"));
    Widget w;
    const Ui u = ui(w);
    auto *note = child<QLabel>(w, "rangeNoteLabel");
    QVERIFY(note->text().isEmpty()); // no cable
    u.cable->setCurrentIndex(0);
    QCOMPARE(u.f->value(), 1.8);
    // The rows are not in order of frequency: f2 is 2400 and the last one, f3, is 145. The span
    // must come from the smallest and the largest value, as first to last row would give 50–145.
    QCOMPARE(note->text(), QStringLiteral("Außerhalb der Datenblattwerte (50–2400 MHz): Schätzwert"));
    QVERIFY(u.result->text() != QStringLiteral(" *** ")); // the figures still show
    u.f->setValue(145);
    QVERIFY(note->text().isEmpty());
    // The ends belong to the span, so exactly 2400 gives no note, while 2400.001 does.
    u.f->setValue(2400);
    QVERIFY(note->text().isEmpty());
    u.f->setValue(2400.001);
    QVERIFY(!note->text().isEmpty());

    u.lang->setCurrentIndex(2);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
    // Setting the frequency does two things: it leaves the span again and makes the window write
    // the note in the new language.
    u.f->setValue(1.8);
    QCOMPARE(note->text(), QStringLiteral("Outside the datasheet figures (50–2400 MHz): estimate"));
    u.cable->setCurrentIndex(1); // no points, no span, nothing to say
    QVERIFY(note->text().isEmpty());
}

void TestCalculator::modelWithoutLoss()
{
    // A free fit to figures from 50 MHz on: below 0 under about 2.9 MHz.
    QVERIFY(writeCable(QStringLiteral("neg.cbl"), "name=Neg\nk1=-0.01335\nk2=3.518e-05\nk3=0.007748\n"
                                                  "f0=50\nd0=4.5\nf1=2500\nd1=46\n"));
    Widget w;
    const Ui u = ui(w);
    auto *note = child<QLabel>(w, "rangeNoteLabel");
    u.cable->setCurrentIndex(0);
    QCOMPARE(u.f->value(), 1.8);
    const char *figures[] = { "resultLabel", "powerLabel", "mismatchLossLabel", "otherSwrLabel", "dbmLabel" };
    for (const char *name : figures)
        QCOMPARE(child<QLabel>(w, name)->text(), QStringLiteral(" *** "));
    // 1.8 MHz also lies below the points, which start at 50. The missing loss outweighs that, so
    // this note appears in place of the one about an estimate.
    QCOMPARE(note->text(), QStringLiteral("Das Kabelmodell ergibt bei 1.8 MHz keine Dämpfung: keine Angabe möglich"));

    u.lang->setCurrentIndex(2);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
    // Zero metres times a negative loss per metre is 0 dB, which would look like a proper result.
    // The window therefore has to judge the cable's loss per metre, not the product with the
    // length.
    u.length->setValue(0.0); // no length is no way round it
    QCOMPARE(u.result->text(), QStringLiteral(" *** "));
    QCOMPARE(note->text(), QStringLiteral("The cable model gives no loss at 1.8 MHz: no figure possible"));

    // At 145 MHz the model gives -0.0134 + 0.0051 + 0.0933 = 0.085 dB per metre, a real loss, and
    // the frequency lies within the points, so both notes must go.
    u.f->setValue(145);
    u.length->setValue(100);
    for (const char *name : figures)
        QVERIFY(child<QLabel>(w, name)->text() != QStringLiteral(" *** "));
    QVERIFY(note->text().isEmpty());
}

void TestCalculator::powerRating()
{
    // Rated 3000 W at 10 MHz and 300 W at 100 MHz, at 40 degrees; and a cable without ratings.
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=Rated\nk1=0\nk2=0\nk3=0.01\n"
                                                "pf0=10\npw0=3000\npf1=100\npw1=300\npambient=40\n"));
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "name=Unrated\nk1=0\nk2=0\nk3=0.01\n"));
    Widget w;
    const Ui u = ui(w);
    auto *rating = child<QLabel>(w, "ratingLabel");
    auto *note = child<QLabel>(w, "impossibleLabel");
    QCOMPARE(child<QLabel>(w, "labelRating")->text(), QStringLiteral("Belastbarkeit (W)"));
    u.cable->setCurrentIndex(0);
    u.f->setValue(100);
    // 100 MHz is one of the rated points, so its 300 W must appear unchanged as long as the SWR is
    // 1.
    QCOMPARE(rating->text(), QStringLiteral("300"));
    QVERIFY(note->text().isEmpty());
    // SWR 1.5 at the antenna: 200 W, and 250 W is too much.
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(1.5);
    // The rating is divided by the SWR: 300 W / 1.5 = 200 W.
    QCOMPARE(rating->text(), QStringLiteral("200"));
    u.power->setValue(250);
    QCOMPARE(note->text(), QStringLiteral("Über der Belastbarkeit des Kabels: 200 W bei 100 MHz und SWR 1.50 (Datenblatt, 40 °C)"));
    // Exactly the rated power is still allowed; the note is for more than that.
    u.power->setValue(200);
    QVERIFY(note->text().isEmpty());

    u.lang->setCurrentIndex(2);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
    QCOMPARE(child<QLabel>(w, "labelRating")->text(), QStringLiteral("Power rating (W)"));
    // Raising the power brings the note back, and this recalculation writes it in English. The
    // rating in it stays at 200 W, as it does not depend on the power that is set.
    u.power->setValue(1000);
    QCOMPARE(note->text(), QStringLiteral("Above the cable's power rating: 200 W at 100 MHz and SWR 1.50 (datasheet, 40 °C)"));

    // No ratings in the file: no figure, and nobody told they are over it.
    u.cable->setCurrentIndex(1);
    // A cable without ratings must not keep the figure of the one shown before it, although 1000 W
    // is still set.
    QCOMPARE(rating->text(), QStringLiteral(" *** "));
    QVERIFY(note->text().isEmpty());
}

void TestCalculator::voltageEstimate()
{
    // An RF peak rating, a DC test voltage (no RF limit) and no rating at all.
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=Peak\nk1=0\nk2=0\nk3=0.01\nvmax=400\nvkind=rf_peak\n"));
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "name=Test\nk1=0\nk2=0\nk3=0.01\nvmax=400\nvkind=dc_test\n"));
    QVERIFY(writeCable(QStringLiteral("c.cbl"), "name=Unrated\nk1=0\nk2=0\nk3=0.01\n"));
    Widget w;
    const Ui u = ui(w);
    auto *voltage = child<QLabel>(w, "voltageLabel");
    auto *note = child<QLabel>(w, "impossibleLabel");
    u.cable->setCurrentIndex(0);
    u.length->setValue(10);
    // 1000 W at SWR 2 read at the transmitter, 50 ohm: the cable's 0.16 dB hide some of the
    // antenna's SWR, 2.06: sqrt(2 * 1000 * 50 * 2.06) = 453 V, 113 %.
    u.power->setValue(1000);
    child<QComboBox>(w, "comboBoxSwrAt")->setCurrentIndex(1);
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(2);
    QCOMPARE(voltage->text(), QStringLiteral("453 (113 %)"));
    QCOMPARE(note->text(), QStringLiteral("Über der Spannungsfestigkeit des Kabels: 453 V Spitze, Angabe 400 V "
                                          "(HF-Spitzenspannung): 113\u00a0%"));
    // The connectors take half the power (3.01 dB), and hide more of the antenna's SWR from the
    // meter: the cable carries SWR 5.4 at 500 W, 520 V. The estimate never drops with them.
    child<QDoubleSpinBox>(w, "spinBoxExtraLoss")->setValue(3.01);
    QCOMPARE(voltage->text(), QStringLiteral("520 (130 %)"));

    // A test voltage is named, never compared.
    u.cable->setCurrentIndex(1);
    // The voltage is that of the cable before, but without a percentage, although vmax is 400 here
    // too: dc_test must not be treated like rf_peak.
    QCOMPARE(voltage->text(), QStringLiteral("520"));
    QCOMPARE(note->text(), QStringLiteral("Spannungsangabe des Kabels: 400 V (Gleichspannungs-Prüfspannung), "
                                          "keine Grenze für HF-Betrieb."));
    u.cable->setCurrentIndex(2);
    QCOMPARE(voltage->text(), QStringLiteral("520"));
    QVERIFY(note->text().isEmpty());
    // A reading the line cannot give: no SWR at the transmitter, no estimate.
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(99);
    u.length->setValue(1000);
    // 1000 m make the cable's loss about 13 dB, and a reflection of 0.98 read at the transmitter
    // cannot come from behind that, so there is no voltage to give.
    QCOMPARE(voltage->text(), QStringLiteral(" *** "));
}

void TestCalculator::lineWindowFollows()
{
    // The two cables differ just in name and velocity factor, so mainVelocityFactor tells which of
    // them the line window is working with.
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=A\nk1=0.001\nk2=0.0001\nk3=0.015\nvelocityfactor=0.66\n"));
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "name=B\nk1=0.001\nk2=0.0001\nk3=0.015\nvelocityfactor=0.85\n"));
    Widget w;
    const Ui u = ui(w);
    u.cable->setCurrentIndex(0);
    u.length->setValue(30);
    QTest::mouseClick(child<QPushButton>(w, "impedanceButton"), Qt::LeftButton);
    auto *line = w.findChild<LineWindow *>();
    // The pointer is tested first. A failed QVERIFY returns from the function, so the lines below
    // never use a null pointer.
    QVERIFY(line && line->isVisible());
    QCOMPARE(line->windowTitle(), QStringLiteral("Leitung und Impedanz"));
    // The line window has to start with what the main window shows at that moment, not wait for
    // the next change of an input.
    QCOMPARE(line->input().frequency, 1.8);
    QCOMPARE(lineLength(line->input().pieces), 30.0);
    QCOMPARE(line->input().mainVelocityFactor, 0.66);
    // Live: the station and the cable of the main window.
    u.f->setValue(14.2);
    u.length->setValue(45);
    u.power->setValue(750);
    QCOMPARE(line->input().frequency, 14.2);
    QCOMPARE(lineLength(line->input().pieces), 45.0);
    QCOMPARE(line->input().power, 750.0);
    u.cable->setCurrentIndex(1);
    QCOMPARE(line->input().mainVelocityFactor, 0.85);
    QVERIFY(line->result().valid());
    // The button brings the same window back.
    line->hide();
    QTest::mouseClick(child<QPushButton>(w, "impedanceButton"), Qt::LeftButton);
    // The hidden window has to be shown again. A second one beside it would be counted here, even
    // if it looked the same.
    QCOMPARE(w.findChildren<LineWindow *>().size(), 1);
    QVERIFY(line->isVisible());

    // A measurement chosen in the line window opens the sweep window, which follows too.
    const QString sweep = AppPaths::fileInFolder(QStringLiteral("dipole.s1p"), CableFolder);
    QFile file(sweep);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A one-port measurement with three frequencies in MHz and impedances as real and imaginary
    // part; the three lines must come back as three result rows.
    file.write("# MHz Z RI R 50\n7.0 1.2 -0.3\n7.1 1.3 0\n7.2 1.4 0.3\n");
    // Closing writes out what QFile still holds in its buffer. The sweep window opens the file by
    // its path and might otherwise find it empty.
    file.close();
    emit line->measurementChosen(sweep);
    auto *sweepWindow = w.findChild<SweepWindow *>();
    QVERIFY(sweepWindow && sweepWindow->isVisible());
    QCOMPARE(sweepWindow->result().rows.size(), 3);
    // The length was set before the sweep window existed, so opening it must pass on the present
    // input; the change to 20 below then checks that it follows.
    QCOMPARE(lineLength(sweepWindow->input().pieces), 45.0);
    u.length->setValue(20);
    QCOMPARE(lineLength(sweepWindow->input().pieces), 20.0);
    QCOMPARE(sweepWindow->input().mainVelocityFactor, 0.85);
}

void TestCalculator::lengthInFeet()
{
    // The country decides, not the language: English gives feet for the United States and metres
    // for the United Kingdom.
    QCOMPARE(Widget::defaultLengthInFeet(QLocale(QLocale::English, QLocale::UnitedStates)), true);
    QCOMPARE(Widget::defaultLengthInFeet(QLocale(QLocale::German, QLocale::Germany)), false);
    QCOMPARE(Widget::defaultLengthInFeet(QLocale(QLocale::English, QLocale::UnitedKingdom)), false);

    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=A\nk1=0.001\nk2=0.0001\nk3=0.015\nvelocityfactor=0.66\n"));
    Widget w;
    const Ui u = ui(w);
    auto *unit = child<QComboBox>(w, "comboBoxLengthUnit");
    auto *caption = child<QLabel>(w, "label_3");
    QCOMPARE(unit->currentIndex(), 0); // metric here: the seed's metres
    QCOMPARE(caption->text(), QStringLiteral("Länge / m"));
    u.cable->setCurrentIndex(0);
    u.f->setValue(145);
    u.length->setValue(33.333);
    const QString metric = u.result->text();

    // In feet: the field converts, the caption says so, the line is the same to the digit.
    unit->setCurrentIndex(1);
    QCOMPARE(caption->text(), QStringLiteral("Länge / ft"));
    // The caption keeps its exact place and size in the window, whatever text the unit gives it.
    QCOMPARE(caption->geometry(), QRect(190, 30, 101, 16));
    // 33.333 / 0.3048 = 109.36, rounded to what the field shows.
    QCOMPARE(u.length->value(), 109.36);
    QCOMPARE(u.result->text(), metric);
    QTest::mouseClick(child<QPushButton>(w, "impedanceButton"), Qt::LeftButton);
    // 109.36 ft turned back would be 33.3329 m. The comparison is finer than that, so the window
    // has to go on using the metres it had and not recompute them from the rounded field.
    QCOMPARE(lineLength(w.findChild<LineWindow *>()->input().pieces), 33.333);
    // Typed in feet: 100 ft is 30.48 m.
    u.length->setValue(100);
    QCOMPARE(lineLength(w.findChild<LineWindow *>()->input().pieces), 30.48);
    // The same coefficients as in the file above, set by hand. SWR and extra loss are at their
    // starting values, so the window's total equals the plain cable loss.
    Cable a(QStringLiteral("a.cbl"));
    a.k1 = 0.001;
    a.k2 = 0.0001;
    a.k3 = 0.015;
    QCOMPARE(u.result->text(), QString::number(a.attenuation(145, 30.48), 'f', 2));
    // The whole range: 10 km in feet.
    u.length->setValue(99999);
    // 10000 m / 0.3048 = 32808.399 ft. The spin box cuts larger input down to its maximum, so
    // reading the value back shows the limit.
    QCOMPARE(u.length->value(), 32808.399);
    // Back to metres, and the language: the caption follows both.
    u.length->setValue(100);
    unit->setCurrentIndex(0);
    // The 100 set in feet comes back as 100 * 0.3048 m: changing the unit converts the number and
    // leaves the line as long as it was.
    QCOMPARE(u.length->value(), 30.48);
    unit->setCurrentIndex(1);
    u.lang->setCurrentIndex(2);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
    QCOMPARE(caption->text(), QStringLiteral("Length / ft"));
    QCOMPARE(child<QLabel>(w, "labelLengthUnit")->text(), QStringLiteral("Length unit:"));
    // The texts of the unit box are made anew with the language, and the choice of feet must not
    // be lost over it.
    QCOMPARE(unit->currentIndex(), 1);
}

void TestCalculator::cableTips()
{
    // The file holds a backslash and an n inside the quotes, which reads back as a line break, so
    // the remarks have two lines. The tip takes the first of them; the impedance line does not
    // appear.
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "name=RG\nmanufacturer=Belden 8267\ndealer=Funkhaus\n"
                                                "remarks=\"Maker and type: Belden 8267, RG-213/U.\\nImpedance: 50 Ohm.\"\n"
                                                "f0=1\nd0=0.5\nf1=1000\nd1=26\n"));
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "name=Bare\n"));
    Widget w;
    const Ui u = ui(w);
    u.cable->showPopup(); // made when the list opens
    u.cable->hidePopup();
    QCOMPARE(u.cable->itemData(0, Qt::ToolTipRole).toString(),
             QStringLiteral("Hersteller: Belden 8267\nBezugsquelle: Funkhaus\n"
                            "Maker and type: Belden 8267, RG-213/U.\nDatenblattwerte: 1–1000 MHz"));
    // Neither maker, dealer, remarks nor points: the tip must be empty rather than a set of
    // captions without values.
    QVERIFY(u.cable->itemData(1, Qt::ToolTipRole).toString().isEmpty());
    u.lang->setCurrentIndex(2);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Velmora - Attenuation Calculator"));
    // The tips are built as the list opens, so it has to be opened once more before they can
    // appear in the new language.
    u.cable->showPopup();
    u.cable->hidePopup();
    QCOMPARE(u.cable->itemData(0, Qt::ToolTipRole).toString().section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Maker: Belden 8267"));
}

// Written out instead of QTEST_MAIN, because the environment has to be set before QApplication is
// constructed and reads the locale from it. LC_ALL overrides LANG and the other LC_ variables.
int main(int argc, char *argv[])
{
    // A German user's session: the C library's locale (on Linux) and Qt's.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestCalculator test;
    // The exit code is 0 when all tests passed, which is how a test runner tells success from
    // failure.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculator.moc"
