// The word-class rule of participles: the English form, a particle joined
// in, the participle used as a noun ("one", or after the neuter article),
// and the participle made an adjective inside its noun's group.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/adjective_attachment.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/noun_group_bounds.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_participle.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/valency_frames_match.h"

namespace es_en {

using namespace word_class;

namespace {

// TranslateOne tries three uses in turn and stops at the first that fits: a noun with "one" after
// a confirmed determiner, a noun after the neuter article, and an adjective attached to a noun.
// Before that it sets the verb form and takes in a particle, which can move the position left. The
// test functions only inspect the neighbours; the rewriting is left to JoinParticle, MakeAdjective
// and the noun branches. Only the adjective use returns 1, so 0 does not mean that the word is
// unchanged.
constexpr char kAdjectiveTemplate[] = "a0000000000         ";
// The template is 'a', ten zeros and nine blanks, 20 characters plus the terminator. MakeAdjective
// passes a length of 20, so the two must change together.
static_assert(sizeof kAdjectiveTemplate == 21);
constexpr char kParticipleGovernorVerbs[] = "aISPCvHe123F";

bool Gerund(CEngine* e, int p) { return V(e, p) && IsGerundAt(e, I16(p)) != 0; }
bool Infinitive(CEngine* e, int p) { return V(e, p) && IsInfinitiveAt(e, I16(p)) != 0; }
bool CommaOrConjunction(CEngine* e, int p) { return IsMark(e, p, ',') || Has(e, p, 'c'); }
bool Matches(CEngine* e, int m, char c, int a) { return V(e, m) && CanMatchValencyFrame(e, I16(m), c, I16(a)) != 0; }

// The participle's verb government for the preposition at q has a preposition code.
bool GovernsPrepositionAt(CEngine* e, int p, int q) {
  // The frame starts zeroed, so a lookup that fills nothing in reads as no government; the
  // character '0' counts as none too.
  GovernmentFrame frame = {};
  GetGovernmentAt(e, &frame, I16(p), 'v', I16(q), 0);
  return frame.subCode != 0 && frame.subCode != '0';
}

bool NothingNominalAfter(CEngine* e, int p) {
  if (V(e, FindNounGroupHead(e, I16(p))) || Has(e, p + 1, 'n') || HasCodeIn(e, p, 'v', 3, "sqj")) return false;
  if (Has(e, p + 1, 'a') || Has(e, p + 1, 'e') || Gerund(e, p + 1)) return false;
  // An adjective after a separator also counts as nominal material, so a participle coordinated
  // with an adjective does not become "one".
  return !(V(e, p + 2) && Separator(e, p + 1) && Has(e, p + 2, 'a'));
}

// Walks left over agreeing adjectives until a determiner is met: for article, adjective,
// participle it passes the adjective and accepts the article. An ambiguous word ends the walk with
// false. A gerund needs no agreement with the determiner, but an adjective in between must still
// agree.
bool DeterminerConfirms(CEngine* e, int p) {
  const bool gerund = Gerund(e, p);
  for (int l = p - 1; V(e, l) && Single(e, l); --l) {
    for (char cls : {'t', 's', 'h'})
      if (Has(e, l, cls) && (gerund || Agrees(e, l, cls, p, 'e'))) return true;
    if (!(Has(e, l, 'a') && Agrees(e, l, 'a', p, 'e'))) return false;
  }
  return false;
}

void JoinParticle(CEngine* e, int16_t& p) {
  if (!CodeIs(e, p - 1, 'k', 3, 'x')) return;
  // After a verb of family 1, 2 or 3 the particle's words are not joined to the participle, yet
  // the particle is folded away and code 24 set all the same. TranslateOne later reads that code
  // as the negation.
  if (!(V(e, p - 2) && HasCodeIn(e, p - 2, 'v', kPosVerbFamily, "123"))) JoinWords(e, I16(p - 1), p, p);
  Fold(e, p, p - 1);
  --p;
  SetCodeOfClassAt(e, p, 'v', 24, 'n');
}

bool CoordinatedGerundsFit(CEngine* e, int p) {
  if (HasStarGovernmentFlag2At(e, I16(p)) != 0 || !Gerund(e, p) || !V(e, p + 1)) return true;
  // Stops on the last gerund of the chain: with gerunds at 4, 6 and 8 and separators at 5 and 7, g
  // becomes 8 and a is 9.
  int g = p;
  while (CommaOrConjunction(e, g + 1) && Gerund(e, g + 2)) g += 2;
  const int a = g + 1;
  // A noun group straight after the chain is taken as the gerund's object and rules the adjective
  // out, unless it is a listed pronoun with a verb behind it, which reads as that verb's subject.
  if (FindNounGroupHead(e, I16(a)) != 0 && !(Has(e, g + 2, 'v') && HasCodeIn(e, a, 'm', 4, "ahij"))) return false;
  if (!IsMark(e, a, ',')) return true;
  // Looks for the comma that closes the phrase opened at a, and judges only the first one found. A
  // noun group or pronoun behind it, unless a verb follows, or a preposition the gerund governs,
  // rules the adjective out.
  for (int c = g + 3; V(e, c + 2) && !Delimiter(e, c); ++c) {
    if (!IsMark(e, c, ',')) continue;
    const int m = c + 1;
    if ((FindNounGroupHead(e, I16(m)) != 0 || Has(e, m, 'm')) && !(Has(e, c + 2, 'v') && !Has(e, m, 't'))) return false;
    if (Has(e, m, 'p') && GovernsPrepositionAt(e, p, m)) return false;
    break;
  }
  return true;
}

// Tests 1 to 9 of the adjective use.
bool AdjectiveUseFits(CEngine* e, int p) {
  if ((IsMark(e, p + 1, '"') || IsMark(e, p + 1, '(')) && !Delimiter(e, p + 2)) return false;
  // A preposition after the participle rules the adjective out, except before an infinitive that
  // matches the noun on the left and not the participle.
  if (Has(e, p + 1, 'p') && !(Infinitive(e, p + 2) && Has(e, p - 1, 'n') && !Matches(e, p, 'e', p + 2) &&
                              Matches(e, p - 1, 'n', p + 2) && !GovernsPrepositionAt(e, p, p + 1)))
    return false;
  if (V(e, p + 3) && CommaOrConjunction(e, p + 1) && Has(e, p + 2, 'e') && Has(e, p + 3, 'p')) return false;
  if (Has(e, p + 1, 'd') && !Has(e, p + 2, 'e')) return false;
  if (!CoordinatedGerundsFit(e, p)) return false;
  if (V(e, p + 1) && CanMatchValencyFrame(e, I16(p), 'e', -1) != 0) return false;
  // A naming verb's participle governs the name after it ("llamado Rex"): it stays a verb.
  if (HasCodeIn(e, p, 'v', kPosVerbFamily, "K") && (Has(e, p + 1, 'n') || NullWord(e, p + 1))) return false;
  if (HasCode(e, p + 1, 'n', kPosSecondSemantic, 'q') && !(Single(e, p - 1) && Has(e, p - 1, 't'))) return false;
  if (V(e, p + 2) && Has(e, p + 1, 't') && HasCode(e, p + 2, 'n', kPosSecondSemantic, 'q')) return false;
  // A participle that governs a noun may still be an adjective when the word before it already
  // modifies the noun on the right, so that the participle stands inside that group.
  if (IsGovernedBy(e, I16(p), 'n', -1) != 0) {
    const int n = GroupNoun(e, p, 1);
    if (!V(e, n) || !PreModifier(e, p - 1, n)) return false;
  }
  if (IsGovernedBy(e, I16(p), 'a', -1) != 0) return false;
  // After a comma, a participle followed by a noun, a noun group or an article heads a phrase of
  // its own and stays a verb.
  if (IsMark(e, p - 1, ',') && (Has(e, p + 1, 'n') || HasGroupNoun(e, p + 1, 1) || Has(e, p + 1, 't'))) return false;
  return true;
}

bool NounOk(CEngine* e, int x, int p) {
  return Single(e, x) && Has(e, x, 'n') && (Gerund(e, p) || Agrees(e, x, 'n', p, 'e'));
}

// Test 10: the participle's noun, -1 when the rule ends.
int ParticipleNoun(CEngine* e, int p) {
  int16_t start = -1;
  const int m = FindNounGroupBefore(e, I16(p), start);
  const int o = FindAgreeingNounLeft(e, I16(p), 'a');
  if (V(e, m) && V(e, start - 1) && Has(e, start - 1, 'v')) {
    CHomonym* first = FirstHomonym(W(e, start - 1));
    if (first != nullptr && first->phraseMark[0] != '\0') return -1;
  }
  // When the left noun follows a preposition and a verb of family 1, 2 or 3, both left candidates
  // are passed over and only the noun on the right is tried.
  if (!(V(e, m - 2) && Has(e, m - 1, 'p') && HasCodeIn(e, m - 2, 'v', kPosVerbFamily, "123"))) {
    if (V(e, m) && NounOk(e, m, p)) return m;
    if (V(e, o) && NounOk(e, o, p)) return o;
  }
  const int r = GroupNoun(e, p, 1);
  if (!V(e, r)) return -1;
  // A determiner between participle and noun waives agreement; otherwise the right noun must
  // agree.
  if (!Has(e, p + 1, 't') && !Has(e, p + 1, 's') && !Agrees(e, r, 'n', p, 'e')) return -1;
  // Unless the participle is already inside the right noun's group, a noun on its left or a
  // governing verb just before it, even across one adverb, ends the search.
  if (!PreModifier(e, p - 1, r)) {
    if (HasGroupNoun(e, p, 0) || HasCodeIn(e, p - 1, 'v', kPosVerbFamily, kParticipleGovernorVerbs)) return -1;
    if (V(e, p - 2) && Has(e, p - 1, 'd') && HasCodeIn(e, p - 2, 'v', kPosVerbFamily, kParticipleGovernorVerbs)) return -1;
  }
  return r;
}

void MakeAdjective(CEngine* e, int16_t p, int noun) {
  if (HasCodeIn(e, noun, 'n', kPosSemanticClass, "apnxy"))
    KeepByShortCodeAt(e, p, "\xCD");
  else
    DropByShortCodeAt(e, p, "\xCD", 0);
  SetWordForm(e, p, 7);
  ApplyWellNotBornAt(e, p);
  // Both verb codes are read before the template overwrites them; code 2 then returns to its
  // place, and code 3 moves to position 31 if it is 's', 'q' or 'j'.
  const int f = Code(e, p, 'v', 3), g = Code(e, p, 'v', 2);
  SetGrammarCodeAt(e, p, kAdjectiveTemplate, 20);
  CWord* w = W(e, p);
  if (g != 0) SetAll(w, 2, static_cast<char>(g));
  for (int k : {4, 5, 30}) SetAll(w, k, '0');
  if (f == 's' || f == 'q' || f == 'j') SetAll(w, 31, static_cast<char>(f));
  SetAll(w, 6, 'a');
}

}  // namespace

int16_t TranslateOne(CEngine* e, int16_t& p) {
  if (e == nullptr || !V(e, p)) return 0;
  SetVerbForm(e, p, Gerund(e, p) ? 8 : 7);
  JoinParticle(e, p);
  if (NothingNominalAfter(e, p) && DeterminerConfirms(e, p)) {
    ApplyWellNotBornAt(e, p);
    AddCodedTranslationAt(e, p, I16(transfer::NounStart() + 2), 1, "one", 1);
    MakeNounCopy(e, p, 'x');
    return 0;
  }
  if (CodeIs(e, p - 1, 't', 4, 'o') && !HasGroupNoun(e, p, 1) && CanBe(e, 1, 1, p, 'e')) {
    KeepArticleReadingAt(e, I16(p - 1));
    CopyFeatures(e, W(e, p), W(e, p - 1));
    ApplyWellNotBornAt(e, p);
    // The mark is read before MakeNounCopy turns the word into a noun, since the negated form
    // needs extra codes afterwards.
    const bool negated = FirstHomonym(W(e, p)) != nullptr && FirstHomonym(W(e, p))->grammarCode[24] == 'n';
    MakeNounCopy(e, p, 'l');
    if (negated) {
      SetAll(W(e, p), 34, 't');
      PrependShortCodeCharsAt(e, p, "2");
    }
    return 0;
  }
  if (!AdjectiveUseFits(e, p)) return 0;
  const int noun = ParticipleNoun(e, p);
  if (!V(e, noun)) return 0;
  MakeAdjective(e, p, noun);
  return 1;
}

}  // namespace es_en
