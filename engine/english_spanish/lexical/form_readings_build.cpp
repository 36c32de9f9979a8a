// The noun, adjective and verb readings of an entry for the forms of a mask.
#include <cstring>
#include <memory>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/form_readings.h"

namespace en_es {
namespace {

constexpr char kSingularMark = '\xBA';
constexpr char kPluralMark = '\xB1';
constexpr char kMark1D = '\x1D';
constexpr char kMark11 = '\x11';
// V, W, Z and G mark groups for verb forms 5, 6, 7 and 8, the digits 1 to 4 those for forms 9 to
// 12, and S those for form 4.
constexpr char kVerbMarks[] = "VWSGZ1234";

constexpr uint32_t kForms5or9 = 0x40400, kForms6or10 = 0x80800, kForms7or11 = 0x101000, kForms8or12 = 0x202000;
constexpr uint32_t kForm1 = 0x40, kForm2 = 0x80, kForm3 = 0x200, kForm4 = 0x100;

// Letters are counted from 1. A row puts `set` into the verb's short block when its form is in the
// mask and the long block has `test`: for form 4 (0x100) with '5' as long letter 91, short letter
// 4 becomes '5'.
struct FeatureRow {
  int16_t longLetter;
  char test;
  uint32_t bit;
  int16_t shortLetter;
  char set;
};
constexpr FeatureRow kFeatureRows[] = {
    {91, '5', 0x100, 4, '5'},   {94, 'd', 0x1000, 10, 'd'}, {94, 'l', 0x1000, 10, 'l'}, {92, 'i', 0x2000, 10, 'i'},
    {94, 'j', 0x1000, 10, 'j'}, {91, 's', 0x100, 10, 's'},  {94, 'o', 0x1000, 10, 'o'}, {94, 'k', 0x1000, 10, 'k'},
    {94, 'y', 0x1000, 4, 'y'},  {94, 'x', 0x1000, 10, 'x'},
};

// The filter names are close: FilterDictEntryVariantsByMarker is used here to drop the marked
// groups, FilterEntryVariantsByMarker in KeepAndUnmark to keep them.
void DropMarked(CEngine* engine, DictEntryRecord* entry, const char* marks) {
  for (const char* m = marks; *m != '\0'; ++m) FilterDictEntryVariantsByMarker(engine, entry, *m);
}

// Removes mark m from the mark part of every group (the TAB goes with the
// last mark).
void RemoveMark(DictEntryRecord* entry, char m) {
  std::string out;
  const std::string text(entry->translation);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('#', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string group = text.substr(start, end - start);
    const size_t tab = group.find('\t');
    const size_t sep = group.find_first_of("&#");
    // A TAB ends the marks only when it stands before the first '&' or '#'. Taking C from a group
    // marked CT leaves T and the TAB; taking it from one marked C alone leaves the bare text.
    if (tab != std::string::npos && (sep == std::string::npos || tab < sep)) {
      std::string marks = group.substr(0, tab);
      std::string kept;
      for (char c : marks)
        if (c != m) kept += c;
      group = kept.empty() ? group.substr(tab + 1) : kept + group.substr(tab);
    }
    out += group;
    start = end;
  }
  std::strncpy(entry->translation, out.c_str(), kTranslationMax);
  entry->translation[kTranslationMax] = '\0';
}

void KeepAndUnmark(CEngine* engine, DictEntryRecord* entry, char m) { FilterEntryVariantsByMarker(engine, entry, m); }

void SetKey(char* code, const char* key) {
  code[0] = key[0];
  code[1] = key[1];
}

void ChangePosition27(char* code, const char* from) {
  if (std::strchr(from, code[26]) != nullptr && code[26] != '\0') code[26] = '6';
}

void CopyParticipleBlock(CEngine* engine, char* code, const char* verbLong) {
  char* block = GetClassBlock(engine, code, 'p');
  // The scratch buffer is not part of `code`, so a copy there would not reach the entry. The block
  // is looked up in the code as it stands, and callers set the new key first.
  if (block != engine->scratchCode) std::memcpy(block, verbLong + 99, size_t(GetClassBlockLength('p')));
}

void NounReading(CEngine* engine, const DictEntryRecord* e, DictEntryRecord* n, uint32_t m, int flags,
                 bool written) {
  CopyDictEntryRecord(n, e);
  char* block = GetClassBlock(engine, n->code, 'n');
  const bool singular = (m & 0x8001) != 0, plural = (m & 0x10002) != 0;
  // 'm' is plural only, 'r' both numbers, 'e' a singular whose noun also has form 2, 's' a
  // singular without one: mask 0x3 gives 'r', and 0x1 gives 'e' when flag 16 is set.
  block[0] = !singular ? 'm' : plural ? 'r' : (flags & 16) ? 'e' : 's';
  if (m & (kSingularPossessive | kPluralPossessive)) block[1] = 's';
  if (block[2] == 'A') {
    SelectNounClass(engine, n->code);
    KeepNounAdjectiveGroups(engine, n);
  } else {
    MakeNounEntry(engine, n, 0);
  }
  if (!plural) {
    FilterDictEntryVariantsByMarker(engine, n, kPluralMark);
    RemoveMark(n, kSingularMark);
  } else if (!singular) {
    FilterDictEntryVariantsByMarker(engine, n, kSingularMark);
    // The plural translations are written out already; the others take form 2.
    if (written && !engine->wordInfoMode && (flags & 8))
      SetItemFormsOfClass(engine, n, 2, 'n', 0, nullptr, "\xB1");
    // The mark goes last because the form change above uses it to pass over the groups already in
    // the plural.
    RemoveMark(n, kPluralMark);
  }
  CopyFormFeatures(engine, n->code, m & kNounForms);
}

// The Spanish comparative or superlative of a reading without its own groups.
void DeriveDegree(CEngine* engine, DictEntryRecord* a, int kind) {
  CWordList* list = engine->wordList;
  if (list == nullptr) return;
  char saved[kCodeSize];
  // Taking the record back from the token replaces its code too, so the code prepared by
  // AdjectiveReading is kept aside and put back at the end.
  std::memcpy(saved, a->code, kCodeSize);
  // The reading becomes a temporary word behind the last one, because the rule works on a position
  // in the word list; it is removed again so that the list ends as long as it began.
  const int16_t i = static_cast<int16_t>(list->Count() + 1);
  if (AddWordFromLookup(engine, *a, i) == 0) return;
  g_laterRules.deriveMenteAdverb(engine, i, kind);
  if (CToken* token = list->Get(i)) token->ToDictEntryRecord(a);
  list->RemoveWord(i);
  std::memcpy(a->code, saved, kCodeSize);
}

bool AdjectiveReading(CEngine* engine, const DictEntryRecord* e, DictEntryRecord* a, uint32_t m, int flags,
                      bool written) {
  if ((m & kAdjectiveForms) == 0x20) return false;  // the adverb form alone
  CopyDictEntryRecord(a, e);
  char* block = GetClassBlock(engine, a->code, 'a');
  const char* ext = GetClassExtBlock(engine, a->code, 'a');
  const int form = (m & 0x4) ? 1 : (m & 0x8) ? 2 : 3;
  if (form == 1) {
    if (block[5] == '0') block[5] = (flags & 32) ? 'x' : 'g';
  } else {
    block[5] = form == 2 ? 'c' : 's';
    // Letter 35 of the long block tells which degrees have letters of their own: 'c', 's', or 'b'
    // for both. Three letters then come from offset 28 for form 2 or 31 for form 3.
    const char source = ext[34];
    if (written && (source == (form == 2 ? 'c' : 's') || source == 'b'))
      std::memcpy(block + 1, ext + (form == 2 ? 28 : 31), 3);
    if (written && ext[6] == 'b') GetClassExtBlock(engine, a->code, 'a')[6] = ' ';
  }
  SelectAdjectiveClass(engine, a->code);
  KeepAdjectiveGroups(engine, a);
  if (form == 1) {
    DropMarked(engine, a, "CT");
  } else {
    const char keep = form == 2 ? 'C' : 'T';
    // Asked before the next call, which strips the mark; only an entry without groups of its own
    // for the degree gets a derived one.
    const bool had = HasEntryVariantMarker(engine, a, keep) != 0;
    KeepAndUnmark(engine, a, keep);
    FilterDictEntryVariantsByMarker(engine, a, form == 2 ? 'T' : 'C');
    if (written && !had) DeriveDegree(engine, a, form == 2 ? 3 : 4);
  }
  FilterDictEntryVariantsByMarker(engine, a, kMark1D);
  if (!((flags & 1) && (flags & 2))) DropMarked(engine, a, "\x11ZVSG");
  CopyFormFeatures(engine, a->code, m & kAdjectiveForms);
  return true;
}

void DropVerbMarks(CEngine* engine, DictEntryRecord* v, const char* keep) {
  for (const char* c = kVerbMarks; *c != '\0'; ++c)
    if (keep == nullptr || std::strchr(keep, *c) == nullptr) FilterDictEntryVariantsByMarker(engine, v, *c);
  if (!engine->wordInfoMode) FilterDictEntryVariantsByMarker(engine, v, kMark11);
}

void SetVerbForms(CEngine* engine, DictEntryRecord* v, int16_t form) { SetItemFormsOfClass(engine, v, form, 'v', 1, nullptr, nullptr); }

void VerbReading(CEngine* engine, const DictEntryRecord* e, DictEntryRecord* v, uint32_t m, int flags) {
  CopyDictEntryRecord(v, e);
  const bool wi = engine->wordInfoMode != 0;
  char* block = GetClassBlock(engine, v->code, 'v');
  char verbLong[300];
  // A copy, because the class selection and key changes below rewrite the code while letters of
  // the original long block are still needed.
  std::memcpy(verbLong, GetClassExtBlock(engine, v->code, 'v'), sizeof(verbLong));
  // The first match wins when a word is several forms, so 0xC00 gives 'q'. block[10] has to be
  // read here, before it is overwritten after the chain.
  if (m & kForms7or11) block[0] = block[10];
  else if (m & kForms5or9) block[0] = 'q';
  else if (m & kForms6or10) block[0] = 's';
  else if (m & kForm1) block[0] = '\xE9';
  else if (m & kForm2) block[0] = 'm';
  else if (m & kForm3) block[0] = 'n';
  else if (m & kForm4) block[0] = '8';
  else if (m & kForms8or12) block[0] = '0';
  block[10] = verbLong[94];
  SelectVerbClass(engine, v->code);
  const bool participleX = verbLong[99] == 'x';
  if (!(m & kForms7or11) || !participleX) {
    // The literal is split because "\x1D4" would be read as one hex escape.
    if ((m & kForms8or12) && HasVariantMarkerInSet(v->translation, "G\x1D" "4"))
      KeepGroupsByType(engine, v, 1);
    else if (!(m & kForm4) && wi && participleX)
      KeepGroupsByType(engine, v, 2);
    else
      KeepGroupsByParadigmRange(engine, v, static_cast<int16_t>(FlexHeaderValue(18) + 1),
                                static_cast<int16_t>(FlexHeaderValue(18) + FlexHeaderValue(6)), nullptr);
  } else {
    KeepGroupsByType(engine, v, 2);
  }
  const bool f1 = (m & kForm1) != 0;
  if (m & kForms7or11) {
    // The second variant's mark applies only when form 11 matched without form 7: 0x100000 gives
    // '3', 0x101000 gives 'Z'. If no group has the mark, the unmarked groups serve instead.
    const char mark = ((m & 0x100000) && !(m & 0x1000)) ? '3' : 'Z';
    if (HasEntryVariantMarker(engine, v, mark)) {
      const char set[] = {mark, kMark11, '\0'};
      KeepVariantsWithAnyMarker(engine, v, set);
      RemoveMark(v, mark);
    }
    DropMarked(engine, v, "VWSG124");
    FilterDictEntryVariantsByMarker(engine, v, mark == '3' ? 'Z' : '3');
    if (!wi) {
      const bool past = (m & (kForms5or9 | kForms6or10)) != 0;
      // The key depends on which other forms the same spelling has: 0x1000 alone gives "e0",
      // 0x1C00 gives "z0", 0x1440 gives "z5" and 0x1840 gives "zi".
      const char* key = !past ? (f1 ? "zi" : "e0") : !f1 ? "z0" : (m & kForms5or9) ? "z5" : "zi";
      SetKey(v->code, key);
      CopyParticipleBlock(engine, v->code, verbLong);
      if (!f1) {
        SetVerbForms(engine, v, 61);
        ChangePosition27(v->code, "21");
      }
    }
  } else if ((m & (kForms5or9 | kForms6or10)) && f1) {
    DropVerbMarks(engine, v, nullptr);
    if (!wi) {
      SetKey(v->code, "z5");
      v->code[3] = 'p';
      CopyParticipleBlock(engine, v->code, verbLong);
    }
  } else if (m & kForms5or9) {
    const char keep = ((m & 0x40000) && !(m & 0x400)) ? '1' : 'V';
    KeepAndUnmark(engine, v, keep);
    DropVerbMarks(engine, v, keep == '1' ? "1" : "V");
    v->code[3] = (m & kForms6or10) ? '9' : 'q';
    ChangePosition27(v->code, "2");
    SetVerbForms(engine, v, 16);
  } else if (m & kForms6or10) {
    const char keep = ((m & 0x80000) && !(m & 0x800)) ? '2' : 'W';
    KeepAndUnmark(engine, v, keep);
    DropVerbMarks(engine, v, keep == '2' ? "2" : "W");
    v->code[3] = 's';
    ChangePosition27(v->code, "2");
    SetVerbForms(engine, v, 19);
  } else if (f1) {
    DropVerbMarks(engine, v, nullptr);
  } else if (m & kForm2) {
    DropVerbMarks(engine, v, nullptr);
    SetVerbForms(engine, v, 8);
  } else if (m & kForm3) {
    DropVerbMarks(engine, v, nullptr);
    SetVerbForms(engine, v, 13);
  } else if (m & kForm4) {
    KeepAndUnmark(engine, v, 'S');
    DropVerbMarks(engine, v, "S");
    v->code[3] = '8';
    SetVerbForms(engine, v, 10);
  } else if (m & kForms8or12) {
    SetKey(v->code, "gp");
    const char mark = ((m & 0x200000) && !(m & 0x2000)) ? '4' : 'G';
    if (HasEntryVariantMarker(engine, v, mark)) {
      const char set[] = {mark, kMark1D, '\0'};
      KeepVariantsWithAnyMarker(engine, v, set);
      RemoveMark(v, mark);
    }
    DropVerbMarks(engine, v, mark == '4' ? "4" : "G");
    SetVerbForms(engine, v, 62);
  }
  RemoveMark(v, 'U');
  if (!f1 && std::strchr("esw", v->code[2]) != nullptr && v->code[2] != '\0') v->code[2] = '0';
  CopyFormFeatures(engine, v->code, m & kVerbForms);
  if ((flags & 1) && (flags & 4)) v->code[1] = '1';
  // kNounAsPlural lies outside kVerbForms, so it takes effect only with a verb form in the mask.
  if (m & kNounAsPlural) SetItemFormsOfClass(engine, v, 2, 'n', 0, nullptr, nullptr);
}

}  // namespace

void CopyFormFeatures(CEngine* engine, char* code, uint32_t mask) {
  if (!HasCodeClass(engine, code, 'v')) return;
  const char* ext = GetClassExtBlock(engine, code, 'v');
  char* block = GetClassBlock(engine, code, 'v');
  // Later rows win where two write the same letter: with forms 7 and 8 both in the mask, the 'i'
  // from letter 92 overrides a 'd' or 'l' from letter 94 but gives way to 'j', 'o', 'k' or 'x'
  // from there.
  for (const FeatureRow& row : kFeatureRows)
    if ((mask & row.bit) && ext[row.longLetter - 1] == row.test) block[row.shortLetter - 1] = row.set;
}

// The three readings are made independently from the same entry, so one word can yield all of
// them. Bits 1, 2 and 4 of the result stand for noun, adjective and verb; a record whose bit is
// missing is left untouched, as for a word that is only adjective form 4 (0x20).
int BuildFormReadings(CEngine* engine, const DictEntryRecord* entry, DictEntryRecord* noun,
                      DictEntryRecord* adjective, DictEntryRecord* verb, uint32_t mask, int flags) {
  const bool written = (mask & kNoWordWritten) == 0;
  int made = 0;
  if (mask & kNounForms) {
    NounReading(engine, entry, noun, mask, flags, written);
    made |= 1;
  }
  if ((mask & kAdjectiveForms) && AdjectiveReading(engine, entry, adjective, mask, flags, written)) made |= 2;
  if (mask & kVerbForms) {
    VerbReading(engine, entry, verb, mask, flags);
    made |= 4;
  }
  return made;
}

}  // namespace en_es
