// The verb-chain walk of the tense synthesis and the folding of the copies
// that the split by dictionary verb form makes.
#include <new>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/synthesis/verbs/verb_chain.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

using namespace verbs;

namespace {

// Dictionary verb forms in the order the split tries them: the finite
// tenses, the non-finite forms, the imperative before the participle.
constexpr int16_t kSplitForms[] = {1, 2, 4, 8, 16, 32, 64, 128, 512, 1024, 256, 2048};
static_assert(sizeof(kSplitForms) / sizeof(kSplitForms[0]) == 12);

// Every dictionary verb form the rows of the verb readings hold, OR-ed: the
// split never takes off a form outside it (its remainders only lose rows).
int16_t DictFormsOf(const CWord* w) {
  int16_t forms = 0;
  for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != 'v') continue;
    for (int r = 0; r < kFeatureRows && h->features[r][kDictForm] != 0; ++r)
      forms = I16(forms | h->features[r][kDictForm]);
  }
  return forms;
}

bool IsSeparatorAlt(CEngine* e, CWordSlot* s, int i) { return WordIsSeparator(e, s->GetAt(i)) != 0; }
bool IsParticipleAlt(CEngine* e, CWordSlot* s, int i) { return WordIsParticiple(e, s->GetAt(i)) != 0; }

// Skips separator-participle pairs: while alternative e + gap is valid,
// e + gap - 1 is a separator and e + gap - 2 and e + gap participles.
int SkipParticiplePairs(CEngine* e, CWordSlot* s, int i, int gap) {
  while (i + gap < s->Count() && IsSeparatorAlt(e, s, i + gap - 1) && IsParticipleAlt(e, s, i + gap - 2) &&
         IsParticipleAlt(e, s, i + gap))
    i += 2;
  return i;
}

bool HasInheritMark(CEngine* e, CWord* w) {
  return HasRow(e, w, kDictForm, kInheritAll) || HasRow(e, w, kDictForm, kInheritButFirst);
}

// The verb alternative of j that the split part inherits from: from the
// last down, passing over a verb led by an auxiliary of code 18 'A' with a
// fixed-text first translation.
int SourceAlternative(CEngine* e, CWordSlot* j) {
  for (int d = j->Count() - 1; d >= 0; --d) {
    if (WordIsVerb(e, j->GetAt(d)) == 0) continue;
    CWord* before = j->GetAt(d - 1);
    TranslationVariant* t = WordGetTranslation(e, before, 0, 0);
    if (before != nullptr && WordVerbCode18IsA(e, before) != 0 && t != nullptr && t->code == 32000) continue;
    return d;
  }
  return 0;
}

ValencySlot* FirstValencyEntry(CEngine* e, CWordSlot* s, int alt) {
  CHomonym* h = FirstHomonym(s->GetAt(alt));
  (void)e;
  return h != nullptr ? h->valencyFrame : nullptr;
}

// Branch A: the split part inherits from the verb that governs it. Answers
// how far the walk index moves on (a pronoun inserted and joined).
int InheritFromGoverningVerb(CEngine* e, int16_t level, char mode) {
  int16_t p = e->predicate[level];
  int16_t j = I16(p - 1);
  CWord* first = FirstReading(e, p);
  if (Valid(e, I16(j - 1)) && IsPrepositionAt(e, j) != 0 && GetSlotAt(e, j)->Count() == 1 && level == 1 &&
      Valid(e, e->predicate[0]))
    j = e->predicate[0];
  CWordSlot* gov = GetSlotAt(e, j);
  if (gov == nullptr || first == nullptr) return 0;
  const int d = SourceAlternative(e, gov);
  const bool marked = HasInheritMark(e, first);
  const int16_t kept = marked ? 0 : FirstHomonym(first)->features[0][kDictForm];
  CopyFeatures(e, gov->GetAt(d), first);
  if (!marked) VerbOp(e, first, 'x', kDictForm, kept);
  WordSetCodeOfClass(e, first, 'v', 427, char(WordGetCodeOfClass(e, gov->GetAt(d), 'v', kPosVerbFamily)));
  if (CWord* next = gov->GetAt(d + 1)) {
    if (WordIsParticiple(e, next) != 0)
      WordSetCodeOfClass(e, first, 'v', 428, 'P');
    else if (WordIsGerund(e, next) != 0)
      WordSetCodeOfClass(e, first, 'v', 428, 'G');
  }
  int advance = 0;
  const int govAlt = gov->Count() > 1 ? 1 : 0;
  ValencySlot* frame = FirstValencyEntry(e, gov, govAlt);
  if (p == j + 1 && frame != nullptr && SubjectFlag(*frame) != 0) {
    int i = 0;
    while (i < gov->Count() && WordIsNoun(e, gov->GetAt(i)) == 0 && WordIsPronoun(e, gov->GetAt(i)) == 0) ++i;
    if (i < gov->Count()) {
      VerbOp2(e, first, 'x', kDictGender, 0, kDictAnimacy, 0);
      const int16_t code17 = WordGetCode(e, gov->GetAt(i), 17);
      UnifyOnColumns(e, gov->GetAt(i), first, code17 == ',' || code17 == 'c' ? 2 : 3, 7, -1);
      ValencySlot* own = FirstValencyEntry(e, gov, 0);
      // The kind digit of a valency entry ('7': no subject pronoun).
      if (own == nullptr || own->letters[0] != '7') {
        const int16_t count = I16(e->sentence->Count());
        ChooseSubjectPronoun(e, level);
        p = e->predicate[level];
        if (e->sentence->Count() > count && JoinPositionRange(e, I16(p - 2), I16(p - 1), I16(p - 2)) != nullptr)
          advance = 1;
      }
    }
  } else if (level == 1 && j == e->predicate[0] && Valid(e, CandidateOf(e, 1))) {
    SynthesizeImperative(e, level, mode);
  }
  RemoveVerbForm(e, FirstReading(e, e->predicate[level]), kImperative);
  return advance;
}

// Branch B: an infinitive form carried over (column 8 = 512).
bool InheritInfinitive(CEngine* e, int16_t level) {
  const int16_t p = e->predicate[level];
  CWord* first = FirstReading(e, p);
  CWord* before = FirstReading(e, I16(p - 1));
  if (!FirstVerbCodeIs(e, first, 20, 'S') && WordVerbCode16IsP(e, GetWordAt(e, p)) == 0) return false;
  const int16_t k = CandidateOf(e, level);
  if (Valid(e, k)) {
    if ((e->levelFlags[level] & 8) != 0) {
      int16_t gender = 0, number = 0, animacy = 0;
      GetGenderNumberMasksAlt(e, k, GetSlotAt(e, k)->current, &gender, &number, &animacy);
      VerbOp2(e, first, 'x', kDictGender, gender, kDictNumber, number);
    } else {
      UnifyFeatures(e, first, 'v', before, 'v', '&', kDictGender, kDictNumber, -1, -1);
    }
  } else if (before != nullptr) {
    CopyFirstMatrixToAll(e, before, first);
    VerbOp(e, first, 'x', kDictForm, kInfinitive);
  }
  return true;
}

// Branch C: a finite verb coordinated with the verb before it.
void InheritOverConjunction(CEngine* e, int16_t level, int walk) {
  const int16_t p = e->predicate[level];
  CWordSlot* before = GetSlotAt(e, I16(p - 1));
  CWord* first = FirstReading(e, p);
  if (walk <= 1 || before == nullptr || WordIsConjunction(e, before->GetAt(before->Count() - 1)) == 0) return;
  if (WordIsNonFinite(e, first) != 0) return;
  CopyFirstMatrixToAll(e, before->GetAt(0), first);
}

void ProcessSplitPart(CEngine* e, int16_t level, char mode, int& walk) {
  CWord* first = FirstReading(e, e->predicate[level]);
  const bool inherits = HasInheritMark(e, first) ||
                        (HasRow(e, first, kForm, kInfinitive) && !HasRow(e, first, kDictForm, kInfinitive) &&
                         !HasRow(e, first, kDictForm, kGerund) && !HasRow(e, first, kDictForm, kParticiple));
  if (inherits)
    walk += InheritFromGoverningVerb(e, level, mode);
  else if (!HasRow(e, first, kDictForm, kInfinitive) || !InheritInfinitive(e, level))
    InheritOverConjunction(e, level, walk);
}

// Step 2 of the split: the new position leads its own group unless it is
// an auxiliary or a modal-like verb.
void SplitAt(CEngine* e, int16_t level, int walk) {
  const int16_t p = e->predicate[level];
  DuplicatePositionAfter(e, p, I16(walk));
  e->predicate[level] = I16(p + 1);
  CWord* first = FirstReading(e, I16(p + 1));
  if (WordIsVerb(e, first) != 0 && !FirstVerbCodeIs(e, first, 18, 'A') &&
      WordHasCodeIn(e, first, 'v', kPosVerbFamily, "123") == 0)
    GetSlotAt(e, I16(p + 1))->second = 0;
  if (e->subClauseCur >= 0 && e->subClauseCur < SUB_CLAUSE_MAX) e->subClauses[e->subClauseCur].verb = I16(p + 1);
}

}  // namespace

void WalkVerbChain(CEngine* e, int16_t level, char mode) {
  CWordSlot* slot = GetSlotAt(e, e->predicate[level]);
  if (slot == nullptr) return;
  int walk = WordIsPreposition(e, slot->GetAt(0)) != 0 ? 1 : slot->second + 1;
  walk = SkipParticiplePairs(e, slot, walk - 1, 2) + 1;
  while (slot != nullptr && walk <= slot->third && walk < slot->Count()) {
    if (WordIsVerb(e, slot->GetAt(walk)) == 0) {
      ++walk;
      continue;
    }
    const int16_t before = I16(e->sentence->Count());
    SplitAt(e, level, walk);
    if (e->sentence->Count() == before) return;  // refused: nothing to join
    ProcessSplitPart(e, level, mode, walk);
    MergeFollowingVerbWord(e, level, mode);
    const int16_t p = e->predicate[level];
    slot = JoinPositionRange(e, I16(p - 1), p, p);
    if (slot == nullptr) return;
    e->predicate[level] = I16(p - 1);
    if (WordVerbCode18IsA(e, slot->GetAt(walk)) != 0) ++walk;
    walk = SkipParticiplePairs(e, slot, walk, 2);
    ++walk;
  }
}

void MergeFollowingVerbWord(CEngine* e, int16_t level, char mode) noexcept {
  if (e == nullptr || !ValidLevel(level) || e->sentence == nullptr) return;
  try {
    int16_t count = 0;
    const int16_t forms = DictFormsOf(FirstReading(e, e->predicate[level]));
    for (int16_t form : kSplitForms)
      if ((forms & form) != 0) SplitVerbByDictForm(e, level, count, form);
    const int16_t p = e->predicate[level];
    for (int16_t n = 0; n < count; ++n) {
      CWordSlot* into = GetSlotAt(e, p);
      CWordSlot* from = GetSlotAt(e, I16(p + 1));
      if (into == nullptr || from == nullptr) break;
      for (int i = 0; i < from->Count() && i < into->Count(); ++i)
        for (int h = 0; h < from->GetAt(i)->homonyms.Count(); ++h)
          into->GetAt(i)->homonyms.Append(new (std::nothrow) CHomonym(*from->GetAt(i)->homonyms.GetAt(h)));
      ShiftStoredPositions(e, I16(p + 1), '-');
      e->sentence->RemoveAt(p + 1);
    }
    const int16_t q = I16(e->predicate[level] - 1);
    if (IsWordInClause(e, q, level) != 0 && WordIsVerb(e, FirstReading(e, q)) != 0 && GetRoleAt(e, q) != 'S')
      return;
    SynthesizeVerbGroupNegation(e, e->predicate[level], level, mode);
  } catch (...) {
  }
}

}  // namespace es_en
