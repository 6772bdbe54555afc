#pragma once
// The board's map from cell key to bubble: open addressing with linear probing
// in one flat array, so rebuilding it for every landing allocates nothing once
// it has grown to the board's size. Iteration order is the slots' order, which
// callers must not rely on.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/CellKey.h"

class Bubble;

class CellMap {
public:
    struct Slot {
        CellKey key;
        Bubble* value = nullptr;  // null: the slot is free
    };

    class const_iterator {
    public:
        const_iterator(const Slot* at, const Slot* end) : at_(at), end_(end) { skip(); }
        const Slot& operator*() const { return *at_; }
        const Slot* operator->() const { return at_; }
        const_iterator& operator++() {
            ++at_;
            skip();
            return *this;
        }
        bool operator==(const const_iterator& o) const { return at_ == o.at_; }

    private:
        void skip() {
            while (at_ != end_ && !at_->value) {
                ++at_;
            }
        }
        const Slot* at_;
        const Slot* end_;
    };

    CellMap() = default;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    const_iterator end() const {
        return {slots_.data() + slots_.size(), slots_.data() + slots_.size()};
    }

    // Room for `n` entries without growing.
    void reserve(std::size_t n) {
        std::size_t want = 16;
        while (want < n * 2) {
            want *= 2;
        }
        if (want > slots_.size()) {
            rehash(want);
        }
    }
    // Empties the map and keeps its room.
    void clear() {
        for (Slot& s : slots_) {
            s.value = nullptr;
        }
        size_ = 0;
    }

    Bubble* find(const CellKey& key) const {
        if (slots_.empty()) {
            return nullptr;
        }
        for (std::size_t i = index(key);; i = (i + 1) & mask()) {
            const Slot& s = slots_[i];
            if (!s.value) {
                return nullptr;
            }
            if (s.key == key) {
                return s.value;
            }
        }
    }
    bool contains(const CellKey& key) const { return find(key) != nullptr; }

    // Puts the bubble under the key, replacing what was there. A null bubble is ignored.
    void assign(const CellKey& key, Bubble* value) {
        if (!value) {
            return;
        }
        if ((size_ + 1) * 2 > slots_.size()) {
            rehash(slots_.empty() ? 16 : slots_.size() * 2);
        }
        for (std::size_t i = index(key);; i = (i + 1) & mask()) {
            Slot& s = slots_[i];
            if (!s.value) {
                s = {key, value};
                ++size_;
                return;
            }
            if (s.key == key) {
                s.value = value;
                return;
            }
        }
    }
    // Adds the bubble unless the key is taken; true when added.
    bool emplace(const CellKey& key, Bubble* value) {
        if (!value || contains(key)) {
            return false;
        }
        assign(key, value);
        return true;
    }
    // Removes the key; true when it was there.
    bool erase(const CellKey& key) {
        if (slots_.empty()) {
            return false;
        }
        std::size_t i = index(key);
        while (true) {
            if (!slots_[i].value) {
                return false;
            }
            if (slots_[i].key == key) {
                break;
            }
            i = (i + 1) & mask();
        }
        // Backward-shift deletion keeps every probe chain unbroken.
        std::size_t hole = i;
        for (std::size_t j = (i + 1) & mask(); slots_[j].value; j = (j + 1) & mask()) {
            std::size_t home = index(slots_[j].key);
            bool between = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (between) {
                slots_[hole] = slots_[j];
                hole = j;
            }
        }
        slots_[hole].value = nullptr;
        --size_;
        return true;
    }

private:
    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t index(const CellKey& k) const {
        // A full mix: cell keys step in whole cell sizes, which a plain
        // product would leave in the high bits.
        std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull +
                          static_cast<std::uint64_t>(k.y);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h) & mask();
    }
    void rehash(std::size_t capacity) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(capacity, Slot{});
        size_ = 0;
        for (const Slot& s : old) {
            if (s.value) {
                assign(s.key, s.value);
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};
