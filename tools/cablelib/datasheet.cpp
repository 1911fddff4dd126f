// SPDX-License-Identifier: GPL-3.0-or-later
#include "datasheet.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace {

// Splits CSV text into records of fields; quotes may hold commas and doubled quotes.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    if (!field.isEmpty() || !fields.isEmpty())
        records << (fields << field);
    return records;
}

} // namespace

bool DatasheetRow::convertedFromFeet() const
{
    return source.contains(QLatin1String("dB/100ft"));
}

double DatasheetRow::roundingError() const
{
    if (convertedFromFeet()) {
        static const QRegularExpression published(QStringLiteral("published ([0-9.]+) dB/100ft"));
        const QString figure = published.match(source).captured(1);
        const int dot = figure.indexOf(QLatin1Char('.'));
        const int decimals = dot < 0 ? 0 : int(figure.size()) - dot - 1;
        return 0.5 * std::pow(10.0, -decimals) * 3.2808;
    }
    const int dot = attenuationText.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(attenuationText.size()) - dot - 1;
    return 0.5 * std::pow(10.0, -decimals);
}

bool readDatasheets(const QString &path, QList<DatasheetCable> *cables, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    if (records.isEmpty() || records.first().value(0) != QLatin1String("cable")) {
        *error = QStringLiteral("%1: no header line").arg(path);
        return false;
    }
    cables->clear();
    for (int line = 1; line < records.size(); ++line) {
        const QStringList &r = records.at(line);
        if (r.size() == 1 && r.first().isEmpty())
            continue;
        bool okF = false, okD = false;
        DatasheetRow row;
        row.cable = r.value(0);
        row.manufacturer = r.value(1);
        row.frequency = r.value(2).toDouble(&okF);
        row.attenuationText = r.value(3);
        row.attenuation = row.attenuationText.toDouble(&okD);
        row.source = r.value(4);
        row.note = r.value(5);
        if (r.size() < 5 || !okF || !okD || row.frequency <= 0 || row.attenuation <= 0) {
            *error = QStringLiteral("%1: record %2 is not a datasheet point").arg(path).arg(line + 1);
            return false;
        }
        if (cables->isEmpty() || cables->last().cable != row.cable
                || cables->last().manufacturer != row.manufacturer)
            cables->append({ row.cable, row.manufacturer, {} });
        cables->last().rows.append(row);
    }
    return true;
}

QString cableFileName(const QString &cable)
{
    QString name = cable.toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return name + QLatin1String(".cbl");
}
