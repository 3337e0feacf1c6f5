// The lens-power stock statement of the optical trade, free of widgets: for one lens product
// (or every one), the stock in hand of each power pair as a matrix of cylinder rows by sphere
// columns, built in this workstation's Tempspr (the sphere columns) and Tempst (the matrix)
// rows.
//
// A power pair's stock is its quantities (ProdOptical) on vouchers whose line of the product
// is a receipt ("R"), less those whose line is an issue ("I"), over all dates. The spheres
// and cylinders listed are those received with the product that are ticked and pass the
// power type; any number of spheres is listed, twenty to a block of columns, each block with
// its own headings, so that a statement of many powers prints whole.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The power type of the options: none, "+ve" (positive spheres and cylinders), "-ve" (negative
// both) and "Compound" (negative spheres, positive cylinders).
enum class PowerType { Any, Positive, Negative, Compound };

struct LensStatementChoice {
  QString prodid;  // "" for every lens product
  QStringList spheres, cylinders;  // the ticked powers' ids
  PowerType type = PowerType::Any;
};

// The matrix: the spheres in name order, and one row per cylinder in name order.
struct LensStatement {
  struct Power {
    QString id, name;
  };
  struct Row {
    QString cylinder;  // its name ("0" for a power no longer listed)
    std::vector<double> stock;  // by sphere, in the spheres' order
  };
  std::vector<Power> spheres;
  std::vector<Row> rows;
};

// Twenty sphere columns to a block of the print.
constexpr int kSpheresPerBlock = 20;

// The stock in hand of one power pair of the product ("" for every product).
double GetStock(const QString& prodid, const QString& cylinderId, const QString& sphereId);
// The statement of `choice`.
LensStatement BuildLensStatement(const LensStatementChoice& choice);
// Replaces this workstation's Tempspr and Tempst rows by the statement: each block of spheres
// gives one Tempst row per cylinder with its block number, its stock in Spr1.. and the
// block's sphere names in Head1... Runs inside the caller's transaction.
void WriteLensStatement(const LensStatement& statement);
// The names of the first twenty spheres (blank beyond the last), the print's FirstA to FirstT.
QStringList FirstSphereNames(const LensStatement& statement);
