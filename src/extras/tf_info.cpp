/*
 * Shows the information notes in one reusable window that changes between a tip popup and a
 * warning with a title bar. ShowInfoNote hides the window, sets the number, fills the texts,
 * applies the layout and then places and shows it. The number it sets decides which switch the
 * check box and its label write to the settings, and whether a mouse press closes the window.
 */
#include "tf_info.h"

#include "infonotes.h"

#include <QCheckBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

// QSettings cannot be copied, so m_store refers to the caller's object, which must outlive this
// window.
TF_Info::TF_Info(QSettings &store, QWidget *owner)
    : QFrame(owner, Qt::Popup)
    , m_store(store)
{
    setObjectName(QStringLiteral("TF_Info"));
    lCaption = new QLabel(this);
    QFont bold = lCaption->font();
    bold.setBold(true);
    lCaption->setFont(bold);
    lText = new QLabel(this);
    lText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    chbDontShow = new QCheckBox(this);
    lDontShow = new QLabel(this);
    lDontShow->setCursor(Qt::PointingHandCursor);
    // QLabel has no click signal, so its mouse release is caught in eventFilter.
    lDontShow->installEventFilter(this);
    // The box alone only turns the switch over: checked means the warning stays away.
    connect(chbDontShow, &QCheckBox::toggled, this, [this](bool checked) { InfoNotes::SetInfoNoteEnabled(m_store, m_number, !checked); });

    auto *switchRow = new QHBoxLayout;
    switchRow->setContentsMargins(0, 0, 0, 0);
    switchRow->addWidget(chbDontShow);
    switchRow->addWidget(lDontShow, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->addWidget(lCaption);
    layout->addWidget(lText, 1);
    layout->addLayout(switchRow);
    fillTexts();
}

void TF_Info::layOutAs(bool warning)
{
    // Changing the window flags hides the window and may recreate it, so the position is kept and
    // put back.
    const QPoint keep = pos();
    if (warning) {
        setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        // Clears the tooltip colours that an earlier tip may have left on this window.
        setPalette(QPalette());
        setAutoFillBackground(false);
        setFrameStyle(QFrame::NoFrame);
    } else {
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        QPalette tip = palette();
        tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
        tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
        setPalette(tip);
        setAutoFillBackground(true);
        setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    move(keep);
    lText->setWordWrap(warning);
    chbDontShow->setVisible(warning);
    lDontShow->setVisible(warning);
    // A tip whose hint is 400 by 150 becomes 400 by 189. The explicit resize also shrinks the
    // window again when a tip follows the larger warning.
    const QSize size = warning ? InfoNotes::WarningSize : InfoNotes::TipSize;
    setMinimumSize(size);
    // A tip does not wrap its lines: a font wider than the one the notes were written for makes
    // the window wider, never cuts a line.
    resize(warning ? size : size.expandedTo(sizeHint()));
}

void TF_Info::fillTexts()
{
    setWindowTitle(tr("Информация"));
    lDontShow->setText(tr("Закрыть и больше не отображать"));
    lCaption->setText(InfoNotes::caption(m_number));
    lText->setText(InfoNotes::text(m_number));
}

void TF_Info::ShowInfoNote(int number, const QPoint &point)
{
    // An unknown number leaves a note already on the screen as it is.
    if (!InfoNotes::exists(number)) {
        return;
    }
    hide();
    m_number = number;
    {
        // m_number is already the new note. Without the blocker, clearing a checked box would fire
        // toggled(false) and store that note as switched on.
        const QSignalBlocker quiet(chbDontShow);
        chbDontShow->setChecked(false);
    }
    fillTexts();
    const bool warning = InfoNotes::isWarning(number);
    // Before the placing, because tipPosition needs the final size to keep the tip within the
    // screen's right edge.
    layOutAs(warning);
    if (number == 12 || warning) {
        move(point);
    } else {
        const QPoint cursor = QCursor::pos();
        const QScreen *screen = QGuiApplication::screenAt(cursor);
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        move(InfoNotes::tipPosition(cursor, screen ? screen->geometry() : QRect(0, 0, 1024, 768), size()));
    }
    show();
    if (warning) {
        raise();
    }
}

void TF_Info::mousePressEvent(QMouseEvent *event)
{
    // A press closes a tip, while a warning stays until its close button, its label or Escape is
    // used.
    if (!InfoNotes::isWarning(m_number)) {
        close();
        return;
    }
    QFrame::mousePressEvent(event);
}

void TF_Info::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

bool TF_Info::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lDontShow && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Written directly, so the label switches the note off whether or not the box is checked.
        InfoNotes::SetInfoNoteEnabled(m_store, m_number, false);
        close();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TF_Info::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        fillTexts();
    }
    QFrame::changeEvent(event);
}
