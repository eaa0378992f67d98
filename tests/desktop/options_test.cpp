// The command line: defaults, the folders, and one line for anything it cannot take.
#include "desktop/options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

namespace desktop {
namespace {

// Sets environment variables for one test and puts the old values back.
using EnvValues = std::map<std::string, std::optional<std::string>>;

// An empty optional stands for a variable that isn't set, which differs from one set to an empty
// string. The environment belongs to the whole process, so values left behind would reach later
// tests.
class EnvOverride {
 public:
  explicit EnvOverride(const EnvValues& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      // The old value is copied into a string before Set runs, because the pointer from getenv may
      // not survive a change to that variable.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      Set(name, value);
    }
  }
  ~EnvOverride() {
    for (const auto& [name, value] : saved_) Set(name, value);
  }

 private:
  static void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name.c_str(), value->c_str(), 1);
    } else {
      ::unsetenv(name.c_str());
    }
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// Puts a program name in front, since argument parsing expects the real arguments to start at
// index 1. The vector is taken by value, so the caller's list stays as it was.
ParseResult Parse(std::vector<const char*> args, HostOptions& options) {
  args.insert(args.begin(), "orebright");
  return ParseHostOptions(int(args.size()), args.data(), options);
}

TEST(Options, DefaultsAndGivenValues) {
  EnvOverride env(EnvValues{{"XDG_DATA_HOME", "/xdg"}});
  HostOptions defaults;
  // An empty exit_code means the program should carry on; a value means it should leave with that
  // code.
  ASSERT_FALSE(Parse({}, defaults).exit_code);
  EXPECT_EQ(defaults.screen, engine::Vec2(1080, 1920));
  EXPECT_EQ(defaults.data_dir, "/xdg/orebright");
  EXPECT_TRUE(defaults.package_dir.ends_with("/package")) << defaults.package_dir;
  EXPECT_FALSE(defaults.demo);

  HostOptions given;
  ASSERT_FALSE(
      Parse({"--screen", "720x1280", "--data-dir", "/d", "--package", "/p", "--demo"}, given)
          .exit_code);
  EXPECT_EQ(given.screen, engine::Vec2(720, 1280));
  EXPECT_EQ(given.data_dir, "/d");
  EXPECT_EQ(given.package_dir, "/p");
  EXPECT_TRUE(given.demo);
}

TEST(Options, DataFolderFollowsTheBaseDirectoryRules) {
  struct Case {
    const char* name;
    std::optional<std::string> xdg;
    std::string expected;
  };
  // Only an absolute XDG_DATA_HOME is used. Unset, empty and relative all fall back to
  // .local/share under HOME, and the program's own folder is added in each case.
  const Case cases[] = {
      {"XDG_DATA_HOME set", "/data/home", "/data/home/orebright"},
      {"XDG_DATA_HOME unset", std::nullopt, "/home/player/.local/share/orebright"},
      {"XDG_DATA_HOME empty", "", "/home/player/.local/share/orebright"},
      {"XDG_DATA_HOME relative, so invalid", "relative", "/home/player/.local/share/orebright"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // HOME is fixed too, so the fallback doesn't depend on who runs the test. The override lives
    // for one pass of the loop, and the old values return before the next case.
    EnvOverride env(EnvValues{{"HOME", "/home/player"}, {"XDG_DATA_HOME", c.xdg}});
    EXPECT_EQ(DefaultDataFolder(), c.expected);
  }
}

TEST(Options, BadOptionsLeaveWithOneLine) {
  // In order: an unknown option, a size without its height, a size of zero, an option missing its
  // value, and a stray argument.
  const std::vector<std::vector<const char*>> cases = {
      {"--bogus"}, {"--screen", "720"}, {"--screen", "0x0"}, {"--data-dir"}, {"extra"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(args.front());
    HostOptions options;
    const ParseResult result = Parse(args, options);
    ASSERT_TRUE(result.exit_code);
    EXPECT_EQ(*result.exit_code, 2);
    EXPECT_FALSE(result.error.empty());
    EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
  }
}

TEST(Options, HelpLeavesWithoutError) {
  HostOptions options;
  const ParseResult result = Parse({"--help"}, options);
  // An empty optional doesn't equal 0, so this also checks that help makes the program leave
  // instead of starting the game.
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_TRUE(result.error.empty());
  EXPECT_NE(result.help.find("--package"), std::string::npos);
}

}  // namespace
}  // namespace desktop
