// Reading normalisation: matrices, frame records, defaults, twin-verb frames.
#include "engine/spanish_english/lexical/reading_normalisation.h"

#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/frame_builders.h"

namespace es_en {

namespace {

constexpr int kNounDefaultPosition = 35;
constexpr uint8_t kPersonMark = 0xAA;       // short code: the word names a person
constexpr uint8_t kNoSharedFrames = 0xFD;   // short code: twin frames are not shared
constexpr int16_t kSubjectObjectFlags = 2;  // role flags of a direct-object frame
constexpr int16_t kVerbObjectFlags = 4;

// Second semantic letters that take the noun default 'd' at position 35.
constexpr char kDefaultingLetters[] = "e\xE8\xEBpw\xA8%m";
// Second semantic letters of the place-and-thing group.
constexpr char kPlaceLetters[] = "gjo\xA1\xAF\xA2\xA3\xA9";

bool InSet(int16_t letter, const char* set) {
  return letter != 0 && std::strchr(set, static_cast<char>(letter)) != nullptr;
}
bool IsNoun(const CHomonym* h) { return h->partOfSpeech == 'n'; }
bool IsVerb(const CHomonym* h) { return h->partOfSpeech == 'v'; }
bool ShortCodeHolds(const CHomonym* h, uint8_t mark) {
  return std::strchr(h->shortCode, static_cast<char>(mark)) != nullptr;
}

// Frames from the first up to the first empty kind.
int16_t FrameCount(const CHomonym* h) {
  int16_t n = 0;
  while (n < kGovernmentFrames && h->governments[n].govCode != 0) ++n;
  return n;
}

// A 'D' kind that is still present becomes 'a' with the mark 'D'.
void SettleDFrames(CHomonym* h) {
  for (int i = 0; i < FrameCount(h); ++i)
    if (h->governments[i].govCode == 'D') {
      h->governments[i].govCode = 'a';
      h->governments[i].mark = 'D';
    }
}

void BuildFrameRecords(CWord* word, CHomonym* h) {
  BuildValencyFrame(word, h);
  BuildComplementSlots(word, h);
  BuildGovernmentFrames(word, h);
  SettleDFrames(h);
  BuildNounFrames(word, h);
  BuildVerbOwnFrame(word, h);
  BuildPrepositionalFrames(word, h);
  BuildVerbPatterns(word, h);
}

void ApplyNounDefault(CHomonym* h) {
  if (IsNoun(h) && CodeLetter(h, kNounDefaultPosition) == '0' &&
      InSet(CodeLetter(h, kPosSecondSemantic), kDefaultingLetters))
    h->grammarCode[kNounDefaultPosition] = 'd';
}

void ApplyPersonNote(CWord* word, CHomonym* h) {
  if (!IsNoun(h) || h->note[0] != '\0' || !InSet(CodeLetter(h, kPosSemanticClass), "apnxy")) return;
  if (AnyReading(word, [](CHomonym* r) { return ShortCodeHolds(r, kPersonMark); }))
    CopyString("pers", h->note, kNoteMax);
}

bool SameTranslations(const CHomonym* a, const CHomonym* b) {
  if (a->Count() != b->Count()) return false;
  for (int i = 0; i < a->Count(); ++i) {
    const TranslationVariant* x = a->GetAt(i);
    const TranslationVariant* y = b->GetAt(i);
    if (x->code != y->code || x->form != y->form || std::strcmp(x->text, y->text) != 0) return false;
  }
  return true;
}

// Twin T of the reading takes over the object frame f when T has an object
// frame (role flags 4) of its own, none of kind 'A' or 'a', and room.
void ShareObjectFrame(const GovernmentFrame& f, CHomonym* twin) {
  const int16_t n = FrameCount(twin);
  bool hasObject = false;
  for (int i = 0; i < n; ++i) {
    const GovernmentFrame& g = twin->governments[i];
    if (g.govFlags != kVerbObjectFlags) continue;
    if (g.govCode == 'A' || g.govCode == 'a') return;
    hasObject = true;
  }
  if (!hasObject || n >= kGovernmentFrames) return;
  GovernmentFrame& added = twin->governments[n];
  added = GovernmentFrame{};
  added.word = -1;
  added.govFlags = kVerbObjectFlags;
  added.govCode = f.govCode;
  added.subCode = f.subCode;
  added.govValue = f.govValue;
}

bool AreTwins(const CHomonym* r, const CHomonym* t) {
  return r != t && IsVerb(t) && !ShortCodeHolds(r, kNoSharedFrames) && !ShortCodeHolds(t, kNoSharedFrames) &&
         SameTranslations(r, t);
}

void ShareTwinObjectFrames(CWord* word) {
  ForEachReading(word, [&](CHomonym* r) {
    if (!IsVerb(r)) return;
    for (int i = 0; i < FrameCount(r); ++i) {
      const GovernmentFrame f = r->governments[i];
      if (f.govFlags != kSubjectObjectFlags || f.govCode != 'A') continue;
      ForEachReading(word, [&](CHomonym* t) {
        if (AreTwins(r, t)) ShareObjectFrame(f, t);
      });
    }
  });
}

bool HasNounLetterAt32(CWord* word, int16_t letter) {
  return AnyReading(word, [&](CHomonym* h) { return IsNoun(h) && CodeLetter(h, kPosSecondSemantic) == letter; });
}

bool HasPlaceNoun(CWord* word) {
  return AnyReading(word, [](CHomonym* h) { return IsNoun(h) && InSet(CodeLetter(h, kPosSecondSemantic), kPlaceLetters); });
}

}  // namespace

void NormalizeHomonyms(CEngine* engine, CWord* word) {
  if (word == nullptr) return;
  AddBuiltInSenses(engine, word);
  ForEachReading(word, [&](CHomonym* h) {
    DecodeFeatureMatrix(word, h);
    BuildFrameRecords(word, h);
    ApplyNounDefault(h);
    ApplyPersonNote(word, h);
  });
  ShareTwinObjectFrames(word);
}

void NormalizeHomonymsLight(CEngine*, CWord* word) {
  ForEachReading(word, [&](CHomonym* h) { BuildFrameRecords(word, h); });
}

int16_t SameSemanticClass(CEngine*, CWord* wordA, CWord* wordB) {
  if (wordA == nullptr || wordB == nullptr) return 0;
  if (AnyReading(wordA, [&](CHomonym* h) { return IsNoun(h) && HasNounLetterAt32(wordB, CodeLetter(h, kPosSecondSemantic)); }))
    return 1;
  return HasPlaceNoun(wordA) && HasPlaceNoun(wordB) ? 1 : 0;
}

}  // namespace es_en
