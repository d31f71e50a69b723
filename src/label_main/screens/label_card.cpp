/*
 * Fills the label card from the game state when it is asked to. Other code raises
 * requests.LabelInfo.create; update takes that flag and rewrites the label's figures, the task
 * rows and the colours in one go, and does nothing in frames without it. start goes the same way,
 * so a new card stays unfilled until the flag is up. Pressing the stats button fades in another
 * panel and passes the work on through a second flag.
 */
#include "label_main/screens/label_card.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "label_main/screens/radial_colors.h"
#include "progression/rules/level_tasks.h"

namespace label {
namespace {

// By LevelTaskType; a branch task's words follow the label's name.
constexpr std::array<std::string_view, kTaskAustralia + 1> kTaskWords{"SELL",
                                                                      "REPUTATION",
                                                                      "CASH",
                                                                      "SUBSCRIBERS",
                                                                      "GOLD ALBUMS",
                                                                      "PLATINUM ALBUMS",
                                                                      "MULTI-PLATINUM ALBUMS",
                                                                      "SCORE STREAMS",
                                                                      "SCORE TOURS",
                                                                      "SCORE AUCTIONS",
                                                                      "",
                                                                      "AMERICA",
                                                                      "EUROPE",
                                                                      "ASIA",
                                                                      "AFRICA",
                                                                      "AUSTRALIA"};

constexpr engine::Color kFirstLevelBackground{255, 148, 105, 120};

// Empty for a slot without a task.
std::string task_text(const LabelGame& game, const TaskLevel& task) {
  // The range check comes before the cast, so a negative type yields no text instead of a huge
  // index.
  if (task.type < 0 || task.type > kTaskAustralia) return {};
  const std::string_view words = kTaskWords.at(static_cast<std::size_t>(task.type));
  if (words.empty()) return {};
  // A branch task's amount is a level, so it skips the number format: label "Nova", AMERICA and 3
  // give "Nova AMERICA", then "(Level 3)" on the next line.
  if (task.type >= kTaskAmerica) return fmt::format("{} {} \n(Level {})", game.label().name, words, task.amount);
  return fmt::format("{}: {}{}", words, game.numbers.money_conversion(task.amount, common::kShortAAbove100k),
                     task.type == kTaskCopiesSold ? " copies" : "");
}

}  // namespace

LabelInfo::LabelInfo(LabelGame& game, MainPanels& panels, std::function<void()> close)
    : FadingController("LabelCard"), game_(game), panels_(panels) {
  bind("exit_level_studio", std::move(close));
  bind("OpenStats", &LabelInfo::OpenStats);
  bind("Help7", [&panels] { panels.menu.Help(7); });
  // The menu keeps a bare this, so the callback may be called only while this card exists.
  panels.menu.ExitStats = [this] { ExitStats(); };
}

void LabelInfo::update() {
  if (!std::exchange(game_.requests.LabelInfo.create, false)) return;
  const Wytwornia& label = game_.label();
  LabelName.set(label.name);
  LabelRep.set("SCORE:    " + game_.numbers.money_conversion(label.total_score(), common::kShortAAbove100k));
  LabelStar.set("star/", label.level);
  LabelLogo.set("Loga/", label.logo);

  const bool completed_all = label.level >= kTopLabelLevel;
  for (int index = 0; index < Task.size(); ++index) {
    const TaskLevel& task = game_.state.TaskLevels.at(static_cast<std::size_t>(index));
    // The first row shows even when its task is not in use; the others need task.use. At the top
    // level no row shows, and CompletedAll takes their place.
    Task[index].set_shown(!completed_all && (index == 0 || task.use));
    SetTask(Task[index], task);
  }
  CompletedAll.set_shown(completed_all);
  ColorChange();
}

void LabelInfo::SetTask(TaskRow& row, const TaskLevel& task) {
  // An empty text leaves the row's earlier words standing, while the icon is still refreshed.
  if (const std::string text = task_text(game_, task); !text.empty()) row.TaskText.set(text);
  row.TaskImage.set(task_reached(game_.state, task) ? "icons/yes" : "icons/no");
}

void LabelInfo::ColorChange() {
  const int level = game_.label().level;
  RadialColors(Radial, level);
  RadialColors(background1, level);
  // Set last, so that at level 1 this colour is the one that stays.
  if (level == 1) background1.set_color(kFirstLevelBackground);
}

void LabelInfo::OpenStats() {
  fade_in(panels_.StatsPanel, 0.5);
  game_.requests.StatsController.Create = true;
}

}  // namespace label
