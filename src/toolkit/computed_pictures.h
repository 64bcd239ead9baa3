// Pictures computed in code that never change may be computed once, when the
// program is built, and carried in it as Qt resources: a lesson names each
// one and gives the routine that computes it,
//
//   static const QImage img = toolkit::Image_Calculee(kNom_Newton, Faire_Newton);
//
// The name is a constant of the lesson's pictures header, which the list of
// carried pictures (shell/computed_pictures.h) takes too: it is written once.
//
// and gets the carried copy, byte for byte what the routine gives, read in
// place where the program holds it (no copy until someone changes it). A
// program without the resource (the build's own generator, brivane_pictures)
// computes the picture there and then.
//
// Each picture is one resource, :/pictures/<name>, stored uncompressed: a
// header of five 32-bit words in the machine's byte order (a mark, the
// width, the height, the QImage format and the length of a line), then the
// image's lines one after the other, as a QImage holds them in memory.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>

namespace toolkit {

// The picture named nom: the carried copy if the program has one, else faire().
QImage Image_Calculee(const char* nom, QImage (*faire)());

// The carried copy of the picture named nom, or a null image.
QImage Image_Portee(const char* nom);

// Told of every name Image_Calculee is asked for, with whether a carried
// copy answered. The program installs none; a name the build does not carry
// is computed at each start of the program and shows nowhere else, so tests
// install one to see that every name the lessons ask for is carried.
// Returns the one it replaces (null for none).
using Temoin_Demande = void (*)(const char* nom, bool portee);
Temoin_Demande Installer_Temoin_Demande(Temoin_Demande temoin);

// Where the picture named nom is carried: ":/pictures/" + nom.
QString Chemin_Image_Portee(const char* nom);

// The bytes of a carried picture: the header, then the lines. An empty
// array for an image that cannot be carried (null, or with a colour table).
QByteArray Octets_Image(const QImage& image);

// The picture held by the n bytes at octets, read where they are (copied
// only when they are not aligned as a QImage's lines must be); a null image
// when they do not hold one.
QImage Image_Sur_Octets(const uchar* octets, qint64 n);

}  // namespace toolkit
