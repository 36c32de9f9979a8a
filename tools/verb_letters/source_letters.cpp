/*
 * Rewrites a dictionary source, adding to its verb entries the feature letters that the frames of
 * their English verb support. One pass over the lines gathers an Entry from its entry, features,
 * tr and homonym lines; the next entry line, or the end of the text, closes it and looks its verb
 * up in CVerbFrames. The lines are held in a vector because the features line comes before the
 * translation that decides its letters and is changed afterwards in place. An entry that gains no
 * letter keeps its line exactly as written. The open headwords in DeriveOptions have to be filled
 * in before the derivation starts.
 */
#include "tools/verb_letters/source_letters.h"

#include <sstream>
#include <vector>

#include "tools/dictc/source_text.h"

namespace verb_letters {

namespace {

std::string Trimmed(std::string_view text) { return std::string(dictc::Trim(text)); }

// Splits at commas, so "verb, paradigm hablar, transitive" gives three items, with "paradigm
// hablar" as one of them. Empty text gives no items, and a comma at the end adds none.
std::vector<std::string> Items(const std::string& features) {
  std::vector<std::string> items;
  std::istringstream in(features);
  for (std::string item; std::getline(in, item, ',');) items.push_back(Trimmed(item));
  return items;
}

bool HasItem(const std::vector<std::string>& items, const std::string& item) {
  for (const std::string& had : items)
    if (had == item) return true;
  return false;
}

// A government of any value counts, written by name or by number, so a hand entry other than A
// also keeps the derived one out.
bool HasObjectGovernment(const std::vector<std::string>& items) {
  for (const std::string& item : items)
    if (item.starts_with("object-government-kind=") || item.starts_with("8=")) return true;
  return false;
}

bool HasSubjectKind(const std::vector<std::string>& items) {
  for (const std::string& item : items)
    if (item == "animate-subject" || item == "inanimate-subject" || item.starts_with("subject-kind=") ||
        item.starts_with("30="))
      return true;
  return false;
}

// The English lemma of a line "tr STEM | PARADIGM [FORM]" whose paradigm is
// an English verb's; "" for any other translation.
std::string EnglishVerb(const std::string& rest, const dictc::CParadigmSet& paradigms) {
  // The last bar divides the line, so an earlier " | " would stay part of the stem.
  const size_t bar = rest.rfind(" | ");
  if (bar == std::string::npos) return "";
  std::string stem;
  std::string error;
  // A stem that cannot be decoded is not reported here; the entry just ends up without an English
  // verb.
  if (!dictc::DecodeText(dictc::Trim(std::string_view(rest).substr(0, bar)), &stem, &error)) return "";
  std::istringstream tail(rest.substr(bar + 3));
  std::string name, form;
  tail >> name >> form;
  const dictc::Paradigm* p = paradigms.Find(name);
  if (p == nullptr || p->cls != dictc::ParadigmClass::kTargetVerb || !form.empty() || p->forms.empty()) return "";
  // Form 1 is the ending of the lemma, and "-" and "&" both stand for no ending. Stem "hir" with
  // form 1 "e" gives "hire".
  const std::string ending = p->forms[0] == "-" || p->forms[0] == "&" ? "" : p->forms[0];
  const std::string lemma = stem + ending;
  return lemma.find(' ') == std::string::npos ? lemma : "";
}

// What is known of the entry being read, started afresh at each entry line. `verb` is set only
// together with `features`, so a verb entry has a valid line index.
struct Entry {
  std::string headword;
  int features = -1;      // line index of the features line
  bool verb = false;
  int stage = 0;          // 0 before its first translation, 1 in its group, 2 after
  bool phrase = false;    // the first translation goes on with fixed text
  std::string english;    // the first translation's English verb
};

// Adds to `items` the letters `found` gives that the entry lacks; the names
// of the letters added.
std::vector<std::string> AddLetters(const VerbFrames& found, const std::string& headword,
                                    const DeriveOptions& options, std::vector<std::string>* itemsOut,
                                    DerivedCounts* counts) {
  std::vector<std::string>& items = *itemsOut;
  std::vector<std::string> added;
  // An entry with a kind of its own is counted as kept even if WordNet has no opinion on it. When
  // the frames leave the kind undecided, neither branch below runs and nothing is counted.
  if (HasSubjectKind(items) || options.openSubjects.count(headword)) {
    ++counts->kept;
  } else if (found.subject == SubjectKind::kPerson) {
    items.push_back("animate-subject");
    added.push_back("animate-subject");
    ++counts->animate;
  } else if (found.subject == SubjectKind::kThing) {
    items.push_back("inanimate-subject");
    added.push_back("inanimate-subject");
    ++counts->inanimate;
  }
  // This step needs a verb without an object frame and the next one a verb with it, so one entry
  // never gets both changes. The item is replaced where it stands, and "transitive-without-se" and
  // "ditransitive" are not touched.
  if (options.transitivity && !found.objectFrame) {
    for (std::string& item : items)
      if (item == "transitive") {
        item = "intransitive";
        added.push_back("intransitive");
        ++counts->intransitive;
      }
  }
  if (found.objectFrame && !HasObjectGovernment(items) && !options.openPersonalA.count(headword) &&
      (HasItem(items, "transitive") || HasItem(items, "transitive-without-se") || HasItem(items, "ditransitive"))) {
    // Kind and code go in as a pair, but the kind alone is named in `added`, so the report has one
    // line for the two.
    items.push_back("object-government-kind=A");
    items.push_back("object-government-code=0");
    added.push_back("object-government-kind=A");
    ++counts->objectGovernment;
  }
  return added;
}

}  // namespace

// One line may name both kinds: "HEADWORD subject personal-a" puts the headword in both sets. The
// first bad line ends the reading, and what earlier lines added stays in `options`.
bool ReadOpenLetters(const std::string& path, DeriveOptions* options, std::string* error) {
  std::vector<dictc::SourceLine> lines;
  if (!dictc::ReadSourceLines(path, &lines, error)) return false;
  for (const dictc::SourceLine& line : lines) {
    std::istringstream words(line.text);
    std::string headword, kind;
    words >> headword;
    bool any = false;
    while (words >> kind) {
      if (kind == "subject") {
        options->openSubjects.insert(headword);
      } else if (kind == "personal-a") {
        options->openPersonalA.insert(headword);
      } else {
        return (*error = path + ":" + std::to_string(line.number) + ": unknown letter kind " + kind, false);
      }
      any = true;
    }
    if (!any) return (*error = path + ":" + std::to_string(line.number) + ": no letter kind for " + headword, false);
  }
  return true;
}

std::string DeriveVerbLetters(const std::string& source, const CVerbFrames& frames,
                              const dictc::CParadigmSet& paradigms, const DeriveOptions& options,
                              DerivedCounts* counts, std::string* report) {
  std::vector<std::string> lines;
  {
    std::istringstream in(source);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  Entry entry;
  // Closes the current entry: looks up its verb and rewrites its features line. It works on
  // `entry` by reference, so it has to run before the entry is reset.
  const auto finish = [&]() {
    if (!entry.verb) return;
    ++counts->verbs;
    std::string& line = lines[entry.features];
    const size_t comment = line.find('#');
    // A comment after a quoted text is not worth telling apart: left as written.
    if (comment != std::string::npos && line.find('"') != std::string::npos) return;
    std::string body = comment == std::string::npos ? line : line.substr(0, comment);
    // The blanks before a comment shrink to one: "intransitive  # swims" becomes "intransitive,
    // animate-subject # swims".
    const std::string tail = comment == std::string::npos ? "" : " " + line.substr(comment);
    while (!body.empty() && (body.back() == ' ' || body.back() == '\t')) body.pop_back();
    // The main loop has already found this word at the start of the line, so the first match is
    // the keyword; 8 is its length. Everything up to its end, the indentation included, is kept.
    const size_t keyword = body.find("features");
    std::vector<std::string> items = Items(body.substr(keyword + 8));
    // A phrase must not be judged by its verb alone, so it gets the empty result and is counted as
    // unknown, like a verb missing from WordNet.
    const VerbFrames found = entry.phrase || entry.english.empty() ? VerbFrames{} : frames.Find(entry.english);
    if (!found.known) {
      ++counts->unknown;
      return;
    }
    const std::vector<std::string> added = AddLetters(found, entry.headword, options, &items, counts);
    if (added.empty()) return;
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    line = body.substr(0, keyword + 8) + " " + joined + tail;
    for (const std::string& letter : added) *report += entry.headword + "\t" + entry.english + "\t" + letter + "\n";
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    // A copy is cut at the comment for parsing; the stored line keeps it.
    std::string text = lines[i];
    if (const size_t comment = text.find('#'); comment != std::string::npos && text.find('"') == std::string::npos)
      text.resize(comment);
    const auto [keyword, rest] = dictc::SplitKeyword(dictc::Trim(text));
    if (keyword == "entry") {
      finish();
      entry = Entry{};
      entry.headword = Trimmed(rest);
    } else if (keyword == "features" && !entry.headword.empty() && entry.features < 0) {
      entry.features = static_cast<int>(i);
      for (const std::string& item : Items(std::string(rest)))
        if (item == "verb") entry.verb = true;
    } else if (keyword == "tr" && entry.features >= 0 && entry.stage < 2) {
      // Only the first group of translations matters. For "tr nap | verb" then "tr off" the second
      // line marks a phrase; for "tr happen | verb", "homonym", "tr occur | verb" the homonym line
      // closes the group and "occur" is not looked at.
      if (entry.stage == 0) {
        entry.stage = 1;
        entry.english = EnglishVerb(std::string(rest), paradigms);
      } else if (rest.find(" | ") == std::string_view::npos) {
        entry.phrase = true;  // fixed text after the verb: an English phrase ("take place")
      }
    } else if (keyword == "homonym" && entry.stage == 1) {
      entry.stage = 2;
    }
  }
  // No entry line follows the last entry, so it is closed here.
  finish();
  std::string out;
  // Reading dropped the line ends, so each line gets one back; a source whose last line had none
  // gains it.
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace verb_letters
