// Readings of inflected English forms, looked up in the direction's compiled
// dictionary through the real dictionary component.
#include "engine/english_spanish/lexical/form_readings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "testing/lexicon.h"

namespace en_es {
namespace {

class FormReadingsTest : public DictionaryTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(DictionaryTest::SetUp());
    InstallFormReadings();
  }
  void TearDown() override {
    ResetFormReadingHooks();
    DictionaryTest::TearDown();
  }

  // The entry found for text; false when nothing was found.
  bool LookUp(const char* text) {
    int16_t length = 0, status = 0, dictNumber = -1, used = 0;
    int32_t result = 0;
    entry_ = DictEntryRecord();
    phrase_ = LookupRecord();
    LookUpEntry(engine_, text, &entry_, &phrase_, &length, &status, &dictNumber, &used, 0, 0, &result);
    length_ = length;
    return status != 0;
  }
  std::string Head(int n) const { return std::string(entry_.code, size_t(n)); }
  char BlockLetter(char cls, int k) {
    char code[kCodeSize + 1];
    std::memcpy(code, entry_.code, kCodeSize);
    code[kCodeSize] = '\0';
    if (!HasCodeClass(engine_, code, cls)) return '?';
    return GetClassBlock(engine_, code, cls)[k - 1];
  }
  std::string Translation() const { return entry_.translation; }
  std::string Headword() const {
    std::string h = entry_.headword;
    while (!h.empty() && h.back() == ' ') h.pop_back();
    return h;
  }

  DictEntryRecord entry_;
  LookupRecord phrase_;
  int16_t length_ = 0;
};

// The reading of each written word: its class key, the letters that carry
// its form and the Spanish form it asks for.
TEST_F(FormReadingsTest, ReadingsOfWrittenWords) {
  struct Case {
    const char* written;
    const char* key;    // code positions 1-2
    char cls;           // the block checked ('0': none)
    char letter1;       // letter 1 of that block
    char letter2;       // letter 2 ('0' not checked)
    int16_t form;       // form of the first translation
    const char* first;  // text of the first translation
  } cases[] = {
      {"book", "y6", 'n', 'e', '0', 1, "reserv"},
      {"books", "x6", 'n', 'm', '0', 10, "reserv"},
      {"sheep", "n0", 'n', 'r', '0', 1, "oveja"},
      {"child", "n0", 'n', 'e', '0', 1, "ni\xA4o"},
      {"children", "n0", 'n', 'm', '0', 2, "ni\xA4o"},
      {"boy's", "n0", 'n', 'e', 's', 1, "chico"},
      {"boys'", "n0", 'n', 'm', 's', 2, "chico"},
      {"saw", "y6", 'v', '9', '0', 16, "v"},  // the noun "sierra" and the past of "see"
      {"taken", "e0", '0', 0, 0, 61, "tom"},
      {"going", "gp", '0', 0, 0, 62, ""},
      {"went", "v0", 'v', '9', '0', 16, ""},
      {"puts", "v0", 'v', '8', '0', 10, "p"},
      {"printed", "z0", '0', 0, 0, 61, "imprim"},
      {"ladies", "n0", 'n', 'm', '0', 2, "se\xA4ora"},
      {"flies", "x6", 'n', 'm', '0', 10, "v"},
      {"flew", "v0", 'v', '9', '0', 16, "v"},  // not "flow": "fly" has its strong forms
      {"flown", "e0", '0', 0, 0, 61, "v"},
      {"slid", "z0", '0', 0, 0, 61, "desli"},  // deslizar: -zar, stem "desli"
      {"bit", "v0", 'v', '9', '0', 16, "m"},  // morder: stem "m"
      {"bitten", "e0", '0', 0, 0, 61, "m"},
      {"hid", "v0", 'v', '9', '0', 16, "escond"},
      {"hidden", "e0", '0', 0, 0, 61, "escond"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LookUp(c.written)) << c.written;
    EXPECT_EQ(Head(2), c.key) << c.written;
    EXPECT_EQ(Headword(), c.written) << c.written;
    if (c.cls != '0') {
      EXPECT_EQ(BlockLetter(c.cls, 1), c.letter1) << c.written;
      if (c.letter2 != '0') {
        EXPECT_EQ(BlockLetter(c.cls, 2), c.letter2) << c.written;
      }
    }
    EXPECT_EQ(entry_.forms[0], c.form) << c.written;
    const std::string tr = Translation();
    EXPECT_EQ(tr.substr(0, tr.find_first_of("&#")), c.first) << c.written;
  }
}

// A candidate is read only where the written word keeps its stem: "blew"
// is no form of the noun "blow", "love" none of "live"; and the entry of
// the word as written keeps its own reading beside the candidate's.
TEST_F(FormReadingsTest, CandidateFormsMustMatchTheWrittenWord) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  struct Case {
    const char* written;
    const char* absent;   // a translation no reading may bring
    const char* present;  // a translation the word keeps
  } cases[] = {
      {"blew", "golpe", "sopl"},  {"drew", "sorteo", "dibuj"}, {"love", "viv", "qu"},
      {"loves", "viv", "qu"}, {"meeting", "", "reuni"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LookUp(c.written)) << c.written;
    const std::string tr = Translation();
    if (c.absent[0] != '\0') {
      EXPECT_EQ(tr.find(c.absent), std::string::npos) << c.written << ": " << tr;
    }
    EXPECT_NE(tr.find(c.present), std::string::npos) << c.written << ": " << tr;
  }
}

// The preposition reading of an entry keyed as verb, adjective and
// preposition ("like": "como") carries the preposition mark 0xFE.
TEST_F(FormReadingsTest, PrepositionReadingCarriesItsMark) {
  ASSERT_TRUE(LookUp("like"));
  const std::string tr = Translation();
  const size_t como = tr.find("como");
  ASSERT_NE(como, std::string::npos) << tr;
  const size_t hash = tr.rfind('#', como);
  const size_t begin = hash == std::string::npos ? 0 : hash + 1;
  const std::string group = tr.substr(begin, como - begin);
  const size_t tab = group.find('\t');
  ASSERT_NE(tab, std::string::npos) << tr;
  EXPECT_NE(group.substr(0, tab).find('\xFE'), std::string::npos) << tr;
}

// A verb whose translation group takes the reflexive clitic in its
// intransitive use keeps the mark '|' in every form ("meet" conocer).
TEST_F(FormReadingsTest, EveryFormKeepsTheReflexiveMark) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  for (const char* written : {"meet", "meets", "met", "meeting"}) {
    ASSERT_TRUE(LookUp(written)) << written;
    EXPECT_NE(Translation().find("|\tcono#"), std::string::npos) << written << ": " << Translation();
  }
}

// "know" is a verb of saying (verb letter 7 'b') with "conocer" first, for
// its transitive use with an animate object (marks '!' and 'N'), "saber" for
// its other transitive use, and "saber" in the group its complement clause
// and its intransitive use keep (marks 0x06 and '%').
TEST_F(FormReadingsTest, KnowKeepsSaberForItsComplementClause) {
  for (const char* written : {"know", "knows", "knew", "known", "knowing"}) {
    ASSERT_TRUE(LookUp(written)) << written;
    EXPECT_EQ(BlockLetter('v', 7), 'b') << written;
    EXPECT_EQ(Translation(), "!N\tcono#!\ts#\x06%\ts#") << written;
  }
}

// The form reading of a word as the base candidate gives it.
TEST_F(FormReadingsTest, BaseFormsAndComparatives) {
  ASSERT_TRUE(LookUp("were"));
  EXPECT_NE(std::string(entry_.translation).find("est"), std::string::npos);
  for (const char* w : {"taller", "best"}) {
    ASSERT_TRUE(LookUp(w)) << w;
    EXPECT_EQ(Head(1), "a") << w;
    EXPECT_EQ(Headword(), w) << w;
  }
  EXPECT_EQ(BlockLetter('a', 6), 's');
  ASSERT_TRUE(LookUp("taller"));
  EXPECT_EQ(BlockLetter('a', 6), 'c');
  EXPECT_STREQ(entry_.translation, "alt#");
  // "good" has groups of its own for both: only they are kept. "better" is
  // also the adverb of "had better" (0xAB), and keeps the comparative.
  ASSERT_TRUE(LookUp("better"));
  EXPECT_EQ(Headword(), "better");
  EXPECT_EQ(BlockLetter('a', 6), 'c');
  EXPECT_EQ(BlockLetter('d', 2), '\xAB');
  EXPECT_STREQ(entry_.translation, "mejor#mejor#");
  ASSERT_TRUE(LookUp("best"));
  EXPECT_STREQ(entry_.translation, "mejor#");
  ASSERT_TRUE(LookUp("good"));
  EXPECT_STREQ(entry_.translation, "buen#");
}

// A 'j' verb has no past forms of its own, a '4' verb no -s form: nothing
// is found for them.
TEST_F(FormReadingsTest, ConjugationLetterRestrictsTheForms) {
  EXPECT_FALSE(LookUp("puted"));
  // "print" is also a noun: "prints" is its plural, never a verb form.
  if (LookUp("prints")) {
    EXPECT_EQ(Head(1), "n");
  }
  EXPECT_TRUE(LookUp("put"));
  EXPECT_TRUE(LookUp("printed"));
  EXPECT_EQ(ConjugationMask('j', false) & 0x3C3C00u, 0u);
  EXPECT_EQ(ConjugationMask('4', false) & 0x100u, 0u);
  EXPECT_EQ(ConjugationMask('j', true), 0x3DFFFFu);
}

// A phrase whose first word is inflected: found through the word's base
// form, read as the plural, and matched up to a final apostrophe or hyphen.
TEST_F(FormReadingsTest, PhraseWithAnInflectedFirstWord) {
  ASSERT_TRUE(LookUp("jacks in the box are here"));
  EXPECT_EQ(length_, 16);
  EXPECT_STREQ(phrase_.headword, "jack in the box");
  char code[kCodeSize + 1];
  std::memcpy(code, phrase_.code, kCodeSize);
  code[kCodeSize] = '\0';
  ASSERT_TRUE(HasCodeClass(engine_, code, 'n'));
  EXPECT_EQ(GetClassBlock(engine_, code, 'n')[0], 'm');

  DictEntryRecord entry;
  LookupRecord raw;
  int16_t length = 0, status = 0, dictNumber = -1, used = 0;
  int32_t result = 0;
  LookUpEntryCore(engine_, "jack in the box", &entry, &raw, &length, &status, &dictNumber, &used, 0, nullptr,
                  &result);
  ASSERT_EQ(status, 1);
  struct Case {
    const char* written;
    int bits;
    int16_t end;
  } cases[] = {
      {"jacks in the box toy", kReadingNoun, 16}, {"jacks in the box' toy", kReadingNoun, 16},
      {"jacks in the box- toy", kReadingNoun, 16}, {"jacks in a box", 0, 0},
      {"jacks in the", 0, 0},
  };
  for (const Case& c : cases) {
    LookupRecord n, a, v, o;
    int16_t end = 0;
    EXPECT_EQ(SplitExpressionReadings(engine_, c.written, &raw, "jacks", int16_t(std::strlen(c.written)), c.written,
                                      &end, &n, &a, &v, &o),
              c.bits)
        << c.written;
    EXPECT_EQ(end, c.end) << c.written;
  }
}

// In a verb expression the noun word may be written as its plural: the
// verb reading then gives the noun's Spanish the plural form.
TEST_F(FormReadingsTest, VerbExpressionWithAPluralNoun) {
  DictEntryRecord entry;
  LookupRecord raw;
  int16_t length = 0, status = 0, dictNumber = -1, used = 0;
  int32_t result = 0;
  LookUpEntryCore(engine_, "shake hand", &entry, &raw, &length, &status, &dictNumber, &used, 0, nullptr, &result);
  ASSERT_EQ(status, 1);
  ASSERT_STREQ(raw.headword, "shake hand");
  const char* written = "shakes hands";
  LookupRecord n, a, v, o;
  int16_t end = 0;
  ASSERT_EQ(SplitExpressionReadings(engine_, written, &raw, "shakes", int16_t(std::strlen(written)), written, &end,
                                    &n, &a, &v, &o),
            kReadingVerb);
  EXPECT_EQ(end, int16_t(std::strlen(written)));
  EXPECT_EQ(v.code[3], '8');  // the -s form
  ASSERT_EQ(v.paradigms[2], raw.paradigms[2]);
  EXPECT_EQ(v.forms[2], 2);  // "manos"
}

TEST_F(FormReadingsTest, NounAndVerbFormInWordInformationMode) {
  engine_->wordInfoMode = 1;
  ASSERT_TRUE(LookUp("saw"));
  EXPECT_EQ(Head(2), "vn");
  engine_->wordInfoMode = 0;
}

// Strong verbs reach their entry through the endings table and their
// paradigm (also paradigms above 67, whose descriptor letter lies above
// 0x7F); the auxiliaries and modals are entries of their own whose key
// carries the verbal subclass the chain rules read. "sit" is pronominal
// (its forms carry the flag 1000: "sentarse").
TEST_F(FormReadingsTest, StrongVerbsAndAuxiliaries) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  struct Case {
    const char* written;
    const char* head;  // code positions 1, 2 and 9 ('.' not checked, '+': 13 is 'g')
    int16_t form;
    const char* first;
  } cases[] = {
      {"eaten", "e0.", 61, "com"},  {"ate", "v0.", 16, "com"},  {"sat", "z0.", 1061, "s"},
      {"got", "z0+", 61, "lle"},    {"swim", "v0.", 1, "nad"},  {"swam", "v0.", 16, "nad"},
      {"is", "v1.", 10, ""},        {"were", "v1.", 19, ""},    {"been", "e1.", 61, ""},
      {"has", "v6.", 10, "t"},      {"had", "v6.", 16, "t"},    {"does", "v5.", 10, "h"},
      {"will", "v2.", 0, "@"},      {"would", "v4.", 0, "@"},   {"can", "v3.", 1, "p"},
      {"could", "v3.", 1, "p"},   {"should", "v3s", 1, "deb"}, {"must", "v3.", 1, "deb"},
      {"might", "v3g", 1, "p"},
      {"may", "v3m", 1, "p"},     {"can't", "v3.", 1, "p"}, {"won't", "v2.", 0, "@"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(LookUp(c.written)) << c.written;
    EXPECT_EQ(Head(2), std::string(c.head, 2)) << c.written;
    if (c.head[2] == '+') {
      EXPECT_EQ(entry_.code[12], 'g') << c.written;  // the passive "get"
    } else if (c.head[2] != '.') {
      EXPECT_EQ(entry_.code[8], c.head[2]) << c.written;
    }
    EXPECT_EQ(entry_.forms[0], c.form) << c.written;
    const std::string tr = Translation();
    EXPECT_EQ(tr.substr(0, tr.find_first_of("&#")), c.first) << c.written;
  }
}

}  // namespace
}  // namespace en_es
