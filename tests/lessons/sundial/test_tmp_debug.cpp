/*
 * Opens the sundial lesson through the main window's astronomy menu, logs the geometry and
 * visibility of its picture boxes and date frame and the screen size, then clicks the same menu
 * entry again; nothing is asserted.
 */
#include <gtest/gtest.h>
#include <QDebug>
#include "forms/testing_services.h"
#include "lessons/sundial/frm_cadrans.h"
#include "shell/mdi_brivane.h"
TEST(TmpDebug, Geometry) {
  forms::testing::ScriptedServices svc;
  shell::MdiBrivane m; m.show();
  m.Mnu_Astro_Click(2);
  auto& w = lessons::frmCadrans();
  qDebug() << w.picCadran->geometry() << w.picCadran->isVisible() << w.picCadran->isHidden() << w.picCadran->parentWidget()->geometry();
  qDebug() << w.picOmbre->geometry() << w.picOmbre->isVisible() << w.fraDate->geometry() << w.fraDate->isVisible();
  qDebug() << toolkit::MainWindow().Largeur_Ecran << toolkit::MainWindow().Hauteur_Ecran;
  m.Mnu_Astro_Click(2);
}
