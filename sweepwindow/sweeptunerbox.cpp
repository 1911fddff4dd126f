// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepwindow/sweeptunerbox.h"

#include "reports/figuretext.h"
#include "reports/tunertext.h"
#include "widgets/numberspinbox.h"
#include "widgets/tunercontrols.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

// Lets the user tune at one frequency of a sweep and reports over what span the setting holds.
// Edits to the controls or the frequency only emit changed(); the tuning itself happens when
// retune() is called with the sweep, which stores the outcome in m_tuned and words the note. For
// new sweep points setSpan() comes before retune(), as the tuning frequency is read from the box
// it fits. The pointer button asks for a frequency by signal, and setFrequency() takes one in.
SweepTunerBox::SweepTunerBox(QWidget *parent)
    : QGroupBox(parent)
{
    m_controls = new TunerControls(false, this);
    m_tuneAtCaption = new QLabel(this);
    m_tuneAt = new NumberSpinBox(this);
    m_tuneAt->setObjectName(QStringLiteral("spinBoxTuneAt"));
    applyParameter(m_tuneAt, parameters::frequency);
    m_tuneAtCaption->setBuddy(m_tuneAt);
    m_tuneAtPointer = new QPushButton(this);
    m_tuneAtPointer->setObjectName(QStringLiteral("tuneAtPointerButton"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("tunerNoteLabel"));
    m_note->setWordWrap(true);
    auto *layout = new QGridLayout(this);
    layout->addWidget(m_controls, 0, 0, 1, 3);
    layout->addWidget(m_tuneAtCaption, 1, 0);
    layout->addWidget(m_tuneAt, 1, 1);
    layout->addWidget(m_tuneAtPointer, 1, 2);
    layout->addWidget(m_note, 2, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    connect(m_controls, &TunerControls::changed, this, &SweepTunerBox::changed);
    connect(m_tuneAt, &QDoubleSpinBox::valueChanged, this, &SweepTunerBox::changed);
    connect(m_tuneAtPointer, &QPushButton::clicked, this, &SweepTunerBox::pointerFrequencyWanted);
}

void SweepTunerBox::setFrequency(double frequency)
{
    // Not blocked, unlike in setSpan(): a value that differs emits changed(). The box holds it
    // within the span set last.
    m_tuneAt->setValue(frequency);
}

void SweepTunerBox::setSpan(const QList<SweepPoint> &points)
{
    // No points leave the range and value as they were; the iterators below could not be
    // dereferenced either.
    if (points.isEmpty())
        return;
    // Setting the range and the value could each emit changed() with the box half updated. As
    // nothing is emitted, the caller has to call retune() itself.
    const QSignalBlocker block(m_tuneAt);
    const auto [low, high] = std::minmax_element(points.cbegin(), points.cend(),
                                                 [](const SweepPoint &a, const SweepPoint &b) { return a.frequency < b.frequency; });
    m_tuneAt->setRange(low->frequency, high->frequency);
    // The range comes first, or the old one would clamp the new value: with 7.0 to 7.2 still set,
    // 14.175 would end up as 7.2. A sweep from 14.0 to 14.35 starts at 14.175.
    m_tuneAt->setValue((points.first().frequency + points.last().frequency) / 2);
}

void SweepTunerBox::retune(const SweepResult &result, const LineInput &input, bool withLine)
{
    // Cleared before anything else, so that each early return below leaves no tuned curve from an
    // earlier setting.
    m_tuned = TunedSweep();
    const TunerControls::Place place = m_controls->place();
    const bool on = place != TunerControls::None;
    m_tuneAt->setEnabled(on);
    m_tuneAtPointer->setEnabled(on);
    m_note->setVisible(on);
    const QList<SweepRow> &rows = result.rows;
    if (!on || rows.isEmpty() || !withLine)
        return;
    // None has returned already, so any place other than the shack counts as the antenna.
    const LineEnd where = place == TunerControls::Shack ? LineEnd::Transmitter : LineEnd::Antenna;
    const TunedSweep tuned = tuneSweep(result, input, m_controls->settings(), where, m_tuneAt->value());
    if (!tuned.rowHasFigures) {
        m_note->setText(tr("Bei %1 MHz hat die Messung keine Werte: dort lässt sich kein Tuner einstellen.")
                                .arg(fixed(tuned.frequency, 3)));
        return;
    }
    // A failed match is explained in the note but not stored; m_tuned stays empty.
    if (!tuned.tuner.matched()) {
        m_note->setText(tr("Bei %1 MHz: %2").arg(fixed(tuned.frequency, 3), tunerProblemText(tuned.tuner)));
        return;
    }
    m_tuned = tuned;
    // How far the setting carries: the run of points around it with an SWR of at most 2.
    const RowSpan &span = tuned.span;
    const QString parts = tunerPartLabels(tuned.tuner).join(QStringLiteral(", "));
    // The span holds row indices, turned into MHz here. An invalid span gives undefinedFigure
    // instead, so rows.at() is not called with an index that does not exist.
    m_note->setText(tr("%1, abgestimmt bei %2 MHz: %3. SWR am Sender bis 2 von %4 bis %5 MHz.")
                            .arg(tunerNetworkName(tuned.tuner.kind), fixed(tuned.frequency, 3),
                                 parts.isEmpty() ? tr("keine Bauteile") : parts,
                                 fixed(span.valid() ? rows.at(span.first).frequency : undefinedFigure, 3),
                                 fixed(span.valid() ? rows.at(span.last).frequency : undefinedFigure, 3)));
}

// The constructor leaves these texts empty, so this has to run before the box is shown. The note
// keeps its language until the next retune().
void SweepTunerBox::retranslate()
{
    setTitle(tr("Tuner"));
    m_tuneAtCaption->setText(tr("Abgestimmt bei / MHz:"));
    m_tuneAtPointer->setText(tr("Zeiger übernehmen"));
    m_tuneAtPointer->setToolTip(tr("Den Tuner bei der Frequenz abstimmen, auf die der Zeiger im Diagramm zeigt."));
}
