#pragma once
// List helpers the stack, zone and worker systems use on lists of packed entity handles and of
// stack entries (vectors, spans, any forward range). None changes its input, though the action
// of ForAllValue may write to the elements. "Default" is the element type's value-initialised
// value: for a packed handle id 0 and generation 0, which is never alive. Indices are ints, with
// -1 for "none", as the systems store them.

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace Client::Extensions {

template <class Seq>
using ElementOf = std::ranges::range_value_t<Seq>;

template <class Pred, class Seq>
concept ElementPredicate = std::indirect_unary_predicate<Pred, std::ranges::iterator_t<const Seq>>;

/// A range of ranges with a size each, such as the columns of a stack.
template <class Lists>
concept ListOfLists = std::ranges::forward_range<Lists> &&
    std::ranges::sized_range<std::ranges::range_reference_t<const Lists>>;

/// True when every element satisfies `pred` (true for none).
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
bool AllValue(const Seq& seq, Pred pred) {
    return std::ranges::all_of(seq, std::move(pred));
}

/// True when some element satisfies `pred`.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
bool AnyValue(const Seq& seq, Pred pred) {
    return std::ranges::any_of(seq, std::move(pred));
}

/// The same as AnyValue.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
bool ExistValue(const Seq& seq, Pred pred) {
    return AnyValue(seq, std::move(pred));
}

/// The number of elements satisfying `pred`.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
int CountValue(const Seq& seq, Pred pred) {
    return static_cast<int>(std::ranges::count_if(seq, std::move(pred)));
}

/// The number of elements over all inner lists (the items of a stack, all columns together).
template <ListOfLists Lists>
int CountValue(const Lists& lists) {
    std::size_t total = 0;
    for (const auto& list : lists) {
        total += std::ranges::size(list);
    }
    return static_cast<int>(total);
}

/// The first element, or default.
template <std::ranges::forward_range Seq>
ElementOf<Seq> FirstValue(const Seq& seq) {
    const auto first = std::ranges::begin(seq);
    return first == std::ranges::end(seq) ? ElementOf<Seq>{} : *first;
}

/// The first element satisfying `pred`, or default.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
ElementOf<Seq> FirstValue(const Seq& seq, Pred pred) {
    const auto found = std::ranges::find_if(seq, std::move(pred));
    return found == std::ranges::end(seq) ? ElementOf<Seq>{} : *found;
}

namespace detail {

// The last position whose element satisfies `pred`, or the end. Walked by hand: clang 14 cannot
// build libstdc++ 12's std::views::reverse.
template <class Seq, class Pred>
std::ranges::iterator_t<const Seq> FindLast(const Seq& seq, Pred pred) {
    const auto begin = std::ranges::begin(seq);
    const auto end = std::ranges::next(begin, std::ranges::end(seq));
    for (auto it = end; it != begin;) {
        --it;
        if (std::invoke(pred, *it)) {
            return it;
        }
    }
    return end;
}

}  // namespace detail

/// The last element satisfying `pred`, or default.
template <std::ranges::bidirectional_range Seq, ElementPredicate<Seq> Pred>
ElementOf<Seq> LastValue(const Seq& seq, Pred pred) {
    const auto found = detail::FindLast(seq, std::move(pred));
    return found == std::ranges::end(seq) ? ElementOf<Seq>{} : *found;
}

/// The last element, or default.
template <std::ranges::bidirectional_range Seq>
ElementOf<Seq> LastValue(const Seq& seq) {
    return LastValue(seq, [](const auto&) { return true; });
}

/// The same as FirstValue with a predicate.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
ElementOf<Seq> FindValue(const Seq& seq, Pred pred) {
    return FirstValue(seq, std::move(pred));
}

/// The index of the first element satisfying `pred`, or -1.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
int FindIndexValue(const Seq& seq, Pred pred) {
    const auto found = std::ranges::find_if(seq, std::move(pred));
    return found == std::ranges::end(seq)
               ? -1
               : static_cast<int>(std::ranges::distance(std::ranges::begin(seq), found));
}

/// The index of the last element satisfying `pred`, or -1.
template <std::ranges::bidirectional_range Seq, ElementPredicate<Seq> Pred>
int LastIndexValue(const Seq& seq, Pred pred) {
    const auto found = detail::FindLast(seq, std::move(pred));
    return found == std::ranges::end(seq)
               ? -1
               : static_cast<int>(std::ranges::distance(std::ranges::begin(seq), found));
}

/// A new list of the elements satisfying `pred`, in order.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
std::vector<ElementOf<Seq>> FindAllValue(const Seq& seq, Pred pred) {
    std::vector<ElementOf<Seq>> found;
    std::ranges::copy_if(seq, std::back_inserter(found), std::move(pred));
    return found;
}

/// A new list of the elements not satisfying `pred`, in order; `list` is left as it is.
template <std::ranges::forward_range Seq, ElementPredicate<Seq> Pred>
std::vector<ElementOf<Seq>> RemoveAllValue(const Seq& list, Pred pred) {
    return FindAllValue(list, std::not_fn(std::move(pred)));
}

/// Calls `action` on each element in order (writable when `seq` is).
template <std::ranges::forward_range Seq, class Action>
requires std::invocable<Action&, std::ranges::range_reference_t<Seq>>
void ForAllValue(Seq&& seq, Action action) {
    std::ranges::for_each(seq, std::move(action));
}

/// A new list of all elements.
template <std::ranges::forward_range Seq>
std::vector<ElementOf<Seq>> ToListValue(const Seq& seq) {
    return {std::ranges::begin(seq), std::ranges::end(seq)};
}

/// The key at position `index` in the dictionary's own order of enumeration, or default for a
/// position outside it. The position means something only for a dictionary with a stable order:
/// a vector of (key, value) pairs keeps the order of insertion, a std::map orders by key.
template <std::ranges::forward_range Dictionary>
requires requires(std::ranges::range_reference_t<const Dictionary> entry) {
    entry.first;
}
auto GetKeyById(const Dictionary& dictionary, int index) {
    using Key = std::remove_cvref_t<decltype(std::ranges::begin(dictionary)->first)>;
    if (index < 0) {
        return Key{};
    }
    const auto end = std::ranges::end(dictionary);
    const auto at = std::ranges::next(std::ranges::begin(dictionary), index, end);
    return at == end ? Key{} : at->first;
}

/// The index of the inner list with the most elements, the first on a tie; 0 when all are empty
/// or there are none.
template <ListOfLists Lists>
int GetIndexWithMaxCount(const Lists& lists) {
    const auto fullest = std::ranges::max_element(lists, {}, std::ranges::size);
    return fullest == std::ranges::end(lists)
               ? 0
               : static_cast<int>(std::ranges::distance(std::ranges::begin(lists), fullest));
}

/// The index of the inner list with the fewest elements, the first on a tie; only lists with
/// fewer than 99999 elements qualify; -1 when none does.
template <ListOfLists Lists>
int GetIndexWithMinCount(const Lists& lists) {
    constexpr std::size_t kCountLimit = 99999;
    const auto emptiest = std::ranges::min_element(lists, {}, std::ranges::size);
    if (emptiest == std::ranges::end(lists) || std::ranges::size(*emptiest) >= kCountLimit) {
        return -1;
    }
    return static_cast<int>(std::ranges::distance(std::ranges::begin(lists), emptiest));
}

}  // namespace Client::Extensions
