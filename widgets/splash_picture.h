// Splash picture: the picture shown for a moment while a window (database, chart) is created.
#pragma once

#include <QString>

namespace zlatkor {

inline constexpr int SplashMs = 700;

// The picture file in `programFolder`: `own` when it is delivered, else the general
// transition picture; empty when neither is.
QString splashPictureFile(const QString& programFolder,
                          const QString& own = QStringLiteral("Prechod_Db.png"));
// Shows the picture centred on the screen for `ms` milliseconds, then closes it.
// Does nothing when there is no picture.
void showSplash(const QString& file, int ms = SplashMs);

} // namespace zlatkor
