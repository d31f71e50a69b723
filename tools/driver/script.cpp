/*
 * Runs a small command language against a Player. A script goes line by line through split_words,
 * which keeps the quotes on quoted words, and the command's name and argument count then pick a
 * function from kCommands. That function receives the player, the words and the output stream in a
 * Call, and turns its arguments into text or numbers as it needs them. Failures travel as
 * exceptions, to which run_script adds the line before it stops. The quote function is the reverse
 * path, from a text to a word that take_quoted reads back.
 */
#include "driver/script.h"

#include <fmt/core.h>

#include <charconv>
#include <map>

#include "engine/strings.h"
#include "stages/stage.h"

namespace driver {
namespace {

// A quoted word keeps its quotes, which is how a caption differs from a name.
using Words = std::vector<std::string>;

// Expects `line` to start at the opening quote and moves it past the closing one. From `"a\"b" 5`
// it returns `"a"b"`, with the escape resolved and the outer quotes kept, and leaves ` 5` in
// `line`.
std::string take_quoted(std::string_view& line) {
  std::string word(1, '"');
  for (std::size_t at = 1; at < line.size(); ++at) {
    if (line[at] == '"') {
      line.remove_prefix(at + 1);
      return word + '"';
    }
    // A backslash that ends the line escapes nothing. It is kept as a character, and the loop then
    // ends at the unclosed quote.
    const bool escaped = line[at] == '\\' && at + 1 < line.size();
    // Stepping onto the escaped character here keeps an escaped quote from being taken for the
    // closing one.
    if (escaped) ++at;
    word += !escaped ? line[at] : line[at] == 'n' ? '\n' : line[at] == 't' ? '\t' : line[at];
  }
  // `line` is only shortened at a closing quote, so it is still whole here.
  throw PlayError("a quote is not closed");
}

// Splits on blanks outside quotes. A `#` starts a comment only where a word would begin, so `a#b`
// is one word and `a #b` is just `a`. A blank or commented line gives no words.
Words split_words(std::string_view line) {
  Words words;
  for (;;) {
    // find_first_not_of gives npos when only blanks are left, and remove_prefix may not go beyond
    // the end, hence the min.
    line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
    if (line.empty() || line.starts_with('#')) return words;
    if (line.starts_with('"')) {
      words.push_back(take_quoted(line));
    } else {
      // The word is copied into `words` first, and the copy's length then says how much to remove.
      // Without a later blank, substr takes the rest of the line.
      line.remove_prefix(words.emplace_back(line.substr(0, line.find_first_of(" \t\r"))).size());
    }
  }
}

// Removes just the outer quotes, so quotes that were escaped inside stay. The opening quote is
// test enough, because take_quoted returns no word without its closing one.
std::string text(const std::string& word) {
  if (!word.starts_with('"')) throw PlayError(word + " must stand in double quotes");
  return word.substr(1, word.size() - 2);
}

// The whole word has to be used up: `1.5` passes, while `1.5s` stops at the `s` and is refused.
// from_chars ignores the locale and takes neither a leading plus nor a quoted number.
double number(const std::string& word) {
  double value = 0;
  const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || stop != word.data() + word.size()) throw PlayError(word + " is not a number");
  return value;
}

// Holds references only and lasts for one command. Commands index `words` from 1 without a check,
// since their key in kCommands already fixed how many arguments there are.
struct Call {
  Player& player;
  const Words& words;  // the command first
  std::ostream& out;
};

// The quotes choose the condition: `"Done"` waits for a visible text, `Done` for a control that
// can be tapped. The word as written, quotes included, goes along as the second argument.
void await(const Call& call) {
  const std::string& wanted = call.words[1];
  const bool is_text = wanted.starts_with('"');
  call.player.wait_until([&] { return is_text ? call.player.sees(text(wanted)) : call.player.can_tap(wanted); },
                         wanted);
}

void cannot(const Call& call) {
  if (call.player.can_tap(call.words[1])) throw PlayError(call.words[1] + " can be tapped");
}

void print_place(const Call& call) {
  const auto [x, y] = call.player.reach(call.words[1]);
  call.out << x << ' ' << y << '\n';
}

void list_stages(const Call& call) {
  for (const auto& [name, stage] : stages::all_stages())
    call.out << fmt::format("{:28} {}\n", name, stage->description);
}

// By name and number of arguments.
const std::map<std::pair<std::string, std::size_t>, void (*)(const Call&)> kCommands{
    {{"screen", 0}, [](const Call& call) { call.out << call.player.screen(); }},
    {{"tap", 1}, [](const Call& call) { call.player.tap(call.words[1]); }},
    {{"doubletap", 1}, [](const Call& call) { call.player.double_tap(call.words[1]); }},
    {{"doubletap", 2}, [](const Call& call) { call.player.double_tap(call.words[1], number(call.words[2])); }},
    {{"type", 2}, [](const Call& call) { call.player.type(call.words[1], text(call.words[2])); }},
    {{"elides", 1}, [](const Call& call) { call.player.let_elide(text(call.words[1])); }},
    {{"paste", 2}, [](const Call& call) { call.player.paste(call.words[1], text(call.words[2])); }},
    {{"slide", 2}, [](const Call& call) { call.player.slide(call.words[1], number(call.words[2])); }},
    {{"drag", 3},
     [](const Call& call) { call.player.drag(call.words[1], number(call.words[2]), number(call.words[3])); }},
    {{"escape", 0}, [](const Call& call) { call.player.escape(); }},
    {{"key", 1}, [](const Call& call) { call.player.key(call.words[1]); }},
    {{"reach", 1}, [](const Call& call) { call.player.reach(call.words[1]); }},
    {{"seek", 1}, [](const Call& call) { call.player.can_tap(call.words[1]); }},
    {{"where", 1}, print_place},
    {{"cannot", 1}, cannot},
    {{"wait", 1}, [](const Call& call) { call.player.wait(number(call.words[1])); }},
    {{"await", 1}, await},
    {{"expect", 1}, [](const Call& call) { call.player.expect(text(call.words[1])); }},
    {{"absent", 1}, [](const Call& call) { call.player.absent(text(call.words[1])); }},
    {{"shot", 1}, [](const Call& call) { call.player.shot(call.words[1]); }},
    {{"stage", 1}, [](const Call& call) { call.player.stage(call.words[1]); }},
    {{"stages", 0}, list_stages},
    {{"restart", 0}, [](const Call& call) { call.player.restart(); }},
    {{"restart", 1}, [](const Call& call) { call.player.restart(app::parse_game(call.words[1])); }},
};

}  // namespace

// The declaration in the header gives this constant external linkage. Nothing ties the text to
// kCommands, so a new command has to be described here by hand.
const std::string_view kScriptHelp =
    "  screen              print the visible texts and the controls that can be used now\n"
    "  tap NAME            NAME is a caption in double quotes, or (the end of) a name that `screen` prints\n"
    "  doubletap NAME [SECONDS]\n"
    "                      two taps at one place, SECONDS apart on the game's clock with frames running between\n"
    "                      them; without SECONDS, in one frame\n"
    "  type NAME \"text\"    replace a field's text, one key at a time\n"
    "  paste NAME \"text\"   replace it through the clipboard, which a quoted \\n or \\t can reach\n"
    "  elides \"text\"      from now on a text that holds it may be cut off, as a long typed name is\n"
    "  slide NAME VALUE\n"
    "  drag NAME DX DY     press on a control, even one that ignores taps now, move DX DY pixels and lift\n"
    "  escape              press Escape, once it would not be ignored as a quick second press\n"
    "  key NAME            press Escape, Back, Return, Enter or Space at once\n"
    "  reach NAME          scroll to a control; `cannot NAME` fails if it could be tapped\n"
    "  seek NAME           scroll to a control or a list's row, if there is one\n"
    "  where NAME          print the pixel at which a control can be tapped\n"
    "  wait SECONDS        game time, not wall time\n"
    "  await \"text\"|NAME   wait until the text shows, or the control can be tapped\n"
    "  expect \"text\"       some visible text contains it; `absent \"text\"` is the opposite\n"
    "  shot FILE.png\n"
    "  stage NAME          jump to a prepared state; `stages` lists them\n"
    "  restart [GAME]      a new process's view of the same data folder, as `label` or `company`\n";

// Lines are parsed as they are reached, so a mistake further down shows only after the earlier
// commands have acted on the player.
void run_script(Player& player, const std::string& script, std::ostream& out,
                const std::function<void(const std::string&)>& after_shot) {
  int line_number = 0;
  for (const std::string& line : engine::split(script, '\n')) {
    // Counted before blank lines and comments are skipped, so that the number matches the script's
    // own lines.
    ++line_number;
    try {
      const Words words = split_words(line);
      if (words.empty()) continue;
      // An empty line has been skipped by now, so the subtraction can't wrap. `doubletap OK 0.5`
      // looks up the name with 2 arguments.
      const auto command = kCommands.find({words.front(), words.size() - 1});
      if (command == kCommands.end()) throw PlayError("no such command, or not with that many arguments");
      command->second({player, words, out});
      // Called after the command has returned without throwing; an exception from the callback is
      // reported with the line too.
      if (words.front() == "shot" && after_shot) after_shot(words[1]);
    } catch (const std::exception& error) {
      throw PlayError(fmt::format("line {}: {}: {}", line_number, line, error.what()));
    }
  }
}

// A newline must become `\n`, because run_script cuts the script at newlines before it looks at
// quotes. A tab can stay as it is, since take_quoted copies it.
std::string quote(std::string_view text) {
  std::string quoted(1, '"');
  for (const char character : text) {
    if (character == '"' || character == '\\' || character == '\n') quoted += '\\';
    quoted += character == '\n' ? 'n' : character;
  }
  return quoted + '"';
}

}  // namespace driver
