// SPDX-License-Identifier: GPL-3.0-or-later
// velmora measure: a cable type from analyser sweeps of one's own cable.
#include "commandline/commands.h"
#include "commandline/cablelookup.h"
#include "commandline/options.h"
#include "commandline/plaintext.h"

#include "physics/cablemeasure.h"
#include "reports/figuretext.h"
#include "reports/measuretext.h"
#include "reports/report.h"
#include "rf/constants.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace cli {

// Turns an open-end sweep, with or without a shorted one, into the cable's impedance, velocity
// factor and loss, and fits loss coefficients to the result. The options are checked first, then
// the sweeps are read, then measureCable does the calculation. A requested cable file is saved
// before anything is printed, so output appears only once all that can fail has succeeded. With
// the open sweep alone the result is a list of resonances; with both it is a list of points, and
// m.openOnly separates the two from there on.
CommandResult runMeasure(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *)
{
    Command command(QStringLiteral("measure"), QString(), Command::Tables, nullptr, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ QStringLiteral("open"), QStringLiteral("The sweep with the far end open."), QStringLiteral("OPEN") });
    p.addOption({ QStringLiteral("short"), QStringLiteral("The sweep with the far end shorted."), QStringLiteral("SHORT") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("LENGTH") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    p.addOption({ QStringLiteral("vf-guess"), QStringLiteral("The velocity factor, roughly."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("impedance"), QStringLiteral("R0 of the open-end method."), QStringLiteral("R0") });
    p.addOption({ QStringLiteral("accuracy"), QStringLiteral("The analyser's error, dB."), QStringLiteral("DB") });
    p.addOption({ QStringLiteral("save"), QStringLiteral("The cable file to write."), QStringLiteral("FILE") });
    p.addOption({ QStringLiteral("name"), QStringLiteral("The cable's name."), QStringLiteral("NAME") });
    if (auto f = command.parse(arguments); !f)
        return f;
    if (!p.isSet(QStringLiteral("open")))
        return command.fail(QStringLiteral("missing --open OPEN"));
    if (!p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l LENGTH"));
    CableMeasurementInput in;
    double lengthFeet = undefinedFigure;
    // The measurement works in metres whichever unit was typed. The length in feet is kept only
    // for display and for the saved record, and stays undefined for a length in metres.
    if (auto f = length(command, &in.length, &lengthFeet); !f)
        return f;
    // Losses are reported per metre, so a length of 0 would leave nothing to divide by. The
    // negated test also turns away an undefined length.
    if (!(in.length > 0))
        return command.fail(QStringLiteral("-l: the length must be above 0"));
    // Without a guess the value stays undefined and no default is invented, because the user has
    // to supply one only if the sweep starts too high. That case has its own message below.
    if (auto f = command.number(QStringLiteral("vf-guess"), parameters::velocityFactorGuess, undefinedFigure, &in.velocityFactorGuess); !f)
        return f;
    if (auto f = command.number(QStringLiteral("impedance"), parameters::nominalImpedance, parameters::nominalImpedance.fallback, &in.nominalImpedance); !f)
        return f;
    if (auto f = command.number(QStringLiteral("accuracy"), parameters::analyserError, parameters::analyserError.fallback, &in.analyserError); !f)
        return f;
    bool saving = false;
    // The save options are settled here, before the sweeps are read and measured, so a wrong one
    // is reported first.
    if (auto f = saveOptions(command, &saving); !f)
        return f;
    Sweep open, shorted;
    if (auto f = sweepOption(command, QStringLiteral("open"), &open); !f)
        return f;
    // Without --short the second sweep stays empty. Its empty list of points goes to measureCable
    // as it is, and its empty file name later gives null in JSON and no mention in the plain text.
    if (p.isSet(QStringLiteral("short"))) {
        if (auto f = sweepOption(command, QStringLiteral("short"), &shorted); !f)
            return f;
    }
    const CableMeasurement m = measureCable(open.points, shorted.points, in);
    // This problem is treated apart only to name the option that helps; the general case below
    // prints the same kind of text without the hint, so it has to come second.
    if (m.problem == MeasureProblem::StartsAboveQuarterWave)
        return command.fail(measureProblemText(m) + QStringLiteral(" (--vf-guess V)"));
    if (!m.valid())
        return command.fail(measureProblemText(m));

    // The file is written in all three formats and ahead of the output. If there is no fit or the
    // saving fails, the command ends with an error and no figures. A cable file needs the fitted
    // coefficients, so the points alone are not enough.
    if (saving) {
        if (!m.hasFit)
            return command.fail(QStringLiteral("--save: no fit to save (fewer than three points with a loss)"));
        const Cable cable = measuredCableRecord(m, p.value(QStringLiteral("open")), p.value(QStringLiteral("short")), in,
                                                lengthFeet, QDate::currentDate());
        if (auto f = saveNewCable(command, cable, QStringLiteral("a measured cable")); !f)
            return f;
    }

    const bool feet = std::isfinite(lengthFeet);
    // Losses are held in dB per metre, so this factor gives the figure for 100 units: 100 m, or
    // 100 ft = 30.48 m. A loss of 0.1 dB/m reads 10 dB/100 m or 3.048 dB/100 ft.
    const double per100 = feet ? 100 * metresPerFoot : 100; // metres per 100 of the unit in force
    // The reports for programs stay in dB per 100 m even with --feet, as their field names say.
    // Only the plain text changes its unit.
    const auto pointRow = [](const MeasuredLinePoint &pt) {
        return ReportRow { { QStringLiteral("frequency_mhz"), pt.frequency },
                           { QStringLiteral("zo_re"), reportNumber(pt.zo.real()) },
                           { QStringLiteral("zo_im"), reportNumber(pt.zo.imag()) },
                           { QStringLiteral("velocity_factor"), reportNumber(pt.velocityFactor) },
                           { QStringLiteral("loss_db_per_100m"), reportNumber(pt.loss * 100) },
                           { QStringLiteral("loss_uncertainty_db_per_100m"), reportNumber(pt.lossUncertainty * 100) } };
    };
    // A loss that could not be derived has its reason in loss_problem: the reading was not
    // passive, or not below R0. In other cases the text is empty. The field is there in every row,
    // so the columns do not vary.
    const auto resonanceRow = [](const MeasuredResonance &r) {
        return ReportRow { { QStringLiteral("frequency_mhz"), r.frequency },
                           { QStringLiteral("order"), r.order },
                           { QStringLiteral("velocity_factor"), reportNumber(r.velocityFactor) },
                           { QStringLiteral("loss_db_per_100m"), reportNumber(r.loss * 100) },
                           { QStringLiteral("loss_uncertainty_db_per_100m"), reportNumber(r.lossUncertainty * 100) },
                           { QStringLiteral("loss_problem"), r.lossFrom == ResonanceLoss::NotPassive ? QStringLiteral("not_passive")
                                                             : r.lossFrom == ResonanceLoss::NotBelowR0 ? QStringLiteral("not_below_r0")
                                                                                                       : QString() } };
    };
    // JSON does not use this list, as it keeps points and resonances in arrays of their own. CSV
    // has a single header of one kind, so only rows of that kind fit under it.
    QList<ReportRow> rows;
    for (const MeasuredLinePoint &pt : m.points)
        rows << pointRow(pt);
    for (const MeasuredResonance &r : m.resonances)
        rows << resonanceRow(r);
    if (command.format() == Format::Json) {
        QJsonArray points, resonances;
        for (const MeasuredLinePoint &pt : m.points)
            points.append(reportObject(pointRow(pt)));
        for (const MeasuredResonance &r : m.resonances)
            resonances.append(reportObject(resonanceRow(r)));
        // Without a fit the whole object is null, so no coefficient can be mistaken for a measured
        // 0.
        const QJsonValue fit = m.hasFit ? QJsonValue(QJsonObject {
                                                  { QStringLiteral("k1"), m.fit.k1 },
                                                  { QStringLiteral("k2"), m.fit.k2 },
                                                  { QStringLiteral("k3"), m.fit.k3 },
                                                  { QStringLiteral("error"), m.fit.error },
                                                  { QStringLiteral("rms_db_per_100m"), reportNumber(m.rms) },
                                                  { QStringLiteral("implausible"), coefficientsImplausible(m.fit.k1, m.fit.k2, m.fit.k3) } })
                                        : QJsonValue(QJsonValue::Null);
        QJsonArray uncommon;
        for (double f : m.uncommon)
            uncommon.append(f);
        // A measured and an assumed impedance have separate keys, and one of the two is always
        // null. JSON has no infinity, so a line too short at every frequency is given as the last
        // frequency of the sweep with too_short_everywhere true: if the last point lies at 30 MHz,
        // the pair is 30 and true, while a limit of 12 MHz gives 12 and false. The last frequency
        // is taken from the list that openOnly selects, which must then have an entry.
        out << QJsonDocument(QJsonObject { { QStringLiteral("open_file"), open.fileName },
                                           { QStringLiteral("short_file"), shorted.fileName.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                                                                      : QJsonValue(shorted.fileName) },
                                           { QStringLiteral("length_m"), in.length },
                                           { QStringLiteral("length_ft"), lengthInFeet(in.length, lengthFeet) },
                                           { QStringLiteral("points"), points },
                                           { QStringLiteral("resonances"), resonances },
                                           { QStringLiteral("uncommon_mhz"), uncommon },
                                           { QStringLiteral("fit"), fit },
                                           { QStringLiteral("velocity_factor"), reportNumber(roundedVelocityFactor(m.velocityFactor)) },
                                           { QStringLiteral("impedance_ohm"), m.openOnly ? QJsonValue(QJsonValue::Null)
                                                                                         : reportNumber(m.impedance) },
                                           { QStringLiteral("impedance_assumed_ohm"), m.openOnly ? reportNumber(m.impedance)
                                                                                                 : QJsonValue(QJsonValue::Null) },
                                           { QStringLiteral("analyser_error_db"), in.analyserError },
                                           { QStringLiteral("too_short_below_mhz"),
                                             std::isinf(m.tooShortBelow) ? QJsonValue(m.openOnly ? m.resonances.last().frequency
                                                                                                 : m.points.last().frequency)
                                                                         : reportNumber(m.tooShortBelow) },
                                           { QStringLiteral("too_short_everywhere"), std::isinf(m.tooShortBelow) } })
                        .toJson(QJsonDocument::Indented);
        return {};
    }
    if (command.format() == Format::Csv) {
        QStringList keys;
        // The names come from a row made of default values, as they do not depend on the
        // measurement. The header is therefore there even without rows.
        for (const ReportField &field : (m.openOnly ? resonanceRow({}) : pointRow({})))
            keys << field.first;
        out << QString::fromUtf8(reportCsv(keys, rows));
        return {};
    }
    // For people.
    const QString unit = feet ? QStringLiteral("dB/100 ft") : QStringLiteral("dB/100 m");
    out << "Open end: " << open.fileName;
    if (!shorted.fileName.isEmpty())
        out << ", shorted end: " << shorted.fileName;
    out << ", " << (feet ? shortestNumber(lengthFeet) + QStringLiteral(" ft") : shortestNumber(in.length) + QStringLiteral(" m"))
        << '\n';
    QList<QStringList> table;
    // Without a shorted sweep there is no measured Zo to show; the order of each resonance, in
    // quarter waves, takes its column.
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances)
            table << QStringList { plain(r.frequency, 4), QString::number(r.order), plain(r.velocityFactor, 4),
                                   plain(r.loss * per100, 2) };
        out << alignedTable({ QStringLiteral("f/MHz"), QStringLiteral("Quarter waves"), QStringLiteral("VF"), unit }, table,
                            { true, true, true, true });
    } else {
        for (const MeasuredLinePoint &pt : m.points)
            table << QStringList { plain(pt.frequency, 4), impedanceText(pt.zo, 2).trimmed(), plain(pt.velocityFactor, 4),
                                   plain(pt.loss * per100, 3) };
        out << alignedTable({ QStringLiteral("f/MHz"), QStringLiteral("Zo/ohm"), QStringLiteral("VF"), unit }, table,
                            { true, true, true, true });
    }
    Footnotes notes;
    // The two kinds have their own reasons for a gap in the table. For resonances each missing
    // loss is explained by its cause; for points one note covers them all, however many are not
    // valid.
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances)
            if (r.lossFrom != ResonanceLoss::Measured)
                notes.add(resonanceLossText(r.lossFrom));
    } else if (std::any_of(m.points.cbegin(), m.points.cend(), [](const MeasuredLinePoint &pt) { return !pt.valid(); })) {
        notes.add(QStringLiteral("an ideal open or short at this frequency: no phase to read."));
    }
    notes.write(out);
    // An empty text means that the line was long enough, and then there is no note.
    if (const QString tooShort = tooShortText(m.tooShortBelow); !tooShort.isEmpty())
        out << "Note: " << tooShort << '\n';
    if (!m.uncommon.isEmpty()) {
        QStringList list;
        // At most ten frequencies are listed, and mid() takes fewer if there are fewer. With 13
        // left out, ten are shown, followed by "and 3 more".
        for (double f : m.uncommon.mid(0, 10))
            list << shortestNumber(f);
        out << "Left out, in one sweep only: " << list.join(QLatin1String(", "))
            << (m.uncommon.size() > 10 ? QStringLiteral(" and %1 more").arg(m.uncommon.size() - 10) : QString()) << " MHz\n";
    }
    // Six significant digits suit coefficients of very different size: fixed decimals would show a
    // k2 of 0.0000123 as zero, while this gives 1.23e-05.
    const auto g = [](double v) { return QString::number(v, 'g', 6); };
    if (m.hasFit) {
        // The coefficients stay per metre even with --feet, since they are the fit's own. The
        // deviations are held per 100 m and are converted: for feet the factor is 30.48 / 100, so
        // 0.5 dB/100 m becomes 0.1524 dB/100 ft; for metres it is 1.
        out << "k1:       " << g(m.fit.k1) << " dB/m\n"
            << "k2:       " << g(m.fit.k2) << " dB/m per MHz\n"
            << "k3:       " << g(m.fit.k3) << " dB/m per sqrt(MHz)\n"
            << "RMS:      " << g(m.rms * per100 / 100) << ' ' << unit << ", largest " << g(m.worstDeviation * per100 / 100)
            << ' ' << unit << " at " << g(m.worstFrequency) << " MHz\n";
        // This is only a warning: the coefficients are still shown, and the command succeeds. JSON
        // carries the same verdict in the fit's "implausible" key.
        if (coefficientsImplausible(m.fit.k1, m.fit.k2, m.fit.k3))
            out << "Warning: the fit gives physically implausible coefficients (k1 or k2 at or below -0.001, "
                   "or k3 not above 0).\n";
    } else {
        // The advice is given only for an open sweep alone, where a higher resonance or a second
        // sweep can add points with a loss.
        out << "No fit: fewer than three points with a loss."
            << (m.openOnly ? " For a loss, sweep up to the third resonance or add a shorted sweep.\n" : "\n");
    }
    // The velocity factor is rounded by the same function as in JSON, so both outputs agree. An
    // assumed impedance is named as such, so that R0 is not read as a result.
    out << "VF:       " << plain(roundedVelocityFactor(m.velocityFactor), 3) << '\n'
        << "Zo:       "
        << (m.openOnly ? QStringLiteral("not measured (%1 ohm assumed)").arg(plain(m.impedance, 1)) : plain(m.impedance, 1) + QStringLiteral(" ohm"))
        << '\n';
    // This line can be trusted to follow a finished save, because a failed one has already
    // returned above.
    if (saving)
        out << "Saved:    " << QDir::toNativeSeparators(p.value(QStringLiteral("save"))) << '\n';
    return {};
}

} // namespace cli
