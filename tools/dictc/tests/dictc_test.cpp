/*
 * Follows dictionary sources from text to finished file: feature tables and paradigms are loaded,
 * small sources are compiled against them, and the results are checked in memory or read back
 * through CDictionaryFile. The fixture loads a common feature table and the paradigms of
 * kParadigms anew for every test, and Compile first writes its text to a temporary file, because
 * the compiler reads from a path. Tests of bad input run tables of cases and compare the first
 * message, with its line number and wording, so a change in either shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/zelvoldb/dictionary_file.h"
#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/store_writer.h"

namespace dictc {
namespace {

// The source ranges share one run of codes: nouns up to 200, adjectives to 260, verbs to 300, and
// target nouns follow. A paradigm's code is its number added to the end of the range before, so
// casa keeps 101, hablar is 260 + 1 = 261 and house is 300 + 1 = 301. The tests below use these
// codes. The form "-" stands for an empty ending.
const char* kParadigms = R"(
header target-verb-count 10
header source-noun-forms 2
header source-adjective-forms 5
header source-verb-forms 75
header target-noun-forms 2
header target-middle-forms 3
header target-verb-forms 5
header source-noun-max 200
header source-adjective-max 260
header source-verb-max 300
header target-adjective-start 400
header target-verb-start 600
paradigm source-noun 101 casa   # a comment
  letters ga
  forms a as
paradigm source-verb 1 hablar
  forms ar o as a amos áis an
paradigm target-noun 1 house
  forms - s
)";

// A file of the running test's own (the tests run in parallel processes).
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "/dictc_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  std::string path = TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Every test gets a fresh fixture. diagnostics_ serves the loading alone; the tests pass their own
// CDiagnostics to Compile, so that ok() speaks for the compiled source.
class DictcTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ZELVO_FEATURES is the path of the feature table, given by the build. An ASSERT that fails in
    // SetUp keeps the test body from running with half-loaded tables.
    ASSERT_TRUE(features_.Load(ZELVO_FEATURES, &diagnostics_));
    ASSERT_TRUE(paradigms_.Load(WriteTemp("paradigms.txt", kParadigms), &diagnostics_))
        << diagnostics_.messages().front();
  }

  // Compiles a source of the given lines; the first line is line 1.
  CompiledDictionary Compile(const std::string& text, CDiagnostics* diagnostics) {
    CompiledDictionary out;
    // The name src.dict is part of the reports, and a test below looks for it.
    CompileDictionarySource(WriteTemp("src.dict", text), features_, paradigms_, &out, diagnostics);
    return out;
  }

  CFeatureTable features_;
  CParadigmSet paradigms_;
  CDiagnostics diagnostics_;
};

// One source with the three kinds of entry: a single word, a phrase of several words, and an
// expression with the gap marker {1. The uneven indentation and blank runs are deliberate input,
// as neither may change the result.
TEST_F(DictcTest, CompilesEntriesIntoCodePairsAndText) {
  CDiagnostics d;
  CompiledDictionary out = Compile(
      "dictionary SE\n"
      "entry casa\n"
      "  features noun, paradigm casa, semantic-class=x, 130=1n1g\n"
      "  homonym\n"
      "    short \\xAA\n"
      "    note el edificio # a comment\n"
      "    tr hous | house\n"
      "    tr home | 301 2\n"
          "  homonym\n"
          "    tr casa | fixed\n"
          "entry   hablar   de más\n"
          "  features verb\n"
          "  tr talk about it\n"
          "entry tener {1 previsto\n"
          "  features 0=v\n"
          "  tr plan | house 1\n",
      &d);
  ASSERT_TRUE(d.ok()) << d.messages().front();
  ASSERT_EQ(out.prefix, "SE");
  ASSERT_EQ(out.entries.size(), 3u);
  const CompiledEntry& casa = out.entries[0];
  EXPECT_EQ(casa.kind, zelvoldb::EntryKind::kWord);
  // Position 0 holds the class and position 2 the length of the ending "a". Position 3 holds the
  // paradigm letter, 0x8D or 141, which is 40 above casa's number 101.
  EXPECT_EQ(casa.entry.code.substr(0, 4), "n 1\x8D");
  EXPECT_EQ(casa.entry.code.substr(8, 1), "x");
  // The value of 130= spreads over positions 130 to 133, one letter each, and the code ends there.
  EXPECT_EQ(casa.entry.code.substr(130), "1n1g");
  // The short code comes first, then \x03 and the note, then \x02 and the translations. The
  // literal is split after \x03 because the e of "el" would be read as a hex digit.
  EXPECT_EQ(casa.entry.text, "\xAA\x03" "el edificio\x02hous&home#casa#");
  // A paradigm without a form number means form 1, so "house" gives {301, 1}. A paradigm may also
  // be given by its code, as in "301 2", and "fixed" gives {32000, 0}.
  EXPECT_EQ(casa.entry.pairs, (std::vector<zelvoldb::CodeForm>{{301, 1}, {301, 2}, {32000, 0}}));
  const CompiledEntry& phrase = out.entries[1];
  EXPECT_EQ(phrase.entry.headword, "hablar de m\xA0s");  // blank runs made one, UTF-8 made 850
  EXPECT_EQ(phrase.kind, zelvoldb::EntryKind::kPhrase);
  // The first word is kept apart from the headword, because the store finds phrases by it.
  EXPECT_EQ(phrase.firstWord, "hablar");
  EXPECT_EQ(phrase.words, 3);
  EXPECT_EQ(out.entries[2].kind, zelvoldb::EntryKind::kExpression);
}

TEST_F(DictcTest, BadSourceLinesFailWithFileLineAndReason) {
  // {source after "dictionary SE" on line 1, line of the error, reason}
  const std::string longText(87, 'x');
  // The long inputs are one over their limits: 87 characters for a limit of 86, 128 for 127, and
  // 51 translation parts for 50. A limit moved by one therefore makes a case fail.
  const std::string longHeadword(128, 'x');
  std::string fiftyOne;
  for (int i = 0; i < 51; ++i) fiftyOne += "  tr w\n";
  // In the case with a short code and a note no text is too long alone: 2 for the short code, 80
  // for the note, 3 for the translation and 2 separators make 87. A fault found when an entry or
  // homonym is complete may be reported at another line than its cause: too many parts at the
  // entry, a homonym without tr at the line of that homonym.
  const std::string cases[][3] = {
      {"entry a\n  features nown\n  tr x\n", "3", "unknown feature name nown"},
      {"entry a\n  features noun, reading-group=4\n  tr x\n", "3", "not one of the letters of position 26"},
      {"entry a\n  features noun, 0=v\n  tr x\n", "3", "position 0 is set twice"},
      {"entry a\n  features noun\n  tr " + longText + "\n", "4", "at most 86"},
      {"entry a\n  features noun\n  homonym\n    short ab\n    note " + std::string(80, 'n') +
           "\n    tr abc\n",
       "7", "with its short code and note; at most 86"},
      {"entry a\n  features noun\n" + fiftyOne, "2", "51 translation parts; at most 50"},
      {"entry " + longHeadword + "\n  features noun\n  tr x\n", "2", "128 characters; at most 127"},
      {"entry a\n  features noun\n  tr x | mouse\n", "4", "unknown paradigm mouse"},
      {"entry a\n  features noun\n  tr x | casa\n", "4", "a source paradigm"},
      {"entry a\n  features noun\n  tr x | house 15000\n", "4", "0..14999"},
      {"entry libro\n  features noun, paradigm casa\n  tr x\n", "3", "does not end with \"a\""},
      {"entry a\n  features noun\n  tr 5 \xE2\x82\xAC\n", "4", "U+20AC has no code page 850 byte"},
      {"entry a\n  features noun\n  tr x & y\n", "4", "cannot hold '&'"},
      {"entry a\n  features noun\n  short abcdefghijk\n  tr x\n", "4", "at most 10"},
      {"entry a\n  tr x\n", "2", "has no class"},
      {"entry a\n  features noun\n  homonym\n  homonym\n  tr x\n", "4", "a homonym without tr"},
      {"entry {1 a\n  features noun\n  tr x\n", "2", "never the first word"},
      {"entry a {x\n  features noun\n  tr x\n", "2", "a gap marker"},
      {"tr x\n", "2", "tr outside an entry"},
      {"entry a\n  features noun\n  tr x \\q\n", "4", "unknown escape"},
  };
  for (const auto& c : cases) {
    // Adds the expected reason to the output of a failing check, which tells the cases of the loop
    // apart.
    SCOPED_TRACE(c[2]);
    CDiagnostics d;
    Compile("dictionary SE\n" + c[0], &d);
    // Also guards front() below, which must not be called on an empty list.
    ASSERT_FALSE(d.ok());
    std::string expected = ":" + c[1] + ": ";
    EXPECT_NE(d.messages().front().find(expected), std::string::npos) << d.messages().front();
    EXPECT_NE(d.messages().front().find(c[2]), std::string::npos) << d.messages().front();
  }
  // Stands outside the table because the loop puts a valid dictionary line before every case.
  CDiagnostics d;
  Compile("entry a\n", &d);
  ASSERT_FALSE(d.ok());
  EXPECT_NE(d.messages().front().find("src.dict:1: expected \"dictionary PREFIX\" first"),
            std::string::npos);
}

TEST_F(DictcTest, BadParadigmLinesFailWithTheirLine) {
  const std::string header = "header source-noun-max 10\nheader source-noun-forms 2\n";
  const std::string cases[][3] = {
      {"paradigm source-noun 11 a\n", "3", "outside source-noun 1..10"},
      {"paradigm source-noun 1 a\n  forms a b c\n", "3", "has 3 forms"},
      {"paradigm source-noun 1 a\nparadigm source-noun 2 a\n", "4", "defined twice"},
      {"paradigm source-noun 1 a\nparadigm source-noun 1 b\n", "4", "has the code of a"},
      {"header plural-forms 2\n", "3", "unknown header value"},
      {"header source-adjective-max 400\nparadigm source-adjective 350 a\n  letters xy\n", "5",
       "letters need a paradigm code of 1..300"},
      {"entry 5 xy\nentry 5 7\n", "4", "set twice"},
      {"forms a\n", "3", "outside a paradigm"},
      {"paradigm source-noun 1 a\n  form 2 x\n  form 2 y\n", "5", "given twice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[2]);
    CDiagnostics d;
    CParadigmSet set;
    std::string path = WriteTemp("bad_paradigms.txt", header + c[0]);
    // Load must return false as well as report, since a caller may look at just one of the two.
    ASSERT_FALSE(set.Load(path, &d));
    // The message starts with the path as it was passed to Load, directory included.
    EXPECT_NE(d.messages().front().find(path + ":" + c[1] + ": "), std::string::npos)
        << d.messages().front();
    EXPECT_NE(d.messages().front().find(c[2]), std::string::npos) << d.messages().front();
  }
}

// A closed catalogue with letters per class: each check refuses with the
// line of the item at fault, whatever order the items come in.
TEST_F(DictcTest, ClosedCatalogueChecksEachPositionForTheEntrysClass) {
  // A pos line belongs to the class line above it, so position 31 has the letters b and c for a
  // noun but q for a verb, and position 3 means something else for n, v and d. The val lines
  // before the first class line set the class letter in position 0.
  CFeatureTable closed;
  CDiagnostics loaded;
  ASSERT_TRUE(closed.Load(WriteTemp("closed.txt",
                                    "closed\n"
                                    "val noun 0=n\nval verb 0=v\nval adverb 0=d\n"
                                    "class n\npos paradigm-letter 3\npos ending 2\npos kind 31 bc\n"
                                    "class v\npos paradigm-code 3\npos form 2\npos kind-of-verb 31 q\n"
                                    "val very 31=x\n"
                                    "class d\nval more 3=m\npos block 40-42 ab\n"),
                          &loaded))
      << loaded.messages().front();
  struct Case {
    const char* entry;  // lines after "dictionary SE"
    const char* fault;  // with its line; "" compiles
  };
  const Case cases[] = {
      {"entry casa\n  features noun, paradigm casa, kind=b\n  tr x\n", ""},
      {"entry hablar\n  features paradigm hablar\n  features verb, 31=q\n  tr x\n", ""},
      {"entry muy\n  features adverb, more\n  tr x\n", ""},
      // a range documents each of its positions
      {"entry muy\n  features adverb, block=aba\n  tr x\n", ""},
      {"entry muy\n  features adverb, 42=ac\n  tr x\n", ":3: position 43 is not in the catalogue for class 'd'"},
      // one position, two classes, two letter sets
      {"entry casa\n  features noun, paradigm casa, 31=q\n  tr x\n",
       ":3: letter 'q' is not one of the letters of position 31 for class 'n'"},
      {"entry casa\n  features noun\n  features very\n  tr x\n",
       ":4: letter 'x' is not one of the letters of position 31 for class 'n'"},
      // a position by number is checked like a named one
      {"entry casa\n  features noun, paradigm casa\n  features 130=1\n  tr x\n",
       ":4: position 130 is not in the catalogue for class 'n'"},
      {"entry muy\n  features adverb, 3=z\n  tr x\n",
       ":3: letter 'z' is not one of the letters of position 3 for class 'd'"},
      // the class may come after the items it checks
      {"entry casa\n  features kind=c\n  features verb\n  tr x\n",
       ":3: letter 'c' is not one of the letters of position 31 for class 'v'"},
      // a paradigm of another class, or on a class that takes none
      {"entry hablar\n  features noun, paradigm hablar\n  tr x\n",
       ":3: paradigm hablar is a source-verb paradigm; an entry of class 'n' takes a source-noun one"},
      {"entry casa\n  features adverb, paradigm casa\n  tr x\n",
       ":3: paradigm casa: an entry of class 'd' takes no paradigm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    CDiagnostics d;
    CompiledDictionary out;
    CompileDictionarySource(WriteTemp("closed.dict", std::string("dictionary SE\n") + c.entry), closed,
                            paradigms_, &out, &d);
    // An empty fault marks a source that must compile. Continue skips the checks for a message,
    // since front() would have nothing to return.
    if (*c.fault == 0) {
      EXPECT_TRUE(d.ok()) << d.messages().front();
      continue;
    }
    ASSERT_FALSE(d.ok());
    // The fault begins with ":3:" or the like, so name, line and reason are matched as one piece.
    EXPECT_NE(d.messages().front().find(std::string("closed.dict") + c.fault), std::string::npos)
        << d.messages().front();
  }
}

// An open table (no "closed") still takes a position it does not name, and
// a second pos line of one position adds its letters instead of replacing.
TEST_F(DictcTest, OpenTableTakesUnnamedPositionsAndJoinsLetterSets) {
  CFeatureTable open;
  CDiagnostics loaded;
  ASSERT_TRUE(open.Load(WriteTemp("open.txt",
                                  "val noun 0=n\npos first-kind 31 ab\npos second-kind 31 c\n"),
                        &loaded));
  // Letter c comes from the second pos line and a from the first. If the second line replaced the
  // first, a would be unknown here.
  EXPECT_EQ(open.Check('n', 31, 'c'), LetterCheck::kKnown);
  EXPECT_EQ(open.Check('n', 31, 'a'), LetterCheck::kKnown);
  EXPECT_EQ(open.Check('n', 31, 'z'), LetterCheck::kUnknownLetter);
  // Check still tells an unnamed position from a wrong letter. The compile below shows that an
  // open table accepts the former.
  EXPECT_EQ(open.Check('n', 130, '1'), LetterCheck::kUnknownPosition);
  CDiagnostics d;
  CompiledDictionary out;
  CompileDictionarySource(WriteTemp("open.dict", "dictionary SE\nentry a\n  features noun, 130=1\n  tr x\n"),
                          open, paradigms_, &out, &d);
  EXPECT_TRUE(d.ok()) << d.messages().front();
}

TEST_F(DictcTest, BadFeatureTableLinesFailWithTheirLine) {
  // The second case gives the name a to a pos line and to a val line under another class heading:
  // both kinds share one set of names, whatever class they stand under. The third shows that
  // closed takes no further word.
  const std::string cases[][3] = {
      {"class\n", "1", "expected: class LETTERS"},
      {"pos a 3\nclass n\nval a 3=x\n", "3", "the name a is defined twice"},
      {"closed now\n", "1", "expected pos, val, class or closed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[2]);
    CDiagnostics d;
    CFeatureTable table;
    const std::string path = WriteTemp("bad_features.txt", c[0]);
    ASSERT_FALSE(table.Load(path, &d));
    // The reason must follow the line number directly, so the start of the message is pinned too.
    EXPECT_NE(d.messages().front().find(path + ":" + c[1] + ": " + c[2]), std::string::npos)
        << d.messages().front();
  }
}

// The paradigm source split over files: the header of the first numbers the
// paradigms of the others, and a message names the file it comes from.
TEST_F(DictcTest, ParadigmSourceReadsSeveralFilesAsOne) {
  const std::string header = WriteTemp("header.txt",
                                       "header source-noun-max 10\nheader source-noun-forms 2\n"
                                       "header source-adjective-max 20\n");
  // Number 3 lies within the limit of 10 that only header.txt sets, so this file is accepted
  // because the header values carry over from the file before.
  const std::string nouns = WriteTemp("nouns.txt", "paradigm source-noun 3 libro\n  forms o os\n");
  CParadigmSet set;
  CDiagnostics d;
  ASSERT_TRUE(set.Load(std::vector<std::string>{header, nouns}, &d)) << d.messages().front();
  ASSERT_NE(set.Find("libro"), nullptr);
  // The code is the number itself, as source nouns are the first range.
  EXPECT_EQ(set.Find("libro")->code, 3);
  const struct {
    const char* text;
    const char* fault;
  } cases[] = {
      {"paradigm source-noun 11 x\n", ":1: paradigm x: number 11 is outside source-noun 1..10"},
      {"  forms a b\n", ":1: forms outside a paradigm"},  // the last file's paradigm ended with it
      {"paradigm source-noun 3 otro\n", ":1: paradigm otro has the code of libro"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CParadigmSet bad;
    CDiagnostics faults;
    // Written anew for each case under the same name, while the header and noun files stay as they
    // are.
    const std::string more = WriteTemp("more.txt", c.text);
    EXPECT_FALSE(bad.Load(std::vector<std::string>{header, nouns, more}, &faults));
    ASSERT_FALSE(faults.ok());
    EXPECT_NE(faults.messages().front().find(more + c.fault), std::string::npos) << faults.messages().front();
  }
}

// "part WORD PARADIGM" writes the block of word parts of a phrase: head word,
// then word number, class letter, ending length and paradigm letter per part.
TEST_F(DictcTest, PhrasePartsGoIntoTheBlockOfTheClass) {
  CDiagnostics d;
  CompiledDictionary out = Compile(
      "dictionary SE\n"
      "entry casa hablar\n  features noun, paradigm casa, part 1 casa, part 2 hablar\n  tr x\n"
      "entry hablar casa\n  features verb, paradigm hablar, part 1 hablar\n  tr y\n",
      &d);
  ASSERT_TRUE(d.ok()) << d.messages().front();
  ASSERT_EQ(out.entries.size(), 2u);
  // The block has 1 + 4 * 4 = 17 characters: the head word, then room for four parts of four. Here
  // 1 is the head word, "1n1\x8D" is casa with ending "a", and "2v2)" is hablar with ending "ar";
  // unused parts are filled with '0'. The letter ')' is 41, again 40 above the paradigm's number,
  // 1. The literal is split after \x8D so that the 2 is not read as a hex digit.
  EXPECT_EQ(out.entries[0].entry.code.substr(130, 17), "11n1\x8D" "2v2)" "00000000");
  EXPECT_EQ(out.entries[0].entry.code[39], 'x');  // the marker of the noun's block
  // The block's place and its marker both depend on the class: 130 and 39 for a noun, 330 and 47
  // for a verb.
  EXPECT_EQ(out.entries[1].entry.code.substr(330, 17), "11v2)" "000000000000");
  EXPECT_EQ(out.entries[1].entry.code[47], 'x');
  // The first part describes the entry's own word, so it must name word 1 and repeat the entry's
  // paradigm; two cases break one of these conditions each. In "part 2 casa" the word is hablar,
  // which ends neither in "a" nor in "as". Word 3 does not exist in a headword of two words.
  const std::string cases[][2] = {
      {"entry casa hablar\n  features adverb, part 1 casa\n  tr x\n", ":3: an entry of class 'd' takes no phrase parts"},
      {"entry casa hablar\n  features noun, paradigm casa, part 2 hablar\n  tr x\n",
       ":3: the first part must be word 1 with the entry's own paradigm"},
      {"entry casa hablar\n  features noun, paradigm casa, part 1 hablar\n  tr x\n",
       ":3: the first part must be word 1 with the entry's own paradigm"},
      {"entry casa hablar\n  features noun, paradigm casa, part 1 casa, part 2 casa\n  tr x\n",
       ":3: part 2: \"hablar\" ends with no form of paradigm casa"},
      {"entry casa hablar\n  features noun, paradigm casa, part 3 casa\n  tr x\n", ":3: expected: part WORD PARADIGM"},
      {"entry casa hablar\n  features noun, paradigm casa, part 2 hablar, part 1 casa\n  tr x\n",
       ":3: at most four parts, in the order of their words"},
      {"entry casa hablar\n  features noun, paradigm casa, part 1 house\n  tr x\n", ":3: part 1: house is no source paradigm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    CDiagnostics faults;
    Compile("dictionary SE\n" + c[0], &faults);
    ASSERT_FALSE(faults.ok());
    EXPECT_NE(faults.messages().front().find(c[1]), std::string::npos) << faults.messages().front();
  }
}

// The round trip uses a dictionary without template name or number, so the paradigm tables are
// written and LoadFlex has data to return.
TEST_F(DictcTest, WrittenFileReadsBackThroughTheStore) {
  CDiagnostics d;
  CompiledDictionary out =
      Compile("dictionary SE\nentry casa\n  features noun, paradigm casa\n  tr hous | house\n"
              "entry casa blanca\n  features noun\n  tr White House\n",
              &d);
  ASSERT_TRUE(d.ok());
  std::string path = TempPath("written.zdb");
  std::string error;
  ASSERT_TRUE(WriteDictionaryFile(path, out, paradigms_, &error)) << error;
  auto file = zelvoldb::CDictionaryFile::Open(path, &error);
  ASSERT_NE(file, nullptr) << error;
  EXPECT_TRUE(file->isGeneral());
  zelvoldb::TokenCandidates found;
  // One lookup by the first word finds both entries, sorted by kind: casa as a word and "casa
  // blanca" as a phrase.
  ASSERT_TRUE(file->FindCandidates("casa", &found));
  ASSERT_EQ(found.words.size(), 1u);
  ASSERT_EQ(found.phrases.size(), 1u);
  EXPECT_EQ(found.phrases[0].headword, "casa blanca");
  zelvoldb::StoredEntry entry;
  ASSERT_TRUE(file->LoadEntry(found.words[0], &entry));
  EXPECT_EQ(entry.text, "hous#");
  EXPECT_EQ(entry.pairs, (std::vector<zelvoldb::CodeForm>{{301, 1}}));
  zelvoldb::FlexData flex;
  ASSERT_TRUE(file->LoadFlex(&flex));
  // The value that kParadigms gives source-verb-max.
  EXPECT_EQ(flex.header[15], 300);
  // The letters "ga" of casa are packed into one number, the first in the low byte. Code 101 is at
  // index 100, because the entries count codes from 1.
  EXPECT_EQ(flex.entries[100], 'g' | ('a' << 8));
  // Forms are indexed by code and then from 0: 261 is hablar, and index 5 is its sixth form.
  EXPECT_EQ(flex.forms[261][5], "\xA0is");  // "áis" in code page 850
  // The form "-" of house comes back as an empty text.
  EXPECT_EQ(flex.forms[301][0], "");
}

TEST_F(DictcTest, AFailedWriteLeavesNoFile) {
  CompiledDictionary out{"SE", "", {}};
  // The directory is not created, so opening the part file inside it fails before any table is
  // written.
  std::string path = TempPath("missing_dir") + "/x.zdb";
  std::string error;
  EXPECT_FALSE(WriteDictionaryFile(path, out, paradigms_, &error));
  // The reason must arrive even though no statement has run.
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(std::filesystem::exists(path));
  // The part file has to be gone as well, not just the file under the final name.
  EXPECT_FALSE(std::filesystem::exists(path + ".part"));
}

}  // namespace
}  // namespace dictc
