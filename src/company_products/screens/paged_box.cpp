/*
 * Pages through a game's platforms by slot number, which the arrows change and show_slot draws.
 */
#include "company_products/screens/paged_box.h"

#include <algorithm>

namespace company {

PagedBox::PagedBox(Group* owner, std::string name, AtFirst at_first)
    : Group(owner, std::move(name)), at_first_(at_first) {
  // With three platforms, next on slot 2 gives (2 + 1) % 3 = 0. Back on slot 0 gives 2 with kWrap
  // and 0 with kStay.
  bind("click_internal_next", [this] { show_slot((step6_select + 1) % platform_count_); });
  bind("click_internal_back", [this, at_first] {
    show_slot(step6_select > 0 ? step6_select - 1 : at_first == kWrap ? platform_count_ - 1 : 0);
  });
}

void PagedBox::set(const GameManager& state, const Game& title) {
  platforms_ = title.platforms_array;
  // Platforms count up to the first kNoPlatform. A game without any still counts as one, since the
  // next arrow divides by this number.
  platform_count_ = std::max(1, static_cast<int>(std::ranges::find(platforms_, kNoPlatform) - platforms_.begin()));
  arrows.set_interactable(platform_count_ > 1);
  box.set(state, title);
  show_slot(0);
}

void PagedBox::show_slot(int slot) {
  step6_select = slot;
  box.set_platform(platforms_.at(static_cast<std::size_t>(slot)));
  back_arrow.set_interactable(platform_count_ > 1 && (slot > 0 || at_first_ == kWrap));
}

}  // namespace company
