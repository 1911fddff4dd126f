// SPDX-License-Identifier: GPL-3.0-or-later
// velmora fit: the editor's fit of datasheet points.
#include "commandline/commands.h"

#include "cabletypes/fit.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace cli {

// Turns a text file of datasheet points, one frequency and loss per line, into three fitted loss
// coefficients and prints them as JSON or as a plain list with warnings. Reading stops at the
// first line that breaks a rule, and the error names the file and the line. Nothing goes to out
// before the fit is done, so a failing run leaves it empty.
CommandResult runFit(const QStringList &arguments, QTextStream &out, QTextStream &, const ProgramLayout *)
{
    Command command(QStringLiteral("fit"), QStringLiteral("FILE"), Command::JsonOnly, nullptr);
    if (auto f = command.parse(arguments); !f)
        return f;
    const QString path = command.argument();
    if (!QFileInfo::exists(path))
        return command.fail(QStringLiteral("no file '%1'").arg(echo(path)));
    if (auto f = readable(command, path); !f)
        return f;
    QFile file(path);
    (void)file.open(QIODevice::ReadOnly);

    // The editor's table: ten rows, the points from the top.
    double f[10] = {}, d[10] = {};
    // n is the count and also the next free row. fitCoefficients() gets the arrays without it:
    // unused rows reach it as 0, which no accepted point can hold, since values at or below 0 are
    // refused below.
    int n = 0;
    int lineNumber = 0;
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    while (!file.atEnd()) {
        ++lineNumber;
        // A line is a point and a comment: a longer one is no points file, and the rest
        // of such a file is never read.
        const QByteArray bytes = file.readLine(1024);
        // A full read without a line break at its end has stopped inside a line, and the next read
        // would take the remainder for a new point.
        if (bytes.size() >= 1023 && !bytes.endsWith('\n'))
            return command.fail(QStringLiteral("%1:%2: line longer than 1000 characters").arg(path).arg(lineNumber));
        QString line = QString::fromUtf8(bytes);
        // Without a # indexOf() gives -1, and left(-1) keeps the whole line.
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty())
            continue;
        // A run of separators counts as one, so "14; 5.2" gives two parts, while decimal commas as
        // in "7,1 2,5" give four and are refused.
        const QStringList parts = line.split(separators, Qt::SkipEmptyParts);
        bool okF = false, okD = false;
        const double mhz = parts.value(0).toDouble(&okF);
        const double db = parts.value(1).toDouble(&okD);
        const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNumber);
        if (parts.size() != 2 || !okF || !okD || !std::isfinite(mhz) || !std::isfinite(db))
            return command.fail(QStringLiteral("%1: not a point \"MHz dB-per-100m\": %2").arg(where, echo(line)));
        if (mhz <= 0 || db <= 0)
            return command.fail(QStringLiteral("%1: a point needs a frequency and a loss above 0: %2").arg(where, line));
        // Tested before the store: an eleventh point would otherwise be written past the end of
        // both arrays.
        if (n == 10)
            return command.fail(QStringLiteral("%1: more than ten points").arg(where));
        f[n] = mhz;
        d[n] = db;
        ++n;
    }
    // Fewer points than coefficients fit nothing: the solver would hand back its start values.
    if (n < 3)
        return command.fail(QStringLiteral("%1: %2 point%3; three coefficients need at least three")
                                    .arg(path).arg(n).arg(n == 1 ? QString() : QStringLiteral("s")));
    const FitResult fit = fitCoefficients(f, d);
    const bool implausible = coefficientsImplausible(fit.k1, fit.k2, fit.k3);
    const bool large = residualTooLarge(fit.error);
    if (command.format() == Format::Json) {
        out << QJsonDocument(QJsonObject { { QStringLiteral("k1"), fit.k1 },
                                           { QStringLiteral("k2"), fit.k2 },
                                           { QStringLiteral("k3"), fit.k3 },
                                           { QStringLiteral("error"), fit.error },
                                           { QStringLiteral("implausible"), implausible },
                                           { QStringLiteral("residual_too_large"), large } })
                        .toJson(QJsonDocument::Indented);
        return {};
    }
    // As the editor shows them: six significant digits.
    const auto g = [](double v) { return QString::number(v, 'g', 6); };
    out << "Points:   " << n << '\n'
        << "k1:       " << g(fit.k1) << " dB/m\n"
        << "k2:       " << g(fit.k2) << " dB/m per MHz\n"
        << "k3:       " << g(fit.k3) << " dB/m per sqrt(MHz)\n"
        << "Residual: " << g(fit.error) << " (mean squared, (dB/100 m)^2; typically below 1)\n";
    // The limits in this text are a copy; the test itself is in coefficientsImplausible().
    if (implausible)
        out << "Warning: the fit gives physically implausible coefficients (k1 or k2 at or below -0.001, "
               "or k3 not above 0).\n";
    if (large)
        out << "Warning: the remaining error is relatively large.\n";
    return {};
}

} // namespace cli
