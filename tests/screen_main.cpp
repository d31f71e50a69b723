#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A virtual screen of its own for the test program, on a display number that the server picks and reports, so that
// test programs run side by side beside any other display. It ends with the program.
class DisplayServer {
 public:
  DisplayServer() {
    int report[2];
    if (pipe(report) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // A test that crashes leaves no server behind.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      close(report[0]);
      const std::string descriptor = std::to_string(report[1]);
      // Large enough for the widest window that a test opens.
      execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", "2400x1200x24", "-nolisten", "tcp",
             nullptr);
      std::perror("cannot start Xvfb");
      _exit(EXIT_FAILURE);
    }
    close(report[1]);
    std::string number;
    char digit = 0;
    while (pid_ > 0 && read(report[0], &digit, 1) == 1 && digit != '\n') number += digit;
    close(report[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  ~DisplayServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  DisplayServer(const DisplayServer&) = delete;
  DisplayServer& operator=(const DisplayServer&) = delete;

  // Empty where the server did not start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// A window on the screen brings in the desktop's message bus and a graphics driver, which keep memory to the end of the
// program, some of it in libraries unloaded before a leak check would look. The offscreen tests check the game's own.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const DisplayServer server;
  if (server.display().empty()) {
    std::fprintf(stderr, "no virtual screen: is Xvfb installed?\n");
    return EXIT_FAILURE;
  }
  setenv("DISPLAY", server.display().c_str(), 1);
  qputenv("QT_QPA_PLATFORM", "xcb");
  const QGuiApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
