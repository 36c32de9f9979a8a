// Services of the group automata that the numeral and clock-time rules call,
// declared here until their owners land (with the owners' signatures). Each
// is defined weak in number_stand_ins.cpp with the most neutral answer; the
// owner's definition replaces it, and the owner then moves the declaration
// into its own header and deletes both entries here.
#pragma once

#include <cstdint>

class CEngine;

// The English tense of the verb at pos from its verb-form column. Stand-in:
// nothing changes.
void SetConditionalForm(CEngine* engine, int pos);
// The modal periphrasis of the verb at *pos with the verb before it.
// Stand-in: nothing changes.
void TranslateObligationModal(CEngine* engine, int16_t* pos);
