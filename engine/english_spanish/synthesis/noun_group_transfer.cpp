// The transfer of one noun group into Spanish order and forms.
#include "engine/english_spanish/synthesis/noun_group_transfer.h"

#include <cstring>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/synthesis/articles.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/noun_group_words.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"

namespace en_es {

using namespace noun_words;

namespace {

// Position-7 letters of a noun that takes the singular-use variants.
constexpr char kSingularTakers[] = "avwcqsnr9\"\xE6\xE8";

char Gender(const AgreementFeatures& a) { return static_cast<char>(a.gender); }
char Number(const AgreementFeatures& a) { return static_cast<char>(a.number); }

bool HasNounParadigm(CEngine* e, int16_t i) {
  int16_t p = 0, f = 0;
  return Valid(e, i) && FindNounParadigm(e, i, &p, &f) != 0;
}

// Some item of word i has a feminine noun paradigm.
bool HasFeminineNounItem(CEngine* e, int16_t i) {
  CWordItems items(e, i);
  for (int k = 0; k < items.Count(); ++k)
    if (IsNounParadigm(e, items.Item(k).paradigm) && GetNounGenderLetter(e, items.Item(k).paradigm) == 'f')
      return true;
  return false;
}

// The noun items of head word i, read in one pass: an invariable one
// (paradigm noun base + 226 .. + 232, form 1) and a singular one of a
// stressed-a paradigm (above noun base + 225, below the adjective base):
// "el agua", "un arma".
struct HeadNounItems {
  bool invariable = false;
  bool stressedA = false;
};
HeadNounItems ReadHeadNounItems(CEngine* e, int16_t i) {
  CWordItems items(e, i);
  const int base = NounBase();
  HeadNounItems found;
  for (int k = 0; k < items.Count(); ++k) {
    const AlternativePart& p = items.Item(k);
    if (p.paradigm >= base + 226 && p.paradigm <= base + 232 && p.form == 1) found.invariable = true;
    if (p.form == 1 && IsNounParadigm(e, p.paradigm) && IsOutsideUpperNounParadigms(e, p.paradigm) == 0)
      found.stressedA = true;
  }
  return found;
}

bool IsAdjective112Or120(int16_t paradigm) {
  return paradigm == AdjectiveBase() + 112 || paradigm == AdjectiveBase() + 120;
}

// The article paradigms: "el" (adjective base + 116) and "un" (+ 124).
bool IsArticleParadigm(int16_t paradigm) {
  return paradigm == AdjectiveBase() + 116 || paradigm == AdjectiveBase() + 124;
}

// An item of a word before the head keeps masculine singular: a modifier of
// paradigm + 112 or + 120 before an invariable head, an article before a
// stressed-a noun.
bool KeepsMasculineSingular(int16_t paradigm, bool invariableHead, bool stressedAHead) {
  return (IsAdjective112Or120(paradigm) && invariableHead) || (IsArticleParadigm(paradigm) && stressedAHead);
}

// Inside a cardinal (a word with the number mark) the hundreds word of one
// hundred and the unit "un" keep the singular and agree in gender only:
// "ciento un perros", "treinta y una casas".
bool KeepsSingularInNumber(const CEngine* e, int16_t z, const AlternativePart& p) {
  if (At(e, z, 1179) != 'h' || (p.form != 1 && p.form != 2)) return false;
  const int d = p.paradigm - AdjectiveBase();
  return d == 19 || d == 124;
}

// The unit "un" that ends a cardinal's word ("veintiun", the adjective
// paradigm + 1) keeps the singular before its noun: feminine "veintiuna",
// masculine the apocopated "veinti\xA3n" as fixed text ("veinti\xA3n libros").
bool AgreeCardinalUnit(const CEngine* e, int16_t z, AlternativePart& p, char gender) {
  if (At(e, z, 1179) != 'h' || p.paradigm != AdjectiveBase() + 1) return false;
  const size_t n = strnlen(p.text, kAltPartTextSize - 1);
  if (n <= 2 || std::strcmp(p.text + n - 2, "un") != 0) return false;
  if (gender == 'f') {
    p.form = SelectPronounForm(const_cast<CEngine*>(e), p.form, 'e', 'f');
  } else {
    p.text[n - 2] = '\xA3';
    p.paradigm = kAltFixedParadigm;
    p.form = 0;
  }
  return true;
}

// The coordinated members of element k up to the level's last element.
template <typename F>
void ForEachMember(CEngine* e, int16_t k, F&& visit) {
  const int16_t last = LevelLast(e);
  int16_t m = NextCoordinatedElement(e, k, last);
  for (int guard = 0; m <= last && m > 0 && guard < kElementSlots; ++guard) {
    visit(m);
    const int16_t next = NextCoordinatedElement(e, m, last);
    if (next <= m) break;
    m = next;
  }
}

void MarkMembersAt0(CEngine* e, int16_t k, unsigned char letter) {
  ForEachMember(e, k, [&](int16_t m) {
    const int16_t h = Head(e, m);
    if (Valid(e, h) && At(e, h, kPosArticleMark) == '0') Put(e, h, kPosArticleMark, letter);
  });
}

// A bare common noun: a noun with a Spanish noun translation whose group
// first..h holds nothing but adjectives before it (no determiner, number or
// possessor) and no wh-word right before it, and no numeral ("miles de
// personas"); names and untranslated words have no noun translation.
bool IsBareCommonNoun(CEngine* e, int16_t first, int16_t h) {
  if (!Valid(e, h) || Cat(e, h) != 'n' || !HasNounParadigm(e, h)) return false;
  // A name takes no article, also one whose translation inflects ("Barcelona").
  if (At(e, h, 6) == '&' || At(e, h, 6) == 0x1C || At(e, h, 7) == 0xED || At(e, h, 13) == '&') return false;
  // A wh-word right before it determines it ("what time": "que hora").
  const int16_t before = int16_t(first - 1);
  if (Valid(e, before) && (Cat(e, before) == 'm' || (Cat(e, before) == 'j' && Sub(e, before) == 'w'))) return false;
  for (int16_t i = first; i < h; ++i)
    if (!AtIn(e, i, 1, "ae")) return false;
  return true;
}

// The object right after a verb that takes its English subject as the
// indirect object ("like": "gustar"): the Spanish subject. An infinitive
// after it carries the same code ("me gusta beber agua") and is left out.
bool IsDativeVerbObject(CEngine* e, int16_t k) {
  const int16_t v = Head(e, k - 1);
  if (k <= 1 || !Valid(e, v) || Cat(e, v) != 'v' || At(e, v, 20) != '2') return false;
  int16_t paradigm = 0, form = 0;
  return FindVerbParadigm(e, v, &paradigm, &form) != 0 && form != 1;
}

// Position 5 of an adverb whose bare noun takes no generic article.
constexpr unsigned char kBareNounAdverb = 0xAA;

// A bare common-noun subject whose group left its article mark undecided
// (blank or '0') takes the generic article: its mark, and that of its bare
// coordinated members, opens as '0' so that the subject rule below gives
// it the definite article ("Dogs bark": "Los perros ladran"). The object of
// "gustar" is its Spanish subject and takes the definite article, also when
// its noun takes none without a determiner ("No me gusta el cafe").
void OpenBareSubjectMarks(CEngine* e, int16_t k, int16_t first, int16_t h) {
  if (!IsBareCommonNoun(e, first, h)) return;
  // A later member is its first member's ("mis amigos y perros").
  if (AtIn(e, h, kPosCoordinationMark, "lm")) return;
  if (At(e, h, kPosPlacedMark) != 'a') {
    if (AtIn(e, h, kPosArticleMark, " 0X") && IsDativeVerbObject(e, k)) Put(e, h, kPosArticleMark, 'N');
    return;
  }
  // A mass noun's 'X' (no article without a determiner) does not keep the
  // subject from its generic article ("El agua es importante").
  // After the existential "there" verb the noun is the verb's object in
  // Spanish and keeps its 'X' ("Hay agua en el vaso").
  const int16_t verb = Head(e, k - 1);
  const bool existential = k > 1 && Valid(e, verb) && Cat(e, verb) == 'v' && At(e, verb, 1177) == 't';
  const bool massNoun = At(e, h, 7) == 'g' && At(e, h, 9) == 'g' && !existential;
  if (!AtIn(e, h, kPosArticleMark, " 0") && !(massNoun && At(e, h, kPosArticleMark) == 'X')) return;
  // The object of an infinitive subject is no subject ("Aprender espanol").
  if (Valid(e, int16_t(first - 1)) && Cat(e, int16_t(first - 1)) == 'i') return;
  // Nor is a noun after an adverb marked so ("Nothing but water remained":
  // Solo agua).
  if (Valid(e, int16_t(first - 1)) && Cat(e, int16_t(first - 1)) == 'd' && At(e, int16_t(first - 1), 5) == kBareNounAdverb)
    return;
  Put(e, h, kPosArticleMark, '0');
  ForEachMember(e, k, [&](int16_t m) {
    const int16_t hm = Head(e, m);
    if (AtIn(e, hm, kPosArticleMark, " 0") && IsBareCommonNoun(e, int16_t(Head(e, m - 1) + 1), hm))
      Put(e, hm, kPosArticleMark, '0');
  });
}

// The article mark of a coordinated head.
void CoordinatedArticleMarks(CEngine* e, int16_t k, int16_t h, const AgreementFeatures& agreement,
                             int16_t saveValue) {
  const int16_t before = Head(e, k - 1);
  bool definiteLed = false, emptyLed = false;
  const bool prepositionBefore = Valid(e, before) && Cat(e, before) == 'p';
  if (At(e, h, kPosPlacedMark) == 'a') {
    Put(e, h, kPosArticleMark, 'N');
    definiteLed = true;
  } else if ((AtIn(e, h, kPosPlacedMark, "cx") && saveValue == 0) ||
             (prepositionBefore && At(e, before, 1168) == 'v' && HasNoTranslation(e, before) != 0)) {
    Put(e, h, kPosArticleMark, 'E');
    emptyLed = true;
  } else if (AtIn(e, h, kPosPlacedMark, "cx") || (prepositionBefore && HasNoTranslation(e, before) == 0)) {
    Put(e, h, kPosArticleMark, 'E');
  }
  bool allSingular = Number(agreement) == 'e';
  ForEachMember(e, k, [&](int16_t m) {
    if (At(e, Head(e, m), kPosSlot0Number) != 'e') allSingular = false;
  });
  ForEachMember(e, k, [&](int16_t m) {
    const int16_t hm = Head(e, m);
    if (!Valid(e, hm) || At(e, hm, kPosArticleMark) != '0') return;
    const bool bothCapital = AtIn(e, h, kPosCaseLetter, "LC") && AtIn(e, hm, kPosCaseLetter, "LC");
    const bool bothQuoted = At(e, h, kPosQuoteMark) == '"' && At(e, hm, kPosQuoteMark) == '"';
    if ((allSingular || definiteLed) && !bothCapital && !bothQuoted) {
      if (definiteLed || emptyLed) {
        Put(e, hm, kPosArticleMark, 'N');
        Put(e, h, kPosArticleMark, 'N');
      } else {
        Put(e, hm, kPosArticleMark, 'X');
        if (At(e, h, kPosArticleMark) == 'E') Put(e, h, kPosArticleMark, 'X');
      }
    } else {
      Put(e, hm, kPosArticleMark, 'X');
      Put(e, h, kPosArticleMark, 'X');
    }
  });
}

// A noun before an "of"-like element.
void MarkOfLikeElement(CEngine* e, int16_t k, int16_t h, int16_t first, const AgreementFeatures& agreement,
                       const WorkingCode& wc) {
  const int16_t n1 = Head(e, k + 1), n2 = Head(e, k + 2);
  if (!Valid(e, n1) || At(e, n1, 1327) != 's' || AtIn(e, n1, 1168, "bafov")) return;
  if (!Valid(e, n2) || Cat(e, n2) != 'n') return;
  if (FindWordWithLetter(e, n1, 1, Start(e, k + 2), 1, 1, "h") != 0) return;
  const bool plain = !Valid(e, h) || (At(e, h, kPosPossessive) != 's' && At(e, h, 7) != '&');
  if (Valid(e, h) && At(e, h, kPosArticleMark) == '0' && wc.at(kPosTrialLetter) != 't' && plain) {
    if (Number(agreement) != 'e' && !AtIn(e, h, kPosArticleMark, "iU")) Put(e, n2, kPosArticleMark, 'N');
    if (At(e, h, kPosPossessive) != 's' && At(e, h, kPosArticleMark) == '0' && (!Valid(e, n2) || At(e, n2, 7) != 'v'))
      Put(e, h, kPosArticleMark, 'N');
  } else if (plain) {
    if (first + 1 == h && Valid(e, h) && AtIn(e, h, kPosArticleMark, "id") && At(e, n2, kPosArticleMark) == '0' &&
        n2 == n1 + 1)
      Put(e, n2, kPosArticleMark, 'X');
  }
}

// The noun after a quantifier of kind 'a' takes singular items.
void SingularAfterQuantifier(CEngine* e, int16_t first, int16_t start, int16_t h, AgreementFeatures* agreement) {
  for (int16_t q = first; q <= start; ++q) {
    if (!Valid(e, q) || Cat(e, q) != 's' || At(e, q, 5) != 'a') continue;
    int16_t noun = h;
    for (int16_t w = int16_t(q + 1); w <= start; ++w)
      if (Cat(e, w) == 'n') {
        noun = w;
        break;
      }
    CWordItems items(e, noun);
    for (int j = 0; j < items.Count(); ++j) {
      AlternativePart& p = items.Item(j);
      if (IsNounParadigm(e, p.paradigm))
        p.form = 1;
      else if (IsAdjectiveParadigm(e, p.paradigm))
        p.form = int16_t(p.form % 2 != 0 ? 1 : 2);
    }
    if (items.Count() > 0) items.Store();
    if (noun == h) DeriveWordAgreement(e, h, agreement, 0);
  }
}

// The agreement of a possessive head with what it stands for.
void PossessiveHeadAgreement(CEngine* e, int16_t k, int16_t h, int16_t first, AgreementFeatures* agreement,
                             WorkingCode* wc) {
  SelectVariantsByMarkerSet(e, h, "}_", 0);
  const int16_t n1 = Head(e, k + 1), n2 = Head(e, k + 2);
  int16_t x = h;
  if (!HasNounParadigm(e, h)) {
    x = n2;
    if (!Valid(e, x) || Cat(e, x) != 'j') {
      DeriveWordAgreement(e, x, agreement, 1);
    } else if (At(e, x, kPosRelativeState) != 'a') {
      AgreementFeatures own;
      int16_t antecedent = 0;
      AgreeRelativeWithAntecedent(e, k, int16_t(k + 2), &antecedent, &own, nullptr);
    }
  }
  if (At(e, h, 4) == 'm')
    agreement->number = 'm';
  else if (Number(*agreement) == 'e' && IsAgreementDefault(agreement) && At(e, h, kPosNumberDefault) == 's')
    agreement->number = 'm';
  if (agreement->person == '1' || agreement->person == '2') agreement->person = '3';
  FilterVariantsByMarker(e, Number(*agreement) == 'm' ? 1 : 0, char(0xB1), h);
  const bool singularTaker =
      Valid(e, x) && Cat(e, x) == 'n' && (AtIn(e, x, 7, kSingularTakers) || At(e, x, 6) == 'D');
  FilterVariantsByMarker(e, singularTaker ? 1 : 0, char(0xBA), h);
  if (Valid(e, n2) && Cat(e, n2) == 'n' && WordHasVariantMarker(e, h, char(0x14)) != 0) {
    SetWordTranslation(e, int16_t(h + 1), "", kAltFixedParadigm, 0);
    Put(e, n2, kPosArticleMark, 'X');
    Put(e, n2, kPosArticleLetter, 'x');
  } else if (Valid(e, h) && At(e, h, 1327) == 'a' && (!Valid(e, n2) || Cat(e, n2) != 'j')) {
    SetWordTranslation(e, n1, "", kAltFixedParadigm, 0);
    if (Valid(e, n2) && At(e, n2, kPosArticleMark) == 'i') {
      Put(e, n2, kPosArticleMark, 'N');
      if (Cat(e, n1 + 1) == 't' && At(e, n1 + 1, 4) == 'e') Put(e, n1 + 1, 4, '0');
    }
  }
  if (At(e, h, 4) == 'e') agreement->number = 'e';
  if (HasNounParadigm(e, h)) {
    SetVariantAgreement(e, h, Number(*agreement), Gender(*agreement), 0, 0, 1);
  } else {
    CWordItems items(e, h);
    for (int j = 0; j < items.Count(); ++j)
      if (IsAdjectiveParadigm(e, items.Item(j).paradigm))
        items.Item(j).form = SelectPronounForm(e, items.Item(j).form, Number(*agreement), Gender(*agreement));
    if (items.Count() > 0) items.Store();
  }
  WriteAgreementToCode(agreement, wc->get(), 2);
  if (first < h && Cat(e, first) == 'd' && At(e, first, kPosAdverbPlacement) == 'p') RotateWords(e, first, first, h);
}

// A numeral head ("cien", "mil").
void NumeralHead(CEngine* e, int16_t k, int16_t h, int16_t first, char* article, WorkingCode* wc) {
  if (!(At(e, h, 6) == '&' || At(e, h, 7) == 0xED || At(e, h, 13) == '&')) return;
  wc->put(2, '0');
  const int16_t n1 = Head(e, k + 1);
  if (Valid(e, n1) && Cat(e, n1) == 'n') Put(e, n1, kPosArticleMark, 'X');
  const bool numeralFollows = Valid(e, h + 1) && At(e, h + 1, 6) == '&';
  const bool singular = Valid(e, h) && At(e, h, 4) == 'e' &&
                        (At(e, h, 3) != 'q' || (h >= 2 && (At(e, h - 1, 4) == 'e' || At(e, h - 1, 5) == '1')));
  if (!numeralFollows && !singular && (!AtIn(e, h, 20, " 01") || (At(e, h, 6) == '&' && Sub(e, h) == 'g')) &&
      !TextIs(e, h, "mil#")) {
    wc->put(4, 'm');
    if (WordRecord* w = record_access::Writable(e, h)) w->forms[0] = 2;
  }
  const bool cien = AllTranslationsAre(e, h, "cien") != 0;
  if (cien || AllTranslationsAre(e, h, "mil") != 0) {
    if (h > 1 && first < h && TextIs(e, h - 1, "un#")) SetWordTranslation(e, int16_t(h - 1), "", kAltFixedParadigm, 0);
    if (std::strcmp(article, "un ") == 0) article[0] = '\0';
    if (cien && Valid(e, h + 1) && Cat(e, h + 1) == 'h') SetWordTranslation(e, h, "ciento", kAltFixedParadigm, 0);
  }
}

// The preposition text of letter c with a blank behind it; false when the
// letter names none and "de " stands instead.
bool ModifierPreposition(CEngine* e, unsigned char c, char* out, size_t size) {
  out[0] = '\0';
  if (c == '0' || c == ' ') return false;
  char text[kWordTranslationSize] = {};
  int16_t value = 0;
  if (GetSpanishPreposition(e, static_cast<char>(c), &value, text) == 0) return false;
  if (text[0] != '\0') std::snprintf(out, size, "%s ", text);
  return true;
}

// Letter 44 of word i's noun long block ('0' without one).
unsigned char ModifierPrepositionLetter(CEngine* e, int16_t i) {
  const char* block = GetClassExtBlockAt(e, i, 'n');
  if (block == nullptr || block == e->scratchCode) return '0';
  return static_cast<unsigned char>(block[43]);
}

// The noun modifiers behind the head become "de" phrases.
void NounModifiersBehindHead(CEngine* e, int16_t start, int16_t h) {
  for (int16_t z = int16_t(start + 2); z <= h; ++z) {
    if (Cat(e, z) != 'n') continue;
    SetVariantAgreement(e, z, 'e', 'm', 0, 0, 1);
    if (AtIn(e, z, kPosCountability, "1\x05")) PrependGluedText(e, z, HasFeminineNounItem(e, z) ? "la " : "el ");
    char text[64];
    if (!ModifierPreposition(e, ModifierPrepositionLetter(e, int16_t(z - 1)), text, sizeof text)) {
      if (Cat(e, z - 1) != 'c') PrependGluedText(e, z, "de ");
    } else if (text[0] != '\0') {
      PrependGluedText(e, z, text);
    }
  }
}

// Re-inflects the items of word z (up to the first empty one) to the
// number and gender; a participle of a reflexive verb becomes "se" + the
// verbal adjective.
void ReinflectModifier(CEngine* e, int16_t z, int16_t h, char number, char gender) {
  const HeadNounItems head = ReadHeadNounItems(e, h);
  CWordItems items(e, z);
  for (int j = 0; j < items.Count(); ++j) {
    AlternativePart& p = items.Item(j);
    if (p.paradigm == kAltFixedParadigm) continue;
    if (p.form == 1062) {
      p.form = 62;
      InsertPartText(items.list, j, "se\x01", 0);
    }
    if (p.form == 62) p.form = 66;
    if (AgreeCardinalUnit(e, z, p, gender)) continue;
    if (p.paradigm > AdjectiveBase())
      p.form = KeepsMasculineSingular(p.paradigm, head.invariable, head.stressedA)
                   ? SelectPronounForm(e, p.form, 'e', 'm')
                   : SelectPronounForm(e, p.form, KeepsSingularInNumber(e, z, p) ? 'e' : number, gender);
  }
  if (items.Count() > 0) items.Store();
}

// The noun chain before the group's start moves behind the head,
// each link with its own article. Answers the head's new index.
int16_t MoveNounChain(CEngine* e, int16_t z, int16_t first, int16_t h, bool trial) {
  const int16_t movedHead = int16_t(first + h - z - 1);
  for (int guard = 0; z >= first && z > 0 && guard < kWordRecordCount; ++guard) {
    const int16_t p = FindWordWithLetter(e, z, 1, int16_t(z - first), 1, 1, "n");
    const bool coordinated = p != 0 && Cat(e, p + 1) == 'c';
    auto subGroup = [&](int16_t head, int16_t d) {
      AgreementFeatures own;
      DeriveWordAgreement(e, head, &own, 0);
      char buffer[8] = {};
      ApplyGroupDeterminers(e, d, head, Gender(own), Number(own), buffer, nullptr, trial ? 3 : 2);
      const HeadNounItems headItems = ReadHeadNounItems(e, head);
      for (int16_t w = d; w < head; ++w) {
        CWordItems items(e, w);
        for (int j = 0; j < items.Count(); ++j) {
          AlternativePart& it = items.Item(j);
          if (KeepsMasculineSingular(it.paradigm, headItems.invariable, headItems.stressedA))
            it.form = SelectPronounForm(e, it.form, 'e', 'm');
          else if (it.paradigm > AdjectiveBase() && it.paradigm < VerbEnd())
            it.form = SelectPronounForm(e, it.form, Number(own), Gender(own));
        }
        if (items.Count() > 0) items.Store();
      }
      if (!trial) {
        int32_t flags = 0;
        ChooseDefiniteArticle(e, d, head, Gender(own), Number(own), buffer, &flags);
      }
    };
    const int16_t d = p == 0 ? first : int16_t(p + (coordinated ? 2 : 1));
    if (coordinated) Put(e, z, kPosArticleMark, 'X');
    subGroup(z, d);
    if (coordinated) {
      const int16_t q = FindWordWithLetter(e, p, 1, int16_t(p - first), 1, 1, "n");
      const int16_t dq = q == 0 ? first : int16_t(q + 1);
      subGroup(p, dq);
    }
    // The link's boundary: the nearest noun to the left not followed by a
    // conjunction.
    int16_t b = int16_t(first - 1);
    for (int16_t w = int16_t((coordinated ? p : z) - 1); w >= first; --w)
      if (Cat(e, w) == 'n' && Cat(e, w + 1) != 'c') {
        b = w;
        break;
      }
    char text[64];
    if (!ModifierPreposition(e, ModifierPrepositionLetter(e, z), text, sizeof text))
      PrependGluedText(e, int16_t(b + 1), "de ");
    else if (text[0] != '\0')
      PrependGluedText(e, z, text);
    RotateWords(e, int16_t(b + 1), z, h);
    if (b < first) break;
    z = b;
  }
  return movedHead;
}

// The participle or gerund clause after the head.
void FollowingParticiples(CEngine* e, int16_t k, int16_t h, const AgreementFeatures& agreement, int32_t articleFlags) {
  const char number = Number(agreement), gender = Gender(agreement);
  const int16_t noun = FindWordWithLetter(e, h, 1, 10, 0, 1, "n");
  if (noun != 0 && Sub(e, noun) == 't' && At(e, noun, kPosClauseFollows) == 'H') {
    WriteAgreementToCode(&agreement, CodeOf(e, noun), 2);
    return;
  }
  const int16_t count = GetElementCount(e);
  int16_t lastElement = 0;
  int gerunds = 0;
  for (int16_t w = int16_t(h + 1); Valid(e, w) && !AtIn(e, w, 1, "nmvi.;:!?"); ++w) {
    int16_t el = k;
    while (el <= count && Head(e, el) < w) ++el;
    if (At(e, w, kPosClauseFollows) != 'E') continue;
    lastElement = el;
    if (Cat(e, w) == 'g') {
      if (Head(e, el - 1) < w - 1 && std::strncmp(GetWordCode(e, int16_t(w - 1)), "g6", 2) == 0) {
        Put(e, w, kPosClauseFollows, ' ');
        --w;
      }
      if (number == 'm') {
        if (WordRecord* r = record_access::Writable(e, w))
          for (int j = 0; j < kWordArraySize && r->paradigms[j] != 0; ++j)
            if (IsVerbParadigm(e, r->paradigms[j]) && r->forms[j] == 10) r->forms[j] = 13;
      }
      if (At(e, Head(e, el), kPosSentenceAdverb) != '3') TransferParticipleModifier(e, w, el, agreement);
      ++gerunds;
      if (gerunds > 1 || (articleFlags & kArticleQueAdded) != 0) {
        PrependTextToTranslation(e, w, "y ", 0, 0);
      } else {
        const int16_t hb = Head(e, el - 1);
        const bool skip =
            At(e, w, 1104) != 'H' && (At(e, w, 1136) == 'Z' || (At(e, w, 4) == 'M' && Valid(e, Head(e, el + 1)) &&
                                                                  Cat(e, Head(e, el + 1)) == 'a'));
        if (!skip)
          PrependTextToTranslation(e, Valid(e, hb) && AtIn(e, hb, 1, "df") ? Start(e, el - 1) : w, "que\x01", 0, 0);
      }
      const int16_t hn = Head(e, el + 1), hb = Head(e, el - 1);
      if (At(e, w, 4) == 'M' && At(e, w, 1104) != 'H' && Valid(e, hn) && Cat(e, hn) == 'a' &&
          !(Cat(e, hb) == 'd' && At(e, hb, 5) == 'a')) {
        const bool progressive =
            SelectVariantsByMarkerSet(e, int16_t(e->gerundAnchorWord + 1), "\xB8", 0) != 0;
        PrependTextToTranslation(e, w, progressive ? "estando\x01" : "siendo\x01", 0, 0);
      }
    } else {
      if (Cat(e, w) == 'e') SetVerbTransitivity(e, w, '1', 1);
      FilterVariantsByMarker(e, IsAnimateWord(e, h, 0, 0), char(0xFB), w);
      SelectComplementVariants(e, w, 4);
      SetVariantAgreement(e, w, number, gender, 0, 0, 1);
    }
  }
  if (lastElement == 0) return;
  ForEachMember(e, lastElement, [&](int16_t m) {
    const int16_t hm = Head(e, m);
    if (Cat(e, hm) == 'g')
      TransferParticipleModifier(e, hm, m, agreement);
    else
      SetVariantAgreement(e, hm, number, gender, 0, 0, 1);
  });
}

// 8. to 10. The quantifiers before the start; "tan" before an adjective.
void QuantifierSteps(CEngine* e, int16_t first, int16_t start, int16_t h, AgreementFeatures* agreement) {
  SingularAfterQuantifier(e, first, start, h, agreement);
  for (int16_t q = first; q < start; ++q)
    if (Cat(e, q) == 's' && At(e, q, 5) == 't' && Cat(e, q + 1) == 'h' && Sub(e, q + 1) != 'q') {
      SetWordTranslation(e, q, "", kAltFixedParadigm, 0);
      break;
    }
  // 10. "tan" before an adjective.
  if (Valid(e, first) && At(e, first, kPosRunPlace) == 'w' && first + 2 < h && AtIn(e, first + 2, 1, "ae")) {
    SetWordTranslation(e, int16_t(first + 1), "tan", kAltFixedParadigm, 0);
    if (char* code = CodeOf(e, first + 1)) std::memcpy(code, "d0000000", 8);
  } else if (Valid(e, first) && At(e, first, kPosRunPlace) == 'w' && first + 2 == h && Cat(e, first + 1) == 'a') {
    // With no adjective behind it the article prints nothing ("What a day!": Que dia!).
    SetWordTranslation(e, int16_t(first + 1), "", kAltFixedParadigm, 0);
  }
}

// 11. to 13. The noun modifier of kind 's', the group's determiners (the
// article in article, 8 bytes), "de" and "lo" after quantifiers.
void DeterminerSteps(CEngine* e, int16_t k, int16_t first, int16_t start, int16_t h, bool trial,
                     const AgreementFeatures& agreement, char* article, WorkingCode* wc) {
  int16_t possessor = 0;
  for (int16_t l = first; l < h; ++l)
    if (Cat(e, l) == 'n' && At(e, l, 5) == 's') {
      possessor = l;
      break;
    }
  if (possessor != 0) {
    if (!AtIn(e, h, kPosArticleMark, "Xi")) Put(e, h, kPosArticleMark, 'N');
    if (possessor > start + 1) {
      AgreementFeatures own;
      DeriveWordAgreement(e, possessor, &own, 1);
      char second[8] = {};
      ApplyGroupDeterminers(e, first, possessor, Gender(own), Number(own), second, nullptr, trial ? 3 : 2);
    }
  }
  ApplyGroupDeterminers(e, possessor != 0 ? int16_t(possessor + 1) : first, h, Gender(agreement), Number(agreement),
                        article, wc->get(), trial ? 1 : 0);
  e->currentNounElement = k;
  // 13. "de" and "lo" after quantifiers.
  for (int16_t u = first; u <= start; ++u) {
    if (!Valid(e, u)) continue;
    if ((At(e, u, 1239) == '&' || (Cat(e, u) == 'h' && At(e, u, 7) == '&')) && Cat(e, u + 1) != 'c') {
      AppendWordToTranslation(e, u, "de", kAltFixedParadigm, 0, 0, 0);
      Put(e, u, 1239, '0');
    }
    if (Cat(e, u) == 'h' && TextIs(e, u, "todo#")) AppendWordToTranslation(e, u, "lo", kAltFixedParadigm, 0, 0, 0);
  }
}

// 14., 15. Modifiers before the start; the head agreement of a bare head.
void ModifierSteps(CEngine* e, int16_t first, int16_t start, int16_t h, const AgreementFeatures& agreement) {
  int16_t right = h;
  for (int16_t m = start; m >= first && m > 0; --m) {
    if (Cat(e, m) == 'n')
      right = m;
    else
      PrepareModifierVariants(e, first, m, right);
    if (Valid(e, m) && AtIn(e, m, 1241, "tu\xED")) PrependWordToTranslation(e, m, "de", kAltFixedParadigm, 0);
  }
  // 15. Head agreement for a bare head.
  if ((h == first && Valid(e, h) && AtIn(e, h, 1307, "567C")) || !HasNounParadigm(e, h))
    SetVariantAgreement(e, h, Number(agreement), Gender(agreement), 0, 0, 1);
}

// 16., 17. The following element.
void FollowingElementSteps(CEngine* e, int16_t k, int16_t h, int16_t first, AgreementFeatures* agreement,
                           WorkingCode* wc) {
  const int16_t n1 = Head(e, k + 1), n2 = Head(e, k + 2);
  if (At(e, h, 7) == 'x' && IsPrepositionClassH(GetWordCode(e, n1)) && Valid(e, n2) && Cat(e, n2) == 'n' &&
      AtIn(e, n2, kPosArticleMark, " 0")) {
    Put(e, n2, kPosArticleMark, 'X');
  } else if (At(e, h, 8) == '&' && Valid(e, n1) && Cat(e, n1) == 'n' && At(e, n1, 6) != '&') {
    wc->put(2, '0');
    AppendWordToTranslation(e, h, "de", kAltFixedParadigm, 0, 0, 0);
    Put(e, n1, kPosArticleMark, 'X');
    Put(e, n1, kPosArticleLetter, 'x');
  } else if (At(e, h, kPosPossessive) == 's' && k + 1 < GetElementCount(e)) {
    PossessiveHeadAgreement(e, k, h, first, agreement, wc);
  }
}

// 23., 24. The words before the start; answers the word the group's noun
// chain ends at (the head without one).
int16_t WordsBeforeStartSteps(CEngine* e, int16_t k, int16_t first, int16_t start, int16_t h, bool trial,
                              const AgreementFeatures& agreement, char* article, int32_t* articleFlags) {
  const char number = Number(agreement), gender = Gender(agreement);
  int16_t current = h;
  bool chain = false;
  for (int16_t z = start; z >= first && z > 0; --z) {
    if (Cat(e, z) == 'n') {
      current = MoveNounChain(e, z, first, h, trial);
      if (!trial) ChooseDefiniteArticle(e, first, current, gender, number, article, articleFlags);
      chain = true;
      break;
    }
    if (Cat(e, z) == 's' || (Cat(e, z) == 'h' && Sub(e, z) == 'q')) {
      FilterVariantsByMarker(e, number == 'm' ? 1 : 0, char(0xB1), z);
      const bool c = number == 'e' && Valid(e, h) && (At(e, h, 6) == 'D' || AtIn(e, h, 7, kSingularTakers));
      FilterVariantsByMarker(e, c ? 1 : 0, char(0xBA), z);
    }
    if (Cat(e, z) == '0' && Sub(e, z) == '8') MakeAdjectiveAt(e, z);
    if (Cat(e, z) == 'h')
      SetVariantAgreement(e, z, number, gender, 0, 0, 1);
    else
      ReinflectModifier(e, z, h, number, gender);
  }
  if (!chain) {
    const int16_t twoBack = Head(e, k - 2);
    if (Valid(e, first) && Cat(e, first) == 's' && k >= 2 && Valid(e, twoBack) && Cat(e, twoBack) == 'n' &&
        At(e, twoBack, kPosPossessive) == 's' && AtIn(e, twoBack, kPosNumberDefault, "tsrg")) {
      if (At(e, twoBack, kPosNumberDefault) != 's')
        SetWordTranslation(e, twoBack, "la mayor parte", kAltFixedParadigm, 0);
      SetWordTranslation(e, Head(e, k - 1), "de", kAltFixedParadigm, 0);
    }
    if (!trial) ChooseDefiniteArticle(e, first, h, gender, number, article, articleFlags);
  }
  return current;
}

// Steps 2 to 26 of the transfer; the guard and the state pop are the caller's.
void TransferGroupSteps(CEngine* e, int16_t k, bool trial, int16_t saveValue) {
  int16_t h = Head(e, k);
  if (Valid(e, h) && At(e, h, 1140) == 'g' && TransferVerbalHead(e, k) != 0) return;
  // 3. Set-up.
  int16_t first = int16_t(Head(e, k - 1) + 1);
  for (int16_t j = h; j > first; --j)
    if (At(e, j, kPosNounGroupStart) == 'N') {
      first = j;
      break;
    }
  // The recorded start lies before the head and inside the group: a start
  // on the head would take the head for a noun chain before it.
  int16_t start = Start(e, k);
  if (start >= h) start = int16_t(h - 1);
  if (start < first - 1) start = int16_t(first - 1);
  WorkingCode wc;
  if (!wc.ok()) return;
  std::memcpy(wc.get(), record_access::Rec(e, h).code, kCodeSize);
  wc.get()[kCodeSize] = '\0';
  for (int p = 28; p <= 30; ++p) wc.put(p, CodeLetter(e->scratchCode, p));
  if (At(e, h, 4) == 'r') wc.put(4, static_cast<unsigned char>(SettleMarkedNumber(e, h)));
  AgreementFeatures agreement;
  DeriveWordAgreement(e, h, &agreement, 0);
  AgreeWordVariants(e, h, agreement);
  if (trial) {
    const bool open = (e->clause.predicateCount > 0 && e->trialProbe == 0) || At(e, h, 7) == 'g';
    wc.put(kPosTrialLetter, open ? 'n' : 't');
  } else {
    // 4. to 7.
    if (Valid(e, h)) OpenBareSubjectMarks(e, k, first, h);
    if (Valid(e, h) && At(e, h, kPosArticleMark) == '0' && wc.at(kPosTrialLetter) != 't')
      CoordinatedArticleMarks(e, k, h, agreement, saveValue);
    const int16_t before = Head(e, k - 1);
    if (Valid(e, h) && At(e, h, kPosArticleMark) == 'N' && k > 1 && Valid(e, before) && Cat(e, before) == 'p' &&
        At(e, before, 8) == 'N')
      MarkMembersAt0(e, k, 'N');
    if (Valid(e, h) && AtIn(e, h, kPosArticleMark, "sh")) MarkMembersAt0(e, k, At(e, h, kPosArticleMark));
    MarkOfLikeElement(e, k, h, first, agreement, wc);
  }
  QuantifierSteps(e, first, start, h, &agreement);
  char article[8] = {};
  DeterminerSteps(e, k, first, start, h, trial, agreement, article, &wc);
  ModifierSteps(e, first, start, h, agreement);
  FollowingElementSteps(e, k, h, first, &agreement, &wc);
  // 18. Preceding numeral noun.
  const int16_t before = Head(e, k - 1);
  if (trial && k > 1 && Cat(e, before) == 'n' &&
      (At(e, before, 6) == '&' || At(e, before, 7) == 0xED || At(e, before, 13) == '&'))
    wc.put(kPosArticleLetter, 'x');
  // 19. Numeral head.
  NumeralHead(e, k, h, first, article, &wc);
  // 20. Capital mark at the clause start.
  const int16_t opening = int16_t(GetClauseBoundary(e) + 1);
  if (start + 1 == opening && Valid(e, opening) && AtIn(e, opening, kPosCaseLetter, "SL1") &&
      (!Valid(e, h) || !AtIn(e, h, kPosCaseLetter, "SL1")))
    Put(e, opening, kPosCaseLetter, ' ');
  // 21., 22. Spanish order; noun modifiers behind the head.
  ReverseWordRange(e, int16_t(start + 1), h);
  NounModifiersBehindHead(e, start, h);
  int32_t articleFlags = 0;
  const int16_t current = WordsBeforeStartSteps(e, k, first, start, h, trial, agreement, article, &articleFlags);
  // 25. Agreement slots.
  WriteAgreementToCode(&agreement, wc.get(), 1);
  for (int16_t w = first; w < current; ++w) {
    if (Cat(e, w) != 'h' || !AtIn(e, w, 6, "em")) continue;
    agreement.number = At(e, w, 6);
    int16_t p = 0, f = 0;
    agreement.gender = FindNounParadigm(e, w, &p, &f) != 0 ? GetNounGenderLetter(e, p) : 'm';
    break;
  }
  WriteAgreementToCode(&agreement, wc.get(), 0);
  // 26. Write-back and the participles after the head.
  WriteBackCode(e, h, wc.get());
  if (!trial && wc.at(kPosClauseFollows) == 'E') FollowingParticiples(e, k, h, agreement, articleFlags);
}

}  // namespace

char ArticleLetterTable(const char* text) {
  static const struct {
    char text[6];
    char letter;
  } kRows[] = {{"el ", '1'}, {"la ", '2'}, {"los ", '3'}, {"las ", '4'}, {"un ", '5'},
               {"una ", '6'}, {"unos ", '7'}, {"unas ", '8'}, {"uno ", '9'}, {"de ", 'a'}};
  if (text == nullptr) return 0;
  for (const auto& row : kRows)
    if (std::strcmp(row.text, text) == 0) return row.letter;
  return 0;
}

int16_t TransferNounGroup(CEngine* e, int16_t* kp, int16_t flags) {
  if (e == nullptr || kp == nullptr) return 0;
  const int16_t k = *kp;
  const int16_t h = Head(e, k);
  if (Valid(e, h) && At(e, h, kPosNounGroupState) == 'Y') return 0;
  Put(e, h, kPosNounGroupState, 'Y');
  SaveGroupState(e, k);
  const int depth = e->groupSaveDepth;
  const int16_t saveValue = depth >= 1 && depth <= kGroupSaveLevels ? e->groupSaveLevels[depth - 1].offset : 0;
  TransferGroupSteps(e, k, (flags & kNounGroupTrial) != 0, saveValue);
  RestoreGroupState(e, k, 0, 0);
  return 1;
}

void ApplyGroupDeterminers(CEngine* e, int16_t a, int16_t b, char gender, char number, char* buffer, char* code,
                           int16_t flags) {
  // 1. "tan" / "tanto".
  if (Valid(e, a) && Cat(e, a) == 's' && At(e, a, 5) == 's' && At(e, a, 6) == 'b') {
    if (!Valid(e, a + 1) || Cat(e, a + 1) != 't' || (Valid(e, a + 2) && Cat(e, a + 2) == 'n')) {
      Put(e, b, kPosArticleMark, 'X');
    } else {
      Put(e, a, 1, 'd');
      if (number == 'e' && (!Valid(e, b) || At(e, b, kPosArticleMark) != 'X')) Put(e, b, kPosArticleMark, 'i');
      SetWordTranslation(e, a, "", kAltFixedParadigm, 0);
      const int16_t g = Cat(e, a + 1) != 't' ? int16_t(a + 1) : int16_t(a + 2);
      const WordRecord& w = record_access::Rec(e, g);
      if (!IsVerbParadigm(e, w.paradigms[0]))
        PrependWordToTranslation(e, g, "tan", kAltFixedParadigm, 0);
      else if (w.forms[0] == 66 || w.forms[0] == 67)
        AppendWordToTranslation(e, g, "tanto", kAltFixedParadigm, 0, 0, 0);
      else
        PrependWordToTranslation(e, g, "tan", kAltFixedParadigm, 0);
    }
  }
  if ((flags & 1) != 0 || buffer == nullptr) return;
  ChooseIndefiniteArticle(e, a, b, gender, number, buffer);
  if ((flags & 2) != 0 || code == nullptr) return;
  if (buffer[0] != '\0') {
    const char letter = ArticleLetterTable(buffer);
    if (letter != 0) SetCodeLetter(code, kPosArticleLetter, static_cast<unsigned char>(letter));
  } else {
    SetCodeLetter(code, kPosArticleLetter, At(e, b, kPosArticleMark) == 'S' ? 's' : 'x');
  }
}

void PrepareModifierVariants(CEngine* e, int16_t a, int16_t m, int16_t n) {
  DropComplementVariants(e, m, 4);
  if (IsAnimateWord(e, n, 0, 0) != 0) SelectVariantsByMarker(e, m, char(0xFB), 1, nullptr);
  SelectComplementVariants(e, m, 5);
  if (a < m && !(Valid(e, m) && AtIn(e, m, 9, "cs")) && m >= 2 && Valid(e, m - 1) && Cat(e, m - 1) == 'd' &&
      At(e, m - 1, 6) == 'd')
    SelectVariantsByMarker(e, int16_t(m - 1), '=', 1, nullptr);
}

int16_t NextCoordinatedElement(CEngine* e, int16_t k, int16_t last) {
  int16_t i = k;
  if (SkipNestedForward(e, &i, last) == 0) return int16_t(last + 1);
  if (!AtIn(e, Head(e, i), kPosCoordinationMark, "fm")) return int16_t(last + 1);
  for (++i; i <= last;) {
    if (SkipNestedForward(e, &i, last) == 0) return int16_t(last + 1);
    if (SkipNestedCoordination(e, &i, last) == 0) return int16_t(last + 1);
    const unsigned char c = At(e, Head(e, i), kPosCoordinationMark);
    if (c == 'f') return int16_t(last + 1);
    if (c == 'm' || c == 'l') return i;
    ++i;
  }
  return i;
}

int16_t SkipNestedCoordination(CEngine* e, int16_t* i, int16_t last) {
  if (i == nullptr) return 0;
  const int16_t h = Head(e, *i);
  if (!Valid(e, h) || At(e, h, kPosCoordinationMark) != 'f') return 1;
  int depth = 0;
  for (int16_t j = *i; j <= last; ++j) {
    const unsigned char c = At(e, Head(e, j), kPosCoordinationMark);
    if (c == 'f') ++depth;
    if (c == 'l' && --depth == 0) {
      *i = int16_t(j + 1);
      return *i <= last ? 1 : 0;
    }
  }
  return 0;
}

int16_t NextElementSkippingCoordination(CEngine* e, int16_t a, int16_t b) {
  int16_t i = a;
  if (SkipNestedCoordination(e, &i, b) == 0) return int16_t(b + 1);
  return i != a ? i : int16_t(a + 1);
}

}  // namespace en_es
