// The record stream of the single-word look-up service as a host reads it:
// the LookUpWordEx form (counted texts with 16-bit lengths) with 16-bit
// header fields, types 2, 4 and 5. For tests; a stream that ends inside a
// record fails the running test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/itranslator.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

namespace service_records {

// One record of the LookUpWordEx stream (16-bit header fields).
struct ServiceRecord {
  struct SubEntry {
    std::string code;  // 500 grammar-code characters
    std::vector<std::pair<int16_t, int16_t>> pairs;
    std::string text, forms;
  };
  struct Reading {
    std::map<int, int> attributes;  // id -> value
    std::vector<std::string> forms;
  };
  std::string lemma;
  int cls = 0;
  std::map<int, int> nounAttributes;
  std::vector<SubEntry> subEntries;
  // The form section: type 2 one entry with the word's forms texts, types 4
  // and 5 one entry per reading.
  std::vector<Reading> readings;
};

class CStreamReader {
 public:
  explicit CStreamReader(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
  bool ok() const { return ok_; }
  int Byte() {
    if (at_ >= bytes_.size()) return (ok_ = false, 0);
    return bytes_[at_++];
  }
  int I16() {
    const int low = Byte();
    return int16_t(low | (Byte() << 8));
  }
  std::string Text(size_t n) {
    if (at_ + n > bytes_.size()) return (ok_ = false, std::string());
    std::string text(reinterpret_cast<const char*>(&bytes_[at_]), n);
    at_ += n;
    return text;
  }
  std::string Counted() { return Text(size_t(I16())); }  // the LookUpWordEx form
  std::map<int, int> Attributes() {
    std::map<int, int> out;
    for (int n = Byte(); n > 0 && ok_; --n) {
      const int id = Byte(), size = Byte();
      out[id] = size == 2 ? I16() : Byte();
    }
    return out;
  }

 private:
  const std::vector<unsigned char>& bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

inline std::vector<ServiceRecord> ReadRecords(const std::vector<unsigned char>& bytes, int type) {
  CStreamReader in(bytes);
  std::vector<ServiceRecord> records(size_t(std::max(in.I16(), 0)));
  for (ServiceRecord& r : records) {
    in.I16();  // record length
    in.I16();  // form section offset
    r.lemma = in.Counted();
    r.cls = in.I16();
    in.I16();  // endPos
    r.nounAttributes = in.Attributes();
    const int count = in.Byte();
    for (int left = count; left > 0 && in.ok(); --left) {
      ServiceRecord::SubEntry e;
      e.code = in.Text(size_t(in.I16()));
      for (int n = in.Byte(); n > 0; --n) {
        const int16_t code = int16_t(in.I16());
        e.pairs.push_back({code, int16_t(in.I16())});
      }
      e.text = in.Counted();
      e.forms = in.Counted();
      r.subEntries.push_back(e);
      if (left != 1) continue;
      if (type == 2) {  // byte-counted texts of the word's forms
        ServiceRecord::Reading all;
        for (int n = in.Byte(); n > 0; --n) all.forms.push_back(in.Text(size_t(in.Byte())));
        r.readings.push_back(all);
        continue;
      }
      for (int k = in.Byte(); k > 0 && in.ok(); --k) {
        ServiceRecord::Reading reading;
        reading.attributes = in.Attributes();
        for (int n = in.Byte(); n > 0; --n) reading.forms.push_back(in.Counted());
        r.readings.push_back(reading);
      }
      in.Byte();  // reserved
    }
    if (!in.ok()) break;
  }
  EXPECT_TRUE(in.ok()) << "the stream ends inside a record";
  return records;
}

// Slot 17 (LookUpWordEx) of a translator for `word`; the records when
// *status is 0.
inline std::vector<ServiceRecord> LookUpRecords(ITranslator* translator, const char* word, int type,
                                                int32_t* status) {
  std::vector<unsigned char> buffer(1 << 16);
  int32_t length = 0;
  EXPECT_EQ(translator->LookUpWordEx(type, 0, word, buffer.data(), int32_t(buffer.size()), status, &length), S_OK);
  buffer.resize(size_t(std::max(length, 0)));
  return *status == 0 ? ReadRecords(buffer, type) : std::vector<ServiceRecord>{};
}

}  // namespace service_records

}  // namespace es_en
