// The reference for the start-up timing: an empty Qt main window, shown
// maximised, nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.showMaximized();
  return app.exec();
}
