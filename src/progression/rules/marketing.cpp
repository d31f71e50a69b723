/*
 * Sells marketing departments and promotion campaigns, and applies their effect month by month.
 * Purchases go through can_afford before any state changes. The running campaign lives in the
 * label as a month count and two promoted items; MarketingAction reads their flags, and
 * MarketingPromoteAction ends both together. PlytaPromote and VideoPromote must not be null, so
 * placeholders stand in when a campaign is over.
 */
#include "progression/rules/marketing.h"

#include <algorithm>

#include "label_core/rules/factories.h"
#include "label_core/rules/releases.h"

namespace label {
namespace {

constexpr int kTopDepartmentLevel = 7;
constexpr int kNoCampaign = -1;

// Marketing never takes the label's last dollar.
bool can_afford(LabelGame& game, Money price) {
  if (game.label().cash > price) return true;
  game.show_message("You don't have enough money.");
  return false;
}

bool start_campaign(LabelGame& game, Money price) {
  if (!can_afford(game, price)) return false;
  game.label().cash -= price;
  game.label().PromoteCount = 1;
  game.cash_changed();
  game.requests.GoalManager.create = true;
  return true;
}

template <class Item>
void promote(std::shared_ptr<Item>& promoted, const std::shared_ptr<Item>& item) {
  // The old item is cleared before the new one is marked. In the reverse order, promoting the same
  // item again would leave it unmarked.
  promoted->OnPromote = false;
  promoted = item;
  promoted->OnPromote = true;
}

void add_potential(Video& video, Count views) { video.allviews = std::min(video.allviews + views, kMostViews); }

// Past a point, more departments achieve less.
int campaign_strength(engine::Random& random, int levels) { return levels >= 15 ? random.between(8, 11) : levels; }

}  // namespace

bool open_department(LabelGame& game, int network) {
  const SocialNetwork& chosen = kSocialNetworks.at(static_cast<std::size_t>(network));
  if (!can_afford(game, chosen.price)) return false;
  Wytwornia& label = game.label();
  label.cash -= chosen.price;
  game.cash_changed();
  label.MarketingOpen.at(static_cast<std::size_t>(network)) = true;

  auto* slot = std::ranges::find(label.MarketingDepartment, false, &Marketing::use);
  if (slot == label.MarketingDepartment.end()) return true;
  slot->use = true;
  slot->Name = chosen.name;
  slot->type = chosen.type;
  slot->budget = lowest_budget(*slot);
  return true;
}

Money lowest_budget(const Marketing& department) { return department.BudgetReturn() / 2; }

Money improvement_price(const Marketing& department) {
  // A department of type 4 at level 2 costs 500'000 * 4 * 3 = 6'000'000.
  return Money{500'000} * department.type * (department.level + 1);
}

bool improve_department(LabelGame& game, Marketing& department) {
  const Money price = improvement_price(department);
  if (!can_afford(game, price)) return false;
  if (department.level >= kTopDepartmentLevel) {
    game.show_message("Max Level");
    return false;
  }
  game.label().cash -= price;
  ++department.level;
  return true;
}

Money ALLbudget_return(const Wytwornia& label) {
  Money total = 0;
  for (const Marketing& department : label.MarketingDepartment) total += department.budget;
  return total;
}

int MarketingPowerCount(Money total_budget) {
  constexpr Money kStep = 5'000;
  if (total_budget <= 0) return 0;
  // The division rounds up: 5'000 gives 1, 5'001 gives 2 + 10 = 12 and 12'000 gives 3 + 20 = 23.
  // Anything above 390'000 gives 99, and the limit is applied before the cast, so a huge budget
  // cannot overflow the int.
  Money power = (total_budget + kStep - 1) / kStep;
  if (total_budget > kStep) power += 10;
  if (total_budget > 2 * kStep) power += 10;
  return static_cast<int>(std::min<Money>(power, 99));
}

Money album_campaign_price(const Wytwornia& label) { return Money{250'000} * label.level; }

Money video_campaign_price(const Wytwornia& label) { return Money{100'000} * label.level; }

bool start_album_campaign(LabelGame& game, const PlytaPtr& album) {
  if (!start_campaign(game, album_campaign_price(game.label()))) return false;
  promote(game.label().PlytaPromote, album);
  album->popularity += game.random().between(35, 56);
  // A sum of 100 or more is replaced by a new draw: 60 + 45 = 105 ends between 95 and 98.
  if (album->popularity >= 100) album->popularity = game.random().between(95, 98);
  return true;
}

bool start_video_campaign(LabelGame& game, const VideoPtr& video) {
  if (!start_campaign(game, video_campaign_price(game.label()))) return false;
  promote(game.label().VideoPromote, video);
  add_potential(*video, game.random().below(3'000'000, 5'000'000));
  if (game.label().GoldenTime) add_potential(*video, game.random().below(4'000'000, 7'000'000));
  return true;
}

void MarketingDepartmentsUpdate(LabelGame& game) {
  for (Marketing& department : game.label().MarketingDepartment) {
    if (department.use) department.followers += game.random().below(department.budget / 2, 2 * department.budget);
  }
  game.requests.MarketingController.update = true;
}

void MarketingAction(LabelGame& game) {
  Wytwornia& label = game.label();
  int levels = 0;
  for (const Marketing& department : label.MarketingDepartment) levels += department.level;

  int album_gain = 0;
  if (label.PlytaPromote->OnPromote) {
    album_gain = campaign_strength(game.random(), levels);
    label.PlytaPromote->popularity += album_gain;
  }
  if (Video& video = *label.VideoPromote; video.OnPromote) {
    // A running album campaign helps the video. With levels of 3 and no album the strength is 3,
    // so 1'000'000 views gain 20'000; with an album gain of 3 it is 6, and they gain 100'000.
    const bool strong = campaign_strength(game.random(), album_gain + levels) >= 5;
    add_potential(video, video.allviews / (strong ? 10 : 50));
  }
}

void MarketingPromoteAction(LabelGame& game) {
  Wytwornia& label = game.label();
  // A campaign starts at 1, so the calls make it 2, 3 and 4, and the fourth call ends it at 5.
  // Without a campaign the count is not touched.
  if (label.PromoteCount == kNoCampaign || ++label.PromoteCount <= kCampaignMonths) return;
  label.PromoteCount = kNoCampaign;
  // The flags are cleared through the old pointers first; after the swap they would stay set on
  // the real album and video.
  label.PlytaPromote->OnPromote = false;
  label.VideoPromote->OnPromote = false;
  label.PlytaPromote = placeholder_album();
  label.VideoPromote = placeholder_video(game);
}

}  // namespace label
