// Small helpers the list-screen tests share: finding a screen's controls by their names,
// choosing list entries as a user would, and making the next write of a table fail.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "data/dclass.h"
#include "data/globals.h"
#include "testenv.h"

template <class T = QWidget>
T* Ctl(QWidget* screen, const QString& name) {
  T* control = screen->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
  return control;
}

inline void Type(QWidget* screen, const QString& box, const QString& text) {
  auto* edit = Ctl<QLineEdit>(screen, box);
  edit->clear();
  QTest::keyClicks(edit, text);
}

// Chooses the entry showing `text` as a click in the list would.
inline void Choose(QComboBox* combo, const QString& text) {
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << "no entry " << text.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

// Picks a row of a grid as a click on it would.
inline void PickRow(QTableWidget* grid, int row) { grid->selectRow(row); }

inline QStringList GridColumn(QTableWidget* grid, int column) {
  QStringList texts;
  for (int row = 0; row < grid->rowCount(); ++row)
    texts << (grid->item(row, column) ? grid->item(row, column)->text() : QString());
  return texts;
}

// Makes every following insert into (or delete from) `table` fail, as a full disk or a
// damaged file would. The failure's messages are then expected: the statement's error and the
// save's "Data Error, Please Save Again".
inline void BreakWrites(const QString& table, const QString& event = QStringLiteral("insert")) {
  gDb->exsql(QStringLiteral("create trigger break_%1_%2 before %2 on %1 begin select raise(abort, 'broken'); end")
                 .arg(table, event));
  testenv::messages().expect(QStringLiteral("Could Not Save "));
  testenv::messages().expect(QStringLiteral("Data Error, Please Save Again"));
}

inline QVariant Scalar(const QString& sql, const SqlParams& params = {}) { return gDb->scalar(sql, params); }

// A key on the named control after focusing it, with what the key posts handled.
inline void KeyOn(QWidget* screen, const QString& field, Qt::Key key) {
  Ctl(screen, field)->setFocus();
  QTest::keyClick(Ctl(screen, field), key);
  QApplication::processEvents();
}

// The screen a test keys into: shown as the menu shows it, its controls found by name, keys
// sent to them, and closed again without the "save changes?" question. A fixture derives from
// it beside its company fixture.
template <class S>
class ScreenDriver {
 protected:
  void show(S* opened) {
    screen = opened;
    screen->show();
    QApplication::setActiveWindow(screen);
  }
  void closeScreen() {
    if (!screen) return;
    screen->Dirty = false;
    delete screen.data();
  }
  template <class T = QWidget>
  T* ctl(const QString& name) { return Ctl<T>(screen, name); }
  // What the label or the box named `name` shows.
  QString text(const QString& name) {
    if (auto* label = screen->template findChild<QLabel*>(name)) return label->text();
    return ctl<QLineEdit>(name)->text();
  }
  void press(const QString& control, int key) { QTest::keyClick(ctl(control), Qt::Key(key)); }
  // The party as the account lookup hands it back to the screen.
  void pickParty(const QString& id, const QString& name) {
    screen->setLookupLabel(QStringLiteral("lblAcc"), id, name);
    screen->HLP();
  }

  QPointer<S> screen;
};
