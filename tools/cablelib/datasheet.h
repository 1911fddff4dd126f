// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// One published attenuation figure of a cable type, as in data/cable_datasheets.csv.
struct DatasheetRow
{
    QString cable;
    QString manufacturer;
    double frequency = 0;   // MHz
    double attenuation = 0; // dB per 100 m
    QString attenuationText; // as published, for its precision
    QString source;
    QString note;

    // Half a unit of the last published digit, in dB per 100 m; for figures converted
    // from dB per 100 ft, half a unit of the published figure times 3.2808.
    double roundingError() const;
    bool convertedFromFeet() const;
};

// The rows of one cable type in file order.
struct DatasheetCable
{
    QString cable;
    QString manufacturer; // maker or standard, with the impedance: "Belden 8267 (50 Ω)"
    QList<DatasheetRow> rows;

    // The maker without the impedance: "Belden 8267".
    QString maker() const;
    // The impedance as the table gives it: "50 Ω"; empty when it gives none.
    QString impedance() const;
    // The maker in a few words, for telling two cables of one name apart: "Messi & Paoloni".
    QString shortMaker() const;
};

// Where a cable type goes in the library: its file and the name the list shows. A type
// that two makers publish (RG-213/U from Messi & Paoloni and from Belden 8267; RG-214/U
// and RG-214 count as one type) becomes two cables whose names say whose: "RG-213/U
// (Belden 8267)". The first of them keeps the plain file name it has always had, the
// others add the maker: "rg-213-u-belden-8267.cbl".
struct LibraryEntry
{
    QString file;
    QString name;
};
QList<LibraryEntry> libraryEntries(const QList<DatasheetCable> &cables);

// Reads the CSV (a header line, then cable, manufacturer_or_standard, freq_mhz,
// db_per_100m, source and an optional note). Returns false with a message on a
// malformed file.
Result<QList<DatasheetCable>> readDatasheets(const QString &path);

// The electrical data of one shipped cable type, as in data/cable_electrical.csv.
struct ElectricalRow
{
    QString file;
    double impedance = 0;      // ohm
    double velocityFactor = 0; // NaN: not published
    double capacitance = 0;    // pF per metre; NaN: not published
    QList<QPair<double, double>> powerPoints; // MHz, W
    double ambient = 0;        // degrees Celsius; NaN: not stated
    QString source;
    QString note;
};

// Reads the electrical table (a header line with file, impedance_ohm, velocity_factor,
// capacitance_pf_per_m, power_points, power_ambient_c, source and note) into rows by file
// name. Returns false with a message on a malformed file.
Result<QHash<QString, ElectricalRow>> readElectrical(const QString &path);

// The published voltage rating of one shipped cable type, as in data/cable_voltage.csv.
struct VoltageRow
{
    QString file;
    double volts = 0; // NaN: none published
    QString kind;     // rf_peak, rms_operating, dc_test, safety or unknown; empty without a rating
    QString source;
    QString note;
};

// Reads the voltage table (a header line with file, name, voltage_v, voltage_kind, source
// and note) into rows by file name. Returns false with a message on a malformed file: a
// rating without a kind or a kind that is none of the five, a kind without a rating.
Result<QHash<QString, VoltageRow>> readVoltage(const QString &path);

// A shipped balanced line, as in data/balanced_lines.csv: made from its geometry (a two-wire
// line of copper in air with spacers), from published points (the loss model k1 + k3*sqrt(f)
// through two of them), or from one published figure and the conductor's sqrt(f) law.
enum class BalancedMadeFrom { Geometry, Points, SquareRootLaw };
struct BalancedLineRow
{
    QString file;
    QString name;
    QString maker;
    BalancedMadeFrom madeFrom = BalancedMadeFrom::Geometry;
    double wire = 0;            // mm, geometry only
    double spacing = 0;         // mm, geometry only
    double permittivity = 1;    // effective, geometry only
    double impedance = 0;       // ohm; NaN: from the geometry
    double velocityFactor = 0;  // NaN: not published (or from the geometry)
    QList<QPair<double, double>> points; // MHz, dB per 100 m
    QString source;
    QString note;
};

// Reads the balanced-line table (a header line with file, name, maker, made_from, wire_mm,
// spacing_mm, er_eff, impedance_ohm, velocity_factor, points, source and note). Returns false
// with a message on a malformed file: a geometry without its dimensions, points that are not
// two (or one for the sqrt(f) law), a row without a source.
Result<QList<BalancedLineRow>> readBalancedLines(const QString &path);

// The name of the cable type's file: "RG-58 C/U" gives "rg-58-c-u.cbl"; letters with
// accents lose them ("Telegärtner" gives "telegartner").
QString cableFileName(const QString &cable);
