// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/cablefigures.h"
#include "physics/feedline.h"
#include "physics/lineimpedance.h"
#include "physics/linevoltage.h"
#include "rf/units.h"

#include <QList>
#include <QString>

// The feed line in pieces, from the transmitter to the antenna: cables of the library with
// their lengths (a jumper, the main run up the mast, a pigtail), and parts with a loss (a
// connector pair, a switch, an arrester). Where the watts go, piece by piece.

struct LinePiece
{
    enum class Kind { Cable, Part };
    Kind kind = Kind::Cable;
    Cable cable;                         // a cable piece's type
    double length = 0;                   // a cable piece's length, m
    double lengthFeet = undefinedFigure; // as given in feet, where it was
    QString name;                        // a part's name
    double loss = 0;                     // a part's loss, dB
    bool main = false;                   // the main run: the main window's cable and length
    bool connectors = false;             // the window's connectors field, a part at the transmitter
    quint32 id = 0;                      // for the one who made it: a station file's piece, found again

    bool isCable() const { return kind == Kind::Cable; }
    static LinePiece cablePiece(const Cable &cable, double length, bool main = false);
    static LinePiece part(const QString &name, double loss);
};
using LinePieces = QList<LinePiece>;

// The main run, or the first cable piece where none is marked; -1 for a line without cable.
qsizetype mainRunIndex(const LinePieces &pieces);
// The nominal impedance each piece stands in: a cable piece's own; a part's that of the cable
// next to it on the transmitter side, the main run's where there is none.
QList<double> pieceImpedances(const LinePieces &pieces);
// The cable pieces differ in nominal impedance (a 75 ohm section in a 50 ohm line, ladder
// line): an SWR alone then does not fix the figures.
bool mixedImpedance(const LinePieces &pieces);
// One piece's matched loss at `frequency` MHz, dB: a cable's model over its length, a part's.
double pieceMatchedLoss(const LinePiece &piece, double frequency);
// The line's length, m: its cable pieces'.
double lineLength(const LinePieces &pieces);
// The same in feet as given, where every cable piece's length was given in feet; else NaN.
double lineLengthFeet(const LinePieces &pieces);
// The nominal impedance of the first cable from the transmitter: what an SWR read there
// refers to.
double firstCableImpedance(const LinePieces &pieces);

// What one piece does with the station's power.
struct PieceFigures
{
    double matchedLoss = undefinedFigure;       // dB
    double loss = undefinedFigure;              // dB, with the SWR in it
    double powerIn = undefinedFigure;           // W (in the unit of the transmitter's power)
    double lost = undefinedFigure;              // W
    double lostPercent = undefinedFigure;       // of the transmitter's power
    double swrTransmitterSide = undefinedFigure;
    double swrAntennaSide = undefinedFigure;
    // A cable piece's ratings: the average power it takes at the frequency (the datasheet's,
    // and that divided by the SWR in it, the higher one at its antenna end), and the highest
    // peak voltage on it against its voltage rating.
    double rating = undefinedFigure;
    double deratedRating = undefinedFigure;
    bool overRating = false;
    double peakVoltage = undefinedFigure;
    VoltageCheck voltageCheck;
};

// A range of a figure over every phase of the load. Where only an arc of phases is passive (an
// SWR read at the transmitter), the figure has no bound at the arc's edge, where the antenna
// tends to a pure reactance: the loss and the SWR at the antenna have no top (high is
// infinite), the power at the antenna tends to 0 (low is 0).
struct FigureRange
{
    double low = undefinedFigure;
    double high = undefinedFigure;
    bool unbounded = false; // an end infinite: no bound there
    bool valid() const { return !std::isnan(low) && !std::isnan(high) && (unbounded || (std::isfinite(low) && std::isfinite(high))); }
};

// Where the carried figures of one nominal impedance give way to the range over the load's
// phase: the cables' complex Zo spreads the loss by more than this (dB).
constexpr double phaseSpread = 0.05;

struct FeedLineFigures
{
    // The whole line's figures. With pieces of one nominal impedance: the SWR carried
    // through piece by piece, a part a matched attenuator; one cable and the connectors give
    // the single line's figures exactly. With pieces of different impedance the loss, the
    // powers and the SWR at the other end depend on the phase of the load: they are NaN here
    // and given as ranges below. So they are with one impedance where the exact chain, each
    // cable with its complex Zo, spreads the loss over the load's phase by more than
    // phaseSpread, or finds a passive load where the carried figures find none (a cable
    // without a velocity factor keeps its carried figures: the chain needs it).
    FeedlineResult line;
    QList<PieceFigures> pieces;          // in line order; with ranges, empty
    bool ranged = false;
    bool complexImpedance = false;       // ranged for the cables' complex Zo, not for mixed impedance
    FigureRange totalLoss;               // dB
    FigureRange mismatchLoss;            // dB, what the SWR adds to the matched loss
    FigureRange powerAntenna;
    FigureRange powerAntennaDbm;
    FigureRange swrOtherEnd;             // at the end where the SWR was not given
    QList<FigureRange> pieceSwr;         // the higher one at each piece's ends, what derates a cable
    // Why a ranged line has no figures: a cable piece without a velocity factor (the exact
    // chain needs it), or a model without loss; the piece that has it.
    LineProblem problem = LineProblem::None;
    qsizetype problemPiece = -1;
};

// The line's figures for a station: frequency, power, the SWR and where it was read (the
// length and the extra loss of `in` are the pieces'). The SWR refers to the nominal impedance
// of the piece at the end where it was read. Carried, or ranged where the exact chain says the
// phase matters (above).
FeedLineFigures feedLineFigures(const LinePieces &pieces, const FeedlineInput &in);
// The carried figures alone, as if every piece had a real Zo of its nominal impedance (the
// classic figures of the ARRL's formula, piece by piece): never ranged.
FeedLineFigures carriedLineFigures(const LinePieces &pieces, const FeedlineInput &in);

// Why a line in pieces has no figures, with the piece that has the problem, in the language in
// force.
QString pieceProblemText(const LinePieces &pieces, qsizetype piece, LineProblem problem, double frequency);

// The line as the station has it: the connectors field (dB) a part at the transmitter end
// where it loses anything, then the pieces.
LinePieces stationLine(const LinePieces &pieces, double connectors);

// What the main window and `loss` show of a line in pieces (the connectors not among them; they
// are `in`'s extra loss): the whole line's loss, SWR and powers, ranged where the pieces differ in
// impedance; the main run's cable data, with its rating and voltage in the SWR it has; over
// where any piece is over. A line of one cable gives cableFigures' exactly.
struct LineFigures
{
    CableFigures figures;
    FeedLineFigures line;  // piece by piece, of `pieces`
    LinePieces pieces;     // the station's line: the connectors first, where they lose anything
    qsizetype overPiece = -1;
    // A ranged line: the main run's rating over the load's phase (`figures` give its least, and
    // its peak voltage estimate the bound at its highest SWR).
    FigureRange ratingRange;
};
LineFigures lineFigures(const LinePieces &pieces, const FeedlineInput &in);

// The line exactly, from one impedance at an end: every cable piece with its own complex Zo,
// loss model and velocity factor, cascaded; a part as a matched attenuator in its nominal
// impedance.
struct ChainInput
{
    LinePieces pieces;
    double frequency = 0;                        // MHz
    double power = 0;                            // W into the first piece
    ComplexImpedance impedance;
    ImpedanceAt at = ImpedanceAt::Load;
    double mainVelocityFactor = undefinedFigure; // for the main run, where typed; NaN: its cable's
    bool powers = true;                          // false: the impedances only (a sweep's points)
};

// A junction between pieces (and the two ends), looking towards the antenna.
struct ChainJunction
{
    ComplexImpedance impedance { undefinedFigure, undefinedFigure };
    double r0 = undefinedFigure;        // the nominal impedance its SWR refers to
    double swr = undefinedFigure;
    double voltage = undefinedFigure;   // V rms
    double current = undefinedFigure;   // A rms
    double fromAntenna = 0;             // m
};

struct ChainPiece
{
    LineImpedanceResult line;           // its ends, its loss with the load it has
    LineVoltage voltage;                // a cable piece's voltage and current along it
    double powerIn = undefinedFigure;
    double lost = undefinedFigure;
    double fromAntenna = 0;             // m, its antenna end
    double rating = undefinedFigure;    // the datasheet's average power at the frequency
    double deratedRating = undefinedFigure;
    bool overRating = false;
    VoltageCheck voltageCheck;
};

struct ChainResult
{
    LineProblem problem = LineProblem::None;
    qsizetype problemPiece = -1;
    // The whole line as one: its ends, Zo and gamma of the main run, the matched and the total
    // loss of all pieces, the power at the antenna, the main run's electrical length. For a
    // line of one cable exactly the line's own result.
    LineImpedanceResult whole;
    QList<ChainPiece> pieces;
    QList<ChainJunction> junctions;     // pieces + 1, from the transmitter to the antenna
    QList<LineVoltagePoint> profile;    // |V| and |I| along the whole line, from the antenna

    bool valid() const { return problem == LineProblem::None; }
    // The piece whose rating the power or the voltage exceeds, or -1.
    qsizetype overPiece() const;
};

ChainResult lineChain(const ChainInput &in);
// The chain of `pieces` with the frequency, the power, the impedance and where it is, and the
// velocity factor (the main run's; NaN: its cable's) of one line's input.
ChainInput chainInput(const LinePieces &pieces, const LineImpedanceInput &in);

// The way along the whole chain from the antenna to the transmitter, for the Smith chart: each
// cable piece's path, a part's step; capped per piece as a single line's path is.
LinePath chainPath(const ChainResult &chain, const LinePieces &pieces);

// Where the watts go: the power each piece takes in and loses, and what reaches the antenna.
// The losses and the antenna's power add up to the transmitter's.
struct PowerShare
{
    qsizetype piece = -1;             // in the line's pieces; -1: the connectors before the line
    double powerIn = undefinedFigure; // W
    double lost = undefinedFigure;    // W
    double lostPercent = undefinedFigure;
    double loss = undefinedFigure;    // dB, with the SWR in it
    double swrTransmitterSide = undefinedFigure;
    double swrAntennaSide = undefinedFigure;
};
struct PowerBreakdown
{
    bool valid = false;
    double transmitter = undefinedFigure; // W
    double antenna = undefinedFigure;     // W
    double antennaPercent = undefinedFigure;
    QList<PowerShare> shares;
};
// From the carried figures (none where they are ranged).
PowerBreakdown powerBreakdown(const FeedLineFigures &figures, double power);
// From the exact chain, whose power went in behind `connectors` dB of the station's `power`.
PowerBreakdown powerBreakdown(const ChainResult &chain, double power, double connectors);

// The whole line's voltage and current as one: at its ends (the junctions), the highest and the
// lowest over every cable piece, where from the antenna, and the profile. Not valid without
// powers.
LineVoltage chainVoltage(const ChainResult &chain);
// The check of the piece whose voltage comes nearest its rating (over where any piece is); the
// first rated piece's where none is compared; none where no piece is rated.
VoltageCheck chainVoltageCheck(const ChainResult &chain);
