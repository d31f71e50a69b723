/*
 * Draws the wizard's pages and turns the player's choices into values of the shared plan. Each
 * slider handler reads its slider, writes the rounded value into the plan and then redraws the
 * texts that depend on it. The reset() methods set starting values and run the same handlers, so
 * plan and screen agree from the start. The summary page reads the finished plan, has the totals
 * worked out and colours them by value.
 */
#include "albums/screens/album_wizard_pages.h"

#include <fmt/core.h>

#include <algorithm>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"
#include "artists/rules/studio.h"
#include "label_core/records/table.h"

namespace label {
namespace {

struct SkillLook {
  std::string_view text;
  std::string_view icon;
};

// By ExecutiveSkill.
constexpr std::array kSkillLooks{
    SkillLook{"Faster production", "special/3"}, SkillLook{"Better album quality", "special/1"},
    SkillLook{"Bonus for guest appearances", "special/7"}, SkillLook{"More chances for awards", "special/4"},
    SkillLook{"Bonus for sale", "special/8"}};

using Shade = From<engine::Color>;
constexpr std::array kSummaryColors{Shade{31, engine::kRed},  Shade{41, engine::kYellow}, Shade{51, {212, 160, 255}},
                                    Shade{61, {0, 229, 152}}, Shade{71, {255, 180, 0}},   Shade{81, engine::kWhite},
                                    Shade{91, engine::kGreen}};
constexpr engine::Color kHopeless{118, 118, 118, 220};
constexpr engine::Color kWeakRating{245, 255, 130};

// From 10 to 20 a widget keeps the colour it had.
void color_by_value(engine::Widget& widget, std::int64_t value, engine::Color in_the_twenties) {
  // For example, 9 turns grey, 15 changes nothing, 25 takes in_the_twenties and 45 the shade
  // listed from 41.
  if (value < 10) widget.set_color(kHopeless);
  if (value > 20) widget.set_color(reached(kSummaryColors, value, in_the_twenties));
}

}  // namespace

std::string wizard_amount(const LabelGame& game, Money amount) {
  return game.numbers.money_conversion(amount, common::kSignedShortCDollars);
}

void CastPage::Place::draw(const ArtistPtr& artist) {
  name.set(artist ? artist->name : "N/A");
  for (engine::Image* image : {&star, &gatunek, &spec}) image->set_shown(artist != nullptr);
  top_star.set_shown(artist && artist->CA >= 10);
  // The pictures need an artist to read from, so an empty place ends here with N/A and its images
  // hidden.
  if (!artist) return;
  star.set("star/", artist->CA);
  gatunek.set("MusicGenre/", artist->typ);
  spec.set("Instruments/", artist->spec);
}

void CastPage::draw() {
  wykonawca.draw(plan_.p->wykonawca);
  producent.draw(plan_.p->producent);
  Pierwsze_Next_Button.set_interactable(plan_.p->wykonawca && plan_.p->producent);
}

MarketingPage::MarketingPage(engine::Group* owner, std::string name, LabelGame& game, AlbumPlan& plan)
    : AlbumWizardPage(owner, std::move(name), game, plan) {
  DrugieSliderMarketing.on_change = [this] { DRUGIE_SLIDERMARKETING_CHANGE(); };
  // set_zadowolenie() reads the gauge's last value back, so the gauge needs one before the first
  // change.
  DrugieSliderZadowolenie.set(2);
}

void MarketingPage::reset() {
  const Money half = game_.label().cash / 2;
  DrugieSliderMarketing.set_range(kLeastMarketingBudget, static_cast<double>(game_.label().cash));
  DrugieSliderMarketing.set(static_cast<double>(half));
  // Called outright so that the plan holds the starting budget even if the player never moves the
  // slider. The budget is read from the slider, not taken from half.
  DRUGIE_SLIDERMARKETING_CHANGE();
}

void MarketingPage::DRUGIE_SLIDERMARKETING_CHANGE() {
  plan_.marketing_budget = DrugieSliderMarketing.rounded();
  DrugieCashText.set(wizard_amount(game_, plan_.marketing_budget));
  set_zadowolenie();
}

void MarketingPage::set_zadowolenie() {
  // The gauge is the only store of the previous satisfaction, which the rule takes along with the
  // budget. reset() does not clear it, so it carries over from one run of the wizard to the next.
  const auto previous = static_cast<int>(DrugieSliderZadowolenie.rounded());
  DrugieSliderZadowolenie.set(marketing_satisfaction(game_, plan_.marketing_budget, previous));
}

StudioMatchPage::StudioMatchPage(engine::Group* owner, std::string name, LabelGame& game, AlbumPlan& plan)
    : AlbumWizardPage(owner, std::move(name), game, plan) {
  toogleadjust.on_change = [this] { plan_.automatic_equipment = toogleadjust.get(); };
}

void StudioMatchPage::reset() {
  // Below level 3 the toggle stays hidden and off.
  toogleadjust.set_shown(game_.label().level >= 3);
  toogleadjust.set(false);
}

void StudioMatchPage::set_studio() {
  const Studio& studio = *game_.state.studio_1;
  requirements.draw(*plan_.p, studio);
  studio_nazwa.set(game_.label().studioname);
  GenreImage.set("MusicGenre/", plan_.p->typ);
  GenreStar.set("star/", genre_quality(game_, *plan_.p));
  equipment[0].set("DAW/", studio.DAW_SELECTED);
  // Slot 0 holds the software, and the three devices fill slots 1 to 3 in the order listed. A
  // further kind would need a larger equipment array.
  int place = 1;
  for (const DeviceKind& kind : {kMixer, kMicrophone, kMonitors}) {
    const DevicePtr device = kind.installed_in(studio);
    equipment[place++].set(device ? fmt::format("QV_Speciality/{}", device->spec) : "Instruments/empty");
  }
}

ExtrasPage::ExtrasPage(engine::Group* owner, std::string name, LabelGame& game, AlbumPlan& plan)
    : AlbumWizardPage(owner, std::move(name), game, plan) {
  bind("change_director", &ExtrasPage::change_director);
  GuestSlider.on_change = [this] { guestsliderchange(); };
}

void ExtrasPage::reset() {
  // Made once and kept, so reopening the wizard does not bring a new set of directors.
  if (ExecutiveDirectors.empty()) ExecutiveDirectors = make_directors(game_);
  SetDirector(0);
  GuestSlider.set_range(0, static_cast<double>(std::min(game_.label().cash, kHighestGuestFee)));
  GuestSlider.set(0);
  guestsliderchange();
}

// Needs an earlier reset(): with no directors, size() - 1 would wrap round to a huge index. The
// draw does not leave out the current director.
void ExtrasPage::change_director() { SetDirector(game_.random().below(std::size_t{0}, ExecutiveDirectors.size() - 1)); }

void ExtrasPage::SetDirector(std::size_t i) {
  plan_.exD = ExecutiveDirectors.at(i);
  const SkillLook look = entry_or(kSkillLooks, plan_.exD.skill - 1);
  DirectorName.set(plan_.exD.name);
  DirectorPRICE.set(wizard_amount(game_, plan_.exD.cost));
  DirectorSkill.set(look.text);
  DirectorSkillImage.set(look.icon);
}

void ExtrasPage::guestsliderchange() {
  plan_.guest_fee = GuestSlider.rounded();
  // The stars decide what is shown, not the fee: a fee that earns none still stays in the plan,
  // with NoGuest on view.
  const int stars = guest_rating(plan_.guest_fee);
  GuestPrice.set(wizard_amount(game_, plan_.guest_fee));
  NoGuest.set_shown(stars == 0);
  GuestStar.set_shown(stars > 0);
  GuestStar.set("star/", stars);
}

void PlanSummaryPage::draw(ExpectedRating& expected) {
  patronate_set();
  const PlanSummary summary = PoliczAll(game_, plan_, expected);
  SpeedFinal.set(summary.speed);
  MarketingFinal.set(summary.marketing);
  // With RatingMIN 40, rating 55 and RatingADD 10 this reads "40 - 65". The colour goes by the
  // plain 55, without the addition.
  RatingFinal.set(fmt::format("{} - {}", expected.RatingMIN, expected.rating + summary.RatingADD));
  sliderscolors(expected.rating);
  total_cost.set(wizard_amount(game_, plan_.cost()));
  cover.draw(*plan_.p, game_.label());
}

void PlanSummaryPage::sliderscolors(int rating) {
  for (engine::Dial* gauge : {&SpeedFinal, &MarketingFinal}) color_by_value(*gauge, gauge->rounded(), engine::kBlack);
  color_by_value(RatingFinal, rating, kWeakRating);
}

void PlanSummaryPage::patronate_set() {
  const int offer = game_.state.patronat;
  // Position 0 never shows a sponsor, even if the list has an entry there.
  patron.set_shown(offer >= 1 && game_.state.Patronages.has_position(offer));
  if (!patron.shown()) return;
  const Patronage& sponsor = game_.state.Patronages.nth(offer);
  Patronage_name.set(sponsor.name);
  // Two percent for each star: 3 stars give + 6 %.
  Patronage_spec.set(fmt::format("Sale: + {} %", 2 * sponsor.star));
  Patronage_logo.set("patronage/", sponsor.logo);
}

}  // namespace label
