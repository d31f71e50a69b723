#include "engine/save_file.h"

#include <gtest/gtest.h>

#include "engine/archive.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "fakes/fake_platform.h"

namespace engine {
namespace {

constexpr SaveFormat kFormat{"TESTSAVE", 2};

class SaveFile : public testing::Test {
 protected:
  SaveContent read_back(const std::string& bytes) {
    EXPECT_FALSE(replace_file(path, bytes));
    return read_save_file(path, kFormat);
  }
  std::string bytes_of(SaveFormat format) {
    EXPECT_FALSE(write_save_file(path, format, "payload"));
    return read_file(path).value_or("");
  }

  fakes::TemporaryFolder folder;
  std::filesystem::path path = folder.path() / "game";
};

TEST_F(SaveFile, SaysWhatIsWrong) {
  EXPECT_EQ(read_save_file(path, kFormat).status, SaveStatus::kMissing);
  EXPECT_EQ(read_save_file(folder.path(), kFormat).status, SaveStatus::kUnreadable);

  const std::string sound = bytes_of(kFormat);
  const std::pair<std::string, SaveStatus> cases[] = {
      {sound, SaveStatus::kOk},
      {bytes_of({"TESTSAVE", 1}), SaveStatus::kOk},
      {bytes_of({"TESTSAVE", 3}), SaveStatus::kNewer},
      {bytes_of({"OTHERONE", 2}), SaveStatus::kForeign},
      {"", SaveStatus::kEmpty},
      {sound + "x", SaveStatus::kDamaged},
  };
  for (const auto& [bytes, status] : cases) {
    const SaveContent content = read_back(bytes);
    EXPECT_EQ(content.status, status) << describe(status);
    EXPECT_EQ(content.payload(), status == SaveStatus::kOk ? "payload" : "");
  }
}

TEST_F(SaveFile, NoCutAndNoFlippedBitGoesUnnoticed) {
  const std::string sound = bytes_of(kFormat);
  for (std::size_t at = 1; at < sound.size(); ++at) {
    EXPECT_EQ(read_back(sound.substr(0, at)).status, SaveStatus::kCutShort) << at;
    std::string flipped = sound;
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << at % 8));
    EXPECT_NE(read_back(flipped).status, SaveStatus::kOk) << at;
  }
}

TEST_F(SaveFile, AFailedWriteIsReportedAndKeepsTheOldFile) {
  bytes_of(kFormat);
  std::filesystem::create_symlink("/dev/full", path.string() + ".tmp");
  EXPECT_EQ(write_save_file(path, kFormat, "newer"), std::errc::no_space_on_device);
  EXPECT_EQ(read_save_file(path, kFormat).payload(), "payload");
}

TEST(Archive, KeepsSharedObjectsSharedAndRefusesHalfAGraph) {
  using Graph = std::vector<std::shared_ptr<int>>;
  const auto shared = std::make_shared<int>(7);
  const std::string bytes = encode(Graph{shared, nullptr, shared});
  const Graph graph = decode<Graph>(bytes).value();
  EXPECT_EQ(graph[0], graph[2]);
  EXPECT_EQ(graph[1], nullptr);
  EXPECT_FALSE(decode<Graph>(bytes.substr(0, bytes.size() - 1)));
}

TEST_F(SaveFile, PreferencesSurviveARestartAndSkipBadLines) {
  ASSERT_FALSE(replace_file(path, "C4=0\nnonsense\nID=x\n"));
  Preferences(path).set("LastGame", -3);
  const Preferences preferences(path);
  EXPECT_TRUE(preferences.has("C4"));
  EXPECT_FALSE(preferences.has("ID"));
  EXPECT_EQ(preferences.get("LastGame"), -3);
}

TEST_F(SaveFile, APreferenceThatFailedToBeWrittenIsWrittenWhenSetAgain) {
  Preferences preferences(path);
  const std::filesystem::path draft = path.string() + ".tmp";
  std::filesystem::create_symlink("/dev/full", draft);
  EXPECT_FALSE(preferences.set("LastGame", 1));
  std::filesystem::remove(draft);
  EXPECT_TRUE(preferences.set("LastGame", 1));
  EXPECT_EQ(read_file(path), "LastGame=1\n");
}

}  // namespace
}  // namespace engine
