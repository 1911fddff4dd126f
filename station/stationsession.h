// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/linepieces.h"
#include "station/stationfile.h"

#include <QHash>
#include <QJsonObject>
#include <QList>

#include <optional>

// A station opened in the window and saved again, apart from the window: its line with an
// identity for every piece, the keys of a later release it had (kept for the next save), and
// the cables of its own that the cable folder lacks.

// The data of a cable that a station keeps, the same in both: the name, k1 to k3, the nominal
// impedance, the velocity factor, the capacitance, the ambient, the voltage rating and its
// kind, the model's limit, every power rating and the datasheet's span.
bool sameCableData(const Cable &a, const Cable &b);

// Where `cable` stands in `list`: the same file; a station's own copy (no file) where a copy
// with the same data is; -1 where it is not there.
qsizetype cableIndex(const QList<Cable> &list, const Cable &cable);

class StationSession
{
public:
    // The line of `station` for the window: every piece with an identity of its own, the keys
    // of a later release kept by it. The station's own cables that `copies` lacks (by their
    // data) are added to it: the window's list offers them beside the folder's.
    LinePieces open(const Station &station, QList<Cable> *copies);

    // The station to save: `inputs` (the window's figures), `line` (its pieces), and what the
    // opened file had that the window does not show: the keys of a later release, the
    // antenna, the sweep file and the exposure evaluation where the window gives none.
    Station station(const Station &inputs, const LinePieces &line) const;

    // What the opened station had: the antenna's impedance (and model), the sweep file.
    const std::optional<ComplexImpedance> &antenna() const { return m_antenna; }
    const std::optional<AntennaModel> &antennaModel() const { return m_antennaModel; }
    const QString &sweepFile() const { return m_sweepFile; }
    const std::optional<StationExposure> &exposure() const { return m_exposure; }

private:
    QJsonObject m_unknown;
    QHash<quint32, QJsonObject> m_pieceUnknown;
    quint32 m_lastId = 0;
    std::optional<ComplexImpedance> m_antenna;
    std::optional<AntennaModel> m_antennaModel;
    QString m_sweepFile;
    std::optional<StationExposure> m_exposure;
};
