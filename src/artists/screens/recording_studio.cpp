/*
 * Draws the recording studio from the game state and opens the panels that change it. Each update
 * reads the studio anew, so a picker need not report what it changed; its callback serves only to
 * show the cash line. Pickers are spawned into pickers_ and then run by themselves, while the
 * genre panel is reached through a request flag.
 */
#include "artists/screens/recording_studio.h"

#include "artists/screens/daw_picker.h"
#include "label_core/records/table.h"

namespace label {
namespace {

struct GenreColors {
  engine::Color background;
  engine::Color inset;
};
// Indexed by genre minus 1, so genre 2 takes the second pair. StudioColory falls back to the first
// pair for a genre outside the table.
constexpr std::array<GenreColors, kGenreCount> kGenreColors{{
    {{72, 72, 72, 144}, {100, 100, 100, 175}},
    {{10, 0, 100, 144}, {15, 0, 150, 150}},
    {{100, 0, 100, 144}, {150, 0, 105, 150}},
    {{22, 111, 0, 144}, {14, 118, 0, 150}},
    {{180, 20, 0, 154}, {118, 0, 0, 150}},
    {{22, 12, 11, 116}, {0, 0, 0, 200}},
}};

}  // namespace

void Studio1_controller::draw(LabelGame& game) {
  const Studio& studio = shown_studio(game);
  // Compares addresses, not contents: the shown studio is the recording studio only if it is the
  // very object in studio_1. Its stars then depend on its genre, where another studio shows its
  // acoustics, and the portrait comes from another sprite folder.
  const bool recording = &studio == game.state.studio_1.get();
  quality.set("star/", recording ? studio.quality_for(studio.typ) : studio.acustic);

  // A studio that does not exist counts as having no engineer, even if its record names one.
  const EngineerPtr hired = studio.exist ? studio.realizator : nullptr;
  engineer.set_shown(hired != nullptr);
  no_engineer.set_shown(hired == nullptr);
  if (!hired) return;
  name.set(hired->name);
  portrait.set(recording ? "Managers/" : "MusicGenre/", hired->job);
  spec.set("QV_Speciality/", hired->specjalnosc);
  star.set("star/", hired->skill);
}

void StudioController::DeviceSlot::draw(const DevicePtr& device) {
  installed.set_shown(device != nullptr);
  placeholder.set_shown(device == nullptr);
  if (!device) return;
  name.set(device->name);
  spec.set("QV_Speciality/", device->spec);
  star.set("star/", device->star);
}

StudioController::StudioController(LabelGame& game) : FadingController("RecordingStudio"), game_(game) {
  bind("daw_on", &StudioController::daw_on);
  bind("MIKSER_ON", &StudioController::MIKSER_ON);
  bind("MONITORY_ON", &StudioController::MONITORY_ON);
  bind("MIKROFONY_ON", &StudioController::MIKROFONY_ON);
  bind("show_director", &StudioController::show_director);
  bind("InfoCashOFF", &StudioController::InfoCashOFF);
  bind("studio1_open", &StudioController::studio1_open);
}

void StudioController::set_studio1() {
  const Studio& studio = *game_.state.studio_1;
  StudioColory(studio.typ);
  genre_.set("MusicGenre/", studio.typ);
  name_.set(game_.label().studioname);
  daw_.set("DAW/", studio.DAW_SELECTED);
  daw_star_.set("star/", studio.DAW_STAR);
  int slot = 0;
  // Slots follow the order of kDeviceKinds. devices_ is sized from the same table, so slot stays
  // in range, and reordering the table moves the devices on screen.
  for (const DeviceKind& kind : kDeviceKinds) devices_[slot++].draw(kind.installed_in(studio));
  info_.draw(game_);
}

void StudioController::StudioColory(int genre) {
  const GenreColors colors = entry_or(kGenreColors, genre - 1, kGenreColors.front());
  background_.set_color(colors.background);
  inset_.set_color(colors.inset);
}

void StudioController::daw_on() { spawn<DawPicker>(pickers_, game_); }

void StudioController::open_devices(const DeviceKind& kind, std::string_view title) {
  // The picker calls this back only after a purchase succeeds, so cancelling leaves the cash line
  // as it was.
  spawn<DevicePicker>(pickers_, game_, kind, title, [this] { InfoCashON(); });
}

void StudioController::show_director() {
  spawn<EngineerPicker>(pickers_, game_, [this] { InfoCashON(); });
}

void StudioController::InfoCashON() {
  // Written before it is shown, so the line does not appear with an old amount.
  write_cash();
  cash_.show();
}

void StudioController::write_cash() {
  cash_.set(game_.numbers.money_conversion(game_.label().cash, common::kShortAAbove1M) + " $");
}

void StudioController::studio1_open() {
  open_options(1);
  fade_in(studio_typ_select_panel, 0.5);
}

// Only raises the flag. StudioOption lowers it in its own update, where it selects the current
// genre and draws the prices.
void StudioController::open_options(int studio) {
  studio_typ_select_panel.show();
  game_.state.ID = studio;
  game_.requests.StudioOption.create = true;
}

void StudioController::studio_close() { fade_out(studio_typ_select_panel, 0.3); }

}  // namespace label
