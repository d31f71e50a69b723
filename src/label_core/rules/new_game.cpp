/*
 * Starts a game in two steps: START discards the old game and sets up the label, the CEO and the
 * game's identity, then GOGO fills the world. GOGO works on the state that START leaves, whose
 * decade picks the lists of competitors. If GOGO throws, the old game is already gone and the new
 * world is only partly filled.
 */
#include "label_core/rules/new_game.h"

#include <utility>

#include "engine/secure_random.h"
#include "engine/strings.h"
#include "label_core/rules/factories.h"
#include "label_core/rules/world_artists.h"
#include "label_core/rules/world_legends.h"
#include "label_core/rules/world_market.h"
#include "label_core/rules/world_tables.h"

namespace label {
namespace {

// In the order of Region, as the position becomes the index of the branch: Warsaw is kEurope, 1.
constexpr std::array kBranchCities{"Boston", "Warsaw", "Songjiang", "Cape Town", "Melbourne"};
constexpr int kShortestCeoName = 3;
constexpr int kSmallScreenBelow = 500;

void reset(LabelGame& game, int decade) {
  // Read before the assignment below wipes the state, and put back before the first next_id(), so
  // that new records do not reuse ids of the old game.
  const int id_next = game.state.id_next;
  game = LabelGame(game.services());

  QV_GameManager& state = game.state;
  state.id_next = id_next;
  state.decade = decade;
  state.RankPlace = -1;
  state.current_zadanie = 1;
  game.label().cash = 2'000'000;
  for (std::size_t region = 0; region < kBranchCities.size(); ++region) {
    game.label().world.at(region) = {.active = true, .city = kBranchCities.at(region), .id = game.next_id()};
  }
  game.label().VideoPromote = placeholder_video(game);
  for (LastYear* summary : {&state.lastyear, &state.lastyear2, &state.lastyear3}) *summary = new_summary(game);
  // A placeholder fills the link until a video is made, since a save slot with an unset link there
  // would not count as sound.
  state.VideoProduction = placeholder_video(game);
  state.CreateTask();
}

void found_label(LabelGame& game, const NewGameSettings& settings) {
  Wytwornia& label = game.label();
  label.name = label_name_or_default(settings.label_name);
  label.studioname = settings.studio_name.empty() ? "NEW BAD LABEL STUDIO" : settings.studio_name;
  label.kolor = settings.color;
  label.logo = settings.logo;
  label.CeoAvatar = settings.avatar;
  // A screen 499 high gives 120, one of 500 gives 270.
  label.height = game.services().device.screen_height() < kSmallScreenBelow ? 120 : 270;

  Studio& studio = *game.state.studio_1;
  studio.name = label.studioname;
  studio.typ = settings.genre;
  // The chosen genre starts at 3 and the others stay at 1. A genre outside 1 to 6 throws, as
  // quality_for() checks its index.
  studio.quality_for(settings.genre) = 3;
}

CEO appoint_ceo(const NewGameSettings& settings) {
  // The production points go into managment, the field shown as production; record and video stay
  // 0.
  CEO ceo(settings.negotiation, settings.marketing, settings.production);
  ceo.name = engine::count_characters(settings.ceo_name) >= kShortestCeoName ? settings.ceo_name : "John Doe";
  return ceo;
}

int draw_game_id(engine::Random& random) {
  // The upper limits are exclusive, so the sum lies between -10,001,296 and 10,026,293 and fits an
  // int with ample room.
  int id = random.below(-9'999'999, 9'999'999);
  id += random.below(1, 25'000);
  id += random.below(-999, 999);
  id += random.below(-299, 299);
  return id != 0 ? id : random.below(-219'299, 219'299);
}

// Leaves `exist` alone, so the studio is free for an album but gains no sound engineer here.
void open_studio(Studio& studio, int number, std::string name) {
  studio.name = std::move(name);
  studio.open = true;
  studio.numer = number;
}

}  // namespace

std::string label_name_or_default(const std::string& typed) { return typed.empty() ? "NEW BAD LABEL" : typed; }

void START(LabelGame& game, const NewGameSettings& settings) {
  reset(game, settings.decade);
  found_label(game, settings);
  game.state.ceo = appoint_ceo(settings);
  game.state.GameID = draw_game_id(game.random());
  // The secret comes from the secure source, not from the game's own generator that draws the id.
  engine::fill_securely(game.state.GameSecret);
  game.state.TutorialSelected = game.state.new_game_tuto = settings.tutorial;
  game.services().device.log(settings.tutorial ? "TUTORIAL: True" : "TUTORIAL: False");
}

void GOGO(LabelGame& game) {
  Create_Employers(game);
  CreateEmployerList(game);
  Create_Legends(game);
  Create_Mikrofony(game);

  Create_Artist_Rap(game);
  Create_Artist_POP(game);
  Create_Artist_Rap_PROD(game);
  Create_Artist_POP_PROD(game);
  Create_Artist_REGE(game);
  Create_Artist_Metal(game);
  CreateElectronicArtists(game);
  Create_Artist_ROCK(game);
  Create_RandomArtist(game);

  CreateAlbumsForSold(game);
  CreateLastYearAlbumsSold(game);
  CreateLastYearSinglesViews(game);
  CreateAchiv(game);

  open_studio(*game.state.studio_1, 1, "Record Studio");
  open_studio(*game.state.studio_2, 2, "( STUDIO 2 )");
  open_studio(*game.state.studio_3, 3, "( STUDIO 3 )");

  Create_Zadania(game);
  Create_ZadaniaForRecordStudio(game);
  Create_patronages(game);
  Create_VideoTypes(game);
  // Comes after the calls that create artists, as an artist added later would miss the sorting.
  game.state.sort_artists();
}

void start_new_game(LabelGame& game, const NewGameSettings& settings) {
  START(game, settings);
  GOGO(game);
}

}  // namespace label
