/*
 * Builds the staff, the shop stock and the fixed lists of a new game. The constant tables are
 * copied row by row into records of game.state, while engineers and devices are drawn at random.
 * Records in dictionaries are stored under the same id that they carry themselves. Engineers count
 * their ids from kFirstStaffId, whereas tasks and patronages take theirs from game.next_id().
 * Apart from CreateAchiv, the functions clear nothing and expect a fresh state.
 */
#include "label_core/rules/world_tables.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include "label_core/records/table.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

// Staff records are numbered apart from the label game's own records.
constexpr int kFirstStaffId = 10;
constexpr int kEngineersPerGenre = 11;
constexpr int kDevicesPerKind = 13;
constexpr int kAchievementLines = kAchievementCount + 1;

// Indexed by campaign, so the order matters. If kCampaignCount grew without a new name here, the
// array would still compile and end in an empty name.
constexpr std::array<std::string_view, kCampaignCount> kAchievementLists{"AchievementsList", "AchievementsList2",
                                                                         "AchievementsList3"};

struct TaskRow {
  const char* name;
  int maks;
  int typ;
};

// The figure in the text and maks are written separately and must be changed together, as in "12
// GOLD ALBUMS" and 12. The leading number is part of the text too, so moving a row means
// renumbering by hand.
constexpr std::array kLabelTasks{
    TaskRow{"1. SELL 200,000 COPIES", 200'000, 1},         TaskRow{"2. SELL 1,000,000 COPIES", 1'000'000, 2},
    TaskRow{"3. SELL 5,000,000 COPIES", 5'000'000, 2},     TaskRow{"4. COLLECT 12 GOLD ALBUMS", 12, 4},
    TaskRow{"5. SELL 15,000,000 COPIES", 15'000'000, 2},   TaskRow{"6. GET 500,000,000 VIEWS", 500'000'000, 7},
    TaskRow{"7. COLLECT 15 MULTI-PLATINUM ALBUMS", 15, 5}, TaskRow{"8. TAKE FIRST PLACE FOR ANY LIST SALES", 20, 3},
    TaskRow{"9. SELL 50,000,000 COPIES", 50'000'000, 2},   TaskRow{"10. SELL 800 MILIONS COPIES", 800'000'000, 2},
};

// Here maks is the number of albums, and the required level appears only in the text. The second
// and third rows both have maks 3, so only typ, 12 against 13, tells their conditions apart.
constexpr std::array kStudioTasks{
    TaskRow{"Release 2 albums with a record level of at least 15", 2, 11},
    TaskRow{"Release 3 albums with a record level of at least 20", 3, 12},
    TaskRow{"Release 3 albums with a video level of at least 30", 3, 13},
    TaskRow{"Release 2 albums with a record level of at least 30", 2, 4},
    TaskRow{"Release 4 albums with a record level of at least 40", 4, 14},
    TaskRow{"Release 3 albums with a record level of at least 50", 3, 15},
    TaskRow{"Release 3 albums with a live level of at least 50", 3, 16},
    TaskRow{"Release 5 albums with a video level of at least 60", 5, 17},
    TaskRow{"Release 5 albums with a record level of at least 70", 5, 18},
    TaskRow{"Release 5 albums with a record level of at least 80", 5, 19},
};

struct SponsorRow {
  const char* name;
  // Counts from 0 and is written out in the row, so reordering the table does not change a
  // sponsor's picture.
  int logo;
  int spec;
  int star;
};

constexpr std::array kSponsors{
    SponsorRow{"Aftermath Entertainment", 0, 1, 10},
    SponsorRow{"Capitol Records", 1, 2, 7},
    SponsorRow{"Hollis Varga Records", 2, 3, 5},
    SponsorRow{"Cash Money Records", 3, 4, 2},
    SponsorRow{"Death Row Records", 4, 5, 7},
    SponsorRow{"Sony Music", 5, 6, 9},
    SponsorRow{"Epic Records", 6, 7, 5},
};

// The order is name, logo, desc, while the record declares desc before logo. All three are plain
// pointers, so a swapped pair would compile.
struct VideoTypeRow {
  const char* name;
  const char* logo;
  const char* desc;
};

constexpr std::array kVideoTypes{
    VideoTypeRow{"Lyric Videos", "lyric",
                 "The words of the song are the star. They appear in time with the music, so that fans can sing along "
                 "from the first play."},
    VideoTypeRow{"One-Shot", "narrative",
                 "One camera, one take, no cuts. Every move is rehearsed to the second, because a single slip means "
                 "starting again."},
    VideoTypeRow{"Narrative Videos", "lyric",
                 "A short film set to the song. It tells a story with a beginning, a middle and an end, and keeps the "
                 "viewer until the last chord."},
    VideoTypeRow{"Animated Videos", "lyric",
                 "A cartoon or an animated film plays to the song. Whatever can be drawn can happen, and the artist "
                 "never has to leave the studio."},
    VideoTypeRow{
        "Concept Videos", "lyric",
        "One strong idea carries the whole video. Sets, costumes and colours all follow a single theme instead "
        "of a plot."},
};

// The table takes its size from its rows; this stops the build when a row is added or removed
// without changing kVideoTypeCount.
static_assert(kVideoTypes.size() == kVideoTypeCount);

EngineerPtr Employer_New(engine::Random& random, int id, std::string name, int job, int spec) {
  const int skill = random.between(0, 2);
  const int speed = random.between(1, 9);
  // The integer division drops the half, and the inner max keeps speed 1 from giving a factor of
  // 0. Skill 1 with speed 7 gives 1 * 3 * 1'000 = 3'000. Skill 0 makes the product 0, which the
  // outer max lifts to 1, so the lowest salary is 1'000.
  const int salary = std::max(skill * std::max(speed / 2, 1), 1) * 1'000;
  return std::make_shared<common::Employers>(id, std::move(name), skill, salary, speed, job, spec);
}

void stock(LabelGame& game, engine::Dictionary<DevicePtr>& shelf) {
  for (int i = 0; i < kDevicesPerKind; ++i) {
    // Names are drawn independently, so two devices may share one. That does no harm, because the
    // shelf is keyed by device id.
    std::string name = game.texts().line("teams", game.random().between(1, 99));
    const int star = game.random().between(1, 3);
    const int spec = game.random().between(1, 4);
    // The price follows the stars alone: a device with 2 stars costs 4'000.
    const DevicePtr device = new_device(game, std::move(name), star, spec, Money{2'000} * star);
    shelf.set(device->id, device);
  }
}

void add_tasks(LabelGame& game, std::span<const TaskRow> rows) {
  for (const TaskRow& row : rows) {
    // Taken once and kept, because a second call to next_id() would give the record another id
    // than its key.
    const int id = game.next_id();
    game.state.Zadania.set(id, Zadanie{.name = row.name, .maks = row.maks, .typ = row.typ, .id = id});
  }
}

}  // namespace

void Create_Employers(LabelGame& game) {
  // Declared outside both loops so that the ids run on from one genre to the next: the first job
  // gets 10 to 20, the second 21 to 31.
  int id = kFirstStaffId;
  for (int job = kRap; job <= kGenreCount; ++job) {
    for (int i = 0; i < kEngineersPerGenre; ++i, ++id) {
      // The name is made in its own statement because C++ does not fix the order in which
      // arguments are evaluated; the random draws would otherwise have no certain order.
      std::string name = random_person(game);
      const int spec = game.random().between(1, 4);
      game.state.Realizatorzy.set(id, Employer_New(game.random(), id, std::move(name), job, spec));
    }
  }
}

void CreateEmployerList(LabelGame& game) {
  // Relies on the specialist constants being consecutive, with finances first and video last.
  for (int kind = kFinancesSpecialist; kind <= kVideoSpecialist; ++kind) game.state.EmployerList.emplace_back(kind);
}

void Create_Mikrofony(LabelGame& game) {
  stock(game, game.state.Mikrofony);
  stock(game, game.state.Monitory);
  stock(game, game.state.Miksery);
}

void CreateAchiv(LabelGame& game) {
  const std::string_view list = entry_or(kAchievementLists, game.state.decade);
  // Clearing the list makes a repeated call harmless, and the decade must be set beforehand
  // because it chooses the resource.
  game.AchievementsList.clear();
  for (int line = 0; line < kAchievementLines; ++line) {
    game.AchievementsList.push_back({.name = game.texts().line(list, line)});
  }
}

void Create_Zadania(LabelGame& game) { add_tasks(game, kLabelTasks); }

void Create_ZadaniaForRecordStudio(LabelGame& game) { add_tasks(game, kStudioTasks); }

void Create_patronages(LabelGame& game) {
  for (const SponsorRow& row : kSponsors) {
    const int id = game.next_id();
    game.state.Patronages.set(
        id, Patronage{.name = row.name, .id = id, .logo = row.logo, .spec = row.spec, .star = row.star});
  }
}

void Create_VideoTypes(LabelGame& game) {
  for (const VideoTypeRow& row : kVideoTypes) {
    game.state.VideoTypesList.push_back({.name = row.name, .desc = row.desc, .logo = row.logo});
  }
}

}  // namespace label
