#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the games need of the device. The front end supplies these, and tests replace them.
namespace engine {

struct NumberLocale {
  std::string group_separator = ",";
  std::string decimal_separator = ".";
};

class Device {
 public:
  virtual ~Device() = default;

  virtual NumberLocale number_locale() const = 0;
  virtual std::string date_and_time() const = 0;
  virtual int screen_height() const = 0;
  virtual void open_link(const std::string& address) = 0;
  virtual void log(std::string_view line) = 0;
  virtual void quit() = 0;
};

class Adverts {
 public:
  virtual ~Adverts() = default;

  virtual bool ready() const = 0;
  virtual void show() = 0;
};

struct HttpRequest {
  using Fields = std::vector<std::pair<std::string, std::string>>;  // in order; names may repeat

  std::string path;  // on the high-score server, with its query
  Fields headers;
  std::optional<Fields> form;  // POST when present, else GET
};

struct HttpReply {
  std::string text;
  std::optional<std::string> error;
  // Whether the error lies in the file that answers in place of a server, rather than in a connection.
  bool file_error = false;
};

class Http {
 public:
  virtual ~Http() = default;

  // Never blocks. Calls `done` once, on the main thread.
  virtual void send(const HttpRequest& request, std::function<void(HttpReply)> done) = 0;
};

struct Settings {
  std::string score_server;
  std::string social_page;
  std::string store_page;
};

}  // namespace engine
