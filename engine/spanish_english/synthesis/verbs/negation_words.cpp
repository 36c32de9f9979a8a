// The English negation of one verb word: the negating word of the clause is
// found, the negation text chosen ("not", "no", "not even", "neither" or the
// negative adverb's own "never"), and placed behind an auxiliary, with
// do-support in front of a full verb, or in front of an infinitive.
#include <cstring>
#include <string>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

using namespace verbs;

namespace {

enum : int16_t { kCan = 17, kDo = 22, kHave = 30, kMay = 36, kBe = 70 };
constexpr char kNegatedSense[] = "\x1F";
constexpr const char* kAuxiliaryTexts[] = {"will", "am", "must", "would", "should", "could", "let's"};
// A stored translation holds at most 86 characters.
constexpr size_t kTranslationMax = 86;

int16_t Paradigm(int16_t offset) { return I16(g_flexHeader[17] + offset); }

struct Negation {
  CEngine* e;
  CWord* verb;
  int16_t& p;
  int16_t level;
  std::string text;
  bool never = false;
};

bool IsAdverb20n(CEngine* e, int16_t pos) { return IsAdverbCode20nAt(e, pos) != 0; }
// "nunca" or "jamas" behind a verb that "no" negates ("no come nunca": he
// never eats).
bool IsNeverAdverb(CEngine* e, int16_t pos) {
  const int16_t code = GetCodeOfClassAt(e, pos, 'd', 3);
  return (code == '9' || code == '6') && IsNeverOrNotAlsoAt(e, pos) != 0;
}

// The first adverb that passes `test` from `from` in steps of `step` up to
// `to`; a quote or a separator ends the scan.
int16_t ScanAdverb(CEngine* e, int from, int to, int step, bool (*test)(CEngine*, int16_t) = IsAdverb20n) {
  for (int i = from; step > 0 ? i <= to : i >= to; i += step) {
    const int16_t pos = I16(i);
    if (!Valid(e, pos) || GetClassLetterAt(e, pos) == '"' || IsSeparatorAt(e, pos) != 0) return -1;
    if (test(e, pos)) return pos;
  }
  return -1;
}

// The translations of the adverb's first reading joined by blanks; the
// text grows as needed and is cut only where it is stored.
std::string JoinedTranslations(CEngine* e, int16_t pos) {
  std::string out;
  for (int16_t t = 0; t < TranslationCountAt(e, pos, 0); ++t) {
    if (!out.empty()) out += ' ';
    out += GetTranslationAt(e, pos, 0, t)->text;
  }
  return out;
}

void TakeNeverFrom(Negation& n, int16_t c) {
  CEngine* e = n.e;
  if (IsQuestionClause(e, n.level) != 0)
    KeepByShortCodeAt(e, c, kNegatedSense);
  else
    DropByShortCodeAt(e, c, kNegatedSense, 0);
  n.never = true;
  n.text = JoinedTranslations(e, c);
  const int32_t adverbId = GetWordAt(e, c)->wordId;
  const int32_t verbId = GetWordAt(e, n.p)->wordId;
  if (c < n.p)
    e->wordInfo.MergeSpans(adverbId, verbId);
  else
    e->wordInfo.InheritSpan(verbId, adverbId);
  DeleteWordAt(e, c);
}

// An empty preposition that the transfer put before a noun ('R' at 20).
bool InsertedPreposition(CEngine* e, CWord* w) {
  return WordIsPreposition(e, w) != 0 && WordGetCodeOfClass(e, w, 'p', 20) == 'R';
}

// A frame's dummy "there" before a "hay" verb stands for the noun behind the
// verb: a bare noun there takes "no" ("no hay pan": there is no bread).
bool ThereBeforeBareNoun(CEngine* e, int16_t level, int16_t p, int16_t c) {
  if (!Valid(e, c) || c >= p || (e->levelFlags[level] & 8) == 0) return false;
  if (WordHasCodeIn(e, GetWordAt(e, p), 'v', kPosVerbFamily, "1h") == 0) return false;
  CWord* dummy = GetWordAt(e, c);
  if (dummy == nullptr || WordIsPronoun(e, dummy) == 0 || WordGetCodeOfClass(e, dummy, 'm', 3) != 'Z') return false;
  int16_t n = I16(p + 1);
  CWordSlot* next = GetSlotAt(e, n);
  int a = 0;
  if (next != nullptr && next->Count() == 1 && InsertedPreposition(e, next->GetAt(0))) next = GetSlotAt(e, ++n);
  if (next != nullptr && next->Count() > 1 && InsertedPreposition(e, next->GetAt(0))) a = 1;
  CWord* w = next != nullptr && a < next->Count() ? next->GetAt(a) : nullptr;
  return w != nullptr && WordIsNoun(e, w) != 0 && WordIsArticle(e, w) == 0 && WordIsPronAdjective(e, w) == 0;
}

// Steps 2 to 5: the negation text; false when the answer is settled.
bool ChooseText(Negation& n, bool& answer) {
  CEngine* e = n.e;
  const int16_t c0 = ScanAdverb(e, n.p + 1, e->clauseEnd[n.level], 1);
  const int16_t c = c0 >= 0 ? c0 : ScanAdverb(e, n.p - 1, e->clauseStart[n.level], -1);
  const int16_t outer = e->predicate[0];
  if (c >= 0 && n.level == 1 && Valid(e, outer) &&
      (WordGetCodeOfClass(e, GetWordAt(e, outer), 'v', 24) == 'n' || HasVerbCode13Or131InAt(e, outer, "rz") != 0)) {
    KeepByShortCodeAt(e, c, kNegatedSense);
    return true;
  }
  if (c < 0 && HasVerbCode(e, n.verb, 24, 'n') && IsQuestionClause(e, n.level) == 0) {
    const int16_t never = ScanAdverb(e, n.p + 1, e->clauseEnd[n.level], 1, IsNeverAdverb);
    if (never >= 0) {
      TakeNeverFrom(n, never);
      return true;
    }
  }
  if (c >= 0) {
    if (IsNeverOrNotAlsoAt(e, c) != 0) {
      TakeNeverFrom(n, c);
    } else if (c == e->clauseStart[n.level]) {
      DropByShortCodeAt(e, c, kNegatedSense, 0);
      WordSetCodeOfClass(e, n.verb, 'v', 24, 'n');
      WordSetCodeOfClass(e, n.verb, 'v', 26, 'n');
    } else {
      n.text = "not";
      KeepByShortCodeAt(e, c, kNegatedSense);
      if (c < n.p) MovePosition(e, c, I16(n.p + 1));
    }
    return true;
  }
  if (!HasVerbCode(e, n.verb, 24, 'n') && !HasVerbCode(e, n.verb, 46, 'n')) return true;
  CWordSlot* slot = GetSlotAt(e, n.p);
  const int16_t k = CandidateOf(e, n.level);
  const bool noForm1Or16 = HasVerbForm1Or16At(e, n.p, 0) == 0;
  if (WordHasCode(e, GetWordAt(e, n.p), 'v', kPosVerbFamily, '1') != 0 && Valid(e, k) && k > n.p &&
      slot->GetAt(slot->third) == n.verb && noForm1Or16)
    return n.text = "no", true;
  if (ThereBeforeBareNoun(e, n.level, n.p, k) && slot->GetAt(slot->third) == n.verb && noForm1Or16)
    return n.text = "no", true;
  const int16_t subject = GetSubjectWord(e, n.level, -1);
  const TranslationVariant* t = GetTranslationAt(e, n.p, 0, 0);
  CWordSlot* ss = GetSlotAt(e, subject);
  if (subject == n.p + 1 && noForm1Or16 && ss != nullptr && ss->Count() == 1 && IsNounAt(e, subject) != 0 &&
      TranslationCountAt(e, n.p, 0) == 1 && t != nullptr && t->code == Paradigm(kHave) && std::strcmp(t->text, "ha") == 0)
    return n.text = "no", true;
  for (int16_t s = I16(e->subClauseCur + 1); s >= 1 && s <= e->subClauseLast && s < SUB_CLAUSE_MAX; ++s) {
    CWord* later = FirstReading(e, e->subClauses[s].verb);
    if (later == nullptr || !HasVerbCode(e, later, 417, 'i')) continue;
    if (KeepNumberCompatibleRows(e, FirstReading(e, n.p), later) == 0) continue;
    WordAddTranslation(e, n.verb, "neither", 0);
    WordSetCodeOfClass(e, n.verb, 'v', 24, 'n');
    WordSetCodeOfClass(e, n.verb, 'v', 26, 'n');
    answer = true;
    return false;
  }
  if (n.text.empty()) n.text = "not";
  return true;
}

// *be*, or *have* as an auxiliary (a second translation follows it, or the
// verb is no modal-like verb of code 130).
bool IsBeOrHave(CEngine* e, CWord* verb, CHomonym* h) {
  const TranslationVariant* t = h->Translations().GetAt(0);
  if (t == nullptr) return false;
  return t->code == Paradigm(kBe) ||
         (t->code == Paradigm(kHave) &&
          (h->Translations().Count() > 1 || WordHasCodeIn(e, verb, 'v', kPosVerbFamily, "psdhtq") == 0));
}

bool IsAuxiliary(CEngine* e, CWord* verb, CHomonym* h) {
  const TranslationVariant* t = h->Translations().GetAt(0);
  if (t == nullptr) return false;
  if (IsBeOrHave(e, verb, h) || t->code == Paradigm(kCan) || t->code == Paradigm(kMay)) return true;
  for (const char* text : kAuxiliaryTexts)
    if (EqualStrings(t->text, text) != 0) return true;
  return false;
}

bool HomonymRow(CEngine* e, CHomonym* h, int16_t c1, int16_t v1, int16_t c2 = -1, int16_t v2 = 0) {
  return HomonymHasVerbFeatureRow(e, h, c1, v1, c2, v2, -1, 0) != 0;
}

void SetHomonymForms(CHomonym* h, int16_t form) {
  for (int t = 0; t < h->Translations().Count(); ++t) h->Translations().GetAt(t)->form = form;
}

// Step 6.5 for one reading h (index j of the verb word).
void PlaceInReading(Negation& n, int16_t j) {
  CEngine* e = n.e;
  CHomonym* h = n.verb->homonyms.GetAt(j);
  const TranslationVariant* t = h->Translations().GetAt(0);
  const char* text = n.text.c_str();
  const bool neverFront = n.never && n.text.rfind("not ", 0) != 0;
  const bool imperative = HomonymRow(e, h, kDictForm, kImperative);
  int16_t form = 1;
  // An imperative *be* or *have* takes do-support ("do not be").
  const bool finite = !(imperative && n.text != "no" && IsBeOrHave(e, n.verb, h));
  if (finite && t != nullptr) {
    if (IsAuxiliary(e, n.verb, h)) {
      h->InsertTranslation(1, NewTranslationVariant(text, kFixedTextCode, 0));
      return;
    }
    if (n.text == "no") return void(WordAddTranslationToHomonym(e, n.verb, j, text, 1));
    const bool thirdSingular = HomonymRow(e, h, kDictPerson, 4, kDictNumber, 1) && !imperative &&
                               !HomonymRow(e, h, kDictPerson, 1) && !HomonymRow(e, h, kDictPerson, 2);
    if (neverFront) return void(WordAddTranslationToHomonym(e, n.verb, j, text, 0));
    if (t->form == 5 || t->form == 6)
      form = 5;
    else if (thirdSingular)
      form = 3;
    if (form != 1 || thirdSingular) SetHomonymForms(h, 1);
  }
  WordAddTranslationToHomonym(e, n.verb, j, text, 0);
  WordAddCodedTranslationToHomonym(e, n.verb, j, Paradigm(kDo), form, "d", 0);
}

bool Place(Negation& n) {
  CEngine* e = n.e;
  if (n.text.empty()) return false;
  if (n.text.size() > kTranslationMax) n.text.resize(kTranslationMax);
  CWordSlot* slot = GetSlotAt(e, n.p);
  CHomonym* only = n.verb->homonyms.Count() == 1 ? n.verb->homonyms.GetAt(0) : nullptr;
  if (HasVerbCode(e, n.verb, 24, 'n') && only != nullptr && only->Translations().Count() == 1 &&
      only->Translations().GetAt(0)->text[0] == '\0' && slot != nullptr && slot->GetAt(slot->second) == n.verb &&
      slot->second < slot->third) {
    WordSetCodeOfClass(e, slot->GetAt(slot->third), 'v', 24, 'n');
    return false;
  }
  WordSetCodeOfClass(e, n.verb, 'v', 24, 'n');
  WordSetCodeOfClass(e, n.verb, 'v', 26, 'n');
  const char* text = n.text.c_str();
  if ((WordIsInfinitive(e, n.verb) != 0 || WordIsGerund(e, n.verb) != 0 || HasRow(e, n.verb, kDictForm, kInfinitive)) &&
      n.text != "no") {
    WordAddTranslation(e, n.verb, text, 0);
    return n.never;
  }
  if (HasVerbCode(e, n.verb, 22, 'n')) {
    WordAddTranslation(e, n.verb, text, 1);
    return n.never;
  }
  for (int16_t j = 0; j < n.verb->homonyms.Count(); ++j) PlaceInReading(n, j);
  return true;
}

}  // namespace

int16_t IsNeverOrNotAlsoAt(CEngine* e, int16_t pos) noexcept {
  CWord* w = e != nullptr ? GetWordAt(e, pos) : nullptr;
  for (int16_t j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    const TranslationVariant* t = WordGetTranslation(e, w, j, 0);
    if (t != nullptr && (std::strcmp(t->text, "never") == 0 || std::strcmp(t->text, "not also") == 0)) return 1;
  }
  return 0;
}

bool AddVerbNegationWords(CEngine* e, CWord* verb, int16_t& predicate, int16_t level) noexcept {
  if (e == nullptr || verb == nullptr || !ValidLevel(level) || e->sentence == nullptr) return false;
  try {
    Negation n{e, verb, predicate, level, {}};
    if (WordHasCode(e, GetWordAt(e, predicate), 'v', 417, 'i') != 0) {
      n.text = "not even";
      WordSetCodeOfClass(e, verb, 'v', 418, '1');
    } else if (HasVerbCode(e, verb, 26, 'n')) {
      return true;
    }
    bool answer = false;
    if (!ChooseText(n, answer)) return answer;
    return Place(n);
  } catch (...) {
    return false;
  }
}

}  // namespace es_en
