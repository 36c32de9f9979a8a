// The predicate's readings narrowed by its subject, pronouns that translate
// alike, and the object recorded twice for a joined verb group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/predicate_readings.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

class PredicateReadingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearStore(e_.get()); }
  void Subject(int k, int w, int variant) {
    e_->subjects[k][0].word = static_cast<int16_t>(w);
    e_->subjects[k][0].predicatePos = e_->predicate[k];
    e_->subjects[k][0].predicateVariant = static_cast<int16_t>(variant);
    e_->subjects[k][0].featureLetter = 0;
  }
  void Object(int slot, int w, int variant) {
    GroupSlot& o = e_->objects[0][slot];
    o.word = static_cast<int16_t>(w);
    o.predicatePos = e_->predicate[0];
    o.predicateVariant = static_cast<int16_t>(variant);
  }
  // Subject noun (position 32 'a') then the predicate with the given readings.
  void Build(std::vector<std::pair<uint16_t, char>> frames) {
    W verb{3, 'v', {}, {}, -1, -1, "r0"};
    std::vector<W> more;
    for (size_t i = 0; i < frames.size(); ++i) {
      W r{3, 'v', {}, {}, -1, -1, nullptr};
      r.govCode = frames[i].first != 0 ? '*' : 0;
      r.govFlags = frames[i].first;
      if (i == 0) {
        verb.govCode = r.govCode;
        verb.govFlags = r.govFlags;
      } else {
        more.push_back(r);
      }
    }
    verb.more = more;
    BuildSentence(e_.get(), {P{{W{1, 'n', {{32, 'a'}}}}}, P{{verb}}});
    CWord* w = GetWordAt(e_.get(), 1);
    for (size_t i = 0; i < frames.size(); ++i) {
      CHomonym* h = w->homonyms.GetAt(static_cast<int>(i));
      h->governments[0].featureLetter = frames[i].second;
      h->GetAt(0)->text[0] = static_cast<char>('a' + i);
      h->GetAt(0)->text[1] = 0;
    }
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = 1;
    e_->predicate[0] = 1;
    e_->levelFlags[0] = 1;
    Subject(0, 0, 0);
  }
  std::string Readings(int p) { return ReadingTexts(GetWordAt(e_.get(), static_cast<int16_t>(p))); }
  Engine e_;
};

TEST_F(PredicateReadingsTest, subject_class_selects_the_predicate_readings) {
  struct Case {
    const char* name;
    std::vector<std::pair<uint16_t, char>> frames;
    const char* kept;
    char letter;  // the subject slot's letter afterwards
  };
  const Case cases[] = {
      {"named_class_wins", {{1, 'l'}, {1, 'a'}, {0, 0}}, "b", 'a'},
      {"open_frame_wins", {{1, 'l'}, {1, '0'}, {0, 0}}, "b | c", '0'},
      // A frame of another flag bit is no match and does not count as open.
      {"inactive_frames_are_ignored", {{2, 'a'}, {2, '0'}}, "a | b", 'a'},
  };
  for (const Case& c : cases) {
    Build(c.frames);
    SelectPredicateReadingsForSubject(e_.get(), 0);
    EXPECT_EQ(Readings(1), c.kept) << c.name;
    EXPECT_EQ(e_->subjects[0][0].featureLetter, c.letter) << c.name;
  }
  // Without a named class only open frames are kept, one reading at least.
  Build({{1, 'l'}, {1, 'q'}, {0, 0}});
  SetCodeOfClassAt(e_.get(), 0, 'n', 32, '0');
  SelectPredicateReadingsForSubject(e_.get(), 0);
  EXPECT_EQ(Readings(1), "c");
  Build({{1, 'l'}, {1, 'q'}});
  SetCodeOfClassAt(e_.get(), 0, 'n', 32, '0');
  SelectPredicateReadingsForSubject(e_.get(), 0);
  EXPECT_EQ(Readings(1), "b");
}

TEST_F(PredicateReadingsTest, object_pronoun_that_translates_like_the_subject) {
  W object{2, 'm', {}, {}, -1, -1, "he"};
  object.more.push_back(W{2, 'm', {}, {}, -1, -1, "him"});
  BuildSentence(e_.get(), {P{{W{1, 'm', {}, {}, -1, -1, "he"}}}, P{{W{3, 'v'}}}, P{{object}}});
  e_->predicate[0] = 1;
  Subject(0, 0, 0);
  Object(0, 2, 0);
  SelectPredicateReadingsForSubject(e_.get(), 0);
  EXPECT_EQ(Readings(2), "him");
  // The last reading stays even when it translates alike.
  W alike{2, 'm', {}, {}, -1, -1, "he"};
  alike.more.push_back(W{2, 'm', {}, {}, -1, -1, "he"});
  BuildSentence(e_.get(), {P{{W{1, 'm', {}, {}, -1, -1, "he"}}}, P{{W{3, 'v'}}}, P{{alike}}});
  SelectPredicateReadingsForSubject(e_.get(), 0);
  EXPECT_EQ(Readings(2), "he");
}

TEST_F(PredicateReadingsTest, duplicated_object_of_a_joined_verb_group) {
  struct Case {
    const char* name;
    int object;           // position of the object word
    char letter19;        // pronoun position 19 of the object
    int16_t kept;         // variant whose object slot stays
  };
  const Case cases[] = {
      {"object_after_the_group", 2, 0, 1},
      {"object_before_the_group", 0, 0, 0},
      {"enclitic_before_the_group", 0, 'I', 1},
  };
  for (const Case& c : cases) {
    std::vector<Letter> letters;
    if (c.letter19 != 0) letters.push_back({19, c.letter19});
    BuildSentence(e_.get(), {P{{W{1, 'm', letters}}}, P{{W{3, 'v'}, W{4, 'v'}}, 0, 0, 1}, P{{W{2, 'm', letters}}}});
    ClearStore(e_.get());
    e_->predicate[0] = 1;
    Object(0, c.object, 0);
    Object(1, c.object, 1);
    EXPECT_EQ(DropDuplicateObjectVariant(e_.get(), 0), 0);
    EXPECT_EQ(HasObjectForVariant(e_.get(), 0, c.kept), 1) << c.name;
    EXPECT_EQ(HasObjectForVariant(e_.get(), 0, static_cast<int16_t>(1 - c.kept)), 0) << c.name;
  }
  // A group of one word keeps both records.
  BuildSentence(e_.get(), {P{{W{3, 'v'}}}, P{{W{2, 'm'}}}});
  ClearStore(e_.get());
  e_->predicate[0] = 0;
  Object(0, 1, 0);
  Object(1, 1, 0);
  DropDuplicateObjectVariant(e_.get(), 0);
  EXPECT_EQ(e_->objects[0][1].word, 1);
}

}  // namespace

}  // namespace es_en
