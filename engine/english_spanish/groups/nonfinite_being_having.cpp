// The -ing rules for "being" and "having".
#include "engine/english_spanish/groups/nonfinite_internal.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"

namespace en_es {
namespace ing_rules {

// ---- "being" and "having" --------------------------------------------------------------

constexpr char kAt[] = "enseguida#";

// Adverbs after "being" or "having" become adverbs; "at once" ones get
// "enseguida".
void AdverbAfter(Ing& s, int16_t next) {
  CEngine* e = s.e;
  // A word with '9' at 2 keeps its code and translation here, though the caller still steps past
  // it. The adverb loop in Having makes no such exception.
  if (!s.Is(next, 2, '9')) {
    KeepAdverbTranslations(e, next);
    PutLetter(e, next, 1, 'd');
    if (s.Is(next, 5, '1')) std::strcpy(WordOrDummy(e, next).translation, kAt);
  }
}

// Being ends here when no word precedes "being", or when none of its rules on the preceding word
// applied. An 'e' or 'z' word after "being" is read as its participle, and the words before i then
// decide how the two are grouped. Without such a word the -ing form goes on to Cascade or becomes
// an infinitive.
Out BeingParticiple(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, b = s.b, next = s.Next();
  GroupAnalysis& g = e->groups;
  if (s.In(next, 1, "ez")) {
    SetPrevWordCursor(e, int16_t(i - 1));
    // A word marked 'x' at 16 stays an adjective, and "being" is then left as it is. Otherwise the
    // verb readings are kept, and the transitivity filter runs only when no complement variant
    // could be selected.
    auto participleReadings = [&](bool alsoI) {
      if (s.Is(next, 16, 'x')) {
        KeepAdjectiveTranslations(e, next);
      } else {
        if (alsoI) KeepVerbTranslations(e, i);
        KeepVerbTranslations(e, next);
        if (!g_laterRules.selectComplementVariants(e, next, 5)) g_laterRules.setVerbTransitivity(e, next, ' ', 1);
        g_laterRules.filterVariantsByMarker(e, 0, '=', next);
      }
    };
    // Nothing stands between the bound b and "being": with b = 4 and i = 5, i - 1 is 4. Only
    // "being" is pushed, and since resume is i the participle stays outside this group.
    if (i - 1 <= b) {
      PutLetter(e, i, 9, 'Y');
      PutLetter(e, i, 2, 'g');
      PutLetter(e, i, 12, 't');
      PutLetter(e, i, 14, 'r');
      participleReadings(true);
      PushWordCode(e, i, i, i);
      s.resume = i;
      return Decide(s, "being.participle-at-start", Out::kPushed);
    }
    // Steps back over one 'd' word and then one 'f' word: with i = 8, a 'd' at 7 and an 'f' at 6,
    // prev becomes 5. It may end on b itself, which the next test treats as having no word before.
    int16_t prev = int16_t(i - 1);
    if (s.Is(prev, 1, 'd')) prev = int16_t(prev - 1);
    if (b < prev && s.Is(prev, 1, 'f')) prev = int16_t(prev - 1);
    SetPrevWordCursor(e, prev);
    if (b >= prev || !(s.Is(prev, 2, 'l') || s.Is(prev, 1, 'p') || s.Is(prev, 3, 'r') || s.Is(prev, 1, 'v'))) {
      participleReadings(true);
      PutLetter(e, i, 2, '1');
      PutLetter(e, next, 1, 'e');
      // The new group starts at prev + 1, so the groups of the skipped words must go first or they
      // would be on the stack twice. With i = 8 and prev = 5, two are dropped. This counts on one
      // group for each skipped word; the groupCount test keeps the count from falling below zero.
      for (int c = i - 1 - prev; c > 0 && g.groupCount > 0; --c) --g.groupCount;
      PushWordCode(e, int16_t(prev + 1), next, next);
      s.resume = next;
      return Decide(s, "being.participle-group", Out::kPushed);
    }
    g_laterRules.setWordFormCode(e, i, 1);
    if (s.Is(prev, 9, 'g'))
      g_laterRules.selectVariantByText(e, prev, "\x0F", 0);
    else
      g_laterRules.selectVariantsByMarker(e, prev, '\xFE', 1, nullptr);
    if (s.Is(next, 16, 'x')) {
      KeepAdjectiveTranslations(e, next);
    } else {
      KeepVerbTranslations(e, next);
      g_laterRules.setWordFormCode(e, next, 61);
      if (!g_laterRules.selectComplementVariants(e, next, 5)) g_laterRules.setVerbTransitivity(e, next, ' ', 1);
      g_laterRules.filterVariantsByMarker(e, 0, '=', next);
    }
    // A word with 'l' at 2 that is not a verb joins the group of "being". Once it is a 'd' word,
    // prevIndex steps past it: with i = 8 and prev = 7, prevIndex is 6, one group is dropped and
    // the new one starts at 7.
    if (!s.Is(prev, 1, 'v') && s.Is(prev, 2, 'l')) PutLetter(e, prev, 1, 'd');
    const int16_t prevIndex = s.Is(prev, 1, 'd') ? int16_t(prev - 1) : prev;
    for (int c = i - 1 - prevIndex; c > 0 && g.groupCount > 0; --c) --g.groupCount;
    KeepVerbTranslations(e, i);
    PushWordCode(e, int16_t(prevIndex + 1), i, i);
    // When the participle lies beyond k, the group just pushed gives way to one that starts at i
    // and has the participle as its head.
    if (k < next) {
      char* code = g.ingGroupCode;
      MakeNonFiniteGroupCode(e, next, code);
      code[1256] = 'a';
      code[1248] = 'p';
      RemoveLastGroup(e);
      PushGroup(e, code, i, next);
    }
    s.resume = next;
    return Decide(s, "being.after-preposition-participle", Out::kPushed);
  }
  if (!s.Is(k, 1321, 'i')) {
    g_laterRules.setWordFormCode(e, i, 62);
    if (s.Is(next, 1, 'a')) SetNextWordCursor(e, int16_t(next + 1));
    // The object bounds are cleared before Cascade runs, so that it does not work from an object
    // found earlier.
    s.G1 = s.E1 = s.objEnd = s.objExt = 0;
    PutLetter(e, i, 3, 'R');
    PutLetter(e, i, 4, 'M');
    const int16_t c = g_laterRules.previousWordSkippingModifier(e, i) != 0 ? CountOpenBracketsBefore(e, i) : int16_t(0);
    // Open brackets are discounted before k is compared with the word after sb. With sb = 3, one
    // bracket and k = i = 5, 5 - 1 equals 3 + 1, so sb moves to 4.
    if (k - c == s.sb + 1) s.sb = int16_t(i - 1);
    PutLetter(e, i, 2, '0');
    PutLetter(e, i, 9, 'Y');
    PutLetter(e, i, 12, 't');
    return Cascade(s);
  }
  TranslateIngAsInfinitive(e, i, s.r, s.Prev());
  char* code = g.ingGroupCode;
  std::memcpy(code, e->blankCode, kCodeSize);
  std::memcpy(code, e->words[k].code, kCodeSize);
  // Raw indexes are one below the positions PutLetter takes, so code[1] is position 2. The letters
  // go into the group's copy of word k's code, and the word keeps its own.
  code[1] = 'i';
  code[2] = 'i';
  code[15] = 'Y';
  PushGroup(e, code, i, i);
  s.resume = i;
  return Decide(s, "being.infinitive", Out::kPushed);
}

// The order of the tests matters, since each rule that applies returns. The translation is chosen
// first, then an adverb is stepped over, then the connector case is taken, and only then is the
// preceding word examined. Results of kPushed have pushed a group and set s.resume, while those of
// kEnd push none.
Out Being(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k;
  DropNounReadingAt(e, i);
  // The word after "being" decides between "estar" and "ser": a non-zero result means that it had
  // a variant calling for "estar". This looks at i + 1 itself, before any negation or adverb is
  // skipped.
  const bool estar = g_laterRules.selectVariantByText(e, int16_t(i + 1), "\xB8", 0) != 0;
  const bool perfect = s.Is(k, 1104, 'H');
  if (estar && perfect) {
    SetFixed(e, i, "estando");
    g_laterRules.prependWordToTranslation(e, i, "h", 901, 62);
  } else if (estar) {
    g_laterRules.setWordTranslation(e, i, "est", 907, 62);
  } else if (perfect) {
    SetFixed(e, i, "sido");
    // The stem of "haber" goes in front of "sido", so the fixed text has to be set before it.
    g_laterRules.prependWordToTranslation(e, i, "h", 901, 62);
  } else {
    g_laterRules.filterVariantsByMarker(e, 0, '^', i);
  }
  PutLetter(e, i, 4, 'M');
  // A negation is not the complement: with an 'f' word at i + 1, next is i + 2.
  SetNextWordCursor(e, s.Is(i + 1, 1, 'f') ? int16_t(i + 2) : int16_t(i + 1));
  int16_t next = s.Next();
  // One adverb at most is stepped over here. The increment moves both next and the cursor, so the
  // rules below see the word after the adverb.
  if (s.Is(next, 1, 'd') || s.In(next, 2, "9l")) {
    AdverbAfter(s, next);
    SetNextWordCursor(e, ++next);
  }
  // The infinitive replaces whatever the "ser" or "estar" choice above gave.
  if (s.connector || s.Is(k, 1321, 'i')) {
    g_laterRules.setWordTranslation(e, i, "", 902, 13);
    TranslateIngAsInfinitive(e, i, s.r, s.Prev());
    char* code = e->groups.ingGroupCode;
    CodeUpToNul(e, code, k);
    code[1] = 'i';
    code[2] = 'i';
    code[15] = 'Y';
    code[18] = 't';
    code[13] = 'r';
    PushGroup(e, code, i, i);
    s.resume = i;
    return Decide(s, "being.connector-infinitive", Out::kPushed);
  }
  if (s.Is(next, 1, 'g')) TranslateIngAsAdjective(e, next);
  // Words count from 1, so a result below 1 means that nothing precedes, and the rules below would
  // have no word to test.
  const int16_t prev = g_laterRules.previousWordSkippingModifier(e, i);
  SetPrevWordCursor(e, prev);
  if (prev < 1) return BeingParticiple(s);
  // The governed-preposition gate and rule F.
  const bool placeP = s.Is(prev, 1, 'p') && s.In(prev, 5, "lz") && !Governed(s, prev, s.Code(prev));
  if ((s.Is(prev, 1, 'j') && s.Is(prev, 2, kDegree)) || placeP ||
      (s.Is(prev, 1, '0') && s.Is(prev, 2, 'l') && s.Is(prev, 5, 's') && s.Is(prev, 7, 'k'))) {
    SetFixed(e, prev, "");
    // An emptied preposition keeps its class, while the other words this rule accepts become 'd'
    // words.
    if (!(InSentence(e, prev) && s.Is(prev, 1, 'p'))) PutLetter(e, prev, 1, 'd');
    g_laterRules.setWordFormCode(e, i, 62);
    PutLetter(e, i, 2, 'g');
    PutLetter(e, i, 9, 'Y');
    PutLetter(e, i, 12, 't');
    s.resume = i;
    // With a participle "being" gets its own group and the scan resumes from it. Without one the
    // word is only marked, and no group is pushed.
    if (s.In(next, 1, "ez")) {
      MakeParticipleWord(e, next, i);
      PushWordCode(e, i, i, i);
      return Decide(s, "being.rule-F", Out::kPushed);
    }
    return Decide(s, "being.rule-F", Out::kEnd);
  }
  // The letter at 1197 separates two kinds of the same particle: '\x02' leads to a noun or
  // adjective reading here, '\x04' to a preposition with an infinitive further down.
  if (s.Is(prev, 1, '0') && s.Is(prev, 2, 'l') && s.Is(prev, 1197, '\x02')) {
    g_laterRules.selectVariantByText(e, prev, "\xFE", 0);
    ResolveIngNounOrAdjective(e, i, s.r);
    PutLetter(e, i, 36, 'X');
    return Decide(s, "being.after-particle", Out::kEnd);
  }
  if (s.Is(prev, 2, kDegree) && s.Is(prev, 1081, 'a')) {
    MakeAdverbAt(e, prev);
    if (s.In(next, 1, "ez")) {
      g_laterRules.setWordFormCode(e, next, 61);
      PutLetter(e, next, 1, 'e');
      PutLetter(e, next, 2, '\xE8');
    }
    // Before an adjective "being" leaves no Spanish word; before anything else it keeps an
    // inflected form.
    if (s.Is(next, 1, 'a'))
      SetFixed(e, i, "");
    else
      g_laterRules.setWordFormCode(e, i, 62);
    PutLetter(e, i, 9, 'Y');
    PutLetter(e, i, 2, '0');
    PutLetter(e, i, 12, 't');
    return Decide(s, "being.after-degree", Out::kEnd);
  }
  if (s.Is(prev, 1, '0') && s.Is(prev, 2, 'l') && s.Is(prev, 1197, '\x04')) {
    // The particle before "being" becomes its preposition; "being" the
    // infinitive "ser".
    g_laterRules.selectVariantByText(e, prev, "\x0F", 0);
    // The terminator cuts the code's text after six letters, so nothing of the particle's old code
    // is read on from there as a string.
    std::memcpy(e->words[prev].code, "p00000", 6);
    e->words[prev].code[6] = '\0';
    SelectVerbClass(e, e->words[i].code);
    if (s.In(next, 1, "ez")) g_laterRules.setWordFormCode(e, next, 163);
    char built[kWordFormSize] = {};
    g_laterRules.buildWordForm(e, "", 902, 1, built, 0);
    SetFixed(e, i, built);
    PutLetter(e, i, 1, 'n');
    PutLetter(e, i, 2, 'g');
    PutLetter(e, i, 36, 'X');
    PutLetter(e, i, 8, 'Y');
    return Decide(s, "being.after-particle-infinitive", Out::kEnd);
  }
  // After a possessive, as in "his being" or "John's being", the word is rebuilt as a noun. The
  // template overwrites the first thirty letters, so positions 2, 8 and 9 are written after it;
  // the 'o' it leaves at 9 gives way to 'p'.
  if ((s.Is(prev, 1, 'm') && s.Is(prev, 5, 's')) || (s.Is(prev, 1, 's') && s.Is(prev, 5, 'p')) ||
      (s.Is(prev, 1, 'n') && s.Is(prev, 5, 's'))) {
    PutLetter(e, k, 1138, 'i');
    char* c = e->words[i].code;
    std::memcpy(c, "n00ec000o                     ", 30);
    c[30] = '\0';
    MakeVerbAt(e, i);
    g_laterRules.setWordFormCode(e, i, 700);
    PutLetter(e, k, 1077, '+');
    PutLetter(e, i, 2, 'g');
    PutLetter(e, i, 8, 'Y');
    PutLetter(e, i, 9, 'p');
    // An adverb between the possessive and "being" loses its own group and is taken into this one,
    // which starts right after the possessive.
    if (s.Is(s.Left(), 1, 'd')) {
      RemoveLastGroup(e);
      PushWordCode(e, int16_t(prev + 1), i, i);
      s.resume = i;
      return Decide(s, "being.after-possessive", Out::kPushed);
    }
    return Decide(s, "being.after-possessive", Out::kEnd);
  }
  // Covers "tired of being left": the participle becomes the verbal noun. It has 'p' at 2 while
  // MakeVerbalNoun runs and gets '0' only afterwards. The test prev > 1 makes sure that a word
  // stands before the preposition.
  if (s.Is(prev, 1, 'p') && prev > 1 && s.In(prev - 1, 1, "ae") && s.In(next, 1, "ze")) {
    // The fixed text this rule once wrote with a participle marked 'a' at 114
    // was no Spanish; the -ing word keeps its translation and its place.
    PutLetter(e, next, 1, 'g');
    PutLetter(e, next, 2, 'p');
    MakeVerbalNoun(e, next, s.r, 1);
    PutLetter(e, next, 2, '0');
    PutLetter(e, i, 1, 't');
    return Decide(s, "being.participle-after-preposition", Out::kEnd);
  }
  return BeingParticiple(s);
}

// A participle after "having" gives a perfect, shaped by what stands before: a possessive, a
// preposition or neither. Without a participle the causative is tried first, then the infinitive,
// then the verbal noun after a possessive, and Cascade takes the rest.
Out Having(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, b = s.b;
  GroupAnalysis& g = e->groups;
  SetNextWordCursor(e, s.Is(i + 1, 1, 'f') ? int16_t(i + 2) : int16_t(i + 1));
  int16_t next = s.Next();
  g_laterRules.filterVariantsByMarker(e, 0, 'K', next);
  g_laterRules.selectVariantsByMarker(e, next, 'J', 0, nullptr);
  // The limit keeps the scan near the verb: with k = 5 and next = 6, words 6 and 7 may be taken as
  // adverbs and the loop stops at 8.
  while (next < k + 3 && (s.Is(next, 1, 'd') || s.In(next, 2, "9l"))) {
    KeepAdverbTranslations(e, next);
    PutLetter(e, next, 1, 'd');
    if (s.Is(next, 5, '1')) std::strcpy(WordOrDummy(e, next).translation, kAt);
    SetNextWordCursor(e, ++next);
  }
  const int16_t left = s.Left();
  const bool possessive = (s.Is(left, 1, 's') && s.Is(left, 5, 'p')) || (s.Is(left, 1, 'n') && s.Is(left, 5, 's'));
  if (s.In(next, 1, "ez")) {
    g_laterRules.selectVariantsByMarker(e, i, ']', 1, nullptr);
    if (s.In(next, 2, "61")) PutLetter(e, next, 12, 't');
    // Open brackets are skipped: with i = 7 and one bracket before it, prev is 5.
    const int16_t prev = int16_t(i - CountOpenBracketsBefore(e, i) - 1);
    SetPrevWordCursor(e, prev);
    if (b < prev && possessive) {
      // Chosen while next still has its participle code, but written to position 2 only after the
      // gerund steps, which run with 'p' there. A noun group after the participle gives 'g',
      // unless position 12 holds 'i'; otherwise it is 'n'.
      const char L = (s.NG(next + 1, 0) != 0 && !s.Is(next, 12, 'i')) ? 'g' : 'n';
      DropNounReadingAt(e, next);
      if (s.Is(next, 1, 'z') && s.Is(next, 2, 'i')) g_laterRules.setWordFormCode(e, next, 61);
      PutLetter(e, next, 1, 'g');
      PutLetter(e, next, 2, 'p');
      const char remembered = s.L(next, 9);
      g_laterRules.makeGerundNoun(e, next, 1);
      if (next >= 0 && next < kElementSlots) e->clause.elementHead[next] = next;
      if (remembered != 'E') FixVerbFormFlags(e, next, 1);
      KeepVerbTranslations(e, next);
      PutLetter(e, next, 2, L);
      // The whole perfect is carried by the participle's word, with "haber" put in front of it, so
      // "having" itself is emptied below.
      g_laterRules.prependWordToTranslation(e, next, "h", 901, 700);
      PutLetter(e, k, 1077, '+');
      PutLetter(e, next, 1136, 'H');
      SetFixed(e, i, "");
      PutLetter(e, i, 1, 'a');
      PutLetter(e, i, 2, '0');
      PutLetter(e, i, 1105, 'a');
      PutLetter(e, next, 1140, 'g');
      PutLetter(e, next, 1138, 'i');
      PushWordCode(e, i, next, next);
      s.resume = i;
      return Decide(s, "having.nominal-perfect", Out::kPushed);
    }
    int16_t p = prev;
    if (b < p && (s.Is(p, 1, 'd') || s.Is(p, 2, '9'))) {
      g_laterRules.setVerbTransitivity(e, next, ' ', 1);
      PutLetter(e, next, 1, 'd');
      SetPrevWordCursor(e, p = int16_t(p - 1));
    }
    if (s.Is(p, 1, 'f')) SetPrevWordCursor(e, p = int16_t(p - 1));
    if (b < p && (s.Is(p, 2, 'l') || s.Is(p, 1, 'p') || s.Is(p, 3, 'r'))) {
      g_laterRules.filterVariantsByParadigmRange(e, p, 31999, 32001, '1');
      g_laterRules.setWordFormCode(e, i, 1);
      if (InSentence(e, next) && e->words[next].forms[0] == 1) g_laterRules.setWordFormCode(e, next, 61);
      g_laterRules.selectVariantsByMarker(e, i, ']', 1, nullptr);
      if (s.Is(k - 1, 1, 'f')) g_laterRules.prependWordToTranslation(e, int16_t(i - 1), "no", kFixed, 0);
      for (int c = i - 1 - p; c > 0 && g.groupCount > 0; --c) --g.groupCount;
      // Two groups are pushed, one for "having" from p + 1 and one for the participle from i.
      // Unlike in BeingParticiple, the second does not replace the first.
      PushWordCode(e, int16_t(p + 1), i, i);
      char* code = g.ingGroupCode;
      MakeNonFiniteGroupCode(e, next, code);
      PushGroup(e, code, i, next);
      s.resume = next;
      return Decide(s, "having.after-preposition", Out::kPushed);
    }
    KeepVerbTranslations(e, next);
    g_laterRules.setVerbTransitivity(e, next, ' ', 1);
    // With a word before it the perfect is marked 'H' at 1136 and gets 'g' at 2 only after a
    // comma. At the clause start it gets that 'g' without the 'H'.
    if (b < p) {
      if (s.Is(p, 1, ',')) PutLetter(e, next, 2, 'g');
      PutLetter(e, next, 1, 'g');
      PutLetter(e, next, 1136, 'H');
    } else {
      PutLetter(e, next, 1, 'g');
      PutLetter(e, next, 2, 'g');
    }
    if (!s.In(next, 27, "123456")) PutLetter(e, next, 27, ' ');
    PutLetter(e, next, 1310, 'i');
    int16_t start = i;
    // "Not having" forms one group: the negation's own group is dropped and the new one starts at
    // the negation, so with k = 5 it starts at 4.
    if (s.Is(k - 1, 1, 'f') || (s.Is(k - 1, 1, 'd') && s.Is(k - 1, 3, 'f'))) {
      RemoveLastGroup(e);
      start = int16_t(k - 1);
    }
    PushWordCode(e, start, next, next);
    s.resume = next;
    return Decide(s, "having.perfect", Out::kPushed);
  }
  SetPrevWordCursor(e, int16_t(i - 1));
  // "having the car repaired": the causative rewrite, then the infinitive
  // after a connector or the cascade.
  char templateCode[kCodeSize];
  std::memcpy(templateCode, e->blankCode, kCodeSize);
  std::memcpy(templateCode, "g00000000000000000000000000000", 30);
  // The conversion is tried only when an object was found, since "the car" has to stand between
  // "having" and "repaired".
  if (s.objEnd != 0 && ConvertCoordinatedIngForms(e, i, templateCode)) {
    if (ConnectorFlag(s)) return InfinitiveStep(s, "having.causative-infinitive");
    return Cascade(s);
  }
  if (s.connector || s.Is(k, 1321, 'i')) return InfinitiveStep(s, "having.infinitive");
  // "having to" becomes the noun "necesidad". There is no return here, so the possessive rule or
  // Cascade still follows.
  if (s.Is(k + 1, 1, '=')) {
    PutLetter(e, i, 5, 'd');
    g_laterRules.setWordTranslation(e, i, "necesidad", int16_t(FlexHeaderValue(16) + 152), 1);
    PutLetter(e, i, 18, '\xA4');
  }
  // "His having a car" has no participle, so "having" itself becomes the verbal noun and no group
  // is pushed.
  if (possessive) {
    DropNounReadingAt(e, i);
    PutLetter(e, i, 2, 'p');
    ResolveIngVerbalNoun(e, i, s.r, 0);
    PutLetter(e, k, kPosArticleMark, ' ');
    PutLetter(e, i, 8, 't');
    g_laterRules.setWordFormCode(e, i, 700);
    PutLetter(e, k, 1077, '+');
    PutLetter(e, k, 1138, 'i');
    return Decide(s, "having.verbal-noun", Out::kEnd);
  }
  PutLetter(e, i, 2, 'p');
  return Cascade(s);
}

}  // namespace ing_rules

}  // namespace en_es
