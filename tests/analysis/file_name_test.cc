// Preparing the results file's name: which typed names are refused with
// which error, and which host path an accepted one leads to, on an
// in-memory file system whose working directory is /work.
#include "analysis/file_name.h"

#include <gtest/gtest.h>

#include <variant>

#include "core/failure_code.h"
#include "support/fake_file_system.h"

namespace tfion {
namespace {

using testing::FakeFileSystem;

// The run-time error of a refused name, or the host path and whether it
// exists already.
using Outcome = std::variant<int, HostPath>;

Outcome Prepare(std::string_view typed, FakeFileSystem& files) {
  try {
    const PreparedName name = PrepareFileName(typed, files);
    if (name.target != NameTarget::kDisk) return HostPath{"<device>", true};
    return FindOnHost(name, files);
  } catch (const RunFailure& failure) {
    return failure.code;
  }
}

struct Row {
  std::string_view typed;
  int error;         // 0 when the name is accepted
  std::string path;  // the host path of an accepted name
};

class FileNameTest : public ::testing::Test {
 protected:
  FileNameTest() {
    files.AddDirectory("/work/Data");
    files.AddFile("/work/Data/old.txt", "old");
    files.AddFile("/work/res.txt", "previous run");
  }
  void Check(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
      const Outcome outcome = Prepare(row.typed, files);
      if (row.error != 0) {
        ASSERT_TRUE(std::holds_alternative<int>(outcome)) << "'" << row.typed << "' accepted";
        EXPECT_EQ(std::get<int>(outcome), row.error) << "'" << row.typed << "'";
      } else {
        ASSERT_TRUE(std::holds_alternative<HostPath>(outcome))
            << "'" << row.typed << "' refused with " << std::get<int>(outcome);
        EXPECT_EQ(std::get<HostPath>(outcome).path, row.path) << "'" << row.typed << "'";
      }
    }
  }
  FakeFileSystem files;
};

TEST_F(FileNameTest, RefusesAnEmptyNameAndTheDevicesWithoutAPort) {
  Check({
      {"", kBadFileNameOrNumber, ""},
      {"KYBD:", kBadFileMode, ""},
      {"kybd:", kBadFileMode, ""},
      {"PIPE:", kDeviceUnavailable, ""},
      {"COM1:", kDeviceUnavailable, ""},
      {"com2:9600,N,8,1", kDeviceUnavailable, ""},
      {"LPT1:", kDeviceUnavailable, ""},
      {"lpt2:  BIN ", kDeviceUnavailable, ""},
      {"LPT3:bin", kDeviceUnavailable, ""},
      {"LPT1:X", kBadFileName, ""},
      {"LPT1:BIN X", kBadFileName, ""},
      {"SCRN:", 0, "<device>"},
      {"cons:", 0, "<device>"},
      // Not a device name: the fifth character is no colon.
      {"LPT1", 0, "/work/LPT1"},
  });
}

TEST_F(FileNameTest, FoldsToUpperCaseAndInsertsThePointBeforeTheNinthCharacter) {
  Check({
      {"res.txt", 0, "/work/res.txt"},  // matches the existing file in any case
      {"new.txt", 0, "/work/NEW.TXT"},
      {"resultados", 0, "/work/RESULTAD.OS"},
      {"resultad", 0, "/work/RESULTAD"},
      {"mi tabla", 0, "/work/MI TABLA"},
      {"resultados.txt", kBadFileName, ""},
      {"a.b.c", kBadFileName, ""},
      {"abcdefghijkl\\x", 0, "/work/ABCDEFGH.IJKL/X"},
  });
}

TEST_F(FileNameTest, RefusesControlBytesAccentsPunctuationAndWildcards) {
  Check({
      {"\x82t.txt", kBadFileName, ""},
      {"caf\x7F", kBadFileName, ""},
      {"a\tb", kBadFileName, ""},
      {"a\"b", kBadFileName, ""},
      {"a+b", kBadFileName, ""},
      {"a,b", kBadFileName, ""},
      {"ab:c", kBadFileName, ""},
      {"a:b", kDeviceUnavailable, ""},  // drive A:
      {"a;b", kBadFileName, ""},
      {"a<b", kBadFileName, ""},
      {"a=b", kBadFileName, ""},
      {"a>b", kBadFileName, ""},
      {"a[b", kBadFileName, ""},
      {"a]b", kBadFileName, ""},
      {"a|b", kBadFileName, ""},
      {"res*.txt", kBadFileName, ""},
      {"data\\r?s", kBadFileName, ""},
      // The last component stays the last one typed before a closing separator.
      {"a*\\", kBadFileName, ""},
      {"a?/", kBadFileName, ""},
      // A wildcard in a directory passes the name rules; nothing matches it.
      {"d*\\res", 0, "/work/D*/RES"},
      {"a-b_c!d#", 0, "/work/A-B_C!D#"},
  });
}

TEST_F(FileNameTest, TakesTheDriveLetterAndBothSeparators) {
  Check({
      {"C:res.txt", 0, "/work/res.txt"},
      {"c:\\tmp\\x", 0, "/TMP/X"},
      {"/tmp/x", 0, "/TMP/X"},
      {"\\tmp/x", 0, "/TMP/X"},
      {"D:RES", kDeviceUnavailable, ""},
      {"a:\\RES", kDeviceUnavailable, ""},
      // The other drive's root path is checked first.
      {"D:\\A*", kBadFileName, ""},
  });
}

TEST_F(FileNameTest, ResolvesPointComponentsAndRefusesClimbingAboveTheRoot) {
  Check({
      {".\\res.txt", 0, "/work/res.txt"},
      {"data\\..\\new", 0, "/work/NEW"},
      {"..\\new", 0, "/NEW"},  // climbs into the working directory
      {"..\\..\\new", kBadFileName, ""},
      {"\\..\\new", kBadFileName, ""},
      {"...", kBadFileName, ""},
      {"..x\\new", kBadFileName, ""},
      {".x", kBadFileName, ""},
  });
}

TEST_F(FileNameTest, RefusesANameThatEndsOnADirectory) {
  Check({
      {"data\\", kPathFileAccessError, ""},
      {"new/", kPathFileAccessError, ""},
      {"\\", kPathFileAccessError, ""},
      {"C:", kPathFileAccessError, ""},
      {"D:\\", kDeviceUnavailable, ""},
      // Repeated separators inside a name are one.
      {"data//old.txt", 0, "/work/Data/old.txt"},
  });
}

TEST_F(FileNameTest, MatchesDirectoriesAndFilesWithoutRegardToCase) {
  Check({
      {"data\\old.txt", 0, "/work/Data/old.txt"},
      {"DATA\\New", 0, "/work/Data/NEW"},
      {"nodir\\res", 0, "/work/NODIR/RES"},
  });
  EXPECT_TRUE(std::get<HostPath>(Prepare("DATA\\OLD.TXT", files)).exists);
  EXPECT_FALSE(std::get<HostPath>(Prepare("data\\new", files)).exists);
}

TEST_F(FileNameTest, CountsTheTypedPathFromTheDriveButNotTheWorkingDirectory) {
  std::string deep;
  for (int n = 0; n < 13; ++n) deep += "AAAAAAAA\\";  // 117 characters
  files.currentDirectory = "/" + std::string(200, 'w');
  // "C:\" + 117 + 9 = 129 characters: the longest accepted.
  EXPECT_TRUE(std::holds_alternative<HostPath>(Prepare(deep + "X.EEEEEEE", files)));
  EXPECT_EQ(std::get<int>(Prepare(deep + "X.EEEEEEEE", files)), kBadFileName);
  // Resolved components no longer count.
  EXPECT_TRUE(std::holds_alternative<HostPath>(Prepare("B\\..\\" + deep + "X.EEEEEEE", files)));
}

TEST_F(FileNameTest, NeedsTheWorkingDirectoryOnlyForARelativeName) {
  files.currentDirectoryError = EACCES;
  Check({
      {"res.txt", kDeviceUnavailable, ""},
      {"\\work\\res.txt", 0, "/work/res.txt"},
  });
}

}  // namespace
}  // namespace tfion
