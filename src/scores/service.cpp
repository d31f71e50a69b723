#include "scores/service.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "common/numbers.h"
#include "engine/strings.h"

namespace scores {
namespace {

using common::Ranking;
using Form = engine::HttpRequest::Fields;

constexpr int kPageSize = 10;

class BadUpload : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The last of a repeated field holds.
const std::string& field(const Form& form, std::string_view name) {
  const auto found = std::find_if(form.rbegin(), form.rend(), [&](const auto& each) { return each.first == name; });
  if (found == form.rend()) throw BadUpload(fmt::format("The field {} is missing.", name));
  if (!engine::is_utf8(found->second)) throw BadUpload(fmt::format("The field {} is not UTF-8.", name));
  return found->second;
}

std::int64_t number(const Form& form, std::string_view name) {
  if (const auto value = engine::parse_integer(field(form, name))) return *value;
  throw BadUpload(fmt::format("The field {} is not a number.", name));
}

// Joins the pieces of a text into a line that nothing in them can break.
std::string one_line(std::string text, char separator) {
  for (const std::string_view line_break : {"\u0085", "\u2028", "\u2029"}) engine::replace_all(text, line_break, " ");
  std::string line;
  for (std::string& piece : engine::split(text, separator)) {
    std::ranges::replace_if(
        piece, [](unsigned char byte) { return byte < ' '; }, ' ');
    line += (line.empty() ? "" : "   ·   ") + piece.erase(0, piece.find_first_not_of(' '));
  }
  return line;
}

Entry label_entry(const Form& form) {
  const std::int64_t score = number(form, "cc");
  if (field(form, "ff") != common::check_text(number(form, "aa"), field(form, "bb"), score)) {
    throw BadUpload("The check text is wrong.");
  }
  const std::string name = one_line(field(form, "bb"), '\0');
  return {Ranking::kLabels, score, fmt::format("{}   ·   SCORE: {}", name, common::Numbers().plain(score)),
          one_line(field(form, "dd"), '|')};
}

std::vector<Entry> entries_of(const Form& form) {
  std::vector<Entry> entries{label_entry(form)};
  for (const Ranking ranking : {Ranking::kAlbums, Ranking::kVideos, Ranking::kStreams}) {
    const common::EntryFields names = common::fields_of(ranking);
    // A game's id may itself be kNoEntry, so only a repeated field says so.
    const bool repeated = std::ranges::count(form, names.id, &Form::value_type::first) > 1;
    if (number(form, names.id) == common::kNoEntry && repeated) continue;
    const std::string& text = field(form, names.text);
    const std::size_t first_break = std::min(text.find('\n'), text.size());
    entries.push_back({ranking, number(form, names.value), one_line(text.substr(0, first_break), '\n'),
                       one_line(text.substr(first_break), '\n')});
  }
  return entries;
}

std::string percent_decoded(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    unsigned char byte = 0;
    const char* digits = text.data() + at + 1;
    if (text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      bytes += static_cast<char>(byte);
      at += 2;
    } else {
      bytes += text[at] == '+' ? ' ' : text[at];
    }
  }
  return bytes;
}

}  // namespace

Answer Service::answer(std::string_view method, std::string_view path, const Form& form) try {
  const std::scoped_lock lock(mutex_);
  for (int campaign = 0; campaign < common::kRankedCampaigns; ++campaign) {
    if (method == "POST" && path == common::upload_path(campaign)) {
      return {200, std::to_string(store_.replace(campaign, number(form, "aa"), entries_of(form)))};
    }
    for (const Ranking ranking : common::kRankings) {
      for (int at = 1; method == "GET" && at <= common::pages_of(ranking); ++at) {
        if (path == common::page_path(campaign, ranking, at)) return {200, page(campaign, ranking, at)};
      }
    }
  }
  return {404, "There is no such page."};
} catch (const BadUpload& error) {
  return {400, error.what()};
} catch (const StoreError& error) {
  return {500, error.what()};
}

// Two lines an entry, and a blank one between entries.
std::string Service::page(int campaign, Ranking ranking, int page) {
  int place = (page - 1) * kPageSize;
  std::string text;
  for (const Entry& entry : store_.read(campaign, ranking, place, kPageSize)) {
    text += fmt::format("{}{}.  {}\n{}", text.empty() ? "" : "\n\n", ++place, entry.headline, entry.detail);
  }
  return text;
}

Form parse_form(std::string_view body) {
  Form form;
  for (const std::string& pair : engine::split(body, '&')) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    form.emplace_back(percent_decoded(pair.substr(0, equals)), percent_decoded(pair.substr(equals + 1)));
  }
  return form;
}

}  // namespace scores
