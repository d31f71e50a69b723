#pragma once

#include <functional>

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

struct GameSave2;

// The save slots: it loads in the start menu and saves on the main screen.
class SaveLoadSystem final : public engine::Controller {
 public:
  struct Host {
    engine::Panel& Panel;          // the container that the opener shows
    std::function<void()> exit;    // the close control
    std::function<void()> closed;  // a slot closed the panel: the opener shows its dials and save icon again
  };

  struct Card : engine::Group {
    using Group::Group;

    engine::Panel used{this, "used", engine::kHidden};
    engine::Panel free{this, "free", engine::kHidden};
    engine::Panel damaged{this, "damaged", engine::kHidden};  // what it holds cannot be loaded
    engine::Image logo{this, "logo"};
    engine::Image star{this, "star"};
    engine::Text name{this, "name"};
    engine::Text round{this, "round"};
    engine::Text cash{this, "cash"};
    engine::Text albums{this, "albums"};
  };

  SaveLoadSystem(LabelGame& game, Host host);

  // Saves into a manual slot, or loads it.
  void choose(int slot);
  void load_autosave();
  void PanelOFFF();

  engine::Text heading{this, "heading"};
  engine::Text hint{this, "hint"};
  engine::Array<Card> cards{this, "cards", 3};
  engine::Button autosave{this, "autosave", engine::kHidden};

 private:
  void update() override;
  void fill();
  void fill_card(Card& card, const GameSave2& record, bool refused) const;
  void load(int slot);
  [[nodiscard]] bool loading() const { return game_.requests.SaveLoadSystem.load; }

  LabelGame& game_;
  Host host_;
};

}  // namespace label
