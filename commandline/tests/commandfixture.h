// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the tests of every command share: a small cable folder, a run of the command line
// with its exit code and both outputs, its JSON, files written for a run.

#include "cabletypes/cable.h"
#include "cabletypes/fit.h"
#include "commandline/commandline.h"
#include "commandline/help.h"
#include "physics/feedline.h"
#include "programpaths/apppaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <tuple>

inline Cable alpha()
{
    Cable c(QStringLiteral("a.cbl"));
    c.name = QStringLiteral("Alpha");
    c.k1 = 0.001;
    c.k2 = 0.0001;
    c.k3 = 0.03;
    const double f[] = { 50, 145, 435, 2400 };
    const double k[3] = { c.k1, c.k2, c.k3 };
    for (int i = 0; i < 4; ++i) {
        c.f[i] = f[i];
        c.d[i] = attenuationModel(f[i], k);
    }
    return c;
}

// The feed-line formula for one cable, as the line's figures must come out.
inline FeedlineResult singleLine(const Cable &cable, double frequency, double length, double power, double swr = 1,
                                 LineEnd at = LineEnd::Antenna, double extra = 0)
{
    return feedline(cable.attenuation(frequency, length), extra, swr, at, power);
}

// The base of every command's test: it keeps the folder and runs the command line in-process.
class CommandFixture : public QObject
{
protected:
    struct Run
    {
        int code;
        QString out;
        QString err;
    };

    // Alpha (a.cbl), two cables whose names differ only in case, a folder named like a cable.
    void setUpFolder()
    {
        // As the program does: the notes it shares with the window in English.
        QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
        QCoreApplication::installTranslator(&m_english);
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.filePath(QStringLiteral("cable"));
        QVERIFY(QDir().mkpath(m_folder));
        Cable a = alpha();
        a.filePath = m_folder + QLatin1String("/a.cbl");
        QVERIFY(a.save());
        // Two cables whose names differ only in case.
        for (const char *file : { "b.cbl", "c.cbl" }) {
            Cable twin(m_folder + QLatin1Char('/') + QLatin1String(file));
            twin.name = file[0] == 'b' ? QStringLiteral("Twin") : QStringLiteral("twin");
            twin.k1 = 0.02;
            twin.k2 = 0;
            QVERIFY(twin.save());
        }
        QVERIFY(QDir(m_folder).mkdir(QStringLiteral("broken.cbl"))); // not readable as a file
        AppPaths::setFolder(m_folder, CableFolder);
    }

    Run run(const QStringList &arguments) const
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = runCommandLine(arguments, o, e);
        return { code, out, err };
    }

    // The arguments with the test's cable folder, where the command reads cables (first, so
    // an option left without its value at the end stays so).
    QStringList withFolder(QStringList arguments) const
    {
        if (!arguments.contains(QLatin1String("--cable-folder"))
                && commandHelpText(arguments.value(0)).contains(QLatin1String("--cable-folder")))
            arguments = QStringList { arguments.first(), QStringLiteral("--cable-folder"), m_folder } + arguments.mid(1);
        return arguments;
    }

    QJsonDocument json(const QStringList &arguments) const
    {
        const Run r = run(withFolder(arguments + QStringList { QStringLiteral("--json") }));
        if (r.code != 0)
            qWarning("%s", qPrintable(r.err));
        return QJsonDocument::fromJson(r.out.toUtf8());
    }

    QString writePoints(const QString &name, const QByteArray &content) const
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // Two cables with their electrical data, of 50 and 75 ohm, for lines of pieces and tuners
    // (the tests that count the folder's cables come before those that add these).
    [[nodiscard]] bool addLineCables() const
    {
        bool saved = true;
        for (const auto &[file, ohm, vf] : { std::tuple { "s50.cbl", 50.0, 0.66 }, { "s75.cbl", 75.0, 0.8 } }) {
            Cable c = alpha();
            c.filePath = m_folder + QLatin1Char('/') + QLatin1String(file);
            c.name = QLatin1String(file).chopped(4);
            c.impedance = ohm;
            c.velocityFactor = vf;
            saved = saved && c.save();
        }
        return saved;
    }

    QTemporaryDir m_dir;
    QString m_folder;
    QTranslator m_english;
};
