// The settings dialog: edits staged until "Принять", forgotten by "Отменить" and Escape, the
// defaults only shown by "По умолчанию", the preview following the colours.

#include <support/testfolder.h>

#include <settings/settings.h>
#include <settings/settingschoice.h>
#include <settings/tf_settings.h>
#include <settings/themes.h>
#include <viewer/htmlview.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

// Drives TF_Settings through its child widgets, found by object name or button caption, and
// compares three places: what the controls show, what the TSettings object holds and what the ini
// file contains. An edit goes into the dialog's draft first and reaches the other two on
// accepting. Qt Test calls init() before each test function and each data row, so every case
// starts from the same saved options. The export choice is checked on a TSettingsDraft alone,
// without a dialog.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void editsAreForgotten_data();
    void editsAreForgotten();
    void defaultsAreSavedOnlyOnAccept();
    void exportChoice_data();
    void exportChoice();
    void administrationOnAReadOnlyMedium();
    void sessionOptionIsStagedLikeTheOthers();
    void previewFollowsTheColours();
    // Declared last because Qt Test runs the slots in this order: its second pass leaves the dark
    // theme applied to the application.
    void themeShownAtOnceAndPutBack();

private:
    // Matches the whole caption exactly and gives null when no button has it. The tests click the
    // result directly, so a caption changed in the dialog must be changed here too.
    QPushButton *button(TF_Settings &dialog, const QString &text);
    QByteArray stored() const;

    // Declared before m_settings, so that on destruction the settings go first and the folder
    // holding their file goes after them.
    std::unique_ptr<TestFolder> m_folder;
    std::unique_ptr<TSettings> m_settings;
};

void TestSettingsDialog::init()
{
    m_folder = std::make_unique<TestFolder>();
    m_settings = std::make_unique<TSettings>(m_folder->path(), m_folder->file(QStringLiteral("settings.ini")));
    m_settings->LoadSettings();
    // These four differ from the defaults (000000, 0, true, true), so a reset to the defaults
    // shows in each of them.
    m_settings->FontColor = QStringLiteral("800000");
    m_settings->Language = 1;
    m_settings->AskExit = false;
    m_settings->SortTree = false;
    // Saving gives stored() a file to read, the baseline that the byte comparisons need.
    m_settings->SaveSettings();
}

QPushButton *TestSettingsDialog::button(TF_Settings &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text) {
            return candidate;
        }
    }
    return nullptr;
}

QByteArray TestSettingsDialog::stored() const
{
    // The file is read as raw bytes, so a change to any option in it shows, not just to those a
    // test names. A file that cannot be opened reads as empty.
    QFile file(m_settings->fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestSettingsDialog::editsAreForgotten_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Отменить") << false;
    QTest::newRow("Escape") << true;
}

void TestSettingsDialog::editsAreForgotten()
{
    QFETCH(bool, escape);
    // Taken before the dialog exists, so a write on opening it would show as well.
    const QByteArray before = stored();
    TF_Settings dialog(*m_settings, QString());
    dialog.show();
    // Colours, the background picture, the size and a check box: nothing of them reaches the options.
    auto *colour = dialog.findChild<QComboBox *>(QStringLiteral("CmbFontColor"));
    // findData looks the colour up by the item's data, not its caption; a colour missing from the
    // list would give -1 and select nothing.
    colour->setCurrentIndex(colour->findData(QStringLiteral("0000FF")));
    dialog.findChild<QCheckBox *>(QStringLiteral("chkBgImage"))->click();
    dialog.findChild<QSpinBox *>(QStringLiteral("EdFontSize"))->setValue(4);
    dialog.findChild<QCheckBox *>(QStringLiteral("chbAskExit"))->click();
    // Proves that the edits arrived in the draft. Without it the test would also pass if the
    // controls were connected to nothing.
    QVERIFY(dialog.draft().changed());
    QCOMPARE(m_settings->FontColor, QStringLiteral("800000"));
    if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        button(dialog, QStringLiteral("Отменить"))->click();
    }
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Rejecting also brings the draft back to the options, so nothing staged is left to be
    // accepted later.
    QVERIFY(!dialog.draft().changed());
    QCOMPARE(m_settings->FontColor, QStringLiteral("800000"));
    QCOMPARE(m_settings->BgroundMode, true);
    QCOMPARE(m_settings->FontSize800, 1);
    QCOMPARE(m_settings->AskExit, false);
    QCOMPARE(stored(), before);
}

void TestSettingsDialog::defaultsAreSavedOnlyOnAccept()
{
    // The block below destroys the first dialog before the second is made, so the second starts
    // from the options alone.
    const QByteArray before = stored();
    {
        TF_Settings dialog(*m_settings, QString());
        dialog.show();
        button(dialog, QStringLiteral("По умолчанию"))->click();
        // The controls show the defaults, the options are untouched.
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("rbLangRus"))->isChecked());
        QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("chbAskExit"))->isChecked());
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("CmbFontColor"))->currentData().toString(), QStringLiteral("000000"));
        QCOMPARE(m_settings->Language, 1);
        QCOMPARE(m_settings->AskExit, false);
        QCOMPARE(stored(), before);
        button(dialog, QStringLiteral("Отменить"))->click();
    }
    QCOMPARE(m_settings->Language, 1);
    QCOMPARE(stored(), before);

    TF_Settings dialog(*m_settings, QString());
    dialog.show();
    button(dialog, QStringLiteral("По умолчанию"))->click();
    button(dialog, QStringLiteral("Принять"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Language goes from the 1 set in init() to the default 0, which counts as a change.
    QVERIFY(dialog.outcome().languageChanged);
    QVERIFY(dialog.outcome().adminChanged); // the tree's sorting came back
    // A second TSettings reads the file afresh, so these checks cover what was saved and not
    // merely what m_settings holds in memory.
    TSettings reread(m_folder->path(), m_settings->fileName());
    reread.LoadSettings();
    QCOMPARE(reread.Language, 0);
    QCOMPARE(reread.AskExit, true);
    QCOMPARE(reread.SortTree, true);
    QCOMPARE(reread.FontColor, QStringLiteral("000000"));
    QCOMPARE(reread.HotKeys.value(QStringLiteral("HKeyFindNext")).Key, 114);
}

void TestSettingsDialog::sessionOptionIsStagedLikeTheOthers()
{
    QVERIFY(!m_settings->RestoreSession); // off unless the user asks
    {
        TF_Settings dialog(*m_settings, QString());
        dialog.show();
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("chbRestoreSession"));
        QVERIFY(box && !box->isChecked());
        box->click();
        QVERIFY(!m_settings->RestoreSession);
        button(dialog, QStringLiteral("Принять"))->click();
    }
    TSettings reread(m_folder->path(), m_settings->fileName());
    reread.LoadSettings();
    QVERIFY(reread.RestoreSession);

    // Built from the same m_settings, which the first dialog's acceptance switched on, so the box
    // must start checked.
    TF_Settings dialog(*m_settings, QString());
    dialog.show();
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("chbRestoreSession"))->isChecked());
    button(dialog, QStringLiteral("По умолчанию"))->click();
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("chbRestoreSession"))->isChecked());
    // Showing the defaults unchecks the box but leaves the option on until the dialog is accepted.
    QVERIFY(m_settings->RestoreSession);
    button(dialog, QStringLiteral("Принять"))->click();
    QVERIFY(!m_settings->RestoreSession);
}

void TestSettingsDialog::exportChoice_data()
{
    QTest::addColumn<bool>("inOneDoc");
    QTest::addColumn<bool>("noShow");
    // The position in the export list: 0 is the open document, 1 a new one, 2 asking each time.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("inOneDocAfter");
    QTest::addColumn<bool>("noShowAfter");
    QTest::newRow("asking, then into the open one") << false << false << 0 << true << true;
    QTest::newRow("asking, then a new one") << true << false << 1 << false << true;
    // Choosing to ask clears only the no-show flag. The one-document flag keeps its value, true
    // here and false in the next row.
    QTest::newRow("into the open one, then asking") << true << true << 2 << true << false;
    QTest::newRow("a new one, then asking") << false << true << 2 << false << false;
}

void TestSettingsDialog::exportChoice()
{
    QFETCH(bool, inOneDoc);
    QFETCH(bool, noShow);
    QFETCH(int, item);
    QFETCH(bool, inOneDocAfter);
    QFETCH(bool, noShowAfter);
    m_settings->ExportWordInOneDoc = inOneDoc;
    m_settings->ExportWordQuestionNoShowAnother = noShow;
    TSettingsDraft draft(*m_settings);
    // The no-show flag is looked at first: the first row has it off and gives 2 whatever the other
    // flag says, while the last row has it on with one document off and gives 1.
    QCOMPARE(draft.choice().ExportMode, !noShow ? 2 : (inOneDoc ? 0 : 1));
    draft.edit().ExportMode = item;
    draft.accept();
    QCOMPARE(m_settings->ExportWordInOneDoc, inOneDocAfter);
    QCOMPARE(m_settings->ExportWordQuestionNoShowAnother, noShowAfter);
}

void TestSettingsDialog::administrationOnAReadOnlyMedium()
{
    m_settings->RunsFromLocalDrive = false;
    // Set on in memory, so the test can tell an option forced off from one that was off already.
    m_settings->BaseAdmin = true;
    TF_Settings dialog(*m_settings, QString());
    dialog.show();
    auto *admin = dialog.findChild<QCheckBox *>(QStringLiteral("chbBaseAdmin"));
    QVERIFY(!admin->isEnabled());
    QVERIFY(!admin->isChecked());
    QVERIFY(!admin->toolTip().isEmpty());
    // Accepting stores the unchecked state of the disabled box, which turns the option off in
    // memory and in the file.
    button(dialog, QStringLiteral("Принять"))->click();
    QCOMPARE(m_settings->BaseAdmin, false);
    TSettings reread(m_folder->path(), m_settings->fileName());
    reread.LoadSettings();
    QCOMPARE(reread.BaseAdmin, false);
}

void TestSettingsDialog::previewFollowsTheColours()
{
    // The address is only looked for in the preview's HTML, so these checks need no picture at
    // that path.
    TF_Settings dialog(*m_settings, QStringLiteral("file:///tmp/ground.bmp"));
    dialog.show();
    dialog.pages()->setCurrentIndex(1);
    QVERIFY(dialog.previewPage().contains(QStringLiteral("color: #800000")));
    QVERIFY(dialog.previewPage().contains(QStringLiteral("background=\"file:///tmp/ground.bmp\"")));
    auto *background = dialog.findChild<QComboBox *>(QStringLiteral("CmbBgColor"));
    QVERIFY(!background->isEnabled()); // the picture covers the colour
    dialog.findChild<QCheckBox *>(QStringLiteral("chkBgImage"))->click();
    QVERIFY(background->isEnabled());
    background->setCurrentIndex(background->findData(QStringLiteral("000080")));
    QVERIFY(dialog.previewPage().contains(QStringLiteral("bgColor=#000080")));
    // The attribute must be gone altogether once the picture is off; bgColor= does not match this
    // text.
    QVERIFY(!dialog.previewPage().contains(QStringLiteral("background=")));
    dialog.findChild<QSpinBox *>(QStringLiteral("EdFontSize"))->setValue(4);
    QCOMPARE(dialog.preview()->textSizeLevel(), 4);
}

void TestSettingsDialog::themeShownAtOnceAndPutBack()
{
    m_settings->Theme = 2;
    m_settings->FontColor = QStringLiteral("000000");
    m_settings->SaveSettings();
    // Puts a light theme in force before any dialog opens. apply() returns whether the theme is
    // dark, so DarkTheme becomes false.
    m_settings->DarkTheme = TThemes::apply(m_settings->Theme);
    const QColor light = TThemes::look(2, {}).Palette.color(QPalette::Window);
    const QColor dark = TThemes::look(TThemes::Dark, {}).Palette.color(QPalette::Window);
    // Cancelling has to come first: it leaves theme 2 stored and applied for the second pass,
    // whereas accepting stores the dark one and the white preview expected at the start would
    // fail.
    for (const bool accept : {false, true}) {
        TF_Settings dialog(*m_settings, QString());
        dialog.show();
        dialog.pages()->setCurrentIndex(1);
        QVERIFY(dialog.previewPage().contains(QStringLiteral("bgColor=#FFFFFF")));
        // The theme's number is used as the list index, so the items must stand in the order of
        // the numbers.
        dialog.findChild<QComboBox *>(QStringLiteral("cbThemes"))->setCurrentIndex(TThemes::Dark);
        // Shown at once, the preview in the dark page colours, and nothing stored yet.
        QTRY_COMPARE(dialog.palette().color(QPalette::Window), dark);
        // DarkTheme follows the theme in force, while Theme keeps the stored number until
        // acceptance.
        QVERIFY(m_settings->DarkTheme);
        QVERIFY(dialog.previewPage().contains(QStringLiteral("bgColor=#1E2228")));
        QCOMPARE(m_settings->Theme, 2);
        button(dialog, accept ? QStringLiteral("Принять") : QStringLiteral("Отменить"))->click();
        QCOMPARE(m_settings->Theme, accept ? int(TThemes::Dark) : 2);
        // Cancelling must apply the stored theme again, not just drop the draft, so the flag
        // returns to false and the application's palette to the light one.
        QCOMPARE(m_settings->DarkTheme, accept);
        QCOMPARE(QApplication::palette().color(QPalette::Window), accept ? dark : light);
    }
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
