// The record stream of the single-word look-up service (types 2, 4 and 5):
// the words of the private list prepared by class and lemma, then written as
// records with their codes, translations, forms and attributes.
#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/word_service.h"

namespace es_en {

namespace {

constexpr int kPascalMax = 255;
constexpr int kShortCodeHead = 256;  // grammar-code characters of the LookUpWord form
constexpr int kFormTextsMax = 255;   // a byte counts them

// Attribute ids.
constexpr int kAttrGender = 1;
constexpr int kAttrNumber = 2;
constexpr int kAttrForm = 3;
constexpr int kAttrVerbKind = 5;

struct ClassNumber {
  char letter;
  int16_t number;
};
// In the order they are tested; the article is told apart by its letter 3.
constexpr ClassNumber kServiceClasses[] = {
    {'n', 1},   {'a', 2},   {'v', 3},   {'h', 4},   {'d', 100}, {'m', 101}, {'c', 111},
    {'j', 112}, {'p', 103}, {'t', 115}, {'k', 104}, {'s', 107},
};
// The order in which SplitWordClasses picks the class a word keeps. It differs from
// kServiceClasses: of an adjective and a noun reading the adjective stays in front, while
// GetServiceClass would number the mixed word as a noun.
constexpr char kSplitOrder[] = "adtcsnhkpmjv";

// Short-code marks of the verb kinds; kind 2 is the reciprocal verb ('o',
// whose forms take " each other").
struct VerbKindMark {
  char mark;
  int16_t kind;
};
// The first mark found wins, so a short code holding both '+' and 'o' gives kind 3.
constexpr VerbKindMark kVerbKinds[] = {{'+', 3}, {')', 1}, {'o', 2}};

bool WideHeader(CEngine* engine) { return (engine->lookupFlags & kServiceWideHeader) != 0; }
bool ExForm(CEngine* engine) { return engine->lookupMode == 2; }

// A counted text: a byte length (cut to 255) in the LookUpWord form, an i16
// length in the LookUpWordEx form; byteLength forces the byte form.
void CountedText(CEngine* engine, CServiceWriter* out, const char* text, bool byteLength = false) {
  // The byte form cuts the text together with its length, so the count and the characters written
  // agree. The 16-bit form writes the text uncut.
  int32_t n = static_cast<int32_t>(std::strlen(text));
  if (ExForm(engine) && !byteLength) {
    out->Int16(n);
  } else {
    if (n > kPascalMax) n = kPascalMax;
    out->Byte(n);
  }
  out->Text(text, n);
}

// Writes id, size and value in that order; id 1, size 1, value 2 becomes the bytes 1, 1, 2. Every
// size other than 2 writes a single value byte.
void Attribute(CServiceWriter* out, int id, int size, int32_t value) {
  out->Byte(id);
  out->Byte(size);
  size == 2 ? out->Int16(value) : out->Byte(value);
}

// The two agreement tests take precedence over the paradigm ranges. Paradigm 25 must be tested
// before the range up to 50 that contains it: 25 gives 4, 30 gives 1, 120 gives 2, 180 gives 3 and
// 201 gives 0.
int16_t NounGender(CEngine* engine, int16_t pos) {
  if (AgreesAt(engine, 1, 3, pos, 'n', 0)) return 1;
  if (AgreesAt(engine, 2, 3, pos, 'n', 0)) return 2;
  const int16_t p = GetNounParadigmAt(engine, pos);
  if (p == 25) return 4;
  if (p <= 50) return 1;
  if (p <= 150) return 2;
  if (p <= 200) return 3;
  return 0;
}

void WriteNounAttributes(CEngine* engine, CServiceWriter* out, int16_t pos) {
  CWord* word = GetWordAt(engine, pos);
  if (word == nullptr || !WordHasClass(engine, word, 'n')) {
    out->Byte(0);
    return;
  }
  // The number of attributes comes first, so it has to match the Attribute calls that follow. The
  // same holds for each branch of WriteReadingAttributes.
  out->Byte(2);
  Attribute(out, kAttrGender, 1, NounGender(engine, pos));
  Attribute(out, kAttrNumber, 1, 0);
}

// Only an exact match counts. A mask with several bits set, such as 3 against 1, 2 and 4, gives 0.
int16_t MaskValue(int16_t mask, std::initializer_list<int16_t> allowed) {
  for (int16_t v : allowed)
    if (mask == v) return v;
  return 0;
}

// The attributes of a word that keeps one reading.
void WriteReadingAttributes(CEngine* engine, CServiceWriter* out, CWord* copy) {
  CHomonym* h = copy->homonyms.GetAt(0);
  // A word without readings gets '0', which matches none of the classes below and ends in an
  // attribute count of 0. The branches that use h are thus reached only when it is not null.
  const char cls = h != nullptr ? h->partOfSpeech : '0';
  if (cls == 'm') {
    out->Byte(1);
    Attribute(out, kAttrForm, 2, h->Count() > 0 ? h->GetAt(0)->form : 0);
  } else if (cls == 'v') {
    int16_t kind = 0;
    for (const VerbKindMark& m : kVerbKinds)
      if (kind == 0 && std::strchr(h->shortCode, m.mark) != nullptr) kind = m.kind;
    out->Byte(1);
    Attribute(out, kAttrVerbKind, 2, kind);
  } else if (cls == 'n') {
    // The last translation decides the form: 2 when it has a noun paradigm and stands in form 2,
    // otherwise 1. Gender and number come from the masks of the word instead.
    const TranslationVariant* last = h->Count() > 0 ? h->GetAt(h->Count() - 1) : nullptr;
    const bool plural = last != nullptr && IsNounParadigm(last->code) && last->form == 2;
    int16_t gender = 0, number = 0, animacy = 0;
    GetGenderNumberMasks(engine, copy, &gender, &number, &animacy);
    out->Byte(3);
    Attribute(out, kAttrForm, 2, plural ? 2 : 1);
    Attribute(out, kAttrGender, 1, MaskValue(gender, {1, 2, 4}));
    Attribute(out, kAttrNumber, 1, MaskValue(number, {1, 2}));
  } else {
    out->Byte(0);
  }
}

// The forms texts of a word stepped from form 1; cutLast drops each text's
// last character.
std::vector<std::string> FormTexts(CEngine* engine, CWord* word, bool cutLast) {
  std::vector<std::string> texts;
  int16_t counter = 1;
  char text[kFormsTextMax + 1];
  // NextFormNumber stores the form in the translations and BuildFormsText then reads it, so the
  // word is changed on the way. With a limit of 2 the texts are those of forms 1 and 2. A word
  // with no steppable translation still gives one text, in the form it already has.
  while (texts.size() < size_t(kFormTextsMax) && NextFormNumber(engine, word, &counter)) {
    BuildFormsText(engine, word, text);
    std::string t(text);
    // BuildFormsText ends a non-empty text with ";", so "house;" becomes "house".
    if (cutLast && !t.empty()) t.pop_back();
    texts.push_back(t);
  }
  // The list handed back holds between 1 and 255 texts, so its size fits the count byte.
  if (texts.empty()) texts.emplace_back();
  return texts;
}

void WriteFormSection(CEngine* engine, CServiceWriter* out, CWord* word, int32_t type) {
  // Type 2 gets one set of texts for the whole word, with the final ";" kept and byte lengths even
  // in the LookUpWordEx form. The other types get one set for each reading.
  if (type == 2) {
    const std::vector<std::string> texts = FormTexts(engine, word, false);
    out->Byte(static_cast<int>(texts.size()));
    for (const std::string& t : texts) CountedText(engine, out, t.c_str(), true);
    return;
  }
  const int k = word->homonyms.Count();
  out->Byte(k);
  for (int i = 0; i < k; ++i) {
    // Each reading is worked on in a copy that keeps only reading i. Removal runs from the end, so
    // the indexes still to come stay valid.
    CWord copy(*word);
    for (int j = copy.homonyms.Count() - 1; j >= 0; --j)
      if (j != i) copy.homonyms.RemoveAt(j);
    // Has to precede FormTexts, which overwrites the forms that the attributes are read from.
    if (ExForm(engine)) WriteReadingAttributes(engine, out, &copy);
    const std::vector<std::string> texts = FormTexts(engine, &copy, true);
    out->Byte(static_cast<int>(texts.size()));
    for (const std::string& t : texts) CountedText(engine, out, t.c_str());
  }
  out->Byte(0);  // reserved
}

void WriteCodesAndTranslations(CEngine* engine, CServiceWriter* out, CWord* word) {
  const CHomonym* first = word->homonyms.GetAt(0);
  const char* code = first != nullptr ? first->grammarCode : "";
  // The LookUpWordEx form writes the code as it is, null characters included; the other form turns
  // them into blanks.
  if (ExForm(engine)) {
    out->Int16(kGrammarCodeSize);
    for (int k = 0; k < kGrammarCodeSize; ++k) out->Byte(static_cast<unsigned char>(code[k]));
  } else {
    out->Byte(0);
    for (int k = 0; k < kShortCodeHead; ++k) out->Byte(code[k] != '\0' ? code[k] : ' ');
  }
  // The translations of all readings are counted first, because the count stands before the code
  // and form pairs.
  int count = 0;
  for (int i = 0; i < word->homonyms.Count(); ++i) count += word->homonyms.GetAt(i)->Count();
  out->Byte(count);
  for (int i = 0; i < word->homonyms.Count(); ++i) {
    const CHomonym* h = word->homonyms.GetAt(i);
    for (int j = 0; j < h->Count(); ++j) {
      out->Int16(h->GetAt(j)->code);
      out->Int16(h->GetAt(j)->form);
    }
  }
  char text[kCollectedTextMax + 1];
  word->CollectTranslationText(text);
  CountedText(engine, out, text);
}

// One record from the head of the list; its words leave the list.
void WriteRecord(CEngine* engine, CServiceWriter* out, int32_t type) {
  const bool wide = WideHeader(engine);
  // Both header fields are placeholders patched later with distances from start. With 16-bit
  // fields and start 2, the form field lies at 4 and the lemma at 6; a form section at offset 50
  // is entered as 48. With 32-bit fields the lemma would start at 10.
  const int32_t start = out->at;
  out->Header(0, wide);
  const int32_t formField = out->at;
  out->Header(0, wide);
  CWord* head = engine->wordList->Get(1);
  const CHomonym* first = head->homonyms.GetAt(0);
  CountedText(engine, out, first != nullptr ? first->lemma : "");
  out->Int16(head->recordWord);
  out->Int16(head->endPos);
  if (ExForm(engine)) WriteNounAttributes(engine, out, 1);
  // PrepareServiceWords has stored the number of words per record in tokenClass. It is read as
  // unsigned and copied now, because head leaves the list in the loop below.
  const int c = static_cast<unsigned char>(head->tokenClass);
  out->Byte(c);
  // r counts the words left in this record. Position 1 is read each time, since the word just
  // written is removed. The word at r == 2 gets an empty forms text, and the last one carries the
  // form section.
  for (int r = c; r >= 1 && engine->wordList->Count() > 0; --r) {
    CWord* word = engine->wordList->Get(1);
    WriteCodesAndTranslations(engine, out, word);
    if (r == 2) {
      CountedText(engine, out, "");
    } else {
      char forms[kFormsTextMax + 1];
      BuildFormsText(engine, word, forms);
      CountedText(engine, out, forms);
      if (r == 1) {
        // Patched before the section is written, while out->at still is its first byte.
        out->PatchHeader(formField, out->at - start, wide);
        WriteFormSection(engine, out, word, type);
      }
    }
    engine->wordList->RemoveWord(1);
  }
  out->PatchHeader(start, out->at - start, wide);
}

// Reads back the record count left by earlier passes. Without room for its two bytes it counts as
// 0.
int32_t ReadCount(const CServiceWriter& out) {
  if (out.buffer == nullptr || out.length < 2) return 0;
  return out.buffer[0] | (out.buffer[1] << 8);
}

}  // namespace

// The first class of the table that the word has decides, so a word with noun and verb readings
// gets 1. For 't' the first article reading picks 115 or 114. A word with none of the classes gets
// 1000.
int16_t GetServiceClass(CEngine* engine, CWord* word) {
  for (const ClassNumber& c : kServiceClasses) {
    if (!WordHasClass(engine, word, c.letter)) continue;
    if (c.letter != 't') return c.number;
    for (int i = 0; i < word->homonyms.Count(); ++i) {
      const CHomonym* h = word->homonyms.GetAt(i);
      if (h->partOfSpeech == 't') return h->grammarCode[3] == 'a' ? 115 : 114;
    }
  }
  return 1000;
}

void SplitWordClasses(CEngine* engine, int start) {
  CWordList* list = engine->wordList;
  int last = start;
  for (int i = start; i <= list->Count() && HasMixedClassesAt(engine, static_cast<int16_t>(i)); ++i) {
    CWord* word = list->Get(i);
    char keep = 0;
    for (const char* c = kSplitOrder; keep == 0 && *c != '\0'; ++c)
      if (WordHasClass(engine, word, *c)) keep = *c;
    // The copy is inserted before either word loses readings, so both start from the full set.
    // Word i then keeps one class and the copy the others, and the loop moves on to the copy.
    // Readings of classes a, n and v end as three words in that order, with last on the third.
    InsertWordListWordAt(engine, static_cast<int16_t>(i + 1), static_cast<const CWord*>(word));
    CWord* copy = list->Get(i + 1);
    if (copy == nullptr || keep == 0) break;
    WordKeepClassReading(engine, word, keep);
    WordDropClassReading(engine, copy, keep);
    last = i + 1;
  }
  // Readings of one lemma stay together; each further lemma group becomes a
  // word of its own right after.
  for (int i = start; i <= last && i <= list->Count(); ++i) {
    CWord* word = list->Get(i);
    int g = 1;
    // g stops at the first reading whose lemma differs from the one before. Only neighbours are
    // compared, so lemmas A, B, A give three words.
    while (g < word->homonyms.Count() &&
           std::strcmp(word->homonyms.GetAt(g)->lemma, word->homonyms.GetAt(g - 1)->lemma) == 0)
      ++g;
    if (g >= word->homonyms.Count()) continue;
    CWord* rest = new CWord(*word);
    for (int j = g - 1; j >= 0; --j) rest->homonyms.RemoveAt(j);
    for (int j = word->homonyms.Count() - 1; j >= g; --j) word->homonyms.RemoveAt(j);
    // Raising last makes the loop visit rest as well. Lemmas A, A, B, C become A A and B C at
    // first, and the next round parts B from C.
    if (list->InsertAt(i, rest)) ++last;  // 0-based i: directly after word i
  }
}

int PrepareServiceWords(CEngine* engine) {
  CWordList* list = engine->wordList;
  CWord* head = list->Get(1);
  // Set before any splitting, because it is the number of words in one record: 1 for a word alone,
  // 2 for a phrase word with its following word. WriteRecord relies on it.
  head->tokenClass = static_cast<char>(list->Count());
  // A single word may split into several, and each of these becomes a record of its own.
  if (list->Count() == 1) {
    SplitWordClasses(engine, 1);
    for (int i = 1; i <= list->Count(); ++i) {
      list->Get(i)->recordWord = GetServiceClass(engine, list->Get(i));
      list->Get(i)->endPos = 0;
    }
    return list->Count();
  }
  head->recordWord = GetServiceClass(engine, list->Get(2));
  head->endPos = 0;
  SplitWordClasses(engine, 2);
  for (int i = 2; i <= list->Count(); ++i) {
    CWord* word = list->Get(i);
    word->recordWord = GetServiceClass(engine, word);
    word->endPos = 0;
    if (i == 2) continue;
    // Every further word split off needs the phrase word in front of it, to form a record of the
    // same shape. Phrase, w2, w3 becomes phrase, w2, phrase, w3. The additional ++i steps over the
    // inserted copy, so that w3 is not handled twice.
    CWord* phrase = new CWord(*list->Get(1));
    phrase->recordWord = word->recordWord;
    phrase->tokenClass = head->tokenClass;
    if (list->InsertAt(i - 1, phrase)) ++i;  // before word i
  }
  return list->Count();
}

int32_t WriteServiceRecords(CEngine* engine, unsigned char* buffer, int32_t length, int32_t at, int32_t type) {
  CServiceWriter out{buffer, length, at};
  // The stream opens with a 16-bit record count. Its place is taken only on the first pass; later
  // passes append at the offset they are given.
  if (at == 0) out.Int16(0);
  int32_t records = 0;
  for (int guard = 0; engine->wordList->Count() > 0 && guard < kServicePassMax; ++guard) {
    int n = PrepareServiceWords(engine);
    while (n > 0 && engine->wordList->Count() > 0) {
      const int before = engine->wordList->Count();
      WriteRecord(engine, &out, type);
      // A record can take more than one word, so n goes down by the words that have left the list.
      n -= before - engine->wordList->Count();
      ++records;
    }
  }
  // A second cursor at offset 0 updates the count without moving out. If earlier passes wrote 2
  // records and this one wrote 1, it becomes 3.
  CServiceWriter count{buffer, length, 0};
  count.Int16(ReadCount(out) + records);
  return out.at;
}

}  // namespace es_en
