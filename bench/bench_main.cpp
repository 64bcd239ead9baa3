// Entry point of the benchmarks: widget-based redraws need a QApplication.
//
// Every output format works, also when rows report counters that others do
// not: the CSV writer fixes its columns from the first rows it sees, so
// CSV output (on the console or into --benchmark_out) is held until the
// end and written in one go, each row leaving the counters it lacks empty.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The library's CSV writer is marked for removal one day; until then it is
// the one our readers expect.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class WholeCsvReporter : public benchmark::CSVReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    runs_.insert(runs_.end(), runs.begin(), runs.end());
  }
  void Finalize() override {
    if (!runs_.empty()) benchmark::CSVReporter::ReportRuns(runs_);
    runs_.clear();
    benchmark::CSVReporter::Finalize();
  }

 private:
  std::vector<Run> runs_;
};
#pragma GCC diagnostic pop

// The value of --name=value among the arguments, or empty.
std::string Flag(int argc, char** argv, const char* name) {
  const std::string prefix = std::string("--") + name + "=";
  std::string value;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) value = argv[i] + prefix.size();
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const bool csvDisplay = Flag(argc, argv, "benchmark_format") == "csv";
  const bool csvFile = !Flag(argc, argv, "benchmark_out").empty() &&
                       Flag(argc, argv, "benchmark_out_format") == "csv";
  ::benchmark::Initialize(&argc, argv);
  if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  std::unique_ptr<WholeCsvReporter> display, file;
  if (csvDisplay) display = std::make_unique<WholeCsvReporter>();
  if (csvFile) file = std::make_unique<WholeCsvReporter>();
  ::benchmark::RunSpecifiedBenchmarks(display.get(), file.get());
  ::benchmark::Shutdown();
  return 0;
}
