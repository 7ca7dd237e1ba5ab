// Splash picture: the picture shown for a moment while the database window is created.
#pragma once

#include <QString>

namespace zlatkor {

inline constexpr int SplashMs = 700;

// The picture file in `programFolder`; empty when none is delivered.
QString splashPictureFile(const QString& programFolder);
// Shows the picture centred on the screen for `ms` milliseconds, then closes it.
// Does nothing when there is no picture.
void showSplash(const QString& file, int ms = SplashMs);

} // namespace zlatkor
