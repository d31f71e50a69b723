#pragma once

#include <functional>
#include <string>

#include "engine/widgets.h"

namespace label {

// A control of the main screen whose action belongs to another controller, which connects itself.
class Opener {
 public:
  void connect(std::function<void()> action) { action_ = std::move(action); }
  void operator()() const { action_(); }

 private:
  std::function<void()> action_ = [] {};
};

// What the controllers of "MainScene" share: the places that host them, and the parts of the main screen that
// several of them change. Sizes are those on a 1280 x 720 canvas.
struct MainPanels : engine::Group {
  using Panel = engine::Panel;
  static constexpr engine::Visibility kHidden = engine::kHidden;

  explicit MainPanels(engine::Group* owner = nullptr);

  // The tab that t_view names is red, or yellow in golden time. Views other than a tab's first change nothing.
  void color_active_tab(const std::string& t_view, bool golden_time);
  // Shows or removes the golden backdrop, in place of the everyday particles.
  void show_golden_backdrop(bool golden_time);
  // Shows the highlight of the tab that t_view names, after a full-screen panel has hidden it.
  void restore_shine(const std::string& t_view);
  void hide_shines();

  // The backdrop.
  engine::Particles ParticleMenu{this, "ParticleMenu"};
  engine::Particles ParticleMenuGoldenTime{this, "ParticleMenuGoldenTime", kHidden};
  engine::Particles particle{this, "particle"};  // takes the level's colour
  Panel GoldenTimeBackground{this, "GoldenTimeBackground", kHidden};

  // The top bar.
  engine::Button Button_Wytwornia{this, "Button_Wytwornia"};  // the label tab
  engine::Button Button_Studio{this, "Button_Studio"};
  engine::Button Button_Artist{this, "Button_Artist"};
  engine::Button Button_Sprzedaz{this, "Button_Sprzedaz"};  // the sales tab
  Panel ShineLabel{this, "ShineLabel"};
  Panel ShineStudio{this, "ShineStudio", kHidden};
  Panel ShineArtist{this, "ShineArtist", kHidden};
  Panel ShineSale{this, "ShineSale", kHidden};
  engine::Text RoundText{this, "RoundText"};
  engine::Slider GoldTimeSlider{this, "GoldTimeSlider", {0, 10, true}};

  // The bottom bar. Its three places are always shown.
  Panel goal_button{this, "goal_button"};            // 64 x 64
  Panel ticker{this, "ticker"};                      // the chart ticker, about 640 x 64
  Panel next_round{this, "next_round"};              // the next-month button, 230 x 64
  Panel DynamicGoalsAnim{this, "DynamicGoalsAnim"};  // the pulse around the goal button
  Panel DolAnim{this, "DolAnim"};                    // the equaliser beside the ticker ("dol": bottom)
  Opener open_achievements;
  Opener open_auctions;

  // The label tab.
  Panel MenuRight_Wytwornia{this, "MenuRight_Wytwornia"};
  Panel overview{this, "overview"};
  Panel goal_card{this, "goal_card"};  // 760 x 110, at the bottom left of the overview
  Opener open_bank;
  Opener open_worldwide;
  Opener open_year_summary;

  // The studio tab. Here and in the next two tabs a view is about 1000 x 510, to the right of the view buttons.
  Panel MenuRight_Studio{this, "MenuRight_Studio", kHidden};
  Panel MenuRight_AudioStudio{this, "MenuRight_AudioStudio"};
  Panel MenuRight_MovieStudio{this, "MenuRight_MovieStudio", kHidden};
  Panel MenuRight_ManagmentStudio{this, "MenuRight_ManagmentStudio", kHidden};
  Opener open_acoustics;                                  // under the view buttons
  std::function<void(int)> open_video_type = [](int) {};  // takes the position in VideoTypesList

  // The artists tab.
  Panel MenuRight_Artysci{this, "MenuRight_Artysci", kHidden};
  Panel MenuRight_Artysci_PANEL{this, "MenuRight_Artysci_PANEL"};  // holds both markets
  Panel panelartistb{this, "panelartistb"};                        // the performers' market
  Panel panelartistprodb{this, "panelartistprodb", kHidden};       // the producers' market
  Panel signed_artists{this, "signed_artists"};                    // hosts their list while there is one

  // The sales tab.
  Panel MenuRight_Sprzedaz{this, "MenuRight_Sprzedaz", kHidden};
  Panel MenuRight_Sprzedaz_Realizacja_Plyt{this, "MenuRight_Sprzedaz_Realizacja_Plyt"};   // production
  Panel MenuRight_Sprzedaz_ZESTAWIENIE{this, "MenuRight_Sprzedaz_ZESTAWIENIE", kHidden};  // holds the next two
  Panel marketing{this, "marketing"};                                                     // 1000 x 430
  Panel genre_sales{this, "genre_sales"};                                                 // 1000 x 64, below it
  Panel MenuRight_Sprzedaz_WydanePlyty{this, "MenuRight_Sprzedaz_WydanePlyty", kHidden};  // released albums
  Panel panel_mojevideo{this, "panel_mojevideo", kHidden};                                // released videos
  Opener open_album_wizard;
  Opener open_video_wizard;
  Opener ShowNewSocialMedia;  // opens NewSocialMedia, if there is room for a department
  Opener ExitNewSocialMedia;

  // The CEO's side panel, about 420 x 720. What it hosts stays active while it is slid away.
  engine::SidePanel side_panel{this, "side_panel"};

  // Always shown and as large as the window: for pop-ups that open and close themselves.
  Panel popups{this, "popups"};

  // Containers, each as large as the window.
  Panel PlytaInPruduction{this, "PlytaInPruduction", kHidden};  // the album in production
  Panel Panel_INFOPLYTA{this, "Panel_INFOPLYTA", kHidden};      // a released album
  Panel PromoteAlbumPanel{this, "PromoteAlbumPanel", kHidden};
  Panel Panel_ARTIST_INFO{this, "Panel_ARTIST_INFO", kHidden};  // a signed artist
  Panel VideoPanel{this, "VideoPanel", kHidden};                // a released video
  Panel NewVideoObject{this, "NewVideoObject", kHidden};        // the video wizard
  Panel NewSocialMedia{this, "NewSocialMedia", kHidden};        // the choice of a new marketing department
  Panel DirectorSelect{this, "DirectorSelect", kHidden};
  Panel NewTourObj{this, "NewTourObj", kHidden};
  Panel TourPanel{this, "TourPanel", kHidden};    // the running tour
  Panel PersonalUP{this, "PersonalUP", kHidden};  // the CEO's training
  Panel BoxOfficeObject{this, "BoxOfficeObject", kHidden};
  Panel AuctionsPanel{this, "AuctionsPanel", kHidden};
  Panel Bank{this, "Bank", kHidden};
  Panel worldwide{this, "worldwide", kHidden};
  Panel pop_levelstudio{this, "pop_levelstudio", kHidden};  // the label card
  Panel StatsPanel{this, "StatsPanel", kHidden};            // the score breakdown, over the card
  Panel ExitPanel{this, "ExitPanel", kHidden};
  Panel savepanel{this, "savepanel", kHidden};
  Opener upload_score;     // on the exit panel
  Opener open_paged_help;  // on the exit panel

  // The month layer, above the containers.
  Panel month_layer{this, "month_layer"};  // always shown: the month driver, its progress panel and the inbox
  Panel plytatracklist{this, "plytatracklist", kHidden};                  // the album-ready decision
  Panel Panel_PlytaCompilation{this, "Panel_PlytaCompilation", kHidden};  // the release result
  Panel& Panel_VideoCompilation = VideoPanel;                             // the video reveal is the same screen
  Panel AwardWin{this, "AwardWin", kHidden};
  Panel VideoAwards{this, "VideoAwards", kHidden};
  Panel BuyLegendsINFOpanel{this, "BuyLegendsINFOpanel", kHidden};
  Panel BuyLegend{this, "BuyLegend", kHidden};
  Panel CampaingsUnlock{this, "CampaingsUnlock", kHidden};

  // Topmost and always shown: banners, hints, the tutorial, the cash pop-up and the message box.
  Panel topmost{this, "topmost"};
  Panel ScorePlus{this, "ScorePlus", kHidden};  // the score banner of an award or an auction
  engine::Text ScorePlusText{this, "ScorePlusText"};
  engine::Particles ParticleConffettiAward{this, "ParticleConffettiAward", kHidden};

  // The main screen's own actions, for the controllers whose buttons lead to them.
  struct {
    std::function<void()> InfoPlytaOFF = [] {};
    std::function<void()> Director = [] {};
    std::function<void()> SelectDirectorOFF = [] {};
    std::function<void()> CreateTour = [] {};
    std::function<void()> TourCheck = [] {};
    std::function<void()> VideoProdShow = [] {};
    std::function<void()> personalup = [] {};
    std::function<void()> personalupEXIT = [] {};
    std::function<void()> ExitBoxOffice = [] {};
    std::function<void()> ExitStats = [] {};
    std::function<void()> ExitSavePanel = [] {};
    std::function<void(const std::string&)> write_rank;  // the exit panel's rank line
    std::function<void()> PanelOFF_Artist = [] {};
    std::function<void()> new_contract = [] {};
    std::function<void()> set_typeStar = [] {};
    std::function<void()> ShowGoalCompleted = [] {};
    std::function<void()> ShowGoldenTimePlus = [] {};   // the label's video won its award
    std::function<void()> ShowGoldenTimePlus2 = [] {};  // it was among the nominees
    std::function<void(int)> Help = [](int) {};         // 1 to 3: the CEO's skills; 4, 5: quality; 7: the label
  } menu;
};

}  // namespace label
