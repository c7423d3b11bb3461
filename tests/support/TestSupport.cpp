#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

namespace pelmora::test {

TempFolder::TempFolder()
{
    std::random_device random;
    path_ = std::filesystem::temp_directory_path() / ("pelmora-test-" + std::to_string(random()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& content) const
{
    const std::string path = (path_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

ParsedReturn ParseReturn(const std::string& xml, int formNo, int assessYear)
{
    ParsedReturn parsed;
    parsed.document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result = parsed.document->load_string(xml.c_str(), pugi::parse_full);
    EXPECT_TRUE(result) << result.description();
    pugi::xml_node node = parsed.document->first_child();
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    parsed.ret.FormNo = formNo;
    parsed.ret.AssessYear = assessYear;
    parsed.ret.AssessYearEnd = assessYear + 1;
    parsed.ret.ReturnNode = node;
    return parsed;
}

std::string SamplePath(const std::string& name) { return std::string(PELMORA_SAMPLES_DIR) + "/" + name; }

ReportShower ShownReports::Shower()
{
    return [this](const ReportChoice& choice) { shown.push_back(choice); };
}

IniFile LoadIni(const std::string& path) { return IniFile::Load(path); }

std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

namespace {

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::vector<std::string> SectionNames(const std::string& iniText)
{
    std::vector<std::string> names;
    for (const std::string& line : Lines(iniText))
        if (!line.empty() && line.front() == '[') names.push_back(line.substr(1, line.size() - 2));
    return names;
}

std::vector<std::string> KeysOf(const std::string& iniText, const std::string& section)
{
    std::vector<std::string> keys;
    bool inside = false;
    for (const std::string& line : Lines(iniText)) {
        if (!line.empty() && line.front() == '[') {
            inside = line == "[" + section + "]";
            continue;
        }
        if (inside) keys.push_back(line.substr(0, line.find('=')));
    }
    return keys;
}

} // namespace pelmora::test
