// frmMvtApp, the apparent-motions window of the Moon lessons: a small window
// kept above every other, showing around the Earth the celestial sphere, the
// ecliptic and the plane of the Moon's orbit, and the Sun and the Moon at the
// displayed instant of the Moon lesson that opened it.
//
// Opened and closed by the lesson's check box chkMvtApp:
//   chkMvtApp_Click:  ticked -> frmMvtApp().Ouvrir(lesson);  unticked -> frmMvtApp().Unload();
// It serves the lesson it was opened for until it unloads. Its unload step
// unticks that lesson's box (whose click asks for the unloading already under
// way: nothing happens twice), so closing the window by its title bar,
// unticking the box and closing the lesson all end the same way, once.
//
// It opens, frame and all, in the part of the screen where that lesson
// shows and that windows may take (the screen's available geometry: less
// its task bars), where it hides none of the lesson's controls
// (Lecon_Lune::Rectangles_Controles), of the bodies of the view as they are
// drawn then (the Earth and the Moon, and in the view from above the
// ecliptic the Sun: Lecon_Lune::Rectangles_Corps), of the pictures beside
// the views (Lecon_Lune::Rectangles_Images) nor, in that view, of the plane
// of the Moon's orbit (Lecon_Lune::Rectangles_Plan_Orbite); where there is
// no such place, where it hides the least of them in that order, the
// pictures' middles counting among the controls (Place_Fenetre,
// window_place.h). Not shown yet, it has no frame: it is placed for one like
// the main window's and, should its real frame once it shows differ, placed
// again for it, once. After that it never moves by itself: as the lesson's
// instant changes it stays where it opened or where the pupil put it.
#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <memory>

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/lightweight.h"

namespace toolkit {
class FrmFlottante;
}

namespace lessons::moon {

class Lecon_Lune;

class FrmMvtApp : public forms::Form {
  Q_OBJECT
 public:
  FrmMvtApp();
  ~FrmMvtApp() override;

  // Controls (made at each loading).
  QPointer<forms::ImageCtl> imgEarth, imgSun, imgMoon;
  QPointer<forms::LineCtl> linSun, linMoon;
  QPointer<forms::LabelCtl> lblPlanLune, lblOrbiteLune, lblOrbiteSun, lblNoeuds, Label1,
      lblEcliptique, lblSphere;
  forms::ControlArray<forms::LineCtl> Line;  // Line(1) .. Line(7), green leaders

  // Shows the window for lecon, whose box chkMvtApp asks for it.
  void Ouvrir(Lecon_Lune& lecon);

  // Number of load and unload steps run since the program started (tests).
  int Chargements() const { return chargements_; }
  int Dechargements() const { return dechargements_; }

 protected:
  void BuildControls() override;
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;

 private:
  // Puts the window's frame, of that outer size (pixels), at its place.
  void Placer(const QSize& cadre);
  std::unique_ptr<toolkit::FrmFlottante> flottante_;
  Lecon_Lune* lecon_ = nullptr;  // the lesson served, from Ouvrir to the unloading
  QSize cadre_place_;
  bool dechargement_ = false;
  int chargements_ = 0;
  int dechargements_ = 0;
};

// The one instance, for the whole run.
FrmMvtApp& frmMvtApp();

// The part of the screen that shows zone (global pixels; the primary screen
// when none does) that windows may take: its available geometry.
QRect Zone_Ecran(const QRect& zone);
// Tests stand in for the screen with their own answer; an empty function
// gives the screen back.
void Remplacer_Zone_Ecran(std::function<QRect(const QRect&)> zone_ecran);

// The static figure of the window f (drawn once per loading).
void Trace_Fond_Sphere_Celeste(FrmMvtApp& f);
// Moves the Sun, the Moon and their lines of f to the instant JD (Julian
// day); does nothing while the window is not loaded.
void Place_Soleil_Lune_Sphere(FrmMvtApp& f, double JD);

}  // namespace lessons::moon
