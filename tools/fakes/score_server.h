#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform.h"

// The score server's own program on loopback, and raw connections to it, for the tests and the benchmark.
namespace fakes {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Form fields as the game encodes them.
inline std::string url_encoded(const engine::HttpRequest::Fields& fields) {
  const auto encoded = [](const std::string& text) {
    std::string out;
    for (const unsigned char byte : text) {
      if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_' || byte == '~') {
        out += static_cast<char>(byte);
      } else {
        constexpr const char* kDigits = "0123456789ABCDEF";
        out += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
      }
    }
    return out;
  };
  std::string body;
  for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + encoded(name) + '=' + encoded(value);
  return body;
}

inline std::string get_request(const std::string& path) {
  return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: test\r\n\r\n";
}

inline std::string post_request(const std::string& path, const std::string& body) {
  return "POST " + path +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\n\r\n" + body;
}

struct Answer {
  int status = 0;  // 0 when the server closed or did not answer in time
  std::string text;
  std::size_t length = 0;  // as its Content-Length says
};

// One TCP connection to 127.0.0.1, from the loopback address `from`.
class Connection {
 public:
  explicit Connection(int port, const char* from = "127.0.0.1") : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET};
    ::inet_pton(AF_INET, from, &address.sin_addr);
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) fail("bind");
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) fail("connect");
  }
  ~Connection() { ::close(socket_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // False once the server has closed the connection.
  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      reset_ = reset_ || (sent < 0 && errno == ECONNRESET);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  // Reads one answer that gives its length, waiting at most `patience`; the answer to a HEAD has no body.
  Answer answer(std::chrono::milliseconds patience = 2000ms, bool to_head = false) {
    const Clock::time_point deadline = Clock::now() + patience;
    std::size_t end = 0;
    while ((end = read_.find("\r\n\r\n")) == std::string::npos) {
      if (!receive(deadline)) return {};
    }
    const std::string head = read_.substr(0, end);
    const std::size_t length_at = head.find("Content-Length: ");
    const std::size_t length = length_at == std::string::npos ? 0 : std::stoul(head.substr(length_at + 16));
    const std::size_t body = to_head ? 0 : length;
    while (read_.size() < end + 4 + body) {
      if (!receive(deadline)) return {};
    }
    Answer answer{std::stoi(head.substr(9, 3)), read_.substr(end + 4, body), length};
    read_.erase(0, end + 4 + body);
    return answer;
  }

  // Whether the server closes the connection within `patience`, with nothing more to say.
  bool closed_within(std::chrono::milliseconds patience) {
    const Clock::time_point deadline = Clock::now() + patience;
    while (receive(deadline)) read_.clear();
    return !timed_out_;
  }
  // Whether the connection was reset, rather than ended.
  bool was_reset() const { return reset_; }

 private:
  bool receive(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wanted{.fd = socket_, .events = POLLIN};
    timed_out_ = ::poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left, 0))) <= 0;
    if (timed_out_) return false;
    char bytes[16 * 1024];
    const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
    reset_ = reset_ || (count < 0 && errno == ECONNRESET);
    if (count <= 0) return false;
    read_.append(bytes, static_cast<std::size_t>(count));
    return true;
  }
  [[noreturn]] static void fail(const char* what) { throw std::runtime_error(std::string(what) + " failed"); }

  int socket_;
  std::string read_;
  bool timed_out_ = false;
  bool reset_ = false;
};

// Clients that each keep `each` connections from an address of their own (127.0.0.2 on), every one asking for `path`
// again every `interval` and never reading an answer, until they are destroyed.
class KeptConnections {
 public:
  KeptConnections(int port, const std::string& path, int addresses, int each, std::chrono::milliseconds interval) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t wanted = static_cast<rlim_t>(addresses) * static_cast<rlim_t>(each) + 256;
    if (files.rlim_cur < wanted) {
      files.rlim_cur = std::min(wanted, files.rlim_max);
      ::setrlimit(RLIMIT_NOFILE, &files);
    }
    for (int address = 0; address < addresses; ++address) {
      const std::string from = "127.0.0." + std::to_string(2 + address);
      for (int connection = 0; connection < each; ++connection) {
        connections_.push_back(std::make_unique<Connection>(port, from.c_str()));
      }
    }
    thread_ = std::jthread([this, request = get_request(path), interval](const std::stop_token& stop) {
      for (Clock::time_point next = Clock::now(); !stop.stop_requested(); next += interval) {
        for (const auto& connection : connections_) connection->send(request);
        std::unique_lock lock(mutex_);
        woken_.wait_until(lock, stop, next + interval, [] { return false; });
      }
    });
  }

 private:
  std::vector<std::unique_ptr<Connection>> connections_;
  std::mutex mutex_;
  std::condition_variable_any woken_;
  std::jthread thread_;  // last, so that it stops before the connections close
};

// The program tunecrest-scores beside the running one, serving `database` on a port of its own or the one given,
// with the further `options` of its command line.
class ScoreServer {
 public:
  explicit ScoreServer(const std::filesystem::path& database, int wanted_port = 0,
                       std::chrono::milliseconds patience = 5s, const std::vector<std::string>& options = {}) {
    int out[2];
    int error[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(error, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    const std::string program =
        (std::filesystem::canonical("/proc/self/exe").parent_path() / "tunecrest-scores").string();
    const std::string listen = "127.0.0.1:" + std::to_string(wanted_port);
    // Made before the fork, since the child of a process with threads may not allocate.
    std::vector<std::string> words{program, "--listen", listen, "--db", database.string()};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::dup2(error[1], STDERR_FILENO);
      ::execv(program.c_str(), arguments.data());
      ::_exit(127);
    }
    ::close(out[1]);
    ::close(error[1]);
    out_ = out[0];
    error_ = error[0];
    const std::string line = read_line(out_, patience);
    if (const std::size_t colon = line.rfind(':'); line.starts_with("Serving on ") && colon != std::string::npos) {
      port_ = std::stoi(line.substr(colon + 1));
    }
  }
  ~ScoreServer() {
    if (pid_ > 0 && !exit_status_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
    ::close(error_);
  }
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;

  // 0 if it is not serving.
  int port() const { return port_; }
  pid_t pid() const { return pid_; }

  // Its exit status, if it ends within `patience` (after SIGTERM when `stop`).
  std::optional<int> end(std::chrono::milliseconds patience, bool stop = true) {
    if (stop) ::kill(pid_, SIGTERM);
    for (const Clock::time_point deadline = Clock::now() + patience; !exit_status_ && Clock::now() < deadline;) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      } else {
        std::this_thread::sleep_for(5ms);
      }
    }
    return exit_status_;
  }

  // What it wrote to its standard error, once it has ended.
  std::string errors() const { return read_line(error_, 100ms); }

  // Its resident memory in MB.
  double resident_mb() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
  }

 private:
  static std::string read_line(int from, std::chrono::milliseconds patience) {
    std::string line;
    char byte = 0;
    const Clock::time_point deadline = Clock::now() + patience;
    for (pollfd wanted{.fd = from, .events = POLLIN}; line.size() < 4096;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 || ::poll(&wanted, 1, static_cast<int>(left)) <= 0 || ::read(from, &byte, 1) != 1 || byte == '\n') {
        break;
      }
      line += byte;
    }
    return line;
  }

  pid_t pid_ = -1;
  int out_ = -1;
  int error_ = -1;
  int port_ = 0;
  std::optional<int> exit_status_;
};

}  // namespace fakes
