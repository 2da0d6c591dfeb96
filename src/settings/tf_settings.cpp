/*
 * Runs the settings dialog over a staged draft of the options. The constructor builds four pages
 * without texts, then retranslate() fills in the texts and showChoice() copies the draft into the
 * controls. From then on each control's signal writes its one field into the draft, unless
 * m_showing says that the code itself is moving the control. Accepting hands the draft to the
 * options; every way of rejecting ends in the handler of rejected(), which drops the draft. The
 * theme is the exception: applyTheme() puts it in force at once, and followStoredTheme() brings
 * back the stored one when the dialog ends.
 */
#include "tf_settings.h"

#include "settingspreview.h"
#include "themes.h"

#include <app/interfacelanguage.h>
#include <viewer/hotkeys.h>
#include <viewer/htmlview.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// One entry of the colour lists. The name is the untranslated source text, passed through tr()
// when shown. The hex value has no "#" and must be in upper case, because selectColour() looks it
// up in upper case with a case-sensitive search.
struct NamedColour
{
    const char *name;
    const char *hex;
};

// The colours the lists offer, the system's sixteen and the found fragments' own.
constexpr NamedColour s_colours[] = {
    {QT_TRANSLATE_NOOP("TF_Settings", "Черный"), "000000"},       {QT_TRANSLATE_NOOP("TF_Settings", "Темно-красный"), "800000"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Зеленый"), "008000"},      {QT_TRANSLATE_NOOP("TF_Settings", "Оливковый"), "808000"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Темно-синий"), "000080"},  {QT_TRANSLATE_NOOP("TF_Settings", "Фиолетовый"), "800080"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Сине-зеленый"), "008080"}, {QT_TRANSLATE_NOOP("TF_Settings", "Серый"), "808080"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Серебристый"), "C0C0C0"},  {QT_TRANSLATE_NOOP("TF_Settings", "Красный"), "FF0000"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Салатовый"), "00FF00"},    {QT_TRANSLATE_NOOP("TF_Settings", "Желтый"), "FFFF00"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Синий"), "0000FF"},        {QT_TRANSLATE_NOOP("TF_Settings", "Розовый"), "FF00FF"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Голубой"), "00FFFF"},      {QT_TRANSLATE_NOOP("TF_Settings", "Белый"), "FFFFFF"},
    {QT_TRANSLATE_NOOP("TF_Settings", "Васильковый"), "4680E1"},
};

// Ties a hot-key command to its caption. The command is the key in the draft's HotKeys, the key in
// both widget maps and the editor's object name, so all of them must use the same spelling.
struct HotKeyLabel
{
    const char *command;
    const char *label;
};

// The order here is the order of the rows on the page; the maps filled from this table sort by
// command name and cannot give it.
constexpr HotKeyLabel s_hotKeyLabels[] = {
    {"HKeyBack", QT_TRANSLATE_NOOP("TF_Settings", "Предыдущий документ:")},
    {"HKeyForvard", QT_TRANSLATE_NOOP("TF_Settings", "Следующий документ:")},
    {"HKeyClipboard", QT_TRANSLATE_NOOP("TF_Settings", "Копировать выделенный текст:")},
    {"HKeyToWord", QT_TRANSLATE_NOOP("TF_Settings", "Экспорт в Word:")},
    {"HKeyPrint", QT_TRANSLATE_NOOP("TF_Settings", "Печать:")},
    {"HKeyFind", QT_TRANSLATE_NOOP("TF_Settings", "Поиск:")},
    {"HKeyFindPrev", QT_TRANSLATE_NOOP("TF_Settings", "Предыдущий найденный фрагмент:")},
    {"HKeyFindNext", QT_TRANSLATE_NOOP("TF_Settings", "Следующий найденный фрагмент:")},
    {"HKeyHistory", QT_TRANSLATE_NOOP("TF_Settings", "История просмотра документов:")},
    {"HKeyDocInfo", QT_TRANSLATE_NOOP("TF_Settings", "Информация о документе:")},
    {"HKeyFavorite", QT_TRANSLATE_NOOP("TF_Settings", "Поместить в \"Личное\"")},
};

// The grey frame keeps a white swatch visible on a white list. drawRect() with a one-pixel pen
// covers one pixel more than the rectangle's size, so 16 by 12 is reduced to 15 by 11 to keep the
// right and bottom edges inside the pixmap.
QIcon swatch(const QString &hex)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(QColor(QLatin1Char('#') + hex));
    QPainter painter(&pixmap);
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

// Selects a colour by its value, adding it when the list lacks it. "4680e1" becomes "4680E1" and
// is found at index 16, the last of the table; "123456" is not found and is appended as "#123456"
// at index 17. Additions must stay behind the table's entries, because retranslate() pairs the
// first items with the table by index. A colour added once is found the next time, so it is not
// added twice.
void selectColour(QComboBox *list, const QString &hex)
{
    const QString value = hex.toUpper();
    int index = list->findData(value);
    if (index < 0) {
        list->addItem(swatch(value), QLatin1Char('#') + value, value);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// Turns a stored key into what the editor shows, the reverse of the conversion in
// createHotKeyPage(). Key 0 means that no key is assigned and gives an empty sequence, which
// clears the field.
QKeySequence sequenceOf(const THotKey &key)
{
    if (key.Key == 0) {
        return {};
    }
    return QKeySequence(QKeyCombination(key.Modifiers, HotKeys::qtKey(key.Key)));
}

} // namespace

// The draft is made from the settings before any control exists, so the pages can bind their
// signals to it. All four pages must be built before retranslate() and showChoice(), which use the
// controls of every page without checking for null.
TF_Settings::TF_Settings(TSettings &settings, const QString &groundAddress, QWidget *parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_draft(settings)
    , m_groundAddress(groundAddress)
{
    setObjectName(QStringLiteral("TF_Settings"));
    // Starts from the darkness of the theme already in force; applyTheme() keeps it up to date
    // afterwards.
    m_darkTheme = settings.DarkTheme;
    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    // The order of these calls fixes the tab indexes: retranslate() sets titles by them, and index
    // 1 is taken for the document page wherever the preview is refreshed.
    m_pages->addTab(createGeneralPage(), QString());
    m_pages->addTab(createDocumentPage(), QString());
    m_pages->addTab(createHotKeyPage(), QString());
    m_pages->addTab(createExportPage(), QString());
    layout->addWidget(m_pages);

    auto *buttons = new QHBoxLayout;
    m_defaults = new QPushButton(this);
    m_accept = new QPushButton(this);
    m_cancel = new QPushButton(this);
    m_accept->setDefault(true);
    buttons->addWidget(m_defaults);
    buttons->addStretch();
    buttons->addWidget(m_accept);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    connect(m_accept, &QPushButton::clicked, this, &TF_Settings::acceptChanges);
    connect(m_cancel, &QPushButton::clicked, this, &TF_Settings::discardChanges);
    connect(m_defaults, &QPushButton::clicked, this, &TF_Settings::showDefaults);
    // Escape and the window's close button reject: the staged edits are forgotten.
    // The theme chosen in the list is shown at once; without "Принять" the stored one comes back.
    connect(this, &QDialog::rejected, this, [this] {
        m_draft.discard();
        followStoredTheme();
    });
    // The preview is built when its page is opened. Changes made while another page is in front
    // may therefore skip it.
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) {
            refreshPreview();
        }
    });

    // Texts first, then values. Neither step writes to the draft, so changed() is not affected by
    // opening the dialog.
    retranslate();
    showChoice();
    m_pages->setCurrentIndex(0);
    resize(560, 460);
}

TF_Settings::~TF_Settings() = default;

// Builds the page with the theme, the language and the general flags. The texts are left empty for
// retranslate() and the values for showChoice().
QWidget *TF_Settings::createGeneralPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *themeRow = new QHBoxLayout;
    m_themeLabel = new QLabel(page);
    m_themes = new QComboBox(page);
    m_themes->setObjectName(QStringLiteral("cbThemes"));
    // Items are added in key order from 0, so an item's index equals its theme key. The handler
    // below stores the index as the theme, and retranslate() names items by it.
    for (int key = 0; key < TThemes::Count; ++key) {
        m_themes->addItem(QCoreApplication::translate("TThemes", TThemes::name(key)), key);
    }
    m_themes->setMaxVisibleItems(TThemes::Count);
    m_themeLabel->setBuddy(m_themes);
    themeRow->addWidget(m_themeLabel);
    themeRow->addWidget(m_themes, 1);
    layout->addLayout(themeRow);

    m_languageGroup = new QGroupBox(page);
    auto *languages = new QHBoxLayout(m_languageGroup);
    const QStringList codes = TInterfaceLanguage::codes();
    // The position in codes() is the number stored as Language, and the position in m_languages as
    // well, so the buttons must be appended in the same order.
    for (int l = 0; l < codes.size(); ++l) {
        auto *choice = new QRadioButton(m_languageGroup);
        choice->setObjectName(l == 0       ? QStringLiteral("rbLangRus")
                                  : l == 1 ? QStringLiteral("rbLangUkr")
                                           : QStringLiteral("rbLang_") + codes.at(l));
        languages->addWidget(choice);
        m_languages.append(choice);
        // Changing the language toggles two buttons, the old one off and the new one on. Only the
        // one switched on writes its number; otherwise the result would depend on the order of the
        // two signals.
        connect(choice, &QRadioButton::toggled, this, [this, l](bool on) {
            if (!m_showing && on) {
                m_draft.edit().Language = l;
            }
        });
    }
    languages->addStretch();
    layout->addWidget(m_languageGroup);

    // Makes a box and places it under the previous one, so the order of the calls below is the
    // order on the page.
    const auto check = [this, page, layout](const char *name) {
        auto *box = new QCheckBox(page);
        box->setObjectName(QString::fromLatin1(name));
        layout->addWidget(box);
        return box;
    };
    m_askExit = check("chbAskExit");
    m_quickSearch = check("chbQSearch");
    m_selectFolder = check("chbShowSelectFolder");
    m_baseAdmin = check("chbBaseAdmin");
    m_showHidden = check("chbShowHidden");
    m_sortTree = check("chbSortTree");
    m_restoreSession = check("chbRestoreSession");
    layout->addStretch();

    // Connected after the list is filled: adding the first item moves the current index from -1 to
    // 0, which would otherwise count as a choice by the user and apply theme 0.
    connect(m_themes, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_showing) {
            m_draft.edit().Theme = index;
            applyTheme(index);
        }
    });
    // One handler serves all the flags, with the field passed as a pointer to member. It updates
    // the administration controls after any of them, though only the BaseAdmin box changes what
    // they show.
    const auto bind = [this](QCheckBox *box, bool TSettingsChoice::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            if (!m_showing) {
                m_draft.edit().*field = on;
                updateAdminControls();
            }
        });
    };
    bind(m_askExit, &TSettingsChoice::AskExit);
    bind(m_quickSearch, &TSettingsChoice::QSearch);
    bind(m_selectFolder, &TSettingsChoice::ShowSelectFolder);
    bind(m_baseAdmin, &TSettingsChoice::BaseAdmin);
    bind(m_showHidden, &TSettingsChoice::ShowHidden);
    bind(m_sortTree, &TSettingsChoice::SortTree);
    bind(m_restoreSession, &TSettingsChoice::RestoreSession);
    return page;
}

// Each item carries its hex value as data, and that is what gets stored. The visible name may
// change with the language without touching the choice.
QComboBox *TF_Settings::colourList()
{
    auto *list = new QComboBox(this);
    for (const NamedColour &colour : s_colours) {
        const QString hex = QString::fromLatin1(colour.hex);
        list->addItem(swatch(hex), tr(colour.name), hex);
    }
    return list;
}

// Builds the page with the text size, colours, link option and preview. Edits that alter the
// preview refresh it at once from the draft; the link option does not appear there and is only
// staged.
QWidget *TF_Settings::createDocumentPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    auto *form = new QFormLayout;
    m_sizeLabel = new QLabel(page);
    m_fontSize = new QSpinBox(page);
    m_fontSize->setObjectName(QStringLiteral("EdFontSize"));
    // The spin box clamps a stored size outside this range when showChoice() sets it. As m_showing
    // is on then, the clamped number does not get into the draft.
    m_fontSize->setRange(0, HtmlView::MaxTextSize);
    form->addRow(m_sizeLabel, m_fontSize);
    m_fontColorLabel = new QLabel(page);
    m_fontColor = colourList();
    m_fontColor->setObjectName(QStringLiteral("CmbFontColor"));
    form->addRow(m_fontColorLabel, m_fontColor);
    m_findColorLabel = new QLabel(page);
    m_findColor = colourList();
    m_findColor->setObjectName(QStringLiteral("CmbFindTextColor"));
    form->addRow(m_findColorLabel, m_findColor);
    m_bgColorLabel = new QLabel(page);
    m_bgColor = colourList();
    m_bgColor->setObjectName(QStringLiteral("CmbBgColor"));
    form->addRow(m_bgColorLabel, m_bgColor);
    // The labels name their fields, for a screen reader as for the eye.
    m_sizeLabel->setBuddy(m_fontSize);
    m_fontColorLabel->setBuddy(m_fontColor);
    m_findColorLabel->setBuddy(m_findColor);
    m_bgColorLabel->setBuddy(m_bgColor);
    layout->addLayout(form);
    m_bgImage = new QCheckBox(page);
    m_bgImage->setObjectName(QStringLiteral("chkBgImage"));
    layout->addWidget(m_bgImage);
    m_linkInNewWin = new QCheckBox(page);
    m_linkInNewWin->setObjectName(QStringLiteral("chkLinkInNewWin"));
    layout->addWidget(m_linkInNewWin);
    m_previewLabel = new QLabel(page);
    layout->addWidget(m_previewLabel);
    m_darkNote = new QLabel(page);
    m_darkNote->setWordWrap(true);
    // Hidden until refreshPreview() finds a dark theme in force.
    m_darkNote->setVisible(false);
    layout->addWidget(m_darkNote);
    m_preview = new HtmlView(page);
    m_preview->setObjectName(QStringLiteral("Browser"));
    m_preview->setMinimumHeight(90);
    m_preview->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_preview, 1);

    connect(m_fontSize, &QSpinBox::valueChanged, this, [this](int size) {
        if (!m_showing) {
            m_draft.edit().FontSize = size;
            refreshPreview();
        }
    });
    // Reads the item's data rather than using the index in the table, because selectColour() may
    // have added colours that the table does not have.
    const auto bindColour = [this](QComboBox *list, QString TSettingsChoice::*field) {
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, field](int) {
            if (!m_showing) {
                m_draft.edit().*field = list->currentData().toString();
                refreshPreview();
            }
        });
    };
    bindColour(m_fontColor, &TSettingsChoice::FontColor);
    bindColour(m_findColor, &TSettingsChoice::FindTextColor);
    bindColour(m_bgColor, &TSettingsChoice::BgColor);
    connect(m_bgImage, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing) {
            m_draft.edit().BgroundMode = on;
            // The picture replaces the plain background, so the colour list is switched off while
            // it is on. BgColor keeps its value and counts again once the picture is off.
            m_bgColor->setEnabled(!on);
            refreshPreview();
        }
    });
    connect(m_linkInNewWin, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing) {
            m_draft.edit().OpenLinkInNewWin = on;
        }
    });
    return page;
}

// Builds one row for each command of s_hotKeyLabels. Both maps are filled from this table, which
// is why retranslate() can look up every label by it.
QWidget *TF_Settings::createHotKeyPage()
{
    auto *page = new QWidget(this);
    auto *form = new QFormLayout(page);
    for (const HotKeyLabel &entry : s_hotKeyLabels) {
        const QString command = QString::fromLatin1(entry.command);
        auto *label = new QLabel(page);
        auto *edit = new QKeySequenceEdit(page);
        edit->setObjectName(command);
        m_hotKeys.insert(command, edit);
        m_hotKeyLabels.insert(command, label);
        form->addRow(label, edit);
        connect(edit, &QKeySequenceEdit::keySequenceChanged, this, [this, edit, command](const QKeySequence &sequence) {
            if (m_showing) {
                return;
            }
            // One key with its modifiers: a second key pressed replaces the first.
            THotKey key;
            // The editor can collect several keys, but the option holds one. After Ctrl+A and then
            // Ctrl+B the sequence has two entries; the last, Ctrl+B, is stored and put back as the
            // only one shown.
            if (!sequence.isEmpty()) {
                const QKeyCombination last = sequence[sequence.count() - 1];
                key.Key = HotKeys::virtualKey(last.key());
                // Only Shift, Ctrl and Alt are stored. Other flags, such as the one Qt sets for
                // keypad keys, are dropped.
                key.Modifiers = last.keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
                if (sequence.count() > 1) {
                    // setKeySequence() emits keySequenceChanged again, and the raised flag makes
                    // that nested call return at once. It can be lowered to false afterwards
                    // because this handler goes no further than its first check when the flag is
                    // already up.
                    m_showing = true;
                    edit->setKeySequence(QKeySequence(last));
                    m_showing = false;
                }
            }
            // A cleared field is stored too, as a default-built THotKey, so the command stays in
            // the map.
            m_draft.edit().HotKeys.insert(command, key);
        });
    }
    return page;
}

// Builds the export page. The place it leaves in m_exportPlace is an empty layout, which the owner
// of the dialog reaches through exportOptionsPlace().
QWidget *TF_Settings::createExportPage()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    m_exportGroup = new QGroupBox(page);
    m_exportGroup->setObjectName(QStringLiteral("rgExportwordOptions"));
    auto *items = new QVBoxLayout(m_exportGroup);
    m_exportChoice = new QButtonGroup(this);
    // The button ids are the values of TSettingsChoice::Export: 0 into the open document, 1 into a
    // new one, 2 ask. The texts in retranslate() follow the same order.
    for (int i = 0; i < 3; ++i) {
        auto *item = new QRadioButton(m_exportGroup);
        m_exportChoice->addButton(item, i);
        m_exportItems.append(item);
        items->addWidget(item);
    }
    layout->addWidget(m_exportGroup);
    m_exportInfo = new QCheckBox(page);
    m_exportInfo->setObjectName(QStringLiteral("chkExportWordInfo"));
    layout->addWidget(m_exportInfo);
    // The options of the export itself (its folder, its format) come here.
    m_exportPlace = new QVBoxLayout;
    layout->addLayout(m_exportPlace);
    layout->addStretch();
    // The signal comes for the button going off as well as for the one going on; only the latter
    // gives the new mode.
    connect(m_exportChoice, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (!m_showing && on) {
            m_draft.edit().ExportMode = id;
        }
    });
    connect(m_exportInfo, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing) {
            m_draft.edit().ExportWordDocInfoKey = on;
        }
    });
    return page;
}

// Sets every text in place and leaves selections and values alone, so it can run again after a
// language change without losing staged edits. It reads the languages and themes by index, as the
// pages created them.
void TF_Settings::retranslate()
{
    setWindowTitle(tr("Параметры"));
    m_pages->setTabText(0, tr("Общие"));
    m_pages->setTabText(1, tr("Документ"));
    m_pages->setTabText(2, tr("Горячие клавиши"));
    m_pages->setTabText(3, tr("Экспорт"));
    m_accept->setText(tr("Принять"));
    m_accept->setToolTip(tr("Принять параметры"));
    m_cancel->setText(tr("Отменить"));
    m_cancel->setToolTip(tr("Отменить изменения"));
    m_defaults->setText(tr("По умолчанию"));
    m_defaults->setToolTip(tr("Восстановить значения по умолчанию"));

    m_themeLabel->setText(tr("Вид интерфейса:"));
    for (int i = 0; i < m_themes->count(); ++i) {
        m_themes->setItemText(i, QCoreApplication::translate("TThemes", TThemes::name(i)));
    }
    m_languageGroup->setTitle(tr("Язык интерфейса"));
    const QStringList codes = TInterfaceLanguage::codes();
    for (int l = 0; l < m_languages.size(); ++l) {
        if (l == 0) {
            m_languages.at(l)->setText(tr("Русский"));
        } else if (l == 1) {
            m_languages.at(l)->setText(tr("Украинский"));
        } else {
            // A further translation by its own name.
            const QString name = codes.at(l) == QLatin1String("en") ? QStringLiteral("English") : QLocale(codes.at(l)).nativeLanguageName();
            // Native names may start with a small letter, so "français" is shown as "Français".
            // When QLocale has no name for the language, its code is shown instead.
            m_languages.at(l)->setText(name.isEmpty() ? codes.at(l) : name.left(1).toUpper() + name.mid(1));
        }
    }
    m_askExit->setText(tr("Подтверждение выхода из программы"));
    m_quickSearch->setText(tr("Отображать панель быстрого поиска"));
    m_selectFolder->setText(tr("Отображать диалог выбора папки базы"));
    m_baseAdmin->setText(tr("Администрирование базы даных"));
    // Explains why updateAdminControls() has disabled the box; when the mode is allowed the
    // tooltip is empty.
    m_baseAdmin->setToolTip(m_draft.adminAllowed() ? QString() : tr("При запуске с CD недоступно"));
    m_showHidden->setText(tr("Отображать скрытые разделы"));
    m_sortTree->setText(tr("Сортировка дерева по наименованию"));
    m_restoreSession->setText(tr("Открывать при запуске документы, открытые при выходе"));

    m_sizeLabel->setText(tr("Размер шрифта"));
    m_fontColorLabel->setText(tr("Цвет текста"));
    m_findColorLabel->setText(tr("Цвет найденного фрагмента"));
    m_bgColorLabel->setText(tr("Цвет фона"));
    for (QComboBox *list : {m_fontColor, m_findColor, m_bgColor}) {
        // Stops at the end of the table: colours added by selectColour() have no name to translate
        // and keep their "#" text.
        for (int i = 0; i < int(std::size(s_colours)) && i < list->count(); ++i) {
            list->setItemText(i, tr(s_colours[i].name));
        }
    }
    m_bgImage->setText(tr("Фоновый рисунок"));
    m_linkInNewWin->setText(tr("В 3-х оконном режиме открывать ссылки в новом окне"));
    m_previewLabel->setText(tr("Предварительный  просмотр:"));
    m_darkNote->setText(tr("При тёмном виде интерфейса документы в цветах по умолчанию (черный текст на белом фоне) показываются в тёмных цветах."));

    for (const HotKeyLabel &entry : s_hotKeyLabels) {
        m_hotKeyLabels.value(QString::fromLatin1(entry.command))->setText(tr(entry.label));
    }

    m_exportGroup->setTitle(tr("Если в Word открыт ранее экспортированый документ, то:"));
    m_exportItems.at(0)->setText(tr("Всегда экспортировать в открытый документ"));
    m_exportItems.at(1)->setText(tr("Всегда экспортировать в новый документ"));
    m_exportItems.at(2)->setText(tr("Всегда спрашивать"));
    m_exportInfo->setText(tr("При экспорте фрагмента документа в Word вставлять информацию о документе"));
    // The sample texts are translated while the page is being built, so an open preview must be
    // built again. A preview on a closed tab is rebuilt when the tab is opened.
    if (m_pages->currentIndex() == 1) {
        refreshPreview();
    }
}

// Copies the draft into all controls. The reference points to the live draft, so without m_showing
// the handlers would write into it while it is still being read, and the theme handler would apply
// a theme.
void TF_Settings::showChoice()
{
    const TSettingsChoice &c = m_draft.choice();
    m_showing = true;
    m_themes->setCurrentIndex(TThemes::valid(c.Theme));
    // A stored number beyond the buttons selects the nearest one: with three languages, 7 gives
    // index 2. The draft keeps the 7 until the user picks a language.
    m_languages.value(qBound(0, c.Language, int(m_languages.size()) - 1))->setChecked(true);
    m_askExit->setChecked(c.AskExit);
    m_quickSearch->setChecked(c.QSearch);
    m_selectFolder->setChecked(c.ShowSelectFolder);
    // Where administration is not allowed the box shows unchecked, whatever the draft holds; the
    // draft itself is not altered here.
    m_baseAdmin->setChecked(c.BaseAdmin && m_draft.adminAllowed());
    m_showHidden->setChecked(c.ShowHidden);
    m_sortTree->setChecked(c.SortTree);
    m_restoreSession->setChecked(c.RestoreSession);
    m_fontSize->setValue(c.FontSize);
    selectColour(m_fontColor, c.FontColor);
    selectColour(m_findColor, c.FindTextColor);
    selectColour(m_bgColor, c.BgColor);
    m_bgImage->setChecked(c.BgroundMode);
    m_bgColor->setEnabled(!c.BgroundMode);
    m_linkInNewWin->setChecked(c.OpenLinkInNewWin);
    for (auto it = m_hotKeys.cbegin(); it != m_hotKeys.cend(); ++it) {
        it.value()->setKeySequence(sequenceOf(c.HotKeys.value(it.key())));
    }
    // button() returns null for a mode with no button, such as 3, and the group then stays as it
    // was.
    if (QAbstractButton *item = m_exportChoice->button(c.ExportMode)) {
        item->setChecked(true);
    }
    m_exportInfo->setChecked(c.ExportWordDocInfoKey);
    m_showing = false;
    // The handlers were muted above, so the administration controls have not followed the new
    // state of the box yet.
    updateAdminControls();
    if (m_pages->currentIndex() == 1) {
        refreshPreview();
    }
}

// Reads the box rather than the draft, so it must run after the box has its final state. Hiding
// the hidden-sections box does not clear its staged value.
void TF_Settings::updateAdminControls()
{
    m_baseAdmin->setEnabled(m_draft.adminAllowed());
    m_showHidden->setVisible(m_baseAdmin->isChecked());
}

// Rebuilds the preview from the draft, not from the stored options. The HTML goes to the view
// inside an "about:" address, and a copy is kept for previewPage(). The text size is set on the
// view because the HTML does not contain it.
void TF_Settings::refreshPreview()
{
    m_previewPage = SettingsPreview::page(m_draft.choice(), m_groundAddress, m_darkTheme);
    m_darkNote->setVisible(m_darkTheme);
    m_preview->navigate(QStringLiteral("about:") + m_previewPage);
    m_preview->setTextSizeLevel(m_draft.choice().FontSize);
}

// Does nothing while the list has applied no theme. With 8 stored and 3 tried out, rejecting finds
// 3 != 8 and applies 8; after an accepted 3 both are equal and nothing is applied again.
void TF_Settings::followStoredTheme()
{
    if (m_appliedTheme >= 0 && m_appliedTheme != m_settings.Theme) {
        applyTheme(m_settings.Theme);
    }
}

void TF_Settings::applyTheme(int key)
{
    m_appliedTheme = key;
    const bool dark = TThemes::apply(key);
    // Written straight to the options, past the draft, because it describes the theme in force and
    // not the one staged. When followStoredTheme() applies the stored theme, this value is set
    // again with it.
    m_settings.DarkTheme = dark;
    // The preview gets only dark or light from the theme, so changing between two light themes
    // leaves its page as it is.
    if (dark != m_darkTheme) {
        m_darkTheme = dark;
        if (m_pages->currentIndex() == 1) {
            refreshPreview();
        }
    }
}

// The draft is written first, because followStoredTheme() compares with the theme in the options
// and would otherwise bring back the old one. accept() does not emit rejected(), so the handler
// that discards the draft does not run.
void TF_Settings::acceptChanges()
{
    m_outcome = m_draft.accept();
    followStoredTheme();
    accept();
}

// reject() emits rejected(), whose handler discards the draft as well and restores the stored
// theme. Escape does not pass through here and relies on that handler alone.
void TF_Settings::discardChanges()
{
    m_draft.discard();
    reject();
}

// Puts the defaults into the draft only, so cancelling still forgets them. The theme list moves
// with m_showing on, so the default theme is selected but not applied at this point. The preview
// is refreshed whichever page is open.
void TF_Settings::showDefaults()
{
    m_draft.restoreDefaults();
    showChoice();
    refreshPreview();
}

// Qt sends LanguageChange when a translator is installed or removed, so an open dialog changes its
// texts at once. Every event still goes on to QDialog.
void TF_Settings::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}
