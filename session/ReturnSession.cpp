#include "session/ReturnSession.h"

#include "base/PelmoraError.h"
#include "extraction/AcknowledgementExtraction.h"
#include "extraction/Drivers.h"
#include "return/ReturnFile.h"
#include "return/XmlConformance.h"
#include "return/XmlEncodings.h"

#include <filesystem>
#include <system_error>

namespace pelmora {

namespace {

// Keep comments, the declaration, the document type and processing
// instructions as nodes; the parser drops text nodes of raw white space
// (DropWhiteSpaceText the rest).
constexpr unsigned ParseOptions = pugi::parse_full;

std::string FirstCharacters(std::string_view line, std::size_t count)
{
    std::size_t end = 0, characters = 0;
    while (end < line.size() && characters < count) {
        ++end;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
        ++characters;
    }
    return std::string(line.substr(0, end));
}

} // namespace

int FormNoOfName(const std::string& formName)
{
    static constexpr struct {
        const char* name;
        int number;
    } forms[] = {{"ITR-1", 1}, {"ITR-2", 2}, {"ITR-3", 3}, {"ITR-4", 4}, {"ITR-5", 5}, {"ITR-6", 6}, {"ITR-8", 8}};
    for (const auto& f : forms)
        if (formName == f.name) return f.number;
    return 0;
}

int AssessYearOfText(const std::string& yearText)
{
    for (int year : {2008, 2009, 2010})
        if (yearText == std::to_string(year)) return year;
    return 0;
}

std::string ParseErrorMessage(const std::string& source, std::ptrdiff_t offset, const std::string& reason)
{
    const std::size_t end = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), source.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < end; ++i)
        if (source[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    std::size_t lineEnd = source.find_first_of("\r\n", lineStart);
    if (lineEnd == std::string::npos) lineEnd = source.size();
    return reason + "\nLine: " + std::to_string(line) + "\n" +
           FirstCharacters(std::string_view(source).substr(lineStart, lineEnd - lineStart), 40);
}

ReturnSession::ReturnSession(SessionSettings settings) : settings_(std::move(settings)) {}

void ReturnSession::LoadDocument(const std::string& path)
{
    if (path != documentFileName_) {
        documentOpen_ = false;
        documentFileName_ = path;
    }
    if (documentOpen_) return; // the file is not read again
    Utf8Source utf8 = ReadAsUtf8(ReadReturnFile(path));
    const std::string& source = utf8.text;
    const auto refuse = [&](const ConformanceFault& fault) {
        return PelmoraError(ParseErrorMessage(source, static_cast<std::ptrdiff_t>(fault.offset), fault.reason));
    };
    if (utf8.fault) throw refuse(*utf8.fault);
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result result =
        document->load_buffer(source.data(), source.size(), ParseOptions, pugi::encoding_utf8);
    if (!result) {
        // The parser stops at a NUL byte as at the end of the text.
        if (const auto nul = NulByteFault(source, static_cast<std::size_t>(std::max<std::ptrdiff_t>(result.offset, 0))))
            throw refuse(*nul);
        throw PelmoraError(ParseErrorMessage(source, result.offset, result.description()));
    }
    if (const std::optional<ConformanceFault> fault = FindConformanceFault(source)) throw refuse(*fault);
    DropWhiteSpaceText(*document);
    document_ = std::move(document);
    documentOpen_ = true;
}

void ReturnSession::Recognise()
{
    // Up to three leading nodes whose names do not begin with "ITR" (the
    // declaration, comments, processing instructions) are dropped, never the
    // last one.
    for (int i = 0; i < 3; ++i) {
        const XmlNode first = document_->first_child();
        if (first && first.next_sibling() && NodeName(first).compare(0, 3, "ITR") != 0)
            document_->remove_child(first);
    }
    return_.returnNode = document_->first_child();
    returnDocument_ = document_;

    const XmlNode formNode = return_.FormNode();
    if (!formNode) throw PelmoraError("List index out of bounds (0)");
    const std::string formText = FindGrandchildText(formNode, "ITRForm:FormName");
    const std::string yearText = FindGrandchildText(formNode, "ITRForm:AssessmentYear");
    return_.formNo = FormNoOfName(formText);
    return_.assessYear = AssessYearOfText(yearText);
}

std::string ReturnSession::Browse(const std::optional<std::string>& chosenPath)
{
    if (!chosenPath) {
        pathField_ = dialogFileName_;
        return {};
    }
    dialogFileName_ = *chosenPath;
    std::string warning;
    try {
        try {
            LoadDocument(*chosenPath);
        } catch (const PelmoraError&) {
            documentOpen_ = false;
            throw;
        }
        Recognise();
        if (return_.formNo == 0) warning = "ITR No. Missing ?";
        if (return_.assessYear == 0) warning = "Assessment Year Valid only [2008,2009,2010]";
    } catch (const PelmoraError& error) {
        warning = error.what();
    }
    if (warning.empty()) pathField_ = *chosenPath;
    return warning;
}

bool ReturnSession::PathFieldNamesFile() const
{
    std::error_code ec;
    return !pathField_.empty() && std::filesystem::is_regular_file(pathField_, ec);
}

void ReturnSession::ShowReport(ClosedDataFile file) const
{
    // The report lets the folder go once it has read the file, and the
    // request lets it go at the latest when the report is closed.
    const ReportChoice choice = file.Choice();
    if (choice.entry && settings_.showReport) settings_.showReport(choice);
    file.Release();
}

std::string ReturnSession::PrintForm()
{
    if (!PathFieldNamesFile()) return "File not found !";
    totals_ = {};
    if (FormDriver driver = DriverOfForm(return_.formNo)) ShowReport(driver(return_, totals_, settings_.exeFolder));
    documentOpen_ = false;
    return {};
}

std::string ReturnSession::PrintAcknowledgement()
{
    if (!PathFieldNamesFile()) return "File not found !";
    ShowReport(WriteAcknowledgement(return_, settings_.exeFolder));
    documentOpen_ = false;
    return {};
}

} // namespace pelmora
