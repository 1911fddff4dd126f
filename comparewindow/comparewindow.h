// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "comparewindow/comparemodel.h"

#include <QWidget>

class CableChart;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// Which cable for my band and my length: every cable of the library in a table with its
// figures for the main window's station, sorted by loss, and the checked ones as curves.
// Not modal; the main window keeps it up to date.
class CompareWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CompareWindow(QWidget *parent = nullptr);
    ~CompareWindow() override;

    void setCables(const QList<Cable> &cables);
    // The station's line, whose main run each cable becomes (the other pieces kept).
    void setInput(const LineInput &station);
    // The per-100 column in dB per 100 ft instead of per 100 m.
    void setFeet(bool feet);
    // Checks the cable of this file (the main window's cable, when the window opens).
    void check(const QString &filePath);

    // The rows as shown (sorted and filtered) as CSV: what `velmora compare --csv` writes
    // for them, with the station's inputs on every row.
    QByteArray csv() const;
    // Writes the table as CSV, or the chart as PNG for a name ending in ".png". Empty
    // when written, otherwise why not.
    Outcome saveTo(const QString &path) const;

    CompareModel *model() const { return m_model; }
    CompareProxy *proxy() const { return m_proxy; }
    CableChart *chart() const { return m_chart; }

signals:
    // A row was double-clicked: make this cable the main window's.
    void cableActivated(const QString &filePath);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitColumns();
    void retranslate();
    void save();
    // What a saved chart says it shows: the station the figures are for.
    QString pictureCaption() const;

    CompareModel *m_model;
    CompareProxy *m_proxy;
    QLabel *m_filterLabel;
    QLineEdit *m_filter;
    QTableView *m_table;
    CableChart *m_chart;
    QPushButton *m_save;
    QLabel *m_note;
};
