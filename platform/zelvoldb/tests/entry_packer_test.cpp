#include "platform/zelvoldb/entry_packer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zelvoldb {
namespace {

// An entry of one-letter-or-more parts "a", "b", ... joined by '&', code 5, form 1.
StoredEntry Parts(int count, std::string code = "", size_t partLength = 1) {
  StoredEntry e{"x", std::move(code), {}, {}, true, {}};
  for (int i = 0; i < count; ++i) {
    e.text += std::string(partLength, static_cast<char>('a' + i % 26));
    e.text += i + 1 == count ? '#' : '&';
    e.pairs.push_back({5, 1});
  }
  return e;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

TEST(EntryPackerTest, AnEntryThatFitsStaysPlain) {
  StoredEntry e = Parts(3, "n 1)");
  DictShortEntry s;
  EXPECT_TRUE(PackShortEntry(e, &s));
  EXPECT_STREQ(s.headword, "x");
  EXPECT_EQ(std::string(s.codeHead, 30), "n 1)" + std::string(26, ' '));
  EXPECT_STREQ(s.translation, "a&b&c#");
  EXPECT_EQ(s.pairs[2][1], 1);
  EXPECT_EQ(s.pairs[3][0], 0);
}

TEST(EntryPackerTest, ExtraPartsAndTheCodeBeyond30GoIntoTheExtension) {
  StoredEntry e = Parts(11, std::string(30, ' ') + "00000ab");
  DictShortEntry s;
  ASSERT_TRUE(PackShortEntry(e, &s));
  // The 11th part: mark '&' (253), length 1, "k", code 5 0 (252), form 1 0; then
  // the code: five '0' as a run (CR 5), "ab"; m = 1, h = 13, '#'.
  std::string expected = "a&b&c&d&e&f&g&h&i&j" + Bytes({253, 1, 'k', 5, 252, 1, 252}) +
                         Bytes({'\r', 5, 'a', 'b'}) + Bytes({1, 13, '#'});
  EXPECT_EQ(std::string(s.translation), expected);
  EXPECT_EQ(s.pairs[8][1], 1);
  EXPECT_EQ(s.pairs[9][1], kPackedFormBase + 1);
}

TEST(EntryPackerTest, CountsStayOnePlainByte) {
  // Only code runs, no extra part: m 0 is written as the coded NUL 252; 300
  // blanks run as 251 + 49.
  DictShortEntry s;
  StoredEntry runs = Parts(1, std::string(330, ' ') + "z");
  ASSERT_TRUE(PackShortEntry(runs, &s));
  EXPECT_EQ(std::string(s.translation), "a" + Bytes({255, 251, 255, 49, 'z', 252, 7, '#'}));

  // An extension of 8 bytes would make h 10, the escape byte: a blank pads it.
  StoredEntry padded = Parts(11, "", 1);
  padded.text.replace(padded.text.size() - 2, 1, "kk");
  ASSERT_TRUE(PackShortEntry(padded, &s));
  std::string t = s.translation;
  EXPECT_EQ(t.substr(t.size() - 4), Bytes({' ', 1, 11, '#'}));

  // Ten extra parts would make m 10: one part fewer stays plain.
  ASSERT_TRUE(PackShortEntry(Parts(20), &s));
  t = s.translation;
  EXPECT_EQ(static_cast<uint8_t>(t[t.size() - 3]), 11);
  EXPECT_EQ(s.pairs[8][1], kPackedFormBase + 1);
  EXPECT_EQ(s.pairs[9][0], 0);
}

TEST(EntryPackerTest, WhatCannotBePackedIsCutToLeadingParts) {
  DictShortEntry s;
  EXPECT_FALSE(PackShortEntry(Parts(40, "", 5), &s));  // far beyond 127 characters
  std::string t = s.translation;
  EXPECT_EQ(t.size(), 60u);  // ten parts of 5 and their separators
  EXPECT_EQ(t.back(), '#');
  EXPECT_LT(s.pairs[9][1], kPackedFormBase);

  // A code with a byte of 252..255 has no coded form.
  StoredEntry uncodeable = Parts(11);
  uncodeable.pairs[10].code = 0x01FC;
  EXPECT_FALSE(PackShortEntry(uncodeable, &s));
  EXPECT_EQ(std::string(s.translation), "a&b&c&d&e&f&g&h&i&j#");
}

}  // namespace
}  // namespace zelvoldb
