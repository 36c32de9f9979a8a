// Can two noun groups be coordinated: noun classes, capitalisation and
// determiners. Read only.
#include "engine/spanish_english/core/code_positions.h"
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
  return HasPronoun(e, w) && !HasIn(e, w, 'm', kPosAnimacy, "ax");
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

}  // namespace es_en
