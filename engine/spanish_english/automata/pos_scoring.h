// The score functions of the part-of-speech disambiguation and the table
// that binds each candidate class to its pair of them and its two rows of
// the rule weights (g_homonymFactors, engine/spanish_english/core/group_tables.h).
//
// Every score function takes the engine and the scored word-list position
// and answers the sum of the weights of its rules that held (never
// negative). Before its rules it computes the training direction
// (PosTrainingDirection) and passes it with every rule that fires, so the
// shared weights learn from words whose class byte is already fixed.
//
// A class's rules plug in by defining the function named in kPosClassScores;
// nothing else changes.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// --- The score functions, one pair per class ---------------------------------------

int ScoreForArticle(CEngine* engine, int16_t p);
int ScoreAgainstArticle(CEngine* engine, int16_t p);
int ScoreForNoun(CEngine* engine, int16_t p);
int ScoreAgainstNoun(CEngine* engine, int16_t p);
class CForScores;

// cls 'v' scores the finite verb, 'e' the participle.
int ScoreForVerb(CEngine* engine, int16_t p, char cls);
int ScoreAgainstVerb(CEngine* engine, int16_t p, char cls);
// The same with the for-scores of the word's score table (its rules for the
// verb ask the noun, adjective, adverb, preposition and verb for-scores of p).
int ScoreAgainstVerb(CEngine* engine, int16_t p, char cls, CForScores& forScores);
// The sum (16-bit) of the noun, adjective and adverb for-scores of the word
// at p, each only when it has a reading of that class; each trains as usual.
int16_t ScoreForNounAdjAdverb(CEngine* engine, int16_t p);
int ScoreForAdjective(CEngine* engine, int16_t p);
int ScoreAgainstAdjective(CEngine* engine, int16_t p);
int ScoreForAdverb(CEngine* engine, int16_t p);
int ScoreAgainstAdverb(CEngine* engine, int16_t p);
int ScoreForPronAdjective(CEngine* engine, int16_t p);
int ScoreAgainstPronAdjective(CEngine* engine, int16_t p);
int ScoreForPronoun(CEngine* engine, int16_t p);
int ScoreAgainstPronoun(CEngine* engine, int16_t p);
int ScoreForSubordinator(CEngine* engine, int16_t p);
int ScoreAgainstSubordinator(CEngine* engine, int16_t p);
int ScoreForConjunction(CEngine* engine, int16_t p);
int ScoreAgainstConjunction(CEngine* engine, int16_t p);
int ScoreForNumeral(CEngine* engine, int16_t p);
int ScoreAgainstNumeral(CEngine* engine, int16_t p);
int ScoreForPreposition(CEngine* engine, int16_t p);
int ScoreAgainstPreposition(CEngine* engine, int16_t p);

// --- The class table ----------------------------------------------------------------

using PosScoreFunction = int (*)(CEngine* engine, int16_t p);

struct PosClassScores {
  char cls;                  // part-of-speech letter; 'e' the participle readings of verbs
  int16_t forRow;            // row of g_homonymFactors for the rules for the class
  int16_t againstRow;        // ... and against it
  PosScoreFunction scoreFor;
  PosScoreFunction scoreAgainst;
};

// In the fixed class order t n v e a d s m j c h p (the order of the score
// table, which decides ties).
inline constexpr int kPosClassCount = 12;
extern const PosClassScores kPosClassScores[kPosClassCount];

// The entry of class cls; null for a letter that is no candidate class.
const PosClassScores* FindPosClassScores(char cls);

// The for-scores of the word at p while its score table is filled. When its
// rules train no weight (PosTrainingDirection 0) each class is scored once
// and kept for the table's life (the table changes no word); otherwise every
// ask runs the score function, as training must see each call.
class CForScores {
 public:
  CForScores(CEngine* engine, int16_t p);
  // The for-score of class cls ('e': the verb pair's participle score).
  int Get(char cls);

 private:
  CEngine* const e_;
  const int16_t p_;
  const bool keep_;
  bool known_[kPosClassCount] = {};
  int score_[kPosClassCount] = {};
};

// --- Training -----------------------------------------------------------------------

// The direction a score function of class cls (forRules: the rules for it)
// trains with at p: 0 when training is off (CEngine::posTraining 0, or the
// environment variable ZELVO_POS_TRAINING set to "0"), when the word has
// readings of one class only, or when its class byte is 'X'; else +1 for the
// for-rules when the byte is cls and -1 otherwise, the opposite for the
// against-rules. The verb pair passes 'v' for both of its classes.
int16_t PosTrainingDirection(CEngine* engine, int16_t p, char cls, bool forRules);
// False when the process environment switches training off.
bool PosTrainingAllowedByEnvironment();

}  // namespace es_en
