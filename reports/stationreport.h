// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/stationreportanalysis.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The station report's content, in the language in force: its head, the line drawn piece by
// piece, the table of the bands, the exposure evaluation, and the assumptions with their
// sources. Text and tables only: how it is set on a page is the printer's (stationreport/).

struct ReportTable
{
    QStringList header;
    QList<QStringList> rows;
    QList<bool> right; // a column of numbers, set flush right
};

// One box of the line's schematic, from the transmitter to the antenna.
struct SchematicBox
{
    enum class Role { Transmitter, Cable, Part, Antenna };
    Role role = Role::Cable;
    QString name;   // "Sender", "Ecoflex 10", "Stecker, Schalter"
    QString detail; // "100 W", "30.000 m", "0.30 dB"
};

struct ReportBlock
{
    enum class Kind { Heading, Text, Table, Schematic };
    Kind kind = Kind::Text;
    QString text;
    ReportTable table;
    QList<SchematicBox> boxes; // a schematic's, the transmitter first, the antenna last
};

struct StationReportDocument
{
    QString title;
    QString head; // the date, the program and its version
    QString pageFormat; // "Seite %1 von %2"
    QList<ReportBlock> blocks;
};

struct StationReportInput
{
    QString title;
    QDate date;
    LineInput line; // the station's line: its pieces, power and the SWR's end
    QStringList bandNames; // one per band analysed (empty: a frequency of no band)
    std::optional<ExposureSettings> exposure;
    bool exposureDropped = false; // the station's evaluation has no band of the frequency asked
    bool feet = false; // lengths and distances in feet
    QString stationFileName; // the attachment's name
};

// "Velmora 1.0".
QString programNameAndVersion();

// A cable's datasheet address: the first web address of the "Source:" line of its remarks,
// else the first one anywhere in them; empty where they give none.
QString datasheetAddress(const Cable &cable);

StationReportDocument stationReport(const StationReportInput &in, const StationReportAnalysis &a);
