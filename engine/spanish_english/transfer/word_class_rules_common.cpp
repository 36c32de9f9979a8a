// Helpers shared by the word-class rules: class tests, folds and the
// conversion of a word into another class.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_common.h"

namespace es_en {

// Basic edits on the word list and on a word's readings that the word-class rules are built from.
// Position-based edits test the position first and do nothing on a bad one, so callers can pass
// neighbours unchecked. JoinFold finishes through Fold, and MakeNounCopy through MakeClass and
// SetAll. DisambiguationHookNoOp is an empty hook.
void DisambiguationHookNoOp(CEngine*) {}

namespace word_class {

bool IsMark(CEngine* e, int p, char ch) {
  CHomonym* h = V(e, p) ? FirstHomonym(W(e, p)) : nullptr;
  return h != nullptr && h->partOfSpeech == ch;
}

void Fold(CEngine* e, int into, int gone) {
  // Equal positions must be refused, or the word meant to survive would be deleted.
  if (!V(e, into) || !V(e, gone) || into == gone) return;
  // The spans are handed over before the deletion, while both positions still name their words.
  if (gone > into)
    e->wordInfo.InheritSpan(GetWordIdAt(e, I16(into)), GetWordIdAt(e, I16(gone)));
  else
    e->wordInfo.MergeSpans(GetWordIdAt(e, I16(gone)), GetWordIdAt(e, I16(into)));
  DeleteWordListWordAt(e, I16(gone));
}

void Drop(CEngine* e, int p) {
  if (V(e, p)) DeleteWordListWordAt(e, I16(p));
}

void JoinFold(CEngine* e, int first, int second, int target) {
  if (!V(e, first) || !V(e, second)) return;
  JoinWords(e, I16(first), I16(second), I16(target));
  // Whichever of the two words is not the target is deleted, so a target on the right ends up one
  // place further left.
  Fold(e, target, target == first ? second : first);
}

void MakeClass(CWord* w, char cls) {
  for (int i = 0; w != nullptr && i < w->homonyms.Count(); ++i) {
    CHomonym* h = w->homonyms.GetAt(i);
    // The class is held twice, and both copies have to change together.
    h->partOfSpeech = cls;
    h->grammarCode[0] = cls;
  }
}

void SetAll(CWord* w, int k, char ch) {
  if (w == nullptr || k < 0 || k >= kGrammarCodeSize) return;
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    char* code = w->homonyms.GetAt(i)->grammarCode;
    // Writing past the code's end would leave NULs inside it.
    for (int j = static_cast<int>(std::strlen(code)); j < k; ++j) code[j] = ' ';
    code[k] = ch;
  }
}

void MakeNounCopy(CEngine* e, int p, char semClass) {
  CWord* w = W(e, p);
  if (w == nullptr) return;
  MakeClass(w, 'n');
  const struct { int k; char ch; } kCodes[] = {{4, '0'}, {5, '0'}, {8, semClass}, {31, '0'},
                                               {32, '0'}, {34, 'z'}, {35, '0'}};
  for (const auto& c : kCodes) SetAll(w, c.k, c.ch);
  WordPrependShortCodeChars(e, w, "1");
}

}  // namespace word_class

}  // namespace es_en
