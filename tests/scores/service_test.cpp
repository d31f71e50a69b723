/*
 * Sends forms and page requests straight to a `Service` and checks the status, the rank in the
 * answer's text and the pages that come back, with no socket between. Forms start from `upload`,
 * which builds a sound one; `with` and `without` then change one field, so a refusal can be put
 * down to that field. Fixture tests each start from an empty board in a folder of their own, and
 * their steps build on one another, since ranks depend on what was posted before. The remaining
 * tests take the parts below that path one at a time: the share of new games, client grouping,
 * older files and form parsing.
 */
#include "scores/service.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

#include "engine/files.h"
#include "engine/strings.h"
#include "engine/widgets.h"
#include "fakes/fake_platform.h"
#include "label_core/rules/new_game.h"
#include "label_core/rules/score_requests.h"

namespace scores {
namespace {

using Form = engine::HttpRequest::Fields;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::chrono_literals;

// Goes before each page and upload path asked for below, so a test spells out just the part that
// tells pages apart.
const std::string kRoot = "/korvathstudio/Qvo/test/";

// Gives each game its own 32 lowercase hex digits, the form of secret the service takes: game 7
// gives 1007, so 28 zeros or more and then 3ef. Ids must stay at -1000 or above, because a minus
// sign would take one of the 32 places.
std::string secret_of(int game) { return fmt::format("{:032x}", game + 1000); }

// Builds a form that the service accepts. The check text is worked out from the same id, name and
// score that are sent, so a test that passes a bad name is refused for the name and not for a
// check text that does not fit.
Form upload(int game, const std::string& name, int score, const std::string& secret) {
  const std::string id = std::to_string(game);
  // Names repeat on purpose: the last value of a name counts, so the later -5 for aa3 and aa7
  // overrides the id above and keeps the game out of those two rankings. The order matters to
  // other tests as well. StoresNothingOfABadUpload cuts off the last two fields, which must stay
  // aa7 and the secret.
  return {{"aa", id},
          {"aa3", id},
          {"aa7", id},
          {"aa2", id},
          {"bb", name},
          {"cc", std::to_string(score)},
          {"dd", "ALB: 1|VID: 2"},
          {"ff", common::check_text(game, name, score)},
          {"bb2", "Mira / Theo\n Low Tide\n Label: " + name},
          {"cc2", "5000"},
          {"aa3", "-5"},
          {"aa7", "-5"},
          {"secret", secret}};
}
// The secret follows from the id, so a second upload of one id replaces that game's entries
// instead of adding a second game.
Form upload(int game, const std::string& name, int score) { return upload(game, name, score, secret_of(game)); }

// A letter with `count` accents stacked on it.
std::string accented(std::string letter, int count, const std::string& accent = "\u0301") {
  // `accent` may hold several characters, and all of them are repeated: 14 times an accent and a
  // joiner gives 14 accents with a joiner after each.
  for (int each = 0; each < count; ++each) letter += accent;
  return letter;
}

// Appends and leaves the earlier field in place. That amounts to replacing it, because the last
// value of a name counts. The form is taken by value, so the caller's copy can serve as the base
// of many cases.
Form with(Form form, const std::string& name, const std::string& value) {
  form.emplace_back(name, value);
  return form;
}

// Takes out each field of that name, not just the last; otherwise an earlier value of a repeated
// name would come back into force.
Form without(Form form, const std::string& name) {
  std::erase_if(form, [&](const auto& field) { return field.first == name; });
  return form;
}

// GoogleTest makes a new fixture for each test, so no entry carries over from one test to the
// next.
class ScoreService : public testing::Test {
 protected:
  Answer post(const Form& form) { return service.answer("POST", kRoot + "Qvofree/get2.php", form); }
  // Drops the status, so a page without entries and an answer with an empty text look the same
  // here. Tests that care about the difference call `service.answer` themselves.
  std::string get(const std::string& page) { return service.answer("GET", kRoot + page, {}).text; }

  // Must be declared before `service`: the folder has to exist when the service opens its file,
  // and members are destroyed in reverse, so the service is gone before the folder is.
  fakes::TemporaryFolder folder;
  Service service{folder.path() / "scores.sqlite"};
};

TEST_F(ScoreService, RanksInPagesOfTenAndReplacesAGamesEntries) {
  for (int game = 1; game <= 11; ++game)
    EXPECT_EQ(post(upload(game, "L" + std::to_string(game), game * 100)).text, "1");
  // Ties with L11 at 1,100 and comes later, so it ranks second: among equal scores the earlier
  // entry stays ahead.
  EXPECT_EQ(post(upload(-5, "Tied", 1100)).text, "2");
  EXPECT_THAT(get("Qvofree/gets2.php"), StartsWith("1.  L11   ·   SCORE: 1,100\nALB: 1   ·   VID: 2\n\n2.  Tied"));
  // With 12 entries, the second page starts at rank 11. L11 and Tied lead, L10 to L3 take ranks 3
  // to 10, and L2 is next. The space after L2 keeps a longer name from matching.
  EXPECT_THAT(get("Qvofree/gets2_1.php"), StartsWith("11.  L2 "));
  // This ranking numbers its pages differently: its second page ends in _2, where the one above
  // ends in _1. All 12 entries have the same cc2 of 5000, so the order is that of arrival and Tied
  // is last.
  EXPECT_THAT(get("Qvofree/gets3_2.php"), HasSubstr("12.  Mira / Theo\nLow Tide   ·   Label: Tied"));

  // One upload does two things. The score of 5 replaces 1,100 and drops the game from first to
  // twelfth of 12, and the appended aa2 of -5 withdraws its entry from the other ranking, which
  // falls to 11 entries and so has no rank 12.
  EXPECT_EQ(post(with(upload(11, "L11", 5), "aa2", "-5")).text, "12");
  EXPECT_THAT(get("Qvofree/gets3_2.php"), testing::Not(HasSubstr("12.")));
  // Twelve entries fill no third page, and the uploads above entered nothing on the other three
  // pages.
  for (const char* empty :
       {"Qvofree/gets2_2.php", "Qvofree/gets4.php", "Qvo2020/gets5.php", "Qvo2020/Decade2_gets2.php"}) {
    EXPECT_EQ(get(empty), "") << empty;
  }
}

// An entry is its game's id and secret together: neither alone replaces it.
TEST_F(ScoreService, OnlyTheGameThatHoldsTheSecretReplacesItsEntries) {
  ASSERT_EQ(post(upload(7, "Owner", 500)).text, "1");
  const std::string other_secret = secret_of(8);
  // The rows run in order on one board. The five refused ones must leave it as it was, or the
  // ranks after them would be off: -9 enters below the owner's 500 as second, 600 keeps the owner
  // first, and 700 then passes it.
  const struct {
    Form form;
    int status;
    std::string rank;
  } cases[] = {
      {without(upload(7, "Thief", -9), "secret"), 400, ""},
      {upload(7, "Thief", -9, ""), 400, ""},
      {upload(7, "Thief", -9, std::string(31, 'a')), 400, ""},
      {upload(7, "Thief", -9, std::string(32, 'A')), 400, ""},
      {upload(7, "Thief", -9, std::string(31, 'a') + "g"), 400, ""},
      {upload(7, "Thief", -9, other_secret), 200, "2"},   // a second game that drew the same id
      {upload(7, "Owner", 600), 200, "1"},                // the owner replaces its own entry
      {upload(7, "Thief", 700, other_secret), 200, "1"},  // and so does the second game
  };
  for (const auto& [form, status, rank] : cases) {
    const Answer answer = post(form);
    EXPECT_EQ(answer.status, status) << answer.text;
    // A refusal's text is no rank, so it is shown on failure but not compared.
    if (status == 200) {
      EXPECT_EQ(answer.text, rank);
    }
  }
  // Two entries under one id, each with the last score sent under its own secret, and no trace of
  // the refused uploads.
  EXPECT_THAT(get("Qvofree/gets2.php"), testing::MatchesRegex("1.  Thief   ·   SCORE: 700\n[^\n]*\n\n"
                                                              "2.  Owner   ·   SCORE: 600\n[^\n]*"));
  // SQLite in WAL mode keeps fresh writes in the -wal file until a checkpoint moves them, so the
  // secret is looked for in both. A file that cannot be read counts as empty.
  for (const char* name : {"scores.sqlite", "scores.sqlite-wal"}) {
    EXPECT_EQ(engine::read_file(folder.path() / name).value_or("").find(secret_of(7)), std::string::npos);
  }
}

TEST_F(ScoreService, TwoGamesThatDrewOneIdAreTwoEntries) {
  fakes::FakePlatform platform(3);
  label::LabelGame first(platform.services);
  label::start_new_game(first);
  // Starting the generator again from the same seed makes the second game draw the id that the
  // first one drew. The two can be told apart only if their secrets differ all the same.
  platform.services.random = engine::Random(3);
  label::LabelGame second(platform.services);
  label::start_new_game(second);
  ASSERT_EQ(first.state.GameID, second.state.GameID);

  second.label().name = "Second";
  // Each game uploads twice, in turns. The second round must find each game's own entry again, so
  // four uploads leave two entries and no third rank.
  for (label::LabelGame* game : {&first, &second, &first, &second}) {
    const engine::HttpRequest request = label::upload_request(*game);
    EXPECT_EQ(post(request.form.value()).status, 200);
  }
  const std::string page = get("Qvofree/gets2.php");
  EXPECT_THAT(page, HasSubstr("1.  NEW BAD LABEL"));
  EXPECT_THAT(page, HasSubstr("2.  Second"));
  EXPECT_THAT(page, testing::Not(HasSubstr("3.")));
}

TEST_F(ScoreService, RefusesTextsThatCouldForgeAPage) {
  const std::string longest(common::kLongestName, 'x');
  // As many characters as the limit allows but four bytes more, since each of the four Polish
  // letters takes two bytes in UTF-8. Its acceptance shows that the limit counts characters.
  const std::string widest = "żółć" + std::string(common::kLongestName - 4, 'x');
  // The one entry that the board should hold at the end; the last check looks for a second.
  EXPECT_EQ(post(upload(1, widest, 1)).status, 200);
  // The check text covers the id, name and score alone, so the cases that change dd or bb2 still
  // carry one that fits and are refused for the text they change.
  const Form sound = upload(2, "Label", 10);
  const Form cases[] = {
      upload(2, longest + "x", 10),
      upload(2, "Evil\u202E", 10),
      upload(2, "Evil\u2067", 10),
      upload(2, std::string(5'300, '\0'), 10),
      upload(2, "Two\nlines", 10),
      upload(2, "Bell\x07", 10),
      upload(2, "C1\xC2\x85", 10),
      with(sound, "dd", ""),
      with(sound, "dd", "ALB: 1||VID: 2"),
      with(sound, "dd", "ALB: 1| |VID: 2"),
      with(sound, "dd", std::string(16'000, '|')),
      with(sound, "dd", "1|2|3|4|5|6|7|8"),
      with(sound, "dd", std::string(41, 'x')),
      with(sound, "bb2", "Mira / Theo\n\n Label: Label"),
      with(sound, "bb2", "Mira / Theo\n Low Tide\n Label: Label\n Sold: 5\n Extra"),
      with(sound, "bb2", std::string(101, 'x')),
      with(sound, "bb2", "Mira\u202D / Theo"),
      with(sound, "bb2", "Mira\r / Theo"),
      with(with(with(sound, "aa3", "2"), "bb3", "A: B\nLabel: L\nVIEWS: 1\n"), "cc3", "1"),
      // Names and pieces that show nothing: joiners, fillers, soft hyphens and blanks of every width.
      upload(2, "", 10),
      upload(2, "   ", 10),
      upload(2, "\u200B\u200C\u200D\u2060\uFEFF", 10),
      upload(2, "\u3164\u115F\u1160\uFFA0", 10),
      upload(2, "\u00AD\u00A0\u2000\u200A\u202F\u3000\u2800", 10),
      upload(2, "\uFE0F\U000E0041\u034F", 10),
      with(sound, "dd", "ALB: 1|\u200B|VID: 2"),
      with(sound, "bb2", "\u3164 \u3164\n Low Tide\n Label: Label"),
      with(sound, "bb2", "Mira / Theo\n \u2800\n Label: Label"),
      // Format characters of every kind, accents without a letter, and more accents on a letter than a name field
      // keeps.
      upload(2, "\uFFF9\uFFFA\uFFFB\U00013430\U0001343F\U000110BD\U000110CD", 10),
      upload(2, "\u070F\u0600\u0601\u0605\u06DD\u0890\u08E2", 10),
      upload(2, "\u0301\u0302\u0489", 10),
      upload(2, " \u0301", 10),
      upload(2, engine::first_characters(accented("e", 99), common::kLongestName), 10),
      upload(2, "Ze\u0301\u0302\u0303\u0304\u0305", 10),
      // Joiners, selectors and other characters that draw nothing leave the accents around them on one letter.
      upload(2, accented("e", 14, "\u0301\u200D"), 10),
      upload(2, accented("e", 14, "\u0301\u2060"), 10),
      upload(2, accented("e", 14, "\u0301\uFE0F"), 10),
      upload(2, accented("e", 14, "\u0301\u00AD"), 10),
      with(sound, "dd", "ALB: 1|\u0600|VID: 2"),
      with(sound, "bb2", "Mira / Theo\n Lo\u0336\u0336\u0336\u0336\u0336w Tide\n Label: Label"),
  };
  for (const Form& form : cases) {
    const Answer answer = post(form);
    EXPECT_EQ(answer.status, 400) << answer.text;
  }
  // The statuses alone would not show an upload that was refused and stored all the same, so the
  // board is read too.
  EXPECT_EQ(get("Qvofree/gets2_1.php"), "");
  EXPECT_THAT(get("Qvofree/gets2.php"), testing::Not(HasSubstr("2.")));
}

// The game sends the name the player typed as it stands, less what could break a page: any that the name field
// keeps and that shows a character is taken, and another gets the server's refusal.
TEST_F(ScoreService, TakesEveryTypedNameThatShowsACharacter) {
  // Twenty strokes on one letter. Cut by `typed_name`, as the name field would, the name is taken;
  // sent whole, it is refused.
  const std::string kStruckThrough = accented("Z", 20, "\u0336");
  const struct {
    std::string name;
    int status;
  } cases[] = {
      {"Night", 200},
      {"  Night  ", 200},
      {"\u200BN\u200B", 200},
      {"Ni\u00ADght", 200},
      {"\U0001F469\u200D\U0001F4BB", 200},
      {"\u2764\uFE0F", 200},
      {"\u3164\u3164A", 200},
      {"\u202ENight", 200},  // the game leaves the override out
      {"Vie\u0323\u0302t", 200},
      {engine::typed_name(kStruckThrough, engine::InputField::kMaxCharacters), 200},
      {kStruckThrough, 400},
      {"\u0301", 400},
      {std::string(30, ' '), 400},
      {"\u3164\u3164", 400},
      {"\u200B\u202E", 400},
  };
  int uploaded = 0;
  for (const auto& [name, status] : cases) {
    // Each name comes from a new game that must end up as an entry of its own, or the count after
    // the loop would not match the last rank.
    fakes::FakePlatform platform;
    label::LabelGame game(platform.services);
    label::start_new_game(game);
    game.label().name = name;
    // The form comes from the game's own `upload_request` and not from `upload`, because the
    // game's tidying of the name, such as leaving out an override, is part of what is tested.
    const Answer answer = post(label::upload_request(game).form.value());
    EXPECT_EQ(answer.status, status) << name << ": " << answer.text;
    uploaded += answer.status == 200 ? 1 : 0;
  }
  // The blank line before the number ties it to the start of an entry. The ten names taken just
  // fill this page; an eleventh row with status 200 would rank on the next page, where this check
  // does not look.
  EXPECT_THAT(get("Qvofree/gets2.php"), HasSubstr(fmt::format("\n\n{}.  ", uploaded)));
  EXPECT_THAT(get("Qvofree/gets2.php"), testing::Not(HasSubstr(fmt::format("\n\n{}.  ", uploaded + 1))));
}

// The server takes in a name what the game's name field keeps, by the same categories of Unicode: marks of every
// script stack four deep on a letter at most and show nothing alone, and format characters and the codes that are no
// characters show nothing.
TEST_F(ScoreService, TakesTheCharactersThatANameFieldKeeps) {
  const std::string kThai = "\u0E01";  // a letter
  // Four marks on one letter pass and five do not, whether they are alike or different. The
  // Burmese name has five marks and passes, because the three that stand beside the letter are not
  // counted and two remain.
  const struct {
    std::string name;
    int status;
  } cases[] = {
      {"Zażółć gęślą jaźń", 200},
      {"\U0001F3B8 Nova \u2764\uFE0F", 200},
      {"\U0001F469\U0001F3FD\u200D\U0001F4BB", 200},
      {kThai + "\u0E31\u0E49", 200},
      {accented(kThai, 4, "\u0E48"), 200},
      {accented(kThai, 5, "\u0E48"), 400},
      {kThai + "\u0E31\u0E34\u0E47\u0E48\u0E4E", 400},
      {accented("\u0915", 5, "\u0901"), 400},         // Devanagari
      {accented("a", 5, "\uA670"), 400},              // a mark around the letter
      {accented("a", 5, "\u0E48\u093E"), 400},        // marks beside the letter leave the others on it
      {"\u101C\u103B\u103E\u1031\u102C\u1037", 200},  // Burmese: three of its marks stand beside the letter
      {"\u0E31\u0E34", 400},
      {"\u093E\u093F", 400},
      {"\uFDD0\uFDEF", 400},
      {"\uFFFE\uFFFF\U0001FFFF\U0010FFFE", 400},
      {"Nova\uFDD0", 400},
      {"\U00013439\U0001343F", 400},
      {"\U000E0020\U000E007F", 400},
  };
  for (const auto& [name, status] : cases) {
    // Every row uploads as game 3, so a name that is taken replaces the one before it and the
    // board never grows past one entry.
    const Answer answer = post(upload(3, name, 10));
    EXPECT_EQ(answer.status, status) << name << ": " << answer.text;
  }
}

// An address has its share of new games an hour; games it entered replace their entries whatever it has taken, and
// the game's own rankings, which have no client, have no bound.
TEST(ScoreServiceBound, RefusesNewGamesPastTheShareOfTheirAddress) {
  const fakes::TemporaryFolder folder;
  // The second argument is the share: two new games an hour for each address.
  Service service(folder.path() / "scores.sqlite", 2);
  const std::string path = kRoot + "Qvofree/get2.php";
  const struct {
    int game;
    const char* from;
    int status;
  } cases[] = {{1, "10.0.0.1", 200}, {2, "10.0.0.1", 200}, {3, "10.0.0.1", 429}, {1, "10.0.0.1", 200},
               {3, "10.0.0.2", 200}, {4, "", 200},         {5, "", 200}};
  // Order matters. Games 1 and 2 use up the first address's share, so game 3 gets 429, while game
  // 1 still passes as a replacement. Game 3 then enters from the second address, whose share is
  // untouched.
  for (const auto& [game, from, status] : cases) {
    EXPECT_EQ(service.answer("POST", path, upload(game, "G" + std::to_string(game), game), from).status, status)
        << game << " from " << from;
  }
  const std::string page = service.answer("GET", kRoot + "Qvofree/gets2.php", {}).text;
  // Each game's score is its id, so five entries put G1 last. The refused upload of game 3 left
  // nothing behind.
  EXPECT_THAT(page, HasSubstr("5.  G1 "));
  EXPECT_THAT(page, testing::Not(HasSubstr("6.")));
}

TEST(ScoreServiceBound, GivesBackOneNewGameForEachShareOfAnHour) {
  NewGames games(3);
  // Times are handed to `take`, so hours pass here without any waiting.
  const NewGames::Clock::time_point start{};
  for (int each = 0; each < 3; ++each) EXPECT_TRUE(games.take("a", start)) << each;
  EXPECT_FALSE(games.take("a", start));
  EXPECT_TRUE(games.take("b", start));
  // A share of 3 gives one game back every 20 minutes: 19 are too few and 21 are enough. The
  // refused attempt in between must not start the wait anew, or only 2 minutes would have passed
  // by the 21st.
  EXPECT_FALSE(games.take("a", start + 19min));
  EXPECT_TRUE(games.take("a", start + 21min));
  // The game given back was used a minute earlier, so just about 2 of the next 20 minutes have
  // passed.
  EXPECT_FALSE(games.take("a", start + 22min));
  // Three hours would give back nine games, but no more than the share of three is ever saved up,
  // so the fourth is refused.
  for (int each = 0; each < 3; ++each) EXPECT_TRUE(games.take("a", start + 3h)) << each;
  EXPECT_FALSE(games.take("a", start + 3h));
}

// One host commonly holds a whole IPv6 prefix of 64 bits, and a server listening on IPv6 sees IPv4 clients as mapped
// addresses: each counts as one client, whatever address of its own it takes.
TEST(ScoreServiceBound, CountsAnIPv6ClientByItsPrefixAndAMappedOneAsIPv4) {
  const auto group = [](const char* text) {
    // `sockaddr_storage` is large enough and aligned for either family, which the casts below rely
    // on.
    sockaddr_storage address{};
    if (std::string_view(text).find(':') == std::string_view::npos) {
      auto& ipv4 = reinterpret_cast<sockaddr_in&>(address);
      ipv4.sin_family = AF_INET;
      EXPECT_EQ(::inet_pton(AF_INET, text, &ipv4.sin_addr), 1) << text;
    } else {
      auto& ipv6 = reinterpret_cast<sockaddr_in6&>(address);
      ipv6.sin6_family = AF_INET6;
      EXPECT_EQ(::inet_pton(AF_INET6, text, &ipv6.sin6_addr), 1) << text;
    }
    return client_group(reinterpret_cast<const sockaddr&>(address));
  };
  const struct {
    const char* address;
    const char* group;
  } cases[] = {
      {"127.0.0.1", "127.0.0.1"},
      {"203.0.113.9", "203.0.113.9"},
      {"::ffff:203.0.113.9", "203.0.113.9"},
      {"::ffff:127.0.0.1", "127.0.0.1"},
      {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
      {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
      {"2001:db8:1:2:a:b:c:d", "2001:db8:1:2::/64"},
      {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
      {"::1", "::/64"},
      {"fe80::1234:5678", "fe80::/64"},
      {"::ffff:0:203.0.113.9", "::/64"},  // translated, not mapped
  };
  for (const auto& [address, expected] : cases) EXPECT_EQ(group(address), expected) << address;
  sockaddr unix_socket{.sa_family = AF_UNIX, .sa_data = {}};
  EXPECT_EQ(client_group(unix_socket), "");
}

TEST_F(ScoreService, StreamsTakeTheWholeUnsignedRange) {
  // The appended aa7 gives the game's id again and so overrides the -5 from `upload`, which would
  // keep the game out of this ranking.
  const auto streams = [](int game, const std::string& count) {
    return with(with(with(upload(game, "L", 1), "bb7", "A: T\nLABEL: L\nSTREAMS: " + count), "cc7", count), "aa7",
                std::to_string(game));
  };
  int game = 0;
  // SQLite's integers are signed and end at 9223372036854775807, so two of these counts lie beyond
  // them and the order must still hold. They are sent out of order, so that ranks by arrival would
  // show.
  for (const char* count : {"5", "9223372036854775808", "18446744073709551615", "0", "9223372036854775807"}) {
    const Answer answer = post(streams(++game, count));
    EXPECT_EQ(answer.status, 200) << answer.text;
  }
  // One more than the largest unsigned 64-bit number, a negative one, and a notation other than
  // plain digits.
  for (const char* refused : {"18446744073709551616", "-1", "1e3"}) EXPECT_EQ(post(streams(9, refused)).status, 400);
  const std::string page = get("Qvo2020/gets5.php");
  EXPECT_THAT(page, testing::ContainsRegex("1.  A: T\nLABEL: L   ·   STREAMS: 18446744073709551615\n\n"
                                           "2.  A: T\nLABEL: L   ·   STREAMS: 9223372036854775808\n\n"
                                           "3.  A: T\nLABEL: L   ·   STREAMS: 9223372036854775807\n\n"
                                           "4.  A: T\nLABEL: L   ·   STREAMS: 5\n\n5."));
}

TEST_F(ScoreService, StoresNothingOfABadUpload) {
  const Form sound = upload(1, "Label", 10);
  // Without its last two fields the form loses the secret and also the aa7 of -5, which brings
  // back the id given earlier. The last two cases are not valid UTF-8: an overlong form of a slash
  // and half of a surrogate pair.
  const Form cases[] = {
      {},
      Form(sound.begin(), sound.end() - 2),  // names a streamed track without giving one
      with(sound, "cc", "11"),               // the check text no longer fits
      with(sound, "aa", "one"),
      with(sound, "cc2", "99999999999999999999"),
      with(sound, "dd", "\xC0\xAF"),
      upload(1, "\xED\xA0\x80", 10),
  };
  for (const Form& form : cases) EXPECT_EQ(post(form).status, 400) << post(form).text;
  // A page's path takes no upload, even a sound one, and a page number beyond those served is not
  // found, rather than empty.
  EXPECT_EQ(service.answer("POST", kRoot + "Qvofree/gets2.php", sound).status, 404);
  EXPECT_EQ(service.answer("GET", kRoot + "Qvofree/gets2_5.php", {}).status, 404);
  EXPECT_EQ(get("Qvofree/gets2.php"), "");
}

// Ranks stay right while pages are read beside uploads, and when another program writes to the same file.
TEST_F(ScoreService, RanksHoldUnderConcurrentUploadsAndASecondWriter) {
  constexpr int kWriters = 4;
  constexpr int kGamesEach = 40;
  {
    // The threads join when this block ends, so all 160 uploads are in before the exact ranks
    // below are checked.
    std::vector<std::jthread> threads;
    for (int writer = 0; writer < kWriters; ++writer) {
      threads.emplace_back([this, writer] {
        for (int game = writer * kGamesEach; game < (writer + 1) * kGamesEach; ++game) {
          // 7 and 1000 share no factor, so the 160 scores all differ; they run from 0 to 994, and
          // game 0 alone has 0.
          EXPECT_EQ(post(upload(game, "G", game * 7 % 1000)).status, 200);
        }
      });
    }
    for (int reader = 0; reader < 2; ++reader) {
      threads.emplace_back([this] {
        for (int read = 0; read < 100; ++read) {
          const std::string page = get("Qvofree/gets2.php");
          // A reader may come before the first upload and find nothing; from then on the page must
          // begin with a whole first entry.
          EXPECT_TRUE(page.empty() || page.starts_with("1.  G   ·   SCORE: ")) << page;
        }
      });
    }
  }
  // A second service on the same file stands in for another program. From here uploads alternate
  // between the two, so neither can rank correctly from what it wrote itself.
  Service other(folder.path() / "scores.sqlite");
  EXPECT_EQ(other.answer("POST", kRoot + "Qvofree/get2.php", upload(1000, "Top", 5000)).text, "1");
  EXPECT_EQ(post(upload(1001, "Second", 4999)).text, "2");
  // 160 games, Top and Second are ahead, which makes this rank 163.
  EXPECT_EQ(post(upload(1002, "Last", -1)).text, std::to_string(kWriters * kGamesEach + 3));
  // Top falls from first to a tie at 0. Ahead of it are Second, the 159 games above 0 and game 0,
  // which is 161 entries, so it ranks 162; the entry with -1 stays behind it.
  EXPECT_EQ(other.answer("POST", kRoot + "Qvofree/get2.php", upload(1000, "Top", 0)).text,
            std::to_string(kWriters * kGamesEach + 2));  // game 0's score of 0 came first
}

// Files written before games had secrets keep their entries, which no upload can take over.
TEST(ScoreFile, KeepsTheEntriesOfTheFirstSchema) {
  const fakes::TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "scores.sqlite";
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  // This table has no column for a secret and allows one entry for each campaign, game and
  // ranking.
  ASSERT_EQ(sqlite3_exec(database, R"(
    CREATE TABLE entries (
      serial INTEGER PRIMARY KEY, campaign INTEGER NOT NULL, game INTEGER NOT NULL, ranking INTEGER NOT NULL,
      value INTEGER NOT NULL, headline TEXT NOT NULL, detail TEXT NOT NULL, UNIQUE (campaign, game, ranking));
    CREATE INDEX by_rank ON entries (campaign, ranking, value DESC);
    INSERT INTO entries VALUES (NULL, 0, 7, 0, 500, 'Old', 'ALB: 1'), (NULL, 0, 7, 3, 40, 'Track', 'S: 40'),
                               (NULL, 0, 8, 3, 30, 'Other', 'S: 30');
  )",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  // Closed before the service opens the file, so that this connection holds nothing on it.
  sqlite3_close(database);

  Service service(file);
  // Same id as Old, yet it enters second below Old's 500 instead of replacing it, so the table's
  // old rule of one entry per game must no longer stand in the way.
  EXPECT_EQ(service.answer("POST", kRoot + "Qvofree/get2.php", upload(7, "New", 400)).text, "2");
  EXPECT_EQ(service.answer("GET", kRoot + "Qvofree/gets2.php", {}).text,
            "1.  Old\nALB: 1\n\n2.  New   ·   SCORE: 400\nALB: 1   ·   VID: 2");
  // The upload's aa7 of -5 would withdraw its own game's entry from this ranking, but Track
  // belongs to the old entry with the same id and stays.
  EXPECT_EQ(service.answer("GET", kRoot + "Qvo2020/gets5.php", {}).text, "1.  Track\nS: 40\n\n2.  Other\nS: 30");
}

TEST(ScoreForm, ReadsTheTypeCaseInsensitivelyAndKeepsParameterValuesAsTheyStand) {
  // Names are lowered while values keep their case, the escaped quote inside the quoted value is
  // undone, and the empty parameter between the two semicolons is skipped.
  const std::optional<MediaType> type = parse_media_type("Multipart/Form-Data; Boundary=\"Ab C\\\"d\";;x=Y");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->type, "multipart");
  EXPECT_EQ(type->subtype, "form-data");
  EXPECT_EQ(type->parameters, (std::vector<std::pair<std::string, std::string>>{{"boundary", "Ab C\"d"}, {"x", "Y"}}));

  // A form without a type is read. A well-formed type of another kind gets 415, and a malformed or
  // repeated one gets 400. Syntax is judged first: multipart with boundary=a=b gets 400, though
  // multipart with a proper boundary gets 415.
  const struct {
    std::vector<std::string_view> types;
    int status;  // 0 when the form is read
  } cases[] = {
      {{}, 0},
      {{"application/x-www-form-urlencoded"}, 0},
      {{"APPLICATION/X-WWW-FORM-URLENCODED;CHARSET=UTF-8"}, 0},
      {{"application/x-www-form-urlencoded \t; charset=\"utf-8\" ;"}, 0},
      {{"multipart/form-data; boundary=AbC"}, 415},
      {{"Multipart/Form-Data; boundary=AbC"}, 415},
      {{"MULTIPART/MIXED"}, 415},
      {{"text/plain"}, 415},
      {{"application/x-www-form-urlencoded", "application/x-www-form-urlencoded"}, 400},
      {{""}, 400},
      {{"application"}, 400},
      {{"application/"}, 400},
      {{"/x-www-form-urlencoded"}, 400},
      {{"application /x-www-form-urlencoded"}, 400},
      {{"application/x-www-form-urlencoded/x"}, 400},
      {{"application/x-www-form-urlencoded, text/plain"}, 400},
      {{"application/x-www-form-urlencoded; charset"}, 400},
      {{"application/x-www-form-urlencoded; charset="}, 400},
      {{"application/x-www-form-urlencoded; charset = utf-8"}, 400},
      {{"application/x-www-form-urlencoded; charset=utf 8"}, 400},
      {{"application/x-www-form-urlencoded; =utf-8"}, 400},
      {{"application/x-www-form-urlencoded; charset=\"utf-8"}, 400},
      {{"application/x-www-form-urlencoded; charset=\"utf-8\\"}, 400},
      {{"multipart/form-data; boundary=a=b"}, 400},
      {{"application/x-www-form-urlencoded\u00A0"}, 400},
  };
  for (const auto& [types, status] : cases) {
    const std::optional<Answer> refusal = refused_form_type(types);
    // `front` must not be called on the row without types, so that row is named here.
    EXPECT_EQ(refusal ? refusal->status : 0, status) << (types.empty() ? "none" : types.front());
  }
}

TEST(ScoreForm, KeepsOrderAndRepeatsAndSurvivesStrayPercentSigns) {
  // A plus sign becomes a space and %2B a plus sign, while %zz and the cut-off %4 stay as they
  // are. The piece without an equals sign is dropped.
  EXPECT_EQ(parse_form("a=1&b=%C5%BC+%2B%zz%4&a=1&junk"), (Form{{"a", "1"}, {"b", "ż +%zz%4"}, {"a", "1"}}));
}

}  // namespace
}  // namespace scores
