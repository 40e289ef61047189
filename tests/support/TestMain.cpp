// main of the GoogleTest programs: the environment every test may rely on, then the tests.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("ZUROZI_SOURCE_DIR", ZUROZI_SOURCE_DIR_DEFAULT, 0);
  ::setenv("ZUROZI_BUILD_DIR", ZUROZI_BUILD_DIR_DEFAULT, 0);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
