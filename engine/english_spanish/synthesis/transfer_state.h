// The transfer's per-sentence state (transfer_state.cpp).
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Clears the transfer's per-sentence fields (at the start of the main pass).
void ResetTransferSentenceState(CEngine* engine);

}  // namespace en_es
