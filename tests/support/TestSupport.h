#pragma once

#include "app/core/LoadedReturn.h"
#include "store/IniFile.h"
#include "store/TIniControlUnit.h"

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace pelmora::test {

// A folder of its own for one test, removed afterwards; it plays the part of
// the executable's folder where the data files go.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The folder with its trailing separator, as the store wants it.
    std::string WithSeparator() const { return path_.string() + "/"; }
    std::string Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// A return parsed from text, recognised the way Browse recognises it.
struct ParsedReturn {
    std::shared_ptr<pugi::xml_document> document;
    LoadedReturn ret;
};

ParsedReturn ParseReturn(const std::string& xml, int formNo, int assessYear);

// The path of a sample return under samples/.
std::string SamplePath(const std::string& name);

// Everything a report shower was asked to show.
struct ShownReports {
    std::vector<ReportChoice> shown;
    ReportShower Shower();
};

IniFile LoadIni(const std::string& path);

// The section names of an INI text in file order.
std::vector<std::string> SectionNames(const std::string& iniText);

// The keys of one section in file order.
std::vector<std::string> KeysOf(const std::string& iniText, const std::string& section);

std::string ReadText(const std::string& path);

} // namespace pelmora::test
