#include "tools/lexicon_import/entry_writer.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <utility>

#include "tools/dictc/source_text.h"

namespace lexicon_import {
namespace {

struct FormClassRow {
  const char* name;
  dictc::ParadigmClass cls;
};
constexpr FormClassRow kFormClasses[] = {
    {"noun", dictc::ParadigmClass::kSourceNoun},
    {"adjective", dictc::ParadigmClass::kSourceAdjective},
    {"verb", dictc::ParadigmClass::kSourceVerb},
    {"english-noun", dictc::ParadigmClass::kTargetNoun},
    {"english-adjective", dictc::ParadigmClass::kTargetAdjective},
    {"english-verb", dictc::ParadigmClass::kTargetVerb},
};

const FormClassRow* FormClassOf(const std::string& name) {
  for (const FormClassRow& row : kFormClasses)
    if (name == row.name) return &row;
  return nullptr;
}

// A text as the source format reads it back: quoted when empty.
std::string SourceText(const std::string& utf8) { return utf8.empty() ? "\"\"" : utf8; }

// The first `engineLetters` characters of a UTF-8 text. Its engine text has
// one byte per character, so a stem of that is this prefix of the UTF-8.
std::string Utf8Prefix(const std::string& utf8, size_t engineLetters) {
  size_t at = 0;
  for (size_t n = 0; n < engineLetters && at < utf8.size(); ++n) {
    ++at;
    while (at < utf8.size() && (static_cast<unsigned char>(utf8[at]) & 0xC0) == 0x80) ++at;
  }
  return utf8.substr(0, at);
}

// Engine text in the source format: bytes above 0x7F as \xHH escapes.
std::string Escaped(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// A headword the look-up can meet: letters and the blanks between words
// (digits, slashes and signs are the tokenizer's).
bool IsWordText(const std::string& text) {
  for (unsigned char c : text)
    if (!(std::isalpha(c) || c >= 0x80 || c == ' ')) return false;
  return text.front() != ' ' && text.back() != ' ';
}

// Whether an English text is a graded form of `base`: "more"/"most"/"very"...
// and the base, or its comparative or superlative spelt with a suffix
// ("soon" sooner, "late" later, "happy" happiest, "big" bigger).
bool IsGradedTranslation(const std::string& text, const std::string& base) {
  static constexpr const char* kDegreeWords[] = {"more", "most", "less", "least", "very", "so", "as"};
  for (const char* word : kDegreeWords)
    if (text == std::string(word) + " " + base) return true;
  if (base.empty()) return false;
  const char last = base.back();
  const std::string stem = base.substr(0, base.size() - 1);
  for (const std::string suffix : {"er", "est"}) {
    const std::string forms[] = {base + suffix, base + last + suffix,
                                 last == 'e' ? base + suffix.substr(1) : std::string(),
                                 last == 'y' ? stem + "i" + suffix : std::string()};
    for (const std::string& form : forms)
      if (!form.empty() && text == form) return true;
  }
  return false;
}

// Verb forms 2 to 60 (at [1] to [59]): the tenses and the imperative.
constexpr size_t kFiniteFirst = 1, kFiniteEnd = 60;

}  // namespace

int WriteCounts::Written() const {
  int n = 0;
  for (const auto& [cls, c] : byClass) n += c.written;
  return n;
}

CEntryWriter::CEntryWriter(const CTagTable& tags, const dictc::CParadigmSet& paradigms, const CPackageLexicon& lexicon,
                           CoreWords coreWords)
    : tags_(tags), paradigms_(paradigms), lexicon_(lexicon), core_(std::move(coreWords)) {
  counts_.coreHeadwords = core_.headwords.size();
  // A core expression with gaps ("tener {1 hambre") also holds its words
  // side by side: the imported phrase "tener hambre" would hide it.
  std::set<std::string> gapless;
  for (const std::string& headword : core_.headwords) {
    if (headword.find('{') == std::string::npos) continue;
    std::string words, word;
    for (std::istringstream in(headword); in >> word;)
      if (word[0] != '{') words += (words.empty() ? "" : " ") + word;
    gapless.insert(words);
  }
  core_.headwords.insert(gapless.begin(), gapless.end());
}

const std::vector<const dictc::Paradigm*>& CEntryWriter::Candidates(const std::string& formClass,
                                                                    const std::string& gender) const {
  auto [it, added] = candidates_.try_emplace({formClass, gender});
  if (!added) return it->second;
  const FormClassRow* row = FormClassOf(formClass);
  int first = 0, last = 1 << 30;
  tags_.GroupOf(formClass, gender, &first, &last);
  for (const dictc::Paradigm& p : paradigms_.paradigms())
    if (row && p.cls == row->cls && p.number >= first && p.number <= last && !tags_.IsReserved(formClass, p.name))
      it->second.push_back(&p);
  return it->second;
}

CEntryWriter::Found CEntryWriter::FindParadigm(const std::string& text, const std::string& formClass,
                                               const std::string& gender, const ListedForms& listed) const {
  const ParadigmMatch m = MatchParadigm(text, listed, Candidates(formClass, gender), tags_.FormsOf(formClass));
  if (m.paradigm == nullptr || !(m.exact || m.matched > m.wrong)) return {};
  return {m.paradigm, m.stem, m.exact};
}

std::vector<std::string> CEntryWriter::EntryGenders(const std::string& lemma, const std::string& cls,
                                                    const std::string& given) const {
  if (!given.empty() || !tags_.HasGender(cls)) return {given};
  const std::set<std::string> genders = lexicon_.SpanishGenders(lemma, cls);
  if (genders.count("m") && genders.count("f")) return {"m", "f"};
  return {genders.empty() ? "" : *genders.begin()};
}

std::string CEntryWriter::TranslationLine(const Translation& t, const std::string& cls) {
  std::string text;
  if (!ToEngineText(t.lemma, &text)) return "";
  ++counts_.translations;
  const std::string formClass = "english-" + t.cls;
  if (t.cls == cls) {
    if (const ListedForms* listed = lexicon_.EnglishForms(t.lemma, t.cls)) {
      const Found found = FindParadigm(text, formClass, "", *listed);
      if (found.paradigm != nullptr) {
        ++counts_.translationsMatched;
        return "tr " + SourceText(Utf8Prefix(t.lemma, found.stem.size())) + " | " + found.paradigm->name;
      }
    }
    // A word the lexicon lists no forms for ("be" has a tag of its own) and
    // that names a paradigm of its class ("be", "do") inflects by it.
    const dictc::Paradigm* named = paradigms_.Find(text);
    const FormClassRow* row = FormClassOf(formClass);
    if (named != nullptr && row != nullptr && named->cls == row->cls && text.ends_with(FirstEnding(*named))) {
      ++counts_.translationsMatched;
      return "tr " + SourceText(Utf8Prefix(t.lemma, text.size() - FirstEnding(*named).size())) + " | " + named->name;
    }
    const dictc::Paradigm* fallback = paradigms_.Find(tags_.DefaultOf(formClass));
    if (fallback != nullptr && text.ends_with(FirstEnding(*fallback))) {
      ++counts_.translationsDefault;
      return "tr " + SourceText(Utf8Prefix(t.lemma, text.size() - FirstEnding(*fallback).size())) + " | " +
             fallback->name;
    }
  }
  ++counts_.translationsFixed;
  return "tr " + t.lemma;
}

void CEntryWriter::WriteSpanishEnglish(std::ostream& out, std::ostream& report) {
  out << "# Imported at build time from the installed package apertium-eng-spa (GPL-2):\n"
         "# do not edit, do not commit. The core dictionary's headwords are left out.\n\n"
         "dictionary SE\n";
  for (const auto& [key, entry] : lexicon_.spanish()) {
    for (const std::string& gender : EntryGenders(entry.lemma, entry.cls, entry.gender)) {
      LexiconEntry gendered = entry;
      gendered.gender = gender;
      WriteSpanishEntry(gendered, out, report);
    }
  }
}

bool CEntryWriter::IsGradedPhrase(const LexiconEntry& entry) const {
  const size_t blank = entry.lemma.find(' ');
  if (blank == std::string::npos || entry.lemma.find(' ', blank + 1) != std::string::npos ||
      !tags_.IsDegreeWord(entry.lemma.substr(0, blank)) || entry.translations.empty())
    return false;
  const std::string word = entry.lemma.substr(blank + 1);
  auto gradable = [](const std::string& cls) { return cls == "adjective" || cls == "adverb"; };
  std::vector<std::string> bases;
  const auto& spanish = lexicon_.spanish();
  for (auto it = spanish.lower_bound({word, "", ""}); it != spanish.end() && std::get<0>(it->first) == word; ++it)
    if (gradable(it->second.cls))
      for (const Translation& t : it->second.translations) bases.push_back(t.lemma);
  if (!gradable(entry.cls)) return false;
  for (const Translation& t : entry.translations)
    if (std::none_of(bases.begin(), bases.end(),
                     [&](const std::string& base) { return IsGradedTranslation(t.lemma, base); }))
      return false;
  return true;
}

std::string CEntryWriter::Headword(const LexiconEntry& entry, const std::string& lemma) const {
  const auto& keys = tags_.FormsOf(entry.cls);
  if (keys.empty() || !keys.count(1) || lemma.find(' ') != std::string::npos) return lemma;
  const ListedForms listed = lexicon_.SpanishForms(entry);
  const auto first = listed.find(keys.at(1));
  if (first == listed.end() || first->second.size() != 1 || first->second.count(lemma)) return lemma;
  return *first->second.begin();
}

CEntryWriter::Found CEntryWriter::SpanishParadigm(const LexiconEntry& entry, const std::string& headword,
                                                  std::ostream& report) const {
  if (tags_.FormsOf(entry.cls).empty() || headword.find(' ') != std::string::npos) return {};
  const Found found = FindParadigm(headword, entry.cls, entry.gender, lexicon_.SpanishForms(entry));
  if (!found.exact)
    report << (found.paradigm ? "nearest\t" : "none\t") << entry.lemma << '\t' << entry.cls << '\t'
           << (found.paradigm ? found.paradigm->name : "-") << '\n';
  return found;
}

bool CEntryWriter::LacksItsGender(const LexiconEntry& entry) const {
  if (entry.gender.empty() || !tags_.HasGender(entry.cls) || !lexicon_.SpanishForms(entry).empty()) return false;
  LexiconEntry any = entry;
  any.gender.clear();
  return !lexicon_.SpanishForms(any).empty();
}

bool CEntryWriter::FeatureNames(const LexiconEntry& entry, const Found& found, std::vector<std::string>* names) const {
  *names = tags_.FeaturesOf(entry.cls);
  std::vector<std::string> fixed;
  if (found.paradigm != nullptr) {
    // After the class name, as the core sources write it.
    names->insert(names->begin() + (names->empty() ? 0 : 1), "paradigm " + found.paradigm->name);
  } else if (tags_.FixedOf(entry.cls, entry.gender, &fixed)) {
    names->insert(names->end(), fixed.begin(), fixed.end());
  } else {
    return false;
  }
  names->insert(names->end(), entry.extras.begin(), entry.extras.end());
  return true;
}

// A verb whose queue ends in a preposition or "que" ("deber# a", "creer#
// que") is the verb with its government: as one word it would take the
// preposition from the clause rules ("debido a la lluvia" is "due to the
// rain", "se cree que" "it is believed that"). So is a verb and a gerund.
bool EndsInGovernedWord(const LexiconEntry& entry) {
  static const std::set<std::string> kGoverned = {"a",     "al",   "de",    "del",  "con",   "en",
                                                  "por",   "para", "que",   "sobre", "sin",  "entre",
                                                  "hacia", "desde", "hasta", "contra", "ante", "tras"};
  if (entry.head.empty() || entry.cls != "verb") return false;
  const size_t blank = entry.lemma.rfind(' ');
  if (blank != std::string::npos && kGoverned.count(entry.lemma.substr(blank + 1)) != 0) return true;
  // A gerund after the verb ("seguir# creciendo") is a periphrasis of the
  // verb-group rules: the phrase would take "sigue lloviendo" from them.
  const size_t first = entry.lemma.find(' ');
  const std::string second = entry.lemma.substr(first + 1, entry.lemma.find(' ', first + 1) - first - 1);
  for (const char* ending : {"ando", "iendo", "yendo"})
    if (second.ends_with(ending)) return true;
  return false;
}

bool CEntryWriter::SharesFiniteFormWithCore(const Found& found) const {
  const dictc::Paradigm* p = found.paradigm;
  if (p == nullptr || p->cls != dictc::ParadigmClass::kSourceVerb) return false;
  for (size_t k = kFiniteFirst; k < kFiniteEnd && k < p->forms.size(); ++k)
    if (p->forms[k] != "&" && core_.finiteVerbForms.count(found.stem + p->forms[k])) return true;
  return false;
}

CEntryWriter::Found CEntryWriter::HeadParadigm(const LexiconEntry& entry) const {
  std::string head;
  if (tags_.FormsOf(entry.cls).empty() || !ToEngineText(entry.head, &head) || head.find(' ') != std::string::npos)
    return {};
  LexiconEntry word = entry;
  word.lemma = entry.head;
  word.head.clear();
  return FindParadigm(head, entry.cls, entry.gender, lexicon_.SpanishForms(word));
}

std::string CEntryWriter::QueuedTranslationLine(const Translation& t, const std::string& cls) {
  if (t.queue.empty()) return TranslationLine(t, cls);
  std::string queue;
  if (!ToEngineText(t.queue, &queue)) return "";
  // An English verb inflects its first word ("took into account"); other
  // phrases are fixed text.
  if (t.cls == "verb" && cls == "verb") {
    const std::string head = TranslationLine(t, cls);
    return head.empty() ? "" : head + "\n  tr " + t.queue;
  }
  Translation whole = t;
  whole.lemma += " " + t.queue;
  whole.queue.clear();
  std::string text;
  if (!ToEngineText(whole.lemma, &text)) return "";
  ++counts_.translations;
  ++counts_.translationsFixed;
  return "tr " + whole.lemma;
}

void CEntryWriter::WriteSpanishEntry(const LexiconEntry& entry, std::ostream& out, std::ostream& report) {
  ClassCounts& c = counts_.byClass[entry.cls];
  std::string lemma;
  if (!ToEngineText(entry.lemma, &lemma) || !IsWordText(lemma)) {
    ++counts_.unwritable;
    return;
  }
  if (IsGradedPhrase(entry)) {
    ++counts_.gradedPhrases;
    return;
  }
  if (tags_.IsRulePhrase(entry.lemma)) {
    ++counts_.rulePhrases;
    return;
  }
  if (EndsInGovernedWord(entry)) {
    ++counts_.governedPhrases;
    return;
  }
  const std::string headword = Headword(entry, lemma);
  if (core_.headwords.count(headword) || (tags_.Yields(entry.cls) && core_.forms.count(headword))) {
    ++counts_.inCore;
    return;
  }
  const Found found = entry.head.empty() ? SpanishParadigm(entry, headword, report) : HeadParadigm(entry);
  if (entry.head.empty() && SharesFiniteFormWithCore(found)) {
    ++counts_.shadowingVerbs;
    return;
  }
  std::vector<std::string> names, lines;
  if (!FeatureNames(entry, found, &names) || LacksItsGender(entry)) {
    ++c.dropped;
    return;
  }
  // The inflecting first word of a multiword ("billetes de avi\xA2n").
  if (!entry.head.empty() && found.paradigm != nullptr) names.push_back("part 1 " + found.paradigm->name);
  // A one-word translation comes before a phrase ("bloquear": "block"
  // before "blow out of the water").
  std::vector<Translation> translations = entry.translations;
  std::stable_partition(translations.begin(), translations.end(),
                        [](const Translation& t) { return t.queue.empty(); });
  for (const Translation& t : translations) {
    if (lines.size() == kTranslationsMax) break;
    if (std::string line = QueuedTranslationLine(t, entry.cls); !line.empty()) lines.push_back(line);
  }
  if (lines.empty()) {
    ++counts_.noTranslation;
    return;
  }
  out << "\nentry " << (headword == lemma ? entry.lemma : Escaped(headword)) << "\n  features ";
  for (size_t i = 0; i < names.size(); ++i) out << (i ? ", " : "") << names[i];
  for (size_t i = 0; i < lines.size(); ++i) out << (i ? "\n  homonym\n  " : "\n  ") << lines[i];
  out << '\n';
  ++c.written;
  ++(found.paradigm == nullptr ? c.fixed : found.exact ? c.exact : c.nearest);
}

void CEntryWriter::WriteEnglishSpanish(std::ostream& out) {
  out << "# Prepared English-to-Spanish entries, imported at build time from the\n"
         "# installed package apertium-eng-spa (GPL-2). Format: data/spanish_english/import/README.md.\n\n"
         "dictionary ES\n";
  for (const auto& [key, entry] : lexicon_.english()) {
    std::string text;
    if (!ToEngineText(entry.lemma, &text)) continue;
    std::vector<std::string> lines;
    for (const Translation& t : entry.translations) {
      std::string spanish;
      if (lines.size() == kTranslationsMax || !ToEngineText(t.lemma, &spanish)) continue;
      // A translation of either gender ("lobo", "loba") gives a line for each.
      for (const std::string& gender : EntryGenders(t.lemma, t.cls, t.gender)) {
        const LexiconEntry target{t.lemma, t.cls, gender, {}, {}, {}};
        const std::string headword = Headword(target, spanish);
        const Found found = tags_.FormsOf(t.cls).empty()
                                ? Found{}
                                : FindParadigm(headword, t.cls, gender, lexicon_.SpanishForms(target));
        lines.push_back("tr " + (headword == spanish ? t.lemma : Escaped(headword)) + " | " + t.cls +
                        (gender.empty() ? "" : " " + gender) + (found.paradigm ? " " + found.paradigm->name : ""));
      }
    }
    if (lines.empty()) continue;
    const ListedForms* listed = lexicon_.EnglishForms(entry.lemma, entry.cls);
    const Found english = listed ? FindParadigm(text, "english-" + entry.cls, "", *listed) : Found{};
    out << "\nentry " << entry.lemma << "\n  class " << entry.cls;
    if (english.paradigm)
      out << "\n  paradigm " << SourceText(Utf8Prefix(entry.lemma, english.stem.size())) << " | "
          << english.paradigm->name;
    for (const std::string& line : lines) out << "\n  " << line;
    out << '\n';
    ++counts_.englishSpanish;
  }
}

namespace {

// Every form that paradigm `name` gives `headword`; the finite ones of a verb
// also into `finite`.
void AddForms(const std::string& headword, const std::string& name, const dictc::CParadigmSet& paradigms,
              std::set<std::string>* out, std::set<std::string>* finite) {
  const dictc::Paradigm* p = paradigms.Find(name);
  if (p == nullptr || !dictc::IsSourceClass(p->cls)) return;
  if (!headword.ends_with(FirstEnding(*p))) return;
  const std::string stem = headword.substr(0, headword.size() - FirstEnding(*p).size());
  for (size_t k = 0; k < p->forms.size(); ++k) {
    if (p->forms[k] == "&") continue;
    out->insert(stem + p->forms[k]);
    if (p->cls == dictc::ParadigmClass::kSourceVerb && k >= kFiniteFirst && k < kFiniteEnd)
      finite->insert(stem + p->forms[k]);
  }
}

// The paradigm names of a features line's items.
std::vector<std::string> ParadigmNames(std::string_view items) {
  std::vector<std::string> names;
  for (size_t at = 0; at <= items.size();) {
    size_t comma = items.find(',', at);
    if (comma == std::string_view::npos) comma = items.size();
    const std::string_view item = dictc::Trim(items.substr(at, comma - at));
    if (item.starts_with("paradigm")) {
      const size_t blank = item.rfind(' ');
      if (blank != std::string_view::npos) names.emplace_back(item.substr(blank + 1));
    }
    at = comma + 1;
  }
  return names;
}

}  // namespace

bool ReadCoreWords(const std::vector<std::string>& paths, const dictc::CParadigmSet& paradigms, CoreWords* out,
                   std::string* error) {
  for (const std::string& path : paths) {
    std::vector<dictc::SourceLine> lines;
    if (!dictc::ReadSourceLines(path, &lines, error)) return false;
    std::string headword;
    for (const dictc::SourceLine& line : lines) {
      const auto [keyword, rest] = dictc::SplitKeyword(line.text);
      if (keyword == "entry") {
        std::string ignored;
        if (!dictc::DecodeText(rest, &headword, &ignored)) headword.clear();
        if (!headword.empty()) out->headwords.insert(headword);
      } else if (keyword == "features" && !headword.empty()) {
        for (const std::string& name : ParadigmNames(rest))
          AddForms(headword, name, paradigms, &out->forms, &out->finiteVerbForms);
      }
    }
  }
  return true;
}

}  // namespace lexicon_import
