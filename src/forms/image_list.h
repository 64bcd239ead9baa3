// ImageList: a numbered list of same-sized pictures, used as a compositor.
//
//   forms::ImageList imlTrou;
//   imlTrou.Clear();
//   imlTrou.Add(1, candle);               // the first image sets the size
//   imlTrou.Add(2, picCache[i]->Image()); // stretched to it, nearest pixel
//   imlTrou.SetMaskColor(forms::colors::White);
//   imlTrou.Add(3, imlTrou.Overlay(1, 2)); // 2 over 1, 2's white transparent
//   imlTrou.Remove(1);
//   imlTrou.Remove(1);                    // the composite is image 1 now
//   picTrou->SetPicture(imlTrou.Picture(1));
//
// Images are numbered from 1. Every image has the size of the first one
// added; once the list is empty again, the next image sets a new size.
// Indices outside the list are ignored (Add, Remove) or give an empty image
// (Picture, Overlay): a caller's slip never brings the program down.
#pragma once

#include <QImage>
#include <QSize>
#include <vector>

#include "forms/basics.h"

namespace forms {

class ImageList {
 public:
  void Clear();
  int Count() const { return static_cast<int>(images_.size()); }
  // The size every image has (empty while the list is empty).
  QSize ImageSize() const { return size_; }

  // Inserts the picture at position index (1 to Count() + 1; the images from
  // there on move up by one), or at the end when index is 0. Returns the
  // position given, 0 when nothing was added (empty picture, bad index).
  int Add(int index, const QImage& picture);
  int Add(const QImage& picture) { return Add(0, picture); }
  // Removes image index; the following ones move down by one.
  void Remove(int index);
  // Image index (RGB32), empty outside the list.
  QImage Picture(int index) const;

  // The colour that Overlay treats as transparent in the upper image.
  OleColor MaskColor() const { return maskColor_; }
  void SetMaskColor(OleColor c) { maskColor_ = c; }
  bool UseMaskColor() const { return useMaskColor_; }
  void SetUseMaskColor(bool b) { useMaskColor_ = b; }

  // Image `above` drawn over image `below`: every pixel of `above` that is
  // exactly the mask colour lets `below` show. Empty if either is missing.
  QImage Overlay(int below, int above) const;

 private:
  std::vector<QImage> images_;
  QSize size_;
  OleColor maskColor_ = colors::SysButtonFace;
  bool useMaskColor_ = true;
};

}  // namespace forms
