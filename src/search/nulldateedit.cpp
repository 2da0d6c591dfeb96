/*
 * Keeps "no date" as the minimum date of the box, which value() and setValue() translate to and
 * from an invalid QDate.
 */
#include "nulldateedit.h"

#include <QCalendarWidget>

namespace {

// The day that stands for "no date": below any date a document carries.
const QDate s_none(1900, 1, 1);

} // namespace

TNullDateEdit::TNullDateEdit(QWidget *parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setMinimumDate(s_none);
    setMaximumDate(QDate(9999, 12, 31));
    // Qt shows this text while the date equals the minimum, so the minimum must stay s_none. It is
    // a space because an empty text turns the feature off.
    setSpecialValueText(QStringLiteral(" "));
    setDate(s_none);
}

QDate TNullDateEdit::value() const
{
    return date() == s_none ? QDate() : date();
}

void TNullDateEdit::setValue(const QDate &value)
{
    setDate(value.isValid() && value > s_none ? value : s_none);
}

void TNullDateEdit::startAtToday()
{
    if (isNull() && isEnabled()) {
        setDate(QDate::currentDate());
    }
}

void TNullDateEdit::focusInEvent(QFocusEvent *event)
{
    startAtToday();
    QDateEdit::focusInEvent(event);
}

void TNullDateEdit::mousePressEvent(QMouseEvent *event)
{
    startAtToday();
    QDateEdit::mousePressEvent(event);
}
