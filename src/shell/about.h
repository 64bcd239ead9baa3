// The about box: the program's name, version and one paragraph, with an OK
// button that is both the default and the cancel button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell {

class FrmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit FrmAbout(QWidget* parent = nullptr);

  QLabel* picIcon = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblDescription = nullptr;
  QPushButton* cmdOK = nullptr;

  void cmdOK_Click();

 private:
  void Form_Load();
};

// "A propos de ...": shows a new box modally (through the services seam) and
// discards it when it closes.
void Mnu_About_Click(QWidget* owner);

}  // namespace shell
