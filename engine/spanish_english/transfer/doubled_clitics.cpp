// DropDoubledClitics: after TranslateExcept, a clitic pronoun that doubles a
// noun object after the verb ("lo vi a Juan") or a dative complement is
// deleted, and so is an object clitic that doubles "todo" after the verb,
// so the English clause renders the argument once.
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/transfer/except_rule.h"

namespace es_en {

namespace {

using clause_args::I16;
using clause_args::Level;

bool InLevel(const Level& L, int16_t x) { return L.V(x) && IsWordInClause(L.e, x, L.k) != 0; }
bool Agree(const Level& L, int16_t a, int16_t b) { return L.V(a) && L.V(b) && AgreeAnyClassAt(L.e, a, b, 0) != 0; }

// Step 2: "lo" doubling the personal-"a" object after the verb.
void DropCliticOfPersonalObject(const Level& L) {
  CEngine* e = L.e;
  const int16_t p = L.P(), noun = I16(p + 2);
  if (!L.V(p) || !InLevel(L, noun) || !L.HasObj() || L.HasSubj()) return;
  const int16_t o = L.ObjWord();
  if (!clause_args::PronounIn(e, o, 5, "o") || clause_args::NounIn(e, noun, 32, "q")) return;
  if (clause_args::PronounIn(e, o, 3, "x") || !Agree(L, o, noun)) return;
  if (!clause_args::PrepositionWith(e, I16(p + 1), 'a') || IsNounAt(e, noun) == 0) return;
  if (IsComplementWord(e, L.k, noun) != 0) return;
  DeleteWordAt(e, o);
  e->objects[L.k][0].word = I16(L.P() + 2);
  e->objects[L.k][0].govCode = 'a';
}

// Step 3: a reflexive-clitic subject doubling a dative complement before the verb.
void DropSubjectDoublingDative(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasSubj() || !L.HasR()) return;
  const int16_t s = L.SubjWord();
  if (!clause_args::PronounIn(e, s, 5, "o")) return;
  CWord* alt = L.Alt(GetReflexiveCliticVariant(e, L.k));
  if (alt != nullptr && HasVerbGovernment(e, alt, '*', 1, -1) != 0) return;
  const GroupSlot& c = e->complements[L.k][0];
  if (!L.V(c.word) || c.word >= L.P() || c.mark != 'D' || !Agree(L, s, c.word)) return;
  DeleteWordAt(e, s);
}

// Step 4: an object clitic doubling a dative complement of govCode 'a'.
void DropObjectDoublingDative(const Level& L) {
  CEngine* e = L.e;
  if (!L.HasObj() || e->objects[L.k][0].mark != 'D') return;
  if (HasComplementWithCode(e, L.k, 'a') == 0 || FindComplementWithCode(e, L.k, 'a').mark != 'D') return;
  const int16_t o = L.ObjWord();
  if (L.HeldByR(o) || L.HeldByP(o)) return;
  if (!clause_args::PronounIn(e, o, 5, "o") || !clause_args::PronounIn(e, o, 4, "ed")) return;
  if (clause_args::PronounIn(e, o, 3, "x")) return;
  DeleteWordAt(e, o);
}

// Step 5: a dative "le", "les" (pronoun 3 'x', 4 'b') before the verb
// doubling an "a" + noun after it ("le doy un libro a Juan"): the English
// keeps "to Juan" alone.
void DropDativeDoublingNounAfter(const Level& L) {
  CEngine* e = L.e;
  const int16_t p = L.P();
  if (!L.V(p)) return;
  int16_t dative = -1;
  for (int16_t x = I16(p - 1); x >= e->clauseStart[L.k] && InLevel(L, x); --x) {
    if (!clause_args::PronounIn(e, x, 5, "o")) break;
    if (clause_args::PronounIn(e, x, 3, "x") && clause_args::PronounIn(e, x, 4, "b") && !L.HeldByR(x)) dative = x;
  }
  if (dative < 0) return;
  for (int16_t y = I16(p + 1); InLevel(L, I16(y + 1)); ++y) {
    if (clause_args::PrepositionWith(e, y, 'a') && IsNounAt(e, I16(y + 1)) != 0 && Agree(L, dative, I16(y + 1))) {
      DeleteWordAt(e, dative);
      return;
    }
  }
}

// Step 6: a direct-object clitic before the verb doubling a quantifier right
// after it ("lo comi\xA2 todo", "nos lo cont\xA2 todo"): the two are one
// object, so the clitic goes and the quantifier, taken as the subject or
// its candidate, becomes the object.
void DropCliticDoublingQuantifier(const Level& L) {
  CEngine* e = L.e;
  const int16_t q = I16(L.P() + 1);
  if (!L.V(L.P()) || !InLevel(L, q) || !clause_args::PronounIn(e, q, 3, "t")) return;
  const bool candidate = L.C() == q, subject = L.IsSubj(q);
  if (!candidate && !subject) return;
  int16_t clitic = -1;
  for (int16_t x = I16(L.P() - 1); clitic < 0 && InLevel(L, x) && clause_args::PronounIn(e, x, 5, "o"); --x)
    if (clause_args::PronounIn(e, x, 4, "d") && L.IsObj(x) && Agree(L, x, q)) clitic = x;
  if (clitic < 0) return;
  if (L.HeldByP(clitic)) L.ClearDirectObject();
  DeleteWordAt(e, clitic);
  if (subject) L.DropSubject();
  if (candidate) L.SetC(-1);
  e->objects[L.k][0].word = I16(L.P() + 1);
  // A dative clitic left before the verb ("nos") is the second object, so it
  // follows the verb with the first.
  GroupSlot& second = e->objects[L.k][1];
  if (L.V(second.word)) return;
  for (int16_t x = I16(L.P() - 1); InLevel(L, x) && clause_args::PronounIn(e, x, 5, "o"); --x) {
    if (!clause_args::PronounIn(e, x, 4, "eb") || L.HeldByR(x) || L.IsObj(x)) continue;
    second = e->objects[L.k][0];
    second.word = x;
    return;
  }
}

// Step 7: a dative clitic taken as the subject candidate, doubled by "a" and
// a noun or pronoun right before it ("a Juan le gusta", "a m\xA1 me
// gusta"): the doubled word is the candidate, the clitic and the "a" go.
void DropCandidateCliticDoubledBefore(const Level& L) {
  CEngine* e = L.e;
  const int16_t c = L.C();
  const int16_t word = I16(c - 1), a = I16(c - 2);
  if (!InLevel(L, c) || c >= L.P() || !InLevel(L, a) || !clause_args::PronounIn(e, c, 5, "o")) return;
  if (!clause_args::PrepositionWith(e, a, 'a') || L.HeldByR(c) || !Agree(L, c, word)) return;
  if (IsNounAt(e, word) == 0 && IsPronounAt(e, word) == 0) return;
  if (L.IsSubj(word)) {
    // Taken as the subject already: the clitic stays the candidate.
    L.DropSubject();
    DeleteWordAt(e, word);
    DeleteWordAt(e, a);
    return;
  }
  DeleteWordAt(e, c);
  DeleteWordAt(e, a);
  L.SetC(a);
}

}  // namespace

void DropDoubledClitics(CEngine* e, int16_t k) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return;
  TranslateExcept(e, k);
  const Level L{e, k, 0};
  DropCliticOfPersonalObject(L);
  DropSubjectDoublingDative(L);
  DropObjectDoublingDative(L);
  DropDativeDoublingNounAfter(L);
  DropCliticDoublingQuantifier(L);
  DropCandidateCliticDoubledBefore(L);
}

}  // namespace es_en
