/*
 * Runs the two ways to begin a game: picking a prepared campaign or designing a company. The
 * campaign list and its card meet in `state.temp`: a click on a row writes the id there, and the
 * card reads it at each update. The free game keeps its choices in its own fields until CreateGame
 * hands them over. Both ways spawn the loading screen before they start the game.
 */
#include "company_core/screens/game_setup.h"

#include <fmt/core.h>

#include "company_core/rules/new_game.h"
#include "company_core/screens/game_box.h"
#include "company_core/screens/loading_screen.h"
#include "company_core/screens/record_cell.h"

namespace company {
namespace {

constexpr float kRowHeight = 110;
constexpr int kLogoCount = 101;

class DynamicHeightCell_kampania final : public RecordCell<Kampania> {
 public:
  DynamicHeightCell_kampania(CompanyGame& game, const Table<Kampania>& table) : RecordCell(game, table) {
    bind_show_popup();
  }

 private:
  void fill(const Kampania& campaign) override {
    name_.set(campaign.name);
    skill.set(star_sprite(campaign.skill));
    // The mark follows `temp`, the same id that the card shows and that kampania_start begins.
    chosen_.set_shown(campaign.id == game_.state.temp);
    locked_.set_shown(!campaign.odblock);
  }
  // A locked campaign can be chosen too, so that its card and requirements can be read; only
  // starting it is barred.
  void click(Kampania& campaign) override { game_.state.temp = campaign.id; }

  engine::Text name_{this, "name"};
  engine::Image skill{this, "skill"};
  engine::Widget chosen_{this, "chosen"};
  engine::Widget locked_{this, "locked"};
};

}  // namespace

void kampania_start(CompanyGame& game, engine::Controller& screen) {
  const auto campaign = game.kampanie.get(game.state.temp);
  // Checked here as well as by the card's button, so a caller without that button cannot start a
  // locked campaign.
  if (!campaign || !campaign->odblock) return;
  screen.spawn<LoadingScreen>(screen, game);
  start_campaign(game, *campaign);
}

kampania::kampania(CompanyGame& game, engine::Panel& host) : Controller("Campaigns"), game_(game) {
  bind("kampania_start", [this] { kampania_start(game_, *this); });
  // The host is captured by reference and must outlive this controller.
  bind("kampania_pop_off", [&host] { host.hide(); });
}

void kampania::start() {
  // The first campaign is chosen before the rows are made, so the card has one to show from the
  // outset. This overwrites whatever `temp` held.
  game_.state.temp = game_.kampanie.nth_id(0);
  open_table<DynamicHeightCell_kampania>(campaigns_, kRowHeight, game_, game_.kampanie);
}

void kampania::update() {
  const auto campaign = game_.kampanie.get(game_.state.temp);
  if (!campaign) return;
  company_name.set(campaign->company_name);
  company_logo.set(logo_sprite(campaign->company_logo));
  nazwa_gry.set("NAZWA GRY:  " + campaign->name);
  poziom_trudnosci.set("POZIOM TRUDNOŚCI:  ");
  skill.set(star_sprite(campaign->skill));
  kapital.set("KAPITAŁ STARTOWY:  " + game_.amount(campaign->money));
  company_level.set(
      fmt::format("POZIOM FIRMY:  {} ({})", company_level_name(campaign->level_company), campaign->level_company));
  wymagania.set("WYMAGANIA:  \n\n" + campaign->wymagania_to_text_start());
  kampania_start_button.set_interactable(campaign->odblock);
}

free_game_controller::free_game_controller(CompanyGame& game, engine::Panel& host)
    : Controller("FreeGame"), game_(game) {
  bind("logo_next", [this] { step_logo(1); });
  bind("logo_back", [this] { step_logo(-1); });
  bind("skill_next", [this] { step_skill(1); });
  bind("skill_back", [this] { step_skill(-1); });
  bind("CreateGame", &free_game_controller::CreateGame);
  bind("free_game_off", [&host] { host.hide(); });
  // A step of 0 changes neither choice but draws the defaults, including the capital that goes
  // with the difficulty.
  step_logo(0);
  step_skill(0);
}

void free_game_controller::step_logo(int step) {
  // Logos count from 1, so the sum is done from 0 and shifted back. Back from 1 gives (0 - 1 +
  // 101) % 101 + 1 = 101, and next from 101 gives 202 % 101 + 1 = 1. Adding kLogoCount keeps the
  // left side of % from going negative.
  logo_select = (logo_select - 1 + step + kLogoCount) % kLogoCount + 1;
  logo.set("Loga/", logo_select);
}

void free_game_controller::step_skill(int step) {
  // Difficulties count from 0, so this wraps without the shift: back from 0 gives kDifficultyCount
  // - 1.
  skill_select = (skill_select + step + kDifficultyCount) % kDifficultyCount;
  skill_text.set(difficulty_name(skill_select));
  kapital.set("KAPITAŁ STARTOWY:  " + game_.amount(starting_capital(skill_select)));
}

void free_game_controller::CreateGame() {
  spawn<LoadingScreen>(*this, game_);
  start_free_game(game_, {.company_name = name.get(), .logo = logo_select, .difficulty = skill_select});
}

}  // namespace company
