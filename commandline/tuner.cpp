// SPDX-License-Identifier: GPL-3.0-or-later
// velmora tuner: what an antenna tuner loses and where it should go.
#include "commandline/commands.h"
#include "commandline/antennaoptions.h"
#include "commandline/cablelookup.h"
#include "commandline/options.h"
#include "commandline/pieces.h"
#include "commandline/plaintext.h"
#include "commandline/tuneroptions.h"

#include "cabletypes/cablefolder.h"
#include "reports/figuretext.h"
#include "reports/report.h"
#include "station/stationfile.h"
#include "reports/sweepreport.h"
#include "physics/tunerstation.h"
#include "reports/tunertext.h"
#include "rf/constants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace cli {

namespace {

// The parts of a network for people: "C1 123.4 pF, L 2.31 uH, C2 250.0 pF".
QString partsText(const TunerResult &t)
{
    // Answered before the loop, as a tuner that is passed straight through has no parts to name
    // and the joined text would be empty.
    if (t.kind == TunerKind::Through)
        return QStringLiteral("none (matched already)");
    QStringList parts;
    // Coils and capacitors are counted apart, in the order of the elements. Capacitors carry their
    // number from the first on (C1, C2); a single coil is plain L, and only a second one gets a
    // number, L2. The report's keys c1_pf, l_uh, c2_pf and l2_uh name them the same way.
    int capacitor = 0, coil = 0;
    for (const TunerElement &e : t.elements) {
        const QString where = e.shunt ? QStringLiteral("shunt") : QStringLiteral("series");
        // Values are held in henries and farads: 2.31e-6 H times 1e6 is 2.31 uH, 250e-12 F times
        // 1e12 is 250 pF.
        parts << (e.coil ? QStringLiteral("L%1 %2 uH (%3)").arg(++coil == 1 ? QString() : QString::number(coil),
                                                                 plain(e.value * 1e6, 3), where)
                         : QStringLiteral("C%1 %2 pF (%3)").arg(++capacitor).arg(plain(e.value * 1e12, 1), where));
    }
    return parts.join(QLatin1String(", "));
}

} // namespace

// Runs in three stages: read and check the options, have analyseTuner() compute the places, then
// write one of three formats. Nothing goes to out before the analysis is done, so a refused
// command prints no partial result. Each helper returns a CommandResult that is false on failure
// and is passed on at once; a new check belongs before the analysis to keep this.
CommandResult runTuner(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    Command command(QStringLiteral("tuner"), QStringLiteral("CABLE"), Command::Tables | Command::Cables, layout, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ { QStringLiteral("f"), QStringLiteral("frequency") }, QStringLiteral("MHz"), QStringLiteral("MHZ") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("M") });
    p.addOption({ { QStringLiteral("p"), QStringLiteral("power") }, QStringLiteral("Watts."), QStringLiteral("W") });
    p.addOption({ QStringLiteral("r"), QStringLiteral("R of the load."), QStringLiteral("R") });
    p.addOption({ QStringLiteral("x"), QStringLiteral("X of the load."), QStringLiteral("X") });
    p.addOption({ QStringLiteral("antenna-model"), QStringLiteral("A model's file."), QStringLiteral("FILE.json") });
    p.addOption({ QStringLiteral("measured-at"), QStringLiteral("Where R and X were taken."), QStringLiteral("END") });
    p.addOption({ QStringLiteral("place"), QStringLiteral("Where the tuner goes."), QStringLiteral("PLACE") });
    addTunerOptions(p);
    p.addOption({ QStringLiteral("vf"), QStringLiteral("Velocity factor."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("no-line"), QStringLiteral("The tuner right at the load.") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    addPieceOptions(p);
    if (auto f = command.parse(arguments); !f)
        return f;
    const bool noLine = p.isSet(QStringLiteral("no-line"));
    // Checked before linePieces() reads anything, so contradictory options are named first and not
    // hidden by an error in a station's file.
    if (noLine && piecesGiven(command))
        return command.fail(QStringLiteral("--no-line and %1 exclude each other")
                                    .arg(p.isSet(QStringLiteral("station")) ? QStringLiteral("--station") : QStringLiteral("--piece")));
    // Both are filled by linePieces(). What the station gives (frequency, power, extra loss,
    // antenna, model) serves below as the fallback for options left out.
    LinePieces line;
    Station file;
    if (auto f = linePieces(command, &line, &file); !f)
        return f;
    // The length has a single source. Were -l accepted here it would have no effect, and the user
    // would take the figures for those of another length.
    if ((noLine || piecesGiven(command)) && p.isSet(QStringLiteral("l")))
        return command.fail(noLine ? QStringLiteral("-l: --no-line has no line") : QStringLiteral("-l: the pieces give the line's length"));

    LineInput in;
    TunerSettings s;
    // Asked before number(), whose fallback would otherwise be 0, so that a forgotten -f is
    // reported as missing and not as 0 MHz.
    if (!p.isSet(QStringLiteral("f")) && !file.frequency)
        return command.fail(QStringLiteral("missing -f MHZ"));
    if (auto f = command.number(QStringLiteral("f"), parameters::frequency, file.frequency.value_or(0), &in.frequency); !f)
        return f;
    // Zero has to be turned away here: the parts follow from reactances, which need a frequency
    // above 0. Written as !(f > 0), the test catches a NaN too.
    if (!(in.frequency > 0))
        return command.fail(QStringLiteral("-f: a tuner has no figures at 0 MHz"));
    if (auto f = command.number(QStringLiteral("p"), parameters::power, file.power.value_or(parameters::power.fallback), &in.power); !f)
        return f;
    // Comes only from the station; no option of this command sets it. It joins the line further
    // down, when in.pieces is built.
    const double connectors = file.extraLoss.value_or(0);
    // The load: --r and --x, the antenna's model at the frequency, or the station's antenna.
    const bool given = p.isSet(QStringLiteral("r")) || p.isSet(QStringLiteral("x"));
    if (given && p.isSet(QStringLiteral("antenna-model")))
        return command.fail(QStringLiteral("--antenna-model and --r/--x exclude each other"));
    // The station's model comes first and is replaced by the one from --antenna-model.
    std::optional<AntennaModel> model = file.antennaModel;
    if (p.isSet(QStringLiteral("antenna-model"))) {
        const Result<AntennaModel> read = readAntennaModelFile(p.value(QStringLiteral("antenna-model")));
        // Exit code 1 is given explicitly, for a file that could not be used; the wrong options
        // around it take the default code of fail().
        if (!read)
            return command.fail(read.error(), 1);
        model = read.value();
    }
    // The order of precedence is --r/--x, --antenna-model, the station's impedance, the station's
    // model. A station with both an impedance and a model thus uses the impedance, unless
    // --antenna-model is given; its own model counts only when it has no impedance.
    const bool fromModel = !given && model && (p.isSet(QStringLiteral("antenna-model")) || !file.antenna);
    if (!given && !file.antenna && !fromModel)
        return command.fail(QStringLiteral("missing --r R (and --x X)"));
    // Start from the station's antenna, or 0 without one. The two branches below overwrite both
    // values, so the zeros do not reach the analysis: a load from nowhere was refused just above.
    double r = file.antenna ? file.antenna->real() : 0, x = file.antenna ? file.antenna->imag() : 0;
    if (fromModel) {
        // A model describes the antenna itself, so reading it as the transmitter's end would be a
        // contradiction. Saying antenna outright is allowed; any other word ends here, before its
        // spelling is checked below.
        if (p.isSet(QStringLiteral("measured-at")) && p.value(QStringLiteral("measured-at")) != QLatin1String("antenna"))
            return command.fail(QStringLiteral("--measured-at: the antenna model gives the antenna"));
        QList<AntennaPoint> points;
        // The model is asked for one frequency only, so its first point is the load.
        if (auto f = modelImpedances(command, *model, { in.frequency }, &points); !f)
            return f;
        r = points.first().impedance.real();
        x = points.first().impedance.imag();
    }
    if (given) {
        if (!p.isSet(QStringLiteral("r")))
            return command.fail(QStringLiteral("missing --r R"));
        if (auto f = command.number(QStringLiteral("r"), parameters::resistance, 0, &r); !f)
            return f;
        // X may be left out and is then 0: --r 2000 alone is a load of 2000 + j0 ohm. The fallback
        // is 0 and not the station's X, which belongs to another load.
        if (auto f = command.number(QStringLiteral("x"), parameters::reactance, 0, &x); !f)
            return f;
    }
    in.impedance = ComplexImpedance(r, x);
    const QString end = p.value(QStringLiteral("measured-at"));
    if (p.isSet(QStringLiteral("measured-at")) && end != QLatin1String("transmitter") && end != QLatin1String("antenna"))
        return command.fail(QStringLiteral("--measured-at: '%1' is neither antenna nor transmitter").arg(echo(end)));
    // Without the option, end is empty and the load counts as the antenna's. This differs from
    // velmora sweep, which takes a reading as the transmitter's.
    in.at = end == QLatin1String("transmitter") ? LineEnd::Transmitter : LineEnd::Antenna;
    if (noLine && in.at == LineEnd::Transmitter)
        return command.fail(QStringLiteral("--measured-at transmitter: --no-line has no line to look through"));

    // The two limits come back in pF, beside the settings for the analysis, because the reports
    // and the heading repeat them in that unit: cMax for the T, cMaxL for the L.
    double cMax = 0, cMaxL = 0;
    if (auto f = tunerSettings(command, &s, &cMax, &cMaxL); !f)
        return f;
    const QString place = p.isSet(QStringLiteral("place")) ? p.value(QStringLiteral("place")) : QStringLiteral("both");
    if (place != QLatin1String("shack") && place != QLatin1String("antenna") && place != QLatin1String("both"))
        return command.fail(QStringLiteral("--place: no place '%1' (shack, antenna, both)").arg(echo(place)));
    // With no line there is just one place for the tuner. An explicit both is let through, as it
    // asks for nothing that contradicts this.
    if (noLine && place != QLatin1String("both") && p.isSet(QStringLiteral("place")))
        return command.fail(QStringLiteral("--place: --no-line puts the tuner at the load"));

    // The line: CABLE and -l, the pieces, or none.
    if (!noLine && !piecesGiven(command)) {
        if (!p.isSet(QStringLiteral("l")))
            return command.fail(QStringLiteral("missing -l LENGTH"));
        // feet starts as undefined and travels with the piece, next to the metres.
        double metres = 0, feet = undefinedFigure;
        if (auto f = length(command, &metres, &feet); !f)
            return f;
        Cable cable;
        if (auto f = theCable(command, &cable); !f)
            return f;
        // CABLE and -l become a line of one piece, so that everything below handles a single cable
        // and a list of pieces alike.
        line = { LinePiece::cablePiece(cable, metres, true) };
        line.first().lengthFeet = feet;
    }
    if (p.isSet(QStringLiteral("vf"))) {
        if (auto f = command.number(QStringLiteral("vf"), parameters::velocityFactor, 0, &in.mainVelocityFactor); !f)
            return f;
    }
    // The connectors' loss enters only the pieces that are analysed. line itself stays as the user
    // gave it, and the length, the list of pieces, the main run's index and the texts of problems
    // are taken from it. With --no-line the analysis gets an empty list.
    in.pieces = noLine ? LinePieces() : stationLine(line, connectors);
    const qsizetype main = mainRunIndex(line);
    // The index can be negative, when there is no main run, and must not reach at() then. A
    // velocity factor from --vf or from the cable is enough; NaN marks one that is absent. Without
    // this check the missing value would go into the analysis.
    if (main >= 0 && std::isnan(in.mainVelocityFactor) && std::isnan(line.at(main).cable.velocityFactor))
        return command.fail(QStringLiteral("%1 gives no velocity factor; give the main run's with --vf")
                                    .arg(cableLabel(line.at(main).cable)));

    // place was checked above, so the last branch can only mean both.
    const TunerAnalysis analysis = analyseTuner(in, s,
                                                place == QLatin1String("shack")     ? TunerPlaces::Transmitter
                                                : place == QLatin1String("antenna") ? TunerPlaces::Antenna
                                                                                    : TunerPlaces::Both);
    const QList<TunerStation> &places = analysis.places;
    // Captures by reference, so it must not outlive this call. It takes line, without the
    // connectors' loss, so that a message refers to the pieces the user gave.
    const auto reasonOf = [&](const TunerStation &t) { return tunerStationProblemText(t, line, in.frequency); };

    // One row for each place, in the analysis's order. JSON and CSV are both made from these rows,
    // so a figure has the same key in either.
    QList<ReportRow> rows;
    for (const TunerStation &t : places)
        rows << tunerReport(t, reasonOf(t));
    // What the figures were computed from. JSON puts these fields once at the top of the object,
    // while CSV repeats them at the start of each line, so every line can be read alone.
    const ReportRow inputs {
        { QStringLiteral("frequency_mhz"), in.frequency },
        { QStringLiteral("power_w"), in.power },
        { QStringLiteral("load_re"), in.impedance.real() },
        { QStringLiteral("load_im"), in.impedance.imag() },
        { QStringLiteral("measured_at"), in.at == LineEnd::Transmitter ? QStringLiteral("transmitter") : QStringLiteral("antenna") },
        { QStringLiteral("length_m"), noLine ? QJsonValue(QJsonValue::Null) : QJsonValue(lineLength(line)) },
        { QStringLiteral("q_coil"), reportNumber(s.qCoil) },
        { QStringLiteral("q_cap"), reportNumber(s.qCapacitor) },
        { QStringLiteral("c_max_pf"), cMax },
        { QStringLiteral("c_max_l_pf"), cMaxL },
    };
    const TunerVerdict &verdict = analysis.verdict;
    if (command.format() == Format::Json) {
        QJsonObject object = reportObject(inputs);
        // JSON has no number for infinity. insert() replaces the value already under this key, so
        // a part without loss reads "inf" and cannot be confused with a missing Q. The CSV keeps
        // what reportNumber() gave.
        object.insert(QStringLiteral("q_coil"), std::isinf(s.qCoil) ? QJsonValue(QStringLiteral("inf")) : QJsonValue(s.qCoil));
        object.insert(QStringLiteral("q_cap"), std::isinf(s.qCapacitor) ? QJsonValue(QStringLiteral("inf")) : QJsonValue(s.qCapacitor));
        QJsonArray list;
        for (const ReportRow &row : std::as_const(rows))
            list.append(reportObject(row));
        object.insert(QStringLiteral("placements"), list);
        // The key is left out when neither place is chosen, so a script has to test for it. The
        // same goes for pieces with --no-line.
        if (verdict.better != TunerChoice::None)
            object.insert(QStringLiteral("verdict"), tunerVerdictReport(verdict));
        if (!noLine)
            object.insert(QStringLiteral("pieces"), pieceListReport(line));
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return {};
    }
    if (command.format() == Format::Csv) {
        QList<ReportRow> csvRows;
        QStringList keys;
        for (const ReportRow &row : std::as_const(rows)) {
            csvRows << inputs + row;
            // The first row's keys make the header, which therefore needs the same fields in the
            // same order from each place. With both places this gives a header and two lines whose
            // first ten columns, the inputs, are equal.
            if (keys.isEmpty()) {
                for (const ReportField &field : csvRows.last())
                    keys << field.first;
            }
        }
        out << QString::fromUtf8(reportCsv(keys, csvRows));
        return {};
    }

    // For people: the places side by side.
    out << "Load: " << impedanceText(in.impedance).trimmed() << " ohm "
        << (in.at == LineEnd::Transmitter ? "read at the transmitter" : noLine ? "at the tuner" : "at the antenna") << ", "
        << shortestNumber(in.frequency) << " MHz, " << shortestNumber(in.power) << " W; coil Q "
        << (std::isinf(s.qCoil) ? QStringLiteral("inf") : QString::number(s.qCoil, 'g', 6)) << ", capacitor Q "
        << (std::isinf(s.qCapacitor) ? QStringLiteral("inf") : QString::number(s.qCapacitor, 'g', 6)) << ", C max "
        << shortestNumber(cMax) << " pF (T), " << shortestNumber(cMaxL) << " pF (L)\n";
    if (!noLine)
        out << pieceListText(line) << '\n';
    // Looks a figure up in the same report that JSON and CSV use, so the table cannot drift away
    // from them. The reason is left empty since only numbers are wanted. A number is shown
    // whenever the report has one, even for a place without a match; the dash and the stars are
    // for the rest.
    const auto value = [&](const TunerStation &t, const QString &key, int decimals) {
        const QJsonValue v = reportValue(tunerReport(t, QString()), key);
        // "-": the network has no such part (the window's dash); "***": no match, no figure.
        return v.isDouble() ? plain(v.toDouble(), decimals) : t.valid() ? QStringLiteral("-") : QStringLiteral("***");
    };
    // The first heading is empty, as it stands over the captions.
    QStringList header { QString() };
    for (const TunerStation &t : std::as_const(places))
        header << (noLine ? QStringLiteral("At the load") : t.place == LineEnd::Transmitter ? QStringLiteral("In the shack")
                                                                                       : QStringLiteral("At the antenna"));
    QList<QStringList> table;
    // Adds one line to the table: the caption, then a cell for each place. It walks places in the
    // same order as the header does, which is what keeps each figure under its own heading.
    const auto row = [&](const QString &caption, const std::function<QString(const TunerStation &)> &cell) {
        QStringList cells { caption };
        for (const TunerStation &t : std::as_const(places))
            cells << cell(t);
        table << cells;
    };
    row(QStringLiteral("Network"), [&](const TunerStation &t) { return t.valid() ? tunerKindKey(t.tuner.kind) : QStringLiteral("***"); });
    row(QStringLiteral("Tuner loss/dB"), [&](const TunerStation &t) { return value(t, QStringLiteral("tuner_loss_db"), 2); });
    row(QStringLiteral("Tuner lost/W"), [&](const TunerStation &t) { return value(t, QStringLiteral("tuner_lost_w"), 1); });
    row(QStringLiteral("Coil lost/W"), [&](const TunerStation &t) { return value(t, QStringLiteral("coil_lost_w"), 1); });
    row(QStringLiteral("Coil current/A rms"), [&](const TunerStation &t) { return value(t, QStringLiteral("coil_current_a_rms"), 2); });
    row(QStringLiteral("C1 voltage/V peak"), [&](const TunerStation &t) { return value(t, QStringLiteral("c1_voltage_v_peak"), 0); });
    row(QStringLiteral("C2 voltage/V peak"), [&](const TunerStation &t) { return value(t, QStringLiteral("c2_voltage_v_peak"), 0); });
    // Both rows would describe a line that is not there.
    if (!noLine) {
        row(QStringLiteral("Line loss/dB"), [&](const TunerStation &t) { return value(t, QStringLiteral("line_loss_db"), 2); });
        row(QStringLiteral("SWR on the line (TX end)"), [&](const TunerStation &t) { return value(t, QStringLiteral("swr_line_transmitter"), 2); });
    }
    row(QStringLiteral("Total loss/dB"), [&](const TunerStation &t) { return value(t, QStringLiteral("total_loss_db"), 2); });
    row(QStringLiteral("At the antenna/W"), [&](const TunerStation &t) { return value(t, QStringLiteral("power_antenna_w"), 1); });
    row(QStringLiteral("SWR at the transmitter"), [&](const TunerStation &t) { return value(t, QStringLiteral("swr_transmitter"), 2); });
    // alignedTable() gets one flag per column: the captions to the left, each place's figures to
    // the right. The count has to follow the header, so for two places it is three flags.
    QList<bool> right { false };
    for (int i = 0; i < places.size(); ++i)
        right << true;
    out << alignedTable(header, table, right);
    // Parts and reasons are too long for cells, so they follow the table, a line for each place.
    // No match is a result and not an error: the command still ends with success.
    for (const TunerStation &t : std::as_const(places)) {
        const QString where = noLine ? QStringLiteral("At the load") : t.place == LineEnd::Transmitter ? QStringLiteral("In the shack")
                                                                                                  : QStringLiteral("At the antenna");
        out << where << ": " << (t.valid() ? partsText(t.tuner) : QStringLiteral("no match: ") + reasonOf(t))
            << '\n';
    }
    // Without a verdict there may still be something to say about the transmitter's SWR. It is
    // taken from the first place, so this branch relies on the analysis having returned at least
    // one.
    if (verdict.better != TunerChoice::None)
        out << tunerVerdictText(verdict) << '\n';
    else if (analysis.transmitterUnmatched)
        out << transmitterUnmatchedText(places.first().swrTransmitter) << '\n';
    return {};
}

} // namespace cli
