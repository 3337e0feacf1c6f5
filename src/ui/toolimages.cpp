// Drawn toolbar images; see toolimages.h.
#include "ui/toolimages.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {

using Glyph = std::function<void(QPainter&)>;  // draws white on a 48 x 48 tile

// Pairs a tile colour with the glyph drawn on it. Several keys share a glyph and differ only by
// colour (CUST and SUP, ISS and RECEV), and some share both (DELETE and DELETE1).
struct Look {
  QColor tile;
  Glyph glyph;
};

const QColor kBlue(0x2f, 0x6f, 0xb3), kGreen(0x2e, 0x8b, 0x57), kTeal(0x1f, 0x8a, 0x8a),
    kOrange(0xd9, 0x7a, 0x1e), kRed(0xc0, 0x39, 0x2b), kPurple(0x6d, 0x4c, 0xa8),
    kSlate(0x4f, 0x5d, 0x6b), kBrown(0x8a, 0x5a, 0x2b);

// Every glyph stroke is white with round caps and joins, so short strokes such as arrow heads end
// in rounded tips. The width is in tile pixels.
QPen pen(qreal width = 3.5) {
  return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Draws a page with its top-right corner cut off. Only the pen is set, so the page is filled with
// whatever brush the painter already holds; inside paint() that is the tile gradient, which hides
// the tile behind the page's outline.
void document(QPainter& p) {
  QPainterPath page;
  page.moveTo(14, 9);
  page.lineTo(29, 9);
  page.lineTo(35, 15);
  page.lineTo(35, 39);
  page.lineTo(14, 39);
  page.closeSubpath();
  p.setPen(pen(3));
  p.drawPath(page);
}
// Draws one horizontal rule from x1 to x2 at each given y, for example three text lines at 20, 26
// and 32 on the JOUR page.
void lines(QPainter& p, qreal x1, qreal x2, std::initializer_list<qreal> ys) {
  p.setPen(pen(2.5));
  for (qreal y : ys) p.drawLine(QPointF(x1, y), QPointF(x2, y));
}
// Draws the shaft and then two head strokes, each 8 pixels back along the shaft and 7 to either
// side. For example, from (12,24) to (36,24) gives u = (1,0) and n = (0,1), so the heads end at
// (28,31) and (28,17). from and to must differ, because the direction is divided by their
// distance.
void arrow(QPainter& p, QPointF from, QPointF to) {
  p.setPen(pen(4));
  p.drawLine(from, to);
  const QPointF d = to - from;
  const qreal len = std::hypot(d.x(), d.y());
  const QPointF u = d / len, n(-u.y(), u.x());
  p.drawLine(to, to - u * 8 + n * 7);
  p.drawLine(to, to - u * 8 - n * 7);
}
// A filled head and a half-dome body centred on x = 24 + dx; it leaves the brush white for
// whatever the glyph draws next.
void person(QPainter& p, qreal dx = 0) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(24 + dx, 17), 7, 7);
  QPainterPath body;
  body.moveTo(10 + dx, 39);
  body.cubicTo(10 + dx, 26, 38 + dx, 26, 38 + dx, 39);
  body.closeSubpath();
  p.drawPath(body);
}
// Three outlined faces of a cube meeting at (24,25). The brush is cleared first so that earlier
// fills do not cover the faces.
void box(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  QPolygonF front({QPointF(11, 19), QPointF(24, 25), QPointF(24, 40), QPointF(11, 34)});
  QPolygonF side({QPointF(24, 25), QPointF(37, 19), QPointF(37, 34), QPointF(24, 40)});
  QPolygonF top({QPointF(11, 19), QPointF(24, 13), QPointF(37, 19), QPointF(24, 25)});
  p.drawPolygon(front);
  p.drawPolygon(side);
  p.drawPolygon(top);
}
// Centres t on the whole 48 x 48 tile in a bold face of the given pixel size, starting from the
// painter's current font.
void text(QPainter& p, const QString& t, int size = 24) {
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(size);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, t);
}
void cross(QPainter& p) {
  p.setPen(pen(5));
  p.drawLine(QPointF(15, 15), QPointF(33, 33));
  p.drawLine(QPointF(33, 15), QPointF(15, 33));
}
void tick(QPainter& p) {
  p.setPen(pen(5));
  p.drawPolyline(QPolygonF({QPointF(13, 25), QPointF(21, 33), QPointF(36, 16)}));
}
// The paper tray is drawn outlined and the output sheet filled. The sheet is drawn last so it
// covers the lower edge of the body.
void printer(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(16, 9, 16, 10));
  p.drawRoundedRect(QRectF(9, 19, 30, 14), 3, 3);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(16, 29, 16, 10));
}
// Outline of the body, then a filled shutter at the top and a filled label at the bottom.
void disk(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(11, 11, 26, 26), 3, 3);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(17, 11, 14, 8));
  p.drawRect(QRectF(16, 26, 16, 11));
}
// Ring posts stand above the top edge. The day cells are 2 rows of 3 small filled rectangles, 7
// pixels apart across and 6 down.
void calendar(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(10, 13, 28, 25), 3, 3);
  p.drawLine(QPointF(10, 20), QPointF(38, 20));
  p.drawLine(QPointF(17, 9), QPointF(17, 15));
  p.drawLine(QPointF(31, 9), QPointF(31, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) p.drawRect(QRectF(15 + c * 7, 24 + r * 6, 4, 3));
}
void bars(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(12, 26, 6, 12));
  p.drawRect(QRectF(21, 16, 6, 22));
  p.drawRect(QRectF(30, 21, 6, 17));
}
void grid(QPainter& p) {
  p.setPen(pen(2.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(10, 12, 28, 24));
  p.drawLine(QPointF(10, 20), QPointF(38, 20));
  p.drawLine(QPointF(10, 28), QPointF(38, 28));
  p.drawLine(QPointF(20, 12), QPointF(20, 36));
}
void envelope(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(10, 14, 28, 20));
  p.drawPolyline(QPolygonF({QPointF(10, 14), QPointF(24, 26), QPointF(38, 14)}));
}
void pencil(QPainter& p) {
  p.setPen(pen(5));
  p.drawLine(QPointF(15, 33), QPointF(33, 15));
  p.setPen(pen(2));
  p.drawLine(QPointF(12, 36), QPointF(15, 33));
}
void book(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(12, 9, 24, 30), 2, 2);
  p.drawLine(QPointF(17, 9), QPointF(17, 39));
  lines(p, 21, 32, {17, 23, 29});
}
void branches(QPainter& p) {
  p.setPen(pen(3));
  p.drawLine(QPointF(24, 12), QPointF(24, 24));
  p.drawLine(QPointF(13, 24), QPointF(35, 24));
  p.drawLine(QPointF(13, 24), QPointF(13, 32));
  p.drawLine(QPointF(35, 24), QPointF(35, 32));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(24, 11), 4, 4);
  p.drawEllipse(QPointF(13, 35), 4, 4);
  p.drawEllipse(QPointF(35, 35), 4, 4);
}
void eye(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  QPainterPath e;
  e.moveTo(9, 24);
  e.quadTo(24, 8, 39, 24);
  e.quadTo(24, 40, 9, 24);
  p.drawPath(e);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(24, 24), 4, 4);
}
void exitDoor(QPainter& p) {
  p.setPen(pen(3));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(26, 12), QPointF(13, 12), QPointF(13, 36), QPointF(26, 36)}));
  arrow(p, QPointF(20, 24), QPointF(38, 24));
}

// Built once, on first use, as a function-local static. Keys are upper case because ToolImage
// upper-cases the key before looking it up. Lambdas that combine helpers rely on each helper
// setting the pen (and, where needed, the brush) it draws with.
const QHash<QString, Look>& looks() {
  static const QHash<QString, Look> table = {
      // Main toolbar.
      {"ACC", {kBlue, book}},
      {"CUST", {kTeal, [](QPainter& p) { person(p); }}},
      {"SUP", {kBrown, [](QPainter& p) { person(p); }}},
      {"PROD", {kOrange, box}},
      {"PURCH", {kPurple, [](QPainter& p) { document(p); arrow(p, {24, 14}, {24, 33}); }}},
      {"SALE", {kGreen, [](QPainter& p) { document(p); arrow(p, {24, 34}, {24, 15}); }}},
      {"RECEP", {kGreen, [](QPainter& p) { text(p, QStringLiteral("\u20B9"), 20); arrow(p, {8, 40}, {20, 40}); }}},
      {"PAY", {kRed, [](QPainter& p) { text(p, QStringLiteral("\u20B9"), 20); arrow(p, {28, 40}, {40, 40}); }}},
      {"JOUR", {kSlate, [](QPainter& p) { document(p); lines(p, 18, 31, {20, 26, 32}); }}},
      {"ISS", {kOrange, [](QPainter& p) { box(p); }}},
      {"RECEV", {kTeal, [](QPainter& p) { box(p); }}},
      {"EXIT", {kRed, exitDoor}},
      // Screen toolbars.
      {"INSERT", {kGreen, [](QPainter& p) { document(p); p.setPen(pen(3)); p.drawLine(QPointF(24, 20), QPointF(24, 32)); p.drawLine(QPointF(18, 26), QPointF(30, 26)); }}},
      {"MODIFY", {kBlue, pencil}},
      {"DELETE", {kRed, cross}},
      {"DELETE1", {kRed, cross}},
      {"SAVE", {kBlue, disk}},
      {"PRINT", {kSlate, printer}},
      {"CANCEL", {kOrange, cross}},
      {"OK", {kGreen, tick}},
      {"ALL", {kTeal, tick}},
      {"POST", {kGreen, [](QPainter& p) { arrow(p, {12, 24}, {36, 24}); }}},
      {"PREVIOUS", {kSlate, [](QPainter& p) { arrow(p, {36, 24}, {12, 24}); }}},
      {"NEXT", {kSlate, [](QPainter& p) { arrow(p, {12, 24}, {36, 24}); }}},
      {"ALLOCATE", {kPurple, [](QPainter& p) { arrow(p, {24, 10}, {24, 38}); }}},
      {"DATE", {kBlue, calendar}},
      {"MONTH", {kTeal, calendar}},
      {"BRANCH", {kBrown, branches}},
      {"GRID", {kSlate, grid}},
      {"GRAPH", {kPurple, bars}},
      {"VIEW", {kTeal, eye}},
      {"OPTION", {kSlate, [](QPainter& p) { lines(p, 13, 35, {16, 24, 32}); }}},
      {"SUMM", {kBlue, [](QPainter& p) { text(p, QStringLiteral("\u03A3"), 26); }}},
      {"SUMMARY", {kPurple, [](QPainter& p) { text(p, QStringLiteral("\u03A3"), 26); }}},
      {"HELP", {kBlue, [](QPainter& p) { text(p, QStringLiteral("?"), 28); }}},
      {"MAIL", {kOrange, envelope}},
      {"SELECT", {kGreen, [](QPainter& p) { p.setPen(pen(3)); p.drawRect(QRectF(11, 11, 26, 26)); tick(p); }}},
      {"DESELECT", {kSlate, [](QPainter& p) { p.setPen(pen(3)); p.drawRect(QRectF(11, 11, 26, 26)); }}},
  };
  return table;
}

// Draws the tile and then the glyph onto a transparent 48 x 48 pixmap. When disabled, a fixed grey
// replaces the tile colour but the glyph stays white, so a greyed button keeps its pictogram.
QPixmap paint(const Look& look, bool disabled) {
  QPixmap pixmap(48, 48);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QColor base = disabled ? QColor(0xb0, 0xb6, 0xbc) : look.tile;
  // A vertical gradient from a lighter shade at the top to a darker one at the bottom. It stays
  // set as the brush when the glyph is called.
  QLinearGradient shade(0, 0, 0, 48);
  shade.setColorAt(0, base.lighter(118));
  shade.setColorAt(1, base.darker(112));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  // The 2-pixel margin and rounded corners leave the pixmap's corners transparent.
  p.drawRoundedRect(QRectF(2, 2, 44, 44), 9, 9);
  look.glyph(p);
  return pixmap;
}

}  // namespace

// An unknown key gives a null QIcon, which callers can test for. A known key gives an icon with
// separate Normal and Disabled pixmaps, both drawn here.
QIcon ToolImage(const QString& key) {
  const auto it = looks().find(key.toUpper());
  if (it == looks().end()) return {};
  QIcon icon;
  icon.addPixmap(paint(*it, false), QIcon::Normal);
  icon.addPixmap(paint(*it, true), QIcon::Disabled);
  return icon;
}
