#include "common/score_protocol.h"

#include <fmt/core.h>

#include "engine/save_file.h"

namespace common {
namespace {

constexpr std::string_view kRoot = "/korvathstudio/Qvo/test/";

// By campaign and ranking.
constexpr std::array<std::array<std::string_view, 4>, kRankedCampaigns> kFirstPages{{
    {"Qvofree/gets2", "Qvofree/gets3", "Qvofree/gets4", "Qvo2020/gets5"},
    {"Qvo2020/Decade2_gets2", "Qvo2020/Decade2/gets3", "Qvo2020/Decade2/gets4", "Qvo2020/Decade2/gets5"},
    {"Qvo2020/Decade3_gets2", "Qvo2020/Decade3/gets3", "Qvo2020/Decade3/gets4", "Qvo2020/Decade3/gets5"},
}};
constexpr std::array<std::string_view, kRankedCampaigns> kUploads{"Qvofree/get2", "Qvo2020/Decade2get2",
                                                                  "Qvo2020/Decade3get2"};
constexpr std::array<EntryFields, 4> kFields{
    {{"aa", "bb", "cc"}, {"aa2", "bb2", "cc2"}, {"aa3", "bb3", "cc3"}, {"aa7", "bb7", "cc7"}}};

}  // namespace

std::string page_path(int campaign, Ranking ranking, int page) {
  const std::string suffix = page == 1 ? "" : fmt::format("_{}", ranking == Ranking::kLabels ? page - 1 : page);
  const auto& files = kFirstPages.at(static_cast<std::size_t>(campaign));
  return fmt::format("{}{}{}.php", kRoot, files.at(static_cast<std::size_t>(ranking)), suffix);
}

std::string upload_path(int campaign) {
  return fmt::format("{}{}.php", kRoot, kUploads.at(static_cast<std::size_t>(campaign)));
}

EntryFields fields_of(Ranking ranking) { return kFields.at(static_cast<std::size_t>(ranking)); }

std::string check_text(std::int64_t game_id, std::string_view label, std::int64_t score) {
  return fmt::format("{:016x}", engine::checksum(fmt::format("{}|{}|{}", game_id, label, score)));
}

}  // namespace common
