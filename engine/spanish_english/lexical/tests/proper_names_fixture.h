// A tokenised window over a small dictionary and a small names table, for the
// proper-name tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/names_table.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/lexical/proper_names.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace names_fixture {

// The literal is raw, so \xA4 and \xA2 stay as typed characters here, while in kNames they are
// single bytes. "sol", "l\xA2pez" and "maury" stand both here and in kNames, so a test can see
// which reading comes first; Juan, Pablo, Isabel and Ruiz are in the names table only.
inline constexpr char kDictionary[] = R"(
dictionary SE
entry vino
  features adverb
  tr came | work
entry vi
  features adverb
  tr saw | work
entry a
  features preposition
  tr to
entry en
  features preposition
  tr in
entry de
  features preposition
  tr of
entry hay
  features adverb
  tr there is | work
entry sol
  features noun, paradigm ciudad
  tr sun | house
entry hoy
  features adverb
  tr today
entry habla
  features adverb
  tr speaks | work
entry el
  features article
  tr the
entry la
  features article
  tr the
entry don
  features noun, paradigm ciudad, 8=p
  tr Don | house
entry se\xA4or
  features noun, paradigm ciudad, 8=p, 65=B
  tr gentleman | house
entry se\xA4ora
  features noun, paradigm casa, 8=p, 65=B
  tr lady | house
entry se\xA4orita
  features noun, paradigm casa, 8=p, 65=B
  tr young lady | house
entry presidente
  features noun, paradigm ciudad, 8=p
  tr president | house
entry sr
  features noun, paradigm ciudad, 8=p, 65=B
  tr Mr | house
entry sra
  features noun, paradigm casa, 8=p, 65=B
  tr Mrs | house
entry l\xA2pez
  features noun, paradigm ciudad, 8=x, 32=a
  tr L\xA2pez | house
entry maury
  features noun, paradigm ciudad, 8=x, 32=a
  tr Maury | house
entry y
  features conjunction
  tr and
)";

// FillNameTable copies kinds to values[1] and gender to values[2] of the table entry; gender is 0
// for entries that are not given names.
struct TableName {
  const char* text;
  int32_t kinds;
  int32_t gender;
};

// The order is free, since FillNameTable sorts a copy. "Buenos Aires" has kNameUnitOwnWords and
// "Tierra Santa" does not, which gives the tests a unit of either sort. "Garc\xA1" is cut before
// its "a" because the hex escape would take that letter as a further digit.
inline constexpr TableName kNames[] = {
    {"Juan", kNameGiven, kNameMasculine},
    {"Pablo", kNameGiven, kNameMasculine},
    {"Isabel", kNameGiven, kNameFeminine},
    {"Sol", kNameGiven, kNameFeminine},
    {"Juan Carlos Primero", kNameGiven, kNameMasculine},
    {"Garc\xA1" "a", kNameSurname, 0},
    {"Ruiz", kNameSurname, 0},
    {"L\xA2pez", kNameSurname, 0},
    {"Maury", kNameSurname, 0},
    {"Buenos Aires", kNameThirdKind | kNameUnit | kNameUnitOwnWords, 0},
    {"Tierra Santa", kNameThirdKind | kNameUnit, 0},
    {"de la", kNameParticle, 0},
    {"del", kNameParticle, 0},
    {"y", kNameConjunction, 0},
};

// The table in its stored order: by length, within a length descending.
inline void FillNameTable(CNameTable* table) {
  std::vector<TableName> names(std::begin(kNames), std::end(kNames));
  std::sort(names.begin(), names.end(), [](const TableName& a, const TableName& b) {
    const size_t la = std::strlen(a.text), lb = std::strlen(b.text);
    return la != lb ? la < lb : CompareNameKeys(a.text, b.text) > 0;
  });
  for (const TableName& n : names) {
    NameEntry entry;
    entry.name = CStr(n.text);
    entry.values[1] = n.kinds;
    entry.values[2] = n.gender;
    table->names.Add(entry);
  }
  // The sort put the longest name last, here "Juan Carlos Primero" with 19 characters, so the
  // index gets 19 slots. A slot stays 0 when no name has that length.
  const int longest = static_cast<int>(std::strlen(names.back().text));
  for (int length = 1; length <= longest; ++length) table->lengthIndex.Add(0);
  // Walking down makes the last write for a length its lowest position, so each slot ends at the
  // first name of that length. Positions count from 1: length 1 gives 1 ("y"), length 3 gives 2,
  // length 4 gives 4, length 5 gives 6, and length 2 stays 0.
  for (int i = table->names.Count(); i >= 1; --i) table->lengthIndex.At(table->names.At(i).name.Length()) = i;
  table->BuildNameHeads();
}

class NamesTest : public tokenizer_fixture::TokenizerTestOver<kDictionary> {
 protected:
  void SetUp() override {
    TokenizerTestOver::SetUp();
    saved_ = g_nameTable;
    table_ = new CNameTable;
    FillNameTable(table_);
    g_nameTable = table_;
  }
  // The global goes back to the earlier table before the delete, so it never points at freed
  // memory. The fixture owns table_ but not saved_.
  void TearDown() override {
    g_nameTable = saved_;
    delete table_;
    TokenizerTestOver::TearDown();
  }

  // Tokenises the window and runs the names steps at word 1: the whole
  // proper-name step, or (rules false) only the four table and title steps.
  void Run(const std::string& window, bool rules = true) {
    Tokenize(window);
    // Span finds a word's source text through its wordId, so the ids are given out before any step
    // joins words.
    e()->wordInfo.AssignWordIds(e()->wordList);
    // ApplyProperNameRules does its work at word 1 and leaves the window alone at other positions.
    e()->wordCount = 1;
    if (rules) {
      ApplyProperNameRules(e());
      return;
    }
    LookUpNameRuns(e());
    GiveTableNameReadings(e());
    JoinTableNameUnits(e());
    ApplyTitleRules(e());
  }
  int32_t Flags(int p) { return GetNameFlagsAt(e(), static_cast<int16_t>(p)); }
  // Base for expected paradigm codes: the tests add 3 for a translated title, 20 for "don" and 21
  // for other names.
  int16_t NounStart() { return g_flexHeader[15]; }
  // Start (counted from 0) and length in the source text. In "en Buenos Aires hay sol ." the
  // joined word 2 gives {3, 12}.
  std::pair<int, int> Span(int p) {
    int32_t start = 0, length = 0;
    e()->wordInfo.GetSourceSpan(Word(p)->wordId, &start, &length);
    return {start, length};
  }

 private:
  CNameTable* saved_ = nullptr;
  CNameTable* table_ = nullptr;
};

}  // namespace names_fixture

}  // namespace es_en
