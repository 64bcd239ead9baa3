// Menu items over QAction, with the classic properties.
//
//   auto* bar = mainWindow->menuBar();
//   auto* Mnu_End = new forms::MenuItem(bar, "Quitter");            // a command in the bar
//   auto* Mnu_SysSTL = new forms::MenuItem(bar, "Lumière et astronomie");
//   forms::ControlArray<forms::MenuItem> Mnu_Astro;
//   Mnu_Astro.Set(0, new forms::MenuItem(Mnu_SysSTL, "Phases de la Lune"));
//   Mnu_Astro.SetClick([this](int Index) { Basculer(LessonMenu::Astro, Index); });
//   Mnu_Astro[0]->SetChecked(true);
//
// An entry of the bar becomes a drop-down menu as soon as it gets an item.
// The check mark is only ever changed by code (SetChecked): choosing an item
// raises Click and leaves the mark as it was, as in the classic runtime. An
// item shows a tick exactly while it is checked, and nothing otherwise.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace forms {

class MenuItem : public QObject {
  Q_OBJECT
 public:
  // An entry of the menu bar (a command until items are added to it).
  MenuItem(QMenuBar* bar, const QString& caption);
  // An item of the parent entry's menu (added at its end).
  MenuItem(MenuItem* parent, const QString& caption);
  ~MenuItem() override;

  QString Caption() const { return caption_; }  // with its & access key
  void SetCaption(const QString& s);
  bool Checked() const { return checked_; }
  void SetChecked(bool c);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);

  // Adds a separator line after the current last item of this entry's menu.
  void AddSeparator();

  // Chooses the item as the user would: Click, if the item is enabled and
  // visible. Tests use it instead of opening menus.
  void Trigger();

  QAction* action() const;
  QMenu* menu() const;  // null until the entry has items
  MenuItem* Parent() const { return parent_; }

  std::function<void()> Click;

 private:
  QMenu* EnsureMenu();
  void OnTriggered();
  QPointer<QAction> action_;
  QPointer<QMenu> menu_;
  QPointer<QMenuBar> bar_;
  MenuItem* parent_ = nullptr;
  QString caption_;
  bool checked_ = false;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace forms
