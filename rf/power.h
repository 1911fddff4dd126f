// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decibels and power: each conversion written once.

// The power ratio of a loss of `db` decibels, 10^(dB/10): what goes in over what comes out.
double powerRatio(double db);
// The amplitude ratio of `db` decibels, 10^(dB/20): a voltage's or a reflection coefficient's.
double amplitudeRatio(double db);
// The power behind a loss of `db` decibels with `power` going in: P/10^(dB/10).
double powerBehindLoss(double power, double db);
// A power in W as dBm, 10*log10(P*1000): minus infinity for 0 W.
double dbm(double watts);
// The share of the power a loss of `db` decibels takes, in per cent: 100*(1 - 10^(-dB/10)),
// written with expm1 so that a small loss keeps its digits.
double lostPercentOfLoss(double db);
// A loss per 100 m as the loss per 100 ft (a foot is 0.3048 m).
double per100Feet(double per100Metres);
