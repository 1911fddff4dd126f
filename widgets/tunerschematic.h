// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "reports/tunertext.h"

#include "physics/tuner.h"

#include <QWidget>

// The tuner's network drawn (QPainter): the transmitter on the left, its load on the right,
// each part in its place (in series on the upper wire, or across to the lower one) with its
// name and value.
class TunerSchematic : public QWidget
{
    Q_OBJECT

public:
    explicit TunerSchematic(QWidget *parent = nullptr);

    // The network to draw and the names of its two ends; a caption over it. No elements and no
    // match: `note` stands in its place.
    void setNetwork(const TunerResult &tuner, const QString &caption, const QString &source, const QString &load,
                    const QString &note = QString());
    const TunerResult &network() const { return m_tuner; }
    // The labels as drawn, from the transmitter: "C1 57.5 pF", "L 0.755 µH", ...
    QStringList labels() const { return tunerPartLabels(m_tuner); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TunerResult m_tuner;
    QString m_caption, m_source, m_load, m_note;
};
