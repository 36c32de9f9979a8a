// The merge of an accepted multi-word expression in the sentence: the anchor
// alternative A (position V, alternative a) takes the expression's grammar
// code and the first share of its English; the members at gap1 and gap2 take
// their shares, stand behind a placeholder or are folded into the anchor. The
// expression's own position P is deleted on every path.
#include <cstring>
#include <iterator>
#include <new>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"
#include "engine/spanish_english/lexical/multiword_internal.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

using multiword::CodeOf;
using multiword::SlotOf;
using multiword::Valid;

namespace {

// Verb letters of the anchor kept across its new grammar code.
constexpr int16_t kSavedVerbLetters[] = {24, 16, 130, 13, 131, 132, 133, 134, 135, 136, 137, 25};
static_assert(std::size(kSavedVerbLetters) == 12);
// Leaves out 24 and 16: those two are written into the expression's code first and reach the
// anchor when that code is copied.
constexpr int16_t kWrittenBack[] = {130, 13, 131, 132, 133, 134, 135, 136, 137, 25};
// The letters written a second time after the anchor's readings are normalised; 130 and 25 get the
// first write alone.
constexpr int16_t kRestoredTwice[] = {13, 131, 132, 133, 134, 135, 136, 137};

constexpr char kPlaceholderText[] = "@";
constexpr char kVeryMuchText[] = "very much";
constexpr char kPlaceholderCode2 = '\x0C';

int16_t I16(int v) { return static_cast<int16_t>(v); }

// Working state shared by the steps. Positions are sentence indexes and -1 means none; a, cur1 and
// cur2 are alternative indexes inside V, gap1 and gap2. Insert and delete through the methods
// here, because they move the four positions along with the sentence; a direct edit must correct
// them by hand, as Finish does.
struct CSentenceMerge {
  CEngine* e;
  int16_t V, a, P, gap1, cur1, gap2, cur2;
  char kind = '0', subKind = '0';
  // Feature rows collected from the anchor, later copied whole over the features of the
  // expression's readings.
  FeatureMatrix rows = {};
  int16_t saved[std::size(kSavedVerbLetters)] = {};
  bool placeholder = false;  // a placeholder stands at gap1 - 1 (or V + 1)
  CWord* anchor = nullptr;   // A itself, which keeps its identity through the edits

  CWordSlot* Slot(int p) const { return Valid(e, p) ? SlotOf(e, p) : nullptr; }
  // Null for a bad position as well as for a bad index, so callers may pass -1 for a slot that
  // does not exist and test the result once.
  CWord* Alt(int p, int j) const {
    CWordSlot* s = Slot(p);
    return s != nullptr && j >= 0 && j < s->Count() ? s->GetAt(j) : nullptr;
  }
  CWord* Current(int p) const {
    CWordSlot* s = Slot(p);
    return s != nullptr ? Alt(p, s->current) : nullptr;
  }
  CWord* A() const { return Alt(V, a); }
  CWord* Expression() const { return Current(P); }
  CHomonym* ExpressionReading() const { return Expression() != nullptr ? FirstHomonym(Expression()) : nullptr; }
  int16_t SlotCurrent(int p) const { return Slot(p) != nullptr ? Slot(p)->current : -1; }

  // With clear false the new rows are collected into a matrix that still holds those of earlier
  // calls; AnchorTakesCode relies on this to keep what PrepareMembers gathered.
  void GatherRows(CWord* w, bool clear) {
    if (clear) std::memset(&rows, 0, sizeof rows);
    if (w != nullptr) CollectFeatures(e, w, &rows, 'v');
  }
  void SetRows(CHomonym* h) const {
    if (h != nullptr) std::memcpy(&h->features, &rows, sizeof rows);
  }
  // Looks up by letter, not by index. The result is 0 for a letter outside the list and also
  // before AnchorTakesCode has filled the array, so the steps that use it must come later.
  int16_t Saved(int16_t k) const {
    for (size_t i = 0; i < std::size(kSavedVerbLetters); ++i)
      if (kSavedVerbLetters[i] == k) return saved[i];
    return 0;
  }
  void WriteBack(CWord* w, const int16_t* letters, size_t count) const {
    for (size_t i = 0; i < count; ++i) WordSetCodeOfClass(e, w, 'v', letters[i], static_cast<char>(Saved(letters[i])));
  }

  // Records: the record of x merges into y's (spans by their order).
  void MergeRecord(CWord* x, int px, CWord* y, int py) const {
    // px and py serve purely for ordering: they are sentence positions when two members merge and
    // alternative indexes when two readings of one slot merge. Either way y is the word that
    // stays.
    if (x == nullptr || y == nullptr || x == y) return;
    if (px < py) {
      e->wordInfo.MergeSpans(x->wordId, y->wordId);
    } else {
      e->wordInfo.InheritSpan(y->wordId, x->wordId);
    }
  }
  void MergePositionRecord(int from, int into) const { MergeRecord(Current(from), from, Current(into), into); }
  // The alternatives of p other than its current one (or only those after it)
  // merge into the current one.
  void MergeAlternativesIntoCurrent(int p, bool afterOnly) const {
    CWordSlot* s = Slot(p);
    if (s == nullptr) return;
    for (int j = afterOnly ? s->current + 1 : 0; j < s->Count(); ++j)
      if (j != s->current) MergeRecord(s->GetAt(j), j, s->GetAt(s->current), s->current);
  }

  // Position edits that the local positions follow.
  void Delete(int p) {
    // A local equal to p becomes -1 and those behind it move down. With V=2, gap1=4, gap2=5, P=7,
    // Delete(4) leaves V=2, gap1=-1, gap2=4, P=6. cur1 and cur2 are not touched, so a caller that
    // points gap1 elsewhere must set cur1 too.
    if (!Valid(e, p)) return;
    DeleteWordAt(e, I16(p));
    for (int16_t* q : {&V, &P, &gap1, &gap2}) {
      if (*q == p) {
        *q = -1;
      } else if (*q > p) {
        --*q;
      }
    }
  }
  // Also the normal last step of Finish and Fold, not just the way out on failure. Afterwards P is
  // -1, so Expression() gives null.
  void Abandon() { Delete(P); }

  bool InsertPlaceholder(int at, const CWord* model, char cls, const char* text);
};

// Empties the frames a reading copied from its model, allocating the tables it lacks. A failed
// allocation leaves the pointer null, so readers must test it. An existing valencyFrame is not
// zeroed as a whole: just the two positions of entry 0 are reset.
void ClearFrames(CHomonym* h) {
  std::memset(h->governments, 0, sizeof h->governments);
  if (h->nounFrames == nullptr) h->nounFrames = new (std::nothrow) GovernmentFrame[kNounFrameEntries];
  if (h->nounFrames != nullptr) std::memset(h->nounFrames, 0, sizeof(GovernmentFrame) * kNounFrameEntries);
  if (h->clauseGovernments == nullptr)
    h->clauseGovernments = new (std::nothrow) ClauseGovernment[kClauseGovernmentEntries];
  if (h->clauseGovernments != nullptr)
    std::memset(h->clauseGovernments, 0, sizeof(ClauseGovernment) * kClauseGovernmentEntries);
  if (h->valencyList == nullptr) h->valencyList = new (std::nothrow) ValencySlot[kValencyListEntries];
  if (h->valencyList != nullptr) std::memset(h->valencyList, 0, sizeof(ValencySlot) * kValencyListEntries);
  if (h->verbFrames == nullptr) h->verbFrames = new (std::nothrow) VerbFrame[kVerbFrameEntries];
  if (h->verbFrames != nullptr) std::memset(h->verbFrames, 0, sizeof(VerbFrame) * kVerbFrameEntries);
  if (h->valencyFrame == nullptr) {
    h->valencyFrame = new (std::nothrow) ValencySlot[kValencyFrameEntries];
    if (h->valencyFrame != nullptr) std::memset(h->valencyFrame, 0, sizeof(ValencySlot) * kValencyFrameEntries);
  }
  if (h->valencyFrame != nullptr) {
    h->valencyFrame[0].argumentPos = 0;
    h->valencyFrame[0].predicatePos = 0;
  }
}

// A new position at `at` made from a copy of `model`, reduced to one fixed
// translation, with a blank code of class cls.
bool CSentenceMerge::InsertPlaceholder(int at, const CWord* model, char cls, const char* text) {
  if (model == nullptr || at < 0 || InsertWordAt(e, I16(at), model) == 0) return false;
  // A local standing exactly at the insertion point moves too. Inserting at gap1=4 puts the
  // placeholder at 4 and the old member at 5, which is what gap1 then names; a local of -1 stays
  // -1.
  for (int16_t* q : {&V, &P, &gap1, &gap2})
    if (*q >= at) ++*q;
  CHomonym* h = SetTranslationAt(e, I16(at), text);
  CWord* w = GetWordAt(e, I16(at));
  // The position is already in the sentence and the locals have moved, so the insertion counts as
  // done even without a reading to blank.
  if (h == nullptr || w == nullptr) return true;
  // The fill covers indexes 0 to 29; indexes 31 and 32, which a noun needs, lie beyond it and are
  // set one by one below.
  std::memset(h->grammarCode, '0', 30);
  h->partOfSpeech = cls;
  h->grammarCode[0] = cls;
  // The model's features must go, since the placeholder has another class. For 'n' and 'a' the
  // matrix is decoded again from the new code; for 'd' it stays zero.
  std::memset(&h->features, 0, sizeof h->features);
  ClearFrames(h);
  if (cls == 'n' || cls == 'a') {
    h->grammarCode[2] = kPlaceholderCode2;
    if (cls == 'n') {
      h->grammarCode[8] = 'x';
      h->grammarCode[31] = '0';
      h->grammarCode[32] = '0';
      h->grammarCode[18] = ' ';
    }
    DecodeFeatureMatrix(w, h);
  }
  // Tells Distribute to remove the real members and give the member share to the placeholder
  // instead.
  placeholder = true;
  return true;
}

// Does nothing when either word is null, so callers can pass the result of a look-up directly. The
// flag adds a second pass over columns 7 and 6 after the one over 2 and 1.
void Unify(CSentenceMerge& m, CWord* verb, CWord* other, char otherClass, bool withColumns76) {
  if (verb == nullptr || other == nullptr) return;
  UnifyFeatures(m.e, verb, 'v', other, otherClass, '&', 2, 1, -1, -1);
  if (withColumns76) UnifyFeatures(m.e, verb, 'v', other, otherClass, '&', 7, 6, -1, -1);
}

// The placeholder's current alternative takes the word id of gap2's current
// alternative (after the records were merged), else that of `fallback`.
void PlaceholderTakesId(CSentenceMerge& m, int placeholderPos, int member, bool allOtherAlternatives,
                        CWord* fallback) {
  // With a valid gap2 the member's record and those of gap2's alternatives are merged first and
  // the id is copied last, so the placeholder points at the finished record. Without gap2 the id
  // comes from the fallback, or stays as it was if that is null.
  CWord* p = m.Current(placeholderPos);
  if (Valid(m.e, m.gap2)) {
    if (member != m.V) m.MergePositionRecord(member, m.gap2);  // the anchor keeps its record
    m.MergeAlternativesIntoCurrent(m.gap2, !allOtherAlternatives);
    if (p != nullptr && m.Current(m.gap2) != nullptr) p->wordId = m.Current(m.gap2)->wordId;
  } else if (p != nullptr && fallback != nullptr) {
    p->wordId = fallback->wordId;
  }
}

// Step 1, by sub-kind and kind. false: the expression is abandoned.
bool PrepareMembers(CSentenceMerge& m) {
  // Each sub-kind readies the members for its later path: '1' for Fold, the others for Distribute.
  // Positions may change here, so words must be fetched again afterwards; the caller checks V, the
  // anchor and the expression once more for that reason.
  CEngine* e = m.e;
  CWordSlot* anchorSlot = m.Slot(m.V);
  CWord* firstOfV = m.Alt(m.V, 0);
  CWord* currentOfV = m.Current(m.V);
  const bool gap1Valid = Valid(e, m.gap1);
  switch (m.subKind) {
    case '1': {
      // A non-finite first alternative is not unified with the member; the anchor alternative is
      // unified in either case.
      CWord* target = WordIsNonFinite(e, firstOfV) == 0 ? firstOfV : nullptr;
      CWord* member = nullptr;
      char memberClass = 'v';
      // A participle among V's own readings takes precedence over an adjective at gap1; with
      // neither, the features stay as they are.
      if (currentOfV != nullptr && WordIsParticiple(e, currentOfV) != 0) {
        member = currentOfV;
      } else if (gap1Valid && m.Current(m.gap1) != nullptr && WordIsAdjective(e, m.Current(m.gap1)) != 0) {
        member = m.Current(m.gap1);
        memberClass = 'a';
      }
      if (member != nullptr) {
        if (target != nullptr) {
          Unify(m, target, member, memberClass, false);
          m.GatherRows(target, true);
        }
        Unify(m, m.A(), member, memberClass, false);
        m.GatherRows(m.A(), true);
      }
      FillPhraseGaps(e, m.gap1, &m.cur1, m.P);
      return true;
    }
    case '2': {
      const bool gap2Valid = Valid(e, m.gap2);
      // A lone adverb member needs no placeholder: it stays in place and takes its share directly.
      if (!gap2Valid && IsAdverbAt(e, m.gap1) != 0) return true;
      const bool excused = m.kind == '5' || m.kind == '4' ||
                           (m.kind == '2' && (IsAdjectiveAt(e, m.gap1) != 0 || IsNounAt(e, m.gap1) != 0));
      // Without gap2, kinds '5' and '4' go on regardless, and kind '2' goes on if gap1 is an
      // adjective or a noun. Any other kind gives up the merge here, before the sentence has been
      // changed.
      if (!excused && !gap2Valid) return false;
      CWord* member = m.Alt(m.gap1, m.cur1);
      if (anchorSlot != nullptr && m.a < anchorSlot->current && m.kind == '4' && IsParticipleAt(e, m.V) != 0) {
        Unify(m, firstOfV, currentOfV, 'v', true);
      } else if (m.kind == '4' && member != nullptr && WordIsAdjective(e, member) != 0) {
        Unify(m, firstOfV, member, 'a', true);
        ApplyFeatureOp(e, firstOfV, 'v', '-', 2, 4, -1, 0, -1, 0, -1, 0);
        ApplyFeatureOp(e, firstOfV, 'v', '-', 7, 4, -1, 0, -1, 0, -1, 0);
      }
      // A member on the anchor itself gets the placeholder behind it, at V + 1; otherwise the
      // placeholder takes the member's place and pushes it back by one.
      const int at = m.gap1 == m.V ? m.V + 1 : m.gap1;
      // Fetched before the insertion, while gap1 still names the old position; its id is the
      // fallback when there is no gap2.
      CWord* lastOfGap1 = m.Alt(m.gap1, m.Slot(m.gap1) != nullptr ? m.Slot(m.gap1)->Count() - 1 : -1);
      CWord model = m.Current(m.gap1) != nullptr ? CWord(*m.Current(m.gap1)) : CWord();
      if (m.Current(m.gap1) == nullptr || !m.InsertPlaceholder(at, &model, 'd', kPlaceholderText)) return true;
      PlaceholderTakesId(m, at, m.gap1, false, lastOfGap1);
      return true;
    }
    case '3': {
      int g = m.gap1;
      // Kind '5' gets a noun placeholder in front of the member, kind '3' works on the member
      // directly, and every other kind is abandoned.
      if (m.kind == '5') {
        CWord* lastOfGap1 = m.Alt(m.gap1, m.Slot(m.gap1) != nullptr ? m.Slot(m.gap1)->Count() - 1 : -1);
        if (firstOfV == nullptr) return false;
        CWord model(*firstOfV);
        const int at = m.gap1;
        if (!m.InsertPlaceholder(at, &model, 'n', kPlaceholderText)) return false;
        // The insertion has moved gap1: with the member at 4, the placeholder now stands at 4 and
        // g is 5, so the noun filter below still hits the member.
        g = m.gap1;  // the old member, behind the placeholder
        PlaceholderTakesId(m, at, g, false, lastOfGap1);
      } else if (m.kind != '3') {
        return false;
      }
      KeepNounReadingAt(e, I16(g));
      SetCodeOfClassAt(e, I16(g), 'n', 433, 'O');
      return true;
    }
    case '4':
      if (m.kind == '2' || m.kind == '3' || m.kind == '5') {
        // Adverbs between anchor and member are filtered before the insertion, while gap1 still
        // bounds the stretch that belongs to the sentence's own words.
        for (int q = m.V + 1; q < m.gap1; ++q)
          if (IsAdverbAt(e, I16(q)) != 0) KeepByShortCodeAt(e, I16(q), "\xF7");
        if (firstOfV == nullptr) return true;
        CWord model(*firstOfV);
        const int at = m.gap1;
        if (!m.InsertPlaceholder(at, &model, 'a', kPlaceholderText)) return true;
        // Must follow the insertion, because gap1 and P have both moved by then; cur1 is passed by
        // address so that it can be updated.
        FillPhraseGaps(e, m.gap1, &m.cur1, m.P);
        PlaceholderTakesId(m, at, m.gap1, true, nullptr);
        // The call above had no fallback, so without gap2 the id is taken here from the member,
        // once its other alternatives are merged into the current one.
        if (!Valid(e, m.gap2)) {
          m.MergeAlternativesIntoCurrent(m.gap1, false);
          CWord* p = m.Current(at);
          if (p != nullptr && m.Current(m.gap1) != nullptr) p->wordId = m.Current(m.gap1)->wordId;
        }
      } else if (m.kind == '4') {
        int d = m.gap1;
        // A participle anchor with several alternatives absorbs a member standing after it. The
        // records are merged before the deletion, since the merge finds its words by position;
        // gap1 is set afterwards, because Delete has just made it -1.
        if (m.a == 0 && anchorSlot != nullptr && anchorSlot->Count() > 1 && IsParticipleAt(e, m.V) != 0 &&
            gap1Valid && m.gap1 > m.V) {
          m.MergePositionRecord(m.gap1, m.V);
          m.Delete(m.gap1);
          m.gap1 = m.V;
          m.cur1 = m.SlotCurrent(m.V);
          if (Valid(e, m.gap2)) {
            m.MergePositionRecord(m.gap2 - 1, m.V);
            const int16_t gone = I16(m.gap2 - 1);
            m.gap2 = -1;
            m.Delete(gone);
          }
          d = m.V;
        }
        // d is the member's position, or V if the member was absorbed; cur1 then picks V's current
        // alternative.
        CWord* member = m.Alt(d, m.cur1);
        if (member == nullptr) return true;
        if (IsAdjectiveAt(e, I16(d)) != 0) {
          for (int r = 0; r < member->homonyms.Count(); ++r) {
            FeatureMatrix& f = member->homonyms.GetAt(r)->features;
            // The used rows end at the first one whose number column is 0; rows after it are left
            // alone.
            for (int row = 0; row < kFeatureRows && f[row][kFeatureNumber] != 0; ++row)
              f[row][kFeatureVerbForm] = 2048;
          }
        }
        CHomonym* source = m.ExpressionReading();
        if (source == nullptr) return true;
        // The member takes the expression's code the way the anchor does later: its own letters 24
        // and 16 are put into the expression first, so the copy hands them back. AnchorTakesCode
        // then overwrites both with the anchor's values, so this has to run before it.
        m.SetRows(source);
        WordSetCodeOfClass(e, m.Expression(), 'v', 24, static_cast<char>(WordGetVerbCode24(e, member)));
        WordSetCodeOfClass(e, m.Expression(), 'v', 16, static_cast<char>(WordGetCodeOfClass(e, member, 'v', 16)));
        member->SetGrammarCode(source->grammarCode, kGrammarCodeSize);
        NormalizeHomonymsLight(e, member);
      }
      return true;
    case '5':
      return m.kind == '5';
    default:
      return true;
  }
}

// Step 2: the anchor takes the expression's code.
void AnchorTakesCode(CSentenceMerge& m) {
  // Order matters. The anchor's letters are read before SetGrammarCode replaces its code. Letters
  // 24 and 16 travel inside the expression's code, the other ten are written back after the copy,
  // and eight of them once more after normalising.
  CEngine* e = m.e;
  CWord* A = m.A();
  CWord* P = m.Expression();
  if (A == nullptr || P == nullptr || m.ExpressionReading() == nullptr) return;
  P->caseMark = A->caseMark;
  m.GatherRows(A, false);
  for (size_t i = 0; i < std::size(kSavedVerbLetters); ++i)
    m.saved[i] = WordGetCodeOfClass(e, A, 'v', kSavedVerbLetters[i]);
  m.SetRows(m.ExpressionReading());
  WordSetCodeOfClass(e, P, 'v', 24, static_cast<char>(m.Saved(24)));
  WordSetCodeOfClass(e, P, 'v', 16, static_cast<char>(m.Saved(16)));
  A->SetGrammarCode(m.ExpressionReading()->grammarCode, kGrammarCodeSize);
  m.WriteBack(A, kWrittenBack, std::size(kWrittenBack));
  NormalizeHomonymsLight(e, A);
  m.WriteBack(A, kRestoredTwice, std::size(kRestoredTwice));
}

// Looks through every reading, so one flagged frame in any of them is enough.
bool HasFlaggedFrameOfKind(const CWord* A, char kind) {
  for (int r = 0; r < A->homonyms.Count(); ++r)
    for (const GovernmentFrame& g : A->homonyms.GetAt(r)->governments)
      if ((g.govFlags & 2) != 0 && g.govCode == kind) return true;
  return false;
}

// An entry counts if its third value is set; readings without a valency table are passed over.
bool HasValencyMark(const CWord* A, char mark) {
  for (int r = 0; r < A->homonyms.Count(); ++r) {
    const ValencySlot* f = A->homonyms.GetAt(r)->valencyFrame;
    for (int i = 0; f != nullptr && i < kValencyFrameEntries; ++i)
      if (f[i].values[2] != 0 && f[i].mark == mark) return true;
  }
  return false;
}

// Step 3: the frames the anchor and a noun member share.
void SettleFrames(CSentenceMerge& m) {
  // Sub-kind '4' gives each anchor reading the default valency and stops. For kind '3' with
  // sub-kind '3', what the anchor already governs is removed from the noun member, so the same
  // complement is not claimed by both.
  CWord* A = m.A();
  if (A == nullptr) return;
  if (m.subKind == '4') {
    for (int r = 0; r < A->homonyms.Count(); ++r) multiword::SetDefaultValency(A->homonyms.GetAt(r));
    return;
  }
  CWord* member = m.Current(m.gap1);
  if (m.kind != '3' || m.subKind != '3' || member == nullptr) return;
  for (int r = 0; r < member->homonyms.Count(); ++r) {
    CHomonym* h = member->homonyms.GetAt(r);
    for (int i = 0; h->valencyFrame != nullptr && i < kValencyFrameEntries; ++i)
      if (HasValencyMark(A, h->valencyFrame[i].mark)) {
        h->valencyFrame[i].values[0] = 0;
        h->valencyFrame[i].mark = 0;
      }
    for (GovernmentFrame& g : h->governments)
      if (HasFlaggedFrameOfKind(A, g.govCode)) g.govCode = 0;
  }
}

// Step 4: a "de" complement after the member keeps its preposition.
void MarkComplementPreposition(CSentenceMerge& m) {
  // The complement is sought directly behind the last member. With gap2=6 the preposition must
  // stand at 7 and a noun at 8; if the sentence ends before 8, nothing is marked.
  CEngine* e = m.e;
  if ((m.kind != '3' && m.kind != '5') || m.subKind == '3' || m.subKind == '5') return;
  const int base = Valid(e, m.gap2) ? m.gap2 : m.gap1;
  if (!Valid(e, base) || !Valid(e, base + 2)) return;
  if (GetPrepositionCode3At(e, I16(base + 1)) == 'd' && IsNounAt(e, I16(base + 2)) != 0)
    WordSetCodeOfClass(e, m.Current(base + 1), 'p', 10, 'X');
}

// Step 5: a participle anchor keeps one alternative.
void FoldParticipleAnchor(CSentenceMerge& m) {
  CEngine* e = m.e;
  if (m.a != 0 || m.kind != '4' || m.subKind == '4' || IsParticipleAt(e, m.V) == 0) return;
  // Alternative 1 is merged into alternative 0 and then deleted, so three alternatives take two
  // passes. The record goes first because the word is gone after the deletion. A refused deletion
  // ends the loop, which would otherwise repeat forever.
  while (m.Slot(m.V) != nullptr && m.Slot(m.V)->Count() >= 2) {
    m.MergeRecord(m.Alt(m.V, 1), 1, m.Alt(m.V, 0), 0);
    if (DeleteAlternative(e, m.V, 1) == 0) break;
  }
  m.cur1 = 0;
}

// Step 6, item 3: alternatives repeated from the window are dropped.
void DropRepeatedReadings(CSentenceMerge& m, int rangeEnd) {
  // s walks the phrase window, which holds one entry per alternative, so it advances by the count
  // each slot had before deletions. If V + 1 starts at entry 1 with three alternatives, V + 2
  // starts at entry 4 even if some were dropped.
  CEngine* e = m.e;
  int s = 1;
  for (int k = m.V + 1; k <= rangeEnd && s < kPhraseWordMax; ++k) {
    CWordSlot* slot = m.Slot(k);
    if (slot == nullptr) break;
    const int had = slot->Count();
    if (e->phraseWords[s].mark != 0 && had > 1) {
      // Runs downwards so that a deletion does not shift the alternatives still to be compared.
      // Those removed lie before the current one, hence cur1 or cur2 drops by one with each.
      for (int j = slot->current - 1; j >= 0; --j) {
        CHomonym* first = FirstHomonym(slot->GetAt(j));
        if (first == nullptr || std::strcmp(first->lemma, e->phraseWords[s].text) != 0) continue;
        if (DeleteAlternative(e, I16(k), I16(j)) == 0) continue;
        if (k == m.gap1) --m.cur1;
        if (k == m.gap2) --m.cur2;
      }
    }
    s += had;
  }
}

// The member share of the distribution on alternative alt of position p.
void MemberShare(CSentenceMerge& m, int p, int alt, int r, CHomonym* source, int from, int to, bool more,
                 bool carrierOnEvery) {
  // Gives the member translations from up to but not including to as its reading r. The one-time
  // preparation happens on the first pass; a missing alternative or one without readings is
  // skipped silently.
  CWord* M = m.Alt(p, alt);
  if (M == nullptr || M->homonyms.Count() == 0) return;
  if (r == 0) multiword::PrepareShare(M);
  CHomonym* first = M->homonyms.GetAt(0);
  // Has to compare before the share is taken, while the noun's own first translation can still be
  // set against the expression's.
  if (WordIsNoun(m.e, M) != 0 && first->Count() > 0 && from < source->Count() &&
      std::strcmp(first->GetAt(0)->text, source->GetAt(from)->text) != 0)
    first->grammarCode[65] = '0';
  multiword::TakeSection(m.e, M, r, source, from, to, false, more, nullptr, false);
  CHomonym* reading = r < M->homonyms.Count() ? M->homonyms.GetAt(r) : nullptr;
  if (reading != nullptr && carrierOnEvery)
    for (int t = 0; t < reading->Count(); ++t) ApplyShortCodeCarrier(reading, t);
}

// Step 6 item 4: the anchor's share; T is A or, with sub-kind '4' and the
// member on the anchor itself, the anchor slot's first alternative.
void AnchorShare(CSentenceMerge& m, int r, CHomonym* source, int b1, bool more, int16_t* savedForm) {
  CWord* A = m.A();
  // When T is not the anchor, the anchor is still prepared and still supplies the saved form,
  // while the translations are written into T.
  CWord* T = m.subKind == '4' && m.gap1 == m.V ? m.Alt(m.V, 0) : A;
  if (A == nullptr || T == nullptr) return;
  if (T == A) return multiword::TakeSection(m.e, A, r, source, 0, b1, r == 0, more, savedForm, true);
  if (r == 0) multiword::PrepareShare(A);
  CHomonym* first = FirstHomonym(A);
  const int f = first != nullptr && first->firstIndex > 0 ? first->firstIndex : 0;
  if (first != nullptr && first->Count() > 0) *savedForm = first->GetAt(0)->form;
  // Another reading of the expression follows, so a copy is appended for the next pass to fill at
  // r + 1.
  if (more && r < T->homonyms.Count()) T->homonyms.Append(new CHomonym(*T->homonyms.GetAt(r)));
  CHomonym* reading = r < T->homonyms.Count() ? T->homonyms.GetAt(r) : nullptr;
  if (reading == nullptr) return;
  for (int k = 0; k < b1 && k < source->Count(); ++k) {
    const int at = m.a != 0 ? k : f + k;
    // A write may fall at most one past the last translation, so no hole arises: with two
    // translations, index 2 is accepted and index 3 ends the loop.
    if (at > reading->Count()) break;
    reading->SetAt(at, NewTranslationVariant(source->GetAt(k)->text, source->GetAt(k)->code, source->GetAt(k)->form));
  }
  std::strncpy(reading->shortCode, source->shortCode, kShortCodeMax);
  // strncpy writes no terminator when the source fills the whole length.
  reading->shortCode[kShortCodeMax] = '\0';
}

// Deletes the mark byte at the front of translation t.
void TakeMark(CHomonym* h, int t) {
  if (t < 0) return;
  char* text = h->GetAt(t)->text;
  // strlen of the old text equals the length of the rest plus its terminator: for a mark followed
  // by "ab", three bytes move, "ab" and the zero. A negative t means that no mark was found.
  std::memmove(text, text + 1, std::strlen(text));
}

// Step 6: one pass per reading of the expression. false: abandoned.
bool Distribute(CSentenceMerge& m, int16_t* savedForm) {
  // Each pass reads the expression's first reading and removes it at the end, so r counts the
  // target reading while the source stays at index 0. The last reading is left in place.
  CEngine* e = m.e;
  bool cleaned = false;
  for (int r = 0; m.ExpressionReading() != nullptr; ++r) {
    CHomonym* source = m.ExpressionReading();
    // The marks split the translations into [0, b1) for the anchor, [b1, b2) for gap1 and [b2,
    // count) for gap2. With five translations, b1=2 and b2=4, the anchor gets 0 and 1, gap1 gets 2
    // and 3, and gap2 gets 4.
    int b1 = FindSectionMark(*source, 1);
    TakeMark(source, b1);
    int b2 = b1 >= 0 ? FindSectionMark(*source, b1 + 1) : -1;
    TakeMark(source, b2);
    const int count = source->Count();
    bool fits = true;
    // Without marks the split must be one translation per word: exactly two, or three for sub-kind
    // '5'. In the latter case b1=1, count equals 1 + 2 and b2=2, so each word gets one.
    if (b1 < 0) {
      fits = count == (m.subKind == '5' ? 3 : 2);
      b1 = 1;
    }
    if (fits && b2 < 0) {
      b2 = count;
      if (m.subKind == '5') {
        fits = count == b1 + 2;
        b2 = count - 1;
      }
    }
    // A first reading that cannot be split abandons the merge. A later one just ends the
    // distribution, and the shares already handed out stand.
    if (!fits) {
      if (m.kind == '5' && m.subKind == '4' && IsAdjectiveAt(e, I16(m.V + 1)) != 0) m.Delete(m.V + 1);
      if (r == 0) return false;
      return true;
    }
    int rangeEnd = Valid(e, m.gap2) ? m.gap2 : m.gap1;
    // Done once, on the first reading that fits. With the placeholder at 4, the member at 5 and
    // gap2 at 7, positions 7, 6 and 5 are deleted from the back, so the lower indexes stay valid,
    // and gap1 becomes 4. cur1 then restarts at 0.
    if (m.placeholder && !cleaned) {
      cleaned = true;
      if (Valid(e, m.gap2))
        for (int q = m.gap2; q > m.gap1; --q) m.Delete(q);
      if (m.gap1 != m.V && Valid(e, m.gap1)) {
        const int16_t member = m.gap1;
        m.Delete(member);
        m.gap1 = I16(member - 1);  // the placeholder
        m.cur1 = 0;
      }
      m.gap2 = -1;
      rangeEnd = m.gap1;
    }
    DropRepeatedReadings(m, rangeEnd);
    // Taken before the shares, which need to know whether to prepare a reading for the next pass.
    const bool more = m.Expression()->homonyms.Count() > 1;
    AnchorShare(m, r, source, b1, more, savedForm);
    MemberShare(m, m.gap1, m.cur1, r, source, b1, b2, more, true);
    if (Valid(e, m.gap2)) {
      if (b2 < count) {
        MemberShare(m, m.gap2, m.cur2, r, source, b2, count, more, false);
        CWord* N = m.Alt(m.gap2, m.cur2);
        CHomonym* reading = N != nullptr && r < N->homonyms.Count() ? N->homonyms.GetAt(r) : nullptr;
        // The noun at gap2 starts without noun frames; the table is allocated if missing, and a
        // failed allocation is tolerated.
        if (reading != nullptr && m.subKind == '5') {
          if (reading->nounFrames == nullptr) reading->nounFrames = new (std::nothrow) GovernmentFrame[kNounFrameEntries];
          if (reading->nounFrames != nullptr)
            std::memset(reading->nounFrames, 0, sizeof(GovernmentFrame) * kNounFrameEntries);
          reading->grammarCode[31] = '0';
        }
      } else {
        // No translations are left for gap2, so it and everything down to gap1 is removed, the
        // words in between included. top keeps the position because gap2 is reset first.
        const int top = m.gap2;
        m.gap2 = -1;
        for (int q = top; q > m.gap1; --q) m.Delete(q);
      }
    }
    if (!more) break;
    m.Expression()->homonyms.RemoveAt(0);
  }
  return true;
}

// Step 7: the anchor's form, a participle or adjective member joined or split
// off, and the expression word deleted.
void Finish(CSentenceMerge& m, int16_t savedForm) {
  CEngine* e = m.e;
  // Uses the stored pointer, not the position; FoldParticipleAnchor keeps alternative 0, so the
  // word is still the same one. The saved form is put back because the anchor's translations have
  // been replaced.
  CWord* A = m.anchor;
  SetWordObjectForm(e, A, savedForm);
  CHomonym* first = A != nullptr ? FirstHomonym(A) : nullptr;
  const int16_t code = first != nullptr && first->Count() > 0 ? first->GetAt(0)->code : 0;
  if (m.kind == '4' && m.subKind == '4' && Valid(e, m.gap1)) {
    const int h = m.gap1;
    if (h != m.V && IsAdjectiveAt(e, I16(h)) == 0) {
      if (code == g_flexHeader[17] + 70) SetVerbCode16PAt(e, I16(h));
      if (h > m.V && IsSeparatorAt(e, I16(h - 1)) == 0 && JoinPositionRange(e, m.V, I16(h), I16(h)) != nullptr) {
        if (m.a == 0 && m.Slot(m.V) != nullptr) m.Slot(m.V)->second = m.Slot(m.V)->current;
        // The join does not go through Delete, so P is corrected by hand: with V=2, h=4 and P=7,
        // two positions vanish and P becomes 5.
        m.P = I16(m.P - (h - m.V));
      }
    } else if (h == m.V && IsAdjectiveParadigm(code) != 0 && m.a > 0) {
      // The member is an alternative of the anchor's own slot and is split off into a position
      // behind V, which moves P up by one.
      DuplicatePositionAfter(e, m.V, m.a);
      ++m.P;
    }
  }
  if (first != nullptr) first->phraseMark[0] = '\0';
  m.Abandon();
}

// Step 8: the fold. Alternative a of V becomes a copy of the expression word,
// the members are deleted into it.
void Fold(CSentenceMerge& m) {
  // The expression word is completed with the anchor's form, features and letters while it still
  // stands at P; a copy then replaces the anchor alternative. The copy must be made before P is
  // deleted.
  CEngine* e = m.e;
  CWord* A = m.A();
  CWord* P = m.Expression();
  if (A == nullptr || P == nullptr) return m.Abandon();
  CHomonym* first = FirstHomonym(A);
  if (first != nullptr && first->Count() > 0) SetWordForm(e, m.P, first->GetAt(0)->form);
  for (int r = 0; r < P->homonyms.Count(); ++r) m.SetRows(P->homonyms.GetAt(r));
  WordSetCodeOfClass(e, P, 'v', 24, static_cast<char>(m.Saved(24)));
  CWordSlot* anchorSlot = m.Slot(m.V);
  const bool participle = IsParticipleAt(e, m.V) != 0;
  // A participle reading behind the anchor alternative is unified into the expression and letter
  // 16 is left alone; otherwise the saved letter is written if the anchor is alternative 0 or V is
  // no participle.
  if (anchorSlot != nullptr && m.a < anchorSlot->current && m.kind == '4' && participle) {
    Unify(m, P, m.Current(m.V), 'v', true);
  } else if (m.a == 0 || !participle) {
    WordSetCodeOfClass(e, P, 'v', 16, static_cast<char>(m.Saved(16)));
  }
  if ((m.kind == '4' || m.kind == '2') && Valid(e, m.gap1)) {
    CWord* member = m.Alt(m.gap1, m.cur1);
    CHomonym* h = member != nullptr ? FirstHomonym(member) : nullptr;
    // The member's "very" would be lost with its position, so a word of its own is placed after
    // the anchor to carry it.
    if (h != nullptr && h->firstIndex == 1 && h->Count() > 0 && std::strcmp(h->GetAt(0)->text, "very") == 0) {
      CWord model(*member);
      m.InsertPlaceholder(m.V + 1, &model, 'd', kVeryMuchText);
      m.placeholder = false;
    }
  }
  // Fetched again because the insertion may have moved P and changed the slots.
  P = m.Expression();
  A = m.A();
  if (P == nullptr || A == nullptr) return m.Abandon();
  if (m.Current(m.V) != nullptr) P->wordId = m.Current(m.V)->wordId;
  WordSetCodeOfClass(e, P, 'v', 25, static_cast<char>(WordGetCodeOfClass(e, A, 'v', 25)));
  CWord* copy = new (std::nothrow) CWord(*P);
  // The built text is the look-up's last token and the headword's rest; the
  // anchor keeps its own.
  if (copy != nullptr) std::memcpy(copy->text, A->text, sizeof copy->text);
  if (copy != nullptr && m.Slot(m.V)->SetAt(m.a, copy) != 0) NormalizeHomonymsLight(e, m.Alt(m.V, m.a));
  m.Abandon();
  // The record is merged into the anchor before the member goes. Deleting gap1 moves gap2 along,
  // so the second block still finds its word; a member on the anchor itself is left, as it is the
  // merged word.
  if (Valid(e, m.gap1) && m.gap1 != m.V) {
    m.MergeRecord(m.Current(m.gap1), m.gap1, m.A(), m.V);
    m.Delete(m.gap1);
  }
  if (Valid(e, m.gap2) && m.gap2 != m.V) {
    m.MergeRecord(m.Current(m.gap2), m.gap2, m.A(), m.V);
    m.Delete(m.gap2);
  }
}

}  // namespace

void MergePhraseInSentence(CEngine* e, int16_t V, int16_t a, int16_t P, int16_t gap1, int16_t cur1, int16_t gap2,
                           int16_t cur2) {
  // The guard returns with the sentence untouched; from here on each exit goes through the
  // deletion of P.
  if (e == nullptr || e->wordList != nullptr || e->sentence == nullptr) return;
  CSentenceMerge m{e, V, a, P, gap1, cur1, Valid(e, gap2) ? gap2 : int16_t{-1}, cur2};
  if (!Valid(e, P) || m.A() == nullptr || !Valid(e, gap1) || m.ExpressionReading() == nullptr) return m.Abandon();
  m.anchor = m.A();
  // Both codes are read now and kept, since the expression's code is altered and its readings are
  // removed on the way.
  m.kind = CodeOf(e, P, kPhraseKindPos);
  m.subKind = CodeOf(e, P, kPhraseSubKindPos);
  // Starts the matrix from the anchor's rows, before PrepareMembers can unify or replace them.
  m.GatherRows(m.A(), true);
  if (!multiword::FitsMerge(m.Expression(), m.kind, m.subKind)) return m.Abandon();
  if (!PrepareMembers(m) || !Valid(e, m.V) || m.A() == nullptr || m.Expression() == nullptr) return m.Abandon();
  AnchorTakesCode(m);
  SettleFrames(m);
  MarkComplementPreposition(m);
  FoldParticipleAnchor(m);
  // Sub-kind '1' has no shares to hand out: the whole English goes to the anchor and the members
  // disappear into it.
  if (m.subKind == '1') return Fold(m);
  int16_t savedForm = 0;
  if (!Distribute(m, &savedForm)) return m.Abandon();
  Finish(m, savedForm);
}

}  // namespace es_en
