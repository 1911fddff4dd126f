// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/savedialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

// Asks where to save a file and warns when writing it failed. askSaveFile runs a modal QFileDialog
// and then checks the path that came back, so the suffix and the question about an existing file
// do not depend on the dialog alone. An empty SaveChoice means cancelled, whether in the dialog or
// at that question. Nothing is written here: the caller does that and can hand the Outcome to
// warnNotWritten.
SaveChoice askSaveFile(QWidget *parent, const QString &title, FileKind kind, const QString &name,
                       const QList<SaveFilter> &filters)
{
    QFileDialog dialog(parent, title, dialogFolder(kind, name));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList names;
    for (const SaveFilter &f : filters)
        names << f.first;
    dialog.setNameFilters(names);
    // The dialog adds the suffix itself, so that its own question about an existing file sees
    // the name that will be written.
    if (!filters.isEmpty())
        dialog.setDefaultSuffix(filters.first().second);
    // names and filters run in parallel, so the position of the selected text leads to its suffix.
    // The captured references stay valid because the dialog runs and ends within this function.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        const qsizetype i = names.indexOf(filter);
        if (i >= 0)
            dialog.setDefaultSuffix(filters.at(i).second);
    });
    if (!name.isEmpty())
        dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    SaveChoice choice;
    // A filter text that is not in the list gives -1 and counts as the first one. Without filters
    // the index is 0 too, the size test below fails and the path stays as returned.
    choice.filter = int(std::max<qsizetype>(0, names.indexOf(dialog.selectedNameFilter())));
    choice.path = dialog.selectedFiles().first();
    if (choice.filter < filters.size()) {
        // A platform's dialog that left the suffix off: added here, and the question asked here.
        const QString suffix = QLatin1Char('.') + filters.at(choice.filter).second;
        // With the suffix "csv", "data.txt" becomes "data.txt.csv", while "DATA.CSV" stays as it
        // is.
        if (!choice.path.endsWith(suffix, Qt::CaseInsensitive)) {
            choice.path += suffix;
            if (QFileInfo::exists(choice.path)
                && QMessageBox::warning(parent, title,
                                        QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                                                .arg(QFileInfo(choice.path).fileName()),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                        != QMessageBox::Yes)
                return {};
        }
    }
    // A cancelled dialog or a refused replacement has returned before this, so neither changes the
    // remembered folder.
    rememberFolder(kind, choice.path);
    return choice;
}

void warnNotWritten(QWidget *parent, const QString &path, const Outcome &written)
{
    if (written)
        return;
    const QString reason = written.error();
    QMessageBox::warning(parent, QCoreApplication::translate("SaveDialog", "Achtung!"),
                         QCoreApplication::translate("SaveDialog", "Die Datei %1 konnte nicht geschrieben werden.")
                                         .arg(QDir::toNativeSeparators(path))
                                 + QLatin1Char('\n') + reason,
                         QMessageBox::Ok);
}
