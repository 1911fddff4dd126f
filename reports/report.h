// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/cablefigures.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"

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

// The length in feet: as given, or converted from metres.
double lengthInFeet(double metres, double givenFeet);

// What `loss` and `bands` write for one case: the main run's cable data, the whole line's
// length and figures, and the ranges where the load's phase decides them (`rangeReport`).
ReportRow lineReport(const FeedLineAnalysis &line, const LineInput &in);
// The ranges of a line whose figures depend on the load's phase, as `loss`, `bands` and
// `compare` write them: `…_range` [low, high] (null where not ranged), an infinite end null with
// `…_unbounded` true, and `ranged` with `ranged_by` ("mixed_impedance", "complex_impedance").
ReportRow rangeReport(const FeedLineAnalysis &line, const LineInput &in);
// One piece of a line for programs: kind (cable or part), file, name, main, length_m and
// length_ft (null for a part); the caller adds its figures.
QJsonObject pieceReport(const LinePiece &piece, bool main);
// Every piece of the line with its figures: `pieces`, one object per piece in line order.
QJsonArray piecesReport(const FeedLineAnalysis &line, const LineInput &in);

struct TunerStation;
// One place of a tuner for programs: the place, the network and its parts (C1, L, C2, L2: null
// where the network has none), the tuner's loss, the coil's power and current, the
// capacitors' peak voltages, the line's and the total loss, the power at the antenna, the SWR
// the transmitter sees and the one on the line at its transmitter end; `matched`, and
// `reason` where there is no match (the figures null then).
ReportRow tunerReport(const TunerStation &station, const QString &reason);

// What the comparison writes for one cable: the cable, the station's inputs, the figures the
// comparison window shows, and the ranges of the cable as the station's line (`rangeReport`).
ReportRow comparisonReport(const Cable &cable, const LineInput &in, const FeedLineAnalysis &line);
// Its keys, in column order.
QStringList comparisonKeys();

// What `impedance` writes: the main run's cable, the whole line's length, both ends, the loss
// and the voltage (the piece nearest its voltage rating checked), at `frequency` MHz.
ReportRow impedanceReport(const LineAtAnalysis &line, double frequency);
// The chain's junctions from the transmitter's end to the antenna's: the impedance looking
// towards the antenna, its SWR against the nominal impedance on its transmitter side, the
// voltage and current.
QJsonArray junctionsReport(const ChainResult &chain);
