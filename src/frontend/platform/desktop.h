/*
 * Declares the desktop's side of the engine's device and advert interfaces, and where its data
 * goes by default.
 */
#pragma once

#include <filesystem>

#include "engine/platform.h"

namespace frontend {

class DesktopDevice final : public engine::Device {
 public:
  engine::NumberLocale number_locale() const override;
  std::string date_and_time() const override;
  int screen_height() const override;
  void open_link(const std::string& address) override;
  void log(std::string_view line) override;
  void quit() override;
};

// A caller that asks ready() first never gets as far as show().
class NoAdverts final : public engine::Adverts {
 public:
  bool ready() const override { return false; }
  void show() override {}
};

std::filesystem::path default_data_folder();

}  // namespace frontend
