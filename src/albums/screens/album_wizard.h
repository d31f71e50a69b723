#pragma once

#include "albums/screens/album_wizard_pages.h"
#include "artists/screens/notice.h"
#include "common/fading_controller.h"

namespace label {

// The new-album wizard ("nowa płyta": new album). Its handlers are named for the bottom bar ("dół") of each page.
class NowaPlytaController final : public common::FadingController {
 public:
  explicit NowaPlytaController(LabelGame& game);

  void PanelON();
  void PanelOFF();

  void SelectArtist(bool producent);
  void SelectArtistNext();
  void SelectArtistBack();
  void SelectArtistOFF();
  void SelectArtistOFF_Accept();

  void DOL_NEXT_CLICK_FIRST();
  void DOL_NEXT_CLICK_3();
  void DOL_NEXT_CLICK_3_2();
  void ZATWIERDZ_PRODUKCJE();  // confirms the production

 private:
  void turn_to(AlbumWizardPage& page);
  void turn_to_studio();
  void SelectArtistWypelnij(int position);  // shows a candidate
  void InfoCashON(Money cash);
  [[nodiscard]] bool tutorial_runs() const;

  LabelGame& game_;
  AlbumPlan plan_;
  ExpectedRating expected_;
  int select = 0;  // the candidate's position in ARTIST_TEMP
  engine::Handler* next_candidate_ = nullptr;
  engine::Handler* back_candidate_ = nullptr;

 public:
  engine::Panel NowaPlytaPanel{this, "NowaPlytaPanel", engine::kHidden};
  CastPage PierwszePanel{this, "PierwszePanel", game_, plan_};       // first
  MarketingPage DrugiePanel{this, "DrugiePanel", game_, plan_};      // second
  StudioMatchPage TrzeciePanel{this, "TrzeciePanel", game_, plan_};  // third
  ExtrasPage TrzeciePanel2{this, "TrzeciePanel2", game_, plan_};
  PlanSummaryPage CzwartePanel{this, "CzwartePanel", game_, plan_};  // fourth
  engine::Particles AllStarParticle{this, "AllStarParticle", engine::kHidden};

  engine::Panel SelectArtistPanel{this, "SelectArtistPanel", engine::kHidden};
  engine::Panel candidate{this, "candidate"};  // hosts a SignedArtistCard
  engine::Text candidate_number{this, "candidate_number"};

  Notice InfoPanel{this, "InfoPanel"};
  engine::Panel InfoCash{this, "InfoCash", engine::kHidden};
  engine::Text InfoCash_Cash{this, "InfoCash_Cash"};
};

}  // namespace label
