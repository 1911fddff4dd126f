// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/velocityfactorfield.h"

#include "widgets/numberspinbox.h"
#include "rf/constants.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

// Keeps a spin box, a note and a reset button in step with the velocity factor of the current
// cable. Typing and the reset button both go through valueChanged, which refreshes the display and
// emits changed(); setCable updates the field silently.
VelocityFactorField::VelocityFactorField(QWidget *parent)
    : QObject(parent)
    , m_fileVf(undefinedFigure)
{
    m_spinBox = new NumberSpinBox(parent);
    m_spinBox->setObjectName(QStringLiteral("spinBoxVf"));
    applyParameter(m_spinBox, parameters::velocityFactor); // 0: unknown
    m_spinBox->setSingleStep(0.01);
    m_note = new QLabel(parent);
    m_note->setObjectName(QStringLiteral("vfNoteLabel"));
    m_reset = new QPushButton(parent);
    m_reset->setObjectName(QStringLiteral("vfResetButton"));
    connect(m_spinBox, &QDoubleSpinBox::valueChanged, this, [this] {
        showState();
        emit changed();
    });
    connect(m_reset, &QPushButton::clicked, this,
            [this] { m_spinBox->setValue(validVelocityFactor(m_fileVf) ? m_fileVf : 0.0); });
    // Must come last, since it ends in showState(), which uses all three widgets.
    retranslate();
}

void VelocityFactorField::setCable(const Cable *cable)
{
    const double vf = cable ? cable->velocityFactor : undefinedFigure;
    // Compared with the old members before they are overwritten. NaN never equals itself, so two
    // missing factors need their own test, or a typed value would be lost on each call.
    const bool same = cable && m_hasCable && cable->filePath == m_filePath
            && (vf == m_fileVf || (std::isnan(vf) && std::isnan(m_fileVf)));
    m_hasCable = cable;
    m_filePath = cable ? cable->filePath : QString();
    m_fileVf = vf;
    if (!same) {
        // With signals blocked, neither changed() nor the connected showState() runs, hence the
        // explicit call below.
        const QSignalBlocker block(m_spinBox);
        m_spinBox->setValue(validVelocityFactor(vf) ? vf : 0.0);
    }
    showState();
}

double VelocityFactorField::value() const
{
    const double shown = m_spinBox->value();
    if (!(shown > 0))
        return undefinedFigure;
    // A file value of 0.66667 shows as 0.6667; the difference of 0.00003 is under half the last
    // digit, so 0.66667 is returned.
    return validVelocityFactor(m_fileVf) && std::fabs(shown - m_fileVf) < 0.5e-4 ? m_fileVf : shown;
}

void VelocityFactorField::showState()
{
    const bool fileHasOne = validVelocityFactor(m_fileVf);
    // The exact comparison works because value() hands back m_fileVf itself when the field shows
    // it.
    const bool differs = fileHasOne ? value() != m_fileVf : m_spinBox->value() > 0;
    m_note->setText(!m_hasCable ? QString()
                    : !fileHasOne ? (m_spinBox->value() > 0 ? tr("eingegeben; das Kabel nennt keinen") : tr("das Kabel nennt keinen"))
                    : differs     ? tr("abweichend vom Kabel (%1)").arg(QString::number(m_fileVf))
                                  : tr("wie im Kabel"));
    QFont font = m_spinBox->font();
    font.setBold(differs);
    m_spinBox->setFont(font);
    m_reset->setEnabled(differs);
}

void VelocityFactorField::retranslate()
{
    m_spinBox->setSpecialValueText(tr("unbekannt"));
    m_reset->setText(tr("Wert des Kabels"));
    showState();
}
