// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cablefigures.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The figures for programs: one row per case, keys in column order, values unrounded. The
// command line writes them as CSV or JSON, and the comparison window saves the very same
// CSV, so a script reads one format wherever it came from.
using ReportField = std::pair<QString, QJsonValue>;
using ReportRow = QList<ReportField>;

// A CSV field: quoted, with quotes doubled, when it holds a comma, a quote or a line break.
QString csvField(const QString &text);

// The shortest text that reads back to the same double, without an exponent, with a point.
QString shortestNumber(double value);

// A number for a report: null where it is undefined or infinite.
QJsonValue reportNumber(double value);
// A number that may be infinite, as a perfect match's return loss: "inf" in CSV, null in
// JSON (which has no infinity), null where undefined.
QJsonValue reportUnbounded(double value);

// CSV: a header line of `keys`, then one line per row; numbers as shortestNumber, an
// infinite one "inf", an undefined one empty, true and false as such. UTF-8, '\n' after
// every line.
QByteArray reportCsv(const QStringList &keys, const QList<ReportRow> &rows);
QJsonObject reportObject(const ReportRow &row);
// The value of `key` in a row (undefined when the row has none).
QJsonValue reportValue(const ReportRow &row, const QString &key);

// What `loss` and `bands` write for one case.
ReportRow lineReport(const Cable &cable, const FeedlineInput &in, const CableFigures &figures);

// What the comparison writes for one cable: the cable, the station's inputs and the
// figures the comparison window shows.
ReportRow comparisonReport(const Cable &cable, const FeedlineInput &in, const CableFigures &figures);
// Its keys, in column order.
QStringList comparisonKeys();

struct LineImpedanceInput;
struct LineImpedanceResult;
// What `impedance` writes: the line, both ends and the loss.
ReportRow impedanceReport(const Cable &cable, const LineImpedanceInput &in, const LineImpedanceResult &result);
