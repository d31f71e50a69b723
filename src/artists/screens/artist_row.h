#pragma once

#include "common/lists.h"
#include "label_core/label_game.h"

namespace label {

// A row of the artist market or of the signed artists. Its layout is ArtistRow.
class DynamicHeightCell_Artysci final : public common::DynamicHeightCell {
 public:
  explicit DynamicHeightCell_Artysci(LabelGame& game) : game_(game) {}

  void draw() override;
  void tap() override;

 private:
  [[nodiscard]] std::string price_tag(const Artist& artist) const;

  LabelGame& game_;
  engine::Panel marker_{this, "marker", engine::kHidden};
  engine::Text name_{this, "name"};
  engine::Text price_{this, "price"};
  engine::Image star_{this, "star"};
  engine::Image spec_{this, "spec"};
  engine::Image role_{this, "role"};
};

// Lists the artists of ARTIST_TEMP.
void open_artist_list(engine::ListView& list, LabelGame& game);

}  // namespace label
