// SPDX-License-Identifier: GPL-3.0-or-later
#include "exposurewindow/exposurewindow.h"

#include "reports/exposurereport.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"
#include "rf/constants.h"
#include "station/bandpresets.h"
#include "station/parameters.h"
#include "widgets/numberspinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The order is that of the entries in the standard box: its index picks from this array,
// retranslate() names the entries from it, and the constructor chooses 0 or 1 by position.
const ExposureStandard standards[] = { ExposureStandard::Fcc, ExposureStandard::Bemfv, ExposureStandard::Icnirp };
// Each row's mode box has one entry per element, in this order. bands() limits the index to 6, the
// last of these seven, so a longer list needs that bound raised too.
const Mode modes[] = { Mode::Carrier, Mode::Ssb, Mode::SsbProcessed, Mode::Cw, Mode::Fm, Mode::Rtty, Mode::Digital };

// Enabled but neither editable nor selectable, for cells that just show a figure. The table owns
// the item once it is set.
QTableWidgetItem *readOnly(const QString &text = QString())
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

ExposureWindow::ExposureWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_stationLabel(new QLabel(this))
    , m_standardLabel(new QLabel(this))
    , m_standard(new QComboBox(this))
    , m_ground(new QCheckBox(this))
    , m_onLabel(new QLabel(this))
    , m_on(numberField(this, "onMinutesField", parameters::onMinutes, parameters::onMinutes.fallback))
    , m_offLabel(new QLabel(this))
    , m_off(numberField(this, "offMinutesField", parameters::offMinutes, parameters::offMinutes.fallback))
    , m_ownDuty(new QCheckBox(this))
    , m_duty(numberField(this, "dutyField", parameters::dutyFactor, parameters::dutyFactor.fallback))
    , m_atDistance(new QCheckBox(this))
    , m_distance(numberField(this, "distanceField", parameters::distance, parameters::distance.fallback))
    , m_view(new QTableWidget(this))
    , m_siteLabel(new QLabel(this))
    , m_noteLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("ExposureWindow"));
    m_stationLabel->setObjectName(QStringLiteral("stationLabel"));
    m_standard->setObjectName(QStringLiteral("standardBox"));
    m_ground->setObjectName(QStringLiteral("groundReflectionBox"));
    m_atDistance->setObjectName(QStringLiteral("atDistanceBox"));
    m_ownDuty->setObjectName(QStringLiteral("ownDutyBox"));
    m_view->setObjectName(QStringLiteral("bandTable"));
    m_siteLabel->setObjectName(QStringLiteral("siteLabel"));
    m_noteLabel->setObjectName(QStringLiteral("noteLabel"));
    m_stationLabel->setWordWrap(true);
    m_siteLabel->setWordWrap(true);
    m_noteLabel->setWordWrap(true);
    // The entries are added empty, so that an index can be chosen now; retranslate() gives them
    // their names.
    for (int i = 0; i < 3; ++i)
        m_standard->addItem(QString());
    // The standard of the window's language: the German one in German, the FCC's otherwise.
    const bool german = tr("Sicherheitsabstand") == QLatin1String("Sicherheitsabstand");
    // tr() returns the German source text when no translation is in use, which is how a German
    // window is told. A German default locale counts as well. Index 1 is Bemfv, 0 is Fcc.
    m_standard->setCurrentIndex(german || QLocale().language() == QLocale::German ? 1 : 0);
    m_ground->setChecked(true);
    // Both fields belong to a check box that starts unticked; its toggled handler enables the
    // field.
    m_distance->setEnabled(false);
    m_duty->setEnabled(false);

    auto *settings = new QGridLayout;
    settings->addWidget(m_standardLabel, 0, 0);
    settings->addWidget(m_standard, 0, 1);
    settings->addWidget(m_ground, 0, 2, 1, 2);
    settings->addWidget(m_onLabel, 1, 0);
    settings->addWidget(m_on, 1, 1);
    settings->addWidget(m_offLabel, 1, 2);
    settings->addWidget(m_off, 1, 3);
    settings->addWidget(m_atDistance, 2, 0);
    settings->addWidget(m_distance, 2, 1);
    settings->addWidget(m_ownDuty, 2, 2);
    settings->addWidget(m_duty, 2, 3);
    settings->setColumnStretch(4, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_stationLabel);
    layout->addLayout(settings);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_siteLabel);
    layout->addWidget(m_noteLabel);

    // The rows must exist before retranslate(), which names the entries of their mode boxes and
    // ends in recalculate(), and that reads each row's cells.
    buildTable();
    retranslate();
    // Connected after the start values are set and the table is built; earlier, a change of index
    // or check state would run recalculate() without rows.
    connect(m_standard, &QComboBox::currentIndexChanged, this, &ExposureWindow::recalculate);
    connect(m_ground, &QCheckBox::toggled, this, &ExposureWindow::recalculate);
    connect(m_on, &QDoubleSpinBox::valueChanged, this, &ExposureWindow::recalculate);
    connect(m_off, &QDoubleSpinBox::valueChanged, this, &ExposureWindow::recalculate);
    connect(m_distance, &QDoubleSpinBox::valueChanged, this, &ExposureWindow::recalculate);
    connect(m_duty, &QDoubleSpinBox::valueChanged, this, &ExposureWindow::recalculate);
    connect(m_ownDuty, &QCheckBox::toggled, this, [this](bool on) {
        m_duty->setEnabled(on);
        recalculate();
    });
    connect(m_atDistance, &QCheckBox::toggled, this, [this](bool on) {
        m_distance->setEnabled(on);
        recalculate();
    });
    // The tick of a band is the one item a user can change. Other items hold results, and reacting
    // to those would start a calculation because of its own output.
    connect(m_view, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (item->column() == BandColumn)
            recalculate();
    });
    resize(1260, 660);
}

void ExposureWindow::buildTable()
{
    m_view->setColumnCount(ColumnCount);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    int row = 0;
    // The presets end with an entry whose frequency is not above 0. Row n is preset n, and bands()
    // and setStationExposure() walk the presets the same way to find a band's row.
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset, ++row) {
        m_view->insertRow(row);
        auto *band = new QTableWidgetItem(preset->band);
        band->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // The HF bands ticked to begin with: the bands most stations use.
        band->setCheckState(preset->frequency < 30 ? Qt::Checked : Qt::Unchecked);
        m_view->setItem(row, BandColumn, band);
        m_view->setItem(row, FrequencyColumn, readOnly(fixed(preset->frequency, 3)));
        auto *gain = numberField(m_view, "gainField", parameters::gainDbi, parameters::gainDbi.fallback);
        m_view->setCellWidget(row, GainColumn, gain);
        connect(gain, &QDoubleSpinBox::valueChanged, this, &ExposureWindow::recalculate);
        auto *mode = new QComboBox(m_view);
        mode->setObjectName(QStringLiteral("modeBox"));
        mode->setSizeAdjustPolicy(QComboBox::AdjustToContents); // its texts change with the language
        for (size_t i = 0; i < std::size(modes); ++i)
            mode->addItem(QString());
        m_view->setCellWidget(row, ModeColumn, mode);
        // Connected after the entries are in: the first addItem() moves the index from -1 to 0 and
        // would start recalculate() on a row still without its SWR field and result cells.
        connect(mode, &QComboBox::currentIndexChanged, this, &ExposureWindow::recalculate);
        auto *swr = numberField(m_view, "swrField", parameters::swr, parameters::swr.fallback);
        m_view->setCellWidget(row, SwrColumn, swr);
        connect(swr, &QDoubleSpinBox::valueChanged, this, &ExposureWindow::recalculate);
        // Result cells get their empty items now, since recalculate() sets their texts without
        // asking whether an item exists.
        for (int c = LossColumn; c < ColumnCount; ++c)
            m_view->setItem(row, c, readOnly());
    }
}

// Takes over a new line and writes its SWR into each row, replacing what was typed there. SWR
// values meant for single bands must therefore be set after this call.
void ExposureWindow::setLine(const LineInput &station)
{
    m_line = station;
    // The SWR of the line for every band (the station's own per band come after it).
    const QSignalBlocker blocker(m_view);
    for (int row = 0; row < m_view->rowCount(); ++row) {
        auto *swr = static_cast<QDoubleSpinBox *>(m_view->cellWidget(row, SwrColumn));
        // Blocking the table does not silence the fields in its cells. Without this, each row
        // would start a calculation while the rows below still hold the old SWR.
        const QSignalBlocker quiet(swr);
        swr->setValue(station.swr);
    }
    // The station label is made from the line, so the texts are renewed too; retranslate() ends in
    // recalculate().
    retranslate();
}

void ExposureWindow::setFeet(bool feet)
{
    // The distance typed stays the same distance in the other unit.
    if (feet != m_feet) {
        // m_feet still has the old unit here. A signal now would make settings() read the new
        // number in it, such as 10 m turned into 32.8 and taken as 32.8 m.
        const QSignalBlocker quiet(m_distance);
        m_distance->setValue(feet ? m_distance->value() / metresPerFoot : m_distance->value() * metresPerFoot);
    }
    m_feet = feet;
    retranslate();
}

// Turns the controls into settings, with the distance in metres whatever unit is shown. Values
// whose option is off keep the defaults of ExposureSettings.
ExposureSettings ExposureWindow::settings() const
{
    ExposureSettings s;
    // The list holds exactly one standard, and recalculate() relies on that when it calls first().
    // The bound turns an index of -1, no entry chosen, into the first standard.
    s.standards = { standards[qBound(0, m_standard->currentIndex(), 2)] };
    s.groundReflection = m_ground->isChecked();
    // A pause of 0 means sending without a break; then neither of the two times is set.
    if (m_off->value() > 0) {
        s.onMinutes = m_on->value();
        s.offMinutes = m_off->value();
    }
    if (m_ownDuty->isChecked())
        s.duty = m_duty->value();
    if (m_atDistance->isChecked())
        s.distance = m_feet ? m_distance->value() * metresPerFoot : m_distance->value();
    return s;
}

// One entry per row, with unticked bands included and marked as not used, so that the index in
// this list is also the row in the table.
QList<ExposureBand> ExposureWindow::bands() const
{
    QList<ExposureBand> list;
    int row = 0;
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset, ++row) {
        ExposureBand band;
        band.frequency = preset->frequency;
        band.used = m_view->item(row, BandColumn)->checkState() == Qt::Checked;
        band.gainDbi = static_cast<QDoubleSpinBox *>(m_view->cellWidget(row, GainColumn))->value();
        band.mode = modes[qBound(0, static_cast<QComboBox *>(m_view->cellWidget(row, ModeColumn))->currentIndex(), 6)];
        band.swr = static_cast<QDoubleSpinBox *>(m_view->cellWidget(row, SwrColumn))->value();
        list << band;
    }
    return list;
}

// No label text depends on the antenna, so a new calculation is enough.
void ExposureWindow::setAntenna(const QList<AntennaPoint> &antenna, const TunerSettings &tuner)
{
    m_antenna = antenna;
    m_tuner = tuner;
    recalculate();
}

StationExposure ExposureWindow::stationExposure() const
{
    return { settings(), bands() };
}

// The way back from stationExposure(): fills the controls from stored settings and calculates once
// at the end instead of after each value.
void ExposureWindow::setStationExposure(const StationExposure &exposure)
{
    const ExposureSettings &s = exposure.settings;
    {
        // The blockers last until the end of this block, so recalculate() below it runs with the
        // signals back on.
        const QSignalBlocker a(m_standard), b(m_ground), c(m_on), d(m_off), e(m_atDistance), f(m_distance), g(m_view),
                k(m_ownDuty), l(m_duty);
        m_ownDuty->setChecked(std::isfinite(s.duty));
        // The toggled handlers are silenced here, so the field has to be enabled by hand.
        m_duty->setEnabled(std::isfinite(s.duty));
        if (std::isfinite(s.duty))
            m_duty->setValue(s.duty);
        // A missing or unknown standard leaves the present choice as it is.
        for (int i = 0; i < 3; ++i) {
            if (!s.standards.isEmpty() && s.standards.first() == standards[i])
                m_standard->setCurrentIndex(i);
        }
        m_ground->setChecked(s.groundReflection);
        // The times count as a pair. If either is not a finite number, the pause becomes 0, which
        // settings() reads as sending without a break.
        const bool periodic = std::isfinite(s.onMinutes) && std::isfinite(s.offMinutes);
        m_on->setValue(periodic ? s.onMinutes : parameters::onMinutes.fallback);
        m_off->setValue(periodic ? s.offMinutes : 0);
        m_atDistance->setChecked(std::isfinite(s.distance));
        m_distance->setEnabled(std::isfinite(s.distance));
        // The stored distance is in metres and the field is in the unit shown: with feet on, 3.048
        // m goes in as 10.
        if (std::isfinite(s.distance))
            m_distance->setValue(m_feet ? s.distance / metresPerFoot : s.distance);
        // A band is matched by its exact frequency, which holds because bands() copies it from the
        // same presets. Frequencies without a preset are passed over, and rows not in the list
        // keep their values.
        for (const ExposureBand &band : exposure.bands) {
            int row = 0;
            for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset, ++row) {
                if (preset->frequency != band.frequency)
                    continue;
                m_view->item(row, BandColumn)->setCheckState(band.used ? Qt::Checked : Qt::Unchecked);
                auto *gain = static_cast<QDoubleSpinBox *>(m_view->cellWidget(row, GainColumn));
                auto *mode = static_cast<QComboBox *>(m_view->cellWidget(row, ModeColumn));
                auto *swr = static_cast<QDoubleSpinBox *>(m_view->cellWidget(row, SwrColumn));
                // The cell fields emit signals of their own, which the blocker on the table does
                // not stop.
                const QSignalBlocker h(gain), i(mode), j(swr);
                gain->setValue(band.gainDbi);
                for (int m = 0; m < int(std::size(modes)); ++m) {
                    if (modes[m] == band.mode)
                        mode->setCurrentIndex(m);
                }
                swr->setValue(band.swr);
            }
        }
    }
    recalculate();
}

void ExposureWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Sets the texts that depend on the language, the unit or the line. Entries are renamed in place
// and not refilled, so what is chosen in the boxes stays chosen.
void ExposureWindow::retranslate()
{
    setWindowTitle(tr("Sicherheitsabstand"));
    m_standardLabel->setText(tr("Norm:"));
    for (int i = 0; i < 3; ++i)
        m_standard->setItemText(i, exposureStandardName(standards[i]));
    m_ground->setText(tr("mit Bodenreflexion (FCC: Faktor 2.56)"));
    m_onLabel->setText(tr("Minuten Senden:"));
    m_offLabel->setText(tr("Minuten Pause (0: dauernd):"));
    m_ownDuty->setText(tr("Tastgrad statt der Betriebsarten:"));
    m_atDistance->setText(m_feet ? tr("Im Abstand / ft:") : tr("Im Abstand / m:"));
    for (int row = 0; row < m_view->rowCount(); ++row) {
        auto *mode = static_cast<QComboBox *>(m_view->cellWidget(row, ModeColumn));
        for (int i = 0; i < mode->count(); ++i)
            mode->setItemText(i, modeName(modes[i]));
    }
    // The four values go into one arg() call, which fills the places in a single pass; a percent
    // sign in a cable's name is then not taken for a place.
    m_stationLabel->setText(mainRunIndex(m_line.pieces) < 0
            ? tr("Kein Kabel gewählt.")
            : tr("%1; %2 W am Sender, SWR %3 %4")
                  .arg(piecesText(m_line.pieces, m_feet), shortestNumber(m_line.power), fixed(m_line.swr, 2),
                      m_line.at == LineEnd::Antenna ? tr("an der Antenne") : tr("am Sender")));
    recalculate();
}

// Reads the controls, computes the whole table and writes it back. The handlers and setters of the
// window end up here, so the cells always match the controls.
void ExposureWindow::recalculate()
{
    const ExposureSettings s = settings();
    const QList<ExposureBand> list = bands();
    // The least loss to the antenna of each band computed, once per change.
    QHash<double, double> losses;
    for (const AntennaBand &band : analyseAntennaBands(m_line, m_antenna, m_tuner))
        losses.insert(band.antenna.frequency, leastLossToAntenna(band));
    // A band without an antenna result gives a NaN, which also decides below whether its SWR field
    // can be typed in.
    const auto lossAt = [&losses](double frequency) { return losses.value(frequency, undefinedFigure); };
    m_table = analyseExposureTable(m_line, list, s, lossAt);
    // A band whose load is the antenna computed has no SWR to type.
    for (int row = 0; row < m_view->rowCount() && row < list.size(); ++row)
        m_view->cellWidget(row, SwrColumn)->setEnabled(std::isnan(lossAt(list.at(row).frequency)));
    const QList<ExposureClass> classes = exposureClasses(s.standards.first());
    m_ground->setEnabled(s.standards.first() == ExposureStandard::Fcc); // the FCC's factor alone
    QStringList header { tr("Band"), tr("f / MHz"), tr("Gewinn / dBi"), tr("Betriebsart"), tr("SWR"), tr("Dämpfung / dB"),
        tr("An der Antenne / W"), tr("Mittel / W"), tr("EIRP / W"), tr("Grenzwert") };
    // One distance column for each class of people the standard knows, in the unit shown.
    for (const ExposureClass cls : classes)
        header << (m_feet ? tr("Abstand %1 / ft") : tr("Abstand %1 / m")).arg(exposureClassName(cls));
    // Two lines where a header is long: the table fits the window.
    for (QString &h : header)
        h.replace(QLatin1String(" / "), QLatin1String("\n/ "));
    // Filled up to the full number of columns, so the column hidden for a standard with one class
    // gets an empty header instead of an old one.
    while (header.size() < ColumnCount)
        header << QString();
    m_view->setHorizontalHeaderLabels(header);
    m_view->setColumnHidden(SecondDistanceColumn, classes.size() < 2);

    // The texts set below would otherwise send itemChanged for each cell.
    const QSignalBlocker blocker(m_view);
    bool nearField = false;
    for (int row = 0; row < m_table.bands.size() && row < m_view->rowCount(); ++row) {
        const ExposureResult &r = m_table.bands.at(row);
        // A band that is unticked or has no valid result gets empty texts through put(), so
        // figures from an earlier calculation do not stay behind.
        const bool shown = list.at(row).used && r.valid();
        const auto put = [&](int column, const QString &text) { m_view->item(row, column)->setText(shown ? text : QString()); };
        put(LossColumn, fixed(r.totalLoss, 2));
        put(AntennaColumn, fixed(r.powerAntenna, 1));
        // Without an assessment, the loss and the power at the antenna stay, and the columns from
        // the average on are cleared.
        if (r.assessments.isEmpty()) {
            for (int c = AverageColumn; c < ColumnCount; ++c)
                m_view->item(row, c)->setText(QString());
            continue;
        }
        const ExposureAssessment &first = r.assessments.first();
        put(AverageColumn, fixed(first.averagePower, 1));
        put(EirpColumn, fixed(first.eirp, 1));
        put(LimitColumn, limitText(first.limit));
        // Runs over both distance columns even when there is one assessment; the second then gets
        // an empty text.
        for (int i = 0; i < 2; ++i) {
            QString text;
            if (i < r.assessments.size()) {
                const ExposureAssessment &a = r.assessments.at(i);
                text = distanceCellText(a, m_feet, s.distance);
                // Counted just for rows that are shown and have a limit, so that the note about
                // the near field does not appear for a distance nobody sees.
                nearField = nearField || (shown && !a.farFieldValid && !std::isnan(a.limit.value));
            }
            put(FirstDistanceColumn + i, text);
        }
    }
    m_view->resizeColumnsToContents();
    // The fields in the cells take the room their longest entry needs.
    for (const int column : { int(GainColumn), int(ModeColumn), int(SwrColumn) }) {
        int width = m_view->columnWidth(column);
        for (int row = 0; row < m_view->rowCount(); ++row)
            width = std::max(width, m_view->cellWidget(row, column)->sizeHint().width());
        m_view->setColumnWidth(column, width);
    }

    QStringList site;
    for (const ExposureTable::Site &s2 : m_table.site)
        site << siteDistanceText(s2, m_feet);
    m_siteLabel->setText(
        tr("Sicherheitsabstand des Standorts (der größte über die Bänder): %1").arg(site.join(QStringLiteral("; "))));
    QString note = tr("Fernfeld-Abschätzung aus der mittleren Leistung an der Antenne; keine Rechtsberatung: verantwortlich "
                      "ist der Betreiber.");
    if (nearField)
        note = tr("\"Nahfeld\": Der Abstand läge im reaktiven Nahfeld (λ/2π), wo die Fernfeld-Rechnung nicht gilt; dort "
                  "ist eine Nahfeld-Bewertung nötig. ")
            + note;
    // The note about the near field, if there is one, stands before the general one, so it is read
    // first.
    m_noteLabel->setText(note);
}
