#pragma once

#include "artists/screens/artist_row.h"
#include "engine/controller.h"

namespace label {

// Lists the artists of the open list, which the main screen has filled with the signed ones.
class SignedArtistList final : public engine::Controller {
 public:
  explicit SignedArtistList(LabelGame& game) : Controller("SignedArtistList") { open_artist_list(list_, game); }

 private:
  engine::ListView list_{this, "list"};
};

}  // namespace label
