/*
 * Checks the conversions between the layouts of a dictionary entry: the fixed block, the unpacked
 * record, the look-up record and the short entry. Helpers build blocks byte by byte, including a
 * packed extension at the end of the translation text. The tests unpack them and compare the
 * fields, or expect an error code and empty records when a block is malformed. Several targets are
 * filled with junk beforehand, so that a cleared field proves the conversion wrote it.
 */
#include "engine/spanish_english/core/entry_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/framework.h"

namespace es_en {

namespace {

std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out.push_back(static_cast<char>(v));
  return out;
}

// Zeroing comes first, so unused pairs are 0 and a text shorter than its field is terminated. The
// code is blank-padded instead and gets no terminator.
EntryBlock Block(const std::string& headword, const std::string& text,
                 std::initializer_list<CodeFormPair> pairs, const std::string& code = "n") {
  EntryBlock b;
  std::memset(&b, 0, sizeof b);
  // A headword as long as the field fills it without a NUL, which one failure case relies on.
  std::memcpy(b.headword, headword.data(), std::min<size_t>(headword.size(), sizeof b.headword));
  std::memset(b.grammarCode, ' ', sizeof b.grammarCode);
  std::memcpy(b.grammarCode, code.data(), code.size());
  int i = 0;
  for (CodeFormPair p : pairs) b.pairs[i++] = p;
  std::memcpy(b.translation, text.data(), std::min<size_t>(text.size(), sizeof b.translation));
  return b;
}

// "uno&dos", then one extra part "tres" (code 7, form 3) and the code from 30
// on: five '0' as a run and "x".
std::string PackedText() {
  std::string ext = Bytes({254, 4}) + "tres" + Bytes({7, 252, 3, 252}) + Bytes({'\r', 5, 'x'});
  // The byte before the final "#" gives the length of the extension including the two count bytes:
  // 2 + 4 + 4 + 3 = 13, plus 2 makes 15.
  return "uno&dos" + ext + Bytes({1, static_cast<int>(ext.size() + 2)}) + "#";
}

TEST(EntryCodecTest, PackedEntryUnpacksItsPartsAndCode) {
  // In these tests an extension goes with 15000 added to the form of the last pair; unpacking
  // takes it off again.
  EntryBlock block = Block("abc", PackedText(), {{5, 1}, {6, 15012}});
  DictEntryRecord r;
  BlockToDictEntryRecord(&block, &r);
  EXPECT_STREQ(r.translation, "uno&dos#tres#");
  EXPECT_EQ(r.codes[1], 6);
  EXPECT_EQ(r.forms[1], 12);  // 15012 - 15000
  EXPECT_EQ(r.codes[2], 7);
  EXPECT_EQ(r.forms[2], 3);
  EXPECT_EQ(r.codes[3], 0);
  EXPECT_EQ(std::string(r.grammarCode + 30, 7), "00000x ");
  EXPECT_EQ(r.grammarCode[1023], 0);
}

TEST(EntryCodecTest, EveryFailureGivesAnEmptyRecord) {
  std::string noNul(128, 'h');
  std::string packed = PackedText();
  // The 2 pairs and 127 extra parts make 129, one over the limit of 128.
  std::string tooManyPairs = "a" + Bytes({127, 4}) + "#";  // m = 127 with 2 pairs
  std::string bigH = "a" + Bytes({1, 120}) + "#";          // h beyond the text
  // The extension length of 5 is right for these five bytes, so only the part's claim of 40 is
  // wrong.
  std::string shortPart = "a" + Bytes({254, 40, 'x', 1, 5}) + "#";  // 40 bytes claimed
  struct Case {
    const char* what;
    EntryBlock block;
    int16_t code;
  };
  Case cases[] = {
      {"headword without NUL", Block(noNul, "x#", {{5, 1}}), kCodecNoNul},
      {"text not ending in #", Block("a", "x", {{5, 1}}), kCodecNoFinalHash},
      {"empty text", Block("a", "", {{5, 1}}), kCodecNoFinalHash},
      {"extension shorter than 3", Block("a", "#", {{5, 15000}}), kCodecBadExtension},
      {"h too big", Block("a", bigH, {{5, 15000}}), kCodecBadExtension},
      {"n + m over 128", Block("a", tooManyPairs, {{5, 1}, {5, 15000}}), kCodecTooLong},
      {"part longer than the extension", Block("a", shortPart, {{5, 15000}}), kCodecBadExtension},
  };
  Case noTextNul{"text without NUL", Block("a", "", {{5, 1}}), kCodecNoNul};
  // Overwrites the field after Block has run, leaving no zero byte in it.
  std::memset(noTextNul.block.translation, 'x', sizeof noTextNul.block.translation);
  for (Case* c : {&cases[0], &cases[1], &cases[2], &cases[3], &cases[4], &cases[5], &cases[6], &noTextNul}) {
    SCOPED_TRACE(c->what);
    EntryBlock out;
    EXPECT_EQ(UnpackEntryBlock(&c->block, &out), c->code);
    DictEntryRecord r;
    // Without this fill, zeros left on the stack could pass for a cleared record.
    std::memset(&r, 'z', sizeof r);
    BlockToDictEntryRecord(&c->block, &r);
    EXPECT_EQ(r.headword[0], 0);
    EXPECT_EQ(r.grammarCode[0], 0);
    EXPECT_EQ(r.translation[0], 0);
    EXPECT_EQ(r.codes[0], 0);
    LookupRecord l;
    BlockToLookupRecord(&c->block, &l);
    EXPECT_EQ(l.headword[0], 0);
    EXPECT_EQ(l.headwordLength, 0);
  }
}

TEST(EntryCodecTest, RecordsTakeFiftyPairsAndFillTheWordHeadword) {
  std::string text;
  EntryBlock block = Block("casa", "", {});
  // Sixty parts, but the record holds fifty pairs: index 49 gets 301 + 49 = 350 and the rest are
  // dropped, while the text keeps all sixty parts.
  for (int i = 0; i < 60; ++i) {
    text += i == 59 ? "p#" : "p&";
    block.pairs[i] = {static_cast<int16_t>(301 + i), 1};
  }
  std::memcpy(block.translation, text.c_str(), text.size() + 1);
  DictEntryRecord r;
  BlockToDictEntryRecord(&block, &r);
  // This record pads the headword with blanks to 127 characters (4 + 123); the look-up record
  // below keeps it unpadded and stores its length.
  EXPECT_EQ(std::string(r.headword), "casa" + std::string(123, ' '));
  EXPECT_EQ(r.codes[49], 350);
  EXPECT_EQ(r.recordWord, 0);
  EXPECT_STREQ(r.translation, text.c_str());

  LookupRecord l;
  l.flag1 = l.flag2 = 7;
  BlockToLookupRecord(&block, &l);
  EXPECT_STREQ(l.headword, "casa");
  EXPECT_EQ(l.headwordLength, 4);
  EXPECT_EQ(l.flag1, 0);
  EXPECT_EQ(l.flag2, 0);
}

TEST(EntryCodecTest, ShortEntryLaysOutAsABlock) {
  ShortEntry s;
  std::memset(&s, 0, sizeof s);
  std::memset(s.headword, 'h', sizeof s.headword);  // no NUL: cut to 127
  std::memcpy(s.codeHead, "n 1)", 4);
  std::memset(s.codeHead + 4, ' ', 26);
  s.pairs[0] = {301, 1};
  std::strcpy(s.translation, "book#");
  EntryBlock b;
  // Junk in the target shows that the pairs beyond those of the short entry are really cleared and
  // the code is blanked to its full 1024 characters.
  std::memset(&b, 'q', sizeof b);
  ShortEntryToBlock(&s, &b);
  EXPECT_EQ(strlen(b.headword), 127u);
  EXPECT_EQ(std::string(b.grammarCode, 1024), "n 1)" + std::string(1020, ' '));
  EXPECT_EQ(b.pairs[0].code, 301);
  EXPECT_EQ(b.pairs[10].code, 0);
  EXPECT_EQ(b.pairs[127].form, 0);
  EXPECT_STREQ(b.translation, "book#");

  DictEntryRecord r;
  DecodeShortEntry(&s, &r);
  EXPECT_EQ(r.headword[126], 'h');
  EXPECT_STREQ(r.translation, "book#");
}

}  // namespace

}  // namespace es_en
