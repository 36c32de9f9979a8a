// The translate path's statements must use the indexes, never scan a table.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/zelvoldb/dictionary_file.h"

namespace zelvoldb {
namespace {

// The steps of sql's query plan, each followed by "; ".
bool QueryPlan(sqlite3* db, const char* sql, std::string* details) {
  sqlite3_stmt* plan = nullptr;
  const std::string explain = std::string("EXPLAIN QUERY PLAN ") + sql;
  if (sqlite3_prepare_v2(db, explain.c_str(), -1, &plan, nullptr) != SQLITE_OK) return false;
  while (sqlite3_step(plan) == SQLITE_ROW)
    *details += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)) + std::string("; ");
  sqlite3_finalize(plan);
  return true;
}

TEST(StorePlanTest, LookUpStatementsSearchByIndex) {
  sqlite3* db = nullptr;
  std::string path = std::string(ZELVOLDB_SAMPLE_DIR) + "/se_general.zdb";
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  for (const char* sql : {kCandidatesSql, kEntrySql, kHeadwordSql}) {
    std::string details;
    ASSERT_TRUE(QueryPlan(db, sql, &details)) << sql;
    EXPECT_EQ(details.find("SCAN"), std::string::npos) << sql << ": " << details;
    EXPECT_EQ(details.find("TEMP B-TREE"), std::string::npos) << sql << ": " << details;
    EXPECT_NE(details.find("SEARCH"), std::string::npos) << sql << ": " << details;
  }
  sqlite3_close(db);
}

// The key index is read in one pass over the first-word index, and the
// headwords of several words in one over the headword index: no table scan
// and no sort at open.
TEST(StorePlanTest, KeyIndexReadsTheIndexesInOrder) {
  sqlite3* db = nullptr;
  std::string path = std::string(ZELVOLDB_SAMPLE_DIR) + "/se_general.zdb";
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  for (auto [sql, index] : {std::pair{kIndexSql, "COVERING INDEX entries_by_first"},
                            std::pair{kPhraseHeadwordSql, "COVERING INDEX entries_by_headword"}}) {
    std::string details;
    ASSERT_TRUE(QueryPlan(db, sql, &details)) << sql;
    EXPECT_NE(details.find(index), std::string::npos) << details;
    EXPECT_EQ(details.find("TEMP B-TREE"), std::string::npos) << details;
  }
  sqlite3_close(db);
}

TEST(StorePlanTest, RefusesFilesOfAnotherFormat) {
  std::string error;
  EXPECT_EQ(CDictionaryFile::Open("/nonexistent.zdb", &error), nullptr);
  std::string path = ::testing::TempDir() + "/zelvoldb_other_format.zdb";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "CREATE TABLE meta(key TEXT, value BLOB); INSERT INTO meta VALUES('format','9')",
               nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(CDictionaryFile::Open(path, &error), nullptr);
  EXPECT_NE(error.find("format"), std::string::npos);
}

}  // namespace
}  // namespace zelvoldb
