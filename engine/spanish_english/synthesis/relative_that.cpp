// The pronoun that leads a clause level: demonstratives ("this", "that"),
// quantifying pronouns that take the person of the group they count ("we
// all", "all of us"), relatives ("which", "that", "those who", "those
// that", "what", "who") and the reader options.
#include <cstdint>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/options.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/predicate_tests.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/relative_that.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/transfer/noun_groups.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

namespace {

// Writes the English of the pronoun that leads a clause level, taken from candidateGroup[k].
// TranslateRelativeThat runs the steps in a fixed order: UnsetGovernment marks the level from its
// predicate, PronounForms handles demonstratives, quantifiers and relatives, WhoRule may then
// replace the relative's text by "who", and ReaderOptions adjusts the second-person readings last.
// The steps pass nothing to each other directly; they meet in the word's codes and translations,
// so a later step overrides an earlier one.
constexpr int16_t kYou = 82, kWe = 86, kThey = 87;
constexpr char kUnsetGovernment = '\xE9';

int16_t I16(int v) { return static_cast<int16_t>(v); }
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }
// Pronoun paradigms are numbered from a base in the flex header, so the constants above are
// offsets and not codes to compare directly.
int16_t PronounParadigm(int16_t offset) { return I16(g_flexHeader[16] + offset); }

// Gives null for an invalid position or an index outside the slot, which lets callers probe
// s->current + 1 or c + 1 without testing first.
CWord* Alt(CEngine* e, int p, int i) {
  CWordSlot* s = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return s != nullptr && i >= 0 && i < s->Count() ? s->GetAt(i) : nullptr;
}
bool Code3(CEngine* e, int16_t c, char letter) { return HasPronounCode3At(e, c, letter) != 0; }
bool CommaBefore(CEngine* e, int16_t c) { return Valid(e, c - 1) && GetClassLetterAt(e, I16(c - 1)) == ','; }
bool PrepD(CEngine* e, CWord* w) {
  return w != nullptr && WordIsPreposition(e, w) != 0 && WordGetPrepositionCode3(e, w) == 'd';
}
bool Has0xB7(CEngine* e, CWord* w) { return w != nullptr && WordFindHomonymWithShortCodeChar(e, w, "\xB7") > 0; }

// The relative gets its text and the mark that "the one"/"those" reads.
void Who(CEngine* e, int16_t c, const char* text) {
  SetTranslationAt(e, c, text);
  SetCodeAt(e, c, 21, 'T');
}

// Step 1: an object-less level whose predicate has an unset-government reading.
void UnsetGovernment(CEngine* e, int16_t k) {
  const int16_t p = e->predicate[k];
  CWordSlot* s = Valid(e, p) ? GetSlotAt(e, p) : nullptr;
  if (s == nullptr) return;
  bool found = FindHomonymWithShortCodeCharAt(e, p, "\xB7") > 0 || Has0xB7(e, Alt(e, p, s->second));
  // The alternative behind groupFirst is tried only if it lies strictly between groupFirst and the
  // current one.
  if (!found && s->Count() > 2 && s->second + 1 < s->current) found = Has0xB7(e, Alt(e, p, s->second + 1));
  if (found && HasObject(e, k, -1) == 0) e->candidateGroup[k].subCode = kUnsetGovernment;
}

// Filled by PersonOf from the feature rows; person uses the values 1, 2 and 4, and 0 means none
// was found.
struct GroupPerson {
  bool plural = false;
  int16_t person = 0;
};

GroupPerson PersonOf(CEngine* e, int16_t c) {
  FeatureMatrix m{};
  CollectFeaturesAt(e, c, &m, 'm');
  GroupPerson g;
  // Plural only if the first row says 2 and there is no second row. A pronoun with two rows is
  // ambiguous and counts as not plural, so no "we" or "you" is added to it.
  g.plural = m[1][5] == 0 && m[0][6] == 2;
  g.person = m[0][5];
  return g;
}

// The personal pronoun of the group's person, in front or behind.
void AddPerson(CEngine* e, int16_t c, int16_t person, int16_t form, int16_t atEnd) {
  switch (person) {
    case 1: AddCodedTranslationAt(e, c, PronounParadigm(kWe), form, "", atEnd); break;
    case 2: AddCodedTranslationAt(e, c, PronounParadigm(kYou), form, "you", atEnd); break;
    case 4: AddCodedTranslationAt(e, c, PronounParadigm(kThey), form, "th", atEnd); break;
    default: break;
  }
}

void RelativeRule(CEngine* e, int16_t k, int16_t c) {
  // A relative with 'X' at code 20 is left with the text it has.
  if (!Code3(e, c, 'q') || GetCodeOfClassAt(e, c, 'm', 20) == 'X') return;
  const char animacy = static_cast<char>(GetCodeOfClassAt(e, c, 'm', kPosAnimacy));
  const int16_t p = e->predicate[k];
  if (animacy != 'a' && animacy != 'i' && Valid(e, p)) {
    // Animacy still open is read off the predicate. Without a subject the pronoun may fill that
    // role, with one it must be something else, so a different set of verb codes is asked in each
    // case.
    const bool subject = HasSubject(e, k, -1) != 0;
    if ((subject && HasVerbCode30InAt(e, p, "137") != 0) || (!subject && HasVerbCode30InAt(e, p, "18") != 0))
      SetPronounAnimacyAt(e, c, 'a');
  }
  const char kind = static_cast<char>(GetPronounCodeAt(e, c, 19));
  if (kind == 'T') {
    // The comma is tested before number and animacy, so "which" wins there. Only the singular
    // forms go through Who and get its mark; the plural texts already contain "those".
    if (CommaBefore(e, c)) {
      SetTranslationAt(e, c, "which");
    } else if (CanBePluralAt(e, c, 'm') == 0) {
      // A person, as the verb's subject kind tells: "the one who came".
      Who(e, c, HasPronounAnimacyAt(e, c, 'a') != 0 ? "who" : "that");
    } else if (HasPronounAnimacyAt(e, c, 'a') != 0 ||
               (HasPronounAnimacyInAt(e, c, "ax") != 0 && GetCodeAt(e, c, 19) == 'T')) {
      SetTranslationAt(e, c, "those who");
    } else {
      SetTranslationAt(e, c, "those that");
    }
  } else if (kind == 'L') {
    SetTranslationAt(e, c, CommaBefore(e, c) ? "which" : "what");
  }
}

// Steps 3 and 4: demonstratives, quantifiers and relatives.
void PronounForms(CEngine* e, int16_t k, int16_t c) {
  const int16_t p = e->predicate[k];
  if (IsPronounAt(e, c) != 0) {
    // Only a verb with code 130 = '2' and a filled second valency gets the plain demonstrative
    // text. The other pronouns take form 2 when the group's government value is 2, and form 1
    // otherwise.
    if (Valid(e, e->selectedValencyB[k].argumentPos) && Valid(e, p) && VerbCode130Is2At(e, p) != 0 &&
        (Code3(e, c, 'e') || Code3(e, c, 'f'))) {
      // A plural demonstrative keeps its number ("Estos son ...": These are ...).
      const bool plural = CanBePluralAt(e, c, 'm') != 0 && CanBeSingularAt(e, c, 'm') == 0;
      SetTranslationAt(e, c, Code3(e, c, 'e') ? (plural ? "these" : "this") : (plural ? "those" : "that"));
    } else {
      SetPronounForm(e, c, e->candidateGroup[k].govValue == 2 ? 2 : 1);
    }
  }
  const GroupPerson g = PersonOf(e, c);
  if (Code3(e, c, 't') && GetPronounCodeAt(e, c, 405) != 'A') {
    // The person goes in front: a plural first person gives "we all".
    if (g.plural) AddPerson(e, c, g.person, 1, 0);
    return;
  }
  if (Code3(e, c, 'a')) {
    CWordSlot* s = GetSlotAt(e, c);
    // "de" inside the position, or in the next one when nothing has joined
    // it ("muchos de ellos"): the group names its own person.
    const bool last = s->current + 1 >= s->Count();
    const bool deNext = last && Valid(e, c + 1) && PrepD(e, Alt(e, I16(c + 1), 0));
    // Without a following "de" the person has to be spelled out behind the pronoun, in form 2:
    // "many" becomes "many of us". With "de" the source names the group and nothing is added.
    if (!PrepD(e, Alt(e, c, s->current + 1)) && !deNext) {
      if (g.plural && (g.person == 1 || g.person == 2 || g.person == 4)) {
        AddTranslationAt(e, c, "of", 1);
        AddPerson(e, c, g.person, 2, 1);
      }
      return;
    }
  }
  RelativeRule(e, k, c);
}

// Step 5: "who" for a '9' relative.
void WhoRule(CEngine* e, int16_t k, int16_t c) {
  if (k == 1) {
    const int16_t s = e->clauseStart[1];
    if (Code3(e, c, '9') && c == s && FindLeadingQuestionWord(e, k) != c) {
      const int16_t n = FindNominalBeforeClauseStart(e, k);
      // "who" is withheld only if a nominal that is no clause opener stands before the clause and
      // the word before the pronoun is not a 'd' preposition. Either way the rule ends here for a
      // '9' pronoun at the clause start.
      if (!(Valid(e, n) && IsClauseOpenerAt(e, n) == 0 && !PrepD(e, Valid(e, c - 1) ? GetWordAt(e, I16(c - 1)) : nullptr)))
        Who(e, c, "who");
      return;
    }
    // A noun, a 'd' preposition and then the '9' relative at the start of level 1 is a fronted
    // group, so the leading word does not become "who".
    if (Valid(e, s + 2) && Code3(e, I16(s + 2), '9') && Valid(e, s + 1) && IsPrepositionAt(e, I16(s + 1)) != 0 &&
        GetPrepositionCode3At(e, I16(s + 1)) == 'd' && IsNounAt(e, s) != 0)
      return;
  }
  CWord* first = Alt(e, c, 0);
  if (GetRoleAt(e, c) == 'S' && first != nullptr && WordHasPronounCode3(e, first, '9') != 0) Who(e, c, "who");
}

bool SoleYouReading(CHomonym* h) {
  return h != nullptr && h->Count() == 1 && h->GetAt(0)->code == PronounParadigm(kYou);
}

// Step 6: the options for addressing the reader.
void ReaderOptions(CEngine* e, int16_t c) {
  CWord* w = GetWordAt(e, c);
  if (w == nullptr) return;
  if (IsOptionSet(e, "TranslationOfLetters", "yes")) {
    // The reader is addressed: the text "you" itself, not a paradigm stem.
    if (Code3(e, c, 'u') && ApplyFeatureOp(e, w, 'm', '?', 1, e->addresseeNumber, -1, 0, -1, 0, -1, 0) != 0)
      SetTranslationAt(e, c, "you");
    return;
  }
  if (Code3(e, c, 'u')) {
    // Removes one "you" reading at most, and only while another remains: you, he becomes he, but a
    // lone you stays.
    for (int h = 0; w->homonyms.Count() >= 2 && h < w->homonyms.Count(); ++h) {
      if (SoleYouReading(w->homonyms.GetAt(h))) {
        w->homonyms.RemoveAt(h);
        break;
      }
    }
  }
  if (!IsOptionSet(e, "QuantityOfTranslations", "Quantity_All") && Code3(e, c, 'w')) KeepByShortCodeAt(e, c, "\xF0");
}

}  // namespace

void TranslateRelativeThat(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  // Comes before the candidate test because it looks at the predicate and applies even when the
  // level has no leading word.
  UnsetGovernment(e, k);
  const int16_t c = e->candidateGroup[k].word;
  if (!Valid(e, c)) return;
  TranslateEnoughEvery(e, c);
  // Tested again because the call before may have edited the sentence and taken the position away.
  if (!Valid(e, c)) return;
  PronounForms(e, k, c);
  WhoRule(e, k, c);
  ReaderOptions(e, c);
}

}  // namespace es_en
