#include <QGuiApplication>

#include <benchmark/benchmark.h>

// The draw lists of the floor are prepared here as the check program
// prepares its reports; the programs timed inherit the platform, the
// offscreen one unless QT_QPA_PLATFORM names another.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
