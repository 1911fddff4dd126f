// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"
#include "cabletypes/cable.h"
#include "commandline/commandline.h"
#include "physics/geometry.h"
#include "physics/feedline.h"
#include "physics/cablefigures.h"
#include "cabletypes/fit.h"
#include "commandline/help.h"
#include "commandline/commands.h"
#include "physics/lineimpedance.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"
#include "sweepfile/sweepfile.h"

#include <QDir>
#include <QFileInfo>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <cerrno>

// The help: the whole text, one command's, the manual page, every example run.
class TestCliHelp : public CommandFixture
{
    Q_OBJECT

private slots:
    // The folder serves commands run through the fixture; examples are sent to the shipped cables
    // instead, and the program copies get folders of their own.
    void initTestCase() { setUpFolder(); }
    void helpAndManualPageAgree();
    void everyExampleRuns();
    void oneCommandsHelp_data();
    void oneCommandsHelp();
    void helpAndVersionWriteNothing();
    void helpNamesTheOptionsTaken_data();
    void helpNamesTheOptionsTaken();
};

void TestCliHelp::helpAndManualPageAgree()
{
    const Run help = run({ "--help" });
    QCOMPARE(help.code, 0);
    QCOMPARE(help.out, helpText());
    // The version is an argument, so the heading can be checked against an invented one and does
    // not change with each release.
    const QString page = manPage(QStringLiteral("9.9"));
    QVERIFY(page.startsWith(QLatin1String(".TH VELMORA 1 \"\" \"velmora 9.9\"")));
    for (const char *section : { ".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH COMMANDS", ".SH OPTIONS",
                                 ".SH EXIT STATUS", ".SH FILES", ".SH EXAMPLES" })
        QVERIFY2(page.contains(QLatin1String(section)), section);
    // In roff a bare hyphen may be set as a typographic one, so the page writes options with \-;
    // --feet is looked for as \-\-feet. The text is taken by value because replace() changes it in
    // place.
    const auto roffed = [](QString text) { return text.replace(QLatin1Char('-'), QLatin1String("\\-")); };
    const Help &h = commandLineHelp();
    // Every command with its options, every option, every exit code: in both.
    for (const QString &line : h.synopsis) {
        // The page must hold the synopsis line in one piece. The help is searched word by word,
        // since it may break a long line to stay within eighty columns.
        QVERIFY2(page.contains(roffed(line)), qPrintable(line));
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(help.out.contains(word), qPrintable(word));
    }
    // Both texts are held against the sections of commandLineHelp(), so an entry added there is
    // looked for in both without changing the test.
    for (const HelpSection &section : h.sections) {
        for (const HelpEntry &e : section.entries) {
            QVERIFY2(help.out.contains(e.term), qPrintable(e.term));
            QVERIFY2(page.contains(roffed(e.term)), qPrintable(e.term));
        }
    }
    // These names are written out on purpose: a command missing from the help's own data would not
    // be noticed by the loops above, which go by that data.
    for (const char *command : { "list", "loss", "bands", "compare", "impedance", "fit" })
        QVERIFY2(help.out.contains(QStringLiteral("velmora %1 ").arg(QLatin1String(command))), command);
    for (const char *option : { "--feet", "--load", "--input", "--vf", "--sort", "--cable-folder" })
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
    // Eighty columns, as a terminal has them.
    for (const QString &line : help.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

// Every example of the help runs as printed, against the shipped cables (the tuner's named a
// cable without a velocity factor); a file it reads is made first, a file it writes is new.
void TestCliHelp::everyExampleRuns()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // Taken whole before the folder changes (on Windows, /path names the current drive's).
    const QString cables = QFileInfo(QStringLiteral(VELMORA_SOURCE_DIR "/cables")).absoluteFilePath();
    // Examples name their files without a folder, so they are read from and written to the
    // temporary one.
    QVERIFY(QDir::setCurrent(dir.path()));
    // Runs on any way out, also when a check fails. It is declared after dir and so runs before
    // dir is deleted, which matters where the current folder cannot be removed.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    QFile sweep(dir.filePath(QStringLiteral("shack.s1p")));
    QVERIFY(sweep.open(QIODevice::WriteOnly));
    // A one-port sweep in Touchstone form, each line a frequency in MHz with the real and the
    // imaginary part of an impedance.
    sweep.write("# MHz Z RI R 50\n7.0 40 -20\n7.1 50 0\n7.2 60 20\n");
    // Closing writes out what QFile still holds in its buffer; the examples open the file by name
    // and would otherwise find it incomplete.
    sweep.close();
    int examples = 0;
    for (const HelpSection &section : commandLineHelp().sections) {
        if (section.title != QLatin1String("Examples"))
            continue;
        for (const HelpEntry &e : section.entries) {
            QString line = e.term;
            // Keeps what stands before the first '>', so "velmora x --csv > y.csv" is run as
            // "velmora x --csv"; a line without '>' stays whole.
            line = line.section(QLatin1Char('>'), 0, 0).trimmed(); // a shell's redirection is the shell's
            // splitCommand keeps text in double quotes together, so a cable name with a blank in
            // it remains one argument.
            QStringList arguments = QProcess::splitCommand(line);
            // The program's name is checked and taken off, as run() wants the arguments alone.
            QCOMPARE(arguments.takeFirst(), QStringLiteral("velmora"));
            // Only a command whose help lists the option gets it; another would refuse it and the
            // example would fail for a reason that is not its own.
            if (commandHelpText(arguments.value(0)).contains(QLatin1String("--cable-folder")))
                arguments << QStringLiteral("--cable-folder") << cables;
            const Run r = run(arguments);
            QVERIFY2(r.code == 0, qPrintable(line + QLatin1String(": ") + r.err));
            ++examples;
        }
    }
    // Without this the test would pass with nothing run if the section's title were changed.
    QVERIFY(examples > 0);
}

void TestCliHelp::oneCommandsHelp_data()
{
    QTest::addColumn<QString>("command");
    // Each entry is matched as the start of a help line, so it may give an option with its short
    // form or only its beginning.
    QTest::addColumn<QStringList>("named");    // options and arguments its help gives
    QTest::addColumn<QStringList>("notNamed"); // and some it leaves out
    QTest::newRow("list") << "list" << QStringList { "--csv", "--json", "--cable-folder" } << QStringList { "-f, --frequency", "CABLE" };
    QTest::newRow("loss") << "loss" << QStringList { "-f, --frequency", "-l, --length", "--swr", "--feet", "CABLE" }
                          << QStringList { "--load", "--sort", "FILE" };
    QTest::newRow("bands") << "bands" << QStringList { "-l, --length", "--swr", "--piece", "CABLE" }
                           << QStringList { "-f, --frequency", "--sort", "--load" };
    QTest::newRow("tuner") << "tuner" << QStringList { "--r", "--network", "--place", "--q-coil", "--c-max", "CABLE" }
                           << QStringList { "--load", "--sort", "--accuracy" };
    QTest::newRow("compare") << "compare" << QStringList { "--sort", "--extra-loss" } << QStringList { "CABLE", "--vf" };
    QTest::newRow("impedance") << "impedance" << QStringList { "--load", "--input", "--vf", "Z" } << QStringList { "--swr", "--sort" };
    QTest::newRow("fit") << "fit" << QStringList { "FILE", "--json" } << QStringList { "--cable-folder", "--csv" };
    QTest::newRow("sweep") << "sweep" << QStringList { "FILE", "CABLE", "--vf", "--accuracy", "--output" }
                           << QStringList { "--load", "--open" };
    // The blank after --vf ends the name, so that a longer option beginning with the same letters
    // would not be taken for it.
    QTest::newRow("measure") << "measure" << QStringList { "--open", "--short", "--accuracy", "--save" }
                             << QStringList { "--vf ", "CABLE", "FILE" };
    // Both forms, coax and twin, with their own options.
    QTest::newRow("geometry") << "geometry" << QStringList { "--D MM", "--dielectric", "--spacing",
                                                             "--surroundings", "--cladding", "--save" }
                              << QStringList { "--cable-folder", "CABLE", "--vf " };
}

void TestCliHelp::oneCommandsHelp()
{
    QFETCH(QString, command);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    // Both ways of asking must give the same text with code 0, whether --help follows the command
    // or the command follows help.
    const Run asked = run({ command, "--help" });
    const Run viaHelp = run({ "help", command });
    QCOMPARE(asked.code, 0);
    QCOMPARE(viaHelp.code, 0);
    QCOMPARE(asked.out, viaHelp.out);
    QVERIFY(asked.err.isEmpty());
    QVERIFY2(asked.out.startsWith(QStringLiteral("Usage: velmora %1").arg(command)), qPrintable(asked.out));
    QCOMPARE(asked.out, commandHelpText(command));
    // The line break and two blanks tie the word to the start of an entry. An option merely
    // mentioned in another entry's description counts neither here nor in the list of those left
    // out.
    for (const QString &word : named)
        QVERIFY2(asked.out.contains(QLatin1String("\n  ") + word), qPrintable(word + QLatin1Char('\n') + asked.out));
    for (const QString &word : notNamed)
        QVERIFY2(!asked.out.contains(QLatin1String("\n  ") + word), qPrintable(word + QLatin1Char('\n') + asked.out));
    for (const QString &line : asked.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    // Nothing that belongs to another command: sweep's help said what "fit" takes as FILE.
    for (const char *other : { "list", "loss", "bands", "compare", "impedance", "sweep", "tuner", "measure", "geometry", "fit" })
        QVERIFY2(!asked.out.contains(QLatin1String("\n        ") + QLatin1String(other) + QLatin1String(": "))
                         && !asked.out.contains(QLatin1String("\n        ") + QLatin1String(other) + QLatin1String(", ")),
                 qPrintable(QLatin1String(other) + QLatin1Char('\n') + asked.out));
    // Without a command, help gives the whole text; with one that does not exist it is a bad
    // argument, code 2, and names the word typed.
    QCOMPARE(run({ "help" }).out, helpText());
    const Run unknown = run({ "help", "lost" });
    QCOMPARE(unknown.code, 2);
    QVERIFY(unknown.err.contains(QLatin1String("no command 'lost'")));
}

void TestCliHelp::helpAndVersionWriteNothing()
{
    // A copy of the program, installed (beside share/velmora/library) and portable.
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("usr/bin/velmora"));
    const QString portable = dir.filePath(QStringLiteral("portable/velmora"));
    for (const QString &copy : { installed, portable }) {
        // QFile::copy does not make folders, so each one is made first. The copy takes over the
        // file's permissions and can therefore be run.
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_EXE), copy));
    }
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("usr/share/velmora/library"))));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    // Lists every path below dir, hidden ones too, as a settings folder would often start with a
    // dot. QDirIterator promises no order, hence the sort. Only names are compared, not contents.
    const auto files = [&] {
        QStringList all;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    };
    // Taken after the copies, the library folder and the home folder are made, so that any
    // difference later comes from the programs run.
    const QStringList before = files();
    for (const QString &program : { installed, portable }) {
        for (const char *option : { "--help", "--version" }) {
            // A process of its own is needed here: run() works inside the test and would not show
            // what the program does as it starts.
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Home and data folder both point into dir, so a file the program makes for its user
            // appears in the listing and the real home is left alone.
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/.local/share"));
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(home);
            p.start(program, { QLatin1String(option) });
            // Also false if the program could not be started; the exit code means something only
            // once the process has ended.
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(!p.readAllStandardOutput().isEmpty());
        }
    }
    // Compared once after all four runs, two programs with two options each; a path in the failure
    // shows which copy made it.
    QCOMPARE(files(), before);
}

// Each command's help names exactly the options the command takes: no option it would refuse,
// none it takes without saying.
void TestCliHelp::helpNamesTheOptionsTaken_data()
{
    QTest::addColumn<QString>("command");
    // The rows come from the command table itself, so a new command is checked without a line
    // added here.
    for (const cli::CommandEntry &entry : cli::commandTable())
        QTest::newRow(entry.name) << QString::fromLatin1(entry.name);
}

void TestCliHelp::helpNamesTheOptionsTaken()
{
    QFETCH(QString, command);
    // Run only so that the command declares its options, which lastDeclaredOptions() gives
    // afterwards. The result is not looked at, as most commands lack something they need when
    // given no arguments. No other command may run between this line and that call.
    run({ command });
    // "--help" is the command line's own; "--r" and "-r" are the same option to the parser.
    const auto bare = [](QStringList options) {
        for (QString &o : options)
            o.remove(QRegularExpression(QStringLiteral("^-+")));
        options.sort();
        options.removeDuplicates();
        return options;
    };
    // The two forms of the help option are added by hand because the command itself does not
    // declare them.
    QStringList taken = bare(cli::Command::lastDeclaredOptions() + QStringList { "--help", "-h" });
    QStringList named;
    // An option counts at the start of the text or after a comma and a blank; the capture leaves
    // that comma out.
    static const QRegularExpression option(QStringLiteral("(?:^|, )(--?[A-Za-z][A-Za-z0-9-]*)"));
    for (const QString &line : commandHelpText(command).split(QLatin1Char('\n'))) {
        // Entries for options start with two blanks and a hyphen; descriptions are indented
        // further and arguments such as FILE have no hyphen.
        if (!line.startsWith(QLatin1String("  -")))
            continue;
        // Joins the first word of the entry with the first word after its first comma, which
        // leaves out the values. "  -f, --frequency MHZ" becomes "-f, --frequency" and gives two
        // matches; "  --swr S" has no comma and gives one.
        for (auto it = option.globalMatch(line.trimmed().section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ')
                                          + line.section(QLatin1Char(','), 1).trimmed().section(QLatin1Char(' '), 0, 0));
             it.hasNext();)
            named << it.next().captured(1);
    }
    named = bare(named);
    // The two directions are kept apart: options the command takes but its help leaves out, and
    // options the help names but the command would refuse.
    QStringList unsaid, refused;
    for (const QString &o : std::as_const(taken))
        if (!named.contains(o))
            unsaid << o;
    for (const QString &o : std::as_const(named))
        if (!taken.contains(o))
            refused << o;
    // Both lists are checked together so that one failure reports everything that differs, not
    // only the first kind.
    QVERIFY2(unsaid.isEmpty() && refused.isEmpty(),
             qPrintable(QStringLiteral("not in the help: %1; in the help, refused: %2").arg(unsaid.join(QLatin1Char(' ')), refused.join(QLatin1Char(' ')))));
}

QTEST_GUILESS_MAIN(TestCliHelp)
#include "tst_cli_help.moc"
