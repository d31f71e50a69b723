#pragma once

#include "company_core/screens/question.h"
#include "company_products/screens/paged_box.h"
#include "engine/controller.h"

namespace company {

// The card of project `temp`: publish it, give it more time or delete it.
class GameInfoPublish final : public engine::Controller {
 public:
  explicit GameInfoPublish(CompanyGame& game);

  void click_delete();
  void click_publish();
  void click_more_time();
  void exit();

 private:
  void set_summary_text();
  void leave_after_change();

  CompanyGame& game_;
  std::shared_ptr<Game> project_;
  PagedBox cover{this, "cover"};
  engine::Text info_about_game{this, "info_about_game"};
  engine::Array<engine::Text> summary{this, "summary", 8};
  Question comunicat_yes_no{this, "comunicat_yes_no"};
};

// Only the box of project `temp`. No control leads to it.
class GameInfo final : public engine::Controller {
 public:
  explicit GameInfo(CompanyGame& game);

 private:
  PagedBox cover{this, "cover"};
};

}  // namespace company
