// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/bandpresets.h"
#include "cabletypes/cable.h"
#include "tools/cablelib/datasheet.h"
#include "cabletypes/fit.h"
#include "physics/linevoltage.h"

#include <QCryptographicHash>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The cable types shipped in cables/: current with the datasheet table, complete, and
// true to the published figures.
class TestShippedCables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void filesAreCurrent();
    void mergedTable();
    void twoMakersOfOneType();
    void everyCableType_data();
    void everyCableType();
    void lossAboveZeroAtEveryBand();
    void electricalDataAreTheTables();
    void voltageRatingsAreTheTable();
    void everyShippedFileInTheHistory();
    void balancedLines();

private:
    // The shipped coax types: every file but the balanced lines'.
    QStringList coaxFiles() const;

    QString m_sourceDir = QStringLiteral(VELMORA_SOURCE_DIR);
    QList<DatasheetCable> m_sheets;
    QList<LibraryEntry> m_entries;
};

QStringList TestShippedCables::coaxFiles() const
{
    const auto read = readBalancedLines(m_sourceDir + QLatin1String("/data/balanced_lines.csv"));
    if (!read)
        qFatal("%s", qPrintable(read.error()));
    const QList<BalancedLineRow> &balanced = read.value();
    QStringList files = QDir(m_sourceDir + QLatin1String("/cables")).entryList({ QStringLiteral("*.cbl") }, QDir::Files);
    for (const BalancedLineRow &row : std::as_const(balanced))
        files.removeOne(row.file);
    return files;
}

void TestShippedCables::initTestCase()
{
    const auto read = readDatasheets(m_sourceDir + QLatin1String("/data/cable_datasheets.csv"));
    QVERIFY2(read, qPrintable(read.error()));
    m_sheets = read.value();
    m_entries = libraryEntries(m_sheets);
}

// A cable file made here: its lines end as the system's do (CRLF on Windows), the shipped
// ones as they were made, on Linux.
static QByteArray asShipped(QByteArray bytes)
{
#ifdef Q_OS_WIN
    bytes.replace("\r\n", "\n");
#endif
    return bytes;
}

void TestShippedCables::filesAreCurrent()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess tool;
    const QString doc = out.filePath(QStringLiteral("cables.md"));
    tool.start(QStringLiteral(MAKECABLES_EXE), { m_sourceDir + QLatin1String("/data/cable_datasheets.csv"),
                                                 m_sourceDir + QLatin1String("/data/cable_electrical.csv"),
                                                 m_sourceDir + QLatin1String("/data/cable_voltage.csv"),
                                                 m_sourceDir + QLatin1String("/data/balanced_lines.csv"), out.path(), doc });
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    const QDir shipped(m_sourceDir + QLatin1String("/cables"));
    const QStringList names = shipped.entryList({ QStringLiteral("*.cbl") }, QDir::Files, QDir::Name);
    QCOMPARE(QDir(out.path()).entryList({ QStringLiteral("*.cbl") }, QDir::Files, QDir::Name), names);
    for (const QString &name : names) {
        QFile a(shipped.filePath(name)), b(QDir(out.path()).filePath(name));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == asShipped(b.readAll()),
                 qPrintable(name + QLatin1String(" differs from the table: run makecables again")));
    }
    QFile shippedDoc(m_sourceDir + QLatin1String("/docs/cables.md")), madeDoc(doc);
    QVERIFY(shippedDoc.open(QIODevice::ReadOnly) && madeDoc.open(QIODevice::ReadOnly));
    const QByteArray list = asShipped(madeDoc.readAll());
    QVERIFY2(shippedDoc.readAll() == list, "docs/cables.md differs from the table: run makecables again");
    for (const LibraryEntry &entry : std::as_const(m_entries))
        QVERIFY(list.contains("`" + entry.file.toUtf8() + "`"));
}

void TestShippedCables::mergedTable()
{
    QVERIFY2(m_sheets.size() >= 70, qPrintable(QString::number(m_sheets.size())));
    // One block of rows per cable and maker, one row per frequency.
    QSet<QString> cables;
    for (const DatasheetCable &sheet : std::as_const(m_sheets)) {
        const QString key = sheet.cable + QLatin1Char('|') + sheet.manufacturer;
        QVERIFY2(!cables.contains(key), qPrintable(key));
        cables.insert(key);
        QSet<double> frequencies;
        for (const DatasheetRow &row : sheet.rows) {
            QVERIFY2(!frequencies.contains(row.frequency), qPrintable(key + QString::number(row.frequency)));
            frequencies.insert(row.frequency);
        }
    }
    // Every published figure of a cable with at most ten of them is one of its points.
    for (int n = 0; n < m_sheets.size(); ++n) {
        const DatasheetCable &sheet = m_sheets.at(n);
        if (sheet.rows.size() > 10)
            continue;
        Cable cable;
        cable.load(m_sourceDir + QLatin1String("/cables/") + m_entries.at(n).file);
        for (const DatasheetRow &row : sheet.rows) {
            bool found = false;
            for (int i = 0; i < 10; ++i)
                found = found || (cable.f[i] == row.frequency && cable.d[i] == row.attenuation);
            QVERIFY2(found, qPrintable(sheet.cable + QLatin1Char(' ') + QString::number(row.frequency)));
        }
    }
    // The rows left out as likely misprints stay out.
    for (const DatasheetCable &sheet : std::as_const(m_sheets)) {
        for (const DatasheetRow &row : sheet.rows) {
            QVERIFY(!(sheet.cable == QLatin1String("RG-142") && row.frequency == 400));
            QVERIFY(!(sheet.cable == QLatin1String("EKH-155") && (row.frequency == 470 || row.frequency == 600)));
        }
    }
}

void TestShippedCables::twoMakersOfOneType()
{
    const auto sheet = [](const char *cable, const char *maker) {
        return DatasheetCable { QString::fromUtf8(cable), QString::fromUtf8(maker), {} };
    };
    const QList<LibraryEntry> entries = libraryEntries({
            sheet("RG-213/U", "Messi & Paoloni (catalog) (50 Ω)"), sheet("LMR-400", "Times Microwave (50 Ω)"),
            sheet("RG-213/U", "Belden 8267 (50 Ω)"), sheet("RG-214/U", "Belden 8268 (50 Ω)"),
            sheet("RG-214", "Telegärtner (50 Ω)") });
    const QStringList files { "rg-213-u.cbl", "lmr-400.cbl", "rg-213-u-belden-8267.cbl", "rg-214-u.cbl",
                              "rg-214-telegartner.cbl" };
    const QStringList names { "RG-213/U (Messi & Paoloni)", "LMR-400", "RG-213/U (Belden 8267)",
                              "RG-214/U (Belden 8268)", "RG-214 (Telegärtner)" };
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].file, files[i]);
        QCOMPARE(entries[i].name, names[i]);
    }
    QCOMPARE(sheet("RG-58 foam", "Belden 8219 (50 Ω class; datasheet nominal 54 Ω)").impedance(),
             QStringLiteral("50 Ω class; datasheet nominal 54 Ω"));
    QCOMPARE(sheet("RG-58 foam", "Belden 8219 (50 Ω class; datasheet nominal 54 Ω)").maker(), QStringLiteral("Belden 8219"));
}

void TestShippedCables::everyCableType_data()
{
    QTest::addColumn<int>("sheet");
    for (int i = 0; i < m_sheets.size(); ++i)
        QTest::newRow(qPrintable(m_entries.at(i).name)) << i;
}

void TestShippedCables::everyCableType()
{
    QFETCH(int, sheet);
    const DatasheetCable &data = m_sheets.at(sheet);
    Cable cable;
    cable.load(m_sourceDir + QLatin1String("/cables/") + m_entries.at(sheet).file);
    QCOMPARE(cable.name, m_entries.at(sheet).name);
    QCOMPARE(cable.manufacturer, data.maker());

    // The remarks say where the figures come from and how far they reach.
    const FrequencySpan span = cable.span();
    QVERIFY(span.valid());
    const QString makerAndType = data.cable == data.maker() ? data.maker() : data.maker() + QLatin1String(", ") + data.cable;
    for (const QString &part : { QStringLiteral("Maker and type: %1.").arg(makerAndType),
                                 QStringLiteral("Impedance: %1.").arg(data.impedance()),
                                 QStringLiteral("nominal datasheet values from %1 to %2 MHz").arg(span.low).arg(span.high),
                                 QStringLiteral("Source: ") })
        QVERIFY2(cable.remarks.contains(part), qPrintable(part));
    QVERIFY(cable.remarks.contains(QLatin1String("http")) || cable.remarks.contains(QLatin1String("www.")));
    QVERIFY(!data.impedance().isEmpty());
    bool converted = false;
    for (const DatasheetRow &row : data.rows)
        converted = converted || row.convertedFromFeet();
    QCOMPARE(cable.remarks.contains(QLatin1String("Converted from the published dB per 100 ft")), converted);
    QCOMPARE(cable.remarks.contains(QLatin1String("Published in dB per 100 m.")), !converted);

    int points = 0;
    for (int i = 0; i < 10; ++i)
        points += cable.f[i] > 0 && cable.d[i] > 0;
    QVERIFY2(points >= 4, qPrintable(QString::number(points)));

    // The deviation the remarks state is the model's from every published figure.
    const double k[3] = { cable.k1, cable.k2, cable.k3 };
    double sum = 0;
    bool withinRounding = true;
    for (const DatasheetRow &row : data.rows) {
        const double deviation = attenuationModel(row.frequency, k) - row.attenuation;
        sum += std::pow(deviation / row.attenuation * 100, 2);
        // Each published figure is rounded to half a unit of its last digit (h). The
        // least-squares curve through ten such figures may pass up to about 3h from any
        // one of them; 2 % more covers what the three-term model cannot follow in a real
        // cable (all figures are nominal).
        withinRounding = withinRounding && std::fabs(deviation) <= 3 * row.roundingError() + 0.02 * row.attenuation;
    }
    const double rms = std::sqrt(sum / data.rows.size());
    QVERIFY2(cable.remarks.contains(QStringLiteral("Fit: RMS deviation %1 %").arg(rms, 0, 'f', 1)),
             qPrintable(cable.remarks));
    // A close fit everywhere for the types whose datasheets the model follows well; for
    // the others the remarks give the figure and the worst point.
    if (rms <= 1.5)
        QVERIFY2(withinRounding, qPrintable(QString::number(rms)));
    QVERIFY(rms < 20.0);

    // The editor's warnings only where the figures themselves ask for them, and then the
    // remarks say so.
    const FitResult freeFit = fitCoefficients(cable.f, cable.d);
    QCOMPARE(cable.remarks.contains(QLatin1String("coefficient warning")),
             coefficientsImplausible(freeFit.k1, freeFit.k2, freeFit.k3));
    QCOMPARE(cable.remarks.contains(QLatin1String("residual warning")), residualTooLarge(cable.error));
    // The free fit where it holds; otherwise k1 (and k2) held at 0, and the remarks give
    // the free fit and why.
    FitTerms terms = FitTerms::All;
    const FitResult fit = fitForLibrary(cable.f, cable.d, std::min(1.8, span.low / 2), std::max(2400.0, span.high),
                                        &terms);
    QCOMPARE(fit.k1, cable.k1);
    QCOMPARE(fit.k2, cable.k2);
    QCOMPARE(fit.k3, cable.k3);
    QCOMPARE(cable.remarks.contains(QLatin1String("the free fit of all three terms")), terms != FitTerms::All);
}

// Every shipped file gives a plausible model with a loss above 0 at every band and down
// to half its lowest point: a cable must never look lossless on 160 m.
void TestShippedCables::lossAboveZeroAtEveryBand()
{
    const QDir shipped(m_sourceDir + QLatin1String("/cables"));
    QStringList broken;
    for (const QString &file : shipped.entryList({ QStringLiteral("*.cbl") }, QDir::Files)) {
        Cable cable(shipped.filePath(file));
        cable.load(shipped.filePath(file));
        const FrequencySpan span = cable.span();
        if (coefficientsImplausible(cable.k1, cable.k2, cable.k3))
            broken << file + QLatin1String(": implausible coefficients");
        if (!modelPositiveBetween(cable.k1, cable.k2, cable.k3, std::min(1.8, span.low / 2), std::max(2400.0, span.high)))
            broken << file + QLatin1String(": no loss somewhere from half its lowest point to 2400 MHz");
        for (const BandPreset *band = bandPresets; band->frequency > 0; ++band) {
            if (!(cable.attenuation(band->frequency, 1.0) > 0))
                broken << file + QLatin1String(": no loss on ") + band->band;
        }
    }
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));

    // The two that looked best on 160 m lose more there than 1-5/8 in hard line.
    const auto lossAt160m = [&](const char *file) {
        Cable cable(shipped.filePath(QLatin1String(file)));
        cable.load(cable.filePath);
        return cable.attenuation(1.8, 100);
    };
    const double hardLine = lossAt160m("ldf7-50a-1-5-8-in-heliax.cbl");
    QVERIFY(hardLine > 0);
    QVERIFY(lossAt160m("rg-214-telegartner.cbl") > hardLine);
    QVERIFY(lossAt160m("rg-393-u.cbl") > hardLine);
}

// Every shipped file carries the electrical table's figures, and its remarks name the source.
void TestShippedCables::electricalDataAreTheTables()
{
    const auto read = readElectrical(m_sourceDir + QLatin1String("/data/cable_electrical.csv"));
    QVERIFY2(read, qPrintable(read.error()));
    const QHash<QString, ElectricalRow> &table = read.value();
    const QDir shipped(m_sourceDir + QLatin1String("/cables"));
    const QStringList files = coaxFiles();
    QCOMPARE(QSet<QString>(table.keyBegin(), table.keyEnd()), QSet<QString>(files.cbegin(), files.cend()));
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    int points = 0, withVf = 0;
    for (const ElectricalRow &row : std::as_const(table)) {
        Cable cable(shipped.filePath(row.file));
        cable.load(cable.filePath);
        QVERIFY2(same(cable.impedance, row.impedance), qPrintable(row.file));
        QVERIFY2(same(cable.velocityFactor, row.velocityFactor), qPrintable(row.file));
        QVERIFY2(same(cable.capacitance, row.capacitance), qPrintable(row.file));
        QVERIFY2(same(cable.ambient, row.ambient), qPrintable(row.file));
        QCOMPARE(cable.powerRating.size(), row.powerPoints.size());
        for (int i = 0; i < row.powerPoints.size(); ++i) {
            QCOMPARE(cable.powerRating.at(i).frequency, row.powerPoints.at(i).first);
            QCOMPARE(cable.powerRating.at(i).watts, row.powerPoints.at(i).second);
        }
        QVERIFY(cable.keptTexts.isEmpty());
        QVERIFY2(cable.remarks.contains(QLatin1String("Electrical data source: ") + row.source), qPrintable(row.file));
        points += int(row.powerPoints.size());
        withVf += std::isfinite(row.velocityFactor);
    }
    // What the table promises: 68 velocity factors, 775 ratings.
    QCOMPARE(withVf, 68);
    QCOMPARE(points, 775);
}

// Every shipped file carries the voltage table's rating and kind, and its remarks the source.
void TestShippedCables::voltageRatingsAreTheTable()
{
    const auto read = readVoltage(m_sourceDir + QLatin1String("/data/cable_voltage.csv"));
    QVERIFY2(read, qPrintable(read.error()));
    const QHash<QString, VoltageRow> &table = read.value();
    const QDir shipped(m_sourceDir + QLatin1String("/cables"));
    const QStringList files = coaxFiles();
    QCOMPARE(QSet<QString>(table.keyBegin(), table.keyEnd()), QSet<QString>(files.cbegin(), files.cend()));
    QHash<QString, int> kinds;
    for (const VoltageRow &row : std::as_const(table)) {
        Cable cable(shipped.filePath(row.file));
        cable.load(cable.filePath);
        QVERIFY2(cable.voltageRating == row.volts || (std::isnan(cable.voltageRating) && std::isnan(row.volts)),
                 qPrintable(row.file));
        QCOMPARE(voltageKindKey(cable.voltageKind), row.kind.isEmpty() ? QStringLiteral("unknown") : row.kind);
        if (std::isfinite(row.volts)) {
            QVERIFY2(cable.remarks.contains(QLatin1String("Voltage rating source: ") + row.source), qPrintable(row.file));
            ++kinds[row.kind];
        }
    }
    // What the table promises: 35 ratings of five kinds.
    QCOMPARE(kinds.value(QStringLiteral("rf_peak")), 5);
    QCOMPARE(kinds.value(QStringLiteral("rms_operating")), 10);
    QCOMPARE(kinds.value(QStringLiteral("dc_test")), 10);
    QCOMPARE(kinds.value(QStringLiteral("safety")), 3);
    QCOMPARE(kinds.value(QStringLiteral("unknown")), 7);
}

// An update recognises the copies of shipped files by their SHA-256: every file shipped
// now is in the history list (tools/cablehistory.sh writes it).
void TestShippedCables::everyShippedFileInTheHistory()
{
    QFile list(m_sourceDir + QLatin1String("/data/shipped-cable-history.sha256"));
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QByteArray history = list.readAll();
    const QDir shipped(m_sourceDir + QLatin1String("/cables"));
    for (const QString &file : shipped.entryList({ QStringLiteral("*.cbl") }, QDir::Files)) {
        QFile f(shipped.filePath(file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray hash = QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex();
        QVERIFY2(history.contains(hash + "  " + file.toUtf8()),
                 qPrintable(file + QLatin1String(" is not in data/shipped-cable-history.sha256: run tools/cablehistory.sh")));
    }
}

// The balanced lines carry their sources, the published figures they come from, and the
// geometry's curve where they come from their geometry.
void TestShippedCables::balancedLines()
{
    const auto read = readBalancedLines(m_sourceDir + QLatin1String("/data/balanced_lines.csv"));
    QVERIFY2(read, qPrintable(read.error()));
    const QList<BalancedLineRow> &rows = read.value();
    QCOMPARE(rows.size(), 4);
    const auto load = [&](const char *file) {
        Cable cable;
        cable.load(m_sourceDir + QLatin1String("/cables/") + QLatin1String(file));
        return cable;
    };
    for (const BalancedLineRow &row : std::as_const(rows)) {
        const Cable cable = load(qPrintable(row.file));
        QCOMPARE(cable.name, row.name);
        QVERIFY2(cable.remarks.contains(QLatin1String("Source: ") + row.source), qPrintable(row.file));
        QVERIFY(cable.impedance >= 300 && cable.impedance <= 600);
        QVERIFY(cable.keptTexts.isEmpty());
        QVERIFY(std::isnan(cable.voltageRating) && cable.powerRating.isEmpty());
    }
    // The published points, exactly; the twin-lead's one figure and no velocity factor.
    const Cable window = load("window-line-553.cbl");
    QVERIFY(std::fabs(window.attenuation(50, 100) - 1.247) < 1e-12);
    QVERIFY(std::fabs(window.attenuation(3.6, 100) - 0.75) < 1e-12);
    QCOMPARE(window.velocityFactor, 0.902);
    const Cable twinLead = load("twin-lead-300-ohm-20-awg.cbl");
    QVERIFY(std::fabs(twinLead.attenuation(100, 100) - 3.609) < 1e-12);
    QVERIFY(std::isnan(twinLead.velocityFactor));
    QCOMPARE(twinLead.span().high, 100.0);
    // The #16 line from its geometry: the measured 399 ohm and 0.00984 dB/m at 50 MHz.
    const Cable wire16 = load("open-wire-16-awg-19-mm.cbl");
    QVERIFY2(std::fabs(wire16.impedance - 399) < 2, qPrintable(QString::number(wire16.impedance)));
    QVERIFY(std::fabs(wire16.attenuation(50, 1) / 0.00984 - 1) < 0.02);
    QVERIFY(wire16.remarks.contains(QLatin1String("0.984 dB/100 m at 50 MHz")));
    const Cable open600 = load("open-wire-2-mm-150-mm.cbl");
    QVERIFY(std::fabs(open600.impedance - 600) < 15);
    // Its k1 is a quarter of the wires' DC resistance, 2 * 4 / (sigma pi d^2) over 2 Zo.
    const double dc = 2 * 4 / (5.8e7 * M_PI * 2e-3 * 2e-3);
    QVERIFY2(std::fabs(open600.k1 / (8.685889638 * dc / 4 / (2 * open600.impedance)) - 1) < 0.01,
             qPrintable(QString::number(open600.k1)));
}

QTEST_GUILESS_MAIN(TestShippedCables)
#include "tst_shippedcables.moc"
