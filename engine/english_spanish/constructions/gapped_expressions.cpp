/*
 * Matches an expression whose words may enclose a gap, such as a verb and its particle around an
 * object, and rewrites the token list when the match holds. GapMatch carries the state of one
 * call: Prepare counts head and gap words and builds two working entries, Accepts tests the gap
 * and the neighbouring words by the expression's type letter, and Rebuild edits the tokens. They
 * must run in that order, as each relies on fields set before it. Token indexes shift with
 * removals and insertions, so the rebuild steps keep h_, g_ and end in step with the list.
 */
#include "engine/english_spanish/constructions/gapped_expressions.h"

#include <cstring>
#include <memory>
#include <string>

#include "engine/english_spanish/constructions/gap_translation.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/pair_links.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

constexpr int16_t kPairMark = 1320;
constexpr int16_t kHeadMark = 1272;
constexpr int16_t kGapWordMark = 1217;

// strchr also finds the terminator, so without the first test a '\0', which At gives for a missing
// token, would count as a member of each set.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// Positions 1..27 become `head` followed by blanks.
void SetCodeHead(char* code, const char* head) {
  const size_t n = std::strlen(head);
  for (size_t k = 0; k < 27; ++k) code[k] = k < n ? head[k] : ' ';
}

// The long block of class c takes the template's first letters (26 '0').
void SetTemplateBlock(CEngine* engine, char* code, char c) {
  char* block = GetClassExtBlock(engine, code, c);
  const int16_t n = GetClassExtLength(c);
  // A block outside the code array is left alone, and the loop stops before the last element,
  // which is kept for the terminator.
  if (block == nullptr || block < code || block >= code + kCodeSize) return;
  for (int16_t k = 0; k < n && block + k < code + kCodeSize - 1; ++k) block[k] = k < 26 ? '0' : ' ';
}

// The rule state of one call.
class GapMatch {
 public:
  // The match starts at the engine's current word. The look-up record is used in place, not
  // copied, so Prepare's change of its type letter stays in the engine.
  GapMatch(CEngine* engine, PhraseWordSlot* parts, int16_t n)
      : e_(engine), parts_(parts), n_(n), m_(engine->currentWord), look_(&engine->lookupRecord) {}

  int16_t Run() {
    if (n_ < 2 || TokenAt(e_, m_) == nullptr) return 0;
    Prepare();
    // A refusal leaves here before the class's own token edits, which sit in Rebuild and its
    // helpers.
    if (!Accepts()) return 0;
    Rebuild();
    return 1;
  }

 private:
  // ---- word tests (a token past the list reads as a word without letters) --
  const char* Code(int i) {
    const CToken* t = TokenAt(e_, i);
    return t != nullptr ? t->code : kNoCode;
  }
  // p counts from 1 while the array counts from 0, so At(i, 7) reads code[6]. A missing token
  // gives '\0', which fails the In tests and the equality tests with a letter.
  char At(int i, int p) { return TokenAt(e_, i) != nullptr ? TokenAt(e_, i)->code[p - 1] : '\0'; }
  char Cat(int i) { return At(i, 1); }
  char Sub(int i) { return At(i, 2); }
  char RawKind(int i) { return TokenAt(e_, i) != nullptr ? TokenAt(e_, i)->rawClass : '\0'; }
  bool Exists(int i) { return TokenAt(e_, i) != nullptr; }
  bool Noun(int i) { return Exists(i) && IsNounCode(e_, Code(i)); }
  bool Pron(int i) { return Exists(i) && HasPronounClass(e_, Code(i)); }
  bool Adj(int i) { return Exists(i) && IsAdjectiveCode(e_, Code(i)); }
  bool PlainAdv(int i) { return Exists(i) && IsPlainAdverbCode(e_, Code(i)); }
  bool Adv(int i) { return Exists(i) && IsAdverbCode(e_, Code(i)); }
  bool Num(int i) { return Exists(i) && HasNumeralClass(e_, Code(i)); }
  bool Prep(int i) { return Exists(i) && HasPrepositionClass(e_, Code(i)); }
  bool T(int i) { return Exists(i) && HasClassT(e_, Code(i)); }
  bool R(int i) { return Exists(i) && HasClassR(e_, Code(i)); }
  bool Q(int i) { return Exists(i) && HasClassQ(e_, Code(i)); }
  bool O(int i) { return Exists(i) && HasClassO(e_, Code(i)); }
  bool P(int i) { return Exists(i) && HasParticipleClass(e_, Code(i)); }
  bool C3(int i) { return Exists(i) && HasClass3(e_, Code(i)); }
  bool NP(int i) { return Pron(i) || Noun(i); }
  bool AR(int i) { return PlainAdv(i) || R(i); }
  bool AT(int i) { return PlainAdv(i) || T(i); }
  // Gap word k (1-based).
  int W(int k) { return m_ + g_ + k - 1; }
  bool Type(const char* set) { return In(type_, set); }

  // ---- preparation (steps 1 to 6) --------------------------------------------
  void Prepare() {
    type_ = look_->code[14];
    if (type_ == 'a' && IsUpParticle()) {
      // 'A' shares the nominal gap rule of 'a', but Context lets it skip the test of the following
      // group when the entry is of class z or e and a subclass-1 word stands before it.
      type_ = 'A';
      look_->code[14] = 'A';
    }
    lastEnding_ = Ending(parts_[n_ - 1]);
    h_ = 0;
    // Slots with mark 0 are gap words, the others belong to the expression. Marks 1, 0, 0, 1 give
    // h_ = 2 and g_ = 1, so the gap is W(1) and W(2), at m_ + 1 and m_ + 2.
    for (int k = 0; k < n_; ++k) h_ += parts_[k].mark == 0 ? 1 : 0;
    g_ = 0;
    if (parts_[0].mark != 0)
      while (g_ < n_ - 1 && parts_[g_].mark != 0) ++g_;
    // The first sentence mark after the match decides. A '?' makes this a question if the head
    // also has b or r at position 7, and several gap rules then allow a subject as the first gap
    // word.
    for (int i = m_ + n_; Exists(i); ++i) {
      if (In(Cat(i), ".;:!?")) {
        question_ = Cat(i) == '?' && In(At(m_, 7), "br");
        break;
      }
    }
    // Working entries.
    e1_ = std::make_unique<DictEntryRecord>();
    e2_ = std::make_unique<DictEntryRecord>();
    InitDictEntryRecord(e1_.get());
    InitDictEntryRecord(e2_.get());
    MakeLiteralEntry(e_, "", e1_.get());
    MakeLiteralEntry(e_, "", e2_.get());
    CToken* head = TokenAt(e_, m_);
    std::string headword = std::string(head->sourceText).substr(0, 127);
    headword = (headword + " ").substr(0, 127);
    headword = (headword + look_->headword).substr(0, 127);
    CopyCut(e1_->headword, headword.c_str(), kHeadwordSize - 1);
    CopyCut(e2_->headword, look_->headword, kHeadwordSize - 1);
    e1_->dictNumber = e2_->dictNumber = look_->dictNumber;
    // The first entry starts from the text word's code. Unless both codes have '1' in second
    // place, the expression's code is laid over it and three elements of the text word are put
    // back.
    std::memcpy(e1_->code, head->code, kCodeSize);
    if (!(head->code[1] == '1' && look_->code[1] == '1')) {
      std::memcpy(e1_->code, look_->code, kUnpackedCodeSize);
      e1_->code[28] = head->code[28];
      e1_->code[29] = head->code[29];
      e1_->code[1231] = head->code[1231];
    }
    if (CToken* last = TokenAt(e_, m_ + n_ - 1)) std::memcpy(e2_->code, last->code, kCodeSize);
    e1_->code[kCodeSize - 1] = e2_->code[kCodeSize - 1] = '\0';
    sp_ = false;
    // A result of 3 does not yet prove a second part: "&#" with fixed paradigms gives 3 as well
    // but holds no text. sp_ therefore asks for a paradigm other than the fixed one, or for a
    // character besides '&' and '#'.
    if (SplitTranslationAtGap(e_, look_, e1_.get(), e2_.get()) == 3) {
      for (int k = 0; k < kVariants && e2_->paradigms[k] != 0 && !sp_; ++k) sp_ = e2_->paradigms[k] != kFixedParadigm;
      for (int k = 0; k < kTranslationMax + 1 && e2_->translation[k] != '\0' && !sp_; ++k)
        sp_ = e2_->translation[k] != '&' && e2_->translation[k] != '#';
    }
    if (head->code[3] == '8') {
      RemoveParticipleMark(e_, e1_->code);
      e1_->code[3] = '8';
      // The form keeps its side of 1000: 3 becomes 10 and 1003 becomes 1010.
      for (int k = 0; k < kVariants && e1_->paradigms[k] != 0; ++k)
        if (IsVerbParadigm(e_, e1_->paradigms[k])) e1_->forms[k] = e1_->forms[k] > 1000 ? 1010 : 10;
    }
    for (const char* c = look_->translation; *c != '\0'; ++c) homonyms_ += *c == '#' ? 1 : 0;
    // Starting value for types that no rule below decides: an empty gap passes and a filled one
    // fails.
    a_ = h_ == 0;
    l_ = 1;
    f_ = 0;
    x_ = 1;
    h0_ = h_;
  }

  // The look-up gives each slot the dictionary's word: the ending is what the
  // text word has beyond it.
  static std::string Ending(const PhraseWordSlot& part) {
    // Text "arms" with the dictionary word "arm" gives "s". A text word that does not begin with
    // the dictionary's word, or an empty dictionary word, gives no ending.
    const size_t n = strnlen(part.secondText, sizeof part.secondText);
    if (n == 0 || std::strncmp(part.text, part.secondText, n) != 0) return "";
    return std::string(part.text + n, strnlen(part.text + n, sizeof part.text - n));
  }

  // The headword's text after its gap mark is one of the up-particles.
  bool IsUpParticle() const {
    // The part after the last '}' is compared, or the whole headword when it has none. It must
    // match in full once leading blanks are skipped.
    const char* close = std::strrchr(look_->headword, '}');
    const char* rest = close != nullptr ? close + 1 : look_->headword;
    while (*rest == ' ') ++rest;
    for (const char* p : {"up", "down", "out", "back"})
      if (std::strcmp(rest, p) == 0) return true;
    return false;
  }

  // ---- acceptance (steps 2 and 7 to 17) --------------------------------------
  bool Accepts() {
    // An inflected last word has to be a noun: a plural ending needs 'm' as the first letter of
    // its noun block, other endings need 'e' or 's'. Without a block the letter is '\0' and the
    // match fails.
    if (!lastEnding_.empty()) {
      const int last = m_ + n_ - 1;
      if (!Noun(last)) return false;
      const char* block = GetClassBlockAt(e_, int16_t(last), 'n');
      const char letter = block != nullptr ? block[0] : '\0';
      const bool plural = lastEnding_ == "s" || lastEnding_ == "es" || lastEnding_ == "ies";
      if (plural ? letter != 'm' : !In(letter, "es")) return false;
    }
    // 7. Object group.
    if (Type("lqr")) {
      l_ = 0;
      if (h_ > 0) {
        // The group's end counts when it lies inside the gap; no group, or one that runs past the
        // gap, means a one-word object. With m_ + g_ = 4, h_ = 3 and a group ending at 5, the
        // object is 2 words long. h_ is narrowed to the object so that step 8 tests just that
        // part.
        const int end = g_laterRules.isGroupOfType(e_, 5, 3, int16_t(m_ + g_), 0, 0);
        h_ = l_ = (end != 0 && end < m_ + g_ + h_) ? int16_t(end - (m_ + g_) + 1) : int16_t(1);
      }
    }
    // 8. Nominal gap.
    ok_ = false;
    if (Type("abgjkopwA") || (Type("lqr") && h_ > 0)) {
      if (h_ == 0) {
        a_ = true;
      } else if (question_) {
        // In a question the last gap word must be a noun or pronoun, and the words before it are
        // tested one by one instead of as a group.
        a_ = NP(W(h_));
        for (int k = 1; a_ && k < h_; ++k) {
          const int w = W(k);
          a_ = T(w) || Adj(w) || Noun(w) || P(w) || Num(w) || O(w) || Cat(w) == 's' || C3(w);
        }
      } else if (Cat(W(1)) == 'f') {
        // The 'f' word is left out of the group test, which starts one word later. Alone in the
        // gap it passes.
        f_ = 1;
        x_ = 1;
        a_ = h_ == 1 || GroupLengthAt(e_, int16_t(m_ + g_ + 1), int16_t(m_ + g_ + h_ - 1), 1) != 0;
      } else {
        a_ = GroupLengthAt(e_, int16_t(m_ + g_), int16_t(m_ + g_ + h_ - 1), 1) != 0;
      }
      ok_ = a_ && h_ > 0;
    }
    // 9. The rest of the gap after the object.
    g0_ = g_;
    if (Type("lqr")) {
      a_ = false;
      if (ok_) {
        // Moves the window past the object so that W(1) is the first word after it: g_ = 1, l_ = 2
        // and h0_ = 3 become g_ = 3 and h_ = 1. The saved values come back once the adverbial and
        // predicative rules have run.
        g_ = int16_t(g_ + l_);
        h_ = int16_t(h0_ - l_);
      } else {
        h_ = h0_;
      }
    }
    if (Type("cdhilmrt")) AdverbialGap();
    if (type_ == 'f') {
      // In a question the group is tested from the word after the subject, otherwise from the
      // first gap word, up to the expression's last word.
      const int s = m_ + g_ + (question_ && NP(W(1)) ? 1 : 0);
      a_ = g_laterRules.isGroupOfType(e_, 0, 3, int16_t(s), int16_t(m_ + n_ - 1), 1) != 0;
    }
    if (Type("eq")) PredicativeGap();
    if (Type("lqr")) {
      h_ = h0_;
      g_ = g0_;
    }
    // These types take no gap words: with a filled gap a_ is still false from Prepare.
    if (Type("nv") && h_ == 0) a_ = true;
    if (type_ == 's') QuantityGap();
    if (type_ == 'u') {
      // The gap may hold one 'm' word with 'r' at position 7, after the subject if a question has
      // one. A gap that is empty, or holds just that subject, passes too.
      const int k = question_ && NP(W(1)) ? 2 : 1;
      a_ = h_ < k || (h_ == k && Cat(W(k)) == 'm' && At(W(k), 7) == 'r');
    }
    if (!a_) return false;
    // 16. Verb clash.
    if (f_ < h_) {
      // A leading 'f' word is stepped over, so the word tested against the head's class is the one
      // behind it. A gap made of that word alone has nothing to test.
      const int w = m_ + g_ + f_;
      const char c = Cat(m_), s = Sub(m_);
      if (c == 'i' || (In(c, "ve") && s == '1')) {
        if (In(Cat(w), "gz")) return false;
      } else if (c == 'v' && In(s, "25")) {
        if (In(Cat(w), "vy")) return false;
      } else if (In(c, "vz") && s == '6') {
        if (Cat(w) == 'z') return false;
      }
    }
    return Context();
  }

  // Accepts the gap by its exact length and word classes. Patterns that set l_ put the adverb's
  // place there, counted from 1, and f_ and x_ note an 'f' word and its place. The question
  // patterns begin with a subject, and the plain patterns below are tried in a question as well. A
  // gap that fits no pattern leaves a_ as it was.
  void AdverbialGap() {
    if (h_ == 0) {
      a_ = true;
      l_ = 0;
      return;
    }
    if (question_) {
      if (h_ == 1 && NP(W(1))) {
        a_ = true, l_ = 0;
      } else if (h_ == 2 && NP(W(1)) && AR(W(2))) {
        a_ = true, l_ = 2;
      } else if (h_ == 2 && NP(W(1)) && Cat(W(2)) == 'f') {
        a_ = true, f_ = 1, x_ = 2;
      } else if (h_ == 3 && NP(W(1)) && AR(W(2)) && Q(W(3))) {
        a_ = true, l_ = 2;
      } else if (h_ == 3 && NP(W(1)) && AT(W(2)) && AR(W(3))) {
        // Of the two words after the subject, the second is chosen if it has 'd' at position 4,
        // otherwise the first.
        a_ = true, l_ = At(W(3), 4) == 'd' ? 3 : 2;
      } else if (h_ == 3 && NP(W(1)) && Cat(W(2)) == 'f' && AR(W(3))) {
        a_ = true, f_ = 1, x_ = 2, l_ = 3;
      } else if (h_ == 4 && NP(W(1)) && Cat(W(2)) == 'f' && AR(W(3)) && Q(W(4))) {
        a_ = true, f_ = 1, x_ = 2, l_ = 3;
      } else if (h_ == 4 && NP(W(1)) && Cat(W(2)) == 'f' && AT(W(3)) && AR(W(4))) {
        a_ = true, l_ = At(W(4), 4) == 'd' ? 4 : 3;
      }
    }
    if (h_ == 1 && AR(W(1))) {
      a_ = true;
    } else if (h_ == 1 && Cat(W(1)) == 'f') {
      a_ = true, f_ = 1;
    } else if (h_ == 2 && AR(W(1)) && Q(W(2))) {
      a_ = true;
    } else if (h_ == 2 && AT(W(1)) && AR(W(2))) {
      a_ = true;
      if (At(W(2), 4) == 'd') l_ = 2;
    } else if (h_ == 2 && Cat(W(1)) == 'f' && AR(W(2))) {
      a_ = true, f_ = 1, l_ = 2;
    } else if (h_ == 3 && Cat(W(1)) == 'f' && AR(W(2)) && Q(W(3))) {
      a_ = true, f_ = 1, l_ = 2;
    } else if (h_ == 3 && Cat(W(1)) == 'f' && AT(W(2)) && AR(W(3))) {
      a_ = true, f_ = 1, l_ = At(W(3), 4) == 'd' ? 3 : 2;
    }
    // An '0r' word directly before a plain adverb gives way to it, so l_ moves on by one.
    if (l_ >= 1 && l_ < h_ && Cat(W(l_)) == '0' && Sub(W(l_)) == 'r' && PlainAdv(W(l_ + 1))) ++l_;
  }

  // Word tests of the predicative tables.
  bool PredLike(int w, bool q) {
    return Cat(w) == 's' || C3(w) || (Cat(w) == '0' && In(Sub(w), "sq")) || (q && Cat(w) == 'h');
  }
  bool NamedOrPlural(int w) { return In(RawKind(w), "PR") || (Cat(w) == 'n' && At(w, 5) == 's'); }
  bool CountLike(int w, bool q) {
    return Cat(w) == 's' || T(w) || (Cat(w) == '0' && In(Sub(w), "st")) || (q && Cat(w) == 'h') || Num(w);
  }

  // a_ is raised here but not cleared: with gap words it comes in false, and one matching pattern
  // is enough. Type 'q' also lets a class 'h' word open the phrase. The longest phrase is four
  // words, or five in a question with the subject counted.
  void PredicativeGap() {
    const bool q = type_ == 'q';
    if (h_ == 0) {
      a_ = true;
      return;
    }
    const int w1 = W(1), w2 = W(2), w3 = W(3), w4 = W(4), w5 = W(5);
    if (question_ && NP(w1)) {
      if (h_ == 1) a_ = true;
      if (h_ == 2 && (PredLike(w2, q) || NamedOrPlural(w2) || T(w2) || Adj(w2))) a_ = true;
      if (h_ == 3 && (((Cat(w2) == 's' || T(w2) || C3(w2)) && Adj(w3)) || (CountLike(w2, q) && NamedOrPlural(w3))))
        a_ = true;
      if (h_ == 4 && (Cat(w2) == 's' || T(w2)) && Adj(w3) && Adj(w4)) a_ = true;
      if (h_ == 5 && (Cat(w2) == 's' || T(w2)) && Adj(w3) && Adj(w4) && Adj(w5)) a_ = true;
    }
    if (h_ == 1 && (PredLike(w1, q) || NamedOrPlural(w1) || T(w1) || Adj(w1))) a_ = true;
    if (h_ == 2 && (((PredLike(w1, q) || T(w1) || Q(w1) || Adj(w1)) && (Adj(w2) || Q(w2))) ||
                    (Adv(w1) && (Adj(w2) || Q(w2))) || (CountLike(w1, q) && NamedOrPlural(w2))))
      a_ = true;
    if (h_ == 3 && (((PredLike(w1, q) || T(w1) || Adj(w1)) && Adj(w2) && Adj(w3)) || (T(w1) && Adv(w2) && Adj(w3))))
      a_ = true;
    if (h_ == 4 && (Cat(w1) == 's' || T(w1) || C3(w1) || Adj(w1)) && Adj(w2) && Adj(w3) && Adj(w4)) a_ = true;
  }

  void QuantityGap() {
    const int w1 = W(1), w2 = W(2), w3 = W(3);
    if (h_ == 0) a_ = true;
    if (h_ == 1) a_ = Adj(w1) || Num(w1) || Q(w1) || T(w1);
    if (h_ == 2)
      a_ = (Q(w1) && (Adj(w2) || Num(w2))) || (Num(w1) && Adj(w2)) || (T(w1) && (Adj(w2) || Num(w2)));
    // Longer gaps match no branch, so a_ keeps the false it got in Prepare.
    if (h_ == 3) a_ = T(w1) && Num(w2) && Adj(w3);
  }

  // 17.1: walking back over determiners, auxiliaries and small words, a
  // subclass-1 word is found.
  bool PrecedingVerb() {
    // The walk ends at token 1, so if it meets nothing but skipped words the answer is no.
    int i = m_ - 1;
    for (; i >= 1; --i) {
      const char c = Cat(i), s = Sub(i);
      if (In(c, "df\"")) continue;
      if (c == '0' && (In(s, "clrq") || (s == '9' && At(i, 9) != 'c') || (s == 's' && At(i, 5) == 't'))) continue;
      break;
    }
    return i >= 1 && Sub(i) == '1';
  }

  bool Context() {
    const bool z = type_ == 'A' && In(e1_->code[0], "ze") && PrecedingVerb();
    bool w = false;
    if (type_ == 'f' || z) {
      // An 'f' expression fails if its own last word opens a group. For both cases the look at
      // what follows the expression is left out.
      if (!z && GroupLengthAt(e_, int16_t(m_ + n_ - 1), -1, 2) != 0) return false;
    } else {
      // q is the length of the group right after the expression. The corrections below set it to 0
      // when that group ends in an 'm' word with 'r' at position 6, and to 1 for certain single
      // words that count as a group for types 'n', 'b' and 'i'.
      int q = GroupLengthAt(e_, int16_t(m_ + n_), -1, 4);
      if (Cat(m_ + n_ + q - 1) == 'm' && At(m_ + n_ + q - 1, 6) == 'r') q = 0;
      if (type_ == 'n' && q == 0 && Cat(m_ + n_) == 'j' && At(m_ + n_, 5) == 'H') q = 1;
      if (Type("bi") && q == 0 && Cat(m_ + n_) == 'g') {
        const char* block = GetClassExtBlockAt(e_, int16_t(m_ + n_), 'v');
        if (block != nullptr && block[9] != 'a') q = 1;
      }
      if (q > 0) {
        w = Cat(m_ + n_ + q) != 'v' && Cat(m_ + n_) != '\xAF';
        // With a group following, the first set fails outright, the second when the gap is filled,
        // and 'r' when the gap holds an object. Types 'b', 'i' and 'k' are the reverse and need a
        // group after them.
        if (Type("cehlnop") || (Type("ajqA") && h_ > 0) || (type_ == 'r' && ok_)) return false;
      } else if (Type("bik")) {
        return false;
      }
    }
    if ((type_ == 'n' || (type_ == 'a' && w)) && In(e1_->code[0], "ze") && PrecedingVerb()) return false;
    // 'r' is settled here: with an object in the gap it goes on as 'l', else as 'i'. Done before
    // the group test, an 'r' turned 'i' would fall under the rule that demands a following group.
    if (type_ == 'r') type_ = ok_ ? 'l' : 'i';
    // One 'f' word after the expression is stepped over, so that the verb tests below see the word
    // behind it.
    const int u = Cat(m_ + n_) == 'f' ? 1 : 0;
    const int after = m_ + n_ + u;
    const bool groupBefore = GroupLengthAt(e_, int16_t(m_ + n_ - 1), -1, 2) != 0;
    if (type_ == 'm' && Cat(after) != 'g') return false;
    if ((type_ == 'g' || (type_ == 'd' && groupBefore)) && IsFiniteVerbAt(e_, int16_t(after)) == 0 &&
        Cat(after) != 'g')
      return false;
    if (type_ == 't' && !Num(m_ + n_) && !In(At(m_ + n_, 1241), "tu\xED")) return false;
    if (type_ == 'v' && (Adj(m_ + n_) || P(m_ + n_))) return false;
    if (type_ == 'w' && groupBefore) return false;
    if (m_ > 1) {
      const int b = m_ - 1;
      const char c = Cat(b), s = Sub(b);
      const bool determiner = (c == '0' && s == 't') || (c == 't' && s == '0') || (c == 's' && At(b, 5) == 'p') ||
                              In(c, "ah") || (c == '0' && s == 'c') || In(RawKind(b), "PR");
      // After such a word a head that can be a noun is taken as one, so an expression that is not
      // itself a noun is refused.
      if (determiner && Noun(m_) && !IsNounCode(e_, look_->code)) return false;
    }
    // The token checked is the last gap word, or the word before the expression's last one when
    // the gap is empty. A missing token gives '\0' and fails.
    const char c29 = At(m_ + g_ + h_ - 1, kPosQuoteMark);
    return c29 == ' ' || c29 == '0';
  }

  // ---- the token rebuild -------------------------------------------------------
  // The export of token i, its word id left out (element 31).
  void Export(int i, DictEntryRecord* record) {
    InitDictEntryRecord(record);
    if (const CToken* t = TokenAt(e_, i)) t->ToDictEntryRecord(record);
    // The last slot can hold the word id after the export. It is cleared unless the slot before it
    // is filled.
    if (record->paradigms[kVariants - 2] == 0) record->paradigms[kVariants - 1] = 0;
  }
  // The entry replaces token i, which keeps its word id.
  void Write(int i, const DictEntryRecord& record, bool keepCase = true) {
    CToken* old = TokenAt(e_, i);
    if (old == nullptr) return;
    const int32_t id = old->wordId, start = old->startPosition;
    const int16_t end = old->endPosition;
    const char c30 = old->code[29];
    // These values are copied before AddWordFromLookup puts another token in this place; old must
    // not be used after that call.
    std::string text = old->tokenText, alt = old->altText;
    if (AddWordFromLookup(e_, record, int16_t(i)) == 0) return;
    if (CToken* made = TokenAt(e_, i)) {
      // The token keeps its place in the text.
      made->wordId = id;
      made->startPosition = start;
      made->endPosition = end;
      CopyCut(made->tokenText, text.c_str(), kTokenTextBufferSize - 1);
      CopyCut(made->altText, alt.c_str(), kTokenTextBufferSize - 1);
      made->code[29] = keepCase ? record.code[29] : c30;
    }
  }
  void Remove(int i) {
    if (Exists(i)) e_->wordList->RemoveWord(i);
  }
  char DLetter3(int i) {
    const char* block = GetClassBlockAt(e_, int16_t(i), 'd');
    return block != nullptr ? block[2] : '\0';
  }

  // Steps 16 to 23 of the rebuild: adjective objects, the gap's adverbs and
  // marks, a governed second part and the head marks.
  void RebuildGapMarks(std::unique_ptr<DictEntryRecord>& d, char c5, char c6, int end, bool removed, bool second,
                       bool governed) {
    // 16. An adjective object takes its adjective variants.
    if (Type("cd") && h_ > 0 && Exists(m_ + g_ + l_ - 1)) {
      const int a = m_ + g_ + l_ - 1;
      Export(a, d.get());
      if (HasEntryVariantMarker(e_, d.get(), '\x19') != 0) {
        FilterEntryVariantsByMarker(e_, d.get(), '\x19');
        // k counts the variants that the filter has left. With none left the token stays as it
        // was.
        int k = 0;
        while (k < kVariants && d->paradigms[k] != 0) ++k;
        if (k > 0) {
          // The + 1 undoes the - 1 of FirstAdjectiveParadigm and names the first adjective
          // paradigm itself.
          if (d->paradigms[k - 1] == kFixedParadigm) d->paradigms[k - 1] = int16_t(FirstAdjectiveParadigm() + 1);
          d->forms[k - 1] = 1;
          for (int j = k; j < kVariants; ++j) {
            if (j != kVariants - 1) d->paradigms[j] = 0;
            d->forms[j] = 0;
          }
          for (int j = 0; j < kCodeSize - 1; ++j) d->code[j] = j < 26 ? '0' : ' ';
          std::memcpy(d->code, "a0000000a", 9);
          d->code[36] = 'b';
          if (type_ == 'd') InflectEntryVariants(e_, d.get(), 1);
          Write(a, *d);
        }
      }
    }
    // 17. Adverbs in the gap.
    if (Type("dhilt") && l_ > 0) {
      const int a = m_ + g_ + l_ - 1;
      if (l_ > 1 && Cat(a) == '0' && Sub(a) == 'r' && Adv(a - 1) && In(DLetter3(a - 1), "cb")) {
        MakeAdverbAt(e_, int16_t(a - 1));
        if (CToken* t = TokenAt(e_, a - 1)) t->KeepHomonymsWithCodeChar("!");
      }
      if (Exists(a)) MakeAdverbAt(e_, int16_t(a));
    }
    // 18. Gap marks.
    for (int k = h_; k >= g_ && k >= 1; --k) SetCodeLetter(e_, m_ + g_ + k - 1, kGapWordMark, 'i');
    // Overwrites the 'i' just set at the same position when the expression's later words were
    // removed. RebuildHead has folded the head to one word, so g_ is at most 1 and the loop
    // reaches down to the first gap word.
    if (Type("di") && l_ > 0 && removed)
      for (int k = h_; k >= g_ && k >= 1; --k) SetCodeLetter(e_, m_ + g_ + k - 1, kGapWordMark, 'v');
    // 19. The adverbs of a 'c' gap move in front of the head, each token
    // with its own word id and case; the other words keep their order.
    int moved = 0;
    if (type_ == 'c' && h_ > 0) {
      for (int k = h_; k >= 1; --k) {
        // Each word moved to the front pushes those still to be visited one place right, hence +
        // moved. With head H at 5 and gap a, x, b (a and b adverbs), b goes to 5 first; x is then
        // found at 8 and a at 7, which moves to 5 too. The result is a, b, H, x, with H at 5 + 2.
        const int t = m_ + g_ + k - 1 + moved;
        if (!Adv(t) || At(t, 4) == 'd') continue;
        for (int j = t; j > m_; --j) e_->wordList->Swap(j, j - 1);
        ++moved;
      }
    }
    // The head now stands after the moved adverbs; its marks go there, not
    // to the first adverb.
    const int head = m_ + moved;
    // 20. A governed second part.
    if (governed && Exists(m_ + h_ + 1)) {
      // The swaps of step 19 stay inside the head and the gap, so the second part is still at m_ +
      // h_ + 1.
      const int s2 = m_ + h_ + 1;
      if (Cat(s2) == 'a' && At(s2, 3) == 'r') SetCodeLetter(e_, s2, 8, look_->code[8]);
      g_laterRules.copyGovernmentPairs(e_, look_->code, TokenAt(e_, s2)->code, Type("bi") ? 't' : 'i', Cat(s2));
      if (In(c5, "dy") && c6 == 'y' && Type("cfq")) {
        SetCodeLetter(e_, s2, 6, '\xA4');
        // The head gives up its letters at 5 and 6 once the second part has its own mark at 6, so
        // the government is not stated on both.
        SetCodeLetter(e_, head, 5, '0');
        SetCodeLetter(e_, head, 6, '0');
      } else if (Type("hi")) {
        const char c10 = look_->code[9];
        char a = c6 == 'y' ? 'i' : c6 == 'x' ? 'e' : c6 == 'h' ? 'b' : '0';
        if (IsDymh45DLetter(e_, c5) == 0) a = '0';
        const char b = In(c10, "tczp") ? 'n' : In(c10, "gjhia") ? 'g' : '0';
        // a comes from the expression's letters 5 and 6, b from its letter 10; one alone is used
        // as it is, and both together become 'h'. Letters d, y and t give a = 'i' and b = 'n', so
        // 'h'. With '0' at position 10 the result is 'i'.
        SetCodeLetter(e_, s2, 6, b == '0' ? a : a == '0' ? b : 'h');
      }
    }
    // 21.
    if (type_ == 'b' && c5 == 'g' && Cat(m_ + h_ + 1) == 'p') SetCodeLetter(e_, m_ + h_ + 1, 9, 'g');
    // 22. Pair number.
    if (sp_ && homonyms_ > 1) {
      // The number is drawn once and written to both tokens, so the two halves of a translation
      // with several homonyms carry the same link.
      const char link = char(NextPairLink(e_));
      SetCodeLetter(e_, head, kPairMark, link);
      SetCodeLetter(e_, m_ + h_ + 1, kPairMark, link);
    }
    // 23. Head marks.
    SetCodeLetter(e_, head, kHeadMark, '1');
    if (second) SetCodeLetter(e_, m_ + h_ + 1, kHeadMark, '2');
    if (Exists(m_ + end) && Prep(m_ + end)) SetCodeLetter(e_, m_ + end, kHeadMark, 'p');
    // Releases what d holds, while the record object stays with the caller's pointer. Nothing may
    // read d's contents after this.
    FreeDictEntryRecord(d.get());
  }

  // Steps 11 to 23 of the rebuild: the combined entry into the head, the
  // second part, the gap's adverbs and marks.
  void RebuildHead(std::unique_ptr<DictEntryRecord>& d, char c5, char c6, bool prep, int end, bool removed) {
    // 11. The combined entry into the head.
    if (type_ == 'b' && e1_->code[2] == 'r') e1_->code[2] = '0';
    // The false keeps the text word's own element 29 instead of the entry's.
    Write(m_, *e1_, false);
    if (g_ > 1) {
      // The span is passed on while the tokens still exist, and removal runs from the back so that
      // the indexes still to be visited stay valid. With g_ = 2 and end = 4 this leaves g_ = 1 and
      // end = 3.
      InheritTokenSpan(e_, m_, m_ + g_ - 1);
      for (int k = m_ + g_ - 1; k > m_; --k) Remove(k);
      end -= g_ - 1;
      g_ = 1;
    }
    // 12. The first noun after the gap gives the noun letter.
    char nounLetter = 'e';
    int nounAt = 0;
    if (Type("cfq")) {
      for (int i = h_ > 0 ? g_ + h_ : 1; i <= end - 1; ++i) {
        if (!Noun(m_ + i)) continue;
        Export(m_ + i, d.get());
        if (const char* block = GetClassBlock(e_, d->code, 'n')) nounLetter = block[0];
        nounAt = m_ + i;
        break;
      }
    }
    // 13. The second part after the gap.
    bool second = false, governed = false;
    // s is the first token after the gap, or the one after the head when the gap is empty.
    const int s = m_ + (h_ > 0 ? g_ + h_ : 1);
    if (sp_) {
      if (Exists(s) && Exists(m_ + end - 1))
        e_->wordInfo.MergeSpans(TokenAt(e_, s)->wordId, TokenAt(e_, m_ + end - 1)->wordId);
      // One token must remain at s for the second part to overwrite. With g_ = 1, h_ = 2 and end =
      // 5, two tokens follow the gap, so one is removed.
      const int times = h_ > 0 ? end - (g_ + h_ + 1) : end - 2;
      for (int k = 0; k < times; ++k) Remove(s);
      bool adjective = false;
      for (int k = 0; k < kVariants && e2_->paradigms[k] != 0; ++k)
        adjective = adjective || IsAdjectiveParadigm(e_, e2_->paradigms[k]);
      if (Type("hi") || adjective) {
        // A 'b' expression that ends in a preposition keeps the code of its last word, copied in
        // Prepare, and stays ungoverned, so step 20 passes it by.
        if (!(type_ == 'b' && prep)) {
          SetCodeHead(e2_->code, "a0000000a");
          SetTemplateBlock(e_, e2_->code, 'a');
          if (prep && type_ != 'h') e2_->code[2] = 'r';
          e2_->code[1290] = 'a';
          for (int k = 1; k <= h_; ++k) {
            if (!Adv(W(k)) || (Cat(W(k)) == '0' && Sub(W(k)) == '\xA8')) continue;
            if (k > 1 && Cat(W(k)) == '0' && Sub(W(k)) == 'r' && Adv(W(k - 1)) && In(DLetter3(W(k - 1)), "cb"))
              TokenAt(e_, W(k - 1))->KeepHomonymsWithCodeChar("!");
            MakeAdverbAt(e_, int16_t(W(k)));
            if (k > 1 && At(W(k), 1327) == 'v' && CodeHeadEquals(Code(W(k - 1)), "t00e", 2) != 0)
              TokenAt(e_, W(k))->PrefixAllTranslations("un ");
          }
          governed = true;
        }
      } else {
        SetCodeHead(e2_->code, "d0000000");
        SetTemplateBlock(e_, e2_->code, 'a');
      }
      e2_->code[1310] = look_->code[11];
      Write(m_ + h_ + 1, *e2_, false);
      second = true;
    } else if (type_ == 'f') {
      // The noun of the gap is repeated as a noun in the expression's last word.
      Export(nounAt != 0 ? nounAt : m_ + end - 1, d.get());
      // d holds the noun found in step 12, or the last word if none was found. It was exported
      // before the removals below, which can drop that token.
      MakeNounEntry(e_, d.get(), 0);
      if (m_ + (h_ > 0 ? g_ + h_ : 0) != m_ + end - 1) InheritTokenSpan(e_, m_ + (h_ > 0 ? g_ + h_ : 0), m_ + end - 1);
      const int times = h_ > 0 ? end - (g_ + h_ + 1) : end - 2;
      for (int k = 0; k < times; ++k) Remove(s);
      Write(s, *d);
    }
    // 14. A noun second part.
    if (second && Type("cfqs")) {
      // Reads back the token that step 13 has just written, so the noun code is built on the
      // finished entry.
      Export(m_ + h_ + 1, d.get());
      const int16_t adjective = FirstAdjectiveParadigm();
      bool allAdjective = true;
      for (int k = 0; k < kVariants; ++k) allAdjective = allAdjective && d->paradigms[k] >= adjective;
      if (!allAdjective) {
        if (IsNounCode(e_, d->code)) {
          SelectNounClass(e_, d->code);
        } else {
          SetCodeHead(d->code, "n00ec000o");
          if (prep) d->code[2] = 'r';
          // The letter of the noun found in step 12 replaces the template's; it is 'e' when no
          // noun was found.
          d->code[3] = nounLetter;
          SetTemplateBlock(e_, d->code, 'n');
        }
        if (type_ == 'c' || HasEntryVariantMarker(e_, e1_.get(), 'X') != 0) g_laterRules.setBlockClassLetter(e_, d->code, 'X', 1);
        governed = true;
        Write(m_ + h_ + 1, *d);
      }
    }
    // 15. An adverb second part.
    if (second && Type("jkp")) {
      Export(m_ + h_ + 1, d.get());
      SetCodeHead(d->code, "d0000000");
      // Turns step 20 off, so the adverb receives none of the expression's government letters.
      governed = false;
      Write(m_ + h_ + 1, *d);
    }
    RebuildGapMarks(d, c5, c6, end, removed, second, governed);
  }

  void Rebuild() {
    auto d = std::make_unique<DictEntryRecord>();
    // The head's own entry is saved before Write replaces it. In the checks below d stands for the
    // text word and e1_ for the expression.
    Export(m_, d.get());
    // 2.1: a verb before a conjunction and an adjective that opens no group
    // is repeated after the conjunction. The copy takes no word id from the
    // export, so no two tokens share a record.
    if (IsVerbFormCode(e_, d->code) != 0 && IsVerbFormCode(e_, e1_->code) == 0 && Type("cdh") &&
        Cat(m_ + n_) == 'c' && Adj(m_ + n_ + 1) && !(Cat(m_ + n_ + 1) == '0' && Sub(m_ + n_ + 1) == 'p') &&
        g_laterRules.isGroupOfType(e_, 3, 3, int16_t(m_ + n_ + 1), 0, 0) == 0) {
      if (CToken* made = NewTokenFromEntry(*d, e_->scanPos, 'W')) {
        made->lookupMark = 1;
        made->wordId = -1;
        made->endPosition = TokenAt(e_, m_)->endPosition;
        e_->wordList->InsertToken(m_ + n_ + 1, made);
      }
    }
    // 2.2: a leading auxiliary of the gap leaves the list.
    if (IsVerbFormCode(e_, d->code) != 0 && IsVerbFormCode(e_, e1_->code) == 0 && f_ != 0 &&
        (x_ == h_ || Type("ch"))) {
      const int aux = m_ + g_ + x_ - 1;
      if (aux > m_ && Exists(aux)) {
        // The left neighbour takes over the span before the token goes. h_ and n_ then shrink with
        // the list, because the later indexes are built from them.
        InheritTokenSpan(e_, aux - 1, aux);
        Remove(aux);
        --h_;
        --n_;
        e1_->code[26] = At(m_, 27) == ' ' ? '2' : ' ';
      }
    }
    const char c5 = look_->code[4], c6 = look_->code[5];
    // Asked after step 2.2, since n_ may have shrunk and the last word is found through it.
    bool prep = Prep(m_ + n_ - 1);
    // 4. The preposition of a 'k' expression takes the Spanish preposition
    // that the combined entry governs; an empty adverb token takes its place
    // inside the expression.
    if (type_ == 'k' && prep) {
      const int p = m_ + n_ - 1;
      char letter = Cat(p) == '=' ? '=' : At(p, 5);
      // The letter is the key for the government look-up. An 'l' with 'u' behind it is read as
      // 'g', an 's' without 'k' at position 7 as '0', and '0' means that the preposition is not
      // replaced.
      if (letter == 'l' && At(p, 6) == 'u') {
        letter = 'g';
      } else if (letter == 's' && At(p, 7) != 'k') {
        letter = '0';
      }
      const auto find = g_readingHooks.findGovernmentPair;
      const int16_t pair = find != nullptr ? find(e_, e1_->code, static_cast<unsigned char>(letter)) : 0;
      auto r0 = std::make_unique<DictEntryRecord>();
      std::string text(1025, '\0');
      int16_t value = 0;
      // The pair packs the letter in its high byte and the preposition's code in its low byte:
      // 0x6761 fits the letter 'g' and hands 'a' to getSpanishPreposition. Another letter in the
      // high byte means the look-up did not answer this key.
      if (letter != '0' && char((pair >> 8) & 0xFF) == letter &&
          g_laterRules.getSpanishPreposition(e_, char(pair & 0xFF), &value, text.data()) != 0) {
        Export(p, r0.get());
        r0->code[4] = '0';
        CopyCut(r0->translation, (std::string(text.c_str()) + "#").c_str(), kTranslationSize - 1);
        r0->paradigms[0] = kFixedParadigm;
        r0->forms[0] = 0;
        r0->paradigms[1] = 0;
        r0->forms[1] = 0;
        Write(p, *r0);
        FreeDictEntryRecord(r0.get());
      }
      InitDictEntryRecord(r0.get());
      MakeLiteralEntry(e_, "", r0.get());
      SetCodeHead(r0->code, "d0000000");
      for (int k = 27; k < 30; ++k) r0->code[k] = ' ';
      // Going in at p, the empty adverb pushes the preposition to p + 1 and out of the n_ words.
      // Step 8 can then remove the adverb and leave the preposition standing.
      if (CToken* made = NewTokenFromEntry(*r0, e_->scanPos, 'W')) {
        made->wordId = -1;
        made->endPosition = TokenAt(e_, p)->endPosition;
        e_->wordList->InsertToken(p, made);  // a refused token is deleted by the list
      }
      // Asked again, because an insertion has put another token at p.
      prep = Prep(p);
      FreeDictEntryRecord(r0.get());
    }
    // 5.
    if (type_ == 'b' && Cat(m_ + n_) == 'g' && e1_->code[4] == 'g') {
      // This has to come before step 8, which drops the later words of a 'g' expression without a
      // second part but leaves those of a 'b' expression.
      type_ = 'g';
      e1_->code[4] = 'j';
    } else if (type_ == 'g' && Cat(m_ + n_) == 'g') {
      SetCodeLetter(e_, m_ + n_, 1321, 'i');
      SetCodeLetter(e_, m_ + n_, 1147, 'g');
    }
    if (look_->code[0] == 'z' && look_->code[1] == '0' && h_ > 0) e1_->code[3] = 'r';
    e_->tokenCase = At(m_, kPosCaseLetter);
    e_->tokenClass = RawKind(m_);
    // 8. The expression's own words after the gap.
    int end = n_;
    bool removed = false;
    // For these types, words after the gap that have no translation of their own leave the list,
    // and their spans pass to the last gap word, or to the head when the gap is empty. After this
    // step end, not n_, counts the expression's tokens.
    if (!sp_ && Type("Aadegiklmnoquvw")) {
      removed = true;
      if (h_ > 0) {
        end = g_ + h_;
        for (int k = m_ + n_ - 1; k >= m_ + end; --k) {
          InheritTokenSpan(e_, m_ + end - 1 >= m_ + g_ ? m_ + g_ + h_ - 1 : m_, k);
          Remove(k);
        }
      } else {
        // The head spans up to the last removed word with a record: the
        // empty adverb token of a 'k' preposition has none.
        int last = m_ + n_ - 1;
        while (last > m_ + 1 && TokenAt(e_, last) != nullptr && TokenAt(e_, last)->wordId <= 0) --last;
        InheritTokenSpan(e_, m_, last);
        for (int k = m_ + n_ - 1; k > m_; --k) Remove(k);
        g_ = 1;
        end = 1;
      }
    }
    // 9. Gap words.
    if (Type("eu")) {
      // Back to front, so that W(k) still points at the right token after each removal.
      for (int k = h_; k >= 1; --k) Remove(W(k));
      end -= h_;
      h_ = 0;
    } else if (type_ == 'd') {
      for (int k = 1; k <= h_; ++k) {
        const int w = W(k);
        if (Cat(w) != '0' || Sub(w) != 'r') continue;
        if (k > 1 && Adv(W(k - 1)) && In(DLetter3(W(k - 1)), "cb")) TokenAt(e_, W(k - 1))->KeepHomonymsWithCodeChar("!");
        KeepAdverbTranslations(e_, int16_t(w));
        SetCodeHead(TokenAt(e_, w)->code, "d0000000");
      }
    } else if (removed && h_ > 0 && Adv(W(h_))) {
      char* block = GetClassBlockAt(e_, int16_t(W(h_)), 'd');
      if (block != nullptr && In(block[2], "gcbdmwkt")) block[2] = '0';
    }
    // 10. "so much" as the last object words.
    if ((h_ == 2 || h_ == 3) && Type("cd") && SoMuchAt(m_ + g_ + l_ - 1)) {
      const int first = m_ + g_ + l_ - 1;
      InheritTokenSpan(e_, first, first + 1);
      // "much" takes the record of "so"; "so" leaves without marking it removed.
      TokenAt(e_, first + 1)->wordId = TokenAt(e_, first)->wordId;
      TokenAt(e_, first)->wordId = -1;
      Remove(first);
      // After the removal "much" stands at first, so its entry is the one exported here; headword,
      // translation and code are then replaced by those of the pair.
      Export(first, d.get());
      CopyCut(d->headword, "so much", kHeadwordSize - 1);
      d->paradigms[0] = int16_t(FirstAdjectiveParadigm() + 1);
      d->forms[0] = 1;
      d->paradigms[1] = 0;
      d->forms[1] = 0;
      CopyText(d->translation, "tant#");
      SetCodeHead(d->code, "a0000000a");
      d->code[36] = 'b';
      SetTemplateBlock(e_, d->code, 'a');
      d->dictNumber = -3;
      Write(first, *d);
      // Both counts follow the list; otherwise the second part would be looked for one token too
      // far on.
      --h_;
      --end;
    }
    RebuildHead(d, c5, c6, prep, end, removed);
  }

  bool SoMuchAt(int i) {
    const CToken* a = TokenAt(e_, i);
    const CToken* b = TokenAt(e_, i + 1);
    // The comparison is exact, so a capital letter in either word stops the match.
    return a != nullptr && b != nullptr && std::strcmp(a->tokenText, "so") == 0 &&
           std::strcmp(b->tokenText, "much") == 0;
  }
  int16_t FirstAdjectiveParadigm() {
    // Gives one less than the first adjective paradigm, and the entries built in steps 10 and 16
    // add the 1 back. If 1 to 1999 hold none, the result 600 makes them use 601.
    for (int16_t p = 1; p < 2000; ++p)
      if (IsAdjectiveParadigm(e_, p)) return int16_t(p - 1);
    return 600;
  }

 public:
  ~GapMatch() {
    // Run can return before Prepare has created the entries, so both pointers may be null here.
    // The records' contents are released by hand, as the smart pointers free just the record
    // objects.
    if (e1_) FreeDictEntryRecord(e1_.get());
    if (e2_) FreeDictEntryRecord(e2_.get());
  }

 private:
  static constexpr const char* kNoCode = "";
  CEngine* e_;
  // Read in Prepare alone: once Rebuild adds or drops tokens, these slots no longer line up with
  // the list.
  PhraseWordSlot* parts_;
  int n_;
  int m_;
  LookupRecord* look_;
  // The letter that selects the rules. Prepare may turn 'a' into 'A', Context turns 'r' into 'l'
  // or 'i', and Rebuild may turn 'b' into 'g', so a test's result depends on where it stands.
  char type_ = 0;
  std::string lastEnding_;
  // h_ is the number of gap words and g_ the number of head words before them. Accepts narrows
  // both to a part of the gap for some types, and h0_ and g0_ hold the values to restore.
  int h_ = 0, g_ = 0, h0_ = 0, g0_ = 0;
  // a_ says whether the gap fits the type, ok_ whether a nominal group was accepted in it, and sp_
  // whether the translation has a second part after the gap.
  bool question_ = false, a_ = false, ok_ = false, sp_ = false;
  // l_ is the length of the object or the place of the adverb, depending on the type. f_ is 1 once
  // a rule has noted an 'f' word, and x_ is that word's place in the gap, counted from 1.
  int l_ = 1, f_ = 0, x_ = 1;
  int homonyms_ = 0;
  std::unique_ptr<DictEntryRecord> e1_, e2_;
};

}  // namespace

int16_t IsDymh45DLetter(CEngine*, char letter) { return In(letter, "dymh45D") ? 1 : 0; }

int16_t IsVerbFormCode(CEngine*, const char* code) {
  if (code == nullptr) return 0;
  const char c = code[0], s = code[1];
  if (In(c, "ivgz") && s == '1') return 1;
  if (c == 'v' && In(s, "2345")) return 1;
  if (In(c, "vg") && s == '6') return 1;
  // b or r at position 7 is enough whatever the class. Element 6 is read when the class tests
  // fail, so the code must hold at least seven elements.
  return In(code[6], "br") ? 1 : 0;
}

// Returns the length in words of a group that starts at a, or 0. Modes 2 and 4 let the group test
// find the end and ignore b: a = 7 with a last word at 9 gives 3. In the other modes b is the
// index of the last word, the range a to b must form a group as a whole, and an odd mode asks for
// a different kind of group than an even one.
int16_t GroupLengthAt(CEngine* engine, int16_t a, int16_t b, int16_t mode) {
  if (TokenAt(engine, a) == nullptr) return 0;
  if (mode == 2 || mode == 4) {
    const int last = g_laterRules.isGroupOfType(engine, mode == 2 ? 3 : 4, 3, a, 0, mode == 2 ? 0 : 0x1000);
    return last != 0 ? int16_t(last - a + 1) : int16_t(0);
  }
  if (b == -1) {
    // With b = -1 the end is open: lengths 1 to 5 are tried in turn and the shortest group wins.
    // The search also stops where the list ends.
    for (int n = 1; n <= 5 && TokenAt(engine, a + n - 1) != nullptr; ++n)
      if (GroupLengthAt(engine, a, int16_t(a + n - 1), mode) != 0) return int16_t(n);
    return 0;
  }
  if (TokenAt(engine, b) == nullptr || b < a) return 0;
  return g_laterRules.isGroupOfType(engine, (mode & 1) != 0 ? 1 : 0, 3, a, b, 0) != 0 ? int16_t(b - a + 1) : int16_t(0);
}

int16_t MatchGappedExpression(CEngine* engine, PhraseWordSlot* parts, int16_t count, int16_t) {
  if (engine == nullptr || parts == nullptr || engine->wordList == nullptr) return 0;
  // The engine's current word and look-up record must be set before this call, as the match reads
  // both. 1 means the tokens have been rewritten, so indexes the caller kept beyond the current
  // word may be out of date.
  GapMatch match(engine, parts, count);
  return match.Run();
}

}  // namespace en_es
