// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/childwidget.h"
#include "feedlineeditor/feedlinedialog.h"
#include "widgets/powerbreakdownview.h"
#include "testsupport/testcables.h"
#include "testsupport/textfit.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The feed-line editor: pieces come, go and move, the main run stays; edits reach the line;
// where the watts go adds up to the transmitter's power as shown; pieces of different
// impedance say why there is no breakdown; nothing clipped in either language.
class TestFeedLineDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void editingThePieces();
    void wattsAddUpAsShown();
    void differentImpedanceHasNoBreakdown();
    void aPartBeforeTheOnlyCableCounts();
    void textsFit_data();
    void textsFit();

private:
    // The main window's station: 14.2 MHz, 750 W, SWR 1.8, 0.3 dB of connectors before `pieces`.
    static LineInput station(const LinePieces &pieces, double connectors = 0.3);
    QTranslator m_english;
};

static Cable otherCable()
{
    return cableOf(QStringLiteral("/cables/lmr-400.cbl"), QStringLiteral("LMR-400"), 0.0002, 0.00004, 0.0045, 50, 0.85);
}

void TestFeedLineDialog::initTestCase()
{
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
}

LineInput TestFeedLineDialog::station(const LinePieces &pieces, double connectors)
{
    LineInput in;
    in.pieces = stationLine(pieces, connectors);
    in.frequency = 14.2;
    in.power = 750;
    in.swr = 1.8;
    return in;
}

void TestFeedLineDialog::editingThePieces()
{
    FeedLineDialog d;
    d.setLine({ rg58Cable(), otherCable() }, station({ LinePiece::cablePiece(otherCable(), 30, true) }), false);
    QCOMPARE(d.currentPiece(), 0);
    d.removeCurrent(); // the main run stays
    QCOMPARE(d.pieces().size(), 1);

    d.addPart(); // after the current piece, with no loss until one is typed
    QCOMPARE(d.pieces().size(), 2);
    QVERIFY(!d.pieces().at(1).isCable());
    QCOMPARE(d.pieces().at(1).loss, 0.0);
    auto *loss = qobject_cast<QDoubleSpinBox *>(d.table()->cellWidget(1, 3));
    QVERIFY(loss);
    loss->setValue(0.25);
    QCOMPARE(d.pieces().at(1).loss, 0.25);

    d.setCurrentPiece(0);
    d.addCable();
    QCOMPARE(d.pieces().size(), 3);
    QVERIFY(d.pieces().at(1).isCable() && !d.pieces().at(1).main);
    auto *length = qobject_cast<QDoubleSpinBox *>(d.table()->cellWidget(1, 2));
    QVERIFY(length);
    length->setValue(4.5);
    QCOMPARE(d.pieces().at(1).length, 4.5);

    // The main run moves to the end of the line, and is still the main run.
    d.setCurrentPiece(0);
    d.moveCurrent(1);
    d.moveCurrent(1);
    QCOMPARE(d.currentPiece(), 2);
    QVERIFY(d.pieces().at(2).main);
    QCOMPARE(mainRunIndex(d.pieces()), 2);
    d.setCurrentPiece(0);
    d.removeCurrent();
    QCOMPARE(d.pieces().size(), 2);
    QCOMPARE(d.pieces().first().loss, 0.25);
}

void TestFeedLineDialog::wattsAddUpAsShown()
{
    // An SWR at which the cables' complex Zo leaves the figures one each.
    LineInput in = station({ LinePiece::cablePiece(rg58Cable(), 2), LinePiece::part(QStringLiteral("switch"), 0.2),
                             LinePiece::cablePiece(otherCable(), 30, true), LinePiece::cablePiece(rg58Cable(), 3) });
    in.swr = 1.2;
    FeedLineDialog d;
    d.setLine({ rg58Cable(), otherCable() }, in, false);
    const QTableWidget *t = d.breakdown()->table();
    // The connectors, four pieces, the antenna and the sum.
    QCOMPARE(t->rowCount(), 7);
    double watts = 0, percent = 0;
    for (int row = 0; row < t->rowCount() - 1; ++row) {
        watts += t->item(row, 2)->text().toDouble();
        percent += t->item(row, 3)->text().toDouble();
    }
    QCOMPARE(QString::number(watts, 'f', 1), t->item(6, 2)->text());
    QCOMPARE(t->item(6, 2)->text(), QStringLiteral("750.0"));
    QCOMPARE(QString::number(percent, 'f', 1), QStringLiteral("100.0"));
    QCOMPARE(d.breakdown()->bar()->segments().size(), 6);
    QVERIFY(d.summary()->text().startsWith(QStringLiteral("4 Stücke, 35.0 m")));
}

void TestFeedLineDialog::differentImpedanceHasNoBreakdown()
{
    Cable c75 = otherCable();
    c75.impedance = 75;
    FeedLineDialog d;
    d.setLine({ otherCable() }, station({ LinePiece::cablePiece(otherCable(), 30, true), LinePiece::cablePiece(c75, 3.5) }), false);
    QCOMPARE(d.breakdown()->table()->rowCount(), 0);
    QVERIFY(!d.breakdown()->note()->text().isEmpty());
    QVERIFY2(d.summary()->text().contains(QStringLiteral(" bis ")), qPrintable(d.summary()->text()));
}

// A 1 dB switch before the only cable, the connectors field at 0: the summary counts it (it
// said 0.64 dB where the line loses 1.64), and the summary's power at the antenna is the
// breakdown's, rounded alike.
void TestFeedLineDialog::aPartBeforeTheOnlyCableCounts()
{
    LineInput in = station({ LinePiece::part(QStringLiteral("switch"), 1), LinePiece::cablePiece(rg58Cable(), 30, true) }, 0);
    in.power = 101;
    in.swr = 1;
    FeedLineDialog d;
    d.setLine({ rg58Cable() }, in, false);
    const double total = rg58Cable().attenuation(14.2, 30) + 1;
    const double antenna = 101 / std::pow(10.0, total / 10);
    QVERIFY2(d.summary()->text().contains(QStringLiteral("Gesamtdämpfung %1 dB, an der Antenne %2 W")
                                                  .arg(QString::number(total, 'f', 3), QString::number(antenna, 'f', 1))),
             qPrintable(d.summary()->text()));
    const QTableWidget *t = d.breakdown()->table();
    QCOMPARE(t->item(t->rowCount() - 2, 2)->text(), QString::number(antenna, 'f', 1));
}

void TestFeedLineDialog::textsFit_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("German") << false;
    QTest::newRow("English") << true;
}

void TestFeedLineDialog::textsFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QFETCH(bool, english);
    if (english)
        QCoreApplication::installTranslator(&m_english);
    FeedLineDialog d;
    d.setLine({ rg58Cable(), otherCable() },
              station({ LinePiece::cablePiece(rg58Cable(), 2), LinePiece::part(QStringLiteral("switch"), 0.2),
                        LinePiece::cablePiece(otherCable(), 30, true) }),
              true);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QStringList clipped = clippedTexts(&d) + clippedCells(d.table()) + clippedCells(d.breakdown()->table());
    QCoreApplication::removeTranslator(&m_english);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFeedLineDialog)
#include "tst_feedlinedialog.moc"
