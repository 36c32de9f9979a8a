// The -ing rules inside a clause: the backward scan and the closing rules.
#include "engine/english_spanish/groups/nonfinite_internal.h"
#include "engine/english_spanish/groups/group_extent.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"

namespace en_es {
namespace ing_rules {

// ---- Inside a clause: backward scan and closing rules -------------------------------

Out NegationRule(Ing& s, const char* n) {
  // Has two outcomes, chosen by the '6' at position 27, which BackwardScan puts on the -ing word
  // after turning an 'f' word before it into an adverb. Without that mark the word becomes
  // adverbial and the word before becomes a preposition.
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, prev = s.Prev();
  if (!s.Is(i, 27, '6')) {
    TranslateIngAsAdverbial(e, i, s.r);
    PutLetter(e, prev, 1, 'p');
    PutLetter(e, prev, 1078, 'p');
    return Decide(s, n, Out::kEnd);
  }
  // The mark is used up here. The word before must become 'd' ahead of the walk below, because the
  // walk passes over 'd' words and stops at the first other word or at one whose translation
  // begins with '#'.
  PutLetter(e, i, 27, '0');
  PutLetter(e, prev, 1, 'd');
  PutLetter(e, prev, 2, '0');
  int16_t w = int16_t(k - 1);
  while (InSentence(e, w) && s.Is(w, 1, 'd') && e->words[w].translation[0] != '#') --w;
  // The word where the walk stopped becomes the preposition, not the last adverb passed. With a
  // 'd' word at 5 and the -ing word at 6, the walk goes from 5 to 4, and word 4 receives "sin".
  PutLetter(e, w, 1, 'p');
  PutLetter(e, w, 2, '0');
  // This order matters when the walk stops at once and w is the same word as prev: the empty text
  // is written first, so "sin" is what remains.
  SetFixed(e, prev, "");
  SetFixed(e, w, "sin");
  DropNounReadingAt(e, i);
  DropAdjectiveReadingAt(e, i);
  PutLetter(e, i, 2, 'p');
  if (s.objEnd != 0)
    ResolveIngVerbalNoun(e, i, s.r, 0);
  else
    ResolveIngNounOrAdjective(e, i, s.r);
  const int16_t p = g_laterRules.previousWordSkippingModifier(e, i);
  GroupAnalysis& g = e->groups;
  // Takes off one group for each word between p and i, stopping at zero, so that the group pushed
  // next can cover p + 1 to i. With i = 6 and p = 4 the loop runs once, for word 5.
  for (int c = i - 1 - p; c > 0 && g.groupCount > 0; --c) --g.groupCount;
  PushWordCode(e, int16_t(p + 1), i, i);
  // The group has already been pushed, so kPushed is returned instead of kEnd, and s.resume
  // records the word it ended on.
  s.resume = i;
  return Decide(s, n, Out::kPushed);
}

// The "en" step after a verbal-complement preposition.
void EnStep(Ing& s) {
  // The two tests are independent, and both can apply to one word. The first changes the text and
  // position 4, neither of which the second looks at.
  CEngine* e = s.e;
  const int16_t prev = s.Prev();
  if (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'l') && !Governed(s, prev, s.Code(prev))) {
    PutLetter(e, prev, 4, '0');
    SetText(e, prev, "en#");
  }
  if (s.Is(prev, 2, 'l')) {
    KeepPrepositionTranslations(e, prev);
    KeepAdverbTranslations(e, prev);
    PutLetter(e, prev, 1, 'p');
    PutLetter(e, prev, 2, '0');
    PutLetter(e, prev, 3, '0');
  }
}

// Does nothing unless the word has a noun reading and the word before carries the right marks.
// VerbalComplements calls it ahead of the verbal-noun step, so that the noun and adjective
// readings are gone before the word is resolved.
void NounReadingDrop(Ing& s) {
  const int16_t prev = s.Prev();
  if (HasNounReading(s.e, s.i) && s.Is(prev, 2, 'l') && s.In(prev, 1197, "\x02\x04")) {
    DropNounReadingAt(s.e, s.i);
    DropAdjectiveReadingAt(s.e, s.i);
    PutLetter(s.e, s.i, 2, 'p');
  }
}

// Takes the most specific complements first and ends with a verbal noun followed by EnStep. The
// order decides the result, since one word can satisfy several tests: "Rr" at position 3, for
// instance, wins over an object group.
Out VerbalComplements(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx, prev = s.Prev();
  if (s.In(prev, 1, "vig") && IsSubtypeGyzmCode(e, s.Code(prev))) return InfinitiveAfter(s, prev, "complement.after-verb");
  // An adverb standing between the preposition and the -ing word rules out the noun reading. The
  // 'p' written here is seen again further down, where subclass 'p' or 'f' selects the verbal noun
  // with argument 1.
  if (s.Is(k - 1, 1, 'd') && s.Is(prev, 1, 'p') && HasNounReading(e, i)) {
    DropNounReadingAt(e, i);
    PutLetter(e, i, 2, 'p');
  }
  if (s.In(i, 3, "Rr")) {
    NounReadingDrop(s);
    ResolveIngVerbalNoun(e, i, s.r, 1);
    EnStep(s);
    return Decide(s, "complement.verbal-noun-en", Out::kEnd);
  }
  // Tells when a following 'n' or 'y' word must not make the -ing word a modifier. With s.F set,
  // it blocks unless position 12 is 'i'; without s.F, it blocks before a 'y' word whose position 2
  // is 'a' or 'v'.
  const bool fBlock = (s.F && !s.Is(i, 12, 'i')) || (!s.F && s.Is(nx, 1, 'y') && s.In(nx, 2, "av"));
  if (s.In(nx, 1, "ny") && !fBlock && !s.Is(nx, 3, 'b') && !s.Is(nx, 5, 's') && s.In(i, 12, "ir") &&
      !s.Is(i, 2, 'r')) {
    if (!Has114(s) || Animate(e, s.G1)) return Adjective(s, "complement.modifier");
    if (s.Is(i, 12, 'i')) return NounOrAdjective(s, "complement.noun");
    NounReadingDrop(s);
    return VerbalNoun(s, 0, "complement.verbal-noun");
  }
  // The word has an object and no earlier rule took it. It stays open as noun or adjective if
  // Has114 holds and the object is not animate, and is an adjective otherwise.
  if ((s.Is(i, 12, 'i') || s.Is(i, 2, 'f')) && s.G1 != 0) {
    if (!Has114(s) || Animate(e, s.G1)) return Adjective(s, "complement.object-adjective");
    return NounOrAdjective(s, "complement.object-noun");
  }
  if (s.Is(prev, 5, 'l') && (prev == s.b + 1 || (prev >= 2 && s.Is(prev - 1, 1, ',')))) {
    // At the opening of the clause or after a comma the gerund stands alone in Spanish, so the
    // text of the preposition is emptied.
    TranslateIngAsGerund(e, i, s.r, s.sb);
    SetFixed(e, prev, "");
    return Decide(s, "complement.opening-gerund", Out::kEnd);
  }
  if (s.Is(prev, 5, 'h') && !IsVerbGroupEndAfter(e, i) && !(prev > 1 && s.Is(prev - 1, 1327, 'Z')))
    return InfinitiveAfter(s, prev, "complement.by");
  if (s.In(i, 2, "pf")) return VerbalNoun(s, 1, "complement.verbal-noun-1");
  if (s.Is(prev, 1, 'p') && s.Is(prev, 5, 't')) {
    TranslateIngAsInfinitive(e, i, s.r, prev);
    return PushBackToPrev(s, "complement.to-infinitive");
  }
  NounReadingDrop(s);
  ResolveIngVerbalNoun(e, i, s.r, 1);
  EnStep(s);
  return Decide(s, "complement.en", Out::kEnd);
}

// The -ing word continues the caller's last verb X: a chain from it, or a
// second predicate with X's code and form.
Out CoordinatedVerbExit(Ing& s) {
  // Tries an auxiliary chain starting at the -ing word first. If none can be built, the word
  // becomes a second predicate modelled on the verb at X.
  CEngine* e = s.e;
  GroupAnalysis& g = e->groups;
  const int16_t i = s.i;
  g.chainStart = g.chainHead = g.chainCursor = i;
  // The caller's X is saved before the chain is built and put back once the chain has been pushed,
  // so the caller goes on with the same last verb.
  g.savedVerbGroupEnd = *s.X;
  if (BuildAuxiliaryGroup(e, &g.chainCursor, &g.chainStart, &g.chainHead, g.chainCode, 0x41) != 0) {
    PushGroup(e, g.chainCode, g.chainStart, g.chainHead);
    if (g.chainCode[0] == 'v') AddPredicate(e, 0);
    *s.X = g.savedVerbGroupEnd;
    s.resume = i;
    return Decide(s, "closing.continuing.chain", Out::kExit);
  }
  const int16_t oldX = *s.X;
  KeepVerbTranslations(e, i);
  char* code = g.ingGroupCode;
  // The new code begins as a full copy of the earlier verb's code, and the features of word i are
  // laid over it afterwards. Reversing the two steps would wipe out those features.
  std::memcpy(code, WordOrDummy(e, oldX).code, kCodeSize);
  g_laterRules.copyVerbFeaturesToGroup(e, code, i);
  // Position 26 may hold nothing or '1' to '6'; any other letter is blanked. A '3' stays, while an
  // '8' becomes a space.
  if (code[26] != '\0' && !(code[26] >= '1' && code[26] <= '6')) code[26] = ' ';
  code[1276] = '-';
  std::memcpy(e->words[i].code, code, kCodeSize);
  *s.X = i;
  // The count is raised just for this call, so the predicate is recorded as if the group of word i
  // had been pushed already, and it is then put back because no group was pushed here.
  ++g.groupCount;
  AddPredicate(e, 0);
  --g.groupCount;
  if (InSentence(e, oldX)) g_laterRules.setWordFormCode(e, i, e->words[oldX].forms[0]);
  return Decide(s, "closing.continuing.second-predicate", Out::kEnd);
}

// The variants of word i between the noun base and the verb base go; subclass 'p'.
void DropNonVerbalReadings(Ing& s) {
  g_laterRules.filterVariantsByParadigmRange(s.e, s.i, FlexHeaderValue(16), FlexHeaderValue(18), ' ');
  PutLetter(s.e, s.i, 2, 'p');
}

// Closing rules 9 to 12: after a preposition, a verbal complement, a conjunction
// or a comma, and the remaining cases; prev and left as ClosingRules read them.
Out ClosingRulesAfterPreposition(Ing& s, CEngine* e, int16_t i, int16_t k, int16_t nx, int16_t prev, int16_t left) {
  // 9. Preposition before.
  if (s.Is(prev, 1, 'p')) {
    if (IsGerundPreposition(s, prev)) return GerundFor(s, prev, "closing.preposition.gerund");
    // The '\xE6' preposition is the one rendered "sin". That text is not written when the word has
    // 'i' at position 12 and opens a noun group, the case that is read as an adjective further
    // down.
    const bool without = s.Is(prev, 5, '\xE6');
    const bool nounGroup = IsGroupOfType(e, 3, 3, i, 0, 0) != 0 && !s.Is(i, 7, 'b');
    if (without && !(s.Is(i, 12, 'i') && nounGroup)) SetFixed(e, prev, "sin");
    // Ordinary prepositions leave here. The rest of rule 9 deals with "without", with 'g' at
    // position 9 and with 'm' at position 5.
    if (!without && !s.Is(prev, 9, 'g') && !s.Is(prev, 5, 'm')) return VerbalComplements(s);
    if (!without && !s.Is(prev, 5, '?') && s.Is(k + 1, 1, 'c') && !s.Is(k + 2, 1, 'g')) {
      ResolveIngNounOrAdjective(e, i, s.r);
      return PushBackToPrev(s, "closing.preposition.coordinated");
    }
    // The infinitive is the default, and the three branches before it replace the name. In each
    // case the result goes through PushBackToPrev. The infinitive branch also asks for another
    // variant of the preposition, which the others leave as it is.
    const char* name = "closing.preposition.infinitive";
    if (without && s.Is(k, 12, 'i') && nounGroup) {
      TranslateIngAsAdjective(e, i);
      name = "closing.preposition.adjective";
    } else if (s.Is(k, 12, 'i') && nounGroup) {
      ResolveIngNounOrAdjective(e, i, s.r);
      name = "closing.preposition.noun";
    } else if (s.Is(i, 4, 'M') && GovernedByVerbHead(s, prev)) {
      ResolveIngVerbalNoun(e, i, s.r, 0);
      name = "closing.preposition.verbal-noun";
    } else {
      TranslateIngAsInfinitive(e, i, s.r, prev);
      g_laterRules.selectVariantByText(e, prev, "\x0F", 0);
    }
    return PushBackToPrev(s, name);
  }
  // 10. Verbal complements of other words.
  if ((s.Is(prev, 1, 'g') && s.Is(prev, 3, 'r')) || (s.In(prev, 1, "vi") && s.Is(prev, 24, 'r')) ||
      s.Is(prev, 2, 'l') || (s.Is(prev, 1, 'n') && s.Is(prev, 3, 'r')) ||
      (s.Is(prev, 1, 'e') && !s.Is(prev, 18, '0')))
    return VerbalComplements(s);
  // 11. Conjunction or comma before (the main cases).
  if (s.In(prev, 1, "c,")) {
    if (s.Is(k + 1, 1, kThat) && s.In(k, 10, "tgvp")) return Gerund(s, "closing.conjunction.that");
    // Handles an adjective coordinated with the -ing word before a shared noun, laid out as
    // adjective, conjunction, -ing word, group. The word ahead of the adjective is checked too: a
    // 'b' in its verb block stops the rule, while a missing block does not.
    if (prev >= 2 && s.In(prev - 1, 1, "ae") && s.G1 != 0 && !s.In(CurrentVerbHead(e), 14, "br")) {
      const int16_t pw = g_laterRules.previousWordSkippingModifier(e, int16_t(prev - 1));
      const char* vb = GetClassBlock(e, s.Code(pw), 'v');
      if (vb == nullptr || vb[3] != 'b') return Adjective(s, "closing.conjunction.after-adjective");
    }
    if (s.G1 != 0 && s.Is(i, 12, 'i')) {
      if (XSixCase(s)) return VerbalNoun(s, 0, "closing.conjunction.x6");
      return AnimateChoice(s, "closing.conjunction.animate-choice");
    }
    if (s.Is(prev, 1, ',') && MHeaded(s)) {
      if (s.G1 != 0 && PatternA(s, s.A1)) return AnimateChoice(s, "closing.comma.pattern-a");
      if ((s.G1 != 0 && PatternB(s, s.A1)) || (s.G2 != 0 && PatternB(s, s.A2)))
        return VerbalNoun(s, 1, "closing.comma.pattern-b");
    }
    // *s.r carries the reading from word to word, so that the members of a list come out alike.
    // The test for '\0' is needed because strchr also finds the terminator and would accept an
    // empty reading.
    if (*s.r != '\0' && std::strchr("UunN", *s.r) != nullptr && (s.Is(prev, 1, 'c') || HasLaterIngCoordination(e, i))) {
      if (s.Is(i, 2, 'f')) return Adjective(s, "closing.coordinated.adjective");
      // Letters other than 'n' and 'u' leave name null, and the word falls through to the tests
      // below with nothing changed here.
      const char letter = ChooseVerbalNounLetter(e, i, s.objEnd, s.G1);
      const char* name = nullptr;
      if (letter == 'n') {
        // The non-verbal variants must go before the word is resolved. Storing 'N' and subclass
        // 'n' afterwards hands the noun reading on to a further member of the list.
        if (*s.r == 'U' || *s.r == 'N') DropNonVerbalReadings(s);
        ResolveIngVerbalNoun(e, i, s.r, 1);
        *s.r = 'N';
        PutLetter(e, i, 2, 'n');
        name = "closing.coordinated.verbal-noun-1";
      } else if (letter == 'u') {
        if (*s.r == 'U') DropNonVerbalReadings(s);
        ResolveIngVerbalNoun(e, i, s.r, 0);
        name = "closing.coordinated.verbal-noun-0";
      }
      if (name != nullptr) {
        // This comes last on purpose: for a word with 'M' at position 4, 'g' replaces the subclass
        // 'n' written above.
        if (s.Is(i, 4, 'M')) PutLetter(e, i, 2, 'g');
        return Decide(s, name, Out::kEnd);
      }
    }
    if (*s.r == 'd') return Adverbial(s, "closing.conjunction.adverbial");
    if (*s.r == 'e') return Gerund(s, "closing.conjunction.gerund");
    if (*s.r == 'g' && s.Is(prev, 1, 'c') && !s.Is(prev, 2, 'c') && !(s.G1 != 0 && s.Is(prev - 1, 1, 'a'))) {
      if (s.objEnd != 0) return Transitive(s, "closing.conjunction.verb");
      return Intransitive(s, "closing.conjunction.verb");
    }
    if (s.Is(i, 2, 'f') && (s.G1 != 0 || s.In(nx, 1, "c,") || (s.Is(nx, 2, kDegree) && s.Is(prev, 1081, 'a'))))
      return Adjective(s, "closing.conjunction.f-adjective");
    // After a comma a carried infinitive turns into a gerund. After a conjunction the cursor is
    // cleared and 0 is passed, so the second infinitive is built without a governing word of its
    // own.
    if (*s.r == 'i') {
      if (s.Is(prev, 1, ',')) return Gerund(s, "closing.conjunction.comma-gerund");
      SetPrevWordCursor(e, 0);
      return InfinitiveAfter(s, 0, "closing.conjunction.infinitive");
    }
    // Applies when the last verb X lies inside this clause and has 'c' at position 8. The search
    // for a connector covers k - X words, so with X = 2 and k = 5 it covers three. A connector
    // other than a degree one breaks the link to X.
    const int16_t X = *s.X;
    if (s.b < X && X < i && s.Is(X, 8, 'c')) {
      const int16_t j = g_laterRules.findWordWithLetter(e, i, 1, int16_t(k - X), 1, 1, "j");
      if (j == 0 || s.Is(j, 2, kDegree)) {
        if (s.Is(prev, 1, ',')) return Gerund(s, "closing.continuing.gerund");
        return CoordinatedVerbExit(s);
      }
    }
    // A conjunction that does not follow an 'a' word goes on to rule 12. The comma branch returns
    // in every case, so rule 12 never sees a word after a comma.
    if (!s.Is(prev, 1, ',')) {
      if (s.Is(prev - 1, 1, 'a')) return Adjective(s, "closing.conjunction.adjective");
    } else {
      const bool plainVerb = s.Is(nx, 1, 'v') && !IsSubtypeHl46Code(e, s.Code(i)) && !IsSubtypeWh26Code(e, s.Code(i));
      const bool by = s.Is(nx, 1, 'p') && s.Is(nx, 5, 'h') && !s.Is(i, 4, 'M') && !s.Is(i, 1136, 'Z');
      if (plainVerb || s.In(nx, 1, ".") || (s.Is(nx, 1, 'z') && s.Is(nx, 12, 'i')) || by)
        return NounOrAdjective(s, "closing.comma.noun");
      if (s.Is(nx, 1, 'p') && s.Is(i, 2, 'r')) return Gerund(s, "closing.comma.gerund");
      if (s.Is(nx, 1, 'p') && (s.Is(prev - 1, 1, 'n') || s.Is(i, 2, '3'))) return Intransitive(s, "closing.comma.verb");
      return Gerund(s, "closing.comma.gerund");
    }
  }
  // 12. Remaining cases.
  if (k >= 2 && s.Is(k - 1, 1, 'd') && s.Is(k - 1, 3, 'f')) return Gerund(s, "closing.rest.negated");
  if (s.Is(i, 2, 'r')) {
    if (s.Is(prev, 1, 'm')) return Gerund(s, "closing.rest.after-pronoun");
    return VerbalNounLookUp(s, "closing.rest.verbal-noun");
  }
  // The word is followed by something that can be its object. Position 12 then decides: 't' can
  // give any of three readings, 'r' with Has114 gives a verbal noun, and the rest become
  // adjectives.
  if ((s.Is(nx, 1, 'n') && !s.Is(nx, 3, 'b')) || (s.Is(nx, 2, '8') && s.In(k + 2, 1, ",.pvt;:0"))) {
    if (s.Is(i, 12, 't')) {
      if ((CodeHasIAt115(e, s.Code(i)) && s.In(nx, 7, "p\xA3xS")) || s.Is(i, 2, 'f'))
        return Adjective(s, "closing.rest.object-adjective");
      if (s.Is(left, 1, 'c') || s.Is(nx, 7, '\xAB')) return NounOrAdjective(s, "closing.rest.object-noun");
      return VerbalNoun(s, 0, "closing.rest.object-verbal-noun");
    }
    if (s.Is(i, 12, 'r') && Has114(s) && !s.In(nx, 7, "p\xA3xS")) return VerbalNoun(s, 0, "closing.rest.r-verbal-noun");
    return Adjective(s, "closing.rest.object-adjective");
  }
  if (s.Is(nx, 1, 'p') && s.In(nx, 5, "hd")) return NounOrAdjective(s, "closing.rest.before-by");
  if (s.In(nx, 1, "tashmez") || s.In(nx, 2, "89")) {
    if (s.Is(i, 2, 'f')) return Gerund(s, "closing.rest.gerund");
    if (s.Is(i, 2, 'p')) {
      // Position 12 is read before MakeVerbalNoun, which may rewrite the code. An 'i' leads to
      // subclass 'n' and reading 'N', anything else to 'g' and 'U'; both readings are among those
      // the conjunction rule passes on to a later -ing word.
      const bool wasI = s.Is(i, 12, 'i');
      MakeVerbalNoun(e, i, s.r, 1);
      PutLetter(e, i, 2, wasI ? 'n' : 'g');
      *s.r = wasI ? 'N' : 'U';
      return Decide(s, "closing.rest.nominal-infinitive", Out::kEnd);
    }
    return VerbalNoun(s, 0, "closing.rest.verbal-noun");
  }
  if (s.Is(nx, 1, '0') && s.Is(nx, 2, 'c')) return Transitive(s, "closing.rest.verb");
  if (s.Is(nx, 1, 'c')) {
    // What follows the conjunction shows what this word is. If it is not another -ing word, this
    // one is coordinated as a noun; if it is, the word at k + 3 chooses between adjective and
    // verbal noun.
    if (!s.Is(k + 2, 1, 'g')) return NounOrAdjective(s, "closing.rest.coordinated-noun");
    if (s.Is(k + 3, 1, 'n') && !s.Is(k + 3, kPosListMark, '.') && s.Is(k + 3, kPosCaseLetter, 'L'))
      return Adjective(s, "closing.rest.coordinated-adjective");
    return VerbalNoun(s, 0, "closing.rest.coordinated-verbal-noun");
  }
  if (s.In(nx, 1, "\xAFjm")) {
    if (s.Is(i, 10, '0')) return NounOrAdjective(s, "closing.rest.connector-noun");
    return Transitive(s, "closing.rest.connector-verb");
  }
  if (s.Is(nx, 1, 'x')) return Adjective(s, "closing.rest.before-be");
  return Transitive(s, "closing.rest.verb");
}

// The rules run in numbered order and the first match wins, so an early rule hides the later ones.
// Rules 9 to 12 live in ClosingRulesAfterPreposition, which receives prev and left as read here.
Out ClosingRules(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, nx = s.nx, prev = s.Prev();
  const int16_t left = s.Left();
  // 1. After a participle of a noun, or a 'd' preposition.
  if (((s.Is(prev, 1, 'e') && s.Is(prev - 1, 1, 'n')) || (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'd'))) &&
      !s.Is(nx, 1, 'v')) {
    // Both writes come before the choice of reading, so they are in place for whichever of the
    // three results follows.
    PutLetter(e, i, 2, 'g');
    *s.r = 'd';
    if (!s.Is(i, 12, 'i') || !s.Is(nx, 1, 'n') || s.In(i, 3, "rdR")) return Gerund(s, "closing.participle-gerund");
    if (Has114(s) && s.G1 != 0 && !Animate(e, s.G1)) {
      ResolveIngVerbalNoun(e, i, s.r, 0);
      PutLetter(e, i, 2, '0');
      return Decide(s, "closing.participle-verbal-noun", Out::kEnd);
    }
    return Adjective(s, "closing.participle-adjective");
  }
  // 2. After a possessive.
  if (s.Is(prev, 1, 's') && s.Is(prev, 5, 'p')) {
    // kept marks an object that stays with the -ing word: either position 12 is 'i' with Has114,
    // or it is 't', one of the two object marks is present and the object is animate.
    const bool kept = (s.E1 != 0 && s.Is(i, 12, 'i') && Has114(s)) ||
                      (s.Is(i, 12, 't') && (Has114(s) || CodeHasIAt115(e, s.Code(i))) && Animate(e, s.G1));
    // A single group that is not kept and lacks 'p' at position 9 sends the word on to rules 3 to
    // 5, as does a following 'm' or 'c' word. Subclass 'r' is always settled here.
    const bool toStep3 = !s.Is(i, 2, 'r') && ((s.G1 != 0 && s.G2 == 0 && !s.Is(s.G1, 9, 'p') && !kept) || s.In(nx, 1, "mc"));
    if (!toStep3) {
      if ((s.G1 == 0 && s.G2 == 0) || (s.Is(nx, 1, '0') && s.Is(nx, 2, 'p')))
        return NounOrAdjective(s, "closing.possessive.noun");
      if (prev + 1 < k && s.G1 != 0) return Adjective(s, "closing.possessive.adjective");
      if (!s.Is(s.G1, 9, 'p') && !kept) return VerbalNoun(s, 0, "closing.possessive.verbal-noun");
      return Adjective(s, "closing.possessive.adjective");
    }
  }
  // 3 and 4. After an adjective or quantifier within the current verb group.
  const int16_t vh = CurrentVerbHead(e);
  // The verb head must be at most two words before prev or anywhere after it. With prev = 7, a
  // head at 5 qualifies and one at 4 does not.
  const bool verbAfter = InSentence(e, vh) && vh > prev - 3 && s.Is(vh, 14, 'r');
  if (s.Is(prev, 1, 'a') && s.Is(prev, 35, 'b') && verbAfter) {
    if (s.G1 != 0 && s.Is(i, 12, 'i')) return Adjective(s, "closing.predicative.adjective");
    TranslateIngAsGerund(e, i, s.r, s.sb);
    PutLetter(e, prev, 1291, 'a');
    return Decide(s, "closing.predicative.gerund", Out::kEnd);
  }
  if (s.In(prev, 1, "sha") && (s.Is(i, 1136, 'Z') || s.Is(i, 4, 'M'))) {
    if (s.Is(prev, 1, 'a') && verbAfter) {
      ResolveIngNounOrAdjective(e, i, s.r);
      *s.r = 'i';
      PutLetter(e, prev, 1291, 'a');
      return Decide(s, "closing.passive.noun", Out::kEnd);
    }
    return Intransitive(s, "closing.passive.verb");
  }
  // 5. After a determiner, adjective, quantifier or pronoun.
  if (s.In(prev, 1, "tash") || (s.Is(prev, 1, 'e') && s.Is(prev, 18, '0'))) {
    if (s.Is(nx, 1, 'v') || IsVerbAfterIngNoun(e, i, nx)) return NounOrAdjective(s, "closing.modifier-before-verb");
    if (s.Is(prev, 1, 't') && s.Is(nx, 1, 's') && s.Is(nx, 2, '3')) return Adjective(s, "closing.modifier-quantifier");
    if (s.Is(nx, 1, 'z') && s.Is(nx, 2, 'n') && CodeHasAAt114(e, s.Code(nx))) {
      // The transitivity is changed before the adjective reading is requested, so that the reading
      // is made from the changed word.
      g_laterRules.setVerbTransitivity(e, i, ' ', 1);
      return Adjective(s, "closing.modifier-participle");
    }
    if (prev + 1 < k && s.G1 != 0 && s.Is(k - 1, 1, 'd')) return Adjective(s, "closing.modifier-adverb");
    s.e->groups.ingRule = "closing.modifier";
    return VerbObjectSteps(s);
  }
  // 6. Before a stop or a verb.
  if (s.In(nx, 1, ".:;,v!")) {
    // After a conjunction or comma the word copies what stands before it: an adverbial or gerund
    // -ing word, a verb, an infinitive or an adjective. Noun or adjective is the answer when none
    // of them fits.
    if (s.In(prev, 1, "c,")) {
      if (s.Is(prev - 1, 1, 'g') && s.Is(prev - 1, 2, 'g')) {
        if (s.Is(prev - 1, 22, '?') || *s.r == 'd') return Adverbial(s, "closing.stop.after-adverbial");
        return Gerund(s, "closing.stop.after-gerund");
      }
      if (s.Is(prev - 1, 1, 'g') && *s.r == 'g') return Intransitive(s, "closing.stop.after-verb");
      if (*s.r == 'i' && s.Is(k - 2, 1, 'i')) return InfinitiveAfter(s, prev, "closing.stop.after-infinitive");
      if (s.Is(prev, 1, ',') && k + 2 == s.Second() && std::strchr("UunN", *s.r) == nullptr)
        return Gerund(s, "closing.stop.comma-gerund");
      if (s.Is(prev, 1, 'c') && k + 2 == s.Second() && s.Is(prev - 1, 1, 'a'))
        return Adjective(s, "closing.stop.coordinated-adjective");
      return NounOrAdjective(s, "closing.stop.noun-or-adjective");
    }
    if (s.Is(prev, 1, 'v') && s.Is(prev, 24, 'r') && IsSubtypeGyzmCode(e, s.Code(prev)))
      return InfinitiveAfter(s, prev, "closing.stop.infinitive");
    return NounOrAdjective(s, "closing.stop.noun-or-adjective");
  }
  // 7. "en lugar de".
  if (s.Is(left, 1, 'p') && s.Is(left, 5, '\xEB')) {
    SetText(e, left, "en lugar de#");
    // The infinitive has to attach to the word directly before it, so the cursor is moved to i - 1
    // and the same index is passed on. This also keeps rule 9 from handling the word.
    SetPrevWordCursor(e, int16_t(i - 1));
    return InfinitiveAfter(s, int16_t(i - 1), "closing.instead-of");
  }
  // 8. Infinitive of purpose.
  if ((s.Is(prev, 1, '=') || (s.Is(prev, 1, 'p') && s.Is(prev, 5, 't'))) && !s.Is(i, 4, 'M')) {
    // Purpose needs an object to follow: a determiner, or a noun whose block has one of two
    // letters at index 3. Otherwise the word goes on to rule 9, where a 't' preposition can still
    // reach an infinitive through VerbalComplements.
    const char* nb = GetClassBlock(e, s.Code(k + 1), 'n');
    const bool noun = IsNounCode(e, s.Code(k + 1)) && nb != nullptr && (nb[3] == 'i' || nb[3] == '\xA3');
    if (s.Is(k + 1, 1, 't') || noun) {
      TranslateIngAsInfinitive(e, i, s.r, prev);
      return PushBackToPrev(s, "closing.purpose");
    }
  }
  return ClosingRulesAfterPreposition(s, e, i, k, nx, prev, left);
}

// Scan rule 3: the verb before the -ing word (prev, the scanned word).
Out VerbBeforeRules(Ing& s, CEngine* e, int16_t i, int16_t prev) {
  // This subtype takes an infinitive whatever the other marks say, so it is tested before any of
  // them.
  if (IsSubtypeGyzmCode(e, s.Code(prev))) return InfinitiveAfter(s, prev, "scan.verb.infinitive");
  if (s.Is(prev, 1165, '2') && !s.Is(prev, 12, '0') && !s.Is(prev, 6, '0') && !s.Is(prev, 1, 'i')) {
    MakeVerbAt(e, i);
    return Adjective(s, "scan.verb.adjective");
  }
  if (std::strstr(e->words[prev].translation, "\xAF\xAE\xE5\xAE\xA4#") != nullptr &&
      ((s.Is(prev - 1, 1, 'm') && s.Is(prev - 1, 2, '3')) || s.Is(prev - 1, 1, 'i')) && s.G1 != 0)
    ResolveIngVerbalNoun(e, i, s.r, prev);
  if (s.Is(prev, kPosPlacedMark, 'q') || (!s.Is(prev, 6, '0') && s.Is(prev, 15, 'i'))) {
    // The name is stored first because ClauseStartFromStep2 passes on the stored name when the
    // word no longer has category 'g'.
    s.e->groups.ingRule = "scan.verb.clause-start";
    return ClauseStartFromStep2(s);
  }
  if (s.Is(prev, 14, 'b') && s.Is(prev, 19, 'i')) {
    if ((!s.Is(i, 12, 'r') && s.G1 != 0) || (s.Is(i, 7, 'b') && s.Is(s.nx, 1, 'a') && s.G1 == 0))
      return Gerund(s, "scan.verb.gerund");
    return Adjective(s, "scan.verb.adjective");
  }
  if (!s.Is(prev, 6, '0') || s.Is(prev, 19, 'i')) {
    // The clause-start rules are used when the object is followed by a verb-like word and prev has
    // 't' at position 14 or 'd' at position 12. With E1 = 8 the word tested is 9. In all other
    // cases the gerund is taken.
    if (s.G1 < 1 || !s.In(s.E1 + 1, 1, "vxyz") || (!s.Is(prev, 14, 't') && !s.Is(prev, 12, 'd')))
      return Gerund(s, "scan.verb.continuing-gerund");
    return ClauseStartFromStep2(s);
  }
  // From here on prev has '0' at position 6 and no 'i' at position 19; the remaining tests
  // separate the verbs by positions 17 and 19.
  if (s.Is(prev, 17, 'b')) {
    if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.verb.verbal-noun");
    if (s.G1 != 0) return ClauseStartFromStep2(s);
    if (s.G2 == 0) return NounOrAdjective(s, "scan.verb.noun");
    return VerbalNoun(s, 0, "scan.verb.verbal-noun");
  }
  if (s.In(prev, 19, "tr")) {
    if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.verb.object-verbal-noun");
    if (s.In(s.nx, 1, "st") || (s.Is(s.nx, 1, '0') && s.In(s.nx, 2, "stqr"))) {
      if (s.Is(i, 12, '0')) return NounOrAdjective(s, "scan.verb.object-noun");
      return VerbalNoun(s, 0, "scan.verb.object-verbal-noun");
    }
    // The scan may have stepped over adverbs to reach this verb, so the cursor is set back to the
    // word next to the -ing word, which is what VerbObjectSteps has to examine.
    SetPrevWordCursor(e, int16_t(i - 1));
    s.e->groups.ingRule = "scan.verb.object";
    return VerbObjectSteps(s);
  }
  return Adverbial(s, "scan.verb.adverbial");
}

// Scan rule 2: a degree word before the -ing word (prev, the scanned word).
Out DegreeWordBeforeRules(Ing& s, CEngine* e, int16_t i, int16_t k, int16_t prev, bool degree) {
  // The variant selection stands first in the expression, so it runs whether or not the other two
  // tests would have been enough.
  const bool adjectiveLike = g_laterRules.selectVariantByText(e, i, "\x1D", 1) != 0 || s.G1 != 0 || HasAdjectiveReading(e, i);
  if (s.Is(prev, 1, '0') && degree) {
    // With no conjunction or comma before it, the degree word either opens the clause and becomes
    // a plain adverb, or modifies the -ing word as "tan". The bound of 3 keeps prev - 2 at 1 or
    // more in the tests further down.
    if (prev < 3 || !s.In(prev - 1, 1, "c,")) {
      if (prev == s.sb + 1) {
        MakeAdverbAt(e, prev);
        return ClauseStartFromStep2(s);
      }
      if (adjectiveLike)
        TranslateIngAsAdjective(e, i);
      else
        TranslateIngAsIntransitiveVerb(e, i, s.r);
      MakeAdverbAt(e, prev);
      SetFixed(e, prev, "tan");
      return Decide(s, "scan.degree.tan", Out::kEnd);
    }
    if (!s.Is(prev - 2, 1, 'a')) {
      if (s.objExt != 0 && s.In(s.objExt + 1, 1, "vz")) {
        MakeAdverbAt(e, prev);
        PutLetter(e, prev, 6, 'g');
        return ClauseStartFromStep2(s);
      }
      // After a conjunction or comma, a verbal noun or infinitive carried over from an earlier
      // -ing word is continued. The degree word is changed only if neither applies.
      if (*s.r == 'u') return VerbalNoun(s, 0, "scan.degree.verbal-noun");
      if (*s.r == 'i') return InfinitiveAfter(s, prev, "scan.degree.infinitive");
      MakeAdverbAt(e, prev);
      PutLetter(e, prev, 6, 'g');
      SetFixed(e, prev, "as\xA1");
      if (s.Is(k + 1, 1, ',')) g_laterRules.setVerbTransitivity(e, i, '1', 1);
      return Gerund(s, "scan.degree.asi");
    }
    TranslateIngAsAdjective(e, i);
    MakeAdverbAt(e, prev);
    SetFixed(e, prev, "tan");
    return Decide(s, "scan.degree.tan", Out::kEnd);
  }
  if (adjectiveLike) return Adjective(s, "scan.degree.adjective");
  return Intransitive(s, "scan.degree.verb");
}

// Scan rule 7 after the noun test: prev is "that" or a degree connector.
Out NounGroupCheck(Ing& s, CEngine* e, int16_t i, int16_t prev) {
  // Measures what follows the -ing word in two ways: a prepositional group directly at i + 1, and
  // a type 4 group that may itself be extended by one. The ends found here show where a following
  // verb would stand.
  const int16_t d1 = ExtendPrepositionalGroup(e, int16_t(i + 1));
  const int16_t d2 = IsGroupOfType(e, 4, 0, int16_t(i + 1), 0, 0);
  const int16_t d3 = ExtendPrepositionalGroup(e, int16_t(d2 + 1));
  int16_t c = d1;
  while (c > 0 && InSentence(e, c + 1) && s.Is(c + 1, 1, 'd')) ++c;
  // A strong verb directly after the word, or after its group and any adverbs, means the -ing word
  // is the subject of that verb and so a noun.
  if (StrongVerb(s, s.nx) || (c > 0 && StrongVerb(s, c + 1))) return NounOrAdjective(s, "scan.that.before-verb");
  if (s.Is(prev, 1, kThat)) return ClauseStartFromStep2(s);
  if (s.Is(prev, 5, 'j') || !s.In(i, 12, "tr")) return NegationRule(s, "scan.that.negation");
  // Takes the word after the longer extent. With d2 = 8 and no extension it is 9; if the extension
  // ends at 11 it is 12.
  const int16_t after = int16_t((d3 != 0 ? d3 : d2) + 1);
  if (!(s.In(prev, 5, "ti2z") && s.Is(after, 1, 'v') && s.NG(i + 1, 0) != 0))
    return NegationRule(s, "scan.that.negation");
  if (s.Is(s.nx, 1, 'p') && s.Is(s.nx, 5, 'h')) return VerbalNoun(s, 0, "scan.that.verbal-noun");
  if (s.E1 != 0 && s.Is(i, 12, 'i')) {
    if (XSixCase(s)) return VerbalNoun(s, 0, "scan.that.x6");
    if (Has114(s) && !Animate(e, s.G1)) {
      ResolveIngVerbalNoun(e, i, s.r, 0);
      PutLetter(e, i, 2, '0');
      return Decide(s, "scan.that.object-verbal-noun", Out::kEnd);
    }
    return Adjective(s, "scan.that.object-adjective");
  }
  if (s.G1 != 0 && PatternA(s, s.A1) && MHeaded(s)) return AnimateChoice(s, "scan.that.pattern-a");
  if (((s.G1 != 0 && PatternB(s, s.A1)) || (s.G2 != 0 && PatternB(s, s.A2))) && MHeaded(s))
    return VerbalNoun(s, 0, "scan.that.pattern-b");
  if (s.G1 != 0 && CodeHasIAt115(e, s.Code(i)) && Animate(e, s.G1)) return Adjective(s, "scan.that.animate-adjective");
  if (s.G1 == 0) return NegationRule(s, "scan.that.negation");
  if (s.In(s.A1, 1, "vz") && s.Is(i, 2, 'f')) return Adjective(s, "scan.that.f-adjective");
  const char* vb = s.A1 > 0 ? GetClassBlock(e, s.Code(s.A1), 'v') : nullptr;
  // The null check has to come before the letter is read. The test for '\0' is needed because
  // strchr would match the terminator of "kms" and let an empty letter through.
  if (!s.In(s.A1, 1, "vz") || vb == nullptr || std::strchr("kms", vb[3]) == nullptr || vb[3] == '\0')
    return NegationRule(s, "scan.that.negation");
  if (Animate(e, s.G1)) return Adjective(s, "scan.that.animate-adjective");
  return VerbalNoun(s, 1, "scan.that.verbal-noun-1");
}

// Walks left from the -ing word one word at a time. Most words settle the reading at once; adverbs
// and 'z' connectors can be stepped over, and the rules then start again on the next word to the
// left.
Out BackwardScan(Ing& s) {
  CEngine* e = s.e;
  const int16_t i = s.i, k = s.k, b = s.b;
  // An opening quotation mark is not a word to judge by, so the scan starts beyond it: with i = 7
  // it begins at 5 instead of 6.
  int16_t scan = s.Is(k - 1, 1, '"') ? int16_t(i - 2) : int16_t(i - 1);
  for (int guard = 0; guard < kWordRecordCount; ++guard) {
    // The cursor follows the scan on every pass, because the rules called from here find the word
    // before through s.Prev() and would otherwise judge a word already passed.
    SetPrevWordCursor(e, scan);
    const int16_t prev = scan;
    // 2. Degree word.
    const bool degree = s.Is(prev, 2, kDegree) && s.Is(prev, 1081, 's');
    const bool tBefore = s.Is(prev - 1, 1, 't') && !s.Is(prev - 1, 4, 'e');
    const bool vAdverb = s.Is(prev, 1, 'd') && s.Is(prev, 5, 'v') && prev > 1 && !s.In(prev - 1, 1, "sm") && !tBefore;
    if ((((s.Is(prev, 1, 'd') && !s.Is(prev, 3, 'f') && s.In(prev, 5, "jc")) || degree) || vAdverb) &&
        s.Is(prev + 1, 1, 'g'))
      return DegreeWordBeforeRules(s, e, i, k, prev, degree);
    // 3. Verb before.
    if (s.In(prev, 1, "vi") && !s.Is(prev, 24, 'r')) return VerbBeforeRules(s, e, i, prev);
    // 4. Adverb or negation before.
    if (s.In(prev, 1, "df")) {
      // A noun stands before the adverb, so the -ing word belongs to that noun. This is tested
      // before the negation is rewritten, so in this case the 'f' word keeps its letter and text.
      if (b + 1 < k && ((s.Is(k - 2, 1, 'n') && !s.Is(k - 2, 5, 's')) || s.Is(k - 2, kPosListMark, 'N'))) {
        if (Has114(s) && !Animate(e, int16_t(i - 2))) return Gerund(s, "scan.adverb.gerund");
        if (!s.In(s.nx, 1, ".p")) return Transitive(s, "scan.adverb.verb");
        return Intransitive(s, "scan.adverb.verb");
      }
      // The negation loses its own text and leaves '6' on the -ing word. If the scan later reaches
      // NegationRule, that mark is what makes it write "sin".
      if (s.Is(prev, 1, 'f')) {
        PutLetter(e, prev, 1, 'd');
        PutLetter(e, k, 27, '6');
        SetFixed(e, prev, "");
      }
      if (s.In(prev - 1, 1197, "0 ") || !s.Is(prev + 1, 1, 'g') || s.NG(i + 1, 64) == 0) {
        // The scan moves on only while a word of the clause remains to the left. With b = 2, a
        // prev of 4 goes on to 3, but a prev of 3 ends the rule.
        if (b + 1 < prev) {
          scan = int16_t(prev - 1);
          continue;
        }
        return Decide(s, "scan.adverb.end", Out::kEnd);
      }
      if (s.Is(prev - 1, 7, 'b')) {
        TranslateIngAsInfinitive(e, i, s.r, int16_t(prev - 1));
        PutLetter(e, prev - 1, 6, '0');
        g_laterRules.selectVariantByText(e, int16_t(i - 2), "\xFE", 0);
        WordRecord& w = WordOrDummy(e, k - 2);
        size_t n = std::strlen(w.translation);
        // For a word with '+' at position 4 the last character is removed before " de#" is added,
        // so "abc#" becomes "abc de#". The length test leaves room for the four characters and the
        // terminator; if they do not fit, the text is not extended.
        if (s.Is(k - 2, 4, '+') && n > 0) w.translation[--n] = '\0';
        if (n + 4 < sizeof w.translation) std::strcat(w.translation, " de#");
        std::memcpy(w.code, "p00000", 6);
        w.code[6] = '\0';
        g_laterRules.swapWords(e, int16_t(i - 1), i);
        PutLetter(e, i, 3, 'i');
      }
      if (s.Is(prev - 1, 7, 'k')) {
        TranslateIngAsInfinitive(e, i, s.r, prev);
        g_laterRules.selectVariantByText(e, int16_t(i - 2), "\xFE", 0);
        PutLetter(e, i, 3, 'i');
      }
      return Decide(s, "scan.adverb.infinitive", Out::kEnd);
    }
    // 5. Other words before.
    if (s.In(i, kPosCaseLetter, "L1") && s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.other.verbal-noun");
    if (s.Is(prev, 1, 'p') && s.Is(prev, 5, 'd') && s.In(prev - 1, 1, "vi") && s.Is(prev - 1, 6, '0')) {
      if (IsVerbOrPointAt(e, int16_t(i + 1))) return NounOrAdjective(s, "scan.other.noun");
      return Gerund(s, "scan.other.gerund");
    }
    if (s.Is(prev, 1, '(') && !s.In(s.nx, 1, ",c") && s.In(prev - 1, 1, "nd")) {
      if (IsVerbOrPointAt(e, int16_t(i + 1))) return NounOrAdjective(s, "scan.bracket.noun");
      if (s.Is(i, 2, 'r')) return VerbalNounLookUp(s, "scan.bracket.verbal-noun");
      if (s.Is(i, 10, 'b')) return Gerund(s, "scan.bracket.gerund");
      return Intransitive(s, "scan.bracket.verb");
    }
    // Comma before: the object tests.
    if (s.Is(prev, 1, ',')) {
      // The object tests run if the word has 'b' at position 10 or if one of the words three to
      // five places before the comma has 'z' at position 2. With the comma at 9 those are words 6,
      // 5 and 4. Otherwise the comma is left to ClosingRules.
      const bool objectTests = s.Is(i, 10, 'b') || s.Is(prev - 3, 2, 'z') || s.Is(prev - 4, 2, 'z') || s.Is(prev - 5, 2, 'z');
      if (s.Is(i, 10, 'b') && s.G1 != 0 && s.Is(i, 12, 'i')) {
        if (XSixCase(s)) return VerbalNoun(s, 0, "scan.comma.x6");
        return AnimateChoice(s, "scan.comma.animate-choice");
      }
      if (objectTests) {
        if (s.G1 != 0 && PatternA(s, s.A1) && MHeaded(s)) return AnimateChoice(s, "scan.comma.pattern-a");
        if (((s.G1 != 0 && PatternB(s, s.A1)) || (s.G2 != 0 && PatternB(s, s.A2))) && MHeaded(s))
          return VerbalNoun(s, 1, "scan.comma.pattern-b");
        return Gerund(s, "scan.comma.gerund");
      }
    }
    // 6. Connectors.
    if (s.Is(prev, 1, 'j') && s.In(prev, 5, "\xE7" "bkWUGC")) return ClauseStartFromStep2(s);
    if (s.Is(prev, 1, 'j')) {
      if (s.Is(prev, 2, 'r')) return Gerund(s, "scan.connector.gerund");
      if (s.Is(prev, 2, 'k')) {
        if (s.G1 != 0) return AnimateChoice(s, "scan.connector.animate-choice");
        ResolveIngVerbalNoun(e, i, s.r, 0);
        PutLetter(e, i, 2, '0');
        return Decide(s, "scan.connector.verbal-noun", Out::kEnd);
      }
    }
    // Splits the remaining words: degree connectors, and "that" unless an 'n', 'x' or 'y' word
    // follows, go on to rule 7. The others are dealt with inside the next block, which ends in
    // ClosingRules.
    const bool degreeConnector = s.Is(prev, 1, 'j') && s.Is(prev, 2, kDegree);
    if (!degreeConnector && (!s.Is(prev, 1, kThat) || s.In(s.nx, 1, "nxy"))) {
      if (s.Is(prev, 1, 'j') && s.Is(prev, 5, 'w') &&
          ((s.Is(s.nx, 1, 'm') && s.Is(k + 2, 1, 'c') && s.Is(k + 2, 5, 'e')) ||
           (s.Is(s.nx, 1, 'c') && s.Is(s.nx, 5, 'e'))))
        return InfinitiveAfter(s, prev, "scan.connector.infinitive");
      if (s.Is(prev, 1, 'j') && !s.In(prev, 2, "z\xA8uq")) return ClauseStartFromStep2(s);
      // This connector decides nothing itself, so the scan passes over it while a word of the
      // clause is left. At the clause edge the closing rules take over.
      if (s.Is(prev, 1, 'j') && s.Is(prev, 2, 'z') && prev - 1 > b) {
        scan = int16_t(prev - 1);
        continue;
      }
      return ClosingRules(s);
    }
    // 7. After "that" or a degree connector.
    if (s.Is(s.nx, 1, 'z') && (s.Is(s.nx, 12, 'i') || s.Is(k + 2, 1, 'm') || s.NG(i + 2, 64) != 0 ||
                               ExtendPrepositionalGroup(e, int16_t(i + 2)) != 0 ||
                               ProbeVerbChain(e, 1, 0, int16_t(i + 2), int16_t(i + 3)) != 0))
      return NounOrAdjective(s, "scan.that.noun");
    return NounGroupCheck(s, e, i, prev);
  }
  // Reached only if the pass limit runs out, which bounds the loop by the number of word records.
  return Decide(s, "scan.end", Out::kEnd);
}

}  // namespace ing_rules

}  // namespace en_es
