// The core subject-verb agreement tests over the feature rows of two words.
#include "engine/spanish_english/valency/subject_agreement.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

constexpr int16_t kImperative = 256;

// The subject side: how the word is asked about, by word or by position.
struct SubjectSide {
  bool infinitive;
  bool noun, pronoun, adjective;
};

// A subject row and a verb row with identical person and number, the verb
// row not imperative (unless imperatives are let through).
bool RowsAgree(const FeatureRow& s, const FeatureRow& v, bool imperativeAgrees) {
  return s[kFeaturePerson] == v[kFeaturePerson] && s[kFeatureNumber] == v[kFeatureNumber] &&
         (v[kFeatureVerbForm] != kImperative || imperativeAgrees);
}

// The subject's class letter for its rows; 0 when it has none of the three.
char SubjectClass(const SubjectSide& side) {
  if (side.noun) return 'n';
  if (side.pronoun) return 'm';
  if (side.adjective) return 'a';
  return 0;
}

void InfinitiveSubjectRow(FeatureMatrix& m) {
  m[0][kFeaturePerson] = 4;
  m[0][kFeatureNumber] = 1;
}

// Steps 2 to 5 of the core test: some subject row agrees with some verb row,
// each side's rows read up to the first without a number.
int16_t SubjectAgrees(CEngine* e, const SubjectSide& side, CWord* subjectWord, CWord* verb, bool imperativeAgrees) {
  const char cls = SubjectClass(side);
  if (!side.infinitive && cls == 0) return 0;
  FeatureMatrix subjectRoom;
  const FeatureRow* subject[kFeatureRows] = {&subjectRoom[0]};
  int n1 = 1;
  if (side.infinitive) {
    subjectRoom[0] = FeatureRow{};
    InfinitiveSubjectRow(subjectRoom);
  } else {
    n1 = NumberedFeatureRows(e, subjectWord, cls, &subjectRoom, subject);
  }
  FeatureMatrix verbRoom;
  const FeatureRow* rows[kFeatureRows];
  const int n2 = NumberedFeatureRows(e, verb, 'v', &verbRoom, rows);
  for (int a = 0; a < n1; ++a)
    for (int b = 0; b < n2; ++b)
      if (RowsAgree(*subject[a], *rows[b], imperativeAgrees)) return 1;
  return 0;
}

}  // namespace

int16_t CanBeSubjectOfVerb(CEngine* e, CWord* subject, CWord* verb) {
  if (subject == nullptr || verb == nullptr) return 0;
  if (WordIsInfinitive(e, verb)) return 1;
  const SubjectSide side{WordIsInfinitive(e, subject) != 0, WordIsNoun(e, subject) != 0,
                         WordIsPronoun(e, subject) != 0, WordIsAdjective(e, subject) != 0};
  return SubjectAgrees(e, side, subject, verb, false);
}

int16_t CanBeSubjectOfVerbAt(CEngine* e, int16_t subjectPos, CWord* verb) {
  return CanBeSubjectOfVerb(e, GetWordAt(e, subjectPos), verb);
}

int16_t CanBeSubjectAt(CEngine* e, int16_t subjectPos, CWord* verb) {
  if (verb == nullptr || GetWordAt(e, subjectPos) == nullptr) return 0;
  if (WordIsInfinitive(e, verb) || WordIsGerund(e, verb)) return 1;
  const SubjectSide side{IsInfinitiveAt(e, subjectPos) != 0, IsNounAt(e, subjectPos) != 0,
                         IsPronounAt(e, subjectPos) != 0, IsAdjectiveAt(e, subjectPos) != 0};
  const bool imperativeAgrees = GetCodeOfClassAt(e, subjectPos, 'm', 19) == 'I';
  return SubjectAgrees(e, side, GetWordAt(e, subjectPos), verb, imperativeAgrees);
}

int16_t CanBeSubjectOfVerbPos(CEngine* e, int16_t subjectPos, int16_t verbPos) {
  CWord* verb = e->wordList != nullptr ? GetWordListWordAt(e, verbPos) : GetWordAtAlt(e, verbPos, 0);
  return CanBeSubjectAt(e, subjectPos, verb);
}

}  // namespace es_en
