// Whole-file writes on the real file system: a new file, a refused and an
// allowed replacement, a target that appears meanwhile, a missing
// directory, a write that fails half-way, and an ending signal in the
// middle of a write; and on the in-memory file system, each fault it can
// make and interrupted writes. Each leaves the old file or the complete new
// one, and never a temporary.
#include "writers/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "files/host_file_system.h"
#include "support/directory_names.h"
#include "support/fake_file_system.h"
#include "support/file_faults.h"
#include "support/run_binary.h"

namespace tfion {
namespace {

using Status = AtomicWriteResult::Status;
using testing::ReadFileBytes;

// Each test sets up an old state, runs the writer, and then checks the status, the target's bytes
// and the list of names in the directory, since a leftover temporary would show up there.
// WriteFileAtomically does the whole job in one call; tests that must act in the middle drive
// AtomicFile through Open, Write and Commit instead. Open reports success as kWritten although the
// target is still untouched, and a failed write shows only in Commit's result. The fixture gives
// each test its own directory on the real disk, while the AtomicFileFaultTest cases use
// FakeFileSystem and touch no disk.
class AtomicFileTest : public ::testing::Test {
 protected:
  AtomicFileTest() : dir_(testing::MakeTempDir()) {}
  ~AtomicFileTest() override {
    // rmdir removes only an empty directory, so the files go first. unlink does not remove
    // directories, so a test that makes one must remove it itself.
    for (const std::string& name : Names()) unlink((dir_ + "/" + name).c_str());
    rmdir(dir_.c_str());
  }
  std::vector<std::string> Names() const { return testing::DirectoryNames(dir_); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Put(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
    // The stream is a temporary object, so the bytes are flushed and the file closed at the end of
    // this statement, before chmod and before the test reads it.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    chmod(Path(name).c_str(), mode);
  }
  mode_t ModeOf(const std::string& name) const {
    // Zeroed first, so a failed stat gives mode 0, which matches no mode expected here. The mask
    // drops the file type bits and keeps the permissions.
    struct stat info {};
    stat(Path(name).c_str(), &info);
    return info.st_mode & 07777;
  }
  std::string dir_;
  HostFileSystem files_;
};

TEST_F(AtomicFileTest, WritesANewFileWithTheUsualPermissions) {
  // The mask belongs to the whole process, so it is fixed only for the write and then restored.
  // With 022, a file asked for as 0666 gets 0644, whatever mask the tests were started under.
  const mode_t mask = umask(022);
  const AtomicWriteResult result =
      WriteFileAtomically(files_, Path("table.csv"), "a,b\n1,2\n", false);
  umask(mask);
  EXPECT_EQ(result.status, Status::kWritten) << result.message;
  EXPECT_EQ(ReadFileBytes(Path("table.csv")), "a,b\n1,2\n");
  EXPECT_EQ(ModeOf("table.csv"), 0644u);
  EXPECT_EQ(Names(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFileTest, LeavesAnExistingFileAloneWithoutPermissionToReplaceIt) {
  Put("table.csv", "old");
  // The check made in advance must give the same answer as the write itself.
  EXPECT_EQ(CheckWritable(files_, Path("table.csv"), false).status, Status::kExists);
  const AtomicWriteResult result = WriteFileAtomically(files_, Path("table.csv"), "new", false);
  EXPECT_EQ(result.status, Status::kExists);
  EXPECT_EQ(result.message, Path("table.csv") + " already exists (add --force to replace it)");
  EXPECT_EQ(ReadFileBytes(Path("table.csv")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFileTest, ReplacesAnExistingFileWhenAllowedAndKeepsItsPermissions) {
  // Mode 0600 differs from the 0644 of a new file, so it can only come from the old one. The old
  // text is also longer than the new, so an overwrite in place without truncation would leave a
  // visible tail.
  Put("table.csv", "old old old", 0600);
  const AtomicWriteResult result = WriteFileAtomically(files_, Path("table.csv"), "new", true);
  EXPECT_EQ(result.status, Status::kWritten) << result.message;
  EXPECT_EQ(ReadFileBytes(Path("table.csv")), "new");
  EXPECT_EQ(ModeOf("table.csv"), 0600u);
  EXPECT_EQ(Names(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFileTest, AFileThatAppearsDuringTheWriteIsNotReplaced) {
  AtomicFile file(files_);
  ASSERT_EQ(file.Open(Path("plot.svg"), false).status, Status::kWritten);
  file.Write("<svg/>");
  // Open has already found the name free, so only Commit can notice this file and refuse.
  Put("plot.svg", "someone else's");
  EXPECT_EQ(file.Commit().status, Status::kExists);
  EXPECT_EQ(ReadFileBytes(Path("plot.svg")), "someone else's");
  EXPECT_EQ(Names(), std::vector<std::string>{"plot.svg"});
}

TEST_F(AtomicFileTest, TheTemporaryIsBesideTheTargetAndGoneWhenAbandoned) {
  {
    AtomicFile file(files_);
    ASSERT_EQ(file.Open(Path("t.csv"), false).status, Status::kWritten);
    const std::string temporary = file.TemporaryPath();
    // The 8 characters after the directory are "/.t.csv.". The temporary must share the target's
    // directory because a rename cannot cross file systems.
    EXPECT_EQ(temporary.substr(0, dir_.size() + 8), dir_ + "/.t.csv.");
    // The one name is the temporary: it exists from Open on, while the target does not.
    EXPECT_EQ(Names().size(), 1u);
    file.Write("partial");
  }  // destroyed without Commit
  EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileTest, RefusesWhatCannotBeWrittenBeforeAnyWork) {
  mkdir(Path("sub").c_str(), 0755);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"", "an empty file name was given"},
      {Path("sub"), Path("sub") + " is a directory"},
      {Path("sub") + "/", Path("sub") + "/ names a directory"},
      {Path("none/t.csv"),
       "cannot write " + Path("none/t.csv") + ": " + Path("none") + ": No such file or directory"},
  };
  for (const auto& [path, message] : rows) {
    // Replacing is allowed here, so no row can be refused merely because its path exists.
    const AtomicWriteResult check = CheckWritable(files_, path, true);
    EXPECT_EQ(check.status, Status::kUnavailable) << path;
    EXPECT_EQ(check.message, message);
    EXPECT_EQ(WriteFileAtomically(files_, path, "x", true).status, Status::kUnavailable) << path;
  }
  // Names() would list sub too, so it goes before the check that the refused writes left nothing.
  rmdir(Path("sub").c_str());
  EXPECT_TRUE(Names().empty());
}

TEST_F(AtomicFileTest, AWriteThatFailsHalfWayKeepsTheOldFileAndRemovesTheTemporary) {
  Put("table.csv", "old");
  // A child whose file size limit is 1000 bytes: the write fails with EFBIG.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // write return EFBIG, the error under test.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    const AtomicWriteResult result =
        WriteFileAtomically(files_, Path("table.csv"), std::string(5000, 'x'), true);
    // The child reports through its exit code, because a failed expectation in it would not reach
    // the parent. Returning from the test instead would run the fixture's destructor and delete
    // the directory the parent still checks.
    _exit(result.status == Status::kFailed &&
                  result.message == "cannot write " + Path("table.csv") + ": File too large"
              ? 0
              : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadFileBytes(Path("table.csv")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"table.csv"});
}

TEST_F(AtomicFileTest, AnEndingSignalDuringTheWriteRemovesTheTemporary) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
    Put("table.csv", "old");
    // The pipe replaces a sleep: the child sends one byte once Open and Write have returned, and
    // the parent signals only after reading it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      AtomicFile file(files_);
      if (file.Open(Path("table.csv"), true).status != Status::kWritten) _exit(3);
      file.Write(std::string(100000, 'x'));
      (void)!write(ready[1], "w", 1);  // half written: now the signal
      // The child neither commits nor destroys the file, so only the handling of the signal can
      // remove the temporary.
      for (;;) pause();
    }
    // With the parent's write end closed, a child that exits early makes the read return 0 and
    // fail the test instead of blocking forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    EXPECT_EQ(Names().size(), 2u);  // the old file and the temporary
    kill(child, signal);
    int status = 0;
    waitpid(child, &status, 0);
    // The process must still end by the signal itself, not by an ordinary exit, so that whoever
    // started it sees the true cause.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_EQ(ReadFileBytes(Path("table.csv")), "old") << signal;
    EXPECT_EQ(Names(), std::vector<std::string>{"table.csv"}) << signal;
  }
}

constexpr char kTarget[] = "/work/table.csv";

// A table written in three pieces, as a long one is.
const std::vector<std::string> kPieces = {std::string(3000, 'a'), "b", std::string(5000, 'c')};

TEST(AtomicFileFaultTest, AFailureLeavesTheOldFileOrNoneAndSaysWhatFailed) {
  for (const testing::FileFault& fault : testing::WholeFileFaults()) {
    for (const bool replace : {true, false}) {
      SCOPED_TRACE(fault.name + (replace ? ", replacing a file" : ", a new file"));
      testing::FakeFileSystem files;
      if (replace) files.AddFile(kTarget, "old table\n");
      // Armed before Open, which must still succeed: the fault has to surface by Commit.
      fault.apply(files, kPieces.size());
      AtomicFile file(files);
      ASSERT_EQ(file.Open(kTarget, replace).status, Status::kWritten);
      for (const std::string& piece : kPieces) file.Write(piece);
      const AtomicWriteResult result = file.Commit();
      EXPECT_EQ(result.status, Status::kFailed);
      // The message names the target, not the temporary, with the system's text for the fault's
      // error number.
      EXPECT_EQ(result.message,
                std::string("cannot write ") + kTarget + ": " + std::strerror(fault.error));
      using Files = std::map<std::string, std::string>;
      // Comparing the whole map checks the old bytes and the absence of a temporary at once; for a
      // new file nothing at all may remain.
      EXPECT_EQ(files.AllFiles(), (replace ? Files{{kTarget, "old table\n"}} : Files{}));
      EXPECT_EQ(files.OpenHandles(), 0u);
    }
  }
}

TEST(AtomicFileFaultTest, InterruptedWritesAreRepeatedAndTheFileIsWhole) {
  testing::FakeFileSystem files;
  files.interruptions = 40;
  AtomicFile file(files);
  ASSERT_EQ(file.Open(kTarget, false).status, Status::kWritten);
  for (const std::string& piece : kPieces) file.Write(piece);
  const AtomicWriteResult result = file.Commit();
  EXPECT_EQ(result.status, Status::kWritten) << result.message;
  // The pieces make 8001 bytes. A repeated write that dropped or doubled any of them would break
  // this equality.
  EXPECT_EQ(files.Contents(kTarget), kPieces[0] + kPieces[1] + kPieces[2]);
  EXPECT_EQ(files.FilePaths(), std::vector<std::string>{kTarget});
  // Without this the test would also pass if no write had ever been interrupted.
  EXPECT_LT(files.interruptions, 40u) << "the writes met the interruptions";
}

TEST(AtomicFileFaultTest, TheTemporaryIsOnTheDiskAndClosedBeforeItTakesTheTargetsName) {
  testing::FakeFileSystem files;
  files.AddFile(kTarget, "old table\n");
  AtomicFile file(files);
  ASSERT_EQ(file.Open(kTarget, true).status, Status::kWritten);
  const std::string temporary = file.TemporaryPath();
  file.Write("new table\n");
  ASSERT_EQ(file.Commit().status, Status::kWritten);
  // The order is the point: a rename before the sync could, after a crash, leave the target's name
  // on a file whose data never reached the disk. The 10 is the length of "new table\n".
  const std::vector<std::string> expected = {
      "temporary " + temporary, "mode " + temporary,  "write " + temporary + " 10",
      "sync " + temporary,      "close " + temporary, "rename " + temporary + " " + kTarget};
  EXPECT_EQ(files.log, expected);
  EXPECT_EQ(files.Contents(kTarget), "new table\n");
}

}  // namespace
}  // namespace tfion
