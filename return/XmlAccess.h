#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace pelmora {

using XmlNode = pugi::xml_node;

// The name a node is matched by: an element's qualified name as written
// ("ITRForm:PAN"); fixed names for the other kinds ("#text", "#comment",
// "xml" for the declaration, a processing instruction's target, the
// document type's name).
std::string NodeName(XmlNode node);

// The text of a node. An element's text is empty when it has no child and the
// value of its one text or character-data child; any other content throws
// PelmoraError("Element does not contain a single text node").
std::string NodeText(XmlNode node);

// The first direct child of that name, or an empty node.
XmlNode FindChildNode(XmlNode node, std::string_view name);

// Every direct child of that name, in document order.
std::vector<XmlNode> FindChildNodes(XmlNode node, std::string_view name);

// The text of node itself when it bears the name, else of its first direct
// child of that name; empty when there is none.
std::string ReadNodeText(XmlNode node, std::string_view name);

// In document order, each child's first child of that name, until one has a
// non-empty text.
std::string FindGrandchildText(XmlNode node, std::string_view name);

} // namespace pelmora
