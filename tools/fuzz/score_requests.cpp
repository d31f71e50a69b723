// A request to the score server: "METHOD PATH" on the first line, then any number of "Content-Type: ..." lines, and
// the url-encoded body after them.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "fakes/fake_platform.h"
#include "scores/service.h"

namespace {

scores::Service& service() {
  static const fakes::TemporaryFolder folder;
  static scores::Service scratch(folder.path() / "scores.sqlite");
  return scratch;
}

std::string_view take_line(std::string_view& text) {
  const std::size_t end = std::min(text.find('\n'), text.size());
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(std::min(end + 1, text.size()));
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view request(reinterpret_cast<const char*>(data), size);
  const std::string_view first_line = take_line(request);
  const std::size_t blank = std::min(first_line.find(' '), first_line.size());
  const std::string_view method = first_line.substr(0, blank);
  const std::string_view path = first_line.substr(std::min(blank + 1, first_line.size()));
  constexpr std::string_view kType = "Content-Type: ";
  std::vector<std::string_view> types;
  while (request.starts_with(kType)) types.push_back(take_line(request).substr(kType.size()));
  const std::string_view body = request;
  if (body.size() > scores::kLargestBody) return 0;  // the server answers 413 before reading it
  if (method == "POST" && scores::refused_form_type(types)) return 0;
  service().answer(method, path, scores::parse_form(body));
  return 0;
}
