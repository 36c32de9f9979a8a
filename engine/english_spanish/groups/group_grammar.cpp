/*
 * Finds how far a nominal group reaches by matching words against element letters, each of which
 * names the letters that may follow it. MatchGroupElement is the recursive step: it checks the
 * word against a grammar string, normally one cut by CutGroupGrammar, and asks TakeGroupElement,
 * which passes the remaining letters to TakeNominalElement, how many words the element takes. It
 * then calls itself on the followers until one matches. The caller's position is written only on
 * success, and the context travels in the parameters. The adverb helpers let a test look past
 * adverbs to the word behind them.
 */
#include "engine/english_spanish/groups/group_grammar.h"

#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_words.h"

namespace en_es {

using namespace group_words;

// After a blank, a letter is a category and the letters up to the next blank are its subclasses:
// 'x' is allowed with '6' but not with '5'. The literal is split because the 0 would otherwise
// extend the \xAF escape.
const char kGroupGrammar[] = "#ndaeshtc,\xAF" "0 89\xA1&2tqsr@p x6 y6vabn z05nqecim* g03rgcfspd1";
static_assert(sizeof(kGroupGrammar) == kGroupGrammarSize);

namespace {

constexpr char kDegreeLetters[] = "gcbdmwktD";
// The successor helpers do not check length. The longest list has six letters, so eight characters
// hold it with its terminator.
constexpr int kSuccessorSize = 8;

void SetSuccessors(char* out, const char* letters) { std::strcpy(out, letters); }
void AddSuccessors(char* out, const char* letters) { std::strcat(out, letters); }

}  // namespace

char* CutGroupGrammar(int kind, char* out) {
  std::memcpy(out, kGroupGrammar, kGroupGrammarSize);
  // The cut marks stand in this order in the string, so each higher kind up to 2 keeps more of it
  // and other kinds keep all. Kind 2 loses the block opened by 'g', and GrammarAllows then refuses
  // that category.
  const char cut = kind == 0 ? '&' : kind == 1 ? '@' : kind == 2 ? '*' : 0;
  if (cut != 0) {
    if (char* at = std::strchr(out, cut)) *at = 0;
  }
  return out;
}

bool GrammarAllows(char category, char subclass, const char* grammar) {
  // A zero category must be refused here, since strchr would find the string's terminator.
  if (category == 0 || grammar == nullptr) return false;
  const char* at = std::strchr(grammar, category);
  if (at == nullptr) return false;
  // The first occurrence decides: without a blank before it, the category passes whatever the
  // subclass.
  if (at == grammar || at[-1] != ' ') return true;
  if (subclass == 0) return false;
  for (const char* p = at; *p != 0 && *p != ' '; ++p)
    if (*p == subclass) return true;
  return false;
}

// The nominal elements of TakeGroupElement: adjectives, pronouns,
// quantifiers and nouns.
int16_t TakeNominalElement(CEngine* e, int16_t w, char letter, char previous, char cat, char sub,
                           int16_t next, int16_t prev, const char* classes, bool hasClasses, char* successors,
                           char& successorPrevious) {
  auto has = [&](char c) { return std::strchr(classes, c) != nullptr && c != 0; };
  int16_t taken = 0;  // words taken
  switch (letter) {
    case 'a': {
      if (!hasClasses) break;
      if (In(At(e, w, 3), "rR") || Block(e, w, 'a', 3) == 'v') {
        // Taking a word without naming successors ends the chain, because MatchGroupElement then
        // has no letter left to try.
        taken = 1;
        break;
      }
      if (Begins(e, w, "e1")) break;
      if (Begins(e, w, "0p")) {
        if (previous == 't') {
          taken = 1;
          SetSuccessors(successors, "an");
        }
        break;
      }
      if (cat == 'z') {
        if (sub != 'e' && At(e, w, 4) != 'z' && previous == 'h' && Sub(e, prev) == 'q') break;
        if (At(e, w, 12) == 'i' && sub != 'e' && previous != 't' && previous != 's') {
          taken = 1;
          break;
        }
        if (previous != '0' && HasClass(e, prev, 'm') &&
            (IsNumberLike(e, next) ||
             (Cat(e, next) == 'n' && (At(e, next, 7) == '&' || At(e, next, 9) == 'g' || At(e, next, 6) == 'm')) ||
             At(e, next, kPosListMark) == 'N')) {
          taken = 1;
          break;
        }
        if (previous != 't' && previous != 's' && In(Block(e, next, 'n', 3), "mt")) break;
      }
      // From here the first test that fits fixes the successors: a word with both 'r' and 'a' may
      // be followed by 'a' alone, not by 'c' or 'n'.
      if (has('r')) {
        taken = 1;
        SetSuccessors(successors, "a");
        break;
      }
      if ((IsQuote(e, int16_t(w + 1)) || At(e, next, kPosQuoteMark) == '"') && Block(e, w, 'v', 10) == 'x') break;
      if (has('a') || has('p') ||
          (cat == 'g' && (previous == '0' || Cat(e, prev) != 'z' || !IsNoun(e, next)))) {
        taken = 1;
        SetSuccessors(successors, "acn");
        break;
      }
      if ((has('n') && Block(e, w, 'n', 2) == 's') || (Block(e, w, 'q', 2) == 'l' && previous != '0')) {
        taken = 1;
        SetSuccessors(successors, "anh");
        break;
      }
      if ((has('h') || At(e, w, 1307) == '9' || Block(e, w, 'q', 2) == 'f') && sub != '3' &&
          At(e, w, 1308) != 'h' && previous == 'a') {
        taken = 1;
        SetSuccessors(successors, "an");
        // The next element sees a numeral before it instead of an adjective, which also keeps this
        // branch from applying twice in a row.
        successorPrevious = 'h';
        break;
      }
      if (classes[0] == '0' && g_laterRules.guessNounOrAdjectiveRole(e, w) == 'a') {
        taken = 1;
        SetSuccessors(successors, "an");
        break;
      }
      if (has('d') && In(Block(e, w, 'd', 3), kDegreeLetters)) {
        taken = 1;
        SetSuccessors(successors, "a");
        if (Block(e, w, 'd', 2) == 'v') AddSuccessors(successors, "n");
      }
      break;
    }
    case 'm':
      if (hasClasses && has('m')) taken = 1;
      break;
    case 's':
      if (!hasClasses) break;
      if (!has('s') && !has('o') && !has('3') && !has('q')) break;
      if (Cat(e, int16_t(w + 1)) == ',' && has('m')) break;
      taken = 1;
      if (Block(e, w, 'o', 2) == 't' || Block(e, w, 's', 2) == 's') {
        SetSuccessors(successors, "sahcnt");
      } else if (cat == '\xAF' && previous == 's' && Block(e, prev, 'o', 2) == 't') {
        SetSuccessors(successors, "adn");
      } else {
        SetSuccessors(successors, "sahcn");
      }
      break;
    case 'n':
      if (!hasClasses) break;
      if (cat == 'g' && previous != '0' && Cat(e, prev) == 'z' && IsNoun(e, next)) break;
      if (has('n')) {
        taken = 1;
        // A noun that fails this test closes the group; otherwise another noun may follow, so
        // compounds can run on through the recursion.
        if (!(sub == 'g' || At(e, w, 3) == 'r' || Block(e, int16_t(w + 1), 'n', 6) == 'g'))
          SetSuccessors(successors, "n");
      } else if (classes[0] == '0' && g_laterRules.guessNounOrAdjectiveRole(e, w) == 'n') {
        taken = 1;
        SetSuccessors(successors, "n");
      } else if (cat == 's' && sub == '3' && previous != 'n') {
        taken = 1;
      } else if (cat == 'v' && ((sub == '2' && At(e, w, 4) == '6') || (sub == '3' && At(e, w, 9) == 'g')) &&
                 In(previous, "tsa") && !IsFiniteVerbAt(e, SkipAdverbLike(e, int16_t(w + 1), w)) &&
                 !(previous == 's' && Block(e, prev, 'c', 2) == 'n')) {
        // A verb form counts as a noun only after t, s or a, and not when a finite verb stands
        // behind it once adverbs are skipped.
        taken = 1;
        SetSuccessors(successors, "n");
      }
      break;
    default:
      break;
  }
  return taken;
}

// The words that element `letter` takes at word w (0 when it does not match
// there) and, in successors and successorPrevious, what may follow them.
int16_t TakeGroupElement(CEngine* e, int16_t w, int16_t end, char letter, char previous, char cat, char sub,
                         int16_t next, int16_t prev, const char* classes, bool hasClasses, char* successors,
                         char& successorPrevious) {
  auto has = [&](char c) { return std::strchr(classes, c) != nullptr && c != 0; };
  int16_t taken = 0;  // words taken
  switch (letter) {
    case 't':
      // The last word of the range cannot be taken as 't', as nothing would be left for it to
      // introduce.
      if (cat == 't' && w < end) {
        taken = 1;
        SetSuccessors(successors, "dasnh");
      }
      break;
    case 'h':
      if (!hasClasses) break;
      if (previous != '0' && At(e, end, 1308) == 'h') break;
      if (has('h') || has('q')) {
        taken = 1;
        SetSuccessors(successors, has('q') ? "san" : "ascn");
      } else if (IsNumberLike(e, w)) {
        taken = 1;
        SetSuccessors(successors, "an");
      }
      break;
    case 'd': {
      if (!hasClasses) break;
      if (has('r')) {
        taken = 1;
        const int16_t q = int16_t(w + 1);
        const char r2 = Block(e, w, 'r', 2);
        // q < end leaves a word after the pair. With w = 3 and end = 5 both words are taken and
        // matching goes on at 5; with end = 4 just word 3 is taken.
        if (q < end && r2 == 'c' && Cat(e, q) == 'p' && At(e, q, 5) == '8') {
          taken = 2;
          SetSuccessors(successors, "th");
        } else if (q < end && r2 == 's' && Cat(e, q) == 'p' && At(e, q, 5) == 'h') {
          taken = 2;
          SetSuccessors(successors, "tshdan");
        } else {
          SetSuccessors(successors, "and");
        }
        break;
      }
      if (!has('d') || cat == ',') break;
      if (previous == 't' && cat == 'd') {
        taken = 1;
        SetSuccessors(successors, "a");
        if (At(e, w, 6) == 'w') AddSuccessors(successors, "th");
        if (Block(e, w, 'd', 2) == 'v') AddSuccessors(successors, "n");
      } else if (Block(e, w, 'd', 3) == 'w') {
        taken = 1;
        SetSuccessors(successors, "th");
      } else if (In(Block(e, w, 'd', 3), kDegreeLetters) || (previous != '0' && Block(e, w, 'd', 1) == 'f')) {
        taken = 1;
        SetSuccessors(successors, "a");
      }
      break;
    }
    case 'c':
      if (!hasClasses) break;
      if (has('c') || cat == ',') {
        taken = 1;
        SetSuccessors(successors, previous == 'h' ? "h" : "ad");
      }
      break;
    default:
      return TakeNominalElement(e, w, letter, previous, cat, sub, next, prev, classes, hasClasses, successors,
                                successorPrevious);
  }
  return taken;
}

bool MatchGroupElement(CEngine* e, int16_t* position, int16_t end, char letter, const char* grammar,
                       char previous) {
  const int16_t w = *position;
  if (w > end || !IsWordIndex(e, w)) return false;
  const char cat = Cat(e, w);
  const char sub = Sub(e, w);
  if (!GrammarAllows(cat, sub, grammar)) return false;

  // Neighbours; 0 names the code of '0' letters.
  int16_t next = 0;
  if (w < end) next = (w + 1 < end && IsQuote(e, w + 1)) ? int16_t(w + 2) : int16_t(w + 1);
  int16_t prev = 0;
  if (previous != '0') prev = IsQuote(e, int16_t(w - 1)) ? int16_t(w - 2) : int16_t(w - 1);

  char classes[kClassStringSize] = {};
  // A word without classes can match only element 't', the one case that does not ask for them.
  const bool hasClasses = Classes(e, w, classes);

  char successors[kSuccessorSize] = {};
  char successorPrevious = letter;
  const int16_t taken = TakeGroupElement(e, w, end, letter, previous, cat, sub, next, prev, classes, hasClasses,
                                           successors, successorPrevious);
  if (taken == 0) return false;

  int16_t at = int16_t(w + taken);
  if (at < end && IsQuote(e, at)) ++at;
  // Letters are tried in list order and the first match is final, without going back. A failed
  // call leaves at unchanged, so the next letter starts at the same word. If none matches, the
  // element still succeeds and position shows how far it got.
  for (const char* s = successors; *s != 0 && at <= end; ++s)
    if (MatchGroupElement(e, &at, end, *s, grammar, successorPrevious)) break;
  // A connector with nothing joined after it is given back. For a numeral at 2, a 'c' at 3 and no
  // numeral at 4, the inner call returns position 3, so the group ends at word 2.
  if (Cat(e, int16_t(at - 1)) == 'c') --at;
  *position = at;
  return true;
}

bool IsAdverbLike(CEngine* e, int16_t a, int16_t b) {
  const char cat = Cat(e, a);
  if (In(cat, "df\"")) return true;
  if (cat != '0') return false;
  const char sub = Sub(e, a);
  if (In(sub, "9clr\xA8\xA1")) return true;
  // b is an optional reference word; passing 0 switches this test off.
  if (b != 0 && sub == 'q' && AtIn(e, b, 2, "123456") && AtIn(e, a, 8, "dD") &&
      (!In(Cat(e, int16_t(a + 1)), "ze") || At(e, int16_t(a + 1), 13) != 'l'))
    return true;
  if (sub == 's' && AtIn(e, a, 5, "th")) return true;
  return HasClass(e, a, 'x') && Block(e, a, 'x', 2) == '8';
}

// Returns a itself when that word is not adverb-like, and may return an index past the last word,
// so the caller must allow for that.
int16_t SkipAdverbLike(CEngine* e, int16_t a, int16_t b) {
  int16_t i = a;
  while (IsWordIndex(e, i) && IsAdverbLike(e, i, b)) ++i;
  return i;
}

bool HasAnyLetterOf(const char* letters, const char* text) {
  if (letters == nullptr || text == nullptr) return false;
  for (const char* l = letters; *l != 0; ++l)
    if (std::strchr(text, *l) != nullptr) return true;
  return false;
}

}  // namespace en_es
