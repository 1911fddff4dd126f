// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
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
    QString manufacturer;
    QList<DatasheetRow> rows;
};

// Reads the CSV (a header line, then cable, manufacturer_or_standard, freq_mhz,
// db_per_100m, source and an optional note). Returns false with a message on a
// malformed file.
bool readDatasheets(const QString &path, QList<DatasheetCable> *cables, QString *error);

// The name of the cable type's file: "RG-58 C/U" gives "rg-58-c-u.cbl".
QString cableFileName(const QString &cable);
