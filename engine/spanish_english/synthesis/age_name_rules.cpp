// TranslateNameOldOf and PromoteMarkedObjectToSubject: clauses whose English
// subject stands elsewhere than the Spanish one. The pronominal passive (the
// candidate becomes the object, the verb third person singular), ages ("be"
// + number + noun + "old"), names ("my name is", "the name of ... is") and an
// object marked '<' that English makes its subject.
#include <cstdint>
#include <cstring>

#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/subject_fit.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/age_name_rules.h"
#include "engine/spanish_english/synthesis/verb_frames.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/valency/subject_agreement.h"
#include "engine/spanish_english/valency/subject_features.h"

namespace es_en {

namespace {

using clause_args::I16;
using clause_args::Level;

// Rebuilds who is the subject of a clause level by editing the engine's candidate, subject and
// object slots together with the words and their translations. TranslateNameOldOf applies either
// the pronominal passive or the age rule and then the name rule. PromoteMarkedObjectToSubject
// picks the predicate variant with a '<' object, settles its complements and government while the
// object slot is still filled, and then lets Promote move that object into the candidate slot.
// Words may be inserted or deleted on the way, so positions are read again from the level after
// such steps.
constexpr int16_t kBeParadigm = 70;
constexpr int16_t kNameParadigm = 2;
constexpr char kPassiveMark[] = "\xB7";
constexpr char kFrameMark[] = "\x10";
constexpr char kGovernedMark[] = "\xC3";
// 0xE9 is 233 and 0xAF is 175. Where char is signed both are negative, so compare these with other
// chars and not with the plain numbers.
constexpr char kSubCode233 = '\xE9';
constexpr char kSubCode175 = '\xAF';
constexpr int16_t kImperativeForm = 256;
constexpr int16_t kInfinitiveForm = 512;
constexpr int16_t kGerundForm = 1024;
constexpr int16_t kConditionalForm = 128;

// The verb paradigm is counted from header entry 17 and the noun paradigm below from entry 15, so
// the two offsets cannot be exchanged.
int16_t BeCode() { return I16(g_flexHeader[17] + kBeParadigm); }
int16_t NameCode() { return I16(g_flexHeader[15] + kNameParadigm); }

bool Has(CEngine* e, CWord* w, char cls, int16_t k, const char* set) {
  return w != nullptr && WordHasCodeIn(e, w, cls, k, set) != 0;
}
bool HasAt(CEngine* e, int16_t p, char cls, int16_t k, const char* set) {
  return clause_args::Valid(e, p) && Has(e, GetWordAt(e, p), cls, k, set);
}
bool NounAt(CEngine* e, int16_t p) { return clause_args::Valid(e, p) && IsNounAt(e, p) != 0; }
bool PronounAt(CEngine* e, int16_t p) { return clause_args::Valid(e, p) && IsPronounAt(e, p) != 0; }
bool PassiveReading(CEngine* e, CWord* w) {
  return w != nullptr && WordFindHomonymWithShortCodeChar(e, w, kPassiveMark) != 0;
}
bool InClause(CEngine* e, int16_t p, int16_t k) {
  return clause_args::Valid(e, p) && IsWordInClause(e, p, k) != 0;
}

// Person 4 and number 1 in the current and the dictionary columns.
void MakeThirdSingular(CEngine* e, CWord* verb) {
  if (verb == nullptr) return;
  // The numbers after 'x' are pairs of column and value: 4 in column 0 and 1 in column 1, then the
  // same in columns 5 and 6. A pair of -1 and 0 is unused.
  ApplyFeatureOp(e, verb, 'v', 'x', 0, 4, 1, 1, -1, 0, -1, 0);
  ApplyFeatureOp(e, verb, 'v', 'x', 5, 4, 6, 1, -1, 0, -1, 0);
}

// The candidate's person, number, gender and animacy from the verb's
// dictionary columns (mode: the number argument of the unification).
void RestoreDictionaryPersons(CEngine* e, int16_t pos, CWord* verb, int16_t mode) {
  if (verb != nullptr && clause_args::Valid(e, pos)) UnifyAndCommitFeaturesAt(e, pos, verb, mode);
}

// --- Pronominal passive -------------------------------------------------------------

bool IsPronominalPassive(const Level& L) {
  // The mark may sit on the current word, on alternative gF, or on the one after gF if that lies
  // before the current one. With three alternatives, gF 0 and the current one 2, alternative 1 is
  // tested too.
  if (!L.V(L.P())) return false;
  if (PassiveReading(L.e, GetWordAt(L.e, L.P())) || PassiveReading(L.e, L.Alt(L.gF()))) return true;
  const int16_t next = I16(L.gF() + 1);
  return L.Count() > 2 && next < L.Cur() && PassiveReading(L.e, L.Alt(next));
}

void PronominalPassive(const Level& L) {
  CEngine* e = L.e;
  const int16_t k = L.k;
  const int16_t j = PassiveReading(e, L.Alt(L.gF())) ? L.gF() : L.Cur();
  if (L.Alt(j) != nullptr) WordKeepByShortCode(e, L.Alt(j), kPassiveMark);
  // A missing candidate is supplied first, because the candidate is what gets copied into the
  // object slot below.
  if (!L.HasC()) ChooseSubjectPronoun(e, k);
  const int16_t reflexive = L.RClitic();
  // The object slot counts as free when it is empty or holds just the reflexive clitic, which the
  // old subject may overwrite.
  if (!L.HasObj() || L.IsObj(reflexive)) {
    GroupSlot& object = e->objects[k][0];
    object = e->candidateGroup[k];
    // The word now belongs to the object slot; leaving it here as well would give it two roles.
    e->candidateGroup[k].word = -1;
    object.subCode = L.AltVerbIn(j, 130, "m") ? kSubCode175 : kSubCode233;
    // Ties the new object to this predicate and to variant j, as the later lookups of objects by
    // variant need.
    object.predicatePos = L.P();
    object.predicateVariant = j;
  } else {
    e->candidateGroup[k].subCode = kSubCode233;
  }
  // FrameAllowsPromotion reads this flag: once it is set, a marked object is promoted only if the
  // verb's pattern or frame allows it.
  L.SetFlag(8);
  MakeThirdSingular(e, L.Alt(0));
}

// --- Ages ----------------------------------------------------------------------------

// "cuantos anos" before the age verb: an interrogative determiner and the
// age noun, the two words of one group of the clause before the verb (the
// subject may stand between); -1 when there is none.
int16_t AgeQuestionGroup(CEngine* e, int16_t p, int16_t k) {
  // The search runs leftwards from the verb and ends at the clause start, so the nearest fitting
  // group wins.
  for (int16_t g = I16(p - 1); g >= e->clauseStart[k] && InClause(e, g, k); --g) {
    CWordSlot* group = GetSlotAt(e, g);
    if (group != nullptr && group->Count() == 2 && Has(e, group->GetAt(0), 's', 5, "q") &&
        HasAt(e, g, 'n', 65, "igje"))
      return g;
  }
  return -1;
}

// The age question: "how" + "old" + be ("How old is your son?"); the
// subject stays where the question puts it.
void AgeQuestion(const Level& L, int16_t group) {
  CEngine* e = L.e;
  CWordSlot* slot = GetSlotAt(e, group);
  // AgeQuestionGroup accepted the group only with exactly two alternatives, so indexes 0 and 1
  // exist here.
  WordSetTranslation(e, slot->GetAt(0), "how");
  WordSetTranslation(e, slot->GetAt(1), "old");
  if (!L.HasC()) ChooseSubjectPronoun(e, L.k);
  // Read after the pronoun was chosen, since an inserted word can shift the verb.
  const int16_t verb = L.P();
  // "be" takes over the form of the verb's own translation, so the tense is not lost; without such
  // a translation form 1 is used.
  const TranslationVariant* own = FindVerbTranslation(e, GetWordAt(e, verb), -1);
  SetCodedTranslationAt(e, verb, BeCode(), own != nullptr ? own->form : 1, "");
}

void AgeRule(const Level& L) {
  CEngine* e = L.e;
  const int16_t k = L.k;
  int16_t p = L.P();
  if (!L.V(p) || !HasAt(e, p, 'v', kPosVerbFamily, "t")) return;
  // The question is tried first, because its age noun stands before the verb while the statement
  // below looks behind it.
  if (const int16_t group = AgeQuestionGroup(e, p, k); group >= 0) {
    AgeQuestion(L, group);
    return;
  }
  // The age stands right behind the verb, or one further on if a preposition with code 'y' comes
  // between. With the verb at 2 that is position 3 or 4.
  int16_t v = I16(p + 1);
  if (!NounAt(e, v) && InClause(e, I16(p + 2), k) && clause_args::PrepositionWith(e, v, 'y') &&
      NounAt(e, I16(p + 2)))
    v = I16(p + 2);
  CWordSlot* group = clause_args::Valid(e, v) ? GetSlotAt(e, v) : nullptr;
  // The group has to be exactly a numeral and an age noun, as in "20 años"; a third word in it
  // rules the age reading out.
  if (group == nullptr || group->Count() != 2 || WordIsNumeral(e, group->GetAt(0)) == 0 ||
      !HasAt(e, v, 'n', 65, "igje"))
    return;
  // The old subject is read and, if it precedes the verb and agrees with it, made the candidate
  // now, because subject slot 0 is about to be overwritten with the age.
  const int16_t subject = L.SubjWord();
  if (L.HasSubj() && L.V(subject) && subject < p &&
      CheckSubjectCandidateAfter(e, subject, e->clauseStart[k], k) != 0 &&
      TestSubjectVerbAgreement(e, subject, p) != 0)
    L.SetC(subject);
  GroupSlot& first = e->subjects[k][0];
  first.word = v;
  first.mark = 'X';
  SetCodeOfClassAt(e, p, 'v', 30, '1');
  if (!L.HasC()) {
    ChooseSubjectPronoun(e, k);
    // Choosing a pronoun may insert a word, so the verb is looked up again and the age is taken
    // from its slot, not from the old local.
    p = L.P();
    v = first.word;
  }
  SetCodeOfClassAt(e, p, 'v', 30, '1');
  const TranslationVariant* own = FindVerbTranslation(e, GetWordAt(e, p), -1);
  SetCodedTranslationAt(e, p, BeCode(), own != nullptr ? own->form : 1, "");
  if (!clause_args::Valid(e, v)) return;
  // The age noun keeps its own translation and "old" is added to it, so "20 años" gives "20 years
  // old".
  AddTranslationAt(e, v, "old", 1);
  // The slot records whether the age hangs on a preposition: 'y' and '3' if one stands right
  // before it, else sub code '0'.
  if (clause_args::PrepositionWith(e, I16(v - 1), 'y')) {
    first.govCode = 'y';
    first.subCode = '3';
  } else {
    first.subCode = '0';
  }
}

// --- Names ----------------------------------------------------------------------------

// A copy of the word at `at` inserted as a new position before `before`;
// the copy, null when refused.
CWord* InsertCopy(CEngine* e, int16_t before, int16_t at) {
  // The source is fetched before the insertion, which moves it one place right when the copy goes
  // in at or before it.
  CWord* source = GetWordAt(e, at);
  if (source == nullptr || InsertWordAt(e, before, source) == 0) return nullptr;
  return GetWordAt(e, before);
}

void MakeNameWord(CEngine* e, CWord* w) {
  WordSetCodedTranslation(e, w, NameCode(), 1, "name");
}

// "name" + "of" + the noun at c, joined into one position.
bool NameOfNoun(const Level& L, int16_t c) {
  CEngine* e = L.e;
  // The phrase is built from right to left. With the noun at 4, the first copy takes 4 as "of" and
  // the noun goes to 5; the second copy takes 4 as "name", leaving "of" at 5 and the noun at 6.
  CWord* of = InsertCopy(e, c, c);
  if (of == nullptr) return false;
  WordSetTranslation(e, of, "of");
  // The copy still carries the noun's codes, so it is recoded as a preposition; otherwise later
  // rules would take "of" for a second noun.
  if (CHomonym* h = FirstHomonym(of)) {
    h->partOfSpeech = 'p';
    h->grammarCode[0] = 'p';
    h->grammarCode[2] = '0';
    h->grammarCode[3] = 'Z';
    for (int i = 4; i <= 7; ++i) h->grammarCode[i] = '0';
  }
  CWord* name = InsertCopy(e, c, I16(c + 1));
  if (name == nullptr) return false;
  MakeNameWord(e, name);
  WordPrependShortCodeChars(e, name, "1");
  if (CHomonym* h = FirstHomonym(name)) h->grammarCode[8] = 'l';
  // The number comes from the copied noun, which may be plural, so columns 1 and 6 are both set to
  // 1 for "name".
  ApplyFeatureOp(e, name, 'n', 'x', 1, 1, 6, 1, -1, 0, -1, 0);
  AllowBothPluralAt(e, c);
  // The three positions become one, and the candidate is pointed at it only if the join succeeded.
  if (JoinPositionRange(e, c, I16(c + 2), I16(c + 2)) != nullptr) L.SetC(c);
  return true;
}

// The pronoun at c in its possessive form + "name", joined into one position.
bool PossessiveName(const Level& L, int16_t c) {
  CEngine* e = L.e;
  if (TranslateSubjectPronouns(e, c) == 0) return false;
  // The copy goes in behind the pronoun, so c keeps the possessive and c + 1 becomes "name", as in
  // "my name".
  CWord* name = InsertCopy(e, I16(c + 1), c);
  if (name == nullptr) return false;
  MakeNameWord(e, name);
  // The copy was a pronoun, so its part of speech and codes are changed to those of a noun before
  // the join.
  if (CHomonym* h = FirstHomonym(name)) {
    h->partOfSpeech = 'n';
    h->grammarCode[0] = 'n';
    for (int i : {4, 5, 31, 32, 35}) h->grammarCode[i] = '0';
    h->grammarCode[8] = 'l';
  }
  if (JoinPositionRange(e, c, I16(c + 1), I16(c + 1)) != nullptr) L.SetC(c);
  return true;
}

void NameRule(const Level& L) {
  CEngine* e = L.e;
  const int16_t k = L.k;
  if (!L.V(L.P()) || !HasAt(e, L.P(), 'v', kPosVerbFamily, "K") || L.gL() != L.gF()) return;
  const int16_t name = e->selectedValencyB[k].argumentPos;
  // The verb's argument must be a noun of one of the name classes, or a clause with the same verb
  // but another object would be turned into "name is".
  if (!NounAt(e, name) || !HasAt(e, name, 'n', kPosSemanticClass, "nya")) return;
  // If both HasR and HasP fail, the subject word has to pass as evidence instead: it must fit the
  // verb and be a pronoun with one of the listed codes.
  if (!L.HasR() && !L.HasP()) {
    const int16_t subject = L.SubjWord();
    if (!L.HasSubj() || !L.V(subject) || CanBeSubjectAt(e, subject, L.Alt(0)) == 0 ||
        !HasAt(e, subject, 'm', 3, "mxdcb"))
      return;
  }
  // An existing candidate must be a pronoun or a noun of class p, x or a, since just these can own
  // the name.
  if (L.HasC() && !PronounAt(e, L.C()) && !HasAt(e, L.C(), 'n', kPosSemanticClass, "pxa")) return;
  if (!L.HasC()) ChooseSubjectPronoun(e, k);
  const int16_t c = L.C();
  bool done = false;
  if (L.V(c) && NounAt(e, c) && HasAt(e, c, 'n', kPosSemanticClass, "pxa"))
    done = NameOfNoun(L, c);
  else if (L.V(c))
    done = PossessiveName(L, c);
  // The verb and the pronouns are touched only after the name phrase was built, so a refused
  // insertion does not leave "be" without it.
  if (!done) return;
  SetCodedTranslationAt(e, L.P(), BeCode(), 1, "");
  // The new subject is "name", so the person becomes 4 in columns 0 and 5, the third person: "my
  // name is", also where the owner is "I".
  if (CWord* first = L.Alt(0)) ApplyFeatureOp(e, first, 'v', 'x', 0, 4, 5, 4, -1, 0, -1, 0);
  // The possessive or the "of" phrase now says whose name it is, so the clitic is removed, or else
  // the subject word. The predicate is looked up again after the deletion.
  if (L.HasP()) {
    const int16_t clitic = L.PClitic();
    if (L.V(clitic)) DeleteWordAt(e, clitic);
    if (L.V(L.P())) SetCodeOfClassAt(e, L.P(), 'v', 20, '0');
  } else if (L.HasSubj()) {
    const int16_t subject = L.SubjWord();
    if (L.V(subject)) DeleteWordAt(e, subject);
  }
}

// --- Promoted objects ----------------------------------------------------------------

bool HasMarkedObject(CEngine* e, int16_t k, int16_t v) { return HasObjectWithSubCode(e, k, '<', v) != 0; }

// Step 1: the variant whose object is marked '<', -1 when none qualifies.
int16_t MarkedVariant(const Level& L) {
  CEngine* e = L.e;
  const int16_t g1 = L.gF();
  const int16_t g2 = L.gL();
  if (!L.HasObj()) return -1;
  // Variant gF is asked first. Variant gL counts only if the alternative at gF is of a fitting
  // verb family, for two of the three groups also only with a participle or a gerund last.
  if (HasMarkedObject(e, L.k, g1)) return g1;
  if (!HasMarkedObject(e, L.k, g2)) return -1;
  CWord* first = L.Alt(g1);
  CWord* last = L.Alt(g2);
  if (Has(e, first, 'v', kPosVerbFamily, "psdhtq")) return g2;
  if (Has(e, first, 'v', kPosVerbFamily, "aISPCvHe123F") && last != nullptr && WordIsParticiple(e, last) != 0) return g2;
  if (Has(e, first, 'v', kPosVerbFamily, "aIQSPCATE56Dve43F") && last != nullptr && WordIsGerund(e, last) != 0) return g2;
  return -1;
}

bool IsVerbWord(CEngine* e, CWord* w) { return w != nullptr && WordIsVerb(e, w) != 0; }

// Step 3.3: infinitives of the group after g1 become gerunds.
void MakeComplementGerunds(const Level& L, int16_t g1, char prep) {
  CEngine* e = L.e;
  CWordSlot* slot = L.Slot();
  if (slot == nullptr) return;
  if (CWord* last = L.Alt(I16(slot->Count() - 1))) WordSetCodeOfClass(e, last, 'v', 11, '+');
  // w marks how far the run behind g1 is unbroken. With a preposition at 1 and an infinitive at 2,
  // the preposition moves w to 2 and the infinitive becomes a gerund.
  int w = g1 + 1;
  for (int i = g1 + 1; i < slot->Count(); ++i) {
    CWord* word = slot->GetAt(i);
    if (word != nullptr && WordIsInfinitive(e, word) != 0 && (i == w || WordGetCode(e, word, 405) == 'I')) {
      ApplyVerbFeatureOp(e, word, 'x', 8, kGerundForm, -1, 0, -1, 0, -1, 0);
      SetWordObjectForm(e, word, 8);
      continue;
    }
    // Once the run is broken w stays -1, and from then on only infinitives whose code 405 is 'I'
    // are changed.
    if (w < 1) {
      w = -1;
      continue;
    }
    CWord* cursor = L.Alt(I16(w));
    const char cls = word != nullptr ? WordGetClassLetter(e, word) : 0;
    // The test for 0 is needed because strchr also finds the terminating null, which would make a
    // missing word count as a separator.
    if ((cursor != nullptr && WordIsAdverb(e, cursor) != 0) || (cls != 0 && std::strchr("//-,c|", cls) != nullptr)) {
      ++w;
    } else if (cursor != nullptr && WordIsPreposition(e, cursor) != 0) {
      if (IsVerbWord(e, L.Alt(I16(w + 1)))) ChoosePrepositionTranslation(e, cursor, L.P(), prep, 0);
      ++w;
    } else {
      w = -1;
    }
  }
}

// Step 3.4: the first preposition before a verb of the group gets its English.
void SettleInfinitivePreposition(const Level& L, int16_t g1, char prep) {
  CEngine* e = L.e;
  // The loop ends one short of the last alternative, since a preposition needs a verb behind it.
  // Only the first such pair is settled.
  for (int16_t i = I16(g1 + 1); i + 1 < L.Count(); ++i) {
    CWord* word = L.Alt(i);
    if (word == nullptr || WordIsPreposition(e, word) == 0 || !IsVerbWord(e, L.Alt(I16(i + 1)))) continue;
    ChoosePrepositionTranslation(e, word, L.P(), prep, 0);
    if (prep == '0') WordSetCodeOfClass(e, L.Alt(I16(i + 1)), 'v', 25, 'n');
    return;
  }
}

void SettleComplements(const Level& L) {
  CEngine* e = L.e;
  VerbPattern pattern = LevelPattern(e, L.k);
  const int16_t framePos = pattern.predicatePosition;
  if (!L.V(framePos)) return;
  if (CWord* w = GetWordAtAlt(e, framePos, pattern.predicateVariant)) WordKeepByShortCode(e, w, kFrameMark);
  const int16_t g1 = L.gF();
  const int16_t g2 = L.gL();
  // A conditional first alternative with a verb of family 'x' takes an infinitive where the
  // pattern asks for a gerund.
  if (L.AltVerbIn(g1, 130, "x") && L.Alt(0) != nullptr &&
      WordHasVerbFeatureRow(e, L.Alt(0), kFeatureVerbForm, kConditionalForm, -1, 0, -1, 0) != 0 &&
      InfinitiveForm(pattern) == kGerundForm) {
    InfinitiveForm(pattern) = kInfinitiveForm;
    EnglishPrep(pattern) = kSubCode233;
    // The pattern is a local copy, so the change has to be stored for later steps to see it.
    StoreLevelPattern(e, L.k, pattern);
  }
  if (g1 >= g2) return;
  if (InfinitiveForm(pattern) == kGerundForm)
    MakeComplementGerunds(L, g1, EnglishPrep(pattern));
  else if (InfinitiveForm(pattern) == kInfinitiveForm)
    SettleInfinitivePreposition(L, g1, EnglishPrep(pattern));
}

// Step 4: the predicate's readings narrowed to the marked object's government.
void KeepObjectGovernment(const Level& L, int16_t l) {
  CEngine* e = L.e;
  GroupSlot* objects = e->objects[L.k];
  if (CWord* w = L.Alt(l)) WordKeepByShortCode(e, w, kGovernedMark);
  const char saved = objects[0].govCode;
  // Slot 0 is the fallback if no object with a valid word belongs to variant l; with several, the
  // last one wins.
  GroupSlot match = objects[0];
  for (int i = 0; i < kObjectSlots; ++i) {
    objects[i].govCode = 'A';
    if (objects[i].predicateVariant == l && L.V(objects[i].word)) match = objects[i];
  }
  // The fallback was copied before the loop changed the codes, so it needs its 'A' set here.
  match.govCode = 'A';
  KeepGovernmentMatchAt(e, L.P(), match);
  for (int i = 0; i < kObjectSlots; ++i) objects[i].govCode = saved;
}

// The object slot of variant l as the candidate (pronoun letter 4 'a').
void ObjectToCandidate(const Level& L, int16_t l) {
  CEngine* e = L.e;
  // Works on a copy, so when variant l has no object to give, the candidate stays as it was.
  GroupSlot copy = e->candidateGroup[L.k];
  if (CopyObjectSlot(e, &copy, L.k, l) == nullptr) return;
  e->candidateGroup[L.k] = copy;
  if (L.V(L.C())) SetCodeOfClassAt(e, L.C(), 'm', 4, 'a');
}

// A preposition right before the candidate (after the clause start) joins it.
void JoinPrepositionBefore(const Level& L, bool placeholder) {
  CEngine* e = L.e;
  const int16_t c = L.C();
  const int16_t before = I16(c - 1);
  // A preposition at the very start of the clause is left alone. With the start at 3 and the
  // candidate at 5, one at 4 is joined and the candidate becomes 4.
  if (!L.V(c) || before <= e->clauseStart[L.k] || !L.V(before) || IsPrepositionAt(e, before) == 0) return;
  if (placeholder) SetTranslationAt(e, before, "@");
  if (JoinPositionRange(e, before, c, c) != nullptr) L.SetC(before);
}

void MarkObjectsUnpromoted(CEngine* e, int16_t k) {
  // With '<' gone from the slots, MarkedVariant no longer finds an object to promote at this
  // level.
  for (int i = 0; i < kObjectSlots; ++i) e->objects[k][i].subCode = kSubCode233;
}

// Step 6.1, second case: false when the frame does not allow the promotion.
bool FrameAllowsPromotion(const Level& L, int16_t l) {
  CEngine* e = L.e;
  // Without flag 8, which PronominalPassive sets, there is no restriction. With it, a '<' in the
  // level's own pattern is enough; failing that, the first frame of variant l needs '<' and an
  // argument or infinitive besides.
  if (!L.Flag(8)) return true;
  VerbPattern pattern = LevelPattern(e, L.k);
  if (L.V(pattern.position) && ObjectCode(pattern) == '<') return true;
  VerbPattern frame{};
  CWord* alt = L.Alt(l);
  if (alt == nullptr || !FirstFrame(FirstHomonym(alt), &frame) || ObjectCode(frame) != '<') return false;
  if (ArgumentCode(e->valency[L.k][0]) != 0) return true;
  return InfinitivePrep(frame) != 0 || (L.gF() < L.Cur() && L.PInfinitive());
}

void Promote(const Level& L, int16_t l) {
  CEngine* e = L.e;
  const int16_t k = L.k;
  if (!L.HasC() || L.HasSubj()) {
    // With no candidate but an opener word in role 'S', the object is promoted without asking the
    // frame.
    if (!L.HasC() && L.V(e->openerFrame[k].word) && GetRoleAt(e, e->openerFrame[k].word) == 'S') {
      ObjectToCandidate(L, l);
      RestoreDictionaryPersons(e, L.C(), L.Alt(0), 3);
      JoinPrepositionBefore(L, false);
    } else {
      if (!FrameAllowsPromotion(L, l)) {
        MarkObjectsUnpromoted(e, k);
        return;
      }
      const int16_t subject = L.SubjWord();
      const int16_t object = GetObjectWord(e, k, l);
      // A subject pronoun that agrees with the object noun merely repeats it. It is deleted and
      // its slot pointed at the candidate, which the object is about to replace.
      if (L.HasC() && L.HasSubj() && L.V(subject) && HasAt(e, subject, 'm', 4, "beij") &&
          HasAt(e, subject, 'm', 5, "o") && NounAt(e, object) &&
          UnifyFeatures(e, GetWordAt(e, object), 'n', GetWordAt(e, subject), 'm', '?', 0, 1, 2, 4) != 0) {
        DeleteWordAt(e, subject);
        e->subjects[k][0].word = L.C();
      }
      ObjectToCandidate(L, l);
      if (CWord* first = L.Alt(0)) RemoveVerbForm(e, first, kImperativeForm);
      RestoreDictionaryPersons(e, L.C(), L.Alt(0), 3);
      JoinPrepositionBefore(L, false);
    }
  } else {
    // The candidate gives way: it goes to subject slot 0 with the government the verb asks for.
    // This must come before ObjectToCandidate, which overwrites the candidate.
    GroupSlot government{};
    GetVerbPrepGovernmentAt(e, &government, L.P(), '*', 2, -1);
    government.word = L.C();
    e->subjects[k][0] = government;
    ObjectToCandidate(L, l);
    // The '<' came along with the object slot and has done its work, so it is cleared.
    if (e->candidateGroup[k].subCode == '<') e->candidateGroup[k].subCode = '0';
    JoinPrepositionBefore(L, true);
  }
  // The object now stands in the candidate slot, so its old slot is emptied. The refused case has
  // returned before this and keeps its object.
  ClearObject(e, k, l);
}

}  // namespace

void TranslateNameOldOf(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || !clause_args::ValidLevel(k)) return;
  const Level L{e, k, 0};
  // The passive excludes the age rule, but the name rule is tried after either of them.
  if (IsPronominalPassive(L))
    PronominalPassive(L);
  else
    AgeRule(L);
  NameRule(L);
}

void PromoteMarkedObjectToSubject(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || !clause_args::ValidLevel(k)) return;
  const Level L{e, k, 0};
  if (!L.V(L.P())) return;
  const int16_t l = MarkedVariant(L);
  if (l < 0) return;
  const int16_t subject = L.SubjWord();
  // One word must not be subject and object at once. If the subject is also the object of variant
  // l, the subject role is dropped.
  if (L.V(subject) && IsObjectWordForVariant(e, k, subject, l) != 0) ClearSubjectWord(e, k, GetObjectWord(e, k, l), -1);
  // Both steps come before Promote: the government match reads the object slot that Promote
  // clears.
  SettleComplements(L);
  KeepObjectGovernment(L, l);
  // Finds the first word behind the predicate with role 'S' that no preposition precedes; -1 if
  // the clause has none.
  const int16_t u = [&] {
    for (int16_t i = I16(L.P() + 1); i <= e->clauseEnd[k] && L.V(i); ++i)
      if (GetRoleAt(e, i) == 'S' && (i == 0 || !L.V(I16(i - 1)) || IsPrepositionAt(e, I16(i - 1)) == 0)) return i;
    return I16(-1);
  }();
  // A pronoun is supplied only at level 0 and when nothing else can be the subject. As the new
  // candidate it sends Promote into its last branch, where it moves to the subject slot.
  if (!L.HasC() && !L.HasSubj() && L.gL() == L.gF() && !L.V(e->openerFrame[k].word) && u < 0 &&
      HasStarGovernmentFlag2At(e, L.P()) != 0 && k == 0)
    ChooseSubjectPronoun(e, 0);
  Promote(L, l);
}

}  // namespace es_en
