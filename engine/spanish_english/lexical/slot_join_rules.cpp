// The joining rules of the sentence slots, tried in their order at each
// position: superlatives take "the", noun groups take "one more"/"one less",
// a postposed adjective or a bracket joins its group, adverb and comma chains
// join the noun, modal verbs join their infinitive, "a" + article joins before
// an infinitive, and a marked participle takes the prefix "un".
#include <cstring>
#include <new>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/enough_every.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/slot_rules.h"

namespace es_en {

namespace lexical {

namespace {

// A full code image for the inserted article: class letter 't', ten '0' characters and nine
// spaces. The assert counts the closing null too, so 21 bytes match the length of 20 passed to
// SetGrammarCode.
constexpr char kArticleCode[] = "t0000000000         ";
static_assert(sizeof(kArticleCode) == 21);
constexpr int kBracketMarkPos = 2;
constexpr int kBracketClassPos = 408;

// Position arithmetic such as s.p + 1 is done in int, while the sentence calls take int16_t; the
// cast makes the narrowing explicit. It checks no range, which is the task of Valid.
int16_t I16(int v) { return static_cast<int16_t>(v); }

// The positions start to end become one. The last argument is one of them: the noun, the
// superlative or the infinitive in most calls, the preposition for "a" + article.
void Join(CSlotPass& s, int start, int end, int last) { JoinPositionRange(s.e, I16(start), I16(end), I16(last)); }

// A null word simply answers false here and in HasCode, so a rule may pass Current(q) or First(q)
// for a position outside the sentence without testing it first.
bool Has(CSlotPass& s, CWord* w, char cls) { return w != nullptr && WordHasClassReading(s.e, w, cls) != 0; }
bool HasCode(CSlotPass& s, CWord* w, char cls, int k, char ch) {
  return w != nullptr && WordHasCode(s.e, w, cls, I16(k), ch) != 0;
}
char ClassAt(CSlotPass& s, int q) { return WordGetClassLetter(s.e, s.Current(q)); }

bool IsModal(CSlotPass& s, int q) {
  return VerbCode130InPsdhtqAt(s.e, I16(q)) || HasCode(s, s.Current(q), 'v', 422, '+');
}
bool InfinitiveLike(CSlotPass& s, CWord* w) {
  return w != nullptr && (WordIsInfinitive(s.e, w) || WordHasVerbFeatureRow(s.e, w, 8, 512, -1, 0, -1, 0));
}

// A superlative adjective takes "the" in front, in its position.
void TheBeforeSuperlative(CSlotPass& s) {
  // The test also covers an invalid position, because Current then gives null and HasCode answers
  // false.
  if (!HasCode(s, s.Current(s.p), 'a', 31, 's')) return;
  InsertWordAt(s.e, s.p, s.First(s.p));
  // After the insertion s.p names the new word and the superlative stands at s.p + 1, so Current
  // has to be read again. The join then brings both back into position s.p.
  CWord* article = s.Current(s.p);
  if (article == nullptr) return;
  article->SetGrammarCode(kArticleCode, 20);
  WordSetTranslation(s.e, article, "the");
  Join(s, s.p, s.p + 1, s.p + 1);
}

// Words inside brackets.
void BracketRules(CSlotPass& s) {
  CWordSlot* slot = GetSlotAt(s.e, s.p);
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i) {
    CWord* w = slot->GetAt(i);
    const char cls = WordGetClassLetter(s.e, w);
    // The class letter of the opening mark is kept on the slot's current word, so it can still be
    // read there after the bracket has been joined.
    if (FirstHomonym(w)->grammarCode[kBracketMarkPos] == '(') SetLetterOf(s.Current(s.p), 0, kBracketClassPos, cls);
    CWord* next = s.Current(s.p + 1);
    // The next position must carry a closing mark of the same kind: its class letter has to equal
    // the pair of the opening word's letter. The null test comes first because FirstHomonym(next)
    // is read through.
    if (next != nullptr && FirstHomonym(next)->grammarCode[kBracketMarkPos] == ')' &&
        PairedMarkCode(s.e, cls) == ClassAt(s, s.p + 1)) {
      Join(s, s.p, s.p + 1, s.p);
      // The join changes the slot being walked, so the loop must not go on with its old pointer
      // and count.
      return;
    }
  }
}

// A noun that takes "de" with an adjective.
void DeFrameWithAdjective(CSlotPass& s) {
  CWordSlot* slot = GetSlotAt(s.e, s.p);
  CWord* noun = s.Current(s.p);
  // HasCode fails for a null noun, which keeps slot->current from being read through a null slot.
  // The adjective must stand directly behind the current word, so a noun that is last in its slot
  // is left alone.
  if (!HasCode(s, noun, 'n', 31, 'E') || slot->current + 1 >= slot->Count()) return;
  if (!Has(s, slot->GetAt(slot->current + 1), 'a') || !s.Valid(s.p - 1)) return;
  if (GetPrepositionCode3At(s.e, I16(s.p - 1)) != 'd') return;
  CHomonym* first = FirstHomonym(noun);
  // The frames are made only when the reading has none, and zeroed; entry 0 is then overwritten.
  // If the allocation fails, the codes below are still set.
  if (first->nounFrames == nullptr) first->nounFrames = new (std::nothrow) GovernmentFrame[kNounFrameEntries]();
  if (first->nounFrames != nullptr) {
    first->nounFrames[0].govCode = 'd';
    first->nounFrames[0].subCode = '\xEF';
  }
  SetCodeOfClassAt(s.e, s.p, 'n', 34, 'e');
  PrependShortCodeCharsAt(s.e, s.p, "4");
}

// An adjective of the group that governs "preposition + infinitive"
// goes last in its group.
void AdjectiveWithInfinitive(CSlotPass& s) {
  if (!s.Valid(s.p + 2) || !IsPrepositionAt(s.e, I16(s.p + 1)) || !IsInfinitiveAt(s.e, I16(s.p + 2))) return;
  // When the noun itself can govern what follows, the group keeps its order.
  if (RunCanMatchValencyFrame(s.e, s.p, 'n', -1) != 0) return;
  CWordSlot* slot = GetSlotAt(s.e, s.p);
  for (int k = 0; k < slot->Count(); ++k) {
    if (!Has(s, slot->GetAt(k), 'a')) continue;
    // Each adjective is matched against a fresh frame, with -1 for "no argument yet". A kind of 0
    // in the first entry afterwards means that nothing matched.
    ValencySlot frame[kValencyFrameEntries] = {};
    for (ValencySlot& entry : frame) entry.argumentPos = -1;
    RunMatchValencySlots(s.e, frame, I16(k), s.p, 'a', s.Current(s.p + 1), s.Current(s.p + 2), -1);
    if (frame[0].kind == 0) continue;
    // Moving a word shifts the indexes behind k, so the walk stops at the first adjective that
    // matches.
    slot->Move(k, slot->Count());
    return;
  }
}

// "one more" / "one less" before a noun.
void OneMoreOrLess(CSlotPass& s, const char* text, bool more) {
  CWordSlot* slot = GetSlotAt(s.e, s.p);
  CWord* first = slot->GetAt(0);
  // Read before the first word is changed below, because the insertion index depends on it.
  const bool determinerB = HasCode(s, first, 's', 5, 'b');
  if (Has(s, first, 't') && (slot->Count() < 2 || !Has(s, slot->GetAt(1), 'h'))) {
    WordSetCodedTranslation(s.e, first, static_cast<int16_t>(g_flexHeader[16] + 1), 1, "one");
    if (more) SetCodeOfClassAt(s.e, s.p, 'n', 34, 'X');
    TranslateEnoughEvery(s.e, s.p);
  }
  SetTranslationAt(s.e, I16(s.p + 1), text);
  CWord* adverb = new (std::nothrow) CWord(*s.Current(s.p + 1));
  // With a slot of article and noun, "more" goes to index 1 and gives "one more book"; "less" goes
  // to index 2, the end, and gives "one book less". A determiner with code 'b' puts "more" at the
  // end as well.
  if (adverb != nullptr) slot->InsertAt((more && !determinerB) ? 1 : slot->Count(), adverb);
  // Deleted only after the copy was taken, since the adverb's own position disappears here.
  DeleteWordAt(s.e, I16(s.p + 1));
}

void NounGroupRules(CSlotPass& s) {
  DropByShortCodeAt(s.e, s.p, "\x1E", 0);
  if (HasCode(s, s.First(s.p), 's', 5, 'e')) {
    CWordSlot* slot = GetSlotAt(s.e, s.p);
    for (int i = 0; i < slot->Count(); ++i) WordKeepByShortCode(s.e, slot->GetAt(i), "\x9D");
  }
  BracketRules(s);
  DeFrameWithAdjective(s);
  AdjectiveWithInfinitive(s);
  const bool noun = IsNounAt(s.e, s.p) != 0;
  if (noun && s.Valid(s.p + 1) && HasCode(s, s.Current(s.p + 1), 'a', 30, ':') && AgreesAt(s.e, s.p, 'n', s.p + 1, 'a', 0))
    Join(s, s.p, s.p + 1, s.p);
  // The join above may have drawn in the next position, so s.p + 1 is tested anew. It must hold a
  // single word, because OneMoreOrLess carries over only that position's current word.
  if (!noun || !s.Valid(s.p + 1) || s.WordsIn(s.p + 1) != 1) return;
  if (s.Valid(s.p + 2) && GetSubordinatorCode3At(s.e, I16(s.p + 2)) == 'e') return;
  CWord* first = s.First(s.p);
  const bool articleB = Has(s, first, 't') && CodeOf(s.e, first, 't', 3) == 'b';
  if (!articleB && !Has(s, first, 'h') && !HasCode(s, first, 's', 5, 'b')) return;
  // Read once, before either call: OneMoreOrLess deletes the adverb's position, and a second
  // reading would see the word that followed it.
  const int16_t adverb = GetAdverbCode3At(s.e, I16(s.p + 1));
  if (adverb == 'm') OneMoreOrLess(s, "more", true);
  if (adverb == 'h') OneMoreOrLess(s, "less", false);
}

// A degree adverb, "preposition + adverb", and a chain of
// adverbs between commas join the noun after them.
void AdverbChains(CSlotPass& s) {
  if (s.Valid(s.p - 1) && !IsPronounAt(s.e, s.p)) {
    const int16_t adverb = GetAdverbCode3At(s.e, I16(s.p - 1));
    if (adverb == '2' || adverb == '1') {
      Join(s, s.p - 1, s.p, s.p);
      // The joined position takes the lower number, so s.p follows the noun down; the tests below
      // count from there.
      --s.p;
    }
  }
  if (s.Valid(s.p - 2) && IsPrepositionAt(s.e, I16(s.p - 2)) && IsAdverbAt(s.e, I16(s.p - 1)) &&
      !HasCode(s, s.Current(s.p - 1), 'd', 2, 'b') && IsNounAt(s.e, s.p)) {
    if (HasCode(s, s.First(s.p), 's', 8, 'p') && HasCode(s, s.Current(s.p - 1), 'd', 2, 'f')) {
      // Here the adverb gets no translation of its own: its source span goes to the slot's first
      // word before the adverb is deleted.
      s.e->wordInfo.MergeSpans(s.Current(s.p - 1)->wordId, s.First(s.p)->wordId);
      DeleteWordAt(s.e, I16(s.p - 1));
    } else {
      if (HasCode(s, s.Current(s.p), 'n', kPosSecondSemantic, 'q') && GetAdverbCode3At(s.e, I16(s.p - 1)) == 'a')
        SetTranslationAt(s.e, I16(s.p - 1), "only");
      Join(s, s.p - 1, s.p, s.p);
    }
    // Deleted or joined, the adverb's position is gone in both branches, and the noun stands one
    // lower.
    --s.p;
  }
  if (s.Valid(s.p - 4) && IsPrepositionAt(s.e, I16(s.p - 4)) && ClassAt(s, s.p - 1) == ',' && ClassAt(s, s.p - 3) == ',' &&
      IsAdverbAt(s.e, I16(s.p - 2)) && IsNounAt(s.e, s.p)) {
    // The preposition stays outside. With the noun at 6, the preposition is at 2, the commas at 3
    // and 5 and the adverb at 4; positions 3 to 6 become position 3.
    Join(s, s.p - 3, s.p, s.p);
    s.p = I16(s.p - 3);
  }
}

// Infinitives and the modal verbs before them. True when the
// position is to be examined again.
bool ModalRules(CSlotPass& s) {
  // Every rule asks the position's word or its slot's first word for a verb
  // reading first.
  if (WordHasClass(s.e, s.Current(s.p), 'v') == 0 && WordHasClass(s.e, s.First(s.p), 'v') == 0) return false;
  if (WordIsInfinitive(s.e, s.First(s.p))) WordSetCodeOfClass(s.e, s.First(s.p), 'v', 25, 't');
  if (IsModal(s, s.p) && s.Valid(s.p + 2) && IsPronounAt(s.e, I16(s.p + 1)) && !IsClauseOpenerAt(s.e, I16(s.p + 1)) &&
      InfinitiveLike(s, s.First(s.p + 2))) {
    // The pronoun changes places with the modal verb. With s.p at 3, the pronoun goes from 4 to 3
    // and the modal to 4, directly before the infinitive at 5; s.p then follows the modal, so that
    // the next rule can join the two.
    MovePosition(s.e, I16(s.p + 1), s.p);
    ++s.p;
  }
  if (IsModal(s, s.p) && s.Valid(s.p + 1) && InfinitiveLike(s, s.First(s.p + 1))) {
    CWord* verb = s.Current(s.p);
    WordKeepClassReading(s.e, verb, 'v');
    // The narrowing is tried only when such a reading exists.
    if (HasCode(s, verb, 'v', kPosVerbFamily, 'p')) WordKeepClassReadingWithCode(s.e, verb, 'v', kPosVerbFamily, 'p');
    WordKeepClassReading(s.e, s.Current(s.p + 1), 'v');
    WordKeepByShortCode(s.e, verb, "%");
    WordSetCodeOfClass(s.e, verb, 'v', 419, 't');
    Join(s, s.p, s.p + 1, s.p + 1);
    RunStageHook(g_stageHooks.translateWouldLike, s.e, s.p);
    // The position now holds other words than those the earlier rules saw, so RunSlotRules asks
    // for another round.
    return true;
  }
  if (VerbCode130InPsdhtqAt(s.e, s.p) && WordIsInfinitive(s.e, s.First(s.p)))
    WordSetCodeOfClass(s.e, s.First(s.p), 'v', 25, 't');
  return false;
}

// An article before an adjective that joins it, "a" + article before an
// infinitive, and the prefix "un" of a marked participle.
void ArticleRules(CSlotPass& s) {
  // The rules ask first for an article or a preposition at the position, or
  // a verb reading of the slot's first word.
  CWord* current = s.Current(s.p);
  if (WordHasClass(s.e, current, 't') == 0 && WordHasClass(s.e, current, 'p') == 0 &&
      WordHasClass(s.e, s.First(s.p), 'v') == 0)
    return;
  if (s.Valid(s.p + 1) && GetArticleCode3At(s.e, s.p) == 'a' && HasCode(s, s.Current(s.p + 1), 'a', kPosSecondSemantic, '2'))
    Join(s, s.p, s.p + 1, s.p + 1);
  if (s.Valid(s.p) && GetPrepositionCode3At(s.e, s.p) == 'a' && s.Valid(s.p + 1) &&
      GetArticleCode3At(s.e, I16(s.p + 1)) == 'a') {
    // The infinitive may follow the article directly, or stand one position further on behind a
    // word with code 'I'. Both are tested before the join, which would shift these positions.
    const bool infinitiveNext = s.Valid(s.p + 2) && InfinitiveLike(s, s.First(s.p + 2));
    const bool afterPronoun = s.Valid(s.p + 3) && InfinitiveLike(s, s.First(s.p + 3)) &&
                              GetCodeOfClassAt(s.e, I16(s.p + 2), 'm', 19) == 'I';
    if (infinitiveNext || afterPronoun) Join(s, s.p, s.p + 1, s.p);
  }
  // This is reached only in a round that does not ask for another one, so re-examining a position
  // does not add the prefix again.
  if (s.Valid(s.p) && WordIsParticiple(s.e, s.First(s.p)) && HasCode(s, s.Current(s.p), 'v', 46, 'n'))
    s.Current(s.p)->PrefixAllTranslations("un");
}

}  // namespace

// The range is tested before the cast: 65536 would otherwise wrap to 0 and pass as the first
// position.
bool CSlotPass::Valid(int q) const { return q >= 0 && q < 32768 && IsValidPosition(e, I16(q)) != 0; }
CWord* CSlotPass::Current(int q) const { return Valid(q) ? GetWordAt(e, I16(q)) : nullptr; }
CWord* CSlotPass::First(int q) const {
  CWordSlot* slot = Valid(q) ? GetSlotAt(e, I16(q)) : nullptr;
  return slot != nullptr ? slot->GetAt(0) : nullptr;
}
int16_t CSlotPass::WordsIn(int q) const {
  CWordSlot* slot = Valid(q) ? GetSlotAt(e, I16(q)) : nullptr;
  return slot != nullptr ? slot->Count() : 0;
}

int16_t CodeOf(CEngine* e, CWord* word, char cls, int k) { return WordGetCodeOfClass(e, word, cls, I16(k)); }

void RunSlotRules(CSlotPass& s) {
  TheBeforeSuperlative(s);
  if (!s.Valid(s.p)) return;
  // Fetched after the superlative rule, which may have changed what stands at s.p.
  CWord* current = s.Current(s.p);
  // A word that could still be of another class is left out of the noun rules.
  if ((Has(s, current, 'n') || Has(s, current, 'm')) && WordHasSingleClass(s.e, current)) {
    NounGroupRules(s);
    // The rules may move s.p or shorten the sentence, so validity is asked again before each
    // following step.
    if (s.Valid(s.p) && ApplyPartitiveRule(s)) s.p = I16(s.p - 2);
    if (s.Valid(s.p)) AdverbChains(s);
  }
  if (!s.Valid(s.p)) return;
  if (ModalRules(s)) {
    s.again = true;
    return;
  }
  if (s.Valid(s.p)) ArticleRules(s);
}

}  // namespace lexical

}  // namespace es_en
