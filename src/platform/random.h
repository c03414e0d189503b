#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

// The runtime's random engine: xoshiro256**, seeded through splitmix64. A set run takes hundreds of millions of
// numbers, so the engine is small enough to be inlined where numbers are drawn, and reals are made from 53 bits
// directly instead of through a distribution.
namespace rb {

class RandomEngine {
public:
    using result_type = std::uint64_t;

    explicit RandomEngine(std::uint64_t seed = 0) { reseed(seed); }

    // Fills the state from the seed with splitmix64, so that every seed (0 too) gives a good state.
    void reseed(std::uint64_t seed)
    {
        for (std::uint64_t& word : m_state) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }

    result_type next()
    {
        const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

    // Uniform in [0, 1): the top 53 bits as the fraction of a double.
    double nextDouble() { return double(next() >> 11) * 0x1.0p-53; }

    // A uniform random bit generator too (std::uniform_int_distribution).
    result_type operator()() { return next(); }
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t m_state[4];
};

// The engine behind Rnd, seeded from the system at start (seedRandom seeds it again).
RandomEngine& randomEngine();

// Uniform reals in [0, 1), like the runtime's Rnd. The runs draw from the runtime's engine itself, which is inlined
// here; tests hand in a function of their own.
class RandomSource {
public:
    // The engine behind Rnd: the same numbers Rnd would give.
    static RandomSource runtime() { return RandomSource(randomEngine()); }

    explicit RandomSource(RandomEngine& engine)
        : m_engine(&engine)
    {
    }
    template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, RandomSource> && std::is_invocable_r_v<double, F&>)
        RandomSource(F function)
        : m_function(std::move(function))
    {
    }

    double operator()() const { return m_engine ? m_engine->nextDouble() : m_function(); }
    // The engine behind the numbers; null for a function.
    RandomEngine* engine() const { return m_engine; }

private:
    RandomEngine* m_engine = nullptr;
    std::function<double()> m_function;
};

} // namespace rb
