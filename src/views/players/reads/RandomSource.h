#pragma once
// The random numbers of the Find Pair remark and the score prediction:
// uniform values in [0, 1), the generator reseeded from the timer before
// each use. One process-wide instance, replaced by a script in tests so that
// a remark or a predicted score can be foreseen.

#include <cstdint>
#include <deque>

namespace orvex::views {

class RandomSource {
  public:
    virtual ~RandomSource() = default;

    // Reseeds the generator from the seconds-since-midnight timer.
    virtual void Randomize() = 0;
    // The next uniform value in [0, 1).
    virtual float Rnd() = 0;

    // The process-wide instance: the timer-seeded generator unless a test
    // installed another.
    static RandomSource& current();
    static void setCurrent(RandomSource* source);
};

// The program's generator. A reseed mixes the timer into the state it has,
// so that two reseeds within one tick of the clock (every game of a league
// is predicted within milliseconds) do not repeat the same values.
class TimerRandom : public RandomSource {
  public:
    void Randomize() override;
    float Rnd() override;

  private:
    std::uint64_t state_ = 0x853C49E6748FEA9BULL;
};

// Hands out scripted values in order (0.5 once the script is used up) and
// counts the reseeds. Installs itself as the current source for its
// lifetime.
class ScriptedRandom : public RandomSource {
  public:
    ScriptedRandom();
    ~ScriptedRandom() override;
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void Randomize() override { ++reseeds; }
    float Rnd() override;

    std::deque<float> values;
    int reseeds = 0;
    int draws = 0;

  private:
    RandomSource* previous_ = nullptr;
};

}  // namespace orvex::views
