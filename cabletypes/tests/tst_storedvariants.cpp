// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/storedvariants.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Binary values in INI text: whatever way a file writes "@Variant(...)", the settings
// reader must get it as text after disarmStoredVariants, and ordinary files must pass
// through untouched.
class TestStoredVariants : public QObject
{
    Q_OBJECT

private slots:
    void readAsText_data();
    void readAsText();
    void ordinaryFilesUnchanged_data();
    void ordinaryFilesUnchanged();

private:
    QVariant readBack(const QByteArray &ini);
    QTemporaryDir m_dir;
    // Numbers the files across all rows, because m_dir is shared by the whole run.
    int m_files = 0;
};

namespace {
// A stream record of the text "hi": decoded, the value would read as "hi".
const QByteArray hiRecord = "\\0\\0\\0\\n\\0\\0\\0\\x04\\0h\\0i)";
// The length is given because the bytes include zeros, at which a plain C string would end. This
// is hiRecord with its escapes resolved.
const QString hiLiteral = QString::fromLatin1(QByteArray("\0\0\0\n\0\0\0\x04\0h\0i)", 13));
}

// Writes the text to a file and returns the key v as the real settings reader sees it, so the
// tests depend on its actual parsing. A failed write aborts the run.
QVariant TestStoredVariants::readBack(const QByteArray &ini)
{
    // A new name each time: the settings class caches files by path.
    const QString path = m_dir.filePath(QStringLiteral("%1.ini").arg(++m_files));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size())
        qFatal("cannot write %s", qPrintable(path));
    // Closing flushes the bytes to disk before QSettings opens the same path.
    file.close();
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("v"));
}

// Each row spells the start of a typed value differently, and texts holds what must be read once
// it is disarmed. In the last row even h, i and the closing bracket are escapes (\150, \151, \51),
// since a plain byte would release the held-back one.
void TestStoredVariants::readAsText_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("texts");

    const QString variantText = QStringLiteral("@Variant(") + hiLiteral;
    QTest::newRow("plain") << "@Variant(" + hiRecord << QStringList { variantText };
    QTest::newRow("date-time form")
            << "@DateTime(" + hiRecord << QStringList { QStringLiteral("@DateTime(") + hiLiteral };
    QTest::newRow("hex escape") << "\\x40Variant(" + hiRecord << QStringList { variantText };
    // The reader keeps 16 bits of an escape: 0x10040 becomes 0x40, which is '@'.
    QTest::newRow("hex escape past 16 bits") << "\\x10040Variant(" + hiRecord << QStringList { variantText };
    QTest::newRow("octal escape") << "\\100Variant(" + hiRecord << QStringList { variantText };
    // Octal 126 is 'V' and 141 is 'a', so the word only appears after unescaping.
    QTest::newRow("escaped letters") << "@\\126ari\\141nt(" + hiRecord << QStringList { variantText };
    QTest::newRow("quoted") << "\"@Variant(" + hiRecord + "\"" << QStringList { variantText };
    QTest::newRow("quoted in parts") << "\"@Var\"iant(" + hiRecord << QStringList { variantText };
    QTest::newRow("after blanks and empty quotes")
            << "  \"\" \t@Variant(" + hiRecord << QStringList { variantText };
    QTest::newRow("after a dropped escape") << "\\k@Variant(" + hiRecord << QStringList { variantText };
    QTest::newRow("line continuation inside")
            << "@Vari\\\nant(" + hiRecord << QStringList { variantText };
    // An unquoted comma makes a list, and each element is decoded by itself, so a marker counts
    // there too.
    QTest::newRow("list element")
            << "x, @Variant(" + hiRecord << QStringList { QStringLiteral("x"), variantText };
    // The reader's UTF-8 decoder holds a lone lead byte back until more plain bytes come;
    // when only escapes follow, it never shows and the escaped '@' starts the value.
    QTest::newRow("held-back byte before escapes")
            << QByteArray("\xc3\\x40\\x56\\x61\\x72\\x69\\x61\\x6e\\x74\\x28"
                          "\\0\\0\\0\\n\\0\\0\\0\\x04\\0\\150\\0\\151\\51")
            << QStringList { variantText };
}

void TestStoredVariants::readAsText()
{
    QFETCH(QByteArray, value);
    QFETCH(QStringList, texts);

    const QByteArray ini = "[General]\nname=N\nv=" + value + "\nk1=0.5\n";
    const QVariant raw = readBack(ini);
    // Guards the row itself: if the untouched text already read as expected, the test would pass
    // even with a disarmStoredVariants that does nothing.
    QVERIFY2(raw.toStringList() != texts, "the row does not hold a binary value");

    const QByteArray disarmed = disarmStoredVariants(ini);
    const QVariant v = readBack(disarmed);
    // The type is checked separately because toStringList turns a single string into a one-element
    // list and would hide the difference.
    if (texts.size() == 1)
        QCOMPARE(v.typeId(), QMetaType::QString);
    else
        QCOMPARE(v.typeId(), QMetaType::QStringList);
    QCOMPARE(v.toStringList(), texts);
    // The value may change its length, so the neighbouring keys are compared from the start and
    // from the end of the file.
    QVERIFY(disarmed.startsWith("[General]\nname=N\nv="));
    QVERIFY(disarmed.endsWith("\nk1=0.5\n"));
}

void TestStoredVariants::ordinaryFilesUnchanged_data()
{
    QTest::addColumn<QByteArray>("ini");

    QTest::newRow("plain") << QByteArray("[General]\nname=RG-213\nk1=0.001\nf0=1.8\n");
    QTest::newRow("old-style escapes") << QByteArray("manufacturer=M\\xfcller\nremarks=a\\nb\n");
    // A doubled '@' is how the settings format writes a text starting with '@'; doubling it again
    // would change that text.
    QTest::newRow("already literal") << QByteArray("remarks=@@Variant(x)\n");
    // The marker has a meaning only at the start of a value.
    QTest::newRow("inside a text") << QByteArray("remarks=see @Variant(x)\n");
    QTest::newRow("other typed values") << QByteArray("used0=@ByteArray(ab)\nsize=@Size(1 2)\n");
    QTest::newRow("empty") << QByteArray();
}

void TestStoredVariants::ordinaryFilesUnchanged()
{
    QFETCH(QByteArray, ini);
    // Compared byte for byte, so even an equivalent rewriting of escapes or line ends would fail.
    QCOMPARE(disarmStoredVariants(ini), ini);
}

QTEST_GUILESS_MAIN(TestStoredVariants)
#include "tst_storedvariants.moc"
