// Predicate government binding: object clitics into the accusative frames,
// and the clause-government entry of a folded clause.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// Both are accusative frames and differ only in the flag: a single clitic fills either, but with
// two clitics they look at different ones.
const Gov kA2{'A', 2};
const Gov kA4{'A', 4};

TEST(BindCliticsToAccusativeFrames, one_clitic_fills_every_accusative_frame) {
  // The last argument of Level is the word of the candidate group. With 0 the clitic itself is the
  // candidate and no frame may take it; with -1 there is no candidate and the clitic at 0 is
  // bound.
  for (int16_t group : {-1, 0}) {
    A verb{{{'v', {}, {PN(4, 1, 1)}, {kA4, {'d', 4}, kA2}}, {'v', {}, {PN(4, 1, 1)}, {kA2}}}};
    Clause c({One(Pronoun('x', 'd', 'o', 'x')), One(verb)});
    c.Level(0, 0, 1, 1, group);
    BindCliticsToAccusativeFrames(c.e(), 0);
    const int16_t expected = group == 0 ? -1 : 0;
    EXPECT_EQ(c.Reading(1, 0, 0)->governments[0].word, expected);
    EXPECT_EQ(c.Reading(1, 0, 0)->governments[1].word, -1) << "not an accusative frame";
    // Binding does not use the clitic up: the third frame gets the same word as the first.
    EXPECT_EQ(c.Reading(1, 0, 0)->governments[2].word, expected);
    EXPECT_EQ(c.Reading(1, 0, 1)->governments[0].word, expected) << "every verb reading";
  }
}

// The verb stands at 2. The kA4 frame meets the nearer clitic at 1, is refused by its 'b' and
// stays at -1; the kA2 frame reaches past it to the clitic at 0.
TEST(BindCliticsToAccusativeFrames, two_clitics_give_flag_2_frames_the_farther_one) {
  Clause c({One(Pronoun('x', 'd', 'o', 'x')), One(Pronoun('m', 'b', 'o', 'a')), One(Verb({kA4, kA2}))});
  c.Level(0, 0, 2, 2);
  BindCliticsToAccusativeFrames(c.e(), 0);
  EXPECT_EQ(c.Reading(2)->governments[0].word, -1) << "'b' is no direct object";
  EXPECT_EQ(c.Reading(2)->governments[1].word, 0);
}

// One clause-government entry.
PrepositionalFrame Entry(char prep, int32_t acceptsA, int32_t needsNegA, int32_t acceptsB, int32_t needsNegB) {
  // The entry reuses general frame fields: before and flagT serve verb form A, after and flagQ
  // form B. Position -1 means not bound yet, and a nonzero argumentMask marks an entry in use.
  PrepositionalFrame f{};
  f.position = -1;
  f.prepLetter = prep;
  f.before = acceptsA;
  f.flagT = needsNegA;
  f.after = acceptsB;
  f.flagQ = needsNegB;
  f.argumentMask = 1;
  return f;
}

void GiveEntries(CHomonym* h, std::initializer_list<PrepositionalFrame> entries) {
  // The reading owns this array, so the old one is freed before it is replaced. The new one is
  // zeroed, which leaves the entries not given with argumentMask 0. The list may hold at most
  // kClauseGovernmentEntries entries.
  delete[] h->clauseGovernments;
  h->clauseGovernments = new ClauseGovernment[kClauseGovernmentEntries]{};
  auto* out = reinterpret_cast<PrepositionalFrame*>(h->clauseGovernments);
  int i = 0;
  for (const PrepositionalFrame& f : entries) out[i++] = f;
}

const PrepositionalFrame* Entries(CHomonym* h) { return reinterpret_cast<PrepositionalFrame*>(h->clauseGovernments); }

// "V de [S: verb form]" with level 0 opened by the folded clause at 2.
struct OpenerCase {
  const char* name;
  int16_t clauseForm;  // 0: the folded clause holds no verb
  char negation;       // verb code 24 of the predicate
  int16_t fitting;     // index of the entry expected in entry 0, -1 none kept
};
// Form 1 is tested against the A fields and form 16 against the B fields. A fitting value of -2
// means that the entries must stay untouched, since there is no verb form to compare.
constexpr OpenerCase kOpeners[] = {
    {"form A takes the first entry", 1, '0', 0},
    {"form B needs negation", 16, '0', -1},
    {"form B with a negated predicate", 16, 'n', 2},
    {"no verb in the folded clause", 0, '0', -2},
};

TEST(SelectOpenerFrames, keeps_the_one_fitting_entry) {
  for (const OpenerCase& t : kOpeners) {
    const A folded = t.clauseForm != 0 ? Verb({}, {}, t.clauseForm) : Noun();
    Clause c({One(Verb({}, {{24, t.negation}})), One(Prep('d')), One(folded, 'S')});
    c.Level(0, 0, 2, 0);
    // Only the word of the opener is set here; predicatePos and framePrep are filled in by the
    // call and checked at the end of the loop.
    c.e()->openerFrame[0].word = 2;
    const PrepositionalFrame entries[] = {Entry('d', 1, 0, 0, 0), Entry('e', 1, 0, 1, 0), Entry('d', 0, 0, 1, 1)};
    GiveEntries(c.Reading(0), {entries[0], entries[1], entries[2]});
    // Entry 2 is put first here, so both fitting cases look for the result in entry 0.
    if (t.fitting >= 1) GiveEntries(c.Reading(0), {entries[2], entries[1], entries[0]});
    SelectOpenerFrames(c.e(), 0);
    const PrepositionalFrame* kept = Entries(c.Reading(0));
    if (t.fitting == -2) {
      EXPECT_EQ(kept[0].argumentMask, 1) << t.name;
      EXPECT_EQ(kept[0].position, -1) << t.name << ": untouched";
      continue;
    }
    // Form 16 without negation: entry 0 does not accept form B and entry 2 needs a negation, so
    // both are cleared. Entry 1 has another preposition and is left alone.
    if (t.fitting == -1) {
      EXPECT_EQ(kept[0].argumentMask, 0) << t.name << ": the misfit is cleared";
      EXPECT_EQ(kept[1].argumentMask, 1) << t.name << ": a wrong preposition stays";
      EXPECT_EQ(kept[2].argumentMask, 0) << t.name;
      continue;
    }
    EXPECT_EQ(kept[0].position, 2) << t.name;
    EXPECT_EQ(kept[0].prepLetter, 'd') << t.name;
    // Once an entry fits, the others go too, even the one with 'e' that survives when nothing
    // fits.
    for (int i = 1; i < kClauseGovernmentEntries; ++i) EXPECT_EQ(kept[i].argumentMask, 0) << t.name << i;
    EXPECT_EQ(c.e()->openerFrame[0].word, 2) << t.name;
    EXPECT_EQ(c.e()->openerFrame[0].predicatePos, 0) << t.name;
    EXPECT_EQ(c.e()->openerFrame[0].framePrep, 'd') << t.name;
  }
}

// The verb has no negation code of its own; code 20 = 'n' of the adverb at 0 meets the entry's
// need for one, and the entry is bound to the folded clause at 3.
TEST(MatchOpenerFrameEntries, a_negating_adverb_before_the_predicate_counts) {
  Clause c({One({{{'d', {{20, 'n'}}}}}), One(Verb()), One(Prep('d')), One(Verb({}, {}, 16), 'S')});
  c.Level(0, 0, 3, 1);
  c.e()->openerFrame[0].word = 3;
  GiveEntries(c.Reading(1), {Entry('d', 0, 0, 1, 1)});
  MatchOpenerFrameEntries(c.e(), 0, 1, c.Reading(1));
  EXPECT_EQ(Entries(c.Reading(1))[0].position, 3);
  // A null reading and a level that was not set up carry no expectation: the calls only have to
  // return.
  MatchOpenerFrameEntries(c.e(), 0, 1, nullptr);
  MatchOpenerFrameEntries(c.e(), 9, 1, c.Reading(1));
}

}  // namespace

}  // namespace es_en
