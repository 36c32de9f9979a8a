#include "tools/lexicon_import/english_spanish.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/dictc/source_text.h"
#include "tools/lexicon_import/package_lexicon.h"

namespace lexicon_import {

std::string FormText(const std::string& form) { return form == "-" ? std::string() : form; }

std::string SourceText(const std::string& engine) {
  std::string out;
  for (unsigned char c : engine) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out += buffer;
    }
  }
  return out;
}

// ------------------------------------------------------------ paradigm pool

CParadigmPool::CParadigmPool(std::string namePrefix, int first, int last, int formCount)
    : prefix_(std::move(namePrefix)), first_(first), last_(last), formCount_(formCount) {}

void CParadigmPool::AddGiven(const dictc::Paradigm& p) {
  entries_.push_back({p.number, p.name, p.forms, false});
  taken_.insert(p.number);
}

int CParadigmPool::highest() const {
  int h = 0;
  for (const Entry& e : entries_) h = std::max(h, e.number);
  return h;
}

namespace {

bool Fits(const CParadigmPool::Entry& p, const std::string& headword, int head, const FormTable& forms,
          const std::vector<bool>& care, size_t* ending) {
  auto formOf = [&p](size_t f) -> const std::string& {
    static const std::string kNone = "&";
    return f < p.forms.size() ? p.forms[f] : kNone;
  };
  const std::string& headForm = formOf(head - 1);
  if (headForm == "&") return false;
  const std::string headText = FormText(headForm);
  if (!headword.ends_with(headText)) return false;
  const std::string stem = headword.substr(0, headword.size() - headText.size());
  for (size_t f = 0; f < forms.size(); ++f) {
    if (!care[f]) continue;
    const std::string& form = formOf(f);
    if (forms[f].empty()) {
      if (form != "&") return false;
    } else if (form == "&" || stem + FormText(form) != forms[f][0]) {
      return false;
    }
  }
  *ending = headText.size();
  return true;
}

}  // namespace

const CParadigmPool::Entry* CParadigmPool::Find(const std::string& headword, int head, const FormTable& forms,
                                                const std::vector<bool>& care, size_t* ending) {
  // The pattern of the forms over their longest common beginning.
  size_t common = headword.size();
  for (size_t f = 0; f < forms.size(); ++f)
    if (care[f] && !forms[f].empty()) {
      const std::string& w = forms[f][0];
      size_t n = 0;
      while (n < common && n < w.size() && w[n] == headword[n]) ++n;
      common = n;
    }
  std::vector<std::string> pattern(formCount_, "&");
  for (size_t f = 0; f < forms.size() && f < pattern.size(); ++f)
    if (care[f] && !forms[f].empty()) {
      const std::string text = forms[f][0].substr(common);
      pattern[f] = text.empty() ? "-" : text;
    }
  std::string patternKey = std::to_string(head) + "|" + headword.substr(common);
  // The forms past the compared ones (the header may count more) are "&".
  for (size_t f = 0; f < pattern.size(); ++f) patternKey += (f < care.size() && care[f] ? "|" : "|~") + pattern[f];
  if (const auto known = byPattern_.find(patternKey); known != byPattern_.end()) {
    const Entry& e = entries_[known->second];
    if (Fits(e, headword, head, forms, care, ending)) return &e;
  }
  for (size_t i = 0; i < entries_.size(); ++i)
    if (Fits(entries_[i], headword, head, forms, care, ending)) {
      byPattern_[patternKey] = i;
      return &entries_[i];
    }
  int number = first_;
  while (number <= last_ && taken_.count(number)) ++number;
  if (number > last_) return nullptr;
  if (derive_) {
    const std::string extra = derive_(pattern);
    if (!extra.empty()) pattern.back() = extra;
  }
  taken_.insert(number);
  entries_.push_back({number, prefix_ + std::to_string(number), pattern, true});
  ++added_;
  byPattern_[patternKey] = entries_.size() - 1;
  if (!Fits(entries_.back(), headword, head, forms, care, ending)) return nullptr;
  return &entries_.back();
}

const CParadigmPool::Entry* CParadigmPool::FindNamed(const std::string& name, const std::string& headword, int head,
                                                     const FormTable& forms, const std::vector<bool>& care,
                                                     size_t* ending) const {
  for (const Entry& e : entries_)
    if (e.name == name) return Fits(e, headword, head, forms, care, ending) ? &e : nullptr;
  return nullptr;
}

// Whether a Spanish word (code page 850, lower case) is stressed on an "a"
// or "ha" that begins it: a written accent there ("\xA0guila", "\xA0rea"),
// or two syllables, no written accent and a last letter that keeps the
// stress on the one before last ("agua", "aula", "hambre"; not "aldea").
bool StressedInitialA(const std::string& word) {
  const std::string w = word.starts_with("h") ? word.substr(1) : word;
  if (w.starts_with("\xA0")) return true;
  if (!w.starts_with("a")) return false;
  auto strong = [](char c) { return c == 'a' || c == 'e' || c == 'o'; };
  auto weak = [](char c) { return c == 'i' || c == 'u' || c == '\x81'; };
  int syllables = 0;
  char previous = 0;
  for (char c : w) {
    if (c == '\x82' || c == '\xA0' || c == '\xA1' || c == '\xA2' || c == '\xA3') return false;
    const bool vowel = strong(c) || weak(c);
    if (vowel && (previous == 0 || !(strong(previous) || weak(previous)) || (strong(c) && strong(previous))))
      ++syllables;
    previous = vowel ? c : 'x';
  }
  const char last = w.back();
  return syllables == 2 && (strong(last) || weak(last) || last == 'n' || last == 's');
}

// ------------------------------------------------------- conjugation letters

char ConjugationLetter(const FormTable& forms, std::vector<bool>* masked) {
  auto lacks = [&forms](int f) { return f > static_cast<int>(forms.size()) || forms[f - 1].empty(); };
  masked->assign(12, false);
  if (lacks(1) && lacks(2) && lacks(3)) {
    for (int f : {1, 2, 3}) (*masked)[f - 1] = true;
    return '1';
  }
  const bool s = lacks(4), past = lacks(5) && lacks(6), participle = lacks(7), ing = lacks(8);
  // The letters by the forms they leave out: -s, past, participle, -ing.
  static const struct {
    bool s, past, participle, ing;
    char letter;
  } kLetters[] = {{false, false, false, false, '0'}, {true, false, false, false, '4'}, {false, true, false, false, '9'},
                  {false, false, true, false, '7'},  {false, false, false, true, '8'},  {false, true, true, false, '5'},
                  {false, true, false, true, 'e'},   {false, false, true, true, 'f'},  {false, true, true, true, 'j'},
                  {true, true, false, false, 'a'},   {true, false, true, false, 'b'},  {true, false, false, true, 'c'},
                  {true, true, true, false, 'g'},    {true, true, false, true, 'h'},   {true, false, true, true, 'i'},
                  {true, true, true, true, 'k'}};
  for (const auto& l : kLetters)
    if (l.s == s && l.past == past && l.participle == participle && l.ing == ing) {
      if (s) (*masked)[3] = true;
      if (past) (*masked)[4] = (*masked)[5] = (*masked)[8] = (*masked)[9] = true;
      if (participle) (*masked)[6] = (*masked)[10] = true;
      if (ing) (*masked)[7] = (*masked)[11] = true;
      return l.letter;
    }
  return '0';
}

std::string KeyForClasses(const std::vector<std::pair<std::string, std::string>>& keys, const std::string& classes) {
  std::string want = classes;
  std::sort(want.begin(), want.end());
  for (const auto& [key, cls] : keys) {
    std::string have = cls;
    std::sort(have.begin(), have.end());
    if (have == want) return key;
  }
  return "";
}

bool ReadClassKeys(const std::string& path, std::vector<std::pair<std::string, std::string>>* keys,
                   std::string* error) {
  std::ifstream in(path);
  if (!in) return (*error = path + ": cannot be read", false);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string keyword, key, cls;
    if (!(words >> keyword) || keyword != "key" || !(words >> key >> cls)) continue;
    std::string decoded;
    if (!dictc::DecodeText(key, &decoded, error)) return (*error = path + ": " + *error, false);
    keys->emplace_back(decoded, cls);
  }
  if (keys->empty()) return (*error = path + ": no class keys", false);
  return true;
}

// ------------------------------------------------------------------ import

namespace {

// The proper-noun tags by precedence (0 for a common word).
int NameRank(const std::string& tag) {
  return tag == "place" ? 3 : tag == "person" ? 2 : tag == "name" ? 1 : 0;
}

// Class letters in the order of an entry's translation groups.
constexpr const char* kClassOrder = "nvadxmtch";

// The English verb forms (index f - 1) a noun spelled like one keeps its
// reading beside: the past (5, 6 and 9, 10), the participle (7, 11) and the
// -ing form (8, 12).
constexpr size_t kNounLikeVerbForms[] = {4, 5, 8, 9, 6, 10, 7, 11};

std::string SpanishFormClass(const std::string& cls) { return "spanish-" + cls; }
std::string EnglishFormClass(const std::string& cls) { return "english-" + cls; }

// An open-gender noun (GD) inflects as its masculine, whose paradigm range
// it shares.
bool GenderFits(const std::string& a, const std::string& b) {
  return a.empty() || b.empty() || a == b || a == "mf" || b == "mf" || (a == "GD" && b == "m");
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool HasDigit(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The -mente form of a new Spanish adjective paradigm: its feminine singular
// and "mente".
std::string MenteForm(const std::vector<std::string>& forms) {
  if (forms.size() < 5 || forms[1] == "&") return "";
  return FormText(forms[1]) + "mente";
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const unsigned char x = a[i], y = b[i];
    if (x != y && !(x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y))) return false;
  }
  return true;
}

}  // namespace

CEnglishSpanishImport::CEnglishSpanishImport(const CTagTable& tags, const dictc::CParadigmSet& paradigms,
                                             std::vector<std::pair<std::string, std::string>> keys,
                                             std::set<std::string> coreHeadwords)
    : tags_(tags), keys_(std::move(keys)), core_(std::move(coreHeadwords)) {
  using PC = dictc::ParadigmClass;
  struct PoolLayout {
    std::string name;
    PC cls;
    std::string prefix;
    int first, last;
  };
  std::vector<PoolLayout> layouts = {{"english-n", PC::kSourceNoun, "en-noun-", 1, 99},
                                 {"english-a", PC::kSourceAdjective, "en-adj-", 1, 99},
                                 {"english-v", PC::kSourceVerb, "en-verb-", 1, 99},
                                 {"spanish-a", PC::kTargetAdjective, "es-adj-", 1, 299},
                                 {"spanish-v", PC::kTargetVerb, "es-verb-", 1, 299}};
  for (const char* gender : {"m", "f", "mf", "GD"}) {
    int first = 1, last = 299;
    tags_.GroupOf(SpanishFormClass("n"), gender, &first, &last);
    layouts.push_back({std::string("spanish-n ") + gender, PC::kTargetNoun, std::string("es-noun-") + gender + "-",
                     first, last});
  }
  for (const PoolLayout& s : layouts) {
    const int formCount = paradigms.FormCount(s.cls);
    CParadigmPool& pool = pools_.emplace(s.name, CParadigmPool(s.prefix, s.first, s.last, formCount)).first->second;
    for (const dictc::Paradigm& p : paradigms.paradigms()) {
      if (p.cls != s.cls) continue;
      if (p.number >= s.first && p.number <= s.last)
        pool.AddGiven(p);
      else
        pool.Reserve(p.number);
    }
    if (s.cls == PC::kTargetAdjective) pool.SetDerive(MenteForm);
  }
}

bool CEnglishSpanishImport::Parse(const std::string& analysis, Word* out, std::vector<std::string>* formTags) const {
  if (analysis.find('+') != std::string::npos) return false;
  std::string lemma, before;
  std::vector<std::string> tags;
  bool queue = false;
  for (size_t i = 0; i < analysis.size();) {
    if (analysis[i] == '<') {
      const size_t close = analysis.find('>', i);
      if (close == std::string::npos) return false;
      tags.push_back(analysis.substr(i + 1, close - i - 1));
      i = close + 1;
    } else if (analysis[i] == '#') {
      before = lemma;
      queue = true;
      ++i;
    } else {
      lemma += analysis[i++];
    }
  }
  const CTagTable::ClassRule* rule = tags_.ClassOf(tags);
  if (lemma.empty() || rule == nullptr || rule->name.empty()) return false;
  out->lemma = lemma;
  out->cls = rule->name;
  out->tag = rule->extras.empty() ? "" : rule->extras[0];
  out->headWords = queue ? SplitWords(before).size() : 0;
  out->gender.clear();
  formTags->assign(tags.begin() + static_cast<long>(rule->tags.size()), tags.end());
  for (const std::string& t : *formTags)
    if (tags_.IsGender(t)) out->gender = t;
  return true;
}

void CEnglishSpanishImport::AddPair(const std::string& english, const std::string& spanish) {
  Pair p;
  std::vector<std::string> formTags, ignored;
  if (!Parse(english, &p.english, &formTags) || !Parse(spanish, &p.spanish, &ignored)) return;
  // Pairs of graded forms ("good" comparative: "mejor") are no lemma's.
  for (const std::string& t : formTags)
    if (t == "comp" || t == "sup") return;
  wantedEnglish_.insert({p.english.lemma, p.english.cls + p.english.tag});
  wantedSpanish_.insert({p.spanish.lemma, p.spanish.cls + p.spanish.tag});
  pairs_.push_back(std::move(p));
}

namespace {

// The package writes the -s form of a few verbs that end in a sibilant
// without its "e" ("teachs", "cashs", "annexs"): the lemma's word plus "es".
std::string MendSibilantS(const std::string& lemma, const std::string& surface) {
  const std::vector<std::string> lemmaWords = SplitWords(lemma);
  std::vector<std::string> words = SplitWords(surface);
  bool mended = false;
  for (std::string& word : words) {
    if (word.size() < 3 || word.back() != 's') continue;
    const std::string base = word.substr(0, word.size() - 1);
    const bool sibilant = (base.ends_with("ch") && !base.ends_with("mach")) || base.ends_with("sh") ||
                          base.ends_with("x") || base.ends_with("ss") || base.ends_with("zz");
    if (sibilant && std::find(lemmaWords.begin(), lemmaWords.end(), base) != lemmaWords.end()) {
      word = base + "es";
      mended = true;
    }
  }
  if (!mended) return surface;
  std::string out;
  for (const std::string& word : words) out += (out.empty() ? "" : " ") + word;
  return out;
}

}  // namespace

void CEnglishSpanishImport::AddEnglishForm(const std::string& analysis, const std::string& surface) {
  Word w;
  std::vector<std::string> formTags;
  if (!Parse(analysis, &w, &formTags)) return;
  const std::pair<std::string, std::string> key{w.lemma, w.cls + w.tag};
  if (!wantedEnglish_.count(key)) return;
  std::string text;
  if (!ToEngineText(surface, &text)) return;
  if (w.cls == "v" && std::find(formTags.begin(), formTags.end(), "p3") != formTags.end())
    text = MendSibilantS(w.lemma, text);
  Forms& forms = englishForms_[key];
  for (const FormKey& k : tags_.KeysOf(EnglishFormClass(w.cls), formTags)) forms.byKey[k].push_back({"", text});
}

void CEnglishSpanishImport::AddSpanishForm(const std::string& analysis, const std::string& surface) {
  Word w;
  std::vector<std::string> formTags;
  if (!Parse(analysis, &w, &formTags)) return;
  const std::pair<std::string, std::string> key{w.lemma, w.cls + w.tag};
  if (!wantedSpanish_.count(key)) return;
  std::string text;
  if (!ToEngineText(surface, &text)) return;
  Forms& forms = spanishForms_[key];
  for (const FormKey& k : tags_.KeysOf(SpanishFormClass(w.cls), formTags)) forms.byKey[k].push_back({w.gender, text});
}

FormTable CEnglishSpanishImport::TableOf(const Forms& forms, const std::string& formClass, const std::string& gender,
                                         int count, bool secondSpellings) const {
  FormTable table(count);
  std::map<FormKey, size_t> seen;
  for (const auto& [number, key] : tags_.FormsOf(formClass)) {
    if (number < 1 || number > count) continue;
    const auto found = forms.byKey.find(key);
    if (found == forms.byKey.end()) continue;
    std::vector<std::string>& list = table[number - 1];
    for (const auto& [g, text] : found->second)
      if (GenderFits(gender, g) && std::find(list.begin(), list.end(), text) == list.end()) list.push_back(text);
    // Spanish forms of one key take its spellings in turn (the -ra and -se
    // imperfect subjunctive).
    const size_t turn = seen[key]++;
    if (!secondSpellings && turn > 0) {
      if (turn < list.size())
        std::swap(list[0], list[turn]);
      else
        list.clear();  // the generator has one spelling only: not compared
    }
  }
  // Verbs: the second spelling of forms 5-8 is form 9-12.
  if (secondSpellings && count >= 12)
    for (int f = 5; f <= 8; ++f)
      if (table[f - 1].size() > 1) table[f + 3].push_back(table[f - 1][1]);
  return table;
}

CParadigmPool* CEnglishSpanishImport::SpanishPool(const std::string& cls, const std::string& gender) {
  std::string name = SpanishFormClass(cls);
  if (cls == "n") name += " " + (gender.empty() ? std::string("m") : gender);
  const auto found = pools_.find(name);
  return found != pools_.end() ? &found->second : nullptr;
}

bool CEnglishSpanishImport::SpanishItems(const Word& w, ClassOut* out, std::ostream& expect) {
  std::string lemma;
  if (!ToEngineText(w.lemma, &lemma)) return false;
  std::vector<std::string> words = SplitWords(lemma);
  if (words.empty()) return false;
  std::string gender = w.gender;
  bool pronominal = false;
  const auto forms = spanishForms_.find({w.lemma, w.cls + w.tag});
  if (forms != spanishForms_.end() && w.tag.empty() && w.cls == "n" && !gender.empty()) {
    // A noun of two genders named by its masculine lemma ("abuelo" <f>) is
    // the generator's singular of the pair's gender ("abuela"); a gender the
    // generator lacks for the lemma ("fondo" <f>) gives way to its own.
    const FormTable own = TableOf(forms->second, SpanishFormClass("n"), gender, 2, false);
    if (own[0].empty()) {
      for (const char* g : {"m", "f", "mf"}) {
        const FormTable other = TableOf(forms->second, SpanishFormClass("n"), g, 2, false);
        if (!other[0].empty() && other[0][0] == lemma) {
          gender = g;
          break;
        }
      }
    } else if (own[0][0] != lemma && SplitWords(own[0][0]).size() == words.size()) {
      words = SplitWords(own[0][0]);
    }
  }
  if (forms != spanishForms_.end() && w.tag.empty() && w.cls == "v") {
    // A pronominal verb ("quedarse"): the generator's infinitive is the word
    // without its "se" ("quedar"), which takes the reflexive flag.
    const FormTable full = TableOf(forms->second, SpanishFormClass("v"), gender, 62, false);
    const std::vector<std::string> base = full[0].empty() ? std::vector<std::string>() : SplitWords(full[0][0]);
    if (base.size() == words.size())
      for (size_t i = 0; i < words.size(); ++i)
        if (words[i].size() > 2 && words[i].ends_with("se") && base[i] + "se" == words[i]) {
          words[i] = base[i];
          pronominal = true;
        }
  }
  std::vector<std::string> items(words.size());
  for (size_t i = 0; i < words.size(); ++i) items[i] = "tr " + SourceText(words[i]);
  // A feminine place name agrees as one ("Barcelona es hermosa"); the others
  // keep the fixed text, which agrees as a masculine.
  if (!w.tag.empty() && w.cls == "n" && gender == "f" && words.size() == 1) items[0] += " | noun-name-fem 1";
  CParadigmPool* pool = w.tag.empty() ? SpanishPool(w.cls, gender) : nullptr;
  if (pool != nullptr && forms != spanishForms_.end()) {
    const std::string formClass = SpanishFormClass(w.cls);
    const int formCount = w.cls == "n" ? 2 : w.cls == "a" ? 4 : 62;
    const FormTable full = TableOf(forms->second, formClass, gender, formCount, false);
    // Each word that varies over the forms gets a paradigm of its own.
    bool any = false;
    for (size_t i = 0; i < words.size(); ++i) {
      FormTable table(full.size());
      bool varies = false, usable = true;
      for (size_t f = 0; f < full.size(); ++f) {
        if (full[f].empty()) continue;
        const std::vector<std::string> fw = SplitWords(full[f][0]);
        if (fw.size() != words.size()) {
          usable = false;
          break;
        }
        table[f].push_back(fw[i]);
        varies |= fw[i] != words[i];
      }
      if (!usable) break;
      if (!varies && !(i + 1 == words.size() && !any && (w.headWords == 0 || w.headWords == i + 1))) continue;
      if (!varies && words.size() > 1) continue;
      if (table[0].empty() || table[0][0] != words[i]) continue;
      size_t ending = 0;
      // Forms the generator lacks (the future subjunctive) are not compared.
      std::vector<bool> care(full.size());
      for (size_t f = 0; f < full.size(); ++f) care[f] = !table[f].empty();
      const CParadigmPool::Entry* p = pool->Find(words[i], 1, table, care, &ending);
      // A feminine noun stressed on its first "a" takes "el" and "un" ("el agua").
      if (p != nullptr && w.cls == "n" && gender == "f" && StressedInitialA(words[i]))
        if (const CParadigmPool::Entry* tonic = pool->FindNamed("noun-fem-tonic-a", words[i], 1, table, care, &ending))
          p = tonic;
      if (p == nullptr) continue;
      const std::string stem = words[i].substr(0, words[i].size() - ending);
      items[i] = "tr " + (stem.empty() ? std::string("\"\"") : SourceText(stem)) + " | " + p->name + " 1";
      expect << "S\t" << SourceText(stem) << '\t' << p->name;
      for (const auto& f : table) expect << '\t' << (f.empty() ? std::string("&") : SourceText(f[0]));
      expect << '\n';
      any = true;
      ++counts_.spanishInflected;
    }
    pronominal = pronominal && any && AddPronominalFlag(&items);
  }
  for (const std::string& item : items) {
    out->homonym.push_back("    " + item);
    out->textLength += item.size() + 1;
  }
  // The reflexive mark gives the pronominal verb its clitic in the
  // intransitive use only ("He moves": "se mueve"; "He moves the table":
  // "mueve la mesa").
  if (pronominal) AddGroupMarks(&out->homonym, {"reflexive"});
  out->items += static_cast<int>(items.size());
  counts_.spanishItems += static_cast<int>(items.size());
  return true;
}

bool CEnglishSpanishImport::EnglishClass(const Pair& pair, const std::string& headword, ClassOut* out,
                                         std::ostream& report, std::ostream& expect, const std::string& spelledFrom) {
  const Word& e = pair.english;
  out->letter = e.cls[0];
  // A name takes no article: 'g' at 9, with 'p' at 7 for a person and 'g'
  // for a place or any other name.
  if (e.cls == "n" && !e.tag.empty()) {
    out->features.push_back("n.s3=\\x1C");
    out->features.push_back(e.tag == "person" ? "n.s4=p" : "n.s4=g");
    out->features.push_back("n.s6=g");
  }
  if (e.cls == "n" || e.cls == "a" || e.cls == "v") {
    const int count = e.cls == "n" ? 2 : e.cls == "a" ? 3 : 12;
    const auto found = englishForms_.find({e.lemma, e.cls + e.tag});
    FormTable full = found != englishForms_.end()
                         ? TableOf(found->second, EnglishFormClass(e.cls), "", count, e.cls == "v")
                         : FormTable(count);
    // A name the generator writes under gender tags only ("Josep" <m><sg>)
    // is its own singular form.
    if (e.cls == "n" && !e.tag.empty() && full[0].empty() && full[1].empty()) full[0] = {headword};
    // The other spelling: every form respelled, each one in that spelling's list.
    if (!spelledFrom.empty()) {
      if (!e.tag.empty()) return false;
      for (std::vector<std::string>& spellings : full)
        for (std::string& form : spellings) {
          const std::string respelled = Respell(form, spelledFrom, headword);
          if (respelled.empty() || !spellings_->FormHolds(headword, form, respelled)) {
            report << SourceText(headword) << "\t" << e.cls << "\tthe forms of " << SourceText(spelledFrom)
                   << " have no respelling in the word list\n";
            return false;
          }
          form = respelled;
        }
    }
    std::vector<bool> care(count, true);
    char conjugation = '0';
    // A modal's base form is its present ("must").
    if (e.cls == "v" && full[0].empty() && !full[1].empty()) full[0] = full[1];
    if (e.cls == "v" && !full[0].empty())
      for (int f : {1, 2})
        if (full[f].empty()) full[f] = full[0];
    if (e.cls == "v") {
      std::vector<bool> masked;
      conjugation = ConjugationLetter(full, &masked);
      for (int f = 0; f < count; ++f) care[f] = !masked[f];
    }
    const int head = e.cls == "n" && full[0].empty() ? 2 : e.cls == "v" && conjugation == '1' ? 4 : 1;
    const std::vector<std::string> words = SplitWords(headword);
    // The inflected word: the one that varies over the forms.
    int inflected = -1;
    FormTable table(count);
    bool ok = !full[head - 1].empty() && SplitWords(full[head - 1][0]) == words;
    for (int f = 0; ok && f < count; ++f) {
      if (full[f].empty()) continue;
      const std::vector<std::string> fw = SplitWords(full[f][0]);
      if (fw.size() != words.size()) {
        ok = false;
        break;
      }
      for (size_t i = 0; i < words.size(); ++i)
        if (fw[i] != words[i]) {
          if (inflected >= 0 && inflected != static_cast<int>(i)) ok = false;
          inflected = static_cast<int>(i);
        }
    }
    if (inflected < 0) inflected = e.cls == "v" || e.headWords > 0 ? 0 : static_cast<int>(words.size()) - 1;
    for (int f = 0; ok && f < count; ++f)
      for (const std::string& form : full[f]) {
        const std::vector<std::string> fw = SplitWords(form);
        if (fw.size() != words.size()) {
          ok = false;
          break;
        }
        table[f].push_back(fw[inflected]);
      }
    CParadigmPool& pool = pools_.at(EnglishFormClass(e.cls));
    size_t ending = 0;
    const CParadigmPool::Entry* p = ok ? pool.Find(words[inflected], head, table, care, &ending) : nullptr;
    if (p == nullptr) {
      report << SourceText(headword) << "\t" << e.cls << "\t"
             << (ok ? "no English paradigm number left" : "forms that no single word's paradigm gives") << '\n';
      ++counts_.noParadigm;
      return false;
    }
    std::string descriptor = "english " + e.cls + " " + p->name + " ending " + std::to_string(ending);
    if (words.size() > 1) descriptor += " word " + std::to_string(inflected + 1);
    out->features.push_back(descriptor);
    if (conjugation != '0') out->features.push_back(std::string("v.l110=") + conjugation);
    expect << "E\t" << SourceText(headword) << '\t' << e.cls;
    for (int f = 0; f < count; ++f) {
      expect << '\t';
      if (!care[f]) {
        expect << '*';
      } else if (full[f].empty()) {
        expect << '&';
      } else {
        expect << SourceText(full[f][0]);
      }
    }
    expect << '\n';
  }
  out->homonym.push_back("  homonym");
  if (e.cls == "n") out->homonym.push_back("    marks noun-group");
  if (e.cls == "x") out->homonym.push_back("    marks preposition");
  if (e.cls == "m") out->homonym.push_back("    marks pronoun");
  return SpanishItems(pair.spanish, out, expect);
}

void CEnglishSpanishImport::Write(int number, std::ostream& out, std::ostream& report, std::ostream& expect) {
  // The headword of each pair (the generator's spelling of a lemma it writes
  // capitalised), and per headword the first pair of each class.
  std::map<std::string, std::map<char, const Pair*>> entries;
  std::set<std::string> numerals;
  for (const Pair& p : pairs_) {
    std::string headword;
    if (!ToEngineText(p.english.lemma, &headword)) continue;
    if (HasDigit(headword)) {
      ++counts_.numbers;
      continue;
    }
    // A numeral of several words ("twenty-one", "five hundred") is the
    // number grammar's: it reads the words and renders the Spanish numeral
    // ("veinti\xA3n").
    if (p.english.cls == "h" && headword.find_first_of(" -") != std::string::npos) {
      if (numerals.insert(headword).second) {
        ++counts_.numbers;
        report << SourceText(headword) << "\th\ta numeral of several words: the number grammar reads its words\n";
      }
      continue;
    }
    const auto forms = englishForms_.find({p.english.lemma, p.english.cls + p.english.tag});
    if (forms != englishForms_.end())
      for (const auto& [key, list] : forms->second.byKey)
        for (const auto& [g, text] : list)
          if (text != headword && EqualsIgnoringCase(text, headword)) headword = text;
    // Of one class the first pair counts, a common noun before any name
    // ("Christian" cristiano, not the first name), a place before a person's
    // name and that before any other name.
    const Pair*& slot = entries[headword][p.english.cls[0]];
    const int rank = NameRank(slot != nullptr ? slot->english.tag : "");
    const int newRank = NameRank(p.english.tag);
    // letters.txt may name the Spanish word of the class ("chair" silla):
    // that pair goes first whatever the package's order.
    const std::string wanted = letters_ != nullptr ? letters_->DefaultTranslation(headword, p.english.cls[0]) : "";
    std::string spanish, slotSpanish;
    const bool isWanted = !wanted.empty() && ToEngineText(p.spanish.lemma, &spanish) && spanish == wanted;
    const bool slotWanted = !wanted.empty() && slot != nullptr && ToEngineText(slot->spanish.lemma, &slotSpanish) &&
                            slotSpanish == wanted;
    if (slot == nullptr || isWanted || (!slotWanted && rank > 0 && (newRank == 0 || newRank > rank))) slot = &p;
  }
  // A headword's other spelling (American, British) that no entry has
  // takes the headword's pairs ("center" those of "centre").
  std::map<std::string, std::string> respelled;
  if (spellings_ != nullptr)
    for (const auto& [headword, classes] : entries) {
      const std::string other = spellings_->VariantOf(headword);
      if (!other.empty() && !entries.count(other) && !core_.count(other)) respelled[other] = headword;
    }
  for (const auto& [other, headword] : respelled) entries[other] = entries[headword];
  // The inflected forms of the verbs a noun may be spelled like: such a
  // noun meets the verb's reading in the look-up and is read as a
  // noun-or-verb word ("meeting" of "meet", "thought" of "think").
  std::set<std::string> verbForms;
  for (const auto& [key, forms] : englishForms_) {
    if (key.second != "v") continue;
    const FormTable table = TableOf(forms, EnglishFormClass("v"), "", 12, true);
    for (const size_t f : kNounLikeVerbForms) verbForms.insert(table[f].begin(), table[f].end());
  }
  out << "# The English-to-Spanish lexicon imported from the package apertium-eng-spa.\n";
  out << "dictionary ES " << number << "\n";
  for (const auto& [headword, classes] : entries) {
    if (core_.count(headword)) ++counts_.inCore;
    // The hand-kept letters go by the spelling the package writes.
    const auto respelledFrom = respelled.find(headword);
    const std::string spelledFrom = respelledFrom != respelled.end() ? respelledFrom->second : "";
    const std::string& lettersWord = spelledFrom.empty() ? headword : spelledFrom;
    std::vector<ClassOut> parts;
    for (const char* c = kClassOrder; *c; ++c) {
      const auto found = classes.find(*c);
      if (found == classes.end()) continue;
      // A class letters.txt leaves out ("food" alimentario beside comida).
      if (letters_ != nullptr && letters_->Omits(lettersWord, *c)) continue;
      ClassOut part;
      std::ostringstream expectPart;
      if (EnglishClass(*found->second, headword, &part, report, expectPart, spelledFrom)) {
        parts.push_back(std::move(part));
        expect << expectPart.str();
      }
    }
    if (parts.empty()) continue;
    // The noun of a word that is also a verb or an adjective, whose Spanish
    // noun inflects, is a noun group by its paradigm. The mark would be read
    // as the adjective reading after a number, and the lexical stage drops
    // such a reading after any other word: "the table" lost "mesa" and kept
    // only the verb, "the meeting" its noun beside the -ing form of "meet",
    // "the key" its noun "llave" beside the adjective "clave", and "the
    // north" its noun "norte" beside the fixed adjective "del norte".
    auto inflects = [](const ClassOut& p) {
      return std::any_of(p.homonym.begin(), p.homonym.end(),
                         [](const std::string& line) { return line.find(" | ") != std::string::npos; });
    };
    bool other = verbForms.count(lettersWord) != 0;
    for (const ClassOut& p : parts) other |= p.letter == 'v' || p.letter == 'a';
    for (ClassOut& p : parts) {
      if (!other || p.letter != 'n' || !inflects(p)) continue;
      const auto mark = std::find(p.homonym.begin(), p.homonym.end(), "    marks noun-group");
      if (mark != p.homonym.end()) p.homonym.erase(mark);
    }
    // The key of the classes; classes without one are given up from the last.
    std::string letters, key;
    for (const ClassOut& p : parts) letters += p.letter;
    while (!letters.empty() && (key = KeyForClasses(keys_, letters)).empty()) {
      report << SourceText(headword) << "\t" << letters << "\tno class key: class " << letters.back()
             << " left out\n";
      ++counts_.noKey;
      letters.pop_back();
      parts.pop_back();
    }
    if (parts.empty()) continue;
    int items = 0;
    size_t text = 0;
    for (const ClassOut& p : parts) items += p.items, text += p.textLength;
    if (items > static_cast<int>(kItemsMax) || text > kTextMax) {
      report << SourceText(headword) << "\t" << letters << "\tover the limits: " << items << " items, " << text
             << " characters\n";
      ++counts_.overLimits;
      continue;
    }
    std::vector<std::string> added;
    if (letters_ != nullptr) {
      std::string keyClasses;
      for (const auto& [k, c] : keys_)
        if (k == key) keyClasses = c;
      added = letters_->ItemsFor(lettersWord, key, keyClasses, shortBlocks_, report);
      if (!added.empty() && core_.count(headword))
        report << SourceText(headword) << "\t" << keyClasses << "\tletters written, but the core's entry wins\n";
      for (ClassOut& p : parts)
        if (letters_->Pronominal(lettersWord, p.letter) && !AddPronominalFlag(&p.homonym))
          report << SourceText(headword) << "\t" << keyClasses << "\tpronominal left out: no verb form to flag\n";
      for (ClassOut& p : parts) {
        const std::vector<std::string> marks = letters_->Marks(lettersWord, p.letter);
        if (!marks.empty() && !AddGroupMarks(&p.homonym, marks))
          report << SourceText(headword) << "\t" << keyClasses << "\tmarks left out: no group or over five marks\n";
      }
    }
    out << "\nentry " << SourceText(headword) << "\n  features key=" << SourceText(key);
    for (const ClassOut& p : parts)
      for (const std::string& f : p.features) out << ", " << f;
    for (const std::string& f : added) out << ", " << f;
    out << '\n';
    for (const ClassOut& p : parts)
      for (const std::string& line : p.homonym) out << line << '\n';
    ++counts_.entries;
    if (!spelledFrom.empty()) {
      ++counts_.respelled;
      report << SourceText(headword) << "\t" << letters << "\tthe other spelling of " << SourceText(spelledFrom)
             << "\n";
    }
    counts_.phrases += headword.find(' ') != std::string::npos;
    counts_.classes += static_cast<int>(parts.size());
    for (const ClassOut& p : parts) ++counts_.byClass[std::string(1, p.letter)];
  }
  if (letters_ != nullptr) letters_->ReportUnused(report);
}

void CEnglishSpanishImport::WriteParadigms(const std::string& header, std::ostream& headerOut,
                                           const std::string& english, std::ostream& englishOut,
                                           const std::string& spanish, std::ostream& spanishOut) const {
  const std::pair<const char*, const char*> kCounts[] = {{"english-noun-count", "english-n"},
                                                         {"english-adjective-count", "english-a"},
                                                         {"english-verb-count", "english-v"}};
  std::istringstream in(header);
  for (std::string line; std::getline(in, line);) {
    for (const auto& [name, pool] : kCounts)
      if (line.starts_with(std::string("header ") + name + " "))
        line = std::string("header ") + name + " " + std::to_string(pools_.at(pool).highest());
    headerOut << line << '\n';
  }
  auto append = [this](std::ostream& out, const std::string& given, const std::vector<std::string>& pools,
                       const char* cls) {
    out << given;
    for (const std::string& name : pools) {
      const CParadigmPool& pool = pools_.at(name);
      if (pool.added() == 0) continue;
      out << "\n# Appended by the import (" << name << ").\n";
      for (const CParadigmPool::Entry& e : pool.entries()) {
        if (!e.added) continue;
        out << "paradigm " << cls << " " << e.number << " " << e.name << "\n  forms";
        for (const std::string& f : e.forms) out << ' ' << SourceText(f);
        out << '\n';
      }
    }
  };
  append(englishOut, english, {"english-n"}, "source-noun");
  append(englishOut, "", {"english-a"}, "source-adjective");
  append(englishOut, "", {"english-v"}, "source-verb");
  append(spanishOut, spanish, {"spanish-n m", "spanish-n mf", "spanish-n GD", "spanish-n f"}, "target-noun");
  append(spanishOut, "", {"spanish-a"}, "target-adjective");
  append(spanishOut, "", {"spanish-v"}, "target-verb");
}

}  // namespace lexicon_import
