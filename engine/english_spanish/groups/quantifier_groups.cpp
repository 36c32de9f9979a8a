// Groups of "one" and its kin (quantifiers of subclass '3'): a noun, a
// pronoun ("uno"), a numeral or a plain quantifier by the words around it.
#include <cstring>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/quantifier_groups.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

// Decides what "one" stands for by testing letters of the words around it, then rewrites its code
// and translation and pushes it as a group of one word. BuildQuantifierGroup tries EarlyCases
// first, an ordered list in which the first match wins; a false result hands the word to
// ContextAfter, which picks among noun, pronoun and numeral. Both change the word in place in the
// engine, so the push comes last and takes the final code.
constexpr int16_t kFixedTextParadigm = 32000;

// Overwrites as many letters as head has and copies no terminator, so the rest of the code
// survives: "m00e3mp" sets letters 1 to 7 and leaves letter 8 onwards alone.
void SetHead(CEngine* e, int16_t i, const char* head) {
  if (InSentence(e, i)) std::memcpy(e->words[i].code, head, std::strlen(head));
}
void Empty(CEngine* e, int16_t i) { g_laterRules.setWordTranslation(e, i, "", kFixedTextParadigm, 0); }
bool IsN7Plural(const CEngine* e, int i) { return Has(e, i, 1, 'n') && Has(e, i, 2, '7') && Has(e, i, 4, 'm'); }
bool PrepositionHw(const CEngine* e, int i) { return Has(e, i, 1, 'p') && HasOneOf(e, i, 5, "hw"); }
bool FiniteAt(CEngine* e, int i) { return InSentence(e, i) && IsFiniteVerbAt(e, static_cast<int16_t>(i)) != 0; }

// The noun "one". Paradigm 718 of this direction's data is the article
// after "de", so the reading is written out: after a determiner the
// determiner carries it ("el de la casa", "este"), elsewhere it is "uno".
void Noun(CEngine* e, int16_t i) {
  SetOneNounCode(e->words[i].code);
  g_laterRules.setWordTranslation(e, i, Has(e, i - 1, 1, 't') ? "" : "uno", kFixedTextParadigm, 0);
  g_laterRules.setWordBlockClassLetter(e, i, 'X', 1);
}
void Plain(CEngine* e, int16_t i) {
  SetOneNounCode(e->words[i].code);
  Empty(e, i);
}
void Numeral(CEngine* e, int16_t i) {
  PutLetter(e, i, 1, 'h');
  PutLetter(e, i, 5, '1');
}

// Cases 13 and 14; true when the word changed or was left as it is on
// purpose (every path ends here).
void ContextAfter(CEngine* e, int16_t i) {
  if (HasOneOf(e, i - 1, 1, "ase") || Has(e, i - 1, 2, '8')) return Plain(e, i);
  if (Has(e, i - 1, 1, 't') || (Has(e, i - 1, 1, 'n') && Has(e, i - 1, 2, 'g'))) return Noun(e, i);
  if (HasOneOf(e, i + 1, 1, "j\xAF")) {
    g_laterRules.selectVariantByText(e, i, "}_\xF8\\", 0);
    SetOneNounCode(e->words[i].code);
    g_laterRules.setWordBlockClassLetter(e, i, 'X', 1);
    return;
  }
  // h is the word reached after any adverbs, so a verb still marks "one" as its subject across
  // them; 0 means there is no next word to test. IsN7Plural looks at i + 1 itself, not at h.
  const int16_t h = InSentence(e, i + 1) ? SkipAdverbRun(e, static_cast<int16_t>(i + 1)) : int16_t(0);
  bool subject = false;
  if (h != 0) {
    subject = HasOneOf(e, h, 1, "vx") || IsN7Plural(e, i + 1) ||
              (Has(e, h, 1, 'z') && !HasOneOf(e, h, 2, "mnq") &&
               IsGroupOfType(e, 4, 3, static_cast<int16_t>(h + 1), 0, 0x40) != 0);
  }
  if (subject) {
    if (Has(e, i - 1, 1, 'j') && Has(e, i - 1, 5, 'i')) {
      MakeOnePersonalPronoun(e, i);
      PutLetter(e, i, 1308, 'o');
    } else if (InSentence(e, i - 1) && GetClassBlockAt(e, static_cast<int16_t>(i - 1), 'd')[1] == 'o') {
      SetHead(e, i, "m00e300");
      KeepPronounTranslations(e, i);
    } else {
      PutLetter(e, i, 1308, 'o');
      g_laterRules.makeOnePronoun(e, i);
    }
    return;
  }
  // A numeral is the outcome unless a 'p' word stands before. After one, and apart from the 'c'
  // case below, a longer group starting at "one" (end beyond i) leaves the word untouched; with no
  // such group it becomes a pronoun.
  if (!(i >= 2 && Has(e, i - 1, 1, 'p'))) return Numeral(e, i);
  if (Has(e, i + 1, 1, 'c') && Has(e, i + 2, 1, '0') && Has(e, i + 2, 2, 'r') && HasOneOf(e, i + 2, 4, "ml"))
    return Numeral(e, i);
  const int end = IsGroupOfType(e, 3, 3, i, 0, 0);
  if (end > i) return;
  SetHead(e, i, "m00e3mp");
  KeepPronounTranslations(e, i);
}

// Cases 1 to 12; false when the word goes on to case 13.
bool EarlyCases(CEngine* e, int16_t i) {
  if (i >= 3 && Has(e, i - 2, 1, 't') &&
      ((InSentence(e, i - 1) && HasAdjectiveReading(e, static_cast<int16_t>(i - 1)) != 0) ||
       (Has(e, i - 1, 1, 'h') && Has(e, i - 1, 5, 'l')))) {
    // Emptied first, because TranslateOneAsUno may then write "uno": with "a new one" at words 1
    // to 3, word 3 gets "uno" and word 1 loses its text. If that method returns early, the word
    // stays empty.
    Empty(e, i);
    SetHead(e, i, "n00ec00000");
    TranslateOneAsUno(e, i);
    return true;
  }
  if (Has(e, i - 1, 1, 'j') && Has(e, i - 1, 2, '\xA1')) {
    SetHead(e, i, "m00e300");
    Empty(e, i);  // the connector carries it, as after a determiner
    return true;
  }
  if (Has(e, i + 1, 1, 'p') && Has(e, i + 1, 5, 'f') && Has(e, i + 2, 1, 'j') && Has(e, i + 2, 2, '\xA1')) {
    g_laterRules.makeOnePronoun(e, i);
    return true;
  }
  if (Has(e, i - 1, 1, 'v') && Has(e, i + 1, 1, '=') && FiniteAt(e, i + 2)) {
    SetHead(e, i, "m00e3mp");
    Empty(e, i);
    return true;
  }
  if (Has(e, i - 1, 1, 'j') && Has(e, i - 1, 5, 'i') && HasOneOf(e, i + 1, 1, "vx")) {
    MakeOnePersonalPronoun(e, i);
    return true;
  }
  if (HasOneOf(e, i - 1, 1, "as") && (HasOneOf(e, i + 1, 1, "tsa") || PrepositionHw(e, i + 1))) {
    Plain(e, i);
    return true;
  }
  if (Has(e, i - 1, 1, 't') && (HasOneOf(e, i + 1, 1, "ts") || PrepositionHw(e, i + 1))) {
    Noun(e, i);
    return true;
  }
  if (HasOneOf(e, i - 1, 1, "viy") && (HasOneOf(e, i + 1, 1, "j\xAFgdmz=") || IsClauseEnd(e, static_cast<int16_t>(i + 1)))) {
    Noun(e, i);
    return true;
  }
  if (Has(e, i + 1, 1, 'z') && Has(e, i + 1, 2, '6') && Has(e, i + 1, 7, 'p')) {
    g_laterRules.makeOnePronoun(e, i);
    return true;
  }
  if (Has(e, i + 1, 1, '=') && FiniteAt(e, i + 2)) return false;
  // The order matters: a 'g' or 'd' word after "one" has already been taken above when a 'v', 'i'
  // or 'y' word comes before, so what is left for ContextAfter is the same next word in other
  // surroundings.
  if (HasOneOf(e, i + 1, 1, "vxj\xAFgdmz") || (Has(e, i + 1, 1, '0') && HasOneOf(e, i + 1, 2, "tsqr\xA8"))) return false;
  if (IsN7Plural(e, i + 1)) return false;
  if ((!Has(e, i + 1, 1, 'p') || PrepositionHw(e, i + 1)) && !IsClauseEnd(e, static_cast<int16_t>(i + 1))) {
    if (HasOneOf(e, i + 1, 1, ",c") && !Has(e, i + 2, 1, 'h') && !Has(e, i + 2, 2, '4')) return false;
    if (InSentence(e, i + 1) && HasNounReading(e, static_cast<int16_t>(i + 1)) != 0 &&
        GetClassBlockAt(e, static_cast<int16_t>(i + 1), 'n')[5] == 'g')
      return false;
    if (i >= 3 && HasOneOf(e, i - 2, 1, "pc") &&
        (Has(e, i - 1, 1, 'd') ||
         (Has(e, i - 1, 2, '9') && GetClassBlockAt(e, static_cast<int16_t>(i - 1), 'd')[1] == 'o'))) {
      Numeral(e, i);
    } else if (HasOneOf(e, i + 1, 1, ",c") || (Has(e, i + 1, 1, 'p') && Has(e, i + 1, 5, 'w'))) {
      // With ',' or 'c' next, the test above has let through an 'h' word or a '4' at letter 2: the
      // first, as in "one or two", makes a numeral, the second a noun code.
      if (Has(e, i + 2, 1, 'h'))
        Numeral(e, i);
      else
        SetOneNounCode(e->words[i].code);
    }
    // Also reached when no branch changed the word, which is then pushed as it came.
    return true;
  }
  return false;
}

}  // namespace

void SetOneNounCode(char* code) {
  if (code != nullptr) std::memcpy(code, "n00ec0000", 9);
}

void MakeOnePersonalPronoun(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  AgreementFeatures features;
  InitAgreement(&features);
  SetHead(e, i, "m00e300");
  KeepPronounTranslations(e, i);
  char* block = GetClassBlockAt(e, i, 'm');
  // A pointer to scratchCode is not a block of this word, so the letters are written when a real
  // 'm' block came back.
  if (block != e->scratchCode) {
    block[2] = 'r';
    block[3] = 'p';
  }
  WriteAgreementToCode(&features, e->words[i].code, 0);
  WriteAgreementToCode(&features, e->words[i].code, 1);
}

void TranslateOneAsUno(CEngine* e, int16_t i) {
  // After a 'j' word the translation is left alone and just the 'X' letter is set. Otherwise the
  // return below skips even that letter when no singular determiner stands two words before; i >=
  // 3 keeps i - 2 at 1 or more.
  const bool afterConnector = Has(e, i - 1, 1, 'j');
  if (!afterConnector) {
    if (!(i >= 3 && g_laterRules.isSingularDeterminerAt(e, static_cast<int16_t>(i - 2)) != 0)) return;
    if (!(InSentence(e, i + 1) && g_laterRules.isPrepositionClassH(e->words[i + 1].code))) {
      g_laterRules.setWordTranslation(e, i, "uno", static_cast<int16_t>(FlexHeaderValue(16) + 4), 1);
      // "uno" takes the article's place: "a new one" is "uno nuevo".
      Empty(e, static_cast<int16_t>(i - 2));
    }
  }
  g_laterRules.setWordBlockClassLetter(e, i, 'X', 1);
}

void BuildQuantifierGroup(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  if (!EarlyCases(e, i)) ContextAfter(e, i);
  PushGroup(e, e->words[i].code, i, i);
}

}  // namespace en_es
