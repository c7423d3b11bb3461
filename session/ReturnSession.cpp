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

// The return a document holds, its form and year as far as they are
// recognised. Up to three leading nodes whose names do not begin with "ITR"
// (the declaration, comments, processing instructions) are passed over,
// never the last one. The document stays as it was read: the loaded return
// may be its own.
LoadedReturn RecogniseReturn(const pugi::xml_document& document)
{
    LoadedReturn loaded;
    loaded.returnNode = document.first_child();
    for (int i = 0; i < 3; ++i)
        if (loaded.returnNode && loaded.returnNode.next_sibling() &&
            NodeName(loaded.returnNode).compare(0, 3, "ITR") != 0)
            loaded.returnNode = loaded.returnNode.next_sibling();
    const XmlNode formNode = loaded.FormNode();
    if (!formNode) throw PelmoraError("List index out of bounds (0)");
    loaded.formNo = FormNoOfName(FindGrandchildText(formNode, "ITRForm:FormName"));
    loaded.assessYear = AssessYearOfText(FindGrandchildText(formNode, "ITRForm:AssessmentYear"));
    return loaded;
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

std::shared_ptr<pugi::xml_document> ReturnSession::LoadDocument(const std::string& path) const
{
    if (documentOpen_ && path == documentFileName_) return document_; // the file is not read again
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
    return document;
}

std::string ReturnSession::Browse(const std::optional<std::string>& chosenPath)
{
    if (!chosenPath) return {}; // the field goes on naming the loaded return
    dialogFileName_ = *chosenPath;
    // A file refused with a warning changes nothing: the field and what the
    // requests print stay one return.
    try {
        std::shared_ptr<pugi::xml_document> document = LoadDocument(*chosenPath);
        const LoadedReturn loaded = RecogniseReturn(*document);
        if (loaded.assessYear == 0) return "Assessment Year Valid only [2008,2009,2010]";
        if (loaded.formNo == 0) return "ITR No. Missing ?";
        document_ = std::move(document);
        documentFileName_ = *chosenPath;
        documentOpen_ = true;
        return_ = loaded;
        pathField_ = *chosenPath;
        return {};
    } catch (const PelmoraError& error) {
        return error.what();
    }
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
