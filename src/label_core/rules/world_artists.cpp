/*
 * Fills the game's ARTIST table with performers and producers. Fixed tables name, for a genre and
 * campaign, a text resource, how many acts it holds and where the star levels begin; the campaign
 * is chosen by game.state.decade. Acts with biographies take their details from the text, acts
 * with a bare name get a random potential, and generated ones a random name and stars as well. All
 * of them enter the table through add_artist().
 */
#include "label_core/rules/world_artists.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "label_core/records/table.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

// A text resource of acts, ordered from the weakest to the strongest.
struct ActList {
  std::string_view resource;
  // How many entries are read from the resource. A list left at its default has 0 and adds nobody.
  int count = 0;
  std::array<int, 9> promotions{};  // the first entry with 2, 3 ... 10 stars

  // One star plus one for each threshold that the entry, counted from 0, has reached. In "Rap2018"
  // entry 4 has 1 star, entry 5 has 2, entry 20 has passed 5, 9, 13 and 17 and has 5, and entries
  // 75 to 79 have all 10. The thresholds must lie within the list for its last acts to reach the
  // top.
  [[nodiscard]] int stars(int entry) const {
    return 1 + static_cast<int>(std::ranges::count_if(promotions, [entry](int first) { return entry >= first; }));
  }
};

using ListsByCampaign = std::array<ActList, kCampaignCount>;

// The position in the outer array is the campaign. A change to a resource must be matched here in
// both its count and its thresholds, since acts are rated by their position alone.
constexpr ListsByCampaign kRappers{{{"Rap2018", 80, {5, 9, 13, 17, 29, 43, 64, 71, 75}},
                                    {"Rap2000", 43, {5, 9, 13, 17, 25, 29, 33, 35, 39}},
                                    {"Rap1990", 57, {5, 9, 13, 17, 25, 31, 37, 45, 53}}}};
constexpr ListsByCampaign kPopActs{{{"POP2018", 75, {5, 9, 17, 25, 37, 47, 57, 65, 70}},
                                    {"POP2000", 45, {5, 9, 13, 17, 23, 27, 31, 39, 43}},
                                    {"POP1990", 45, {5, 9, 13, 17, 25, 29, 35, 39, 43}}}};
// Just the first campaign has a list; the others are empty and add no one. Outside kBaseCampaign,
// Create_RandomArtist() generates producers for rap and pop.
constexpr ListsByCampaign kRapProducers{{{"Rap2018Prod", 44, {3, 9, 13, 17, 21, 25, 27, 31, 41}}}};
constexpr ListsByCampaign kPopProducers{{{"Pop2018Prod", 40, {3, 9, 13, 17, 21, 25, 29, 35, 39}}}};
constexpr ListsByCampaign kRockActs{{{"Rock2018", 55, {5, 9, 13, 17, 25, 31, 39, 45, 51}},
                                     {"Rock2000", 46, {5, 9, 13, 17, 25, 29, 35, 40, 44}},
                                     {"Rock1990", 47, {5, 9, 13, 17, 25, 29, 35, 41, 45}}}};
constexpr ListsByCampaign kReggaeActs{{{"Rege2020", 45, {6, 11, 16, 21, 26, 31, 35, 40, 42}},
                                       {"Rege2000", 40, {6, 11, 16, 21, 26, 31, 34, 36, 38}},
                                       {"Reggae1990", 49, {6, 11, 16, 21, 26, 31, 36, 41, 45}}}};
constexpr ListsByCampaign kMetalActs{{{"Metal2020", 47, {4, 8, 12, 20, 24, 28, 33, 39, 43}},
                                      {"Metal2000", 44, {4, 8, 12, 20, 24, 28, 33, 38, 41}},
                                      {"Metal1990", 43, {4, 8, 12, 20, 24, 28, 33, 36, 40}}}};
// Empty after the first campaign too; generated performers take the place of a list outside
// kBaseCampaign.
constexpr ListsByCampaign kElectronicActs{{{"Electronic2020", 45, {4, 6, 9, 13, 22, 32, 36, 39, 42}}}};

enum class Role { kPerformer, kProducer };

// The artist is entered under the id that new_artist() gave it. The returned reference is to that
// same artist, so callers can fill in the remaining fields after it is in the table.
Artist& add_artist(LabelGame& game, std::string name, int stars, int genre, Role role) {
  const ArtistPtr artist = new_artist(game, std::move(name), stars, genre);
  artist->producent = role == Role::kProducer;
  game.state.ARTIST.set(artist->id, artist);
  return *artist;
}

// Five lines an act: name, year of birth, city and two earlier albums.
void add_biographies(LabelGame& game, const ListsByCampaign& lists, int genre, Role role) {
  const ActList list = entry_or(lists, game.state.decade);
  for (int entry = 0; entry < list.count; ++entry) {
    const auto field = [&](int offset) { return game.texts().line(list.resource, 5 * entry + offset); };
    Artist& artist = add_artist(game, field(0), list.stars(entry), genre, role);
    artist.born = field(1);
    artist.city = field(2);
    artist.album1 = field(3);
    artist.album2 = field(4);
    // Taken from the skills the new artist has, not from the text.
    artist.spec = artist.best_skill();
  }
}

void add_unknown(LabelGame& game, std::string name, int stars, int genre, Role role) {
  // The potential is drawn independently of the stars, so a weak act can have a high one. It is
  // drawn before the artist is created, and moving it would change the order of the random draws.
  const int potential = game.random().between(1, 9);
  add_artist(game, std::move(name), stars, genre, role).PA = potential;
}

// One line an act: its name.
void add_names(LabelGame& game, const ListsByCampaign& lists, int genre) {
  const ActList list = entry_or(lists, game.state.decade);
  for (int entry = 0; entry < list.count; ++entry) {
    add_unknown(game, game.texts().line(list.resource, entry), list.stars(entry), genre, Role::kPerformer);
  }
}

void generate(LabelGame& game, int count, int genre, Role role) {
  for (int i = 0; i < count; ++i) {
    // The name is made in a statement of its own, because C++ does not fix the order in which the
    // arguments of one call are evaluated. Made inside the call below, name and stars could be
    // drawn in either order.
    std::string name = random_person(game);
    add_unknown(game, std::move(name), game.random().between(1, 9), genre, role);
  }
}

}  // namespace

void Create_Artist_Rap(LabelGame& game) { add_biographies(game, kRappers, kRap, Role::kPerformer); }
void Create_Artist_POP(LabelGame& game) { add_biographies(game, kPopActs, kPop, Role::kPerformer); }
void Create_Artist_Rap_PROD(LabelGame& game) { add_biographies(game, kRapProducers, kRap, Role::kProducer); }
void Create_Artist_POP_PROD(LabelGame& game) { add_biographies(game, kPopProducers, kPop, Role::kProducer); }
void Create_Artist_REGE(LabelGame& game) { add_names(game, kReggaeActs, kReggae); }
void Create_Artist_Metal(LabelGame& game) { add_names(game, kMetalActs, kMetal); }
void CreateElectronicArtists(LabelGame& game) { add_names(game, kElectronicActs, kElectronic); }
void Create_Artist_ROCK(LabelGame& game) { add_biographies(game, kRockActs, kRock, Role::kPerformer); }

// Fills the gaps that the lists leave. The base campaign gets 4 times 13, or 52, producers; the
// others get 43 acts more, 95 in all.
void Create_RandomArtist(LabelGame& game) {
  if (game.state.decade != kBaseCampaign) {
    generate(game, 21, kElectronic, Role::kPerformer);
    generate(game, 11, kRap, Role::kProducer);
    generate(game, 11, kPop, Role::kProducer);
  }
  // Rap and pop are left out because their producers come from the lists or from the branch above.
  for (const int genre : {kElectronic, kReggae, kRock, kMetal}) generate(game, 13, genre, Role::kProducer);
}

}  // namespace label
