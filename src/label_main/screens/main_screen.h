#pragma once

#include <memory>
#include <string_view>

#include "common/fading_controller.h"
#include "label_core/label_game.h"
#include "label_core/screens/main_panels.h"
#include "label_main/rules/gates.h"

namespace label {

class ExitMenu;
class GoldenTimePopups;
class HelpPopup;
class MovieStudio;
class ProductionView;
class SignedArtistList;
class VideoProductionInfo;

// The hub of "MainScene": the bars, the four tabs with their views, and the gates of the panels that others fill.
class QV_MenuController final : public common::FadingController {
 public:
  explicit QV_MenuController(LabelGame& game);

  // The tabs and their views.
  void label();
  void studio();
  void STUDIO2_BUTTON_SELECT();     // the movie studio
  void STUDIO3_BUTTON_SELECT();     // management
  void artysci();                   // the performers' market
  void Artysci_Producenci();        // the producers' market
  void Artysci_Podpisani();         // the signed artists
  void sprzedaz();                  // marketing and sales by genre
  void sprzedaz_realizacja_plyt();  // production
  void wydane_plyty();              // released albums
  void wydane_video();              // released videos

  // Panels.
  void Director();
  void CreateTour();
  void TourCheck();
  void ShowBoxOffice();
  void ExitBoxOffice();
  void InfoPlytaOn() { open(panels.Panel_INFOPLYTA); }
  void InfoPlytaOFF();
  void PanelOFF_Artist();
  void new_contract();
  void finish_saving();

  // Handlers that no control leads to.
  void MY_ARTIST();
  void MY_ARTIST_OFF() { wylacz_instiate(); }
  void FadeInMethod() { FadeCanvasGroupAlpha(0, 1, panels.MenuRight_Wytwornia, kFadeSeconds); }
  void FadeOutMethod() { FadeCanvasGroupAlpha(1, 0, panels.MenuRight_Wytwornia, 1); }

  MainPanels panels{this};

 private:
  static constexpr double kFadeSeconds = 0.3;

  void start() override;
  void update() override;

  void bind_controls();
  void offer_actions();
  void spawn_views();
  void set_campaign_badge();

  void serve_panel_requests();
  void write_status();
  void serve_tutorial_requests();
  void move_side_panel();
  void plyty_w_produkcji();  // redraws all that shows the work in production
  void SetGoldenTime();
  void show_banner(std::string_view icon, std::string_view title, std::string_view detail);
  engine::Routine ShowAwardCompleted();

  // True after showing the refusal, if there is one.
  bool refuse(Refusal refusal);
  void open(engine::Panel& panel) { fade_in(panel, kFadeSeconds); }

  void All_Button_Black();
  void leave_tabs(engine::Color inactive);
  void activate(engine::Button& tab);
  void shine_only(engine::Panel& shine);
  void show_animations(bool shown);
  void show_studio_view(engine::Panel& view);
  void mark_artists_view(engine::Button& chosen);
  void show_sales_view(engine::Panel& view, engine::Button& button, engine::Color color);
  void instiate_Artysci();
  void wylacz_instiate();  // removes the list of signed artists

  LabelGame& game_;

  engine::Image AvatarCeo{this, "AvatarCeo"};
  engine::Image level_studio_star2{this, "level_studio_star2"};
  engine::Text cash{this, "cash"};
  engine::Text wytwornia_sprzedanych{this, "wytwornia_sprzedanych"};  // copies sold
  engine::Text wytwornia_rep{this, "wytwornia_rep"};
  engine::Array<engine::Panel> DecadePanel{this, "DecadePanel", kCampaignCount, engine::kHidden};
  engine::Image Decade1Image{this, "Decade1Image"};
  engine::Text Centuary{this, "Centuary"};

  engine::Image studio_background{this, "studio_background"};
  engine::Button Button_Studio1{this, "Button_Studio1"};
  engine::Button Button_Studio2{this, "Button_Studio2"};
  engine::Button Button_Studio3{this, "Button_Studio3"};

  engine::Image ArtistImage{this, "ArtistImage"};
  engine::Button MenuLEFT_Artysci_Artysci{this, "MenuLEFT_Artysci_Artysci"};
  engine::Button MenuLEFT_Artysci_producenci{this, "MenuLEFT_Artysci_producenci"};
  engine::Image MenuLEFT_Artysci_producenci_tlo{this, "MenuLEFT_Artysci_producenci_tlo"};  // "tło": backing
  engine::Button MenuLEFT_Artysci_PodpisaniArtysci{this, "MenuLEFT_Artysci_PodpisaniArtysci"};

  engine::Button MenuLEFT_Sprzedaz_WydajPlyte{this, "MenuLEFT_Sprzedaz_WydajPlyte"};    // production
  engine::Button MenuLEFT_Sprzedaz_Zestawienia{this, "MenuLEFT_Sprzedaz_Zestawienia"};  // marketing
  engine::Button MenuLEFT_Sprzedaz_MojePlyty{this, "MenuLEFT_Sprzedaz_MojePlyty"};
  engine::Button MenuLEFT_Sprzedaz_MojeVideo{this, "MenuLEFT_Sprzedaz_MojeVideo"};

  std::shared_ptr<MovieStudio> movie_studio_;
  std::shared_ptr<ProductionView> production_;
  std::shared_ptr<VideoProductionInfo> video_info_;
  std::shared_ptr<GoldenTimePopups> golden_time_;
  std::shared_ptr<HelpPopup> help_;
  std::shared_ptr<ExitMenu> exit_;
  engine::Copy<SignedArtistList> instiateA;
};

}  // namespace label
