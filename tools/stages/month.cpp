/*
 * Opens the main screen just before or after events of the monthly round: taxes, loans, the yearly
 * summary and the headquarters. Most stages go through new_game_with(), which starts a fresh game
 * instead of preparing another stage, then applies one function to it. grow_label is the shared
 * base of the two richer ones, which set their month and yearly figures on top of it.
 */
#include <functional>

#include "label_core/rules/factories.h"
#include "label_core/rules/new_game.h"
#include "label_main/rules/bank.h"
#include "label_main/rules/specialists.h"
#include "label_main/screens/edition_offer.h"
#include "stages/stage.h"

namespace stages {
namespace {

using label::LabelGame;

// Opens the main screen on a new game of an experienced player, after `change` has prepared it.
std::function<void(app::Program&)> new_game_with(void (*change)(LabelGame&)) {
  return [change](app::Program& program) {
    // Starting the game comes first, so that the flags and the change apply to the new game.
    label::start_new_game(program.label, {.label_name = "Night Shift Records"});
    program.label.label().FirstTimeGoldenTime = true;
    program.label.label().FirstTimeBoxOffice = true;
    change(program.label);
    program.scenes.load("MainScene");
  };
}

// With the yearly counters where a game played from the start would have them, from month 4 to 12.
void go_to_month(LabelGame& game, int month) {
  game.state.tura = month;
  game.month.oplata = month - 1;
  // Month 10 gives a payment counter of 9 and an award counter of 7. The cast is explicit because
  // the counter is narrower than int.
  game.month.awardcount = static_cast<std::int16_t>(month - 3);
}

void allow_management(LabelGame& game) { game.label().level = 2; }

void approach_first_tax(LabelGame& game) {
  game.label().name = "X";
  game.month.income = 10'000'000;
  go_to_month(game, 10);
}

void grow_label(LabelGame& game) {
  label::Wytwornia& label = game.label();
  label.level = 4;
  label.rep = 31;
  label.cash = 48'200'000;
  label.headquater = 7;
  // Set before the hiring below, so that the specialists are hired with these points in place.
  label.EmployerPoints = 7;
  for (const int kind : {label::kRecordSpecialist, label::kMarketingSpecialist}) label::hire_specialist(game, kind);
  // Raised after the hiring, so that filling the post cannot overwrite the level.
  label.employee[0].level = 3;
  // The first four regions get 8, 6, 4 and 2 stars.
  for (int region = 0; region < 4; ++region) label.world.at(region).star = 8 - 2 * region;
  // Taken after the cash was set, so that whatever a loan does to the cash is kept. The numbers
  // are positions in the list of offers, and at() throws if the list is too short.
  for (const int offer : {11, 0, 7}) label::take_loan(game, label::MakeLoans().at(offer));
  game.state.DepositInBank = 1'250'000'000;
}

void fill_last_year(LabelGame& game) {
  grow_label(game);
  game.state.tura = 14;
  // This album is not added to the released ones here. It is handed to last year's summary below,
  // which shows it as its album.
  const label::PlytaPtr album = label::new_album(game);
  album->name = "Low Tide";
  album->wykonawca = game.state.ARTIST.nth(0);
  album->background = 3;
  album->quality = 84;
  album->sprzedanych = 1'240'000;
  // Replaces the whole summary, so a field not named here falls back to its default.
  game.state.lastyear2 = {
      .albums_released = 3, .ToltalSales = 1'876'000, .Income = 131'320'000, .Tax = 38'760'000, .plyta = album};
}

void crowd_the_month(LabelGame& game) {
  grow_label(game);
  // Overrides what grow_label left, so these lines must come after it.
  game.state.tura = 15;
  game.month.awardcount = 9;
  game.month.income = 131'320'000;
  game.label().headquaterRebuild = 1;
}

void fall_short_of_reputation(LabelGame& game) {
  allow_management(game);
  game.label().headquater = 9;
  game.label().HeadquaterCompanyValueReq = 20;
  // One point short of the 20 required, which is what holds the improvement back.
  game.label().rep = 19;
}

constexpr app::GameKind kLabel = app::GameKind::kLabel;

const Stage kManagement("management", kLabel, "a new label at level 2", new_game_with(allow_management));
const Stage kFirstTax("first-tax", kLabel, "month 10, after an income of ten million",
                      new_game_with(approach_first_tax));
const Stage kGrown("grown-economy", kLabel, "loans, a deposit, specialists and a good last year",
                   new_game_with(fill_last_year));
const Stage kBusyMonth("busy-month", kLabel, "before a month that shows every notice", new_game_with(crowd_the_month));
const Stage kLowReputation("low-reputation", kLabel, "a headquarters that cannot be improved yet",
                           new_game_with(fall_short_of_reputation));

const Stage kEditionOffer("edition-offer", kLabel, "the offer of the paid edition", [](app::Program& program) {
  // Set before the screen is prepared, so that the page is already known when the screen is built.
  program.label.services().settings.store_page = "https://example.com/store";
  prepare("new-label", program);
  // Relies on new-label having opened a scene that contains the offer, since the result of find is
  // used directly.
  program.scenes.scene().find<label::EditionOffer>()->premium.show();
});

}  // namespace
}  // namespace stages
