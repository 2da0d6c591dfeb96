// The search window: its layout, its conditions read and written as TExSearchOptions, and its
// templates and history. One unit past the usual size because the layout and the reading of the
// same widgets must change together; the trees and date fields live in units of their own.

#include "tf_search.h"

#include "checktree.h"
#include "nulldateedit.h"
#include "searchtreesource.h"

#include <schema/sectionkinds.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <iterator>

namespace {

// Index of the current-list entry, the last one in s_areas. Entries 0 to 6 travel as
// Conditions.Area; this one is turned by options() into the SubSearch flag with Area 0, so it must
// stay behind the ordinary areas.
constexpr int SubSearchArea = 7;
// Limits the rows visible when a list drops down, not the number of entries kept.
constexpr int HistoryShown = 15;

// Shared setup of the boxes whose typed texts addToHistory collects. A box starts empty, and its
// object name is set by the caller.
QComboBox *historyBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Enter must not add the typed text by itself: entries are added by addToHistory, after a
    // search that was accepted.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(HistoryShown);
    // The width follows the minimum of eight characters instead of the longest entry, so a long
    // remembered phrase cannot push the fixed-width form apart.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

// A label that reads as a link; its text is set with linkText.
QLabel *link(QWidget *parent)
{
    // Both flags are needed for the link to work by mouse and by keyboard; without them the label
    // would not react to the keyboard at all.
    auto *label = new QLabel(parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

// The text is escaped before it goes into the markup, so a translation holding "<" or "&" shows as
// written: "a<b" becomes "a&lt;b". The target "clear" is only a placeholder, as the linkActivated
// handlers ignore it.
QString linkText(const QString &text)
{
    return QStringLiteral("<a href=\"clear\">%1</a>").arg(text.toHtmlEscaped());
}

// The search areas in the order of their numbers (TSearchConditions::Area); the current list last.
const char *const s_areas[] = {
    QT_TRANSLATE_NOOP("TF_Search", "Вся база"),
    QT_TRANSLATE_NOOP("TF_Search", "Нормативная база"),
    QT_TRANSLATE_NOOP("TF_Search", "Консультации"),
    QT_TRANSLATE_NOOP("TF_Search", "Судебные решения"),
    QT_TRANSLATE_NOOP("TF_Search", "Справочники"),
    QT_TRANSLATE_NOOP("TF_Search", "Шаблоны и бланки документов"),
    QT_TRANSLATE_NOOP("TF_Search", "Регионы"),
    QT_TRANSLATE_NOOP("TF_Search", "Текущий перечень документов"),
};
// Adding an area without moving SubSearchArea stops the build here: eight texts must match 7 + 1,
// otherwise the last index would no longer mean the current list.
static_assert(std::size(s_areas) == std::size_t(SubSearchArea) + 1);

} // namespace

// The order matters: build() creates the widgets that the later calls use, reloadTrees() fills the
// trees, setExtended() sizes the form, and prepare() puts the conditions into their starting
// state. The tree source is used through a reference during the window's life, so it must outlive
// the window.
TF_Search::TF_Search(QSettings &store, TSearchTreeSource &trees, DataLanguage titles, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_trees(trees)
    , m_titles(titles)
{
    setObjectName(QStringLiteral("TF_Search"));
    keepTranslated(this, &QWidget::setWindowTitle, QT_TR_NOOP("Поиск"));
    setModal(true);
    build();
    reloadTrees();
    // Stored type 0 means the extended form and any other value the standard one; setExtended
    // writes the same meaning back as 0 or 1.
    setExtended(m_store.searchType() == 0);
    prepare(false, 0);
}

TF_Search::~TF_Search() = default;

// Binds a one-string setter to its source text and hands it to the other overload. The pointer to
// the source is kept, not the characters, so it must stay valid as long as the window: pass
// literals marked for translation. The object must live as long too.
template<typename Object, typename Setter>
void TF_Search::keepTranslated(Object *object, Setter setter, const char *source)
{
    keepTranslated([object, setter, source] { std::invoke(setter, object, tr(source)); });
}

// Applies the text at once and keeps the action for later language changes. Actions are replayed
// in the order they were registered, so one that reads another widget's text must be registered
// after the one that sets it.
void TF_Search::keepTranslated(std::function<void()> apply)
{
    apply();
    m_texts.push_back(std::move(apply));
}

// Replays the registered texts, then renews those that depend on the window's state and so are not
// registered: the area names, the form button's hint and the notes about the text search.
void TF_Search::retranslate()
{
    for (const std::function<void()> &apply : m_texts) {
        apply();
    }
    // Renaming entries in place keeps the selected area. The loop ends at the box's own count,
    // because the current-list entry is not always offered.
    for (int area = 0; area < m_area->count(); ++area) {
        m_area->setItemText(area, tr(s_areas[area]));
    }
    m_extButton->setToolTip(m_extended ? tr("Стандартная форма поиска") : tr("Расширенная форма поиска"));
    setLocalDrive(m_local);
}

// Qt sends LanguageChange when a translator is installed or removed. The event still goes on to
// QDialog afterwards.
void TF_Search::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

// Lays out the standard part on the left and the extended part on the right. Both trees must be
// created before buildTree is called, since it tells them apart by comparing with m_docTypes.
void TF_Search::build()
{
    auto *outer = new QHBoxLayout(this);
    auto *standard = new QWidget(this);
    auto *left = new QVBoxLayout(standard);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(buildWords());
    left->addWidget(buildAdoption());

    m_docTypes = new TCheckTree(SectionKind::DocumentTypes, m_trees, this);
    m_docTypes->setObjectName(QStringLiteral("DocTypeTree"));
    m_authors = new TCheckTree(SectionKind::Publishers, m_trees, this);
    m_authors->setObjectName(QStringLiteral("AuthorsTree"));
    auto *trees = new QHBoxLayout;
    trees->addWidget(buildTree(m_docTypes, QT_TR_NOOP("Типы документов:"), "eDocTypeSearch"));
    trees->addWidget(buildTree(m_authors, QT_TR_NOOP("Издатели:"), "eAuthorSearch"));
    left->addLayout(trees, 1);

    auto *buttons = new QHBoxLayout;
    // A new text brings its own mnemonic as the shortcut: the window's keys are put back after it.
    auto *clear = new QPushButton(this);
    clear->setObjectName(QStringLiteral("btClear"));
    // Inside a dialog a push button is auto-default and would take over Enter once focused.
    // Turning that off here and on the other side buttons leaves Enter to the search button.
    clear->setAutoDefault(false);
    m_restore = new QPushButton(this);
    m_restore->setObjectName(QStringLiteral("btRestor"));
    m_restore->setAutoDefault(false);
    keepTranslated([clear, restore = m_restore] {
        clear->setText(tr("&Очистить"));
        clear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
        restore->setText(tr("&Предыдущий"));
        restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    });
    m_find = new QPushButton(this);
    m_find->setObjectName(QStringLiteral("btFind"));
    keepTranslated(m_find, &QPushButton::setText, QT_TR_NOOP("Поиск"));
    m_find->setDefault(true);
    auto *close = new QPushButton(this);
    close->setObjectName(QStringLiteral("btClose"));
    keepTranslated(close, &QPushButton::setText, QT_TR_NOOP("Закрыть"));
    close->setAutoDefault(false);
    m_extButton = new QPushButton(this);
    m_extButton->setObjectName(QStringLiteral("btExtSearch"));
    m_extButton->setAutoDefault(false);
    // Measured once on "<<" and fixed, so the button keeps its width when setExtended swaps the
    // glyphs.
    m_extButton->setFixedWidth(m_extButton->fontMetrics().horizontalAdvance(QStringLiteral("<<")) + 24);
    buttons->addWidget(clear);
    buttons->addWidget(m_restore);
    buttons->addStretch(1);
    buttons->addWidget(m_find);
    buttons->addWidget(close);
    buttons->addWidget(m_extButton);
    left->addLayout(buttons);
    connect(clear, &QPushButton::clicked, this, &TF_Search::clearConditions);
    connect(m_restore, &QPushButton::clicked, this, &TF_Search::restorePrevious);
    connect(m_find, &QPushButton::clicked, this, &TF_Search::find);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_extButton, &QPushButton::clicked, this, [this] { setExtended(!m_extended); });

    // The stretch gives spare width to the standard part; the extended part has a fixed width of
    // its own and can be hidden without disturbing the rest.
    outer->addWidget(standard, 1);
    m_extendedPart = buildExtended();
    outer->addWidget(m_extendedPart);
}

// Builds the word conditions, the title language and the search area. The area box stays empty
// here; fillAreas gives it entries each time the window is prepared.
QWidget *TF_Search::buildWords()
{
    auto *group = new QGroupBox(this);
    keepTranslated(group, &QGroupBox::setTitle, QT_TR_NOOP("Слова"));
    auto *grid = new QGridLayout(group);
    m_name = historyBox(QStringLiteral("cbName"), group);
    // The items' order is the mode they choose (TExSearchOptions::TitleMode, TextMode).
    m_nameType = new QComboBox(group);
    m_nameType->setObjectName(QStringLiteral("cbNameType"));
    // Empty entries are added first because setItemText works only on entries that exist; the
    // action below then names them, now and on each language change.
    m_nameType->addItems({QString(), QString(), QString()});
    m_text = historyBox(QStringLiteral("cbText"), group);
    m_textType = new QComboBox(group);
    m_textType->setObjectName(QStringLiteral("cbTextType"));
    // The position here is one less than the stored TextMode: index 0 is mode 1 and index 1 is
    // mode 2. The title box above has no such shift.
    m_textType->addItems({QString(), QString()});
    keepTranslated([this] {
        m_nameType->setItemText(0, tr("Словосочетание"));
        m_nameType->setItemText(1, tr("Все слова"));
        m_nameType->setItemText(2, tr("Одно со слов"));
        m_textType->setItemText(0, tr("Все слова"));
        m_textType->setItemText(1, tr("Одно со слов"));
    });
    m_langUkr = new QRadioButton(group);
    m_langUkr->setObjectName(QStringLiteral("rbLangUkr"));
    keepTranslated(m_langUkr, &QRadioButton::setText, QT_TR_NOOP("укр."));
    m_langRus = new QRadioButton(group);
    m_langRus->setObjectName(QStringLiteral("rbLanRus"));
    keepTranslated(m_langRus, &QRadioButton::setText, QT_TR_NOOP("рус."));
    auto *languages = new QHBoxLayout;
    languages->addWidget(m_langUkr);
    languages->addWidget(m_langRus);
    languages->addStretch(1);
    auto *hint = new QLabel(group);
    hint->setObjectName(QStringLiteral("lPrim"));
    keepTranslated(hint, &QLabel::setText,
                   QT_TR_NOOP("Примечание: для поиска можно задавать несколько слов, разделив их пробелом или \"+\", например, \"захист від+пожеж\". "
                              "Внимание!  При поиске по словам следует учитывать, что большинство документов представлено на украинском языке."));
    hint->setWordWrap(true);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    hint->setFont(small);
    hint->setForegroundRole(QPalette::PlaceholderText);
    // The form's fixed width leaves the wrapped hint no say in the height: four lines are kept.
    hint->setMinimumHeight(QFontMetrics(small).lineSpacing() * 4);
    m_area = new QComboBox(group);
    m_area->setObjectName(QStringLiteral("cbSearchArea"));
    // Room for all eight areas, so the list opens without scrolling; fillAreas later narrows this
    // to the number offered.
    m_area->setMaxVisibleItems(SubSearchArea + 1);
    m_changed = new QCheckBox(group);
    m_changed->setObjectName(QStringLiteral("chbChanged"));
    keepTranslated(m_changed, &QCheckBox::setText, QT_TR_NOOP("Исключить документы, вносящие изменения"));

    // A field is named by its label, for a screen reader as for the eye.
    const auto label = [this, group](const char *source, QWidget *field = nullptr) {
        auto *label = new QLabel(group);
        keepTranslated(label, &QLabel::setText, source);
        // The language row passes no field, since its label stands before a pair of buttons that
        // carry texts of their own.
        if (field) {
            label->setBuddy(field);
            keepTranslated(field, &QWidget::setAccessibleName, source);
        }
        return label;
    };
    grid->addWidget(label(QT_TR_NOOP("В названии:"), m_name), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(m_nameType, 0, 2);
    grid->addWidget(label(QT_TR_NOOP("Язык названия:")), 1, 0);
    grid->addLayout(languages, 1, 1, 1, 2);
    grid->addWidget(label(QT_TR_NOOP("В тексте:"), m_text), 2, 0);
    grid->addWidget(m_text, 2, 1);
    grid->addWidget(m_textType, 2, 2);
    grid->addWidget(hint, 3, 0, 1, 3);
    grid->addWidget(label(QT_TR_NOOP("Область поиска:"), m_area), 4, 0);
    grid->addWidget(m_area, 4, 1, 1, 2);
    grid->addWidget(m_changed, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(m_area, &QComboBox::currentIndexChanged, this, &TF_Search::areaChanged);
    // The clicked signal comes from the user and not from setChecked, so loading a template or the
    // previous search changes the buttons without overwriting the remembered language. The stored
    // value is 0 for Ukrainian and 1 for Russian.
    connect(m_langUkr, &QRadioButton::clicked, this, [this] { m_store.setSearchLanguage(0); });
    connect(m_langRus, &QRadioButton::clicked, this, [this] { m_store.setSearchLanguage(1); });
    // Only this control of the group goes on the list that areaChanged switches; the words, the
    // language and the area itself remain usable in every area.
    m_attributes << m_changed;
    return group;
}

// Builds the registration number and the adoption date range. The end date is usable only while
// its check box is on, which datePairChanged and areaChanged keep true between them.
QWidget *TF_Search::buildAdoption()
{
    auto *group = new QGroupBox(this);
    keepTranslated(group, &QGroupBox::setTitle, QT_TR_NOOP("Принятие"));
    const auto label = [this, group](const char *source) {
        auto *label = new QLabel(group);
        keepTranslated(label, &QLabel::setText, source);
        return label;
    };
    auto *rows = new QVBoxLayout(group);
    m_number = historyBox(QStringLiteral("cbNum"), group);
    m_onlyReg = new QCheckBox(group);
    m_onlyReg->setObjectName(QStringLiteral("cbOnlyReg"));
    keepTranslated(m_onlyReg, &QCheckBox::setText, QT_TR_NOOP("По рег.номеру"));
    auto *number = new QHBoxLayout;
    QLabel *numberLabel = label(QT_TR_NOOP("Регистрационный номер:"));
    number->addWidget(numberLabel);
    number->addWidget(m_number, 1);
    number->addWidget(m_onlyReg);
    rows->addLayout(number);

    m_from = new TNullDateEdit(group);
    m_from->setObjectName(QStringLiteral("PickerFrom"));
    m_until = new QCheckBox(group);
    m_until->setObjectName(QStringLiteral("chbDate"));
    keepTranslated(m_until, &QCheckBox::setText, QT_TR_NOOP("по:"));
    m_to = new TNullDateEdit(group);
    m_to->setObjectName(QStringLiteral("PickerTo"));
    QLabel *clear = link(group);
    keepTranslated([clear] { clear->setText(linkText(tr("очистить"))); });
    auto *dates = new QHBoxLayout;
    QLabel *dateLabel = label(QT_TR_NOOP("Дата принятия"));
    QLabel *fromLabel = label(QT_TR_NOOP("с:"));
    dates->addWidget(dateLabel);
    dates->addWidget(fromLabel);
    dates->addWidget(m_from);
    dates->addWidget(m_until);
    dates->addWidget(m_to);
    dates->addStretch(1);
    dates->addWidget(clear);
    rows->addLayout(dates);

    // The toggled signal also fires when code changes the box, so clearConditions and setOptions
    // get the same treatment of the end date as a click does.
    connect(m_until, &QCheckBox::toggled, this, [this] { datePairChanged(m_until, m_to); });
    connect(clear, &QLabel::linkActivated, this, [this] {
        // Unchecking a checked box already empties and disables the end date through
        // datePairChanged; the explicit clearing below also covers a box that was unchecked
        // before, when no signal comes.
        m_until->setChecked(false);
        m_from->clearValue();
        m_to->clearValue();
    });
    // The end date is left out on purpose: its state depends on the check box as well as on the
    // area, so areaChanged sets it separately.
    m_attributes << numberLabel << m_number << m_onlyReg << dateLabel << fromLabel << m_from << m_until << clear;
    return group;
}

// Wraps a tree with its caption, a search row and three buttons, and connects them. The search
// field is stored in the member that belongs to the given tree, which eventFilter later uses to
// find the way back to it.
QWidget *TF_Search::buildTree(TCheckTree *tree, const char *label, const char *searchName)
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto *caption = new QLabel(box);
    keepTranslated(caption, &QLabel::setText, label);
    // The label names the tree for a screen reader, and the search row below it.
    caption->setBuddy(tree);
    // Reads the caption's current text, so it has to be registered after the caption's own action;
    // in the reverse order the name would lag one language behind.
    keepTranslated([tree, caption] { tree->setAccessibleName(caption->text()); });
    column->addWidget(caption);
    auto *search = new QLineEdit(box);
    search->setObjectName(QString::fromLatin1(searchName));
    keepTranslated(search, &QLineEdit::setPlaceholderText, QT_TR_NOOP("Поиск в списке"));
    keepTranslated([search, caption] { search->setAccessibleName(tr("Поиск в списке") + QLatin1Char(' ') + caption->text()); });
    search->setClearButtonEnabled(true);
    // The filter lets the Up and Down keys move from this field into the tree.
    search->installEventFilter(this);
    (tree == m_docTypes ? m_docTypeSearch : m_authorSearch) = search;
    auto *row = new QHBoxLayout;
    row->addWidget(search, 1);
    // Glyphs keep the three buttons within half of the standard form; the hint names each.
    enum class Action { Select, Unselect, ClearAll };
    struct Button
    {
        const char16_t *glyph;
        const char *name;
        const char *hint;
        Action action;
    };
    const Button buttons[] = {{u"\u2611", "btSelect", QT_TR_NOOP("Выделить"), Action::Select},
                              {u"\u2610", "btUnselect", QT_TR_NOOP("Снять выделение"), Action::Unselect},
                              {u"\u2205", "btClearAll", QT_TR_NOOP("Очистить все"), Action::ClearAll}};
    // The keyboard goes as the eye does: the search row, its buttons, then the tree below them.
    QWidget *previous = search;
    for (const Button &shown : buttons) {
        auto *button = new QToolButton(box);
        setTabOrder(previous, button);
        previous = button;
        button->setObjectName(QString::fromLatin1(shown.name));
        button->setText(QString::fromUtf16(shown.glyph));
        keepTranslated(button, &QToolButton::setToolTip, shown.hint);
        row->addWidget(button);
        // The action is copied into the handler because the array of buttons is local and gone by
        // the time a button is clicked.
        connect(button, &QToolButton::clicked, this, [tree, action = shown.action] {
            switch (action) {
            case Action::Select: tree->setSelectedChecked(true); break;
            case Action::Unselect: tree->setSelectedChecked(false); break;
            case Action::ClearAll: tree->uncheckAll(); break;
            }
        });
    }
    setTabOrder(previous, tree);
    column->addLayout(row);
    tree->setMinimumHeight(170);
    column->addWidget(tree, 1);
    // Follows the user's edits only: the clear() in clearConditions does not emit textEdited, so
    // resetting the form starts no search in the tree.
    connect(search, &QLineEdit::textEdited, this, [this, tree](const QString &typed) { treeSearch(tree, typed); });
    // Text typed while the tree has the focus continues in the search field. It goes in at the
    // cursor, and the search then uses the whole field: with "за" already there, typing "к" at its
    // end looks for "зак".
    connect(tree, &TCheckTree::typed, this, [this, tree, search](const QString &typed) {
        search->setFocus();
        search->insert(typed);
        treeSearch(tree, search->text());
    });
    // Disabling the box disables everything inside it, so the caption, field, buttons and tree
    // need no entries of their own.
    m_attributes << box;
    return box;
}

// Builds the right-hand part: templates, registration at the ministry, and the status and kind
// groups. It is always built, even for the standard form, because options() and setOptions() use
// its widgets whether it is visible or not.
QWidget *TF_Search::buildExtended()
{
    auto *part = new QWidget(this);
    part->setObjectName(QStringLiteral("ExtendedPart"));
    // Scaled by the same factor as the dialog's width in setExtended, so the two grow together
    // with the font.
    part->setFixedWidth(fontScaled(ExtendedWidth - StandardWidth - 6));
    auto *column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);

    auto *templates = new QGroupBox(part);
    keepTranslated(templates, &QGroupBox::setTitle, QT_TR_NOOP("Шаблоны поиска:"));
    auto *templateRows = new QVBoxLayout(templates);
    auto *templateLabel = new QLabel(templates);
    keepTranslated(templateLabel, &QLabel::setText, QT_TR_NOOP("Название:"));
    templateRows->addWidget(templateLabel);
    m_template = new QComboBox(templates);
    m_template->setObjectName(QStringLiteral("cbTemplate"));
    m_template->setEditable(true);
    m_template->setInsertPolicy(QComboBox::NoInsert);
    m_template->setMaxVisibleItems(HistoryShown);
    m_template->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_template->setMinimumContentsLength(8);
    // An editable combo box receives its typing through its inner line edit, so the filter goes
    // there. That line edit exists only after setEditable(true).
    m_template->lineEdit()->installEventFilter(this);
    templateRows->addWidget(m_template);
    auto *add = new QPushButton(templates);
    add->setObjectName(QStringLiteral("btAdd"));
    keepTranslated(add, &QPushButton::setText, QT_TR_NOOP("Сохранить шаблон"));
    add->setAutoDefault(false);
    auto *remove = new QPushButton(templates);
    remove->setObjectName(QStringLiteral("btDel"));
    keepTranslated(remove, &QPushButton::setText, QT_TR_NOOP("Удалить шаблон"));
    remove->setAutoDefault(false);
    templateRows->addWidget(add);
    templateRows->addWidget(remove);
    column->addWidget(templates);
    connect(add, &QPushButton::clicked, this, &TF_Search::saveTemplate);
    connect(remove, &QPushButton::clicked, this, &TF_Search::deleteTemplate);
    // The activated signal means a choice by the user, even of the entry already current. Code
    // that refills the list or resets its index therefore loads no template.
    connect(m_template, &QComboBox::activated, this, [this](int index) { loadTemplate(m_template->itemText(index)); });

    auto *ministry = new QGroupBox(part);
    // A separate helper from those in the other groups, because the labels must be children of
    // this group to be disabled with it.
    const auto label = [this, ministry](const char *source) {
        auto *label = new QLabel(ministry);
        keepTranslated(label, &QLabel::setText, source);
        return label;
    };
    auto *muRows = new QGridLayout(ministry);
    QLabel *muDate = label(QT_TR_NOOP("Дата регистр. в Минюсте:"));
    muDate->setWordWrap(true);
    m_muFrom = new TNullDateEdit(ministry);
    m_muFrom->setObjectName(QStringLiteral("MUPickerFrom"));
    m_muUntil = new QCheckBox(ministry);
    m_muUntil->setObjectName(QStringLiteral("chbMUDate"));
    keepTranslated(m_muUntil, &QCheckBox::setText, QT_TR_NOOP("по:"));
    m_muTo = new TNullDateEdit(ministry);
    m_muTo->setObjectName(QStringLiteral("MUPickerTo"));
    QLabel *clear = link(ministry);
    keepTranslated([clear] { clear->setText(linkText(tr("очистить"))); });
    QLabel *muNum = label(QT_TR_NOOP("Номер регистр. в Минюсте:"));
    muNum->setWordWrap(true);
    m_muNumber = historyBox(QStringLiteral("cbMUNum"), ministry);
    QLabel *from = label(QT_TR_NOOP("с:"));
    muRows->addWidget(muDate, 0, 0, 1, 2);
    muRows->addWidget(from, 1, 0);
    muRows->addWidget(m_muFrom, 1, 1);
    muRows->addWidget(m_muUntil, 2, 0);
    muRows->addWidget(m_muTo, 2, 1);
    muRows->addWidget(clear, 3, 1, Qt::AlignRight);
    muRows->addWidget(muNum, 4, 0, 1, 2);
    muRows->addWidget(m_muNumber, 5, 0, 1, 2);
    muRows->setColumnStretch(1, 1);
    column->addWidget(ministry);
    // The same rule as for the adoption dates: the box enables the end date, and unchecking
    // empties it.
    connect(m_muUntil, &QCheckBox::toggled, this, [this] { datePairChanged(m_muUntil, m_muTo); });
    connect(clear, &QLabel::linkActivated, this, [this] {
        m_muUntil->setChecked(false);
        m_muFrom->clearValue();
        m_muTo->clearValue();
    });

    // A button's number in its group is the condition's value (TSearchConditions::Status, Special).
    const auto radioGroup = [&](const char *name, const char *title, std::initializer_list<const char *> items, QButtonGroup *&buttons) {
        // Builds one group of exclusive buttons and returns the button group through the
        // reference. Numbers are given in list order from 0, so inserting an item in the middle
        // would change the meaning of values already saved.
        auto *group = new QGroupBox(part);
        group->setObjectName(QString::fromLatin1(name));
        keepTranslated(group, &QGroupBox::setTitle, title);
        auto *rows = new QVBoxLayout(group);
        rows->setSpacing(2);
        buttons = new QButtonGroup(group);
        int i = 0;
        for (const char *item : items) {
            auto *radio = new QRadioButton(group);
            // Keeps the pointer to the literal and not to the list, which ends with this call.
            keepTranslated(radio, &QRadioButton::setText, item);
            buttons->addButton(radio, i++);
            rows->addWidget(radio);
        }
        // The first item is the neutral choice and must exist: clearConditions also returns to
        // button 0.
        buttons->button(0)->setChecked(true);
        column->addWidget(group);
        return group;
    };
    QGroupBox *status = radioGroup("rgStatus", QT_TR_NOOP("Статус"),
                                   {QT_TR_NOOP("Все"), QT_TR_NOOP("Действующий"), QT_TR_NOOP("Утратил действие"), QT_TR_NOOP("Не вступил в силу")},
                                   m_status);
    QGroupBox *type = radioGroup("rgType", QT_TR_NOOP("Вид"), {QT_TR_NOOP("Все"), QT_TR_NOOP("Нормативные"), QT_TR_NOOP("Специальные")}, m_type);
    keepTranslated(type, &QGroupBox::setToolTip, QT_TR_NOOP("Тип документа (нормативный/специальный)"));
    column->addStretch(1);
    m_attributes << ministry << status << type;
    return part;
}

// Refills the areas so that an entry's index equals its area number: seven entries, or eight with
// the current list at the end. The first area is selected, and the caller must run areaChanged
// afterwards because no signal leaves this method.
void TF_Search::fillAreas(bool subSearchOffered)
{
    // Clearing and refilling would otherwise emit index changes and run areaChanged on passing
    // states, including index -1 of the empty box.
    const QSignalBlocker blocker(m_area);
    m_area->clear();
    const int count = subSearchOffered ? SubSearchArea + 1 : SubSearchArea;
    for (int area = 0; area < count; ++area) {
        m_area->addItem(tr(s_areas[area]));
    }
    m_area->setMaxVisibleItems(m_area->count());
    m_area->setCurrentIndex(0);
}

// Tells whether the area accepts conditions beyond words. Areas 0, 1, 6 and 7 do, areas 2 to 5 do
// not; an empty box with index -1 counts as allowed. Both areaChanged and options() rely on it, so
// what is disabled on screen is also left out of the search.
bool TF_Search::attributesEnabled() const
{
    const int area = m_area->currentIndex();
    return area <= 1 || area == 6 || area == SubSearchArea;
}

// Switches the attribute controls to suit the area. Their values are kept while disabled, so going
// to area 3 and back to 0 brings the entered number and dates back.
void TF_Search::areaChanged()
{
    const bool on = attributesEnabled();
    for (QWidget *widget : std::as_const(m_attributes)) {
        widget->setEnabled(on);
    }
    // Each end date needs both conditions, otherwise returning to an area with attributes would
    // enable a date whose box is unchecked.
    m_to->setEnabled(on && m_until->isChecked());
    m_muTo->setEnabled(on && m_muUntil->isChecked());
}

// Keeps an end date in step with its check box: checked gives an editable date, unchecked gives an
// empty disabled one.
void TF_Search::datePairChanged(QCheckBox *until, TNullDateEdit *to)
{
    if (until->isChecked()) {
        // The box can be checked by code while the area has switched it off; the date then stays
        // off too.
        to->setEnabled(until->isEnabled());
        // Only an empty date becomes today, so a date already present survives. A caller with a
        // value of its own sets it after checking the box.
        if (to->isNull()) {
            to->setValue(QDate::currentDate());
        }
        // Focus moves only in a visible window; conditions filled in beforehand leave the starting
        // focus alone.
        if (isVisible()) {
            to->setFocus();
        }
    } else {
        to->clearValue();
        to->setEnabled(false);
    }
}

// Positions the tree on the first section beginning with the text. Blank text and text without a
// match end the same way, with id 0, since firstStartingWith also returns 0 when nothing is found.
void TF_Search::treeSearch(TCheckTree *tree, const QString &typed)
{
    const QString text = typed.trimmed();
    tree->positionOn(text.isEmpty() ? 0 : m_trees.firstStartingWith(tree->kind(), text));
}

// Both trees are loaded before they are positioned, because loading replaces what the positioning
// works on.
void TF_Search::reloadTrees()
{
    m_docTypes->load();
    m_authors->load();
    m_docTypes->collapseToFirst();
    m_authors->scrollToTop();
}

int TF_Search::fontScaled(int width) const
{
    // The form's widths were laid out for the 9-point interface font at 96 dpi, whose line is 14
    // pixels high; a larger font widens the form with it, so that no label is cut.
    constexpr qreal designedLine = 14.0;
    return qRound(width * qMax<qreal>(1.0, fontMetrics().height() / designedLine));
}

// Switches between the two forms and remembers the choice. Conditions entered in the extended part
// stay in force when it is hidden, as options() does not look at m_extended.
void TF_Search::setExtended(bool extended)
{
    m_extended = extended;
    m_extendedPart->setVisible(extended);
    setFixedWidth(fontScaled(extended ? ExtendedWidth : StandardWidth));
    m_extButton->setText(extended ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_extButton->setToolTip(extended ? tr("Стандартная форма поиска") : tr("Расширенная форма поиска"));
    m_store.setSearchType(extended ? 0 : 1);
    // The width is already fixed at this point, so only the height is fitted to the parts now
    // visible.
    adjustSize();
}

// Allows or forbids searching inside texts. When forbidden, typed words are dropped and the box is
// disabled, which makes options() return no text words and setOptions skip them; the list of
// earlier entries stays.
void TF_Search::setLocalDrive(bool local)
{
    m_local = local;
    m_text->setEnabled(local);
    m_textType->setEnabled(local);
    if (!local) {
        m_text->clearEditText();
    }
    m_text->lineEdit()->setPlaceholderText(local ? QString() : tr("При запуске с CD недоступно"));
    m_text->setToolTip(local ? QString() : tr("При запуске с CD недоступно"));
}

// Returns the conditions to neutral. The language buttons are left as they are, since prepare and
// setOptions set them themselves.
void TF_Search::clearConditions()
{
    for (QComboBox *box : {m_name, m_text, m_number, m_muNumber, m_template}) {
        // Both calls are needed: when the index is already -1 the first changes nothing, and text
        // typed by hand would remain.
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    m_nameType->setCurrentIndex(0);
    m_textType->setCurrentIndex(0);
    m_docTypes->uncheckAll();
    m_authors->uncheckAll();
    m_status->button(0)->setChecked(true);
    m_type->button(0)->setChecked(true);
    // The boxes are unchecked before the dates are emptied; a date emptied first would still
    // belong to a checked range.
    m_until->setChecked(false);
    m_muUntil->setChecked(false);
    for (TNullDateEdit *date : {m_from, m_to, m_muFrom, m_muTo}) {
        date->clearValue();
    }
    m_changed->setChecked(false);
    m_docTypeSearch->clear();
    m_authorSearch->clear();
    m_area->setCurrentIndex(0);
    // Setting the index to 0 emits nothing if it was 0 already, so the controls are brought into
    // line explicitly.
    areaChanged();
}

// Makes the window ready for a new run. Clearing comes first because it would wipe the pending
// title, and the areas are refilled before one is selected because the number of entries decides
// which indexes are valid.
void TF_Search::prepare(bool subSearchOffered, int area)
{
    m_result = {};
    clearConditions();
    if (!m_pendingTitle.isEmpty()) {
        m_name->setEditText(m_pendingTitle);
    }
    fillAreas(subSearchOffered);
    // An area that is not offered falls back to the whole base: 7 is out of range while only seven
    // entries are present.
    m_area->setCurrentIndex(area >= 0 && area < m_area->count() ? area : 0);
    areaChanged();
    // The previous search can be restored only after a search has been made in this window object,
    // whatever the store holds.
    m_restore->setEnabled(m_searched);
    {
        const QSignalBlocker ukr(m_langUkr);
        const QSignalBlocker rus(m_langRus);
        const bool ukrainian = m_store.searchLanguage(m_titles == DataLanguage::Ukrainian ? 1 : 0) == 0;
        m_langUkr->setChecked(ukrainian);
        m_langRus->setChecked(!ukrainian);
    }
    reloadTemplates();
    setLocalDrive(m_local);
    m_name->setFocus();
}

// Runs the dialog and returns what find() left. Since prepare emptied the result, closing without
// a search returns that empty result and not the one of an earlier run.
TExSearchResult TF_Search::RunSearchDialog(bool subSearchOffered, int area)
{
    prepare(subSearchOffered, area);
    exec();
    // A pending title serves one run only; the next starts with an empty name unless a new title
    // is given.
    m_pendingTitle.clear();
    m_docTypes->collapseToFirst();
    m_authors->collapseToFirst();
    return m_result;
}

// Reads the widgets into search options, the reverse of setOptions. Nothing is changed, so it can
// be called at any time, as the template description does.
TExSearchOptions TF_Search::options() const
{
    TExSearchOptions o;
    TSearchConditions &c = o.Conditions;
    o.TitleWords = m_name->currentText().trimmed();
    // A combo box without a selection reports -1; the lower bound turns that into the first mode
    // here and for the text mode below.
    o.TitleMode = qMax(0, m_nameType->currentIndex());
    o.TextWords = m_text->isEnabled() ? m_text->currentText().trimmed() : QString();
    o.TextMode = qMax(0, m_textType->currentIndex()) + 1;
    // The options use their own language numbers, 4 for Ukrainian and 5 for Russian, not the 0 and
    // 1 of the stored preference.
    o.Language = m_langUkr->isChecked() ? 4 : 5;
    const int area = m_area->currentIndex();
    // Index 3 gives Area 3 without SubSearch, index 7 gives SubSearch with Area 0, and -1 gives
    // Area 0.
    o.SubSearch = area == SubSearchArea;
    c.Area = area > 0 && area < SubSearchArea ? area : 0;
    // Areas of words only: the attribute controls are off and say nothing.
    if (!attributesEnabled()) {
        return o;
    }
    o.ExcludeAmending = m_changed->isChecked();
    c.RegNumber = m_number->currentText().trimmed();
    // The check box says the opposite of the option: checked limits the search to the registration
    // number, so titles are left out.
    c.RegNumberInTitles = !m_onlyReg->isChecked();
    c.AdoptedFrom = m_from->value();
    // An unchecked box gives an invalid date, which setOptions reads back as a range without an
    // end.
    c.AdoptedTo = m_until->isChecked() ? m_to->value() : QDate();
    c.MuFrom = m_muFrom->value();
    c.MuTo = m_muUntil->isChecked() ? m_muTo->value() : QDate();
    c.MuNumber = m_muNumber->currentText().trimmed();
    c.DocTypeIds = m_docTypes->checkedIds();
    o.DocTypeNames = m_docTypes->checkedCaptions();
    // One node may stand for several publishers and two nodes may share one, so repeats are
    // skipped: nodes giving 5, 9 and 9, 12 yield 5, 9, 12 in that order.
    for (const qint32 node : m_authors->checkedIds()) {
        for (const qint32 publisher : SearchOptions::publishersOfNode(node)) {
            if (!c.AuthorIds.contains(publisher)) {
                c.AuthorIds << publisher;
            }
        }
    }
    o.AuthorNames = m_authors->checkedCaptions();
    // No checked button is reported as -1, which becomes the neutral 0.
    c.Status = qMax(0, m_status->checkedId());
    c.Special = qMax(0, m_type->checkedId());
    return o;
}

// Puts stored options into the widgets. Everything is cleared first, so conditions absent from the
// options do not linger; this also empties the template box, which loadTemplate fills again
// afterwards.
void TF_Search::setOptions(const TExSearchOptions &o)
{
    const TSearchConditions &c = o.Conditions;
    clearConditions();
    m_name->setEditText(o.TitleWords);
    // Stored modes are held within the entries present, so a value of 5 selects the last one, 2.
    m_nameType->setCurrentIndex(qBound(0, o.TitleMode, 2));
    if (m_text->isEnabled()) {
        m_text->setEditText(o.TextWords);
    }
    // Undoes the shift made in options(): mode 1 is index 0 and mode 2 is index 1, with anything
    // outside held at the nearer end.
    m_textType->setCurrentIndex(qBound(0, o.TextMode - 1, 1));
    m_langUkr->setChecked(o.Language == 4);
    m_langRus->setChecked(o.Language != 4);
    const int area = o.SubSearch ? SubSearchArea : c.Area;
    // Options saved for the current list fall back to the whole base when that entry is not
    // offered in this run.
    m_area->setCurrentIndex(area >= 0 && area < m_area->count() ? area : 0);
    m_changed->setChecked(o.ExcludeAmending);
    m_number->setEditText(c.RegNumber);
    m_onlyReg->setChecked(!c.RegNumberInTitles);
    m_from->setValue(c.AdoptedFrom);
    // Checking the box comes before setting the date: it fills an empty date with today, and the
    // stored date then replaces that. The ministry dates below follow the same order.
    m_until->setChecked(c.AdoptedTo.isValid());
    m_to->setValue(c.AdoptedTo);
    m_muFrom->setValue(c.MuFrom);
    m_muUntil->setChecked(c.MuTo.isValid());
    m_muTo->setValue(c.MuTo);
    m_muNumber->setEditText(c.MuNumber);
    // Sections that are no longer in the base are not checked.
    for (const qint32 id : c.DocTypeIds) {
        m_docTypes->checkId(id);
    }
    // The reverse of the publisher mapping in options(): each node standing for the publisher is
    // checked, and repeats are removed when the options are read again.
    for (const qint32 id : c.AuthorIds) {
        for (const qint32 node : SearchOptions::nodesOfPublisher(id)) {
            m_authors->checkId(node);
        }
    }
    // An unknown number has no button and returns null; the neutral button checked by
    // clearConditions then stays.
    if (QAbstractButton *status = m_status->button(c.Status)) {
        status->setChecked(true);
    }
    if (QAbstractButton *type = m_type->button(c.Special)) {
        type->setChecked(true);
    }
    // Runs even if the area index did not change, so the end dates match the boxes just set.
    areaChanged();
}

QString TF_Search::currentDescription() const
{
    return SearchOptions::BuildSearchDescription(options());
}

// Starts the search by closing the dialog with a filled result. Without conditions it shows a
// notice, keeps the window open and returns false, leaving the saved search and the histories
// untouched.
bool TF_Search::find()
{
    // Taken once, before the histories are updated, so the saved, returned and described options
    // are the same.
    const TExSearchOptions o = options();
    if (o.isEmpty()) {
        tell(QStringLiteral("    ") + tr("Условия поиска не заданы") + QStringLiteral("    "));
        return false;
    }
    m_store.saveLast(o);
    for (QComboBox *box : {m_name, m_text, m_number, m_muNumber}) {
        addToHistory(box);
    }
    m_searched = true;
    m_restore->setEnabled(true);
    // The result is complete before accept(), which ends exec() in RunSearchDialog.
    m_result.Accepted = true;
    m_result.Options = o;
    m_result.Description = SearchOptions::BuildSearchDescription(o);
    accept();
    return true;
}

// Moves the box's text to the top of its list, adding it if new. Blank text is ignored. Case
// counts, so "Закон" and "закон" are two entries.
void TF_Search::addToHistory(QComboBox *box)
{
    const QString text = box->currentText().trimmed();
    if (text.isEmpty()) {
        return;
    }
    // The old entry is removed before the insertion to avoid a duplicate. The text was copied
    // earlier because removing the current entry can change what the box shows.
    const int existing = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (existing >= 0) {
        box->removeItem(existing);
    }
    box->insertItem(0, text);
    box->setCurrentIndex(0);
}

// Refreshes the names from the store without losing what is typed. Filling an empty combo box
// selects its first entry, so the selection is dropped and the typed text is put back.
void TF_Search::reloadTemplates()
{
    const QString typed = m_template->currentText();
    const QSignalBlocker blocker(m_template);
    m_template->clear();
    m_template->addItems(m_store.templateNames());
    m_template->setCurrentIndex(-1);
    m_template->setEditText(typed);
}

// Saves the current conditions under the typed name, or under their description when none is
// typed. If the store refuses, the method returns false, with no notice and the list unchanged.
bool TF_Search::saveTemplate()
{
    QString name = m_template->currentText().trimmed();
    if (name.isEmpty()) {
        name = currentDescription().trimmed();
    }
    if (!m_store.saveTemplate(name, options())) {
        return false;
    }
    reloadTemplates();
    // Set again after the reload, which restores only the typed text: that may have been blank or
    // had spaces around it.
    m_template->setEditText(name);
    tell(tr("Шаблон сохранен c именем:") + QLatin1Char('\n') + name);
    return true;
}

// Deletes a template after checking the name and asking. Each refusal returns false before the
// store is touched.
bool TF_Search::deleteTemplate()
{
    // An empty name never reaches the store: it would name every template at once.
    const QString name = m_template->currentText().trimmed();
    if (name.isEmpty()) {
        tell(tr("Выберите или введите название шаблона, который нужно удалить."));
        return false;
    }
    // The name must match a stored one exactly, including its case.
    if (!m_store.templateNames().contains(name)) {
        tell(tr("Шаблона с таким названием нет."));
        return false;
    }
    if (!ask(tr("Удалить шаблон поиска \"%1\"?").arg(name))) {
        return false;
    }
    m_store.removeTemplate(name);
    // Emptied before the reload, because reloadTemplates keeps the typed text and would bring the
    // deleted name back.
    m_template->clearEditText();
    reloadTemplates();
    clearConditions();
    return true;
}

// Fills the form from a template. If the store has none by that name, the form is cleared and
// false is returned, so the conditions of an earlier template are not mistaken for this one's.
bool TF_Search::loadTemplate(const QString &name)
{
    const std::optional<TExSearchOptions> stored = m_store.loadTemplate(name);
    if (!stored) {
        clearConditions();
        return false;
    }
    setOptions(*stored);
    // Has to follow setOptions, which empties the template box along with the other fields.
    m_template->setEditText(name.trimmed());
    return true;
}

// Restores the search that find() saved last. Unlike loadTemplate, it leaves the form as it is
// when nothing is stored.
bool TF_Search::restorePrevious()
{
    const std::optional<TExSearchOptions> last = m_store.loadLast();
    if (!last) {
        return false;
    }
    setOptions(*last);
    return true;
}

// A notice handler, when set, replaces the message box, so no modal window opens.
void TF_Search::tell(const QString &message)
{
    if (showNotice) {
        showNotice(message);
    } else {
        QMessageBox::information(this, windowTitle(), message);
    }
}

// A confirm handler, when set, answers instead of the user. In the message box No is the default
// button, so a hasty Enter deletes nothing.
bool TF_Search::ask(const QString &question)
{
    if (confirm) {
        return confirm(question);
    }
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Handles keys and focus for the three line edits the filter was installed on: the template name
// and the two tree searches. Returning true consumes the event; anything not handled goes on to
// QDialog.
bool TF_Search::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_template->lineEdit()) {
        // Entering an empty template box proposes the description of the current conditions as a
        // name. It is selected, so typing replaces it; the event itself is passed on, since the
        // line edit still needs its focus.
        if (event->type() == QEvent::FocusIn && m_template->currentText().trimmed().isEmpty()) {
            m_template->setEditText(currentDescription());
            m_template->lineEdit()->selectAll();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter in the template box saves the template rather than searching.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                saveTemplate();
                // Consumed, otherwise the dialog would take Enter as a press of its default button
                // and start the search.
                return true;
            }
        }
    } else if ((watched == m_docTypeSearch || watched == m_authorSearch) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Consumed as well: the key moves the focus to the matching tree and is not passed on to
        // it.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            (watched == m_docTypeSearch ? m_docTypes : m_authors)->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Each showing starts in the name field. This comes after the base handling, so it has the last
// word over a focus chosen there.
void TF_Search::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_name->setFocus();
}
