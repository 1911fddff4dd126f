// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/powerbreakdownview.h"

#include "reports/figuretext.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

// Shows where a transmitter's power goes, as a table with one row per piece of line plus antenna
// and sum rows, and as a bar split in the same colours. setBreakdown() stores its arguments and
// showBreakdown() rebuilds the rows, the note and the bar's segments from them. The stored copies
// let a language change redraw everything without the caller: changeEvent() leads to
// retranslate(), which renews the heads and ends in showBreakdown(). The bar keeps its own segment
// list and scales it to its width at each paint.
PowerBar::PowerBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("powerBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The tooltip lists the segments as given, including those paintEvent() leaves out for having no
// positive finite wattage.
void PowerBar::setSegments(const QList<Segment> &segments)
{
    m_segments = segments;
    QStringList tips;
    for (const Segment &s : segments)
        tips << QStringLiteral("%1: %2 W").arg(s.name, fixed(s.watts, 1));
    setToolTip(tips.join(QLatin1Char('\n')));
    update();
}

void PowerBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The half-pixel inset puts the one-pixel frame on pixel centres, so it stays sharp and inside
    // the widget.
    const QRectF area = QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(area);
    double total = 0;
    // Sums just what the loop below draws, by the same test, so the drawn segments fill the width
    // exactly. One NaN counted here would spoil the total for the others.
    for (const Segment &s : std::as_const(m_segments))
        total += std::isfinite(s.watts) && s.watts > 0 ? s.watts : 0;
    // Written as a negation so that a zero total leaves the empty frame and the division below is
    // not reached.
    if (!(total > 0))
        return;
    double x = area.left();
    painter.setPen(Qt::NoPen);
    for (const Segment &s : std::as_const(m_segments)) {
        if (!(std::isfinite(s.watts) && s.watts > 0))
            continue;
        // A segment's share of the width: 25 W of 100 W on an area 400 wide gives 100. x then
        // moves on by that much, so the segments join without gaps.
        const double w = area.width() * s.watts / total;
        painter.setBrush(s.colour);
        painter.drawRect(QRectF(x, area.top(), w, area.height()));
        x += w;
    }
}

PowerBreakdownView::PowerBreakdownView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("powerBreakdown"));
    m_table = new QTableWidget(0, 7, this);
    m_table->setObjectName(QStringLiteral("breakdownTable"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The names take what is left, on more lines where they must.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Leaves the name column as the one that stretches.
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setWordWrap(true);
    m_bar = new PowerBar(this);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("breakdownNote"));
    m_note->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_bar);
    layout->addWidget(m_note);
    // Comes last because it ends in showBreakdown(), which uses the table, the bar and the note.
    retranslate();
}

QColor PowerBreakdownView::pieceColour(int i)
{
    // Distinct at a glance, none of them the antenna's green.
    static const QColor colours[] = { QColor(0xd6, 0x27, 0x28), QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                                      QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b), QColor(0xe3, 0x77, 0xc2),
                                      QColor(0x7f, 0x7f, 0x7f), QColor(0xbc, 0xbd, 0x22), QColor(0x17, 0xbe, 0xcf) };
    constexpr int count = int(sizeof colours / sizeof colours[0]);
    // Wraps any index into the table, negative ones too: with 9 colours, 10 gives 1, and -1 gives
    // (-1 + 9) % 9 = 8. From the tenth piece on, colours repeat.
    return colours[((i % count) + count) % count];
}

QColor PowerBreakdownView::antennaColour()
{
    return QColor(0x2c, 0xa0, 0x2c);
}

void PowerBreakdownView::setBreakdown(const PowerBreakdown &breakdown, const QStringList &names, const QString &note)
{
    m_breakdown = breakdown;
    m_names = names;
    m_noteText = note;
    showBreakdown();
}

void PowerBreakdownView::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void PowerBreakdownView::retranslate()
{
    // Two lines a head: the figures stay narrow beside the pieces' names.
    const QStringList heads { tr("Stück"), tr("Hinein\nW"), tr("Verlust\nW"), tr("Verlust\n%"), tr("Dämpf.\ndB"),
                              tr("SWR\nSender"), tr("SWR\nAntenne") };
    const QStringList tips { QString(), tr("Die Leistung, die in das Stück geht"), tr("Die Leistung, die das Stück verliert"),
                             tr("Der Verlust des Stücks in Prozent der Senderleistung"),
                             tr("Die Dämpfung des Stücks mit dem SWR darin"), tr("Das SWR am senderseitigen Ende des Stücks"),
                             tr("Das SWR am antennenseitigen Ende des Stücks") };
    for (int c = 0; c < heads.size(); ++c) {
        auto *item = new QTableWidgetItem(heads.at(c));
        item->setToolTip(tips.at(c));
        // The table takes ownership of the item and deletes the head it replaces, so this can run
        // at each language change.
        m_table->setHorizontalHeaderItem(c, item);
    }
    // The antenna and sum rows hold translated texts too, so the rows are rebuilt. The names and
    // the note reappear as they were handed in.
    showBreakdown();
}

void PowerBreakdownView::showBreakdown()
{
    const PowerBreakdown &b = m_breakdown;
    // Dropping the rows deletes their items; an invalid breakdown then leaves just the heads and
    // the note.
    m_table->setRowCount(0);
    m_note->setText(m_noteText);
    m_note->setVisible(!m_noteText.isEmpty());
    if (!b.valid()) {
        m_bar->setSegments({});
        return;
    }
    // What is shown adds up: the losses and the antenna's power to the transmitter's. The
    // antenna's power is rounded as every other window rounds it; the losses take up what
    // rounding leaves.
    const auto rounded = [](double v) { return std::round(v * 10) / 10; };
    QList<double> watts, percent;
    for (const PowerShare &s : b.shares) {
        watts << s.lost;
        percent << s.lostPercent;
    }
    // With 100 W sent and 71.26 W at the antenna, the losses are to add up to 100.0 - 71.3 = 28.7
    // W.
    watts = roundedToTotal(watts, rounded(b.transmitter) - rounded(b.antenna), 1);
    percent = roundedToTotal(percent, b.transmitter > 0 ? 100.0 - rounded(b.antennaPercent) : 0.0, 1);
    // Appended after the rounding, so the antenna's figure stays out of the losses' total. Index i
    // still matches share i, and last() is the antenna.
    watts << b.antenna;
    percent << b.antennaPercent;

    const auto cell = [&](int row, int column, const QString &text, bool right = true) {
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        m_table->setItem(row, column, item);
        return item;
    };
    QList<PowerBar::Segment> segments;
    for (int i = 0; i < b.shares.size(); ++i) {
        const PowerShare &s = b.shares.at(i);
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        const QColor colour = pieceColour(i);
        // value() gives an empty name where the list is shorter than the shares.
        const QString name = m_names.value(i);
        QTableWidgetItem *first = cell(row, 0, name, false);
        first->setToolTip(name);
        QPixmap swatch(10, 10);
        swatch.fill(colour);
        first->setIcon(QIcon(swatch));
        cell(row, 1, fixed(s.powerIn, 1));
        cell(row, 2, fixed(watts.at(i), 1));
        cell(row, 3, fixed(percent.at(i), 1));
        cell(row, 4, fixed(s.loss, 3));
        cell(row, 5, fixed(s.swrTransmitterSide, 2));
        cell(row, 6, fixed(s.swrAntennaSide, 2));
        // Takes the adjusted watts, so the bar's tooltip agrees with the table.
        segments << PowerBar::Segment { watts.at(i), colour, name };
    }
    const int antenna = m_table->rowCount();
    m_table->insertRow(antenna);
    QPixmap swatch(10, 10);
    swatch.fill(antennaColour());
    cell(antenna, 0, tr("An der Antenne"), false)->setIcon(QIcon(swatch));
    cell(antenna, 2, fixed(watts.last(), 1));
    cell(antenna, 3, fixed(percent.last(), 1));
    segments << PowerBar::Segment { watts.last(), antennaColour(), tr("An der Antenne") };
    const int total = m_table->rowCount();
    m_table->insertRow(total);
    QFont bold = m_table->font();
    bold.setBold(true);
    cell(total, 0, tr("Summe (die Leistung des Senders)"), false)->setFont(bold);
    cell(total, 2, fixed(b.transmitter, 1))->setFont(bold);
    // Without transmitter power a percentage has no base, so the undefined figure stands in for
    // 100.
    cell(total, 3, fixed(b.transmitter > 0 ? 100.0 : undefinedFigure, 1))->setFont(bold);
    m_bar->setSegments(segments);
}
