// The sentence frames of the English verbs in WordNet's verb database
// (index.verb and data.verb of the package wordnet-base): for a verb, the
// kind of subject its frequent senses take and whether any sense takes an
// object.
//
// index.verb gives a lemma's synsets in sense order (the most frequent
// first) and the number of senses seen in the tagged corpus; a data.verb
// line gives a synset's words and its frames ("+ 08 00": frame 8 for every
// word, "+ 02 03": frame 2 for the synset's third word only).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace verb_letters {

enum class SubjectKind { kNone, kPerson, kThing };

struct VerbFrames {
  SubjectKind subject = SubjectKind::kNone;  // the frequent senses' vote; kNone without a clear one
  bool objectFrame = false;                  // some sense has a frame with an object
  bool known = false;                        // the lemma is in the index
};

class CVerbFrames {
 public:
  // Reads DIR/index.verb and DIR/data.verb.
  bool Load(const std::string& dir, std::string* error);
  // The two files' texts; errors name the file and line.
  bool Parse(const std::string& indexText, const std::string& dataText, std::string* error);

  // The frames of an English verb (lower case, words joined by '_').
  VerbFrames Find(const std::string& lemma) const;
  size_t lemmas() const { return senses_.size(); }

 private:
  struct Synset {
    std::vector<std::string> words;           // lower case
    std::vector<std::pair<int, int>> frames;  // frame, word (0: all)
  };
  struct Lemma {
    std::vector<long> synsets;  // in sense order
    int tagged = 0;             // senses seen in the tagged corpus
  };
  std::map<std::string, Lemma> senses_;
  std::map<long, Synset> synsets_;
};

// The subject a frame names: a person ("Somebody ----s"), a thing
// ("Something ----s", "It ----s that CLAUSE", a body part), or none for an
// unknown frame number.
SubjectKind FrameSubject(int frame);
// True for a frame with a direct object ("Somebody ----s something").
bool FrameHasObject(int frame);

}  // namespace verb_letters
