// The transfer of a verb element and its helpers.
#include "engine/english_spanish/synthesis/verb_element_transfer.h"

#include <cstdio>
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/placeholder_marks.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/synthesis/clitic_pronouns.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Put;
using record_access::Sub;
using record_access::Valid;

// Link letters run from '1' to 0xFE and wrap there: never NUL, '0' or a blank.
constexpr int kLinkLetterCount = 0xFE - '1' + 1;

// A current level outside 1..kLevelMax reads as level 1, so the result can index the clause's
// level arrays without a further check.
int16_t Level(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}
// An element number outside 1..kElementSlots - 1 gives word 0, which stands for "no word". Callers
// rely on this when they probe k - 1, k + 1 or x - 3 without testing the range first.
int16_t Head(CEngine* e, int k) { return k >= 1 && k < kElementSlots ? GetElementWord(e, int16_t(k)) : 0; }
int16_t Start(CEngine* e, int k) { return k >= 1 && k < kElementSlots ? GetElementStart(e, int16_t(k)) : 0; }
// A code position counts as filled unless it holds '0', a blank or NUL.
bool Set(unsigned char c) { return c != '0' && c != ' ' && c != 0; }

// A negative counter reads as 0. The range has 206 letters: counter 0 gives '1', 205 gives 0xFE
// and 206 gives '1' again.
unsigned char LinkLetter(int16_t counter) {
  const int n = counter < 0 ? 0 : counter % kLinkLetterCount;
  return static_cast<unsigned char>('1' + n);
}

// The element of the clause's first predicate on the current level; 0 none.
int16_t FirstLevelPredicate(const CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  // The level's own list decides; the clause-wide list is searched by the level's element range
  // only when that list is empty.
  if (c.levelPredicateElementCount[L] > 0) return c.levelPredicateElements[L][0];
  for (int n = 0; n < c.predicateCount && n < kPredicateMax; ++n)
    if (c.predicates[n] >= c.levelFirst[L] && c.predicates[n] <= c.levelLast[L]) return c.predicates[n];
  return 0;
}

// Step 9 and 10: the usage mark ('1'..'3'), or 0.
unsigned char UsageMark(CEngine* e, int16_t k, int16_t e2, int16_t a, int16_t b) {
  // Besides returning the mark this may write 't' at 1213 or 1207 of the verb. With a and b both
  // -1 neither block below applies, as each needs a zero complement, and the result is 0.
  const int16_t L = Level(e);
  const ClauseWorkspace& c = e->clause;
  const int16_t v = Head(e, k);
  unsigned char mark = 0;
  if (a == 0 && AtIn(e, v, 19, "tr")) {
    bool none = AtIn(e, v, 1228, "ti") || At(e, v, 1211) == '+' ||
                (At(e, v, 20) == 's' && e2 == c.levelLast[L] && Cat(e, Head(e, e2)) == 'j' &&
                 Sub(e, Head(e, e2)) == '"');
    // A verb with position 6 filled loses this mark when it has a second complement, unless 1198
    // holds 'e'.
    if (!none && Set(At(e, v, 6)) && b != 0 && At(e, v, 1198) != 'e') none = true;
    if (!none) {
      // An infinitive marked 'i' at 1296 as the next core element also blocks the mark; otherwise
      // 't' at 19 gives '3' and 'r' gives '1'.
      const int16_t n = SkipToCoreElement(e, int16_t(k + 1), c.levelLast[L], 0, nullptr);
      if (!(Cat(e, Head(e, n)) == 'i' && At(e, Head(e, n), 1296) == 'i')) mark = At(e, v, 19) == 't' ? '3' : '1';
    }
  }
  const int16_t openerHead = Head(e, c.levelFirst[L]);
  const bool opener = Cat(e, openerHead) == 'j' && (Sub(e, openerHead) == 'r' || At(e, openerHead, 5) == 'p');
  const unsigned char kind = static_cast<unsigned char>(c.levelKind[L]);
  // This block can replace a '1' from above by '2', but a '3' stands.
  if (b == 0 && AtIn(e, v, 16, "fb") && (mark == 0 || mark == '1') && !AtIn(e, v, 1228, "tl")) {
    // Two ways lead to '2': a first complement is there, or there is none and the verb is the
    // first predicate of a 'j' level whose first element is a fitting connector.
    const bool first = a != 0 && At(e, v, 1228) != 'i';
    const bool second = a == 0 && kind == 'j' && k == FirstLevelPredicate(e) && At(e, v, 1142) == 'a' &&
                        IsSubtypeVzmh35(e, v) && opener;
    // Level kind 0xAF admits '2' only without a first complement. A verb of the 31l/h class needs
    // a first complement and a level kind other than 'w' and 0xAF.
    if ((first || second) && (kind != 0xAF || a == 0) &&
        (!IsUsageClass31lOrH(e, k) || (kind != 'w' && kind != 0xAF && a != 0))) {
      mark = '2';
      const unsigned char x = At(e, v, 16);
      // Position 16 is 'f' or 'b' here, so this takes the 'f' verbs behind an opener. An opener
      // with a 'b' verb and no first complement gets the mark '2' and neither letter.
      if (opener && x != 'b') Put(e, v, 1213, 't');
      else if (a != 0) Put(e, v, 1207, 't');
    }
  }
  return mark;
}

// Step 14: the complement variants chosen by the marks '_', '>' and '\'.
void SelectComplementMarks(CEngine* e, int16_t k, int16_t e2, int16_t a, int16_t b) {
  const int16_t v = Head(e, k);
  // The flag is cleared before the early return, so a verb with nothing at 27 does not keep the
  // value left by the verb before it.
  e->markSelectionFlag = 0;
  if (!Set(At(e, v, 27))) return;
  e->markSelectionFlag = 1;
  // With 1329 filled the verb's own element is scanned in place of the first complement.
  const int16_t a2 = Set(At(e, v, 1329)) ? k : a;
  int16_t scan[kElementSlots];
  int n = 0;
  // Unsettled complements (-1), or none at all, widen the scan to each element behind the verb up
  // to e2.
  if (a2 < 0 || b < 0 || (a2 == 0 && b == 0)) {
    for (int16_t x = int16_t(k + 1); x <= e2 && x < kElementSlots; ++x) scan[n++] = x;
  } else if (a2 == 0 || a2 == b) {
    scan[n++] = b;
  } else if (b == 0) {
    scan[n++] = a2;
  } else {
    // Two complements are scanned in sentence order: a2 = 5 and b = 3 give 3, then 5.
    scan[n++] = a2 < b ? a2 : b;
    scan[n++] = a2 < b ? b : a2;
  }
  // The marks are looked for at the first word of each scanned element, not at its head. One
  // success is enough to set 27 to '1', and the remaining elements are still processed.
  for (int i = 0; i < n; ++i)
    if (SelectVariantsByMarkerSet(e, Start(e, scan[i]), "_>\\", 0) != 0) Put(e, v, 27, '1');
}

// Step 16: an infinitive takes the level's agreement, or that of a noun or
// pronoun before it marked 'e'.
void AgreeInfinitive(CEngine* e, int16_t k) {
  const int16_t v = Head(e, k);
  if (Cat(e, v) != 'i') return;
  // The level's letters are loaded first and stand when the element before has no noun or pronoun
  // marked 'e'.
  const AgreementFeatures& level = e->clause.levelAgreement[Level(e)];
  char number = static_cast<char>(level.number);
  char gender = static_cast<char>(level.gender);
  char person = static_cast<char>(level.person);
  const int16_t before = Head(e, k - 1);
  if (Sub(e, before) == 'e' && AtIn(e, before, 1, "mn"))
    GetWordAgreementLetters(e, before, &number, &gender, &person, nullptr, true);
  Put(e, v, 1299, static_cast<unsigned char>(number));
  Put(e, v, 1298, static_cast<unsigned char>(person));
  Put(e, v, 1297, static_cast<unsigned char>(gender));
}

// Step 17: pending clitics that stand beyond a past participle stay there.
void DropCliticsBeyondParticiple(CEngine* e, int16_t k) {
  // Nothing is pending, so there is nothing to drop.
  if (e->pendingCliticFirst == 0 && e->pendingCliticSecond == 0) return;
  const int16_t top = e->pendingCliticFirst > e->pendingCliticSecond ? e->pendingCliticFirst : e->pendingCliticSecond;
  // The scan stops at the first participle between the verb and the farther clitic. With a
  // participle at 4, a first clitic at 5 is dropped while a second one at 3 stays, and so does the
  // letter.
  for (int16_t i = int16_t(k + 1); i < top; ++i) {
    if (Cat(e, Head(e, i)) != 'e') continue;
    if (i < e->pendingCliticFirst) {
      e->pendingCliticFirst = 0;
      if (e->pendingCliticSecond == 0) e->pendingCliticLetter = '0';
    }
    if (i < e->pendingCliticSecond) {
      // Dropping the second clitic resets the letter even if the first one is kept.
      e->pendingCliticSecond = 0;
      e->pendingCliticLetter = '0';
    }
    return;
  }
}

}  // namespace

bool IsUsageClass31lOrH(CEngine* e, int16_t k) {
  const int16_t v = Head(e, k);
  return AtIn(e, v, 20, "31l") || At(e, v, 1209) == 'h';
}

bool ReadElementAgreement(CEngine* e, int16_t k, AgreementFeatures* out) {
  const int16_t v = Head(e, k);
  // A filled 1237 is a distance back in elements, as a digit: '2' at element 5 points to element
  // 3. The link holds only if the head there carries 0xFF at 1237; otherwise the level's agreement
  // is used.
  const unsigned char c = At(e, v, 1237);
  if (Set(c)) {
    const int16_t source = Head(e, k - (c - '0'));
    if (Valid(e, source) && At(e, source, 1237) == 0xFF) {
      ReadAgreementFromCode(out, e->words[source].code, 0);
      return true;
    }
  }
  const int16_t L = Level(e);
  if (e->clause.levelElementCount[L] != 0) {
    CopyAgreement(out, &e->clause.levelAgreement[L]);
    return true;
  }
  // The output is left untouched here, so callers must initialise it first, as
  // AgreeParticiplesAfterVerb does.
  return false;
}

void InsertInfinitivePreposition(CEngine* e, int16_t j, const char* text, int16_t* out) {
  const int16_t h = Head(e, j);
  // The 'c' set at the end of this method makes a second call for the same infinitive do nothing,
  // so the preposition is not doubled.
  if (At(e, h, 1231) == 'c') return;
  char t[kAltTextMax + 1];
  std::snprintf(t, sizeof t, "%s\x01", text);
  const bool para = std::strcmp(text, "para") == 0;
  const int16_t before = Head(e, j - 1);
  // Behind an element with head 'f' the text goes in front of that head's translation; this is the
  // one case that clears the caller's flag.
  if (Cat(e, h) == 'i' && Cat(e, before) == 'f') {
    PrependTextToTranslation(e, before, t, 0, 0);
    if (out != nullptr) *out = 0;
    if (para) Put(e, before, 1336, 'p');
  } else {
    // Otherwise it goes to the first word behind the previous element's head. For j = 1 there is
    // no such head, so this is word 1.
    const int16_t w = int16_t(before + 1);
    if (Valid(e, w)) PrependTextToTranslation(e, w, t, 0, 0);
    // The mark at 1336 is left for every preposition here, not just "para".
    // ChooseComplementPreposition tests it before it prepends a verb's preposition, so the word
    // does not get a second one.
    Put(e, w, 1336, para ? 'p' : '?');
  }
  Put(e, h, 1231, 'c');
}

int16_t ChooseComplementPreposition(CEngine* e, int16_t k, int16_t j, int16_t m, const char* code, int16_t* out) {
  if (Cat(e, Head(e, j)) != 'i') return 0;
  // This mark is set once j is known to be an infinitive, and it stays even if no preposition is
  // found and 0 is returned.
  if (m != 0) Put(e, Head(e, m), 2, 'e');
  const int16_t g = Head(e, k);
  const unsigned char gc = Cat(e, g);
  const unsigned char six = At(e, g, 6);
  if (gc == 'a') {
    // An adjective's letter at 6 picks the preposition: 'd' gives "de", 'e' gives "a", 'b' gives
    // "en". An unlisted letter inserts nothing, yet the result is still 1.
    const char* text = In(six, "hdig") ? "de" : six == 'e' ? "a" : In(six, "+c") ? "para" : six == 'b' ? "en" : nullptr;
    if (text != nullptr) InsertInfinitivePreposition(e, j, text, out);
    return 1;
  }
  // A noun with something filled in at 1269 does not come in here; it goes on to the code letter
  // below like a verb.
  if (gc == 'n' && AtIn(e, g, 1269, "0 ")) {
    // "de" is the noun's default. 'h' suppresses the preposition, and 'x' keeps "de" only if the
    // infinitive directly follows: k = 3 and j = 4 gives "de", j = 5 gives none.
    const char* text = "de";
    if (six == '$') text = "a";
    else if (six == 'Q') text = "para";
    else if (six == 0x9D) text = "en";
    else if (six == 0x9E) text = "por";
    else if (six == 'h') text = nullptr;
    else if (six == 'x') text = k < j - 1 ? nullptr : "de";
    if (text != nullptr) InsertInfinitivePreposition(e, j, text, out);
    return 1;
  }
  if (At(e, g, 1140) == 'g') SelectComplementVariants(e, g, 0);
  // A code passed by the caller takes precedence over the governor's own record.
  const char* from = code != nullptr ? code : record_access::Rec(e, g).code;
  const unsigned char c = static_cast<unsigned char>(GetCodeLetter(e, 6, from));
  const char* text = nullptr;
  switch (c) {
    case 'x': text = "a"; break;
    case 'y': text = "de"; break;
    case 'f': text = "con"; break;
    case 'g': text = "por"; break;
    case 'h': text = "en"; break;
    case 'p': text = "para"; break;
    default: break;
  }
  if (text != nullptr) {
    // The verb's preposition is prepended to the first word behind the element before the
    // infinitive. If 1336 there is already filled nothing is added, but the result stays 1 because
    // the governor did ask for one.
    const int16_t w = int16_t(Head(e, j - 1) + 1);
    if (Valid(e, w) && AtIn(e, w, 1336, "0 ")) PrependWordToTranslation(e, w, text, kAltFixedParadigm, 0);
    return 1;
  }
  // Of the remaining letters only 'Z' has an effect; the others report that the governor asks for
  // nothing.
  if (c != 'Z') return 0;
  // The infinitive becomes the gerund.
  const int16_t head = Head(e, j);
  // The search runs from the element's first word to its head and ends at the first word where a
  // form was changed, so one word at most is altered.
  for (int16_t w = e->clause.elementStart[j > 0 && j < kElementSlots ? j : 0]; w >= 1 && w <= head; ++w) {
    WordRecord* record = record_access::Writable(e, w);
    if (record == nullptr) continue;
    CRecordList held(e, record);
    AlternativesList* list = held.list;
    if (list == nullptr) continue;
    int starts[kAltParts];
    const int n = VariantStarts(list, starts);
    bool changed = false;
    for (int v = 0; v < n; ++v) {
      const int end = GetAlternativeEnd(list, starts[v]);
      for (int p = starts[v]; p <= end; ++p) {
        AlternativePart& part = list->parts[p];
        // In each variant the first verb part in form 1 or 1001 becomes form 62; the break leaves
        // further infinitives of the same variant alone.
        if (IsVerbParadigm(e, part.paradigm) && (part.form == 1 || part.form == 1001)) {
          part.form = 62;
          changed = true;
          break;
        }
      }
    }
    if (changed) {
      held.Store(record);
      break;
    }
  }
  return 1;
}

void SelectVerbVariantsByAnimacy(CEngine* e, int16_t k, int16_t a) {
  const int16_t v = Head(e, k);
  const int16_t L = Level(e);
  const ClauseWorkspace& c = e->clause;
  // d is the element taken as the verb's subject; it stays 0 when none can be named, and the
  // subject steps below are then skipped.
  int16_t d = 0;
  const unsigned char vc = Cat(e, v);
  if (vc == 'v' || (vc == 'g' && Sub(e, v) == 'g')) {
    d = c.levelSubject[L];
  } else if (vc == 'i' && At(e, v, 1296) == 'i') {
    // For this infinitive the subject is sought between it and the previous 'v' or 'i' element.
    // With a verb at 2, a noun at 3 as the next core element and the infinitive at 4, d becomes 3.
    // If no noun or pronoun is found, the level's subject serves only when 1251 holds 'v'.
    int16_t back = int16_t(k - 1);
    while (back >= 1 && !AtIn(e, Head(e, back), 1, "vi")) --back;
    const int16_t n = back >= 1 ? SkipToCoreElement(e, int16_t(back + 1), c.elementCount, 3, nullptr) : 0;
    if (n != 0 && n < k && AtIn(e, Head(e, n), 1, "mn")) d = n;
    else d = At(e, v, 1251) == 'v' ? c.levelSubject[L] : 0;
  } else if (vc == 'i') {
    d = At(e, v, 1249) == 'p' ? c.levelSubject[L] : 0;
  }
  // With swap the subject is tested against the marks otherwise used for the complement ('N' and
  // 0xFB), and complement a is not tested at all.
  const bool swap = (At(e, v, 1279) == 'm' && Set(At(e, v, 6))) || At(e, v, 1257) == 'a';
  bool animD = false, animD3 = false, theyD = false, animA = false, animA3 = false, theyA = false;
  if (d != 0) {
    const int16_t hd = Head(e, d);
    animD = IsAnimateWord(e, hd, 0, 0) != 0;
    animD3 = IsAnimateWord(e, hd, 0, 3) != 0;
    theyD = IsThirdPluralPersonalPronoun(e, hd) != 0;
  }
  if (a != 0) {
    const int16_t ha = Head(e, a);
    animA = IsAnimateWord(e, ha, 0, 0) != 0;
    animA3 = IsAnimateWord(e, ha, 0, 3) != 0;
    theyA = IsThirdPluralPersonalPronoun(e, ha) != 0;
  }
  const char subjectMark = swap ? 'N' : 'M';
  // A third person plural pronoun is handled by selecting variants with the mark; other words
  // filter them by their animacy. The second pair of marks, 0x7F and 0xFB, follows the same split.
  if (d != 0 && theyD) SelectElementVariantsByMarker(e, k, subjectMark, 0, nullptr);
  if (d != 0 && !theyD) FilterElementVariantsByMarker(e, animD ? 1 : 0, subjectMark, k);
  if (a != 0 && !swap && theyA) SelectElementVariantsByMarker(e, k, 'N', 0, nullptr);
  if (a != 0 && !swap && !theyA) FilterElementVariantsByMarker(e, animA ? 1 : 0, 'N', k);
  const char animate = static_cast<char>(swap ? 0xFB : 0x7F);
  if (animD3 || theyD) SelectElementVariantsByMarker(e, k, animate, theyD ? 0 : 1, nullptr);
  else if (d != 0) FilterElementVariantsByMarker(e, 0, animate, k);
  if (!swap && (animA3 || theyA)) SelectElementVariantsByMarker(e, k, static_cast<char>(0xFB), theyA ? 0 : 1, nullptr);
  else if (!swap && a != 0) FilterElementVariantsByMarker(e, 0, static_cast<char>(0xFB), k);
}

void MoveVerbTranslationTail(CEngine* e, int16_t k, int16_t e2, int16_t mode) {
  const int16_t v = Head(e, k);
  const int16_t n = Head(e, k + 1);
  if (!Valid(e, v)) return;
  if (mode == 1) {
    // Mode 1 changes no translation: it only marks a verb that has a tail and a noun or pronoun as
    // the head of the next element.
    if (k < e2 && std::strchr(e->words[v].translation, '\x1F') != nullptr && AtIn(e, n, 1, "nm"))
      Put(e, v, 1214, '+');
    return;
  }
  if (!Valid(e, n)) return;
  const WordRecord& nr = e->words[n];
  const char* t = nr.translation;
  // The tail stays on the verb when the next head has a single fixed item that is a placeholder,
  // or a character of class 0x10 followed by '#'.
  if (nr.paradigms[0] == kAltFixedParadigm && nr.paradigms[1] == 0 && nr.forms[0] == 0 && t[0] != '\t' &&
      (((CharClassOf(t[0]) & 0x10) != 0 && t[0] != '\0' && t[1] == '#') || IsPlaceholderMarker(t)))
    return;
  WordRecord* record = &e->words[v];
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  // The move needs exactly one variant, since the part indices below all belong to the variant
  // starting at 0.
  if (list == nullptr || CountAlternatives(list) != 1) return;
  const int end = GetAlternativeEnd(list, 0);
  int from = -1;
  for (int p = 0; p <= end; ++p)
    if (list->parts[p].text[0] == '\x1F') {
      from = p;
      break;
    }
  if (from < 0) return;
  // The tail is copied out because its parts are deleted from the verb's list before they are
  // appended to the next word.
  struct Item {
    char text[kAltPartTextSize];
    int16_t paradigm;
    int16_t form;
  };
  Item items[kAltParts];
  int count = 0;
  for (int p = from; p <= end; ++p) {
    const AlternativePart& part = list->parts[p];
    // The first item loses its leading 0x1F, which only marks where the tail begins.
    std::snprintf(items[count].text, sizeof items[count].text, "%s", part.text + (p == from ? 1 : 0));
    items[count].paradigm = part.paradigm;
    items[count].form = part.form;
    ++count;
  }
  if (from == 0) return;  // the whole translation would go
  // The items go from the end of the verb's one variant, its marks kept.
  char marks[kAltMarksSize];
  // The variant's marks sit on its last part, which is about to be deleted, so they are saved and
  // put on the new last part. With parts 0..3 and the tail at 2, parts 3 and 2 go and part 1 takes
  // the marks and the end flag.
  std::snprintf(marks, sizeof marks, "%s", list->parts[end].marks);
  // Deleting from the back keeps the indices of the parts still to be deleted valid.
  for (int p = end; p >= from; --p) DeletePart(list, p);
  const int last = from - 1;
  list->parts[last].endFlag = 1;
  std::snprintf(list->parts[last].marks, sizeof list->parts[last].marks, "%s", marks);
  held.Store(record);
  // Appending in list order keeps the tail's word order behind the next element's head.
  for (int i = 0; i < count; ++i) AppendWordToTranslation(e, n, items[i].text, items[i].paradigm, items[i].form, 0, 0);
}

void AgreeParticiplesAfterVerb(CEngine* e, int16_t k, int16_t e2) {
  // f0 is the agreement of the verb's own element; it keeps its initial values if
  // ReadElementAgreement finds none.
  AgreementFeatures f0;
  InitAgreement(&f0);
  ReadElementAgreement(e, k, &f0);
  for (int16_t x = k; x <= e2 && x < kElementSlots; ++x) {
    const int16_t h = Head(e, x);
    if (!Valid(e, h) || At(e, h, 1140) != 'g' || !AtIn(e, h, 1, "ni")) continue;
    // 'Z' at 1136 means the word itself is to agree; without it the word only matters if an
    // adjective heads the next element, and that adjective is changed instead.
    const bool zed = At(e, h, 1136) == 'Z';
    if (!zed && Cat(e, Head(e, x + 1)) != 'a') continue;
    if (x > k) {
      const int16_t after = int16_t(Head(e, x - 1) + 1);
      if ((Cat(e, after) == 's' && At(e, after, 5) == 'p') || At(e, h, 1138) == 'i') continue;
    }
    AgreementFeatures f;
    InitAgreement(&f);
    bool masculine = false;
    if (x == k) {
      f = f0;
    } else if (x >= 4 && Cat(e, Head(e, x - 1)) == 'p' && AtIn(e, Head(e, x - 2), 1, "mn") &&
               At(e, Head(e, x - 2), 5) != 's' && Cat(e, Head(e, x - 3)) == 'v') {
      // In the order verb, noun, preposition, participle the noun supplies the agreement if the
      // verb governs the preposition; otherwise the verb's agreement is used.
      const int16_t p = Head(e, x - 1);
      const int16_t verb = Head(e, x - 3);
      if (GovernsPreposition(e, e->words[p].code, e->words[verb].code, nullptr) != 0)
        DeriveWordAgreement(e, Head(e, x - 2), &f, 0);
      else
        f = f0;
    } else if ((x == k + 1 && Cat(e, Head(e, k)) == 'v') ||
               (x >= 3 && Cat(e, Head(e, x - 1)) == 'p' && Cat(e, Head(e, x - 2)) == 'v')) {
      f = f0;
    } else {
      // No source of agreement fits this position, so the fixed letters 'm' and 'e' are used
      // below.
      masculine = true;
    }
    // 't' at 1177 of the verb's head forces the same fixed letters, whatever source was chosen
    // above.
    if (masculine || At(e, Head(e, k), 1177) == 't') {
      f.gender = 'm';
      f.number = 'e';
    }
    const char number = static_cast<char>(f.number);
    const char gender = static_cast<char>(f.gender);
    const int16_t target = zed ? h : Head(e, x + 1);
    WordRecord* record = record_access::Writable(e, target);
    if (record == nullptr) continue;
    CRecordList held(e, record);
    AlternativesList* list = held.list;
    if (list == nullptr) continue;
    const int parts = CountParts(list);
    for (int p = 0; p < parts; ++p) {
      AlternativePart& part = list->parts[p];
      if (zed) {
        // Both 61 and 1061 pass this test; other verb forms and parts that are not verbs stay as
        // they are.
        if (!IsVerbParadigm(e, part.paradigm) || part.form % 1000 != 61) continue;
        const int16_t form = SelectPronounForm(e, part.form, number, gender);
        char built[kWordFormSize];
        BuildWordForm(e, part.text, part.paradigm, form, built, 0);
        SetPartText(list, p, built, -1);
        // The part now holds the finished word, so it becomes fixed with form 0; left with its
        // verb paradigm it would count as a stem to inflect again.
        part.paradigm = kAltFixedParadigm;
        part.form = 0;
      } else {
        // An adjective keeps its paradigm and gets only a new form number; its text is not built
        // here.
        part.form = SelectPronounForm(e, part.form, number, gender);
      }
    }
    held.Store(record);
  }
}

int16_t FindStrandedPreposition(CEngine* e, int16_t k, int16_t e2) {
  const int16_t count = e->clause.elementCount;
  // Without a given end the stretch stops just before the next verb, infinitive, connector or 'g'
  // gerund, or at the last element if there is none.
  if (e2 == -1) {
    e2 = count;
    for (int16_t x = int16_t(k + 1); x <= count; ++x) {
      const int16_t h = Head(e, x);
      if (AtIn(e, h, 1, "vij") || (Cat(e, h) == 'g' && Sub(e, h) == 'g')) {
        e2 = int16_t(x - 1);
        break;
      }
    }
  }
  const int16_t v = Head(e, k);
  // Letters '0', 'a', 'x' and 'r' at 6 tie the result to the first preposition found; other verbs
  // may move on to a second one directly behind it.
  const bool free = !AtIn(e, v, 6, "0axr");
  int16_t found = 0;
  bool onlyFirst = true;
  for (int16_t x = k; x <= e2 && x < kElementSlots; ++x) {
    const int16_t h = Head(e, x);
    if (Cat(e, h) != 'p' || AtIn(e, h, 5, "8?") || Sub(e, h) == 0xA8) {
      if (found != 0 && x > found) break;
      continue;
    }
    const unsigned char next = Cat(e, Head(e, x + 1));
    bool counts = false;
    if (x == e2) {
      // A preposition at the end of the stretch counts as stranded unless it closes a list (a
      // conjunction or comma before it, joined to something other than a preposition) or a clause
      // follows it.
      const bool afterList = x >= k + 2 && In(Cat(e, Head(e, x - 1)), "c,") && Cat(e, Head(e, x - 2)) != 'p';
      const bool beforeClause =
          x < count && (In(next, "jg") || (next == 'i' && At(e, Head(e, x + 1), 1249) == 'p'));
      counts = !afterList && !beforeClause;
    }
    // What follows can also show that there is no object: another preposition, punctuation or 'd',
    // or a conjunction or comma that is the last element.
    if (In(next, "p.:;!d?") || (x == e2 - 1 && In(next, "c,"))) counts = true;
    if (!counts) {
      if (found != 0 && x > found) break;
      continue;
    }
    if (found == 0) {
      found = x;
      continue;
    }
    // With the verb at 2, prepositions at 3 and 4, e2 = 4 and a full stop at 5, element 3 is found
    // first and 4 replaces it if the verb is free; otherwise 3 is returned. The search ends here
    // either way.
    if (x == found + 1 && free) {
      found = x;
      onlyFirst = false;
    }
    break;
  }
  // A lone preposition is given up for a free verb with 'i' at 1311; a pair, or a verb that is not
  // free, is still reported.
  if (found != 0 && onlyFirst && free && At(e, v, 1311) == 'i') return 0;
  return found;
}

namespace {

// Verb stems whose sense with a span of time as the object is another verb
// ("I spent two hours there": Pas\x82 dos horas all\xA1, not Gast\x82).
struct TimeObjectStem {
  const char* stem;
  const char* timeStem;
};
constexpr TimeObjectStem kTimeObjectStems[] = {{"gast#", "pas"}};

// Verb word v takes the time sense of its stem when the object's head n is a
// time noun (noun letter 4 't').
void TakeTimeObjectSense(CEngine* e, int16_t v, int16_t n) {
  if (!Valid(e, v) || !Valid(e, n) || Cat(e, n) != 'n' || At(e, n, 7) != 't') return;
  // The whole translation must equal the stem, '#' included, so "gast#" with further text is left
  // alone. Paradigm and form carry over, as both verbs are conjugated alike.
  const WordRecord& r = e->words[v];
  for (const TimeObjectStem& s : kTimeObjectStems)
    if (std::strcmp(r.translation, s.stem) == 0 && IsVerbParadigm(e, r.paradigms[0]))
      SetWordTranslation(e, v, s.timeStem, r.paradigms[0], r.forms[0]);
}

}  // namespace

unsigned char TakeLinkLetter(CEngine* e) {
  const unsigned char letter = LinkLetter(e->linkCounter);
  // The stored counter stays in 0..205: at 205 the letter is 0xFE and the counter returns to 0.
  e->linkCounter = int16_t(((e->linkCounter < 0 ? 0 : e->linkCounter) + 1) % kLinkLetterCount);
  return letter;
}

void TransferVerbElement(CEngine* e, int16_t k, int16_t e2, int16_t a, int16_t b) {
  const int16_t v = Head(e, k);
  const int16_t L = Level(e);
  ClauseWorkspace& c = e->clause;
  // 1.
  if (At(e, v, 1301) == '+') {
    // The element was already transferred, as the '+' at 1301 shows. A repeated call only clears
    // the pending clitics, so no link letter is taken twice.
    e->pendingCliticFirst = 0;
    e->pendingCliticSecond = 0;
    e->pendingCliticLetter = '0';
    return;
  }
  Put(e, v, 1301, '+');
  // 2, 3, 4.
  BuildElementClitics(e, k, 0);
  // 'n' at 1250 discards the caller's complements. -1 is not 0, so the verb still takes a link
  // letter below, while the tests for > 0 mark no complement.
  if (At(e, v, 1250) == 'n') a = b = -1;
  if (a > 0) Put(e, Head(e, a), 1175, 'c');
  if (b > 0) Put(e, Head(e, b), 1175, 'd');
  // 5.
  SelectVerbVariantsByAnimacy(e, k, a < 0 ? 0 : a);
  // The time sense is tried after the narrowing by animacy, because it compares the verb's whole
  // translation as that step left it.
  if (a > 0) TakeTimeObjectSense(e, v, Head(e, a));
  // 6. The next element. A connector there opens the complement clause of
  // a verb with such a reading ("He asked where she was": pregunt\xA2, not
  // pidi\xA2); the time connector 'C' only after a verb of saying ('b' at
  // 17), and there it is the question word, which keeps its accent ("He
  // asked when she came": pregunt\xA2 cu\xA0ndo).
  if (k < c.elementCount && Cat(e, Start(e, k + 1)) == 'j' &&
      WordHasVariantMarker(e, v, char(kMarkComplement1)) != 0) {
    const int16_t connector = Start(e, k + 1);
    if (At(e, connector, 5) != 'C') {
      SelectComplementVariants(e, v, 1);
    } else if (At(e, v, 17) == 'b' && At(e, connector, 4) == 'q') {
      SelectComplementVariants(e, v, 1);
      Put(e, connector, 1354, 'a');
    }
  }
  if (k < c.levelLast[L]) {
    const int16_t next = Head(e, k + 1);
    if (IsElementVerbal(e, k) != 0 && Cat(e, next) == 'i' && Sub(e, next) == 'j') SelectComplementVariants(e, v, 1);
    const int16_t s = Start(e, k + 1);
    if (AtIn(e, GetElementWord(e, k), 1, "vi") && Cat(e, s) == 'j' && At(e, s, 5) == 'h' &&
        GetCodeLetter(e, 13, record_access::Rec(e, s).code) == 'v') {
      // The connector is emptied before the preposition is chosen: a verb's preposition goes to
      // the first word behind its head, which can be this very connector.
      SetWordTranslation(e, s, "", kAltFixedParadigm, 0);
      ChooseComplementPreposition(e, k, int16_t(k + 1), 0, nullptr, nullptr);
    }
  }
  // 7.
  if (Cat(e, Head(e, k + 1)) == 'm' && At(e, Head(e, k + 1), 7) == 'r') SetVerbTransitivity(e, v, ' ', 1);
  // 8. Links.
  if (a != 0 || b != 0) {
    // Verb and complements share one letter, at 1088 of the verb and 1087 of each complement's
    // head; 1086 tells the first ('c') from the second ('d').
    const unsigned char link = TakeLinkLetter(e);
    Put(e, v, 1088, link);
    if (a > 0) {
      Put(e, Head(e, a), 1087, link);
      Put(e, Head(e, a), 1086, 'c');
    }
    if (b > 0) {
      Put(e, Head(e, b), 1087, link);
      Put(e, Head(e, b), 1086, 'd');
    }
  }
  // 9, 10, 11, 12. Usage mark.
  unsigned char mark = UsageMark(e, k, e2, a, b);
  const int16_t stranded = FindStrandedPreposition(e, k, e2);
  if (stranded != 0) {
    // The preposition is stored as its distance from the verb: element 4 for a verb at 2 gives
    // '2'. Its mark '4' replaces whatever UsageMark returned.
    Put(e, v, 1212, static_cast<unsigned char>('0' + (stranded - k)));
    mark = '4';
  }
  if (mark != 0) {
    Put(e, v, 1289, mark);
    // This keeps the lowest element with a usage mark, whatever the order in which elements are
    // transferred; 0 means none yet.
    if (e->firstUsageElement == 0 || e->firstUsageElement > k) e->firstUsageElement = k;
  }
  // 13.
  if (At(e, v, 14) == 'r' && k < e2) {
    const int16_t n = SkipToCoreElement(e, int16_t(k + 1), e2, 0, nullptr);
    if (IsFirstPersonPronounCode(e, Head(e, n)) != 0) MarkPronounReflexive(e, Head(e, n));
  }
  // 14, 15.
  SelectComplementMarks(e, k, e2, a, b);
  SelectVerbVariantsByComplement(e, k, e2);
  TranslateNowhere(e, k, e2);
  // 16, 17, 18, 19, 20.
  AgreeInfinitive(e, k);
  // Clitics beyond a participle must be dropped before BuildCliticPronouns runs, or they would
  // still be pending when the verb's pronouns are built.
  DropCliticsBeyondParticiple(e, k);
  BuildCliticPronouns(e, k, 0);
  // Mode 1 leaves the tail in place and only marks the verb, so the translation itself is not
  // split at this point.
  MoveVerbTranslationTail(e, k, e2, 1);
  AgreeParticiplesAfterVerb(e, k, e2);
}

}  // namespace en_es
