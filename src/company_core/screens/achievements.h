/*
 * Declares the unlock greeting and the achievement list, whose widgets are bound to scene nodes by
 * name and filled from the game state in the constructors.
 */
#pragma once

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// Greets achievement `temp7`.
class achivments_odblock final : public engine::Controller {
 public:
  explicit achivments_odblock(CompanyGame& game);

 private:
  engine::Text name_{this, "name"};
  engine::Text quote_{this, "quote"};
};

// The mark starts hidden, so a slot that is never set shows no achievement as unlocked.
struct achivment_set final : engine::Group {
  using Group::Group;

  void set(const Achivment& achievement) {
    name.set(achievement.name);
    finish.set_shown(achievement.finish);
  }

  engine::Text name{this, "name"};
  engine::Widget finish{this, "finish", engine::kHidden};
};

// All achievements, with a mark on those unlocked.
class PopUp_achievements_internal final : public engine::Controller {
 public:
  explicit PopUp_achievements_internal(CompanyGame& game);

 private:
  engine::Array<achivment_set> slots_{this, "slots", kAchievementCount};
};

}  // namespace company
