#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/strings.h"
#include "scores/service.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kUsage =
    "Usage: tunecrest-scores [--listen HOST:PORT] [--db FILE] [--new-games-per-hour COUNT]\n"
    "  --listen HOST:PORT            where to serve (default 127.0.0.1:8470; an IPv6 address in brackets, as\n"
    "                                [::]:8470; port 0 picks a free one)\n"
    "  --db FILE                     the SQLite file of the rankings (default scores.sqlite)\n"
    "  --new-games-per-hour COUNT    how many games one address may newly enter in an hour (default 100; 0 sets no\n"
    "                                bound)\n";

// What one client may hold. A request line and its headers must fit in a connection's memory together; a client that
// has not sent a whole request and read its answer within kRequestTime of connecting or of its previous answer is cut
// off, however steadily it trickles bytes.
constexpr std::size_t kConnectionMemory = 16 * 1024;
constexpr std::chrono::seconds kRequestTime{5};
constexpr unsigned kConnections = 1000;
// Counted by client_group(), so that an IPv6 host counts once whatever addresses of its prefix it takes.
constexpr unsigned kConnectionsPerAddress = 64;
// Connections told to give way that have not yet gone, beside the places of the others.
constexpr unsigned kLeaving = 64;
// Closed connections whose client may still be sending, read for a while so that the answer it was given reaches it.
// Closed at once, a socket with unread bytes resets the connection, and a client that is still sending may lose
// the answer.
constexpr unsigned kLingering = 64;
// So that one client cannot take every such place from the others.
constexpr unsigned kLingeringPerClient = 8;
constexpr std::chrono::seconds kLingerTime{2};
constexpr std::size_t kLingerBytes = 1024 * 1024;
// The files that the server opens besides its connections.
constexpr rlim_t kOwnFiles = 128;
// An answer that the client has not taken for this long goes unread.
constexpr std::chrono::seconds kUnreadAnswer{1};
constexpr int kBacklog = 1024;
constexpr auto kWatchInterval = std::chrono::milliseconds(100);

struct Options {
  std::string host = "127.0.0.1";
  int port = 8470;
  std::string database = "scores.sqlite";
  int new_games_per_hour = scores::kNewGamesPerHour;
};

std::optional<Options> parse_options(const std::vector<std::string>& words) {
  Options options;
  if (words.size() % 2 != 0) return std::nullopt;
  for (std::size_t at = 0; at < words.size(); at += 2) {
    const std::string& value = words[at + 1];
    if (words[at] == "--db") {
      options.database = value;
      continue;
    }
    if (words[at] == "--new-games-per-hour") {
      const std::int64_t count = engine::parse_integer(value).value_or(-1);
      if (count < 0 || count > std::numeric_limits<int>::max()) return std::nullopt;
      options.new_games_per_hour = static_cast<int>(count);
      continue;
    }
    const std::size_t colon = value.rfind(':');
    const std::int64_t port = engine::parse_integer(value.substr(colon + 1)).value_or(-1);
    if (words[at] != "--listen" || colon == std::string::npos || port < 0 || port > 65535) return std::nullopt;
    options.host = value.substr(0, colon);
    // An IPv6 address is written in brackets before a port.
    if (options.host.size() >= 2 && options.host.starts_with('[') && options.host.ends_with(']')) {
      options.host = options.host.substr(1, options.host.size() - 2);
    }
    options.port = static_cast<int>(port);
  }
  return options;
}

class Socket {
 public:
  explicit Socket(int descriptor = -1) : descriptor_(descriptor) {}
  Socket(Socket&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  Socket& operator=(Socket&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~Socket() {
    if (descriptor_ >= 0) ::close(descriptor_);
  }

  int get() const { return descriptor_; }
  int release() { return std::exchange(descriptor_, -1); }

 private:
  int descriptor_;
};

// As a client writes it, an IPv6 address in brackets.
std::string address_of(const Options& options, int port) {
  return options.host.find(':') == std::string::npos ? fmt::format("{}:{}", options.host, port)
                                                     : fmt::format("[{}]:{}", options.host, port);
}

// SO_REUSEADDR lets a restarted server take its port at once; on Linux it never lets two listen on one port, and
// SO_REUSEPORT, which would, is not set.
Socket listen_on(const Options& options) {
  const std::string where = address_of(options, options.port);
  addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = ::getaddrinfo(options.host.c_str(), std::to_string(options.port).c_str(), &hints, &found)) {
    throw std::runtime_error(fmt::format("cannot listen on {}: {}", where, ::gai_strerror(error)));
  }
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, ::freeaddrinfo);
  int error = EADDRNOTAVAIL;
  for (const addrinfo* each = found; each != nullptr; each = each->ai_next) {
    Socket socket(::socket(each->ai_family, each->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, each->ai_protocol));
    const int on = 1;
    if (socket.get() >= 0 && ::setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
        ::bind(socket.get(), each->ai_addr, each->ai_addrlen) == 0 && ::listen(socket.get(), kBacklog) == 0) {
      return socket;
    }
    error = errno;
  }
  throw std::runtime_error(fmt::format("cannot listen on {}: {}", where, std::strerror(error)));
}

int port_of(const Socket& socket) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  ::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size);
  const auto port = address.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(address).sin6_port
                                                  : reinterpret_cast<sockaddr_in&>(address).sin_port;
  return ntohs(port);
}

// Holds each connection to its time and to its place. A client that has not sent a whole request and read its answer
// within kRequestTime of connecting or of its previous answer is cut off, however steadily it trickles bytes; the
// library's own timeout counts only silence. When the places run short, a new connection takes the place of the one
// whose answer has gone unread longest, or else of the one that has waited longest for its next request. A request
// that is being answered keeps its place, and is answered. A connection past its client's share is closed at once.
class Places {
 public:
  explicit Places(std::size_t places) : places_(places), thread_([this](const std::stop_token& stop) { run(stop); }) {}
  ~Places() {
    thread_.request_stop();
    thread_.join();
    for (const Lingering& each : lingering_) ::close(each.socket);
  }
  Places(const Places&) = delete;
  Places& operator=(const Places&) = delete;

  void start(MHD_Connection* connection) {
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    std::string client =
        scores::client_group(*MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(mutex_);
    const std::size_t from_client = ++by_client_[client];
    Held& held = held_[connection] = {socket, now + kRequestTime, {}, Phase::kWaiting, std::move(client)};
    if (from_client > kConnectionsPerAddress) {
      cut(held);
    } else if (held_.size() - leaving_ > places_) {
      give_way(now);
    }
  }
  // Whether the server may answer the request that has come whole, which then keeps its place; not once the
  // connection has been told to go.
  bool serve(MHD_Connection* connection) {
    const std::scoped_lock lock(mutex_);
    const auto found = held_.find(connection);
    if (found == held_.end() || found->second.phase == Phase::kLeaving) return false;
    found->second.phase = Phase::kServing;
    return true;
  }
  // An answer waits for the client to take it.
  void answering(MHD_Connection* connection) {
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(mutex_);
    if (const auto found = held_.find(connection); found != held_.end() && found->second.phase != Phase::kLeaving) {
      // However long the answer took, the client has a moment to take it.
      found->second.deadline = std::max(found->second.deadline, now + kUnreadAnswer);
      found->second.queued = now;
      found->second.phase = Phase::kAnswering;
    }
  }
  // The answer is taken, or the request has ended without one.
  void answered(MHD_Connection* connection) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = held_.find(connection); found != held_.end() && found->second.phase != Phase::kLeaving) {
      found->second.deadline = Clock::now() + kRequestTime;
      found->second.phase = Phase::kWaiting;
    }
  }
  // The library closes the socket only after this, so a socket is never cut off once reused. One that the client is
  // still sending to is kept open beside the library's for a while, and read.
  void closed(MHD_Connection* connection) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = held_.find(connection); found != held_.end()) {
      if (found->second.phase == Phase::kLeaving) {
        --leaving_;
      } else {
        linger(found->second.socket, found->second.client);
      }
      if (const auto client = by_client_.find(found->second.client); --client->second == 0) by_client_.erase(client);
      held_.erase(found);
    }
  }

 private:
  enum class Phase { kWaiting, kServing, kAnswering, kLeaving };
  struct Held {
    int socket;
    Clock::time_point deadline;
    Clock::time_point queued;  // of the answer, while it waits
    Phase phase;
    std::string client;
  };
  struct Lingering {
    int socket;  // a copy of the library's, which it has closed
    Clock::time_point until;
    std::size_t read;
    std::string client;
  };

  // The library sees the end of the stream and closes the connection on its own thread.
  void cut(Held& held) {
    ::shutdown(held.socket, SHUT_RDWR);
    held.phase = Phase::kLeaving;
    ++leaving_;
  }

  void give_way(Clock::time_point now) {
    const auto unread = [now](const Held& held) {
      return held.phase == Phase::kAnswering && now - held.queued >= kUnreadAnswer;
    };
    Held* chosen = nullptr;
    for (auto& [connection, held] : held_) {
      if (held.phase != Phase::kWaiting && !unread(held)) continue;
      if (chosen == nullptr || (unread(held) && !unread(*chosen)) ||
          (unread(held) ? unread(*chosen) && held.queued < chosen->queued
                        : !unread(*chosen) && held.deadline < chosen->deadline)) {
        chosen = &held;
      }
    }
    if (chosen != nullptr) cut(*chosen);
  }

  // The answer given goes out before the end of the stream, and what the client sends after it is read and dropped,
  // until it ends the connection or has had its time or its bytes.
  void linger(int socket, const std::string& client) {
    int unread = 0;
    if (lingering_.size() >= kLingering ||
        std::ranges::count(lingering_, client, &Lingering::client) >= kLingeringPerClient ||
        ::ioctl(socket, FIONREAD, &unread) != 0 || unread == 0) {
      return;
    }
    const int copy = ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return;
    ::shutdown(copy, SHUT_WR);
    lingering_.push_back({copy, Clock::now() + kLingerTime, 0, client});
  }

  // Whether the socket is done with: its client has ended the connection, or has had its time or its bytes.
  static bool drained(Lingering& lingering, Clock::time_point now) {
    std::array<char, 16 * 1024> dropped{};
    for (int read = 0; read < 4; ++read) {
      const ssize_t size = ::recv(lingering.socket, dropped.data(), dropped.size(), MSG_DONTWAIT);
      if (size == 0 || (size < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) return true;
      if (size < 0) break;
      lingering.read += static_cast<std::size_t>(size);
    }
    return lingering.read >= kLingerBytes || now >= lingering.until;
  }

  void run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
      wake_.wait_for(lock, stop, kWatchInterval, [] { return false; });
      const Clock::time_point now = Clock::now();
      for (auto& [connection, held] : held_) {
        if (held.phase != Phase::kServing && held.phase != Phase::kLeaving && held.deadline < now) cut(held);
      }
      std::erase_if(lingering_, [now](Lingering& each) {
        if (!drained(each, now)) return false;
        ::close(each.socket);
        return true;
      });
    }
  }

  std::size_t places_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::unordered_map<MHD_Connection*, Held> held_;
  std::unordered_map<std::string, std::size_t> by_client_;  // connections held, leaving ones too
  std::size_t leaving_ = 0;
  std::vector<Lingering> lingering_;
  std::jthread thread_;  // last, so that it stops before the rest goes
};

// Decodes the %HH of a path, but keeps a %00 as it stands, so that no path ends early where it is read.
std::size_t unescaped(void* /*self*/, MHD_Connection* /*connection*/, char* text) {
  char* out = text;
  for (const char* in = text; *in != '\0'; ++in) {
    unsigned char byte = 0;
    if (in[0] == '%' && std::isxdigit(static_cast<unsigned char>(in[1])) != 0 &&
        std::isxdigit(static_cast<unsigned char>(in[2])) != 0 &&
        std::from_chars(in + 1, in + 3, byte, 16).ec == std::errc{} && byte != 0) {
      *out++ = static_cast<char>(byte);
      in += 2;
    } else {
      *out++ = *in;
    }
  }
  *out = '\0';
  return static_cast<std::size_t>(out - text);
}

struct Header {
  std::string_view name;
  std::string_view value;
};

// The request's headers, in the order they came.
std::vector<Header> headers_of(MHD_Connection* connection) {
  std::vector<Header> headers;
  MHD_get_connection_values_n(
      connection, MHD_HEADER_KIND,
      [](void* found, MHD_ValueKind /*kind*/, const char* name, std::size_t name_size, const char* value,
         std::size_t value_size) {
        static_cast<std::vector<Header>*>(found)->push_back({{name, name_size}, {value, value_size}});
        return MHD_YES;
      },
      &headers);
  return headers;
}

bool is_named(const Header& header, std::string_view name) {
  return header.name.size() == name.size() && ::strncasecmp(header.name.data(), name.data(), name.size()) == 0;
}

// Whether the header's line was read as it came. The library reads a line in place, the colon between name and value
// turned into a NUL, and copies the name elsewhere only to append a folded line's text to it, where a program before
// the server, such as a cache, would append that text to the value.
bool is_unfolded(const Header& header) {
  const char* const end = header.name.data() + header.name.size();
  const char* const value = header.value.data();
  return value > end && static_cast<std::size_t>(value - end) <= kConnectionMemory && *end == '\0' &&
         std::all_of(end + 1, value, [](char each) { return each == ' ' || each == '\t'; });
}

// A host, an IPv4 address or an IPv6 one in brackets, and perhaps a port; an http address always names one.
bool is_host(std::string_view text) {
  constexpr std::string_view kMarks = "-._~!$&'()*+,;=%:[]";
  return !text.empty() && !text.starts_with(':') && std::ranges::all_of(text, [&](char each) {
    return std::isalnum(static_cast<unsigned char>(each)) != 0 || kMarks.find(each) != std::string_view::npos;
  });
}

// Refuses what the library reads one way and another program before it, such as a cache, might read another: a
// header whose name is no token (a blank before its colon too) or that is folded over lines, a line break in a
// value, a second length, a length beside chunks, a body in a coding other than chunks, and a request that names
// its host twice, or, in HTTP/1.1, not at all. (The library ends a header at a NUL before the server sees it.)
std::optional<scores::Answer> malformed(const std::vector<Header>& headers, std::string_view version) {
  for (const Header& header : headers) {
    if (!scores::is_token(header.name) || !is_unfolded(header) ||
        header.value.find_first_of("\r\n") != std::string_view::npos) {
      return scores::Answer{400, "A header is malformed."};
    }
  }
  const auto hosts = std::ranges::count_if(headers, [](const Header& each) { return is_named(each, "Host"); });
  const auto host = std::ranges::find_if(headers, [](const Header& each) { return is_named(each, "Host"); });
  if (hosts > 1 || (hosts == 0 && version != MHD_HTTP_VERSION_1_0) || (hosts == 1 && !is_host(host->value))) {
    return scores::Answer{400, "The request must name its host once."};
  }
  if (std::ranges::count_if(headers,
                            [](const Header& each) { return is_named(each, MHD_HTTP_HEADER_CONTENT_LENGTH); }) > 1) {
    return scores::Answer{400, "The request gives its length more than once."};
  }
  // The library reads chunks alone; a body in any other coding would keep the connection until it is cut off.
  std::vector<std::string> codings;
  for (const Header& header : headers) {
    if (!is_named(header, MHD_HTTP_HEADER_TRANSFER_ENCODING)) continue;
    for (const std::string& coding : engine::split(header.value, ',')) {
      codings.push_back(engine::to_lower(engine::trimmed(coding)));
    }
  }
  if (!codings.empty() && codings.back() != "chunked") return scores::Answer{400, "The request's body has no length."};
  // The library reads such a body by its chunks, a program before it might by its length, and the rest of the
  // connection would then be two different requests to the two.
  if (!codings.empty() &&
      std::ranges::any_of(headers, [](const Header& each) { return is_named(each, MHD_HTTP_HEADER_CONTENT_LENGTH); })) {
    return scores::Answer{400, "The request gives both a length and chunks."};
  }
  if (codings.size() > 1) return scores::Answer{501, "The request's transfer coding is not understood."};
  return std::nullopt;
}

// A request's body while it is read, and then its answer. An upload waits for its answer with its connection set
// aside, so that the thread goes on serving the others.
struct Request {
  std::string body;
  std::mutex mutex;
  std::optional<scores::Answer> answer;
  bool set_aside = false;
};

// Serves the rankings over HTTP, on threads that each wait for many connections at once, until it is destroyed.
class Server {
 public:
  Server(Socket listening, scores::Service& service) : service_(service), places_(places()) {
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2U, 32U);
    const auto connections = static_cast<unsigned>(places() + kLeaving);
    daemon_ = MHD_start_daemon(
        MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_TURBO, 0, nullptr, nullptr,
        &answer, this, MHD_OPTION_LISTEN_SOCKET, listening.get(), MHD_OPTION_THREAD_POOL_SIZE, threads,
        MHD_OPTION_CONNECTION_LIMIT, connections, MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,
        MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(kRequestTime.count()), MHD_OPTION_NOTIFY_CONNECTION,
        &notify_connection, this, MHD_OPTION_NOTIFY_COMPLETED, &notify_completed, this, MHD_OPTION_UNESCAPE_CALLBACK,
        &unescaped, nullptr, MHD_OPTION_END);
    if (daemon_ == nullptr) throw std::runtime_error("cannot start serving");
    listening.release();  // the library closes it when it stops
  }
  // The service must take no more uploads by now, so that no connection is set aside once those that wait are back.
  // The lock is let go before the library stops, since the threads that it waits for may still take new requests,
  // which count themselves under it and are answered at once.
  ~Server() {
    {
      std::unique_lock lock(waiting_mutex_);
      answered_.wait(lock, [this] { return waiting_ == 0; });
    }
    MHD_stop_daemon(daemon_);
  }

  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

 private:
  // As many places as the connections want, where the system lets the process open files enough, less the files
  // that the server opens itself, so that a full house never stops it from accepting.
  static std::size_t places() {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t wanted = kConnections + kLeaving + kLingering + kOwnFiles;
    if (files.rlim_cur < wanted && files.rlim_max > files.rlim_cur) {
      files.rlim_cur = std::min(wanted, files.rlim_max);
      ::setrlimit(RLIMIT_NOFILE, &files);
      ::getrlimit(RLIMIT_NOFILE, &files);
    }
    return std::clamp<rlim_t>(files.rlim_cur, kOwnFiles + kLingering + kLeaving + 64, wanted) - kOwnFiles - kLingering -
           kLeaving;
  }

  static MHD_Result answer(void* self, MHD_Connection* connection, const char* path, const char* method,
                           const char* version, const char* upload, std::size_t* upload_size, void** context) {
    auto& server = *static_cast<Server*>(self);
    try {
      const bool form = std::string_view(method) == MHD_HTTP_METHOD_POST;
      auto* request = static_cast<Request*>(*context);
      if (request == nullptr) {
        // Answered once the library has taken the headers, so that the connection can be kept. What is refused
        // here ends the connection, since the rest of it could be read two ways as well.
        const std::vector<Header> headers = headers_of(connection);
        std::optional<scores::Answer> refusal = malformed(headers, version);
        if (!refusal && form) refusal = refused(connection, headers);
        if (refusal) return server.send(connection, *refusal, true);
        *context = new Request;
        return MHD_YES;
      }
      if (*upload_size != 0) {
        // Only a form's body is kept. The library reads as much as the length it understood, which may be more than
        // the one checked above.
        if (form && request->body.size() + *upload_size > scores::kLargestBody) {
          return server.send(connection, {413, "The form is too large."}, true);
        }
        if (form) request->body.append(upload, *upload_size);
        *upload_size = 0;
        return MHD_YES;
      }
      {
        const std::scoped_lock lock(request->mutex);
        if (request->answer) return server.send(connection, *request->answer);  // back from being set aside
      }
      // A connection that has been told to give way is closed without an answer, and what it asked is not done.
      if (!server.places_.serve(connection)) return MHD_NO;
      const engine::HttpRequest::Fields fields =
          form ? scores::parse_form(request->body) : engine::HttpRequest::Fields();
      const std::string from =
          form ? scores::client_group(
                     *MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr)
               : std::string();
      server.wait_for_answer();
      server.service_.answer(method, path, fields, from, [&server, connection, request](scores::Answer answer) {
        bool set_aside = false;
        {
          const std::scoped_lock lock(request->mutex);
          request->answer = std::move(answer);
          set_aside = request->set_aside;
        }
        // The library may end the request as soon as it is back, so nothing of it is used after.
        if (set_aside) MHD_resume_connection(connection);
        server.answered();
      });
      const std::scoped_lock lock(request->mutex);
      if (request->answer) return server.send(connection, *request->answer);
      request->set_aside = true;
      MHD_suspend_connection(connection);
      return MHD_YES;
    } catch (const std::exception&) {
      return server.send(connection, {500, "The server failed."});
    }
  }

  MHD_Result send(MHD_Connection* connection, const scores::Answer& answer, bool last = false) {
    MHD_Response* response = MHD_create_response_from_buffer(answer.text.size(), const_cast<char*>(answer.text.data()),
                                                             MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (last) MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
    MHD_destroy_response(response);
    if (queued == MHD_YES) places_.answering(connection);
    return queued;
  }

  void wait_for_answer() {
    const std::scoped_lock lock(waiting_mutex_);
    ++waiting_;
  }
  void answered() {
    const std::scoped_lock lock(waiting_mutex_);
    if (--waiting_ == 0) answered_.notify_all();
  }

  // Whether a form is refused before its body is read.
  static std::optional<scores::Answer> refused(MHD_Connection* connection, const std::vector<Header>& headers) {
    std::vector<std::string_view> types;
    for (const Header& header : headers) {
      if (is_named(header, MHD_HTTP_HEADER_CONTENT_TYPE)) types.push_back(header.value);
    }
    if (std::optional<scores::Answer> refusal = scores::refused_form_type(types)) return refusal;
    // A chunked body is read by its chunks, whatever length the form also gives.
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (length == nullptr ||
        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING) != nullptr) {
      return scores::Answer{411, "The form must give its length."};
    }
    if (engine::parse_integer(length).value_or(std::numeric_limits<std::int64_t>::max()) >
        static_cast<std::int64_t>(scores::kLargestBody)) {
      return scores::Answer{413, "The form is too large."};
    }
    return std::nullopt;
  }

  static void notify_completed(void* self, MHD_Connection* connection, void** request,
                               MHD_RequestTerminationCode /*why*/) {
    delete static_cast<Request*>(std::exchange(*request, nullptr));
    static_cast<Server*>(self)->places_.answered(connection);
  }

  static void notify_connection(void* self, MHD_Connection* connection, void** /*context*/,
                                MHD_ConnectionNotificationCode what) {
    Places& places = static_cast<Server*>(self)->places_;
    what == MHD_CONNECTION_NOTIFY_STARTED ? places.start(connection) : places.closed(connection);
  }

  scores::Service& service_;
  std::mutex waiting_mutex_;
  std::condition_variable answered_;
  int waiting_ = 0;  // requests whose answers the service has yet to give
  Places places_;
  MHD_Daemon* daemon_ = nullptr;
};

void serve(const Options& options) {
  // Blocked before any thread starts, so that only sigwait sees them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  scores::Service service(options.database, options.new_games_per_hour);
  Socket listening = listen_on(options);
  const int port = port_of(listening);
  const Server server(std::move(listening), service);
  std::cout << "Serving on http://" << address_of(options, port) << std::endl;
  int received = 0;
  sigwait(&stop_signals, &received);
  service.stop_uploads();
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words == std::vector<std::string>{"--help"}) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  const std::optional<Options> options = parse_options(words);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    serve(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "tunecrest-scores: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
