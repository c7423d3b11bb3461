#pragma once

// A return whose assessee's name and address (and the name of the
// representative) are written in the scripts of India, one script to a
// field, for the tests that print it.

#include <string>
#include <vector>

namespace pelmora::test {

struct ScriptedField {
    const char* script;
    const char* element; // of the general part, without its prefix
    const char* key;     // the key of "PART-A-GEN" that prints it
    const char* text;
};

// The fields the return writes in an Indian script.
const std::vector<ScriptedField>& IndianScriptFields();

// The ITR-4 sample of 2009 with those fields in their scripts.
std::string ReturnInIndianScripts();

} // namespace pelmora::test
