#include "tests/export/ExportTestSupport.h"

#include "session/ReturnSession.h"
#include "reports/ReportPreparation.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>

namespace pelmora::test {

namespace {

engine::PreparedReport SampleAcknowledgement()
{
    TempFolder folder;
    engine::PreparedReport report;
    ReturnSession session({folder.WithSeparator(), [&](const ReportChoice& choice) {
                               report = reports::PrepareReport(choice, reports::LayoutsFolder()).report;
                           }});
    if (!session.Browse(SamplePath("ITR1-2009.xml")).empty() || !session.PrintAcknowledgement().empty())
        throw std::runtime_error("the acknowledgement of the sample cannot be printed");
    return report;
}

} // namespace

const engine::PreparedReport& TwoSheetReport() { return ReportsUnderTest().front().report; }

const std::vector<ReportUnderTest>& ReportsUnderTest()
{
    static const std::vector<ReportUnderTest> reports = [] {
        std::string ini = "[PART-A-GEN]\r\nUser=Courtesy : example.org\r\nAsOn=2009\r\npi_Sex1=1\r\nit_Tot_1=300\r\n"
                          "tds2_Tot_3=1250\r\n[PART-B]\r\nveri_place=Pune\r\n";
        for (int i = 1; i <= 3; ++i)
            ini += "[SCHEDULE-IT-" + std::to_string(i) + "]\r\nSrNo=" + std::to_string(i) + "\r\nBank=Bank of \"Baroda\" & Co " +
                   std::to_string(i) + "\r\nBsrCode=05103" + std::to_string(i) + "\r\nAmount=" + std::to_string(i * 100) + "\r\n";
        ini += "[SCHEDULE-TDS2-1]\r\nSrNo=1\r\nName=Sharma; Verma <Traders> {Pune} \\ \u20b9\r\nBalance=1250\r\n";
        std::vector<ReportUnderTest> all;
        all.push_back({"two sheets", PrepareTestLayout("arrangements.xml", "ITR1.xml", ini)});
        all.push_back({"acknowledgement", SampleAcknowledgement()});
        return all;
    }();
    return reports;
}

std::string RunReader(const std::string& script, const std::string& file)
{
    return CommandOutput("python3 -B '" + std::string(PELMORA_EXPORT_READERS_DIR) + "/" + script + "' '" + file + "'");
}

std::string Squeezed(const std::string& text)
{
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

int Occurrences(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

std::vector<std::string> ExpectedTexts(const engine::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const std::string& text : Texts(sheet)) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (std::string s = Squeezed(line); s != " " && !s.empty()) texts.push_back(s);
    }
    return texts;
}

std::vector<std::string> Missing(const std::vector<std::string>& expected, const std::string& found)
{
    const std::string haystack = Squeezed(found);
    std::vector<std::string> missing;
    for (const std::string& text : expected)
        if (haystack.find(text) == std::string::npos) missing.push_back(text);
    return missing;
}

QString PathIn(const TempFolder& folder, const std::string& name)
{
    return QString::fromStdString((folder.Path() / name).string());
}

std::vector<std::string> FilesIn(const TempFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

double MeanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) return 255;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (double(a.width()) * a.height());
}

} // namespace pelmora::test
