// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/tunerstation.h"

#include <QList>
#include <QWidget>

class QLabel;
class QTableWidget;
class TunerControls;
class TunerSchematic;

// The line window's tuner: its controls, then where it should go at a glance (the places
// side by side, what the better one saves), the figures of each place, and each network drawn
// with its values.
class TunerPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TunerPanel(QWidget *parent = nullptr);

    TunerControls *controls() const { return m_controls; }
    // The tuner in the places asked for (none: the tuner is off), for the line `pieces` (behind
    // the connectors) at `frequency` MHz, which name the piece where a place has no figures.
    void setAnalysis(const TunerAnalysis &analysis, const LinePieces &pieces, double frequency);
    const QList<TunerStation> &stations() const { return m_analysis.places; }

    QLabel *verdict() const { return m_verdict; }
    QTableWidget *table() const { return m_table; }
    QList<TunerSchematic *> schematics() const { return m_schematics; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The reason's row as high as its text wraps in the columns' width.
    void fitReasonRow();
    void showStations();

    TunerControls *m_controls;
    QLabel *m_verdict;
    QTableWidget *m_table;
    QList<TunerSchematic *> m_schematics;
    TunerAnalysis m_analysis;
    LinePieces m_pieces;
    double m_frequency = 0;
};
