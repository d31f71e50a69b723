/*
 * Turns a request's method, path and form into a status and a text. An upload's fields are checked
 * and built into entries and an owner, a new game is counted against its sender's hourly share,
 * and the store then takes the work over and answers through a callback; a page is read and
 * answered on the calling thread. Checks refuse a form by throwing BadUpload, which
 * Service::answer turns into a 400, while a StoreError becomes a 500. The functions after Service
 * work on raw bodies, content types and socket addresses and touch none of its state.
 */
#include "scores/service.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <openssl/evp.h>

#include <algorithm>
#include <charconv>
#include <future>
#include <limits>

#include "common/numbers.h"
#include "engine/strings.h"

namespace scores {
namespace {

using common::Ranking;
using Form = engine::HttpRequest::Fields;

// What the game sends at most: seven pieces of the score's breakdown, and four lines of an album's text (three of
// the others'), each of a name or two and a few words.
constexpr std::size_t kBreakdownPieces = 7;
constexpr int kLongestPiece = 40;
constexpr int kLongestLine = 2 * common::kLongestName + 40;
constexpr std::string_view kSeparator = "   ·   ";

// Its message is sent to the client as the text of the 400.
class BadUpload : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The last of a repeated field holds.
const std::string& field(const Form& form, std::string_view name) {
  // The reference returned points into `form`, so it holds only as long as the form does.
  const auto found = std::find_if(form.rbegin(), form.rend(), [&](const auto& each) { return each.first == name; });
  if (found == form.rend()) throw BadUpload(fmt::format("The field {} is missing.", name));
  if (!engine::is_utf8(found->second)) throw BadUpload(fmt::format("The field {} is not UTF-8.", name));
  return found->second;
}

template <class Number = std::int64_t>
Number number(const Form& form, std::string_view name) {
  const std::string& text = field(form, name);
  Number value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" fails by its end, and an
  // empty or overflowing text by its error. A leading blank or plus is refused too, and so is a
  // minus when Number is unsigned.
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw BadUpload(fmt::format("The field {} is not a number.", name));
  }
  return value;
}

// The pieces of a field's text, each of one to `longest` characters that a page can show as they are, at least one
// of them visible.
std::vector<std::string> pieces(const Form& form, std::string_view name, char separator, std::size_t most,
                                int longest) {
  std::vector<std::string> pieces = engine::split(field(form, name), separator);
  if (pieces.size() > most) throw BadUpload(fmt::format("The field {} has too many parts.", name));
  for (std::string& piece : pieces) {
    if (!common::is_printable(piece)) {
      throw BadUpload(fmt::format("The field {} holds a character that a name leaves out.", name));
    }
    if (engine::count_characters(piece) > longest) throw BadUpload(fmt::format("The field {} is too long.", name));
    if (!common::has_visible(piece)) throw BadUpload(fmt::format("The field {} has an empty part.", name));
    if (engine::stacked_accents(piece) > engine::kMostAccents) {
      throw BadUpload(fmt::format("The field {} stacks too many accents on one letter.", name));
    }
    // Trimmed only after the checks, so blanks at either end count towards the length.
    piece = engine::trimmed(piece);
  }
  return pieces;
}

std::string joined(std::vector<std::string>::const_iterator begin, std::vector<std::string>::const_iterator end) {
  std::string line;
  for (auto piece = begin; piece != end; ++piece) line += (line.empty() ? "" : std::string(kSeparator)) + *piece;
  return line;
}

Entry label_entry(const Form& form) {
  const std::int64_t score = number(form, "cc");
  const std::string& name = field(form, "bb");
  // The name goes into the check text exactly as it was sent, before anything about it is checked.
  if (field(form, "ff") != common::check_text(number(form, "aa"), name, score)) {
    throw BadUpload("The check text is wrong.");
  }
  if (!common::is_printable(name)) throw BadUpload("The field bb holds a character that a name leaves out.");
  if (engine::count_characters(name) > common::kLongestName) throw BadUpload("The field bb is too long.");
  if (!common::has_visible(name)) throw BadUpload("The field bb shows no character.");
  if (engine::stacked_accents(name) > engine::kMostAccents) {
    throw BadUpload("The field bb stacks too many accents on one letter.");
  }
  const std::vector<std::string> breakdown = pieces(form, "dd", '|', kBreakdownPieces, kLongestPiece);
  return {Ranking::kLabels, score, fmt::format("{}{}SCORE: {}", name, kSeparator, common::Numbers().plain(score)),
          joined(breakdown.begin(), breakdown.end())};
}

// Streams are counted unsigned; their order is kept in the signed range that the file holds.
std::int64_t value_of(const Form& form, Ranking ranking) {
  const std::string_view name = common::fields_of(ranking).value;
  if (ranking != Ranking::kStreams) return number(form, name);
  // Flipping the top bit maps 0 to the smallest signed value, 2^63 to 0 and 2^64 - 1 to the
  // largest, so signed comparison orders the counts rightly. Rows in the file already hold this
  // form, and a change here would misplace new ones among them.
  return static_cast<std::int64_t>(number<std::uint64_t>(form, name) ^ (std::uint64_t{1} << 63U));
}

std::vector<Entry> entries_of(const Form& form) {
  // The label's entry must stay first: the store ranks the first entry of an upload, and that rank
  // is the answer the game gets.
  std::vector<Entry> entries{label_entry(form)};
  for (const Ranking ranking : {Ranking::kAlbums, Ranking::kVideos, Ranking::kStreams}) {
    const common::EntryFields names = common::fields_of(ranking);
    // A game's id may itself be kNoEntry, so only a repeated field says so.
    const bool repeated = std::ranges::count(form, names.id, &Form::value_type::first) > 1;
    // The id is read in either case, so a missing or malformed one refuses the upload. A single
    // field equal to kNoEntry is a real game; two fields of which the last is kNoEntry mean no
    // entry in this ranking.
    if (number(form, names.id) == common::kNoEntry && repeated) continue;
    const std::vector<std::string> lines =
        pieces(form, names.text, '\n', ranking == Ranking::kAlbums ? 4 : 3, kLongestLine);
    // The first line becomes the headline and the rest one detail line: "A\nB\nC" gives "A" and "B
    // ·   C", and a single line gives an empty detail.
    entries.push_back({ranking, value_of(form, ranking), lines.front(), joined(lines.begin() + 1, lines.end())});
  }
  return entries;
}

// Only the hash of a secret is kept: the file of rankings gives away no game's secret.
Owner owner_of(const Form& form) {
  const std::optional<common::GameSecret> secret = common::parse_secret(field(form, common::kSecretField));
  if (!secret) throw BadUpload("The game's secret is malformed.");
  Owner owner{};
  unsigned int size = 0;
  // A SHA-256 fills 32 bytes, and EVP_Digest is not told how much room there is, so Owner must not
  // be shorter than that. The same secret gives the same owner, by which a game finds its own
  // entries again.
  if (EVP_Digest(secret->data(), secret->size(), owner.data(), &size, EVP_sha256(), nullptr) != 1 ||
      size != owner.size()) {
    // A StoreError rather than a BadUpload, since the form is not to blame: the client gets a 500.
    throw StoreError("The secret could not be hashed.");
  }
  return owner;
}

std::string percent_decoded(std::string_view text) {
  std::string bytes;
  for (std::size_t at = 0; at < text.size(); ++at) {
    unsigned char byte = 0;
    const char* digits = text.data() + at + 1;
    // Both digits must be hexadecimal and lie within the text: "%41" becomes "A", while "%4" at
    // the end and "%4z" stay as they are. An encoded plus, "%2B", is decoded here and so escapes
    // the change to a blank below.
    if (text[at] == '%' && at + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      bytes += static_cast<char>(byte);
      at += 2;
    } else {
      bytes += text[at] == '+' ? ' ' : text[at];
    }
  }
  return bytes;
}

// Takes a token or a quoted string from the front of `text`, unquoted.
std::optional<std::string> take_value(std::string_view& text) {
  if (!text.starts_with('"')) {
    // An empty token fails is_token, so a parameter with nothing after its equals sign is refused.
    const std::string_view token = text.substr(0, std::min(text.find_first_of(" \t;"), text.size()));
    if (!is_token(token)) return std::nullopt;
    text.remove_prefix(token.size());
    return std::string(token);
  }
  std::string value;
  for (std::size_t at = 1; at < text.size(); ++at) {
    // Unsigned, since a byte past ASCII could otherwise be negative and count as a control
    // character below.
    auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '"') {
      text.remove_prefix(at + 1);
      return value;
    }
    // The byte after a backslash stands for itself, even a quote, so it is fetched past the test
    // for the closing one. A backslash at the very end leaves the string unclosed, which is
    // refused.
    if (byte == '\\') {
      if (++at == text.size()) break;
      byte = static_cast<unsigned char>(text[at]);
    }
    // Tabs, blanks, visible ASCII and any byte past it.
    if (byte != '\t' && (byte < ' ' || byte == 0x7F)) break;
    value += static_cast<char>(byte);
  }
  return std::nullopt;
}

}  // namespace

bool NewGames::take(std::string_view address, Clock::time_point now) {
  // The time in which one game is forgiven: 36 seconds at 100 an hour. `per_hour_` must be above
  // 0, and Service makes a NewGames only then.
  const std::chrono::duration<double> per_game = std::chrono::duration<double>(std::chrono::hours(1)) / per_hour_;
  const std::scoped_lock lock(mutex_);
  // An address whose share has filled again is as one never seen, so that addresses seen once are not kept forever.
  if (now - pruned_ > std::chrono::minutes(1)) {
    // An address is dropped once enough time has passed to forgive all its games: at 36 seconds
    // each, 3 games are gone after 108 seconds.
    std::erase_if(by_address_,
                  [&](const auto& each) { return now - each.second.when >= per_game * each.second.games; });
    pruned_ = now;
  }
  const auto [found, added] = by_address_.try_emplace(std::string(address), Left{0, now});
  Left& left = found->second;
  // `games` counts those taken, and falls by one for each share of an hour that has passed.
  left.games = std::max(0.0, left.games - (now - left.when) / per_game);
  // Set even when the game is then refused, because the time up to `now` is already taken off
  // `games` and would otherwise be taken off again.
  left.when = now;
  // With a bound of 100, a count of 99 admits one more, while 99.5 must first fall for 18 seconds.
  // A refusal adds nothing to the count.
  if (left.games + 1 > per_hour_) return false;
  left.games += 1;
  return true;
}

void Service::answer(std::string_view method, std::string_view path, const Form& form, std::string_view from,
                     Answered answered) {
  std::optional<Answer> now;
  try {
    // `answered` is moved from only when the upload goes to the store, after every check that
    // throws, so it can still be called after either catch.
    now = answer_or_hand_over(method, path, form, from, answered);
  } catch (const BadUpload& error) {
    now = {400, error.what()};
  } catch (const StoreError& error) {
    now = {500, error.what()};
  }
  // Outside the try, so that an exception from the callback cannot lead to a second call of it.
  if (now) answered(std::move(*now));
}

// Nothing once an upload has been handed to the store, which answers it.
std::optional<Answer> Service::answer_or_hand_over(std::string_view method, std::string_view path, const Form& form,
                                                   std::string_view from, Answered& answered) {
  for (int campaign = 0; campaign < common::kRankedCampaigns; ++campaign) {
    if (method == "POST" && path == common::upload_path(campaign)) {
      // The whole form is read before the address is charged, so a malformed upload uses up none
      // of its new games.
      std::vector<Entry> entries = entries_of(form);
      const std::int64_t game = number(form, "aa");
      const Owner owner = owner_of(form);
      // A game that replaces its own entries adds none.
      if (new_games_ && !from.empty() && !store_.holds(campaign, game, owner) &&
          !new_games_->take(from, NewGames::Clock::now())) {
        // take() comes last in the condition because it counts the game it admits; a game already
        // held, or a request without an address, must not reach it. The count stands even if the
        // store then fails to write.
        return Answer{429, "Too many new games come from this address; try again later."};
      }
      store_.replace(campaign, game, owner, std::move(entries),
                     [answered = std::move(answered)](std::int64_t rank, const std::exception_ptr& failure) {
                       if (!failure) return answered({200, std::to_string(rank)});
                       // An exception_ptr shows its type only when rethrown. A StoreError's
                       // message is passed on, and anything else gets a fixed text.
                       try {
                         std::rethrow_exception(failure);
                       } catch (const StoreError& error) {
                         answered({500, error.what()});
                       } catch (...) {
                         answered({500, "The server failed."});
                       }
                     });
      return std::nullopt;
    }
    for (const Ranking ranking : common::kRankings) {
      // HEAD is answered as GET is; the transport leaves the body out.
      for (int at = 1; (method == "GET" || method == "HEAD") && at <= common::pages_of(ranking); ++at) {
        // Only pages from 1 to pages_of(ranking) can match, which keeps the number given to page()
        // in range.
        if (path == common::page_path(campaign, ranking, at)) return Answer{200, page(campaign, ranking, at)};
      }
    }
  }
  return Answer{404, "There is no such page."};
}

Answer Service::answer(std::string_view method, std::string_view path, const Form& form, std::string_view from) {
  std::promise<Answer> promise;
  std::future<Answer> answer = promise.get_future();
  // The lambda may refer to the local promise, since get() below waits until it is fulfilled.
  // Called for an upload from within a store callback, this would wait for its own thread.
  // `this->` is needed because the future hides the method's name.
  this->answer(method, path, form, from, [&promise](Answer answered) { promise.set_value(std::move(answered)); });
  return answer.get();
}

// Two lines an entry, and a blank one between entries.
std::string Service::page(int campaign, Ranking ranking, int page) {
  int place = (page - 1) * common::kEntriesOnAPage;
  std::string text;
  for (const Entry& entry : store_.read(campaign, ranking, place, common::kEntriesOnAPage)) {
    // `place` starts as the number of entries skipped and is raised before printing, so the first
    // page begins at 1. A ranking without entries gives an empty text, still with status 200.
    text += fmt::format("{}{}.  {}\n{}", text.empty() ? "" : "\n\n", ++place, entry.headline, entry.detail);
  }
  return text;
}

std::string client_group(const sockaddr& address) {
  // Zeroed, so that a failed conversion leaves an empty text; the size has room for either family.
  char text[INET6_ADDRSTRLEN] = {};
  if (address.sa_family == AF_INET) {
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
    return text;
  }
  if (address.sa_family != AF_INET6) return {};
  in6_addr bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
  if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
    ::inet_ntop(AF_INET, &bytes.s6_addr[12], text, sizeof text);
    return text;
  }
  // Clears the last 8 of the 16 bytes, so that all addresses of one prefix give the same text.
  std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
  ::inet_ntop(AF_INET6, &bytes, text, sizeof text);
  return std::string(text) + "/64";
}

bool is_token(std::string_view text) {
  constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::ranges::all_of(text, [&](char each) {
    return (each >= '0' && each <= '9') || (each >= 'a' && each <= 'z') || (each >= 'A' && each <= 'Z') ||
           kMarks.find(each) != std::string_view::npos;
  });
}

Form parse_form(std::string_view body) {
  Form form;
  // Split before decoding, so that an encoded "&" or "=" stays part of its value: "a=b%26c" gives
  // the field "a" with "b&c". Repeated fields are all kept, in order, as field() and entries_of()
  // need.
  for (const std::string& pair : engine::split(body, '&')) {
    const std::size_t equals = pair.find('=');
    if (equals == std::string::npos) continue;
    form.emplace_back(percent_decoded(pair.substr(0, equals)), percent_decoded(pair.substr(equals + 1)));
  }
  return form;
}

std::optional<MediaType> parse_media_type(std::string_view text) {
  constexpr std::string_view kBlanks = " \t";
  const auto skip_blanks = [&] { text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size())); };
  const std::size_t slash = text.find('/');
  const std::size_t end = std::min(text.find_first_of(" \t;"), text.size());
  // The slash must come before the first blank or semicolon; one found only in a parameter, as in
  // "text;a=b/c", does not count.
  if (slash == std::string_view::npos || slash > end || !is_token(text.substr(0, slash)) ||
      !is_token(text.substr(slash + 1, end - slash - 1))) {
    return std::nullopt;
  }
  MediaType type{
      engine::to_lower(text.substr(0, slash)), engine::to_lower(text.substr(slash + 1, end - slash - 1)), {}};
  text.remove_prefix(end);
  for (skip_blanks(); !text.empty(); skip_blanks()) {
    // Also refuses whatever directly follows a value, such as the "c" in `a="b"c`.
    if (!text.starts_with(';')) return std::nullopt;
    text.remove_prefix(1);
    skip_blanks();
    if (text.empty() || text.starts_with(';')) continue;  // an empty parameter
    const std::size_t equals = text.find('=');
    // No blank may stand before the equals sign, and a parameter without one is refused: in
    // "a;b=c" the name would read "a;b", which is no token.
    if (equals == std::string_view::npos || !is_token(text.substr(0, equals))) return std::nullopt;
    std::string name = engine::to_lower(text.substr(0, equals));
    text.remove_prefix(equals + 1);
    std::optional<std::string> value = take_value(text);
    if (!value) return std::nullopt;
    type.parameters.emplace_back(std::move(name), std::move(*value));
  }
  return type;
}

std::optional<Answer> refused_form_type(const std::vector<std::string_view>& content_types) {
  if (content_types.empty()) return std::nullopt;
  if (content_types.size() > 1) return Answer{400, "The form gives more than one type."};
  const std::optional<MediaType> type = parse_media_type(content_types.front());
  if (!type) return Answer{400, "The form's type is malformed."};
  // Comparing with lower case is enough, since parse_media_type has lowered both. Parameters such
  // as a charset are ignored.
  if (type->type != "application" || type->subtype != "x-www-form-urlencoded") {
    return Answer{415, "The form must be url-encoded."};
  }
  return std::nullopt;
}

}  // namespace scores
