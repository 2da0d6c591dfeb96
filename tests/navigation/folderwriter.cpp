// Edits the personal folders of a base without end, as a user would, and says after every commit
// what the database now holds because of it:
//   begin <fact>       an edit is about to be made
//   committed <fact>   it is committed
// Facts: "folder <id|?> <parent> <name>" (added, renamed or moved), "gone <id>" (with its
// subtree), "link <folder> <document>", "unlink <folder> <document>". The test that starts it kills
// it at random moments.
//
//   tovira-folder-writer PROGRAM_FOLDER TEMP_FOLDER SEED EDITS

#include <support/testbase.h>

#include <core/tempfolder.h>
#include <data/tdm.h>
#include <fb/statement.h>
#include <navigation/sectioneditor.h>
#include <schema/sectionkinds.h>

#include <QCoreApplication>
#include <QMap>
#include <QRandomGenerator>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

struct Folder
{
    int parent = 0;
    QString name;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: tovira-folder-writer PROGRAM_FOLDER TEMP_FOLDER SEED EDITS\n", stderr);
        return 2;
    }
    TempFolder::setBaseForTests(args.at(2));
    QRandomGenerator random(args.at(3).toUInt());
    const int edits = args.at(4).toInt();
    const int k = SectionKind::PersonalFolders;
    TDM dm;
    openTestBase(dm, args.at(1));
    TSectionEditor editor(dm);

    QList<int> documents;
    {
        Fb::Statement q(dm.T_KVIR, QStringLiteral("select first 12 ID from ARTICLES where ID = DOC_ID order by ID"));
        q.execute();
        while (q.next()) {
            documents << q.integer(0);
        }
    }
    say(QStringLiteral("ready"));
    for (int i = 0; i < edits; ++i) {
        dm.T_USER_R.commit();
        QMap<int, Folder> folders;
        QList<QPair<int, int>> links;
        {
            Fb::Statement q(dm.T_USER_R, QStringLiteral("select ID, PARENT_ID, NAME from USERS where BASE_ID = ?B and ID <> PARENT_ID"));
            q.bind(QStringLiteral("B"), dm.baseId());
            q.execute();
            while (q.next()) {
                folders.insert(q.integer(0), {q.integer(1), q.text(2)});
            }
            q.close();
            Fb::Statement l(dm.T_USER_R, QStringLiteral("select RAZDEL_ID, ARTICLE_ID from RELATION_USERS where BASE_ID = ?B"));
            l.bind(QStringLiteral("B"), dm.baseId());
            l.execute();
            while (l.next()) {
                links.append({l.integer(0), l.integer(1)});
            }
        }
        const QList<int> ids = folders.keys();
        auto anyFolder = [&] { return ids.at(random.bounded(int(ids.size()))); };
        const int choice = random.bounded(100);
        if (choice < 30 || ids.size() < 3) {
            const int parent = ids.isEmpty() || random.bounded(3) == 0 ? 1 : anyFolder();
            const QString name = QStringLiteral("N%1-%2").arg(args.at(3)).arg(i);
            say(QStringLiteral("begin folder ? %1 %2").arg(parent).arg(name));
            const TSectionEdit edit = editor.add(k, name, parent);
            if (edit.done()) {
                say(QStringLiteral("committed folder %1 %2 %3").arg(edit.id).arg(parent).arg(name));
            }
        } else if (choice < 50) {
            const int id = anyFolder();
            const QString name = QStringLiteral("R%1-%2").arg(args.at(3)).arg(i);
            const QString fact = QStringLiteral("folder %1 %2 %3").arg(id).arg(folders[id].parent).arg(name);
            say(QStringLiteral("begin ") + fact);
            if (editor.rename(k, id, name).done()) {
                say(QStringLiteral("committed ") + fact);
            }
        } else if (choice < 65) {
            const int id = anyFolder();
            const int target = random.bounded(4) == 0 ? 1 : anyFolder();
            const QString fact = QStringLiteral("folder %1 %2 %3").arg(id).arg(target).arg(folders[id].name);
            say(QStringLiteral("begin ") + fact);
            // Refused when the target lies inside the folder: then nothing is said to be committed.
            if (editor.moveInto(k, id, target).done()) {
                say(QStringLiteral("committed ") + fact);
            }
        } else if (choice < 85 && !documents.isEmpty()) {
            const int folder = anyFolder();
            const int document = documents.at(random.bounded(int(documents.size())));
            const QString fact = QStringLiteral("link %1 %2").arg(folder).arg(document);
            say(QStringLiteral("begin ") + fact);
            if (editor.dropDocuments(k, folder, {document}, SectionKind::SearchResults, -1, false).done()) {
                say(QStringLiteral("committed ") + fact);
            }
        } else if (choice < 95 && !links.isEmpty()) {
            const QPair<int, int> link = links.at(random.bounded(int(links.size())));
            const QString fact = QStringLiteral("unlink %1 %2").arg(link.first).arg(link.second);
            say(QStringLiteral("begin ") + fact);
            if (editor.unlinkDocuments(k, link.first, {link.second}).done()) {
                say(QStringLiteral("committed ") + fact);
            }
        } else {
            const int id = anyFolder();
            const QString fact = QStringLiteral("gone %1").arg(id);
            say(QStringLiteral("begin ") + fact);
            if (editor.remove(k, id).done()) {
                say(QStringLiteral("committed ") + fact);
            }
        }
    }
    say(QStringLiteral("finished"));
    return 0;
}
