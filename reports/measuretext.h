// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/cablemeasure.h"

#include <QDate>
#include <QString>

// A cable measurement in words, in the language in force.

// Why a measurement has no figures.
QString measureProblemText(const CableMeasurement &m);
// Why a resonance gives no loss; empty where it does.
QString resonanceLossText(ResonanceLoss why);
// That the cable is too short to measure its loss below `below` MHz (a measurement's
// tooShortBelow); empty for NaN.
QString tooShortText(double below);

// The cable type a measurement makes (measuredCable()) with its remarks naming the files,
// the length as given (in feet where `lengthFeet` is a number, else `in.length` in metres),
// the date and the fit.
Cable measuredCableRecord(const CableMeasurement &m, const QString &openFile, const QString &shortFile,
                          const CableMeasurementInput &in, double lengthFeet, const QDate &date);
