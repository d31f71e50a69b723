/*
 * Declares the streaming platform's screen: a purchase panel, then the platform with its account
 * figures, budget slider and chart. The account itself lives in the game state, and the widgets
 * are rewritten from it. What the chart shows follows from HeaderSelect and `select`, plus album_
 * on the album tab. The buttons reach the public methods through names bound in the constructor.
 */
#pragma once

#include "albums/rules/streaming.h"
#include "albums/screens/chart_rows.h"
#include "albums/screens/tabs.h"
#include "common/fading_controller.h"
#include "label_core/screens/album_cover.h"

namespace label {

// Buys and runs the label's streaming platform.
class SpotifyController final : public common::FadingController {
 public:
  // The values are used as indexes into `tabs` and into the lists of each period, so their order
  // matters.
  enum Tab : int { kOwnTracks, kAlbumTracks, kMarketCharts };

  explicit SpotifyController(LabelGame& game);

  // Shows the purchase until the platform is bought.
  void open();
  void BuySpotify();
  void ExitSpotifyBuy() { Panel_OpenSpotify.hide(); }
  void Exit() { fade_out(platform, 0.3); }
  void ImproveLevel();
  void SelectButton1();
  void SelectButton2();
  void SelectButton3();
  void ChangeSelect();
  // May pass an index beyond the end; show_album() ignores it.
  void NextAlbum() { show_album(currentalbum + 1); }
  void BackAlbum() { show_album(currentalbum - 1); }

  engine::Panel Panel_OpenSpotify{this, "Panel_OpenSpotify", engine::kHidden};
  engine::Text price{this, "price"};
  engine::Particles ParticleConffeti{this, "ParticleConffeti", engine::kHidden};

  engine::Panel platform{this, "platform", engine::kHidden};
  engine::Text streams{this, "streams"};
  engine::Text LastRoundStream{this, "LastRoundStream"};
  engine::Text Listeners{this, "Listeners"};
  engine::Text LastRoundListeners{this, "LastRoundListeners"};
  engine::Text followers{this, "followers"};
  engine::Text LastRoundFollowers{this, "LastRoundFollowers"};
  engine::Text Level{this, "Level"};
  engine::Text earnings{this, "earnings"};
  engine::Text PaymentDate{this, "PaymentDate"};
  engine::Text ImproveText{this, "ImproveText"};
  engine::Text budget{this, "budget"};
  // The range is empty until SetBudget() sets the account's lowest and highest budget.
  engine::Slider SliderBudget{this, "SliderBudget", {0, 0, true}};

  Tabs tabs{this, "tabs", 3};
  engine::Text HeadText{this, "HeadText"};
  // Hidden while the account has no payment date; SpotifyMessage is then shown.
  engine::Panel BoxOffice{this, "BoxOffice"};
  ChartRows rows{this, "rows", kStreamPlaces};
  engine::Scrollbar scrool{this, "scrool"};
  engine::Panel SpotifyMessage{this, "SpotifyMessage"};

  AlbumCover cover{this, "cover"};
  engine::Image star{this, "star"};
  engine::Text release_date{this, "release_date"};
  engine::Text TracksStreamsText{this, "TracksStreamsText"};
  engine::Button NextAlbumButton{this, "NextAlbumButton"};
  engine::Button BackAlbumButton{this, "BackAlbumButton"};

  engine::Text TopLastRoundText{this, "TopLastRoundText"};
  engine::Text CurrentTopText{this, "CurrentTopText"};
  engine::Text ScoreCountText{this, "ScoreCountText"};

 private:
  // ChangeSelect() spells out its own cycle (last round, current year, all the time), which is not
  // the order of these values.
  enum class Period { kLastRound, kAllTheTime, kCurrentYear };

  void set();
  void write_figures();
  void SetBudget();
  void SliderChange();
  void mark_tab(Tab tab);
  void show_album(int index);
  void show_period(Period period);
  void SetLastRound();
  void SetCurrentYear();
  void SetAllTheTime();
  void SetBoxOffice(std::string_view header, const TopList& ShowList);
  bool year_is_over() const;
  std::string amount(Count value) const;
  std::string stream_count(std::uint64_t value) const;

  LabelGame& game_;
  Tab HeaderSelect = kOwnTracks;
  Period select = Period::kLastRound;
  int currentalbum = 0;  // position in AlbumsIDStreams
  // The shown album's charts and total, replaced by show_album(). The period methods keep pointers
  // into it only while they draw.
  AlbumStreams album_;
};

}  // namespace label
