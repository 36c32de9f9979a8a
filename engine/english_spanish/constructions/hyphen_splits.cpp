// A hyphenated word missing from the dictionary: quotes or brackets around it
// become tokens of their own, the word is cut at its hyphens into looked-up
// parts (a part may be a dictionary phrase), a following noun moves in front
// of the parts and the parts are put in quotation marks.
#include "engine/english_spanish/constructions/hyphen_splits.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {
namespace {

constexpr size_t kWordMax = 127;
constexpr int kMovedNounsMax = 2;
constexpr int kSideMark = 1156;

// A quote, bracket or quotation token ('(' opens, ')' closes); null when none
// could be made.
CToken* NewMarkToken(CEngine* engine, char ch, char side, int16_t end) {
  const char text[2] = {ch, '\0'};
  ResetCurrentToken(engine, text);
  CToken* token = NewTokenFromEntry(engine->entryRecords[0], end, 'Z');
  if (token == nullptr) return nullptr;
  token->code[0] = IsQuoteChar(engine, ch) != 0 ? '"' : '(';
  token->code[2] = side;
  token->code[kSideMark - 1] = side;
  CopyCut(token->tokenText, text, kTokenTextBufferSize - 1);
  return token;
}

bool InsertMark(CEngine* engine, int position, char ch, char side, int16_t end) {
  CToken* token = NewMarkToken(engine, ch, side, end);
  return token != nullptr && engine->wordList->InsertToken(position, token) != 0;
}

// The dictionary's reading of `text`; a capitalised text is tried again
// lowered. With `phrase`, the longest phrase that starts the text counts too.
bool LookUp(CEngine* engine, const std::string& text, DictEntryRecord* entry, LookupRecord* phrase,
            int16_t* length) {
  char key[kHeadwordSize];
  CopyCut(key, text.c_str(), kHeadwordSize - 1);
  int16_t status = 0, dict = 0, used = 0;
  int32_t result = 0;
  InitDictEntryRecord(entry);
  LookUpEntry(engine, key, entry, phrase, length, &status, &dict, &used, 0, 0, &result);
  return status != 0;
}

std::string Trimmed(const char* text) {
  std::string out(text, strnlen(text, kHeadwordSize - 1));
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// One part of the word.
struct Part {
  std::string text;  // as looked up, words apart by blanks
  bool phrase = false;
};

// The part that starts `rest`: the longest dictionary phrase of whole words,
// else its first word. False when the dictionary has neither.
bool FindPart(CEngine* engine, const std::string& rest, DictEntryRecord* entry, LookupRecord* phrase, Part* part) {
  int16_t length = 0;
  if (rest.find(' ') != std::string::npos && LookUp(engine, rest, entry, phrase, &length) && length > 0) {
    const std::string head = Trimmed(phrase->headword);
    if (head.find(' ') != std::string::npos && rest.compare(0, head.size(), head) == 0 &&
        (rest.size() == head.size() || rest[head.size()] == ' ')) {
      *part = {head, true};
      return true;
    }
  }
  const std::string first = rest.substr(0, rest.find(' '));
  if (!LookUp(engine, first, entry, phrase, &length)) return false;
  *part = {first, false};
  return true;
}

size_t WordsIn(const std::string& text) {
  size_t n = 1;
  for (char c : text) n += c == ' ' ? 1 : 0;
  return n;
}

// The written text of `words` segments of the surface text from segment `from`.
std::string WrittenSegments(const std::vector<std::string>& segments, size_t from, size_t words,
                            const std::string& fallback) {
  if (from + words > segments.size()) return fallback;
  std::string out;
  for (size_t k = from; k < from + words; ++k) out += (k > from ? "-" : "") + segments[k];
  return out;
}

std::vector<std::string> Segments(const char* text) {
  std::vector<std::string> out(1);
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '-') out.emplace_back();
    else out.back() += *c;
  }
  return out;
}

// Quotes or brackets around the word's surface text: split off as tokens
// before and after it. The word then stands at *n.
struct Enclosing {
  bool split = false;
  bool quoted = false;  // a double quote at both ends
  std::string saved;    // the surface text as it was
};

Enclosing SplitEnclosing(CEngine* engine, int16_t* n) {
  Enclosing result;
  CToken* word = TokenAt(engine, *n);
  const size_t length = std::strlen(word->tokenText);
  if (length < 2) return result;
  const char first = word->tokenText[0];
  const char last = word->tokenText[length - 1];
  if (IsQuoteMark(engine, first) == 0 && IsOpeningBracket(engine, first) == 0) return result;
  if (IsClosingQuote(engine, last) == 0 && IsClosingBracket(engine, last) == 0) return result;
  result.saved = word->tokenText;
  result.quoted = first == '"' && last == '"';
  if (!InsertMark(engine, *n, first, '(', word->endPosition)) return result;
  ++*n;
  CToken* opening = TokenAt(engine, *n - 1);
  int32_t rest = 0;
  if (word->wordId >= 0) engine->wordInfo.SplitWord(word->wordId, &rest, 1, -1);
  opening->wordId = word->wordId;
  word->wordId = rest > 0 ? rest : -1;
  if (InsertMark(engine, *n + 1, last, ')', word->endPosition)) {
    int32_t closing = 0;
    if (word->wordId >= 0) engine->wordInfo.SplitWord(word->wordId, &closing, int32_t(length - 2), 1);
    TokenAt(engine, *n + 1)->wordId = closing > 0 ? closing : -1;
  }
  std::memmove(word->tokenText, word->tokenText + 1, length - 2);
  word->tokenText[length - 2] = '\0';
  result.split = true;
  return result;
}

// Gives the word back its text, its whole span and no enclosing tokens.
void RestoreEnclosing(CEngine* engine, int16_t n, const Enclosing& enclosing) {
  CToken* word = TokenAt(engine, n);
  CToken* opening = TokenAt(engine, n - 1);
  CToken* closing = TokenAt(engine, n + 1);
  CopyCut(word->tokenText, enclosing.saved.c_str(), kTokenTextBufferSize - 1);
  if (closing != nullptr && closing->tokenClass == 'Z') {
    if (word->wordId >= 0 && closing->wordId >= 0) engine->wordInfo.InheritSpan(word->wordId, closing->wordId);
    closing->wordId = -1;
    engine->wordList->RemoveWord(n + 1);
  }
  if (opening != nullptr && opening->tokenClass == 'Z') {
    if (word->wordId >= 0 && opening->wordId >= 0) engine->wordInfo.MergeSpans(opening->wordId, word->wordId);
    opening->wordId = -1;
    engine->wordList->RemoveWord(n - 1);
  }
}

// The parts of `text`, looked up before any token changes; empty when one
// of them is missing from the dictionary.
struct FoundPart {
  Part part;
  std::unique_ptr<DictEntryRecord> entry = std::make_unique<DictEntryRecord>();
  std::unique_ptr<LookupRecord> phrase = std::make_unique<LookupRecord>();
  ~FoundPart() { FreeDictEntryRecord(entry.get()); }
};

std::vector<std::unique_ptr<FoundPart>> FindParts(CEngine* engine, std::string rest) {
  std::vector<std::unique_ptr<FoundPart>> parts;
  while (!rest.empty()) {
    auto found = std::make_unique<FoundPart>();
    if (!FindPart(engine, rest, found->entry.get(), found->phrase.get(), &found->part)) return {};
    rest.erase(0, std::min(found->part.text.size() + 1, rest.size()));
    parts.push_back(std::move(found));
  }
  return parts;
}

// The part tokens in place of the word at n; the number made.
int PlaceParts(CEngine* engine, int16_t n, const std::vector<std::unique_ptr<FoundPart>>& parts) {
  CToken* word = TokenAt(engine, n);
  const std::vector<std::string> segments = Segments(word->tokenText);
  const int16_t end = word->endPosition;
  const char caseLetter = word->code[29];
  // The first part takes the word's record; each further part splits its own
  // off the part before.
  int32_t id = word->wordId;
  word->wordId = -1;
  size_t remaining = 0;
  for (const auto& p : parts) remaining += p->part.text.size() + 1;
  size_t segment = 0;
  int made = 0;
  for (const auto& p : parts) {
    const int position = n + made;
    CToken* token = NewTokenFromEntry(*p->entry, end, 'W');
    if (token == nullptr || engine->wordList->InsertToken(position, token) == 0) break;
    engine->tokenCase = made == 0 ? caseLetter : ' ';
    engine->tokenEnd = end;
    if (p->part.phrase) AddPhraseFromLookup(engine, *p->entry, *p->phrase, int16_t(position));
    CToken* placed = TokenAt(engine, position);
    if (made == 0 && caseLetter != ' ') placed->code[29] = caseLetter;
    const size_t words = WordsIn(p->part.text);
    CopyCut(placed->tokenText, WrittenSegments(segments, segment, words, p->part.text).c_str(), kTokenTextBufferSize - 1);
    segment += words;
    const size_t length = p->part.text.size();
    remaining -= std::min(remaining, length + 1);
    placed->wordId = id;
    if (id >= 0 && remaining > 0) {
      int32_t next = 0;
      engine->wordInfo.SplitWord(id, &next, int32_t(length), int32_t(remaining - 1));
      id = next > 0 ? next : -1;
    }
    ++made;
  }
  engine->wordList->RemoveWord(n + made);  // the word itself, its record passed on
  return made;
}

// A following noun moves in front of the parts first..last (at most two);
// false when the last part is a modifier, which ends the rule.
bool MoveFollowingNouns(CEngine* engine, int16_t* first, int16_t* last, int* moved) {
  for (*moved = 0; *moved < kMovedNounsMax; ++*moved) {
    const int16_t next = int16_t(*last + 1);
    if (TokenAt(engine, next) == nullptr || (IsNounAt(engine, next) == 0 && Category(engine, next) != 'g')) break;
    if (Category(engine, *last) == 'a' || Category(engine, *last) == 'z' || CodeLetter(engine, *last, 2) == '9')
      return false;
    auto* copy = new (std::nothrow) CToken(*TokenAt(engine, next));
    if (copy == nullptr || engine->wordList->InsertToken(*first, copy) == 0) break;
    // The copy keeps the noun's record; the noun itself goes.
    TokenAt(engine, next + 1)->wordId = -1;
    engine->wordList->RemoveWord(next + 1);
    ++*first;
    ++*last;
  }
  return true;
}

}  // namespace

int16_t SplitHyphenatedWord(CEngine* engine) {
  int16_t n = engine != nullptr ? engine->currentWord : 0;
  CToken* word = TokenAt(engine, n);
  if (word == nullptr || Category(engine, n) != '0' || CodeLetter(engine, n, 2) != '0' || word->tokenClass != 'W' ||
      std::strchr(word->sourceText, '-') == nullptr)
    return 0;
  const Enclosing enclosing = SplitEnclosing(engine, &n);
  word = TokenAt(engine, n);

  // The headword in lower case, its hyphens as blanks, without the enclosing
  // characters it may still carry.
  std::string text = Trimmed(word->sourceText).substr(0, kWordMax);
  if (enclosing.split && text.size() >= 2 && text[0] == enclosing.saved.front() &&
      text.back() == enclosing.saved.back())
    text = text.substr(1, text.size() - 2);
  for (char& c : text) c = c == '-' ? ' ' : ToLowerCp850(engine, c);
  while (!text.empty() && text[0] == ' ') text.erase(0, 1);
  while (!text.empty() && text.back() == ' ') text.pop_back();

  const auto parts = FindParts(engine, text);
  if (parts.empty()) {
    // A part the dictionary lacks: the word stays whole, as it was written.
    if (enclosing.split) RestoreEnclosing(engine, n, enclosing);
    engine->currentWord = enclosing.split ? int16_t(n - 1) : n;
    return 0;
  }
  const int made = PlaceParts(engine, n, parts);
  int16_t first = n;
  int16_t last = int16_t(n + made - 1);
  int moved = 0;
  if (!MoveFollowingNouns(engine, &first, &last, &moved)) {
    engine->currentWord = int16_t(first - 1);
    return 1;
  }
  if (moved > 0 && made == 3 && IsNounAt(engine, first) != 0 && IsNounAt(engine, last) != 0 &&
      Category(engine, first + 1) == 'p' && CodeLetter(engine, first + 1, 5) == 'h') {
    // Noun, "of", noun: the moved noun takes a copy of the preposition.
    if (auto* of = new (std::nothrow) CToken(*TokenAt(engine, first + 1))) {
      of->wordId = -1;
      if (engine->wordList->InsertToken(first, of) != 0) ++first;
    }
  } else if (!enclosing.quoted) {
    InsertMark(engine, last + 1, '"', ')', TokenAt(engine, last)->endPosition);
    if (InsertMark(engine, first, '"', '(', TokenAt(engine, first)->endPosition)) ++first;
  }
  engine->currentWord = int16_t(first - 1);
  return 1;
}

}  // namespace en_es
