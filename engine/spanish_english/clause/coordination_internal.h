// The coordination pass: the scan record, the rule tables and the words the
// rules share. Internal to the coordination_*.cpp files.
//
// A rule reads the cursor s.pos and may move it to an earlier position (a
// determiner, a dash or a comma taken into the group). It answers how the
// scan goes on: kNextRule (the next rule of the table tries the cursor),
// kNextPosition (the cursor plus one) or kSamePosition (the position that now
// has the cursor's index is examined again from the table's first rule).
// Every helper accepts any position: one that names no word answers "no".
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

// The state of one pass of TranslateCoordination.
struct CoordinationScan {
  int16_t pos = -1;
  // Set by the general noun join through a conjunction; a comma after such a
  // join is not taken for a further coordination until a join without one.
  bool lastJoinByConjunction = false;
};

using CoordinationRule = PhraseStep (*)(CEngine* engine, CoordinationScan& s, int16_t k);

// Guards and their index as the phrase tables have them (phrase_rules.h).
struct CoordinationRuleTable {
  const CoordinationRule* rules = nullptr;
  size_t count = 0;
  const PhraseGuard* guards = nullptr;
  const PhraseRuleIndex* index = nullptr;
};

// What one pass runs: the phrase-structure rules first, then the two scans.
struct CoordinationPasses {
  void (*phraseRules)(CEngine* engine, int16_t k) = nullptr;
  CoordinationRuleTable first, second;
  // Rules of the second scan after its own table (the later rule groups).
  CoordinationRuleTable secondTail;
};

// The built-in passes.
const CoordinationPasses& BuiltInCoordinationPasses();
// TranslateCoordination over the given passes (tests plug their own in).
void TranslateCoordinationWith(CEngine* engine, int16_t k, const CoordinationPasses& passes);

// The rules of the second scan after the than-comparison (lists,
// interrogatives, negative coordination, both-and pairs, the inserted
// copula), in their order.
CoordinationRuleTable SecondScanLaterRules();

// The rule groups in their order, one function per rule, each with its
// guard (phrase_internal.h): what the rule tests before its first change.
#define COORDINATION_NOUN_RULES(X)                                                                \
  X(JoinPairBetweenCommas, Needs(Cur(-1, ","), Cur(0, "n"), Cur(1, "c")))                          \
  X(JoinPairAfterPreposition, Needs(Cur(-1, "p"), Cur(0, "n"), Cur(1, "c")))                       \
  X(AbsorbCommaBeforeConjunction, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "n")))                    \
  X(JoinNouns, Needs(Cur(0, "n"), Cur(1, "/-,c|")))                                               \
  X(JoinUnderPreposition, Needs(Cur(-1, "p"), Cur(1, "/-,c|")))                                   \
  X(JoinTwoSubjects, Needs(Cur(1, "c")))
#define COORDINATION_COMPLEMENT_RULES(X)                                                          \
  X(JoinDeComplementGroup, Needs(Cur(0, "n"), Cur(1, "p")))                                       \
  X(TranslateRange, Needs(Cur(-1, "p"), Cur(0, "n"), Cur(1, "p")))                                 \
  X(JoinAdverbBeforeNoun, Needs(Cur(-2, "c"), Cur(-1, "d"), Cur(0, "nm")))
#define COORDINATION_PRONOUN_RULES(X)                                                             \
  X(TranslateInsertedLike, Needs(Cur(-1, ","), Cur(0, "c"), Cur(1, "nm")))                         \
  X(JoinListAfterLike, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "n")))                               \
  X(JoinNounAndPronoun, Needs(Cur(0, "n"), Cur(1, "/-,c|"), Cur(2, "m")))                          \
  X(JoinPronounPair, Needs(Cur(0, "m"), Cur(1, "/-,c|"), Cur(2, "nm")))
#define COORDINATION_GOVERNMENT_RULES(X)                                                          \
  X(JoinGovernedByLastHead, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "n")))                          \
  X(JoinGovernedNextPreposition, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "n")))                     \
  X(JoinAdjectiveAdverbComplement, Needs(Cur(0, "n"), Cur(1, "d"), Cur(2, "p")))                   \
  X(JoinAdjectiveComplementGroup, Needs(Cur(0, "n"), Cur(1, "p"), Cur(2, "nm")))                   \
  X(JoinLoneAdjectiveComplement, Needs(Cur(0, "a"), Cur(1, "p"), Cur(2, "nm")))
#define COORDINATION_MODIFIER_RULES(X)                                                            \
  X(JoinCoordinatedModifiers, Needs(Cur(0, "av"), Cur(1, "/-,c|")))                               \
  X(JoinModifiersAroundSeparators, Needs(Cur(0, "av"), Cur(1, ","), Cur(2, "/-,c|")))              \
  X(JoinPhrasesOnePreposition, Needs(Cur(-1, "p"), Cur(0, "n"), Cur(2, "p")))                      \
  X(JoinApposition, Needs(Cur(0, "n"), Cur(1, ","), Cur(2, "n")))
#define COORDINATION_THAN_RULES(X)                                                                \
  X(JoinComparativeAdjective, Needs(Alts(0, "a"), Cur(1, "j"), Cur(2, "a")))                       \
  X(JoinComparativeNounThan, Needs(Cur(0, "da"), Cur(1, "n"), Cur(2, "j")))                        \
  X(JoinComparativeThan, Needs(Cur(0, "da"), Cur(1, "j"), Cur(2, "nm")))                           \
  X(JoinComparativeDeterminer, Needs(Alts(0, "s"), Cur(1, "j"), Cur(2, "nm")))                     \
  X(AbsorbCommaAfterSubject, Needs(Cur(1, ",")))                                                  \
  X(JoinDeterminerOfVerbalSubject, Needs(Cur(-1, "s"), Cur(0, "v")))
#define COORDINATION_SECOND_SCAN_RULES(X) X(JoinNounWithComparativeThan, Needs(Cur(0, "nm"), Alts(0, "a"), Cur(1, "j")))

namespace coordination {

using phrase::AltCount;
using phrase::At;
using phrase::AltOf;
using phrase::ClassAt;
using phrase::ClassAtIs;
using phrase::ClassIs;
using phrase::ClassOf;
using phrase::CodeAt;
using phrase::CodeOf;
using phrase::CurrentOf;
using phrase::Exists;
using phrase::FirstAlt;
using phrase::FirstHead;
using phrase::Has;
using phrase::HasAt;
using phrase::HasIn;
using phrase::HasInAt;
using phrase::HeadsEqual;
using phrase::I16;
using phrase::InLevel;
using phrase::IsCommaAt;
using phrase::IsMarkAt;
using phrase::Join;
using phrase::LastAlt;
using phrase::LastHead;
using phrase::LastHeadOf;
using phrase::SemIn;
using phrase::SemInAt;
using phrase::SeparatorAt;
using phrase::Slot;

inline constexpr char kNominalClasses[] = "apnxy";  // semantic classes of persons and other nouns
inline constexpr char kTitleClasses[] = "pxa";
inline constexpr char kNameClasses[] = "nya";
inline constexpr char kMaterialClasses[] = "lgxy";
inline constexpr char kPersonalPronouns[] = "ahij";  // pronoun code 4 of personal pronouns
inline constexpr char kComplementPronouns[] = "fhij";

inline bool NounAt(CEngine* e, int p) { return ClassAtIs(e, p, 'n'); }
inline bool PronounAt(CEngine* e, int p) { return ClassAtIs(e, p, 'm'); }
inline bool NominalAt(CEngine* e, int p) { return NounAt(e, p) || PronounAt(e, p); }
inline bool AdjectiveAt(CEngine* e, int p) { return ClassAtIs(e, p, 'a'); }
inline bool PrepositionAt(CEngine* e, int p) { return ClassAtIs(e, p, 'p'); }
inline bool ConjunctionAt(CEngine* e, int p) { return ClassAtIs(e, p, 'c'); }
inline bool AdverbAt(CEngine* e, int p) { return ClassAtIs(e, p, 'd'); }
inline bool SingleClassAt(CEngine* e, int p) { return Exists(e, p) && HasSingleClassAt(e, I16(p)) != 0; }
inline bool ParticipleAt(CEngine* e, int p) { return Exists(e, p) && IsParticipleAt(e, I16(p)) != 0; }
// Noun code 32 'q': quantities, excluded from most coordinations.
inline bool QuantityAt(CEngine* e, int p) { return HasAt(e, p, 'n', kPosSecondSemantic, 'q'); }
inline bool NounWithoutQuantityAt(CEngine* e, int p) { return NounAt(e, p) && !QuantityAt(e, p); }
// Letter 3 of the first reading of the class, 0 without one.
inline unsigned char ConjunctionCode(CEngine* e, int p) { return CodeAt(e, p, 'c', 3); }
inline unsigned char PrepositionCode(CEngine* e, int p) { return CodeAt(e, p, 'p', 3); }
inline unsigned char SubordinatorCode(CEngine* e, int p) { return CodeAt(e, p, 'j', 3); }
inline unsigned char AdverbCode(CEngine* e, int p) { return CodeAt(e, p, 'd', 3); }
// Letter k of the first reading, whatever its class.
inline unsigned char FirstCode(CEngine* e, int p, int k) {
  return Exists(e, p) ? static_cast<unsigned char>(GetCodeAt(e, I16(p), I16(k))) : 0;
}
inline char RoleAt(CEngine* e, int p) { return Exists(e, p) ? GetRoleAt(e, I16(p)) : '\0'; }
inline bool PluralAt(CEngine* e, int p, char cls) { return Exists(e, p) && CanBePluralAt(e, p, cls) != 0; }
inline bool SingularAt(CEngine* e, int p, char cls) { return Exists(e, p) && CanBeSingularAt(e, p, cls) != 0; }
inline bool WordPlural(CEngine* e, CWord* w, char cls) { return w != nullptr && es_en::CanBePlural(e, w, cls) != 0; }
inline bool WordSingular(CEngine* e, CWord* w, char cls) { return w != nullptr && es_en::CanBeSingular(e, w, cls) != 0; }
inline bool SlotHolds(CEngine* e, int p, int n) { return AltCount(e, p) == n; }
inline int16_t FirstHeadOf(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->second : I16(-1);
}
inline void Link(CEngine* e, int x, int y, int alt) { SetLinkAt(e, I16(x), I16(y), I16(alt)); }
inline void AllowPlural(CEngine* e, int p) { AllowPluralAt(e, I16(p)); }
// Letter k of every reading of the current word at p.
inline void SetLetter(CEngine* e, int p, int k, char ch) { SetCodeAt(e, I16(p), I16(k), ch); }
inline void SetFixed(CEngine* e, int p, PhraseText t) { SetTranslationAt(e, I16(p), PhraseTextOf(t)); }

inline bool Coordinate(CEngine* e, int a, int x, int b, int y) {
  return Exists(e, a) && Exists(e, b) && RunCanCoordinateAlternatives(e, I16(a), I16(x), I16(b), I16(y)) != 0;
}
inline bool Coordinated(CEngine* e, int i, int j) {
  return Exists(e, i) && Exists(e, j) && RunCanBeCoordinated(e, I16(i), I16(j)) != 0;
}

// A government frame counts as found when its subCode is not 0.
inline bool Found(const GovernmentFrame& g) { return g.subCode != 0; }
// G's value goes into the first frame of the first reading of the first word
// at the preposition's position.
void StoreGovValue(CEngine* e, int prep, const GovernmentFrame& g);
// The complement pronoun at p takes the object form.
void MakeObjectForm(CEngine* e, int p);

}  // namespace coordination

namespace coordination {
#define COORDINATION_DECLARE_RULE(name, guard) PhraseStep name(CEngine* e, CoordinationScan& s, int16_t k);
COORDINATION_NOUN_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_COMPLEMENT_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_PRONOUN_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_GOVERNMENT_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_MODIFIER_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_THAN_RULES(COORDINATION_DECLARE_RULE)
COORDINATION_SECOND_SCAN_RULES(COORDINATION_DECLARE_RULE)
#undef COORDINATION_DECLARE_RULE
}  // namespace coordination

}  // namespace es_en
