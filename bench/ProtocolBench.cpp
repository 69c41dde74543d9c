/*
 * Measures the encoding and decoding of protocol messages. The two small benchmarks hand a step to
 * measureCodec, which counts the allocations around each call. decodeStream instead frames a mixed
 * stream of the asked size and runs a whole MsgDecoder over it in chunks, with a NullHost
 * installed meanwhile.
 */
#include "Allocations.h"
#include "base/NullHost.h"
#include "base/StreamReader.h"
#include "base/StreamWriter.h"
#include "game/net/MsgDecoder.h"
#include "protocol/MsgFrame.h"
#include "protocol/RoundMessages.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int64_t kMegabyte = 1 << 20;

template <class Step>
void measureCodec(benchmark::State& state, Step step)
{
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = allocationCount();
        benchmark::DoNotOptimize(step());
        allocations += allocationCount() - before;
    }
    // A total over all iterations, not an average, so that even one allocation in the whole run
    // shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetLabel("target: under 100 ns, no allocation");
}

void encodeDaubAnswer(benchmark::State& state)
{
    const auto message = MsgMarkNumberAck::of(0, 1, 2, 3, 40, 0);
    StreamWriter out;
    measureCodec(state, [&] {
        // One writer serves all iterations; without the reset, each frame would be added behind
        // the last.
        out.reset();
        return appendFrame(message, out);
    });
}
BENCHMARK(encodeDaubAnswer);

void decodeDaubAnswer(benchmark::State& state)
{
    const auto frame = encodeFrame(MsgMarkNumberAck::of(0, 1, 2, 3, 40, 0));
    measureCodec(state, [&] {
        // fromStream reads the message's body alone, so the reader starts behind the frame's
        // header.
        StreamReader reader(std::span(frame).subspan(kFrameHeaderSize));
        MsgMarkNumberAck message;
        message.fromStream(reader);
        return message.experience;
    });
}
BENCHMARK(decodeDaubAnswer);

/// The client's whole decoder, digests and log lines included, on a round's traffic.
void decodeStream(benchmark::State& state, size_t chunkSize)
{
    MsgShowNumber ball;
    ball.balls = {{.number = 42}};
    MsgCardInfo cards;
    cards.cards.resize(4);
    const auto daub = MsgMarkNumberAck::of(0, 1, 2, 3, 40, 0);

    StreamWriter stream;
    // Messages are added in whole sets of three, so the stream may end a little over the size. The
    // throughput below uses its true length.
    while (stream.getBufferSize() < state.range() * kMegabyte) {
        if (!appendFrame(cards, stream) || !appendFrame(ball, stream) || !appendFrame(daub, stream))
            return state.SkipWithError("cannot frame the sample");
    }

    NullHost quiet;
    Host* previous = Host::install(&quiet);
    MsgDecoder decoder;
    const auto decodeAll = [&] {
        std::string digest;
        for (auto rest = stream.getBytes(); !rest.empty();) {
            auto chunk = rest.first(std::min(chunkSize, rest.size()));
            rest = rest.subspan(chunk.size());
            // A chunk may complete several messages. It is handed over once, and empty chunks then
            // draw out the others; passing it again would feed the same bytes twice.
            while (decoder.decodeMsg(digest, chunk))
                chunk = {};
        }
    };
    decodeAll();  // The system's cost of first handing out the buffer's pages is not the decoder's.
    for (auto _ : state)
        decodeAll();
    // The installed host is a local, so the previous one must be back before this function
    // returns.
    Host::install(previous);

    state.SetBytesProcessed(state.iterations() * stream.getBufferSize());
    state.SetLabel("target: the time per byte of 64 MB is within 1.2 times that of 1 MB");
}
BENCHMARK_CAPTURE(decodeStream, asReceived, 1024)->ArgName("MB")->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeStream, allAtOnce, SIZE_MAX)->ArgName("MB")->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
