/*
 * Draws the installer's pictures with QPainter at run time, so no image files are loaded. One
 * handheld drawing, scaled to the size asked for, serves both the window icon and the first image
 * of the component tree. The tree's images are painted into one white strip, which is then cut
 * into cells whose white turns transparent. A drawing that needs a visible light area must
 * therefore avoid pure white.
 */
#include "setup/installer/setup_pictures.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

namespace setup {

namespace {

// A handheld: a dark body with a light screen, scaled to `size` pixels.
QPixmap DevicePicture(int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter paint(&picture);
  // The shapes are laid out on a 16 by 16 grid: at size 32 the factor is 2, and the 10 by 14 body
  // covers 20 by 28 pixels.
  paint.scale(size / 16.0, size / 16.0);
  paint.fillRect(3, 1, 10, 14, QColor(40, 40, 60));
  paint.fillRect(4, 2, 8, 8, QColor(120, 200, 255));
  paint.fillRect(7, 12, 2, 2, QColor(200, 200, 200));
  return picture;
}

void DrawImage(QPainter& paint, int index) {
  // Left edge of the image's cell, so index 2 starts at 32.
  const int x = index * kComponentImageWidth;
  switch (index) {
    case kImageProduct:
      paint.drawPixmap(x, 0, DevicePicture(16));
      break;
    case kImageModule:  // a blue box
      paint.fillRect(x + 2, 3, 12, 10, QColor(30, 90, 180));
      paint.fillRect(x + 4, 5, 8, 2, QColor(160, 200, 255));
      break;
    case kImageDictionary:  // a red book
      paint.fillRect(x + 3, 2, 10, 12, QColor(170, 30, 30));
      paint.fillRect(x + 5, 4, 6, 2, QColor(250, 220, 120));
      break;
    case kImageHelp:  // a question mark on yellow
      paint.fillRect(x + 2, 2, 12, 12, QColor(240, 200, 40));
      paint.setPen(QColor(20, 20, 20));
      paint.drawText(QRect(x + 2, 2, 12, 12), Qt::AlignCenter, "?");
      break;
  }
}

}  // namespace

QIcon SetupIcon() {
  QIcon icon;
  icon.addPixmap(DevicePicture(32));
  icon.addPixmap(DevicePicture(16));
  return icon;
}

QImage ComponentBitmap() {
  QImage strip(kComponentImageWidth * kComponentImageCount, 16, QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter paint(&strip);
  for (int i = 0; i < kComponentImageCount; ++i) DrawImage(paint, i);
  return strip;
}

QList<QIcon> ComponentImageList() {
  const QImage strip = ComponentBitmap();
  QList<QIcon> images;
  // Takes whole cells only: x runs through 0, 16, 32 and 48 on the 64 pixel strip.
  for (int x = 0; x + kComponentImageWidth <= strip.width(); x += kComponentImageWidth) {
    QPixmap image = QPixmap::fromImage(strip.copy(x, 0, kComponentImageWidth, strip.height()));
    // Only exact white is masked out; a nearly white pixel stays opaque.
    image.setMask(image.createMaskFromColor(Qt::white));
    images.push_back(QIcon(image));
  }
  return images;
}

}  // namespace setup
