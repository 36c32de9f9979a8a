/*
 * Compiles the source lines of a dictionary into entries appended to a CompiledDictionary. Line
 * dispatches by keyword: "entry" opens a draft, the lines below it fill the draft, and the next
 * "entry" or the end of the input closes it through Finish, which checks the whole and appends it
 * if nothing failed there. Whether the feature table has a class catalogue selects between two
 * layouts, which differ in their grammar code, homonym lines and limits. The output may already
 * hold another source's result, so prefix, number and template name are compared with what is
 * there. Errors go to the diagnostics and compilation continues with the next line.
 */
#include "tools/dictc/dictionary_source.h"

#include <functional>
#include <optional>

#include "platform/zelvoldb/entry_packer.h"
#include "tools/dictc/class_code.h"
#include "tools/dictc/feature_area.h"

namespace dictc {

namespace {

using zelvoldb::EntryKind;

constexpr size_t kShortCodeMax = 10;
constexpr size_t kNoteMax = 86;
constexpr size_t kTemplateNameMax = 63;
// This byte closes the short code and the next constant closes the note; both stand in front of a
// homonym's first translation, which is why the texts themselves may not contain them.
constexpr char kShortCodeEnd = '\x03';
constexpr char kNoteEnd = '\x02';
// Class-block dictionaries.
constexpr size_t kItemsMax = 32;
constexpr size_t kItemTextMax = 127;
constexpr size_t kMarksMax = 5;
constexpr char kMarkEnd = '\t';
constexpr char kZeroMark = '0';  // stands after the TAB
constexpr size_t kBlockTextMax = 1023;

// One "tr" line. The text goes into the joined entry text, while code and form become the pair at
// the same index in the compiled entry.
struct Translation {
  std::string text;
  int16_t code;
  int16_t form;
  int line;
};

// The translations between two "homonym" lines. A short code and note occur in the feature layout,
// marks in the class-block layout; in each of these an empty string means not given.
struct Homonym {
  std::string shortCode;
  std::string note;
  std::vector<Translation> parts;
  int line;
  std::string marks;  // class blocks: the mark bytes, '0' last
};

// The entry being read. The words are views into the headword, so the headword must not change or
// move while they are in use. One of features and classCode is filled, depending on the layout.
struct EntryDraft {
  std::string headword;
  std::vector<std::string_view> words;
  CFeatureArea features;
  CClassCode classCode;
  std::vector<Homonym> homonyms;
  int line = 0;
};

bool IsPrefixText(std::string_view prefix) {
  if (prefix.empty() || prefix.size() > 8) return false;
  for (char c : prefix)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// An item text of a class-block dictionary: 0x02 (drop the text before it)
// may stand in it, the separators, TAB (the marks' end) and 0x03 may not.
bool CheckItemText(const std::string& text, std::string* error) {
  for (char c : text) {
    if (c == '&' || c == '#' || c == kMarkEnd || c == kShortCodeEnd || c == 0 || c == '\n' ||
        c == '\r') {
      *error = "a translation cannot hold '&', '#', NUL, TAB, line ends or the byte 03";
      return false;
    }
  }
  if (text.size() > kItemTextMax) {
    *error = "a translation item has at most 127 characters";
    return false;
  }
  return true;
}

// A text that goes into the translation text: none of its separators inside.
bool CheckPartText(const std::string& text, const char* what, std::string* error) {
  for (char c : text) {
    if (c == '&' || c == '#' || c == kShortCodeEnd || c == kNoteEnd || c == 0 || c == '\n' ||
        c == '\r') {
      *error = std::string(what) + " cannot hold '&', '#', NUL, line ends or the bytes 02 and 03";
      return false;
    }
  }
  return true;
}

class CSourceCompiler {
 public:
  CSourceCompiler(const std::string& name, const CFeatureTable& features,
                  const CParadigmSet& paradigms, CompiledDictionary* out, CDiagnostics* diagnostics)
      : name_(name), features_(features), paradigms_(paradigms), out_(out),
        diagnostics_(diagnostics) {}

  // A failed line is reported and the loop goes on, so one run can show many errors. The last
  // entry has no following "entry" line to close it, hence the call of Finish after the loop. The
  // final test also covers an input without any lines.
  void Run(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
      std::string error;
      if (!Line(line, &error)) Report(line.number, error);
    }
    Finish();
    if (!sawDictionary_) Report(1, "the file does not begin with \"dictionary PREFIX\"");
  }

 private:
  void Report(int line, const std::string& message) { diagnostics_->Error(name_, line, message); }

  bool Line(const SourceLine& line, std::string* error) {
    auto [keyword, rest] = SplitKeyword(line.text);
    if (!sawDictionary_ && keyword != "dictionary") {
      *error = "expected \"dictionary PREFIX\" first";
      return false;
    }
    if (keyword == "dictionary") return Dictionary(rest, error);
    if (keyword == "template") return Template(rest, error);
    if (keyword == "entry") return Entry(rest, line.number, error);
    // A draft exists even after a bad headword, so the lines below such an entry are not reported
    // as standing outside one.
    if (!draft_) {
      *error = std::string(keyword) + " outside an entry";
      return false;
    }
    if (keyword == "features") return Features(rest, line.number, error);
    if (keyword == "homonym") return StartHomonym(rest, line.number, error);
    // In the feature layout "marks" falls through to the unknown keywords, so Marks can rely on a
    // non-null class catalogue.
    if (keyword == "marks" && classBlocks()) return Marks(rest, line.number, error);
    if (keyword == "short" || keyword == "note") return HomonymText(keyword, rest, line.number, error);
    if (keyword == "tr") return Translate(rest, line.number, error);
    *error = "unknown keyword " + std::string(keyword);
    return false;
  }

  bool classBlocks() const { return features_.classes() != nullptr; }

  bool Dictionary(std::string_view rest, std::string* error) {
    if (sawDictionary_) {
      *error = "\"dictionary\" is given twice";
      return false;
    }
    // Set before the checks below: a faulty header is then reported once, and the lines after it
    // do not each complain that the header is missing.
    sawDictionary_ = true;
    auto [prefix, numberText] = SplitKeyword(rest);
    // An omitted number counts as 0 and is compared like a written one. After a source with
    // "dictionary AB 12", a second source with just "dictionary AB" fails, because 0 differs from
    // 12.
    long number = 0;
    if (!numberText.empty() && !ParseInteger(numberText, 0, 9999, &number)) {
      *error = "a dictionary number is 0..9999";
      return false;
    }
    if (sawNumber_ && number != out_->number) {
      *error = "dictionary number " + std::to_string(number) + " differs from " +
               std::to_string(out_->number);
      return false;
    }
    sawNumber_ = true;
    out_->number = static_cast<int>(number);
    out_->classBlocks = classBlocks();
    if (!IsPrefixText(prefix)) {
      *error = "the prefix must be 1 to 8 letters or digits";
      return false;
    }
    if (!out_->prefix.empty() && out_->prefix != prefix) {
      *error = "prefix " + std::string(prefix) + " differs from " + out_->prefix;
      return false;
    }
    out_->prefix = prefix;
    return true;
  }

  bool Template(std::string_view name, std::string* error) {
    // The draft is gone once an entry is closed, so sawEntry_ is what remembers that entries have
    // begun.
    if (draft_ || sawEntry_) {
      *error = "\"template\" must come before the entries";
      return false;
    }
    if (name.empty() || name.size() > kTemplateNameMax) {
      *error = "a template name has 1 to 63 characters";
      return false;
    }
    // The same name may be repeated, within a source or across several that fill one output; a
    // different one is refused.
    if (!out_->templateName.empty() && out_->templateName != name) {
      *error = "template " + std::string(name) + " differs from " + out_->templateName;
      return false;
    }
    out_->templateName = name;
    return true;
  }

  bool Entry(std::string_view source, int line, std::string* error);
  bool Features(std::string_view items, int line, std::string* error);
  bool StartHomonym(std::string_view rest, int line, std::string* error);
  bool Marks(std::string_view rest, int line, std::string* error);
  void FinishClassCode(EntryDraft& draft, const std::function<void(int, const std::string&)>& fail);
  bool HomonymText(std::string_view keyword, std::string_view rest, int line, std::string* error);
  bool Translate(std::string_view rest, int line, std::string* error);
  bool ParseTarget(std::string_view target, Translation* t, std::string* error);
  void Finish();
  std::string JoinText(const EntryDraft& draft);

  const std::string& name_;
  const CFeatureTable& features_;
  const CParadigmSet& paradigms_;
  CompiledDictionary* out_;
  CDiagnostics* diagnostics_;
  std::optional<EntryDraft> draft_;
  bool draftBroken_ = false;
  bool sawDictionary_ = false;
  // A prefix already in the output means that an earlier source has set the number. The
  // initializer reads out_, so out_ must stay declared above this member.
  bool sawNumber_ = !out_->prefix.empty();
  bool sawEntry_ = false;
};

bool CSourceCompiler::Entry(std::string_view source, int line, std::string* error) {
  // Closes the previous entry first: Finish reads the draft and draftBroken_, and both are
  // overwritten just below.
  Finish();
  sawEntry_ = true;
  draft_.emplace();
  draft_->line = line;
  draftBroken_ = true;  // until the headword is known good
  std::string decoded;
  if (!DecodeText(source, &decoded, error)) return false;
  // The headword is stored in the draft before it is split, so that the word views refer to the
  // draft's own string and not to a local one.
  draft_->headword = zelvoldb::NormalizeBlanks(decoded);
  draft_->words = zelvoldb::SplitWords(draft_->headword);
  const auto& words = draft_->words;
  if (words.empty()) {
    *error = "an entry needs a headword";
    return false;
  }
  if (draft_->headword.size() > static_cast<size_t>(zelvoldb::kHeadwordMax)) {
    *error = "the headword has " + std::to_string(draft_->headword.size()) +
             " characters; at most 127";
    return false;
  }
  for (size_t i = 0; i < words.size(); ++i) {
    bool marker = zelvoldb::GapMarkerWidth(words[i]) > 0;
    if (words[i][0] == '{' && (!marker || i == 0)) {
      *error = "a gap marker is '{' and one or two digits, and never the first word";
      return false;
    }
    if (marker && classBlocks() && words[i].back() != '}') {
      *error = "a gap marker is written \"{n}\"";
      return false;
    }
    // The limit of 40 applies to headwords of several words; a single word is bounded by the
    // headword limit of 127 alone.
    if (words.size() > 1 && words[i].size() > static_cast<size_t>(zelvoldb::kWindowWordMax)) {
      *error = "a word of a phrase has at most 40 characters";
      return false;
    }
  }
  for (char c : draft_->headword) {
    // Code page 850 letters above 127 can be negative as plain char and would pass for control
    // characters without the cast.
    if (static_cast<unsigned char>(c) < 0x20) {
      *error = "the headword holds a control character";
      return false;
    }
  }
  draftBroken_ = false;
  return true;
}

bool CSourceCompiler::Features(std::string_view items, int line, std::string* error) {
  // Items may refer to the headword's words, which are not dependable after a failed headword.
  // That error is already reported and Finish will drop the draft, so the items are skipped
  // silently.
  if (draftBroken_) return true;
  for (std::string_view item : SplitFeatureItems(items)) {
    bool applied =
        classBlocks()
            ? draft_->classCode.ApplyItem(item, draft_->words, line, *features_.classes(), paradigms_, error)
            : draft_->features.ApplyItem(item, draft_->words, line, features_, paradigms_, error);
    if (!applied) return false;
  }
  return true;
}

bool CSourceCompiler::Marks(std::string_view rest, int line, std::string* error) {
  // The "homonym" line is optional for the first homonym: whichever line needs one first creates
  // it. HomonymText and Translate do the same.
  if (draft_->homonyms.empty()) draft_->homonyms.push_back({{}, {}, {}, line, {}});
  Homonym& h = draft_->homonyms.back();
  if (!h.parts.empty() || !h.marks.empty()) {
    *error = "marks come once, before the homonym's first tr";
    return false;
  }
  std::string marks;
  // The mark '0' is kept apart because it stands after the TAB in the entry text, while the others
  // stand before it. Names that give the bytes A, 0, B therefore store "AB0", wherever the '0' was
  // written. Repeating it has no further effect, whereas other repeated marks are kept and
  // counted.
  bool zero = false;
  for (std::string_view text = rest; !(text = Trim(text)).empty();) {
    auto [name, more] = SplitKeyword(text);
    int byte = features_.classes()->MarkByte(std::string(name));
    if (byte < 0) {
      *error = "unknown mark " + std::string(name);
      return false;
    }
    if (byte == kZeroMark) zero = true;
    else marks.push_back(static_cast<char>(byte));
    text = more;
  }
  // An empty marks string stands for no "marks" line, so a line without names must not be accepted
  // as one.
  if (marks.empty() && !zero) {
    *error = "marks need at least one mark name";
    return false;
  }
  // The '0' counts towards the limit: four other marks and '0' are the most that can be combined.
  if (marks.size() + (zero ? 1 : 0) > kMarksMax) {
    *error = "a homonym has at most five marks";
    return false;
  }
  h.marks = zero ? marks + kZeroMark : marks;
  return true;
}

bool CSourceCompiler::StartHomonym(std::string_view rest, int line, std::string* error) {
  if (!rest.empty()) {
    *error = "\"homonym\" takes nothing after it";
    return false;
  }
  // Nothing is checked about the homonym before this one; if it has no translations, Finish
  // reports it.
  draft_->homonyms.push_back({{}, {}, {}, line, {}});
  return true;
}

bool CSourceCompiler::HomonymText(std::string_view keyword, std::string_view rest, int line,
                                  std::string* error) {
  if (classBlocks()) {
    *error = std::string(keyword) + " belongs to the feature layout; a class-block homonym takes marks";
    return false;
  }
  if (draft_->homonyms.empty()) draft_->homonyms.push_back({{}, {}, {}, line, {}});
  Homonym& h = draft_->homonyms.back();
  if (!h.parts.empty()) {
    *error = std::string(keyword) + " must come before the homonym's first tr";
    return false;
  }
  bool isShort = keyword == "short";
  std::string& field = isShort ? h.shortCode : h.note;
  if (!field.empty()) {
    *error = std::string(keyword) + " is given twice";
    return false;
  }
  // Decodes straight into the homonym's field, whose being non-empty also marks it as given. The
  // length is tested after decoding, so an escape such as \x41 counts as one character.
  if (!DecodeText(rest, &field, error) || !CheckPartText(field, isShort ? "a short code" : "a note", error))
    return false;
  if (field.size() > (isShort ? kShortCodeMax : kNoteMax)) {
    *error = isShort ? "a short code has at most 10 characters" : "a note has at most 86 characters";
    return false;
  }
  return true;
}

// Reads what follows the bar of a "tr" line: "fixed", a target paradigm's name or a plain code
// number, then an optional form. Names are looked up before numbers, so a paradigm whose name
// consists of digits wins. Without a written form, "fixed" gets form 0 and the others form 1.
bool CSourceCompiler::ParseTarget(std::string_view target, Translation* t, std::string* error) {
  auto [paradigm, formText] = SplitKeyword(target);
  long form = 1, code = 0;
  if (paradigm == "fixed") {
    code = zelvoldb::kFixedTextCode;
    form = 0;
  } else if (const Paradigm* p = paradigms_.Find(std::string(paradigm))) {
    if (IsSourceClass(p->cls)) {
      *error = "paradigm " + p->name + " is a source paradigm; a translation needs a target one";
      return false;
    }
    code = p->code;
  } else if (!ParseInteger(paradigm, 1, zelvoldb::kFixedTextCode, &code)) {
    *error = "unknown paradigm " + std::string(paradigm);
    return false;
  }
  // The upper limit of 14999 keeps the form within the 16-bit field it is cast to.
  if (!formText.empty() && !ParseInteger(formText, 0, zelvoldb::kFormMax, &form)) {
    *error = "a form is a number 0..14999";
    return false;
  }
  t->code = static_cast<int16_t>(code);
  t->form = static_cast<int16_t>(form);
  return true;
}

bool CSourceCompiler::Translate(std::string_view rest, int line, std::string* error) {
  if (draft_->homonyms.empty()) draft_->homonyms.push_back({{}, {}, {}, line, {}});
  // Starts as fixed text with form 0, which stays in force when the line names no target.
  Translation t{{}, zelvoldb::kFixedTextCode, 0, line};
  size_t bar = rest.rfind('|');
  std::string_view text = rest;
  // The last bar separates text from target unless a quote follows it, in which case the bar
  // belongs to the quoted text. In "a|b" | fixed, with the quotes written, the second bar splits;
  // in "a|b" alone no bar does, and the line becomes fixed text.
  if (bar != std::string_view::npos && rest.find('"', bar) == std::string_view::npos) {
    text = Trim(rest.substr(0, bar));
    if (!ParseTarget(Trim(rest.substr(bar + 1)), &t, error)) return false;
  }
  if (!DecodeText(text, &t.text, error)) return false;
  if (classBlocks()) {
    if (!CheckItemText(t.text, error)) return false;
    draft_->homonyms.back().parts.push_back(std::move(t));
    return true;
  }
  if (!CheckPartText(t.text, "a translation", error)) return false;
  Homonym& h = draft_->homonyms.back();
  size_t stored = t.text.size();
  // The first part also carries the short code and note with their end bytes, so they count
  // against its limit. A short code of 3 and a note of 5 add 3 + 1 + 5 + 1 = 10. A note alone
  // still costs the byte that ends the empty short code, just as JoinText writes it; the two must
  // stay in step.
  if (h.parts.empty() && (!h.shortCode.empty() || !h.note.empty()))
    stored += h.shortCode.size() + 1 + (h.note.empty() ? 0 : h.note.size() + 1);
  if (stored > static_cast<size_t>(zelvoldb::kPartTextMax)) {
    *error = "the translation has " + std::to_string(stored) +
             " characters with its short code and note; at most 86";
    return false;
  }
  h.parts.push_back(std::move(t));
  return true;
}

// Each part is followed by '&', or by '#' if it is the homonym's last: "casa" and "hogar" in one
// homonym and "lar" in the next give "casa&hogar#lar#". A homonym without parts writes nothing.
std::string CSourceCompiler::JoinText(const EntryDraft& draft) {
  std::string text;
  for (const Homonym& h : draft.homonyms) {
    for (size_t i = 0; i < h.parts.size(); ++i) {
      if (i == 0 && !h.marks.empty()) {
        // Marks "AB0" before "casa" become A, B, TAB, 0, casa; without the '0' mark the text
        // follows the TAB directly.
        bool zero = h.marks.back() == kZeroMark;
        text += zero ? h.marks.substr(0, h.marks.size() - 1) : h.marks;
        text += kMarkEnd;
        if (zero) text += kZeroMark;
      }
      if (i == 0 && (!h.shortCode.empty() || !h.note.empty())) {
        text += h.shortCode + kShortCodeEnd;
        if (!h.note.empty()) text += h.note + kNoteEnd;
      }
      text += h.parts[i].text;
      text += i + 1 == h.parts.size() ? '#' : '&';
    }
  }
  return text;
}

void CSourceCompiler::Finish() {
  if (!draft_) return;
  // Takes the draft out and clears the member, so a second call without a new entry does nothing.
  // The move may leave draft.words dangling, so they are not used from here on.
  EntryDraft draft = std::move(*draft_);
  draft_.reset();
  if (draftBroken_) return;
  CompiledEntry compiled;
  bool ok = true;
  // Lets the remaining checks run after a failure, so that several faults of an entry are reported
  // together; the entry is then dropped at the test of ok.
  auto fail = [&](int line, const std::string& message) {
    Report(line, message);
    ok = false;
  };
  if (classBlocks())
    FinishClassCode(draft, fail);
  else if (!draft.features.has(0))
    fail(draft.line, "entry " + draft.headword + " has no class (position 0)");
  else
    for (const FeatureFault& fault : draft.features.Finish(features_)) fail(fault.line, fault.message);
  size_t parts = 0;
  for (const Homonym& h : draft.homonyms) {
    if (h.parts.empty()) fail(h.line, "a homonym without tr");
    // Pairs are added in the order in which JoinText writes the parts, so the pair at an index
    // belongs to the part at that index.
    for (const Translation& t : h.parts) compiled.entry.pairs.push_back({t.code, t.form});
    parts += h.parts.size();
  }
  // With homonyms present but empty, each has been reported above; this message is for an entry
  // that has none at all.
  if (parts == 0 && draft.homonyms.empty()) fail(draft.line, "entry " + draft.headword + " has no translation");
  size_t partsMax = classBlocks() ? kItemsMax : static_cast<size_t>(zelvoldb::kPartsMax);
  if (parts > partsMax)
    fail(draft.line, "entry " + draft.headword + " has " + std::to_string(parts) +
                         " translation parts; at most " + std::to_string(partsMax));
  compiled.entry.text = JoinText(draft);
  if (compiled.entry.text.size() > static_cast<size_t>(zelvoldb::kTextMax))
    fail(draft.line, "the translation text of " + draft.headword + " has " +
                         std::to_string(compiled.entry.text.size()) + " characters; at most 1023");
  if (!ok) return;
  if (classBlocks()) {
    // The entry block carries the code from position 31 on behind the text.
    compiled.entry.code = draft.classCode.Trimmed();
    std::string packed;
    // Position 31 is index 30, so a longer code reaches into the long blocks. Packing here is a
    // trial to measure the result: the packed text is not kept, and the entry stores text and code
    // separately.
    bool longCode = compiled.entry.code.size() > 30;
    if (longCode && (!zelvoldb::PackBlockText(compiled.entry, &packed) || packed.size() > kBlockTextMax)) {
      fail(draft.line, "the code of " + draft.headword +
                           " does not fit the entry block's extension behind its text");
      return;
    }
  }
  // The draft's word views pointed into the draft before it moved: split again.
  std::vector<std::string_view> words = zelvoldb::SplitWords(draft.headword);
  bool gapped = false;
  for (std::string_view word : words) gapped = gapped || zelvoldb::GapMarkerWidth(word) > 0;
  // A gap marker decides first: a headword with one is an expression however many words it has.
  compiled.kind = gapped ? EntryKind::kExpression
                         : words.size() > 1 ? EntryKind::kPhrase : EntryKind::kWord;
  // The words view draft.headword, so the first one is taken before the headword is moved into the
  // entry. The word count includes gap markers.
  compiled.firstWord = words[0];
  compiled.words = static_cast<int>(words.size());
  compiled.entry.headword = std::move(draft.headword);
  if (!classBlocks()) compiled.entry.code = draft.features.Trimmed();
  out_->entries.push_back(std::move(compiled));
}

void CSourceCompiler::FinishClassCode(EntryDraft& draft,
                                      const std::function<void(int, const std::string&)>& fail) {
  // CClassCode::Finish reads both key letters without testing for them, so a missing key must end
  // the work here.
  if (!draft.classCode.hasKey()) {
    fail(draft.line, "entry " + draft.headword + " has no key (key=XY)");
    return;
  }
  std::vector<FeatureFault> faults = draft.classCode.Finish(*features_.classes());
  for (const FeatureFault& fault : faults) fail(fault.line, fault.message);
  // After a fault position 28 may not hold its intended letter, so the checks of the marks would
  // rest on an unreliable code.
  if (!faults.empty()) return;
  // With position 28 '\' the engine reads a '0' right after the marks' TAB as a mark.
  bool zeroAfterTab = draft.classCode.At(28) == '\\';
  // Checks both directions of that rule. Without the '\' a mark '0' would not be read as a mark.
  // With it, mark A and the text "007" would give A, TAB, 007, and the first 0 would be lost to
  // the marks. A homonym without marks has no TAB and is not affected, and one with the mark '0'
  // may have a text beginning with '0'.
  for (const Homonym& h : draft.homonyms) {
    bool zero = !h.marks.empty() && h.marks.back() == kZeroMark;
    if (zero && !zeroAfterTab)
      fail(h.line, "the mark '0' needs position 28 '\\'");
    if (!zero && zeroAfterTab && !h.marks.empty() && !h.parts.empty() &&
        h.parts[0].text.starts_with(kZeroMark))
      fail(h.line, "a translation after marks cannot begin with '0' when position 28 is '\\'");
  }
}

}  // namespace

// May be called several times with the same output to join sources of one dictionary. The compiler
// object keeps references to the arguments and lasts just for this call.
void CompileDictionaryText(const std::string& name, const std::vector<SourceLine>& lines,
                           const CFeatureTable& features, const CParadigmSet& paradigms,
                           CompiledDictionary* out, CDiagnostics* diagnostics) {
  CSourceCompiler(name, features, paradigms, out, diagnostics).Run(lines);
}

void CompileDictionarySource(const std::string& path, const CFeatureTable& features,
                             const CParadigmSet& paradigms, CompiledDictionary* out,
                             CDiagnostics* diagnostics) {
  std::vector<SourceLine> lines;
  std::string error;
  if (!ReadSourceLines(path, &lines, &error)) {
    diagnostics->Error(path, 0, error);
    return;
  }
  CompileDictionaryText(path, lines, features, paradigms, out, diagnostics);
}

}  // namespace dictc
