/*
 * Fills its texts on construction; start then sets the timer that destroys the banner, so nobody
 * has to close it.
 */
#include "label_main/screens/event_banner.h"

namespace label {

EventBanner::EventBanner(std::string_view icon, std::string_view title, std::string_view detail)
    : Controller("EventBanner") {
  icon_.set(icon);
  title_.set(title);
  detail_.set(detail);
}

void EventBanner::start() {
  after(2.1, [this] { destroy(); });
}

}  // namespace label
