#pragma once

#include <functional>

#include "artists/rules/studio.h"
#include "common/lists.h"
#include "engine/controller.h"

namespace label {

// Something that the studio can buy or hire.
class StudioRow : public common::DynamicHeightCell {
 protected:
  explicit StudioRow(LabelGame& game);

  void choose(int id);

  LabelGame& game_;
  engine::Panel marker_{this, "marker", engine::kHidden};
  engine::Text name_{this, "name"};
  engine::Text price_{this, "price"};
  engine::Image star_{this, "star"};
  engine::Image spec_{this, "spec"};
  engine::Image genre_{this, "genre", engine::kHidden};
};

// A row of the mixers, the monitors or the microphones.
class DynamicHeightCell_Device final : public StudioRow {
 public:
  DynamicHeightCell_Device(LabelGame& game, const engine::Dictionary<DevicePtr>& catalogue);

  void draw() override;
  void tap() override;

 private:
  const engine::Dictionary<DevicePtr>& catalogue_;
};

// A row of the sound engineers.
class DynamicHeightCell_Realizatorzy final : public StudioRow {
 public:
  explicit DynamicHeightCell_Realizatorzy(LabelGame& game);

  void draw() override;
  void tap() override;
};

// The list from which a device or an engineer is chosen. It can be accepted once a row was tapped.
class StudioPicker : public engine::Controller {
 public:
  using Paid = std::function<void()>;

  void cancel();
  void accept();

 protected:
  StudioPicker(LabelGame& game, std::string_view title, Paid paid);

  virtual void clear_marks() = 0;
  // Says whether it cost anything.
  virtual bool buy(int id) = 0;

  LabelGame& game_;
  engine::ListView list_{this, "list"};

 private:
  void update() override;

  Paid paid_;
  engine::Text title_{this, "title"};
  engine::Button accept_{this, "accept_button"};
};

class DevicePicker final : public StudioPicker {
 public:
  DevicePicker(LabelGame& game, const DeviceKind& kind, std::string_view title, Paid paid);

 private:
  void clear_marks() override;
  bool buy(int id) override { return buy_device(game_, kind_, id); }

  DeviceKind kind_;
};

class EngineerPicker final : public StudioPicker {
 public:
  EngineerPicker(LabelGame& game, Paid paid);

 private:
  void clear_marks() override;
  bool buy(int id) override { return hire_engineer(game_, id); }
};

}  // namespace label
