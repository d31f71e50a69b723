#include "albums/rules/requirements.h"

#include <algorithm>

#include "label_core/records/table.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

constexpr std::array kDawStars{1, 4, 6, 8, 10, 10};

// A catalogue need not hold every speciality; the shop then orders a variant of its first device.
DevicePtr device_of(LabelGame& game, const engine::Dictionary<DevicePtr>& catalogue, int spec) {
  for (const DevicePtr& device : catalogue.values()) {
    if (device->spec == spec) return device;
  }
  const Device model = catalogue.empty() ? Device{} : *catalogue.nth(0);
  return new_device(game, model.name, model.star, spec, model.price);
}

void fit(LabelGame& game, const engine::Dictionary<DevicePtr>& catalogue, int spec, bool& exists, DevicePtr& device) {
  if (exists && device->spec == spec) return;
  if (exists) device->selected = false;
  device = device_of(game, catalogue, spec);
  device->selected = exists = true;
}

}  // namespace

void losuj_wymagania(Plyta& album, engine::Random& random) {
  album.wym1 = random.between(1, 6);
  for (int* speciality : {&album.wym2, &album.wym3, &album.wym4, &album.re2}) *speciality = random.between(1, 4);
}

std::array<int, 3> studio_skill(const Studio& studio) {
  return {studio.exist_mikrofon ? studio.mikrofon->spec : -1, studio.exist_monitor ? studio.monitor->spec : -1,
          studio.exist_mikser ? studio.mikser->spec : -1};
}

RequirementsMet requirements_met(const Plyta& album, const Studio& studio) {
  std::array unused = studio_skill(studio);
  const auto use_device = [&unused](int spec) {
    auto* device = std::ranges::find(unused, spec);
    if (device == unused.end()) return false;
    *device = -1;
    return true;
  };
  const EngineerPtr& engineer = studio.realizator;
  return {album.wym1 == studio.DAW_SELECTED,
          use_device(album.wym2),
          use_device(album.wym3),
          use_device(album.wym4),
          engineer && engineer->job == album.re1,
          engineer && engineer->specjalnosc == album.re2};
}

void StudioMake(LabelGame& game, const Plyta& album) {
  Studio& studio = *game.state.studio_1;
  game.label().cash -= kAutomaticEquipmentFee;
  if (studio.DAW_SELECTED != album.wym1) {
    studio.DAW_SELECTED = album.wym1;
    studio.DAW_STAR = entry_or(kDawStars, album.wym1 - 1);
  }
  fit(game, game.state.Mikrofony, album.wym2, studio.exist_mikrofon, studio.mikrofon);
  fit(game, game.state.Miksery, album.wym3, studio.exist_mikser, studio.mikser);
  fit(game, game.state.Monitory, album.wym4, studio.exist_monitor, studio.monitor);
}

}  // namespace label
