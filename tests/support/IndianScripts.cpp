/*
 * Provides a table of name and address fields with text in Indian scripts. It also builds the
 * ITR-4 sample return with each listed element's text replaced by that script text, so that print
 * tests can check the report.
 */
#include "tests/support/IndianScripts.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace pelmora::test {

const std::vector<ScriptedField>& IndianScriptFields()
{
    // The table is built once, on the first call, and shared; each entry pairs the element to
    // rewrite with the data-file key expected to print it.
    static const std::vector<ScriptedField> fields = {
        {"Devanagari", "FirstName", "pi_FirstName", "लक्ष्मी"},
        {"Bengali", "MiddleName", "pi_MiddleName", "নারায়ণ"},
        {"Gujarati", "SurNameOrOrgName", "pi_LastName", "સુબ્રમણ્યમ"},
        {"Gurmukhi", "ResidenceNo", "pi_Address1", "ਨੰਬਰ ੪੨"},
        {"Telugu", "ResidenceName", "pi_Address2", "శ్రీ రంగ నిలయం"},
        {"Malayalam", "RoadOrStreet", "pi_Address3", "ടി.ടി.കെ. റോഡ്"},
        {"Oriya", "LocalityOrArea", "pi_Address4", "ଆଲୱାରପେଟ"},
        {"Kannada", "CityOrTownOrDistrict", "pi_City", "ಬೆಂಗಳೂರು"},
        {"Tamil", "RepName", "fs_RepName", "கே. ராமசாமி"},
    };
    return fields;
}

std::string ReturnInIndianScripts()
{
    std::string text = ReadText(SamplePath("ITR4-2009.xml"));
    for (const ScriptedField& field : IndianScriptFields()) {
        const std::string open = std::string("<ITRForm:") + field.element + ">";
        const std::size_t from = text.find(open);
        // The text ends at the next closing ITRForm tag after the opening one, so only the
        // element's own text is replaced; a missing element is reported and the text is left
        // unchanged.
        const std::size_t to = text.find("</ITRForm:", from);
        EXPECT_NE(from, std::string::npos) << field.element;
        if (from != std::string::npos) text.replace(from + open.size(), to - from - open.size(), field.text);
    }
    return text;
}

} // namespace pelmora::test
