#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>

#include <viewer/builtinpages.h>
#include <viewer/tf_htmlviewer.h>

class QMdiArea;
class QMdiSubWindow;
class QWidget;
class TDM;
class TF_HTMLViewer;
class TSettings;
class TWindowBar;

// The windows of the program's own pages: the help pages, one window per page, and the card of the
// telephone directory, one window reused for every section.
class TPageWindows : public QObject
{
    Q_OBJECT

public:
    TPageWindows(TDM &dm, TSettings &settings, QMdiArea *area, TWindowBar &bar, QWidget *dialogParent, QObject *parent = nullptr);

    // A page of the help folder by its file name: its window brought to the front when it is open.
    // False when the page is not there (the user is told).
    bool openHelp(const QString &fileName);
    // A built-in page: its window brought to the front when it is open. A missing page opens
    // nothing; only the humor page tells the user so.
    QMdiSubWindow *openBuiltIn(BuiltInPages::Page page);

    // The card of a telephone directory section. A section without entries opens nothing; an
    // open card shows that it has none under the section's caption.
    TF_HTMLViewer *openTelephoneCard(qint32 section, const QString &caption);
    TF_HTMLViewer *telephoneCard() const;
    QMdiSubWindow *helpWindow(const QString &page) const;

Q_SIGNALS:
    void notice(const QString &message);
    void busyChanged(bool busy);
    // A built-in page's link to a document: it opens in a viewer window of its own.
    void documentRequested(const TDocumentRequest &request);

private:
    QMdiSubWindow *show(QWidget *content, const QString &caption, int picture);
    void bringToFront(QMdiSubWindow *window);

    TDM &m_dm;
    TSettings &m_settings;
    QMdiArea *m_area;
    TWindowBar &m_bar;
    QWidget *m_dialogParent;
    // Open help windows by their page's canonical path.
    QMap<QString, QPointer<QMdiSubWindow>> m_help;
    QMap<BuiltInPages::Page, QPointer<QMdiSubWindow>> m_builtIn;
    QPointer<TF_HTMLViewer> m_telephoneCard;
};
