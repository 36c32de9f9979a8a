// The verb groups of a clause's element range, with coordinated verbs that
// share one English auxiliary chain: a later member is synthesized in a small
// temporary sentence that holds the auxiliaries borrowed from the earlier
// member's saved words in front of its own words.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/verb_synthesis.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int kTempRecords = 14;  // slot 0 the dummy word
constexpr int kTempGroupMax = 10;  // slots 1..10: the words of the group
constexpr int kTempLinkedMax = 3;  // slots 11..13: their linked words
constexpr int kSaveMarkPosition = 1273;
constexpr const char* kVerbLetters = "viegz";

bool IsVerbElementHead(const CEngine* e, int16_t w) { return HasOneOf(e, w, 1, "vi"); }

int16_t HeadOf(const CEngine* e, int16_t k) {
  return k >= 1 && k < kElementSlots ? e->clause.elementHead[k] : 0;
}

// The count digit of a code position ('0'..'9'; anything else is 0).
int DigitAt(const char* code, int p) {
  const char c = code[p - 1];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// The rank of an ordinal letter ('1'.. or 'a'..), -1 for none.
int OrdinalRank(char c) {
  if (c >= '1' && c <= '9') return c - '1';
  if (c >= 'a' && c <= 'z') return c - 'a';
  return -1;
}

// The first slot of save n and its last slot.
int SaveFirst(const CEngine* e, int n) { return n == 0 ? 1 : e->savedVerbEnd[n - 1] + 1; }

// The word-record fields that name the word itself: a record copied back from
// the temporary sentence keeps them.
void CopyBack(WordRecord& to, const WordRecord& from) {
  const int16_t end = to.endPosition;
  const int16_t id = to.paradigms[kWordArraySize - 1];
  const int16_t saved = to.savedIndex;
  char source[kWordTextSize];
  std::memcpy(source, to.sourceWord, sizeof source);
  to = from;
  to.endPosition = end;
  to.paradigms[kWordArraySize - 1] = id;
  to.savedIndex = saved;
  std::memcpy(to.sourceWord, source, sizeof source);
}

// The form code of the first translated verb item of save n's words, 0 when
// none.
int16_t SaveFormCode(CEngine* e, int n) {
  for (int slot = SaveFirst(e, n); slot <= e->savedVerbEnd[n]; ++slot) {
    const WordRecord& r = e->savedVerbWords[slot];
    if (FindChar(r.code[0], kVerbLetters) == 0 || HasNoTranslationIn(e, &r)) continue;
    for (int j = 0; j < kWordArraySize - 1 && r.paradigms[j] != 0; ++j)
      if (IsVerbParadigm(e, r.paradigms[j])) return r.forms[j];
  }
  return 0;
}

// The words of one element laid out for the temporary sentence.
struct Layout {
  WordRecord* slots = nullptr;  // the temporary sentence, kTempRecords records
  int placed = 0;               // words of the group in slots 1..placed
  int16_t linked[kTempLinkedMax] = {};  // the real words linked to the group's words
  int linkedCount = 0;
  int16_t form = 0;             // the tense form the member takes over (0 none)
  int ownCount = 0;             // h, the auxiliaries the member borrows
};

// Copies the element's words s..w into slots from..; false when their linked
// words do not fit.
bool PlaceOwnWords(CEngine* e, Layout& t, int16_t s, int16_t w, int from) {
  for (int16_t j = s; j <= w; ++j) {
    t.slots[from + (j - s)] = e->words[j];
    const int16_t l = g_synthesisHooks.findLinkedWord(e, j);
    if (l == 0 || (l >= s && l <= w)) continue;
    bool known = false;
    for (int n = 0; n < t.linkedCount; ++n) known = known || t.linked[n] == l;
    if (known) continue;
    if (t.linkedCount == kTempLinkedMax) return false;
    t.linked[t.linkedCount++] = l;
  }
  return true;
}

// Fills the layout for a chain member with head word w, count c and h words to
// borrow; false when the earlier members cannot be found among the saves.
bool PlaceChainMember(CEngine* e, Layout& t, int16_t s, int16_t w) {
  const int c = w - s + 1;
  int h = DigitAt(e->words[w].code, 1302);
  t.ownCount = h;
  if (h + c > kTempGroupMax) return false;
  if (!PlaceOwnWords(e, t, s, w, h + 1)) return false;
  t.placed = h + c;
  const char ordinal = LetterAt(e, w, 1304);
  int J = OrdinalRank(ordinal);
  if (J < 0) return false;
  const bool digits = ordinal >= '1' && ordinal <= '9';
  // The element's own save; an element that was not saved finds no chain.
  const unsigned char mark = static_cast<unsigned char>(LetterAt(e, w, kSaveMarkPosition));
  const int own = mark >= '0' ? mark - '0' : -1;
  if (own < 0 || own >= e->savedVerbCount || e->savedVerbElement[own] < 1) return false;
  int from = own - 1;
  while (J != 0) {
    const char wanted = static_cast<char>((digits ? '1' : 'a') + (J - 1));
    int found = -1;
    for (int n = from; n >= 0; --n)
      if (e->savedVerbWords[e->savedVerbEnd[n]].code[1304 - 1] == wanted) {
        found = n;
        break;
      }
    if (found < 0) return false;
    const int h2 = DigitAt(e->savedVerbWords[e->savedVerbEnd[found]].code, 1302);
    if (h < h2) return false;
    int slot = h2 + 1;
    for (int k = SaveFirst(e, found); k <= e->savedVerbEnd[found] && slot <= h; ++k)
      if (FindChar(e->savedVerbWords[k].code[0], kVerbLetters) != 0) t.slots[slot++] = e->savedVerbWords[k];
    if (slot <= h) return false;  // too few auxiliaries in that save
    if (J == 1) t.form = SaveFormCode(e, found);
    h = h2;
    --J;
    from = found - 1;
  }
  // Borrowed slots left empty: the chain's first member takes auxiliaries
  // itself, so the layout has gaps; the member stands alone.
  return h == 0;
}

// The engine's words, word count, clause start and element 1 while the
// temporary sentence is active; the destructor puts them back on every path.
class ActiveSentence {
 public:
  ActiveSentence(CEngine* e, WordRecord* slots, int16_t count, int16_t groupEnd) : e_(e) {
    words_ = e->words;
    count_ = e->wordCount;
    previous_ = e->groups.previousClauseEnd;
    start_ = e->clause.elementStart[1];
    head_ = e->clause.elementHead[1];
    e->words = slots;
    e->wordCount = count;
    e->groups.previousClauseEnd = 0;
    e->clause.elementStart[1] = 1;
    e->clause.elementHead[1] = groupEnd;
  }
  ~ActiveSentence() {
    e_->words = words_;
    e_->wordCount = count_;
    e_->groups.previousClauseEnd = previous_;
    e_->clause.elementStart[1] = start_;
    e_->clause.elementHead[1] = head_;
  }
  ActiveSentence(const ActiveSentence&) = delete;
  ActiveSentence& operator=(const ActiveSentence&) = delete;

 private:
  CEngine* e_;
  WordRecord* words_;
  int16_t count_, previous_, start_, head_;
};

// The slots are cleared before each use, not when they are lent.
struct SentenceBlock {
  CLentRecords lent;
  WordRecord* slots = nullptr;
  explicit SentenceBlock(CEngine* e) : lent(e->recordScratch, kTempRecords, sizeof(WordRecord)), slots(lent.get()) {}
  SentenceBlock(const SentenceBlock&) = delete;
  SentenceBlock& operator=(const SentenceBlock&) = delete;
  void Clear() {
    for (int i = 0; i < kTempRecords; ++i) InitWordRecord(&slots[i]);
  }
};

// One handled element k (head w) of a pass.
void SynthesizeElement(CEngine* e, SentenceBlock& block, int16_t k, bool verbPass) {
  const int16_t s = e->clause.elementStart[k];
  const int16_t w = e->clause.elementHead[k];
  if (!InSentence(e, s) || s > w) {
    SynthesizeVerbGroup(e, k);
    return;
  }
  const int c = w - s + 1;
  const char chainMark = LetterAt(e, w, 1323);
  const bool simple = chainMark == 'b' || ((chainMark == '0' || chainMark == ' ') &&
                                           static_cast<unsigned char>(LetterAt(e, w, 1304)) < 'b');
  block.Clear();
  Layout t;
  t.slots = block.slots;
  bool use = false;
  if (simple) {
    use = c <= kTempGroupMax && PlaceOwnWords(e, t, s, w, 1);
    t.placed = c;
  } else {
    use = PlaceChainMember(e, t, s, w);
  }
  while (t.form > 1000) t.form = int16_t(t.form - 1000);
  if (!use) {
    SynthesizeVerbGroup(e, k);
    return;
  }
  for (int n = 0; n < t.linkedCount; ++n) t.slots[t.placed + 1 + n] = e->words[t.linked[n]];
  WordRecord* real = e->words;
  bool copyBack = true;
  {
    ActiveSentence active(e, t.slots, int16_t(t.placed + t.linkedCount), int16_t(t.placed));
    if (verbPass && t.ownCount == 0 && t.form != 0 && !Has(e, t.placed, 1219, 'x')) {
      for (int16_t j = 1; j <= t.placed; ++j) {
        const WordRecord& r = e->words[j];
        const bool emptyFixed = r.paradigms[0] == kFixedParadigm && std::strcmp(r.translation, "#") == 0;
        if (HasOneOf(e, j, 1, kVerbLetters) && !HasNoTranslation(e, j) && !emptyFixed) {
          g_synthesisHooks.setWordFormCode(e, j, t.form);
          break;
        }
      }
    }
    SynthesizeVerbGroup(e, 1);
    if (!simple) {
      for (int16_t j = 1; j <= t.placed; ++j) KeepPlainTranslations(e, j, "");
      copyBack = g_synthesisHooks.testWordRun(e, int16_t(c), int16_t(t.placed));
    }
  }
  if (copyBack) {
    if (simple) {
      for (int j = 0; j < t.placed; ++j) CopyBack(real[s + j], t.slots[1 + j]);
    } else {
      for (int j = 0; j < c - 1; ++j) CopyBack(real[s + j], t.slots[1 + j]);
      CopyBack(real[w], t.slots[t.placed]);
    }
    for (int n = 0; n < t.linkedCount; ++n) CopyBack(real[t.linked[n]], t.slots[t.placed + 1 + n]);
  }
}

}  // namespace

void SaveClauseVerbWords(CEngine* e, int16_t first, int16_t last) {
  e->savedVerbCount = 0;
  if (first < 1) first = 1;
  if (last >= kElementSlots) last = kElementSlots - 1;
  // A save number left from an earlier clause is never read.
  for (int16_t i = first; i <= last; ++i)
    if (IsVerbElementHead(e, HeadOf(e, i))) PutLetter(e, HeadOf(e, i), kSaveMarkPosition, ' ');
  int used = 0;
  for (int16_t i = first; i <= last; ++i) {
    const int16_t head = HeadOf(e, i);
    if (!IsVerbElementHead(e, head)) continue;
    SaveGroupState(e, i);
    const int n = e->savedVerbCount;
    if (n == kSavedVerbSaves) {
      RestoreGroupState(e, i, 1, 0);
      break;
    }
    for (int16_t j = e->clause.elementStart[i]; j <= head && used < kSavedVerbSlots; ++j)
      if (InSentence(e, j)) e->savedVerbWords[++used] = e->words[j];
    e->savedVerbEnd[n] = int16_t(used);
    e->savedVerbElement[n] = i;
    PutLetter(e, head, kSaveMarkPosition, static_cast<char>('0' + n));
    e->savedVerbCount = int16_t(n + 1);
    RestoreGroupState(e, i, 1, 0);
    if (used == kSavedVerbSlots) break;
  }
}

void SynthesizeSharedVerbGroups(CEngine* e, int16_t first, int16_t last) {
  if (first < 1) first = 1;
  if (last >= kElementSlots) last = kElementSlots - 1;
  for (int16_t k = first; k <= last; ++k)
    if (IsVerbElementHead(e, HeadOf(e, k))) g_synthesisHooks.setVerbTransitivity(e, HeadOf(e, k), '-', 1);
  SentenceBlock block(e);
  if (block.slots == nullptr) return;
  int16_t R = 0;
  for (const char category : {'i', 'v'}) {
    const bool verbPass = category == 'v';
    bool firstHandled = true;
    for (int16_t k = first; k <= last; ++k) {
      const int16_t w = HeadOf(e, k);
      if (!Has(e, w, 1, category) || HasOneOf(e, w, 1277, "+-")) continue;
      SaveGroupState(e, k);
      if (verbPass) {
        if (firstHandled) {
          if (Has(e, w, 1323, 'e')) PutLetter(e, w, 1323, '0');
          else if (Has(e, w, 1323, 'c')) PutLetter(e, w, 1323, 'b');
        }
        R = k;
      }
      firstHandled = false;
      SynthesizeElement(e, block, k, verbPass);
      RestoreGroupState(e, k, 1, 0);
    }
  }
  if (R != 0) {
    const int16_t w = HeadOf(e, R);
    if (Has(e, w, 1323, 'b')) PutLetter(e, w, 1323, '0');
    else if (Has(e, w, 1323, 'c')) PutLetter(e, w, 1323, 'e');
  }
}

}  // namespace en_es
