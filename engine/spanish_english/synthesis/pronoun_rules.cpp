// Pronoun rules of the clause transfer: the English case, reflexive and
// relative forms of an object pronoun, and the possessive determiner that
// English needs for a subject whose possessor Spanish leaves unexpressed.
#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/options.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/pronoun_rules.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

namespace {

// A pronominal adjective without features, 20 letters.
constexpr char kDeterminerCode[] = "s000000000          ";
// Goes where other calls pass a PronounParadigm code, for texts added as they stand, such as
// "her"; the form given with it is 0.
constexpr int16_t kFixedText = 32000;

int16_t I16(int v) { return static_cast<int16_t>(v); }
// Takes an int so that neighbours such as o - 1 can be tested before they are narrowed. INT16_MAX
// itself is refused, so p + 1 of a valid p still fits int16_t.
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

bool HasRow(CEngine* e, CWord* v, int16_t col, int16_t value) {
  return WordHasVerbFeatureRow(e, v, col, value, -1, 0, -1, 0) != 0;
}

// English pronoun paradigms, counted from the start of the adjective codes.
int16_t PronounParadigm(int16_t offset) { return I16(g_flexHeader[16] + offset); }
// Offsets, not codes: with g_flexHeader[16] at 1000, kHe stands for code 1083. They must go
// through PronounParadigm before use.
constexpr int16_t kYou = 82, kHe = 83, kThey = 87, kWho = 88;

// The letter sorts the pronouns in the rules below: 'm' leads to "myself", 'b' to "yourself", 'c'
// to "ourselves", 'd' to "yourselves", 'x' to the third person and 'q' to the relatives.
bool Code3(CEngine* e, int16_t o, char c) { return HasPronounCode3At(e, o, c) != 0; }

// Asks person in column 5 and number in column 6, while HasRow's callers use columns 0 and 1.
// Number 0 leaves column 6 out, so (2, 0) takes a second person of either number.
bool DictRow(CEngine* e, CWord* v, int16_t person, int16_t number) {
  return number == 0 ? WordHasVerbFeatureRow(e, v, 5, person, -1, 0, -1, 0) != 0
                     : WordHasVerbFeatureRow(e, v, 5, person, 6, number, -1, 0) != 0;
}

bool SubjectAgrees(CEngine* e, int16_t o, int16_t p) { return TestSubjectVerbAgreement(e, o, p) != 0; }

// "himself", "herself" and "itself" as readings of a third-person clitic.
void ThirdPersonReflexive(CEngine* e, int16_t o, int16_t c, CWord* v) {
  // "@" is a text that EmptyText counts as printing nothing. A candidate that fits no branch below
  // leaves the clitic with it.
  SetTranslationAt(e, o, "@");
  if (WordHasVerbFeatureRow(e, v, 0, 4, 1, 1, -1, 0) != 0) {
    // The index of the next reading to fill. A candidate of class 'x' that agrees with both
    // genders gets "himself" at 0, "herself" at 1 and "itself" at 2; a feminine one of class 'a'
    // gets "herself" at 0.
    int16_t j = 0;
    if (HasNounSemClassInAt(e, c, "apnxy") != 0 || HasPronounAnimacyInAt(e, c, "ax") != 0) {
      if ((IsNounAt(e, c) != 0 && AgreesAt(e, 1, 3, c, 'n', 0) != 0) ||
          (IsPronounAt(e, c) != 0 && AgreesAt(e, 1, 3, c, 'm', 0) != 0)) {
        AddTranslationToHomonymAt(e, o, j, "himself", 1);
        j = 1;
      }
      if ((IsNounAt(e, c) != 0 && AgreesAt(e, 2, 3, c, 'n', 0) != 0) ||
          (IsPronounAt(e, c) != 0 && AgreesAt(e, 2, 3, c, 'm', 0) != 0)) {
        AddTranslationToHomonymAt(e, o, j, "herself", 1);
        ++j;
      }
    }
    // Not an else: 'x' and 'y' stand in both class lists, so such a noun can be a person and a
    // thing and takes "itself" after the gendered forms.
    if (HasNounSemClassInAt(e, c, "lgxy") != 0 || HasPronounAnimacyInAt(e, c, "ix") != 0)
      AddTranslationToHomonymAt(e, o, j, "itself", 1);
  } else if (WordHasVerbFeatureRow(e, v, 0, 4, 1, 2, -1, 0) != 0) {
    AddTranslationToHomonymAt(e, o, 0, "themselves", 1);
  }
}

// The dative "le", "les" (pronoun position 4 'b') is never reflexive: "Le
// da pan." gives "him", not "itself".
void ReflexiveForms(CEngine* e, int16_t o, int16_t k, int16_t p, CWord* v) {
  // A verb without person cannot show that subject and object are the same, so the object form set
  // earlier stays.
  if (WordIsInfinitive(e, v) != 0 || WordIsGerund(e, v) != 0 || (e->levelFlags[k] & 8) != 0) return;
  const int16_t c = e->candidateGroup[k].word;
  // The verb must be first person singular: "me lavo" gives "myself", while in "me lava" the
  // pronoun keeps its object form.
  if (Code3(e, o, 'm') && DictRow(e, v, 1, 1)) {
    SetTranslationAt(e, o, "myself");
  } else if (Code3(e, o, 'b') && DictRow(e, v, 2, 0) && !DictRow(e, v, 4, 0)) {
    // A verb form that also has a third-person row is left out, since its subject may be someone
    // other than "you".
    SetTranslationAt(e, o, "yourself");
  } else if (Code3(e, o, 'x') && HasPronounCode4InAt(e, o, "b") == 0 && SubjectAgrees(e, o, p) && Valid(e, c) &&
             !(Valid(e, GetSubjectWord(e, k, -1)) && HasPronounCode5At(e, GetSubjectWord(e, k, -1), 'o') != 0) &&
             WordHasVerbFeatureRow(e, v, 0, 4, -1, 0, -1, 0) != 0) {
    // The candidate was checked for validity in the condition, because the forms are chosen from
    // its class, animacy and gender.
    ThirdPersonReflexive(e, o, c, v);
  } else if (Code3(e, o, 'c') && SubjectAgrees(e, o, p)) {
    SetTranslationAt(e, o, "ourselves");
  } else if (Code3(e, o, 'd') && SubjectAgrees(e, o, p)) {
    SetTranslationAt(e, o, "yourselves");
  }
}

// The reading must hold "you" and nothing else; one that lists further translations does not
// match.
bool SoleYouReading(CHomonym* h) {
  return h != nullptr && h->Count() == 1 && h->GetAt(0)->code == PronounParadigm(kYou);
}

// Thins out the readings that the earlier steps made. The he, you and they readings of an 'x'
// pronoun lose "you" here, and then "they" too unless all translations are wanted.
void ReaderOptions(CEngine* e, int16_t o) {
  CWord* w = GetWordAt(e, o);
  if (w == nullptr) return;
  const bool thirdOrYou = Code3(e, o, 'u') || Code3(e, o, 'x');
  if (IsOptionSet(e, "TranslationOfLetters", "yes")) {
    // Addressing the reader: the text "you" itself, never a paradigm stem.
    if (thirdOrYou && ApplyFeatureOp(e, w, 'm', '?', 1, e->addresseeNumber, -1, 0, -1, 0, -1, 0) != 0)
      SetTranslationAt(e, o, "you");
    return;
  }
  if (thirdOrYou) {
    // The count test protects a last reading, so a pronoun that can only be "you" keeps it. One
    // removal ends the loop.
    for (int h = 0; w->homonyms.Count() >= 2 && h < w->homonyms.Count(); ++h) {
      if (SoleYouReading(w->homonyms.GetAt(h))) {
        w->homonyms.RemoveAt(h);
        break;
      }
    }
  }
  if (IsOptionSet(e, "QuantityOfTranslations", "Quantity_All")) return;
  // From here only the first reading of an 'x' or 'u' pronoun survives, so the order in which the
  // readings were added decides the printed text.
  if (Code3(e, o, 'w')) DropByShortCodeAt(e, o, "\xF0", 0);
  if (thirdOrYou)
    while (w->homonyms.Count() > 1) w->homonyms.RemoveAt(1);
}

}  // namespace

// Works on object slot i of level k in a fixed order: relative or object form, then the
// preposition, then the reflexive, which replaces the object form, and last the reader's options.
void TranslateReflexivePronoun(CEngine* e, int16_t i, int16_t k) {
  if (e == nullptr || k < 0 || k >= CLAUSE_LEVELS || i < 0 || i >= kObjectSlots) return;
  const int16_t o = e->objects[k][i].word;
  const int16_t p = e->predicate[k];
  if (!Valid(e, o)) return;
  TranslateEnoughEvery(e, o);
  if (Code3(e, o, 'q') && GetCodeAt(e, o, 19) != 'L') {
    if (HasPronounAnimacyAt(e, o, 'a') != 0)
      SetCodedTranslationAt(e, o, PronounParadigm(kWho), 2, "who");
    else
      SetTranslationAt(e, o, "which");
  }
  if (Code3(e, o, 'x')) {
    // "h" and "th" are stems: the paradigm code and form 2 supply the rest, giving "him" and
    // "them". Each person gets a reading of its own, at index 0, 1 and 2.
    SetCodedTranslationAt(e, o, PronounParadigm(kHe), 2, "h");
    AddCodedTranslationToHomonymAt(e, o, 1, PronounParadigm(kYou), 2, "you", 0);
    AddCodedTranslationToHomonymAt(e, o, 2, PronounParadigm(kThey), 2, "th", 0);
  } else if (IsPronounAt(e, o) != 0) {
    SetPronounForm(e, o, 2);
  }
  // Without a predicate the pronoun keeps the form just set; only the preposition and reflexive
  // steps are skipped.
  if (Valid(e, p)) {
    // A reference, because the change of subCode below must reach the clause data and not a copy.
    GroupSlot& slot = e->objects[k][i];
    const bool pronoun = IsPronounAt(e, o) != 0;
    const bool prepBefore = Valid(e, o - 1) && IsWordInClause(e, I16(o - 1), k) != 0 && IsPrepositionAt(e, I16(o - 1)) != 0;
    // Two layouts count. With the verb at 5, they are a preposition at 6 and the pronoun at 7, or
    // a preposition at 3 and the pronoun at 4.
    const bool around = pronoun && ((o == p + 2 && Valid(e, p + 1) && IsPrepositionAt(e, I16(p + 1)) != 0) ||
                                    (o + 1 == p && prepBefore));
    if (around) {
      CWord* at = GetWordAt(e, p);
      CWord* variant = GetWordAtAlt(e, p, slot.predicateVariant);
      // Either the current or the slot's own variant of the predicate may carry the mark. The cast
      // below matters where char is signed: 0xE9 would be read as -23 and never match.
      if ((at != nullptr && at->FindHomonymWithCodeChar("\xB5") > 0) ||
          (variant != nullptr && variant->FindHomonymWithCodeChar("\xB5") > 0))
        if (static_cast<unsigned char>(slot.subCode) == 0xE9) slot.subCode = '0';
      if (prepBefore) TranslatePrepositionAt(e, I16(o - 1), slot.subCode, -1);
    } else if (o != p + 1 && slot.subCode != 0 && slot.subCode != '0' && pronoun && prepBefore) {
      // Farther from the verb, the preposition is translated anew only for a real subCode; 0 and
      // '0' leave it alone. At p + 1 the word before the pronoun is the verb itself.
      TranslatePrepositionAt(e, I16(o - 1), slot.subCode, -1);
    }
    if (CWord* v = GetWordAtAlt(e, p, 0)) ReflexiveForms(e, o, k, p, v);
  }
  ReaderOptions(e, o);
}

namespace {

// The reflexive of a third-person clitic subject by its candidate.
const char* CandidateReflexive(CEngine* e, int16_t c) {
  // nullptr means that no reflexive can be chosen, and the caller then leaves the text as it is.
  if (!Valid(e, c) || HasPronounCode3At(e, c, 'Z') != 0) return nullptr;
  if (IsNounAt(e, c) != 0) {
    if (HasNounSemClassInAt(e, c, "apnxy") != 0) {
      // Number 1 asks for a singular, so a plural person gets no text here. Masculine is tried
      // first: a noun that fits both genders gives "himself" alone, unlike ThirdPersonReflexive,
      // which lists both.
      if (AgreesAt(e, 1, 1, c, 'n', 0) != 0) return "himself";
      return AgreesAt(e, 2, 1, c, 'n', 0) != 0 ? "herself" : nullptr;
    }
    // Gender 7 takes any gender. Plural is asked first, so a noun that fits both numbers gives
    // "themselves".
    return AgreesAt(e, 7, 2, c, 'n', 0) != 0 ? "themselves" : "itself";
  }
  if (IsPronounAt(e, c) == 0) return nullptr;
  if (HasPronounAnimacyAt(e, c, 'a') != 0) {
    if (AgreesAt(e, 1, 1, c, 'm', 0) != 0) return "himself";
    return AgreesAt(e, 2, 1, c, 'm', 0) != 0 ? "herself" : nullptr;
  }
  return AgreesAt(e, 7, 2, c, 'm', 0) != 0 ? "themselves" : "itself";
}

bool EmptyText(const TranslationVariant* t) { return t == nullptr || t->text[0] == 0 || std::strcmp(t->text, "@") == 0; }

// A two-word subject position whose head prints nothing hands its first
// word's texts to the end of the predicate group.
void TwoWordSubject(CEngine* e, int16_t s, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, s);
  CWordSlot* pred = Valid(e, p) ? GetSlotAt(e, p) : nullptr;
  if (slot == nullptr || pred == nullptr || slot->Count() != 2) return;
  CWord* first = slot->GetAt(0);
  // Both halves are needed: the first word has a text to hand over, and the head has none that
  // would be printed beside it.
  if (EmptyText(WordGetTranslation(e, first, 0, 0)) || !EmptyText(WordGetTranslation(e, GetWordAt(e, s), 0, 0))) return;
  CWord* last = pred->GetAt(pred->Count() - 1);
  const int16_t n = WordTranslationCount(e, first, 0);
  for (int16_t t = 0; t < n; ++t) {
    const TranslationVariant* v = WordGetTranslation(e, first, 0, t);
    if (v != nullptr) WordAddCodedTranslation(e, last, kFixedText, 0, v->text, 1);
  }
  // Cleared only after the copying, which reads these texts; left in place, they would be printed
  // at the subject and again after the predicate.
  WordSetTranslation(e, first, "");
}

}  // namespace

// Gives a word in a subject slot its reflexive or relative text. At most one of the two steps
// applies, with done as the switch between them; the two-word rule runs in either case.
void TranslateSubjectSlotPronoun(CEngine* e, int16_t i, int16_t k) {
  if (e == nullptr || k < 0 || k >= CLAUSE_LEVELS || i < 0 || i >= kSubjectSlots) return;
  const int16_t s = e->subjects[k][i].word;
  const int16_t p = e->predicate[k];
  if (!Valid(e, s)) return;
  TranslateEnoughEvery(e, s);
  const bool pronoun = IsPronounAt(e, s) != 0;
  // Role 'S' marks a true subject, which keeps its subject form; other pronouns in the slot take
  // the object form.
  if (pronoun && GetRoleAt(e, s) != 'S') SetPronounForm(e, s, 2);
  CWord* v = Valid(e, p) ? GetWordAtAlt(e, p, 0) : nullptr;
  if (Valid(e, p) && WordHasCode(e, GetWordAt(e, p), 'v', kPosVerbFamily, 'b') != 0 && HasNounCode32At(e, s, '~') != 0)
    WordKeepClassReadingWithCode(e, GetWordAt(e, s), 'n', kPosSecondSemantic, '~');
  const bool nonFinite = v != nullptr && (WordHasVerbFeatureRow(e, v, 8, 256, -1, 0, -1, 0) != 0 ||
                                          WordHasVerbFeatureRow(e, v, 8, 512, -1, 0, -1, 0) != 0 ||
                                          WordHasVerbFeatureRow(e, v, 8, 1024, -1, 0, -1, 0) != 0);
  // A verb without person starts as done, which bars the reflexive and the relative texts alike.
  bool done = nonFinite;
  if (!done && Valid(e, p) && SubjectAgrees(e, s, p)) {
    const char* text = nullptr;
    if (Code3(e, s, 'm'))
      text = "myself";
    else if (Code3(e, s, 'b'))
      text = "yourself";
    else if (Code3(e, s, 'c'))
      text = "ourselves";
    else if (Code3(e, s, 'd'))
      text = "yourselves";
    else if (Code3(e, s, 'x'))
      text = CandidateReflexive(e, e->candidateGroup[k].word);
    // An 'x' pronoun counts as done even when its candidate gives no reflexive, so the relative
    // rules below do not touch it.
    done = text != nullptr || Code3(e, s, 'x');
    if (text != nullptr) SetTranslationAt(e, s, text);
  }
  if (!done && Code3(e, s, 'q') && GetRoleAt(e, s) != 'S' && GetCodeOfClassAt(e, s, 'm', 20) != 'X') {
    const bool comma = Valid(e, s - 1) && GetClassLetterAt(e, I16(s - 1)) == ',';
    const char c19 = static_cast<char>(GetCodeAt(e, s, 19));
    // The order of the tests decides: a comma outranks number, and number outranks animacy. A
    // plural person without a comma gives "those that", not "who".
    if (c19 == 'T') {
      if (comma) {
        SetTranslationAt(e, s, "which");
      } else if (CanBePluralAt(e, s, 'm') != 0) {
        SetTranslationAt(e, s, "those that");
      } else if (HasPronounAnimacyAt(e, s, 'a') != 0) {
        SetCodedTranslationAt(e, s, PronounParadigm(kWho), 2, "who");
      } else {
        SetTranslationAt(e, s, "that");
        SetCodeAt(e, s, 21, 'T');
      }
    } else if (c19 == 'L') {
      SetTranslationAt(e, s, comma ? "which" : "what");
    }
  }
  // Comes last because it asks whether the head prints nothing, which the texts set above can
  // change.
  TwoWordSubject(e, s, p);
}

// The verb's person and number choose the determiner of the subject noun. An article already there
// is overwritten; otherwise a determiner is first made in front of the noun.
void TranslatePossessivePronoun(CEngine* e, int16_t k) {
  if (e == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t p = e->predicate[k];
  if (!Valid(e, p)) return;
  int16_t s = GetSubjectWord(e, k, -1);
  if (!Valid(e, s)) return;
  CWord* first = GetWordAtAlt(e, s, 0);
  if (first == nullptr) return;
  if (WordIsArticle(e, first) == 0) {
    // A copy of the subject's first word becomes its determiner, joined in.
    if (InsertWordAt(e, s, first) == 0) return;
    // sizeof counts the closing zero, so 1 is taken off to pass just the 20 code letters.
    SetGrammarCodeAt(e, s, kDeterminerCode, I16(sizeof kDeterminerCode - 1));
    if (JoinPositionRange(e, s, I16(s + 1), I16(s + 1)) == nullptr) return;
    // Inserting and joining change the positions, so the subject is looked up again. For the same
    // reason the predicate is read afresh below instead of through p.
    s = GetSubjectWord(e, k, -1);
    if (!Valid(e, s)) return;
  }
  CWord* d = GetWordAtAlt(e, s, 0);
  CWord* v = GetWordAtAlt(e, e->predicate[k], 0);
  if (d == nullptr || v == nullptr) return;
  const bool singular = HasRow(e, v, 1, 1), plural = HasRow(e, v, 1, 2);
  const bool first1 = HasRow(e, v, 0, 1), second = HasRow(e, v, 0, 2), third = HasRow(e, v, 0, 4);
  // The first match wins, singular before plural. A form such as "cantaba", first or third person
  // singular, therefore gives "my".
  if (first1 && singular) {
    WordSetTranslation(e, d, "my");
  } else if (second && singular) {
    WordSetTranslation(e, d, "your");
  } else if (third && singular) {
    WordSetTranslation(e, d, "his");
    // The verb does not tell the possessor's gender, so "her" is added as a second reading beside
    // "his".
    WordAddCodedTranslationToHomonym(e, d, 1, kFixedText, 0, "her", 1);
  } else if (first1 && plural) {
    // Determiners in front of the noun, never "ours"/"yours"/"theirs".
    WordSetTranslation(e, d, "our");
  } else if (second && plural) {
    WordSetTranslation(e, d, "your");
  } else if (third && plural) {
    WordSetTranslation(e, d, "their");
  }
}

}  // namespace es_en
