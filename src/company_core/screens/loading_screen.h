#pragma once

#include <string>

#include "company_core/company_game.h"
#include "engine/controller.h"

namespace company {

// One of the first `lines` sayings about making games.
std::string random_quote(CompanyGame& game, int lines = 31);

// Covers the start scene while a game begins, and then opens the inbox.
class LoadingScreen final : public engine::Controller {
 public:
  LoadingScreen();                            // for a saved game
  explicit LoadingScreen(CompanyGame& game);  // for a new game, with a quote

 private:
  void start() override;

  double seconds_ = 0.3;
  engine::Text wczytywanie_header{this, "wczytywanie_header"};
  engine::Text wczytywanie_message{this, "wczytywanie_message"};
};

}  // namespace company
