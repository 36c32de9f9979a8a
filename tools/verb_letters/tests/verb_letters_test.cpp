// The verb frames read from a small database in WordNet's format, and the
// letters they add to a dictionary source that the compiler then takes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"
#include "tools/verb_letters/source_letters.h"
#include "tools/verb_letters/verb_frames.h"

namespace {

using namespace verb_letters;

// The build has to define this macro as a string, the directory with the real paradigm files and
// the feature catalogue.
const std::string kDictionaryDir = ZELVO_SE_DICTIONARY_DIR;

// swim: a person swims. happen: something happens. open: sense 1 a person
// opens something, sense 2 something opens, so no kind. work: two senses of
// a person outvote the third ("the machine works"). sleep: one tagged
// sense (a person sleeps); its third sense has an object ("the hut sleeps
// six") but does not decide the subject. rain: "It is raining". nap and
// catnap share a synset whose frames name one word each.
constexpr char kIndex[] =
    "  1 This software and database is being provided to you, the LICENSEE, by\n"
    "catnap v 1 0 1 1 00000600  \n"
    "happen v 1 0 1 1 00000200  \n"
    "nap v 1 0 1 1 00000600  \n"
    "open v 2 2 @ ~ 2 2 00000300 00000301  \n"
    "rain v 1 0 1 1 00000500  \n"
    "sleep v 3 0 3 1 00000400 00000401 00000402  \n"
    "swim v 1 0 1 1 00000100  \n"
    "hire v 1 0 1 1 00000800  \n"
    "work v 3 0 3 3 00000700 00000701 00000702  \n";
// Each line holds an offset, a file number, the type, the words with their ids, the pointers, the
// frames and a gloss. The parser uses the offsets only as keys that tie the index to the data, so
// here they are plain labels and not byte positions. In a frame such as "+ 02 01" the last number
// names the word it belongs to, and 00 means the whole synset.
constexpr char kData[] =
    "  1 This software and database is being provided to you, the LICENSEE, by\n"
    "00000100 38 v 01 swim 0 000 02 + 02 00 + 22 00 | travel through water  \n"
    "00000200 30 v 02 happen 0 occur 0 000 01 + 01 00 | come to pass  \n"
    "00000300 35 v 01 open 0 001 @ 00000301 v 0000 01 + 08 00 | cause to open  \n"
    "00000301 30 v 01 open 0 000 01 + 01 00 | become open  \n"
    "00000400 29 v 01 sleep 0 000 01 + 02 00 | be asleep  \n"
    "00000401 29 v 01 sleep 0 000 01 + 02 00 | be dormant  \n"
    "00000402 42 v 01 sleep 0 000 01 + 11 00 | provide sleeping space for  \n"
    "00000500 43 v 01 rain 0 000 01 + 03 00 | precipitate  \n"
    "00000600 29 v 02 nap 0 catnap 0 000 02 + 02 01 + 01 02 | take a short sleep  \n"
    "00000700 41 v 01 work 0 000 01 + 02 00 | exert oneself  \n"
    "00000701 41 v 01 work 0 000 02 + 02 00 + 22 00 | be employed  \n"
    "00000702 35 v 01 work 0 000 01 + 01 00 | function  \n"
    "00000800 41 v 01 hire 0 000 01 + 09 00 | engage for wages  \n";

// Parses the two texts above anew for each call. EXPECT is used since ASSERT needs a function that
// returns void.
CVerbFrames Frames() {
  CVerbFrames frames;
  std::string error;
  EXPECT_TRUE(frames.Parse(kIndex, kData, &error)) << error;
  return frames;
}

// The votes behind the table: "open" gets 3 for a person and 2 for a thing, which leaves 1 and no
// kind. "work" gets 3 + 2 - 1 = 4, a person. "sleep" has one tagged sense, so only the first
// votes, yet the object of its third still counts.
TEST(VerbFrames, SubjectKindOfTheDecidingSensesAndObjectsOfAll) {
  const CVerbFrames frames = Frames();
  struct Case {
    const char* lemma;
    SubjectKind subject;
    bool object;
  };
  // "Swim" checks that the case of the lemma does not matter, and "catnap" that a frame meant for
  // "nap" is not applied to its neighbour.
  const Case cases[] = {
      {"swim", SubjectKind::kPerson, false},  {"happen", SubjectKind::kThing, false},
      {"open", SubjectKind::kNone, true},     {"sleep", SubjectKind::kPerson, true},
      {"rain", SubjectKind::kThing, false},   {"nap", SubjectKind::kPerson, false},
      {"catnap", SubjectKind::kThing, false}, {"Swim", SubjectKind::kPerson, false},
      {"work", SubjectKind::kPerson, false},
  };
  for (const Case& c : cases) {
    const VerbFrames found = frames.Find(c.lemma);
    EXPECT_TRUE(found.known) << c.lemma;
    EXPECT_EQ(found.subject, c.subject) << c.lemma;
    EXPECT_EQ(found.objectFrame, c.object) << c.lemma;
  }
  EXPECT_FALSE(frames.Find("occur").known);  // a synset word without an index line
}

// The index is parsed before the data, so an error in the data shows only with a sound index line,
// as in the third case. There the second data line promises two frames and has one.
TEST(VerbFrames, MalformedLinesAreReportedWithTheirNumber) {
  const std::pair<std::string, std::string> cases[] = {
      {"swim v x 0 1 1 00000100\n", "index.verb:1:"},
      {"swim v 1 0 1 1\n", "index.verb:1: no synsets"},
      {"swim v 1 0 1 1 00000100\n", "data.verb:2: fewer frames"},
  };
  for (const auto& [index, message] : cases) {
    CVerbFrames frames;
    std::string error;
    EXPECT_FALSE(frames.Parse(index, "00000100 38 v 01 swim 0 000 00 | ok\n00000101 38 v 01 swim 0 000 02 + 02 00\n",
                              &error));
    // Only the start of the message is compared, so a case may give just the file and line.
    EXPECT_EQ(error.substr(0, message.size()), message) << index;
  }
}

// Runs the derivation with the real paradigms and compiles what comes out, so a letter the
// catalogue does not accept fails the test as well.
class VerbLettersSource : public testing::Test {
 protected:
  // The paradigms are loaded once for the whole suite and shared by its tests, which only read
  // them; TearDownTestSuite frees them.
  static void SetUpTestSuite() {
    paradigms_ = new dictc::CParadigmSet;
    dictc::CDiagnostics diagnostics;
    paradigms_->Load(
        std::vector<std::string>{kDictionaryDir + "/paradigm_header.txt", kDictionaryDir + "/paradigms_spanish.txt",
                                 kDictionaryDir + "/paradigms_english.txt"},
        &diagnostics);
    // The message after << is evaluated only on failure, so front() is not called on an empty
    // list.
    ASSERT_TRUE(diagnostics.ok()) << diagnostics.messages().front();
  }
  static void TearDownTestSuite() { delete paradigms_; }

  // Derives with a fixed choice of open headwords, "trabajar" for its subject and "emplear" for
  // its personal "a", and returns the new text. The report is not checked.
  static std::string Derive(const std::string& source, bool transitivity, DerivedCounts* counts) {
    std::string report;
    DeriveOptions options;
    options.transitivity = transitivity;
    options.openSubjects = {"trabajar"};
    options.openPersonalA = {"emplear"};
    const std::string out = DeriveVerbLetters(source, Frames(), *paradigms_, options, counts, &report);
    // What comes out compiles with the catalogue.
    const std::string path = testing::TempDir() + "verb_letters_test.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the compiler opens it.
    std::ofstream(path) << out;
    dictc::CDiagnostics diagnostics;
    dictc::CFeatureTable features;
    EXPECT_TRUE(features.Load(kDictionaryDir + "/catalogue.txt", &diagnostics));
    dictc::CompiledDictionary compiled;
    dictc::CompileDictionarySource(path, features, *paradigms_, &compiled, &diagnostics);
    EXPECT_TRUE(diagnostics.ok()) << diagnostics.messages().front();
    std::remove(path.c_str());
    return out;
  }

  static dictc::CParadigmSet* paradigms_;
};

dictc::CParadigmSet* VerbLettersSource::paradigms_ = nullptr;

// A subject kind for a one-verb translation, the hand entry's own kept, a
// phrase translation, an unknown verb, a verb left open by hand, the
// direct-object government of a transitive verb with an object frame (open
// by hand on "emplear") and a noun left alone.
constexpr char kSource[] =
    "dictionary SE\n"
    "\n"
    "entry nadar\n"
    "  features verb, paradigm hablar, intransitive  # swims\n"
    "  tr swim | verb\n"
    "entry ocurrir\n"
    "  features verb, paradigm vivir, transitive\n"
    "  tr happen | verb\n"
    "  homonym\n"
    "  tr occur | verb\n"
    "entry abrir\n"
    "  features verb, paradigm vivir, transitive\n"
    "  tr open | verb\n"
    "entry dormir\n"
    "  features verb, paradigm vivir, transitive, inanimate-subject\n"
    "  tr sleep | verb\n"
    "entry llover\n"
    "  features verb, paradigm comer, transitive\n"
    "  tr rain | verb\n"
    "entry dormitar\n"
    "  features verb, paradigm hablar, transitive\n"
    "  tr nap | verb\n"
    "  tr off\n"
    "entry pestanear\n"
    "  features verb, paradigm hablar, transitive\n"
    "  tr blink | verb\n"
    "entry trabajar\n"
    "  features verb, paradigm hablar, intransitive\n"
    "  tr work | verb\n"
    "entry contratar\n"
    "  features verb, paradigm hablar, transitive\n"
    "  tr hir | verb-e\n"
    "entry emplear\n"
    "  features verb, paradigm hablar, transitive\n"
    "  tr hir | verb-e\n"
    "entry siesta\n"
    "  features noun, paradigm masc-s\n"
    "  tr nap | noun\n";

// Builds the expected text from the source by single replacements, so any line that changes
// without being named here makes the comparison fail.
TEST_F(VerbLettersSource, AddsTheSubjectKindAndKeepsHandEntries) {
  DerivedCounts counts;
  std::string expected = kSource;
  const auto replace = [&](const std::string& from, const std::string& to) {
    // Changes the first match only. A pattern that is not found makes replace() throw, so a change
    // to kSource cannot silently turn a step into nothing.
    expected.replace(expected.find(from), from.size(), to);
  };
  replace("intransitive  # swims", "intransitive, animate-subject # swims");
  replace("vivir, transitive\n  tr happen", "vivir, transitive, inanimate-subject\n  tr happen");
  replace("comer, transitive\n  tr rain", "comer, transitive, inanimate-subject\n  tr rain");
  replace("vivir, transitive\n  tr open", "vivir, transitive, object-government-kind=A, object-government-code=0\n  tr open");
  replace("vivir, transitive, inanimate-subject\n  tr sleep",
          "vivir, transitive, inanimate-subject, object-government-kind=A, object-government-code=0\n  tr sleep");
  // Both "contratar" and "emplear" have these two lines; the first match is "contratar", which
  // comes earlier. "emplear" is changed by the next step, which gives it the subject kind but no
  // government.
  replace("hablar, transitive\n  tr hir", "hablar, transitive, animate-subject, object-government-kind=A, "
                                          "object-government-code=0\n  tr hir");
  replace("emplear\n  features verb, paradigm hablar, transitive\n",
          "emplear\n  features verb, paradigm hablar, transitive, animate-subject\n");
  EXPECT_EQ(Derive(kSource, false, &counts), expected);
  // The noun "siesta" is not counted. The ten verbs are 3 animate, 2 inanimate, 2 kept and 2
  // unknown, plus "abrir", whose subject kind stays undecided.
  EXPECT_EQ(counts.verbs, 10);
  EXPECT_EQ(counts.animate, 3);
  EXPECT_EQ(counts.objectGovernment, 3);  // abrir, dormir, contratar
  EXPECT_EQ(counts.inanimate, 2);
  EXPECT_EQ(counts.kept, 2);  // dormir's own and trabajar's left open
  EXPECT_EQ(counts.intransitive, 0);
  EXPECT_EQ(counts.unknown, 2);  // the phrase and "blink"
}

// With the option on, "ocurrir" and "llover" change, as "happen" and "rain" have no object frame.
// "abrir" and "dormir" stay transitive through the object frame of one sense, and "dormitar" stays
// as it is because a phrase is not looked up.
TEST_F(VerbLettersSource, TransitivityFollowsTheObjectFrames) {
  DerivedCounts counts;
  const std::string out = Derive(kSource, true, &counts);
  EXPECT_NE(out.find("vivir, intransitive, inanimate-subject\n  tr happen"), std::string::npos) << out;
  EXPECT_NE(out.find("comer, intransitive, inanimate-subject\n  tr rain"), std::string::npos) << out;
  EXPECT_NE(out.find("vivir, transitive, object-government-kind=A"), std::string::npos) << out;
  EXPECT_NE(out.find("vivir, transitive, inanimate-subject, object-government-kind=A"), std::string::npos) << out;
  EXPECT_NE(out.find("hablar, transitive\n  tr nap | verb"), std::string::npos) << out;
  // "nadar" and "trabajar" have no object frame either, but they are already written intransitive
  // and so are not counted.
  EXPECT_EQ(counts.intransitive, 2);
}

}  // namespace
