#pragma once

#include "artists/screens/studio_picker.h"
#include "common/fading_controller.h"

namespace label {

// The studio's quality and its sound engineer.
struct Studio1_controller : engine::Group {
  using Group::Group;

  void draw(LabelGame& game);

  engine::Image quality{this, "quality"};
  engine::Panel engineer{this, "engineer"};
  engine::Panel no_engineer{this, "no_engineer"};
  engine::Text name{this, "name"};
  engine::Image portrait{this, "portrait"};
  engine::Image spec{this, "spec"};
  engine::Image star{this, "star"};
};

// The recording studio's view, from which its pickers and the genre panel open.
class StudioController final : public common::FadingController {
 public:
  explicit StudioController(LabelGame& game);

  void daw_on();
  void MIKSER_ON() { open_devices(kMixer, "MIXERS"); }
  void MONITORY_ON() { open_devices(kMonitors, "MONITORS"); }
  void MIKROFONY_ON() { open_devices(kMicrophone, "MICROPHONES"); }
  void show_director();  // the sound engineers
  void InfoCashOFF() { cash_.hide(); }

  void studio1_open();
  // No control leads to these two.
  void studio2_open() { open_options(2); }
  void studio3_open() { open_options(3); }
  void studio_close();

  engine::Panel studio_typ_select_panel{this, "studio_typ_select_panel", engine::kHidden};  // hosts StudioOption

 private:
  struct DeviceSlot : engine::Group {
    using Group::Group;

    void draw(const DevicePtr& device);

    engine::Panel installed{this, "installed"};
    engine::Panel placeholder{this, "placeholder"};
    engine::Text name{this, "name"};
    engine::Image spec{this, "spec"};
    engine::Image star{this, "star"};
  };

  // Other screens change the equipment too, so the view is drawn for as long as it shows.
  void update() override {
    set_studio1();
    // Shown after a purchase, the cash line follows the cash from then on, as the month and other screens spend it.
    if (cash_.shown()) write_cash();
  }
  void set_studio1();
  void StudioColory(int genre);
  void open_devices(const DeviceKind& kind, std::string_view title);
  void open_options(int studio);
  void InfoCashON();
  void write_cash();

  LabelGame& game_;
  engine::Panel background_{this, "background"};
  engine::Panel inset_{this, "inset"};  // behind the genre and the engineer
  engine::Image genre_{this, "genre"};
  engine::Text name_{this, "name"};
  engine::Image daw_{this, "daw"};
  engine::Image daw_star_{this, "daw_star"};
  engine::Array<DeviceSlot> devices_{this, "devices", kDeviceKinds.size()};
  Studio1_controller info_{this, "info"};
  engine::Text cash_{this, "cash", engine::kHidden};
  engine::Panel pickers_{this, "pickers"};
};

}  // namespace label
