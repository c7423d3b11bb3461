#include "tests/support/Fills.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <set>

// The sample returns of ITR-2 and ITR-3 go through the Form request as the
// window runs it. Every element that the extraction reads holds a value of
// its own, so a key that reads the wrong element shows up as a "Nil", an
// empty value or a value that two keys share.

namespace pelmora {
namespace {

struct KeyValue {
    const char* section;
    const char* key;
    const char* value;
};

struct SampleCase {
    const char* file;
    int formNo;
    const char* dataFile;
    const char* formClass;
    std::vector<std::pair<const char*, std::size_t>> sections; // in file order, with their number of keys
    std::vector<KeyValue> values;
};

// Failure messages name the sample.
void PrintTo(const SampleCase& sample, std::ostream* os) { *os << sample.file; }

const SampleCase Samples[] = {
    {
        "ITR2-2009.xml",
        2,
        "ITR2.WIN",
        "TFormITR2",
        {
            {"PART-B", 65},
            {"SCHEDULE-HP", 35},
            {"SCHEDULE-CG", 57},
            {"SCHEDULE-CYLA", 114},
            {"SCHEDULE-VIA", 29},
            {"SCHEDULE-SPI-1", 6},
            {"SCHEDULE-SPI-2", 6},
            {"SCHEDULE-SI-1", 5},
            {"SCHEDULE-SI-2", 5},
            {"SCHEDULE-IT-1", 6},
            {"SCHEDULE-IT-2", 2},
            {"SCHEDULE-IT-3", 6},
            {"SCHEDULE-IT-4", 2},
            {"SCHEDULE-TDS1-1", 9},
            {"SCHEDULE-TDS1-2", 2},
            {"SCHEDULE-TDS1-3", 9},
            {"SCHEDULE-TDS1-4", 2},
            {"SCHEDULE-TDS2-1", 8},
            {"SCHEDULE-TDS2-2", 2},
            {"SCHEDULE-TDS2-3", 8},
            {"SCHEDULE-TDS2-4", 2},
            {"PART-A-GEN", 51},
        },
        {
            {"PART-B", "ti_1", "365589"},
            {"PART-B", "ti_3ai", "18404"},
            {"PART-B", "ti_14", "2990"},
            {"PART-B", "tti_1b", "67719"},
            {"PART-B", "tti_9d", "241021"},
            {"PART-B", "tti_12", "01740100022981"},
            {"PART-B", "tti_14", "600020004"},
            {"PART-B", "veri_father", "VENKATARAMAN NATARAJAN"},
            {"PART-B", "veri_date", "30-07-2009"},
            {"PART-B", "emp_state", "ANDHRA PRADESH"},
            {"PART-B", "s6", "494601"},
            {"SCHEDULE-HP", "hp_11", "22 Bharathiar Street"},
            {"SCHEDULE-HP", "hp_13", "PONDICHERRY"},
            {"SCHEDULE-HP", "hp_2i", "-76196"},
            {"SCHEDULE-HP", "hp_3c", "50074"},
            {"SCHEDULE-CG", "cg_A2f", "94365"},
            {"SCHEDULE-CG", "cg_B3bi", "19824"},
            {"SCHEDULE-CG", "cg_C", "631785"},
            {"SCHEDULE-CG", "cg_D1a", "51621"},
            {"SCHEDULE-CG", "cg_D2d", "55831"},
            {"SCHEDULE-CG", "os_1fii", "5323"},
            {"SCHEDULE-CG", "os_5", "161803"},
            {"SCHEDULE-CYLA", "cyla_0c", "24602"},
            {"SCHEDULE-CYLA", "cyla_3b", "471924"},
            {"SCHEDULE-CYLA", "cyla_7c", "153354"},
            {"SCHEDULE-CYLA", "bfla_5c", "358959"},
            {"SCHEDULE-CYLA", "bfla_7c", "485523"},
            {"SCHEDULE-CYLA", "cfl_9c", "849116"},
            {"SCHEDULE-CYLA", "cfl_12e", "747733"},
            {"SCHEDULE-CYLA", "bfla_2a", "350490"},
            {"SCHEDULE-CYLA", "cfl_01", "2001-2002"},
            {"SCHEDULE-CYLA", "cfl_3a", "31-10-2003"},
            {"SCHEDULE-VIA", "via_l", "31623"},
            {"SCHEDULE-VIA", "via_n", "258366"},
            {"SCHEDULE-VIA", "ei_3", "81793"},
            {"SCHEDULE-VIA", "air_8", "28125"},
            {"SCHEDULE-SPI-2", "Name", "ARJUN NATARAJAN"},
            {"SCHEDULE-SI-1", "Tax", "32409"},
            {"SCHEDULE-IT-2", "Bank", "Mylapore Branch"},
            {"SCHEDULE-IT-3", "Amount", "58847"},
            {"SCHEDULE-TDS1-2", "Name", "Parry House, 43 Moore Street CHENNAI"},
            {"SCHEDULE-TDS1-3", "Balance", "3439"},
            {"SCHEDULE-TDS2-1", "Date", "31-03-2009"},
            {"PART-A-GEN", "pi_LastName", "NATARAJAN"},
            {"PART-A-GEN", "fs_RepPAN", "AKXPN4822E"},
            {"PART-A-GEN", "tds1_Tot_1", "1166100"},
            {"PART-A-GEN", "si_Tot_1", "60889"},
        },
    },
    {
        "ITR2-2010.xml",
        2,
        "ITR2.WIN",
        "TFormITR2_2010",
        {
            {"PART-B", 65},
            {"SCHEDULE-HP", 48},
            {"SCHEDULE-CG", 65},
            {"SCHEDULE-CYLA", 114},
            {"SCHEDULE-VIA", 29},
            {"SCHEDULE-SPI-1", 6},
            {"SCHEDULE-SPI-2", 6},
            {"SCHEDULE-SI-1", 5},
            {"SCHEDULE-SI-2", 5},
            {"SCHEDULE-IT-1", 6},
            {"SCHEDULE-IT-2", 2},
            {"SCHEDULE-IT-3", 6},
            {"SCHEDULE-IT-4", 2},
            {"SCHEDULE-TDS1-1", 9},
            {"SCHEDULE-TDS1-2", 2},
            {"SCHEDULE-TDS1-3", 9},
            {"SCHEDULE-TDS1-4", 2},
            {"SCHEDULE-TDS2-1", 8},
            {"SCHEDULE-TDS2-2", 2},
            {"SCHEDULE-TDS2-3", 8},
            {"SCHEDULE-TDS2-4", 2},
            {"PART-A-GEN", 57},
        },
        {
            {"PART-B", "ti_1", "468386"},
            {"PART-B", "ti_3ai", "61784"},
            {"PART-B", "ti_14", "1268"},
            {"PART-B", "tti_1b", "20968"},
            {"PART-B", "tti_9d", "155595"},
            {"PART-B", "tti_12", "60012874451"},
            {"PART-B", "tti_14", "411014002"},
            {"PART-B", "veri_father", "VASANT DESHPANDE"},
            {"PART-B", "veri_date", "29-07-2010"},
            {"PART-B", "emp_state", "DELHI"},
            {"PART-B", "s6", "653628"},
            {"SCHEDULE-HP", "hp_11", "Flat 11, Civil Lines"},
            {"SCHEDULE-HP", "hp_13", "CHHATISHGARH"},
            {"SCHEDULE-HP", "hp_2i", "-2101"},
            {"SCHEDULE-HP", "hp_3c", "15768"},
            {"SCHEDULE-HP", "hp_31", "Shop 5, Tilak Road"},
            {"SCHEDULE-HP", "hp_3d", "10398"},
            {"SCHEDULE-CG", "cg_A2f", "119409"},
            {"SCHEDULE-CG", "cg_B3bi", "258791"},
            {"SCHEDULE-CG", "cg_C", "675967"},
            {"SCHEDULE-CG", "cg_D1a", "6491"},
            {"SCHEDULE-CG", "cg_D4d", "10069"},
            {"SCHEDULE-CG", "os_1fii", "1656"},
            {"SCHEDULE-CG", "os_5", "198247"},
            {"SCHEDULE-CYLA", "cyla_0c", "30795"},
            {"SCHEDULE-CYLA", "cyla_3b", "191074"},
            {"SCHEDULE-CYLA", "cyla_7c", "114389"},
            {"SCHEDULE-CYLA", "bfla_5c", "41795"},
            {"SCHEDULE-CYLA", "bfla_7c", "1244396"},
            {"SCHEDULE-CYLA", "cfl_9c", "285531"},
            {"SCHEDULE-CYLA", "cfl_12e", "264645"},
            {"SCHEDULE-CYLA", "bfla_2a", "112968"},
            {"SCHEDULE-CYLA", "cfl_01", "2002-2003"},
            {"SCHEDULE-CYLA", "cfl_3a", "31-10-2004"},
            {"SCHEDULE-VIA", "via_l", "89818"},
            {"SCHEDULE-VIA", "via_n", "310529"},
            {"SCHEDULE-VIA", "ei_3", "41755"},
            {"SCHEDULE-VIA", "air_8", "448722"},
            {"SCHEDULE-SPI-2", "Name", "SURESH DESHPANDE HUF"},
            {"SCHEDULE-SI-1", "Tax", "27039"},
            {"SCHEDULE-IT-2", "Bank", "Deccan Gymkhana Branch"},
            {"SCHEDULE-IT-3", "Amount", "67720"},
            {"SCHEDULE-TDS1-3", "Balance", "186"},
            {"SCHEDULE-TDS2-1", "Date", "31-03-2010"},
            {"PART-A-GEN", "pi_LastName", "DESHPANDE"},
            {"PART-A-GEN", "fs_RepPAN", "BFRPD6393J"},
            {"PART-A-GEN", "fs_OriginalReceipt", "771204318, 09-07-2010"},
            {"PART-A-GEN", "ai_AuditDate", "30-06-2010"},
            {"PART-A-GEN", "tds1_Tot_1", "1540128"},
            {"PART-A-GEN", "si_Tot_1", "58526"},
        },
    },
    {
        "ITR3-2009.xml",
        3,
        "ITR3.WIN",
        "TFormITR3",
        {
            {"PART-B", 66},
            {"SCHEDULE-HP", 35},
            {"SCHEDULE-IF-1", 6},
            {"SCHEDULE-IF-2", 6},
            {"SCHEDULE-BP-1", 7},
            {"SCHEDULE-BP-2", 7},
            {"SCHEDULE-CG", 57},
            {"SCHEDULE-CYLA", 154},
            {"SCHEDULE-VIA", 30},
            {"SCHEDULE-SPI-1", 6},
            {"SCHEDULE-SPI-2", 6},
            {"SCHEDULE-SI-1", 5},
            {"SCHEDULE-SI-2", 5},
            {"SCHEDULE-TDS1-1", 9},
            {"SCHEDULE-TDS1-2", 2},
            {"SCHEDULE-TDS1-3", 9},
            {"SCHEDULE-TDS1-4", 2},
            {"SCHEDULE-TDS2-1", 8},
            {"SCHEDULE-TDS2-2", 2},
            {"SCHEDULE-TDS2-3", 8},
            {"SCHEDULE-TDS2-4", 2},
            {"SCHEDULE-IT-1", 6},
            {"SCHEDULE-IT-2", 2},
            {"SCHEDULE-IT-3", 6},
            {"SCHEDULE-IT-4", 2},
            {"PART-A-GEN", 64},
        },
        {
            {"PART-B", "ti_1", "687665"},
            {"PART-B", "ti_3", "89141"},
            {"PART-B", "ti_4ai", "20666"},
            {"PART-B", "ti_15", "30397"},
            {"PART-B", "tti_1b", "39422"},
            {"PART-B", "tti_9d", "220268"},
            {"PART-B", "tti_12", "03910100018322"},
            {"PART-B", "tti_14", "380012002"},
            {"PART-B", "veri_father", "NAVINCHANDRA RAMANLAL PATEL"},
            {"PART-B", "veri_date", "31-07-2009"},
            {"PART-B", "emp_state", "RAJESTHAN"},
            {"PART-B", "s6", "779456"},
            {"SCHEDULE-HP", "hp_11", "7 Main Bazaar"},
            {"SCHEDULE-HP", "hp_13", "CHANDIGARH"},
            {"SCHEDULE-HP", "hp_2i", "-56688"},
            {"SCHEDULE-HP", "hp_3c", "20245"},
            {"SCHEDULE-CG", "cg_A2f", "69712"},
            {"SCHEDULE-CG", "cg_B3bi", "393069"},
            {"SCHEDULE-CG", "cg_C", "524416"},
            {"SCHEDULE-CG", "cg_D1a", "89946"},
            {"SCHEDULE-CG", "cg_D2d", "35224"},
            {"SCHEDULE-CG", "os_1fii", "7406"},
            {"SCHEDULE-CG", "os_5", "17112"},
            {"SCHEDULE-CYLA", "cyla_0c", "197940"},
            {"SCHEDULE-CYLA", "cyla_3b", "114519"},
            {"SCHEDULE-CYLA", "cyla_8c", "91707"},
            {"SCHEDULE-CYLA", "bfla_6c", "325132"},
            {"SCHEDULE-CYLA", "bfla_8c", "601930"},
            {"SCHEDULE-CYLA", "cfl_9c", "695177"},
            {"SCHEDULE-CYLA", "cfl_12g", "585368"},
            {"SCHEDULE-CYLA", "bfla_2a", "468514"},
            {"SCHEDULE-CYLA", "cfl_01", "2001-2002"},
            {"SCHEDULE-CYLA", "cfl_3a", "31-10-2003"},
            {"SCHEDULE-VIA", "via_l", "53216"},
            {"SCHEDULE-VIA", "via_o", "300622"},
            {"SCHEDULE-VIA", "ei_3", "36846"},
            {"SCHEDULE-VIA", "air_8", "486183"},
            {"SCHEDULE-SPI-2", "Name", "DHRUV PATEL"},
            {"SCHEDULE-SI-1", "Tax", "4234"},
            {"SCHEDULE-IT-2", "Bank", "Navrangpura Branch"},
            {"SCHEDULE-IT-3", "Amount", "65302"},
            {"SCHEDULE-TDS1-3", "Balance", "1899"},
            {"SCHEDULE-TDS2-1", "Date", "31-03-2009"},
            {"SCHEDULE-IF-2", "Capital", "877051"},
            {"SCHEDULE-BP-1", "NetIncome", "314278"},
            {"PART-A-GEN", "pi_LastName", "PATEL"},
            {"PART-A-GEN", "fs_RepPAN", "ADGPP7315D"},
            {"PART-A-GEN", "fs_OriginalReceipt", "553190872, 11-07-2009"},
            {"PART-A-GEN", "ai_AuditDate", "25-06-2009"},
            {"PART-A-GEN", "tds1_Tot_1", "1358589"},
            {"PART-A-GEN", "si_Tot_1", "33155"},
            {"PART-A-GEN", "bp_Tot_5", "508753"},
        },
    },
    {
        "ITR3-2010.xml",
        3,
        "ITR3.WIN",
        "TFormITR3_2010",
        {
            {"PART-B", 66},
            {"SCHEDULE-HP", 35},
            {"SCHEDULE-IF-1", 6},
            {"SCHEDULE-IF-2", 6},
            {"SCHEDULE-BP-1", 7},
            {"SCHEDULE-BP-2", 7},
            {"SCHEDULE-CG", 65},
            {"SCHEDULE-CYLA", 154},
            {"SCHEDULE-VIA", 30},
            {"SCHEDULE-SPI-1", 6},
            {"SCHEDULE-SPI-2", 6},
            {"SCHEDULE-SI-1", 5},
            {"SCHEDULE-SI-2", 5},
            {"SCHEDULE-TDS1-1", 9},
            {"SCHEDULE-TDS1-2", 2},
            {"SCHEDULE-TDS1-3", 9},
            {"SCHEDULE-TDS1-4", 2},
            {"SCHEDULE-TDS2-1", 8},
            {"SCHEDULE-TDS2-2", 2},
            {"SCHEDULE-TDS2-3", 8},
            {"SCHEDULE-TDS2-4", 2},
            {"SCHEDULE-IT-1", 6},
            {"SCHEDULE-IT-2", 2},
            {"SCHEDULE-IT-3", 6},
            {"SCHEDULE-IT-4", 2},
            {"PART-A-GEN", 58},
        },
        {
            {"PART-B", "ti_1", "360050"},
            {"PART-B", "ti_3", "288782"},
            {"PART-B", "ti_4ai", "10652"},
            {"PART-B", "ti_15", "74415"},
            {"PART-B", "tti_1b", "39665"},
            {"PART-B", "tti_9d", "358981"},
            {"PART-B", "tti_12", "0411010200987"},
            {"PART-B", "tti_14", "700027003"},
            {"PART-B", "veri_father", "PRADIP BANERJEE"},
            {"PART-B", "veri_date", "30-07-2010"},
            {"PART-B", "emp_state", "JHARKHAND"},
            {"PART-B", "s6", "706196"},
            {"SCHEDULE-HP", "hp_11", "14 Lake Road"},
            {"SCHEDULE-HP", "hp_13", "ASSAM"},
            {"SCHEDULE-HP", "hp_2i", "74338"},
            {"SCHEDULE-HP", "hp_3c", "88857"},
            {"SCHEDULE-CG", "cg_A2f", "59323"},
            {"SCHEDULE-CG", "cg_B3bi", "149705"},
            {"SCHEDULE-CG", "cg_C", "217113"},
            {"SCHEDULE-CG", "cg_D1a", "19966"},
            {"SCHEDULE-CG", "cg_D4d", "39373"},
            {"SCHEDULE-CG", "os_1fii", "1501"},
            {"SCHEDULE-CG", "os_5", "297221"},
            {"SCHEDULE-CYLA", "cyla_0c", "190135"},
            {"SCHEDULE-CYLA", "cyla_3b", "148462"},
            {"SCHEDULE-CYLA", "cyla_8c", "82549"},
            {"SCHEDULE-CYLA", "bfla_6c", "154918"},
            {"SCHEDULE-CYLA", "bfla_8c", "594118"},
            {"SCHEDULE-CYLA", "cfl_9c", "554456"},
            {"SCHEDULE-CYLA", "cfl_12g", "360684"},
            {"SCHEDULE-CYLA", "bfla_2a", "382378"},
            {"SCHEDULE-CYLA", "cfl_01", "2002-2003"},
            {"SCHEDULE-CYLA", "cfl_3a", "31-10-2004"},
            {"SCHEDULE-VIA", "via_l", "8777"},
            {"SCHEDULE-VIA", "via_o", "344982"},
            {"SCHEDULE-VIA", "ei_3", "14464"},
            {"SCHEDULE-VIA", "air_8", "369259"},
            {"SCHEDULE-SPI-2", "Name", "ANIK BANERJEE"},
            {"SCHEDULE-SI-1", "Tax", "2866"},
            {"SCHEDULE-IT-2", "Bank", "Gariahat Branch"},
            {"SCHEDULE-IT-3", "Amount", "79031"},
            {"SCHEDULE-TDS1-3", "Balance", "2368"},
            {"SCHEDULE-TDS2-1", "Date", "31-03-2010"},
            {"SCHEDULE-IF-2", "Capital", "341501"},
            {"SCHEDULE-BP-1", "NetIncome", "225258"},
            {"PART-A-GEN", "pi_LastName", "BANERJEE"},
            {"PART-A-GEN", "fs_RepPAN", "AEHPB2958L"},
            {"PART-A-GEN", "tds1_Tot_1", "1461317"},
            {"PART-A-GEN", "si_Tot_1", "10815"},
            {"PART-A-GEN", "bp_Tot_5", "461014"},
        },
    },
};

// The cells that hold "Nil" or nothing whatever the return holds.
const std::set<std::string> ConstantNilOf2 = {"cyla_2b", "bfla_1a", "bfla_1b", "bfla_1c"};
const std::set<std::string> ConstantNilOf3 = {"cyla_1c", "cyla_2b", "bfla_1a", "bfla_1b", "bfla_1c",
                                              "cfl_1f",  "cfl_2f",  "cfl_3f",  "cfl_4f",  "cfl_5f",
                                              "cfl_6f",  "cfl_7f",  "cfl_8f",  "cfl_9f",  "cfl_10f",
                                              "cfl_11f", "cfl_12f"};
const std::set<std::string> ConstantEmptyOf2 = {"cyla_6a", "cyla_6d", "cyla_7a", "cyla_7d", "bfla_6a", "bfla_6c"};
const std::set<std::string> ConstantEmptyOf3 = {"cyla_7a", "cyla_7e", "cyla_8a", "cyla_8e", "bfla_7a", "bfla_7c"};

// Keys that hold the same text by design.
const std::set<std::string> SharedValues = {"AssessmentYear", "cfl_09", "User", "SoftwareBy"};

class ITR2And3Samples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(ITR2And3Samples, TheFormRequestWritesEveryKeyWithTheValueOfItsElement)
{
    const SampleCase& sample = GetParam();
    const test::FillRun printed = test::PrintSample(sample.file);
    ASSERT_EQ(printed.shown.size(), 1u);
    EXPECT_EQ(printed.shown[0].entry->formClass, sample.formClass);
    EXPECT_EQ(std::filesystem::path(printed.shown[0].dataFile).filename(), sample.dataFile);

    std::vector<std::string> expectedSections;
    for (const auto& [section, keys] : sample.sections) {
        expectedSections.push_back(section);
        EXPECT_EQ(printed.Keys(section).size(), keys) << section;
    }
    EXPECT_EQ(printed.Sections(), expectedSections);

    for (const KeyValue& kv : sample.values)
        EXPECT_EQ(printed.Value(kv.section, kv.key), kv.value) << kv.section << " " << kv.key;

    const auto& constantNil = sample.formNo == 2 ? ConstantNilOf2 : ConstantNilOf3;
    const auto& constantEmpty = sample.formNo == 2 ? ConstantEmptyOf2 : ConstantEmptyOf3;
    std::set<std::string> nil, empty;
    std::map<std::string, std::string> keyOfValue;
    for (const std::string& section : printed.Sections()) {
        for (const std::string& key : printed.Keys(section)) {
            const std::string value = printed.Value(section, key);
            if (value == "Nil") nil.insert(key);
            if (value.empty()) empty.insert(key);
            // Check boxes, serial numbers and continuation marks repeat.
            if (value == "Nil" || value.empty() || value == "0" || value == "1" || key == "SrNo") continue;
            if (SharedValues.contains(key)) continue;
            const auto [it, fresh] = keyOfValue.emplace(value, section + " " + key);
            EXPECT_TRUE(fresh) << section << " " << key << " holds the value of " << it->second << ": " << value;
        }
    }
    EXPECT_EQ(nil, constantNil);
    EXPECT_EQ(empty, constantEmpty);
}

INSTANTIATE_TEST_SUITE_P(Samples, ITR2And3Samples, ::testing::ValuesIn(Samples),
                         [](const ::testing::TestParamInfo<SampleCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             name[name.find('-')] = '_';
                             return name;
                         });

} // namespace
} // namespace pelmora
