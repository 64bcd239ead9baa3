// The common toolkit of the lessons.
//
// Map of src/toolkit/ (calls go downward only: the toolkit uses src/forms,
// the lessons use the toolkit, and nothing here calls a lesson or the main
// window):
//   main_window_link.h   what lessons see of the main window: Largeur_Ecran,
//                        Hauteur_Ecran, the check marks of the lesson menus,
//                        the version record and title
//   lesson_window.h      LessonWindow: the one base of the lesson windows
//                        (load/unload steps, menu tick, logo frame)
//   scaled_binding.h     how PAINT, Polygone and Rotator map scale units to
//                        the pixels of the surface they are bound to
//   paint.h              PAINT: flood fill in scale units
//   polygone.h           Polygone: filled polygon in scale units
//   rotator.h            Rotator: turned text
//   rvb.h                RVB: a colour split into red, green, blue
//   frm_flottante.h      FrmFlottante: keeps a window above the others
//   geometry.h           Calcul_Pointe_Fleche, Point_Ellipse_Tournee,
//                        Minimum_Deux_Valeurs; the program's pi
//   input_filter.h       Filtre_Saisie_Nombre: the year boxes' key filter
//   colour_dialog.h      Choisir_Couleur: the French colour-choice dialog
//   program_icon.h       the program's icon, drawn in code
#pragma once

#include "toolkit/colour_dialog.h"
#include "toolkit/frm_flottante.h"
#include "toolkit/geometry.h"
#include "toolkit/input_filter.h"
#include "toolkit/lesson_window.h"
#include "toolkit/main_window_link.h"
#include "toolkit/paint.h"
#include "toolkit/polygone.h"
#include "toolkit/program_icon.h"
#include "toolkit/rotator.h"
#include "toolkit/rvb.h"
