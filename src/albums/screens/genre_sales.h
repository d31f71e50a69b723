#pragma once

#include "albums/screens/streaming_platform.h"
#include "common/lists.h"
#include "engine/controller.h"
#include "label_core/label_game.h"

namespace label {

// A row of a genre's albums on sale ("sprzedaż").
class DynamicHeightCell_Sprzedaz : public common::DynamicHeightCell {
 public:
  explicit DynamicHeightCell_Sprzedaz(const LabelGame& game) : game_(game) {}

  void draw() override;

  AlbumCover cover{this, "cover"};
  engine::Text heading{this, "heading"};
  engine::Image star{this, "star"};
  engine::Text sales{this, "sales"};
  engine::Panel studio_marker{this, "studio_marker"};

 private:
  virtual std::string write(const common::Numbers& numbers, Count copies) const { return numbers.plain(copies); }

  const LabelGame& game_;
};

// The same row with millions in short. No list uses it.
class DynamicHeightCell_Sprzedaz_Plyty final : public DynamicHeightCell_Sprzedaz {
 public:
  using DynamicHeightCell_Sprzedaz::DynamicHeightCell_Sprzedaz;

 private:
  std::string write(const common::Numbers& numbers, Count copies) const override {
    return numbers.money_conversion(copies, common::kShortAAbove1M);
  }
};

// The buttons of the six genres and of the streaming platform, and the pop-up with a genre's albums.
class GenreSales final : public engine::Controller {
 public:
  GenreSales(LabelGame& game, SpotifyController& streaming);

  void PANEL_ON(int select);
  void PANEL_OFF();

  // No control leads to these two.
  void PANEL_OFF_ACCEPT();
  void selected_clear();

  engine::Panel pop_artist{this, "pop_artist", engine::kHidden};
  engine::Text genre{this, "genre"};
  engine::ListView list{this, "list"};

 private:
  LabelGame& game_;
};

}  // namespace label
