// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/antennaload.h"

#include "rf/constants.h"

#include <algorithm>
#include <cmath>

namespace {

// The line comes by value, so the caller's stays as it is and serves again for the next band. `at`
// and `impedance` go together: the impedance counts at the antenna's end.
LineInput atAntenna(LineInput in, const AntennaPoint &point)
{
    in.frequency = point.frequency;
    in.at = LineEnd::Antenna;
    in.impedance = point.impedance;
    return in;
}

} // namespace

QList<AntennaPoint> antennaPoints(const QList<SweepPoint> &points)
{
    QList<AntennaPoint> list;
    for (const SweepPoint &p : points)
        list << AntennaPoint { p.frequency, p.impedance };
    return list;
}

QList<AntennaBand> analyseAntennaBands(const LineInput &line, const QList<AntennaPoint> &antenna, const TunerSettings &settings)
{
    QList<AntennaBand> bands;
    for (const AntennaPoint &point : antenna) {
        AntennaBand band;
        band.antenna = point;
        band.input = atAntenna(line, point);
        band.line = analyseLineAt(band.input);
        band.tuner = analyseTuner(band.input, settings, TunerPlaces::Both);
        bands << band;
    }
    return bands;
}

double leastLossToAntenna(const AntennaBand &band)
{
    // NaN where the line has no figures. The comparison in the loop is negated for that case: with
    // a tuner at 1.2 dB, 1.2 >= NaN is false, so 1.2 is taken.
    double least = band.line.valid() ? band.line.whole().totalLoss : undefinedFigure;
    // The line's own figure counts from behind the connectors: add them.
    if (std::isfinite(least))
        least += lineMatchedLoss(band.input.pieces, band.antenna.frequency) - lineMatchedLoss(band.line.pieces, band.antenna.frequency);
    for (const TunerStation &t : band.tuner.places) {
        if (t.valid() && std::isfinite(t.totalLoss) && !(t.totalLoss >= least))
            least = t.totalLoss;
    }
    return least;
}

LineInput withMainRunLength(LineInput in, double length)
{
    const qsizetype main = mainRunIndex(in.pieces);
    if (main >= 0) {
        in.pieces[main].length = length;
        // The old length in feet would contradict the new one in metres.
        in.pieces[main].lengthFeet = undefinedFigure;
    }
    return in;
}

QList<double> chartLengths(double from, double to, double step)
{
    QList<double> lengths;
    // Written as negations so that NaN is refused along with a zero step or a reversed range.
    if (!(step > 0) || !(to >= from) || !std::isfinite(from) || !std::isfinite(to))
        return lengths;
    // Each length from the start, not added up: no drift of the last digits.
    for (int i = 0; lengths.size() < maxChartLengths; ++i) {
        const double length = from + i * step;
        if (length > to * (1 + 1e-12))
            break;
        lengths << length;
    }
    // From 5 to 10 in steps of 2 the loop gives 5, 7 and 9; 10 is added here. The tolerance keeps
    // a last step that rounding left just under `to` from getting a near twin.
    if (!lengths.isEmpty() && lengths.last() < to * (1 - 1e-12) && lengths.size() < maxChartLengths)
        lengths << to;
    return lengths;
}

LengthChart analyseLineLengths(const LineInput &line, const QList<AntennaPoint> &antenna, const TunerSettings &settings,
                               const QList<double> &lengths)
{
    LengthChart chart;
    chart.antenna = antenna;
    double least = undefinedFigure;
    for (const double length : lengths) {
        LengthRow row;
        row.length = length;
        const LineInput in = withMainRunLength(line, length);
        // Must stay the first argument of std::max below: max(NaN, 2) gives NaN back, max(2, NaN)
        // would give 2 and hide the band without a match.
        double worst = -std::numeric_limits<double>::infinity();
        for (const AntennaPoint &point : antenna) {
            row.bands << tunerStation(atAntenna(in, point), settings, LineEnd::Transmitter);
            const TunerStation &t = row.bands.last();
            // NaN stays NaN: a band without a match leaves the length without a worst band.
            worst = t.valid() && std::isfinite(t.totalLoss) ? std::max(worst, t.totalLoss) : undefinedFigure;
        }
        row.worst = antenna.isEmpty() ? undefinedFigure : worst;
        if (row.allMatch() && !(row.worst >= least))
            least = row.worst;
        chart.rows << row;
    }
    // A second pass, as the least is known only after the last row. Where no length matches on
    // every band, `best` stays empty.
    for (qsizetype i = 0; i < chart.rows.size(); ++i) {
        if (chart.rows.at(i).allMatch() && chart.rows.at(i).worst <= least + tunerTie)
            chart.best << i;
    }
    return chart;
}

double chartEnd(const LineInput &line, double lowestMhz)
{
    const double vf = mainVelocityFactor(line);
    // Without a velocity factor the wavelength in free space is used: 42.8 m at 3.5 MHz. At 28 MHz
    // half a wave is 5.4 m, so the minimum of 10 m holds.
    const double half = (std::isfinite(vf) ? vf : 1) * speedOfLight / (lowestMhz * 1e6) / 2;
    return std::max(chartStart + 5, half);
}
