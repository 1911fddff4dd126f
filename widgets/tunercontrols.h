// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/tuner.h"

#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;

// What the user sets of a tuner: where it goes (none, in the shack, at the antenna, both to
// compare), its network, the coil's and the capacitors' Q ("unendlich" for a loss-free part),
// the largest capacitor of an L network and of a T and, for a T, its C2 (or the least loss).
// The line window and the sweep window place it.
class TunerControls : public QWidget
{
    Q_OBJECT

public:
    enum Place { None, Shack, Antenna, Both };

    // `compare`: "beide vergleichen" is offered.
    explicit TunerControls(bool compare, QWidget *parent = nullptr);

    Place place() const;
    TunerSettings settings() const;
    void retranslate();

signals:
    void changed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void showState();

    bool m_compare;
    QLabel *m_placeCaption, *m_networkCaption, *m_qCoilCaption, *m_qCapCaption, *m_cMaxLCaption, *m_cMaxCaption, *m_c2Caption;
    QComboBox *m_place, *m_network;
    QDoubleSpinBox *m_qCoil, *m_qCap, *m_cMaxL, *m_cMax, *m_c2;
};
