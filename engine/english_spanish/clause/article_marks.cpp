// The article mark of a noun group (position 1341 of its head's code) from
// the English determiners, quantifiers, pronouns and nouns in it, and the
// partitive rewrite of a noun after a determiner or quantifier.
#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/article_marks.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int kFlexNounBase = 16;  // inflection header values of the class bases
constexpr int kFlexAdjectiveBase = 17;
constexpr int kPartitiveMaxItems = 32;

// Letter positions count from 1, hence the - 1. The result is a reference, so callers assign the
// mark through it; code must not be null.
char& Mark(char* code) { return code[kArticleMarkPosition - 1]; }

// NUL is ruled out first, so a missing letter does not count as a start letter.
bool IsStartLetter(char c) { return c != '\0' && FindChar(c, kArticleStartLetters) != 0; }

// Letter 6 of word i's noun or adjective block; NUL outside the sentence.
char BlockLetter6(CEngine* e, int16_t i, char cls) {
  return InSentence(e, i) ? GetClassExtBlockAt(e, i, cls)[6 - 1] : '\0';
}

void Glue(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) g_synthesisHooks.prependGluedText(e, i, text);
}

// The rules of a noun word i of the group first..n.
void NounWord(CEngine* e, int16_t i, int16_t first, int16_t n, char* c, char& L) {
  const int16_t b = int16_t(first - 1);
  if (Has(e, i, 2, 't') && Has(e, i, 7, 'o') && L != kArticleN) {
    Glue(e, i, "de ");
    L = kArticleX;
  }
  // Nouns before the head do not touch c. At most they pass L to their own code through
  // MergeQuantifierMark, which resets L when it does so.
  if (i != n) {
    if (Has(e, i, 5, 's')) MergeQuantifierMark(e, i, &L);
    return;
  }
  if (HasOneOf(e, i, 1241, "tu\xED") && BlockLetter6(e, i, 'n') != kArticleN) {
    L = kArticleX;
  } else if (i == first && Has(e, i, 6, 'D') && Has(e, b, 1, 'p')) {
    L = kArticleN;
  } else if (Has(e, i, 1126, 'p') && Has(e, i, 9, 'g')) {
    L = kArticleX;
  } else if (L == kArticleNone && GetNounSubclassAt(e, n) == 'v' && first > 2 && Has(e, first - 2, 1, 'n') &&
             InSentence(e, b) && g_synthesisHooks.isPrepositionClassH(e->words[b].code)) {
    L = kArticleX;
  }
  ApplyArticleMark(e, i, c, L);
  // This reads the mark ApplyArticleMark has just stored, so it must come after it; a mark other
  // than kArticleNone is kept. b > 1 keeps first - 2 at 1 or higher.
  if (b > 1 && Mark(c) == kArticleNone && Has(e, b, 1, 'p') && Has(e, b, 5, 'h') &&
      GetNounSubclassAt(e, int16_t(first - 2)) == 'x')
    Mark(c) = kArticleX;
}

// The adjective's own mark 't' or 'i' decides first and becomes N or U; otherwise letter 6 of its
// class block replaces L if it is X, N or U. An L of kArticleX is shielded from the first rule but
// not from the second.
void AdjectiveWord(CEngine* e, int16_t i, char& L) {
  const char own = LetterAt(e, i, kArticleMarkPosition);
  if (L != kArticleX && (own == 't' || own == 'i')) {
    L = own == 't' ? kArticleN : kArticleU;
    return;
  }
  const char letter = BlockLetter6(e, i, 'a');
  if (letter != '\0' && FindChar(letter, "XNU") != 0) L = letter;
}

}  // namespace

// A quantifier, N, X or U in L overrides the stored mark, except that N gives way to an X in
// letter 36. For other values of L, the stored mark and letter 36 are tested together in the order
// N, U, X, and L is stored if none is found. With L kArticleNone, a stored X and a letter 36 of U
// therefore give U.
void MergeArticleMark(CEngine*, char* c, char L) {
  if (c == nullptr) return;
  const char P = c[36 - 1];
  char& M = Mark(c);
  if (L == kArticleQuantifier) {
    M = kArticleQuantifier;
  } else if (L == kArticleN) {
    M = P == kArticleX ? kArticleX : kArticleN;
  } else if (L == kArticleX || L == kArticleU) {
    M = L;
  } else if (M == kArticleN || P == kArticleN) {
    M = kArticleN;
  } else if (M == kArticleU || P == kArticleU) {
    M = kArticleU;
  } else if (M == kArticleX || P == kArticleX) {
    M = kArticleX;
  } else {
    M = L;
  }
}

// The letter is used up here: word k's code takes it and L is reset, so words further right start
// from kArticleNone. An indefinite L meeting letter 4 'm' stays in L for them.
void MergeQuantifierMark(CEngine* e, int16_t k, char* L) {
  if (L == nullptr || !InSentence(e, k)) return;
  if (!(Has(e, k, 1, 'n') || Has(e, k, 2, '8')) || !Has(e, k, 5, 's')) return;
  if (Has(e, k, 4, 'm') && *L == kArticleIndefinite) return;
  MergeArticleMark(e, e->words[k].code, *L);
  *L = kArticleNone;
}

// Letters 7 'p' and 9 'g' force kArticleX whatever L holds; 'g' and 'g' do so only when L is
// kArticleNone. Other words go through the merge.
void ApplyArticleMark(CEngine* e, int16_t k, char* c, char L) {
  if (c == nullptr) return;
  if ((Has(e, k, 7, 'p') && Has(e, k, 9, 'g')) || (L == kArticleNone && Has(e, k, 7, 'g') && Has(e, k, 9, 'g')))
    Mark(c) = kArticleX;
  else
    MergeArticleMark(e, c, L);
}

// L is a running letter carried from first to n, and each word may change it according to its
// category. It reaches c only through NounWord at word n, so a group ending in another category
// gets no mark through c.
void DetermineArticleMark(CEngine* e, int16_t first, int16_t, int16_t n, char* c) {
  if (c == nullptr) return;
  const int16_t b = int16_t(first - 1);
  // A blank mark in c starts from kArticleNone; otherwise the last word's own mark is the start,
  // if it is a start letter.
  char L = Mark(c) == ' ' ? kArticleNone : LetterAt(e, n, kArticleMarkPosition);
  if (!IsStartLetter(L)) L = kArticleNone;
  // Letter 8 of the 'p' word before the group, when X or N, outranks the start letter chosen
  // above.
  if (Has(e, b, 1, 'p') && HasOneOf(e, b, 8, "XN")) L = LetterAt(e, b, 8);
  for (int16_t i = first; i <= n; ++i) {
    switch (LetterAt(e, i, 1)) {
      case 'h':
        if (Has(e, i, 2, 'q') && !(L == kArticleDefinite && Has(e, i, 5, 'f')))
          L = kArticleX;
        else if (L == kArticleNone)
          L = kArticleHeadWord;
        break;
      case 'm':
        // A one-word group takes its glued text from letter 7. In a longer group the last word
        // takes it from L: a 't' word whose letter 4 is not 'e' sets kArticleDefinite, and a
        // following 'm' word at n then gets "el ".
        if (first == n) {
          if (Has(e, n, 7, 'u')) Glue(e, n, "un ");
          else if (Has(e, n, 7, 'o')) Glue(e, n, "de ");
        } else if (i == n) {
          if (L == kArticleDefinite) Glue(e, n, "el ");
          else if (L == kArticleIndefinite) Glue(e, n, "un ");
        }
        break;
      case 'n':
        NounWord(e, i, first, n, c, L);
        break;
      case 's':
        if (Has(e, i, 5, 't')) {
          // The word looked at may lie beyond n, so a neighbour outside the group can decide here.
          L = HasOneOf(e, i + 1, 1, "sh") ? kArticleQuantifier : kArticleN;
        } else if (!Has(e, i, 7, 'o')) {
          if (L == kArticleNone || (L == kArticleDefinite && Has(e, i, 2, '3'))) L = kArticleQuantifier;
          AdjectiveWord(e, i, L);
        } else if (L == kArticleN || L == kArticleDefinite) {
          L = kArticleN;
        } else if (i > first && Has(e, i - 1, 1, 't') && !Has(e, i - 1, 4, 'e')) {
          L = kArticleN;
        } else if (!HasOneOf(e, i - 1, 1, "tsh")) {
          // Reached when no earlier test settled L and the word before is not 't', 's' or 'h'.
          L = kArticleX;
          Glue(e, i, "de ");
        }
        break;
      case 'a':
        AdjectiveWord(e, i, L);
        break;
      case 't':
        // An X in L survives both kinds of 't' word; U survives the 'e' kind and N the other.
        if (Has(e, i, 4, 'e')) {
          if (L != kArticleX && L != kArticleU) L = kArticleIndefinite;
        } else if (L != kArticleX && L != kArticleN) {
          L = kArticleDefinite;
        }
        break;
      default:
        break;
    }
  }
}

// Noun a becomes one fixed text: "de" followed by the built form of each part of its translation.
// Word b must be a 't' or 's' word, otherwise nothing changes.
void MakePartitiveNoun(CEngine* e, int16_t a, int16_t b) {
  if (!InSentence(e, a) || !InSentence(e, b) || !HasOneOf(e, b, 1, "ts")) return;
  WordRecord& r = e->words[a];
  char text[kWordTranslationSize] = "de";
  size_t length = 2;
  AlternativesList list;
  InitAlternativesList(e, &list);
  if (LoadAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues, r.code) != 0) {
    const int parts = CountParts(&list);
    for (int k = 0; k < parts && k < kPartitiveMaxItems; ++k) {
      const int16_t paradigm = GetPartParadigm(&list, k);
      // A paradigm of 0 ends the list before kPartitiveMaxItems is reached.
      if (paradigm == 0) break;
      char form[kWordFormSize] = "";
      g_synthesisHooks.buildWordForm(e, GetPartText(&list, k), paradigm, GetPartForm(&list, k), form, 0);
      form[kWordFormSize - 1] = '\0';
      // The count serves twice: as space plus form for the room check, and as form plus NUL for
      // the copy. For "casas" add is 6; length goes from 2 to 3 with the space, then to 8, giving
      // "de casas".
      const size_t add = 1 + std::strlen(form);
      if (length + add > size_t(kWordTranslationSize - 2)) break;  // room for the closing '#'
      text[length++] = ' ';
      std::memcpy(text + length, form, add);
      length += add - 1;
    }
  }
  FreeAlternativesList(&list);
  g_synthesisHooks.setWordTranslation(e, a, text, kFixedParadigm, 0);
  r.code[4 - 1] = 'e';
  r.code[6 - 1] = '0';
  if (!Has(e, b, 1, 's')) {
    // The word is put before the translation, so this must follow setWordTranslation, which stores
    // the new text.
    g_synthesisHooks.prependWordToTranslation(e, a, "uno", int16_t(FlexHeaderValue(kFlexNounBase) + 1), 1);
    r.code[kArticleMarkPosition - 1] = kArticleX;
  } else if (Has(e, b, 5, 'a') && e->words[b].paradigms[0] == FlexHeaderValue(kFlexAdjectiveBase) + 117) {
    e->words[b].paradigms[0] = int16_t(FlexHeaderValue(kFlexAdjectiveBase) + 119);
  }
  r.code[7 - 1] = 'p';
  r.code[9 - 1] = 'p';
  r.code[1241 - 1] = ' ';
}

}  // namespace en_es
