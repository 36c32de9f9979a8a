// Names-table words, names of several words, company names and copyright
// lines.
#include "engine/english_spanish/constructions/names_table_words.h"

#include <cstring>
#include <string>

#include "engine/core/names_table.h"
#include "engine/english_spanish/constructions/name_words.h"
#include "engine/english_spanish/constructions/token_access.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

constexpr int kNameCodeLength = 25;
// Compared with a token's whole text after upper-casing. Entries with a blank match a single token
// whose text holds that blank.
constexpr const char* kCompanySuffixes[] = {"LTD", "GMBH", "INC", "AG", "E V", "MBH", "CO .", "CORP .", "CO"};

std::string Upper(CEngine* engine, const char* text) {
  std::string out = text;
  for (char& c : out) c = ToUpperCp850(engine, c);
  return out;
}

char CaseMark(CEngine* engine, int16_t i) { return CodeLetter(engine, i, kPosCaseLetter); }
// Tests the case letter in the code, not the text; BeginsWithCapital tests the text. The two can
// disagree, and JoinCompanyName accepts a word on either.
bool Capitalised(CEngine* engine, int16_t i) {
  const char mark = CaseMark(engine, i);
  return mark == 'L' || mark == '1' || mark == 'C';
}
bool BeginsWithDigit(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr && IsDigitChar(token->tokenText[0]);
}
// A character that lower-casing leaves unchanged is no capital, so digits and punctuation give
// false here and in BeginsWithLower too.
bool BeginsWithCapital(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr) return false;
  const char c = token->tokenText[0];
  return ToLowerCp850(engine, c) != c;
}
bool BeginsWithLower(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr) return false;
  const char c = token->tokenText[0];
  return ToUpperCp850(engine, c) != c;
}

// Token i is removed into token into (flags and spans merged); i after into.
void RemoveInto(CEngine* engine, int16_t into, int16_t i) {
  CToken* a = TokenAt(engine, into);
  CToken* b = TokenAt(engine, i);
  if (a == nullptr || b == nullptr) return;
  // Only flags and data are merged; info, kind and the further values of the removed token are
  // dropped.
  a->names.flags |= b->names.flags;
  a->names.data |= b->names.data;
  engine->wordInfo.InheritSpan(a->wordId, b->wordId);
  // Removal comes last because b is read above. Tokens after i move down by one, which is why
  // callers pass the same index on each turn of their loops.
  engine->wordList->RemoveWord(i);
}

// Copies 25 characters whatever the length of the text, so head must point to at least that many.
void SetCodeHead(CToken* token, const char* head) { std::memcpy(token->code, head, kNameCodeLength); }

}  // namespace

// This getter and the two below give 0 for an index outside the list, so callers can ask about the
// neighbour of the first or last token.
int32_t GetTokenNameFlags(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  return IsWordListIndex(engine, i) && token != nullptr ? token->names.flags : 0;
}
int32_t GetTokenNameInfo(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  return IsWordListIndex(engine, i) && token != nullptr ? token->names.info : 0;
}
int32_t GetTokenNameKind(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  return IsWordListIndex(engine, i) && token != nullptr ? token->names.kind : 0;
}

// The offset is meant to be added to FlexHeaderValue(16). Bit 0x2 wins over 0x1; with neither set,
// the subtraction cancels the caller's addition and the sum is kFixedParadigm itself.
int16_t GetNameParadigmOffset(CEngine* engine, int16_t i) {
  const int32_t kind = GetTokenNameKind(engine, i);
  if ((kind & 0x2) != 0) return 157;
  if ((kind & 0x1) != 0) return 7;
  return int16_t(kFixedParadigm - FlexHeaderValue(16));
}

void MarkNamesTableWords(CEngine* engine) {
  if (engine->currentWord != 1) return;
  const int16_t count = TokenCount(engine);
  for (int16_t a = 1; a <= count;) {
    // Set on every token at the end of a pass, so a repeated call stops at token 1 and does not
    // look anything up again.
    if ((GetTokenNameFlags(engine, a) & kNameScanned) != 0) break;
    int found = 0;
    int16_t end = a;
    if (g_nameTable != nullptr) {
      // The longest run's text once; each shorter run is a cut of it.
      const int16_t longest = int16_t(a + 5 < count ? a + 5 : count);
      std::string text;
      size_t ends[6] = {};
      for (int16_t k = a; k <= longest; ++k) {
        if (k > a) text += ' ';
        text += TokenAt(engine, k)->tokenText;
        // Length of the text up to and including token k: for "New York City" the ends are 3, 8
        // and 13, so resizing to 8 leaves "New York".
        ends[k - a] = text.size();
      }
      // Longest run first, so a name of several words wins over a shorter name at its start.
      for (int16_t e = longest; e >= a && found == 0; --e) {
        text.resize(ends[e - a]);
        found = g_nameTable->Find(text.c_str());
        if (found == 0) continue;
        end = e;
        const NameEntry& entry = g_nameTable->GetAt(found);
        // Compared exactly, so an entry found under another spelling, such as other capitals, is
        // marked on every token of the run.
        const bool differs = std::strcmp(entry.name.Text(), text.c_str()) != 0;
        for (int16_t k = a; k <= e; ++k) {
          CToken* token = TokenAt(engine, k);
          token->names.data = entry.values[0];
          token->names.info = entry.values[1];
          token->names.kind = entry.values[2];
          token->names.more[0] = entry.values[3];
          token->names.more[1] = entry.values[4];
          token->names.flags |= kNameInTable;
          if (e > a) token->names.flags |= kNameOfSeveralWords;
          if (e > a && k == e) token->names.flags |= kNameLastWord;
          if (differs) token->names.flags |= kNameCaseDiffers;
        }
      }
    }
    // Continues after the whole run found, so runs never overlap.
    a = int16_t(found != 0 ? end + 1 : a + 1);
  }
  for (int16_t k = engine->currentWord; k <= count; ++k) TokenAt(engine, k)->names.flags |= kNameScanned;
}

void JoinNamesTableSequences(CEngine* engine) {
  if (engine->currentWord != 1) return;
  // The count is read again each time because joins shorten the list.
  for (int16_t a = 1; a <= TokenCount(engine); ++a) {
    CToken* head = TokenAt(engine, a);
    if ((head->names.flags & kNameOfSeveralWords) == 0 || (head->names.info & kNameInfoJoined) == 0) continue;
    int16_t end = a;
    // The run ends at the token flagged as last word, so two table names standing side by side are
    // not merged into one.
    while ((GetTokenNameFlags(engine, end) & kNameLastWord) == 0 && end < TokenCount(engine) &&
           (GetTokenNameFlags(engine, int16_t(end + 1)) & kNameOfSeveralWords) != 0 &&
           (GetTokenNameInfo(engine, int16_t(end + 1)) & kNameInfoJoined) != 0)
      ++end;
    head->names.flags |= kNameRunHead;
    if (end == a) continue;
    const bool asWritten = (head->names.info & kNameInfoAsWritten) != 0;
    TranslationVariant v;
    TransliterationHook(engine, &v);
    const int16_t paradigm = asWritten ? kFixedParadigm : v.paradigm;
    const int16_t form = asWritten ? 0 : 1;
    head->SetTranslation(paradigm, form, head->tokenText);
    // k only counts the turns. With a = 3 and end = 5, token 4 is appended and removed twice, the
    // old token 5 having moved into its place.
    for (int16_t k = int16_t(a + 1); k <= end; ++k) {
      head->AddTranslation(paradigm, form, TokenAt(engine, int16_t(a + 1))->tokenText, true);
      RemoveInto(engine, a, int16_t(a + 1));
    }
    if (!asWritten) std::memcpy(head->code, "name", 4);
  }
}

void ApplyNamesTableTranslations(CEngine* engine) {
  if (engine->currentWord != 1) return;
  const int16_t nounBase = FlexHeaderValue(16);
  for (int16_t i = 1; i <= TokenCount(engine); ++i) {
    CToken* token = TokenAt(engine, i);
    if ((token->names.flags & kNameInTable) == 0 || token->code[kNameMarkPosition - 1] == kNameMark ||
        token->code[2] == '&')
      continue;
    // A word the dictionary holds keeps its own readings and only gets '&' in position 3; that
    // mark also makes a later call skip it.
    if (!IsUnlistedWord(engine, i)) {
      token->code[2] = '&';
      continue;
    }
    TranslationVariant v;
    if (IsOptionSet(engine, "TransliterateProperNames", "no") != 0) {
      CopyText(v.text, token->tokenText);
      v.form = 1;
      v.paradigm = int16_t(nounBase + ((token->names.kind & 0x2) != 0 ? 157 : 7));
    } else {
      CopyText(v.text, token->tokenText);
      const size_t n = std::strlen(v.text);
      // A final apostrophe is cut from the translation, but a text that is nothing else stays, so
      // the translation does not become empty.
      if (n > 1 && IsApostrophe(engine, v.text[n - 1])) v.text[n - 1] = '\0';
      TransliterationHook(engine, &v);
      ClearNameCache(engine);
      // A paradigm still fixed after the hook is replaced by one chosen from the kind bits, which
      // may again be the fixed one when neither bit is set.
      if (v.paradigm == kFixedParadigm) {
        v.paradigm = int16_t(nounBase + GetNameParadigmOffset(engine, i));
        v.form = 1;
      }
    }
    SetCodeHead(token, kNamesTableCode);
    token->SetTranslation(v.paradigm, v.form, v.text);
    token->code[kNameTranslatedPosition - 1] = 'r';
    token->dictNumber = -3;
    token->code[27] = ' ';
  }
  for (int16_t i = engine->currentWord; i <= TokenCount(engine); ++i) {
    const std::string text = Upper(engine, TokenAt(engine, i)->tokenText);
    // "will" is changed only when the next token has 0xE9 in position 4, "may" whatever follows.
    // The cast matters where char is signed: a negative value would never equal 0xE9.
    if (text == "WILL" && static_cast<unsigned char>(CodeLetter(engine, i + 1, 4)) == 0xE9)
      SetCodeLetter(engine, i, 3, '0');
    else if (text == "MAY")
      SetCodeLetter(engine, i, 3, '0');
  }
}

void RecogniseCompanyNames(CEngine* engine, const char* code) {
  if (engine->currentWord != 1) return;
  for (int16_t i = 1; i <= TokenCount(engine); ++i) {
    const std::string text = Upper(engine, TokenAt(engine, i)->tokenText);
    for (const char* suffix : kCompanySuffixes)
      if (text == suffix) {
        const int16_t before = TokenCount(engine);
        JoinCompanyName(engine, i, code);
        // Steps back by the number of tokens removed, onto the joined token. With a suffix at 5
        // and a name from 3, the count falls from 10 to 8 and i becomes 3, so the next turn looks
        // at the old token 6.
        i = int16_t(i - (before - TokenCount(engine)));
        break;
      }
  }
}

namespace {

// Token i's abbreviation look-up took the period after its word ("Ltd."
// before a lower-case word): the window character before its end is '.'.
bool TookAbbreviationPeriod(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  if (token == nullptr || engine->window == nullptr) return false;
  const int end = token->endPosition;
  // The end position is checked against the window's length first, so a token ending outside the
  // window gives false.
  return end >= 1 && end <= engine->windowLength && engine->window[end - 1] == '.';
}

}  // namespace

// Walks left from the suffix at end to find where the name begins, then joins that run under code,
// which must hold at least 25 characters. When no run qualifies, the list is left unchanged.
void JoinCompanyName(CEngine* engine, int16_t end, const char* code) {
  int16_t k = int16_t(end - 1);
  for (; k >= 1; --k) {
    const char category = Category(engine, k);
    // A token with these two letters gives up the whole join, while the breaks below only fix
    // where the name starts.
    if (CodeLetter(engine, k, 7) == 'i' && CodeLetter(engine, k, 9) == 'g') return;
    // strchr also finds the terminating zero, so a zero category has to be excluded separately.
    if (std::strchr(".!@#$%^*(){}[]", category) != nullptr && category != '\0') break;
    if (category == ',') {
      // A comma is passed over only directly before the suffix, as in "Acme, Inc"; any other comma
      // ends the name.
      if (k != end - 1) break;
      continue;
    }
    const CToken* token = TokenAt(engine, k);
    const std::string upper = Upper(engine, token->tokenText);
    // "of" after a person's name starts the company the person is of
    // ("John Smith of Acme Ltd"); the scan stops there.
    const bool personBefore = (GetTokenNameInfo(engine, int16_t(k - 1)) & kNamePersonClasses) != 0;
    if ((upper == "AND" || (upper == "OF" && !personBefore)) && k > 1 && Category(engine, k - 1) != ',' &&
        BeginsWithCapital(engine, int16_t(k - 1)))
      continue;
    const char mark = CaseMark(engine, k);
    if (!BeginsWithCapital(engine, k) && mark != 'C' && mark != 'L' && std::strcmp(token->tokenText, "e.V") != 0 &&
        std::strcmp(token->tokenText, "e.V.") != 0 && token->tokenText[0] != '&')
      break;
  }
  const int16_t b = int16_t(k + 1);
  // There must be a token before the suffix, and the run may have ten tokens at most, suffix and
  // comma included.
  if (b >= end || end - b > 9) return;
  int capitals = 0;
  for (int16_t j = b; j <= end; ++j) capitals += CaseMark(engine, j) == 'C' ? 1 : 0;
  // Three tokens marked 'C' are still joined, four are not.
  if (capitals > 3) return;
  CToken* first = TokenAt(engine, b);
  const CToken* suffix = TokenAt(engine, end);
  first->SetTranslation(kFixedParadigm, 0, first->tokenText);
  std::memcpy(first->code, code, kNameCodeLength);
  // The code is put together from three sources: positions 1-25 from the caller, 26-30 from the
  // first token as they were, and 31 onwards from the suffix.
  std::memcpy(first->code + 30, suffix->code + 30, kCodeSize - 30);
  // Cleared after both copies so that neither leaves a case mark; the capitals are already in the
  // texts.
  first->code[kPosCaseLetter - 1] = ' ';
  for (int16_t j = int16_t(b + 1); j <= end; ++j) {
    std::string text = TokenAt(engine, j)->tokenText;
    if (CaseMark(engine, j) == 'C') text = Upper(engine, text.c_str());
    // "CO ." loses the blank at index 2 and becomes "CO."; the next line then adds no second
    // period.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, " .") == 0) text.erase(text.size() - 2, 1);
    if (TookAbbreviationPeriod(engine, j) && (text.empty() || text.back() != '.')) text += '.';
    first->AddTranslation(kFixedParadigm, 0, text.c_str(), true);
  }
  // Removal waits until all texts are built, since the loop above reads tokens b+1 to end at their
  // old indexes.
  for (int16_t j = int16_t(b + 1); j <= end; ++j) RemoveInto(engine, b, int16_t(b + 1));
}

bool IsCopyrightSign(CEngine* engine, int16_t i) {
  if (TokenAt(engine, i) == nullptr) return false;
  char joined[kWordTranslationSize];
  JoinTokenTranslations(engine, i, joined);
  return EqualsIgnoringCase(engine, joined, "(C)") || std::strcmp(joined, "\xB8") == 0 ||
         std::strcmp(TokenAt(engine, i)->tokenText, "\xB8") == 0;
}

bool IsCopyrightWord(CEngine* engine, int16_t i) {
  const CToken* token = TokenAt(engine, i);
  return token != nullptr && EqualsIgnoringCase(engine, token->tokenText, "COPYRIGHT");
}

bool RecogniseCopyrightLine(CEngine* engine, int16_t start) {
  const int16_t count = TokenCount(engine);
  int16_t i = int16_t(start + 1);
  if (i > count) return false;
  int16_t body = 0;
  const auto isC = [engine](int16_t k) {
    const CToken* token = TokenAt(engine, k);
    return token != nullptr && EqualsIgnoringCase(engine, token->tokenText, "C");
  };
  // Accepted after the word: a number, a sign or "C", "( C )" as three tokens, or a comma followed
  // by a number. Body is the first token after the opening.
  if (IsCopyrightWord(engine, start)) {
    if (Category(engine, i) != ',') {
      if (BeginsWithDigit(engine, i)) {
        body = i;
      } else if (IsCopyrightSign(engine, i) || isC(i)) {
        body = int16_t(i + 1);
      } else if (Category(engine, i) == '(' && isC(int16_t(i + 1)) && Category(engine, i + 2) == ')') {
        body = int16_t(i + 3);
      } else {
        return false;
      }
      if (body != i && Category(engine, body) == ',') ++body;
    } else {
      if (!BeginsWithDigit(engine, int16_t(i + 1))) return false;
      body = int16_t(i + 1);
    }
  } else {
    if (!IsCopyrightSign(engine, start)) return false;
    body = i;
    if (IsCopyrightWord(engine, i)) body = int16_t(Category(engine, i + 1) == ',' ? i + 2 : i + 1);
  }
  // d stops at the first token that does not fit, or one past the last token, so g starts as the
  // last one that fits.
  int16_t d = body;
  while (d <= count && (Capitalised(engine, d) || Category(engine, d) == ',' || BeginsWithDigit(engine, d) ||
                        (Category(engine, d) == 'c' && CodeLetter(engine, d, 5) == 'd')))
    ++d;
  int16_t g = int16_t(d - 1);
  if (g > start && Category(engine, g) == ',') --g;
  if (g > start && Capitalised(engine, g) && BeginsWithLower(engine, d)) {
    --g;
    if (g > start && Category(engine, g) == ',') --g;
  }
  if (g <= start) return false;
  CToken* first = TokenAt(engine, start);
  // A sign written as "(C)" is put out as the single character 0xB8.
  first->SetTranslation(kFixedParadigm, 0, IsCopyrightSign(engine, start) ? "\xB8" : first->tokenText);
  for (int16_t k = int16_t(start + 1); k <= g; ++k) {
    std::string text = IsCopyrightSign(engine, k) ? std::string("\xB8") : std::string(TokenAt(engine, k)->tokenText);
    // For mark 'L' the first letter of each blank-separated word is raised here, because the
    // joined token's case letter is cleared below and can no longer ask for it.
    if (CaseMark(engine, k) == 'L')
      for (size_t c = 0; c < text.size(); ++c)
        if (c == 0 || text[c - 1] == ' ') text[c] = ToUpperCp850(engine, text[c]);
    first->AddTranslation(kFixedParadigm, 0, text.c_str(), true);
  }
  first->code[kPosCaseLetter - 1] = ' ';
  for (int16_t k = int16_t(start + 1); k <= g; ++k) RemoveInto(engine, start, int16_t(start + 1));
  return true;
}

}  // namespace en_es
