// The periphrasis handlers and the modal forms, on word-list and sentence
// fixtures.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/automata/tests/verb_group_fixture.h"

namespace es_en {

using namespace verb_fixture;

namespace {

// Builds a one-reading verb word. Words() later gives its part paradigm offset 1, so a plain "go"
// prints as "go/1/1": text, offset, form.
W V(int16_t form, char type = '0', const char* english = "go", int16_t person = 4, const char* text = "v") {
  return W{{Verb(form, type, english, person)}, text};
}

// With no mark set, the group begins at p itself, so nothing stands before it to join. The one
// word is start, head and end at once, and code 18 stays clear because that letter flags a joined
// word.
TEST_F(VerbGroupTest, CollapseWithoutMarksFlagsTheVerbAlone) {
  Words({V(2), V(2), V(2)});
  int16_t p = 2;
  CollapseVerbGroup(e(), &p);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(p, 2);
  for (int k : {kGroupStartMark, kGroupHeadMark, kGroupEndMark}) EXPECT_EQ(At(2)->marks[k], 1);
  EXPECT_NE(Code(2, 18), 'A');
}

// The smallest of p = 6 and the set marks 2 and 4 is 2, so words 2 to 5 become one word and word 1
// stays outside. Six words shrink to three, p follows its verb from 6 to 3, and mark A still
// points at the joined word.
TEST_F(VerbGroupTest, CollapseJoinsTheLeadingWordsIntoTheFirstMark) {
  Words({V(2, '0', "a"), V(2, '0', "b"), V(2, '0', "c"), V(2, '0', "d"), V(2, '0', "e"), V(512, '0', "f")});
  e()->verbMarkA = 2;
  e()->verbMarkC = 4;
  int16_t p = 6;
  CollapseVerbGroup(e(), &p);
  EXPECT_EQ(p, 3);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Parts(2), "b/1/1 c/1/1 d/1/1 e/1/1");
  EXPECT_EQ(Code(2, 18), 'A');
  EXPECT_EQ(e()->verbMarkA, 2);
}

// "stop" and "de" are absorbed into the dependent verb, so four words become two and p moves from
// 4 to 2. The person is read from the modal, the only word that varies here: person 1 adds
// "myself".
TEST_F(VerbGroupTest, StopDoingAddsMyselfForTheFirstPersonSingular) {
  const struct {
    int16_t person;
    const char* parts;
  } cases[] = {{1, "stop myself from think/1/8"}, {4, "stop from think/1/8"}};
  for (const auto& c : cases) {
    Words({V(2, 'p', "can", c.person), V(512, '4', "stop"), W{{Preposition('d')}, "de"}, V(512, '0', "think")});
    int16_t p = 4;
    TranslateStopDoing(e(), &p);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(Parts(2), c.parts) << c.person;
    // Code 11 '+' makes SelectAuxiliaryForm return at once, which protects the finished -ing form
    // from the later tense rules.
    EXPECT_EQ(Code(2, 11), '+');
  }
}

// The tense of the modal decides where the past goes. Form 4 puts it on the modal itself ("had",
// form 6). The form 8 case leaves "should" in base form and moves the past into the dependent verb
// as "have" plus participle.
TEST_F(VerbGroupTest, ObligationModalByTense) {
  // "deb\xA1a ir": had to go.
  Words({V(4, 'd', "must"), V(512)});
  int16_t p = 2;
  TranslateObligationModal(e(), &p);
  EXPECT_EQ(Parts(1), "ha/30/6");
  EXPECT_EQ(Code(2, 25), 't');

  // "deb\xA1 ir": should have gone.
  Words({V(8, 'd', "must"), V(512)});
  FirstHomonym(At(1))->shortCode[0] = ')';
  // This must follow Words(), which resets the parts of verb readings to offset 1; 93 makes "must"
  // an invariable modal.
  SetPart(1, 93, "must");
  p = 2;
  TranslateObligationModal(e(), &p);
  EXPECT_EQ(Parts(1), "should/93/1");
  EXPECT_EQ(Parts(2), "ha/30/1 go/1/7");
  EXPECT_EQ(Code(2, 11), '+');
}

// The modal has two feature rows, forms 64 and 4, each with its dictionary copy in column 8. The
// handler maps 64 to 32 and 4 to 8, so the English perfect is not shifted into the past a second
// time.
TEST_F(VerbGroupTest, JustDoneTurnsTheImperfectIntoThePreterite) {
  R modal = Verb(64, 'A', "finish");
  modal.rows.push_back({4, 1, 0, 4});
  modal.cells.push_back({1, {8, 4}});
  Words({W{{modal}, "acabara"}, W{{Preposition('d')}, "de"}, V(512, '0', "arriv")});
  int16_t p = 3;
  TranslateJustDone(e(), &p);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(Parts(1), "ha/30/1");
  EXPECT_EQ(Parts(2), "just arriv/1/7");
  const CHomonym* h = FirstHomonym(At(1));
  EXPECT_EQ(h->features[0][kFeatureVerbForm], 32);
  // Column 8 has to change along with the verb form, since SelectAuxiliaryForm picks its tense
  // rule from that column.
  EXPECT_EQ(h->features[0][8], 32);
  EXPECT_EQ(h->features[1][kFeatureVerbForm], 8);
}

// The only word is at position 1, so no auxiliary stands before it. TranslateProgressive takes the
// auxiliary's position directly and therefore gets 0, which holds no word.
TEST_F(VerbGroupTest, HandlersWithoutTheirWordsDoNothing) {
  Words({V(512)});
  int16_t p = 1;
  TranslateStopDoing(e(), &p);
  TranslateJustDone(e(), &p);
  TranslateCouldHave(e(), &p);
  TranslateMustHave(e(), &p);
  TranslateObligationModal(e(), &p);
  TranslateProgressive(e(), 0);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(p, 1);
}

// Mark A on the modal makes "have" join the modal at word 1, leaving the participle as a word of
// its own. "could" is fixed text, so it prints without offset and form.
TEST_F(VerbGroupTest, CouldHaveKeepsTheModalWhenItIsTheMark) {
  Words({V(2, 'p', "can"), V(512, '1', "have"), V(2048, '0', "arriv")});
  e()->verbMarkA = 1;
  int16_t p = 3;
  TranslateCouldHave(e(), &p);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Parts(1), "could have/1/1");
  EXPECT_EQ(Parts(2), "arriv/1/7");
}

TEST_F(VerbGroupTest, ProgressiveWithACodeVAuxiliaryKeepsHaveBeen) {
  Words({V(2, 'v', "carr"), V(1024, '0', "wait")});
  TranslateProgressive(e(), 1);
  // The second part is "been": "be" has empty text, so only its offset 70 and form 7 are printed.
  EXPECT_EQ(Parts(1), "ha/30/1 /70/7");
}

// Pattern 0 of a reading's verb patterns; null without a list.
const VerbPattern* FirstPattern(const CHomonym* h) {
  // The list is read in place as VerbPattern records, so the result points into the reading's data
  // and is not a copy.
  return h != nullptr && h->verbFrames != nullptr ? reinterpret_cast<const VerbPattern*>(h->verbFrames) : nullptr;
}

// "be necessary" takes a dummy subject and an infinitive: "it is necessary to eat".
TEST_F(VerbGroupTest, NecessityReadingsCarryTheDummySubjectPattern) {
  // "hay que comer": "que" goes and reading 1 of "hay" reads "be necessary".
  // The impersonal "hay" and the other tenses of "haber" take it as they
  // stand; "tener que" only with a clitic before the verb.
  for (const char type : {'h', '1', 't'}) {
    Words({V(2, type, "hav"), W{{Clitic('q')}, "que"}, V(512, '0', "eat")});
    int16_t p = 3;
    TranslateImpersonalNecessity(e(), &p);
    ASSERT_EQ(Count(), 2);
    const VerbPattern* f = FirstPattern(HomonymOf(At(1), 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->patternKind, 'I');
    EXPECT_EQ(f->objectLetter, '*');
    // The cast matters where char is signed: 0xE9 would otherwise compare as a negative number.
    EXPECT_EQ(static_cast<uint8_t>(f->connectorLetter), 0xE9);
    EXPECT_EQ(f->formMask, 512);
    EXPECT_EQ(f->flagP, type == 't' ? 1 : 0) << type;
  }
  int16_t p = 0;
  const VerbPattern* f = nullptr;

  // "es necesario comer": the first reading of "ser" reads "be necessary".
  Words({V(2, '2', "b"), V(512, '0', "eat")});
  e()->verbMarkA = 1;
  p = 2;
  TranslateNecessaryToBe(e(), &p);
  f = FirstPattern(FirstHomonym(At(1)));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->patternKind, 'I');
  EXPECT_EQ(f->formMask, 512);
  EXPECT_EQ(f->flagP, 0);
}

// --- Modal forms --------------------------------------------------------------------

W Can(int16_t tense) {
  // The text alone does not make this "can". Words() assigns offset 1, so a test must set offset
  // 17 with SetPart afterwards.
  W w = V(tense, 'p', "c");
  return w;
}

// The word list exists here, so the lexical branch runs. Tense 4 has an English form and stays
// "can"; tense 1024 needs an -ing form that "can" lacks, so it becomes "be" plus the fixed text
// "able".
TEST_F(VerbGroupTest, CanBecomesBeAbleWhereEnglishLacksIt) {
  Words({Can(4), Can(1024)});
  SetPart(1, 17, "c");
  SetPart(2, 17, "c");
  SelectModalFormAt(e(), 1);
  SelectModalFormAt(e(), 2);
  EXPECT_EQ(Parts(1), "c/17/1");
  EXPECT_EQ(Parts(2), "/70/1 able");
  EXPECT_EQ(Code(2, 25), 't');
}

TEST_F(VerbGroupTest, SetConditionalFormAddsWould) {
  Words({V(16)});
  SetConditionalForm(e(), 1);
  EXPECT_EQ(Parts(1), "would go/1/1");
}

// SelectAuxiliaryForm does nothing while a word list exists, so these tests put their words in a
// sentence instead. Each call to Position starts a new sentence, and the word it returns serves as
// the auxiliary.
class AuxiliaryForm : public VerbGroupTest {
 protected:
  // One sentence position holding the auxiliary and its head verbs.
  CWord* Position(std::initializer_list<W> alternatives, int16_t firstHead) {
    words_.UseSentence({});
    CWordSlot* slot = nullptr;
    for (const W& w : alternatives) {
      CWord* word = pos_fixture::MakeWord(w);
      EnglishVerbParts(word);
      if (slot == nullptr) {
        // The slot is built from the word by reference and the word is then deleted, so callers
        // must use the slot's own alternative 0, which is returned below. Later alternatives are
        // handed over as pointers and must not be deleted here.
        slot = new CWordSlot(*word, 0);
        delete word;
      } else {
        slot->InsertAt(slot->Count(), word);
      }
    }
    // second is the first head verb and third the last alternative. A first head of 0 means the
    // auxiliary is itself the head, as in a one-word slot.
    slot->second = firstHead;
    slot->third = static_cast<int16_t>(slot->Count() - 1);
    e()->sentence->Append(slot);
    return slot->GetAt(0);
  }
  std::string SlotParts(int alt) {
    std::string out;
    const CHomonym* h = FirstHomonym(e()->sentence->GetAt(0)->GetAt(alt));
    for (int t = 0; h != nullptr && t < h->Count(); ++t) {
      const TranslationVariant* v = h->GetAt(t);
      out += std::string(t > 0 ? " " : "") + v->text;
      if (v->code != kFixedTextCode) out += "/" + std::to_string(v->code - kBase) + "/" + std::to_string(v->form);
    }
    return out;
  }
};

// Type 'q' is reworded as "would like", and type 'p' becomes offset 36 in form 6. Type 'd' reads
// "should" unless its position and head match the level's recorded pattern, and level -1 has no
// record.
TEST_F(AuxiliaryForm, ConditionalByType) {
  CWord* w = Position({V(128, 'q', "want")}, 0);
  SelectAuxiliaryForm(e(), w, w, 0, -1);
  EXPECT_EQ(SlotParts(0), "would like/1/1");

  w = Position({V(128, 'p', "c")}, 0);
  SelectAuxiliaryForm(e(), w, w, 0, -1);
  EXPECT_EQ(SlotParts(0), "m/36/6");

  w = Position({V(128, 'd', "must")}, 0);  // no level: never the level's pattern
  SelectAuxiliaryForm(e(), w, w, 0, -1);
  EXPECT_EQ(SlotParts(0), "should");
}

// The dictionary person 1 asks for "let's". The second call finds it as the first part and does
// not add another.
TEST_F(AuxiliaryForm, LetsComesOnceForTheFirstPersonImperative) {
  CWord* w = Position({V(256, '0', "go", 1)}, 0);
  SelectAuxiliaryForm(e(), w, w, 0, -1);
  SelectAuxiliaryForm(e(), w, w, 0, -1);
  EXPECT_EQ(SlotParts(0), "let's go/1/1");
}

// Tense 1 would normally put "will" in front. Code 11 '+' blocks that first; then the letter is
// cleared, so only the existing word list can stop the call.
TEST_F(AuxiliaryForm, MarkedMainVerbKeepsItsParts) {
  CWord* w = Position({V(1, '0', "go")}, 0);
  FirstHomonym(w)->grammarCode[11] = '+';
  SelectAuxiliaryForm(e(), w, w, 0, -1);
  EXPECT_EQ(SlotParts(0), "go/1/1");
  e()->wordList = new CWordList(nullptr, nullptr);  // the lexical phase: nothing either
  FirstHomonym(w)->grammarCode[11] = '0';
  SelectAuxiliaryForm(e(), w, w, 0, -1);
  EXPECT_EQ(SlotParts(0), "go/1/1");
  delete e()->wordList;
  // The pointer is cleared after the delete so that later code does not mistake the freed list for
  // a live one.
  e()->wordList = nullptr;
}

// A joined group whose own head is the auxiliary (firstHead 0): the going
// verb before "a" + infinitive is "be going", and an imperfect auxiliary
// keeps its -ing behind "be" ("was going", "was beginning").
TEST_F(AuxiliaryForm, BeInFrontTakesThePersonAndTheVerbKeepsItsIng) {
  W a{{Preposition('a')}, "a"};
  W para{{Preposition('p')}, "para"};
  W eat = V(512, '0', "eat");
  struct Case {
    const char* name;
    W aux;
    W prep;
    const char* parts;
  } cases[] = {
      {"present going verb", V(2, 'a', "go"), a, "/70/3 go/1/8"},
      {"present going verb, first person", V(2, 'a', "go", 1), a, "/70/2 go/1/8"},
      {"present going verb before para", V(2, 'a', "go"), para, "go/1/3"},
      {"present of another verb", V(2, '0', "begin"), a, "begin/1/3"},
      {"imperfect going verb", V(4, 'a', "go"), a, "/70/5 go/1/8"},
      {"imperfect of another verb", V(4, '0', "begin"), a, "/70/5 begin/1/8"},
  };
  // The present needs all of type 'a', preposition code 'a' and an infinitive, so "para" and
  // "begin" just take form 3. The imperfect tests none of these: any such auxiliary that is its
  // own head gets "be" in form 5 and keeps -ing. "be" is added only if it does not already lead,
  // which keeps the repeated call stable.
  for (const Case& c : cases) {
    CWord* w = Position({c.aux, c.prep, eat}, 0);
    SelectAuxiliaryForm(e(), w, w, 0, -1);
    EXPECT_EQ(SlotParts(0), c.parts) << c.name;
    SelectAuxiliaryForm(e(), w, w, 0, -1);  // a second call changes nothing
    EXPECT_EQ(SlotParts(0), c.parts) << c.name << ", called again";
  }
}

TEST_F(AuxiliaryForm, EveryHeadVerbOfTheGroupIsVisited) {
  // Auxiliary (present perfect), then verb , verb , verb.
  W sep{{R{','}}, ","};
  CWord* w = Position({V(2, '1', "have"), V(2048, '0', "a"), sep, V(2048, '0', "b"), sep, V(2048, '0', "c")}, 1);
  SelectModalForm(e(), w, 0, -1);
  // The last character printed is the form digit of the last part, so '7' means past participle.
  // Alternatives 2 and 4 are the separators.
  for (int alt : {1, 3, 5}) EXPECT_EQ(SlotParts(alt).back(), '7') << alt;

  w = Position({V(2, '1', "have"), V(2048, '0', "a"), sep, V(2048, '0', "b"), sep, V(2048, '0', "c")}, 1);
  // Code 16 'P' on the middle verb ends the walk over the heads, so alternative 1 is still changed
  // while alternative 5 keeps its base form.
  FirstHomonym(e()->sentence->GetAt(0)->GetAt(3))->grammarCode[16] = 'P';
  SelectModalForm(e(), w, 0, -1);
  EXPECT_EQ(SlotParts(1).back(), '7');
  EXPECT_EQ(SlotParts(5).back(), '1');  // the walk stopped at the marked verb
}

}  // namespace

}  // namespace es_en
