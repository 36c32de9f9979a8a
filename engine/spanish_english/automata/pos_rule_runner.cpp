// The shared tests of the stateful score tables and the graded weighting.
#include "engine/spanish_english/automata/pos_rule_runner.h"

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"

namespace es_en {

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace

void CScoreContext::Add(int index) {
  if (row < 0 || row >= kWeightRows || index < 0 || index >= kWeightColumns) return;
  AddRuleWeight(e, &g_homonymFactors[row][index], direction, &sum);
}

void CScoreContext::AddGraded(int index, int t) {
  if (t == 1) Add(index);
  if (t != 2 || row < 0 || row >= kWeightRows || index < 0 || index >= kWeightColumns) return;
  int32_t full = 0;
  AddRuleWeight(e, &g_homonymFactors[row][index], direction, &full);
  if (e->accentsPresent == 0) sum += full / 2;
}

int CScoreContext::Agreement(int subject, int verb) const {
  if (!Exists(subject) || !Exists(verb)) return 0;
  return TestSubjectVerbAgreement(e, I16(subject), I16(verb));
}

bool CScoreContext::GovernmentFinds(int q, char cls, int r) const {
  if (!Exists(q) || !Exists(r)) return false;
  GovernmentFrame frame{};
  GetGovernmentAt(e, &frame, I16(q), cls, I16(r), 0);
  return frame.subCode != 0;
}

bool CScoreContext::NextPrepGovernmentFinds(int q, char cls) const {
  if (!Exists(q)) return false;
  GovernmentFrame frame{};
  GetGovernmentForNextPrep(e, &frame, I16(q), cls);
  return frame.subCode != 0;
}

bool CScoreContext::GovernedBy(int governor, char kind, int pos) const {
  return Exists(governor) && RunIsGovernedBy(e, I16(governor), kind, I16(pos)) != 0;
}

bool CScoreContext::CanMatchFrame(int q, char cls) const {
  return Exists(q) && RunCanMatchValencyFrame(e, I16(q), cls, -1) != 0;
}

int CScoreContext::ValencyFramePosition(int q) const {
  if (!Exists(q)) return -1;
  const int found = RunTestValencyFrameAt(e, I16(q), -1);
  return Exists(found) ? found : -1;
}

bool CScoreContext::ValencyFrameFills(int q) const { return ValencyFramePosition(q) >= 0; }
bool CScoreContext::StarFlag2(int q) const { return Exists(q) && HasStarGovernmentFlag2At(e, I16(q)) != 0; }
bool CScoreContext::NonFinite(int q) const { return Exists(q) && IsNonFiniteAt(e, I16(q)) != 0; }

int CScoreContext::GroupStart(int noun) const {
  if (!Exists(noun)) return -1;
  return e->posQueryMemo.Answer(PosQueryKey('S', noun, 0), [&] {
    const int found = FindNounGroupStart(e, I16(noun));
    return Exists(found) ? found : -1;
  });
}

int CScoreContext::GroupEnd(int noun) const {
  if (!Exists(noun)) return -1;
  const int found = FindNounGroupEnd(e, I16(noun));
  return Exists(found) ? found : -1;
}

int CScoreContext::GroupHead(int q) const {
  if (!Exists(q)) return -1;
  const int found = FindNounGroupHead(e, I16(q));
  return Exists(found) ? found : -1;
}

int CScoreContext::OpenerBefore(int q) const {
  if (!Exists(q)) return -1;
  const int found = FindClauseOpenerBefore(e, I16(q));
  return Exists(found) ? found : -1;
}

int CScoreContext::NextVerbOrOpener(int q, int mode) const {
  if (!Exists(q)) return -1;
  const int found = FindNextVerbOrOpener(e, I16(q), I16(mode));
  return Exists(found) ? found : -1;
}

int CScoreContext::GoverningWordPos(int q, char kind) const {
  if (!Exists(q)) return -1;
  const int found = RunFindGoverningWordPos(e, I16(q), kind);
  return Exists(found) ? found : -1;
}

bool CScoreContext::Coordinated(int a, int b) const {
  return Exists(a) && Exists(b) && RunCanBeCoordinated(e, I16(a), I16(b)) != 0;
}

bool CScoreContext::SameSemClass(int q, int r) const {
  return Exists(q) && Exists(r) && SameSemanticClass(e, GetWordAt(e, I16(q)), GetWordAt(e, I16(r))) != 0;
}

bool CScoreContext::PersonsMatch(int q, int r) const {
  return Exists(q) && Exists(r) && PersonsCompatible(e, GetWordAt(e, I16(q)), GetWordAt(e, I16(r))) != 0;
}

bool CScoreContext::LemmaCapitalised(int q, char cls) const {
  if (!Is(q, cls)) return false;
  const char* lemma = GetLemmaOfClassAt(e, I16(q), cls);
  return lemma != nullptr && lemma[0] != '\0' && IsUpperLetter(lemma[0], 0);
}

bool CScoreContext::Code1U(int q) const { return Exists(q) && GetCode1At(e, I16(q)) == 'U'; }

bool CScoreContext::OpeningQuote(int q) const {
  if (Mark(q) != kQuoteMark) return false;
  const char* code = GetCodeFrom2At(e, I16(q));
  return code != nullptr && code[0] == '(';
}

bool CScoreContext::LemmaLowerCase(int q, char cls) const {
  if (!Is(q, cls)) return false;
  const char* lemma = GetLemmaOfClassAt(e, I16(q), cls);
  return lemma != nullptr && lemma[0] != '\0' && !IsUpperLetter(lemma[0], 0);
}

bool CScoreContext::ModalBeforeNounAtP() const {
  if (!Aux(p, '2') || !Is(p, 'n') || PreModifies(p - 1, p)) return false;
  return !Exists(p - 1) || !Is(p - 1, 'v') || Is(p - 1, 'e') || Is(p, 'i') ||
         (Exists(p + 1) && (Is(p + 1, 'm') || NounRightOfP() >= 0));
}

}  // namespace es_en
