// Argument and complement steps of the clause transfer: prepositions joined,
// inserted or translated for subjects, objects and complements.
#include "engine/spanish_english/valency/clause_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/spanish_english/core/flex_table.h"

#include "engine/spanish_english/valency/tests/clause_transfer_fixture.h"

namespace es_en {

namespace {

using namespace clause_transfer_fixture;

// The subject's government names kind 'x', the class of the preposition in slot 0, so the two
// slots fuse. Three slots become two, slot 0 then holds the preposition followed by the noun, and
// the recorded subject position must follow from 1 to 0, or it would point at the verb.
TEST(TransferClauseSubject, a_preposition_of_its_own_class_is_joined_into_it) {
  CTransferTest t({{Prep('x', "por")}, {Noun("perro")}, {Finite()}});
  t.Level(0, 0, 2, 2);
  CTransferTest::Set(t.e()->subjects[0][0], 1, 'x', 'd');
  TransferClause(t.e(), 0, 0, -1);
  ASSERT_EQ(t.Count(), 2) << "no empty preposition";
  ASSERT_EQ(t.Slot(0)->Count(), 2);
  EXPECT_EQ(Texts(t.At(0, 0)), "on");
  EXPECT_EQ(t.e()->subjects[0][0].word, 0);
}

TEST(TransferClauseSubject, gets_an_empty_preposition_with_a_full_grammar_code) {
  CTransferTest t({{Noun("perro")}, {Finite()}});
  t.Level(0, 0, 1, 1);
  CTransferTest::Set(t.e()->subjects[0][0], 0, '0', 0);  // no preposition code: "@" stays
  TransferClause(t.e(), 0, 0, -1);
  ASSERT_EQ(t.Count(), 2);
  ASSERT_EQ(t.Slot(0)->Count(), 2);
  const CHomonym* prep = t.At(0, 0)->homonyms.GetAt(0);
  EXPECT_EQ(prep->partOfSpeech, 'p');
  // strlen stops at the first NUL, so a length equal to kGrammarCodeSize shows that every position
  // holds a character. The sub code passed in is 0, which would cut the code short if it were
  // copied in as it stands.
  EXPECT_EQ(std::strlen(prep->grammarCode), static_cast<size_t>(kGrammarCodeSize)) << "no NUL inside the code";
  EXPECT_EQ(prep->grammarCode[20], 'R');
  EXPECT_EQ(Texts(t.At(0, 0)), "@");
  EXPECT_EQ(t.At(0, 0)->caseMark, '0');
}

TEST(TransferClauseSubject, role_S_gets_no_empty_preposition_but_its_pronoun_rules_run) {
  // A two-word subject whose current word says nothing: the subject-slot
  // pronoun rule hands the first word's text to the predicate.
  CTransferTest t({{WithTexts(Noun("lo"), {"it"}), WithTexts(Noun("que"), {"@"})}, {Finite()}});
  t.Slot(0)->role = 'S';
  // Makes "que" the slot's current word. Its sole text is "@", while the first word carries "it",
  // the text that has to end up on the predicate.
  t.Slot(0)->current = 1;
  t.Level(0, 0, 1, 1);
  CTransferTest::Set(t.e()->subjects[0][0], 0, '0', '0');
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(t.Count(), 2);
  EXPECT_EQ(t.Slot(0)->Count(), 2) << "no empty preposition";
  EXPECT_EQ(Texts(t.At(0, 0)), "");
  // Compares just the tail of the joined texts, so the check does not depend on what else the
  // predicate's translation holds in front of the pronoun.
  const std::string verb = Texts(t.At(1));
  EXPECT_EQ(verb.substr(verb.size() - 2), "it");
}

// Both readings carry code 3 'u' and differ in the second PN argument, 1 and 2. This test sets no
// options, unlike the TransferClauseOptions tests below, and the word must come out with one
// reading, the first.
TEST(TransferClauseSubject, without_all_translations_a_you_pronoun_keeps_its_first_reading) {
  CWord* you = MakeWord({{'m', {{3, 'u'}}, {PN(2, 1)}, "", {}, "you"}, {'m', {{3, 'u'}}, {PN(2, 2)}, "", {}, "you all"}});
  CTransferTest t({{you}, {Finite()}});
  t.Slot(0)->role = 'S';
  t.Level(0, 0, 1, 1);
  CTransferTest::Set(t.e()->subjects[0][0], 0, '0', '0');
  TransferClause(t.e(), 0, 0, -1);
  ASSERT_EQ(t.At(0)->homonyms.Count(), 1);
  EXPECT_EQ(Texts(t.At(0)), "you");
}

// Named options answer through a text-object sink; the "you" code is 82
// above a test adjective start.
class TransferClauseOptions : public ::testing::Test {
 protected:
  // Written to entry 16 of the flex header. The test below gives a translation the code 2000 + 82
  // = 2082, which is how that translation is recognised as "you".
  static constexpr int16_t kAdjectiveStart = 2000;
  void SetUp() override {
    // The flex header is a global table shared with other tests, so it is saved whole before entry
    // 16 is changed. TearDown puts it back even when an assertion has ended the test early.
    std::copy(g_flexHeader, g_flexHeader + kFlexHeaderValues, saved_);
    g_flexHeader[16] = kAdjectiveStart;
  }
  void TearDown() override { std::copy(saved_, saved_ + kFlexHeaderValues, g_flexHeader); }
  void Use(CEngine* e, std::initializer_list<std::pair<const char16_t*, const char16_t*>> options) {
    // The old sink was built on a raw pointer to the old source, so it has to go before source_ is
    // replaced. The engine merely borrows the new sink; sink_ keeps ownership.
    sink_.reset();
    source_ = std::make_unique<zelvo::fake_host::CFakeTextObject>();
    sink_ = std::make_unique<CSeOutputSink>(source_.get(), &target_, nullptr);
    for (const auto& [name, value] : options) source_->SetTextProperty(name, value);
    e->outputSink = sink_.get();
  }
  // Members are destroyed in reverse order, so declaring source_ and target_ ahead of sink_ keeps
  // both text objects alive until the sink that points at them is gone.
  std::unique_ptr<zelvo::fake_host::CFakeTextObject> source_;
  zelvo::fake_host::CFakeTextObject target_;
  std::unique_ptr<COutputSink> sink_;
  int16_t saved_[kFlexHeaderValues] = {};
};

TEST_F(TransferClauseOptions, you_follows_translation_of_letters_and_the_addressee) {
  struct Case {
    bool letters;
    int16_t addressee;
    const char* readings;
  };
  // With letters on, addressee 1 leaves "you" alone and addressee 2 keeps both readings; with
  // letters off, addressee 1 leaves "thou".
  for (Case c : {Case{true, 1, "you"}, Case{true, 2, "thou|you"}, Case{false, 1, "thou"}}) {
    CWord* you = MakeWord({{'m', {{3, 'u'}}, {PN(2, 1)}, "", {}, "thou"}, {'m', {{3, 'u'}}, {PN(2, 1)}, "", {}, "you"}});
    // Both readings have the same letters and PN values; this code on the second one's translation
    // is what marks it as "you".
    you->homonyms.GetAt(1)->GetAt(0)->code = kAdjectiveStart + 82;
    CTransferTest t({{you}, {Finite()}});
    t.Slot(0)->role = 'S';
    t.Level(0, 0, 1, 1);
    CTransferTest::Set(t.e()->subjects[0][0], 0, '0', '0');
    t.e()->addresseeNumber = c.addressee;
    // Both branches ask for all translations, so the two setups differ in TranslationOfLetters
    // alone.
    if (c.letters)
      Use(t.e(), {{u"TranslationOfLetters", u"yes"}, {u"QuantityOfTranslations", u"Quantity_All"}});
    else
      Use(t.e(), {{u"QuantityOfTranslations", u"Quantity_All"}});
    TransferClause(t.e(), 0, 0, -1);
    // The fixture owns the sink and replaces it in the next round, so the engine's borrowed
    // pointer is cleared as soon as the pass is done.
    t.e()->outputSink = nullptr;
    EXPECT_EQ(FirstTexts(t.At(0)), c.readings) << c.letters << c.addressee;
  }
}

// The preposition goes inside the object's slot as alternative 0 and pushes "pan" to alternative
// 1. No slot is added, so the sentence still has three and the level start stays at 1, with "ayer"
// outside the level.
TEST(TransferClauseObject, at_the_level_start_its_empty_preposition_becomes_the_start) {
  CTransferTest t({{Noun("ayer")}, {Noun("pan")}, {Finite()}});
  t.Level(0, 1, 2, 2);
  CTransferTest::Set(t.e()->objects[0][0], 1, 'A', '0');
  TransferClause(t.e(), 0, 0, -1);
  ASSERT_EQ(t.Count(), 3);
  EXPECT_EQ(t.e()->clauseStart[0], 1);
  ASSERT_EQ(t.Slot(1)->Count(), 2);
  EXPECT_EQ(t.At(1, 0)->homonyms.GetAt(0)->grammarCode[20], 'R');
  EXPECT_EQ(std::string(t.At(1, 1)->text), "pan");
}

// The object is marked 'C' in both rounds and just its left neighbour changes. Beside a 'C'
// neighbour the inserted preposition takes 'C'; beside ' ' it gets '0', so the object's own
// capitals are not enough.
TEST(TransferClauseObject, its_empty_preposition_keeps_C_only_in_an_all_capitals_run) {
  for (char left : {'C', ' '}) {
    CWord* before = Noun("AYER");
    before->caseMark = left;
    CWord* object = Noun("PAN");
    object->caseMark = 'C';
    CTransferTest t({{before}, {object}, {Finite()}});
    t.Level(0, 0, 2, 2);
    CTransferTest::Set(t.e()->objects[0][0], 1, 'A', 0);
    TransferClause(t.e(), 0, 0, -1);
    ASSERT_EQ(t.Slot(1)->Count(), 2) << left;
    EXPECT_EQ(t.At(1, 0)->caseMark, left == 'C' ? 'C' : '0') << left;
  }
}

TEST(TransferClauseNominal, a_one_word_exclamation_loses_a_first_so) {
  CWord* what = MakeWord({{'s', {{8, 'Q'}}}}, "qu\x82");
  CWord* adjective = WithTexts(MakeWord({{'a', {{31, 'j'}}}}, "bonita"), {"so", "pretty"});
  CTransferTest t({{what, Noun("casa"), adjective}, {Mark('!')}});
  t.Slot(0)->current = 1;
  t.Level(0, 0, 0, -1);
  // The fixture sets the clause end to the last slot. Moving it back to 0 leaves the '!' in slot 1
  // directly behind the clause.
  t.e()->sentenceClauseEnd = 0;
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(Texts(t.At(0, 2)), "pretty");
}

// The governor has a single government of kind 'd', yet two 'd' phrases follow, parted by the
// comma in slot 3. The entry used for slot 1 has to serve slot 4 too, so both give "of".
TEST(TransferClauseComplement, a_coordinated_complement_reuses_the_first_government) {
  CWord* governor = MakeWord({{'n', {}, {PN(4, 1)}, "", {{'d', 't', 3}}, "fear"}}, "miedo");
  CTransferTest t({{governor}, {Prep('d', "de")}, {Noun("perros")}, {Mark(',')}, {Prep('d', "de")}, {Noun("gatos")}});
  t.Level(0, 0, 5, -1);
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(Texts(t.At(1)), "of");
  EXPECT_EQ(Texts(t.At(4)), "of");
}

// The participle is built without any government, so nothing on the governor's side supplies a
// translation and the class 'o' of the preposition decides.
TEST(TransferClauseComplement, an_o_preposition_after_an_ungoverned_participle_becomes_by) {
  CWord* participle = MakeWord({{'v', {}, {PN(0, 0, kParticipleValue)}}}, "escrito");
  CTransferTest t({{participle}, {Prep('o', "por")}, {Noun("Juan")}});
  t.Level(0, 0, 2, -1);
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(Texts(t.At(1)), "by");
}

TEST(TransferClauseComplement, an_o_article_after_a_before_a_human_noun_gives_like) {
  CWord* article = MakeWord({{'t', {{4, 'o'}}}}, "lo");
  CTransferTest t({{Prep('a', "a")}, {article, SemNoun('p', "Juan")}});
  // The noun, not the article, has to be the current word of the slot. The article with code 4 'o'
  // stays in front of it as alternative 0.
  t.Slot(1)->current = 1;
  t.Level(0, 0, 1, -1);
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_EQ(Texts(t.At(0)), "like");
}

TEST(TransferClauseComplement, a_t_preposition_before_a_that_clause_gets_the_fact) {
  CWord* clause = WithTexts(MakeWord({{'j'}}, "que"), {"that"});
  CTransferTest t({{Prep('d', "de")}, {clause}});
  t.Slot(1)->role = 'S';
  t.Level(0, 0, 1, -1);
  CTransferTest::Set(t.e()->complements[0][0], 1, 'd', 't');
  TransferClause(t.e(), 0, 0, -1);
  // "the fact" is added as a second translation of the preposition itself; the word "that" in slot
  // 1 is not where it goes.
  EXPECT_EQ(Texts(t.At(0)), "of|the fact");
}

TEST(TransferClauseComplement, a_complement_slot_marked_2_translates_nothing) {
  CTransferTest t({{Prep('d', "de")}, {Noun("casa")}});
  t.Level(0, 0, 1, -1);
  CTransferTest::Set(t.e()->complements[0][0], 1, 'd', 't');
  // Set does not touch mark, so it is written separately. The group is otherwise filled as in the
  // test above, word 1 with 'd' and 't'.
  t.e()->complements[0][0].mark = '2';
  TransferClause(t.e(), 0, 0, -1);
  EXPECT_NE(Texts(t.At(0)), "of");
}

// "Espero en la parada": with no verb government for "en", the noun's own
// frame for the class gives the English ("at"); a noun of another class's
// frame, or none, leaves "in".
TEST(TransferClauseComplement, the_nouns_own_frame_for_its_preposition_gives_the_english) {
  struct FrameCase {
    char frameKind;
    const char* english;
  };
  const FrameCase cases[] = {{'e', "at"}, {'d', "in"}, {0, "in"}};
  for (const FrameCase& c : cases) {
    CWord* stop = Noun("parada");
    if (c.frameKind != 0) {
      // The trailing () zeroes the array, so the entries after the first are blank. It is
      // allocated at the full kNounFrameEntries because the reading is handed a bare pointer
      // without a count.
      GovernmentFrame* frames = new GovernmentFrame[kNounFrameEntries]();
      frames[0].govCode = c.frameKind;
      frames[0].subCode = 'w';
      stop->homonyms.GetAt(0)->nounFrames = frames;
    }
    CTransferTest t({{Finite({}, "espero")}, {WithTexts(Prep('e', "en"), {"in"})}, {stop}});
    t.Level(0, 0, 2, 0);
    TransferClause(t.e(), 0, 0, -1);
    EXPECT_EQ(Texts(t.At(1)), c.english) << "frame kind " << c.frameKind;
  }
}

TEST(ShareGovernmentValueInSlot, a_coordinated_preposition_takes_the_value_of_a_like_one) {
  auto prep = [](char cls, int16_t value) {
    CWord* w = Prep(cls);
    w->homonyms.GetAt(0)->governments[0].govValue = value;
    return w;
  };
  CTransferTest t({{Noun("a"), prep('d', 5), Noun("b"), Mark(','), prep('d', 0), Noun("c")}});
  t.Level(0, 0, 0, -1);
  // The 9 is the value handed in by the caller. Alternative 4 still gets 5, because alternative 1
  // has the same class 'd' and already holds a value; the like preposition in the slot wins over
  // the argument.
  ShareGovernmentValueInSlot(t.e(), 0, 0, 9);
  EXPECT_EQ(t.At(0, 4)->homonyms.GetAt(0)->governments[0].govValue, 5);
  // With two alternatives the slot is left alone: the value stays 0 and does not even take the 9.
  CTransferTest few({{Noun("a"), prep('d', 0)}});
  few.Level(0, 0, 0, -1);
  ShareGovernmentValueInSlot(few.e(), 0, 0, 9);
  EXPECT_EQ(few.At(0, 1)->homonyms.GetAt(0)->governments[0].govValue, 0) << "fewer than three alternatives";
}

}  // namespace

}  // namespace es_en
