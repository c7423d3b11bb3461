#include "tests/engine/ReportTestSupport.h"

#include "engine/LayoutReader.h"
#include "reports/ReportHooks.h"
#include "reports/ReturnReportForm.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdio>
#include <regex>

namespace pelmora::test {

engine::PreparedReport PrepareTestLayout(const std::string& layoutFile, const std::string& formClass,
                                         const std::string& iniText, const std::optional<engine::PageSetup>& setup)
{
    TempFolder folder;
    const std::string dataFile = folder.Write("TEST.WIN", iniText);
    const reports::ReportFormEntry* entry = reports::FindReportForm(formClass);
    if (!entry) throw std::invalid_argument("no form class " + formClass);
    reports::TReturnReportForm form(*entry, dataFile);
    form.ReadDataFile();
    engine::DataSetRegistry sets = form.DataSets();
    const engine::Report layout =
        engine::LoadLayout(QDir(QStringLiteral(PELMORA_TEST_LAYOUTS_DIR)).filePath(QString::fromStdString(layoutFile)));
    return engine::Prepare(layout, sets, reports::ReportHooks(), setup);
}

std::vector<std::string> Texts(const engine::Sheet& sheet)
{
    std::vector<std::string> texts;
    for (const engine::PreparedItem& item : sheet.items)
        if (const auto* t = std::get_if<engine::PreparedText>(&item); t && !t->text.isEmpty())
            texts.push_back(t->text.toStdString());
    return texts;
}

std::string TextOf(const engine::Sheet& sheet)
{
    std::string all;
    for (const std::string& t : Texts(sheet)) all += t + "\n";
    return all;
}

const engine::PreparedText* FindText(const engine::Sheet& sheet, const std::string& text)
{
    for (const engine::PreparedItem& item : sheet.items)
        if (const auto* t = std::get_if<engine::PreparedText>(&item); t && t->text.toStdString() == text) return t;
    return nullptr;
}

namespace {

std::string PdfToText(const std::string& options, const std::string& pdfPath)
{
    const std::string command = "pdftotext " + options + " '" + pdfPath + "' -";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

} // namespace

std::string PdfText(const std::string& pdfPath)
{
    return std::regex_replace(PdfToText("-layout", pdfPath), std::regex("[ \t]+"), " ");
}

std::string PdfWords(const std::string& pdfPath)
{
    return " " + std::regex_replace(PdfToText("-raw", pdfPath), std::regex("\\s+"), " ") + " ";
}

} // namespace pelmora::test
