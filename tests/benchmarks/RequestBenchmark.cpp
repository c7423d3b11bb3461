// The Form and Acknowledgement requests of the complete ITR-1 sample, from
// the loaded return to the closed data file (no report is shown).

#include "session/ReturnSession.h"
#include "extraction/AcknowledgementExtraction.h"
#include "extraction/Drivers.h"
#include "tests/support/TestSupport.h"

#include <benchmark/benchmark.h>

namespace {

using namespace pelmora;

struct LoadedSample {
    test::TempFolder folder;
    ReturnSession session{{folder.WithSeparator(), {}}};

    explicit LoadedSample(const char* sample)
    {
        if (!session.Browse(test::SamplePath(sample)).empty()) throw std::runtime_error("sample not recognised");
    }
    StoreSettings Settings() const { return {folder.WithSeparator(), {}}; }
};

void FormRequest(benchmark::State& state, const char* sample)
{
    LoadedSample loaded(sample);
    const LoadedReturn& ret = loaded.session.Return();
    for (auto _ : state) {
        Totals totals{};
        DriverOfForm(ret.formNo)(ret, totals, loaded.Settings());
    }
}

void AcknowledgementRequest(benchmark::State& state, const char* sample)
{
    LoadedSample loaded(sample);
    for (auto _ : state) PrintAcknowledgement(loaded.session.Return(), loaded.Settings());
}

BENCHMARK_CAPTURE(FormRequest, ITR1_2009, "ITR1-2009.xml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FormRequest, ITR1_2010, "ITR1-2010.xml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AcknowledgementRequest, ITR1_2009, "ITR1-2009.xml")->Unit(benchmark::kMicrosecond);

} // namespace
