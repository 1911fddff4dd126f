// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/lineinput.h"
#include "physics/sweep.h"
#include "physics/tunerstation.h"

#include <QGroupBox>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class TunerControls;

// The sweep window's tuner: set at one frequency of the sweep (in the shack or at the
// antenna), and how far its setting carries across the band.
class SweepTunerBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit SweepTunerBox(QWidget *parent = nullptr);

    TunerControls *controls() const { return m_controls; }
    void setFrequency(double frequency);
    // A new sweep: the tuner is set at its centre until the user says otherwise, and only
    // within the sweep (a frequency beyond it would be the nearest end's, unsaid).
    void setSpan(const QList<SweepPoint> &points);
    // Sets the tuner for the sweep `result` through `input` (none where there is no line) and
    // says how far the setting carries, or why there is none.
    void retune(const SweepResult &result, const LineInput &input, bool withLine);
    // The tuner as set, and the SWR the transmitter sees with it at every point; empty where
    // none is set.
    const TunedSweep &tuned() const { return m_tuned; }
    void retranslate();

signals:
    // The tuner's parts, place or frequency changed.
    void changed();
    // "Take the pointer's frequency" was pressed.
    void pointerFrequencyWanted();

private:
    TunerControls *m_controls;
    QLabel *m_tuneAtCaption;
    QDoubleSpinBox *m_tuneAt;
    QPushButton *m_tuneAtPointer;
    QLabel *m_note;
    TunedSweep m_tuned;
};
