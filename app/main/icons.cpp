/*
 * Draws the program's icon and the toolbar pictures with QPainter on transparent pixmaps. Small
 * helpers for a sheet, a clipboard and an arrow are combined by one function for each command, and
 * a table ties command ids to those functions. ToolbarIcon searches the table and draws afresh on
 * each call.
 */
#include "app/main/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "app/main/resource_ids.h"

namespace zelvo {
namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 250);
const QColor kBoard(176, 126, 64);
const QColor kArrow(30, 110, 200);

// x, y is the top left corner. The outline takes one pixel more than the size given, so a sheet at
// 7, 5 reaches to column 14 and row 14 of the 16.
void Sheet(QPainter& p, int x, int y) {
  p.setPen(kInk);
  p.setBrush(kPaper);
  p.drawRect(x, y, 7, 9);
  p.drawLine(x + 2, y + 3, x + 5, y + 3);
  p.drawLine(x + 2, y + 5, x + 5, y + 5);
}

void Clipboard(QPainter& p) {
  p.setPen(kInk);
  p.setBrush(kBoard);
  p.drawRect(1, 2, 10, 12);
  p.setBrush(Qt::gray);
  p.drawRect(4, 1, 4, 2);
}

// An arrow pointing right (dir 1) or left (dir -1) around the point x, y.
void Arrow(QPainter& p, int x, int y, int dir) {
  // Multiplying by dir mirrors the shape: around 11, 8 the tip is at 14, 8 for dir 1 and at 8, 8
  // for dir -1.
  p.setPen(QPen(kArrow, 2));
  p.drawLine(x - 3 * dir, y, x + 3 * dir, y);
  p.drawLine(x + 3 * dir, y, x, y - 3);
  p.drawLine(x + 3 * dir, y, x, y + 3);
}

void DrawCopy(QPainter& p) {
  Sheet(p, 1, 1);
  // Drawn second, so it covers the corner of the first sheet where the two overlap.
  Sheet(p, 7, 5);
}
void DrawPaste(QPainter& p) {
  Clipboard(p);
  Sheet(p, 7, 5);
}
void DrawTranslate(QPainter& p) {
  p.setPen(kInk);
  QFont font = p.font();
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRect(0, 0, 8, 9), Qt::AlignCenter, QStringLiteral("A"));
  p.drawText(QRect(8, 7, 8, 9), Qt::AlignCenter, QStringLiteral("B"));
  Arrow(p, 8, 4, 1);
}
void DrawTranslateClipboard(QPainter& p) {
  Clipboard(p);
  Arrow(p, 11, 8, 1);
}
void DrawReturnTranslation(QPainter& p) {
  Clipboard(p);
  Arrow(p, 11, 8, -1);
}

struct ToolbarPicture {
  uint32_t command;
  void (*draw)(QPainter&);
};
// A toolbar command needs an entry here, or its button gets a null icon.
constexpr ToolbarPicture kPictures[] = {
    {ID_EDIT_COPY, DrawCopy},
    {ID_EDIT_PASTE, DrawPaste},
    {ID_TRANSLATE_TEXT, DrawTranslate},
    {ID_TRANSLATE_CLIPBOARD, DrawTranslateClipboard},
    {ID_RETURN_TRANSLATION, DrawReturnTranslation},
};

QPixmap Canvas(int size) {
  QPixmap pixmap(size, size);
  // The pixels of a new pixmap are undefined until filled.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {16, 32}) {
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates are on a 16 by 16 grid; the factor is 1 for the small picture and 2 for the
    // large one.
    p.scale(size / 16.0, size / 16.0);
    // A turtle seen from above: shell, head and feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 60));
    p.drawEllipse(QRectF(12, 6.5, 3.5, 3));
    for (const QPointF foot : {QPointF(4, 3), QPointF(10, 3), QPointF(4, 12), QPointF(10, 12)})
      p.drawEllipse(QRectF(foot.x() - 1.5, foot.y() - 1.5, 3, 3));
    // The shell comes last, to cover the places where head and feet join it.
    p.setBrush(QColor(40, 100, 40));
    p.setPen(QPen(QColor(20, 60, 20), 0.8));
    p.drawEllipse(QRectF(1.5, 3, 11, 10));
    p.drawLine(QPointF(7, 3.5), QPointF(7, 12.5));
    p.drawLine(QPointF(2, 8), QPointF(12, 8));
    icon.addPixmap(pixmap);
  }
  return icon;
}

QIcon ToolbarIcon(uint32_t commandId) {
  for (const ToolbarPicture& picture : kPictures) {
    if (picture.command != commandId) continue;
    QPixmap pixmap = Canvas(16);
    QPainter p(&pixmap);
    picture.draw(p);
    return QIcon(pixmap);
  }
  return {};
}

}  // namespace zelvo
