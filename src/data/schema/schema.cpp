/*
 * Builds the SQL that creates and upgrades Firebird databases, as lists of statements in the order
 * they have to run; nothing is executed here. statements() gives the script of a new database, and
 * grants() reads table and sequence names back out of that script, so the wording of its CREATE
 * lines matters. startupAdditions(), indexStartupAdditions() and migrations() pair a presence
 * query with the statements that supply what it looks for, to bring an older database up. Small
 * helpers give both paths the same statement text. A sequence comes before the trigger that draws
 * from it, and a table before its indexes.
 */
#include "schema.h"

#include <QRegularExpression>

namespace Schema {

namespace {

// One tree table as treeTables() creates it: the columns common to the trees are in the template
// there, and only what differs is kept here.
struct TreeTable
{
    const char *name;
    const char *nameType;
    // Pasted straight after "DOCCOUNT INTEGER DEFAULT 0", so it is empty or starts with its own
    // comma: AUTHORS gives "... DEFAULT 0, NAME_FULL VARCHAR(255),".
    const char *extraColumns;
};

// Tree tables of the main database. New rows take an identifier above 99999 (the fixed sections
// of a delivered base lie below it, or from 13000000 up in the catalog).
constexpr TreeTable s_trees[] = {
    {"KATALOG", "VARCHAR(200)", ""},
    {"DOCS", "VARCHAR(150)", ""},
    {"AUTHORS", "VARCHAR(150)", ", NAME_FULL VARCHAR(255)"},
    {"BLANKTYPES", "VARCHAR(250)", ""},
    {"KONSUL", "VARCHAR(250)", ""},
    {"SYD", "VARCHAR(250)", ""},
    {"SPRAV", "VARCHAR(250)", ""},
    {"TREEBYDATE", "VARCHAR(250)", ""},
    {"TEL_TREE", "VARCHAR(250)", ""},
    {"REGIONLAW", "VARCHAR(250)", ""},
};

// Tables that put articles into sections of a tree, all of the same two-column shape; treeTables()
// creates them after the trees.
constexpr const char *s_relations[] = {
    "RELATION", "RELATION_BLANKS", "RELATION_KONSUL", "RELATION_SYD", "RELATION_SPRAV", "RELATION_REGIONLAW",
};

// Turns each byte into one character, so text outside Latin-1 would come out garbled; the SQL
// passed here is plain ASCII.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// ID from a generator when not given; a top-level row (no parent given) becomes its own parent.
void addTreeTrigger(QStringList &out, const QString &table, int generatorStart)
{
    // The trigger below names this sequence in its body, so the sequence has to exist first.
    out << QStringLiteral("CREATE SEQUENCE GEN_%1_ID").arg(table);
    // A start of 0 leaves the sequence where the server begins it, as for USERS; the main trees
    // pass 100000.
    if (generatorStart > 0) {
        out << QStringLiteral("ALTER SEQUENCE GEN_%1_ID RESTART WITH %2").arg(table).arg(generatorStart);
    }
    // ID is filled before PARENT_ID because the second line copies it: a row inserted with
    // neither, when the sequence gives 100005, gets ID 100005 and PARENT_ID 100005. An ID the
    // caller gives is kept and does not move the sequence. The text is a single statement with
    // semicolons inside, so it must be run whole and not split at them.
    out << QStringLiteral("CREATE TRIGGER %1_BI FOR %1 ACTIVE BEFORE INSERT POSITION 0 AS\n"
                          "BEGIN\n"
                          "  IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR GEN_%1_ID;\n"
                          "  IF (NEW.PARENT_ID IS NULL) THEN NEW.PARENT_ID = NEW.ID;\n"
                          "END")
               .arg(table);
}

// Like addTreeTrigger() but for tables without a parent, and with the sequence's name chosen by
// the caller. It appends to the same list, so it must be called after the table's CREATE statement
// has been added.
void addIdTrigger(QStringList &out, const QString &table, const QString &generator)
{
    out << QStringLiteral("CREATE SEQUENCE %1").arg(generator);
    out << QStringLiteral("CREATE TRIGGER %1_BI FOR %1 ACTIVE BEFORE INSERT POSITION 0 AS\n"
                          "BEGIN\n"
                          "  IF (NEW.ID IS NULL) THEN NEW.ID = NEXT VALUE FOR %2;\n"
                          "END")
               .arg(table, generator);
}

// For each tree: the table, its parent index, its sequence and trigger, and a companion table of
// bare IDs; then the relation tables. mainBody() relies on DOCS and AUTHORS being among them when
// it adds columns and triggers.
QStringList treeTables()
{
    QStringList out;
    for (const TreeTable &tree : s_trees) {
        const QString name = s(tree.name);
        // The three values are filled in together, so %1 takes the name in both the table and its
        // constraint, as in KATALOG and PK_KATALOG.
        out << QStringLiteral("CREATE TABLE %1 (\n"
                              "  ID INTEGER NOT NULL,\n"
                              "  NAME %2,\n"
                              "  PARENT_ID INTEGER,\n"
                              "  SORTINDEX INTEGER DEFAULT 0,\n"
                              "  VISIBLE SMALLINT DEFAULT 1,\n"
                              "  ITEMSCOUNT INTEGER DEFAULT 0,\n"
                              "  DOCCOUNT INTEGER DEFAULT 0%3,\n"
                              "  CONSTRAINT PK_%1 PRIMARY KEY (ID))")
                   .arg(name, s(tree.nameType), s(tree.extraColumns));
        // Finds the children of a node without reading the whole tree.
        out << QStringLiteral("CREATE INDEX %1_PARENT ON %1 (PARENT_ID)").arg(name);
        addTreeTrigger(out, name, 100000);
        // A Firebird name may start with an underscore only inside quotes, so the companion is
        // "_KATALOG" with the quotes as part of the SQL, and statements that use it must quote it
        // too, in the same upper case.
        out << QStringLiteral("CREATE TABLE \"_%1\" (ID INTEGER NOT NULL, CONSTRAINT \"PK__%1\" PRIMARY KEY (ID))").arg(name);
    }
    for (const char *relation : s_relations) {
        const QString name = s(relation);
        // The pair is the key: an article may lie in several sections, but a second row for the
        // same section and article is refused.
        out << QStringLiteral("CREATE TABLE %1 (\n"
                              "  RAZDEL_ID INTEGER NOT NULL,\n"
                              "  ARTICLE_ID INTEGER NOT NULL,\n"
                              "  CONSTRAINT PK_%1 PRIMARY KEY (RAZDEL_ID, ARTICLE_ID))")
                   .arg(name);
        // The primary key starts with RAZDEL_ID and so serves lookups by section; going from an
        // article to its sections needs this second index.
        out << QStringLiteral("CREATE INDEX %1_ARTICLE ON %1 (ARTICLE_ID)").arg(name);
    }
    return out;
}

// Lists are shown newest first: walking this index gives their first rows without sorting them all.
QString newestFirstIndex()
{
    // Firebird walks an index in one direction only, so the ascending ARTICLES_DATE_VED cannot
    // serve this order and both exist.
    return s("CREATE DESCENDING INDEX ARTICLES_DATE_VED_DESC ON ARTICLES (DATE_VED)");
}

// Every change to what orders and filters a list bumps one counter, so that what a list keeps of
// the base in memory is known to be current (a change made outside the program included).
const char *const s_changeTriggers[] = {"ARTICLES", "DOCS", "AUTHORS"};

// Has to run before the statements of changeTrigger(), which name this sequence.
QString changeCounter()
{
    return s("CREATE SEQUENCE ARTICLES_CHANGES");
}

// A trigger named <TABLE>_CHANGED that bumps `sequence` on every change to the table.
QString changeTrigger(const char *table, const char *sequence = "ARTICLES_CHANGES")
{
    // The value goes into N because a trigger body cannot call GEN_ID as a statement by itself. It
    // fires per row, so an update of 500 rows moves the counter by 500: what counts is whether the
    // number differs, not by how much. Sequences stand outside transactions, so a change rolled
    // back still leaves the counter moved, which costs a needless reload but hides nothing.
    return QStringLiteral("CREATE TRIGGER %1_CHANGED FOR %1 ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 100 AS\n"
                          "DECLARE VARIABLE N BIGINT;\n"
                          "BEGIN\n"
                          "  N = GEN_ID(%2, 1);\n"
                          "END")
        .arg(s(table), s(sequence));
}

// The word index's own counter: its title forms are kept in memory while it stays, and the file's
// time cannot tell, since the engine writes to the file's header on every attachment.
const char *const s_indexChangeTriggers[] = {"TITLE_INDEX", "TITLE_INDEXRU"};

QString indexChangeCounter()
{
    return s("CREATE SEQUENCE INDEX_CHANGES");
}

// Gives TITLE_INDEX the trigger TITLE_INDEX_CHANGED; indexStartupAdditions() looks for the
// triggers by these names.
QString indexChangeTrigger(const char *table)
{
    return changeTrigger(table, "INDEX_CHANGES");
}

// The order is relied on: startupAdditions() takes the table, the key and the two indexes by
// position, 0 to 3. A statement inserted between them would be run under another one's presence
// query. USERID defaults to an empty string because a key column cannot be null.
QStringList lastDoc()
{
    return {
        s("CREATE TABLE LASTDOC (ID INTEGER NOT NULL, OPDATE DATE NOT NULL, USERID VARCHAR(100) DEFAULT '' NOT NULL)"),
        s("ALTER TABLE LASTDOC ADD CONSTRAINT PK_LASTDOC PRIMARY KEY (ID, OPDATE, USERID)"),
        s("CREATE INDEX LASTDOC_IDX1 ON LASTDOC (OPDATE)"),
        s("CREATE INDEX LASTDOC_IDX2 ON LASTDOC (USERID)"),
    };
}

// The main database in the shape the two flags ask for. Without withStartupAdditions it lacks what
// startupAdditions() brings; without withEditorColumns it lacks ARTICLES.DATE_INPUT and
// DOC_REPLACING.REPLACED_INFO, which migrations() adds. A change to one of those parts has to be
// made on both sides, or new and upgraded bases differ.
QStringList mainBody(bool withStartupAdditions, bool withEditorColumns = true)
{
    QStringList out;
    // The optional column is a whole line with its comma and line break, so an empty string in
    // place of %1 leaves valid SQL. In a new base DATE_INPUT stands in the middle of the table,
    // while ALTER TABLE puts it at the end, so statements on ARTICLES must name their columns
    // instead of counting on their order.
    out << QString::fromLatin1("CREATE TABLE ARTICLES (\n"
             "  ID INTEGER NOT NULL,\n"
             "  DOC_ID INTEGER,\n"
             "  NAME VARCHAR(500),\n"
             "  NAME_RU VARCHAR(500),\n"
             "  NUMBER_VED VARCHAR(70),\n"
             "  DATE_VED DATE,\n"
             "  NUMBER_MU VARCHAR(40),\n"
             "  DATE_MU DATE,\n"
             "  DATE_ACTUAL DATE,\n"
             "  ACTUAL CHAR(1),\n"
             "  SPECIAL CHAR(1),\n"
             "  STATUS INTEGER,\n"
             "  SORTINDEX INTEGER,\n"
             "  DOCTYPE_ID INTEGER DEFAULT 9999,\n"
             "  AUTHOR_ID INTEGER DEFAULT 9999,\n"
             "  DATEIN DATE,\n"
             "%1"
             "  FOND_NUM VARCHAR(100),\n"
             "  FOND_EXISTS INTEGER DEFAULT 0,\n"
             "  BODYTYPE INTEGER DEFAULT 0,\n"
             "  CONSTRAINT PK_ARTICLES PRIMARY KEY (ID))")
                   .arg(withEditorColumns ? s("  DATE_INPUT DATE,\n") : QString())
        << s("CREATE INDEX ARTICLES_DOC_ID ON ARTICLES (DOC_ID)")
        << s("CREATE INDEX ARTICLES_DOCTYPE ON ARTICLES (DOCTYPE_ID)")
        << s("CREATE INDEX ARTICLES_AUTHOR ON ARTICLES (AUTHOR_ID)")
        << s("CREATE INDEX ARTICLES_DATE_VED ON ARTICLES (DATE_VED)")
        << s("CREATE INDEX ARTICLES_DATEIN ON ARTICLES (DATEIN)")
        << s("CREATE TABLE ARTICLESINFO (\n"
             "  ID INTEGER NOT NULL,\n"
             "  PUBLIC_COUNT INTEGER,\n"
             "  PUBLICS_INFO BLOB SUB_TYPE TEXT,\n"
             "  DOC_INFO BLOB SUB_TYPE TEXT,\n"
             "  CONSTRAINT PK_ARTICLESINFO PRIMARY KEY (ID))")
        << QString::fromLatin1("CREATE TABLE DOC_REPLACING (\n"
             "  ID INTEGER NOT NULL,\n"
             "  DOC_ID INTEGER,\n"
             "  REPL_ID INTEGER,\n"
             "  DATE_REPL DATE,\n"
             "  REPL_INFO VARCHAR(500),\n"
             "%1"
             "  CONSTRAINT PK_DOC_REPLACING PRIMARY KEY (ID))")
                   .arg(withEditorColumns ? s("  REPLACED_INFO VARCHAR(500) CHARACTER SET WIN1251 COLLATE WIN1251,\n") : QString())
        << s("CREATE INDEX DOC_REPLACING_DOC ON DOC_REPLACING (DOC_ID)")
        << s("CREATE INDEX DOC_REPLACING_REPL ON DOC_REPLACING (REPL_ID)");
    // The chain of statements is broken off here so that the sequence and trigger land after the
    // table they belong to.
    addIdTrigger(out, s("DOC_REPLACING"), s("GEN_DOC_REPLACING_ID"));
    out << s("CREATE TABLE DOC_ADD (\n"
             "  ID INTEGER NOT NULL,\n"
             "  DOC_ID INTEGER,\n"
             "  ADD_ID INTEGER,\n"
             "  DATE_ADD DATE,\n"
             "  ADD_INFO VARCHAR(1000),\n"
             "  CONSTRAINT PK_DOC_ADD PRIMARY KEY (ID))")
        << s("CREATE INDEX DOC_ADD_DOC ON DOC_ADD (DOC_ID)")
        << s("CREATE INDEX DOC_ADD_ADD ON DOC_ADD (ADD_ID)");
    addIdTrigger(out, s("DOC_ADD"), s("GEN_DOC_ADD_ID"));
    // Companion tables of bare IDs again, quoted for their leading underscore, followed by small
    // tables keyed by ID or by a pair of IDs.
    out << s("CREATE TABLE \"_DOC_REPLACING\" (ID INTEGER NOT NULL, CONSTRAINT \"PK__DOC_REPLACING\" PRIMARY KEY (ID))")
        << s("CREATE TABLE \"_DOC_ADD\" (ID INTEGER NOT NULL, CONSTRAINT \"PK__DOC_ADD\" PRIMARY KEY (ID))")
        << s("CREATE TABLE DOCREVS (ID INTEGER NOT NULL, REV_ID INTEGER NOT NULL, CONSTRAINT PK_DOCREVS PRIMARY KEY (ID, REV_ID))")
        << s("CREATE TABLE DOCHANGE (ID INTEGER NOT NULL, CONSTRAINT PK_DOCHANGE PRIMARY KEY (ID))")
        << s("CREATE TABLE DOCVER (ID INTEGER NOT NULL, ID_LAST INTEGER, CONSTRAINT PK_DOCVER PRIMARY KEY (ID))")
        << s("CREATE TABLE REL_LINKS (ART_FROM INTEGER NOT NULL, ART_TO INTEGER NOT NULL, "
             "CONSTRAINT PK_REL_LINKS PRIMARY KEY (ART_FROM, ART_TO))")
        << s("CREATE INDEX REL_LINKS_TO ON REL_LINKS (ART_TO)")
        << s("CREATE TABLE HTMLMACRO (NAME VARCHAR(19) NOT NULL, MACRO BLOB SUB_TYPE TEXT, "
             "CONSTRAINT PK_HTMLMACRO PRIMARY KEY (NAME))")
        // TEXT and SOURCE hold packed blobs, hence binary.
        << s("CREATE TABLE TERMIN (ID INTEGER NOT NULL, NAME VARCHAR(250), TEXT BLOB SUB_TYPE 0, SOURCE BLOB SUB_TYPE 0, "
             "CONSTRAINT PK_TERMIN PRIMARY KEY (ID))");
    addIdTrigger(out, s("TERMIN"), s("GEN_TERMIN_ID"));
    out << s("CREATE TABLE TELEPHONES (\n"
             "  ID INTEGER NOT NULL,\n"
             "  TREELEVEL_ID INTEGER,\n"
             "  NAME VARCHAR(500),\n"
             "  ADRESSFULL VARCHAR(500),\n"
             "  TEL VARCHAR(100),\n"
             "  FAX VARCHAR(100),\n"
             "  CONSTRAINT PK_TELEPHONES PRIMARY KEY (ID))")
        << s("CREATE INDEX TELEPHONES_LEVEL ON TELEPHONES (TREELEVEL_ID)");
    addIdTrigger(out, s("TELEPHONES"), s("GEN_TELEPHONES_ID"));
    out << s("CREATE TABLE BANERS (ID INTEGER NOT NULL, URL VARCHAR(500), IMG BLOB SUB_TYPE 0, SORT_INDEX INTEGER, "
             "CONSTRAINT PK_BANERS PRIMARY KEY (ID))")
        << s("CREATE TABLE BASE_INFO (\n"
             "  ID INTEGER NOT NULL,\n"
             "  DOC_COUNT INTEGER,\n"
             "  DATE_ACTUAL DATE,\n"
             "  DATEIN DATE,\n"
             "  DATEMOD DATE,\n"
             "  LAST_BLOCK INTEGER,\n"
             "  DB_VERSION INTEGER,\n"
             "  GERB BLOB SUB_TYPE 0,\n"
             "  GERB_INFO BLOB SUB_TYPE TEXT,\n"
             "  CONSTRAINT PK_BASE_INFO PRIMARY KEY (ID))")
        << s("CREATE TABLE NOTUSEDOCS (ID INTEGER NOT NULL, CONSTRAINT PK_NOTUSEDOCS PRIMARY KEY (ID))")
        << s("CREATE TABLE NOTUSEID (ID INTEGER NOT NULL, CONSTRAINT PK_NOTUSEID PRIMARY KEY (ID))")
        << s("CREATE TABLE UPDATEFILES (FPATH VARCHAR(255), FILENAME VARCHAR(255), DATEMOD TIMESTAMP, CONTENT BLOB SUB_TYPE 0)")
        // Exchange tables: rows are private to the transaction that writes them, so a list fills
        // and reads them in one transaction. Only this kind of temporary table stays writable
        // when the database is read-only (a base on a CD).
        << s("CREATE GLOBAL TEMPORARY TABLE TEMP (ID INTEGER) ON COMMIT DELETE ROWS")
        << s("CREATE GLOBAL TEMPORARY TABLE UBASE (ID INTEGER, LOG INTEGER) ON COMMIT DELETE ROWS");
    // Must precede the block below, which alters DOCS and puts triggers on DOCS and AUTHORS.
    out << treeTables();
    // Gives a new base at once what startupAdditions() would add to an older one, from the same
    // helpers and in the same order. The counter goes in before the triggers that bump it.
    if (withStartupAdditions) {
        out << s("ALTER TABLE DOCS ADD NAME_RU VARCHAR(150)");
        out << lastDoc();
        out << newestFirstIndex();
        out << changeCounter();
        for (const char *table : s_changeTriggers) {
            out << changeTrigger(table);
        }
    }
    return out;
}

} // namespace

// The whole script for an empty database of the given kind. Except for Pictures it holds no role
// and no grants; for Main, Texts and Index those come from migrations().
QStringList statements(Database database)
{
    switch (database) {
    case Database::Main:
        // Even a new main base lacks the version table, the role and the free-text rows, so it
        // still needs migration 1; the presence queries for the two editor columns then find them
        // already there.
        return mainBody(true);
    case Database::Texts: {
        QStringList out;
        // IMAGES_HASH finds a picture by its hash. The index is not unique, so equal hashes are
        // accepted.
        out << s("CREATE TABLE TEXTS (ID INTEGER NOT NULL, HTML BLOB SUB_TYPE 0, CONTENT BLOB SUB_TYPE 0, CONSTRAINT PK_TEXTS PRIMARY KEY (ID))")
            << s("CREATE TABLE IMAGES (ID INTEGER NOT NULL, IMAGE BLOB SUB_TYPE 0, EXT VARCHAR(10), HASH VARCHAR(64), "
                 "CONSTRAINT PK_IMAGES PRIMARY KEY (ID))")
            << s("CREATE INDEX IMAGES_HASH ON IMAGES (HASH)");
        addIdTrigger(out, s("IMAGES"), s("GEN_IMAGES_ID"));
        return out;
    }
    case Database::Index: {
        QStringList out;
        // NAME has an index but no unique key, so the engine accepts several rows for one word.
        for (const char *table : {"TITLE_INDEX", "TITLE_INDEXRU", "DOC_INDEX"}) {
            out << QStringLiteral("CREATE TABLE %1 (NAME VARCHAR(100) NOT NULL, DOCS BLOB SUB_TYPE 0)").arg(s(table))
                << QStringLiteral("CREATE INDEX %1_NAME ON %1 (NAME)").arg(s(table));
        }
        out << indexChangeCounter();
        // DOC_INDEX gets no trigger: writing to it does not move INDEX_CHANGES, so the title forms
        // held in memory stay valid.
        for (const char *table : s_indexChangeTriggers) {
            out << indexChangeTrigger(table);
        }
        return out;
    }
    // Unlike IMAGES in the texts database, this one has no sequence or trigger, so an insert must
    // bring its own ID. The role is created before the grant that names it.
    case Database::Pictures:
        // A pictures file is made from the template when first needed, so it carries its grants
        // from the start: a TIFF body is the administrator's write like any other.
        return {s("CREATE TABLE IMAGES (ID INTEGER NOT NULL, IMAGE BLOB SUB_TYPE 0, EXT VARCHAR(10), HASH VARCHAR(64), "
                  "CONSTRAINT PK_IMAGES PRIMARY KEY (ID))"),
                QStringLiteral("CREATE ROLE %1").arg(adminRole()), s("GRANT SELECT ON TABLE IMAGES TO PUBLIC"),
                QStringLiteral("GRANT INSERT, UPDATE, DELETE ON TABLE IMAGES TO ROLE %1").arg(adminRole())};
    case Database::User: {
        QStringList out;
        // The columns of a main tree plus BASE_ID, written out here because treeTables() covers
        // only the main database.
        out << s("CREATE TABLE USERS (\n"
                 "  ID INTEGER NOT NULL,\n"
                 "  NAME VARCHAR(250),\n"
                 "  PARENT_ID INTEGER,\n"
                 "  SORTINDEX INTEGER DEFAULT 0,\n"
                 "  VISIBLE SMALLINT DEFAULT 1,\n"
                 "  ITEMSCOUNT INTEGER DEFAULT 0,\n"
                 "  DOCCOUNT INTEGER DEFAULT 0,\n"
                 "  BASE_ID VARCHAR(100),\n"
                 "  CONSTRAINT PK_USERS PRIMARY KEY (ID))")
            << s("CREATE INDEX USERS_PARENT ON USERS (PARENT_ID)");
        // No range of identifiers is set aside here, so the sequence keeps its natural start.
        addTreeTrigger(out, s("USERS"), 0);
        // BASE_ID is part of the key of RELATION_USERS, so the same section and article may occur
        // once per base; being a key column it cannot be null and defaults to an empty string. A
        // LOG value given by the caller is overwritten by the trigger.
        out << s("CREATE TABLE \"_USERS\" (ID INTEGER NOT NULL, CONSTRAINT \"PK__USERS\" PRIMARY KEY (ID))")
            << s("CREATE TABLE RELATION_USERS (\n"
                 "  RAZDEL_ID INTEGER NOT NULL,\n"
                 "  ARTICLE_ID INTEGER NOT NULL,\n"
                 "  BASE_ID VARCHAR(100) DEFAULT '' NOT NULL,\n"
                 "  LOG INTEGER,\n"
                 "  CONSTRAINT PK_RELATION_USERS PRIMARY KEY (RAZDEL_ID, ARTICLE_ID, BASE_ID))")
            << s("CREATE SEQUENCE GEN_RELATION_USERS_LOG")
            // Always from the sequence: the order of LOG is the order in which documents were put in.
            << s("CREATE TRIGGER RELATION_USERS_BI FOR RELATION_USERS ACTIVE BEFORE INSERT POSITION 0 AS\n"
                 "BEGIN\n"
                 "  NEW.LOG = NEXT VALUE FOR GEN_RELATION_USERS_LOG;\n"
                 "END");
        return out;
    }
    }
    // A value without a case above gives an empty script, not an error.
    return {};
}

// The main base as it is before startupAdditions(); running those on it adds the same objects that
// statements() includes from the start. The editor columns are present.
QStringList mainWithoutStartupAdditions()
{
    return mainBody(false);
}

// The main base with the startup additions but without the two editor columns, so that migration 1
// has them to add.
QStringList mainBeforeEditorMigration()
{
    return mainBody(true, false);
}

// The same name is written out in versionQuery() and in migrations(); all three have to change
// together.
QString versionTable()
{
    return s("SCHEMA_VERSIONS");
}

// On an empty table max() still returns one row, holding null, so a reader must take null as no
// version applied. Without the table the query fails, so its presence has to be known first.
QString versionQuery()
{
    return s("select max(VERSION) from SCHEMA_VERSIONS");
}

// migrations() looks the role up with this name written out in its query, so the two must match.
// It is in upper case because Firebird stores unquoted names that way.
QString adminRole()
{
    return s("TOVIRA_ADMIN");
}

namespace {

// Names that follow a keyword in the database's own statements: what exists to be granted.
QStringList namesAfter(const QStringList &script, const QString &pattern)
{
    // Takes at most one name per statement, from the pattern's first group, and keeps the script's
    // order. Statements that do not match are passed over.
    QStringList names;
    const QRegularExpression re(pattern);
    for (const QString &sql : script) {
        const QRegularExpressionMatch m = re.match(sql);
        if (m.hasMatch()) {
            names << m.captured(1);
        }
    }
    return names;
}

// Tables everyone writes: the exchange tables and the viewing history.
bool everyoneWrites(const QString &table)
{
    // Compares with the name exactly as the script writes it, so a quoted table would need its
    // quotes here.
    return table == s("TEMP") || table == s("UBASE") || table == s("LASTDOC");
}

} // namespace

// Derives the rights from the creation script, so a table added there is granted without a change
// here: everybody reads, the role writes, and the tables of everyoneWrites() are open to all.
// "CREATE GLOBAL TEMPORARY TABLE UBASE (ID ..." yields UBASE and two grants to PUBLIC; DOCVER
// yields a read for PUBLIC and a write for the role.
QStringList grants(Database database)
{
    QStringList script = statements(database);
    if (database == Database::Main) {
        script << lastDoc();
    }
    QStringList out;
    // The name runs up to the first blank, so CREATE TABLE needs a space before its bracket.
    // Quotes are captured with it, which makes "_DOCS" usable in the GRANT as it stands.
    QStringList tables = namesAfter(script, s("^CREATE (?:GLOBAL TEMPORARY )?TABLE (\\S+)"));
    // For Main, LASTDOC is in the script twice, from statements() and from the lines added above.
    tables.removeDuplicates();
    for (const QString &table : tables) {
        out << QStringLiteral("GRANT SELECT ON TABLE %1 TO PUBLIC").arg(table);
        if (everyoneWrites(table)) {
            out << QStringLiteral("GRANT INSERT, UPDATE, DELETE ON TABLE %1 TO PUBLIC").arg(table);
        } else {
            out << QStringLiteral("GRANT INSERT, UPDATE, DELETE ON TABLE %1 TO ROLE %2").arg(table, adminRole());
        }
    }
    // Ordinary users get no right to the sequences. The three tables they write have no trigger
    // here that draws from one.
    for (const QString &sequence : namesAfter(script, s("^CREATE SEQUENCE (\\S+)"))) {
        out << QStringLiteral("GRANT USAGE ON SEQUENCE %1 TO ROLE %2").arg(sequence, adminRole());
    }
    return out;
}

// Describes the upgrades and runs nothing; nor do the steps write a row to SCHEMA_VERSIONS. Steps
// are in order of need, and each but the grants has its own query, so a run that stopped halfway
// can be repeated.
QList<Migration> migrations(Database database)
{
    QList<Migration> out;
    // Pictures and User have no migrations: the first carries its role and grants in its own
    // script, and the second has none.
    if (database != Database::Main && database != Database::Texts && database != Database::Index) {
        return out;
    }
    Migration editor;
    editor.version = 1;
    // The version table is in no creation script, so grants() does not see it; its read right is
    // given here, together with the table.
    editor.steps << Addition{s("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'SCHEMA_VERSIONS'"),
                             {s("CREATE TABLE SCHEMA_VERSIONS (VERSION INTEGER NOT NULL, APPLIED TIMESTAMP, "
                                "CONSTRAINT PK_SCHEMA_VERSIONS PRIMARY KEY (VERSION))"),
                              s("GRANT SELECT ON TABLE SCHEMA_VERSIONS TO PUBLIC")}};
    if (database == Database::Main) {
        // Type, character set and collation must match the optional lines in mainBody(), or an
        // upgraded base would differ from a new one.
        editor.steps << Addition{s("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'ARTICLES' and RDB$FIELD_NAME = 'DATE_INPUT'"),
                                 {s("ALTER TABLE ARTICLES ADD DATE_INPUT DATE")}}
                     << Addition{s("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DOC_REPLACING' and RDB$FIELD_NAME = 'REPLACED_INFO'"),
                                 {s("ALTER TABLE DOC_REPLACING ADD REPLACED_INFO VARCHAR(500) CHARACTER SET WIN1251 COLLATE WIN1251")}};
        // The free-text rows of the editor's relation pages: never listed (SORTINDEX -2).
        for (const char *id : {"-2", "-3", "-4"}) {
            // The row is looked up by ID alone, so text written into it later is not overwritten
            // by another run. For "-3" the values become (-3, -3, 9999, 9999, -2, ' ', ' '): the
            // row is its own DOC_ID.
            editor.steps << Addition{QStringLiteral("select 1 from ARTICLES where ID = %1").arg(s(id)),
                                     {QStringLiteral("INSERT INTO ARTICLES (ID, DOC_ID, DOCTYPE_ID, AUTHOR_ID, SORTINDEX, NAME, NAME_RU) "
                                                     "VALUES (%1, %1, 9999, 9999, -2, ' ', ' ')")
                                          .arg(s(id))}};
        }
    }
    // The role has to exist before the grants of the next step. Those also name LASTDOC and the
    // change counters, so on an older base the startup additions must already be in place.
    editor.steps << Addition{s("select 1 from RDB$ROLES where RDB$ROLE_NAME = 'TOVIRA_ADMIN'"), {QStringLiteral("CREATE ROLE %1").arg(adminRole())}};
    // Granting again what is granted changes nothing, so the grants need no presence test.
    editor.steps << Addition{QString(), grants(database)};
    out << editor;
    return out;
}

// Brings an older word index its change counter. The sequence comes first because both triggers
// name it, and each object is tested separately, so a base that has only some of them gets just
// the rest.
QList<Addition> indexStartupAdditions()
{
    return {
        {s("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'INDEX_CHANGES'"), {indexChangeCounter()}},
        {s("select 1 from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'TITLE_INDEX_CHANGED'"), {indexChangeTrigger("TITLE_INDEX")}},
        {s("select 1 from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'TITLE_INDEXRU_CHANGED'"), {indexChangeTrigger("TITLE_INDEXRU")}},
    };
}

// Mirrors the startup block of mainBody(), one statement per presence query: a base with LASTDOC
// but without LASTDOC_IDX2 gets only that index. The order matters, since the key and indexes need
// their table and the three triggers need ARTICLES_CHANGES. The system tables hold unquoted names
// in upper case, so the queries must spell them that way.
QList<Addition> startupAdditions()
{
    return {
        {s("select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DOCS' and RDB$FIELD_NAME = 'NAME_RU'"),
         {s("ALTER TABLE DOCS ADD NAME_RU VARCHAR(150)")}},
        {s("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'LASTDOC'"), {lastDoc().at(0)}},
        {s("select 1 from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_NAME = 'PK_LASTDOC'"), {lastDoc().at(1)}},
        {s("select 1 from RDB$INDICES where RDB$INDEX_NAME = 'LASTDOC_IDX1'"), {lastDoc().at(2)}},
        {s("select 1 from RDB$INDICES where RDB$INDEX_NAME = 'LASTDOC_IDX2'"), {lastDoc().at(3)}},
        {s("select 1 from RDB$INDICES where RDB$INDEX_NAME = 'ARTICLES_DATE_VED_DESC'"), {newestFirstIndex()}},
        {s("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'ARTICLES_CHANGES'"), {changeCounter()}},
        {s("select 1 from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'ARTICLES_CHANGED'"), {changeTrigger("ARTICLES")}},
        {s("select 1 from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'DOCS_CHANGED'"), {changeTrigger("DOCS")}},
        {s("select 1 from RDB$TRIGGERS where RDB$TRIGGER_NAME = 'AUTHORS_CHANGED'"), {changeTrigger("AUTHORS")}},
    };
}

} // namespace Schema
