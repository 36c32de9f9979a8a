// The -ing rules inside a clause (entry and nominal neighbours), the early
// rules and the subclass rules.
#include "engine/english_spanish/groups/nonfinite_internal.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"

namespace en_es {
namespace ing_rules {

// ---- Inside a clause: entry and nominal neighbours -----------------------------------

// The -ing word after a nominal word (the left word without 's' at 5).
Out NominalObjectRules(Ing& s) {
  // Tests run from the most specific left neighbour to the following word. Every path returns, and
  // a word that no test claims ends as noun or adjective on the last line.
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx, prev = s.Prev();
  const int16_t left = s.Left();
  // A left word with one of these marks takes an infinitive. The word at i - 1 becomes the cursor
  // and is also passed on as the governing word, before the time-noun and object tests can claim
  // it.
  if (s.In(left, 6, "\xE4+") || s.Is(left, 7, '\'')) {
    SetPrevWordCursor(e, int16_t(i - 1));
    return InfinitiveAfter(s, int16_t(i - 1), "inside.noun.infinitive");
  }
  // A time noun before the -ing word: the Spanish gerund.
  if (GetClassBlock(e, s.Code(left), 'n')[3] == 't' && !s.Is(nx, 1, 'z')) {
    const ClauseWorkspace& c = e->clause;
    // With predicateCount 2 this reads predicates[1]. With no predicate g stays 0, and groupHead
    // is then not read, so head is 0 too.
    const int16_t g = c.predicateCount > 0 ? c.predicates[c.predicateCount - 1] : int16_t(0);
    const int16_t head = g > 0 && g < kGroupSlots ? e->groups.groupHead[g] : int16_t(0);
    // Either the last predicate's head carries 't' at 14, or the -ing word lacks 'a' at 7 and its
    // noun block lacks 'n' at index 42. If neither holds, the word goes on to the tests below.
    if (s.Is(head, 14, 't') || (!s.Is(i, 7, 'a') && GetClassExtBlock(e, s.Code(k), 'n')[42] != 'n'))
      return Gerund(s, "inside.noun.time-gerund");
  }
  if (s.Is(left, 2, 'g')) {
    if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "inside.noun.verbal-noun");
    SetPrevWordCursor(e, int16_t(i - 1));
    // The rule name is stored by hand here because VerbObjectSteps takes no name, unlike the
    // helpers the other branches call.
    s.e->groups.ingRule = "inside.noun.verb-object";
    return VerbObjectSteps(s);
  }
  if (s.Is(i, 2, 'r')) {
    // The full stop is tested before the gerund rule and the comma after it. So with 'i' at 13,
    // the word before "." is a noun or adjective, but before "," it is a gerund.
    if (s.Is(nx, 1, '.')) return NounOrAdjective(s, "inside.noun.r.before-stop");
    if (s.Is(i, 13, 'i') || (s.Is(left, 1, 'm') && s.In(left, 7, "Pp"))) return Gerund(s, "inside.noun.r.gerund");
    if (s.In(nx, 1, ",.")) return NounOrAdjective(s, "inside.noun.r.before-stop");
    if (s.Is(left, 1, 'n') && s.Is(left, 4, 'm')) {
      // The verb counts as intransitive only when objEnd is 0 and, if position 3 is 'r', NG also
      // finds nothing from the next word on.
      if (s.objEnd == 0 && (!s.Is(i, 3, 'r') || s.NG(i + 1, 0) == 0)) return Intransitive(s, "inside.noun.r.verb");
      return Transitive(s, "inside.noun.r.verb");
    }
    // Noun or adjective needs three things at once: a feature score on the next word, no 'n' or
    // 'a' at k - 2, and a left word that is not animate.
    if (!(NounFeatureScore(e, int16_t(i + 1)) == 0 || s.In(k - 2, 1, "na") || Animate(e, int16_t(i - 1))))
      return NounOrAdjective(s, "inside.noun.r.noun-or-adjective");
    // If this fails too, a word with 'r' at 2 is still undecided and goes through the
    // following-word tests below.
    if (*s.X == s.b) return Transitive(s, "inside.noun.r.verb");
  }
  if (s.In(nx, 1, "tasnmzehxy0\xAF")) {
    const int16_t n1 = int16_t(k + 1);
    const int16_t second = s.Second();
    if (s.Is(left, 1, 'n')) {
      // Becomes false when the next word is one of four weak objects: 'e' or 'z' with no support
      // behind it, 'a' with G1 at 0 and no 'p' at 5, 'd' with j, v or c at 2, or one of two kinds
      // of '0'.
      const bool oneWordObject =
          (!s.In(n1, 1, "ez") || s.NG(i + 2, 64) != 0 ||
           (ProbeVerbChain(e, 1, 0, int16_t(i + 2), int16_t(i + 3)) != 0 && s.Is(n1, 5, 'd'))) &&
          (!s.Is(n1, 1, 'a') || s.G1 != 0 || s.Is(n1, 5, 'p')) && !(s.Is(n1, 1, 'd') && s.In(n1, 2, "jvc")) &&
          !(s.Is(n1, 1, '0') && s.Is(n1, 2, '9') && !s.In(n1, 11, "oh")) &&
          !(s.Is(n1, 1, '0') && s.Is(n1, 2, 'p') && s.Is(n1, 13, '2'));
      // A 'c' or comma at k + 2 followed by a word with an adjective reading, as in a pair of
      // joined modifiers, blocks the intransitive answer. InSentence comes before
      // HasAdjectiveReading so that i + 3 is asked about only when it exists.
      if (!oneWordObject && s.NG(i + 2, 32) == 0 &&
          (k + 3 >= second || !s.In(k + 2, 1, "c,") || !InSentence(e, int16_t(i + 3)) ||
           HasAdjectiveReading(e, int16_t(i + 3)) == 0)) {
        // k + 2 < second leaves at least one word between the next word and second, so k + 2 can
        // be examined for a comma or a 'p'.
        if (!s.Is(i, 7, 'b') && !s.In(i, 3, "Rrd") && s.In(nx, 1, "ze") && k + 2 < second) {
          if (!s.Is(i, 12, 'i') || s.Is(k + 2, 1, ',')) return NounOrAdjective(s, "inside.noun.intransitive-test");
          if (k + 3 < second && s.Is(k + 2, 1, 'p') && s.Is(k + 3, 1, ','))
            return NounOrAdjective(s, "inside.noun.intransitive-test");
        }
        if (s.Is(nx, 1, 'z') && (GetClassExtBlock(e, s.Code(k), 'n')[42] == 'n' || s.Is(nx, 2, '6')))
          return NounOrAdjective(s, "inside.noun.intransitive-test");
        // Position 9 becomes 's' only when the selection reports a result; the word is
        // intransitive either way.
        if (g_laterRules.selectVariantByText(e, i, "\x05", 0) != 0) PutLetter(e, i, 9, 's');
        return Intransitive(s, "inside.noun.intransitive-test");
      }
    }
    // A noun on the left and a 'z' word on the right need one more sign, such as a verb chain
    // after it, before that 'z' word counts as the verb. The -ing word is then not given an object
    // and ends as noun or adjective.
    const bool verbAfter = s.Is(left, 1, 'n') && s.Is(nx, 1, 'z') &&
                           (s.Is(nx, 12, 'i') || s.Is(k + 2, 1, 'm') || s.NG(i + 2, 64) != 0 ||
                            ExtendPrepositionalGroup(e, int16_t(i + 2)) != 0 ||
                            ProbeVerbChain(e, 1, 0, int16_t(i + 2), int16_t(i + 3)) != 0);
    if (!verbAfter && !(s.In(i, 12, "ix") && s.Is(nx, 1, 'm') && s.Is(nx, 7, 'r'))) {
      if (GetClassBlock(e, s.Code(nx), 'n')[3] == 't') return Intransitive(s, "inside.noun.object-verb");
      if (NounFeatureScore(e, int16_t(i + 1)) == 0) {
        // The next word has no noun features here. The gerund is left only for a word with Has114
        // and without CodeHasAAt115 whose left neighbour has none of the listed letters at 7.
        if (!Has114(s) || CodeHasAAt115(e, s.Code(i)) || (s.Is(left, 1, 'n') && s.In(left, 7, "p\xA3xS")) ||
            (s.Is(left, 1, 'm') && s.In(left, 7, "Pp")))
          return Transitive(s, "inside.noun.object-verb");
        return Gerund(s, "inside.noun.object-gerund");
      }
    }
    return NounOrAdjective(s, "inside.noun.noun-or-adjective");
  }
  // 'Z' at 1136 is the mark InClause reads as passive. A next word that carries it skips the
  // switch and makes this word a noun or adjective.
  if (!(s.Is(nx, 1, 'g') && s.Is(nx, 4, 'M')) && !s.Is(nx, 1136, 'Z')) {
    // A case that returns has decided; a case that breaks leads to the noun-or-adjective answer at
    // the end.
    switch (s.C(nx)) {
      case '0':
        if (s.Is(nx, 2, 'c')) return Transitive(s, "inside.noun.before-particle");
        break;
      case '=':
        // Before '=' with a finite verb right behind it, the word keeps its verb reading, and no
        // transitive or intransitive helper runs.
        if (IsSubtypeDymh45D(e, s.Code(i)) && IsFiniteVerbAt(e, int16_t(i + 2)) != 0) {
          KeepIngVerbReading(e, i, s.r);
          return Decide(s, "inside.noun.before-to", Out::kEnd);
        }
        // Without 't' at 12 the word is intransitive. With 't', an 'f' at 9 makes it transitive,
        // and otherwise only a pronoun-like 'm' or a marked noun before it gives intransitive.
        if (!s.Is(i, 12, 't')) return Intransitive(s, "inside.noun.before-to");
        if (s.Is(i, 9, 'f')) return Transitive(s, "inside.noun.before-to");
        if (s.Is(prev, 1, 'm') ||
            (s.Is(prev, 1, 'n') && (s.Is(prev, 6, '\x1C') || s.Is(prev, 28, 'N') || s.Is(prev, 7, 'p'))))
          return Intransitive(s, "inside.noun.before-to");
        break;
      case 'c':
        if (s.Is(k + 2, 1, 'g') && s.Is(k + 3, 1, 'n')) return Adjective(s, "inside.noun.before-conjunction");
        break;
      case 'd':
        if (!s.In(k + 2, 1, ".:;,v!p")) return Transitive(s, "inside.noun.before-adverb");
        return Intransitive(s, "inside.noun.before-adverb");
      case 'j':
        if (!s.Is(i, 10, '0')) return Transitive(s, "inside.noun.before-connector");
        break;
      case 'p': {
        if (s.Is(i, 4, 'M')) return Intransitive(s, "inside.noun.before-preposition");
        // A noun with none of the three marks is plain. Together with 't' at 12 it leaves the word
        // to the noun-or-adjective default.
        const bool plainNoun = s.Is(prev, 1, 'n') && !s.Is(prev, 6, '\x1C') && !s.Is(prev, 28, 'N') && !s.Is(prev, 7, 'p');
        if ((s.Is(i, 12, 't') && plainNoun) || !s.In(prev, 1, "mn")) break;
        if (!s.Is(nx, 5, 'h') || s.In(i, 9, "fb")) return Intransitive(s, "inside.noun.before-preposition");
        break;
      }
      default:
        if (s.Is(i, 2, 'r')) return Transitive(s, "inside.noun.verb");
        break;
    }
  }
  return NounOrAdjective(s, "inside.noun.noun-or-adjective");
}

// Tries the clause boundary first, then the passive readings, the nominal left neighbour and the
// 'i' at 13, and gives what is left to BackwardScan. The order matters because a passive word can
// also have a nominal neighbour.
Out InClause(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, prev = s.Prev();
  const int16_t left = s.Left();
  // k + 1 > 1 rules out k = 0, so a boundary value of 1 is not taken for the end of the clause.
  if (s.NextBoundary() == k + 1 && k + 1 > 1) {
    // "while waiting.": the adverbial clause of the connector.
    if (AfterTimeConnector(s)) return Adverbial(s, "inside.before-boundary.time-connector");
    return NounOrAdjective(s, "inside.before-boundary");
  }
  if (s.Is(left, 1, 'n') && s.Is(left, 7, '\xE4') && !s.Is(i, 9, 'i')) return Adverbial(s, "inside.after-noun-adverbial");
  const bool passive = s.Is(i, 1136, 'Z');
  if (passive && prev > 0) {
    if ((s.Is(left, 1, 'j') && s.Is(left, 2, kDegree)) ||
        (s.Is(left, 1, 'p') && s.Is(left, 5, 'l') && !Governed(s, prev, s.Code(left))) ||
        (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'z') && !Governed(s, prev, s.Code(prev))) ||
        (s.Is(left, 2, 'l') && s.Is(left, 1197, '\x02'))) {
      SetFixed(e, prev, "");
      // A 'p' keeps its class; other words in this position are recoded as 'd'.
      if (!s.Is(prev, 1, 'p')) PutLetter(e, prev, 1, 'd');
      return Gerund(s, "inside.passive-after-place");
    }
    if (s.Is(left, 2, kDegree) && s.Is(left, 1081, 'a')) {
      MakeAdverbAt(e, prev);
      return Transitive(s, "inside.passive-after-degree");
    }
    if ((s.Is(prev, 1, 'm') && s.Is(prev, 5, 's')) || (s.Is(prev, 1, 's') && s.Is(prev, 5, 'p'))) {
      ResolveIngNounOrAdjective(e, i, s.r);
      PutLetter(e, i, 1138, 'i');
      if (s.Is(left, 1, 'd')) {
        // The last group is removed before the push, so the new one from prev + 1 to i takes in
        // the adverb instead of standing beside it. resume tells the main pass to go on from i.
        RemoveLastGroup(e);
        PushWordCode(e, int16_t(prev + 1), i, i);
        s.resume = i;
        return Decide(s, "inside.passive-after-possessive", Out::kPushed);
      }
      return Decide(s, "inside.passive-after-possessive", Out::kEnd);
    }
    if (s.Is(left, 2, 'l') && s.Is(left, 1197, '\x04')) {
      g_laterRules.selectVariantByText(e, prev, "\xFE", 0);
      return NounOrAdjective(s, "inside.passive-after-particle");
    }
  }
  // The pronoun test looks past a modifier, while nominalLeft looks at the left neighbour itself,
  // so the two can point to different words.
  const int16_t pm = g_laterRules.previousWordSkippingModifier(e, i);
  const bool pronounCase = s.Is(pm, 1, 'm') && s.Is(pm, 1170, 'b');
  // Nouns and 'm' words need no 'r' at 9 and no list mark, 'x' and 'y' words need no 'y' at 5, and
  // 'r' at 3 excludes all four classes.
  const bool nominalLeft = ((s.In(left, 1, "nm") && !s.Is(left, 9, 'r') && !s.In(left, kPosListMark, ".\"N")) ||
                            (s.In(left, 1, "xy") && !s.Is(left, 5, 'y'))) &&
                           !s.Is(left, 3, 'r');
  if (nominalLeft || pronounCase) {
    // pronounCase wins over passive: a passive word after such a pronoun is handled here and not
    // by the passive tests further down.
    if (!passive || pronounCase) {
      if (s.Is(left, 5, 's') && !pronounCase) {
        if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "inside.after-possessive.verbal-noun");
        if (s.In(i, 2, "f3")) return Adjective(s, "inside.after-possessive.adjective");
        // With E1 set and 'i' at 12, the adjective is chosen if Has114 fails or G1 is animate.
        // Otherwise the word is settled as a noun and the G1 test below is not reached.
        if (s.E1 != 0 && s.Is(i, 12, 'i')) {
          if (!Has114(s) || Animate(e, s.G1)) return Adjective(s, "inside.after-possessive.adjective");
          return NounOrAdjective(s, "inside.after-possessive.noun");
        }
        if (s.G1 != 0 && ((CodeHasIAt115(e, s.Code(i)) && Animate(e, s.G1)) || (s.In(s.A1, 1, "vz") && s.Is(i, 2, 'f'))))
          return Adjective(s, "inside.after-possessive.adjective");
        return NounOrAdjective(s, "inside.after-possessive.noun");
      }
      if (pronounCase) {
        // Both nominal readings go before the transitivity is set, so the word after the pronoun
        // is left to its verb readings.
        DropAdjectiveReadingAt(e, i);
        DropNounReadingAt(e, i);
        // ' ' is passed when G1 or G2 found something after the word and '1' when both are 0.
        g_laterRules.setVerbTransitivity(e, i, (s.G1 != 0 || s.G2 != 0) ? ' ' : '1', 1);
        PutLetter(e, i, 2, '0');
        return Decide(s, "inside.after-pronoun", Out::kEnd);
      }
      return NominalObjectRules(s);
    }
    // Only a passive word with a nominal neighbour and no pronoun before it gets this far, since
    // each branch above returns.
    if (s.Is(prev, 5, 's')) {
      ResolveIngNounOrAdjective(e, i, s.r);
      PutLetter(e, k, 1138, 'i');
      return Decide(s, "inside.passive-noun", Out::kEnd);
    }
    // prev > 1 keeps the look at prev - 1 inside the sentence.
    if (prev > 1 && s.Is(prev, 1, 'm') && s.Is(prev, 5, '3') && s.Is(prev - 1, 1, 'v'))
      return NounOrAdjective(s, "inside.passive-noun");
    if (!(s.Is(left, 1, 'n') && s.Is(left, 2, 'g'))) return Intransitive(s, "inside.passive-verb");
    return InfinitiveAfter(s, int16_t(i - 1), "inside.passive-infinitive");
  }
  // With 'i' at 13 the left word alone decides: 't' or 'a' gives a noun or adjective, 'p' or 'l'
  // at 2 a verbal noun, and anything else a gerund.
  if (s.Is(i, 13, 'i')) {
    if (s.In(left, 1, "ta")) return NounOrAdjective(s, "inside.13i.noun");
    if (!s.Is(left, 1, 'p') && !s.Is(left, 2, 'l')) return Gerund(s, "inside.13i.gerund");
    return VerbalNounLookUp(s, "inside.13i.verbal-noun");
  }
  return BackwardScan(s);
}

// Sets the cursor and selects the 'K' variants first, because both branches then work on that
// state.
Out Cascade(Ing& s) {
  CEngine* e = s.e;
  const int16_t k = s.k;
  SetPrevWordCursor(e, g_laterRules.previousWordSkippingModifier(e, s.i));
  g_laterRules.selectVariantsByMarker(e, s.i, 'K', 0, nullptr);
  // With sb = 4 the word opens the clause at k = 5, at k = 6 if word 5 is 'f', and at k = 7 if
  // words 5 and 6 are each 'd' or 'f'. A single 'd' at word 5 does not count for k = 6.
  const bool opens = s.sb == k - 1 || (k == s.sb + 2 && k >= 2 && s.Is(k - 1, 1, 'f')) ||
                     (k > 2 && k == s.sb + 3 && s.In(k - 1, 1, "df") && s.In(k - 2, 1, "df"));
  return opens ? ClauseStart(s) : InClause(s);
}

// ---- Early rules ---------------------------------------------------------------------

Out RuleN0(Ing& s) {
  // Applies to the word with '1' at 2 and turns it into a noun with the translation "ser" when its
  // surroundings show a nominal use.
  CEngine* e = s.e;
  const int16_t k = s.k;
  if (!s.Is(s.i, 2, '1')) return Out::kNo;
  if (InSentence(e, k) && s.Is(k, 1104, 'H')) return Out::kNo;
  // Four settings count: right after b and before a verb, after 'a' or 's' and before a verb or
  // stop, after 't', and after 't' plus 'a'. The last two also need G1 to be 0, so that no noun
  // follows for it to modify.
  const bool holds = (k == s.b + 1 && s.Is(k + 1, 1, 'v')) ||
                     (k >= 2 && s.In(k - 1, 1, "as") && !s.Is(k - 1, 7, 'q') && s.In(k + 1, 1, "\xAFv.,:!?")) ||
                     (k > 1 && s.Is(k - 1, 1, 't') && s.G1 == 0) ||
                     (k > 2 && s.Is(k - 2, 1, 't') && s.Is(k - 1, 1, 'a') && s.G1 == 0 && !s.Is(k - 1, 7, 'q'));
  if (!holds) return Out::kNo;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  // Without a list the translation is left as it was, but the code below still makes the word a
  // noun.
  if (list != nullptr) {
    LoadWordAlternatives(list, &e->words[k]);
    ResetAlternativesList(list);
    list->plain = 0;
    g_laterRules.setWordTranslation(e, k, "ser", int16_t(FlexHeaderValue(16) + 2), 1);
  }
  // Nine letters are copied and the tenth place is ended, so nothing of the old code remains
  // behind them.
  std::memcpy(e->words[k].code, "n00ec0p0p", 9);
  e->words[k].code[9] = '\0';
  PutLetter(e, k, 1327, '0');
  return Decide(s, "N0.being-as-noun", Out::kEnd);
}

// Handles noun, preposition and -ing word as a unit: the -ing word becomes an infinitive, and
// preposition and verb share one group.
Out RuleN1(Ing& s) {
  CEngine* e = s.e;
  const int16_t k = s.k, b = s.b;
  bool armed = false;
  // With b = 3 the rule starts at k = 6, so the noun at 4 and the preposition at 5 both lie inside
  // the clause.
  if (b + 2 < k && s.Is(k - 1, 1, 'p') && s.Is(k - 1, 5, 'h') && s.Is(k - 2, 1, 'n') && s.Is(k - 2, 6, '\xE4')) {
    g_laterRules.selectVariantsByMarker(e, int16_t(k - 2), '\x0F', 1, nullptr);
    armed = true;
  }
  static const char kSix[] = "YVJK54\x96\x98\x99\x9B";
  if (!(b + 2 < k && (armed || (s.Is(k - 1, 1, 'p') && s.Is(k - 2, 1, 'n') && s.In(k - 2, 6, kSix))) &&
        !s.Is(k, 2, '6')))
    return Out::kNo;
  // The noun's government pair for the preposition's letter.
  const char letter = s.L(k - 1, 5);
  // '0' means the preposition has no letter to look up, so the government test is skipped. The
  // letter 'h' or the armed case is accepted without it.
  const bool paired = letter != '0' && g_laterRules.governsPreposition(e, s.Code(k - 1), s.Code(k - 2), "") != 0;
  if (!(paired || letter == 'h' || armed)) return Out::kNo;
  // Read before TranslateIngAsInfinitive gets the word, since the letters set at 14 and 19 depend
  // on the code it came in with.
  const bool being = s.Is(k, 2, '1');
  SetFixed(e, int16_t(k - 1), "");
  SetPrevWordCursor(e, int16_t(k - 1));
  TranslateIngAsInfinitive(e, k, s.r, int16_t(k - 1));
  if (being) {
    PutLetter(e, k, 14, 'r');
    PutLetter(e, k, 19, 't');
  }
  if (!armed) {
    // The two strings are parallel: a letter is replaced by the one at the same index, so 'J' at
    // index 2 becomes 'Q'. They must keep equal length and order.
    static const char kIn[] = "YVJK54\x96\x98\x99\x9B";
    static const char kOut[] = "\xA4$Q\xA4$Q\x9D\x9D\x9E\x9E";
    const char* hit = std::strchr(kIn, s.L(k - 2, 6));
    // strchr also finds the closing NUL when the letter itself is 0; the second test keeps that
    // from being used as an index.
    if (hit != nullptr && *hit != '\0') PutLetter(e, k - 2, 6, kOut[hit - kIn]);
  }
  // The new group from k - 1 to k replaces the last one, so the preposition does not stay behind
  // in a group of its own.
  RemoveLastGroup(e);
  PushWordCode(e, int16_t(k - 1), k, s.i);
  s.resume = k;
  return Decide(s, "N1.noun-preposition-ing", Out::kPushed);
}

// ---- Subclass rules --------------------------------------------------------------------

Out InfinitiveStep(Ing& s, const char* name) {
  // Translates the word as an infinitive and pushes it as a one-word group. The 'i' letters go
  // into the ingGroupCode buffer, so it is the group's code that gets them and not the word's.
  CEngine* e = s.e;
  TranslateIngAsInfinitive(e, s.i, s.r, s.Prev());
  char* g = e->groups.ingGroupCode;
  CodeUpToNul(e, g, s.i);
  g[1] = 'i';
  g[2] = 'i';
  PushGroup(e, g, s.i, s.i);
  s.resume = s.i;
  return Decide(s, name, Out::kPushed);
}

// Position 2 picks the rule. kNo passes the word on to other rules, in some cases with a changed
// code.
Out SubclassRules(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx;
  const int16_t left = s.Left();
  const char sub = s.L(i, 2);
  // An 's' word after a 'p' with 'F' at 5 enters the switch too, finds no case there and leaves
  // with kNo.
  if (sub != 's' || (s.Is(left, 1, 'p') && s.Is(left, 5, 'F'))) {
    switch (sub) {
      case '3':
        if ((s.Is(nx, 1, 'n') && !s.In(nx, kPosCaseLetter, "LC") && !s.Is(nx, 3, 'b')) || s.Is(nx, 2, '8') ||
            (s.b + 1 < k && s.Is(left, 1, 'd') && s.Is(left, 4, 'd')))
          return Adjective(s, "subclass-3.adjective");
        return Out::kNo;
      case 'c':
        if (s.In(nx, 1, "m\xAF") || (s.Is(nx, 1, 'd') && s.Is(nx, 5, 't'))) {
          // Only the first eight letters are replaced; what follows them in the code stays.
          std::memcpy(e->words[i].code, "j0000000", 8);
          SetFixed(e, i, "a condici\xA2n de que");
          return Decide(s, "subclass-c.provided-that", Out::kEnd);
        }
        if (s.Is(left, 1, 'p') && s.Is(left, 5, 'd')) return Gerund(s, "subclass-c.gerund");
        // The word leaves undecided but with 'r' at 2, which sends it into the 'r' branches of the
        // later clause rules.
        PutLetter(e, i, 2, 'r');
        return Out::kNo;
      case 'd': {
        // One 'd' or 'f' before the word is stepped over, so prev is the word that may govern it.
        const int16_t prev = s.In(i - 1, 1, "df") ? int16_t(i - 2) : int16_t(i - 1);
        SetPrevWordCursor(e, prev);
        if (IsGerundPreposition(s, prev)) return GerundFor(s, prev, "subclass-d.gerund-preposition");
        if ((s.In(k - 1, 1, "vi") && IsSubtypeGyzm(e, int16_t(k - 1))) || s.Is(prev, 1, 'p') || s.Is(prev, 2, 'l')) {
          if (s.Is(prev, 1, 'p') && s.Is(prev, 9, 'g'))
            g_laterRules.selectVariantByText(e, prev, "\x0F", 0);
          else
            g_laterRules.selectVariantsByMarker(e, prev, '\xFE', 1, nullptr);
          // A word with 'l' at 2 is recoded as a preposition and keeps only its verb translations'
          // counterpart step through KeepVerbTranslations; the -ing word then takes form code 1.
          if (s.Is(prev, 2, 'l')) {
            std::memcpy(e->words[prev].code, "p00", 3);
            PutLetter(e, prev, 7, '0');
            KeepVerbTranslations(e, prev);
            g_laterRules.setWordFormCode(e, i, 1);
            // Spanish needs "de" between "antes" and an infinitive, as in "antes de comer".
            if (InSentence(e, i - 1) && AllTranslationsAre(e, int16_t(i - 1), "antes")) SetFixed(e, int16_t(i - 1), "antes de");
            return Decide(s, "subclass-d.preposition", Out::kEnd);
          }
          return InfinitiveAfter(s, prev, "subclass-d.infinitive");
        }
        // After a comma or the boundary nothing governs the word, so it stays a gerund. Otherwise
        // NG decides whether it is a verb with an object.
        if (s.Is(prev, 1, ',') || prev == s.sb) return Gerund(s, "subclass-d.gerund");
        if (s.NG(i + 1, 0) != 0) return Transitive(s, "subclass-d.verb");
        return Intransitive(s, "subclass-d.verb");
      }
      case 'g':
        if ((k > 1 && s.In(k - 1, 1, "pt")) || (s.Is(k - 1, 1, 's') && s.Is(k - 1, 5, 'p') && !s.Is(k - 1, 2, 'm'))) {
          DropAdverbReadingAt(e, i);
          ResolveIngVerbalNoun(e, i, s.r, 0);
          g_laterRules.setWordFormCode(e, i, 700);
          PutLetter(e, k, 1077, '+');
          return Decide(s, "subclass-g.verbal-noun", Out::kEnd);
        }
        PutLetter(e, i, 1, 'p');
        // Position 4 is filled from position 22, where the word carries the letter it needs as a
        // preposition.
        PutLetter(e, i, 4, s.L(i, 22));
        g_laterRules.filterVariantsByParadigmRange(e, i, 31999, 32001, '1');
        return Decide(s, "subclass-g.preposition", Out::kEnd);
      case 'z':
        return NounOrAdjective(s, "subclass-z.noun-or-adjective");
      default:
        return Out::kNo;
    }
  }
  // Subclass 's' ("following").
  const bool leftVerb = s.In(left, 1, "vi") && !s.Is(left, 19, 'i');
  // After 't', 'a' or 'p' the adjective is taken whatever follows. After a verb or right behind sb
  // it is taken only if the next word does not open a nominal group.
  if (s.In(left, 1, "tap") || ((leftVerb || s.sb == k - 1) && !s.In(nx, 1, "tas0"))) {
    g_laterRules.filterVariantsByParadigmRange(e, i, 31999, 32001, ' ');
    if (s.In(nx, 1, ":vp")) {
      std::memcpy(e->words[i].code, "n00ec000000", 11);
      SetFixed(e, i, "lo siguiente");
      PutLetter(e, i, kPosArticleMark, 'X');
      return Decide(s, "subclass-s.the-following", Out::kEnd);
    }
    return Adjective(s, "subclass-s.adjective");
  }
  // By now the left word is not 't', 'a' or 'p', and with ':', 'v' or 'i' next it is not a verb or
  // the boundary either.
  if (s.In(nx, 1, ":vi")) {
    std::memcpy(e->words[i].code, "n00ec000000", 11);
    // Eleven letters were copied and the last is overwritten here, so the code ends after ten.
    e->words[i].code[10] = '\0';
    SetFixed(e, i, "lo siguiente");
    e->words[i].paradigms[1] = kFixed;
    e->words[i].forms[1] = 0;
    return Decide(s, "subclass-s.following", Out::kEnd);
  }
  // What remains is the use before a nominal group, so the word becomes a preposition with the
  // fixed text "después".
  PutLetter(e, i, 1, 'p');
  PutLetter(e, i, 4, '+');
  SetFixed(e, i, "despu\x82s");
  return Decide(s, "subclass-s.after", Out::kEnd);
}

}  // namespace ing_rules

}  // namespace en_es
