/*
 * Shows one help text at a time in a single panel. Help picks it by topic number: five come from a
 * fixed table, and one is built on the spot because it contains the label's name.
 */
#include "label_main/screens/help_popup.h"

#include <fmt/core.h>

#include <array>

#include "label_core/screens/skill_help.h"

namespace label {
namespace {

// The order matters: topic n is entry n - 1, so topic 4 reads index 3, the recording quality.
constexpr std::array<std::string_view, 5> kHelpTexts{
    kSkillHelp[0], kSkillHelp[1], kSkillHelp[2],
    "The quality of the recordings of the label. It affects the quality of albums. Improve your staff, headquarter, "
    "and a recording studio to get a better level.",
    "It affects the quality of videos. Improve your staff, headquarter, and a recording studio to get a better level."};

constexpr int kLabelTopic = 7;

std::string label_help(const std::string& label_name) {
  return fmt::format(
      "Develop your label to get access to better artists. If you want to improve your individual branch (like {} "
      "America), use the Worldwide button. Buy copyright to legendary albums to increase your record label's "
      "reputation.",
      label_name);
}

}  // namespace

HelpPopup::HelpPopup(const LabelGame& game) : Controller("HelpPopup"), game_(game) {
  bind("HELP_OFF", [this] { HelpPanel.hide(); });
}

void HelpPopup::Help(int topic) {
  if (topic == kLabelTopic) {
    HelpText.set(label_help(game_.label().name));
  } else {
    // A topic other than 1 to 5 makes at throw std::out_of_range; 0 turns into a huge index
    // through the cast and throws as well.
    HelpText.set(kHelpTexts.at(static_cast<std::size_t>(topic - 1)));
  }
  HelpPanel.show();
}

}  // namespace label
