/*
 * Lays out the award screen: tabs, rows of nominees and a larger view of the winner. It is drawn
 * from one ceremony result kept in AwardsWin, so changing tabs does not decide an award anew.
 */
#pragma once

#include "albums/rules/awards.h"
#include "albums/screens/tabs.h"
#include "common/fading_controller.h"
#include "label_core/screens/album_cover.h"
#include "label_core/screens/main_panels.h"

namespace label {

struct NomineeRow : engine::Group {
  using Group::Group;

  AlbumCover cover{this, "cover"};
  engine::Text heading{this, "heading"};  // place and name
  engine::Text figures{this, "figures"};
  engine::Panel own{this, "own"};
};

// The yearly ceremony of the four album awards.
class AwardsWin final : public common::FadingController {
 public:
  AwardsWin(LabelGame& game, MainPanels& panels);

  // The number is an Award value passed as an int.
  void show_award(int award);
  void EXIT();

  Tabs tabs{this, "tabs", kAwardCount};
  engine::Text AwardName{this, "AwardName"};
  // A fixed set of rows: nominees beyond kNomineesShown are not listed.
  engine::Array<NomineeRow> AwardDesc{this, "AwardDesc", kNomineesShown};
  engine::Panel winner{this, "winner"};
  AlbumCover cover{this, "cover"};
  engine::Image quality{this, "quality"};
  engine::Text sprzedanych{this, "sprzedanych"};  // copies sold
  engine::Text WinnerText{this, "WinnerText"};
  engine::Particles ParticleConffetti1{this, "ParticleConffetti1", engine::kHidden};

 private:
  void update() override;
  void list_nominee(NomineeRow& row, int place, const PlytaCreateAward& nominee, Award award);
  void load_cover(const PlytaCreateAward& nominee, Award award);
  void draw_cover(AlbumCover& target, const PlytaCreateAward& nominee) const;
  void count_score(int ScorePlus);
  std::string amount(Count value) const;

  LabelGame& game_;
  MainPanels& panels_;
  // Replaced as a whole when the next ceremony starts. Until then EXIT() changes only its score,
  // setting it to 0.
  Ceremony ceremony_;
};

}  // namespace label
