#pragma once

#include "documentlistmodel.h"
#include "listsortstate.h"

#include <app/datalanguage.h>
#include <core/records.h>

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class TDocumentSectionsBox;
class TRowSettler;
class TSettings;

// What the context menu may offer of the focused document, as the program answers it.
struct TListDocumentCommands
{
    bool personalFolders = false; // the program runs from a local drive
    bool wordExport = false;
    std::function<bool(qint32 id)> hasPicture;
    // The administrator's "Свойства": shown only where the base grants the right (AdminRight).
    bool properties = false;
};

// The list window: the documents of one list in a grid (standard or extended view, their layouts
// kept under "View"), or the empty-section panel. `titles` chooses the title the "Перечень" page
// shows of each document.
class TF_GridForm : public QWidget
{
    Q_OBJECT

public:
    TF_GridForm(std::unique_ptr<TDocumentList> list, TSettings &settings, DataLanguage titles, QWidget *parent = nullptr);
    ~TF_GridForm() override;

    QString caption() const { return m_caption; }
    // "[i из N] caption".
    QString windowCaption() const;
    const TListQuery &query() const { return m_model->list().query(); }
    int documentCount() const { return m_model->rowCount(); }
    QTableView *grid() const { return m_grid; }
    TDocumentListModel *model() const { return m_model; }
    void showEmptyPanel();
    // The focused document, 0 when none.
    int currentDocument() const;
    // The documents of the selected rows, in the list's order (the focused one when none is).
    QList<qint32> selectedDocuments() const;

    // 0 standard view, 1 extended view ("View Type").
    void applyView(int viewType);
    void resetLayout();
    // The sort a header click or a sort-menu item gives: the field, then the other way round.
    void chooseSort(TDocumentListModel::Field field);
    const TListSortState &sortState() const { return m_sort; }
    // The rows' heights and the columns' widths follow the titles (tests call it rather than wait).
    void fitToTitles();
    // Shows or hides a column (a band in the extended view); the layout is kept.
    void setColumnShown(int column, bool shown);
    // The whole list as an HTML page ("Перечень"); every text escaped.
    QString listPage();

    // The preview pane of the three-window mode: a viewer below the grid that this window owns
    // (none: the two-window mode). The pane takes half the given height.
    void setPreview(QWidget *viewer, int height = 0);
    QWidget *preview() const { return m_preview; }
    bool PreviewShown() const { return m_preview != nullptr; }
    // The request that opens the focused document, or nothing when the list is empty.
    std::optional<TDocumentRequest> focusedRequest() const;

    void setDocumentCommands(TListDocumentCommands commands) { m_commands = std::move(commands); }
    // The catalog sections of the focused document, below the grid.
    TDocumentSectionsBox *sectionsBox() const { return m_sectionsBox; }

Q_SIGNALS:
    void openDocument(const TDocumentRequest &request);
    // The focused document to a word-processor file.
    void wordExportRequested(qint32 id, const QString &caption);
    void captionChanged(const QString &caption);
    // A personal-folder list asks to remove a document from its folder.
    void removeFromFolder(int folder, int document);
    // Ctrl+Delete: the administrator takes the selected documents out of the list's section.
    void removeDocuments(const QList<qint32> &ids, qint32 focused);
    void viewTypeChosen(int viewType);
    void showPage(const QString &title, const QString &html);
    // The quick-search bar: a text to look for within this list, in titles (area 0) or texts (1).
    void quickSearch(const QString &text, int area);
    void extendedSearchRequested();
    // The focused row came to rest on a document (not sent for each row a held key passes).
    void documentSettled(const TDocumentRequest &request);
    // The context menu's commands on the focused document.
    void cardRequested(qint32 id);
    void pictureRequested(qint32 id, const QString &caption);
    void personalFolderRequested(qint32 id);
    void propertiesRequested(qint32 id);
    // A section of the focused document's catalog sections was chosen.
    void sectionRequested(int kind, qint32 section);
    // "По умолчанию": every open list window is to take the designed layout.
    void defaultLayoutChosen();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void openFocused();
    void createQuickSearch();
    void createSortBar();
    void runQuickSearch();
    void saveLayout();
    void designedLayout();
    void showMenu(const QPoint &at);
    // The document commands of the context menu, before and after "Перечень".
    void addDocumentCommands(QMenu &menu);
    void addPersonalCommand(QMenu &menu);
    // The grid with the sections box below it.
    QWidget *gridPage();
    QString layoutKey(bool defaults) const;
    // The title column the view shows (of the two languages' columns).
    int shownTitleColumn() const;
    void sortBy(TDocumentListModel::Field field, Qt::SortOrder order);
    void markSort();
    // Home and End: the first and the last record, the list read to its end first.
    void goToRecord(bool last);

    TSettings &m_settings;
    TDocumentListModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QStackedWidget *m_stack = nullptr;
    class QSplitter *m_split = nullptr;
    QWidget *m_quickBar = nullptr;
    QLabel *m_quickLabel = nullptr;
    QLabel *m_quickAreaLabel = nullptr;
    class QComboBox *m_quickText = nullptr;
    class QComboBox *m_quickArea = nullptr;
    class QToolButton *m_quickGo = nullptr;
    class QToolButton *m_quickExtended = nullptr;
    QLabel *m_emptyPanel = nullptr;
    // Shown while the database sorts a long list: what happens, and a button to stop it.
    QWidget *m_sortBar = nullptr;
    QLabel *m_sortLabel = nullptr;
    class QPushButton *m_sortStop = nullptr;
    TListSortState m_sort;
    TListSortState m_sortBefore; // the order the rows keep when the sort under way is stopped
    class TGridRowHeights *m_rowHeights = nullptr;
    class TGridColumnFill *m_columnFill = nullptr;
    QPointer<QWidget> m_preview;
    TRowSettler *m_settler = nullptr;
    TDocumentSectionsBox *m_sectionsBox = nullptr;
    TListDocumentCommands m_commands;
    QString m_caption;
    DataLanguage m_titles;
    bool m_applying = false;
};
