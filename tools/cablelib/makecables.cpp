// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the datasheet table, the electrical data and the voltage ratings, and the table of
// balanced lines, into one cable file per cable type, and the list of them:
//   makecables <cable_datasheets.csv> <cable_electrical.csv> <cable_voltage.csv> <balanced_lines.csv>
//              <output folder> [<cables.md>]

#include "station/bandpresets.h"
#include "cabletypes/cable.h"
#include "physics/cablefigures.h"
#include "tools/cablelib/datasheet.h"
#include "cabletypes/fit.h"
#include "physics/geometry.h"
#include "physics/linevoltage.h"
#include "physics/modeldeviation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// The source without what differs from row to row (the conversion note, the row ids of
// the database it came through), so that a cable's rows name their datasheet once.
QString baseSource(const QString &source)
{
    // The published feet figure differs from row to row, so without this cut each converted row
    // would count as a source of its own. Two wordings of the conversion are recognised; a remark
    // worded otherwise stays in the text and keeps its row apart.
    static const QRegularExpression conversion(QStringLiteral(
            "; published [0-9.]+ dB/100 ?ft, converted (x3\\.2808 \\(not a published metric figure\\)"
            "|from dB/100 ft \\(x3\\.28084\\))"));
    // Matches one id or a range: " row A12" and " rows A12-A15" both go, with the space before
    // them, so the words around them close up.
    static const QRegularExpression rowIds(QStringLiteral(" rows? A[0-9]+(-A[0-9]+)?"));
    return QString(source).remove(conversion).remove(rowIds).replace(QLatin1String(".csv)"),
                                                                       QLatin1String(".csv)"));
}

// Gives each shortened source once, in the order of its first row. Both the cable's remarks and
// the last column of the list come from here, so they name the same sources in the same order.
QStringList sourcesOf(const DatasheetCable &cable)
{
    QStringList sources;
    for (const DatasheetRow &row : cable.rows) {
        if (!sources.contains(baseSource(row.source)))
            sources << baseSource(row.source);
    }
    return sources;
}

// How far the fitted model lies from the published figures.
ModelDeviations deviationOf(const DatasheetCable &cable, const FitResult &fit)
{
    // modelDeviations gets the coefficients as an array, in the order k1, k2, k3.
    const double k[3] = { fit.k1, fit.k2, fit.k3 };
    QList<QPointF> points;
    // Takes all rows of the datasheet, not just the ten or fewer support points the fit was made
    // from, so the deviation also covers published figures the fit did not use.
    for (const DatasheetRow &row : cable.rows)
        points << QPointF(row.frequency, row.attenuation);
    return modelDeviations(k, points);
}

// The value must already be in percent, as nothing is multiplied here. With sign set, 0 and above
// get a plus, as in "+1.2 %"; a negative value brings its own minus.
QString percent(double value, bool sign = false)
{
    return QStringLiteral("%1%2 %").arg(sign && value >= 0 ? QStringLiteral("+") : QString()).arg(value, 0, 'f', 1);
}

// Where the free fit gives no loss, for the remarks: "below about 4.8 MHz".
QString whereNoLoss(const FitResult &fit, double low, double high)
{
    // The range is sampled at 401 frequencies in equal ratios, which spreads them evenly over the
    // decades. From 1 to 2400 MHz each step is about 2 % higher than the last, fine enough for the
    // two digits printed below.
    const int steps = 400;
    double lowestBad = 0, highestBad = 0;
    bool any = false, atLowEnd = false;
    for (int i = 0; i <= steps; ++i) {
        // The first sample is low and the last is high. The formula divides by low and takes a
        // power of the ratio, so low must be above 0.
        const double f = low * std::pow(high / low, double(i) / steps);
        // With the same frequency as both ends, the range test becomes a test of this one
        // frequency.
        if (modelPositiveBetween(fit.k1, fit.k2, fit.k3, f, f))
            continue;
        if (!any)
            lowestBad = f;
        highestBad = f;
        // Becomes true only when the very first sample fails, and then stays true; it decides
        // which edge is reported below.
        atLowEnd = atLowEnd || i == 0;
        any = true;
    }
    const auto mhz = [](double f) { return QString::number(f, 'g', 2); };
    if (!any)
        return QString();
    // Where the loss is missing from the low end on, the last failing sample is the limit to name;
    // otherwise it is the first failing one. The wording has no subject, because remarksFor puts
    // it after "it".
    if (atLowEnd)
        return QStringLiteral("gives no loss below about %1 MHz").arg(mhz(highestBad));
    return QStringLiteral("gives no loss above about %1 MHz").arg(mhz(lowestBad));
}

// The frequencies where a shipped cable must give a loss above 0: every band preset, and
// down to half its lowest point.
std::pair<double, double> checkedRange(const FrequencySpan &span)
{
    double low = bandPresets[0].frequency, high = low;
    // The table of presets has no length here: the loop stops at the first entry whose frequency
    // is not above 0, so the table must end with such an entry.
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
        low = std::min(low, preset->frequency);
        high = std::max(high, preset->frequency);
    }
    // The presets set the least range and the cable's own points can only widen it. With presets
    // from 1.8 to 2400 MHz, points from 1 to 3000 MHz give 0.5 to 3000, while points from 10 to
    // 1000 MHz leave it at 1.8 to 2400.
    return { std::min(low, span.low / 2), std::max(high, span.high) };
}

QString coefficients(const FitResult &fit)
{
    return QStringLiteral("k1 = %1, k2 = %2, k3 = %3").arg(fit.k1, 0, 'g', 4).arg(fit.k2, 0, 'g', 4).arg(fit.k3, 0, 'g', 4);
}

// Builds the remarks of a datasheet cable, one statement per line. fit is the one the cable ships
// with; freeFit, terms and the checked range serve to explain why the free fit was turned down, so
// they go unused when terms is All. points must be sorted by frequency and not empty, as its ends
// are printed as the span.
QString remarksFor(const DatasheetCable &cable, const QList<DatasheetRow> &points, const FitResult &fit,
                   FitTerms terms, const FitResult &freeFit, double checkedLow, double checkedHigh)
{
    QStringList lines;
    // Where the maker and the type are the same text, it is written once rather than twice.
    lines << (cable.cable == cable.maker() ? QStringLiteral("Maker and type: %1.").arg(cable.maker())
                                           : QStringLiteral("Maker and type: %1, %2.").arg(cable.maker(), cable.cable));
    if (!cable.impedance().isEmpty())
        lines << QStringLiteral("Impedance: %1.").arg(cable.impedance());
    lines << QStringLiteral("Figures: nominal datasheet values from %1 to %2 MHz (the span of the points), "
                            "not measurements of a particular cable.")
                     .arg(points.first().frequency).arg(points.last().frequency);
    bool converted = false;
    QStringList notes;
    for (const DatasheetRow &row : cable.rows) {
        // One converted row is enough for the whole cable to carry the conversion remark.
        converted = converted || row.convertedFromFeet();
        // A note repeated on several rows appears once, in file order, and the notes follow after
        // the line on the fit.
        if (!row.note.isEmpty() && !notes.contains(row.note))
            notes << row.note;
    }
    for (const QString &source : sourcesOf(cable))
        lines << QStringLiteral("Source: %1").arg(source);
    lines << (converted ? QStringLiteral("Converted from the published dB per 100 ft (x 3.2808); not published metric figures.")
                        : QStringLiteral("Published in dB per 100 m."));
    const ModelDeviations dev = deviationOf(cable, fit);
    lines << QStringLiteral("Fit: RMS deviation %1 from the published figures; largest %2 at %3 MHz.")
                     .arg(percent(dev.rms), percent(dev.largest, true)).arg(dev.at);
    lines << notes;

    // Only a cable with a restricted fit gets this part. It gathers up to two reasons:
    // coefficients of the free fit with an implausible sign, and frequencies where the free fit
    // gives no loss.
    if (terms != FitTerms::All) {
        QStringList why;
        QStringList negative;
        // k1 and k2 are named only from -0.001 downwards, so a tiny negative value such as -0.0005
        // is let pass. k3 has no such margin and is named from 0 downwards.
        if (freeFit.k1 <= -0.001)
            negative << QStringLiteral("the constant term k1");
        if (freeFit.k2 <= -0.001)
            negative << QStringLiteral("the term k2 * f");
        if (freeFit.k3 <= 0)
            negative << QStringLiteral("the term k3 * sqrt(f)");
        if (!negative.isEmpty())
            why << QStringLiteral("is implausible (a negative value for %1)").arg(negative.join(QLatin1String(" and ")));
        // Searches the same range that fitForLibrary was given, so the remark speaks of the
        // frequencies on which the choice was based.
        const QString noLoss = whereNoLoss(freeFit, checkedLow, checkedHigh);
        if (!noLoss.isEmpty())
            why << noLoss;
        lines << QStringLiteral("Fit with %1: the free fit of all three terms (%2) was not used because it %3.")
                         .arg(terms == FitTerms::WithoutConstant
                                      ? QStringLiteral("k1 held at 0 (least squares of k2 * f + k3 * sqrt(f))")
                                      : QStringLiteral("k1 and k2 held at 0 (least squares of k3 * sqrt(f); k2 came "
                                                       "out negative with k1 at 0)"),
                              coefficients(freeFit), why.join(QLatin1String(" and ")));
        // Tied to the negative terms alone: a free fit turned down just for giving no loss
        // somewhere does not get this line.
        if (!negative.isEmpty())
            lines << QStringLiteral("\"Berechnen\" in the editor fits all three terms freely again and then shows "
                                    "the coefficient warning.");
    }
    // Judges the fit that ships, not the free one, and so applies to every choice of terms.
    if (residualTooLarge(fit.error))
        lines << QStringLiteral("The three-term model cannot follow these figures closely (mean squared residual "
                                "%1), so the editor's residual warning shows for this cable.").arg(fit.error, 0, 'g', 3);
    return lines.join(QLatin1Char('\n'));
}

// The remarks on the electrical data: what the datasheets say, and where it comes from.
QString electricalRemarks(const ElectricalRow &data)
{
    QStringList parts { QStringLiteral("nominal impedance %1 ohm").arg(data.impedance) };
    // A missing velocity factor is stated in words, while a missing capacitance below is simply
    // left out.
    parts << (std::isfinite(data.velocityFactor) ? QStringLiteral("velocity factor %1").arg(data.velocityFactor)
                                                 : QStringLiteral("velocity factor not published"));
    if (std::isfinite(data.capacitance))
        parts << QStringLiteral("capacitance %1 pF/m").arg(data.capacitance);
    QStringList lines { QStringLiteral("Electrical data: %1.").arg(parts.join(QLatin1String(", "))) };
    if (data.powerPoints.isEmpty()) {
        lines << QStringLiteral("Power rating: none published, so the program gives none.");
    } else {
        // The first and last rating are printed as the ends of the range, so the points must be in
        // ascending order of frequency. Both texts for %4 begin with a space, because it follows
        // "line" directly.
        lines << QStringLiteral("Power rating: %1 datasheet figures from %2 to %3 MHz, the maximum average power at a "
                                "matched line%4; between them interpolated, beyond them scaled by the loss.")
                         .arg(data.powerPoints.size())
                         .arg(data.powerPoints.first().first)
                         .arg(data.powerPoints.last().first)
                         .arg(std::isfinite(data.ambient) ? QStringLiteral(" at %1 °C ambient").arg(data.ambient)
                                                          : QStringLiteral(" (ambient temperature not stated)"));
    }
    lines << QStringLiteral("Electrical data source: %1").arg(data.source);
    if (!data.note.isEmpty())
        lines << QStringLiteral("Electrical data note: %1").arg(data.note);
    return lines.join(QLatin1Char('\n'));
}

// The remarks on the voltage rating: its kind in the program's words, and where it comes from.
QString voltageRemarks(const VoltageRow &row)
{
    QStringList lines;
    // NaN stands for "none published", so the kind is looked at only when there is a number.
    if (!std::isfinite(row.volts)) {
        lines << QStringLiteral("Voltage rating: none published, so the program compares none.");
    } else {
        const QString volts = QString::number(row.volts);
        // The kinds fall in three groups: rf_peak and an unstated kind are compared with the peak
        // voltage, rms_operating with the rms voltage, dc_test and safety with nothing. The last
        // branch takes whatever the four names do not match, which among the kinds readVoltage
        // accepts is "unknown".
        if (row.kind == QLatin1String("rf_peak"))
            lines << QStringLiteral("Voltage rating: %1 V RF peak; the program compares the peak voltage on the line with it.").arg(volts);
        else if (row.kind == QLatin1String("rms_operating"))
            lines << QStringLiteral("Voltage rating: %1 V rms operating voltage; the program compares the rms voltage on the "
                                    "line with it.").arg(volts);
        else if (row.kind == QLatin1String("dc_test"))
            lines << QStringLiteral("Voltage rating: %1 V DC test voltage; no RF operating limit, so the program shows it and "
                                    "compares nothing with it.").arg(volts);
        else if (row.kind == QLatin1String("safety"))
            lines << QStringLiteral("Voltage rating: %1 V building-code (safety) rating; no RF operating limit, so the program "
                                    "shows it and compares nothing with it.").arg(volts);
        else
            lines << QStringLiteral("Voltage rating: %1 V of a kind the source does not state; the program compares the peak "
                                    "voltage with it, the careful reading.").arg(volts);
        // A source is named only for a rating, whereas the note below is written in both cases and
        // can explain why there is none.
        lines << QStringLiteral("Voltage rating source: %1").arg(row.source);
    }
    if (!row.note.isEmpty())
        lines << QStringLiteral("Voltage rating note: %1").arg(row.note);
    return lines.join(QLatin1Char('\n'));
}

// The voltage rating for the list: "400 V RF peak", "3000 V DC test"; empty without one.
QString voltageText(const VoltageRow &row)
{
    if (!std::isfinite(row.volts))
        return QString();
    // The keys are the five kinds readVoltage accepts. A new kind needs an entry here and a branch
    // in voltageRemarks; without the entry the list would show the volts with no kind after them.
    static const QHash<QString, QString> kinds { { QStringLiteral("rf_peak"), QStringLiteral("RF peak") },
                                                 { QStringLiteral("rms_operating"), QStringLiteral("rms operating") },
                                                 { QStringLiteral("dc_test"), QStringLiteral("DC test") },
                                                 { QStringLiteral("safety"), QStringLiteral("safety") },
                                                 { QStringLiteral("unknown"), QStringLiteral("kind unknown") } };
    return QStringLiteral("%1 V %2").arg(row.volts).arg(kinds.value(row.kind));
}

// A power rating for the list: whole watts, "≈" where it lies outside the datasheet's
// ratings, empty without any.
QString ratingText(const Cable &cable, double frequency)
{
    // The test for a finite result must come before the comparison below: first() and last() need
    // at least one rating, and a cable without ratings has to leave here.
    const double watts = powerRating(cable, frequency);
    if (!std::isfinite(watts))
        return QString();
    // A frequency equal to the lowest or highest rating counts as inside and gets no mark. This
    // relies on the ratings being in ascending order.
    const bool outside = frequency < cable.powerRating.first().frequency || frequency > cable.powerRating.last().frequency;
    return (outside ? QStringLiteral("≈") : QString()) + QString::number(watts, 'f', 0) + QStringLiteral(" W");
}

// At most ten points, spread over the published range, lowest and highest included.
QList<DatasheetRow> supportPoints(QList<DatasheetRow> rows)
{
    // The stable sort keeps rows of equal frequency in file order, so each run picks the same
    // points. The list is passed by value, so the caller's rows keep their order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DatasheetRow &a, const DatasheetRow &b) { return a.frequency < b.frequency; });
    // Ten is the number of point slots that a cable's f and d arrays are filled with in this
    // program; more points would run past them.
    if (rows.size() <= 10)
        return rows;
    QList<DatasheetRow> picked;
    // Spreads ten indexes evenly from 0 to the last; adding 4 before dividing by 9 rounds to the
    // nearest. With 20 rows, i = 1 gives (19 + 4) / 9 = 2 and i = 9 gives (171 + 4) / 9 = 19, the
    // last row. From 11 rows on the step is more than 1, so no row is picked twice; with 11 rows
    // only index 5 is left out.
    for (int i = 0; i < 10; ++i)
        picked << rows.at(int((i * (rows.size() - 1) + 4) / 9));
    return picked;
}

QString markdownCell(QString text)
{
    // A bare "|" would start a new column and a line break would end the table row.
    return text.replace(QLatin1Char('|'), QLatin1String("\\|")).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// A shipped balanced line: from its geometry (ten points from 1.8 to 450 MHz on the
// computed curve), through its two published points (k1 + k3*sqrt(f), k2 = 0), or from one
// published figure with the conductor's sqrt(f) law (ten points from 1.8 MHz up to it).
Cable balancedLine(const BalancedLineRow &row)
{
    Cable cable;
    QStringList remarks;
    // Each case sets the coefficients and the points and adds its own first remark; what the three
    // have in common follows after the switch.
    switch (row.madeFrom) {
    case BalancedMadeFrom::Geometry: {
        LineGeometry g;
        g.shape = LineShape::TwoWire;
        // The table gives millimetres, the geometry takes metres.
        g.d = row.wire / 1000;
        g.outer = row.spacing / 1000;
        g.permittivity = row.permittivity;
        const GeometryLine line = lineFromGeometry(g);
        // Replaces the whole cable, so name, maker and the published values may be set only after
        // the switch.
        cable = cableFromGeometry(g, line, 1.8, 450);
        // Keeps the remarks that came with the computed line, because cable.remarks is overwritten
        // at the end.
        remarks << cable.remarks;
        break;
    }
    case BalancedMadeFrom::Points: {
        const auto [f0, d0] = row.points.at(0);
        const auto [f1, d1] = row.points.at(1);
        // Subtracting the model at one point from the other removes k1 and leaves k3; dividing by
        // 100 turns dB per 100 m into dB per metre. With 0.5 dB at 4 MHz and 0.9 dB at 16 MHz, k3
        // = 0.004 / (4 - 2) = 0.002 and k1 = 0.005 - 0.002 * 2 = 0.001. The two frequencies must
        // differ, as the difference of their roots is the divisor.
        cable.k3 = (d1 - d0) / 100 / (std::sqrt(f1) - std::sqrt(f0));
        cable.k1 = d0 / 100 - cable.k3 * std::sqrt(f0);
        cable.k2 = 0;
        // Just two slots are filled; the others must still hold 0 so that the loop after the
        // switch leaves them unused.
        cable.f[0] = f0;
        cable.d[0] = d0;
        cable.f[1] = f1;
        cable.d[1] = d1;
        remarks << QStringLiteral("Figures: the two published losses, at %1 and %2 MHz; the model k1 + k3 * sqrt(f) "
                                  "passes through both exactly (k2 = 0: with two figures the dielectric's share is "
                                  "not known). Outside %1 to %2 MHz the program marks its figures as estimates. \"Berechnen\" "
                                  "in the editor fits three terms and needs three points: with these two it gives the "
                                  "fit's start values and its residual warning, so keep these coefficients.")
                           .arg(f0).arg(f1);
        break;
    }
    case BalancedMadeFrom::SquareRootLaw: {
        const auto [top, loss] = row.points.at(0);
        cable.k1 = 0;
        cable.k2 = 0;
        // The one published figure fixes k3: 2 dB per 100 m at 100 MHz gives 0.02 / 10 = 0.002.
        cable.k3 = loss / 100 / std::sqrt(top);
        for (int i = 0; i < 10; ++i) {
            // Nine points rise in equal ratios from 1.8 MHz, and the tenth is set to the published
            // frequency itself, so that rounding in pow cannot shift it off the datasheet's value.
            cable.f[i] = i == 9 ? top : 1.8 * std::pow(top / 1.8, i / 9.0);
            // lossPerMetre gives dB per metre and the points hold dB per 100 m. The last point
            // thus comes back to the published loss.
            cable.d[i] = 100 * lossPerMetre(cable.k1, cable.k2, cable.k3, cable.f[i]);
        }
        remarks << QStringLiteral("Figures: one published loss, %1 dB/100 m at %2 MHz; the points below it follow the "
                                  "conductor loss's sqrt(f) law of a line from its geometry (k3 only). The dielectric's "
                                  "share, growing with f, is not known: below %2 MHz the figures are a little high, "
                                  "above it (marked as estimates) likely low.")
                           .arg(loss).arg(top);
        break;
    }
    }
    // A frequency above 0 marks a slot as filled: all ten for the sqrt(f) law, two for published
    // points.
    for (int i = 0; i < 10; ++i)
        cable.used[i] = cable.f[i] > 0;
    // The points lie on the model's own curve by construction, so there is no residual to record.
    cable.error = 0;
    cable.name = row.name;
    cable.manufacturer = row.maker;
    // NaN leaves what the cable already has: for a geometry line the computed impedance, otherwise
    // the default. A published value takes precedence over the computed one. The velocity factor
    // below follows the same rule.
    if (std::isfinite(row.impedance))
        cable.impedance = row.impedance;
    if (std::isfinite(row.velocityFactor))
        cable.velocityFactor = row.velocityFactor;
    remarks << QStringLiteral("Source: %1").arg(row.source) << row.note
            << QStringLiteral("Balanced line: its impedance is what the SWR refers to; a balun is not modelled (a part "
                              "with its loss stands in for one).")
            << QStringLiteral("Power and voltage rating: none published, so the program gives none.");
    cable.remarks = remarks.join(QLatin1Char('\n'));
    return cable;
}

} // namespace

// Reads and checks all four tables before touching the output folder, then writes the datasheet
// cables, the balanced lines and, last, the list. The exit code is 2 for wrong usage and 1 for bad
// data or a failed write. A failure part of the way through leaves the cable files already written
// in place.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    // The program's own name counts as the first argument, so this means five arguments, or six
    // with the list.
    if (args.size() != 6 && args.size() != 7) {
        err << "usage: makecables <cable_datasheets.csv> <cable_electrical.csv> <cable_voltage.csv> <balanced_lines.csv> "
               "<output folder> [<cables.md>]\n";
        return 2;
    }
    const auto sheets = readDatasheets(args.at(1));
    const auto electricalRows = readElectrical(args.at(2));
    const auto voltageRows = readVoltage(args.at(3));
    const auto balancedRows = readBalancedLines(args.at(4));
    // All four results are checked before any value is taken from them. If several tables are
    // malformed, the first in this order is reported.
    for (const QString &error : { sheets.error(), electricalRows.error(), voltageRows.error(), balancedRows.error() }) {
        if (!error.isEmpty()) {
            err << error << '\n';
            return 1;
        }
    }
    const QList<DatasheetCable> cables = sheets.value();
    const QHash<QString, ElectricalRow> electrical = electricalRows.value();
    const QHash<QString, VoltageRow> voltage = voltageRows.value();
    const QList<BalancedLineRow> balanced = balancedRows.value();
    const QDir out(args.at(5));
    // Creates the folder itself with any missing parents; one that is already there counts as
    // success.
    if (!out.mkpath(QStringLiteral("."))) {
        err << "cannot create " << out.path() << '\n';
        return 1;
    }

    // Entry n belongs to cable n: the loop below pairs the two lists by index.
    const QList<LibraryEntry> entries = libraryEntries(cables);
    // The list is gathered in memory alongside the cable files and written only at the very end,
    // if its path was given.
    QStringList table;
    table << QStringLiteral("# Shipped cable types")
          << QString()
          << QStringLiteral("Generated by `makecables` from `data/cable_datasheets.csv`, "
                            "`data/cable_electrical.csv` and `data/cable_voltage.csv`; every figure is a nominal datasheet value. Span: the lowest "
                            "and highest frequency of the support points; outside it the program marks its figures "
                            "as estimates. RMS deviation: of the fitted model from the published figures.")
          << QString()
          << QStringLiteral("Fit: \"free\" where the least-squares fit of all three terms is plausible and gives a "
                            "loss above 0 at every band preset (1.8 to 2400 MHz) and down to half the lowest point; "
                            "otherwise \"k1 = 0\" (k1 held at 0) or \"k1 = k2 = 0\", and the cable's remarks give the "
                            "free fit and why it was not used.")
          << QString()
          << QStringLiteral("Impedance, VF (velocity factor) and the power ratings come from "
                            "`data/cable_electrical.csv`. Power: the maximum average power at a matched line at 14 "
                            "and 145 MHz, interpolated between the datasheet's ratings; \"≈\" marks a figure outside "
                            "them, scaled from the nearest rating by the cable's loss; empty where the datasheet gives "
                            "none.")
          << QString()
          << QStringLiteral("Voltage: the published voltage rating and its kind, from `data/cable_voltage.csv` (which "
                            "names the source of each): an RF peak or an rms operating voltage is compared with the "
                            "voltage on the line; a DC test voltage and a building-code (safety) rating are no RF "
                            "operating limit and are shown only; of a rating whose kind is unknown the peak is compared.")
          << QString()
          << QStringLiteral("| Name | File | Maker | Impedance | VF | Power 14 MHz | Power 145 MHz | Voltage | Points "
                            "| Span / MHz | Fit | RMS deviation | Source |")
          << QStringLiteral("|---|---|---|---|---|---|---|---|---|---|---|---|---|");

    // Equal counts, together with the look-up of each cable's file name below, show that the
    // tables match one to one: a row left over for a cable that no longer exists would make the
    // counts differ.
    if (electrical.size() != cables.size() || voltage.size() != cables.size()) {
        err << "the electrical table has " << electrical.size() << " rows and the voltage table " << voltage.size()
            << " for " << cables.size() << " cable types\n";
        return 1;
    }
    // Shared by both loops, so a balanced line cannot overwrite a datasheet cable's file either.
    QSet<QString> written;
    for (int n = 0; n < cables.size(); ++n) {
        const DatasheetCable &sheet = cables.at(n);
        if (!electrical.contains(entries.at(n).file)) {
            err << "no electrical data for " << entries.at(n).file << '\n';
            return 1;
        }
        if (!voltage.contains(entries.at(n).file)) {
            err << "no voltage rating row for " << entries.at(n).file << '\n';
            return 1;
        }
        // On a const hash, operator[] returns a copy, which the reference keeps alive, and gives a
        // default row for an unknown key. The two checks above must therefore come first, or a
        // cable would ship with empty data.
        const ElectricalRow &data = electrical[entries.at(n).file];
        const VoltageRow &volts = voltage[entries.at(n).file];
        const QList<DatasheetRow> points = supportPoints(sheet.rows);
        Cable cable;
        cable.name = entries.at(n).name;
        cable.manufacturer = sheet.maker();
        for (int i = 0; i < points.size(); ++i) {
            cable.f[i] = points.at(i).frequency;
            cable.d[i] = points.at(i).attenuation;
        }
        // Needs the points in place, since the span comes from them.
        const auto [checkedLow, checkedHigh] = checkedRange(cable.span());
        FitTerms terms = FitTerms::All;
        // fitForLibrary reports through terms which of the three fits it settled on. The free fit
        // is made again separately, so that the remarks can quote its coefficients when it was not
        // the one chosen.
        const FitResult fit = fitForLibrary(cable.f, cable.d, checkedLow, checkedHigh, &terms);
        const FitResult freeFit = fitCoefficients(cable.f, cable.d);
        cable.k1 = fit.k1;
        cable.k2 = fit.k2;
        cable.k3 = fit.k3;
        cable.error = fit.error;
        cable.impedance = data.impedance;
        cable.velocityFactor = data.velocityFactor;
        cable.capacitance = data.capacitance;
        cable.ambient = data.ambient;
        for (const auto &[mhz, watts] : data.powerPoints)
            cable.powerRating.append({ mhz, watts });
        // May be NaN, which carries "none published" into the cable; the kind is then empty and
        // the cable keeps its default.
        cable.voltageRating = volts.volts;
        if (!volts.kind.isEmpty())
            voltageKindOfKey(volts.kind, &cable.voltageKind);
        cable.remarks = remarksFor(sheet, points, fit, terms, freeFit, checkedLow, checkedHigh) + QLatin1Char('\n')
                + electricalRemarks(data) + QLatin1Char('\n') + voltageRemarks(volts);

        const QString file = entries.at(n).file;
        // Checked before the old file is removed, so a clash of names stops the run without
        // replacing the file just written for the other cable.
        if (written.contains(file)) {
            err << "two cable types would share " << file << '\n';
            return 1;
        }
        written.insert(file);
        cable.filePath = out.filePath(file);
        QFile::remove(cable.filePath); // a fresh file: no keys of an older run
        if (const SaveResult saved = cable.save(); !saved) {
            err << "cannot write " << cable.filePath << ": " << saved.error().reason << '\n';
            return 1;
        }

        const ModelDeviations dev = deviationOf(sheet, fit);
        const QString fitText = terms == FitTerms::All ? QStringLiteral("free")
                : terms == FitTerms::WithoutConstant ? QStringLiteral("k1 = 0")
                                                      : QStringLiteral("k1 = k2 = 0");
        // The first call fills %1 to %9 and the second %10 to %14, in the order of the header line
        // above. A new column means changing the header, its separator line and the numbers here
        // together.
        table << QStringLiteral("| %1 | `%2` | %3 | %4 Ω | %5 | %6 | %7 | %8 | %9 | %10–%11 | %12 | %13 | %14 |")
                         .arg(markdownCell(cable.name), file, markdownCell(sheet.maker()),
                              QString::number(cable.impedance),
                              std::isfinite(cable.velocityFactor) ? QString::number(cable.velocityFactor) : QString(),
                              ratingText(cable, 14), ratingText(cable, 145), voltageText(volts),
                              QString::number(points.size()))
                         .arg(QString::number(points.first().frequency), QString::number(points.last().frequency), fitText,
                              percent(dev.rms), markdownCell(sourcesOf(sheet).join(QLatin1String("; "))));
    }

    table << QString() << QStringLiteral("## Balanced lines") << QString()
          << QStringLiteral("Generated from `data/balanced_lines.csv`. Geometry: a two-wire copper line in air with "
                            "spacers from the standard formulas (skin effect with the proximity factor), ten points from "
                            "1.8 to 450 MHz on that curve. Points: the published losses, the model through them. "
                            "sqrt(f) law: one published loss, the points below it on the conductor's law. Impedance: "
                            "the geometry's or the published one; the SWR of a balanced line refers to it.")
          << QString()
          << QStringLiteral("| Name | File | Made from | Impedance | VF | Loss 3.6 MHz | Loss 50 MHz | Span / MHz | Source |")
          << QStringLiteral("|---|---|---|---|---|---|---|---|---|");
    // These rows carry their own file names and need no electrical or voltage row, so the count
    // check above leaves them out.
    for (const BalancedLineRow &row : std::as_const(balanced)) {
        Cable cable = balancedLine(row);
        if (written.contains(row.file)) {
            err << "two cable types would share " << row.file << '\n';
            return 1;
        }
        written.insert(row.file);
        cable.filePath = out.filePath(row.file);
        QFile::remove(cable.filePath);
        if (const SaveResult saved = cable.save(); !saved) {
            err << "cannot write " << cable.filePath << ": " << saved.error().reason << '\n';
            return 1;
        }
        const FrequencySpan span = cable.span();
        // The loss over a length of 100 m, from the cable's model. Both frequencies in the list
        // are fixed, so they can lie outside the span shown next to them.
        const auto per100m = [&](double f) { return QStringLiteral("%1 dB/100 m").arg(cable.attenuation(f, 100), 0, 'f', 3); };
        table << QStringLiteral("| %1 | `%2` | %3 | %4 Ω | %5 | %6 | %7 | %8–%9 | %10 |")
                         .arg(markdownCell(cable.name), row.file,
                              row.madeFrom == BalancedMadeFrom::Geometry ? QStringLiteral("geometry")
                                      : row.madeFrom == BalancedMadeFrom::Points ? QStringLiteral("points")
                                                                                 : QStringLiteral("sqrt(f) law"),
                              QString::number(cable.impedance, 'f', 0),
                              std::isfinite(cable.velocityFactor) ? QString::number(cable.velocityFactor, 'g', 3) : QString(),
                              per100m(3.6), per100m(50), QString::number(span.low), QString::number(span.high))
                         .arg(markdownCell(row.source));
    }

    if (args.size() == 7) {
        // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed
        // write leaves an earlier list as it was. The conditions run in order: open, write,
        // commit, and the first failure ends the run.
        QSaveFile doc(args.at(6));
        if (!doc.open(QIODevice::WriteOnly) || doc.write((table.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0
                || !doc.commit()) {
            err << "cannot write " << args.at(6) << ": " << doc.errorString() << '\n';
            return 1;
        }
    }
    return 0;
}
