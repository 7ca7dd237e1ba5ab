// The transition pictures shown before tool windows: one card per tool with its emblem and name.
#pragma once

#include <QImage>
#include <QString>
#include <QVector>

namespace zlatkor::mkdata {

enum class Emblem { Calendar, AddressCard, Gear, Telephone, Calculator, Gauge, Info };

struct TransitionPicture {
    QString key;     // the picture's name as the commands carry it: "Cal", "Adr", …
    QString caption; // the tool's Czech name drawn on the picture
    QRgb colour;     // the card's main colour
    Emblem emblem;
};
QVector<TransitionPicture> transitionPictures();
QImage transitionImage(const TransitionPicture& picture);

} // namespace zlatkor::mkdata
