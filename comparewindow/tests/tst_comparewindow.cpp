// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/cablechart.h"
#include "commandline/commandline.h"
#include "comparewindow/comparewindow.h"
#include "physics/feedline.h"
#include "testsupport/textfit.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

// The comparison: its table model, sorting and filter, the curves of the checked cables,
// the CSV export.
class TestCompareWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. Each one builds its own CompareWindow, so no
    // checks, filter or sort order pass from one test to the next.
    void rowsCarryTheLineFigures();
    void sortedByLossEqualOnesInFileOrder();
    void extrapolationMark();
    void modelWithoutLossSortsLast();
    void electricalDataAndRating();
    void filterByName();
    void eightCurvesAtMost();
    void checkedCablesSurviveARescan();
    void csvExport();
    void modelsPassTheModelTester();
    void saveReportsFailure();
    void doubleClickChoosesTheCable();
    void textsInBothLanguagesFit();

private:
    // Built afresh on each call, so a test can change the list it got without touching another's.
    static QList<Cable> library();
    static QStringList namesInViewOrder(const CompareWindow &w);
};

// Files in the library's order; B and C lose exactly the same.
QList<Cable> TestCompareWindow::library()
{
    // The rows are chosen for the sort tests: at 145 MHz b and c tie for the lowest loss and Echo
    // has the highest, yet at 1 MHz Echo loses least. The comma in Bravo's name makes the CSV
    // quote it, and the small c of charlie shows whether sorting by name minds the case.
    const struct { const char *file, *name; double k1, k2, k3; } rows[] = {
        { "a.cbl", "Alpha", 0.02, 0, 0 },
        { "b.cbl", "Bravo, 50 Ohm", 0.01, 0, 0 },
        { "c.cbl", "charlie", 0.01, 0, 0 },
        { "d.cbl", "Delta", std::nan(""), 0, 0 },  // a file whose coefficients are no numbers
        { "e.cbl", "Echo RG", 0, 0.0001, 0.0005 },
    };
    QList<Cable> cables;
    for (const auto &r : rows) {
        // The path is what check(), checkedFiles() and cableActivated know a cable by. These paths
        // need not exist on disk; csvExport, which needs real files, moves the cables to a folder
        // of its own.
        Cable c(QStringLiteral("/cables/") + QLatin1String(r.file));
        c.name = QString::fromUtf8(r.name);
        c.k1 = r.k1;
        c.k2 = r.k2;
        c.k3 = r.k3;
        // An eighth has an exact binary value, so the residual reads back as "0.125" with no
        // rounding to allow for.
        c.error = 0.125;
        cables << c;
    }
    // Echo's datasheet reaches from 50 to 2400 MHz.
    cables[4].f[0] = 50;
    cables[4].d[0] = 3;
    cables[4].f[1] = 2400;
    cables[4].d[1] = 40;
    // The tests address rows by their place in this list (0 Alpha, 1 Bravo, 2 charlie, 3 Delta, 4
    // Echo RG), so a new cable belongs at the end, and the row counts must follow.
    return cables;
}

// Reads through the proxy, so the names come as sorted and filtered. Row r here is in general not
// row r of the model.
QStringList TestCompareWindow::namesInViewOrder(const CompareWindow &w)
{
    QStringList names;
    for (int r = 0; r < w.proxy()->rowCount(); ++r)
        names << w.proxy()->index(r, CompareModel::Name).data().toString();
    return names;
}

// The main window's station: 100 W, SWR 1.5 at the antenna, 0.2 dB of connectors; its main
// run, `length` m long, takes each cable in turn.
static LineInput station(double frequency, double length = 100)
{
    // The default Cable just holds the place of the main run and carries its length; the window
    // puts each cable of its list there.
    LineInput in = cableLine(Cable(), length, frequency, 100, 0.2);
    in.swr = 1.5;
    return in;
}

// The feed-line formula for `cable` as the main run of `in`.
static FeedlineResult formula(const Cable &cable, const LineInput &in)
{
    // Without coefficients there is nothing to compute, so the result stays a default one and
    // feedline() is not called.
    if (cable.emptyFile)
        return FeedlineResult();
    // The length and the connectors are both taken from the pieces, so a test that changes the
    // station changes the expected figure with it.
    return feedline(cable.attenuation(in.frequency, lineLength(in.pieces)), connectorLoss(in.pieces), in.swr, in.at, in.power);
}

// Works out each row's figures a second time with formula() and compares them with the model: the
// sort role against the unrounded number, the display role against its rounded text.
void TestCompareWindow::rowsCarryTheLineFigures()
{
    CompareWindow w;
    w.setCables(library());
    w.setInput(station(145));
    CompareModel *m = w.model();
    QCOMPARE(m->rowCount(), 5);
    QCOMPARE(m->columnCount(), int(CompareModel::ColumnCount));
    const QList<Cable> cables = library();
    for (int row = 0; row < 5; ++row) {
        // The very figures of the main window's computation, with SWR and extra loss.
        const FeedlineResult r = formula(cables[row], station(145));
        const auto cell = [&](int column, int role = Qt::DisplayRole) { return m->index(row, column).data(role); };
        QCOMPARE(cell(CompareModel::File).toString(), QFileInfo(cables[row].filePath).fileName());
        if (!r.valid()) {
            // Delta ends here: its NaN coefficient gives no valid result, so the Loss cell shows
            // the mark and there are no figures for the lines below to compare.
            QCOMPARE(cell(CompareModel::Loss).toString(), QStringLiteral(" *** "));
            continue;
        }
        QCOMPARE(cell(CompareModel::Loss, CompareModel::SortRole).toDouble(), r.totalLoss);
        // QString::number writes a point whatever the default locale, so the cells must do so too,
        // although main() sets a German one.
        QCOMPARE(cell(CompareModel::Loss).toString(), QString::number(r.totalLoss, 'f', 2));
        QCOMPARE(cell(CompareModel::Power).toString(), QString::number(r.powerAntenna, 'f', 1));
        // With 100 W sent, what does not arrive is the same number in watts and in percent. The
        // tolerance allows for rounding in the subtraction.
        QVERIFY(qAbs(cell(CompareModel::Lost, CompareModel::SortRole).toDouble()
                     - (100 - r.powerAntenna)) < 1e-9);
        // The cable alone over 100 m: neither the connectors nor the SWR of the station enter this
        // column.
        QCOMPARE(cell(CompareModel::Per100m, CompareModel::SortRole).toDouble(), cables[row].attenuation(145, 100));
        QCOMPARE(cell(CompareModel::Residual).toString(), QStringLiteral("0.125"));
    }
    // Echo alone has datasheet points, so its row shows their range and Alpha's stays empty.
    QCOMPARE(m->index(4, CompareModel::Span).data().toString(), QStringLiteral("50–2400"));
    QVERIFY(m->index(0, CompareModel::Span).data().toString().isEmpty());

    // A new length recomputes every row.
    w.setInput(station(145, 50));
    // Read through the sort role again, so the unrounded loss for 50 m must match, not just its
    // two decimals.
    QCOMPARE(m->index(0, CompareModel::Loss, QModelIndex()).data(CompareModel::SortRole).toDouble(),
             formula(cables[0], station(145, 50)).totalLoss);
}

void TestCompareWindow::sortedByLossEqualOnesInFileOrder()
{
    CompareWindow w;
    w.setCables(library());
    w.setInput(station(145));
    // Lowest loss first, as it opens; the cable without figures last.
    QCOMPARE(namesInViewOrder(w), QStringList({ "Bravo, 50 Ohm", "charlie", "Alpha", "Echo RG", "Delta" }));
    // The table is found by its object name; renaming it in the window makes this pointer null
    // here and in the tests below.
    auto *table = w.findChild<QTableView *>(QStringLiteral("compareTable"));
    table->sortByColumn(CompareModel::Loss, Qt::DescendingOrder);
    // Descending is not the ascending list read backwards: Bravo stays before charlie, as the two
    // tie, and Delta stays last, as it has no loss to rank.
    QCOMPARE(namesInViewOrder(w), QStringList({ "Echo RG", "Alpha", "Bravo, 50 Ohm", "charlie", "Delta" }));
    table->sortByColumn(CompareModel::Name, Qt::AscendingOrder);
    // charlie stands between Bravo and Delta, so case is ignored; by character code it would come
    // after Echo RG.
    QCOMPARE(namesInViewOrder(w), QStringList({ "Alpha", "Bravo, 50 Ohm", "charlie", "Delta", "Echo RG" }));

    // The order follows the station without a click: at 1 MHz Echo loses least.
    table->sortByColumn(CompareModel::Loss, Qt::AscendingOrder);
    // No sortByColumn() follows the new input, so the proxy has to sort again by itself when the
    // figures change.
    w.setInput(station(1));
    QCOMPARE(namesInViewOrder(w).first(), QStringLiteral("Echo RG"));
}

void TestCompareWindow::extrapolationMark()
{
    CompareWindow w;
    w.setCables(library());
    // This index is kept over several setInput() calls, which works as long as new input changes
    // the cells' data and does not reset the model.
    const QModelIndex echo = w.model()->index(4, CompareModel::Outside);
    w.setInput(station(1.8));
    // 1.8 MHz lies below Echo's lowest point, 50 MHz. The text is the German source text, as no
    // translator is installed in this test.
    QCOMPARE(echo.data().toString(), QStringLiteral("ja"));
    QVERIFY(!echo.data(Qt::ToolTipRole).toString().isEmpty());
    w.setInput(station(145));
    // 145 MHz lies between 50 and 2400 MHz, so the same cell must lose its mark.
    QVERIFY(echo.data().toString().isEmpty());
    // No points, no span, no mark.
    w.setInput(station(1.8));
    QVERIFY(w.model()->index(0, CompareModel::Outside).data().toString().isEmpty());
}

// A cable whose model gives no loss at the station's frequency keeps its row and name, but has no
// figures and goes to the end in either sort direction.
void TestCompareWindow::modelWithoutLossSortsLast()
{
    QList<Cable> cables = library();
    // A free fit to figures from 50 MHz on: no loss below about 2.9 MHz.
    Cable neg(QStringLiteral("/cables/f.cbl"));
    neg.name = QStringLiteral("Foxtrot");
    neg.k1 = -0.01335;
    neg.k2 = 3.518e-05;
    neg.k3 = 0.007748;
    // Foxtrot becomes row 5 of the model, behind the five cables of library().
    cables << neg;
    CompareWindow w;
    w.setCables(cables);
    w.setInput(station(1.8));
    const QModelIndex name = w.model()->index(5, CompareModel::Name);
    QCOMPARE(name.data().toString(), QStringLiteral("Foxtrot"));
    QCOMPARE(w.model()->index(5, CompareModel::File).data().toString(), QStringLiteral("f.cbl"));
    for (int column : { CompareModel::Loss, CompareModel::Power, CompareModel::Lost, CompareModel::SwrLoss,
                        CompareModel::Per100m })
        QVERIFY(w.model()->index(5, column).data().toString().isEmpty());
    // The tooltip names the frequency, so it has to be made from the station's input at hand; at
    // 145 MHz, further down, it must be gone.
    QCOMPARE(name.data(Qt::ToolTipRole).toString(),
             QStringLiteral("Das Kabelmodell ergibt bei 1.8 MHz keine Dämpfung: keine Angabe möglich"));

    auto *table = w.findChild<QTableView *>(QStringLiteral("compareTable"));
    for (int column : { CompareModel::Loss, CompareModel::Per100m, CompareModel::Residual }) {
        for (Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
            table->sortByColumn(column, order);
            const QStringList names = namesInViewOrder(w);
            // Four of the six cables have a loss and come first. The last two are compared as a
            // set, because their order between themselves is left open. This holds for the
            // residual too, although library() gives Delta one.
            QVERIFY2(QSet<QString>(names.cbegin() + 4, names.cend()) == (QSet<QString> { "Delta", "Foxtrot" }),
                     qPrintable(names.join(QLatin1Char(','))));
        }
    }
    // Where the model gives a loss, the row has its figures again.
    w.setInput(station(145));
    QVERIFY(!w.model()->index(5, CompareModel::Loss).data().toString().isEmpty());
    QVERIFY(name.data(Qt::ToolTipRole).toString().isEmpty());
}

void TestCompareWindow::electricalDataAndRating()
{
    QList<Cable> cables = library();
    // Echo: a 75 ohm cable rated 500 W at 100 MHz and 200 W at 1000 MHz, VF 0.66.
    cables[4].impedance = 75;
    cables[4].velocityFactor = 0.66;
    // Pairs of frequency in MHz and power in W. The test asks at 100 MHz, exactly on the first
    // pair, so the expected 500 W needs no interpolation.
    cables[4].powerRating = { { 100, 500 }, { 1000, 200 } };
    cables[4].ambient = 40;
    CompareWindow w;
    w.setCables(cables);
    LineInput in = station(100); // SWR 1.5 at the antenna, 100 W
    w.setInput(in);
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) { return w.model()->index(row, column).data(role); };
    QCOMPARE(cell(4, CompareModel::VelocityFactor).toString(), QStringLiteral("0.66"));
    QCOMPARE(cell(4, CompareModel::Impedance).toString(), QStringLiteral("75"));
    QCOMPARE(cell(0, CompareModel::Impedance).toString(), QStringLiteral("50")); // none in the file
    QVERIFY(cell(0, CompareModel::VelocityFactor).toString().isEmpty());
    // The rating is divided by the SWR: 500 W / 1.5 = 333.3 W, shown as 333.
    QCOMPARE(cell(4, CompareModel::Rating, CompareModel::SortRole).toDouble(), 500 / 1.5);
    QCOMPARE(cell(4, CompareModel::Rating).toString(), QStringLiteral("333"));
    QVERIFY(cell(0, CompareModel::Rating).toString().isEmpty()); // no ratings: no figure
    // 100 W is below 333 W, so the row is not marked yet.
    QVERIFY(!cell(4, CompareModel::Name, Qt::BackgroundRole).isValid());

    // 400 W is more than the line takes at SWR 1.5: the whole row is marked and says why.
    in.power = 400;
    // 400 W is less than the datasheet's 500 W but more than the 333 W left at SWR 1.5, so a mark
    // here shows that the reduced figure is the one compared.
    w.setInput(in);
    for (int column = 0; column < CompareModel::ColumnCount; ++column) {
        QVERIFY(cell(4, column, Qt::BackgroundRole).isValid());
        QCOMPARE(cell(4, column, Qt::ToolTipRole).toString(),
                 QStringLiteral("Über der Belastbarkeit des Kabels: 333 W bei 100 MHz und SWR 1.50 (Datenblatt, 40 °C)"));
    }
    // Alpha has no rating to exceed, so the higher power does not mark it.
    QVERIFY(!cell(0, CompareModel::Name, Qt::BackgroundRole).isValid());
    // The command line's keys for the same row.
    const ReportRow report = w.model()->report(4);
    // The report gives both figures, the datasheet's 500 W and the reduced one, unrounded.
    QCOMPARE(reportValue(report, QStringLiteral("power_rating_w")).toDouble(), 500.0);
    QCOMPARE(reportValue(report, QStringLiteral("power_rating_derated_w")).toDouble(), 500 / 1.5);
    QCOMPARE(reportValue(report, QStringLiteral("over_rating")).toBool(), true);
    QCOMPARE(reportValue(report, QStringLiteral("velocity_factor")).toDouble(), 0.66);
    QVERIFY(reportValue(w.model()->report(0), QStringLiteral("velocity_factor")).isNull());
    // No rating counts as not exceeded: this key is false, while a missing velocity factor is
    // null.
    QCOMPARE(reportValue(w.model()->report(0), QStringLiteral("over_rating")).toBool(), false);

    // The voltage: the estimate's share of an RF peak rating, marked above it like the power;
    // a DC test voltage shows no share and marks nothing.
    cables[4].powerRating.clear();
    // The power ratings were cleared first, so a mark on Echo's row can now come from the voltage
    // alone.
    cables[4].voltageRating = 300;
    cables[4].voltageKind = VoltageKind::RfPeak;
    cables[2].voltageRating = 100;
    cables[2].voltageKind = VoltageKind::DcTest;
    w.setCables(cables);
    in.power = 1000;
    w.setInput(in);
    // Echo is put into the main run in place of the station's cable, so the estimate is for the
    // same line that its row stands for.
    const double estimate = analyseFeedLine(withMainCable(in, cables[4])).figures.peakVoltageEstimate;
    QVERIFY(estimate > 300);
    // The column is a percentage of the rating: 100 × estimate / 300 V, which is estimate / 3. An
    // estimate of 450 V would show as 150.
    QCOMPARE(cell(4, CompareModel::Voltage, CompareModel::SortRole).toDouble(), estimate / 3);
    QCOMPARE(cell(4, CompareModel::Voltage).toString(), QString::number(estimate / 3, 'f', 0));
    QVERIFY(cell(4, CompareModel::Name, Qt::BackgroundRole).isValid());
    // Asked of the Loss cell, since the reason is given along the row and not just in the voltage
    // column.
    QVERIFY(cell(4, CompareModel::Loss, Qt::ToolTipRole).toString().startsWith(QStringLiteral("Über der Spannungsfestigkeit")));
    QVERIFY(cell(2, CompareModel::Voltage).toString().isEmpty());
    QVERIFY(!cell(2, CompareModel::Name, Qt::BackgroundRole).isValid());
    // The DC test voltage leaves the cell empty, and its tooltip says that it is no limit, so the
    // reader learns why there is no share.
    QVERIFY(cell(2, CompareModel::Voltage, Qt::ToolTipRole).toString().contains(QStringLiteral("keine Grenze")));
    QCOMPARE(reportValue(w.model()->report(2), QStringLiteral("voltage_rating_kind")).toString(), QStringLiteral("dc_test"));
    // The report still names the kind of rating but gives null for the percentage, so a DC test
    // value cannot be taken for a share of zero.
    QVERIFY(reportValue(w.model()->report(2), QStringLiteral("voltage_rating_percent")).isNull());
}

// The filter finds its text anywhere in the name and ignores case.
void TestCompareWindow::filterByName()
{
    CompareWindow w;
    w.setCables(library());
    w.setInput(station(145));
    auto *filter = w.findChild<QLineEdit *>(QStringLiteral("filterEdit"));
    // Typed key by key, as a user would, so the link from the field to the proxy is tested as
    // well.
    QTest::keyClicks(filter, QStringLiteral("ARL"));
    QCOMPARE(namesInViewOrder(w), QStringList { QStringLiteral("charlie") });
    filter->clear();
    QTest::keyClicks(filter, QStringLiteral("rg"));
    QCOMPARE(namesInViewOrder(w), QStringList { QStringLiteral("Echo RG") });
    filter->clear();
    // An empty filter lets every row through again, Delta without figures included.
    QCOMPARE(w.proxy()->rowCount(), 5);
}

// At most eight cables can be checked, one curve and one colour for each. No station is set here,
// so the curves must appear without one.
void TestCompareWindow::eightCurvesAtMost()
{
    QList<Cable> cables;
    for (int i = 0; i < 10; ++i) {
        Cable c(QStringLiteral("/c/%1.cbl").arg(i));
        c.name = QStringLiteral("C%1").arg(i);
        // Counts from i + 1, so that the first cable has a loss too and no two cables are alike.
        c.k1 = 0.001 * (i + 1);
        cables << c;
    }
    CompareWindow w;
    w.setCables(cables);
    CompareModel *m = w.model();
    for (int i = 0; i < 8; ++i)
        QVERIFY(m->setData(m->index(i, CompareModel::Name), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(w.chart()->curves().size(), 8);
    // The ninth waits: its check box is disabled.
    QVERIFY(!(m->flags(m->index(8, CompareModel::Name)) & Qt::ItemIsUserCheckable));
    QVERIFY(!(m->flags(m->index(8, CompareModel::Name)) & Qt::ItemIsEnabled));
    // Rows already checked stay checkable at the limit; otherwise none could be cleared to make
    // room.
    QVERIFY(m->flags(m->index(3, CompareModel::Name)) & Qt::ItemIsUserCheckable);
    // The limit must hold in setData() as well as in the flags, since a call from code does not
    // look at the flags.
    QVERIFY(!m->setData(m->index(8, CompareModel::Name), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(w.chart()->curves().size(), 8);

    // One cleared, and the ninth comes in, in the colour that was freed.
    const QColor freed = m->index(3, CompareModel::Name).data(Qt::DecorationRole).value<QColor>();
    QVERIFY(m->setData(m->index(3, CompareModel::Name), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(m->flags(m->index(8, CompareModel::Name)) & Qt::ItemIsUserCheckable);
    QVERIFY(m->setData(m->index(8, CompareModel::Name), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(m->index(8, CompareModel::Name).data(Qt::DecorationRole).value<QColor>(), freed);
    QSet<QRgb> colours;
    // A set drops equal values, so eight entries mean that no two curves share a colour.
    for (const CableChart::Curve &curve : w.chart()->curves())
        colours.insert(curve.solid->pen().color().rgb());
    QCOMPARE(colours.size(), 8);
}

void TestCompareWindow::checkedCablesSurviveARescan()
{
    CompareWindow w;
    w.setCables(library());
    w.check(QStringLiteral("/cables/e.cbl"));
    QCOMPARE(w.chart()->curves().size(), 1);
    QList<Cable> again = library();
    // With Alpha gone, Echo moves from row 4 to row 3. Its check must follow the file path; kept
    // by row number, it would be lost or land on another cable.
    again.removeFirst();
    w.setCables(again);
    QCOMPARE(w.model()->rowCount(), 4);
    QCOMPARE(w.model()->checkedFiles(), QStringList { QStringLiteral("/cables/e.cbl") });
    QCOMPARE(w.chart()->curves().first().solid->name(), QStringLiteral("Echo RG"));
}

// Compares the window's CSV with the command line's for the same cables and station, then checks
// the filtered rows and the two kinds of saved file.
void TestCompareWindow::csvExport()
{
    // The library as files, so that the command line reads the very same cables.
    QTemporaryDir dir;
    QList<Cable> cables;
    for (Cable c : library()) {
        // The file name is kept, because it is the first field of each CSV row.
        c.filePath = dir.filePath(QFileInfo(c.filePath).fileName());
        QVERIFY(c.save());
        Cable back(c.filePath);
        // Read back from the file, so that the window works with the values as the file holds
        // them, just as the command line does.
        back.load(c.filePath);
        cables << back;
    }
    // Runs the command line in this process with the inputs of station(145). On a failure it
    // returns the error text, which then shows up in the failed comparison.
    const auto command = [&](const QStringList &options) {
        QString out, err;
        QTextStream o(&out), e(&err);
        // An option is given once: the length goes with the options where they give it.
        const QStringList length = options.contains(QStringLiteral("-l")) ? QStringList() : QStringList { "-l", "100" };
        const int code = runCommandLine(QStringList { "compare", "--csv", "--cable-folder", dir.path(), "-f", "145", "--swr", "1.5",
                                                      "--extra-loss", "0.2" } + length + options,
                                        o, e);
        return code == 0 ? out.toUtf8() : err.toUtf8();
    };
    CompareWindow w;
    w.setCables(cables);
    w.setInput(station(145));
    // As it opens, sorted by loss: what `velmora compare --csv` writes, byte for byte.
    QCOMPARE(w.csv(), command({}));
    // A length given in feet, in the window and on the command line.
    LineInput feet = station(145, 100 * 0.3048);
    // The piece now carries both lengths: 30.48 m to compute with and the 100 ft as they were
    // given.
    feet.pieces.last().lengthFeet = 100;
    w.setInput(feet);
    QCOMPARE(w.csv(), command({ "-l", "100", "--feet" }));
    w.setInput(station(145));
    auto *table = w.findChild<QTableView *>(QStringLiteral("compareTable"));
    table->sortByColumn(CompareModel::Name, Qt::AscendingOrder);
    QCOMPARE(w.csv(), command({ "--sort", "name" }));

    // The rows as shown: filtered, in the view's order; a point whatever the locale.
    table->sortByColumn(CompareModel::Loss, Qt::AscendingOrder);
    // Four of the five names contain an "a"; Echo RG does not.
    QTest::keyClicks(w.findChild<QLineEdit *>(QStringLiteral("filterEdit")), QStringLiteral("a"));
    const QStringList lines = QString::fromUtf8(w.csv()).split(QLatin1Char('\n'));
    // The header, four rows, and the empty string that split() leaves after the last line feed.
    QCOMPARE(lines.size(), 1 + 4 + 1);
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines.first(), comparisonKeys().join(QLatin1Char(',')));
    const FeedlineResult bravo = formula(cables[1], station(145));
    // The name is quoted for its comma. The 1 after the connectors' 0.2 is Bravo's own loss, 0.01
    // per metre over 100 m; then come the mismatch loss and the total.
    QVERIFY2(lines[1].startsWith(QStringLiteral("b.cbl,\"Bravo, 50 Ohm\",145,100,100,1.5,antenna,0.2,1,%1,%2,")
                                         .arg(shortestNumber(bravo.mismatchLoss), shortestNumber(bravo.totalLoss))),
             qPrintable(lines[1]));
    QVERIFY(lines[2].startsWith(QLatin1String("c.cbl,charlie,")));
    // Delta is the last row, and its figures are empty fields rather than a "nan" that a reader of
    // the file would have to know.
    QVERIFY2(lines[4].startsWith(QLatin1String("d.cbl,Delta,145,100,100,1.5,antenna,0.2,,,,")), qPrintable(lines[4]));

    const QString path = dir.filePath(QStringLiteral("table.csv"));
    QVERIFY(w.saveTo(path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), w.csv());
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    QVERIFY(w.saveTo(png));
    // Loading the file as an image shows that the ending chose the picture and not the CSV text.
    QVERIFY(!QImage(png).isNull());
}

void TestCompareWindow::modelsPassTheModelTester()
{
    CompareWindow w;
    // The testers are attached before the first change, so they see each signal that follows and
    // fail the test when one does not fit the model's state.
    QAbstractItemModelTester source(w.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxy(w.proxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    w.setCables(library());
    w.setInput(station(145));
    w.check(QStringLiteral("/cables/e.cbl"));
    w.setInput(station(1.8, 30));
    // From here on the proxy has a filter and a sort order, so the shorter list, the new texts and
    // the empty list reach it in a state where its rows differ from the model's.
    QTest::keyClicks(w.findChild<QLineEdit *>(QStringLiteral("filterEdit")), QStringLiteral("o"));
    w.findChild<QTableView *>(QStringLiteral("compareTable"))->sortByColumn(CompareModel::Residual, Qt::DescendingOrder);
    QList<Cable> fewer = library();
    fewer.removeAt(2);
    w.setCables(fewer);
    w.model()->retranslate();
    w.setCables({});
    QCOMPARE(w.proxy()->rowCount(), 0);
}

void TestCompareWindow::saveReportsFailure()
{
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder, so writing below it fails whatever rights
    // the user running the test has.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    CompareWindow w;
    for (const char *name : { "/x.csv", "/x.png" })
        QVERIFY(!w.saveTo(plain.fileName() + QLatin1String(name)));
}

void TestCompareWindow::doubleClickChoosesTheCable()
{
    CompareWindow w;
    w.setCables(library());
    w.setInput(station(145));
    w.show();
    // The view has to be laid out and shown before visualRect() gives a place that can be clicked.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy chosen(&w, &CompareWindow::cableActivated);
    auto *table = w.findChild<QTableView *>(QStringLiteral("compareTable"));
    const QRect cell = table->visualRect(w.proxy()->index(2, CompareModel::Loss)); // Alpha, third by loss
    // As a user's double click arrives: a press first.
    QTest::mousePress(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    // Exactly one signal: the press and release before the double click must not choose the cable
    // as well.
    QCOMPARE(chosen.size(), 1);
    // Proxy row 2 is Alpha, which is row 0 of the model. Without mapping the row back, the path
    // would be charlie's.
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("/cables/a.cbl"));
}

// Goes from the German source texts to English and back in one window, and looks for clipped texts
// in both.
void TestCompareWindow::textsInBothLanguagesFit()
{
    SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN();
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELMORA_QM_FILE)));
    CompareWindow w;
    // Qt delivers a change of language to the windows through the event loop, so the next line
    // waits for the title instead of comparing at once.
    QCoreApplication::installTranslator(&english);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Compare cables"));
    QCOMPARE(w.model()->headerData(CompareModel::Loss, Qt::Horizontal).toString(), QStringLiteral("Loss / dB"));
    QCOMPARE(w.findChild<QPushButton *>(QStringLiteral("saveButton"))->text(), QStringLiteral("Save..."));
    w.setCables(library());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The layouts follow a new text with the next pass of the event loop.
    QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
    // Taking the translator out brings back the German source texts.
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(w.windowTitle(), QStringLiteral("Kabel vergleichen"));
    QTRY_VERIFY2(clippedTexts(&w).isEmpty(), qPrintable(clippedTexts(&w).join(QLatin1Char('\n'))));
}

// Written out instead of using a QTEST macro, because the environment must be set before
// QApplication is constructed.
int main(int argc, char *argv[])
{
    // A decimal comma around: the CSV must still use points.
    qputenv("LC_ALL", "de_DE.UTF-8");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestCompareWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_comparewindow.moc"
