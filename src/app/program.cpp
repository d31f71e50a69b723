/*
 * Decides which scene a run opens on. The data folder is probed first; if that fails, a single
 * scene with a message takes the place of the game, otherwise the scenes of the chosen game are
 * defined and its first one is loaded. Scenes are loaded by name, so defining them has to come
 * before.
 */
#include "app/program.h"

#include <fmt/core.h>

#include "app/company_scenes.h"
#include "app/label_scenes.h"
#include "common/screens/closing_message.h"
#include "engine/files.h"

namespace app {
namespace {

// A full disk gets its own wording, since freeing space helps there; other errors are told as a
// folder that cannot be written to.
std::string unwritable_folder(GameKind kind, const std::filesystem::path& folder, std::error_code error) {
  const bool full = engine::fault_of(error) == engine::WriteFault::kDiskFull;
  if (kind == GameKind::kCompany) {
    return fmt::format("Gra nie może się uruchomić, bo {}:\n\n{}\n\nWybierz inny folder opcją --data-dir.",
                       full ? "na dysku z folderem danych brakuje miejsca" : "nie można zapisywać w folderze danych",
                       folder.string());
  }
  return fmt::format("The game cannot start, as {}:\n\n{}\n\nChoose another folder with --data-dir.",
                     full ? "the disk of its data folder is full" : "its data folder cannot be written to",
                     folder.string());
}

}  // namespace

// Members are initialised in the order of their declaration, so the folder is prepared before
// either game is constructed. Both games are constructed, whichever kind is played.
Program::Program(engine::Services& services, GameKind kind)
    : folder_error(prepare_data_folder(services.data_folder)), label(services), company(services) {
  if (folder_error) {
    // The text is made now and kept inside the scene's function, as the arguments it comes from do
    // not outlast the constructor. The services are captured by reference and have to outlive the
    // program.
    scenes.define("Refused", [&services, text = unwritable_folder(kind, services.data_folder, folder_error)](
                                 engine::Scene& scene) {
      scene.add<common::ClosingMessage>(scene.root(), text, [&services] { services.device.quit(); });
    });
    scenes.load("Refused");
  } else if (kind == GameKind::kLabel) {
    define_label_scenes(scenes, label);
    scenes.load("Menu");
  } else {
    define_company_scenes(scenes, company);
    scenes.load("Start");
  }
}

}  // namespace app
