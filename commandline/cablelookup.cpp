// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/cablelookup.h"

#include "cabletypes/cablefolder.h"
#include "reports/linetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cli {

// Works on its own copy of `cable`, so the name and path set here never reach the caller's cable.
// The target is tested before saving and the written path afterwards: only the second test sees a
// file that appears in between.
CommandResult saveNewCable(const Command &command, Cable cable, const QString &what)
{
    const QString target = command.parser().value(QStringLiteral("save"));
    const auto taken = [&] {
        return command.fail(QStringLiteral("--save: %1 exists; %2 never replaces a file").arg(QDir::toNativeSeparators(target), what),
                            1);
    };
    // exists() follows links and is false for a link whose target is gone; isSymLink() finds that
    // one, so such a link counts as taken too.
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return taken();
    cable.name = command.parser().value(QStringLiteral("name"));
    cable.filePath = target;
    const SaveResult saved = cable.saveAsNew();
    // saveAsNew() gives back the path it wrote. One other than the target is removed again, or the
    // refused command would leave a file behind under a name nobody asked for.
    if (saved && saved.value() != target) {
        QFile::remove(saved.value()); // the name was taken meanwhile
        return taken();
    }
    if (!saved)
        return command.fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), saved.error().reason), 1);
    return {};
}

CommandResult findCable(const Command &command, const QString &folder, const QString &which, Cable *cable)
{
    // The last step of each way to a cable. `*cable` is replaced before the test for an empty
    // file, so after a failure the caller must not use it.
    const auto load = [&](const QString &path) -> CommandResult {
        if (auto failure = readable(command, path); !failure)
            return failure;
        *cable = Cable(path);
        cable->load(path);
        if (cable->emptyFile)
            return command.fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), emptyFileNote()));
        return {};
    };
    // Names such as "RG-213/U" hold a slash too: a path is one that exists.
    const bool pathLike = which.contains(QLatin1Char('/')) || which.contains(QDir::separator());
    // A file in the working directory needs its slash: "./my.cbl" is a path, while "my.cbl" is
    // sought in the cable folder only.
    if (pathLike && QFileInfo::exists(which)) {
        // Any file would read as a cable with the default coefficients: only a cable file
        // with its model counts.
        if (!which.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive) && !QFileInfo(which).isDir())
            return command.fail(QStringLiteral("%1 is not a cable file (*.cbl)").arg(QDir::toNativeSeparators(which)));
        // A folder passes the test of the ending above, so that the message here says it is a
        // folder.
        if (auto failure = readable(command, which); !failure)
            return failure;
        // Tested before the keys: an empty file would otherwise be reported as lacking k1, k2 and
        // k3.
        if (QFileInfo(which).size() == 0)
            return command.fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(which), emptyFileNote()));
        const QStringList absent = absentKeys(which, { QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3") });
        if (!absent.isEmpty())
            return command.fail(QStringLiteral("%1 holds no cable model: %2 missing")
                                        .arg(QDir::toNativeSeparators(which), absent.join(QLatin1String(", "))));
        return load(which);
    }
    const QDir dir(folder);
    // The name as typed goes first, then with the ending: "abc" tries abc, then abc.cbl. An empty
    // name is left out, since its path would be the folder itself.
    for (const QString &file : { which, which + QLatin1String(".cbl") }) {
        if (!pathLike && !which.isEmpty() && QFileInfo::exists(dir.filePath(file)))
            return load(dir.filePath(file));
    }

    const QList<Cable> cables = readCableFolder(folder);
    QList<Cable> named, near;
    for (const Cable &c : cables) {
        if (c.name.compare(which, Qt::CaseInsensitive) == 0)
            named << c;
        else if (c.name.contains(which, Qt::CaseInsensitive))
            near << c;
    }
    const auto list = [](const QList<Cable> &candidates) {
        QStringList names;
        for (const Cable &c : candidates)
            names << QStringLiteral("%1 (%2)").arg(fileNameOf(c), c.name);
        return names.join(QLatin1String(", "));
    };
    // One cable of exactly this name wins, however many others merely contain it. It is read anew
    // through load(), with the checks made there.
    if (named.size() == 1)
        return load(named.first().filePath);
    if (named.size() > 1)
        return command.fail(QStringLiteral("'%1' names %2 cables; give the file: %3").arg(echo(which)).arg(named.size()).arg(list(named)));
    // Even a single partial match is only suggested, never loaded; the list stops at ten.
    if (!near.isEmpty())
        return command.fail(QStringLiteral("no cable '%1'; did you mean: %2").arg(echo(which), list(near.mid(0, 10))));
    if (pathLike && which.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive))
        return command.fail(QStringLiteral("no cable file '%1'").arg(echo(which)));
    return command.fail(QStringLiteral("no cable '%1' in %2 (velmora list shows them)")
                                .arg(echo(which), QDir::toNativeSeparators(folder)));
}

CommandResult theCable(const Command &command, Cable *cable, int which)
{
    QString folder;
    if (auto f = command.folder(&folder); !f)
        return f;
    return findCable(command, folder, command.argument(which), cable);
}

} // namespace cli
