// Stored options: every default written on a first start, values read back, damaged input ignored.

#include <support/testfolder.h>

#include <settings/settings.h>

#include <QFile>
#include <QSettings>
#include <QtTest>

// Checks how the program's options move between the INI file and memory. Most tests work in a
// temporary folder of their own: they plant a file or leave it absent, load the settings, then
// compare the public fields and what the file holds afterwards. An ordinary load also writes,
// filling in defaults and dropping entries that must not stay, so many checks look at the file
// without any explicit save. A load asked to be read-only must leave the folder as it found it.
class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStartWritesEveryDefault();
    void valuesSurviveASaveAndLoad();
    void hotKeyModifiers_data();
    void hotKeyModifiers();
    void badValuesFallBackToDefaults();
    void carriedValuesWrittenOnlyWhenSet();
    void pathRemovedWhenNotLocal();
    void proxyPasswordNeverStored();
    void damagedFileIsKeptAsideAndDefaultsUsed();
    void readOnlyLoadWritesNothingAndKeepsEveryDamagedCopy();
};

void TestSettings::firstStartWritesEveryDefault()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    TSettings settings(QStringLiteral("/opt/tovira"), file);
    settings.LoadSettings();
    // A separate QSettings on the same file looks at the entries by their stored names,
    // independent of how the settings class maps them to its fields.
    QSettings s(file, QSettings::IniFormat);
    const QList<QPair<const char *, QVariant>> expected = {
        {"Version", QStringLiteral("2.5.0")}, {"Path", QStringLiteral("/opt/tovira")}, {"Language", 0}, {"UseProxy", 0}, {"UseUserName", 0},
        {"ActiveDataBase", QString()}, {"ActivateBaseOnRun", 0}, {"Announcement", 1}, {"WebPanel", 1}, {"NewDocs", 1},
        {"LastUpdatePage", 0}, {"Theme", 8}, {"AskExit", 1}, {"QSearch", 1}, {"DontShowSelectFolder", 0}, {"ShowHidden", 0},
        {"SortTree", 1}, {"BaseAdmin", 0}, {"LastUpdateDir", QStringLiteral("/opt/tovira/Update")},
        {"DatabaseUser", QStringLiteral("SYSDBA")}, {"ProxyLogin", QString()}, {"ProxyPort", QString()}, {"ProxyServerName", QString()},
        {"HotKey/HKeyBack", 37}, {"HotKey/HKeyBack_ST", QStringLiteral("C")}, {"HotKey/HKeyForvard", 39}, {"HotKey/HKeyPrint", 80},
        {"HotKey/HKeyClipboard", 67}, {"HotKey/HKeyToWord", 69}, {"HotKey/HKeyFindPrev", 113},
        {"HotKey/HKeyFindPrev_ST", QStringLiteral("N")}, {"HotKey/HKeyFindNext", 114}, {"HotKey/HKeyFind", 70}, {"HotKey/HKeyHistory", 72},
        {"HotKey/HKeyDocInfo", 73}, {"HotKey/HKeyFavorite", 81}, {"HotKey/HKeySelectAll", 65},
        {"HotKey/HKeySelectAll_ST", QStringLiteral("C")}, {"Display/ViewJPG", 1}, {"Display/ExportWordQuestionNoShowAnother", 0},
        {"Display/ExportWordInOneDoc", 0}, {"Display/OpenLinkInNewWin", 0}, {"Display/CorrectFontSize", 1}, {"Display/View Mode", 0},
        {"Display/ExportWordDocInfoKey", 1}, {"Display/BgroundMode", 1}, {"Display/FindTextColor", QStringLiteral("4680E1")},
        {"Display/FontColor", QStringLiteral("000000")}, {"Display/BgColor", QStringLiteral("FFFFFF")}, {"Display/FontSize800", 1},
        {"Display/ExportNoSelection", 1}, {"Display/ExportClearSelectionKey", 1}, {"Display/ContentState", 1}, {"Display/View Type", 0},
        {"Display/TreePanelWidth", 263},
    };
    for (const auto &[name, value] : expected) {
        const QString key = QLatin1String(name);
        // Presence is checked first because a missing key reads as an empty string, which equals
        // the default of entries such as ActiveDataBase.
        QVERIFY2(s.contains(key), name);
        // INI values come back as text, so both sides are compared as strings: the number 37 and
        // the stored "37" are equal.
        QCOMPARE(s.value(key).toString(), value.toString());
    }
    // Without a Word viewer its option is neither on nor written.
    QVERIFY(!settings.ViewDov);
    QVERIFY(!s.contains(QStringLiteral("Display/ViewDov")));
    // DocCount and Actual have no default entry; they reach the file only once they have a value,
    // as the test for carried values shows.
    QVERIFY(!s.contains(QStringLiteral("DocCount")));
    QVERIFY(!s.contains(QStringLiteral("Actual")));
    QVERIFY(!settings.recoveredFromDamage());
}

// The two settings objects share nothing but the file, so whatever the second one knows has been
// written by the first. The changed values cover a number, a flag, non-Latin text, a colour and a
// key with two modifiers.
void TestSettings::valuesSurviveASaveAndLoad()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    {
        TSettings settings(QStringLiteral("/opt/tovira"), file);
        settings.LoadSettings();
        settings.Language = 1;
        settings.AskExit = false;
        settings.ActiveDataBase = QStringLiteral("база.xml");
        settings.FontColor = QStringLiteral("4680E1");
        settings.ViewMode = true;
        // Key and modifiers are stored as two entries, the second with the suffix _ST, and both
        // must return together: key 71 with Ctrl and Alt in place of the default 70.
        settings.HotKeys[QStringLiteral("HKeyFind")] = {71, Qt::ControlModifier | Qt::AltModifier};
        settings.SaveSettings();
    }
    TSettings settings(QStringLiteral("/opt/tovira"), file);
    settings.LoadSettings();
    QCOMPARE(settings.Language, 1);
    QVERIFY(!settings.AskExit);
    QCOMPARE(settings.ActiveDataBase, QStringLiteral("база.xml"));
    QCOMPARE(settings.FontColor, QStringLiteral("4680E1"));
    QVERIFY(settings.ViewMode);
    QCOMPARE(settings.HotKeys.value(QStringLiteral("HKeyFind")).Key, 71);
    QCOMPARE(settings.HotKeys.value(QStringLiteral("HKeyFind")).Modifiers, Qt::ControlModifier | Qt::AltModifier);
}

void TestSettings::hotKeyModifiers_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("lower case c and s") << "cs" << int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("none") << "N" << int(Qt::NoModifier);
    // With no known letter in "QZ" the key keeps its default Ctrl. That differs from "N", which
    // states that there is no modifier.
    QTest::newRow("unknown letters keep the default") << "QZ" << int(Qt::ControlModifier);
}

void TestSettings::hotKeyModifiers()
{
    QFETCH(QString, stored);
    QFETCH(int, modifiers);
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("HotKey/HKeyPrint_ST"), stored);
        // Select-all is always Ctrl+A in memory, whatever is stored.
        s.setValue(QStringLiteral("HotKey/HKeySelectAll"), 66);
    }
    TSettings settings(QStringLiteral("/opt/tovira"), file);
    settings.LoadSettings();
    QCOMPARE(int(settings.HotKeys.value(QStringLiteral("HKeyPrint")).Modifiers), modifiers);
    // The file says 66, but the key in memory is 65, the code of the letter A.
    QCOMPARE(settings.HotKeys.value(QStringLiteral("HKeySelectAll")).Key, 65);
}

// Each planted value is wrong in its own way: text for a number, text for a flag, a colour that is
// not six hexadecimal digits, a number out of range and an empty folder.
void TestSettings::badValuesFallBackToDefaults()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("Language"), QStringLiteral("украинский"));
        s.setValue(QStringLiteral("AskExit"), QStringLiteral("maybe"));
        s.setValue(QStringLiteral("Display/FontColor"), QStringLiteral("red"));
        s.setValue(QStringLiteral("Display/FontSize800"), 99);
        s.setValue(QStringLiteral("LastUpdateDir"), QString());
    }
    TSettings settings(QStringLiteral("/opt/tovira"), file);
    settings.LoadSettings();
    QCOMPARE(settings.Language, 0);
    QVERIFY(settings.AskExit);
    QCOMPARE(settings.FontColor, QStringLiteral("000000"));
    // A number that is too large is brought down to the upper limit, not reset: 99 becomes 4,
    // while the default is 1.
    QCOMPARE(settings.FontSize800, 4);
    // An empty folder counts as unset, so the default is built again from the program folder given
    // to the constructor.
    QCOMPARE(settings.LastUpdateDir, QStringLiteral("/opt/tovira/Update"));
}

void TestSettings::carriedValuesWrittenOnlyWhenSet()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("DocCount"), 5);
    }
    TSettings settings(QStringLiteral("/opt/tovira"), file);
    settings.LoadSettings();
    QCOMPARE(settings.DocCount, 5);
    // The load rewrites the file, so this makes sure that a value which was present is carried
    // through and not lost.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("DocCount")).toInt(), 5);
}

void TestSettings::pathRemovedWhenNotLocal()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("Path"), QStringLiteral("/old/place"));
    }
    TSettings settings(QStringLiteral("/media/cdrom"), file);
    // Must be set before the load, since the load itself decides whether the Path entry is written
    // or removed.
    settings.RunsFromLocalDrive = false;
    settings.LoadSettings();
    QVERIFY(!QSettings(file, QSettings::IniFormat).contains(QStringLiteral("Path")));
}

void TestSettings::proxyPasswordNeverStored()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue(QStringLiteral("ProxyPass"), QStringLiteral("old-secret"));
    }
    TSettings settings(QStringLiteral("/opt/tovira"), file);
    settings.LoadSettings();
    // Taken over in memory (the start-up moves it to the keychain) and gone from the file.
    QCOMPARE(settings.ProxyPass, QStringLiteral("old-secret"));
    // The raw bytes are searched, not one key, so the password would be noticed under any name in
    // the file.
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.readAll().contains("old-secret"));
}

void TestSettings::damagedFileIsKeptAsideAndDefaultsUsed()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    {
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        // The section header lacks its closing bracket and one key is made of control and non-text
        // bytes, while the lines around them look ordinary.
        raw.write("[General\nLanguage=1\n\x01\x02\xff\xfe=\n[Display]\nFontColor=FF0000\n");
    }
    TSettings settings(QStringLiteral("/opt/tovira"), file);
    settings.LoadSettings();
    // Whether this content counts as a format error is up to the Qt in use, so the copy and the
    // default language are checked only when the load reports damage.
    if (settings.recoveredFromDamage()) {
        QVERIFY(QFile::exists(file + QStringLiteral(".damaged")));
        QCOMPARE(settings.Language, 0);
    }
    // Either way the program runs with usable values and a readable file.
    QVERIFY(settings.Language == 0 || settings.Language == 1);
    QSettings s(file, QSettings::IniFormat);
    QCOMPARE(s.status(), QSettings::NoError);
    // The version entry was not in the planted text, so finding it shows that the load wrote a
    // new, readable file in both cases.
    QCOMPARE(s.value(QStringLiteral("Version")).toString(), QStringLiteral("2.5.0"));
}

void TestSettings::readOnlyLoadWritesNothingAndKeepsEveryDamagedCopy()
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("tovira.ini"));
    const QByteArray damaged("[General\nLanguage=1\n\x01\x02\xff\xfe=\n[Display\n");
    // The file object is local, so its destructor flushes and closes the file before the next load
    // reads it.
    const auto plant = [&] {
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::WriteOnly));
        raw.write(damaged);
    };
    // A reader that must change nothing: no file made, a damaged one left as it is.
    {
        TSettings settings(QStringLiteral("/opt/tovira"), file);
        settings.LoadSettings(true);
        QVERIFY(!QFile::exists(file));
    }
    plant();
    {
        TSettings settings(QStringLiteral("/opt/tovira"), file);
        settings.LoadSettings(true);
    }
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // Compared byte for byte: a read-only load may use defaults in memory but must not repair or
    // complete the file.
    QCOMPARE(kept.readAll(), damaged);
    kept.close();
    QVERIFY(!QFile::exists(file + QStringLiteral(".damaged")));

    // The program keeps a damaged file aside each time, never over an earlier copy.
    TSettings probe(QStringLiteral("/opt/tovira"), file);
    probe.LoadSettings();
    // The rest needs a load that reports damage. Where Qt accepts the planted text no copy is
    // made, so the test is skipped and not failed.
    if (!probe.recoveredFromDamage()) {
        QSKIP("this Qt reads the planted file without a format error");
    }
    // The load before this replaced the damaged file with a readable one, so the damage has to be
    // planted again to get a second copy.
    plant();
    TSettings again(QStringLiteral("/opt/tovira"), file);
    again.LoadSettings();
    QVERIFY(again.recoveredFromDamage());
    QVERIFY(QFile::exists(file + QStringLiteral(".damaged")));
    // The first copy took the plain name with ".damaged"; as that name is in use, the second gets
    // ".1" added and both remain.
    QVERIFY(QFile::exists(file + QStringLiteral(".damaged.1")));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
