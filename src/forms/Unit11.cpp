#include "Unit11.h"

#include "Pictures.h"

#include "platform/Platform.h"

#include <QLabel>
#include <QPushButton>

namespace zifarion {

namespace {
constexpr QSize kPictureSize(32, 32);
constexpr QSize kGlyphSize(24, 24);

QLabel* AddPicture(QWidget* parent, const QString& name, const QString& resource)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(72, 16, 33, 41);
    // A picture control that does not stretch shows its picture at the top
    // left of its place.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(PicturePixmap(resource, kPictureSize));
    return picture;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& resource,
                       const QString& accessibleName, QRect geometry)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(PictureIcon(resource, kGlyphSize));
    button->setIconSize(kGlyphSize);
    // No caption and no hint on screen; a screen reader still says what it does.
    button->setAccessibleName(accessibleName);
    return button;
}
} // namespace

TForm11::TForm11(Forms& forms, Platform& platform) : MenuWindow(forms, platform)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(QStringLiteral("Музыка..."));
    setFixedClientSize(176, 115);
    setupPictures();
    setupButtons();
}

void TForm11::setupPictures()
{
    Image1 = AddPicture(client(), QStringLiteral("Image1"), QStringLiteral(":/icons/speaker.svg"));
    Image1->setAccessibleName(QStringLiteral("Музыка играет"));
    Image2 =
        AddPicture(client(), QStringLiteral("Image2"), QStringLiteral(":/icons/speaker-muted.svg"));
    Image2->setAccessibleName(QStringLiteral("Музыка остановлена"));
    // Image2 is made second and paints its whole place, so whenever it is
    // shown it covers Image1 and only the crossed-out loudspeaker is seen.
    Image2->setAutoFillBackground(true);
    Image2->hide();
}

void TForm11::setupButtons()
{
    BitBtn1 = AddButton(client(), QStringLiteral("BitBtn1"), QStringLiteral(":/icons/play.svg"),
                        QStringLiteral("Играть"), {40, 64, 41, 33});
    BitBtn2 = AddButton(client(), QStringLiteral("BitBtn2"), QStringLiteral(":/icons/stop.svg"),
                        QStringLiteral("Стоп"), {88, 64, 49, 33});
    setTabOrder(BitBtn1, BitBtn2);
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { guard([this] { BitBtn1Click(BitBtn1); }); });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { guard([this] { BitBtn2Click(BitBtn2); }); });
}

void TForm11::BitBtn1Click(QObject*)
{
    Image2->hide();
    m_platform.playMusic();
}

void TForm11::BitBtn2Click(QObject*)
{
    Image2->show();
    m_platform.stopMusic();
}

} // namespace zifarion
