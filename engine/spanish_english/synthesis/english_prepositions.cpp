// English preposition choice: the class-letter table, prepositions before
// place and time pronouns, the comparative conjunctions and "born".
#include "engine/spanish_english/synthesis/english_prepositions.h"

#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

namespace {

// Chooses English wording for prepositions and for the words around them. ChooseEnglishPreposition
// sets a text from the shared letter table, and the Translate functions look at neighbouring words
// to replace, silence or move a word at a given position. Each of these checks its positions
// before reading, so a rule that needs a neighbour beyond the sentence edge simply does not apply.
bool Valid(CEngine* e, int pos) { return pos >= 0 && pos < INT16_MAX && IsValidPosition(e, static_cast<int16_t>(pos)) != 0; }

int16_t I16(int v) { return static_cast<int16_t>(v); }

const char* FirstText(CEngine* e, CWord* w) {
  TranslationVariant* t = WordGetTranslation(e, w, 0, 0);
  // An empty string instead of null lets callers pass the result straight to strcmp or strncmp.
  return t != nullptr ? t->text : "";
}

// The sentence position that holds the word, -1 when none does.
int16_t PositionOfWord(CEngine* e, const CWord* w) {
  if (e == nullptr || e->sentence == nullptr || w == nullptr) return -1;
  for (int p = 0; p < e->sentence->Count(); ++p) {
    // Compares pointers, not contents, so a copy that has not been inserted is not found.
    CWordSlot* slot = e->sentence->GetAt(p);
    for (int a = 0; slot != nullptr && a < slot->Count(); ++a)
      if (slot->GetAt(a) == w) return I16(p);
  }
  return -1;
}

// "according to" unless the next word starts with its own "to".
const char* AccordingText(CEngine* e, const CWord* w) {
  const int16_t pos = PositionOfWord(e, w);
  // A word outside the sentence gets the full text. That covers the preposition
  // InfinitiveComplements builds, which is translated before it is inserted.
  if (pos < 0 || !Valid(e, pos + 1)) return "according to";
  const char* next = FirstText(e, GetWordAt(e, I16(pos + 1)));
  // The third character must end the word: "to" and "to go" match, "towards" does not.
  const bool hasTo = std::strncmp(next, "to", 2) == 0 && (next[2] == 0 || next[2] == ' ');
  return hasTo ? "according" : "according to";
}

bool IsMarkAt(CEngine* e, int pos, char mark) { return Valid(e, pos) && GetClassLetterAt(e, I16(pos)) == mark; }

bool NounInLevel(CEngine* e, int pos, int16_t k) {
  return Valid(e, pos) && IsWordInClause(e, I16(pos), k) != 0 && IsNounAt(e, I16(pos)) != 0;
}

}  // namespace

void ChooseEnglishPreposition(CEngine* e, CWord* word, char code) {
  if (word == nullptr || word->homonyms.Count() == 0) return;
  // An empty text is not null, so '*', '0' and 0xEB do overwrite the old translation; a letter
  // outside the table skips this block and goes on to the "not" test.
  if (const char* text = EnglishPrepositionText(code)) {
    if (code == 'i') text = AccordingText(e, word);
    WordSetTranslation(e, word, text);
  }
  if (WordGetCode(e, word, 413) != 'N' || WordGetCodeOfClass(e, word, 'p', 20) == 'R') return;
  // With an unknown letter the old translations stay, so a repeated call could otherwise put a
  // second "not" in front.
  if (std::strcmp(FirstText(e, word), "not") != 0) WordAddTranslation(e, word, "not", 0);
}

void TranslateFramePreposition(CEngine* e, CWord* word, char code) { ChooseEnglishPreposition(e, word, code); }

void TranslateDirectionPreposition(CEngine* e, int16_t p, int16_t, int16_t) {
  if (e == nullptr || e->sentence == nullptr || !Valid(e, p)) return;
  SlotDropByShortCode(e, GetSlotAt(e, p), "n", 0);
  TranslateEnoughEvery(e, p);
  CWord* pronoun = GetWordAtAlt(e, p, 0);
  const int16_t before = I16(p - 1);
  const bool prepBefore = Valid(e, before) && IsPrepositionAt(e, before) != 0;
  if (WordHasCode(e, pronoun, 'm', 3, 'J') != 0 && prepBefore) {
    switch (GetPrepositionCode3At(e, before)) {
      case 'd':
        WordSetTranslation(e, pronoun, "wherefrom");
        SetTranslationAt(e, before, "@");
        break;
      case 'e':
      case 'o':
        SetTranslationAt(e, before, "@");
        break;
      case 'p':
        // Moves the preposition behind the pronoun: with the pronoun at 3, the copy of the word at
        // 2 goes in at 4 as "to", and the original is silenced below.
        if (InsertWordAt(e, I16(p + 1), GetWordAtAlt(e, before, 0)) != 0) {
          CWord* to = GetWordAtAlt(e, I16(p + 1), 0);
          WordSetTranslation(e, to, "to");
          if (CHomonym* h = FirstHomonym(to)) {
            // The class is held both here and in grammarCode[0], so the two are changed together.
            h->partOfSpeech = 'k';
            h->grammarCode[0] = 'k';
            h->grammarCode[3] = '0';
            h->grammarCode[10] = 'X';
          }
        }
        SetTranslationAt(e, before, "@");
        break;
      default:
        break;
    }
    // A word with 'J' is finished here, even when its preposition matched no case, and does not
    // reach the 'K' rule.
    return;
  }
  if (WordHasCode(e, pronoun, 'm', 3, 'K') != 0 && prepBefore && GetPrepositionCode3At(e, before) == 'h')
    SetTranslationAt(e, before, "till");
}

void TranslateSuchAsAlongWith(CEngine* e, int16_t p, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || !Valid(e, p) || k < 0 || k >= CLAUSE_LEVELS) return;
  const int16_t code = GetConjunctionCode3At(e, p);
  const int next = p + 1;
  const bool nounNext = Valid(e, next) && IsNounAt(e, I16(next)) != 0;
  // A following noun is enough only when the predicate stands earlier: with the conjunction at 5
  // and a noun at 6, a predicate at 2 gives "such as" and one at 8 does not. A colon or an
  // infinitive needs no predicate.
  if (code == '3' && ((nounNext && Valid(e, e->predicate[k]) && e->predicate[k] < p) || IsMarkAt(e, next, ':') ||
                      (Valid(e, next) && IsInfinitiveAt(e, I16(next)) != 0))) {
    SetTranslationAt(e, p, "such as");
  } else if (code == '6' && NounInLevel(e, next, k) && !NounInLevel(e, p - 1, k)) {
    SetTranslationAt(e, p, IsMarkAt(e, p - 1, ',') ? "along with" : "as well as");
  }
}

void TranslateBorn(CEngine* e, int16_t p, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || !Valid(e, p) || k < 0 || k >= CLAUSE_LEVELS) return;
  const auto agrees = [&](int noun) { return NounInLevel(e, noun, k) && AgreesAt(e, noun, 'n', p, 'e', 0) != 0; };
  // The noun may stand directly before the participle or one place further back across a comma;
  // for p = 0 both positions are negative and agree with nothing.
  if (WordHasCode(e, GetWordAt(e, p), 'v', kPosVerbFamily, 'i') != 0 && (agrees(p - 1) || (IsMarkAt(e, p - 1, ',') && agrees(p - 2))))
    SetTranslationAt(e, p, "born");
  // Runs for each valid position, whether or not "born" was chosen.
  SelectModalFormAt(e, p);
}

}  // namespace es_en
