// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/report.h"

#include "cabletypes/cablefolder.h"
#include "physics/lineimpedance.h"
#include "physics/linevoltage.h"
#include "physics/tunerstation.h"
#include "reports/tunertext.h"
#include "rf/power.h"
#include "rf/constants.h"

#include <QJsonArray>
#include <QLocale>

#include <cmath>

// Turns the computed figures of feed lines, tuners and impedances into keyed values, and writes
// those as CSV text or JSON objects. The report builders return rows, ordered lists of key and
// value, which are joined from smaller shared rows with +. Undefined figures mostly pass through
// reportNumber() and become null. reportCsv() then looks up its columns by key with reportValue(),
// while reportObject() turns a whole row into an object and folds the two span columns into one
// array. Pieces and junctions go straight into JSON arrays.
QString csvField(const QString &text)
{
    for (const QChar c : text) {
        // One special character is enough to quote the whole field, and quotes inside it are
        // doubled: 6" coax becomes "6"" coax". Returning from inside the loop saves looking at the
        // rest.
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    }
    return text;
}

// Format 'f' keeps exponents out, and the shortest precision writes just the digits needed to read
// back the same double: 0.00001 stays 0.00001 instead of 1e-05.
QString shortestNumber(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// Rounds to nine decimals, which drops the noise of floating-point arithmetic: 0.30000000000000004
// becomes 0.3. From 1e9 on, the product would reach 1e18, where a double has no fraction left to
// round, so such lengths go out unrounded, as do NaN and the infinities.
QString lengthNumber(double length)
{
    return std::isfinite(length) && std::fabs(length) < 1e9 ? shortestNumber(std::round(length * 1e9) / 1e9) : shortestNumber(length);
}

// JSON has no notation for NaN or infinity, so both become null here. Use reportUnbounded() where
// an infinite value has a meaning that the CSV should show.
QJsonValue reportNumber(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

// Lets an infinity through, unlike reportNumber(): csvText() prints it as inf or -inf, and
// reportObject() makes it null for JSON. A value that bypasses reportObject() should therefore not
// come from here.
QJsonValue reportUnbounded(double value)
{
    return std::isnan(value) ? QJsonValue(QJsonValue::Null) : QJsonValue(value);
}

namespace {

// Gives the CSV form of one value. Strings alone need csvField(), since the words and numbers
// written here contain no comma, quote or line break.
QString csvText(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        if (std::isinf(value.toDouble()))
            return value.toDouble() > 0 ? QStringLiteral("inf") : QStringLiteral("-inf");
        return shortestNumber(value.toDouble());
    case QJsonValue::String:
        return csvField(value.toString());
    // Null and undefined both end here as an empty field, so a missing figure still takes up its
    // column and later ones do not shift.
    default:
        return QString();
    }
}

// The cable's voltage rating and the share of it that a voltage takes: null where there is
// no rating, or where it is no RF limit (the percentage).
ReportRow voltageRatingReport(const VoltageCheck &c)
{
    return {
        { QStringLiteral("voltage_rating_v"), c.rated ? QJsonValue(c.rating) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("voltage_rating_kind"), c.rated ? QJsonValue(voltageKindKey(c.kind)) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("voltage_rating_percent"), reportNumber(c.percent) },
    };
}

// What the cable file says about the cable, and the power it takes.
ReportRow electricalReport(const CableFigures &f)
{
    // The order of these entries is the column order in the comparison's CSV, because
    // comparisonKeys() reads the keys off a finished row. Moving an entry moves its column.
    return ReportRow {
        { QStringLiteral("impedance_ohm"), reportNumber(f.impedance) },
        { QStringLiteral("velocity_factor"), reportNumber(f.velocityFactor) },
        { QStringLiteral("power_rating_w"), reportNumber(f.rating) },
        { QStringLiteral("power_rating_derated_w"), reportNumber(f.deratedRating) },
        { QStringLiteral("over_rating"), f.overRating },
        { QStringLiteral("wavelength_in_cable_m"), reportNumber(f.wavelength) },
        { QStringLiteral("electrical_length_deg"), reportNumber(f.electricalLength) },
        { QStringLiteral("voltage_peak_estimate_v"), reportNumber(f.peakVoltageEstimate) },
    } + voltageRatingReport(f.voltageCheck);
}

} // namespace

// The key list alone decides which columns appear and in what order. A row may hold its fields in
// another order, a key it lacks gives an empty field, and a field whose key is not listed is left
// out. Without rows the result is the header line; the text ends with a line break either way.
QByteArray reportCsv(const QStringList &keys, const QList<ReportRow> &rows)
{
    QStringList lines;
    QStringList header;
    for (const QString &key : keys)
        header << csvField(key);
    lines << header.join(QLatin1Char(','));
    for (const ReportRow &row : rows) {
        QStringList fields;
        for (const QString &key : keys)
            fields << csvText(reportValue(row, key));
        lines << fields.join(QLatin1Char(','));
    }
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Values are copied under their keys, except for the span columns and infinities. Should a key
// occur twice, the last value stays, whereas reportValue() finds the first.
QJsonObject reportObject(const ReportRow &row)
{
    QJsonObject o;
    for (const ReportField &field : row) {
        // A span is one value in JSON and two columns in CSV.
        if (field.first == QLatin1String("span_low_mhz") || field.first == QLatin1String("span_high_mhz"))
            continue;
        // Catches what reportUnbounded() lets through for the CSV, since an infinity cannot be
        // written in JSON.
        const bool infinite = field.second.isDouble() && std::isinf(field.second.toDouble());
        o.insert(field.first, infinite ? QJsonValue(QJsonValue::Null) : field.second);
    }
    const QJsonValue low = reportValue(row, QStringLiteral("span_low_mhz"));
    // Undefined means the row has no span columns, as with impedanceReport(), and then no span_mhz
    // is added. A null low end means the span is invalid and gives span_mhz as null. Testing the
    // low end is enough because spanReport() sets both ends to null together.
    if (!low.isUndefined()) {
        const QJsonValue high = reportValue(row, QStringLiteral("span_high_mhz"));
        o.insert(QStringLiteral("span_mhz"), low.isNull() ? QJsonValue(QJsonValue::Null) : QJsonArray { low, high });
    }
    return o;
}

// Searches from the front and returns the first match. A missing key gives undefined, which
// callers can tell from a key that is present with null; reportObject() depends on that
// difference.
QJsonValue reportValue(const ReportRow &row, const QString &key)
{
    for (const ReportField &field : row) {
        if (field.first == key)
            return field.second;
    }
    return QJsonValue(QJsonValue::Undefined);
}

namespace {

// What every row of a station begins with: the cable and the station's figures.
ReportRow stationReport(const Cable &cable, const LineInput &in)
{
    // lineReport() and comparisonReport() both start with this row, so a change here moves the
    // leading fields of both.
    return {
        { QStringLiteral("file"), fileNameOf(cable) },
        { QStringLiteral("name"), cable.name },
        { QStringLiteral("frequency_mhz"), in.frequency },
        { QStringLiteral("length_m"), lineLength(in.pieces) },
        { QStringLiteral("power_w"), in.power },
    };
}

// The main run's cable, or none.
Cable mainCable(const LinePieces &pieces)
{
    // A negative index means the pieces have no main run. The default Cable then stands in, so the
    // reports need no case of their own for it.
    const qsizetype main = mainRunIndex(pieces);
    return main >= 0 ? pieces.at(main).cable : Cable();
}

// The line's total loss, SWR at both ends and the power at the antenna.
ReportRow lineEndsReport(const FeedlineResult &r)
{
    // Shared by the line and the comparison report, which keeps the keys for both ends the same in
    // the two.
    return {
        { QStringLiteral("total_loss_db"), reportNumber(r.totalLoss) },
        { QStringLiteral("swr_antenna"), reportNumber(r.swrAntenna) },
        { QStringLiteral("swr_transmitter"), reportNumber(r.swrTransmitter) },
        { QStringLiteral("power_antenna_w"), reportNumber(r.powerAntenna) },
        { QStringLiteral("power_antenna_dbm"), reportNumber(r.powerAntennaDbm) },
    };
}

// Both ends are null or neither is; reportObject() counts on this when it looks at the low end
// alone.
ReportRow spanReport(const FrequencySpan &span)
{
    return {
        { QStringLiteral("span_low_mhz"), span.valid() ? QJsonValue(span.low) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("span_high_mhz"), span.valid() ? QJsonValue(span.high) : QJsonValue(QJsonValue::Null) },
    };
}

} // namespace

// A finite length in feet is passed on untouched. Entered as 100 ft, a length thus comes back as
// 100, not as a quotient of metres that could differ in its last digit. Anything else, such as
// NaN, falls back to converting the metres.
double lengthInFeet(double metres, double givenFeet)
{
    return std::isfinite(givenFeet) ? givenFeet : metres / metresPerFoot;
}

// Builds the row for one feed line by joining the shared rows in a fixed order. The cable named is
// that of the main run, while the length is taken over the whole piece list. The ranges come last.
ReportRow lineReport(const FeedLineAnalysis &line, const LineInput &in)
{
    const CableFigures &f = line.figures;
    const FeedlineResult &r = f.line;
    // The keys of older releases keep their places; the new ones follow them.
    return stationReport(mainCable(in.pieces), in)
            + ReportRow { { QStringLiteral("matched_loss_db"), reportNumber(r.cableLoss) },
                          { QStringLiteral("extra_loss_db"), reportNumber(r.extraLoss) },
                          { QStringLiteral("mismatch_loss_db"), reportNumber(r.mismatchLoss) } }
            + lineEndsReport(r) + ReportRow { { QStringLiteral("outside_span"), f.outsideSpan } } + spanReport(f.span)
            + ReportRow { { QStringLiteral("below_model_limit"), f.belowModelLimit },
                          { QStringLiteral("model_valid_from_mhz"), reportNumber(f.modelLimit) } }
            + ReportRow { { QStringLiteral("impossible"), r.impossible },
                          { QStringLiteral("model_nonpositive"), r.problem == LineProblem::ModelNonPositive } }
            + electricalReport(f)
            + ReportRow { { QStringLiteral("length_ft"), lengthInFeet(lineLength(in.pieces), lineLengthFeet(in.pieces)) } }
            + rangeReport(line, in);
}

// Adds the ranges of figures that are not known as a single value. The keys are present in every
// case, with null where there is no range, so the set of columns does not depend on the line.
ReportRow rangeReport(const FeedLineAnalysis &line, const LineInput &in)
{
    const FeedLineFigures &f = line.line;
    // A range's infinite end is null, with `…_unbounded` true beside it.
    const auto range = [&](const FigureRange &r, bool given) {
        // Three conditions must hold: the line is ranged, the figure applies to this end, and the
        // range is valid. reportNumber() turns an infinite end into null inside the array, so 3 to
        // infinity reads [3, null].
        return f.ranged && given && r.valid() ? QJsonValue(QJsonArray { reportNumber(r.low), reportNumber(r.high) })
                                              : QJsonValue(QJsonValue::Null);
    };
    // Tests the same conditions as range(), so the flag cannot be true beside a range that is
    // null.
    const auto unbounded = [&](const FigureRange &r, bool given) { return f.ranged && given && r.valid() && r.unbounded; };
    // The range of swrOtherEnd belongs to the end where the SWR was not given. With the SWR given
    // at the antenna it goes under the transmitter's keys, and the antenna's stay null; otherwise
    // the reverse.
    const bool atAntenna = in.at == LineEnd::Antenna;
    // The range of the derated rating comes from the analysis and not from its line figures, yet
    // it still needs f.ranged, because range() tests that as well. For ranged_by, a complex
    // impedance takes precedence over mixed impedances when it names the cause.
    return { { QStringLiteral("total_loss_db_range"), range(f.totalLoss, true) },
             { QStringLiteral("power_antenna_w_range"), range(f.powerAntenna, true) },
             { QStringLiteral("swr_transmitter_range"), range(f.swrOtherEnd, atAntenna) },
             { QStringLiteral("swr_antenna_range"), range(f.swrOtherEnd, !atAntenna) },
             { QStringLiteral("ranged"), f.ranged },
             { QStringLiteral("ranged_by"), !f.ranged ? QJsonValue(QJsonValue::Null)
                                            : f.complexImpedance ? QStringLiteral("complex_impedance")
                                                                 : QStringLiteral("mixed_impedance") },
             { QStringLiteral("mismatch_loss_db_range"), range(f.mismatchLoss, true) },
             { QStringLiteral("power_antenna_dbm_range"), range(f.powerAntennaDbm, true) },
             { QStringLiteral("power_rating_derated_w_range"), range(line.ratingRange, true) },
             { QStringLiteral("lost_percent_range"), range(f.lostPercent, true) },
             { QStringLiteral("total_loss_db_unbounded"), unbounded(f.totalLoss, true) },
             { QStringLiteral("mismatch_loss_db_unbounded"), unbounded(f.mismatchLoss, true) },
             { QStringLiteral("power_antenna_dbm_unbounded"), unbounded(f.powerAntennaDbm, true) },
             { QStringLiteral("swr_transmitter_unbounded"), unbounded(f.swrOtherEnd, atAntenna) },
             { QStringLiteral("swr_antenna_unbounded"), unbounded(f.swrOtherEnd, !atAntenna) } };
}

// Describes a piece without its computed figures. A part that is no cable has null for file and
// lengths, and connectors get the fixed name "connectors" instead of their own.
QJsonObject pieceReport(const LinePiece &piece, bool main)
{
    const bool cable = piece.isCable();
    const QJsonValue none(QJsonValue::Null);
    return {
        { QStringLiteral("kind"), cable ? QStringLiteral("cable") : QStringLiteral("part") },
        { QStringLiteral("file"), cable ? QJsonValue(fileNameOf(piece.cable)) : none },
        { QStringLiteral("name"), cable ? piece.cable.name : piece.connectors ? QStringLiteral("connectors") : piece.name },
        { QStringLiteral("main"), main },
        { QStringLiteral("length_m"), cable ? QJsonValue(piece.length) : none },
        { QStringLiteral("length_ft"), cable ? QJsonValue(lengthInFeet(piece.length, piece.lengthFeet)) : none },
    };
}

// Combines pieceReport() with the figures for each piece, in the order of line.pieces. The input
// serves just for the frequency at which the matched loss is taken.
QJsonArray piecesReport(const FeedLineAnalysis &line, const LineInput &in)
{
    QJsonArray list;
    for (qsizetype i = 0; i < line.pieces.size(); ++i) {
        const LinePiece &piece = line.pieces.at(i);
        // The figures are matched to the pieces by index, and their list may be shorter. The check
        // keeps at() within bounds, and a piece without figures gets default ones, so it still
        // appears in the list with the same keys.
        const PieceFigures p = i < line.line.pieces.size() ? line.line.pieces.at(i) : PieceFigures();
        QJsonObject o = pieceReport(piece, piece.isCable() && i == mainRunIndex(line.pieces));
        // These fields go into the object directly and not through reportObject(). That works
        // because the numbers have been through reportNumber(), so no infinity is left to replace.
        for (const ReportField &field : ReportRow {
                     { QStringLiteral("loss_db"), reportNumber(pieceMatchedLoss(piece, in.frequency)) },
                     { QStringLiteral("power_in_w"), reportNumber(p.powerIn) },
                     { QStringLiteral("lost_w"), reportNumber(p.lost) },
                     { QStringLiteral("lost_percent"), reportNumber(p.lostPercent) },
                     { QStringLiteral("swr_transmitter_side"), reportNumber(p.swrTransmitterSide) },
                     { QStringLiteral("swr_antenna_side"), reportNumber(p.swrAntennaSide) },
                     { QStringLiteral("power_rating_derated_w"), reportNumber(p.deratedRating) },
                     { QStringLiteral("over_rating"), p.overRating } })
            o.insert(field.first, field.second);
        list.append(o);
    }
    return list;
}

// Reports the tuner with the same keys whether or not a match was found. If not, the tuner's
// figures are null, matched is false and `reason` is given; with a match `reason` is ignored and
// null is written. Place and reference are reported in both cases.
ReportRow tunerReport(const TunerStation &s, const QString &reason)
{
    const TunerResult &t = s.tuner;
    const bool ok = s.valid();
    // Hides whatever the result holds when the station is not valid, so leftover or default
    // numbers cannot pass for a solution.
    const auto figure = [&](double value) { return ok ? reportNumber(value) : QJsonValue(QJsonValue::Null); };
    // The parts by their names; what flows in them.
    const TunerElement *coil = nullptr, *c1 = nullptr, *c2 = nullptr;
    // Sorts the elements by kind in list order. The first coil is kept and a second one ignored;
    // the first element that is no coil becomes c1, and a later one goes to c2. The conditional
    // expression picks which pointer is assigned. The pointers refer into t.elements, so that list
    // must not change while they are in use.
    for (const TunerElement &e : t.elements) {
        if (e.coil && !coil)
            coil = &e;
        else if (!e.coil)
            (c1 ? c2 : c1) = &e;
    }
    // Reads the member that `what` points to, or gives null where the network has no such part:
    // with a single capacitor c2 stays null, and so does its voltage.
    const auto of = [&](const TunerElement *e, double TunerElement::*what) { return e ? figure(e->*what) : QJsonValue(QJsonValue::Null); };
    // The factors convert from farads and henries to the units in the keys: 150e-12 F times 1e12
    // is 150 pF, and 2.2e-6 H times 1e6 is 2.2 µH. The maxima of line voltage and current have a
    // validity of their own, so they can be undefined although the tuner has a match.
    return {
        { QStringLiteral("place"), s.place == LineEnd::Transmitter ? QStringLiteral("shack") : QStringLiteral("antenna") },
        { QStringLiteral("network"), ok ? QJsonValue(tunerKindKey(t.kind)) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("reference_ohm"), reportNumber(s.reference) },
        { QStringLiteral("c1_pf"), figure(t.c1() * 1e12) },
        { QStringLiteral("l_uh"), figure(t.l() * 1e6) },
        { QStringLiteral("c2_pf"), figure(t.c2() * 1e12) },
        { QStringLiteral("l2_uh"), figure(t.l2() * 1e6) },
        { QStringLiteral("tuner_loss_db"), figure(t.loss) },
        { QStringLiteral("tuner_lost_w"), figure(t.lost) },
        { QStringLiteral("coil_lost_w"), figure(t.coilLost) },
        { QStringLiteral("coil_current_a_rms"), of(coil, &TunerElement::currentRms) },
        { QStringLiteral("c1_voltage_v_peak"), of(c1, &TunerElement::voltagePeak) },
        { QStringLiteral("c2_voltage_v_peak"), of(c2, &TunerElement::voltagePeak) },
        { QStringLiteral("line_loss_db"), figure(s.lineLoss) },
        { QStringLiteral("total_loss_db"), figure(s.totalLoss) },
        { QStringLiteral("power_antenna_w"), figure(s.powerAntenna) },
        { QStringLiteral("swr_transmitter"), figure(s.swrTransmitter) },
        { QStringLiteral("transmitter_unmatched"), ok ? QJsonValue(leavesTransmitterUnmatched(s)) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("swr_line_transmitter"), figure(s.swrLineTransmitter) },
        { QStringLiteral("line_voltage_max_v_rms"), figure(s.voltage.valid() ? s.voltage.maxVoltage : undefinedFigure) },
        { QStringLiteral("line_current_max_a_rms"), figure(s.voltage.valid() ? s.voltage.maxCurrent : undefinedFigure) },
        { QStringLiteral("matched"), ok },
        { QStringLiteral("reason"), ok ? QJsonValue(QJsonValue::Null) : QJsonValue(reason) },
    };
}

// Builds one row of the cable comparison. The cable is passed in and not taken from the main run,
// as lineReport() does. Fields must be added whatever the values are, because comparisonKeys()
// derives the columns from a row made of empty input.
ReportRow comparisonReport(const Cable &cable, const LineInput &in, const FeedLineAnalysis &line)
{
    const CableFigures &f = line.figures;
    const FeedlineResult &r = f.line;
    // The SWR is the one given, with swr_at naming the end it applies to; lineEndsReport() adds
    // the computed SWR at both ends. The extra loss is that of the connectors among the pieces,
    // taken from the input and not from the result.
    return stationReport(cable, in)
            + ReportRow { { QStringLiteral("swr"), in.swr },
                          { QStringLiteral("swr_at"), in.at == LineEnd::Transmitter ? QStringLiteral("transmitter")
                                                                                   : QStringLiteral("antenna") },
                          { QStringLiteral("extra_loss_db"), connectorLoss(in.pieces) },
                          { QStringLiteral("matched_loss_db"), reportNumber(r.cableLoss) },
                          { QStringLiteral("mismatch_loss_db"), reportNumber(r.mismatchLoss) } }
            + lineEndsReport(r)
            + ReportRow { { QStringLiteral("lost_percent"), reportNumber(f.lostPercent) },
                          { QStringLiteral("loss_per_100m_db"), reportNumber(f.per100m) } }
            + spanReport(f.span)
            + ReportRow { { QStringLiteral("outside_span"), f.outsideSpan },
                          { QStringLiteral("below_model_limit"), f.belowModelLimit },
                          { QStringLiteral("model_valid_from_mhz"), reportNumber(f.modelLimit) },
                          { QStringLiteral("residual"), reportNumber(cable.error) },
                          { QStringLiteral("impossible"), r.impossible },
                          { QStringLiteral("model_nonpositive"), r.problem == LineProblem::ModelNonPositive } }
            + electricalReport(f)
            + ReportRow { { QStringLiteral("length_ft"), lengthInFeet(lineLength(in.pieces), lineLengthFeet(in.pieces)) },
                          { QStringLiteral("loss_per_100ft_db"), reportNumber(per100Feet(f.per100m)) } }
            + rangeReport(line, in);
}

// Gives the column keys for reportCsv() without a second list that could drift from the rows: a
// field added to comparisonReport() becomes a column by itself.
QStringList comparisonKeys()
{
    // Runs once, at the first call, and the list is kept from then on. comparisonReport() and the
    // helpers it calls therefore have to cope with a default cable, a default input and an empty
    // analysis.
    static const QStringList keys = [] {
        const Cable none;
        const LineInput in;
        QStringList k;
        for (const ReportField &field : comparisonReport(none, in, FeedLineAnalysis()))
            k << field.first;
        return k;
    }();
    return keys;
}

// Keeps the order of the chain's junctions and splits the complex impedance into its real and
// imaginary part, since JSON has no complex numbers. A chain without junctions gives an empty
// array.
QJsonArray junctionsReport(const ChainResult &chain)
{
    QJsonArray list;
    for (const ChainJunction &j : chain.junctions)
        list.append(QJsonObject { { QStringLiteral("re"), reportNumber(j.impedance.real()) },
                                  { QStringLiteral("im"), reportNumber(j.impedance.imag()) },
                                  { QStringLiteral("swr"), reportNumber(j.swr) },
                                  { QStringLiteral("swr_reference_ohm"), reportNumber(j.r0) },
                                  { QStringLiteral("voltage_v_rms"), reportNumber(j.voltage) },
                                  { QStringLiteral("current_a_rms"), reportNumber(j.current) },
                                  { QStringLiteral("from_antenna_m"), reportNumber(j.fromAntenna) } });
    return list;
}

// Builds the row for the impedance along a line: the figures of the whole line first, then
// voltages and currents, the voltage rating and whether it is exceeded. It writes the station's
// fields itself, because it has no LineInput to hand to stationReport().
ReportRow impedanceReport(const LineAtAnalysis &line, double frequency)
{
    const Cable cable = mainCable(line.pieces);
    const LineImpedanceResult &r = line.whole();
    const LineVoltage &v = line.voltage;
    const VoltageCheck &check = line.voltageCheck;
    // Kept apart so that the voltage fields can be appended after length_ft in the final row.
    const ReportRow voltage {
        { QStringLiteral("voltage_input_rms_v"), reportNumber(v.inputVoltage) },
        { QStringLiteral("voltage_load_rms_v"), reportNumber(v.loadVoltage) },
        { QStringLiteral("current_input_rms_a"), reportNumber(v.inputCurrent) },
        { QStringLiteral("current_load_rms_a"), reportNumber(v.loadCurrent) },
        { QStringLiteral("voltage_max_rms_v"), reportNumber(v.maxVoltage) },
        { QStringLiteral("voltage_max_peak_v"), reportNumber(v.peakVoltage()) },
        { QStringLiteral("voltage_max_from_antenna_m"), reportNumber(v.maxVoltageFromAntenna) },
        { QStringLiteral("current_max_rms_a"), reportNumber(v.maxCurrent) },
        { QStringLiteral("current_max_from_antenna_m"), reportNumber(v.maxCurrentFromAntenna) },
    };
    // Where nothing is compared, whether it is over is not known either.
    const ReportRow over { { QStringLiteral("over_voltage_rating"),
                             check.compares() ? QJsonValue(check.over) : QJsonValue(QJsonValue::Null) } };
    // Return loss goes through reportUnbounded() because a perfect match makes it infinite: with
    // no reflection, -20·log10(0) has no upper bound. The CSV then shows inf, while reportNumber()
    // would leave the field as empty as for an unknown value.
    return ReportRow {
        { QStringLiteral("file"), fileNameOf(cable) },
        { QStringLiteral("name"), cable.name },
        { QStringLiteral("frequency_mhz"), frequency },
        { QStringLiteral("length_m"), lineLength(line.pieces) },
        { QStringLiteral("power_w"), line.power },
        { QStringLiteral("impedance_ohm"), reportNumber(r.r0) },
        { QStringLiteral("velocity_factor"), reportNumber(line.velocityFactor) },
        { QStringLiteral("zo_re"), reportNumber(r.zo.real()) },
        { QStringLiteral("zo_im"), reportNumber(r.zo.imag()) },
        { QStringLiteral("load_re"), reportNumber(r.load.real()) },
        { QStringLiteral("load_im"), reportNumber(r.load.imag()) },
        { QStringLiteral("input_re"), reportNumber(r.input.real()) },
        { QStringLiteral("input_im"), reportNumber(r.input.imag()) },
        { QStringLiteral("gamma_load"), reportNumber(r.gammaLoad) },
        { QStringLiteral("gamma_input"), reportNumber(r.gammaInput) },
        { QStringLiteral("swr_load"), reportNumber(r.swrLoad) },
        { QStringLiteral("swr_input"), reportNumber(r.swrInput) },
        { QStringLiteral("swr_reference_load_ohm"), reportNumber(r.r0Load) },
        { QStringLiteral("swr_reference_input_ohm"), reportNumber(r.r0Input) },
        { QStringLiteral("return_loss_load_db"), reportUnbounded(r.returnLossLoad) },
        { QStringLiteral("return_loss_input_db"), reportUnbounded(r.returnLossInput) },
        { QStringLiteral("matched_loss_db"), reportNumber(r.matchedLoss) },
        { QStringLiteral("total_loss_db"), reportNumber(r.totalLoss) },
        { QStringLiteral("power_load_w"), reportNumber(r.powerLoad) },
        { QStringLiteral("power_load_dbm"), reportNumber(r.powerLoadDbm) },
        { QStringLiteral("electrical_length_deg"), reportNumber(r.length.degrees) },
        { QStringLiteral("electrical_length_wavelengths"), reportNumber(r.length.wavelengths) },
        { QStringLiteral("wavelength_in_cable_m"), reportNumber(r.length.wavelength) },
        { QStringLiteral("load_not_passive"), r.loadNotPassive },
        { QStringLiteral("input_not_passive"), r.inputNotPassive },
        { QStringLiteral("length_ft"), lengthInFeet(lineLength(line.pieces), lineLengthFeet(line.pieces)) },
    } + voltage + voltageRatingReport(check) + over;
}
