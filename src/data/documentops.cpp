/*
 * Keeps the links between documents and sections, the stored pictures and the viewing history, and
 * answers questions about a document's body, exclusion and revisions. Reads of the main base go
 * through T_KVIR; writes go through T_MAIN_W, through T_USER_W for personal folders and through
 * T_PIC_WRITE for pictures. Database errors mostly end here as a logged message and a plain
 * fallback value, but IsExcludedDocument and WritePicture let them reach the caller. Linking,
 * unlinking and recording a view return false at once unless the drive kind is Local.
 */
#include "documentops.h"

#include "tdm.h"

#include <core/errorlog.h>
#include <core/packedblob.h>
#include <core/textutils.h>
#include <fb/fberror.h>
#include <platform/system.h>
#include <schema/sectionkinds.h>

#include <QFile>
#include <QFileInfo>

namespace {

// Serves both failure paths of UnlinkDocument; a document of -1 in the log means that a whole
// section was being cleared.
void logUnlinkFailure(const Fb::Error &error, qint32 section, qint32 document, int kind)
{
    ErrorLog::LogErrorAtPlace(error.message(),
                              QStringLiteral("TDocumentOps::UnlinkDocument %1 from %2 of kind %3").arg(document).arg(section).arg(kind));
}

} // namespace

// A missing document and a failed read both give 0, so callers cannot tell them from a stored 0.
int TDocumentOps::storedBodyType(qint32 id)
{
    try {
        Fb::Statement q(m_dm.T_KVIR, QStringLiteral("select BODYTYPE from ARTICLES where ID = ?ID"));
        q.bind(QStringLiteral("ID"), id);
        return q.executeFirst() ? q.integer(0, 0) : 0;
    } catch (const Fb::Error &error) {
        // A failed read shows the body as HTML, which the page then reports if it is not.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDocumentOps::storedBodyType %1").arg(id));
        return 0;
    }
}

int TDocumentOps::DocumentBodyType(qint32 id)
{
    const int type = storedBodyType(id);
    // Numbers outside 1 to 7 fall back to 0: a stored 7 stays 7, a stored 8 becomes 0.
    return type >= 1 && type <= 7 ? type : 0;
}

// Works from the raw stored number, not the limited one: a stored 9 gives class 5 here, while
// DocumentBodyType gives 0 for it.
int TDocumentOps::DocumentBodyClass(qint32 id)
{
    switch (storedBodyType(id)) {
    case 0: return 0;
    case 2: return 6;
    case 3: return 7;
    default: return 5;
    }
}

bool TDocumentOps::IsPictureBody(qint32 id)
{
    return storedBodyType(id) == 7;
}

// Types and publishers are columns of ARTICLES, so linking replaces the former section. The other
// kinds add a row to a relation table, so a document can stand in several sections; a kind without
// such a table gives false. A link that already exists counts as success.
bool TDocumentOps::LinkDocument(qint32 section, qint32 document, int kind)
{
    if (m_dm.driveKind() != DriveKind::Local) {
        return false;
    }
    try {
        // With rows 12 and 15 both carrying DOC_ID 12, linking document 12 moves both to the
        // section.
        if (kind == SectionKind::DocumentTypes || kind == SectionKind::Publishers) {
            // Every edition of the family and the edition itself move to the section.
            Fb::Statement write(m_dm.T_MAIN_W, kind == SectionKind::DocumentTypes
                                  ? QStringLiteral("update ARTICLES set DOCTYPE_ID = ?PARAM1 where DOC_ID = ?PARAM2 or ID = ?PARAM2")
                                  : QStringLiteral("update ARTICLES set AUTHOR_ID = ?PARAM1 where DOC_ID = ?PARAM2 or ID = ?PARAM2"));
            write.setCommitAfterExecute(true);
            write.bind(QStringLiteral("PARAM1"), section);
            write.bind(QStringLiteral("PARAM2"), document);
            write.execute();
            return true;
        }
        const QString table = SectionKind::relationTable(kind);
        if (table.isEmpty()) {
            return false;
        }
        if (kind == SectionKind::PersonalFolders) {
            // Personal folders store the family number instead of the edition's: edition 15 with
            // DOC_ID 12 is stored as 12. The initial value remains when the row is missing or its
            // DOC_ID is null.
            int family = document;
            try {
                Fb::Statement q(m_dm.T_KVIR, QStringLiteral("select DOC_ID from ARTICLES where ID = ?ID"));
                q.bind(QStringLiteral("ID"), document);
                if (q.executeFirst() && !q.isNull(0)) {
                    family = q.integer(0);
                }
            } catch (const Fb::Error &error) {
                // The document's own number then stands for its family.
                ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDocumentOps::LinkDocument %1").arg(document));
            }
            Fb::Statement write(m_dm.T_USER_W, QStringLiteral("insert into RELATION_USERS (RAZDEL_ID, ARTICLE_ID, BASE_ID) values (?RAZDEL_ID, ?ARTICLE_ID, ?BASE_ID)"));
            write.setCommitAfterExecute(true);
            write.bind(QStringLiteral("RAZDEL_ID"), section);
            write.bind(QStringLiteral("ARTICLE_ID"), family);
            write.bind(QStringLiteral("BASE_ID"), m_dm.baseId());
            write.execute();
            return true;
        }
        // A table name cannot be a bound parameter, so it is put into the text; it comes from
        // SectionKind, and the numbers are still bound.
        Fb::Statement write(m_dm.T_MAIN_W, QStringLiteral("insert into %1 (RAZDEL_ID, ARTICLE_ID) values (?RAZDEL_ID, ?ARTICLE_ID)").arg(table));
        write.setCommitAfterExecute(true);
        write.bind(QStringLiteral("RAZDEL_ID"), section);
        write.bind(QStringLiteral("ARTICLE_ID"), document);
        write.execute();
        return true;
    } catch (const Fb::Error &error) {
        // The link is already there: nothing to do.
        if (error.codes().contains(Fb::Code::UniqueKeyViolation) || error.codes().contains(Fb::Code::NoDuplicates)) {
            return true;
        }
        // The user is told only that it failed; the log keeps why (a full disk, a read-only base).
        ErrorLog::LogErrorAtPlace(error.message(),
                                  QStringLiteral("TDocumentOps::LinkDocument %1 to %2 of kind %3").arg(document).arg(section).arg(kind));
        return false;
    }
}

// Removes one document from a section, or clears the section when document is -1. For personal
// folders the number is compared with the stored ARTICLE_ID, which LinkDocument fills with the
// family number, so that is the number to pass.
bool TDocumentOps::UnlinkDocument(qint32 section, qint32 document, int kind)
{
    if (m_dm.driveKind() != DriveKind::Local) {
        return false;
    }
    const QString table = SectionKind::relationTable(kind);
    if (!table.isEmpty()) {
        const bool personal = kind == SectionKind::PersonalFolders;
        // The target table is a parameter because the same delete may have to run on the companion
        // table as well.
        auto run = [&](const QString &target) {
            // For -1 the comparison is negated, which matches the section's rows with any number
            // other than -1. Both texts use the same two parameters, so the binding below serves
            // either.
            QString sql = document == -1
                ? QStringLiteral("delete from %1 where (RAZDEL_ID = ?RAZDEL_ID) and not(ARTICLE_ID = ?ARTICLE_ID)")
                : QStringLiteral("delete from %1 where (RAZDEL_ID = ?RAZDEL_ID) and (ARTICLE_ID = ?ARTICLE_ID)");
            if (personal) {
                // Without this condition, clearing a folder would also delete links that belong to
                // other bases.
                sql += QStringLiteral(" and (BASE_ID = ?BASE_ID)");
            }
            Fb::Statement writer(personal ? m_dm.T_USER_W : m_dm.T_MAIN_W, sql.arg(target));
            writer.setCommitAfterExecute(true);
            writer.bind(QStringLiteral("RAZDEL_ID"), section);
            writer.bind(QStringLiteral("ARTICLE_ID"), document);
            if (personal) {
                writer.bind(QStringLiteral("BASE_ID"), m_dm.baseId());
            }
            writer.execute();
        };
        try {
            run(table);
            return true;
        } catch (const Fb::Error &) {
            // The companion table first, then the table once more.
            try {
                // Firebird accepts a name that begins with an underscore only in double quotes; a
                // table T gives "_T" here.
                run(QStringLiteral("\"_") + table + QLatin1Char('"'));
            } catch (const Fb::Error &) {
                // Most bases have no companion table; the second try below decides.
            }
            try {
                run(table);
                return true;
            } catch (const Fb::Error &error) {
                // Only this last failure is logged, since the earlier ones may still be followed
                // by success.
                logUnlinkFailure(error, section, document, kind);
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
                // DOC_ID = ID picks one row per family, so a document with three editions counts
                // once. The enclosing block destroys this read statement before the update is
                // created.
                Fb::Statement q(m_dm.T_KVIR, QStringLiteral("select count(*) from ARTICLES where DOC_ID = ID and %1 = ?PARAM1").arg(column));
                q.bind(QStringLiteral("PARAM1"), section);
                if (q.executeFirst()) {
                    count = q.integer(0);
                }
            }
            Fb::Statement write(m_dm.T_MAIN_W, QStringLiteral("update %1 set DOCCOUNT = ?PARAM1 where ID = ?ID").arg(SectionKind::treeTable(kind)));
            write.setCommitAfterExecute(true);
            write.bind(QStringLiteral("PARAM1"), count);
            write.bind(QStringLiteral("ID"), section);
            write.execute();
            return true;
        }
        // The whole family is matched by DOC_ID and gets 9999 in place of its section. The section
        // argument is not part of the condition, so the field is overwritten whatever it held.
        Fb::Statement write(m_dm.T_MAIN_W, QStringLiteral("update ARTICLES set %1 = ?PARAM1 where DOC_ID = ?ARTICLE_ID").arg(column));
        write.setCommitAfterExecute(true);
        write.bind(QStringLiteral("PARAM1"), 9999);
        write.bind(QStringLiteral("ARTICLE_ID"), document);
        write.execute();
        return true;
    } catch (const Fb::Error &error) {
        logUnlinkFailure(error, section, document, kind);
        return false;
    }
}

bool TDocumentOps::PictureExists(qint32 id)
{
    try {
        // The pictures database depends on the document number, so it must be selected before
        // DataBasePic is tested or T_PIC_READ is used.
        m_dm.SelectPicturesDatabase(id);
        if (!m_dm.DataBasePic.isConnected()) {
            return false;
        }
        Fb::Statement q(m_dm.T_PIC_READ, QStringLiteral("select ID from IMAGES where ID = ?ID"));
        q.bind(QStringLiteral("ID"), id);
        return q.executeFirst();
    } catch (const Fb::Error &error) {
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDocumentOps::PictureExists %1").arg(id));
        return false;
    }
}

// Replaces or adds the picture in a transaction of its own: commit on success, rollback on an
// Fb::Error. Failures are not logged here but handed over in error, which may be null.
bool TDocumentOps::StorePicture(qint32 id, const QString &file, QString *error)
{
    m_dm.SelectPicturesDatabase(id);
    if (!m_dm.DataBasePic.isConnected()) {
        if (error) {
            *error = QStringLiteral("the pictures database of %1 is not available").arg(id);
        }
        return false;
    }
    try {
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) {
            // An unreadable file is raised as Fb::Error so that it takes the same rollback and
            // message path as a database failure.
            throw Fb::Error(source.errorString(), 0, file);
        }
        WritePicture(m_dm.T_PIC_WRITE, id, source.readAll(), QFileInfo(file).suffix());
        m_dm.T_PIC_WRITE.commit();
        return true;
    } catch (const Fb::Error &e) {
        m_dm.T_PIC_WRITE.rollback();
        if (error) {
            *error = QString::fromUtf8(e.what());
        }
        return false;
    }
}

// Does not commit: the caller decides when the write becomes final and must roll back if this
// throws.
void TDocumentOps::WritePicture(Fb::Transaction &pictures, qint32 id, const QByteArray &bytes, const QString &suffix)
{
    bool exists = false;
    {
        // The check runs in the writing transaction, so a row inserted there earlier and not yet
        // committed is found and updated instead of inserted twice.
        Fb::Statement q(pictures, QStringLiteral("select ID from IMAGES where ID = ?ID"));
        q.bind(QStringLiteral("ID"), id);
        exists = q.executeFirst();
    }
    // Both statements name the same four parameters, so one set of binds fits either, although
    // their order in the text differs.
    Fb::Statement write(pictures,
                        exists ? QStringLiteral("update IMAGES set IMAGE = ?IMAGE, EXT = ?EXT, HASH = ?HASH where ID = ?ID")
                               : QStringLiteral("insert into IMAGES (ID, HASH, IMAGE, EXT) values (?ID, ?HASH, ?IMAGE, ?EXT)"));
    write.bind(QStringLiteral("ID"), id);
    // HASH gets a fixed text; it is not computed from the bytes and cannot be used to compare
    // pictures.
    write.bind(QStringLiteral("HASH"), QStringLiteral("1"));
    write.bind(QStringLiteral("IMAGE"), PackedBlob::pack(bytes));
    // The extension is stored with its dot, "jpg" as ".jpg"; a file without a suffix gets no lone
    // dot.
    write.bind(QStringLiteral("EXT"), suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
    write.execute();
}

// A document is excluded through its type or by its own number. A missing document or a null type
// skips the first test and still goes through the second.
bool TDocumentOps::IsExcludedDocument(qint32 id)
{
    Fb::Statement type(m_dm.T_KVIR, QStringLiteral("select DOCTYPE_ID from ARTICLES where ID = ?ID"));
    type.bind(QStringLiteral("ID"), id);
    if (type.executeFirst() && !type.isNull(0)) {
        Fb::Statement excludedType(m_dm.T_KVIR, QStringLiteral("select ID from NOTUSEDOCS where ID = ?ID"));
        excludedType.bind(QStringLiteral("ID"), type.integer(0));
        if (excludedType.executeFirst()) {
            return true;
        }
    }
    Fb::Statement excluded(m_dm.T_KVIR, QStringLiteral("select ID from NOTUSEID where ID = ?ID"));
    excluded.bind(QStringLiteral("ID"), id);
    return excluded.executeFirst();
}

// Gives the number under which a document's revisions are listed, or 0 when it has none. With a
// DOCREVS row of ID 10 and REV_ID 14, both 14 and 10 give 10: the first is led back to its base,
// the second is its own base. A document 20 found in neither column gives 0.
qint32 TDocumentOps::RevisionsBase(qint32 id)
{
    try {
        Fb::Statement revised(m_dm.T_KVIR, QStringLiteral("select ID from DOCREVS where REV_ID = ?REV_ID"));
        revised.bind(QStringLiteral("REV_ID"), id);
        qint32 base = revised.executeFirst() ? revised.integer(0) : 0;
        if (base == 0) {
            base = id;
        }
        Fb::Statement revisions(m_dm.T_KVIR, QStringLiteral("select ID from DOCREVS where ID = ?ID"));
        revisions.bind(QStringLiteral("ID"), base);
        return revisions.executeFirst() ? base : 0;
    } catch (const Fb::Error &error) {
        // The document then opens as itself.
        ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDocumentOps::RevisionsBase %1").arg(id));
        return 0;
    }
}

bool TDocumentOps::RecordView(qint32 id)
{
    return RecordView(id, QDate::currentDate());
}

bool TDocumentOps::RecordView(qint32 id, const QDate &day)
{
    if (m_dm.driveKind() != DriveKind::Local || id <= 0) {
        return false;
    }
    // Writes at most one row per document, key and day; a repeated view finds the row and still
    // counts as recorded. Each key is committed separately, so a failure on the second leaves the
    // first in place.
    auto record = [&](const QString &key) {
        try {
            bool present = false;
            {
                Fb::Statement q(m_dm.T_KVIR, QStringLiteral("select ID from LASTDOC where ID = ?ID and USERID = ?USERID and OPDATE = ?OPDATE"));
                q.bind(QStringLiteral("ID"), id);
                q.bind(QStringLiteral("USERID"), key);
                q.bind(QStringLiteral("OPDATE"), day);
                present = q.executeFirst();
            }
            if (!present) {
                Fb::Statement write(m_dm.T_MAIN_W, QStringLiteral("insert into LASTDOC (ID, USERID, OPDATE) values (?ID, ?USERID, ?OPDATE)"));
                write.bind(QStringLiteral("ID"), id);
                write.bind(QStringLiteral("USERID"), key);
                write.bind(QStringLiteral("OPDATE"), day);
                write.execute();
                m_dm.T_MAIN_W.commit();
            }
            return true;
        } catch (const Fb::Error &error) {
            // History is a convenience: a failure to record it must not disturb viewing.
            ErrorLog::LogErrorAtPlace(error.message(), QStringLiteral("TDocumentOps::RecordView %1").arg(id));
            // T_MAIN_W is shared with the other writes, so the failed work must not stay pending
            // in it.
            m_dm.T_MAIN_W.rollback();
            return false;
        }
    };
    const bool server = m_dm.IsServerConnection();
    bool recorded = record(server ? m_dm.HistoryUserKey() : QString());
    // A server connection records the view a second time under the computer's name: "Office-3"
    // becomes "OFFICE-3" between two middle dots.
    if (server) {
        const QString computer = TextUtils::Transliterate(Platform::computerName()).trimmed().toUpper();
        // record() stands before && on purpose: the other way round, a failed user entry would
        // skip the computer entry.
        recorded = record(QChar(0x00B7) + (computer.isEmpty() ? QStringLiteral("Unknown") : computer) + QChar(0x00B7)) && recorded;
    }
    return recorded;
}
