// ArbitrateSubjectAndObject over small fixture levels: the impersonal "hay",
// clitic doubling of an animate subject and its mirror, a word held as both
// subject and object, the two selected entries, the renewed subject search
// and the pronoun subject replaced by the candidate.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/transfer/of_arguments.h"
#include "engine/spanish_english/transfer/subject_candidate_settle.h"
#include "engine/spanish_english/transfer/subject_object_arbitration.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace {

using namespace args_fixture;

void SetSubject(CEngine* e, int i, int16_t w, int16_t p, int16_t v = 0) {
  e->subjects[0][i].word = w;
  e->subjects[0][i].predicatePos = p;
  e->subjects[0][i].predicateVariant = v;
}
void SetObject(CEngine* e, int i, int16_t w, int16_t p, int16_t v = 0) {
  e->objects[0][i].word = w;
  e->objects[0][i].predicatePos = p;
  e->objects[0][i].predicateVariant = v;
}
// The selected entry with a governed position, kind, subject link and marked use.
void SetEntry(ValencySlot* s, int16_t pos, char kind, bool link, bool marked) {
  GovernmentEntry g = EmptyGovernmentEntry();
  GovernedPos(g) = pos;
  EntryKind(g) = kind;
  SubjectLink(g) = link ? 1 : 0;
  MarkedUse(g) = marked ? 1 : 0;
  std::memcpy(static_cast<void*>(s), &g, sizeof g);
}
void NoEntries(CEngine* e) {
  SetEntry(&e->selectedValencyA[0], -1, 0, false, false);
  SetEntry(&e->selectedValencyB[0], -1, 0, false, false);
}

// --- The impersonal "hay" ----------------------------------------------------------

struct HayCase {
  const char* lemma;
  char code130;
  int16_t candidateAfter;
};
constexpr HayCase kHay[] = {{"hay", 'h', -1}, {"haber", 'h', 0}, {"hay", 'e', 0}};

TEST(ArbitrateSubjectAndObjectHay, OnlyTheEntryHayWithTypeHDropsTheCandidate) {
  for (const HayCase& c : kHay) {
    Clause cl({One(Noun('x')), One(Verb({}, {{130, c.code130}}))});
    cl.Level(0, 0, 1, 1, 0);
    NoEntries(cl.e());
    std::strcpy(cl.Reading(1)->lemma, c.lemma);
    ArbitrateSubjectAndObject(cl.e(), 0);
    EXPECT_EQ(cl.e()->candidateGroup[0].word, c.candidateAfter) << c.lemma << " " << c.code130;
  }
}

// The three passes in the order of the clause synthesis's argument loop.
void RunSubjectPasses(CEngine* e, int16_t k, char mode) {
  SettleSubjectCandidate(e, k, mode);
  ArbitrateSubjectAndObject(e, k);
  if (e->candidateGroup[k].word < 0) SettleSubjectCandidate(e, k, mode);
  if (mode != 'X') TranslateOfArguments(e, k);
}

TEST(ArbitrateSubjectAndObjectHay, HayEndsWithoutCandidateWhenTheNounIsItsObjectEntry) {
  // hay(P) libro: the renewed search skips the noun-object entry; without the
  // entry the noun after "hay" is taken again.
  for (const int16_t vb : {int16_t{1}, int16_t{-1}}) {
    Clause cl({One(Verb({}, {{130, 'h'}})), One(Noun('x'))});
    CEngine* e = cl.e();
    cl.Level(0, 0, 1, 0, 1);
    NoEntries(e);
    e->selectedValencyB[0].argumentPos = vb;
    std::strcpy(cl.Reading(0)->lemma, "hay");
    RunSubjectPasses(e, 0, 0);
    EXPECT_EQ(e->candidateGroup[0].word, vb < 0 ? 1 : -1) << vb;
  }
}

// --- Clitic doubling of an animate subject (rules 26, 27) ------------------------------

A AnimateClitic() { return Pronoun('x', 'e', 'o', 'a'); }

TEST(ArbitrateSubjectAndObjectDoubling, DoubledPersonalANounBecomesTheObject) {
  // lo(object) ve(P) a(prep) Juan(subject)
  Clause cl({One(AnimateClitic()), One(Verb({{'A', 4, 'k'}})), One(Prep('a')), One(Noun('p'))});
  cl.Level(0, 0, 3, 1);
  NoEntries(cl.e());
  cl.e()->valency[0][0].argumentPos = -1;
  SetSubject(cl.e(), 0, 3, 1);
  SetObject(cl.e(), 0, 0, 1);
  ArbitrateSubjectAndObject(cl.e(), 0);
  EXPECT_EQ(cl.e()->objects[0][0].word, 3);
  EXPECT_EQ(cl.e()->objects[0][0].subCode, 'k');
  EXPECT_EQ(HasSubject(cl.e(), 0, 0), 0);
}

TEST(ArbitrateSubjectAndObjectDoubling, MirrorKeepsTheObjectWordAndDropsTheSubject) {
  // lo(subject) ve(P) a(prep) Juan(object)
  Clause cl({One(AnimateClitic()), One(Verb({{'A', 4, 'k'}})), One(Prep('a')), One(Noun('p'))});
  cl.Level(0, 0, 3, 1);
  NoEntries(cl.e());
  cl.e()->valency[0][0].argumentPos = -1;
  SetSubject(cl.e(), 0, 0, 1);
  SetObject(cl.e(), 0, 3, 1);
  ArbitrateSubjectAndObject(cl.e(), 0);
  EXPECT_EQ(cl.e()->objects[0][0].word, 3);
  EXPECT_EQ(cl.e()->objects[0][0].subCode, 'k');
  EXPECT_EQ(HasSubject(cl.e(), 0, 0), 0);
}

TEST(ArbitrateSubjectAndObjectDoubling, NoAccusativeGovernmentChangesNothing) {
  Clause cl({One(AnimateClitic()), One(Verb()), One(Prep('a')), One(Noun('p'))});
  cl.Level(0, 0, 3, 1);
  NoEntries(cl.e());
  cl.e()->valency[0][0].argumentPos = -1;
  SetSubject(cl.e(), 0, 3, 1);
  SetObject(cl.e(), 0, 0, 1);
  ArbitrateSubjectAndObject(cl.e(), 0);
  EXPECT_EQ(cl.e()->objects[0][0].word, 0);
  EXPECT_EQ(cl.e()->subjects[0][0].word, 3);
}

// --- A word held as subject and object (rule 4) ----------------------------------------

enum class Settles { kFrameSubject, kFrameObject, kLevelSlotNextVerb, kLevelSlotOtherVerb, kNothing };
struct BothCase {
  Settles how;
  bool subjectAfter, objectAfter;
};
constexpr BothCase kBoth[] = {{Settles::kFrameSubject, true, false},
                              {Settles::kFrameObject, false, true},
                              {Settles::kLevelSlotNextVerb, true, false},
                              {Settles::kLevelSlotOtherVerb, true, true},
                              {Settles::kNothing, true, true}};

TEST(ArbitrateSubjectAndObjectBothRoles, SettledByTheFrameOrByTheNextSubClauseVerb) {
  for (const BothCase& c : kBoth) {
    // perro(subject and object) come(P) ... duerme(verb of the next entry)
    Clause cl({One(Noun('x')), One(Verb()), One(Adverb()), One(Verb())});
    CEngine* e = cl.e();
    cl.Level(0, 0, 3, 1);
    NoEntries(e);
    SetSubject(e, 0, 0, 1);
    SetObject(e, 0, 0, 1);
    e->subClauseCur = 0;
    e->subClauseLast = 1;
    e->subClauses[1].verb = 3;
    e->valency[0][0].argumentPos = -1;
    if (c.how == Settles::kFrameSubject || c.how == Settles::kFrameObject) {
      CWord* w = GetWordAt(e, 1);
      ValencySlot* f = EnsureReadingValencyFrame(e, w, FirstHomonym(w));
      ASSERT_NE(f, nullptr);
      f[0].argumentPos = 2;
      SubjectFlag(f[0]) = c.how == Settles::kFrameSubject ? 1 : 0;
    } else if (c.how != Settles::kNothing) {
      e->valency[0][0].argumentPos = c.how == Settles::kLevelSlotNextVerb ? 3 : 2;
      SubjectFlag(e->valency[0][0]) = 1;
    }
    ArbitrateSubjectAndObject(e, 0);
    EXPECT_EQ(HasSubject(e, 0, -1) != 0, c.subjectAfter) << static_cast<int>(c.how);
    EXPECT_EQ(HasObject(e, 0, -1) != 0, c.objectAfter) << static_cast<int>(c.how);
  }
}

// A clitic held as subject and object stays the subject only when it may be
// one: an animate clitic ("me") or a dative ("les") is no subject.
TEST(ArbitrateSubjectAndObjectBothRoles, AnimateOrDativeCliticIsNoSubject) {
  struct Case {
    char case4, animacy;
    bool subjectAfter;
  };
  for (const Case& c : {Case{'e', 'x', true}, Case{'e', 'a', false}, Case{'b', 'x', false}}) {
    // les(subject and object) hace falta(P) tiempo
    Clause cl({One(Pronoun('x', c.case4, 'o', c.animacy)), One(Verb()), One(Noun('x'))});
    CEngine* e = cl.e();
    cl.Level(0, 0, 2, 1);
    NoEntries(e);
    SetSubject(e, 0, 0, 1);
    SetObject(e, 0, 0, 1);
    ArbitrateSubjectAndObject(e, 0);
    EXPECT_EQ(HasSubject(e, 0, -1) != 0, c.subjectAfter) << c.case4 << c.animacy;
    EXPECT_TRUE(HasObject(e, 0, -1) != 0) << c.case4 << c.animacy;
  }
}

// --- The selected entries (rules 1, 2) -------------------------------------------------

TEST(ArbitrateSubjectAndObjectEntries, BothEntriesValidEmptiesOnlyTheNounEntry) {
  Clause cl({One(Noun('x')), One(Verb()), One({{{'a'}}})});
  CEngine* e = cl.e();
  cl.Level(0, 0, 2, 1);
  SetEntry(&e->selectedValencyA[0], 2, 'a', true, false);
  SetEntry(&e->selectedValencyB[0], 0, 'n', false, false);
  SetSubject(e, 0, 0, 1);
  ArbitrateSubjectAndObject(e, 0);
  EXPECT_EQ(e->selectedValencyB[0].argumentPos, -1);
  EXPECT_EQ(e->selectedValencyA[0].argumentPos, 2);
  EXPECT_EQ(e->subjects[0][0].word, 0);
}

TEST(ArbitrateSubjectAndObjectEntries, RenewedSearchRebuildsSubjectsOnlyWithMarkedUse) {
  for (const bool marked : {false, true}) {
    // perro(subject) come(P) carne(noun entry = candidate)
    Clause cl({One(Noun('x')), One(Verb()), One(Noun('x'))});
    CEngine* e = cl.e();
    cl.Level(0, 0, 2, 1, 2);
    SetEntry(&e->selectedValencyA[0], -1, 0, false, false);
    SetEntry(&e->selectedValencyB[0], 2, 'n', false, marked);
    SetSubject(e, 0, 0, 1);
    e->subjects[0][0].govCode = 'q';
    ArbitrateSubjectAndObject(e, 0);
    if (marked) {
      // The rebuilt subject went to the candidate.
      EXPECT_EQ(HasSubject(e, 0, -1), 0);
    } else {
      // The subject slot is as it was; only the candidate was searched.
      EXPECT_EQ(e->subjects[0][0].word, 0);
      EXPECT_EQ(e->subjects[0][0].govCode, 'q');
      EXPECT_NE(e->candidateGroup[0].word, 2);
    }
  }
}

// --- Subject pronoun replaced by the candidate (rule 32) -------------------------------

TEST(ArbitrateSubjectAndObjectPronounSubject, PersonalCandidateNounChangesNothing) {
  // casa/Juan(candidate) es(P) ello(subject pronoun) ...(object)
  for (const char cls : {'p', 'a', 'n', 'x', 'y'}) {
    Clause cl({One(Noun(cls)), One(Verb({}, {{30, '1'}})), One(Pronoun('d', 'a', 'o', 'i')), One(Noun('l'))});
    CEngine* e = cl.e();
    cl.Level(0, 0, 3, 1, 0);
    NoEntries(e);
    SetSubject(e, 0, 2, 1);
    SetObject(e, 0, 3, 1);
    ArbitrateSubjectAndObject(e, 0);
    EXPECT_EQ(e->subjects[0][0].word, 2) << cls;
    EXPECT_EQ(e->candidateGroup[0].word, 0) << cls;
  }
}

TEST(ArbitrateSubjectAndObjectPronounSubject, PlaceNounCandidateReplacesThePronounSubject) {
  Clause cl({One(Noun('l')), One(Verb({}, {{30, '1'}})), One(Pronoun('d', 'a', 'o', 'i')), One(Noun('l'))});
  CEngine* e = cl.e();
  cl.Level(0, 0, 3, 1, 0);
  NoEntries(e);
  SetSubject(e, 0, 2, 1);
  SetObject(e, 0, 3, 1);
  ArbitrateSubjectAndObject(e, 0);
  EXPECT_EQ(e->subjects[0][0].word, 0);
  EXPECT_EQ(e->candidateGroup[0].word, -1);
}

TEST(ArbitrateSubjectAndObjectRefused, BadLevelAndMissingPredicateChangeNothing) {
  Clause cl({One(Noun('x')), One(Verb({}, {{130, 'h'}}))});
  std::strcpy(cl.Reading(1)->lemma, "hay");
  cl.Level(0, 0, 1, -1, 0);
  ArbitrateSubjectAndObject(cl.e(), 0);
  ArbitrateSubjectAndObject(cl.e(), 7);
  ArbitrateSubjectAndObject(nullptr, 0);
  EXPECT_EQ(cl.e()->candidateGroup[0].word, 0);
}

}  // namespace

}  // namespace es_en
