// Government look-ups over words whose readings carry frames: the feature
// check of the next word (sentence stage only), list ends, flag and kind
// matching, the ten-frame collection, object frames and noun complements.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_objects.h"
#include "engine/spanish_english/automata/tests/noun_group_fixture.h"
#include "engine/spanish_english/core/government_frames.h"

namespace es_en {

namespace {

using namespace noun_group_test;

// Gives the verb readings of these tests their form; the look-up over "de" before Es() comes out
// empty because this row makes the following verb finite.
constexpr Row kFinite3Sg{4, 1, 0, 1};

// Fields without a parameter stay as value-initialisation leaves them. The default feature '0'
// asks nothing of the next word, so a frame built without a feature letter is matched by code and
// flags alone.
GovernmentFrame Frame(char code, uint16_t flags, char sub, char feature = '0', int16_t value = 0) {
  GovernmentFrame f{};
  f.govCode = code;
  f.govFlags = flags;
  f.subCode = sub;
  f.featureLetter = feature;
  f.govValue = value;
  return f;
}

// Reading r of w gets the frames in order.
CWord* WithFrames(CWord* w, int r, std::vector<GovernmentFrame> frames) {
  // Readings count from 0 here, unlike word-list positions. Frames past kGovernmentFrames are
  // dropped silently, and slots after the last given frame keep their earlier content.
  CHomonym* h = w->homonyms.GetAt(r);
  for (size_t i = 0; i < frames.size() && i < kGovernmentFrames; ++i) h->governments[i] = frames[i];
  return w;
}

// Letter 3 of the preposition reading is what a frame's code is compared with, so this word can
// only select 'd' frames.
CWord* De() { return W("de", {{'p', {}, "", {{3, 'd'}}}}); }
// Letter 32 answers a frame's feature letter: Casa('H') meets a frame that requires 'H', while the
// default '0' and 'q' do not.
CWord* Casa(char code32 = '0') { return W("casa", {{'n', {SgF}, "", {{32, code32}}}}); }
CWord* Es() { return W("es", {{'v', {kFinite3Sg}}}); }
// A verb and a noun with the same 'd' frame, which requires feature 'H'.
CWord* VerbWithHFrame() { return WithFrames(W("tratar", {{'v', {kFinite3Sg}}}), 0, {Frame('d', 2, 't', 'H')}); }
CWord* NounWithHFrame() { return WithFrames(W("idea", {{'n', {SgF}}}), 0, {Frame('d', 2, 't', 'H')}); }

// Starts from an empty frame and returns its code, so 0 means that nothing was found. Positions
// follow the engine's stage: from 1 in the word list, from 0 in the sentence.
char Found(CEngine* e, int pos, char cls, int prep) {
  GovernmentFrame f{};
  GetGovernmentAt(e, &f, static_cast<int16_t>(pos), cls, static_cast<int16_t>(prep), 0);
  return f.govCode;
}

class GovernmentFrames : public NounGroupTest {
 protected:
  // Use({}) first replaces the previous list with an empty one, so the words stand at positions 1,
  // 2, ... even when a test calls this more than once.
  void Words(std::initializer_list<CWord*> words) {
    Use({});
    for (CWord* w : words) e()->wordList->Append(w);
  }
};

// The verb frame fails in the word list although Casa('H') would satisfy it, and the noun frame
// succeeds although the plain Casa() would not. Only the two sentence cases depend on the letter:
// 'H' finds the frame, 'q' loses it.
TEST_F(GovernmentFrames, FeatureOfNextWordIsCheckedInTheSentenceStageOnly) {
  Words({VerbWithHFrame(), De(), Casa('H')});
  EXPECT_EQ(Found(e(), 1, 'v', 2), 0) << "no next word in the lexical phase";
  Words({NounWithHFrame(), De(), Casa()});
  EXPECT_EQ(Found(e(), 1, 'n', 2), 'd') << "a noun's frame needs no next word";
  env_.UseSentence({{VerbWithHFrame()}, {De()}, {Casa('H')}});
  EXPECT_EQ(Found(e(), 0, 'v', 1), 'd');
  env_.UseSentence({{VerbWithHFrame()}, {De()}, {Casa('q')}});
  EXPECT_EQ(Found(e(), 0, 'v', 1), 0);
}

// The noun's 'd' frame does fit "de"; it is the finite verb after the preposition that empties the
// result. The frame is prefilled with 'x' so that the zeros prove the look-up overwrites its
// output instead of leaving it alone.
TEST_F(GovernmentFrames, PrepositionBeforeFiniteVerbGivesTheEmptyFrame) {
  Words({WithFrames(W("idea", {{'n', {SgF}}}), 0, {Frame('d', 2, 't')}), De(), Es()});
  GovernmentFrame f = Frame('x', 1, 'x');
  GetGovernmentAt(e(), &f, 1, 'n', 2, 0);
  EXPECT_EQ(f.govCode, 0);
  EXPECT_EQ(f.subCode, 0);
  EXPECT_EQ(f.word, 0);
}

TEST_F(GovernmentFrames, NounListEndsAtZeroLetterVerbListAtNul) {
  // The 'd' frame stands after a '0' frame: the noun look-up never reaches it.
  Words({WithFrames(W("idea", {{'n', {SgF}}, {'v', {kFinite3Sg}}}), 0, {Frame('0', 0, 0), Frame('d', 2, 't')}),
         De(), Casa()});
  // The verb reading gets the same '0' frame in front, so the two look-ups differ only in where
  // they stop: the noun's at the letter '0', the verb's not before a zero byte.
  WithFrames(e()->wordList->Get(1), 1, {Frame('0', 0, 0), Frame('d', 2, 'v')});
  EXPECT_EQ(Found(e(), 1, 'n', 2), 0);
  EXPECT_EQ(Found(e(), 1, 'v', 2), 'd');
}

struct PrepCase {
  const char* name;
  char kind;
  int16_t flags;
  char expectedSub;  // 0: nothing found
};
// The frames searched have flags 3, 2 and 2. Asking 1 gives x, as 3 & 1 is set; asking 2 gives y
// although 3 & 2 is set too, since a frame with bit 1 is passed over; 4 is in none of them. '*'
// gives c although y stands earlier with the same flags, so it does not simply take the first
// frame whose flags fit.
const PrepCase kPrepCases[] = {
    {"Flags1FindsOnlyBit1", 'd', 1, 'x'},
    {"Flags2NeverFindsBit1", 'd', 2, 'y'},
    {"Flags4FindsNone", 'd', 4, 0},
    {"StarAlsoTakesKind7", '*', 2, 'c'},
    {"OtherKindFindsNone", 'a', 2, 0},
};

class VerbPrepGovernment : public GovernmentFrames, public ::testing::WithParamInterface<PrepCase> {};

TEST_P(VerbPrepGovernment, FlagsAndKinds) {
  const PrepCase& c = GetParam();
  Words({WithFrames(W("dar", {{'v', {kFinite3Sg}}}), 0,
                    {Frame('d', 3, 'x'), Frame('d', 2, 'y'), Frame('7', 2, 'c')})});
  PackedGovernment g{};
  GetVerbPrepGovernment(e(), &g, e()->wordList->Get(1), c.kind, c.flags, -1);
  EXPECT_EQ(g.subCode, c.expectedSub);
  // Holds for the cases that find nothing as well, so this field cannot tell a hit from a miss;
  // subCode can.
  EXPECT_EQ(g.predicateVariant, -1);
  // The yes/no form must agree with the look-up for the same kind and flags, otherwise a caller
  // that tests first would read an empty frame.
  EXPECT_EQ(HasVerbGovernment(e(), e()->wordList->Get(1), c.kind, c.flags, -1), c.expectedSub != 0 ? 1 : 0);
}

// The name becomes part of the test's name, so a new case needs a unique one made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, VerbPrepGovernment, ::testing::ValuesIn(kPrepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A copula's numeral frame looks at the alternatives of the next slot, which
// only the sentence has: in the word list the test is skipped, not guessed.
TEST_F(GovernmentFrames, CopulaNumeralFrameReadsTheNextSlotInTheSentenceOnly) {
  // Builds a new word on each call, so the word list and the sentence do not share one object.
  const auto copula = [] {
    return WithFrames(W("ser", {{'v', {kFinite3Sg}, "", {{130, '2'}, {426, 'X'}}}}), 0, {Frame('d', 2, 't', 'q')});
  };
  Words({copula(), W("casas", {{'n', {PlF}}})});
  EXPECT_EQ(HasVerbGovernment(e(), e()->wordList->Get(1), 'd', 2, 2), 0);
  env_.UseSentence({{copula()}, {W("dos", {{'h', {PlF}}}), W("casas", {{'n', {PlF}}})}});
  // Makes "casas" the current alternative, so the numeral "dos" is present only as the other one.
  // The frame is still found, which shows that the whole slot is searched and not just its chosen
  // word.
  env_.Slot(1)->current = 1;
  EXPECT_EQ(HasVerbGovernmentAt(e(), 0, 'd', 2, 1), 1);
}

TEST_F(GovernmentFrames, AskedLetterAFindsADirectObjectFrame) {
  Words({WithFrames(W("ver", {{'v', {kFinite3Sg}}}), 0, {Frame('A', 2, 'o')})});
  GovernmentFrame f{};
  GetVerbGovernment(e(), &f, 'a', e()->wordList->Get(1), -1);
  // The request is in lower case, but the frame comes back with its own letter 'A'.
  EXPECT_EQ(f.govCode, 'A');
}

TEST_F(GovernmentFrames, HasVerbGovernmentAtWithoutVerbReadingIsZero) {
  // The noun's frame would fit the kind and the flags asked for; it must not count, because only
  // verb readings are searched.
  Words({WithFrames(W("idea", {{'n', {SgF}}}), 0, {Frame('d', 2, 't')})});
  EXPECT_EQ(HasVerbGovernmentAt(e(), 1, 'd', 2, -1), 0);
}

TEST_F(GovernmentFrames, CollectsTenFramesAndDropsTheRest) {
  CWord* w = W("poner", {{'v', {kFinite3Sg}}, {'v', {kFinite3Sg}}, {'n', {SgF}}});
  for (int r = 0; r < 3; ++r) {
    std::vector<GovernmentFrame> frames;
    // The value records the origin of a frame, 10 * reading + index. The twelve frames run 0-3,
    // 10-13, 20-23, so out[9] is 21, and 22 and 23 find no room. The third reading is a noun:
    // collecting does not depend on the class.
    for (int i = 0; i < 4; ++i) frames.push_back(Frame('A', 2, 'o', '0', static_cast<int16_t>(10 * r + i)));
    WithFrames(w, r, frames);
  }
  Words({w});
  GovernmentFrame out[kCollectedGovernments];
  EXPECT_EQ(CollectGovernmentsAt(e(), 'A', 1, out), 10);
  EXPECT_EQ(out[9].govValue, 21) << "the last two frames of the third reading are dropped";
  EXPECT_EQ(out[0].word, -1);
  EXPECT_EQ(out[9].word, -1);
}

TEST_F(GovernmentFrames, PackCopiesTheFieldsInSlotOrder) {
  GovernmentFrame f = Frame('d', 6, 't', 'H', 7);
  f.word = 3;
  f.predicatePos = 2;
  f.predicateVariant = 1;
  f.mark = 'D';
  PackedGovernment g{};
  // Packing leaves this field untouched, so 99 has to survive; a caller must set it itself.
  g.reserved = 99;
  PackGovernment(&g, f);
  EXPECT_EQ(g.word, 3);
  EXPECT_EQ(g.predicatePos, 2);
  EXPECT_EQ(g.predicateVariant, 1);
  EXPECT_EQ(g.govFlags, 6);
  EXPECT_EQ(g.govCode, 'd');
  EXPECT_EQ(g.subCode, 't');
  EXPECT_EQ(g.govValue, 7);
  EXPECT_EQ(g.reserved, 99);
  EXPECT_EQ(g.featureLetter, 'H');
  EXPECT_EQ(g.mark, 'D');
}

TEST_F(GovernmentFrames, NounComplementFrameForThePreposition) {
  CWord* idea = W("idea", {{'n', {SgF}}});
  // The entry with code '0' ends the list. The 'a' entry stands before the 'd' one, so finding 't'
  // for "de" shows that entries are chosen by the preposition's letter, not by order.
  GovernmentFrame* list = new GovernmentFrame[kNounFrameEntries]{};
  list[0] = Frame('a', 0, 'e');
  list[1] = Frame('d', 0, 't');
  list[2] = Frame('0', 0, 0);
  idea->homonyms.GetAt(0)->nounFrames = list;
  Words({idea, De(), W("a", {{'p', {}, "", {{3, 'a'}}}})});
  GovernmentFrame f{};
  GetNounPrepFrameAt(e(), &f, 2, 1);
  EXPECT_EQ(f.subCode, 't');
  // The preposition at 3 is not next to the noun at 1; the noun is named by the last argument, so
  // the words between do not matter.
  GetNounPrepFrameAt(e(), &f, 3, 1);
  EXPECT_EQ(f.subCode, 'e');
}

// A clitic directly before the verb: lexical phase, first frame of flag 4 or 2.
TEST_F(GovernmentFrames, ObjectFrameOfACliticBeforeTheVerb) {
  // Letter 4 'e' is what makes "lo" a clitic here. The verb's flag-1 frame comes first, yet 'o' is
  // expected, because this phase accepts only flags 4 and 2.
  CWord* lo = W("lo", {{'m', {SgM}, "", {{3, '0'}, {4, 'e'}}}});
  Words({lo, WithFrames(W("ve", {{'v', {kFinite3Sg}}}), 0, {Frame('A', 1, 'a'), Frame('A', 2, 'o')})});
  GovernmentFrame f{};
  FindObjectFrameAt(e(), &f, 2, 1, -1);
  EXPECT_EQ(f.subCode, 'o');
  EXPECT_EQ(f.predicatePos, 2);
  EXPECT_EQ(f.word, -1);
  EXPECT_EQ(HasObjectFrameAt(e(), 2, 1, -1), 1);
  // Not a clitic (code 4 not in "ed"): no frame.
  Words({W("yo", {{'m', {SgM}, "", {{4, 'a'}}}}),
         WithFrames(W("ve", {{'v', {kFinite3Sg}}}), 0, {Frame('A', 2, 'o')})});
  EXPECT_EQ(HasObjectFrameAt(e(), 2, 1, -1), 0);
}

// In the sentence the level's subject decides between the flag-1 frame (no
// subject) and the flag-2 frame (a subject that is not the clitic).
TEST_F(GovernmentFrames, ObjectFrameByTheLevelsSubject) {
  const auto verb = [] {
    return WithFrames(W("ve", {{'v', {kFinite3Sg}}}), 0, {Frame('A', 1, 'a'), Frame('A', 2, 'o')});
  };
  env_.UseSentence({{W("lo", {{'m', {SgM}, "", {{3, '0'}, {4, 'e'}}}})}, {verb()}, {Casa()}});
  // Empties the level's subject slots. -1 is needed because 0 is a real position in the sentence,
  // here that of the clitic itself.
  for (GroupSlot& slot : e()->subjects[0]) slot.word = slot.predicateVariant = -1;
  GovernmentFrame f{};
  FindObjectFrameAt(e(), &f, 1, 0, 0);
  EXPECT_EQ(f.subCode, 'a');
  EXPECT_EQ(f.predicatePos, 1);
  EXPECT_EQ(f.predicateVariant, 0);
  // The subject is now "casa" in slot 2, a word other than the clitic in slot 0, so the same call
  // moves from the flag-1 frame 'a' to the flag-2 frame 'o'.
  e()->subjects[0][0].word = 2;
  e()->subjects[0][0].predicateVariant = 0;
  FindObjectFrameAt(e(), &f, 1, 0, 0);
  EXPECT_EQ(f.subCode, 'o');
}

}  // namespace

}  // namespace es_en
