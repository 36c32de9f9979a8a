// The word-information service: preparation, look-up, class readings and the
// text and binary answers.
#include "engine/english_spanish/core/word_info_service.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/stage_hooks.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

constexpr int kWordMax = 127;
constexpr int kFollowMax = 255;
constexpr int kMarksLength = 50;
constexpr int kLongCode = 1536;
constexpr int kShortCode = 256;
constexpr int kShortTextMax = 255;
constexpr int kWideTextMax = 32767;
constexpr int kInputBlanks = 1000;
constexpr uint32_t kFormOptions = 0x13;
constexpr unsigned char kKeepGroupMark = 253;
// Header values of the largest Spanish noun, adjective and verb form.
constexpr int kNounFormsValue = 10;
constexpr int kAdjectiveFormsValue = 11;
constexpr int kVerbFormsValue = 12;
constexpr int16_t kFormCounterMax = 255;
constexpr int16_t kVerbOffsetForms = 1000;

// ---- The answer buffer: nothing is written at or beyond its size -------------

class CAnswer {
 public:
  // A null buffer counts as size 0: the answer is measured but nothing is stored.
  CAnswer(unsigned char* buffer, int32_t size) : buffer_(buffer), size_(buffer != nullptr ? size : 0) {}
  int64_t Position() const { return position_; }
  // The position moves on even when the byte does not fit, so Position() ends as the full size of
  // the answer, which Answer compares with the caller's length.
  void Byte(int value) { ByteAt(position_++, value); }
  void I16(int value) {
    Byte(value & 0xFF);
    Byte((value >> 8) & 0xFF);
  }
  void I32(int32_t value) {
    for (int k = 0; k < 4; ++k) Byte(static_cast<int>((static_cast<uint32_t>(value) >> (8 * k)) & 0xFF));
  }
  void Text(const char* text, size_t length) {
    // A NUL becomes a blank, so it cannot be taken for the end of a record, and the text keeps its
    // length.
    for (size_t k = 0; k < length; ++k) Byte(text[k] == '\0' ? ' ' : static_cast<unsigned char>(text[k]));
  }
  void Raw(const std::string& bytes) {
    for (const char c : bytes) Byte(static_cast<unsigned char>(c));
  }
  // A text with a length prefix: i16 (wide) or one byte, the text cut to
  // what the prefix can count.
  void Counted(const std::string& text, bool wide) {
    const size_t n = std::min(text.size(), size_t(wide ? kWideTextMax : kShortTextMax));
    if (wide) I16(static_cast<int>(n));
    else Byte(static_cast<int>(n));
    Text(text.data(), n);
  }
  void ByteAt(int64_t at, int value) {
    // Every write of the class ends here, so this one test guards the buffer, including the values
    // patched in later.
    if (at >= 0 && at < size_) buffer_[at] = static_cast<unsigned char>(value);
  }
  void IntAt(int64_t at, int64_t value, bool wide) {
    const int bytes = wide ? 4 : 2;
    // Lowest byte first, as in I16 and I32: 300 is written as 0x2C, 0x01.
    for (int k = 0; k < bytes; ++k) ByteAt(at + k, static_cast<int>((static_cast<uint64_t>(value) >> (8 * k)) & 0xFF));
  }

 private:
  unsigned char* buffer_;
  int64_t size_;
  int64_t position_ = 0;
};

// ---- One reading of the answer ----------------------------------------------

struct Reading {
  // With two tokens, the word is at 0 and its phrase at 1. The answers take tokens[tokenCount - 1]
  // as the main token, which is the phrase when there is one.
  CToken* tokens[2] = {};
  int tokenCount = 0;  // 1 a word, 2 a word with its phrase
  bool phrase = false;  // the single token is a phrase
  int16_t classNumber = 1000;
};

std::string TrimmedSlot(const char* slot) {
  // The length is bounded because the slot is a fixed field; the blanks that pad it are cut off.
  std::string text(slot, strnlen(slot, kTokenTextSize - 1));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Maps a class number from WordInfoClassNumber to one of four word slots; the matching phrase slot
// lies four higher, in 4 to 7.
int SlotOf(int16_t classNumber) {
  switch (classNumber) {
    case 1: return 0;
    case 2: return 1;
    case 3: case 5: return 2;
    default: return 3;
  }
}

// The lemma of the reading: its class's slot (the phrase slot for a phrase),
// the token's own text when the look-up left the slot empty.
std::string LemmaOf(CEngine* engine, const Reading& r, bool textAnswer) {
  const int slot = SlotOf(r.classNumber);
  int phraseSlot = 4 + slot;
  // The text answer reads the phrase lemma of class 5 from slot 7, where the binary answer uses 4
  // + 2 = 6.
  if (textAnswer && r.classNumber == 5) phraseSlot = 7;
  std::string lemma = TrimmedSlot(engine->lemmaSlots[r.phrase ? phraseSlot : slot]);
  if (lemma.empty() && r.tokens[0] != nullptr) lemma = TrimmedSlot(r.tokens[0]->sourceText);
  if (r.tokenCount == 2) {
    // The phrase lemma follows unless the look-up left none of its own.
    const std::string phrase = TrimmedSlot(engine->lemmaSlots[phraseSlot]);
    // Word slot "give" and phrase slot "up" give "give up"; a phrase slot equal to the lemma is
    // not repeated.
    if (!phrase.empty() && phrase != lemma) {
      lemma += ' ';
      lemma += phrase;
    }
  }
  return lemma;
}

// ---- Preparation and look-up ---------------------------------------------------

void ResetTokenState(CEngine* engine) {
  // Run both before and after a request. tokenClass is left out because the two callers set it
  // differently: ' ' at the start, 'W' at the end.
  engine->tokenCase = ' ';
  engine->tokenFound = 0;
  engine->entryNumber = 0;
  engine->bracketMarks = 0;
  engine->lookupMark = 0;
  engine->tokenizerFlag = 0;
  engine->tokenText2[0] = '\0';
}

struct Request {
  char word[kWordMax + 1] = {};       // the word, cut at its first blank
  char text[kFollowMax + 1] = {};     // the word with its following text
  int16_t savedDict = -1;
};

// 1 with the word list ready; 0 for a word of 128 characters or more.
int PrepareWordInfo(CEngine* engine, int32_t dictionary, const char* word, int32_t type, Request* request) {
  // The scan stops at 128 characters, so a result of 128 means too long without reading further.
  // This return comes before the engine is changed, so RunRequest may leave without any clean-up.
  const size_t length = strnlen(word, kWordMax + 1);
  if (length > size_t(kWordMax)) return 0;
  // The engine holds the list until ReleaseWordInfoList deletes it; each call that gets this far
  // must be followed by that one.
  engine->wordList = new CWordList(engine->words, &engine->wordInfo);
  ResetTokenState(engine);
  engine->currentWord = 1;
  if (engine->window != nullptr) {
    // Blanks behind the word keep text of an earlier input from being read as its continuation.
    std::memset(engine->window, ' ', kInputBlanks);
    std::memcpy(engine->window, word, length);
  }
  engine->windowLength = static_cast<int16_t>(length);
  // Kept so that RunRequest can put the engine's own dictionary back after the answer.
  request->savedDict = engine->dictNumber;
  engine->dictNumber = static_cast<int16_t>(dictionary);
  engine->wordInfoMode = 1;
  engine->wordInfoType = type;
  // The request's arrays start zeroed and are longer than the word, so the copies are terminated.
  std::memcpy(request->text, word, length);
  std::memcpy(request->word, word, length);
  // For "give up", word becomes "give" while text keeps both words; the look-ups use one or the
  // other.
  if (char* blank = std::strchr(request->word, ' ')) *blank = '\0';
  std::strncpy(engine->tokenText, request->word, kTokenTextSize - 1);
  // strncpy adds no terminator when the source fills the field.
  engine->tokenText[kTokenTextSize - 1] = '\0';
  std::strncpy(engine->currentText, request->word, kTokenTextSize - 1);
  engine->currentText[kTokenTextSize - 1] = '\0';
  engine->tokenClass = ' ';
  // The scan stands right behind the first word: 4 for "give up".
  engine->scanPos = static_cast<int16_t>(std::strlen(request->word));
  engine->tokenEnd = engine->scanPos;
  return 1;
}

void ClearLemmaSlots(CEngine* engine, int first, int last) {
  for (int k = first; k <= last; ++k) engine->lemmaSlots[k][0] = '\0';
}

// The entry and (for a phrase) its phrase as tokens 1 and 2.
void AddEntryTokens(CEngine* engine) {
  AddWordFromLookup(engine, engine->entryRecords[0], 1);
  if (engine->matchLength > 0) AddPhraseFromLookup(engine, engine->entryRecords[0], engine->lookupRecord, 2);
}

// The form look-up of the database: 1 found, 0 not, -1 to run the normal
// look-up, -2 a failure (no answer).
int LookUpForm(CEngine* engine, const Request& request) {
  if (engine->lookup2 == nullptr) return -1;
  IDictionary* dictionary = nullptr;
  if (engine->lookup2->GetDictionary(engine->dictNumber, &dictionary) != S_OK || dictionary == nullptr) return -1;
  IDictionaryForms* forms = nullptr;
  const HRESULT asked = dictionary->QueryInterface(IID_IDictionaryForms, reinterpret_cast<void**>(&forms));
  // The dictionary can be released at once, because the forms interface holds its own reference
  // under the COM rules.
  dictionary->Release();
  if (asked != S_OK || forms == nullptr) return -1;
  // Zeroed, so fields the database does not fill read as empty.
  EntryBlock block = {};
  int32_t found = 0;
  const HRESULT hr = forms->LookUpWordInfo(request.text, kHeadwordSize, block.headword, kBlockCodeSize, block.code,
                                           kBlockPairSlots * 2, &block.pairs[0].paradigm, kBlockTextSize,
                                           block.translation, sizeof block.extra1, block.extra1,
                                           sizeof block.extra2, block.extra2, &found);
  forms->Release();
  // A database without this look-up is no error: the normal look-up takes over. Another failure
  // ends the request with no answer.
  if (hr == E_NOTIMPL) return -1;
  if (FAILED(hr)) return -2;
  // Type 6 also accepts an entry that is not reported as found, provided a headword came back.
  if (!(found != 0 || engine->wordInfoType == 6) || block.headword[0] == '\0') return 0;
  block.headword[kHeadwordSize - 1] = '\0';
  DictEntryRecord& entry = engine->entryRecords[0];
  BlockToDictEntryRecord(&block, &entry);
  std::string headword = TrimmedSlot(block.headword);
  // The headword serves for any class, so the four word slots get it. The phrase slots are
  // cleared, or LemmaOf would append the phrase of an earlier request.
  for (int k = 0; k < 4; ++k) {
    std::strncpy(engine->lemmaSlots[k], headword.c_str(), kTokenTextSize - 1);
    engine->lemmaSlots[k][kTokenTextSize - 1] = '\0';
  }
  ClearLemmaSlots(engine, 4, 7);
  engine->matchLength = 0;
  // A headword "give up" is split: the entry keeps "give", padded with blanks, and the phrase
  // record gets "up". The lemma slots hold the whole headword already, so the lemma still reads
  // "give up" once.
  const size_t blank = headword.find(' ');
  if (blank != std::string::npos) {
    const std::string rest = headword.substr(blank + 1);
    std::memset(entry.headword, ' ', kHeadwordSize - 1);
    std::memcpy(entry.headword, headword.data(), blank);
    LookupRecord& phrase = engine->lookupRecord;
    phrase = LookupRecord{};
    std::strncpy(phrase.headword, rest.c_str(), kHeadwordSize - 1);
    // The phrase takes over the entry's code, translation and forms, so both tokens describe the
    // same result.
    std::memcpy(phrase.code, entry.code, kCodeSize);
    std::memcpy(phrase.translation, entry.translation, kTranslationSize);
    std::memcpy(phrase.paradigms, entry.paradigms, sizeof phrase.paradigms);
    std::memcpy(phrase.forms, entry.forms, sizeof phrase.forms);
    std::memcpy(phrase.groupNumbers, entry.groupNumbers, sizeof phrase.groupNumbers);
    phrase.dictNumber = entry.dictNumber;
    // A length above zero makes AddEntryTokens add the phrase as token 2.
    engine->matchLength = static_cast<int16_t>(rest.size());
  }
  AddEntryTokens(engine);
  return 1;
}

// The look-up of the word with its following text: 1 with the current
// records holding a result that covers the request.
int LookUpText(CEngine* engine, Request& request) {
  char key[kFollowMax + 1] = {};
  // One byte fewer than the zeroed array is copied, so the key stays terminated.
  std::memcpy(key, request.text, sizeof key - 1);
  const char* gap = nullptr;
  for (const char* p = key; (p = std::strchr(p, ' ')) != nullptr; ++p)
    if (p[1] == '{' && p[2] >= '0' && p[2] <= '9') {
      gap = p;
      break;
    }
  int16_t status = 0;
  if (gap != nullptr) {
    // The gap marker " {n}" (one or two digits): the word before it and the
    // text behind it are the two words of the expression.
    PhraseWordSlot* slots = engine->phraseWords;
    std::memset(slots, 0, 2 * sizeof(PhraseWordSlot));
    // For "take {1} off" the gap is at index 4: the first word is "take", and skipping the digit,
    // the brace and the blank leads to "off".
    const size_t first = std::min<size_t>(size_t(gap - key), sizeof slots[0].text - 1);
    std::memcpy(slots[0].text, key, first);
    const char* after = gap + 2;
    while (*after >= '0' && *after <= '9') ++after;
    if (*after == '}') ++after;
    while (*after == ' ') ++after;
    std::strncpy(slots[1].text, after, sizeof slots[1].text - 1);
    int16_t count = 2;
    int16_t dict = kExpressionDictionaries;
    engine->matchLength = 0;
    MatchDictionaryExpression(engine, key, &engine->entryRecords[0], &engine->lookupRecord, kExpressionOnlyOption,
                              &status, &engine->matchLength, slots, &count, &dict);
    return status != 0 ? 1 : 0;
  }
  // A key of one word is covered by the entry alone, so it needs no phrase match. A longer key
  // must have a match length above zero, or the result would explain just its first word.
  const bool single = std::strchr(key, ' ') == nullptr;
  int32_t result = 0;
  // The results of one key are bounded as in the dictionary look-up.
  for (int pass = 0; pass < kLookupResultMax; ++pass) {
    int16_t dict = engine->dictNumber;
    int16_t used = dict;
    status = 0;
    engine->matchLength = 0;
    // The look-up moves result on to the next candidate. A value that does not rise, or is not
    // positive, means there are no more and ends the loop.
    const int32_t asked = result;
    LookUpAlternate(engine, key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &status, &dict,
                    &used, 0, &result);
    if (status != 0 && (single || engine->matchLength > 0) && engine->stages.lookUpWordPlain(engine, request.word) != 0)
      return 1;
    if (result <= asked || result <= 0) break;
  }
  return 0;
}

// Step 3 of the request: 1 when the word list holds the readings' tokens.
int LookUpWordInfo(CEngine* engine, Request& request) {
  const int32_t type = engine->wordInfoType;
  const bool formTypes = type == 4 || type == 6;
  if (formTypes) {
    const int form = LookUpForm(engine, request);
    if (form == 1) return 1;
    // Only 1 and -2 settle the request here; 0 and -1 both go on to the text look-up.
    if (form == -2) return 0;
  }
  bool found = LookUpText(engine, request) != 0;
  if (found && formTypes) {
    AddEntryTokens(engine);
    return 1;
  }
  if (!found) {
    // A failed text look-up may leave a length behind, and RunRequest would then take the word for
    // a phrase.
    engine->matchLength = 0;
    found = engine->stages.lookUpWordInfoAtPosition(engine, request.word) != 0;
    if (found) {
      // The stage may have filled token 1 itself; the entry is added only when it has not.
      if (!IsWordListIndex(engine, 1)) AddWordFromLookup(engine, engine->entryRecords[0], 1);
      return 1;
    }
  }
  if (!found) {
    CWordList* list = engine->wordList;
    // Tokens are removed from the back down to the current word. A refused removal also ends the
    // loop, so it cannot run forever.
    while (list->Count() >= engine->currentWord && list->RemoveWord(list->Count()) != 0) {
    }
    return 0;
  }
  if (engine->matchLength > 0) {
    // Types 2 and 5 show the word together with its phrase. The other types that get here list the
    // phrase alone as token 1, which RunRequest recognises by the single token and the match
    // length.
    if (type == 2 || type == 5) {
      AddWordFromLookup(engine, engine->entryRecords[0], 1);
      AddPhraseFromLookup(engine, engine->entryRecords[0], engine->lookupRecord, 2);
    } else {
      AddPhraseFromLookup(engine, engine->entryRecords[0], engine->lookupRecord, 1);
    }
  } else {
    AddWordFromLookup(engine, engine->entryRecords[0], 1);
  }
  return IsWordListIndex(engine, 1) ? 1 : 0;
}

// ---- Forms --------------------------------------------------------------------

// The end of the mark part of a variant text: behind the later of its last
// 0x02 and its first TAB (0 without either).
size_t MarkPartEnd(const char* text) {
  // Two marks followed by "casa" end at 2; when a TAB stands further back, its end counts instead.
  size_t end = 0;
  for (size_t k = 0; text[k] != '\0'; ++k)
    if (text[k] == '\x02') end = k + 1;
  if (const char* tab = std::strchr(text, '\t')) end = std::max(end, size_t(tab - text) + 1);
  return end;
}

std::string VariantForm(CEngine* engine, const TranslationVariant& v) {
  if (v.paradigm == kFixedParadigm || v.paradigm <= 0) return v.text;
  const size_t marks = MarkPartEnd(v.text);
  char form[kWordFormSize] = {};
  // The form is built from the text behind the marks, and the marks are put in front of the result
  // again.
  g_laterRules.buildWordForm(engine, v.text + marks, v.paradigm, v.form, form, kFormOptions);
  const size_t n = std::strlen(form);
  // A form ending in '&' is answered as "&" alone, without the marks.
  if (n > 0 && form[n - 1] == '&') return "&";
  return std::string(v.text, marks) + form;
}

bool TakesDe(CEngine* engine, CToken* token) {
  if (!HasCodeClass(engine, token->code, 'x')) return false;
  const char* block = GetClassBlock(engine, token->code, 'x');
  const int16_t n = GetClassBlockLength('x');
  // The length is tested first, as memchr takes an unsigned size.
  if (n <= 0 || std::memchr(block, '+', size_t(n)) == nullptr) return false;
  char joined[kTranslationSize + 1] = {};
  token->JoinTranslations(joined);
  // The '+' in the block is not enough: a translation carrying the keep mark takes no "de ".
  return HasVariantMarker(engine, joined, char(kKeepGroupMark)) == 0;
}

// The forms of homonym h (every homonym for h < 0), "; " after each, the
// last character taken off.
std::string FormsText(CEngine* engine, CToken* token, int h) {
  std::string text;
  const bool de = TakesDe(engine, token);
  for (int i = 0; i < token->Count(); ++i) {
    if (h >= 0 && i != h) continue;
    const CTranslationList* homonym = token->GetAt(i);
    for (int j = 0; j < homonym->Count(); ++j) {
      // With "casa" and "hogar" in the first homonym and "piso" in the second, the result is "casa
      // hogar ; piso ;".
      text += VariantForm(engine, *homonym->GetAt(j));
      text += ' ';
    }
    if (de) text += "de ";
    text += "; ";
  }
  if (!text.empty()) text.pop_back();
  return text;
}

int16_t LargestForm(CEngine* engine, int16_t paradigm) {
  if (IsVerbParadigm(engine, paradigm)) return FlexHeaderValue(kVerbFormsValue);
  if (IsAdjectiveParadigm(engine, paradigm)) return FlexHeaderValue(kAdjectiveFormsValue);
  if (IsNounParadigm(engine, paradigm)) return FlexHeaderValue(kNounFormsValue);
  // A limit of 0 lies below every counter value, so NextWordForms leaves such a variant unchanged.
  return 0;
}

// Sets the forms of homonym h for counter value c: 1 when some variant
// took the value.
int NextWordForms(CEngine* engine, CToken* token, int h, int16_t counter) {
  CTranslationList* homonym = token->GetAt(h);
  if (homonym == nullptr) return 0;
  // A lone fixed text with a marked character gets one form of its own. The token itself is
  // changed, so the next counter value already meets the new paradigm.
  if (counter == 1 && token->Count() == 1 && homonym->Count() == 1) {
    TranslationVariant* v = homonym->GetAt(0);
    if (v->paradigm == kFixedParadigm && std::strpbrk(v->text, kMarkedWordChars) != nullptr) {
      v->paradigm = static_cast<int16_t>(g_verbParadigmEnd + 1);
      v->form = 1;
      return 1;
    }
  }
  int taken = 0;
  for (int j = 0; j < homonym->Count(); ++j) {
    TranslationVariant* v = homonym->GetAt(j);
    // Variants with fewer forms stop at their last one while the others go on: with limits 2 and
    // 4, counter 3 moves just the second. When no variant can follow, the answer 0 ends the list.
    if (v->paradigm == kFixedParadigm || v->paradigm <= 0 || counter > LargestForm(engine, v->paradigm)) continue;
    // A verb form above 1000 keeps its offset: with counter 7, form 1005 becomes 1007, which still
    // passes this test for the next value.
    const bool offset = IsVerbParadigm(engine, v->paradigm) && v->form > kVerbOffsetForms;
    v->form = static_cast<int16_t>(offset ? counter + kVerbOffsetForms : counter);
    ++taken;
  }
  return taken > 0 ? 1 : 0;
}

// ---- Properties ------------------------------------------------------------------

void Property(std::string* out, int tag, int value) {
  // A record is a tag byte, the length of the value (1 here) and the value.
  out->push_back(char(tag));
  out->push_back(char(1));
  out->push_back(char(value));
}

std::string ReadingProperties(CEngine* engine, CToken* token, int* count) {
  std::string p;
  *count = 0;
  if (IsNounCode(engine, token->code)) {
    const char first = GetClassBlock(engine, token->code, 'n')[0];
    // The comma ties each record to its count, which the reader needs to know how many records
    // follow.
    if (first == 'm') Property(&p, 2, 2), ++*count;
    else if (first == 'e' || first == 's' || first == 'r') Property(&p, 2, 1), ++*count;
  }
  // strchr also finds the terminating NUL, hence the separate test for it.
  if (IsFiniteVerbForm(token->code) && std::strchr("34578", token->code[3]) != nullptr && token->code[3] != '\0')
    Property(&p, 3, 1), ++*count;
  return p;
}

int VerbUsage(CEngine* engine, CToken* token) {
  char joined[kTranslationSize + 1] = {};
  token->JoinTranslations(joined);
  // Markers in the translations go before the code, and the first match in this order decides:
  // with both '!' and '%' the answer is 1.
  if (HasVariantMarker(engine, joined, '!')) return 1;
  if (HasVariantMarker(engine, joined, '%')) return 2;
  if (HasVariantMarker(engine, joined, '=')) return 3;
  if (HasVariantMarker(engine, joined, '+') || HasVariantMarker(engine, joined, '\x11')) return 0;
  // Reached only without such markers; the ninth letter of the verb block then chooses, 't' for 1
  // and 'i' for 2.
  const char ninth = GetClassBlock(engine, token->code, 'v')[8];
  return ninth == 't' ? 1 : ninth == 'i' ? 2 : 0;
}

std::string HomonymProperties(CEngine* engine, CToken* token, int h, int16_t classNumber, int* count) {
  std::string p;
  *count = 0;
  const CTranslationList* homonym = token->GetAt(h);
  const TranslationVariant* first = nullptr;
  const TranslationVariant* last = nullptr;
  for (int j = 0; homonym != nullptr && j < homonym->Count(); ++j) {
    const TranslationVariant* v = homonym->GetAt(j);
    // Fixed texts have no form to describe. The first inflected variant gives the gender and
    // paradigm kind, the last one the form; with none the homonym has no properties.
    if (v->paradigm == kFixedParadigm || v->paradigm <= 0) continue;
    if (first == nullptr) first = v;
    last = v;
  }
  if (first == nullptr) return p;
  const bool noun = IsNounParadigm(engine, first->paradigm);
  if (noun) {
    Property(&p, 1, GetNounGenderLetter(engine, first->paradigm) == 'f' ? 2 : 1);
    ++*count;
  }
  Property(&p, 2, first->form < 2 ? 1 : 2);
  ++*count;
  if (IsVerbParadigm(engine, first->paradigm)) {
    Property(&p, 5, VerbUsage(engine, token));
    ++*count;
  }
  char classes[kClassStringSize] = {};
  GetCodeClasses(engine, token->code, classes);
  const bool formClass = std::strpbrk(classes, "osmq") != nullptr || (classNumber == 1 && noun) || classNumber == 2;
  int value = 1;
  // The else covers the whole condition: a last form of 1 still lets a noun whose paradigm lacks
  // form 1 answer 2. Everything else stays at 1.
  if (formClass && last->form != 1) value = last->form;
  else if (noun && g_laterRules.hasWordForm(engine, first->paradigm, 1) == 0) value = 2;
  p.push_back(char(3));
  // This value needs two bytes because form codes go above 255: 1005 is written as 0xED, 0x03.
  p.push_back(char(2));
  p.push_back(char(value & 0xFF));
  p.push_back(char((value >> 8) & 0xFF));
  ++*count;
  return p;
}

// ---- Answers ------------------------------------------------------------------

int CollectReadings(CEngine* engine, Reading* readings, int room, bool phrase, bool pair) {
  CWordList* list = engine->wordList;
  int n = 0;
  if (pair) {
    readings[0].tokens[0] = list->Get(1);
    readings[0].tokens[1] = list->Get(2);
    readings[0].tokenCount = 2;
    // A pair is one reading, classed by its phrase and not by the word.
    readings[0].classNumber = list->Get(2)->classNumber;
    return 1;
  }
  // Readings beyond the room of the caller's array are left out.
  for (int i = 1; i <= list->Count() && n < room; ++i) {
    readings[n].tokens[0] = list->Get(i);
    readings[n].tokenCount = 1;
    readings[n].phrase = phrase;
    readings[n].classNumber = list->Get(i)->classNumber;
    ++n;
  }
  return n;
}

int64_t TextAnswer(CEngine* engine, const Reading* readings, int n, CAnswer* out) {
  for (int k = 0; k < n; ++k) {
    const std::string lemma = LemmaOf(engine, readings[k], true);
    out->Text(lemma.data(), lemma.size());
    out->Byte(0x0A);
    const CToken* t = readings[k].tokens[readings[k].tokenCount - 1];
    // The code has a fixed length of 1536 bytes, so each record is the lemma, a line feed, the
    // code and a zero byte; one more zero byte ends the answer.
    out->Text(t->code, kLongCode);
    out->Byte(0);
  }
  out->Byte(0);
  return out->Position();
}

void TranslationPart(CToken* token, bool wide, CAnswer* out) {
  if (wide) {
    out->I16(kLongCode);
    out->Text(token->code, kLongCode);
  } else {
    out->Byte(0);  // 256 characters follow
    out->Text(token->code, kShortCode);
  }
  int variants = 0;
  for (int i = 0; i < token->Count(); ++i) variants += token->GetAt(i)->Count();
  out->Byte(std::min(variants, 255));
  for (int i = 0; i < token->Count(); ++i) {
    const CTranslationList* homonym = token->GetAt(i);
    for (int j = 0; j < homonym->Count(); ++j) {
      out->I16(homonym->GetAt(j)->paradigm);
      out->I16(homonym->GetAt(j)->form);
    }
  }
  char joined[kTranslationSize + 1] = {};
  token->JoinTranslations(joined);
  out->Counted(joined, wide);
}

// The forms the counter yields for homonym h (every homonym for h < 0).
int WriteFormList(CEngine* engine, CToken* token, int h, bool wide, CAnswer* out) {
  int written = 0;
  // At most 255 texts are written, so their number fits the single count byte.
  for (int16_t counter = 1; counter <= kFormCounterMax && written < 255; ++counter) {
    int taken = 0;
    for (int i = 0; i < token->Count(); ++i)
      if (h < 0 || i == h) taken += NextWordForms(engine, token, i, counter);
    // The counter overwrites the forms stored in the token, so whatever needs the looked-up forms
    // must be written before this function runs.
    if (taken == 0) break;
    out->Counted(FormsText(engine, token, h), wide);
    ++written;
  }
  return written;
}

int64_t BinaryAnswer(CEngine* engine, const Reading* readings, int n, CAnswer* out) {
  const bool ex = engine->wordInfoKind == 2;
  const bool longHeader = engine->wordInfoHigh != 0;
  const int32_t type = engine->wordInfoType;
  out->I16(n);
  for (int k = 0; k < n; ++k) {
    const Reading& r = readings[k];
    const int64_t start = out->Position();
    // Each record opens with two fields of this width, its total size and the offset of its forms
    // part. They are written as zeros and filled in once the record is complete.
    const int headerBytes = longHeader ? 4 : 2;
    if (longHeader) out->I32(0), out->I32(0);
    else out->I16(0), out->I16(0);
    const std::string lemma = LemmaOf(engine, r, false);
    out->Counted(lemma, false);
    out->I16(r.classNumber);
    out->I16(0);
    CToken* main = r.tokens[r.tokenCount - 1];
    if (ex) {
      int count = 0;
      const std::string p = ReadingProperties(engine, main, &count);
      out->Byte(count);
      out->Raw(p);
    }
    out->Byte(r.tokenCount);
    for (int t = 0; t < r.tokenCount; ++t) TranslationPart(r.tokens[t], ex, out);
    const int64_t forms = out->Position();
    if (r.tokenCount == 2) {
      // A pair has no forms. The zero is as wide as a length prefix, so it reads as an empty text.
      out->Byte(0);
      if (ex) out->Byte(0);
    } else {
      // The forms as looked up go out first, since WriteFormList changes them.
      out->Counted(FormsText(engine, main, -1), ex);
      if (type >= 4) {
        out->Byte(main->Count());
        for (int h = 0; h < main->Count(); ++h) {
          if (ex) {
            int count = 0;
            // Also read before the list of this homonym is written, because the properties depend
            // on the stored forms.
            const std::string p = HomonymProperties(engine, main, h, r.classNumber, &count);
            out->Byte(count);
            out->Raw(p);
          }
          // The count goes before the texts: written behind them, then back.
          const int64_t at = out->Position();
          out->Byte(0);
          const int written = WriteFormList(engine, main, h, ex, out);
          out->ByteAt(at, written);
        }
      } else if (type == 2) {
        const int written = WriteFormList(engine, main, -1, false, out);
        // For type 2 the count stands behind the texts, and their lengths take one byte even in
        // the wide answer.
        out->Byte(written);
      }
    }
    // Both values count from the record's start: a record from 2 to 700 has the size 698, so a
    // reader can step to the next one.
    out->IntAt(start, out->Position() - start, longHeader);
    out->IntAt(start + headerBytes, forms - start, longHeader);
  }
  return out->Position();
}

// The request after the type check: the answer's size (0 nothing found).
int64_t RunRequest(CEngine* engine, int32_t dictionary, const char* word, unsigned char* buffer, int32_t length,
                   int32_t type, bool* found) {
  *found = false;
  Request request;
  if (PrepareWordInfo(engine, dictionary, word, type, &request) == 0) return 0;
  int64_t size = 0;
  if (LookUpWordInfo(engine, request) != 0) {
    // Taken before ExpandWordClasses, which can split a single word into several tokens that would
    // then look like a pair.
    const bool pair = engine->wordList->Count() > 1;
    const bool phrase = !pair && engine->matchLength > 0;
    ExpandWordClasses(engine);
    Reading readings[16];
    const int n = CollectReadings(engine, readings, 16, phrase, pair);
    if (n > 0) {
      *found = true;
      CAnswer out(buffer, length);
      // Types 0, 1 and 3 get the text answer, the rest the binary one.
      size = (type == 0 || type == 1 || type == 3) ? TextAnswer(engine, readings, n, &out)
                                                   : BinaryAnswer(engine, readings, n, &out);
    }
  }
  // Also reached when nothing was found, since the preparation has already replaced the dictionary
  // number and made the list. The readings point into that list, so it goes only after the answer
  // is written.
  engine->dictNumber = request.savedDict;
  ReleaseWordInfoList(engine);
  return size;
}

int32_t Answer(CEngine* engine, int32_t dictionary, const char* word, unsigned char* buffer, int32_t length,
               int32_t* status, int32_t type) {
  int32_t ignored = 0;
  if (status == nullptr) status = &ignored;
  *status = kWordInfoDone;
  // A null buffer is accepted with length 0, which lets a caller ask for the size.
  if (engine == nullptr || word == nullptr || length < 0 || (buffer == nullptr && length > 0)) {
    *status = kWordInfoNotFound;
    return 0;
  }
  // The long-header flag of the type holds for this request only.
  struct HighFlag {
    CEngine* engine;
    int32_t saved;
    // The destructor puts the flag back on every way out of the function.
    ~HighFlag() { engine->wordInfoHigh = saved; }
  } high{engine, engine->wordInfoHigh};
  if (type & kWordInfoLongHeader) {
    engine->wordInfoHigh = kWordInfoLongHeader;
    // The bit is taken off before the range check, which would refuse the type with it.
    type &= ~kWordInfoLongHeader;
  }
  if (type == kWordInfoMarks) {
    // The marks need a length above 50; exactly 50 is answered as too small. No word is looked up
    // for this type.
    if (length > kMarksLength) {
      std::memcpy(buffer, ALL_VARIANT_MARKS, kMarksLength);
      return kMarksLength;
    }
    *status = kWordInfoTooSmall;
    return 0;
  }
  if (type < 0 || type > 6) {
    *status = kWordInfoBadType;
    return 0;
  }
  bool found = false;
  const int64_t size = RunRequest(engine, dictionary, word, buffer, length, type, &found);
  if (!found || size <= 0) {
    *status = kWordInfoNotFound;
    return 0;
  }
  // The bytes that fit are in the buffer already, and the full size is returned so the caller can
  // try again with enough room.
  if (size > length) *status = kWordInfoTooSmall;
  return static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX));
}

}  // namespace

// ---- Class readings ---------------------------------------------------------------

int16_t WordInfoClassNumber(CEngine* engine, const char* code) {
  char classes[kClassStringSize] = {};
  GetCodeClasses(engine, code, classes);
  // The first class letter decides. A code without classes falls back on its own first letter.
  const char c = classes[0];
  if (c == '\0') {
    switch (code[0]) {
      case '1': case '2': case '6': case '7': case '8': return 101;
      case 'f': return 113;
      case 'i': return 3;
      case 'j': return 102;
      case 'q': return 109;
      default: return 1000;
    }
  }
  // Tested before the switch, which would answer 3 for the same leading 'v'.
  if (c == 'v' && classes[1] == 'p' && code[0] == 'e') return 5;
  switch (c) {
    case 'n': return 1;
    case 'a': return 2;
    case 'd': return engine->readingMark == 'D' ? 2 : 100;
    case 'v': return 3;
    case 'h': return 4;
    case 'p': return 5;
    case 'm': return 101;
    case 'c': case 'j': return 102;
    case 'x': return 103;
    case '3': case 'o': case 's': return 107;
    case 'q': return 109;
    case 'r': return 110;
    case 't': return GetClassBlock(engine, const_cast<char*>(code), 't')[0] == 'e' ? 114 : 115;
    default: return 1000;
  }
}

int16_t SplitWordByClasses(CEngine* engine) {
  CWordList* list = engine->wordList;
  if (list == nullptr || list->Count() != 1) return 0;
  char classes[kClassStringSize] = {};
  GetCodeClasses(engine, list->Get(1)->code, classes);
  const size_t n = std::strlen(classes);
  if (n <= 1) {
    // A word with a single class needs no copy and is numbered in place.
    list->Get(1)->classNumber = WordInfoClassNumber(engine, list->Get(1)->code);
    return 1;
  }
  for (size_t k = 0; k < n; ++k) {
    // Each copy is made from token 1, so the original has to stay until the loop ends. Classes
    // "nv" give the original, a noun and a verb, and then just the noun and the verb.
    CToken* copy = new CToken(*list->Get(1));
    if (list->InsertToken(list->Count() + 1, copy) == 0) break;
    const int16_t i = list->Count();
    switch (classes[k]) {
      case 'n': MakeNounAt(engine, i); break;
      case 'a': MakeAdjectiveAt(engine, i); break;
      case 'v': MakeVerbAt(engine, i); break;
      case 'd': MakeAdverbAt(engine, i); break;
      case 'p': MakePrepositionAt(engine, i); break;
      case 'm': MakePronounAt(engine, i); break;
      default: SelectCodeClass(engine, list->Get(i)->code, classes[k]); break;
    }
    CToken* reading = list->Get(i);
    // The copy has been narrowed to one class by now, so its number describes that class and not
    // the first of the whole word.
    reading->classNumber = WordInfoClassNumber(engine, reading->code);
  }
  // If no copy could be inserted, the original stays as the only reading.
  if (list->Count() > 1) list->RemoveWord(1);
  return list->Count();
}

int16_t ExpandWordClasses(CEngine* engine) {
  CWordList* list = engine->wordList;
  if (list == nullptr || list->Count() == 0) return 0;
  // The count is stored as a number, not as a digit character.
  list->Get(1)->tokenClass = static_cast<char>(list->Count());
  if (list->Count() == 1) return SplitWordByClasses(engine);
  // A list with several tokens, such as a word and its phrase, is numbered but not split.
  for (int i = 1; i <= list->Count(); ++i) list->Get(i)->classNumber = WordInfoClassNumber(engine, list->Get(i)->code);
  return list->Count();
}

void ReleaseWordInfoList(CEngine* engine) {
  engine->wordInfoMode = 0;
  ResetTokenState(engine);
  engine->tokenClass = 'W';
  delete engine->wordList;
  // Deleting a null list does nothing, so a repeated call is harmless.
  engine->wordList = nullptr;
}

int32_t GetWordInfo(CEngine* engine, int32_t dictionary, const char* word, unsigned char* buffer, int32_t length,
                    int32_t type) {
  int32_t status = 0;
  const int32_t size = Answer(engine, dictionary, word, buffer, length, &status, type);
  // This entry point has no status to return, so a buffer that is too small answers 0, except for
  // kind 2, which gets the needed size.
  if (status == kWordInfoTooSmall && engine != nullptr && engine->wordInfoKind != 2) return 0;
  return size;
}

int32_t GetWordInfoEx(CEngine* engine, int32_t dictionary, const char* word, unsigned char* buffer,
                      int32_t length, int32_t* status, int32_t type) {
  return Answer(engine, dictionary, word, buffer, length, status, type);
}

}  // namespace en_es
