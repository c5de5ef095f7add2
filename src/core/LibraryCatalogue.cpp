#include "LibraryCatalogue.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zifarion {

namespace {
struct ShelfEntry {
    std::u16string_view folder; // below the library root: empty, or ending in '/'
    std::u16string_view stem;
    std::u16string_view keys; // separated by spaces
};

// In the order of Shelf.
constexpr std::array<ShelfEntry, 21> kShelves = {{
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
    // The cell of each digit by how many times the square holds it, 6 for six or more.
    {u"Square/", u"Cell",
     u"1-0 1-1 1-2 1-3 1-4 1-5 1-6 "
     u"2-0 2-1 2-2 2-3 2-4 2-5 2-6 "
     u"3-0 3-1 3-2 3-3 3-4 3-5 3-6 "
     u"4-0 4-1 4-2 4-3 4-4 4-5 4-6 "
     u"5-0 5-1 5-2 5-3 5-4 5-5 5-6 "
     u"6-0 6-1 6-2 6-3 6-4 6-5 6-6 "
     u"7-0 7-1 7-2 7-3 7-4 7-5 7-6 "
     u"8-0 8-1 8-2 8-3 8-4 8-5 8-6 "
     u"9-0 9-1 9-2 9-3 9-4 9-5 9-6"},
    // The eight lines of the square, each by its level: 1 for a sum of 0 to 2,
    // 2 for 3 to 5, 3 for 6 and more.
    {u"Square/", u"Line",
     u"1-1 1-2 1-3 2-1 2-2 2-3 3-1 3-2 3-3 4-1 4-2 4-3 "
     u"5-1 5-2 5-3 6-1 6-2 6-3 7-1 7-2 7-3 8-1 8-2 8-3"},
}};
static_assert(kShelves.size() == static_cast<std::size_t>(Shelf::SquareLine) + 1);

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

namespace {
// A key of up to eight ASCII characters packed into one integer, one byte a
// character, so that a shelf is searched by comparing integers. 0 stands for
// any key that cannot be packed, and no shelf has it.
using PackedKey = std::uint64_t;

PackedKey Pack(std::string_view key)
{
    if (key.empty() || key.size() > sizeof(PackedKey))
        return 0;
    PackedKey packed = 0;
    for (const char c : key)
        packed = packed << 8 | static_cast<unsigned char>(c);
    return packed;
}

PackedKey Pack(QStringView key)
{
    char ascii[sizeof(PackedKey)];
    if (key.size() > qsizetype(sizeof ascii))
        return 0;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (key[i].unicode() > 0x7f)
            return 0;
        ascii[i] = static_cast<char>(key[i].unicode());
    }
    return Pack(std::string_view(ascii, static_cast<std::size_t>(key.size())));
}

// Most keys a selection asks for are a digit, or a digit, '-' and a digit
// ("7", "7-0"): each has a place in a small table of its shelf, so that they
// are found without a search.
constexpr int kDigitKeys = 110;

int DigitKeyPlace(int number, std::string_view suffix)
{
    if (number < 0 || number > 9)
        return -1;
    if (suffix.empty())
        return number;
    if (suffix.size() == 2 && suffix[0] == '-' && suffix[1] >= '0' && suffix[1] <= '9')
        return 10 * (suffix[1] - '0' + 1) + number;
    return -1;
}

int DigitKeyPlace(QStringView key)
{
    if (key.isEmpty() || key[0] < u'0' || key[0] > u'9' || key.size() > 3 ||
        std::any_of(key.begin(), key.end(), [](QChar c) { return c.unicode() > 0x7f; }))
        return -1;
    const char suffix[] = {key.size() > 1 ? static_cast<char>(key[1].unicode()) : '\0',
                           key.size() > 2 ? static_cast<char>(key[2].unicode()) : '\0'};
    return DigitKeyPlace(key[0].digitValue(),
                         std::string_view(suffix, static_cast<std::size_t>(key.size() - 1)));
}

// The catalogue's texts, each knowing its place, their keys packed, where
// each shelf begins, and each shelf's texts with digit keys by DigitKeyPlace.
struct Catalogue {
    QList<LibraryFile> files;
    std::vector<PackedKey> keys;
    std::array<qsizetype, kShelves.size() + 1> shelfStarts{};
    std::array<std::array<std::int16_t, kDigitKeys>, kShelves.size()> digitKeys{};

    Catalogue()
    {
        for (std::size_t shelf = 0; shelf < kShelves.size(); ++shelf) {
            shelfStarts[shelf] = files.size();
            const ShelfEntry& entry = kShelves[shelf];
            digitKeys[shelf].fill(-1);
            for (const QString& key : KeysOf(entry)) {
                if (const int place = DigitKeyPlace(key); place >= 0)
                    digitKeys[shelf][static_cast<std::size_t>(place)] =
                        static_cast<std::int16_t>(files.size());
                files << LibraryFile{ToQString(entry.folder), ToQString(entry.stem), key,
                                     static_cast<int>(files.size())};
                keys.push_back(Pack(QStringView(key)));
            }
        }
        shelfStarts.back() = files.size();
    }

    const LibraryFile* findDigitKey(Shelf shelf, int place) const
    {
        const int index =
            digitKeys[static_cast<std::size_t>(shelf)][static_cast<std::size_t>(place)];
        return index >= 0 ? &files[index] : nullptr;
    }

    const LibraryFile* find(Shelf shelf, PackedKey key) const
    {
        const auto place = static_cast<std::size_t>(shelf);
        for (qsizetype i = shelfStarts[place]; key != 0 && i < shelfStarts[place + 1]; ++i) {
            if (keys[static_cast<std::size_t>(i)] == key)
                return &files[i];
        }
        return nullptr;
    }
};

const Catalogue& TheCatalogue()
{
    static const Catalogue catalogue;
    return catalogue;
}
} // namespace

bool ShelfHolds(Shelf shelf, QStringView key)
{
    return FindOnShelf(shelf, key) != nullptr;
}

const LibraryFile* FindOnShelf(Shelf shelf, QStringView key)
{
    const Catalogue& catalogue = TheCatalogue();
    if (const int place = DigitKeyPlace(key); place >= 0)
        return catalogue.findDigitKey(shelf, place);
    return catalogue.find(shelf, Pack(key));
}

// A text of the library is handed out as the catalogue holds it, so that its
// names are shared, not made again.
LibraryFile FileOn(Shelf shelf, QStringView key)
{
    if (const LibraryFile* file = FindOnShelf(shelf, key))
        return *file;
    const ShelfEntry& entry = EntryOf(shelf);
    return {ToQString(entry.folder), ToQString(entry.stem), key.toString()};
}

const LibraryFile* FindOnShelf(Shelf shelf, int number, std::string_view suffix)
{
    const Catalogue& catalogue = TheCatalogue();
    if (const int place = DigitKeyPlace(number, suffix); place >= 0)
        return catalogue.findDigitKey(shelf, place);
    char key[sizeof(PackedKey)];
    const auto [end, fault] = std::to_chars(key, key + sizeof key, number);
    const auto length = static_cast<std::size_t>(end - key);
    if (fault != std::errc() || length + suffix.size() > sizeof key)
        return nullptr;
    suffix.copy(end, suffix.size());
    return catalogue.find(shelf, Pack(std::string_view(key, length + suffix.size())));
}

const QList<LibraryFile>& LibraryCatalogue()
{
    return TheCatalogue().files;
}

} // namespace zifarion
