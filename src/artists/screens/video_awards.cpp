/*
 * Ranks the year's music videos by views and presents the winner with its artist, title and cover.
 * The first update after the screen was closed builds it once, from a sorted copy of the month's
 * list that the rows then read. Closing fades the container out, settles the award and opens the
 * golden time panel that fits the result. The row type at the end belongs to the label's released
 * albums and is independent of the ranking.
 */
#include "artists/screens/video_awards.h"

#include <algorithm>
#include <utility>

#include "artists/rules/video_views.h"
#include "artists/screens/small_screens.h"
#include "label_core/rules/factories.h"

namespace label {
namespace {

constexpr std::array<engine::Color, 6> kPanelColors{{{198, 22, 22, 198},
                                                     {237, 22, 22, 239},
                                                     {251, 158, 0, 224},
                                                     {145, 251, 57, 224},
                                                     {31, 154, 251, 224},
                                                     {52, 26, 205, 224}}};

class DynamicHeightCell_SprzedazVideoAWARDSGOOD final : public common::DynamicHeightCell {
 public:
  // The nominees are held by reference, so the list passed in must outlive the rows.
  DynamicHeightCell_SprzedazVideoAWARDSGOOD(const LabelGame& game, const MarketList& nominees)
      : game_(game), nominees_(nominees) {
    cap_on_small_screens(game, name);
    cap_on_small_screens(game, views);
  }

  void draw() override {
    const PlytaSprzedaz& nominee = nominees_.at(static_cast<std::size_t>(rowNumber));
    // Rows count from 0 and places from 1, so the video with the most views, in row 0, takes place
    // 1.
    place.set(std::to_string(rowNumber + 1));
    name.set(nominee.name);
    views.set("VIEWS: \n" + game_.numbers.money_conversion(nominee.AllSold, common::kShortAAbove100k));
    highlight.set_shown(nominee.MyCD);
    stripe.set_shown(rowNumber % 2 == 0);
  }

 private:
  const LabelGame& game_;
  const MarketList& nominees_;
  engine::Text place{this, "place"};
  engine::Text name{this, "name"};
  engine::Text views{this, "views"};
  engine::Panel highlight{this, "highlight"};
  engine::Panel stripe{this, "stripe"};
};

}  // namespace

VideoAwards::VideoAwards(LabelGame& game, MainPanels& panels)
    : FadingController("VideoAwards"), game_(game), panels_(panels) {
  bind("VideoAwardsOFF", &VideoAwards::VideoAwardsOFF);
}

void VideoAwards::VideoAwardsOFF() {
  // The flag is reset in the callback and not at once, so that update does not build the awards
  // again while the container is still fading.
  fade_out(panels_.VideoAwards, 0.7, [this] { drawn_ = false; });
  const VideoAward award = close_video_awards(game_);
  if (award == VideoAward::kWon) panels_.menu.ShowGoldenTimePlus();
  if (award == VideoAward::kNominated) panels_.menu.ShowGoldenTimePlus2();
}

void VideoAwards::update() {
  // Testing and setting in one step keeps later updates from drawing new random colours and looks
  // during the same showing.
  if (!std::exchange(drawn_, true)) SetVideoAwards();
}

void VideoAwards::SetVideoAwards() {
  backdrop.set_color(kPanelColors.at(game_.random().below(std::size_t{0}, kPanelColors.size())));
  // Sorts the most viewed first; a stable sort leaves videos with equal views in their earlier
  // order.
  std::ranges::stable_sort(game_.month.VideoAwardsList, std::greater(), &PlytaSprzedaz::AllSold);
  // Copied after the sort, so the copy is ranked, and before the two calls below, which take the
  // winner from its front and bind the rows to it.
  nominees_ = game_.month.VideoAwardsList;
  draw_winner(nominees_.front());
  common::open_list<DynamicHeightCell_SprzedazVideoAWARDSGOOD>(list, static_cast<int>(nominees_.size()),
                                                               common::kLabelRowHeight, game_, nominees_);
}

void VideoAwards::draw_winner(const PlytaSprzedaz& winner) {
  const std::string& name = game_.state.LastYearSinglesViews.at(0).name;
  // Splits a name of the form artist, colon, title. Without a colon find returns npos, which min
  // turns into the length, so the whole name becomes the artist.
  const std::size_t colon = std::min(name.find(':'), name.size());
  artist.set(name.substr(0, colon));
  // substr throws when it starts past the end. For a name of 5 letters without a colon, the start
  // would be 6 and is brought back to 5, which gives an empty title.
  title.set(name.substr(std::min(colon + 1, name.size())));
  cover.cover_name.set(artist.get());
  cover.cover_title.set(title.get());
  views.set(game_.numbers.money_conversion(winner.AllSold, common::kShortCAbove100k));

  if (winner.MyCD) {
    // The video is read only for the label's own entry; the others get the made-up look below.
    star.set("star/", winner.video->star / 10);
    cover.draw_look(*winner.video);
    return;
  }
  star.set("star/", game_.random().between(8, 9));
  const int background = game_.random().between(1, 99);
  // A rival's winner borrows a placeholder video for its cover and gets a random background and a
  // random rating.
  const VideoPtr look = placeholder_video_with_cover(game_);
  look->background = background;
  cover.draw_look(*look);
}

void DynamicHeightCell_VideoAwards::draw() {
  const PlytaPtr album = game_.state.PLYTY_MOJE_WYDANE.get_nth(rowNumber);
  // A row past the end of the albums is left as it was.
  if (!album) return;
  id.set(std::to_string(album->id));
  name.set("sdfdf");
  sold.set(game_.numbers.money_conversion(album->sprzedanych, common::kShortAAbove1M));
  star.set("star/", album->quality / 10);
  cover.draw(*album, game_.label());
}

}  // namespace label
