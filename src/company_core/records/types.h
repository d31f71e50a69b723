#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "common/employers.h"
#include "engine/dictionary.h"

namespace company {

using Money = std::int64_t;
using Count = std::int64_t;  // copies and fans
using common::Employers;

// Records keyed by their id. One record may sit in several tables at once.
template <class Record>
using Table = engine::Dictionary<std::shared_ptr<Record>>;

inline constexpr std::string_view waluta = "$";  // currency sign
inline constexpr int kMaxLevel = 10;

struct GameManager;

}  // namespace company
