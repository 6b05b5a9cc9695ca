#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace broadsider {

// Lookups in the small tables that name a choice by a word (opponents, kinds of game):
// each entry has the choice and its `word`.

template <typename Entry, typename Choice>
const Entry* EntryFor(const std::vector<Entry>& table, Choice Entry::*field, Choice choice) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const Entry& e) { return e.*field == choice; });
    return found != table.end() ? &*found : nullptr;
}

template <typename Entry>
const Entry* EntryWithWord(const std::vector<Entry>& table, std::string_view word) {
    const auto found = std::find_if(table.begin(), table.end(), [word](const Entry& e) { return word == e.word; });
    return found != table.end() ? &*found : nullptr;
}

}  // namespace broadsider
