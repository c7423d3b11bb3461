#pragma once

#include "engine/PreparedReport.h"
#include "tests/support/reports/ReportTestSupport.h"

#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace pelmora::test {

// A prepared report that an export is tried on.
struct ReportUnderTest {
    std::string name;
    engine::PreparedReport report;
};

// The two reports every export is tried on: the list arrangements of a test
// layout, which flow onto two sheets, and the acknowledgement of the ITR-1
// sample of 2009.
const std::vector<ReportUnderTest>& ReportsUnderTest();
const engine::PreparedReport& TwoSheetReport();


// Runs a reader of tests/export/readers on a file with python3 and returns
// what it prints.
std::string RunReader(const std::string& script, const std::string& file);

// The text with every run of white space made one blank.
std::string Squeezed(const std::string& text);

// How many times what stands in text, one after another.
int Occurrences(const std::string& text, const std::string& what);

// The texts of a sheet that a reader must find, each line of a text on its
// own, squeezed.
std::vector<std::string> ExpectedTexts(const engine::Sheet& sheet);

// The texts of expected that are not in found (both squeezed).
std::vector<std::string> Missing(const std::vector<std::string>& expected, const std::string& found);

// QString path of a file in a folder.
QString PathIn(const TempFolder& folder, const std::string& name);

// The names of the files in a folder, sorted.
std::vector<std::string> FilesIn(const TempFolder& folder);

// The mean difference of two pictures of the same size in grey levels
// (0 to 255); a large value when the sizes differ.
double MeanDifference(const QImage& a, const QImage& b);

} // namespace pelmora::test
