// SPDX-License-Identifier: GPL-3.0-or-later
// velmora geometry: a coax or a two-wire line from its dimensions, and its cable type.
#include "commandline/commands.h"
#include "commandline/cablelookup.h"
#include "commandline/options.h"
#include "commandline/plaintext.h"

#include "physics/geometry.h"
#include "reports/geometrytext.h"
#include "reports/report.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>

namespace cli {

// Takes a line's dimensions from the options, computes its impedance, velocity factor and loss
// from them, and reports the result as JSON, CSV or text, on request also as a cable file. The
// options fill one LineGeometry, which lineFromGeometry() turns into the electrical line;
// cableFromGeometry() then makes a cable type with ten support points from both. Checks run from
// the kind of line to its single figures, and each failure returns at once. Saving comes before
// the output, so a failed save prints no result.
CommandResult runGeometry(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *)
{
    Command command(QStringLiteral("geometry"), QStringLiteral("KIND"), Command::Tables, nullptr, &err);
    // The options have to be in the parser before command.parse() runs, since it reads the
    // arguments against them. d and D are two different options: the names are told apart by case.
    QCommandLineParser &p = command.parser();
    p.addOption({ QStringLiteral("d"), QStringLiteral("The inner conductor's or each wire's diameter, mm."), QStringLiteral("MM") });
    p.addOption({ QStringLiteral("D"), QStringLiteral("The shield's inner diameter, mm (coax)."), QStringLiteral("MM") });
    p.addOption({ QStringLiteral("spacing"), QStringLiteral("The wires' centre spacing, mm (twin)."), QStringLiteral("MM") });
    p.addOption({ QStringLiteral("er"), QStringLiteral("The (effective) relative permittivity."), QStringLiteral("E") });
    p.addOption({ QStringLiteral("dielectric"), QStringLiteral("solid-pe, foam-pe, ptfe or air (coax)."), QStringLiteral("KIND") });
    p.addOption({ QStringLiteral("surroundings"), QStringLiteral("air, window or twinlead (twin)."), QStringLiteral("KIND") });
    p.addOption({ QStringLiteral("tan-delta"), QStringLiteral("The loss tangent."), QStringLiteral("T") });
    p.addOption({ QStringLiteral("material"), QStringLiteral("copper, ccs, cca or aluminium."), QStringLiteral("M") });
    p.addOption({ QStringLiteral("cladding"), QStringLiteral("A clad wire's copper, um."), QStringLiteral("UM") });
    p.addOption({ QStringLiteral("f-low"), QStringLiteral("The lowest support point, MHz."), QStringLiteral("MHZ") });
    p.addOption({ QStringLiteral("f-high"), QStringLiteral("The highest support point, MHz."), QStringLiteral("MHZ") });
    p.addOption({ QStringLiteral("save"), QStringLiteral("The cable file to write."), QStringLiteral("FILE") });
    p.addOption({ QStringLiteral("name"), QStringLiteral("The cable's name."), QStringLiteral("NAME") });
    if (auto f = command.parse(arguments); !f)
        return f;
    LineGeometry g;
    const QString kind = command.argument();
    // Only twin sets the shape; for coax the code counts on LineGeometry starting out as
    // LineShape::Coax.
    if (kind == QLatin1String("twin"))
        g.shape = LineShape::TwoWire;
    else if (kind != QLatin1String("coax"))
        return command.fail(QStringLiteral("KIND: '%1' is neither coax nor twin").arg(echo(kind)));
    const bool coax = g.shape == LineShape::Coax;
    // The later checks use outer and filling in place of fixed option names, so one path serves
    // both shapes.
    const QString outer = coax ? QStringLiteral("D") : QStringLiteral("spacing");
    const QString filling = coax ? QStringLiteral("dielectric") : QStringLiteral("surroundings");
    // The other shape's option first: --D for a twin line is a mistake, not a missing --spacing.
    if (p.isSet(coax ? QStringLiteral("spacing") : QStringLiteral("D")))
        return command.fail(coax ? QStringLiteral("--spacing is a twin line's; a coax has --D")
                                 : QStringLiteral("--D is a coax's; a twin line has --spacing"));
    for (const QString &option : { QStringLiteral("d"), outer }) {
        if (!p.isSet(option))
            return command.fail(QStringLiteral("missing --%1 MM").arg(option));
    }
    if (p.isSet(coax ? QStringLiteral("surroundings") : QStringLiteral("dielectric")))
        return command.fail(coax ? QStringLiteral("--surroundings is a twin line's; a coax has --dielectric")
                                 : QStringLiteral("--dielectric is a coax's; a twin line has --surroundings"));
    // Equal means both given or neither: --er with --dielectric is true == true, no filling at all
    // is false == false, and both are refused. Exactly one source of the permittivity remains.
    if (p.isSet(QStringLiteral("er")) == p.isSet(filling))
        return command.fail(QStringLiteral("give either --er E or --%1 KIND").arg(filling));

    double d = 0, outerMm = 0;
    if (auto f = command.number(QStringLiteral("d"), parameters::conductorDiameter, 0, &d); !f)
        return f;
    if (auto f = command.number(outer, parameters::outerDiameter, 0, &outerMm); !f)
        return f;
    // Equal widths fail too: --d 2 with --D 2 leaves no room for a dielectric.
    if (!(outerMm > d))
        return command.fail(coax ? QStringLiteral("--D: the shield must be wider than the inner conductor (--d)")
                                 : QStringLiteral("--spacing: the spacing must be above the wire's diameter (--d)"));
    // The options are in millimetres, LineGeometry is in metres: --d 2 becomes 0.002.
    g.d = d / 1000;
    g.outer = outerMm / 1000;
    if (p.isSet(filling)) {
        Surroundings s = Surroundings::Typed;
        const QString key = p.value(filling);
        const QList<Surroundings> kinds = surroundingsOf(g.shape);
        QStringList keys;
        for (Surroundings offered : kinds)
            keys << surroundingsKey(offered);
        // A key may be known and still belong to the other shape, so it must also be among the
        // kinds offered for this one. The message lists those keys.
        if (!surroundingsOfKey(key, &s) || !kinds.contains(s))
            return command.fail(QStringLiteral("--%1: '%2' is none of %3").arg(filling, echo(key), keys.join(QLatin1String(", "))));
        const DielectricFigures figures = dielectricFigures(s);
        g.permittivity = figures.permittivity;
        g.lossTangent = figures.lossTangent;
    } else {
        if (auto f = command.number(QStringLiteral("er"), parameters::permittivity, 1, &g.permittivity); !f)
            return f;
        // A typed permittivity brings no loss figure with it, so the tangent is 0 unless
        // --tan-delta gives one.
        g.lossTangent = 0;
    }
    // The tangent found above goes in as the default, so this must come after both branches:
    // without --tan-delta the kind's own figure stays.
    if (auto f = command.number(QStringLiteral("tan-delta"), parameters::lossTangent, g.lossTangent, &g.lossTangent); !f)
        return f;
    if (p.isSet(QStringLiteral("material")) && !materialOfKey(p.value(QStringLiteral("material")), &g.material))
        return command.fail(QStringLiteral("--material: '%1' is none of copper, ccs, cca, aluminium")
                                    .arg(echo(p.value(QStringLiteral("material")))));
    // Follows from the material and so has to wait until --material is settled; without that
    // option, the material LineGeometry starts with decides.
    g.conductivity = surfaceConductivity(g.material);
    const bool clad = cladMaterial(g.material);
    if (p.isSet(QStringLiteral("cladding")) && !clad)
        return command.fail(QStringLiteral("--cladding is a copper-clad wire's (--material ccs or cca)"));
    double claddingUm = undefinedFigure;
    if (auto f = command.number(QStringLiteral("cladding"), parameters::cladding, undefinedFigure, &claddingUm); !f)
        return f;
    // Micrometres to metres: 10 um becomes 0.00001.
    g.cladding = claddingUm / 1e6;
    // These defaults are written out here, while the help text prints
    // parameters::supportLow.fallback and supportHigh.fallback. Change them together.
    double low = 1.8, high = 450;
    if (auto f = command.number(QStringLiteral("f-low"), parameters::supportLow, low, &low); !f)
        return f;
    if (auto f = command.number(QStringLiteral("f-high"), parameters::supportHigh, high, &high); !f)
        return f;
    // Compared once the defaults are in, so one option given alone is measured against the other's
    // default: --f-high 1.8 fails against the 1.8 of --f-low.
    if (!(high > low))
        return command.fail(QStringLiteral("--f-high: the span must end above --f-low"));
    bool saving = false;
    if (auto f = saveOptions(command, &saving); !f)
        return f;

    const GeometryLine line = lineFromGeometry(g);
    // Each figure may lie within its range and the line still come out invalid; the cable is made
    // only from a valid one.
    if (!line.valid())
        return command.fail(geometryProblemText(line.problem));
    const Cable cable = cableFromGeometry(g, line, low, high);
    if (saving) {
        if (auto f = saveNewCable(command, cable, QStringLiteral("a cable from its geometry")); !f)
            return f;
    }

    QList<ReportRow> rows;
    for (int i = 0; i < 10; ++i) {
        // The rows use the cable's support frequencies but the line's own formulas, so they show
        // the computed loss and not the curve of k1, k2 and k3. The line gives losses per metre:
        // 0.05 dB/m is shown as 5 dB per 100 m.
        const double f = cable.f[i];
        rows << ReportRow { { QStringLiteral("frequency_mhz"), f },
                            { QStringLiteral("loss_db_per_100m"), 100 * line.loss(f) },
                            { QStringLiteral("conductor_db_per_100m"), 100 * line.conductorLoss(f) },
                            { QStringLiteral("dielectric_db_per_100m"), 100 * line.dielectricLoss(f) } };
    }
    if (command.format() == Format::Json) {
        // The same rows serve as the JSON points and as the CSV lines, which keeps their keys
        // alike.
        QJsonArray points;
        for (const ReportRow &row : std::as_const(rows))
            points.append(reportObject(row));
        // cladLimit need not be finite, as the test before the note below shows, and JSON has no
        // number for that, so it goes through reportNumber().
        out << QJsonDocument(QJsonObject { { QStringLiteral("kind"), kind },
                                           { QStringLiteral("impedance_ohm"), line.impedance },
                                           { QStringLiteral("velocity_factor"), line.velocityFactor },
                                           { QStringLiteral("permittivity"), g.permittivity },
                                           { QStringLiteral("loss_tangent"), g.lossTangent },
                                           { QStringLiteral("material"), materialKey(g.material) },
                                           { QStringLiteral("conductivity_s_per_m"), g.conductivity },
                                           { QStringLiteral("k1"), cable.k1 },
                                           { QStringLiteral("k2"), cable.k2 },
                                           { QStringLiteral("k3"), cable.k3 },
                                           { QStringLiteral("points"), points },
                                           { QStringLiteral("ccs_low_frequency_mhz"), reportNumber(line.cladLimit) } })
                        .toJson(QJsonDocument::Indented);
        return {};
    }
    if (command.format() == Format::Csv) {
        QStringList keys;
        // The header comes from the first row, which exists because the loop above makes ten; its
        // fields stand in the order of the columns.
        for (const ReportField &field : rows.first())
            keys << field.first;
        out << QString::fromUtf8(reportCsv(keys, rows));
        return {};
    }
    // For people.
    const auto g6 = [](double v) { return QString::number(v, 'g', 6); };
    out << geometryText(g) << '\n'
        << "Zo:  " << plain(line.impedance, 1) << " ohm\n"
        << "VF:  " << plain(line.velocityFactor, 3) << '\n'
        << "k1:  " << g6(cable.k1) << " dB/m (a quarter of the wires' DC resistance)\n"
        << "k2:  " << g6(cable.k2) << " dB/m per MHz (the dielectric)\n"
        << "k3:  " << g6(cable.k3) << " dB/m per sqrt(MHz) (the conductors, skin limit)\n";
    QList<QStringList> table;
    for (int i = 0; i < 10; ++i) {
        const double f = cable.f[i];
        table << QStringList { plain(f, 3), plain(100 * line.loss(f), 3), plain(100 * line.conductorLoss(f), 3),
                               plain(100 * line.dielectricLoss(f), 3) };
    }
    out << alignedTable({ QStringLiteral("f/MHz"), QStringLiteral("dB/100 m"), QStringLiteral("conductors"),
                          QStringLiteral("dielectric") },
                        table, { true, true, true, true });
    if (std::isfinite(line.cladLimit))
        out << "Note: below " << plain(line.cladLimit, 2)
            << " MHz the cladding is less than three skin depths: the current reaches the core and the loss there is "
               "higher than these figures.\n";
    if (coax)
        out << "Note: smooth solid conductors; a stranded inner conductor and a braided shield lose more (a datasheet's "
               "figures lie some 20 to 30 % higher).\n";
    // Only the plain text reports the save; JSON and CSV have returned by now and carry nothing
    // about it.
    if (saving)
        out << "Saved: " << QDir::toNativeSeparators(p.value(QStringLiteral("save"))) << '\n';
    return {};
}

} // namespace cli
