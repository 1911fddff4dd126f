// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"

#include <QObject>
#include <QString>

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;

// The velocity factor for one calculation: the cable's, or one typed. A typed one shows in
// bold with a note; "Wert des Kabels" brings the cable's back; a cable without one shows
// "unbekannt" and asks for it. The line window and the sweep window place its widgets.
class VelocityFactorField : public QObject
{
    Q_OBJECT

public:
    explicit VelocityFactorField(QWidget *parent);

    QDoubleSpinBox *spinBox() const { return m_spinBox; }
    QPushButton *resetButton() const { return m_reset; }
    QLabel *note() const { return m_note; }

    // The cable in force (none: nothing to show). Another cable, or the file's velocity
    // factor changed, brings the cable's; the same one again keeps a typed value.
    void setCable(const Cable *cable);
    // The velocity factor for the calculation: the file's to the last digit where the field
    // shows it (the field keeps four decimals), NaN where none is known or typed.
    double value() const;
    // Texts in the language in force.
    void retranslate();

signals:
    void changed();

private:
    void showState();

    QDoubleSpinBox *m_spinBox;
    QPushButton *m_reset;
    QLabel *m_note;
    bool m_hasCable = false;
    QString m_filePath;
    double m_fileVf;
};
