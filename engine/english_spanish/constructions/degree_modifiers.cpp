// Modifiers folded into the word they modify: more, most, less and least
// before adjectives and adverbs, the approximation before a numeral, degree
// adverbs ("very", "too") before adjectives, adverbs and numerals, and a
// quantity word before a comparative.
#include <cstring>
#include <string>

#include "engine/english_spanish/constructions/comparison_rules.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/constructions/derived_forms.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

// Merges a modifier with the word right after it, so that "more" and an adjective end up as one
// graded token. MergeDegreeModifier is the way in: it runs four groups on the token at the cursor,
// and the first that decides ends the search. A group may change readings or texts and still
// answer 0, so 0 does not mean the list is as it was. A fold removes the modifier and shifts the
// merged word down one index, so the modifier's code must be read before that. CodeLetter counts
// code letters from 1, code[] from 0.
constexpr int kFoldPosition = 1308;
constexpr int kFirstAdjectivePos = 7;  // a.s4: 'q' an adjective that stands before its noun
// The literal is cut in two because a hex escape takes as many hex digits as follow it: written as
// one string, the "a" after \xA1 would become part of the number.
constexpr char kMajority[] = "la mayor\xA1" "a de ";  // "la mayoria de ", i acute
constexpr char kGreaterPart[] = "la mayor parte de ";
constexpr char kTooMuch[] = "demasiado";

// strchr also finds the terminating zero of the set, so without the first test a zero letter would
// count as a member of any set.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool Has(CEngine* engine, int16_t i, char c) {
  return TokenAt(engine, i) != nullptr && HasCodeClass(engine, GetWordCode(engine, i), c);
}
// k counts from 1, so k = 6 reads block[5]. A missing token, class or block gives '0', which lets
// the callers compare letters without a null check.
char Block(CEngine* engine, int16_t i, char c, int k) {
  if (!Has(engine, i, c)) return '0';
  const char* block = GetClassBlockAt(engine, i, c);
  return block != nullptr ? block[k - 1] : '0';
}
// Compares only as many letters as head has: "0r" accepts any code that begins with these two.
bool HeadIs(CEngine* engine, int16_t i, const char* head) {
  return TokenAt(engine, i) != nullptr && std::strncmp(TokenAt(engine, i)->code, head, std::strlen(head)) == 0;
}
bool NumberLike(CEngine* engine, int16_t i) { return In(CodeLetter(engine, i, kPosNumberLike), "tu\xED"); }
bool IsAdverb(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && IsAdverbCode(engine, GetWordCode(engine, i));
}
bool IsAdjective(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && IsAdjectiveCode(engine, GetWordCode(engine, i));
}
bool IsVerb(CEngine* engine, int16_t i) { return TokenAt(engine, i) != nullptr && IsVerbCode(engine, GetWordCode(engine, i)); }
bool IsNoun(CEngine* engine, int16_t i) {
  return TokenAt(engine, i) != nullptr && IsNounCode(engine, GetWordCode(engine, i));
}

// Token d folded into token t (d = t - 1): t takes d's word id and span.
void FoldInto(CEngine* engine, int16_t d, int16_t t) {
  CToken* modifier = TokenAt(engine, d);
  CToken* word = TokenAt(engine, t);
  // The span is handed over while both tokens still have their own ids; the next line overwrites
  // the id of the word.
  engine->wordInfo.InheritSpan(modifier->wordId, word->wordId);
  word->wordId = modifier->wordId;
  modifier->wordId = -1;  // the record now belongs to t
  // d stands before t, so after this the merged word is found at d. The callers step their own
  // index.
  engine->wordList->RemoveWord(d);
}

// The homonyms of token i whose first variant has a mark of set go, unless
// every homonym would.
void DropMarked(CEngine* engine, int16_t i, const char* set) {
  // The marks are applied one after another, not as one set, so homonyms spared under one mark are
  // judged again under the next.
  for (const char* c = set; *c != '\0'; ++c) {
    const char one[2] = {*c, '\0'};
    if (CToken* token = TokenAt(engine, i)) token->DropHomonymsWithCodeChar(one);
  }
}

// "most" at i as the quantity text before the article of its noun, with
// the noun's number letter.
void RenderMostAs(CEngine* engine, int16_t i, const char* text, char number) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return;
  token->SetTranslation(int16_t(FlexHeaderValue(17) + 123), 1, text);
  // Copies ten letters without the terminator, so the code behind them stays as it was. The 'm' at
  // index 3 only fills the place until the next line writes the real number letter.
  std::memcpy(token->code, "h00m5     ", 10);
  token->code[3] = number;
}

// The last word of the noun group that starts at i, or 0.
int16_t GroupEnd(CEngine* engine, int16_t i) { return int16_t(g_laterRules.isGroupOfType(engine, 3, 3, i, 0, 0)); }

// The number letter of the noun that ends the group "most" (token m) opens
// at t (t itself when it is a noun no group follows, or a plural noun: a
// noun-or-verb after it is its verb): 'm' plural ("la mayoria de" los ...),
// 'e' singular; 0 when "most" opens no group.
char MostGroupNumber(CEngine* engine, int16_t m, int16_t t) {
  // A noun group that already starts at the word before "most" means that "most" stands inside it
  // and opens none of its own.
  if (CodeLetter(engine, m, 4) != 's' || (t > 2 && GroupEnd(engine, int16_t(t - 2)) != 0)) return 0;
  int16_t end = GroupEnd(engine, t);
  // For "most users" the plural noun itself is the end, even if a longer group was found from it;
  // a singular noun is its own end only when no group was found.
  if (Has(engine, t, 'n') && (end == 0 || Block(engine, t, 'n', 1) == 'm')) end = t;
  return end != 0 ? Block(engine, end, 'n', 1) : 0;
}
bool MostBeforePluralGroup(CEngine* engine, int16_t m, int16_t t) { return MostGroupNumber(engine, m, t) == 'm'; }

// Group 1: more, most, less and least before an adjective.
int16_t GradedAdjective(CEngine* engine, int16_t* cursor) {
  const int16_t t = *cursor;
  const int16_t m = int16_t(t - 1);
  if (t <= 1 || !HeadIs(engine, m, "0r")) return 0;
  // "most" before an adverb or a participle grades it as "more" does, the
  // article before it making it the superlative ("most notably": m\xA0s
  // notablemente; "the most used tool": la herramienta m\xA0s utilizada).
  const bool gradedAdverb = Category(engine, t) == 'd' && (In(CodeLetter(engine, t, 7), "gx") || CodeLetter(engine, t, 4) == 'm');
  // An adverb that group 2 can fold is left out here, because that group needs "most" as it
  // stands. For the other words the letter 'm' at position 4 turns "most" into "more", the same
  // letter that the switch below takes for the comparative. The two tokens stay apart.
  if (CodeLetter(engine, m, 4) == 's' && In(Category(engine, t), "dez") && !gradedAdverb) {
    if (CToken* most = TokenAt(engine, m)) {
      most->SetTranslation(kFixedParadigm, 0, "m\xA0s");
      most->code[3] = 'm';
    }
    return 0;
  }
  // "most" right before a noun: "most users", "most software" (la mayor
  // parte del software).
  if (!Has(engine, t, 'a')) {
    // A result of 0 leaves "most" untouched. The singular text is given only if the word is
    // already settled as a noun, while a plural one may still have other readings.
    const char number = MostGroupNumber(engine, m, t);
    if (number == 'm') RenderMostAsMajority(engine, m);
    if (number == 'e' && Category(engine, t) == 'n') RenderMostAs(engine, m, kGreaterPart, 'e');
    return 0;
  }
  const char graded = Block(engine, t, 'a', 6);
  // "most" before a group that ends in a plural noun: "most big houses".
  if (graded != 'g' && MostBeforePluralGroup(engine, m, t)) {
    // The adjective is settled but not graded: "most big houses" speaks of the majority of the
    // houses, not of the biggest ones, so the two tokens are not folded.
    MakeAdjectiveAt(engine, t);
    RenderMostAsMajority(engine, m);
    return 0;
  }
  // With one of these grade letters the fold needs a word of category 't' before "more" or "most".
  // Even then one of four things must hold: that word has 't' at position 4, the modifier has 'c'
  // at position 5, the group does not reach beyond t, or its last noun is not plural.
  if (In(graded, "csa")) {
    const int16_t end = GroupEnd(engine, t);
    if (!(t > 2 && Category(engine, t - 2) == 't' &&
          (CodeLetter(engine, t - 2, 4) == 't' || CodeLetter(engine, m, 5) == 'c' || end <= t ||
           Block(engine, end, 'n', 1) != 'm')))
      return 0;
  }
  MakeAdjectiveAt(engine, t);
  // The modifier's letter at position 4 chooses the degree: 'm' more, 's' most, 'l' less, 't'
  // least. Another letter adds no text, but the fold below still takes place.
  switch (CodeLetter(engine, m, 4)) {
    case 'm': DeriveMenteAdverb(engine, t, 3); break;
    case 's': DeriveMenteAdverb(engine, t, 4); break;
    case 'l':
      // A negation before "less" is fixed as plain "no" now, with a code of its own, and stays a
      // separate token before the merged adjective.
      if (t > 2 && Category(engine, t - 2) == '0' && CodeLetter(engine, t - 2, 2) == 's' &&
          CodeLetter(engine, t - 2, 5) == 'n') {
        CToken* negation = TokenAt(engine, int16_t(t - 2));
        negation->SetTranslation(kFixedParadigm, 0, "no");
        std::memcpy(negation->code, "f00       ", 10);
      }
      PrefixLessComparative(engine, t);
      // Position 9 is the letter that DeriveGraded writes as code[8] for "more" and "most". "Less"
      // and "least" must set it themselves, since their helpers only add the text.
      SetCodeLetter(engine, t, 9, 'c');
      break;
    case 't':
      PrefixLeastSuperlative(engine, t);
      SetCodeLetter(engine, t, 9, 's');
      break;
    default: break;
  }
  // Comes last, because the switch above still reads the modifier at m.
  FoldInto(engine, m, t);
  *cursor = int16_t(t - 1);
  return 1;
}

// Group 2: a comparative before an adverb; the approximation before a numeral.
int16_t GradedAdverbOrNumeral(CEngine* engine, int16_t* cursor) {
  const int16_t t = *cursor;
  const int16_t m = int16_t(t - 1);
  if (t <= 1) return 0;
  // Accepts only adverbs with 'g' or 'x' at position 7 or 'm' at position 4, the same test by
  // which GradedAdjective left them for this place.
  if (Category(engine, t) == 'd' && HeadIs(engine, m, "0r") &&
      (In(CodeLetter(engine, t, 7), "gx") || CodeLetter(engine, t, 4) == 'm')) {
    CToken* modifier = TokenAt(engine, m);
    CToken* adverb = TokenAt(engine, t);
    const bool superlative = CodeLetter(engine, m, 5) == 's';
    // The comparative's place in the adverb's text: 0x17 masculine, 0x11 feminine.
    std::string joined;
    // The texts of all homonyms are searched together, so one marker anywhere decides the gender
    // for the whole word. If both markers occur, the masculine one wins, being tried first.
    for (int h = 0; h < adverb->Count(); ++h) joined += adverb->GetAt(h)->JoinTexts();
    char marker = '\0';
    for (const char candidate : {'\x17', '\x11'}) {
      if (marker == '\0' && joined.find(candidate) != std::string::npos) marker = candidate;
    }
    // Without a marked place the comparative becomes a fixed translation of its own beside the
    // adverb's text.
    if (marker == '\0') {
      if (superlative) modifier->PrefixAllTranslations("el ");
      const TranslationVariant* v = FirstVariant(engine, m);
      if (v != nullptr) adverb->AddTranslation(kFixedParadigm, 0, v->text, false);
    } else {
      const bool masculine = marker == '\x17';
      // The article goes onto the modifier before its first text is read, so that the comparative
      // inserted below already contains it.
      if (superlative) modifier->PrefixAllTranslations(masculine ? "el " : "la ");
      const TranslationVariant* v = FirstVariant(engine, m);
      const std::string comparative = std::string(v != nullptr ? v->text : "") + " ";
      if (TranslationVariant* first = FirstVariant(engine, t)) {
        std::string text = first->text;
        // The longer openings must be tried before "de ", which also begins them. With the
        // feminine superlative "de una manera" becomes "de la manera"; had "de " matched first,
        // the result would be "de la una manera". Only the first variant is changed.
        for (const char* start : {"de una ", "de un ", "de "}) {
          if (text.compare(0, std::strlen(start), start) != 0) continue;
          const char* replacement = CodeLetter(engine, m, 5) == 'c' ? (masculine ? "de un " : "de una ")
                                                                     : (masculine ? "del " : "de la ");
          text = replacement + text.substr(std::strlen(start));
          break;
        }
        CopyCut(first->text, text.c_str(), kVariantTextSize - 1);
      }
      for (int h = 0; h < adverb->Count(); ++h) {
        CTranslationList* homonym = adverb->GetAt(h);
        for (int k = 0; k < homonym->Count(); ++k) {
          TranslationVariant* variant = homonym->GetAt(k);
          std::string text = variant->text;
          // The search goes on behind the inserted text. With the four characters of "mas " put in
          // at 10, it resumes at 14, so the new text is not searched again and the loop is sure to
          // end.
          for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + comparative.size()))
            text.replace(at, 1, comparative);
          CopyCut(variant->text, text.c_str(), kVariantTextSize - 1);
        }
      }
    }
    // DegreeAdverb reads this position: 'c' here makes the adverb a comparative for a degree word
    // that may stand before the pair.
    SetCodeLetter(engine, t, 7, CodeLetter(engine, m, 5));
    // The join needs both tokens in the list, so it must come before the removal.
    JoinTokenRange(engine, m, t, t);
    engine->wordList->RemoveWord(m);
    return 1;
  }
  if (Category(engine, m) == 'p' && CodeLetter(engine, m, 5) == '9' && Category(engine, t) == 'h') {
    // The numeral's own case is written into its translations before it
    // takes the case of the word before it.
    if (In(CodeLetter(engine, t, kPosCaseLetter), "CL")) SplitPossessive(engine, t, 0);
    CToken* numeral = TokenAt(engine, t);
    // The preposition is about to vanish, and its case would be lost with it. The numeral's old
    // case may be overwritten because SplitPossessive has already put 'C' or 'L' into the texts.
    numeral->code[kPosCaseLetter - 1] = CodeLetter(engine, m, kPosCaseLetter);
    // Every variant, not only the first of each homonym.
    for (int h = 0; h < numeral->Count(); ++h) {
      CTranslationList* homonym = numeral->GetAt(h);
      for (int k = 0; k < homonym->Count(); ++k) {
        TranslationVariant* variant = homonym->GetAt(k);
        std::string text = variant->text;
        const size_t tab = text.find('\t');  // behind the marks
        // A text with marks before a tab must keep them in front, so the word goes right behind
        // the tab; a text without a tab gets it at the start.
        text.insert(tab == std::string::npos ? 0 : tab + 1, "aproximadamente ");
        CopyCut(variant->text, text.c_str(), kVariantTextSize - 1);
      }
    }
    FoldInto(engine, m, int16_t(t));
    return 1;
  }
  return 0;
}

// The merge of the degree adverb d into the word t it modifies.
int16_t MergeDegreeAdverb(CEngine* engine, int16_t* cursor, int16_t t, int16_t d, bool alternatives, char action) {
  // The merge of d into t.
  if (CodeLetter(engine, d, 5) == 'c') {
    if (!alternatives && (action == 'a' || action == 'c')) SetCodeLetter(engine, t, 6, 'c');
    // All degree words with 'c' at position 5 get one fixed text in their first variant, which the
    // loop below then treats as plain text to put in front.
    if (TranslationVariant* first = FirstVariant(engine, d)) {
      CopyText(first->text, kTooMuch);
      first->paradigm = kFixedParadigm;
      first->form = 0;
    }
    // English puts the article behind the adjective, as in "too big a house"; it is moved before
    // the adverb. With d = 2 and t = 3, token 4 goes to place 2, and the pair is then at 3 and 4.
    // At least one more token must follow the article.
    if (t + 1 < TokenCount(engine) && Category(engine, t + 1) == 't' && CodeLetter(engine, t + 1, 4) == 'e') {
      engine->wordList->MoveItem(t, d - 1);  // 0-based: token t + 1 before token d
      t = int16_t(t + 1);
      d = int16_t(d + 1);
    }
  }
  // Both pointers are taken after the move. They stay tied to their tokens while the indexes shift
  // below.
  CToken* modifier = TokenAt(engine, d);
  CToken* word = TokenAt(engine, t);
  modifier->EraseCodeChars(
      "\x03\x05\x06\x11}_>^\xF8\\\x10\xFE\xB0\xB9\xBA\xBB\x0F\x14\xBC\xB1\x19\xBD\xBE"
      "SVWZGR1234$=|!%+~\xFB\x7F\xCE])\x1D\xB8\x1A");
  // The letters that the merged word needs are copied from the adverb now, before it leaves the
  // list.
  if (NumberLike(engine, d)) SetCodeLetter(engine, t, kPosNumberLike, CodeLetter(engine, d, kPosNumberLike));
  if (Block(engine, d, 'd', 2) == 'x') SetCodeLetter(engine, t, 1153, 'x');
  // A case letter that is about to move is first written into the
  // translations of its own token.
  const char dCase = modifier->code[kPosCaseLetter - 1], tCase = word->code[kPosCaseLetter - 1];
  // The first branch that fits is the only one to run, so a 'C' on the adverb is handled before an
  // 'L' on the word. Both letters were saved above, because a split token gets the other's old
  // letter.
  if (dCase == 'C') {
    SplitPossessive(engine, d, 0);
    modifier->code[kPosCaseLetter - 1] = tCase;
  } else if (tCase == 'L') {
    SplitPossessive(engine, t, 0);
    word->code[kPosCaseLetter - 1] = dCase;
  } else if (tCase == 'C') {
    modifier->code[kPosCaseLetter - 1] = tCase;
  } else if (dCase == 'L') {
    SplitPossessive(engine, d, 0);
    modifier->code[kPosCaseLetter - 1] = tCase;
  }
  const CTranslationList* degree = modifier->Count() > 0 ? modifier->GetAt(0) : nullptr;
  // Runs from the last variant to the first because text is put in front each time: the variants
  // "a" and "b" give "a b word".
  for (int v = degree != nullptr ? degree->Count() - 1 : -1; v >= 0; --v) {
    const TranslationVariant* dv = degree->GetAt(v);
    const bool fixed = dv->paradigm == kFixedParadigm && dv->form == 0;
    if (alternatives) {
      for (int h = 0; h < word->Count(); ++h)
        for (int j = 0; j < word->GetAt(h)->Count(); ++j) {
          TranslationVariant* wv = word->GetAt(h)->GetAt(j);
          // In a word with alternatives only the adjective variants take the adverb; the others
          // keep their text.
          if (!IsAdjectiveParadigm(engine, wv->paradigm)) continue;
          if (fixed) {
            const std::string text = std::string(dv->text) + " " + wv->text;
            CopyText(wv->text, text.c_str());
          } else {
            word->GetAt(h)->InsertAt(j, NewTranslationVariant(dv->text, dv->paradigm, dv->form));
            // The insertion pushes the variant just handled one place up. Stepping over it keeps
            // the loop from meeting it again and inserting without end.
            ++j;
          }
        }
    } else if (fixed && !IsEmptyFixedVariant(FirstVariant(engine, t))) {
      // The blank goes in first because the second call puts the adverb's text before it.
      word->PrefixAllTranslations(" ");
      word->PrefixAllTranslations(dv->text);
    } else {
      word->AddTranslation(dv->paradigm, dv->form, dv->text, false);
    }
  }
  engine->wordInfo.InheritSpan(modifier->wordId, word->wordId);
  word->wordId = modifier->wordId;
  modifier->wordId = -1;
  // An article before such an adverb is folded in too and comes back as "un " at the front. The
  // word already has the adverb's span here, so the article's id ends up with all three. Both
  // indexes then drop by one, and d still points at the adverb to be removed.
  if (t > 2 && CodeLetter(engine, d, 1327) == 'v' && HeadIs(engine, int16_t(t - 2), "t0")) {
    CToken* article = TokenAt(engine, int16_t(t - 2));
    engine->wordInfo.InheritSpan(article->wordId, word->wordId);
    word->wordId = article->wordId;
    article->wordId = -1;
    engine->wordList->RemoveWord(t - 2);
    t = int16_t(t - 1);
    d = int16_t(d - 1);
    word->PrefixAllTranslations("un ");
  }
  engine->wordList->RemoveWord(d);
  *cursor = int16_t(t - 1);
  return 1;
}

// Group 3: a degree adverb d before the word t it modifies.
int16_t DegreeAdverb(CEngine* engine, int16_t* cursor) {
  int16_t t = *cursor;
  int16_t d = int16_t(t - 1);
  // The answer -1 passes the word on to group 4, while 0 ends the whole merge without a fold.
  if (t <= 1 || !IsAdverb(engine, d)) return -1;
  const char k = Block(engine, d, 'd', 3);
  if (!In(k, "gcbdmwkt")) return -1;
  bool admitted = false;
  const bool testA = IsVerb(engine, t) || IsAdjective(engine, t) || Has(engine, t, 'h') ||
                     (IsAdverb(engine, t) && !In(CodeLetter(engine, t, 2), "r\xA8") && !In(Category(engine, t), ".,?!"));
  if (testA) {
    // Shuts out number words, some function words, and a word that may be noun or adjective alike,
    // unless its category is 'g' or its adjective block has 'a' at 2.
    admitted = !(NumberLike(engine, t) || (Category(engine, t) == '0' && CodeLetter(engine, t, 2) == 'p') ||
                 (Category(engine, t) == '0' && CodeLetter(engine, t, 2) == 'q' && CodeLetter(engine, t, 5) != 'l') ||
                 (IsNoun(engine, t) && IsAdjective(engine, t) && Category(engine, t) != 'g' &&
                  Block(engine, t, 'a', 2) != 'a'));
  }
  if (!admitted) {
    if (CodeLetter(engine, t, 3) != 'b' && !NumberLike(engine, t)) {
      // The three marks are those that the switch below keeps: '=' before an adjective, '!' before
      // a comparative, '%' before a numeral. With no such word following, these homonyms go,
      // except before "more" or "less", where the choice stays open.
      if (!HeadIs(engine, t, "0r")) DropMarked(engine, d, "=!%");
      return -1;
    }
  }
  char kind;
  bool alternatives = false;
  // The order of the tests matters, since a word may fit several: number words come before
  // adjectives, and adjectives before verbs.
  if (NumberLike(engine, t)) {
    kind = 'h';
  } else if (CodeLetter(engine, t, 3) == 'b') {
    if (k == 'k') return 0;
    const CToken* word = TokenAt(engine, t);
    // Each homonym must offer at least one adjective variant; a single one without it stops the
    // fold, because the adverb would have no place there.
    for (int h = 0; h < word->Count(); ++h) {
      bool adjective = false;
      for (int v = 0; v < word->GetAt(h)->Count(); ++v)
        adjective = adjective || IsAdjectiveParadigm(engine, word->GetAt(h)->GetAt(v)->paradigm);
      if (!adjective) return 0;
    }
    alternatives = true;
    kind = 'a';
  } else if (Has(engine, t, 'p')) {
    // Before a word with a preposition reading nothing is folded; only the adverb's homonyms are
    // narrowed, and '=' stays for the letters 'd' and 'm'.
    if (CodeLetter(engine, d, 2) == 'q') return 0;
    if (k != 'd' && k != 'm') DropMarked(engine, d, "=");
    DropMarked(engine, d, "!%");
    return 0;
  } else if (IsAdjective(engine, t) || Block(engine, t, 's', 2) == 'l') {
    const char graded = Block(engine, t, 'a', 6);
    kind = graded == 'c' ? 'c' : graded == 's' ? 's' : 'a';
  } else if (IsVerb(engine, t)) {
    kind = 'v';
  } else if (Has(engine, t, 'h')) {
    kind = 'h';
  } else if (Category(engine, t) == 'd' && CodeLetter(engine, t, 7) == 'c') {
    kind = 'c';
  } else {
    kind = 'd';
  }
  char action = '0';
  // A fold needs a fitting pair of word kind and adverb letter. No line takes the kind 's', so a
  // superlative leaves through the default case with its adverb's marked homonyms dropped.
  if (kind == 'a' && In(k, "gbdmkt")) action = 'a';
  else if (kind == 'v' && In(k, "mt")) action = 'a';
  else if (kind == 'c' && In(k, "cb")) action = 'c';
  else if (kind == 'd' && Block(engine, d, 'd', 2) == 'c') action = 'd';
  else if (kind == 'h' && k == 'w') action = 'h';
  // The article before such an adverb has no place in the Spanish phrase and is removed here,
  // before the switch uses the indexes, which both drop by one.
  if ((action == 'a' || action == 'c') && t > 2 && CodeLetter(engine, d, 2) == 'q' && In(CodeLetter(engine, d, 5), "qrg") &&
      HeadIs(engine, int16_t(t - 2), "t00e")) {
    engine->wordList->RemoveWord(t - 2);
    t = int16_t(t - 1);
    d = int16_t(d - 1);
  }
  // While the word may still be a verb, the adverb's homonyms are not narrowed to the adjective or
  // comparative ones.
  const bool verbOnly = kind == 'v' || (In(k, "mt") && IsVerb(engine, t));
  switch (action) {
    case 'a':
      if (Block(engine, t, 's', 2) == 'l') {
        // The word gets an adjective's code first, because the block of class 'a' is looked up
        // afterwards.
        CToken* word = TokenAt(engine, t);
        std::memcpy(word->code, "a00000000                  ", 27);
        if (char* block = GetClassExtBlockAt(engine, t, 'a')) block[6] = 'b';
        word->KeepHomonymsWithCodeChar("\x0F");
      }
      if (!verbOnly) {
        MakeAdverbAt(engine, d);
        TokenAt(engine, d)->KeepHomonymsWithCodeChar("=");
      }
      break;
    case 'c':
      if (!verbOnly) {
        MakeAdverbAt(engine, d);
        TokenAt(engine, d)->KeepHomonymsWithCodeChar("!");
      }
      break;
    case 'd': break;
    case 'h':
      MakeAdverbAt(engine, d);
      TokenAt(engine, d)->KeepHomonymsWithCodeChar("%");
      if (Category(engine, t) == 's' && CodeLetter(engine, t, 2) == '3') TranslateCardinal(engine, t, 1, '4');
      // QuantityBeforeComparative uses this same position, but it is stopped by '%', not by 'h'.
      SetCodeLetter(engine, t, kFoldPosition, 'h');
      break;
    default:
      DropMarked(engine, d, "=!%");
      return 0;
  }
  if (!(kind == 'a' && alternatives) && In(kind, "acs")) {
    // With a verb reading still open the pair is not merged; at most the noun reading goes.
    if (In(k, "mt") && IsVerb(engine, t)) {
      if (!(t > 2 && CodeLetter(engine, t - 2, 2) == '1')) DropNounReadingAt(engine, t);
      return 0;
    }
    const bool adverb = IsAdverb(engine, t), adjective = IsAdjective(engine, t);
    // A word that is adverb or adjective but not both is settled as that one. If it is both, the
    // noun and verb readings are dropped and the code "09" keeps the two open.
    if (!adverb) MakeAdjectiveAt(engine, t);
    else if (!adjective) MakeAdverbAt(engine, t);
    else {
      DropNounReadingAt(engine, t);
      DropVerbReadingAt(engine, t);
      TokenAt(engine, t)->code[0] = '0';
      TokenAt(engine, t)->code[1] = '9';
    }
    // This adverb letter grades the word itself, so "mas" goes in before the merge sets the
    // adverb's own text in front.
    if (k == 'k') DeriveMenteAdverb(engine, t, 3);
  } else if (kind == 'v') {
    if (!(t > 2 && CodeLetter(engine, t - 2, 2) == '1') && !(Category(engine, t) == 'n' && CodeLetter(engine, t, 2) == '7'))
      DropNounReadingAt(engine, t);
    return 0;
  }
  return MergeDegreeAdverb(engine, cursor, t, d, alternatives, action);
}

// Group 4: a quantity word before a comparative.
int16_t QuantityBeforeComparative(CEngine* engine, int16_t* cursor) {
  const int16_t t = *cursor;
  const int16_t d = int16_t(t - 1);
  if (t <= 1) return 0;
  // The comparative may show in the adjective, adverb or 'x' block. A '%' at the fold position
  // means that a quantity is already inside, and a second one is refused.
  if (!(Block(engine, t, 'a', 6) == 'c' || Block(engine, t, 'd', 4) == 'c' || In(Block(engine, t, 'x', 2), "Gv")) ||
      !NumberLike(engine, d) || CodeLetter(engine, t, kFoldPosition) == '%')
    return 0;
  // Must run before the loop, which copies the quantity's texts as they stand.
  FixWordTranslations(engine, d);
  CToken* word = TokenAt(engine, t);
  const CTranslationList* quantity = TokenAt(engine, d)->Count() > 0 ? TokenAt(engine, d)->GetAt(0) : nullptr;
  // Goes backwards for the same reason as in MergeDegreeAdverb: text put in front last is read
  // first.
  for (int v = quantity != nullptr ? quantity->Count() - 1 : -1; v >= 0; --v) {
    word->PrefixAllTranslations(" ");
    word->PrefixAllTranslations(quantity->GetAt(v)->text);
  }
  if (IsAdjective(engine, t) && Block(engine, d, 'v', 4) == 'r' && t < TokenCount(engine) && Category(engine, t + 1) == 'c')
    if (char* block = GetClassBlockAt(engine, t, 'a')) block[2] = 'v';
  if (IsNoun(engine, t)) DropNounReadingAt(engine, t);
  SetCodeLetter(engine, t, kFoldPosition, '%');
  JoinTokenRange(engine, d, t, t);
  engine->wordList->RemoveWord(d);
  return 1;
}

}  // namespace

// "Less" and "least" are the same word in Spanish; only the letter that the caller sets at
// position 9 tells them apart.
void PrefixLessComparative(CEngine* engine, int16_t i) {
  if (CToken* token = TokenAt(engine, i)) token->PrefixAllTranslations("menos ");
}

void PrefixLeastSuperlative(CEngine* engine, int16_t i) {
  if (CToken* token = TokenAt(engine, i)) token->PrefixAllTranslations("menos ");
}

void RenderMostAsMajority(CEngine* engine, int16_t i) { RenderMostAs(engine, i, kMajority, 'm'); }

int16_t JoinPossibleAfterSuperlative(CEngine* engine, int16_t cursor) {
  CToken* token = TokenAt(engine, cursor);
  // The next token is not tested to be "possible": the caller must have found it there. Without a
  // next token nothing changes.
  if (token == nullptr || cursor >= TokenCount(engine)) return 1;
  // The word is added behind the texts of every homonym, as Spanish says "mejor posible".
  for (int h = 0; h < token->Count(); ++h) token->GetAt(h)->AppendVariant("posible", kFixedParadigm, 0);
  JoinTokenRange(engine, cursor, int16_t(cursor + 1), cursor);
  engine->wordList->RemoveWord(cursor + 1);
  if (char* block = GetClassExtBlockAt(engine, cursor, 'a')) block[6] = '0';
  // The pair goes behind its noun as one, also after an adjective that
  // stands first alone ("la ruta mejor posible").
  if (CToken* joined = TokenAt(engine, cursor); joined != nullptr && joined->code[kFirstAdjectivePos - 1] == 'q')
    joined->code[kFirstAdjectivePos - 1] = '0';
  return 1;
}

int16_t MergeDegreeModifier(CEngine* engine, int16_t* cursor) {
  // The cursor must lie between 1 and the token count. At 1 no word stands before it, and each
  // group turns that down itself.
  if (engine == nullptr || cursor == nullptr || *cursor < 1 || *cursor > TokenCount(engine)) return 0;
  if (GradedAdjective(engine, cursor) != 0) return 1;
  if (GradedAdverbOrNumeral(engine, cursor) != 0) return 1;
  const int16_t degree = DegreeAdverb(engine, cursor);
  // Only -1 goes on to the quantity group; a 0 from DegreeAdverb is a decision and must not be
  // overruled.
  if (degree >= 0) return degree;
  return QuantityBeforeComparative(engine, cursor);
}

}  // namespace en_es
