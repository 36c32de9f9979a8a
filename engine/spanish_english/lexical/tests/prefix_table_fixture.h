// A PREFIX table built in the test: the given records first (ascending, with
// their group entries), filled up to 40 records with lone keys "zz00"...
// Installs itself as the process table and puts the previous one back.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/prefix_table.h"

namespace es_en {

namespace prefix_test {

struct CPrefixRecord {
  const char* key;
  const char* english;
  int32_t group;  // the head's member count, a member's distance back
};

class CTestPrefixTable {
 public:
  explicit CTestPrefixTable(const std::vector<CPrefixRecord>& records) {
    for (int i = 0; i < kPrefixRecords; ++i) {
      std::string key;
      std::string english = "x";
      if (i < static_cast<int>(records.size())) {
        key = records[i].key;
        english = records[i].english;
        groups_[i] = records[i].group;
      } else {
        char filler[16];
        std::snprintf(filler, sizeof filler, "zz%02d", i);
        key = filler;
      }
      std::strcpy(table_ + i * kPrefixRecordSize, key.c_str());
      std::strcpy(table_ + i * kPrefixRecordSize + kPrefixTextOffset, english.c_str());
    }
    savedSpk_ = g_Spk;
    savedGroup_ = g_piPrefGroup;
    g_Spk = table_;
    g_piPrefGroup = groups_;
  }
  ~CTestPrefixTable() {
    g_Spk = savedSpk_;
    g_piPrefGroup = savedGroup_;
  }
  CTestPrefixTable(const CTestPrefixTable&) = delete;
  CTestPrefixTable& operator=(const CTestPrefixTable&) = delete;

 private:
  char table_[kPrefixFileSize] = {};
  int32_t groups_[kPrefixRecords] = {};
  char* savedSpk_ = nullptr;
  int32_t* savedGroup_ = nullptr;
};

}  // namespace prefix_test

}  // namespace es_en
