#pragma once

#include <array>
#include <string>

namespace label {

// What the controllers of the label game ask of each other, grouped by receiver. The sender raises a flag; the
// receiver's next update clears it and acts. A flag waits while its receiver is hidden. Nothing here is saved.
struct Requests {
  struct Create {
    bool create = false;
  };
  struct CreateForAlbum {
    bool create = false;
    int id = 0;  // key in PLYTY_MOJE_WYDANE
  };
  struct Write {
    bool write = false;  // for the artist QV_GameManager::ID
  };

  // Saves and scores.
  struct {
    bool create = false;
    bool load = false;  // otherwise the chosen slot is saved into
  } SaveLoadSystem;
  struct {
    bool Create = false;
  } StatsController;

  // The main screen and the month.
  struct {
    bool create = false;
    std::string text;
  } InfoPanel;
  Create CashInfo;
  struct {
    bool realizacja_refresh = false;       // redraw the production view
    bool podpisani_refresh = false;        // rebuild the list of signed artists
    bool PodpisaniWypelnij = false;        // open the selected signed artist
    bool PlytaInPruductionCreate = false;  // open the album in production
    bool refresh = false;                  // redraw the production view
    bool refreshstudio = false;            // reopen the movie studio
    bool videopanel = false;               // open the selected video
    bool TourSet = false;                  // redraw the running tour's label
    bool AwardWinShowHide = false;         // show the award score banner
  } QV_MenuController;
  struct {
    bool ParticleFinishPlytaCompilation = false;  // the release panel's count-up has ended
    bool CheckAchiv = false;
    // The label's feats in last month's charts, kept until the achievement check has seen them.
    int PlytaFirstType = -1;    // the genre of its album at place 1
    int SinglesFirstType = -1;  // the type, counted from 1, of its video at place 1
    bool StreamInFirst10 = false;
    bool StreamInFirst1 = false;
  } QV_NewRoundontroller;
  struct {
    bool GoToStudio = false;
    bool GoToArtist = false;
    bool GoToSale = false;
    bool CeoOpen = false;
    bool CeoClose = false;
    bool GoToLabel = false;
    bool GoToLabelInfo = false;
    bool GoToLabelInfoOFF = false;
    bool NewAlbumTutorial = false;
    bool NewAlbumTutorial2 = false;
    bool NewAlbumTutorial3 = false;
    bool NewAlbumTutorial4 = false;
    bool PromoteStartTutorial = false;
    bool PromoteDuring = false;
    bool NewAlbumTutorial5 = false;
    bool StreamMessage = false;
    bool FirstVideoMessage = false;
    bool OnVideoMessage = false;
    bool TopStreamsMessage = false;
  } TutoManager;
  struct {
    bool VideoUnlockCreate = false;
    bool PopularityCreate = false;
    bool GoldenTimeDestroy = false;
    bool GoldenTimeCreate = false;
    bool BoxOfficeCreate = false;
    bool BoxOfficeExit = false;
  } TutorialManager;
  Create BankInfo;
  Create WorldWideMenu;
  Create WytworniaInfoController;
  Create LabelInfo;

  // Albums and the market.
  Create PlytaTracklist;
  Create PlytaInProduction;
  struct {
    bool running = false;  // the album in production is being promoted
    bool dearer = false;   // and its next promotion will cost more
  } PreorderPromotion;
  struct {
    std::array<bool, 3> show{};  // gold, platinum, multi-platinum
  } CertificationEffects;
  CreateForAlbum PlytaFinishCompilation;
  CreateForAlbum PlytaFinish;
  CreateForAlbum PromoteAlbum;
  Create AddAwards;
  Create AwardsWin;
  Create BoxOfficeController;
  struct {
    bool destroy = false;           // close the open list
    bool create_mojeplyty = false;  // list the label's albums
    bool create_mojevideo = false;  // list its videos
  } SprzedazController;

  // Artists, studios, tours and videos.
  struct {
    bool click = false;  // a row of the open picker was tapped
    bool ManagmentRefresh = false;
  } StudioController;
  Create StudioOption;
  Write PodpisaniController;
  Write ArtysciSignArtistController;
  Create NewTour;
  Create TourSetInfoPanel;
  Create NewVideo;
  Create SelectDirector;
  struct {
    bool create = false;   // reveal the finished video
    bool create2 = false;  // show the released video at position QV_GameManager::ID again
  } VideoFinish;

  // Progression.
  struct {
    bool create = false;
    bool ScoreRenew = false;
  } CeoManager;
  Create BuyLegendsINFO;
  Create BuyLegends;
  Create GoalManager;
  Create LevelUp;
  struct {
    bool create = false;
    int index = 0;  // in AchievementsList
  } AchivmentUnlock;
  struct {
    bool update = false;
  } MarketingController;
};

}  // namespace label
