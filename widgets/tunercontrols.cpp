// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/tunercontrols.h"

#include "widgets/numberspinbox.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>

namespace {

// The networks in the order of the list.
const TunerNetwork networkOrder[] = { TunerNetwork::Auto, TunerNetwork::LowPassLoad, TunerNetwork::LowPassSource,
                                      TunerNetwork::HighPassLoad, TunerNetwork::HighPassSource, TunerNetwork::T };


} // namespace

// Builds the input fields for a tuner and turns their state into a Place and a TunerSettings. The
// constructor creates both lists with empty entries, and retranslate() fills in the texts, at the
// start and again at each language change. A new choice in a list first updates which fields are
// enabled and then emits changed(); a number field emits it directly. Listeners then read place()
// and settings(), which are worked out from the widgets at each call, so no second copy of the
// values has to be kept in step.
TunerControls::TunerControls(bool compare, QWidget *parent)
    : QWidget(parent)
    , m_compare(compare)
{
    setObjectName(QStringLiteral("tunerControls"));
    m_placeCaption = new QLabel(this);
    m_networkCaption = new QLabel(this);
    m_qCoilCaption = new QLabel(this);
    m_qCapCaption = new QLabel(this);
    m_cMaxLCaption = new QLabel(this);
    m_cMaxCaption = new QLabel(this);
    m_c2Caption = new QLabel(this);
    m_place = new QComboBox(this);
    m_place->setObjectName(QStringLiteral("comboBoxTunerPlace"));
    // Only the number of entries is settled here: four with the comparison, three without. An
    // entry's index is its Place value, so the list must follow the order of the enum.
    m_place->addItems(QStringList(compare ? 4 : 3, QString()));
    m_network = new QComboBox(this);
    m_network->setObjectName(QStringLiteral("comboBoxTunerNetwork"));
    m_network->addItems(QStringList(int(std::size(networkOrder)), QString()));
    // A Q of 0 stands for a loss-free part: the field then says "unendlich".
    m_qCoil = numberField(this, "spinBoxQCoil", parameters::qCoil, parameters::qCoil.fallback);
    m_qCap = numberField(this, "spinBoxQCap", parameters::qCapacitor, parameters::qCapacitor.fallback);
    m_cMaxL = numberField(this, "spinBoxCMaxL", parameters::cMaxL, parameters::cMaxL.fallback);
    m_cMax = numberField(this, "spinBoxCMax", parameters::cMaxT, parameters::cMaxT.fallback);
    m_c2 = numberField(this, "spinBoxC2", parameters::c2, parameters::c2.fallback);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_placeCaption, 0, 0);
    grid->addWidget(m_place, 0, 1);
    grid->addWidget(m_networkCaption, 0, 2);
    grid->addWidget(m_network, 0, 3);
    grid->addWidget(m_qCoilCaption, 1, 0);
    grid->addWidget(m_qCoil, 1, 1);
    grid->addWidget(m_qCapCaption, 1, 2);
    grid->addWidget(m_qCap, 1, 3);
    grid->addWidget(m_cMaxLCaption, 2, 0);
    grid->addWidget(m_cMaxL, 2, 1);
    grid->addWidget(m_cMaxCaption, 2, 2);
    grid->addWidget(m_cMax, 2, 3);
    grid->addWidget(m_c2Caption, 3, 2);
    grid->addWidget(m_c2, 3, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Connected only after the lists are filled: adding the first entries moves the current index
    // from -1 to 0, which would otherwise emit changed() from within the constructor and run
    // showState() before the number fields exist.
    for (QComboBox *box : { m_place, m_network })
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            showState();
            emit changed();
        });
    for (QDoubleSpinBox *box : { m_qCoil, m_qCap, m_cMaxL, m_cMax, m_c2 })
        connect(box, &QDoubleSpinBox::valueChanged, this, &TunerControls::changed);
    retranslate();
}

TunerControls::Place TunerControls::place() const
{
    // The cast relies on the entries standing in enum order; Both can come back only where the
    // comparison was offered.
    return Place(m_place->currentIndex());
}

// Reads the fields whether enabled or not, and whatever place() says, so a caller has to look at
// place() itself to learn whether a tuner is wanted. Capacitances are entered in pF and handed on
// in farads: 500 in the field becomes 5e-10.
TunerSettings TunerControls::settings() const
{
    TunerSettings s;
    // A list without a current entry reports -1; this is taken as index 0, Auto, instead of
    // reading before the array.
    s.network = networkOrder[std::max(0, m_network->currentIndex())];
    s.qCoil = m_qCoil->value() > 0 ? m_qCoil->value() : infiniteQ;
    s.qCapacitor = m_qCap->value() > 0 ? m_qCap->value() : infiniteQ;
    s.cMaxL = m_cMaxL->value() * 1e-12;
    s.cMax = m_cMax->value() * 1e-12;
    // In all other cases s.c2 keeps the default of TunerSettings, which leaves C2 open.
    if (s.network == TunerNetwork::T && m_c2->value() > 0)
        s.c2 = m_c2->value() * 1e-12;
    return s;
}

// Enables what has a bearing on the current choice. With a T in the shack, the C max of the T and
// C2 are open and that of the L network is greyed; with an L network it is the other way round.
// With no tuner just the place can be changed.
void TunerControls::showState()
{
    const bool on = place() != None;
    const bool t = settings().network == TunerNetwork::T;
    for (QWidget *w : std::initializer_list<QWidget *> { m_network, m_qCoil, m_qCap })
        w->setEnabled(on);
    m_cMaxL->setEnabled(on && !t);
    m_cMax->setEnabled(on && t);
    m_c2->setEnabled(on && t);
}

void TunerControls::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Sets the texts by index rather than refilling the lists, so the user's choice survives a change
// of language.
void TunerControls::retranslate()
{
    m_placeCaption->setText(tr("Tuner:"));
    m_place->setItemText(None, tr("keiner"));
    m_place->setItemText(Shack, tr("im Shack"));
    m_place->setItemText(Antenna, tr("an der Antenne"));
    // Without the comparison the list ends at index 2 and has no entry for Both.
    if (m_compare)
        m_place->setItemText(Both, tr("beide vergleichen"));
    m_networkCaption->setText(tr("Netzwerk:"));
    // Must keep the order and length of networkOrder, since settings() looks the network up by the
    // same index: entry 3, "L Hochpass, L an der Last", yields HighPassLoad.
    const QStringList networks { tr("L, automatisch"), tr("L Tiefpass, C an der Last"), tr("L Tiefpass, C am Sender"),
                                 tr("L Hochpass, L an der Last"), tr("L Hochpass, L am Sender"), tr("T (C-L-C)") };
    for (int i = 0; i < networks.size(); ++i)
        m_network->setItemText(i, networks.at(i));
    m_qCoilCaption->setText(tr("Güte der Spule:"));
    m_qCapCaption->setText(tr("Güte der Kondensatoren:"));
    // Qt shows this text in place of the number while the field is at its minimum.
    for (QDoubleSpinBox *box : { m_qCoil, m_qCap })
        box->setSpecialValueText(tr("unendlich"));
    m_cMaxLCaption->setText(tr("C max (L) / pF:"));
    m_cMaxCaption->setText(tr("C max (T) / pF:"));
    m_c2Caption->setText(tr("C2 / pF (T):"));
    m_c2->setSpecialValueText(tr("kleinste Dämpfung"));
    m_place->setToolTip(tr("Wo der Tuner steht: im Shack sieht er das Ende der Leitung am Sender, an der Antenne die "
                           "Antenne selbst; beide vergleichen zeigt, wo die Station weniger verliert."));
    m_network->setToolTip(tr("Automatisch: jedes L-Netzwerk aus zwei Teilen, das anpasst, das mit der kleinsten Dämpfung. "
                             "T: Reihen-C, Parallel-L, Reihen-C."));
    m_qCoil->setToolTip(tr("Güte der Spule, 20 bis 200 in der Praxis; 0 heißt unendlich (verlustfrei)."));
    m_qCap->setToolTip(tr("Güte der Kondensatoren; 0 heißt unendlich (verlustfrei)."));
    m_cMaxL->setToolTip(tr("Der größte Kondensator eines L-Netzwerks (relaisgeschaltete L-Tuner haben einige tausend pF)."));
    m_cMax->setToolTip(tr("Der größte Kondensator des T: beide Kondensatoren höchstens so groß."));
    m_c2->setToolTip(tr("C2 des T wie eingestellt; leer oder 0: die kleinste Dämpfung über alle C2."));
    // The constructor relies on this call for the first enabled state, as its own connections have
    // not fired yet.
    showState();
}
