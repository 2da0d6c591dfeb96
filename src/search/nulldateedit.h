#pragma once

#include <QDateEdit>

// A date box that may hold no date: empty, it shows nothing and gives an invalid date. Entering it
// empty starts it at today, so typing and the calendar begin from a real date.
class TNullDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit TNullDateEdit(QWidget *parent = nullptr);

    QDate value() const;
    void setValue(const QDate &date);
    void clearValue() { setValue(QDate()); }
    bool isNull() const { return !value().isValid(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void startAtToday();
};
