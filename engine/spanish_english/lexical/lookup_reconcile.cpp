// Reconciling two look-ups of one token: accent variants, same-class
// duplicates and readings of one class in both variants.
#include "engine/spanish_english/lexical/lookup_reconcile.h"

#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/spelling_tests.h"

namespace es_en {

using namespace lexical;

namespace {

constexpr int kVerbMarkColumn = 10;
constexpr int16_t kAccentsIgnoredMark = 2;

// The two variants of one reconciliation.
struct CVariants {
  // Both words are looked up afresh through *cursor on each call. After either deletion *cursor
  // stands on the survivor, so P() would then give the survivor and Q() the word before the pair.
  // A rule must therefore return as soon as a delete answers 1, and word pointers fetched earlier
  // may be stale.
  CEngine* e;
  int16_t* cursor;
  CWord* P() const { return GetWordAt(e, *cursor); }
  CWord* Q() const { return GetWordAt(e, static_cast<int16_t>(*cursor - 1)); }
  int16_t DeleteP() const {
    DeleteWordAtPosition(e, *cursor);
    --*cursor;
    return 1;
  }
  // P slides down into Q's old position when Q goes, so the cursor steps back here too, to stay on
  // P.
  int16_t DeleteQ() const {
    DeleteWordAtPosition(e, static_cast<int16_t>(*cursor - 1));
    --*cursor;
    return 1;
  }
  int16_t Delete(CWord* w) const { return w == P() ? DeleteP() : DeleteQ(); }
};

bool LemmaMarked(const CHomonym* h) { return HasMarkedLetter(h->lemma); }

// One feature row with the mark is enough; the rows need not agree.
bool VerbMatchedIgnoringAccents(const CHomonym* h) {
  if (!OfClass(h, 'v')) return false;
  for (int r = 0; r < kFeatureRows; ++r)
    if (h->features[r][kVerbMarkColumn] == kAccentsIgnoredMark) return true;
  return false;
}

bool AccentSuspect(const CHomonym* h) {
  return LemmaMarked(h) && (h->grammarCode[kAccentMatchPos] == kAccentOnly || VerbMatchedIgnoringAccents(h));
}

bool HasOpenClass(CWord* w) { return HasReadingOf(w, 'a') || HasReadingOf(w, 'n') || HasReadingOf(w, 'v'); }
bool HasPronominal(CWord* w) { return HasReadingOf(w, 'm') || HasReadingOf(w, 's'); }

// Drops the passing readings of w; when none would be left, w is deleted (1).
template <class Pred>
int16_t DropOrDelete(const CVariants& v, CWord* w, Pred pass) {
  // With three readings, two passing are removed and the answer is 0; three passing take the whole
  // word and the answer is 1. Counting first matters, because the keep-one delete alone would
  // leave a bad reading standing.
  const int16_t n = CountReadings(w, pass);
  if (n == 0) return 0;
  if (n == ReadingCount(w)) return v.Delete(w);
  DeleteReadingsKeepingOne(w, pass);
  return 0;
}

// The token has a marked letter; readings whose lemma lacks it there
// and that matched only by accents are bad.
int16_t MarkedTokenRule(const CVariants& v) {
  CWord* p = v.P();
  CWord* q = v.Q();
  // The index comes from the token's text but is applied to the lemmas. For a token "está" it is
  // 3: a lemma "esta" has a plain letter there and is bad if its match code is 'D', while a lemma
  // of three letters or fewer is never bad.
  const int i = LastMarkedIndex(p->text);
  auto bad = [&](CHomonym* h) {
    return i < static_cast<int>(std::strlen(h->lemma)) && !IsMarkedLetter(v.e, h->lemma[i]) &&
           h->grammarCode[kAccentMatchPos] == kAccentOnly;
  };
  const int16_t badP = CountReadings(p, bad), badQ = CountReadings(q, bad);
  // Q is purged only when P has no bad reading, so one call changes at most one variant.
  if (badP > 0) return DropOrDelete(v, p, bad);
  if (badQ > 0) return DropOrDelete(v, q, bad);
  return 0;
}

// A window with marked letters, the token without any.
int16_t PlainTokenRule(const CVariants& v) {
  CWord* p = v.P();
  CWord* q = v.Q();
  const int16_t nP = ReadingCount(p), nQ = ReadingCount(q);
  const int16_t j = CountReadings(p, AccentSuspect), k = CountReadings(q, AccentSuspect);
  // P is mixed: some readings are suspect, some not. Marked adjective and verb readings stay, and
  // marked nouns go only when Q is nothing but a noun. Q is left alone in this case.
  if (j > 0 && j < nP) {
    const bool qSingleNoun = WordIsNoun(v.e, q) && WordHasSingleClass(v.e, q);
    DeleteReadingsKeepingOne(p, [&](CHomonym* h) {
      if (!LemmaMarked(h) || OfClass(h, 'a') || OfClass(h, 'v')) return false;
      return !OfClass(h, 'n') || qSingleNoun;
    });
    return 0;
  }
  // From here on j is either 0 or nP. A wholly suspect P yields to a Q with some unsuspected
  // reading, unless P has a noun, adjective or verb reading and no 'm' or 's' reading to offset
  // it.
  if (j == nP && k < nQ && (!HasOpenClass(p) || HasPronominal(p))) return v.DeleteP();
  if (k > 0 && k < nQ) {
    DeleteReadingsKeepingOne(q, [](CHomonym* h) {
      return LemmaMarked(h) && !OfClass(h, 'n') && !OfClass(h, 'a') && !OfClass(h, 'v');
    });
    return 0;
  }
  if (k == nQ && j < nP && (!HasOpenClass(q) || HasPronominal(q))) return v.DeleteQ();
  const bool sameOpenClass = (WordIsNoun(v.e, p) && WordIsNoun(v.e, q)) ||
                             (WordIsAdjective(v.e, p) && WordIsAdjective(v.e, q));
  // Second chance to delete P: this is reached with k == 0 only when the open-class exception
  // above spared it. Q must then be free of suspects and either be one of these closed classes or
  // share P's noun or adjective class.
  if (k == 0 && j == nP &&
      (WordIsPronoun(v.e, q) || WordIsPronAdjective(v.e, q) || WordIsPreposition(v.e, q) || sameOpenClass))
    return v.DeleteP();
  return 0;
}

// A window without marked letters. A reading that owes its match to
// accents yields to a plain reading of the other variant.
int16_t UnmarkedWindowRule(const CVariants& v) {
  CWord* q = v.Q();
  // Against a function word the class need not match: one plain reading of Q outweighs suspect
  // readings of P of whatever class.
  const bool qFunction = WordIsFunctionWord(v.e, q) != 0;
  auto plainInQ = [&](CHomonym* r) {
    return AccentSuspect(r) &&
           AnyReading(q, [&](CHomonym* o) { return !AccentSuspect(o) && (qFunction || o->partOfSpeech == r->partOfSpeech); });
  };
  if (DropOrDelete(v, v.P(), plainInQ)) return 1;
  // Q is judged against what is left of P after the first pass. The test is also wider here: a
  // marked lemma is enough, with no need for an accent-only match.
  CWord* p = v.P();
  const bool pFunction = WordIsFunctionWord(v.e, p) != 0;
  auto plainInP = [&](CHomonym* r) {
    return LemmaMarked(r) &&
           AnyReading(p, [&](CHomonym* o) { return !LemmaMarked(o) && (pFunction || o->partOfSpeech == r->partOfSpeech); });
  };
  return DropOrDelete(v, v.Q(), plainInP);
}

// Nouns and verbs: P's readings of the class that repeat a paradigm of Q
// (for verbs with the same lemma) yield; all of them when Q's lemma is a name.
int16_t SameParadigmRule(const CVariants& v, char cls) {
  // The caller has checked that both variants have a reading of cls, so qFirst is not null. Only P
  // can lose readings here.
  CWord* p = v.P();
  CWord* q = v.Q();
  const CHomonym* qFirst = FirstReadingOf(q, cls);
  const bool name = (CharClassOf(qFirst->lemma[0]) & CHAR_UPPER) != 0;
  auto repeats = [&](CHomonym* r) {
    if (!OfClass(r, cls)) return false;
    if (cls == 'n' && name) return true;
    return AnyReading(q, [&](CHomonym* o) {
      return OfClass(o, cls) && o->grammarCode[kParadigmPos] == r->grammarCode[kParadigmPos] &&
             (cls != 'v' || std::strcmp(o->lemma, r->lemma) == 0);
    });
  };
  return DropOrDelete(v, p, repeats);
}

// The class pairs, in their order.
constexpr char kClassPairs[] = "adtcsnhkpmjv";
// For these classes a pair is passed over when Q's first reading of the class matched only by
// accents, so P does not lose to a weaker match.
constexpr char kUnlessAccentOnly[] = "asnv";

int16_t ClassPairRules(const CVariants& v) {
  for (const char* c = kClassPairs; *c != '\0'; ++c) {
    const char cls = *c;
    // Tested anew for each class, since an earlier pair may have dropped readings without deleting
    // a word.
    if (!HasReadingOf(v.P(), cls) || !HasReadingOf(v.Q(), cls)) continue;
    if (std::strchr(kUnlessAccentOnly, cls) != nullptr &&
        FirstReadingOf(v.Q(), cls)->grammarCode[kAccentMatchPos] == kAccentOnly)
      continue;
    const int16_t deleted = (cls == 'n' || cls == 'v') ? SameParadigmRule(v, cls)
                                                       : ResolveSameClassReadings(v.e, v.cursor, cls);
    if (deleted) return 1;
  }
  return 0;
}

// Requires both words to exist with at least one reading each; the rules dereference them without
// further tests and rely on counts above zero.
bool Valid(CEngine* e, const int16_t* cursor) {
  return e != nullptr && cursor != nullptr && FirstHomonym(GetWordAt(e, *cursor)) != nullptr &&
         FirstHomonym(GetWordAt(e, static_cast<int16_t>(*cursor - 1))) != nullptr;
}

}  // namespace

// One accent rule at most runs, chosen by whether the window has accents and the token a marked
// letter; a token in capitals skips the two rules for unmarked text. If no variant was deleted,
// the class pairs follow.
int16_t ResolveAccentVariants(CEngine* engine, int16_t* cursor) {
  if (!Valid(engine, cursor)) return 0;
  const CVariants v{engine, cursor};
  const bool notCapitals = engine->tokenCaseMark != 'C';
  if (engine->accentsPresent && HasMarkedLetter(v.P()->text)) {
    if (MarkedTokenRule(v)) return 1;
  } else if (engine->accentsPresent && notCapitals) {
    if (PlainTokenRule(v)) return 1;
  }
  if (!engine->accentsPresent && notCapitals && UnmarkedWindowRule(v)) return 1;
  return ClassPairRules(v);
}

int16_t ResolveSameClassReadings(CEngine* engine, int16_t* cursor, char cls) {
  if (!Valid(engine, cursor)) return 0;
  const CVariants v{engine, cursor};
  CWord* p = v.P();
  CWord* q = v.Q();
  for (int qi = 0; qi < ReadingCount(q);) {
    CHomonym* qr = ReadingOf(q, qi);
    bool qDropped = false;
    // Neither index advances after a removal, because the next reading moves into the freed place.
    // With a Q lemma of 5 letters against P lemmas of 4 and 6, P's first reading goes (unless in
    // capitals), then the 6 removes Q's reading and ends the inner loop, as qr is no longer in Q.
    for (int ri = 0; OfClass(qr, cls) && ri < ReadingCount(p);) {
      CHomonym* pr = ReadingOf(p, ri);
      if (!OfClass(pr, cls)) {
        ++ri;
      } else if (std::strlen(qr->lemma) < std::strlen(pr->lemma)) {
        if (ReadingCount(q) == 1) return v.DeleteQ();
        q->homonyms.RemoveAt(qi);
        qDropped = true;
        break;
      } else if (engine->tokenCaseMark != 'C') {
        if (ReadingCount(p) == 1) return v.DeleteP();
        p->homonyms.RemoveAt(ri);
      } else {
        ++ri;
      }
    }
    if (!qDropped) ++qi;
  }
  return 0;
}

int16_t ResolveClassDuplicate(CEngine* engine, int16_t* cursor, char cls, int16_t copyCount) {
  if (!Valid(engine, cursor)) return 0;
  const CVariants v{engine, cursor};
  CWord* p = v.P();
  CWord* q = v.Q();
  if (!WordHasClassReading(engine, p, cls) || !WordHasClassReading(engine, q, cls)) return 0;
  const CHomonym* pFirst = FirstReadingOf(p, cls);
  const CHomonym* qFirst = FirstReadingOf(q, cls);
  if (pFirst == nullptr || qFirst == nullptr) return 0;
  // P is tested before Q, so P yields when both matched only by accents.
  if (pFirst->grammarCode[kAccentMatchPos] == kAccentOnly) {
    if (HasOtherClassThan(p, cls)) {
      DropReadingsOf(p, cls);
      return 0;
    }
    // The copy at the higher position goes first, so that *cursor still points at P for the next
    // delete.
    if (copyCount > 1) DeleteWordAtPosition(engine, static_cast<int16_t>(*cursor + 1));
    return v.DeleteP();
  }
  if (qFirst->grammarCode[kAccentMatchPos] == kAccentOnly) {
    if (HasOtherClassThan(q, cls)) {
      DropReadingsOf(q, cls);
      return 0;
    }
    return v.DeleteQ();
  }
  const bool sameParadigm = pFirst->grammarCode[kParadigmPos] == qFirst->grammarCode[kParadigmPos];
  // Nouns and verbs of different paradigms are distinct words and both stay. For other classes the
  // paradigm is not compared, and P yields.
  if ((cls == 'n' || cls == 'v') && !sameParadigm) return 0;
  if (cls == 'v' && std::strcmp(pFirst->lemma, qFirst->lemma) != 0) return 0;
  // With a reading of another class P survives and loses only its cls readings; otherwise the
  // whole word goes.
  if (HasOtherClassThan(p, cls)) {
    DropReadingsOf(p, cls);
    return 0;
  }
  return v.DeleteP();
}

}  // namespace es_en
