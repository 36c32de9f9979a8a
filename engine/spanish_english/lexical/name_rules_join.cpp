// The join of a chain of name words into its head word: the head's readings
// and translation, the texts the other words add, and the name codes.
#include <cstring>
#include <string>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/proper_names.h"
#include "engine/spanish_english/lexical/proper_names_internal.h"
#include "engine/spanish_english/lexical/token_scanner.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }
CWord* W(CEngine* e, int i) { return GetWordAt(e, I16(i)); }
int16_t NounStart() { return g_flexHeader[15]; }
bool Has(CEngine* e, int i, char cls) { return W(e, i) != nullptr && WordHasClass(e, W(e, i), cls) != 0; }
bool NounHas(CEngine* e, int i, int k, char ch) { return WordHasCode(e, W(e, i), 'n', I16(k), ch) != 0; }
bool NounIn(CEngine* e, int i, int k, const char* set) { return WordHasCodeIn(e, W(e, i), 'n', I16(k), set) != 0; }
std::string Cased(CEngine* e, int i) { return CasedTextAt(e, i); }

void PrefixShortCodes(CWord* word, char mark) {
  for (int j = 0; j < word->homonyms.Count(); ++j) {
    char* code = word->homonyms.GetAt(j)->shortCode;
    const size_t n = std::strlen(code);
    if (n >= size_t(kShortCodeMax)) continue;
    std::memmove(code + 1, code, n + 1);
    code[0] = mark;
  }
}

// Step 2: the head's translation. True when the head is "don".
bool TranslateHead(CEngine* e, int c) {
  CWord* b = W(e, c);
  const std::string own = Cased(e, c);
  if (CompareNameKeys(b->text, "don") == 0) {
    SetCodedTranslationAt(e, I16(c), I16(NounStart() + 20), 1, own.c_str());
    return true;
  }
  if (NounHas(e, c, 65, 'B')) {
    // "missis" takes the code of the English titles (start + 3) as the title
    // rules give it, not the invariable + 20.
    const bool masculine = AgreesAt(e, 1, 3, c, 'n', 0) != 0;
    SetCodedTranslationAt(e, I16(c), I16(NounStart() + 3), 1, masculine ? "mister" : "missis");
    if (W(e, c - 1) != nullptr && GetCodeOfClassAt(e, I16(c - 1), 't', 3) == 'a') PrefixShortCodes(W(e, c), '2');
  } else if ((b->nameFlags & kNameOwnText) != 0) {
    SetCodedTranslationAt(e, I16(c), kFixedTextCode, 1, own.c_str());
  } else if ((b->nameFlags & kNameInTable) != 0 &&
             (!NounIn(e, c, 8, "nya") || !NounIn(e, c, 32, "an\xE4"))) {
    SetCodedTranslationAt(e, I16(c), GetNameParadigm(e, I16(c)), 1, own.c_str());
    MakeTableNameCode(e, I16(c));
  }
  return false;
}

// "de" + a noun marked 0x1E at 0xE4 after the head: that noun's marked
// readings join the head and the preposition adds nothing.
bool IsMarkedPrepositionNoun(CEngine* e, int c, int j, int end) {
  if (j != c + 1 || end != c + 3 || GetCodeOfClassAt(e, I16(c + 1), 'p', 3) != 'd') return false;
  return NounHas(e, c + 2, 32, '\xE4') && W(e, c + 2)->FindHomonymWithCodeChar("\x1E") != 0;
}

// Step 3 for one following word; the next J to handle.
int AddFollowingWord(CEngine* e, int c, int j, int end, const NameMatchState& chain) {
  CWord* word = W(e, j);
  if ((chain.flags & kChainEndsWithElA1) != 0 && j == end - 1) {
    WordKeepClassReading(e, word, 'a');
    if (TranslationVariant* v = GetTranslationAt(e, I16(j), 0, 0)) CopyWordCase(e, I16(j), v->text);
  }
  if ((word->nameFlags & kNameJoinReadings) != 0) {
    ApplyWordCaseToTranslations(e, I16(j));
    JoinWords(e, I16(c), I16(j), I16(c));
    return j + 1;
  }
  const std::string own = Cased(e, j);
  const int16_t code = (word->nameFlags & kNameOwnText) != 0 ? kFixedTextCode : GetNameParadigm(e, I16(c + 1));
  if (NounIn(e, j, 8, "nya") || EndsWith(chain.path, "fELA1 ")) {
    JoinWords(e, I16(c), I16(j), I16(c));
  } else if (IsMarkedPrepositionNoun(e, c, j, end)) {
    W(e, c + 2)->KeepByShortCode("\x1E");
    JoinWords(e, I16(c), I16(c + 2), I16(c));
    return c + 3;
  } else if (j + 1 < end && Has(e, j + 1, 'v') && GetCodeOfClassAt(e, I16(j), 'm', 19) == 'I') {
    CWord* verb = W(e, j + 1);
    const std::string joined = std::string(verb->text) + word->text;
    CopyString(joined.c_str(), verb->text, kWordTextMax);
  } else {
    W(e, c)->AddTranslationToAll(code, 1, own.c_str(), 1);
  }
  return j + 1;
}

bool PathHasNameStep(const std::string& path) {
  for (const char* tag : {"fN1", "fN0", "fLUNK", "fPN0", "fP1P2N0"})
    if (path.find(tag) != std::string::npos) return true;
  return false;
}

// Steps 8 and 9: the head's grammar code when it is "don" or a word the
// dictionary lacks.
void WriteHeadCode(CEngine* e, int c, bool isDon) {
  CWord* b = W(e, c);
  if (isDon) {
    WriteNameTemplate(b, false);
    SetNameCodeLetter(b, 2, 1);
    SetNameCodeLetter(b, 8, 'n');
    SetNameCodeLetter(b, 32, 'a');
    RebuildNameFeatures(b);
  }
  // A list label ("J." opening the sentence) has no dictionary reading either.
  const CHomonym* first = FirstHomonym(b);
  const bool label = first != nullptr && first->grammarCode[0] == kGraphicSignClass;
  if (IsNullWordAt(e, I16(c)) == 0 && !label) return;
  WriteNameTemplate(b, false);
  SetNameCodeLetter(b, 1, 'U');
  SetNameCodeLetter(b, 2, 12);  // masculine or feminine, singular or plural
  SetNameCodeLetter(b, 8, 'y');
  RebuildNameFeatures(b);
  if (b->caseMark == 'C') b->caseMark = ' ';
}

}  // namespace

void JoinNameChain(CEngine* e, int16_t c, int16_t end, const NameMatchState& chain) {
  CWord* head = W(e, c);
  if (head == nullptr || end - c < 2) return;
  WordKeepClassReading(e, head, 'n');
  WordKeepClassReadingWithCodeIn(e, head, 'n', kPosSemanticClass, "pxa");
  WordKeepClassReadingWithCode(e, head, 'n', kPosSecondSemantic, '[');
  const bool isDon = TranslateHead(e, c);
  bool added = false;
  for (int j = c + 1; j < end;) {
    if ((W(e, j)->nameFlags & kNameLeaveOut) != 0) {
      ++j;
      continue;
    }
    added = true;
    j = AddFollowingWord(e, c, j, end, chain);
  }
  head = W(e, c);
  if (added) head->nameFlags |= kNameHead;
  if (PathHasNameStep(chain.path)) SetCodeOfClassAt(e, c, 'n', kPosSemanticClass, 'n');
  for (int k = c + 1; k < end; ++k) {
    e->wordInfo.InheritSpan(head->wordId, W(e, c + 1)->wordId);
    DeleteWordListWordAt(e, I16(c + 1));
  }
  if (CHomonym* first = FirstHomonym(head)) first->dictNumber = -3;
  WriteHeadCode(e, c, isDon);
}

}  // namespace es_en
