// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/cablefigures.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineimpedance.h"
#include "physics/linepieces.h"
#include "physics/lineproblem.h"
#include "physics/linevoltage.h"
#include "physics/sweep.h"

#include <QString>
#include <QStringList>

// The line's problems and notes in words, in the language in force: what physics says with a
// code, for the windows' notes, the comparison's tooltips and the command line.

// Why there are no figures.
QString lineProblemText(LineProblem problem, double frequency = undefinedFigure);
// The same for a line in pieces, naming the piece that has it: "RG-58/U (rg-58-u.cbl): ...".
QString pieceProblemText(const LinePieces &pieces, qsizetype piece, LineProblem problem, double frequency);
// Why the impedance at one end is not one a passive line shows.
QString notPassiveText(const LineImpedanceResult &result);
// Why a line has no figures when its cable's model gives no loss at `frequency` MHz.
QString modelNonPositiveNote(double frequency);
// Why a cable has no figures when its file holds no byte: "Die Datei ist leer."
QString emptyFileNote();

// When the transmitter's power exceeds the derated rating: "Über der Belastbarkeit des
// Kabels: 640 W bei 28.5 MHz und SWR 1.5 (Datenblatt, 40 °C)".
QString overRatingNote(const Cable &cable, double frequency, const CableFigures &figures);

// "3 Stücke, 35.0 m": how many pieces, how long the cables.
QString piecesText(const LinePieces &pieces, bool feet);
// A piece's name for people: a cable's ("RG-58/U (rg-58-u.cbl)", a station's own copy said so),
// a part's, the connectors'.
QString pieceName(const LinePiece &piece);

// A piece over its rating: "Über der Belastbarkeit: RG-58/U (rg-58-u.cbl) verträgt 310 W bei SWR
// 2.50 und bekommt 400 W".
QString pieceOverRatingText(const QString &piece, double deratedRating, double swr, double power);

// The datasheet's span for people: "1–3000" (MHz).
QString spanText(const FrequencySpan &span);

// The note under the figures of the whole line (the main window's): why there are none, why
// they are ranges, that the model does not hold below its limit, that the figures are an
// estimate beyond the datasheet; empty where there is nothing to say.
QString feedLineNote(const FeedLineAnalysis &line, double frequency);
// The warnings beside it: a reading this line cannot give, a piece or the cable over its power
// rating, the voltage against the rating.
QStringList feedLineWarnings(const FeedLineAnalysis &line, double frequency);

// What the kind is, in the language in force, for the notes and the editor.
QString voltageKindName(VoltageKind kind);

// What the window's note and the comparison's tooltip say about the voltage, in the
// language in force: the warning above the rating ("Über der Spannungsfestigkeit des
// Kabels: 1250 V Spitze bei 800 V Spitze (116 %)"), or why a rating is not compared; empty
// where there is nothing to say.
QString voltageNote(const VoltageCheck &check);

// "Oberhalb 61 MHz verdeckt die Leitung die Antenne (Messfehler −40 dB)"; empty where the
// line hides nothing.
QString hiddenAntennaNote(const SweepResult &result, double analyserErrorDb);
