// Pictures of the installation: window texture, main-window background, and (through
// transition_pictures.h) the transition pictures.
#pragma once

#include <QImage>
#include <QString>

namespace zlatkor::mkdata {

// A tileable linen texture for the window backgrounds ("Textura.bmp").
QImage textureImage();

// The main window's background picture ("Pozadi.jpg").
QImage backgroundImage();

// Writes every picture into `folder`. Throws Error when a file cannot be written.
void writePictures(const QString& folder);

} // namespace zlatkor::mkdata
