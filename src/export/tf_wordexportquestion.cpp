/*
 * Asks whether an export goes into the Word document that is already open or into a new one, and
 * whether to repeat that choice without asking. The static entry point runs the dialog modally;
 * each button ends it through done() with its own code, which exec() hands back. Texts are set in
 * one place, so construction and a language change share the same path.
 */
#include "tf_wordexportquestion.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_WordExportQuestion::TF_WordExportQuestion(const QString &collectionFile, QWidget *parent)
    : QDialog(parent)
    , m_file(collectionFile)
{
    setObjectName(QStringLiteral("TF_WordExportQuestion"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("lblQuestion"));
    QFont bold = m_label->font();
    bold.setBold(true);
    m_label->setFont(bold);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    auto *buttons = new QHBoxLayout;
    m_open = new QPushButton(this);
    m_open->setObjectName(QStringLiteral("btOpen"));
    m_new = new QPushButton(this);
    m_new->setObjectName(QStringLiteral("btNew"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));
    for (QPushButton *button : {m_open, m_new, m_cancel}) {
        // Without this, a focused button in a QDialog would take over Enter; now Enter goes to the
        // default button, set below.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    m_open->setDefault(true);
    layout->addLayout(buttons);
    m_always = new QCheckBox(this);
    m_always->setObjectName(QStringLiteral("chkNoShowAnother"));
    layout->addWidget(m_always);
    connect(m_open, &QPushButton::clicked, this, [this] { done(Open); });
    connect(m_new, &QPushButton::clicked, this, [this] { done(New); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { done(Cancel); });
    // Must follow the creation of every widget, since it writes to all of them, and precede the
    // sizing, since sizeHint() depends on the texts.
    retranslate();
    setMinimumWidth(424);
    setFixedSize(sizeHint().expandedTo(QSize(424, 82)));
}

bool TF_WordExportQuestion::always() const
{
    return m_always->isChecked();
}

int TF_WordExportQuestion::AskExportTarget(const QString &collectionFile, QWidget *parent, bool *always)
{
    TF_WordExportQuestion question(collectionFile, parent);
    const int answer = question.exec();
    // Esc and the close button reject: that is "Отмена".
    const int result = answer == Open || answer == New ? answer : Cancel;
    // The pointer may be null. A ticked box counts only with a real choice: ticked plus Cancel
    // yields false.
    if (always) {
        *always = result != Cancel && question.always();
    }
    return result;
}

void TF_WordExportQuestion::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void TF_WordExportQuestion::retranslate()
{
    setWindowTitle(tr("Экспорт в Word"));
    // Translations must keep %1, which receives the path after the lookup.
    m_label->setText(tr("Существует открытый документ Word:\n%1\nЭкспортировать в:").arg(QDir::toNativeSeparators(m_file)));
    m_open->setText(tr("Открытый"));
    m_new->setText(tr("Новый"));
    m_cancel->setText(tr("Отмена"));
    m_always->setText(tr("Всегда поступать таким образом"));
}
