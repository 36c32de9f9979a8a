// Government frames, the copula frame, noun frames and the verb's own frame.
#include <iterator>
#include <new>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/lexical/frame_builders.h"

namespace es_en {

namespace {

constexpr int16_t kVerbObjectFlags = 4;  // role flags of own, copula and added frames

// The cast keeps a mark above 0x7F from turning negative where char is signed, so it still
// compares equal to the unsigned code letter.
bool Holds(const CHomonym* h, int k, char ch) { return CodeLetter(h, k) == static_cast<uint8_t>(ch); }
char LetterAt(const CHomonym* h, int k) { return static_cast<char>(CodeLetter(h, k)); }
// '0', or a blank: a position the dictionary entry never wrote.
bool Unset(const CHomonym* h, int k) { return Holds(h, k, '0') || Holds(h, k, ' '); }

// One source of a government frame. The source is present when its kind
// position is set (not '0' or blank) (and, with noStar, not '*'). A fixed kind '*'
// takes its sub letter from the kind position itself.
struct GovernmentSource {
  int16_t kindPosition;
  char fixedKind;  // 0: the letter at kindPosition
  int16_t roleFlags;
  int16_t requiredPosition;  // -1: no required letter
  int16_t subPosition;
  bool noStar;
  int32_t fixed;
};

// Order matters: twelve sources compete for the frame slots and a split 'D' takes two, so the
// later rows are the ones dropped when the slots run out. Every role flag here is nonzero, which
// CountRoleFrames needs to find the end of the list.
constexpr GovernmentSource kVerbSources[] = {
    {5, '*', 2, -1, 5, false, 0},     {138, '*', 2, -1, 138, false, 1}, {10, '*', 3, -1, 10, false, 0},
    {6, 0, 2, 139, 7, false, 0},      {31, 0, 2, 140, 32, false, 0},    {33, 0, 2, 141, 34, false, 0},
    {8, 0, 4, 142, 9, false, 0},      {35, 0, 4, 143, 36, false, 0},    {37, 0, 4, 144, 38, false, 0},
    {112, 0, 4, 145, 113, false, 0},  {11, 0, 5, 146, 12, true, 0},     {39, 0, 5, 147, 40, true, 0},
};
static_assert(std::size(kVerbSources) == 12);
// Role flags stay 0 for nouns, adjectives and adverbs, so CountRoleFrames can't count their
// frames.
constexpr GovernmentSource kNounSources[] = {
    {6, 0, 0, 58, 7, false, 0}, {37, 0, 0, 59, 38, false, 0}, {54, 0, 0, 60, 55, false, 0},
    {56, 0, 0, 61, 57, false, 0},
};
constexpr GovernmentSource kAdjectiveSources[] = {{4, 0, 0, -1, 5, false, 0}, {33, 0, 0, -1, 34, false, 0}};
constexpr GovernmentSource kAdverbSources[] = {{6, 0, 0, -1, 7, false, 0}};

bool SourcePresent(const CHomonym* h, const GovernmentSource& src) {
  return !Unset(h, src.kindPosition) && !(src.noStar && Holds(h, src.kindPosition, '*'));
}

// Verbs write the required letter before the sub letter (a split 'D' frame
// carries it on both frames), nouns after it (only on the 'a' copy).
void AddGovernmentFrame(CHomonym* h, const GovernmentSource& src, bool requiredFirst, int16_t& count) {
  // An absent source leaves count alone, so the frames stay packed without gaps.
  if (count >= kGovernmentFrames || !SourcePresent(h, src)) return;
  GovernmentFrame& f = h->governments[count];
  f = GovernmentFrame{};
  f.word = -1;
  f.govCode = src.fixedKind != 0 ? src.fixedKind : LetterAt(h, src.kindPosition);
  f.govFlags = static_cast<uint16_t>(src.roleFlags);
  SetFrameFixed(f, src.fixed);
  const bool hasRequired = src.requiredPosition >= 0;
  // This has to come before SetFrameSubLetter, which copies the whole frame when it splits a 'D';
  // a letter set later would miss the copy.
  if (requiredFirst && hasRequired) f.featureLetter = LetterAt(h, src.requiredPosition);
  // Read now, because SetFrameSubLetter overwrites the 'D' with 'A'.
  const bool split = f.govCode == 'D';
  const int16_t made = SetFrameSubLetter(nullptr, LetterAt(h, src.subPosition), h->governments, count);
  // A noun with 'D' at position 6 gets 'A' in slot 0 and 'a' in slot 1, and the letter from
  // position 58 goes to slot 1 alone. When the 'D' falls in the last slot there is no copy (made
  // is 1) and the letter is not stored.
  if (!requiredFirst && hasRequired && (!split || made == 2))
    h->governments[count + made - 1].featureLetter = LetterAt(h, src.requiredPosition);
  count = static_cast<int16_t>(count + made);
}

template <size_t N>
void AddGovernmentFrames(CHomonym* h, const GovernmentSource (&sources)[N], bool requiredFirst) {
  int16_t count = 0;
  for (const GovernmentSource& src : sources) AddGovernmentFrame(h, src, requiredFirst, count);
}

// The copula frame by the sense marks; the first row that matches decides.
struct CopulaRow {
  int16_t position;
  char mark;
  char subLetter;
  bool markRequired;  // the mark becomes the required letter
};
// Row order is the priority: with 'g' at 425 and 'X' at 426 the 'X' row wins, giving sub letter
// '0' and no required letter, while 'a' at 425 wins over 'X'.
constexpr CopulaRow kCopulaRows[] = {
    {425, 'a', '\xE9', true}, {425, 'n', '\xE9', true}, {425, 'm', '0', true},
    {426, 'X', '0', false},   {425, 'g', '\xA6', true},
};
static_assert(std::size(kCopulaRows) == 5);

// Counts the leading run of frames with nonzero role flags, so the result is also the index of the
// first free slot in a verb's list.
int16_t CountRoleFrames(const CHomonym* h) {
  int16_t n = 0;
  while (n < kGovernmentFrames && h->governments[n].govFlags != 0) ++n;
  return n;
}

struct NounFrameSource {
  int16_t kind;
  int16_t sub;
  int16_t digit;
};
constexpr NounFrameSource kNounFrameSources[] = {{4, 5, 68}, {50, 51, 69}, {52, 53, 70}};
static_assert(std::size(kNounFrameSources) == 3);

}  // namespace

// The caller must have filled in kind, flags and any shared letters first, since the second frame
// is a copy of the first and differs only in its kind.
int16_t SetFrameSubLetter(CEngine*, char letter, GovernmentFrame* frames, int16_t count) {
  GovernmentFrame& f = frames[count];
  f.subCode = letter;
  if (f.govCode != 'D') return 1;
  f.govCode = 'A';
  f.mark = 'D';
  if (count + 1 >= kGovernmentFrames) return 1;
  frames[count + 1] = f;
  frames[count + 1].govCode = 'a';
  return 2;
}

// Appends after the frames already there and clears nothing, so a second call without a rebuild
// adds a second copula frame. When no row matches, the list is left as it was.
void AddCopulaFrame(CWord*, CHomonym* reading) {
  if (reading == nullptr || reading->partOfSpeech != 'v' || !Holds(reading, kPosVerbFamily, '2')) return;
  const int16_t n = CountRoleFrames(reading);
  if (n >= kGovernmentFrames) return;
  for (const CopulaRow& row : kCopulaRows) {
    if (!Holds(reading, row.position, row.mark)) continue;
    GovernmentFrame& f = reading->governments[n];
    f = GovernmentFrame{};
    f.word = -1;
    f.govFlags = kVerbObjectFlags;
    f.govCode = 'd';
    f.subCode = row.subLetter;
    if (row.markRequired) f.featureLetter = row.mark;
    return;
  }
}

void BuildGovernmentFrames(CWord* word, CHomonym* reading) {
  if (reading == nullptr) return;
  for (GovernmentFrame& f : reading->governments) f = GovernmentFrame{};
  switch (reading->partOfSpeech) {
    case 'v': AddGovernmentFrames(reading, kVerbSources, true); break;
    case 'n': AddGovernmentFrames(reading, kNounSources, false); break;
    case 'a': AddGovernmentFrames(reading, kAdjectiveSources, false); break;
    case 'd': AddGovernmentFrames(reading, kAdverbSources, false); break;
    default: break;
  }
  // Runs last because the free slot is found from the verb frames decoded above.
  AddCopulaFrame(word, reading);
}

void BuildNounFrames(CWord*, CHomonym* reading) {
  if (reading == nullptr || reading->partOfSpeech != 'n') return;
  int entry = 0;
  for (const NounFrameSource& src : kNounFrameSources) {
    // Skipped sources use no entry: with only positions 50 and 52 set, their frames land in
    // entries 0 and 1.
    if (Unset(reading, src.kind)) continue;
    // Allocating inside the loop means a noun with none of the three kinds set gets no list.
    if (reading->nounFrames == nullptr) reading->nounFrames = new (std::nothrow) GovernmentFrame[kNounFrameEntries]();
    if (reading->nounFrames == nullptr) return;
    GovernmentFrame& f = reading->nounFrames[entry++];
    f = GovernmentFrame{};
    f.word = -1;
    f.govCode = LetterAt(reading, src.kind);
    f.subCode = LetterAt(reading, src.sub);
    // Turns the digit character into its value, so '3' is stored as 3.
    SetFrameDigit(f, static_cast<int16_t>(CodeLetter(reading, src.digit) - '0'));
  }
}

void BuildVerbOwnFrame(CWord*, CHomonym* reading) {
  if (reading == nullptr) return;
  GovernmentFrame& f = reading->ownFrame;
  f = GovernmentFrame{};
  // Position 5 may be blank as well as '0'. The same '7' at position 6 also yields a government
  // frame through kVerbSources, with the same sub letter from position 7.
  if (reading->partOfSpeech != 'v' || !Unset(reading, 5) || !Holds(reading, 6, '7')) return;
  f.word = -1;
  f.govFlags = kVerbObjectFlags;
  f.govCode = '*';
  f.subCode = LetterAt(reading, 7);
}

}  // namespace es_en
