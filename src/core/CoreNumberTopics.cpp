#include "CoreNumberTopics.h"

#include "StrictInt.h"

#include <array>

namespace zifarion {

const CoreNumberTopic& TopicOf(CoreNumber number)
{
    static const std::array<CoreNumberTopic, 5> topics = {{
        {QStringLiteral("Ваше число судьбы..."), Shelf::Destiny},
        {QStringLiteral("Число силы рождения..."), Shelf::BirthForce},
        {QStringLiteral("Число сердца..."), Shelf::Heart},
        {QStringLiteral("Число Вашего внешнего облика..."), Shelf::Appearance},
        {QStringLiteral("Число Реальности..."), Shelf::Reality},
    }};
    return topics[static_cast<std::size_t>(number)];
}

void SelectCoreNumberText(CoreNumber number, const QString& fieldText, TopicSink& sink)
{
    const Shelf shelf = TopicOf(number).shelf;
    const QString key = QString::number(StrToInt(fieldText));
    if (ShelfHolds(shelf, key))
        sink.loadWholeText(FileOn(shelf, key));
}

} // namespace zifarion
