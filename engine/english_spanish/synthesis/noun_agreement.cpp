// Agreement of word variants and of whole noun elements: the trial
// transfer on a copy, the features of a noun element and relative
// antecedents.
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/clause_element_agreement.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/noun_group_words.h"

namespace en_es {

using namespace noun_words;

namespace {

// Position 1344 holds the number of a noun element before its trial as the
// digit '1' (singular) or '2' (plural); the number form code is 0 for the
// singular and '1' for the plural.
unsigned char NumberDigit(int numberCode) { return numberCode == '1' ? '2' : '1'; }

// The stems and paradigms of "any" in a question (alg\xA3n) and after a
// negation (ning\xA3n).
constexpr int16_t kAlgParadigm = 722, kNingParadigm = 725;

// A "not" or "never" of the clause before word w, or "without" right before
// it ("I do not have any money.": No tengo ning\xA3n dinero.; sin ninguna ayuda).
bool NegationBefore(CEngine* e, int16_t w) {
  // The comparison is with the whole text, so "sin" counts only when it is the word's single
  // translation, with nothing after its '#'.
  if (w > 1 && Cat(e, w - 1) == 'p' && std::strcmp(e->words[w - 1].translation, "sin#") == 0) return true;
  const int16_t from = Start(e, LevelFirst(e));
  // The scan stops at the first word of the current level, so a negation in a clause further left
  // does not count.
  for (int16_t i = int16_t(w - 1); i >= from && i >= 1; --i)
    if (Cat(e, i) == 'd' && AtIn(e, i, 5, "nN")) return true;
  return false;
}
// The inverse of NumberDigit: '2' gives '1', and anything else, a blank position included, gives 0
// for the singular.
int NumberCodeOfDigit(unsigned char digit) { return digit == '2' ? '1' : 0; }

// A text field as far as its terminator (the whole field when it has none).
template <size_t N>
void CopyText(char (&to)[N], const char (&from)[N]) {
  // The terminator is copied with the text: "no#" in a field of 8 moves 4 bytes. A field without a
  // terminator moves all N bytes and stays without one.
  const size_t n = strnlen(from, N);
  std::memcpy(to, from, n < N ? n + 1 : N);
}

// A word record's value: the bytes behind its texts' terminators are not read.
void CopyRecordValue(WordRecord* to, const WordRecord& from) {
  // The record is copied field by field, so a field added to WordRecord needs a line here too;
  // without it a trial would read whatever the scratch record held before.
  to->endPosition = from.endPosition;
  std::memcpy(to->code, from.code, sizeof to->code);
  CopyText(to->translation, from.translation);
  std::memcpy(to->paradigms, from.paradigms, sizeof to->paradigms);
  std::memcpy(to->forms, from.forms, sizeof to->forms);
  std::memcpy(to->thirdValues, from.thirdValues, sizeof to->thirdValues);
  CopyText(to->sourceWord, from.sourceWord);
  to->savedIndex = from.savedIndex;
}

// The trial transfer runs on a copy of the word records: the engine's
// words point to the copy while it runs, so the sentence's own records stay
// as they were. The copy has room for every record a trial might insert.
// The element and predicate lists, the save stack and the registers are
// put back after it.
struct TrialSnapshot {
  // The lent buffer may be null. That shows only in Take, which then refuses, so a snapshot is
  // usable only after Take has returned true.
  explicit TrialSnapshot(CEngine* e) : lent(e->recordScratch, kWordRecordCount, sizeof(WordRecord)) {}
  // Records 0 .. the word count and the one behind the last word.
  static int RecordsOf(int16_t count) { return count >= 0 && count < kWordRecordCount - 1 ? count + 2 : kWordRecordCount; }
  // The lists are filled by Take before they are read.
  WordRecord* own = nullptr;
  int16_t wordCount = 0;
  CLentRecords lent;
  int16_t elementCount = 0;
  int16_t elementStart[kElementSlots];
  int16_t elementHead[kElementSlots];
  int16_t groupStart[kGroupSlots];
  int16_t groupHead[kGroupSlots];
  int16_t predicateCount = 0;
  int16_t predicates[kPredicateMax];
  int16_t saveDepth = 0;
  // Take and Restore move the save levels as raw bytes, which the language allows only for
  // trivially copyable types.
  static_assert(std::is_trivially_copyable_v<GroupSaveLevel>);
  unsigned char saveLevels[sizeof(CEngine::groupSaveLevels)];  // the engine's save levels, byte for byte
  int16_t currentNounElement = 0, lastAgreementElement = 0, lastAntecedentElement = 0;

  // Copies the records and lends the copy to the engine.
  bool Take(CEngine* e) {
    // Both refusals come before anything in the engine is changed, so a caller needs no Restore
    // after false.
    WordRecord* copy = lent.get();
    if (copy == nullptr || e->words == nullptr) return false;
    own = e->words;
    wordCount = e->wordCount;
    // With 10 words, 12 records are copied, 0 to 11. A count that is negative or too near the
    // limit copies the whole array instead.
    const int records = RecordsOf(wordCount);
    for (int i = 0; i < records; ++i) CopyRecordValue(&copy[i], own[i]);
    const ClauseWorkspace& c = e->clause;
    elementCount = c.elementCount;
    std::memcpy(elementStart, c.elementStart, sizeof elementStart);
    std::memcpy(elementHead, c.elementHead, sizeof elementHead);
    std::memcpy(groupStart, e->groups.groupStart, sizeof groupStart);
    std::memcpy(groupHead, e->groups.groupHead, sizeof groupHead);
    predicateCount = c.predicateCount;
    std::memcpy(predicates, c.predicates, sizeof predicates);
    saveDepth = e->groupSaveDepth;
    std::memcpy(saveLevels, e->groupSaveLevels, sizeof saveLevels);
    currentNounElement = e->currentNounElement;
    lastAgreementElement = e->lastAgreementElement;
    lastAntecedentElement = e->lastAntecedentElement;
    // The switch comes last, once the copy is complete. From here e->words means the copy, while a
    // code pointer fetched earlier still points into the sentence's own record.
    e->words = copy;
    return true;
  }
  void Restore(CEngine* e) const {
    // Nothing is copied back from the trial's records: the engine merely points to its own array
    // again. Whatever a trial found out must therefore be read before this call.
    e->words = own;
    e->wordCount = wordCount;
    ClauseWorkspace& c = e->clause;
    c.elementCount = elementCount;
    std::memcpy(c.elementStart, elementStart, sizeof elementStart);
    std::memcpy(c.elementHead, elementHead, sizeof elementHead);
    std::memcpy(e->groups.groupStart, groupStart, sizeof groupStart);
    std::memcpy(e->groups.groupHead, groupHead, sizeof groupHead);
    c.predicateCount = predicateCount;
    std::memcpy(c.predicates, predicates, sizeof predicates);
    e->groupSaveDepth = saveDepth;
    std::memcpy(e->groupSaveLevels, saveLevels, sizeof saveLevels);
    e->currentNounElement = currentNounElement;
    e->lastAgreementElement = lastAgreementElement;
    e->lastAntecedentElement = lastAntecedentElement;
  }
};

// Runs f with word h's category read as 'n'.
template <typename F>
void AsNoun(CEngine* e, int16_t h, F&& f) {
  // f may change any letter but the first, which is overwritten when the old category returns.
  // Without a code, f does not run.
  char* code = CodeOf(e, h);
  if (code == nullptr) return;
  const char own = code[0];
  code[0] = 'n';
  f(code);
  code[0] = own;
}

// One search pass of FindRelativeAntecedent; 0 when nothing was accepted.
int16_t SearchAntecedent(CEngine* e, int16_t a, bool singular, bool plural, bool personal, bool whoLike,
                         int16_t animacyFlags, int16_t* coordination) {
  // Walks left from element a over chains of noun, preposition, noun. If element 5 is refused and
  // element 4 is a preposition, element 3 is tried next; any other neighbour ends the search.
  for (int16_t u = a; u > 0;) {
    const int16_t hu = Head(e, u);
    if (!Valid(e, hu) || !AtIn(e, hu, 1, "mn")) return 0;
    unsigned char y = At(e, hu, 4);
    if (y == 's') y = 'e';
    // When a plural is wanted, a singular noun joined by a conjunction to another noun counts as
    // plural, so two singular nouns can precede a plural verb. The test u > 2 keeps u - 2 at a
    // real element.
    if (y == 'e' && plural && u > 2 && Cat(e, Head(e, u - 1)) == 'c' && AtIn(e, Head(e, u - 2), 1, "mn")) {
      y = 'm';
      if (coordination != nullptr) *coordination = 1;
    }
    const bool animate = IsAnimateWord(e, hu, 0, animacyFlags) != 0;
    // Only a clear 'e' or 'm' can clash with the wanted number. A noun with 'r' at 4 fits both,
    // and its number is settled once it is accepted.
    const bool mismatch = (y == 'm' && singular) || (y == 'e' && plural);
    bool refused;
    // With whoLike an animate noun is refused whatever its number. With personal it is the other
    // way round: the noun must be animate and must also fit the number.
    if (animate && whoLike)
      refused = true;
    else if (personal)
      refused = mismatch || !animate;
    else
      refused = mismatch;
    if (!refused) {
      // An open number is fixed now: to the wanted one if there is one, otherwise by the word's
      // own settling rule.
      if (At(e, hu, 4) == 'r') {
        if (plural || singular)
          ResolveMarkedNounNumber(e, u, plural ? 1 : 0, singular ? 1 : 0);
        else
          Put(e, hu, 4, static_cast<unsigned char>(SettleMarkedNumber(e, hu)));
        // ApplyNounElementFeatures returns at once while the state is 'N' or 'Y'. The state is
        // therefore cleared and the old markers are removed before the element is worked out again
        // with its settled number.
        Put(e, hu, kPosNounGroupState, '0');
        RemoveGroupMarkers(e, u);
        int16_t element = u;
        ApplyNounElementFeatures(e, &element, 0, 0, 0, e->scratchCode, 0);
      }
      return u;
    }
    // A refused noun may be the complement of an earlier one, as in "the owner of the houses who
    // lives here", so the search goes on with the noun before the preposition.
    if (u > 2 && Cat(e, Head(e, u - 1)) == 'p' && AtIn(e, Head(e, u - 2), 1, "mn")) {
      u = int16_t(u - 2);
      continue;
    }
    return 0;
  }
  return 0;
}

}  // namespace

// ---- Agreement of variants -----------------------------------------------------------------

namespace {

// One item of a translation, wherever it lives: a part of a record's list
// or a variant of a token's reading.
struct ItemRef {
  // These pointers reach into the list or token itself, so agreement writes in place. The
  // container must stay alive and must not move its items while they are in use.
  int16_t* paradigm;
  int16_t* form;
};

// The agreement rules over the items of one word, grouped by variant
// (starts[v] .. starts[v + 1] - 1).
void AgreeItems(CEngine* e, ItemRef* items, int count, const int* starts, int variants, char category, char number,
                char gender) {
  // A word of category 'a' or 'e' is not searched for nouns: its items follow the number and
  // gender asked for, even if one of them has a noun paradigm.
  bool hasNoun = false;
  if (category != 'a' && category != 'e')
    for (int k = 0; k < count && !hasNoun; ++k) hasNoun = IsNounParadigm(e, *items[k].paradigm);
  // Leaves alone the items that do not inflect here: those without a paradigm, fixed ones, nouns,
  // and verb items with form 62.
  auto agree = [&](const ItemRef& p, char n, char g) {
    const int16_t paradigm = *p.paradigm;
    if (paradigm == 0 || paradigm == kAltFixedParadigm || IsNounParadigm(e, paradigm)) return;
    if (IsVerbParadigm(e, paradigm) && *p.form == 62) return;
    *p.form = SelectPronounForm(e, *p.form, n, g);
  };
  if (!hasNoun) {
    for (int k = 0; k < count; ++k) agree(items[k], number, gender);
    return;
  }
  for (int v = 0; v < variants; ++v) {
    const int first = starts[v], last = starts[v + 1] - 1;
    int noun = -1;
    for (int k = first; k <= last && noun < 0; ++k)
      if (IsNounParadigm(e, *items[k].paradigm)) noun = k;
    if (noun < 0) {
      // A variant without a noun agrees with the values asked for, its
      // first item too, as in a word without a noun.
      for (int k = last; k >= first; --k) agree(items[k], number, gender);
      continue;
    }
    // The variant's first noun sets the starting values, so words in front of it agree with it
    // too. Noun form 1 reads as singular 'e', any other form as plural 'm'.
    char n = *items[noun].form == 1 ? 'e' : 'm';
    char g = GetNounGenderLetter(e, *items[noun].paradigm);
    for (int k = first; k <= last; ++k) {
      const int16_t paradigm = *items[k].paradigm;
      if (IsNounParadigm(e, paradigm)) {
        // A later noun takes over for the items behind it: in adjective, noun A, adjective, noun
        // B, adjective, the first two adjectives follow A and the last follows B.
        n = *items[k].form == 1 ? 'e' : 'm';
        g = GetNounGenderLetter(e, paradigm);
      } else if (paradigm == kAltFixedParadigm) {
        *items[k].form = 0;
      } else if (paradigm != 0) {
        *items[k].form = SelectPronounForm(e, *items[k].form, n, g);
      }
    }
  }
}

}  // namespace

void SetVariantAgreement(CEngine* e, int16_t i, char number, char gender, int, int, int) {
  if (e == nullptr) return;
  ItemRef items[kAltParts];
  // One entry more than the items, for the closing bound. Readings of 2 and 3 items give starts 0,
  // 2, 5, and variant 1 is then items 2 to 4.
  int starts[kAltParts + 1];
  int count = 0, variants = 0;
  // With a word list present the token is changed and the word record is not touched. Empty
  // readings are skipped, so a variant has at least one item; items beyond kAltParts keep their
  // forms.
  if (e->wordList != nullptr) {
    // The token's readings are changed in place: each reading is a variant.
    CToken* token = e->wordList->Get(i);
    if (token == nullptr) return;
    for (int h = 0; h < token->Count() && count < kAltParts; ++h) {
      CTranslationList* reading = token->GetAt(h);
      if (reading == nullptr || reading->Count() == 0) continue;
      starts[variants++] = count;
      for (int v = 0; v < reading->Count() && count < kAltParts; ++v) {
        TranslationVariant* item = reading->GetAt(v);
        items[count++] = {&item->paradigm, &item->form};
      }
    }
    starts[variants] = count;
    AgreeItems(e, items, count, starts, variants, token->code[0], number, gender);
    return;
  }
  // Without a word list the record's translation is taken apart into items, and the changes reach
  // the record only through Store at the end.
  CWordItems list(e, i);
  count = list.Count();
  if (count == 0) return;
  for (int k = 0; k < count; ++k) items[k] = {&list.Item(k).paradigm, &list.Item(k).form};
  // A negative result from NextAlternativeStart ends the loop, as does a start at or beyond the
  // item count.
  for (int start = 0; start >= 0 && start < count && variants < kAltParts;
       start = NextAlternativeStart(list.list, start))
    starts[variants++] = start;
  starts[variants] = count;
  AgreeItems(e, items, count, starts, variants, GetWordCode(e, i)[0], number, gender);
  list.Store();
}

void AgreeWordVariants(CEngine* e, int16_t i, AgreementFeatures value) {
  SetVariantAgreement(e, i, static_cast<char>(value.number), static_cast<char>(value.gender), 0, 0, 1);
}

// ---- Agreement of noun elements -------------------------------------------------------------

void ProbeNounGroupAgreement(CEngine* e, int16_t k, int16_t numberCode, AgreementFeatures* slot0,
                             AgreementFeatures* slot1, char* letters) {
  if (e == nullptr) return;
  const int16_t h = Head(e, k);
  // On any early return the three outputs stay as the caller set them, so a caller must give them
  // usable values beforehand.
  if (!Valid(e, h) || Cat(e, h) != 'n') return;
  // The snapshot holds all lists and save levels, so it lives on the heap. If the allocation or
  // Take fails, the method returns without a result.
  auto snapshot = std::unique_ptr<TrialSnapshot>(new (std::nothrow) TrialSnapshot(e));
  if (snapshot == nullptr || !snapshot->Take(e)) return;
  // Written after Take, so the trial number goes into the copy and the sentence's own digit
  // survives. Code '1' becomes '2', code 0 becomes '1'.
  Put(e, h, kPosSlot0NumberForm, NumberDigit(numberCode));
  int16_t element = k;
  TransferNounGroup(e, &element, kNounGroupTrial);
  // Fetched after the trial and through e->words, which still means the copy; the results stand
  // there alone and are gone for the engine after Restore.
  const char* code = e->words[h].code;
  if (slot0 != nullptr) ReadAgreementFromCode(slot0, code, 0);
  if (slot1 != nullptr) ReadAgreementFromCode(slot1, code, 1);
  if (letters != nullptr) {
    letters[0] = static_cast<char>(CodeLetter(code, kPosArticleLetter));
    letters[1] = static_cast<char>(CodeLetter(code, kPosTrialLetter));
  }
  snapshot->Restore(e);
}

void ApplyNounElementFeatures(CEngine* e, int16_t* kp, int16_t a, int16_t, int16_t, const char* code,
                              int16_t flags) {
  if (e == nullptr || kp == nullptr) return;
  const int16_t k = *kp;
  const int16_t h = Head(e, k);
  // 'N' or 'Y' means the element has had its features applied. A caller that wants them worked out
  // again must reset the state first, as SearchAntecedent does.
  if (!Valid(e, h) || AtIn(e, h, kPosNounGroupState, "NY")) return;
  const int numberCode = a != 0 ? '1' : 0;
  Put(e, h, kPosSlot0NumberForm, NumberDigit(numberCode));
  Put(e, h, kPosNounGroupState, 'N');
  if (flags == 0 && At(e, h, 1140) == 'g') {
    AgreeElementGroup(e, k);
    FixVerbFormFlags(e, k, 0);
  }
  const int16_t first = int16_t(Head(e, k - 1) + 1);
  // The comma is taken off before the steps that may replace the first word's text or put a marker
  // in front of it. The flag remembers it, so that MarkCommaVariants can run after them.
  const bool comma = RemoveLeadingComma(e, first) != 0;
  if ((flags & 1) == 0 && Cat(e, first) == 's' && At(e, first, 5) == 'a') {
    // Negation is tested before the question, so "any" in a negative question takes "ning" and not
    // "alg". With neither, the word keeps its translation. Bit 1 of flags switches the whole step
    // off.
    if (NegationBefore(e, first))
      SetWordTranslation(e, first, "ning", kNingParadigm, 1);
    else if (Cat(e, Head(e, LevelLast(e))) == '?')
      SetWordTranslation(e, first, "alg", kAlgParadigm, 1);
  }
  if (std::strstr(e->words[h].translation, kFrontMarker) == nullptr)
    PrependTextToTranslation(e, first, kFrontMarker, 0, 0);
  if (comma) MarkCommaVariants(e, first);
  int16_t last = k;
  bool moved = false;
  // The same bit also stops the search for coordinated elements. The end found is kept in last,
  // because the steps below still need k itself.
  if ((flags & 1) == 0) {
    int16_t copy = k;
    const bool b = code != nullptr && CodeLetter(code, 16) == 'b';
    if (FindCoordinatedVerbEnd(e, &copy, 0, b ? 1 : 0, 1) != 0 && copy != k) {
      last = copy;
      moved = true;
    }
  }
  AgreementFeatures s0, s1;
  // Preset with the present letters, because a probe that returns early writes nothing and the two
  // letters are stored again below in either case.
  char letters[2] = {static_cast<char>(At(e, h, kPosArticleLetter)), static_cast<char>(At(e, h, kPosTrialLetter))};
  ProbeNounGroupAgreement(e, k, int16_t(numberCode), &s0, &s1, letters);
  // The probe worked on a copy, so its results are now written to the sentence's own record, where
  // ReadNounElementAgreement finds slot 1 once the state is 'N'.
  if (char* own = CodeOf(e, h)) {
    WriteAgreementToCode(&s0, own, 0);
    WriteAgreementToCode(&s1, own, 1);
    SetCodeLetter(own, kPosArticleLetter, static_cast<unsigned char>(letters[0]));
    SetCodeLetter(own, kPosTrialLetter, static_cast<unsigned char>(letters[1]));
  }
  // The caller's index moves to the end of the coordination, so that its loop can go on behind the
  // elements covered here.
  if (moved) *kp = last;
}

void TransferNounElement(CEngine* e, int16_t k) {
  if (e == nullptr) return;
  const int16_t h = Head(e, k);
  if (!Valid(e, h) || Cat(e, h) != 'n') return;
  // This is a real transfer on the sentence's own records, not a trial, and it runs in the
  // singular whatever number the noun had.
  Put(e, h, kPosSlot0NumberForm, '1');
  int16_t element = k;
  TransferNounGroup(e, &element, kNounGroupNormal);
  RemoveGroupMarkers(e, k);
  SetStart(e, k, int16_t(Head(e, k - 1) + 1));
  if (char* code = CodeOf(e, h)) {
    // The head becomes a 'd' word: letters 1 to 8 are replaced and 9 to 27 blanked. Letter 9 is
    // set after the blanking, which would erase it. As the category is no longer 'n', a second
    // call does nothing.
    std::memcpy(code, "d0000000", 8);
    std::memset(code + 8, ' ', 19);
    SetCodeLetter(code, 9, 0xEF);
  }
}

void SetElementNumber(CEngine* e, int16_t k, int16_t numberCode) {
  if (e == nullptr) return;
  char* code = CodeOf(e, Head(e, k));
  if (code == nullptr) return;
  // The number stands in two places, the code's own number and the digit that starts a trial. Both
  // must change together, or a later probe would use the old number.
  SetCodeNumber(e, code, numberCode);
  SetCodeLetter(code, kPosSlot0NumberForm, NumberDigit(numberCode));
}

void ReadNounElementAgreement(CEngine* e, int16_t k, AgreementFeatures* value) {
  if (e == nullptr || value == nullptr) return;
  // Set before the probe, whose snapshot then saves and restores this new value.
  e->lastAgreementElement = k;
  const int16_t h = Head(e, k);
  // A blank or '0' state means no agreement has been stored yet, so it is worked out by a trial
  // with the number already in the digit. In any other state slot 1 of the code is read directly.
  if (Valid(e, h) && Cat(e, h) == 'n' && AtIn(e, h, kPosNounGroupState, " 0")) {
    AgreementFeatures scratch;
    ProbeNounGroupAgreement(e, k, int16_t(NumberCodeOfDigit(At(e, h, kPosSlot0NumberForm))), &scratch, value,
                            nullptr);
  } else {
    ReadAgreementFromCode(value, record_access::Rec(e, h).code, 1);
  }
  SetAgreementNumber(value, 0);
}

int16_t FindRelativeAntecedent(CEngine* e, int16_t a, int16_t el, int16_t j, int16_t* found, char* number,
                               char* mark, int16_t* coordination) {
  char ownNumber = '0', ownMark = '0';
  if (number == nullptr) number = &ownNumber;
  if (mark == nullptr) mark = &ownMark;
  *number = '0';
  *mark = '0';
  // Success is assumed and withdrawn only at the very end. There the method returns a itself, so a
  // caller must look at found to tell a real antecedent from that fallback.
  if (found != nullptr) *found = 1;
  if (e == nullptr) return a;
  // 1. The expected number from the clause's verb.
  const int level = e->clause.currentLevel;
  // A level outside the table gives no predicate and no subject, so the verb then adds no
  // expectation of number.
  const bool levelOk = level >= 0 && level < kLevelSlots;
  unsigned char x = '0';
  const int16_t predicate = levelOk ? e->clause.levelPredicate[level] : 0;
  // Predicate numbers count from 1: predicate 3 is predicates[2]. Letter 3 of its head word gives
  // the verb's number.
  if (predicate >= 1 && predicate <= e->clause.predicateCount)
    x = At(e, Head(e, e->clause.predicates[predicate - 1]), 3);
  const bool hasSubject = levelOk && (e->clause.levelElementCount[level] > 0 || e->clause.levelSubject[level] != 0);
  const bool firstMember = hasSubject && e->clause.levelSubject[level] == el;
  // The verb's number helps only if el is the subject of this level and no prepositional element.
  // Otherwise the verb agrees with something else and says nothing about the antecedent.
  if (!firstMember || Cat(e, Head(e, el)) == 'p' || !hasSubject) x = '0';
  // 2. The relative's properties.
  const int16_t r = Head(e, j);
  const bool g = Sub(e, r) == 0xA1;
  const bool personal = Sub(e, r) == 'r' || At(e, r, 5) == 'p';
  const bool whoLike = Cat(e, r) == 'j' && Sub(e, r) == 'h';
  const char kind = LevelKind(e);
  const int16_t p = Head(e, j - 2);
  const bool pNoun = Valid(e, p) && Cat(e, p) == 'n';
  const bool hRule = g && (kind == 's' || kind == 'n') && pNoun &&
                     (At(e, p, 1254) == 't' || At(e, p, kPosNumberDefault) == 's' || AtIn(e, p, kPosSaveNumber, "st"));
  // In an 'n' level without hRule the verb's number is ignored, so the search accepts either
  // number.
  const bool lRule = kind == 'n' && !hRule;
  const bool mRule = g && kind == 's' && pNoun && (At(e, p, kPosNumberDefault) == 0xA8 || At(e, p, kPosNumberDefault) == 'l');
  const bool oRule = kind == 's' && pNoun && At(e, p, kPosPossessive) == 's' && !hRule && !mRule;
  // Order matters: mRule wins even when hRule also holds, and both come before oRule. In the last
  // branch a singular verb beats hRule: 'e' gives 'e', while '0' with hRule gives 'm'.
  if (mRule) {
    *number = 'e';
  } else if (oRule) {
    *number = 'm';
  } else {
    const unsigned char xx = lRule ? '0' : x;
    if (xx == 'e')
      *number = 'e';
    else if (xx == 'm' || hRule)
      *number = 'm';
  }
  // 3.
  if (personal) *mark = '+';
  // Written second, so '-' replaces '+' when both tests hold.
  if (whoLike) *mark = '-';
  // 4., 5.
  const bool singular = *number == 'e', plural = *number == 'm';
  int16_t result = SearchAntecedent(e, a, singular, plural, personal, whoLike, 0, coordination);
  // A second, separate pass for personal relatives, which refuse nouns not found animate: it
  // repeats the walk with other flags for the animacy test.
  if (result == 0 && personal) result = SearchAntecedent(e, a, singular, plural, personal, whoLike, 3, coordination);
  if (result != 0) return result;
  // 6.
  const int16_t before = Head(e, j - 1);
  // Nothing was found, but a relative that is second in a 'p' level, right after a preposition
  // with 'h' at 5, still reports a plural. AgreeRelativeWithAntecedent uses it when its value is
  // still the default.
  if (kind == 'p' && j == LevelFirst(e) + 1 && Cat(e, r) == 'j' && Sub(e, r) == 0xA1 && Cat(e, before) == 'p' &&
      At(e, before, 5) == 'h')
    *number = 'm';
  if (found != nullptr) *found = 0;
  return a;
}

void AgreeRelativeWithAntecedent(CEngine* e, int16_t el, int16_t j, int16_t* antecedent, AgreementFeatures* value,
                                 int16_t* found) {
  if (e == nullptr) return;
  AgreementFeatures own;
  if (value == nullptr) value = &own;
  const int16_t r = Head(e, j);
  int16_t ante = 0;
  int16_t result = 0;
  char number = '0', mark = '0';
  // State 'a' lets a later call search again, while 'h' makes later calls use the stored
  // agreement. A relative whose gender slot is blank has not been handled yet.
  if ((At(e, r, kPosSlot0Gender) == ' ' || At(e, r, kPosRelativeState) == 'a') && At(e, r, kPosRelativeState) != 'h') {
    Put(e, r, kPosRelativeState, 'a');
    if (Cat(e, r) == 'j' && At(e, r, 5) == 'v') value->number = 'm';
    if (char* code = CodeOf(e, r)) WriteAgreementToCode(value, code, 2);
    // Old pairs and letters 6 and 7 are cleared before the search, so that a failed one leaves
    // nothing behind from an earlier antecedent.
    AsNoun(e, r, [&](char* code) { ClearGovernmentPairs(e, code, 'f'); });
    Put(e, r, 6, '0');
    Put(e, r, 7, '0');
    // The search must start on a noun, so separators are stepped over. With a noun at 3, a comma
    // at 4 and the relative at 5, start goes from 4 to 3.
    int16_t start = int16_t(el - 1);
    if (Cat(e, Head(e, start)) == ',') start = int16_t(el - 2);
    if (Cat(e, Head(e, start)) == '"') --start;
    // Adverb elements are skipped as well, each with a preposition directly before it. Reaching 0
    // means no element is left, and the search finds nothing.
    while (start > 0 && Cat(e, Head(e, start)) == 'd') {
      --start;
      if (start > 0 && Cat(e, Head(e, start)) == 'p') --start;
    }
    int16_t foundHere = 0, coordination = 0;
    ante = FindRelativeAntecedent(e, start, el, j, &foundHere, &number, &mark, &coordination);
    const int16_t ha = Head(e, ante);
    if (ante > 0 && Valid(e, ha) && AtIn(e, ha, 1, "nm")) {
      // The government pairs are copied even from the fallback element. Letters 6 and 7 and the
      // agreement are taken only from an antecedent that was really found.
      AsNoun(e, r, [&](char* code) { CopyGovernmentPairs(e, e->words[ha].code, code, 'f', 'f'); });
      if (foundHere != 0) {
        Put(e, r, 6, At(e, ha, 6));
        Put(e, r, 7, At(e, ha, 7));
        ReadNounElementAgreement(e, ante, value);
        // For a coordinated pair the agreement read from its last noun is overruled: two nouns
        // together take the masculine plural.
        if (coordination != 0) {
          value->numberRestriction = 1;
          value->number = 'm';
          value->gender = 'm';
        }
        if (char* code = CodeOf(e, r)) WriteAgreementToCode(value, code, 2);
        if (Sub(e, r) == 'r') PropagateAnimacy(e, ha, r);
      }
    }
    result = foundHere;
  } else {
    // Handled before: its stored agreement stands.
    Put(e, r, kPosRelativeState, 'h');
    AgreementFeatures stored;
    ReadAgreementFromCode(&stored, record_access::Rec(e, r).code, 1);
    // A stored value that is still the default does not replace what the caller passed in.
    if (Valid(e, r) && !IsAgreementDefault(&stored)) *value = stored;
    result = 1;
  }
  if (found != nullptr) *found = result;
  // Without agreement from a noun, the hints of the search are used: 'm' makes the value plural
  // and '+' sets its value field. Both are also stored in the relative's code, for later reads.
  if (IsAgreementDefault(value)) {
    if (number == 'm') {
      value->number = 'm';
      if (char* code = CodeOf(e, r)) WriteAgreementToCode(value, code, 2);
    }
    if (mark == '+') {
      value->value = 1;
      if (char* code = CodeOf(e, r)) WriteAgreementToCode(value, code, 2);
    }
  }
  // When the stored agreement was used, no search ran and ante is 0, so a caller can receive found
  // 1 together with antecedent 0.
  if (result != 0) e->lastAntecedentElement = ante;
  if (antecedent != nullptr) *antecedent = ante;
}

void ResolveMarkedNounNumber(CEngine* e, int16_t k, int16_t plural, int16_t singular) {
  // Exactly one of the two wishes must be set; with both or neither nothing is changed.
  if (e == nullptr || (plural != 0) == (singular != 0)) return;
  const int16_t h = Head(e, k);
  if (!Valid(e, h) || Cat(e, h) != 'n' || At(e, h, 4) != 'r') return;
  // The two filters always get opposite flags: for a plural, 1 with mark 0xB1 and 0 with 0xBA; for
  // a singular, the reverse.
  FilterVariantsByMarker(e, plural != 0 ? 1 : 0, char(0xB1), h);
  FilterVariantsByMarker(e, singular != 0 ? 1 : 0, char(0xBA), h);
  // Replacing 'r' makes the choice final, since a later call stops at the test above.
  Put(e, h, 4, plural != 0 ? 'm' : 'e');
  const int numberCode = NumberCodeOfDigit(At(e, h, kPosSlot0NumberForm));
  // The old agreement is overwritten with defaults before the probe copies the record, so the
  // trial does not start from values that belonged to the open number.
  AgreementFeatures reset;
  WriteAgreementToCode(&reset, e->words[h].code, 2);
  AgreementFeatures s0, s1;
  ProbeNounGroupAgreement(e, k, int16_t(numberCode), &s0, &s1, nullptr);
  WriteAgreementToCode(&s1, e->words[h].code, 1);
  WriteAgreementToCode(&s0, e->words[h].code, 0);
}

}  // namespace en_es
