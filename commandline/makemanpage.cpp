// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the manual page velmora(1), made from the same help as `velmora --help`:
//   makemanpage <version> <output file>

#include "commandline/help.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: makemanpage <version> <output file>\n";
        return 2;
    }
    QSaveFile page(args.at(2));
    if (!page.open(QIODevice::WriteOnly) || page.write(manPage(args.at(1)).toUtf8()) < 0 || !page.commit()) {
        err << "cannot write " << args.at(2) << ": " << page.errorString() << '\n';
        return 1;
    }
    return 0;
}
