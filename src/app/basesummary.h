#pragma once

#include <QDate>
#include <QString>

// What the first window shows of a base: read from its description and main database.
struct BaseSummary
{
    QString name;
    QString descriptionFile;
    QString mainDatabase;
    int documents = 0;      // documents in lists (one row per family)
    int editions = 0;       // ARTICLES rows
    QDate actualDate;       // BASE_INFO.DATE_ACTUAL

    // Reads the first description in programFolder/Inf and counts the base's documents.
    // Throws std::runtime_error (or Fb::Error) with a message fit for the user.
    static BaseSummary read(const QString &programFolder);
};
