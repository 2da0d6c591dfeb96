#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The first start of a system install with no base: the user opens a folder that holds a base or
// has the demo base made, with its progress and a cancel.
class FirstBaseDialogs
{
    Q_DECLARE_TR_FUNCTIONS(FirstBaseDialogs)

public:
    // True once the program folder has a base to open; false when the user closed the offer.
    // `builder` is the base builder's executable.
    static bool offer(const QString &programFolder, const QString &builder, QWidget *parent = nullptr);

private:
    static bool buildDemo(const QString &programFolder, const QString &builder, QWidget *parent);
};
