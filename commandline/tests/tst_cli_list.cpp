// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"
#include "cabletypes/cable.h"
#include "commandline/commandline.h"
#include "physics/geometry.h"
#include "physics/feedline.h"
#include "physics/cablefigures.h"
#include "cabletypes/fit.h"
#include "commandline/help.h"
#include "physics/lineimpedance.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"
#include "sweepfile/sweepfile.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <cerrno>

// `velmora list`: the folder in the window's order.
class TestCliList : public CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpFolder(); }
    void listInTheWindowsOrder();
};

void TestCliList::listInTheWindowsOrder()
{
    // The rows are checked by position, so both the order and the number of cables count: a cable
    // added to the folder that setUpFolder() makes changes the size and may shift the rows.
    const QJsonArray rows = json({ "list" }).array();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).toObject().value(QLatin1String("file")).toString(), QStringLiteral("a.cbl"));
    QCOMPARE(rows.at(0).toObject().value(QLatin1String("span_mhz")).toArray(), (QJsonArray { 50.0, 2400.0 }));
    // A cable without a span still carries the key: value() of a missing key is undefined, and
    // isNull() is true for null alone, so leaving the key out fails here too.
    QVERIFY(rows.at(1).toObject().value(QLatin1String("span_mhz")).isNull());
    QCOMPARE(rows.at(2).toObject().value(QLatin1String("name")).toString(), QStringLiteral("twin"));
    // Without --cable-folder: the window's folder.
    const Run plain = run({ "list" });
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.startsWith(QLatin1String("File ")));
    // Two spaces part the columns. The en dash lies outside Latin-1, so this text needs
    // QStringLiteral where the ASCII checks do with QLatin1String.
    QVERIFY(plain.out.contains(QStringLiteral("a.cbl  Alpha  50–2400")));
}

QTEST_GUILESS_MAIN(TestCliList)
#include "tst_cli_list.moc"
