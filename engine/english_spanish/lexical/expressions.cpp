// The expression split of the construction phase and the look-up of
// one word again in its place.
#include "engine/english_spanish/lexical/expressions.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/construction_phase.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/token_analysis.h"

namespace en_es {
namespace {

constexpr char kWordEnd = '\x03';
constexpr char kFrontMark = '\x02';

// Null stands for a missing list as well as a missing token, and callers use it as their end
// condition.
CToken* TokenAt(CEngine* engine, int i) { return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr; }

// One word of a token text for a slot: cut at 0x03 and 40 characters, 0x02
// removed (in the first word everything from a 0x02 after its start).
std::string SlotWord(const char* text, bool first) {
  std::string word;
  for (const char* c = text; *c != '\0' && *c != kWordEnd; ++c) {
    if (*c == kFrontMark) {
      // With 0x02 between "gi" and "ve", the first word becomes "gi" and a later word "give". A
      // 0x02 at the very start is just skipped.
      if (first && c != text) break;
      continue;
    }
    word += *c;
  }
  // The cut leaves room for the terminator when the word is copied into a slot.
  if (word.size() > size_t(kExpressionWordMax)) word.resize(kExpressionWordMax);
  return word;
}

bool SameWord(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (ToLowerCp850(nullptr, *a) != ToLowerCp850(nullptr, *b)) return false;
  // Both texts must end together: "give" against "given" leaves the loop without a difference and
  // fails here.
  return *a == *b;
}

void AppendWord(char* target, size_t size, const char* word) {
  const size_t n = std::strlen(target);
  // At least a blank and the terminator must fit. With a size of 10, a text of 8 characters still
  // gets its blank and no letters; one of 9 stays unchanged.
  if (n + 1 >= size) return;
  target[n] = ' ';
  CopyCut(target + n + 1, word, size - n - 2);
}

// Runs of blanks separate words only once and give no empty words; a text of blanks gives an empty
// vector.
std::vector<std::string> BlankSeparated(const char* text) {
  std::vector<std::string> words;
  for (const char* c = text; *c != '\0';) {
    while (*c == ' ') ++c;
    const char* end = c;
    while (*end != '\0' && *end != ' ') ++end;
    if (end > c) words.emplace_back(c, size_t(end - c));
    c = end;
  }
  return words;
}

// The token at i holds a phrase: one copy per word of its source text, each
// word looked up again in its place.
void SplitPhraseToken(CEngine* engine, int16_t i) {
  CToken* token = TokenAt(engine, i);
  const std::vector<std::string> words = BlankSeparated(token->sourceText);
  const std::vector<std::string> texts = BlankSeparated(token->tokenText);
  if (words.size() < 2) return;
  // This id follows the part of the span not yet split. For "give up smoking" the first split
  // comes after 5 characters, and the second after 3, counted from the start of "up smoking".
  int32_t id = token->wordId;
  for (size_t k = 1; k < words.size(); ++k) {
    // Each copy starts with the phrase token's data, so position and marks carry over until the
    // word is looked up again.
    CToken* copy = new CToken(*token);
    CopyCut(copy->sourceText, words[k].c_str(), kHeadwordSize - 1);
    CopyText(copy->tokenText, k < texts.size() ? texts[k].c_str() : words[k].c_str());
    int32_t newId = 0;
    // The span goes by the text as written.
    const std::string& before = texts.size() == words.size() ? texts[k - 1] : words[k - 1];
    if (id >= 0) engine->wordInfo.SplitWord(id, &newId, int32_t(before.size() + 1), -1);
    // If the span could not be split, the new token shares the phrase's word id.
    copy->wordId = newId > 0 ? newId : token->wordId;
    if (newId > 0) id = newId;
    if (engine->wordList->InsertToken(i + int(k), copy) == 0) return;
  }
  CopyCut(token->sourceText, words[0].c_str(), kHeadwordSize - 1);
  CopyText(token->tokenText, !texts.empty() ? texts[0].c_str() : words[0].c_str());
  // The look-ups wait until the words stand at their final positions, since each one works by
  // position. The token is fetched anew in every round.
  for (size_t k = 0; k < words.size(); ++k) {
    CToken* part = TokenAt(engine, i + int(k));
    if (part == nullptr) break;
    // The word as written: the source text is the dictionary's headword.
    const std::string text = part->tokenText[0] != '\0' ? part->tokenText : part->sourceText;
    RelookUpWord(engine, static_cast<int16_t>(i + int(k)), text.c_str());
  }
}

// Whether a dictionary expression of the phrase token's first word covers
// more words than the phrase over the phrase and the words after it, or as
// many from an earlier dictionary: else the phrase stays one token ("give up
// smoking" beside "give {2} back"; "give up" beside "give {2} up").
bool ExpressionCoversPhrase(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  const std::vector<std::string> words = BlankSeparated(token->sourceText);
  std::vector<PhraseWordSlot> slots(kPhraseWordSlots), after(kPhraseWordSlots);
  int16_t count = 0;
  for (const std::string& w : words) {
    if (count >= kPhraseWordSlots) break;
    std::memset(&slots[count], 0, sizeof slots[count]);
    CopyCut(slots[count++].text, w.c_str(), kExpressionWordMax);
  }
  // The words after the phrase are collected separately and then added as far as free slots
  // remain, so an expression reaching beyond the phrase can be found.
  const int16_t more = FillExpressionSlots(engine, static_cast<int16_t>(i + 1), false, after.data());
  for (int k = 0; k < more && count < kPhraseWordSlots; ++k) slots[count++] = after[k];
  auto entry = std::make_unique<DictEntryRecord>();
  auto phrase = std::make_unique<LookupRecord>();
  InitDictEntryRecord(entry.get());
  ClearLookupRecord(phrase.get());
  // The match works on engine state; the phrase word count is put back so that this test leaves it
  // unchanged.
  const int16_t savedCount = engine->phraseWordCount;
  // Two of these values go in and come out: covered holds the words offered and then the words
  // matched, dict the first dictionary to ask and then the one that answered.
  int16_t status = 0, length = 0, covered = count, dict = kExpressionDictionaries;
  MatchDictionaryExpression(engine, slots[0].text, entry.get(), phrase.get(),
                            kExpressionWindowOption | kExpressionOnlyOption, &status, &length, slots.data(), &covered,
                            &dict);
  engine->phraseWordCount = savedCount;
  if (status == 0) return false;
  const int16_t phraseWords = int16_t(words.size());
  // For the two words of "give up", an expression over three words wins. One over two words wins
  // only from an earlier dictionary; the offset brings both dictionary numbers onto the same
  // scale.
  return covered > phraseWords ||
         (covered == phraseWords && dict - kExpressionDictionaries < token->dictNumber);
}

}  // namespace

void JoinExpressionWords(CEngine* engine, int16_t i, const PhraseWordSlot* slots, int16_t count) {
  for (int k = 1; k < count; ++k) {
    CToken* token = TokenAt(engine, i);
    // The next word is always at i + 1, because the one joined before it has been removed from the
    // list.
    CToken* next = TokenAt(engine, i + 1);
    if (token == nullptr || next == nullptr) return;
    const std::string word = SlotWord(next->sourceText, false);
    // Either the source text or the written text may match the slot. On a mismatch the joining
    // stops, and the words joined up to then stay joined.
    if (!SameWord(word.c_str(), slots[k].text) &&
        !SameWord(SlotWord(next->tokenText, false).c_str(), slots[k].text))
      return;
    AppendWord(token->sourceText, sizeof token->sourceText, next->sourceText);
    AppendWord(token->tokenText, sizeof token->tokenText, next->tokenText[0] != '\0' ? next->tokenText
                                                                                    : next->sourceText);
    // The span has to be passed on before the removal, while the next token and its word id still
    // exist.
    if (token->wordId >= 0 && next->wordId >= 0) engine->wordInfo.InheritSpan(token->wordId, next->wordId);
    engine->wordList->RemoveWord(i + 1);
  }
}

int16_t FillExpressionSlots(CEngine* engine, int16_t first, bool tokenTexts, PhraseWordSlot* slots) {
  int16_t count = 0;
  int total = 0;
  for (int i = first; count < kPhraseWordSlots; ++i) {
    const CToken* token = TokenAt(engine, i);
    if (token == nullptr) break;
    const char* text = tokenTexts && token->tokenText[0] != '\0' ? token->tokenText : token->sourceText;
    const std::string word = SlotWord(text, count == 0);
    // The limit counts the blanks between words: "give up" takes 4 + 1 + 2 = 7. A token that
    // yields an empty word ends the row instead of leaving a gap in it.
    if (word.empty() || total + int(word.size()) + (count > 0 ? 1 : 0) > kExpressionTextMax) break;
    total += int(word.size()) + (count > 0 ? 1 : 0);
    PhraseWordSlot& slot = slots[count++];
    // Clearing the slot also supplies the terminator, since only the letters are copied, and
    // resets any mark from an earlier match.
    std::memset(&slot, 0, sizeof slot);
    std::memcpy(slot.text, word.data(), word.size());
  }
  return count;
}

int16_t MatchExpressionAt(CEngine* engine, PhraseWordSlot* slots, int16_t count, int32_t options, int16_t* covered) {
  if (count < 2) return 0;
  int32_t asked = options | kExpressionWindowOption;
  // Unless the caller asks for plain matches too, only expressions are requested.
  if (!(options & kExpressionPlainOption)) asked |= kExpressionOnlyOption;
  char head[kExpressionWordMax + 1] = {};
  CopyCut(head, slots[0].text, kExpressionWordMax);
  auto entry = std::make_unique<DictEntryRecord>();
  // The match writes into the engine's own look-up record. It is restored when nothing is
  // accepted; after a success it keeps the accepted expression.
  auto saved = std::make_unique<LookupRecord>(engine->lookupRecord);
  // Each dictionary answers its longest expression over the slots offered; a
  // refused one is followed by the longest over fewer slots, then by the
  // next dictionary's.
  int16_t dict = kExpressionDictionaries, limit = count;
  // Each round either shortens the offer or moves to a later dictionary, and the cap bounds the
  // number of rounds.
  for (int round = 0; round < kLookupDictionaryMax + kPhraseWordSlots; ++round) {
    int16_t status = 0, length = 0, words = limit, answered = dict;
    InitDictEntryRecord(entry.get());
    ClearLookupRecord(&engine->lookupRecord);
    MatchDictionaryExpression(engine, head, entry.get(), &engine->lookupRecord, asked, &status, &length, slots,
                              &words, &answered);
    if (status == 0 || answered < kExpressionDictionaries) {
      // No answer to the full offer means that this dictionary and the later ones have nothing, so
      // the search ends.
      if (limit == count) break;
      // Nothing shorter from here on: the longest of the next dictionaries.
      dict = static_cast<int16_t>(dict + 1);
      limit = count;
      continue;
    }
    int marked = 0;
    for (int k = 0; k < words && k < count; ++k) marked += slots[k].mark != 0 ? 1 : 0;
    // With *covered at 0 a match needs at least two words, not all of them marked. With *covered
    // at 2 it needs at least four, and the marks no longer matter.
    const bool enough = words > *covered + 1 && (*covered == 0 || (words >= 2 && words > marked));
    // The gap check has the last word and is asked only about matches that passed the count,
    // because accepting one can rebuild the word list.
    if (enough && g_laterRules.matchGappedExpression(engine, slots, words, 0) != 0) {
      *covered = words;
      return words;
    }
    dict = answered;
    // If five slots were offered and a match over three is refused, the same dictionary is asked
    // again with two. If that is refused as well, the next dictionary gets the full five.
    limit = static_cast<int16_t>(words - 1);
    if (limit < 2) {
      dict = static_cast<int16_t>(answered + 1);
      limit = count;
    }
  }
  engine->lookupRecord = *saved;
  return 0;
}

void RelookUpWord(CEngine* engine, int16_t position, const char* text) {
  CToken* old = TokenAt(engine, position);
  // A position without a token is accepted only directly behind the last word, where the look-up
  // adds a new one.
  if (old == nullptr && (engine->wordList == nullptr || position != engine->wordList->Count() + 1)) return;
  const int16_t savedWord = engine->currentWord, savedScan = engine->scanPos, savedEnd = engine->tokenEnd;
  const char savedClass = engine->tokenClass, savedCase = engine->tokenCase, savedMark = engine->lookupMark;
  // These are real copies, because the engine's buffers are overwritten below.
  std::string savedText = engine->tokenText, savedText2 = engine->tokenText2, savedCurrent = engine->currentText;
  // The id is read now, since the old token may no longer exist after the look-up.
  const int32_t wordId = old != nullptr ? old->wordId : -1;

  engine->currentWord = position;
  CopyText(engine->tokenText, text);
  engine->tokenText2[0] = '\0';
  CopyText(engine->currentText, text);
  engine->tokenClass = 'W';
  // The old token's case letter is handed on when it is one of L, C or 1; otherwise the new token
  // gets none.
  engine->tokenCase = old != nullptr && std::strchr("LC1", old->code[29]) != nullptr ? old->code[29] : ' ';
  if (old != nullptr) engine->scanPos = old->endPosition;
  // The dictionary holds words in lower case: a capitalised word is tried
  // lowered when it is not found as written.
  std::string lowered = text;
  for (char& c : lowered) c = ToLowerCp850(engine, c);
  char key[kTokenTextSize];
  bool accepted = false;
  for (const std::string& tried : {std::string(text), lowered}) {
    if (accepted) break;
    CopyText(key, tried.c_str());
    int16_t dict = engine->dictNumber;
    // A dictionary whose answer is refused is followed by the next one, for the same spelling. A
    // status of 0 means no further dictionary has the word.
    for (int round = 0; round < kLookupDictionaryMax && !accepted; ++round) {
      int16_t status = 0, used = dict;
      int32_t result = 0;
      engine->lookupMark = 0;
      engine->matchLength = 0;
      LookUpEntry(engine, key, &engine->entryRecords[0], &engine->lookupRecord, &engine->matchLength, &status,
                  &dict, &used, 0, 0, &result);
      if (status == 0) break;
      engine->tokenFound = status;
      engine->matchDict = dict;
      LookUpCurrentWord(engine, key);
      // Finding an entry is not enough: LookUpCurrentWord can still withdraw it, and a dictionary
      // number of -2 counts as refused too.
      accepted = engine->tokenFound != 0 && engine->entryRecords[0].dictNumber != -2;
      if (!accepted) {
        if (dict < 0) break;
        dict = static_cast<int16_t>(dict + 1);
      }
    }
    if (lowered == text) break;
  }
  // The loop may have left the lowered spelling in the key; the fallback starts again from the
  // text as given.
  CopyText(key, text);
  int16_t index = position;
  if (accepted) {
    AddTokenFromLookup(engine, engine->entryRecords[0], &index);
  } else if (LookUpDictionaryAtPosition(engine, key, 2) == 0) {
    ResetCurrentToken(engine, text);
    engine->tokenEnd = engine->scanPos;
    AddWordFromLookup(engine, engine->entryRecords[0], position);
  }
  // The new token takes over the old word id, so it still belongs to the same span of the host's
  // text.
  if (CToken* token = TokenAt(engine, position); token != nullptr && wordId >= 0) token->wordId = wordId;

  // Position, scan state and texts go back to their values from before. The first entry record,
  // the look-up record and the match results are not restored, so callers must not rely on them
  // across this call.
  engine->currentWord = savedWord;
  engine->scanPos = savedScan;
  engine->tokenEnd = savedEnd;
  engine->tokenClass = savedClass;
  engine->tokenCase = savedCase;
  engine->lookupMark = savedMark;
  CopyText(engine->tokenText, savedText.c_str());
  CopyText(engine->tokenText2, savedText2.c_str());
  CopyText(engine->currentText, savedCurrent.c_str());
}

void SplitMultiwordToken(CEngine* engine) {
  const int16_t i = engine->currentWord;
  CToken* token = TokenAt(engine, i);
  // Only a token whose look-up left a mark can begin an expression; other words cost nothing more
  // than this test.
  if (token == nullptr || token->lookupMark == 0) return;
  if (std::strchr(token->sourceText, ' ') != nullptr) {
    // A phrase that beats the expressions stays one token, and no expression is tried from it.
    if (!ExpressionCoversPhrase(engine, i)) return;
    SplitPhraseToken(engine, i);
  }
  std::vector<PhraseWordSlot> slots(kPhraseWordSlots), sourceSlots;
  int16_t matched = 0, sourceCount = 0;
  // The source texts are tried first and the written texts only if those gave no match.
  for (bool tokenTexts : {false, true}) {
    const int16_t count = FillExpressionSlots(engine, i, tokenTexts, slots.data());
    if (tokenTexts) {
      // The token texts only when they differ from the source texts.
      bool same = count == sourceCount;
      for (int k = 0; same && k < count; ++k) same = std::strcmp(slots[k].text, sourceSlots[k].text) == 0;
      if (same) break;
    } else {
      // The slots are kept aside because the second pass fills the same buffer; the comparison
      // there avoids repeating an identical search.
      sourceSlots = slots;
      sourceCount = count;
    }
    int16_t covered = 0;
    matched = MatchExpressionAt(engine, slots.data(), count, 0, &covered);
    if (matched > 0) break;
  }
  // An accepted expression has been rebuilt by the gap check itself.
  engine->currentWord = i;
}

}  // namespace en_es
