#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"
#include "engine/english_spanish/synthesis/word_pair_expression.h"

namespace en_es {

// The dictionary's verb + governed word expression as a test gives it: the
// first part for word a, the second for word b.
namespace {
struct PairAnswer {
  int16_t result = 0;
  std::string firstCode;
  std::string firstTranslation;
  int16_t firstParadigm = 0;
  std::string secondTranslation;
  int16_t secondParadigm = 0;
  int calls = 0;
};
PairAnswer g_pair;
}  // namespace

int16_t LookUpWordPairExpression(CEngine* e, int16_t, int16_t, WordRecord* out1, WordRecord* out2) {
  ++g_pair.calls;
  if (g_pair.result == 0) return 0;
  std::memcpy(out1->code, e->blankCode, kCodeSize);
  std::memcpy(out1->code, g_pair.firstCode.data(), g_pair.firstCode.size());
  std::snprintf(out1->translation, sizeof out1->translation, "%s", g_pair.firstTranslation.c_str());
  out1->paradigms[0] = g_pair.firstParadigm;
  out1->forms[0] = 1;
  std::snprintf(out2->translation, sizeof out2->translation, "%s", g_pair.secondTranslation.c_str());
  out2->paradigms[0] = g_pair.secondParadigm;
  out2->forms[0] = 1;
  if (g_pair.secondTranslation.find("#") != g_pair.secondTranslation.rfind("#")) out2->paradigms[1] = g_pair.secondParadigm;
  return g_pair.result;
}

namespace {

class VariantPreparation : public FormEngineTest {
 protected:
  void SetUp() override {
    FormEngineTest::SetUp();
    g_pair = PairAnswer();
  }
  void Elements(std::vector<std::pair<int16_t, int16_t>> spans) {
    ClauseWorkspace& c = engine_->clause;
    c.elementCount = int16_t(spans.size());
    for (size_t k = 0; k < spans.size(); ++k) {
      c.elementStart[k + 1] = spans[k].first;
      c.elementHead[k + 1] = spans[k].second;
    }
    c.currentLevel = 1;
  }
  void Predicates(std::vector<int16_t> elements) {
    ClauseWorkspace& c = engine_->clause;
    c.predicateCount = int16_t(elements.size());
    for (size_t j = 0; j < elements.size(); ++j) c.predicates[j] = elements[j];
  }
  // A variant over all elements with its last predicate n (0: none).
  ClauseVariant Variant(int16_t subject, int16_t n, int16_t extra = 0) {
    ClauseVariant v;
    v.first = 1;
    v.last = engine_->clause.elementCount;
    v.lastPredicate = n;
    v.levelPredicate = n;
    v.predicateShift = n == 0 ? int16_t(-1) : extra;
    v.introducer = subject;
    return v;
  }
  unsigned char At(int w, int p) const { return CodeLetter(engine_->words[w].code, p); }
  std::string Source(int w) const { return engine_->words[w].sourceWord; }
};

TEST_F(VariantPreparation, impersonal_verb_empties_its_auxiliary_and_stands_before_the_subject) {
  Sentence({"t00e src:the | el/32000/0", "n00ec src:house | casa/301/1", "v003e src:was | ha/902/5",
            "v003ez 113=t src:sold | vend/950/3", ". src:."});
  Elements({{1, 2}, {3, 4}, {5, 5}});
  Predicates({2});
  ClauseVariant v = Variant(1, 1);
  PrepareVariantTransfer(engine_, &v);
  EXPECT_EQ(Source(1) + " " + Source(2) + " " + Source(3) + " " + Source(4), "was sold the house");
  EXPECT_STREQ(Word(1).translation, "#");
  EXPECT_EQ(Word(1).paradigms[0], 32000);
  EXPECT_EQ(Word(2).forms[0], 1005);
  EXPECT_EQ(At(2, 19), 'i');
  EXPECT_EQ(At(2, 6), '0');
  EXPECT_EQ(v.introducer, 2);
}

TEST_F(VariantPreparation, variants_outside_the_kinds_get_only_the_closing_marks) {
  // No predicate; two predicates; no subject: the verb keeps its place and
  // only a construction letter 'n' or 'p' becomes 'a'.
  struct Case {
    const char* name;
    int16_t subject;
    int16_t n;
    int16_t extra;
    unsigned char letter6;
  };
  const Case cases[] = {{"no predicate", 1, 0, 0, 'p'}, {"two predicates", 1, 2, 1, 'a'}, {"no subject", 0, 1, 0, 'a'}};
  for (const Case& k : cases) {
    Sentence({"n00ec src:house | casa/301/1", "v003ep 113=t src:sold | vend/950/3", "v003ep src:went | fu/950/3",
              ". src:."});
    Elements({{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    Predicates({2, 3});
    ClauseVariant v = Variant(k.subject, k.n, k.extra);
    PrepareVariantTransfer(engine_, &v);
    EXPECT_EQ(Source(1) + Source(2), "housesold") << k.name;
    EXPECT_EQ(At(2, 6), k.letter6) << k.name;
    EXPECT_EQ(v.introducer, k.subject) << k.name;
  }
}

TEST_F(VariantPreparation, refused_insertion_falls_back_to_a_settled_construction) {
  Sentence({"n00ec src:house | casa/301/1", "v003en src:stands | est/950/3", ". src:."});
  Elements({{1, 1}, {2, 2}, {3, 3}});
  engine_->clause.elementCount = kElementInsertMax;  // the list is full
  engine_->clause.elementStart[kElementInsertMax] = engine_->clause.elementHead[kElementInsertMax] = 3;
  Predicates({2});
  ClauseVariant v = Variant(1, 1);
  v.last = 3;
  PrepareVariantTransfer(engine_, &v);
  EXPECT_EQ(At(2, 6), 'a');
  EXPECT_EQ(engine_->clause.elementHead[2], 2);
  EXPECT_EQ(Source(1) + Source(2), "housestands");
  EXPECT_EQ(v.introducer, 1);
}

TEST_F(VariantPreparation, governed_pair_is_skipped_for_a_word_already_translated_so) {
  g_pair.result = 3;
  Sentence({"v003e src:pay 1076=D | pag/950/1", "n00ec src:attention | atenci\xa2n/301/1"});
  EXPECT_EQ(CheckGovernedPair(engine_, 1, 2, kPairVerbObject, 1), 0);
  EXPECT_EQ(CheckGovernedPair(engine_, 2, 1, kPairVerbObject, 1), 0);
  EXPECT_EQ(g_pair.calls, 0);
  EXPECT_STREQ(Word(1).translation, "pag#");
}

TEST_F(VariantPreparation, governed_pair_splits_the_expression_between_verb_and_noun) {
  g_pair.result = 3;
  g_pair.firstCode = "v0000000f";  // object government 'f' at 9
  g_pair.firstTranslation = "prest#";
  g_pair.firstParadigm = 950;
  g_pair.secondTranslation = "atenci\xa2n#";
  g_pair.secondParadigm = 301;
  Sentence({"v003e 1228=t src:pay | pag/950/1", "n00ec src:attention | cuidado/301/1"});
  const std::string code(Word(1).code, 1000);
  EXPECT_EQ(CheckGovernedPair(engine_, 1, 2, kPairVerbObject, 1), 3);
  EXPECT_STREQ(Word(1).translation, "prest#");
  EXPECT_STREQ(Word(2).translation, "atenci\xa2n#");
  EXPECT_EQ(At(1, 1076), 'D');
  EXPECT_EQ(At(2, 1076), 'D');
  EXPECT_EQ(std::string(Word(1).code, 5), code.substr(0, 5));  // the verb keeps its own code
  EXPECT_EQ(At(1, 16), 't');
  EXPECT_EQ(At(2, kPosLinkMark), ' ');  // one variant: no link
  // A second time nothing happens.
  EXPECT_EQ(CheckGovernedPair(engine_, 1, 2, kPairVerbObject, 1), 0);
}

// The group stage's modifier step: a participle before its noun takes the
// expression's whole first part, its own code from 1026 on stays.
TEST_F(VariantPreparation, modifier_before_its_noun_takes_the_expression_record) {
  g_pair.result = 3;
  g_pair.firstCode = "a0000000";
  g_pair.firstTranslation = "duro#";
  g_pair.firstParadigm = 601;
  g_pair.secondTranslation = "huevo#";
  g_pair.secondParadigm = 301;
  Sentence({"e0 1300=x src:boiled | hervid/601/1", "n00ec src:egg | ovo/301/1"});
  TransferModifierAt(engine_, 1, 2, kPairPhraseParticiple);
  EXPECT_EQ(g_pair.calls, 1);
  EXPECT_STREQ(Word(1).translation, "duro#");
  EXPECT_STREQ(Word(2).translation, "huevo#");
  EXPECT_EQ(At(1, 1300), 'x');
  EXPECT_EQ(At(1, 1076), 'D');
  EXPECT_EQ(At(2, 1076), 'D');
  // Translated so once, the pair is not looked up again.
  TransferModifierAt(engine_, 1, 2, kPairPhraseParticiple);
  EXPECT_EQ(g_pair.calls, 1);
}

TEST_F(VariantPreparation, several_second_parts_link_the_two_words_and_the_counter_wraps_to_128) {
  g_pair.result = 2;
  g_pair.secondTranslation = "atenci\xa2n#cuidado#";
  g_pair.secondParadigm = 301;
  Sentence({"v003e src:pay | pag/950/1", "n00ec src:attention | cuidado/301/1"});
  engine_->pairLinkCounter = 255;
  EXPECT_EQ(CheckGovernedPair(engine_, 1, 2, kPairVerbObject, 1), 2);
  EXPECT_EQ(At(1, kPosLinkMark), 128);
  EXPECT_EQ(At(2, kPosLinkMark), 128);
  EXPECT_EQ(NextPairLink(engine_), 129);
}

TEST_F(VariantPreparation, copied_variants_keep_the_code_and_the_word_id) {
  Sentence({"v003e src:pay | pag/950/1 ; abon/950/1"});
  engine_->words[1].paradigms[kWordArraySize - 1] = 10007;
  WordRecord record;
  InitWordRecord(&record);
  std::snprintf(record.translation, sizeof record.translation, "prest#");
  record.paradigms[0] = 951;
  record.forms[0] = 3;
  const std::string code(Word(1).code, 40);
  CopyVariantsFromRecord(engine_, 1, &record);
  EXPECT_STREQ(Word(1).translation, "prest#");
  EXPECT_EQ(Word(1).paradigms[0], 951);
  EXPECT_EQ(Word(1).paradigms[1], 0);
  EXPECT_EQ(Word(1).paradigms[kWordArraySize - 1], 10007);
  EXPECT_EQ(std::string(Word(1).code, 40), code);
}

TEST_F(VariantPreparation, prepositional_object_element_is_found_before_any_verbal_element) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t expected;
  };
  const Case cases[] = {
      {"of + noun", {"v003e src:like", "p000d src:of", "n00ec src:book", ". src:."}, 2},
      {"refused object", {"v003e src:like", "p000d src:of", "n00ec 1210=1 src:book", ". src:."}, 0},
      {"verb first", {"v003e src:like", "i0 src:to", "p000d src:of", "n00ec src:book", ". src:."}, 0},
      {"other class", {"v003e src:like", "p000b src:in", "n00ec src:book", ". src:."}, 0},
  };
  for (const Case& k : cases) {
    SentenceBuilder b(engine_);
    for (const std::string& w : k.words) b.Word(w);
    const int16_t n = b.Build();
    std::vector<std::pair<int16_t, int16_t>> spans;
    for (int16_t w = 1; w <= n; ++w) spans.push_back({w, w});
    Elements(spans);
    EXPECT_EQ(FindPrepositionalObjectElement(engine_, 1, n), k.expected) << k.name;
  }
}

// "I like of the book": the prepositional object is promoted to subject
// (kind 5), the preposition word is emptied and the English subject becomes
// the dropped pronoun the verb records.
class PromotedSubject : public VariantPreparation {
 protected:
  ClauseVariant Run(const std::string& subject, const std::string& after = ". src:.") {
    Sentence({subject, "v003ep 1255=+ src:like | gust/950/3", "p000d 28=N 29=x 30=L src:of | de/32000/0",
              "n00ec src:book | libro/301/1", after});
    Elements({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    Predicates({2});
    ClauseVariant v = Variant(1, 1);
    PrepareVariantTransfer(engine_, &v);
    return v;
  }
};

TEST_F(PromotedSubject, object_becomes_the_subject_and_the_preposition_an_empty_adverb) {
  const ClauseVariant v = Run("m00e1oP 1255=+ src:I | yo/701/1");
  EXPECT_EQ(v.introducer, 4);
  EXPECT_EQ(std::string(Word(3).code, 27), "d0000000                   ");
  EXPECT_EQ(std::string(Word(3).code + 27, 3), "NxL");  // frozen, bracket and capital marks stay
  EXPECT_EQ(Word(3).paradigms[0], 32000);
  EXPECT_EQ(At(2, 19), 'i');
  EXPECT_EQ(At(2, 6), '0');
  EXPECT_EQ(At(2, 113), 'd');
}

TEST_F(PromotedSubject, subject_pronoun_row_and_person_are_written_with_the_row_past_the_table_when_none_matches) {
  struct Case {
    const char* name;
    const char* subject;
    unsigned char row;
    unsigned char kind;
    const char* translation;
  };
  const Case cases[] = {
      {"personal pronoun", "m00e1oP 1255=+ src:I | yo/701/1", '1', '4', ""},
      {"ello", "m00e3 1255=+ src:it | ello/32000/0", 0x95, '4', ""},
      {"no pronoun row (feminine first person)", "m00e1 1294=f 1255=+ src:we | nosotras/32000/0", ';', '4', "nosotras#"},
  };
  for (const Case& k : cases) {
    Run(k.subject);
    EXPECT_EQ(At(2, kPosDroppedPersonRow), k.row) << k.name;
    EXPECT_EQ(At(2, kPosDroppedPersonKind), k.kind) << k.name;
    EXPECT_EQ(std::string(Word(1).translation).substr(0, std::strlen(k.translation)), k.translation) << k.name;
    if (k.translation[0] == '\0') {
      EXPECT_TRUE(Word(1).translation[0] == '\0' || std::strcmp(Word(1).translation, "#") == 0) << k.name;
    }
  }
}

TEST_F(PromotedSubject, ello_before_a_comma_keeps_its_translation) {
  Run("m00e3 1255=+ src:it | ello/32000/0");
  EXPECT_TRUE(Word(1).translation[0] == '\0' || std::strcmp(Word(1).translation, "#") == 0);
  Sentence({"m00e3 1255=+ src:it | ello/32000/0", ", src:,", "v003ep src:like | gust/950/3", "p000d src:of | de/32000/0",
            "n00ec src:book | libro/301/1", ". src:."});
  Elements({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}});
  Predicates({3});
  ClauseVariant v = Variant(1, 1);
  PrepareVariantTransfer(engine_, &v);
  EXPECT_STREQ(Word(1).translation, "ello#");
}

}  // namespace
}  // namespace en_es
