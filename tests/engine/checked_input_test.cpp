/*
 * Encodes small graphs of records, damages them, and expects decode to refuse what breaks a rule
 * and to accept the rest. A record's serialize member serves writing and reading alike, so the
 * order of its arguments is the order of the bytes. Damage comes in two ways: patched changes
 * bytes at fixed offsets, which shift when Graph or a record in it changes, while the tests on
 * Links change the objects before they are encoded. The last test turns to save files and their
 * size limit.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/archive.h"
#include "engine/dictionary.h"
#include "engine/files.h"
#include "engine/save_file.h"
#include "fakes/fake_platform.h"

namespace engine {
namespace {

struct Tag {
  std::int32_t number = 0;
  template <class A>
  void serialize(A& a) {
    a(number);
  }
};

struct Name {
  std::string text;
  template <class A>
  void serialize(A& a) {
    a(text);
  }
};

struct Graph {
  std::shared_ptr<Tag> tag;
  std::shared_ptr<Tag> same_tag;
  std::shared_ptr<Name> name;
  bool flag = false;
  std::array<bool, 2> flags{};
  std::vector<std::int32_t> numbers;
  std::vector<Name> names;

  template <class A>
  void serialize(A& a) {
    a(tag, same_tag, name, flag, flags, numbers, names);
  }
};

std::string sound_bytes() {
  const auto tag = std::make_shared<Tag>(Tag{9});
  return encode(Graph{.tag = tag,
                      .same_tag = tag,
                      .name = std::make_shared<Name>(Name{"ab"}),
                      .flag = true,
                      .flags = {false, true},
                      .numbers = {1, 2, 3},
                      .names = {{"c"}}});
}

// The bytes with `width` of them at `at` replaced by a little-endian number, where `was` stood.
std::string patched(std::size_t at, std::size_t width, std::uint64_t was, std::uint64_t now) {
  std::string bytes = sound_bytes();
  std::uint64_t found = 0;
  for (std::size_t index = 0; index < width; ++index) {
    // The old byte is collected before the next line overwrites it. The cast to unsigned char
    // keeps a byte of 0x80 or more from being widened with its sign.
    found |= std::uint64_t{static_cast<unsigned char>(bytes.at(at + index))} << (8 * index);
    bytes[at + index] = static_cast<char>(now >> (8 * index));
  }
  EXPECT_EQ(found, was) << "the layout of the test's graph has changed at " << at;
  return bytes;
}

TEST(CheckedInput, ReadsWhatWasWrittenAndSharesWhatWasShared) {
  const Graph graph = decode<Graph>(sound_bytes()).value();
  EXPECT_EQ(graph.tag, graph.same_tag);
  EXPECT_EQ(graph.tag->number, 9);
  EXPECT_EQ(graph.name->text, "ab");
  EXPECT_TRUE(graph.flag);
  EXPECT_EQ(graph.flags, (std::array{false, true}));
  EXPECT_EQ(graph.numbers, (std::vector{1, 2, 3}));
  EXPECT_EQ(graph.names.at(0).text, "c");
  // The leading 0 stands for big-endian order, so the bytes 0 0 0 7 read as 7. The length is given
  // because the literal holds zeros.
  EXPECT_EQ(decode<std::int32_t>(std::string("\0\0\0\0\7", 5)), 7) << "written on a big-endian machine";
}

TEST(CheckedInput, RefusesWhatNoWriterMakes) {
  // The layout: the byte order; the tag, with its number; the same tag again; the name, with its text "ab"; the flag;
  // the two flags; three numbers; one name, "c".
  constexpr std::uint64_t kFirst = 0x8000'0000;
  const std::string sound = sound_bytes();
  // The sum is 1 for the byte order, 8 for the tag, 4 for the same tag, 4 + 8 + 2 for the name, 1
  // + 2 for the flags, 8 + 12 for the numbers and 8 + 8 + 1 for the names.
  ASSERT_EQ(sound.size(), 67U);
  // A reference takes four bytes: the top bit, kFirst, says that the record itself follows, and
  // the rest is its number, here 1 for the tag and 2 for the name. Counts take eight bytes. A
  // count of 2^33 cut to 32 bits would be 0 and pass for an empty list, so it has to be judged at
  // full width.
  const std::pair<const char*, std::string> cases[] = {
      {"a pointer to a record of another type", patched(9, 4, 1, 2)},
      {"a pointer to a record not yet read", patched(9, 4, 1, 3)},
      {"a record given twice", patched(13, 4, kFirst | 2, kFirst | 1)},
      {"a record numbered 0", patched(13, 4, kFirst | 2, kFirst)},
      {"a boolean of 5", patched(27, 1, 1, 5)},
      {"a boolean of 2 in an array", patched(29, 1, 1, 2)},
      {"a byte order of 7", patched(0, 1, 1, 7)},
      {"a list of 2^33 numbers", patched(30, 8, 3, std::uint64_t{1} << 33)},
      {"a list of more records than are there", patched(50, 8, 1, 2)},
      {"a text longer than the bytes left", patched(58, 8, 1, 9)},
      {"a byte after the graph", sound + '\0'},
      {"a graph cut short", sound.substr(0, sound.size() - 1)},
  };
  for (const auto& [what, bytes] : cases) EXPECT_FALSE(decode<Graph>(bytes)) << what;
}

TEST(CheckedInput, AllowsNoCountBeyondTheBytesLeft) {
  // The count fills bytes 1 to 8, low byte first, and three bytes follow it. So 3 passes and 4
  // does not, and a single element fails once read_count is told that it takes four bytes.
  std::string bytes = encode(std::uint64_t{3}) + "abc";
  EXPECT_EQ(CheckedInput(bytes).read_count(), 3U);
  bytes[1] = 4;
  EXPECT_THROW(CheckedInput(bytes).read_count(), BrokenGraph);
  bytes[1] = 1;
  EXPECT_THROW(CheckedInput(bytes).read_count(4), BrokenGraph) << "one element of four bytes in three";
}

struct Note {
  int id = 0;
  template <class A>
  void serialize(A& a) {
    a(id);
  }
};

// A record that may stand in for a missing one: it is a placeholder while it has no name.
struct Part {
  int id = 0;
  std::shared_ptr<Name> name;
  template <class A>
  void serialize(A& a) {
    a(id, unless_placeholder(name));
  }
};

struct Links {
  std::shared_ptr<Tag> plain;
  std::shared_ptr<Tag> optional;
  bool flagged = false;
  std::shared_ptr<Tag> while_flagged;
  std::shared_ptr<Part> any_part;   // may be a placeholder
  std::shared_ptr<Part> real_part;  // may not
  Dictionary<std::shared_ptr<Part>> parts;
  Dictionary<Note> notes;

  template <class A>
  void serialize(A& a) {
    // A bare link must be set. The wrappers loosen that: optional_link allows null, link_if allows
    // it while the flag is false, and may_be_placeholder admits a Part without a name, though
    // still not null.
    a(plain, optional_link(optional), flagged, link_if(flagged, while_flagged), may_be_placeholder(any_part), real_part,
      parts, notes);
  }
};

Links sound_links() {
  // The member optional stays unset. The first Part has no name and so is a placeholder; the
  // second has an empty Name, which is set and makes it a real one.
  Links links{.plain = std::make_shared<Tag>(),
              .flagged = true,
              .while_flagged = std::make_shared<Tag>(),
              .any_part = std::make_shared<Part>(),
              .real_part = std::make_shared<Part>(Part{.id = 4, .name = std::make_shared<Name>()})};
  // The dictionary shares this record with real_part, so a change made through either shows in
  // both.
  links.parts.set(4, links.real_part);
  links.notes.set(2, Note{2});
  return links;
}

// Whatever a record's serialize() does not say may be unset must be set, and a dictionary keeps each record under its
// own id, once: the rules reach both without a check.
TEST(CheckedInput, RefusesAnUnsetLinkOrAWronglyKeptRecordUnlessItsRecordAllowsIt) {
  const std::pair<const char*, void (*)(Links&)> allowed[] = {
      {"a sound graph", [](Links&) {}},
      {"an optional link unset", [](Links& links) { links.optional = nullptr; }},
      {"a flagged link unset while its flag is not",
       [](Links& links) {
         links.flagged = false;
         links.while_flagged = nullptr;
       }},
      {"a real record where a placeholder may stand", [](Links& links) { links.any_part = links.real_part; }},
  };
  for (const auto& [what, change] : allowed) {
    Links links = sound_links();
    change(links);
    EXPECT_TRUE(decode<Links>(encode(links))) << what;
  }
  // These graphs are encoded as they are, and the refusal is expected of decode. Where real_part
  // becomes any_part, the placeholder is first read where it may stand, so a later reference to it
  // has to be checked too.
  const std::pair<const char*, void (*)(Links&)> refused[] = {
      {"a plain link unset", [](Links& links) { links.plain = nullptr; }},
      {"a flagged link unset while its flag is", [](Links& links) { links.while_flagged = nullptr; }},
      {"a placeholder unset", [](Links& links) { links.any_part = nullptr; }},
      {"a placeholder where none may stand", [](Links& links) { links.real_part->name = nullptr; }},
      {"a placeholder named again where none may stand", [](Links& links) { links.real_part = links.any_part; }},
      {"a record kept under another id", [](Links& links) { links.real_part->id = 5; }},
      {"a value kept under another id", [](Links& links) { links.notes.set(3, Note{2}); }},
  };
  for (const auto& [what, change] : refused) {
    Links links = sound_links();
    change(links);
    EXPECT_FALSE(decode<Links>(encode(links))) << what;
  }
}

TEST(CheckedInput, RefusesAnIdThatADictionaryKeepsTwice) {
  Dictionary<Note> notes;
  notes.set(1, Note{1});
  notes.set(2, Note{2});
  std::string bytes = encode(notes);
  ASSERT_TRUE(decode<Dictionary<Note>>(bytes));
  // The byte order, the count, then each id and the record's own id.
  bytes[1 + 8 + 8] = 1;
  // Index 17 is the low byte of the second entry's id, and 21 that of the record's own id. Both
  // become 1, so the refusal is due to the repeated id and not to an id that disagrees with its
  // record.
  bytes[1 + 8 + 8 + 4] = 1;
  EXPECT_FALSE(decode<Dictionary<Note>>(bytes));
}

// What the sweep of the saves damages.
TEST(CheckedInput, MapsWhereAGraphsReferencesAndIdsLie) {
  const Links links = sound_links();
  const std::string bytes = encode(links);
  GraphMap map;
  ASSERT_TRUE(decode<Links>(bytes, &map));
  // In order of reading: 0 plain, 1 optional, 2 while_flagged, 3 any_part, 4 its unset name, 5
  // real_part, 6 its name, 7 the entry in parts. A reference inside a record is listed after the
  // record's own.
  ASSERT_EQ(map.references.size(), 8U) << "each link, those of the parts, and the real part again in its dictionary";
  EXPECT_TRUE(map.references[0].first);
  EXPECT_EQ(map.references[0].end, map.references[0].at + 4 + 4) << "the number and the tag's";
  EXPECT_FALSE(map.references[1].first) << "unset";
  EXPECT_EQ(map.references[5].end, map.references[7].at - 8 - 4)
      << "the real part holds its name; then a count and an id";
  EXPECT_FALSE(map.references[7].first);
  EXPECT_EQ(map.references[7].object, map.references[5].object);
  ASSERT_EQ(map.own_ids.size(), 2U);
  EXPECT_EQ(map.own_ids[0], map.references[5].at + 4) << "the part's id, read where it first appeared";
}

TEST(SaveFileLimit, AFileFarTooLargeIsDamagedAndNotRead) {
  const fakes::TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "game";
  constexpr SaveFormat kFormat{.magic = "TESTSAVE", .version = 1, .largest_file = 100};
  // The writer returns an error code, so false means written: the limit is applied on reading. Of
  // the 100 bytes, 72 can be payload; one more is refused.
  ASSERT_FALSE(write_save_file(path, kFormat, std::string(72, 'x')));
  EXPECT_EQ(read_save_file(path, kFormat).status, SaveStatus::kOk);
  ASSERT_FALSE(write_save_file(path, kFormat, std::string(73, 'x')));
  EXPECT_EQ(read_save_file(path, kFormat).status, SaveStatus::kDamaged);

  std::filesystem::resize_file(path, std::uintmax_t{1} << 40);  // sparse: it takes no room on the disk
  EXPECT_EQ(read_save_file(path, {.magic = "TESTSAVE", .version = 1}).status, SaveStatus::kDamaged);
}

}  // namespace
}  // namespace engine
