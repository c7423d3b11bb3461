#pragma once

#include "extraction/Extraction.h"
#include "store/IniFile.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pelmora::test {

// What fill procedures wrote for one return: the data file and, when a
// procedure raised an error, its message (the file then holds what was
// written before it, as after a request that ended with that error).
struct FillRun {
    IniFile file;
    std::string error;

    // The value as written, or "<absent>" for a key that was not written.
    std::string Value(const std::string& section, const std::string& key) const;
    // The keys of a section in file order.
    std::vector<std::string> Keys(const std::string& section) const;
    bool Has(const std::string& section) const { return !Keys(section).empty(); }
};

// Runs the procedures, in order, on a return of the given form and year whose
// form element holds formBody (element names written out with their prefix).
FillRun RunFills(int formNo, int assessYear, const std::string& formBody, std::initializer_list<FillProcedure> fills);

// <ITRForm:name>content</ITRForm:name>
std::string El(const std::string& name, const std::string& content);

// One element text at a "/"-joined path; a name without a prefix carries
// "ITRForm:".
struct Leaf {
    std::string path;
    std::string text;
};

// The elements that hold the leaves, in order; paths that start alike share
// their elements, so each leaf is found by first-child steps.
std::string Nested(const std::vector<Leaf>& leaves);

} // namespace pelmora::test
