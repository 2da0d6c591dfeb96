#pragma once

#include "documentlist.h"

#include <QAbstractTableModel>

#include <memory>

// The grid's model over a document list: every row is there from the start (the identifiers are
// read whole), a row's texts are read with its page when the grid first shows it.
class TDocumentListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { DocType, Number, DateVed, Name, Author, Status, Special, DateActual, ColumnCount };

    TDocumentListModel(std::unique_ptr<TDocumentList> list, int language, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;

    TDocumentList &list() { return *m_list; }
    const TDocumentRow &rowAt(int row) const;
    void reload();

    static const QString MimeType;
    static QString statusText(int status, int language);

private:
    std::unique_ptr<TDocumentList> m_list;
    int m_language;
};
