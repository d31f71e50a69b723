/*
 * Polls its request flags at each update and makes or destroys the pop-up to match, setting
 * `t_view` along with it.
 */
#pragma once

#include <utility>

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// Hosts a `Popup(game)` beside the research list. No scene holds it, and no control raises its flags.
template <class Popup>
class initialize_technology final : public engine::Controller {
 public:
  explicit initialize_technology(CompanyGame& game) : game_(game) {}

  engine::Panel teams_view{this, "teams_view", engine::kHidden};

 private:
  void update() override {
    auto& requests = game_.requests.initialize_technology;
    engine::Device& device = game_.services().device;
    device.log(requests.create_popup_variable ? "True" : "False");
    // This flag is a state, not a one-time request: it is read without being cleared, and the
    // panel follows it.
    teams_view.set_shown(requests.teams_bool);

    // Destroying comes first, so if both flags are up the update ends with a new pop-up and
    // `t_view` at "My_games_published".
    if (std::exchange(requests.destroy_popup_variable, false)) {
      game_.state.t_view = "My_games";
      popup_employers.destroy();
    }
    if (std::exchange(requests.create_popup_variable, false)) {
      device.log("DUDUUPA");
      game_.state.t_view = "My_games_published";
      popup_employers.create(*this, *this, game_);
    }
  }

  CompanyGame& game_;
  engine::Copy<Popup> popup_employers;
};

}  // namespace company
