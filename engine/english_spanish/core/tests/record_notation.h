// Test builders: word records of a sentence from a compact notation.
//
// One word is one string of blank-separated items, then optionally '|' and
// its translations:
//
//   "v3e0p 1327=b 1210=0xA1 28=\\ src:sat | sentar/601/3 & se/32000/0 ; \xF8\tsentado/430/1"
//
// - The first item is always the code from position 1 ('_' writes a blank;
//   "-" alone keeps the base). The rest of the code is the engine's blank
//   code: positions 1..26 '0', the rest blanks, and a NUL at 1536 as in the
//   records the driver fills.
// - "P=c" writes letter c at position P (1..1536); "P=0xNN" writes the byte
//   NN; "P=_" a blank. Later items win.
// - "src:TEXT" sets the source word.
// - After '|': alternatives separated by ';', the parts of one alternative by
//   '&'. A part is "text/paradigm/form"; without them the part is fixed text
//   (paradigm 32000, form 0). An alternative may begin with its marks and a
//   TAB. Without '|' the word has the empty translation "#" (paradigm 32000).
//
// SentenceBuilder fills words 1..n of an engine, sets the word count and the
// first word, and resets the dummy word (record 0).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {

namespace notation_detail {

inline std::string Trim(const std::string& s) {
  size_t a = 0;
  size_t b = s.size();
  while (a < b && s[a] == ' ') ++a;
  while (b > a && s[b - 1] == ' ') --b;
  return s.substr(a, b - a);
}

inline std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out;
  std::string piece;
  for (char c : s) {
    if (c == by) {
      out.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  out.push_back(piece);
  return out;
}

inline char LetterOf(const std::string& value) {
  if (value == "_") return ' ';
  if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X'))
    return static_cast<char>(std::strtol(value.c_str() + 2, nullptr, 16));
  if (value.size() != 1) throw std::invalid_argument("bad code letter: " + value);
  return value[0];
}

struct Part {
  std::string text;
  int16_t paradigm = 32000;
  int16_t form = 0;
};

// "text/paradigm/form", read from the right so that the text may hold '/'.
inline Part ParsePart(const std::string& item) {
  Part part;
  const size_t second = item.rfind('/');
  const size_t first = second == std::string::npos || second == 0 ? std::string::npos : item.rfind('/', second - 1);
  if (first == std::string::npos) {
    part.text = item;
    return part;
  }
  part.text = item.substr(0, first);
  part.paradigm = static_cast<int16_t>(std::atoi(item.substr(first + 1, second - first - 1).c_str()));
  part.form = static_cast<int16_t>(std::atoi(item.substr(second + 1).c_str()));
  return part;
}

}  // namespace notation_detail

// Writes the translations of the notation (the text after '|') into the record.
inline void SetRecordTranslations(WordRecord* word, const std::string& translations) {
  using namespace notation_detail;
  std::memset(word->paradigms, 0, sizeof word->paradigms);
  std::memset(word->forms, 0, sizeof word->forms);
  std::memset(word->thirdValues, 0, sizeof word->thirdValues);
  std::string text;
  int part = 0;
  const std::string all = Trim(translations);
  if (all.empty()) {
    std::snprintf(word->translation, sizeof word->translation, "#");
    word->paradigms[0] = 32000;
    return;
  }
  int16_t alternative = 0;
  for (const std::string& alt : Split(all, ';')) {
    ++alternative;
    const std::vector<std::string> parts = Split(Trim(alt), '&');
    for (size_t k = 0; k < parts.size() && part < kWordArraySize; ++k, ++part) {
      // Marks and their TAB stay in front of the first part's text.
      const Part p = ParsePart(Trim(parts[k]));
      text += p.text + (k + 1 == parts.size() ? "#" : "&");
      word->paradigms[part] = p.paradigm;
      word->forms[part] = p.form;
      word->thirdValues[part] = alternative;
    }
  }
  std::snprintf(word->translation, sizeof word->translation, "%s", text.c_str());
}

// The record from the notation.
inline void SetRecordFromNotation(CEngine* engine, WordRecord* word, const std::string& notation) {
  using namespace notation_detail;
  InitWordRecord(word);
  std::memcpy(word->code, engine->blankCode, kCodePositions);
  word->code[kCodePositions - 1] = '\0';  // as the driver leaves a record
  const size_t bar = notation.find('|');
  const std::string codePart = notation.substr(0, bar);
  bool first = true;
  for (const std::string& raw : Split(codePart, ' ')) {
    const std::string item = Trim(raw);
    if (item.empty()) continue;
    if (item.compare(0, 4, "src:") == 0) {
      std::snprintf(word->sourceWord, sizeof word->sourceWord, "%s", item.c_str() + 4);
      continue;
    }
    if (first) {
      first = false;
      if (item == "-") continue;
      for (size_t k = 0; k < item.size() && k < size_t(kCodePositions); ++k)
        word->code[k] = item[k] == '_' ? ' ' : item[k];
      continue;
    }
    const size_t eq = item.find('=');
    if (eq == std::string::npos || eq == 0) throw std::invalid_argument("bad code item: " + item);
    const int position = std::atoi(item.substr(0, eq).c_str());
    if (position < 1 || position > kCodePositions) throw std::invalid_argument("bad position: " + item);
    word->code[position - 1] = LetterOf(item.substr(eq + 1));
  }
  SetRecordTranslations(word, bar == std::string::npos ? std::string() : notation.substr(bar + 1));
}

inline void SetWordFromNotation(CEngine* engine, int16_t i, const std::string& notation) {
  SetRecordFromNotation(engine, &engine->words[i], notation);
}

// Words 1..n of the engine's sentence; Build() also sets the count, the
// first word and the dummy word.
class SentenceBuilder {
 public:
  explicit SentenceBuilder(CEngine* engine) : engine_(engine) {}
  SentenceBuilder(CEngine* engine, std::initializer_list<std::string> words) : engine_(engine) {
    for (const std::string& w : words) notes_.push_back(w);
    Build();
  }
  SentenceBuilder& Word(const std::string& notation) {
    notes_.push_back(notation);
    return *this;
  }
  // Fills the records; answers the word count.
  int16_t Build() {
    engine_->firstWord = 1;
    InitWordRecord(&engine_->words[0]);
    std::memcpy(engine_->words[0].code, engine_->blankCode, kCodePositions);
    std::snprintf(engine_->words[0].translation, sizeof engine_->words[0].translation, "#");
    engine_->words[0].paradigms[0] = 32000;
    int16_t i = 0;
    for (const std::string& note : notes_) {
      if (i + 1 >= kWordRecordCount) break;
      ++i;
      SetWordFromNotation(engine_, i, note);
    }
    for (int k = i + 1; k < kWordRecordCount; ++k) InitWordRecord(&engine_->words[k]);
    engine_->wordCount = i;
    return i;
  }

 private:
  CEngine* engine_;
  std::vector<std::string> notes_;
};

// ---- Reading words back -----------------------------------------------------------

// Positions from..to (1-based, inclusive) of word i's record.
inline std::string CodeSpan(const CEngine* engine, int16_t i, int from, int to) {
  return std::string(engine->words[i].code + from - 1, size_t(to - from + 1));
}
inline char CodeLetter(const CEngine* engine, int16_t i, int position) { return engine->words[i].code[position - 1]; }
inline void SetCodeLetter(CEngine* engine, int16_t i, int position, char c) { engine->words[i].code[position - 1] = c; }
inline std::string TranslationOf(const CEngine* engine, int16_t i) { return engine->words[i].translation; }


// ---- Printing a record -------------------------------------------------------------

// Word i the way the notation writes it, for failing tests: the first eight
// code letters, the marks that are set at 28..30 and 1320 as P=c, and the
// parts as text/paradigm/form (bytes below 0x20 or above 0x7E as \xNN; TAB
// as \t).
inline std::string DescribeWord(const CEngine* engine, int16_t i) {
  auto letter = [](unsigned char c) {
    char buf[8];
    if (c == '\t') return std::string("\\t");
    if (c < 0x20 || c > 0x7E) {
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      return std::string(buf);
    }
    return std::string(1, static_cast<char>(c));
  };
  const WordRecord& w = engine->words[i];
  std::string out;
  for (int p = 0; p < 8 && w.code[p] != '\0'; ++p) out += w.code[p] == ' ' ? std::string("_") : letter(w.code[p]);
  for (int p : {28, 29, 30, 1320}) {
    const unsigned char c = static_cast<unsigned char>(w.code[p - 1]);
    if (c != ' ' && c != '\0') out += " " + std::to_string(p) + "=" + letter(c);
  }
  out += " |";
  int part = 0;
  std::string text;
  for (const char* t = w.translation; *t != '\0'; ++t) {
    if (*t == '&' || *t == '#') {
      out += " " + text + "/" + std::to_string(part < kWordArraySize ? w.paradigms[part] : 0) + "/" +
             std::to_string(part < kWordArraySize ? w.forms[part] : 0) + (*t == '#' ? " ;" : " &");
      text.clear();
      ++part;
    } else {
      text += letter(static_cast<unsigned char>(*t));
    }
  }
  return out;
}

// ---- Token lists from the notation -------------------------------------------------

// A token with the notation's code and translations: one homonym per
// alternative (group numbers 1, 2, ...), one variant per part; the source
// word is its source and written text.
inline CToken* TokenFromNotation(CEngine* engine, const std::string& notation) {
  WordRecord word;
  SetRecordFromNotation(engine, &word, notation);
  auto* token = new CToken();
  std::memcpy(token->code, word.code, kCodePositions);
  token->code[kCodePositions] = '\0';
  std::snprintf(token->sourceText, sizeof token->sourceText, "%s", word.sourceWord);
  std::snprintf(token->tokenText, sizeof token->tokenText, "%s", word.sourceWord);
  token->DeleteAll();
  CTranslationList* homonym = nullptr;
  std::string text;
  int part = 0;
  int16_t group = 0;
  for (const char* t = word.translation; *t != '\0'; ++t) {
    if (*t != '&' && *t != '#') {
      text += *t;
      continue;
    }
    if (homonym == nullptr) {
      homonym = new CTranslationList();
      homonym->groupNumber = ++group;
    }
    const int16_t paradigm = part < kWordArraySize ? word.paradigms[part] : kFixedParadigm;
    const int16_t form = part < kWordArraySize ? word.forms[part] : 0;
    homonym->AppendVariant(text.c_str(), paradigm, form);
    text.clear();
    ++part;
    if (*t == '#') {
      token->Append(homonym);
      homonym = nullptr;
    }
  }
  delete homonym;
  return token;
}

// A token list from the notations; the caller makes it the engine's word
// list (ScopedWordList) while the tests run.
inline std::unique_ptr<CWordList> TokenListFromNotation(CEngine* engine, const std::vector<std::string>& notes) {
  auto list = std::make_unique<CWordList>(nullptr, nullptr);
  for (const std::string& note : notes) list->Append(TokenFromNotation(engine, note));
  return list;
}

}  // namespace en_es
