/*
 * Runs the auction panel: one tab sells the item on offer, the other takes payment for an own star
 * and then shows a form to create it. Show resets the tabs and buttons, switch_tab moves between
 * pages under the switching_tab_ lock, and open_form closes the exits, which the next Show opens
 * again. Buying, paying and creating are calls that report a refusal, and the screen moves on only
 * after they succeed.
 */
#include "progression/screens/auctions_panel.h"

#include <fmt/core.h>

#include "label_core/records/genre_names.h"
#include "progression/rules/auctions.h"

namespace label {
namespace {

constexpr engine::Color kActiveTab{200, 200, 200, 255};
constexpr engine::Color kOtherTab{150, 130, 130, 100};

std::string available_from(int level) { return fmt::format("Available from level {}", level); }

}  // namespace

AuctionsController::AuctionsController(LabelGame& game, MainPanels& panels)
    : FadingController("CollectorsAuctions"), game_(game), panels_(panels) {
  panels.open_auctions.connect([this] { Show(); });
  ToEndSlider.set_range(0, kOfferMonths);
  bind("ExitAuctionsPanel", &AuctionsController::ExitAuctionsPanel);
  bind("SetPierwszeFromDrugie", &AuctionsController::SetPierwszeFromDrugie);
  bind("SetDrugie", &AuctionsController::SetDrugie);
  bind("BuyAuction", &AuctionsController::BuyAuction);
  bind("CreateArtist", [this] { open_form(true); });
  bind("CreateProducer", [this] { open_form(false); });
  // The genres form a ring from kRap to kMetal, so a step forward from kMetal gives kRap and a
  // step back from kRap gives kMetal.
  bind("NextGenre", [this] { select_genre(GenreSelected == kMetal ? kRap : GenreSelected + 1); });
  bind("BackGenre", [this] { select_genre(GenreSelected == kRap ? kMetal : GenreSelected - 1); });
  bind("CreateArtistGoExit", &AuctionsController::CreateArtistGoExit);
}

void AuctionsController::Show() {
  if (switching_tab_) return;
  panels_.AuctionsPanel.show();
  SetPierwsze();
  SetButton1();
  // Needed on each opening, since a finished form leaves these buttons disabled. It must come
  // before B1 is set below, or it would enable B1 again when there is no item.
  allow_leaving(true);

  const AuctionClass* item = item_on_offer(game_);
  Blocker.set(game_.label().level < kAuctionLevel ? available_from(kAuctionLevel) : "No item on offer");
  Blocker.set_shown(item == nullptr);
  B1.set_interactable(item != nullptr);
  if (item != nullptr) SetPierwszeInside(*item);
}

void AuctionsController::SetPierwszeFromDrugie() {
  if (switching_tab_) return;
  SetButton1();
  switch_tab(Drugie, Pierwsze);
}

void AuctionsController::SetDrugie() {
  if (switching_tab_) return;
  if (game_.label().level < kOwnStarLevel) {
    game_.show_message(available_from(kOwnStarLevel));
    return;
  }
  SetButton2();
  switch_tab(Pierwsze, Drugie);
}

// Two of these at once would each hide the other's page.
void AuctionsController::switch_tab(engine::Panel& from, engine::Panel& to) {
  // Tapping the open tab starts no fade, since the page to leave is not shown.
  if (!from.shown()) return;
  switching_tab_ = true;
  // The lock outlasts the fade-in, as 0.4 is longer than 0.3, and opens only when the old page is
  // gone.
  fade_out(from, 0.4, [this] { switching_tab_ = false; });
  fade_in(to, 0.3);
}

void AuctionsController::SetPierwsze() {
  Drugie.hide();
  fade_in(Pierwsze, 0.3);
}

void AuctionsController::SetButton1() {
  Button1.set_color(kActiveTab);
  Button2.set_color(kOtherTab);
}

void AuctionsController::SetButton2() {
  Button1.set_color(kOtherTab);
  Button2.set_color(kActiveTab);
}

void AuctionsController::allow_leaving(bool allowed) {
  for (engine::Button* button : {&B1, &B2, &ExitButton}) button->set_interactable(allowed);
}

void AuctionsController::SetPierwszeInside(const AuctionClass& item) {
  NameText.set(item.name);
  ArtistText.set(item.artist);
  DescText.set(item.desc);
  // The end is shown as a round number: in round 12 with 3 left it reads 15.
  ToendText.set(fmt::format("END: ROUND: {}", game_.state.tura + game_.auctions.ToEnd));
  ScoreText.set(fmt::format("SCORE:\n+{}", ScoreReturn(item.level)));
  PriceText.set("PRICE:\n$" + game_.numbers.money_conversion(PriceReturn(item.level), common::kSignedShortC));
  ToEndSlider.set(game_.auctions.ToEnd);
}

void AuctionsController::BuyAuction() {
  const int score = buy_item_on_offer(game_);
  // A score of 0 means that nothing was bought, so the panel stays open.
  if (score == 0) return;
  ExitAuctionsPanel();
  // This text belongs to the main panels and not to the auction pages, which are fading out by
  // now.
  panels_.ScorePlusText.set(fmt::format("   SCORE: \n + {}", score));
  run(wait3());
}

engine::Routine AuctionsController::wait3() {
  panels_.ScorePlus.show();
  ParticlesConffeti1.play();
  co_await engine::seconds(2.5);
  panels_.ScorePlus.hide();
  co_await engine::seconds(4.5);
  ParticlesConffeti1.hide();
}

// The star is paid for now, so the form can only be left by creating it.
void AuctionsController::open_form(bool performer) {
  if (!pay_for_own_star(game_, performer)) return;
  ArtistSelect = performer;
  select_genre(kRap);
  ArtistNameInput.set("");
  ArtistLogo.set(performer ? "technology/artysta" : "technology/music-studio-clipart");
  SetTrzecie();
  Drugie.hide();
  allow_leaving(false);
}

void AuctionsController::select_genre(int genre) {
  GenreSelected = genre;
  Genre.set("MusicGenre/", genre);
  genre_name.set(name_of_genre(genre));
}

void AuctionsController::CreateArtistGoExit() {
  // A refusal leaves the form open with its input, and the exits stay closed.
  if (!create_own_star(game_, ArtistNameInput.get(), GenreSelected, ArtistSelect)) return;
  PanelTrzecie.hide();
  panels_.AuctionsPanel.hide();
}

}  // namespace label
