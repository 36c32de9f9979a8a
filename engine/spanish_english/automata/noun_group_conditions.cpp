// Conditions of the noun-group table: letter tests by code range, and code 1
// by its argument (part-of-speech letters, state flags and the procedures).
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace noun_group {

namespace {

// Answers the conditions of the noun-group table for the word at p, from its code letters, its
// neighbours and the shared group state. The letter tests turn the condition code into a letter
// position, while TestByArgument picks a procedure by the argument character. Not all conditions
// are pure: '*' and '&' narrow the group masks, and '&' can also change the number features of a
// noun. The order in which such conditions are evaluated therefore matters.
bool HasGoverningWord(CEngine* e, int p) { return Valid(e, RunFindGoverningWordPos(e, P(p), 'a')); }

bool GovernsPreposition(CEngine* e, int adjective, int preposition) {
  if (!Valid(e, preposition)) return false;
  // The frame starts zeroed, so a lookup that fills in nothing reads as no government.
  GovernmentFrame frame{};
  GetGovernmentAt(e, &frame, P(adjective), 'a', P(preposition), 0);
  return frame.subCode != 0;
}

// A separator next to p and an adjective beyond it that agrees with p.
bool CoordinatedWithAgreeingAdjective(CEngine* e, int p) {
  // For p = 6 this looks at 7 and 8 first, then at 5 and 4. Testing the outer position is enough,
  // since the separator lies between it and p.
  for (int side : {1, -1})
    if (Valid(e, p + 2 * side) && IsSeparator(e, p + side) && IsClass(e, p + 2 * side, 'a') &&
        Agrees(e, p + 2 * side, 'a', p, 'a'))
      return true;
  return false;
}

// Masks reset and narrowed by k, k back to singular; the narrowing by p.
bool NarrowByRestrictedNoun(CEngine* e, int k, int p) {
  ResetMasks(e);
  // The masks take the noun's features while plural is still allowed. Restricting the noun first
  // would leave only singular and make the plural word at p fail.
  NarrowMasks(e, k);
  RestrictFeaturesAt(e, P(k), 7, 1);
  return NarrowMasks(e, p);
}

// Steps 1 to 8 of the agreement with an open group.
bool AgreementSteps(CEngine* e, int p) {
  int f = State(e).groupTop;
  // Records opening as n, d, n, c move the start to the first noun, so groupTop 3 begins at record
  // 0. AttachPostModifier starts in the same way.
  if (f > 2 && RecordsOpenAs(e, f - 3, "ndnc")) f -= 3;
  for (int guard = 0; guard < kGroupRecordMax; ++guard) {
    if (f < 0 || !RecordsOpenAs(e, f, "n")) return false;
    const int of = Open(e, f);
    if (Agrees(e, of, 'n', p, 'a')) {
      // The masks are rebuilt from the noun found, so nothing from an earlier candidate or word is
      // left in them; the narrowing by p gives the answer.
      ResetMasks(e);
      NarrowMasks(e, of);
      return NarrowMasks(e, p);
    }
    const int s = StartOf(e, f);
    if (CanBeSingular(e, p, 'a') && CanBePlural(e, of, 'n') && (IsClass(e, s, 't') || IsClass(e, s, 's')) &&
        Agrees(e, of, 'n', p, 'a', 1) && CoordinatedWithAgreeingAdjective(e, p)) {
      ResetMasks(e);
      NarrowMasks(e, of);
      NarrowMasks(e, p);
      // Set after both narrowings, because a plural noun and a singular adjective have no number
      // in common. The answer is true whatever the narrowing by p returned.
      State(e).numberMask = 2;
      return true;
    }
    if (f > 4 && RecordsOpenAs(e, f - 5, "ndncd")) {
      const int k = Open(e, f - 3);
      // With f = 5, k is the noun of record 2 and is compared with the one of record 5. Two
      // agreeing nouns, k singular only, can share a plural word at p, so k is tried as plural and
      // set back to singular on either outcome.
      if (Agrees(e, k, 'n', of, 'n') && !CanBePlural(e, k, 'n') && !CanBeSingular(e, p, 'a')) {
        AllowPluralAt(e, P(k));
        if (Agrees(e, k, 'n', p, 'a')) return NarrowByRestrictedNoun(e, k, p);
        RestrictFeaturesAt(e, P(k), 7, 1);
      } else if (Agrees(e, k, 'n', p, 'a')) {
        return NarrowByRestrictedNoun(e, k, p);
      }
      f -= 5;
      continue;
    }
    if (f > 1 && RecordsOpenAs(e, f - 2, "nd")) {
      f -= 2;
      continue;
    }
    const int o0 = Open(e, 0);
    if (f == 0 && State(e).groupTop > 0 && !CanBePlural(e, o0, 'n')) {
      AllowPluralAt(e, P(o0));
      return Agrees(e, o0, 'n', p, 'a') && NarrowByRestrictedNoun(e, o0, p);
    }
    if (f > 1 && RecordsOpenAs(e, f - 2, "nc")) {
      f -= 2;
      continue;
    }
    return false;
  }
  return false;
}

bool OpensWithNounLetter(CEngine* e, int g, int k, char ch) { return Has(e, Open(e, g), 'n', k, ch); }

bool NoGroupOrNotNounTop(CEngine* e) {
  const int top = State(e).groupTop;
  // A noun with 'n' at position 32 is treated as if no noun group were open.
  return top < 0 || !RecordsOpenAs(e, top, "n") || OpensWithNounLetter(e, top, 32, 'n');
}

// '!': an adjective that a governing word takes, not a post-modifier.
bool GovernedAdjective(CEngine* e, int p) {
  if (Has(e, p, 'a', kPosSecondSemantic, 'A')) return false;
  const int q = p + 1;
  // Without a noun to modify, a governing word is enough unless another adjective follows. With a
  // noun group open, the next word must also be '?'.
  if (NoGroupOrNotNounTop(e)) return !IsClass(e, q, 'a') && HasGoverningWord(e, p);
  return HasGoverningWord(e, p) && Valid(e, q) && ClassAt(e, q) == '?';
}

// '^': the group after p continues a plural head, or the top group may go on.
bool HeadAllowsContinuation(CEngine* e, int p) {
  const int q = p + 1;
  int16_t last = -1;
  const int h = Valid(e, q) ? FindNounGroupHeadEx(e, P(q), -1, last) : -1;
  // The head must have a single class, since that class is then used to ask whether it can be
  // plural. If p is the last word, h is -1 and this test fails.
  if (Valid(e, h) && HasSingleClassAt(e, P(h)) && CanBePlural(e, h, ClassAt(e, h))) return true;
  // A noun and the word at p that together fill a pair of quotation marks end the group: for p =
  // 6, the marks at 4 and 7 and the noun at 5.
  if (Valid(e, p - 2) && Valid(e, q) && ClassAt(e, p - 2) == '"' && ClassAt(e, q) == '"' && IsClass(e, p - 1, 'n'))
    return false;
  const int top = State(e).groupTop;
  if (top < 0 || OpensWithNounLetter(e, top, 31, '6')) return false;
  return !OpensWithNounLetter(e, top, 32, 'q');
}

bool DeHeadAgrees(CEngine* e, int p) {
  const int x = State(e).deHeadPosition;
  if (!Valid(e, x) || !Has(e, p, 'a', 31, 's')) return false;
  return (IsClass(e, x, 't') && Agrees(e, x, 't', p, 'a')) || (IsClass(e, x, 'a') && Agrees(e, x, 'a', p, 'a'));
}

bool ClosesParenthesis(CEngine* e, int p) {
  const int open = State(e).parenPosition;
  // The mark at p must be the partner of the very mark that opened the parenthesis, so a closing
  // mark of another kind does not match.
  return Valid(e, open) && First(e, p, 0) == static_cast<uint8_t>(PairedMarkCode(e, static_cast<char>(First(e, open, 0)))) &&
         First(e, p, 2) == ')';
}

bool OpensParenthesis(CEngine* e, int p) {
  // While one parenthesis is open, no second one is recognised, because the state holds a single
  // position.
  return !Valid(e, State(e).parenPosition) && First(e, p, 2) == '(' && ClassAt(e, p) != '-' && ClassAt(e, p) != '(';
}

bool CoordinationOnNoun(CEngine* e) {
  const int top = State(e).groupTop;
  // The newest record must be the conjunction and the one before it the noun.
  return top >= 1 && RecordsOpenAs(e, top - 1, "nc");
}

}  // namespace

bool AgreesWithOpenGroup(CEngine* e, int p) {
  bool result = AgreementSteps(e, p);
  const int o0 = Open(e, 0);
  // The steps above accept only records that open on a noun, so a lone class 'm' group is tested
  // here and its result replaces theirs.
  if (State(e).groupTop == 0 && IsClass(e, o0, 'm') && Agrees(e, o0, 'm', p, 'a')) result = NarrowMasks(e, p);
  return result;
}

bool ComparativeFollows(CEngine* e, int p) {
  const int q = p + 1, r = p + 2;
  const bool qj = HasIn(e, p, 'a', 31, "qj");
  if ((qj || (Valid(e, r) && IsClass(e, r, 'a'))) && Letter(e, q, 'j', 3) == 'e') return true;
  if (!Has(e, p, 'a', 31, 'q') && Letter(e, q, 'd', 3) == 'j') return true;
  if (qj && Valid(e, r) && Letter(e, q, 'p', 3) == 'd' && First(e, r, 19) == 'L') return true;
  // The last pattern repeats the preposition on both sides of the comparison word. With p = 3 and
  // a noun group ending at 6, word 4 is the preposition, 7 the comparison word and 8 a preposition
  // of the same letter 3, with a noun after it.
  if (!qj || !IsClass(e, q, 'p')) return false;
  int n = FindGroupNoun(e, q, 1, 'a');
  // The noun found need not end its group, so n moves to the group's last word before n + 1 and n
  // + 2 are tested.
  if (Valid(e, n)) n = FindNounGroupEnd(e, P(n));
  return Valid(e, n) && Valid(e, n + 2) && Letter(e, n + 1, 'j', 3) == 'e' &&
         Letter(e, q, 'p', 3) == Letter(e, n + 2, 'p', 3) && Valid(e, FindGroupNoun(e, n + 2, 1, 'a'));
}

bool GovernsWhatFollows(CEngine* e, int p) {
  const int q = p + 1;
  if (GovernsPreposition(e, p, q)) return true;
  if (RunCanMatchValencyFrame(e, P(p), 'a', -1) != 0) return true;
  if (Has(e, p, 'a', 31, 'j') && Letter(e, q, 'c', 3) == '2') return true;
  // From here on only an insertion between commas is considered, so anything but a comma after p
  // ends the test.
  if (ClassAt(e, q) != ',') return false;
  // Looks for the closing comma within three words. With p = 3 and a comma at 4, x runs from 5 to
  // 7, and a comma at 6 makes word 7 the preposition to test.
  for (int x = p + 2; Valid(e, x + 1) && x < p + 5; ++x) {
    if (ClassAt(e, x) == ',' && GovernsPreposition(e, p, x + 1)) return true;
    // The zero test is needed because strchr also finds the terminating zero of its string.
    if (ClassAt(e, x) != '\0' && std::strchr(".?!:;", ClassAt(e, x)) != nullptr) return false;
  }
  return false;
}

// The letter position is the code less one, so code 4 tests letter 3.
int TestFirstLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) { return First(e, p, code - 1) == arg; }
int TestAdverbLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) { return Letter(e, p, 'd', code - 51) == arg; }
int TestParticipleLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) {
  // The class 'e' reading only admits the word; the letter is taken from its verb reading. Code 64
  // reads letter 3.
  return IsClass(e, p, 'e') && Letter(e, p, 'v', code - 61) == arg;
}
int TestDeterminerLetter(CEngine* e, Pos p, int16_t code, uint8_t arg) {
  return Has(e, p, 's', code - 71, static_cast<char>(arg));
}

int TestByArgument(CEngine* e, Pos p, int16_t, uint8_t arg) {
  // The arguments '?', '#', '@' and '%' need a following word. On the last word they leave the
  // switch and are compared with the word's own first letter, like an argument without a case.
  const bool next = Valid(e, p + 1);
  switch (arg) {
    // The letter test comes first, so a class 'm' word with 'I' at position 19 fails without
    // touching the masks.
    case '*': return Letter(e, p, 'm', 19) != 'I' && NarrowMasks(e, p);
    case '&': return AgreesWithOpenGroup(e, p);
    case '$': return DeHeadAgrees(e, p);
    case '!': return GovernedAdjective(e, p);
    case '^': return HeadAllowsContinuation(e, p);
    case '~': return State(e).tableFlag != 0;
    case ')': return ClosesParenthesis(e, p);
    case '(': return OpensParenthesis(e, p);
    // A conjunction with '2' at letter 3 is refused here, although its first letter would match in
    // the plain comparison below.
    case 'c': return Letter(e, p, 'c', 3) != '2' && First(e, p, 0) == 'c';
    case '?': if (next) return ComparativeFollows(e, p); break;
    case '#': if (next) return GovernsWhatFollows(e, p); break;
    case '@': if (next) return State(e).groupTop >= 0; break;
    case '%': if (next) return CoordinationOnNoun(e); break;
    default: break;
  }
  return First(e, p, 0) == arg;
}

}  // namespace noun_group

}  // namespace es_en
