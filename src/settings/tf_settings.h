#pragma once

#include "settingschoice.h"

#include <QDialog>
#include <QMap>

class HtmlView;
class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeySequenceEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;

// The settings dialog "Параметры": four pages over a staged copy of the options. Nothing reaches the
// options before "Принять"; "Отменить" and Escape forget every edit, and "По умолчанию" only shows
// the defaults.
class TF_Settings : public QDialog
{
    Q_OBJECT

public:
    // `groundAddress`: the address of the documents' background picture, for the preview.
    TF_Settings(TSettings &settings, const QString &groundAddress, QWidget *parent = nullptr);
    ~TF_Settings() override;

    // What the accepted change asks of the windows (all false when the dialog was not accepted).
    TSettingsDraft::TAccepted outcome() const { return m_outcome; }
    const TSettingsDraft &draft() const { return m_draft; }

    QTabWidget *pages() const { return m_pages; }
    // The export page's place for the options of the export itself.
    QVBoxLayout *exportOptionsPlace() const { return m_exportPlace; }
    HtmlView *preview() const { return m_preview; }
    QString previewPage() const { return m_previewPage; }

    void acceptChanges();
    void discardChanges();
    void showDefaults();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *createGeneralPage();
    QWidget *createDocumentPage();
    QWidget *createHotKeyPage();
    QWidget *createExportPage();
    QComboBox *colourList();
    void retranslate();
    // Shows the staged choice in the controls.
    void showChoice();
    void refreshPreview();
    void updateAdminControls();
    // Puts a theme in force for every window, and the preview in its page colours.
    void applyTheme(int key);
    // After the dialog: the stored theme in force again, when the list showed another.
    void followStoredTheme();

    TSettings &m_settings;
    TSettingsDraft m_draft;
    TSettingsDraft::TAccepted m_outcome;
    QString m_groundAddress;
    QString m_previewPage;
    // Controls changed by showChoice() report no edits.
    bool m_showing = false;
    // The theme in force is dark: the preview shows the page colours it gives.
    bool m_darkTheme = false;
    // The theme the list last put in force; -1 while it put none.
    int m_appliedTheme = -1;

    QTabWidget *m_pages = nullptr;
    QPushButton *m_accept = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_defaults = nullptr;
    // "Общие".
    QLabel *m_themeLabel = nullptr;
    QComboBox *m_themes = nullptr;
    QGroupBox *m_languageGroup = nullptr;
    // By stored number: Russian, Ukrainian, then any further translation.
    QList<QRadioButton *> m_languages;
    QCheckBox *m_askExit = nullptr;
    QCheckBox *m_quickSearch = nullptr;
    QCheckBox *m_selectFolder = nullptr;
    QCheckBox *m_baseAdmin = nullptr;
    QCheckBox *m_showHidden = nullptr;
    QCheckBox *m_sortTree = nullptr;
    QCheckBox *m_restoreSession = nullptr;
    // "Документ".
    QLabel *m_sizeLabel = nullptr;
    QSpinBox *m_fontSize = nullptr;
    QLabel *m_fontColorLabel = nullptr;
    QComboBox *m_fontColor = nullptr;
    QLabel *m_findColorLabel = nullptr;
    QComboBox *m_findColor = nullptr;
    QLabel *m_bgColorLabel = nullptr;
    QComboBox *m_bgColor = nullptr;
    QCheckBox *m_bgImage = nullptr;
    QCheckBox *m_linkInNewWin = nullptr;
    QLabel *m_previewLabel = nullptr;
    // Says why default colours show dark under a dark theme.
    QLabel *m_darkNote = nullptr;
    HtmlView *m_preview = nullptr;
    // "Горячие клавиши".
    QMap<QString, QKeySequenceEdit *> m_hotKeys;
    QMap<QString, QLabel *> m_hotKeyLabels;
    // "Экспорт".
    QGroupBox *m_exportGroup = nullptr;
    QButtonGroup *m_exportChoice = nullptr;
    QList<QRadioButton *> m_exportItems;
    QCheckBox *m_exportInfo = nullptr;
    QVBoxLayout *m_exportPlace = nullptr;
};
