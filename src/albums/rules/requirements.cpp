/*
 * Draws what an album asks of the studio, checks a studio against it and refits the first studio
 * to match. The check treats the three device requirements as interchangeable and lets each device
 * serve one of them, while StudioMake ties each one to a fixed kind of device. Both read the same
 * Plyta fields that losuj_wymagania fills.
 */
#include "albums/rules/requirements.h"

#include <algorithm>

#include "artists/rules/studio.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

// A catalogue need not hold every speciality; the shop then orders a variant of its first device.
DevicePtr device_of(LabelGame& game, const engine::Dictionary<DevicePtr>& catalogue, int spec) {
  for (const DevicePtr& device : catalogue.values()) {
    if (device->spec == spec) return device;
  }
  // The copy supplies name, star and price, and only the speciality differs; an empty catalogue
  // falls back to a default Device.
  const Device model = catalogue.empty() ? Device{} : *catalogue.nth(0);
  return new_device(game, model.name, model.star, spec, model.price);
}

void fit(LabelGame& game, Studio& studio, const DeviceKind& kind, int spec) {
  const DevicePtr old = kind.installed_in(studio);
  if (old && old->spec == spec) return;
  // The old device gives up its mark before the new one takes it, so the studio's former device
  // does not stay selected.
  if (old) old->selected = false;
  const DevicePtr device = device_of(game, game.state.*kind.catalogue, spec);
  device->selected = true;
  studio.*kind.device = device;
  studio.*kind.exist = true;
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
  // Each match is overwritten with -1, so it cannot count again. With devices {2, 2, 3} and three
  // requirements of 2, the first two are met and the third fails. Drawn specialities start at 1
  // and so never match a spent or missing device.
  const auto use_device = [&unused](int spec) {
    auto* device = std::ranges::find(unused, spec);
    if (device == unused.end()) return false;
    *device = -1;
    return true;
  };
  const EngineerPtr& engineer = studio.realizator;
  // Braced initialisers run from left to right, so wym2 claims a device before wym3 and wym4.
  return {album.wym1 == studio.DAW_SELECTED,
          use_device(album.wym2),
          use_device(album.wym3),
          use_device(album.wym4),
          engineer && engineer->job == album.re1,
          engineer && engineer->specjalnosc == album.re2};
}

void StudioMake(LabelGame& game, const Plyta& album) {
  Studio& studio = *game.state.studio_1;
  // The fee is flat: it is taken even when the software and devices already match.
  game.label().cash -= kAutomaticEquipmentFee;
  if (studio.DAW_SELECTED != album.wym1) {
    studio.DAW_SELECTED = album.wym1;
    studio.DAW_STAR = daw_star(album.wym1);
  }
  fit(game, studio, kMicrophone, album.wym2);
  fit(game, studio, kMixer, album.wym3);
  fit(game, studio, kMonitors, album.wym4);
}

}  // namespace label
