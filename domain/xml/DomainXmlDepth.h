#pragma once
// The shape of a received text as TinyXML's parser will build it, found
// before parsing.
//
// TinyXML parses (and later copies, prints and deletes) a document by
// recursion, one level per element, so a received text nested deeply enough
// overflows the stack; and what a text costs once parsed grows with its
// elements and attributes, not with its length. The text is therefore walked
// first: the walk follows TinyXML's own grammar step by step without building
// anything, so it sees exactly the elements and attributes TinyXML would see
// (markup swallowed by a numeric character reference or by a UTF-8 sequence
// after a declaration does not count, as it makes no element there either).

#include <cstddef>
#include <cstdint>

namespace kv::xmltext
{
// Bounds on a text's shape; 0 leaves that count unbounded.
struct ShapeLimits
{
    int maxDepth = 0;               // element nesting (the root element is level 1)
    std::size_t maxElements = 0;    // elements in the whole text
    std::size_t maxAttributes = 0;  // attributes of one element
    std::size_t maxChildren = 0;    // element children of one element (or top-level elements)
    std::size_t maxTreeBytes = 0;   // what the parsed tree's nodes take (treeBytes below)
};

// The bound a text passed first.
enum class ShapeBound : std::uint8_t
{
    None,
    Depth,
    Elements,
    Attributes,
    Children,
    TreeBytes,
};

// What TinyXML would make of a text, up to the point where it would stop (it
// keeps what it made up to an error, and so do these counts). Other nodes are
// counted as they start: a text that comes out empty (nothing but '&'
// sequences that name no character) counts, though TinyXML drops it. Counting ends
// as soon as a bound is passed: `over` names it, and the counts stand where
// they were then.
struct TextShape
{
    int depth = 0;                   // deepest element nesting
    std::size_t elements = 0;        // elements
    std::size_t attributes = 0;      // attributes, all elements together
    std::size_t otherNodes = 0;      // text, comments, CDATA, declarations, other markup
    std::size_t mostAttributes = 0;  // attributes of the element that has the most
    std::size_t mostChildren = 0;    // element children of the element that has the most
    // What TinyXML's nodes for these counts take on the heap (its elements,
    // attributes and other nodes, with the allocator's share), texts that do
    // not fit into a string's own storage not included.
    std::size_t treeBytes = 0;
    ShapeBound over = ShapeBound::None;
};

// The shape of `text` under TinyXML's default encoding detection.
//
// Like TinyXML, the walk may look up to three bytes past the text's
// terminating zero: `text` must be followed by at least four zero bytes.
TextShape scanTextShape(const char* text, const ShapeLimits& limits);

// The deepest element nesting that TinyXML reaches on `text`, 0 when it makes
// no element; counting ends as soon as the depth passes `stopAbove` (the
// result is then stopAbove + 1). The same padding rule applies.
int parseNestingDepth(const char* text, int stopAbove);
} // namespace kv::xmltext
