// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/antennaload.h"
#include "physics/exposureanalysis.h"
#include "physics/lineinput.h"
#include "station/stationfile.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QTableWidget;

// "Sicherheitsabstand": the RF exposure evaluation of the station's line, band by band. The
// figures follow every change; the bands ticked are the ones the station uses, and each has
// its own gain, mode and SWR.
class ExposureWindow : public QWidget {
    Q_OBJECT

public:
    enum Column {
        BandColumn,
        FrequencyColumn,
        GainColumn,
        ModeColumn,
        SwrColumn,
        LossColumn,
        AntennaColumn,
        AverageColumn,
        EirpColumn,
        LimitColumn,
        FirstDistanceColumn,
        SecondDistanceColumn,
        ColumnCount
    };

    explicit ExposureWindow(QWidget *parent = nullptr);

    // The main window's line (its power, pieces, connectors and SWR). The SWR goes to every
    // band's field; a band's own SWR typed later stays until the next line.
    void setLine(const LineInput &station);
    void setFeet(bool feet);
    // The antenna as the load of the bands it was computed on: their loss to it is the least
    // with or without a tuner (the most power there, the safe side), their SWR fields unused.
    void setAntenna(const QList<AntennaPoint> &antenna, const TunerSettings &tuner);

    const ExposureTable &table() const { return m_table; }
    // What a station file keeps of this window, and a station's settings shown (its bands by
    // their frequency; bands it does not name keep what they show).
    StationExposure stationExposure() const;
    void setStationExposure(const StationExposure &exposure);
    ExposureSettings settings() const;
    QList<ExposureBand> bands() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildTable();
    void retranslate();
    void recalculate();

    QLabel *m_stationLabel;
    QLabel *m_standardLabel;
    QComboBox *m_standard;
    QCheckBox *m_ground;
    QLabel *m_onLabel;
    QDoubleSpinBox *m_on;
    QLabel *m_offLabel;
    QDoubleSpinBox *m_off;
    QCheckBox *m_ownDuty;
    QDoubleSpinBox *m_duty;
    QCheckBox *m_atDistance;
    QDoubleSpinBox *m_distance;
    QTableWidget *m_view;
    QLabel *m_siteLabel;
    QLabel *m_noteLabel;
    LineInput m_line;
    bool m_feet = false;
    ExposureTable m_table;
    QList<AntennaPoint> m_antenna;
    TunerSettings m_tuner;
};
