#include "label_main/screens/edition_offer.h"

namespace label {

EditionOffer::EditionOffer(LabelGame& game) : Controller("EditionOffer"), services_(game.services()) {
  bind("premium_go", &EditionOffer::premium_go);
  bind("premium_exit", [this] { premium.hide(); });
  store_link.set_shown(!services_.settings.store_page.empty());
}

void EditionOffer::count_month() {
  if (++premium_licz < 15) return;
  premium_licz = 0;
  // Without a store nothing can be bought, and an offer with only a close control would be noise.
  if (!services_.settings.store_page.empty()) premium.show();
}

void EditionOffer::premium_go() { services_.device.open_link(services_.settings.store_page); }

}  // namespace label
