/*
 * Reads WordNet's verb index and verb data and tells, for an English lemma, which kind of subject
 * its frames name and whether any of them has an object. Load reads the two files and hands their
 * text to Parse, which fills two maps: senses_ from a lemma to its synset offsets, and synsets_
 * from an offset to its words and frames. Find joins the two by offset and lets the leading senses
 * vote on the subject. Parsing stops at the first malformed line with an error that gives the file
 * and line number, so Find is meant to be used after a successful parse.
 */
#include "tools/verb_letters/verb_frames.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "tools/dictc/source_text.h"

namespace verb_letters {

namespace {

using dictc::ReadFile;

// The senses that decide the subject kind: the tagged ones, at most three.
constexpr int kDecidingSenses = 3;
// The vote a kind needs: the first sense's, or the next two senses' together.
constexpr int kVoteNeeded = 3;

// The cast matters: tolower is undefined for negative values, which a plain char above 127 may
// have.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Takes the text only if the whole of it is a number: "1x" fails because one character is used of
// two. The catch covers text without digits and values too large for a long.
bool Number(const std::string& text, int base, long* out) {
  if (text.empty()) return false;
  size_t used = 0;
  try {
    *out = std::stol(text, &used, base);
  } catch (...) {
    return false;
  }
  return used == text.size() && *out >= 0;
}

}  // namespace

// The frames listed have a thing, or "it", as subject; the others from 2 to 33 have a person. A
// number outside 1 to 35 names no kind and so cannot sway the vote.
SubjectKind FrameSubject(int frame) {
  switch (frame) {
    case 1: case 3: case 4: case 5: case 6: case 10: case 11: case 12: case 23: case 34: case 35:
      return SubjectKind::kThing;
    default:
      return frame >= 2 && frame <= 33 ? SubjectKind::kPerson : SubjectKind::kNone;
  }
}

// Independent of the subject kind: frames 10 and 11, for example, have a thing as subject and an
// object as well.
bool FrameHasObject(int frame) {
  switch (frame) {
    case 5: case 8: case 9: case 10: case 11: case 14: case 15: case 16: case 17: case 18: case 19:
    case 20: case 21: case 24: case 25: case 30: case 31:
      return true;
    default:
      return false;
  }
}

bool CVerbFrames::Load(const std::string& dir, std::string* error) {
  std::string index, data;
  if (!ReadFile(dir + "/index.verb", &index, error) || !ReadFile(dir + "/data.verb", &data, error)) return false;
  return Parse(index, data, error);
}

bool CVerbFrames::Parse(const std::string& indexText, const std::string& dataText, std::string* error) {
  // Both files open with a licence whose lines start with blanks.
  std::istringstream index(indexText);
  // Skipped lines are counted too, so the number in a message is the line's place in the file.
  int number = 0;
  for (std::string line; std::getline(index, line);) {
    ++number;
    if (line.empty() || line[0] == ' ') continue;
    std::istringstream in(line);
    std::string lemma, pos, synsetCount, pointerCount;
    in >> lemma >> pos >> synsetCount >> pointerCount;
    long synsets = 0, pointers = 0;
    if (pos != "v" || !Number(synsetCount, 10, &synsets) || !Number(pointerCount, 10, &pointers))
      return (*error = "index.verb:" + std::to_string(number) + ": not an index line", false);
    std::string field;
    // Steps over the pointer symbols, whose number varies. In "open v 2 2 @ ~ 2 2 00000300
    // 00000301" the second 2 announces "@ ~"; then come the sense count, the tagged count and the
    // offsets.
    for (long i = 0; i < pointers; ++i) in >> field;
    long senses = 0, tagged = 0;
    std::string sensesText, taggedText;
    in >> sensesText >> taggedText;
    if (!Number(sensesText, 10, &senses) || !Number(taggedText, 10, &tagged))
      return (*error = "index.verb:" + std::to_string(number) + ": no sense counts", false);
    Lemma& entry = senses_[Lower(lemma)];
    entry.tagged = static_cast<int>(tagged);
    // The offsets keep their order in the line, which is the rank of the senses that Find votes
    // by.
    for (long offset = 0; in >> field && Number(field, 10, &offset);) entry.synsets.push_back(offset);
    if (entry.synsets.empty())
      return (*error = "index.verb:" + std::to_string(number) + ": no synsets", false);
  }
  std::istringstream data(dataText);
  number = 0;
  for (std::string line; std::getline(data, line);) {
    ++number;
    if (line.empty() || line[0] == ' ') continue;
    // The gloss is free text; cutting it first keeps its words from being read as fields.
    if (const size_t gloss = line.find(" | "); gloss != std::string::npos) line.resize(gloss);
    std::istringstream in(line);
    const auto fail = [&](const std::string& why) {
      *error = "data.verb:" + std::to_string(number) + ": " + why;
      return false;
    };
    std::string offsetText, lexFile, type, wordCount;
    in >> offsetText >> lexFile >> type >> wordCount;
    long offset = 0, words = 0;
    // The word count is hexadecimal, unlike the pointer and frame counts: "0a" is ten words.
    if (!Number(offsetText, 10, &offset) || !Number(wordCount, 16, &words) || words == 0)
      return fail("not a synset line");
    Synset synset;
    for (long i = 0; i < words; ++i) {
      std::string word, lexId;
      if (!(in >> word >> lexId)) return fail("fewer words than its count");
      synset.words.push_back(Lower(word));
    }
    std::string pointerCount;
    long pointers = 0;
    if (!(in >> pointerCount) || !Number(pointerCount, 10, &pointers)) return fail("no pointer count");
    // The pointers are not kept, but their four fields have to be read to reach the frames behind
    // them.
    for (long i = 0; i < pointers; ++i) {
      std::string symbol, target, pos, sourceTarget;
      if (!(in >> symbol >> target >> pos >> sourceTarget)) return fail("fewer pointers than its count");
    }
    std::string frameCount;
    long frames = 0;
    // A line that ends here has no frames and is accepted; a count that is there but is no number
    // is an error.
    if (in >> frameCount && !Number(frameCount, 10, &frames)) return fail("no frame count");
    for (long i = 0; i < frames; ++i) {
      std::string plus, frameText, wordText;
      long frame = 0, word = 0;
      if (!(in >> plus >> frameText >> wordText) || plus != "+" || !Number(frameText, 10, &frame) ||
          !Number(wordText, 16, &word))
        return fail("fewer frames than its count");
      synset.frames.emplace_back(static_cast<int>(frame), static_cast<int>(word));
    }
    synsets_[offset] = std::move(synset);
  }
  return true;
}

// Matches the lemma without regard to case; one that is not in the index gives a result with
// `known` unset.
VerbFrames CVerbFrames::Find(const std::string& lemma) const {
  VerbFrames out;
  const auto found = senses_.find(Lower(lemma));
  if (found == senses_.end()) return out;
  out.known = true;
  // Each deciding sense votes by its rank (3, 2, 1) for the kind all its
  // frames name; a sense with frames of both kinds does not vote.
  const int deciding = std::clamp(found->second.tagged, 1, kDecidingSenses);
  // Above zero speaks for a person, below zero for a thing. A lemma without tagged senses still
  // lets its first sense vote, which alone reaches 3.
  int vote = 0;
  // Goes through all senses, not just the deciding ones, because an object frame in any of them
  // counts.
  for (size_t sense = 0; sense < found->second.synsets.size(); ++sense) {
    const auto synset = synsets_.find(found->second.synsets[sense]);
    if (synset == synsets_.end()) continue;
    const auto& words = synset->second.words;
    // Frames number the words from 1. If the lemma is not among the words, the position is one
    // past the list and the frames for the whole synset still apply.
    const int position = static_cast<int>(std::find(words.begin(), words.end(), Lower(lemma)) - words.begin()) + 1;
    bool person = false, thing = false;
    for (const auto& [frame, word] : synset->second.frames) {
      if (word != 0 && word != position) continue;
      out.objectFrame = out.objectFrame || FrameHasObject(frame);
      person = person || FrameSubject(frame) == SubjectKind::kPerson;
      thing = thing || FrameSubject(frame) == SubjectKind::kThing;
    }
    // Equal flags mean both kinds or neither, and such a sense is silent. The later ones keep
    // their own weight: with the first silent, two for a person give 2 + 1 = 3, just enough.
    if (static_cast<int>(sense) < deciding && person != thing)
      vote += (person ? 1 : -1) * (kDecidingSenses - static_cast<int>(sense));
  }
  if (vote >= kVoteNeeded) out.subject = SubjectKind::kPerson;
  if (vote <= -kVoteNeeded) out.subject = SubjectKind::kThing;
  return out;
}

}  // namespace verb_letters
