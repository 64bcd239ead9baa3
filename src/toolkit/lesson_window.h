// The one base of every lesson window.
//
// A lesson window is a child window of the main window, made once for the
// whole run and opened and closed from the lesson menu. Its load step
// maximises it and ticks its menu item; its unload step unticks the item.
// It stays maximised: it offers no restore or minimise button, only the
// close button, which unloads it. Laid out once for the whole work area, it
// never shrinks below that layout: in a smaller main window (restored by the
// window manager) the lessons' area scrolls to the rest. Once laid out, its
// controls take the Tab key in the order they stand: by rows from the top,
// each row from the left, a frame's (or a page's) controls together.
// Its controls are rebuilt from their design values at every opening; the
// lesson's module state (members of the window object, drawing objects) is
// kept from one opening to the next.
//
// Convention, one file pair per window named after it:
//   src/lessons/<subject>/frm_<name>.h/.cpp   e.g. frm_cadrans.h
//   class lessons::sundial::FrmCadrans : public toolkit::LessonWindow
//   lessons::sundial::FrmCadrans& lessons::sundial::frmCadrans();   the one instance
//
//   FrmCadrans::FrmCadrans()
//       : toolkit::LessonWindow(QStringLiteral("Cadrans solaires"),
//                               toolkit::LessonMenu::Astro, 2) {}
//
//   void FrmCadrans::Lecon_Controles() {          // every opening
//     picCadran = toolkit::Dessin(client(), kFondFenetre);   // design values
//     ...                                         // fraLogo already exists
//   }
//   void FrmCadrans::Lecon_Load() {               // after maximise + tick
//     const double W = Largeur_Ecran(), H = Hauteur_Ecran();
//     ...                                         // layout, start values, draw
//     fraLogo->Move(left, top);
//   }
//   void FrmCadrans::Lecon_Unload(int& Cancel) { ... }   // before untick
//
// The logo frame fraLogo (borderless, 2775 x 1455 twips, "BRIVANE" in red,
// 24-point bold, centred) is made for every lesson before Lecon_Controles;
// the default Lecon_Load puts it at the top of the right-hand column.
#pragma once

#include <QString>

#include "forms/form.h"
#include "toolkit/main_window_link.h"

namespace forms {
class Frame;
class Label;
}  // namespace forms

namespace toolkit {

class LessonWindow : public forms::Form {
  Q_OBJECT
 public:
  // Logo frame size, twips.
  static constexpr double kLogoWidth = 2775;
  static constexpr double kLogoHeight = 1455;

  LessonWindow(const QString& caption, LessonMenu menu, int index);

  const QString& LessonCaption() const { return caption_; }
  LessonMenu Menu() const { return menu_; }
  int MenuIndex() const { return index_; }
  // This lesson's check mark in the main window's menu.
  MenuMark& MenuItem() const;

  // The usable screen size kept by the main window, twips.
  static double Largeur_Ecran() { return MainWindow().Largeur_Ecran; }
  static double Hauteur_Ecran() { return MainWindow().Hauteur_Ecran; }

  // A borderless logo frame with "BRIVANE" in red, 24-point bold, centred.
  static forms::Frame* Creer_Cadre_Logo(QWidget* container);

  // The logo frame of the open window (null while closed).
  forms::Frame* fraLogo = nullptr;

 protected:
  // The lesson's controls, from their design values (every opening).
  virtual void Lecon_Controles() {}
  // The lesson's part of the load step: layout from Largeur_Ecran and
  // Hauteur_Ecran, starting values, first drawing.
  virtual void Lecon_Load();
  // The lesson's part of the unload step, before the item is unticked.
  virtual void Lecon_Unload(int& Cancel) { (void)Cancel; }

  void BuildControls() final;
  void Form_Load() final;
  void Form_Unload(int& Cancel) final;

 private:
  // Holds the window at the size of its layout (see the header's top).
  void Tenir_Mise_En_Page();
  // Sets the Tab key's order to the order the controls stand in.
  void Ordonner_Tabulation();

  QString caption_;
  LessonMenu menu_;
  int index_;
};

}  // namespace toolkit
