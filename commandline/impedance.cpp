// SPDX-License-Identifier: GPL-3.0-or-later
// velmora impedance: an impedance through the lossy line, either way.
#include "commands.h"

#include "cablefolder.h"
#include "figuretext.h"
#include "report.h"
#include "units.h"

#include <QJsonDocument>
#include <QTextStream>

#include <cmath>

namespace cli {

std::optional<Failure> runImpedance(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                    const ProgramLayout *layout)
{
    Command command(QStringLiteral("impedance"), QStringLiteral("CABLE"), true, layout, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ { QStringLiteral("f"), QStringLiteral("frequency") }, QStringLiteral("MHz"), QStringLiteral("MHZ") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("M") });
    p.addOption({ { QStringLiteral("p"), QStringLiteral("power") }, QStringLiteral("Watts."), QStringLiteral("W") });
    p.addOption({ QStringLiteral("load"), QStringLiteral("Impedance at the antenna."), QStringLiteral("Z") });
    p.addOption({ QStringLiteral("input"), QStringLiteral("Impedance read at the transmitter."), QStringLiteral("Z") });
    p.addOption({ QStringLiteral("vf"), QStringLiteral("Velocity factor."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    if (auto f = command.parse(arguments))
        return f;
    if (!p.isSet(QStringLiteral("f")))
        return command.fail(QStringLiteral("missing -f MHZ"));
    if (!p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l LENGTH"));
    const bool atLoad = p.isSet(QStringLiteral("load"));
    if (atLoad == p.isSet(QStringLiteral("input")))
        return command.fail(QStringLiteral("give one of --load Z (at the antenna) and --input Z (read at the transmitter)"));
    LineImpedanceInput in;
    if (auto f = command.number(QStringLiteral("f"), 0, 100000, 0, &in.frequency))
        return f;
    if (in.frequency <= 0)
        return command.fail(QStringLiteral("-f: a line has no impedance at 0 MHz"));
    if (auto f = length(command, &in.length, &in.lengthFeet))
        return f;
    if (auto f = command.number(QStringLiteral("p"), 0, 100000, 100, &in.power))
        return f;
    const QString option = atLoad ? QStringLiteral("load") : QStringLiteral("input");
    if (auto f = impedanceOption(command, option, &in.impedance))
        return f;
    in.at = atLoad ? ImpedanceAt::Load : ImpedanceAt::Input;
    if (p.isSet(QStringLiteral("vf"))) {
        if (auto f = command.number(QStringLiteral("vf"), lowestVelocityFactor, 1, 0, &in.velocityFactor))
            return f;
    }
    Cable cable;
    if (auto f = theCable(command, &cable))
        return f;
    if (!p.isSet(QStringLiteral("vf")))
        in.velocityFactor = cable.velocityFactor;
    const LineImpedanceResult r = lineImpedance(cable, in);
    switch (r.problem) {
    case LineProblem::None:
        break;
    case LineProblem::NoVelocityFactor:
        return command.fail(QStringLiteral("%1 gives no velocity factor; give one with --vf").arg(fileNameOf(cable)));
    default:
        return command.fail(lineProblemText(r.problem, in.frequency));
    }

    const ReportRow report = impedanceReport(cable, in, r);
    if (command.format() == Format::Json) {
        out << QJsonDocument(reportObject(report)).toJson(QJsonDocument::Indented);
        return std::nullopt;
    }
    if (command.format() == Format::Csv) {
        QStringList keys;
        for (const ReportField &field : report)
            keys << field.first;
        out << QString::fromUtf8(reportCsv(keys, { report }));
        return std::nullopt;
    }
    // For people.
    const auto line = [&](const QString &label, const QString &value) {
        out << (label + QLatin1Char(':')).leftJustified(30) << value << '\n';
    };
    const auto end = [&](const ComplexImpedance &z, double swr, double gamma, double returnLoss) {
        return QStringLiteral("%1 ohm   SWR %2   |Gamma| %3   return loss %4 dB")
                .arg(impedanceText(z).trimmed(), plain(swr, 2), plain(gamma, 3), returnLossText(returnLoss));
    };
    out << "Cable: " << cable.name << " (" << fileNameOf(cable) << "), " << shortestNumber(r.r0) << " ohm nominal, VF "
        << shortestNumber(in.velocityFactor) << (p.isSet(QStringLiteral("vf")) ? " (given)" : "") << '\n';
    const bool feet = std::isfinite(in.lengthFeet);
    const QString unit = feet ? QStringLiteral("ft") : QStringLiteral("m");
    line(QStringLiteral("Line"), QStringLiteral("%1 %2 at %3 MHz: %4 degrees, %5 wavelengths")
                                         .arg(shortestNumber(feet ? in.lengthFeet : in.length), unit,
                                              shortestNumber(in.frequency), plain(r.length.degrees, 1),
                                              plain(r.length.wavelengths, 4)));
    line(QStringLiteral("Wavelength in the cable"),
         QStringLiteral("%1 %2").arg(plain(feet ? r.length.wavelength / metresPerFoot : r.length.wavelength, 3), unit));
    line(QStringLiteral("Zo"), impedanceText(r.zo, 3) + QStringLiteral(" ohm"));
    line(atLoad ? QStringLiteral("At the antenna (given)") : QStringLiteral("At the antenna"),
         end(r.load, r.swrLoad, r.gammaLoad, r.returnLossLoad));
    line(atLoad ? QStringLiteral("At the transmitter") : QStringLiteral("At the transmitter (read)"),
         end(r.input, r.swrInput, r.gammaInput, r.returnLossInput));
    line(QStringLiteral("Matched loss"), plain(r.matchedLoss, 2) + QStringLiteral(" dB"));
    line(QStringLiteral("Total loss"), plain(r.totalLoss, 2) + QStringLiteral(" dB"));
    line(QStringLiteral("Power at the antenna"), QStringLiteral("%1 W (%2 dBm) of %3 W")
                                                          .arg(plain(r.powerLoad, 1), plain(r.powerLoadDbm, 1),
                                                               shortestNumber(in.power)));
    // Voltage and current at the power into the line, against the cable's rating.
    const LineVoltage v = lineVoltage(in, r);
    if (v.valid) {
        const QString from = feet ? QStringLiteral("%1 ft from the antenna") : QStringLiteral("%1 m from the antenna");
        const double unitLength = feet ? metresPerFoot : 1.0;
        line(QStringLiteral("Voltage (rms)"), QStringLiteral("%1 V at the antenna, %2 V at the transmitter")
                                                      .arg(plain(v.loadVoltage, 1), plain(v.inputVoltage, 1)));
        line(QStringLiteral("Current (rms)"), QStringLiteral("%1 A at the antenna, %2 A at the transmitter")
                                                      .arg(plain(v.loadCurrent, 2), plain(v.inputCurrent, 2)));
        line(QStringLiteral("Highest voltage"), QStringLiteral("%1 V rms = %2 V peak, %3")
                                                        .arg(plain(v.maxVoltage, 1), plain(v.peakVoltage(), 0),
                                                             from.arg(plain(v.maxVoltageFromAntenna / unitLength, 2))));
        line(QStringLiteral("Highest current"), QStringLiteral("%1 A rms, %2")
                                                        .arg(plain(v.maxCurrent, 2),
                                                             from.arg(plain(v.maxCurrentFromAntenna / unitLength, 2))));
        const VoltageCheck check = checkVoltage(cable, v.maxVoltage);
        line(QStringLiteral("Voltage rating"), !check.rated ? QStringLiteral("none in the cable file")
                                               : check.compares()
                                               ? QStringLiteral("%1 V (%2): %3 %").arg(shortestNumber(check.rating),
                                                                                       voltageKindKey(check.kind),
                                                                                       plain(check.percent, 0))
                                               : QStringLiteral("%1 V (%2): not compared").arg(shortestNumber(check.rating),
                                                                                                voltageKindKey(check.kind)));
        if (!voltageNote(check).isEmpty())
            out << "Note: " << voltageNote(check) << '\n';
    }
    Footnotes notes;
    if (!atLoad) {
        // The inverse is sensitive: how far the load moves with the velocity factor.
        const LoadSpread spread = loadSpread(cable, in);
        const auto moved = [&](const QString &label, const ComplexImpedance &load, LineProblem problem) {
            if (problem != LineProblem::None)
                notes.add(problem == LineProblem::VelocityFactorOutOfRange
                                  ? QStringLiteral("a velocity factor cannot exceed 1.")
                                  : lineProblemText(problem, in.frequency));
            line(label, problem == LineProblem::None ? impedanceText(load) + QStringLiteral(" ohm") : QStringLiteral("***"));
        };
        moved(QStringLiteral("At the antenna, VF -1 %"), spread.lower, spread.lowerProblem);
        moved(QStringLiteral("At the antenna, VF +1 %"), spread.higher, spread.higherProblem);
    }
    if (!r.passive())
        notes.add(notPassiveText(r));
    else if (!(in.power > 0))
        notes.add(QStringLiteral("no dBm figure for 0 W."));
    notes.write(out);
    return std::nullopt;
}

} // namespace cli
