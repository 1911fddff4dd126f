// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/report.h"
#include "physics/sweep.h"
#include "sweepfile/sweepfile.h"

#include <QJsonObject>

// A sweep for programs: one row per point, keys in column order, values unrounded; the
// command line writes them as CSV or JSON, and the sweep window exports the same CSV.
ReportRow sweepPointReport(const SweepRow &row);
QStringList sweepPointKeys();
QByteArray sweepCsv(const QList<SweepRow> &rows);
// The summary's keys; without any point with figures (the line hides the antenna) each is null.
QJsonObject sweepSummaryObject(const SweepSummary &summary, bool anyFigures);

// "transmitter" or "antenna".
QString lineEndName(LineEnd end);

// The whole sweep as `velmora sweep --json` writes it: the line of `in` (the main run's cable,
// the whole line's length, the velocity factor in use), where it was taken (`in.at`).
QJsonObject sweepObject(const Sweep &sweep, const LineInput &in, double analyserErrorDb, const SweepResult &result);

// The comment lines of a Touchstone file of one end: the program, the cable, the length,
// which end it is, and the points left out for want of figures, with why.
QStringList sweepComments(const Sweep &sweep, const LineInput &in, double analyserErrorDb, const SweepResult &result,
                          LineEnd end);

// A line in pieces for programs: one object per piece (kind, file, name, main, length_m,
// length_ft, and a part's loss_db); and for the Touchstone comments, one line.
QJsonArray pieceListReport(const LinePieces &pieces);
QString pieceListText(const LinePieces &pieces);
