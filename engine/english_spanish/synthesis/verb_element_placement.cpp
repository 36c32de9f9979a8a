// Word order inside a verb element.
#include "engine/english_spanish/synthesis/verb_element_placement.h"

#include <algorithm>
#include <vector>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/synthesis/clause_transfer_access.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/word_moves.h"

namespace en_es {

using namespace record_access;
using namespace clause_access;

namespace {

constexpr int kPosPlacement = 1101;
constexpr unsigned char kOpenQuestionCode = 0xA8;

// Where a word goes. The two front moves differ only in where inside the
// front block the word lands: marked words go to its very front, auxiliaries
// behind the words already there.
enum class Move { kStay, kNone, kDefault, kFront, kFrontAux, kBehind };

bool Unset(unsigned char m) { return m == '0' || m == ' '; }

bool HasVerbForm(const CEngine* e, int16_t i) {
  const WordRecord& r = Rec(e, i);
  for (int s = 0; s < kWordArraySize - 1; ++s)
    if (r.paradigms[s] > VerbBase() && r.paradigms[s] < VerbEnd()) return true;
  return false;
}

// Verb words, '0' words of subclass 'r' or 0xA8 and quotes hold their place.
// So do the particle to, which stays with its infinitive, and a negative
// adverb ('f' at 3), which the negation reads where it stands ("did not
// eat": no comió), and an auxiliary made an adverb by the question
// inversion that still prints its verb form ("have you eaten": ha comido).
bool HoldsPlace(const CEngine* e, int16_t i) {
  const unsigned char c = Cat(e, i);
  return In(c, "vigez=") || c == '"' || (c == '0' && (Sub(e, i) == 'r' || Sub(e, i) == kOpenQuestionCode)) ||
         (c == 'd' && At(e, i, 3) == 'f') || HasVerbForm(e, i);
}

class Placer {
 public:
  Placer(CEngine* e, int16_t front, int16_t head) : e_(e), front_(front), head_(head) {
    for (int16_t w = front; w <= head; ++w) order_.push_back(w);
    defaultBehindHead_ = Unset(At(e, head, 6)) && Unset(At(e, head, kPosVerbChainMark));
  }

  void Run() {
    for (int16_t w = int16_t(head_ - 1); w >= front_; --w) {
      const Move m = Decide(w);
      if (m == Move::kNone) last_ = Move::kNone;
      if (m != Move::kStay && m != Move::kNone) Apply(w, m);
      previous_ = w;
    }
    Commit();
  }

  VerbElementPlacement Result() const {
    return {int16_t(front_ + IndexOf(head_)), int16_t(front_ + moved_)};
  }

 private:
  // 'l': the default place under a verb chain, behind an infinitive, else
  // the front.
  Move ByHead() const {
    if (!Unset(At(e_, head_, kPosVerbChainMark))) return Move::kDefault;
    return Cat(e_, head_) == 'i' ? Move::kBehind : Move::kFront;
  }

  Move ByMark(unsigned char mark) const {
    switch (mark) {
      case 'x': return Move::kStay;
      case 'R': return Move::kBehind;
      case 'L': return Move::kFront;
      case 'l': return ByHead();
      default: return Move::kNone;
    }
  }

  Move FollowLast() const { return last_ == Move::kNone ? Move::kStay : last_; }

  // The first comma of a pair (walking backwards) goes by the word before it.
  Move ByWordBefore(int16_t w) const {
    const Move m = ByMark(At(e_, w - 1, kPosPlacement));
    if (m != Move::kNone) return m;
    if (Cat(e_, w - 1) == 'f' || HoldsPlace(e_, int16_t(w - 1))) return Move::kStay;
    return Move::kDefault;
  }

  Move Decide(int16_t w) {
    const Move marked = ByMark(At(e_, w, kPosPlacement));
    if (marked != Move::kNone) return marked;
    switch (Cat(e_, w)) {
      case 'f':
        if (previous_ != 0 && Cat(e_, previous_) == 'd' && At(e_, previous_, 5) == 'q') return FollowLast();
        return Move::kFrontAux;
      case 'c': return FollowLast();
      case ',': return (++commas_ % 2 == 1) ? ByWordBefore(w) : FollowLast();
      default: break;
    }
    if (HoldsPlace(e_, w)) return Move::kNone;
    return Move::kDefault;
  }

  int IndexOf(int16_t id) const {
    return int(std::find(order_.begin(), order_.end(), id) - order_.begin());
  }

  void Apply(int16_t w, Move m) {
    order_.erase(order_.begin() + IndexOf(w));
    int at = 0;
    switch (m) {
      case Move::kBehind: at = IndexOf(head_) + 1; break;
      case Move::kFront: at = 0; ++moved_; break;
      case Move::kFrontAux: at = moved_++; break;
      default:
        // The next word sent to the default place goes in front of the last.
        at = lastDefault_ != 0 ? IndexOf(lastDefault_) : IndexOf(head_) + (defaultBehindHead_ ? 1 : 0);
        lastDefault_ = w;
        break;
    }
    order_.insert(order_.begin() + at, w);
    last_ = m;
  }

  // The records take the order worked out above.
  void Commit() {
    const int n = int(order_.size());
    // By original offset where a record stands now; by place whose it is.
    std::vector<int16_t> where(static_cast<size_t>(n));
    std::vector<int16_t> at(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) where[size_t(i)] = at[size_t(i)] = int16_t(i);
    for (int p = 0; p < n; ++p) {
      const int id = order_[size_t(p)] - front_;
      const int from = where[size_t(id)];
      if (from == p) continue;
      SwapWords(e_, int16_t(front_ + p), int16_t(front_ + from));
      const int displaced = at[size_t(p)];
      std::swap(at[size_t(p)], at[size_t(from)]);
      where[size_t(id)] = int16_t(p);
      where[size_t(displaced)] = int16_t(from);
    }
  }

  CEngine* e_;
  int16_t front_;
  int16_t head_;
  std::vector<int16_t> order_;  // original indexes in their new order
  bool defaultBehindHead_ = true;
  Move last_ = Move::kNone;
  int16_t lastDefault_ = 0;
  int16_t previous_ = 0;
  int moved_ = 0;
  int commas_ = 0;
};

}  // namespace

VerbElementPlacement PlaceVerbElementWords(CEngine* e, int16_t k) {
  const int16_t F = GetElementStart(e, k);
  const int16_t H = Head(e, k);
  if (!Valid(e, F) || !Valid(e, H) || F > H || !AtIn(e, H, 1, "vig")) return {};
  int16_t front = F;
  if (AtIn(e, F, 1, "jp") && front < H) {
    ++front;
    if (Cat(e, H) == 'i' && Cat(e, front) == '=' && front < H) ++front;
  }
  Placer placer(e, front, H);
  placer.Run();
  return placer.Result();
}

}  // namespace en_es
