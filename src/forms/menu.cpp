#include "forms/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>

namespace forms {

MenuItem::MenuItem(QMenuBar* bar, const QString& caption)
    : QObject(bar), bar_(bar), caption_(caption) {
  action_ = new QAction(caption, this);
  bar->addAction(action_);
  connect(action_, &QAction::triggered, this, [this] { OnTriggered(); });
}

MenuItem::MenuItem(MenuItem* parent, const QString& caption)
    : QObject(parent), parent_(parent), caption_(caption) {
  action_ = new QAction(caption, this);
  parent->EnsureMenu()->addAction(action_);
  connect(action_, &QAction::triggered, this, [this] { OnTriggered(); });
}

MenuItem::~MenuItem() = default;

QAction* MenuItem::action() const { return action_; }
QMenu* MenuItem::menu() const { return menu_; }

QMenu* MenuItem::EnsureMenu() {
  if (!menu_) {
    QWidget* owner = bar_ ? static_cast<QWidget*>(bar_.data())
                          : (parent_ ? static_cast<QWidget*>(parent_->menu_.data()) : nullptr);
    menu_ = new QMenu(caption_, owner);
    // The menu belongs to this item; the action now opens it.
    connect(this, &QObject::destroyed, menu_.data(), &QObject::deleteLater);
    action_->setMenu(menu_.data());
  }
  return menu_;
}

void MenuItem::SetCaption(const QString& s) {
  caption_ = s;
  action_->setText(s);
  if (menu_) menu_->setTitle(s);
}

// The mark shows exactly while the item is checked: an unchecked item is not
// checkable at all, since a checkable one shows an empty box.
void MenuItem::SetChecked(bool c) {
  checked_ = c;
  QSignalBlocker block(action_);
  action_->setCheckable(c);
  action_->setChecked(c);
}

void MenuItem::SetVisible(bool v) {
  visible_ = v;
  action_->setVisible(v);
}

void MenuItem::SetEnabled(bool e) {
  enabled_ = e;
  action_->setEnabled(e);
}

void MenuItem::AddSeparator() { EnsureMenu()->addSeparator(); }

void MenuItem::Trigger() {
  if (!enabled_ || !visible_) return;
  for (MenuItem* p = parent_; p; p = p->parent_)
    if (!p->enabled_ || !p->visible_) return;
  OnTriggered();
}

void MenuItem::OnTriggered() {
  // Choosing a checkable item must not move its mark: only code does that.
  if (action_->isCheckable() && action_->isChecked() != checked_) {
    QSignalBlocker block(action_);
    action_->setChecked(checked_);
  }
  if (Click) Click();
}

}  // namespace forms
