#pragma once

#include <array>
#include <string_view>

#include "label_core/label_game.h"

// Marketing departments and promotion campaigns. What gives false has changed nothing, and told the player why.
namespace label {

struct SocialNetwork {
  std::string_view name;
  int type;
  Money price;
};

// In the order of Wytwornia::MarketingOpen.
inline constexpr std::array kSocialNetworks{
    SocialNetwork{"FACEBOOK", 4, 5'000'000}, SocialNetwork{"INSTAGRAM", 3, 3'000'000},
    SocialNetwork{"TWITTER", 2, 2'000'000}, SocialNetwork{"SNAPCHAT", 1, 1'000'000}};
inline constexpr int kDepartmentCount = static_cast<int>(kSocialNetworks.size());
inline constexpr int kCampaignMonths = 4;

// `network` is a position in kSocialNetworks.
bool open_department(LabelGame& game, int network);
Money lowest_budget(const Marketing& department);
Money improvement_price(const Marketing& department);
bool improve_department(LabelGame& game, Marketing& department);

Money ALLbudget_return(const Wytwornia& label);
// Only shown; nothing depends on it.
int MarketingPowerCount(Money total_budget);

Money album_campaign_price(const Wytwornia& label);
Money video_campaign_price(const Wytwornia& label);
// A new campaign restarts the count of months, and replaces only the promoted item of its own kind.
bool start_album_campaign(LabelGame& game, const PlytaPtr& album);
bool start_video_campaign(LabelGame& game, const VideoPtr& video);

// The month steps: new followers, the campaign's effect, and the campaign's count of months.
void MarketingDepartmentsUpdate(LabelGame& game);
void MarketingAction(LabelGame& game);
void MarketingPromoteAction(LabelGame& game);

}  // namespace label
