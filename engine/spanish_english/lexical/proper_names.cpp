// Name readings: the name fields of a word, the name grammar codes and the
// readings whose translation is the name itself.
#include "engine/spanish_english/lexical/proper_names.h"

#include "engine/spanish_english/lexical/proper_names_internal.h"

#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/cstr.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// Positions 0-14 of the two name templates; 30-49 get "0000000" and blanks.
constexpr char kTableNameTemplate[] = "n00000000      ";
// Differs from the table-name template only at position 8, which holds 'n' here and '0' there.
// MakeTableNameCode passes 'n' as the semantic class, so both kinds of name end up with the same
// letter in that position.
constexpr char kNameReadingTemplate[] = "n0000000n      ";
constexpr char kNameTail[] = "0000000             ";
// The sizes include the closing NUL, which the copies of 15 and 20 bytes leave out.
static_assert(sizeof(kTableNameTemplate) == 16 && sizeof(kNameReadingTemplate) == 16);
static_assert(sizeof(kNameTail) == 21);

int16_t NounRangeStart() { return g_flexHeader[15]; }

// The paradigm of a name by its last letter: 1 after a vowel (Y counts), else 2.
int NameParadigmOf(const char* text) {
  // The text must not be empty, or n - 1 wraps round; both callers of WriteCodes test this first.
  // "Marta" ends in a vowel and gives 1, "Juan" gives 2.
  const size_t n = std::strlen(text);
  const char last = ToUpperChar(text[n - 1], CASE_MODE_CP850);
  return std::strchr("AOUEIY", last) != nullptr && last != '\0' ? 1 : 2;
}

// The template goes first because it overwrites positions 0-14 and 30-49, where all the later
// letters lie. The features are decoded last, from the finished codes. For "Marta" as a feminine
// name position 3 gets 40 + 1 + 100 = 141, for "Juan" as a masculine one 42.
void WriteCodes(CWord* word, const char* templ, bool feminine, char semanticClass) {
  // This compares addresses, not contents, so templ has to be one of the two arrays above.
  WriteNameTemplate(word, templ == kNameReadingTemplate);
  const int paradigm = NameParadigmOf(word->text) + (feminine ? 100 : 0);
  SetNameCodeLetter(word, 2, static_cast<char>(feminine ? 2 : 1));
  // Grammar-code bytes are unsigned: a feminine paradigm stores 141 or 142.
  SetNameCodeLetter(word, 3, static_cast<char>(static_cast<uint8_t>(40 + paradigm)));
  // 0 keeps the class letter the template has put there.
  if (semanticClass != 0) SetNameCodeLetter(word, 8, semanticClass);
  SetNameCodeLetter(word, 32, 'a');
  RebuildNameFeatures(word);
}

}  // namespace

void WriteNameTemplate(CWord* word, bool readingTemplate) {
  for (int j = 0; j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    // Positions 15-29 are not touched and keep what the reading had.
    std::memcpy(h->grammarCode, readingTemplate ? kNameReadingTemplate : kTableNameTemplate, 15);
    std::memcpy(h->grammarCode + 30, kNameTail, 20);
    h->partOfSpeech = 'n';
  }
}

void SetNameCodeLetter(CWord* word, int k, char letter) {
  for (int j = 0; j < word->homonyms.Count(); ++j) word->homonyms.GetAt(j)->grammarCode[k] = letter;
}

void RebuildNameFeatures(CWord* word) {
  for (int j = 0; j < word->homonyms.Count(); ++j) DecodeFeatureMatrix(word, word->homonyms.GetAt(j));
}

// This and the next two answer 0 for a position without a word, which a caller cannot tell from a
// word that has no bits set.
int32_t GetNameFlagsAt(CEngine* engine, int16_t position) {
  CWord* word = GetWordAt(engine, position);
  return word != nullptr ? word->nameFlags : 0;
}

int32_t GetNameClassBitsAt(CEngine* engine, int16_t position) {
  CWord* word = GetWordAt(engine, position);
  return word != nullptr ? word->nameProps[1] : 0;
}

int32_t GetNameGenderBitsAt(CEngine* engine, int16_t position) {
  CWord* word = GetWordAt(engine, position);
  return word != nullptr ? word->nameProps[2] : 0;
}

CEngine* EmptyNameHook(CEngine* engine) { return engine; }
CEngine* AfterNameReadingHook(CEngine* engine, int16_t) { return engine; }
// The variant is left as it came, so a caller cannot count on it being filled.
CEngine* NameRenderHook(CEngine* engine, TranslationVariant*) { return engine; }

// out needs room for kWordTextMax + 1 bytes. It is emptied first, so that an invalid position
// leaves a valid empty string. With a mark other than 'C' or 'L' the stored text is given as it
// stands.
void GetCasedTextAt(CEngine* engine, int16_t position, char* out) {
  out[0] = '\0';
  CWord* word = GetWordAt(engine, position);
  if (word == nullptr) return;
  CopyString(word->text, out, kWordTextMax);
  if (word->caseMark == 'C') {
    for (char* c = out; *c != '\0'; ++c) *c = ToUpperChar(*c, CASE_MODE_CP850);
  } else if (word->caseMark == 'L' && out[0] != '\0') {
    out[0] = ToUpperChar(out[0], CASE_MODE_CP850);
  }
}

bool BeginsWithCapitalAt(CEngine* engine, int16_t position) {
  char text[kWordTextMax + 1];
  GetCasedTextAt(engine, position, text);
  return text[0] != '\0' && (CharClassOf(text[0]) & CHAR_UPPER) != 0;
}

int16_t GetNameParadigm(CEngine* engine, int16_t position) {
  const char* text = GetWordTextAt(engine, position);
  const bool isDon = text != nullptr && CompareNameKeys(text, "don") == 0;
  return static_cast<int16_t>(NounRangeStart() + (isDon ? 20 : 21));
}

// The translation is set first with kFixedTextCode; that code is then replaced by the name's
// paradigm. An empty text or a word without readings stops in between, as WriteCodes needs a last
// letter.
void MakeNameReading(CEngine* engine, int16_t position) {
  CWord* word = GetWordAt(engine, position);
  if (word == nullptr) return;
  char text[kWordTextMax + 1];
  GetCasedTextAt(engine, position, text);
  SetCodedTranslationAt(engine, position, kFixedTextCode, 1, text);
  if (word->text[0] == '\0' || word->homonyms.Count() == 0) return;
  // Without gender bits a name is masculine here, whereas MakeTableNameCode makes it feminine;
  // with both bits set it is the other way round.
  WriteCodes(word, kNameReadingTemplate, (word->nameProps[2] & kNameFeminine) != 0, 0);
  TranslationVariant* v = GetTranslationAt(engine, position, 0, 0);
  if (v == nullptr) return;
  v->code = GetNameParadigm(engine, position);
  v->form = 1;
}

int16_t MakeTableNameCode(CEngine* engine, int16_t position) {
  CWord* word = GetWordAt(engine, position);
  if (word == nullptr || word->text[0] == '\0') return 0;
  WriteCodes(word, kTableNameTemplate, (word->nameProps[2] & kNameMasculine) == 0, 'n');
  return 1;
}

// The case is taken from the code letter at position 29 or from the word's cased text, and 'L' is
// tested before 'C'. Any other case leaves text unchanged.
void CopyWordCase(CEngine* engine, int16_t position, char* text) {
  CWord* word = GetWordAt(engine, position);
  if (word == nullptr || text == nullptr || text[0] == '\0') return;
  char cased[kWordTextMax + 1];
  GetCasedTextAt(engine, position, cased);
  const char caseClass = GetCaseClass(CStr(cased), CASE_MODE_CP850);
  const int16_t mark = GetCodeAt(engine, position, 29);
  if (mark == 'L' || caseClass == 'L') {
    // Everything is lowered before the first letter is raised, so only the first word of a longer
    // text keeps a capital: "NEW YORK" becomes "New york".
    for (char* c = text; *c != '\0'; ++c) *c = ToLowerChar(*c, CASE_MODE_CP850);
    text[0] = ToUpperChar(text[0], CASE_MODE_CP850);
  } else if (mark == 'C' || caseClass == 'C') {
    for (char* c = text; *c != '\0'; ++c) *c = ToUpperChar(*c, CASE_MODE_CP850);
  }
}

}  // namespace es_en
