/*
 * Follows text to the engine and back at two levels. The first tests feed CTranslationSink
 * directly with source words and translated bytes and read its UTF-16 output. The others translate
 * through a CDirection bound to a fake engine, whose hook records every run in runs_ and echoes it
 * in angle brackets, so a test sees both what was sent and how the answers were joined. Bind has
 * to come before Translate, and runs_ grows until a test clears it.
 */
#include <algorithm>

#include "app/core/tests/host_fixture.h"
#include "app/core/translation_kernel.h"
#include "app/core/translation_sink.h"

namespace {

// The source language sits in the low 16 bits and the target in the high 16: Dir(2, 1) is
// 0x00010002.
constexpr DWORD Dir(uint16_t source, uint16_t target) { return static_cast<DWORD>(target) << 16 | source; }

// The sink's answer to one piece after the engine reported `words`.
std::u16string Put(DWORD dirId, std::initializer_list<const char*> words, const std::string& piece) {
  CTranslationSink sink(dirId);
  for (const char* word : words) sink.PutSourceWord(word, nullptr);
  sink.PutTranslation(static_cast<uint16_t>(piece.size()), piece.data());
  return sink.GetOutput();
}

TEST(TranslationSink, ConvertsSourceWordsWithTheSourceCodePage) {
  // Bytes inside a reported source word are read in the source code page, the others in the
  // target's. In the nested case the three-byte word covers offsets 1 to 3 of the piece, the
  // shorter word inside it changes nothing, and the 0xE0 on either side stays Ó. In the
  // overlapping case both words claim the middle byte, which must still be converted once.
  struct Case {
    const char* name;
    DWORD dirId;
    std::initializer_list<const char*> words;
    std::string piece;
    std::u16string expected;
  };
  // 0xE0..0xE2 are "рст" in code page 866 and "Óßô" in 850; 0xA4/0xA5 are "ñÑ" in 850 and "де" in 866.
  const Case cases[] = {
      {"target only", kSpanishEnglish, {}, "ni\xA4o", u"niño"},
      {"nested range dropped", Dir(2, 1), {"\xE0\xE1\xE2", "\xE1"}, "\xE0\xE0\xE1\xE2\xE0", u"Ó\u0440\u0441\u0442Ó"},
      {"found in any case", Dir(32, 2), {"Ni\xA4o"}, "NI\xA5O ni\xA4o \xA4", u"NIÑO niño \u0434"},
      {"converts_overlapping_source_words_once", Dir(2, 1), {"\xE0\xE1", "\xE1\xE2"}, "\xE0\xE1\xE2",
       u"\u0440\u0441\u0442"},
      {"every hit of a word", Dir(2, 1), {"\xE0"}, "\xE0x\xE0", u"\u0440x\u0440"},
  };
  for (const Case& c : cases) EXPECT_EQ(Put(c.dirId, c.words, c.piece), c.expected) << c.name;
}

TEST(TranslationSink, MapsThePrivateCodesBack) {
  EXPECT_EQ(Put(kSpanishEnglish, {}, "a\xC1 \xFC\xC8"), u"a\u2026 \u2116\u20AC");
  // 0xDA is the pound sign only with English as the source. The literal is split so that the 5 is
  // not taken as part of the hex escape.
  EXPECT_EQ(Put(kEnglishSpanish, {}, "\xDA" "5"), u"£5");
  EXPECT_NE(Put(kSpanishEnglish, {}, "\xDA"), u"£");
  // From Spanish the pound sign needs no private code: 0x9C is its place in code page 850.
  EXPECT_EQ(Put(kSpanishEnglish, {}, "\x9C"), u"£");
}

TEST(TranslationSink, TakesOnlyTheGivenLengthAndKeepsWordsForLaterPieces) {
  CTranslationSink sink(Dir(2, 1));
  sink.PutSourceWord("\xE0", nullptr);
  // A repeated, null or empty word is accepted without effect.
  sink.PutSourceWord("\xE0", nullptr);
  sink.PutSourceWord(nullptr, nullptr);
  sink.PutSourceWord("", nullptr);
  EXPECT_TRUE(sink.HasSourceWord("\xE0"));
  EXPECT_FALSE(sink.HasSourceWord(""));
  // The length decides, not the terminator: the 0xE0 behind the first two bytes must not show up
  // in the output.
  sink.PutTranslation(2, "ab\xE0");
  sink.PutTranslation(0, "zz");
  // A piece that starts with a zero byte adds nothing, although its length says 5.
  sink.PutTranslation(5, "\0zzzz");
  // The word was reported before three other pieces and still selects the source code page here.
  sink.PutTranslation(1, "\xE0");
  EXPECT_EQ(sink.GetOutput(), u"ab\u0440");
  int32_t flags = 0;
  int16_t length = 0;
  EXPECT_EQ(sink.GetOptionFlags(&flags, 0), S_OK);
  EXPECT_EQ(sink.GetReservedWordLength("x", &length), S_OK);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(length, 0);
  // Starts non-null, so the null checked below proves that the refusal clears the pointer.
  void* out = &flags;
  EXPECT_EQ(sink.QueryInterface(IID_IUnknown, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
}

// The runs the fake engine received; it answers each as "<run>".
HRESULT RecordRun(const char* text, zelvo::ITranslationSink* sink, void* context) {
  static_cast<std::vector<std::string>*>(context)->push_back(text);
  std::string answer = std::string("<") + text + ">";
  return sink->PutTranslation(static_cast<uint16_t>(answer.size()), answer.c_str());
}

// Installs one direction each way between Spanish and English. The hooks of both engines write to
// the same runs_, so runs of two directions line up in the order of the calls.
class DirectionTranslateTest : public HostFixture {
 public:
  // Binds the direction of `prefix` and hooks its engine.
  CDirection* Bind(std::u16string_view prefix) {
    // Init returns at once when the catalogue is already read, so a test may call Bind several
    // times.
    EXPECT_TRUE(kernel_.Init());
    for (int16_t i = 0; i < kernel_.GetCount(); ++i) {
      CDirection* d = kernel_.GetDirection(i);
      if (d->GetPrefix() != prefix) continue;
      EXPECT_TRUE(d->Bind()) << d->GetBindError();
      Export<PFN_FakeSetHook>(EngineFile(prefix), "FakeSetHook")(RecordRun, &runs_);
      return d;
    }
    return nullptr;
  }
  void SetUp() override {
    HostFixture::SetUp();
    InstallProduct();
    InstallDirection(u"SE", kSpanishEnglish, u"SE");
    InstallDirection(u"ES", kEnglishSpanish, u"ES");
  }

  CTranslationKernel kernel_;
  std::vector<std::string> runs_;
};

TEST_F(DirectionTranslateTest, CallsTheEngineOncePerRunAndKeepsTheSeparators) {
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  // Line ends and form feeds are copied to the output and never sent; the empty line between two
  // line ends causes no engine call.
  EXPECT_EQ(se->Translate(u"uno\r\n\r\ndos\f"), u"<uno>\r\n\r\n<dos>\f");
  EXPECT_EQ(runs_, (std::vector<std::string>{"uno", "dos"}));
  runs_.clear();
  EXPECT_EQ(se->Translate(u"\r\n\f\n"), u"\r\n\f\n");
  EXPECT_TRUE(runs_.empty());
  EXPECT_EQ(se->Translate(u""), u"");
  EXPECT_EQ(se->Translate(u"año"), u"<año>");
  EXPECT_EQ(runs_, (std::vector<std::string>{"a\xA4o"}));
}

TEST_F(DirectionTranslateTest, SendsThePrivateCodesTheDirectionNeeds) {
  CDirection* es = Bind(u"ES");
  ASSERT_NE(es, nullptr);
  EXPECT_EQ(es->Translate(u"£…€№"), u"<£…€№>");
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  EXPECT_EQ(se->Translate(u"£…€№"), u"<£…€№>");
  // The pound sign leaves as 0xDA from English and as 0x9C from Spanish; the other three
  // characters use the same codes both ways.
  EXPECT_EQ(runs_, (std::vector<std::string>{"\xDA\xC1\xC8\xFC", "\x9C\xC1\xC8\xFC"}));
}

TEST_F(DirectionTranslateTest, cuts_long_paragraphs_at_a_blank_within_the_engine_limit) {
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  std::u16string text;
  // 8000 words of 4 letters and 7999 blanks make 39999 characters: too long for one run of 32747,
  // short enough for two.
  for (int i = 0; i < 8000; ++i) text += i ? u" abcd" : u"abcd";
  std::u16string translated = se->Translate(text);
  ASSERT_EQ(runs_.size(), 2u);
  EXPECT_LE(runs_[0].size(), 32747u);
  // The blank at the cut belongs to neither run; the output has it again between the two answers.
  EXPECT_EQ(runs_[0] + " " + runs_[1], platform::Utf16ToUtf8(text));
  EXPECT_EQ(translated, u"<" + platform::Utf8ToUtf16(runs_[0]) + u"> <" + platform::Utf8ToUtf16(runs_[1]) + u">");
}

TEST_F(DirectionTranslateTest, passes_what_the_code_page_lacks_through_placeholders) {
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  EXPECT_EQ(se->Translate(u"El perro 🐕 come³.\n“Sí”"), u"<El perro 🐕 come³.>\n<“Sí”>");
  // The piece numbers start at 0 again on the second line, as each paragraph is protected by
  // itself. The blanks around a placeholder exist only in the engine's text.
  EXPECT_EQ(runs_, (std::vector<std::string>{"El perro ZAJQ0X come ZAJQ1X .", "ZAJQ0X S\xA1 ZAJQ1X"}));
  runs_.clear();
  // 6 + 90 = 96 characters, past the 86 the engine keeps of a word.
  const std::u16string path = u"/home/" + std::u16string(90, u'x');
  EXPECT_EQ(se->Translate(u"Ver " + path + u" ya"), u"<Ver " + path + u" ya>");
  EXPECT_EQ(runs_, (std::vector<std::string>{"Ver ZAJQ0X ya"}));
}

TEST_F(DirectionTranslateTest, keeps_the_text_after_a_nul) {
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  // The length is given because the literal would otherwise end at its NUL. The NUL parts the runs
  // as a line end does: 19 units come back as 23, with two pairs of brackets added.
  EXPECT_EQ(se->Translate(std::u16string(u"El perro\0 come pan.", 19)), std::u16string(u"<El perro>\0 <come pan.>", 23));
  EXPECT_EQ(runs_, (std::vector<std::string>{"El perro", "come pan."}));
}

TEST_F(DirectionTranslateTest, keeps_the_layout_of_each_line) {
  // Blanks at either end of a line and wide gaps between sentences stay outside the runs. A tab or
  // several blanks after a sentence end split the run, while a single space does not, so "Tres?
  // Cuatro." is sent as one.
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string translated;
    std::vector<std::string> runs;
  };
  const Case cases[] = {
      {"indentation and a list mark", u"  - El gato.", u"  - <El gato.>", {"El gato."}},
      {"a tab at the start", u"\tHola.", u"\t<Hola.>", {"Hola."}},
      {"a line of blanks", u"a\n   \n\t\nb", u"<a>\n   \n\t\n<b>", {"a", "b"}},
      {"blanks at the end", u"Hola.  ", u"<Hola.>  ", {"Hola."}},
      {"blanks between sentences", u"Uno.   Dos!\tTres? Cuatro.", u"<Uno.>   <Dos!>\t<Tres? Cuatro.>",
       {"Uno.", "Dos!", "Tres? Cuatro."}},
      {"behind a closing quote", u"\"Uno.\"  Dos.", u"<\"Uno.\">  <Dos.>", {"\"Uno.\"", "Dos."}},
      {"blanks inside a sentence", u"El  perro come.", u"<El  perro come.>", {"El  perro come."}},
      {"a dash that opens speech", u"\u2014Hola \u2014dijo.", u"<\u2014Hola \u2014dijo.>",
       {"ZAJQ0X Hola ZAJQ1X dijo."}},
      {"a minus sign", u"-5 grados.", u"<-5 grados.>", {"-5 grados."}},
  };
  for (const Case& c : cases) {
    CDirection* se = Bind(u"SE");
    ASSERT_NE(se, nullptr);
    runs_.clear();
    EXPECT_EQ(se->Translate(c.text), c.translated) << c.name;
    EXPECT_EQ(runs_, c.runs) << c.name;
  }
}

TEST_F(DirectionTranslateTest, cuts_long_paragraphs_at_a_sentence_end_else_a_clause_mark) {
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  struct Case {
    const char* name;
    std::u16string unit;  // repeated, blank-separated, past the engine's limit
    char last;            // what every run but the last ends with
  };
  // The first unit also holds a comma, yet its cuts must fall on the full stop; the second has no
  // sentence end, which leaves the comma as the best place.
  const Case cases[] = {{"sentences", u"El perro come pan, y la nina bebe agua.", '.'},
                        {"clauses", u"el perro come pan, y la nina bebe agua", ','}};
  for (const Case& c : cases) {
    runs_.clear();
    std::u16string text;
    while (text.size() < 70000) text += (text.empty() ? u"" : u" ") + c.unit;
    const std::u16string translated = se->Translate(text);
    // 70000 characters exceed twice the limit, 65494, so two runs cannot hold them.
    ASSERT_GE(runs_.size(), 3u) << c.name;
    std::u16string joined;
    for (size_t i = 0; i < runs_.size(); ++i) {
      EXPECT_LE(runs_[i].size(), 32747u) << c.name;
      if (i + 1 < runs_.size()) {
        EXPECT_EQ(runs_[i].back(), c.last) << c.name << " run " << i;
      }
      joined += (i ? u" <" : u"<") + platform::Utf8ToUtf16(runs_[i]) + u">";
    }
    EXPECT_EQ(translated, joined) << c.name;
  }
}

TEST_F(DirectionTranslateTest, keeps_words_whole_whose_letters_the_engine_lacks) {
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  EXPECT_EQ(se->Translate(u"Kaucký y Dvořák, Kužel. Havířov's"), u"<Kaucký y Dvořák, Kužel. Havířov's>");
  // A letter such as ř goes out as its base letter and not as a placeholder, which would break the
  // name in two. The output still has the original spelling.
  EXPECT_EQ(runs_, (std::vector<std::string>{"Kaucky y Dvorak, Kuzel. Havirov's"}));
}

// With batch runs on, the runs of one call reach the engine in one batch:
// the same runs in the same order, and the same output, as one call each.
TEST_F(DirectionTranslateTest, batch_runs_give_what_one_call_per_run_gives) {
  // A piece the placeholders make longer than the engine takes, cut at blanks.
  std::u16string dashes;
  // 27000 characters here, but each dash turns into a numbered placeholder with a blank before it,
  // so the protected text passes 100000.
  for (int i = 0; i < 9000; ++i) dashes += u"x\u2014 ";
  const std::u16string texts[] = {
      u"uno\r\n\r\ndos\f",
      u"  - El gato.\n\nUno.   Dos!\tTres?\r\nEl perro \U0001F415 come\u00b3.\n\u201cS\u00ed\u201d\n" + dashes +
          u"\nKauck\u00fd y Dvo\u0159\u00e1k.",
      std::u16string(u"El perro\0 come pan.", 19),
      u"\r\n\n",
  };
  for (const char16_t* prefix : {u"SE", u"ES"}) {
    CDirection* direction = Bind(prefix);
    ASSERT_NE(direction, nullptr);
    for (const std::u16string& text : texts) {
      const std::string name = platform::Utf16ToUtf8(prefix) + " " + platform::Utf16ToUtf8(text.substr(0, 12));
      // Empties the log so that it covers this text and prefix alone.
      Export<PFN_FakeReset>(EngineFile(prefix), "FakeReset")();
      runs_.clear();
      direction->SetBatchRuns(false);
      const std::u16string each = direction->Translate(text);
      const std::vector<std::string> eachRuns = runs_;
      // Single calls leave no entry, so whatever the log holds after the next call comes from a
      // batch.
      EXPECT_EQ(EngineLog(prefix), "") << name;
      runs_.clear();
      direction->SetBatchRuns(true);
      EXPECT_TRUE(direction->Translate(text) == each) << name;  // the text is long to print
      EXPECT_EQ(runs_, eachRuns) << name;
      // A text of separators alone has no runs, and then no batch call is made either.
      EXPECT_EQ(EngineLog(prefix), eachRuns.empty() ? "" : "TranslateBatch(" + std::to_string(eachRuns.size()) + ")")
          << name;
    }
  }
  // The cut piece went in several runs and came back whole.
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  runs_.clear();
  const std::u16string translated = se->Translate(dashes);
  EXPECT_GE(runs_.size(), 3u);
  // A placeholder cut in two between runs could not be restored and its dash would be missing from
  // the count.
  EXPECT_EQ(std::count(translated.begin(), translated.end(), u'\u2014'), 9000);
}

// A further translator asks for the batch interface at its own bind.
TEST_F(DirectionTranslateTest, a_further_translator_batches_its_runs_too) {
  CDirection* se = Bind(u"SE");
  ASSERT_NE(se, nullptr);
  CDirection further;
  // Shares the engine file of the bound direction, so the hook set by Bind answers here too.
  ASSERT_TRUE(further.BindAs(*se)) << further.GetBindError();
  Export<PFN_FakeReset>(EngineFile(u"SE"), "FakeReset")();
  further.SetBatchRuns(true);
  EXPECT_EQ(further.Translate(u"Uno.  Dos.\nTres."), u"<Uno.>  <Dos.>\n<Tres.>");
  EXPECT_EQ(EngineLog(u"SE"), "TranslateBatch(3)");
  further.Unbind();
  further.SetBatchRuns(true);
  // Once unbound, only the separators come through; the sentence itself yields nothing.
  EXPECT_EQ(further.Translate(u"Uno.\n"), u"\n");
}

}  // namespace
