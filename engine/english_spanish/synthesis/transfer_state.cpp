// The transfer's per-sentence reset, called by the main pass.
#include "engine/english_spanish/synthesis/transfer_state.h"
#include "engine/english_spanish/core/engine.h"

namespace en_es {

void ResetTransferSentenceState(CEngine* engine) { ResetSentenceTransfer(engine); }

}  // namespace en_es
