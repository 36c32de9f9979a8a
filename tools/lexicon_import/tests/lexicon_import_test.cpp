// The importer's steps on small fixtures: the walk of a printed transducer,
// the tag table, paradigm matching against our paradigms, and entries that
// the dictionary compiler takes as they are written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/dictc/dictionary_source.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"
#include "tools/lexicon_import/english_spanish.h"
#include "tools/lexicon_import/entry_letters.h"
#include "tools/lexicon_import/entry_writer.h"
#include "tools/lexicon_import/package_lexicon.h"
#include "tools/lexicon_import/paradigm_match.h"
#include "tools/lexicon_import/tag_table.h"
#include "tools/lexicon_import/transducer_text.h"

namespace {

using namespace lexicon_import;

const std::string kDictionaryDir = ZELVO_SE_DICTIONARY_DIR;

// Section 0: a digit loop (a number pattern) beside "sí"; section 1, the
// larger: "casa" -> "casa<n><f><sg>", "casas" -> "...<pl>", "a b" with a blank.
constexpr char kPrinted[] =
    "0\t1\t1\t1\t0.000000\t\n1\t1\t2\t2\t0.000000\t\n1\t0.000000\n0\t2\ts\ts\t0.000000\t\n"
    "2\t3\t\xC3\xAD\t\xC3\xAD\t0.000000\t\n3\t0.000000\n"
    "--\n"
    "0\t1\tc\tc\t0.000000\t\n1\t2\ta\ta\t0.000000\t\n2\t3\ts\ts\t0.000000\t\n3\t4\ta\ta\t0.000000\t\n"
    "4\t5\t@0@\t<n>\t0.000000\t\n5\t6\t@0@\t<f>\t0.000000\t\n6\t7\t@0@\t<sg>\t0.000000\t\n"
    "4\t8\ts\t<n>\t0.000000\t\n8\t9\t@0@\t<f>\t0.000000\t\n9\t10\t@0@\t<pl>\t0.000000\t\n"
    "0\t11\ta\ta\t0.000000\t\n11\t12\t@_SPACE_@\t@_SPACE_@\t0.000000\t\n12\t13\tb\tb\t0.000000\t\n"
    "13\t14\t@0@\t<adv>\t0.000000\t\n7\t0.000000\n10\t0.000000\n14\t0.000000\n";

std::vector<std::pair<std::string, std::string>> WalkAll(const std::string& text, int section) {
  CTransducer t;
  std::string error;
  EXPECT_TRUE(t.Parse(text, section, &error)) << error;
  std::vector<std::pair<std::string, std::string>> paths;
  t.Walk([&](const std::string& a, const std::string& b) { paths.emplace_back(a, b); });
  std::sort(paths.begin(), paths.end());
  return paths;
}

TEST(LexiconImportTransducer, WalksTheLargestSectionsPaths) {
  const auto paths = WalkAll(kPrinted, -1);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"a b", "a b<adv>"}, {"casa", "casa<n><f><sg>"}, {"casas", "casa<n><f><pl>"}};
  EXPECT_EQ(paths, expected);
}

TEST(LexiconImportTransducer, LeavesOutPathsThroughCycles) {
  const auto paths = WalkAll(kPrinted, 0);
  ASSERT_EQ(paths.size(), 1u);  // the endless digit family is gone, "sí" stays
  EXPECT_EQ(paths[0].first, "s\xC3\xAD");
}

TEST(LexiconImportTransducer, RefusesMalformedLines) {
  CTransducer t;
  std::string error;
  EXPECT_FALSE(t.Parse("0\t1\ta\n", -1, &error));
  EXPECT_FALSE(t.Parse("x\t1\ta\ta\t0\n", -1, &error));
}

TEST(LexiconImportAnalyses, JoinsAndQueuesAreNotTaken) {
  struct Case {
    const char* text;
    bool ok;
    const char* lemma;
    size_t tags;
  };
  const Case cases[] = {
      {"casa<n><f><sg>", true, "casa", 3},
      {"comer<vblex><inf>+lo<prn><enc><p3><nt>", false, "", 0},
      {"ver<vblex><pis><p1><pl># con mis propios ojos", false, "", 0},
      {"pavo real<n><m><pl>", true, "pavo real", 3},
      {"<n>", false, "", 0},
  };
  for (const Case& c : cases) {
    const Analysis a = ParseAnalysis(c.text);
    EXPECT_EQ(a.ok, c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(a.lemma, c.lemma) << c.text;
    EXPECT_EQ(a.tags.size(), c.tags) << c.text;
  }
}

class LexiconImportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tags_ = new CTagTable;
    paradigms_ = new dictc::CParadigmSet;
    std::string error;
    ASSERT_TRUE(tags_->Load(std::string(ZELVO_SE_IMPORT_DIR) + "/tags.txt", &error)) << error;
    dictc::CDiagnostics diagnostics;
    paradigms_->Load(
        std::vector<std::string>{kDictionaryDir + "/paradigm_header.txt", kDictionaryDir + "/paradigms_spanish.txt",
                                 kDictionaryDir + "/paradigms_english.txt"},
        &diagnostics);
    ASSERT_TRUE(diagnostics.ok()) << diagnostics.messages().front();
  }
  static void TearDownTestSuite() {
    delete tags_;
    delete paradigms_;
  }

  // The number of entries the written source compiles to; a source that does
  // not compile cleanly fails the test.
  static size_t CompiledEntries(const std::string& text, const std::string& name) {
    const std::string source = testing::TempDir() + name;
    std::ofstream(source) << text;
    dictc::CDiagnostics diagnostics;
    dictc::CFeatureTable features;
    EXPECT_TRUE(features.Load(kDictionaryDir + "/catalogue.txt", &diagnostics));
    dictc::CompiledDictionary compiled;
    dictc::CompileDictionarySource(source, features, *paradigms_, &compiled, &diagnostics);
    EXPECT_TRUE(diagnostics.ok()) << diagnostics.messages().front();
    std::remove(source.c_str());
    return compiled.entries.size();
  }

  // The paradigm the forms (surface, tags after the class) choose.
  static ParadigmMatch Match(const std::string& lemma, const std::string& formClass,
                             const std::vector<std::pair<std::string, std::vector<std::string>>>& forms,
                             dictc::ParadigmClass cls) {
    ListedForms listed;
    for (const auto& [surface, tags] : forms)
      for (const FormKey& key : tags_->KeysOf(formClass, tags)) listed[key].insert(surface);
    std::vector<const dictc::Paradigm*> candidates;
    for (const dictc::Paradigm& p : paradigms_->paradigms())
      if (p.cls == cls && !tags_->IsReserved(formClass, p.name)) candidates.push_back(&p);
    return MatchParadigm(lemma, listed, candidates, tags_->FormsOf(formClass));
  }

  static CTagTable* tags_;
  static dictc::CParadigmSet* paradigms_;
};

CTagTable* LexiconImportTest::tags_ = nullptr;
dictc::CParadigmSet* LexiconImportTest::paradigms_ = nullptr;

TEST_F(LexiconImportTest, TagTableGivesFormKeys) {
  const CTagTable::ClassRule* rule = tags_->ClassOf({"vblex", "pron", "inf"});
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->name, "verb");
  EXPECT_EQ(rule->extras, std::vector<std::string>{"pronominal"});
  ASSERT_NE(tags_->ClassOf({"np", "ant"}), nullptr);
  EXPECT_EQ(tags_->ClassOf({"np", "ant"})->name, "");  // skipped: the names table's
  EXPECT_EQ(tags_->ClassOf({"zz"}), nullptr);
  // "mf" stands for both genders: forms 1 and 2 of an adjective.
  const std::vector<FormKey> keys = tags_->KeysOf("adjective", {"mf", "sg"});
  const auto& forms = tags_->FormsOf("adjective");
  EXPECT_EQ(keys, (std::vector<FormKey>{forms.at(2), forms.at(1)}));
  // The gender of a noun is not part of its form.
  EXPECT_EQ(tags_->KeysOf("noun", {"f", "pl"}), std::vector<FormKey>{tags_->FormsOf("noun").at(2)});
  EXPECT_EQ(tags_->FormsOf("verb").at(38), tags_->FormsOf("verb").at(44));  // -ra and -se
}

TEST_F(LexiconImportTest, FormsChooseTheParadigm) {
  using PC = dictc::ParadigmClass;
  struct Case {
    const char* lemma;
    const char* formClass;
    PC cls;
    std::vector<std::pair<std::string, std::vector<std::string>>> forms;
    const char* paradigm;
    const char* stem;
  };
  const Case cases[] = {
      {"llegar",
       "verb",
       PC::kSourceVerb,
       {{"llegar", {"inf"}}, {"llegu\x82", {"ifi", "p1", "sg"}}, {"llego", {"pri", "p1", "sg"}}},
       "llegar",
       "lleg"},
      {"cami\xA2n",
       "noun",
       PC::kSourceNoun,
       {{"cami\xA2n", {"m", "sg"}}, {"camiones", {"m", "pl"}}},
       "masc-on-ones",
       "cami"},
      {"papel", "noun", PC::kSourceNoun, {{"papel", {"m", "sg"}}, {"papeles", {"m", "pl"}}}, "masc-es", "papel"},
      {"city",
       "english-noun",
       PC::kTargetNoun,
       {{"city", {"sg"}}, {"cities", {"pl"}}, {"citys", {"pl"}}},
       "noun-ies",
       "cit"},
      {"go",
       "english-verb",
       PC::kTargetVerb,
       {{"go", {"inf"}}, {"goes", {"pri", "p3", "sg"}}, {"went", {"past"}}, {"gone", {"pp"}}},
       "go",
       ""},
      {"beautiful", "english-adjective", PC::kTargetAdjective, {{"beautiful", {}}}, "adj-more", "beautiful"},
  };
  for (const Case& c : cases) {
    const ParadigmMatch m = Match(c.lemma, c.formClass, c.forms, c.cls);
    ASSERT_NE(m.paradigm, nullptr) << c.lemma;
    EXPECT_TRUE(m.exact) << c.lemma;
    EXPECT_EQ(m.paradigm->name, c.paradigm) << c.lemma;
    EXPECT_EQ(m.stem, c.stem) << c.lemma;
  }
}

TEST_F(LexiconImportTest, FormsNoParadigmGeneratesGetTheNearest) {
  // "acentuar" as the package has it: its future subjunctive misspelt.
  const ParadigmMatch m =
      Match("acentuar", "verb",
            {{"acentuar", {"inf"}}, {"acent\xA3o", {"pri", "p1", "sg"}}, {"acentuarre", {"fts", "p1", "sg"}}},
            dictc::ParadigmClass::kSourceVerb);
  ASSERT_NE(m.paradigm, nullptr);
  EXPECT_FALSE(m.exact);
  EXPECT_EQ(m.paradigm->name, "continuar");
  EXPECT_EQ(m.wrong, 1);
}

// Entries written from a few package lines compile under the catalogue and
// our paradigms; a word of the core dictionary (or a form of one) is not
// written again, nor a verb sharing a finite form with a core verb, a lemma
// of both genders gives two entries, and a pair the analyses contradict none.
TEST_F(LexiconImportTest, WrittenEntriesCompile) {
  CPackageLexicon lexicon(*tags_);
  lexicon.AddPair("casa<n><f>", "house<n>", true);
  lexicon.AddPair("camión<n><m>", "lorry<n>", true);
  lexicon.AddPair("camión<n><m>", "truck<n>", true);
  lexicon.AddPair("llegar<vblex>", "arrive<vblex>", true);
  lexicon.AddPair("quejarse<vblex><pron>", "complain<vblex>", true);
  lexicon.AddPair("hoy<adv>", "today<adv>", true);
  lexicon.AddPair("pavo real<n><m>", "peacock<n>", true);
  lexicon.AddPair("Ucrania<np><loc><f>", "Ukraine<np><loc>", true);
  lexicon.AddPair("rápidamente<adv>", "quickly<adv>", true);
  lexicon.AddPair("león<n>", "lion<n>", true);      // a masculine and a feminine entry
  lexicon.AddPair("acceso<n><f>", "fit<n>", true);  // feminine, analysed masculine only
  lexicon.AddPair("vengar<vblex>", "avenge<vblex>", true);  // "vengo" is venir's

  for (const char* line : {"camión\tcamión<n><m><sg>", "camiones\tcamión<n><m><pl>", "llegar\tllegar<vblex><inf>",
                           "llegué\tllegar<vblex><ifi><p1><sg>", "llego\tllegar<vblex><pri><p1><sg>",
                           "quejar\tquejarse<vblex><pron><inf>", "león\tleón<n><m><sg>", "leones\tleón<n><m><pl>",
                           "leona\tleón<n><f><sg>", "leonas\tleón<n><f><pl>", "acceso\tacceso<n><m><sg>",
                           "vengar\tvengar<vblex><inf>", "vengué\tvengar<vblex><ifi><p1><sg>",
                           "vengo\tvengar<vblex><pri><p1><sg>"}) {
    const std::string text = line;
    lexicon.AddSpanishForm(text.substr(0, text.find('\t')), text.substr(text.find('\t') + 1));
  }
  for (const char* line : {"lorry\tlorry<n><sg>", "lorries\tlorry<n><pl>", "arrive\tarrive<vblex><inf>",
                           "arrived\tarrive<vblex><past>", "arriving\tarrive<vblex><ger>"}) {
    const std::string text = line;
    lexicon.AddEnglishForm(text.substr(0, text.find('\t')), text.substr(text.find('\t') + 1));
  }
  // The core has "casa", the adjective "rápido" (whose form 5 is rápidamente)
  // and the verb "venir".
  const std::string core = testing::TempDir() + "lexicon_import_core.txt";
  std::ofstream(core)
      << "dictionary SE\nentry casa\n  features noun, paradigm fem-s, thing\n  tr house | noun\n"
         "entry r\xC3\xA1pido\n  features adjective, paradigm a-o-a, after-noun\n  tr quick | adj-er-ly\n"
         "entry venir\n  features verb, paradigm venir, intransitive\n  tr \"\" | come\n";
  CoreWords coreWords;
  std::string error;
  ASSERT_TRUE(ReadCoreWords({core}, *paradigms_, &coreWords, &error)) << error;
  CEntryWriter writer(*tags_, *paradigms_, lexicon, coreWords);
  std::ostringstream out, report;
  writer.WriteSpanishEnglish(out, report);
  const std::string text = out.str();
  for (const char* expected :
       {"entry camión\n  features noun, paradigm masc-on-ones, thing\n  tr lorr | noun-ies\n  homonym\n  tr truck | "
        "noun\n",
        "entry llegar\n  features verb, paradigm llegar, transitive\n  tr arriv | verb-e\n",
        "entry quejar\n  features verb, paradigm hablar, pronominal\n", "entry hoy\n  features adverb\n  tr today\n",
        "entry pavo real\n  features noun, thing, masculine-singular, no-noun-paradigm\n",
        "entry león\n  features noun, paradigm masc-on-ones, thing\n  tr lion | noun\n",
        "entry leona\n  features noun, paradigm fem-s, thing\n  tr lion | noun\n",
        "entry Ucrania\n  features noun, no-noun-paradigm, place, geographic, keeps-case, feminine-singular\n"
        "  tr Ukraine | proper\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
  EXPECT_EQ(text.find("entry casa\n"), std::string::npos);
  EXPECT_EQ(text.find("entry rápidamente"), std::string::npos);
  EXPECT_EQ(text.find("entry acceso"), std::string::npos);
  EXPECT_EQ(text.find("entry vengar"), std::string::npos);
  EXPECT_EQ(writer.counts().inCore, 2);
  EXPECT_EQ(writer.counts().shadowingVerbs, 1);

  EXPECT_EQ(CompiledEntries(text, "lexicon_import_out.txt"), 8u);
  std::remove(core.c_str());
}

// Multiwords with an invariable queue are phrase entries whose first word
// inflects: its paradigm from that word's own forms, and an English verb
// phrase inflects its first word before the fixed rest. A verb with only
// its governed preposition or "que" stays the clause rules'.
TEST_F(LexiconImportTest, QueuedMultiwordsBecomePhraseEntries) {
  CPackageLexicon lexicon(*tags_);
  const std::pair<const char*, const char*> pairs[] = {
      {"billete# de avi\xC3\xB3n<n><m>", "plane ticket<n>"},
      {"abuso# de poder<n><m>", "abuse# of power<n>"},
      {"darse# prisa<vblex><pron>", "hurry<vblex>"},
      {"tener# lugar<vblex>", "take# place<vblex>"},
      {"deber# a<vblex>", "owe# to<vblex>"},
      {"seguir# creciendo<vblex>", "keep# growing<vblex>"},
      {"bloquear<vblex>", "blow# out of the water<vblex>"},
      {"bloquear<vblex>", "block<vblex>"},
      {"tener# hambre<vblex>", "be# hungry<vblex>"},  // the core's "tener {1 hambre"
      {"pasar# por aqu\xC3\xAD<vblex>", "be# just passing by<vblex>"},  // "be" without listed forms
  };
  for (const auto& [spanish, english] : pairs) lexicon.AddPair(spanish, english, true);
  lexicon.AddPair("take# place<vblex>", "tener# lugar<vblex>", false);
  for (const char* line : {"billete\tbillete<n><m><sg>", "billetes\tbillete<n><m><pl>", "abuso\tabuso<n><m><sg>",
                           "abusos\tabuso<n><m><pl>", "dar\tdar<vblex><inf>", "doy\tdar<vblex><pri><p1><sg>",
                           "di\tdar<vblex><ifi><p1><sg>", "tener\ttener<vblex><inf>",
                           "tengo\ttener<vblex><pri><p1><sg>", "tuve\ttener<vblex><ifi><p1><sg>",
                           "bloquear\tbloquear<vblex><inf>", "bloqueo\tbloquear<vblex><pri><p1><sg>",
                           "pasar\tpasar<vblex><inf>", "paso\tpasar<vblex><pri><p1><sg>",
                           "pas\xC3\xA9\tpasar<vblex><ifi><p1><sg>"}) {
    const std::string text = line;
    lexicon.AddSpanishForm(text.substr(0, text.find('\t')), text.substr(text.find('\t') + 1));
  }
  for (const char* line : {"take\ttake<vblex><inf>", "takes\ttake<vblex><pri><p3><sg>", "took\ttake<vblex><past>",
                           "taken\ttake<vblex><pp>", "taking\ttake<vblex><ger>"}) {
    const std::string text = line;
    lexicon.AddEnglishForm(text.substr(0, text.find('\t')), text.substr(text.find('\t') + 1));
  }
  CoreWords core;
  core.headwords.insert("tener {1 hambre");
  CEntryWriter writer(*tags_, *paradigms_, lexicon, core);
  std::ostringstream out, report;
  writer.WriteSpanishEnglish(out, report);
  const std::string text = out.str();
  EXPECT_EQ(text.find("entry tener hambre\n"), std::string::npos);
  for (const char* expected :
       {"entry billete de avi\xC3\xB3n\n  features noun, paradigm masc-s, thing, part 1 masc-s\n  tr plane ticket | noun\n",
        "entry abuso de poder\n  features noun, paradigm masc-s, thing, part 1 masc-s\n  tr abuse of power\n",
        "entry dar prisa\n  features verb, paradigm dar, pronominal, part 1 dar\n",
        "entry tener lugar\n  features verb, paradigm tener, transitive, part 1 tener\n  tr \"\" | take\n  tr place\n",
        "entry bloquear\n  features verb, paradigm hablar, transitive\n  tr block | verb\n  homonym\n",
        "entry pasar por aqu\xC3\xAD\n  features verb, paradigm hablar, transitive, part 1 hablar\n  tr \"\" | be\n"
        "  tr just passing by\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin:\n" << text;
  EXPECT_EQ(text.find("entry deber a\n"), std::string::npos);
  EXPECT_EQ(text.find("entry seguir creciendo\n"), std::string::npos);
  EXPECT_EQ(writer.counts().governedPhrases, 2);
  EXPECT_TRUE(lexicon.english().empty());

  EXPECT_EQ(CompiledEntries(text, "lexicon_import_queued.txt"), 6u);
}

// A degree word and an adjective or adverb that the pair's graded
// translations only repeat is the automaton's to grade ("más pronto" would
// hide "más" from it in "lo más pronto posible"); idioms and longer phrases
// stay entries.
TEST_F(LexiconImportTest, DegreePhrasesTheAutomatonGradesAreLeftOut) {
  CPackageLexicon lexicon(*tags_);
  const std::pair<const char*, const char*> pairs[] = {
      {"pronto<adv>", "soon<adv>"},          {"tarde<adv>", "late<adv>"},
      {"feliz<adj><mf>", "happy<adj>"},      {"más pronto<adv>", "sooner<adv>"},
      {"muy pronto<adv>", "very soon<adv>"}, {"más tarde<adv>", "later<adv>"},
      {"más feliz<adj>", "happier<adj>"},    {"bien<adv>", "well<adv>"},
      {"más bien<adv>", "rather<adv>"},      {"más que nunca<adv>", "more than ever<adv>"},
      {"menos pronto<adv>", "less early<adv>"},  // not a graded "soon"
      {"poco pronto<adv>", "too soon<adv>"},     // "poco" grades nothing here
  };
  for (const auto& [spanish, english] : pairs) lexicon.AddPair(spanish, english, true);
  CEntryWriter writer(*tags_, *paradigms_, lexicon, CoreWords{});
  std::ostringstream out, report;
  writer.WriteSpanishEnglish(out, report);
  const std::string text = out.str();
  for (const char* gone : {"entry más pronto\n", "entry muy pronto\n", "entry más tarde\n", "entry más feliz\n"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  for (const char* kept : {"entry pronto\n", "entry más bien\n", "entry más que nunca\n", "entry menos pronto\n",
                           "entry poco pronto\n"})
    EXPECT_NE(text.find(kept), std::string::npos) << kept;
  EXPECT_EQ(writer.counts().gradedPhrases, 4);
}

// A phrase the clause rules build from its words ("tanto como": the adverb
// and the subordinator that opens the clause after it) is left out; a longer
// phrase that starts with it stays an entry.
TEST_F(LexiconImportTest, PhrasesTheClauseRulesBuildAreLeftOut) {
  CPackageLexicon lexicon(*tags_);
  const std::pair<const char*, const char*> pairs[] = {
      {"tanto como<adv>", "as much as<adv>"},
      {"tanto como sea posible<adv>", "as much as possible<adv>"},
  };
  for (const auto& [spanish, english] : pairs) lexicon.AddPair(spanish, english, true);
  CEntryWriter writer(*tags_, *paradigms_, lexicon, CoreWords{});
  std::ostringstream out, report;
  writer.WriteSpanishEnglish(out, report);
  const std::string text = out.str();
  EXPECT_EQ(text.find("entry tanto como\n"), std::string::npos) << text;
  EXPECT_NE(text.find("entry tanto como sea posible\n"), std::string::npos) << text;
  EXPECT_EQ(writer.counts().rulePhrases, 1);
}

// The header may count more forms than the import compares (the verb
// forms past the gerund): a new paradigm leaves them "&".
TEST(LexiconImportPool, FormsPastTheComparedOnesStayMissing) {
  // 64 compared forms (a whole word of bits) and three more in the header.
  CParadigmPool pool("es-verb-", 1, 10, 67);
  FormTable forms(64);
  forms[0] = {"hablar"};
  forms[1] = {"hablo"};
  forms[2] = {"hablado"};
  std::vector<bool> care(forms.size());
  for (size_t f = 0; f < forms.size(); ++f) care[f] = !forms[f].empty();
  size_t ending = 0;
  const CParadigmPool::Entry* p = pool.Find("hablar", 1, forms, care, &ending);
  ASSERT_NE(p, nullptr);
  std::vector<std::string> expected(67, "&");
  expected[0] = "ar";
  expected[1] = "o";
  expected[2] = "ado";
  EXPECT_EQ(p->forms, expected);
  EXPECT_EQ(ending, 2u);
}

// Hand-kept letters reach only the entries whose key leaves their place
// free; the rest is reported, never written.
TEST(LexiconImportEntryLetters, LettersGoWhereTheKeyLeavesThemFree) {
  CEntryLetters letters;
  std::string error;
  ASSERT_TRUE(letters.Parse("# verbs of saying\nsay\tv\t17=b 19=t\nhope\tv\t17=b\nbook\tv\tv.s7=g\n"
                            "caf\\x82\tn\tn.s2=x\nnever\tv\t17=b\n",
                            "letters.txt", &error))
      << error;
  const std::map<char, int> blocks = {{'v', 12}, {'n', 6}};
  struct Case {
    const char* headword;
    const char* key;
    const char* classes;
    std::vector<std::string> items;
    const char* report;  // "" none
  };
  const Case cases[] = {
      {"say", "v0", "v", {"17=b", "19=t"}, ""},
      {"hope", "g0", "vn", {}, "hope\tvn\tletters 17=b left out: position 17 lies in a short block of the key g0\n"},
      {"book", "n0", "n", {}, "book\tn\tletters v.s7=g left out: the entry has no class v\n"},
      {"caf\x82", "n0", "n", {"n.s2=x"}, ""},
      {"other", "v0", "v", {}, ""},
  };
  for (const Case& c : cases) {
    std::ostringstream report;
    EXPECT_EQ(letters.ItemsFor(c.headword, c.key, c.classes, blocks, report), c.items) << c.headword;
    EXPECT_EQ(report.str(), c.report) << c.headword;
  }
  std::ostringstream unused;
  letters.ReportUnused(unused);
  EXPECT_EQ(unused.str(), "never\t-\tletters left out: no imported entry\n");

  for (const char* bad : {"say\t17=b\n", "say\tvn\t17=b\n", "say\tv\t17\n", "say\tv\t \n"}) {
    CEntryLetters refused;
    std::string why;
    EXPECT_FALSE(refused.Parse(std::string("# c\n") + bad, "letters.txt", &why)) << bad;
    EXPECT_EQ(why.rfind("letters.txt:2: ", 0), 0u) << why;
  }
}

// A pronominal verb's translation takes the reflexive flag on its first
// inflected item, once; the word needs the class v.
TEST(LexiconImportEntryLetters, PronominalVerbsTakeTheReflexiveFlag) {
  CEntryLetters letters;
  std::string error;
  ASSERT_TRUE(letters.Parse("sit\tv\tpronominal\nlie\tv\tpronominal 17=b\n", "letters.txt", &error)) << error;
  EXPECT_TRUE(letters.Pronominal("sit", 'v'));
  EXPECT_FALSE(letters.Pronominal("sit", 'n'));
  EXPECT_FALSE(letters.Pronominal("see", 'v'));
  const std::map<char, int> blocks = {{'v', 12}};
  std::ostringstream report;
  EXPECT_EQ(letters.ItemsFor("lie", "v0", "v", blocks, report), std::vector<std::string>{"17=b"});
  EXPECT_EQ(letters.ItemsFor("sit", "v0", "v", blocks, report), std::vector<std::string>{});
  std::ostringstream unused;
  letters.ReportUnused(unused);
  EXPECT_EQ(report.str() + unused.str(), "");

  std::vector<std::string> lines = {"  homonym", "    tr de", "    tr s | es-verb-86 1", "    tr v | es-verb-3 1"};
  EXPECT_TRUE(AddPronominalFlag(&lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"  homonym", "    tr de", "    tr s | es-verb-86 1001",
                                             "    tr v | es-verb-3 1"}));
  EXPECT_FALSE(AddPronominalFlag(&lines));  // flagged already
  std::vector<std::string> fixed = {"  homonym", "    tr en cuenta"};
  EXPECT_FALSE(AddPronominalFlag(&fixed));

  CEntryLetters refused;
  EXPECT_FALSE(refused.Parse("sit\tn\tpronominal\n", "letters.txt", &error));
  EXPECT_EQ(error, "letters.txt:1: pronominal needs the class v");
}

// marks=NAME,... gives a class's translation group catalogue marks: on its
// "marks" line, or on a new one after "homonym"; at most five marks.
TEST(LexiconImportEntryLetters, MarksGoOnTheClassesGroup) {
  CEntryLetters letters;
  std::string error;
  ASSERT_TRUE(letters.Parse("meet\tv\tdefault=conocer\nmeet\tv\tmarks=reflexive\nmeet\tn\tmarks=unit,plural\n",
                            "letters.txt", &error))
      << error;
  EXPECT_EQ(letters.Marks("meet", 'v'), std::vector<std::string>{"reflexive"});
  EXPECT_EQ(letters.Marks("meet", 'n'), (std::vector<std::string>{"unit", "plural"}));
  EXPECT_EQ(letters.Marks("meet", 'a'), std::vector<std::string>{});
  EXPECT_EQ(letters.DefaultTranslation("meet", 'v'), "conocer");

  std::vector<std::string> plain = {"  homonym", "    tr conoc | verb-comer 1"};
  EXPECT_TRUE(AddGroupMarks(&plain, {"reflexive"}));
  EXPECT_EQ(plain, (std::vector<std::string>{"  homonym", "    marks reflexive", "    tr conoc | verb-comer 1"}));
  std::vector<std::string> marked = {"  homonym", "    marks noun-group", "    tr reuni\xA2n"};
  EXPECT_TRUE(AddGroupMarks(&marked, {"unit", "plural"}));
  EXPECT_EQ(marked[1], "    marks noun-group unit plural");
  EXPECT_FALSE(AddGroupMarks(&marked, {"a", "b", "c"}));  // six marks
  EXPECT_EQ(marked[1], "    marks noun-group unit plural");
  std::vector<std::string> none = {"    tr de"};
  EXPECT_FALSE(AddGroupMarks(&none, {"reflexive"}));

  CEntryLetters refused;
  EXPECT_FALSE(refused.Parse("meet\tv\tmarks=\n", "letters.txt", &error));
  EXPECT_EQ(error, "letters.txt:1: marks= needs a mark name");
}

// The direction's letters file reads, and its verbs take their letters
// under a key with the verb class.
TEST(LexiconImportEntryLetters, TheDirectionsLettersFileFitsTheVerbKey) {
  CEntryLetters letters;
  std::map<char, int> blocks;
  std::string error;
  ASSERT_TRUE(letters.Load(std::string(ZELVO_ES_IMPORT_DIR) + "/letters.txt", &error)) << error;
  ASSERT_TRUE(ReadShortBlocks(std::string(ZELVO_ES_DICTIONARY_DIR) + "/catalogue.txt", &blocks, &error)) << error;
  EXPECT_EQ(blocks.at('v'), 12);
  std::ostringstream believeReport;
  EXPECT_EQ(letters.ItemsFor("believe", "v0", "v", blocks, believeReport), std::vector<std::string>{"v.s7=b"});
  EXPECT_EQ(believeReport.str(), "");
  // "tell" takes its person object as the indirect one, as "give" does, and
  // is transitive.
  std::ostringstream tellReport;
  EXPECT_EQ(letters.ItemsFor("tell", "v0", "v", blocks, tellReport),
            (std::vector<std::string>{"v.s7=b", "v.s6=f", "v.s9=t"}));
  EXPECT_EQ(tellReport.str(), "");
  // Long-block letters too: "think about" governs "en".
  std::ostringstream thinkReport;
  EXPECT_EQ(letters.ItemsFor("think", "v0", "v", blocks, thinkReport),
            (std::vector<std::string>{"v.s7=b", "v.l2=9H", "v.l4=9H"}));
  EXPECT_EQ(thinkReport.str(), "");
  std::ostringstream sayReport;
  EXPECT_EQ(letters.ItemsFor("say", "v0", "v", blocks, sayReport),
            (std::vector<std::string>{"v.s7=b", "3=m", "v.s1=r", "v.s4=-", "v.s11=-"}));
  EXPECT_EQ(sayReport.str(), "");
  std::ostringstream report;
  EXPECT_EQ(letters.ItemsFor("hope", "g0", "vn", blocks, report), (std::vector<std::string>{"v.s7=g", "v.s2=d"}));
  EXPECT_EQ(report.str(), "");
}

// The tables an English-to-Spanish import reads, from the direction's data.
struct EsImportTables {
  CTagTable tags;
  dictc::CParadigmSet paradigms;
  std::vector<std::pair<std::string, std::string>> keys;

  void Load() {
    const std::string dir = ZELVO_ES_DICTIONARY_DIR;
    std::string error;
    ASSERT_TRUE(tags.Load(std::string(ZELVO_ES_IMPORT_DIR) + "/tags.txt", &error)) << error;
    dictc::CDiagnostics diagnostics;
    paradigms.Load({dir + "/paradigm_header.txt", dir + "/paradigms_english.txt", dir + "/paradigms_spanish.txt"},
                   &diagnostics);
    ASSERT_TRUE(diagnostics.ok()) << diagnostics.messages().front();
    ASSERT_TRUE(ReadClassKeys(dir + "/catalogue.txt", &keys, &error)) << error;
  }
};

// Proper nouns of the English-to-Spanish import: a person's name (first
// name or surname) is a person noun, animate for the personal "a"; a word
// the package has as a place and as a first name stays a place.
TEST(LexiconImportEnglishSpanish, PersonNamesAreMarkedAsPersons) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  const std::pair<const char*, const char*> pairs[] = {
      {"John<np>", "John<np>"},           {"John<np><ant>", "John<np><ant>"},
      {"Smith<np><cog>", "Smith<np><cog><mf>"}, {"London<np><ant>", "London<np><ant>"},
      {"London<np><loc>", "Londres<np><loc><m>"}, {"Acme<np>", "Acme<np>"}};
  for (const auto& [english, spanish] : pairs) import.AddPair(english, spanish);
  for (const char* name : {"John", "Smith", "London", "Acme"})
    for (const char* tag : {"<np>", "<np><ant>", "<np><cog>", "<np><loc>"})
      import.AddEnglishForm(std::string(name) + tag + "<sg>", name);
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  auto features = [&](const std::string& headword) {
    const size_t at = text.find("entry " + headword + "\n");
    if (at == std::string::npos) return std::string("(none)");
    const size_t from = text.find("features", at);
    return text.substr(from, text.find('\n', from) - from);
  };
  EXPECT_NE(features("John").find("n.s4=p"), std::string::npos) << features("John");
  EXPECT_NE(features("Smith").find("n.s4=p"), std::string::npos) << features("Smith");
  EXPECT_NE(features("London").find("n.s6=g"), std::string::npos) << features("London");
  EXPECT_EQ(features("London").find("n.s4=p"), std::string::npos) << features("London");
  // Every name takes no article: 'g' at 9, and 'g' at 7 unless a person.
  EXPECT_NE(features("John").find("n.s6=g"), std::string::npos) << features("John");
  EXPECT_NE(features("London").find("n.s4=g"), std::string::npos) << features("London");
  EXPECT_NE(features("Acme").find("n.s4=g, n.s6=g"), std::string::npos) << features("Acme");
  EXPECT_EQ(text.find("tr London\n"), std::string::npos);
  EXPECT_NE(features("Acme").find("n.s3=\\x1C"), std::string::npos) << features("Acme");
  EXPECT_EQ(features("Acme").find("n.s4=p"), std::string::npos) << features("Acme");
}

// A numeral of several words is left out like the numbers in digits, and
// reported: the number grammar reads "twenty-one" and "five hundred" word
// by word. A numeral of one word stays.
TEST(LexiconImportEnglishSpanish, NumeralsOfSeveralWordsAreLeftOut) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  import.AddPair("twenty<num>", "veinte<num>");
  import.AddPair("twenty-one<num>", "veintiuno<num>");
  import.AddPair("five hundred<num>", "quinientos<num>");
  import.AddPair("21<num>", "21<num>");
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  EXPECT_NE(text.find("entry twenty\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("entry twenty-one"), std::string::npos) << text;
  EXPECT_EQ(text.find("entry five hundred"), std::string::npos) << text;
  EXPECT_EQ(import.counts().numbers, 3);
  EXPECT_NE(report.str().find("twenty-one\th\t"), std::string::npos) << report.str();
}

// A common noun the generator writes capitalised goes before a name of the
// same spelling ("Christian" cristiano, with its plural), and a name whose
// forms come under gender tags only ("Josep" <m><sg>) is still written.
TEST(LexiconImportEnglishSpanish, CommonNounBeforeNameAndGenderedNames) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  import.AddPair("Christian<np><ant>", "Christian<np><ant>");
  import.AddPair("christian<n>", "cristiano<n><m>");
  import.AddPair("Josep<np><ant>", "Josep<np><ant>");
  import.AddEnglishForm("Christian<np><ant><m><sg>", "Christian");
  import.AddEnglishForm("christian<n><sg>", "Christian");
  import.AddEnglishForm("christian<n><pl>", "Christians");
  import.AddEnglishForm("Josep<np><ant><m><sg>", "Josep");
  // A feminine place agrees as one ("Barcelona es hermosa"); a masculine one
  // keeps the fixed text.
  import.AddPair("Barcelona<np><loc>", "Barcelona<np><loc><f>");
  import.AddPair("Peru<np><loc>", "Per\xC3\xBA<np><loc><m>");
  import.AddEnglishForm("Barcelona<np><loc><sg>", "Barcelona");
  import.AddEnglishForm("Peru<np><loc><sg>", "Peru");
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  EXPECT_NE(text.find("entry Christian\n  features key=n0, english n book ending 0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("tr cristiano"), std::string::npos) << text;
  EXPECT_NE(text.find("entry Josep\n  features key=n0, n.s3=\\x1C, n.s4=p, n.s6=g"), std::string::npos) << text;
  EXPECT_NE(text.find("    tr Barcelona | noun-name-fem 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("    tr Per\\xA3\n"), std::string::npos) << text;
  EXPECT_EQ(report.str(), "");
}


// The noun of a noun-or-verb word whose Spanish word inflects is a noun
// group by its paradigm and is not marked; the mark would read as the
// adjective reading after a number, which the lexical stage drops after any
// other word ("the table" lost "mesa"). So does a noun spelled like the
// -ing form of a verb ("meeting" beside "meet"). A noun alone, or one of
// fixed text, keeps the mark.
TEST(LexiconImportEnglishSpanish, NounsBesideAVerbLoseTheNounGroupMark) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  import.AddPair("table<n>", "mesa<n><f>");
  import.AddPair("table<vblex>", "tabular<vblex>");
  import.AddPair("chair<n>", "silla<n><f>");
  import.AddPair("cook<n>", "cocinero<n><m>");
  import.AddPair("cook<vblex>", "cocinar<vblex>");
  import.AddPair("meeting<n>", "junta<n><f>");
  import.AddPair("meet<vblex>", "cumplir<vblex>");
  for (const char* noun : {"table", "chair", "cook", "meeting"}) {
    import.AddEnglishForm(std::string(noun) + "<n><sg>", noun);
    import.AddEnglishForm(std::string(noun) + "<n><pl>", std::string(noun) + "s");
  }
  for (const char* verb : {"table", "cook", "meet"}) {
    const std::string v = verb;
    import.AddEnglishForm(v + "<vblex><inf>", v);
    import.AddEnglishForm(v + "<vblex><pres>", v);
    import.AddEnglishForm(v + "<vblex><pri><p3><sg>", v + "s");
    import.AddEnglishForm(v + "<vblex><past>", v + "d");
    import.AddEnglishForm(v + "<vblex><pp>", v + "d");
    import.AddEnglishForm(v + "<vblex><ger>", v + "ing");
  }
  import.AddSpanishForm("mesa<n><f><sg>", "mesa");
  import.AddSpanishForm("mesa<n><f><pl>", "mesas");
  import.AddSpanishForm("silla<n><f><sg>", "silla");
  import.AddSpanishForm("silla<n><f><pl>", "sillas");
  import.AddSpanishForm("junta<n><f><sg>", "junta");
  import.AddSpanishForm("junta<n><f><pl>", "juntas");
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  auto entry = [&](const std::string& headword) {
    const size_t at = text.find("entry " + headword + "\n");
    if (at == std::string::npos) return std::string("(none)");
    return text.substr(at, text.find("\n\n", at) - at);
  };
  ASSERT_NE(entry("table").find("english v"), std::string::npos) << entry("table");
  EXPECT_NE(entry("table").find("tr mesa | noun-fem-s 1"), std::string::npos) << entry("table");
  EXPECT_EQ(entry("table").find("noun-group"), std::string::npos) << entry("table");
  EXPECT_NE(entry("chair").find("marks noun-group\n    tr silla | noun-fem-s 1"), std::string::npos) << entry("chair");
  EXPECT_NE(entry("cook").find("marks noun-group\n    tr cocinero"), std::string::npos) << entry("cook");
  EXPECT_NE(entry("meeting").find("tr junta | noun-fem-s 1"), std::string::npos) << entry("meeting");
  EXPECT_EQ(entry("meeting").find("noun-group"), std::string::npos) << entry("meeting");
}

// A Spanish adjective of one form for both genders (tagged mf) inflects for
// number: -e, -z to -ces and a consonant + -es ("personas importantes",
// "capaces", "coches azules"); one of two genders keeps its o/a paradigm.
TEST(LexiconImportEnglishSpanish, AdjectivesOfBothGendersTakeTheirPlural) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  const struct {
    const char* english;
    const char* spanish;
    const char* plural;
    const char* item;
  } cases[] = {{"important", "importante", "importantes", "tr important | adj-e 1"},
               {"capable", "capaz", "capaces", "tr capa | adj-z-ces 1"},
               {"happy", "feliz", "felices", "tr feli | adj-z-ces 1"},
               {"blue", "azul", "azules", "tr azul | adj-cons-es 1"},
               {"useful", "\xC3\xBAtil", "\xC3\xBAtiles", "tr \\xA3til | adj-cons-es 1"}};
  for (const auto& c : cases) {
    import.AddPair(std::string(c.english) + "<adj>", std::string(c.spanish) + "<adj>");
    import.AddEnglishForm(std::string(c.english) + "<adj>", c.english);
    import.AddSpanishForm(std::string(c.spanish) + "<adj><mf><sg>", c.spanish);
    import.AddSpanishForm(std::string(c.spanish) + "<adj><mf><pl>", c.plural);
  }
  import.AddPair("new<adj>", "nuevo<adj>");
  import.AddEnglishForm("new<adj>", "new");
  const std::pair<const char*, const char*> nuevo[] = {
      {"<m><sg>", "nuevo"}, {"<f><sg>", "nueva"}, {"<m><pl>", "nuevos"}, {"<f><pl>", "nuevas"}};
  for (const auto& [tags, form] : nuevo) import.AddSpanishForm(std::string("nuevo<adj>") + tags, form);
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  for (const auto& c : cases)
    EXPECT_NE(text.find(std::string("entry ") + c.english + "\n  features key=a0, english a important ending 0\n"
                        "  homonym\n    " + c.item + "\n"),
              std::string::npos)
        << c.english << "\n" << text;
  EXPECT_NE(text.find("tr nuev | adj-o-a 1"), std::string::npos) << text;
}

// A noun spelled like a verb's past or participle ("rose" of "rise",
// "thought" of "think") loses the noun-group mark as an -ing noun does, and
// so does the noun of a word that is an adjective too, inflecting ("key"
// llave beside clave) or of fixed text ("silver" plata beside "de plata",
// which would else be all that is left after "the"); a noun alone keeps it.
TEST(LexiconImportEnglishSpanish, NounsBesideVerbFormsAndAdjectivesLoseTheMark) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  const struct {
    const char* noun;
    const char* spanish;
    bool marked;
  } cases[] = {{"rose", "rosa", false}, {"thought", "idea", false}, {"key", "llave", false},
               {"silver", "plata", false}, {"moon", "luna", true}};
  for (const auto& c : cases) {
    import.AddPair(std::string(c.noun) + "<n>", std::string(c.spanish) + "<n><f>");
    import.AddEnglishForm(std::string(c.noun) + "<n><sg>", c.noun);
    import.AddEnglishForm(std::string(c.noun) + "<n><pl>", std::string(c.noun) + "s");
    import.AddSpanishForm(std::string(c.spanish) + "<n><f><sg>", c.spanish);
    import.AddSpanishForm(std::string(c.spanish) + "<n><f><pl>", std::string(c.spanish) + "s");
  }
  // rise: rose (past), risen; think: thought (past and participle).
  const std::pair<const char*, std::vector<const char*>> verbs[] = {
      {"rise", {"rise", "rise", "rises", "rose", "risen", "rising"}},
      {"think", {"think", "think", "thinks", "thought", "thought", "thinking"}}};
  const char* kTags[] = {"<inf>", "<pres>", "<pri><p3><sg>", "<past>", "<pp>", "<ger>"};
  for (const auto& [verb, forms] : verbs) {
    import.AddPair(std::string(verb) + "<vblex>", "subir<vblex>");
    for (size_t f = 0; f < forms.size(); ++f) import.AddEnglishForm(std::string(verb) + "<vblex>" + kTags[f], forms[f]);
  }
  import.AddPair("key<adj>", "clave<adj>");
  import.AddEnglishForm("key<adj>", "key");
  import.AddSpanishForm("clave<adj><mf><sg>", "clave");
  import.AddSpanishForm("clave<adj><mf><pl>", "claves");
  import.AddPair("silver<adj>", "de plata<adj>");
  import.AddEnglishForm("silver<adj>", "silver");
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  for (const auto& c : cases) {
    const size_t at = text.find(std::string("entry ") + c.noun + "\n");
    ASSERT_NE(at, std::string::npos) << c.noun << "\n" << text;
    const std::string entry = text.substr(at, text.find("\n\n", at) - at);
    EXPECT_NE(entry.find(std::string("tr ") + c.spanish + " | noun-fem-s 1"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("marks noun-group") != std::string::npos, c.marked) << entry;
  }
}

// A feminine noun stressed on its first "a" or "ha" gets the paradigm whose
// nouns take "el" ("el agua", "el hambre", "el \xA0guila"); others keep the
// plain feminine one ("la aldea", "la amiga", "la acci\xA2n", "la casa").
TEST(LexiconImportEnglishSpanish, StressedInitialAGivesTheElParadigm) {
  const struct {
    const char* word;
    bool stressed;
  } cases[] = {{"agua", true},    {"aula", true},   {"arma", true},       {"hambre", true},
               {"\xA0guila", true}, {"h\xA0" "bito", true}, {"ansia", true},  {"aldea", false},
               {"amiga", false},  {"acci\xA2n", false}, {"casa", false}, {"a", false},
               {"harina", false}};
  for (const auto& c : cases) EXPECT_EQ(StressedInitialA(c.word), c.stressed) << c.word;

  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  for (const auto& [english, spanish] : {std::pair<std::string, std::string>{"water", "agua"}, {"village", "aldea"}}) {
    import.AddPair(english + "<n>", spanish + "<n><f>");
    import.AddEnglishForm(english + "<n><sg>", english);
    import.AddEnglishForm(english + "<n><pl>", english + "s");
    import.AddSpanishForm(spanish + "<n><f><sg>", spanish);
    import.AddSpanishForm(spanish + "<n><f><pl>", spanish + "s");
  }
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  EXPECT_NE(out.str().find("tr agua | noun-fem-tonic-a 1"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("tr aldea | noun-fem-s 1"), std::string::npos) << out.str();
}

// A noun pair naming the masculine lemma of a noun of two genders under the
// feminine ("abuelo" <f>) is the generator's feminine ("abuela"); a gender
// the generator lacks for the lemma ("fondo" <f>) gives way to its own, so
// both take their plural. A pronominal verb ("quedarse") is its infinitive
// without "se" with the reflexive flag, in a group with the reflexive mark
// (the clitic for the intransitive use only).
TEST(LexiconImportEnglishSpanish, GenderedNounsAndPronominalVerbsInflect) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  import.AddPair("grandmother<n>", "abuelo<n><f>");
  import.AddPair("floor<n>", "fondo<n><f>");
  import.AddPair("stay<vblex>", "quedarse<vblex><pron>");
  for (const char* english : {"grandmother", "floor"}) {
    import.AddEnglishForm(std::string(english) + "<n><sg>", english);
    import.AddEnglishForm(std::string(english) + "<n><pl>", std::string(english) + "s");
  }
  for (const auto& [tags, form] : {std::pair<const char*, const char*>{"<m><sg>", "abuelo"}, {"<m><pl>", "abuelos"},
                                   {"<f><sg>", "abuela"}, {"<f><pl>", "abuelas"}})
    import.AddSpanishForm(std::string("abuelo<n>") + tags, form);
  import.AddSpanishForm("fondo<n><m><sg>", "fondo");
  import.AddSpanishForm("fondo<n><m><pl>", "fondos");
  for (const auto& [tags, form] : {std::pair<const char*, const char*>{"<inf>", "stay"}, {"<pres>", "stay"},
                                   {"<pres><p3><sg>", "stays"}, {"<past>", "stayed"}, {"<pp>", "stayed"},
                                   {"<ger>", "staying"}})
    import.AddEnglishForm(std::string("stay<vblex>") + tags, form);
  for (const auto& [tags, form] : {std::pair<const char*, const char*>{"<inf>", "quedar"},
                                   {"<pri><p3><sg>", "queda"}, {"<pri><p1><pl>", "quedamos"},
                                   {"<ifi><p1><pl>", "quedamos"}, {"<pp><m><sg>", "quedado"}, {"<ger>", "quedando"}})
    import.AddSpanishForm(std::string("quedarse<vblex><pron>") + tags, form);
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  EXPECT_NE(text.find("tr abuela | noun-fem-s 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("tr fondo | noun-s 1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  homonym\n    marks reflexive\n    tr qued | verb-hablar 1001\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("marks reflexive", text.find("marks reflexive") + 1), std::string::npos) << text;
  EXPECT_EQ(text.find("quedarse"), std::string::npos) << text;
}

// A noun of open gender ("trabajador" <GD>, which the generator writes as
// masculine and feminine) inflects with its masculine forms.
TEST(LexiconImportEnglishSpanish, OpenGenderNounsTakeTheirMasculinePlural) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  import.AddPair("worker<n>", "trabajador<n><GD>");
  import.AddEnglishForm("worker<n><sg>", "worker");
  import.AddEnglishForm("worker<n><pl>", "workers");
  const std::pair<const char*, const char*> forms[] = {{"<m><sg>", "trabajador"},
                                                       {"<m><pl>", "trabajadores"},
                                                       {"<f><sg>", "trabajadora"},
                                                       {"<f><pl>", "trabajadoras"}};
  for (const auto& [tags, form] : forms) import.AddSpanishForm(std::string("trabajador<n>") + tags, form);
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  EXPECT_NE(out.str().find("tr trabajador | "), std::string::npos) << out.str();
  EXPECT_NE(expect.str().find("\ttrabajador\ttrabajadores"), std::string::npos) << expect.str();
}

// "default=LEMMA" in the letters file makes that pair the class's
// translation whatever the package's order ("chair" silla, not the first
// pair c\xA0tedra); a class without the line keeps the first pair, and a
// lemma no pair has changes nothing. "omit" leaves a class out ("food" keeps
// its noun, not the adjective "alimentario").
TEST(LexiconImportEnglishSpanish, DefaultAndOmitLinesChooseTheTranslations) {
  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  CEntryLetters letters;
  std::string error;
  ASSERT_TRUE(letters.Parse("chair\tn\tdefault=silla\nbank\tn\tdefault=nada\nfood\ta\tomit\n", "letters.txt", &error))
      << error;
  EXPECT_EQ(letters.DefaultTranslation("chair", 'n'), "silla");
  EXPECT_EQ(letters.DefaultTranslation("chair", 'v'), "");
  import.SetEntryLetters(&letters, {});
  import.AddPair("food<n>", "comida<n><f>");
  import.AddPair("food<adj>", "alimentario<adj>");
  import.AddEnglishForm("food<n><sg>", "food");
  import.AddEnglishForm("food<n><pl>", "foods");
  import.AddEnglishForm("food<adj>", "food");
  const std::pair<const char*, const char*> pairs[] = {
      {"chair", "c\xC3\xA1" "tedra"}, {"chair", "silla"}, {"chair", "presidencia"}, {"bank", "banco"},
      {"bank", "orilla"},            {"desk", "mesa"},  {"desk", "escritorio"}};
  for (const auto& [english, spanish] : pairs) {
    import.AddPair(std::string(english) + "<n>", std::string(spanish) + "<n><f>");
    import.AddEnglishForm(std::string(english) + "<n><sg>", english);
    import.AddEnglishForm(std::string(english) + "<n><pl>", std::string(english) + "s");
  }
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  auto entry = [&](const std::string& headword) {
    const size_t at = text.find("entry " + headword + "\n");
    return at == std::string::npos ? std::string("(none)") : text.substr(at, text.find("\n\n", at) - at);
  };
  EXPECT_NE(entry("chair").find("tr silla"), std::string::npos) << entry("chair");
  EXPECT_NE(entry("bank").find("tr banco"), std::string::npos) << entry("bank");
  EXPECT_NE(entry("desk").find("tr mesa"), std::string::npos) << entry("desk");
  EXPECT_NE(entry("food").find("features key=n0,"), std::string::npos) << entry("food");
  EXPECT_EQ(entry("food").find("alimentari"), std::string::npos) << entry("food");
}

}  // namespace

// The other spelling of a headword that one word list alone holds takes the
// headword's entry with its forms respelled ("center", "centers" of
// "centre"); a class whose respelled forms the list lacks is left out (the
// verb "centre": "centred" is no American word), and so is a spelling both
// lists hold or one that has an entry of its own.
TEST(LexiconImportEnglishSpanish, OtherSpellingsTakeTheHeadwordsEntry) {
  CSpellingVariants spellings;
  spellings.Parse("center\ncenters\ncentered\ncolor\ncolors\ncatalog\ncatalogue\ntheater\nmeter\nmetre\n",
                  "centre\ncentres\ncentred\ncolour\ncolours\ncatalogue\ntheatre\nmeter\nmetre\n");
  EXPECT_EQ(spellings.VariantOf("centre"), "center");
  EXPECT_EQ(spellings.VariantOf("color"), "colour");
  EXPECT_EQ(spellings.VariantOf("catalogue"), "catalog");  // in both lists
  EXPECT_EQ(spellings.VariantOf("catalog"), "");           // "catalogue" is American too
  EXPECT_EQ(spellings.VariantOf("metre"), "");
  EXPECT_EQ(Respell("colours", "colour", "color"), "colors");
  EXPECT_EQ(Respell("centred", "centre", "center"), "centerd");
  EXPECT_EQ(Respell("cataloguing", "catalogue", "catalog"), "");

  EsImportTables tables;
  ASSERT_NO_FATAL_FAILURE(tables.Load());
  CEnglishSpanishImport import(tables.tags, tables.paradigms, std::move(tables.keys), {});
  import.SetSpellingVariants(&spellings);
  import.AddPair("centre<n>", "centro<n><m>");
  import.AddPair("centre<vblex>", "centrar<vblex>");
  import.AddPair("theatre<n>", "teatro<n><m>");
  import.AddPair("theater<n>", "sala<n><f>");
  for (const auto& [analysis, surface] : std::vector<std::pair<std::string, std::string>>{
           {"centre<n><sg>", "centre"}, {"centre<n><pl>", "centres"}, {"centre<vblex><inf>", "centre"},
           {"centre<vblex><pres>", "centre"}, {"centre<vblex><pri><p3><sg>", "centres"},
           {"centre<vblex><past>", "centred"}, {"centre<vblex><pp>", "centred"}, {"centre<vblex><ger>", "centring"},
           {"theatre<n><sg>", "theatre"}, {"theatre<n><pl>", "theatres"}, {"theater<n><sg>", "theater"},
           {"theater<n><pl>", "theaters"}})
    import.AddEnglishForm(analysis, surface);
  std::ostringstream out, report, expect;
  import.Write(1, out, report, expect);
  const std::string text = out.str();
  const size_t center = text.find("entry center\n");
  ASSERT_NE(center, std::string::npos) << text;
  const std::string entry = text.substr(center, text.find("\nentry", center) - center);
  EXPECT_NE(entry.find("english n book ending 0"), std::string::npos) << entry;
  EXPECT_NE(entry.find("tr centro"), std::string::npos) << entry;
  EXPECT_EQ(entry.find("english v"), std::string::npos) << entry;
  EXPECT_NE(expect.str().find("E\tcenter\tn\tcenter\tcenters\n"), std::string::npos) << expect.str();
  EXPECT_NE(report.str().find("center\tn\tthe other spelling of centre\n"), std::string::npos) << report.str();
  EXPECT_EQ(import.counts().respelled, 1);
  // "theater" has its own pair: it keeps it.
  const size_t theater = text.find("entry theater\n");
  ASSERT_NE(theater, std::string::npos);
  EXPECT_NE(text.substr(theater, 120).find("tr sala"), std::string::npos) << text.substr(theater, 120);
}
