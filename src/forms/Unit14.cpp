#include "Unit14.h"

#include "TsLabelFX.h"
#include "WindowLook.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace zifarion {

QString HelpText()
{
    // In this order: the method and where the texts come from; how to use the
    // program; what it computes; saving and re-fonting the report; what the
    // results are for; the risk of use.
    static const QStringList lines = {
        QStringLiteral("Расчёт и толкование в программе «Zifarion v 1.0» следуют методу книги"),
        QStringLiteral("Джуно Джордан «Numerology: The Romance in Your Name» (1965), классики"),
        QStringLiteral("нумерологии: буквы получают значения от 1 до 9 по порядку алфавита,"),
        QStringLiteral("а числа выводятся из имени и даты рождения. Тексты толкований"),
        QStringLiteral("написаны специально для этой программы."),
        QStringLiteral("Введите имя, выберите дату рождения и нажмите кнопку «Расчёт»."),
        QStringLiteral("Программа вычислит числа судьбы, силы рождения, сердца, облика"),
        QStringLiteral("и реальности, количество цифр в имени, планы выражения, скрытые"),
        QStringLiteral("вызовы, жизненные этапы и личные числа года, месяца и дня, а в окне"),
        QStringLiteral("«Интерпретация...» соберёт их толкование в один отчёт."),
        QStringLiteral("Отчёт можно сохранить в текстовый файл кнопкой «Сохранить...»"),
        QStringLiteral("и показать другим шрифтом кнопкой «Шрифт...»."),
        QStringLiteral("Результаты предназначены для самопознания и размышлений о себе."),
        QStringLiteral("Пользуясь программой, вы полностью осознаёте риск её использования"),
        QStringLiteral("и сами отвечаете за решения, которые принимаете."),
    };
    return lines.join(QLatin1Char('\n'));
}

namespace {
// Comic Sans MS, the caption font, sets its lines about 21 px apart at this
// size; its substitute sets them wider, and fifteen of those would not fit the label.
// The label draws its lines closer, 20 px apart, which leaves room for the
// margin that rich text keeps around itself.
constexpr int kLinePitch = 20;

QFont HelpFont()
{
    return PixelFont(kComicSans, 15, true);
}

QString HelpHtml()
{
    QStringList lines = HelpText().split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    // Rich text takes a line height only in proportion to the font's own.
    const int natural = QFontMetrics(HelpFont()).height();
    const int percent = std::min(100, 100 * kLinePitch / natural);
    return QStringLiteral("<div style=\"line-height: %1%\">%2</div>")
        .arg(percent)
        .arg(lines.join(QStringLiteral("<br>")));
}
} // namespace

TForm14::TForm14(Forms& forms, Platform& platform) : MenuWindow(forms, platform)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Справка..."));
    setFixedClientSize(630, 376);

    sLabelFX1 = new TsLabelFX(HelpHtml(), client());
    sLabelFX1->setTextFormat(Qt::RichText);
    sLabelFX1->setObjectName(QStringLiteral("sLabelFX1"));
    sLabelFX1->setGeometry(32, 16, 587, 323);
    sLabelFX1->setFont(HelpFont());
    sLabelFX1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sLabelFX1->setAccessibleName(windowTitle());
    sLabelFX1->setAccessibleDescription(HelpText());
}

} // namespace zifarion
