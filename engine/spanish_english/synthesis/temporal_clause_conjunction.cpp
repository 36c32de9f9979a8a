// The verb and the opener of a clause that a preposition or conjunction
// governs ("after eating", "before he came", "having seen").
#include "engine/spanish_english/synthesis/temporal_clause_conjunction.h"

#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Gives the verb of clause level k its English form and, in some cases, puts an English word in
// place of the clause's opener. The entry function finds the opener c and the verb v, then takes
// one of two paths. Without a valid candidate word the verb form follows from codes of the opener;
// with one, the verb takes the candidate's features and a tense carried over from a neighbouring
// sub-clause. Both paths write straight into the sentence's words, so tests that read a code run
// before the writes that could change it.
constexpr int16_t kGerund = 1024;
constexpr int16_t kHave = 30;
constexpr int16_t kParticipleForm = 7, kIngForm = 8;

int16_t I16(int v) { return static_cast<int16_t>(v); }
// The range test runs on the int before it is narrowed: c - 2 with c = 1 is -1 and is refused
// here.
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

CWordSlot* Slot(CEngine* e, int p) { return Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
// Gives null for a bad position or index, so callers can pass a slot's second or current index
// unchecked to helpers that test for null.
CWord* Alt(CEngine* e, int p, int i) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr && i >= 0 && i < s->Count() ? s->GetAt(i) : nullptr;
}

void CutToGerund(CEngine* e, CWord* w) {
  if (w != nullptr) ApplyVerbFeatureOp(e, w, 'x', 8, kGerund, -1, 0, -1, 0, -1, 0);
}
void Code25(CEngine* e, CWord* w, char c) {
  if (w != nullptr) WordSetVerbCode25(e, w, c);
}
void Code11Plus(CEngine* e, CWord* w) {
  if (w != nullptr) WordSetVerbCode(e, w, 11, '+');
}

// The gerund setting of the predicate at v.
void GerundSetting(CEngine* e, int16_t v) {
  CWordSlot* s = Slot(e, v);
  if (s == nullptr || s->Count() == 0) return;
  CWord* a0 = s->GetAt(0);
  Code25(e, Alt(e, v, s->second), 'n');
  Code25(e, a0, 'n');
  Code11Plus(e, a0);
  CutToGerund(e, a0);
  SetWordObjectForm(e, a0, kIngForm);
}

// "a unos dias de" before a verb: the opener becomes "after", the group "a few".
bool AFewAfter(CEngine* e, int16_t c) {
  // Alt accepts a bad position, so the group may be read before the positions are tested; the null
  // test comes last, ahead of its one use. With c = 5 the pattern is a preposition with code 'a'
  // at 3, the noun group at 4 and the opener at 5.
  CWord* group = Alt(e, c - 1, 0);
  if (!Valid(e, c - 2) || !Valid(e, c - 1) || IsPrepositionAt(e, I16(c - 2)) == 0 ||
      GetPrepositionCode3At(e, I16(c - 2)) != 'a' || HasNounCode65InAt(e, I16(c - 1), "isjhg2e\xED") == 0 ||
      group == nullptr || WordGetPronAdjectiveCode8(e, group) != 'a')
    return false;
  return true;
}

// Code 4 of the opener picks the verb form; code 3 is consulted only when code 4 is none of '1' to
// '4'. The rule after the switch runs whichever case was taken.
void VerbFormRules(CEngine* e, int16_t k, int16_t c, int16_t v) {
  CWordSlot* s = Slot(e, v);
  if (s == nullptr || s->Count() == 0) return;
  CWord* a0 = s->GetAt(0);
  switch (static_cast<char>(GetPrepositionCode4At(e, c))) {
    case '1': Code25(e, Alt(e, v, s->second), 't'); break;
    case '2':
      Code25(e, Alt(e, v, s->second), 'n');
      Code25(e, a0, 'n');
      break;
    case '3': GerundSetting(e, v); break;
    case '4':
      Code25(e, a0, 'n');
      // A slot of exactly two alternatives whose first has verb code 130 set to 1 already holds
      // its auxiliary, so the two words share the forms: -ing on the first, participle on the
      // current one. Otherwise the single word becomes a participle and gains a "have" entry in
      // the -ing form, as in "having seen".
      if (s->Count() == 2 && WordVerbCode130Is1(e, a0) != 0) {
        SetWordObjectForm(e, Alt(e, v, s->current), kParticipleForm);
        SetWordObjectForm(e, a0, kIngForm);
      } else {
        SetWordObjectForm(e, a0, kParticipleForm);
        WordAddCodedTranslation(e, a0, I16(g_flexHeader[17] + kHave), kIngForm, "ha", 0);
      }
      Code11Plus(e, a0);
      break;
    default:
      if (GetPrepositionCode3At(e, c) == 'd' && AFewAfter(e, c)) {
        GerundSetting(e, v);
        SetTranslationAt(e, c, "after");
        SetTranslationAt(e, I16(c - 2), "@");
        WordSetTranslation(e, Alt(e, c - 1, 0), "a few");
        SetCodeAt(e, I16(c - 2), 420, '+');
      } else if (IsPrepositionAt(e, c) != 0) {
        GerundSetting(e, v);
        // Verbs joined to the first inside the same slot need the same form. For verb, separator,
        // verb the count is 3, so i = 1 finds the separator and alternative 2 is changed; a slot
        // of two never enters the loop.
        for (int i = 1; i + 1 < s->Count(); ++i) {
          CWord* next = s->GetAt(i + 1);
          if (WordIsSeparator(e, s->GetAt(i)) == 0 || WordIsVerb(e, next) == 0) continue;
          Code25(e, next, 'n');
          Code11Plus(e, next);
          SetWordObjectForm(e, next, kIngForm);
        }
      }
      break;
  }
  // From here on the verb must itself open its clause, and k must be at least 1 because the outer
  // predicate is read at k - 1. The outer clause's subject must stand directly before the verb:
  // with v = 4 it is at 3.
  if (v != e->clauseStart[k] || k < 1) return;
  const int16_t outer = e->predicate[k - 1];
  if (!Valid(e, outer) || HasVerbCode13InAt(e, outer, "b") == 0 || HasSubject(e, I16(k - 1), -1) == 0 ||
      GetSubjectWord(e, I16(k - 1), -1) != v - 1)
    return;
  WordKeepClassReadingWithCodeIn(e, GetWordAt(e, outer), 'v', 13, "b");
  CutToGerund(e, a0);
}

// The verb of the neighbouring sub-clause entry, or -1.
int16_t MainVerb(CEngine* e) {
  // The preceding entry is preferred and the following one is the fallback: with subClauseCur 2,
  // entry 1 is tried, then entry 3 if subClauseLast is above 2. At 0 there is no preceding entry
  // to try.
  const int cur = e->subClauseCur;
  if (cur > 0 && cur - 1 < SUB_CLAUSE_MAX && Valid(e, e->subClauses[cur - 1].verb)) return e->subClauses[cur - 1].verb;
  if (cur >= 0 && cur < e->subClauseLast && cur + 1 < SUB_CLAUSE_MAX && Valid(e, e->subClauses[cur + 1].verb))
    return e->subClauses[cur + 1].verb;
  return -1;
}

// Returns the verb form to carry over, with 2 as the default when there is no neighbouring verb or
// its slot is empty.
int16_t CarriedTense(CEngine* e) {
  const int16_t m = MainVerb(e);
  FeatureMatrix t{};
  if (m < 0) return 2;
  CWord* a0 = Alt(e, m, 0);
  if (a0 == nullptr) return 2;
  if (e->accentsPresent != 0) ApplyVerbFeatureOp(e, a0, '&', 10, 1, -1, 0, -1, 0, -1, 0);
  CollectFeatures(e, a0, &t, 0);
  // Columns 0 to 2 are blanked in the used rows before compacting, so they play no part in the row
  // 0 that is read next.
  for (int r = 0; r < kFeatureRows && t[r][kFeatureVerbForm] > 0; ++r) t[r][0] = t[r][1] = t[r][2] = 0;
  CompactFeatureMatrix(e, &t);
  int16_t form = t[0][kFeatureVerbForm];
  // Forms are folded: 1 and 128 become 2, and 4 becomes 8. A 2, folded or not, still turns into 8
  // when the current word is a participle, so 128 can end as 8.
  if (form == 1 || form == 128) form = 2;
  else if (form == 4) form = 8;
  CWord* current = GetWordAt(e, m);
  if (form == 2 && current != nullptr && WordIsParticiple(e, current) != 0) form = 8;
  return form;
}

void TenseRules(CEngine* e, int16_t k, int16_t c, int16_t v) {
  const int16_t form = CarriedTense(e);
  FeatureMatrix rows{};
  CollectFeatures(e, GetWordAt(e, e->candidateGroup[k].word), &rows, 0);
  // The rows come from the candidate word, so the verb agrees with it, while columns 3 and 8 take
  // the carried form. The whole matrix then replaces the features of the verb readings in the
  // first alternative.
  for (int r = 0; r < kFeatureRows && rows[r][kFeatureNumber] > 0; ++r) rows[r][3] = rows[r][8] = form;
  CWord* a0 = Alt(e, v, 0);
  for (int j = 0; a0 != nullptr && j < a0->homonyms.Count(); ++j) {
    CHomonym* h = a0->homonyms.GetAt(j);
    if (h->partOfSpeech == 'v') h->features = rows;
  }
  // The cast is needed because 0xA4 and 0xA0 lie above 127; as a negative signed char they would
  // match no label.
  switch (static_cast<unsigned char>(GetPrepositionCode3At(e, c))) {
    case 'a':
    case 0xA4: SetTranslationAt(e, c, "after"); break;
    case 0xA0: SetTranslationAt(e, c, "before"); break;
    case 'c': SetTranslationAt(e, c, "in spite of the fact that"); break;
    case 'h':
      SetTranslationAt(e, c, "until");
      if (GetVerbCode24At(e, v) == 'n') SetVerbCodeAt(e, v, 24, '0');
      break;
    case 's':
      // This opener keeps its translation. The cut must follow the copying of features above,
      // which would otherwise overwrite its result.
      e->candidateGroup[k].govValue = 2;
      CutToGerund(e, a0);
      break;
    default: break;
  }
}

}  // namespace

void TranslateTemporalClauseConjunction(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  int16_t c = e->clauseStart[k];
  // An adverb directly before a preposition is skipped, so the preposition counts as the opener:
  // with the adverb at 5 and the preposition at 6, c is 6.
  if (Valid(e, c) && IsAdverbAt(e, c) != 0 && Valid(e, c + 1) && IsPrepositionAt(e, I16(c + 1)) != 0) ++c;
  const int16_t v = e->predicate[k];
  if (!Valid(e, v) || !Valid(e, c)) return;
  SetVerbCodeAt(e, v, 21, 'I');
  if (!Valid(e, e->candidateGroup[k].word)) {
    VerbFormRules(e, k, c, v);
  } else {
    TenseRules(e, k, c, v);
  }
}

}  // namespace es_en
