/*
 * Shows the label's goal in a panel and on a card, explains how to reach it, and hands out the
 * reward. Each update refreshes the colours and visibility, but texts and pictures are redrawn
 * only at the start, on a raised request flag or after an award is taken. A reward is either
 * golden points, shown briefly, or an award panel whose scoring waits until the player closes it.
 */
#include "progression/screens/goal_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "progression/rules/goal_reached.h"

namespace label {
namespace {

struct Help {
  GoalType family;
  std::string_view text;
};

// Looked up by goal family, not by the exact goal type, so one text serves a whole family. A
// family without an entry gets no help panel.
constexpr std::array kHelp{
    Help{kNetworkGoals,
         "Go to the 'SALE AND MARKETING DEPARTMENT' tab and allocate more money to this department. A larger budget "
         "means more followers each round. A larger department level allows you to set a higher budget."},
    Help{kSkillGoals, "CLICK ON AVATAR AND GO TO MANAGE YOUR CHARACTER AND IMPROVE REQUIRED SKILL."},
    Help{kVideoTypeGoals, "GO TO THE TAB: STUDIO - MOVIE STUDIO AND IMPROVE THE REQUIRED VIDEO TYPE."},
    Help{kSubscriberGoal,
         "GO TO THE LABEL TAB AND CLICK YOUTUBE ICON, THEN CLICK THE PROMOTE BUTTON TO INCREASE THE SUBSCRIPTION "
         "VALUE."},
    Help{kCopiesGoal, "SELL A SPECIFIC NUMBER OF ALBUMS. PUBLISH NEXT ALBUMS TO EXCEED THE VALUE."},
    Help{kReputationGoal, "BUY COPYRIGHTS FOR LEGENDARY ALBUMS TO INCREASE THE LABEL REPUTATION."},
    Help{kBranchGoals, "CLICK WORLDWIDE BUTTON TO IMPROVE A BRANCH."},
    Help{kAlbumGoal,
         "Keep album high popularity to increase sales. Publish music videos and start a concert tour that also "
         "affects album sales!"},
    Help{kVideoGoal,
         "Start a music video marketing campaign to increase views. Subscriptions on Youtube also affects the number "
         "of views of the music video."},
    Help{kPlatformGoal, "Set a larger budget for streaming to increase the number of followers."},
    Help{kGenreGoals, "Go to your record studio settings and improve."},
};

// Empty for the goals that show a card, and for no goal.
std::string goal_icon(const Wytwornia& label) {
  // The family chooses the picture folder, while the exact type can choose the picture within it.
  const int type = label.zadanie.type;
  switch (goal_family(type)) {
    case kNetworkGoals:
      return fmt::format("SocialMedia/{}", type);
    case kSkillGoals:
      return fmt::format("Avatar/{}", label.CeoAvatar);
    case kVideoTypeGoals:
      return "Awards/2";
    case kSubscriberGoal:
      return "Awards/3";
    case kCopiesGoal:
    case kReputationGoal:
    case kBranchGoals:
      return fmt::format("Loga/{}", label.logo);
    case kPlatformGoal:
      return "technology/stream";
    case kGenreGoals:
      // Shifts the goal's type to a genre number: kGenreGoals itself gives kRap, and kGenreGoals +
      // 2 gives kRap + 2.
      return fmt::format("MusicGenre/{}", type - kGenreGoals + kRap);
    default:
      return "";
  }
}

}  // namespace

GoalManager::GoalManager(LabelGame& game, MainPanels& panels)
    : FadingController("GoalPanel"), game_(game), panels_(panels) {
  bind("close", [this] { panel.hide(); });
  bind("HelpClick", &GoalManager::HelpClick);
  bind("close_help", [this] { HelpPanel.hide(); });
  bind("GetAward", &GoalManager::GetAward);
  bind("ExitAward", &GoalManager::ExitAward);
}

void GoalManager::start() {
  // Both must be spawned before set(), which draws into the card's summary; update() uses both
  // pointers without a null check.
  button_ = spawn<GoalButton>(panels_.goal_button, [this] { ButtonClick(); });
  card_ = spawn<GoalCard>(panels_.goal_card, [this] { ButtonClick(); });
  set();
}

void GoalManager::update() {
  // Read from the label again on each update, so the colours follow a goal that changes between
  // two full draws.
  const Goal& goal = game_.label().zadanie;
  for (engine::Button* button : {&button_->ZadanieButton, &card_->ZadanieButton2}) {
    button->set_shown(game_.label().level >= kFirstGoalLevel);
    button->set_color(goal_color(goal));
  }
  for (GoalSummary* summary : {&ZadaniePanel, &card_->summary}) summary->follow_state(goal);
  // The exchange clears the flag, so one request causes one redraw.
  if (std::exchange(game_.requests.GoalManager.create, false)) set();
}

void GoalManager::set() {
  const Goal& goal = game_.label().zadanie;
  for (GoalSummary* summary : {&ZadaniePanel, &card_->summary}) summary->draw(game_);
  // An empty name means that this goal has no icon, and the next line then hides the image.
  CelImage.set(goal_icon(game_.label()));
  CelImage.set_shown(!CelImage.get().empty());
  plyta.set_shown(goal.plyta != nullptr);
  video.set_shown(goal.video != nullptr);
  // A goal may have no album and no video, so each is drawn only when its pointer is set.
  if (goal.plyta) set_plyta(*goal.plyta);
  if (goal.video) set_video(*goal.video);
  TakeAwardButton.set_shown(goal.completed);
}

void GoalManager::set_plyta(const Plyta& album) {
  plyta.draw(album, game_.label());
  cover_promote.set_shown(album.OnPromote);
}

void GoalManager::set_video(const Video& clip) {
  VideoBackground.set("covers/background/", clip.background);
  VideoBackground.set_color(clip.getcolorBackground());
  // A clip may have no track; artist and title are then left empty.
  VideoArtist.set(clip.track ? clip.track->Artist_name : "");
  VideoTitle.set(clip.track ? clip.track->name : "");
  VideoPromoted.set_shown(clip.OnPromote);
}

void GoalManager::ButtonClick() {
  // Opening the panel counts as having seen the goal: an unfinished goal with time left changes
  // from blue to translucent white at the next update.
  game_.label().zadanie.nowezadanie = false;
  panel.show();
}

void GoalManager::HelpClick() {
  const auto* help = std::ranges::find(kHelp, goal_family(game_.label().zadanie.type), &Help::family);
  // Leaves the help panel as it is when no text fits, for instance when there is no goal.
  if (help == kHelp.end()) return;
  HelpPanel.show();
  HelpText.set(help->text);
}

void GoalManager::GetAward() {
  // Nothing is paid out for an unfinished goal, whatever the state of the button.
  if (!game_.label().zadanie.completed) return;
  // The confetti routine waits on its own, so the reward below is taken at once and not after the
  // effect.
  run(wait());
  const GoalReward reward = take_goal_reward(game_);
  // Golden points replace the award panel, so this branch leaves nothing for ExitAward() to score.
  if (reward.golden_points > 0) {
    ShowGoldenTimePlus(reward.golden_points);
  } else {
    ShowAward(reward);
  }
  set();
}

void GoalManager::ShowAward(const GoalReward& reward) {
  // Marks the shown award as still to be scored; ExitAward() clears the mark.
  award_unscored_ = true;
  fade_in(AwardPanel, 1.2);
  AwardHeadText.set(reward.heading);
  AwardText.set(reward.text);
  AwardImage.set(reward.picture);
}

void GoalManager::ShowGoldenTimePlus(int points) {
  GoldenTimeText.set(fmt::format("GOLDEN POINTS \n+{}", points));
  show_for(GoldenTimeObj, 1.7);
}

void GoalManager::ExitAward() {
  // The exchange lets only the first exit through, so further taps during the half-second fade do
  // not score the award again. The scoring is the fade's callback and not part of the tap itself.
  if (std::exchange(award_unscored_, false)) fade_out(AwardPanel, 0.5, [this] { score_goal_reward(game_.label()); });
}

engine::Routine GoalManager::wait() {
  ParticleConfetti.play();
  co_await engine::seconds(2.22);
  game_.services().device.log("STOPPING");
  // Stopped first and hidden 8.22 seconds later, which makes 10.44 seconds from the start of the
  // effect.
  ParticleConfetti.stop();
  co_await engine::seconds(8.22);
  ParticleConfetti.hide();
}

}  // namespace label
