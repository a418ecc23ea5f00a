#pragma once
// The diagrams as pictures: boxes with the players' names, the scores and
// the league tables, drawn in sixteen colours on an image of the diagram's
// own size, made larger where the database holds more than fits. The
// viewer shows them, orvex-diagrams writes them to files; no widget is
// needed.

#include <QImage>
#include <QString>

#include "platform/db/Database.h"
#include "windows/reads/DiagramReads.h"

namespace orvex::windows {

// The picture of a diagram.
QImage drawDiagram(const Diagram& diagram);

// The named diagram (any letter case) read from the database and drawn; a
// null image for a name that is none of the eight.
QImage diagramPicture(db::Database& db, const QString& name);

// The picture with the sixteen colours it is drawn in as its colour table,
// as the picture files keep it.
QImage sixteenColours(const QImage& picture);

}  // namespace orvex::windows
