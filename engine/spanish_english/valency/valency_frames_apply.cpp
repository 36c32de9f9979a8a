// A matched frame carried into the sentence: the governor narrowed to the
// readings with the entry, an empty "@" preposition inserted where the
// entry's preposition is implicit, the English preposition and verb form of
// the argument, and "again" after the argument of a mark-'d' entry.
#include <cstring>

#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/valency/valency_frames_apply.h"
#include "engine/spanish_english/valency/valency_frames_governor.h"
#include "engine/spanish_english/valency/valency_frames_internal.h"
#include "engine/spanish_english/valency/valency_frames_match.h"
#include "engine/spanish_english/valency/valency_frames_slots.h"

namespace es_en {

using namespace valency_frames;

namespace {

// The English verb code of the invariable modals ("must", "should"): 93
// after the start of the English verb paradigms (header value 17).
int16_t InvariableModalCode() { return static_cast<int16_t>(g_flexHeader[17] + 93); }

// The grammar code of an inserted preposition: 'p', nine '0', then blanks
// over every position (no NUL inside the code).
void PrepositionTemplate(char (&code)[kGrammarCodeSize]) {
  std::memset(code, ' ', sizeof code);
  code[0] = 'p';
  std::memset(code + 1, '0', 9);
}

// Step 1: the governor's word.
CWord* GovernorWord(CEngine* e, int G, const ValencySlot& first) {
  CWordSlot* slot = SlotAt(e, G);
  if (EntryMark(const_cast<ValencySlot&>(first)) == '1') return AltAt(e, G, slot->second);
  if (first.predicateAlt >= 0 && first.predicatePos == G) return AltAt(e, G, first.predicateAlt);
  return LastAlt(e, G);
}

// Steps 2-4: the governor keeps the readings with the entry and gets the frame.
void NarrowGovernor(CEngine* e, CWord* N, int G, int A, ValencySlot* frame) {
  WordKeepValencyFrameMatch(e, N, frame[0]);
  if (IsGerundWord(e, FirstAlt(e, A)) && WordFindHomonymWithShortCodeChar(e, N, "\xD2") >= 0)
    WordKeepByShortCode(e, N, "\x10\xD2");
  if (WordFindHomonymWithShortCodeChar(e, N, "%") >= 0 &&
      (WordIsVerb(e, N) == 0 || IsParticipleWord(e, FirstAlt(e, G)))) {
    WordKeepByShortCode(e, N, "\x10%");
    KeepHomonymsForPrepositionClass(e, N, ValencyKind(frame[0]));
  }
  for (int j = 0; j < N->homonyms.Count(); ++j) {
    ValencySlot* list = EnsureReadingValencyFrame(e, N, N->homonyms.GetAt(j));
    if (list == nullptr) continue;
    for (int i = 0; i < kSlots; ++i) {
      list[i] = frame[i];
      list[i].argumentPos = I16(A);
    }
  }
}

bool PronounI(CEngine* e, int p) { return HasAt(e, p, 'm', 19, 'I'); }

// Step 5: the preposition before the argument, or -1 when one must be inserted.
int FindPreposition(CEngine* e, int G, int A, char kind) {
  int p = A - 1;
  while (p > G && (IsAdverbAt(e, I16(p)) != 0 || PronounI(e, p))) --p;
  if (IsPrepositionAt(e, I16(p)) != 0) return p;
  if (ClassAt(e, p) == ',' && IsNounAt(e, I16(p - 1)) != 0 && IsPrepositionAt(e, I16(p - 2)) != 0 &&
      ClassAt(e, p - 3) == ',' && IsPrepositionAt(e, I16(p - 4)) != 0 && PrepClassAt(e, p - 4) == kind)
    return p - 4;
  return -1;
}

// Inserts the empty preposition of class kind before A; true when done.
bool InsertEmptyPreposition(CEngine* e, int A, char kind) {
  if (InsertWordAt(e, I16(A), FirstAlt(e, A)) == 0) return false;
  CWord* w = FirstAlt(e, A);
  while (w->homonyms.Count() > 1) w->homonyms.RemoveAt(w->homonyms.Count() - 1);
  char code[kGrammarCodeSize];
  PrepositionTemplate(code);
  code[3] = kind;
  code[20] = 'R';
  SetGrammarCodeAt(e, I16(A), code, kGrammarCodeSize);
  if (CHomonym* h = FirstHomonym(w)) h->SetSingleTranslation(kFixedTextCode, 0, "@");
  return true;
}

// Step 6: the English preposition, and infinitives of the slot marked 'n' at 25.
void TranslatePreposition(CEngine* e, int d, int A, ValencySlot& first) {
  if (ValencyKind(first) == '*' && EnglishCode(first) == '\xE9' && EnglishForm(first) != kGerundValue) {
    TranslatePrepositionAt(e, I16(d), '\xE9', -1);
    return;
  }
  TranslatePrepositionAt(e, I16(d), EnglishCode(first), -1);
  CWordSlot* slot = SlotAt(e, A);
  for (int i = 0; i < slot->Count();) {
    CWord* w = slot->GetAt(i);
    if (!IsInfinitiveWord(e, w)) {
      ++i;
      continue;
    }
    WordSetCodeOfClass(e, w, 'v', 25, 'n');
    const bool prepAfter = i + 2 < slot->Count() && WordIsPreposition(e, slot->GetAt(i + 1)) != 0;
    i += prepAfter ? 3 : 2;
  }
}

// Step 7: the English verb form of the argument and of the infinitives
// joined after a separator in its slot.
void SetArgumentForms(CEngine* e, int A, ValencySlot& first) {
  CWordSlot* slot = SlotAt(e, A);
  const int16_t form = static_cast<int16_t>(EnglishForm(first));
  SetVerbDictForm(e, slot->GetAt(0), form);
  if (ArgumentCode(first) != 0) WordSetCodeOfClass(e, slot->GetAt(0), 'v', 423, ArgumentCode(first));
  for (int i = 2; i < slot->Count(); ++i)
    if (WordIsSeparator(e, slot->GetAt(i - 1)) != 0 && WordIsInfinitive(e, slot->GetAt(i)) != 0)
      SetVerbDictForm(e, slot->GetAt(i), form);
}

// Step 9: "again" after the argument; the governor's own text goes.
void InsertAgain(CEngine* e, int G, CWord* N, int A) {
  if (IsParticipleWord(e, AltAt(e, G, SlotAt(e, G)->current))) SetVerbDictForm(e, FirstAlt(e, A), kParticipleValue32);
  if (InsertWordAt(e, I16(A + 1), FirstAlt(e, A)) == 0) return;
  WordKeepByShortCode(e, N, "%");
  const char* text = "again";
  CHomonym* g = FirstHomonym(N);
  if (N->homonyms.Count() == 1 && g->Count() == 1 && g->GetAt(0)->code == InvariableModalCode()) text = g->GetAt(0)->text;
  CWord* again = FirstAlt(e, A + 1);
  while (again->homonyms.Count() > 1) again->homonyms.RemoveAt(again->homonyms.Count() - 1);
  CHomonym* h = FirstHomonym(again);
  if (h != nullptr) {
    h->SetSingleTranslation(kFixedTextCode, 0, text);
    h->partOfSpeech = 'd';
    h->grammarCode[0] = 'd';
    for (int k : {2, 3, 5, 6, 7}) h->grammarCode[k] = '0';
    h->grammarCode[8] = 'd';
  }
  for (int j = 0; j < N->homonyms.Count(); ++j) N->homonyms.GetAt(j)->SetSingleTranslation(kFixedTextCode, 0, "");
}

// Step 10: the inserted preposition and the argument become one position.
// Preposition alternatives leading the argument's slot are deleted: the
// inserted word stands for them.
void JoinInsertedPreposition(CEngine* e, int d) {
  const int A = d + 1;
  while (SlotAt(e, A)->Count() >= 2 && WordIsPreposition(e, SlotAt(e, A)->GetAt(0)) != 0)
    DeleteAlternative(e, I16(A), 0);
  const int16_t second = SlotAt(e, A)->second;
  if (CWordSlot* joined = JoinPositionRange(e, I16(d), I16(A), I16(A))) joined->second = I16(second + 1);
}

}  // namespace

int16_t ApplyValencyFrame(CEngine* engine, int16_t G, int16_t A, ValencySlot* frame) {
  CEngine* e = engine;
  if (e == nullptr || frame == nullptr || WordListStage(e) || ValencyKind(frame[0]) == 0) return 0;
  if (!Valid(e, G) || !Valid(e, A)) return 0;
  CWord* N = GovernorWord(e, G, frame[0]);
  if (N == nullptr) return 0;
  ValencySlot first = frame[0];
  NarrowGovernor(e, N, G, A, frame);
  int arg = A;
  int d = FindPreposition(e, G, A, ValencyKind(first));
  const bool inserted = d < 0 && InsertEmptyPreposition(e, A, ValencyKind(first));
  if (inserted) {
    d = A;
    arg = A + 1;  // the argument moved behind the inserted preposition
    if (G >= A) ++G;
  }
  if (d >= 0) TranslatePreposition(e, d, arg, first);
  SetArgumentForms(e, arg, first);
  if (EntryMark(first) == 'P') WordSetCodeOfClass(e, FirstAlt(e, arg), 'v', 16, 'P');
  if (EntryMark(first) == 'd') InsertAgain(e, G, AltAt(e, G, SlotAt(e, G)->current) == N ? N : GovernorWord(e, G, first), arg);
  if (inserted) JoinInsertedPreposition(e, d);
  return 1;
}

int16_t MatchClauseValency(CEngine* engine, int16_t A, ValencySlot* frame, int16_t k) {
  CEngine* e = engine;
  if (e == nullptr || frame == nullptr || WordListStage(e)) return 0;
  int b = BuildValencyFrameAt(e, A, frame, k);
  const int S2 = e->clauseStart[1] - 2;
  if (ValencyKind(frame[0]) == 0 && k == 1 && Valid(e, S2) && IsPrepositionAt(e, I16(A - 1)) != 0) {
    CWord* prep = AltAt(e, A - 1, SlotAt(e, A - 1)->current);
    if (IsNounAt(e, I16(S2)) != 0) {
      if (WordIsAdjective(e, LastAlt(e, S2)) != 0)
        MatchValencySlots(e, frame, I16(SlotAt(e, S2)->Count() - 1), I16(S2), 'a', prep, FirstAlt(e, A), -1);
      if (ValencyKind(frame[0]) == 0) MatchValencyFrame(e, frame, k, I16(S2), 'n', A);
      b = S2;
    }
    if (ValencyKind(frame[0]) == 0 && IsAdjectiveAt(e, I16(S2)) != 0) {
      MatchValencyFrame(e, frame, k, I16(S2), 'a', A);
      b = S2;
    }
    const char code = static_cast<char>(PrepClassAt(e, A - 1));
    if (ValencyKind(frame[0]) == 0 && RoleAt(e, S2) == 'S' && IsInfinitiveWord(e, SkipPrepositionPronounAltsAt(e, I16(S2))) &&
        code != '0') {
      CWord* lead = AltAt(e, S2, WordIsSeparator(e, FirstAlt(e, S2)) != 0 ? 1 : 0);
      CHomonym* h = FirstHomonym(lead);
      if (WordIsPreposition(e, lead) != 0 && FirstOf(e, lead, 'p', 6) == code && h != nullptr && h->Count() > 0) {
        WordSetCodeOfClass(e, prep, 'p', 4, static_cast<char>(FirstOf(e, lead, 'p', 4)));
        WordSetCodeOfClass(e, prep, 'p', 6, static_cast<char>(FirstOf(e, lead, 'p', 6)));
        SetTranslationAt(e, I16(A - 1), h->GetAt(h->Count() - 1)->text);
      }
    }
  }
  return ApplyValencyFrame(e, I16(b), A, frame);
}

}  // namespace es_en
