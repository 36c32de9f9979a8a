// Relative-level start, nested stretches and word editing inside elements.
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/synthesis/element_operations.h"

#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Rec;
using record_access::Sub;
using record_access::Valid;

// InsertWordRecord refuses once the count reaches this, so its upward move writes no record index
// above it.
constexpr int kSentenceMax = kWordRecordCount - 1;  // 250 words

// An element number outside the table gives word 0, so callers can form k - 4 or k + 2 before
// testing the range.
int16_t H(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : int16_t(0); }
unsigned char CatAt(const CEngine* e, int k) { return Cat(e, H(e, k)); }
unsigned char PosAt(const CEngine* e, int k, int p) { return At(e, H(e, k), p); }

bool NounOrAntecedentPronoun(const CEngine* e, int16_t w) {
  return Cat(e, w) == 'n' || (Cat(e, w) == 'm' && AtIn(e, w, 7, "bnis0"));
}

// Predicate number n (1-based) of the list; 0 outside it.
int16_t Predicate(const CEngine* e, int n) {
  // The count is capped at the list size, so the walk in ClausePredicate, which runs until it
  // reads 0, ends at the last stored entry.
  const int stored = e->clause.predicateCount < kPredicateMax ? e->clause.predicateCount : kPredicateMax;
  return n >= 1 && n <= stored ? e->clause.predicates[n - 1] : int16_t(0);
}

// A level outside the table counts as level 1, so the result can index the level arrays directly.
int CurrentLevel(const CEngine* e) {
  const int l = e->clause.currentLevel;
  return l >= 1 && l < kLevelSlots ? l : 1;
}

// At the deepest level the result is that level itself, so a level opened there writes over the
// slot of its parent.
int NextLevel(const CEngine* e) {
  const int l = CurrentLevel(e) + 1;
  return l < kLevelSlots ? l : kLevelSlots - 1;
}

// The level's last predicate element when it lies after k, else the first
// predicate of the list after k; 0 when none.
int16_t ClausePredicate(const CEngine* e, int k) {
  // levelPredicate holds a 1-based position in the predicate list, not an element number;
  // Predicate turns it into the element.
  const int16_t mark = Predicate(e, e->clause.levelPredicate[CurrentLevel(e)]);
  if (mark > k) return mark;
  for (int n = 1; Predicate(e, n) != 0; ++n)
    if (Predicate(e, n) > k) return Predicate(e, n);
  return 0;
}

// Word x's preposition is governed by word y (kind may be null).
bool Gov(CEngine* e, int16_t x, int16_t y, const char* kind = nullptr) {
  if (!Valid(e, x) || !Valid(e, y)) return false;
  return GovernsPreposition(e, e->words[x].code, e->words[y].code, kind) != 0;
}

bool IsPrepositionLetter(unsigned char c) { return In(c, "97=dfhmlztbivuwo6gse2") || c == kCodeE9; }

// Moves the pending segment starts at or above `from` by delta.
void ShiftSegmentStarts(CEngine* e, int from, int delta) {
  // Starts before the cursor are no longer pending and keep their values; the first 0 ends the
  // list.
  GroupAnalysis& g = e->groups;
  for (int j = g.segmentCursor < 0 ? 0 : g.segmentCursor; j <= kSegmentSlots && g.segmentStarts[j] != 0; ++j)
    if (g.segmentStarts[j] >= from) g.segmentStarts[j] = int16_t(g.segmentStarts[j] + delta);
}

// The walk of SkipNestedForward (step 1) and SkipNestedBackward (step -1).
int16_t SkipNested(CEngine* e, int16_t* k, int16_t limit, int step, int16_t openAt, int16_t closeAt,
                   unsigned char open, unsigned char close) {
  // A limit on the wrong side of *k returns 0 and leaves *k as it was, unlike a walk that runs
  // out, which leaves *k one step past the limit.
  if (step > 0 ? limit < *k : limit > *k) return 0;
  int depth = 0;
  bool inside = false;
  for (int el = *k; step > 0 ? el <= limit : el >= limit; el += step) {
    const int16_t h = H(e, el);
    const bool valid = Valid(e, h);
    const bool opens = valid && At(e, h, openAt) == open;
    const bool closes = valid && At(e, h, closeAt) == close;
    if (opens)
      ++depth;
    else if (closes)
      --depth;
    // The depth tells an inner close from the outer one. For open, open, close, close, plain it
    // runs 1, 2, 1, 0: the third element leaves the walk inside, the fourth ends the stretch, and
    // *k stops on the fifth.
    if (!inside) {
      if (!opens) {
        *k = int16_t(el);
        return 1;
      }
      inside = !closes;
    } else if (closes) {
      inside = depth != 0;
    }
  }
  *k = int16_t(limit + step);
  return 0;
}

}  // namespace

// ---- Relative-level start --------------------------------------------------------------------

int16_t ResolvePrepositionConnector(CEngine* e, int16_t k, int16_t* value) {
  // A return of 0 means undecided and sends FindRelativeLevelStart on to its own tests. A return
  // of 1 with value 0 is a decision to stay on the connector and stops those tests.
  int16_t v = 0;
  if (value != nullptr) *value = 0;
  // Going back from the connector J, M is the preposition in front of it, N2 the element before
  // that, then R and U. Value -1 starts the level at M, -2 at N2, -3 at R.
  const int16_t J = H(e, k), M = H(e, k - 1), N2 = H(e, k - 2), R = H(e, k - 3), U = H(e, k - 4);
  const unsigned char subJ = Sub(e, J);
  const bool jA1 = subJ == kConnectorSubclassA1;
  const bool jP = At(e, J, 5) == 'p';
  if (Cat(e, J) != 'j' || !(jA1 || subJ == 'h' || jP) || k < 2 || Cat(e, M) != 'p') return 0;
  if ((jA1 || subJ == 'h') && IsWhNounConnector(e, k)) return 0;
  if (k < 3) return 0;
  const bool h = At(e, M, 5) == 'h';
  // Without a later predicate Q and V are 0, and each government test against V then fails.
  const int16_t Q = ClausePredicate(e, k);
  const int16_t V = H(e, Q);
  bool decided = false;
  if (h && (jA1 || jP) && Cat(e, N2) == ',') {
    v = -1;
    decided = true;
  } else if (NounOrAntecedentPronoun(e, N2)) {
    // An 'h' connector behind a noun is decided with value 0, so the preposition stays outside the
    // new level.
    if (subJ == 'h') {
      decided = true;
    } else if (k < 4 || !In(Cat(e, R), "n,-")) {
      // With a verb before the noun, the preposition may belong to that verb or to the relative
      // clause, and the noun itself may move along.
      if (k >= 4 && In(Cat(e, R), "vi")) {
        if (At(e, R, 19) == 'i' || At(e, R, 6) == 'a') {
          v = (!h || (k >= 5 && Cat(e, U) == 'd' && At(e, U, 5) == 't')) ? -1 : -2;
          decided = true;
        } else if (jA1) {
          v = -1;
          decided = true;
        } else if (jP) {
          // The preposition is left to the earlier verb only when that verb governs it with kind
          // "t" and the later predicate does not; in a tie it goes to the relative clause.
          v = (!Gov(e, M, R, "t") || Gov(e, M, V)) ? -1 : 0;
          decided = true;
        }
      } else if (k >= 4 && Cat(e, R) == 'p') {
        // Two prepositions are stacked here, as in R N2 M J. With k = 6, a value of -3 starts the
        // level at element 3, so both prepositions and the noun between them go into it.
        if (k < 5 || Cat(e, U) != 'n') {
          if (Q != 0 && k >= 5 && In(Cat(e, U), "vi")) {
            decided = true;
            if (!h)
              v = -1;
            else if (Gov(e, R, V) && !Gov(e, R, U))
              v = -3;
            else if (jA1)
              v = -1;
            else if (jP)
              v = Gov(e, M, V) || !Gov(e, M, U) ? -1 : 0;
            else
              decided = false;
          }
          // Reached when there is no later predicate, when U is not a verb, or when the government
          // tests above left an 'h' preposition open.
          if (!decided && h) {
            v = Cat(e, U) == ',' ? -3 : -1;
            decided = true;
          }
        } else {
          decided = true;
          if (h && At(e, R, 5) == 'h')
            v = -1;
          else if (h && At(e, V, 14) == 'r' && Q < e->clause.elementCount && CatAt(e, Q + 1) == 'n')
            v = -1;
          else if (h && !Gov(e, M, V))
            v = -3;
          else
            v = -1;
        }
      }
    } else if (h) {
      // A noun, comma or hyphen stands before the antecedent. The noun goes into the level with
      // -2, except in two verb patterns further back, where only the preposition does.
      decided = true;
      if (k >= 5 && Cat(e, R) == 'n' && In(Cat(e, U), "vi") && AtIn(e, U, 16, "fb"))
        v = -1;
      else if (k > 5 && Cat(e, R) == 'n' && Cat(e, U) == 'p' && In(CatAt(e, k - 5), "vi") && PosAt(e, k - 5, 19) == 't')
        v = -1;
      else
        v = -2;
    }
  }
  if (decided && value != nullptr) *value = v;
  return decided ? 1 : 0;
}

int16_t PrepositionBelongsToConnector(CEngine* e, int16_t k) {
  const int16_t J = H(e, k);
  if (Cat(e, J) != 'j' || !(Sub(e, J) == 'h' || At(e, J, 5) == 'p')) return 0;
  // The fallback when the surroundings give no evidence: 1 for a connector with 'p' at position 5,
  // 0 for an 'h' connector.
  const int16_t r = At(e, J, 5) == 'p' ? 1 : 0;
  // The preposition stands between two predicates. If the level's own predicate lies before k, the
  // next in the list is the later one; otherwise the level's own is the later and its predecessor
  // the earlier. If one is absent the fallback is returned.
  const int m = e->clause.levelPredicate[CurrentLevel(e)];
  int16_t before = 0;
  int16_t after = 0;
  if (m >= 1 && Predicate(e, m) != 0 && Predicate(e, m) < k) {
    before = Predicate(e, m);
    if (Predicate(e, m + 1) == 0) return r;
    after = Predicate(e, m + 1);
  } else {
    after = Predicate(e, m);
    if (m < 2) return r;
    before = Predicate(e, m - 1);
  }
  // Only adverbs may stand between the earlier predicate and the preposition. An infinitive met on
  // the way is nearer and replaces that predicate; another category ends the test with the
  // fallback.
  for (int j = k - 2; j > before; --j) {
    if (CatAt(e, j) == 'd') continue;
    if (CatAt(e, j) != 'i') return r;
    before = int16_t(j);
    break;
  }
  if (!r) {
    if (!In(CatAt(e, k + 1), "mn")) return 0;
    if (IsWhNounConnector(e, k)) return CatAt(e, k + 2) == 'n' ? 1 : 0;
  }
  const int16_t prep = H(e, k - 1);
  if (Cat(e, prep) != 'p' || !IsPrepositionLetter(At(e, prep, 5)) || FindStrandedPreposition(e, after, -1) != 0)
    return 0;
  // Government by just one of the two verbs settles it. When both or neither govern, the code at
  // 19 decides: an earlier 'i' gives 0, an earlier 't' gives 1, and failing both, only a later 'i'
  // gives 1.
  const bool gb = Gov(e, prep, H(e, before));
  const bool ga = Gov(e, prep, H(e, after));
  if (gb && !ga) return 0;
  if (ga && !gb) return 1;
  if (PosAt(e, before, 19) == 'i') return 0;
  if (PosAt(e, before, 19) == 't') return 1;
  return PosAt(e, after, 19) == 'i' ? 1 : 0;
}

void FindRelativeLevelStart(CEngine* e, int16_t* k, int16_t apply) {
  ClauseWorkspace& c = e->clause;
  const int next = NextLevel(e);
  int16_t v = 0;
  bool possessive = false;
  // The possessive pattern is tested first and bypasses the government tests. With *k = 5, a
  // possessive at element 3 starts the level there, and a preposition at element 2 moves the start
  // to 2.
  if (*k >= 3 && PosAt(e, *k - 2, kPosPossessive) == 's' && PosAt(e, *k, kPosSubclass) != 'h') {
    possessive = true;
    v = -2;
    const unsigned char r = CatAt(e, *k - 3);
    if (*k > 3 && (r == 'p' || (r == '0' && (PosAt(e, *k - 3, 2) == 'l' || PosAt(e, *k - 3, 2) == kSubclassA8))))
      v = -3;
  } else if (!ResolvePrepositionConnector(e, *k, &v)) {
    const int16_t n2 = H(e, *k - 2);
    const unsigned char subK = PosAt(e, *k, kPosSubclass);
    if (*k > 2 && PosAt(e, *k - 1, 5) == 'h' && subK == kConnectorSubclassA1 && NounOrAntecedentPronoun(e, n2) &&
        (!IsElementBreak(e, int16_t(*k - 2)) || (*k > 3 && CatAt(e, *k - 3) == '(')))
      v = -2;
    else if (subK == kConnectorSubclassA1 || subK == 'w' || PrepositionBelongsToConnector(e, *k))
      v = -1;
  }
  // The code copied is that of the element *k names at the moment of the call, so its order
  // relative to the change of *k matters in the branches below.
  auto copyCode = [&] {
    if (Valid(e, H(e, *k))) {
      std::memcpy(c.levelCode[next], e->words[H(e, *k)].code, kCodePositions);
      c.levelCode[next][kCodePositions] = '\0';
    }
  };
  // *k moves before the copy, so the level keeps the code of its new first element, not of the
  // connector.
  if (v == -3) {
    *k = int16_t(*k - 3);
    if (apply) {
      copyCode();
      c.levelKind[next] = possessive ? 'S' : 'N';
    }
  } else if (v == -2) {
    *k = int16_t(*k - 2);
    if (apply) c.levelKind[next] = possessive ? 's' : 'n';
  } else if (v == -1) {
    // Here the copy comes before the step back, so the level keeps the connector's code although
    // it starts at the preposition.
    if (apply) {
      copyCode();
      c.levelKind[next] = 'p';
      c.levelIntroducer[next] = 0;
    }
    *k = int16_t(*k - 1);
  }
  // Read after the move, so this is the category of the final start; it replaces a kind written
  // just above.
  const unsigned char start = CatAt(e, *k);
  if (Valid(e, H(e, *k)) && (start == kCategoryAF || start == 'j')) c.levelKind[next] = static_cast<char>(start);
}

// ---- Nested stretches -------------------------------------------------------------------------

int16_t SkipNestedForward(CEngine* e, int16_t* k, int16_t limit) {
  return SkipNested(e, k, limit, 1, kPosStretchBegin, kPosStretchEnd, kStretchBegin, kStretchEnd);
}

int16_t SkipNestedBackward(CEngine* e, int16_t* k, int16_t limit) {
  return SkipNested(e, k, limit, -1, kPosStretchEnd, kPosStretchBegin, kStretchEnd, kStretchBegin);
}

// ---- Word editing -------------------------------------------------------------------------------

int16_t InsertWordRecord(CEngine* e, int16_t pos, int16_t after, const WordRecord* record) {
  if (e->words == nullptr || e->wordCount >= kSentenceMax) return 0;
  const int at = after ? pos + 1 : pos;
  if (at < 1 || at > e->wordCount + 1) return 0;
  // With 10 words and at = 4, records 4 to 10 move to 5 to 11. Appending at wordCount + 1 moves
  // nothing.
  std::memmove(&e->words[at + 1], &e->words[at], sizeof(WordRecord) * size_t(e->wordCount - at + 1));
  ++e->wordCount;
  ShiftSegmentStarts(e, at, 1);
  // The records have already moved, so a source inside the word table could by now hold another
  // word; MoveSentenceAdverbs passes a local copy.
  if (record != nullptr)
    std::memcpy(&e->words[at], record, sizeof(WordRecord));
  else
    InitWordRecord(&e->words[at]);
  return 1;
}

int16_t InsertWordInElement(CEngine* e, int16_t a, int16_t after, const WordRecord* record, int16_t c) {
  ClauseWorkspace& w = e->clause;
  // The limit first: a refused insertion leaves every element where it was.
  if (a < 1 || a > w.elementCount || a >= kElementSlots || e->wordCount >= kSentenceMax) return 0;
  // An element with no words yet is set up as an empty span behind its predecessor. If that ends
  // at word 6, the start becomes 7 and the head 6; the word goes in at 7 and the increment below
  // brings the head to it.
  if (w.elementStart[a] == 0 && w.elementHead[a] == 0) {
    w.elementStart[a] = int16_t(w.elementHead[a - 1] + 1);
    w.elementHead[a] = w.elementHead[a - 1];
    after = 0;
    c = w.elementStart[a];
  }
  const int16_t pos = c < 0 ? w.elementHead[a] : c;
  const int16_t oldCount = e->wordCount;
  // The range test of InsertWordRecord is made here already, because the element bounds are
  // shifted before that call and would otherwise no longer match the words.
  if (pos < 1 || (after ? pos + 1 : pos) > oldCount + 1) return 0;
  if (Cat(e, w.elementHead[a]) == 'n') ++w.elementStart[a];
  ++w.elementHead[a];
  for (int k = a + 1; k <= w.elementCount; ++k) {
    ++w.elementStart[k];
    ++w.elementHead[k];
    if (w.elementHead[k] > kSentenceMax) w.elementHead[k] = kSentenceMax;
    // An element pushed past the last word position is dropped from the list together with those
    // behind it.
    if (w.elementStart[k] > kSentenceMax) {
      w.elementCount = int16_t(k - 1);
      break;
    }
  }
  return InsertWordRecord(e, pos, after, record);
}

int16_t RemoveWordFromElement(CEngine* e, int16_t k, int16_t w) {
  if (!Valid(e, w)) return 0;
  ClauseWorkspace& c = e->clause;
  // The start of element k stays, so taking its only word leaves the head one below the start.
  if (k >= 1 && k < kElementSlots) {
    --c.elementHead[k];
    for (int j = k + 1; j <= c.elementCount && j < kElementSlots; ++j) {
      --c.elementStart[j];
      --c.elementHead[j];
    }
  }
  std::memmove(&e->words[w], &e->words[w + 1], sizeof(WordRecord) * size_t(e->wordCount - w));
  // The count still includes the removed word here, so this blanks the old last slot, whose
  // content has moved down.
  InitWordRecord(&e->words[e->wordCount]);
  --e->wordCount;
  // A segment that started at w keeps its number and now begins with the word that followed; only
  // later starts move down.
  ShiftSegmentStarts(e, w + 1, -1);
  return 1;
}

void MoveSentenceAdverbs(CEngine* e, int16_t first, int16_t last) {
  ClauseWorkspace& c = e->clause;
  const int level = CurrentLevel(e);
  // The target is the first element listed for the level, or the start of the scanned range when
  // none is listed.
  int16_t b = c.levelElementCount[level] > 0 ? c.levelElements[level][0] : first;
  for (int16_t i = first; i <= last && i <= c.elementCount; ++i) {
    const int16_t h = H(e, i);
    const bool afterConjunction = i > first && CatAt(e, i - 1) == 'c';
    // Only an adverb that is the first word of its element qualifies. Behind a conjunction it
    // stays in place.
    if (Cat(e, h) == 'd' && GetElementStart(e, i) == h && i > b && At(e, h, kPosSentenceAdverb) == '6') {
      if (!afterConjunction) MoveClauseElements(e, b, int16_t(i - 1), i, nullptr);
      continue;
    }
    if (Cat(e, h) != 'v' || At(e, h, kPosSentenceAdverb) != '1') continue;
    for (int16_t j = GetElementStart(e, i); j >= 1 && j <= h; ++j) {
      if (Cat(e, j) != 'd' || At(e, j, 5) != 'G') continue;
      SelectVariantsByMarker(e, j, static_cast<char>(kMarkModal), 1, nullptr);
      // The removal closes the gap over slot j, so the record must be saved first.
      WordRecord copy = e->words[j];
      RemoveWordFromElement(e, i, j);
      // In a verb element joined by a conjunction the adverb goes to the front of that element,
      // not before the first subject. The new target also holds for the rest of the scan.
      if (afterConjunction) b = i;
      InsertWordInElement(e, b, 0, &copy, GetElementStart(e, b));
      break;
    }
  }
}

// ---- Small tests --------------------------------------------------------------------------------

int16_t IsMarkedAdverbElement(CEngine* e, int16_t k) {
  return CatAt(e, k) == 'd' && (PosAt(e, k, kPosNumberDefault) == 'e' || PosAt(e, k, 5) == 'w') ? 1 : 0;
}

int16_t IsNotFollowedByAdverb(CEngine* e, int16_t k) {
  const int16_t last = e->clause.levelLast[CurrentLevel(e)];
  if (SkipToCoreElement(e, int16_t(k + 1), last, 2, nullptr) == 0 && last < e->clause.elementCount &&
      CatAt(e, last + 1) == 'j' && PosAt(e, last + 1, 5) == '2')
    return 1;
  const int16_t next = H(e, k + 1);
  // The end of the element list counts as not followed, and so does an adverb with 's' at position
  // 5.
  if (!Valid(e, next)) return 1;
  return Cat(e, next) == 'd' && At(e, next, 5) != 's' ? 0 : 1;
}

int16_t IsAlternatingNounList(CEngine* e, int16_t a, int16_t last) {
  // Even offsets from a need a noun or pronoun, odd ones a link. The end is not checked for a
  // noun, so noun, comma passes as well as noun, comma, noun.
  if (last < a) return 0;
  for (int k = a; k <= last; ++k)
    if (!In(CatAt(e, k), (k - a) % 2 == 0 ? "mn" : "c,p")) return 0;
  return 1;
}

AlternativesList* CopyVariantList(AlternativesList* target, const AlternativesList* source) {
  if (target == nullptr || source == nullptr) return target;
  // The structure assignment overwrites the parts pointer too. Restoring it keeps the target on
  // its own array instead of sharing the source's; if either array is null, the parts are not
  // copied.
  AlternativePart* parts = target->parts;
  *target = *source;
  target->parts = parts;
  if (parts != nullptr && source->parts != nullptr)
    std::memcpy(parts, source->parts, sizeof(AlternativePart) * kAltParts);
  return target;
}

}  // namespace en_es
