// Compound translation building: two part entries joined group by group,
// per shared class, and realised as fixed Spanish text.
#include "engine/english_spanish/lexical/compound_building.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

// Joins two dictionary entries into one compound entry and turns entries into fixed Spanish text.
// CombineCompoundParts splits both translations into groups, pairs each group of the first with
// each of the second and copies the paradigm and form slots in step with the text.
// CombineCompoundByClasses does this once for each word class that both parts have and merges the
// results under a two-letter code. RealiseEntryItems later replaces inflected items by finished
// forms. One rule runs through all of it: item k of a translation belongs to slot k of paradigms
// and forms, so text and slots must change together.
constexpr int kNounBaseValue = 16;
// Split into two literals because a hex escape would otherwise take in the zeros that follow it.
// The assertion below holds the length at 27 characters and the closing NUL.
constexpr char kFiniteVerbHead[] = "v00\xE9" "0000000i000            ";  // positions 1-27
static_assert(sizeof(kFiniteVerbHead) == 28);
constexpr char kNounSubclassesToClear[] = "nd6qLMNPQ\xE0\xEA\xEF\xE4";

// One variant group of a translation: its marks (through the TAB), its
// items joined by '&' without the final '#', and its slots.
struct Group {
  std::string marks;
  std::string text;
  // False when the text after the marks begins with '@'. Such a group adds no text to a compound,
  // yet its slots are still counted.
  bool translated = true;
  // Index of the group's first item in the entry's slot arrays, counted over the whole
  // translation. In "a&b#c#" the first group has firstSlot 0 and two slots, the second firstSlot 2
  // and one.
  int firstSlot = 0;
  int slots = 0;
};

std::vector<Group> SplitGroups(const char* translation) {
  std::vector<Group> groups;
  Group current;
  bool open = false;
  int slot = 0;
  for (const TranslationItem& item : SplitTranslationItems(translation)) {
    if (!open) {
      current = Group();
      current.firstSlot = slot;
      // Marks stand at the front of a group, so they are cut from its first item and the later
      // items are taken whole.
      const size_t marks = GroupMarksLength(item.text);
      current.marks = item.text.substr(0, marks);
      current.text = item.text.substr(marks);
      open = true;
    } else {
      current.text += '&';
      current.text += item.text;
    }
    ++current.slots;
    ++slot;
    // Any separator other than '&' closes the group, so a last group without '#' is kept as well.
    if (item.separator != '&') {
      current.translated = current.text.empty() || current.text[0] != '@';
      groups.push_back(current);
      open = false;
    }
  }
  return groups;
}

// Inside a part: a hyphen after every inner '&' and hyphens for blanks.
void HyphenateItems(char* translation) {
  std::string text;
  for (size_t at = 0; translation[at] != '\0'; ++at) {
    text += translation[at];
    // "a&b c#" becomes "a&-b-c#". An '&' that begins the text or already follows a hyphen gets
    // none, which avoids doubling it.
    if (translation[at] == '&' && at != 0 && translation[at - 1] != '-') text += '-';
  }
  for (char& c : text)
    if (c == ' ') c = '-';
  CopyEntryText(translation, text.c_str(), kTranslationMax);
}

void ReplaceAll(std::string* text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so it ends even if the new text contains the old
  // one.
  for (size_t at = text->find(from); at != std::string::npos; at = text->find(from, at + to.size()))
    text->replace(at, from.size(), to);
}

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }

// Slots of a group's items appended to b, at most 32.
void CopySlots(const DictEntryRecord* source, const Group& group, int leaveOut, int16_t number,
               DictEntryRecord* b, int* used) {
  // leaveOut drops slots at the end of the group, for an item whose text has been fused with the
  // next one. used runs on over all calls and is the next free slot in b.
  for (int k = 0; k < group.slots - leaveOut && *used < kVariants; ++k) {
    const int from = group.firstSlot + k;
    // An item beyond the slot array has no stored paradigm and is treated as fixed text.
    b->paradigms[*used] = from < kVariants ? source->paradigms[from] : int16_t(kFixedParadigm);
    b->forms[*used] = from < kVariants ? source->forms[from] : int16_t(0);
    b->groupNumbers[*used] = number;
    ++*used;
  }
}

}  // namespace

void CombineCompoundParts(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                          const char* text, DictEntryRecord* result, int16_t flags) {
  const bool firstHead = (flags & kFirstPartHead) != 0;
  const int glue = flags & kGlueMask;
  // Both parts are copied first, so the inputs stay unchanged and result may be the same entry as
  // one of them.
  DictEntryRecord f = *first;
  DictEntryRecord s = *second;
  // g is the head, which gives the code, the marks and the headword when text is null; m is the
  // other part. They are references to f and s, so what is done to m below also shows when f and s
  // are split into groups.
  DictEntryRecord& g = firstHead ? f : s;
  DictEntryRecord& m = firstHead ? s : f;
  DropMarkedEntryGroups(engine, &m);
  if ((flags & kKeepOtherVariants) == 0) NormalizeEntryVariants(engine, &m);

  g.dictNumber = -3;
  DictEntryRecord b = g;
  // A finite verb part (category 'v' with a subclass) gives a finite verb code.
  if (b.code[0] == 'v' && b.code[1] != '0') {
    // Two finite verbs of the same subclass with a slash between them are left untranslated: the
    // result is "@#" with one fixed slot. It returns before text is used, so the head's own
    // headword stays.
    if (glue == kGlueSlash && m.code[0] == 'v' && m.code[1] == b.code[1]) {
      std::strcpy(b.translation, "@#");
      b.paradigms[0] = kFixedParadigm;
      b.forms[0] = 0;
      b.paradigms[1] = b.forms[1] = 0;
      *result = b;
      return;
    }
    WriteCodeHead(b.code, kFiniteVerbHead);
  }
  // strchr also finds the closing NUL of its string, so a NUL in the code has to be excluded
  // separately.
  if (b.code[0] == 'n' && std::strchr(kNounSubclassesToClear, b.code[5]) != nullptr && b.code[5] != '\0')
    b.code[5] = '0';
  // Must come before the split, since the groups take their text from these translations.
  if (glue == kGlueHyphen) {
    HyphenateItems(f.translation);
    HyphenateItems(s.translation);
  }

  if (text != nullptr) CopyEntryText(b.headword, text, kHeadwordSize - 1);
  const std::vector<Group> groups1 = SplitGroups(f.translation);
  const std::vector<Group> groups2 = SplitGroups(s.translation);
  std::string out;
  int used = 0;
  int16_t number = 0;
  // Every pairing becomes a group of its own: two groups and three groups give six, numbered 1 to
  // 6, with the second part varying fastest.
  for (const Group& g1 : groups1) {
    for (const Group& g2 : groups2) {
      const bool both = g1.translated && g2.translated;
      out += firstHead ? g1.marks : g2.marks;
      if (g1.translated) out += g1.text;
      // Without '&' the last item of g1 and the first of g2 become one item, which takes its slot
      // from g2. "a&b" and "c&d" give "a&bc&d": three items, and 2 - 1 + 2 slots.
      if (glue == kGlueJoin && both) {
        out += g2.text;
      } else {
        // Written even if one side is untranslated. The missing side then stands as an empty item,
        // which matches the slot copied for a lone '@'.
        out += '&';
        const int last = g1.firstSlot + g1.slots - 1;
        // An inflected item gets an ending after its text, so a '-' or '/' at the end of its stem
        // would not be the last character of the word. The glue is left out just when the item is
        // fixed and already ends with it: "anti-" and "x" give "anti-&x", while an inflected "roj"
        // and "blanc" give "roj&-blanc".
        const bool lastFixed = last >= kVariants || !IsInflectedParadigm(engine, f.paradigms[last]);
        if (glue == kGlueHyphen && both) {
          if (!(EndsWith(g1.text, '-') && lastFixed)) out += '-';
          out += g2.text;
        } else if (glue == kGlueSlash && g1.translated) {
          if (g2.translated) {
            if (!(EndsWith(g1.text, '/') && lastFixed)) out += '/';
            out += g2.text;
          }
        } else if (g2.translated) {
          out += g2.text;
        }
      }
      out += '#';
      ++number;
      // The slots are copied in the order in which the text was written, first part and then
      // second, whichever of them is the head.
      CopySlots(&f, g1, glue == kGlueJoin && both ? 1 : 0, number, &b, &used);
      CopySlots(&s, g2, 0, number, &b, &used);
    }
  }
  // A hyphen added as glue can meet one already at the start of the second text; the pair is
  // reduced to one.
  if (glue == kGlueHyphen) ReplaceAll(&out, "--", "-");
  CopyEntryText(b.translation, out.c_str(), kTranslationMax);
  for (int k = used; k < kVariants; ++k) b.paradigms[k] = b.forms[k] = b.groupNumbers[k] = 0;
  // The last paradigm slot can hold a value that belongs to no item, and it is carried over from
  // the head if the items leave room. The condition also makes sure that the slot before it has
  // been cleared, which is how RealiseEntryItems recognises such a value.
  if (used < kVariants - 1) b.paradigms[kVariants - 1] = g.paradigms[kVariants - 1];
  b.dictNumber = -3;
  *result = b;
}

void CombineCompoundByClasses(CEngine* engine, const DictEntryRecord* first, const DictEntryRecord* second,
                              const char* text, DictEntryRecord* result, int16_t flags) {
  const char c1[3] = {first->code[0], first->code[1], 0};
  const char c2[3] = {second->code[0], second->code[1], 0};
  auto either = [&](const char* key) { return std::strcmp(c1, key) == 0 || std::strcmp(c2, key) == 0; };
  auto combine = [&](bool (*shared)(CEngine*, const char*), void (*reading)(CEngine*, DictEntryRecord*),
                     DictEntryRecord* out) {
    // A class counts if both parts have it. Otherwise out stays unfilled, so v, p, n, a and d may
    // be read only after testing their flags.
    if (!shared(engine, first->code) || !shared(engine, second->code)) return false;
    // The reading functions cut an entry down to one class, so each class starts from fresh
    // copies.
    DictEntryRecord a = *first;
    DictEntryRecord b = *second;
    reading(engine, &a);
    reading(engine, &b);
    CombineCompoundParts(engine, &a, &b, text, out, flags);
    return true;
  };
  DictEntryRecord v, p, n, a, d;
  const bool hasV = combine([](CEngine* e, const char* c) { return IsVerbCode(e, c); }, MakeVerbEntry, &v);
  const bool hasP = combine(HasParticipleClass, [](CEngine* e, DictEntryRecord* r) { MakeParticipleEntry(e, r, false); }, &p);
  const bool hasN = combine(IsNounCode, [](CEngine* e, DictEntryRecord* r) { MakeNounEntry(e, r); }, &n);
  const bool hasA = combine(IsAdjectiveCode, MakeAdjectiveEntry, &a);
  const bool hasD = combine([](CEngine* e, const char* c) { return IsAdverbCode(e, c); }, MakeAdverbEntry, &d);

  auto whole = [&](const DictEntryRecord& taken) {
    *result = taken;
    NormalizeEntryVariants(engine, result);
  };
  // The order of the branches decides which readings survive. A shared participle with a noun or
  // adjective comes first, and any shared verb or adverb reading is then dropped.
  if (hasP && hasN) {
    MergeEntryClasses(engine, &p, &n, result, either("zq") || either("zm") ? "zq" : "zn");
  } else if (hasP && hasA) {
    MergeEntryClasses(engine, &p, &a, result, "ze");
  } else if (hasV && hasA && !hasN) {
    MergeEntryClasses(engine, &v, &a, result, either("gf") ? "gf" : "yv");
  } else if (hasV && hasN && hasA) {
    // Three classes need two merges: noun and adjective become "08", then the verb is added to
    // that and the code becomes "yb".
    DictEntryRecord na;
    MergeEntryClasses(engine, &n, &a, &na, "08");
    MergeEntryClasses(engine, &v, &na, result, "yb");
  } else if (hasV && hasN) {
    const char* key = "y6";
    // The first key in this list that either part carries is used, so "g0" wins over "gc"; with
    // none of them the code is "y6".
    for (const char* candidate : {"g0", "x6", "gr", "gg", "gc"})
      if (either(candidate)) {
        key = candidate;
        break;
      }
    MergeEntryClasses(engine, &v, &n, result, key);
  } else if (!hasV && hasN && hasA) {
    MergeEntryClasses(engine, &n, &a, result, "08");
  } else if (!hasV && hasN) {
    whole(n);
  } else if (!hasV && hasA && hasD) {
    MergeEntryClasses(engine, &a, &d, result, "09");
  } else if (!hasV && hasA) {
    whole(a);
  } else if (hasD) {
    whole(d);
  } else if (hasP) {
    whole(p);
  } else if (hasV) {
    whole(v);
  } else {
    // No shared class: the entries are joined as they are, and the head alone decides the code.
    CombineCompoundParts(engine, first, second, text, result, flags);
  }
  result->dictNumber = -3;
}

// ---- Code pairs ------------------------------------------------------------------------------

namespace {

struct PairRow {
  const char* pair;
  const char* replacement;
};
// Maps combined codes to simpler ones beginning with '0', 'n' or 'a'. A pair stands here once, so
// the order of the rows does not matter.
constexpr PairRow kPairTable[] = {
    {"yb", "08"}, {"0\xA1", "08"}, {"yn", "08"}, {"g3", "08"}, {"y6", "n0"}, {"x6", "n0"}, {"zm", "n0"},
    {"zq", "n0"}, {"zn", "n0"}, {"09", "a0"}, {"yv", "a0"}, {"gf", "a0"}, {"02", "a0"}, {"ze", "a0"},
    {"ya", "a0"}, {"aN", "a0"},
};

// A code of the pair's key, for the class predicates.
struct PairCode {
  explicit PairCode(const char* pair) {
    // Every position but the first two is '0', so the class predicates judge the pair alone.
    std::memset(code, '0', kCodeSize);
    code[0] = pair[0];
    code[1] = pair[1];
  }
  char code[kCodeSize];
};

}  // namespace

void NormalizeCodePair(CEngine*, char* pair) {
  // Compares and writes two characters, so pair needs no closing NUL. "yb" becomes "08".
  for (const PairRow& row : kPairTable)
    if (pair[0] == row.pair[0] && pair[1] == row.pair[1]) {
      pair[0] = row.replacement[0];
      pair[1] = row.replacement[1];
      return;
    }
  // Other noun pairs lose their subclass, so "nd" becomes "n0". A pair that is not in the table
  // and does not begin with 'n', such as "v0", is left alone.
  if (pair[0] == 'n') pair[1] = '0';
}

void NormalizeCompoundCodePairs(CEngine* engine, char* first, char* second) {
  // Built before either pair is changed, so every test below sees the codes as they came in.
  const PairCode a(first), b(second);
  // A code without noun or adjective reading. The participle and verb branches ask for it so that
  // a mixed code goes on to the general treatment at the end.
  auto plain = [&](const PairCode& c) { return !IsNounCode(engine, c.code) && !IsAdjectiveCode(engine, c.code); };
  auto set = [](char* pair, const char* value) {
    pair[0] = value[0];
    pair[1] = value[1];
  };
  // Has to be tested before the table is used, which would turn this pair into "08" instead of
  // "d0". It applies to the first part; in the second the table rule holds.
  if (first[0] == '0' && first[1] == '\xA1') {
    set(first, "d0");
    NormalizeCodePair(engine, second);
  } else if (HasParticipleClass(engine, a.code) && plain(a) && IsAdverbCode(engine, b.code)) {
    set(first, "z0");
    set(second, "d0");
  } else if (IsVerbCode(engine, a.code) && plain(a) && IsAdverbCode(engine, b.code)) {
    set(first, "v0");
    set(second, "d0");
  } else if (IsNounCode(engine, a.code) && HasParticipleClass(engine, b.code) && plain(b)) {
    set(first, "n0");
    set(second, "z0");
  } else if (IsNounCode(engine, a.code) && IsVerbCode(engine, b.code) && plain(b) &&
             !HasPrepositionClass(engine, b.code)) {
    set(first, "n0");
    set(second, "v0");
  } else {
    // "ng" is kept in the first part, while in the second it becomes "n0".
    if (!(first[0] == 'n' && first[1] == 'g')) NormalizeCodePair(engine, first);
    NormalizeCodePair(engine, second);
  }
}

void RecodeVerbAsParticiple(CEngine*, DictEntryRecord* entry) {
  // Depends on the first letter alone; an entry of another category is left untouched.
  if (entry->code[0] != 'v') return;
  entry->code[0] = 'z';
  entry->code[1] = '0';
  const int start = GetClassBlockLength('v') + 3;  // the participle block follows the verb block
  std::memset(entry->code + start, '0', size_t(GetClassBlockLength('p')));
}

// ---- Realisation ----------------------------------------------------------------------------

void GetHeadAgreementLetters(CEngine* engine, int16_t paradigm, int16_t n, const char* code, char* gender,
                             char* number) {
  // A gender letter in the code goes before the one from the paradigm. The number is 'm' if the
  // code says so or if form 2 is asked for, but an 'e' in the code overrules form 2.
  if (IsNounParadigm(engine, paradigm)) {
    *gender = code[11] == 'f' || code[11] == 'm' ? code[11] : GetNounGenderLetter(engine, paradigm);
    *number = code[4] == 'm' || (code[4] != 'e' && n == 2) ? 'm' : 'e';
    const int offset = paradigm - FlexHeaderValue(kNounBaseValue);
    // Six noun paradigms, counted from the noun base, have a fixed number. They are tested last,
    // so they overrule both the code and n.
    if (offset == 7 || offset == 157 || offset == 232) *number = 'e';
    if (offset == 6 || offset == 156 || offset == 231) *number = 'm';
    return;
  }
  switch (code[0]) {
    case 'd':
      // With 't' a letter is written just where the code has 'f' or 'm'; otherwise the caller's
      // values stay, so the caller must set both beforehand, as RealiseEntryItems does with 'm'
      // and 'e'.
      if (code[1] != 't') break;
      if (code[11] == 'f') *gender = 'f';
      if (code[4] == 'm') *number = 'm';
      return;
    case 'j':
      *number = code[3];
      *gender = code[10];
      return;
    default:
      break;
  }
  *gender = 'm';
  *number = 'e';
}

namespace {

// Form mode 2, with the retry in mode 0 when the form is undefined.
std::string RealiseItem(CEngine* engine, const std::string& stem, int16_t paradigm, int16_t form) {
  char out[kTranslationSize] = {};
  g_laterRules.buildWordForm(engine, stem.c_str(), paradigm, form, out, 2);
  if (std::strcmp(out, "&") != 0) return out;
  // A lone '&' means that the form does not exist. A noun then falls back by one, from form 2 to
  // form 1, and anything else to form 1. If that fails too, the bare stem is used, so an item is
  // not lost.
  const int16_t retry = IsNounParadigm(engine, paradigm) && form > 1 ? int16_t(form - 1) : int16_t(1);
  g_laterRules.buildWordForm(engine, stem.c_str(), paradigm, retry, out, 0);
  return std::strcmp(out, "&") == 0 ? stem : std::string(out);
}

}  // namespace

int16_t RealiseEntryItems(CEngine* engine, DictEntryRecord* entry, int16_t n) {
  const std::vector<TranslationItem> items = SplitTranslationItems(entry->translation);
  std::string out;
  int16_t groups = 0;
  // Carries over from group to group: once it is 2 it stays 2, otherwise each group with a noun
  // sets it to the form of that noun.
  int16_t number = n;
  size_t at = 0;
  while (at < items.size()) {
    size_t end = at;
    while (end < items.size() && items[end].separator == '&') ++end;
    // If the translation ends with '&', no item closes the last group, and end is set back to the
    // last existing item.
    if (end == items.size()) --end;
    const size_t marks = GroupMarksLength(items[at].text);
    out += items[at].text.substr(0, marks);
    auto stem = [&](size_t k) { return k == at ? items[k].text.substr(marks) : items[k].text; };
    auto paradigm = [&](size_t k) { return k < size_t(kVariants) ? entry->paradigms[k] : int16_t(0); };
    auto form = [&](size_t k) { return k < size_t(kVariants) ? entry->forms[k] : int16_t(0); };
    int head = -1;
    bool gerund = false;
    for (size_t k = at; k <= end; ++k) {
      // The last noun in the group wins as head, and its gender and number govern the adjectives
      // around it.
      if (IsNounParadigm(engine, paradigm(k))) head = int(k);
      if (IsVerbParadigm(engine, paradigm(k)) && form(k) == 62) gerund = true;
    }
    if (head >= 0 || gerund) {
      char gender = 'm', letter = 'e';
      if (head >= 0) {
        // A requested 2 overrides the noun's stored form; with any other value the stored form is
        // used.
        if (number != 2) number = form(size_t(head));
        GetHeadAgreementLetters(engine, paradigm(size_t(head)), number, entry->code, &gender, &letter);
      }
      for (size_t k = at; k <= end; ++k) {
        int16_t f = form(k);
        // The stored form is replaced by one that agrees with the head. In a group with a gerund
        // and no noun the letters are still 'm' and 'e'.
        if (IsAdjectiveParadigm(engine, paradigm(k))) f = SelectPronounForm(engine, f, letter, gender);
        else if (head >= 0 && IsNounParadigm(engine, paradigm(k))) f = number;
        // The blanks make the whole group one item, which is why the slots are written anew at the
        // end.
        if (k != at) out += ' ';
        out += RealiseItem(engine, stem(k), paradigm(k), f);
      }
      out += '#';
    } else {
      int16_t adjectiveForm = number;
      for (size_t k = at; k <= end; ++k) {
        const int16_t p = paradigm(k);
        if (IsAdjectiveParadigm(engine, p)) {
          if (adjectiveForm >= 2) ++adjectiveForm;
          out += RealiseItem(engine, stem(k), p, adjectiveForm);
        } else if (IsVerbParadigm(engine, p)) {
          out += RealiseItem(engine, stem(k), p, form(k));
        } else {
          out += stem(k);
        }
        // Without a head the items stay apart and keep their separators, so the group still has as
        // many items as before.
        if (items[k].separator != '\0') out += items[k].separator;
      }
    }
    ++groups;
    at = end + 1;
  }
  CopyEntryText(entry->translation, out.c_str(), kTranslationMax);
  // Counted again from the written text, since joined groups now have fewer items than the list
  // read at the start.
  const int fixedItems = int(SplitTranslationItems(entry->translation).size());
  // Must be read before the loop clears the slots. A value in the last paradigm slot behind an
  // empty one belongs to no item, so the last two slots are then left as they are.
  const bool keepId = entry->paradigms[kVariants - 2] == 0 && entry->paradigms[kVariants - 1] != 0;
  for (int k = 0; k < (keepId ? kVariants - 2 : kVariants); ++k) {
    entry->paradigms[k] = k < fixedItems ? kFixedParadigm : int16_t(0);
    entry->forms[k] = 0;
  }
  return groups;
}

}  // namespace en_es
