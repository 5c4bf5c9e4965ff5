// The program's arguments, answered as an installed command answers them,
// typed by hand.
#include "session/command_line.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "check/check_session.h"
#include "gtest/gtest.h"
#include "tests/console/fake_world.h"

namespace nines::session {
namespace {

const std::string kUsage =
    "Usage: nines\n"
    "       nines --check\n"
    "       nines --help | --version\n";

// The help, as --help writes it in `language`.
std::string help(const po::Language& language = po::Language::english()) {
  std::ostringstream out;
  std::ostringstream err;
  const char* const arguments[] = {"--help"};
  answerArguments(arguments, "1.2.3", out, err, language);
  return out.str();
}

struct ArgumentsCase {
  std::vector<const char*> arguments;
  std::optional<int> status;  // none: a session runs
  std::string out, err;
  bool checking = false;      // the session is the checking session
};

TEST(CommandLineTest, HelpVersionCheckAndAnythingElse) {
  const std::vector<ArgumentsCase> cases = {
      {{}, std::nullopt, "", ""},
      {{"--check"}, std::nullopt, "", "", true},
      {{"--check", "--bogus"}, std::nullopt, "", "", true},
      {{"--help", "--check"}, 0, help(), ""},
      {{"-check"}, 2, "", "nines: unknown argument '-check'\n" + kUsage},
      {{"--help"}, 0, help(), ""},
      {{"--version"}, 0, "nines 1.2.3\n", ""},
      // The first argument decides, as each is answered in turn.
      {{"--version", "--bogus"}, 0, "nines 1.2.3\n", ""},
      {{"--bogus"}, 2, "", "nines: unknown argument '--bogus'\n" + kUsage},
      {{"-h"}, 2, "", "nines: unknown argument '-h'\n" + kUsage},
      {{"x", "--help"}, 2, "", "nines: unknown argument 'x'\n" + kUsage},
      {{""}, 2, "", "nines: unknown argument ''\n" + kUsage},
  };
  for (const ArgumentsCase& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? "no arguments" : c.arguments.front());
    std::ostringstream out;
    std::ostringstream err;
    const Command command = answerArguments(c.arguments, "1.2.3", out, err);
    EXPECT_EQ(command.exitStatus, c.status);
    EXPECT_EQ(command.checking, c.checking);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

// In every language the help names the options and the answers file, and
// every example of checking it shows is what a checking session in that
// language answers: each block of examples, typed into one session, gives
// its verdicts as whole lines, in order.
void expectExamplesTrue(const po::Language& language) {
  SCOPED_TRACE(language.code());
  const std::string text = help(language);
  for (const char* option : {"\n  --check    ", "\n  --help     ", "\n  --version  ",
                             " answers.txt ", "nines(1)"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option;
  }
  // An example is a line indented by two blanks, what is typed, with what
  // the checker says from column 27 on, there or on the lines after it.
  constexpr std::size_t kSaid = 27;
  std::istringstream lines(text);
  std::string typed;
  std::vector<std::string> said;
  int blocks = 0;
  const auto runBlock = [&] {
    if (typed.empty()) return;
    ++blocks;
    std::istringstream in(typed + "x\n");
    std::ostringstream out;
    std::ostringstream err;
    check::runCheckSession(in, out, err, language);
    std::istringstream answer(out.str());
    std::size_t next = 0;
    for (std::string line; std::getline(answer, line) && next < said.size();) {
      if (line == said[next]) ++next;
    }
    EXPECT_EQ(next, said.size()) << typed << "\nfound no " << said[std::min(next, said.size() - 1)]
                                 << " in\n" << out.str();
    typed.clear();
    said.clear();
  };
  for (std::string line; std::getline(lines, line);) {
    const bool typedHere = line.size() > 2 && line.starts_with("  ") && line[2] != ' ' &&
                           !line.starts_with("  --");
    if (!typedHere && !line.starts_with(std::string(kSaid, ' '))) {
      runBlock();
      continue;
    }
    const std::string calculation = line.substr(2, kSaid - 2);
    if (calculation.find_first_not_of(' ') != std::string::npos) {
      typed += calculation.substr(0, calculation.find_last_not_of(' ') + 1) + "\n";
    }
    if (line.size() > kSaid) said.push_back(line.substr(kSaid));
  }
  runBlock();
  EXPECT_EQ(blocks, 2);
}

TEST(CommandLineTest, HelpShowsWhatTheCheckerAnswers) {
  EXPECT_TRUE(help().starts_with(kUsage + "\n"));
  expectExamplesTrue(po::Language::english());
  for (const po::Catalog& catalog : po::catalogs()) {
    expectExamplesTrue(*po::Language::withCode(catalog.code));
  }
}

// Help that cannot be shown is a failure, and told.
TEST(CommandLineTest, OutputThatFailsIsTold) {
  testing::RefusingSink refusing;
  std::ostream out(&refusing);
  std::ostringstream err;
  const char* const help[] = {"--help"};
  EXPECT_EQ(answerArguments(help, "1.2.3", out, err).exitStatus, 1);
  EXPECT_EQ(err.str(), "Output could not be written\n");
}

}  // namespace
}  // namespace nines::session
