#pragma once

#include "LibraryCatalogue.h"

#include <QList>

#include <array>
#include <cstdint>

namespace zifarion {

// The texts a calculation selects, in reading order, each kept as its place
// in LibraryCatalogue(): a calculation allocates nothing for them, and a
// writer finds what it prepared for each text by that place.
class LibrarySelection {
public:
    // More than a calculation selects: five core numbers, five planes, nine
    // intensities, five group summaries, four challenges and a habit, four
    // life stages and the personal year make 34.
    static constexpr std::size_t kCapacity = 40;

    class const_iterator {
    public:
        using value_type = LibraryFile;
        using difference_type = std::ptrdiff_t;
        const_iterator() = default;
        const_iterator(const std::uint16_t* place) : m_place(place) {}
        const LibraryFile& operator*() const { return LibraryCatalogue()[*m_place]; }
        const_iterator& operator++()
        {
            ++m_place;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator before = *this;
            ++m_place;
            return before;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const std::uint16_t* m_place = nullptr;
    };

    // Throws Error for a text outside the catalogue, which no selection names.
    void append(const LibraryFile& file)
    {
        if (file.index < 0 || static_cast<std::size_t>(m_count) == kCapacity)
            refuse(file);
        m_places[static_cast<std::size_t>(m_count++)] = static_cast<std::uint16_t>(file.index);
    }

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    // The i-th text's place in the catalogue.
    int indexAt(qsizetype i) const { return m_places[static_cast<std::size_t>(i)]; }
    bool contains(const LibraryFile& file) const;

    const_iterator begin() const { return m_places.data(); }
    const_iterator end() const { return m_places.data() + m_count; }

private:
    [[noreturn]] void refuse(const LibraryFile& file) const;

    std::array<std::uint16_t, kCapacity> m_places{};
    qsizetype m_count = 0;
};

} // namespace zifarion
