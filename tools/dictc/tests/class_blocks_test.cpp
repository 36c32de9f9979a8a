// The class-block layout of the English-to-Spanish direction, compiled with
// that direction's catalogue and paradigms (data/english_spanish/dictionary).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/zelvoldb/dictionary_file.h"
#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/store_writer.h"

namespace dictc {
namespace {

// Directory of the dictionary sources, given by the build as a macro.
const std::string kData = ZELVO_ES_DICTIONARY;

// The name of the running test is part of the path, so two tests do not write the same file.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "/dictc_cb_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  std::string path = TempPath(name);
  // The temporary stream is destroyed at the end of the statement, so the file is closed and
  // complete before a loader opens it by path.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

class ClassBlocksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDiagnostics d;
    // The streamed message is evaluated when the assertion fails, so front() is not called on an
    // empty list here.
    ASSERT_TRUE(features_.Load(kData + "/catalogue.txt", &d)) << d.messages().front();
    ASSERT_NE(features_.classes(), nullptr);
    ASSERT_TRUE(paradigms_.Load({kData + "/paradigm_header.txt", kData + "/paradigms_english.txt",
                                 kData + "/paradigms_spanish.txt"},
                                &d))
        << d.messages().front();
  }

  // Does not judge the outcome: a caller looks at d before it trusts the entries, since a source
  // with errors also returns here.
  CompiledDictionary Compile(const std::string& text, CDiagnostics* d) {
    CompiledDictionary out;
    CompileDictionarySource(WriteTemp("src.dict", text), features_, paradigms_, &out, d);
    return out;
  }

  CFeatureTable features_;
  CParadigmSet paradigms_;
};

TEST_F(ClassBlocksTest, LettersAndDescriptorsGoToTheirClassBlocks) {
  CDiagnostics d;
  CompiledDictionary out = Compile(
      "dictionary ES 1\n"
      "entry book\n"
      "  features key=g0, 3=*, 28=\\\\, v.s2=3, v.l110=1, n.l48=N, english v walk\n"
      "  features english n book, noun-kind=A\n"
      "  homonym\n"
      "    marks singular comparative zero\n"
      "    tr libro | noun-s 1\n"
      "    tr grande | adj-o-a 3\n"
      "  homonym\n"
      "    tr reserv | verb-hablar 1\n"
      "entry take {1} into account\n"
      "  features key=v0, english v take word 1\n"
      "  tr t | verb-tener 1\n"
      "  tr en cuenta\n",
      &d);
  ASSERT_TRUE(d.ok()) << d.messages().front();
  EXPECT_TRUE(out.classBlocks);
  EXPECT_EQ(out.number, 1);
  ASSERT_EQ(out.entries.size(), 2u);
  const std::string& code = out.entries[0].entry.code;
  // Positions in the catalogue count from 1, while substr counts from 0: substr(21, 6) covers
  // positions 22 to 27.
  auto at = [&](int position) { return code[position - 1]; };
  ASSERT_EQ(code.size(), 530u);  // the noun long block ends at 530
  EXPECT_EQ(code.substr(0, 3), "g0*");
  EXPECT_EQ(at(5), '3');                  // verb short letter 2
  EXPECT_EQ(at(18), 'A');                 // noun short letter 3 (16 + 2)
  EXPECT_EQ(code.substr(21, 6), "      ");  // 22-27: no class of g0 reaches them
  EXPECT_EQ(at(28), '\\');
  // Letter n of a block that starts at position p lies at p + n - 1, so v.l110 is at 31 + 109 =
  // 140 and n.l48 at 331 + 47 = 378.
  EXPECT_EQ(at(31 + 109), '1');
  EXPECT_EQ(at(331 + 47), 'N');
  EXPECT_EQ(code.substr(315, 3), "v<=");  // verb long block 31-330: letters 286-288
  // Offset 515 is position 516, which is letter 186 of the noun long block: 331 + 185.
  EXPECT_EQ(code.substr(515, 3), "n<=");  // noun long block 331-530
  EXPECT_EQ(at(315), '0');                // no word number in a one-word entry
  // '&' joins the translations of one homonym and '#' ends it. The literal is split after \xBA
  // because the C that follows would be read as a third hex digit.
  EXPECT_EQ(out.entries[0].entry.text, "\xBA" "C\t0libro&grande#reserv#");
  // Pairs run through both homonyms in source order, with no mark between them: the third belongs
  // to reserv.
  EXPECT_EQ(out.entries[0].entry.pairs,
            (std::vector<zelvoldb::CodeForm>{{301, 1}, {601, 3}, {903, 1}}));
  const std::string& take = out.entries[1].entry.code;
  // Numbers are written as the character 60 above them: '=' is 61 for word 1, '?' is 63 for the
  // three letters of "ake", and 'F' is 70 for paradigm 10.
  EXPECT_EQ(take.substr(314, 4), "=v?F");  // word 1, class v, ending "ake", paradigm 10
  EXPECT_EQ(out.entries[1].kind, zelvoldb::EntryKind::kExpression);
}

// The free positions depend on the key: v0 has its short block at 4-15, which leaves 17 free,
// while under g0 the noun block takes 16-21 and free positions start at 22.
TEST_F(ClassBlocksTest, ShortAreaPositionsByNumberTakeWhatTheBlocksLeaveFree) {
  CDiagnostics d;
  CompiledDictionary out = Compile(
      "dictionary ES 1\n"
      "entry say\n"
      "  features key=v0, 17=b, 19=tr, english v walk\n"
      "  tr dec | verb-hablar 1\n"
      "entry book\n"
      "  features key=g0, 22=x, 27=y\n"
      "  tr libro | noun-s 1\n",
      &d);
  ASSERT_TRUE(d.ok()) << d.messages().front();
  ASSERT_EQ(out.entries.size(), 2u);
  // Entries keep the order of the source, not of the alphabet; the indexes below rely on it.
  ASSERT_EQ(out.entries[0].firstWord, "say");
  const std::string& say = out.entries[0].entry.code;
  const std::string& book = out.entries[1].entry.code;
  EXPECT_EQ(say.substr(3, 12), "000000000000");  // the verb short block 4-15
  EXPECT_EQ(say.substr(15, 5), " b tr");          // 16-20: 17 and 19-20 by number
  // Twelve characters from position 16: six zeros of the unset block, x at 22, four blanks, and y
  // at 27. Unset letters of a block are '0', other unset positions are blank.
  EXPECT_EQ(book.substr(15, 12), "000000x    y"); // the noun block 16-21, then 22 and 27
}

TEST_F(ClassBlocksTest, BadEntriesFailWithLineAndReason) {
  std::string items;
  // One part more than the 32 an entry may have.
  for (int i = 0; i < 33; ++i) items += "  tr w\n";
  // {source after "dictionary ES" on line 1, line of the error, reason}
  const std::string cases[][3] = {
      {"entry a\n  features key=vd\n  tr x\n", "3", "not in the class-key table"},
      {"entry a\n  features key=n0, v.l1=x\n  tr x\n", "3", "has no class 'v'"},
      {"entry a\n  features key=n0, n.l201=x\n  tr x\n", "3", "the block has 200 letters"},
      {"entry a\n  features key=yn, d.s1=x\n  tr x\n", "3", "beyond the short area"},
      {"entry a\n  features key=d0, english v walk\n  tr x\n", "3", "needs the class's long block"},
      {"entry a\n  features key=n0, english n walk\n  tr x\n", "3", "needs a source-noun paradigm"},
      {"entry cat\n  features key=n0, english n city\n  tr x\n", "3", "does not end with \"y\""},
      {"entry a\n  features key=v0, 5=x\n  tr x\n", "3", "lies in the short block of class 'v' under the key v0 (write it v.s2)"},
      {"entry a\n  features key=g0, 17=b\n  tr x\n", "3", "lies in the short block of class 'n' under the key g0 (write it n.s2)"},
      {"entry a\n  features key=v0, 2=x\n  tr x\n", "3", "no place of its own"},
      {"entry a\n  features key=v0, 27=xy\n  tr x\n", "3", "run into the blocks"},
      {"entry a\n  features key=v0, 17=b, 17=c\n  tr x\n", "3", "set twice"},
      {"entry a\n  features key=v0, v.l286=x, english v walk\n  tr x\n", "3", "meets a letter"},
      {"entry a\n  tr x\n", "2", "has no key"},
      {"entry a b {1\n  features key=n0\n  tr x\n", "2", "written \"{n}\""},
      {"entry a\n  features key=n0\n" + items, "2", "at most 32"},
      {"entry a\n  features key=n0\n  marks singular plural past gerund participle verb-u\n  tr x\n",
       "4", "at most five marks"},
      {"entry a\n  features key=n0\n  marks zero\n  tr x\n", "4", "needs position 28"},
      {"entry a\n  features key=n0, 28=\\\\\n  marks singular\n  tr 0x\n", "4", "cannot begin with '0'"},
      {"entry a\n  features key=n0\n  marks nothing\n  tr x\n", "4", "unknown mark nothing"},
      {"entry a\n  features key=n0\n  short x\n  tr x\n", "4", "class-block homonym takes marks"},
      {"entry a\n  features key=n0\n  tr a\\x09b\n", "4", "TAB"},
  };
  for (const auto& c : cases) {
    CDiagnostics d;
    Compile("dictionary ES\n" + c[0], &d);
    ASSERT_FALSE(d.ok()) << c[0];
    const std::string& message = d.messages().front();
    EXPECT_NE(message.find("src.dict:" + c[1] + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(c[2]), std::string::npos) << message;
  }
}

TEST_F(ClassBlocksTest, HeaderLayoutRefusesGapsAndMeetingRanges) {
  // The Spanish nouns take 301 to 300 + 299 = 599 and stop just below the adjective base 600. The
  // case with a count of 300 would reach 600. The English noun count of 2 asks for paradigms 1 and
  // 2, so a source with just the first has a gap.
  const std::string header = "layout english-spanish\n"
                             "header english-noun-base 0\nheader english-noun-count 2\n"
                             "header english-noun-forms 2\nheader spanish-noun-base 300\n"
                             "header spanish-noun-count 299\nheader spanish-noun-forms 2\n"
                             "header spanish-adjective-base 600\n";
  const std::string cases[][2] = {
      {"paradigm source-noun 1 a\n  forms - s\n", "source-noun paradigm 2 is missing"},
      {"header spanish-noun-count 300\n", "meets another range or a base"},
      {"paradigm target-pronoun 1 p\n  forms a\n", "no target-pronoun"},
  };
  for (const auto& c : cases) {
    CParadigmSet set;
    CDiagnostics d;
    set.Load(WriteTemp("p.txt", header + c[0]), &d);
    ASSERT_FALSE(d.ok()) << c[0];
    // All messages are joined, since one bad header may cause several reports and the wanted one
    // need not come first.
    std::string messages;
    for (const std::string& message : d.messages()) messages += message + "\n";
    EXPECT_NE(messages.find(c[1]), std::string::npos) << messages;
  }
}

// A numbered dictionary without a template name still counts as general, although WriteAll stores
// no paradigms for it. The round trip shows that such a file opens and keeps its number and
// layout.
TEST_F(ClassBlocksTest, FileRecordsItsNumberAndLayout) {
  CDiagnostics d;
  CompiledDictionary out = Compile("dictionary ES 2\nentry zebra\n  features key=n0\n  tr cebra\n", &d);
  ASSERT_TRUE(d.ok()) << d.messages().front();
  std::string path = TempPath("numbered.zdb"), error;
  ASSERT_TRUE(WriteDictionaryFile(path, out, paradigms_, &error)) << error;
  auto file = zelvoldb::CDictionaryFile::Open(path, &error);
  ASSERT_NE(file, nullptr) << error;
  EXPECT_EQ(file->number(), 2);
  EXPECT_TRUE(file->classBlocks());
  EXPECT_TRUE(file->isGeneral());
}

}  // namespace
}  // namespace dictc
