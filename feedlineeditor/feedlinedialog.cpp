// SPDX-License-Identifier: GPL-3.0-or-later
#include "feedlineeditor/feedlinedialog.h"

#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "widgets/numberspinbox.h"
#include "widgets/powerbreakdownview.h"
#include "rf/constants.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Edits the pieces of a feed line in a table, one row per piece in the order from transmitter to
// antenna, and shows the resulting loss and power breakdown. The list m_pieces is the state all
// methods share, and a table row number is also the index into it. Adding, removing or moving a
// piece changes the list first and then calls rebuild, which recreates the rows and ends in
// recompute. The editors in the cells write straight into their piece and call recompute alone, so
// the table stays as it is while the user types. setLine supplies the cables, the line and the
// unit, and has to be called before there is anything to edit.
enum Column { KindColumn, NameColumn, LengthColumn, LossColumn, ColumnCount };

} // namespace

// Creates the widgets without texts, lays them out and connects them; the texts come from
// retranslate, which therefore has to run after every label, button and the table exist. The piece
// list is still empty at that point, so no rows are built here.
FeedLineDialog::FeedLineDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FeedLineDialog"));
    m_intro = new QLabel(this);
    m_intro->setWordWrap(true);
    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("piecesTable"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The items are for display only; what can be changed gets its own editor widget in the cell.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    m_addCable = new QPushButton(this);
    m_addCable->setObjectName(QStringLiteral("addCableButton"));
    m_addPart = new QPushButton(this);
    m_addPart->setObjectName(QStringLiteral("addPartButton"));
    m_remove = new QPushButton(this);
    m_remove->setObjectName(QStringLiteral("removeButton"));
    m_up = new QPushButton(this);
    m_up->setObjectName(QStringLiteral("upButton"));
    m_down = new QPushButton(this);
    m_down->setObjectName(QStringLiteral("downButton"));
    m_hint = new QLabel(this);
    m_hint->setWordWrap(true);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summaryLabel"));
    m_summary->setWordWrap(true);
    m_breakdown = new PowerBreakdownView(this);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : { m_addCable, m_addPart, m_remove, m_up, m_down })
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_intro);
    // The stretch factors 2 and 3 share spare height between the table and the breakdown, the
    // breakdown getting the larger part.
    layout->addWidget(m_table, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_hint);
    layout->addWidget(m_summary);
    layout->addWidget(m_breakdown, 3);
    layout->addWidget(m_buttons);

    connect(m_addCable, &QPushButton::clicked, this, &FeedLineDialog::addCable);
    connect(m_addPart, &QPushButton::clicked, this, &FeedLineDialog::addPart);
    connect(m_remove, &QPushButton::clicked, this, &FeedLineDialog::removeCurrent);
    connect(m_up, &QPushButton::clicked, this, [this] { moveCurrent(-1); });
    connect(m_down, &QPushButton::clicked, this, [this] { moveCurrent(1); });
    // Selecting another row only changes which buttons apply. rebuild blocks this signal and calls
    // updateButtons itself.
    connect(m_table, &QTableWidget::currentCellChanged, this, &FeedLineDialog::updateButtons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslate();
    resize(920, 680);
}

FeedLineDialog::~FeedLineDialog() = default;

// Takes copies to work on. The connectors are taken out of the editable pieces, but m_station
// keeps the line as given, because recompute reads their loss from it again.
void FeedLineDialog::setLine(const QList<Cable> &cables, const LineInput &station, bool feet)
{
    m_cables = cables;
    m_pieces = withoutConnectors(station.pieces);
    m_station = station;
    m_feet = feet;
    // The length header depends on the unit, so the texts are set again after m_feet changes. This
    // may already build the rows with the old selection; the rebuild that follows selects the main
    // run.
    retranslate();
    rebuild(int(mainRunIndex(m_pieces)));
}

// Gives -1 when no row is current, which the callers have to handle before using it as an index.
int FeedLineDialog::currentPiece() const
{
    return m_table->currentRow();
}

void FeedLineDialog::setCurrentPiece(int i)
{
    m_table->setCurrentCell(i, KindColumn);
}

// Inserts behind the selected piece, or at the antenna end when none is selected: with row 1
// current the new piece becomes row 2.
void FeedLineDialog::addCable()
{
    // The main run's cable is the likeliest choice for another piece; the length starts
    // short, a jumper's.
    const qsizetype main = mainRunIndex(m_pieces);
    Cable cable = main >= 0 ? m_pieces.at(main).cable : m_cables.value(0);
    LinePiece piece = LinePiece::cablePiece(cable, m_feet ? 3 * metresPerFoot : 1.0);
    // The feet are kept beside the metres, so that 3 ft is shown as exactly 3 and not worked back
    // from 0.9144 m.
    if (m_feet)
        piece.lengthFeet = 3;
    const int at = currentPiece() < 0 ? int(m_pieces.size()) : currentPiece() + 1;
    m_pieces.insert(at, piece);
    rebuild(at);
}

// Inserts behind the selected piece like addCable, but without a selection the part goes to the
// transmitter end, index 0.
void FeedLineDialog::addPart()
{
    // No loss until the user gives one: a typical value is a hint, not a figure.
    const int at = currentPiece() < 0 ? 0 : currentPiece() + 1;
    m_pieces.insert(at, LinePiece::part(tr("Teil"), 0));
    rebuild(at);
}

// The main run cannot be removed, whatever state the button is in. The selection stays at the same
// index, or moves to the new last row: removing row 2 of three selects row 1.
void FeedLineDialog::removeCurrent()
{
    const int i = currentPiece();
    if (i < 0 || i >= m_pieces.size() || m_pieces.at(i).main)
        return;
    m_pieces.removeAt(i);
    rebuild(std::min(i, int(m_pieces.size()) - 1));
}

// Moves the selected piece by one place, -1 towards the transmitter and 1 towards the antenna, and
// keeps it selected. The check for i < 0 is needed on its own: without a selection, -1 + 1 would
// give the valid target 0.
void FeedLineDialog::moveCurrent(int by)
{
    const int i = currentPiece();
    const int to = i + by;
    if (i < 0 || to < 0 || to >= m_pieces.size())
        return;
    m_pieces.move(i, to);
    rebuild(to);
}

// Enables only what removeCurrent and moveCurrent would carry out for the current row. The range
// check stands first in each condition, so that no piece is read at index -1.
void FeedLineDialog::updateButtons()
{
    const int i = currentPiece();
    const bool some = i >= 0 && i < m_pieces.size();
    m_remove->setEnabled(some && !m_pieces.at(i).main);
    m_up->setEnabled(some && i > 0);
    m_down->setEnabled(some && i + 1 < m_pieces.size());
}

// Builds all rows anew from m_pieces and selects the given one; an index outside the list leaves
// no row selected. It has to follow every insertion, removal or move, since the editors' handlers
// hold the row number they were created with and would otherwise write into the wrong piece.
void FeedLineDialog::rebuild(int current)
{
    const QSignalBlocker block(m_table);
    // Going through zero rows discards the old items and editors. Otherwise a row that changes
    // from part to cable would keep the part's loss field over its loss cell.
    m_table->setRowCount(0);
    m_table->setRowCount(int(m_pieces.size()));
    for (int row = 0; row < m_pieces.size(); ++row) {
        const LinePiece &piece = m_pieces.at(row);
        auto *kind = new QTableWidgetItem(piece.main ? tr("Hauptleitung") : piece.isCable() ? tr("Kabel") : tr("Teil"));
        if (piece.main) {
            QFont bold = kind->font();
            bold.setBold(true);
            kind->setFont(bold);
            kind->setToolTip(tr("Kabeltyp und Länge des Hauptfensters"));
        }
        m_table->setItem(row, KindColumn, kind);
        // Every row gets an empty loss item; recompute fills it for cables, while a part's loss
        // field covers it.
        m_table->setItem(row, LossColumn, new QTableWidgetItem);
        if (piece.main) {
            m_table->setItem(row, NameColumn, new QTableWidgetItem(pieceName(piece)));
            // The main run is shown as plain text because its type and length belong to the main
            // window. Feet as entered take precedence; without them they are derived from the
            // metres.
            auto *length = new QTableWidgetItem(
                    m_feet ? QString::number(std::isfinite(piece.lengthFeet) ? piece.lengthFeet : piece.length / metresPerFoot, 'f', 3)
                           : QString::number(piece.length, 'f', 3));
            length->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_table->setItem(row, LengthColumn, length);
        } else if (piece.isCable()) {
            auto *choice = new QComboBox(m_table);
            choice->setObjectName(QStringLiteral("cableChoice"));
            int selected = -1;
            for (int c = 0; c < m_cables.size(); ++c) {
                choice->addItem(pieceName(LinePiece::cablePiece(m_cables.at(c), 1)));
                // Cables are matched by file path, so one without a path matches no entry and is
                // appended below.
                if (!piece.cable.filePath.isEmpty() && m_cables.at(c).filePath == piece.cable.filePath)
                    selected = c;
            }
            if (selected < 0) {
                // A cable the library does not hold (a station's copy): kept as it is.
                choice->addItem(pieceName(piece));
                selected = choice->count() - 1;
            }
            // The value is set before the signal is connected, here and in the fields below, so
            // that filling an editor neither writes back into the piece nor starts a recompute on
            // a half-built table.
            choice->setCurrentIndex(selected);
            connect(choice, &QComboBox::currentIndexChanged, this, [this, row](int c) {
                if (c >= 0 && c < m_cables.size()) {
                    m_pieces[row].cable = m_cables.at(c);
                    recompute();
                }
            });
            m_table->setCellWidget(row, NameColumn, choice);
            auto *length = new NumberSpinBox(m_table);
            length->setObjectName(QStringLiteral("pieceLength"));
            applyParameter(length, m_feet ? parameters::lengthFeet : parameters::length);
            length->setMinimum(0.001); // a piece has a length
            length->setValue(m_feet ? (std::isfinite(piece.lengthFeet) ? piece.lengthFeet : piece.length / metresPerFoot)
                                    : piece.length);
            connect(length, &QDoubleSpinBox::valueChanged, this, [this, row](double v) {
                m_pieces[row].length = m_feet ? v * metresPerFoot : v;
                // A length typed in metres discards the earlier feet figure, which would no longer
                // agree with it.
                m_pieces[row].lengthFeet = m_feet ? v : undefinedFigure;
                recompute();
            });
            m_table->setCellWidget(row, LengthColumn, length);
        } else {
            auto *name = new QLineEdit(piece.name, m_table);
            name->setObjectName(QStringLiteral("partName"));
            // textEdited reports only the user's typing. The name has no part in the loss, but the
            // summary and the breakdown show it.
            connect(name, &QLineEdit::textEdited, this, [this, row](const QString &text) {
                m_pieces[row].name = text;
                recompute();
            });
            m_table->setCellWidget(row, NameColumn, name);
            m_table->setItem(row, LengthColumn, new QTableWidgetItem);
            auto *loss = new NumberSpinBox(m_table);
            loss->setObjectName(QStringLiteral("partLoss"));
            applyParameter(loss, parameters::partLoss);
            loss->setSingleStep(0.05);
            loss->setValue(piece.loss);
            connect(loss, &QDoubleSpinBox::valueChanged, this, [this, row](double v) {
                m_pieces[row].loss = v;
                recompute();
            });
            m_table->setCellWidget(row, LossColumn, loss);
        }
    }
    if (current >= 0 && current < m_pieces.size())
        m_table->setCurrentCell(current, KindColumn);
    // The table's signals are still blocked here, so the buttons have to be updated by hand.
    updateButtons();
    recompute();
}

// Refreshes the cables' loss cells, the summary and the breakdown from m_pieces. It leaves the
// editors alone, so it can run on each keystroke without disturbing the field being edited.
void FeedLineDialog::recompute()
{
    // The cables' matched loss at the station's frequency, beside their lengths.
    for (int row = 0; row < m_pieces.size() && row < m_table->rowCount(); ++row) {
        if (!m_pieces.at(row).isCable())
            continue;
        if (QTableWidgetItem *item = m_table->item(row, LossColumn)) {
            item->setText(fixed(pieceMatchedLoss(m_pieces.at(row), m_station.frequency), 3));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    LineInput in = m_station;
    // The connector loss that setLine left out of the list is put back, so the analysis covers the
    // whole line and not just the rows shown.
    in.pieces = stationLine(m_pieces, connectorLoss(m_station.pieces));
    const FeedLineAnalysis line = analyseFeedLine(in);
    const FeedlineResult &r = line.figures.line;
    QString summary = piecesText(m_pieces, m_feet) + QStringLiteral("; ");
    QString note;
    // The order of the cases matters: a problem with a piece comes first, then a result known only
    // as a range, then an undefined or impossible one, and only what remains is shown as single
    // figures. NoCable is not reported as a piece's problem but goes on to the later cases.
    if (r.problem != LineProblem::None && r.problem != LineProblem::NoCable) {
        summary += undefinedText().trimmed();
        note = pieceProblemText(line.pieces, line.problemPiece(), r.problem, m_station.frequency);
    } else if (line.line.ranged) {
        const FigureRange &t = line.line.totalLoss;
        summary += t.valid() ? tr("Gesamtdämpfung %1 dB, je nach Phase der Antennenimpedanz").arg(rangeText(t, 3, tr(" bis ")))
                             : tr("Gesamtdämpfung: keine Angabe");
        note = line.line.complexImpedance
                ? tr("Mit der komplexen Impedanz der Kabel hängt die Dämpfung bei diesem SWR um mehr als 0.05 dB von der "
                     "Phase der Antennenimpedanz ab, und mit ihr, wie sich die Leistung verteilt. Mit R und X gibt das "
                     "Fenster \"Impedanz...\" das genaue Ergebnis.")
                : tr("Die Stücke haben verschiedene Nennimpedanz: wie sich die Leistung verteilt, hängt von der Phase "
                     "der Antennenimpedanz ab. Mit R und X gibt das Fenster \"Impedanz...\" das genaue Ergebnis.");
    } else if (!r.valid() || r.impossible) {
        summary += undefinedText().trimmed();
        if (r.impossible)
            note = tr("Mit dieser Leitung nicht möglich: sie dämpft zu stark für dieses SWR am Sender.");
    } else {
        summary += tr("Gesamtdämpfung %1 dB, an der Antenne %2 W").arg(fixed(r.totalLoss, 3), fixed(r.powerAntenna, 1));
    }
    m_summary->setText(summary);
    // The main run marked: two pieces of one cable type are told apart.
    QStringList names;
    // The index is looked up in the analysed pieces, not in m_pieces, because the connectors put
    // back in can shift the positions.
    const qsizetype main = mainRunIndex(line.pieces);
    for (qsizetype i = 0; i < line.pieces.size(); ++i)
        names << (i == main ? tr("%1, Hauptleitung").arg(pieceName(line.pieces.at(i))) : pieceName(line.pieces.at(i)));
    // Called in every case, also without a result, so that no breakdown or note from an earlier
    // state stays on show.
    m_breakdown->setBreakdown(line.breakdown, names, note);
}

// A language change at run time arrives here as an event; the texts and the rows are then made
// again.
void FeedLineDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Sets every fixed text in the current language and the length header in the current unit, which
// is why setLine calls it too.
void FeedLineDialog::retranslate()
{
    setWindowTitle(tr("Leitung"));
    m_intro->setText(tr("Die Stücke der Leitung vom Sender zur Antenne. Die Hauptleitung ist Kabeltyp und Länge des "
                        "Hauptfensters; \"Stecker, Schalter\" dort steht vor dem ersten Stück."));
    m_table->setHorizontalHeaderLabels({ tr("Stück"), tr("Kabeltyp / Name"), m_feet ? tr("Länge / ft") : tr("Länge / m"),
                                         tr("angepasst / dB") });
    m_addCable->setText(tr("Kabel hinzufügen"));
    m_addPart->setText(tr("Teil hinzufügen"));
    m_remove->setText(tr("Entfernen"));
    m_up->setText(tr("Nach oben"));
    m_down->setText(tr("Nach unten"));
    m_addCable->setToolTip(tr("Ein Kabelstück hinter dem gewählten Stück: ein Überbrückungskabel, ein Anschlussstück."));
    m_addPart->setToolTip(tr("Ein Teil mit einer Dämpfung hinter dem gewählten Stück: Stecker, Schalter, Blitzschutz."));
    m_remove->setToolTip(tr("Das gewählte Stück entfernen; die Hauptleitung bleibt."));
    m_up->setToolTip(tr("Das gewählte Stück zum Sender hin verschieben."));
    m_down->setToolTip(tr("Das gewählte Stück zur Antenne hin verschieben."));
    m_hint->setText(tr("Anhaltswerte für Teile, nicht vorbelegt: ein Steckverbinderpaar (N, BNC) 0.05 dB, PL bis 30 MHz "
                       "0.1 dB; ein Koaxschalter 0.1 bis 0.2 dB; ein Blitzschutz 0.1 dB. Das Datenblatt des Teils gilt."));
    // The rows hold translated words as well, such as the kind of piece, and so does the summary,
    // so they are rebuilt with the same row selected. A part's name is the piece's own text and
    // stays as it was stored.
    if (!m_pieces.isEmpty())
        rebuild(currentPiece());
}
