// Homonym filters of a token, which never leave it without a homonym, and the
// editing of its translations, which keeps the mark part at the first variant.
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/english_spanish/core/tokens.h"

namespace en_es {
namespace {

// Five marks, the '0' that may follow them and the TAB.
constexpr size_t kMarkPartMax = 7;
// Leaves one byte of the variant's buffer for the terminating zero.
constexpr size_t kTextMax = kVariantTextSize - 1;

// The test for 0 is needed because strchr also finds the string's terminator, which would put a
// zero character in every set. A null set counts as empty.
bool InSet(const char* set, char ch) { return ch != 0 && set != nullptr && std::strchr(set, ch) != nullptr; }

// A mark a single reading sheds. The reflexive mark stays: it acts on a sole
// reading too (the verb's clitic in its intransitive use), and the verb-usage
// selection removes it.
bool SingleReadingSheds(char ch) { return ch != '|' && InSet(VARIANT_MARKS, ch); }

// Both bounds are exclusive: for 500 and 600, the values 501 to 599 pass.
bool Between(int16_t lo, int16_t value, int16_t hi) { return lo < value && value < hi; }

// The text up to and including its first TAB; empty when it has none.
size_t MarkPartLength(const char* text) {
  // The length counts the TAB: "ab\tcasa" gives 3. Zero therefore means no mark part at all, while
  // a text that starts with a TAB gives 1.
  const char* tab = std::strchr(text, '\t');
  return tab == nullptr ? 0 : size_t(tab - text) + 1;
}

// 1-based place of the first character of set when it lies before the first
// TAB, else 0.
int FindCharsBeforeTab(const char* set, const char* text) {
  size_t marks = MarkPartLength(text);
  if (marks == 0) return 0;
  size_t at = std::strcspn(text, set);
  // For "ab\tcasa" marks is 3: 'b' at offset 1 passes and answers 2, but the TAB at offset 2 does
  // not. When nothing matches, strcspn returns the text's length, which also fails the test.
  return at + 1 < marks ? int(at) + 1 : 0;
}

// A mark part bounded to what a mark buffer holds: the marks cut to six, and
// the TAB.
std::string BoundMarks(std::string marks) {
  // The marks must end in a TAB. Seven marks and a TAB, "abcdefg\t", become "abcdef\t"; the last
  // marks are the ones lost.
  if (marks.size() > kMarkPartMax) marks = marks.substr(0, kMarkPartMax - 1) + '\t';
  return marks;
}

// Takes the mark part off text (in place) and answers it, bounded.
std::string TakeMarkPart(char* text) {
  size_t n = MarkPartLength(text);
  std::string marks(text, n);
  // The marks are copied out before the text slides over them. The ranges overlap, hence memmove,
  // and the extra byte carries the terminator along.
  std::memmove(text, text + n, std::strlen(text + n) + 1);
  return BoundMarks(marks);
}

// Takes the mark parts off both texts and answers them joined: the new marks,
// then the old ones, one TAB.
std::string CombineMarks(char* fresh, char* old) {
  // Both texts are changed: "a\tcasa" and "b\tpiso" become "casa" and "piso", and the answer is
  // "ab\t". Repeated marks are not merged here, and when the total is too long the old ones at the
  // end are cut first.
  std::string a = TakeMarkPart(fresh);
  std::string b = TakeMarkPart(old);
  if (!a.empty()) a.pop_back();
  if (!b.empty()) b.pop_back();
  return a.empty() && b.empty() ? std::string() : BoundMarks(a + b + '\t');
}

// Puts a mark part in front of the variant's text, cut to 127 characters. A
// text with a mark part of its own keeps one: the new marks that it lacks go
// in front of its own, before its TAB.
void PutMarksBefore(TranslationVariant* variant, const std::string& marks) {
  // A null variant is accepted, so callers can pass GetAt(0) of a homonym without testing it
  // first.
  if (variant == nullptr || marks.empty()) return;
  const size_t own = MarkPartLength(variant->text);
  std::string front = marks;
  if (own > 0) {
    const std::string old(variant->text, own - 1);
    front.clear();
    // With new marks "ab\t" and the text "bc\tcasa", only 'a' is missing, so the result is
    // "abc\tcasa". Marks repeated within the new part are taken once.
    for (char m : marks)
      if (m != '\t' && old.find(m) == std::string::npos && front.find(m) == std::string::npos) front += m;
    front = BoundMarks(front + old + '\t');
  }
  std::string joined = front + (variant->text + own);
  // An overlong result loses the end of the translation, not its marks.
  if (joined.size() > kTextMax) joined.resize(kTextMax);
  std::memcpy(variant->text, joined.c_str(), joined.size() + 1);
}

void SetText(TranslationVariant* variant, const std::string& text) {
  // The copy is complete before the buffer is written, so the new text may be built from the
  // variant's own.
  std::string cut = text.size() > kTextMax ? text.substr(0, kTextMax) : text;
  std::memcpy(variant->text, cut.c_str(), cut.size() + 1);
}

// Variants with an empty text never qualify a homonym in the keep filters.
template <class Test>
bool AnyCountedVariant(const CTranslationList* homonym, Test test) {
  for (int v = 0; v < homonym->Count(); ++v) {
    const TranslationVariant* variant = homonym->GetAt(v);
    if (variant->text[0] != 0 && test(variant)) return true;
  }
  return false;
}

// Unlike the test above, this one also counts variants with an empty text, so such a variant can
// get its homonym dropped.
template <class Test>
bool AnyVariant(const CTranslationList* homonym, Test test) {
  for (int v = 0; v < homonym->Count(); ++v)
    if (test(homonym->GetAt(v))) return true;
  return false;
}

// Removes the characters of set (with onlyVariantMarks, those that are also
// VARIANT_MARKS) from the variant's mark part; a mark part left empty loses
// its TAB.
void EraseMarks(TranslationVariant* variant, const char* set, bool onlyVariantMarks) {
  size_t marks = MarkPartLength(variant->text);
  if (marks == 0) return;
  std::string kept;
  // The loop stops before the TAB, which is put back only if a mark remains: erasing 'a' turns
  // "ab\tcasa" into "b\tcasa" and "a\tcasa" into "casa".
  for (size_t k = 0; k + 1 < marks; ++k) {
    char ch = variant->text[k];
    bool erase = InSet(set, ch) && (!onlyVariantMarks || InSet(VARIANT_MARKS, ch));
    if (!erase) kept += ch;
  }
  std::string rest = variant->text + marks;
  SetText(variant, kept.empty() ? rest : kept + '\t' + rest);
}

}  // namespace

// ---- Filters ---------------------------------------------------------------------------

void CToken::RemoveHomonymsWhere(const std::vector<bool>& drop) {
  // Runs from the back so that a removal does not shift the homonyms still to be checked away from
  // their flags. Callers make sure that at least one flag is false.
  for (int h = Count() - 1; h >= 0; --h)
    if (drop[size_t(h)]) RemoveAt(h);
}

// Acts only on a token with one homonym, where a mark no longer has to tell readings apart. At
// most one leading mark goes: if 'a' and 'b' are such marks, "a\tcasa" becomes "casa", but
// "ab\tcasa" becomes "b\tcasa".
void CToken::TrimSingleCode(TranslationVariant* variant) {
  if (Count() != 1 || variant == nullptr || variant->text[0] == 0) return;
  // Looks from the second character on, so a text without a mark before its TAB is left as it is.
  if (std::strchr(variant->text + 1, '\t') == nullptr) return;
  char* text = variant->text;
  // strlen(text) is the length of the remainder plus one, so the terminator moves too.
  if (SingleReadingSheds(text[0])) std::memmove(text, text + 1, std::strlen(text));
  if (text[0] == '\t') std::memmove(text, text + 1, std::strlen(text));
}

// Keeps the homonyms that have a non-empty variant with a paradigm strictly between lo and hi.
// When none has one, all stay and the answer is false; a sole homonym is trimmed in both cases.
bool CToken::KeepHomonymsWithCode(int16_t lo, int16_t hi) {
  std::vector<bool> drop(static_cast<size_t>(Count()));
  bool any = false;
  for (int h = 0; h < Count(); ++h) {
    bool keep = AnyCountedVariant(GetAt(h), [&](const TranslationVariant* v) {
      return Between(lo, v->paradigm, hi);
    });
    drop[size_t(h)] = !keep;
    any = any || keep;
  }
  if (any) RemoveHomonymsWhere(drop);
  TrimSingleCode(GetVariant(0, 0));
  return any;
}

int CToken::KeepHomonymsWithCodeChar(const char* set) {
  const TranslationVariant* only = Count() == 1 ? GetVariant(0, 0) : nullptr;
  // A sole reading whose text equals the source word has nothing to choose between, so it is
  // treated like a failed match.
  bool single = only != nullptr && std::strcmp(only->text, sourceText) == 0;
  std::vector<bool> drop(static_cast<size_t>(Count()));
  int kept = 0;
  for (int h = 0; h < Count(); ++h) {
    bool keep = AnyCountedVariant(GetAt(h), [&](const TranslationVariant* v) {
      return FindCharsBeforeTab(set, v->text) != 0;
    });
    drop[size_t(h)] = !keep;
    kept += keep ? 1 : 0;
  }
  // Nothing is removed on this path, which keeps the token from losing its last homonym.
  if (Count() == 0 || single || kept == 0) {
    TrimSingleCode(GetVariant(0, 0));
    return 0;
  }
  RemoveHomonymsWhere(drop);
  // Once one homonym is left, or the set has a single mark, the mark has done its work and is
  // erased from the first variants. With several homonyms and several marks it stays, since it
  // still shows which mark each one matched.
  if (kept == 1 || std::strlen(set) == 1) {
    for (int h = 0; h < Count(); ++h) {
      TranslationVariant* first = GetVariant(h, 0);
      if (first != nullptr) EraseMarks(first, set, true);
    }
  }
  return 1;
}

// The mark is demanded only inside the range. With 500 and 600, a variant of paradigm 700 keeps
// its homonym unconditionally, while one of 550 needs a character of set. Empty fixed variants do
// not count.
int CToken::KeepHomonymsMarkedInRange(const char* set, int16_t lo, int16_t hi) {
  std::vector<bool> drop(static_cast<size_t>(Count()));
  int kept = 0;
  for (int h = 0; h < Count(); ++h) {
    bool keep = AnyCountedVariant(GetAt(h), [&](const TranslationVariant* v) {
      if (IsEmptyFixedVariant(v)) return false;
      if (v->paradigm < lo || v->paradigm > hi) return true;
      return Between(lo, v->paradigm, hi) && std::strpbrk(v->text, set) != nullptr;
    });
    drop[size_t(h)] = !keep;
    kept += keep ? 1 : 0;
  }
  if (kept == 0) {
    TrimSingleCode(GetVariant(0, 0));
    return 0;
  }
  RemoveHomonymsWhere(drop);
  if (std::strlen(set) == 1) {
    for (int h = 0; h < Count(); ++h) {
      TranslationVariant* first = GetVariant(h, 0);
      // The test of text[1] keeps text + 2 from passing the terminator.
      if (first != nullptr && first->text[0] == set[0] && first->text[1] != 0)
        std::memmove(first->text, first->text + 2, std::strlen(first->text + 2) + 1);
    }
  }
  return 1;
}

// One variant strictly inside the range is enough to drop a homonym: with 500 and 600, homonyms of
// 501 and 700 leave only the second. The answer 1 means that some homonym lies outside the range,
// so it is also given when nothing was dropped.
int CToken::DropHomonymsWithCode(int16_t lo, int16_t hi) {
  std::vector<bool> drop(static_cast<size_t>(Count()));
  int dropped = 0;
  for (int h = 0; h < Count(); ++h) {
    drop[size_t(h)] = AnyVariant(GetAt(h), [&](const TranslationVariant* v) {
      return Between(lo, v->paradigm, hi);
    });
    dropped += drop[size_t(h)] ? 1 : 0;
  }
  if (Count() == 0 || dropped == Count()) return 0;  // all would go: all stay
  RemoveHomonymsWhere(drop);
  return 1;
}

int CToken::DropHomonymsWithCodeClean(int16_t lo, int16_t hi) {
  int result = DropHomonymsWithCode(lo, hi);
  // Counted after the filter, so a token that was just reduced to one homonym is trimmed as well.
  if (Count() == 1) TrimSingleCode(GetVariant(0, 0));
  return result;
}

// Works like DropHomonymsWithCode but for one exact paradigm. The trim at the end runs even when
// the answer is 0.
int CToken::DropHomonymsWithParadigm(int16_t paradigm) {
  std::vector<bool> drop(static_cast<size_t>(Count()));
  int dropped = 0;
  for (int h = 0; h < Count(); ++h) {
    drop[size_t(h)] = AnyVariant(GetAt(h), [&](const TranslationVariant* v) {
      return v->paradigm == paradigm;
    });
    dropped += drop[size_t(h)] ? 1 : 0;
  }
  int result = 0;
  if (Count() > 0 && dropped < Count()) {
    RemoveHomonymsWhere(drop);
    result = 1;
  }
  TrimSingleCode(GetVariant(0, 0));
  return result;
}

// Looks at first variants only, where the mark part is kept. Unlike the paradigm filters, it
// answers 1 only when a homonym was really dropped.
int CToken::DropHomonymsWithCodeChar(const char* set) {
  std::vector<bool> drop(static_cast<size_t>(Count()));
  int marked = 0;
  for (int h = 0; h < Count(); ++h) {
    drop[size_t(h)] = GetAt(h)->FirstVariantHasMark(set);
    marked += drop[size_t(h)] ? 1 : 0;
  }
  int result = 0;
  if (marked > 0 && marked < Count()) {
    RemoveHomonymsWhere(drop);
    result = 1;
  }
  TranslationVariant* first = GetVariant(0, 0);
  // Stricter than TrimSingleCode: the mark goes only when it is the whole mark part, so that
  // "ab\tcasa" keeps both marks.
  if (Count() == 1 && first != nullptr && SingleReadingSheds(first->text[0]) && first->text[1] == '\t')
    std::memmove(first->text, first->text + 2, std::strlen(first->text + 2) + 1);
  return result;
}

// The answer is 1-based, with 0 for none; subtract 1 before passing it to GetAt.
int CToken::FindHomonymWithCodeChar(const char* set) const {
  for (int h = 0; h < Count(); ++h)
    if (GetAt(h)->FirstVariantHasMark(set)) return h + 1;
  return 0;
}

void CToken::EraseCodeChars(const char* set) {
  // Passing false erases every character of set, not just those in VARIANT_MARKS, and does so in
  // all variants.
  for (int h = 0; h < Count(); ++h)
    for (int v = 0; v < GetAt(h)->Count(); ++v) EraseMarks(GetAt(h)->GetAt(v), set, false);
}

// ---- Translation editing -----------------------------------------------------------------

const char* CToken::SingleFixedText() const {
  // The pointer leads into the token's own variant, so it must not be used after the translations
  // are replaced.
  if (Count() != 1 || GetAt(0)->Count() != 1) return nullptr;
  const TranslationVariant* only = GetVariant(0, 0);
  return only->paradigm == kFixedParadigm ? only->text : nullptr;
}

void CToken::SetTranslation(int16_t paradigm, int16_t form, const char* text) {
  // The old variants go first, so text must not point into this token. If the allocation fails,
  // the token is left without homonyms.
  DeleteAll();
  auto* homonym = new (std::nothrow) CTranslationList();
  if (homonym != nullptr) {
    homonym->AppendVariant(text, paradigm, form);
    Append(homonym);
  }
  dictNumber = -3;
}

void CToken::AddTranslation(int16_t paradigm, int16_t form, const char* text, bool append) {
  // A sole "@" stands for a translation still to come and is replaced rather than joined by a
  // second variant.
  if (const char* only = SingleFixedText()) {
    if (std::strcmp(only, "@") == 0) {
      SetTranslation(paradigm, form, text);
      return;
    }
    if (only[0] != 0 && std::strcmp(only + 1, "@") == 0) {
      // The character is copied before SetTranslation deletes the text that only points to. With
      // "(@" and the new text "casa", the result is "(casa".
      char prefix[2] = {only[0], 0};
      SetTranslation(paradigm, form, text);
      PrefixTranslation(0, prefix);
      return;
    }
  }
  // Adding a placeholder to a token that already has something else would gain nothing, so it is
  // ignored.
  if (paradigm == kFixedParadigm && std::strcmp(text, "@") == 0) return;
  char work[kVariantTextSize];
  std::strncpy(work, text, kTextMax);
  work[kTextMax] = 0;
  for (int h = 0; h < Count(); ++h) {
    CTranslationList* homonym = GetAt(h);
    if (append) {
      std::string marks = TakeMarkPart(work);
      homonym->AppendVariant(work, paradigm, form);
      PutMarksBefore(homonym->GetAt(0), marks);
    } else {
      TranslationVariant* first = homonym->GetAt(0);
      // The mark part belongs to the first variant, so it moves to the new one: "a\tpiso" with
      // "casa" put in front becomes "a\tcasa" and "piso".
      std::string marks = first != nullptr ? TakeMarkPart(first->text) : std::string();
      homonym->InsertAt(0, NewTranslationVariant(work, paradigm, form));
      PutMarksBefore(homonym->GetAt(0), marks);
    }
  }
}

// Deals with the cases both insertions share. An answer of 0 or 1 is final and the caller returns
// it; -1 means go on, and then homonym a is certain to exist.
int CToken::SettleInsertion(int16_t a, int16_t paradigm, int16_t form, const char* text) {
  if (a < 0 || a > Count()) return 0;
  if (a < Count() && SingleFixedText() != nullptr && std::strcmp(SingleFixedText(), "@") == 0) {
    SetTranslation(paradigm, form, text);
    return 1;
  }
  if (paradigm == kFixedParadigm && std::strcmp(text, "@") == 0) return 1;
  // An index one past the end opens a new homonym. This comes after the "@" test so that an
  // ignored placeholder leaves no empty homonym behind.
  if (a == Count() && Append(new (std::nothrow) CTranslationList()) < 0) return 0;
  return -1;
}

int CToken::InsertTranslation(int16_t a, int16_t paradigm, int16_t form, const char* text, bool append) {
  if (const int settled = SettleInsertion(a, paradigm, form, text); settled >= 0) return settled;
  CTranslationList* homonym = GetAt(a);
  char work[kVariantTextSize];
  std::strncpy(work, text, kTextMax);
  work[kTextMax] = 0;
  if (append) {
    std::string marks = TakeMarkPart(work);
    homonym->AppendVariant(work, paradigm, form);
    PutMarksBefore(homonym->GetAt(0), marks);
    return 1;
  }
  std::string marks;
  // The marks must leave the old first variant before the insertion moves it to index 1. "a\tcasa"
  // put before "b\tpiso" gives "ab\tcasa" and "piso".
  if (homonym->Count() > 0) marks = CombineMarks(work, homonym->GetAt(0)->text);
  int result = homonym->InsertAt(0, NewTranslationVariant(work, paradigm, form));
  PutMarksBefore(homonym->GetAt(0), marks);
  // An empty fixed variant that used to be first only held the place, so it goes once a real one
  // stands before it.
  if (result && homonym->Count() >= 2 && IsEmptyFixedVariant(homonym->GetAt(1))) homonym->RemoveAt(1);
  return result;
}

int CToken::InsertTranslationAt(int16_t a, int16_t position, int16_t paradigm, int16_t form,
                                const char* text) {
  if (const int settled = SettleInsertion(a, paradigm, form, text); settled >= 0) return settled;
  CTranslationList* homonym = GetAt(a);
  // Out-of-range positions are clamped: with two variants, -1 becomes 0 and 9 becomes 2.
  int16_t at = position < 0 ? int16_t(0) : (position > homonym->Count() ? homonym->Count() : position);
  char work[kVariantTextSize];
  std::strncpy(work, text, kTextMax);
  work[kTextMax] = 0;
  std::string marks;
  if (at == 0) {
    if (homonym->Count() > 0) marks = CombineMarks(work, homonym->GetAt(0)->text);
  } else {
    // A variant placed further back may not carry marks, so its marks go to the first variant,
    // which takes those it lacks.
    marks = TakeMarkPart(work);
  }
  int result = homonym->InsertAt(at, NewTranslationVariant(work, paradigm, form));
  PutMarksBefore(homonym->GetAt(0), marks);
  return result;
}

// The prefix goes between the marks and the text: "(" turns "a\tcasa" into "a\t(casa". An index
// equal to Count() opens a new homonym, and in a homonym without variants the prefix itself
// becomes a fixed one.
int CToken::PrefixTranslation(int16_t i, const char* prefix) {
  if (i < 0 || i > Count()) return 0;
  if (i == Count() && Append(new (std::nothrow) CTranslationList()) < 0) return 0;
  CTranslationList* homonym = GetAt(i);
  TranslationVariant* first = homonym->GetAt(0);
  if (first == nullptr) return homonym->AppendVariant(prefix, kFixedParadigm, 0) ? 1 : 0;
  std::string marks = TakeMarkPart(first->text);
  SetText(first, marks + prefix + first->text);
  return 1;
}

void CToken::PrefixAllTranslations(const char* prefix) {
  // A token without homonyms gets an empty one first; otherwise the loop would have nothing to put
  // the prefix in.
  if (Count() == 0) Append(new (std::nothrow) CTranslationList());
  for (int16_t h = 0; h < Count(); ++h) PrefixTranslation(h, prefix);
}

}  // namespace en_es
