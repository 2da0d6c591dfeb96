#pragma once

#include <core/records.h>

#include <QCommandLineParser>
#include <QStringList>

struct OpenBase;

// The commands of tovira-cli. Each takes the words after its name, refuses arguments that do not
// fit with exit status 2 before any base is opened, and returns the exit status.
int runInfo(const QCommandLineParser &parser, const QStringList &arguments);
int runList(const QCommandLineParser &parser, const QStringList &arguments);
int runShow(const QCommandLineParser &parser, const QStringList &arguments);
int runSearch(const QCommandLineParser &parser, const QStringList &arguments);
int runTree(const QCommandLineParser &parser, const QStringList &arguments);
int runSections(const QCommandLineParser &parser, const QStringList &arguments);
int runTerm(const QCommandLineParser &parser, const QStringList &arguments);
int runExport(const QCommandLineParser &parser, const QStringList &arguments);
int runUpdate(const QCommandLineParser &parser, const QStringList &arguments);

// Prints the documents of the list that request opens, as list does; search prints its findings
// through it too.
int printList(OpenBase &base, const TListRequest &request);
