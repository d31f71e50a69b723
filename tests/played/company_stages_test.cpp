#include <gtest/gtest.h>

#include "company_core/company_game.h"
#include "driver/player.h"
#include "stages/stage.h"

namespace {

// The ranking and the company card read the account of year y as element `actual_year` - y.
TEST(CompanyStages, EveryCompanyHasAnAccountForEveryYearSoFar) {
  for (const auto& [name, stage] : stages::all_stages()) {
    if (stage->game != app::GameKind::kCompany) continue;
    driver::Player player({.game = app::GameKind::kCompany});
    player.stage(name);
    const company::GameManager& state = player.company().state;
    for (const auto& firm : state.company.values()) {
      ASSERT_EQ(firm->Year.size(), state.actual_year - company::kFirstYear + 1) << name << ": " << firm->name;
      EXPECT_EQ(firm->Year.nth(0)->name, state.actual_year) << name << ": " << firm->name;
    }
  }
}

}  // namespace
