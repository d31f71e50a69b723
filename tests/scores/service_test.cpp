#include "scores/service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/fake_platform.h"

namespace scores {
namespace {

using Form = engine::HttpRequest::Fields;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kRoot = "/korvathstudio/Qvo/test/";

Form upload(int game, const std::string& name, int score) {
  const std::string id = std::to_string(game);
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
          {"aa7", "-5"}};
}

Form with(Form form, const std::string& name, const std::string& value) {
  form.emplace_back(name, value);
  return form;
}

class ScoreService : public testing::Test {
 protected:
  Answer post(const Form& form) { return service.answer("POST", kRoot + "Qvofree/get2.php", form); }
  std::string get(const std::string& page) { return service.answer("GET", kRoot + page, {}).text; }

  fakes::TemporaryFolder folder;
  Service service{folder.path() / "scores.sqlite"};
};

TEST_F(ScoreService, RanksInPagesOfTenAndReplacesAGamesEntries) {
  for (int game = 1; game <= 11; ++game)
    EXPECT_EQ(post(upload(game, "L" + std::to_string(game), game * 100)).text, "1");
  EXPECT_EQ(post(upload(-5, "Tied", 1100)).text, "2");
  EXPECT_THAT(get("Qvofree/gets2.php"), StartsWith("1.  L11   ·   SCORE: 1,100\nALB: 1   ·   VID: 2\n\n2.  Tied"));
  EXPECT_THAT(get("Qvofree/gets2_1.php"), StartsWith("11.  L2 "));
  EXPECT_THAT(get("Qvofree/gets3_2.php"), HasSubstr("12.  Mira / Theo\nLow Tide   ·   Label: Tied"));

  EXPECT_EQ(post(with(upload(11, "L11", 5), "aa2", "-5")).text, "12");
  EXPECT_THAT(get("Qvofree/gets3_2.php"), testing::Not(HasSubstr("12.")));
  for (const char* empty :
       {"Qvofree/gets2_2.php", "Qvofree/gets4.php", "Qvo2020/gets5.php", "Qvo2020/Decade2_gets2.php"}) {
    EXPECT_EQ(get(empty), "") << empty;
  }
}

TEST_F(ScoreService, ANameIsOnlyEverAName) {
  ASSERT_EQ(post(upload(1, "A\n\n2.  B\r\u2028'); DROP TABLE entries; --", 1)).status, 200);
  for (const char* page : {"Qvofree/gets2.php", "Qvofree/gets3.php"}) {
    EXPECT_EQ(std::ranges::count(get(page), '\n'), 1);
    EXPECT_THAT(get(page), testing::AllOf(HasSubstr("DROP TABLE"), testing::Not(HasSubstr("\u2028"))));
  }
}

TEST_F(ScoreService, StoresNothingOfABadUpload) {
  const Form sound = upload(1, "Label", 10);
  const Form cases[] = {
      {},
      Form(sound.begin(), sound.end() - 1),  // names a streamed track without giving one
      with(sound, "cc", "11"),               // the check text no longer fits
      with(sound, "aa", "one"),
      with(sound, "cc2", "99999999999999999999"),
      with(sound, "dd", "\xC0\xAF"),
      upload(1, "\xED\xA0\x80", 10),
  };
  for (const Form& form : cases) EXPECT_EQ(post(form).status, 400) << post(form).text;
  EXPECT_EQ(service.answer("POST", kRoot + "Qvofree/gets2.php", sound).status, 404);
  EXPECT_EQ(service.answer("GET", kRoot + "Qvofree/gets2_5.php", {}).status, 404);
  EXPECT_EQ(get("Qvofree/gets2.php"), "");
}

TEST(ScoreForm, KeepsOrderAndRepeatsAndSurvivesStrayPercentSigns) {
  EXPECT_EQ(parse_form("a=1&b=%C5%BC+%2B%zz%4&a=1&junk"), (Form{{"a", "1"}, {"b", "ż +%zz%4"}, {"a", "1"}}));
}

}  // namespace
}  // namespace scores
