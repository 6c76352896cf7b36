// The file backend of the progress store: when it writes, how it writes, damaged files.
#include "backends/native/file_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "test_support.h"

namespace sr {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::readFile;
using test::ScratchDir;
using test::writeFile;

// GoogleTest builds a new fixture for each test, so every test starts with a directory of its own
// and no store file in it.
class FileStoreTest : public ::testing::Test {
 protected:
  ScratchDir dir_;
  // Initialised from `dir_`, so it must stay declared after it: members are built in the order of
  // their declaration.
  const std::string path_ = dir_.file("qmtvbr83sk27.json");
};

// Holds values that are easy to confuse once written as text: 0 beside false, "05" and "0" that
// look like numbers, an empty text and an empty list. A store that kept the value but lost its
// type would fail on one of them.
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

// Compares the number of keys first, because the loop looks up only expected keys and would pass
// over an extra one. The ASSERT leaves this helper only, so the calling test goes on after it
// fails.
void expectRecord(const KeyValueStore& store) {
  ASSERT_EQ(store.keys().size(), kRecord.size());
  for (const auto& [key, value] : kRecord) EXPECT_EQ(store.get(key), value) << key;
}

TEST_F(FileStoreTest, FlushedValuesComeBackWithTheirTypes) {
  FileStore writer(path_);
  putAll(writer);
  writer.flush();
  // Opened while the writer is still alive, so what it reads was written by `flush` and not by the
  // writer's destructor.
  FileStore reader(path_);
  expectRecord(reader);
  // `size` is the length of the stored file in bytes, and must agree whether the store has just
  // read the file or just written it.
  EXPECT_EQ(reader.size(), fs::file_size(path_));
  EXPECT_EQ(reader.size(), writer.size());
}

TEST_F(FileStoreTest, WhatWasPutWithoutAForcedWriteIsNotKept) {
  {
    FileStore store(path_);
    putAll(store);
    EXPECT_FALSE(fs::exists(path_));
  }
  // Checked again outside the scope, because the destructor must not save either.
  EXPECT_FALSE(fs::exists(path_));
  EXPECT_EQ(FileStore(path_).size(), 0u);
}

TEST_F(FileStoreTest, FlushReplacesTheWholeFileAndLeavesNothingBeside) {
  FileStore store(path_);
  putAll(store);
  store.flush();
  // Makes the second record much shorter than the first, so that any tail left from the old file
  // would show in the exact comparison below.
  store.clear();
  store.put("score", 3LL);
  store.flush();
  EXPECT_EQ(readFile(path_), R"({"score":3})");
  // The listing must hold the store alone, so whatever file a flush writes to on the way has to be
  // gone once it returns.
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
  // The value put after `clear` was never flushed, so it went with the store object and the new
  // store finds no file.
  EXPECT_EQ(FileStore(path_).size(), 0u);
}

TEST_F(FileStoreTest, MissingFileIsAnEmptyStoreAndStaysMissing) {
  LogCapture log;
  {
    FileStore store(path_);
    EXPECT_EQ(store.size(), 0u);
  }
  // Neither opening nor destroying a store creates a file.
  EXPECT_TRUE(dir_.entries().empty());
  // A missing file is the normal first start, so it is not reported, unlike a damaged one.
  EXPECT_TRUE(log.lines.empty());
}

// Ways to make the write beside the store fail; the old file must survive each of them.
void liftFileSizeLimit() {
  struct rlimit limit {};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  // Raises the soft limit back to the hard one. This works without privileges because the blocker
  // lowers only the soft limit.
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

struct WriteBlocker {
  const char* name;
  // Set where root's rights would let the write through, so that the case is passed over for root.
  bool needsNonRoot;
  void (*block)(const ScratchDir& dir, const std::string& path);
};

const WriteBlocker kBlockers[] = {
    {"file size limit reached, as on a full disk", false,
     [](const ScratchDir&, const std::string&) {
       // By default this signal ends the process when a write passes the limit. Ignored, it lets
       // the write fail with an error that the store can handle.
       std::signal(SIGXFSZ, SIG_IGN);
       struct rlimit limit {};
       ::getrlimit(RLIMIT_FSIZE, &limit);
       // The limit falls inside the record: {"score":2} takes 11 bytes, so the write can begin but
       // not finish.
       limit.rlim_cur = 4;
       ::setrlimit(RLIMIT_FSIZE, &limit);
     }},
    {"directory not writable", true,
     [](const ScratchDir& dir, const std::string&) {
       // Read and execute rights remain, so the old file can still be read and the directory
       // listed, but no file can be created or renamed in it.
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
    // Listed after blocking and before the failing flush, so the comparison below shows only what
    // that flush leaves behind.
    const auto entriesBlocked = dir.entries();
    LogCapture log;
    store.put("score", 2LL);
    const bool kept = store.flush();
    // The limit holds for the whole process, so it is lifted before the checks, which may
    // themselves have to write output.
    liftFileSizeLimit();
    EXPECT_FALSE(kept);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(dir.entries(), entriesBlocked);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];
    // Gives back the write permission, without which nothing in the directory can be deleted.
    fs::permissions(dir.path(), fs::perms::owner_all);
  }
}

struct Damage {
  const char* name;
  // A `std::string` and not a C string, because some contents hold NUL bytes. Those rows pass
  // their length: 15 bytes of record, the NUL and 4 of junk make 20.
  std::string bytes;
};

// Several rows are valid JSON of a shape the store does not hold, such as a float, a null or a
// nested list. The big number is one more than a signed 64-bit integer can take, and the last row
// exceeds `kMostBytes` by the 13 bytes around its text.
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
    // The whole content is compared, so the file must be kept exactly as found, even when it is
    // over the size limit.
    EXPECT_EQ(readFile(path + ".damaged-1"), damage.bytes);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find(path), std::string::npos) << log.lines[0];

    // A second damaged file goes beside the first, which keeps its bytes.
    writeFile(path, "{second");
    // Finds the name ending in 1 taken and must move on to 2. It adds one log line, which makes
    // two in all.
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

// Opening a FIFO for reading normally waits for a writer, and /dev/zero never comes to an end, so
// a store that simply opened and read its path would hang here.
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
    // `symlink_status` looks at the link itself, so this asks whether the link was moved, whatever
    // it points to.
    EXPECT_TRUE(fs::symlink_status(path + ".damaged-1").type() != fs::file_type::not_found);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
  }
}

TEST_F(FileStoreTest, ADeviceInTheStoresPlaceIsNeitherMovedNorWrittenThrough) {
  // Creating a device node needs privileges that an ordinary user lacks, so the test is skipped
  // there and does not fail.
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
  // Unlike a folder or a FIFO, the device stays at its own name, and no set-aside entry appears
  // beside it.
  EXPECT_EQ(dir_.entries(), std::set<std::string>{"qmtvbr83sk27.json"});
}

// What lies beside the store at start: old writes cut short go; a young one may be another
// instance's save under way, and what is not the store's own temporary file stays.
TEST_F(FileStoreTest, OnlyOldLeftoverWritesOfTheStoreAreRemovedAtStart) {
  struct Beside {
    const char* name;
    bool old;
    bool link;
    bool removed;
  };
  // The names that go end in .tmp, or in .tmp- and six characters. A longer ending, another file's
  // name and a set-aside damaged file stay, although they are just as old.
  const Beside kBeside[] = {
      {"qmtvbr83sk27.json.tmp", true, false, true},
      {"qmtvbr83sk27.json.tmp-a1b2c3", true, false, true},
      {"qmtvbr83sk27.json.tmp-d4e5f6", false, false, false},
      {"qmtvbr83sk27.json.tmp-g7h8i9", true, true, false},
      {"qmtvbr83sk27.json.tmp-too-long", true, false, false},
      {"other.json.tmp-a1b2c3", true, false, false},
      {"qmtvbr83sk27.json.damaged-1", true, false, false},
  };
  writeFile(path_, R"({"score":1})");
  writeFile(dir_.file("victim"), "kept");
  // An hour counts as old and a file written just now as young; the store's own age limit must lie
  // between the two.
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  for (const Beside& b : kBeside) {
    if (b.link) {
      fs::create_symlink(dir_.file("victim"), dir_.file(b.name));
    } else {
      writeFile(dir_.file(b.name), R"({"sco)");
      if (b.old) fs::last_write_time(dir_.file(b.name), hourAgo);
    }
  }
  LogCapture log;
  FileStore store(path_);
  EXPECT_EQ(store.get("score"), StoreValue(1LL));
  for (const Beside& b : kBeside) {
    // Does not follow links, so a link that was removed is told apart from one whose target is
    // gone.
    EXPECT_EQ(fs::symlink_status(dir_.file(b.name)).type() == fs::file_type::not_found, b.removed)
        << b.name;
  }
  EXPECT_EQ(readFile(dir_.file("victim")), "kept");
}

// A link where a write goes is never written through: a link at the old temporary name is
// left alone, and a store that is a link is replaced as its target would be.
TEST_F(FileStoreTest, LinksBesideOrInPlaceOfTheStoreAreNotWrittenThrough) {
  writeFile(dir_.file("victim"), "kept");
  fs::create_symlink(dir_.file("victim"), path_ + ".tmp");
  {
    FileStore store(path_);
    store.put("score", 2LL);
    EXPECT_TRUE(store.flush());
  }
  EXPECT_EQ(readFile(dir_.file("victim")), "kept");
  EXPECT_EQ(fs::symlink_status(path_).type(), fs::file_type::regular);
  EXPECT_EQ(readFile(path_), R"({"score":2})");

  // The target lies in another directory than the link, so the test shows on which side the store
  // does its work.
  const fs::path elsewhere = dir_.path() / "elsewhere";
  fs::create_directory(elsewhere);
  const std::string target = (elsewhere / "saved.json").string();
  writeFile(target, R"({"score":3})");
  const std::string linked = dir_.file("linked.json");
  fs::create_symlink(target, linked);
  FileStore store(linked);
  EXPECT_EQ(store.get("score"), StoreValue(3LL));
  store.put("score", 4LL);
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(fs::symlink_status(linked).type(), fs::file_type::symlink);
  EXPECT_EQ(readFile(target), R"({"score":4})");
  // Only the target may be there, so the save left no temporary file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
  store.clear();
  // `clear` removes the file the link points to and keeps the link, which then points to nothing.
  EXPECT_EQ(fs::symlink_status(linked).type(), fs::file_type::symlink);
  EXPECT_FALSE(fs::exists(target));
}

// One instance at a time has a game going on a store: a second one that claims it reads it,
// but each of its writes is refused with a line of its own, until the first one has gone.
TEST_F(FileStoreTest, ASecondClaimOnTheStoreWritesNothingAndSaysSo) {
  // Held by pointer so that it can be destroyed in the middle of the test.
  auto first = std::make_unique<FileStore>(path_);
  ASSERT_TRUE(first->claim());
  first->put("score", 1LL);
  ASSERT_TRUE(first->flush());

  LogCapture log;
  FileStore second(path_);
  EXPECT_FALSE(second.claim());
  EXPECT_TRUE(second.heldElsewhere());
  EXPECT_EQ(second.get("score"), StoreValue(1LL));
  // Two tries, because each refused save must be logged, not just the first.
  for (int score : {5, 6}) {
    second.put("score", static_cast<long long>(score));
    EXPECT_FALSE(second.flush());
  }
  second.clear();
  EXPECT_EQ(readFile(path_), R"({"score":1})");
  EXPECT_EQ(log.lines.size(), 4u);  // the claim, two saves and the clear
  for (const std::string& line : log.lines) EXPECT_NE(line.find(path_), std::string::npos) << line;

  // Destroying the first store gives up its claim; only then can the third one get it.
  first.reset();
  FileStore third(path_);
  EXPECT_TRUE(third.claim());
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
  // The whole record comes back, so the new file took the place of the damaged one with nothing of
  // it mixed in.
  expectRecord(reopened);
  EXPECT_EQ(readFile(path_ + ".damaged-1"), "{broken");
}

}  // namespace
}  // namespace sr
