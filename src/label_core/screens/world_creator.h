#pragma once

#include <functional>
#include <string>

#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// Fills the world of a game just started and moves on to the main screen.
class QV_GameManager_Create final : public engine::Controller {
 public:
  using Failure = std::function<void(const std::string& reason)>;

  QV_GameManager_Create(LabelGame& game, Failure failed) : game_(game), failed_(std::move(failed)) {}

 private:
  void start() override { game_.state.CreateGame = false; }
  void update() override;

  LabelGame& game_;
  Failure failed_;
};

}  // namespace label
