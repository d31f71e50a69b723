#pragma once

#include <memory>

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"

namespace label {

class VideoChannel;

// The label tab: the label itself, its certifications, and the way to its card, channel, bank and branches.
class WytworniaInfoController final : public common::FadingController {
 public:
  WytworniaInfoController(LabelGame& game, MainPanels& panels);

  void show_level_studio();  // opens the label card
  void exit_level_studio();

 private:
  struct Badge : engine::Group {
    Badge(Group* owner, std::string name) : Group(owner, std::move(name), engine::kHidden) {}
    void draw(int albums);

    engine::Text count{this, "count"};
  };

  void start() override;
  void update() override;
  void wypelnij();  // fills what changes from month to month

  LabelGame& game_;
  MainPanels& panels_;
  engine::Text name_wytwornia{this, "name_wytwornia"};
  engine::Image logo{this, "logo"};
  engine::Image kolor{this, "kolor"};
  engine::Image level_studio_star{this, "level_studio_star"};
  engine::Text like{this, "like"};  // subscribers
  Badge GoldCds{this, "GoldCds"};
  Badge PlatiniumCds{this, "PlatiniumCds"};
  Badge MultiPlatiniumCds{this, "MultiPlatiniumCds"};
  engine::Button year_summary_{this, "year_summary"};
  std::shared_ptr<VideoChannel> channel_;
};

}  // namespace label
