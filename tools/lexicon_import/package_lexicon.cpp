#include "tools/lexicon_import/package_lexicon.h"

#include <algorithm>

#include "tools/dictc/source_text.h"

namespace lexicon_import {

bool ToEngineText(const std::string& utf8, std::string* out) {
  // Quotes, backslashes, '#' (a comment), '|' (the paradigm of a translation)
  // and '{' (a gap) are the source format's own, '&' joins the stored parts
  // of a translation; such words are not taken.
  if (utf8.empty() || utf8.find_first_of("\"\\#|{&\t") != std::string::npos) return false;
  std::string error;
  return dictc::DecodeText(utf8, out, &error);
}

namespace {

// A bilingual side "head# queue<tags>" as "head<tags>" and the queue.
std::string SplitQueue(const std::string& analysis, std::string* queue) {
  const size_t open = analysis.find('<'), hash = analysis.find('#');
  if (hash == std::string::npos || open == std::string::npos || hash > open) return analysis;
  std::string words = analysis.substr(hash + 1, open - hash - 1);
  while (!words.empty() && words.front() == ' ') words.erase(words.begin());
  while (!words.empty() && words.back() == ' ') words.pop_back();
  *queue = words;
  return analysis.substr(0, hash) + analysis.substr(open);
}

}  // namespace

CPackageLexicon::Side CPackageLexicon::Read(const std::string& text, bool countUnknown) {
  Side side;
  std::string queue;
  const std::string analysis = countUnknown ? SplitQueue(text, &queue) : text;
  if (countUnknown && !queue.empty() && queue.find_first_of("#+") != std::string::npos) {
    ++counts_.joinedOrQueued;
    return side;
  }
  const Analysis a = ParseAnalysis(analysis);
  if (!a.ok) {
    ++counts_.joinedOrQueued;
    return side;
  }
  const CTagTable::ClassRule* rule = tags_.ClassOf(a.tags);
  if (countUnknown)
    for (const std::string& tag : a.tags)
      if (!tags_.Knows(tag)) ++counts_.unknownTags[tag];
  if (rule == nullptr || rule->name.empty()) {
    if (countUnknown) ++counts_.skippedClasses[a.tags.empty() ? "" : a.tags[0]];
    return side;
  }
  side.lemma = a.lemma;
  side.cls = rule->name;
  side.extras = rule->extras;
  for (const std::string& extra : side.extras)
    if (const std::string suffix = tags_.SuffixOf(extra); !suffix.empty() && side.lemma.ends_with(suffix))
      side.lemma.resize(side.lemma.size() - suffix.size());
  side.tags.assign(a.tags.begin() + static_cast<long>(rule->tags.size()), a.tags.end());
  for (const std::string& tag : side.tags)
    if (tags_.IsGender(tag)) side.gender = tag;
  side.queue = queue;
  side.ok = true;
  return side;
}

void CPackageLexicon::AddPair(const std::string& from, const std::string& to, bool spanishFirst) {
  ++counts_.bilingualPaths;
  const Side source = Read(from, true), target = Read(to, true);
  if (!source.ok || !target.ok) return;
  std::string extras;
  for (const std::string& e : source.extras) extras += e + " ";
  // Only the Spanish-to-English side takes multiwords with a queue.
  if (!spanishFirst && (!source.queue.empty() || !target.queue.empty())) {
    ++counts_.joinedOrQueued;
    return;
  }
  if (!source.queue.empty() || !target.queue.empty()) ++counts_.queuedPairs;
  auto& entries = spanishFirst ? spanish_ : english_;
  const std::string whole = source.queue.empty() ? source.lemma : source.lemma + " " + source.queue;
  LexiconEntry& entry = entries[{whole, source.cls, source.gender + " " + extras}];
  if (entry.lemma.empty())
    entry = {whole, source.cls, source.gender, source.extras, {}, source.queue.empty() ? "" : source.lemma};
  const Translation t{target.lemma, target.cls, target.gender, target.queue};
  if (std::find(entry.translations.begin(), entry.translations.end(), t) == entry.translations.end())
    entry.translations.push_back(t);
  (spanishFirst ? wantedSpanish_ : wantedEnglish_).insert({source.lemma, source.cls});
  (spanishFirst ? wantedEnglish_ : wantedSpanish_).insert({target.lemma, target.cls});
}

void CPackageLexicon::AddSpanishForm(const std::string& surface, const std::string& analysis) {
  AddForm(surface, analysis, true);
}

void CPackageLexicon::AddEnglishForm(const std::string& surface, const std::string& analysis) {
  AddForm(surface, analysis, false);
}

void CPackageLexicon::AddForm(const std::string& surface, const std::string& analysis, bool spanish) {
  ++counts_.morphologyPaths;
  // Most paths are clitic joins and multiword queues: look at the lemma first.
  const size_t open = analysis.find('<');
  if (open == std::string::npos || analysis.find_first_of("+#") != std::string::npos) {
    ++counts_.joinedOrQueued;
    return;
  }
  const Side side = Read(analysis, false);
  if (!side.ok) return;
  const LemmaKey key{side.lemma, side.cls};
  if (!(spanish ? wantedSpanish_ : wantedEnglish_).count(key)) return;
  std::string text;
  if (!ToEngineText(surface, &text)) return;
  const std::string formClass = spanish ? side.cls : "english-" + side.cls;
  for (const FormKey& formKey : tags_.KeysOf(formClass, side.tags)) {
    if (spanish)
      spanishForms_[key].push_back({side.gender, formKey, text});
    else
      englishForms_[key][formKey].insert(text);
  }
}

namespace {

// "mf" fits either gender; an analysis without one fits every entry.
bool GenderFits(const std::string& a, const std::string& b) {
  return a.empty() || b.empty() || a == b || a == "mf" || b == "mf";
}

}  // namespace

ListedForms CPackageLexicon::SpanishForms(const LexiconEntry& entry) const {
  ListedForms out;
  const auto found = spanishForms_.find({entry.lemma, entry.cls});
  if (found == spanishForms_.end()) return out;
  for (const ListedForm& form : found->second)
    if (GenderFits(entry.gender, form.gender)) out[form.key].insert(form.text);
  return out;
}

std::set<std::string> CPackageLexicon::SpanishGenders(const std::string& lemma, const std::string& cls) const {
  const auto found = spanishForms_.find({lemma, cls});
  std::set<std::string> genders;
  if (found != spanishForms_.end())
    for (const ListedForm& form : found->second)
      if (!form.gender.empty()) genders.insert(form.gender);
  return genders;
}

const ListedForms* CPackageLexicon::EnglishForms(const std::string& lemma, const std::string& cls) const {
  const auto found = englishForms_.find({lemma, cls});
  return found != englishForms_.end() ? &found->second : nullptr;
}

}  // namespace lexicon_import
