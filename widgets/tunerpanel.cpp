// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tunerpanel.h"

#include "reports/figuretext.h"
#include "widgets/tunercontrols.h"
#include "widgets/tunerschematic.h"
#include "reports/tunertext.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

// Shows the outcome of a tuner calculation as a verdict, a table with one column per place, and a
// drawing of each network. The panel calculates nothing itself: setAnalysis() stores the results
// and showStations() derives all that is visible below the controls from them. A language change
// runs showStations() again on the stored data. Table cells and drawings are kept and refilled, so
// each pass has to overwrite or hide what the previous one left. The reason for a missing match
// stands in the last row, whose height fitReasonRow() adapts to the column widths.
TunerPanel::TunerPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("tunerPanel"));
    m_controls = new TunerControls(true, this);
    m_verdict = new QLabel(this);
    m_verdict->setObjectName(QStringLiteral("tunerVerdict"));
    m_verdict->setWordWrap(true);
    QFont big = m_verdict->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.2);
    m_verdict->setFont(big);
    // Room for two lines from the start, so that the layout below does not jump when the verdict
    // changes between one line and two.
    m_verdict->setMinimumHeight(2 * QFontMetrics(big).lineSpacing() + 2);
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("tunerTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Rows of one line, the network's of two, the parts' of three, the reason's as its text
    // wraps: measuring every cell at every change cost more than the figures.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_table->setWordWrap(true);
    // A new column width changes where the reasons wrap. The slot sets only a row height, so it
    // does not set off this signal again.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, &TunerPanel::fitReasonRow);
    auto *schematics = new QHBoxLayout;
    // One drawing for each place a tuner can stand. showStations() takes them by column index, so
    // an analysis may hold at most two places.
    for (int i = 0; i < 2; ++i) {
        auto *s = new TunerSchematic(this);
        m_schematics << s;
        schematics->addWidget(s);
    }
    // The table takes what room it gets: its texts wrap, it never widens the window.
    m_table->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_controls);
    layout->addWidget(m_verdict);
    // The factor 100 against the 1 of the final stretch gives the table nearly all spare height;
    // while it is hidden, the stretch takes that height instead.
    layout->addWidget(m_table, 100);
    layout->addLayout(schematics);
    // Without a tuner the controls stay together at the top.
    layout->addStretch(1);
    showStations();
}

// Keeps copies of all three, because the texts are made anew from them when the language changes,
// without another calculation.
void TunerPanel::setAnalysis(const TunerAnalysis &analysis, const LinePieces &pieces, double frequency)
{
    m_analysis = analysis;
    m_pieces = pieces;
    m_frequency = frequency;
    showStations();
}

void TunerPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showStations();
}

// Takes the tallest reason over all columns, but at least two lines, plus 6 pixels. With a font
// height of 16 and no reason that is 2 * 16 + 6 = 38.
void TunerPanel::fitReasonRow()
{
    // The reason has to stay the last row. The table starts with no rows, and a column resized
    // before the first result ends here.
    const int row = m_table->rowCount() - 1;
    if (row < 0)
        return;
    int height = 2 * m_table->fontMetrics().height();
    for (int c = 0; c < m_table->columnCount(); ++c) {
        const QTableWidgetItem *item = m_table->item(row, c);
        // The width is reduced by 8 to leave room for the cell's margins, and the height of 10000
        // is merely large enough not to limit the wrapped text.
        if (item && !item->text().isEmpty())
            height = std::max(height, m_table->fontMetrics()
                                              .boundingRect(QRect(0, 0, m_table->columnWidth(c) - 8, 10000),
                                                            Qt::TextWordWrap, item->text())
                                              .height());
    }
    m_table->setRowHeight(row, height + 6);
}

// Brings the verdict, table and drawings in line with m_analysis. It can be called at any time and
// as often as needed, since it depends on nothing but the stored values.
void TunerPanel::showStations()
{
    const QList<TunerStation> &s = m_analysis.places;
    QStringList reasons;
    // One entry per place, in the order of the places, so that column c finds its reason at index
    // c.
    for (const TunerStation &t : s)
        reasons << tunerStationProblemText(t, m_pieces, m_frequency);
    m_table->setVisible(!s.isEmpty());
    // All are hidden first, and the loop at the end shows one per place: going from two places to
    // one leaves the second hidden.
    for (TunerSchematic *schematic : std::as_const(m_schematics))
        schematic->hide();
    // The table is already hidden here, so its old cells may stay; the next analysis with a place
    // overwrites them.
    if (s.isEmpty()) {
        m_verdict->setText(tr("Kein Tuner: oben wählen, wo er steht, oder beide Orte vergleichen."));
        return;
    }
    const auto placeName = [](const TunerStation &t) {
        return t.place == LineEnd::Transmitter ? tr("Tuner im Shack") : tr("Tuner an der Antenne");
    };
    // Where it should go, at a glance.
    if (m_analysis.verdict.better != TunerChoice::None) {
        // A preferred place comes first; failing that, a single place with a match is summed up
        // with its own figures.
        m_verdict->setText(tunerVerdictText(m_analysis.verdict));
    } else if (s.size() == 1 && s.first().valid()) {
        m_verdict->setText(tr("%1: Gesamtdämpfung %2 dB, %3 W an der Antenne.")
                                   .arg(placeName(s.first()), fixed(s.first().totalLoss, 2), fixed(s.first().powerAntenna, 1))
                           + (m_analysis.transmitterUnmatched ? QLatin1Char(' ') + transmitterUnmatchedText(s.first().swrTransmitter)
                                                              : QString()));
    } else {
        m_verdict->setText(tr("Nicht an jedem gewählten Ort gibt es eine Anpassung: die Tabelle nennt den Grund."));
    }

    // Ties a row's caption to the function that makes its text, so that the two cannot drift apart
    // when rows are added or moved.
    struct Row
    {
        QString caption;
        std::function<QString(const TunerStation &)> text;
    };
    // Finds the which-th coil or capacitor, counted from 1, and formats the member that `what`
    // points to. In a C-L-C network the second capacitor is the third element: the coil fails the
    // first test and is not counted. An L network with a single capacitor has no second, and its
    // C2 row gets the dash.
    const auto element = [](const TunerStation &t, bool coil, int which, double TunerElement::*what, int decimals) {
        int n = 0;
        for (const TunerElement &e : t.tuner.elements) {
            if (e.coil == coil && ++n == which)
                return fixed(e.*what, decimals);
        }
        return QStringLiteral("–");
    };
    // These functions are called only for places with a match. The network and the parts must stay
    // rows 0 and 1, as their heights are set by index below.
    const QList<Row> rows {
        { tr("Netzwerk"), [](const TunerStation &t) { return tunerNetworkName(t.tuner.kind); } },
        { tr("Bauteile"), [](const TunerStation &t) {
             const QStringList labels = tunerPartLabels(t.tuner);
             return labels.isEmpty() ? QStringLiteral("–") : labels.join(QLatin1Char('\n'));
         } },
        { tr("Verlust im Tuner / dB"), [](const TunerStation &t) { return fixed(t.tuner.loss, 2); } },
        { tr("Verlust im Tuner / W"), [](const TunerStation &t) { return fixed(t.tuner.lost, 1); } },
        { tr("davon in der Spule / W"), [](const TunerStation &t) { return fixed(t.tuner.coilLost, 1); } },
        { tr("Strom durch die Spule / A eff."), [&](const TunerStation &t) { return element(t, true, 1, &TunerElement::currentRms, 2); } },
        { tr("Spannung an C1 / V Spitze"), [&](const TunerStation &t) { return element(t, false, 1, &TunerElement::voltagePeak, 0); } },
        { tr("Spannung an C2 / V Spitze"), [&](const TunerStation &t) { return element(t, false, 2, &TunerElement::voltagePeak, 0); } },
        { tr("Dämpfung der Leitung / dB"), [](const TunerStation &t) { return fixed(t.lineLoss, 2); } },
        { tr("SWR auf der Leitung am Sender"), [](const TunerStation &t) { return fixed(t.swrLineTransmitter, 2); } },
        { tr("Gesamtdämpfung / dB"), [](const TunerStation &t) { return fixed(t.totalLoss, 2); } },
        { tr("An der Antenne / W"), [](const TunerStation &t) { return fixed(t.powerAntenna, 1); } },
        { tr("SWR am Sender"), [](const TunerStation &t) { return fixed(t.swrTransmitter, 2); } },
        { tr("Höchste Spannung auf der Leitung / V eff."),
          [](const TunerStation &t) { return t.voltage.valid() ? fixed(t.voltage.maxVoltage, 1) : undefinedText(); } },
    };
    // The table keeps its cells: a change sets their texts (building them anew at every change
    // cost more than the figures).
    const int rowCount = int(rows.size()) + 1;
    // True on the first result and when the number of places changes. Later code uses item(r, c)
    // without a check, so every cell must get its item here; setItem() hands it to the table,
    // which deletes the one it replaces.
    if (m_table->columnCount() != s.size() || m_table->rowCount() != rowCount) {
        m_table->setColumnCount(int(s.size()));
        m_table->setRowCount(rowCount);
        for (int c = 0; c < s.size(); ++c) {
            for (int r = 0; r < rowCount; ++r) {
                auto *item = new QTableWidgetItem;
                // Figures are aligned right, the reason left: with 14 rows of figures rowCount is
                // 15, and only r = 14 fails the test.
                item->setTextAlignment((r + 1 < rowCount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
                m_table->setItem(r, c, item);
            }
        }
    }
    QStringList heads, captions;
    for (const TunerStation &t : s)
        heads << placeName(t);
    for (const Row &row : rows)
        captions << row.caption;
    // Added last, to match the reason's row at index rows.size().
    captions << tr("Keine Anpassung");
    m_table->setHorizontalHeaderLabels(heads);
    m_table->setVerticalHeaderLabels(captions);
    bool anyReason = false;
    for (int c = 0; c < s.size(); ++c) {
        const TunerStation &t = s.at(c);
        for (int r = 0; r < rows.size(); ++r)
            m_table->item(r, c)->setText(t.valid() ? rows.at(r).text(t) : undefinedText());
        // A place with a match gets an empty text, which also clears a reason left in the reused
        // cell by an earlier analysis.
        m_table->item(int(rows.size()), c)->setText(t.valid() ? QString() : reasons.value(c));
        anyReason = anyReason || !t.valid();
        TunerSchematic *schematic = m_schematics.at(c);
        // No match: no network, and no wire drawn through either (the line's problem too).
        TunerResult unmatched;
        unmatched.problem = TunerProblem::NoArrangement;
        // The tuner in the shack sits between the transmitter and the line; at the antenna
        // between the line and the antenna.
        schematic->setNetwork(t.valid() ? t.tuner : unmatched, placeName(t),
                              t.place == LineEnd::Transmitter ? tr("Sender") : tr("Leitung"),
                              t.place == LineEnd::Transmitter ? tr("Leitung") : tr("Antenne"),
                              t.valid() ? tunerNetworkName(t.tuner.kind) : reasons.value(c));
        // The qualified name calls QWidget's show(), whatever TunerSchematic may declare under
        // that name.
        schematic->QWidget::show();
    }
    // The network's name may take two lines, the parts three.
    m_table->setRowHeight(0, 2 * m_table->fontMetrics().height() + 6);
    m_table->setRowHeight(1, 3 * m_table->fontMetrics().height() + 6);
    // Has to follow the loop, because it measures the reasons just set.
    fitReasonRow();
    // One place without a match is enough to show the row; the other column's cell then stays
    // empty.
    m_table->setRowHidden(int(rows.size()), !anyReason);
    m_table->verticalHeader()->setVisible(true);
}
