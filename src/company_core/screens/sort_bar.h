#pragma once

#include <functional>
#include <memory>
#include <string>

#include "company_core/records/sorting.h"
#include "engine/widget.h"

namespace company {

// Binds the handler of a sort bar, which after each sort tells the bar the key and the direction that `toggle` gave.
// The order of key `reversed` runs against the toggle.
inline engine::Handler& bind_sort(engine::Group& owner, std::string name, const SortToggle& toggle,
                                  std::function<void(int)> sort, int reversed = -1) {
  auto bound = std::make_shared<engine::Handler*>(nullptr);
  engine::Handler& handler =
      owner.bind(std::move(name), [bound, &toggle, sort = std::move(sort), reversed](int column) {
        sort(column);
        (*bound)->show_choice(column, toggle.last_descending() != (column == reversed));
      });
  *bound = &handler;
  return handler;
}

}  // namespace company
