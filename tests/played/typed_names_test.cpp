#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>

#include "common/score_protocol.h"
#include "engine/strings.h"
#include "frontend/bridge/widget_proxy.h"
#include "played/played_company.h"

namespace {

const std::string kWide = std::string(30, 'W');
const std::string kMarkup = "<b>x</b> &amp; %1 %s {0}";
const std::string kFromTheRight = "\u05E9\u05DC\u05D5\u05DD Records";

std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int time = 0; time < times; ++time) text += piece;
  return text;
}

// Joins its pieces by appending: the optimiser of g++ 12 takes strings moved through operator+ in a table for
// reads out of bounds.
std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string zalgo(int marks) { return joined({"Z", repeated("\u0336", marks)}); }

// What a player types or pastes into a name field, and what the field then shows and keeps.
struct Hostile {
  std::string what;
  std::string entered;
  bool pasted;
  std::string kept;
};

// Whether any font on this machine, the game's or another, has a picture of the character.
bool some_font_draws(char32_t character) {
  return std::ranges::any_of(QFontDatabase::families(), [&](const QString& family) {
    return QRawFont::fromFont(QFont(family)).supportsCharacter(character);
  });
}

// A character that no installed font has, found when the test runs, since a desktop may have a font for nearly any
// script: of Egyptian hieroglyphs, cuneiform, Linear B, Tangut, or a private use plane.
std::string undrawn_character() {
  for (const char32_t candidate :
       {U'\U00013000', U'\U00012000', U'\U00010000', U'\U00017000', U'\U000F0001', U'\U00100001'}) {
    if (!some_font_draws(candidate)) return QString::fromUcs4(&candidate, 1).toStdString();
  }
  ADD_FAILURE() << "every character tried is drawn by some installed font";
  return {};
}

const std::vector<Hostile>& hostile_texts() {
  static const std::string undrawn = undrawn_character();
  // Han stands where a font has it, as on a desktop with a CJK font, and is dropped where none has.
  static const std::string han = repeated("漢", 30);
  static const std::vector<Hostile> texts{
      {"the widest letters, as many as fit", kWide, false, kWide},
      {"one letter more", joined({kWide, "W"}), false, kWide},
      {"Cyrillic", repeated("Ж", 30), false, repeated("Ж", 30)},
      {"Han", han, true, some_font_draws(U'漢') ? han : ""},
      // Letters that no font draws would stand as empty boxes or vanish.
      {"letters that no font draws", repeated(undrawn, 30), true, ""},
      {"emoji", repeated("🎸", 30), false, repeated("🎸", 30)},
      {"an emoji of five characters cut", joined({std::string(27, 'a'), "👨\u200D👩\u200D👧"}), true,
       std::string(27, 'a')},
      {"only blanks", "   ", false, "   "},
      {"blanks around", "  Nova Quill  ", false, "  Nova Quill  "},
      {"line breaks and a tab", "Nova\r\nQuill\tRecords\n", true, "Nova Quill Records "},
      {"control characters", "\a\x1B[31mred\x7F", true, "[31mred"},
      {"a right-to-left override", "\u202Eevil\u202C gnp.exe", true, "evil gnp.exe"},
      {"isolates and marks", joined({"\u2067", kFromTheRight, "\u2069\u200F!"}), true, joined({kFromTheRight, "!"})},
      {"letters from the right", kFromTheRight, false, kFromTheRight},
      {"fifty stacked accents", zalgo(50), false, zalgo(4)},
      {"a zero-width blank only", "\u200B", true, ""},
      {"markup and placeholders", kMarkup, false, kMarkup},
      {"a character that no font draws", joined({"Nova ", undrawn, "Quill"}), false, "Nova Quill"},
  };
  return texts;
}

// Types or pastes every hostile text into the field, and checks what it then holds.
void enter_each(driver::Player& player, const std::string& field) {
  for (const Hostile& text : hostile_texts()) {
    SCOPED_TRACE(field + ": " + text.what);
    if (text.pasted) {
      player.paste(field, text.entered);
    } else {
      player.type(field, text.entered);
    }
    const std::vector<driver::Control> controls = player.controls();
    const auto control = std::ranges::find_if(controls, [&](const auto& each) { return each.name.ends_with(field); });
    ASSERT_NE(control, controls.end());
    EXPECT_EQ(control->caption, text.kept);
  }
  // Half of a character, which a paste may carry, is no letter.
  QGuiApplication::clipboard()->setText(QString("Nova") + QChar(0xD800) + "Quill" + QChar(0xDC00));
  player.paste(field);
  EXPECT_TRUE(player.sees("NovaQuill")) << field;
}

// The front end lets marks, format characters and blanks into a name by Qt's categories, and the field and the server
// then read them from the engine's table: the two agree on every character that Qt knows.
TEST(TypedNames, TheEngineKnowsTheCategoriesOfQt) {
  const auto of_qt = [](char32_t code) {
    switch (QChar::category(code)) {
      case QChar::Other_Control:
        return engine::Category::kControl;
      case QChar::Other_Format:
        return engine::Category::kFormat;
      case QChar::Mark_NonSpacing:
        return engine::Category::kNonspacingMark;
      case QChar::Mark_SpacingCombining:
        return engine::Category::kSpacingMark;
      case QChar::Mark_Enclosing:
        return engine::Category::kEnclosingMark;
      case QChar::Separator_Space:
        return engine::Category::kSpaceSeparator;
      case QChar::Separator_Line:
        return engine::Category::kLineSeparator;
      case QChar::Separator_Paragraph:
        return engine::Category::kParagraphSeparator;
      default:
        return engine::Category::kOther;
    }
  };
  std::vector<char32_t> differing;
  for (char32_t code = 0; code <= 0x10FFFF; ++code) {
    // A character that Qt does not know yet may be one of a newer Unicode.
    if (QChar::unicodeVersion(code) != QChar::Unicode_Unassigned && engine::category_of(code) != of_qt(code)) {
      differing.push_back(code);
    }
  }
  EXPECT_THAT(differing, testing::IsEmpty());
}

// Long names are elided where a surface shows them on one line; nothing else may go wrong with them.
// From the wizard's studio name to the CEO page.
constexpr const char* kThroughTheWizard = R"(
  tap "NEXT"
  tap "NEXT"
  tap "NEXT"
  tap "FINISH"
  wait 2.2
  await "Available points"
)";

void expect_sound_layout(driver::Player& player) { EXPECT_THAT(player.layout_faults(), testing::IsEmpty()); }

TEST(TypedNames, EveryFieldOfTheLabelGameKeepsWhatShowsOfAHostileText) {
  driver::Player player;
  player.play("tap \"NEW GAME\" \n wait 1.6 \n tap campaings_1 \n wait 1.1");
  enter_each(player, "input");
  enter_each(player, "input_studio");
  player.play(kThroughTheWizard);
  enter_each(player, "CeoName");

  player.stage("auctions");
  player.play(R"(
    wait 1
    tap open_auctions
    tap "BUY"
    wait 8
    tap open_auctions
    tap "YOUR OWN STAR"
    wait 0.5
    tap CreateProducer
    wait 3
  )");
  enter_each(player, "ArtistNameInput");
}

using TypedCompanyNames = company::PlayedCompany;

TEST_F(TypedCompanyNames, EveryFieldOfTheCompanyGameKeepsWhatShowsOfAHostileText) {
  player.play("restart company \n tap \"WOLNA GRA\"");
  enter_each(player, "name");
  player.stage("grown-company");
  close_popups();
  player.play("tap \"ZESPOŁY\" \n tap \"NOWY ZESPÓŁ\"");
  enter_each(player, "team_name");
  player.escape_to("click_new_round");
  player.play("tap \"MARKI\" \n tap \"NOWA MARKA\"");
  enter_each(player, "brand_name");
  player.escape_to("click_new_round");
  player.play("tap \"PRODUKCJA\" \n tap \"NOWA GRA\" \n tap \"DALEJ\"");
  enter_each(player, "title");
}

// A name in a script from the right keeps its place in the text around it, which reads from the left as ever.
TEST(TypedNames, ANameFromTheRightLeavesTheTextAroundItInItsOrder) {
  driver::Player player;
  player.play("tap \"NEW GAME\" \n wait 1.6 \n tap campaings_1 \n wait 1.1");
  player.type("input", kFromTheRight);
  player.play(
      "tap \"NEXT\" \n tap \"NEXT\" \n tap \"NEXT\" \n tap \"FINISH\" \n wait 2.2 \n await \"Available points\"");
  const std::vector<std::string> texts = player.texts();
  const auto heading = std::ranges::find_if(texts, [](const std::string& text) { return text.ends_with("CEO"); });
  ASSERT_NE(heading, texts.end());
  // Laid out as a text item lays it out, in the direction that its letters give it.
  const QString shown = QString::fromStdString(*heading).replace('\n', QChar::LineSeparator);
  QTextLayout layout(shown);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  EXPECT_LT(line.cursorToX(shown.indexOf(QChar(0x05E9))), line.cursorToX(shown.indexOf("Records"))) << *heading;
}

// A name that a save or a peer brought, which no field refused, cannot turn the words after it around either.
TEST(TypedNames, NoNameTurnsTheTextAfterItAround) {
  for (const char* name : {"\u202Eevil", "\u202Bevil 5", "\u2067evil 5", "\u202D\u05E9\u05DC evil"}) {
    const QString shown = frontend::from_the_left(QString(name) + " signed");
    QTextLayout layout(shown);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Where the text begins or turns, a place lies at both ends of a run: these lie inside words.
    const auto x = [&](const char* letters) { return line.cursorToX(shown.indexOf(letters)); };
    EXPECT_LT(x("vil"), x("il")) << name;
    EXPECT_LT(x("il"), x("gned")) << name;
  }
}

// Names made through the real fields show as they were typed, and a save gives them back byte for byte.
TEST(TypedNames, ALabelsNamesShowAsTypedAndComeBackFromItsSave) {
  driver::Player player;
  const std::string ceo = kMarkup + " " + "\u05E9\u05DC\u05D5\u05DD";
  player.let_elide(kWide);
  player.play("tap \"NEW GAME\" \n wait 1.6 \n tap campaings_1 \n wait 1.1");
  player.type("input", kWide);
  player.paste("input_studio", "\u202E" + repeated("Ж", 31));
  player.play(kThroughTheWizard);
  player.expect(kWide + " \nCEO");
  expect_sound_layout(player);
  player.type("CeoName", ceo);
  player.play(R"(
    slide PersonalNegotiate 10
    slide PersonalMarketing 10
    tap TutorialStart
    tap "NEXT"
    await "NEXT ROUND"
  )");
  label::QV_GameManager& state = player.label().state;
  EXPECT_EQ(state.wytwornia.name, kWide);
  EXPECT_EQ(state.wytwornia.studioname, repeated("Ж", 30));
  EXPECT_EQ(state.ceo.name, ceo);
  EXPECT_TRUE(common::is_printable(state.wytwornia.studioname));

  player.play("tap ExitPanelOn \n wait 0.5 \n tap ExitPanelSave \n wait 2 \n tap choose[1] \n tap ExitPanelOFF");
  player.restart();
  player.play("tap \"LOAD\" \n wait 2");
  player.expect(kWide);
  expect_sound_layout(player);
  player.play("tap choose[1] \n await \"NEXT ROUND\"");
  const label::QV_GameManager& loaded = player.label().state;
  EXPECT_EQ(std::tuple(loaded.wytwornia.name, loaded.wytwornia.studioname, loaded.ceo.name),
            std::tuple(kWide, repeated("Ж", 30), ceo));
}

TEST_F(TypedCompanyNames, ACompanysNamesShowAsTypedAndComeBackFromItsSave) {
  const std::string company = repeated("Ж", 30);
  const std::string team = repeated("🎮", 30);
  player.let_elide(company);
  player.let_elide(team);
  player.play("restart company \n tap \"WOLNA GRA\"");
  player.type("name", company);
  player.play("tap CreateGame \n await \"Kapitał początkowy:\"");
  close_popups();
  player.expect(company);
  expect_sound_layout(player);
  player.play("tap \"ZESPOŁY\" \n tap \"NOWY ZESPÓŁ\"");
  player.type("team_name", team);
  player.tap("\"ZAPISZ ZESPÓŁ\"");
  player.expect(team);
  expect_sound_layout(player);
  player.play("tap \"MARKI\" \n tap \"NOWA MARKA\"");
  player.type("brand_name", kMarkup);
  player.play("tap next \n tap next \n tap next \n tap \"STWÓRZ MARKĘ\"");
  player.expect(kMarkup);
  expect_sound_layout(player);
  EXPECT_EQ(state().my_company().name, company);
  ASSERT_EQ(state().my_teams.size(), 1);
  EXPECT_EQ(state().my_teams.nth(0)->name, team);
  ASSERT_EQ(state().my_brands.size(), 1);
  EXPECT_EQ(state().my_brands.nth(0)->name, kMarkup);

  player.play("tap menu \n tap SaveGame \n tap SAVE[0] \n escape");
  player.play("restart \n tap wczytaj_gre");
  player.expect(company);
  expect_sound_layout(player);
  player.play("tap SAVE[0] \n await \"Kapitał\"");
  EXPECT_EQ(std::tuple(state().my_company().name, state().my_teams.nth(0)->name, state().my_brands.nth(0)->name),
            std::tuple(company, team, kMarkup));
}

}  // namespace
