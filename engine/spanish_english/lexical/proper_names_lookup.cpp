// The names-table steps of a window: runs of up to six words looked up in the
// names table, readings for table names the dictionary lacks, and the joining
// of multi-word table units.
#include <cctype>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/names_table.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/proper_names.h"

namespace es_en {

namespace {

constexpr int kNameRunMax = 6;
// Six word texts of 127 characters and five blanks, and the NUL.
constexpr int kNameKeySize = kNameRunMax * (kWordTextMax + 1);

bool AtFirstWord(const CEngine* e) { return e->wordCount == 1 && e->wordList != nullptr; }
int16_t WordCount(const CEngine* e) { return static_cast<int16_t>(e->wordList->Count()); }

void MarkRun(CEngine* engine, int16_t p, int16_t e, const NameEntry& entry, bool caseDiffers) {
  for (int16_t i = p; i <= e; ++i) {
    CWord* word = GetWordAt(engine, i);
    if (word == nullptr) continue;
    std::memcpy(word->nameProps, entry.values, sizeof(word->nameProps));
    word->nameFlags |= kNameInTable;
    if (e > p) word->nameFlags |= kNameInMultiWordMatch;
    if (e > p && i == e) word->nameFlags |= kNameLastOfMatch;
    if (caseDiffers) word->nameFlags |= kNameCaseDiffers;
  }
}

// The cased texts of the words a pass over the sentence looks at, kept for
// the run of at most kNameRunMax words from the pass's position: word i takes
// slot i % kNameRunMax (the texts do not change during the pass).
class CCasedRunTexts {
 public:
  explicit CCasedRunTexts(CEngine* engine) : engine_(engine) {}
  const char* Text(int16_t i, size_t* length) {
    const int slot = i % kNameRunMax;
    if (at_[slot] != i) {
      GetCasedTextAt(engine_, i, texts_[slot]);
      lengths_[slot] = std::strlen(texts_[slot]);
      at_[slot] = i;
    }
    *length = lengths_[slot];
    return texts_[slot];
  }

 private:
  CEngine* engine_;
  int16_t at_[kNameRunMax] = {};
  size_t lengths_[kNameRunMax] = {};
  char texts_[kNameRunMax][kWordTextMax + 1];
};

// The end of the longest run from p that the table holds; 0 when none. A
// run's key is the cased texts of its words joined by single blanks: the key
// of the longest run is built once, each shorter run's key is its start. The
// key grows by a word only while what it holds begins some longer name.
int16_t FindRunFrom(CEngine* engine, CCasedRunTexts& cased, int16_t p, int16_t count) {
  char key[kNameKeySize];
  const int16_t limit = static_cast<int16_t>(p + kNameRunMax - 1 < count ? p + kNameRunMax - 1 : count);
  if (limit < p) return 0;
  size_t ends[kNameRunMax] = {};
  size_t length = 0;
  int16_t last = p;
  for (int16_t i = p; i <= limit; ++i) {
    if (i > p && !g_nameTable->MayBeginLongerName(key, length)) break;
    last = i;
    size_t n = 0;
    const char* text = cased.Text(i, &n);
    if (i > p) key[length++] = ' ';
    std::memcpy(key + length, text, n);
    length += n;
    ends[i - p] = length;
  }
  for (int16_t e = last; e >= p; --e) {
    key[ends[e - p]] = '\0';
    const int found = g_nameTable->Find(key);
    if (found == 0) continue;
    const NameEntry& entry = g_nameTable->GetAt(found);
    MarkRun(engine, p, e, entry, std::strcmp(key, entry.name.Text()) != 0);
    return e;
  }
  return 0;
}

bool IsUnitWord(const CWord* w) {
  return (w->nameFlags & kNameInMultiWordMatch) != 0 && (w->nameProps[1] & kNameUnit) != 0;
}

// Removes words i+1..last one by one; word i inherits each span.
void RemoveUnitTail(CEngine* engine, int16_t i, int16_t last) {
  for (int16_t k = last; k > i; --k) {
    CWord* head = GetWordAt(engine, i);
    CWord* next = GetWordAt(engine, static_cast<int16_t>(i + 1));
    engine->wordInfo.InheritSpan(head->wordId, next->wordId);
    DeleteWordListWordAt(engine, static_cast<int16_t>(i + 1));
  }
}

// The unit's words i..last become translations (code 32000) of word i.
void RenderUnit(CEngine* engine, int16_t i, int16_t last, int16_t form) {
  char text[kWordTextMax + 1];
  GetCasedTextAt(engine, i, text);
  SetCodedTranslationAt(engine, i, kFixedTextCode, form, text);
  CWord* head = GetWordAt(engine, i);
  for (int16_t k = static_cast<int16_t>(i + 1); k <= last; ++k) {
    GetCasedTextAt(engine, k, text);
    head->AddTranslationToAll(kFixedTextCode, form, text, 1);
  }
}

// Whether word i begins a sentence: the first word, or one after a mark
// that is no comma.
bool StartsSentenceAt(CEngine* engine, int16_t i) {
  if (i <= 1) return true;
  const unsigned char before = static_cast<unsigned char>(GetClassLetterAt(engine, static_cast<int16_t>(i - 1)));
  return before != ',' && before < 0x80 && !std::isalnum(before);
}

// Whether the dictionary reads word i as a name already: a noun reading
// whose English is capitalised (a place with an English name of its own:
// "Espa\xA4a", "Nueva York").
bool HasProperNounReadingAt(CEngine* engine, int16_t i) {
  for (int16_t j = 0; j < HomonymCountAt(engine, i); ++j) {
    const char* code = GetGrammarCodeAt(engine, i, j);
    const TranslationVariant* v = GetTranslationAt(engine, i, j, 0);
    if (code != nullptr && code[0] == 'n' && v != nullptr && (CharClassOf(v->text[0]) & CHAR_UPPER) != 0)
      return true;
  }
  return false;
}

// Whether every reading of word i is a noun or an adjective.
bool OnlyNounOrAdjectiveAt(CEngine* engine, int16_t i) {
  for (int16_t j = 0; j < HomonymCountAt(engine, i); ++j) {
    const char* code = GetGrammarCodeAt(engine, i, j);
    if (code == nullptr || (code[0] != 'n' && code[0] != 'a')) return false;
  }
  return true;
}

// A capitalised one-word name of the table is read as that name before its
// dictionary readings ("con Marta": not "marten"); at a sentence start only
// a given name or a place whose readings are all nouns and adjectives, which
// as a subject would follow an article ("Rosa vive": not "pink").
void PreferTableNames(CEngine* engine, int16_t count) {
  for (int16_t i = 1; i <= count; ++i) {
    const CWord* word = GetWordAt(engine, i);
    const int32_t kinds = GetNameClassBitsAt(engine, i);
    if (word == nullptr || (kinds & kNameKinds) == 0 || (word->nameFlags & kNameInMultiWordMatch) != 0 ||
        IsNullWordAt(engine, i) != 0 || HasProperNounReadingAt(engine, i))
      continue;
    // The look-up keeps no capital of a sentence's first word.
    const bool start = StartsSentenceAt(engine, i);
    const char caseMark = GetCaseMarkAt(engine, i);
    const bool startName = (kinds & (kNameGiven | kNameThirdKind)) != 0 && OnlyNounOrAdjectiveAt(engine, i);
    if (start ? caseMark == 'C' || !startName : caseMark != 'L') continue;
    // After a capitalised word the table lacks it is a title's word ("la
    // Casa Blanca").
    if (!start && GetCaseMarkAt(engine, static_cast<int16_t>(i - 1)) == 'L' &&
        (GetNameClassBitsAt(engine, static_cast<int16_t>(i - 1)) & kNameKinds) == 0)
      continue;
    MakeNameReading(engine, i);
    // The name as the table spells it: a sentence's first word lost its capital.
    TranslationVariant* v = GetTranslationAt(engine, i, 0, 0);
    const int found = g_nameTable != nullptr ? g_nameTable->Find(GetWordTextAt(engine, i)) : 0;
    if (start && v != nullptr && found != 0) {
      std::strncpy(v->text, g_nameTable->GetAt(found).name.Text(), sizeof v->text - 1);
      v->text[sizeof v->text - 1] = '\0';
    }
  }
}

}  // namespace

void LookUpNameRuns(CEngine* engine) {
  if (!AtFirstWord(engine) || WordCount(engine) == 0) return;
  const int16_t count = WordCount(engine);
  for (int16_t i = 1; i <= count; ++i) {
    CWord* word = GetWordAt(engine, i);
    word->nameFlags = 0;
    std::memset(word->nameProps, 0, sizeof(word->nameProps));
  }
  if (g_nameTable != nullptr) {
    CCasedRunTexts cased(engine);
    for (int16_t p = 1; p <= count;) {
      const int16_t e = FindRunFrom(engine, cased, p, count);
      p = static_cast<int16_t>(e != 0 ? e + 1 : p + 1);
    }
  }
  for (int16_t i = 1; i <= count; ++i) GetWordAt(engine, i)->nameFlags |= kNameLookedUp;
}

void GiveTableNameReadings(CEngine* engine) {
  if (!AtFirstWord(engine)) return;
  const int16_t count = WordCount(engine);
  for (int16_t i = 1; i <= count; ++i) {
    const int32_t kinds = GetNameClassBitsAt(engine, i);
    const bool unknown = (kinds & kNameKinds) != 0 && IsNullWordAt(engine, i) != 0;
    if (!unknown && (kinds & kNameUnit) == 0) continue;
    if (MakeTableNameCode(engine, i) == 0) continue;
    TranslationVariant* v = GetTranslationAt(engine, i, 0, 0);
    if (v == nullptr) continue;
    v->code = GetNameParadigm(engine, i);
    v->form = 1;
  }
  PreferTableNames(engine, count);
  for (int16_t i = 1; i <= count; ++i) AfterNameReadingHook(engine, i);
}

// A unit without the own-words bit would go through NameRenderHook, which
// leaves it empty and gives it code start + 32000 (no paradigm, and past the
// i16 range for a late noun range): the name would vanish. Both kinds are
// rendered from their own words; the hook still sees each cleared variant.
void JoinTableNameUnits(CEngine* engine) {
  if (!AtFirstWord(engine)) return;
  for (int16_t i = 1; i <= WordCount(engine); ++i) {
    CWord* word = GetWordAt(engine, i);
    if (!IsUnitWord(word)) continue;
    int16_t last = i;
    while (last < WordCount(engine)) {
      CWord* next = GetWordAt(engine, static_cast<int16_t>(last + 1));
      if (!IsUnitWord(next)) break;
      ++last;
      if ((next->nameFlags & kNameLastOfMatch) != 0) break;
    }
    word->nameFlags |= kNameHead;
    if (last == i) continue;
    const bool ownWords = (word->nameProps[1] & kNameUnitOwnWords) != 0;
    if (!ownWords) {
      TranslationVariant variant;
      ClearTranslationVariant(&variant);
      NameRenderHook(engine, &variant);
    }
    RenderUnit(engine, i, last, static_cast<int16_t>(ownWords ? 0 : 1));
    RemoveUnitTail(engine, i, last);
  }
}

}  // namespace es_en
