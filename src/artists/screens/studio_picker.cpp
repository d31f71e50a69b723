/*
 * Runs the pop-ups that buy a device or hire a sound engineer. A picker marks what the studio has
 * and opens its list. Tapping a row moves the mark, stores the record's id in state.ID and raises
 * the click flag, on which the picker unlocks its accept button. Accepting closes the picker, buys
 * that id and reports a success through paid_. The marks live in the shared game records, so they
 * must be cleared on closing or they would show in the next picker.
 */
#include "artists/screens/studio_picker.h"

#include "artists/screens/small_screens.h"

namespace label {
namespace {

// The tables hold pointers, so a mark can be cleared through a const table.
template <class Record>
void unmark(const engine::Dictionary<Record>& records) {
  for (const Record& record : records.values()) record->selected = false;
}

}  // namespace

StudioRow::StudioRow(LabelGame& game) : game_(game) {}

void StudioRow::choose(int id) {
  game_.state.ID = id;
  game_.requests.StudioController.click = true;
}

DynamicHeightCell_Device::DynamicHeightCell_Device(LabelGame& game, const engine::Dictionary<DevicePtr>& catalogue)
    : StudioRow(game), catalogue_(catalogue) {
  // Tells the catalogue by its address: monitor rows keep their usual text size, while mixers and
  // microphones are capped on small screens.
  if (&catalogue == &game.state.Monitory) return;
  cap_on_small_screens(game, name_);
  cap_on_small_screens(game, price_);
}

void DynamicHeightCell_Device::draw() {
  const DevicePtr device = catalogue_.get_nth(rowNumber);
  if (!device) return;
  marker_.set_shown(device->selected);
  name_.set(device->name);
  price_.set("$" + game_.numbers.plain(device->price));
  star_.set("star/", device->star);
  spec_.set("QV_Speciality/", device->spec);
}

void DynamicHeightCell_Device::tap() {
  const DevicePtr device = catalogue_.get_nth(rowNumber);
  if (!device) return;
  // Clears the whole catalogue first, which also removes the mark the picker put on the installed
  // device, so one row stays marked.
  unmark(catalogue_);
  device->selected = true;
  choose(device->id);
}

DynamicHeightCell_Realizatorzy::DynamicHeightCell_Realizatorzy(LabelGame& game) : StudioRow(game) {
  genre_.show();
  cap_on_small_screens(game, name_);
  cap_on_small_screens(game, price_);
}

void DynamicHeightCell_Realizatorzy::draw() {
  // Row numbers refer to the filtered table. A tap must use the same one, or it would choose a
  // different engineer from the one drawn.
  const EngineerPtr engineer = game_.state.Realizatorzy_temp.get_nth(rowNumber);
  if (!engineer) return;
  marker_.set_shown(engineer->selected);
  name_.set(engineer->name);
  price_.set("$" + game_.numbers.plain(engineer->salary));
  star_.set("star/", engineer->skill);
  spec_.set("QV_Speciality/", engineer->specjalnosc);
  genre_.set("MusicGenre/", engineer->job);
}

void DynamicHeightCell_Realizatorzy::tap() {
  const EngineerPtr engineer = game_.state.Realizatorzy_temp.get_nth(rowNumber);
  if (!engineer) return;
  unmark(game_.state.Realizatorzy_temp);
  engineer->selected = true;
  choose(engineer->id);
}

StudioPicker::StudioPicker(LabelGame& game, std::string_view title, Paid paid)
    : Controller("StudioPicker"), game_(game), paid_(std::move(paid)) {
  bind("cancel", &StudioPicker::cancel);
  bind("accept", &StudioPicker::accept);
  title_.set(title);
  // Locked until a row is tapped, even though the installed item is already marked: until then
  // state.ID may hold an id set by another screen.
  accept_.set_interactable(false);
  // Drops a click left by an earlier picker, which would otherwise unlock the button at the first
  // update.
  game.requests.StudioController.click = false;
}

void StudioPicker::update() {
  if (std::exchange(game_.requests.StudioController.click, false)) accept_.set_interactable(true);
}

void StudioPicker::cancel() {
  clear_marks();
  destroy();
}

void StudioPicker::accept() {
  // Marks are cleared before the purchase, so none remains if it fails. The lines after this still
  // use the picker, so destroy must not free it at once.
  cancel();
  if (buy(game_.state.ID)) paid_();
}

DevicePicker::DevicePicker(LabelGame& game, const DeviceKind& kind, std::string_view title, Paid paid)
    : StudioPicker(game, title, std::move(paid)), kind_(kind) {
  // With nothing installed, the list opens without a mark.
  if (const DevicePtr installed = kind.installed_in(shown_studio(game))) installed->selected = true;
  // The kind holds a pointer to a member of the game state, which lets one class serve mixers,
  // monitors and microphones.
  const auto& catalogue = game.state.*kind.catalogue;
  common::open_list<DynamicHeightCell_Device>(list_, catalogue.size(), common::kLabelRowHeight, game, catalogue);
}

void DevicePicker::clear_marks() { unmark(game_.state.*kind_.catalogue); }

EngineerPicker::EngineerPicker(LabelGame& game, Paid paid) : StudioPicker(game, "SOUND ENGINEERS", std::move(paid)) {
  // The engineer of a studio that does not exist is not marked.
  if (const Studio& studio = shown_studio(game); studio.exist && studio.realizator) studio.realizator->selected = true;
  // Fills Realizatorzy_temp, and so must run before the list takes its size from it.
  select_engineers(game);
  common::open_list<DynamicHeightCell_Realizatorzy>(list_, game.state.Realizatorzy_temp.size(), common::kLabelRowHeight,
                                                    game);
}

// The studio's own engineer may be of another genre, and so missing from the list.
void EngineerPicker::clear_marks() { unmark(game_.state.Realizatorzy); }

}  // namespace label
