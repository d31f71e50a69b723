/*
 * Follows the sales charts of a new label through its first year: empty lists at first, then last
 * round's leader, then the old yearly leader moving to "2 YEARS AGO" and a new one taking its
 * place. The months are played in sequence on one game, which is saved and loaded at the end.
 */
#include <gtest/gtest.h>

#include "driver/player.h"
#include "label_core/rules/saves.h"

namespace driver {
namespace {

void play_until(Player& player, int month) {
  while (player.label().state.tura < month) {
    player.play("tap NewRoundAction\n wait 5");
    player.escape_to("NewRoundAction");
  }
}

TEST(Charts, FillUpInTheFirstYearAndTurnWithIt) {
  Player player;
  player.play(R"(stage new-label
                 tap ShowBoxOffice
                 expect "1."
                 tap "LAST ROUND"
                 expect "not available"
                 escape)");
  label::LabelGame& game = player.label();
  // Copied, because the list it comes from has a new leader by month 14.
  const std::string old_leader = game.state.LastYearAlbumSold.front().name;

  play_until(player, 6);
  player.tap("ShowBoxOffice");
  player.expect(game.state.LastRoundAlbumSold.front().name);
  player.escape();

  play_until(player, 13);
  player.play("tap ShowBoxOffice\n tap \"2 YEARS AGO\"");
  player.expect(old_leader);
  player.escape();

  play_until(player, 14);
  const std::string leader = game.state.LastYearAlbumSold.front().name;
  EXPECT_NE(leader, old_leader);
  ASSERT_TRUE(label::save(game, 1));
  // Both lists are emptied first, so what is found after loading can only come from the file.
  game.nominees.clear();
  game.state.LastYearAlbumSold.clear();
  ASSERT_TRUE(label::WCZYTAJ(game, 1));
  EXPECT_EQ(game.nominees.size(), 15);
  EXPECT_EQ(game.state.LastYearAlbumSold.at(0).name, leader);
}

}  // namespace
}  // namespace driver
