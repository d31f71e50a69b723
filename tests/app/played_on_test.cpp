#include "fuzz/played_on.h"

#include <gmock/gmock.h>

#include "company_core/rules/saves.h"
#include "fakes/fake_platform.h"
#include "label_core/rules/saves.h"
#include "support/fixtures.h"

namespace {

using ::testing::IsEmpty;

// The save targets of the fuzzer play a loaded game on through its screens, by the names of their handlers: a name
// that no panel offers any more, or a month that no longer ends, would leave them loading and nothing else.
TEST(PlayedOn, TheKeptGamesPlayThreeMonthsThroughEveryPanel) {
  for (const char* file : {"saves/label_v1.gd", "saves/label_v2.gd"}) {
    SCOPED_TRACE(file);
    fakes::FakePlatform platform;
    app::Program program(platform.services, app::GameKind::kLabel);
    std::filesystem::copy_file(support::fixture(file), label::SaveLoad2(program.label).path());
    ASSERT_TRUE(label::WCZYTAJ(program.label, 0));
    const int month = program.label.state.tura;

    const fuzz::Played played = fuzz::play_label_on(program, fuzz::kMonthsPlayed);
    EXPECT_EQ(played.months, fuzz::kMonthsPlayed);
    EXPECT_EQ(program.label.state.tura, month + fuzz::kMonthsPlayed);
    EXPECT_THAT(played.missed, IsEmpty());
  }
}

TEST(PlayedOn, TheKeptCompanyPlaysThreeRoundsThroughEveryPanel) {
  fakes::FakePlatform platform;
  app::Program program(platform.services, app::GameKind::kCompany);
  std::filesystem::copy_file(support::fixture("saves/company_v1.gd"), company::SaveLoad(program.company).path());
  ASSERT_TRUE(company::SaveLoad(program.company).restore(0));
  const int round = program.company.state.round;

  const fuzz::Played played = fuzz::play_company_on(program, fuzz::kMonthsPlayed);
  EXPECT_EQ(played.months, fuzz::kMonthsPlayed);
  EXPECT_EQ(program.company.state.round, round + fuzz::kMonthsPlayed);
  EXPECT_THAT(played.missed, IsEmpty());
}

}  // namespace
