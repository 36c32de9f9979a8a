// FinaliseGroup: the 25 rules that settle a scanned nominal group, in order.
#include <cstring>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/constructions/time_expressions.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_scanner.h"
#include "engine/english_spanish/groups/group_words.h"
#include "engine/english_spanish/lexical/lexical_rules.h"

namespace en_es {

using namespace group_words;

namespace {

// The literal is split after \x18 because the next letter, b, is a hex digit and would otherwise
// be read into the escape.
constexpr char kUnitLetters[] = "\xABy" "B#\x18" "b\xE8GFsH";
constexpr char kNoCountNouns[] = "avwcqsnr9\"\xE6\xE8";
// Code templates: the head letters, then blanks to the template's length.
constexpr char kAdverbTemplate[] = "d0000000";      // 30 letters
constexpr char kApproximateTemplate[] = "d0000w00";  // 19 letters
constexpr char kAdjectiveTemplate[] = "a00000000";   // 27 letters
constexpr char kPronounTemplate[] = "m00e3oP";       // 11 letters
constexpr char kFixedEmpty[] = "@";
constexpr char kQuantityMarks[] = ">\xB1\xBA";
constexpr char kPronounReadingMarks[] = "}_\xF8\\";

// Gives null while a word list is in use, without word records, or when i is not a word of the
// sentence. Set and WriteTemplate go through it, so in those cases they do nothing.
WordRecord* Record(CEngine* e, int16_t i) {
  if (e->wordList != nullptr || e->words == nullptr || !IsWordIndex(e, i)) return nullptr;
  return &e->words[i];
}

// Letter p of word i; a word outside the sentence is never changed.
void Set(CEngine* e, int16_t i, int p, char c) {
  if (WordRecord* w = Record(e, i)) w->code[p - 1] = c;
}

// The template over the first `length` letters of word i's code.
void WriteTemplate(CEngine* e, int16_t i, const char* head, size_t length) {
  // The head must not be longer than length. kAdverbTemplate over 30 letters writes its eight
  // letters, blanks 9 to 30 and leaves letter 31 onwards, such as letter 37, as it was.
  WordRecord* w = Record(e, i);
  if (w == nullptr) return;
  std::memset(w->code, ' ', length);
  std::memcpy(w->code, head, std::strlen(head));
}

// The selection of a quantifier or numeral of subclass 'q': the number
// readings stay, the pronoun readings go.
void SelectQuantityReadings(CEngine* e, int16_t o) {
  g_laterRules.selectVariantsByMarkerSet(e, o, kQuantityMarks, 3);
  for (const char* m = kPronounReadingMarks; *m != 0; ++m) g_laterRules.filterVariantsByMarker(e, 0, *m, o);
}

bool IsAdjective(CEngine* e, int16_t i) { return IsAdjectiveCode(e, GetWordCode(e, i)); }

// Rule 15 for a numeral: does it become an adjective modifier of head C?
bool NumeralModifiesHead(CEngine* e, int16_t s, int16_t o, int16_t c) {
  if (At(e, o, 5) == 'l') {
    const int16_t before = int16_t(o - 1);
    if (o > s && In(Cat(e, before), "shae")) return true;
    return before > s && Cat(e, before) == 't' && Cat(e, int16_t(before - 1)) == 's';
  }
  if (In(Block(e, c, 'n', 4), kNoCountNouns) || In(Block(e, c, 'n', 3), "D\xEF") || At(e, c, 1327) == 'w')
    return false;
  if (o == s && At(e, o, 1327) == 'v') {
    char number = 0, gender = 0, person = 0;
    int32_t value = 0;
    GetWordAgreementLetters(e, c, &number, &gender, &person, &value, false);
    if (number == 'e' && !In(Block(e, c, 'n', 4), "pg")) return false;
  }
  return true;
}

// Words s..o-1 are all degree adverbs before a number ('w' at 6).
bool OnlyDegreeAdverbsBefore(CEngine* e, int16_t s, int16_t o) {
  // An empty run counts as false, so the caller tests o == s on its own.
  if (o <= s) return false;
  for (int16_t k = s; k < o; ++k)
    if (Cat(e, k) != 'd' || At(e, k, 6) != 'w') return false;
  return true;
}

void NumeralWord(CEngine* e, int16_t s, int16_t p, int16_t h, int16_t o) {
  int16_t c = 0;
  // c is the counted noun: the first noun after the numeral up to p, or else the head. With nouns
  // at 5 and 6, o = 4, p = 5 and h = 6, c becomes 5. It stays 0 when the head has no noun reading,
  // and then the numeral is not turned into an adjective.
  if (HasNounReading(e, h)) {
    c = h;
    for (int16_t k = int16_t(o + 1); k <= p; ++k)
      if (IsNoun(e, k)) {
        c = k;
        break;
      }
  }
  if (o != h && c != 0) {
    // A singular numeral noun ('e' at 6: "a million", "a dozen") stays a
    // numeral, so its "un" agrees with its own noun and not with the head.
    if (At(e, o, 6) == 'm') {
      if (WordRecord* w = Record(e, c))
        for (int k = 0; k < kWordArraySize && w->paradigms[k] != 0; ++k)
          w->forms[k] = MapFormCode(e, w->paradigms[k], w->forms[k], 0);
    } else if (At(e, o, 6) != 'e' && NumeralModifiesHead(e, s, o, c)) {
      g_laterRules.filterVariantsByMarker(e, 1, '\x0F', o);
      WriteTemplate(e, o, kAdjectiveTemplate, 27);
      Set(e, o, 30 + 7, 'b');  // long block letter 7 of the adjective
      // Behind degree adverbs only ("fewer than 10 people") the numeral
      // still opens the counting: the head takes no article.
      if (o == s || OnlyDegreeAdverbsBefore(e, s, o)) Set(e, c, 1341, 'X');
    }
  }
  if (Sub(e, o) == 'q') SelectQuantityReadings(e, o);
  if (o == h && At(e, o, 1308) == 'h') {
    if (WordRecord* w = Record(e, o)) {
      // Letters 1 to 3 and 5 to 7 are replaced while letter 4, the number, is left alone. The
      // category is now 'm', so rule 20 takes its 'm' branch if s + 1 == h.
      std::memcpy(w->code, "mh0", 3);
      std::memcpy(w->code + 4, "3m0", 3);
    }
  }
}

// Rule 15: the per-word rules.
void PerWordRules(CEngine* e, int16_t s, int16_t p, int16_t h, int32_t flags, char* ch2) {
  const int16_t last = s == h ? h : p;
  for (int16_t o = s; o <= last; ++o) {
    if (Sub(e, o) == '8') Set(e, o, 1, '0');
    // ch2 keeps the last value assigned during the walk; unless rule 18 replaces it, rule 23 puts
    // it at letter 3 of the code handed back.
    if (At(e, o, 3) == 'f' && Cat(e, o) != 'd') *ch2 = 'f';
    switch (Cat(e, o)) {
      case '0':
        if (Sub(e, o) == '8') MakeAdjectiveAt(e, o);
        break;
      case 'a':
        if (At(e, o, 4) == 'x') *ch2 = 'x';
        else if (o == h && At(e, h, 9) == 's') *ch2 = 's';
        break;
      case 'd': {
        const int16_t n = int16_t(o + 1);
        if (o == p && o < h && !(flags & 0x1) && !IsNumberLike(e, h) && At(e, o, 5) != 't' &&
            !(Cat(e, n) == 'n' && At(e, n, 1140) == 'g') && g_laterRules.wordHasVariantMarker(e, o, '\x0F')) {
          g_laterRules.selectVariantsByMarkerSet(e, o, "\x0F", 0);
        } else if (o != h) {
          g_laterRules.filterVariantsByMarker(e, 0, '\x0F', o);
        }
        g_laterRules.chooseDeArticle(e, o);
        break;
      }
      case 'h':
        NumeralWord(e, s, p, h, o);
        break;
      case 'n':
        if (o < h && At(e, o, kPosListMark) == 'N' && At(e, o, 5) == 's') {
          // Two characters three before the end; only a text that has them.
          if (WordRecord* w = Record(e, o)) {
            const size_t length = std::strlen(w->translation);
            // Drops the two characters before the last one by moving the last character and the
            // terminator forward: abcde becomes abe.
            if (length >= 3) std::memmove(w->translation + length - 3, w->translation + length - 1, 2);
          }
        }
        break;
      case 's':
        if (At(e, o, 4) == 'i') break;
        if (o < h && AtIn(e, o, 5, "eht") && Cat(e, h) == 'n' && AtIn(e, h, 6, "aby")) Set(e, h, 6, '*');
        if (o != h) SelectQuantityReadings(e, o);
        break;
      case 't': {
        const int16_t n = int16_t(h + 1);
        if (o == s && h == s + 1 && At(e, o, 4) == '0' && At(e, h, 1210) == '\xEF' &&
            (Block(e, n, 'j', 2) == 'h' || (Block(e, int16_t(s - 1), 'x', 2) == 'z' && IsWordIndex(e, n) &&
                                            In(Cat(e, n), "pvc,.-") && !g_laterRules.isPrepositionClassH(GetWordCode(e, n))))) {
          g_laterRules.setWordTranslation(e, o, "aquel", 721, 1);
          Set(e, o, 1, 's');
        }
        break;
      }
      default:
        break;
    }
  }
}

// Rule 20: the head's category.
void HeadCategoryRules(CEngine* e, int16_t s, int16_t p, int16_t h) {
  const int16_t n = int16_t(h + 1);
  const int16_t n2 = int16_t(h + 2);
  // The category is read once, so at most one branch runs although the branches rewrite it.
  const char cat = Cat(e, h);
  if (cat == 's' && Sub(e, h) == 'm') {
    if ((Cat(e, n) == 'n' && At(e, n2, 1138) == 'i') ||
        (Cat(e, n) == 'd' && Cat(e, n2) == 'n' && At(e, n2, 1138) == 'i')) {
      g_laterRules.setWordTranslation(e, h, kFixedEmpty, kFixedParadigm, 0);
    } else {
      int16_t found = 0;
      g_laterRules.selectVariantsByMarker(e, h, '\xF8', 1, &found);
      WriteTemplate(e, h, kPronounTemplate, 11);
    }
  } else if (cat == 's' && h != p) {
    // An 's' head before a class H preposition became 'n' in rule 19 and does not get here. A
    // following 'p' without 'h' at 5 makes the head a noun, anything else makes it 'm'.
    if (!(Cat(e, n) == 'p' && At(e, n, 5) != 'h')) {
      Set(e, h, 1, 'm');
      if (At(e, h, 5) == 'a') Set(e, h, 6, 'A');
    } else {
      Set(e, h, 1, 'n');
      Set(e, h, 2, 't');
      Set(e, h, 1341, 'X');
    }
  } else if (cat == 'h' && h != p) {
    WordRecord* w = Record(e, h);
    const bool unit = w != nullptr && (std::strcmp(w->translation, "1#") == 0 ||
                                       std::strcmp(w->translation, "0#") == 0 || At(e, h, 1307) == '5');
    if (unit) {
      WriteTemplate(e, h, "n00ec000o", 9);
      Set(e, h, 1341, 'X');
    } else {
      // The number has to be saved before the template overwrites letter 4. A word with 'r' there
      // gets 'm' at 4, but 1340 still records 'r'.
      const char number = At(e, h, 4);
      WriteTemplate(e, h, number == 'e' ? "n00ec000o" : "n00mc000o", 9);
      Set(e, h, 1340, number);
      if (s == h) g_laterRules.setWordBlockClassLetter(e, h, 'X', 1);
    }
    Set(e, h, 1308, 'n');
  } else if (cat == 'm' && s + 1 == h) {
    Set(e, h, 1, 'n');
    Set(e, h, 5, 'c');
    Set(e, h, 6, '0');
    Set(e, h, 7, '0');
    Set(e, h, 1341, (At(e, s, 4) == '0' && At(e, h, 1254) == '=') ? 'N' : 'X');
    if (At(e, h, 1342) == ' ') Set(e, h, 1342, 'm');
    if (At(e, h, 1340) == ' ') Set(e, h, 1340, At(e, h, 4));
  } else if (cat != 'a' && At(e, h, 25) != 's') {
    // Words after the last modifier, up to and including the head, become nouns; p == h leaves
    // nothing to do. Rule 19 put 's' at 25 on the quantity heads it turned into nouns, which keeps
    // them out of this step.
    for (int16_t w = int16_t(p + 1); w <= h; ++w)
      if (!In(Cat(e, w), "c\"")) MakeNounAt(e, w);
  }
}

}  // namespace

// Rules 13 to 25 of the finalisation: the head's own rules once the modifiers
// are settled.
void FinaliseGroupHead(CEngine* e, int16_t s, int16_t p, int16_t h, int32_t flags, char* code, char ch2) {
  // 13. An adverbial head ends the finalisation.
  if (s < h && AtIn(e, h, 1271, "lm") && (h <= 1 || !AtIn(e, int16_t(h - 1), 1278, "0 ")) &&
      !g_laterRules.isPrepositionClassH(GetWordCode(e, int16_t(h + 1)))) {
    // Letter 6 is set after the template, whose own letter 6 is '0'. Since this return skips rule
    // 23, the head's code is copied out here, without ch2.
    WriteTemplate(e, h, kAdverbTemplate, 30);
    Set(e, h, 6, 'g');
    if (code != nullptr) std::memcpy(code, GetWordCode(e, h), kCodePositions);
    return;
  }
  // 14. After a '%' word the next noun keeps its 0xBD readings.
  for (int16_t i = s; i < h; ++i) {
    if (At(e, i, 3) != '%') continue;
    int16_t noun = h;
    for (int16_t k = int16_t(i + 1); k <= p; ++k)
      if (IsNoun(e, k)) {
        noun = k;
        break;
      }
    g_laterRules.filterVariantsByMarker(e, 1, '\xBD', noun);
    // Resumes the scan behind the noun, so a second '%' word in between is not looked at. If no
    // noun lies up to p, the head was used and the loop ends.
    i = noun;
  }
  // 15.
  PerWordRules(e, s, p, h, flags, &ch2);
  // 16. A degree word, an adjective and a singular article.
  if (flags & kScanArticleAfterDegree) {
    int16_t u = 0;
    int16_t article = 0;
    // Stops at the first singular article, leaving u at the last marked word before it. With marks
    // at 2 and 3 and the article at 4, the call is rotateWords(e, 3, 3, 4).
    for (int16_t i = s; i <= p; ++i) {
      if (Cat(e, i) == 'a') Set(e, i, 37, '0');
      if (AtIn(e, i, 1081, "sa")) u = i;
      if (g_laterRules.isSingularDeterminerAt(e, i)) {
        article = i;
        break;
      }
    }
    if (u != 0 && article > u) g_laterRules.rotateWords(e, u, int16_t(article - 1), article);
  }
  // 17.
  if (At(e, h, 6) == '&' && Cat(e, s) == 'h' && (At(e, s, 4) == 'm' || At(e, s, 1278) == 's')) {
    Set(e, h, 4, 'm');
    if (WordRecord* w = Record(e, h))
      for (int k = 0; k < kWordArraySize && w->paradigms[k] != 0; ++k)
        if (IsNounParadigm(e, w->paradigms[k])) w->forms[k] = 2;
  }
  // 18.
  if (At(e, h, 3) == 'r') Set(e, h, 2, 'g');
  if (At(e, h, 3) == 'f') ch2 = 'f';
  // 19. A quantity before "of".
  const int16_t after = int16_t(h + 1);
  if (g_laterRules.isPrepositionClassH(GetWordCode(e, after))) {
    const bool numeral = Cat(e, h) == 'h';
    if ((Cat(e, h) == 's' && Sub(e, h) != 'm') || numeral) {
      if (!numeral && At(e, h, 5) == 'a') Set(e, h, 4, 'e');
      if (numeral) Set(e, h, 1308, 'n');
      // This mark is also read when a later group is finalised: rules 4 and 24 look for it at word
      // s - 2. With this head at 2 and the preposition at 3, a group starting at 4 finds it.
      Set(e, h, 25, 's');
      if (numeral || s == h) Set(e, h, 1341, 'X');
      Set(e, h, 1, 'n');
      Set(e, h, 2, '0');
      for (int k = 8; k <= 10; ++k) Set(e, h, k, '0');
      g_laterRules.selectVariantsByMarkerSet(e, h, "}_", 0);
    }
    Set(e, after, 25, 'h');
  }
  // 20.
  HeadCategoryRules(e, s, p, h);
  // 21. A plural head after "of" marks the noun before it.
  const ClauseWorkspace& clause = e->clause;
  // Element 0 stands for the word before the clause.
  if (In(Cat(e, h), "mn") && AtIn(e, h, 4, "mr") && clause.elementCount >= 1 &&
      clause.elementCount < kElementSlots) {
    const int16_t last = clause.elementHead[clause.elementCount];
    const int16_t before = clause.elementHead[clause.elementCount - 1];
    if (g_laterRules.isPrepositionClassH(GetWordCode(e, last)) && Cat(e, before) == 'n' && At(e, before, 1327) == 'e')
      Set(e, before, 25, 's');
  }
  // 22.
  if (s >= 3 && IsNoun(e, h) && g_laterRules.isPrepositionClassH(GetWordCode(e, int16_t(s - 1))) &&
      Cat(e, int16_t(s - 2)) == 'n' && At(e, int16_t(s - 2), 7) == 't')
    g_laterRules.filterVariantsByMarker(e, 1, '\x0F', int16_t(s - 2));
  // 23. The head's code for the clause element.
  if (code != nullptr) {
    // The copy is taken once rules 13 to 22 have written the head. ch2 and the 'g' mark then go
    // into the copy alone, so the word record keeps its own letter 3.
    std::memcpy(code, GetWordCode(e, h), kCodePositions);
    code[2] = ch2;
    if (code[1] == 'g') code[1284] = 'g';
    if (In(Cat(e, h), "mn") && g_readingHooks.determineArticleMark != nullptr)
      g_readingHooks.determineArticleMark(e, s, p, h, code);
  }
  // 24. Animacy to the noun the preposition depends on.
  const int16_t owner = int16_t(s - 2);
  const int16_t preposition = int16_t(s - 1);
  if (s >= 3 && Cat(e, preposition) == 'p' &&
      ((Cat(e, owner) == 'n' && (At(e, owner, 25) == 's' || (At(e, preposition, 5) == 'h' && At(e, owner, 7) == '&'))) ||
       (Cat(e, owner) == 'j' && Sub(e, owner) == '\xA1')) &&
      g_laterRules.isAnimateWord(e, h, Cat(e, h), 0) && !AtIn(e, owner, 1278, "li") &&
      (At(e, owner, 1278) == ' ' || Cat(e, s) != 'm'))
    g_laterRules.propagateAnimacy(e, h, owner);
  // 25.
  if (Cat(e, h) == 'n') {
    Set(e, s, 1288, 'N');
    // The copy was made in rule 23, before this mark was set. code[1287] is letter 1288, so a
    // one-word group carries the mark in both places.
    if (s == h && code != nullptr) code[1287] = 'N';
  }
}

// Runs rules 1 to 12 over the modifiers s..p and the head h, then hands over to FinaliseGroupHead.
// The order matters because later rules read letters and word positions that earlier ones changed.
// Without word records nothing happens; code may be null, and then only the records are updated.
void FinaliseGroup(CEngine* e, int16_t s, int16_t p, int16_t h, int32_t found, int32_t flags, char* code) {
  if (e == nullptr || e->words == nullptr) return;
  char ch2 = At(e, h, 3);

  // 1. Modifiers with the noun they belong to.
  if (found) {
    int16_t noun = h;
    for (int16_t i = p; i >= s; --i) {
      // noun is updated after this test, so a noun marked 'p' at 1236 is tied to the next noun on
      // its right and not to itself.
      if ((Cat(e, i) == 'e' || At(e, i, 1236) == 'p') && g_readingHooks.transferModifierAt != nullptr)
        g_readingHooks.transferModifierAt(e, i, noun, 3);
      if (IsNoun(e, i)) noun = i;
    }
  }
  // 2. A marked noun run.
  if (flags & kScanMarkedNoun) {
    Set(e, h, 2, 'g');
    Set(e, h, 8, '\x0B');
  }
  if (flags & 0x10) Set(e, h, 1306, '6');
  // 3. A proper-noun head.
  if (HasClass(e, h, 'N')) {
    if (found) {
      MakeNounAt(e, h);
      Set(e, h, 1079, 'w');
    } else {
      DropClassNAt(e, h);
    }
  }
  // 4. The head's number from its determiner.
  if (Cat(e, h) == 'n' && (At(e, h, 4) == 'r' || (At(e, h, 4) == 'm' && g_laterRules.wordHasVariantMarker(e, h, '\xB1')))) {
    char number = 0;
    for (int16_t i = p; i >= s; --i) {
      // Stopping at a noun means that only determiners between the last noun of the modifiers and
      // the head can give the head its number.
      if (IsNoun(e, i)) break;
      if (In(Cat(e, i), "tsh") && AtIn(e, i, 4, "me")) {
        number = At(e, i, 4);
        break;
      }
    }
    const int16_t owner = int16_t(s - 2);
    if (number == 0 && s >= 3 && At(e, owner, 25) == 's')
      number = (At(e, h, 6) != 'D' || AtIn(e, owner, 1278, " 0") || AtIn(e, owner, 4, "em")) ? 'm' : 'e';
    if (number != 0) {
      // For 'm' the 0xB1 readings stay and the 0xBA ones go, for 'e' the reverse, so the readings
      // and letter 4 agree.
      g_laterRules.filterVariantsByMarker(e, number == 'm' ? 1 : 0, '\xB1', h);
      g_laterRules.filterVariantsByMarker(e, number == 'e' ? 1 : 0, '\xBA', h);
      Set(e, h, 4, number);
    }
  }
  // 5. The last noun of the modifiers.
  int16_t v = s;
  for (int16_t i = p; i >= s; --i)
    if (IsNoun(e, i)) {
      v = i;
      break;
    }
  // 6. Numeral or article, measure word, unit.
  if (h == s + 2 && p == s + 1 && At(e, h, 1210) == '\xEF' && AtIn(e, p, 1210, kUnitLetters) &&
      (g_laterRules.isSingularDeterminerAt(e, s) || Cat(e, s) == 'h' || Begins(e, s, "s3"))) {
    g_laterRules.setWordTranslation(e, h, kFixedEmpty, kFixedParadigm, 0);
    if (WordRecord* w = Record(e, h)) {
      // The whole code is blanked first, because the template covers only 27 letters and the old
      // letters behind them would otherwise remain.
      std::memcpy(w->code, e->blankCode, kUnpackedCodeSize);
      WriteTemplate(e, h, kAdverbTemplate, 27);
    }
    Set(e, p, 5, 'c');
    // Comes last since the writes above address the words by their positions before the move.
    g_laterRules.rotateWords(e, s, p, h);
  }
  // 7.
  if (At(e, h, 3) == 'r') Set(e, h, 2, 'g');
  // 8.
  if (found && (!IsWordIndex(e, s) || !In(Cat(e, s), "tsh"))) Set(e, h, 1319, '+');
  // 9. Semantic agreement of the modifiers with a time noun.
  {
    // The reference noun starts as the head and is replaced by each noun met on the way back. A
    // noun without 't' at 7 clears fSet, so modifiers to its left are skipped until another time
    // noun turns up.
    bool fSet = IsNoun(e, h) && Block(e, h, 'n', 4) == 't';
    char f = fSet ? At(e, h, 1210) : 0;
    for (int16_t i = p; i >= s; --i) {
      if (IsNoun(e, i)) {
        fSet = At(e, i, 7) == 't';
        f = fSet ? At(e, i, 1210) : 0;
        if (fSet && (f == '\x05' || f == '\x06')) g_laterRules.filterVariantsByMarker(e, 0, '\x0F', i);
        continue;
      }
      if (!fSet) continue;
      if (IsAdjective(e, i)) {
        char preposition[8] = {};
        TimeAdjectiveEntry entry;
        int16_t choice = ChooseTimeAdjectiveForm(e, GetWordCode(e, i), f, preposition, &entry);
        if (choice != 0)
          choice = ChooseLastTimeAdjective(e, GetWordCode(e, i), choice, preposition, i > s && Cat(e, s) == 't', &entry);
        if (choice != 0) {
          // The bit of value 2 picks the letter: choice 1 gives '0', 2 and 3 give 'b'.
          Set(e, i, 37, (choice & 2) ? 'b' : '0');
          if (entry.text[0] != 0) g_laterRules.setWordTranslation(e, i, entry.text, entry.paradigm, entry.form);
        }
      }
      // The selection is called for its effect as well as its answer: letter 7 is reset only if it
      // succeeds on an 'h' word with '&' there.
      if (At(e, i, 1278) != 'l' && g_laterRules.selectVariantsByMarkerSet(e, i, "^", 0) && Cat(e, i) == 'h' && At(e, i, 7) == '&')
        Set(e, i, 7, '0');
    }
  }
  // 10. Approximations and numeral order.
  for (int16_t i = s; i <= p; ++i) {
    if (found && HasClass(e, i, 'N')) DropClassNAt(e, i);
    const int16_t n = int16_t(i + 1);
    if (i < h && At(e, i, 1327) == 'x' && (Cat(e, n) == 'h' || IsNumberLike(e, n))) {
      g_laterRules.setWordTranslation(e, i, "aproximadamente", kFixedParadigm, 0);
      const int16_t b = int16_t(i - 1);
      // After a 't' with 'e' at 4 the adverb template leaves '0' at 6; otherwise the approximate
      // one writes 'w', which OnlyDegreeAdverbsBefore looks for in rule 15.
      if (Cat(e, b) == 't' && At(e, b, 4) == 'e') WriteTemplate(e, i, kAdverbTemplate, 30);
      else WriteTemplate(e, i, kApproximateTemplate, 19);
      continue;
    }
    if (Cat(e, i) == 'a' && n < h && Cat(e, n) == 'h' && At(e, n, 5) != 'l') {
      int16_t j = n;
      while (j < h - 2 && Cat(e, int16_t(j + 1)) == 'c' && Cat(e, int16_t(j + 2)) == 'h') j = int16_t(j + 2);
      int16_t o = i;
      while (o > s && In(Cat(e, int16_t(o - 1)), "daec")) --o;
      // For categories d, a, h, c, h at words 2 to 6, with s = 2 and the head at 8, j reaches 6
      // and o reaches 2, giving rotateWords(e, 2, 3, 6). The bound on j keeps the head out of the
      // numeral run.
      g_laterRules.rotateWords(e, o, i, j);
      i = j;
    }
  }
  // 11. "de" nouns and units after a quantity.
  if (Block(e, h, 'n', 3) == 'A' && IsNoun(e, h)) {
    g_laterRules.joinDeTranslation(e, h, s);
    Set(e, h, 7, 'p');
  } else if (HasQuantityBeforeUnit(e, v, h)) {
    g_laterRules.setWordTranslation(e, h, "ve", 453, -1);
    if (At(e, h, 4) == 'e') Set(e, h, 9, '\xEF');
    Set(e, h, 1121, 'T');
  }
  // 12.
  g_laterRules.applyPersonaRule(e, h, s);
  return FinaliseGroupHead(e, s, p, h, flags, code, ch2);
}

}  // namespace en_es
