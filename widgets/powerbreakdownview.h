// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QWidget>

class QLabel;
class QTableWidget;

// One bar of the transmitter's power: each piece's loss in its colour, the antenna's share
// last.
class PowerBar : public QWidget
{
    Q_OBJECT

public:
    explicit PowerBar(QWidget *parent = nullptr);

    struct Segment
    {
        double watts = 0;
        QColor colour;
        QString name;
    };
    void setSegments(const QList<Segment> &segments);
    const QList<Segment> &segments() const { return m_segments; }

    QSize sizeHint() const override { return { 400, 28 }; }
    QSize minimumSizeHint() const override { return { 120, 24 }; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Segment> m_segments;
};

// Where the watts go: a table of the pieces and the antenna (the losses and the antenna's
// power add up to the transmitter's to the digit shown), and the bar.
class PowerBreakdownView : public QWidget
{
    Q_OBJECT

public:
    explicit PowerBreakdownView(QWidget *parent = nullptr);

    // `names`: one per share, in order. Invalid: the table empties and `note` says why.
    void setBreakdown(const PowerBreakdown &breakdown, const QStringList &names, const QString &note = QString());

    // The colour of piece i (and of its row and segment); the antenna's is its own.
    static QColor pieceColour(int i);
    static QColor antennaColour();

    QTableWidget *table() const { return m_table; }
    PowerBar *bar() const { return m_bar; }
    QLabel *note() const { return m_note; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showBreakdown();

    PowerBreakdown m_breakdown;
    QStringList m_names;
    QString m_noteText;
    QTableWidget *m_table;
    PowerBar *m_bar;
    QLabel *m_note;
};
