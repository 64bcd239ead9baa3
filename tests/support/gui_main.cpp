// Entry point of the widget test programs: one QApplication on the offscreen
// platform, then every GoogleTest case on the user-interface thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brivane");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
