// Time expressions: the finder with its kinds and vetoes, the renderer, the
// Spanish adjective of time, and the day and part-of-day phrases.
#include "engine/english_spanish/constructions/time_expressions.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

// Recognises a run of tokens that ends in a time noun, sorts it into a numbered kind and builds
// the Spanish for it inside the noun's token. ShapeKind proposes a kind from the words around the
// noun, and FindTimeExpression then drops it when the context speaks against it.
// RenderTimeExpression takes that kind with the start and end of the run and sets words before the
// noun from right to left. ApplyFrequencyPhrase merges two neighbouring tokens and leaves a marker
// and a code letter by which the renderer later takes the reading apart.
constexpr char kUnits[] = "\xABy" "B#\x18" "b\xE8GFsH";  // S1: units taking numerals
constexpr char kDays[] = "CWEf\x1B";                      // S2: days, weeks, parts of day
// The literal is split after \xEF because the 'e' that follows is a hex digit and would otherwise
// be read as part of the escape.
constexpr char kNoExpression[] = "\xEF" "eIT0\x03\xC8\xC9";  // S3
constexpr char kPeriods[] = "\xA3S\x1D";                  // S4
constexpr char kSentenceEnds[] = ".:?!;";
constexpr char kMarker[] = "\x01\x01\x02";
constexpr int kSplitRemainderMark = 1163;
constexpr int kAdjectiveBase = 17;
// The marks a rendered word loses (the degree rules' erase set).
constexpr char kEraseSet[] =
    "\x03\x05\x06\x11}_>^\xF8\\\x10\xFE\xB0\xB9\xBA\xBB\x0F\x14\xBC\xB1\x19\xBD\xBESVWZGR1234$=|!%+~\xFB\xF8\xFE\x7F"
    "\xCE])\x1D\xB8\x1A";

// The null test is needed because strchr finds the terminator of any set, so a '\0' letter would
// count as a member.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// Positions and letters are 1-based, and Block and Noun answer '0' for a token outside the list,
// so the shape tests can look past either end. Noun(i, k) reads noun feature k + 2: Noun(e, 3) is
// the semantic letter, the same feature 5 that the renderer switches on.
struct Finder {
  CEngine* e;
  int16_t Count() const { return TokenCount(e); }
  bool Is(int i) const { return TokenAt(e, i) != nullptr; }
  char* Code(int i) const { return GetWordCode(e, int16_t(i)); }
  char At(int i, int p) const { return CodeLetter(e, i, p); }
  char Block(int i, char c, int k) const { return Is(i) ? GetClassBlockAt(e, int16_t(i), c)[k - 1] : '0'; }
  char Noun(int i, int k) const { return Is(i) ? GetNounFeatureAt(e, int16_t(i), int16_t(k + 2)) : '0'; }
};

char Letter(CEngine* e, char* code, char c, int k) { return GetClassBlock(e, code, c)[k - 1]; }
bool Head(const char* code, const char* head) { return std::strncmp(code, head, std::strlen(head)) == 0; }

// f and g of kind 7 name the same sort of time.
bool SameSort(char f, char g) {
  // These two letters pair only with themselves; other letters pair when both are in the same set.
  // 'C' with 'W' match through kDays, while 'C' with 'S' do not.
  if (f == '\xA1' || f == '1') return g == f;
  return (In(f, kDays) && In(g, kDays)) || (In(f, kPeriods) && In(g, kPeriods));
}

// The kind by the shape of the run before e, and its first token.
int16_t ShapeKind(const Finder& t, int e, int* first) {
  const int p = e - 1;
  const char f = t.Noun(e, 3);
  *first = e - 1;
  // Nouns with number letter 'm' are settled entirely inside this branch, so the kinds below it
  // are for the other nouns.
  if (t.Noun(e, 1) == 'm') {
    if (In(f, "1Z\x05\x06") && t.Block(p, 'x', 2) == 'l') return 18;
    if (e > 2 && In(f, kUnits) && t.At(p, 1) == 'h' && (t.Block(e - 2, 's', 2) == 'e' || t.Block(e - 2, 'o', 2) == 'h')) {
      *first = e - 2;
      return 20;
    }
    if (t.Block(p, '3', 1) == 'm' && (In(f, kUnits) || In(f, kDays) || In(f, "1Z"))) {
      if (e > 2 && t.Block(e - 2, 'o', 2) == 't') {
        *first = e - 2;
        return 22;
      }
      return 21;
    }
    if (t.Block(p, 's', 2) == 's' && t.Block(e + 1, 'd', 3) != 'j' && t.At(e + 1, 2) != 'l' &&
        (In(f, "\xE8" "1Z") || In(f, kDays)))
      return 23;
    return 0;
  }
  // This letter makes an expression with one kind of word before it, the one rendered as "esta
  // vez"; other shapes stop here.
  if (f == '\xEF') return t.Block(p, '3', 2) == 'c' ? 2 : 0;
  if (In(f, kNoExpression)) return 0;
  if (GetAdjectiveFeatureAt(t.e, int16_t(p), 6) == 't') {
    // A possessive that is also an object pronoun ("her") right after a
    // verb is the verb's object: "I saw her last week".
    const bool object = e > 3 && HasCodeClass(t.e, t.Code(e - 2), 'm') && IsVerbCode(t.e, t.Code(e - 3));
    if (e > 2 && t.At(e - 2, 1) == 's' && !object) {
      *first = e - 2;
      return 4;
    }
    return 3;
  }
  if (Head(t.Code(p), "gs")) return 5;
  if (t.Block(p, 's', 2) == 'e' || t.Block(p, 'o', 2) == 'h') {
    // Tested before kind 6 is returned, because both shapes begin with the same word. Here e is
    // the first of two nouns, and the second one at e + 2 must name the same sort of time.
    if (In(t.Block(e + 1, 'c', 2), "ed") && t.Is(e + 2) && SameSort(f, t.Noun(e + 2, 3))) return 7;
    return 6;
  }
  if (t.Block(p, '3', 1) == 'e') {
    if (e > 2 && t.Block(e - 2, 'o', 2) == 't') {
      *first = e - 2;
      return 10;
    }
    return 8;
  }
  if (e > 2 && t.Block(e - 2, '3', 1) == 'e' && t.Block(p, 'd', 2) == 'v') {
    *first = e - 2;
    return 9;
  }
  // Kind 11 has the quantifier right before the noun and kind 12 has an article between them; the
  // renderer gives both the same word order.
  if (t.Block(p, 'o', 2) == 't') return 11;
  if (e > 2 && Head(t.Code(p), "t000") && t.Block(e - 2, 'o', 2) == 't') {
    *first = e - 2;
    return 12;
  }
  if (Head(t.Code(p), "s3") && (In(f, "\xE8" "1\x05\x06") || In(f, kDays) || In(f, kPeriods))) return 15;
  // The shape of "Monday through Friday": e is the second noun, and the first one at e - 2 must
  // carry the same semantic letter.
  if (e > 2 && In(f, "1\xA1") && t.Noun(e - 2, 3) == f && t.Block(p, 'x', 2) == 'w') {
    *first = e - 2;
    return 24;
  }
  *first = e;
  if (f == '1') return 16;
  if (In(f, "\x05\x06")) return 17;
  return 0;
}

// The extra vetoes of an 0xE8 noun (kinds 15 and 23).
bool DegreeAfter(CEngine* e, char* q) {
  return Letter(e, q, 'd', 2) == 'c' || Letter(e, q, 'd', 4) == 'c' || Letter(e, q, 'd', 3) == 'w' ||
         Letter(e, q, 'd', 1) == 'k' || Letter(e, q, 'a', 6) == 'c' || q[0] == 'c';
}

// The buffer must hold kCodeSize + 1 characters. Local copies let several context codes be held at
// once, even when one comes from the engine's scratch code.
char* CopyCodeInto(char* out, const char* code) {
  std::memcpy(out, code, kCodeSize);
  out[kCodeSize] = '\0';
  return out;
}

}  // namespace

// *start is set to the noun itself once the first noun tests pass, even if the answer is then 0,
// so it describes a run only when the kind is not 0. *cursor changes for kind 7 alone. Null
// arguments give 0.
int16_t FindTimeExpression(CEngine* engine, int16_t* cursor, int16_t* start, int16_t flags) {
  if (engine == nullptr || cursor == nullptr || start == nullptr) return 0;
  const Finder t{engine};
  const int e = *cursor;
  if (!t.Is(e)) return 0;
  const char f = t.Noun(e, 3);
  const char number = t.Noun(e, 1);
  if (t.Noun(e, 4) != 't' && f != '\x1D') return 0;
  if (t.At(e, 29) == '(' || t.At(e, 3) == '*' || t.Noun(e, 2) == 's') return 0;
  if (f == 's' && (HasCodeClass(engine, t.Code(e + 1), 'n') || HasCodeClass(engine, t.Code(e + 1), 'a'))) return 0;
  *start = int16_t(e);
  int first = e;
  const int16_t kind = ShapeKind(t, e, &first);
  // With the noun at token 1 the default first token would be 0, which is outside the list.
  if (kind == 0 || first < 1) return 0;
  const int end = kind == 7 ? e + 2 : e;
  int s = first - 1;
  bool article = false;
  // An article joins the run, but an adverb before it is merely stepped over. With an adverb at 2,
  // an article at 3, an adjective at 4 and the noun at 5, first is 4, begin becomes 3 and s ends
  // at 1, so the context is read from token 1.
  if (s >= 1 && t.At(s, 1) == 't') {
    article = true;
    --s;
  }
  const int begin = s + 1;
  if (s > 0 && t.At(s, 1) == 'd' && !In(t.At(s, 4), "lt")) --s;
  // The context: p before the run (past an adverb), q after it.
  char p[kCodeSize + 1];
  char q[kCodeSize + 1];
  char pp[kCodeSize + 1];
  CopyCodeInto(p, s > 0 ? t.Code(s) : ResetScratchCode(engine));
  CopyCodeInto(q, t.Code(end + 1));
  if ((p[0] == '"' && q[0] == '"') || p[0] == '/' || q[0] == '/') return 0;
  CopyCodeInto(pp, p);
  // The preposition test looks past one more adverb than the other tests do, so pp can differ from
  // p.
  if (s > 1 && p[0] == 'd' && !In(p[3], "lt")) CopyCodeInto(pp, t.Code(s - 1));
  // The caller's flag switches this veto off. Otherwise a preposition before the run blocks it,
  // except one with '2' in position 2 whose position 17 is neither '4' nor '5'.
  const bool prep = (flags & kTimeAfterPreposition) == 0 && HasCodeClass(engine, pp, 'x') &&
                    (pp[1] != '2' || In(pp[16], "45"));
  const bool db8 = In(Letter(engine, p, 'd', 2), "b8");
  const bool vtg = In(p[0], "vzg") && Letter(engine, p, 'v', 4) == 't';
  const bool sentenceStart = s == 0 || In(p[0], kSentenceEnds);
  // A number letter of the noun that disagrees with the verb after it shows that the noun is not
  // that verb's subject, so the verb is no reason for a veto.
  const bool clash = (number == 'm' && q[5] == 'e') || (number == 'e' && q[5] == 'm');
  // Also true with no verb after the run, when the word before is a comma, one of the listed
  // categories, or a 'c' token that follows punctuation.
  const bool verbAfter = (In(q[0], "vz") && In(q[1], "12346") && !clash && sentenceStart) || p[0] == ',' ||
                         p[0] == '\xAF' || (p[0] == 'j' && !In(p[1], "\xA1rh")) ||
                         (s > 1 && p[0] == 'c' && In(t.At(s - 1, 1), ",.:?!;"));
  const bool prepAfter = g_laterRules.isPrepositionClassH(q);
  const bool p1 = p[1] == '1';
  const bool f1 = f == '1';
  const bool nq = IsNounCode(engine, q) && In(q[5], kDays) && q[4] == 's';
  const bool vze9 = In(q[0], "vz") && q[3] != '\xE9';
  const bool vz8 = In(q[0], "vz") && q[3] != '8';
  const bool qrel = (q[0] == '0' && q[1] == 'l' && q[4] == 's') || (q[0] == '0' && q[1] == 'r' && q[4] == 'c') ||
                    (q[0] == 'z' && q[12] == 'l') || Letter(engine, q, 'd', 3) == 'j';
  const bool fs1 = In(f, kUnits);
  const bool pvtg = In(p[0], "vzg") && (Letter(engine, p, 'v', 9) == 't' || p[1] == '1');
  // The vetoes that kinds 2 to 12 share, apart from kind 7, which has none; the later kinds spell
  // out their own mix.
  const bool common = prep || vtg || verbAfter || (prepAfter && p1) || (sentenceStart && vze9);
  bool veto = false;
  switch (kind) {
    case 3:
    case 4:
    case 5:
      veto = common || db8 || (f1 && nq);
      if (kind == 3 && prepAfter && article && s >= 1) veto = veto || GetClassBlockAt(engine, int16_t(s - 1), 'a')[0] == 'x';
      break;
    case 9:
      veto = common || (f1 && nq);
      break;
    case 2:
    case 8:
      veto = common || db8;
      break;
    case 10:
    case 11:
    case 12:
      veto = common;
      break;
    case 6:
      veto = common || (f1 && nq) || article;
      break;
    case 7:
    case 18:
      break;
    case 15:
      veto = prep || vtg || pvtg || prepAfter || verbAfter || (f1 && nq) || article || (sentenceStart && vze9) ||
             (fs1 && qrel) || (f == '\xE8' && DegreeAfter(engine, q));
      break;
    case 20:
      veto = prep || prepAfter || (sentenceStart && vz8);
      break;
    case 21:
    case 22:
    case 23:
      veto = prep || vtg || verbAfter || (prepAfter && p1) || (sentenceStart && vz8);
      if (kind != 23) veto = veto || p[1] == 'c' || Letter(engine, q, 'd', 3) == 'j';
      else veto = veto || (f == '\xE8' && DegreeAfter(engine, q));
      break;
    case 24:
      veto = prep;
      break;
    case 16:
    case 17: {
      // A bare noun has no other word to support it, so these two kinds get the longest list of
      // tests and return at once instead of setting veto.
      if (prep || vtg || p1 || (kind == 17 && db8)) return 0;
      // The first noun of a pair such as "Monday through Friday" is refused here, so that the pair
      // can be found as kind 24 when the cursor stands on the second noun.
      if (Letter(engine, q, 'x', 2) == 'w' && t.Noun(e + 2, 4) == 't' && t.Noun(e + 2, 3) == f) return 0;
      // After a verb the noun is accepted without the tests below, which look for signs that it
      // belongs to what follows, such as being the subject of a verb.
      if (!IsVerbCode(engine, p)) {
        if (q[0] == 'x' && !In(t.At(e + 2, 1), "vzy")) return 0;
        const bool nounOrAdverb = IsNounCode(engine, p) || IsAdverbCode(engine, p);
        if (!(nounOrAdverb && Letter(engine, p, 'a', 4) != 'q' && !HasCodeClass(engine, p, 'j'))) {
          if (e > 1 && g_laterRules.isGroupOfType(engine, 0, 3, int16_t(e - 1), int16_t(e), 0) != 0) return 0;
          if (In(q[0], "vz")) return 0;
          if (In(Letter(engine, q, 'n', 3), kDays) && In(t.At(e + 2, 1), "vz")) return 0;
        }
      }
      break;
    }
    default:
      return 0;
  }
  if (veto) return 0;
  *start = int16_t(begin);
  if (kind == 7) *cursor = int16_t(end);
  return kind;
}

// The preposition buffer needs room for "en" and its terminator. Both outputs are cleared first,
// so an empty entry tells the caller to keep the adjective's own translation. For block letter 'l'
// and f 'F' the answer is 2 with "en" and "\xA3ltim"; for 'l' and '\xA1' it is 5, after the noun
// without article, with "en" and no entry.
int16_t ChooseTimeAdjectiveForm(CEngine* engine, const char* code, char f, char* preposition,
                                TimeAdjectiveEntry* entry) {
  if (preposition != nullptr) preposition[0] = '\0';
  if (entry != nullptr) *entry = TimeAdjectiveEntry{};
  if (engine == nullptr || code == nullptr) return 0;
  char work[kCodeSize + 1];
  CopyCodeInto(work, code);
  const char* block = GetClassExtBlock(engine, work, 'a');
  bool follows = block[6] != 'b';
  bool article = true;
  const char* to = "";
  const char* text = nullptr;
  int16_t paradigm = 0;
  auto take = [&](const char* t, int16_t p) {
    text = t;
    paradigm = p;
  };
  const bool unit = In(f, "FGHs");
  const bool counted = f == '\xE8';
  const bool month = f == '\xA1';
  switch (block[4]) {
    case 'f':
      // The comma keeps the call and the assignment in one statement, so both belong to the if and
      // the else chain stays whole.
      if (unit) take("siguiente", 603), to = "en";
      else if (counted) take("siguiente", 603), to = "a";
      else take("que viene", 625);
      break;
    case 'l':
      if (unit) take("\xA3ltim", 601), to = "en", follows = false;
      else if (counted) take("anterior", 604);
      else if (month) article = false, to = "en", follows = true;
      else follows = true;
      break;
    case 'n':
      if (unit) take("siguiente", 603), to = "en", follows = true;
      else if (counted) take("siguiente", 603), to = "a", follows = true;
      break;
    case 'v':
      if (unit) to = "en";
      else if (month) take("pasad", 601), to = "en", article = false;
      break;
    default:
      break;
  }
  if (preposition != nullptr) std::strcpy(preposition, to);
  if (entry != nullptr && text != nullptr) {
    // Texts such as "pasad" are stems; the ending comes from the paradigm and form stored beside
    // them.
    std::strcpy(entry->text, text);
    entry->paradigm = paradigm;
    entry->form = 1;
  }
  return int16_t((follows ? 1 : 2) + (article ? 0 : 4));
}

// Acts only when the entry is still empty and bit 0 says the adjective follows the noun. Flags 1
// stay 1 with "pasad"; after a determiner they become 2 with "\xA3ltim". The no-article bit is
// carried over, so 5 would become 6.
int16_t ChooseLastTimeAdjective(CEngine* engine, const char* code, int16_t flags, const char*, bool determined,
                                TimeAdjectiveEntry* entry) {
  if (engine == nullptr || code == nullptr || entry == nullptr || entry->text[0] != '\0') return flags;
  if ((flags & 1) == 0) return flags;
  char work[kCodeSize + 1];
  CopyCodeInto(work, code);
  if (GetClassExtBlock(engine, work, 'a')[4] != 'l') return flags;
  std::strcpy(entry->text, determined ? "\xA3ltim" : "pasad");
  entry->paradigm = 601;
  entry->form = 1;
  return determined ? int16_t(2 + (flags & 4)) : flags;
}

namespace {

// The text grows inside token end, and additions go in front by default, so calls run from the
// word nearest the noun outwards: adjective, article, preposition.
struct Renderer {
  CEngine* e;
  int16_t start;
  int16_t end;
  std::string article;
  bool needArticle = true;
  char preposition[8] = {};

  CToken* Token(int i) const { return TokenAt(e, i); }
  // Variant v of token i's first reading put in front of (or after) end's.
  void Add(int i, int v, bool append = false) {
    const CToken* from = Token(i);
    if (from == nullptr || from->Count() == 0 || v >= from->GetAt(0)->Count()) return;
    TranslationVariant copy = *from->GetAt(0)->GetAt(v);
    Token(end)->AddTranslation(copy.paradigm, copy.form, copy.text, append);
  }
  void AddFirst(int i) { Add(i, 0); }
  // Every variant of token i, from the last to the first.
  void AddAll(int i, bool append = false) {
    const CToken* from = Token(i);
    if (from == nullptr || from->Count() == 0) return;
    const int count = from->GetAt(0)->Count();
    if (append)
      for (int v = 0; v < count; ++v) Add(i, v, true);
    else
      for (int v = count - 1; v >= 0; --v) Add(i, v);
  }
  void AddText(const char* text) { Token(end)->AddTranslation(kFixedParadigm, 0, text, false); }
  void AddArticle() {
    if (needArticle) AddText(article.c_str());
  }
  void Erase(int i) {
    if (CToken* token = Token(i)) token->EraseCodeChars(kEraseSet);
  }
  // The quantifier filter of kinds 10, 11, 12 and 22.
  void FilterQuantifier(int i, int form, bool keepCounted) {
    CToken* token = Token(i);
    if (token == nullptr) return;
    token->DropHomonymsWithCodeChar("}_");
    token->DropHomonymsWithCodeChar("}_\xF8\\");
    // The plural form, or the caller's flag, selects the readings marked \xB1; otherwise those
    // same readings are dropped.
    if (keepCounted || form == 2) token->KeepHomonymsWithCodeChar("\xB1");
    else token->DropHomonymsWithCodeChar("\xB1");
  }
  // Kinds 8 and 21 on token d.
  void Demonstrative(int d) {
    if (CodeLetter(e, d, 1) == '\xAF')
      Token(d)->SetTranslation(int16_t(FlexHeaderValue(kAdjectiveBase) + 120), 1, "es");
    Erase(d);
    AddFirst(d);
  }
};

// The part of e's first reading after the marker variant ("por la
// ma\xA4ana"), removed from the reading.
std::string TakeRemainder(CToken* token) {
  std::string rest;
  if (token->Count() == 0) return rest;
  CTranslationList* reading = token->GetAt(0);
  int found = -1;
  for (int v = 0; v < reading->Count(); ++v)
    if (std::strncmp(reading->GetAt(v)->text, kMarker, 3) == 0) found = v;
  if (found < 0) return rest;
  for (int v = found + 1; v < reading->Count(); ++v) {
    rest += ' ';
    rest += reading->GetAt(v)->text;
  }
  if (rest.size() > 1024) rest.resize(1024);
  while (reading->Count() > found) reading->RemoveAt(reading->Count() - 1);
  return rest;
}

}  // namespace

int16_t RenderTimeExpression(CEngine* engine, int16_t start, int16_t end, int16_t kind) {
  CToken* last = TokenAt(engine, end);
  if (last == nullptr || start < 1 || start > end) return 0;
  const char f = GetNounFeature5At(engine, end);
  // Must come before TakeRemainder, which looks at the first reading: for a merged day phrase this
  // filter leaves the reading that holds the marker.
  if (f == '\x1D' || f == '\x05') last->KeepHomonymsWithCodeChar("\x0F");
  if (f == '(') last->DropHomonymsWithCodeChar("\x0E");
  const bool split = CodeLetter(engine, end, kSplitRemainderMark) == 'a';
  const std::string remainder = split ? TakeRemainder(last) : std::string();
  MakeNounAt(engine, end);
  // Without a noun-paradigm variant the article is masculine singular.
  int16_t paradigm = 0;
  int16_t form = 1;
  char gender = 'm';
  if (FindNounParadigm(engine, end, &paradigm, &form) != 0) gender = GetNounGenderLetter(engine, paradigm);
  Renderer r{engine, start, end, {}};
  // Article and noun agree: form 1 with gender 'f' gives "la", form 2 with 'm' gives "los".
  r.article = form < 2 ? (gender == 'f' ? "la" : "el") : (gender == 'f' ? "las" : "los");
  const int d = end - 1;
  switch (kind) {
    case 2:
      last->SetTranslation(kFixedParadigm, 0, "esta vez");
      break;
    case 3:
    case 4: {
      MakeAdjectiveAt(engine, int16_t(d));
      CToken* adjective = TokenAt(engine, d);
      // "last night" is one word in Spanish, so the adjective is emptied and the article is
      // switched off.
      if (GetClassExtBlockAt(engine, int16_t(d), 'a')[4] == 'l' && f == 'E') {
        adjective->SetTranslation(kFixedParadigm, 0, "");
        last->SetTranslation(kFixedParadigm, 0, "anoche");
        r.needArticle = false;
      } else {
        TimeAdjectiveEntry entry;
        int16_t flags = ChooseTimeAdjectiveForm(engine, GetWordCode(engine, int16_t(d)), f, r.preposition, &entry);
        // Needs the entry and flags of the call before it, since it fills in only what that call
        // left empty. "last week" then gives "la semana pasada", and "the last week" gives "la
        // \xA3ltima semana".
        flags = ChooseLastTimeAdjective(engine, GetWordCode(engine, int16_t(d)), flags, r.preposition,
                                        start < d && Category(engine, start) == 't', &entry);
        r.needArticle = (flags & 4) == 0;
        if (entry.text[0] != '\0') adjective->SetTranslation(entry.paradigm, entry.form, entry.text);
        adjective->KeepHomonymsWithCodeChar("^");
        adjective->EraseCodeChars(kEraseSet);
        r.AddAll(d, (flags & 1) != 0);
      }
      // The possessive takes the place of the article, which is why the article is added for kind
      // 3 alone.
      if (kind == 4) {
        r.Erase(end - 2);
        r.AddFirst(end - 2);
      }
      if (kind == 3) r.AddArticle();
      break;
    }
    case 5:
      // The adjective goes after the noun and the article before it. The preposition is added at
      // the end of the method, so the order is preposition, article, noun, "siguiente".
      TokenAt(engine, d)->SetTranslation(603, 1, "siguiente");
      if (f == '\xE8') std::strcpy(r.preposition, "a");
      else if (In(f, "GFHs")) std::strcpy(r.preposition, "en");
      r.AddAll(d, true);
      r.AddArticle();
      break;
    case 6:
      r.Erase(d);
      r.AddFirst(d);
      break;
    case 15:
      r.AddFirst(d);
      break;
    case 8:
    case 21:
      r.Demonstrative(d);
      break;
    case 9:
      TokenAt(engine, d)->KeepHomonymsWithCodeChar("\x0F");
      r.Erase(d);
      r.AddFirst(d);
      r.Demonstrative(end - 2);
      break;
    case 10:
      r.Demonstrative(d);
      r.FilterQuantifier(start, form, false);
      r.AddFirst(end - 2);
      break;
    case 11:
    case 12:
      r.FilterQuantifier(start, form, false);
      // The article goes in before the quantifier, so the quantifier ends up first: quantifier,
      // article, noun.
      r.AddArticle();
      r.AddFirst(start);
      break;
    case 16:
    case 17:
    case 18:
      // A run that begins with a singular determiner takes "un" or "una"; a bare noun gets the
      // definite article, as in "el lunes". For kind 18 the word before the noun is not carried
      // over.
      if (kind != 18 && start < end && g_laterRules.isSingularDeterminer(engine, GetWordCode(engine, int16_t(d))) != 0)
        r.AddText(gender == 'f' ? "una" : "un");
      else
        r.AddArticle();
      break;
    case 19:
      break;
    case 20:
      TokenAt(engine, end - 2)->KeepHomonymsWithCodeChar("\xB1");
      r.AddAll(d);
      r.Erase(end - 2);
      r.AddFirst(end - 2);
      break;
    case 22:
      r.Erase(d);
      r.AddFirst(d);
      r.FilterQuantifier(start, form, false);
      r.AddFirst(end - 2);
      break;
    case 23:
      r.FilterQuantifier(d, form, true);
      r.AddFirst(d);
      break;
    case 24:
      // Built from the right: "viernes", "a viernes", "lunes a viernes", "de lunes a viernes".
      r.AddText("a");
      r.AddAll(end - 2);
      r.AddText("de");
      break;
    default:
      // Kind 7 ends here too. By this point token end has already been filtered and made a noun,
      // so an answer of 0 does not mean that it is unchanged.
      return 0;
  }
  g_laterRules.setVariantAgreement(engine, end, 'e', '1', 0, 0, 1);
  if (r.preposition[0] != '\0') r.AddText(r.preposition);
  // The part set aside is put back last, so the article and preposition were built around the day
  // noun alone: "el lunes" and then "por la ma\xA4ana".
  if (split && !remainder.empty()) last->AddTranslation(kFixedParadigm, 0, remainder.c_str(), true);
  return 1;
}

void ApplyFrequencyPhrase(CEngine* engine, int16_t a) {
  if (TokenAt(engine, a) == nullptr || TokenAt(engine, a + 1) == nullptr) return;
  MakeNounAt(engine, int16_t(a + 1));
  const int16_t b = int16_t(a + 1);
  // An adverb first, as in "yesterday morning": the whole phrase is written into its first
  // variant, cut to the buffer size, and the second token goes. The tokens are joined even if a
  // variant is missing.
  if (Category(engine, a) == 'd') {
    TranslationVariant* v = FirstVariant(engine, a);
    const TranslationVariant* w = FirstVariant(engine, b);
    if (v != nullptr && w != nullptr) {
      std::string text = v->text;
      text += " por ";
      text += GetNounGenderLetter(engine, w->paradigm) == 'f' ? "la " : "el ";
      text += w->text;
      std::strncpy(v->text, text.c_str(), kVariantTextSize - 1);
      v->text[kVariantTextSize - 1] = '\0';
    }
    JoinTokenRange(engine, a, b, a);
    FixWordTranslations(engine, a);
    engine->wordList->RemoveWord(b);
    return;
  }
  MakeNounAt(engine, a);
  const TranslationVariant* pv = FirstVariant(engine, a);
  const TranslationVariant* pw = FirstVariant(engine, b);
  if (pv == nullptr || pw == nullptr) return;
  // Copied by value because DeleteAll below destroys the translations of token b, to which pw
  // points.
  const TranslationVariant v = *pv;
  const TranslationVariant w = *pw;
  char form[kWordFormSize] = {};
  g_laterRules.buildWordForm(engine, v.text, v.paradigm, v.form, form, 0);
  const std::string first = std::string(GetNounGenderLetter(engine, v.paradigm) == 'f' ? "de la " : "del ") + form;
  // The second word is built in the first word's form. The buffer is reused, so the text of the
  // first call must already have been copied out.
  g_laterRules.buildWordForm(engine, w.text, w.paradigm, v.form, form, 0);
  const std::string second = std::string(GetNounGenderLetter(engine, w.paradigm) == 'f' ? "por la " : "por el ") + form;
  CToken* token = TokenAt(engine, b);
  token->DeleteAll();
  // Two readings are built for the renderer to choose from: "ma\xA4ana" with "del lunes", and
  // "lunes", the marker and "por la ma\xA4ana". The lists pass to the token through Append and are
  // not deleted here.
  auto* one = new CTranslationList();
  one->AppendVariant(w.text, w.paradigm, w.form);
  one->AppendVariant(first.c_str(), kFixedParadigm, 0);
  auto* two = new CTranslationList();
  const std::string marked = std::string("\x0F\t") + v.text;
  two->AppendVariant(marked.c_str(), v.paradigm, w.form);
  two->AppendVariant((std::string(kMarker) + " ").c_str(), kFixedParadigm, 0);
  two->AppendVariant(second.c_str(), kFixedParadigm, 0);
  token->Append(one);
  token->Append(two);
  GetClassBlockAt(engine, b, 'n')[2] = '\x05';
  // RenderTimeExpression looks for the marker only when it finds this letter, so the mark and the
  // marker variant must be set together.
  token->code[kSplitRemainderMark - 1] = 'a';
  JoinTokenRange(engine, a, b, b);
  // Removed last, because a and b are positions and b moves down by one once a is gone.
  engine->wordList->RemoveWord(a);
}

}  // namespace en_es
