// Services of the transfer rules that the noun-group completion calls. Until
// their owners land, ng25_stand_ins.cpp holds weak stand-ins. Positions are
// 1-based word-list positions.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

// Moves the first clitic pronoun (type 'x') after the position to the group
// start; the stored group positions follow.
void MoveCliticBeforeGroup(CEngine* engine, int16_t& position, int16_t groupStart);
// Noun group record g after de and a noun group: compound marks or a joined
// compound; g moves back by two and end by the words deleted when joined.
void JoinDeCompoundNoun(CEngine* engine, int16_t& g, int16_t& end);

}  // namespace es_en
