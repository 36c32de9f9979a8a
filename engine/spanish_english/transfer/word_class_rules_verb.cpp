// The word-class rule of verbs: "after", participle or finite form by
// government, the infinitive after an article (the English gerund), filters
// by verb type, and a finite verb after an article or preposition left
// untranslated.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/transfer/word_class_rules.h"
#include "engine/spanish_english/transfer/word_class_rules_verb.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

using namespace word_class;

namespace {

constexpr int16_t kFiniteOrImperative = 511;  // forms 1 to 128 and 256
constexpr int16_t kImperative = 256;
constexpr int16_t kGerundColumnValue = 1024;
constexpr char kNullCode[] = "00000000000000000000";
// The literal must hold twenty '0' characters and the terminator, because MarkAsUntranslated
// passes it with a length of 20.
static_assert(sizeof kNullCode == 21);

bool Infinitive(CEngine* e, int p) { return V(e, p) && IsInfinitiveAt(e, I16(p)) != 0; }

// Some present row of a verb reading has a form bit of mask.
bool HasVerbRowForm(CWord* w, int mask) {
  for (int i = 0; w != nullptr && i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    if (h->partOfSpeech != 'v') continue;
    for (const FeatureRow& row : h->features.rows) {
      // A row whose columns 1 and 3 are both zero or negative ends the rows of this reading; the
      // search then goes on with the next reading.
      if (row[1] <= 0 && row[3] <= 0) break;
      if ((row[kFeatureVerbForm] & mask) != 0) return true;
    }
  }
  return false;
}

// infinitive: Infinitive(p). True when it folded.
bool MakeAfter(CEngine* e, int16_t& p, bool infinitive) {
  // The pattern is a class 'm' word with code 3 'N', then a class 'd' word with code 3 'm', then
  // the infinitive at p. p is a reference because the fold shortens the sentence: with the
  // infinitive at 5, words 3 and 4 become one word at 3, p drops to 4, and "after" is written at p
  // - 1 = 3.
  if (!infinitive || !V(e, p - 2) || !CodeIs(e, p - 1, 'd', 3, 'm') || !HasCode(e, p - 2, 'm', 3, 'N')) return false;
  Fold(e, p - 2, p - 1);
  --p;
  SetTranslationAt(e, I16(p - 1), "after");
  CWord* w = W(e, p - 1);
  MakeClass(w, 'p');
  const struct { int k; char ch; } kCodes[] = {{2, '0'}, {3, '0'}, {4, '3'}, {5, '0'}, {6, '0'}, {7, '0'}};
  for (const auto& c : kCodes) SetAll(w, c.k, c.ch);
  NormalizeHomonymsLight(e, w);
  return true;
}

// True when it kept the participle reading.
bool KeepGovernedParticiple(CEngine* e, int16_t p) {
  // There is something to decide only when the word can be a participle and also has a finite or
  // imperative row (any bit of 511). The governor starts at -1, and if the search leaves no valid
  // position there, the readings stay as they are.
  if (IsParticipleAt(e, p) == 0 || !HasVerbRowForm(W(e, p), kFiniteOrImperative)) return false;
  ComplementSlot slot = {};
  int16_t governor = -1;
  FindGoverningWord(e, &slot, p, 'e', &governor);
  if (!V(e, governor)) return false;
  WordKeepParticipleReading(e, W(e, p));
  return true;
}

bool ArticleBeforeInfinitive(CEngine* e, int p, bool infinitive) {
  // Code 429 'X' marks an infinitive that GerundAfterArticle has already handled, so a second pass
  // over the same word does nothing.
  if (!infinitive || !V(e, p - 1) || HasCode(e, p, 'v', 429, 'X')) return false;
  if (CodeIs(e, p - 1, 't', 3, 'a') && CanBe(e, 1, 1, p - 1, 't') && !(V(e, p - 2) && CodeIs(e, p - 2, 'p', 3, 'a')))
    return true;
  return Single(e, p - 1) && Has(e, p - 1, 's') && CanBe(e, 1, 1, p - 1, 's');
}

void InsertCopyBefore(CEngine* e, int i, const CWord* word) {
  if (e->wordList != nullptr)
    InsertWordListWordAt(e, I16(i), word);
  else
    InsertWordAt(e, I16(i), word);
}

// Each infinitive coordinated with the one at p gets its own article copy.
void CopyArticleToCoordinated(CEngine* e, int p) {
  // Each round starts from the infinitive at q and looks for a separator and another infinitive,
  // either directly after it or after the noun group that belongs to it. With infinitives at 4 and
  // 6 and a separator at 5, the copy goes in at 6, the second infinitive moves to 7, and q becomes
  // 4 + 3 = 7, ready for the next member. The guard ends the walk after 64 rounds.
  for (int q = p, guard = 0; V(e, q) && guard < 64; ++guard) {
    int before = -1;
    if (V(e, q + 2) && Infinitive(e, q + 2) && Separator(e, q + 1)) {
      before = q + 2;
    } else {
      const int n = GroupNoun(e, q, 1);
      const int end = V(e, n) ? FindNounGroupEnd(e, I16(n)) : -1;
      if (!V(e, end) || !Separator(e, end + 1) || !Infinitive(e, end + 2)) return;
      q = end;
      before = q + 2;
    }
    // Insertions happen to the right of p, so the article is still at p - 1 in every round.
    const CWord copy(*W(e, p - 1));
    InsertCopyBefore(e, before, &copy);
    q += 3;
  }
}

void GerundAfterArticle(CEngine* e, int16_t& p, bool infinitive) {
  // The word at p - 1 is either an article, which is folded into the verb at the end, or a
  // determiner of class 's', which stays as a word of its own. The kind is read before any change,
  // since the later steps depend on it.
  if (!ArticleBeforeInfinitive(e, p, infinitive)) return;
  const bool determiner = Has(e, p - 1, 's');
  CWord* w = W(e, p);
  // The article is about to disappear into the verb, so its case mark moves to the infinitive
  // unless that already has one; '0' and ' ' both count as unset.
  if (!determiner && (w->caseMark == '0' || w->caseMark == ' ')) w->caseMark = W(e, p - 1)->caseMark;
  SetCodeOfClassAt(e, p, 'v', 429, 'X');
  const bool star = HasStarGovernmentFlag2At(e, p) != 0;
  if (star) SetCodeOfClassAt(e, p, 'v', 44, 'a');
  // The preposition after the infinitive is dropped when a noun group follows it and the verb has
  // the star government but does not itself govern 'd', so the noun then follows the verb
  // directly.
  if (V(e, p + 2) && CodeIs(e, p + 1, 'p', 3, 'd') && HasGroupNoun(e, p + 1, 1) && star &&
      HasVerbGovernmentAt(e, p, 'd', 4, -1) == 0)
    Drop(e, p + 1);
  ApplyVerbFeatureOp(e, W(e, p), 'x', 8, kGerundColumnValue, -1, 0, -1, 0, -1, 0);
  // The copies have to be made before the fold below, because they are taken from the word at p -
  // 1, which the fold removes.
  CopyArticleToCoordinated(e, p);
  if (!determiner) {
    Fold(e, p, p - 1);
    --p;
  }
}

// Some verb reading has one of the family letters the filters ask for.
bool HasFilteredFamily(CWord* w) {
  return AnyReading(w, [](const CHomonym* h) {
    if (h->partOfSpeech != 'v') return false;
    const char family = h->grammarCode[kPosVerbFamily];
    return family == 'I' || family == '2' || family == 'v';
  });
}

void FilterByVerbType(CEngine* e, int16_t p) {
  CWord* w = W(e, p);
  // The filters below run one after another on the same word, so each one sees the readings that
  // the earlier ones left.
  if (!HasFilteredFamily(w)) return;
  if (HasCode(e, p, 'v', kPosVerbFamily, 'I') && !HasVerbRowForm(w, 2 | 32 | 4 | 64)) WordDropByBothShortCodeChars(e, w, "%", "^");
  // 3839 is the twelve low form bits without 256, so the imperative rows are taken out only when
  // the verb has some other form left to fall back on.
  if (HasCode(e, p, 'v', kPosVerbFamily, '2') && HasCode(e, p, 'v', 24, 'n') && HasVerbRowForm(w, kImperative) &&
      HasVerbRowForm(w, 3839))
    ApplyVerbFeatureOp(e, w, '-', kFeatureVerbForm, kImperative, -1, 0, -1, 0, -1, 0);
  // The 's' reading is kept unless an adjective follows without a noun group; in that one case
  // both families stay open.
  if (HasCode(e, p, 'v', kPosVerbFamily, '2') && HasCode(e, p, 'v', kPosVerbFamily, 's') &&
      (!V(e, p + 1) || !Has(e, p + 1, 'a') || HasGroupNoun(e, p, 1)))
    WordKeepClassReadingWithCode(e, w, 'v', kPosVerbFamily, 's');
  if (HasCode(e, p, 'v', kPosVerbFamily, 'v') && Single(e, p + 1) && V(e, p + 1) && IsGerundAt(e, I16(p + 1)) != 0)
    WordKeepClassReadingWithCode(e, w, 'v', kPosVerbFamily, 'v');
}

}  // namespace

void MarkAsUntranslated(CEngine* e, int16_t p) {
  CWord* w = W(e, p);
  if (w == nullptr) return;
  char text[sizeof w->text] = {};
  // At most size - 1 bytes are copied into a zeroed buffer, so the text is terminated even when
  // the source fills its whole array.
  std::memcpy(text, w->text, sizeof text - 1);
  SetTranslationAt(e, p, text);
  SetGrammarCodeAt(e, p, kNullCode, 20);
  w->wordClass = '0';
  SetAll(w, 1, 'U');
}

void TranslateAfter(CEngine* e, int16_t& p) {
  if (e == nullptr || !V(e, p)) return;
  // The infinitive test is kept in a variable and repeated only after a step that moved p or
  // narrowed the readings. p is a reference: the "after" fold and the article fold each lower it
  // by one, and the caller must go on from the new value.
  bool infinitive = Infinitive(e, p);
  if (MakeAfter(e, p, infinitive)) infinitive = Infinitive(e, p);
  if (KeepGovernedParticiple(e, p)) infinitive = Infinitive(e, p);
  GerundAfterArticle(e, p, infinitive);
  FilterByVerbType(e, p);
  // This comes last because it judges the readings that the steps above have left. A word that
  // still counts as finite right after a lone article or preposition keeps its source text as its
  // translation.
  if (Single(e, p - 1) && (Has(e, p - 1, 't') || Has(e, p - 1, 'p')) && IsNonFiniteAt(e, p) == 0)
    MarkAsUntranslated(e, p);
}

}  // namespace es_en
