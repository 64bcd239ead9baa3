// The shadow lesson window "Ombres propre et portée" (menu item
// Mnu_Propa(2)).
//
// A side view picScene shows a point source (the lamp) at the left, an
// opaque object (sphere or upright cylinder, white or red) in the middle
// and a screen seen edge-on at the right, with the rays grazing the object,
// the lit cone (beam mode) and the grey shadow cone; the object's picture
// takes the colour of the light. The front view picEcran shows the cast
// shadow on the lit screen. Three bars move the source, the object and the
// screen. The window keeps no drawing of its own: its handlers set the
// light's colour and call the drawing module (ombres_drawing.h), which
// reads these controls.
#pragma once

#include <QPointer>

#include "forms/control_array.h"
#include "forms/controls.h"
#include "forms/lightweight.h"
#include "forms/picture_box.h"
#include "forms/services.h"
#include "toolkit/lesson_window.h"

namespace lessons::propagation {

class FrmOmbres : public toolkit::LessonWindow {
 public:
  FrmOmbres();

  // ----- side view and its lightweight controls
  QPointer<forms::PictureBox> picScene;
  QPointer<forms::ImageCtl> imgSource;
  forms::ControlArray<forms::ImageCtl> imgObjet;  // 0 red sphere, 1 red cylinder,
                                                  // 2 white sphere, 3 white cylinder
  forms::ControlArray<forms::ShapeCtl> shpColor;  // 0 sphere mask, 1 cylinder mask
  forms::ControlArray<forms::LineCtl> linAxe;     // 0 axis, 1 the line x = 0
  QPointer<forms::LineCtl> linEcran;

  // ----- front view of the screen
  QPointer<forms::PictureBox> picEcran;

  // ----- light
  QPointer<forms::Frame> fraSource;
  forms::ControlArray<forms::OptionButton> optColor;  // 0 white, 1 coloured
  QPointer<forms::PictureBox> picColor;
  QPointer<forms::CommandButton> cmdPalette;

  // ----- object
  QPointer<forms::Frame> fraObjet;
  QPointer<forms::LineCtl> linSeparation;                     // the rule between the two groups
  forms::ControlArray<forms::OptionButton> optObjet;          // 0 sphere, 1 cylinder
  QPointer<forms::Frame> fraCouleur_Objet;                    // borderless inner frame
  forms::ControlArray<forms::OptionButton> optCouleur_Objet;  // 0 white, 1 red

  // ----- rays or beam
  QPointer<forms::Frame> fraRayon;
  forms::ControlArray<forms::OptionButton> optRay;  // 0 rays only, 1 beam

  // ----- bars and labels
  QPointer<forms::HScrollBar> hsbPos_Source, hsbPos_Objet, hsbPos_Ecran;
  QPointer<forms::CommandButton> cmdRAZ;
  forms::ControlArray<forms::Label> lblInfo;  // 0 screen, 1 object, 2 front view, 3 source

  // ----- handlers
  void hsbPos_Source_Change();
  void hsbPos_Source_Scroll();
  void hsbPos_Objet_Change();
  void hsbPos_Objet_Scroll();
  void hsbPos_Ecran_Change();
  void hsbPos_Ecran_Scroll();
  void cmdRAZ_Click();
  void optObjet_Click(int Index);
  void optCouleur_Objet_Click(int Index);
  void optRay_Click(int Index);
  void optColor_Click(int Index);
  void cmdPalette_Click();

 protected:
  void Lecon_Controles() override;
  void Lecon_Load() override;

 private:
  // The opaque object's frame, with its shape and colour options.
  void Creer_Cadre_Objet();
  // The light's colour into the swatch, the module and both colour masks.
  void Appliquer_Couleur(forms::OleColor c);

  // The colour dialog's custom colours, greys again before each opening.
  forms::CustomColors Couleurs_Personnalisees{};
};

// The one instance of the window, for the whole run.
FrmOmbres& frmOmbres();

}  // namespace lessons::propagation
