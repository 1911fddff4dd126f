// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/stationsession.h"

#include <cmath>

// Carries a station through a window session and back. open() turns the file's pieces into a line
// with a fresh id for each, and sets aside what the window does not show; station() merges that
// with the window's inputs and line for the next save. Unknown keys of a piece are found again by
// its id, so a piece must keep its id between the two calls. Cables are compared figure by figure,
// two NaN figures counting as equal.
bool sameCableData(const Cable &a, const Cable &b)
{
    const auto same = [](double x, double y) { return std::isnan(x) ? std::isnan(y) : x == y; };
    bool ok = a.name == b.name && same(a.k1, b.k1) && same(a.k2, b.k2) && same(a.k3, b.k3)
            && same(a.impedance, b.impedance) && same(a.velocityFactor, b.velocityFactor)
            && same(a.capacitance, b.capacitance) && same(a.ambient, b.ambient)
            && same(a.voltageRating, b.voltageRating) && a.voltageKind == b.voltageKind && same(a.validFrom, b.validFrom)
            && a.powerRating.size() == b.powerRating.size();
    for (int i = 0; ok && i < a.powerRating.size(); ++i)
        ok = same(a.powerRating.at(i).frequency, b.powerRating.at(i).frequency)
                && same(a.powerRating.at(i).watts, b.powerRating.at(i).watts);
    const FrequencySpan sa = a.span(), sb = b.span();
    return ok && sa.valid() == sb.valid() && (!sa.valid() || (sa.low == sb.low && sa.high == sb.high));
}

qsizetype cableIndex(const QList<Cable> &list, const Cable &cable)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        const Cable &c = list.at(i);
        if (cable.filePath.isEmpty() ? c.filePath.isEmpty() && sameCableData(c, cable) : c.filePath == cable.filePath)
            return i;
    }
    return -1;
}

LinePieces StationSession::open(const Station &station, QList<Cable> *copies)
{
    m_pieceUnknown.clear();
    LinePieces line;
    for (const StationPiece &sp : station.pieces) {
        LinePiece piece = sp.piece;
        // The counter is not reset by a new open(), so a second station's ids go on after the
        // first's.
        piece.id = ++m_lastId;
        if (!sp.unknown.isEmpty())
            m_pieceUnknown.insert(piece.id, sp.unknown);
        // The search sees copies added earlier in this loop, so two pieces with the same copy add
        // it once.
        if (piece.isCable() && piece.cable.filePath.isEmpty() && cableIndex(*copies, piece.cable) < 0)
            *copies << piece.cable;
        line << piece;
    }
    m_unknown = station.unknown;
    m_antenna = station.antenna;
    m_antennaModel = station.antennaModel;
    m_sweepFile = station.sweepFile;
    m_exposure = station.exposure;
    return line;
}

Station StationSession::station(const Station &inputs, const LinePieces &line) const
{
    Station s = inputs;
    if (!s.antenna)
        s.antenna = m_antenna;
    if (!s.antennaModel)
        s.antennaModel = m_antennaModel;
    if (s.sweepFile.isEmpty())
        s.sweepFile = m_sweepFile;
    if (!s.exposure)
        s.exposure = m_exposure;
    s.unknown = m_unknown;
    s.pieces.clear();
    // value() gives an empty object for an id without an entry, such as a piece added in the
    // window.
    for (const LinePiece &piece : line)
        s.pieces << StationPiece { piece, m_pieceUnknown.value(piece.id) };
    return s;
}
