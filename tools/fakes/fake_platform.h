/*
 * Replaces the engine's device, adverts and HTTP with objects that record what they are asked and
 * expose it as public fields to read or set. FakePlatform owns one of each with a temporary data
 * folder, and builds from them the engine::Services that a program runs on.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services.h"

// Stand-ins for the device, shared by the tests and the driver.
namespace fakes {

struct FakeDevice final : engine::Device {
  engine::NumberLocale number_locale() const override { return locale; }
  // Constant, so that runs don't differ by the clock.
  std::string date_and_time() const override { return "2026-03-14 15:09"; }
  int screen_height() const override { return height; }
  void open_link(const std::string& address) override { links.push_back(address); }
  void log(std::string_view /*line*/) override {}
  void quit() override { has_quit = true; }

  engine::NumberLocale locale;
  int height = 720;
  std::vector<std::string> links;
  bool has_quit = false;
};

struct FakeAdverts final : engine::Adverts {
  bool ready() const override { return is_ready; }
  void show() override { ++shown; }

  bool is_ready = true;
  int shown = 0;
};

// Keeps the requests for a test to answer, in any order.
struct FakeHttp final : engine::Http {
  struct Call {
    engine::HttpRequest request;
    std::function<void(engine::HttpReply)> answer;
  };

  void send(const engine::HttpRequest& request, std::function<void(engine::HttpReply)> done) override {
    // Nothing is answered here; the caller invokes `answer` itself. Entries stay after that, and a
    // further request may move them, so don't hold a reference into `calls` across one.
    calls.push_back({request, std::move(done)});
  }

  std::vector<Call> calls;
};

class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tunecrest-XXXXXX";
    // mkdtemp writes the unique name over the X's in `pattern` itself, so the path is known only
    // after the call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
  }
  // A copy would delete the folder while the other still uses it. This makes FakePlatform
  // uncopyable as well.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    // The overload with an error code doesn't throw over a failed removal, which in a destructor
    // would end the process.
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Seeded services on an empty data folder.
struct FakePlatform {
  explicit FakePlatform(std::uint64_t seed = 1)
      : services{device, adverts, http, folder.path(), engine::Random(seed)} {}

  // Members are built in this order and destroyed in reverse: `services` needs the others ready,
  // and the folder is removed last.
  TemporaryFolder folder;
  FakeDevice device;
  FakeAdverts adverts;
  FakeHttp http;
  engine::Services services;
};

}  // namespace fakes
