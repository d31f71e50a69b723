/*
 * Presents the results of the album awards and pays out their score. A request flag starts it:
 * WinAwards() settles the whole ceremony at once, and the tabs then only choose which list of
 * nominees is drawn. The first nominee in a list is treated as its winner. Leaving takes the score
 * out of the ceremony and adds it to the label through the callback of the fade.
 */
#include "albums/screens/award_ceremony.h"

#include <fmt/core.h>

#include <utility>

#include "engine/strings.h"

namespace label {
namespace {

void write_line(engine::Text& text, const std::string& line, bool own) {
  // Names may hold markup characters, so the line is escaped before the colour tag goes round it.
  // Escaping afterwards would spoil the tag itself.
  const std::string safe = engine::escape_markup(line);
  text.set_markup(own ? "<color=red>" + safe + "</color>" : safe);
}

}  // namespace

AwardsWin::AwardsWin(LabelGame& game, MainPanels& panels)
    : FadingController("AwardCeremony"), game_(game), panels_(panels) {
  bind("show_award", &AwardsWin::show_award);
  bind("EXIT", &AwardsWin::EXIT);
}

void AwardsWin::update() {
  if (!std::exchange(game_.requests.AwardsWin.create, false)) return;
  ceremony_ = WinAwards(game_);
  ParticleConffetti1.set_shown(ceremony_.won);
  show_award(kGrammy);
}

void AwardsWin::show_award(int award) {
  const auto select = static_cast<Award>(award);
  const Nominees& nominees = ceremony_.nominees.at(select);
  choose_tab(tabs, select, {255, 0, 0, 209}, {0, 0, 0, 164});
  AwardName.set(award_terms(select).name);
  for (int index = 0; index < AwardDesc.size(); ++index) {
    // Rows past the end of the list are hidden: three nominees fill the first three rows.
    AwardDesc[index].set_shown(index < std::ssize(nominees));
    if (AwardDesc[index].shown()) list_nominee(AwardDesc[index], index + 1, nominees.at(index), select);
  }
  // Cleared on each change of tab, since load_cover() writes it just for the player's own win.
  WinnerText.set("");
  winner.set_shown(!nominees.empty());
  if (winner.shown()) load_cover(nominees.front(), select);
}

void AwardsWin::list_nominee(NomineeRow& row, int place, const PlytaCreateAward& nominee, Award award) {
  std::string figures;
  // Two awards leave out a figure: kWorld the rating, kIndependent the sales.
  if (award != kWorld) figures += fmt::format("  Rating: {}", nominee.quality);
  if (award != kIndependent) figures += " Sold: " + amount(nominee.sold);
  write_line(row.heading, fmt::format("{}. {}", place, nominee.name), nominee.MyCD);
  write_line(row.figures, figures, nominee.MyCD);
  row.own.set_shown(nominee.MyCD);
  draw_cover(row.cover, nominee);
}

void AwardsWin::load_cover(const PlytaCreateAward& nominee, Award award) {
  draw_cover(cover, nominee);
  quality.set("star/", nominee.quality / 10);
  sprzedanych.set("Copies Sold: " + amount(nominee.sold));
  if (!nominee.MyCD) return;
  WinnerText.set(fmt::format("CONGRATULATIONS, YOU WIN AWARD!\nGOLDEN POINTS: + {}", award_terms(award).golden_points));
}

void AwardsWin::draw_cover(AlbumCover& target, const PlytaCreateAward& nominee) const {
  // An own album is drawn from the record behind plyta, which must be set here; a rival's is drawn
  // from the nominee's own data.
  if (nominee.MyCD) {
    const Plyta& album = *nominee.plyta;
    target.draw(album, game_.label());
    // The ceremony knows fewer fonts than the shops.
    target.cover_name.set_font("FONTS/" + PlytaCreateAward::FontName(album.font));
    target.cover_title.set_font("FONTS/" + PlytaCreateAward::FontName(album.font2));
  } else {
    target.draw(nominee);
  }
}

// The score is taken out at the press, so that a second one finds none.
void AwardsWin::EXIT() {
  fade_out(panels_.AwardWin, 0.4, [this, score = std::exchange(ceremony_.ScorePlus, 0)] { count_score(score); });
}

void AwardsWin::count_score(int ScorePlus) {
  // A ceremony that brought no score ends here too, without the popup or the menu request.
  if (ScorePlus <= 0) return;
  if (ceremony_.won) panels_.ParticleConffettiAward.play();
  panels_.ScorePlus.show();
  panels_.ScorePlusText.set(fmt::format("ALBUM SCORE\n+{}", ScorePlus));
  game_.label().ScoreAlbums += ScorePlus;
  game_.requests.QV_MenuController.AwardWinShowHide = true;
}

std::string AwardsWin::amount(Count value) const {
  return game_.numbers.money_conversion(value, common::kShortAFrom100k);
}

}  // namespace label
