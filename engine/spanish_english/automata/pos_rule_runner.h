// The runner of the score tables whose rules keep state between rows (the
// verb, noun and minor-class scores): a context derived from CScoreContext
// carries the positions a function computes before its rules and the score
// so far, and a row may name its weight, choose it, or grade it by
// subject-verb agreement.
//
//   constexpr PosRule<CMyContext> kRules[] = {
//       Rule<CMyContext>(0, [](CMyContext& c) { return c.Is(c.p + 1, 'n'); }),
//       Graded<CMyContext>(9, [](CMyContext& c) { return c.Agreement(c.p - 1, c.p); }),
//   };
//
// A walk that picks one of several indexes, or adds more than one, is a
// holds function that adds through Add or AddGraded itself and answers false.
#pragma once

#include <cstdint>
#include <span>

#include "engine/spanish_english/automata/rule_vocabulary.h"
#include "engine/spanish_english/core/code_positions.h"

namespace es_en {

// The auxiliary kinds (verb code position 130) of the verbs that go with a
// participle and with a gerund.
inline constexpr const char* kAuxSet1 = "aISPCvHe123F";
inline constexpr const char* kAuxSet2 = "aIQSPCATE56Dve43F";

// The context every stateful score table extends.
struct CScoreContext : CRuleContext {
  CScoreContext(CEngine* engine, int16_t position, int row, int16_t direction)
      : CRuleContext(engine, position), row(row), direction(direction) {}

  const int row;            // the row of the rule weights
  const int16_t direction;  // training direction
  int32_t sum = 0;          // the score so far

  // Adds the weight at index (ignored outside the row) with the training.
  void Add(int index);
  // Graded weighting by a subject-verb agreement answer t: 0 adds nothing,
  // 1 the full weight, 2 half of it (as an integer) while the window has no
  // accented letter and nothing while it has one. The weight trains whenever
  // t is not 0.
  void AddGraded(int index, int t);
  // TestSubjectVerbAgreement(subject, verb); 0 when either does not exist.
  int Agreement(int subject, int verb) const;

  // --- Common tests over the services --------------------------------------
  int Prep3(int q) const { return Code(q, 'p', 3); }
  // The government frame of q in class cls for the preposition at r is not empty.
  bool GovernmentFinds(int q, char cls, int r) const;
  bool NextPrepGovernmentFinds(int q, char cls) const;
  bool GovernedBy(int governor, char kind, int pos) const;
  bool CanMatchFrame(int q, char cls) const;
  // The valency frame of q fills a valid position.
  bool ValencyFrameFills(int q) const;
  int ValencyFramePosition(int q) const;
  bool StarFlag2(int q) const;
  bool NonFinite(int q) const;
  int GroupStart(int noun) const;
  int GroupEnd(int noun) const;
  int GroupHead(int q) const;
  int OpenerBefore(int q) const;
  int NextVerbOrOpener(int q, int mode) const;
  int GoverningWordPos(int q, char kind) const;
  bool Coordinated(int a, int b) const;
  bool SameSemClass(int q, int r) const;
  bool PersonsMatch(int q, int r) const;
  // The lemma of q's first reading of class cls starts with an upper-case letter.
  bool LemmaCapitalised(int q, char cls) const;
  // Some noun reading of q has its semantic class letter in set.
  bool Sem(int q, const char* set) const { return SomeCodeIn(q, 'n', kPosSemanticClass, set); }
  bool NounOrPronoun(int q) const { return Is(q, 'n') || Is(q, 'm'); }
  // Some verb reading of q has letter at code position 130 (the auxiliary kind).
  bool Aux(int q, char letter) const { return SomeCode(q, 'v', kPosVerbFamily, letter); }
  bool AuxIn(int q, const char* set) const { return SomeCodeIn(q, 'v', kPosVerbFamily, set); }
  // Code position 1 of q's first reading is 'U' (a name reading).
  bool Code1U(int q) const;
  // The mark at q is the quote mark and opens (code position 2 '(').
  bool OpeningQuote(int q) const;
  // The lemma of q's first reading of class cls exists and starts with a
  // lower-case letter or none.
  bool LemmaLowerCase(int q, char cls) const;
  // The verb reading of code position 130 '2' at P that the noun rules and the
  // verb rules share: no verb, a participle or an infinitive before the noun,
  // or a pronoun or a noun group after it.
  bool ModalBeforeNounAtP() const;
  // Some reading of q, of any class, has a blank at code position 406.
  bool AnyWordCode406Blank(int q) const { return SomeCode(q, 'X', 406, ' '); }
  // P stands after a verb as a comparative adjective (code position 31 'q')
  // before the comparison's "que" (subordinator letter 3 'e'): "es mayor que
  // el gato" compares; the "que" opens no relative clause of a noun.
  bool ComparativeBeforeThan() const {
    return Is(p - 1, 'v') && SomeCode(p, 'a', 31, 'q') && Code(p + 1, 'j', 3) == 'e';
  }
};

template <class Ctx>
struct PosRule {
  int16_t weight;
  bool (*holds)(Ctx& c) = nullptr;
  int16_t (*choose)(Ctx& c) = nullptr;  // the index itself, -1 none
  int (*grade)(Ctx& c) = nullptr;       // a TestSubjectVerbAgreement answer
};

template <class Ctx>
constexpr PosRule<Ctx> Rule(int16_t weight, bool (*holds)(Ctx&)) { return {weight, holds, nullptr, nullptr}; }
template <class Ctx>
constexpr PosRule<Ctx> Chosen(int16_t (*choose)(Ctx&)) { return {-1, nullptr, choose, nullptr}; }
template <class Ctx>
constexpr PosRule<Ctx> Graded(int16_t weight, int (*grade)(Ctx&)) { return {weight, nullptr, nullptr, grade}; }

// Tries every row in order and answers the score.
template <class Ctx>
int RunPosRules(Ctx& c, std::span<const PosRule<Ctx>> rules) {
  for (const PosRule<Ctx>& rule : rules) {
    if (rule.grade != nullptr) c.AddGraded(rule.weight, rule.grade(c));
    else if (rule.choose != nullptr) c.Add(rule.choose(c));
    else if (rule.holds(c)) c.Add(rule.weight);
  }
  return c.sum;
}

}  // namespace es_en
