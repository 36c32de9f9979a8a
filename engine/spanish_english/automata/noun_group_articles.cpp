// Determiners and articles: the translation of a determiner chosen by the
// marks of its readings and its noun, the article-mark classes, inserted
// article words, and the "aged" rule of age expressions.
#include "engine/core/options.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace noun_group {

namespace {

// Narrows the readings of a determiner by their marks and the noun's code letters, then writes the
// English article text onto what remains. ChooseDeterminerTranslation runs these steps in a fixed
// order, since the text rules look at the first reading and translation left by the filters. The
// article-mark lookups only read a word and reduce its marks to a small class number.
// ApplyAgedRule decides whether two nouns must stay apart, and in one case also rewrites the words
// around them.
constexpr char kNounLetter32Items[] = "pw\xA8\xEB%m";  // countable-item kinds (mark 0x14)

bool Drop(CEngine* e, int p, const char* mark) { return DropByShortCodeAt(e, P(p), mark, 0) != 0; }
bool Keep(CEngine* e, int p, const char* mark) { return KeepByShortCodeAt(e, P(p), mark) > 0; }

// Step 1: the 0xA7 readings belong after an opening exclamation mark.
void KeepExclamationReadings(CEngine* e, int c) {
  for (int q = c - 1; Valid(e, q); --q) {
    // The cast matters where char is signed, as 0xAD would then compare as a negative number. The
    // mark is tested before the clause delimiter, so it is found even if it also counts as one.
    // Reaching the start of the list without it drops the 0xA7 readings.
    if (static_cast<uint8_t>(ClassAt(e, q)) == 0xAD) {
      Keep(e, c, "\xA7");
      return;
    }
    if (IsClauseDelimiterAt(e, P(q))) break;
  }
  Drop(e, c, "\xA7");
}

bool HasUsablePluralText(CEngine* e, int a) {
  TranslationVariant* t = Valid(e, a) ? FindTranslationInFirstRange(e, P(a)) : nullptr;
  // An invalid position, a missing translation, an empty text and the text "&" all count as having
  // no usable form.
  if (t == nullptr) return false;
  char text[256] = {};
  GetDictionaryText(e, text, t->code, 2);
  return text[0] != '\0' && std::strcmp(text, "&") != 0;
}

// Step 4: the first mark whose noun condition holds is kept.
void KeepByNounKind(CEngine* e, int c, int a) {
  // One branch at most runs, so the order is the priority. Most branches need both the noun
  // condition and the mark on the determiner; if the mark is missing, the later tests still get
  // their turn. Mark 0x11 is tried twice: early for a noun that cannot be singular and has a
  // usable text, and later for a noun that can merely be plural.
  const bool has11 = AnyShortCodeHas(e, c, "\x11");
  if (HasIn(e, a, 'n', kPosSecondSemantic, "e\xE8\xEB") && AnyShortCodeHas(e, c, "\x13")) {
    Keep(e, c, "\x13");
  } else if (has11 && !CanBeSingular(e, a, 'n') && HasUsablePluralText(e, a)) {
    Keep(e, c, "\x11");
  } else if ((HasIn(e, a, 'n', kPosSecondSemantic, kNounLetter32Items) || Has(e, a, 'n', kPosSemanticClass, 'm')) && AnyShortCodeHas(e, c, "\x14")) {
    Keep(e, c, "\x14");
  } else if (HasIn(e, a, 'n', kPosSecondSemantic, "ys") && AnyShortCodeHas(e, c, "\x15")) {
    Keep(e, c, "\x15");
  } else if (has11 && CanBePlural(e, a, 'n')) {
    Keep(e, c, "\x11");
  } else if ((HasIn(e, a, 'n', 35, "bd") || Has(e, a, 'n', kPosSecondSemantic, 'm')) && !Has(e, a, 'n', 65, 'c') &&
             AnyShortCodeHas(e, c, "*")) {
    Keep(e, c, "*");
  }
}

const char* FirstTranslationText(CEngine* e, int c) {
  TranslationVariant* t = Valid(e, c) ? GetTranslationAt(e, P(c), 0, 0) : nullptr;
  // A missing translation gives an empty string, so callers can compare the result without a null
  // test.
  return t != nullptr ? t->text : "";
}

// Steps 6 to 9: "the", nothing after 'U', "a" before a time measure,
// "such a", "another".
void ApplyArticleRules(CEngine* e, int c, int a) {
  // At least one word must stand between determiner and noun. Setting letter 8 to '0' also shuts
  // off the rules for 'p' and '1' below, because kind is read only afterwards.
  if (c + 1 < a && (Letter(e, c + 1, 's', 8) == 'l' || Has(e, c + 1, 'a', kPosSecondSemantic, '2'))) {
    SetLetterOfClass(e, c, 's', 8, '0');
    SetTranslationAt(e, P(c), "the");
  }
  const int16_t kind = Letter(e, c, 's', 8);
  if (Valid(e, c - 1) && kind == 'p' && Letter(e, c - 1, 's', 8) == 'U') {
    // A determiner of letter 'p' straight after a word of letter 'U' gets "@"; this test comes
    // first, so such a word does not also get an "a".
    SetTranslationAt(e, P(c), "@");
  } else if (kind == 'p' && Has(e, a, 'n', kPosSecondSemantic, 'q') && std::strcmp(FirstTranslationText(e, c), "a") != 0) {
    AddTranslationAt(e, P(c), "a", 0);
  }
  if (kind == '1' && CanBeSingular(e, a, 'n') && !HasIn(e, a, 'n', 35, "bd") && !HasIn(e, a, 'n', kPosSecondSemantic, kNounLetter32Items)) {
    SetTranslationAt(e, P(c), "such");
    AddTranslationAt(e, P(c), "a", 1);
  }
  // With a single reading and a single translation, the text overwritten here is the only one the
  // word has.
  if (IsClass(e, c + 1, 'h') && HomonymCountAt(e, P(c)) == 1 && TranslationCountAt(e, P(c), 0) == 1 &&
      std::strcmp(FirstTranslationText(e, c), "other") == 0)
    std::strcpy(GetTranslationAt(e, P(c), 0, 0)->text, "another");
}

}  // namespace

}  // namespace noun_group

using namespace noun_group;

void ChooseDeterminerTranslation(CEngine* e, int16_t c, int16_t a) {
  if (e == nullptr || GetWordAt(e, c) == nullptr) return;
  KeepExclamationReadings(e, c);
  CHomonym* setAside = nullptr;
  const int16_t marked = FindHomonymWithShortCodeCharAt(e, c, "\xF7");
  if (marked > 0) {
    // The finder counts readings from 1, hence marked - 1. The copy is taken before the drop and
    // added back after the article rules, so none of the filters in between can remove it or be
    // influenced by it.
    setAside = new CHomonym(*GetHomonymAt(e, c, P(marked - 1)));
    Drop(e, c, "\xF7");
  }
  KeepByNounKind(e, c, a);
  KeepHomonymsWithCodeRangeAt(e, c, AdjectiveParadigmStart(), g_flexHeader[17]);
  for (const char* mark : {"\x13", "\x14", "\x06", "*", "\x11", "\x15"}) Drop(e, c, mark);
  ApplyArticleRules(e, c, a);
  if (setAside != nullptr) AddHomonymAt(e, c, setAside);  // ownership passes
  if (Letter(e, c, 's', 8) == '7' && IsOptionSet(e, "TranslationOfLetters", "yes"))
    SetCodedTranslationAt(e, c, P(AdjectiveParadigmStart() + 82), 3, "you");
}

int16_t GetArticleMarkClass(CEngine* e, CWord* word) {
  if (e == nullptr || word == nullptr) return 0;
  struct MarkClass {
    const char* mark;
    int16_t cls;
  };
  // The order of the rows is the priority, not the class number: a word with both '1' and '4'
  // gives 3, not 2. Letter 8 'l' shares class 3 but is tried only when no mark is found.
  static constexpr MarkClass kClasses[] = {{"2", 1}, {"1", 3}, {"4", 2}, {"\xD4", 4}};
  for (const MarkClass& m : kClasses)
    if (WordFindHomonymWithShortCodeChar(e, word, m.mark) > 0) return m.cls;
  return WordHasCode(e, word, 's', 8, 'l') ? 3 : 0;
}

int16_t GetArticleMarkClassAt(CEngine* e, int16_t p) { return GetArticleMarkClass(e, GetWordAt(e, p)); }
int16_t GetArticleMarkClassAlt(CEngine* e, int16_t p, int16_t alt) {
  return GetArticleMarkClass(e, GetWordAtAlt(e, p, alt));
}

int16_t ApplyAgedRule(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || !Valid(e, a) || !Valid(e, b)) return 0;
  GovernmentFrame frame{};
  // The frame starts zeroed, so a nonzero subCode means that the lookup found a government for the
  // noun at b, and such a pair is not joined.
  GetGovernmentForNextPrep(e, &frame, b, 'n');
  if (frame.subCode != 0 || Letter(e, a, 'n', 14) == 'S' || HasIn(e, a, 'n', kPosSecondSemantic, "ys") || Has(e, a, 'n', 31, 'l') ||
      HasIn(e, a, 'n', kPosSemanticClass, "ngby") || Letter(e, b, 'n', 27) == 'h' || HasIn(e, a, 'n', 65, "98"))
    return 1;
  // The string is split because a hex escape takes in every hex digit after it; written as one
  // piece, the 'd' would become part of the escape.
  if (HasIn(e, a, 'n', 65, "\x95" "d")) return 1;
  // Two nouns of letter 'q' are kept apart unless the first has one of "atuy" at 65 and the second
  // 'd' or 'c' at 31.
  if (Has(e, a, 'n', kPosSecondSemantic, 'q') && Has(e, b, 'n', kPosSecondSemantic, 'q') && !(HasIn(e, a, 'n', 65, "atuy") && HasIn(e, b, 'n', 31, "dc")))
    return 1;
  if (Has(e, a, 'n', kPosSecondSemantic, 'i') || (Has(e, b, 'n', 31, 'c') && Has(e, a, 'n', 31, 'f')) ||
      (IsClass(e, b + 1, 'e') && Agrees(e, b, 'n', b + 1, 'e')) || Letter(e, a, 'n', 14) == 'U')
    return 1;
  // This is the only branch that changes words, and it still answers 0. With a = 5 and b = 7, word
  // 4 receives "aged" and word 7 gets an empty translation and the mark 0x1E. All the tests that
  // answer 1 come earlier, so a pair kept apart is left unchanged.
  if (Has(e, b, 'n', 65, ':') && Has(e, a, 'n', 65, 'i') && IsClass(e, a - 1, 'h')) {
    SetTranslationAt(e, b, "");
    AddTranslationAt(e, P(a - 1), "aged", 0);
    PrependShortCodeCharsAt(e, b, "\x1E");  // the short code stays within its 10 characters
  }
  return 0;
}

}  // namespace es_en
