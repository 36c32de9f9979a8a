/*
 * Checks the dictionary look-up on two levels. LookupFakeTest drives it against a scripted
 * database that records the interface slots called, so fallbacks, failures and odd answers can be
 * forced. LookupComponentTest loads the real component and reads sample dictionaries through it.
 * In both, the word lands in entryRecords[0], a phrase's continuation in lookupRecord and the
 * remaining answers in variables passed by address. The phraseWords window lives in the engine and
 * carries over from one look-up to the next, so several tests dirty it first and check what is
 * left.
 */
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/entry_codec.h"
#include "engine/spanish_english/core/tests/fake_dictionary.h"
#include "platform/com/module_loader.h"

namespace es_en {

namespace {

using fake_dictionary::CFakeDictionary;

// matchLength and found start at -1 and answered at -9, so an expected 0 in one of them shows that
// the look-up wrote it.
struct Result {
  int16_t matchLength = -1, found = -1, dictNumber = 0, answered = -9;
};

// The engine is made by Attach or by the first Look, which lets a test script db_ beforehand.
// Tests that fill engine records or the window themselves must call Attach first.
class LookupFakeTest : public ::testing::Test {
 protected:
  void Attach() { engine_ = CreateEngine(&db_); }
  // Runs before the fixture's members are destroyed, so db_ still exists while the engine that
  // points to it is taken down.
  void TearDown() override {
    if (engine_) DestroyEngine(engine_);
  }
  // Mode 0 looks up a key that may run on into a phrase, mode 1 a single word. The two null
  // pointers at the end are the optional flags and result index.
  Result Look(const char* key, int32_t mode = 0) {
    if (!engine_) Attach();
    Result r;
    LookUpEntry(engine_, key, &engine_->entryRecords[0], &engine_->lookupRecord, &r.matchLength,
                &r.found, &r.dictNumber, &r.answered, mode, nullptr, nullptr);
    return r;
  }
  std::string Headword() const { return engine_->entryRecords[0].headword; }

  CFakeDictionary db_;
  CEngine* engine_ = nullptr;
};

// Without a call to the database, found and matchLength must still be brought from -1 to 0. In the
// last key the brace stands in the second word, so looking at the first character alone would not
// be enough.
TEST_F(LookupFakeTest, EmptyBlankAndPlaceholderKeysAreNotAsked) {
  for (const char* key : {"", " casa", "{1 x", "x {12"}) {
    SCOPED_TRACE(key);
    Result r = Look(key);
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.matchLength, 0);
  }
  EXPECT_TRUE(db_.calls.empty());
}

TEST_F(LookupFakeTest, FallsBackAlongTheInterfaces) {
  struct Case {
    const char* what;
    bool lookup, lookup2;
    std::vector<int> notImplemented;
    int32_t mode;
    std::vector<int> calls;
  };
  // The numbers in calls are interface slots in the order tried. With 40 and 35 both answering
  // E_NOTIMPL, a phrase key goes 40, 35, 25; a single word starts at 34 and falls back to 16.
  const Case cases[] = {
      {"newest first", true, true, {}, 0, {40}},
      {"slot 40 not implemented", true, true, {40}, 0, {40, 35}},
      {"without IDictionaryLookup2", true, false, {}, 0, {35}},
      {"look-up slots not implemented", true, true, {40, 35}, 0, {40, 35, 25}},
      {"only IDictionaryBase", false, false, {}, 0, {25}},
      {"single word", true, true, {}, 1, {34}},
      {"single word, slot 34 not implemented", true, true, {34}, 1, {34, 16}},
      {"single word, only IDictionaryBase", false, false, {}, 1, {16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A database and engine for each case keep the recorded calls apart, and the offered
    // interfaces are settled before CreateEngine sees the database.
    CFakeDictionary db;
    db.offerLookup = c.lookup;
    db.offerLookup2 = c.lookup2;
    for (int slot : c.notImplemented) db.script.notImplemented[slot] = E_NOTIMPL;
    CEngine* engine = CreateEngine(&db);
    Result r;
    LookUpEntry(engine, "casa grande", &engine->entryRecords[0], &engine->lookupRecord,
                &r.matchLength, &r.found, &r.dictNumber, &r.answered, c.mode, nullptr, nullptr);
    EXPECT_EQ(db.calls, c.calls);
    EXPECT_EQ(r.found, 1);
    // Whichever slot answered, the record must look the same: the headword is filled with blanks
    // to 127 characters, here 4 + 123.
    EXPECT_EQ(std::string(engine->entryRecords[0].headword), "casa" + std::string(123, ' '));
    EXPECT_EQ(engine->entryRecords[0].codes[0], 301);
    EXPECT_EQ(engine->entryRecords[0].homonymNumbers[0], 1);
    EXPECT_EQ(engine->entryRecords[0].dictNumber, 0);
    DestroyEngine(engine);
  }
}

// An entry object that does not offer its block must still yield the headword and the translation.
TEST_F(LookupFakeTest, EntryWithoutItsBlockIsReadAsShortEntry) {
  db_.script.word.offersBlock = false;
  Result r = Look("casa");
  EXPECT_EQ(r.found, 1);
  EXPECT_EQ(Headword().substr(0, 5), "casa ");
  EXPECT_STREQ(engine_->entryRecords[0].translation, "house#");
}

// The database's 3 reaches the caller as a plain 1; what sets it apart survives only in
// lookupFlag.
TEST_F(LookupFakeTest, FoundThreeMarksTheHeadOfAnExpression) {
  db_.script.found = 3;
  Result r = Look("tener");
  EXPECT_EQ(r.found, 1);
  EXPECT_EQ(engine_->lookupFlag, 1);
}

// The answer from slot 40 covers two words and ends in mark 2, which sends the look-up on to slot
// 34, the single-word one. wholePhraseRetry must be back at 0 when it returns.
TEST_F(LookupFakeTest, PhraseEndingInAMemberIsLookedUpAgainAsAWord) {
  db_.script.wordsUsed = 2;
  db_.script.lastMark = 2;
  Result r = Look("dejar contento");
  EXPECT_EQ(db_.calls, (std::vector<int>{40, 34}));
  EXPECT_EQ(r.found, 1);
  EXPECT_EQ(engine_->wholePhraseRetry, 0);
}

TEST_F(LookupFakeTest, PhraseHeadwordIsSingleBlanked) {
  db_.script.withPhrase = true;
  db_.script.phrase.headword = "york   city ";
  // The NUL sits at index 28, after 'n' and 27 blanks. It is appended as a counted string because
  // a literal would end there.
  db_.script.word.code = std::string("n") + std::string(27, ' ') + std::string(1, '\0');
  Result r = Look("nueva york city");
  EXPECT_EQ(r.found, 1);
  EXPECT_STREQ(engine_->lookupRecord.headword, "york city");
  // Counts the continuation after its blanks are squeezed: 4 + 1 + 4 = 9, not the 12 characters
  // the database gave.
  EXPECT_EQ(r.matchLength, 9);
  EXPECT_EQ(engine_->entryRecords[0].grammarCode[28], ' ');  // a NUL there becomes a blank
}

// The result code outranks the found value written beside it. The old headword stays in the
// record, so a caller must go by found, or by the -2 in dictNumber, and not by the text.
TEST_F(LookupFakeTest, failed_query_reports_not_found_even_when_found_was_written) {
  Attach();
  std::strcpy(engine_->entryRecords[0].headword, "kept");
  db_.script.result = E_FAIL;
  db_.script.found = 1;
  Result r = Look("casa");
  EXPECT_EQ(r.found, 0);
  EXPECT_STREQ(engine_->entryRecords[0].headword, "kept");
  EXPECT_EQ(engine_->entryRecords[0].dictNumber, -2);
}

// The same three-word match comes back on every pass, so only the limit on passes ends the search.
// It then returns 0, after exactly kPhrasePassMax calls.
TEST_F(LookupFakeTest, phrase_search_stops_when_the_database_keeps_answering) {
  Attach();
  db_.script.wordsUsed = 3;  // a match over three words, which nothing inserts
  PhraseWord* window = engine_->phraseWords;
  for (const char* w : {"dejar", "muy", "contento"}) std::strcpy((window++)->text, w);
  int16_t needed = 0;
  EXPECT_EQ(LookUpPhrase(engine_, engine_->phraseWords, &needed, 3, 1, -1, nullptr), 0);
  EXPECT_EQ(db_.calls.size(), static_cast<size_t>(kPhrasePassMax));
}

// The database claims a match over three words, but only two window words have text. The count
// must come down to 2 and the third word must carry no mark.
TEST_F(LookupFakeTest, PhraseSearchDropsEmptyTrailingWindowWords) {
  Attach();
  db_.script.wordsUsed = 3;
  std::strcpy(engine_->phraseWords[0].text, "dejar");
  std::strcpy(engine_->phraseWords[1].text, "muy");
  int16_t needed = 0;
  db_.script.found = 1;
  LookUpPhrase(engine_, engine_->phraseWords, &needed, 3, 1, -1, nullptr);
  EXPECT_EQ(engine_->phraseWordCount, 2);
  EXPECT_EQ(engine_->phraseWords[2].mark, 0);
}

// The real component over the sample dictionaries that the build compiles.
class LookupComponentTest : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body but not TearDown, which may therefore find engine_
  // still null.
  void SetUp() override {
    const char* bin = std::getenv("ZELVO_BIN");
    ASSERT_NE(bin, nullptr) << "ZELVO_BIN names the folder of zelvoldb.dll";
    std::string sample = std::string(bin) + "/../tests/zelvoldb_sample";
    std::string error;
    ASSERT_EQ(platform::CreateObjectFromModule(std::string(bin) + "/zelvoldb.dll", CLSID_DictionaryDatabase,
                                               IID_IDictionaryBase, reinterpret_cast<void**>(&db_),
                                               &module_, &error),
              S_OK)
        << error;
    ASSERT_EQ(db_->OpenDatabase("SE", sample.c_str(), sample.c_str(), "GUEST", nullptr, 0, nullptr, nullptr),
              S_OK)
        << "the sample dictionaries are built into " << sample;
    engine_ = CreateEngine(db_);
  }
  void TearDown() override {
    // The order matters: ReleaseDictionary needs the engine, and the module holds the component's
    // code, so it is closed last.
    if (engine_) {
      ReleaseDictionary(engine_);
      DestroyEngine(engine_);
    }
    platform::CloseModule(module_);
  }
  // resultIndex is read as well as written: it selects the entry to fetch and comes back with the
  // index for the next call.
  Result Look(const char* key, int32_t* resultIndex = nullptr) {
    Result r;
    LookUpEntry(engine_, key, &engine_->entryRecords[0], &engine_->lookupRecord, &r.matchLength,
                &r.found, &r.dictNumber, &r.answered, 0, nullptr, resultIndex);
    return r;
  }

  platform::ModuleHandle module_ = nullptr;
  IDictionaryBase* db_ = nullptr;
  CEngine* engine_ = nullptr;
};

TEST_F(LookupComponentTest, PhraseKeyGivesWordAndContinuation) {
  Result r = Look("nueva york es grande");
  EXPECT_EQ(r.found, 1);
  // The word and its continuation are stored differently: "nueva" is blank-filled to 127
  // characters, while "york" ends at its own length, which is also the matchLength. "es grande"
  // plays no part in the match.
  EXPECT_EQ(std::string(engine_->entryRecords[0].headword), "nueva" + std::string(122, ' '));
  EXPECT_STREQ(engine_->lookupRecord.headword, "york");
  EXPECT_EQ(engine_->lookupRecord.headwordLength, 4);
  EXPECT_EQ(r.matchLength, 4);
  EXPECT_EQ(r.dictNumber, 0);
  EXPECT_EQ(r.answered, 0);
  EXPECT_EQ(engine_->lookupRecord.dictNumber, 0);
}

TEST_F(LookupComponentTest, HeadOfExpressionsSetsTheLookupFlag) {
  // Cleared first, so that the 1 expected below can only come from this look-up.
  engine_->lookupFlag = 0;
  Result r = Look("tener en casa");
  EXPECT_EQ(r.found, 1);
  // No continuation matched, yet lookupRecord is filled, so a headword there does not by itself
  // mean a phrase was found.
  EXPECT_EQ(r.matchLength, 0);
  EXPECT_EQ(engine_->lookupFlag, 1);
  EXPECT_STREQ(engine_->lookupRecord.headword, "{1 previsto");  // its control letters come along
}

TEST_F(LookupComponentTest, UnknownKeysAreNotFound) {
  EXPECT_EQ(Look("zzz y").found, 0);
  // "casa" is in the sample dictionary; the brace alone makes this key fail.
  EXPECT_EQ(Look("{1 casa").found, 0);
}

// What a look-up leaves in the engine and its outputs.
struct LookupState {
  // Flags and result start at values other than 0, so a path that resets them and one that leaves
  // them alone do not compare equal.
  int16_t matchLength = -1, found = -1, dictNumber = 0, answered = -9;
  int32_t flags = 2, result = 5;
  int16_t entryNumber = 0, wordCount = 0, retry = 0, lookupFlag = 0;
  std::string window;
  bool operator==(const LookupState&) const = default;
};

// A token no entry begins with: the answer without asking is the look-up's,
// once the database knows it (its key index loads on a thread); tokens that
// head a word or a phrase, and braces, are left to the look-up.
TEST_F(LookupComponentTest, TokenThatHeadsNothingAnswersAsItsLookUp) {
  // Gives both paths the same leftovers to deal with. On a clean window, a path that forgot to
  // clear something would still match.
  auto dirty = [&] {
    for (int i = 0; i < kPhraseWordMax; i += 7) {
      engine_->phraseWords[i].mark = 2;
      std::strcpy(engine_->phraseWords[i].secondText, "x");
    }
    engine_->phraseWordsClearFrom = kPhraseWordMax;  // marks the look-up did not write
    engine_->phraseWordCount = 3;
    engine_->wholePhraseRetry = 1;
    engine_->entryRecords[0].dictNumber = 4;
  };
  // Takes the outputs by value and adds the engine's fields. The window is copied as raw bytes, so
  // a difference in any of its words counts.
  auto state = [&](LookupState s) {
    s.entryNumber = engine_->entryRecords[0].dictNumber;
    s.wordCount = engine_->phraseWordCount;
    s.retry = engine_->wholePhraseRetry;
    s.lookupFlag = engine_->lookupFlag;
    s.window.assign(reinterpret_cast<const char*>(engine_->phraseWords), sizeof engine_->phraseWords);
    return s;
  };
  auto skip = [&](const char* token, LookupState* s) {
    return LookUpFindsNothing(engine_, token, &engine_->entryRecords[0], &s->matchLength, &s->found,
                              &s->dictNumber, &s->answered, &s->flags, &s->result, false);
  };
  LookupState probe;
  // Waits up to 500 x 10 ms, or 5 seconds, for the key index. If it is still not loaded, the loop
  // just ends and the ASSERT_TRUE below reports it.
  for (int i = 0; i < 500 && !skip("zzz", &probe); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (const char* token : {"zzz", "casi"}) {
    SCOPED_TRACE(token);
    dirty();
    LookupState asked;
    // The look-up gets two more words behind the token, the shortcut the token alone: what follows
    // must not change the answer.
    LookUpEntry(engine_, (std::string(token) + " casa grande").c_str(), &engine_->entryRecords[0],
                &engine_->lookupRecord, &asked.matchLength, &asked.found, &asked.dictNumber, &asked.answered, 0,
                &asked.flags, &asked.result);
    asked = state(asked);
    dirty();
    LookupState skipped;
    ASSERT_TRUE(skip(token, &skipped));
    EXPECT_TRUE(state(skipped) == asked);
    EXPECT_EQ(asked.found, 0);
  }
  for (const char* token : {"casa", "ad", "{1", "zz{", ""}) {
    SCOPED_TRACE(token);
    dirty();
    // A refusal must leave the engine as it was. Both sides start from default outputs, so only
    // engine fields and the window are compared here.
    const LookupState before = state({});
    LookupState s;
    EXPECT_FALSE(skip(token, &s));
    EXPECT_TRUE(state({}) == before);
  }
}

// Marks left in the window, known to the look-up or not, are gone behind the
// words a look-up covers; the words it covers keep theirs.
TEST_F(LookupComponentTest, LookUpLeavesNoMarkBehindItsWords) {
  auto clearBehind = [&](int from) {
    for (int i = from; i < kPhraseWordMax; ++i)
      if (engine_->phraseWords[i].mark != 0 || engine_->phraseWords[i].secondText[0] != 0) return false;
    return true;
  };
  for (int i = 0; i < kPhraseWordMax; i += 3) engine_->phraseWords[i].mark = 1;
  engine_->phraseWordsClearFrom = kPhraseWordMax;
  ASSERT_EQ(Look("nueva york es grande").found, 1);
  EXPECT_EQ(engine_->phraseWordCount, 2);
  EXPECT_STREQ(engine_->phraseWords[1].secondText, "york");
  EXPECT_TRUE(clearBehind(2));
  // This look-up covers one word, so the "york" left at index 1 by the previous one must go. The
  // next finds nothing and covers no word, so index 0 has to be clear as well.
  ASSERT_EQ(Look("casa grande").found, 1);
  EXPECT_EQ(engine_->phraseWordCount, 1);
  EXPECT_TRUE(clearBehind(1));
  EXPECT_EQ(Look("zzz y").found, 0);
  EXPECT_TRUE(clearBehind(0));
}

// Index 0 fetches the first entry, of class 'W', and comes back as 1. Passing that 1 with the same
// key fetches "under#" and returns 0, as no further entry follows.
TEST_F(LookupComponentTest, ResultIndexGivesTheFurtherEntriesOfAKey) {
  int32_t result = 0;
  EXPECT_EQ(Look("bajo la mesa", &result).found, 1);
  EXPECT_EQ(engine_->entryRecords[0].grammarCode[0], 'W');
  ASSERT_EQ(result, 1);
  EXPECT_EQ(Look("bajo la mesa", &result).found, 1);
  EXPECT_STREQ(engine_->entryRecords[0].translation, "under#");
  EXPECT_EQ(result, 0);
}

TEST_F(LookupComponentTest, LongEntryIsWholeThroughEntryObjectsAndThroughItsPackedShortForm) {
  Result r = Look("pasar");
  ASSERT_EQ(r.found, 1);
  DictEntryRecord whole = engine_->entryRecords[0];
  EXPECT_EQ(std::string(whole.grammarCode + 60, 3), "abc");  // beyond position 30
  EXPECT_EQ(std::string(whole.grammarCode + 100, 3), "xyz");
  EXPECT_EQ(whole.codes[11], 601);  // twelve parts, two more than a short entry holds
  EXPECT_EQ(whole.codes[12], 0);

  // The base interface's short entry carries the same entry packed.
  DictShortEntry wire{}, phrase{};
  int16_t number = 0;
  ASSERT_EQ(db_->LookUp("pasar", 0, &wire, &phrase, &number), S_OK);
  ShortEntry shortEntry;
  // The bytes are copied straight across, so ShortEntry must have the layout of the interface's
  // DictShortEntry and be no larger.
  std::memcpy(&shortEntry, &wire, sizeof shortEntry);
  DictEntryRecord unpacked;
  DecodeShortEntry(&shortEntry, &unpacked);
  // Whole arrays are compared, so the unused places behind the last grammar letter, code and form
  // must be filled alike on both routes.
  EXPECT_EQ(std::memcmp(unpacked.grammarCode, whole.grammarCode, sizeof whole.grammarCode), 0);
  EXPECT_EQ(std::memcmp(unpacked.codes, whole.codes, sizeof whole.codes), 0);
  EXPECT_EQ(std::memcmp(unpacked.forms, whole.forms, sizeof whole.forms), 0);
  EXPECT_STREQ(unpacked.translation, whole.translation);
}

}  // namespace

}  // namespace es_en
