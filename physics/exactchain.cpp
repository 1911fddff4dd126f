// SPDX-License-Identifier: GPL-3.0-or-later
// The exact chain: the line from one impedance at an end, every cable piece with its complex
// Zo, loss model and velocity factor; the power, voltage and current piece by piece.
#include "physics/exactchain.h"

#include "physics/cablefigures.h"
#include "rf/impedance.h"
#include "rf/power.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Solves a chain of line pieces from the impedance at one end, then answers questions about the
// result. lineChain walks the pieces from the end whose impedance is known, handing each piece's
// far impedance to the next, combines them into one line, and then walks again from the
// transmitter to share out the power. The other functions read only the finished ChainResult. They
// need its pieces and junctions, which stay empty after a problem, with a load that is not
// passive, or with ChainPowers::Without.
qsizetype ChainResult::overPiece() const
{
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Pieces run from the transmitter, so of several overloaded pieces the one nearest the
        // transmitter is returned.
        if (pieces.at(i).overRating || pieces.at(i).voltageCheck.over)
            return i;
    }
    return -1;
}

// Impedances come first, since a piece's loss depends on the load it sees; powers follow in a
// second walk, because the power into a piece is known only once the losses before it are.
ChainResult lineChain(const LineInput &in, ChainPowers powers)
{
    ChainResult r;
    const LinePieces &pieces = in.pieces;
    const qsizetype n = pieces.size();
    const qsizetype main = mainRunIndex(pieces);
    if (main < 0) {
        r.problem = LineProblem::NotComputable;
        // The problem is copied into `whole` too, so a caller that looks only at the whole line
        // also sees it.
        r.whole.problem = r.problem;
        return r;
    }
    const QList<double> r0 = pieceImpedances(pieces);
    // Each piece with the impedance at its one end that is known: from the antenna towards
    // the transmitter for a load, the other way for a reading.
    QList<LineImpedanceResult> results(n);
    ComplexImpedance z = in.impedance;
    const auto velocityFactorOf = [&](qsizetype i) {
        // The typed velocity factor replaces the cable's own for the main run alone, and only when
        // finite; NaN falls back to the cable.
        return i == main && std::isfinite(in.mainVelocityFactor) ? in.mainVelocityFactor : pieces.at(i).cable.velocityFactor;
    };
    // Captures `z` by reference: each call starts from the impedance the previous step left there,
    // so the pieces must be taken in order from the known end.
    const auto through = [&](qsizetype i, LineEnd at) {
        const LinePiece &piece = pieces.at(i);
        SectionInput one;
        one.frequency = in.frequency;
        one.length = piece.length;
        one.power = in.power; // the first piece's; the others' follow below
        one.velocityFactor = velocityFactorOf(i);
        one.impedance = z;
        one.at = at;
        return piece.isCable() ? lineImpedance(piece.cable, one) : attenuatorImpedance(r0.at(i), piece.loss, one);
    };
    bool passive = true;
    if (in.at == LineEnd::Antenna) {
        for (qsizetype i = n - 1; i >= 0; --i) {
            results[i] = through(i, LineEnd::Antenna);
            if (!results.at(i).valid()) {
                r.problem = results.at(i).problem;
                r.problemPiece = i;
                break;
            }
            passive = passive && results.at(i).passive();
            // This piece's input is the load of the next one towards the transmitter.
            z = results.at(i).input;
        }
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            results[i] = through(i, LineEnd::Transmitter);
            if (!results.at(i).valid()) {
                // An impedance on the way that no passive line shows: the reading asks for no
                // passive antenna; otherwise the piece has no figures at all.
                if (results.at(i).problem == LineProblem::ImpedanceNotPassive && i > 0) {
                    // The result stays valid here and the pieces further on keep default results.
                    // At the first piece the same problem belongs to the reading itself and is
                    // reported below.
                    passive = false;
                    break;
                }
                r.problem = results.at(i).problem;
                r.problemPiece = i;
                break;
            }
            passive = passive && results.at(i).passive();
            // Working from the transmitter, the load found for this piece is what the next one
            // shows at its input.
            z = results.at(i).load;
            if (!results.at(i).passive())
                break;
        }
    }
    if (!r.valid()) {
        r.whole.problem = r.problem;
        return r;
    }

    // The whole line as one: its ends against the nominal impedance at each.
    const double firstCableR0 = firstCableImpedance(pieces);
    LineImpedanceResult &w = r.whole;
    if (n == 1 && pieces.first().isCable()) {
        w = results.first();
    } else {
        const LineImpedanceResult &m = results.at(main);
        w.r0 = m.r0;
        w.zo = m.zo;
        w.gamma = m.gamma;
        // The electrical length of the whole line, every cable piece's; the wavelength the main
        // run's.
        w.length = m.length;
        w.length.degrees = w.length.wavelengths = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (pieces.at(i).isCable()) {
                // Parts that are not cables add nothing to the electrical length: cables of 90 and
                // 45 degrees with a connector between them make 135.
                w.length.degrees += results.at(i).length.degrees;
                w.length.wavelengths += results.at(i).length.wavelengths;
            }
        }
        w.input = results.first().input;
        w.load = in.at == LineEnd::Antenna ? in.impedance : results.last().load;
        w.loadNotPassive = !passive; // a piece on the way saw no passive load
        // The transmitter end is referred to the first cable's nominal impedance, the antenna end
        // to the last piece's.
        setEndFigures(w, firstCableR0, r0.last());
        w.matchedLoss = lineMatchedLoss(pieces, in.frequency);
        if (w.passive()) {
            // Losses in dB add up because each was worked out with the load its piece really has.
            // Pieces of 1 and 2 dB make 3 dB, so 100 W (50 dBm) arrives as 47 dBm, about 50 W.
            double total = 0;
            for (const LineImpedanceResult &piece : std::as_const(results))
                total += piece.totalLoss;
            w.totalLoss = total;
            w.powerLoad = powerBehindLoss(in.power, total);
            if (in.power > 0)
                w.powerLoadDbm = dbm(in.power) - total;
        }
        // An infinite figure becomes an undefined one, so only a finite number or NaN is passed
        // on.
        if (!std::isfinite(w.gammaLoad))
            w.gammaLoad = undefinedFigure;
        if (!std::isfinite(w.gammaInput))
            w.gammaInput = undefinedFigure;
    }
    if (!w.passive() || powers == ChainPowers::Without)
        return r; // the impedances as far as they go; no powers

    // The power piece by piece, the junctions, the voltage along each cable.
    double power = in.power;
    // Starts at the transmitter and counts down by the length of each cable piece; other parts
    // take up no length.
    double fromAntenna = lineLength(pieces);
    r.junctions.reserve(n + 1);
    const auto junction = [&](const ComplexImpedance &impedance, double swrR0, double netPower, double at) {
        ChainJunction j;
        j.impedance = impedance;
        j.r0 = swrR0;
        j.swr = swrOf(impedance, swrR0);
        // Only the resistance takes up power, so I = sqrt(P/R) and V = I*|Z|. 100 W into 50+j50
        // ohm gives 1.41 A and, with |Z| = 70.7 ohm, 100 V.
        if (impedance.real() > 0 && !isOpenCircuit(impedance) && netPower >= 0) {
            j.voltage = std::sqrt(netPower / impedance.real()) * std::abs(impedance);
            j.current = j.voltage / std::abs(impedance);
        } else if (isOpenCircuit(impedance) || impedance.real() == 0) {
            j.current = 0;
        }
        j.fromAntenna = at;
        return j;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const LinePiece &piece = pieces.at(i);
        ChainPiece p;
        p.line = results.at(i);
        p.powerIn = power;
        // An infinite loss lets nothing through, so the pieces behind it get 0 W.
        const double out = std::isinf(p.line.totalLoss) ? 0.0 : powerBehindLoss(power, p.line.totalLoss);
        p.lost = power - out;
        // Every piece was solved with the power of the whole line. That is right for the first
        // one; the later ones get their load power from what really reaches them.
        if (i > 0) {
            p.line.powerLoad = out;
            p.line.powerLoadDbm = power > 0 ? dbm(power) - p.line.totalLoss : undefinedFigure;
        }
        // The impedance at a piece's input is the load of the piece before it, so its SWR refers
        // to that piece's nominal impedance; the first junction has none before it and uses the
        // first cable's.
        r.junctions << junction(p.line.input, i == 0 ? firstCableR0 : r0.at(i - 1), power, fromAntenna);
        // Subtracted before it is stored, so the piece keeps the distance of its antenna end.
        // Cables of 20 m and 10 m start from 30 m and store 10 m, then 0 m.
        fromAntenna -= piece.isCable() ? piece.length : 0;
        p.fromAntenna = fromAntenna;
        if (piece.isCable()) {
            SectionInput one;
            one.frequency = in.frequency;
            one.length = piece.length;
            one.power = power;
            one.velocityFactor = velocityFactorOf(i);
            one.impedance = p.line.load;
            p.voltage = lineVoltage(one, p.line);
            p.rating = powerRating(piece.cable, in.frequency);
            // The SWR in the piece: the higher one, at its antenna end.
            p.deratingSwr = std::max(p.line.swrLoad, p.line.swrInput);
            // A rating of 500 W at an SWR of 2 leaves 250 W. If the rating is NaN the comparison
            // below is false, and the piece does not count as over.
            p.deratedRating = p.rating / p.deratingSwr;
            p.overRating = power > p.deratedRating;
            if (p.voltage.valid())
                p.voltageCheck = checkVoltage(piece.cable, p.voltage.maxVoltage);
        }
        power = out;
        r.pieces << p;
    }
    r.junctions << junction(w.load, r0.last(), power, 0);
    // Pieces are stored from the transmitter but the profile runs from the antenna, hence the
    // reverse order. Each profile counts from its own piece's antenna end and is shifted by that
    // end's distance.
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (const LineVoltagePoint &point : std::as_const(r.pieces.at(i).voltage.profile))
            r.profile.append({ point.fromAntenna + r.pieces.at(i).fromAntenna, point.voltage, point.current });
    }
    return r;
}

LineVoltage chainVoltage(const ChainResult &chain)
{
    LineVoltage v;
    if (chain.junctions.size() < 2)
        return v;
    // One cable: the line's own figures, to the bit.
    if (chain.pieces.size() == 1)
        return chain.pieces.first().voltage;
    v.inputVoltage = chain.junctions.first().voltage;
    v.inputCurrent = chain.junctions.first().current;
    v.loadVoltage = chain.junctions.last().voltage;
    v.loadCurrent = chain.junctions.last().current;
    // Starting values that the first valid piece replaces; a maximum still below 0 after the loop
    // means no piece had a valid voltage.
    v.maxVoltage = v.maxCurrent = -1;
    v.minVoltage = v.minCurrent = std::numeric_limits<double>::infinity();
    for (const ChainPiece &p : chain.pieces) {
        const LineVoltage &w = p.voltage;
        if (!w.valid())
            continue;
        // On a tie the piece nearer the transmitter keeps the position, since only a higher value
        // replaces it.
        if (w.maxVoltage > v.maxVoltage) {
            v.maxVoltage = w.maxVoltage;
            v.maxVoltageFromAntenna = w.maxVoltageFromAntenna + p.fromAntenna;
        }
        if (w.maxCurrent > v.maxCurrent) {
            v.maxCurrent = w.maxCurrent;
            v.maxCurrentFromAntenna = w.maxCurrentFromAntenna + p.fromAntenna;
        }
        v.minVoltage = std::min(v.minVoltage, w.minVoltage);
        v.minCurrent = std::min(v.minCurrent, w.minCurrent);
    }
    // Returns a fresh result, so the end figures already filled in above do not go out without a
    // maximum.
    if (v.maxVoltage < 0)
        return LineVoltage();
    v.profile = chain.profile;
    return v;
}

// Keeps the best candidate so far: the first piece over its rating stays, otherwise the highest
// percentage wins, and a merely rated piece serves until one compares. Percentages of 60, 85 and
// 70 give the second piece.
VoltageCheck chainVoltageCheck(const ChainResult &chain)
{
    VoltageCheck best;
    for (qsizetype i = 0; i < chain.pieces.size(); ++i) {
        VoltageCheck c = chain.pieces.at(i).voltageCheck;
        // Set before the copy, so the chosen check carries the index of its piece.
        c.piece = i;
        if (c.over && !best.over)
            best = c;
        else if (!best.over && c.compares() && (!best.compares() || c.percent > best.percent))
            best = c;
        else if (!best.rated && c.rated)
            best = c;
    }
    return best;
}

LinePath chainPath(const ChainResult &chain, const LinePieces &pieces)
{
    LinePath path;
    // Both lists are read with the same index below, so they must be equally long.
    if (!chain.valid() || chain.pieces.size() != pieces.size())
        return path;
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        const LineImpedanceResult &r = chain.pieces.at(i).line;
        if (!pieces.at(i).isCable()) {
            // Only a part at the antenna end adds its load; further on, the last point of the path
            // already stands there.
            if (path.points.isEmpty())
                path.points << r.load;
            path.points << r.input;
            continue;
        }
        SectionInput one;
        one.length = pieces.at(i).length;
        const LinePath p = linePath(one, r);
        path.capped = path.capped || p.capped;
        // A piece's path begins where the previous one ended, so its first point is dropped: five
        // points add four. A capped path is appended whole.
        path.points << (path.points.isEmpty() || p.capped ? p.points : p.points.mid(1));
    }
    return path;
}
