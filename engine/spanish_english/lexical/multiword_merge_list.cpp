// The merge of an accepted multi-word expression in the word list (lexical
// stage): the start word p takes the expression's grammar code; with sub-kind
// '1' the expression word takes p's place and its members are folded into it,
// with sub-kind '4' the member g takes the second share of the English.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using multiword::CodeOf;
using multiword::Valid;

namespace {

// Verb letters of the start word kept across its new grammar code.
constexpr int16_t kSavedVerbLetters[] = {24, 130, 13, 131, 132, 133, 134, 135, 136, 137, 25};
static_assert(std::size(kSavedVerbLetters) == 11);
constexpr int16_t kRestoredTwice[] = {13, 131, 132, 133, 134, 135, 136, 137};

struct CListMerge {
  CEngine* e;
  int16_t p, P, g;
  FeatureMatrix rows = {};
  char kind = '0', subKind = '0';
  int16_t saved[std::size(kSavedVerbLetters)] = {};

  CWord* W(int16_t i) const { return Valid(e, i) ? GetWordAt(e, i) : nullptr; }
  CHomonym* First(int16_t i) const { return W(i) != nullptr ? FirstHomonym(W(i)) : nullptr; }

  void GatherRows(bool clear) {
    if (clear) std::memset(&rows, 0, sizeof rows);
    if (W(p) != nullptr) CollectFeatures(e, W(p), &rows, 'v');
  }
  void SetRows(CHomonym* h) const {
    if (h != nullptr) std::memcpy(&h->features, &rows, sizeof rows);
  }
  int16_t Saved(int16_t k) const {
    for (size_t i = 0; i < std::size(kSavedVerbLetters); ++i)
      if (kSavedVerbLetters[i] == k) return saved[i];
    return 0;
  }
  void WriteBack(const int16_t* letters, size_t count) {
    for (size_t i = 0; i < count; ++i)
      if (letters[i] != 24) WordSetCodeOfClass(e, W(p), 'v', letters[i], static_cast<char>(Saved(letters[i])));
  }
  void Abandon() const {
    if (Valid(e, P)) lexical::DeleteWordAtPosition(e, P);
  }
  // Word q's record is merged into word y's.
  void MergeRecord(int16_t q, int16_t y) const {
    CWord* from = W(q);
    CWord* into = W(y);
    if (from == nullptr || into == nullptr) return;
    if (q < y) {
      e->wordInfo.MergeSpans(from->wordId, into->wordId);
    } else {
      e->wordInfo.InheritSpan(into->wordId, from->wordId);
    }
  }
};

bool Prepare(CListMerge& m) {
  m.GatherRows(true);
  return multiword::FitsMerge(m.W(m.P), m.kind, m.subKind);
}

// Item 4: the start word takes the expression's grammar code.
void AnchorTakesCode(CListMerge& m) {
  CEngine* e = m.e;
  m.W(m.P)->caseMark = m.W(m.p)->caseMark;
  KeepVerbReadingAt(e, m.p);
  m.GatherRows(false);
  for (size_t i = 0; i < std::size(kSavedVerbLetters); ++i)
    m.saved[i] = WordGetCodeOfClass(e, m.W(m.p), 'v', kSavedVerbLetters[i]);
  m.SetRows(m.First(m.P));
  WordSetCodeOfClass(e, m.W(m.P), 'v', 24, static_cast<char>(m.Saved(24)));
  m.W(m.p)->SetGrammarCode(m.First(m.P)->grammarCode, kGrammarCodeSize);
  m.WriteBack(kSavedVerbLetters, std::size(kSavedVerbLetters));
  NormalizeHomonymsLight(e, m.W(m.p));
  m.WriteBack(kRestoredTwice, std::size(kRestoredTwice));
}

// Item 5: the expression word takes the start word's place; its members are
// folded into it.
void Fold(CListMerge& m) {
  CEngine* e = m.e;
  CWord* start = m.W(m.p);
  const TranslationVariant* first = start->homonyms.Count() > 0 ? start->homonyms.GetAt(0)->GetAt(0) : nullptr;
  if (first != nullptr) SetWordForm(e, m.P, first->form);
  CWord* expression = m.W(m.P);
  for (int r = 0; r < expression->homonyms.Count(); ++r) m.SetRows(expression->homonyms.GetAt(r));
  expression->wordId = start->wordId;
  // The built text is the look-up's last token and the headword's rest; the
  // word that stands for the start word keeps its text.
  std::memcpy(expression->text, start->text, sizeof expression->text);
  WordSetCodeOfClass(e, expression, 'v', 25, static_cast<char>(WordGetCodeOfClass(e, start, 'v', 25)));
  WordSetCodeOfClass(e, expression, 'v', 24, static_cast<char>(WordGetCodeOfClass(e, start, 'v', 24)));
  MoveWordListWord(e, m.P, m.p);
  DeleteWordListWordAt(e, static_cast<int16_t>(m.p + 1));
  NormalizeHomonymsLight(e, m.W(m.p));
  const int used = e->phraseWordCount;
  for (int j = 1, k = 1; k < used && j < kPhraseWordMax;) {
    const int16_t q = static_cast<int16_t>(m.p + k);
    if (e->phraseWords[j].mark == 0) {
      ++j, ++k;
      continue;
    }
    if (IsAdverbAt(e, q) != 0 && j + 1 < used) {
      m.MergeRecord(q, m.p);
      DeleteWordListWordAt(e, q);
      ++j;
      continue;
    }
    if (j + 1 == used && (IsAdjectiveAt(e, q) != 0 || IsParticipleAt(e, q) != 0)) {
      m.MergeRecord(q, m.p);
      DeleteWordListWordAt(e, q);
    }
    break;
  }
}

// Item 6: sub-kind '4', the anchor section on p and the member section on g,
// one pass per reading of the expression word.
void Distribute(CListMerge& m) {
  CEngine* e = m.e;
  int16_t savedForm = 0;
  for (int r = 0; m.First(m.P) != nullptr; ++r) {
    CHomonym* source = m.First(m.P);
    int b1 = FindSectionMark(*source, 1);
    if (b1 >= 0) {
      std::memmove(source->GetAt(b1)->text, source->GetAt(b1)->text + 1, std::strlen(source->GetAt(b1)->text));
    } else if (source->Count() == 2) {
      b1 = 1;
    } else {
      if (m.kind == '5' && IsAdjectiveAt(e, static_cast<int16_t>(m.p + 1)) != 0) {
        DeleteWordListWordAt(e, static_cast<int16_t>(m.p + 1));
        --m.P;
      }
      if (r == 0) return m.Abandon();
      break;
    }
    const bool more = m.W(m.P)->homonyms.Count() > 1;
    multiword::TakeSection(e, m.W(m.p), r, source, 0, b1, r == 0, more, &savedForm, true);
    KeepVerbReadingAt(e, m.g);
    multiword::TakeSection(e, m.W(m.g), r, source, b1, source->Count(), r == 0, more, nullptr, false);
    if (!more) break;
    m.W(m.P)->homonyms.RemoveAt(0);
  }
  SetWordObjectForm(e, m.W(m.p), savedForm);
}

}  // namespace

void MergePhraseInWordList(CEngine* e, int16_t p, int16_t P, int16_t g) {
  if (e == nullptr || e->wordList == nullptr || !Valid(e, p) || !Valid(e, P) || !Valid(e, g)) return;
  CListMerge m{e, p, P, g, {}, '0', '0', {}};
  m.kind = CodeOf(e, P, kPhraseKindPos);
  m.subKind = CodeOf(e, P, kPhraseSubKindPos);
  if (!Prepare(m)) return m.Abandon();
  int16_t counter = 0;
  const bool fourOfFour = m.subKind == '4' && m.kind == '4';
  if (m.subKind == '1') {
    CWord* member = m.W(g);
    const char c = WordIsParticiple(e, member) != 0 ? 'v' : WordIsAdjective(e, member) != 0 ? 'a' : 0;
    if (c != 0) {
      UnifyFeatures(e, m.W(p), 'v', member, c, '&', 2, 1, 7, 6);
      m.GatherRows(true);
    }
    FillPhraseGaps(e, g, &counter, P);
  } else if (fourOfFour) {
    if (IsAdjectiveAt(e, g) != 0) {
      KeepParticipleReadingAt(e, g);
      KeepAdjectiveReadingAt(e, g);
    } else {
      m.SetRows(m.First(P));
      m.W(g)->SetGrammarCode(m.First(P)->grammarCode, kGrammarCodeSize);
      NormalizeHomonymsLight(e, m.W(g));
    }
  }
  AnchorTakesCode(m);
  if (m.subKind == '4')
    for (int r = 0; r < m.W(p)->homonyms.Count(); ++r) multiword::SetDefaultValency(m.W(p)->homonyms.GetAt(r));
  if (m.subKind == '1') return Fold(m);
  if (m.subKind == '4') Distribute(m);
  m.Abandon();
}

}  // namespace es_en
