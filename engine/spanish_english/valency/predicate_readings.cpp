// The predicate's readings made to fit its subject and objects.
#include "engine/spanish_english/valency/predicate_readings.h"

#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace valency_positions;
using slot_positions::Alt;

namespace {

// Accepts a null reading, so callers can pass what GetAt gives them. A reading with two or more
// translations never counts as a match for another word.
bool SingleTranslation(const CHomonym* r) { return r != nullptr && r->Count() == 1; }

// Removes the readings of w that translate exactly as t, while w keeps more than one.
void DropAlike(CWord* w, const TranslationVariant& t) {
  // There is no step in the loop header: a removal brings the next reading to index i, so i
  // advances only past a reading that is kept. The count is tested again on every pass. With t
  // equal to A, the readings A, A, B shrink to B, while A, A shrink to one A and stop there.
  for (int i = 0; w->homonyms.Count() > 1 && i < w->homonyms.Count();) {
    const CHomonym* r = w->homonyms.GetAt(i);
    const TranslationVariant* v = SingleTranslation(r) ? r->GetAt(0) : nullptr;
    // Code and text must both match; the same English text under another paradigm code stays.
    if (v != nullptr && v->code == t.code && std::strcmp(v->text, t.text) == 0)
      w->homonyms.RemoveAt(i);
    else
      ++i;
  }
}

// The only translation of a word of one reading, or null.
const TranslationVariant* OnlyTranslation(CWord* w) {
  if (w == nullptr || w->homonyms.Count() != 1) return nullptr;
  const CHomonym* r = w->homonyms.GetAt(0);
  return SingleTranslation(r) ? r->GetAt(0) : nullptr;
}

// Tests on a reading's government frames for one level. A subject frame is active when its
// govFlags share a bit with flags: with flags 2, govFlags 3 is active and govFlags 4 is not. An
// open frame is an active one that names no noun class.
struct Frames {
  uint8_t flags;
  bool Subject(const GovernmentFrame& f) const { return f.govCode == '*'; }
  bool Active(const GovernmentFrame& f) const { return Subject(f) && (f.govFlags & flags) != 0; }
  bool Open(const GovernmentFrame& f) const {
    return Active(f) && (f.featureLetter == '0' || f.featureLetter == 0);
  }
  template <typename Test>
  bool Any(const CHomonym* r, Test test) const {
    // The first zero govCode ends the list, so entries behind it are not read.
    for (int j = 0; j < kGovernmentFrames && r->governments[j].govCode != 0; ++j)
      if (test(r->governments[j])) return true;
    return false;
  }
  // Ignores the level flags on purpose: a reading whose subject frames are all inactive still has
  // one here, and KeepOpenSubjectReadings can then drop it.
  bool HasSubjectFrame(const CHomonym* r) const {
    return Any(r, [&](const GovernmentFrame& f) { return Subject(f); });
  }
  bool HasOpen(const CHomonym* r) const {
    return Any(r, [&](const GovernmentFrame& f) { return Open(f); });
  }
  bool HasActiveWith(const CHomonym* r, char m) const {
    return Any(r, [&](const GovernmentFrame& f) { return Active(f) && f.featureLetter == m; });
  }
};

// Readings with a subject frame but no active open one go, while more than one is left.
void KeepOpenSubjectReadings(CWord* w, const Frames& fr) {
  // A reading without a subject frame demands nothing of the subject and stays. The last reading
  // stays even if it fails the test.
  for (int i = 0; w->homonyms.Count() > 1 && i < w->homonyms.Count();) {
    const CHomonym* r = w->homonyms.GetAt(i);
    if (fr.HasSubjectFrame(r) && !fr.HasOpen(r))
      w->homonyms.RemoveAt(i);
    else
      ++i;
  }
}

// Looks through the readings first and removes afterwards, because the rule depends on the best
// match found. With frames 'a', '0' and 'l', the letter 'a' keeps just the first reading; the
// letter 'p' matches none, so the open '0' reading is kept. With neither a match nor an open frame
// the word is unchanged.
void MatchSubjectClass(CWord* w, const Frames& fr, char m) {
  bool found = false, open = false;
  for (int i = 0; i < w->homonyms.Count() && !found; ++i) {
    const CHomonym* r = w->homonyms.GetAt(i);
    for (int j = 0; j < kGovernmentFrames && r->governments[j].govCode != 0; ++j) {
      const GovernmentFrame& f = r->governments[j];
      if (fr.Active(f) && f.featureLetter == m) {
        found = true;
        break;
      }
      if (fr.Open(f)) open = true;
    }
  }
  if (found) {
    // Stricter than the open case: a reading with no subject frame at all goes too.
    for (int i = 0; w->homonyms.Count() > 1 && i < w->homonyms.Count();) {
      if (!fr.HasActiveWith(w->homonyms.GetAt(i), m))
        w->homonyms.RemoveAt(i);
      else
        ++i;
    }
  } else if (open) {
    KeepOpenSubjectReadings(w, fr);
  }
}

}  // namespace

void SelectPredicateReadingsForSubject(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int P = e->predicate[k];
  GroupSlot& subject = e->subjects[k][0];
  const bool hasSubject = HasSubject(e, k, -1) != 0;
  CWord* sw = WordAt(e, GetSubjectWord(e, k, -1));
  CWord* ow = WordAt(e, GetObjectWord(e, k, -1));
  CWordSlot* ps = Valid(e, P) ? GetSlotAt(e, I16(P)) : nullptr;
  CWord* W = Alt(e, P, subject.predicateVariant);

  // Both arguments must be distinct pronouns and both recorded for the group's third variant.
  if (hasSubject && HasObject(e, k, -1) != 0 && ps != nullptr && HasSubjectForVariant(e, k, ps->third) != 0 &&
      HasObjectForVariant(e, k, ps->third) != 0 && IsClass(e, sw, 'm') && IsClass(e, ow, 'm') && sw != ow) {
    // The argument with one reading and one translation decides, and the other, ambiguous one
    // gives way. The subject is tried first, and at most one of the two words changes.
    if (const TranslationVariant* t = OnlyTranslation(sw); t != nullptr && ow->homonyms.Count() > 1)
      DropAlike(ow, *t);
    else if (const TranslationVariant* u = OnlyTranslation(ow); u != nullptr && sw->homonyms.Count() > 1)
      DropAlike(sw, *u);
  }
  if (!hasSubject) return;
  const bool nounSubject = IsClass(e, sw, 'n');
  // A letter already stored in the slot wins over the noun's own.
  if (nounSubject && subject.featureLetter == 0) subject.featureLetter = static_cast<char>(FirstOf(e, sw, 'n', kPosSecondSemantic));
  const char m = subject.featureLetter;
  const Frames fr{e->levelFlags[k]};
  if (W != nullptr && m != 0 && m != '0' && m != ' ')
    MatchSubjectClass(W, fr, m);
  else if (W != nullptr && nounSubject && (m == 0 || m == '0'))
    KeepOpenSubjectReadings(W, fr);
  // Comes after the filtering, so reading 0 is one that survived it.
  if (nounSubject && W != nullptr && W->homonyms.Count() > 0)
    subject.featureLetter = W->homonyms.GetAt(0)->governments[0].featureLetter;
}

int16_t DropDuplicateObjectVariant(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return 0;
  const int P = e->predicate[k];
  const int O = e->objects[k][0].word;
  if (!Valid(e, P) || !Valid(e, O) || e->objects[k][1].word != O) return 0;
  CWordSlot* ps = GetSlotAt(e, I16(P));
  // Two different verbs must each have an object; otherwise clearing one would lose the object
  // altogether.
  if (ps == nullptr || ps->second >= ps->third || HasObjectForVariant(e, k, ps->second) == 0 ||
      HasObjectForVariant(e, k, ps->third) == 0)
    return 0;
  int16_t v = ps->third;
  CWord* lead = Alt(e, P, ps->second);
  VerbFrameEntry f = {};
  const CHomonym* r = lead != nullptr ? lead->homonyms.GetAt(0) : nullptr;
  // The order of the tests matters: f is filled only once ReadVerbFrame has succeeded.
  const bool framed = r != nullptr && ReadVerbFrame(r, 0, &f) && LeadingFlag(f) != 0 && FrameObjectByte(f) != 0;
  // v is the variant that loses the object. Without a usable frame on the lead verb, position
  // decides: with P = 5, an object at 7 is cleared for second, and one at 3 for third unless it is
  // a pronoun with 'I' at 19.
  if (!framed) v = (O >= P || FirstOf(e, WordAt(e, O), 'm', 19) == 'I') ? ps->second : ps->third;
  ClearObject(e, k, v);
  return 0;
}

// The clause synthesis calls these passes by its own names.
void DistinguishSubjectObjectPronouns(CEngine* e, int16_t k) { SelectPredicateReadingsForSubject(e, k); }
// The mode argument is ignored.
int16_t ResolveSharedGroupObject(CEngine* e, int16_t k, char) { return DropDuplicateObjectVariant(e, k); }
// An empty step of the clause synthesis.
int16_t* SynthesisHookNoOp(int16_t* values, int16_t) { return values; }

}  // namespace es_en
