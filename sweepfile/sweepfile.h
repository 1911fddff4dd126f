// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "base/result.h"
#include "rf/impedance.h"

#include <complex>
#include <limits>

// An analyser's sweep: impedances over frequency, read from the files analysers and their
// programs write. QtCore only, and nothing shared with the cable files.
//
// - Touchstone 1.x: the option line "# <unit> <parameter> <format> R <n>" (unit Hz, kHz,
//   MHz or GHz; parameter S, Z or Y; format RI, MA or DB; defaults GHz S MA R 50; only the
//   first option line counts; any case), '!' comments anywhere, one row per frequency
//   with its pair (.s1p) or its four pairs (.s2p, of which S11 is taken). Z and Y are
//   normalised to R: Z is multiplied by R, Y divided by it.
// - Touchstone 2.0, one port: [Version] 2.0, [Number of Ports] 1, [Reference],
//   [Number of Frequencies], [Network Data], [End]; Z in ohm and Y in siemens, and
//   [Reference] wins over the option line's R.
// - CSV: a header naming the columns (a frequency column whose name carries its unit Hz,
//   kHz, MHz or GHz, MHz when it names none; R or Rs; X or Xs), separated by commas,
//   semicolons or tabs, other columns ignored; or three numeric columns without a header
//   (MHz, R, X). With semicolons or tabs a decimal comma reads as a point.
// - NEC-2 output (.out, or a file that starts with the engine's banner): the impedance of the
//   one source in each frequency's "ANTENNA INPUT PARAMETERS" (an antenna computed, read as
//   if measured at its feed point).
//
// Frequencies come sorted. A point at 0 Hz (simulators write one) is left out, and the
// note says so; so are a two-port file's noise parameters. An ideal open (S11 exactly 1)
// is kept as an open circuit. A repeated frequency, a row with the wrong number of values,
// a value that is no finite number, a frequency below 0, an impedance that is no finite
// number, an unknown option or keyword, or a file without a point is refused with the file
// name, the line and the reason, in the language in force. A file of more than
// maxSweepPoints points, a line longer than maxSweepLine characters or a binary file is
// refused as soon as that shows: such a file is never read to its end.


struct Sweep
{
    QString fileName;         // without its folder
    QList<SweepPoint> points; // by frequency, ascending
    QString note;             // what the reader took from the file or left out, e.g. S11 of a two-port file
};

// The sweep read, or why not: "file:line: reason".
using SweepReadResult = Result<Sweep>;

constexpr int maxSweepPoints = 100001;
constexpr int maxSweepLine = 4096;

// Reads the file at `path`; the name's suffix tells the format (.s1p, .s2p, .ts, .csv),
// the content where it tells nothing.
SweepReadResult readSweepFile(const QString &path);
// The same for bytes already read; `fileName` names them in messages and tells the format.
SweepReadResult parseSweep(const QByteArray &bytes, const QString &fileName);

// Touchstone 1.1 of `points` as S in RI against `r0` ("# Hz S RI R <r0>"), after the comment
// lines given; every number to its last digit.
QByteArray touchstoneText(const QList<SweepPoint> &points, double r0, const QStringList &comments);
