/*
 * Shows a waiting text, or a random quote for a new game, and opens the "Message" scene when its
 * time is up.
 */
#include "company_core/screens/loading_screen.h"

namespace company {
namespace {

constexpr double kSecondsToReadQuote = 1.5;

}  // namespace

std::string random_quote(CompanyGame& game, int lines) {
  return game.texts().line("technology_cytat", game.random().below(0, lines));
}

LoadingScreen::LoadingScreen() : Controller("LoadingScreen") {
  wczytywanie_header.set("Wczytywanie");
  wczytywanie_message.set("Trwa wczytywanie gry...");
}

LoadingScreen::LoadingScreen(CompanyGame& game) : LoadingScreen() {
  // Replaces the default 0.3 seconds; this works because the timer is set only in start().
  seconds_ = kSecondsToReadQuote;
  wczytywanie_message.set(random_quote(game));
}

void LoadingScreen::start() {
  after(seconds_, [this] { load_scene("Message"); });
}

}  // namespace company
