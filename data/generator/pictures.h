// Pictures of the installation: window texture, main-window background, transition pictures.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace zlatkor::mkdata {

// A tileable linen texture for the window backgrounds ("Textura.bmp").
QImage textureImage();

// The main window's background picture ("Pozadi.jpg").
QImage backgroundImage();

// One picture of the transition window, shown before a tool window.
struct TransitionPicture {
    QString key;     // the picture's name as the dispatch passes it: "Cal", "Adr", …
    QString caption; // the tool's Czech name drawn on the picture
    QRgb colour;     // the card's main colour
};
QVector<TransitionPicture> transitionPictures();
QString transitionFileName(const QString& key); // "Prechod_Cal.png"
QImage transitionImage(const TransitionPicture& picture);

// Writes every picture into `folder`. Throws Error when a file cannot be written.
void writePictures(const QString& folder);

} // namespace zlatkor::mkdata
