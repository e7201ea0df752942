#include "simulation/fixed/F64.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace vexa {
namespace {

/// Times an operation on the same random pairs, as `F64` or as double.
template <class Number, class Operation>
void Measure(benchmark::State& state, double low, double high, Operation operation) {
    constexpr size_t Count = 4096;
    std::mt19937 random(1);
    std::uniform_real_distribution range(low, high);
    std::vector<Number> numbers(Count + 1);
    for (Number& number : numbers) {
        if constexpr (std::is_same_v<Number, F64>) {
            number = F64::FromRaw(std::llround(std::ldexp(range(random), 32)));
        } else {
            number = range(random);
        }
    }

    while (state.KeepRunningBatch(Count)) {
        for (size_t i = 0; i < Count; ++i) benchmark::DoNotOptimize(operation(numbers[i], numbers[i + 1]));
    }
}

template <class Fixed, class Floating>
bool Compare(const std::string& name, double low, double high, Fixed fixed, Floating floating) {
    benchmark::RegisterBenchmark((name + "/F64").c_str(), Measure<F64, Fixed>, low, high, fixed);
    benchmark::RegisterBenchmark((name + "/double").c_str(), Measure<double, Floating>, low, high, floating);
    return true;
}

const bool Registered =
    Compare(
        "Sqrt", 0, 500, [](F64 x, F64) { return F64::Sqrt(x); }, [](double x, double) { return std::sqrt(x); }) &&
    Compare(
        "Sin", -7, 7, [](F64 x, F64) { return F64::Sin(x); }, [](double x, double) { return std::sin(x); }) &&
    Compare(
        "Acos", -1, 1, [](F64 x, F64) { return F64::Acos(x); }, [](double x, double) { return std::acos(x); }) &&
    Compare(
        "Atan2", -20, 20, [](F64 y, F64 x) { return F64::Atan2(y, x); },
        [](double y, double x) { return std::atan2(y, x); });

} // namespace
} // namespace vexa
