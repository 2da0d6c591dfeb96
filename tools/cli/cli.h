#pragma once

#include <data/tdm.h>
#include <location/basedescription.h>

#include <QCommandLineParser>
#include <QDate>
#include <QString>

#include <functional>

// What the commands of tovira-cli share: the options, the refusals and the base they read.

// Prints "tovira-cli: MESSAGE" on the error output and returns code, the exit status.
int fail(const QString &message, int code);
// dd.MM.yyyy, or nothing for no date.
QString dateText(const QDate &date);
QDate parseDate(const QString &text);

// Declares the options of every command: the parser must know them all before it reads the line.
void addOptions(QCommandLineParser &parser);

// The options every command reads.
struct CommonOptions
{
    QString folder;          // the program folder, absolute
    QString descriptionFile; // the base description; empty for the first one in Inf/
    bool json = false;
    int language = 0;        // titles in Russian (0) or Ukrainian (1)
    bool countOnly = false;  // list, search: the number of documents alone
    int first = -1;          // list, search: only the first rows (-1: all)
};

// A base opened for reading, with its description and its information record.
struct OpenBase
{
    CommonOptions options;
    QString descriptionFile;
    TXMLBASEINFOType description;
    TDM dm;
    TBaseInfo info;
};

// Reads the common options, finds and opens the base, and returns what body returns on it. A bad
// option gives exit status 2; a base that cannot be found or read, or a body that throws, gives 1.
// `writable`: the base is opened for writing (update), so it must lie on a local drive.
int runOnBase(const QCommandLineParser &parser, const std::function<int(OpenBase &)> &body, bool writable = false);
