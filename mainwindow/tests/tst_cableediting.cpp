// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "cableeditor/cabledialog.h"
#include "cabletypes/fit.h"
#include "testsupport/modalwatcher.h"
#include "programpaths/programlayout.h"
#include "mainwindow/widget.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// "Neu" and "Ändern / Ansehen" driven as a user would: fill the real editor, press OK or
// Cancel, and see what lands in the cable folder and the cable list.
class TestCableEditing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one.
    // cleanup() follows each of them, also after a failure or a skip.
    void init();
    void cleanup();
    void newCableIsFittedWrittenAndListed();
    void changedPointIsRefittedIntoSameFile();
    void changedNameKeepsCoefficients();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void changeWithoutSelectionMakesNewFile();
    void newCableNeverReplacesAFile();
    void unwritableFolderWarnsAndLosesNothing_data();
    void unwritableFolderWarnsAndLosesNothing();
    void toolkitButtonsFollowTheLanguage();
    void cableFolderWarning_data();
    void cableFolderWarning();

private:
    // What the user does in the editor; then OK (or Cancel).
    struct Edit
    {
        // A null name leaves the editor's name field as it is; an empty but non-null string would
        // be typed in and clear the field.
        QString name;
        QList<QList<double>> points; // row, f, d
        bool cancel = false;
    };
    // False (and the test fails) when the editor did not open.
    [[nodiscard]] bool run(Widget &w, const char *button, const Edit &edit);
    QString writeCable(const QString &file, const QByteArray &content);
    QStringList files() const;
    QByteArray contents(const QString &file) const;
    static QComboBox *cableList(Widget &w) { return w.findChild<QComboBox *>(QStringLiteral("comboBoxCable")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    MessageBoxLog m_boxes;
    // Set once the cable folder carries the immutable flag, so that cleanup() knows it has to take
    // it off again.
    bool m_immutable = false;
};

// An entry's place in this list equals its table row, so changing element 2 of a copy changes row
// 2.
static const QList<QList<double>> fourPoints { { 0, 10, 4.0 }, { 1, 50, 9.0 }, { 2, 144, 15.0 }, { 3, 430, 28.0 } };

void TestCableEditing::init()
{
    // The new directory is made before the assignment deletes the old one, so a test finds nothing
    // left by the test before it.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setAllFromFile(m_dir->filePath(QStringLiteral("velmora")));
    AppPaths::setFolder(m_dir->filePath(QStringLiteral("cable")), CableFolder);
    // QFile creates a file but not its parent folder, so writeCable() needs this one to exist.
    ensureDir(AppPaths::folder(CableFolder));
    // One test object serves all the tests, so boxes logged by an earlier one would upset the
    // checks on titles and texts.
    m_boxes = MessageBoxLog();
}

void TestCableEditing::cleanup()
{
    // Entries of an immutable folder cannot be removed, so the flag has to go before the next
    // init(), or the end of the program, deletes the temporary directory.
    if (m_immutable)
        QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), AppPaths::folder(CableFolder) });
    m_immutable = false;
}

// The click opens a modal editor and does not return until that is closed. Filling in and closing
// therefore happen in the watcher's handler, which must be in place before the click; it leaves
// its finding in sawDialog, read once the click has come back.
bool TestCableEditing::run(Widget &w, const char *button, const Edit &edit)
{
    bool sawDialog = false;
    ModalWatcher watcher([&](QWidget *modal) {
        // Message boxes are modal too. The log gets the first look, so a warning raised by the
        // save ends up in m_boxes and is not taken for the editor.
        if (m_boxes.take(modal))
            return;
        auto *dialog = qobject_cast<CableDialog *>(modal);
        if (!dialog)
            return;
        sawDialog = true;
        if (!edit.name.isNull())
            dialog->findChild<QLineEdit *>(QStringLiteral("lineEditName"))->setText(edit.name);
        // What the table's editor does with a typed number.
        QAbstractItemModel *model = dialog->findChild<QTableView *>(QStringLiteral("tableView"))->model();
        // Each p is { row, f, d }: { 2, 144, 18 } puts 144 into column 0 and 18 into column 1 of
        // row 2. Rows that are not named are left alone.
        for (const QList<double> &p : edit.points) {
            model->setData(model->index(int(p[0]), 0), p[1], Qt::EditRole);
            model->setData(model->index(int(p[0]), 1), p[2], Qt::EditRole);
        }
        auto *box = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        box->button(edit.cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok)->click();
    });
    QTest::mouseClick(w.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    return sawDialog;
}

// Opening with WriteOnly empties an existing file. QVERIFY returns without a value and cannot be
// used in a function that returns a string, so a failed open ends the program through qFatal. The
// file is closed as f goes out of scope, before the caller uses the path.
QString TestCableEditing::writeCable(const QString &file, const QByteArray &content)
{
    const QString path = AppPaths::fileInFolder(file, CableFolder);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(content);
    return path;
}

// Hidden files count too, so a leftover whose name begins with a dot would show up in the
// comparisons. Sorting by name puts digits before letters, which lets the tests take first() as
// the time-stamped new file.
QStringList TestCableEditing::files() const
{
    return QDir(AppPaths::folder(CableFolder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A file that cannot be opened gives an empty array, which differs from the non-empty content the
// tests compare it with.
QByteArray TestCableEditing::contents(const QString &file) const
{
    QFile f(AppPaths::fileInFolder(file, CableFolder));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The expected figures come from fitCoefficients() itself, so the tests check that the editor
// passes on the right points and stores the answer, not the mathematics of the fit. Rows without a
// point stay 0: fourPoints gives f = 10, 50, 144, 430 and six zeros. Row numbers must lie within 0
// to 9, the size of the arrays.
static FitResult fitOf(const QList<QList<double>> &points)
{
    double f[10] = {}, d[10] = {};
    for (const QList<double> &p : points) {
        f[int(p[0])] = p[1];
        d[int(p[0])] = p[2];
    }
    return fitCoefficients(f, d);
}

void TestCableEditing::newCableIsFittedWrittenAndListed()
{
    writeCable(QStringLiteral("a.cbl"), "name=A\nk1=0.01\nk2=0\nk3=0\n");
    writeCable(QStringLiteral("b.cbl"), "name=B\nk1=0.02\nk2=0\nk3=0\n");
    Widget w;
    // B at place 1 is selected, so neither keeping the place nor following B would lead to the new
    // cable at place 0.
    cableList(w)->setCurrentIndex(1);

    QVERIFY(run(w, "newButton", { QStringLiteral("H-2000"), fourPoints }));

    const QStringList after = files();
    QCOMPARE(after.size(), 3);
    const QString added = after.first(); // the time stamp sorts before letters
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{8}_\\d{6}\\.cbl$")).match(added).hasMatch(), qPrintable(added));
    Cable c;
    c.load(AppPaths::fileInFolder(added, CableFolder));
    const FitResult fit = fitOf(fourPoints);
    QCOMPARE(c.name, QStringLiteral("H-2000"));
    // QCOMPARE allows doubles a relative difference of about 1e-12, so the file has to hold the
    // coefficients to about that many digits.
    QCOMPARE(c.k1, fit.k1);
    QCOMPARE(c.k2, fit.k2);
    QCOMPARE(c.k3, fit.k3);
    QCOMPARE(c.error, fit.error);
    QCOMPARE(c.d[3], 28.0);

    QCOMPARE(cableList(w)->count(), 3);
    QCOMPARE(cableList(w)->itemText(0), QStringLiteral("H-2000 (%1)").arg(added));
    // The new cable is shown: its name sorts first, and the list used to keep the place and
    // show A's figures without a word.
    QCOMPARE(cableList(w)->currentIndex(), 0);
    QCOMPARE(cableList(w)->currentText(), QStringLiteral("H-2000 (%1)").arg(added));
    // A fresh window stands at 100 m and 1.8 MHz, and the loss is length * (k1 + k2 * f + k3 *
    // sqrt(f)). Cable A, with k1 = 0.01 alone, would show 1.00 here.
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("resultLabel"))->text(),
             QString::number(100 * ((fit.k1 + fit.k2 * 1.8) + fit.k3 * std::sqrt(1.8)), 'f', 2));
    QVERIFY(m_boxes.texts.isEmpty());
}

void TestCableEditing::changedPointIsRefittedIntoSameFile()
{
    // The doubled backslash puts the four characters \xfc into the file, an escape that load() has
    // to turn into "ü". The test does not touch used0 in the editor, yet the key must outlive the
    // save.
    QByteArray content = "name=RG-213\nmanufacturer=M\\xfcller\nused0=true\n";
    const FitResult old = fitOf(fourPoints);
    // 17 significant digits bring a double back bit for bit, so the file starts out with the exact
    // fit of its points.
    content += QStringLiteral("k1=%1\nk2=%2\nk3=%3\n").arg(old.k1, 0, 'g', 17).arg(old.k2, 0, 'g', 17)
                       .arg(old.k3, 0, 'g', 17).toLatin1();
    // %1 stands twice in the pattern and both places get the row number: row 2 gives f2=144 and
    // d2=15.
    for (const QList<double> &p : fourPoints)
        content += QStringLiteral("f%1=%2\nd%1=%3\n").arg(int(p[0])).arg(p[1]).arg(p[2]).toLatin1();
    const QString path = writeCable(QStringLiteral("rg213.cbl"), content);
    Widget w;
    cableList(w)->setCurrentIndex(0);
    auto *result = w.findChild<QLabel *>(QStringLiteral("resultLabel"));
    const QString before = result->text();

    QList<QList<double>> changed = fourPoints;
    changed[2][2] = 18.0;
    // Just row 2 is typed and the name is left alone. The other three points have to come from the
    // file, for the expected fit is made from all four.
    QVERIFY(run(w, "changeButton", { QString(), { changed[2] } }));

    QCOMPARE(files(), QStringList { QStringLiteral("rg213.cbl") });
    Cable c;
    c.load(path);
    const FitResult fit = fitOf(changed);
    QCOMPARE(c.d[2], 18.0);
    QCOMPARE(c.k1, fit.k1);
    QCOMPARE(c.k3, fit.k3);
    QCOMPARE(c.manufacturer, QStringLiteral("Müller"));
    QVERIFY(contents(QStringLiteral("rg213.cbl")).contains("used0=true"));
    QCOMPARE(cableList(w)->currentIndex(), 0);
    QVERIFY(result->text() != before); // recalculated with the new coefficients
    QCOMPARE(result->text(), QString::number(100 * ((fit.k1 + fit.k2 * 1.8) + fit.k3 * std::sqrt(1.8)), 'f', 2));
}

void TestCableEditing::changedNameKeepsCoefficients()
{
    // Coefficients that do not fit the points: only a refit would change them.
    const QString path = writeCable(QStringLiteral("x.cbl"),
        "name=Old\nk1=0.05\nk2=0\nk3=0\nerror=0.5\nf0=10\nd0=4\nf1=50\nd1=9\nf2=144\nd2=15\n");
    // With a second file, staying at place 0 means more than being the sole entry. The list goes
    // by file name, so x.cbl stays ahead of y.cbl whatever the cable is called.
    writeCable(QStringLiteral("y.cbl"), "name=Y\n");
    Widget w;
    cableList(w)->setCurrentIndex(0);
    QVERIFY(run(w, "changeButton", { QStringLiteral("New name"), {} }));

    Cable c;
    c.load(path);
    QCOMPARE(c.name, QStringLiteral("New name"));
    QCOMPARE(c.k1, 0.05);
    QCOMPARE(c.k2, 0.0);
    QCOMPARE(c.k3, 0.0);
    QCOMPARE(c.error, 0.5);
    QCOMPARE(files().size(), 2);
    QCOMPARE(cableList(w)->currentIndex(), 0);
    QCOMPARE(cableList(w)->currentText(), QStringLiteral("New name (x.cbl)"));
}

void TestCableEditing::cancelWritesNothing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("new") << QByteArray("newButton");
    QTest::newRow("change") << QByteArray("changeButton");
}

void TestCableEditing::cancelWritesNothing()
{
    QFETCH(QByteArray, button);
    writeCable(QStringLiteral("a.cbl"), "name=A\nk1=0.01\n");
    writeCable(QStringLiteral("b.cbl"), "name=B\n");
    Widget w;
    cableList(w)->setCurrentIndex(1);
    // Name and points are both filled in, so it is Cancel, not an empty edit, that keeps the files
    // as they were.
    Edit edit { QStringLiteral("Changed"), fourPoints, true };
    QVERIFY(run(w, button.constData(), edit));

    QCOMPARE(files(), QStringList({ QStringLiteral("a.cbl"), QStringLiteral("b.cbl") }));
    // Bytes are compared rather than loaded values, so a rewrite with another layout or added keys
    // would be noticed.
    QCOMPARE(contents(QStringLiteral("a.cbl")), QByteArray("name=A\nk1=0.01\n"));
    QCOMPARE(contents(QStringLiteral("b.cbl")), QByteArray("name=B\n"));
    QCOMPARE(cableList(w)->currentIndex(), 1);
    QCOMPARE(cableList(w)->currentText(), QStringLiteral("B (b.cbl)"));
}

void TestCableEditing::changeWithoutSelectionMakesNewFile()
{
    writeCable(QStringLiteral("a.cbl"), "name=A\n");
    Widget w;
    QCOMPARE(cableList(w)->currentIndex(), -1);
    QVERIFY(run(w, "changeButton", { QStringLiteral("Fresh"), {} }));

    const QStringList after = files();
    QCOMPARE(after.size(), 2);
    Cable c;
    c.load(AppPaths::fileInFolder(after.first(), CableFolder));
    QCOMPARE(c.name, QStringLiteral("Fresh"));
    // Nothing typed into the table: no fit, a new cable's coefficients.
    QCOMPARE(c.k1, 1.0);
    QCOMPARE(c.k2, 1.0);
    QCOMPARE(c.k3, 0.0);
    QCOMPARE(cableList(w)->currentText(), QStringLiteral("Fresh (%1)").arg(after.first())); // the new cable, shown
}

void TestCableEditing::newCableNeverReplacesAFile()
{
    // Files already named as the next new cables would be, whatever second it is now
    // (and for ten seconds more, should the machine be slow).
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int s = 0; s < 10; ++s) {
        // The underscore and the letters of .cbl mean nothing in a date format and pass through as
        // they are; hh without an am/pm mark counts 24 hours.
        taken << now.addSecs(s).toString(QStringLiteral("yyyyMMdd_hhmmss.cbl"));
        writeCable(taken.last(), "name=Taken\n");
    }
    Widget w;
    QVERIFY(run(w, "newButton", { QStringLiteral("One"), {} }));
    QVERIFY(run(w, "newButton", { QStringLiteral("Two"), {} }));

    const QStringList after = files();
    QCOMPARE(after.size(), taken.size() + 2);
    for (const QString &file : taken)
        QCOMPARE(contents(file), QByteArray("name=Taken\n"));
    QStringList names;
    for (const QString &file : after) {
        Cable c;
        c.load(AppPaths::fileInFolder(file, CableFolder));
        if (!taken.contains(file)) {
            // If both saves fall into one second, the first gets _2 and the second _3. If the
            // clock ticks between them, both can get _2, on different stamps.
            QVERIFY2(file.endsWith(QLatin1String("_2.cbl")) || file.endsWith(QLatin1String("_3.cbl")), qPrintable(file));
            names << c.name;
        }
    }
    names.sort();
    QCOMPARE(names, QStringList({ QStringLiteral("One"), QStringLiteral("Two") }));
}

void TestCableEditing::unwritableFolderWarnsAndLosesNothing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("change") << QByteArray("changeButton");
    QTest::newRow("new") << QByteArray("newButton");
}

void TestCableEditing::unwritableFolderWarnsAndLosesNothing()
{
    QFETCH(QByteArray, button);
    const QByteArray original = "name=Keep\nk1=0.01\nk2=0\nk3=0\n";
    const QString path = writeCable(QStringLiteral("keep.cbl"), original);
    Widget w;
    cableList(w)->setCurrentIndex(0);
    // On a Linux directory this flag stops entries from being added, renamed or removed, even for
    // root, with EPERM. keep.cbl itself stays writable, so a save straight into it would succeed
    // and fail the "change" row. Setting the flag takes privileges and a file system that supports
    // it; execute() also returns non-zero when chattr cannot be started.
    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), AppPaths::folder(CableFolder) }) != 0)
        QSKIP("cannot make the folder immutable here");
    // Set before the checks, since a failed one returns at once and cleanup() must still clear the
    // flag.
    m_immutable = true;

    QVERIFY(run(w, button.constData(), { QStringLiteral("Lost?"), fourPoints }));

    QCOMPARE(m_boxes.titles, QStringList { QStringLiteral("Achtung!") });
    QVERIFY(m_boxes.texts.first().startsWith(QStringLiteral("Die Kabeldatei ")));
    // Why, in the system's words, on a line of its own.
    QCOMPARE(m_boxes.texts.first().split(QLatin1Char('\n')).last(), systemErrorText(EPERM));
    // A changed cable has a file whose path is known here. A new one is named after the clock, so
    // the test asks just for the folder.
    if (button == "changeButton")
        QVERIFY2(m_boxes.texts.first().contains(path), qPrintable(m_boxes.texts.first()));
    else
        QVERIFY(m_boxes.texts.first().contains(AppPaths::folder(CableFolder)));
    // Hidden files are listed as well, so this also rules out a half-made temporary file.
    QCOMPARE(files(), QStringList { QStringLiteral("keep.cbl") });
    QCOMPARE(contents(QStringLiteral("keep.cbl")), original);
    QCOMPARE(cableList(w)->currentText(), QStringLiteral("Keep (keep.cbl)"));
}

void TestCableEditing::toolkitButtonsFollowTheLanguage()
{
    // The texts of standard buttons such as Cancel come from Qt's own catalogue, apart from the
    // program's, so this test needs both.
    if (!loadToolkitGerman())
        QSKIP("Qt's German catalogue (qt6-translations-l10n) is not installed");
    QVERIFY(translator.load(QStringLiteral(VELMORA_QM_FILE)));
    Widget w;
    auto *lang = w.findChild<QComboBox *>(QStringLiteral("comboBoxLang"));
    // Opens a new editor each time, reads its Cancel button and closes it with that same button,
    // so the text belongs to the language in force at that moment.
    const auto cancelText = [&] {
        QString text;
        ModalWatcher watcher([&](QWidget *modal) {
            auto *box = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
            text = box->button(QDialogButtonBox::Cancel)->text();
            box->button(QDialogButtonBox::Cancel)->click();
        });
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("newButton")), Qt::LeftButton);
        return text;
    };
    lang->setCurrentIndex(1);
    QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
    // The box falls back to entry 0 by itself, perhaps not before the event loop has run. Waiting
    // matters because choosing an entry that is already current emits no change signal.
    QTRY_COMPARE(lang->currentIndex(), 0);
    lang->setCurrentIndex(2);
    QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    QTRY_COMPARE(lang->currentIndex(), 0);
    lang->setCurrentIndex(1);
    QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
    // removeTranslator() returns false once the translator is no longer installed, which ends the
    // loop. Both translators outlive this function and could change the texts that later tests
    // expect.
    while (QCoreApplication::removeTranslator(&translator)) {
    }
    QCoreApplication::removeTranslator(&toolkitGerman);
}

void TestCableEditing::cableFolderWarning_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("lastLine");
    // A reason from the system passes through in its own words; an empty one is replaced by a
    // sentence in the window's language.
    QTest::newRow("German") << false << "Operation not permitted" << "Operation not permitted";
    QTest::newRow("German, no reason") << false << "" << "Das System nennt keinen Grund.";
    QTest::newRow("English, no reason") << true << "" << "The system gave no reason.";
}

// The folder that cannot be used, named with the system's reason; a word where it gave none.
void TestCableEditing::cableFolderWarning()
{
    QFETCH(bool, english);
    QFETCH(QString, reason);
    QFETCH(QString, lastLine);
    QTranslator translation;
    if (english) {
        QVERIFY(translation.load(QStringLiteral(VELMORA_QM_FILE)));
        QCoreApplication::installTranslator(&translation);
    }
    Widget w;
    const QString folder = QStringLiteral("/home/op/.local/share/velmora/cable/");
    ModalWatcher watcher([&](QWidget *modal) { m_boxes.take(modal); });
    w.warnCableFolder(folder, reason);
    // Taken while the translator is installed, as the sentence for an empty reason depends on it.
    // The translator goes before the first check, since a failed check leaves the function at
    // once.
    const QString said = Widget::reasonText(reason);
    QCoreApplication::removeTranslator(&translation);
    QCOMPARE(said, lastLine);
    QCOMPARE(m_boxes.texts.size(), 1);
    QVERIFY2(m_boxes.texts.first().contains(QDir::toNativeSeparators(folder)), qPrintable(m_boxes.texts.first()));
    QCOMPARE(m_boxes.texts.first().section(QLatin1Char('\n'), -1), lastLine);
}

QTEST_MAIN(TestCableEditing)
#include "tst_cableediting.moc"
