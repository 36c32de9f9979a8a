// Noun-group word order: modifiers after the head move in front of it
// (phase 1), then ordinal-like adjectives go right after the determiners
// (phase 2): "casa blanca" gives "white house", "los tres ultimos dias" "the
// last three days".
#include <cstring>

#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/group_words.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

using namespace transfer;

namespace {

constexpr char kQuote = '"';
// Marks of readings that are not wanted once a modifier stands before its noun.
constexpr char kMovedWordMarks[] = "\x1C^]\x07\x0B\x0C=}\xBC";

struct Group {
  CEngine* e;
  int16_t p;
  int16_t f;
  int16_t& head;
  int16_t last;

  CWord* At(int i) const { return Alt(e, p, i); }
  char ClassLetter(int i) const { return WordGetClassLetter(e, At(i)); }
  bool Separator(int i) const { return At(i) != nullptr && WordIsSeparator(e, At(i)); }
  bool Participle(int i) const { return At(i) != nullptr && WordIsParticiple(e, At(i)); }
  bool Adjective(int i) const { return At(i) != nullptr && WordIsAdjective(e, At(i)); }
  bool Numeral(int i) const { return At(i) != nullptr && WordIsNumeral(e, At(i)); }
  bool Adj(int i, int k, char ch) const { return HasCode(e, At(i), 'a', k, ch); }
  bool AdjIn(int i, int k, const char* set) const { return HasCodeIn(e, At(i), 'a', k, set); }
  bool ConjunctionP(int i) const { return HasCode(e, At(i), 'c', 3, 'p'); }
  int FirstOwn(int i) const {
    CHomonym* h = HomonymOf(At(i), 0);
    return h != nullptr ? h->firstIndex : 0;
  }
  // Article, numeral or class-s word: the words a moved adjective goes after.
  bool Determiner(int i) const {
    CWord* w = At(i);
    return w != nullptr && (WordIsArticle(e, w) || WordIsNumeral(e, w) || WordIsPronAdjective(e, w));
  }

  bool Blocking(int w) const {
    if (At(w) == nullptr) return false;
    if (Adj(w, 410, 'X')) return true;
    if (!Adj(w, 101, '\x93')) return false;
    return head + 1 == last || (w + 1 < last && ConjunctionP(w + 1)) || ConjunctionP(w - 1) || FirstOwn(w) > 1;
  }
};

// A coordination after c that must stay behind.
bool CoordinationStops(const Group& g, int c) {
  if (g.Separator(c) && c < g.last) {
    const int w = c + 1;
    if (g.Blocking(w) || g.Participle(w) || IsNested(g.e, g.At(w))) return true;
  }
  if (c + 1 < g.last && g.ClassLetter(c + 1) != ',' && g.Separator(c + 1)) {
    for (int w = c + 2; w <= g.last; w += 2) {
      if (g.Blocking(w) || g.Participle(w)) return true;
      if (w + 2 > g.last || !g.Separator(w + 1)) break;
    }
  }
  return false;
}

// An opening quote or bracket moves only with its closing mark.
bool OpeningMarkStops(const Group& g, int c, bool inQuote) {
  if (c + 1 < g.last && IsNested(g.e, g.At(c + 1))) return true;
  if (c + 2 < g.last && g.ClassLetter(c + 1) == ',' && IsNested(g.e, g.At(c + 2))) return true;
  if (c + 1 < g.last && g.Blocking(c + 1)) return true;
  if (inQuote) return false;
  // A closing mark whose opening is not in the group stays behind the head.
  if (WordGetCode(g.e, g.At(c), 1) == ')') return true;
  const char closing = g.ClassLetter(c) == kQuote ? kQuote : ')';
  for (int i = c + 1; i <= g.last; ++i) {
    const char cls = g.ClassLetter(i);
    if (i >= c + 2 && cls == closing) return false;
    // A noun, article, pronoun or unknown word inside makes an apposition:
    // it stays behind.
    if (cls != '\0' && std::strchr("ntm0", cls) != nullptr) return true;
  }
  return true;
}

struct MarkState {
  bool inQuote = false;
  bool inBracket = false;
  bool afterSeparator = false;
  bool enclosed = false;  // between an opening quote or bracket and its closer
};

void TrackMarks(const Group& g, int c, MarkState& s) {
  const char cls = g.ClassLetter(c);
  const int16_t code1 = WordGetCode(g.e, g.At(c), 1);
  if (cls == kQuote && code1 == '(') s.inQuote = true;
  if (cls == kQuote && code1 == ')') s.inQuote = false;
  if (cls == '(' && code1 == '(') s.inBracket = true;
  if (cls == '(' && code1 == ')') s.inBracket = false;
  if ((cls == kQuote || cls == '(') && code1 == '(') s.enclosed = true;
  if ((cls == kQuote && code1 == ')') || cls == ')') s.enclosed = false;
}

// Where alternative c goes; -1 when it stays where it is.
int16_t TargetOf(const Group& g, int c, MarkState& s) {
  CEngine* e = g.e;
  if (g.Adj(c, 32, 'A')) {
    switch (CodeOf(e, g.At(g.f), 's', 8)) {
      case 'o': return g.f;
      case 'a': WordAddTranslation(e, g.At(c), "of", 0); return I16(g.f + 1);
      case 'e':
        WordDropByShortCode(e, g.At(c), "\x7E\xB5", 0);
        WordAddTranslation(e, g.At(c), "of", 0);
        return -1;
      default: return g.head;
    }
  }
  if (g.head >= 1 && WordFindHomonymWithShortCodeChar(e, g.At(g.head - 1), "\xFE") > 0) return I16(g.head - 1);
  // Inside quotes or brackets the words keep their order behind the opening
  // mark: an adjective goes nowhere else.
  const bool adjective = g.Adjective(c) && !s.enclosed;
  if (s.afterSeparator && adjective && !g.Separator(g.head - 1) && !g.Adj(g.head - 1, 30, 'x')) {
    int16_t b = g.f;
    while (b < g.head - 2 && g.Determiner(b)) ++b;
    return b;
  }
  const int own = g.FirstOwn(c);
  if (adjective && (g.head == 0 || !g.Separator(g.head - 1)) && own > 0 && !(g.Adj(c, 413, 'N') && own == 1)) {
    int16_t b = g.f;
    while (b < g.head && g.Determiner(b)) ++b;
    return b;
  }
  if (g.f + 1 < g.head && g.Separator(g.head - 1)) s.afterSeparator = true;
  return g.head;
}

// Whether phase 1 stops at c; *skip when c stays and the walk
// goes on.
bool StopsAt(const Group& g, int c, const MarkState& s, bool* skip) {
  CEngine* e = g.e;
  *skip = false;
  if (c == g.last && (WordIsAdverb(e, g.At(c)) || g.Numeral(c) || (!s.inQuote && g.ClassLetter(c) == kQuote) ||
                      (!s.inBracket && g.ClassLetter(c) == ')')))
    return true;
  if (g.Numeral(c)) {
    if (c >= g.last || !g.Adjective(c + 1)) return true;
    *skip = true;
    return false;
  }
  if (g.Blocking(c) || IsNested(e, g.At(c))) return true;
  if ((g.ClassLetter(c) == kQuote || g.ClassLetter(c) == '(') && OpeningMarkStops(g, c, s.inQuote)) return true;
  if (g.Adj(c, 8, 'i')) return true;
  if (WordIsParticle(e, g.At(c)) && c < g.last &&
      (g.Blocking(c + 1) || g.Adj(c + 1, 8, 'i') || g.Participle(c + 1)))
    return true;
  return g.Participle(c) || WordIsPronAdjective(e, g.At(c));
}

void MoveModifiersInFront(Group& g) {
  MarkState s;
  for (int c = g.head + 1; c <= g.last; ++c) {
    if (CoordinationStops(g, c)) return;
    bool skip = false;
    if (StopsAt(g, c, s, &skip)) return;
    if (skip) continue;
    CWord* w = g.At(c);
    WordDropByShortCode(g.e, w, kMovedWordMarks, 0);
    WordDropByShortCode(g.e, w, "\x10", 0);
    if (g.Adjective(c)) WordSetCodeOfClass(g.e, w, 'a', 6, 'f');
    TrackMarks(g, c, s);
    const int16_t b = TargetOf(g, c, s);
    if (b < 0 || !MoveAlternative(g.e, g.p, I16(c), b)) continue;
    ++g.head;
  }
}

bool IsOrderingCandidate(const Group& g, int i) {
  return g.AdjIn(i, 31, "sq") || g.AdjIn(i, 32, "34A8S") || g.AdjIn(i, 30, "f:x");
}

// Phase 2: bF is where the next ordinal-like adjective goes, bC the place of
// the ':' adjectives; both start after the determiners.
void PlaceOrdinalLikeAdjectives(Group& g) {
  CEngine* e = g.e;
  int16_t bF = g.f, bC = g.f;
  for (int16_t i = g.f; i < g.head; ++i) {
    const bool candidate = IsOrderingCandidate(g, i) && !(bF < i && g.Separator(i - 1)) && !g.Separator(i + 1);
    if (!candidate) {
      const int16_t code1 = WordGetCode(e, g.At(i), 1);
      if (g.Determiner(i) || code1 == '(' || code1 == ')') bF = bC = I16(i + 1);
      continue;
    }
    // "last", "next" and the "following" of "siguiente" go before a numeral;
    // "last" and "following" keep "the" ("los tres d\xA1as siguientes": the next three days).
    if (g.AdjIn(i, 32, "34S") && g.f < bF && g.Numeral(bF - 1)) --bF;
    if (IsArticleWithLetter(e, g.At(g.f), 'a') && (g.AdjIn(i, 32, "3S") || g.Adj(i, 30, 'f'))) {
      WordSetCodeOfClass(e, g.At(i), 'a', 1, 'z');
      WordPrependShortCodeChars(e, g.At(i), "1");  // asks for "the"; cut to ten marks
    }
    int16_t& to = g.Adj(i, 30, ':') ? bC : bF;
    MoveAlternative(e, g.p, i, to);
    to = i;
  }
}

// "algo nuevo", "nada interesante": English keeps the adjective after an
// indefinite pronoun ("something new", "nothing interesting").
bool IndefinitePronounHead(const Group& g) {
  CWord* w = g.At(g.head);
  if (w == nullptr || WordGetClassLetter(g.e, w) != 'm') return false;
  CHomonym* h = FirstHomonym(w);
  const TranslationVariant* t = h != nullptr ? h->GetAt(h->Count() - 1) : nullptr;
  if (t == nullptr) return false;
  const size_t n = std::strlen(t->text);
  for (const char* tail : {"thing", "body", "one"}) {
    const size_t k = std::strlen(tail);
    if (n > k && std::strcmp(t->text + n - k, tail) == 0) return true;
  }
  return false;
}

}  // namespace

void OrderNounGroupModifiers(CEngine* e, int16_t p, int16_t first, int16_t& head, int16_t last) {
  if (GetSlotAt(e, p) == nullptr || first < 0 || last >= AltCount(e, p)) return;
  Group g{e, p, first, head, last};
  if (WordIsPreposition(e, g.At(first))) ++g.f;
  if (head < g.f) return;
  if (head + 1 <= last && g.Separator(head + 1)) return;
  if (head + 1 == last && (g.ClassLetter(last) == kQuote || g.ClassLetter(last) == ')')) return;
  if (IndefinitePronounHead(g)) return;
  MoveModifiersInFront(g);
  PlaceOrdinalLikeAdjectives(g);
}

}  // namespace es_en
