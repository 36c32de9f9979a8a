// Senses the dictionary does not list: the copula family (position 130 '2')
// and the aspect families of position 130, added as copies of the reading.
#include <cstring>
#include <iterator>
#include <new>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace {

constexpr int kCopulaSensePosition = 425;
constexpr int kDurationPosition = 426;
constexpr int16_t kSenseForm = 1;

int16_t VerbParadigmStart() { return g_flexHeader[17]; }

// --- Group A: the copula family ---------------------------------------------------

// The notes are examples for the user; nothing compares them.
constexpr char kPossessionNote[] = "el libro es de Juan";
constexpr char kLittleImportanceNote[] = "eso es poca cosa";
constexpr char kDurationNote[] = "la reuni\xA2n es de dos horas";
constexpr char kOriginNote[] = "Juan es de M\xA0laga";
constexpr char kCopulaShortCode[] = "|]";

struct CopulaSense {
  const char* text;
  int16_t paradigmOffset;  // added to verbParadigmStart
  int16_t markPosition;
  char mark;
  const char* note;
};
constexpr CopulaSense kCopulaSenses[] = {
    {"belong", 1, kCopulaSensePosition, 'a', kPossessionNote},
    {"belong", 1, kCopulaSensePosition, 'n', kPossessionNote},
    {"perform", 1, kCopulaSensePosition, 'm', kLittleImportanceNote},
    {"", 70, kDurationPosition, 'X', kDurationNote},
    {"", 70, kCopulaSensePosition, 'g', kOriginNote},
};
static_assert(std::size(kCopulaSenses) == 5);

// --- Group B: the aspect families --------------------------------------------------

enum SenseFlag : uint8_t { kKeepTranslations = 1, kAddUp = 2 };

struct AspectSense {
  const char* shortCode;
  const char* text;
  int16_t paradigmOffset;
  char aspect;  // written at position 415
  uint8_t flags;
};
struct AspectFamily {
  const char* letters;  // at position 130
  int count;
  AspectSense senses[2];
};
constexpr AspectFamily kAspectFamilies[] = {
    {"4AT", 1, {{"\xD2", "end", 1, 'g', kAddUp}}},
    {"5E", 1, {{"\xD2", "start", 1, 'g', 0}}},
    {"6", 1, {{"+\xD2", "enjoy", 6, 'd', 0}}},
    {"CPS", 2, {{"\xB3\xD2", "continu", 2, 'c', 0}, {"\xB3+\xD2", "continu", 2, 'd', 0}}},
    {"D", 1, {{"+\xD2", "str", 65, 'h', 0}}},
    {"I", 1, {{"\xD2", "", 0, 'c', kKeepTranslations}}},
    {"Q", 1, {{"+\xD2", "continu", 2, 'd', 0}}},
    {"e", 1, {{"\xD2", "", 70, 'd', 0}}},
};
static_assert(std::size(kAspectFamilies) == 8);
// The letters the families write at position 415.
constexpr CCharSet kAspectLetters("cdgh");
constexpr CCharSet kCopulaSenseMarks("anmg");

bool Holds(const CHomonym* h, int k, char ch) { return CodeLetter(h, k) == static_cast<uint8_t>(ch); }

CHomonym* CopyReading(const CHomonym* source, const char* shortCode) {
  CHomonym* copy = new (std::nothrow) CHomonym(*source);
  if (copy != nullptr) CopyString(shortCode, copy->shortCode, kShortCodeMax);
  return copy;
}

// Copies made by an earlier run carry their sense marks.
bool HasCopulaSenses(CWord* word) {
  return AnyReading(word, [](CHomonym* h) {
    const int16_t mark = CodeLetter(h, kCopulaSensePosition);
    return kCopulaSenseMarks.Has(static_cast<char>(mark)) || Holds(h, kDurationPosition, 'X');
  });
}

bool HasAspectSense(CHomonym* h) {
  const int16_t aspect = CodeLetter(h, kPosVerbAspect);
  return kAspectLetters.Has(static_cast<char>(aspect));
}

void AddCopulaSenses(CWord* word) {
  const CHomonym* source =
      FindReading(word, [](CHomonym* h) { return h->partOfSpeech == 'v' && Holds(h, kPosVerbFamily, '2'); });
  if (source == nullptr || HasCopulaSenses(word)) return;
  for (const CopulaSense& sense : kCopulaSenses) {
    CHomonym* copy = CopyReading(source, kCopulaShortCode);
    if (copy == nullptr) return;
    copy->SetSingleTranslation(static_cast<int16_t>(VerbParadigmStart() + sense.paradigmOffset), kSenseForm,
                               sense.text);
    copy->grammarCode[sense.markPosition] = sense.mark;
    CopyString(sense.note, copy->note, kNoteMax);
    if (word->homonyms.Append(copy) < 0) return;
  }
}

// The family of each position-130 letter, by letter (-1: none): every
// reading of a word is asked, so the look-up must not scan the families.
struct AspectFamilyIndex {
  int8_t family[256];
};
constexpr AspectFamilyIndex IndexAspectFamilies() {
  AspectFamilyIndex index{};
  for (int8_t& f : index.family) f = -1;
  for (int i = static_cast<int>(std::size(kAspectFamilies)) - 1; i >= 0; --i)
    for (const char* c = kAspectFamilies[i].letters; *c != '\0'; ++c)
      index.family[static_cast<uint8_t>(*c)] = static_cast<int8_t>(i);
  return index;
}
constexpr AspectFamilyIndex kAspectFamilyIndex = IndexAspectFamilies();

const AspectFamily* FindAspectFamily(const CHomonym* h) {
  const int8_t family = kAspectFamilyIndex.family[CodeLetter(h, kPosVerbFamily) & 0xFF];
  return family >= 0 ? &kAspectFamilies[family] : nullptr;
}

// Inserts the copy of reading i for the sense at index at; false when it
// could not be made.
bool InsertAspectSense(CWord* word, int i, int at, const AspectSense& sense) {
  CHomonym* copy = CopyReading(ReadingOf(word, i), sense.shortCode);
  if (copy == nullptr) return false;
  if (sense.flags & kKeepTranslations)
    copy->note[0] = '\0';
  else
    copy->SetSingleTranslation(static_cast<int16_t>(VerbParadigmStart() + sense.paradigmOffset), kSenseForm,
                               sense.text);
  copy->grammarCode[kPosVerbAspect] = sense.aspect;
  if (!word->homonyms.InsertAt(at, copy)) return false;
  if (sense.flags & kAddUp) word->AddTranslation(at, kFixedTextCode, 0, "up", 1);
  return true;
}

void AddAspectSenses(CWord* word) {
  if (AnyReading(word, HasAspectSense)) return;  // added by an earlier run
  for (int i = 0; i < ReadingCount(word); ++i) {
    if (!Holds(ReadingOf(word, i), kPosVerbAspect, ' ')) return;
    const AspectFamily* family = FindAspectFamily(ReadingOf(word, i));
    if (family == nullptr) continue;
    for (int k = 0; k < family->count; ++k)
      if (!InsertAspectSense(word, i, i + 1 + k, family->senses[k])) return;
    return;
  }
}

}  // namespace

void AddBuiltInSenses(CEngine*, CWord* word) {
  if (word == nullptr) return;
  AddCopulaSenses(word);
  AddAspectSenses(word);
}

}  // namespace es_en
