// Case marks: folding and the ' ', 'L', 'C' marks, the sentence-start rule and
// entries that keep their written form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/lexical/tests/scanner_fixture.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

using scanner_fixture::ScannerTest;

class CaseMarkTest : public ScannerTest {
 protected:
  struct Result {
    std::string text;
    char mark;
  };
  Result Mark(const char* text, int16_t length = -1, int16_t matched = 0) {
    char buffer[kTokenTextSize];
    std::strcpy(buffer, text);
    int16_t n = length >= 0 ? length : static_cast<int16_t>(std::strlen(text));
    int16_t flag = matched;
    char mark = '?';
    ComputeCaseMark(e(), buffer, &n, &flag, &mark);
    EXPECT_EQ(flag, 0);  // always cleared
    return {buffer, mark};
  }
  // Without a word list no token stands at a sentence start.
  void NoWordList() {
    delete e()->wordList;
    e()->wordList = nullptr;
  }
  // The words of `before` stand in the list; the token comes after them.
  Result MarkAfter(const std::string& before, const char* text) {
    SetWindow(before);
    FeedAll();
    e()->wordCount = static_cast<int16_t>(WordCount() + 1);
    return Mark(text);
  }
};

struct FoldCase {
  const char* text;
  const char* folded;
  char mark;
};

// Without a word list nothing stands at a sentence start.
constexpr FoldCase kFolds[] = {
    {"casa", "casa", ' '},
    {"Casa", "casa", 'L'},
    {"ONU", "onu", 'C'},
    {"OnU", "onu", 'L'},            // a lower-case letter undoes 'C'
    {"A.C.", "a.c.", 'C'},          // the second capital after a period counts
    {"D'ABC", "d'abc", 'C'},        // after an apostrophe the capital at 3 counts
    {"D'Abc", "d'abc", 'L'},
    {"d'Abc", "d'abc", 'L'},        // the capital after a leading apostrophe
    {"d'ABC", "d'abc", 'L'},        // the lower-case d undoes 'C'
    {"'ABC", "'abc", ' '},          // no capital first: later ones count for nothing
    {"X-Y", "x-y", 'L'},            // two capitals and a hyphen
    {"RAE-X", "rae-x", 'C'},
    {"eBay", "ebay", ' '},          // a capital counts only after a capital first
    {"La ONU", "la onu", 'L'},      // only the first word can make 'C'
    {"\xB5" "FRICA", "\xA0" "frica", 'C'},  // accented capitals fold by their pairs
    {"\xA5", "\xA4", 'L'},
    {"3M", "3m", ' '},
};

TEST_F(CaseMarkTest, FoldsAndMarksTheCase) {
  NoWordList();
  for (const FoldCase& c : kFolds) {
    SCOPED_TRACE(c.text);
    const Result r = Mark(c.text);
    EXPECT_EQ(r.text, c.folded);
    EXPECT_EQ(r.mark, c.mark);
  }
}

TEST_F(CaseMarkTest, KeepsOnlyTheGivenLength) {
  NoWordList();
  EXPECT_EQ(Mark("Casas", 4).text, "casa");
  const Result one = Mark("Ab", 1);
  EXPECT_EQ(one.text, "a");
  EXPECT_EQ(one.mark, 'L');
}

TEST_F(CaseMarkTest, DropsTheCapitalOfASentenceStart) {
  struct Case {
    const char* before;
    const char* text;
    char mark;
  };
  const Case cases[] = {
      {"", "Casa", ' '},        // the first word
      {"", "ONU", 'C'},         // capitals stay
      {"la", "Casa", 'L'},
      {". ", "Casa", ' '},
      {"\xA8", "Casa", ' '},    // after an inverted question mark
      {"\"", "Casa", ' '},      // an opening quote first
      {"\xAE", "Casa", ' '},    // an opening guillemet first
      {"la \xAE", "Casa", 'L'},
      {". (", "Casa", ' '},     // a bracket after a period
      {"la (", "Casa", 'L'},
      {"1 .", "Casa", ' '},     // after an enumeration label
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + "|" + c.text);
    EXPECT_EQ(MarkAfter(c.before, c.text).mark, c.mark);
  }
}

TEST_F(CaseMarkTest, KeepsTheWrittenFormOfAMatchedEntryThatAsksForIt) {
  NoWordList();
  e()->entryRecords[0].grammarCode[29] = 'B';
  const Result kept = Mark("ONU", -1, 1);
  EXPECT_EQ(kept.text, "ONU");
  EXPECT_EQ(kept.mark, ' ');
  EXPECT_EQ(Mark("ONU").mark, 'C');  // no match: the letter is not read

  e()->entryRecords[0].grammarCode[29] = ' ';
  e()->lookupRecord.grammarCode[29] = 'B';  // a phrase entry, read with a length only
  EXPECT_EQ(Mark("ONU", 3, 1).text, "ONU");
}

}  // namespace

}  // namespace es_en
