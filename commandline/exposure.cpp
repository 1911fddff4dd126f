// SPDX-License-Identifier: GPL-3.0-or-later
// velmora exposure: the RF exposure evaluation from the power that reaches the antenna.
#include "commandline/antennaoptions.h"
#include "commandline/cablelookup.h"
#include "commandline/commands.h"
#include "commandline/exposureoptions.h"
#include "commandline/pieces.h"
#include "commandline/plaintext.h"

#include "physics/antennaload.h"
#include "physics/exposureanalysis.h"
#include "reports/exposurereport.h"
#include "reports/figuretext.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTextStream>

#include <cmath>

namespace cli {

namespace {

// Evaluates RF exposure at one frequency or over many bands and writes the result as a table, CSV
// or JSON. runExposure first settles the antenna and standard, then fills one list of results from
// one of three sources: a given loss without a line, an antenna model behind the line, or the line
// alone. After that the source no longer matters, and the three formats read the same list. Each
// result holds several assessments, and the table and CSV give each of them a row. With --bands,
// the band names run parallel to the results and are looked up by index.
QString classText(const ExposureAssessment &a)
{
    return exposureStandardKey(a.standard) + QLatin1Char(' ') + exposureClassKey(a.cls);
}

// An empty `bands` means a single frequency: no Band column and no site lines. Otherwise it must
// hold a name for each result, since bands.at(i) is read with the index of `results`.
void writePlain(QTextStream &out, const QList<ExposureResult> &results, const QStringList &bands, const ExposureSettings &s)
{
    // A finite distance means the user named one; only then do the two columns for the value at
    // that distance appear.
    const bool withDistance = std::isfinite(s.distance);
    QStringList header;
    QList<bool> right;
    if (!bands.isEmpty()) {
        header << QStringLiteral("Band");
        right << false;
    }
    header << QStringLiteral("f/MHz") << QStringLiteral("Total/dB") << QStringLiteral("At antenna/W") << QStringLiteral("Class")
           << QStringLiteral("Average/W") << QStringLiteral("EIRP/W") << QStringLiteral("Limit") << QStringLiteral("Distance/m")
           << QStringLiteral("Near field/m");
    // One flag for each of the nine headings above, in the same order; only Class is text.
    // Headings, flags and the cells of a row must change together.
    right << true << true << true << false << true << true << true << true << true;
    if (withDistance) {
        header << QStringLiteral("At distance") << QStringLiteral("Of limit/%");
        right << true << true;
    }
    QList<QStringList> rows;
    bool inside = false;
    for (qsizetype i = 0; i < results.size(); ++i) {
        const ExposureResult &r = results.at(i);
        // A band's name, frequency and power repeat on each of its rows, one for each assessment.
        for (const ExposureAssessment &a : r.assessments) {
            QStringList row;
            if (!bands.isEmpty())
                row << bands.at(i);
            row << plain(r.frequency, 3) << plain(r.totalLoss, 2) << plain(r.powerAntenna, 1) << classText(a)
                << plain(a.averagePower, 1) << plain(a.eirp, 1)
                << (std::isnan(a.limit.value) ? QString()
                                              : plain(a.limit.value, 3) + QLatin1Char(' ') + limitUnitKey(a.limit.unit))
                << (a.farFieldValid ? plain(a.farFieldDistance, 2) : QStringLiteral("near field")) << plain(a.nearFieldEdge, 2);
            // shareOfLimit is a fraction: 0.25 is shown as 25 percent.
            if (withDistance)
                row << plain(a.valueAtDistance, 3) << plain(100 * a.shareOfLimit, 1);
            // Only a row that has a limit can call for the note on the near field; a NaN limit
            // leaves its cell empty and does not count.
            inside = inside || (!a.farFieldValid && !std::isnan(a.limit.value));
            rows << row;
        }
    }
    out << alignedTable(header, rows, right);
    // For a station on several bands the distance that matters is the one that covers them all, so
    // each class of each chosen standard gets a line of its own. NaN from siteDistance means that
    // no such distance can be given.
    if (!bands.isEmpty()) {
        for (const ExposureStandard standard : s.standards) {
            for (const ExposureClass cls : exposureClasses(standard)) {
                const double site = siteDistance(results, standard, cls);
                out << "Site, " << exposureStandardKey(standard) << ' ' << exposureClassKey(cls) << ": "
                    << (std::isnan(site) ? QStringLiteral("no far-field distance (a band's lies in the near field)")
                                         : plain(site, 2) + QStringLiteral(" m, the largest over the bands"))
                    << '\n';
            }
        }
    }
    if (inside)
        out << "Note: \"near field\": the far-field distance lies inside the reactive near field (lambda/2pi), "
               "where the far-field method does not hold; a near-field evaluation is needed there.\n";
    out << "Far-field estimates from the average power at the antenna; the operator is responsible for the "
           "station's evaluation.\n";
}

} // namespace

// Checks the options that exclude each other first, then collects the frequencies, then the
// results, and writes only at the end, so a failure leaves `out` empty. The lambda-free path
// through `results` is shared: whatever a new source appends must keep one result for each
// frequency, in order, or the band names shift.
CommandResult runExposure(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    Command command(QStringLiteral("exposure"), QStringLiteral("CABLE"), Command::Tables | Command::Cables, layout, &err);
    QCommandLineParser &p = command.parser();
    addStationOptions(p, true);
    addPieceOptions(p);
    p.addOption({ QStringLiteral("no-line"), QStringLiteral("No line.") });
    p.addOption({ QStringLiteral("bands"), QStringLiteral("Every band.") });
    addExposureOptions(p);
    p.addOption({ QStringLiteral("antenna-model"), QStringLiteral("A model's file."), QStringLiteral("FILE.json") });
    if (auto f = command.parse(arguments); !f)
        return f;
    const bool bands = p.isSet(QStringLiteral("bands"));
    if (bands && p.isSet(QStringLiteral("f")))
        return command.fail(QStringLiteral("-f and --bands exclude each other"));
    // Gain, mode and standard are checked before a cable or model is looked up, for they are
    // needed with a line and without one.
    ExposureSettings settings;
    if (auto f = exposureSettings(command, &settings); !f)
        return f;

    QList<double> frequencies;
    QStringList bandNames;
    if (bands) {
        // The preset table ends at the first entry whose frequency is not above zero. Frequency
        // and name are appended together so that their indices agree.
        for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
            frequencies << preset->frequency;
            bandNames << preset->band;
        }
    }
    QList<ExposureResult> results;
    if (p.isSet(QStringLiteral("no-line"))) {
        // The examination's cases: the transmitter's power and the whole loss to the antenna.
        for (const char *option : { "piece", "station", "l", "swr", "swr-at-transmitter" }) {
            if (p.isSet(QLatin1String(option)))
                return command.fail(QStringLiteral("--no-line: %1 names a line").arg(command.written(QLatin1String(option))));
        }
        if (!command.argument().isEmpty())
            return command.fail(QStringLiteral("--no-line: CABLE names a line"));
        if (!bands) {
            // The frequency has no usable default: number() would return its fallback of 0 for an
            // absent -f, so the absence is caught first.
            if (!p.isSet(QStringLiteral("f")))
                return command.fail(QStringLiteral("missing -f MHZ"));
            double f = 0;
            if (auto r = command.number(QStringLiteral("f"), parameters::frequency, 0, &f); !r)
                return r;
            // Zero is refused separately from the range check of number(). Written as a negation,
            // the test would refuse NaN as well.
            if (!(f > 0))
                return command.fail(QStringLiteral("%1: no exposure at 0 MHz").arg(command.written(QStringLiteral("f"))));
            frequencies << f;
        }
        // Without -p the parameter's own default power counts; without --extra-loss the loss is 0
        // dB, so the full power is taken to reach the antenna. A loss of 3 dB would leave about
        // half of it.
        double power = 0, loss = 0;
        if (auto r = command.number(QStringLiteral("p"), parameters::power, parameters::power.fallback, &power); !r)
            return r;
        if (auto r = command.number(QStringLiteral("extra-loss"), parameters::connectors, 0, &loss); !r)
            return r;
        for (const double f : frequencies)
            results << analyseExposureWithoutLine(f, power, loss, settings);
    } else {
        LineInput in;
        Cable cable;
        Station file;
        if (auto f = stationLineInput(command, !bands, &in, &cable, &file); !f)
            return f;
        // With a single frequency it comes from the station's input; with --bands the list is
        // already filled from the presets.
        if (!bands)
            frequencies << in.frequency;
        // The model may come from the option or from the station file, so a station file with a
        // model takes this path without --antenna-model.
        if (p.isSet(QStringLiteral("antenna-model")) || file.antennaModel) {
            // The antenna as the load: per band the least loss to it, with or without a tuner
            // (the most power there, the safe side).
            AntennaModel model;
            if (auto f = loadModel(command, file, &model); !f)
                return f;
            // The model's own bands replace the presets, frequencies and names at once. Replacing
            // only one list would put wrong names on the results.
            if (bands) {
                const AntennaFrequencies fitting = antennaBands(model);
                frequencies = fitting.frequencies;
                bandNames = fitting.names;
            }
            QList<AntennaPoint> antenna;
            if (auto f = modelImpedances(command, model, frequencies, &antenna); !f)
                return f;
            // leastLossToAntenna already includes the way to the antenna, so the evaluation
            // without a line takes over from there with the transmitter's power.
            for (const AntennaBand &band : analyseAntennaBands(in, antenna, TunerSettings()))
                results << analyseExposureWithoutLine(band.antenna.frequency, in.power, leastLossToAntenna(band), settings);
        } else {
            // The same line input serves all frequencies; only its frequency is overwritten on
            // each pass.
            for (const double f : frequencies) {
                in.frequency = f;
                results << analyseExposure(in, settings);
            }
        }
        // At a single frequency a line without figures ends the command with exit 1. With --bands
        // such a band stays in the list, so that the others are still reported and the names keep
        // their places.
        for (const ExposureResult &r : results) {
            if (!r.valid() && !bands)
                return command.fail(QStringLiteral("the line has no figures at %1 MHz").arg(shortestNumber(r.frequency)), 1);
        }
    }

    const bool withDistance = std::isfinite(settings.distance);
    switch (command.format()) {
    case Format::Json: {
        // One frequency gives a bare object, --bands an array of objects with a "band" field each.
        // A script must expect the form that fits its options.
        if (!bands) {
            out << QJsonDocument(exposureObject(results.first(), withDistance, settings.distance))
                       .toJson(QJsonDocument::Indented);
            break;
        }
        QJsonArray array;
        for (qsizetype i = 0; i < results.size(); ++i) {
            QJsonObject object = exposureObject(results.at(i), withDistance, settings.distance);
            object.insert(QStringLiteral("band"), bandNames.at(i));
            array.append(object);
        }
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        break;
    }
    case Format::Csv: {
        // One line per frequency and class.
        QList<ReportRow> rows;
        for (qsizetype i = 0; i < results.size(); ++i) {
            for (const ExposureAssessment &a : results.at(i).assessments) {
                // The columns come in this order: band if any, then the figures of the frequency,
                // then those of the assessment.
                ReportRow row = exposureReport(results.at(i));
                row.removeIf([](const ReportField &field) { return field.first == QLatin1String("duty_factor"); });
                if (bands)
                    row.prepend({ QStringLiteral("band"), bandNames.at(i) });
                row << assessmentReport(results.at(i), a, withDistance, settings.distance);
                rows << row;
            }
        }
        // The header is taken from the first row, so all rows must carry the same fields. No rows
        // at all give an empty header instead of a read past the list.
        QStringList keys;
        if (!rows.isEmpty()) {
            for (const ReportField &field : rows.first())
                keys << field.first;
        }
        out << QString::fromUtf8(reportCsv(keys, rows));
        break;
    }
    case Format::Plain:
        writePlain(out, results, bandNames, settings);
        break;
    }
    return {};
}

} // namespace cli
