#pragma once
// How deep TinyXML's parser nests elements on a text, found before parsing.
//
// TinyXML parses (and later copies, prints and deletes) a document by
// recursion, one level per element, so a received text nested deeply enough
// overflows the stack. The text is therefore measured first: the count
// follows TinyXML's own grammar step by step without building anything, so it
// sees exactly the elements TinyXML would see (markup swallowed by a numeric
// character reference or by a UTF-8 sequence after a declaration does not
// count, as it makes no element there either).

namespace kv::xmltext
{
// The deepest element nesting (the root element is level 1) that TinyXML
// reaches while parsing `text` with its default encoding detection, up to the
// point where it would stop; 0 when it makes no element. Counting ends as soon
// as the depth passes `stopAbove` (the result is then stopAbove + 1).
//
// Like TinyXML, the count may look up to three bytes past the text's
// terminating zero: `text` must be followed by at least four zero bytes.
int parseNestingDepth(const char* text, int stopAbove);
} // namespace kv::xmltext
