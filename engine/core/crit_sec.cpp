/*
 * Passes Enter and Leave straight to a recursive mutex allocated at construction.
 */
#include "engine/core/crit_sec.h"

namespace zelvo {

CCritSec::CCritSec() : mutex_(std::make_unique<std::recursive_mutex>()) {}

CCritSec::~CCritSec() = default;

void CCritSec::Enter() { mutex_->lock(); }

void CCritSec::Leave() { mutex_->unlock(); }

}  // namespace zelvo
