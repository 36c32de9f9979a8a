// The installer's pictures, drawn here: the wizard's icon (icon 101, a large
// and a small size) and the strip of the component tree's images (bitmap
// 102: images 16 pixels wide on white, which the image list makes clear).
#pragma once

#include <QIcon>
#include <QImage>
#include <QList>

namespace setup {

// The tree's images, in order: the product, a module, its dictionaries, help.
enum ComponentImage { kImageProduct = 0, kImageModule = 1, kImageDictionary = 2, kImageHelp = 3 };
constexpr int kComponentImageCount = 4;
constexpr int kComponentImageWidth = 16;

// Icon 101 at 32 and 16 pixels.
QIcon SetupIcon();
// Bitmap 102: the four images side by side on white.
QImage ComponentBitmap();
// The image list of bitmap 102: one icon per image, white made transparent.
QList<QIcon> ComponentImageList();

}  // namespace setup
