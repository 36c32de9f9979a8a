// "not even", "neither" and "either" before a negated group; the particle
// "to" before a dependent infinitive and "may" for "must".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/not_even.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Checks two synthesis steps on small sentences: TranslateNotEvenNeither, which puts "not even",
// "neither" or "either" before a marked group, and InsertInfinitiveTo, which places "to" before an
// infinitive that depends on the predicate. Build resets the engine's sentence and the bounds of
// clause 0, so one test can run many cases in turn. InfinitiveToTest adds Predicate, which places
// the verb group behind optional earlier words and records its position. Texts are read as
// comma-separated translations, with "@" for a silent word. English verb codes are offsets from a
// base in g_flexHeader, so they have to be computed when a test runs.
int16_t English(int16_t offset) { return static_cast<int16_t>(g_flexHeader[17] + offset); }

class NotEvenTest : public ::testing::Test {
 protected:
  void Build(std::vector<P> positions) {
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = int16_t(positions.size() - 1);
  }
  std::string At(int16_t pos, int16_t alt) { return ReadingTexts(GetWordAtAlt(e_.get(), pos, alt)); }
  char Letter(int16_t pos, int16_t alt, int k) {
    return GetWordAtAlt(e_.get(), pos, alt)->homonyms.GetAt(0)->grammarCode[k];
  }
  // Changes the code of the first translation and leaves its text alone, which turns a fixed text
  // into an inflected entry such as "can" or "must".
  void SetCode(int16_t pos, int16_t alt, int16_t code) {
    GetWordAtAlt(e_.get(), pos, alt)->homonyms.GetAt(0)->GetAt(0)->code = code;
  }
  Engine e_;
};

// An adjective carries its negation mark 'i' at letter 8 and a noun at letter 12; the step resets
// either to '0' when it has dealt with the group.
const W kMarkedAdjective{1, 'a', {{8, 'i'}}, {}, -1, -1, "other"};
const W kMarkedNoun{2, 'n', {{12, 'i'}}, {}, -1, -1, "friend"};

TEST_F(NotEvenTest, GroupMarkedTwiceGetsOneWordAndLosesBothMarks) {
  Build({P{{kMarkedAdjective, kMarkedNoun}, 1, 0, 1}});
  TranslateNotEvenNeither(e_.get(), 0, 0);
  // Both words are marked, yet "neither" is added once, to the group's first word. Clearing the
  // noun's mark too keeps it from asking for a second one.
  EXPECT_EQ(At(0, 0), "neither,other");
  EXPECT_EQ(At(0, 1), "friend");
  EXPECT_EQ(Letter(0, 0, 8), '0');
  EXPECT_EQ(Letter(0, 1, 12), '0');
}

TEST_F(NotEvenTest, WordChoiceByTheGroupAndItsPreposition) {
  struct Case {
    const char* name;
    std::vector<P> positions;
    int16_t x;
    const char* prep;   // the preposition's texts afterwards, or null
    const char* first;  // the group's first word afterwards
  };
  const W either{3, 's', {}, {}, -1, -1, "either"};
  const W evenNoun{2, 'n', {{12, 'i'}, {13, '1'}}, {}, -1, -1, "friend"};
  const W eitherNoun{2, 'n', {{12, 'i'}, {15, 'A'}}, {}, -1, -1, "friend"};
  // The marked noun is the same throughout; its other letters and its neighbours decide. Letter 13
  // '1' gives "not even" and letter 15 'A' gives "either". A preposition with letter 3 'e' takes
  // "neither" in front of itself, one with 's' suppresses the word, and a group that already has
  // "either" gets nothing more.
  const Case cases[] = {
      {"already either", {P{{either, kMarkedNoun}, 1, 0, 1}}, 0, nullptr, "either"},
      {"not even", {P{{evenNoun}}}, 0, nullptr, "not even,friend"},
      {"after an 's' preposition", {P{{W{4, 'p', {{3, 's'}}, {}, -1, -1, "without"}}}, P{{kMarkedNoun}}}, 1,
       "without", "friend"},
      {"on the preposition before", {P{{W{4, 'p', {{3, 'e'}}, {}, -1, -1, "in"}}}, P{{kMarkedNoun}}}, 1,
       "neither,in", "friend"},
      {"either by noun code 15", {P{{eitherNoun}}}, 0, nullptr, "either,friend"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.positions);
    TranslateNotEvenNeither(e_.get(), c.x, 0);
    if (c.prep != nullptr) {
      EXPECT_EQ(At(int16_t(c.x - 1), 0), c.prep);
    }
    EXPECT_EQ(At(c.x, 0), c.first);
    // The noun is the last word of the group in every case: index 1 behind "either", index 0 when
    // it stands alone. Its mark is cleared even where no word was added.
    EXPECT_EQ(Letter(c.x, int16_t(GetSlotAt(e_.get(), c.x)->Count() - 1), 12), '0');
  }
}

TEST_F(NotEvenTest, UnmarkedOrMissingPositionsAreLeft) {
  Build({P{{W{2, 'n', {}, {}, -1, -1, "friend"}}}});
  TranslateNotEvenNeither(e_.get(), 0, 0);
  // The sentence has one position, so 5 and -1 lie outside it, and the step must return without
  // touching anything.
  TranslateNotEvenNeither(e_.get(), 5, 0);
  TranslateNotEvenNeither(e_.get(), -1, 0);
  EXPECT_EQ(At(0, 0), "friend");
}

const std::vector<std::pair<int, int16_t>> kInfinitiveRow = {{8, 512}};

// Every infinitive built here has id 2, so tests tell two of them apart by their index in the
// group, not by id.
W Infinitive(const char* text, std::vector<Letter> letters = {}) {
  return W{2, 'v', letters, {kInfinitiveRow}, -1, -1, text};
}

class InfinitiveToTest : public NotEvenTest {
 protected:
  // [preposition?] predicate group "want" + infinitive.
  void Predicate(std::vector<W> group, int16_t at = 0, std::vector<P> before = {}) {
    // The group is appended after the words in before, so at has to equal their number: 0 without
    // any, 1 behind a single preposition or pronoun. The group's last index is its size less one.
    before.push_back(P{group, 0, 0, int16_t(group.size() - 1)});
    Build(before);
    e_->predicate[0] = at;
  }
};

TEST_F(InfinitiveToTest, ToAfterAGoverningVerbButNotAfterModals) {
  struct Case {
    const char* name;
    int16_t code;  // of the governing verb's translation, 0 fixed text
    const char* infinitive;
    const char* expected;
  };
  const Case cases[] = {
      {"plain", 0, "eat", "to,eat"},
      {"behind a leading not", 0, "not,eat", "not,to,eat"},
      {"no second to", 0, "to,eat", "to,eat"},
      {"can", English(17), "eat", "eat"},
      {"may", English(36), "eat", "eat"},
      {"must/should", English(93), "eat", "eat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    W want{1, 'v', {{419, 't'}}, {}, -1, -1, "want"};
    W inf = Infinitive("eat");
    Predicate({want, inf});
    // Code 0 leaves the governing verb as fixed text, so it is not seen as a modal.
    if (c.code != 0) SetCode(0, 0, c.code);
    CHomonym* r = GetWordAtAlt(e_.get(), 0, 1)->homonyms.GetAt(0);
    // Cuts the reading down to one placeholder and then removes it, so that the list is empty
    // before the case's own translations go in.
    r->SetSingleTranslation(kFixedTextCode, 0, "x");
    r->RemoveTranslation(0);
    std::string texts = c.infinitive;
    // Splits at the commas: "not,eat" becomes the translations "not" and "eat". After the last
    // piece n equals the size, so s moves one past it and the loop ends.
    for (size_t s = 0, n; s <= texts.size(); s = n + 1) {
      n = texts.find(',', s);
      if (n == std::string::npos) n = texts.size();
      r->InsertTranslation(r->Count(), NewTranslationVariant(texts.substr(s, n - s).c_str(), kFixedTextCode, 0));
    }
    InsertInfinitiveTo(e_.get(), 0, -1);
    // "to" goes in front of the verb but behind a leading "not", and is not added twice. After
    // "can", "may" and "must" the infinitive stays bare.
    EXPECT_EQ(At(0, 1), c.expected);
  }
}

TEST_F(InfinitiveToTest, GoverningVerbRefusingToOrAnotherPositionGivesNothing) {
  // The verb's 'n' at letter 419 outweighs the 't' at letter 25 of the infinitive, so no "to"
  // appears.
  Predicate({W{1, 'v', {{419, 'n'}}, {}, -1, -1, "want"}, Infinitive("eat", {{25, 't'}})});
  InsertInfinitiveTo(e_.get(), 0, -1);
  EXPECT_EQ(At(0, 1), "eat");
  Predicate({W{1, 'v', {{419, 't'}}, {}, -1, -1, "want"}, Infinitive("eat")});
  // Adds a second position, so that the 1 passed next is a real place in the sentence and merely
  // not that of the predicate.
  e_->sentence->Append(new CWordSlot(*GetWordAtAlt(e_.get(), 0, 0), 0));
  InsertInfinitiveTo(e_.get(), 0, 1);
  EXPECT_EQ(At(0, 1), "eat");
  // The same sentence now works with the predicate's own position, which shows that the call
  // before left it unchanged. Passing -1, as the other tests do, sets no such limit.
  InsertInfinitiveTo(e_.get(), 0, 0);
  EXPECT_EQ(At(0, 1), "to,eat");
  EXPECT_EQ(Letter(0, 1, 25), 'n');
}

TEST_F(InfinitiveToTest, PrepositionToMovesIntoTheInfinitive) {
  // Inside the group: the preposition's only "to" goes silent.
  Predicate({W{1, 'v', {}, {}, -1, -1, "start"}, W{3, 'p', {}, {}, -1, -1, "to"}, Infinitive("eat")});
  InsertInfinitiveTo(e_.get(), 0, -1);
  // The "to" is not doubled: the preposition turns silent and the infinitive takes it over.
  EXPECT_EQ(At(0, 1), "@");
  EXPECT_EQ(At(0, 2), "to,eat");
  // Before the group with other translations: the whole step stops.
  W prep{3, 'p', {}, {}, -1, -1, "for"};
  Predicate({Infinitive("eat", {{25, 't'}}), W{1, 'v', {{419, 't'}}, {}, -1, -1, "want"}, Infinitive("go")}, 1,
            {P{{prep}}});
  // The preposition now offers "for" as well as "to". Since "to" is not its sole translation it
  // cannot be moved, and neither infinitive in the group gets one, not even the one marked 't'.
  GetWordAtAlt(e_.get(), 0, 0)->homonyms.GetAt(0)->InsertTranslation(1, NewTranslationVariant("to", kFixedTextCode, 0));
  InsertInfinitiveTo(e_.get(), 0, -1);
  EXPECT_EQ(At(0, 0), "for,to");
  EXPECT_EQ(At(1, 0), "eat");
  EXPECT_EQ(At(1, 2), "go");
}

// The head of "trata de comer" keeps its text: its entry's preposition class
// is 'd' ("de"), but only an entry marked 'd' ("again") silences the head.
TEST_F(InfinitiveToTest, GroupHeadIsSilencedOnlyByAnAgainEntry) {
  struct Case {
    char kind;
    char mark;
    const char* head;
  };
  const Case cases[] = {{'d', '0', "tr"}, {'a', 'd', "@"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    Predicate({W{1, 'v', {}, {}, -1, -1, "tr"}, W{3, 'p', {}, {}, -1, -1, "of"}, Infinitive("eat")});
    CWord* head = GetWordAtAlt(e_.get(), 0, 0);
    ValencySlot* frame = EnsureReadingValencyFrame(e_.get(), head, head->homonyms.GetAt(0));
    // The lines below write straight into the frame's first entry, so the test has to stop here if
    // no frame was made.
    ASSERT_NE(frame, nullptr);
    ValencyKind(frame[0]) = c.kind;
    EntryMark(frame[0]) = c.mark;
    InsertInfinitiveTo(e_.get(), 0, -1);
    EXPECT_EQ(At(0, 0), c.head);
  }
}

TEST_F(InfinitiveToTest, MustBecomesMayForAPoliteSubject) {
  Predicate({W{1, 'v', {{130, 'd'}}, {}, -1, -1, "must"}, Infinitive("go")}, 1, {P{{W{4, 'm', {{3, '8'}}}}}});
  SetCode(1, 0, English(93));
  // Names the pronoun at position 0 as the subject. Its letter 3 '8', together with the verb's
  // letter 130 'd', leads to the change from offset 93 to offset 36.
  e_->candidateGroup[0].word = 0;
  InsertInfinitiveTo(e_.get(), 0, -1);
  const TranslationVariant* t = GetWordAtAlt(e_.get(), 1, 0)->homonyms.GetAt(0)->GetAt(0);
  EXPECT_EQ(t->code, English(36));
  EXPECT_STREQ(t->text, "m");
  // "may" is a modal like "must", so the infinitive still gets no "to".
  EXPECT_EQ(At(1, 1), "go");
}

}  // namespace

}  // namespace es_en
