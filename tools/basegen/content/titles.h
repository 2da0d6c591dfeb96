#pragma once

#include "content/textparts.h"
#include "content/words/procedures.h"
#include "democontent.h"

// Document titles, one function per family of documents, each in its own unit
// (normativetitles.cpp, templatetitles.cpp, consultationtitles.cpp, referencetitles.cpp,
// courttitles.cpp), and the phrases they share (titlephrases.cpp).

namespace DemoContent {

// Picks by the kind of document: laws, codes, norms, letters and so on each have their forms.
void normativeTitle(QRandomGenerator &rng, Builder &b, const NamedItem &docType);
void templateTitle(QRandomGenerator &rng, Builder &b);
void consultationTitle(QRandomGenerator &rng, Builder &b);
void referenceTitle(QRandomGenerator &rng, Builder &b);
void courtTitle(QRandomGenerator &rng, Builder &b, const NamedItem &docType);

// A procedure of one of the fields in fieldMask (FieldBits); the pointers, when given, receive
// which field and which procedure of it.
const Pair &procedureIn(QRandomGenerator &rng, int fieldMask, int *fieldIndex = nullptr, int *procedureIndex = nullptr);
const Pair &randomProcedure(QRandomGenerator &rng, int *fieldIndex = nullptr, int *procedureIndex = nullptr);

// Acts plan ahead ("на 2020 рік"); procedures and questions refer to a
// period already set ("у 2020 році").
enum class YearStyle { Planned, Actual };

void appendPeriod(Builder &b, YearStyle style, int from, int length);
// An optional tail narrowing an act: a year, a period, a region, a field, or
// a second procedure of the same field ("Порядку A та B").
void appendScope(QRandomGenerator &rng, Builder &b, int field, int procedure, YearStyle years, int barePercent = 20);
void appendProcedureWithScope(QRandomGenerator &rng, Builder &b, int fieldMask = AllFields,
                              YearStyle years = YearStyle::Planned, int barePercent = 20);
// " від 12.03.2021 № 1234".
void appendSerialNumber(QRandomGenerator &rng, Builder &b, int high);
// A company with its brand name, in the genitive, or in the Russian dative after "к".
void appendCompany(QRandomGenerator &rng, Builder &b, bool russianDative);

} // namespace DemoContent
