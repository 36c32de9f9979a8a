// The families of '0' words of subclass 'q' (quantity words: "tanto ...
// como", "un poco", "bastante", "aproximadamente") and 'r' (degree words
// before comparatives, numbers and adjectives: "más", "la mayor parte").
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/degree_words.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

// Applies ordered rules to quantity and degree words, recoding and retranslating the current word
// and sometimes its neighbours, or swapping two of them. RunQuantityFamily and
// RunComparativeDegreeFamily go through numbered steps, and the first step that returns ends the
// run, so a later step can rely on the earlier ones not having returned. Both copy a letter to a
// high position (1278 and 1271) before templates overwrite the code, and the degree family reads
// the 1278 letter of the word before it. When the current word moves, c.w is updated with it.
constexpr int16_t kFixed = 32000;
constexpr int16_t kAdjectiveOther = 711;  // "tant", "tan poc"
constexpr int16_t kAdjectiveOA = 601;
constexpr char kSemantic1241[] = "tu\xED";
constexpr char kMas[] = "m\xA0s";
// The literal is split because a hex escape takes in every hex digit that follows, and the final
// 'a' would be read as part of \xA1.
constexpr char kMajority[] = "la mayor\xA1" "a";

char Block(CEngine* e, int16_t i, char c, int k) { return InSentence(e, i) ? GetClassBlockAt(e, i, c)[k - 1] : '0'; }
char* CodeOf(CEngine* e, int16_t i) { return WordOrDummy(e, i).code; }
bool IsVerb(CEngine* e, int16_t i) { return InSentence(e, i) && IsVerbCode(e, e->words[i].code); }
bool IsPrepositionH(CEngine* e, int16_t i) { return InSentence(e, i) && g_laterRules.isPrepositionClassH(e->words[i].code); }
bool NumberLike(CEngine* e, int16_t i) { return HasOneOf(e, i, 1241, kSemantic1241); }
bool SingularDeterminerBefore(CEngine* e, int16_t i) { return Has(e, i - 1, 1, 't') && Has(e, i - 1, 4, 'e'); }

void MakeUnPoco(CEngine* e, int16_t i) {
  if (InSentence(e, i)) ReplaceAllText(e->words[i].translation, "poco", "un poco", kWordTranslationSize);
}

// Blanks after word i's 'h' block up to position last.
void BlankAfterDeterminerBlock(CEngine* e, int16_t i, int last) {
  char* code = CodeOf(e, i);
  for (int p = 4 + GetClassBlockLength('h'); p <= last; ++p) code[p - 1] = ' ';
}

// Template followed by blanks, as many as asked.
void SetPaddedTemplate(CEngine* e, int16_t i, const char* head, int blanks) {
  // Blanks continue right after head: the seven letters of "hq00000" with 10 blanks fill letters 8
  // to 17, and this loop touches nothing beyond them.
  SetCodeTemplate(e, i, head);
  char* code = CodeOf(e, i);
  const size_t n = std::strlen(head);
  for (int k = 0; k < blanks; ++k) code[n + k] = ' ';
}

void Correlatives(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (!HasOneOf(e, w, 5, "ui")) return;
  // The 'i' is turned into 'l' here, and the "tan poc" choice below and the 'l' tests in
  // RunQuantityFamily depend on it. The original letter survives at 1278, where it was copied
  // before this call.
  if (Has(e, w, 5, 'i')) PutLetter(e, w, 5, 'l');
  // The partner word is sought two to six words on: for w = 3, words 5 to 9. Finding one does not
  // end the loop.
  for (int16_t k = c.At(2); k <= w + 6; ++k) {
    if (Has(e, k, 1, '0') && Has(e, k, 5, 'a') && Has(e, k, 2, '\xA8') && !Has(e, k + 1, 1, '=')) {
      PutLetter(e, w, 1331, 'f');
      PutLetter(e, k, 1331, 'l');
      SetFixedTranslation(e, k, "como");
      g_laterRules.setWordTranslation(e, w, Has(e, w, 5, 'l') ? "tan poc" : "tant", kAdjectiveOther, 1);
      continue;
    }
    const int16_t r = g_laterRules.findWordWithLetter(e, w, 2, 10, 0, 1, "\xAF");
    if (InSentence(e, r) && !Has(e, r - 1, 1, 'p') && !(Has(e, r - 1, 1, 'm') && HasOneOf(e, r - 1, 7, "bn")) &&
        !IsVerb(e, static_cast<int16_t>(r + 1))) {
      SetCodeTemplate(e, r, "jj");
      SetFixedTranslation(e, r, "que");
    }
  }
}

// Step 5: true when the family is finished.
bool BeforeAndApproximation(AdverbialCall& c, bool done) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const bool adjectiveBefore = HasAdjectiveReading(e, c.At(-1)) != 0;
  if (Has(e, w, 5, 'e') && (adjectiveBefore || (Has(e, w - 1, 1, 'd') && HasOneOf(e, w - 1, 7, "gx")))) {
    // The sense moves into the word before, which takes "bastante" into its own text while word w
    // is emptied. The swap comes last because the steps before it address the two words by their
    // old places.
    g_laterRules.insertWordIntoTranslation(e, c.At(-1), "bastante", kFixed, 0);
    SetLongAdverbTemplate(e, w);
    SetFixedTranslation(e, w, "");
    if (adjectiveBefore) {
      char* a = GetClassBlockAt(e, c.At(-1), 'a');
      if (FindChar(a[2], "eihj") != 0) a[2] = 'p';
    }
    g_laterRules.swapWords(e, c.At(-1), w);
    return true;
  }
  if (Has(e, w, 5, 's') && (Has(e, w + 1, 1, 'h') || NumberLike(e, c.At(1)))) {
    SetCodeTemplate(e, w, "d0000w0000");
    SetFixedTranslation(e, w, "aproximadamente");
    return true;
  }
  return done;
}

bool ComparativeAfter(CEngine* e, int16_t n) {
  return InSentence(e, n) && ((HasAdjectiveReading(e, n) != 0 && Block(e, n, 'a', 6) == 'c') ||
                              (HasAdverbReading(e, n, 0) != 0 && Block(e, n, 'd', 5) == 'c'));
}

void KeepDegreeAdverb(CEngine* e, int16_t w) {
  g_laterRules.selectVariantsByMarkerSet(e, w, "!", 0);
  MakeAdverbAt(e, w);
  PutLetter(e, w, 4, 'k');
}

AdverbialEnd NounGroupOpening(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  if (Has(e, w, 8, 'd')) {
    const int16_t a = Has(e, w - 1, 1, 't') ? c.At(-1) : w;
    const int16_t r = FindNeighbourSkippingAdverbs(e, a, a, 5);
    if (InSentence(e, r) && HasOneOf(e, r, 1, "vi") && !Has(e, r, 14, 'r') && Has(e, r, 19, 't')) {
      MakePronounAt(e, w);
    } else if (Has(e, w, 1327, 'v') && Has(e, r, 1, 'j') && Has(e, r, 5, 'h')) {
      MakeAdverbAt(e, w);
    } else if (HasOneOf(e, r, 1, "j\xAF")) {
      MakePronounAt(e, w);
    } else if (Block(e, c.At(1), 'v', 10) == 'l') {
      MakePronounAt(e, w);
    }
    // A word still coded '0' matched none of the tests above and becomes an adverb; without 'd' at
    // letter 8 it is made a pronoun straight away.
    if (Has(e, w, 1, '0')) MakeAdverbAt(e, w);
  } else {
    MakePronounAt(e, w);
  }
  if (Has(e, w - 1, 1, 't')) {
    // Here the article is absorbed: "un poco" already holds it, so the 't' word is recoded as an
    // adverb. Otherwise that happens when w did not become an 'm' word, since a pronoun keeps its
    // determiner.
    if (Has(e, w - 1, 4, 'e') && Has(e, w, 1327, 'v')) {
      MakeUnPoco(e, w);
      SetLongAdverbTemplate(e, c.At(-1));
    } else if (!Has(e, w, 1, 'm')) {
      SetLongAdverbTemplate(e, c.At(-1));
    }
  }
  return AdverbialEnd::kClose;
}

}  // namespace

AdverbialEnd RunQuantityFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  int16_t w = c.W();
  PutLetter(e, w, 1278, LetterAt(e, w, 5));
  Correlatives(c);
  // 2
  if (HasOneOf(e, w, 5, "qrg") && SingularDeterminerBefore(e, w)) {
    SetLongAdverbTemplate(e, c.At(-1));
    PutLetter(e, w - 1, 4, 'k');
    PutLetter(e, w - 1, 6, 'w');
  }
  bool done = false;
  // 3 and 4
  const bool exception = Has(e, w, 5, 'l') && Has(e, w - 1, 1, 't') && Has(e, w - 1, 4, '0');
  if (ComparativeAfter(e, c.At(1)) && !exception) {
    if (Block(e, w, 'd', 3) == 'c') {
      KeepDegreeAdverb(e, w);
      if (SingularDeterminerBefore(e, w) && Has(e, w, 5, 'l')) {
        SetLongAdverbTemplate(e, c.At(-1));
        MakeUnPoco(e, w);
      }
      // Recorded instead of returned, since step 5 still has to run and may rework the word; when
      // it does nothing it hands this value back.
      done = true;
    }
  } else if (Has(e, w + 1, 1, '0') && Has(e, w + 1, 2, 'r') && Has(e, w + 1, 5, 'c')) {
    if (Block(e, w, 'd', 3) != 'c' && Has(e, w + 1, 4, 'm')) {
      const int16_t n = c.At(1);
      SetFixedTranslation(e, n, kMas);
      std::memcpy(CodeOf(e, n), "d0000000", 8);
      PutLetter(e, n, 6, 'w');
      PutLetter(e, n, 1160, 'p');
      // The degree word changes places with the quantity word and is pushed here unless groups are
      // off. With w = 4, "más" ends up at 4 and the quantity word at 5, so c.w moves to 5; without
      // that, step 5, which reads c.W(), would work on "más".
      g_laterRules.swapWords(e, w, n);
      if (!c.NoGroups()) PushGroup(e, e->words[w].code, w, w);
      *c.w = n;
      w = n;
    } else {
      KeepDegreeAdverb(e, w);
      PutLetter(e, w, 6, 'w');
      if (Has(e, w, 1327, 'v')) {
        MakeUnPoco(e, w);
        if (SingularDeterminerBefore(e, w)) SetLongAdverbTemplate(e, c.At(-1));
      }
      done = true;
    }
  }
  // 5
  if (BeforeAndApproximation(c, done)) return AdverbialEnd::kClose;
  w = c.W();
  // 6
  if (Has(e, w + 1, 1, 'p') && Has(e, w + 1, 5, 'h')) {
    PutLetter(e, w, 1, 'h');
    BlankAfterDeterminerBlock(e, w, 30);
    g_laterRules.selectVariantsByMarkerSet(e, w, "}_", 2);
    return AdverbialEnd::kClose;
  }
  // 7
  if (Has(e, w, 8, 'D')) {
    MakeAdverbAt(e, w);
    return AdverbialEnd::kClose;
  }
  // 8
  if (IsGroupOfType(e, 2, 3, w, 0, 0) != 0) return NounGroupOpening(c);
  // 9
  if (HasOneOf(e, w + 1, 1, "ze") && HasVariantMarkerIn(e, w, "=")) {
    g_laterRules.selectVariantsByMarkerSet(e, w, "=", 0);
    SetLongAdverbTemplate(e, w);
    PutLetter(e, w, 4, 'k');
    PutLetter(e, w, 6, 'd');
    return AdverbialEnd::kClose;
  }
  // 10
  if (std::strncmp(CodeOf(e, c.At(1)), "zn", 2) == 0 && InSentence(e, w + 1) &&
      (HasOneOf(e, w + 2, 1, "tsm") || (Has(e, w + 2, 1, '0') && HasOneOf(e, w + 2, 2, "ts")))) {
    MakePronounAt(e, w);
    return AdverbialEnd::kClose;
  }
  // 11
  if (Has(e, w, 5, '\xA8') && Has(e, w - 1, 1327, 'b')) {
    SetLongAdverbTemplate(e, c.At(-1));
    SetCodeTemplate(e, w, "hq0000&0");
    PutLetter(e, w, 7, '0');
    SetFixedTranslation(e, c.At(-1), "");
    g_laterRules.setWordTranslation(e, w, "tant", kAdjectiveOA, 1);
    return AdverbialEnd::kClose;
  }
  // 12
  PutLetter(e, w, 1, 'h');
  BlankAfterDeterminerBlock(e, w, 28);
  g_laterRules.selectVariantsByMarkerSet(e, w, "\x0F^>\xB1\xBA", 3);
  return AdverbialEnd::kClose;
}

namespace {

AdverbialEnd AdjectiveRule(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // Read before the code is overwritten, as the templates below replace letter 4. In the branch
  // without a 'd' word the old letter goes to head[8], so 's' gives "am000000s0", with the 's' as
  // ninth letter.
  const bool superlative = HasOneOf(e, w, 4, "st");
  if (Has(e, w + 1, 1, 'd')) {
    SetCodeTemplate(e, w, superlative ? "d100000s00" : "d100000c00");
    if (!Has(e, w - 1, 1, 't') && superlative) g_laterRules.prependWordToTranslation(e, w, "el", kFixed, 0);
    PutLetter(e, w, 6, 'd');
  } else {
    char head[] = "am00000000";
    head[8] = LetterAt(e, w, 4);
    SetCodeTemplate(e, w, head);
    KeepAdjectiveTranslations(e, w);
  }
  KeepAdjectiveTranslations(e, c.At(1));
  KeepOnlyInvariableVariants(e, w);
  if (HasOneOf(e, w + 1, 1, "ze")) {
    // This word is closed here and c.w moves on, so that the participle or adjective reading is
    // made for the next word; kEndNow sets this path apart from the kClose of the others.
    if (!c.NoGroups()) PushGroup(e, e->words[w].code, w, w);
    *c.w = c.At(1);
    MakeParticipleOrAdjectiveAt(e, c.W(), 'a', nullptr, 1);
    return AdverbialEnd::kEndNow;
  }
  if (IsGroupBreakAfter(e, w) == 0) SetCodeTemplate(e, c.At(1), "a0");
  return AdverbialEnd::kClose;
}

bool TakesAdjectiveRule(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const int16_t n = c.At(1);
  // With 'c' at letter 5 and no 't' or 's' before, an adjective that opens a noun group is refused
  // here, since "more" may then count the noun, as in "more small houses"; the tests below can
  // still accept it.
  if (Has(e, n, 1, 'a') && !Has(e, n, 7, 'n') &&
      (!Has(e, w, 5, 'c') || HasOneOf(e, w - 1, 1, "ts") || IsGroupOfType(e, 4, 3, n, 0, 0) == 0))
    return true;
  if (HasOneOf(e, n, 1, "-d")) return true;
  if (Has(e, n, 2, '8') && Has(e, n, 15, 'g')) return true;
  if (Has(e, n, 1, '0') && Has(e, n, 2, '9')) return true;
  if (Has(e, n, 1, 'y') && Has(e, n, 2, 'v') && Has(e, n, 21, 'g')) return true;
  if (Has(e, n, 1, 'g') && HasOneOf(e, n, 2, "f3p")) return true;
  if (HasOneOf(e, n, 1, "ze") && !Has(e, n, 2, '6')) return true;
  // A superlative after its determiner with nothing to modify, such as "the most" at the end of a
  // phrase, is taken too, but not before an 'h' preposition, which step 4 handles.
  return w > e->firstWord && HasOneOf(e, w, 4, "st") && Has(e, w - 1, 1, 't') && IsNounPhraseBreakAfter(e, w) != 0 &&
         !IsPrepositionH(e, n);
}

void MayorOrMenorParte(CEngine* e, int16_t w) {
  // Letter 4 picks the text and must be read before the template sets it to '0'. With neither 's'
  // nor 't' the translation stays as it was.
  if (Has(e, w, 4, 's')) SetFixedTranslation(e, w, "la mayor parte");
  else if (Has(e, w, 4, 't')) SetFixedTranslation(e, w, "la menor parte");
  SetCodeTemplate(e, w, "hq00000000");
}

}  // namespace

AdverbialEnd RunComparativeDegreeFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  PutLetter(e, w, 1271, LetterAt(e, w, 4));
  // 1
  if (Has(e, w, 5, 'c') && !(InSentence(e, w - 1) && HasOneOf(e, w - 1, 1278, "0 ")) &&
      !(Has(e, w + 1, 1, 'p') && HasOneOf(e, w + 1, 5, "8h"))) {
    SetPaddedTemplate(e, w, "hq00000", 10);
    return AdverbialEnd::kClose;
  }
  // 2
  if (TakesAdjectiveRule(c)) return AdjectiveRule(c);
  // 3
  if (Has(e, w, 4, 'm') && Has(e, w - 1, 1, 'h') && !Has(e, w - 1, 2, 'q')) {
    SetCodeTemplate(e, w, "a0");
    SetFixedTranslation(e, w, "@");
    g_laterRules.prependWordToTranslation(e, c.At(-1), kMas, kFixed, 0);
    return AdverbialEnd::kClose;
  }
  // 4
  if (IsPrepositionH(e, c.At(1))) {
    // "most of" a plural group: "la mayoria de los usuarios".
    const int16_t end = IsGroupOfType(e, 4, 3, c.At(2), 0, 0);
    // Settled before MayorOrMenorParte wipes letter 4; afterwards the 's' test would fail and the
    // plural text would be lost.
    const bool majority = Has(e, w, 4, 's') && end != 0 && Has(e, end, 4, 'm');
    MayorOrMenorParte(e, w);
    if (majority) SetFixedTranslation(e, w, kMajority);
    PutLetter(e, w, 7, '&');
    return AdverbialEnd::kClose;
  }
  // 5, 6 and 7
  if (Has(e, w, 5, 'c') && Block(e, c.At(1), 'x', 2) == '8' && FindChar(Block(e, c.At(-1), 'm', 4), "nb") != 0) {
    if (Block(e, c.At(-1), 'm', 4) == 'n') {
      AdverbialGroupHook(e, w);
      SetCodeTemplate(e, c.At(-1), "s000000");
      // Comes after the template, which would otherwise write '0' back over the 'f'.
      PutLetter(e, w - 1, 3, 'f');
    } else {
      CleanVariantMarks(e, w);
      SetCodeTemplate(e, c.At(-1), "s000000");
    }
    SetPaddedTemplate(e, w, "n00ec000o", 21);
    SetCodeTemplate(e, c.At(1), "c00000000");
    return AdverbialEnd::kClose;
  }
  // 8
  if (IsGroupBreakAfter(e, w) != 0 || Has(e, w + 1, 1, 't') || Has(e, w - 1, 1, 'f')) {
    if (Has(e, w + 1, 1, 'm')) {
      SetCodeTemplate(e, w, "d0000");
    } else {
      SetCodeTemplate(e, w, "d1000");
      if (HasOneOf(e, w, 4, "st")) g_laterRules.prependWordToTranslation(e, w, "el", kFixed, 0);
    }
    if (Block(e, c.At(1), 'x', 2) != '8') return AdverbialEnd::kClose;
    const int16_t z = c.At(2);
    const bool nominal = Has(e, z, 1, 'h') || NumberLike(e, z);
    if (!(nominal || (Has(e, z, 1, 's') && Has(e, z, 2, '3')) || g_laterRules.isSingularDeterminerAt(e, z) != 0))
      return AdverbialEnd::kClose;
    SetLongAdverbTemplate(e, c.At(1));
    PutLetter(e, w, 6, 'w');
    // "de " is used before numbers and nouns with feature '&', "que " before the rest. The text is
    // put in w and the next word emptied before the swap, while w and w + 1 still name the same
    // words.
    if (nominal || (InSentence(e, z) && GetNounFeature5At(e, z) == '&'))
      g_laterRules.prependTextToTranslation(e, w, "de ", 1, 0);
    else
      g_laterRules.prependTextToTranslation(e, w, "que ", 1, 0);
    SetFixedTranslation(e, c.At(1), "");
    g_laterRules.swapWords(e, w, c.At(1));
    return AdverbialEnd::kClose;
  }
  // 9
  if (w >= e->firstWord + 2 && Has(e, w, 5, 'c') && Has(e, w - 2, 1, 'h') && Has(e, w - 1, 1, 'c') &&
      Has(e, w - 1, 5, 'e')) {
    // After an 'h' word and a 'c' word, as in "one or more", the word takes a plural number code:
    // five letters and five blanks, ten in all.
    std::memcpy(CodeOf(e, w), "h00m5     ", 10);
    return AdverbialEnd::kClose;
  }
  // 10
  if (Has(e, w - 1, 1, 't')) SetLongAdverbTemplate(e, c.At(-1));
  MayorOrMenorParte(e, w);
  // Letter 4 is already '0' after MayorOrMenorParte, so the copy saved at 1271 is asked: 's' or
  // 't' there gives '&'.
  PutLetter(e, w, 7, HasOneOf(e, w, 1271, "st") ? '&' : '0');
  return AdverbialEnd::kClose;
}

}  // namespace en_es
