#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "driver/player.h"
#include "engine/files.h"
#include "engine/strings.h"
#include "engine/widgets.h"
#include "fakes/fake_platform.h"
#include "stages/label_albums.h"

// Names that a player typed with an emoji in them, printed on covers and boxes in a window on screen, where the game's
// own render loop draws them with the font in colour.
namespace driver {
namespace {

// As a field keeps it, with the emoji first so that a long name keeps it too.
void add_emoji(std::string& name, std::string_view emoji) {
  name = engine::typed_name(std::string(emoji) + " " + name, engine::InputField::kMaxCharacters);
}

// Every name that a label's player can type: the label's, the studio's, the CEO's, and an artist's of their own.
void give_emoji_to_label(label::LabelGame& game) {
  label::QV_GameManager& state = game.state;
  add_emoji(state.wytwornia.name, "🎸");
  add_emoji(state.wytwornia.studioname, "🎚️");
  add_emoji(state.studio_1->name, "🎚️");
  add_emoji(state.ceo.name, "😎");
  std::set<const label::Artist*> renamed;
  for (const label::ArtistPtr& artist : state.ARTIST.values()) {
    if (renamed.insert(artist.get()).second) add_emoji(artist->name, artist->producent ? "🎛️" : "🎤");
  }
  for (const label::PlytaPtr& album : state.PLYTY_MOJE_WYDANE.values()) {
    for (const label::TrackPtr& track : album->tracklist) track->Artist_name = album->wykonawca->name;
  }
}

// The company's, its brands', its games' and its teams' names.
void give_emoji_to_company(company::CompanyGame& game) {
  company::GameManager& state = game.state;
  if (!state.company.contains(state.id_my_company)) return;  // no game has begun
  add_emoji(state.my_company().name, "🚀");
  for (const auto& brand : state.my_brands.values()) add_emoji(brand->name, "🐉");
  for (const auto* games : {&state.my_games, &state.my_games_publish}) {
    for (const auto& each : games->values()) add_emoji(each->name, "🗡️");
  }
  for (const auto& team : state.my_teams.values()) add_emoji(team->name, "👾");
}

void give_emoji(app::Program& program, app::GameKind game) {
  if (game == app::GameKind::kCompany) {
    give_emoji_to_company(program.company);
  } else {
    give_emoji_to_label(program.label);
  }
}

std::vector<std::string> gallery_scripts() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(TUNECREST_GALLERY)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

// Every screen that the gallery shows, each stage's names given an emoji.
class NamesOnArt : public testing::TestWithParam<std::string> {};

TEST_P(NamesOnArt, EveryScreenOfTheGalleryDrawsThemOnScreen) {
  const auto script = engine::read_file(std::filesystem::path(TUNECREST_GALLERY) / (GetParam() + ".txt"));
  ASSERT_TRUE(script.has_value());
  const fakes::TemporaryFolder pictures;
  std::string played;
  for (const std::string& line : engine::split(*script, '\n')) {
    const std::string_view command = engine::trimmed(line);
    played += command.starts_with("shot ") ? "shot " + (pictures.path() / command.substr(5)).string() : line;
    played += '\n';
  }
  Player player({}, Drawing::kOnScreen);
  player.after_stage = give_emoji;
  player.play(played);
}

INSTANTIATE_TEST_SUITE_P(Gallery, NamesOnArt, testing::ValuesIn(gallery_scripts()), [](const auto& info) {
  std::string name = info.param;
  engine::replace_all(name, "-", "_");
  return name;
});

// As a new player: a label named with an emoji records its first album, whose cover the summary prints.
TEST(NamesOnArt, ALabelsFirstAlbumOnScreen) {
  Player player({}, Drawing::kOnScreen);
  player.play(R"(
    tap "NEW GAME"
    wait 1.6
    tap campaings_1
    wait 1.1
    type input "Rock 🎸 Label"
    tap "NEXT"
    tap "NEXT"
    tap "NEXT"
    tap "FINISH"
    wait 2.2
    await "Available points"
    slide PersonalNegotiate 10
    slide PersonalMarketing 10
    tap TutorialStart
    tap "NEXT"
    await "NEXT ROUND"
  )");
  for (const bool producer : {false, true}) {
    add_emoji(stages::sign_artist(player.label(), producer, 3)->name, producer ? "🎛️" : "🎤");
  }
  player.play("tap \"NEXT ROUND\" \n wait 5");
  player.escape_to("\"SALES\"");
  player.play(R"(
    tap "SALES"
    tap "NEW ALBUM"
    wait 1
    tap "PERFORMER"
    wait 1
    tap "CHOOSE"
    wait 1
    tap "PRODUCER"
    wait 1
    tap "CHOOSE"
    wait 1
    tap "NEXT"
    tap "NEXT"
    tap "NEXT"
    tap "NEXT"
    await "Rock 🎸 Label"
    tap "START PRODUCTION"
    wait 2
  )");
}

// A company with an emoji in its name plans a game whose typed title holds one, up to the summary that prints its box.
TEST(NamesOnArt, ACompanysNewBoxOnScreen) {
  Player player({}, Drawing::kOnScreen);
  player.after_stage = give_emoji;
  player.stage("grown-company");
  player.escape_to("click_new_round");
  player.play(R"(
    tap "PRODUKCJA"
    tap "NOWA GRA"
    tap "DALEJ"
    type title "Wojna 🗡️"
    tap "DALEJ"
    tap "DALEJ"
    tap "PC"
    tap "DALEJ"
    tap "DALEJ"
    tap "DALEJ"
    tap "DALEJ"
    tap "DALEJ"
    await "Wojna 🗡️"
  )");
}

}  // namespace
}  // namespace driver
