// The government look-ups of a word's readings for a preposition class or an
// object kind. Each keeps its own list-end rule (see government_frames.h).
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/noun_group_bounds_words.h"

namespace es_en {

using namespace group_words;

namespace {

// Without a word list the readings are looked up in a sentence, so neighbouring positions mean
// something.
bool SentenceStage(CEngine* e) { return e->wordList == nullptr; }
// The frame asks no feature of the governed word ('0', blank or NUL).
bool NoFeature(char f) { return f == 0 || f == ' ' || f == '0'; }
// The cast keeps a letter above 0x7F comparable where char is signed.
bool HasCode(CEngine*, CHomonym* h, int k, char c) { return CodeLetter(h, k) == static_cast<uint8_t>(c); }

// Noun code position 32 of the first noun reading at p; 0 without one.
char NextFeature(CEngine* e, int p) { return V(e, p) ? static_cast<char>(Code(e, p, 'n', kPosSecondSemantic)) : 0; }
// Some noun reading at p has code position 32 equal to c.
bool NounCode32Is(CEngine* e, int p, char c) {
  // The letter becomes a one-letter set for CodeIn; NUL is refused because it would make the set
  // empty.
  const char set[2] = {c, 0};
  return c != 0 && CodeIn(e, p, 'n', kPosSecondSemantic, set);
}

GovernmentFrame EmptyFrame() { return GovernmentFrame{}; }
PackedGovernment EmptyPacked() {
  PackedGovernment g{};
  // Position 0 is a real word, so "none" has to be -1 here.
  g.word = -1;
  g.predicateVariant = -1;
  return g;
}

// Frames of a reading up to its list end ('0' or NUL), at most ten.
template <class Fn>
bool ForFramesUntil(CHomonym* h, char end, Fn fn) {
  // The end mark is tested before the callback sees the frame. True means the callback accepted a
  // frame, and callers then stop going through the word's readings. With NUL as the end, a '0'
  // frame does not stop the list.
  for (const GovernmentFrame& f : h->governments) {
    if (f.govCode == end) return false;
    if (fn(f)) return true;
  }
  return false;
}

// Noun, adjective, adverb: the list ends at '0'; the next word must carry
// the feature when one is asked and the next word is known.
void GetClassGovernment(CEngine* e, GovernmentFrame* out, char cls, char kind, CWord* word, int16_t next) {
  *out = EmptyFrame();
  if (word == nullptr || kind == 0) return;
  // Readings are tried in order and the first fitting frame wins. A frame of the right kind whose
  // feature does not fit is passed over, and the search goes on to later frames and readings.
  for (int i = 0; i < ReadingCount(word); ++i) {
    CHomonym* h = ReadingOf(word, i);
    if (h->partOfSpeech != cls) continue;
    const bool found = ForFramesUntil(h, '0', [&](const GovernmentFrame& f) {
      if (f.govCode != kind) return false;
      // An unknown next word waives the feature. With a known one, a noun whose code 32 is '0'
      // satisfies whatever feature the frame asks.
      if (!(NoFeature(f.featureLetter) || !V(e, next) || NounCode32Is(e, next, f.featureLetter) ||
            NounCode32Is(e, next, '0')))
        return false;
      *out = f;
      return true;
    });
    if (found) return;
  }
}

// The numeral tests on the next slot, which exist only in the sentence stage:
// a numeral first, an article and then a numeral, or a pronominal adjective of
// code position 5 'b'.
bool NextSlotCounts(CEngine* e, int next) {
  // Outside the sentence stage the answer is no, so the numeral exceptions of the verb tests
  // cannot apply there.
  if (!SentenceStage(e) || !V(e, next)) return false;
  CWord* first = GetWordAtAlt(e, P(next), 0);
  CWord* second = GetWordAtAlt(e, P(next), 1);
  if (first == nullptr) return false;
  return WordIsNumeral(e, first) != 0 ||
         (WordIsArticle(e, first) != 0 && second != nullptr && WordIsNumeral(e, second) != 0) ||
         (WordIsPronAdjective(e, first) != 0 && WordHasCodeIn(e, first, 's', 5, "b") != 0);
}

bool VerbFrameFits(CEngine* e, CHomonym* h, const GovernmentFrame& f, char kind, int16_t next, char feature) {
  // Verbs whose code 130 is not '2' accept an equal or absent feature. For '2' verbs an absent one
  // is not enough: the next word must exist and match the feature, or be a noun after kind 'd'
  // that passes the numeral tests, with code 426 'X'.
  if (!HasCode(e, h, 130, '2')) return f.featureLetter == feature || NoFeature(f.featureLetter);
  if (!V(e, next)) return false;
  if (feature != 0 && feature == f.featureLetter) return true;
  return Is(e, next, 'n') && kind == 'd' && HasCode(e, h, 426, 'X') && NextSlotCounts(e, next);
}

bool VerbPrepFrameFits(CEngine* e, CHomonym* h, const GovernmentFrame& f, char kind, int16_t next, char feature) {
  const bool copula = HasCode(e, h, 130, '2');
  // Wider than VerbFrameFits: some noun reading of the next word may supply the feature. A '2'
  // verb gets this ordinary test only when its code 350 is neither '0' nor blank; otherwise it
  // goes straight to the strict tests below.
  if (!copula || !(HasCode(e, h, 350, '0') || HasCode(e, h, 350, ' ')))
    if (f.featureLetter == feature || NoFeature(f.featureLetter) || NounCode32Is(e, next, f.featureLetter))
      return true;
  if (!copula || !V(e, next)) return false;
  if (feature != 0 && feature == f.featureLetter) return true;
  // Feature 'H' on the next noun replaces the numeral tests.
  return Is(e, next, 'n') && kind == 'd' && HasCode(e, h, 426, 'X') && (feature == 'H' || NextSlotCounts(e, next));
}

bool FlagsFit(uint16_t frameFlags, int16_t asked) {
  const uint16_t a = static_cast<uint16_t>(asked);
  // The lowest bit must be equal and at least one asked bit must be shared. Asked 2, frame flags 2
  // and 6 fit, 3 fails on the lowest bit and 4 shares nothing. Asked 0 fits no frame.
  return (frameFlags & 1) == (a & 1) && (frameFlags & a) != 0;
}

}  // namespace

void GetNounGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next) {
  if (out != nullptr) GetClassGovernment(engine, out, 'n', kind, word, next);
}
void GetAdjectiveGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next) {
  if (out != nullptr) GetClassGovernment(engine, out, 'a', kind, word, next);
}
void GetAdverbGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next) {
  if (out != nullptr) GetClassGovernment(engine, out, 'd', kind, word, next);
}

void GetVerbGovernment(CEngine* engine, GovernmentFrame* out, char kind, CWord* word, int16_t next) {
  if (out == nullptr) return;
  *out = EmptyFrame();
  if (word == nullptr || kind == 0) return;
  // Taken once from the first noun reading of the next word; it is 0 when that position is
  // invalid, and then only frames without a feature can fit.
  const char feature = NextFeature(engine, next);
  for (int i = 0; i < ReadingCount(word); ++i) {
    CHomonym* h = ReadingOf(word, i);
    if (h->partOfSpeech != 'v') continue;
    // This list ends at NUL, unlike the noun, adjective and adverb lists.
    const bool found = ForFramesUntil(h, 0, [&](const GovernmentFrame& f) {
      // Asking for 'a' also accepts 'A', but asking for 'A' does not accept 'a'.
      if (!(f.govCode == kind || (kind == 'a' && f.govCode == 'A'))) return false;
      if (!VerbFrameFits(engine, h, f, kind, next, feature)) return false;
      *out = f;
      return true;
    });
    if (found) return;
  }
}

void GetGovernment(CEngine* engine, GovernmentFrame* out, CWord* word, char cls, int16_t prep, int16_t letterFlag) {
  if (out == nullptr) return;
  *out = EmptyFrame();
  // prep has two meanings. With letterFlag set it is the government letter itself, so 'd' asks for
  // kind 'd' with no next word. With letterFlag 0 it is a sentence position, whose preposition
  // code 3 gives the letter.
  char kind = static_cast<char>(prep);
  int16_t next = -1;
  if (letterFlag == 0) {
    if (!V(engine, prep)) return;
    // A preposition governs here only with a noun group after it or a word with reading 'm' or 'h'
    // right behind it; otherwise the result stays empty.
    const bool governable =
        V(engine, FindGroupNoun(engine, prep, 1, 'a')) || Is(engine, prep + 1, 'm') || Is(engine, prep + 1, 'h');
    if (!governable) return;
    kind = static_cast<char>(Code(engine, prep, 'p', 3));
    // Outside the sentence stage next stays -1. That waives the feature for nouns, adjectives and
    // adverbs, but makes a verb with code 130 '2' fail.
    if (SentenceStage(engine)) next = P(prep + 1);
  }
  // A class other than these four leaves the empty frame written above.
  switch (cls) {
    case 'n': return GetNounGovernment(engine, out, kind, word, next);
    case 'a': return GetAdjectiveGovernment(engine, out, kind, word, next);
    case 'v': return GetVerbGovernment(engine, out, kind, word, next);
    case 'd': return GetAdverbGovernment(engine, out, kind, word, next);
    default: return;
  }
}

void GetGovernmentAt(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls, int16_t prep, int16_t letterFlag) {
  if (out == nullptr) return;
  // An invalid position still writes an empty frame, so the caller never reads old contents.
  if (!V(engine, pos)) {
    *out = EmptyFrame();
    return;
  }
  GetGovernment(engine, out, GetWordAt(engine, pos), cls, prep, letterFlag);
}

void GetGovernmentForNextPrep(CEngine* engine, GovernmentFrame* out, int16_t pos, char cls) {
  if (out == nullptr) return;
  *out = EmptyFrame();
  // Adverbs between the word and its preposition are skipped: from 3, with adverbs at 4 and 5 and
  // a preposition at 6, the look-up uses 6. A word that can also be a preposition stops the walk,
  // and so does the last word of the sentence.
  int c = pos + 1;
  while (V(engine, c + 1) && Is(engine, c, 'd') && !Is(engine, c, 'p')) ++c;
  if (Is(engine, c, 'p')) GetGovernmentAt(engine, out, pos, cls, P(c), 0);
}

int16_t CollectGovernments(CEngine*, char kind, CWord* word, GovernmentFrame out[kCollectedGovernments]) {
  if (out == nullptr) return 0;
  // The whole array is cleared first, so entries past the returned count are empty; the first also
  // gets -1 positions for the case where nothing is found.
  for (int i = 0; i < kCollectedGovernments; ++i) out[i] = GovernmentFrame{};
  out[0].word = out[0].predicatePos = out[0].predicateVariant = -1;
  int16_t n = 0;
  for (int i = 0; i < ReadingCount(word) && n < kCollectedGovernments; ++i)
    ForFramesUntil(ReadingOf(word, i), 0, [&](const GovernmentFrame& f) {
      // Readings of every class are searched and no feature is tested; only the letter counts.
      if (f.govCode != kind) return false;
      out[n] = f;
      out[n].word = -1;
      // Returning false after a match keeps the search going, so a reading can give several
      // frames. True comes only when the array is full, which keeps n within its bounds.
      return ++n >= kCollectedGovernments;
    });
  return n;
}

int16_t CollectGovernmentsAt(CEngine* engine, char kind, int16_t pos, GovernmentFrame out[kCollectedGovernments]) {
  return CollectGovernments(engine, kind, V(engine, pos) ? GetWordAt(engine, pos) : nullptr, out);
}

void PackGovernment(PackedGovernment* out, const GovernmentFrame& f) {
  if (out == nullptr) return;
  // Copied field by field because the two records are different types; a new field in
  // PackedGovernment has to be added here to be carried over.
  out->word = f.word;
  out->predicatePos = f.predicatePos;
  out->predicateVariant = f.predicateVariant;
  out->govFlags = f.govFlags;
  out->govCode = f.govCode;
  out->subCode = f.subCode;
  out->govValue = f.govValue;
  out->featureLetter = f.featureLetter;
  out->mark = f.mark;
}

void GetVerbPrepGovernment(CEngine* engine, PackedGovernment* out, CWord* word, char kind, int16_t flags,
                           int16_t next) {
  if (out == nullptr) return;
  *out = EmptyPacked();
  if (word == nullptr || kind == 0) return;
  char feature = NextFeature(engine, next);
  // A pronoun with animacy 'a' or 'x' is treated as feature 'a', replacing whatever a noun reading
  // of the same word gave.
  if (Is(engine, next, 'm') && CodeIn(engine, next, 'm', kPosAnimacy, "ax")) feature = 'a';
  for (int i = 0; i < ReadingCount(word); ++i) {
    CHomonym* h = ReadingOf(word, i);
    if (h->partOfSpeech != 'v') continue;
    // Here the verb's list ends at '0', while GetVerbGovernment reads on to NUL, so the two can
    // answer differently for the same reading.
    const bool found = ForFramesUntil(h, '0', [&](const GovernmentFrame& f) {
      // Kind '*' also accepts frames coded '7'. The flags are compared first, so a matching letter
      // with the wrong flags is passed over.
      if (!FlagsFit(f.govFlags, flags) || !(f.govCode == kind || (kind == '*' && f.govCode == '7'))) return false;
      if (!VerbPrepFrameFits(engine, h, f, kind, next, feature)) return false;
      PackGovernment(out, f);
      // The variant stored in the frame is discarded, as in the empty record.
      out->predicateVariant = -1;
      return true;
    });
    if (found) return;
  }
}

int16_t HasVerbGovernment(CEngine* engine, CWord* word, char kind, int16_t flags, int16_t next) {
  PackedGovernment g{};
  GetVerbPrepGovernment(engine, &g, word, kind, flags, next);
  // The code works as the found mark: kind 0 is refused before the search, so an accepted frame
  // has a non-zero code.
  return g.govCode != 0 ? 1 : 0;
}

int16_t HasVerbGovernmentAt(CEngine* engine, int16_t pos, char kind, int16_t flags, int16_t next) {
  PackedGovernment g{};
  GetVerbPrepGovernmentAt(engine, &g, pos, kind, flags, next);
  return g.govCode != 0 ? 1 : 0;
}

void GetNounPrepFrame(CEngine* engine, GovernmentFrame* out, int16_t prep, CWord* word) {
  if (out == nullptr) return;
  *out = EmptyFrame();
  // The letter comes from the preposition's code 3; 0 means no preposition reading there and ends
  // the look-up.
  const char kind = static_cast<char>(Code(engine, prep, 'p', 3));
  if (word == nullptr || kind == 0) return;
  for (int i = 0; i < ReadingCount(word); ++i) {
    const CHomonym* h = ReadingOf(word, i);
    if (h->partOfSpeech != 'n' || h->nounFrames == nullptr) continue;
    // These frames sit in a separate table that a reading may lack. The index bound is tested
    // before the entry is read, and the first entry with the letter wins without a feature test.
    for (int j = 0; j < kNounFrameEntries && h->nounFrames[j].govCode != '0'; ++j)
      if (h->nounFrames[j].govCode == kind) {
        *out = h->nounFrames[j];
        return;
      }
  }
}

void GetNounPrepFrameAt(CEngine* engine, GovernmentFrame* out, int16_t prep, int16_t noun) {
  GetNounPrepFrame(engine, out, prep, V(engine, noun) ? GetWordAt(engine, noun) : nullptr);
}

}  // namespace es_en
