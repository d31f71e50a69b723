// A request to the score server, as "METHOD PATH" on the first line and the url-encoded body after it.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "fakes/fake_platform.h"
#include "scores/service.h"

namespace {

scores::Service& service() {
  static const fakes::TemporaryFolder folder;
  static scores::Service scratch(folder.path() / "scores.sqlite");
  return scratch;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view request(reinterpret_cast<const char*>(data), size);
  const std::size_t line_end = std::min(request.find('\n'), request.size());
  const std::string_view first_line = request.substr(0, line_end);
  const std::size_t blank = std::min(first_line.find(' '), first_line.size());
  const std::string_view method = first_line.substr(0, blank);
  const std::string_view path = first_line.substr(std::min(blank + 1, first_line.size()));
  const std::string_view body = request.substr(std::min(line_end + 1, request.size()));
  if (body.size() > scores::kLargestBody) return 0;  // the server answers 413 before reading it
  service().answer(method, path, scores::parse_form(body));
  return 0;
}
