/*
 * Translates the caption first and then fills in %1, so a translation must keep that mark.
 */
#include "uitexts.h"

#include <QCoreApplication>

namespace UiText {

QString productCaption()
{
    return QCoreApplication::translate("UiText", "Tovira Нормативная база вер. %1").arg(ProgramVersion);
}

} // namespace UiText
