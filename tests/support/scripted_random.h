/*
 * Hands a random source queued values in order, then uniform draws in [0, 1) from a 64-bit
 * Mersenne twister seeded at construction; every call, scripted or drawn, adds one to taken().
 */
#pragma once

#include <QtGlobal>

#include <deque>
#include <random>

#include "platform/random.h"

namespace zelvo::test {

// Hands out scripted values first, then seeded pseudo-random ones; counts what was taken.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::deque<double> script = {}, quint64 seed = 1)
        : m_script(std::move(script))
        , m_engine(seed)
    {
    }
    double next()
    {
        ++m_taken;
        if (!m_script.empty()) {
            const double r = m_script.front();
            m_script.pop_front();
            return r;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
    }
    rb::RandomSource source()
    {
        // The callable captures this, so this object must outlive every source it hands out.
        return [this] { return next(); };
    }
    int taken() const { return m_taken; }
    bool scriptUsedUp() const { return m_script.empty(); }

private:
    std::deque<double> m_script;
    std::mt19937_64 m_engine;
    int m_taken = 0;
};

} // namespace zelvo::test
