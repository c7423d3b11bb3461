#pragma once

#include "engine/LayoutModel.h"
#include "tests/support/reports/PrintedReturns.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pelmora::test {

// What is wrong with a layout for the report whose layout is reportLayout
// ("ITR4-2009.xml"; a test layout stands in for it): a layout that does not
// load, a data set the report does not have, a field its data set does not
// know, a check box bound to a key that is not written "1" or "0", a hook
// the report forms do not have. Empty when nothing is.
//
// A field is known when the extraction writes it for a sample return of the
// report's form (the reports of its form name of 2010, or of the years
// before, which read the same data sets), when it is listed among the keys
// that no writer writes, or, for the acknowledgement, when dsMain declares
// it. Forms without a sample return are checked for everything but their
// fields.
//
// A layout listed in PagesPrint() must also print, on each listed design
// page, the listed keys.
std::vector<std::string> LayoutProblems(const std::string& layoutPath, const std::string& reportLayout);

// Keys of one data set that a design page (a top-level page or the page of
// a subreport) prints: as fields (bound, or named in an expression) and as
// check boxes.
struct PagePrints {
    std::string layoutFile;
    std::string page;
    std::string dataSet;
    std::vector<std::string> fields;
    std::vector<std::string> checks;
};

// The keys each design page of the written layouts prints (the tables of
// PagesPrint*.cpp).
const std::vector<PagePrints>& PagesPrint();

// The listed keys that the report's design pages do not print, compared
// without regard to letter case.
std::vector<std::string> UnprintedKeys(const engine::Report& report, const std::vector<PagePrints>& listed);

// Every field that a report's pages bind or name in an expression, check
// boxes left out.
std::vector<engine::FieldRef> PrintedFields(const engine::Report& report);

// The values the report's layout binds (fields and expressions, check boxes
// left out), as the data file holds them: "dataSet.field" (with " row n" for
// a list) and the value; empty values are left out.
std::vector<std::pair<std::string, std::string>> BoundValues(const PrintedReturn& printed);

// "field = value" for each bound value that the PDF's text does not hold as
// a word run of its own.
std::vector<std::string> ValuesNotInPdf(const PrintedReturn& printed);

// The values that the elements of one name give in one attribute, anywhere
// in a layout or fragment file (the fragments a file includes, those it
// declares).
std::set<std::string> AttributeValues(const std::string& path, const char* element, const char* attribute);

// Whether a file of the layouts folder is a fragment file, which layouts
// include and no report form uses on its own.
bool IsFragmentFile(const std::string& path);

// What a design page binds, its subreports included: the fields of its
// texts and expressions, and the fields of its check boxes.
struct PageBindings {
    std::vector<engine::FieldRef> fields;
    std::vector<engine::FieldRef> checks;
};
PageBindings BindingsOf(const engine::Page& page);

} // namespace pelmora::test
