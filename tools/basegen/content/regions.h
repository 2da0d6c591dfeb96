#pragma once

#include "content/textparts.h"
#include "content/words/catalog.h"

// Regions in the case a phrase needs. Indexes run over the oblasts (kOblasts) and then over the
// cities with special status and the autonomy (kSpecialRegions), kRegionCount in all.

namespace DemoContent {

enum class RegionCase { Nominative, Genitive, Locative };

void appendRegion(Builder &b, int index, RegionCase regionCase);
// " у Київській області", " в Одеській області": Ukrainian takes "в" rather than "у" before a
// vowel; Russian always "в".
void appendInRegion(Builder &b, int index, bool leadingSpace = true);
bool startsWithVowel(QStringView text);

} // namespace DemoContent
