#include "tf_search.h"

#include "checktree.h"
#include "nulldateedit.h"
#include "searchtexts.h"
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

namespace {

constexpr int SubSearchArea = 7;
constexpr int HistoryShown = 15;

QComboBox *historyBox(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(HistoryShown);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

QLabel *link(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("<a href=\"clear\">%1</a>").arg(text.toHtmlEscaped()), parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return label;
}

} // namespace

TF_Search::TF_Search(QSettings &store, TSearchTreeSource &trees, int language, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_trees(trees)
    , m_language(language)
{
    setObjectName(QStringLiteral("TF_Search"));
    setWindowTitle(SearchText::text("TF_Search", m_language));
    setModal(true);
    build();
    reloadTrees();
    setExtended(m_store.searchType() == 0);
    prepare(false, 0);
}

TF_Search::~TF_Search() = default;

void TF_Search::build()
{
    const auto text = [this](const char *key) { return SearchText::text(key, m_language); };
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
    trees->addWidget(buildTree(m_docTypes, "lDocTypes", "eDocTypeSearch"));
    trees->addWidget(buildTree(m_authors, "lAuthors", "eAuthorSearch"));
    left->addLayout(trees, 1);

    auto *buttons = new QHBoxLayout;
    auto *clear = new QPushButton(text("btClear"), this);
    clear->setObjectName(QStringLiteral("btClear"));
    clear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    clear->setAutoDefault(false);
    m_restore = new QPushButton(text("btRestor"), this);
    m_restore->setObjectName(QStringLiteral("btRestor"));
    m_restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_restore->setAutoDefault(false);
    m_find = new QPushButton(text("btFind"), this);
    m_find->setObjectName(QStringLiteral("btFind"));
    m_find->setDefault(true);
    auto *close = new QPushButton(text("btClose"), this);
    close->setObjectName(QStringLiteral("btClose"));
    close->setAutoDefault(false);
    m_extButton = new QPushButton(this);
    m_extButton->setObjectName(QStringLiteral("btExtSearch"));
    m_extButton->setAutoDefault(false);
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

    outer->addWidget(standard, 1);
    m_extendedPart = buildExtended();
    outer->addWidget(m_extendedPart);
}

QWidget *TF_Search::buildWords()
{
    const auto text = [this](const char *key) { return SearchText::text(key, m_language); };
    auto *group = new QGroupBox(text("grWords"), this);
    auto *grid = new QGridLayout(group);
    m_name = historyBox(QStringLiteral("cbName"), group);
    m_nameType = new QComboBox(group);
    m_nameType->setObjectName(QStringLiteral("cbNameType"));
    m_nameType->addItems(SearchText::lines("cbNameType", m_language));
    m_text = historyBox(QStringLiteral("cbText"), group);
    m_textType = new QComboBox(group);
    m_textType->setObjectName(QStringLiteral("cbTextType"));
    m_textType->addItems(SearchText::lines("cbTextType", m_language));
    m_langUkr = new QRadioButton(text("rbLangUkr"), group);
    m_langUkr->setObjectName(QStringLiteral("rbLangUkr"));
    m_langRus = new QRadioButton(text("rbLanRus"), group);
    m_langRus->setObjectName(QStringLiteral("rbLanRus"));
    auto *languages = new QHBoxLayout;
    languages->addWidget(m_langUkr);
    languages->addWidget(m_langRus);
    languages->addStretch(1);
    auto *hint = new QLabel(text("lPrim"), group);
    hint->setObjectName(QStringLiteral("lPrim"));
    hint->setWordWrap(true);
    QFont small = hint->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    hint->setFont(small);
    hint->setForegroundRole(QPalette::PlaceholderText);
    // The form's fixed width leaves the wrapped hint no say in the height: four lines are kept.
    hint->setMinimumHeight(QFontMetrics(small).lineSpacing() * 4);
    m_area = new QComboBox(group);
    m_area->setObjectName(QStringLiteral("cbSearchArea"));
    m_area->setMaxVisibleItems(SubSearchArea + 1);
    m_changed = new QCheckBox(text("chbChanged"), group);
    m_changed->setObjectName(QStringLiteral("chbChanged"));

    grid->addWidget(new QLabel(text("lName"), group), 0, 0);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(m_nameType, 0, 2);
    grid->addWidget(new QLabel(text("lLang"), group), 1, 0);
    grid->addLayout(languages, 1, 1, 1, 2);
    grid->addWidget(new QLabel(text("lText"), group), 2, 0);
    grid->addWidget(m_text, 2, 1);
    grid->addWidget(m_textType, 2, 2);
    grid->addWidget(hint, 3, 0, 1, 3);
    grid->addWidget(new QLabel(text("lArea"), group), 4, 0);
    grid->addWidget(m_area, 4, 1, 1, 2);
    grid->addWidget(m_changed, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);

    connect(m_area, &QComboBox::currentIndexChanged, this, &TF_Search::areaChanged);
    connect(m_langUkr, &QRadioButton::clicked, this, [this] { m_store.setSearchLanguage(0); });
    connect(m_langRus, &QRadioButton::clicked, this, [this] { m_store.setSearchLanguage(1); });
    m_attributes << m_changed;
    return group;
}

QWidget *TF_Search::buildAdoption()
{
    const auto text = [this](const char *key) { return SearchText::text(key, m_language); };
    auto *group = new QGroupBox(text("grAdopted"), this);
    auto *rows = new QVBoxLayout(group);
    m_number = historyBox(QStringLiteral("cbNum"), group);
    m_onlyReg = new QCheckBox(text("cbOnlyReg"), group);
    m_onlyReg->setObjectName(QStringLiteral("cbOnlyReg"));
    auto *number = new QHBoxLayout;
    auto *numberLabel = new QLabel(text("lNum"), group);
    number->addWidget(numberLabel);
    number->addWidget(m_number, 1);
    number->addWidget(m_onlyReg);
    rows->addLayout(number);

    m_from = new TNullDateEdit(group);
    m_from->setObjectName(QStringLiteral("PickerFrom"));
    m_until = new QCheckBox(text("chbDate"), group);
    m_until->setObjectName(QStringLiteral("chbDate"));
    m_to = new TNullDateEdit(group);
    m_to->setObjectName(QStringLiteral("PickerTo"));
    QLabel *clear = link(text("lClear"), group);
    auto *dates = new QHBoxLayout;
    auto *dateLabel = new QLabel(text("lDate"), group);
    auto *fromLabel = new QLabel(text("lFrom"), group);
    dates->addWidget(dateLabel);
    dates->addWidget(fromLabel);
    dates->addWidget(m_from);
    dates->addWidget(m_until);
    dates->addWidget(m_to);
    dates->addStretch(1);
    dates->addWidget(clear);
    rows->addLayout(dates);

    connect(m_until, &QCheckBox::toggled, this, [this] { datePairChanged(m_until, m_to); });
    connect(clear, &QLabel::linkActivated, this, [this] {
        m_until->setChecked(false);
        m_from->clearValue();
        m_to->clearValue();
    });
    m_attributes << numberLabel << m_number << m_onlyReg << dateLabel << fromLabel << m_from << m_until << clear;
    return group;
}

QWidget *TF_Search::buildTree(TCheckTree *tree, const char *label, const char *searchName)
{
    const auto text = [this](const char *key) { return SearchText::text(key, m_language); };
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(text(label), box));
    auto *search = new QLineEdit(box);
    search->setObjectName(QString::fromLatin1(searchName));
    search->setPlaceholderText(text("eTreeSearch"));
    search->setClearButtonEnabled(true);
    search->installEventFilter(this);
    (tree == m_docTypes ? m_docTypeSearch : m_authorSearch) = search;
    auto *row = new QHBoxLayout;
    row->addWidget(search, 1);
    // Glyphs keep the three buttons within half of the standard form; the hint names each.
    const std::pair<const char16_t *, const char *> actions[] = {{u"\u2611", "btSelect"}, {u"\u2610", "btUnselect"}, {u"\u2205", "btClearAll"}};
    for (const auto &[glyph, key] : actions) {
        auto *button = new QToolButton(box);
        button->setObjectName(QString::fromLatin1(key));
        button->setText(QString::fromUtf16(glyph));
        button->setToolTip(text(key));
        row->addWidget(button);
        connect(button, &QToolButton::clicked, this, [tree, key = key] {
            if (qstrcmp(key, "btSelect") == 0) {
                tree->setSelectedChecked(true);
            } else if (qstrcmp(key, "btUnselect") == 0) {
                tree->setSelectedChecked(false);
            } else {
                tree->uncheckAll();
            }
        });
    }
    column->addLayout(row);
    tree->setMinimumHeight(170);
    column->addWidget(tree, 1);
    connect(search, &QLineEdit::textEdited, this, [this, tree](const QString &typed) { treeSearch(tree, typed); });
    connect(tree, &TCheckTree::typed, this, [this, tree, search](const QString &typed) {
        search->setFocus();
        search->insert(typed);
        treeSearch(tree, search->text());
    });
    m_attributes << box;
    return box;
}

QWidget *TF_Search::buildExtended()
{
    const auto text = [this](const char *key) { return SearchText::text(key, m_language); };
    auto *part = new QWidget(this);
    part->setObjectName(QStringLiteral("ExtendedPart"));
    part->setFixedWidth(ExtendedWidth - StandardWidth - 6);
    auto *column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);

    auto *templates = new QGroupBox(text("grTemplates"), part);
    auto *templateRows = new QVBoxLayout(templates);
    templateRows->addWidget(new QLabel(text("lTemplate"), templates));
    m_template = new QComboBox(templates);
    m_template->setObjectName(QStringLiteral("cbTemplate"));
    m_template->setEditable(true);
    m_template->setInsertPolicy(QComboBox::NoInsert);
    m_template->setMaxVisibleItems(HistoryShown);
    m_template->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_template->setMinimumContentsLength(8);
    m_template->lineEdit()->installEventFilter(this);
    templateRows->addWidget(m_template);
    auto *add = new QPushButton(text("btAdd"), templates);
    add->setObjectName(QStringLiteral("btAdd"));
    add->setAutoDefault(false);
    auto *remove = new QPushButton(text("btDel"), templates);
    remove->setObjectName(QStringLiteral("btDel"));
    remove->setAutoDefault(false);
    templateRows->addWidget(add);
    templateRows->addWidget(remove);
    column->addWidget(templates);
    connect(add, &QPushButton::clicked, this, &TF_Search::saveTemplate);
    connect(remove, &QPushButton::clicked, this, &TF_Search::deleteTemplate);
    connect(m_template, &QComboBox::activated, this, [this](int index) { loadTemplate(m_template->itemText(index)); });

    auto *ministry = new QGroupBox(part);
    auto *muRows = new QGridLayout(ministry);
    auto *muDate = new QLabel(text("lMuDate"), ministry);
    muDate->setWordWrap(true);
    m_muFrom = new TNullDateEdit(ministry);
    m_muFrom->setObjectName(QStringLiteral("MUPickerFrom"));
    m_muUntil = new QCheckBox(text("chbDate"), ministry);
    m_muUntil->setObjectName(QStringLiteral("chbMUDate"));
    m_muTo = new TNullDateEdit(ministry);
    m_muTo->setObjectName(QStringLiteral("MUPickerTo"));
    QLabel *clear = link(text("lClear"), ministry);
    auto *muNum = new QLabel(text("lMuNum"), ministry);
    muNum->setWordWrap(true);
    m_muNumber = historyBox(QStringLiteral("cbMUNum"), ministry);
    auto *from = new QLabel(text("lFrom"), ministry);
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
    connect(m_muUntil, &QCheckBox::toggled, this, [this] { datePairChanged(m_muUntil, m_muTo); });
    connect(clear, &QLabel::linkActivated, this, [this] {
        m_muUntil->setChecked(false);
        m_muFrom->clearValue();
        m_muTo->clearValue();
    });

    const auto radioGroup = [&](const char *name, int items, QButtonGroup *&buttons) {
        auto *group = new QGroupBox(text(name), part);
        group->setObjectName(QString::fromLatin1(name));
        auto *rows = new QVBoxLayout(group);
        rows->setSpacing(2);
        buttons = new QButtonGroup(group);
        for (int i = 0; i < items; ++i) {
            const QByteArray key = QByteArray(name) + QByteArray::number(i);
            auto *radio = new QRadioButton(text(key.constData()), group);
            buttons->addButton(radio, i);
            rows->addWidget(radio);
        }
        buttons->button(0)->setChecked(true);
        column->addWidget(group);
        return group;
    };
    QGroupBox *status = radioGroup("rgStatus", 4, m_status);
    QGroupBox *type = radioGroup("rgType", 3, m_type);
    type->setToolTip(text("rgTypeHint"));
    column->addStretch(1);
    m_attributes << ministry << status << type;
    return part;
}

void TF_Search::fillAreas(bool subSearchOffered)
{
    const QSignalBlocker blocker(m_area);
    m_area->clear();
    m_area->addItems(SearchText::lines("strSearchArea", m_language));
    if (subSearchOffered) {
        m_area->addItem(SearchText::text("strSubSearch", m_language));
    }
    m_area->setMaxVisibleItems(m_area->count());
    m_area->setCurrentIndex(0);
}

bool TF_Search::attributesEnabled() const
{
    const int area = m_area->currentIndex();
    return area <= 1 || area == 6 || area == SubSearchArea;
}

void TF_Search::areaChanged()
{
    const bool on = attributesEnabled();
    for (QWidget *widget : std::as_const(m_attributes)) {
        widget->setEnabled(on);
    }
    m_to->setEnabled(on && m_until->isChecked());
    m_muTo->setEnabled(on && m_muUntil->isChecked());
}

void TF_Search::datePairChanged(QCheckBox *until, TNullDateEdit *to)
{
    if (until->isChecked()) {
        to->setEnabled(until->isEnabled());
        if (to->isNull()) {
            to->setValue(QDate::currentDate());
        }
        if (isVisible()) {
            to->setFocus();
        }
    } else {
        to->clearValue();
        to->setEnabled(false);
    }
}

void TF_Search::treeSearch(TCheckTree *tree, const QString &typed)
{
    const QString text = typed.trimmed();
    tree->positionOn(text.isEmpty() ? 0 : m_trees.firstStartingWith(tree->kind(), text));
}

void TF_Search::reloadTrees()
{
    m_docTypes->load();
    m_authors->load();
    m_docTypes->collapseToFirst();
    m_authors->scrollToTop();
}

void TF_Search::setExtended(bool extended)
{
    m_extended = extended;
    m_extendedPart->setVisible(extended);
    setFixedWidth(extended ? ExtendedWidth : StandardWidth);
    m_extButton->setText(extended ? QStringLiteral("<<") : QStringLiteral(">>"));
    m_extButton->setToolTip(SearchText::text(extended ? "NotExtendedButtHint" : "ExtendedButtHint", m_language));
    m_store.setSearchType(extended ? 0 : 1);
    adjustSize();
}

void TF_Search::setLocalDrive(bool local)
{
    m_local = local;
    m_text->setEnabled(local);
    m_textType->setEnabled(local);
    if (!local) {
        m_text->clearEditText();
    }
    m_text->lineEdit()->setPlaceholderText(local ? QString() : SearchText::text("strCDHint", m_language));
    m_text->setToolTip(local ? QString() : SearchText::text("strCDHint", m_language));
}

void TF_Search::clearConditions()
{
    for (QComboBox *box : {m_name, m_text, m_number, m_muNumber, m_template}) {
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
    m_nameType->setCurrentIndex(0);
    m_textType->setCurrentIndex(0);
    m_docTypes->uncheckAll();
    m_authors->uncheckAll();
    m_status->button(0)->setChecked(true);
    m_type->button(0)->setChecked(true);
    m_until->setChecked(false);
    m_muUntil->setChecked(false);
    for (TNullDateEdit *date : {m_from, m_to, m_muFrom, m_muTo}) {
        date->clearValue();
    }
    m_changed->setChecked(false);
    m_docTypeSearch->clear();
    m_authorSearch->clear();
    m_area->setCurrentIndex(0);
    areaChanged();
}

void TF_Search::prepare(bool subSearchOffered, int area)
{
    m_result = {};
    clearConditions();
    fillAreas(subSearchOffered);
    m_area->setCurrentIndex(area >= 0 && area < m_area->count() ? area : 0);
    areaChanged();
    m_restore->setEnabled(m_searched);
    {
        const QSignalBlocker ukr(m_langUkr);
        const QSignalBlocker rus(m_langRus);
        const bool ukrainian = m_store.searchLanguage(m_language) == 0;
        m_langUkr->setChecked(ukrainian);
        m_langRus->setChecked(!ukrainian);
    }
    reloadTemplates();
    setLocalDrive(m_local);
    m_name->setFocus();
}

TExSearchResult TF_Search::RunSearchDialog(bool subSearchOffered, int area)
{
    prepare(subSearchOffered, area);
    exec();
    m_docTypes->collapseToFirst();
    m_authors->collapseToFirst();
    return m_result;
}

TExSearchOptions TF_Search::options() const
{
    TExSearchOptions o;
    TSearchConditions &c = o.Conditions;
    o.TitleWords = m_name->currentText().trimmed();
    o.TitleMode = qMax(0, m_nameType->currentIndex());
    o.TextWords = m_text->isEnabled() ? m_text->currentText().trimmed() : QString();
    o.TextMode = qMax(0, m_textType->currentIndex()) + 1;
    o.Language = m_langUkr->isChecked() ? 4 : 5;
    const int area = m_area->currentIndex();
    o.SubSearch = area == SubSearchArea;
    c.Area = area > 0 && area < SubSearchArea ? area : 0;
    // Areas of words only: the attribute controls are off and say nothing.
    if (!attributesEnabled()) {
        return o;
    }
    o.ExcludeAmending = m_changed->isChecked();
    c.RegNumber = m_number->currentText().trimmed();
    c.RegNumberInTitles = !m_onlyReg->isChecked();
    c.AdoptedFrom = m_from->value();
    c.AdoptedTo = m_until->isChecked() ? m_to->value() : QDate();
    c.MuFrom = m_muFrom->value();
    c.MuTo = m_muUntil->isChecked() ? m_muTo->value() : QDate();
    c.MuNumber = m_muNumber->currentText().trimmed();
    c.DocTypeIds = m_docTypes->checkedIds();
    o.DocTypeNames = m_docTypes->checkedCaptions();
    for (const qint32 node : m_authors->checkedIds()) {
        for (const qint32 publisher : SearchOptions::publishersOfNode(node)) {
            if (!c.AuthorIds.contains(publisher)) {
                c.AuthorIds << publisher;
            }
        }
    }
    o.AuthorNames = m_authors->checkedCaptions();
    c.Status = qMax(0, m_status->checkedId());
    c.Special = qMax(0, m_type->checkedId());
    return o;
}

void TF_Search::setOptions(const TExSearchOptions &o)
{
    const TSearchConditions &c = o.Conditions;
    clearConditions();
    m_name->setEditText(o.TitleWords);
    m_nameType->setCurrentIndex(qBound(0, o.TitleMode, 2));
    if (m_text->isEnabled()) {
        m_text->setEditText(o.TextWords);
    }
    m_textType->setCurrentIndex(qBound(0, o.TextMode - 1, 1));
    m_langUkr->setChecked(o.Language == 4);
    m_langRus->setChecked(o.Language != 4);
    const int area = o.SubSearch ? SubSearchArea : c.Area;
    m_area->setCurrentIndex(area >= 0 && area < m_area->count() ? area : 0);
    m_changed->setChecked(o.ExcludeAmending);
    m_number->setEditText(c.RegNumber);
    m_onlyReg->setChecked(!c.RegNumberInTitles);
    m_from->setValue(c.AdoptedFrom);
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
    for (const qint32 id : c.AuthorIds) {
        for (const qint32 node : SearchOptions::nodesOfPublisher(id)) {
            m_authors->checkId(node);
        }
    }
    if (QAbstractButton *status = m_status->button(c.Status)) {
        status->setChecked(true);
    }
    if (QAbstractButton *type = m_type->button(c.Special)) {
        type->setChecked(true);
    }
    areaChanged();
}

QString TF_Search::currentDescription() const
{
    return SearchOptions::BuildSearchDescription(options(), m_language);
}

bool TF_Search::find()
{
    const TExSearchOptions o = options();
    if (o.isEmpty()) {
        tell(QStringLiteral("    ") + SearchText::text("SearchMsg", m_language) + QStringLiteral("    "));
        return false;
    }
    m_store.saveLast(o);
    for (QComboBox *box : {m_name, m_text, m_number, m_muNumber}) {
        addToHistory(box);
    }
    m_searched = true;
    m_restore->setEnabled(true);
    m_result.Accepted = true;
    m_result.Options = o;
    m_result.Description = SearchOptions::BuildSearchDescription(o, m_language);
    accept();
    return true;
}

void TF_Search::addToHistory(QComboBox *box)
{
    const QString text = box->currentText().trimmed();
    if (text.isEmpty()) {
        return;
    }
    const int existing = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (existing >= 0) {
        box->removeItem(existing);
    }
    box->insertItem(0, text);
    box->setCurrentIndex(0);
}

void TF_Search::reloadTemplates()
{
    const QString typed = m_template->currentText();
    const QSignalBlocker blocker(m_template);
    m_template->clear();
    m_template->addItems(m_store.templateNames());
    m_template->setCurrentIndex(-1);
    m_template->setEditText(typed);
}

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
    m_template->setEditText(name);
    tell(SearchText::text("msgShablon", m_language) + QLatin1Char('\n') + name);
    return true;
}

bool TF_Search::deleteTemplate()
{
    // An empty name never reaches the store: it would name every template at once.
    const QString name = m_template->currentText().trimmed();
    if (name.isEmpty()) {
        tell(SearchText::text("msgNoShablon", m_language));
        return false;
    }
    if (!m_store.templateNames().contains(name)) {
        tell(SearchText::text("msgUnknownShablon", m_language));
        return false;
    }
    if (!ask(SearchText::text("msgDelShablon", m_language).arg(name))) {
        return false;
    }
    m_store.removeTemplate(name);
    m_template->clearEditText();
    reloadTemplates();
    clearConditions();
    return true;
}

bool TF_Search::loadTemplate(const QString &name)
{
    const std::optional<TExSearchOptions> stored = m_store.loadTemplate(name);
    if (!stored) {
        clearConditions();
        return false;
    }
    setOptions(*stored);
    m_template->setEditText(name.trimmed());
    return true;
}

bool TF_Search::restorePrevious()
{
    const std::optional<TExSearchOptions> last = m_store.loadLast();
    if (!last) {
        return false;
    }
    setOptions(*last);
    return true;
}

void TF_Search::tell(const QString &message)
{
    if (showNotice) {
        showNotice(message);
    } else {
        QMessageBox::information(this, windowTitle(), message);
    }
}

bool TF_Search::ask(const QString &question)
{
    if (confirm) {
        return confirm(question);
    }
    return QMessageBox::question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool TF_Search::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_template->lineEdit()) {
        if (event->type() == QEvent::FocusIn && m_template->currentText().trimmed().isEmpty()) {
            m_template->setEditText(currentDescription());
            m_template->lineEdit()->selectAll();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter in the template box saves the template rather than searching.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                saveTemplate();
                return true;
            }
        }
    } else if ((watched == m_docTypeSearch || watched == m_authorSearch) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            (watched == m_docTypeSearch ? m_docTypes : m_authors)->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Search::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_name->setFocus();
}
