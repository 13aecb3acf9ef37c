#pragma once
// A small synthesis toolkit for the sound generator: a mono sample buffer, a seeded
// random source, oscillators, noise, envelopes, filters, resonators, a reverb and the
// loop renderer. Everything is deterministic: the same calls give the same samples.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace soundgen {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

inline double midi_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double db_to_gain(double db) { return std::pow(10.0, db / 20.0); }
inline double lerp(double a, double b, double x) { return a + (b - a) * x; }
inline double clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
inline double smoothstep(double x) {
    x = clamp01(x);
    return x * x * (3.0 - 2.0 * x);
}
// Exponential glide from a to b (both positive) as x goes 0..1; pitch sweeps sound even this way.
inline double glide(double a, double b, double x) { return a * std::pow(b / a, clamp01(x)); }

// ---------------------------------------------------------------------------------------
// Sample buffer

struct Track {
    int rate = 44100;
    std::vector<float> samples;

    Track() = default;
    Track(double seconds, int rate_hz)
        : rate(rate_hz), samples(static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate_hz))), 0.0f) {}

    std::size_t size() const { return samples.size(); }
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
    std::size_t index_at(double t) const { return t <= 0 ? 0 : static_cast<std::size_t>(std::llround(t * rate)); }

    // Mixes `other` in from `at` seconds on; whatever would fall past the end is dropped.
    void mix(const Track& other, double at, double gain = 1.0) {
        const std::size_t start = index_at(at);
        for (std::size_t i = 0; i < other.size() && start + i < size(); ++i)
            samples[start + i] += static_cast<float>(other.samples[i] * gain);
    }
};

// Adds f(t) for `duration` seconds from `at` on, t counted from `at`. f is called once per
// sample in time order, so it may carry oscillator and filter state.
template <class F>
void add(Track& track, double at, double duration, F&& f) {
    const std::size_t start = track.index_at(at);
    const std::size_t count = static_cast<std::size_t>(std::max(0.0, std::round(duration * track.rate)));
    const std::size_t end = std::min(track.size(), start + count);
    for (std::size_t i = start; i < end; ++i)
        track.samples[i] += static_cast<float>(f(static_cast<double>(i - start) / track.rate));
}

template <class F>
Track render(double duration, int rate, F&& f) {
    Track track(duration, rate);
    add(track, 0.0, duration, std::forward<F>(f));
    return track;
}

// Runs every sample through f(x) in place, in time order.
template <class F>
void process(Track& track, F&& f) {
    for (float& s : track.samples) s = static_cast<float>(f(static_cast<double>(s)));
}

inline double peak(const Track& track) {
    double p = 0;
    for (float s : track.samples) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

// Scales to the given peak level. A silent buffer stays silent.
inline void normalize(Track& track, double peak_dbfs) {
    const double p = peak(track);
    if (p <= 0) return;
    const double g = db_to_gain(peak_dbfs) / p;
    for (float& s : track.samples) s = static_cast<float>(s * g);
}

// Short linear ramps at both ends, so a clip never starts or stops on a step.
inline void fade_edges(Track& track, double fade_in, double fade_out) {
    const std::size_t n = track.size();
    const std::size_t in = std::min(n, static_cast<std::size_t>(fade_in * track.rate));
    const std::size_t out = std::min(n, static_cast<std::size_t>(fade_out * track.rate));
    for (std::size_t i = 0; i < in; ++i) track.samples[i] *= static_cast<float>(double(i) / in);
    for (std::size_t i = 0; i < out; ++i) track.samples[n - 1 - i] *= static_cast<float>(double(i) / out);
}

inline double soft_clip(double x) { return std::tanh(x); }

// ---------------------------------------------------------------------------------------
// Randomness

class Rng {
public:
    explicit Rng(std::uint64_t seed) {
        // splitmix64 spreads small seeds over the whole state; xorshift must never hold zero.
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        state_ = (z ^ (z >> 31)) | 1ull;
    }
    std::uint64_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double bipolar() { return 2.0 * uniform() - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n) % std::max(1, n); }
    double normal() {
        const double u1 = std::max(uniform(), 1e-300), u2 = uniform();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(kTwoPi * u2);
    }

private:
    std::uint64_t state_ = 1;
};

// Pink (1/f) noise, Paul Kellet's economy filter over white noise.
class PinkNoise {
public:
    double next(Rng& rng) {
        const double w = rng.bipolar();
        b0_ = 0.99765 * b0_ + w * 0.0990460;
        b1_ = 0.96300 * b1_ + w * 0.2965164;
        b2_ = 0.57000 * b2_ + w * 1.0526913;
        return (b0_ + b1_ + b2_ + w * 0.1848) * 0.2;
    }

private:
    double b0_ = 0, b1_ = 0, b2_ = 0;
};

// Brown (1/f^2) noise: leaky integrated white noise.
class BrownNoise {
public:
    double next(Rng& rng) {
        y_ = 0.996 * y_ + 0.06 * rng.bipolar();
        return y_;
    }

private:
    double y_ = 0;
};

// White noise that repeats every `period` samples, for loops that must join seamlessly.
class PeriodicNoise {
public:
    PeriodicNoise(std::size_t period, std::uint64_t seed) : table_(std::max<std::size_t>(1, period)) {
        Rng rng(seed);
        for (float& v : table_) v = static_cast<float>(rng.bipolar());
    }
    double at(std::size_t i) const { return table_[i % table_.size()]; }

private:
    std::vector<float> table_;
};

// ---------------------------------------------------------------------------------------
// Oscillators

// A sine at a fixed frequency by complex rotation: far cheaper than std::sin per sample.
class SineOsc {
public:
    SineOsc(double freq, int rate, double phase = 0.0)
        : re_(std::cos(kTwoPi * phase)), im_(std::sin(kTwoPi * phase)),
          step_re_(std::cos(kTwoPi * freq / rate)), step_im_(std::sin(kTwoPi * freq / rate)) {}
    double next() {
        const double out = im_;
        const double r = re_ * step_re_ - im_ * step_im_;
        im_ = re_ * step_im_ + im_ * step_re_;
        re_ = r;
        return out;
    }

private:
    double re_, im_, step_re_, step_im_;
};

inline double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// A phase-accumulating oscillator whose frequency may change every sample. Saw and square
// are band-limited with polyBLEP so high notes do not alias into hiss.
class Osc {
public:
    explicit Osc(int rate, double phase = 0.0) : rate_(rate), phase_(phase - std::floor(phase)) {}

    double sine(double freq) { return std::sin(kTwoPi * step(freq)); }
    double saw(double freq) {
        const double p = step(freq);
        return 2.0 * p - 1.0 - poly_blep(p, dt_);
    }
    double square(double freq, double width = 0.5) {
        const double p = step(freq);
        double v = p < width ? 1.0 : -1.0;
        v += poly_blep(p, dt_);
        double q = p + 1.0 - width;
        q -= std::floor(q);
        v -= poly_blep(q, dt_);
        return v;
    }
    double triangle(double freq) {
        const double p = step(freq);
        return 4.0 * std::fabs(p - 0.5) - 1.0;
    }
    double phase() const { return phase_; }

    // Returns the phase (0..1) for this sample and moves on to the next one; for waveforms
    // built outside, such as phase modulation.
    double advance(double freq) { return step(freq); }

private:
    double step(double freq) {
        const double p = phase_;
        dt_ = std::min(0.5, std::fabs(freq) / rate_);
        phase_ += freq / rate_;
        phase_ -= std::floor(phase_);
        return p;
    }
    int rate_;
    double phase_;
    double dt_ = 0;
};

// ---------------------------------------------------------------------------------------
// Envelopes

// Exponential decay with a short linear attack, the shape of anything struck.
inline double perc(double t, double attack, double tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

// Attack, decay to sustain, hold while the gate is open, then release.
inline double adsr(double t, double attack, double decay, double sustain, double release, double gate) {
    if (t < 0) return 0;
    auto level_at = [&](double u) {
        if (u < attack) return u / attack;
        u -= attack;
        if (u < decay) return lerp(1.0, sustain, u / decay);
        return sustain;
    };
    if (t < gate) return level_at(t);
    const double at_release = level_at(gate);
    const double r = (t - gate) / std::max(release, 1e-6);
    return r >= 1.0 ? 0.0 : at_release * (1.0 - r);
}

// Piecewise-linear envelope through (time, level) points; flat before the first and after
// the last point.
class Env {
public:
    Env(std::initializer_list<std::pair<double, double>> points) : points_(points) {}
    double operator()(double t) const {
        if (points_.empty()) return 0;
        if (t <= points_.front().first) return points_.front().second;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const auto& [t1, v1] = points_[i];
            if (t <= t1) {
                const auto& [t0, v0] = points_[i - 1];
                return t1 > t0 ? lerp(v0, v1, (t - t0) / (t1 - t0)) : v1;
            }
        }
        return points_.back().second;
    }

private:
    std::vector<std::pair<double, double>> points_;
};

// ---------------------------------------------------------------------------------------
// Filters

class OnePole {
public:
    void set_lowpass(int rate, double cutoff) { a_ = 1.0 - std::exp(-kTwoPi * cutoff / rate); }
    double lowpass(double x) { return y_ += a_ * (x - y_); }
    double highpass(double x) { return x - lowpass(x); }

private:
    double a_ = 1.0, y_ = 0;
};

// RBJ cookbook biquad, transposed direct form II.
class Biquad {
public:
    void lowpass(int rate, double freq, double q) { design(rate, freq, q, Kind::Lowpass); }
    void highpass(int rate, double freq, double q) { design(rate, freq, q, Kind::Highpass); }
    void bandpass(int rate, double freq, double q) { design(rate, freq, q, Kind::Bandpass); }
    void peaking(int rate, double freq, double q, double gain_db) { design(rate, freq, q, Kind::Peak, gain_db); }

    double process(double x) {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    enum class Kind { Lowpass, Highpass, Bandpass, Peak };
    void design(int rate, double freq, double q, Kind kind, double gain_db = 0) {
        freq = std::clamp(freq, 10.0, rate * 0.49);
        const double w = kTwoPi * freq / rate, cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
        double b0 = 0, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
        switch (kind) {
            case Kind::Lowpass:
                b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
                break;
            case Kind::Highpass:
                b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
                break;
            case Kind::Bandpass:
                b0 = alpha, b1 = 0, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
                break;
            case Kind::Peak: {
                const double a = std::pow(10.0, gain_db / 40.0);
                b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
                a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
                break;
            }
        }
        b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

// Zavalishin's state-variable filter: stays stable and smooth when its cutoff moves every
// sample, which sweeps and wahs need.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    void set(int rate, double cutoff, double q) {
        cutoff = std::clamp(cutoff, 10.0, rate * 0.45);
        g_ = std::tan(kPi * cutoff / rate);
        k_ = 1.0 / std::max(q, 0.05);
    }
    Out process(double x) {
        const double a1 = 1.0 / (1.0 + g_ * (g_ + k_));
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + g_ * a1 * v3;
        const double v2 = ic2_ + g_ * v1;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }

private:
    double g_ = 0.1, k_ = 1.0, ic1_ = 0, ic2_ = 0;
};

// A two-pole resonator: one mode of a struck body. An impulse of 1 rings as a sine of
// amplitude 1 that decays with time constant `tau`.
class Resonator {
public:
    Resonator(int rate, double freq, double tau) {
        const double w = kTwoPi * std::min(freq, rate * 0.45) / rate;
        const double r = std::exp(-1.0 / (tau * rate));
        a1_ = 2 * r * std::cos(w);
        a2_ = -r * r;
        b0_ = std::sin(w);
    }
    double process(double x) {
        const double y = b0_ * x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double a1_, a2_, b0_, y1_ = 0, y2_ = 0;
};

// A feedback delay line with damping, for echoes.
inline void echo(Track& track, double delay_s, double feedback, double mix, double damping_hz = 4000) {
    const std::size_t d = std::max<std::size_t>(1, static_cast<std::size_t>(delay_s * track.rate));
    std::vector<float> line(d, 0.0f);
    OnePole damp;
    damp.set_lowpass(track.rate, damping_hz);
    std::size_t pos = 0;
    for (float& s : track.samples) {
        const double delayed = line[pos];
        line[pos] = static_cast<float>(s + damp.lowpass(delayed) * feedback);
        pos = (pos + 1) % d;
        s = static_cast<float>(s + delayed * mix);
    }
}

// A Freeverb-style room: eight damped combs in parallel, then four allpasses in series.
class Reverb {
public:
    Reverb(int rate, double room_size, double damping) {
        static constexpr int kCombs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        static constexpr int kAllpasses[4] = {556, 441, 341, 225};
        const double scale = rate / 44100.0;
        for (int len : kCombs) combs_.push_back(Comb{std::vector<float>(std::max(1, int(len * scale)), 0.0f)});
        for (int len : kAllpasses) allpasses_.push_back(Allpass{std::vector<float>(std::max(1, int(len * scale)), 0.0f)});
        feedback_ = 0.7 + 0.28 * clamp01(room_size);
        damp_ = 0.4 * clamp01(damping);
    }
    double process(double x) {
        double out = 0;
        const double in = x * 0.015;
        for (Comb& c : combs_) {
            const double y = c.line[c.pos];
            c.store = y * (1 - damp_) + c.store * damp_;
            c.line[c.pos] = static_cast<float>(in + c.store * feedback_);
            c.pos = (c.pos + 1) % c.line.size();
            out += y;
        }
        for (Allpass& a : allpasses_) {
            const double b = a.line[a.pos];
            a.line[a.pos] = static_cast<float>(out + b * 0.5);
            a.pos = (a.pos + 1) % a.line.size();
            out = b - out;
        }
        return out;
    }

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        double store = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_, damp_;
};

// Adds a reverberated copy of the track to itself; the tail needs room at the end of the
// buffer, which the caller leaves.
inline void reverb(Track& track, double wet, double room_size = 0.6, double damping = 0.5) {
    Reverb room(track.rate, room_size, damping);
    // Freeverb's own wet scaling, so wet = 1 gives a tail about as loud as the dry sound.
    const double scale = 3.0 * wet;
    for (float& s : track.samples) s = static_cast<float>(s + scale * room.process(s));
}

// ---------------------------------------------------------------------------------------
// Loops

// Renders a loop that joins seamlessly. The score is played twice into a buffer two loops
// long and only the second pass is kept: everything still ringing at the end of a pass
// (notes, echoes, reverb) is then already heard at the start, exactly as it will be when
// the clip repeats. Continuous layers must be periodic in the loop length (see
// `loop_frequency` and `PeriodicNoise`) and are rendered over the whole buffer.
class LoopBuilder {
public:
    LoopBuilder(double seconds, int rate)
        : period_(static_cast<std::size_t>(std::llround(seconds * rate))), seconds_(double(period_) / rate),
          buffer_(2.0 * double(period_) / rate, rate) {}

    double seconds() const { return seconds_; }
    std::size_t period() const { return period_; }
    Track& buffer() { return buffer_; }

    // Calls place(offset) for each pass; events go at offset + their time in the loop.
    template <class F>
    void each_pass(F&& place) {
        place(0.0);
        place(seconds_);
    }

    Track finish() const {
        Track out;
        out.rate = buffer_.rate;
        out.samples.assign(buffer_.samples.begin() + static_cast<std::ptrdiff_t>(period_), buffer_.samples.end());
        return out;
    }

    // The nearest frequency that completes a whole number of cycles in the loop, so a
    // drone or LFO has the same phase at both ends.
    double loop_frequency(double freq) const {
        const double cycles = std::max(1.0, std::round(freq * seconds_));
        return cycles / seconds_;
    }

private:
    std::size_t period_;
    double seconds_;
    Track buffer_;
};

}  // namespace soundgen
