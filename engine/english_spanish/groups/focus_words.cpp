// The family of '0' words of subclass 's': focus and negation words, whose
// position-5 letter is their kind ('w' "que"/"cual", 'n' "no", 'a' "un poco",
// 't' "casi"/"excepto"/"en total", '=' and the rest pronoun or quantifier).
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/degree_words.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

constexpr int16_t kAdjectiveOther = 711;  // "otr", "tant", "tan poc"
constexpr int16_t kAdjectiveCual = 717;
// The hex escape ends at A2 only because 'l' isn't a hex digit; a letter from a to f in that place
// would be read as part of it.
constexpr char kSolo[] = "s\xA2lo";

// Each path through this family ends with this answer, whatever reading it chose.
AdverbialEnd Done() { return AdverbialEnd::kClose; }

// Decides first by whether a noun phrase breaks off after the word, then by the word before it.
// With a break the order of the tests matters: a verb or 'p' word before gives "que", an 'm' or
// 'n' word gives "en absoluto", and only then is the next word looked at.
AdverbialEnd KindW(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (IsNounPhraseBreakAfter(e, w) != 0) {
    if (HasOneOf(e, w - 1, 1, "vp")) {
      SetCodeTemplate(e, w, "jh000");
      SetFixedTranslation(e, w, "que");
    } else if (HasOneOf(e, w - 1, 1, "mn")) {
      SetCodeTemplate(e, w, "d0");
      SetFixedTranslation(e, w, "en absoluto");
    } else if (g_laterRules.isPronounOfClassRM(e, c.At(1)) != 0) {
      SetCodeTemplate(e, w, "j0000");
      KeepOnlyInvariableVariants(e, w);
    } else {
      SetCodeTemplate(e, w, "0l01w");
    }
    return Done();
  }
  if (HasOneOf(e, w - 1, 1, "vpg")) {
    SetCodeTemplate(e, w, "s0");
    g_laterRules.setWordTranslation(e, w, "cual", kAdjectiveCual, 1);
  } else {
    SetCodeTemplate(e, w, "0l01w");
  }
  // Takes the kind letter out of the code on this path only: the template "0l01w" ends up as
  // "0l010". After a break the same template keeps its 'w'.
  PutLetter(e, w, 5, '0');
  return Done();
}

// Steps 10 and 11.4: the 0xB1 (plural) or 0xBA (singular) variants by the
// pronoun's number letter.
void KeepPronounNumber(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // The distance w - ClauseStart() keeps the search inside the current clause.
  const int16_t u = FindNeighbourSkippingAdverbs(e, w, static_cast<int16_t>(w - c.ClauseStart()), 0);
  // A verb with letter 14 'r' and letter 3 'e' overrides the number set before, so this must run
  // ahead of the variant choice below: an 'm' at position 4 becomes 'e' and the singular variants
  // are kept.
  if (InSentence(e, u) && Has(e, u, 1, 'v') && Has(e, u, 14, 'r') && Has(e, u, 3, 'e')) PutLetter(e, w, 4, 'e');
  // Callers may have turned the word into an adverb by now; its variants are then left alone.
  if (!Has(e, w, 1, 'm')) return;
  if (Has(e, w, 4, 'm')) g_laterRules.selectVariantsByMarker(e, w, kPluralPronounMark, 1, nullptr);
  else if (Has(e, w, 4, 'e')) g_laterRules.selectVariantsByMarker(e, w, kSingularPronounMark, 1, nullptr);
}

// Makes the word a pronoun and takes its number letter ('m' or 'e', position 4) from the next
// word. It doesn't filter the translations; KindT calls KeepPronounNumber afterwards for that.
void PronounNumberByNext(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  MakePronounAt(e, w);
  // After a 'p' word a following verb isn't used for the number, so such a word goes through the
  // first branch even before a 'v' word.
  const bool afterP = Has(e, w - 1, 1, 'p');
  if (!Has(e, w + 1, 1, 'v') || afterP) {
    if (Has(e, w + 1, 1, 'm') && FindChar(GetClassBlockAt(e, c.At(1), 'm')[2], "rm") != 0) {
      // Writes straight into the word's own 'm' block: m[0] is the block's letter 1 and m[3] its
      // letter 4.
      char* m = GetClassBlockAt(e, w, 'm');
      m[0] = 'e';
      m[3] = 'b';
    } else if (Has(e, w + 1, 1, '\xAF')) {
      PutLetter(e, w, 4, 'e');
      PutLetter(e, w, 6, 'r');
      PutLetter(e, w, 7, 'b');
    } else if (!(w >= c.ClauseStart() + 2 && afterP && Has(e, w - 1, 5, 'z'))) {
      if (!Has(e, w + 1, 1, 'a')) PutLetter(e, w, 7, 'b');
      PutLetter(e, w, 4, Has(e, w + 1, 2, 't') && Has(e, w + 1, 4, 'e') ? 'e' : 'm');
    } else {
      PutLetter(e, w, 4, 'e');
    }
  } else if (Has(e, w + 1, 2, '0')) {
    // With subclass '0' the verb shows its number at position 4, where '8' gives 'e'; the other
    // subclasses are read at position 6.
    PutLetter(e, w, 4, Has(e, w + 1, 4, '8') ? 'e' : 'm');
  } else {
    PutLetter(e, w, 4, Has(e, w + 1, 6, 'e') ? 'e' : 'm');
  }
}

// The last step for kind 't', reached when the steps before found no reading. The cases are tried
// from the most specific to the general pronoun, and both neighbours may be rewritten.
AdverbialEnd KindT(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // The bound of two words past the clause start means that the 'p' word itself may not be the
  // clause's first word.
  const bool afterZParticle = w >= c.ClauseStart() + 2 && Has(e, w - 1, 1, 'p') && Has(e, w - 1, 5, 'z');
  if (afterZParticle && !Has(e, w + 1, 1, '\xAF')) {
    // The two words are read as one phrase: w carries the whole translation and the 'p' word
    // before it gets "@".
    SetFixedTranslation(e, c.At(-1), "@");
    SetFixedTranslation(e, w, "en absoluto");
    SetShortAdverbTemplate(e, c.At(-1));
    SetShortAdverbTemplate(e, w);
    KeepPronounNumber(c);
    return Done();
  }
  // A quote mark before w is stepped over, so the linking word is looked for in front of the
  // quote: with the quote at w - 1, the word tested is w - 2.
  const int16_t a = Has(e, w - 1, 1, '"') ? c.At(-1) : w;
  const int16_t s = SkipAdverbRun(e, c.At(1));
  if (IsLinkingWord(e, static_cast<int16_t>(a - 1)) != 0 && InSentence(e, s) && HasAdjectiveReading(e, s) != 0) {
    SetLongAdverbTemplate(e, w);
    KeepPronounTranslations(e, w);
    // The number comes from the linking word: letter 3 'm' keeps the plural variants, any other
    // letter the singular ones.
    g_laterRules.selectVariantsByMarker(e, w, Has(e, a - 1, 3, 'm') ? kPluralPronounMark : kSingularPronounMark, 1, nullptr);
    KeepPronounNumber(c);
    return Done();
  }
  if (HasVerbReading(e, c.At(1)) != 0 && Has(e, w - 1, 1, 'm') && HasOneOf(e, w - 1, 7, "Pp")) {
    // Once letter 1 is 'd', KeepPronounNumber below no longer filters the variants of this word.
    PutLetter(e, w, 1, 'd');
    PutLetter(e, w, 2, 'a');
  } else if (Has(e, w - 1, 1, 'p') && Has(e, w - 1, 5, 'f') && !Has(e, w + 1, 1, '\xAF')) {
    SetFixedTranslation(e, w, "en total");
    SetFixedTranslation(e, c.At(-1), "@");
    PutLetter(e, w - 1, 5, '0');
  } else {
    PronounNumberByNext(c);
  }
  KeepPronounNumber(c);
  return Done();
}

// Step 12.
AdverbialEnd DropPronoun(AdverbialCall& c) {
  // Removes the pronoun reading first; the tests after it read the kind again from position 5 of
  // the changed code.
  CEngine* e = c.e;
  const int16_t w = c.W();
  DropPronounReadingAt(e, w);
  if (Has(e, w, 5, 't') && Has(e, w + 1, 1, 't') && Has(e, w + 1, 4, '0')) PutLetter(e, w + 1, 1308, '4');
  if (Has(e, w, 5, '=')) {
    // Looks two to five words ahead, so the word directly after w isn't considered.
    const int16_t u = g_laterRules.findWordWithLetter(e, w, 2, 5, 0, 5, "a");
    if (InSentence(e, u) && Has(e, u, 2, '\xA8')) SetFixedTranslation(e, u, "que");
  }
  return Done();
}

bool NextIsComparative(CEngine* e, int16_t n) {
  // The comparative mark 'c' sits at letter 6 of the 'a' block or letter 4 of the 'd' block;
  // either is enough. Past the sentence end the answer is false.
  return InSentence(e, n) && (GetClassBlockAt(e, n, 'a')[5] == 'c' || GetClassBlockAt(e, n, 'd')[3] == 'c');
}

}  // namespace

// Runs numbered steps in a fixed order, and the first that fits decides. Later steps rely on
// earlier ones having returned, so moving a step changes which reading wins. Neighbouring words
// may be changed as well as w.
AdverbialEnd RunFocusFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const char kind = LetterAt(e, w, 5);
  // The kind is kept at position 1254 and in the local variable because the templates used below
  // overwrite position 5.
  PutLetter(e, w, 1254, kind);
  if (kind == 't') PutLetter(e, w, 1327, 'a');
  // 1
  if (kind == 'w') return KindW(c);
  // 2
  if (kind == 'n' && NextIsComparative(e, c.At(1)) && GetClassBlockAt(e, c.At(2), 'x')[1] == '8') {
    TranslateNotAdverb(e, w);
    if (IsAdverbCode(e, WordOrDummy(e, c.At(1)).code, false)) MakeAdverbAt(e, c.At(1));
    return Done();
  }
  // 3
  if (kind == 'a' && (NextIsComparative(e, c.At(1)) || IsCodePairAt(e, c.At(1), "09") != 0) &&
      IsGroupOfType(e, 3, 3, c.At(1), 0, 3) == 0) {
    // The group test in the condition (type 3) answers only for groups of two or more words, so a
    // comparative standing alone doesn't block "un poco".
    PutLetter(e, w, 1, 'd');
    PutLetter(e, w, 6, 'c');
    SetFixedTranslation(e, w, "un poco");
    if (IsCodePairAt(e, c.At(1), "09") != 0) MakeAdverbBeforeTo(e, c.At(1));
    return Done();
  }
  // 4
  if (kind == 't' && Has(e, w - 1, 1, 'm') && HasOneOf(e, w - 1, 7, "Pp") && Has(e, w - 1, 4, 'm') &&
      HasOneOf(e, w + 1, 1, "vyz")) {
    SetShortAdverbTemplate(e, w);
    // Written after the template, so that this subclass letter is the one that stays.
    PutLetter(e, w, 2, 'a');
    return Done();
  }
  // 5
  if (kind == 'n' && (Has(e, w + 1, 1, 'n') || (Has(e, w + 1, 1, '0') && Has(e, w + 1, 2, '8'))) &&
      Has(e, w + 2, 1, 'c') && Has(e, w + 2, 5, 'c') && Has(e, w + 3, 1, '=')) {
    // The wording is spread over the neighbours: the noun or "08" word takes "otr" in front, the
    // connector becomes the word for "only", and w just loses its pronoun reading.
    g_laterRules.prependWordToTranslation(e, c.At(1), "otr", kAdjectiveOther, 1);
    SetFixedTranslation(e, c.At(2), kSolo);
    DropPronounReadingAt(e, w);
    return Done();
  }
  // 6
  if (kind == 't' && Has(e, w + 1, 1, 'c') && Has(e, w + 1, 5, 'c') && w + 1 < e->wordCount &&
      !(w >= c.ClauseStart() + 2 && Has(e, w - 1, 1, 'p') && Has(e, w - 1, 5, 'z')) &&
      !(Has(e, w - 1, 1, 'v') && Has(e, w - 1, 19, 't'))) {
    // The word after the connector chooses: before a verb form or adjective both words become
    // adverbs and w means "casi"; otherwise w is a plural pronoun and the connector turns into a
    // preposition, "excepto".
    if (HasOneOf(e, w + 2, 1, "vzxya")) {
      SetLongAdverbTemplate(e, w);
      SetLongAdverbTemplate(e, c.At(1));
      SetFixedTranslation(e, w, "casi");
      SetFixedTranslation(e, c.At(1), "");
    } else {
      MakePronounAt(e, w);
      PutLetter(e, w, 4, 'm');
      g_laterRules.selectVariantsByMarker(e, w, kPluralPronounMark, 1, nullptr);
      SetCodeTemplate(e, c.At(1), "p000000");
      SetFixedTranslation(e, c.At(1), "excepto");
    }
    return Done();
  }
  // 7
  if (kind == 'n' && GetClassBlockAt(e, c.At(1), 's')[1] == 'o') {
    DropPronounReadingAt(e, w);
    return Done();
  }
  // 8
  if (InSentence(e, w + 1) && g_laterRules.isPrepositionClassH(e->words[w + 1].code)) {
    g_laterRules.selectVariantsByMarkerSet(e, w, "}_", 0);
    RemoveCodeClass(e, e->words[w].code, 'm');
    if (kind == 't' && Has(e, w + 2, 1, 't') && Has(e, w + 2, 4, '0')) PutLetter(e, w + 1, 1308, '4');
    return Done();
  }
  // 9
  const int q = IsGroupOfType(e, 4, 3, w, 0, 3);
  // Type 4 answers the last word of the group starting at w, so q is a position. A group that ends
  // in an "s3" word doesn't drop the pronoun here and goes on to the later steps.
  if (q != 0 && !(Has(e, q, 1, 's') && Has(e, q, 2, '3'))) return DropPronoun(c);
  // 10
  if (kind == 't' && Has(e, w + 1, 1, 't') && Has(e, w + 1, 4, '0')) return DropPronoun(c);
  if (kind == 'a' && Has(e, w + 1, 1, 'a') && Has(e, w + 1, 7, 'd')) {
    SetLongAdverbTemplate(e, w);
    PutLetter(e, w, 6, 'g');
    SetFixedTranslation(e, w, "algo");
    return Done();
  }
  // What is left of kind 'n' is settled here in each case. An adjective with letter 7 'd' after it
  // is tested before the clause position, so it wins at a clause start too.
  if (kind == 'n') {
    if (Has(e, w + 1, 1, 'a') && Has(e, w + 1, 7, 'd')) {
      SetLongAdverbTemplate(e, w);
      PutLetter(e, w, 6, 'g');
      SetFixedTranslation(e, w, "no");
    } else if (w == c.ClauseStart() || HasOneOf(e, w - 1, 1, ",-:\"")) {
      SetFixedTranslation(e, w, "no");
      SetCodeTemplate(e, w, "d000000000");
    } else if (Has(e, w, kPosCaseLetter, 'L')) {
      PutLetter(e, w, 3, '0');
      PutLetter(e, w, 1, '0');
      PutLetter(e, w, 2, '0');
      SetFixedTranslation(e, w, "No");
    } else {
      TranslateNotAdverb(e, w);
    }
    return Done();
  }
  if (kind != 't') {
    const ClauseWorkspace& cl = e->clause;
    if (kind == '=' && Has(e, w - 1, 1, 't') && cl.predicateCount > 0) {
      const int16_t p = cl.predicates[cl.predicateCount - 1];
      // The predicate list holds group numbers; one outside the group table gives head 0, and the
      // sentence test below then has to reject it.
      const int16_t g = p >= 0 && p < kGroupSlots ? e->groups.groupHead[p] : int16_t(0);
      if (InSentence(e, g) && Has(e, g, 14, 'r')) {
        SetCodeTemplate(e, w, "a000p0000");
        return Done();
      }
    }
    MakePronounAt(e, w);
    PutLetter(e, w, 4, kind == 'n' ? 'm' : 'e');
    return Done();
  }
  // 11
  return KindT(c);
}

}  // namespace en_es
