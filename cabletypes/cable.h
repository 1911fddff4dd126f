// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/atomicfile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cmath>
#include <limits>


// The frequencies that a cable's support points reach, in MHz: the lowest and the highest
// frequency of the rows with f > 0 and d > 0. Invalid for a cable without such rows (an
// old file with coefficients only).
struct FrequencySpan
{
    double low = std::numeric_limits<double>::quiet_NaN();
    double high = std::numeric_limits<double>::quiet_NaN();

    bool valid() const { return std::isfinite(low) && std::isfinite(high); }
    // True when `frequency` lies outside a valid span: the model's figure there is an
    // extrapolation, an estimate beyond what the datasheet says.
    bool excludes(double frequency) const { return valid() && (frequency < low || frequency > high); }
};

// The kind of a published voltage rating: an RF peak voltage, an rms operating voltage, a
// DC test voltage, a building-code (safety) rating, or one whose kind the source does not say.
enum class VoltageKind { RfPeak, RmsOperating, DcTest, Safety, Unknown };

// The kind's key in a cable file ("rf_peak", "rms_operating", "dc_test", "safety",
// "unknown"), and back; false for any other text.
QString voltageKindKey(VoltageKind kind);
bool voltageKindOfKey(const QString &key, VoltageKind *kind);

// One published power rating of a cable: the maximum average power at a matched line.
struct PowerRatingPoint
{
    double frequency; // MHz, above 0
    double watts;     // W, above 0
};

// One cable type: its texts, the file that holds it, ten support points (MHz, dB per
// 100 m), the coefficients of the loss model k1 + k2*f + k3*sqrt(f) in dB per metre, and
// the electrical data of its datasheet.
struct Cable
{
    // Defaults, without a file: a new cable gets its file name where it is saved.
    Cable();
    // The same defaults with a given file path: for records read from their file right
    // away.
    explicit Cable(const QString &path);

    QString name;
    QString remarks;
    QString dealer;
    QString manufacturer;
    QString filePath;
    double f[10];
    double d[10];
    bool used[10];
    // The file holds no byte: no cable at all (a name a save reserves for a moment, or an
    // empty file of the user's). It has no figures.
    bool emptyFile = false;
    double k1 = 1.0;
    double k2 = 1.0;
    double k3 = 0.0;
    double error = 0.0;

    // Electrical data; NaN (or no points) where the file gives none.
    double impedance;      // nominal characteristic impedance, ohm, above 0
    double velocityFactor; // 0 < VF <= 1
    double capacitance;    // pF per metre, above 0; informative only
    QList<PowerRatingPoint> powerRating; // by frequency; at most maxPowerRatingPoints
    double ambient;        // degrees Celsius the power ratings hold for
    double voltageRating;  // V, of the kind below; NaN where the file gives none
    VoltageKind voltageKind = VoltageKind::Unknown;
    // MHz: below it the loss model does not hold (a copper-clad wire's cladding is thinner than
    // three skin depths there, and the current reaches the steel); NaN where no such limit.
    double validFrom;
    static constexpr int maxPowerRatingPoints = 64;
    // Values in the file that are no number or out of their range, by key: they count as
    // absent, and save writes them back as they were (nothing the user typed is lost).
    QMap<QString, QString> keptTexts;
    // The bytes of each kept text's value as the file has them: a save writes them back
    // as they are, so that the text reads the same however the settings reader decodes it.
    // A kept text without bytes (made by the program) is written through the encoder.
    QMap<QString, QByteArray> keptBytes;

    // The nominal impedance: the file's, or 50 ohm.
    double nominalImpedance() const;

    // Writes the record to filePath (INI, keys of other programs kept). The file is
    // replaced as a whole only once the new content is complete. False when it could
    // not be written (with the reason); the file then keeps its old content.
    SaveResult save() const;
    // Writes the record as a new file: filePath when that name is free, otherwise the
    // next free name "<stem>_2.cbl", "<stem>_3.cbl", ...; never replaces a file, also
    // when another process saves at the same moment. Gives the path written, or the
    // reason why nothing was written.
    SaveResult saveAsNew() const;
    // Sets filePath to `path` and reads the record from that file. Missing keys keep
    // the field's value ("error" becomes 0); a value that is not a number reads as 0.
    // The electrical data are read as absent (NaN, no points) when missing or invalid.
    // A text with an unquoted comma, which the settings reader splits into a list,
    // reads as what was written: its parts joined by ", ".
    void load(const QString &path);
    // Reads as load does; false when the file is there but holds no byte (emptyFile).
    bool loadFile(const QString &path);

    // Attenuation of `length` metres at `frequency` MHz, in dB (may be negative or NaN).
    double attenuation(double frequency, double length) const;
    // The span of the support points.
    FrequencySpan span() const;
};

// The ranges of the electrical data in a cable file; a value outside its range is absent.
inline bool validImpedance(double ohm) { return ohm > 0 && ohm < 1e6; }
inline bool validVelocityFactor(double vf) { return vf > 0 && vf <= 1; }
inline bool validCapacitance(double pfPerMetre) { return pfPerMetre > 0 && pfPerMetre < 1e6; }
inline bool validAmbient(double celsius) { return celsius >= -100 && celsius <= 200; }
inline bool validVoltageRating(double volts) { return volts > 0 && volts < 1e6; }
inline bool validModelLimit(double mhz) { return mhz > 0 && mhz < 1e9; }
inline bool validRatingPoint(double mhz, double watts)
{
    return mhz > 0 && mhz < 1e9 && watts > 0 && watts < 1e12;
}

// The keys among `keys` that the cable file at `path` does not hold (all of them when it
// is no readable file).
QStringList absentKeys(const QString &path, const QStringList &keys);

// The loss model of a cable type: k1 + k2*f + k3*sqrt(f) dB per metre at f MHz (k1 the
// constant part, k2 the dielectric's, growing with f, k3 the conductor's, with the skin
// effect's sqrt(f)). Every loss of the program comes from here.
double lossPerMetre(double k1, double k2, double k3, double frequency);

// The model per 100 m, 100 * lossPerMetre(k1, k2, k3, f), with par = {k1, k2, k3}: the
// callback form the curve fit expects.
double attenuationModel(double f, const double *par);
