// A predicate that turns out to be a verb complement or an imperative: its
// verb gets the Spanish form.
#include <cstdint>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/level_rule_words.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

using level_rules::Pe;

int16_t W(const CEngine* e, int k) { return element_words::Head(e, k); }
bool At(const CEngine* e, int i, int p, char c) { return Has(e, i, p, c); }
bool AtIn(const CEngine* e, int i, int p, const char* set) { return HasOneOf(e, i, p, set); }
// A mark other than '0' or a blank.
bool Marked(const CEngine* e, int i, int p) {
  const char c = LetterAt(e, i, p);
  return c != '\0' && c != '0' && c != ' ';
}

void SetVariantForm(CEngine* e, int16_t w, int slot, int16_t form) {
  if (InSentence(e, w) && slot >= 0 && slot < kWordArraySize) e->words[w].forms[slot] = form;
}

// The imperative forms of "usted" and "t\xA3" and the present subjunctive
// forms of the same persons.
constexpr int16_t kImperativeUsted = 57, kImperativeTu = 56;
constexpr int16_t kSubjunctiveUsted = 34, kSubjunctiveTu = 33;

// A negation before imperative word J, across adverbs and the emptied "do"
// ("Do not touch it.", "Never do it.").
bool NegatedImperative(CEngine* e, int16_t J) {
  for (int16_t i = int16_t(J - 1); i >= 1 && InSentence(e, i); --i) {
    if (At(e, i, 1, 'd')) {
      if (AtIn(e, i, 5, "nN")) return true;
    } else if (!(At(e, i, 1, 'v') && HasNoTranslation(e, i) != 0)) {
      break;
    }
  }
  return false;
}

// A negative imperative is the present subjunctive, which takes its
// clitics in front ("Do not touch it.": No lo toque., not No t\xA2quelo.).
// A pronominal form keeps its 1000 ("Don't worry.": No se preocupe.).
int16_t ImperativeForm(CEngine* e, int16_t J, int16_t form) {
  if (!NegatedImperative(e, J)) return form;
  const int16_t own = form > 1000 ? 1000 : 0;
  const int16_t plain = int16_t(form - own);
  return int16_t(own + (plain == kImperativeTu ? kSubjunctiveTu : plain == kImperativeUsted ? kSubjunctiveUsted : plain));
}

}  // namespace

int16_t MergePredicateAsComplement(CEngine* e, int16_t m, int16_t b) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  const int16_t o = W(e, b);
  const int16_t start = element_words::Start(e, b);
  // 1. The verb word V, the first translated verb J and its verb variant n.
  int16_t V = 0;
  if (!Marked(e, o, 1329)) {
    V = o;
  } else {
    for (int16_t i = int16_t(o - 1); i >= start && i >= 1; --i)
      if (AtIn(e, i, 1, "vie")) {
        V = i;
        break;
      }
  }
  int16_t J = int16_t(V + 1);
  for (int16_t i = start; i >= 1 && i <= V; ++i)
    if (AtIn(e, i, 1, "vie") && HasNoTranslation(e, i) == 0) {
      J = i;
      break;
    }
  const int16_t n = g_synthesisHooks.findVerbVariant(e, J, -1);
  // 2 to 5.
  const bool byVerbForm = AtIn(e, o, 11, "\xE9" "dp5") && At(e, o, 5, '0') && At(e, o, 7, '0');
  const bool byParticiple = AtIn(e, o, 10, "ab") && InSentence(e, o) && !At(e, o, 5, '0');
  if (V != 0 && (byVerbForm || byParticiple)) {
    PutLetter(e, o, 1218, 'i');
    c.levelKind[L] = 'v';
    if (At(e, o, 24, 's')) {
      g_synthesisHooks.setWordTranslation(e, V, "ver", kFixedParadigm, 0);
    } else {
      if (byParticiple && At(e, W(e, b + 2), 1, 'i') && At(e, W(e, b + 2), 14, 'r') && AtIn(e, o, 5, "fs"))
        g_synthesisHooks.setWordTranslation(e, W(e, b + 2), "@", kFixedParadigm, 0);
      for (int K = 0; K < kWordArraySize && InSentence(e, J) && e->words[J].paradigms[K] != 0; ++K) {
        if (!IsVerbParadigm(e, e->words[J].paradigms[K])) continue;
        if (byParticiple) {
          c.levelIntroducer[L] = At(e, W(e, b + 1), 1, 'd') ? int16_t(b + 2) : int16_t(b + 1);
          g_synthesisHooks.setWordFormCode(e, V, At(e, o, 4, 'p') ? 19 : 13);
          CopyGroupAgreement(e, b, c.levelIntroducer[L]);
        } else if (!At(e, o, 1233, 'n') &&
                   (At(e, W(e, b - 1), 1, '\xE9') || b == c.elementCount ||
                    (At(e, W(e, b - 1), 1, 'c') && m >= 2 && At(e, W(e, Pe(e, m - 1)), 1256, '*')) ||
                    (At(e, W(e, b + 1), 1, '.') && Marked(e, o, 1329) && b != 2 && !At(e, W(e, b - 1), 1, 'd')))) {
          SetVariantForm(e, J, K, 1);
          PutLetter(e, o, 1256, '*');
        } else if (At(e, o, 14, 'r') || Marked(e, o, 1329)) {
          g_synthesisHooks.selectVariantsByMarker(e, V, '^', 1, nullptr);
          SetVariantForm(e, J, n - 1, ImperativeForm(e, J, kImperativeUsted));
          PutLetter(e, o, 3, 'e');
        } else if (At(e, o, 8, 'h')) {
          SetVariantForm(e, J, n - 1, ImperativeForm(e, J, kImperativeUsted));
          if (At(e, W(e, b + 1), 1, 'm') && AtIn(e, W(e, b + 2), 1, "ze")) CopyGroupAgreement(e, b, int16_t(b + 1));
          PutLetter(e, o, 3, 'e');
        } else {
          g_synthesisHooks.selectVariantsByMarker(e, V, '\xFB', 1, nullptr);
          const int16_t old = e->words[J].forms[K];
          const int16_t form = IsOptionSet(e, "TranslationOfYou", "thou") != 0 ? kImperativeTu : kImperativeUsted;
          SetVariantForm(e, J, K, ImperativeForm(e, J, int16_t(old > 1000 ? form + 1000 : form)));
          PutLetter(e, o, 3, 'e');
        }
        if (At(e, o, 12, 'w') && At(e, W(e, b + 2), 1, 'v')) PutLetter(e, W(e, b + 1), 6, '0');
      }
    }
  }
  // 6. The verbs coordinated with this one.
  if (At(e, o, 1323, 'b')) {
    int16_t next = m;
    for (int16_t l = int16_t(b + 1); l <= c.elementCount; ++l) {
      const int16_t w = W(e, l);
      if (!Marked(e, w, 1323)) continue;
      const bool last = At(e, w, 1323, 'e');
      MergePredicateAsComplement(e, ++next, l);
      if (last) break;
    }
  }
  return 0;
}

}  // namespace en_es
