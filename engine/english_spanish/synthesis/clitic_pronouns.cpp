// The clitic builder: store and build of a verb element's clitic pronouns.
#include "engine/english_spanish/synthesis/clitic_pronouns.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/enclitic_forms.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/post_pass.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::AtIn;
using record_access::Cat;
using record_access::In;
using record_access::Put;
using record_access::Sub;
using record_access::Valid;

// These four letters of the verb head's code hold one stored state: '+' at 1314 while something is
// stored, the case letter at 1315 and the offsets of the two objects. BuildCliticPronouns writes
// them in mode 0 and uses them up in the building call.
constexpr int16_t kPosStoreMark = 1314;
constexpr int16_t kPosStoreKind = 1315;
constexpr int16_t kPosStoreSecond = 1316;
constexpr int16_t kPosStoreFirst = 1317;
constexpr int16_t kPosOwnPronoun = 1358;
constexpr int16_t kPosOwnForm = 1359;
constexpr unsigned char kNeuterPronoun = 0x95;  // "ello": "lo", "le" with '4'
// '1' is 49, so the largest offset a letter can carry is 254 - 49 = 205 elements.
constexpr unsigned char kMaxOffsetLetter = 254;

// The pronoun letter table: keys '1' to ':'.
struct PronounRow {
  int16_t paradigm;
  char gender;
  char number;
  char person;
  const char* base;
};
// The row is the key minus '1', which works for ':' too, since it follows '9' in the character
// set: '6' gives row 5 with base "nos", ':' gives row 9.
constexpr PronounRow kPronounRows[10] = {
    {701, 'm', 'e', '1', ""}, {702, 'm', 'e', '2', "t"}, {703, 'm', 'e', '3', ""}, {704, 'f', 'e', '3', ""},
    {705, 'm', 'e', '2', ""}, {706, 'm', 'm', '1', "nos"}, {707, 'm', 'm', '2', ""}, {708, 'm', 'm', '3', ""},
    {709, 'f', 'm', '3', ""}, {710, 'm', 'm', '2', ""},
};

int16_t Level(const CEngine* e) {
  const int16_t L = e->clause.currentLevel;
  return L >= 1 && L <= kLevelMax ? L : 1;
}
int16_t Head(CEngine* e, int k) { return k >= 1 && k < kElementSlots ? GetElementWord(e, int16_t(k)) : 0; }
int16_t LevelSubject(const CEngine* e) { return e->clause.levelSubject[Level(e)]; }
int16_t LevelLast(const CEngine* e) { return e->clause.levelLast[Level(e)]; }

void Copy(char* to, const char* from) { std::snprintf(to, kCliticTextSize, "%s", from); }
// to := a followed by b, cut at the clitic buffer's size.
void Join(char* to, const char* a, const char* b) {
  const size_t la = std::strlen(a) < kCliticTextSize - 1 ? std::strlen(a) : kCliticTextSize - 1;
  std::memmove(to, a, la);
  const size_t room = kCliticTextSize - 1 - la;
  const size_t lb = std::strlen(b) < room ? std::strlen(b) : room;
  std::memmove(to + la, b, lb);
  to[la + lb] = '\0';
}

void EmptyPending(CEngine* e) {
  e->pendingCliticFirst = 0;
  e->pendingCliticSecond = 0;
  e->pendingCliticLetter = '0';
}

void ClearTranslation(CEngine* e, int16_t w, const char* text) {
  if (Valid(e, w)) SetWordTranslation(e, w, text, kAltFixedParadigm, 0);
}

// A form between 1001 and 15000: the verb has a pronominal variant.
bool HasPronominalVariant(CEngine* e, int16_t h) { return FindFormInRange(e, h, 1001, 15000, nullptr) != 0; }

// The gerund-noun head made an infinitive while the clitics are built.
struct GerundHeadSave {
  bool active = false;
  int16_t k = 0;
  int16_t start = 0;
  char code[22] = {};
};

void MakeGerundHeadInfinitive(CEngine* e, int16_t k, int16_t h, GerundHeadSave* save) {
  ClauseWorkspace& c = e->clause;
  save->active = true;
  save->k = k;
  save->start = c.elementStart[k];
  c.elementStart[k] = GetElementStart(e, k);
  WordRecord& w = e->words[h];
  std::memcpy(save->code, w.code, sizeof save->code);
  // Letters 1109 to 1120 are copied to 11 to 22, then the first ten are overwritten with a bare
  // 'i' code. Letter 19 is set after the copy, which would otherwise replace it.
  for (int p = 1109; p <= 1120; ++p) SetCodeLetter(w.code, p - 1098, CodeLetter(w.code, p));
  std::memcpy(w.code, "i000000000", 10);
  SetCodeLetter(w.code, 19, 't');
  for (int16_t i = c.elementStart[k]; i >= 1 && i <= h; ++i) {
    if (!Valid(e, i)) continue;
    WordRecord& r = e->words[i];
    for (int s = 0; s < kWordArraySize && r.paradigms[s] != 0; ++s) {
      if (!IsVerbParadigm(e, r.paradigms[s])) continue;
      // Forms 700 and 1700 become the infinitive forms 1 and 1001. The distance of 1000 is kept,
      // because it is what tells a pronominal variant. A word that ends up with such a form gets
      // 'i' at 1107, which makes it a possible carrier in AttachCliticsToVerb.
      if (r.forms[s] == 700) r.forms[s] = 1;
      else if (r.forms[s] == 1700) r.forms[s] = 1001;
      if (r.forms[s] == 1 || r.forms[s] == 1001) SetCodeLetter(r.code, 1107, 'i');
    }
  }
  SetCodeLetter(w.code, 1107, 'i');
}

void RestoreGerundHead(CEngine* e, int16_t h, const GerundHeadSave& save) {
  // Puts back the first 22 letters of the code and the element start; the changed forms and the
  // 'i' at 1107 stay.
  if (!save.active) return;
  std::memcpy(e->words[h].code, save.code, sizeof save.code);
  e->clause.elementStart[save.k] = save.start;
}

// Everything up to and including the first joining blank goes.
void CutThroughJoiningBlank(char* text) {
  const char* blank = std::strchr(text, '\x01');
  if (blank != nullptr) std::memmove(text, blank + 1, std::strlen(blank + 1) + 1);
}

// The verb's own pronoun (1358/1359) in out; false when it has none. A
// letter outside the table's keys is no pronoun of its own.
bool OwnPronounText(CEngine* e, int16_t h, char* out) {
  const unsigned char letter = At(e, h, kPosOwnPronoun);
  const unsigned char formLetter = At(e, h, kPosOwnForm);
  if (letter == kNeuterPronoun) {
    Copy(out, formLetter == '4' ? "le" : "lo");
    return true;
  }
  if (letter < '1' || letter > ':') return false;
  const PronounRow& row = kPronounRows[letter - '1'];
  char form[256];
  // The form letter counts from '1', the paradigm's forms from 0: letter '3' asks for form 2. The
  // dictionary's ending is then joined to the row's base.
  GetDictionaryText(e, form, row.paradigm, int16_t(formLetter - '1'));
  Join(out, row.base, form);
  return true;
}

// Offers the clitics to the verb items of word w, each group from its last
// item backwards. The number of groups that took them; *groups the count.
int AttachEncliticsToWord(CEngine* e, int16_t w, const char* first, const char* second, bool* anyMade, int* groups) {
  WordRecord* record = record_access::Writable(e, w);
  *groups = 0;
  if (record == nullptr) return 0;
  // The edits below work on this list; the record changes only through held.Store, which is
  // reached when at least one group took the clitics.
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  if (list == nullptr) return 0;
  int starts[kAltParts];
  const int n = VariantStarts(list, starts);
  *groups = n;
  int took = 0;
  bool infinitive = false;
  for (int g = 0; g < n; ++g) {
    const int end = GetAlternativeEnd(list, starts[g]);
    bool groupTook = false;
    // Going backwards, a verb item that takes the clitics lets the one before it be tried as well.
    // One that refuses is passed over only as long as nothing has been made, here or in an earlier
    // word, because anyMade is shared by the whole search.
    for (int p = end; p >= starts[g]; --p) {
      AlternativePart& part = list->parts[p];
      if (IsVerbParadigm(e, part.paradigm)) {
        char stem[kWordFormSize];
        std::snprintf(stem, sizeof stem, "%s", part.text);
        int16_t paradigm = part.paradigm;
        int16_t form = part.form;
        const int16_t before = part.form;
        if (AttachEncliticToForm(e, first, second, stem, &paradigm, &form) != 0) {
          SetPartText(list, p, stem, -1);
          part.paradigm = paradigm;
          part.form = form;
          groupTook = true;
          *anyMade = true;
          if (before == 1 || before == 1001) infinitive = true;
          continue;
        }
        if (*anyMade) break;
        continue;
      }
      // A fixed "y" between two verb items is stepped over, so both members of a pair can take the
      // clitics; any other item that is no verb ends the group.
      if (part.paradigm == kAltFixedParadigm && std::strcmp(part.text, "y") == 0) continue;
      break;
    }
    if (groupTook) ++took;
  }
  if (took > 0) {
    // Comes after the group loop, because an item inserted at 0 moves the positions held in
    // starts. The infinitive flag rests on the form before the attachment, since that call may
    // change it.
    if (infinitive) InsertPart(list, 0, "\x18", kAltFixedParadigm, 0, 0);
    held.Store(record);
  }
  return took;
}

// Step 11: the clitics glued to an infinitive, gerund or imperative from the
// head backwards; true when a word took them.
bool AttachEnclitics(CEngine* e, int16_t k, int16_t h, const char* first, const char* second, bool pronominal) {
  const int16_t subject = LevelSubject(e);
  const int16_t lower = subject != 0 && subject < k ? Head(e, subject) : Head(e, k - 1);
  const int16_t start = GetElementStart(e, k);
  bool anyMade = false;
  bool taken = false;
  for (int16_t w = h; w > lower && w >= 1; --w) {
    const unsigned char c = Cat(e, w);
    if (In(c, "d=")) continue;
    // A verb-like word before the element's start ends the search unless its letters 19 and 16
    // allow it and the verb has no pronominal variant. The next test adds that a word there is
    // used only after one further right took the clitics.
    if (In(c, "vezig") && w < start &&
        !(At(e, w, 19) == 't' && AtIn(e, w, 16, "tfd") && !pronominal))
      break;
    if (!taken && w < start) break;
    int groups = 0;
    FormIngAfterTimeConnector(e, w);
    const int took = AttachEncliticsToWord(e, w, first, second, &anyMade, &groups);
    if (took == 0) {
      if (taken) break;
      continue;
    }
    taken = true;
    // Only when every group of this word took them does the search cross a comma or 'c' word to
    // the coordinated verb. With w at 9 and a 'c' at 8, this decrement and the loop's lead to 7.
    if (took == groups && In(Cat(e, int16_t(w - 1)), ",c")) {
      --w;
      continue;
    }
    break;
  }
  return taken;
}

bool GroupHasParadigm(const AlternativesList* list, int from, int to, int16_t a, int16_t b) {
  for (int p = from; p <= to; ++p)
    if (list->parts[p].paradigm == a || list->parts[p].paradigm == b) return true;
  return false;
}

bool WordHasParadigm(const CEngine* e, int16_t w, int16_t a, int16_t b) {
  const WordRecord& r = record_access::Rec(e, w);
  for (int s = 0; s < kWordArraySize && r.paradigms[s] != 0; ++s)
    if (r.paradigms[s] == a || r.paradigms[s] == b) return true;
  return false;
}

// The clitics after the "que " of a one-word element, or in front of the
// group's first item.
void PlaceInGroup(AlternativesList* list, int first, const char* text, bool oneWord) {
  const char* item = GetPartText(list, first);
  if (oneWord && std::strncmp(item, "que", 3) == 0) {
    // The offset 4 is "que" plus one blank or joining mark, so "que viene" with "lo " becomes "que
    // lo viene". A longer word that merely begins with "que" falls through and gets the clitics in
    // front.
    if (item[3] == ' ' || item[3] == '\x01' || item[3] == '\x02') {
      InsertPartText(list, first, text, 4);
      return;
    }
    if (item[3] == '\0') {
      char joined[kCliticTextSize + 4];
      std::snprintf(joined, sizeof joined, "que %s", text);
      const size_t n = std::strlen(joined);
      // A bare "que" item ends with the clitic text, so the trailing blank goes: "que" and "lo "
      // give "que lo". The test n > 4 keeps the blank when the clitic text is empty.
      if (n > 4 && joined[n - 1] == ' ') joined[n - 1] = '\0';
      SetPartText(list, first, joined, -1);
      return;
    }
  }
  InsertPartText(list, first, text, 0);
}

}  // namespace

bool IsPersonalPronounElement(CEngine* e, int16_t k) {
  const int16_t h = Head(e, k);
  return Valid(e, h) && Cat(e, h) == 'm' && AtIn(e, h, 7, "Pr");
}

bool IsPlainVerbAtVerbLevel(CEngine* e, int16_t k) {
  const int16_t h = Head(e, k);
  return e->clause.levelKind[Level(e)] == 'v' && Cat(e, h) == 'v' && At(e, h, 1256) != '*';
}

// Moves one object position between the engine and a letter of the verb's code, as an offset from
// the verb element k. Storing element 6 for a verb at 4 writes '3'; reading '3' back gives 4 + 2 =
// 6. With store 0 the slot is filled from the letter, and anything below '1' reads as 0, no
// object.
void UpdateCliticPositions(CEngine* e, int16_t k, int16_t* slot, int16_t position, int16_t store) {
  const int16_t h = Head(e, k);
  if (store != 0) {
    // An element before the verb, or one too far for a letter, is not kept;
    // '0' makes sure no earlier offset reads back.
    const int offset = *slot - k;
    const bool kept = *slot >= 1 && offset >= 0 && '1' + offset <= kMaxOffsetLetter;
    Put(e, h, position, kept ? static_cast<unsigned char>('1' + offset) : '0');
    return;
  }
  const unsigned char letter = At(e, h, position);
  *slot = letter == '0' || letter == ' ' || letter < '1' ? 0 : int16_t(k + (letter - '1'));
}

void ChooseReflexiveClitic(CEngine* e, char* buffer, int16_t element, int16_t k) {
  const int16_t L = Level(e);
  const int16_t w = Head(e, element);
  unsigned char person = At(e, w, 5);
  unsigned char number = At(e, w, 4);
  const char* own = At(e, w, 1294) == 't' ? "te" : "se";
  // When the level counts more than one element, the subject's person and number come from the
  // level and not from its head word, so a plural first person agreed there gives "nos" even if
  // the head is singular.
  if (element == e->clause.levelSubject[L] && e->clause.levelElementCount[L] > 1) {
    number = static_cast<unsigned char>(e->clause.levelAgreement[L].number);
    person = static_cast<unsigned char>(e->clause.levelAgreement[L].person);
  }
  Put(e, w, 9, 'p');
  if (At(e, w, 7) == 'r') {
    if (number == 'e' && person == '1') Copy(buffer, "me");
    else if (number == 'm' && person == '1') Copy(buffer, "nos");
    else if (person == '2') Copy(buffer, own);
    else Copy(buffer, "se");
    return;
  }
  // Any other pronoun follows the word it agrees with. A word right before the verb element with
  // subclass 'e' has priority: a pronoun is used itself, a noun sets d to 0, which leaves "se".
  int16_t d = Head(e, FindAgreementElement(e, k));
  const int16_t before = Head(e, k - 1);
  if (Valid(e, before) && Sub(e, before) == 'e') {
    if (Cat(e, before) == 'm') d = before;
    else if (Cat(e, before) == 'n') d = 0;
  }
  const int16_t subject = e->clause.levelSubject[L];
  if (d != Head(e, subject)) {
    number = At(e, d, 4);
    person = At(e, d, 5);
  }
  Copy(buffer, "se");
  if (subject == 0 || !Valid(e, d) || Cat(e, d) != 'm') return;
  own = At(e, d, 1294) == 't' ? "te" : "se";
  if (number == 'e') Copy(buffer, person == '1' ? "me" : own);
  else if (number == 'm') Copy(buffer, person == '1' ? "nos" : person == '2' ? own : "se");
}

void ChooseObjectClitic(CEngine* e, int16_t w, int16_t form, char* buffer) {
  buffer[0] = '\0';
  if (!Valid(e, w)) return;
  const WordRecord& r = e->words[w];
  const char* tab = std::strchr(r.translation, '\t');
  const char* item = tab != nullptr ? tab + 1 : r.translation;
  int slot = 0;
  // With a fixed first item and a second paradigm, the clitic is the part behind '&' and slot 1
  // gives its paradigm and form.
  if (r.paradigms[0] == kAltFixedParadigm && r.paradigms[1] != 0) {
    const char* amp = std::strchr(item, '&');
    if (amp != nullptr) item = amp + 1;
    slot = 1;
  }
  // A further paradigm means the pronoun has more items than the one chosen: the buffer stays
  // empty and the pronoun keeps its translation.
  if (slot + 1 < kWordArraySize && r.paradigms[slot + 1] != 0) return;
  const int16_t paradigm = r.paradigms[slot];
  if (form == -1) form = r.forms[slot];
  const size_t n = std::strlen(r.translation);
  if (n >= 5 && std::strcmp(r.translation + n - 5, "ello#") == 0) {
    Copy(buffer, form == 3 ? "le" : "lo");
  } else {
    char text[kCliticTextSize];
    Copy(text, item);
    const size_t len = std::strlen(text);
    if (len > 0) text[len - 1] = '\0';
    // The group marker of the pronoun's element is no text of the clitic:
    // glued to a verb form it would split that form again at the next save.
    for (char* m = std::strstr(text, kFrontMarker); m != nullptr; m = std::strstr(text, kFrontMarker))
      std::memmove(m, m + 2, std::strlen(m + 2) + 1);
    if (std::strcmp(text, "@") == 0) text[0] = '\0';
    char ending[256];
    GetDictionaryText(e, ending, paradigm, form);
    Join(buffer, text, ending);
  }
  SetWordTranslation(e, w, "@", kAltFixedParadigm, 0);
}

// Builds the clitic of one stored object. Kind '2' fills buffer with a direct or indirect clitic;
// other kinds but '1' set form 4, and '3' can also turn a third person into "y" or "en", depending
// on the case letter. An empty buffer means no clitic, and only the indirect path answers flags.
int16_t BuildObjectClitic(CEngine* e, int16_t k, char kind, int16_t element, char* buffer) {
  buffer[0] = '\0';
  if (!IsPersonalPronounElement(e, element)) return 0;
  const int16_t o = Head(e, element);
  const int16_t v = Head(e, k);
  const unsigned char K = e->pendingCliticLetter;
  const int16_t first = e->pendingCliticFirst;
  const int16_t second = e->pendingCliticSecond;
  const bool animate = IsAnimateWord(e, o, 0, 0) != 0;
  const bool single = second == 0 || element == second;
  if (kind == '1') return 0;
  if (kind != '2') {
    if (Valid(e, o)) e->words[o].forms[0] = 4;
    if (At(e, o, 5) == '3' && kind == '3') {
      if (K == 'a' || K == 'e') Copy(buffer, "y");
      else if (K == 'd') Copy(buffer, "en");
      if (buffer[0] != '\0') {
        ClearTranslation(e, o, "");
        const int16_t before = Head(e, element - 1);
        if (Cat(e, before) == 'p') ClearTranslation(e, before, "");
      }
    }
    return 0;
  }
  enum { kNone, kDirect, kIndirect } path = kNone;
  // With case '0' an animate object is indirect if there are two objects or the verb has 'f' at
  // 16; any other is direct. With 'a' the only or second object is indirect and the first of two
  // is direct. With the other letters an animate object gets a clitic only as the first of two.
  if (K == '0') path = animate && (second != 0 || At(e, v, 16) == 'f') ? kIndirect : kDirect;
  else if (K == 'a') path = single ? kIndirect : kDirect;
  else if (animate) path = element == first && !single ? kDirect : kNone;
  else path = single ? (K == 'd' || K == 'e' ? kIndirect : kNone) : kDirect;
  if (path == kDirect) {
    // Form 3 is the indirect clitic and 2 the direct one, as with "le" and "lo" above; a 'v' verb
    // with 'd' at 16 takes form 3 even on the direct path.
    ChooseObjectClitic(e, o, Cat(e, v) == 'v' && At(e, v, 16) == 'd' ? 3 : 2, buffer);
    return 0;
  }
  if (path == kNone) return 0;
  const WordRecord& vr = record_access::Rec(e, v);
  if (vr.forms[0] > 1000 || vr.forms[1] > 1000) return 0;
  // The flags of the indirect path: 1 e is the second object, 2 there is none.
  int16_t flags = second != 0 && element == second ? 1 : 0;
  ChooseObjectClitic(e, o, 3, buffer);
  if (buffer[0] == 'a' && (buffer[1] == ' ' || buffer[1] == '\x01' || buffer[1] == '\x02'))
    std::memmove(buffer, buffer + 2, std::strlen(buffer + 2) + 1);
  // "le" and "les" beside the other object's clitic are "se" (se lo da);
  // "me", "te" and "nos" stay (me lo da).
  const int16_t other = element == second ? first : second;
  if (second != 0 && other != 0 && At(e, Head(e, other), 7) == 'P' &&
      (std::strcmp(buffer, "le") == 0 || std::strcmp(buffer, "les") == 0))
    Copy(buffer, "se");
  const int16_t before = Head(e, element - 1);
  if (Cat(e, before) == 'p') ClearTranslation(e, before, "");
  // So on this path the second of two objects answers 1, a sole object 2 and the first of two 0.
  if (second == 0) flags |= 2;
  return flags;
}

int16_t BuildCliticForElement(CEngine* e, int16_t element, char* buffer, int16_t k) {
  buffer[0] = '\0';
  const int16_t o = Head(e, element);
  if (!Valid(e, o) || !AtIn(e, o, 7, "rk")) return BuildObjectClitic(e, k, '2', element, buffer);
  const unsigned char K = e->pendingCliticLetter;
  // With a case letter other than '0' and 'a', only the first of two objects may become a
  // reflexive clitic; a sole object or the second leaves the buffer empty.
  if (K != '0' && K != 'a' && !(e->pendingCliticSecond != 0 && element != e->pendingCliticSecond)) return 0;
  ChooseReflexiveClitic(e, buffer, element, k);
  const int16_t before = Head(e, element - 1);
  if (Cat(e, before) == 'p') ClearTranslation(e, before, "");
  if (buffer[0] != '\0') ClearTranslation(e, o, "");
  return 0;
}

void AttachCliticsToVerb(CEngine* e, int16_t k, const char* first, const char* second, int16_t flags,
                         int16_t* out) {
  if (out != nullptr) *out = 0;
  const int16_t h = Head(e, k);
  if (!Valid(e, h)) return;
  char whole[2 * kCliticTextSize + 2];
  char secondOnly[kCliticTextSize + 1];
  std::snprintf(whole, sizeof whole, second[0] != '\0' ? "%s %s " : "%s ", first, second);
  std::snprintf(secondOnly, sizeof secondOnly, second[0] != '\0' ? "%s " : "%s", second);
  whole[kCliticTextSize - 1] = '\0';
  const int16_t start = GetElementStart(e, k);
  const int16_t verbBase = FlexHeaderValue(18);
  int16_t carrier = h;
  for (int16_t w = start; w >= 1 && w < h; ++w) {
    const WordRecord& r = record_access::Rec(e, w);
    if (r.paradigms[0] >= verbBase || r.paradigms[1] != 0) {
      carrier = w;
      break;
    }
  }
  // Bit 1 says the verb has a pronominal variant, bit 2 that the object is itself reflexive. With
  // the first bit alone the groups are treated apart: "se" and "lo" give "se lo " for a pronominal
  // group and "lo " for another.
  const bool split = (flags & 1) != 0 && (flags & 2) == 0;
  if (carrier == h) {
    WordRecord* record = &e->words[h];
    CRecordList held(e, record);
    AlternativesList* list = held.list;
    if (list == nullptr || CountParts(list) == 0) {
      PrependTextToTranslation(e, h, whole, 0, 0);
      return;
    }
    bool elementHasBase = false;
    for (int16_t w = start; w >= 1 && w < h; ++w)
      if (WordHasParadigm(e, w, int16_t(verbBase + 100), int16_t(verbBase + 101))) elementHasBase = true;
    int starts[kAltParts];
    const int n = VariantStarts(list, starts);
    for (int g = 0; g < n; ++g) {
      const int end = GetAlternativeEnd(list, starts[g]);
      const char* text = whole;
      if (split) {
        bool pronominal = false;
        for (int p = starts[g]; p <= end; ++p)
          if (list->parts[p].form > 1000) pronominal = true;
        // A pronominal group that ends in form 36 or 1036 gets both clitics only when one of the
        // paradigms verbBase + 100 and verbBase + 101 is in the group or in an earlier word of the
        // element.
        const int16_t lastForm = list->parts[end].form;
        if (!pronominal) text = secondOnly;
        else if ((lastForm == 36 || lastForm == 1036) &&
                 !(elementHasBase ||
                   GroupHasParadigm(list, starts[g], end, int16_t(verbBase + 100), int16_t(verbBase + 101))))
          text = secondOnly;
      }
      if (text[0] != '\0') PlaceInGroup(list, starts[g], text, start == h);
    }
    held.Store(record);
    return;
  }
  // A carrier before the head: the candidates with a verb variant.
  int pass = At(e, h, 1233) == 'm' ? 2 : AtIn(e, h, 5, "mh") ? 1 : 0;
  // The pass counter says how many candidates to step over: 'm' at 1233 makes the third one the
  // carrier, 'm' or 'h' at 5 the second, otherwise the first is taken. If there are too few, the
  // head keeps the role.
  int16_t chosen = h;
  for (int16_t w = start; w >= 1 && w < h; ++w) {
    const bool gerundNoun = Cat(e, w) == 'n' && AtIn(e, w, 2, "ng");
    const bool candidate =
        (FindVerbVariant(e, w, -1) != 0 && At(e, w, 12) != 'i' && !gerundNoun) || At(e, w, 1107) == 'i';
    if (!candidate) continue;
    if (pass > 0) {
      --pass;
      continue;
    }
    chosen = w;
    break;
  }
  // The variants without the pronominal flag take only the second clitic on
  // the head and on a word linked to it.
  const unsigned char link = At(e, h, kPosLinkMark);
  if (split && (chosen == h || (link != ' ' && link != '0' && At(e, chosen, kPosLinkMark) == link))) {
    PrependTextToTranslation(e, chosen, whole, 0, 1);
    if (secondOnly[0] != '\0') PrependTextToTranslation(e, chosen, secondOnly, 0, 2);
    return;
  }
  PrependTextToTranslation(e, chosen, whole, 0, 0);
}

namespace {

// 3., 4. Where the objects must stand: the stored objects that stand
// elsewhere are dropped.
void PlaceStoredObjects(CEngine* e, int16_t k, int16_t h) {
  const int16_t last = LevelLast(e);
  // 3. Where the objects must stand.
  int16_t at = int16_t(k + 1);
  // For a verb the starting place moves behind the last element of the same category before the
  // first object: the verb at 2, another at 4 and the first object at 6 give 5.
  if (AtIn(e, h, 1, "iv"))
    for (int16_t x = int16_t(k + 1); x < e->pendingCliticFirst; ++x)
      if (Cat(e, Head(e, x)) == Cat(e, h)) at = int16_t(x + 1);
  AdvanceToCoreElement(e, &at, last, 1);
  if (Cat(e, Head(e, at)) == 'p') ++at;
  // The verb element's transfer marks its first complement 'c' at 1175
  // before it stores the clitics: that complement, when it is the first
  // object itself, stands where it must.
  bool steppedNoun = false;
  const bool firstComplement = At(e, Head(e, at), kPosPlacedMark) == 'c' && at != e->pendingCliticFirst;
  // One noun or adjective, together with what is coordinated with it, may stand before the object
  // pronoun. The place of the second object is not checked in that case.
  if (AtIn(e, Head(e, at), 1, "na") || firstComplement) {
    steppedNoun = true;
    at = NextElementSkippingCoordination(e, at, last);
    AdvanceToCoreElement(e, &at, last, 1);
  }
  // 4. The first object must stand there, the second right after it.
  if (at != e->pendingCliticFirst) {
    EmptyPending(e);
  } else if (!steppedNoun) {
    int16_t next = int16_t(at + 1);
    AdvanceToCoreElement(e, &next, last, 1);
    if (e->pendingCliticSecond != 0 && e->pendingCliticSecond != next) {
      e->pendingCliticSecond = 0;
      e->pendingCliticLetter = '0';
    }
  }
}

// 8. More refusals and reductions of the stored objects; false when no text
// is to be chosen.
bool ReduceStoredObjects(CEngine* e, int16_t h, bool pronominal) {
  bool choose = true;
  // For a verb with these letters and no case letter, the objects are given up unless a
  // preposition without translation stands right before the first object's head or the verb has a
  // pronominal variant.
  if (At(e, h, 19) == 'i' && e->pendingCliticLetter == '0' && AtIn(e, h, 6, "a0") && e->pendingCliticFirst != 0 &&
      !(Cat(e, int16_t(Head(e, e->pendingCliticFirst) - 1)) == 'p' &&
        HasNoTranslation(e, int16_t(Head(e, e->pendingCliticFirst) - 1)) != 0) &&
      !pronominal) {
    EmptyPending(e);
    choose = false;
  }
  const auto isK = [e](int16_t element) {
    const int16_t x = Head(e, element);
    return Cat(e, x) == 'm' && At(e, x, 7) == 'k';
  };
  if (e->pendingCliticFirst != 0 && e->pendingCliticSecond == 0 && e->pendingCliticLetter != '0' &&
      isK(e->pendingCliticFirst))
    choose = false;
  if (e->pendingCliticSecond != 0 && e->pendingCliticLetter != '0' && isK(e->pendingCliticSecond)) {
    e->pendingCliticSecond = 0;
    e->pendingCliticLetter = '0';
  }
  if (e->pendingCliticFirst != 0 && At(e, Head(e, e->pendingCliticFirst), 1141) == 'A') e->pendingCliticFirst = 0;
  if (At(e, h, 20) == '2' || (At(e, h, 20) == '3' && IsAnimateWord(e, Head(e, e->pendingCliticFirst), 0, 0) == 0))
    choose = false;
  // The second object moves up if the first is no personal pronoun: 4 and 5, with only 5 a
  // pronoun, become 5 and 0.
  if (e->pendingCliticFirst != 0 && !IsPersonalPronounElement(e, e->pendingCliticFirst)) {
    e->pendingCliticFirst = e->pendingCliticSecond;
    e->pendingCliticSecond = 0;
    if (!IsPersonalPronounElement(e, e->pendingCliticFirst)) e->pendingCliticFirst = 0;
  }
  return choose;
}

// 9. The clitic texts of the stored objects (kCliticTextSize bytes each).
void ChooseCliticTexts(CEngine* e, int16_t k, int16_t h, bool pronominal, char* first, char* second,
                       int16_t* objectFlags, int16_t* attachFlags) {
  const int16_t object = e->pendingCliticFirst;
  const int16_t objectHead = Head(e, object);
  const int16_t secondObject = e->pendingCliticSecond;
  char* objectText = first;
  // There are two layouts. Here both texts belong to the stored objects; in the else branch first
  // is the verb's own reflexive clitic and second the first stored object, so a second stored
  // object gets no text.
  if (At(e, h, 6) == 'a' || !pronominal || (object != 0 && AtIn(e, objectHead, 7, "rk"))) {
    *objectFlags = BuildCliticForElement(e, object, first, k);
    CutThroughJoiningBlank(first);
    *objectFlags = int16_t(*objectFlags | BuildCliticForElement(e, secondObject, second, k));
    if (object != 0 && AtIn(e, objectHead, 7, "rk")) *attachFlags = int16_t(*attachFlags | 2);
    if (secondObject != 0 && second[0] == '\0' && At(e, Head(e, secondObject), 7) == 'P' &&
        Valid(e, Head(e, secondObject)))
      e->words[Head(e, secondObject)].forms[0] = 4;
  } else {
    const int16_t subject = LevelSubject(e);
    if (Cat(e, Head(e, subject)) == 'm')
      ChooseReflexiveClitic(e, first, subject, k);
    else if (IsPlainVerbAtVerbLevel(e, k) || (e->clause.levelKind[Level(e)] == 'v' && Cat(e, h) != 'v'))
      Copy(first, IsOptionSet(e, "TranslationOfYou", "thou") != 0 ? "te" : "se");
    else
      Copy(first, "se");
    *objectFlags = BuildCliticForElement(e, object, second, k);
    objectText = second;
  }
  if (object != 0 && objectText[0] == '\0' && At(e, objectHead, 7) == 'P' && Valid(e, objectHead))
    e->words[objectHead].forms[0] = 4;
  if (first[0] == '\0' && second[0] != '\0') {
    Copy(first, second);
    second[0] = '\0';
  }
}

}  // namespace

// Works in two calls per verb element. Mode 0 writes the pending objects into the head's code and
// empties them; any other mode reads them back once, chooses the texts and attaches them. The head
// is answered when storing finds a state already stored or building finds an invalid head;
// otherwise the answer is 0.
int16_t BuildCliticPronouns(CEngine* e, int16_t k, int16_t mode) {
  const int16_t h = Head(e, k);
  if (mode == 0) {
    if (Valid(e, h) && At(e, h, kPosStoreMark) == '+') return h;
    Put(e, h, kPosStoreKind, e->pendingCliticLetter);
    UpdateCliticPositions(e, k, &e->pendingCliticFirst, kPosStoreFirst, 1);
    UpdateCliticPositions(e, k, &e->pendingCliticSecond, kPosStoreSecond, 1);
    Put(e, h, kPosStoreMark, '+');
    EmptyPending(e);
    return 0;
  }
  if (!Valid(e, h)) return h;
  if (At(e, h, kPosStoreMark) != '+') return 0;
  // 1. The stored state.
  e->pendingCliticLetter = At(e, h, kPosStoreKind);
  UpdateCliticPositions(e, k, &e->pendingCliticFirst, kPosStoreFirst, 0);
  UpdateCliticPositions(e, k, &e->pendingCliticSecond, kPosStoreSecond, 0);
  // Cleared at once, so a second building call finds nothing and the clitics are not added twice.
  Put(e, h, kPosStoreMark, '0');
  // 2. A gerund-noun head acts as an infinitive.
  GerundHeadSave gerund;
  // Has to come before the attachment, so that AttachEnclitics meets the infinitive forms 1 and
  // 1001 instead of 700 and 1700.
  if (Cat(e, h) == 'n' && AtIn(e, h, 2, "ng")) MakeGerundHeadInfinitive(e, k, h, &gerund);
  PlaceStoredObjects(e, k, h);
  // 5, 6.
  KeepPlainTranslations(e, h, "");
  const bool takes = !(At(e, h, 1140) == 'g' && FindVerbVariant(e, h, -1) == 0 && At(e, h, 1138) != 'i');
  if (takes) {
    const bool pronominal = HasPronominalVariant(e, h);
    // 7. Refusals.
    const int16_t firstHead = Head(e, e->pendingCliticFirst);
    bool refused = At(e, h, 14) == 'r' || IsElementVerbChained(e, k) != 0 ||
                   std::strcmp(e->words[h].translation, "@#") == 0;
    if (!refused && e->pendingCliticFirst != 0) {
      const int16_t j = FindWordWithLetter(e, firstHead, 1, 20, 1, 1, "j");
      refused = j > h;
    }
    // A refusal removes the objects only. A pronominal verb can still get its reflexive clitic,
    // and a verb with a pronoun of its own can still get that.
    if (refused) EmptyPending(e);
    // 8. More refusals and reductions.
    const bool choose = ReduceStoredObjects(e, h, pronominal);
    // 9. The texts.
    char first[kCliticTextSize] = "";
    char second[kCliticTextSize] = "";
    int16_t objectFlags = 0;
    int16_t attachFlags = int16_t((pronominal ? 1 : 0) | (gerund.active ? 4 : 0));
    bool saved = false;
    if (choose) {
      SaveGroupState(e, k);
      saved = true;
      ChooseCliticTexts(e, k, h, pronominal, first, second, &objectFlags, &attachFlags);
    }
    // 10. The verb's own pronoun.
    const unsigned char own = At(e, h, kPosOwnPronoun);
    // The verb's own pronoun goes behind a clitic already chosen, replacing whatever second held,
    // and the letter is blanked so that it is used once.
    if (own != ' ' && own != '0' && own != 0) {
      char text[kCliticTextSize];
      if (OwnPronounText(e, h, text)) Copy(first[0] != '\0' ? second : first, text);
      Put(e, h, kPosOwnPronoun, ' ');
    }
    // 11. Attachment.
    if (first[0] != '\0') {
      // Bit 1 means the second object is the indirect one, and Spanish puts that first: "lo" and
      // "me" become "me" and "lo", as in "me lo da".
      if ((objectFlags & 1) != 0 && second[0] != '\0') {
        char swap[kCliticTextSize];
        Copy(swap, first);
        Copy(first, second);
        Copy(second, swap);
      }
      // The clitics are glued to the end of a verb form if one takes them, and go in front of the
      // verb only if none does, so they are not placed twice.
      if (!AttachEnclitics(e, k, h, first, second, pronominal)) AttachCliticsToVerb(e, k, first, second, attachFlags, nullptr);
    }
    if (saved) RestoreGroupState(e, k, 1, 0);
  }
  // 12.
  RestoreGerundHead(e, h, gerund);
  EmptyPending(e);
  return 0;
}

}  // namespace en_es
