#include "termdictionary.h"

#include <core/cp1251.h>
#include <core/errorlog.h>
#include <data/tdm.h>
#include <fb/fberror.h>
#include <fb/statement.h>

namespace {

QByteArray folded(QByteArray bytes)
{
    const auto &lower = Cp1251::lowerTable();
    for (char &c : bytes) {
        c = char(lower[static_cast<unsigned char>(c)]);
    }
    return bytes;
}

} // namespace

TTermDictionary::TTermDictionary(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TTermDictionary::clear()
{
    beginResetModel();
    m_terms.clear();
    m_folded.clear();
    endResetModel();
}

void TTermDictionary::load(TDM &dm)
{
    beginResetModel();
    m_terms.clear();
    m_folded.clear();
    try {
        // The names alone: the definitions are blobs, read only for the term the card shows.
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select ID, NAME from TERMIN order by NAME collate PXW_CYRL, ID"));
        q.execute();
        while (q.next()) {
            const QByteArray name = q.bytes(1);
            m_terms.append({q.integer(0), Cp1251::toUnicode(name)});
            m_folded.append(folded(name));
        }
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TTermDictionary::load"));
        m_terms.clear();
        m_folded.clear();
    }
    endResetModel();
}

int TTermDictionary::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TTermDictionary::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return m_terms.at(index.row()).Name;
    }
    if (role == Qt::UserRole) {
        return m_terms.at(index.row()).Id;
    }
    return {};
}

int TTermDictionary::rowOf(qint32 id) const
{
    for (int row = 0; row < count(); ++row) {
        if (m_terms.at(row).Id == id) {
            return row;
        }
    }
    return -1;
}

int TTermDictionary::findPrefix(const QString &text) const
{
    if (m_terms.isEmpty()) {
        return -1;
    }
    if (text.isEmpty()) {
        return 0;
    }
    // A character the code page cannot write begins no stored name.
    if (!Cp1251::canEncode(text)) {
        return -1;
    }
    // The list is in the server's collation, which is not the order of these bytes: each name is
    // looked at, which takes well under a millisecond for tens of thousands of terms.
    const QByteArray prefix = folded(Cp1251::fromUnicode(text));
    for (int row = 0; row < count(); ++row) {
        if (m_folded.at(row).startsWith(prefix)) {
            return row;
        }
    }
    return -1;
}

QList<TTerm> TTermDictionary::withPrefix(const QString &text, int limit) const
{
    QList<TTerm> out;
    const int first = findPrefix(text);
    if (first < 0) {
        return out;
    }
    const QByteArray prefix = folded(Cp1251::fromUnicode(text));
    for (int row = first; row < count() && (limit < 0 || out.size() < limit); ++row) {
        // The collation may put a name written otherwise between two that begin alike.
        if (m_folded.at(row).startsWith(prefix)) {
            out.append(m_terms.at(row));
        }
    }
    return out;
}
