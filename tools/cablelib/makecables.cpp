// SPDX-License-Identifier: GPL-3.0-or-later
// Turns the datasheet table into one cable file per cable type:
//   makecables <cable_datasheets.csv> <output folder>

#include "cable.h"
#include "datasheet.h"
#include "fit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace {

// The source without the per-row conversion note, which the remarks state once.
QString baseSource(const QString &source)
{
    static const QRegularExpression conversion(
            QStringLiteral("; published [0-9.]+ dB/100ft, converted x3\\.2808 \\(not a published metric figure\\)"));
    return QString(source).remove(conversion);
}

QString remarksFor(const DatasheetCable &cable, const QList<DatasheetRow> &points, const FitResult &fit)
{
    QStringList lines;
    lines << QStringLiteral("Nominal datasheet values from %1 to %2 MHz, not measurements of a particular cable.")
                     .arg(points.first().frequency).arg(points.last().frequency);
    QStringList sources;
    bool converted = false;
    QStringList notes;
    for (const DatasheetRow &row : cable.rows) {
        if (!sources.contains(baseSource(row.source)))
            sources << baseSource(row.source);
        converted = converted || row.convertedFromFeet();
        if (!row.note.isEmpty() && !notes.contains(row.note))
            notes << row.note;
    }
    for (const QString &source : sources)
        lines << QStringLiteral("Source: %1").arg(source);
    if (converted)
        lines << QStringLiteral("Converted from the published dB per 100 ft (x 3.2808); not published metric figures.");
    lines << notes;

    QStringList negative;
    if (fit.k1 <= -0.001)
        negative << QStringLiteral("the constant term k1");
    if (fit.k2 <= -0.001)
        negative << QStringLiteral("the term k2 * f");
    if (fit.k3 <= 0)
        negative << QStringLiteral("the term k3 * sqrt(f)");
    if (!negative.isEmpty())
        lines << QStringLiteral("The fit to these figures gives a negative value for %1, so the editor's "
                                "coefficient warning shows for this cable.").arg(negative.join(QLatin1String(" and ")));
    return lines.join(QLatin1Char('\n'));
}

// At most ten points, spread over the published range, lowest and highest included.
QList<DatasheetRow> supportPoints(QList<DatasheetRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const DatasheetRow &a, const DatasheetRow &b) { return a.frequency < b.frequency; });
    if (rows.size() <= 10)
        return rows;
    QList<DatasheetRow> picked;
    for (int i = 0; i < 10; ++i)
        picked << rows.at(int((i * (rows.size() - 1) + 4) / 9));
    return picked;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: makecables <cable_datasheets.csv> <output folder>\n";
        return 2;
    }
    QList<DatasheetCable> cables;
    QString error;
    if (!readDatasheets(args.at(1), &cables, &error)) {
        err << error << '\n';
        return 1;
    }
    const QDir out(args.at(2));
    if (!out.mkpath(QStringLiteral("."))) {
        err << "cannot create " << out.path() << '\n';
        return 1;
    }

    QSet<QString> written;
    for (const DatasheetCable &sheet : cables) {
        const QList<DatasheetRow> points = supportPoints(sheet.rows);
        Cable cable;
        cable.name = sheet.cable;
        cable.manufacturer = sheet.manufacturer;
        for (int i = 0; i < points.size(); ++i) {
            cable.f[i] = points.at(i).frequency;
            cable.d[i] = points.at(i).attenuation;
        }
        const FitResult fit = fitCoefficients(cable.f, cable.d);
        cable.k1 = fit.k1;
        cable.k2 = fit.k2;
        cable.k3 = fit.k3;
        cable.error = fit.error;
        cable.remarks = remarksFor(sheet, points, fit);

        const QString file = cableFileName(sheet.cable);
        if (written.contains(file)) {
            err << "two cable types would share " << file << '\n';
            return 1;
        }
        written.insert(file);
        cable.filePath = out.filePath(file);
        QFile::remove(cable.filePath); // a fresh file: no keys of an older run
        if (const SaveResult saved = cable.save(); !saved) {
            err << "cannot write " << cable.filePath << ": " << saved.reason << '\n';
            return 1;
        }
    }
    return 0;
}
