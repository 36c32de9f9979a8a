// The words whose ending walk (the analysis of a word missing from the
// dictionary) offered only candidates that begin no entry of the dictionaries
// asked, with the answers the walk's filter had about the word before. It is
// kept for one translation request: the dictionaries asked may change between
// requests, so each request starts it empty, and outside a request nothing is
// kept or found. Bounded: one word a slot, a later word takes the slot over.
#pragma once

#include <cstdint>

namespace es_en {

class CEndingWalkMemo {
 public:
  static constexpr int kWordMax = 24;  // longer words are not kept

  // The filter's two tests of the word before: -1 not made, else the answer.
  struct View {
    int8_t clitic = -1;
    int8_t determiner = -1;
  };

  // Requests may nest: the memo lives from the outermost begin to its end.
  void BeginRequest();
  void EndRequest();

  // True when word (length characters) is kept; *view is what its walk asked.
  bool Find(const char* word, int length, View* view) const;
  void Add(const char* word, int length, View view);

 private:
  static constexpr int kSlots = 256;
  struct Slot {
    uint32_t request = 0;  // the request that kept it; 0 never
    int8_t length = 0;
    View view;
    char text[kWordMax] = {};
  };
  static int SlotOf(const char* word, int length);

  Slot slots_[kSlots];
  uint32_t request_ = 0;    // the open request's number; 0 between requests
  uint32_t lastRequest_ = 0;
  int depth_ = 0;
};

}  // namespace es_en
