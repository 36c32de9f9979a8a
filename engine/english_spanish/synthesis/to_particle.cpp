// The main pass's step for the particle "to": a preposition "a", or the
// infinitive group of the verb after it.
#include <cstring>

#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/to_particle.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/synthesis/main_pass_words.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {



enum class ToMode { kPreposition, kParticle, kInfinitive };

bool Finite(CEngine* e, int16_t i) { return InSentence(e, i) && IsFiniteVerbAt(e, i) != 0; }
bool Class7(CEngine* e, int16_t i) { return InSentence(e, i) && HasCodeClass(e, GetWordCode(e, i), '7'); }
char Block7Letter(CEngine* e, int16_t i, int n) { return GetClassBlockAt(e, i, '7')[n - 1]; }
bool Type4From(CEngine* e, int16_t i) { return IsGroupOfType(e, 4, 3, i, 0, 0) != 0; }

// The mode after a 'y' word, and after the verbs the main verb governs.
ToMode ByVerbBefore(CEngine* e, int16_t f) {
  return Has(e, f, 1, 'v') && HasOneOf(e, f, 12, "abx") ? ToMode::kParticle : ToMode::kInfinitive;
}

ToMode ChooseMode(CEngine* e, int16_t w, int16_t f) {
  if (Has(e, w, 1, 'x')) return ToMode::kParticle;
  if (Has(e, w, 1, 'y')) {
    if (Has(e, w + 1, 1, 'p') && Has(e, w + 1, 5, 'h')) return ToMode::kPreposition;
    return ByVerbBefore(e, f);
  }
  if (!Class7(e, w)) {
    if (Has(e, w, 1, 'z')) return HasOneOf(e, w, 2, "q5mi") ? ByVerbBefore(e, f) : ToMode::kParticle;
    if (HasOneOf(e, w, 1, "vi")) return Finite(e, w) ? ToMode::kInfinitive : ToMode::kPreposition;
    return ToMode::kPreposition;
  }
  const bool ninthT = Block7Letter(e, w, 9) == 't';
  if (ninthT && Type4From(e, int16_t(w + 1)) && Finite(e, w) && !Has(e, w, kPosCaseLetter, 'L') && !Has(e, w + 1, kPosQuoteMark, '('))
    return ToMode::kInfinitive;
  if (Has(e, w + 1, 1, 'c') && Finite(e, int16_t(w + 2)) && Type4From(e, int16_t(w + 3))) return ToMode::kInfinitive;
  if (Finite(e, w) && IsGroupOfType(e, 2, 3, w, 0, 0) != 0) {
    const bool nounPair = InSentence(e, w - 2) && GetClassExtBlockAt(e, int16_t(w - 2), 'n')[1] == '=';
    if (!ninthT || (Type4From(e, int16_t(w + 1)) && !Has(e, w + 1, kPosQuoteMark, '(') && !nounPair)) {
      if (Has(e, w + 1, 1, 'p') && Has(e, w + 1, 5, 'h')) return ToMode::kPreposition;
      return ByVerbBefore(e, f);
    }
  }
  return ToMode::kParticle;
}

// The particle as the preposition "a", pushed as a group of its own.
void PushAsPreposition(CEngine* e, int16_t t, bool withText) {
  PutLetter(e, t, 1, 'p');
  PutLetter(e, t, 5, '=');
  if (withText) SetWordTranslation(e, t, "a", kFixedParadigm, 0);
  PushGroup(e, GetWordCode(e, t), t, t);
}

}  // namespace

void MakeParticlePreposition(CEngine* e, int16_t* w, int16_t t) {
  if (e == nullptr || e->words == nullptr || w == nullptr || !InSentence(e, t)) return;
  if (Has(e, *w, 1, 'z'))
    PutLetter(e, *w, 1, 'e');
  else if (InSentence(e, *w))
    DropVerbReadingAt(e, *w);
  PushAsPreposition(e, t, true);
  *w = t;
}

namespace {

bool IsSubtypeHl46Code(CEngine* e, const char* code) {
  const char letter = GetCodeLetter(e, 5, code);
  return letter != 0 && std::strchr("hl46", letter) != nullptr;
}

// The infinitive group from w; answers its last word.
int16_t BuildInfinitiveGroup(CEngine* e, int16_t t, int16_t w) {
  for (int16_t j = int16_t(t + 1); j < w; ++j) {
    if (HasAdverbReading(e, j, 0) != 0)
      MakeAdverbAt(e, j);
    else if (Has(e, j, 1, 'm'))
      MoveWordAfterPronoun(e, j);
  }
  // A noun-or-verb base form ('y') after the particle is the verb too, as a
  // class-7 word is: it then takes the infinitive like any plain verb.
  if (Class7(e, w) || Has(e, w, 1, 'y')) MakeVerbAt(e, w);
  char* code = e->toGroupCode;
  std::memcpy(code, e->blankCode, kCodeSize);
  int16_t s = w, first = w, head = w;
  if (BuildAuxiliaryGroup(e, &s, &first, &head, code, 0x82) == 0) {
    // A lone verb the chain builder does not take: the group is the verb.
    std::memcpy(code, GetWordCode(e, w), kCodeSize);
    first = head = w;
  }
  if (head < first) head = first;
  for (int16_t j = first; j <= head; ++j) {
    if (HasOneOf(e, j, 1, "vieg") || Has(e, j, 1, 'z')) {
      SetWordFormCode(e, j, 1);
      break;
    }
  }
  code[0] = 'i';
  for (int p : {2, 3, 4, 5, 11}) code[p - 1] = '0';
  // The Spanish infinitive has no particle: "to" is left out. A purpose
  // particle ("in order to") keeps its "para", which then stands for the
  // infinitive's preposition.
  if (std::strcmp(e->words[t].translation, "para#") == 0)
    PutLetter(e, t, kPosInfinitivePreposition, 'p');
  else
    SetWordTranslation(e, t, "@", kFixedParadigm, 0);
  int16_t end = head, end2 = head;
  TranslateHayQue(e, t, head, &end, &end2);
  if (first == head && IsSubtypeHl46Code(e, code) && Finite(e, int16_t(head + 1))) {
    MakeVerbAt(e, int16_t(head + 1));
    PutLetter(e, head + 1, 1, 'i');
  }
  GroupAnalysis& g = e->groups;
  return g.groupCount > 0 && g.groupHead[g.groupCount] > head ? g.groupHead[g.groupCount] : head;
}

// Verbs coordinated with a one-word infinitive ("to eat, drink and sleep")
// become infinitives too. Answers the last of them (w when there is none).
int16_t CoordinateInfinitives(CEngine* e, int16_t t, int16_t w) {
  const char particleNext = LetterAt(e, t + 1, 1);
  const bool noVerb5 = particleNext == 'y' || particleNext == 'z' || particleNext == 'n';
  char* code = e->toGroupCode;
  for (;;) {
    int16_t k = int16_t(w + 1);
    int16_t conjunction = 0;
    bool separated = false;
    while (InSentence(e, k) && (Has(e, k, 1, ',') || Has(e, k, 1, 'c'))) {
      if (Has(e, k, 1, 'c')) conjunction = k;
      separated = true;
      ++k;
    }
    // Only a comma or a conjunction links a further infinitive.
    if (!separated) return w;
    while (InSentence(e, k) && Has(e, k, 1, 'd')) {
      if (Has(e, k, 5, 'T')) SetWordTranslation(e, k, "luego", kFixedParadigm, 0);
      ++k;
    }
    if (!InSentence(e, k)) return w;
    if (IsCodePairAt(e, k, "yd") != 0 && GetClassBlockAt(e, k, 'd')[1] == 'p') return w;
    if (!Finite(e, k)) return w;
    const bool verb5 = IsCodePairAt(e, k, "v5") != 0;
    if (verb5 && noVerb5) return w;
    if (conjunction != 0) TranslateConjunctionWord(e, conjunction, w);
    if (verb5) {
      SetWordTranslation(e, k, "h", 909, 1);
    } else {
      MakeVerbAt(e, k);
      SetWordFormCode(e, k, 1);
    }
    CopyVerbFeaturesToGroup(e, code, k);
    int16_t end = k, end2 = k;
    TranslateHayQue(e, t, k, &end, &end2);
    if (IsSubtypeHl46Code(e, code) && Finite(e, int16_t(k + 1))) {
      MakeVerbAt(e, int16_t(k + 1));
      PutLetter(e, k + 1, 1, 'i');
    }
    w = k;
  }
}

}  // namespace

void HandleToParticle(CEngine* e, int16_t* w, int16_t* verbGroupEnd, int16_t) {
  if (e == nullptr || e->words == nullptr || w == nullptr || !InSentence(e, *w)) return;
  GroupAnalysis& g = e->groups;
  int16_t t = *w;
  // 1. An adverb of a pre-verb kind goes behind the particle.
  if (Has(e, t - 1, 1, 'd') && Has(e, t - 1, 3, 'f')) {
    SwapWords(e, int16_t(t - 1), t);
    t = int16_t(t - 1);
    if (g.groupCount > 0) --g.groupCount;
  }
  // 2. The word the particle governs.
  int16_t v = int16_t(t + 1);
  if (IsCodePairAt(e, v, "0c") != 0 && Finite(e, int16_t(v + 1))) {
    BuildAdverbialGroup(e, &v, g.previousClauseEnd, &g.pendingMark, &g.pendingValue, 0, 0);
    if (IsCodePairAt(e, v, "cc") != 0) ++v;
  } else if (HasAdverbReading(e, v, 0) == 0 || HasOneOf(e, v, 2, "q\xA1") || HasVerbReading(e, v) != 0) {
    if (Has(e, v, 1, 'm') && Has(e, v, 7, 'r')) ++v;
    if (HasOneOf(e, v, 1, "f\"")) ++v;
  } else if (!Class7(e, int16_t(v + 1))) {
    ++v;
  }
  if (!InSentence(e, v)) v = int16_t(t + 1);
  const int16_t f = int16_t(t - 1);
  switch (InSentence(e, v) ? ChooseMode(e, v, f) : ToMode::kPreposition) {
    case ToMode::kPreposition:
      PushAsPreposition(e, t, !Has(e, t + 1, 1, ':'));
      *w = t;
      break;
    case ToMode::kParticle:
      MakeParticlePreposition(e, &v, t);
      *w = t;
      break;
    case ToMode::kInfinitive: {
      char second = LetterAt(e, v, 2);
      if (IsCodePairAt(e, v, "g3") != 0 || IsCodePairAt(e, v, "y6") != 0 || IsCodePairAt(e, v, "x6") != 0)
        second = '0';
      int16_t last = BuildInfinitiveGroup(e, t, v);
      if (last == v && second != '1' && second != '6') last = CoordinateInfinitives(e, t, v);
      *w = last;
      if (verbGroupEnd != nullptr) *verbGroupEnd = last;
      break;
    }
  }
  // 7. The head of an infinitive group takes the mark of its first word.
  if (g.groupCount > 0) {
    const int16_t first = g.groupStart[g.groupCount];
    const int16_t head = g.groupHead[g.groupCount];
    if (first < head && Has(e, head, 1, 'i') && InSentence(e, first))
      PutLetter(e, head, 1313, LetterAt(e, first, 1313));
  }
}

}  // namespace en_es
