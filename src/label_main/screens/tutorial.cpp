/*
 * Runs one talking panel for two scripts, the tutorial and the hints, which share the counter
 * `step`. update() polls the request flags, lowers each one as it reads it and lets jump_to() show
 * the matching text. Next() then picks the script from the current flags and either pages the
 * hints or moves the tutorial on by one. Only that tutorial move calls enter_step(), which sets
 * the arrows, raises requests in game_.requests and hides the panel at the waiting steps.
 */
#include "label_main/screens/tutorial.h"

#include <utility>

#include "label_main/screens/tutorial_texts.h"

namespace label {
namespace {

using Flags = decltype(Requests::TutoManager);

// The last index of the 33 texts in Tutorial_list. Next() must end the tutorial here, because at()
// throws for 33.
constexpr int kLastStep = 32;
// These four index Tutorial_list2 and must move with its entries: 0 to 2 are paged by Next2(), 3
// to 5 by Next3(), and 6 stands alone.
constexpr int kLastStreamHint = 2;
constexpr int kFirstVideoHint = 3;
constexpr int kLastVideoHint = 5;
constexpr int kTopStreamsHint = 6;

// Where the first album's progress takes the tutorial.
constexpr std::array<std::pair<bool Flags::*, int>, 5> kJumps{{{&Flags::NewAlbumTutorial, 16},
                                                               {&Flags::NewAlbumTutorial2, 17},
                                                               {&Flags::NewAlbumTutorial3, 19},
                                                               {&Flags::NewAlbumTutorial4, 24},
                                                               {&Flags::NewAlbumTutorial5, 31}}};

// The steps whose text waits, hidden, for one of those jumps.
constexpr std::array kWaitingSteps{16, 17, 19, 24, 30};

// Leaves the arrows as they are, whereas 0 would hide them.
constexpr int kKeepArrow = -1;

struct Cue {
  int step;
  int arrow;  // 0 for none
  bool Flags::*request = nullptr;
};

// A step without a row here also keeps its arrow and raises nothing.
constexpr std::array kCues{
    Cue{4, 1},
    Cue{5, 2, &Flags::GoToStudio},
    Cue{6, 3, &Flags::GoToArtist},
    Cue{7, 4, &Flags::GoToSale},
    Cue{8, 5},
    Cue{9, 6},
    Cue{10, 7, &Flags::CeoOpen},
    Cue{11, 0, &Flags::CeoClose},
    Cue{12, 8, &Flags::GoToLabel},
    Cue{13, 0, &Flags::GoToLabelInfo},
    Cue{14, 9, &Flags::GoToLabelInfoOFF},
    Cue{15, 0},
    Cue{23, kKeepArrow, &Flags::GoToStudio},
    Cue{27, 10, &Flags::PromoteStartTutorial},
    Cue{30, 0, &Flags::PromoteDuring},
};

std::string_view tutorial_text(int step) { return Tutorial_list.at(static_cast<std::size_t>(step)); }
std::string_view hint_text(int index) { return Tutorial_list2.at(static_cast<std::size_t>(index)); }

}  // namespace

TutoManager::TutoManager(LabelGame& game, MainPanels& panels)
    : Controller("TutorialGuide"), game_(game), panels_(panels) {
  bind("Next", &TutoManager::Next);
}

void TutoManager::start() {
  QV_GameManager& state = game_.state;
  if (state.decade != kBaseCampaign) state.TutorialSelected = false;
  game_.services().device.log(state.TutorialSelected ? "TUTORIAL SELECTED: True" : "TUTORIAL SELECTED: False");
  if (state.tura > 2 || !state.new_game_tuto || !state.TutorialSelected) return;
  // The text is empty because the title shows the welcome instead. jump_to() hides ShowText, so
  // the title can be shown only after it.
  jump_to(0, "");
  ShowText.set(tutorial_text(0));
  ShowText.show();
}

void TutoManager::update() {
  if (game_.state.TutorialSelected) follow_first_album();
  serve_hint_requests();
}

void TutoManager::follow_first_album() {
  for (const auto& [request, new_step] : kJumps) {
    // A jump skips enter_step(), so step 16 shows its text here although Next() hides the panel on
    // reaching it. If several flags are up, the last row wins.
    if (std::exchange(game_.requests.TutoManager.*request, false)) jump_to(new_step, tutorial_text(new_step));
  }
}

void TutoManager::serve_hint_requests() {
  Flags& requests = game_.requests.TutoManager;
  // The exchange stands first so that the request is used up even when hints are dropped;
  // otherwise it would stay raised.
  if (std::exchange(requests.StreamMessage, false) && !hints_dropped_) jump_to(0, hint_text(0));
  if (std::exchange(requests.FirstVideoMessage, false) && !hints_dropped_) {
    requests.OnVideoMessage = true;
    jump_to(kFirstVideoHint, hint_text(kFirstVideoHint));
  }
  if (std::exchange(requests.TopStreamsMessage, false)) {
    game_.state.StreamMeessageCompleteTop = OnTopStreamMessage = true;
    jump_to(0, hint_text(kTopStreamsHint));
  }
}

void TutoManager::jump_to(int new_step, std::string_view text) {
  step = new_step;
  ShowText.hide();
  TutorialPanel.show();
  name.set(text);
}

void TutoManager::Next() {
  // The order decides who owns the click: the video hints and the chart hint come before the
  // tutorial, whose step numbers overlap with theirs.
  if (game_.requests.TutoManager.OnVideoMessage) {
    Next3();
  } else if (std::exchange(OnTopStreamMessage, false)) {
    TutorialPanel.hide();
  } else if (game_.state.SpotifyOpen && step <= kLastStreamHint) {
    Next2();
  } else if (step == kLastStep) {
    game_.state.TutorialSelected = false;
    TutorialPanel.hide();
  } else {
    jump_to(step + 1, tutorial_text(step + 1));
    name.play();
    enter_step();
  }
}

void TutoManager::Next2() {
  // Once the label has a video, finishing the streaming hints silences both these and the video
  // hints. The chart hint is not affected.
  if (step == kLastStreamHint && !game_.label().Video.empty()) hints_dropped_ = true;
  page_hints(kLastStreamHint);
}

void TutoManager::Next3() {
  // Lowered on the last page, so that the following click no longer comes to Next3().
  if (step >= kLastVideoHint) game_.requests.TutoManager.OnVideoMessage = false;
  page_hints(kLastVideoHint);
}

void TutoManager::page_hints(int last) {
  if (step >= last) {
    TutorialPanel.hide();
    return;
  }
  jump_to(step + 1, hint_text(step + 1));
  name.play();
}

void TutoManager::enter_step() {
  Requests& requests = game_.requests;
  if (std::ranges::count(kWaitingSteps, step) > 0) TutorialPanel.hide();
  if (const auto* cue = std::ranges::find(kCues, step, &Cue::step); cue != kCues.end()) {
    if (cue->arrow != kKeepArrow) point_at(cue->arrow);
    if (cue->request != nullptr) requests.TutoManager.*cue->request = true;
  }

  switch (step) {
    case 11:
      requests.TutoManager.CeoOpen = false;
      // The cue of step 11 has just raised CeoClose; this lowers it again after the delay.
      after(1.1, [this] {
        game_.requests.TutoManager.CeoClose = false;
        game_.services().device.log("KONIEC CEO BLOCK");
      });
      break;
    case 21:
      requests.QV_MenuController.PlytaInPruductionCreate = true;
      break;
    case 23:
      panels_.PlytaInPruduction.hide();
      break;
    case 25:
      // Needs a released album in the list. Step 27 reuses the id stored here for the promotion.
      requests.PlytaFinish = {.create = true, .id = game_.state.PLYTY_MOJE_WYDANE.nth(0)->id};
      break;
    case 27:
      requests.PromoteAlbum.id = requests.PlytaFinish.id;
      panels_.PromoteAlbumPanel.show();
      break;
    case 30:
      requests.PromoteAlbum.create = true;
      break;
    default:
      break;
  }
}

void TutoManager::point_at(int arrow) {
  // Arrow 3 shows index 2 and hides the others; 0 matches no index.
  for (int index = 0; index < Strzalka.size(); ++index) Strzalka[index].set_shown(index + 1 == arrow);
}

}  // namespace label
