// zelvo-translate as a command-line tool: its options, how it reads bytes
// that are not UTF-8, and how its output reaches a pipe and a terminal. The
// device holds the stand-in engine, which answers "<text>".
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/core/tests/host_fixture.h"
#include "platform/text/utf.h"

namespace {

// The status is -1 when the shell did not exit normally, and err stays empty when standard error
// went to a place the caller named.
struct Result {
  int status;
  std::string out;
  std::string err;
};

// Binary mode keeps "\r\n" and NUL bytes as written; a file that cannot be opened reads as an
// empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class TranslateConventionsTest : public HostFixture {
 public:
  void SetUp() override {
    HostFixture::SetUp();
    InstallProduct();
    InstallDirection(u"SE", kSpanishEnglish, u"SE", u"Spanish-English");
  }

  // Runs zelvo-translate on the device with `input` on standard input;
  // standard error goes to `errTo` when given.
  Result Translate(const std::string& arguments, const std::string& input = "", const std::string& errTo = "") {
    // The temporary stream closes at the end of this statement, so the input is complete on disk
    // before the tool starts.
    std::ofstream(root_ / "in", std::ios::binary) << input;
    const std::string err = errTo.empty() ? (root_ / "err").string() : errTo;
    // The shell splits `arguments`, so '' in a case reaches the tool as an empty argument. The
    // fixture's --device comes first and a later one in `arguments` replaces it, as the parser
    // keeps the last value.
    const std::string line = std::string(ZELVO_TRANSLATE) + " --device " + root_.string() + " " + arguments + " < " +
                             (root_ / "in").string() + " > " + (root_ / "out").string() + " 2> " + err;
    const int raw = std::system(line.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(root_ / "out"), errTo.empty() ? Slurp(root_ / "err") : ""};
  }
  // Returns the full path, ready to be put into the argument string.
  std::string File(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
    return (root_ / name).string();
  }
};

TEST_F(TranslateConventionsTest, AnswersHelpVersionAndBadOptionsTheUsualWay) {
  // Help is answered before a direction is looked up, so the unknown name xx does no harm.
  for (const char* asked : {"--help", "-h", "--direction xx -h"}) {
    Result help = Translate(asked);
    EXPECT_EQ(help.status, 0) << asked;
    // rfind with position 0 matches only at the start, so this is a prefix test.
    EXPECT_EQ(help.out.rfind("usage: zelvo-translate", 0), 0u) << asked << ": " << help.out;
    // The blanks around the option occur only in the option list; the usage line has "[--jobs N]",
    // so this shows that both parts are printed.
    EXPECT_NE(help.out.find("  --jobs N "), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "") << asked;
  }
  Result version = Translate("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("zelvo-translate (Pocket Zelvo) ", 0), 0u) << version.out;
  struct Case {
    const char* arguments;
    // Only the start of standard error, as the usage text follows the message.
    const char* message;
  };
  const Case bad[] = {{"--bogus", "zelvo-translate: unknown option '--bogus'\nusage:"},
                      {"-x uno.txt", "zelvo-translate: unknown option '-x'\n"},
                      {"--direction", "zelvo-translate: option '--direction' needs a value\n"},
                      // An empty value would quietly stand for the default.
                      {"--device ''", "zelvo-translate: option '--device' needs a value\n"},
                      {"--device=", "zelvo-translate: option '--device' needs a value\n"},
                      {"--direction ''", "zelvo-translate: option '--direction' needs a value\n"},
                      {"--jobs ''", "zelvo-translate: option '--jobs' needs a value\n"},
                      {"--list uno.txt", "zelvo-translate: --list takes no files\n"},
                      {"--training --no-training", "zelvo-translate: --training and --no-training exclude each other\n"}};
  for (const Case& c : bad) {
    // Status 2 marks a bad command line, found before the device is attached or "uno" is read;
    // errors after that give 1.
    Result r = Translate(c.arguments, "uno");
    EXPECT_EQ(r.status, 2) << c.arguments;
    EXPECT_EQ(r.out, "") << c.arguments;
    EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << c.arguments << ": " << r.err;
  }
}

TEST_F(TranslateConventionsTest, reads_a_line_that_is_not_utf8_as_windows_1252_and_warns_once) {
  Result r = Translate("", "ni\xC3\xB1o\nEl perro \x93" "come\x94\nsof\xE1\n\xE9\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "<ni\xC3\xB1o>\n<El perro \xE2\x80\x9C" "come\xE2\x80\x9D>\n<sof\xC3\xA1>\n<\xC3\xA9>\n");
  EXPECT_EQ(r.err, "zelvo-translate: warning: line 2 of the standard input is not UTF-8; read as Windows-1252\n");
  // The UTF-8 byte-order mark must not reach the output, and the four-byte character must survive
  // the way through UTF-16.
  Result clean = Translate(File("a.txt", "\xEF\xBB\xBFni\xC3\xB1o \xF0\x9F\x90\x95\n"));
  EXPECT_EQ(clean.out, "<ni\xC3\xB1o \xF0\x9F\x90\x95>\n");
  EXPECT_EQ(clean.err, "");
  // UTF-16 by its byte-order mark, either byte order.
  for (const std::string& utf16 : {std::string("\xFF\xFEn\0i\0\xF1\0o\0\n\0", 12),
                                   std::string("\xFE\xFF\0n\0i\0\xF1\0o\0\n", 12)}) {
    // Each input has 12 bytes, the mark and five two-byte characters; the explicit length keeps
    // the zero bytes in the string.
    Result wide = Translate(File("wide.txt", utf16));
    EXPECT_EQ(wide.out, "<ni\xC3\xB1o>\n");
    EXPECT_EQ(wide.err, "");
  }
}

TEST_F(TranslateConventionsTest, ends_each_file_on_its_own_line) {
  const std::string a = File("a.txt", "uno");
  const std::string b = File("b.txt", "dos\r\n");
  const std::string c = File("c.txt", "");
  const std::string d = File("d.txt", "tres");
  Result r = Translate(a + " " + b + " " + c + " " + d);
  EXPECT_EQ(r.status, 0) << r.err;
  // The unfinished lines of a and d each gain "\n", b keeps its own "\r\n", and the empty c adds
  // no blank line.
  EXPECT_EQ(r.out, "<uno>\n<dos>\r\n<tres>\n");
  // Standard input as the last input gains no line end.
  EXPECT_EQ(Translate("", "cuatro").out, "<cuatro>");
}

TEST_F(TranslateConventionsTest, ends_the_standard_input_on_its_own_line_before_the_next_input) {
  const std::string b = File("b.txt", "dos");
  struct Case {
    std::string arguments;
    const char* input;
    const char* out;
  };
  // A line end is added only where one is missing, so "uno" and "uno\n" before a file give the
  // same output; after the file, standard input stays unended.
  const Case cases[] = {
      {"- " + b, "uno", "<uno>\n<dos>\n"},
      {"- " + b, "uno\n", "<uno>\n<dos>\n"},
      {b + " -", "uno", "<dos>\n<uno>"},
      {"-", "uno", "<uno>"},
  };
  for (const Case& c : cases) {
    Result r = Translate(c.arguments, c.input);
    EXPECT_EQ(r.status, 0) << c.arguments << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.arguments;
  }
}

TEST_F(TranslateConventionsTest, refuses_a_device_that_is_not_a_folder) {
  // This second --device overrides the fixture's valid one.
  Result r = Translate("--device " + File("plain.txt", "uno"), "uno");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "zelvo-translate: no device at " + (root_ / "plain.txt").string() + ": it is not a folder\n");
}

// More than one translator only where the output stays that of one; else a
// line says why one works.
TEST_F(TranslateConventionsTest, says_why_jobs_cannot_have_more_than_one_translator) {
  struct Case {
    const char* arguments;
    const char* err;
  };
  const Case cases[] = {
      {"--jobs 4 --training", "zelvo-translate: --jobs 4: one translator works, as --training learns in text order\n"},
      {"--jobs 4 --debug", "zelvo-translate: --jobs 4: one translator works, as --debug traces the stages in text "
                           "order\n"},
      {"--jobs 4", ""},
      {"--jobs 4 --no-training", ""},
      {"--jobs 1", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    Result r = Translate(c.arguments, "uno\ndos\n");
    EXPECT_EQ(r.status, 0) << c.arguments;
    EXPECT_EQ(r.out, "<uno>\n<dos>\n") << c.arguments;
    // An exact match, so the cases with an empty text also show that nothing is said when no
    // reason holds.
    EXPECT_EQ(r.err, c.err) << c.arguments;
  }
}

TEST_F(TranslateConventionsTest, keeps_the_text_after_a_nul_byte) {
  // The count, 8 + 1 + 10 + 1 = 20, carries the string past its NUL; the 24 below adds two pairs
  // of brackets.
  Result r = Translate("", std::string("El perro\0 come pan.\n", 20));
  EXPECT_EQ(r.out, std::string("<El perro>\0 <come pan.>\n", 24));  // the blank is the line's layout
}

TEST_F(TranslateConventionsTest, writes_each_window_of_paragraphs_as_it_is_done) {
  // The stand-in engine ends the process at "ABORT": on one translator the
  // windows of whole paragraphs before it are already out.
  const std::string line = std::string(999, 'a');
  std::string input;
  // 40 lines of 1000 characters exceed two windows of 16384, the size used on one translator.
  for (int i = 0; i < 40; ++i) input += line + "\n";
  Result r = Translate("--jobs 1", input + "ABORT\ntres\n");
  EXPECT_NE(r.status, 0);
  const std::string done = "<" + line + ">\n";
  // Whole lines of 1002 bytes; a partial one would fail the exact comparison at the end.
  const size_t lines = r.out.size() / done.size();
  EXPECT_GT(lines, 0u);
  // Lines that share a window with "ABORT" are lost with it.
  EXPECT_LT(lines, 40u);
  std::string expected;
  for (size_t i = 0; i < lines; ++i) expected += done;
  EXPECT_EQ(r.out, expected);
}

TEST_F(TranslateConventionsTest, shows_progress_on_a_terminal_for_a_long_input) {
  std::string input;
  const std::string line = std::string(999, 'a') + "\n";
  while (input.size() <= (1u << 20)) input += line;
  // Without a terminal nothing is said.
  Result quiet = Translate("", input);
  EXPECT_EQ(quiet.status, 0);
  EXPECT_EQ(quiet.err, "");
  // Each line of 1000 bytes gains two brackets: 1049 lines give 1,049,000 + 2,098 bytes.
  EXPECT_EQ(quiet.out.size(), input.size() + 2 * (input.size() / line.size()));

  // O_NOCTTY keeps the new terminal from becoming the test's controlling terminal.
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  // The slave side can be opened only after grantpt and unlockpt.
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string slave = ptsname(master);
  // Held open so the terminal stays up until the reader has everything.
  const int slaveFd = open(slave.c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(slaveFd, 0);
  std::string shown;
  // Drains the terminal while the tool runs; otherwise its buffer could fill and block the tool's
  // writes.
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) shown.append(buffer, size_t(n));
  });
  Result loud = Translate("", input, slave);
  // With the last slave descriptor closed, read stops returning data and the reader ends; joining
  // first would wait forever. `shown` is read only after the join.
  close(slaveFd);
  reader.join();
  close(master);
  EXPECT_EQ(loud.status, 0);
  // The percentage is padded to three places, hence two blanks before 50.
  EXPECT_NE(shown.find("\rzelvo-translate:  50% of 1.0 MB translated"), std::string::npos) << shown.substr(0, 200);
  EXPECT_NE(shown.find("\rzelvo-translate: 100% of 1.0 MB translated"), std::string::npos) << shown.substr(0, 200);
}

}  // namespace
