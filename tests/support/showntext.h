// What a control shows on the screen, as Qt draws it. Captions: buttons, check boxes and
// group boxes read "&" as the mark of an access key ("&&" shows one "&"), a label only when
// it has a buddy to take the focus; without one it shows its text as it stands. Boxes: a
// text wider than the room inside the box's frame is cut.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStringList>

namespace testenv {

// `text` drawn with its access-key marks: a lone "&" is no character, "&&" is one "&".
inline QString WithoutAccessMarks(const QString& text) {
  QString shown;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'&') {
      shown += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == u'&') {
      shown += u'&';
      ++i;
    }
  }
  return shown;
}

// The caption `w` shows ("" for a control without one).
inline QString ShownText(const QWidget* w) {
  if (auto* label = qobject_cast<const QLabel*>(w))
    return label->buddy() ? WithoutAccessMarks(label->text()) : label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return WithoutAccessMarks(button->text());
  if (auto* box = qobject_cast<const QGroupBox*>(w)) return WithoutAccessMarks(box->title());
  return {};
}

// The captions the labels of `parent` show.
inline QStringList ShownCaptions(const QWidget* parent) {
  QStringList captions;
  for (const QLabel* label : parent->findChildren<QLabel*>()) captions << ShownText(label);
  return captions;
}

// Whether `box`, as wide as it is now, shows `text` whole: the room inside its frame and text
// margins, less the 2 px the box keeps clear at each side, against the text's width in the
// box's font.
inline bool ShowsWhole(const QLineEdit* box, const QString& text) {
  QStyleOptionFrame frame;
  frame.initFrom(box);
  frame.rect = box->rect();
  frame.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
  const QRect room =
      box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).marginsRemoved(box->textMargins());
  return box->fontMetrics().horizontalAdvance(text) <= room.width() - 4;
}

}  // namespace testenv
