#pragma once

#include "documentlistmodel.h"

#include <app/records.h>

#include <QWidget>

class QLabel;
class QStackedWidget;
class QTableView;

// The list window: the documents of one list in a grid, or the empty-section panel.
class TF_GridForm : public QWidget
{
    Q_OBJECT

public:
    TF_GridForm(std::unique_ptr<TDocumentList> list, int language, QWidget *parent = nullptr);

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

Q_SIGNALS:
    void openDocument(const THtmlDoc &request);
    void captionChanged(const QString &caption);
    // A personal-folder list asks to remove a document from its folder.
    void removeFromFolder(int folder, int document);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openFocused();

    TDocumentListModel *m_model = nullptr;
    QTableView *m_grid = nullptr;
    QStackedWidget *m_stack = nullptr;
    QString m_caption;
    int m_language;
};
