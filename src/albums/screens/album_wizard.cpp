/*
 * Steers the new-album wizard from the first page to the start of production. The pages share one
 * plan by reference: PanelON() replaces it with a fresh draft, the pages fill it in, and
 * ZATWIERDZ_PRODUKCJE() hands it over. The artist picker fills ARTIST_TEMP in the game state,
 * walks through it by position and casts the accepted artist in the plan. The rating forecast is
 * made on leaving the first page and kept for the summary.
 */
#include "albums/screens/album_wizard.h"

#include <fmt/core.h>

#include <algorithm>

namespace label {
namespace {

constexpr double kFadeInSeconds = 0.5;

}  // namespace

NowaPlytaController::NowaPlytaController(LabelGame& game) : FadingController("AlbumWizard"), game_(game) {
  candidate.place_in(SelectArtistPanel);

  bind("PanelOFF", &NowaPlytaController::PanelOFF);
  bind("SelectArtist", [this](int producent) { SelectArtist(producent != 0); });
  // Both arrow handlers are kept so that SelectArtistWypelnij() can switch them on and off with
  // the position.
  next_candidate_ = &bind("SelectArtistNext", &NowaPlytaController::SelectArtistNext);
  back_candidate_ = &bind("SelectArtistBack", &NowaPlytaController::SelectArtistBack);
  bind("SelectArtistOFF", &NowaPlytaController::SelectArtistOFF);
  bind("SelectArtistOFF_Accept", &NowaPlytaController::SelectArtistOFF_Accept);
  bind("DOL_NEXT_CLICK_FIRST", &NowaPlytaController::DOL_NEXT_CLICK_FIRST);
  bind("DOL_BACK_CLICK_SECOND", [this] { turn_to(PierwszePanel); });
  bind("DOL_NEXT_CLICK_SECOND", &NowaPlytaController::turn_to_studio);
  bind("DOL_BACK_CLICK_3", [this] { turn_to(DrugiePanel); });
  bind("DOL_NEXT_CLICK_3", &NowaPlytaController::DOL_NEXT_CLICK_3);
  bind("DOL_BACK_CLICK_4_before", &NowaPlytaController::turn_to_studio);
  bind("DOL_NEXT_CLICK_3_2", &NowaPlytaController::DOL_NEXT_CLICK_3_2);
  bind("DOL_BACK_CLICK_4", [this] { turn_to(TrzeciePanel2); });
  bind("ZATWIERDZ_PRODUKCJE", &NowaPlytaController::ZATWIERDZ_PRODUKCJE);
  bind("InfoCashOFF", [this] { InfoCash.hide(); });
}

void NowaPlytaController::PanelON() {
  if (const auto refusal = new_album_refusal(game_)) {
    InfoPanel.say(*refusal);
    return;
  }
  // The fresh plan must be in place before the resets, because they write the starting budget,
  // director and guest fee into it.
  plan_ = {.p = draft_album(game_)};
  PierwszePanel.draw();
  DrugiePanel.reset();
  TrzeciePanel.reset();
  TrzeciePanel2.reset();
  turn_to(PierwszePanel);
  fade_in(NowaPlytaPanel, kFadeInSeconds);
}

void NowaPlytaController::PanelOFF() {
  fade_out(NowaPlytaPanel, 0.25, [this] { AllStarParticle.hide(); });
}

void NowaPlytaController::SelectArtist(bool producent) {
  game_.state.ARTIST_TEMP.clear();
  for (const ArtistPtr& artist : album_candidates(game_, producent)) game_.state.ARTIST_TEMP.set(artist->id, artist);
  // With no candidates this call returns at once and leaves select as it was.
  SelectArtistWypelnij(0);
  fade_in(SelectArtistPanel, kFadeInSeconds);
}

// At the last candidate this steps back: with three, position 2 leads to 1. A lone candidate is
// drawn again at position 0.
void NowaPlytaController::SelectArtistNext() {
  if (game_.state.ARTIST_TEMP.has_position(select + 1)) {
    SelectArtistWypelnij(select + 1);
  } else {
    SelectArtistBack();
  }
}

void NowaPlytaController::SelectArtistBack() { SelectArtistWypelnij(std::max(select - 1, 0)); }

void NowaPlytaController::SelectArtistWypelnij(int position) {
  const engine::Dictionary<ArtistPtr>& candidates = game_.state.ARTIST_TEMP;
  if (!candidates.has_position(position)) return;
  select = position;
  // The card is not drawn here: the ID and the write flag ask for it.
  game_.state.ID = candidates.nth_id(select);
  game_.requests.PodpisaniController.write = true;
  candidate_number.set(fmt::format("{} / {}", select + 1, candidates.size()));
  // Past the last candidate the next arrow steps back, so it acts wherever there is a second one.
  next_candidate_->set_available(candidates.size() > 1);
  back_candidate_->set_available(select > 0);
}

void NowaPlytaController::SelectArtistOFF() { fade_out(SelectArtistPanel, 0.3); }

void NowaPlytaController::SelectArtistOFF_Accept() {
  SelectArtistOFF();
  const ArtistPtr artist = game_.state.ARTIST_TEMP.get_nth(select);
  if (!artist) return;
  if (artist->CA >= 7) AllStarParticle.show();
  cast_artist(*plan_.p, artist);
  PierwszePanel.draw();
}

void NowaPlytaController::turn_to(AlbumWizardPage& page) {
  const std::array<AlbumWizardPage*, 5> pages{&PierwszePanel, &DrugiePanel, &TrzeciePanel, &TrzeciePanel2,
                                              &CzwartePanel};
  // Pages are compared by address, so exactly one of the five is left shown.
  for (AlbumWizardPage* each : pages) each->set_shown(each == &page);
}

// Counts on a full cast, which the first page ensures by keeping its button off until both places
// are filled. Coming back to change the cast leads through here again, so the forecast and the
// studio match follow the new artists.
void NowaPlytaController::DOL_NEXT_CLICK_FIRST() {
  expected_ = expected_rating(game_, *plan_.p);
  TrzeciePanel.set_studio();
  turn_to(DrugiePanel);
  if (tutorial_runs()) game_.requests.TutoManager.NewAlbumTutorial = true;
}

void NowaPlytaController::turn_to_studio() {
  turn_to(TrzeciePanel);
  fade_in(TrzeciePanel, kFadeInSeconds);
}

void NowaPlytaController::DOL_NEXT_CLICK_3() {
  turn_to(TrzeciePanel2);
  if (tutorial_runs()) game_.requests.TutoManager.NewAlbumTutorial2 = true;
}

void NowaPlytaController::DOL_NEXT_CLICK_3_2() {
  CzwartePanel.draw(expected_);
  turn_to(CzwartePanel);
}

void NowaPlytaController::ZATWIERDZ_PRODUKCJE() {
  // Ignores a press while the summary is hidden or another album is in production.
  if (!CzwartePanel.shown() || game_.state.PlytaInProductionUse) return;
  PanelOFF();
  const Money cash = start_production(game_, plan_);
  if (tutorial_runs()) {
    game_.requests.TutoManager.NewAlbumTutorial3 = true;
  } else {
    InfoCashON(cash);
  }
}

void NowaPlytaController::InfoCashON(Money cash) {
  InfoCash_Cash.set(wizard_amount(game_, cash));
  show_for(InfoCash, 2);
}

bool NowaPlytaController::tutorial_runs() const {
  return game_.state.TutorialSelected && game_.state.decade == kBaseCampaign;
}

}  // namespace label
