// Pass D after the post-modifiers (coordination, "per", "than", "as",
// "the ... the") and pass E ("the ... the", "like") on small sentences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/tests/phrase_fixtures.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

namespace {

using namespace phrase_fixtures;

// Runs short sentences through a single pass and compares which words end up in which position,
// along with the English or the codes of chosen words. The case tables go through RunPass, which
// fills one pass slot and leaves the others empty. Tests that depend on the scan cursor, the start
// of the level or the word records build their own engine and inspect its state afterwards. In the
// layouts a missing id means that the word was deleted, and brackets mark one word of a position
// that holds several.
constexpr int16_t kParticiple = 2048;

// Makes a position of one word with a single reading. Cases that need several words in one
// position write out a Pos instead.
Pos Word(int32_t id, char cls, std::vector<Letter> letters, const char* english = nullptr) {
  return One(PW{id, {Coded(cls, std::move(letters), english)}});
}
Pos Participle(int32_t id) { return One(PW{id, {R{'v', {}, nullptr, "", 2, 1, kParticiple}}}); }
// Here the comparative mark is 'q' in code 5; the comparative adjectives in the tables carry their
// 'q' in code 31.
Pos Comparative(int32_t id) { return Word(id, 'd', {{5, 'q'}}, "more"); }
// Starts out as "that", so a check can see whether a comparison rule turned it into "than" or
// "as".
Pos That(int32_t id) { return Word(id, 'j', {{3, 'e'}}, "that"); }

// "tan alto": the merged reading, then its "as" and "so" copies.
Pos AsOrSo(int32_t id) {
  const std::vector<Letter> j{{31, 'j'}};
  // All three readings share code 31 'j'. The two copies have the byte 0xBC in their last field
  // and the merged reading does not, which is how a filter can keep "as/so" out of "so
  // tall/as/so".
  return One(PW{id, {R{'a', j, "so tall", "2"}, R{'a', j, "as", "\xBC"}, R{'a', j, "so", "\x1F\xBC"}}});
}

// The first translations of the readings of the word, '/'-joined.
std::string Readings(CWord* w) {
  // A null word gives an empty string, so a word that has vanished shows up as a failed
  // comparison. Each reading must have a translation, because its first one is read directly.
  std::string out;
  for (int i = 0; w != nullptr && i < w->homonyms.Count(); ++i)
    out += (i > 0 ? "/" : "") + std::string(w->homonyms.GetAt(i)->GetAt(0)->text);
  return out;
}

// Each case through one pass alone (the passes are the frame's d or e slot).
void RunPass(const std::vector<LayoutCase>& cases, bool passE) {
  // The conditional below yields the slot itself, not a copy, so the rules are stored in e or d
  // and the other slot stays empty.
  PhrasePasses passes{};
  (passE ? passes.e : passes.d) = passE ? PassERules() : PassDRules();
  RunLayoutCases(cases, &passes);
}

// Some cases form pairs that differ in one letter. With 'y' in code 3 of the conjunction the
// participles join and the repeated preposition w4 is dropped; with '2' both sentences keep every
// position. The bracket moves too: coordination puts it on the last member, as in "w1 w2 [w3]",
// while "per" and "than" leave it on the first.
TEST(PhrasePassDContinued, CoordinationPerAndComparisons) {
  RunPass({
      {"two participles behind \"y\" join",
       {Participle(1), Word(2, 'c', {{3, 'y'}}), Participle(3), Punct(4, '.')},
       "w1 w2 [w3] | w4"},
      {"two participles behind a conjunction of code 3 '2' stay apart",
       {Participle(1), Word(2, 'c', {{3, '2'}}), Participle(3), Punct(4, '.')},
       "w1 | w2 | w3 | w4"},
      {"measure noun, \"por\", measure noun: \"per\"",
       {One(PW{1, {Noun({{32, 'y'}})}}), Word(2, 'p', {{3, 'o'}}, "for"), One(PW{3, {Noun({{32, 's'}})}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "per"); }},
      {"comparative adjective, \"que\", adjective: \"than\"",
       {Word(1, 'a', {{31, 'q'}}), That(2), Word(3, 'a', {}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "than"); }},
      {"comparative word, \"que\", noun: \"than\"",
       {Comparative(1), That(2), One(PW{3, {Noun()}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "than"); }},
      {"a preposition repeated after \"y\" goes, the nouns join",
       {Word(1, 'p', {{3, 'e'}, {6, 'e'}}, "in"), One(PW{2, {Noun()}}), Word(3, 'c', {{3, 'y'}}),
        Word(4, 'p', {{3, 'e'}, {6, 'e'}}, "in"), One(PW{5, {Noun()}}), Punct(6, '.')},
       "w1 | w2 w3 [w5] | w6"},
      {"a preposition repeated after a comparison word stays",
       {Word(1, 'p', {{3, 'e'}, {6, 'e'}}, "in"), One(PW{2, {Noun()}}), Word(3, 'c', {{3, '2'}}),
        Word(4, 'p', {{3, 'e'}, {6, 'e'}}, "in"), One(PW{5, {Noun()}}), Punct(6, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6"},
      {"a word in brackets joins them",
       {One(PW{1, {Noun()}}), Punct(2, '('), One(PW{3, {Noun()}}), Punct(4, ')'), Punct(5, '.')},
       "w1 | w2 [w3] w4 | w5"},
  },
      false);
}

TEST(PhrasePassDContinued, AdjectivesAdverbsAndChainsJoin) {
  // The 2 and 1 make this adjective agree with a plain Noun(), which the case with the comma and
  // the adverb relies on.
  const R adjective{'a', {}, nullptr, "", 2, 1};
  // In the first case w3 becomes the marked word, yet its code 31 changes from '0' to the 'x' of
  // w1, so the code of the first adjective survives the join. The two AsOrSo cases join nothing
  // and differ only in the conjunction: '2' removes the reading without 0xBC, 'y' leaves all
  // three.
  RunPass({
      {"adjective \"y\" adjective of code 31 '0': one position with the first one's code",
       {Word(1, 'a', {{31, 'x'}}), Word(2, 'c', {{3, 'y'}}), Word(3, 'a', {{31, '0'}}), Punct(4, '.')},
       "w1 w2 [w3] | w4",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 3))->grammarCode[31], 'x'); }},
      {"noun, comma, adverb, agreeing adjective, comma: the four join the noun",
       {One(PW{1, {Noun()}}), Punct(2, ','), Word(3, 'd', {{3, 'b'}}), One(PW{4, {adjective}}), Punct(5, ','),
        One(PW{6, {R{'v', {}, nullptr, "", 0, 1}}}), Punct(7, '.')},
       "[w1] w2 w3 w4 | w5 | w6 | w7",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[404], ','); }},
      {"a noun with an adjective of code 31 'j', conjunction '2', nouns",
       {Pos{{PW{1, {Noun()}}, PW{2, {R{'a', {{31, 'j'}}}}}}, 0, 0, 0}, Word(3, 'c', {{3, '2'}}), One(PW{4, {Noun()}}),
        Punct(5, ','), One(PW{6, {Noun()}}), Punct(7, '.')},
       "[w1] w2 w3 w4 w5 w6 | w7"},
      {"an adjective of code 31 'j' after the verb, conjunction '2', noun: the 0xBC readings stay, nothing joins",
       {AsOrSo(1), Word(2, 'c', {{3, '2'}}), One(PW{3, {Noun()}}), Punct(4, '.')},
       "w1 | w2 | w3 | w4",
       [](CEngine* e) { EXPECT_EQ(Readings(WordWithId(e, 1)), "as/so"); }},
      {"... with another conjunction all readings stay",
       {AsOrSo(1), Word(2, 'c', {{3, 'y'}}), One(PW{3, {Noun()}}), Punct(4, '.')},
       "w1 | w2 | w3 | w4",
       [](CEngine* e) { EXPECT_EQ(Readings(WordWithId(e, 1)), "so tall/as/so"); }},
      {"a determiner of code 8 '1', noun, preposition 'x', noun: one position",
       {Pos{{PW{1, {Coded('s', {{8, '1'}})}}, PW{2, {Noun()}}}, 1, 1, 1}, Word(3, 'p', {{3, 'x'}}), One(PW{4, {Noun()}}),
        Punct(5, '.')},
       "w1 [w2] w3 w4 | w5"},
      {"a numeral noun, conjunction, adverb 'm': one position",
       {Pos{{PW{1, {Coded('h', {})}}, PW{2, {Noun()}}}, 1, 0, 1}, Word(3, 'c', {{3, 'o'}}), Word(4, 'd', {{3, 'm'}}),
        Punct(5, '.')},
       "w1 [w2] w3 w4 | w5"},
      {"adjective, comma, \"pero\", adjective: one position",
       {Word(1, 'a', {}), Punct(2, ','), Word(3, 'c', {{3, 'p'}}), Word(4, 'a', {}), Punct(5, '.')},
       "w1 w2 w3 [w4] | w5"},
      {"preposition 'a', adverb 'a', quantity noun: the adverb joins the noun",
       {Word(1, 'p', {{3, 'a'}}), Word(2, 'd', {{3, 'a'}}), One(PW{3, {Noun({{32, 'q'}})}}), Punct(4, '.')},
       "w1 | w2 [w3] | w4"},
  },
      false);
}

// The first two cases differ only in the preposition after "que": 'a' on both sides gives "than",
// while 'a' followed by 'd' leaves seven positions. The word before the noun picks the English: a
// comparative leads to "than", a determiner with 'j' in code 7 to "as".
TEST(PhrasePassDContinued, ThanAndAsInComparisons) {
  RunPass({
      {"comparative, preposition, noun, \"que\", the same preposition, noun: \"than\"",
       {Word(1, 'a', {{31, 'q'}}), Word(2, 'p', {{3, 'a'}}, "to"), One(PW{3, {Noun()}}), That(4),
        Word(5, 'p', {{3, 'a'}}, "to"), One(PW{6, {Noun()}}), Punct(7, '.')},
       "[w1] w2 w3 w4 w5 w6 | w7",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 4)), "than"); }},
      {"... another preposition after \"que\": no \"than\" for the complements",
       {Word(1, 'a', {{31, 'q'}}), Word(2, 'p', {{3, 'a'}}, "to"), One(PW{3, {Noun()}}), That(4),
        Word(5, 'p', {{3, 'd'}}, "of"), One(PW{6, {Noun()}}), Punct(7, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6 | w7"},
      {"comparative, noun, \"que\", noun: \"than\", joined into the noun",
       {Comparative(1), One(PW{2, {Noun()}}), That(3), One(PW{4, {Noun()}}), Punct(5, '.')},
       "w1 [w2] w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "than"); }},
      {"a determiner of code 7 'j', noun, \"que\", noun: \"as\"",
       {Pos{{PW{1, {Coded('s', {{7, 'j'}})}}, PW{2, {Noun()}}}, 1, 1, 1}, That(3), One(PW{4, {Noun()}}), Punct(5, '.')},
       "w1 [w2] w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "as"); }},
      {"... the subordinator is a subject: no \"as\"",
       {Pos{{PW{1, {Coded('s', {{7, 'j'}})}}, PW{2, {Noun()}}}, 1, 1, 1}, That(3), One(PW{4, {Noun()}}), Punct(5, '.')},
       "w1 [w2] | w3 | w4 | w5",
       {},
       [](CEngine* e) { e->sentence->GetAt(2)->role = 'S'; }},
  },
      false);
}

// D24: the bracketed word joins its brackets, and the cursor goes back over
// the joined position and up to three more, inside the level.
TEST(PhrasePassDContinued, BracketedWordMovesTheCursorBackInsideTheLevel) {
  // A level start of 0 leaves room for the full step back; a start of 2 cuts it short.
  for (const int16_t start : {0, 2}) {
    SCOPED_TRACE(start);
    // A new engine for each start, because the join rewrites the sentence.
    clause_fixtures::Engine e;
    Build(e.get(), {One(PW{1, {Noun()}}), One(PW{2, {Noun()}}), One(PW{3, {Noun()}}), One(PW{4, {Noun()}}),
                    Punct(5, '('), One(PW{6, {Noun()}}), Punct(7, ')'), Punct(8, '.')});
    e->clauseStart[0] = start;
    PhraseScanState s;
    // Index 5 is the word between the brackets, which stand at 4 and 6.
    s.pos = 5;
    phrase::RunJoinBracketedWord(e.get(), s, 0);
    EXPECT_EQ(Layout(e.get()), "w1 | w2 | w3 | w4 | w5 [w6] w7 | w8");
    // The joined position is at index 4, and three more back is 1. When the level starts at 2 the
    // cursor stops there, so the scan does not run into positions before its level.
    EXPECT_EQ(s.pos, start == 0 ? 1 : 2);
  }
}

TEST(PhrasePassDContinued, CoordinatedVerbKeepsOneAlternativeBeforeTheJoin) {
  const R verb{'v', {}, nullptr, "", 0, 1, 1};
  // Both outer positions hold two verbs, but only the second loses one: w4 is deleted while w1 and
  // w2 both stay. The lookup of id 4 then gives null, which is what the check expects.
  RunPass({{"verb y verb: the second verb's first alternative goes",
        {Pos{{PW{1, {verb}}, PW{2, {verb}}}}, Word(3, 'c', {{3, 'y'}}), Pos{{PW{4, {verb}}, PW{5, {verb}}}}, Punct(6, '.')},
        "w1 w2 w3 [w5] | w6",
        [](CEngine* e) { EXPECT_EQ(WordWithId(e, 4), nullptr); }}},
      false);
}

// D27: "cuanto mas ... mas": the 'T' and 'm' adverbs go, their spans stay.
TEST(PhrasePassDContinued, TheTheKeepsTheSpansOfTheDeletedAdverbs) {
  clause_fixtures::Engine e;
  Build(e.get(), {Word(1, 'd', {{3, 'T'}}), Word(2, 'd', {{3, 'm'}, {5, 'q'}}), Word(3, 'd', {{3, 'i'}}), Comparative(4),
                  Punct(5, '.')});
  // The new ids are kept here because two of the words leave the sentence, and their records can
  // then be found only through this array.
  int32_t ids[5] = {};
  for (int p = 0; p < 5; ++p) {
    // A return of 0 means that no record was made, so the test ends before it would write through
    // one.
    ASSERT_NE(e->wordInfo.AddWord(&ids[p]), 0);
    WordInfo* r = e->wordInfo.Record(ids[p]);
    // Starts ten apart with a length of 5 give each word a span of its own: 0, 10, 20, 30 and 40.
    // A merge can then be recognised by the start alone.
    r->start = p * 10;
    r->length = 5;
    // Ties the word in the sentence to its new record; without this the pass would change words
    // whose ids do not lead to the spans set above.
    e->sentence->GetAt(p)->GetAt(0)->wordId = ids[p];
  }
  PhrasePasses passes{};
  passes.d = PassDRules();
  ApplyPhraseStructureRulesWith(e.get(), 0, passes);
  // Positions 0 and 1 are gone, and the third and fourth words share one position.
  EXPECT_EQ(Layout(e.get()), "w3 [w4] | w5");
  EXPECT_EQ(English(WordWithId(e.get(), ids[2])), "the");
  // Both deleted adverbs were merged into the word that remains, which now
  // spans from the first of them.
  EXPECT_EQ(e->wordInfo.Record(ids[0])->state, kWordInfoMerged);
  EXPECT_EQ(e->wordInfo.Record(ids[1])->state, kWordInfoMerged);
  // The third word began at 20. Taking over the words at 10 and 0 moves its start to 0, so the
  // text of the deleted adverbs is still covered.
  EXPECT_EQ(e->wordInfo.Record(ids[2])->start, 0);
}

// The first three cases share the pattern noun, preposition with 'x' in code 3, noun. It becomes
// "like" only when neither a comma follows the second noun nor a finite verb comes before the
// first; otherwise all positions stay separate.
TEST(PhrasePassE, LikeAndTheThe) {
  RunPass({
      {"noun \"como\" noun: \"like\"",
       {One(PW{1, {Noun()}}), Word(2, 'p', {{3, 'x'}}, "as"), One(PW{3, {Noun()}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "like"); }},
      {"a comma after the compared noun: no \"like\"",
       {One(PW{1, {Noun()}}), Word(2, 'p', {{3, 'x'}}, "as"), One(PW{3, {Noun()}}), Punct(4, ','), One(PW{5, {Noun()}}),
        Punct(6, '.')},
       "w1 | w2 | w3 | w4 | w5 | w6"},
      {"after a finite verb the pass has ended: no \"like\"",
       {One(PW{1, {R{'v', {}, nullptr, "", 0, 1}}}), One(PW{2, {Noun()}}), Word(3, 'p', {{3, 'x'}}, "as"),
        One(PW{4, {Noun()}}), Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5"},
      {"\"cuanto mas ... mas\": each comparative reads \"the\" once",
       {Word(1, 'd', {{3, 'i'}}, "how much"), Comparative(2), One(PW{3, {Noun()}}), Comparative(4), One(PW{5, {Noun()}}),
        Punct(6, '.')},
       "w1 [w2] | w3 | w4 | w5 | w6",
       [](CEngine* e) {
         // The two comparatives get their article in different ways: "the" replaces "how much" on
         // w1, but goes in front of the existing "more" on w4.
         EXPECT_EQ(English(WordWithId(e, 1)), "the");
         // An exact match also guards against a second insertion as the scan moves on, which would
         // give "the the more".
         EXPECT_EQ(English(WordWithId(e, 4)), "the more");
       }},
  },
      true);
}

}  // namespace

}  // namespace es_en
