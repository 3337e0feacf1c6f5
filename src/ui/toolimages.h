// The program's toolbar images, drawn rather than loaded so that every machine shows the
// same set: a coloured tile with a white pictogram, one per button key. Screen toolbars use
// them through ImgMaster, the main toolbar through its own keys (ACC, CUST, SALE, ...).
#pragma once

#include <QIcon>
#include <QString>

// The image for an upper-case button key; a null icon for a key without one.
QIcon ToolImage(const QString& key);
