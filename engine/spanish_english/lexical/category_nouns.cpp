// Category names of reserved words to noun feature areas.
#include "engine/spanish_english/lexical/category_nouns.h"

#include <cstring>
#include <iterator>
#include <string_view>

#include "engine/core/lookup_records.h"
#include "engine/spanish_english/core/entry_records.h"

namespace es_en {

namespace {

constexpr int kSemanticClassByte = 8;
constexpr int kSecondSemanticByte = 32;
constexpr int kNounMarkerByte = 39;  // a non-blank marker would claim a second block
constexpr char kUnchanged = 0;

struct Category {
  const char* name;
  char semanticClass;
  char secondSemantic;  // kUnchanged: the template's
};
constexpr Category kCategories[] = {
    {"Human being", 'n', 'a'},
    {"Firm, Name", 'g', 'b'},
    {"Geographical Name", 'g', 'g'},
    {"Weights and measures", 'l', 'y'},
    {"Others", 'x', kUnchanged},
};
static_assert(std::size(kCategories) == 5);

// "n", eight '0', eleven blanks; then value 12 and '!' at bytes 2 and 3.
constexpr char kNounTemplate[] = "n00000000           ";
static_assert(sizeof(kNounTemplate) - 1 == 20);
constexpr char kBothNumbersAndGenders = 12;

const Category* FindCategory(const char* area) {
  const std::string_view text(area, strnlen(area, kRecordCodeSize));
  for (const Category& c : kCategories)
    if (text.find(c.name) != std::string_view::npos) return &c;
  return nullptr;
}

}  // namespace

void CategoryToNounCode(CEngine*, DictEntryRecord* record) {
  if (record == nullptr) return;
  char* area = record->grammarCode;
  const Category* category = FindCategory(area);
  if (category == nullptr) return;
  // The rest of the category text must not read as valency or government
  // letters of the noun: '0' marks an empty position everywhere.
  std::memset(area, '0', kRecordCodeSize - 1);
  area[kRecordCodeSize - 1] = '\0';
  area[kNounMarkerByte] = ' ';
  std::memcpy(area, kNounTemplate, sizeof(kNounTemplate) - 1);
  area[2] = kBothNumbersAndGenders;
  area[3] = '!';
  area[kSemanticClassByte] = category->semanticClass;
  if (category->secondSemantic != kUnchanged) area[kSecondSemanticByte] = category->secondSemantic;
}

}  // namespace es_en
