/*
 * Holds the two controllers that set up a music video. NewVideo leads through three pages, keeps
 * the chosen album, track and budget, and starts the video from them. SelectDirector turns through
 * a list of candidates made at its opening and hires the one accepted. Both open on a one-shot
 * request, and the director page reads the current production, so that must exist before it opens.
 */
#include "artists/screens/video_wizard.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "artists/rules/video_production.h"

namespace label {

NewVideo::NewVideo(LabelGame& game, engine::Panel& container)
    : FadingController("VideoWizard"), game_(game), container_(container) {
  bind("next_step", &NewVideo::next_step);
  bind("back_step", &NewVideo::back_step);
  bind("off", &NewVideo::off);
  bind("next_album", [this] { turn_album(1); });
  bind("back_album", [this] { turn_album(-1); });
  // The two handlers are kept so that turn_track can switch them off at the ends of the track
  // list.
  next_track_ = &bind("next_track", [this] { turn_track(1); });
  back_track_ = &bind("back_track", [this] { turn_track(-1); });
  budget.on_change = [this] { slider_budget_change(); };
}

void NewVideo::next_step() {
  if (step == 3) {
    video_accept();
  } else if (step == 1 && album().video >= kVideosPerAlbum) {
    game_.show_message("You can not create more music videos for this album.");
  } else {
    show_step(step + 1);
  }
}

void NewVideo::back_step() { step == 1 ? off() : show_step(step - 1); }

void NewVideo::slider_budget_change() {
  cost.set(game_.numbers.plain(budget.rounded()));
  budget_star.set("star/", video_budget_stars(budget.rounded()));
}

void NewVideo::update() {
  if (std::exchange(game_.requests.NewVideo.create, false)) PanelON();
}

void NewVideo::PanelON() {
  albums_ = game_.state.PLYTY_MOJE_WYDANE.snapshot();
  // Must return before show_step, which reads the current album.
  if (albums_.empty()) {
    container_.hide();
    return;
  }
  // Puts the highest id first, so that position 0 opens on it. The wizard sorts its own list and
  // leaves the game's order alone.
  std::ranges::stable_sort(albums_, std::greater(), &Plyta::id);
  // Chosen once per opening, so the preview keeps its lettering while the player turns pages and
  // tracks.
  preview.cover_name.set_font("FONTS/" + Plyta::FontName(game_.random().between(0, 46)));
  color_rings();
  current = 0;
  SelectTrack = 0;
  budget.set(50'000);
  slider_budget_change();
  show_step(1);
}

void NewVideo::color_rings() {
  for (int ring = 0; ring < Radial.size(); ++ring) {
    const engine::Color white = ring < 5 ? engine::Color{255, 255, 255, 185} : engine::Color{255, 255, 255, 122};
    // Golden time overrides both shades of white; otherwise the first five rings are more opaque
    // than the rest.
    Radial[ring].set_color(game_.label().GoldenTime ? engine::Color{243, 255, 0} : white);
  }
}

void NewVideo::show_step(int number) {
  step = number;
  // Steps count from 1 and the array from 0, so step 2 shows pages[1].
  for (int page = 0; page < pages.size(); ++page) pages[page].set_shown(page + 1 == step);
  progress.set(step);
  back_picture.set(step == 1 ? "technology/cancel" : "Technology/back");
  forward_picture.set(step == 3 ? "Technology/ok" : "Technology/next");
  draw_album();
  if (step == 3) turn_track(0);  // the album may have changed to a shorter one
}

void NewVideo::turn_album(int direction) {
  // Wraps at both ends. With 4 albums, back from 0 gives 0 + 4 - 1 = 3, and next from 3 gives 8 %
  // 4 = 0. The size is added first because the positions are unsigned and 0 - 1 would become a
  // huge number.
  current = (current + albums_.size() + static_cast<std::size_t>(direction)) % albums_.size();
  draw_album();
}

// Unlike the albums, the tracks stop at the ends. A direction of 0 just brings the position back
// into range: track 9 in an album of 6 tracks becomes 5.
void NewVideo::turn_track(int direction) {
  const int last = static_cast<int>(album().tracklist.size()) - 1;
  SelectTrack = std::clamp(SelectTrack + direction, 0, last);
  back_track_->set_available(SelectTrack > 0);
  next_track_->set_available(SelectTrack < last);
  set_trackInfo();
}

void NewVideo::draw_album() {
  const Plyta& shown = album();
  const bool released = shown.release_date != 0;
  const bool first_page = step == 1;
  cover.draw(shown, game_.label());
  // The first page shows 12 for an unreleased album in place of its quality; the later pages show
  // quality / 10 either way.
  star.set("star/", released || !first_page ? shown.quality / 10 : 12);
  artists.set(shown.wykonawca->name + " / " + shown.producent->name);
  artists_background.set("Kolory2/", game_.label().kolor);
  release.set(released ? fmt::format("Release date: Round {}", shown.release_date) : "Release date: TBA");
  clips.set(fmt::format("Video clips: {}", shown.video));
  tracklist.set(tracklist_text(shown));
}

void NewVideo::set_trackInfo() {
  const Track& track = *album().tracklist.at(static_cast<std::size_t>(SelectTrack));
  const VideoType& type = game_.state.VideoTypesList.at(static_cast<std::size_t>(track.type));
  // Track numbers are stored from 0 and shown from 1.
  track_name.set(fmt::format("{} . {}", track.number + 1, track.name));
  track_quality.set(track_star(album(), track));
  type_picture.set("VideoTypes/", track.type + 1);
  type_name.set(type.name);
  type_star.set("star/", type.star);
  preview.cover_background.set("covers/background/", album().background);
  preview.cover_background.set_color(album().getcolor());
  preview.cover_name.set(game_.label().name);
  // Cuts the title at its first bracket. Without one, find returns npos and substr keeps the whole
  // name.
  preview.cover_title.set(track.name.substr(0, track.name.find('(')));
}

void NewVideo::video_accept() {
  const TrackPtr& track = album().tracklist.at(static_cast<std::size_t>(SelectTrack));
  // A track gets one video at most. The wizard stays open after the message, so the player can
  // pick another track.
  if (track->use) {
    game_.show_message("The music video for this song has already been created.");
    return;
  }
  start_video(game_, album(), track, budget.rounded());
  off();
}

SelectDirector::SelectDirector(LabelGame& game, MainPanels& panels) : Controller("DirectorPicker"), game_(game) {
  bind("next", [this] { set_director(select + 1); });
  // Adding the size before taking 1 away keeps the unsigned position from dropping below 0: with 5
  // candidates, back from 0 asks for position 4.
  bind("back", [this] { set_director(select + DirectorList.size() - 1); });
  // The panels are captured by reference and used at each click, so they must outlive this
  // controller.
  bind("off", [&panels] { panels.menu.SelectDirectorOFF(); });
  bind("off_accept", [this, &panels] {
    hire_director(game_, DirectorList.at(select));
    panels.menu.SelectDirectorOFF();
  });
}

void SelectDirector::update() {
  if (!std::exchange(game_.requests.SelectDirector.create, false)) return;
  // A new list is made for each request, and the choice returns to its first candidate.
  DirectorList = CreateDirectors(game_);
  set_director(0);
}

void SelectDirector::set_director(std::size_t position) {
  // The remainder brings the position into the list: next from the last of 5 gives 5 % 5 = 0.
  select = position % DirectorList.size();
  const Director& director = DirectorList.at(select);
  name.set(director.name);
  cost.set(game_.numbers.plain(director.cost) + "$");
  position_text.set(fmt::format("CANDIDATE {} / {}", select + 1, DirectorList.size()));
  // The two skill pictures depend on the production and stay the same from one candidate to the
  // next; the stars below them are the director's own.
  skill[0].set("director/skill1/", game_.state.VideoProduction->s1);
  skill[1].set("director/skill2/", game_.state.VideoProduction->s2);
  skill_star[0].set("star/", director.skill1);
  skill_star[1].set("star/", director.skill2);
}

}  // namespace label
