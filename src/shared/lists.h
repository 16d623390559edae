#pragma once
// Lists that grow instead of overflowing: a long round or game never writes past an end.
#include <cstddef>
#include <vector>

namespace korvanta {

// Element i of v, growing v (with zero values) when i lies past its end.
template <class T> T& Grow(std::vector<T>& v, std::size_t i) {
    if (i >= v.size()) v.resize(i + 1);
    return v[i];
}

// The same for flag lists, whose elements are proxies rather than references.
inline std::vector<bool>::reference Grow(std::vector<bool>& v, std::size_t i) {
    if (i >= v.size()) v.resize(i + 1);
    return v[i];
}

// Element i of v, or a zero value when i lies past its end.
template <class T> T ValueAt(const std::vector<T>& v, std::size_t i) {
    return i < v.size() ? v[i] : T{};
}

} // namespace korvanta
