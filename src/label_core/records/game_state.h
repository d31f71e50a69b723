#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/score_protocol.h"
#include "engine/dictionary.h"
#include "label_core/records/album.h"
#include "label_core/records/artist.h"
#include "label_core/records/label.h"
#include "label_core/records/market.h"
#include "label_core/records/studio.h"

namespace label {

using TopList = std::vector<AlbumSold>;  // row 0 is place 1
using MarketList = std::vector<PlytaSprzedaz>;

// The global record of the label game. Its own album, video and studio pointers are never null: where there is no
// such thing yet, they hold a placeholder.
struct QV_GameManager {
  int GameID = 0;                   // names this game on the high-score server
  common::GameSecret GameSecret{};  // proves there that an upload comes from this game; drawn with GameID
  int decade = kBaseCampaign;
  bool video_use = false;  // a music video is in production
  Money yt_cash = 0;       // the video channel's balance
  Count yt_views = 0;
  Count yt_subs = 0;
  bool CreateGame = false;  // asks for world creation
  bool new_game_tuto = false;
  Money CASH = 50'000;  // the label's cash when the game was loaded
  int tura = 1;         // the month
  bool artysci_click = false;
  int ID = 0;  // the entry selected in the list on screen
  int id_next = 0;
  int patronat = -1;          // position in Patronages of the pending sponsor offer
  int patronat_zbieraj = -1;  // months towards the next offer
  int current_zadanie = 0;    // level stage
  std::string t_view;         // the main screen's current view
  StudioPtr studio_1 = std::make_shared<Studio>();
  StudioPtr studio_2 = std::make_shared<Studio>();
  StudioPtr studio_3 = std::make_shared<Studio>();
  engine::Dictionary<EngineerPtr> Realizatorzy;       // sound engineers
  engine::Dictionary<EngineerPtr> Realizatorzy_temp;  // those in the open picker
  engine::Dictionary<DevicePtr> Miksery;
  engine::Dictionary<DevicePtr> Monitory;
  engine::Dictionary<DevicePtr> Mikrofony;
  engine::Dictionary<ArtistPtr> ARTIST_TEMP;  // the artists of the open list
  engine::Dictionary<ArtistPtr> ARTIST_RAP;
  engine::Dictionary<ArtistPtr> PRODUCENT_RAP;
  engine::Dictionary<ArtistPtr> ARTIST;     // every performer and producer, the biggest stars first
  engine::Dictionary<PlytaPtr> PLYTY_TEMP;  // the albums of the open list
  engine::Dictionary<QV_Message> Messages;
  engine::Dictionary<PlytaPtr> PLYTY_MOJE_WYDANE;  // the label's albums, the one in production included
  engine::Dictionary<Zadanie> Zadania;
  engine::Dictionary<Patronage> Patronages;
  int ilosc = 8;     // row count of the list about to open
  int genre = kRap;  // in trend
  Wytwornia wytwornia;
  LastYear lastyear;  // the year under way
  LastYear lastyear2;
  LastYear lastyear3;
  std::vector<VideoType> VideoTypesList;
  std::vector<Building> buildings;
  std::vector<Legend> Legends;
  std::vector<Legend> LegendsLastYear;
  VideoPtr VideoProduction = std::make_shared<Video>();
  Director director;
  std::vector<Loan> MyLoans;
  PlytaPtr PlytaAward = placeholder_album();  // submitted to the awards
  std::array<TaskLevel, 4> TaskLevels;
  int preorderpromote = 1;  // multiplies the price of pre-order promotion
  std::vector<label::Tour> Tours;
  TourInfo Tour;
  CEO ceo;
  PlytaPtr plyta = placeholder_album();  // being planned or in production
  bool PlytaInProductionUse = false;
  TopList LastYearAlbumSold;
  TopList CurrentYearAlbumSold;
  TopList LastRoundAlbumSold;
  TopList LastYearSinglesViews;
  TopList CurrentYearSinglesViews;
  TopList LastRoundSinglesViews;
  std::vector<Employeer> EmployerList;  // the specialist candidates, by kind
  Spotify spotify;                      // counts only while SpotifyOpen
  std::vector<TrackPtr> StreamList;
  TopList LastRoundMyStreams;
  TopList CurrentYearMyStreams;
  TopList AllStreams;
  TopList LastYearStreamsSold;
  TopList CurrentYearStreamsSold;
  TopList LastRoundStreamsSold;
  bool SpotifyOpen = false;
  std::uint64_t DepositInBank = 0;
  bool TutorialSelected = false;
  int RankPlace = 0;  // from the last score upload, -1 before the first
  bool StreamMeessageComplete = false;
  bool StreamMeessageCompleteTop = false;
  int MetalBackrounds = 0;  // metal albums made so far

  // Sets the tasks of the campaign's first level.
  void CreateTask();
  // The label's fixed monthly cost: headquarters, marketing departments and the streaming platform.
  [[nodiscard]] Money CostCount() const;
  // Orders ARTIST by star level, highest first; equals keep their order.
  void sort_artists();
};

// The counters and market lists that the month keeps.
struct MonthLedger {
  int gold_cd_award = 0;
  int platinum_cd_award = 0;
  int diamond_award = 0;
  int oplata = 0;    // month of the tax year
  Money income = 0;  // taxable income of the year
  Money IncomeInRound = 0;
  std::int16_t awardcount = 1;  // month of the award cycle
  int CreditTakeInRound = 0;    // loans taken this month
  MarketList BoxOffice;
  MarketList SinglesBoxOffice;
  MarketList StreamsBoxOffice;
  MarketList VideoAwardsList;
  bool block_tracklist = false;  // the album-ready decision holds the release back
  bool AuctionsOpen = false;
};

// The albums on their way from the studio to the release panel.
struct ReleaseQueue {
  PlytaPtr p = placeholder_album();  // the album in production
  std::vector<int> Plyty;            // ids of the finished albums that wait for the panel
};

struct Auctions {
  std::vector<AuctionClass> AuctionList;  // not yet bought
  int Selected = 0;                       // position on offer; -1 after a purchase, -2 when the offers have run out
  int ToEnd = 0;                          // months left of the offer
};

}  // namespace label
