#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <optional>

#include "common/score_protocol.h"
#include "company_core/rules/saves.h"
#include "engine/files.h"
#include "label_core/rules/new_game.h"
#include "label_core/rules/saves.h"
#include "stages/stage.h"

// What a player sees when the data folder is in trouble. Each stage changes the folder, so a script restarts the
// game after it to see what a new start makes of it.
namespace stages {
namespace {

const std::filesystem::path& data_folder(app::Program& program) { return program.label.services().data_folder; }

const Stage kDamagedPreferences("damaged-preferences", app::GameKind::kLabel,
                                "a preferences file with a broken line, for a restart to find",
                                [](app::Program& program) {
                                  std::ofstream(data_folder(program) / "preferences.txt")
                                      << "LastGame373=0\r\nC4=1\r\nBESTSCORE=12#4\r\n";
                                  program.scenes.load("Menu");
                                });

const Stage kHugePreferences("huge-preferences", app::GameKind::kLabel,
                             "a preferences file of a terabyte, though sparse, for a restart to find",
                             [](app::Program& program) {
                               // What the menu would set otherwise, which would find the file before a restart
                               engine::Preferences& preferences = program.label.preferences();
                               preferences.set({{"BESTSCORE", 0}, {"LastGame373", 0}});
                               std::filesystem::resize_file(preferences.file(), std::uintmax_t{1} << 40);
                               program.scenes.load("Menu");
                             });

const Stage kFolderInThePlace("folder-for-preferences", app::GameKind::kLabel,
                              "a folder where the preferences file should be, for a restart to find",
                              [](app::Program& program) {
                                std::filesystem::remove(data_folder(program) / "preferences.txt");
                                std::filesystem::create_directory(data_folder(program) / "preferences.txt");
                                program.scenes.load("Menu");
                              });

// Another copy of the game, which goes on saving to both games' files until the driver ends.
const Stage kSavesInUse("saves-in-use", app::GameKind::kLabel,
                        "a base game in its first month while another copy holds the save files",
                        [](app::Program& program) {
                          static std::optional<engine::FileLock> label_file;
                          static std::optional<engine::FileLock> company_file;
                          prepare("new-label", program);
                          label_file.emplace(label::SaveLoad2(program.label).path(),
                                             engine::FileLock::Mode::kExclusive);
                          company_file.emplace(company::SaveLoad(program.company).path(),
                                               engine::FileLock::Mode::kExclusive);
                        });

// Something other than a plain file where each game keeps the lock of its save file, which is never moved or removed.
const Stage kLocksInTheWay("save-locks-in-the-way", app::GameKind::kLabel,
                           "a base game in its first month with folders where the save files' locks should be",
                           [](app::Program& program) {
                             prepare("new-label", program);
                             for (const std::filesystem::path& saves :
                                  {label::SaveLoad2(program.label).path(), company::SaveLoad(program.company).path()}) {
                               std::filesystem::remove(engine::FileLock::file_of(saves));  // which no one holds
                               std::filesystem::create_directory(engine::FileLock::file_of(saves));
                             }
                           });

// Both save files damaged while another copy of the game holds them, for a restart to find.
const Stage kDamagedSavesInUse("damaged-saves-in-use", app::GameKind::kLabel,
                               "damaged save files that another copy holds, for a restart to find",
                               [](app::Program& program) {
                                 static std::deque<engine::FileLock> held;
                                 for (const std::filesystem::path& saves :
                                      {label::SaveLoad2(program.label).path(),
                                       company::SaveLoad(program.company).path()}) {
                                   if (std::filesystem::is_directory(engine::FileLock::file_of(saves))) {
                                     std::filesystem::remove(engine::FileLock::file_of(saves));
                                   }
                                   std::ofstream(saves) << "not a save";
                                   held.emplace_back(saves, engine::FileLock::Mode::kExclusive);
                                 }
                                 program.scenes.load("Menu");
                               });

// Another program that stopped while it held the preferences' lock, so that a change cannot be stored.
void keep_preferences_locked(engine::Preferences& preferences) {
  static std::optional<engine::FileLock> kept;
  kept.emplace(preferences.file(), engine::FileLock::Mode::kExclusive);
  preferences.set("C4", 1);
}

const Stage kLabelPreferencesInUse("label-preferences-in-use", app::GameKind::kLabel,
                                   "the start menu after a change of the preferences found their file in use",
                                   [](app::Program& program) {
                                     keep_preferences_locked(program.label.preferences());
                                     program.scenes.load("Menu");
                                   });

const Stage kCompanyPreferencesInUse("company-preferences-in-use", app::GameKind::kCompany,
                                     "the start menu after a change of the preferences found their file in use",
                                     [](app::Program& program) {
                                       keep_preferences_locked(program.company.preferences());
                                       program.scenes.load("Start");
                                     });

// A folder where the preferences' lock should be, found by a change of the preferences.
void block_preferences_lock(engine::Preferences& preferences) {
  const std::filesystem::path lock = engine::FileLock::file_of(preferences.file());
  std::filesystem::remove(lock);  // which no one holds
  std::filesystem::create_directory(lock);
  preferences.set("C4", 1);
}

const Stage kLabelPreferencesLockInTheWay("label-preferences-lock-in-the-way", app::GameKind::kLabel,
                                          "the start menu after a change of the preferences found a folder at their "
                                          "lock's name",
                                          [](app::Program& program) {
                                            block_preferences_lock(program.label.preferences());
                                            program.scenes.load("Menu");
                                          });

const Stage kCompanyPreferencesLockInTheWay("company-preferences-lock-in-the-way", app::GameKind::kCompany,
                                            "the start menu after a change of the preferences found a folder at their "
                                            "lock's name",
                                            [](app::Program& program) {
                                              block_preferences_lock(program.company.preferences());
                                              program.scenes.load("Start");
                                            });

// A save while the preferences stay locked, which cannot record the last game.
const Stage kLabelSavePreferencesInUse("label-save-preferences-in-use", app::GameKind::kLabel,
                                       "a base game in its first month while another program keeps the preferences' "
                                       "lock",
                                       [](app::Program& program) {
                                         prepare("new-label", program);
                                         keep_preferences_locked(program.label.preferences());
                                       });

const Stage kCompanySavePreferencesInUse("company-save-preferences-in-use", app::GameKind::kCompany,
                                         "a new company while another program keeps the preferences' lock",
                                         [](app::Program& program) {
                                           prepare("new-company", program);
                                           keep_preferences_locked(program.company.preferences());
                                         });

// A damaged preferences file that cannot be mended, as on a full disk, which a file size limit stands for here.
void find_preferences_unmendable(engine::Preferences& preferences) {
  std::ofstream(preferences.file()) << "LastGame373=0\nBESTSCORE=0\nC4=1\nC5=one\n";
  void (*ignored)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  const rlimit full{.rlim_cur = 4, .rlim_max = before.rlim_max};
  ::setrlimit(RLIMIT_FSIZE, &full);
  preferences.set("C5", 1);
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, ignored);
}

const Stage kLabelPreferencesUnmendable("label-preferences-unmendable", app::GameKind::kLabel,
                                        "the start menu after a damaged preferences file could not be mended",
                                        [](app::Program& program) {
                                          find_preferences_unmendable(program.label.preferences());
                                          program.scenes.load("Menu");
                                        });

const Stage kCompanyPreferencesUnmendable("company-preferences-unmendable", app::GameKind::kCompany,
                                          "the start menu after a damaged preferences file could not be mended",
                                          [](app::Program& program) {
                                            find_preferences_unmendable(program.company.preferences());
                                            program.scenes.load("Start");
                                          });

// The file of saved games with a slot that no game could have written between two sound ones.
const Stage kDamagedSlot("damaged-slot", app::GameKind::kLabel, "the start menu with a damaged save in the second slot",
                         [](app::Program& program) {
                           label::LabelGame& game = program.label;
                           label::start_new_game(game, {.label_name = "Night Shift Records", .logo = 2});
                           game.state.tura = 38;
                           label::save(game, 0);
                           game.label().level = 0;
                           label::save(game, 1);
                           game.label().level = 4;
                           label::save(game, label::kAutosaveSlot);
                           program.scenes.load("Menu");
                         });

// A plain file in the data folder's place, which no game can write to, for a restart of either game to find.
const Stage kUnwritableFolder("unwritable-data-folder", app::GameKind::kLabel,
                              "a plain file where the data folder should be, for a restart of either game to find",
                              [](app::Program& program) {
                                const std::filesystem::path folder = data_folder(program);
                                std::filesystem::remove_all(folder);
                                std::ofstream(folder) << "not a folder";
                              });

// Something other than a file of rankings where the local rankings should be.
const Stage kRankingsInTheWay("rankings-in-the-way", app::GameKind::kLabel,
                              "a base game in its first month with a folder where the local rankings should be",
                              [](app::Program& program) {
                                prepare("new-label", program);
                                std::filesystem::create_directory(data_folder(program) / common::kLocalRankingsFile);
                              });

// A full disk cannot be made here, so the message that it would give is shown as the game shows it.
const Stage kDiskFull("label-disk-full", app::GameKind::kLabel, "what saving on a full disk says",
                      [](app::Program& program) {
                        prepare("new-label", program);
                        program.label.show_message(
                            label::save_failure(std::make_error_code(std::errc::no_space_on_device), true));
                      });

}  // namespace
}  // namespace stages
