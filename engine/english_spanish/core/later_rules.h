// The rules of the later stages that the core, the lexical stage, the special
// constructions and the group stage call. A stage must not include a later
// one, so it calls them through this table; the module fills it with the real
// rules while it loads (later_rules.cpp beside the module's exports), before
// any engine exists, and a stage test's binary fills it with what it links:
// the real rule of a stage it holds, else that rule's stand-in
// (<stage>/tests/<stage>_test_hooks.cpp). Once filled no hook is null; each
// keeps the name of its rule.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/core/preposition_choice_row.h"

namespace en_es {

class CEngine;
struct WordRecord;

struct LaterRules {
  // ---- The special constructions, which the lexical stage calls. --------------------------------------------------
  // Comparisons before a number; non-zero when the list changed, with the index
  // of the word before the number left in *index.
  int16_t (*applyQuantityComparison)(CEngine* engine, int16_t* index) = nullptr;
  // The Spanish preposition of word i (text holds 1025); its value + 1, or 0.
  int16_t (*chooseSpanishPreposition)(CEngine* engine, int16_t i, char* text, char column, int16_t governed,
                                      int16_t mode) = nullptr;
  // Special constructions: kind 3 comparative, 4 superlative of token i.
  int (*deriveMenteAdverb)(CEngine* engine, int16_t i, int kind) = nullptr;
  // The number of token i: value and kind letter; 1 for a kind '0'..'5'.
  int16_t (*getTokenNumber)(CEngine* engine, int16_t i, int32_t* value, char* kind) = nullptr;
  // The word after token i cannot continue the phrase of token i
  // (token_rules.cpp).
  int16_t (*isPhraseBoundaryAfter)(CEngine* engine, int16_t i) = nullptr;
  int16_t (*lookUpAbbreviation)(CEngine* engine, const char* word, DictEntryRecord* record) = nullptr;
  // Checks the words of a gapped dictionary expression (the engine's look-up
  // record) against the word list from the current word on and rebuilds the
  // list for it; 1 when accepted. parts: the expression's phrase word slots.
  int16_t (*matchGappedExpression)(CEngine* engine, PhraseWordSlot* parts, int16_t count, int16_t unused) = nullptr;
  // The whole text matches an alternative of the pattern ('9' a digit, 'h'
  // digits, 'a' a letter, 'A' letters, '|' between alternatives).
  int16_t (*matchTextPattern)(CEngine* engine, const char* pattern, const char* text) = nullptr;
  // The form a count imposes on what follows: base + 1 for 1, else base + 2.
  int16_t (*numberFormFor)(int32_t value, int16_t base) = nullptr;
  int16_t (*parseOrdinalNumber)(CEngine* engine, const char* text) = nullptr;
  // Token i rendered as the Spanish numeral of value in the kind ('1' to '4');
  // the special constructions own it.
  void (*translateCardinal)(CEngine* engine, int16_t i, int32_t value, char kind) = nullptr;
  // Builds the Spanish of token i for a known prefix; false when not handled.
  bool (*translatePrefixedWord)(CEngine* engine, const char* prefix, int16_t i) = nullptr;

  // ---- The group stage's grammar, which the lexical stage and the special constructions call. ---------------------
  // Word a is adverb-like (b, when not 0, is the verb it stands before).
  bool (*isAdverbLike)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  int (*isGroupOfType)(CEngine* engine, int type, int kind, int16_t first, int16_t last, int flags) = nullptr;

  // ---- The clause stage, which the group stage (and the lexical stage and the special constructions) call. --------
  // A head with 'P' at position 6 after a numeral run is translated "persona".
  void (*applyPersonaRule)(CEngine* engine, int16_t head, int16_t start) = nullptr;
  // One-word verb groups for word a when no chain is found; flag bit 0: write
  // the code into word a instead of pushing a group and counting a predicate.
  int16_t (*buildFiniteVerbGroupAt)(CEngine* engine, int16_t* p, int16_t a, int16_t flags) = nullptr;
  // q: the code of the word that follows a.
  int16_t (*buildReclassifiedVerbGroup)(CEngine* engine, int16_t* p, int16_t a, const char* q,
                                        int16_t flags) = nullptr;
  int16_t (*buildSimpleVerbGroup)(CEngine* engine, int16_t* p, int16_t a) = nullptr;
  // The time and place rules of a preposition-like word at *p (clause stage);
  // may move *p; non-zero when they decided the word.
  int16_t (*chooseTimePlacePreposition)(CEngine* engine, int16_t* p) = nullptr;
  // Clears word i's government pairs of the set letter ('t', 'i', 's', 'p').
  int16_t (*clearWordGovernmentPairs)(CEngine* engine, int16_t i, char set) = nullptr;
  // Copies the government pairs of one set of a code into a set of another.
  int (*copyGovernmentPairs)(CEngine* engine, const char* source, char* target, char sourceSet,
                             char targetSet) = nullptr;
  void (*determinerWordHook)(CEngine* engine, int16_t i) = nullptr;
  // The first row for the class letter whose context letter matches (or is
  // any) with all its bits among `bits`, or whose context is '0' with no bits.
  bool (*findPrepositionChoice)(CEngine* engine, unsigned char classLetter, unsigned char context, uint32_t bits,
                                const PrepositionChoice** row) = nullptr;
  // The Spanish preposition of a preposition letter; 1 with text (1025 bytes)
  // and value, else 0 with an empty text.
  int (*getSpanishPreposition)(CEngine* engine, char letter, int16_t* value, char* text) = nullptr;
  // 1 when the preposition code is governed by the governor code (by one of the
  // given sets, or, with none, by its pair list).
  int16_t (*governsPreposition)(CEngine* engine, const char* prepositionCode, const char* governorCode,
                                const char* pairSets) = nullptr;
  // Inserts an element index into the predicate list at position a (a + 1 with
  // `after`); 1 when inserted, 0 when refused (full list or log, or a position
  // past the end).
  int16_t (*insertPredicate)(CEngine* engine, int16_t a, int16_t element, int16_t after) = nullptr;
  // Joins "de" with the head's translations and the article or quantifier that
  // opens its group.
  void (*joinDeTranslation)(CEngine* engine, int16_t head, int16_t start) = nullptr;
  // "one" used as a pronoun: the code "m00e3rp" and the translation "uno".
  void (*makeOnePronoun)(CEngine* engine, int16_t a) = nullptr;
  // Word i, the subject of an embedded clause, gets 'C' at position 15.
  void (*markEmbeddedSubject)(CEngine* engine, int16_t i) = nullptr;
  // Call points of the main pass; nothing yet.
  void (*modalWordHook)(CEngine* engine, int16_t i) = nullptr;
  // Turns the groups of the clause into its element and predicate lists.
  void (*prepareClause)(CEngine* engine, int16_t last, int16_t previousClauseEnd) = nullptr;
  // Per word, before the groups are built: marks participle readings.
  void (*prepareParticipleWord)(CEngine* engine, int16_t i) = nullptr;
  // The word of pending entry k takes a non-verb reading.
  void (*rejectPendingSegment)(CEngine* engine, int16_t k) = nullptr;
  // Removes element k; the caller's indexes are renumbered by their kinds.
  // 1 when removed, 0 refused.
  int16_t (*removeClauseElement)(CEngine* engine, int16_t k, std::initializer_list<IndexRef> extra) = nullptr;
  // 1 when the clause is analysed and handed on (*clauseLastWord then holds the
  // word of its last element); 0 when it must run again on the same clause.
  // While CEngine::clause.rerunCheckOff is set it must not ask for a re-run.
  int16_t (*runClauseRules)(CEngine* engine, int16_t* clauseLastWord, int16_t previousClauseEnd) = nullptr;
  // The Spanish preposition between a governing word and its complement;
  // non-zero with text and value written when one was chosen.
  int (*translateGovernedPreposition)(CEngine* engine, char* outText, int16_t* outValue, const char* translation,
                                      const char* prepositionCode, const char* governorCode,
                                      const char* complementCode, int mode) = nullptr;
  // The connector at word a (code c) after a preposition rendered "para".
  void (*translateParaConnector)(CEngine* engine, int16_t a, const char* c) = nullptr;
  // "who" and "whose" in a question or after a preposition.
  void (*translateQuien)(CEngine* engine, int16_t a) = nullptr;

  // ---- The Spanish synthesis: word services and transfer steps of the earlier stages. -----------------------------
  // Recodes class-'a' words before an "s3" word as adjectives.
  void (*adjustAdjectiveBeforeQuantifier)(CEngine* engine, int16_t w) = nullptr;
  // Decades and year plurals; 1 when handled.
  int16_t (*translateDecadeToken)(CEngine* engine, char* text) = nullptr;
  // A new item behind every variant (mode 0), behind the reflexive ones (1) or
  // the others (2); place 1 puts it behind the variant's last verb item.
  void (*appendWordToTranslation)(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form,
                                  int16_t mode, int16_t place) = nullptr;
  // The fallback for an 'e' word whose auxiliary chain was refused.
  void (*buildAuxiliaryFallbackGroup)(CEngine* engine, int16_t w, int16_t previousClauseEnd,
                                      int16_t* verbGroupEnd) = nullptr;
  // The group (p, *i) of a connector-like word p and the participle *i.
  void (*buildConnectorParticipleGroup)(CEngine* engine, int16_t* i, int16_t p) = nullptr;
  // The word form of the stem in out (kWordFormSize bytes): paradigm 32000
  // copies the stem; a missing form is the stem and "&" ("&" alone with
  // kFormMissingAlone); a form the paradigm lacks is the stem alone.
  void (*buildWordForm)(CEngine* engine, const char* stem, int16_t paradigm, int16_t form, char* out,
                        uint32_t options) = nullptr;
  // Joins "de" with the article that follows word i.
  void (*chooseDeArticle)(CEngine* engine, int16_t i) = nullptr;
  // Fills the group code with the verb features of word i.
  void (*copyVerbFeaturesToGroup)(CEngine* engine, char* code, int16_t i) = nullptr;
  // Copies word a's government pairs of set `from` into word b's set `to`.
  void (*copyWordGovernmentPairs)(CEngine* engine, int16_t a, int16_t b, char from, char to) = nullptr;
  // Deletes word i's variants whose marks are not all allowed (every marked
  // one with no set); also on the linked word.
  int16_t (*dropMarkedVariants)(CEngine* engine, int16_t i, const char* allowed) = nullptr;
  // keep 1: only the variants of word i marked with the marker stay (the
  // marker removed); keep 0: the marked ones go. Never the last variant.
  int16_t (*filterVariantsByMarker)(CEngine* engine, int16_t keep, char marker, int16_t i) = nullptr;
  // Mode '1' keeps, mode ' ' deletes word i's variants with an item whose
  // paradigm lies strictly between lo and hi.
  int16_t (*filterVariantsByParadigmRange)(CEngine* engine, int16_t i, int16_t lo, int16_t hi,
                                           unsigned char mode) = nullptr;
  // The same over the verb paradigms.
  int16_t (*findVerbVariant)(CEngine* engine, int16_t i, int16_t after) = nullptr;
  // The nearest word within the distances (backward with direction 1) whose
  // position p holds a letter of the set; stops at ".!?:;" and, backward, at
  // the previous clause end; 0 when none.
  int16_t (*findWordWithLetter)(CEngine* engine, int16_t i, int16_t minDistance, int16_t maxDistance,
                                int16_t direction, int16_t position, const char* letters) = nullptr;
  // The clause post-rules over words first..last; the result is handed back.
  int16_t (*finishClause)(CEngine* engine, int16_t first, int16_t last) = nullptr;
  // The letter at logical position p of a code (shifted layouts included).
  char (*getCodeLetter)(CEngine* engine, int16_t position, const char* code) = nullptr;
  // InflectTranslation on word i's translation and arrays, 32 items.
  void (*getWordInflected)(CEngine* engine, int16_t i) = nullptr;
  // The role of word i after a pre-modifier: 'a' before a noun or adjective,
  // 'n' when its position 30 is set or a finite form follows, else '0'.
  char (*guessNounOrAdjectiveRole)(CEngine* engine, int16_t i) = nullptr;
  // The particle "to" at *w; may push groups and move *w.
  void (*handleToParticle)(CEngine* engine, int16_t* w, int16_t* verbGroupEnd, int16_t flag) = nullptr;
  // Letter 6 of word i's long noun block.
  int16_t (*hasBlockClassLetter)(CEngine* engine, int16_t i, char letter, int16_t mode) = nullptr;
  // 1 when the paradigm has the form (32000 has every form).
  int16_t (*hasWordForm)(CEngine* engine, int16_t paradigm, int16_t form) = nullptr;
  // Realises every item of the text (in place, 1024 characters) whose slot is
  // below *count and not 0: markers, TAB and '&' stay, the processed items'
  // paradigms become 32000 and their forms 0. No item processed gives "#".
  void (*inflectTranslation)(CEngine* engine, char* text, int16_t* paradigms, int16_t* forms,
                             int16_t* count) = nullptr;
  void (*insertWordIntoTranslation)(CEngine* engine, int16_t i, const char* w, int16_t paradigm,
                                    int16_t form) = nullptr;
  // Code's word is animate for the class letter.
  int16_t (*isAnimateCode)(CEngine* engine, char* code, char c, int16_t flags) = nullptr;
  // Word i is animate for the class letter; PropagateAnimacy writes word a's
  // animacy mark into position 1255 of word b when a is animate.
  int16_t (*isAnimateWord)(CEngine* engine, int16_t i, char classLetter, int16_t flags) = nullptr;
  // 1 when word i is a comparative.
  int16_t (*isComparativeWord)(CEngine* engine, int16_t i) = nullptr;
  // Word i has the category 't' or 's'.
  int16_t (*isDeterminerOrQuantifier)(CEngine* engine, int16_t i) = nullptr;
  // A '?' word comes before the next '.', ':', ';' or '!' word from word i on.
  int16_t (*isInQuestion)(CEngine* engine, int16_t i) = nullptr;
  // Word i is a pre-modifier (an article, adjective, quantifier, some '0'
  // words, a noun of subclass 's').
  int16_t (*isPreModifier)(CEngine* engine, int16_t i) = nullptr;
  // Word i is a pre-modifier, a numeral or a preposition.
  int16_t (*isPreModifierOrPreposition)(CEngine* engine, int16_t i) = nullptr;
  // The code has 'p' at 1 and 'h' at 5.
  bool (*isPrepositionClassH)(const char* code) = nullptr;
  int16_t (*isPronounOfClassRM)(CEngine* engine, int16_t i) = nullptr;
  // Word i is a pronoun of class 'r' or 'm' or a noun with 'p' at 7.
  int16_t (*isPronounRMOrNounP)(CEngine* engine, int16_t i) = nullptr;
  // Code position 1 't' and position 4 'e'.
  int16_t (*isSingularDeterminer)(CEngine* engine, const char* code) = nullptr;
  // Word i is an article ('t') with 'e' at position 4.
  int16_t (*isSingularDeterminerAt)(CEngine* engine, int16_t i) = nullptr;
  // Word i is a third-person plural personal pronoun.
  int16_t (*isThirdPluralPersonalPronoun)(CEngine* engine, int16_t i) = nullptr;
  // The noun reading of -ing word i, its code rebuilt from its verb features.
  void (*makeGerundNoun)(CEngine* engine, int16_t i, int16_t flag) = nullptr;
  // The word of pending entry k gets a finite-verb code and its group enters
  // the predicate list before entry j.
  void (*makePendingPredicate)(CEngine* engine, int16_t k, int16_t j) = nullptr;
  // Marks the two 't' words of a correlative comparison.
  void (*markComparativeCorrelative)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  // target's variants become every source variant followed by every target
  // variant; 0 and nothing changed past 32 items.
  int16_t (*mergeSlotVariants)(CEngine* engine, WordRecord* source, WordRecord* target) = nullptr;
  // A connector with 't' at 6 before its infinitive group is built.
  void (*prepareInfinitiveConnector)(CEngine* engine, int16_t connector, int16_t previousClauseEnd,
                                     int16_t flag) = nullptr;
  // t ends in a blank ("el ", "de "), which becomes the joining blank.
  void (*prependGluedText)(CEngine* engine, int16_t i, const char* t) = nullptr;
  // t in front of every variant's first item (mode 0), of the reflexive
  // variants only (mode 1) or of the others (mode 2); with glue the last
  // character of t becomes the joining blank.
  void (*prependTextToTranslation)(CEngine* engine, int16_t i, const char* t, int16_t glue, int16_t mode) = nullptr;
  // w in front of every variant: joined to a fixed first item (directly before
  // a lone ",:;!?"), else as an item (w, p, f) of its own.
  void (*prependWordToTranslation)(CEngine* engine, int16_t i, const char* w, int16_t paradigm,
                                   int16_t form) = nullptr;
  // Transfer word steps: i - 1, or i - 2 over an adverb at i - 1 (0 for i <= 1);
  // a pronoun of class 'r' or 'm'; only the invariable translations kept; an
  // adjective reading ('x' at 16) or the verb translations with form code '='.
  int16_t (*previousWordSkippingModifier)(CEngine* engine, int16_t i) = nullptr;
  void (*propagateAnimacy)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  // Clears the transfer's per-sentence fields (at the start of the main pass).
  void (*resetTransferSentenceState)(CEngine* engine) = nullptr;
  // on > 0 adds, on < 0 takes off the +1000 flag of the first item above
  // paradigm 400 (not fixed text) of every variant of word i.
  void (*setPronominalFormFlag)(CEngine* engine, int16_t i, int16_t on) = nullptr;
  // Words first..mid move behind words mid + 1..last; nothing when mid >= last.
  void (*rotateWords)(CEngine* engine, int16_t first, int16_t mid, int16_t last) = nullptr;
  // Keeps the variants of complement kind 0..5 and writes its letter at 1228;
  // 1 when a variant had the kind's marker or the usage fall-back ran.
  int16_t (*selectComplementVariants)(CEngine* engine, int16_t i, int16_t kind) = nullptr;
  // Deletes the variants of complement kind 0..5 of word i.
  int16_t (*dropComplementVariants)(CEngine* engine, int16_t i, int16_t kind) = nullptr;
  // Keeps the variant groups of word i that carry one of the marks (flags 1
  // and 2 also keep unmarked ones); whether any carried one.
  int16_t (*selectVariantByText)(CEngine* engine, int16_t i, const char* marks, int16_t flags) = nullptr;
  // When a variant of word i carries marker m, those variants lose it and, with
  // flag 1, the others are deleted; *found (when given) becomes 1.
  int16_t (*selectVariantsByMarker)(CEngine* engine, int16_t i, char marker, int16_t flag, int16_t* found) = nullptr;
  // Keeps the variants of word i marked with a letter of the set (flags 1 and 2
  // also keep unmarked ones); 0 when none carries one.
  int16_t (*selectVariantsByMarkerSet)(CEngine* engine, int16_t i, const char* markers, int16_t flags) = nullptr;
  // Letter 6 of the code's long noun block (flags 1) or adjective block
  // (flags 2).
  void (*setBlockClassLetter)(CEngine* engine, char* code, unsigned char c, int16_t flags) = nullptr;
  // Word i becomes the connector "cuando".
  void (*setCuandoConnector)(CEngine* engine, int16_t i) = nullptr;
  // Writes the government pair (english, spanish) into a set of the code; 1
  // when written (the Spanish synthesis).
  int16_t (*setGovernmentPair)(CEngine* engine, char* code, char set, unsigned char english,
                               unsigned char spanish) = nullptr;
  // Word i becomes a linking 'c' word; with the flag, translated "a".
  void (*setLinkingA)(CEngine* engine, int16_t i, int16_t flag) = nullptr;
  // The forms of token i's noun and adjective variants set for the letters.
  void (*setVariantAgreement)(CEngine* engine, int16_t i, char number, char gender, int a, int b, int c) = nullptr;
  // Records the usage letter at 1333 (apply 0) or applies it, or the recorded
  // one for '-' (apply 1). 't' and 'i' also drop the complement variants.
  int16_t (*setVerbTransitivity)(CEngine* engine, int16_t i, char letter, int16_t apply) = nullptr;
  void (*setWordBlockClassLetter)(CEngine* engine, int16_t i, char letter, int16_t mode) = nullptr;
  // Sets the form code of every verb item of word i to n, keeping the items'
  // +2000 flag and their +1000 flag unless n brings its own. Words with 'Z' or
  // 'H' at 1136 or 'H' at 1104 keep their items of form 61.
  void (*setWordFormCode)(CEngine* engine, int16_t i, int16_t n) = nullptr;
  // Word i's translation becomes text + "#" with the paradigm and form (-1
  // keeps slot 0's; both -1 change nothing); the link marks of i and its
  // partner are cleared. 1 when it had a partner, else 0.
  int16_t (*setWordTranslation)(CEngine* engine, int16_t i, const char* text, int16_t paradigm,
                                int16_t form) = nullptr;
  int16_t (*settleVerbTranslations)(CEngine* engine, int16_t i) = nullptr;
  // Exchanges the codes of words a and b.
  void (*swapWordCodes)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  // Exchanges the word records of words a and b.
  void (*swapWords)(CEngine* engine, int16_t a, int16_t b) = nullptr;
  // The main pass's steps for 'd', 'c' and 'p' words (may push groups).
  void (*translateAdverbWord)(CEngine* engine, int16_t w, int16_t previousClauseEnd) = nullptr;
  void (*translateConjunctionWord)(CEngine* engine, int16_t w, int16_t verbGroupEnd) = nullptr;
  // A clause-initial 'g'-marked past form: "considerando" or a participle code.
  void (*translateConsidering)(CEngine* engine, int16_t i) = nullptr;
  // The auxiliaries of -ing word i when it is a perfect or passive form; 1 when
  // it acted.
  int16_t (*translateGerundAuxiliaries)(CEngine* engine, int16_t i) = nullptr;
  void (*translatePrepositionWord)(CEngine* engine, int16_t w, int16_t verbGroupEnd) = nullptr;
  // Flag 0: the last entry of every group of word i's translation loses its
  // last word ("a causa de" before "debido a" keeps "a causa").
  void (*trimTranslationTail)(CEngine* engine, int16_t i, int16_t flag) = nullptr;
  // Word i's code holds the government pair (English letter, Spanish letter).
  int16_t (*wordHasGovernmentPair)(CEngine* engine, int16_t i, char english, char spanish) = nullptr;
  // Some variant of word i carries the marker.
  int16_t (*wordHasVariantMarker)(CEngine* engine, int16_t i, char marker) = nullptr;
  // The first marker of the set that some variant of word i carries; 0 for none.
  unsigned char (*findWordVariantMarker)(CEngine* engine, int16_t i, const char* set) = nullptr;
};

// The table; written only while the module or a test binary starts.
inline LaterRules g_laterRules;

}  // namespace en_es
