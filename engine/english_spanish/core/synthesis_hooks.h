// The rules of the Spanish transfer and synthesis that the clause stage runs:
// the level and clause transfer, the element steps and tests, the
// preposition choice, the clitic pronouns and the word services (the
// translations and their variants, word forms, predicates and moves). The clause stage must not
// include the synthesis stage, so it calls them through these hooks; the
// module sets them while it loads (InstallSynthesisHooks), a clause test may
// set its own. Each hook keeps the name of its rule; once set, none is null.
//
// Element and word indexes are 16-bit; an index outside the clause or the
// sentence fails every test.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/agreement.h"

namespace en_es {

class CEngine;
struct AlternativesList;
struct ClauseVariant;
struct WordRecord;

struct SynthesisHooks {
  // ---- Levels and clauses ----
  // Prepares the current level for predicate levelPredicate[L]; *afterPredicate
  // gets the element after the level's verb element.
  void (*analyseLevelPredicate)(CEngine* engine, int16_t predicate, int16_t* predicates,
                                int16_t* afterPredicate) = nullptr;
  // May move the connector element *k back over prepositions before it; with
  // flag 1 it writes the next level's kind into levelKind[L + 1].
  void (*classifyIntroducer)(CEngine* engine, int16_t* k, int16_t flag) = nullptr;
  // Per-piece preparation before any piece is transferred.
  void (*prepareVariantTransfer)(CEngine* engine, ClauseVariant* variant) = nullptr;
  // The general clause transfer of elements first..last.
  void (*transferClauseEntry)(CEngine* engine, int16_t first, int16_t last, int16_t clauseLastWord) = nullptr;
  // The transfer of a clause led by an infinitive element *first (code: a
  // copy of its word's code); may move *first on.
  void (*transferInfinitiveClause)(CEngine* engine, char* code, int16_t* first, int16_t last,
                                   int16_t clauseLastWord) = nullptr;
  // The subordinate connectors and relative pronouns of the current level.
  void (*transferSubordinateLinks)(CEngine* engine, int16_t clauseLastWord, int16_t previousClauseEnd) = nullptr;
  // The post-pass of a sentence.
  void (*postProcessSentence)(CEngine* engine) = nullptr;

  // ---- Elements ----
  // Gives the new, empty element k a word of its own after element k - 1's
  // head word; 1 when a word was inserted, 0 when the sentence is full.
  int16_t (*insertElementWord)(CEngine* engine, int16_t k, int16_t flag, int16_t* extra, int16_t mode) = nullptr;
  // Inserts a word (record, or a blank one when null) into element a at word
  // c (after: behind it); 0 and nothing changed when the sentence is full.
  int16_t (*insertWordInElement)(CEngine* engine, int16_t a, int16_t after, const WordRecord* record,
                                 int16_t c) = nullptr;
  // Adjusts the variants of the words first..head of a merged stretch.
  void (*agreeMergedRange)(CEngine* engine, int16_t first, int16_t head, int16_t flag) = nullptr;
  // Steps element *k forward (backward) over the recorded pieces that begin
  // (end) at it; 0 past the limit.
  int16_t (*skipNestedForward)(CEngine* engine, int16_t* k, int16_t limit) = nullptr;
  int16_t (*skipNestedBackward)(CEngine* engine, int16_t* k, int16_t limit) = nullptr;
  // Stored element index *x after element r was removed: mode 0 clears x = r,
  // mode 1 keeps it, any other mode lowers it; indexes below r stay.
  void (*adjustIndexAfterRemoval)(CEngine* engine, int16_t* x, int32_t mode, int16_t r) = nullptr;
  void (*moveSentenceAdverbs)(CEngine* engine, int16_t first, int16_t last) = nullptr;
  // The transfer's tests on the clause elements a and b, on the group headed
  // by word a and word b's group, and on the words a..b.
  bool (*testElementPair)(CEngine* engine, int16_t a, int16_t b, int16_t c, int16_t d) = nullptr;
  bool (*testVerbPairLink)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  bool (*testWordRun)(CEngine* engine, int16_t a, int16_t b) = nullptr;

  // ---- Noun elements and agreement ----
  // The noun-group transfer of element *k; may move *k on.
  int16_t (*transferNounGroup)(CEngine* engine, int16_t* k, int16_t flags) = nullptr;
  void (*transferNounElement)(CEngine* engine, int16_t k) = nullptr;
  void (*applyNounElementFeatures)(CEngine* engine, int16_t* k, int16_t a, int16_t unused1, int16_t unused2,
                                   const char* code, int16_t flags) = nullptr;
  void (*agreeWordVariants)(CEngine* engine, int16_t i, AgreementFeatures value) = nullptr;
  // The forms of word i's noun and adjective variants set for the letters.
  void (*setVariantAgreement)(CEngine* engine, int16_t i, char number, char gender, int a, int b, int c) = nullptr;
  void (*setSubjectNumber)(CEngine* engine, int16_t k, int16_t plural, int16_t singular) = nullptr;
  // The antecedent of relative element j of clause element e, searched from
  // element a leftwards; a when none (found 0).
  int16_t (*findRelativeAntecedent)(CEngine* engine, int16_t a, int16_t e, int16_t j, int16_t* found,
                                    char* number, char* mark, int16_t* coordination) = nullptr;
  // The transfer step of pronoun a before the demonstrative b.
  void (*linkPronounToDemonstrative)(CEngine* engine, int16_t a, int16_t b) = nullptr;

  // ---- Verb elements ----
  // Verb element k whose stretch ends at element e; a and b its complements
  // (-1, -1: not settled).
  void (*transferVerbElement)(CEngine* engine, int16_t k, int16_t e, int16_t a, int16_t b) = nullptr;
  int16_t (*markSubordinateVerbForm)(CEngine* engine, int16_t k, int16_t flag) = nullptr;
  void (*markVerbChainTransitivity)(CEngine* engine, int16_t first, int16_t last) = nullptr;
  // Copies word i's verb features into the group code.
  void (*copyVerbFeaturesToGroup)(CEngine* engine, char* code, int16_t i) = nullptr;
  // The noun reading of -ing word i, its code rebuilt from its verb features.
  void (*makeGerundNoun)(CEngine* engine, int16_t i, int16_t flag) = nullptr;
  // The clitic pronouns of verb element k.
  int16_t (*buildCliticPronouns)(CEngine* engine, int16_t k, int16_t flag) = nullptr;

  // ---- Prepositions, connectors and texts ----
  int16_t (*chooseComplementPreposition)(CEngine* engine, int16_t k, int16_t j, int16_t m, const char* code,
                                         int16_t* out) = nullptr;
  // The Spanish preposition letter the complement's semantic letters (and the
  // governor and the verb, or null) call for the English letter c; both out
  // letters stay '0' when none applies.
  void (*choosePrepositionByComplement)(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                        unsigned char c, const char* governorCode,
                                        const char* complementCode) = nullptr;
  void (*choosePrepositionByContext)(CEngine* engine, unsigned char* outEnglish, unsigned char* outSpanish,
                                     unsigned char c, const char* governorCode, const char* complementCode,
                                     const char* verbCode) = nullptr;
  // text: a buffer of kWordTranslationSize bytes, filled with the preposition
  // put in front of the connector.
  void (*prepareConnectorPreposition)(CEngine* engine, char* text, int16_t k, int16_t* out, int16_t flag) = nullptr;
  // Word i becomes the connector "cuando".
  void (*setCuandoConnector)(CEngine* engine, int16_t i) = nullptr;
  void (*prependTextToElement)(CEngine* engine, int16_t k, const char* text) = nullptr;
  int16_t (*adjustClauseStartText)(CEngine* engine, int16_t i, int16_t previousClauseEnd, int16_t flag) = nullptr;
  // Settles the word-class reading of the head word of pending segment k's
  // group from the heads of its neighbour groups.
  void (*resolveGroupHeadReading)(CEngine* engine, int16_t k) = nullptr;

  // ---- The word services of the synthesis stage (word_variants.h,
  // translation_edits.h, word_forms.h, word_predicates.h, word_moves.h) ----
  // Translations and their variants.
  int16_t (*setWordTranslation)(CEngine* engine, int16_t i, const char* text, int16_t paradigm, int16_t form) = nullptr;
  int16_t (*setWordTranslationPacked)(CEngine* engine, int16_t i, const char* text, int32_t packed) = nullptr;
  void (*prependTextToTranslation)(CEngine* engine, int16_t i, const char* t, int16_t glue, int16_t mode) = nullptr;
  void (*prependWordToTranslation)(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form) = nullptr;
  void (*appendWordToTranslation)(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form,
                                  int16_t mode, int16_t place) = nullptr;
  void (*insertWordIntoTranslation)(CEngine* engine, int16_t i, const char* w, int16_t paradigm,
                                    int16_t form) = nullptr;
  void (*prependGluedText)(CEngine* engine, int16_t i, const char* t) = nullptr;
  int16_t (*removeVariantPrefix)(CEngine* engine, int16_t i, const char* t, int16_t whole) = nullptr;
  int16_t (*removeLeadingComma)(CEngine* engine, int16_t i) = nullptr;
  void (*markCommaVariants)(CEngine* engine, int16_t i) = nullptr;
  int16_t (*selectVariantsByMarker)(CEngine* engine, int16_t i, char marker, int16_t flag, int16_t* found) = nullptr;
  int16_t (*selectVariantsByMarkerSet)(CEngine* engine, int16_t i, const char* markers, int16_t flags) = nullptr;
  int16_t (*filterVariantsByMarker)(CEngine* engine, int16_t keep, char marker, int16_t i) = nullptr;
  int16_t (*filterVariantsByParadigmRange)(CEngine* engine, int16_t i, int16_t lo, int16_t hi,
                                           unsigned char mode) = nullptr;
  int16_t (*wordHasVariantMarker)(CEngine* engine, int16_t i, char marker) = nullptr;
  int16_t (*dropMarkedVariants)(CEngine* engine, int16_t i, const char* allowed) = nullptr;
  // Word forms and verb usage.
  void (*buildWordForm)(CEngine* engine, const char* stem, int16_t paradigm, int16_t form, char* out,
                        uint32_t options) = nullptr;
  void (*getWordInflected)(CEngine* engine, int16_t i) = nullptr;
  int16_t (*findVerbVariant)(CEngine* engine, int16_t i, int16_t after) = nullptr;
  void (*setWordFormCode)(CEngine* engine, int16_t i, int16_t n) = nullptr;
  void (*shiftVerbFormCodes)(CEngine* engine, int16_t i, int16_t c) = nullptr;
  int16_t (*setVerbTransitivity)(CEngine* engine, int16_t i, char letter, int16_t apply) = nullptr;
  int16_t (*selectComplementVariants)(CEngine* engine, int16_t i, int16_t kind) = nullptr;
  int16_t (*dropComplementVariants)(CEngine* engine, int16_t i, int16_t kind) = nullptr;
  // Leading texts of a translation and of the alternatives of a list.
  int16_t (*takeInflectedPrefix)(CEngine* engine, int16_t i, char* out, int16_t separator) = nullptr;
  void (*splitAlternativePrefix)(AlternativesList* list, char* out, int16_t separator) = nullptr;
  // Word predicates and moves.
  char (*getCodeLetter)(CEngine* engine, int16_t position, const char* code) = nullptr;
  int16_t (*isAnimateWord)(CEngine* engine, int16_t i, char classLetter, int16_t flags) = nullptr;
  void (*propagateAnimacy)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  bool (*isPrepositionClassH)(const char* code) = nullptr;
  int16_t (*isSingularDeterminerAt)(CEngine* engine, int16_t i) = nullptr;
  int16_t (*isFirstPersonPronounCode)(CEngine* engine, int16_t i) = nullptr;
  int16_t (*isInQuestion)(CEngine* engine, int16_t i) = nullptr;
  int16_t (*findWordWithLetter)(CEngine* engine, int16_t i, int16_t minDistance, int16_t maxDistance, int16_t direction,
                                int16_t position, const char* letters) = nullptr;
  int16_t (*findLinkedWord)(CEngine* engine, int16_t i) = nullptr;
  void (*setWordBlockClassLetter)(CEngine* engine, int16_t i, char letter, int16_t mode) = nullptr;
  void (*savePredicateState)(CEngine* engine) = nullptr;
  void (*restorePredicateState)(CEngine* engine) = nullptr;
  void (*swapWords)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  void (*rotateWords)(CEngine* engine, int16_t first, int16_t mid, int16_t last) = nullptr;
  void (*swapClauseElements)(CEngine* engine, int16_t a, int16_t b, ClauseVariant* variant) = nullptr;
  void (*moveClauseElements)(CEngine* engine, int16_t a, int16_t b, int16_t last, ClauseVariant* variant) = nullptr;
};

// The module's table; written only while the module loads (and by tests).
inline SynthesisHooks g_synthesisHooks;

}  // namespace en_es
