#pragma once

#include <functional>
#include <optional>
#include <string>

#include "company_core/company_game.h"

// What the reader shows beside a message. Whatever has vanished since the message was written is left out.
namespace company {

struct MessageSender {
  std::string name;
  std::string image;
  int level = 0;
};

struct MessageLink {
  std::string text;
  std::string icon;  // under "message/"
  std::function<void()> open;
};

std::optional<MessageSender> sender_of(const GameManager& state, const Message& letter);
std::optional<MessageLink> first_link(CompanyGame& game, const Message& letter);
std::optional<MessageLink> second_link(CompanyGame& game, const Message& letter);

}  // namespace company
