#pragma once

#include <benchmark/benchmark.h>

#include <functional>

class TestHost;

/// Runs one frame of the game at 1280 x 720 for each iteration, and reports its times, draw calls and allocations.
/// "own" is the processor time of a frame without GL, "whole" one that GL has finished drawing. The game starts once in
/// a process, so such a benchmark fixes its iterations and runs in a process of its own. An "Assert error" box that
/// the game showed since it started fails the benchmark.
void measureFrames(benchmark::State& state, TestHost& host, const std::function<void(int frame)>& beforeFrame);
