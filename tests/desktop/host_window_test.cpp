// The real window on an X server of the test's own: what X delivers travels through SDL into
// the engine's input and pointer events, and the window's life (hidden, shown, closed,
// signalled) reaches the game.
#include <signal.h>

#include <fstream>
#include <iterator>

#include "desktop/host_fixture.h"
#include "desktop/x_display.h"

namespace desktop_testing {
namespace {

class HostWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    display_ = XDisplay::Start(error).release();
    if (!display_) start_error_ = error;
  }
  static void TearDownTestSuite() {
    delete display_;
    display_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(display_) << start_error_; }

  std::map<std::string, std::string> OnDisplay() const {
    std::map<std::string, std::string> env = Headless();
    env["DISPLAY"] = display_->name();
    return env;
  }
  // The demo, started, and its window.
  std::string StartDemo(ChildProcess& game) {
    EXPECT_TRUE(game.WaitForLine("started", kStartLimit)) << game.err();
    const std::optional<std::string> window = display_->FindWindow("Orebright", kStartLimit);
    EXPECT_TRUE(window) << "no window named Orebright\n" << game.err();
    return window.value_or("");
  }

  static XDisplay* display_;
  static std::string start_error_;
  TempFolder temp_;
};

XDisplay* HostWindow::display_ = nullptr;
std::string HostWindow::start_error_;

bool HasSound(const std::string& raw_file) {
  std::ifstream in(raw_file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return bytes.find_first_not_of('\0') != std::string::npos;
}

TEST_F(HostWindow, ClickOnTheButtonIsHeardAndCloseQuits) {
  const std::string sound = temp_.Path("sound.raw");
  std::map<std::string, std::string> env = OnDisplay();
  env["SDL_AUDIODRIVER"] = "disk";
  env["SDL_DISKAUDIOFILE"] = sound;
  ChildProcess game(DemoArgs(temp_.Path("data")), env);
  const std::string window = StartDemo(game);
  ASSERT_FALSE(window.empty());
  EXPECT_FALSE(HasSound(sound)) << "silence until the click";

  // The button stands at the middle of the screen, whatever the window's size.
  const auto size = display_->WindowSize(window);
  ASSERT_TRUE(size);
  ASSERT_TRUE(display_->Xdotool({"mousemove", "--window", window, std::to_string(size->width / 2),
                                 std::to_string(size->height / 2), "click", "1"}));
  EXPECT_TRUE(game.WaitForLine("clicked", kEventLimit)) << game.out() << game.err();

  // The click's sound goes out through SDL_mixer to the disk driver.
  bool heard = false;
  for (int i = 0; i < 300 && !(heard = HasSound(sound)); ++i) ::usleep(100000);
  EXPECT_TRUE(heard);

  ASSERT_TRUE(display_->RequestClose(window));
  EXPECT_TRUE(game.WaitForLine("quit", kEventLimit)) << game.err();
  EXPECT_EQ(game.WaitForExit(kEventLimit), 0) << game.err();
}

TEST_F(HostWindow, ClickOnTheBackgroundIsNoClick) {
  ChildProcess game(DemoArgs(temp_.Path("data")), OnDisplay());
  const std::string window = StartDemo(game);
  ASSERT_FALSE(window.empty());
  const auto size = display_->WindowSize(window);
  ASSERT_TRUE(size);
  // Near the top, then on the button: only the second is a click.
  ASSERT_TRUE(display_->Xdotool(
      {"mousemove", "--window", window, std::to_string(size->width / 2), "5", "click", "1"}));
  ASSERT_TRUE(display_->Xdotool({"mousemove", "--window", window, std::to_string(size->width / 2),
                                 std::to_string(size->height / 2), "click", "1"}));
  ASSERT_TRUE(game.WaitForLine("clicked", kEventLimit)) << game.err();
  game.Signal(SIGTERM);
  EXPECT_EQ(game.WaitForExit(kEventLimit), 0) << game.err();
  EXPECT_EQ(game.OutLines(), (std::vector<std::string>{"started", "clicked", "quit"}));
}

TEST_F(HostWindow, HiddenWindowPausesAndSignalsQuitInGoodOrder) {
  struct SignalCase {
    const char* name;
    int signal_number;
    bool while_hidden;
  };
  const SignalCase cases[] = {
      {"terminate while running", SIGTERM, false},
      {"interrupt while hidden", SIGINT, true},
  };
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ChildProcess game(DemoArgs(temp_.Path(c.name)), OnDisplay());
    const std::string window = StartDemo(game);
    ASSERT_FALSE(window.empty());

    // Unmapping is what minimising does to a window without a window manager.
    ASSERT_TRUE(display_->Xdotool({"windowunmap", window}));
    EXPECT_TRUE(game.WaitForLine("paused", kEventLimit)) << game.err();
    ASSERT_TRUE(display_->Xdotool({"windowmap", window}));
    EXPECT_TRUE(game.WaitForLine("resumed", kEventLimit)) << game.err();
    if (c.while_hidden) {
      ASSERT_TRUE(display_->Xdotool({"windowunmap", window}));
      EXPECT_TRUE(game.WaitForOutput({"started", "paused", "resumed", "paused"}, kEventLimit))
          << game.out();
    }

    game.Signal(c.signal_number);
    EXPECT_EQ(game.WaitForExit(kEventLimit), 0) << game.err();
    EXPECT_EQ(game.OutLines().back(), "quit");
  }
}

}  // namespace
}  // namespace desktop_testing
