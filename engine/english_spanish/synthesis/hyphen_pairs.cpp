// Hyphenated word pairs: the triple test of the special-construction pass and
// the six code-pair rules that build the merged token.
#include "engine/english_spanish/synthesis/hyphen_pairs.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/lexical/token_coding.h"

namespace en_es {
namespace {

// Form types of MatchTokenHomonyms.
constexpr int16_t kNounFormType = 0;
constexpr int16_t kAdjectiveFormType = 5;

// Exclusive paradigm bounds of a class: base and base + count + 1, with the
// header values of the paradigm ranges (noun 16 and 4, adjective 17 and 5).
struct ParadigmBounds {
  int16_t lo;
  int16_t hi;
};
// Both bounds are exclusive: a base of 100 with a count of 3 gives lo 100 and hi 104, so paradigms
// 101 to 103 lie inside.
ParadigmBounds Bounds(int baseValue, int countValue) {
  const int16_t base = FlexHeaderValue(baseValue);
  return {base, static_cast<int16_t>(base + FlexHeaderValue(countValue) + 1)};
}
ParadigmBounds NounBounds() { return Bounds(16, 4); }
ParadigmBounds AdjectiveBounds() { return Bounds(17, 5); }

// Positions in these tests count from 1, so At(e, 7) reads code[6]; the direct writes to code[...]
// further down count from 0.
bool Head(const DictEntryRecord& e, const char* pair) { return e.code[0] == pair[0] && e.code[1] == pair[1]; }
char At(const DictEntryRecord& e, int position) { return e.code[position - 1]; }

// "n0" with 'g' at 7 and 9.
bool CountNoun(const DictEntryRecord& e) { return Head(e, "n0") && At(e, 7) == 'g' && At(e, 9) == 'g'; }
// "08" with the letter at 7 and 'n' at 13.
bool Class08(const DictEntryRecord& e, char at7) { return Head(e, "08") && At(e, 7) == at7 && At(e, 13) == 'n'; }
// The pairs of rule 2.
bool AdjectiveLike(const DictEntryRecord& e) {
  return (Head(e, "a0") && At(e, 7) == 'n') || Class08(e, 'p') || Class08(e, 'g');
}

// "-" in front of the text of a record's first item, behind its mark part.
void PrefixRecordText(DictEntryRecord* e) {
  char* text = e->translation;
  const size_t length = strnlen(text, kTranslationMax);
  // A text without room for one more character stays as it is, without the hyphen.
  if (length + 1 > size_t(kTranslationMax)) return;
  size_t at = 0;
  // The tab is looked for only inside the first item, which ends at '&' or '#'; a tab in a later
  // item must not move the insertion point. "x\tcasa#" becomes "x\t-casa#".
  const size_t item = std::strcspn(text, "&#");
  if (const char* tab = static_cast<const char*>(std::memchr(text, '\t', item))) at = size_t(tab - text) + 1;
  // The count takes in the terminating zero, and source and target overlap, hence memmove.
  std::memmove(text + at + 1, text + at, length - at + 1);
  text[at] = '-';
}

// "-" in front of the text of a variant, behind its mark part.
void PrefixVariant(TranslationVariant* v) {
  if (v == nullptr) return;
  const size_t length = strnlen(v->text, kVariantTextSize - 1);
  if (length + 1 >= size_t(kVariantTextSize)) return;
  const char* tab = std::strchr(v->text, '\t');
  const size_t at = tab != nullptr ? size_t(tab - v->text) + 1 : 0;
  std::memmove(v->text + at + 1, v->text + at, length - at + 1);
  v->text[at] = '-';
}

CToken* Token(CEngine* engine, int i) { return engine->wordList->Get(i); }

// T2's variants of its first homonym added to T1 in order; the first with
// "-" in front when asked.
void AddVariants(CEngine* engine, int t1, int t2, bool hyphenFirst) {
  // An empty T2 adds nothing. The hyphen is written into T2's own variant before the copying,
  // which is harmless to the result because MergeHyphenatedWords removes T2 afterwards.
  CToken* second = Token(engine, t2);
  if (second == nullptr || second->Count() == 0) return;
  CTranslationList* homonym = second->GetAt(0);
  if (hyphenFirst) PrefixVariant(homonym->GetAt(0));
  for (int v = 0; v < homonym->Count(); ++v) {
    const TranslationVariant* variant = homonym->GetAt(v);
    Token(engine, t1)->AddTranslation(variant->paradigm, variant->form, variant->text, true);
  }
}

}  // namespace

int16_t MergeHyphenatedWords(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  // Work records 1 and 2 must be filled beforehand, as MergeHyphenatedPair does. They are taken by
  // reference, so the hyphen of rules 1 and 3 is written into the engine's record.
  DictEntryRecord& e1 = engine->entryRecords[1];
  DictEntryRecord& e2 = engine->entryRecords[2];
  int rule = 0;
  // An "a0" word beside an "n0" noun fits no rule, and neither do two nouns unless both have 'g'
  // at 7 and 9; the list is then still untouched.
  if (CountNoun(e1) && CountNoun(e2)) rule = 1;
  else if (AdjectiveLike(e1) && AdjectiveLike(e2)) rule = 2;
  else if (Class08(e1, 'g') && CountNoun(e2)) rule = 3;
  else if (CountNoun(e1) && Class08(e2, 'g')) rule = 4;
  else if (Class08(e1, 'p') && CountNoun(e2)) rule = 5;
  else if (CountNoun(e1) && Class08(e2, 'p')) rule = 6;
  if (rule == 0) return 0;

  const int16_t t1 = engine->currentWord;
  const int16_t t2 = static_cast<int16_t>(t1 + 1);
  // Each rule sets the hyphen in one place: rules 1 and 3 here, before T2 is built from the
  // record, rule 2 on T2's first variant, and rules 4 to 6 inside AddVariants.
  if (rule == 1 || rule == 3) PrefixRecordText(&e2);
  if (AddTokenFromWordEntry(engine, e1, '-') == nullptr) return 0;
  if (AddWordFromLookup(engine, e2, t2) == 0) return 0;
  CToken* first = Token(engine, t1);
  CToken* second = Token(engine, t2);
  const ParadigmBounds nouns = NounBounds();
  const ParadigmBounds adjectives = AdjectiveBounds();

  switch (rule) {
    case 1:
      KeepFirstHomonym(engine, t1, nullptr);
      KeepFirstHomonym(engine, t2, nullptr);
      FixWordTranslations(engine, t2);
      first->code[6] = '0';
      AddVariants(engine, t1, t2, false);
      break;
    case 2:
      // In rule 2 both halves lose their homonyms in the noun paradigm range before the merge, so
      // that the adjective readings are the ones joined.
      first->DropHomonymsWithCodeClean(nouns.lo, nouns.hi);
      KeepFirstHomonym(engine, t1, nullptr);
      MatchTokenHomonyms(engine, t1, kAdjectiveFormType);
      FixWordTranslations(engine, t1);
      second->DropHomonymsWithCodeClean(nouns.lo, nouns.hi);
      if (second->Count() > 0) PrefixVariant(second->GetAt(0)->GetAt(0));
      MergeWordInto(engine, t1, t2);
      if (Head(e2, "08")) {
        first->code[0] = 'a';
        first->code[1] = '0';
        // Six letters move from positions 10-15 to 4-9 to fit the "a0" layout. The letter at 13
        // lands at 7, the place where AdjectiveLike expects 'n' in an "a0" code.
        std::memmove(first->code + 3, first->code + 9, 6);
      }
      break;
    case 3:
      first->DropHomonymsWithCodeClean(adjectives.lo, adjectives.hi);
      KeepFirstHomonym(engine, t1, nullptr);
      FixWordTranslations(engine, t1);
      KeepFirstHomonym(engine, t2, nullptr);
      FixWordTranslations(engine, t2);
      MergeWordInto(engine, t1, t2);
      break;
    case 4:
      KeepFirstHomonym(engine, t1, nullptr);
      FixWordTranslations(engine, t1);
      MakeNounAt(engine, t2);
      KeepFirstHomonym(engine, t2, nullptr);
      FixWordTranslations(engine, t2);
      AddVariants(engine, t1, t2, true);
      break;
    case 5:
      MakeNounAt(engine, t1);
      KeepFirstHomonym(engine, t1, nullptr);
      MatchTokenHomonyms(engine, t1, kNounFormType);
      AddVariants(engine, t1, t2, true);
      // The merged word keeps T1's variants but takes the whole code of the right-hand noun, with
      // '-' at position 28. The copy wipes out earlier changes to T1's code, so it comes after
      // them.
      std::memcpy(first->code, e2.code, kCodeSize);
      first->code[27] = '-';
      break;
    default:  // 6
      KeepFirstHomonym(engine, t1, nullptr);
      MakeNounAt(engine, t2);
      KeepFirstHomonym(engine, t2, nullptr);
      MatchTokenHomonyms(engine, t2, kNounFormType);
      AddVariants(engine, t1, t2, true);
      break;
  }
  // T2 can go now, since its variants have been added or merged into T1.
  engine->wordList->RemoveWord(t2);
  // Position 7 is reset last because rule 5 has just copied the 'g' of the second noun there. Rule
  // 2 keeps its letter.
  if (rule != 2) first->code[6] = '0';
  return 1;
}

int16_t MergeHyphenatedPair(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  CWordList* list = engine->wordList;
  const int16_t n = engine->currentWord;
  // The list counts from 1, so the triple needs n - 2 >= 1.
  if (n < 3 || n > list->Count()) return 0;
  const char subclass = GetNounSubclassAt(engine, n);
  // This is only a quick filter: the noun test looks at word n alone, the adjective test at both
  // ends. The exact pairing is decided by MergeHyphenatedWords.
  const bool pairable = subclass == 'g' || subclass == 'p' ||
                        (GetAdjectiveFeature6At(engine, n) == 'n' && GetAdjectiveFeature6At(engine, int16_t(n - 2)) == 'n');
  const TranslationVariant* hyphen = list->Get(n - 1)->GetVariant(0, 0);
  if (!pairable || hyphen == nullptr || hyphen->text[0] != '-') return 0;

  CToken* left = list->Get(n - 2);
  const CToken* right = list->Get(n);
  // The records must be filled before the merge call, which reads nothing else about the two
  // words.
  left->ToDictEntryRecord(&engine->entryRecords[1]);
  right->ToDictEntryRecord(&engine->entryRecords[2]);
  // The merged token spans the triple and keeps its texts.
  const int32_t start = left->startPosition;
  // Taken now because the merge builds its token at position n, where the right-hand word stands.
  const int16_t end = right->endPosition;
  const std::string text = std::string(left->tokenText) + "-" + right->tokenText;

  // The merge works at positions n and n + 1 and ends by removing n + 1, so the token behind the
  // triple is copied first and put back at the end.
  CToken* next = n < list->Count() ? new CToken(*list->Get(n + 1)) : nullptr;
  // Saved around the merge and put back whether or not a rule matched, so the caller finds it
  // unchanged.
  const int16_t tokenEnd = engine->tokenEnd;
  const int16_t merged = MergeHyphenatedWords(engine);
  engine->tokenEnd = tokenEnd;
  if (merged == 0) {
    // The copy has not been handed to the list yet and still belongs to this function.
    delete next;
    return 0;
  }
  CToken* token = list->Get(n);
  token->startPosition = start;
  token->endPosition = end;
  std::snprintf(token->tokenText, sizeof token->tokenText, "%s", text.c_str());
  // The higher position goes first so that the lower one does not shift. With n = 5 the merged
  // token stands at 5; removing 4 and then 3 brings it to 3, and the saved token goes in at 4.
  list->RemoveWord(n - 1);
  list->RemoveWord(n - 2);
  engine->currentWord = static_cast<int16_t>(n - 2);
  if (next != nullptr) list->InsertToken(n - 1, next);  // a refused token is deleted
  return 1;
}

}  // namespace en_es
