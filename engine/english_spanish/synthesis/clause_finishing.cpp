// Clause finishing: the last clause-level rules over a closed clause.
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/clause_finishing.h"

#include <cstring>
#include <string>
#include <string_view>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/clause_transfer_access.h"
#include "engine/english_spanish/synthesis/negation_words.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/verb_element_placement.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {

using namespace record_access;
using namespace clause_access;

namespace {

constexpr unsigned char kOpenQuestion = 0xA8;
constexpr unsigned char kOpenExclamation = 0xAD;
constexpr unsigned char kBackquote = 0x60;  // one word before the element's first word
constexpr char kPrepositionSlot = '\x17';
constexpr char kDeQuienEnd[] = "de qui\x82n#";

bool Unset(unsigned char m) { return m == '0' || m == ' '; }
bool IsVerbWord(const CEngine* e, int16_t i) { return AtIn(e, i, 1, "vig"); }

// The number of elements from 1 whose head lies before b (the walk stops at
// the list's end and at the 250th element).
// The clause's elements are counted from their heads, within the element
// list; when the clause rules have already set its count back to 0, within
// the slots. A head at or before a belongs to an earlier clause.
int16_t CountClauseElements(const CEngine* e, int16_t a, int16_t b) {
  const ClauseWorkspace& c = e->clause;
  const int16_t limit = c.elementCount > 0 && c.elementCount < kElementMax ? c.elementCount : int16_t(kElementMax);
  int16_t j = 0;
  while (j + 1 <= limit) {
    const int16_t h = c.elementHead[j + 1];
    if (h == 0 || h >= b || h <= a) break;
    ++j;
  }
  return j;
}

// Element k's first word and head both lie in the sentence.
bool Processable(CEngine* e, int16_t k) {
  return k >= 1 && k <= kElementMax && Valid(e, GetElementStart(e, k)) && Valid(e, Head(e, k));
}

// Every variant of word i's translation is "@" or empty, in one fixed item.
bool PrintsNothing(const CEngine* e, int16_t i) {
  const WordRecord& r = Rec(e, i);
  if (r.paradigms[0] != kAltFixedParadigm) return false;
  const char* t = r.translation;
  if (std::strchr(t, '&') != nullptr) return false;
  while (*t != '\0') {
    const char* end = std::strchr(t, '#');
    if (end == nullptr) break;
    const char* body = t;
    const char* tab = static_cast<const char*>(std::memchr(t, '\t', size_t(end - t)));
    if (tab != nullptr) body = tab + 1;
    const size_t n = size_t(end - body);
    if (!(n == 0 || (n == 1 && body[0] == '@'))) return false;
    t = end + 1;
  }
  return true;
}

// Each item of word i loses the written accent of its first accented vowel
// (searched after the item's first joining blank, when it has one).
void RemoveQuestionAccent(CEngine* e, int16_t i) {
  WordRecord* r = Writable(e, i);
  if (r == nullptr) return;
  char* t = r->translation;
  char* p = t;
  while (*p != '\0') {
    char* tab = nullptr;
    char* end = p;
    while (*end != '\0' && *end != '&' && *end != '#') {
      if (*end == '\t') tab = end;
      ++end;
    }
    char* from = tab != nullptr ? tab + 1 : p;
    char* blank = static_cast<char*>(std::memchr(from, '\x01', size_t(end - from)));
    if (blank != nullptr) from = blank + 1;
    for (char* q = from; q < end; ++q) {
      const unsigned char ch = static_cast<unsigned char>(*q);
      const char plain = ch == 0xA0 ? 'a' : ch == 0xA1 ? 'i' : ch == 0x82 ? 'e' : ch == 0xA2 ? 'o' : ch == 0xA3 ? 'u' : 0;
      if (plain != 0) {
        *q = plain;
        break;
      }
    }
    p = *end == '\0' ? end : end + 1;
  }
}

// Step 4: a possessive wh-head ending in "de quién" and the noun after it
// exchange places.
void SwapDeQuien(CEngine* e, int16_t b) {
  for (int16_t k = 1; k < e->clause.elementCount && k < kElementMax; ++k) {
    const int16_t h = Head(e, k);
    if (h == 0 || h >= b) break;
    if (!(Cat(e, h) == 'j' && Sub(e, h) == 'w' && At(e, h, 1195) == 'a' && HeadCat(e, k + 1) == 'n')) continue;
    WordRecord* r = Writable(e, h);
    const size_t n = std::strlen(r->translation);
    const size_t m = sizeof kDeQuienEnd - 1;
    if (n < m || std::strcmp(r->translation + n - m, kDeQuienEnd) != 0) continue;
    if (n > m) {
      char before[kWordTranslationSize];
      std::memcpy(before, r->translation, n - m);
      before[n - m] = '\0';
      std::memmove(r->translation, r->translation + (n - m), m + 1);
      PrependGluedText(e, int16_t(h + 1), before);
    }
    SwapClauseElements(e, k, int16_t(k + 1), nullptr);
    ++k;
  }
}

// Appends t to the text of item `item` (counted over every variant).
void AppendToItemText(WordRecord* r, int item, const char* t) {
  char* text = r->translation;
  const size_t n = std::strlen(text);
  const size_t add = std::strlen(t);
  if (n + add >= size_t(kWordTranslationSize)) return;
  int at = 0;
  for (size_t i = 0; i < n; ++i) {
    if (text[i] != '&' && text[i] != '#') continue;
    if (at == item) {
      std::memmove(text + i + add, text + i, n - i + 1);
      std::memcpy(text + i, t, add);
      return;
    }
    ++at;
  }
}

// Step 5.3: fixes of adjective paradigms by their distance from the base.
void FixAdjectiveParadigms(CEngine* e, int16_t h) {
  if (!(AtIn(e, h, 1, "asn") || !Unset(At(e, h, kPosVerbChainMark)))) return;
  WordRecord* r = Writable(e, h);
  if (r == nullptr) return;
  const bool single = std::strchr(r->translation, '&') == nullptr &&
                      std::strchr(r->translation, '#') == r->translation + std::strlen(r->translation) - 1;
  const int16_t base = AdjectiveBase();
  for (int s = 0; s < kWordArraySize - 1; ++s) {
    const int16_t p = r->paradigms[s];
    if (!IsAdjectiveParadigm(e, p)) continue;
    const int d = p - base;
    if (d == 20 && Cat(e, h) != 'n') r->paradigms[s] = int16_t(base + 1);
    if (d == 124 && s == 0 && single) r->paradigms[s] = int16_t(base + 1);
    if (d == 117 && s == 0 && single) r->paradigms[s] = int16_t(base + 119);
    if (d == 17 && !(Cat(e, h) == 'n' && At(e, h, 1335) != '+')) {
      r->paradigms[s] = int16_t(base + 3);
      AppendToItemText(r, s, "de");
    }
  }
}

// A stop, comma, colon, question or exclamation mark, quote or bracket.
bool IsPunctuationWord(CEngine* e, int16_t i) {
  const unsigned char c = Cat(e, i);
  return c != 0 && std::strchr(".,;:?!\"()", c) != nullptr;
}

// Step 5.5: the article that a determiner element hands to the next word.
void PutArticleAfterDeterminer(CEngine* e, int16_t k) {
  const int16_t d = Head(e, k);
  if (Cat(e, d) != 't') return;
  const int16_t next = Head(e, k + 1);
  if (Cat(e, next) == 'n' || At(e, next, kPosArticleMark) == 'X') return;
  const bool indefinite = IsSingularDeterminerAt(e, d) != 0;
  const char* article = indefinite ? "un " : "el ";
  if (Cat(e, next) == 'a') {
    const WordRecord& r = Rec(e, next);
    bool adjective = false;
    for (int s = 0; s < kWordArraySize - 1 && !adjective; ++s) adjective = IsAdjectiveParadigm(e, r.paradigms[s]);
    if (adjective) {
      switch (r.forms[0]) {
        case 4: article = indefinite ? "unas " : "las "; break;
        case 3: article = indefinite ? "unos " : "los "; break;
        case 2: article = indefinite ? "una " : "la "; break;
        default: break;
      }
    }
  }
  int16_t to = Valid(e, next) ? next : int16_t(d + 1);
  int16_t i = int16_t(d + 1);
  while (i < to && std::strcmp(Rec(e, i).translation, "@#") == 0) ++i;
  // A determiner that ends its phrase ("one of those.", "No, ...") hands no
  // article to the stop or comma after it.
  if (IsPunctuationWord(e, i)) return;
  PrependGluedText(e, i, article);
}

int16_t FinishClauseSteps(CEngine* e, int16_t a, int16_t b, int16_t j);

// A translation that is only "nada" or "nadie" (after the marks of its
// variant and their TAB).
bool IsNegativeWord(CEngine* e, int16_t i) {
  std::string text = Rec(e, i).translation;
  const size_t tab = text.find('\t');
  if (tab != std::string::npos && tab <= 5) text.erase(0, tab + 1);
  return text == "nada#" || text == "nadie#";
}

// The first variant of word i ends in "ning\xA3n" (also behind a personal
// "a" item).
bool FirstVariantEndsInNinguno(CEngine* e, int16_t i) {
  const std::string_view text = Rec(e, i).translation;
  const std::string_view first = text.substr(0, text.find('#'));
  constexpr std::string_view kNinguno = "ning\xA3n";
  return first.size() >= kNinguno.size() && first.substr(first.size() - kNinguno.size()) == kNinguno;
}

// Spanish negates the verb before "nada" and "nadie" ("there is nothing": no
// hay nada): a verb element without a negation mark, followed in its clause
// by such a word before the next verb, takes the mark that asks for "no".
void MarkNegativeWordAfterVerb(CEngine* e, int16_t k, int16_t b) {
  const int16_t F = GetElementStart(e, k);
  const int16_t H = Head(e, k);
  if (!Valid(e, F) || !IsVerbWord(e, H) || !Unset(At(e, H, kPosFormRequest)) || !Unset(At(e, F, kPosFormRequest)))
    return;
  if (Cat(e, F - 1) == 'd' && At(e, F - 1, 3) == 'f') return;
  for (int16_t n = int16_t(k + 1); n <= e->clause.elementCount && n <= kElementMax; ++n) {
    const int16_t h = Head(e, n);
    if (!Valid(e, h) || h >= b || AtIn(e, h, 1, "vigj,")) return;
    if (IsNegativeWord(e, h)) {
      Put(e, H, kPosFormRequest, 'a');
      return;
    }
    // "no" before the noun ("there was no water": no hab\xA1a agua), not
    // after a preposition: the verb takes the negation, the determiner goes.
    const int16_t f = GetElementStart(e, n);
    if (Valid(e, f) && f < h && Cat(e, f) == 't' && Cat(e, h) == 'n' && Cat(e, Head(e, int16_t(n - 1))) != 'p' &&
        FirstVariantEndsInNinguno(e, f)) {
      Put(e, H, kPosFormRequest, 'a');
      SetWordTranslation(e, f, "", kAltFixedParadigm, 0);
      return;
    }
  }
}

// The negation marks of verb element k: "más" or "tampoco" by the head's
// mark, the marks cleared; true when "no" is due.
bool ApplyNegationMarks(CEngine* e, int16_t k) {
  const int16_t F = GetElementStart(e, k);
  const int16_t H = Head(e, k);
  if (!Valid(e, F) || !Valid(e, H)) return false;
  const bool applies = (IsVerbWord(e, F) && At(e, F, kPosFormRequest) == '4') ||
                       (IsVerbWord(e, H) && !Unset(At(e, H, kPosFormRequest)));
  const bool blocked = (Cat(e, F - 1) == 'd' && At(e, F - 1, 3) == 'f') || At(e, H, 1259) == 'a';
  if (applies && !blocked) {
    int16_t negated = H;
    if (!Unset(At(e, H, kPosVerbChainMark))) {
      negated = 0;
      for (int16_t w = int16_t(H - 1); w >= F; --w)
        if (AtIn(e, w, 1, "vigez")) {
          negated = w;
          break;
        }
    }
    for (int16_t w = F; w < negated; ++w)
      if (Cat(e, w) == 'd' && At(e, w, 3) == 'f') return false;
  }
  if (!applies || blocked) return false;
  int16_t target = H;
  bool skipFirst = false;
  if (F != H) {
    if (At(e, F, kPosFormRequest) == '4') {
      Put(e, H, kPosFormRequest, '4');
      Put(e, F, kPosFormRequest, kBackquote);
    }
    if (At(e, H, kPosFormRequest) == '6') {
      Put(e, F, kPosFormRequest, kBackquote);
      skipFirst = AtIn(e, H, 5, "mh");
    }
    const int distance = int(At(e, F, kPosFormRequest)) - 'a';
    target = int16_t(F + distance);
    if (target < F || target > H) {
      // A target named outside the element: the first verb word of the
      // element (the second when the first is skipped), else the head.
      int16_t found = 0;
      bool skip = skipFirst;
      for (int16_t w = F; w <= H; ++w) {
        if (!HasVerbItem(e, w)) continue;
        if (skip) {
          skip = false;
          continue;
        }
        found = w;
        break;
      }
      target = found != 0 ? found : (distance == -1 ? F : H);
    }
  }
  const unsigned char mark = At(e, H, kPosFormRequest);
  if (mark == '3') InsertWordIntoTranslation(e, target, "m\xA0s", kAltFixedParadigm, 0);
  if (mark == '4') AppendWordToTranslation(e, H, "tampoco", kAltFixedParadigm, 0, 0, 0);
  Put(e, F, kPosFormRequest, ' ');
  Put(e, H, kPosFormRequest, ' ');
  return true;
}

// "no" in front of the first verb word from `front` up to the head.
int16_t PutNoBeforeVerb(CEngine* e, int16_t front, int16_t H) {
  for (int16_t w = front; w <= H; ++w) {
    if (!AtIn(e, w, 1, "viegz=") || HasNoTranslation(e, w) != 0) continue;
    const int16_t at = (w == H && At(e, H, 1083) == 'm' && Valid(e, H + 1)) ? int16_t(H + 1) : w;
    PrependWordToTranslation(e, at, "no", kAltFixedParadigm, 0);
    return 1;
  }
  return 0;
}

}  // namespace

int16_t NegateVerbElement(CEngine* e, int16_t k) {
  const int16_t F = GetElementStart(e, k);
  if (!Valid(e, F) || !Valid(e, Head(e, k))) return 0;
  // "is never": the adverb goes before the verb.
  MoveTrailingNegativeAdverbBeforeVerb(e, k);
  // "is not": the chain's negation word after the verbs keeps no place there.
  if (MoveTrailingNegationBeforeVerb(e, k) != 0) {
    PlaceVerbElementWords(e, k);
    return 1;
  }
  const bool negated = ApplyNegationMarks(e, k);
  const VerbElementPlacement placed = PlaceVerbElementWords(e, k);
  if (!negated) return 0;
  // "no" goes behind the words that the placement moved to the front.
  if (placed.head != 0) return PutNoBeforeVerb(e, placed.frontEnd, placed.head);
  return PutNoBeforeVerb(e, AtIn(e, F, 1, "jp") ? int16_t(F + 1) : F, Head(e, k));
}

void FinishClauseElement(CEngine* e, int16_t k) {
  const int16_t H = Head(e, k);
  if (!Valid(e, H)) return;
  // 1. An emptied preposition.
  if (Cat(e, H) == 'p' && Sub(e, H) == 0xA8 && (At(e, H, 4) == '5' || At(e, H, 1078) == 'p'))
    SetWordTranslation(e, H, "", kAltFixedParadigm, 0);
  // 2. Leftover marked variants.
  if (AtIn(e, H, 1, "avzige")) {
    static const char kMarks[] = {'\x05', '\x06', '~', '+', '\xFB', '\x7F'};
    for (int16_t w = GetElementStart(e, k); w >= 1 && w <= H; ++w)
      for (char m : kMarks) FilterVariantsByMarker(e, 0, m, w);
  }
  // 3. "un poco".
  if (Cat(e, H) == 's' && At(e, H, 5) == 'a' && HeadCat(e, k + 1) == 'a' && HeadAt(e, k + 1, 9) == 'c' &&
      Head(e, k + 1) == H + 1)
    SetWordTranslation(e, H, "un poco", kAltFixedParadigm, 0);
  // 4. An adverb before an adjective keeps its '=' variants.
  if (Cat(e, H) == 'a' && !AtIn(e, H, 9, "cs") && HeadCat(e, k - 1) == 'd' && HeadAt(e, k - 1, 6) == 'd')
    SelectVariantsByMarker(e, Head(e, k - 1), '=', 1, nullptr);
  // 5. A pronoun whose translation holds the preposition slot.
  if (Cat(e, H) != 'm') return;
  WordRecord* r = Writable(e, H);
  char* t = r->translation;
  char* first = std::strchr(t, kPrepositionSlot);
  if (first == nullptr) return;
  char* second = std::strchr(first + 1, kPrepositionSlot);
  const int16_t p = Head(e, k - 1);
  const bool singleItem = std::strchr(t, '&') == nullptr && std::strchr(t, '#') == t + std::strlen(t) - 1;
  const WordRecord& pr = Rec(e, p);
  const bool fixedPreposition = std::strchr(pr.translation, '&') == nullptr && pr.paradigms[0] == kAltFixedParadigm;
  char out[kWordTranslationSize];
  if (k > 1 && Cat(e, p) == 'p' && singleItem && fixedPreposition) {
    if (second != nullptr) {
      *first = ' ';
      first = second;
      second = nullptr;
    }
    char prep[kWordTranslationSize];
    std::strncpy(prep, pr.translation, sizeof prep - 1);
    prep[sizeof prep - 1] = '\0';
    if (char* hash = std::strchr(prep, '#')) *hash = '\0';
    if (prep[0] == '\0') std::strcpy(prep, "a");
    const size_t before = size_t(first - t);
    const size_t total = std::strlen(t) - 1 + std::strlen(prep) + 2;
    if (total < kWordTranslationSize - 1) {
      std::memcpy(out, t, before);
      size_t n = before;
      out[n++] = ' ';
      std::memcpy(out + n, prep, std::strlen(prep));
      n += std::strlen(prep);
      out[n++] = ' ';
      std::strcpy(out + n, first + 1);
      std::strcpy(t, out);
      SetWordTranslation(e, p, "", kAltFixedParadigm, 0);
    }
    return;
  }
  if (second != nullptr) {
    // The piece between the slots, a blank, the piece before ("a " when
    // empty) and the piece after.
    std::string_view before(t, size_t(first - t));
    std::string_view middle(first + 1, size_t(second - first - 1));
    std::string_view after(second + 1);
    std::string s(middle);
    s += ' ';
    if (before.empty())
      s += "a ";
    else
      s += before;
    s += after;
    if (s.size() < kWordTranslationSize) std::strcpy(t, s.c_str());
  } else {
    *first = ' ';
  }
}

int16_t FinishClause(CEngine* e, int16_t a, int16_t b) {
  if (e == nullptr || e->words == nullptr) return 0;
  // 1. Noun groups. The element operations below read the clause's elements
  // 1..j, so the count covers them while the clause is finished.
  const int16_t j = CountClauseElements(e, a, b);
  const int16_t keptCount = e->clause.elementCount;
  if (e->clause.elementCount < j) e->clause.elementCount = j;
  const int16_t result = FinishClauseSteps(e, a, b, j);
  e->clause.elementCount = keptCount;
  return result;
}

namespace {

int16_t FinishClauseSteps(CEngine* e, int16_t a, int16_t b, int16_t j) {
  TransferNounGroups(e, j);
  // 2. The second word of the clause.
  if ((At(e, a + 1, 1) == 0xE9 || At(e, a + 1, 1) == '"') && Valid(e, a + 2) && At(e, a + 2, kPosCaseLetter) == 'L' &&
      At(e, a + 2, 9) != 'g' && At(e, a + 2, 1) != '0')
    Put(e, a + 2, kPosCaseLetter, ' ');
  // 3. Verb elements.
  if (j >= 1) {
    SaveVerbElementWords(e, 1, j);
    RunVerbElementPass(e, 1, j);
  }
  // 4. "de quién".
  SwapDeQuien(e, b);
  // 5. The element rules.
  for (int16_t k = 1; k <= e->clause.elementCount && k <= kElementMax; ++k) {
    const int16_t H = Head(e, k);
    if (H == 0 || H >= b) break;
    if (!Processable(e, k)) continue;
    if (At(e, H, kPosVerbTail) == '+') MoveVerbTranslationTail(e, k, int16_t(k + 1), 0);
    FinishClauseElement(e, k);
    FixAdjectiveParadigms(e, Head(e, k));
    const int16_t h = Head(e, k);
    if (Cat(e, h) == 'j' && Sub(e, h) == 'h' && HeadCat(e, k + 1) == 'n') {
      char number = 0, gender = 0, person = 0;
      int32_t value = 0;
      GetWordAgreementLetters(e, Head(e, k + 1), &number, &gender, &person, &value, false);
      if (WordRecord* r = Writable(e, h)) r->forms[0] = SelectPronounForm(e, r->forms[0], number, gender);
    }
    PutArticleAfterDeterminer(e, k);
    if (AtIn(e, h, 1, "vig")) {
      SaveGroupState(e, k);
      MarkNegativeWordAfterVerb(e, k, b);
      NegateVerbElement(e, k);
      RestoreGroupState(e, k, 0, 0);
    }
  }
  // 6. Commas around parenthetical adverbs.
  for (int16_t i = int16_t(a + 1); i <= b && Valid(e, i); ++i) {
    if (!(Cat(e, i) == 'd' && At(e, i, 6) == 'p')) continue;
    for (int16_t n = int16_t(i + 1); n <= b && Valid(e, n); ++n)
      if (HasNoTranslation(e, n) == 0) {
        InsertCommaBefore(e, n, a, 0);
        break;
      }
    InsertCommaBefore(e, i, a, 0);
  }
  // 7. Opening marks and question words.
  if (a + 1 < b && (Cat(e, b) == '?' || Cat(e, b) == '!')) {
    int16_t first = int16_t(a + 1);
    while (first < b && PrintsNothing(e, first)) ++first;
    const char open[2] = {static_cast<char>(Cat(e, b) == '?' ? kOpenQuestion : kOpenExclamation), '\0'};
    PrependTextToTranslation(e, first, open, 0, 0);
    if (Valid(e, b + 1) && (Cat(e, b + 1) == '?' || Cat(e, b + 1) == '!')) {
      const char second[2] = {static_cast<char>(Cat(e, b + 1) == '?' ? kOpenQuestion : kOpenExclamation), '\0'};
      PrependTextToTranslation(e, first, second, 0, 0);
    }
    bool kept = false;
    for (int16_t i = first; i < b; ++i) {
      if (!(Cat(e, i) == 'j' && At(e, i, 4) == 'q' && At(e, i, 5) != 0xE7 && At(e, i, 1354) != 'a')) continue;
      if (!kept) {
        kept = true;
        continue;
      }
      RemoveQuestionAccent(e, i);
    }
  } else {
    // Outside a question or exclamation a question word is no question word:
    // "when" as a conjunction is "cuando".
    for (int16_t i = int16_t(a + 1); i < b && Valid(e, i); ++i)
      if (Cat(e, i) == 'j' && At(e, i, 4) == 'q' && At(e, i, 5) != 0xE7 && At(e, i, 1354) != 'a')
        RemoveQuestionAccent(e, i);
  }
  // 8. Commas before marked words.
  int16_t result = 0;
  for (int16_t i = a >= 1 ? a : int16_t(1); i <= b && Valid(e, i); ++i)
    if (At(e, i, 1090) == 'l') result = InsertCommaBefore(e, i, a, 3);
  return result;
}

}  // namespace

}  // namespace en_es
