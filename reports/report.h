// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/cablefigures.h"
#include "physics/linechain.h"

#include <QByteArray>
#include <QJsonArray>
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

// A length for people, summed from pieces: the shortest text of it rounded to a nanometre, so
// that 19.523999999999997 m is 19.524 m.
QString lengthNumber(double length);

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

// What `loss` and `bands` write for a line in pieces: the row of one cable (the main run's
// cable data, the whole line's length and figures), the ranges where the pieces differ in
// impedance (the ranged figures null then), and `pieces`, one object per piece in line order.
ReportRow lineReport(const LineFigures &line, const FeedlineInput &in);
// The ranges of a line whose figures depend on the load's phase, as `loss`, `bands` and
// `compare` write them: `…_range` [low, high] (null where not ranged), an infinite end null with
// `…_unbounded` true, and `ranged` with `ranged_by` ("mixed_impedance", "complex_impedance").
ReportRow rangeReport(const LineFigures &line, const FeedlineInput &in);
// One piece of a line for programs: kind (cable or part), file, name, main, length_m and
// length_ft (null for a part); the caller adds its figures.
QJsonObject pieceReport(const LinePiece &piece, bool main);
QJsonArray piecesReport(const LineFigures &line, const FeedlineInput &in);

struct TunerStation;
// One place of a tuner for programs: the place, the network and its parts (C1, L, C2, L2: null
// where the network has none), the tuner's loss, the coil's power and current, the
// capacitors' peak voltages, the line's and the total loss, the power at the antenna, the SWR
// the transmitter sees and the one on the line at its transmitter end; `matched`, and
// `reason` where there is no match (the figures null then).
ReportRow tunerReport(const TunerStation &station, const QString &reason);

// What the comparison writes for one cable: the cable, the station's inputs and the
// figures the comparison window shows.
ReportRow comparisonReport(const Cable &cable, const FeedlineInput &in, const CableFigures &figures);
// The same with the ranges of the cable as the station's line (`rangeReport`).
ReportRow comparisonReport(const Cable &cable, const FeedlineInput &in, const LineFigures &line);
// Its keys, in column order.
QStringList comparisonKeys();

// What `impedance` writes: the line, both ends and the loss.
ReportRow impedanceReport(const Cable &cable, const LineImpedanceInput &in, const LineImpedanceResult &result);
// The same with the line's voltage given and checked.
ReportRow impedanceReport(const Cable &cable, const LineImpedanceInput &in, const LineImpedanceResult &result,
                          const LineVoltage &voltage, const VoltageCheck &check);
// The same for the exact chain of a line in pieces: the main run's cable, the whole line's
// length, ends, loss and voltage (the piece nearest its voltage rating checked).
ReportRow impedanceReport(const LinePieces &pieces, const LineImpedanceInput &in, const ChainResult &chain);
// The chain's junctions from the transmitter's end to the antenna's: the impedance looking
// towards the antenna, its SWR against the nominal impedance on its transmitter side, the
// voltage and current.
QJsonArray junctionsReport(const ChainResult &chain);
