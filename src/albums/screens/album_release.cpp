/*
 * Runs the release screen of an album as a timed show. A request flag read in update() opens the
 * panel, which first releases the album and then draws it from the figures that the release
 * returned. A repeating step moves rating, stars and sales until the progress passes 99; then the
 * final values replace the moving ones and the close button appears. Closing empties album_ and
 * passes the resume callback on.
 */
#include "albums/screens/album_release.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "albums/rules/album_facts.h"
#include "albums/rules/draws.h"
#include "label_core/records/table.h"

namespace label {
namespace {

// Progress runs from 1 past 99 in steps of 0.2, so at ten steps a second the count takes about 490
// steps, or 49 seconds.
constexpr double kStepSeconds = 0.1;
constexpr int kConfettiQuality = 90;
constexpr Count kPreordersPerCashEffect = 100'000;

constexpr std::array kGenreLines{"GENRE: RAP",    "GENRE: ELECTRONIC", "GENRE: POP",
                                 "GENRE: REGGAE", "GENRE: ROCK",       "GENRE: METAL"};

// By effect score: a mark for each of the fifteen particle effects that plays.
using Effects = From<std::string_view>;
// Scores under 15 get this row. Here and in the table below a row needs fifteen marks, because
// SetParticle() reads them with at(), which throws on a shorter one.
constexpr std::string_view kFaintestEffects = "xx.............";
constexpr std::array kEffects{
    Effects{15, "xx..x.........."}, Effects{25, "x...xx........."}, Effects{32, "x.xxxxx........"},
    Effects{37, ".x.xxxxx..x...."}, Effects{45, "...xxxx....xx.."}, Effects{55, "......xxxx.x.x."},
    Effects{62, ".....xxxxxxxx.."}, Effects{75, ".....xxxxxxxxx."}, Effects{88, ".....xxxxxxxxxx"},
};

}  // namespace

PlytaFinishCompilation::PlytaFinishCompilation(LabelGame& game, engine::Panel& container,
                                               std::function<void()> resume_month)
    : FadingController("AlbumRelease"), game_(game), container_(container), resume_month_(std::move(resume_month)) {
  bind("Panel_PlytaCompilation_OFF", &PlytaFinishCompilation::Panel_PlytaCompilation_OFF);
  mark_unbound(bind("PlytaCompilationSoldMessageShow", &PlytaFinishCompilation::PlytaCompilationSoldMessageShow));
}

void PlytaFinishCompilation::update() {
  // Each flag is cleared as it is read, so one request acts once. The second flag is raised by
  // reveal() and starts the hiding timers from here.
  if (std::exchange(game_.requests.PlytaFinishCompilation.create, false)) PanelON();
  if (std::exchange(game_.requests.QV_NewRoundontroller.ParticleFinishPlytaCompilation, false)) hide_effects_later();
}

void PlytaFinishCompilation::PanelON() {
  album_ = game_.state.PLYTY_MOJE_WYDANE.at(game_.requests.PlytaFinishCompilation.id);
  // Must come before SetParticle() and start_count(), which work from these figures.
  figures_ = release_album(game_, *album_);

  const bool golden = game_.label().GoldenTime;
  Background.set_color(golden ? engine::Color{255, 250, 0} : engine::Color{180, 0, 0});
  Background2.set_color(golden ? engine::Color{255, 190, 0, 226} : engine::Color{255, 0, 0, 170});
  draw_credits();
  SetStudio();
  rings.draw(*album_);
  SetParticle();
  start_count();
  if (unlocks_videos_and_tours(game_)) {
    ConcertVideoMessage.show();
    FadeCanvasGroupAlpha(1, 0.5F, ConcertVideoMessage, 25.7, [this] { ConcertVideoMessage.hide(); });
  }
}

void PlytaFinishCompilation::draw_credits() {
  cover.draw(*album_, game_.label());
  PromotedIcon.set_shown(album_->OnPromote);
  Budget.set("Budget: \n" + amount(album_->marketing_koszt + album_->othercost));
  wykonawca.set(album_->wykonawca->name);
  producent.set(album_->producent->name);
}

void PlytaFinishCompilation::SetStudio() {
  StudioGenre.set("MusicGenre/", album_->typ);
  // Genres count from 1, the table from 0. A performer's genre without a line leaves both the text
  // and the star as they were.
  if (const char* line = entry_or(kGenreLines, album_->wykonawca->typ - 1)) {
    studio.set(line);
    studio_star.set("star/", genre_quality(game_, *album_));
  }
}

void PlytaFinishCompilation::SetParticle() {
  const std::string_view marks = reached(kEffects, figures_.max_rating, kFaintestEffects);
  for (int effect = 0; effect < Particles.size(); ++effect) {
    Particles[effect].set_shown(marks.at(static_cast<std::size_t>(effect)) == 'x');
  }
  for (int effect = 0; effect < CashParticle.size(); ++effect) {
    // The first cash effect is shown for any album; the others need more than 100,000, 200,000 and
    // 300,000 pre-orders. With 250,000 sold, three are shown.
    CashParticle[effect].set_shown(effect == 0 || album_->PreorderSold > effect * kPreordersPerCashEffect);
  }
}

void PlytaFinishCompilation::start_count() {
  progress_ = 1;
  licznik = 0;
  SoldCount = 0;
  slider_procent.set(progress_);
  slider_procent.show();
  ocena.set("0 / 100");
  SoldText.set("SOLD:\n0");
  for (engine::Image* stars : {&star, &wykonawca_star, &producent_star}) stars->set("star/0");
  for (Widget* late : std::array<Widget*, 4>{&DOL, &rings.Record, &rings.Video, &rings.Live}) late->hide();
  repeat(kStepSeconds, kStepSeconds, [this] { Licz2(); });
}

void PlytaFinishCompilation::Licz2() {
  // The effect score of a hit can lie above the scale.
  ocena.set(fmt::format("{} / 100", std::min(game_.random().below(0, figures_.max_rating), 100)));
  // The stars cycle: with max_licznik at 7 they climb to 7 and then start at 0 again.
  licznik = licznik < figures_.max_licznik ? licznik + 1 : 0;
  star.set("star/", licznik);
  SoldText.set("SOLD:\n" + amount(SoldCount));
  // Adds a hundredth of the final figure, so large sales reach the cap after about a hundred
  // steps. The text above still shows the value from before this step.
  SoldCount = std::min(SoldCount + figures_.SoldMax / 100, figures_.SoldMax);

  progress_ += 0.2F;
  slider_procent.set(progress_);
  rings.Record.set_shown(progress_ > 20);
  rings.Video.set_shown(progress_ > 40);
  rings.Live.set_shown(progress_ > 70);
  if (progress_ > 99) reveal();
}

void PlytaFinishCompilation::reveal() {
  // Stops Licz2() first, or its next step would write moving values over the final ones.
  cancel_repeats();
  for (engine::Particles& effect : Particles) effect.hide();
  slider_procent.hide();
  DOL.show();
  ocena.set(fmt::format("{} / 100", album_->quality));
  ParticleConffetii.set_shown(album_->quality >= kConfettiQuality);
  // Whole tens give the stars: a quality of 87 shows star/8.
  star.set("star/", album_->quality / 10);
  wykonawca_star.set("star/", figures_.wykonawca_max / 10);
  producent_star.set("star/", figures_.producent_max / 10);
  SoldText.set("SOLD:\n" + amount(figures_.SoldMax));
  PlytaCompilationSold.set("SOLD: " + amount(figures_.SoldMax));
  PlytaCompilationSoldMessage.show();
  game_.requests.QV_NewRoundontroller.ParticleFinishPlytaCompilation = true;
  end_reveal(game_, *album_);
}

void PlytaFinishCompilation::hide_effects_later() {
  after(2.22, [this] { PlytaCompilationSoldMessage.hide(); });
  after(9.5, [this] {
    for (engine::Particles& cash : CashParticle) cash.hide();
    ParticleConffetii.hide();
  });
}

// Shows nothing itself: it only sets a timer that hides the message.
void PlytaFinishCompilation::PlytaCompilationSoldMessageShow() {
  after(2.7, [this] { PlytaCompilationSoldMessage.hide(); });
}

void PlytaFinishCompilation::Panel_PlytaCompilation_OFF() {
  // The order of the tests matters: a press before the reveal must leave album_ set, as the count
  // still needs it. Once album_ is empty, a second press during the fade ends here, so
  // close_release() runs once per album.
  if (!DOL.shown() || !std::exchange(album_, nullptr)) return;
  fade_out(container_, 0.5);
  close_release(game_, resume_month_);
}

std::string PlytaFinishCompilation::amount(Count value) const {
  return game_.numbers.money_conversion(value, common::kShortAAbove1M);
}

}  // namespace label
