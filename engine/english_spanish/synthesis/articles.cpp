// Articles of a noun group in Spanish order and the places of its
// modifiers.
#include "engine/english_spanish/synthesis/articles.h"

#include <cstring>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Put;
using record_access::Sub;
using record_access::Valid;

// Articles ending in the joining blank, by feminine + 2 x plural + 4 x
// definite.
constexpr char kArticleItemTable[8][6] = {"un\x01", "una\x01", "unos\x01", "unas\x01",
                                          "el\x01", "la\x01",  "los\x01",  "las\x01"};
constexpr const char* kIndefinite[4] = {"un ", "una ", "unos ", "unas "};
constexpr const char* kDefinite[4] = {"el ", "la ", "los ", "las "};

int ArticleIndex(char gender, bool plural) { return (gender == 'f' ? 1 : 0) + (plural ? 2 : 0); }

bool IsComparativeText(const CEngine* e, int16_t i) {
  const char* t = record_access::Rec(e, i).translation;
  return std::strcmp(t, "m\xA0s#") == 0 || std::strcmp(t, "menos#") == 0;
}

// The form of the first verb item of word i, 0 without one.
int16_t FirstVerbForm(CEngine* e, int16_t i) {
  if (!Valid(e, i)) return 0;
  int16_t paradigm = 0, form = 0;
  return FindVerbParadigm(e, i, &paradigm, &form) != 0 ? form : 0;
}

bool IsParticipleWord(CEngine* e, int16_t i) {
  const int16_t f = FirstVerbForm(e, i);
  return f >= 10 && f <= 13;
}

// The per-variant article of a noun item: its number by paradigm or form.
bool IsPluralNounItem(const AlternativePart& item) {
  const int p = item.paradigm - NounBase();
  if (p == 7 || p == 157 || p == 232) return false;
  if (p == 6 || p == 156 || p == 231) return true;
  return item.form == 2;
}

// The first noun item of the variant at start, -1 without one.
int FirstNounItem(CEngine* e, const AlternativesList* list, int start) {
  for (int k = start; k <= GetAlternativeEnd(list, start); ++k)
    if (IsNounParadigm(e, list->parts[k].paradigm)) return k;
  return -1;
}

// Every variant of word i gets the table article of its first noun item,
// or fallback without one; after "de" and the joining blank when its first
// item begins so (withDe).
void InsertVariantArticles(CEngine* e, int16_t i, bool definite, const char* fallback, bool withDe) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr) return;
  CRecordList held(e, w);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  for (int start = CountParts(list) > 0 ? 0 : -1; start >= 0; start = NextAlternativeStart(list, start)) {
    const int noun = FirstNounItem(e, list, start);
    const char* text = fallback;
    if (noun >= 0) {
      const AlternativePart& item = list->parts[noun];
      text = kArticleItemTable[ArticleIndex(GetNounGenderLetter(e, item.paradigm), IsPluralNounItem(item)) +
                               (definite ? 4 : 0)];
    }
    const int at = withDe && std::strncmp(list->parts[start].text, "de\x01", 3) == 0 ? 3 : 0;
    InsertPartText(list, start, text, at);
  }
  held.Store(w);
}

int CountNounItems(CEngine* e, int16_t i) {
  const WordRecord& w = record_access::Rec(e, i);
  int n = 0;
  for (int k = 0; k < kWordArraySize - 1 && w.paradigms[k] != 0; ++k)
    if (IsNounParadigm(e, w.paradigms[k])) ++n;
  return n;
}

int CountVariants(CEngine* e, int16_t i) {
  CRecordList held(e, &record_access::Rec(e, i));
  return held.list != nullptr ? CountAlternatives(held.list) : 0;
}

// "que " before the first verb item of every variant of word x (its '-'
// goes); the joining blank in the list's very first item.
void PutQueBeforeParticiple(CEngine* e, int16_t x) {
  WordRecord* w = ChangeableRecord(e, x);
  if (w == nullptr) return;
  CRecordList held(e, w);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  for (int start = CountParts(list) > 0 ? 0 : -1; start >= 0; start = NextAlternativeStart(list, start)) {
    for (int k = start; k <= GetAlternativeEnd(list, start); ++k) {
      if (!IsVerbParadigm(e, list->parts[k].paradigm)) continue;
      if (list->parts[k].text[0] == '-') CutPartText(list, k, 1, 0);
      InsertPartText(list, k, k == 0 ? "que\x01" : "que ", 0);
      break;
    }
  }
  held.Store(w);
}

// Every verb item of word l: the verbal adjective forms become participles.
void VerbalAdjectiveToParticiple(CEngine* e, int16_t l) {
  if (!Valid(e, l)) return;
  const int16_t f = FirstVerbForm(e, l);
  if (f != 66 && f != 67) return;
  WordRecord& w = e->words[l];
  for (int k = 0; k < kWordArraySize - 1 && w.paradigms[k] != 0; ++k) {
    if (!IsVerbParadigm(e, w.paradigms[k])) continue;
    if (w.forms[k] == 66) w.forms[k] = 10;
    else if (w.forms[k] == 67) w.forms[k] = 13;
  }
}

// The group's working state while ChooseDefiniteArticle walks it.
struct GroupWalk {
  int16_t start;  // e
  int16_t head;   // b
  int16_t target; // t
  int16_t marks[5];
  bool queOpen = true;
  bool takeDefinite = false;
};

// Moves the closed run l..m of an inflecting run behind its mark.
void MoveInflectingRun(CEngine* e, GroupWalk* g, int16_t l, int16_t m) {
  const int16_t b = g->head;
  char saved[kCodeSize];
  std::memcpy(saved, record_access::Rec(e, b).code, kCodeSize);
  int16_t place = m;
  if (l < m && Cat(e, m - 1) == 'd') {
    const char* adverb = e->words[m - 1].translation;
    if (std::strncmp(adverb, "de ", 3) == 0 || std::strncmp(adverb, "del ", 4) == 0 || IsParticipleWord(e, m)) {
      SwapWords(e, int16_t(m - 1), m);
      place = int16_t(m - 1);
    }
  }
  for (int16_t x = l; x <= m; ++x) {
    if (!IsParticipleWord(e, x)) continue;
    if (g->queOpen) PutQueBeforeParticiple(e, x);
    g->queOpen = false;
    break;
  }
  const int16_t n = int16_t(m - l + 1);
  int16_t* mk = g->marks;
  if (IsParticipleWord(e, place)) {
    RotateWords(e, l, m, mk[4]);
    for (int k = 0; k < 5; ++k) mk[k] = int16_t(mk[k] - n);
  } else if (AtIn(e, place, kPosRunPlace, "23")) {
    RotateWords(e, l, m, b);
    for (int k = 0; k < 4; ++k) mk[k] = int16_t(mk[k] - n);
  } else if (Cat(e, place) == 'a' && At(e, place, 9) == 's') {
    Put(e, place, 9, '0');
    RotateWords(e, l, m, mk[3]);
    mk[1] = int16_t(mk[1] - n);
    mk[3] = int16_t(mk[3] - n);
  } else if (WordHasVariantMarker(e, place, 0x1A) != 0) {
    RotateWords(e, l, m, mk[2]);
    for (int k = 1; k < 4; ++k) mk[k] = int16_t(mk[k] - n);
  } else {
    int16_t last = m;
    if (mk[0] == m + 2 && In(Cat(e, m + 1), ",c")) {
      // The run goes behind the comma or conjunction, which goes along.
      RotateWords(e, l, m, int16_t(m + 1));
      last = int16_t(m + 1);
    }
    RotateWords(e, l, last, mk[1]);
    mk[0] = int16_t(mk[0] - (last - l + 1));
  }
  if (WordRecord* head = record_access::Writable(e, b)) {
    char keep[4] = {head->code[27], head->code[28], head->code[29], head->code[kPosCarried - 1]};
    std::memcpy(head->code, saved, kCodeSize);
    head->code[27] = keep[0];
    head->code[28] = keep[1];
    head->code[29] = keep[2];
    head->code[kPosCarried - 1] = keep[3];
  }
}

// "my", "your": a quantifier word with 'p' at 5, which stands where an
// article would.
bool IsPossessiveDeterminer(CEngine* e, int16_t x) { return Valid(e, x) && Cat(e, x) == 's' && At(e, x, 5) == 'p'; }

// A determiner word before the article target that carries its own Spanish
// article ("the" taking its form from its noun).
bool HasTranslatedDeterminer(CEngine* e, int16_t from, int16_t target) {
  for (int16_t x = from; x < target; ++x)
    if (Valid(e, x) && (Cat(e, x) == 't' || IsPossessiveDeterminer(e, x)) && HasNoTranslation(e, x) == 0) return true;
  return false;
}

// A head that takes no article ('X') silences the article that a determiner
// before it prints itself ("the following:" lo siguiente).
void SilenceDeterminerArticles(CEngine* e, int16_t from, int16_t target) {
  const int16_t base = AdjectiveBase();
  for (int16_t x = from; x < target; ++x) {
    if (!Valid(e, x) || Cat(e, x) != 't') continue;
    const WordRecord& r = record_access::Rec(e, x);
    if (r.paradigms[0] == base + 116) SetWordTranslation(e, x, "", kAltFixedParadigm, 0);
  }
}

// A closed run l..m (step 5.5).
void HandleRun(CEngine* e, GroupWalk* g, int16_t l, int16_t m, bool inflecting, const char* article) {
  const int16_t b = g->head;
  if (inflecting || article[0] == '\0') {
    for (int16_t x = l; x <= m; ++x) {
      if (Cat(e, x) != 'a' || At(e, x, 9) != 's') continue;
      if (!(Cat(e, g->start) == 's' || At(e, b, kPosArticleMark) == 'X' ||
            HasTranslatedDeterminer(e, g->start, g->target)))
        g->takeDefinite = true;
      if (!(x == m && inflecting)) Put(e, x, 9, '0');
    }
  }
  // An adjective that Spanish puts first ("hermosa") stays before the noun
  // when a run after it has gone behind ("una hermosa mesa vieja").
  if (inflecting && l == m && g->marks[0] < b && Cat(e, l + 1) == 'n' && WordHasVariantMarker(e, l, 'B') != 0)
    return;
  if (inflecting) {
    MoveInflectingRun(e, g, l, m);
    return;
  }
  if (l > g->start && Cat(e, l - 1) == 'h') {
    const char* block = GetClassBlockAt(e, m, 'a');
    if (block != nullptr && block[3] == 't' && GetNounSubclassAt(e, b) == 't') {
      if (g->start + 2 < l && l > 3 && Cat(e, l - 3) == 'h' && Cat(e, l - 2) == 'c')
        RotateWords(e, int16_t(l - 3), int16_t(l - 1), m);
      else
        RotateWords(e, int16_t(l - 1), int16_t(l - 1), m);
    }
  }
}

// Step 3: the word the article goes in front of.
int16_t ArticleTarget(CEngine* e, int16_t start, int16_t b) {
  int16_t x = start;
  for (int16_t i = start; i <= b; ++i) {
    if (Cat(e, i) == 's' && At(e, i, 5) == 't') {
      x = int16_t(i + 1);
      break;
    }
  }
  while (x < b && (In(Cat(e, x), "t\"") || IsPossessiveDeterminer(e, x))) ++x;
  while (x < b && (HasNoTranslation(e, x) != 0 || Cat(e, x) == 'p')) ++x;
  int16_t t = x;
  int16_t k = x;
  while (Valid(e, k) && Cat(e, k) == 'd' && At(e, k, 6) == 'w') ++k;
  if (k > x && (IsSingularDeterminerAt(e, k) != 0 || Cat(e, k) == 'h' ||
                (k == b && (AtIn(e, k, 1241, "tu\xED") || At(e, k, 7) == '&'))))
    t = k;
  return t;
}

// Step 4: each noun of the chain before the head that takes its own
// article. Answers the first word left of the chain (the word before start
// when the group has no noun).
int16_t ChainArticles(CEngine* e, int16_t start, int16_t b, int16_t t) {
  int16_t g = b;
  while (g >= start && Cat(e, g) != 'n') --g;
  if (g < start) return int16_t(start - 1);
  for (; g >= start && Cat(e, g) == 'n'; --g) {
    if (g == t || g <= start || Cat(e, g - 1) != 'n') continue;
    if (At(e, g, 5) != 's' && At(e, g, kPosArticleMark) != 'N') continue;
    char number = 'e', gender = 'm', person = '3';
    int32_t value = 0;
    GetWordAgreementLetters(e, g, &number, &gender, &person, &value, false);
    char local[8];
    ChooseIndefiniteArticle(e, At(e, g, kPosArticleMark) == 'N' ? g : start, g, gender, number, local);
    if (local[0] != '\0') InsertVariantArticles(e, g, local[0] != 'u', local, true);
  }
  return g;
}

}  // namespace

bool IsInflectingAdjectiveWord(CEngine* e, int16_t i) {
  return Valid(e, i) && In(Cat(e, i), "ea") && IsMarkedAdjectiveAt(e, i) == 0;
}

void ChooseIndefiniteArticle(CEngine* e, int16_t a, int16_t b, char gender, char number, char* buffer) {
  buffer[0] = '\0';
  int16_t i = a;
  while (Valid(e, i) && Cat(e, i) == 'd') ++i;
  const bool noun = Cat(e, b) == 'n';
  if (noun && At(e, b, 3) == 'q') {
    Put(e, b, kPosArticleMark, 'N');
    if (Valid(e, i) && Cat(e, i) == 's' && Sub(e, i) == '3') SetWordTranslation(e, i, "una", kAltFixedParadigm, 0);
    std::strcpy(buffer, number == 'e' ? "la " : "las ");
    return;
  }
  if (noun && At(e, b, 5) == 's' && !AtIn(e, b, kPosArticleMark, "sX") && !(At(e, b, 7) == 'g' && At(e, b, 9) == 'g'))
    Put(e, b, kPosArticleMark, 'N');
  const unsigned char countability = At(e, b, kPosCountability);
  const bool determiner = Valid(e, i) && Cat(e, i) == 't';
  // A word no dictionary knows, written with capitals inside the sentence
  // or throughout, is a name and takes no article of its own ("KDevelop is":
  // KDevelop es, "FAI requires": FAI requiere).
  if (noun && !determiner && i == b && At(e, b, kPosListMark) == 'N' && AtIn(e, b, kPosCaseLetter, "LC")) return;
  if ((countability == '1' || countability == 0x05) && !AtIn(e, b, kPosArticleMark, "XU")) {
    Put(e, b, kPosArticleMark, 'N');
  } else {
    const unsigned char mark = At(e, b, kPosArticleMark);
    if (mark == 'X') {
      if (Valid(e, i) && Cat(e, i) == 's') Put(e, b, kPosArticleMark, 'S');
      return;
    }
    if (At(e, b, 6) == 'm' && !determiner) return;
    // A month with its year (0x04) takes no article alone, as a month
    // without one (0xA1): "en mayo de 2003".
    if ((countability == '1' || countability == 0xA1 || countability == 0x04) && !determiner) return;
    if (a > 1 && Cat(e, a - 1) == 'j' && Sub(e, a - 1) == 'w' && mark != 'N') return;
    if (At(e, b, 7) == 'p' && At(e, b, 9) == 'g') return;
  }
  const unsigned char mark = At(e, b, kPosArticleMark);
  const int index = ArticleIndex(gender, number != 'e');
  if (mark == 'i' || mark == 'U' || IsSingularDeterminerAt(e, i) != 0)
    std::strcpy(buffer, kIndefinite[index]);
  else if (mark == 'd' || mark == 'N' || (mark == 'E' && number == 'e'))
    std::strcpy(buffer, kDefinite[index]);
}

int16_t ChooseDefiniteArticle(CEngine* e, int16_t a, int16_t b, char gender, char number, const char* article,
                              int32_t* flags) {
  if (article == nullptr) article = "";
  const char* definite = kDefinite[ArticleIndex(gender, number == 'm')];
  // 1. The capital mark of an adjective that opens the clause.
  const int16_t boundary = e->clause.elementHead[0];
  const bool opens = a == boundary + 1 || (a == boundary + 2 && Cat(e, boundary + 1) == '"');
  if (opens && Valid(e, a) && Cat(e, a) == 'a' && AtIn(e, a, kPosCaseLetter, "SL1") &&
      (!Valid(e, b) || !AtIn(e, b, kPosCaseLetter, "SL1")))
    Put(e, a, kPosCaseLetter, ' ');
  // 2., 3. Start and article target.
  GroupWalk g;
  g.start = Cat(e, a) == 'd' && Sub(e, a) != '0' ? int16_t(a + 1) : a;
  g.head = b;
  g.target = ArticleTarget(e, g.start, b);
  for (int16_t& mark : g.marks) mark = b;
  // 4. The nouns of the chain.
  int16_t l = ChainArticles(e, g.start, b, g.target);
  // 5. Modifier runs, leftwards.
  bool open = false, inflecting = false;
  int16_t m = 0;
  while (l >= g.target && l >= 1) {
    VerbalAdjectiveToParticiple(e, l);
    if (Cat(e, l) == 'c' && Cat(e, l + 1) == 'n' && At(e, b, 3) == 'b') {
      if (g.start < l - 1 && Cat(e, l - 1) == 'c' && e->words[l - 1].translation[0] == ',') {
        SetWordTranslation(e, int16_t(l - 1), "", kAltFixedParadigm, 0);
        RotateWords(e, int16_t(l - 1), l, g.marks[0]);
        l = int16_t(l - 2);
      } else {
        RotateWords(e, l, l, g.marks[0]);
        l = int16_t(l - 1);
      }
      continue;
    }
    if (Cat(e, l) == 's' && At(e, l, 5) == 'o' && l > g.start && IsCodePairAt(e, int16_t(l - 1), "h0") != 0)
      SwapWords(e, int16_t(l - 1), l);
    if (In(Cat(e, l), "ae") && !open) {
      open = true;
      m = l;
      inflecting = false;
    }
    if (open && IsInflectingAdjectiveWord(e, l) && !IsComparativeText(e, l)) inflecting = true;
    if (open) {
      const int16_t p = int16_t(l - 1);
      const bool closes = l == g.target ||
                          (p >= g.target && (p < 1 || !Valid(e, p) || !In(Cat(e, p), "eac,d") ||
                                             (In(Cat(e, l), "ae") && In(Cat(e, p), "ae") && !IsComparativeText(e, p))));
      if (closes) {
        HandleRun(e, &g, l, m, inflecting, article);
        open = false;
      }
    }
    --l;
  }
  if (!g.queOpen && flags != nullptr) *flags |= kArticleQueAdded;
  // 6. Adverbs of kind 'p' behind the head.
  for (int16_t x = g.start, bound = b; x < bound; ++x) {
    if (Cat(e, x) == 'd' && At(e, x, kPosAdverbPlacement) == 'p') {
      RotateWords(e, x, x, b);
      --bound;
    }
  }
  // 7. The article in front of its word.
  const char* text = g.takeDefinite ? definite : article;
  const WordRecord& first = record_access::Rec(e, g.marks[0]);
  const bool verbalNoun = IsVerbParadigm(e, first.paradigms[0]) && (first.forms[0] == 700 || first.forms[0] == 1);
  // A determiner that prints its own Spanish word ("un", "el", "cada") is
  // the group's article already.
  const bool ownArticle = std::strcmp(text, "de ") != 0 && HasTranslatedDeterminer(e, g.start, g.target);
  if (text[0] == '\0' && At(e, b, kPosArticleMark) == 'X') SilenceDeterminerArticles(e, g.start, g.target);
  // A head that a phrase before it has taken in ("take place": "tener
  // lugar") prints nothing, and no article stands for it.
  const bool emptied = g.target == b && HasNoTranslation(e, b) != 0;
  if (text[0] != '\0' && !verbalNoun && !ownArticle && !emptied) {
    if (std::strcmp(text, "de ") != 0 && CountVariants(e, g.target) > 1 && CountNounItems(e, g.target) > 1) {
      char glued[8];
      std::strcpy(glued, text);
      glued[std::strlen(glued) - 1] = '\x01';
      InsertVariantArticles(e, g.target, text[0] != 'u', glued, false);
    } else {
      PrependGluedText(e, g.target, text);
    }
  }
  return MovePlaceholderTails(e, g.start, b, 0);
}

namespace {

bool IsPlaceholder(const AlternativePart& item) {
  return item.paradigm == kAltFixedParadigm && item.form == 0 && item.text[0] == '\x01' && item.text[1] == '\x01' &&
         (item.text[2] == '\x01' || item.text[2] == '\x02');
}

// Appends item to the end of every variant of list.
void AddToEveryVariant(AlternativesList* list, const AlternativePart& item) {
  if (CountParts(list) == 0) {
    AddPartToAlternative(list, 0, item.text, item.paradigm, item.form);
    return;
  }
  int starts[kAltParts];
  const int n = VariantStarts(list, starts);
  // From the last variant, so that the earlier starts stay.
  for (int v = n - 1; v >= 0; --v) AddPartToAlternative(list, starts[v], item.text, item.paradigm, item.form);
}

}  // namespace

int16_t MovePlaceholderTails(CEngine* e, int16_t a, int16_t b, int16_t mode) {
  if (b < a) return a;
  for (int16_t r = a; r <= b; ++r) {
    if (!Valid(e, r)) continue;
    if (!((At(e, r, 7) == 'p' && At(e, r, 9) == 'p') || At(e, r, 1163) == 'a' || At(e, r, kPosRunPlace) == '5'))
      continue;
    const bool self = r == b;
    CRecordList modifier(e, &e->words[r]);
    CRecordList head(e, self ? nullptr : &e->words[b]);
    AlternativesList* list = modifier.list;
    if (list == nullptr || (!self && head.list == nullptr)) continue;
    bool firstVariant = true;
    for (int start = CountParts(list) > 0 ? 0 : -1; start >= 0;) {
      int end = GetAlternativeEnd(list, start);
      int k = start;
      while (k <= end && !IsPlaceholder(list->parts[k])) ++k;
      if (k > end || (mode == 1 && self)) {
        start = NextAlternativeStart(list, start);
        firstVariant = false;
        continue;
      }
      if (mode != 1) {
        const char fourth = list->parts[k].text[3];
        const bool hasNext = k < end;
        DeletePart(list, k);
        --end;
        if (At(e, r, kPosCaseLetter) != ' ') {
          const unsigned char compare = self ? static_cast<unsigned char>(fourth) : At(e, b, kPosCaseLetter);
          if (compare == ' ' && hasNext && list->parts[k].paradigm != 0) {
            InsertPartText(list, k, "\x01", 0);
            if (!self) {
              Put(e, b, kPosCaseLetter, At(e, r, kPosCaseLetter));
              Put(e, r, kPosCaseLetter, static_cast<unsigned char>(fourth));
            }
          }
        }
        if (self || k > end) {
          start = NextAlternativeStart(list, start);
          firstVariant = false;
          continue;
        }
      }
      // The rest of the variant goes to the head; the first variant's to
      // every variant of the head.
      const int keepStart = start;
      while (end >= k) {
        const AlternativePart moved = list->parts[k];
        const bool lastOne = k == end;
        if (k == keepStart && lastOne) {
          // The variant's only item: it becomes empty.
          list->parts[k].text[0] = '\0';
          list->parts[k].paradigm = kAltFixedParadigm;
          list->parts[k].form = 0;
        } else {
          DeletePart(list, k);
        }
        if (firstVariant) AddToEveryVariant(head.list, moved);
        --end;
        if (lastOne) break;
      }
      start = NextAlternativeStart(list, keepStart);
      firstVariant = false;
    }
    modifier.Store(&e->words[r]);
    if (!self) head.Store(&e->words[b]);
  }
  return int16_t(b + 1);
}

}  // namespace en_es
