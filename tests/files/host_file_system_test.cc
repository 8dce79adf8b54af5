// The real file system on a temporary directory and on the host's devices:
// opening, creating and writing for the results file; temporaries, flushes,
// renames and removals for the files written whole.
#include "files/host_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/ordinary_user.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

using testing::MakeTempDir;
using testing::ReadFileBytes;

// Each test gets a fresh directory and its own HostFileSystem, and relies on one convention: an
// operation that can fail returns 0 or the host's errno value and hands its result back through a
// reference argument. A handle from OpenExisting, Create or CreateTemporary goes through Write,
// Truncate or Sync as needed and ends at Close. File contents are then read back by a separate
// route, ReadFileBytes, so the class does not vouch for its own writes. TearDown deletes the
// directory with whatever the test left in it.
class HostFileSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = MakeTempDir(); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string dir;
  HostFileSystem files;
};

TEST_F(HostFileSystemTest, OpensAnExistingFileWithoutCuttingItUntilTruncated) {
  const std::string path = dir + "/OLD.TXT";
  std::ofstream(path, std::ios::binary) << "old contents";
  int handle = -1;
  ASSERT_EQ(files.OpenExisting(path, handle), 0);
  // Read while the handle is still open: opening alone must leave the old bytes in place.
  EXPECT_EQ(ReadFileBytes(path), "old contents");
  // Without the cut, the 3 bytes of "new" would replace only the start of the 12 old ones and
  // leave "new contents".
  EXPECT_EQ(files.Truncate(handle), 0);
  std::size_t written = 0;
  EXPECT_EQ(files.Write(handle, "new", written), 0);
  EXPECT_EQ(written, 3u);
  EXPECT_EQ(files.Close(handle), 0);
  EXPECT_EQ(ReadFileBytes(path), "new");
}

TEST_F(HostFileSystemTest, CreatesAFileAndListsItInItsDirectory) {
  int handle = -1;
  ASSERT_EQ(files.Create(dir + "/RES.TXT", handle), 0);
  EXPECT_FALSE(files.IsCharacterDevice(handle));
  EXPECT_EQ(files.Close(handle), 0);
  EXPECT_TRUE(files.Exists(dir + "/RES.TXT"));
  // Names are compared with their case, which also requires a temporary directory on a
  // case-sensitive file system.
  EXPECT_FALSE(files.Exists(dir + "/res.txt"));
  std::vector<std::string> names;
  ASSERT_EQ(files.ListDirectory(dir, names), 0);
  // The exact comparison also rules out "." and ".." entries in the listing.
  EXPECT_EQ(names, std::vector<std::string>{"RES.TXT"});
}

TEST_F(HostFileSystemTest, ReportsTheHostReasonsForARefusal) {
  int handle = -1;
  EXPECT_EQ(files.Create(dir + "/MISSING/RES.TXT", handle), ENOENT);
  EXPECT_EQ(files.OpenExisting(dir, handle), EISDIR);
  std::vector<std::string> names;
  EXPECT_EQ(files.ListDirectory(dir + "/MISSING", names), ENOENT);
}

TEST_F(HostFileSystemTest, RefusesAReadOnlyFileToAnOrdinaryUser) {
  const std::string path = dir + "/RO.TXT";
  std::ofstream(path) << "x";
  // The other user must be able to pass through the directory; otherwise EACCES could come from
  // there and say nothing about the file's own mode.
  chmod(dir.c_str(), 0755);
  testing::GiveToOrdinaryUser(path, 0444);
  EXPECT_EQ(testing::AsOrdinaryUser([&] {
              int handle = -1;
              return files.OpenExisting(path, handle);
            }),
            EACCES);
  // The same user may write a file of its own beside it.
  const std::string writable = dir + "/RW.TXT";
  std::ofstream(writable) << "x";
  testing::GiveToOrdinaryUser(writable, 0644);
  // Success here shows the directory is reachable, so the EACCES above came from mode 0444.
  EXPECT_EQ(testing::AsOrdinaryUser([&] {
              int handle = -1;
              return files.OpenExisting(writable, handle);
            }),
            0);
}

TEST_F(HostFileSystemTest, TellsCharacterDevicesAndFullDevicesApart) {
  int handle = -1;
  ASSERT_EQ(files.OpenExisting("/dev/null", handle), 0);
  EXPECT_TRUE(files.IsCharacterDevice(handle));
  EXPECT_EQ(files.Truncate(handle), 0);  // nothing to cut on a device
  files.Close(handle);

  ASSERT_EQ(files.OpenExisting("/dev/full", handle), 0);
  // The 99 is a marker: a failed Write must set the count to 0 itself, not leave the caller's old
  // value.
  std::size_t written = 99;
  EXPECT_EQ(files.Write(handle, "x", written), ENOSPC);
  EXPECT_EQ(written, 0u);
  files.Close(handle);
}

TEST_F(HostFileSystemTest, MakesTemporariesUnderNewNamesAndRenamesOverANameOnlyWhenAllowed) {
  const std::string temporary = dir + "/.t.csv.tmp";
  const std::string target = dir + "/t.csv";
  int handle = -1;
  ASSERT_EQ(files.CreateTemporary(temporary, handle), 0);
  int again = -1;
  // An occupied name is refused, so a temporary already being written is never taken over.
  EXPECT_EQ(files.CreateTemporary(temporary, again), EEXIST);
  std::size_t written = 0;
  EXPECT_EQ(files.Write(handle, "new", written), 0);
  EXPECT_EQ(files.Sync(handle), 0);
  EXPECT_EQ(files.Close(handle), 0);

  std::ofstream(target) << "old";
  // The refusal must leave both files alone: the target still reads "old", and the next Rename
  // succeeds only because the temporary is still there.
  EXPECT_EQ(files.Rename(temporary, target, false), EEXIST);
  EXPECT_EQ(ReadFileBytes(target), "old");
  EXPECT_EQ(files.Rename(temporary, target, true), 0);
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_FALSE(files.Exists(temporary));
  EXPECT_EQ(files.Rename(target, temporary, false), 0) << "no name in the way";

  EXPECT_EQ(files.Remove(temporary), 0);
  EXPECT_EQ(files.Remove(temporary), ENOENT);
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(HostFileSystemTest, TellsWhatAPathNamesAndWhetherFilesCanBeMadeThere) {
  const std::string path = dir + "/T.CSV";
  std::ofstream(path) << "x";
  chmod(path.c_str(), 0640);
  PathInfo info;
  ASSERT_EQ(files.Inspect(path, info), 0);
  EXPECT_FALSE(info.directory);
  // Equality with 0640 means the mode holds permission bits alone, without the file type bits that
  // stat puts beside them.
  EXPECT_EQ(info.mode, 0640u);
  ASSERT_EQ(files.Inspect(dir, info), 0);
  EXPECT_TRUE(info.directory);
  EXPECT_EQ(files.Inspect(dir + "/NONE", info), ENOENT);
  EXPECT_EQ(files.CanCreateIn(dir), 0);
  EXPECT_EQ(files.CanCreateIn(dir + "/NONE"), ENOENT);
  // A device cannot be flushed, and need not be.
  int handle = -1;
  ASSERT_EQ(files.OpenExisting("/dev/null", handle), 0);
  EXPECT_EQ(files.Sync(handle), 0);
  files.Close(handle);
}

TEST_F(HostFileSystemTest, GivesTheWorkingDirectoryAsTheHostHasIt) {
  std::string cwd;
  ASSERT_EQ(files.CurrentDirectory(cwd), 0);
  EXPECT_EQ(cwd, std::filesystem::current_path().string());
}

}  // namespace
}  // namespace tfion
