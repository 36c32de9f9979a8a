// Internal to the clause transfer pass: the state of one call, the word
// steps of the arguments and complements, and small slot helpers.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clause_transfer {

using namespace valency_positions;

// How a word's steps end: the nominal close (GOVERNMENT_MARKS, "not even"),
// the participle and capital close, or nothing more.
enum class WordEnd { kNominalClose, kClose, kDone };

// One call of TransferClause.
struct CTransferPass {
  CEngine* e;
  int16_t k;
  char mode;
  int16_t c;  // the position the call is restricted to, or -1
  int16_t V;  // the current word; rules move it back when they join into it
  // The remembered complement government and the complement it was used for.
  GovernmentFrame memory;
  int16_t memoryPos;

  int16_t S() const { return e->clauseStart[k]; }
  int16_t E() const { return e->clauseEnd[k]; }
  int16_t P() const { return e->predicate[k]; }
  bool InLevel(int p) const;
  void Forget();
};

// The level's selected valency entries read as government results.
struct SelectedEntry {
  int16_t word;
  bool subjectLink;
  bool animateObject;
  char code;      // first code letter: the preposition code
  int16_t value;  // second code letter: the government value
};
SelectedEntry SelectedA(CEngine* e, int k);
SelectedEntry SelectedB(CEngine* e, int k);

// --- Slot helpers ---------------------------------------------------------------------

CWordSlot* Slot(CEngine* e, int p);
int AltCount(CEngine* e, int p);
CWord* Alt(CEngine* e, int p, int a);
CWord* LastAlt(CEngine* e, int p);
// Each character of chars as a drop of its own, on the word / every alternative.
void DropEach(CEngine* e, int p, const char* chars);
void SlotDropEach(CEngine* e, int p, const char* chars);
void SlotDropGovernmentMarks(CEngine* e, int p);
void Keep(CEngine* e, int p, const char* chars);
bool IsPrep(CEngine* e, int p);
// The fixed text of the word's first translation is text.
bool FirstTextIs(CWord* w, const char* text);

// --- Word steps (clause_transfer_arguments.cpp, clause_transfer_complements.cpp) ------

WordEnd NominalSteps(CTransferPass& t);
WordEnd ValencyASteps(CTransferPass& t);
WordEnd ComplementSteps(CTransferPass& t);
// "como" at V between the level's object, or the noun right after the
// predicate (over a personal "a"), and an adjective or participle, the
// predicate governing it in its use with an object: "as" (Marca los mensajes
// como nuevos: as new; Lo considero como importante: I consider it as).
void ObjectPredicativeRole(CTransferPass& t);
// Inserts an empty "@" preposition at p (the argument moves to p + 1);
// registered marks the full insertion (case mark and word table). 1 when done.
int InsertEmptyPreposition(CTransferPass& t, int16_t p, bool full, bool objectMark);

}  // namespace clause_transfer

}  // namespace es_en
