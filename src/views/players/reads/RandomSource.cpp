#include "views/players/reads/RandomSource.h"

#include <QTime>
#include <bit>
#include <cstdint>

namespace orvex::views {

namespace {
RandomSource* installed = nullptr;

// splitmix64: a full-period step with good mixing, enough for jokes and
// noise.
std::uint64_t nextState(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

RandomSource& RandomSource::current() {
    static TimerRandom timer;
    return installed ? *installed : timer;
}

void RandomSource::setCurrent(RandomSource* source) { installed = source; }

void TimerRandom::Randomize() {
    // The seed is the timer, seconds since midnight in single precision,
    // mixed into the state rather than replacing it (see the class).
    const float seconds = static_cast<float>(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
    state_ ^= std::uint64_t{std::bit_cast<std::uint32_t>(seconds)} * 0xD6E8FEB86659FD93ULL;
    nextState(state_);
}

float TimerRandom::Rnd() {
    // 24 random bits: every value a float holds exactly, never 1.
    return static_cast<float>(nextState(state_) >> 40) * (1.0f / 16777216.0f);
}

ScriptedRandom::ScriptedRandom() : previous_(installed) { RandomSource::setCurrent(this); }

ScriptedRandom::~ScriptedRandom() { RandomSource::setCurrent(previous_); }

float ScriptedRandom::Rnd() {
    ++draws;
    if (values.empty()) return 0.5f;
    const float v = values.front();
    values.pop_front();
    return v;
}

}  // namespace orvex::views
