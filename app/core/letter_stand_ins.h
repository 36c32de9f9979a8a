// Letters the engine would not keep inside a word ("ř" of "Dvořák", which
// code page 850 lacks; "ý" of "Kaucký", which it holds but does not count as
// a letter) reach it as stand-in letters: the word in plain Latin letters
// ("Dvorak", "Kaucky"), so the engine reads one word, a name it can
// inflect and put an article before. Each word of the output that is a
// stand-in word (without regard to case; a plural or other ending of up to
// two letters may follow) becomes the word as written again.
//
// A word here is a run of letters (Latin, Greek, Cyrillic). Only a word that
// also has letters the engine keeps gets stand-ins; one with none is left to
// the placeholders (text_placeholders.h). A word written as another's stand-in
// form ("Dvorak" beside "Dvořák") is listed too, so the words of the output
// are given back in the order of the text.
//
// A direction from or to Russian gets no stand-ins. Host text is UTF-16. One table serves one piece of text: Replace it, then
// Restore the engine's translation of the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CLetterStandIns {
 public:
  CLetterStandIns(int16_t sourceLanguage, int16_t targetLanguage)
      : source_(sourceLanguage), target_(targetLanguage) {}

  // The text with the stand-ins; the table holds the words of this text only.
  std::u16string Replace(std::u16string_view text);
  // The translation with the stand-in words put back as written.
  std::u16string Restore(std::u16string_view translation) const;
  // The words that got stand-ins.
  size_t Count() const;

 private:
  struct Word {
    std::u16string engine;    // as sent
    std::u16string original;  // as written
  };
  bool EngineKeeps(char16_t c) const;
  // The word as the engine gets it: in plain letters when it has letters the
  // engine keeps and others it would not.
  std::u16string EngineForm(std::u16string_view word) const;
  // The listed word an output run starts with (the first unused one in text
  // order); nullptr when there is none.
  const Word* Match(std::u16string_view run, std::vector<bool>& used) const;

  int16_t source_;
  int16_t target_;
  std::vector<Word> words_;
};
