#pragma once

#include "docpropstore.h"

#include <QTableView>

class QStandardItemModel;

// One relation page's grid: the related document's name, an editable note and an editable date
// (empty for none). Documents dragged from a list window are offered by documentsDropped; an
// edited cell by rowEdited.
class TRelationGrid : public QTableView
{
    Q_OBJECT

public:
    explicit TRelationGrid(QWidget *parent = nullptr);

    void setRows(const QList<TRelationRow> &rows);
    int rowCount() const;
    // The relation row of the current grid row; 0 when none.
    qint32 currentRowId() const;
    void retranslate();

Q_SIGNALS:
    void documentsDropped(const QList<int> &ids);
    void rowEdited(qint32 rowId, const QString &note, const QDate &date);
    void deleteRequested();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QStandardItemModel *m_model;
    bool m_filling = false;
};
