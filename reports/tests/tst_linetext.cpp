// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/feedlineanalysis.h"
#include "reports/linetext.h"
#include "testsupport/testcables.h"

#include <QTest>

// The line's notes in words: what physics says with a code.
class TestLineText : public QObject
{
    Q_OBJECT

private slots:
    void overRatingNote();
    void emptyFile();
};

// The note names the SWR with two decimals, however large: never in exponent form.
void TestLineText::overRatingNote()
{
    const Cable c = ratedCable();
    LineInput in = cableLine(c, 1, 28.5, 5000);
    in.swr = 1.5;
    const CableFigures f = analyseFeedLine(in).figures;
    QVERIFY(f.overRating);
    QCOMPARE(::overRatingNote(c, in.frequency, f),
             QStringLiteral("Über der Belastbarkeit des Kabels: %1 W bei 28.5 MHz und SWR 1.50 (Datenblatt, 40 °C)")
                     .arg(QString::number(f.deratedRating, 'f', 0)));
    CableFigures huge = f;
    huge.line.swrAntenna = 1234567.891;
    QVERIFY(::overRatingNote(c, in.frequency, huge).contains(QLatin1String("SWR 1234567.89 (")));
}

void TestLineText::emptyFile()
{
    QCOMPARE(emptyFileNote(), QStringLiteral("Die Datei ist leer."));
    QCOMPARE(lineProblemText(LineProblem::EmptyFile), emptyFileNote());
}

QTEST_GUILESS_MAIN(TestLineText)
#include "tst_linetext.moc"
