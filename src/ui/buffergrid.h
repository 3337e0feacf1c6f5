// Lists and grids over rows a screen holds in memory: fixed choice lists, drop-downs that
// open as the keyboard enters them, and read-only grids filled from rows of text.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QComboBox;
class QTableWidget;
class QWidget;

// Opens the list box's drop-down whenever the keyboard enters it (Tab, or Enter from the
// field before it), so the user sees the choices at once.
void DropDownOnEntry(QComboBox* combo);

// Fills a combo with fixed texts and shows none of them.
void FillFixedCombo(QComboBox* combo, const QStringList& texts);

// A read-only grid over rows held by the screen: headings, then one text per cell. Its first
// column (the names, as a rule) takes the width the others leave (FitGridColumns).
QTableWidget* MakeBufferGrid(QWidget* parent, const QString& objectName, const QStringList& headings);
// Makes `grid` such a grid (a grid of a class of its own, made by its caller).
void SetUpBufferGrid(QTableWidget* grid, const QString& objectName, const QStringList& headings);
void FillBufferGrid(QTableWidget* grid, const std::vector<QStringList>& rows);
// The selected row of the grid, -1 when none.
int SelectedGridRow(const QTableWidget* grid);
