// Articles and modifier places on noun groups already in Spanish order,
// built from the record notation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/articles.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

// Builds short sentences from the record notation, runs the article and modifier rules on a word
// range of them, and compares what the rules leave behind in the word records. Build replaces the
// engine's sentence, the rule under test then edits it in place, and Texts and Mark read the
// result back. Because the rules rewrite the words, a sentence is built anew for each table case.
// Words count from 1, so the first string of a list is word 1, and a and b name the first and last
// word of the group.
class ArticlesTest : public FormEngineTest {
 protected:
  // Can be called several times in one test: the builder works on the fixture's one engine, and
  // the later sentence takes the place of the earlier one.
  void Build(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
  }
  // Shows stems without endings: "bonit/601/2" reads back as "bonit#", since paradigm and form
  // number are kept outside the translation. A word without text still shows its closing '#', so
  // "# | la\x01casa#" is a silent determiner followed by the noun with its article glued on by the
  // byte 0x01.
  std::string Texts() const {
    std::string out;
    for (int i = 1; i <= engine_->wordCount; ++i) out += std::string(i > 1 ? " | " : "") + Word(i).translation;
    return out;
  }
  // Code positions count from 1 while the array counts from 0, hence the minus 1. The cast keeps
  // bytes above 0x7F from comparing as negative numbers.
  unsigned char Mark(int i) const { return static_cast<unsigned char>(Word(i).code[kPosArticleMark - 1]); }
};

// Number 'e' is the singular and 'm' the plural, while gender 'm' is the masculine, so the pair
// 'm', 'm' asks for "unos". The expected article includes its trailing blank. A case may start at
// a = 2 to put a word in front of the group that the rule has to notice.
struct IndefiniteCase {
  const char* name;
  std::vector<std::string> words;
  int a, b;
  char gender, number;
  const char* article;
  char mark;  // the head's article mark after the call
};

TEST_F(ArticlesTest, IndefiniteArticleByDeterminerMarkAndCountability) {
  // The head's mark goes in through 1341= and may come out changed: a countable head with 1341=0
  // yields "el " and mark 'N', whereas the undecided head without 1210= yields no article and
  // keeps '0'. Literals such as "polic\xA1" "a/451/1" are split on purpose: a hex escape takes in
  // every hex digit that follows, so an 'a' directly behind it would become part of the escape.
  const IndefiniteCase cases[] = {
      {"'q' head takes la", {"t0 4=e | un", "n0 3=q | polic\xA1" "a/451/1"}, 1, 2, 'f', 'e', "la ", 'N'},
      {"'q' head in the plural", {"n0 3=q | polic\xA1" "a/451/2"}, 1, 1, 'f', 'm', "las ", 'N'},
      {"countable head alone", {"n0 1210=1 1341=0 | libro/301/1"}, 1, 1, 'm', 'e', "el ", 'N'},
      {"countable head, feminine plural", {"n0 1210=0x05 1341=0 | casa/451/2"}, 1, 1, 'f', 'm', "las ", 'N'},
      {"English a before a countable head", {"t0 4=e | un", "n0 1210=1 | libro/301/1"}, 1, 2, 'm', 'e', "un ", 'N'},
      {"English a, feminine", {"t0 4=e | un", "n0 1210=1 | casa/451/1"}, 1, 2, 'f', 'e', "una ", 'N'},
      {"plural head marked i", {"n0 1341=i | libro/301/2"}, 1, 1, 'm', 'm', "unos ", 'i'},
      {"plural feminine head marked i", {"n0 1341=i | casa/451/2"}, 1, 1, 'f', 'm', "unas ", 'i'},
      {"mark X after a quantifier", {"s0 | muchos", "n0 1341=X | libro/301/2"}, 1, 2, 'm', 'm', "", 'S'},
      {"mark X alone", {"n0 1341=X | libro/301/2"}, 1, 1, 'm', 'm', "", 'X'},
      {"wh-word before the group", {"jw | qu\x82", "n0 1341=d | libro/301/1"}, 2, 2, 'm', 'e', "", 'd'},
      {"wh-word and mark N", {"jw | qu\x82", "n0 1341=N | libro/301/1"}, 2, 2, 'm', 'e', "el ", 'N'},
      {"no determiner, undecided mark", {"n0 1341=0 | libro/301/1"}, 1, 1, 'm', 'e', "", '0'},
      {"object noun marked E", {"n0 1341=E | libro/301/1"}, 1, 1, 'm', 'e', "el ", 'E'},
      {"proper noun marked E: no article", {"n0000m000 1341=E | Zorbak"}, 1, 1, 'm', 'e', "", 'E'},
      {"unknown capitalised word: a name, no article", {"n0 28=N 30=C 1210=1 1341=0 | KDevelop"}, 1, 1, 'm', 'e', "",
       '0'},
      {"unknown capitalised word after the", {"t0 | el", "n0 28=N 30=C 1210=1 | FAI"}, 1, 2, 'm', 'e', "el ", 'N'},
      {"month alone after a preposition", {"n00ec000o 6=0xA1 7=t 1210=0xA1 1341=E | mayo/301/1"}, 1, 1, 'm', 'e', "", 'E'},
      {"month and year after a preposition", {"n00ec000o 6=0x04 7=t 1210=0x04 1341=E | mayo/301/1"}, 1, 1, 'm', 'e', "", 'E'},
      {"month and year after the", {"t0 | el", "n00ec000o 6=0x04 7=t 1210=0x04 1341=d | mayo/301/1"}, 1, 2, 'm', 'e', "el ", 'd'},
  };
  for (const IndefiniteCase& c : cases) {
    Build(c.words);
    // Starts as "x" so that an expected empty article proves that the rule cleared the buffer. The
    // longest results, "unos " and "unas ", need 6 of the 8 bytes.
    char buffer[8] = "x";
    ChooseIndefiniteArticle(engine_, int16_t(c.a), int16_t(c.b), c.gender, c.number, buffer);
    EXPECT_STREQ(buffer, c.article) << c.name;
    EXPECT_EQ(Mark(c.b), static_cast<unsigned char>(c.mark)) << c.name;
  }
}

// The effect checked is on word 1, not on the returned article: "uno" in front of a feminine head
// marked 'q' is rewritten to "una#".
TEST_F(ArticlesTest, QuantifierBeforeAnArticleNounBecomesUna) {
  Build({"s3 | uno", "n0 3=q | polic\xA1" "a/451/1"});
  char buffer[8];
  ChooseIndefiniteArticle(engine_, 1, 2, 'f', 'e', buffer);
  EXPECT_STREQ(Word(1).translation, "una#");
}

// Unlike in IndefiniteCase, article is an input here, the text the caller has already chosen; the
// rule may replace it. The expected results are texts, the whole sentence after the moves, and
// flags.
struct DefiniteCase {
  const char* name;
  std::vector<std::string> words;
  int a, b;
  char gender, number;
  const char* article;
  const char* texts;
  int32_t flags;
};

TEST_F(ArticlesTest, ModifierRunsAndTheArticlePlaced) {
  // In the first case words 2 and 3, "más" and "bonit", go behind the noun together, and the noun
  // takes "la ". The superlative case passes "una " yet expects "la", so the rule overrides its
  // input there. With two separate runs the default order is reversed: gran, roj, pelot becomes
  // pelot, roj, gran.
  const DefiniteCase cases[] = {
      {"comparative moves with its adjective", {"t0", "d0 | m\xA0s", "a0 | bonit/601/2", "n0 | casa/451/1"}, 1, 4,
       'f', 'e', "la ", "# | la\x01" "casa# | m\xA0s# | bonit#", 0},
      {"participle gets que", {"t0", "e0 | cans/903/10", "n0 | hombre/301/1"}, 1, 3, 'm', 'e', "el ",
       "# | el\x01hombre# | que\x01" "cans#", kArticleQueAdded},
      {"superlative takes the definite article", {"t0 4=e", "a0 9=s | bonit/601/2", "n0 | casa/451/1"}, 1, 3, 'f',
       'e', "una ", "# | la\x01" "casa# | bonit#", 0},
      {"superlative after a the that has its own article", {"t0 4=t | la", "a0 9=s | bonit/601/2", "n0 | casa/451/1"},
       1, 3, 'f', 'e', "", "la# | casa# | bonit#", 0},
      // English "a" that prints its own "un" keeps the group to one article.
      {"an a with its own un takes no second one", {"t0 4=e | un/724/1", "n0 1210=1 | libro/301/1"}, 1, 2, 'm',
       'e', "un ", "un# | libro#", 0},
      {"an a with no text of its own takes the article", {"t0 4=e", "n0 1210=1 | casa/451/1"}, 1, 2, 'f', 'e',
       "una ", "# | una\x01" "casa#", 0},
      {"adverb of kind p behind the head", {"d0 1160=p | ya", "n0 | libro/301/1"}, 1, 2, 'm', 'e', "",
       "libro# | ya#", 0},
      {"head variants of both genders", {"n0 | libro/301/1 ; casa/451/1"}, 1, 1, 'm', 'e', "el ",
       "el\x01libro#la\x01" "casa#", 0},
      {"noun of the chain after de", {"n0 | mesa/451/1", "n0 5=s 1341=N | de\x01libro/301/1 ; de\x01" "casa/451/1"},
       1, 2, 'm', 'e', "", "mesa# | de\x01" "el\x01libro#de\x01la\x01" "casa#", 0},
      // A later run goes behind the one moved before it, unless the first
      // run's place is the head itself or the third mark.
      {"two runs behind the head", {"a0 | gran/602/1", "a0 | roj/601/2", "n0 | pelot/451/1"}, 1, 3, 'f', 'e', "la ",
       "la\x01pelot# | roj# | gran#", 0},
      {"a run marked 2 at 1308 right behind the head",
       {"a0 | gran/602/1", "a0 1308=2 | roj/601/2", "n0 | pelot/451/1"}, 1, 3, 'f', 'e', "la ",
       "la\x01pelot# | gran# | roj#", 0},
      {"a run marked 0x1A behind the third mark",
       {"a0 | gran/602/1", "a0 | \x1A\troj/601/2", "n0 | pelot/451/1"}, 1, 3, 'f', 'e', "la ",
       "la\x01pelot# | gran# | \x1A\troj#", 0},
      {"no article before an infinitive noun", {"v0 | habl/903/1"}, 1, 1, 'm', 'e', "el ", "habl#", 0},
      // "take place": "tener lugar" on the verb leaves the noun no text.
      {"no article for a head a phrase took in", {"v0 | t&lugar/906/22", "n0"}, 2, 2, 'm', 'e', "el ",
       "t&lugar# | #", 0},
  };
  for (const DefiniteCase& c : cases) {
    Build(c.words);
    // Reset for each case, so that a bit found afterwards was set by this call; only the
    // participle case expects one.
    int32_t flags = 0;
    // The result is the index just behind the group. Moving words and gluing on articles leaves
    // the word count alone, so a group 1 to 4 gives 5.
    EXPECT_EQ(ChooseDefiniteArticle(engine_, int16_t(c.a), int16_t(c.b), c.gender, c.number, c.article, &flags),
              c.b + 1)
        << c.name;
    EXPECT_EQ(Texts(), c.texts) << c.name;
    EXPECT_EQ(flags, c.flags) << c.name;
  }
}

// A head that takes no article silences the definite article that "the"
// prints itself; an "a" with its own "un" and a head with an article keep it.
TEST_F(ArticlesTest, HeadWithoutArticleSilencesTheDefiniteDeterminer) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    int16_t paradigm;  // of word 1 afterwards
  } cases[] = {
      {"the before lo siguiente", {"t0 | /716/1", "n0 1341=X | lo siguiente"}, kFixedParadigm},
      {"the before a head with an article", {"t0 | /716/1", "n0 1341=N | libro/301/1"}, 716},
      {"a with its own un", {"t0 4=e | un/724/1", "n0 1341=X | hotel/301/1"}, 724},
  };
  for (const auto& c : cases) {
    Build(c.words);
    int32_t flags = 0;
    // The empty article is the same in all three cases, so the outcome depends on the words alone:
    // the head marked X silences "the", the head marked N does not, and "un" stays even before X.
    ChooseDefiniteArticle(engine_, 1, 2, 'm', 'e', "", &flags);
    // Checks the paradigm because the text would not tell: "/716/1" has an empty stem, and its
    // article comes from the paradigm. Silencing therefore shows as 716 replaced by
    // kFixedParadigm.
    EXPECT_EQ(Word(1).paradigms[0], c.paradigm) << c.name;
  }
}

TEST_F(ArticlesTest, PlaceholderTailMovesToTheEndOfTheGroup) {
  // The adjective's tail behind the placeholder bytes goes to both variants of the noun. With 0 as
  // the last argument the placeholder itself is dropped, leaving "botell&de&agua"; with 1, in the
  // next block, it moves along with the tail.
  Build({"a0 1308=5 | llen/601/2 & \x01\x01\x01 & de & agua/551/1", "n0 | botell/451/1 ; jarr/451/1"});
  EXPECT_EQ(MovePlaceholderTails(engine_, 1, 2, 0), 3);
  EXPECT_EQ(Texts(), "llen# | botell&de&agua#jarr&de&agua#");

  Build({"a0 1308=5 | llen/601/2 & \x01\x01\x01 & de", "n0 | botell/451/1"});
  EXPECT_EQ(MovePlaceholderTails(engine_, 1, 2, 1), 3);
  EXPECT_EQ(Texts(), "llen# | botell&\x01\x01\x01&de#");

  // The same adjective without 1308=5 keeps its tail, so the move depends on that mark and not on
  // the placeholder alone.
  Build({"a0 | llen/601/2 & \x01\x01\x01 & de", "n0 | botell/451/1"});
  MovePlaceholderTails(engine_, 1, 2, 0);
  EXPECT_EQ(Texts(), "llen&\x01\x01\x01&de# | botell#");
  // A range whose first word lies behind its last one still returns the last index plus 1, here 2.
  EXPECT_EQ(MovePlaceholderTails(engine_, 2, 1, 0), 2);
}

TEST_F(ArticlesTest, InflectingAdjectiveWords) {
  // Words 3 and 4 are adjectives like word 1 and differ by one code each, 5=p and 37=b, which is
  // enough to exclude them. Word 2 shows that a participle counts as well.
  Build({"a0 | nuev/601/1", "e0 | cans/903/10", "a0 5=p | x", "a0 37=b | x", "n0 | libro/301/1"});
  EXPECT_TRUE(IsInflectingAdjectiveWord(engine_, 1));
  EXPECT_TRUE(IsInflectingAdjectiveWord(engine_, 2));
  EXPECT_FALSE(IsInflectingAdjectiveWord(engine_, 3));
  EXPECT_FALSE(IsInflectingAdjectiveWord(engine_, 4));
  EXPECT_FALSE(IsInflectingAdjectiveWord(engine_, 5));
  // The sentence has five words, so index 9 lies behind its end and must give false.
  EXPECT_FALSE(IsInflectingAdjectiveWord(engine_, 9));
}

}  // namespace
}  // namespace en_es
