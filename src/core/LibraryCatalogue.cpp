#include "LibraryCatalogue.h"

#include <QStringList>

#include <array>
#include <string_view>

namespace zifarion {

namespace {
struct ShelfEntry {
    std::u16string_view folder; // below the library root: empty, or ending in '/'
    std::u16string_view stem;
    std::u16string_view keys; // separated by spaces
};

// In the order of Shelf.
constexpr std::array<ShelfEntry, 19> kShelves = {{
    {u"", u"ShSud", u"1 2 3 4 5 6 7 8 9"},
    {u"SilaLife/", u"SilaLife", u"1 2 3 4 5 6 7 8 9"},
    {u"ShHeart/", u"ShHeart", u"1 2 3 4 5 6 7 8 9"},
    {u"ShOblik/", u"ShOblik", u"1 2 3 4 5 6 7 8 9"},
    {u"ShReal/", u"ShReal", u"1 2 3 4 5 6 7 8 9"},
    {u"PlanV/Fuses/", u"Fuses", u"0 1 2 3 4 5 6 7 8 9"},
    {u"PlanV/Mental/", u"Mentel", u"0 1 2 3 4 5 6 7 8 9"},
    {u"PlanV/Emoc/", u"Emoc", u"0 1 2 3 4 5 6 7 8 9"},
    {u"PlanV/Intuitc/", u"Intuitc", u"0 1 2 3 4 5 6 7 8 9"},
    {u"PlanV/SumPlan/", u"SumPlan", u"0 1 2 3 4 5 6 7 8 9"},
    {u"Tintetification/", u"Tintification",
     u"1 2 3 4 5 6 7 8 9 1-5 2-5 3-5 4-5 5-5 6-5 7-5 8-5 9-5 1-0 2-0 3-0 4-0 5-0 6-0 7-0 8-0 9-0"},
    {u"Tintetification/ItogTintification/", u"ItogTIntotification", u"1-8 2-3-6 5 7-9 8"},
    {u"Challenge/", u"Challenge",
     u"0 1 2 3 4 5 6 7 8 0-2 1-2 2-2 3-2 4-2 5-2 6-2 7-2 8-2 "
     u"0-3 1-3 2-3 3-3 4-3 5-3 6-3 7-3 8-3 0-4 1-4 2-4 3-4 4-4 5-4 6-4 7-4 8-4"},
    {u"Challenge/Habit/", u"Habit", u"1 2 3 4 5 6 7 8 9"},
    {u"TimeStage/", u"TimeStage", u"1 2 3 4 5 6 7 8 9"},
    {u"PersonNumber/", u"PersonNumberYear", u"1 2 3 4 5 6 7 8 9"},
    {u"PersonNumber/", u"PersonNumberMonth", u"1 2 3 4 5 6 7 8 9"},
    {u"PersonNumber/", u"PersonNumberDay", u"1 2 3 4 5 6 7 8 9"},
    // Each unordered pair of birth force numbers, the smaller first.
    {u"Pair/", u"Pair",
     u"1-1 1-2 1-3 1-4 1-5 1-6 1-7 1-8 1-9 2-2 2-3 2-4 2-5 2-6 2-7 2-8 2-9 3-3 3-4 3-5 3-6 3-7 3-8 "
     u"3-9 4-4 4-5 4-6 4-7 4-8 4-9 5-5 5-6 5-7 5-8 5-9 6-6 6-7 6-8 6-9 7-7 7-8 7-9 8-8 8-9 9-9"},
}};
static_assert(kShelves.size() == static_cast<std::size_t>(Shelf::Pair) + 1);

const ShelfEntry& EntryOf(Shelf shelf)
{
    return kShelves[static_cast<std::size_t>(shelf)];
}

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList KeysOf(const ShelfEntry& entry)
{
    return ToQString(entry.keys).split(u' ', Qt::SkipEmptyParts);
}
} // namespace

bool ShelfHolds(Shelf shelf, const QString& key)
{
    static const auto keys = [] {
        std::array<QStringList, kShelves.size()> all;
        for (std::size_t i = 0; i < kShelves.size(); ++i)
            all[i] = KeysOf(kShelves[i]);
        return all;
    }();
    return keys[static_cast<std::size_t>(shelf)].contains(key);
}

namespace {
// The catalogue's texts, each knowing its place, and where each shelf begins.
struct Catalogue {
    QList<LibraryFile> files;
    std::array<qsizetype, kShelves.size() + 1> shelfStarts{};

    Catalogue()
    {
        for (std::size_t shelf = 0; shelf < kShelves.size(); ++shelf) {
            shelfStarts[shelf] = files.size();
            const ShelfEntry& entry = kShelves[shelf];
            for (const QString& key : KeysOf(entry))
                files << LibraryFile{ToQString(entry.folder), ToQString(entry.stem), key,
                                     static_cast<int>(files.size())};
        }
        shelfStarts.back() = files.size();
    }
};

const Catalogue& TheCatalogue()
{
    static const Catalogue catalogue;
    return catalogue;
}
} // namespace

// A text of the library is handed out as the catalogue holds it, so that its
// names are shared, not made again.
LibraryFile FileOn(Shelf shelf, const QString& key)
{
    const Catalogue& catalogue = TheCatalogue();
    const auto place = static_cast<std::size_t>(shelf);
    for (qsizetype i = catalogue.shelfStarts[place]; i < catalogue.shelfStarts[place + 1]; ++i) {
        if (catalogue.files[i].key == key)
            return catalogue.files[i];
    }
    const ShelfEntry& entry = EntryOf(shelf);
    return {ToQString(entry.folder), ToQString(entry.stem), key};
}

const QList<LibraryFile>& LibraryCatalogue()
{
    return TheCatalogue().files;
}

} // namespace zifarion
