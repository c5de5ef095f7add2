#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace zifarion {

// The Windows system colours the windows are painted in, fixed so that they
// look the same whatever the desktop's theme.
namespace SystemColor {
inline const QColor GradientInactiveCaption{215, 228, 242};
inline const QColor ScrollBar{200, 200, 200};
inline const QColor BtnFace{240, 240, 240};
inline const QColor BtnHighlight{255, 255, 255};
} // namespace SystemColor

// A font of the given family, pixelHeight pixels high whatever the screen's resolution.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

// Widens a caption that its substitute font draws wider than the place it
// was given, so that no caption is ever cut off.
void FitCaption(QWidget* caption);

// Maps the Windows family names the windows ask for onto free fonts with
// Cyrillic letters that tools/setup.sh installs: Andika, a friendly hand-like
// sans, Liberation Serif and Liberation Sans.
void RegisterFontSubstitutes();

inline const QString kComicSans = QStringLiteral("Comic Sans MS");
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

} // namespace zifarion
