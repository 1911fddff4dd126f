// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/modalwatcher.h"
#include "widgets/savedialog.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

// A name typed without its extension gets it before the question about an existing file, so
// that an existing file is never replaced unasked (the dialogs added it after the check, and a
// station, a picture, an analyser's own file were overwritten without a word).
class TestSaveDialog : public QObject
{
    Q_OBJECT

private slots:
    void existingFileIsAskedAbout_data();
    void existingFileIsAskedAbout();
    void newNameGetsItsSuffix();
};

// Types `name` into the dialog and accepts it; answers the question about the file with
// `replace`; a dialog shown again after a No is cancelled.
static SaveChoice typeInto(const QString &folder, const QString &name, bool replace, QStringList *asked)
{
    int dialogs = 0;
    ModalWatcher watcher([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            *asked << box->text();
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::No));
            QMetaObject::invokeMethod(box->button(replace ? QMessageBox::Yes : QMessageBox::No), "click", Qt::QueuedConnection);
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        if (++dialogs > 1) {
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            return;
        }
        dialog->setDirectory(folder);
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->setText(name);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    });
    return askSaveFile(nullptr, QStringLiteral("Station speichern"), FileKind::Station, QStringLiteral("station.station"),
                       { { QStringLiteral("Station (*.station)"), QStringLiteral("station") } });
}

void TestSaveDialog::existingFileIsAskedAbout_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");
    QTest::newRow("without the extension, No") << QStringLiteral("mystation") << false;
    QTest::newRow("without the extension, Yes") << QStringLiteral("mystation") << true;
    QTest::newRow("with the extension, No") << QStringLiteral("mystation.station") << false;
}

void TestSaveDialog::existingFileIsAskedAbout()
{
    QFETCH(QString, typed);
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("mystation.station"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("SWR 3") == 5);
    file.close();
    QStringList asked;
    const SaveChoice choice = typeInto(dir.path(), typed, replace, &asked);
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("mystation.station")), qPrintable(asked.first()));
    QCOMPARE(choice.chosen(), replace);
    if (replace)
        QCOMPARE(QFileInfo(choice.path).fileName(), QStringLiteral("mystation.station"));
}

void TestSaveDialog::newNameGetsItsSuffix()
{
    QTemporaryDir dir;
    QStringList asked;
    const SaveChoice choice = typeInto(dir.path(), QStringLiteral("shack"), false, &asked);
    QVERIFY(asked.isEmpty());
    QCOMPARE(choice.path, dir.filePath(QStringLiteral("shack.station")));
    QCOMPARE(choice.filter, 0);
}

QTEST_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
