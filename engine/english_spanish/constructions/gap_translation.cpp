/*
 * Cuts a translation at the gap byte into two records, one for the head and one for what follows
 * the gap. The text is walked homonym by homonym, each closed by '#', with '&' between the
 * variants inside one. Input hands out the source's paradigm and form pairs in order, while a Part
 * for each output gathers text and slots. Text and slots must advance together, since the n-th
 * variant of a text belongs to the n-th slot.
 */
#include "engine/english_spanish/constructions/gap_translation.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/tokens.h"

namespace en_es {
namespace {

// One output record and its next variant slot.
struct Part {
  DictEntryRecord* record;
  int slot = 0;

  // The first call overwrites whatever text the record held and later ones add to it, so Append
  // has to come before the Put calls of the same homonym.
  void Append(const std::string& text) {
    std::string joined = slot == 0 ? text : std::string(record->translation) + text;
    if (joined.size() > size_t(kTranslationMax)) joined.resize(kTranslationMax);
    std::memcpy(record->translation, joined.c_str(), joined.size() + 1);
  }
  void Put(int16_t paradigm, int16_t form) {
    if (slot < kVariants) {
      record->paradigms[slot] = paradigm;
      record->forms[slot] = form;
    }
    ++slot;
  }
  void ClearRest() {
    for (int k = slot; k < kVariants; ++k) record->paradigms[k] = record->forms[k] = 0;
  }
};

// The input's variants in order; past the 32nd they read as fixed text.
struct Input {
  const LookupRecord* record;
  int next = 0;

  int16_t Paradigm() const { return next < kVariants ? record->paradigms[next] : kFixedParadigm; }
  void Take(Part* part) {
    part->Put(Paradigm(), next < kVariants ? record->forms[next] : int16_t(0));
    ++next;
  }
};

int Variants(const std::string& text) { return int(std::count(text.begin(), text.end(), '&')) + 1; }

}  // namespace

int16_t SplitTranslationAtGap(CEngine*, const LookupRecord* record, DictEntryRecord* first,
                              DictEntryRecord* second) {
  if (record == nullptr || first == nullptr || second == nullptr) return 1;
  const std::string text(record->translation, strnlen(record->translation, kTranslationMax));
  if (text.find(kGapCut) == std::string::npos) {
    std::memcpy(first->translation, text.c_str(), text.size() + 1);
    std::memcpy(first->paradigms, record->paradigms, sizeof first->paradigms);
    std::memcpy(first->forms, record->forms, sizeof first->forms);
    return 1;
  }
  Part one{first}, two{second};
  Input input{record};
  bool secondPart = false;
  std::string work = text;
  const long homonyms = std::count(text.begin(), text.end(), '#');
  for (long k = 0; k < homonyms; ++k) {
    const size_t end = work.find('#');
    std::string homonym = work.substr(0, end == std::string::npos ? work.size() : end + 1);
    work.erase(0, homonym.size());
    const size_t cut = homonym.find(kGapCut);
    if (cut == std::string::npos) {
      one.Append(homonym);
      for (int v = Variants(homonym); v > 0; --v) input.Take(&one);
      // An empty homonym keeps the second record's homonyms in step with the first's.
      two.Append("#");
      two.Put(kFixedParadigm, 0);
      continue;
    }
    std::string a = homonym.substr(0, cut + 1), b = homonym.substr(cut + 1);
    if (!b.empty() && b[0] == '\t') b.erase(0, 1);
    b.erase(0, b.find_first_not_of(' ') == std::string::npos ? b.size() : b.find_first_not_of(' '));
    a.pop_back();
    while (!a.empty() && a.back() == ' ') a.pop_back();
    bool lastIsNew = true;
    if (a.empty()) {
      a = "#";
    } else if (a.back() == '&') {
      a.back() = '#';
      lastIsNew = false;
    } else {
      a += '#';
    }
    one.Append(a);
    const int count = Variants(a);
    for (int v = 0; v < count; ++v) {
      // The variant that the cut runs through appears in both parts but has one input slot. That
      // slot goes to the second part and the head's piece becomes fixed text: "a&b", cut, "c#"
      // gives "a&b#" with slot 1 and a fixed one, and "c#" with slot 2.
      if (v == count - 1 && lastIsNew) one.Put(kFixedParadigm, 0);
      else input.Take(&one);
    }
    two.Append(b);
    if (b != "#" || input.Paradigm() != kFixedParadigm) secondPart = true;
    for (int v = Variants(b); v > 0; --v) input.Take(&two);
  }
  one.ClearRest();
  two.ClearRest();
  return secondPart ? 3 : 1;
}

}  // namespace en_es
