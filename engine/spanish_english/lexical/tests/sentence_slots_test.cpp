// The word list's groups into sentence positions, head links into sentence
// positions, and the joining rules of the positions.
#include "engine/spanish_english/lexical/sentence_slots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"

namespace es_en {

namespace {

using word_fixtures::CodedReading;
using word_fixtures::EngineWithWords;
using word_fixtures::Letter;
using word_fixtures::WithRow;

// A word of one reading: class, code letters, a fixed translation.
CWord* W(const char* text, char cls, std::initializer_list<Letter> letters = {}) {
  // The text serves as both the word and its translation, so a translation that differs from the
  // word after a build was set by a rule.
  return word_fixtures::Word({CodedReading(cls, letters, "", {{text, kFixedTextCode, 0}})}, text);
}
CWord* Verb(const char* text, int16_t form, std::initializer_list<Letter> letters = {}) {
  // The form goes into the feature row, not into the code letters. The tests use 1 for a finite
  // verb, 512 for an infinitive and 2048 for a participle.
  CHomonym* h = WithRow(CodedReading('v', letters, "", {{text, kFixedTextCode, 0}}), {{kFeatureVerbForm, form}});
  return word_fixtures::Word({h}, text);
}
// Group marks of a word: start, head, end.
CWord* Marked(CWord* w, int start, int head, int end) {
  // Returns the same word, so the call can wrap W inside a Build list. A word with all three marks
  // at zero and outside a group becomes a position of its own.
  w->marks[0] = start;
  w->marks[1] = head;
  w->marks[2] = end;
  return w;
}

// Runs BuildSentenceSlots over a small word list and shows the result as one line of text. A build
// uses up the word list, so words go in through the fixture before each run, and marks and links
// must be set on them before that.
class SentenceSlotsTest : public ::testing::Test {
 protected:
  void Build(std::initializer_list<CWord*> words) {
    fixture_.UseWordList(words);
    BuildSentenceSlots(e());
  }
  CEngine* e() { return fixture_.engine(); }
  CWordSlot* Slot(int p) { return e()->sentence->GetAt(p); }
  // Positions as "text text*|text", the current word starred.
  std::string Layout() {
    std::string out;
    for (int p = 0; p < e()->sentence->Count(); ++p) {
      if (p > 0) out += '|';
      CWordSlot* slot = Slot(p);
      for (int w = 0; w < slot->Count(); ++w) {
        if (w > 0) out += ' ';
        out += slot->GetAt(w)->text;
        // The star follows the position's current index, so a wrong head shows up in the
        // comparison even when the grouping is right.
        if (w == slot->current) out += '*';
      }
    }
    return out;
  }
  std::string Translation(int p, int w) { return Slot(p)->GetAt(w)->homonyms.GetAt(0)->GetAt(0)->text; }
  EngineWithWords fixture_;
};

TEST_F(SentenceSlotsTest, GroupsBecomePositionsHeadedByTheirHead) {
  Build({W("el", 't'), W("libro", 'n'), W("nuevo", 'a')});
  EXPECT_EQ(Layout(), "el*|libro*|nuevo*");  // every word a group of its own
  // The words now belong to the sentence positions and the list is gone; a further build needs a
  // new list.
  EXPECT_EQ(e()->wordList, nullptr);

  // The three marks sit on three different words: "el" opens the group, "libro" heads it and
  // "nuevo" closes it. "hoy" has no marks and follows the closed group, so it stands alone.
  Build({Marked(W("el", 't'), 1, 0, 0), Marked(W("libro", 'n'), 0, 1, 0), Marked(W("nuevo", 'a'), 0, 0, 1),
         W("hoy", 'd')});
  EXPECT_EQ(Layout(), "el libro* nuevo|hoy*");
  EXPECT_EQ(Slot(0)->second, 1);
  EXPECT_EQ(Slot(0)->third, 1);
}

TEST_F(SentenceSlotsTest, group_without_a_head_is_headed_by_its_last_word) {
  Build({Marked(W("el", 't'), 1, 0, 0), Marked(W("libro", 'n'), 0, 0, 1)});
  EXPECT_EQ(Layout(), "el libro*");
}

// Links count words of the list from 1, while positions and the indexes within them count from 0.
// Link 3 is "c", the second word of position 1, so it becomes 1 and 1; link 1 is "a" and becomes 0
// and 0.
TEST_F(SentenceSlotsTest, HeadLinksBecomePositionAndIndex) {
  std::vector<CWord*> words = {W("a", 'd'), Marked(W("b", 'n'), 1, 0, 0), Marked(W("c", 'n'), 0, 1, 1), W("d", 'd')};
  words[0]->linkPos = 3;  // word 3 of the list: position 1, its second word
  words[3]->linkPos = 1;  // the last position is converted too
  words[1]->linkPos = 9;  // beyond the list: no link
  Build({words[0], words[1], words[2], words[3]});
  EXPECT_EQ(Slot(0)->GetAt(0)->linkPos, 1);
  EXPECT_EQ(Slot(0)->GetAt(0)->linkAlt, 1);
  EXPECT_EQ(Slot(2)->GetAt(0)->linkPos, 0);
  EXPECT_EQ(Slot(2)->GetAt(0)->linkAlt, 0);
  // Since 0 is a valid position, a missing link has to be -1.
  EXPECT_EQ(Slot(1)->GetAt(0)->linkPos, -1);
}

TEST_F(SentenceSlotsTest, ArticleOneBeforeMoreJoinsTheAdverbIntoItsGroup) {
  // The code expected for "one" is counted from this table entry, 400 + 1 = 401, so it must be set
  // before the build.
  g_flexHeader[16] = 400;
  Build({Marked(W("un", 't', {{3, 'b'}}), 1, 0, 0), Marked(W("libro", 'n'), 0, 1, 1), W("m\xA0s", 'd', {{3, 'm'}})});
  // The adverb started outside the group, after its end mark. It is moved in before the head, and
  // "libro" stays the current word although its index goes from 1 to 2.
  EXPECT_EQ(Layout(), "un m\xA0s libro*");
  EXPECT_EQ(Translation(0, 0), "one");
  EXPECT_EQ(Translation(0, 1), "more");
  EXPECT_EQ(Slot(0)->GetAt(0)->homonyms.GetAt(0)->GetAt(0)->code, 401);
}

TEST_F(SentenceSlotsTest, JoiningRules) {
  struct Case {
    const char* what;
    std::vector<CWord*> words;
    const char* layout;
  };
  std::vector<Case> cases;
  // One word goes in and two come out. The article put in front carries the adjective's own text,
  // so the layout shows "grande" twice; its translation is "the".
  cases.push_back({"superlative takes an article in front",
                   {W("grande", 'a', {{31, 's'}})},
                   "grande grande*"});
  // The infinitive becomes the current word of the joined position, not the modal verb.
  cases.push_back({"modal verb joins its infinitive",
                   {Verb("puede", 1, {{130, 'p'}}), Verb("hablar", 512)},
                   "puede hablar*"});
  // Only the preposition and the article are joined, with the preposition as current word; the
  // infinitive keeps a position of its own.
  cases.push_back({"'a' and the article before an infinitive",
                   {W("a", 'p', {{3, 'a'}}), W("el", 't', {{3, 'a'}}), Verb("hablar", 512)},
                   "a* el|hablar*"});
  cases.push_back({"degree adverb joins the word after it",
                   {W("muy", 'd', {{3, '2'}}), W("libro", 'n')},
                   "muy libro*"});
  // The quantity stays the current word, not the noun, although the noun comes last.
  cases.push_back({"partitive: quantity, 'de', noun",
                   {W("uno", 'm', {{401, 'U'}}), W("de", 'p', {{3, 'd'}}), W("libros", 'n')},
                   "uno* de libros"});
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // UseWordList takes an initializer list, which a vector cannot become, so an empty list is set
    // up first and the words are appended one by one.
    fixture_.UseWordList({});
    for (CWord* w : c.words) e()->wordList->Append(w);
    BuildSentenceSlots(e());
    EXPECT_EQ(Layout(), c.layout);
  }
}

TEST_F(SentenceSlotsTest, TranslationsSetByTheRules) {
  Build({W("en", 'p'), W("solo", 'd', {{3, 'a'}}), W("horas", 'n', {{32, 'q'}})});
  EXPECT_EQ(Layout(), "en*|solo horas*");
  EXPECT_EQ(Translation(1, 0), "only");

  // Code 'n' at position 46 makes the rule put "un" in front of the translation, so "dicho"
  // becomes "undicho".
  CWord* participle = Verb("dicho", 2048, {{46, 'n'}});
  Build({participle});
  EXPECT_EQ(Translation(0, 0), "undicho");

  // A joined modal verb is marked at 419 on its own reading, while an infinitive standing alone,
  // as in the next build, is marked at 25.
  Build({Verb("puede", 1, {{130, 'p'}}), Verb("hablar", 512)});
  EXPECT_EQ(Slot(0)->GetAt(0)->homonyms.GetAt(0)->grammarCode[419], 't');

  Build({Verb("hablar", 512)});
  EXPECT_EQ(Slot(0)->GetAt(0)->homonyms.GetAt(0)->grammarCode[25], 't');

  Build({W("grande", 'a', {{31, 's'}})});
  EXPECT_EQ(Translation(0, 0), "the");
  EXPECT_EQ(Slot(0)->GetAt(0)->homonyms.GetAt(0)->partOfSpeech, 't');
}

}  // namespace

}  // namespace es_en
