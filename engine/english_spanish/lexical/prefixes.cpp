// The prefix table search and the analysis of prefixed words.
#include "engine/english_spanish/lexical/prefixes.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/word_path.h"

namespace en_es {
namespace {

// Splits a word into a known prefix and a stem, looks the stem up and stores the word as one token
// with a Spanish prefix. FindPrefixRow searches the sorted table in g_Spk, whose rows
// g_piPrefGroup ties into groups, and AnalysePrefixedWord drives the rest. The stem's result
// travels through entryRecords[0], lookupRecord and matchLength, so the order of the look-ups
// matters. The token is added before its translation gets the prefix, from a special rule or from
// PrefixHomonym, and is then copied back to the caller's record.
constexpr int16_t kNoRow = kPrefixRecords;
constexpr int kRestMaxChars = 127;
// Categories whose translation takes the prefix.
constexpr char kPrefixableCategories[] = "navzegxyd0";
constexpr char kVowels[] = "aeiouyAEIOUY";

bool Loaded() { return g_Spk != nullptr && g_piPrefGroup != nullptr; }
// A member row holds minus its distance to the group's head, so row 7 with -2 belongs to head 5. A
// head holds the number of members behind it, or 0.
int16_t HeadOf(int16_t i) { return static_cast<int16_t>(g_piPrefGroup[i] < 0 ? i + g_piPrefGroup[i] : i); }

// The word against the prefix over the prefix's length: 0 when the word
// begins with it, else the byte order.
int ComparePrefix(const char* word, const char* prefix) {
  const size_t n = std::strlen(prefix);
  for (size_t k = 0; k < n; ++k) {
    // Bytes are compared unsigned, so accented characters sort above ASCII. A word shorter than
    // the prefix stops at its own terminator, which sorts below any prefix byte.
    const auto w = static_cast<unsigned char>(word[k]);
    const auto p = static_cast<unsigned char>(prefix[k]);
    if (w != p) return w < p ? -1 : 1;
  }
  return 0;
}

bool BeginsWith(const char* word, const char* prefix) { return ComparePrefix(word, prefix) == 0; }

// The engine's look-up found flag and the records of the stem's look-up.
struct StemLookUp {
  bool found = false;
  // The match spans several words, and its data are in lookupRecord instead of the entry record.
  bool phrase = false;
  // The stem came from the second look-up, so LookUpCurrentWord must not run again over its
  // result.
  bool second = false;
};

// A reading the prefix cannot take.
bool Refused(CEngine* engine, const char* code, const char* prefix, const char* word, size_t e) {
  if (!IsNotClass1Verb(engine, code)) return true;  // modal and auxiliary stems
  if (std::strcmp(prefix, "pro") == 0) {
    // pro before a capital (proAmerican), in the word or as it was written.
    auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const char* written = engine->tokenText;
    const size_t n = std::strlen(word);
    bool same = std::strlen(written) >= n;
    // The written form is consulted only if it equals the word apart from case; then index e marks
    // the start of the stem in both.
    for (size_t k = 0; same && k < n; ++k) same = ToLowerCp850(engine, written[k]) == ToLowerCp850(engine, word[k]);
    if (capital(word[e]) || (same && capital(written[e]))) return true;
  }
  return code[2] == '*';
}

// The Spanish prefix before homonym h's first variant.
void PrefixHomonym(CToken* token, int h, const char* prefix, const char* rendering) {
  TranslationVariant* first = token->GetVariant(h, 0);
  if (first == nullptr) return;
  const char* tab = std::strchr(first->text, '\t');
  const std::string marks = tab != nullptr ? std::string(first->text, size_t(tab - first->text)) : std::string();
  const bool verb = first->paradigm > FlexHeaderValue(18) && first->paradigm < g_verbParadigmEnd;
  const bool plainMarks = marks.find_first_of("+=") == std::string::npos;
  // A verb with "re" keeps "re" unless its marks contain '+' or '='; other words take the table's
  // rendering.
  const char* spanish = verb && std::strcmp(prefix, "re") == 0 && plainMarks ? "re" : rendering;
  // The pointer comparison tells whether the table's rendering was chosen. If it ends in a vowel
  // and the stem starts with 'r', the 'r' is doubled: "anti" before "robo" gives "antirrobo".
  if (tab == nullptr && spanish == rendering) {
    const size_t n = std::strlen(spanish);
    char* stem = first->text + std::strspn(first->text, ALL_VARIANT_MARKS);
    const size_t used = std::strlen(first->text);
    if (n > 0 && std::strchr(kVowels, spanish[n - 1]) != nullptr && *stem == 'r' && used + 1 < kVariantTextSize) {
      std::memmove(stem + 1, stem, std::strlen(stem) + 1);  // -rr-
    }
  }
  token->PrefixTranslation(static_cast<int16_t>(h), spanish);
}

}  // namespace

const char* PrefixOfRow(int16_t r) { return g_Spk + r * kPrefixRecordSize; }
const char* RenderingOfRow(int16_t r) { return g_Spk + r * kPrefixRecordSize + kRenderingOffset; }

// The row is input and output: a negative value starts a new search, while a row from an earlier
// call asks for the next candidate, one row up towards the group's head. After the head the row
// becomes kNoRow and the result is false.
bool FindPrefixRow(CEngine*, const char* word, int16_t* row) {
  if (!Loaded() || word == nullptr) {
    *row = kNoRow;
    return false;
  }
  if (*row >= 0) {
    if (*row >= kNoRow) return false;
    if (g_piPrefGroup[*row] < 0) {
      --*row;
      return true;
    }
    *row = kNoRow;
    return false;
  }
  int lo = 0, hi = kPrefixRecords - 1;
  while (lo <= hi) {
    const int16_t head = HeadOf(static_cast<int16_t>((lo + hi) / 2));
    const int order = ComparePrefix(word, PrefixOfRow(head));
    if (order == 0) {
      *row = head;
      // Members are tried from the last one back. In sorted order a longer prefix follows the
      // shorter one it extends, so the longer match wins; if no member fits, the head stands.
      for (int16_t m = static_cast<int16_t>(head + g_piPrefGroup[head]); m > head; --m) {
        if (BeginsWith(word, PrefixOfRow(m))) {
          *row = m;
          break;
        }
      }
      return true;
    }
    // The search moves by whole groups, since mid was mapped to its head: with head 5 and two
    // members, lo becomes 8.
    if (order < 0) hi = head - 1;
    else lo = head + g_piPrefGroup[head] + 1;
  }
  *row = kNoRow;
  return false;
}

// Relies on the table being sorted in the order of CompareStrings. Unlike FindPrefixRow, it leaves
// the row untouched when nothing is found.
bool FindPrefixRowExact(CEngine*, const char* text, int16_t* row) {
  if (!Loaded() || text == nullptr) return false;
  int lo = 0, hi = kPrefixRecords - 1;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    const int order = CompareStrings(text, PrefixOfRow(static_cast<int16_t>(mid)));
    if (order == 0) {
      *row = static_cast<int16_t>(mid);
      return true;
    }
    if (order < 0) hi = mid - 1;
    else lo = mid + 1;
  }
  return false;
}

bool AnalysePrefixedWord(CEngine* engine, char* word, DictEntryRecord* out) {
  if (engine->tokenLength < 3 || word == nullptr) return false;
  int16_t r = -1;
  if (!FindPrefixRow(engine, word, &r)) return false;
  const char* prefix = PrefixOfRow(r);
  const size_t e = std::strlen(prefix);
  // The prefix must leave at least one character as the stem.
  if (e >= std::strlen(word)) return false;
  char stem[kTokenTextSize];
  CopyText(stem, word + e);

  // The source text of the current token loses the prefix during the call.
  CToken* current = engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
  char savedSource[kHeadwordSize] = {};
  if (current != nullptr) {
    CopyText(savedSource, current->sourceText);
    // Copied from the saved text, because source and target would overlap within the token's own
    // buffer.
    if (std::strlen(current->sourceText) >= e) CopyText(current->sourceText, savedSource + e);
  }
  // Each exit from here on has to call this, or the token would keep a source text without its
  // prefix. The token is fetched again because the one at this index may have been replaced.
  auto restore = [&] {
    if (current != nullptr && engine->wordList != nullptr) {
      if (CToken* now = engine->wordList->Get(engine->currentWord)) CopyText(now->sourceText, savedSource);
    }
  };

  char key[kLookupKeySize];
  CopyString(stem, key, kLookupKeySize - 1);
  // Without flag 4 the key also takes up to 127 characters of the text that follows, so that a
  // phrase starting with the stem can be found. With 10 characters left in the window, 10 are
  // copied and the zeroed buffer ends the string.
  if ((engine->compoundFlags & 4) == 0) {
    char rest[kRestMaxChars + 1] = {};
    const int end = std::min<int>(engine->scanPos + kRestMaxChars, engine->windowLength);
    if (end > engine->scanPos && engine->window != nullptr)
      std::memcpy(rest, engine->window + engine->scanPos, size_t(end - engine->scanPos));
    JoinKey(stem, rest, key);
    const size_t n = std::strlen(key);
    if (n + 1 < sizeof key) std::strcat(key, " ");
  }

  DictEntryRecord& entry = engine->entryRecords[0];
  StemLookUp look;
  const int16_t savedScan = engine->scanPos;
  look.found = LookUpKeyAt(engine, key, -1, 0) != 0;
  look.phrase = look.found && engine->matchLength > 0;
  if (look.phrase) {
    int16_t length = engine->matchLength;
    if (AcceptPhraseMatch(engine, &length, &engine->lookupRecord) == 0) {
      engine->matchLength = 0;
      look.phrase = false;
    }
  }
  // Undoes any move of the scan position by the look-up or the phrase check, before tokenEnd is
  // taken from it.
  engine->scanPos = savedScan;
  engine->lookupFound = 0;
  if (look.found && Refused(engine, look.phrase ? engine->lookupRecord.code : entry.code, prefix, word, e))
    look.found = false;
  // Without a phrase the key shrinks back to the stem, so the following words do not reach
  // LookUpCurrentWord.
  if (!look.phrase) CopyText(key, stem);

  if (!look.found) {
    CopyText(key, stem);
    engine->tokenLength = static_cast<int16_t>(std::strlen(stem));
    engine->matchLength = 0;
    look.phrase = false;
    if (LookUpDictionaryAtPosition(engine, key, 0) != 0 && !Refused(engine, entry.code, prefix, word, e)) {
      look.found = true;
      look.second = true;
    }
  }
  const char* translation = look.phrase ? engine->lookupRecord.translation : entry.translation;
  if (!look.found || std::strcmp(translation, "@#") == 0) {
    restore();
    return false;
  }
  if (!look.second) LookUpCurrentWord(engine, key);
  // Read again, since the look-up just made may have changed matchLength.
  look.phrase = engine->matchLength > 0;

  // Built in a separate buffer because entry.headword is both the source of the stem and the
  // target.
  char headword[kHeadwordSize];
  CopyText(headword, prefix);
  AppendText(headword, entry.headword);
  CopyText(entry.headword, headword);
  engine->tokenEnd = engine->scanPos;
  if (look.phrase) AddPhraseFromLookup(engine, entry, engine->lookupRecord, engine->currentWord);
  else AddWordFromLookup(engine, entry, engine->currentWord);
  CToken* token = engine->wordList != nullptr ? engine->wordList->Get(engine->currentWord) : nullptr;
  // The separate test for 0 is needed because strchr would find the terminator and accept an empty
  // category.
  if (token == nullptr || std::strchr(kPrefixableCategories, token->code[0]) == nullptr || token->code[0] == '\0') {
    restore();
    return false;
  }
  if (!g_laterRules.translatePrefixedWord(engine, prefix, engine->currentWord)) {
    for (int h = 0; h < token->Count(); ++h) PrefixHomonym(token, h, prefix, RenderingOfRow(r));
  }
  // The prefix rule may have replaced the token.
  token = engine->wordList->Get(engine->currentWord);
  if (token == nullptr) {
    restore();
    return false;
  }

  if (look.phrase) {
    token->ToLookupRecord(&engine->lookupRecord);
    // For a phrase the headword is divided at its first blank: "antitank gun" leaves "antitank" in
    // the entry and "gun" in lookupRecord.
    char* blank = std::strchr(engine->lookupRecord.headword, ' ');
    if (blank != nullptr) {
      *blank = '\0';
      CopyText(entry.headword, engine->lookupRecord.headword);
      std::memmove(engine->lookupRecord.headword, blank + 1, std::strlen(blank + 1) + 1);
    }
    if (out != &entry) CopyEntryRecordTo(engine, &entry, out);
  } else {
    token->ToDictEntryRecord(out);
  }
  restore();
  return true;
}

}  // namespace en_es
