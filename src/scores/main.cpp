#include <httplib.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "engine/strings.h"
#include "scores/service.h"

namespace {

constexpr std::string_view kUsage =
    "Usage: tunecrest-scores [--listen HOST:PORT] [--db FILE]\n"
    "  --listen HOST:PORT  where to serve (default 127.0.0.1:8470; port 0 picks a free one)\n"
    "  --db FILE           the SQLite file of the rankings (default scores.sqlite)\n";

struct Options {
  std::string host = "127.0.0.1";
  int port = 8470;
  std::string database = "scores.sqlite";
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
    const std::size_t colon = value.rfind(':');
    const std::int64_t port = engine::parse_integer(value.substr(colon + 1)).value_or(-1);
    if (words[at] != "--listen" || colon == std::string::npos || port < 0 || port > 65535) return std::nullopt;
    options.host = value.substr(0, colon);
    options.port = static_cast<int>(port);
  }
  return options;
}

void route(httplib::Server& server, scores::Service& service) {
  const auto reply = [](httplib::Response& response, const scores::Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.text, "text/plain; charset=utf-8");
  };
  server.Get(".*", [&service, reply](const httplib::Request& request, httplib::Response& response) {
    reply(response, service.answer("GET", request.path, {}));
  });
  // The body is read here, since the library's own form parser drops repeated fields and has a limit of its own.
  server.Post(".*", [&service, reply](const httplib::Request& request, httplib::Response& response,
                                      const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return reply(response, {400, "The form must be url-encoded."});
    std::string body;
    const bool whole = read([&body](const char* bytes, std::size_t count) {
      return body.append(bytes, count).size() <= scores::kLargestBody;
    });
    if (body.size() > scores::kLargestBody) return reply(response, {413, "The form is too large."});
    if (whole) reply(response, service.answer("POST", request.path, scores::parse_form(body)));
  });
  server.set_payload_max_length(scores::kLargestBody);
}

void serve(const Options& options) {
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGTERM);
  sigaddset(&stop_signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  scores::Service service(options.database);
  httplib::Server server;
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the shutdown
  route(server, service);
  const int port = options.port == 0 ? server.bind_to_any_port(options.host) : options.port;
  if (port < 0 || (options.port != 0 && !server.bind_to_port(options.host, port))) {
    throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
  }

  const std::jthread listener([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  std::cout << "Serving on http://" << options.host << ':' << port << std::endl;
  int received = 0;
  sigwait(&stop_signals, &received);
  server.stop();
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
