/*
 * Makes and reopens the saved games on which the figures are measured. play_late_game() lets a bot
 * play through a driver's window and saves the result into a data folder; LateGame later copies
 * that folder into its fake platform's own and loads the copy, which leaves the kept files as they
 * were. Saving and loading branch on the kind of game, since the two cores have separate save
 * functions.
 */
#include "bench/late_games.h"

#include "bots/company_bot.h"
#include "bots/label_bot.h"
#include "company_core/rules/saves.h"
#include "frontend/game_window.h"
#include "label_core/rules/saves.h"

namespace bench {
namespace {

constexpr int kLateMonth = 701;  // the end of month 700 also writes the autosave
constexpr int kLateRound = bots::kLastCompanyRound - 1;
constexpr int kShortMonth = 37;
constexpr int kShortRound = 25;
constexpr int kMonthsBetweenPictures = 10;

}  // namespace

void save_game(app::Program& program, app::GameKind game) {
  const bool saved =
      game == app::GameKind::kLabel ? label::save(program.label, 0) : company::SaveLoad(program.company).Save(0);
  if (!saved) throw std::runtime_error("cannot save the " + name_of(game) + " game");
}

void load_game(app::Program& program, app::GameKind game) {
  // A failed load becomes an exception, so no figure is measured on a game other than the late
  // one.
  const bool loaded =
      game == app::GameKind::kLabel ? label::WCZYTAJ(program.label, 0) : company::SaveLoad(program.company).restore(0);
  if (!loaded) throw std::runtime_error("cannot load the " + name_of(game) + " game");
}

const char* home_scene(app::GameKind game) { return game == app::GameKind::kLabel ? "MainScene" : "Message"; }

void play_late_game(const std::filesystem::path& data_folder, app::GameKind game, Length length) {
  driver::Player player({.game = game, .data_folder = data_folder});
  const bool is_label = game == app::GameKind::kLabel;
  if (is_label) bots::found_label(player, label::kBaseCampaign);
  const bool whole = length == Length::kWhole;
  const int last = is_label ? (whole ? kLateMonth : kShortMonth) : (whole ? kLateRound : kShortRound);
  for (int month = 0; month < last;) {
    // A short label game stops at 10, 20, 30 and 37: min() keeps the last step from passing the
    // end.
    month = std::min(month + kMonthsBetweenPictures, last);
    (is_label ? bots::play_label : bots::play_company)(player, month);
    player.window().grabWindow();  // what drawing keeps counts towards the memory
  }
  save_game(player.program(), game);
}

// The platform is declared before the program, which is built on its services and so has to be
// destroyed first.
LateGame::LateGame(const std::filesystem::path& data_folder, app::GameKind game) : program(platform.services, game) {
  // The program has already made its own preferences and locks there; the kept game's are the ones that count.
  std::filesystem::copy(data_folder, platform.folder.path(),
                        std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
  // Loaded only after the copy, which puts the kept save in place.
  load_game(program, game);
}

}  // namespace bench
