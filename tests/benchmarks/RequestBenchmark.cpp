// The Form and Acknowledgement requests of the complete ITR-1 sample, from
// the loaded return to the closed data file (no report is shown); and the
// reading of a return on Browse, the parse against the conformance check
// that follows it, for a return of many TDS rows and for elements of many
// attributes.

#include "session/ReturnSession.h"
#include "extraction/AcknowledgementExtraction.h"
#include "extraction/Drivers.h"
#include "return/XmlConformance.h"
#include "tests/benchmarks/TdsRows.h"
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
};

void FormRequest(benchmark::State& state, const char* sample)
{
    LoadedSample loaded(sample);
    const LoadedReturn& ret = loaded.session.Return();
    for (auto _ : state) {
        Totals totals{};
        DriverOfForm(ret.formNo)(ret, totals, loaded.folder.WithSeparator());
    }
}

void AcknowledgementRequest(benchmark::State& state, const char* sample)
{
    LoadedSample loaded(sample);
    for (auto _ : state) WriteAcknowledgement(loaded.session.Return(), loaded.folder.WithSeparator());
}

BENCHMARK_CAPTURE(FormRequest, ITR1_2009, "ITR1-2009.xml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FormRequest, ITR1_2010, "ITR1-2010.xml")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AcknowledgementRequest, ITR1_2009, "ITR1-2009.xml")->Unit(benchmark::kMicrosecond);

// The sources read: ITR6-2010 of that many TDS rows; one element of that many
// attributes; one element of that many attributes, each of a prefix of its
// own declared on it.
std::string TdsSource(long rows) { return bench::WithTdsRows("ITR6-2010.xml", rows); }

std::string AttributesSource(long count)
{
    std::string source = "<R";
    for (long i = 0; i < count; ++i) source += " a" + std::to_string(i) + "=\"1\"";
    return source + "/>";
}

std::string PrefixesSource(long count)
{
    std::string source = "<R";
    for (long i = 0; i < count; ++i) source += " xmlns:p" + std::to_string(i) + "=\"urn:" + std::to_string(i) + "\"";
    for (long i = 0; i < count; ++i) source += " p" + std::to_string(i) + ":a=\"1\"";
    return source + "/>";
}

// The parse that Browse makes of a return read as UTF-8.
void Parse(benchmark::State& state, std::string (*source)(long))
{
    const std::string text = source(state.range(0));
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size(), pugi::parse_full, pugi::encoding_utf8));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void CheckConformance(benchmark::State& state, std::string (*source)(long))
{
    const std::string text = source(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(FindConformanceFault(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

BENCHMARK_CAPTURE(Parse, TdsRows, TdsSource)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckConformance, TdsRows, TdsSource)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Parse, Attributes, AttributesSource)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckConformance, Attributes, AttributesSource)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Parse, Prefixes, PrefixesSource)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckConformance, Prefixes, PrefixesSource)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
