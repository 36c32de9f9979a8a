// The framework's drivers of the noun-group transfer over a clause's
// elements, the agreement of a whole group and the reset of a word's special
// translation choices.
//
// The steps they run belong to later stages (the clause stage's pronoun
// defaults, the synthesis stage's group transfer, element walk and variant
// choices). core must not include those stages, so the module sets the hooks
// below while it loads; a test may set them too. A null hook is a step left
// out, except the element walk, which then steps over no nested piece.
//
// Element indexes follow the clause element list (the group stack while that
// list is empty); word indexes are 1-based; an index outside fails every test.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct GroupTransferHooks {
  // The noun-group transfer of element *k; may move *k on.
  int16_t (*transferNounGroup)(CEngine* engine, int16_t* k, int16_t flags) = nullptr;
  // The pronoun-group transfer of element *k; may move *k on.
  void (*transferPronounGroup)(CEngine* engine, int16_t* k) = nullptr;
  // Steps *k over the recorded pieces that begin at it; 0 past the limit.
  int16_t (*skipNestedForward)(CEngine* engine, int16_t* k, int16_t limit) = nullptr;
  // The agreement letters on the pronouns and agreeing words of element k.
  void (*setElementPronounDefaults)(CEngine* engine, int16_t k, int16_t unused, char person, char number,
                                    char gender) = nullptr;
  // Verb usage variants of word i (word_forms.h) and the removal of the
  // variants with marks outside the allowed set; the complement variants come
  // through the reading hooks.
  int16_t (*setVerbTransitivity)(CEngine* engine, int16_t i, char letter, int16_t apply) = nullptr;
  int16_t (*dropMarkedVariants)(CEngine* engine, int16_t i, const char* allowed) = nullptr;
};

// The module's table; written only while the module loads.
inline GroupTransferHooks g_groupTransferHooks;

// For every element k from 1 to count whose head is a word: a noun element
// ('n') gets the noun-group transfer, a pronoun element ('m') the
// pronoun-group transfer; either may move k on.
void TransferNounGroups(CEngine* engine, int16_t count);
// For k from first to last, stepping over nested pieces: a noun element
// (head 'n' without 'r' at 4) gets the noun-group transfer, a pronoun
// element ('m') the pronoun-group transfer, while k is not above highest.
void TransferNounGroupsInRange(CEngine* engine, int16_t first, int16_t last, int16_t highest);
// Element k takes the agreement letters: its pronoun defaults inside a saved
// group state (the texts written back), then 's' at 1169 of its head word.
void SetGroupAgreement(CEngine* engine, int16_t k, char unusedClass, char person, char number, char gender);
// Element a takes the agreement of element b's head word (its stored
// agreement first): '0' at 26 of a's head word, then SetGroupAgreement.
void CopyGroupAgreement(CEngine* engine, int16_t a, int16_t b);
// Resets word i's special choices: the usage letter becomes undecided and
// the specially marked variants go, except those of the listed marks.
// Answers 0.
int16_t KeepPlainTranslations(CEngine* engine, int16_t i, const char* marks);

}  // namespace en_es
