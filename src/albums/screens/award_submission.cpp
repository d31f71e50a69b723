/*
 * Lets the player enter one album for one award and shows the terms of each. A request flag makes
 * update() load the album named by the state's ID and open on the first award. show_award() then
 * stores the chosen award and redraws what depends on it, and add_award() submits for that stored
 * choice. EXIT() asks the released-album screen to redraw before this one fades out.
 */
#include "albums/screens/award_submission.h"

#include <array>
#include <utility>

namespace label {
namespace {

// Looked up by the award's number, so the order must follow the Award enum. An entry too few would
// still compile and show an empty text.
constexpr std::array<std::string_view, kAwardCount> kDescriptions{
    "The night of the outsiders. Its jury of club owners, record-shop clerks and touring musicians looks past the "
    "polish for records that were made with more heart than money. The year's biggest hits are not invited, and "
    "neither is any album that the critics have already rated 60 or more. For a young label with a rough first record "
    "this is the best chance of a trophy, and a win has sent many an overlooked album back to the pressing plant.",

    "No jury, no speeches about art: this award belongs to the public. The organisers add up the copies sold on every "
    "continent, and the album with the largest total takes the statuette home, whatever the reviewers made of it. Your "
    "record is measured against the best sellers of the past year, with all that it has sold by the night of the "
    "gala. Enter an album that people cannot stop buying, and the broadcast will make them buy it all over again.",

    "A glittering live show with a taste for surprises. The best-rated albums of the year are all on the list, but "
    "the fans have the last word, and they have never once crowned the critics' favourite. Front-runners fall away as "
    "the votes come in, so a strong record just behind the leaders often has the best seat in the house. Millions "
    "watch "
    "the envelope being opened, and the winner can count on a full year of queues in the record shops.",

    "The highest honour in recorded music, given by musicians, producers and engineers to the finest work of their "
    "peers. Sales count for nothing here: the academy listens to the album itself, and the best rating of the year "
    "wins. The entry fee is steep and the field is merciless, for a newcomer has to beat the leader outright. In "
    "return, no other prize does as much for a record's sales, or for the name of the label that released it.",
};

}  // namespace

AddAwards::AddAwards(LabelGame& game, engine::Panel& container)
    : FadingController("AwardSubmission"), game_(game), container_(container) {
  bind("show_award", &AddAwards::show_award);
  bind("add_award", &AddAwards::add_award);
  bind("EXIT", &AddAwards::EXIT);
}

void AddAwards::update() {
  // Reading the flag also clears it, so one request draws the screen once.
  if (!std::exchange(game_.requests.AddAwards.create, false)) return;
  // ID is shared: PlytaFinish puts an album id there, OwnVideos a card's index. It must hold the
  // album's id by the time the flag is seen.
  album_ = game_.state.PLYTY_MOJE_WYDANE.at(game_.state.ID);
  PromotedIcon.set_shown(album_->OnPromote);
  cover.draw(*album_, game_.label());
  quality.set("star/", album_->quality / 10);
  sprzedanych.set("Copies Sold: " + amount(album_->sprzedanych));
  show_award(kIndependent);
}

void AddAwards::show_award(int award) {
  select = static_cast<Award>(award);
  choose_tab(tabs, select, {255, 146, 0, 185}, {0, 0, 0, 164});
  // One answer drives both widgets: a refusal fills INFO and hides the button, no refusal empties
  // INFO and shows it.
  const auto refusal = entry_refusal(*album_, select);
  INFO.set(refusal.value_or(""));
  button.set_shown(!refusal);
  button.set_caption("Submit album (" + amount(award_fee(game_, select)) + ")");
  AwardName.set(award_terms(select).name);
  AwardDesc.set(kDescriptions.at(select));
}

void AddAwards::add_award() {
  // The button's visibility carries the verdict of the last show_award(), so a refused entry stops
  // here.
  if (!button.shown()) return;
  if (submit_album(game_, album_, select)) {
    // Drawing the same award again asks entry_refusal() anew, now that the album has been entered.
    show_award(select);
  } else {
    game_.show_message("You do not have enough money.");
  }
}

void AddAwards::EXIT() {
  // Just the flag is raised. The request keeps its id, so the same album is drawn again.
  game_.requests.PlytaFinish.create = true;
  fade_out(container_, 0.3);
}

std::string AddAwards::amount(Money value) const {
  return game_.numbers.money_conversion(value, common::kShortAFrom100k);
}

}  // namespace label
