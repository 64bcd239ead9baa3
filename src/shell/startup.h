// What the start-up does so that the main window appears sooner, without
// changing what it shows.
#pragma once

#include <QIcon>
#include <QProxyStyle>
#include <functional>

namespace shell {

// An icon whose pictures `faire` makes the first time they are asked for
// (drawn, sized or listed); until then it is not null and has read nothing.
// It then draws exactly as the icon `faire` made.
QIcon Icone_Differee(std::function<QIcon()> faire);

// The style the application would have had (the desktop's, or the one
// named by -style or QT_STYLE_OVERRIDE), except that the menu bar's
// overflow arrow is an Icone_Differee of that style's own: every menu bar
// asks for it when made, and reading its picture files loads Qt's image
// format plugins (several milliseconds), though the arrow only shows on a
// window too narrow for the menus.
class StyleBrivane : public QProxyStyle {
 public:
  explicit StyleBrivane(const QString& cle);
  QIcon standardIcon(StandardPixmap icone, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Sets a StyleBrivane over the application's style. Called once, after the
// application is made and before any window.
void Installer_Style();

}  // namespace shell
