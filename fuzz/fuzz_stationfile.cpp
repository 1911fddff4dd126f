// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a station file. Reading must never crash; a refusal names
// the file. A station that is read writes back to a file that reads the same. Its line,
// whatever the pieces, keeps the energy: the pieces' losses and the power at the antenna add
// up to the power put in, in the carried figures and in the exact chain for a few loads, and
// a range runs from its low to its high end. Its exposure evaluation, where it has one, gives
// a distance only outside the near field and never more average power than reaches the antenna.

#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"
#include "physics/exposureanalysis.h"
#include "station/stationfile.h"

#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-6 * std::max({ 1.0, std::fabs(a), std::fabs(b) });
}

void checkLine(const LineInput &in)
{
    const LinePieces &pieces = in.pieces;
    const FeedLineAnalysis line = analyseFeedLine(in);
    const FeedLineFigures &f = line.line;
    if (f.ranged) {
        for (const FigureRange &r : { f.totalLoss, f.powerAntenna, f.swrOtherEnd }) {
            if (r.valid() && !(r.low <= r.high))
                std::abort();
        }
    } else if (!f.pieces.isEmpty() && std::isfinite(f.line.powerAntenna)) {
        double lost = 0;
        for (const PieceFigures &p : f.pieces)
            lost += p.lost;
        if (!near(lost + f.line.powerAntenna, in.power))
            std::abort();
    }
    // The chain samples the voltage along every piece, up to a million points a piece: the
    // energy is checked on lines of at most some thousand wavelengths a piece.
    for (const LinePiece &piece : pieces) {
        if (piece.isCable() && !(piece.length * in.frequency / (300 * piece.cable.velocityFactor) < 1000))
            return;
    }
    for (const ComplexImpedance &load : { ComplexImpedance(50, 0), ComplexImpedance(5, -300), ComplexImpedance(2000, 900) }) {
        LineInput chain = in;
        chain.impedance = load;
        chain.at = LineEnd::Antenna;
        const ChainResult r = lineChain(chain);
        if (!r.valid() || !r.whole.passive() || r.pieces.isEmpty())
            continue;
        if (r.junctions.size() != pieces.size() + 1)
            std::abort();
        // Each cable piece by its two-port, apart from the loss formula: the voltage and current
        // at its input carried to its output; the power there is what the chain says is left.
        for (qsizetype i = 0; i < r.pieces.size(); ++i) {
            const ChainPiece &p = r.pieces.at(i);
            if (!(p.lost >= -1e-9 * in.power))
                std::abort(); // a passive piece gains nothing
            const LineImpedanceResult &l = p.line;
            const double out = p.powerIn - p.lost;
            if (!pieces.at(i).isCable()) {
                // A matched attenuator with a mismatched load: of the power in, a(1 - rho^2) /
                // (a^2 - rho^2) comes out, a its loss as a power ratio, rho the load's reflection.
                const double a = std::pow(10.0, pieces.at(i).loss / 10);
                const double rho = std::abs((l.load - l.r0) / (l.load + l.r0));
                if (std::isfinite(rho) && rho < 0.999 && !near(out, p.powerIn * a * (1 - rho * rho) / (a * a - rho * rho)))
                    std::abort();
                continue;
            }
            const std::complex<double> gl = l.gamma * pieces.at(i).length;
            // (Beyond some 90 dB the two terms cancel to below the rounding of either.)
            if (!(gl.real() < 10) || !(p.powerIn > 1e-6) || !(l.input.real() > 1e-6) || !(std::abs(l.input) < 1e9))
                continue;
            const std::complex<double> v = std::sqrt(p.powerIn / (1.0 / l.input).real());
            const std::complex<double> current = v / l.input;
            const std::complex<double> vOut = v * std::cosh(gl) - current * l.zo * std::sinh(gl);
            const std::complex<double> iOut = current * std::cosh(gl) - v / l.zo * std::sinh(gl);
            const double twoPort = (vOut * std::conj(iOut)).real();
            if (std::fabs(twoPort - out) > 1e-6 * p.powerIn)
                std::abort();
        }
        const PowerBreakdown b = powerBreakdown(r, in.power, 0);
        if (!b.valid())
            std::abort();
        double lost = 0;
        for (const PowerShare &share : b.shares)
            lost += share.lost;
        if (!near(lost + b.antenna, in.power) || !near(b.antenna, r.whole.powerLoad))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = QStringLiteral("f.station");
    const StationReadResult r = parseStation(bytes, name, {});
    if (!r) {
        if (!r.error().startsWith(name + QLatin1Char(':')))
            std::abort();
        return 0;
    }
    const Station &s = r->station;
    if (s.pieces.isEmpty() || mainRunIndex([&] {
            LinePieces p;
            for (const StationPiece &sp : s.pieces)
                p << sp.piece;
            return p;
        }()) < 0)
        std::abort();

    // What is read is written back, and reads the same.
    const StationReadResult again = parseStation(stationJson(s), name, {});
    if (!again || again->station.pieces.size() != s.pieces.size() || stationJson(again->station) != stationJson(s))
        std::abort();

    LinePieces pieces;
    for (const StationPiece &sp : s.pieces)
        pieces << sp.piece;
    if (pieces.size() > 64)
        return 0; // the energy is checked on lines of a station's size
    LineInput in = piecesLine(pieces, s.frequency.value_or(14.2), s.power.value_or(100), s.extraLoss.value_or(0));
    in.swr = s.swr.value_or(1.5);
    in.at = s.swrAt.value_or(LineEnd::Antenna);
    checkLine(in);
    // The exposure evaluation of the station's bands: a distance given only outside the near
    // field, a share of the time within (0, 1], never more average power than at the antenna.
    if (s.exposure) {
        const ExposureTable table = analyseExposureTable(in, s.exposure->bands, s.exposure->settings);
        for (const ExposureResult &band : table.bands) {
            for (const ExposureAssessment &a : band.assessments) {
                if (a.farFieldValid && !(a.farFieldDistance >= a.nearFieldEdge))
                    std::abort();
                if (!(a.timeFactor > 0 && a.timeFactor <= 1) || !(a.dutyFactor >= 0 && a.dutyFactor <= 1))
                    std::abort();
                if (std::isfinite(band.powerAntenna) && !(a.averagePower <= band.powerAntenna * (1 + 1e-12)))
                    std::abort();
            }
        }
    }
    return 0;
}
