/*
 * Puts a text either in the single InfoPanel request, where a later one replaces it, or in
 * Messages under a fresh id.
 */
#include "label_core/label_game.h"

#include <utility>

namespace label {

void LabelGame::show_message(std::string text) { requests.InfoPanel = {.create = true, .text = std::move(text)}; }

void LabelGame::post(std::string header, std::string text) {
  const int id = next_id();
  state.Messages.set(id, QV_Message{.header = std::move(header), .message = std::move(text), .id = id});
}

}  // namespace label
