#pragma once

#include <string>
#include <utility>

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// Makes a `Popup(game)` when its `create` flag is raised, and destroys it when its `exit` flag is. Given a view name,
// it holds `t_view` at that name while the pop-up is open, and then gives back the view that it found.
template <class Popup>
class PopupHost final : public engine::Controller {
 public:
  PopupHost(CompanyGame& game, bool& create, bool& exit, std::string view = {})
      : game_(game), create_(create), exit_(exit), view_(std::move(view)) {}
  PopupHost(CompanyGame& game, Requests::Popup& flags, std::string view = {})
      : PopupHost(game, flags.create, flags.exit, std::move(view)) {}
  PopupHost(CompanyGame& game, Requests::Card& flags, std::string view = {})
      : PopupHost(game, flags.create_popup_variable, flags.destroy_popup_variable, std::move(view)) {}

 private:
  void update() override {
    if (std::exchange(exit_, false)) wylacz_instiate();
    if (std::exchange(create_, false)) instiate_create();
  }

  void instiate_create() {
    wylacz_instiate();
    if (!view_.empty()) view_found_ = std::exchange(game_.state.t_view, view_);
    popup_.create(*this, *this, game_);
  }

  void wylacz_instiate() {
    if (popup_.get() != nullptr && !view_.empty()) game_.state.t_view = view_found_;
    popup_.destroy();
  }

  CompanyGame& game_;
  bool& create_;
  bool& exit_;
  std::string view_;
  std::string view_found_;
  engine::Copy<Popup> popup_;
};

}  // namespace company
