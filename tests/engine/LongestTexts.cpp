#include "tests/engine/LongestTexts.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace pelmora::test {

namespace {

// Texts of digits: account, receipt and reference numbers.
const std::set<std::string> NumberElements = {"BankAccountNumber", "ReceiptNo", "UTN", "IdentificationNoOfTRP"};
const std::string EmailElement = "EmailAddress";
const char* const StateCodes[] = {"01", "07"}; // "ANDAMAN AND NICOBAR ISLAND", "DADRA AND NAGAR HAVELI"

std::string LocalName(const char* name)
{
    const std::string n = name;
    const std::size_t colon = n.find(':');
    return colon == std::string::npos ? n : n.substr(colon + 1);
}

// The restriction of an element's own simple type, or of the named simple
// type it refers to.
pugi::xml_node RestrictionOf(const pugi::xml_node& element, const std::map<std::string, pugi::xml_node>& namedTypes)
{
    pugi::xml_node type = element.child("xs:simpleType");
    if (!type) {
        const auto named = namedTypes.find(LocalName(element.attribute("type").value()));
        if (named != namedTypes.end()) type = named->second;
    }
    return type.child("xs:restriction");
}

// A schema and every schema it imports.
void LoadSchemas(const std::filesystem::path& file, std::vector<pugi::xml_document>& schemas,
                 std::set<std::filesystem::path>& loaded)
{
    const std::filesystem::path path = std::filesystem::weakly_canonical(file);
    if (!loaded.insert(path).second) return;
    pugi::xml_document& schema = schemas.emplace_back();
    if (!schema.load_file(path.c_str())) throw std::runtime_error("cannot read " + path.string());
    for (const pugi::xml_node& import : schema.document_element().children("xs:import"))
        LoadSchemas(path.parent_path() / import.attribute("schemaLocation").value(), schemas, loaded);
}

// Every element name of a form's schemas of 2009 that is free text, with
// the longest text the schemas allow it.
std::map<std::string, int> MaxLengths(const std::string& mainSchema)
{
    std::vector<pugi::xml_document> schemas;
    std::set<std::filesystem::path> loaded;
    LoadSchemas(std::filesystem::path(PELMORA_SCHEMA_2009_DIR) / mainSchema, schemas, loaded);
    std::map<std::string, pugi::xml_node> namedTypes;
    for (const pugi::xml_document& schema : schemas)
        for (const pugi::xpath_node& t : schema.select_nodes("//xs:simpleType[@name]"))
            namedTypes.emplace(t.node().attribute("name").value(), t.node());
    std::map<std::string, int> lengths;
    for (const pugi::xml_document& schema : schemas)
        for (const pugi::xpath_node& e : schema.select_nodes("//xs:element[@name]")) {
            const pugi::xml_node element = e.node();
            const std::string name = element.attribute("name").value();
            const pugi::xml_node restriction = RestrictionOf(element, namedTypes);
            const pugi::xml_node maxLength = restriction.child("xs:maxLength");
            const bool free = !restriction.child("xs:enumeration") && (!restriction.child("xs:pattern") || name == EmailElement);
            if (!maxLength || !free || element.attribute("fixed")) continue;
            int& length = lengths[name];
            length = std::max(length, maxLength.attribute("value").as_int());
        }
    return lengths;
}

// Words of the names and places that returns hold, in capitals, the widest
// letters.
std::string Words(int length)
{
    static const char* const words[] = {"SHARMA", "CONSTRUCTIONS", "&", "SONS", "IYER", "EXPORTS", "LLP",
                                        "WADHWANI", "MANUFACTURING", "WORKS", "MAHARASHTRA", "WARD", "14(7)"};
    std::string text;
    for (std::size_t i = 0; int(text.size()) < length; ++i)
        text += (text.empty() ? "" : " ") + std::string(words[i % std::size(words)]);
    text.resize(std::size_t(length));
    if (text.back() == ' ') text.back() = 'W';
    return text;
}

std::string FillerOf(const std::string& element, int length)
{
    if (NumberElements.count(element)) return std::string(std::size_t(length), '9').replace(0, 1, "1");
    if (element == EmailElement) {
        const std::string domain = "@sharmaconstructions.com";
        std::string local;
        while (int(local.size() + domain.size()) < length) local += "accounts.";
        local.resize(std::size_t(length) - domain.size());
        if (local.back() == '.') local.back() = 'w';
        return local + domain;
    }
    return Words(length);
}

void Fill(pugi::xml_node node, const std::map<std::string, int>& lengths, int& states)
{
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (child.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })) {
            Fill(child, lengths, states);
            continue;
        }
        const std::string name = LocalName(child.name());
        if (name == "StateCode") {
            child.text().set(StateCodes[states++ % std::size(StateCodes)]);
            continue;
        }
        const auto length = lengths.find(name);
        if (length != lengths.end()) child.text().set(FillerOf(name, length->second).c_str());
    }
}

} // namespace

std::string WithLongestTexts(const std::string& returnText)
{
    // Returns of individuals and HUFs are filed under one schema, those of
    // firms, companies and the like under another.
    static const std::map<std::string, int> individuals = MaxLengths("ITRMain09.xsd");
    static const std::map<std::string, int> organisations = MaxLengths("CorpITRMain09.xsd");
    pugi::xml_document document;
    if (!document.load_string(returnText.c_str(), pugi::parse_default | pugi::parse_declaration))
        throw std::invalid_argument("the return is not XML");
    const std::string form =
        document.find_node([](const pugi::xml_node& n) { return LocalName(n.name()) == "FormName"; }).text().get();
    const bool organisation = form == "ITR-5" || form == "ITR-6" || form == "ITR-8";
    const std::map<std::string, int>& lengths = organisation ? organisations : individuals;
    int states = 0;
    Fill(document, lengths, states);
    std::ostringstream out;
    document.save(out, "", pugi::format_raw);
    return out.str();
}

} // namespace pelmora::test
