// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/atomicfile.h"
#include "cabletypes/cable.h"
#include "cabletypes/cablefolder.h"
#include "cabletypes/inilines.h"
#include "cabletypes/publishlink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

#include <cerrno>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <cmath>
#include <cstring>

// Cable files: what save writes, what load reads, and what survives.
class TestCableFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void roundTrip();
    void oldStyleFileReadAndSavedOver();
    void valuesThatAreNoNumbers_data();
    void valuesThatAreNoNumbers();
    void numbersAsTheSettingsGiveThem_data();
    void numbersAsTheSettingsGiveThem();
    void onlyNameGivesDefaults();
    void binaryValuesStayText();
    void saveReportsFailure();
    void failedSaveKeepsFileAndShowsDisk();
    void saveAsNewNeverReplaces_data();
    void saveAsNewNeverReplaces();
    void newCablesOnARealFatFileSystem();
    void unquotedCommasReadAsWritten();
    void electricalDataRoundTrip();
    void invalidElectricalValuesKept();
    void invalidTextsSurviveASave_data();
    void invalidTextsSurviveASave();
    void otherLinesKeptAsTheyAre();
    void linesThatRunOn();
    void staleTemporariesRemoved();

private:
    QString writeFile(const QString &name, const QByteArray &content);
    QByteArray readFile(const QString &path);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCableFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestCableFile::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray TestCableFile::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestCableFile::roundTrip()
{
    Cable c;
    c.name = QStringLiteral("RG-58, 50 Ohm");
    c.manufacturer = QStringLiteral("Müller & Söhne");
    c.dealer = QStringLiteral("  leading blanks; and=equals ");
    c.remarks = QStringLiteral("line one\nline two\n\"quoted\"\\");
    c.k1 = 1.0 / 3.0;
    c.k2 = 1e-05;
    c.k3 = 0.1 + 0.2;
    c.error = 2.5e-17;
    for (int i = 0; i < 10; ++i) {
        c.f[i] = i * 1.1;
        c.d[i] = std::sqrt(double(i));
    }
    c.filePath = m_dir->filePath(QStringLiteral("rt.cbl"));
    QVERIFY(c.save());

    const QByteArray raw = readFile(c.filePath);
    QVERIFY2(raw.contains("name=\"RG-58, 50 Ohm\""), raw.constData());
    QVERIFY(raw.contains("f9=") && raw.contains("d0=") && raw.contains("error="));
    QVERIFY(!raw.contains("used"));
    QVERIFY(!raw.contains("rt.cbl")); // the file does not name itself

    Cable back;
    back.load(c.filePath);
    QCOMPARE(back.filePath, c.filePath);
    QCOMPARE(back.name, c.name);
    QCOMPARE(back.manufacturer, c.manufacturer);
    QCOMPARE(back.dealer, c.dealer);
    QCOMPARE(back.remarks, c.remarks);
    QCOMPARE(back.k1, c.k1);
    QCOMPARE(back.k2, c.k2);
    QCOMPARE(back.k3, c.k3);
    QCOMPARE(back.error, c.error);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(back.f[i], c.f[i]);
        QCOMPARE(back.d[i], c.d[i]);
    }
}

void TestCableFile::oldStyleFileReadAndSavedOver()
{
    // As an older release wrote it: escapes instead of UTF-8, quoted commas, \n escapes,
    // and keys this program does not read.
    const QString path = writeFile(QStringLiteral("old.cbl"),
        "[General]\r\n"
        "d0=4\r\nd1=9\r\n"
        "dealer=\"Funk, Kabel & Co\"\r\n"
        "error=0.25\r\n"
        "f0=10\r\nf1=50\r\n"
        "k1=0.01\r\nk2=1e-05\r\nk3=0.1\r\n"
        "manufacturer=M\\xfcller\r\n"
        "name=RG-213\r\n"
        "remarks=erste Zeile\\nzweite Zeile\r\n"
        "used0=true\r\nused7=false\r\n"
        "[Other]\r\nnote=kept\r\n");
    Cable c;
    for (bool &u : c.used)
        u = false;
    c.load(path);
    QCOMPARE(c.manufacturer, QStringLiteral("Müller"));
    QCOMPARE(c.dealer, QStringLiteral("Funk, Kabel & Co"));
    QCOMPARE(c.remarks, QStringLiteral("erste Zeile\nzweite Zeile"));
    QCOMPARE(c.k2, 1e-05);
    QCOMPARE(c.error, 0.25);
    QCOMPARE(c.f[1], 50.0);
    QCOMPARE(c.d[1], 9.0);
    QCOMPARE(c.f[2], 0.0);
    QVERIFY(!c.used[0]);

    c.name = QStringLiteral("RG-213/U");
    c.k1 = 0.02;
    QVERIFY(c.save());
    const QSettings s(path, QSettings::IniFormat);
    QCOMPARE(s.value(QStringLiteral("used0")).toString(), QStringLiteral("true"));
    QCOMPARE(s.value(QStringLiteral("used7")).toString(), QStringLiteral("false"));
    QCOMPARE(s.value(QStringLiteral("Other/note")).toString(), QStringLiteral("kept"));
    QCOMPARE(s.value(QStringLiteral("name")).toString(), QStringLiteral("RG-213/U"));
    QCOMPARE(s.value(QStringLiteral("k1")).toDouble(), 0.02);
    QCOMPARE(s.value(QStringLiteral("manufacturer")).toString(), QStringLiteral("Müller"));
}

void TestCableFile::valuesThatAreNoNumbers_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("k1");

    QTest::newRow("text") << QByteArray("k1=abc") << 0.0;
    QTest::newRow("decimal comma") << QByteArray("k1=0,5") << 0.0;
    QTest::newRow("quoted decimal comma") << QByteArray("k1=\"0,5\"") << 0.0;
    QTest::newRow("empty") << QByteArray("k1=") << 0.0;
    QTest::newRow("exponent") << QByteArray("k1=2.5E-3") << 0.0025;
    QTest::newRow("blanks around") << QByteArray("k1 = 0.5 ") << 0.5;
}

void TestCableFile::valuesThatAreNoNumbers()
{
    QFETCH(QByteArray, line);
    QFETCH(double, k1);

    Cable c;
    c.load(writeFile(QStringLiteral("n.cbl"), "[General]\n" + line + "\nk2=0.5\n"));
    QCOMPARE(c.k1, k1);
    QCOMPARE(c.k2, 0.5);
}

void TestCableFile::numbersAsTheSettingsGiveThem_data()
{
    QTest::addColumn<QByteArray>("value");

    for (const char *text : { "145", "0.46216087171340703", "2.2250738585072011e-308", "4.9e-324",
                              "1e-400", "1.7976931348623157e308", "1e400", "-0", "+.5", "5.", "007",
                              "1E+2", "0.1000000000000000055511151231257827", ".", "1e", "e5", "-",
                              "1.5.2", "0x10", "inf", "-nan", "\"1.5\"", "1.5 ", "\xa0" "1.5",
                              "1" "\xd9\xa3" })
        QTest::newRow(text) << QByteArray(text);
}

// Whatever the text, the record holds exactly the number QVariant makes of the stored
// value, bit for bit (sign of zero, infinities, NaN, the last digit of long fractions).
void TestCableFile::numbersAsTheSettingsGiveThem()
{
    QFETCH(QByteArray, value);

    const QString path = writeFile(QStringLiteral("num.cbl"), "[General]\nk1=" + value + "\nf3=" + value + "\n");
    const double expected = QSettings(path, QSettings::IniFormat).value(QStringLiteral("k1")).toDouble();
    Cable c;
    c.load(path);
    for (double got : { c.k1, c.f[3] }) {
        if (std::isnan(expected))
            QVERIFY(std::isnan(got));
        else
            QVERIFY2(std::memcmp(&got, &expected, sizeof got) == 0,
                     qPrintable(QStringLiteral("%1 instead of %2").arg(got, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }
}

void TestCableFile::onlyNameGivesDefaults()
{
    Cable c;
    c.error = 7.0;
    const QString path = writeFile(QStringLiteral("x.cbl"), "name=X\n");
    c.load(path);
    QCOMPARE(c.name, QStringLiteral("X"));
    QVERIFY(c.remarks.isEmpty() && c.dealer.isEmpty() && c.manufacturer.isEmpty());
    QCOMPARE(c.k1, 1.0);
    QCOMPARE(c.k2, 1.0);
    QCOMPARE(c.error, 0.0);
    for (int i = 0; i < 10; ++i)
        QVERIFY(c.f[i] == 0.0 && c.d[i] == 0.0);

    Cable missing;
    missing.load(m_dir->filePath(QStringLiteral("nothing-here.cbl")));
    QCOMPARE(missing.filePath, m_dir->filePath(QStringLiteral("nothing-here.cbl")));
    QCOMPARE(missing.k1, 1.0);
    QVERIFY(!QFile::exists(missing.filePath));
}

void TestCableFile::binaryValuesStayText()
{
    // Decoded, these would be lists of 4,294,967,280 entries: gigabytes asked for at once.
    const QByteArray hugeList = "@Variant(\\0\\0\\0\\t\\xff\\xff\\xff\\xf0)";
    const QString path = writeFile(QStringLiteral("b.cbl"),
                                   "[General]\nname=Coax\nk1=" + hugeList + "\nk2=0.5\nused0="
                                           + hugeList + "\n");
    Cable c;
    c.load(path);
    QCOMPARE(c.name, QStringLiteral("Coax"));
    QCOMPARE(c.k1, 0.0);
    QCOMPARE(c.k2, 0.5);

    c.k1 = 0.25;
    QVERIFY(c.save());
    Cable back;
    back.load(path);
    QCOMPARE(back.k1, 0.25);
    QCOMPARE(back.k2, 0.5);
    const QString used0 = QSettings(path, QSettings::IniFormat).value(QStringLiteral("used0")).toString();
    QVERIFY2(used0.startsWith(QLatin1String("@Variant(")), qPrintable(used0));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("b.cbl") });
}

void TestCableFile::saveReportsFailure()
{
    // A folder that is a regular file cannot hold a cable file, not even for root.
    const QString notAFolder = writeFile(QStringLiteral("plain"), "x");
    Cable c;
    c.filePath = notAFolder + QLatin1String("/y.cbl");
#ifdef Q_OS_WIN
    const QString said = qt_error_string(ERROR_PATH_NOT_FOUND); // Windows' own words
#else
    const QString said = systemErrorText(ENOTDIR);
#endif
    for (const SaveResult &saved : { c.save(), c.saveAsNew() }) {
        QVERIFY(!saved);
        QCOMPARE(saved.error().reason, said); // the system's words, not a guess
    }
}

void TestCableFile::failedSaveKeepsFileAndShowsDisk()
{
    Cable c;
    c.name = QStringLiteral("on disk");
    c.k1 = 0.5;
    c.filePath = m_dir->filePath(QStringLiteral("keep.cbl"));
    QVERIFY(c.save());
    Cable loaded;
    loaded.load(c.filePath); // a reader has seen the file before the failing save

    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), m_dir->path() }) != 0)
        QSKIP("cannot make the folder immutable here");
    Cable changed = c;
    changed.name = QStringLiteral("never written");
    changed.k1 = 0.9;
    const SaveResult saved = changed.save();
    QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), m_dir->path() });
    QVERIFY(!saved);
    QCOMPARE(saved.error().reason, systemErrorText(EPERM));

    Cable after;
    after.load(c.filePath);
    QCOMPARE(after.name, QStringLiteral("on disk"));
    QCOMPARE(after.k1, 0.5);
    QVERIFY(readFile(c.filePath).contains("name=on disk"));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("keep.cbl") });
}

void TestCableFile::saveAsNewNeverReplaces_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("linkRefused"); // errno of a file system without hard links; 0: links work
    QTest::newRow("plain folder") << QString() << 0;
    // Placeholders in the folder's own name must stay text.
    QTest::newRow("folder named like placeholders") << QStringLiteral("ham%2radio%3") << 0;
    // FAT, exFAT and some network shares refuse hard links in one of these ways.
    QTest::newRow("no hard links (EPERM)") << QString() << EPERM;
    QTest::newRow("no hard links (EOPNOTSUPP)") << QString() << int(EOPNOTSUPP);
    QTest::newRow("no hard links (ENOSYS)") << QString() << ENOSYS;
}

static int refusedLinkErrno = 0;

static int refusingLink(const char *, const char *)
{
    errno = refusedLinkErrno;
    return -1;
}

void TestCableFile::saveAsNewNeverReplaces()
{
    QFETCH(QString, folder);
    QFETCH(int, linkRefused);
    const auto realLink = publishLink;
    const auto restore = qScopeGuard([&] { publishLink = realLink; });
    if (linkRefused != 0) {
        refusedLinkErrno = linkRefused;
        publishLink = refusingLink;
    }
    QDir dir(m_dir->path());
    if (!folder.isEmpty()) {
        QVERIFY(dir.mkdir(folder));
        QVERIFY(dir.cd(folder));
    }
    Cable first;
    first.name = QStringLiteral("first");
    first.filePath = dir.filePath(QStringLiteral("20110302_090503.cbl"));
    Cable second = first;
    second.name = QStringLiteral("second");
    Cable third = first;
    third.name = QStringLiteral("third");

    QCOMPARE(first.saveAsNew().value(), first.filePath);
    QCOMPARE(second.saveAsNew().value(), dir.filePath(QStringLiteral("20110302_090503_2.cbl")));
    const SaveResult last = third.saveAsNew();
    QVERIFY(last);
    QCOMPARE(last.value(), dir.filePath(QStringLiteral("20110302_090503_3.cbl")));

    const QStringList names { QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third") };
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QCOMPARE(files.size(), 3); // no temporaries, no reservations left
    for (int i = 0; i < 3; ++i) {
        Cable c;
        c.load(dir.filePath(files[i]));
        QCOMPARE(c.name, names[i]);
    }
}

void TestCableFile::newCablesOnARealFatFileSystem()
{
    // A FAT image as on a USB stick: the kernel's vfat where the machine may mount it,
    // otherwise the FUSE driver. Both refuse hard links.
    QTemporaryDir work;
    const QString image = work.filePath(QStringLiteral("stick.img"));
    const QString mount = work.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(mount));
    {
        QFile img(image);
        QVERIFY(img.open(QIODevice::WriteOnly) && img.resize(8 * 1024 * 1024));
    }
    QProcess mkfs;
    mkfs.start(QStringLiteral("mkfs.vfat"), { image });
    if (!mkfs.waitForFinished(30000) || mkfs.exitStatus() != QProcess::NormalExit || mkfs.exitCode() != 0)
        QSKIP("mkfs.vfat (dosfstools) is not available");
    QString how;
    if (QProcess::execute(QStringLiteral("mount"), { QStringLiteral("-o"), QStringLiteral("loop"), image, mount }) == 0)
        how = QStringLiteral("umount");
    else if (QProcess::execute(QStringLiteral("fusefat"), { QStringLiteral("-o"), QStringLiteral("rw+"), image, mount }) == 0)
        how = QStringLiteral("fusermount");
    else
        QSKIP("this machine mounts no FAT image (neither a loop mount nor fusefat)");
    const auto unmount = qScopeGuard([&] {
        QProcess::execute(how, how == QLatin1String("umount") ? QStringList { mount } : QStringList { QStringLiteral("-u"), mount });
    });

    Cable first;
    first.name = QStringLiteral("first");
    first.k1 = 0.001;
    first.filePath = mount + QLatin1String("/20110302_090503.cbl");
    Cable second = first;
    second.name = QStringLiteral("second");
    const SaveResult a = first.saveAsNew();
    QVERIFY2(a, qPrintable(a.error().reason));
    const SaveResult b = second.saveAsNew();
    QVERIFY2(b, qPrintable(b.error().reason));
    QCOMPARE(b.value(), mount + QLatin1String("/20110302_090503_2.cbl"));
    const QList<Cable> cables = readCableFolder(mount);
    QCOMPARE(cables.size(), 2);
    QCOMPARE(cables.at(0).name, QStringLiteral("first"));
    QCOMPARE(cables.at(1).name, QStringLiteral("second"));
    QCOMPARE(cables.at(1).k1, 0.001);
    QCOMPARE(QDir(mount).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void TestCableFile::unquotedCommasReadAsWritten()
{
    // Edited by hand: the settings reader takes these for lists.
    Cable c;
    c.load(writeFile(QStringLiteral("hand.cbl"),
                     "[General]\nname=RG-58, 50 Ohm\nremarks=low loss, flexible,\n"
                     "manufacturer=Kabel, Draht & Co\ndealer=a,b\nk1=0.5, 0.6\nk2=0.25\n"));
    QCOMPARE(c.name, QStringLiteral("RG-58, 50 Ohm"));
    QCOMPARE(c.remarks, QStringLiteral("low loss, flexible, "));
    QCOMPARE(c.manufacturer, QStringLiteral("Kabel, Draht & Co"));
    QCOMPARE(c.dealer, QStringLiteral("a, b"));
    QCOMPARE(c.k1, 0.0); // a list is no number
    QCOMPARE(c.k2, 0.25);

    // Saved again, the text is quoted and stays one value.
    QVERIFY(c.save());
    Cable back;
    back.load(c.filePath);
    QCOMPARE(back.name, c.name);
    QCOMPARE(back.remarks, c.remarks);
}

void TestCableFile::electricalDataRoundTrip()
{
    Cable c;
    c.name = QStringLiteral("RG-6");
    c.impedance = 75;
    c.velocityFactor = 0.66;
    c.capacitance = 1.0 / 3.0;
    c.ambient = 40;
    c.validFrom = 2.33; // a copper-clad wire's own limit
    // Any order in; by frequency out.
    c.powerRating = { { 145, 400 }, { 1.8, 2000.5 }, { 28.5, 900 } };
    c.filePath = m_dir->filePath(QStringLiteral("rg6.cbl"));
    QVERIFY(c.save());
    const QByteArray raw = readFile(c.filePath);
    for (const char *line : { "impedance=75", "velocityfactor=0.66", "pambient=40", "pf0=1.8", "pw0=2000.5", "pf2=145",
                              "validfrom=2.33" })
        QVERIFY2(raw.contains(line + iniLineBreak()), line);

    Cable back;
    back.load(c.filePath);
    QCOMPARE(back.impedance, 75.0);
    QCOMPARE(back.nominalImpedance(), 75.0);
    QCOMPARE(back.velocityFactor, 0.66);
    QCOMPARE(back.capacitance, 1.0 / 3.0);
    QCOMPARE(back.ambient, 40.0);
    QCOMPARE(back.validFrom, 2.33);
    QCOMPARE(back.powerRating.size(), 3);
    QCOMPARE(back.powerRating.at(0).frequency, 1.8);
    QCOMPARE(back.powerRating.at(0).watts, 2000.5);
    QCOMPARE(back.powerRating.at(2).frequency, 145.0);
    QVERIFY(back.keptTexts.isEmpty());

    // Cleared: the keys go. A file without them has none, and reads as before.
    back.velocityFactor = std::nan("");
    back.powerRating.removeLast();
    QVERIFY(back.save());
    const QByteArray after = readFile(c.filePath);
    QVERIFY(!after.contains("velocityfactor") && !after.contains("pf2") && after.contains("pf1=28.5"));
    Cable plain;
    plain.filePath = m_dir->filePath(QStringLiteral("plain.cbl"));
    QVERIFY(plain.save());
    QVERIFY(!readFile(plain.filePath).contains("impedance"));
    Cable none;
    none.load(plain.filePath);
    QVERIFY(std::isnan(none.impedance) && std::isnan(none.velocityFactor) && none.powerRating.isEmpty() && std::isnan(none.validFrom));
    QCOMPARE(none.nominalImpedance(), 50.0);
}

void TestCableFile::invalidElectricalValuesKept()
{
    // Typed by hand: a decimal comma, words, values out of their ranges, half a pair, and two
    // ratings at one frequency (which of them holds? neither is taken).
    const QString path = writeFile(QStringLiteral("hand.cbl"),
                                   "[General]\nname=Hand\nvelocityfactor=1.5\nimpedance=fifty\ncapacitance=0,66\n"
                                   "pambient=-300\npf0=1.8\npw0=0\npf1=14\npw1=500\npf2=28\npf70=1\npw70=2\n"
                                   "pf3=145\npw3=400\npf12=145\npw12=450\n");
    Cable c;
    c.load(path);
    QVERIFY(std::isnan(c.velocityFactor) && std::isnan(c.impedance) && std::isnan(c.capacitance)
            && std::isnan(c.ambient));
    QCOMPARE(c.nominalImpedance(), 50.0);
    QCOMPARE(c.powerRating.size(), 1); // pf70 is no power rating key: at most 64 points
    QCOMPARE(c.powerRating.first().watts, 500.0);
    QCOMPARE(c.keptTexts.value(QStringLiteral("capacitance")), QStringLiteral("0,66"));

    // Saved with a point added: every typed text is still there, and still no value.
    c.powerRating.append({ 50, 300 });
    QVERIFY(c.save());
    Cable back;
    back.load(path);
    QCOMPARE(back.keptTexts, c.keptTexts);
    for (const char *key : { "velocityfactor", "impedance", "capacitance", "pambient", "pf0", "pw0", "pf2", "pf3", "pw3",
                             "pf12", "pw12" })
        QVERIFY2(back.keptTexts.contains(QLatin1String(key)), key);
    QCOMPARE(back.keptTexts.value(QStringLiteral("pw12")), QStringLiteral("450"));
    QCOMPARE(back.powerRating.size(), 2);
    const QByteArray raw = readFile(path);
    for (const char *line : { "velocityfactor=1.5", "impedance=fifty", "pambient=-300", "pw0=0", "pf2=28" })
        QVERIFY2(raw.contains(line + iniLineBreak()), line);
    QVERIFY(raw.contains("pf70=1\n")); // no key of the program's: the line as it was
}

// Whatever invalid text a file holds comes back after a save exactly as it was read; a
// longer fuzzing run found comma lists with a stored-record marker after the comma that
// did not.
void TestCableFile::invalidTextsSurviveASave_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::newRow("impedance=,@DateTime(10") << QByteArray("impedance=,@DateTime(10") << "impedance" << ",@DateTime(10";
    QTest::newRow("velocityfactor=x,@Variant(1") << QByteArray("velocityfactor=x,@Variant(1") << "velocityfactor" << "x,@Variant(1";
    QTest::newRow("pf1=,@DateTime(10") << QByteArray("pf1=,@DateTime(10") << "pf1" << ",@DateTime(10";
    QTest::newRow("a blank before the record") << QByteArray("capacitance=a, @Variant(2") << "capacitance" << "a,@Variant(2";
    QTest::newRow("bytes outside UTF-8 in the marker") << QByteArray("velocityfactor=x,@Vari\xf7\xff\xff\xff" "ant(1")
                                                       << "velocityfactor" << QString::fromUtf8("x,@Vari\uFFFD\uFFFD\uFFFD\uFFFD" "ant(1");
    QTest::newRow("vkind=,@Variant(1") << QByteArray("vkind=,@Variant(1") << "vkind" << ",@Variant(1";
    // Read back as a list of values of their own: was an empty text.
    QTest::newRow("impedance=,@x(1") << QByteArray("impedance=,@x(1") << "impedance" << ",@x(1";
    QTest::newRow("pf1=x,@ByteArray(1)") << QByteArray("pf1=x,@ByteArray(1)") << "pf1" << "x,@ByteArray(1)";
    QTest::newRow("pw1=@Rect(1 2 3 4),x") << QByteArray("pw1=@Rect(1 2 3 4),x") << "pw1" << "@Rect(1 2 3 4),x";
    // These always did.
    QTest::newRow("pf1=@DateTime(10") << QByteArray("pf1=@DateTime(10") << "pf1" << "@DateTime(10";
    QTest::newRow("a decimal comma") << QByteArray("velocityfactor=0,66") << "velocityfactor" << "0,66";
    QTest::newRow("a quoted record after a comma") << QByteArray("vmax=\"a,@@Variant(1\"") << "vmax" << "a,@@Variant(1";
    // The reader's escapes are no bijection: these came back changed when the text was
    // decoded and encoded again.
    QTest::newRow("an octal escape beyond 16 bits") << QByteArray("vmax=\\555555") << "vmax"
                                                   << QString(QChar(char16_t(0555555 & 0xffff)));
    QTest::newRow("a hex escape of a lone surrogate") << QByteArray("impedance=a\\xd800 b") << "impedance"
                                                     << QStringLiteral("a") + QChar(char16_t(0xd800)) + QStringLiteral(" b");
    // Runs to the end of the file: it stays the file's last line.
    QTest::newRow("quotes open to the end") << QByteArray("vmax=\"abc") << "vmax" << "abc\n";
    QTest::newRow("a backslash before the end") << QByteArray("capacitance=abc\\") << "capacitance" << "abc";
}

void TestCableFile::invalidTextsSurviveASave()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QString, text);
    const QString path = writeFile(QStringLiteral("kept.cbl"), "[General]\n" + line + '\n');
    Cable c;
    c.load(path);
    QCOMPARE(c.keptTexts.value(key), text);
    // Written back as the bytes it had, wherever in the file.
    QVERIFY(c.save());
    if (!line.contains('@'))
        QVERIFY2(readFile(path).contains(line), readFile(path).constData());
    for (int round = 0; round < 2; ++round) {
        QVERIFY(c.save());
        Cable back;
        back.load(path);
        QCOMPARE(back.keptTexts, c.keptTexts);
        c = back;
    }
}

// A save writes the values the program owns; every other line of the file, comments and
// sections of other programs included, stays as it was, byte for byte.
void TestCableFile::otherLinesKeptAsTheyAre()
{
    const QString path = writeFile(QStringLiteral("other.cbl"),
                                   "; a comment at the top\r\n[General]\r\nname=Old\r\nused0=true\r\n"
                                   "  x%41=\\555555  ; after a value\r\nvmax=1e9\r\nv%6Dax=\\555555\r\n"
                                   "[Other]\r\nname=Theirs\r\nk1=\"5\"\r\n");
    Cable c;
    c.load(path);
    QCOMPARE(c.name, QStringLiteral("Old"));
    QVERIFY(std::isnan(c.voltageRating)); // the last vmax line counts, as for the settings reader
    QCOMPARE(c.keptTexts.keys(), QStringList { QStringLiteral("vmax") });
    c.name = QStringLiteral("New");
    for (int round = 0; round < 2; ++round) {
        QVERIFY(c.save());
        const QByteArray raw = readFile(path);
        QVERIFY2(raw.startsWith("; a comment at the top\r\n[General]\r\n"), raw.constData());
        // The lines the program writes end as the system's do.
        for (const QByteArray &kept : { QByteArray("used0=true\r\n"), QByteArray("  x%41=\\555555  ; after a value\r\n"),
                                        "vmax=\\555555" + iniLineBreak(), QByteArray("[Other]\r\nname=Theirs\r\nk1=\"5\"\r\n"),
                                        "\nname=New" + iniLineBreak() })
            QVERIFY2(raw.contains(kept), kept.constData());
        for (const char *gone : { "name=Old", "v%6Dax", "1e9" })
            QVERIFY2(!raw.contains(gone), gone);
        Cable back;
        back.load(path);
        QCOMPARE(back.name, QStringLiteral("New"));
        QCOMPARE(back.keptTexts, c.keptTexts);
        c = back;
    }
}

// Lines whose value runs on past their line break (a backslash that takes "\r" and, written
// with "\n", would take that too; a backslash at the end of the file) stand anywhere once
// saved: the fuzzer found two of them in one file, of which only one could go last.
void TestCableFile::linesThatRunOn()
{
    const QString path = writeFile(QStringLiteral("runon.cbl"), QByteArray("\x96\xce\npf2\v=0\\\r\rpf1\v=2\v=0\\"));
    Cable c;
    c.load(path);
    QCOMPARE(c.keptTexts.size(), 2);
    for (int round = 0; round < 3; ++round) {
        QVERIFY(c.save());
        Cable back;
        back.load(path);
        QCOMPARE(back.keptTexts, c.keptTexts);
        if (round > 0)
            QCOMPARE(back.keptBytes, c.keptBytes); // from the first save on, the bytes stay
        c = back;
    }
}

void TestCableFile::staleTemporariesRemoved()
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const struct { const char *name; int minutesOld; bool removed; const char *content = "x"; } files[] = {
        { "a.cbl.Ab3dE9", 11, true },    // left by a killed save
        { "b.CBL.xYz123", 60 * 24, true },
        { "c.cbl.Qw12er", 9, false },    // may still be written by another instance
        { "d.cbl", 60, false },          // a cable file
        { "e.txt.Ab3dE9", 60, false },   // not ours
        { "f.cbl.Ab3dE", 60, false },
        { "g.cbl.Ab3dE99", 60, false },
        { "h.cbl.Ab-dE9", 60, false },
        { "i.cbl.Ab3dE9.bak", 60, false },
        // A name reserved by a save without hard links that was killed before its rename.
        { "20260102_030405.cbl", 11, true, "" },
        { "20260102_030405_2.cbl", 60, true, "" },
        { "20260102_030406.cbl", 9, false, "" }, // may be renamed over at any moment
        { "m.txt", 60, false, "" },
        // An empty file of the user's is no reservation: it stays, whatever its age.
        { "k.cbl", 60 * 24, false, "" },
        { "20260102_0304.cbl", 60, false, "" },
    };
    for (const auto &file : files) {
        QFile f(writeFile(QString::fromLatin1(file.name), file.content));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(now.addSecs(-60 * file.minutesOld), QFileDevice::FileModificationTime));
    }
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("j.cbl.Zz99zz")));

    // The window's read of the folder: the temporaries go, and so do the old reservations,
    // from the folder and from the list.
    const QList<Cable> cables = tidyAndReadCableFolder(m_dir->path(), now);
    for (const auto &file : files)
        QVERIFY2(QFile::exists(m_dir->filePath(QString::fromLatin1(file.name))) != file.removed, file.name);
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("j.cbl.Zz99zz"))).isDir());
    // They never were cable types; the young reservation and the user's empty files are
    // listed as files that hold no cable.
    QStringList listed;
    for (const Cable &c : cables)
        listed << fileNameOf(c) + (c.emptyFile ? QStringLiteral(" (empty)") : QString());
    listed.sort();
    QCOMPARE(listed, QStringList({ "20260102_0304.cbl (empty)", "20260102_030406.cbl (empty)", "d.cbl", "k.cbl (empty)" }));
    QCOMPARE(removeStaleTemporaries(m_dir->path(), now), 0); // nothing left to remove
}

QTEST_GUILESS_MAIN(TestCableFile)
#include "tst_cablefile.moc"
