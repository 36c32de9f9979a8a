// The engine context: its dictionary binding, teardown and word records.
#include "engine/english_spanish/core/engine.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/tests/module_host.h"

namespace {

using es_test::CDatabaseDouble;
using es_test::CLoggedUnknown;
using es_test::CReleaseLog;

// Creates engines over a logging database double and checks which interfaces they ask for, how
// they let go of them, and how their word records start out. The second lookup interface is
// requested only if the first was obtained, so a refusal leaves both pointers null.
// ReleaseDictionary drops the interfaces and DestroyEngine then frees the engine, in that order
// when both are called.
TEST(EngineContext, database_without_lookup_leaves_both_lookups_null) {
  CReleaseLog log;
  CDatabaseDouble database(&log);
  database.answerLookup = false;
  en_es::CEngine* engine = en_es::CreateEngine(&database);
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->lookup, nullptr);
  EXPECT_EQ(engine->lookup2, nullptr);
  EXPECT_TRUE(database.WasAsked(IID_IDictionaryLookup));
  EXPECT_FALSE(database.WasAsked(IID_IDictionaryLookup2));
  en_es::DestroyEngine(engine);
}

TEST(EngineContext, releases_the_interfaces_in_order) {
  CReleaseLog log;
  CDatabaseDouble database(&log);
  en_es::CEngine* engine = en_es::CreateEngine(&database);
  ASSERT_NE(engine, nullptr);
  ASSERT_NE(engine->lookup, nullptr);
  CLoggedUnknown lookup2(&log, "lookup2");
  CLoggedUnknown spare(&log, "spare");
  // The fake implements IUnknown alone, so nothing beyond the IUnknown methods may be called
  // through this pointer.
  engine->lookup2 = reinterpret_cast<IDictionaryLookup2*>(static_cast<IUnknown*>(&lookup2));
  engine->spareInterface = &spare;
  // Forgets releases made while the engine was created, so the comparison sees only those of
  // ReleaseDictionary.
  log.released.clear();
  en_es::ReleaseDictionary(engine);
  EXPECT_EQ(log.released, (std::vector<std::string>{"spare", "lookup2", "lookup", "database"}));
  EXPECT_EQ(engine->dictionary, nullptr);
  en_es::DestroyEngine(engine);
}

TEST(EngineContext, fresh_records_and_codes) {
  CReleaseLog log;
  CDatabaseDouble database(&log);
  en_es::CEngine* engine = en_es::CreateEngine(&database);
  ASSERT_NE(engine, nullptr);
  const std::string working(engine->workingCode);
  // 26 zeros and 1510 blanks make the 1536 code positions; the scratch code has zeros throughout.
  EXPECT_EQ(working, std::string(26, '0') + std::string(1510, ' '));
  EXPECT_EQ(std::string(engine->scratchCode), std::string(1536, '0'));
  const en_es::WordRecord& spare = engine->spareWords[40];
  EXPECT_EQ(std::string(spare.code, sizeof spare.code), std::string(1536, ' '));
  EXPECT_STREQ(spare.translation, "");
  EXPECT_STREQ(spare.sourceWord, "");
  EXPECT_EQ(engine->words[1].code[0], '\0');  // the array ends at its first record
  EXPECT_EQ(engine->firstWord, 1);
  EXPECT_TRUE(engine->wordInfo.IsValid());
  EXPECT_EQ(engine->maps, &engine->wordInfo);
  EXPECT_GE(en_es::kWindowBufferSize, 1000 + 246 + 1);  // room for the inserted blanks
  en_es::ReleaseDictionary(engine);
  en_es::DestroyEngine(engine);
  en_es::DestroyEngine(nullptr);
}

}  // namespace
