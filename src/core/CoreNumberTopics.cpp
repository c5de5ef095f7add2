#include "CoreNumberTopics.h"

#include "StrictInt.h"

#include <array>

namespace zifarion {

const CoreNumberTopic& TopicOf(CoreNumber number)
{
    static const std::array<CoreNumberTopic, 5> topics = {{
        {QStringLiteral("Ваше число судьбы..."), QString(), QStringLiteral("ShSud")},
        {QStringLiteral("Число силы рождения..."), QStringLiteral("SilaLife/"),
         QStringLiteral("SilaLife")},
        {QStringLiteral("Число сердца..."), QStringLiteral("ShHeart/"), QStringLiteral("ShHeart")},
        {QStringLiteral("Число Вашего внешнего облика..."), QStringLiteral("ShOblik/"),
         QStringLiteral("ShOblik")},
        {QStringLiteral("Число Реальности..."), QStringLiteral("ShReal/"),
         QStringLiteral("ShReal")},
    }};
    return topics[static_cast<std::size_t>(number)];
}

void SelectCoreNumberText(CoreNumber number, const QString& fieldText, TopicSink& sink)
{
    const int value = StrToInt(fieldText);
    if (value < 1 || value > 9)
        return;
    const CoreNumberTopic& topic = TopicOf(number);
    sink.loadWholeText({topic.folder, topic.stem, QString::number(value)});
}

} // namespace zifarion
