#include "company_core/rules/saves.h"

#include <algorithm>
#include <utility>

#include "company_core/rules/festivals.h"
#include "engine/archive.h"
#include "engine/files.h"
#include "engine/save_file.h"

namespace company {
namespace {

constexpr engine::SaveFormat kFormat{.magic = "TCGAMES\n", .version = 1};
constexpr auto kFileName = "korvath_zdq11.gd";
constexpr auto kLastGameKey = "LastGameCompany";
constexpr int kLastGameBase = 100;
constexpr auto kSaveFailed = "Nie udało się zapisać gry";
constexpr auto kSaved = "Gra została zapisana";
constexpr auto kSavedOverDamaged =
    "Gra została zapisana. Wcześniejszego pliku zapisanych gier nie udało się odczytać, więc zachowano go jako ";

// Set before the file is written and cleared after: the slot being written and the fingerprint of its state. When the
// file holds that state in that slot, the write went through even if the program died before it could say so.
constexpr auto kNextGameKey = "LastGameCompanyNext";
constexpr auto kNextStateKey = "LastGameCompanyState";

// The slot that a key names as 100 + the slot. Whatever else it holds, however large or small, names none.
int slot_named(int value) { return value < kLastGameBase ? -1 : value - kLastGameBase; }

int fingerprint(const GameSave& slot) { return static_cast<int>(engine::checksum(slot.state) & 0x7fff'ffff); }

// What keeps the lock of `file` from being taken, when it is the lock file's fault.
std::string lock_fault(std::error_code error, const std::filesystem::path& file) {
  const std::string lock = engine::FileLock::file_of(file.filename()).string();
  return error == engine::kLockNotOpened ? "nie można otworzyć pliku " + lock + " w folderze danych"
                                         : lock + " w folderze danych nie jest zwykłym plikiem";
}

// What follows a failure, as ": brak miejsca na dysku."; `in_use` says what another program holding the lock does.
std::string cause_of(std::error_code error, std::string_view in_use, const std::filesystem::path& file) {
  switch (engine::fault_of(error)) {
    case engine::WriteFault::kDiskFull:
      return ": brak miejsca na dysku.";
    case engine::WriteFault::kFolderNotWritable:
      return ": nie można zapisywać w folderze danych.";
    case engine::WriteFault::kInUse:
      return ": " + std::string(in_use) + ".";
    case engine::WriteFault::kLockInTheWay:
    case engine::WriteFault::kLockNotOpened:
      return ": " + lock_fault(error, file) + ".";
    case engine::WriteFault::kOther:
      break;
  }
  return ".";
}

std::string save_failure(std::error_code error) {
  return kSaveFailed + cause_of(error, "plik zapisanych gier jest właśnie używany przez drugą kopię gry", kFileName);
}

// The size of a slot's state is a good guess at the next one's, since a game grows slowly.
GameSave snapshot(const CompanyGame& game, std::size_t expected_bytes) {
  const GameManager& state = game.state;
  return {.data_zapisu = game.services().device.date_and_time(),
          .game_name = state.GameType.name,
          .skill = state.GameType.skill,
          .company_name = state.my_company().name,
          .company_logo = state.my_company().logo,
          .money = state.money,
          .round = state.round,
          .state = engine::encode(state, expected_bytes)};
}

// The archive refuses a null where a game never writes one, as in its tables and lists (engine/links.h); a file that
// has lost the player's company was made by hand.
bool whole(const GameManager& state) { return state.company.contains(state.id_my_company); }

// Numbers that the rules take as a position in a fixed table, or divide or multiply by, and that a game keeps within
// them; the festivals, which the rules reach by position, and the awards of each of their holdings, which the viewer
// shows one to a slot; and the achievements, which the rules reach at fixed positions and the screen shows one to a
// slot. Festival
// prizes raise the research level past the highest that can be bought. Training ends a director's skill and speed at
// the top level.
bool in_range(const GameManager& state) {
  const auto within = [](int number, int least, int most) { return number >= least && number <= most; };
  const auto star_known = [&](const std::shared_ptr<Siedziba_class>& seat) {
    return within(seat->star, 1, kTopHeadquartersStar);
  };
  const auto holdings_whole = [](const std::shared_ptr<Festival>& festival) {
    return std::ranges::all_of(festival->year, [](const Festival_year& holding) {
      return std::ssize(holding.awards) >= kAwardsPerHolding &&
             std::ranges::none_of(holding.awards, [](const auto& award) { return award == nullptr; });
    });
  };
  const auto able = [&](const std::shared_ptr<Employers>& director) {
    return within(director->skill, 1, kMaxLevel) && within(director->speed, 1, kMaxLevel);
  };
  const auto genre_known = [&](const auto& record) { return within(record->type_game, 0, kGenreCount - 1); };
  const auto area_known = [&](const std::shared_ptr<Technology>& item) {
    return within(item->category, 0, static_cast<int>(kResearchAreas.size()) - 1);
  };
  return state.technology_level >= 1 && within(state.last_festival, 0, kFestivalsHeld - 1) &&
         state.siedziby.has_position(state.siedziba_select) &&
         std::ranges::all_of(state.siedziby.values(), star_known) &&
         std::ranges::all_of(state.directors.values(), able) && std::ssize(state.achivments) == kAchievementCount &&
         state.festival.size() >= kFestivalsHeld && std::ranges::all_of(state.festival.values(), holdings_whole) &&
         std::ranges::all_of(state.my_games.values(), genre_known) &&
         std::ranges::all_of(state.my_games_publish.values(), genre_known) &&
         std::ranges::all_of(state.license.values(), genre_known) &&
         std::ranges::all_of(state.technology.values(), area_known) &&
         std::ranges::all_of(state.technology_temp, area_known);
}

// A game keeps its levels, skills, qualities, prices and adverts below a few thousand, the sales potential of its games
// below some thousands too, and its totals of copies, money and fans far below the limits of their width; a file may
// hold anything. Within these bounds no product that the rules form of them, such as the copies that a potential sells
// or a rival's costs, leaves its width, and the sums of many titles' totals stop at the limit.
constexpr int kLargestFactor = 10'000;
constexpr Count kLargestPotential = 1'000'000;
// Far above what any game sells or earns, and far enough below the limit that a title's profit, its income less its
// costs, and what a game's length of sales adds to it, stay within it.
constexpr Money kLargestTotal = Money{1} << 60;

bool factors_bounded(const GameManager& state) {
  const auto small = [](auto number) { return number >= -kLargestFactor && number <= kLargestFactor; };
  const auto person_small = [&](const std::shared_ptr<Employers>& person) {
    return person == nullptr || (small(person->skill) && small(person->speed));
  };
  const auto team_small = [&](const std::shared_ptr<Teams>& team) {
    return small(team->skill_add) && small(team->speed_add) && std::ranges::all_of(team->members, person_small);
  };
  const auto total_small = [](Money total) { return total >= -kLargestTotal && total <= kLargestTotal; };
  const auto game_small = [&](const std::shared_ptr<Game>& title) {
    return small(title->quality) && small(title->price) && small(title->reklama_choice) &&
           title->potential_sold >= -kLargestPotential && title->potential_sold <= kLargestPotential &&
           std::ranges::all_of(
               std::array{title->sold, title->sold_last, title->income, title->production_costs, title->marketing_cost},
               total_small);
  };
  const auto brand_small = [&](const std::shared_ptr<Brand>& brand) {
    return small(brand->quality) && std::ranges::all_of(brand->titles, game_small);
  };
  // The accounts of a year add four costs and two incomes, and take the one from the other.
  const auto year_small = [&](const std::shared_ptr<Year>& accounts) {
    return std::ranges::all_of(
        std::array{accounts->income_from_sales, accounts->income_other, accounts->salary, accounts->fixed_costs,
                   accounts->repayment_loan, accounts->other_costs, accounts->sold},
        total_small);
  };
  const auto years_small = [&](const Table<Year>& years) { return std::ranges::all_of(years.values(), year_small); };
  const auto brands_small = [&](const Table<Brand>& brands) {
    return std::ranges::all_of(brands.values(), brand_small);
  };
  const auto games_small = [&](const auto& games) { return std::ranges::all_of(games, game_small); };
  const auto teams_small = [&](const Table<Teams>& teams) { return std::ranges::all_of(teams.values(), team_small); };
  const auto company_small = [&](const std::shared_ptr<Company>& firm) {
    return small(firm->level_company) && games_small(firm->games) && brands_small(firm->Brand) &&
           teams_small(firm->Teams) && years_small(firm->Year);
  };
  return total_small(state.money) && total_small(state.fans) &&
         std::ranges::all_of(
             std::array{state.difficulty, state.company_level, state.finance_level, state.programmer_level,
                        state.designer_level, state.projekt_level, state.fans_level, state.personel_level,
                        state.pr_level, state.tester_level, state.maks_quality},
             small) &&
         std::ranges::all_of(state.company.values(), company_small) && games_small(state.my_games.values()) &&
         games_small(state.my_games_publish.values()) && games_small(state.games_produce.values()) &&
         games_small(state.games_publish.values()) && games_small(state.games_temp2) && brands_small(state.my_brands) &&
         brands_small(state.my_brands_expired) &&
         std::ranges::all_of(state.license.values(), [&](const auto& licence) { return small(licence->quality); }) &&
         std::ranges::all_of(state.free_employers.values(), person_small) &&
         std::ranges::all_of(state.my_employers.values(), person_small) && teams_small(state.teams) &&
         teams_small(state.my_teams) && years_small(state.year);
}

// The ids that the rules look up without a check, and that name records which no game removes: the company of every
// game, the festival of every award and the team of each of the player's projects. And the accounts, which the rules
// and screens reach by the years since the first: every company keeps one for each year so far, newest first, and so
// does the player.
bool linked(const GameManager& state) {
  if (state.actual_year < kFirstYear || state.actual_year > kFinalYear) return false;
  const int years = state.actual_year - kFirstYear + 1;
  const auto company_known = [&](const auto& title) { return state.company.contains(title->company_id); };
  const auto team_known = [&](const auto& project) {
    return state.my_teams.contains(project->team_id) && state.teams.contains(project->team_id);
  };
  const auto award_known = [&](const auto& award) {
    return award == nullptr || state.festival.contains(award->id_festival);
  };
  const auto game_known = [&](const auto& title) {
    return company_known(title) && std::ranges::all_of(title->awards, award_known);
  };
  const auto games_linked = [&](const Table<Game>& games) { return std::ranges::all_of(games.values(), game_known); };
  return games_linked(state.my_games) && games_linked(state.my_games_publish) && games_linked(state.games_produce) &&
         games_linked(state.games_publish) && std::ranges::all_of(state.my_games.values(), team_known) &&
         state.year.size() >= years &&
         std::ranges::all_of(state.company.values(), [&](const auto& firm) { return firm->Year.size() >= years; });
}

// Encodes as the list of slots with one replaced or added at the end, but copies none of them.
struct SlotsWith {
  const std::vector<GameSave>& slots;
  std::size_t at;
  const GameSave& slot;

  std::size_t count() const { return std::max(slots.size(), at + 1); }
  const GameSave& operator[](std::size_t index) const { return index == at ? slot : slots[index]; }
  std::size_t expected_bytes() const {
    std::size_t bytes = 0;
    for (std::size_t index = 0; index < count(); ++index) bytes += (*this)[index].state.size() + 1024;
    return bytes;
  }

  template <class A>
  void save(A& a) const {
    a(cereal::make_size_tag(static_cast<cereal::size_type>(count())));
    for (std::size_t index = 0; index < count(); ++index) a((*this)[index]);
  }
};

}  // namespace

SaveLoad::SaveLoad(CompanyGame& game) : game_(game) { Load(engine::LockStance::kTake); }

std::filesystem::path SaveLoad::path() const { return game_.services().data_folder / kFileName; }

std::optional<int> SaveLoad::last_slot() const {
  const engine::Preferences& preferences = game_.preferences();
  const int next = slot_named(preferences.get(kNextGameKey));
  if (holds(next) && fingerprint(slots_[static_cast<std::size_t>(next)]) == preferences.get(kNextStateKey, -1)) {
    return next;
  }
  const int stored = slot_named(preferences.get(kLastGameKey));
  if (!holds(stored)) return std::nullopt;
  return stored;
}

void SaveLoad::Load(engine::LockStance stance) {
  file_in_the_way_ = false;
  set_aside_as_.clear();
  std::optional<std::uint64_t> checksum;
  std::optional<std::vector<GameSave>> slots;
  const engine::SaveReading reading =
      engine::read_save_file(path(), kFormat, stance, [&](const engine::SaveContent& content) {
        checksum = content.checksum;
        // Saving reads the file afresh, and usually finds what was read when the picker opened.
        if (checksum == slots_checksum_) return true;
        slots = engine::decode<std::vector<GameSave>>(content.payload());
        return slots.has_value();
      });
  if (reading.status == engine::SaveStatus::kOk && checksum == slots_checksum_) return;
  slots_.clear();
  slots_checksum_.reset();
  if (reading.status == engine::SaveStatus::kMissing) return;
  if (reading.status == engine::SaveStatus::kOk && slots) {
    slots_ = std::move(*slots);
    slots_checksum_ = checksum;
    return;
  }

  problem_ = reading.status == engine::SaveStatus::kNewer ? "Zapisane gry pochodzą z nowszej wersji programu."
                                                          : "Nie udało się odczytać zapisanych gier.";
  file_in_the_way_ = !reading.kept;
  set_aside_as_ = reading.kept.value_or("");
  if (reading.kept) {
    problem_ += " Plik został zachowany jako " + reading.kept->filename().string() + ".";
  } else if (reading.lock_error == engine::kFileInUse) {
    problem_ += " Plik jest właśnie używany przez drugą kopię gry, więc pozostawiono go bez zmian.";
  } else if (reading.lock_error == engine::kLockInTheWay || reading.lock_error == engine::kLockNotOpened) {
    problem_ += " Pliku nie udało się przenieść w bezpieczne miejsce, bo " + lock_fault(reading.lock_error, kFileName) +
                ", więc nie można zapisać gry.";
  } else {
    problem_ += " Pliku nie udało się przenieść w bezpieczne miejsce, więc nie można zapisać gry.";
  }
}

bool SaveLoad::Save(int chosen_slot) {
  // Held from reading the other slots until the file is replaced, so that another copy of the game saving at the same
  // time waits, and neither writes over what the other saved.
  const engine::FileLock lock(path(), engine::FileLock::Mode::kExclusive);
  problem_.clear();
  Load(lock.held() ? engine::LockStance::kHeld : engine::LockStance::kTakeWithoutWaiting);
  if (file_in_the_way_) return false;  // Load() has said why, which matters more than a lock not taken
  if (!lock.held()) return fail(save_failure(lock.error()));
  if (full() && !holds(chosen_slot)) return fail(std::string(kSaveFailed) + ".");
  problem_.clear();

  const int slot = full() ? chosen_slot : static_cast<int>(slots_.size());
  std::size_t largest = 0;
  for (const GameSave& each : slots_) largest = std::max(largest, each.state.size());
  GameSave written_slot = snapshot(game_, largest);
  const SlotsWith slots{slots_, static_cast<std::size_t>(slot), written_slot};
  const std::string payload = engine::encode(slots, slots.expected_bytes());
  // A save that went through without setting the last game, before a kill, is settled first.
  engine::Preferences& preferences = game_.preferences();
  const std::optional<int> last = last_slot();
  preferences.set({{kLastGameKey, last ? kLastGameBase + *last : preferences.get(kLastGameKey)},
                   {kNextGameKey, kLastGameBase + slot},
                   {kNextStateKey, fingerprint(written_slot)}});
  std::uint64_t checksum = 0;
  if (const std::error_code error = engine::write_save_file(path(), kFormat, payload, &checksum)) {
    return fail(save_failure(error));
  }
  if (!full()) slots_.emplace_back();
  slots_[static_cast<std::size_t>(slot)] = std::move(written_slot);
  slots_checksum_ = checksum;
  preferences.set({{kLastGameKey, kLastGameBase + slot}, {kNextGameKey, 0}, {kNextStateKey, -1}});
  // A file found damaged on the way has just been renamed, which the player must hear of, and so must a last game that
  // could not be recorded, or the start card would offer another slot after a restart.
  if (!set_aside_as_.empty()) {
    problem_ = std::string(kSavedOverDamaged) + set_aside_as_.filename().string() + ".";
  }
  if (const auto trouble = preferences.take_trouble()) {
    problem_ = (problem_.empty() ? std::string(kSaved) + "." : problem_) + " " + preferences_trouble(*trouble);
  }
  return true;
}

bool SaveLoad::restore(int slot) {
  std::optional<GameManager> state;
  if (holds(slot)) state = engine::decode<GameManager>(slots_[static_cast<std::size_t>(slot)].state);
  if (state && !(whole(*state) && in_range(*state) && factors_bounded(*state) && linked(*state))) state.reset();
  if (state) {
    game_.state = std::move(*state);
    game_.requests = Requests{};
  }
  return succeeded(state.has_value(), "Nie udało się wczytać gry");
}

bool SaveLoad::succeeded(bool success, const char* complaint) {
  problem_ = success ? "" : complaint;
  return success;
}

bool SaveLoad::fail(std::string complaint) {
  problem_ = std::move(complaint);
  return false;
}

std::string preferences_trouble(const engine::Preferences::Trouble& trouble) {
  using Kind = engine::Preferences::Trouble::Kind;
  switch (trouble.kind) {
    case Kind::kSetAside:
      if (!trouble.lines_kept) {
        return "Nie udało się odczytać pliku ustawień. Zachowano go jako " + trouble.kept.filename().string() + ".";
      }
      return "Plik ustawień był uszkodzony i został zachowany jako " + trouble.kept.filename().string() +
             ". Wszystko, co dało się z niego odczytać, nadal obowiązuje.";
    case Kind::kInTheWay:
      return "Plik ustawień jest uszkodzony i nie udało się go przenieść, więc nie można zapisywać ustawień.";
    case Kind::kNotMended:
      return "Plik ustawień jest uszkodzony i nie udało się go naprawić" +
             cause_of(trouble.cause, "inny program zbyt długo używa pliku ustawień", trouble.file) +
             " Wszystko, co dało się z niego odczytać, nadal obowiązuje, a plik pozostawiono bez zmian.";
    case Kind::kFolder:
      return "W miejscu pliku ustawień jest folder, więc nie można zapisywać ustawień.";
    case Kind::kNotStored:
      return "Nie udało się zapisać ustawień" +
             cause_of(trouble.cause, "inny program zbyt długo używa pliku ustawień", trouble.file) +
             " Obowiązują do zamknięcia gry.";
  }
  return {};
}

}  // namespace company
