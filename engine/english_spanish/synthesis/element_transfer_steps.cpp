// The element steps of the clause transfers: complement prepositions,
// inserted words, adverbs and degree words, "de" with its article, the clitic
// bookkeeping of prepositional pronouns and the small tests and hook points.
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/invariable_translations.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"                // SetGroupAgreement
#include "engine/english_spanish/clause/clause_transfer_preparation.h"  // MarkVerbTransitiveIfObject
#include "engine/english_spanish/clause/government_pairs.h"              // ClearWordGovernmentPairs
#include "engine/english_spanish/clause/preposition_government.h"        // ResolveVerbUsage, ResolveVerbGovernment
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/element_steps_internal.h"
#include "engine/english_spanish/synthesis/governed_prepositions.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {

using namespace element_steps;

namespace {

// The value is tested in two places: as the government letter of an element's head, and as the Sub
// letter of the 'd' word that answers it.
constexpr unsigned char kParticleMarker = 0xFF;
// Each byte marks the place inside a translation where ChooseDeArticle puts the text of the
// particle before it. The masculine byte is looked for first and wins when a text holds both.
constexpr unsigned char kMasculineSlot = 0x17;
constexpr unsigned char kFeminineSlot = 0x11;

// A null buffer is skipped, so callers may pass no text. Any other buffer must have room for
// kWordTranslationSize bytes; longer text is cut to fit, with its terminator.
void CopyText(char* out, const char* text) {
  if (out != nullptr) std::snprintf(out, kWordTranslationSize, "%s", text);
}

// The translation of word i without its final '#'.
std::string TextWithoutEnd(const CEngine* e, int i) {
  std::string t = Text(e, i);
  // One '#' at most is removed, so "a#" gives "a", which can then be compared with plain
  // preposition texts.
  if (!t.empty() && t.back() == '#') t.pop_back();
  return t;
}

// Preposition texts and the clitic letter each gives.
struct PrepositionLetter {
  const char* text;
  char letter;
};
// Only "a" has a letter of its own. MarkPrepositionalPronoun gives other non-empty texts '1',
// except "@#", which keeps '0' as an empty text does.
constexpr PrepositionLetter kPrepositionLetters[] = {{"a", 'a'}};

}  // namespace

// ---- Preposition steps -----------------------------------------------------------------------

int16_t ChooseElementPreposition(CEngine* e, int16_t el, int16_t bound, int16_t flag, int16_t* value, char* text) {
  const int16_t h = Head(e, el);
  const unsigned char letter = At(e, h, kPosGovernmentLetter);
  // Only a valid head can refuse here; an invalid one goes on with the letter read for it.
  if (Valid(e, h) && Unset(letter)) return 0;
  // This answers before the outputs are touched, so a caller that only asks whether a preposition
  // is due keeps its value and text.
  if (flag == 0) return 1;
  if (letter != kParticleMarker) {
    GetGovernedPreposition(e, letter, el, value, text, 0);
    return 1;
  }
  CopyText(text, "");
  // The search stops at the nearer of bound and the element count, and the first match wins.
  // Without a match the text stays empty and *value keeps what the caller had in it.
  for (int j = el + 1; j <= bound && j <= e->clause.elementCount; ++j) {
    const int16_t hj = Head(e, j);
    if (Cat(e, hj) == 'd' && Sub(e, hj) == kParticleMarker) {
      if (value != nullptr) *value = 0;
      TakeConnectorTranslation(e, hj, text);
      break;
    }
  }
  return 1;
}

void LinkObjectToGerund(CEngine* e, int16_t el, int16_t* value, char* text, int16_t* kind, int16_t ref) {
  if (ref == -1) ref = int16_t(el - 1);
  MarkVerbTransitiveIfObject(e, el, 0, 0, 0, ref);
  CopyText(text, "");
  const int16_t hr = Head(e, ref);
  GetGovernedPreposition(e, At(e, hr, 9), el, value, text, 0);
  // The object is marked as placed whatever the lookup gave, unlike in
  // ChooseNounComplementPreposition, which marks it only after a real choice.
  Put(e, Head(e, el), kPosPlacedMark, 'x');
  // An 'f' on the object settles the pending form request: the governing word gets '1' at position
  // 27 and the request is cleared. MarkPrepositionalPronoun settles it in the same way with '2'.
  if (At(e, Head(e, el), 3) == 'f') {
    Put(e, hr, 27, '1');
    e->pendingFormRequest = 0;
  }
  // *kind is written only on a match, so the caller must set its default beforehand.
  if (AtIn(e, hr, 5, "mvz") && kind != nullptr) *kind = 2;
}

// Three stages follow each other: variants of the noun chosen by its complement, or a preposition
// by the government letter at position 8, and then "de" when neither value nor text was filled.
void ChooseNounComplementPreposition(CEngine* e, int16_t el, int16_t* value, char* text, int16_t* kind,
                                     int16_t ref) {
  const int16_t n = Head(e, ref);
  const int16_t he = Head(e, el);
  CopyText(text, "");
  if (value != nullptr) *value = 0;
  // True for a noun marked 'g' at 1140 whose first paradigm is a verb paradigm standing in the
  // given form. Form 700 lets it keep a governed "a", and form 62 keeps it from taking the default
  // "de".
  const auto verbalWithForm = [&](int16_t form) {
    return At(e, n, 1140) == 'g' && IsVerbParadigm(e, FirstParadigm(e, n)) && FirstForm(e, n) == form;
  };
  // This branch leaves value and text empty, so a noun whose Sub is 'g' can still reach the
  // default "de" below.
  if (Valid(e, n) && (At(e, n, 1099) == 'b' || At(e, n, 1098) == 'b') && Valid(e, he) && In(Cat(e, he), "aeg")) {
    SelectComplementVariants(e, n, 2);
    Put(e, he, kPosPlacedMark, 'x');
  } else if (Sub(e, n) == 'g' || At(e, n, 3) == 'r') {
    int16_t chosen = 0;
    GetGovernedPreposition(e, At(e, n, 8), el, &chosen, text, 0);
    // A governed "a" survives only for letter 'B' or a verbal noun in form 700. Otherwise it is
    // emptied before the placed mark is considered, and the default can replace it: with Sub 'g'
    // and a letter other than 'B' or 't', "a" ends as "de" unless position 6 or form 62 forbids
    // it.
    if (text != nullptr && std::strcmp(text, "a") == 0 && At(e, n, 8) != 'B' && !verbalWithForm(700)) {
      text[0] = '\0';
      chosen = 0;
    }
    if (chosen != 0 || (text != nullptr && text[0] != '\0')) Put(e, he, kPosPlacedMark, 'x');
    if (value != nullptr) *value = chosen;
  }
  if (AtIn(e, n, 15, "mvz") && kind != nullptr) *kind = 2;
  // The test reads the outputs, not the local variable, because the first branch never sets that
  // one. Null outputs count as nothing chosen.
  const bool chosen = (value != nullptr && *value != 0) || (text != nullptr && text[0] != '\0');
  if (!chosen && Sub(e, n) == 'g' && At(e, n, 6) != 0xE4 && At(e, n, 8) != 't' && !verbalWithForm(62))
    CopyText(text, "de");
}

// The pronoun's form is set first, then the pronoun is entered as first or second clitic candidate
// with a letter for its preposition. The candidate fields live in the engine and are shared with
// RecordReflexiveObject, so the order in which elements are handled matters.
void MarkPrepositionalPronoun(CEngine* e, int16_t el, int16_t ref, int16_t first) {
  const int16_t p = Head(e, ref);
  const int16_t he = Head(e, el);
  // This comes before the text is read below, so the comparisons see the translation with its
  // "de".
  if (Valid(e, p) && At(e, p, 4) == '+') AppendWordToTranslation(e, p, "de", kFixed, 0, 0, 0);
  // A personal pronoun takes its prepositional form; after the "than" of a
  // comparison (kind '8') and after "como" it stands as a subject: "que yo",
  // "como yo", not "que m\xA1", "como m\xA1".
  if (Cat(e, he) == 'm' && At(e, he, 7) == 'P')
    if (WordRecord* w = record_access::Writable(e, he)) {
      const std::string text = TextWithoutEnd(e, p);
      // Only the part behind the last tab is compared; without a tab the comparison starts at 0.
      // Both "como#" and a marked text ending in a tab and "como#" therefore match.
      const size_t tab = text.rfind('\t');  // behind the marks
      const bool como = text.compare(tab == std::string::npos ? 0 : tab + 1, std::string::npos, "como") == 0;
      // Both exceptions need a head of category 'p'; a "como" of another category still gives form
      // 4.
      w->forms[0] = Cat(e, p) == 'p' && (At(e, p, 5) == '8' || como) ? 1 : 4;
    }
  // A pronoun is a candidate only behind the first element, while the second place is free, and
  // when it is not already the first candidate. The last test keeps a repeated call from entering
  // one pronoun twice.
  bool record = first < el && e->pendingCliticSecond == 0 && el != e->pendingCliticFirst && Cat(e, he) == 'm';
  if (record) {
    if (e->pendingCliticFirst == 0) {
      e->pendingCliticFirst = el;
    } else if (e->pendingCliticLetter == '0') {
      // A 'c' or ',' element directly behind the first candidate means the two are coordinated,
      // and the first is given up. With the first at element 4 and ref 5 a conjunction, the field
      // returns to 0; with another kind of word the new element becomes the second candidate.
      if (ref == e->pendingCliticFirst + 1 && In(Cat(e, p), "c,"))
        e->pendingCliticFirst = 0;
      else
        e->pendingCliticSecond = el;
    } else {
      // The first candidate already has a preposition letter, so it stays alone and its letter is
      // not overwritten.
      record = false;
    }
  }
  if (record) {
    // The letter is rebuilt from '0' for the newest entry, so none is left over from an earlier
    // pronoun.
    e->pendingCliticLetter = '0';
    const std::string t = TextWithoutEnd(e, p);
    bool listed = false;
    for (const PrepositionLetter& row : kPrepositionLetters)
      if (t == row.text) {
        e->pendingCliticLetter = static_cast<unsigned char>(row.letter);
        listed = true;
      }
    if (!listed && !t.empty() && !TextIs(e, p, "@#")) e->pendingCliticLetter = '1';
  }
  if (first < ref - 1 && In(Cat(e, p), "eg") && At(e, he, 3) == 'f') {
    Put(e, p, 27, '2');
    e->pendingFormRequest = 0;
  }
}

// The government letter is taken from position 18 of the preceding head, where LinkObjectToGerund
// reads 9 and ChooseNounComplementPreposition reads 8. The complement is marked as placed even if
// the lookup gives no text.
void ChooseParticipleComplementPreposition(CEngine* e, int16_t el, int16_t* value, char* text) {
  CopyText(text, "");
  GetGovernedPreposition(e, At(e, Head(e, el - 1), 18), el, value, text, 0);
  Put(e, Head(e, el), kPosPlacedMark, 'x');
}

int16_t MovePrepositionToPronoun(CEngine* e, int16_t el, int16_t ref, int16_t last) {
  const int16_t hr = Head(e, ref);
  const int l = Level(e);
  // With Sub 0xA8 the verb usage pass and the pronoun registration are skipped, but the carrying
  // step at the end still runs and supplies the answer.
  if (Sub(e, hr) != 0xA8) {
    const int16_t v = e->lastVerbElement;
    char code[kCodeSize + 1];
    // The last verb's code is copied, with the engine's scratch code in its place when that verb
    // has no valid head. The extra byte ends the kCodeSize letters as a string.
    std::memcpy(code, Valid(e, Head(e, v)) ? Rec(e, Head(e, v)).code : e->scratchCode, kCodeSize);
    code[kCodeSize] = '\0';
    ResolveVerbUsage(e, e->clause.levelFirst[l], e->clause.levelLast[l], v, code, 0);
    MarkPrepositionalPronoun(e, el, ref, e->clause.levelFirst[l]);
  }
  return CarryPrepositionToCoordinationEnd(e, el, ref, Head(e, last));
}

int16_t CarryPrepositionToCoordinationEnd(CEngine* e, int16_t el, int16_t ref, int16_t lastWord) {
  const int16_t hr = Head(e, ref);
  const int16_t a = Head(e, el - 2);
  // The range is passed as a distance from word a: with a at 4 and lastWord at 9 it is 5.
  const int16_t b = FindWordWithLetter(e, a, 2, int16_t(lastWord - a), 0, 1331, "e");
  if (b == 0) return 0;
  // This answers 1 although no text is changed: an '@' preposition, or a 'p' or '=' word right
  // behind b, leaves nothing to carry.
  if (Text(e, hr)[0] == '@' || In(Cat(e, b + 1), "p=")) return 1;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  // Both texts are copied out before any edit, because the list is refilled for the second word
  // and the edits below change the preposition's own translation.
  std::string preposition;
  std::string leading;
  if (list != nullptr) {
    WordToAlternatives(e, list, hr);
    if (!IsEmptyWordMark(list) && CountParts(list) > 0) preposition = GetPartText(list, 0);
    WordToAlternatives(e, list, a);
    if (CountParts(list) > 0) leading = GetPartText(list, 0);
  }
  AppendItemToEveryVariant(e, b, preposition.c_str(), kFixed, 0);
  InsertWordIntoTranslation(e, hr, leading.c_str(), kFixed, 0);
  // The first item of word a now stands in front of the preposition, so a is emptied to keep it
  // from appearing twice. It must come after the reading above.
  SetFixed(e, a, "");
  return 1;
}

// The mode (the clause's last word) selects nothing here: the element's
// preposition goes through pass one, and the verb usage pass finishes it.
void ResolveElementGovernment(CEngine* e, int16_t el, const char* code, int16_t verbElement, int16_t) {
  // A null code falls back to the engine's scratch code. The government pass gets a local,
  // terminated copy, so the caller's constant code is not handed on.
  char copy[kCodeSize + 1];
  std::memcpy(copy, code != nullptr ? code : e->scratchCode, kCodeSize);
  copy[kCodeSize] = '\0';
  ResolveVerbGovernment(e, el, copy, verbElement, kGovernPassOne, -1);
}

// The answer 1 does not by itself mean that a letter was found: a null noun or a code of another
// class also gives 1, with kind and letter left at '0'. Only a suitable noun without a matching
// rule answers 0.
int16_t ChooseGovernmentLetterForNoun(CEngine* e, char* kind, char* letter, char k, const char* verb,
                                      const char* noun) {
  *kind = '0';
  *letter = '0';
  if (noun == nullptr) return 1;
  const bool verbCode = IsVerbCode(e, noun);
  // Verb codes carry this pair of letters at 18 and 19, other codes at 6 and 7; the rules below
  // then need not tell them apart.
  const unsigned char a = CodeLetter(noun, verbCode ? 18 : 6);
  const unsigned char b = CodeLetter(noun, verbCode ? 19 : 7);
  const unsigned char cat = CodeLetter(noun, 1);
  if (cat != 'n' && CodeLetter(noun, 2) != 0xA1) return 1;
  char found = 0;
  switch (k) {
    case 't':
      if (b == 't' || b == 0xE0) found = 'm';
      break;
    case 'u':
      // The order decides when several tests hold: with kind 'u' and '1' in both letters the
      // result is 'o', not 'n'.
      if (a == '1') found = 'o';
      else if (b == '1') found = 'n';
      else if (b == 'a' || b == 0xA9) found = 'H';
      break;
    case 'z':
      // The 'q' test comes first, so such a noun gives 'B' even when its two letters would match
      // one of the pairs below.
      if (cat == 'n' && CodeLetter(noun, 3) == 'q') found = 'B';
      else if (b == 't' && (a == 'y' || a == 0xA3)) found = 'H';
      else if (b == 't' && (a == 'a' || a == 'b')) found = 'Y';
      break;
    case 'd':
      if (verb != nullptr && CodeLetter(verb, 1) == 'g' && CodeLetter(verb, 7) == 'u') found = 'H';
      break;
    default:
      break;
  }
  if (found == 0) return 0;
  *kind = k;
  *letter = found;
  return 1;
}

// Unlike the noun version this one answers 1 in every case, so callers must look at the letter:
// '0' means that no rule matched.
int16_t ChooseGovernmentLetterForClass(CEngine*, char* kind, char* letter, char k, const char* verb,
                                       const char* noun, const char* third) {
  *kind = '0';
  *letter = '0';
  // A missing noun reads as '0' throughout and matches no noun rule, but kind 'd' can still
  // succeed through the third code.
  const unsigned char a = noun != nullptr ? CodeLetter(noun, 6) : '0';
  const unsigned char b = noun != nullptr ? CodeLetter(noun, 7) : '0';
  const unsigned char cat = noun != nullptr ? CodeLetter(noun, 1) : '0';
  char found = 0;
  switch (k) {
    case '7':
      if (a == 'w') found = 'E';
      break;
    case 'd':
      if (cat == 'n' || (noun != nullptr && CodeLetter(noun, 2) == 0xA1)) {
        if (b == 't' || b == 0xE0)
          found = 'B';
        else if (verb != nullptr && In(CodeLetter(verb, 1), "ge") && CodeLetter(verb, 7) == 'u')
          found = 'H';
      }
      // The third code is only a fallback. A noun with 't' at position 7 keeps its 'B' even if the
      // third code has 'u' at 14.
      if (found == 0 && third != nullptr && CodeLetter(third, 14) == 'u') found = 'H';
      break;
    case 'f':
      if ((cat == 'n' || cat == 'a') && b == 0xE8) found = 'H';
      break;
    case 'z':
      if (b == 'a' || b == '1' || b == 0xA9) found = 'H';
      break;
    default:
      break;
  }
  if (found != 0) {
    *kind = k;
    *letter = found;
  }
  return 1;
}

// ---- Inserted words ---------------------------------------------------------------------------

void InsertParaBeforeInfinitive(CEngine* e, int16_t el, int16_t i) {
  const int16_t hi = Head(e, i);
  // An unchained head is its own verb word. Unlike VerbWordOf, the search for a chained one also
  // accepts a "ne#" word and is not limited to the element.
  int16_t w = hi;
  if (!Unset(At(e, hi, kPosVerbChainMark))) {
    w = 0;  // no verb word before a chained head: none
    for (int x = hi - 1; x >= 1; --x)
      if (In(Cat(e, x), "vie")) {
        w = int16_t(x);
        break;
      }
  }
  // The search above may run back to word 1, so a hit outside the element is dropped here. With
  // the previous head at word 5, a verb at 6 is kept and one at 5 becomes 0.
  if (w <= Head(e, i - 1)) w = 0;
  SetVerbTransitivity(e, w, ' ', 1);
  const int16_t he = Head(e, el);
  if (!AtIn(e, hi, 6, "x0"))
    SetVariantAgreement(e, w, char(At(e, he, 1340)), char(At(e, he, 1342)), 1, 0, 1);
  if (At(e, hi, 19) != 'i' && (In(Cat(e, Head(e, i + 1)), "mnj") || Cat(e, Head(e, i + 1)) == 0xAF))
    SetVerbTransitivity(e, w, ' ', 1);
  InsertInfinitivePreposition(e, i, "para", nullptr);
}

void InsertParaUnlessHyphenated(CEngine* e, int16_t el, int16_t* out) {
  const int16_t h = Head(e, el);
  if (Valid(e, h) && At(e, h, 1143) == '-') return;
  InsertInfinitivePreposition(e, el, "para", out);
}

void PrependQueToElement(CEngine* e, char, int16_t el, int16_t) {
  // The conjunction goes to the word right after the previous element's head, not to this
  // element's head: with that head at word 4 it is word 5.
  const int16_t w = int16_t(Head(e, el - 1) + 1);
  if (!Valid(e, w)) return;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr) return;
  WordToAlternatives(e, list, w);
  // An empty translation has no item to put the conjunction in front of, so "que" becomes the
  // whole text.
  if (CountParts(list) == 0 || IsEmptyWordMark(list)) {
    SetFixed(e, w, "que");
    return;
  }
  const char que[] = {'q', 'u', 'e', '\x01', '\0'};  // joined by the joining blank
  // Each alternative needs its own "que", since a later choice may keep any one of them. The part
  // count is read again on every round because the list changes while it is walked, and a negative
  // start ends the loop.
  for (int start = 0; start >= 0 && start < CountParts(list); start = NextAlternativeStart(list, start))
    InsertPartText(list, start, que, 0);
  AlternativesToWord(e, list, w);
}

void PrependLoToQue(CEngine* e, int16_t p) {
  const int16_t h = Head(e, p + 1);
  // The exact comparison also prevents a second "lo": after the first call the text is no longer
  // "que#".
  if ((!Valid(e, h) || Sub(e, h) != 'j') && TextIs(e, h, "que#")) PrependTextToTranslation(e, h, "lo ", 0, 0);
}

void TranslateCualConnector(CEngine* e, int16_t v, int16_t first) {
  if (TextIs(e, v, "-#")) SetWordTranslation(e, v, "@", kFixed, 0);
  const int16_t hf = Head(e, first);
  // A wh-word that determines the noun after it stays "qu\x82" ("Tell me what
  // color it is.": D\xA1game qu\x82 color es).
  const bool determiner = Cat(e, Head(e, int16_t(first + 1))) == 'n';
  // MakeHowQueBeforeDegree stands last in the condition, so it is called only for a valid 'h' word
  // in a level of kind 'j' without a noun behind it. Its nonzero answer prevents "cual".
  if (static_cast<unsigned char>(e->clause.levelKind[Level(e)]) == 'j' && Sub(e, hf) == 'h' && Valid(e, hf) &&
      !determiner && !MakeHowQueBeforeDegree(e, hf, int16_t(first + 1))) {
    SetWordTranslation(e, hf, "cual", int16_t(AdjectiveBase() + 4), 1);
    const int16_t sh = Head(e, e->clause.levelSubject[Level(e)]);
    // The form just set is adjusted to letters 1340 and 1342 of the level subject's head, so this
    // has to follow the new translation.
    if (WordRecord* w = record_access::Writable(e, hf))
      w->forms[0] = SelectPronounForm(e, w->forms[0], char(At(e, sh, 1340)), char(At(e, sh, 1342)));
    Put(e, hf, 2, '0');
  }
}

void TranslateQueAfterPreposition(CEngine* e, int16_t el) {
  const int16_t h1 = Head(e, el - 1);
  // The pattern is a preposition, an 'h' word and then this element; from element 3 on, both
  // neighbours have numbers of at least 1. The fixed text is written without an accent.
  if (el >= 3 && Valid(e, h1) && Sub(e, h1) == 'h' && Cat(e, Head(e, el - 2)) == 'p') SetFixed(e, h1, "que");
}

void PrependLosToElement(CEngine* e, int16_t el) {
  const int16_t h = Head(e, el);
  SetVariantAgreement(e, h, 'm', 'm', 0, 0, 1);
  PrependWordToTranslation(e, h, "los", kFixed, 0);
  Put(e, h, kPosArticleMark, 'X');
}

void TranslateConsistIn(CEngine* e, int16_t p, int16_t) {
  const int16_t h = Head(e, p);
  if (WordRecord* w = record_access::Writable(e, h)) {
    // The verb's form is saved and handed to the new translation, so the inflection already chosen
    // survives. The '&' separates two items: "consist" inflects with the verb paradigm, while "en"
    // has the fixed paradigm with form 0 and stays as it is.
    const int16_t form = w->forms[0];
    SetRecordTranslation(w, int16_t(VerbBase() + 5), form, "consist&en");
    w->paradigms[0] = int16_t(VerbBase() + 5);
    w->paradigms[1] = kFixed;
    w->forms[1] = 0;
  }
  if (At(e, Head(e, p + 1), 1327) == 'b') Put(e, Head(e, p + 1), 1070, 'S');
}

void TranslateConnectorVerb(CEngine* e, int16_t k) {
  const int16_t h = Head(e, k);
  const int16_t n = Head(e, k + 1);
  if (Cat(e, h) == 'j' && At(e, h, 5) == 'g' && Cat(e, n) == 'v' && At(e, n, 14) == 'r')
    SetWordTranslation(e, n, "t", 906, -1);
}

void TranslateHowManyTimes(CEngine* e, int16_t el) {
  const int16_t q = Head(e, el - 1);
  const int16_t h = Head(e, el);
  // The whole phrase is put on the question word only if the counted word has feature 'c'; a 'q'
  // word without it is left alone. The pairs of kind 'a' are cleared from the counted word in each
  // case.
  if (At(e, q, 5) == 'q' && GetAdjectiveFeatureAt(e, h, 8) == 'c')
    SetTranslationKeepingComma(e, q, "cu\xA0ntas veces");
  else if (At(e, q, 5) == 'h')
    SetTranslationKeepingComma(e, q, "qu\x82");
  ClearWordGovernmentPairs(e, h, 'a');
}

// ---- Adverbs, degree words and "de" with the article ---------------------------------------

void TransferAdverbElement(CEngine* e, int16_t el, int16_t) {
  const int16_t h = Head(e, el);
  ChooseDeArticle(e, h);
  // This follows ChooseDeArticle because a fixed text replaces the whole translation, including an
  // article just placed there.
  if (At(e, h, 5) == 'c' && Cat(e, h + 1) == 'd') SetFixed(e, h, "demasiado");
}

// Moves the text of the particle at w - 1 into the slot byte of word w and then empties the
// particle. For a masculine slot and a particle "de#" with 'c' at position 8, the particle becomes
// "de un#" and the slot receives "de un ". Without a slot byte nothing changes.
void ChooseDeArticle(CEngine* e, int16_t w) {
  WordRecord* word = record_access::Writable(e, w);
  if (word == nullptr) return;
  char* masculine = std::strchr(word->translation, char(kMasculineSlot));
  char* feminine = std::strchr(word->translation, char(kFeminineSlot));
  const bool isMasculine = masculine != nullptr;
  char* marker = isMasculine ? masculine : feminine;
  if (marker == nullptr) return;
  // From here on the byte value is used instead of the pointer, since the text is rewritten in
  // between.
  const unsigned char markerByte = isMasculine ? kMasculineSlot : kFeminineSlot;
  const int16_t d = int16_t(w - 1);
  const auto stripMarker = [&] {
    std::string t = word->translation;
    const size_t at = t.find(char(markerByte));
    if (at != std::string::npos) t.erase(at, 1);
    std::snprintf(word->translation, sizeof word->translation, "%s", t.c_str());
  };
  // Without a suitable particle in front there is nothing to insert, but the slot byte must still
  // go, or it would stay in the translation.
  if (!(Valid(e, d) && Cat(e, d) == 'd' && AtIn(e, d, 6, "gbdv"))) {
    stripMarker();
    return;
  }
  FilterVariantsByMarker(e, 1, '=', d);
  // Resetting position 8 keeps the article from being added again on a later call, and also makes
  // the 'c' case below fail, so at most one of the two applies.
  if (At(e, d, 8) == 's') {
    Put(e, d, 8, '0');
    PrependTextToTranslation(e, d, isMasculine ? "el " : "la ", 0, 0);
  }
  if (At(e, d, 8) == 'c') {
    WordRecord* particle = record_access::Writable(e, d);
    // The final '#' reads as the blank it becomes in the slot, so that a
    // lone "de" takes its article too.
    std::string t = particle->translation;
    const bool ended = !t.empty() && t.back() == '#';
    if (ended) t.back() = ' ';
    // The longest prefix must come first, as "de " also begins the others: tried first, it would
    // turn "de una " into "de un una " for a masculine slot.
    for (const char* prefix : {"de una ", "de un ", "de "}) {
      if (t.compare(0, std::strlen(prefix), prefix) == 0) {
        t = std::string(isMasculine ? "de un " : "de una ") + t.substr(std::strlen(prefix));
        break;
      }
    }
    if (ended && !t.empty() && t.back() == ' ') t.back() = '#';
    std::snprintf(particle->translation, sizeof particle->translation, "%s", t.c_str());
    Put(e, d, 8, '0');
  }
  if (std::strchr(Text(e, d), '&') != nullptr) {
    // A particle of several items cannot stand in the slot: it keeps its
    // translation and only the marker goes.
    stripMarker();
    return;
  }
  std::string inserted = Text(e, d);
  // The end mark becomes the blank that separates the particle from the text behind the slot.
  if (!inserted.empty() && inserted.back() == '#') inserted.back() = ' ';
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list != nullptr) {
    WordToAlternatives(e, list, w);
    // Only the first item holding the slot byte is filled, and the particle's text goes in once.
    for (int i = 0; i < CountParts(list) && i < kWordArraySize; ++i) {
      std::string item = GetPartText(list, i);
      const size_t at = item.find(char(markerByte));
      if (at == std::string::npos) continue;
      item.replace(at, 1, inserted);
      SetPartText(list, i, item.c_str(), int(item.size()));
      break;
    }
    AlternativesToWord(e, list, w);
  }
  // The particle's text now stands inside word w, so its own word is emptied to avoid saying it
  // twice.
  SetFixed(e, d, "");
}

void TransferDegreeWord(CEngine* e, int16_t el, int16_t* flag) {
  const int16_t d = Head(e, el);
  const int16_t f = Head(e, el + 1);
  if (Sub(e, d) == 0xA8 && At(e, d, 5) == 's')
    SetFixed(e, d, "tan");
  else
    SelectVariantsByMarker(e, d, char(0xFE), 1, nullptr);
  // Words with Sub 'l' have noun and other translations. Before an 'm', 'n' or 't' word the noun
  // ones are dropped and the word becomes 'p'; otherwise they are kept and it becomes 'd', with
  // "de" added only before a 'g' word when position 4 is '+'.
  if (Sub(e, d) == 'l') {
    if (AtIn(e, f, 1, "mnt")) {
      DropNounTranslations(e, d);
      Put(e, d, 1, 'p');
    } else {
      KeepNounTranslations(e, d);
      Put(e, d, 1, 'd');
      if (Cat(e, f) == 'g' && At(e, d, 4) == '+') AppendWordToTranslation(e, d, "de", kFixed, 0, 0, 0);
    }
    if (At(e, d, 3) == 'f') Put(e, d, 3, '0');
    // The caller's flag is cleared only on this path; the cases below leave it unchanged.
    if (flag != nullptr) *flag = 0;
    return;
  }
  // With an adverb, a 'p' word with 'b' at 7 or punctuation next, the word becomes 'd'. Otherwise
  // it becomes 'p' and loses its '+' at position 4, the sign on which MarkPrepositionalPronoun
  // would append "de".
  if (Cat(e, f) == 'd' || (Cat(e, f) == 'p' && At(e, f, 7) == 'b') || AtIn(e, f, 1, ",.:;!?")) {
    Put(e, d, 1, 'd');
  } else {
    Put(e, d, 1, 'p');
    Put(e, d, 4, '0');
  }
}

void MakeConnectorOfDegreeWord(CEngine* e, int16_t el) {
  const int16_t h = Head(e, el);
  KeepInvariableTranslations(e, h);
  if (At(e, h, 3) != 'f') return;
  // The new level kind is set only for a word with 'f' at position 3; for other words the work
  // ends with the filtered translations.
  e->clause.levelKind[Level(e)] = char(0xA3);
  int16_t predicates[kPredicateMax];
  const int n = ClausePredicates(e, predicates);
  const unsigned char* l = e->clauseAgreementLetters;
  // The stored letters are passed in another order, 0, 2, 3, 1: stored as a, b, c, d they arrive
  // as a, c, d, b.
  for (int j = 0; j < n; ++j) SetGroupAgreement(e, predicates[j], char(l[0]), char(l[2]), char(l[3]), char(l[1]));
}

// ---- Connector and verb bookkeeping ---------------------------------------------------------

void RecordReflexiveObject(CEngine* e, int16_t a) {
  // This uses the same pair of candidates as MarkPrepositionalPronoun. With the first at element 3
  // and a at 5, a 'c' or ',' at element 4 cancels the first; otherwise a becomes the second, but
  // only while the letter is '0'.
  if (e->pendingCliticFirst != 0) {
    if (a == e->pendingCliticFirst + 2 && In(Cat(e, Head(e, a - 1)), "c,"))
      e->pendingCliticFirst = 0;
    else if (e->pendingCliticLetter == '0')
      e->pendingCliticSecond = a;
    return;
  }
  e->pendingCliticFirst = a;
}

void AgreeConnectorVerb(CEngine* e, int16_t el, int16_t k) {
  AgreementFeatures f;
  int16_t antecedent = 0;
  int16_t found = 0;
  AgreeRelativeWithAntecedent(e, k, el, &antecedent, &f, &found);
  // The person letter is fetched because the call returns all three, but the connector's paradigm
  // takes only number and gender.
  char gender = 'm', number = 'e', person = '3';
  GetAgreementLetters(&f, &gender, &number, &person);
  SetRelativeConnectorParadigm(e, el, number, gender);
}

int16_t AllowsParaComplement(CEngine* e, int16_t el) {
  const int16_t c = Head(e, el - 1);
  const int16_t subject = e->clause.levelSubject[Level(e)];
  // The refusal covers a connector right before the element when the element follows the subject;
  // the next test allows for one adverb between them.
  if (Cat(e, c) == 'j' && el == subject + 1) return 0;
  if (el >= 2 && Cat(e, Head(e, el - 2)) == 'j' && Cat(e, c) == 'd' && el == subject + 2) return 0;
  if (Cat(e, c) == 'm' && Sub(e, c) == 'j') {
    // This refusal has a side effect: a comma is inserted after word c, so the function should not
    // be called as a mere query.
    InsertCommaBefore(e, int16_t(c + 1), GetClauseBoundary(e), 0);
    return 0;
  }
  if (AtIn(e, Head(e, el), 2, "je")) return 0;
  if (Cat(e, c) == 'c') return 0;
  if (Cat(e, c) == 'd' && Cat(e, Head(e, el - 2)) == 'c') return 0;
  return 1;
}

// A null code reads as '0' and therefore answers 0, whereas IsElementVerbChained answers 1 for an
// element without a valid head.
int16_t HasVerbChainMark(CEngine*, const char* code) { return Unset(CodeAt(code, kPosVerbChainMark)) ? 0 : 1; }

int16_t IsElementVerbChained(CEngine* e, int16_t k) {
  const int16_t h = Head(e, k);
  return Valid(e, h) && Unset(At(e, h, kPosVerbChainMark)) ? 0 : 1;
}

int16_t IsVerbKindVZMH(CEngine* e, const char* code) {
  // The kinds '3' and '5' are accepted as well as the four letters; a null code answers 0.
  return code != nullptr && In(static_cast<unsigned char>(GetCodeLetter(e, 5, code)), "vzmh35") ? 1 : 0;
}

int16_t IsVerbKindW2(CEngine* e, const char* code) {
  return code != nullptr && In(static_cast<unsigned char>(GetCodeLetter(e, 5, code)), "w2") ? 1 : 0;
}

void ResetFormRequestFlag(CEngine* e, int16_t) { e->pendingFormRequest = 0; }

// The element keeps its place and number; only the head's translation is emptied, so indexes
// stored elsewhere stay valid.
void DropElementHead(CEngine* e, int16_t k) { SetFixed(e, Head(e, k), ""); }

int16_t ClauseTransferHook(CEngine*, int16_t point) {
  return point == kClauseHookNounAdjective || point == kClauseHookAfterChainCheck ? 0 : 1;
}

}  // namespace en_es
