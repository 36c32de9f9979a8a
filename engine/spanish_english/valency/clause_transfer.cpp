// The clause transfer pass: prologue, opening inverted marks, the word loop
// and the closing pass that strips the insertion markers.
#include "engine/spanish_english/valency/clause_transfer.h"

#include <cstring>

#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/clause/sentence_adverbs.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/valency/clause_transfer_internal.h"

namespace es_en {

namespace clause_transfer {

// Takes one clause level through the transfer: word classes and predicate are settled first,
// opening inverted marks are dropped or turned into colons, the words then go through the steps of
// their role or class, and a closing pass strips the marker bytes. CTransferPass carries the state
// from step to step, with V as the current word and c as the optional single position. Steps
// insert, join and delete positions, so V has to be read again after them. The slot helpers at the
// top also serve the argument steps.
bool CTransferPass::InLevel(int p) const { return Valid(e, p) && IsWordInClause(e, I16(p), k) != 0; }

// Frame and position are reset together, so that no position is left pointing to a government that
// is gone.
void CTransferPass::Forget() {
  memory = GovernmentFrame{};
  memoryPos = -1;
}

namespace {
// The entry is copied byte for byte, so ValencySlot must match ComplementSlot in layout and must
// not be the smaller of the two.
SelectedEntry ReadSelected(const ValencySlot& s) {
  ComplementSlot g;
  std::memcpy(&g, &s, sizeof g);
  return {g.position, g.flagK != 0, g.flagB != 0, g.secondLetter, static_cast<int16_t>(g.optionMark)};
}
}  // namespace

SelectedEntry SelectedA(CEngine* e, int k) { return ReadSelected(e->selectedValencyA[k]); }
SelectedEntry SelectedB(CEngine* e, int k) { return ReadSelected(e->selectedValencyB[k]); }

// Null stands for a missing sentence as well as for an invalid position; AltCount turns it into 0
// and LastAlt into null.
CWordSlot* Slot(CEngine* e, int p) { return e->sentence != nullptr && Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
int AltCount(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->Count() : 0;
}
CWord* Alt(CEngine* e, int p, int a) { return GetWordAtAlt(e, I16(p), I16(a)); }
CWord* LastAlt(CEngine* e, int p) { return AltCount(e, p) > 0 ? Alt(e, p, AltCount(e, p) - 1) : nullptr; }

// chars is a set of one-byte marks, each dropped by a call of its own, not a sequence to be
// matched as a whole.
void DropEach(CEngine* e, int p, const char* chars) {
  for (const char* c = chars; *c != '\0'; ++c) DropByShortCodeByteAt(e, I16(p), *c, 0);
}
// Some reading of some alternative carries one of the marks.
bool SlotCarriesAnyOf(CWordSlot* s, const char* chars) {
  for (int i = 0; i < s->Count(); ++i) {
    const CWord* w = s->GetAt(i);
    for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j)
      if (w->homonyms.GetAt(j)->CodeHasAnyOf(chars) != 0) return true;
  }
  return false;
}
void SlotDropEach(CEngine* e, int p, const char* chars) {
  CWordSlot* s = Slot(e, p);
  // A mark no reading carries drops nothing.
  if (s == nullptr || !SlotCarriesAnyOf(s, chars)) return;
  for (const char* c = chars; *c != '\0'; ++c) {
    // The short-code call takes a string, so each mark is wrapped in a terminated string of length
    // one.
    const char one[2] = {*c, '\0'};
    SlotDropByShortCode(e, s, one, 0);
  }
}
void SlotDropGovernmentMarks(CEngine* e, int p) { SlotDropEach(e, p, GOVERNMENT_MARKS); }
void Keep(CEngine* e, int p, const char* chars) { KeepByShortCodeAt(e, I16(p), chars); }
bool IsPrep(CEngine* e, int p) { return IsClassAt(e, p, 'p'); }
bool FirstTextIs(CWord* w, const char* text) {
  TranslationVariant* t = WordGetTranslation(nullptr, w, 0, 0);
  // A word without a translation matches no text.
  return t != nullptr && std::strcmp(t->text, text) == 0;
}

}  // namespace clause_transfer

using namespace clause_transfer;

namespace {

constexpr char kMarkers[] = "\x0E\xB1\xFC\x0F";
constexpr CCharSet kBrackets("()<>[]{}");

bool IsInverted(CEngine* e, int p) {
  // Without the cast a signed char holding 0xAD would compare as -83 and never match.
  const auto c = static_cast<unsigned char>(ClassAt(e, p));
  return c == 0xAD || c == 0xA8;
}
bool IsQuote(CEngine* e, int p) { return ClassAt(e, p) == '"'; }
char LastAltClass(CEngine* e, int p) {
  CWord* w = LastAlt(e, p);
  return w != nullptr ? WordGetClassLetter(e, w) : 0;
}
bool LastAltIsBracket(CEngine* e, int p) {
  return kBrackets.Has(LastAltClass(e, p));
}
bool LastAltIsDelimiter(CEngine* e, int p) {
  CWord* w = LastAlt(e, p);
  return w != nullptr && WordIsClauseDelimiter(e, w) != 0;
}
// A text start (0xE9), a delimiter, a quote or a bracket before a mark.
bool OpensText(CEngine* e, int p) {
  return static_cast<unsigned char>(ClassAt(e, p)) == 0xE9 || LastAltIsDelimiter(e, p) || IsQuote(e, p) ||
         LastAltIsBracket(e, p);
}

// Deletes the position and keeps the call's own position on its word.
void DeletePosition(CTransferPass& t, int16_t p) {
  DeleteWordAt(t.e, p);
  // In a pass over the whole level c is -1 and has to stay so; only a real position is shifted.
  if (t.c >= 0) ShiftPosition(t.e, t.c, p, '-');
}

// The order on entry is word, quote, mark. If the word is a colon, or the quote is already
// rendered as one, that colon takes over the mark's code 3 and the mark goes. Otherwise the mark
// itself becomes the colon and is moved to the quote's position.
void InvertedMarkAfterQuote(CTransferPass& t, int16_t mark) {
  CEngine* e = t.e;
  const int16_t quote = I16(mark - 1), before = I16(mark - 2);
  // Read before any deletion, because the mark's codes disappear with it.
  const char letter3 = static_cast<char>(GetCodeAt(e, mark, 3));
  if (ClassAt(e, before) == ':') {
    SetCodeAt(e, before, 3, letter3);
    DeletePosition(t, mark);
  } else if (FirstTextIs(GetWordAt(e, quote), ":")) {
    SetCodeAt(e, quote, 3, letter3);
    DeletePosition(t, mark);
  } else {
    SetTranslationAt(e, mark, ":");
    MovePosition(e, mark, quote);
  }
}

// An opening inverted mark is dropped at a text start and otherwise
// rendered as a colon.
void OpeningInvertedMarks(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t s = t.S();
  // The marks looked for stand before the level's first word, outside its own range.
  if (IsInverted(e, s - 1)) {
    const int16_t mark = I16(s - 1);
    // The test of s - 3 guarantees the word before the quote that the helper reads. With s = 2 the
    // mark is at 1 and the quote at 0, so this branch is passed over and the next one deletes the
    // mark, since a quote opens a text.
    if (IsQuote(e, s - 2) && Valid(e, s - 3)) {
      InvertedMarkAfterQuote(t, mark);
    } else if (s == 1 || OpensText(e, s - 2)) {
      DeletePosition(t, mark);
    } else if (LastAltClass(e, s - 2) == '-') {
      // The dash takes the colon, so the mark is no longer needed and only one sign remains.
      WordSetTranslation(e, LastAlt(e, s - 2), ":");
      DeletePosition(t, mark);
    } else {
      SetTranslationAt(e, mark, ":");
    }
  } else if (IsConjunctionAt(e, I16(s - 1)) != 0 && IsInverted(e, s - 2)) {
    // Here a conjunction stands between mark and clause: with s = 2 the mark is at 0 and the
    // conjunction at 1.
    const int16_t mark = I16(s - 2);
    if (s == 2 || OpensText(e, s - 3))
      DeletePosition(t, mark);
    else
      SetTranslationAt(e, mark, ":");
  }
}

void PredicateVerbType(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t p = t.P();
  SlotDropGovernmentMarks(e, p);
  SlotDropEach(e, p, "\x10");
  // Only a verb with both '2' and 'I' among its readings needs a choice. The scan runs from the
  // predicate to the end of the level, and the first noun of kInanimateClasses right after a word
  // of preposition class 'a' requests 'I' before the request for '2'.
  if (HasAt(e, p, 'v', kPosVerbFamily, '2') && HasAt(e, p, 'v', kPosVerbFamily, 'I')) {
    for (int i = p; Valid(e, i) && i <= t.E(); ++i) {
      if (IsNounAt(e, I16(i)) != 0 && HasNounSemClassInAt(e, I16(i), kInanimateClasses) != 0 &&
          PrepClassAt(e, i - 1) == 'a') {
        KeepVerbReadingWithCodeAt(e, p, 130, 'I');
        break;
      }
    }
    KeepVerbReadingWithCodeAt(e, p, 130, '2');
  }
  RunStageHook(g_stageHooks.translateNegatedCoordination, e, t.k, t.c);
}

void Prologue(CTransferPass& t) {
  ResolveClauseWordClasses(t.e, t.k, t.mode);
  TranslateSentenceAdverbs(t.e, t.k);
  // Runs only in a pass over the whole level, not in one restricted to a single word.
  if (!Valid(t.e, t.c)) TranslateHaceQue(t.e, t.k);
  if (Valid(t.e, t.P())) PredicateVerbType(t);
  JoinAdjectivesToNouns(t.e, t.k);
}

// The candidate infinitive of a '2' predicate loses its fixed "to".
void CandidateInfinitive(CTransferPass& t) {
  CEngine* e = t.e;
  if (!HasAt(e, t.P(), 'v', kPosVerbFamily, '2')) return;
  SetWordForm(e, t.V, 8);
  CWord* w = WordAt(e, t.V);
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    // A null text accepts any fixed text at that index.
    auto fixed = [h](int i, const char* text) {
      return h->GetAt(i)->code == kFixedTextCode && (text == nullptr || std::strcmp(h->GetAt(i)->text, text) == 0);
    };
    // The count tests keep a reading from losing its last translation. The pair "to", "go" becomes
    // "go"; "not", "to", "go" with a fixed "not" becomes "not", "go"; a lone "to" stays.
    if (h->Count() > 1 && fixed(0, "to"))
      h->RemoveTranslation(0);
    else if (h->Count() > 2 && fixed(1, "to") && fixed(0, nullptr))
      h->RemoveTranslation(1);
  }
}

// Non-argument words: the mark rules of their class.
void OtherWord(CTransferPass& t) {
  CEngine* e = t.e;
  const int16_t v = t.V;
  // The first matching test wins: a word that can be an adverb gets the adverb rules even when it
  // is also the argument of entry A.
  if (IsAdverbAt(e, v) != 0) {
    ApplyAdverbClauseRules(e, v, t.k);
  } else if (e->selectedValencyA[t.k].argumentPos == v) {
    ValencyASteps(t);
  } else if (IsAdjectiveAt(e, v) != 0) {
    ApplyAdjectiveClauseRules(e, v, t.k, t.mode);
  } else if (IsPrep(e, v)) {
    ApplyPrepositionClauseRules(e, v, t.k);
    ObjectPredicativeRole(t);
  } else if (IsPronAdjectiveAt(e, v) != 0) {
    // A word that can be both singular and plural keeps its readings with and without the mark.
    const bool singular = CanBeSingularAt(e, v, 0) != 0, plural = CanBePluralAt(e, v, 0) != 0;
    if (singular && !plural) DropEach(e, v, "\x11");
    if (plural && !singular) Keep(e, v, "\x11");
  } else if (IsConjunctionAt(e, v) != 0) {
    RunTranslateSuchAsAlongWith(e, v, t.k);
  } else if (IsParticipleAtAlt(e, v, 0) != 0 || (IsParticipleAt(e, v) != 0 && IsAdjectiveAtAlt(e, v, 0) != 0)) {
    DropMarkedReadingsInSlot(e, v);
    RunStageHook(g_stageHooks.translateBorn, e, v, t.k);
  } else if (ClassAt(e, v) != ',' && IsNounAt(e, v) == 0) {
    // A comma does not end the remembered government, so it still holds for the words after the
    // comma.
    t.Forget();
  }
}

bool Blank(char mark) { return mark == ' ' || mark == 0; }

// An initial capital inside quotes moves from an untranslated word to the
// first translated one.
void QuotationCapital(CEngine* e, int16_t v) {
  const int n = AltCount(e, v);
  // The slot must end in a quote and, as checked next, hold another one before it; otherwise
  // nothing is moved.
  if (n < 2 || WordGetClassLetter(e, Alt(e, v, n - 1)) != '"') return;
  int open = n - 2;
  while (open >= 0 && WordGetClassLetter(e, Alt(e, v, open)) != '"') --open;
  if (open < 0) return;
  int capital = -1;
  // The scan remembers the first 'L' and gives up at any other mark, a second 'L' included. It
  // ends at the first unmarked verb or noun, so marks after that word do not matter.
  for (int a = open + 1; a < n; ++a) {
    CWord* w = Alt(e, v, a);
    if (w->caseMark == 'L' && capital < 0)
      capital = a;
    else if (!Blank(w->caseMark))
      return;
    if (Blank(w->caseMark) && (IsClass(e, w, 'v') || IsClass(e, w, 'n'))) break;
  }
  if (capital < 0) return;
  // For the alternatives quote, "@" with 'L', "house", quote, the mark is cleared at 1 and set at
  // 2. If the capital word has a text of its own and comes first, it simply gets its 'L' back.
  Alt(e, v, capital)->caseMark = ' ';
  for (int a = open + 1; a < n; ++a) {
    if (!FirstTextIs(Alt(e, v, a), "@")) {
      Alt(e, v, a)->caseMark = 'L';
      return;
    }
  }
}

void TreatWord(CTransferPass& t) {
  CEngine* e = t.e;
  int16_t v = t.V;
  const bool noun = IsNounAt(e, v) != 0;
  if (noun || IsAdjectiveAt(e, v) != 0 || IsVerbAt(e, v) != 0 || IsPrep(e, v))
    SlotDropEach(e, v, noun ? "%\xD2\xD3\x06\xC2\x10" : "%\xD2\xD3\x06\xC2");
  if (noun || IsPronounAt(e, v) != 0 || IsAdjectiveAt(e, v) != 0) SlotDropEach(e, v, "\xBA\xF7");
  if (noun && FirstOf(e, WordAt(e, v), 'n', 14) == 'S') DropEach(e, v, "\x10$+\x06\xC2%\xD2\xD3\xC3)");
  // OtherWord and CandidateInfinitive report no result, so the plain close is the default and only
  // NominalSteps can ask for another.
  WordEnd end = WordEnd::kClose;
  if (e->candidateGroup[t.k].word == v && IsInfinitiveAt(e, v) != 0 && AltCount(e, v) == 1) {
    CandidateInfinitive(t);
  } else if (noun || IsPronounAt(e, v) != 0 || IsNumeralAt(e, v) != 0 || RoleAt(e, v) == 'S') {
    end = NominalSteps(t);
  } else {
    OtherWord(t);
  }
  // The steps may have moved t.V by joining or inserting a preposition; the old v could name a
  // different word.
  v = t.V;
  if (end == WordEnd::kDone) return;
  if (end == WordEnd::kNominalClose && t.InLevel(v)) {
    SlotDropGovernmentMarks(e, v);
    RunTranslateNotEvenNeither(e, v, t.k);
  }
  if (t.InLevel(v) && IsParticipleAtAlt(e, v, 0) != 0) DropMarkedReadingsInSlot(e, v);
  if (t.InLevel(v) && IsNounAt(e, v) != 0) QuotationCapital(e, v);
}

// The word loop; with a position only that word and a preposition before it.
void WordLoop(CTransferPass& t) {
  CEngine* e = t.e;
  // Steps can add positions and move V back, so the sentence length alone does not bound the loop.
  // The cap is fixed beforehand: 10 words allow 44 steps.
  const int limit = 4 * (e->sentence->Count() + 1);
  for (int steps = 0; Valid(e, t.V) && t.V <= t.E() && steps < limit; ++steps, ++t.V) {
    const bool restricted = Valid(e, t.c);
    if (restricted && t.V != t.c) {
      // The preposition just before the requested word is treated along with it, unless that word
      // has 'I' at code 19 of class 'm'.
      const bool prepBefore = t.V == t.c - 1 && IsPrep(e, t.V) && FirstOf(e, WordAt(e, t.c), 'm', 19) != 'I';
      if (!prepBefore) continue;
    }
    // Decided before the word is treated, because V may differ from c afterwards and the loop
    // would then run on.
    const bool last = restricted && t.V == t.c;
    TreatWord(t);
    if (last) break;
  }
}

void StripMarkers(CWord* w) {
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    for (int i = 0; i < h->Count(); ++i) {
      char* text = h->GetAt(i)->text;
      // The empty text is excluded first because strchr also finds the terminator. Moving strlen
      // bytes from text + 1 takes the terminator along: a marker plus "to" has length 3, and 't',
      // 'o' and NUL are moved.
      if (text[0] != '\0' && std::strchr(kMarkers, text[0]) != nullptr) std::memmove(text, text + 1, std::strlen(text));
    }
  }
}

void ClosingPass(CTransferPass& t) {
  CEngine* e = t.e;
  if (Valid(e, t.P())) RunStageHook(g_stageHooks.translateNotAtPredicate, e, t.k);
  RunInsertInfinitiveTo(e, t.k, t.c);
  for (int v = t.S(); Valid(e, v) && v <= t.E(); ++v) {
    if (IsNullWordAt(e, I16(v)) != 0) continue;
    SlotDropEach(e, v, "n");
    for (int a = 0; a < AltCount(e, v); ++a) StripMarkers(Alt(e, v, a));
    if (IsAdjectiveAt(e, I16(v)) != 0) {
      DropGovernedAndPlusHomonyms(e, I16(v));
    } else if (IsAdverbAt(e, I16(v)) != 0) {
      SlotDropGovernmentMarks(e, v);
    } else if ((IsNounAt(e, I16(v)) != 0 || IsPronounAt(e, I16(v)) != 0 || IsNumeralAt(e, I16(v)) != 0) &&
               AltCount(e, v) > 1) {
      CWord* first = Alt(e, v, 0);
      // An article rendered as "@" shows no letter to capitalise, so its capital passes to the
      // next alternative. The count test above guarantees that alternative 1 exists.
      if (WordIsArticle(e, first) != 0 && first->caseMark == 'L' && GetCaseMarkAt(e, I16(v)) != 'L' &&
          FirstTextIs(first, "@"))
        Alt(e, v, 1)->caseMark = 'L';
    }
  }
  RunTranslateThoseTheOne(e, t.k);
  RunMoveParticleAndPunctuateInfinitives(e, t.k);
  RunMoveObjectPronounIntoVerbGroup(e, t.k);
}

}  // namespace

void TransferClause(CEngine* e, int16_t k, char mode, int16_t position) {
  // The range of k is checked here because the steps index the per-level arrays with it directly.
  if (e == nullptr || e->sentence == nullptr || e->wordList != nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  CTransferPass t{e, k, mode, position, -1, GovernmentFrame{}, -1};
  Prologue(t);
  OpeningInvertedMarks(t);
  RunClauseHookNoOp(e);
  // Set only after the inverted marks are handled: deleting a mark at 2 moves a level that began
  // at 3 to 2, and an earlier value would skip its first word.
  t.V = t.S();
  WordLoop(t);
  ClosingPass(t);
}

}  // namespace es_en
