// Noun-group bounds: which words around a noun belong to its group. Agreement
// is always mode 0 (number and gender); "X agrees with Y" is AgreesAt with X
// as the first word, because a 0 in a row of the first word is a wildcard.
#include "engine/spanish_english/core/noun_group_bounds.h"

#include "engine/spanish_english/core/noun_group_bounds_words.h"

namespace es_en {

using namespace group_words;

namespace {

// --- IsPreModifierOf ---------------------------------------------------------------

bool InnerPreModifier(CEngine* e, int k, int noun, bool determiner) {
  // The k + 1 < noun bound keeps the adverb's adjective or participle in front of the noun.
  // Without it, an adverb directly before a noun that can also be an adjective would pass.
  if (Separator(e, k) || Quote(e, k) || (DegreeAdverbBefore(e, k, "xzwj", "ae") && k + 1 < noun)) return true;
  if (AgreesWithNoun(e, k, 'a', noun) || AgreesWithNoun(e, k, 'e', noun)) return true;
  if (determiner)
    return AgreesWithNoun(e, k, 't', noun) || AgreesWithNoun(e, k, 's', noun) || AgreesWithNoun(e, k, 'h', noun);
  // Behind a plain modifier, a word that can be an article breaks the link to the noun, even if it
  // also has an agreeing numeral reading.
  return AgreesWithNoun(e, k, 'h', noun) && !Is(e, k, 't');
}

// --- FindGroupNoun -----------------------------------------------------------------

bool PostModifierLeft(CEngine* e, int noun, int k) {
  // The noun goes first here, so zeros in its rows are the wildcards, the reverse of
  // InnerPreModifier. A separator directly after the noun fails: some modifier must stand between
  // them.
  return NounAgreesWith(e, noun, k, 'a') || NounAgreesWith(e, noun, k, 'e') || AnyOf(e, k, "gh") ||
         (Separator(e, k) && k != noun + 1);
}
int GroupNounLeft(CEngine* e, int p, char cls) {
  bool separatorSeen = false;
  for (int c = p - 1; V(e, c); --c) {
    // The nearest word that can be a noun settles the search. If one word between it and p cannot
    // follow it, the answer is -1 and no noun farther left is tried.
    if (Is(e, c, 'n')) {
      for (int k = c + 1; k < p; ++k)
        if (!PostModifierLeft(e, c, k)) return -1;
      return c;
    }
    if (AnyOf(e, c, "aeg")) {
      // Once a separator was passed, each further modifier must be joined to the next by a
      // separator. With noun 3, adjective 4, comma 5, adjective 6 and p = 7, the test at c = 4
      // finds the comma at 5 and the adjective at 6, so the scan goes on to the noun.
      if (separatorSeen && !(c + 2 < p && Separator(e, c + 1) && AnyOf(e, c + 2, "aeg"))) return -1;
      continue;
    }
    if (Is(e, c, 'h')) continue;
    // For cls 'v' a separator ends the search; for other classes it is only remembered.
    if (!Separator(e, c) || cls == 'v') return -1;
    separatorSeen = true;
  }
  return -1;
}
bool PreModifierRight(CEngine* e, int k, int noun) {
  if (NounAgreesWith(e, noun, k, 'a') || NounAgreesWith(e, noun, k, 'e') || NounAgreesWith(e, noun, k, 't') ||
      NounAgreesWith(e, noun, k, 'h'))
    return true;
  // An agreeing 's' word is decided here and never reaches the tests below. It fails when it has a
  // reading with code 4 in "cdf" and the word before it already modifies the noun, unless that
  // word's own first 's' code 4 is 'a' or 'd'.
  if (NounAgreesWith(e, noun, k, 's'))
    return !(CodeIn(e, k, 's', 4, "cdf") && IsPreModifierOf(e, P(k - 1), P(noun)) != 0 &&
             !FirstLetterIn(e, k - 1, 's', 4, "ad"));
  return Is(e, k, 'g') || (Separator(e, k) && k != noun - 1) || OpeningBracket(e, k) ||
         (DegreeAdverbBefore(e, k, "xzwj", "a") && k + 1 < noun) || (Is(e, k, 'd') && Code(e, k, 'd', 3) == '1');
}
int GroupNounRight(CEngine* e, int p) {
  bool adjective = false, separator = false, bracket = false;
  for (int d = p + 1; V(e, d); ++d) {
    // Unlike the leftward search, a noun whose preceding words do not fit may still be passed,
    // provided it can also be an adjective; it then counts as one and the scan looks for a later
    // noun.
    if (Is(e, d, 'n')) {
      bool all = true;
      for (int k = d - 1; k > p && all; --k) all = PreModifierRight(e, k, d);
      if (all) return d;
      if (!Is(e, d, 'a')) return -1;
      adjective = true;
      continue;
    }
    // The order of these tests matters. After a separator, an 's' word is passed only if the word
    // at p is one too, and any other determiner or numeral ends the search. Before any separator
    // or adjective, determiners are passed freely.
    if (separator && Is(e, d, 's') && Is(e, p, 's')) continue;
    if (separator && AnyOf(e, d, "tsh")) return -1;
    if (!separator && !adjective && AnyOf(e, d, "ts")) continue;
    if (AnyOf(e, d, "aeg")) { adjective = true; continue; }
    if (Is(e, d, 'h') || (Is(e, d, 'd') && Code(e, d, 'd', 3) == '1')) continue;
    if (Separator(e, d)) { separator = true; continue; }
    if (!bracket && OpeningBracket(e, d)) { bracket = true; continue; }
    return -1;
  }
  return -1;
}

// --- FindNounGroupBefore -----------------------------------------------------------

int CandidateBefore(CEngine* e, int end) {
  int lastSeparator = -1;
  for (int c = end - 1; V(e, c); --c) {
    if (Is(e, c, 'n')) {
      // A noun directly followed by a conjunction is not the candidate itself; it must be the
      // complement of a de, and the search moves on to the noun before that. With noun 1, de 2,
      // noun 3, conjunction 4, adjective 5 and end = 6, noun 3 is skipped together with its de and
      // 1 is returned.
      if (!(lastSeparator == c + 1 && Letter(e, lastSeparator) != ',')) return c;
      if (!IsDe(e, c - 1)) return -1;
      --c;  // the noun and its de
      continue;
    }
    if (AnyOf(e, c, "aeg")) continue;
    if (CommaOrConjunction(e, c)) { lastSeparator = c; continue; }
    if (AnyOf(e, c, "0d") || Quote(e, c) || OpeningBracket(e, c)) continue;
    return -1;
  }
  return -1;
}
bool ReachesEnd(CEngine* e, int noun, int end) {
  int k = noun + 1;
  for (; k < end; ++k) {
    // A de and its noun are stepped over as a pair without agreement, so an adjective after them
    // is still compared with the head noun. The bound keeps the pair inside the group.
    if (IsDe(e, k) && k + 1 < end && Is(e, k + 1, 'n')) { ++k; continue; }
    if (!(NounAgreesWith(e, noun, k, 'a') || NounAgreesWith(e, noun, k, 'e') || AnyOf(e, k, "g0d") ||
          CommaOrConjunction(e, k) || Quote(e, k)))
      return false;
  }
  return k == end;
}

// --- FindNounGroupHeadEx -----------------------------------------------------------

// Step 2: the last word of the group that starts at `start` (start-1 when
// its first word cannot open a group).
int ScanGroupEnd(CEngine* e, int start) {
  int k = start;
  for (; V(e, k); ++k) {
    const bool first = k == start;
    const bool afterOpeningArticle = k == start + 1 && Is(e, start, 't');
    // The adjective test comes before the noun test below, so a word that can be both does not end
    // the scan. Articles and pronouns are accepted only near the opening; later they belong to
    // something else and stop it.
    if (Is(e, k, 'a') || (Quote(e, k) && !first) || DegreeAdverbBefore(e, k, "xyzwj", "a") || Is(e, k, 'h') ||
        (Is(e, k, 'm') && (first || afterOpeningArticle)) || Is(e, k, 's') ||
        (Is(e, k, 't') && (first || (k == start + 1 && CodeIn(e, start, 's', 4, "ad")))))
      continue;
    return Is(e, k, 'n') ? k : k - 1;
  }
  return k - 1;
}
bool HeadCandidate(CEngine* e, int k) { return Is(e, k, 'n') || CanHeadPronoun(e, k); }
int ChooseHead(CEngine* e, int start, int end) {
  // Unambiguous words win over ambiguous ones, even those farther left. Only if there are none
  // does the second pass take the first possible head, leaving out an 's' word right before a
  // noun, which is more likely its determiner.
  for (int k = start; k <= end; ++k)
    if (HasSingleClassAt(e, P(k)) != 0 && HeadCandidate(e, k)) return k;
  for (int k = start; k <= end; ++k)
    if (HeadCandidate(e, k) && !(Is(e, k, 's') && Is(e, k + 1, 'n'))) return k;
  return -1;
}
// Each word from start up to, but not including, end must agree with the head as adjective, 's'
// word or article. The word comes first in the comparison, and the head counts as a pronoun only
// if it cannot be a noun.
bool HeadVerified(CEngine* e, int start, int end, int head) {
  const char hc = Is(e, head, 'n') ? 'n' : 'm';
  for (int k = start; k < end; ++k) {
    if (k == head || Is(e, k, 'h') || Quote(e, k) || DegreeAdverbBefore(e, k, "xyzwj", "a")) continue;
    bool ok = false;
    for (char c : {'a', 's', 't'}) ok = ok || (Is(e, k, c) && Agrees(e, k, c, head, hc));
    if (!ok) return false;
  }
  return true;
}
// Step 7: adjectives, participles and noun complements after the group.
int ExtendGroup(CEngine* e, int end) {
  for (int k = end + 1; V(e, k);) {
    if (AnyOf(e, k, "ae") || DegreeAdverbBefore(e, k, "xyzwj", "ae")) {
      end = k++;
      continue;
    }
    if (!IsDe(e, k)) break;
    // The complement may have its own determiners and adjectives, but end moves only once its noun
    // is found. With end = 3, de 4, article 5 and noun 6, end becomes 6 and the scan resumes at 7;
    // without a noun it stays at 3.
    int j = k + 1;
    while (AnyOf(e, j, "tas") || DegreeAdverbBefore(e, j, "xyzwj", "a")) ++j;
    if (!Is(e, j, 'n')) break;
    end = j;
    k = j + 1;
  }
  return end;
}

// The second check of a group after a single-class de: every word from
// start up to end-1 is an agreeing adjective that can be plural, a numeral,
// a degree adverb before an adjective, or the head.
bool PluralModifiersOnly(CEngine* e, int start, int end, int head) {
  for (int k = start; k < end; ++k)
    if (!(k == head || Is(e, k, 'h') || DegreeAdverbBefore(e, k, "xyzwj", "a") ||
          (Is(e, k, 'a') && Agrees(e, k, 'a', head, 'n') && CanBePluralAt(e, P(k), 'a') != 0)))
      return false;
  return true;
}

}  // namespace

int16_t IsPostModifierOf(CEngine* engine, int16_t i, int16_t noun) {
  if (!V(engine, i) || !V(engine, noun)) return 0;
  // Without a slot there are no alternatives to choose from, so the word is tested by position.
  // With one, the adjective reading comes from the current alternative, but the participle reading
  // from alternative 0.
  if (GetSlotAt(engine, i) == nullptr)
    return NounAgreesWith(engine, noun, i, 'a') || NounAgreesWith(engine, noun, i, 'e') ? 1 : 0;
  CWord* current = GetWordAt(engine, i);
  if (WordIsAdjective(engine, current) != 0 && AgreesWithWord(engine, noun, 'n', current, 'a', 0) != 0) return 1;
  CWord* first = GetWordAtAlt(engine, i, 0);
  return first != nullptr && WordIsParticiple(engine, first) != 0 &&
                 AgreesWithWord(engine, noun, 'n', first, 'e', 0) != 0
             ? 1
             : 0;
}

int16_t IsPreModifierOf(CEngine* engine, int16_t i, int16_t noun) {
  CEngine* e = engine;
  if (!V(e, i) || !V(e, noun)) return 0;
  const bool determiner = AgreesWithNoun(e, i, 't', noun) || AgreesWithNoun(e, i, 's', noun);
  // Only adjectives with code 6 in "afe" can stand before the noun. The numeral one needs no
  // agreement, just a noun that can be singular.
  const bool modifier = (CodeIn(e, i, 'a', 6, "afe") && AgreesWithNoun(e, i, 'a', noun)) ||
                        AgreesWithNoun(e, i, 'e', noun) || AgreesWithNoun(e, i, 'h', noun) ||
                        (NumeralOne(e, i) && CanBeSingularAt(e, noun, 'n') != 0);
  if (!determiner && !modifier) return 0;
  // An 's' word directly before an article is refused unless its code 4 is 'a' or 'd', even if it
  // would also qualify as a modifier.
  if (determiner && Is(e, i, 's') && !FirstLetterIn(e, i, 's', 4, "ad") && Is(e, i + 1, 't')) return 0;
  for (int k = i + 1; k < noun; ++k)
    if (!InnerPreModifier(e, k, noun, determiner)) return 0;
  return 1;
}

// Each word is checked against the noun across everything between them, and the first failure ends
// the walk. The result is the noun's own position if nothing modifies it.
int16_t FindNounGroupStart(CEngine* engine, int16_t noun) {
  int16_t start = noun;
  while (V(engine, start - 1) && IsPreModifierOf(engine, P(start - 1), noun) != 0) --start;
  return start;
}

int16_t FindNounGroupEnd(CEngine* engine, int16_t noun) {
  int16_t end = noun;
  while (V(engine, end + 1) && IsPostModifierOf(engine, P(end + 1), noun) != 0) ++end;
  return end;
}

int16_t FindNounGroupBefore(CEngine* engine, int16_t end, int16_t& start) {
  CEngine* e = engine;
  start = -1;
  const int noun = CandidateBefore(e, end);
  if (noun < 0 || !ReachesEnd(e, noun, end)) return -1;
  int s = noun;
  while (V(e, s - 1) && (AgreesWithNoun(e, s - 1, 'a', noun) || AgreesWithNoun(e, s - 1, 's', noun) ||
                         AgreesWithNoun(e, s - 1, 't', noun) || Is(e, s - 1, 'h')))
    --s;
  start = P(s);
  return P(noun);
}

int FindGroupNoun(CEngine* engine, int pos, int direction, char cls) {
  if (direction == 0) return GroupNounLeft(engine, pos, cls);
  if (direction == 1) return GroupNounRight(engine, pos);
  return -1;
}

// On entry, end is -1 or the position just past the group; on return it is the group's last
// position, or -1 on failure. A caller that reuses the variable must allow for this. A valid head
// is tried first, before the search chooses its own.
int16_t FindNounGroupHeadEx(CEngine* engine, int16_t position, int16_t head, int16_t& end) {
  CEngine* e = engine;
  const int16_t givenEnd = end;
  end = -1;
  if (!V(e, position)) return -1;
  const bool byDe = IsDe(e, position);
  const int start = byDe ? position + 1 : position;
  int last = givenEnd != -1 ? givenEnd - 1 : ScanGroupEnd(e, start);
  if (!V(e, last)) return -1;
  int h = head != -1 && V(e, head) ? head : ChooseHead(e, start, last);
  // A rejected head is replaced by the next candidate to its right, so h only grows and the loop
  // ends.
  while (V(e, h) && !HeadVerified(e, start, last, h)) {
    int next = h + 1;
    while (next <= last && !HeadCandidate(e, next)) ++next;
    h = next <= last ? next : -1;
  }
  if (!V(e, h)) return -1;
  // Kept from before the extension, because the plural check below must not cover the trailing
  // adjectives and complements.
  const int headEnd = last;
  last = ExtendGroup(e, last);
  if (byDe && !(CanBePluralAt(e, h, 0) != 0 && Is(e, start, 'a'))) return -1;
  // A group after a de that is nothing but a preposition: its words before
  // the head must be plural modifiers; then the head stands at once.
  if (byDe && HasSingleClassAt(e, position) != 0) {
    if (!PluralModifiersOnly(e, start, headEnd, h)) return -1;
    end = P(last);
    return P(h);
  }
  // A numeral after the group could open the next one. It is left out if the group starting there
  // has a single-class head that can be plural and whose letter is not 'o'; otherwise it joins
  // this group. The recursion starts farther right each time, so it ends.
  if (Is(e, last + 1, 'h')) {
    int16_t numeralEnd = -1;
    const int n = FindNounGroupHeadEx(e, P(last + 1), -1, numeralEnd);
    if (!(V(e, n) && HasSingleClassAt(e, P(n)) != 0 && CanBePluralAt(e, n, 0) != 0 && Letter(e, n) != 'o')) ++last;
  }
  end = P(last);
  return P(h);
}

int16_t FindNounGroupHead(CEngine* engine, int16_t position) {
  int16_t end = -1;
  return FindNounGroupHeadEx(engine, position, -1, end);
}

namespace {
// An adjective with code 31 'q' counts only right after an article of code 'a', and only when the
// caller allows it, which the leftward search does not.
bool PartitiveQuantifier(CEngine* e, int c, bool afterArticleQ) {
  return Is(e, c, 'h') || (Is(e, c, 't') && Code(e, c, 't', 3) == 'b') ||
         (Is(e, c, 'a') && Code(e, c, 'a', 31) == 's') ||
         (afterArticleQ && Is(e, c, 'a') && Code(e, c, 'a', 31) == 'q' && Is(e, c - 1, 't') &&
          Code(e, c - 1, 't', 3) == 'a') ||
         (Is(e, c, 'm') && CodeIn(e, c, 'm', 6, "de")) || (Is(e, c, 'm') && Code(e, c, 'm', 3) == 'U');
}
}  // namespace

int16_t FindPartitiveQuantifier(CEngine* engine, int16_t pos, int16_t mode) {
  CEngine* e = engine;
  // Mode 1 looks to the right of pos and never tests pos itself. With pos = 4, an article of code
  // 'a' at 5, a quantifier at 6 and de at 7, c is 6 and the noun is searched from 8 on.
  if (mode == 1) {
    if (!V(e, pos + 3)) return -1;
    const int c = Is(e, pos + 1, 't') && Code(e, pos + 1, 't', 3) == 'a' ? pos + 2 : pos + 1;
    if (!V(e, c + 3) || !PartitiveQuantifier(e, c, true) || !IsDe(e, c + 1)) return -1;
    return V(e, FindGroupNoun(e, c + 1, 1, 'a')) ? P(c) : -1;
  }
  if (mode != 0 || !V(e, pos - 2)) return -1;
  // Mode 0 works backwards from pos. With quantifier 3, de 4, article 5, noun 6 and pos = 7, the
  // noun's group starts at 5, so de is expected at 4 and 3 is returned.
  const int noun = FindGroupNoun(e, pos, 0, 'a');
  if (!V(e, noun)) return -1;
  const int de = FindNounGroupStart(e, P(noun)) - 1;
  return IsDe(e, de) && PartitiveQuantifier(e, de - 1, false) ? P(de - 1) : -1;
}

int16_t IsPartitiveQuantifierAt(CEngine* engine, int16_t pos) {
  if (Is(engine, pos - 1, 't') && Code(engine, pos - 1, 't', 3) == 'a') --pos;
  // Mode 1 begins at the word after its argument, hence pos - 1, taken after stepping back over
  // the article.
  return V(engine, FindPartitiveQuantifier(engine, P(pos - 1), 1)) ? 1 : 0;
}

}  // namespace es_en
