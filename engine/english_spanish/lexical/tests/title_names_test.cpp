// Capitalised names beside lower-case title nouns, through the special-
// construction phase with the title-noun rules as its case-mark rule.
#include "engine/english_spanish/lexical/title_names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "testing/lexicon.h"

namespace en_es {
namespace {

class TitleNamesTest : public WindowTest {
 protected:
  std::string Run(const std::string& text) {
    engine_->specialHooks.applyLcClRule = ApplyTitleNounCaseRules;
    Construct(text);
    std::string out;
    for (int k = 1; k <= Count(); ++k)
      out += std::string(Token(k)->tokenText) + "[" + std::string(1, Token(k)->code[0]) + "," + Translation(k) + "] ";
    return out;
  }
};

// Text, and the tokens after the phase: text[category,translation].
TEST_F(TitleNamesTest, names_join_beside_title_nouns) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  struct Case {
    const char* text;
    const char* tokens;
  } cases[] = {
      // a run of capitalised words before the noun, kept as written
      {"the Grand Palace hotel.", "the[t,#] Grand Palace[n,Grand Palace#] hotel[n,hotel#] .[.,.#] "},
      // the run stops where the case letter changes
      {"the GRAND Palace hotel.", "the[t,#] GRAND[a,magn\xA1" "fic#] Palace[n,Palace#] hotel[n,hotel#] .[.,.#] "},
      // a coordinated pair: first word, the conjunction's Spanish, second word
      {"the Hilton and Ritz hotel.", "the[t,#] Hilton[n,Hilton&y&Ritz#] hotel[n,hotel#] .[.,.#] "},
      // a quoted capitalised name after the noun; a lower-case one stays
      {"the hotel \"Grand Palace\".", "the[t,#] hotel[n,hotel#] \"Grand Palace\"[n,\"Grand Palace\"#] .[.,.#] "},
      {"the hotel \"grand palace\".",
       "the[t,#] hotel[n,hotel#] \"[\",\"#] grand[a,magn\xA1" "fic#] palace[n,palacio#] \"[\",\"#] .[.,.#] "},
      // one capitalised word after it joins the noun's translation
      {"the river Thames.", "the[t,#] river[n,r\xA1o&Thames#] .[.,.#] "},
      // not after a comma or a conjunction
      {"the river, Thames.", "the[t,#] river[n,r\xA1o#] ,[,,,#] Thames[0,Thames#] .[.,.#] "},
      {"the river and Thames.", "the[t,#] river[n,r\xA1o#] and[c,y#] Thames[0,Thames#] .[.,.#] "},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.text), c.tokens) << c.text;
}

// A name of 127 characters or more is not joined: the list stays as it was.
TEST_F(TitleNamesTest, a_long_name_is_not_joined) {
  std::string text = "the";
  for (int k = 0; k < 22; ++k) text += " Grand";
  text += " hotel.";
  engine_->specialHooks.applyLcClRule = nullptr;
  Construct(text);
  const std::string before = Texts();
  Run(text);
  EXPECT_EQ(Texts(), before);
}

}  // namespace
}  // namespace en_es
