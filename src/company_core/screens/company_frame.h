#pragma once

#include "engine/controller.h"

namespace company {

// The places that every scene of a running game offers its controllers.
class CompanyFrame final : public engine::Controller {
 public:
  CompanyFrame() : Controller("CompanyFrame") {}

  engine::Panel navigation{this, "navigation"};
  engine::Panel side{this, "side"};
  engine::Panel content{this, "content"};                       // the scene's own screen, usually a `Page`
  engine::Panel managment{this, "managment", engine::kHidden};  // the side panel shows and hides it
  engine::Panel popups{this, "popups"};                         // for pop-up hosts and dialogs
};

}  // namespace company
