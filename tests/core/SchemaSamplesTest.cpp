// Returns of 2009 laid out as the department's schemas of that year have
// them: every element present, the deductors' and collectors' addresses
// inside their details, fractional yield percentages, an audited firm whose
// partners changed. (EverySample, among the report tests, prints each of
// them through the Form request to its PDF.)

#include "tests/support/Fills.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace pelmora {
namespace {

struct SchemaSample {
    const char* file;
    const char* schema;
};

constexpr SchemaSample SchemaSamples[] = {
    {"ITR1-2009-schema.xml", "ITRMain09.xsd"},     {"ITR2-2009-schema.xml", "ITRMain09.xsd"},
    {"ITR3-2009-schema.xml", "ITRMain09.xsd"},     {"ITR4-2009-schema.xml", "ITRMain09.xsd"},
    {"ITR5-2009-schema.xml", "CorpITRMain09.xsd"}, {"ITR6-2009-schema.xml", "CorpITRMain09.xsd"},
    {"ITR8-2009-schema.xml", "CorpITRMain09.xsd"},
};

TEST(SchemaSamples, EachIsValidUnderTheSchemaOfItsForm)
{
    for (const SchemaSample& sample : SchemaSamples) {
        const std::string command = "xmllint --noout --schema '" + std::string(PELMORA_SCHEMA_2009_DIR) + "/" +
                                    sample.schema + "' '" + test::SamplePath(sample.file) + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
}

TEST(SchemaSamples, AddressesInsideTheDeductorsDetailsMakeTheContinuationRows)
{
    const struct {
        const char* file;
        const char* section;
        const char* address; // of the first row
    } cases[] = {
        {"ITR1-2009-schema.xml", "SCHEDULE-TDS1-2", "12 FORT ROAD PUNE"},
        {"ITR1-2009-schema.xml", "SCHEDULE-TDS2-2", "7 STATION ROAD THANE"},
        {"ITR2-2009-schema.xml", "SCHEDULE-TDS1-2", "7 STATION ROAD THANE"},
        {"ITR3-2009-schema.xml", "SCHEDULE-TDS2-2", "9 PARK STREET AGRA"},
        {"ITR4-2009-schema.xml", "SCHEDULE-TDS1-2", "12 FORT ROAD MUMBAI"},
        {"ITR4-2009-schema.xml", "SCHEDULE-TDS2-2", "7 STATION ROAD NAGPUR"},
        {"ITR4-2009-schema.xml", "SCHEDULE-TCS-2", "9 PARK STREET NASHIK"},
        {"ITR5-2009-schema.xml", "SCHEDULE-TDS2-2", "4 MG ROAD PUNE"},
        {"ITR5-2009-schema.xml", "SCHEDULE-TCS-2", "22 MALL ROAD THANE"},
        {"ITR6-2009-schema.xml", "SCHEDULE-TDS2-2", "22 MALL ROAD THANE"},
        {"ITR6-2009-schema.xml", "SCHEDULE-TCS-2", "12 FORT ROAD AGRA"},
    };
    for (const auto& c : cases) {
        const test::FillRun run = test::PrintSample(c.file);
        EXPECT_EQ(run.Value(c.section, "SrNo"), ".") << c.file << " " << c.section;
        EXPECT_EQ(run.Value(c.section, "Name"), c.address) << c.file << " " << c.section;
    }
}

TEST(SchemaSamples, FractionalYieldsAndThePartnerChangeOfAnAuditedFirmArePrinted)
{
    for (const char* file : {"ITR4-2009-schema.xml", "ITR5-2009-schema.xml", "ITR6-2009-schema.xml"})
        EXPECT_EQ(test::PrintSample(file).Value("PART-A-QD", "qd_6g"), "192.75") << file;

    const test::FillRun firm = test::PrintSample("ITR5-2009-schema.xml");
    EXPECT_EQ(firm.Value("PART-A-GEN", "ai_44AB1"), "1");
    EXPECT_EQ(firm.Value("PART-A-GEN", "ai_PartnerChange1") + firm.Value("PART-A-GEN", "ai_PartnerChange2"), "10");
}

} // namespace
} // namespace pelmora
