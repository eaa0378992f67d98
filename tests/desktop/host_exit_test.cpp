// What the program says when it cannot run: one clear line on standard error, a non-zero exit,
// and no window.
#include <fstream>

#include "desktop/host_fixture.h"

namespace desktop_testing {
namespace {

// One run that must fail. Its env entries are laid over Headless(), so a case names only what
// differs from a machine without a display.
struct ExitCase {
  const char* name;
  std::vector<std::string> args;  // after the program's name
  std::map<std::string, std::string> env;
  const char* says;  // a part of the one line
};

// A failed ASSERT leaves only this helper, so the caller's remaining cases still run. The first
// guards the reading of exit_code, the one on err.size() the reading of err[0].
void ExpectOneClearLine(const RunResult& result, const std::string& says) {
  ASSERT_TRUE(result.exit_code.has_value()) << "still running";
  EXPECT_NE(*result.exit_code, 0);
  // A crash by signal 11 would arrive as 139. A program that could not be started gives 127, which
  // passes here but fails the next check, since it leaves standard error empty.
  EXPECT_LT(*result.exit_code, 128) << "ended by a signal";
  ASSERT_EQ(result.err.size(), 1u) << ::testing::PrintToString(result.err);
  EXPECT_NE(result.err[0].find("orebright: "), std::string::npos) << result.err[0];
  EXPECT_NE(result.err[0].find(says), std::string::npos) << result.err[0];
  EXPECT_TRUE(result.out.empty()) << ::testing::PrintToString(result.out);
}

TEST(HostExit, EachReasonIsOneClearLine) {
  TempFolder temp;
  const std::string data = temp.Path("data");
  // No folder can be made beneath a plain file, whatever rights the user has, so this case also
  // holds when the tests run as root.
  std::ofstream(temp.Path("plain_file")) << "not a folder";
  std::filesystem::create_directories(temp.Path("damaged"));
  std::ofstream(temp.Path("damaged/StreamingAssets")) << "\x01\x02 no manifest here";
  const std::string package = kPackage;

  const ExitCase cases[] = {
      {"unknown option", {"--bogus"}, {}, "--bogus"},
      {"option without its value", {"--data-dir"}, {}, "--data-dir"},
      {"screen that is no size", {"--screen", "big"}, {}, "--screen wants WxH"},
      {"screen too small", {"--screen", "10x10"}, {}, "--screen wants WxH"},
      {"missing package", {"--package", temp.Path("none"), "--data-dir", data}, {}, "none"},
      {"damaged package", {"--package", temp.Path("damaged"), "--data-dir", data}, {}, "damaged"},
      {"data folder under a file",
       {"--package", package, "--data-dir", temp.Path("plain_file/data")},
       {},
       "Cannot write to the data folder"},
      {"no display", {"--package", package, "--data-dir", data}, {}, "No display"},
      {"no OpenGL ES 3",
       {"--package", package, "--data-dir", data},
       {{"SDL_VIDEODRIVER", "offscreen"}, {"MESA_GLES_VERSION_OVERRIDE", "2.0"}},
       "OpenGL ES 3.0"},
  };
  for (const ExitCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> env = Headless();
    // Only the last case has entries: "offscreen" replaces the empty video driver, so that the run
    // gets past the display and on to the OpenGL ES check.
    for (const auto& [key, value] : c.env) env[key] = value;
    std::vector<std::string> argv{kHost};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    // Each run has ended or been killed before the next begins, so the cases can share one data
    // folder.
    ExpectOneClearLine(RunToEnd(argv, env, kStartLimit), c.says);
  }
}

TEST(HostExit, DataFolderIsMadeAndKeptFromASecondCopy) {
  TempFolder temp;
  // None of these three levels exists yet, so the program has to make the parents too.
  const std::string data = temp.Path("deep/er/data");
  std::map<std::string, std::string> env = Headless();
  env["SDL_VIDEODRIVER"] = "offscreen";
  ChildProcess game(DemoArgs(data), env);
  // The second copy may start only after this line, when the first is known to be up.
  ASSERT_TRUE(game.WaitForLine("started", kStartLimit)) << game.err();
  EXPECT_TRUE(std::filesystem::is_directory(data));

  // A second copy on the same folder refuses while the first runs.
  ExpectOneClearLine(RunToEnd(DemoArgs(data), env, kStartLimit), "in use by another copy");

  game.Signal(SIGTERM);
  // The signal must lead to an orderly end: a program simply killed by SIGTERM would give 143, not
  // 0.
  EXPECT_EQ(game.WaitForExit(kEventLimit), 0) << game.err();
  // A limit of 0 is enough, as WaitForExit has already gathered the last output.
  EXPECT_TRUE(game.WaitForLine("quit", Seconds(0)));
}

TEST(HostExit, WithoutASoundDeviceTheGameRunsSilent) {
  TempFolder temp;
  std::map<std::string, std::string> env = Headless();
  env["SDL_VIDEODRIVER"] = "offscreen";
  // Replaces the "dummy" driver of Headless(), which would count as a working device.
  env["SDL_AUDIODRIVER"] = "no-such-device";
  ChildProcess game(DemoArgs(temp.Path("data")), env);
  ASSERT_TRUE(game.WaitForLine("started", kStartLimit)) << game.err();
  game.Signal(SIGINT);
  EXPECT_EQ(game.WaitForExit(kEventLimit), 0) << game.err();
  // Other lines on standard error are allowed, but the notice must come exactly once and no line
  // may contain "error".
  int silent_lines = 0;
  for (const std::string& line : game.ErrLines()) {
    if (line.find("the game runs silent") != std::string::npos) ++silent_lines;
    EXPECT_EQ(line.find("error"), std::string::npos) << line;
  }
  EXPECT_EQ(silent_lines, 1) << game.err();
}

TEST(HostExit, HelpIsNoError) {
  const RunResult help = RunToEnd({kHost, "--help"}, Headless(), kStartLimit);
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_TRUE(help.err.empty());
  // Joins the lines into one text, so that each option is searched for in the whole help at once.
  const std::string text = ::testing::PrintToString(help.out);
  EXPECT_NE(text.find("--data-dir"), std::string::npos);
  EXPECT_NE(text.find("--screen"), std::string::npos);
  EXPECT_EQ(text.find("--demo"), std::string::npos) << "the test scene is not for players";
}

}  // namespace
}  // namespace desktop_testing
