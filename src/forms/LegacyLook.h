#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace zifarion {

// The classic Windows system colours that the windows are painted in.
namespace SystemColor {
inline const QColor GradientInactiveCaption{215, 228, 242};
inline const QColor ScrollBar{200, 200, 200};
inline const QColor BtnFace{240, 240, 240};
inline const QColor BtnHighlight{255, 255, 255};
} // namespace SystemColor

// A font given as a classic family name and a height of -N, i.e. N pixels.
QFont LegacyFont(const QString& family, int pixelHeight, bool bold = false);

// Widens a caption that its substitute font draws wider than the place it
// was given, so that no caption is ever cut off.
void FitCaption(QWidget* caption);

// Maps the classic family names onto free fonts with Cyrillic letters that
// tools/setup.sh installs: Andika, a friendly hand-like sans,
// Liberation Serif and Liberation Sans.
void RegisterFontSubstitutes();

inline const QString kComicSans = QStringLiteral("Comic Sans MS");
inline const QString kTimesNewRoman = QStringLiteral("Times New Roman");
inline const QString kMsSansSerif = QStringLiteral("MS Sans Serif");

} // namespace zifarion
