/*
 * Paints the sprites listed in two tables of paths and checks the pictures: that they exist, are
 * not blank, differ within a numbered run and come out the same on worker threads. The tables are
 * expanded into path strings by paths_of and paths_the_games_use, which feed the broad tests.
 * Other tests pin single rules, such as the fallback for a number outside its set. All of them run
 * in a fixture that turns any Qt message into a test failure.
 */
#include "frontend/art/sprites.h"

#include <gtest/gtest.h>

#include <QHash>

#include <future>
#include <vector>

namespace frontend::art {
namespace {

// A run of numbered pictures in one folder, with both ends included.
struct Range {
  const char* folder;
  int first;
  int last;
};

// Pictures known by name, as one list separated by commas with no spaces around them, since a
// space would become part of the path.
struct Named {
  const char* folder;
  const char* names;
};

// A folder whose numbers have gaps takes one row for each unbroken run: special/ has 1 to 5 and 7
// to 8, so 6 is no picture of its own.
constexpr Range kRanges[] = {
    {"covers/background/", 0, 159},
    {"covers/background/", 530, 555},
    {"covers/background/", 560, 575},
    {"covers/background/", 600, 615},
    {"covers/background/", 630, 645},
    {"covers/background/", 660, 675},
    {"covers/background/", 700, 714},
    {"CoverLegends/", 1, 24},
    {"Loga/", 1, 101},
    {"Avatar/", 1, 10},
    {"Avatar/Employers/", 1, 5},
    {"Managers/", 1, 6},
    {"star/", 0, 12},
    {"star/Reverse/", 0, 7},
    {"MusicGenre/", 1, 6},
    {"Kolory/", 1, 5},
    {"Kolory2/", 1, 5},
    {"DAW/", 1, 6},
    {"QV_Speciality/", 1, 4},
    {"special/", 1, 5},
    {"special/", 7, 8},
    {"Instruments/", 1, 5},
    {"Artysci/", 1, 2},
    {"director/skill1/", 1, 3},
    {"director/skill2/", 1, 2},
    {"VideoTypes/", 1, 5},
    {"patronage/", 0, 6},
    {"SocialMedia/", 1, 4},
    {"Personal/", 1, 3},
    {"Awards/", 1, 3},
    {"pegi/", 1, 5},
    {"games_types/", 1, 14},
};

constexpr Named kNamed[] = {
    {"Avatar/Employers/", "none"},
    {"Instruments/", "empty"},
    {"Artysci/", "10754"},
    {"awards/", "E3,Gamescom,BAFTA"},
    {"Backgrounds/", "1,3"},
    {"icons/", "yes,no"},
    {"Technology/",
     "managmentOffice,officce,cd,stream,artysta,music-studio-clipart,thUP,thDOWN,in-progress,cancel,"
     "next,next2,back,back2,ok,ok3,managment,marketing,programing,graphic,projekt,no_icon"},
    {"covers/headers/", "PC,MOBILE,XBOX360,XBOX ONE,PS3,PS4,NONE"},
    {"platforms/", "PC,MOBILE,XBOX360,XBOXONE,PS3,PS4"},
    {"license/", "nba,nfl,uefa,f1,olympics,boxing,tennis"},
    {"message/",
     "technology,game,brand,credit,test,employer,cash,hr,programmer,designer,marketing,projektant,company,"
     "director,help,time,muzyk,E3,Gamescom,BAFTA"},
    {"app/", "label,company"},
};

// The last number is included, so star/ with 0 to 12 gives 13 paths.
QStringList paths_of(const Range& range) {
  QStringList paths;
  for (int number = range.first; number <= range.last; ++number) paths << range.folder + QString::number(number);
  return paths;
}

QStringList paths_the_games_use() {
  QStringList paths;
  for (const Range& range : kRanges) paths << paths_of(range);
  for (const Named& named : kNamed) {
    for (const QString& name : QString(named.names).split(',')) paths << named.folder + name;
  }
  return paths;
}

template <typename Predicate>
int count_pixels(const QImage& image, Predicate matches) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += matches(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

// A misspelt icon name or a malformed outline is only a warning in the game.
class Sprites : public testing::Test {
  void SetUp() override {
    // The handler is global to the process, so it also hears messages from worker threads. It has
    // to be a lambda without captures, because Qt takes a plain function pointer. The handler it
    // replaces is kept for TearDown to put back, or later tests would report through this one.
    previous_ = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { ADD_FAILURE() << text.toStdString(); });
  }
  void TearDown() override { qInstallMessageHandler(previous_); }

  QtMessageHandler previous_ = nullptr;
};

TEST_F(Sprites, EveryPathTheGamesUsePaintsAPicture) {
  for (const QString& path : paths_the_games_use()) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_TRUE(has_sprite(path));
    // The width follows the sprite's own proportions at a height of 32, so an aspect of 1.5 gives
    // 48 x 32.
    const QSize size(qRound(32 * sprite_aspect(path)), 32);
    const QImage image = paint_sprite(path, size);
    // This stops the test on a wrong size, before the corner pixel is read below.
    ASSERT_EQ(image.size(), size);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // More than 50 pixels must differ from the top left one, which an empty or evenly filled image
    // cannot achieve.
    EXPECT_GT(count_pixels(image, [&](QRgb pixel) { return pixel != image.pixel(0, 0); }), 50);
    // Covers and backgrounds must be opaque over their whole area, with a small tolerance in
    // alpha. Ignoring case brings in CoverLegends/ as well as covers/.
    if (path.startsWith("cover", Qt::CaseInsensitive) || path.startsWith("Backgrounds")) {
      EXPECT_EQ(count_pixels(image, [](QRgb pixel) { return qAlpha(pixel) < 250; }), 0);
    }
  }
}

// The first screen's sprites are painted on worker threads, several at once, and must come out as on the main thread.
TEST_F(Sprites, WorkerThreadsPaintTheSamePictures) {
  const QStringList paths = paths_the_games_use();
  std::vector<QImage> here;
  // The reference pictures are finished on this thread before any worker starts.
  for (const QString& path : paths) here.push_back(paint_sprite(path, {40, 30}));

  constexpr qsizetype kWorkers = 4;
  std::vector<std::future<std::vector<QImage>>> workers;
  for (qsizetype worker = 0; worker < kWorkers; ++worker) {
    // The async policy forces real threads; the default one might run the work lazily in get. The
    // paths are shared by reference, which holds because they outlive the futures and nobody
    // changes them.
    workers.push_back(std::async(std::launch::async, [&paths, worker] {
      std::vector<QImage> painted;
      for (qsizetype i = worker; i < paths.size(); i += kWorkers) painted.push_back(paint_sprite(paths[i], {40, 30}));
      return painted;
    }));
  }
  for (qsizetype worker = 0; worker < kWorkers; ++worker) {
    const std::vector<QImage> painted = workers[worker].get();
    for (std::size_t i = 0; i < painted.size(); ++i) {
      // Undoes the interleaving: worker 2 took paths 2, 6, 10 and so on, so its picture with i = 2
      // belongs to index 2 + 2 * 4 = 10.
      const qsizetype index = worker + static_cast<qsizetype>(i) * kWorkers;
      EXPECT_EQ(painted[i], here[index]) << paths[index].toStdString();
    }
  }
}

TEST_F(Sprites, AnUnknownPathOrAnEmptySizeGivesNoImage) {
  for (const char* path : {"", "star/", "star/x", "Nothing/1"}) {
    EXPECT_FALSE(has_sprite(path)) << path;
    EXPECT_TRUE(paint_sprite(path, {32, 32}).isNull()) << path;
  }
  EXPECT_TRUE(paint_sprite("Loga/1", {0, 32}).isNull());
  // A default QSize is -1 x -1, so this covers a negative size next to the zero width above.
  EXPECT_TRUE(paint_sprite("Loga/1", {}).isNull());
}

// Numbers that a save file gives may lie anywhere.
TEST_F(Sprites, ANumberOutsideItsSetPaintsTheSetsLowest) {
  // Both sides of a set are tried, as well as the gaps inside it: special/6 lies between two runs
  // and background 160 just behind the first one. The last case uses the smallest 64-bit number
  // and a folder in different case.
  const std::pair<const char*, const char*> cases[] = {
      {"star/-1", "star/0"},
      {"star/13", "star/0"},
      {"Loga/0", "Loga/1"},
      {"covers/background/-3", "covers/background/0"},
      {"special/6", "special/1"},
      {"covers/background/160", "covers/background/0"},
      {"Star/-9223372036854775808", "star/0"},
  };
  for (const auto& [outside, lowest] : cases) {
    EXPECT_TRUE(has_sprite(outside)) << outside;
    EXPECT_EQ(paint_sprite(outside, {32, 32}), paint_sprite(lowest, {32, 32})) << outside;
  }
}

TEST_F(Sprites, NoTwoOfANumberedSetAreAlike) {
  for (const Range& range : kRanges) {
    // Starts empty for each row of the table, so pictures are compared within one run and not
    // across runs or folders.
    QHash<size_t, QString> seen;
    for (const QString& path : paths_of(range)) {
      const QImage image = paint_sprite(path, {32, 32});
      const size_t hash = qHashBits(image.constBits(), image.sizeInBytes());
      EXPECT_FALSE(seen.contains(hash)) << path.toStdString() << " repeats " << seen.value(hash).toStdString();
      seen.insert(hash, path);
    }
  }
}

TEST_F(Sprites, ARatingLightsThatManyStarsFromTheLeft) {
  for (int rating = 0; rating <= 10; ++rating) {
    const QImage strip = paint_sprite("star/" + QString::number(rating), {200, 20});
    for (int star = 0; star < 10; ++star) {
      // Each star has a cell 20 pixels wide, and its centre is probed for the exact lit colour.
      // With a rating of 3, the probes at x = 10, 30 and 50 must match and the one at 70 must not.
      EXPECT_EQ(strip.pixel(10 + 20 * star, 10) == 0xFFFFC53D, star < rating) << star << " of " << rating;
    }
  }
}

}  // namespace
}  // namespace frontend::art
