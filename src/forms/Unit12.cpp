#include "Unit12.h"

#include "AuthorContact.h"
#include "TsLabelFX.h"
#include "TsWebLabel.h"
#include "WindowLook.h"

#include "platform/Platform.h"

#include <QLineEdit>

namespace zifarion {

namespace {
constexpr int kCaptionHeight = 19;
// White letters on a light ground need a deep shadow to be read.
const QColor kDarkShadow(0, 0, 0, 210);

TsLabelFX* AddCaption(QWidget* parent, const QString& name, const QString& text, QRect geometry,
                      bool bold)
{
    auto* label = new TsLabelFX(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(PixelFont(kComicSans, kCaptionHeight, bold));
    return label;
}

// A centred caption that its substitute font draws wider than its place grows
// to both sides, so it stays centred where it was put.
void FitCentred(QLabel* label)
{
    label->setAlignment(Qt::AlignCenter);
    const int missing = label->sizeHint().width() - label->width();
    if (missing > 0)
        label->setGeometry(label->geometry().adjusted(-(missing + 1) / 2, 0, missing / 2 + 1, 0));
}
} // namespace

TForm12::TForm12(Forms& forms, Platform& platform) : MenuWindow(forms, platform)
{
    setupWindow();
    setupCaptions();
    setupContacts();
}

void TForm12::setupWindow()
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(QString());
    setFixedClientSize(599, 223);
    // The window's default font is white; the captions take it over.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
}

void TForm12::setupCaptions()
{
    // The caption's white plate lies behind it rather than in it, so that the
    // shadow falls on the plate and the white letters stand out on white.
    auto* plate = new QWidget(client());
    plate->setObjectName(QStringLiteral("sLabelFX1Plate"));
    QPalette highlight = plate->palette();
    highlight.setColor(QPalette::Window, SystemColor::BtnHighlight);
    plate->setPalette(highlight);
    plate->setAutoFillBackground(true);
    sLabelFX1 = AddCaption(client(), QStringLiteral("sLabelFX1"), QStringLiteral("Автор:"),
                           {215, 8, 70, 35}, true);
    FitCentred(sLabelFX1);
    sLabelFX1->setShadowColor(kDarkShadow);
    plate->setGeometry(sLabelFX1->geometry());

    sLabelFX2 = AddCaption(client(), QStringLiteral("sLabelFX2"), QStringLiteral("Орвальд."),
                           {295, 7, 100, 35}, true);
    FitCentred(sLabelFX2);
    sLabelFX2->setEffect(TsLabelFX::Effect::Glow);
    sLabelFX2->setShadowColor(Qt::blue);

    sLabelFX3 = AddCaption(client(), QStringLiteral("sLabelFX3"),
                           QStringLiteral("Если в программе возникли ошибки или у Вас есть\n"
                                          "какие нибудь пожелания, пишите, буду очень "
                                          "признателен."),
                           {24, 48, 549, 60}, false);
    sLabelFX3->setEffect(TsLabelFX::Effect::Glow);
    sLabelFX3->setShadowColor(Qt::green); // lime: pure green at full strength
    FitCaption(sLabelFX3);

    sLabelFX4 = AddCaption(client(), QStringLiteral("sLabelFX4"), QStringLiteral("2010 год."),
                           {256, 192, 103, 35}, true);
    FitCentred(sLabelFX4);
    sLabelFX4->setShadowColor(kDarkShadow);
}

void TForm12::setupContacts()
{
    Edit1 = new QLineEdit(AuthorContact::kEmail, client());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(184, 112, 257, 32);
    Edit1->setFont(PixelFont(kMsSansSerif, 19));
    // Read-only but focusable, so the address can be selected and copied.
    Edit1->setReadOnly(true);
    QPalette black = Edit1->palette();
    black.setColor(QPalette::Text, Qt::black);
    Edit1->setPalette(black);
    Edit1->setAccessibleName(QStringLiteral("E-mail"));

    sWebLabel1 = new TsWebLabel(AuthorContact::kWebHost, client());
    sWebLabel1->setObjectName(QStringLiteral("sWebLabel1"));
    sWebLabel1->setGeometry(215, 159, 180, 27);
    sWebLabel1->setFont(PixelFont(kComicSans, kCaptionHeight, true));
    FitCaption(sWebLabel1);
    connect(sWebLabel1, &TsWebLabel::clicked, this,
            [this] { guard([this] { sWebLabel1Click(sWebLabel1); }); });
}

void TForm12::sWebLabel1Click(QObject*)
{
    m_platform.openUrl(AuthorContact::WebAddress());
}

} // namespace zifarion
