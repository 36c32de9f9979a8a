// The main of every test binary: each process gets a temporary folder of its
// own, so test cases that ctest runs side by side never share files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  char pattern[] = "/tmp/zelvo-test-XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir) {
    // Both the test framework's and the library's temporary folder.
    setenv("TEST_TMPDIR", dir, 1);
    setenv("TMPDIR", dir, 1);
  }
  ::testing::InitGoogleTest(&argc, argv);
  int status = RUN_ALL_TESTS();
  if (dir) {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  return status;
}
