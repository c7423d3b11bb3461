#include "return/XmlAccess.h"

#include "base/PelmoraError.h"

namespace pelmora {

std::string NodeName(XmlNode node)
{
    switch (node.type()) {
    case pugi::node_element:
    case pugi::node_pi:
        return node.name();
    case pugi::node_declaration:
        return "xml";
    case pugi::node_pcdata:
        return "#text";
    case pugi::node_cdata:
        return "#cdata-section";
    case pugi::node_comment:
        return "#comment";
    case pugi::node_doctype: {
        std::string_view v = node.value();
        while (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.front() == '\r' || v.front() == '\n'))
            v.remove_prefix(1);
        return std::string(v.substr(0, v.find_first_of(" \t\r\n[")));
    }
    default:
        return "#document";
    }
}

std::string NodeText(XmlNode node)
{
    if (node.type() != pugi::node_element) return node.value();
    XmlNode first = node.first_child();
    if (!first) return {};
    const bool single = !first.next_sibling();
    if (single && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) return first.value();
    throw PelmoraError("Element does not contain a single text node");
}

XmlNode FindChildNode(XmlNode node, std::string_view name)
{
    if (!node) return {};
    for (XmlNode child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element ? name == child.name() : name == NodeName(child)) return child;
    return {};
}

std::vector<XmlNode> FindChildNodes(XmlNode node, std::string_view name)
{
    std::vector<XmlNode> found;
    for (XmlNode child = node.first_child(); child; child = child.next_sibling())
        if (NodeName(child) == name) found.push_back(child);
    return found;
}

std::string ReadNodeText(XmlNode node, std::string_view name)
{
    if (!node) return {};
    if (NodeName(node) == name) return NodeText(node);
    XmlNode child = FindChildNode(node, name);
    return child ? NodeText(child) : std::string{};
}

std::string FindGrandchildText(XmlNode node, std::string_view name)
{
    std::string result;
    for (XmlNode child = node.first_child(); child; child = child.next_sibling()) {
        if (XmlNode match = FindChildNode(child, name)) result = NodeText(match);
        if (!result.empty()) break;
    }
    return result;
}

} // namespace pelmora
