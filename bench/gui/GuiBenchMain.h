// The main of every GUI benchmark: Qt's offscreen platform unless another is set, one
// application object, then the benchmarks of the program.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#define ZUROZI_GUI_BENCHMARK_MAIN()                   \
  int main(int argc, char** argv) {                   \
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);      \
    QApplication app(argc, argv);                     \
    benchmark::Initialize(&argc, argv);               \
    benchmark::RunSpecifiedBenchmarks();              \
    benchmark::Shutdown();                            \
    return 0;                                         \
  }
