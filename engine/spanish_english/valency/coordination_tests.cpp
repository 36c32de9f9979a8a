// Can two noun groups be coordinated: noun classes, capitalisation and
// determiners. Read only.
#include "engine/core/char_class.h"
#include "engine/spanish_english/clause/group_alternatives.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"

namespace es_en {

using namespace government_search;

namespace {

constexpr char kClassedCode32[] = "caob[";  // position-32 letters of the classed nominals
constexpr char kPersonCode32[] = "c[b";

bool NounIn(CEngine* e, CWord* w, int pos, const char* set) { return HasIn(e, w, 'n', pos, set); }
bool NounWith(CEngine* e, CWord* w, int pos, char letter) { return Has(e, w, 'n', pos, letter); }
bool HasNoun(CEngine* e, CWord* w) { return w != nullptr && WordHasClass(e, w, 'n') != 0; }
bool HasPronoun(CEngine* e, CWord* w) { return w != nullptr && WordHasClass(e, w, 'm') != 0; }
bool Code1IsU(CWord* w) {
  CHomonym* h = FirstHomonym(w);
  return h != nullptr && h->grammarCode[1] == 'U';
}

// An unset position (blank or NUL) is no letter two words could share.
bool SetLetter(int16_t c) { return c != 0 && c != ' '; }

// Some reading of w1 and some reading of w2 share the letter at position 32.
bool ShareCode32(CWord* w1, CWord* w2) {
  for (int i = 0; i < w1->homonyms.Count(); ++i) {
    const char c = w1->homonyms.GetAt(i)->grammarCode[32];
    if (!SetLetter(static_cast<uint8_t>(c))) continue;
    for (int j = 0; j < w2->homonyms.Count(); ++j)
      if (w2->homonyms.GetAt(j)->grammarCode[32] == c) return true;
  }
  return false;
}

// Step 2: a reading of x whose position 31 equals that of y's first noun reading.
bool SharesFirstNoun31(CEngine* e, CWord* x, CWord* y) {
  const int16_t first = FirstOf(e, y, 'n', 31);
  if (!SetLetter(first)) return false;
  for (int i = 0; i < x->homonyms.Count(); ++i) {
    CHomonym* h = x->homonyms.GetAt(i);
    if (h->partOfSpeech == 'n' && static_cast<uint8_t>(h->grammarCode[31]) == first) return true;
  }
  return false;
}

bool PersonLike(CEngine* e, CWord* w) { return NounIn(e, w, 8, kAnimateClasses) || NounWith(e, w, 32, 'c'); }
bool PronounNotAnimate(CEngine* e, CWord* w) {
  return HasPronoun(e, w) && !HasIn(e, w, 'm', 7, "ax");
}

// Steps 4 to 8, one direction: false when x and y cannot be coordinated.
bool ClassesCompatible(CEngine* e, CWord* x, CWord* y) {
  if (NounWith(e, x, 32, 'q') && !NounWith(e, y, 32, 'q') && !NounWith(e, y, 31, 'f')) return false;
  if (NounIn(e, x, 32, kClassedCode32) && HasNoun(e, y) && !NounIn(e, y, 32, kClassedCode32)) return false;
  if (NounIn(e, x, 8, kAnimateClasses) && HasNoun(e, y) && !NounIn(e, y, 8, kAnimateClasses) &&
      !NounIn(e, y, 32, kPersonCode32))
    return false;
  return !(PersonLike(e, x) && PronounNotAnimate(e, y));
}

}  // namespace

int16_t CanBeCoordinatedWords(CEngine* e, CWord* w1, CWord* w2) {
  if (w1 == nullptr || w2 == nullptr) return 0;
  if (Code1IsU(w1) || Code1IsU(w2)) return 1;
  if (!NounWith(e, w1, 31, '0') && (SharesFirstNoun31(e, w1, w2) || SharesFirstNoun31(e, w2, w1))) return 1;
  if (ShareCode32(w1, w2)) return 1;
  if (NounIn(e, w1, 32, kInanimateCode32) != NounIn(e, w2, 32, kInanimateCode32)) return 0;
  if (!ClassesCompatible(e, w1, w2) || !ClassesCompatible(e, w2, w1)) return 0;
  if (NounIn(e, w1, 32, "sy") != NounIn(e, w2, 32, "sy")) return 0;
  return (HasNoun(e, w1) || HasPronoun(e, w1)) && (HasNoun(e, w2) || HasPronoun(e, w2)) ? 1 : 0;
}

namespace {

// The alternative that opens the group ending at alternative f of slot p.
int GroupOpening(CEngine* e, int p, int f) {
  int d = ScanModifiersLeft(e, I16(p), I16(f));
  if (d < 0 || d > f) d = f;
  if (d < f && WordIsPreposition(e, AltAt(e, p, d)) != 0) ++d;
  if (d < f && WordIsAdverb(e, AltAt(e, p, d)) != 0) ++d;
  return d;
}

bool Determined(CEngine* e, CWord* w) {
  return FirstOf(e, w, 't', 3) == 'a' || (w != nullptr && WordIsPronAdjective(e, w) != 0);
}

bool UpperFirst(CWord* w) { return (CharClassOf(w->text[0]) & CHAR_UPPER) != 0; }

// Step 2 of the alternatives test: false when the case marks forbid it.
bool CaseMarksAllow(CEngine* e, CWord* w1, CWord* w2, int pos, int f) {
  if (w1->caseMark == w2->caseMark) return true;
  const bool atStart = pos == 0 || Delimiter(e, pos - 1);
  if (w1->caseMark == 'L' && w2->caseMark == ' ' && f == 0 && atStart) return true;
  if (!UpperFirst(w1) || !UpperFirst(w2)) return false;
  return w1->caseMark != 'C' && w2->caseMark != 'C';
}

}  // namespace

int16_t CanCoordinateAlternatives(CEngine* e, int16_t ep, int16_t f, int16_t m, int16_t g) {
  CWord* w1 = AltAt(e, ep, f);
  CWord* w2 = AltAt(e, m, g);
  if (w1 == nullptr || w2 == nullptr) return 0;
  CWord* d = AltAt(e, ep, GroupOpening(e, ep, f));
  CWord* l = AltAt(e, m, GroupOpening(e, m, g));
  if (!CaseMarksAllow(e, w1, w2, ep, f)) return 0;
  if (CanBeCoordinatedWords(e, w1, w2) == 0) {
    if (d == nullptr || WordIsPronAdjective(e, d) == 0) return 0;
    const int16_t letter = FirstOf(e, d, 's', 8);
    return letter != '0' && letter != 0 && FirstOf(e, l, 's', 8) == letter ? 1 : 0;
  }
  if (ep >= m) return 1;
  if (l != nullptr && WordIsPronAdjective(e, l) != 0 && !Determined(e, d)) return 0;
  if (NounIn(e, w1, 32, "ao")) return 1;
  if (!Determined(e, l)) return 1;
  return Determined(e, d) ? 1 : 0;
}

}  // namespace es_en
