// tovira-cli: the base from the command line, over the program's own code.
//   tovira-cli [--program-folder DIR] [--base FILE] [--json] [--lang ru|uk] info
//   tovira-cli [...] list KIND SECTION
//   tovira-cli [...] show [--raw] ID
//   tovira-cli [...] tree KIND [SECTION]
//   tovira-cli [...] search WORDS [--in title|text|both] [--mode phrase|all|any] [--type ID] [--publisher ID]
//                               [--from dd.mm.yyyy] [--to dd.mm.yyyy] [--number TEXT] [--status N]
//   tovira-cli [...] sections KIND WORDS
//   tovira-cli [...] term PREFIX [--card]
//   tovira-cli [...] export ID --out FILE.docx [--fragment-from N --fragment-to M]
//   tovira-cli [...] update [--server HOST[:PORT]] [--folder DIR] [--check] [--public-key FILE]
// Each command has its own file (info.cpp, list.cpp, show.cpp, search.cpp, tree.cpp, sections.cpp,
// term.cpp, export.cpp, update.cpp); the options and the opening of the base are shared (cli.cpp).

#include "cli.h"
#include "commands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The parser reads "-1" as an option named "1"; what was meant is a number below zero, which no
// command takes, so the message says that rather than "Unknown option".
QString argumentError(const QCommandLineParser &parser, const QStringList &arguments)
{
    static const QRegularExpression negative(QStringLiteral("^-[0-9]+$"));
    for (const QString &argument : arguments.mid(1)) {
        if (negative.match(argument).hasMatch()) {
            return QStringLiteral("%1: kinds, sections and document numbers are 0 or more").arg(argument);
        }
    }
    return parser.errorText();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tovira-cli"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads a Tovira base: its information, its trees of sections, their document lists and the documents' pages.\n"
        "\n"
        "Commands:\n"
        "  info                   the base's description and information\n"
        "  tree KIND [SECTION]    the sections of a tree (the top level, or those below SECTION): number, documents,\n"
        "                         sections below, name\n"
        "  list KIND SECTION      the documents of a section in the list's order: number, date, registration number,\n"
        "                         type, title\n"
        "  show [--raw] ID        the page the viewer shows for a document, in UTF-8; --raw: its stored text as it is\n"
        "  search WORDS           the documents found by words and conditions, as list prints them\n"
        "  sections KIND WORDS    the tree's quick search: the visible sections whose names hold the words\n"
        "  term PREFIX [--card]   the dictionary's terms beginning with PREFIX; --card: the first one's card\n"
        "  export ID --out FILE   the document as a word-processor file (.docx); --fragment-from N --fragment-to M:\n"
        "                         lines N to M of its text, after the line that names the document\n"
        "  update                 fetches the new update blocks from the server, checks them against the\n"
        "                         publisher's signed list and applies them; --check only lists them\n"
        "\n"
        "KIND is the kind of section tree:\n"
        "  0 thematic catalog      1 document types       2 publishers            3 personal folders\n"
        "  5 templates             6 consultations        7 court practice        8 reference books\n"
        "  13 adoption dates (a year holds months)        14 telephone directory (entries, no documents)\n"
        "  15 the viewing history, list only (200101 today, 200102 the week, 200103 the month, 200104 all)\n"
        "  16 regions\n"
        "\n"
        "Exit status: 0 done, 1 the base or what was asked of it cannot be read (a section or document that is\n"
        "not there), 2 bad arguments."));
    const QCommandLineOption help = parser.addHelpOption();
    addOptions(parser);
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("info | tree KIND [SECTION] | list KIND SECTION | show ID | "
                                                                        "search WORDS | sections KIND WORDS | term PREFIX | export ID | update"));
    // Bad arguments end with status 2, as every other refusal of the line does (process() gives 1).
    if (!parser.parse(QCoreApplication::arguments())) {
        return fail(argumentError(parser, QCoreApplication::arguments()), 2);
    }
    if (parser.isSet(help)) {
        parser.showHelp(0);
    }

    const QStringList args = parser.positionalArguments();
    const QString command = args.isEmpty() ? QString() : args.first();
    const QStringList arguments = args.mid(1);
    if (command == QLatin1String("info")) {
        return runInfo(parser, arguments);
    }
    if (command == QLatin1String("export")) {
        return runExport(parser, arguments);
    }
    if (command == QLatin1String("list")) {
        return runList(parser, arguments);
    }
    if (command == QLatin1String("show")) {
        return runShow(parser, arguments);
    }
    if (command == QLatin1String("search")) {
        return runSearch(parser, arguments);
    }
    if (command == QLatin1String("tree")) {
        return runTree(parser, arguments);
    }
    if (command == QLatin1String("sections")) {
        return runSections(parser, arguments);
    }
    if (command == QLatin1String("term")) {
        return runTerm(parser, arguments);
    }
    if (command == QLatin1String("update")) {
        return runUpdate(parser, arguments);
    }
    return fail(QStringLiteral("a command is needed: info, tree KIND [SECTION], list KIND SECTION, show ID, search WORDS, "
                               "sections KIND WORDS, term PREFIX, export ID or update"), 2);
}
