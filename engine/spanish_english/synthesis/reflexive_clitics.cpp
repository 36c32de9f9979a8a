// Reflexive clitic rendering and translation: the predicate's readings are
// narrowed by their dictionary marks, the clitic's person is matched to the
// verb, its English is written, and the clitic word goes.
#include "engine/spanish_english/synthesis/reflexive_clitics.h"

#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

namespace {

// Turns a Spanish reflexive clitic into English in two stages. TranslateReflexiveClitic silences
// the clitic word, narrows the homonyms of the verb group by their short-code marks, filters the
// clitic's feature rows by the verb's and hands the result to RenderReflexiveClitic. That method
// picks one way to write it: a possessive, a separate pronoun alternative, or text on the verb's
// readings. Both share the engine's predicate, clitics and candidateGroup entries for level k.
// Narrowing must precede rendering, since text goes onto the readings that are left, and the
// clitic is deleted last because earlier steps still look it up.
constexpr char kPronounTemplate[] = "m000000000          ";  // 20 letters
// Looked up in column 3 of the verb's feature rows. A hit makes CaseOnVerb write nothing and rules
// out the separate pronoun word; the possessive cases are tried before this test and do not depend
// on it.
constexpr int16_t kImperative = 256;

int16_t I16(int v) { return static_cast<int16_t>(v); }
// Takes int so that callers can pass sums such as c - 1. The range is tested before the cast, so a
// value that does not fit int16_t cannot wrap round to some other position.
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

enum class Person { k1s, k2s, k3s, k1p, k2p, k3p, kNone };

// Two column and value pairs; the third pair of the lookup is switched off with column -1.
// GenderRow needs that third pair and so calls the lookup itself.
bool Row(CEngine* e, CWord* v, int16_t c1, int16_t v1, int16_t c2, int16_t v2) {
  return WordHasVerbFeatureRow(e, v, c1, v1, c2, v2, -1, 0) != 0;
}

// Dictionary columns for the singular, current columns for the plural, or
// the matrix's first row.
Person PersonOf(CEngine* e, CWord* v, const FeatureMatrix& m) {
  // The first hit wins, and each line tries the verb before the matrix. With matrix row 0 = {4, 2}
  // and no verb row that fits an earlier line, the result is k3p; a verb row with 5 = 1 and 6 = 1
  // gives k1s whatever the matrix says. Third person is the value 4, not 3.
  const int16_t m0 = m[0][0], m1 = m[0][1];
  if (Row(e, v, 5, 1, 6, 1) || (m0 == 1 && m1 == 1)) return Person::k1s;
  if (Row(e, v, 5, 2, 6, 1) || (m0 == 2 && m1 == 1)) return Person::k2s;
  if (Row(e, v, 5, 4, 6, 1) || (m0 == 4 && m1 == 1)) return Person::k3s;
  if (Row(e, v, 0, 1, 1, 2) || (m0 == 1 && m1 == 2)) return Person::k1p;
  if (Row(e, v, 0, 2, 1, 2) || (m0 == 2 && m1 == 2)) return Person::k2p;
  if (Row(e, v, 0, 4, 1, 2) || (m0 == 4 && m1 == 2)) return Person::k3p;
  return Person::kNone;
}

// The two gender tests are independent, so a candidate can pass both or neither. HimselfHerself
// then writes two words or none, while ThirdReflexiveOnVerb lets the masculine win.
bool Masculine(CEngine* e, int16_t c, char cls) { return AgreesAt(e, 1, 3, c, cls, 0) != 0; }
bool Feminine(CEngine* e, int16_t c, char cls) { return AgreesAt(e, 2, 3, c, cls, 0) != 0; }

// One call's view of the verb group, filled by RenderReflexiveClitic once slot and f are known to
// exist. The pointers are borrowed from the sentence. c (candidate) and r (clitic) may be invalid
// positions, so test them with HasC or Valid before use.
struct Render {
  CEngine* e;
  int16_t k;
  int16_t p;
  CWordSlot* slot;
  CWord* f;  // groupFirst
  CWord* v;  // alternative 0
  int16_t c;
  int16_t r;
  bool HasC() const { return Valid(e, c); }
};

// "his", "her" or "its" by the candidate; all three when there is none.
std::vector<const char*> ThirdPossessive(const Render& x) {
  // The list is never empty, which WritePossessive relies on when it takes texts[0]. Its order is
  // the order of the readings.
  if (!x.HasC()) return {"his", "her", "its"};
  if (HasNounSemClassInAt(x.e, x.c, "apnxy") != 0)
    return {Masculine(x.e, x.c, 'n') || Masculine(x.e, x.c, 'm') ? "his" : "her"};
  // A person pronoun ("ella se pone el abrigo": her coat, not "its").
  if (HasPronounAnimacyAt(x.e, x.c, 'a') != 0) return {Masculine(x.e, x.c, 'm') ? "his" : "her"};
  return {"its"};
}

// The possessive of the clitic's person in front of the group at s (the
// subject, or the object the clitic owns); an article there gives way to it.
void WritePossessive(const Render& x, int16_t s, Person person) {
  CEngine* e = x.e;
  CWord* sw = GetWordAtAlt(e, s, 0);
  if (sw == nullptr) return;
  // A silenced article leaves only the "@" placeholder, so the result is "his hands" and not "his
  // the hands".
  if (WordIsArticle(e, sw) != 0) WordSetTranslation(e, sw, "@");
  SetCodeOfClassAt(e, s, 'n', 34, 'X');
  std::vector<const char*> texts;
  switch (person) {
    case Person::k1s: texts = {"my"}; break;
    case Person::k2s: case Person::k2p: texts = {"your"}; break;
    case Person::k3s: texts = ThirdPossessive(x); break;
    case Person::k1p: texts = {"our"}; break;
    case Person::k3p: texts = {"their"}; break;
    case Person::kNone: return;  // no person: no possessive
  }
  // Copied before the first possessive is added, so that every further reading starts from the
  // unchanged text. With no candidate in the third person the word itself gets "his", and two
  // appended copies get "her" and "its". The word must have at least one homonym here.
  CHomonym base(*sw->homonyms.GetAt(0));
  WordAddTranslation(e, sw, texts[0], 0);
  for (size_t i = 1; i < texts.size(); ++i) {
    CHomonym* alt = new CHomonym(base);
    // A copy of a silenced article holds nothing but the placeholder, which has to go before the
    // possessive takes its place. Real text is kept, and the possessive is put in front of it at
    // index 0.
    if (alt->Count() > 0 && alt->HoldsOnlyPlaceholder()) alt->RemoveTranslation(0);
    if (TranslationVariant* t = NewTranslationVariant(texts[i], kFixedTextCode, 0)) alt->InsertTranslation(0, t);
    sw->homonyms.Append(alt);
  }
}

// Here the subject is the thing owned. RenderReflexiveClitic calls this only when the level has a
// subject, whereas OwnedObject searches behind the verb.
void CasePossessor(const Render& x, Person person) { WritePossessive(x, GetSubjectWord(x.e, x.k, -1), person); }

// The object the reflexive clitic owns: the first group after the verb in
// the clause (IsOwnedPartAt): "se lava las manos" washes his hands, not
// himself the hands. The analysis may have taken the clitic itself as the
// object, so the group is found by its place. -1 when there is none.
int16_t OwnedObject(const Render& x) { return OwnedPartAfterVerb(x.e, x.k, x.p, x.r); }

// A copy of F made a personal pronoun without features or text.
CWord* NewPronounWord(CEngine* e, CWord* f) {
  CWord* w = new CWord(*f);
  WordSetTranslation(e, w, "@");
  // sizeof counts the closing zero (21), so one is taken off to pass exactly the 20 letters of the
  // template.
  w->SetGrammarCode(kPronounTemplate, I16(sizeof kPronounTemplate - 1));
  return w;
}

// Text j goes to homonym j: the texts are rival readings of one word, not a phrase, and the first
// one listed leads.
void AddTexts(CEngine* e, CWord* w, std::initializer_list<const char*> texts) {
  int16_t j = 0;
  for (const char* t : texts) WordAddTranslationToHomonym(e, w, j++, t, 1);
}

// "himself" and/or "herself" by the candidate's agreement as class cls.
void HimselfHerself(CEngine* e, CWord* w, int16_t c, char cls) {
  // j moves on only after a masculine hit, so a lone "herself" lands in homonym 0 and comes second
  // only behind "himself". When neither agrees the word keeps its "@".
  int16_t j = 0;
  if (Masculine(e, c, cls)) WordAddTranslationToHomonym(e, w, j++, "himself", 1);
  if (Feminine(e, c, cls)) WordAddTranslationToHomonym(e, w, j, "herself", 1);
}

// CasePronounWord answers the three singular persons itself, so the default branch is reached for
// kNone.
const char* PluralReflexive(Person person) {
  switch (person) {
    case Person::k1p: return "ourselves";
    case Person::k2p: return "yourselves";
    case Person::k3p: return "themselves";
    default: return "itself";
  }
}

void CasePronounWord(const Render& x, Person person) {
  CEngine* e = x.e;
  const int16_t pv = e->clitics[x.k][0].predicateVariant;
  // The pronoun goes right behind the alternative the clitic belongs to, or behind groupFirst when
  // none is named or it lies outside the slot. Variant 1 in a slot of 3 gives place 2; variant -1
  // with second = 0 gives place 1. A place equal to Count() is allowed and means the end.
  const int16_t j = pv >= 0 && pv + 1 <= x.slot->Count() ? I16(pv + 1) : I16(x.slot->second + 1);
  CWord* w = NewPronounWord(e, x.f);
  // The new word takes over the clitic's id, which ties it to the source word. Without a valid
  // clitic position a fresh id is registered; if that fails, the id stays as NewPronounWord left
  // it.
  if (Valid(e, x.r)) {
    w->wordId = GetWordIdAt(e, x.r);
  } else {
    int32_t id = 0;
    if (e->wordInfo.AddWord(&id) != 0) {
      w->wordId = id;
      e->wordInfo.SetFlag(id);
      e->wordInfo.SetSlotChar(id, 1, 1);
    }
  }
  CWord* f = x.f;
  // Text is written only after the insertion has succeeded, so a refused insertion leaves the
  // verb's translation as it was.
  if (InsertAlternative(e, x.p, j, w) == 0) return;
  switch (person) {
    case Person::k1s: AddTexts(e, w, {"myself"}); return;
    case Person::k2s: AddTexts(e, w, {"yourself"}); return;
    case Person::k3s:
      // The candidate decides in steps: none at all keeps three readings with "itself" in front; a
      // noun of the listed classes is tested for gender as class 'n'; a word without animacy 'a'
      // gets "itself"; the rest is tested as pronoun class 'm'.
      if (!x.HasC())
        AddTexts(e, w, {"itself", "himself", "herself"});
      else if (HasNounSemClassInAt(e, x.c, "apnxy") != 0)
        HimselfHerself(e, w, x.c, 'n');
      else if (HasPronounAnimacyAt(e, x.c, 'a') == 0)
        AddTexts(e, w, {"itself"});
      else
        HimselfHerself(e, w, x.c, 'm');
      return;
    default:
      WordAddTranslation(e, f, PluralReflexive(person), 1);
      return;
  }
}

bool GenderRow(CEngine* e, CWord* v, int16_t gender) {
  return WordHasVerbFeatureRow(e, v, 0, 4, 1, 1, 2, gender) != 0;
}

// Reads the person from the verb's current columns alone and does not use PersonOf, so the matrix
// has no say here. Singular forms get a reflexive on the new word, plural forms "each other".
void CaseReciprocal(const Render& x) {
  CEngine* e = x.e;
  CWord* w = NewPronounWord(e, x.f);
  if (InsertAlternative(e, x.p, I16(x.slot->second + 1), w) == 0) return;
  CWord* v = GetWordAtAlt(e, x.p, 0);
  if (Row(e, v, 0, 1, 1, 1)) return AddTexts(e, w, {"myself"});
  if (Row(e, v, 0, 2, 1, 1)) return AddTexts(e, w, {"yourself"});
  if (Row(e, v, 0, 4, 1, 1)) {
    // Gender as the verb form shows it. Both true or both false means the form decides nothing,
    // and both words are then offered.
    const bool g1 = GenderRow(e, v, 1), g2 = GenderRow(e, v, 2);
    const int16_t c = x.c;
    // The tests run from a candidate that can only be a person, over one that can only be a thing,
    // to an undecided pronoun. Only when none applies does the verb's gender choose alone: g1
    // without g2 then gives "himself" before "itself".
    if (x.HasC() && HasNounSemClassInAt(e, c, "lgxy") == 0 && HasPronounAnimacyInAt(e, c, "ix") == 0) {
      if (g1 && !g2) return AddTexts(e, w, {"himself"});
      if (g2 && !g1) return AddTexts(e, w, {"herself"});
      return AddTexts(e, w, {"himself", "herself"});
    }
    if (x.HasC() && HasNounSemClassInAt(e, c, "apnxy") == 0 && HasPronounAnimacyInAt(e, c, "ax") == 0)
      return AddTexts(e, w, {"itself"});
    if (x.HasC() && IsPronounAt(e, c) != 0) {
      // Works by exclusion: a pronoun that cannot agree as feminine loses "herself", one that
      // cannot agree as masculine loses "himself", and "itself" stays in each case.
      if (AgreesAt(e, 2, 1, c, 'm', 0) == 0) return AddTexts(e, w, {"himself", "itself"});
      if (AgreesAt(e, 1, 1, c, 'm', 0) == 0) return AddTexts(e, w, {"herself", "itself"});
      return AddTexts(e, w, {"itself", "himself", "herself"});
    }
    if (g1 && !g2) return AddTexts(e, w, {"himself", "itself"});
    if (g2 && !g1) return AddTexts(e, w, {"herself", "itself"});
    return AddTexts(e, w, {"itself", "himself", "herself"});
  }
  const bool plural = Row(e, v, 0, 1, 1, 2) || Row(e, v, 0, 2, 1, 2) || Row(e, v, 0, 4, 1, 2);
  AddTranslationAt(e, x.p, plural ? "each other" : "itself", 1);
}

// The candidate pronoun's readings he, she, it to the front, in that order.
void OrderHeSheIt(CEngine* e, int16_t c) {
  CWord* w = GetWordAt(e, c);
  if (w == nullptr) return;
  int place = 0;
  for (int16_t code : {83, 84, 85}) {
    // Codes are offsets from a base in the flex header, so they must be added to it before
    // comparing. With readings it, she, he the passes give he, it, she, then he, she, it. A code
    // that is not found leaves place alone, so the next one closes up.
    const int16_t want = I16(g_flexHeader[16] + code);
    for (int h = place; h < w->homonyms.Count(); ++h) {
      CHomonym* r = w->homonyms.GetAt(h);
      if (r->Count() > 0 && r->GetAt(0)->code == want) {
        w->homonyms.MoveItem(h, place++);
        break;
      }
    }
  }
}

// A null result means that the gender could not be settled, and CaseOnVerb then adds no text to
// that reading. For a 'Z' pronoun the call also reorders the candidate's own readings.
const char* ThirdReflexiveOnVerb(const Render& x) {
  CEngine* e = x.e;
  if (!x.HasC()) return "itself";
  if (HasNounSemClassInAt(e, x.c, "apnxy") != 0)
    return Masculine(e, x.c, 'n') ? "himself" : Feminine(e, x.c, 'n') ? "herself" : nullptr;
  if (HasPronounAnimacyInAt(e, x.c, "ax") != 0) {
    if (HasPronounCode3At(e, x.c, 'Z') != 0) OrderHeSheIt(e, x.c);
    return Masculine(e, x.c, 'm') ? "himself" : Feminine(e, x.c, 'm') ? "herself" : nullptr;
  }
  return "itself";
}

// A reading for which no verb translation is found counts as not large, so it gets a reflexive
// only through its 'o' mark.
bool LargeForm(CEngine* e, CWord* w, int16_t i) {
  const TranslationVariant* t = FindVerbTranslation(e, w, i);
  return t != nullptr && t->form > 1000;
}

void CaseOnVerb(const Render& x, Person person) {
  CEngine* e = x.e;
  if (WordHasVerbFeatureRow(e, x.v, 3, kImperative, -1, 0, -1, 0) != 0) return;
  CWord* f = x.f;
  // The clitic must belong to the groupFirst alternative, otherwise this loop does nothing and
  // only the infinitive below is considered.
  for (int16_t i = 0; HasReflexiveClitic(e, x.k, x.slot->second) != 0 && i < WordHomonymCount(e, f); ++i) {
    CHomonym* h = WordGetHomonym(e, f, i);
    const bool reciprocal = HomonymShortCodeHasAnyOf(e, h, "o") != 0;
    // Readings with neither property stay bare: their English verb takes no reflexive. In the
    // plural the 'o' mark beats the large form, so k3p gives "each other" with it and "themselves"
    // without; the singular persons ignore the mark.
    if (!LargeForm(e, f, i) && !reciprocal) continue;
    const char* text = nullptr;
    switch (person) {
      case Person::k1s: text = "myself"; break;
      case Person::k2s: text = "yourself"; break;
      case Person::k3s: text = ThirdReflexiveOnVerb(x); break;
      case Person::k1p: text = reciprocal ? "each other" : "ourselves"; break;
      case Person::k2p: text = reciprocal ? "each other" : "yourselves"; break;
      case Person::k3p: text = reciprocal ? "each other" : "themselves"; break;
      case Person::kNone: text = "itself"; break;
    }
    if (text != nullptr) WordAddTranslationToHomonym(e, f, i, text, 1);
  }
  // A trailing infinitive with its own clitic has no person, hence "oneself". The codes b1 and d
  // hold for the whole word and so cover each of its readings, while form and 'o' are tested per
  // reading; "oneself" is tried first.
  CWord* last = x.slot->GetAt(x.slot->third);
  if (last == nullptr || last == f || HasReflexiveClitic(e, x.k, x.slot->third) == 0 || WordIsInfinitive(e, last) == 0)
    return;
  const bool b1 = WordHasVerbCode46In(e, last, "b1") != 0, d = WordHasVerbCode46In(e, last, "d") != 0;
  for (int16_t i = 0; i < WordHomonymCount(e, last); ++i) {
    if (LargeForm(e, last, i) || b1)
      WordAddTranslationToHomonym(e, last, i, "oneself", 1);
    else if (HomonymShortCodeHasAnyOf(e, WordGetHomonym(e, last, i), "o") != 0 || d)
      WordAddTranslationToHomonym(e, last, i, "each other", 1);
  }
}

}  // namespace

void RenderReflexiveClitic(CEngine* e, int16_t k, const FeatureMatrix& matrix) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t p = e->predicate[k];
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr || slot->Count() == 0) return;
  Render x{e, k, p, slot, slot->GetAt(slot->second), slot->GetAt(0), e->candidateGroup[k].word,
           FindReflexiveCliticSlot(e, k, -1).word};
  if (x.f == nullptr) return;
  PackedGovernment gov{};
  GetVerbPrepGovernmentAt(e, &gov, p, '*', 1, -1);
  const Person person = PersonOf(e, x.v, matrix);
  // The order of the cases is their priority: owned subject, owned object, pronoun word,
  // reciprocal, text on the verb. An owned object without a known person falls through to the
  // later cases, since no possessive could be chosen.
  if (HasSubject(e, k, -1) != 0 && gov.subCode == '!') return CasePossessor(x, person);
  if (const int16_t owned = OwnedObject(x); owned >= 0 && person != Person::kNone)
    return WritePossessive(x, owned, person);
  const bool pronounCase = WordHasVerbCode46In(e, x.f, "b1") != 0 &&
                           WordHasVerbFeatureRow(e, x.v, 3, kImperative, -1, 0, -1, 0) == 0 &&
                           !(WordHasCode(e, x.f, 'v', 46, '1') != 0 && IsInfinitiveAt(e, p) != 0);
  if (pronounCase) return CasePronounWord(x, person);
  if (WordHasVerbCode46In(e, x.f, "d") != 0) return CaseReciprocal(x);
  CaseOnVerb(x, person);
}

// --- Translation ---------------------------------------------------------------------------

namespace {

constexpr char kPreposition[] = "acdeoprs";
// Parallel to kPreposition by index: 'd' is letter 2 and gives ']'. The assertion compares 8 marks
// with 9 bytes less the closing zero, so both tables must grow together.
constexpr char kGovernmentMark[] = {'^', '=', ']', '\x07', '\x1C', '\x0B', '\x0C', '}'};
static_assert(sizeof kGovernmentMark == sizeof kPreposition - 1);

char GovernmentMarkOfClass(char cls) {
  // strchr also finds the closing zero, so class 0 would give index 8, one past the table; it is
  // sorted out first.
  const char* at = cls != 0 ? std::strchr(kPreposition, cls) : nullptr;
  return at != nullptr ? kGovernmentMark[at - kPreposition] : 0;
}

// A snapshot of the verb group. It must be taken again once rendering may have inserted an
// alternative, because indexes and current word can then differ.
struct Group {
  CWordSlot* slot;
  CWord* w;  // current
  CWord* f;  // groupFirst
  bool trailingInfinitive;
};

Group GroupAt(CEngine* e, int16_t p) {
  CWordSlot* s = GetSlotAt(e, p);
  if (s == nullptr) return {nullptr, nullptr, nullptr, false};
  const bool trailing = s->second < s->third && WordIsInfinitive(e, s->GetAt(s->third)) != 0;
  return {s, s->GetAt(s->current), s->GetAt(s->second), trailing};
}

// The cast is needed because 0xAF does not fit a signed char, and braces do not allow narrowing.
const char kMarkString[2][2] = {{'$', 0}, {static_cast<char>(0xAF), 0}};

void NarrowBySelectedEntries(CEngine* e, int16_t k, int16_t p) {
  ValencySlot* entries[] = {&e->selectedValencyA[k], &e->selectedValencyB[k]};
  // B runs on what A has left of the readings. Only B may switch to the second mark, and only when
  // the position has a reading that carries it; otherwise both use '$'.
  for (int n = 0; n < 2; ++n) {
    ValencySlot& s = *entries[n];
    if (!Valid(e, s.argumentPos)) continue;
    if (FindValencyListMatchAt(e, p, s) == 0 && VerbCode130Is2At(e, p) != 0) KeepVerbReadingWithCodeAt(e, p, 130, '2');
    const bool forB = n == 1 && FindHomonymWithShortCodeCharAt(e, p, kMarkString[1]) != 0;
    KeepByShortCodeAt(e, p, kMarkString[forB ? 1 : 0]);
    if (ValencyKind(s) != '*') KeepByShortCodeAt(e, p, "\xB4");
  }
}

void UnmatchedFrame(CEngine* e, int16_t p, const Group& g) {
  if (g.trailingInfinitive) return;
  CHomonym* h = GetHomonymAt(e, p, 0);
  // A filled first frame slot means that the government was found, so the marked readings stay. A
  // missing homonym or frame counts as unmatched.
  if (h != nullptr && h->valencyFrame != nullptr && h->valencyFrame[0].argumentPos >= 0) return;
  for (const char* mark : {"%", "\xD2", "\xD3"}) WordDropByShortCode(e, g.w, mark, 0);
}

void PronominalGovernment(CEngine* e, const Group& g) {
  CHomonym* h = WordGetHomonym(e, g.f, 0);
  if (h == nullptr || h->valencyFrame == nullptr) return;
  ValencySlot& first = h->valencyFrame[0];
  // Narrowing needs a filled first slot, a reading marked '%' and at least two readings; with a
  // single one there is nothing to choose.
  if (ArgumentCode(first) == 0 || first.argumentPos < 0 || WordFindHomonymWithShortCodeChar(e, g.f, "%") == 0 ||
      WordHomonymCount(e, g.f) <= 1)
    return;
  const char marks[3] = {'%', '\x10', 0};
  const char mark = GovernmentMarkOfClass(ValencyKind(first));
  const bool reflexiveUse = ReflexiveUse(first) != 0;
  const char markText[2] = {mark, 0};
  if (mark != 0) {
    // The preposition's mark is applied only if some reading carries it. A first slot of kind 'd',
    // for example, looks for ']' on groupFirst.
    if (WordFindHomonymWithShortCodeChar(e, g.f, markText) != 0) WordKeepByEitherShortCodeChars(e, g.f, markText, marks);
  } else if (reflexiveUse) {
    WordKeepByShortCode(e, g.f, "+");
  }
  if (reflexiveUse) WordKeepByShortCode(e, g.f, "+");
  WordKeepByShortCode(e, g.f, marks);
}

void KeepComplementMarks(CEngine* e, int16_t k, CWord* w, bool withPlus) {
  for (const GroupSlot& c : e->complements[k]) {
    // The first invalid entry ends the list, whereas an entry without a mark is merely skipped.
    // With withPlus the mark counts only if one homonym carries it together with "+".
    if (!Valid(e, c.word)) return;
    const char mark[2] = {c.mark, 0};
    if (mark[0] == 0) continue;
    if (withPlus ? w->HasHomonymCodeWithBoth("+", mark) != 0 : WordFindHomonymWithShortCodeChar(e, w, mark) != 0)
      WordKeepByShortCode(e, w, mark);
  }
}

void PlusAndBar(CEngine* e, int16_t k, CWord* w, int16_t variant) {
  // Each alternative is judged by its own clitic, which is why the caller passes the slot index
  // along with the word.
  if (w == nullptr || HasCliticOfRoleForVariant(e, k, 'R', variant) == 0) return;
  if (WordFindHomonymWithShortCodeChar(e, w, "+") != 0) {
    WordKeepByShortCode(e, w, "+");
  } else if (WordHasVerbCode46In(e, w, "a") != 0) {
    WordKeepByShortCode(e, w, "|");
  } else {
    WordDropByShortCode(e, w, "|", 0);
  }
}

// The verb's rows, from the enclosing clause's verb for an infinitive clause.
void VerbRows(CEngine* e, int16_t k, int16_t p, FeatureMatrix* verb) {
  CWord* first = GetWordAtAlt(e, p, 0);
  CollectFeatures(e, first, verb, 'v');
  const bool infinitiveClause = WordIsInfinitive(e, first) != 0 ||
                                (WordIsPreposition(e, first) != 0 && WordIsInfinitive(e, GetWordAtAlt(e, p, 1)) != 0);
  // Only level 1 can borrow, because the enclosing verb is always taken from level 0.
  if (!infinitiveClause || k != 1 || !Valid(e, e->predicate[0])) return;
  FeatureMatrix outer = {};
  CollectFeatures(e, GetWordAtAlt(e, e->predicate[0], 0), &outer, 'v');
  // Rows are overwritten from the front until the outer verb runs out: two filled outer rows
  // replace rows 0 and 1, and row 2 keeps the infinitive's own values.
  for (int r = 0; r < kFeatureRows && (outer[r][1] > 0 || outer[r][3] > 0); ++r) (*verb)[r] = outer[r];
}

}  // namespace

void TranslateReflexiveClitic(CEngine* e, int16_t k, char mode) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  if (HasReflexiveClitic(e, k, -1) == 0) return;
  const int16_t r = FindReflexiveCliticSlot(e, k, -1).word;
  if (!Valid(e, r)) return;
  FeatureMatrix clitic = {};
  CollectFeaturesAt(e, r, &clitic, 'm');
  // Mode 'T' leaves before the first edit of the sentence.
  if (mode == 'T') return;
  const int16_t p = e->predicate[k];
  Group g = GroupAt(e, p);
  if (g.slot == nullptr) return;
  // Silenced but not yet removed: the clitic lookups below and in RenderReflexiveClitic still need
  // the word in its place.
  SetTranslationAt(e, r, "@");
  // A clitic directly before the verb hands its source span to the verb, as the word itself will
  // be deleted.
  if (r + 1 == p) e->wordInfo.MergeSpans(GetWordIdAt(e, r), GetWordIdAt(e, p));
  NarrowBySelectedEntries(e, k, p);
  if (HasObject(e, k, -1) != 0)
    KeepByShortCodeAt(e, p, "\xC3");
  else
    DropByShortCodeAt(e, p, "\xC3", 0);
  UnmatchedFrame(e, p, g);
  PronominalGovernment(e, g);
  if (HasDirectObjectClitic(e, k, -1) == 0) DropByShortCodeAtAllAlts(e, p, "_");
  if (HasCliticOfRoleForVariant(e, k, 'R', g.slot->second) != 0) KeepComplementMarks(e, k, g.f, true);
  // The complement marks were put to use just above, so the government marks can go now; dropping
  // them earlier would leave that step nothing to match.
  WordDropByShortCode(e, g.f, GOVERNMENT_MARKS, 0);
  PlusAndBar(e, k, g.w, g.slot->current);
  PlusAndBar(e, k, g.f, g.slot->second);
  SlotDropByShortCode(e, g.slot, "+", 0);
  if (g.trailingInfinitive) WordKeepByShortCode(e, g.f, "%");
  if (HasSubject(e, k, -1) != 0) {
    // A negative variant means that the subject is tied to no alternative, and the current one
    // stands in.
    const int16_t variant = e->subjects[k][0].predicateVariant;
    if (CWord* named = g.slot->GetAt(variant >= 0 ? variant : g.slot->current)) WordKeepByShortCode(e, named, ")");
    SlotDropByShortCode(e, g.slot, ")", 0);
  } else {
    SlotKeepByShortCode(e, g.slot, "|");
  }
  // The clitic belongs to the first verb and not to the trailing infinitive, so the complement
  // marks are tried on the current word without asking for "+".
  if (g.trailingInfinitive && HasCliticOfRoleForVariant(e, k, 'R', g.slot->second) != 0 &&
      HasCliticOfRoleForVariant(e, k, 'R', g.slot->third) == 0)
    KeepComplementMarks(e, k, g.w, false);
  KeepComplementMarks(e, k, g.w, true);
  WordDropByShortCode(e, g.w, GOVERNMENT_MARKS, 0);
  FeatureMatrix verb = {};
  FeatureMatrix agreeing = {};
  VerbRows(e, k, p, &verb);
  // If no row agrees, the clitic's own rows are passed on, so that PersonOf still has a matrix row
  // to go by.
  const bool agrees = FilterMatrixByMatrix(e, &clitic, &verb, &agreeing) != 0;
  RenderReflexiveClitic(e, k, agrees ? agreeing : clitic);
  g = GroupAt(e, e->predicate[k]);
  if (g.slot == nullptr) return;
  if (HasCliticOfRoleForVariant(e, k, 'R', g.slot->current) != 0 && HasSubject(e, k, g.slot->current) != 0)
    WordKeepByShortCode(e, g.w, ")");
  const int16_t rFirst = FindReflexiveCliticSlot(e, k, g.slot->second).word;
  if (WordIsNonFinite(e, g.slot->GetAt(0)) != 0 && HasCliticOfRoleForVariant(e, k, 'R', g.slot->second) != 0)
    UnifyFeatures(e, g.slot->GetAt(0), 'v', GetWordAt(e, rFirst), 'm', '&', 0, 1, 5, 6);
  const int16_t c = e->candidateGroup[k].word;
  if (Valid(e, c) && HasCliticOfRoleForVariant(e, k, 'R', g.slot->second) != 0 &&
      (HasPronounAnimacyAt(e, c, 'i') != 0 || HasNounSemClassInAt(e, c, "lgxy") != 0))
    WordDropByShortCode(e, g.f, "\xCD", 0);
  // Looked up afresh, since rendering may have changed the sentence after r was taken.
  const int16_t gone = FindReflexiveCliticSlot(e, k, -1).word;
  if (Valid(e, gone)) DeleteWordAt(e, gone);
}

}  // namespace es_en
