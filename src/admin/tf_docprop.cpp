/*
 * Edits one document's attributes, relations and body in a window that is hidden on closing and
 * used again for the next document. OpenDocument reads the properties through m_store, fill puts
 * them into the boxes, and collect turns the boxes back into a TDocProps. m_loaded is the state
 * last read or saved; comparing it with collect tells whether there is unsaved input. Attributes
 * are written on saving, while relation edits and a loaded body go to the store at once. Outcomes
 * of these writes pass through report, which shows a refusal, and documentChanged follows a
 * successful change.
 */
#include "tf_docprop.h"

#include "relationgrid.h"

#include <data/adminright.h>
#include <data/tdm.h>
#include <search/nulldateedit.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// "Поверх всех окон" is remembered for the whole run and is on at the start.
bool s_stayOnTop = true;

// The tab order of the relation pages. It must agree with pageIndex, with the object names built
// from it and with the titles set in retranslate, where tab 0 is the general page.
constexpr RelationPage s_pages[] = {RelationPage::Replaces, RelationPage::Amendments, RelationPage::ReplacedBy};

int pageIndex(RelationPage page)
{
    return page == RelationPage::Replaces ? 0 : page == RelationPage::Amendments ? 1 : 2;
}

// An empty box keeps a value the base holds as null.
std::optional<QString> kept(const QString &edited, const std::optional<QString> &original)
{
    // Null and empty are told apart so that an untouched box does not count as a change: null with
    // an empty box stays null, while "12" cleared by the user becomes an empty string, not null.
    if (edited.isEmpty() && !original) {
        return std::nullopt;
    }
    return edited;
}

std::optional<bool> keptFlag(bool checked, const std::optional<bool> &original)
{
    // An unchecked box stands for both null and false. Null left unchecked stays null, true
    // unchecked becomes false, and a checked box gives true whatever was read.
    if (!checked && !original) {
        return std::nullopt;
    }
    return checked;
}

// The order of the texts is the order of the radio button ids, 0 to 7. The index is not checked,
// so the caller must stay in that range.
QString bodyKindText(int choice)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("TF_DocProp", "Web-Страница (HTML, HTM)"), QT_TRANSLATE_NOOP("TF_DocProp", "Документ Word (DOC, RTF)"),
        QT_TRANSLATE_NOOP("TF_DocProp", "Документ Excel (XLS)"),     QT_TRANSLATE_NOOP("TF_DocProp", "Документ DJVU"),
        QT_TRANSLATE_NOOP("TF_DocProp", "Документ PDF"),             QT_TRANSLATE_NOOP("TF_DocProp", "Текстовый документ (TXT)"),
        QT_TRANSLATE_NOOP("TF_DocProp", "Рисунок (JPG, GIF, BMP)"),  QT_TRANSLATE_NOOP("TF_DocProp", "Рисунок (TIFF)"),
    };
    return QCoreApplication::translate("TF_DocProp", texts[choice]);
}

} // namespace

TF_DocProp::TF_DocProp(TDM &dm, DataLanguage titles, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_dm(dm)
    , m_store(dm)
    , m_titles(titles)
{
    setObjectName(QStringLiteral("TF_DocProp"));
    // Closing hides the window and keeps it alive, with its boxes and m_loaded, so input typed
    // before closing is still there when the same document is opened again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // "No" is both the default and the escape button, so Enter pressed in haste or a closed
    // question does not count as consent.
    m_ask = [this](const QString &question) {
        QMessageBox box(QMessageBox::Question, windowTitle(), question, QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    };
    m_pickFile = [this](const QString &filter) { return QFileDialog::getOpenFileName(this, tr("Загрузить текст документа"), QString(), filter); };

    auto *layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    m_pages->addTab(generalPage(), QString());
    // relationPage also fills m_grids, which retranslate walks through; the pages must therefore
    // be built before the first retranslate.
    for (const RelationPage page : s_pages) {
        m_pages->addTab(relationPage(page), QString());
    }
    layout->addWidget(m_pages, 1);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lMessage"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    layout->addWidget(m_message);

    auto *buttons = new QHBoxLayout;
    m_onTop = new QCheckBox(this);
    m_onTop->setObjectName(QStringLiteral("chbOnTop"));
    m_onTop->setChecked(s_stayOnTop);
    // The clicked signal comes from the user's action and not from setChecked, so setting the box
    // above does not touch the window flags.
    connect(m_onTop, &QCheckBox::clicked, this, [this](bool on) {
        s_stayOnTop = on;
        applyStayOnTop();
    });
    m_loadBody = new QPushButton(this);
    m_loadBody->setObjectName(QStringLiteral("btLoadBody"));
    connect(m_loadBody, &QPushButton::clicked, this, &TF_DocProp::loadBody);
    m_info = new QPushButton(this);
    m_info->setObjectName(QStringLiteral("btInfo"));
    connect(m_info, &QPushButton::clicked, this, [this] {
        // The card is requested after a successful save, so that it can show what was just typed;
        // a refused save leaves the editor open with the reason.
        if (SaveDocumentProperties()) {
            Q_EMIT cardRequested(m_id);
        }
    });
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOk"));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &TF_DocProp::accept);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(m_onTop);
    buttons->addStretch(1);
    buttons->addWidget(m_loadBody);
    buttons->addWidget(m_info);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    // The widgets were made without texts; this first call gives them theirs, and later calls
    // renew them on a language change.
    retranslate();
    resize(820, 640);
}

TF_DocProp::~TF_DocProp() = default;

QWidget *TF_DocProp::generalPage()
{
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("tsGeneral"));
    auto *form = new QFormLayout(page);
    // A label names its field, for a screen reader as for the eye.
    const auto label = [this](const char *text, QWidget *field = nullptr) {
        auto *l = new QLabel(this);
        // Only the source text is remembered here; retranslate looks up its translation. The
        // pointer is stored as it is, so it must come from a string literal.
        m_texts << std::make_pair(static_cast<QObject *>(l), text);
        if (field) {
            l->setBuddy(field);
        }
        return l;
    };
    m_name = new QPlainTextEdit(page);
    m_name->setObjectName(QStringLiteral("eName"));
    m_name->setMaximumHeight(70);
    m_nameRu = new QPlainTextEdit(page);
    m_nameRu->setObjectName(QStringLiteral("eNameRu"));
    m_nameRu->setMaximumHeight(70);
    form->addRow(label(QT_TR_NOOP("Наименование украинское:"), m_name), m_name);
    form->addRow(label(QT_TR_NOOP("Наименование русское:"), m_nameRu), m_nameRu);

    m_number = new QLineEdit(page);
    m_number->setObjectName(QStringLiteral("eNumber"));
    m_number->setMaxLength(70);
    m_numberMu = new QLineEdit(page);
    m_numberMu->setObjectName(QStringLiteral("eNumberMu"));
    m_numberMu->setMaxLength(40);
    auto *numbers = new QHBoxLayout;
    numbers->addWidget(m_number, 1);
    numbers->addWidget(label(QT_TR_NOOP("Номер минюста:"), m_numberMu));
    numbers->addWidget(m_numberMu, 1);
    form->addRow(label(QT_TR_NOOP("Номер:"), m_number), numbers);

    const auto dateBox = [page](const char *name) {
        auto *box = new TNullDateEdit(page);
        box->setObjectName(QLatin1String(name));
        box->setCalendarPopup(true);
        return box;
    };
    m_dateVed = dateBox("eDateVed");
    m_dateMu = dateBox("eDateMu");
    m_dateActual = dateBox("eDateActual");
    m_dateInput = dateBox("eDateInput");
    auto *dates = new QGridLayout;
    dates->addWidget(label(QT_TR_NOOP("Дата принятия:"), m_dateVed), 0, 0);
    dates->addWidget(m_dateVed, 0, 1);
    dates->addWidget(label(QT_TR_NOOP("Дата минюста:"), m_dateMu), 0, 2);
    dates->addWidget(m_dateMu, 0, 3);
    dates->addWidget(label(QT_TR_NOOP("Дата актуальности:"), m_dateActual), 1, 0);
    dates->addWidget(m_dateActual, 1, 1);
    dates->addWidget(label(QT_TR_NOOP("Введен в действие:"), m_dateInput), 1, 2);
    dates->addWidget(m_dateInput, 1, 3);
    form->addRow(dates);

    auto *statusBox = new QGroupBox(page);
    m_texts << std::make_pair(static_cast<QObject *>(statusBox), QT_TR_NOOP("Статус"));
    auto *statusLayout = new QHBoxLayout(statusBox);
    m_status = new QButtonGroup(this);
    const char *statuses[] = {QT_TR_NOOP("Действующий"), QT_TR_NOOP("Утратил действие"), QT_TR_NOOP("Не вступил в силу")};
    // Button ids 0 to 2 stand for stored statuses 1 to 3; fill subtracts one and collect adds it
    // back.
    for (int i = 0; i < 3; ++i) {
        auto *radio = new QRadioButton(statusBox);
        radio->setObjectName(QStringLiteral("rbStatus%1").arg(i));
        m_texts << std::make_pair(static_cast<QObject *>(radio), statuses[i]);
        m_status->addButton(radio, i);
        statusLayout->addWidget(radio);
    }
    auto *flags = new QVBoxLayout;
    m_actual = new QCheckBox(page);
    m_actual->setObjectName(QStringLiteral("chbActual"));
    m_texts << std::make_pair(static_cast<QObject *>(m_actual), QT_TR_NOOP("Актуальный"));
    m_special = new QCheckBox(page);
    m_special->setObjectName(QStringLiteral("chbSpecial"));
    m_texts << std::make_pair(static_cast<QObject *>(m_special), QT_TR_NOOP("Специальный"));
    flags->addWidget(m_actual);
    flags->addWidget(m_special);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(statusBox, 1);
    statusRow->addLayout(flags);
    form->addRow(statusRow);

    m_fondNum = new QLineEdit(page);
    m_fondNum->setObjectName(QStringLiteral("eFondNum"));
    m_fondNum->setMaxLength(25);
    m_fondExists = new QCheckBox(page);
    m_fondExists->setObjectName(QStringLiteral("chbFondExists"));
    m_texts << std::make_pair(static_cast<QObject *>(m_fondExists), QT_TR_NOOP("Наличие в базе"));
    auto *fond = new QHBoxLayout;
    fond->addWidget(m_fondNum, 1);
    fond->addWidget(m_fondExists);
    form->addRow(label(QT_TR_NOOP("Номер в базе:"), m_fondNum), fond);

    auto *kindBox = new QGroupBox(page);
    kindBox->setObjectName(QStringLiteral("rgBodyType"));
    m_texts << std::make_pair(static_cast<QObject *>(kindBox), QT_TR_NOOP("Тип текста документа"));
    auto *kinds = new QGridLayout(kindBox);
    m_bodyKind = new QButtonGroup(this);
    for (int choice = 0; choice < 8; ++choice) {
        auto *radio = new QRadioButton(kindBox);
        radio->setObjectName(QStringLiteral("rbBodyType%1").arg(choice));
        m_bodyKind->addButton(radio, choice);
        // Three buttons to a column, filled downwards: choice 5 lands in row 2 of column 1, choice
        // 7 in row 1 of column 2. The captions are set in retranslate.
        kinds->addWidget(radio, choice % 3, choice / 3);
    }
    form->addRow(kindBox);
    // The sort index has no box of its own on the page; it is kept as read.
    m_sortIndex = new QLineEdit(page);
    m_sortIndex->setObjectName(QStringLiteral("eSortIndex"));
    m_sortIndex->hide();

    m_note = new QPlainTextEdit(page);
    m_note->setObjectName(QStringLiteral("eNote"));
    m_note->setMaximumHeight(90);
    form->addRow(label(QT_TR_NOOP("Примечание:"), m_note), m_note);
    return page;
}

QWidget *TF_DocProp::relationPage(RelationPage page)
{
    auto *widget = new QWidget(this);
    auto *layout = new QVBoxLayout(widget);
    auto *grid = new TRelationGrid(widget);
    grid->setObjectName(QStringLiteral("grRelations%1").arg(pageIndex(page)));
    m_grids[pageIndex(page)] = grid;
    layout->addWidget(grid, 1);
    connect(grid, &TRelationGrid::documentsDropped, this, [this, page](const QList<int> &ids) { dropDocuments(page, ids); });
    connect(grid, &TRelationGrid::deleteRequested, this, [this, page] { removeCurrent(page); });
    // A cell edit is written at once, without waiting for the Ok button. When the store refuses
    // it, the rows are read again, so the grid drops the refused value and shows what is stored.
    connect(grid, &TRelationGrid::rowEdited, this, [this, page](qint32 rowId, const QString &note, const QDate &date) {
        if (report(m_store.updateRelation(page, rowId, note, date))) {
            Q_EMIT documentChanged(m_id);
        } else {
            reloadRelations(page);
        }
    });
    auto *buttons = new QHBoxLayout;
    auto *add = new QPushButton(widget);
    add->setObjectName(QStringLiteral("btAddRecord%1").arg(pageIndex(page)));
    m_texts << std::make_pair(static_cast<QObject *>(add), QT_TR_NOOP("Добавить запись"));
    connect(add, &QPushButton::clicked, this, [this, page] { addFreeText(page); });
    buttons->addWidget(add);
    // This page alone has a second way to add a record: the same addFreeText, called with
    // cancelling set.
    if (page == RelationPage::ReplacedBy) {
        auto *cancel = new QPushButton(widget);
        cancel->setObjectName(QStringLiteral("btCancelDocument"));
        m_texts << std::make_pair(static_cast<QObject *>(cancel), QT_TR_NOOP("Отменить действие документа"));
        connect(cancel, &QPushButton::clicked, this, [this, page] { addFreeText(page, true); });
        buttons->addWidget(cancel);
    }
    auto *remove = new QPushButton(widget);
    remove->setObjectName(QStringLiteral("btDelRecord%1").arg(pageIndex(page)));
    m_texts << std::make_pair(static_cast<QObject *>(remove), QT_TR_NOOP("Удалить запись"));
    connect(remove, &QPushButton::clicked, this, [this, page] { removeCurrent(page); });
    buttons->addWidget(remove);
    buttons->addStretch(1);
    auto *hint = new QLabel(widget);
    m_texts << std::make_pair(static_cast<QObject *>(hint), QT_TR_NOOP("Перетащите документы из списка в таблицу."));
    buttons->addWidget(hint);
    layout->addLayout(buttons);
    return widget;
}

void TF_DocProp::retranslate()
{
    // The title holds the document's number, so this must run again after m_id changes;
    // OpenDocument does that. An m_id of 0 means no document yet.
    setWindowTitle(m_id ? tr("Свойства документа %1").arg(m_id) : tr("Свойства документа"));
    m_pages->setTabText(0, tr("Общие"));
    m_pages->setTabText(1, tr("Заменяет"));
    m_pages->setTabText(2, tr("Изменения и дополнения"));
    m_pages->setTabText(3, tr("Заменен на.../отменен"));
    // Labels, buttons of all kinds and group boxes take their text through different setters. An
    // object of another class put into m_texts would be passed over silently.
    for (const auto &[object, text] : std::as_const(m_texts)) {
        if (auto *l = qobject_cast<QLabel *>(object)) {
            l->setText(tr(text));
        } else if (auto *b = qobject_cast<QAbstractButton *>(object)) {
            b->setText(tr(text));
        } else if (auto *g = qobject_cast<QGroupBox *>(object)) {
            g->setTitle(tr(text));
        }
    }
    for (int choice = 0; choice < 8; ++choice) {
        m_bodyKind->button(choice)->setText(bodyKindText(choice));
    }
    for (TRelationGrid *grid : m_grids) {
        grid->retranslate();
    }
    m_onTop->setText(tr("Поверх всех окон"));
    m_loadBody->setText(tr("Загрузить текст документа"));
    m_info->setText(tr("Информация"));
    m_ok->setText(tr("&Ок"));
    m_cancel->setText(tr("О&тмена"));
}

void TF_DocProp::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TF_DocProp::keyPressEvent(QKeyEvent *event)
{
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TF_DocProp::enterEvent(QEnterEvent *event)
{
    // The editor sits beside the list documents are dragged from: pointing at it brings it up.
    raise();
    activateWindow();
    QWidget::enterEvent(event);
}

void TF_DocProp::applyStayOnTop()
{
    // Changing a window flag hides the window, so its visibility is read before the change and
    // restored after it. A window that was hidden stays hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, m_onTop->isChecked());
    if (visible) {
        show();
    }
}

TRelationGrid *TF_DocProp::grid(RelationPage page) const
{
    return m_grids[pageIndex(page)];
}

bool TF_DocProp::hasUnsavedInput() const
{
    // False until a document has been read. The chosen body kind does not count, since collect
    // does not take it from the radio buttons.
    return m_loaded && collect() != *m_loaded;
}

TF_DocProp::Opened TF_DocProp::OpenDocument(qint32 id)
{
    // The question is asked only when another document would replace unsaved input. Without
    // consent the old document is brought forward and nothing of it is changed.
    if (hasUnsavedInput() && id != m_id
        && !m_ask(tr("Изменения документа %1 не сохранены. Открыть документ %2 без них?").arg(m_id).arg(id))) {
        show();
        raise();
        return Opened::Kept;
    }
    // The same document again: what was typed and not yet saved stays.
    if (id == m_id && hasUnsavedInput()) {
        show();
        raise();
        activateWindow();
        return Opened::Yes;
    }
    // Nothing in the form is touched until the read has succeeded: on an exception or a missing
    // document m_id, the boxes and m_loaded still belong to the former document.
    std::optional<TDocProps> props;
    try {
        props = m_store.read(id);
    } catch (const std::exception &error) {
        showMessage(tr("Не удалось прочитать документ %1: %2").arg(id).arg(QString::fromUtf8(error.what())), true);
        // The window may be hidden at this moment, so the text also goes out as a signal.
        Q_EMIT notified(m_message->text());
        return Opened::NoDocument;
    }
    if (!props) {
        return Opened::NoDocument;
    }
    // The new id comes before reloadRelations and retranslate, which both use it.
    m_id = id;
    // The old message goes first, because the relation reading and applyRight below may put up a
    // new one.
    m_message->hide();
    fill(*props);
    // The comparison base is what the boxes give back, not what was read. A box may alter a value,
    // as when a line edit cuts a text at its maximum length, and the fresh document would then
    // look edited.
    m_loaded = collect();
    for (const RelationPage page : s_pages) {
        reloadRelations(page);
    }
    applyRight();
    retranslate();
    // Setting the flag may hide the window; the show below brings it back.
    setWindowFlag(Qt::WindowStaysOnTopHint, m_onTop->isChecked());
    show();
    raise();
    activateWindow();
    return Opened::Yes;
}

void TF_DocProp::applyRight()
{
    const TAdminRight &right = m_dm.adminRight();
    // The information button is among these because it saves before it asks for the card.
    for (QWidget *w : {static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_loadBody), static_cast<QWidget *>(m_info)}) {
        w->setEnabled(right.CanWrite);
    }
    for (TRelationGrid *grid : m_grids) {
        // Set both ways on each opening, so a grid closed for writing opens again once the right
        // is there.
        grid->setAcceptDrops(right.CanWrite);
        grid->setEditTriggers(right.CanWrite ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                             : QAbstractItemView::NoEditTriggers);
    }
    if (!right.CanWrite) {
        showMessage(right.Reason, true);
    }
}

void TF_DocProp::fill(const TDocProps &props)
{
    m_name->setPlainText(props.Name.value_or(QString()));
    m_nameRu->setPlainText(props.NameRu.value_or(QString()));
    m_number->setText(props.NumberVed.value_or(QString()));
    m_numberMu->setText(props.NumberMu.value_or(QString()));
    m_dateVed->setValue(props.DateVed);
    m_dateMu->setValue(props.DateMu);
    m_dateActual->setValue(props.DateActual);
    m_dateInput->setValue(props.DateInput);
    // Statuses 1 to 3 select buttons 0 to 2. Null or a value outside the range selects none, and
    // collect then returns the original status, so a stored 7 stays 7.
    setStatusChoice(props.Status && *props.Status >= 1 && *props.Status <= 3 ? *props.Status - 1 : -1);
    m_actual->setChecked(props.Actual.value_or(false));
    m_special->setChecked(props.Special.value_or(false));
    m_fondNum->setText(props.FondNum.value_or(QString()));
    m_fondExists->setChecked(props.FondExists.value_or(false));
    // The choice returned must be one of the ids 0 to 7, as button() gives null for an unknown id.
    m_bodyKind->button(TDocPropStore::choiceOfBodyType(props.BodyType))->setChecked(true);
    m_sortIndex->setText(props.SortIndex ? QString::number(*props.SortIndex) : QString());
    m_note->setPlainText(props.DocInfo.value_or(QString()));
    // Red while the document has no body to show.
    m_loadBody->setStyleSheet(props.HasBody ? QString() : QStringLiteral("color: #c00000;"));
    // collect starts from m_loaded, so it has to hold the new document before OpenDocument calls
    // collect.
    m_loaded = props;
}

void TF_DocProp::setStatusChoice(int choice)
{
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while all are cleared. A choice outside 0 to 2 leaves none selected.
    m_status->setExclusive(false);
    for (QAbstractButton *button : m_status->buttons()) {
        button->setChecked(false);
    }
    m_status->setExclusive(true);
    if (choice >= 0 && choice < 3) {
        m_status->button(choice)->setChecked(true);
    }
}

int TF_DocProp::statusChoice() const
{
    // Gives -1 when no status is selected.
    return m_status->checkedId();
}

void TF_DocProp::setTitle(const QString &name)
{
    m_name->setPlainText(name);
}

TDocProps TF_DocProp::collect() const
{
    // Starting from the loaded copy carries over the fields not set below, such as BodyType and
    // HasBody. With nothing loaded, the defaults of TDocProps are the base.
    TDocProps props = m_loaded.value_or(TDocProps());
    const TDocProps original = m_loaded.value_or(TDocProps());
    props.Name = kept(m_name->toPlainText(), original.Name);
    props.NameRu = kept(m_nameRu->toPlainText(), original.NameRu);
    props.NumberVed = kept(m_number->text(), original.NumberVed);
    props.NumberMu = kept(m_numberMu->text(), original.NumberMu);
    props.DateVed = m_dateVed->value();
    props.DateMu = m_dateMu->value();
    props.DateActual = m_dateActual->value();
    props.DateInput = m_dateInput->value();
    const int status = m_status->checkedId();
    props.Status = status >= 0 ? std::optional<int>(status + 1) : original.Status;
    props.Actual = keptFlag(m_actual->isChecked(), original.Actual);
    props.Special = keptFlag(m_special->isChecked(), original.Special);
    props.FondNum = kept(m_fondNum->text(), original.FondNum);
    props.FondExists = keptFlag(m_fondExists->isChecked(), original.FondExists);
    bool isNumber = false;
    const int sortIndex = m_sortIndex->text().trimmed().toInt(&isNumber);
    // Text that is not a number gives 0 where an index was read and null where there was none. So
    // 5 comes back as 5, and an empty box over null stays null.
    props.SortIndex = isNumber ? std::optional<int>(sortIndex) : (original.SortIndex ? std::optional<int>(0) : std::nullopt);
    props.DocInfo = kept(m_note->toPlainText(), original.DocInfo);
    return props;
}

void TF_DocProp::showMessage(const QString &text, bool error)
{
    m_message->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
    m_message->setText(text);
    // An empty text hides the label instead of leaving a blank line.
    m_message->setVisible(!text.isEmpty());
}

// The common end of the store's writes. A refusal is shown and signalled, and the caller gets
// false; success clears the former message and moves the status buttons when the outcome says that
// the write changed the status.
bool TF_DocProp::report(const TEditOutcome &outcome)
{
    if (!outcome.ok()) {
        showMessage(outcome.error, true);
        Q_EMIT notified(outcome.error);
        return false;
    }
    m_message->hide();
    if (outcome.statusToRepealed) {
        setStatusChoice(1);
    } else if (outcome.statusToInForce) {
        setStatusChoice(0);
    }
    return true;
}

bool TF_DocProp::SaveDocumentProperties()
{
    if (!m_loaded) {
        return false;
    }
    const TDocProps props = collect();
    if (!report(m_store.save(props))) {
        return false;
    }
    // What was saved becomes the new comparison base, so the input no longer counts as unsaved.
    // After a refusal the old base stays, and so does what was typed.
    m_loaded = props;
    Q_EMIT documentChanged(m_id);
    return true;
}

void TF_DocProp::accept()
{
    // A refused save keeps the window open, with the reason and the input in view.
    if (SaveDocumentProperties()) {
        close();
    }
}

void TF_DocProp::reloadRelations(RelationPage page)
{
    try {
        // The rows are read before setRows is entered, so when reading throws, the grid keeps the
        // rows it had.
        grid(page)->setRows(m_store.relations(page, m_id, m_titles));
    } catch (const std::exception &error) {
        showMessage(tr("Не удалось прочитать связи документа: %1").arg(QString::fromUtf8(error.what())), true);
    }
}

void TF_DocProp::dropDocuments(RelationPage page, const QList<int> &ids)
{
    bool changed = false;
    for (const int other : ids) {
        const TEditOutcome outcome = m_store.link(page, m_id, other);
        if (!report(outcome)) {
            // The first refusal ends the drop, but links already made stay. With three ids where
            // the second is refused, the first is linked and the third is not tried.
            break;
        }
        // An outcome can be ok without being Done; such a one does not count as a change.
        changed = changed || outcome.kind == TEditOutcome::Kind::Done;
    }
    // Runs after a refusal too, so that links made before it appear. It does not hide the
    // refusal's message when the reading succeeds.
    reloadRelations(page);
    if (changed) {
        // One signal for the whole drop, however many documents were linked.
        Q_EMIT documentChanged(m_id);
    }
}

void TF_DocProp::addFreeText(RelationPage page, bool cancelling)
{
    if (report(m_store.addFreeText(page, m_id, cancelling))) {
        Q_EMIT documentChanged(m_id);
    }
    reloadRelations(page);
}

void TF_DocProp::removeCurrent(RelationPage page)
{
    TRelationGrid *g = grid(page);
    const qint32 rowId = g->currentRowId();
    // A row id of 0 means no current row, so there is nothing to ask about or delete.
    if (g->rowCount() == 0 || rowId == 0) {
        return;
    }
    // Only an explicit "Да" deletes: "Нет", Escape and closing the question keep the row.
    if (!m_ask(tr("Удалить запись? Вы уверены?"))) {
        return;
    }
    if (report(m_store.removeRelation(page, m_id, rowId))) {
        Q_EMIT documentChanged(m_id);
    }
    reloadRelations(page);
}

void TF_DocProp::loadBody()
{
    // With no kind selected checkedId gives -1, which is raised to 0, the first kind.
    const int choice = qMax(0, m_bodyKind->checkedId());
    const QString file = m_pickFile(TDocPropStore::fileFilter(choice));
    // An empty name means that the choice of a file was cancelled; nothing has been changed yet.
    if (file.isEmpty()) {
        return;
    }
    setCursor(Qt::WaitCursor);
    const TBodyOutcome outcome = m_store.loadBody(m_id, TDocPropStore::bodyTypeOfChoice(choice), file);
    unsetCursor();
    // This also hides the former message, so it must come before the summary is shown below.
    if (!report(outcome)) {
        return;
    }
    QString text = tr("Текст документа сохранён: рисунков записано %1, взято из базы %2.").arg(outcome.picturesStored).arg(outcome.picturesReused);
    if (!outcome.refused.isEmpty()) {
        text += QLatin1Char('\n') + tr("Не взяты ссылки на рисунки:") + QLatin1Char('\n') + outcome.refused.join(QLatin1Char('\n'));
    }
    // The body is stored even when some picture links were refused. The summary then lists them,
    // is shown as an error and is signalled as well; otherwise it is just shown in the window.
    showMessage(text, !outcome.refused.isEmpty());
    if (!outcome.refused.isEmpty()) {
        Q_EMIT notified(text);
    }
    // The kind is the body's now; what else was typed stays as typed.
    if (m_loaded) {
        // The base gets the new kind because collect copies BodyType from it; a later save would
        // otherwise carry the old one. The other fields of the base stay, so unsaved input is
        // still recognised as such.
        m_loaded->BodyType = TDocPropStore::bodyTypeOfChoice(choice);
        m_loaded->HasBody = true;
    }
    // The document has a body now, so the red set by fill is taken off.
    m_loadBody->setStyleSheet(QString());
    Q_EMIT documentChanged(m_id);
}
