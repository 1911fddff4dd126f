// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/feedline.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"

#include <QDialog>
#include <QList>

class PowerBreakdownView;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The feed-line editor: the pieces from the transmitter to the antenna. A cable piece is a
// cable of the library with a length in the window's unit, a part a name and a loss. The
// main run is the main window's cable and length: shown, moved, never removed or changed
// here. Below, where the watts go for the main window's station, live.
class FeedLineDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FeedLineDialog(QWidget *parent = nullptr);
    ~FeedLineDialog() override;

    // The library's cables to choose from, and the station's line (with its main run, and the
    // connectors first where they lose anything, which are the main window's and stay there).
    void setLine(const QList<Cable> &cables, const LineInput &station, bool feet);
    const LinePieces &pieces() const { return m_pieces; }
    int currentPiece() const;
    void setCurrentPiece(int i);

    void addCable();
    void addPart();
    void removeCurrent();
    void moveCurrent(int by);

    QTableWidget *table() const { return m_table; }
    PowerBreakdownView *breakdown() const { return m_breakdown; }
    QLabel *summary() const { return m_summary; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    // The table anew after a piece came, went or moved; the figures after any change.
    void rebuild(int current);
    void recompute();
    void updateButtons();

    QList<Cable> m_cables;
    LinePieces m_pieces;
    LineInput m_station;
    bool m_feet = false;

    QLabel *m_intro;
    QTableWidget *m_table;
    QPushButton *m_addCable, *m_addPart, *m_remove, *m_up, *m_down;
    QLabel *m_hint;
    QLabel *m_summary;
    PowerBreakdownView *m_breakdown;
    QDialogButtonBox *m_buttons;
};
