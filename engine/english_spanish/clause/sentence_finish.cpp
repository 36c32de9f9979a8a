// Small steps the Spanish transfer calls while it builds a clause: pronoun
// and verb-form defaults, clitics per element, the modal "must", usage
// letters and element walks; and the finish of a sentence.
#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"

namespace en_es {
namespace {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::PutEl;
using element_words::Sub;

// Added to a verb form number when the form carries an enclitic: 1020 is form 20 with one.
// SetPronounDefaults takes it off before the person arithmetic and puts it back afterwards.
constexpr int16_t kEncliticFlag = 1000;
// The last slot of a word's item arrays may hold the word id.
constexpr int kItemSlots = kWordArraySize - 1;

// Both bounds are exclusive, while the verb range below includes its upper end.
bool InPronounRange(int16_t p) { return p > FlexHeaderValue(17) && p < FlexHeaderValue(18); }
bool InVerbRange(int16_t p) {
  const int d = p - FlexHeaderValue(18);
  return d > 0 && d <= FlexHeaderValue(6);
}

// The person form of verb form f (enclitic flag off) for the letters.
int16_t PersonForm(int16_t f, char person, char number) {
  // Verb forms run in blocks of six from 2: persons 1 to 3 singular, then plural. Form 20 gives q
  // = 3, so third person plural is 18 + 1 + 3 + 3 = 25, the last of block 20..25. Form 1 would
  // fall into the first block, so the caller keeps it out.
  const int q = (f - 2) / 6;
  return int16_t(6 * q + 1 + (person - '0') + (number == 'm' ? 3 : 0));
}

}  // namespace

void FinishSentence(CEngine* e) {
  g_synthesisHooks.postProcessSentence(e);
  if (e->words == nullptr) return;
  // Runs after the post-processing hook, so it sees the letters that hook leaves. The bound on
  // kWordRecordCount keeps a large word count inside the array.
  for (int16_t w = e->firstWord; w <= e->wordCount && w < kWordRecordCount; ++w)
    if (w >= 1 && e->words[w].code[1126 - 1] == 'p' && e->words[w].code[1327 - 1] != 'f')
      e->words[w].code[30 - 1] = ' ';
}

void ResetDefaultAgreementLetters(CEngine* e) {
  e->clauseAgreementLetters[0] = 'n';
  e->clauseAgreementLetters[1] = 'm';
  e->clauseAgreementLetters[2] = '3';
  e->clauseAgreementLetters[3] = 'e';
}

// Letters outside the known sets fall back to masculine, third person, singular. The letter 'm'
// means masculine as a gender but plural as a number.
void SetPronounDefaults(CEngine* e, int16_t s, int16_t, char gender, char person, char number, int16_t last) {
  if (gender != 'm' && gender != 'f') gender = 'm';
  if (person != '1' && person != '2' && person != '3') person = '3';
  if (number != 'm' && number != 'e') number = 'e';
  if (!InSentence(e, last)) return;
  WordRecord& end = e->words[last];
  // Read before 'S' is written at the end. On a word already settled, a later call leaves the
  // stored letters and verb forms other than 37 alone, but pronoun forms are still chosen again
  // from the new letters.
  const bool set = end.code[26 - 1] == 'S';
  if (!set) {
    end.code[1297 - 1] = gender;
    end.code[1298 - 1] = person;
    end.code[1299 - 1] = number;
  }
  for (int16_t w = s < 1 ? int16_t(1) : s; w <= last; ++w) {
    WordRecord& r = e->words[w];
    for (int j = 0; j < kItemSlots && r.paradigms[j] != 0; ++j) {
      const int16_t p = r.paradigms[j];
      if (InPronounRange(p)) {
        r.forms[j] = SelectPronounForm(e, r.forms[j], number, gender);
      } else if (InVerbRange(p)) {
        const bool enclitic = r.forms[j] > kEncliticFlag;
        const int16_t f = enclitic ? int16_t(r.forms[j] - kEncliticFlag) : r.forms[j];
        int16_t g = f;
        // Forms 1, 61, 62 and 64 take no person. Form 37 is adjusted even on a settled word: with
        // third person singular it becomes 30 + 1 + 3 = 34.
        if (!(set && f != 37) && f != 1 && f != 61 && f != 62 && f != 64) g = PersonForm(f, person, number);
        r.forms[j] = enclitic ? int16_t(g + kEncliticFlag) : g;
      }
    }
  }
  if (end.code[6 - 1] == 'a' && !set) SetPronounVariantForms(e, s, last, number, gender);
  end.code[26 - 1] = 'S';
}

// The element's words run from after the previous element's head, or after the previous clause for
// element 1, to its own head. The letters arrive as person, number, gender but SetPronounDefaults
// takes gender, person, number; all are char, so the compiler will not catch a swap.
void SetElementPronounDefaults(CEngine* e, int16_t k, int16_t unused, char person, char number, char gender) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  const int16_t s = k == 1 ? int16_t(e->groups.previousClauseEnd + 1) : int16_t(Head(e, k - 1) + 1);
  const int16_t last = Head(e, k);
  if (last == 0) return;
  const int16_t lead = c.levelFirst[L];
  const bool declined =
      Cat(e, lead) == 'j' && El(e, lead, 5) == 'i' && g_synthesisHooks.markSubordinateVerbForm(e, k, 1) == 1;
  // A result of 1 from the first marking rules out the second. Both come before
  // SetPronounDefaults, which works on the forms they leave.
  if (!declined) {
    const char kind = c.levelKind[L];
    const bool subordinate =
        (kind == 'j' && c.levelCode[L][8 - 1] == '\xE7') || kind == '\xA1' || kind == '\xA3';
    if (subordinate && El(e, element_words::OwnPredicateElement(e, L), 5) == '0')
      g_synthesisHooks.markSubordinateVerbForm(e, k, 0);
  }
  SetPronounDefaults(e, s, unused, gender, person, number, last);
}

void TranslateMustAsDeber(CEngine* e, const char*, int16_t k, int16_t j) {
  const int16_t m = Head(e, k);
  if (m == 0) return;
  PutEl(e, k, 12, 'd');
  const int16_t I = e->clause.levelIntroducer[element_words::Level(e)];
  const bool governed = (I > 0 && ElIn(e, I, 6, "h\x99\x9BK54$Q\x9D\x9E\xA4\xE4x+") && Cat(e, j) == 'i' &&
                         El(e, j, 6) == '0') ||
                        Sub(e, j) == 'j';
  if (governed) {
    g_synthesisHooks.chooseComplementPreposition(e, I, j, 0, nullptr, nullptr);
    return;
  }
  PutEl(e, k, 5, 'm');
  g_synthesisHooks.setWordTranslation(e, m, "deb", int16_t(FlexHeaderValue(18) + 4), -1);
}

// A verb is transferred only when the next 'g' element shows where its stretch ends. With 'g' at 3
// and 6 and nothing pending before, element 3 is transferred up to 5 and 6 stays pending on
// return.
int16_t BuildCliticsForRange(CEngine* e, int16_t first, int16_t, int16_t, int16_t count, int16_t value1,
                             int16_t value2) {
  const int16_t L = element_words::Level(e);
  for (int16_t a = first; a < first + count; ++a) {
    if (Cat(e, a) == 'g' && e->pendingVerbElement < a) {
      if (a > e->clause.levelFirst[L] && Sub(e, a) == '0' && Cat(e, a - 1) == 'c') PutEl(e, a, kPosCoordinationMark, 'p');
      if (e->pendingVerbElement > 0)
        g_synthesisHooks.transferVerbElement(e, e->pendingVerbElement, int16_t(a - 1), value1, value2);
      e->pendingVerbElement = a;
      PutEl(e, a, 1250, 'n');
    }
    BuildElementClitics(e, a, 1);
    // Cleared only after BuildElementClitics, which may still need the pending clitics for a
    // verbal noun.
    if (e->pendingCliticFirst != 0 && ElIn(e, a, 1, "vzig")) {
      e->pendingCliticFirst = 0;
      e->pendingCliticSecond = 0;
      e->pendingCliticLetter = '0';
    }
  }
  return 0;
}

// A noun waits in pendingNounElement until the next noun or verb arrives, and its clitics are
// built then. With flag 0 the call only flushes the waiting noun.
void BuildElementClitics(CEngine* e, int16_t k, int16_t flag) {
  bool noun = false;
  if (flag != 0) {
    noun = Cat(e, k) == 'n' && ElIn(e, k, 2, "gn");
    const bool verb = ElIn(e, k, 1, "vzig");
    if (!noun && !verb) return;
  }
  if (e->pendingNounElement != 0) {
    BuildVerbalNounClitics(e, e->pendingNounElement, 0, 0);
    e->pendingNounElement = 0;
  }
  if (!noun) return;
  e->pendingNounElement = k;
  // Pending clitics met by a verbal noun go to the pending verb; without one they are dropped.
  if (e->pendingCliticFirst != 0 && IsVerbalNounWord(e, Head(e, k))) {
    if (e->pendingVerbElement > 0) {
      g_synthesisHooks.buildCliticPronouns(e, e->pendingVerbElement, 0);
    } else {
      e->pendingCliticFirst = 0;
      e->pendingCliticSecond = 0;
      e->pendingCliticLetter = '0';
    }
  }
}

int16_t BuildVerbalNounClitics(CEngine* e, int16_t k, int16_t, int16_t) {
  return IsVerbalNounWord(e, Head(e, k)) ? g_synthesisHooks.buildCliticPronouns(e, k, 0) : int16_t(0);
}

bool IsVerbalNounWord(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return false;
  if (e->words[i].code[1107 - 1] == 'i') return true;
  // The variant number counts from 1, hence forms[n - 1]; a result outside the item slots counts
  // as no verb variant.
  const int16_t n = g_synthesisHooks.findVerbVariant(e, i, -1);
  return n >= 1 && n <= kItemSlots && e->words[i].forms[n - 1] == 700;
}

// Zero for from or to means the bound of the current level. The first element whose 1087 equals
// k's letter at 1088 wins, and k itself is not excluded.
int16_t FindLinkedElement(CEngine* e, int16_t k, int16_t from, int16_t to) {
  const int16_t L = element_words::Level(e);
  if (from == 0) from = e->clause.levelFirst[L];
  if (to == 0) to = e->clause.levelLast[L];
  if (to < from || !element_words::IsElement(e, k)) return 0;
  if (ElIn(e, k, 6, "0a") && El(e, k, 19) == 'i') return 0;
  const char link = El(e, k, 1088);
  // A blank or '0' letter links nothing.
  if (link == ' ' || link == '0' || link == '\0') return 0;
  for (int16_t x = from; x <= to; ++x)
    if (El(e, x, 1087) == link) return x;
  return 0;
}

// The code must reach position 1332; it stays untouched when k has no word in the sentence.
void CopyVerbUsageLetters(CEngine* e, char* code, int16_t k) {
  if (code == nullptr || !element_words::IsElement(e, k) || !InSentence(e, Head(e, k))) return;
  code[1332 - 1] = El(e, k, kPosTransitivity);
  code[1228 - 1] = El(e, k, kPosComplementKind);
}

// After the skip x can move on by at most two elements, each step tested against a, so it does not
// pass a. With a = 6, a 't' at 4 moves x to 5, and a break at 6 moves it to 6.
void AdvanceToCoreElement(CEngine* e, int16_t* x, int16_t a, int32_t flag) {
  if (x == nullptr) return;
  if (*x != 0) *x = SkipToCoreElement(e, *x, a, flag != 0 ? 123 : 59, nullptr);
  if (*x > 0 && *x < a && (Cat(e, *x) == 't' || (Cat(e, *x) == 'c' && ElIn(e, *x, 1331, "ce")))) ++*x;
  if (*x > 0 && *x < a && IsElementBreak(e, int16_t(*x + 1)) != 0) ++*x;
}

int16_t MarkEnumerationElement(CEngine* e, int16_t a, int16_t l, int16_t* out, int16_t value) {
  if (Cat(e, a - 2) != 'n') return 0;
  int16_t i = int16_t(a + 1);
  while (i < l && ElIn(e, i, 1, "c,") && ElIn(e, i + 1, 1, "mn")) i = int16_t(i + 2);
  // Running past l also ends the list properly. With a = 5 and l = 9, a noun at 3 and ", n c n" at
  // 6..9 leave i at 10, so a is marked.
  if (i <= l && !ElIn(e, i, 1, "-.!?:")) return 0;
  PutEl(e, a, kPosCoordinationMark, 'p');
  if (out != nullptr) *out = value;
  return 1;
}

// The placed mark is set whether or not k is a noun or pronoun; only the transitivity depends on
// that.
void MarkVerbTransitiveIfObject(CEngine* e, int16_t k, int16_t, int16_t, int16_t, int16_t j) {
  if (ElIn(e, k, 1, "mn")) g_synthesisHooks.setVerbTransitivity(e, Head(e, j), ' ', 1);
  PutEl(e, k, kPosPlacedMark, 'x');
}

bool IsCliticCandidateElement(CEngine* e, int16_t k) {
  return ElIn(e, k, 1233, "bialm") || (El(e, k, 1279) == 'm' && ElIn(e, k, 5, "mh"));
}

}  // namespace en_es
