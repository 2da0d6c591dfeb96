#pragma once

#include "basefiles.h"

#include <QString>

// A small base of odd rows for tests: an older main database (no DOCS.NAME_RU, no LASTDOC) whose
// file is marked read-only, a family of three editions, hidden and null-sorted documents, a name
// with double quotes, a PARENT_ID cycle, a picture body whose pictures file is missing, stored and
// composed texts at the edges of the viewer's rules, and an empty body.
namespace EdgeBase {

inline const QString BaseId = QStringLiteral("TOVIRA-EDGE");

// Numbers of the notable rows.
constexpr int ThreeEditions = 5000001;   // editions 5000001, 5000002, 5000003
constexpr int HiddenDocument = 5000010;  // SORTINDEX -2
constexpr int NullSortDocument = 5000011;
constexpr int PictureBody = 5000020;     // BODYTYPE 7; its pictures file is not there
constexpr int HeaderAtStart = 6700001;   // the emblem address at position 1
constexpr int HeaderMissing = 6700002;   // composed range, no emblem address
constexpr int EmptyStoredPage = 8000001; // "<html><body></body></html>"
constexpr int OwnStylePage = 12500001;   // contains "table.visTbl{"
constexpr int EmptyBody = 12500002;      // a zero-byte body
// EmblemShown replaced EmblemByAuthor and was replaced by EmblemByType, which also amends it; it
// links to both and to HeaderMissing, and EmblemByAuthor links back to it.
constexpr int EmblemShown = 300001;       // composed, a table and a picture; publisher and type show the emblem
constexpr int EmblemByAuthor = 300002;    // the publisher is excluded from the emblem ("A:" line)
constexpr int EmblemByType = 300003;      // the type is excluded from the emblem ("D:" line)
constexpr int StoredPage = 700001;        // a complete page with pictures
constexpr int HeaderInside = 6700003;     // a long text with the emblem address after other text
constexpr int FilePdf = 300010;           // a PDF body
constexpr int FileTooShort = 300011;      // a text body of 26 bytes: counts as missing
constexpr int FileDjvu = 300012;          // a DjVu body of 27 bytes
constexpr int FileJpeg = 300013;          // a JPEG picture body
constexpr int MergedNumber = 4999990;     // no row; DOCVER leads it to EmblemByType
constexpr int QuotedSection = 1300;      // a catalog section whose name holds double quotes
constexpr int CycleA = 502;              // PARENT_ID 503
constexpr int CycleB = 503;              // PARENT_ID 502
constexpr int TelephoneSection = 700;    // two telephone entries, markup in their texts
constexpr int EmptyTelephoneSection = 701; // no entries

void build(const BaseFiles &files);

} // namespace EdgeBase
