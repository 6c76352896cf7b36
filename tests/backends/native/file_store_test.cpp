// The file backend of the progress store: when it writes, how it writes, damaged files.
#include "backends/native/file_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>

#include "test_support.h"

namespace sr {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::readFile;
using test::ScratchDir;
using test::writeFile;

class FileStoreTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  const std::string path_ = dir_.file("qmtvbr83sk27.json");
};

const StoreRecord kRecord = {
    {"lastFrame", 7LL},
    {"zero", 0LL},
    {"gameStatus", false},
    {"HitClip", true},
    {"sec", std::string("05")},
    {"pFrame", std::string()},
    {"array", StoreList{0LL, std::string(), 12LL, std::string("0")}},
    {"arr", StoreList{}},
};

void putAll(KeyValueStore& store) {
  for (const auto& [key, value] : kRecord) store.put(key, value);
}

void expectRecord(const KeyValueStore& store) {
  ASSERT_EQ(store.keys().size(), kRecord.size());
  for (const auto& [key, value] : kRecord) EXPECT_EQ(store.get(key), value) << key;
}

TEST_F(FileStoreTest, FlushedValuesComeBackWithTheirTypes) {
  FileStore writer(path_);
  putAll(writer);
  writer.flush();
  FileStore reader(path_);
  expectRecord(reader);
  EXPECT_EQ(reader.size(), fs::file_size(path_));
  EXPECT_EQ(reader.size(), writer.size());
}

TEST_F(FileStoreTest, WhatWasPutWithoutAForcedWriteIsNotKept) {
  {
    FileStore store(path_);
    putAll(store);
    EXPECT_FALSE(fs::exists(path_));
  }
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(FileStore(path_).size(), 0u);
}

TEST_F(FileStoreTest, FlushReplacesTheWholeFileAndLeavesNothingBeside) {
  FileStore store(path_);
  putAll(store);
  store.flush();
  store.clear();
  store.put("score", 3LL);
  store.flush();
  EXPECT_EQ(readFile(path_), R"({"score":3})");
  EXPECT_EQ(dir_.entries(), std::set<std::string>{"qmtvbr83sk27.json"});
}

TEST_F(FileStoreTest, ClearRemovesTheFileAtOnce) {
  {
    FileStore store(path_);
    putAll(store);
    store.flush();
    store.clear();
    EXPECT_FALSE(fs::exists(path_));
    store.put("lastFrame", 4LL);  // put after clear stays in memory until written
    EXPECT_FALSE(fs::exists(path_));
  }
  EXPECT_EQ(FileStore(path_).size(), 0u);
}

TEST_F(FileStoreTest, MissingFileIsAnEmptyStoreAndStaysMissing) {
  LogCapture log;
  {
    FileStore store(path_);
    EXPECT_EQ(store.size(), 0u);
  }
  EXPECT_TRUE(dir_.entries().empty());
  EXPECT_TRUE(log.lines.empty());
}

// Ways to make the write beside the store fail; the old file must survive each of them.
struct WriteBlocker {
  const char* name;
  bool needsNonRoot;
  void (*block)(const ScratchDir& dir, const std::string& path);
};

const WriteBlocker kBlockers[] = {
    {"temp name taken by a directory", false,
     [](const ScratchDir&, const std::string& path) { fs::create_directory(path + ".tmp"); }},
    {"directory not writable", true,
     [](const ScratchDir& dir, const std::string&) {
       fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
     }},
};

TEST_F(FileStoreTest, FailedWriteKeepsTheOldFileAndIsLogged) {
  for (const WriteBlocker& blocker : kBlockers) {
    SCOPED_TRACE(blocker.name);
    if (blocker.needsNonRoot && ::geteuid() == 0) continue;  // root writes anyway
    ScratchDir dir;
    const std::string path = dir.file("store.json");
    FileStore store(path);
    store.put("score", 1LL);
    store.flush();
    const std::string before = readFile(path);
    const auto entriesBefore = dir.entries();

    blocker.block(dir, path);
    const auto entriesBlocked = dir.entries();
    LogCapture log;
    store.put("score", 2LL);
    store.flush();
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(dir.entries(), entriesBlocked);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    fs::permissions(dir.path(), fs::perms::owner_all);
  }
}

struct Damage {
  const char* name;
  std::string bytes;
};

const Damage kDamaged[] = {
    {"not JSON", "lastFrame=4"},
    {"truncated", R"({"lastFrame":4,"score":1)"},
    {"empty file", ""},
    {"not an object", "[1,2,3]"},
    {"bare text", R"("lastFrame")"},
    {"nested object", R"({"lastFrame":{"v":4}})"},
    {"float", R"({"lastFrame":4.5})"},
    {"null", R"({"lastFrame":null})"},
    {"list holding a list", R"({"array":[1,[2]]})"},
    {"list holding a flag", R"({"array":[true]})"},
    {"number too big", R"({"score":9223372036854775808})"},
    {"text not UTF-8", "{\"min\":\"\xff\"}"},
    {"binary junk", std::string("\0\x01\x02{", 4)},
    {"record, then a NUL and junk", std::string("{\"lastFrame\":4}\0junk", 20)},
    {"record, then junk", R"({"lastFrame":4}junk)"},
    {"larger than the limit", "{\"pFrame\":\"" + std::string(FileStore::kMostBytes, 'x') + "\"}"},
};

TEST_F(FileStoreTest, DamagedFileIsSetAsideAndTheStoreStartsEmpty) {
  for (const Damage& damage : kDamaged) {
    SCOPED_TRACE(damage.name);
    ScratchDir dir;
    const std::string path = dir.file("store.json");
    writeFile(path, damage.bytes);
    LogCapture log;
    {
      FileStore store(path);
      EXPECT_EQ(store.size(), 0u);
      EXPECT_TRUE(store.keys().empty());
    }
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(readFile(path + ".damaged-1"), damage.bytes);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];

    // A second damaged file goes beside the first, which keeps its bytes.
    writeFile(path, "{second");
    FileStore second(path);
    EXPECT_EQ(readFile(path + ".damaged-1"), damage.bytes);
    EXPECT_EQ(readFile(path + ".damaged-2"), "{second");
    EXPECT_EQ(log.lines.size(), 2u);
  }
}

// Things other than a regular file in the store's place: each is set aside (never read,
// waited on or written through) and the store starts empty without blocking.
struct Stranger {
  const char* name;
  void (*make)(const std::string& path);
};

const Stranger kStrangers[] = {
    {"folder", [](const std::string& path) { fs::create_directory(path); }},
    {"FIFO without a writer",
     [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
    {"link to an endless device",
     [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
};

TEST_F(FileStoreTest, WhatIsNoRegularFileIsSetAsideAndSavesGoOn) {
  for (const Stranger& stranger : kStrangers) {
    SCOPED_TRACE(stranger.name);
    ScratchDir dir;
    const std::string path = dir.file("store.json");
    stranger.make(path);
    LogCapture log;
    {
      FileStore store(path);
      EXPECT_EQ(store.size(), 0u);
      store.put("score", 5LL);
      store.flush();
    }
    EXPECT_EQ(readFile(path), R"({"score":5})");
    EXPECT_TRUE(fs::symlink_status(path + ".damaged-1").type() != fs::file_type::not_found);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
  }
}

TEST_F(FileStoreTest, ADeviceInTheStoresPlaceIsNeitherMovedNorWrittenThrough) {
  if (::mknod(path_.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0) {
    GTEST_SKIP() << "cannot make a device node here";
  }
  LogCapture log;
  FileStore store(path_);
  EXPECT_EQ(store.size(), 0u);
  store.put("score", 5LL);
  store.flush();
  store.clear();
  EXPECT_EQ(fs::symlink_status(path_).type(), fs::file_type::character);
  EXPECT_EQ(dir_.entries(), std::set<std::string>{"qmtvbr83sk27.json"});
}

TEST_F(FileStoreTest, ALeftoverWriteBesideTheStoreIsRemovedAtStart) {
  writeFile(path_, R"({"score":1})");
  writeFile(path_ + ".tmp", R"({"sco)");
  LogCapture log;
  FileStore store(path_);
  EXPECT_EQ(store.get("score"), StoreValue(1LL));
  EXPECT_EQ(dir_.entries(), std::set<std::string>{"qmtvbr83sk27.json"});
}

TEST_F(FileStoreTest, StoreGoesOnSavingAfterADamagedFile) {
  writeFile(path_, "{broken");
  LogCapture log;
  {
    FileStore store(path_);
    putAll(store);
    store.flush();
  }
  FileStore reopened(path_);
  expectRecord(reopened);
  EXPECT_EQ(readFile(path_ + ".damaged-1"), "{broken");
}

}  // namespace
}  // namespace sr
