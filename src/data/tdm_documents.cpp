// The document operations that several windows share.

#include "tdm.h"

#include <core/packedblob.h>
#include <core/textutils.h>
#include <fb/cursorguard.h>
#include <fb/fberror.h>
#include <platform/system.h>
#include <schema/sectionkinds.h>

#include <QFile>
#include <QFileInfo>

// Returns the raw BODYTYPE without a range check; DocumentBodyType, DocumentBodyClass and
// IsPictureBody each interpret it in their own way. A database error is swallowed, so callers
// cannot tell it from a stored 0.
int TDM::storedBodyType(int id)
{
    try {
        Fb::CursorGuard guard {QMainTemp};
        QMainTemp.setSql(QStringLiteral("select BODYTYPE from ARTICLES where ID = ?ID"));
        QMainTemp.bind(QStringLiteral("ID"), id);
        return QMainTemp.executeFirst() ? QMainTemp.integer(0, 0) : 0;
    } catch (const Fb::Error &) {
        return 0; // no row or a failed read: an HTML body
    }
}

// Numbers outside 1 to 7 collapse to 0: a stored 7 stays 7, a stored 9 becomes 0.
int TDM::DocumentBodyType(int id)
{
    const int type = storedBodyType(id);
    return type >= 1 && type <= 7 ? type : 0;
}

// Switches on the stored number, not on DocumentBodyType's result, so an out-of-range 9 gives 5
// here, just as 1 or 4 does.
int TDM::DocumentBodyClass(int id)
{
    switch (storedBodyType(id)) {
    case 0: return 0;
    case 2: return 6;
    case 3: return 7;
    default: return 5;
    }
}

bool TDM::IsPictureBody(int id)
{
    return storedBodyType(id) == 7;
}

// Depending on the kind, a link is a column of ARTICLES, a row of the personal folders or a row of
// the kind's relation table. A non-local drive, a kind without a table and database errors other
// than a duplicate give false.
bool TDM::LinkDocument(int section, int document, int kind)
{
    if (m_driveKind != DriveKind::Local) {
        return false;
    }
    try {
        // These two kinds are single columns of ARTICLES, so linking replaces the section held
        // before instead of adding a second one. The result is true even if no row matched.
        if (kind == SectionKind::DocumentTypes || kind == SectionKind::Publishers) {
            // Every edition of the family and the edition itself move to the section.
            QTEMPTABLE.setSql(kind == SectionKind::DocumentTypes
                                  ? QStringLiteral("update ARTICLES set DOCTYPE_ID = ?PARAM1 where DOC_ID = ?PARAM2 or ID = ?PARAM2")
                                  : QStringLiteral("update ARTICLES set AUTHOR_ID = ?PARAM1 where DOC_ID = ?PARAM2 or ID = ?PARAM2"));
            QTEMPTABLE.bind(QStringLiteral("PARAM1"), section);
            QTEMPTABLE.bind(QStringLiteral("PARAM2"), document);
            QTEMPTABLE.execute();
            return true;
        }
        const QString table = RelationTable(kind);
        if (table.isEmpty()) {
            return false;
        }
        if (kind == SectionKind::PersonalFolders) {
            // A personal folder keeps the family number: document 120 with DOC_ID 100 is stored as
            // 100. The read has its own try so that a failure falls back to 120 instead of ending
            // the whole link.
            int family = document;
            try {
                Fb::CursorGuard guard {QMainTemp};
                QMainTemp.setSql(QStringLiteral("select DOC_ID from ARTICLES where ID = ?ID"));
                QMainTemp.bind(QStringLiteral("ID"), document);
                if (QMainTemp.executeFirst() && !QMainTemp.isNull(0)) {
                    family = QMainTemp.integer(0);
                }
            } catch (const Fb::Error &) {
                // The document's own number then stands for its family.
            }
            QUser_W.setSql(QStringLiteral("insert into RELATION_USERS (RAZDEL_ID, ARTICLE_ID, BASE_ID) values (?RAZDEL_ID, ?ARTICLE_ID, ?BASE_ID)"));
            QUser_W.bind(QStringLiteral("RAZDEL_ID"), section);
            QUser_W.bind(QStringLiteral("ARTICLE_ID"), family);
            QUser_W.bind(QStringLiteral("BASE_ID"), m_baseId);
            QUser_W.execute();
            return true;
        }
        QTEMPTABLE.setSql(QStringLiteral("insert into %1 (RAZDEL_ID, ARTICLE_ID) values (?RAZDEL_ID, ?ARTICLE_ID)").arg(table));
        QTEMPTABLE.bind(QStringLiteral("RAZDEL_ID"), section);
        QTEMPTABLE.bind(QStringLiteral("ARTICLE_ID"), document);
        QTEMPTABLE.execute();
        return true;
    } catch (const Fb::Error &error) {
        // The link is already there: nothing to do.
        return error.codes().contains(Fb::Code::UniqueKeyViolation) || error.codes().contains(Fb::Code::NoDuplicates);
    }
}

// Takes one document out of a section, or handles the whole section when document is -1. Kinds
// with a relation table lose rows there; document types and publishers are changed by updates
// further down.
bool TDM::UnlinkDocument(int section, int document, int kind)
{
    if (m_driveKind != DriveKind::Local) {
        return false;
    }
    const QString table = RelationTable(kind);
    if (!table.isEmpty()) {
        const bool personal = kind == SectionKind::PersonalFolders;
        Fb::Statement &writer = personal ? QUser_W : QTEMPTABLE;
        auto run = [&](const QString &target) {
            // With -1 the negated condition matches each row of the section whose ARTICLE_ID is
            // not -1, which empties it; with 57 just the rows of 57 go.
            QString sql = document == -1
                ? QStringLiteral("delete from %1 where (RAZDEL_ID = ?RAZDEL_ID) and not(ARTICLE_ID = ?ARTICLE_ID)")
                : QStringLiteral("delete from %1 where (RAZDEL_ID = ?RAZDEL_ID) and (ARTICLE_ID = ?ARTICLE_ID)");
            // Without this condition the delete would also reach rows that another base has under
            // the same section number.
            if (personal) {
                sql += QStringLiteral(" and (BASE_ID = ?BASE_ID)");
            }
            writer.setSql(sql.arg(target));
            writer.bind(QStringLiteral("RAZDEL_ID"), section);
            writer.bind(QStringLiteral("ARTICLE_ID"), document);
            if (personal) {
                writer.bind(QStringLiteral("BASE_ID"), m_baseId);
            }
            writer.execute();
        };
        try {
            run(table);
            return true;
        } catch (const Fb::Error &) {
            // The companion table first, then the table once more.
            try {
                // Firebird accepts a name starting with an underscore only in double quotes, which
                // also make it case-sensitive. A failure here is ignored because the second delete
                // of the table itself decides the result.
                run(QStringLiteral("\"_") + table + QLatin1Char('"'));
            } catch (const Fb::Error &) {
            }
            try {
                run(table);
                return true;
            } catch (const Fb::Error &) {
                return false;
            }
        }
    }
    if (kind != SectionKind::DocumentTypes && kind != SectionKind::Publishers) {
        return false;
    }
    const QString column = kind == SectionKind::DocumentTypes ? QStringLiteral("DOCTYPE_ID") : QStringLiteral("AUTHOR_ID");
    try {
        if (document == -1) {
            // Clearing a type or publisher section only recounts it: documents keep their field.
            int count = 0;
            {
                Fb::CursorGuard guard {QMainTemp};
                // DOC_ID = ID picks the row that carries the family's own number, so a family of
                // editions 100, 101 and 102 counts once. The column name goes into the text
                // because SQL parameters can stand only for values.
                QMainTemp.setSql(QStringLiteral("select count(*) from ARTICLES where DOC_ID = ID and %1 = ?PARAM1").arg(column));
                QMainTemp.bind(QStringLiteral("PARAM1"), section);
                if (QMainTemp.executeFirst()) {
                    count = QMainTemp.integer(0);
                }
            }
            QTEMPTABLE.setSql(QStringLiteral("update %1 set DOCCOUNT = ?PARAM1 where ID = ?ID").arg(TreeTable(kind)));
            QTEMPTABLE.bind(QStringLiteral("PARAM1"), count);
            QTEMPTABLE.bind(QStringLiteral("ID"), section);
            QTEMPTABLE.execute();
            return true;
        }
        QTEMPTABLE.setSql(QStringLiteral("update ARTICLES set %1 = ?PARAM1 where DOC_ID = ?ARTICLE_ID").arg(column));
        QTEMPTABLE.bind(QStringLiteral("PARAM1"), 9999);
        QTEMPTABLE.bind(QStringLiteral("ARTICLE_ID"), document);
        QTEMPTABLE.execute();
        return true;
    } catch (const Fb::Error &) {
        return false;
    }
}

// Other numbers pass through, but a negative one becomes 0, as a plain cast would turn -1 into
// 4294967295.
quint32 TDM::correctedLastBlock(qint64 stored)
{
    // Blocks 67, 231 and 567 were recorded one short by the update that applied them.
    switch (stored) {
    case 67: return 68;
    case 231: return 232;
    case 567: return 568;
    default: return quint32(qMax<qint64>(0, stored));
    }
}

// Without a row of ID 1 both the result and BaseInfo hold the defaults. A read that throws leaves
// BaseInfo as it was, because it is assigned last.
TBaseInfo TDM::ReadBaseInfo()
{
    Fb::CursorGuard guard {QMain};
    QMain.setSql(QStringLiteral("select DOC_COUNT, DATE_ACTUAL, DATEIN, DATEMOD, LAST_BLOCK, DB_VERSION from BASE_INFO where ID = ?ID"));
    QMain.bind(QStringLiteral("ID"), 1);
    TBaseInfo info;
    if (QMain.executeFirst()) {
        info.DocumentCount = QMain.integer(0, 0);
        info.DateActual = QMain.date(1);
        info.DateIn = QMain.date(2);
        info.DateMod = QMain.date(3);
        // Read as a 64-bit value, since LastBlock is unsigned and may exceed the range of int; a
        // null counts as 0.
        info.LastBlock = correctedLastBlock(QMain.isNull(4) ? 0 : QMain.value(4).toLongLong());
        info.DbVersion = QMain.integer(5, 0);
    }
    BaseInfo = info;
    return info;
}

// The database is chosen by picture number, so it must be selected before QPICS can ask it. A
// database that is not connected or fails gives false, the same answer as for a missing picture.
bool TDM::PictureExists(int id)
{
    try {
        SelectPicturesDatabase(id);
        if (!DataBasePic.isConnected()) {
            return false;
        }
        Fb::CursorGuard guard {QPICS};
        QPICS.setSql(QStringLiteral("select ID from IMAGES where ID = ?ID"));
        QPICS.bind(QStringLiteral("ID"), id);
        return QPICS.executeFirst();
    } catch (const Fb::Error &) {
        return false;
    }
}

bool TDM::StorePicture(int id, const QString &file, QString *error)
{
    SelectPicturesDatabase(id);
    if (!DataBasePic.isConnected()) {
        if (error) {
            *error = QStringLiteral("the pictures database of %1 is not available").arg(id);
        }
        return false;
    }
    try {
        // The file is read and packed before any statement on IMAGES runs, so an unreadable file
        // changes nothing there. Its failure is thrown as Fb::Error to share the handler below
        // with database failures.
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) {
            throw Fb::Error(source.errorString(), 0, file);
        }
        const QByteArray packed = PackedBlob::pack(source.readAll());
        bool exists = false;
        {
            Fb::CursorGuard guard {QPICS};
            QPICS.setSql(QStringLiteral("select ID from IMAGES where ID = ?ID"));
            QPICS.bind(QStringLiteral("ID"), id);
            exists = QPICS.executeFirst();
        }
        QPICS_WRITE.setSql(exists ? QStringLiteral("update IMAGES set IMAGE = ?IMAGE, EXT = ?EXT, HASH = ?HASH where ID = ?ID")
                                  : QStringLiteral("insert into IMAGES (ID, HASH, IMAGE, EXT) values (?ID, ?HASH, ?IMAGE, ?EXT)"));
        const QString suffix = QFileInfo(file).suffix();
        QPICS_WRITE.bind(QStringLiteral("ID"), id);
        QPICS_WRITE.bind(QStringLiteral("HASH"), QStringLiteral("1"));
        QPICS_WRITE.bind(QStringLiteral("IMAGE"), packed);
        // Stored with its dot: "scan.png" gives ".png", and "scan.tar.gz" gives ".gz", because
        // suffix() takes just the part after the last dot.
        QPICS_WRITE.bind(QStringLiteral("EXT"), suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
        QPICS_WRITE.execute();
        return true;
    } catch (const Fb::Error &e) {
        if (error) {
            *error = QString::fromUtf8(e.what());
        }
        return false;
    }
}

// A document is excluded by its type (NOTUSEDOCS) or by its own number (NOTUSEID); one without a
// row or a type still gets the second check. Errors are not caught here and reach the caller.
bool TDM::IsExcludedDocument(int id)
{
    Fb::CursorGuard guard {QMain};
    QMain.setSql(QStringLiteral("select DOCTYPE_ID from ARTICLES where ID = ?ID"));
    QMain.bind(QStringLiteral("ID"), id);
    if (QMain.executeFirst() && !QMain.isNull(0)) {
        const int type = QMain.integer(0);
        QMain.setSql(QStringLiteral("select ID from NOTUSEDOCS where ID = ?ID"));
        QMain.bind(QStringLiteral("ID"), type);
        if (QMain.executeFirst()) {
            return true;
        }
    }
    QMain.setSql(QStringLiteral("select ID from NOTUSEID where ID = ?ID"));
    QMain.bind(QStringLiteral("ID"), id);
    return QMain.executeFirst();
}

void TDM::RecordView(const QString &number)
{
    RecordView(number, QDate::currentDate());
}

// Keeps one history row per document, key and day, so a second view on the same day adds nothing.
// The text " 42 " counts as 42, while "42a" is ignored.
void TDM::RecordView(const QString &number, const QDate &day)
{
    if (m_driveKind != DriveKind::Local) {
        return;
    }
    bool ok = false;
    const int id = number.trimmed().toInt(&ok);
    if (!ok) {
        return;
    }
    // Each key is checked, inserted and committed by itself, so a failure for one does not lose
    // the row of the other. Commit and rollback act on T_MAIN_W as a whole, including other work
    // pending in it.
    auto record = [&](const QString &key) {
        try {
            bool present = false;
            {
                Fb::CursorGuard guard {QMainTemp1};
                QMainTemp1.setSql(QStringLiteral("select ID from LASTDOC where ID = ?ID and USERID = ?USERID and OPDATE = ?OPDATE"));
                QMainTemp1.bind(QStringLiteral("ID"), id);
                QMainTemp1.bind(QStringLiteral("USERID"), key);
                QMainTemp1.bind(QStringLiteral("OPDATE"), day);
                present = QMainTemp1.executeFirst();
            }
            if (!present) {
                QMAINW.setSql(QStringLiteral("insert into LASTDOC (ID, USERID, OPDATE) values (?ID, ?USERID, ?OPDATE)"));
                QMAINW.bind(QStringLiteral("ID"), id);
                QMAINW.bind(QStringLiteral("USERID"), key);
                QMAINW.bind(QStringLiteral("OPDATE"), day);
                QMAINW.execute();
                T_MAIN_W.commit();
            }
        } catch (const Fb::Error &) {
            // History is a convenience: a failure to record it must not disturb viewing.
            T_MAIN_W.rollback();
        }
    };
    const bool server = IsServerConnection();
    // A server connection gets two rows, one under the user's key and one under the computer's;
    // otherwise there is a single row.
    record(server ? HistoryUserKey() : QString());
    if (server) {
        const QString computer = TextUtils::Transliterate(Platform::computerName()).trimmed().toUpper();
        record(QChar(0x00B7) + (computer.isEmpty() ? QStringLiteral("Unknown") : computer) + QChar(0x00B7));
    }
}
