// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include "cabletypes/cable.h"
#include "physics/feedline.h"
#include "physics/lineimpedance.h"
#include "physics/antennamodel.h"
#include "physics/exposureanalysis.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A whole station in one file, NAME.station, JSON: the main window's inputs, the antenna's
// impedance and analyser sweep where the line and sweep windows have them, and the feed line
// piece by piece, each cable with a copy of its data so that the station computes the same
// on another machine. Keys this release does not know are kept when the file is saved again.
//
//   {"format": "velmora-station", "version": 1, "frequency_mhz", "power_w", "swr",
//    "swr_at": "antenna"|"transmitter", "extra_loss_db", "length_unit": "m"|"ft",
//    "antenna": {"r", "x"} or null, "sweep_file" or null,
//    "pieces": [{"kind": "cable", "file", "name", "length_m", "main": true, "k1", "k2",
//                "k3", "impedance_ohm", "velocity_factor", "capacitance_pf_per_m",
//                "points", "power_ratings", "power_ambient_c", "voltage_rating_v",
//                "voltage_rating_kind", "remarks"},
//               {"kind": "part", "name", "loss_db"}, ...],
//    "exposure": {"standard": "fcc"|"bemfv"|"icnirp", "ground_reflection", "duty" (null: the
//                 modes'), "on_minutes", "off_minutes", "distance_m" (null: none),
//                 "bands": [{"frequency_mhz", "used", "gain_dbi", "mode", "swr"}, ...]}}
//
// A file with the exposure evaluation is of version 2 (a release before reads none of it and
// refuses it rather than drop it unsaid); one without stays version 1. The antenna as a
// model, "antenna": {"model": {...}} (R and X beside it where the line window has them),
// makes it version 3, for the same reason.
//
// The model: {"shape": "dipole"|"invv"|"vertical"|"deck", "length_m", "height_m" (dipole),
// "apex_m", "angle_deg" (inverted V), "radials", "radial_length_m", "base_m" (vertical),
// "wire_mm", "material": "copper"|"aluminium"|"ccs", "ground": "average"|"poor"|"good"|"sea"|
// "perfect"|"free" or {"permittivity", "conductivity_s_per_m"}; a deck: "deck_file" and
// "deck", its text; a file's antenna ("file"): "file" and "points" [[MHz, R, X], ...]}. A file of a model alone (--antenna-model) is {"format": "velmora-antenna",
// "version": 1, "model": {...}}.

constexpr int stationFileVersion = 3; // the newest this release reads
constexpr int maxExposureBands = 64;

// The RF exposure window's settings, as a station keeps them.
struct StationExposure
{
    ExposureSettings settings; // the standard, the reflection, the minutes, the distance
    QList<ExposureBand> bands;
};
// A station file larger than this is no station: refused before it is read.
constexpr qint64 maxStationBytes = 4 * 1024 * 1024;
constexpr int maxStationPieces = 1000;

struct StationPiece
{
    LinePiece piece;
    QJsonObject unknown; // keys of a later release, kept
};

// What a station file holds; a missing optional key is not there (the window keeps its
// default for it).
struct Station
{
    std::optional<double> frequency; // MHz
    std::optional<double> power;     // W
    std::optional<double> swr;
    std::optional<LineEnd> swrAt;
    std::optional<double> extraLoss; // dB
    std::optional<bool> feet;        // the length unit
    std::optional<ComplexImpedance> antenna;
    std::optional<AntennaModel> antennaModel;
    QString sweepFile;               // empty: none
    QList<StationPiece> pieces;      // from the transmitter; one is the main run
    std::optional<StationExposure> exposure;
    QJsonObject unknown;             // top-level keys of a later release, kept
};

struct StationRead
{
    Station station;
    QStringList notes;  // cables taken from the file's copy, and why
};
// The station read, or why not: "file: reason" or "file:line: reason".
using StationReadResult = Result<StationRead>;

// Reads a station from bytes; `fileName` names them in messages. A cable piece's cable is the
// cable folder's (`folder`) of that file name where its data are the copy's; otherwise the
// copy, and a note says which and why.
StationReadResult parseStation(const QByteArray &bytes, const QString &fileName, const QList<Cable> &folder);
StationReadResult readStationFile(const QString &path, const QList<Cable> &folder);

// The station as its file holds it.
QByteArray stationJson(const Station &station);

// An antenna model as the files keep it, and back; a failure says "where: key: reason".
QJsonObject antennaModelObject(const AntennaModel &model);
Result<AntennaModel> antennaModelOf(const QJsonValue &model, const QString &where);
// A model's own file, read (refused with "file: reason" or "file:line: reason") and written
// as a new file only.
Result<AntennaModel> readAntennaModelFile(const QString &path);
SaveResult writeAntennaModelFile(const QString &path, const AntennaModel &model);
// Writes the file through a temporary file and a rename; the reason where it could not.
SaveResult writeStationFile(const QString &path, const Station &station);
