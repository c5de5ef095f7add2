#include "Unit15.h"

#include "WindowLook.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace zifarion {

TForm15::TForm15(Forms& forms, Platform& platform, std::chrono::milliseconds time)
    : TForm(forms, platform)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    // Never the window whose closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedClientSize(423, 80);
    setBackground(SystemColor::BtnFace);

    // The picture is a little larger than the window, which shows its top
    // left, unscaled.
    Image1 = new QLabel(client());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 433, 89);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(QStringLiteral(":/splash.jpg")));
    Image1->setAccessibleName(QStringLiteral("Zifarion v1.0"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(time);
    connect(Timer1, &QTimer::timeout, this, [this] { guard([this] { Timer1Timer(Timer1); }); });
    Timer1->start();

    centre();
}

void TForm15::Timer1Timer(QObject*)
{
    Timer1->stop();
}

bool TForm15::timerEnabled() const
{
    return Timer1->isActive();
}

} // namespace zifarion
