#pragma once
// Sound sources built from the toolkit: struck bodies, thumps, filtered noise, tones and
// the tuned instruments the music and jingles are played on. Each one adds itself into a
// track at a time in seconds.

#include <algorithm>
#include <cmath>
#include <vector>

#include "synth.h"

namespace soundgen {

// A gain that closes smoothly over the last `fade` seconds before `length`, so a sound cut
// off once it has died away does not end on a step.
inline double tail_fade(double t, double length, double fade) {
    return 1.0 - smoothstep((t - (length - fade)) / fade);
}

// One vibration mode of a struck object.
struct Mode {
    double freq;  // Hz
    double tau;   // seconds for the ring to fall to 1/e
    double amp;
};

// Strikes a body with the given modes. The strike is a half-sine push `hardness_ms` long
// (shorter is a harder hammer, brighter), plus some noise for the contact's grit.
inline void strike(Track& track, double at, const std::vector<Mode>& modes, double gain, double hardness_ms,
                   Rng& rng, double grit = 0.3) {
    if (modes.empty()) return;
    const int rate = track.rate;
    double longest = 0;
    for (const Mode& m : modes) longest = std::max(longest, m.tau);
    std::vector<Resonator> bank;
    bank.reserve(modes.size());
    for (const Mode& m : modes) bank.emplace_back(rate, m.freq, m.tau);
    const double width = std::max(1.0, hardness_ms * 1e-3 * rate);
    const double area = 2.0 * width / kPi;
    std::size_t n = 0;
    const double length = longest * 7.0;
    add(track, at, length, [&](double t) {
        double x = 0;
        if (n < width) x = (std::sin(kPi * (n + 0.5) / width) + grit * rng.bipolar()) / area;
        ++n;
        double y = 0;
        for (std::size_t k = 0; k < bank.size(); ++k) y += modes[k].amp * bank[k].process(x);
        return gain * y * tail_fade(t, length, 2.0 * longest);
    });
}

// A pitched thud: a sine whose pitch falls quickly, driven into soft clipping so small
// speakers, which cannot play its fundamental, still hear its harmonics.
inline void thump(Track& track, double at, double f_start, double f_end, double sweep_tau, double decay_tau,
                  double gain, double drive = 1.5) {
    Osc osc(track.rate);
    const double length = decay_tau * 7.0;
    add(track, at, length, [&](double t) {
        const double f = f_end + (f_start - f_end) * std::exp(-t / sweep_tau);
        const double env = perc(t, 0.002, decay_tau) * tail_fade(t, length, 2.0 * decay_tau);
        return gain * soft_clip(drive * osc.sine(f) * env) / soft_clip(drive);
    });
}

// Band-passed noise whose centre glides exponentially from f_from to f_to over the
// duration, shaped by `amp` (a function of time in seconds). Two filters in a row give
// skirts steep enough that a low rush carries no hiss.
template <class AmpFn>
void noise_band(Track& track, double at, double duration, Rng& rng, double f_from, double f_to, double q,
                AmpFn&& amp, double gain = 1.0) {
    Svf first, second;
    const int rate = track.rate;
    const double stage_q = q * 0.65;
    add(track, at, duration, [&](double t) {
        const double centre = glide(f_from, f_to, t / duration);
        first.set(rate, centre, stage_q);
        second.set(rate, centre, stage_q);
        // Each stage passes 1/q of its input at the centre; undo that so q leaves the level alone.
        const double shaped = amp(t) * tail_fade(t, duration, 0.1 * duration);
        return gain * shaped * second.process(first.process(rng.bipolar()).band / stage_q).band / stage_q;
    });
}

// Low- or high-passed noise, for rumbles and hisses.
template <class AmpFn>
void noise_pass(Track& track, double at, double duration, Rng& rng, double cutoff, bool high, AmpFn&& amp,
                double gain = 1.0) {
    Svf filter;
    filter.set(track.rate, cutoff, 0.7);
    add(track, at, duration, [&](double t) {
        const Svf::Out o = filter.process(rng.bipolar());
        return gain * amp(t) * tail_fade(t, duration, 0.25 * duration) * (high ? o.high : o.low);
    });
}

enum class Wave { Sine, Triangle, Square, Saw, SoftSquare };

// A plain tone with short ramps, for beeps. SoftSquare is a square with its sharpest
// harmonics filtered off: the friendly beep of consumer electronics.
inline void tone(Track& track, double at, double duration, double freq, Wave wave, double gain,
                 double attack = 0.003, double release = 0.01) {
    Osc osc(track.rate);
    OnePole soften;
    soften.set_lowpass(track.rate, std::min(6000.0, freq * 4.0));
    add(track, at, duration, [&](double t) {
        double v = 0;
        switch (wave) {
            case Wave::Sine: v = osc.sine(freq); break;
            case Wave::Triangle: v = osc.triangle(freq); break;
            case Wave::Square: v = osc.square(freq) * 0.5; break;
            case Wave::Saw: v = osc.saw(freq) * 0.5; break;
            case Wave::SoftSquare: v = soften.lowpass(osc.square(freq)) * 0.7; break;
        }
        const double env = std::min({1.0, t / attack, (duration - t) / release});
        return gain * v * std::max(0.0, env);
    });
}

// Partials with their own amplitudes and decay times, summed cheaply: each decays by a
// per-sample factor instead of an exp() per sample.
struct Partial {
    double ratio;
    double amp;
    double tau;
};

inline void partials(Track& track, double at, double freq, const std::vector<Partial>& parts, double gain,
                     double hold = 1e9, double release = 0.08, double attack = 0.001) {
    struct Voice {
        SineOsc osc;
        double amp, level, factor;
    };
    const int rate = track.rate;
    std::vector<Voice> voices;
    double longest = 0;
    for (const Partial& p : parts) {
        const double f = freq * p.ratio;
        if (f >= rate * 0.45) continue;
        voices.push_back({SineOsc(f, rate), p.amp, 1.0, std::exp(-1.0 / (p.tau * rate))});
        longest = std::max(longest, p.tau);
    }
    const double length = std::min(hold + release, longest * 6.0);
    add(track, at, length, [&](double t) {
        double s = 0;
        for (Voice& v : voices) {
            s += v.amp * v.level * v.osc.next();
            v.level *= v.factor;
        }
        double env = std::min(1.0, t / attack) * tail_fade(t, length, std::min(length, longest));
        if (t > hold) env *= std::max(0.0, 1.0 - (t - hold) / release);
        return gain * s * env;
    });
}

// ---------------------------------------------------------------------------------------
// Tuned instruments. `midi` is the MIDI note number, `vel` 0..1.

// A small bell: a strong fundamental and a few faint inharmonic overtones.
inline void bell(Track& track, double at, double freq, double tau, double gain) {
    partials(track, at, freq,
             {{1.0, 1.0, tau}, {2.0, 0.35, tau * 0.6}, {3.01, 0.18, tau * 0.35}, {4.16, 0.12, tau * 0.22},
              {5.43, 0.06, tau * 0.15}},
             gain);
}

// `ring` is the fundamental's decay time; a jingle that must end soon rings shorter.
inline void glockenspiel(Track& track, double at, double midi, double vel, double ring = 1.1) {
    const double f = midi_hz(midi);
    const double r = ring / 1.1;
    partials(track, at, f, {{1.0, 1.0, ring}, {2.76, 0.35, 0.35 * r}, {5.40, 0.15, 0.15 * r}, {8.93, 0.06, 0.07 * r}},
             0.3 * vel, 1e9, 0.08, 0.0005);
}

inline void celesta(Track& track, double at, double midi, double vel, double hold = 1e9) {
    const double f = midi_hz(midi);
    const double tau = std::clamp(1.4 * std::pow(880.0 / f, 0.3), 0.5, 2.5);
    partials(track, at, f, {{1.0, 1.0, tau}, {3.0, 0.22, tau * 0.12}, {5.8, 0.08, 0.04}}, 0.3 * vel, hold, 0.3);
}

inline void marimba(Track& track, double at, double midi, double vel, Rng& rng) {
    const double f = midi_hz(midi);
    const double tau = std::clamp(0.5 * std::sqrt(300.0 / f), 0.15, 0.9);
    partials(track, at, f, {{1.0, 1.0, tau}, {3.93, 0.3, 0.07}, {9.2, 0.08, 0.025}}, 0.35 * vel, 1e9, 0.05, 0.0008);
    noise_pass(track, at, 0.006, rng, 2500, false, [](double t) { return 1.0 - t / 0.006; }, 0.05 * vel);
}

// A piano-like tone: inharmonic partials that fall fast then slowly, duller when soft.
inline void piano(Track& track, double at, double midi, double duration, double vel, Rng& rng) {
    struct Voice {
        SineOsc osc;
        double amp, fast, slow, fast_factor, slow_factor;
    };
    const int rate = track.rate;
    const double f = midi_hz(midi);
    const double tau = std::clamp(3.0 * std::pow(261.6 / f, 0.6), 0.6, 7.0);
    const double stiffness = 0.0003;
    std::vector<Voice> voices;
    for (int k = 1; k <= 16; ++k) {
        const double fk = f * k * std::sqrt(1.0 + stiffness * k * k);
        if (fk >= rate * 0.45) break;
        // The hammer strikes an eighth of the way along the string, which weakens every
        // eighth partial; a soft touch rolls the top off.
        const double amp = std::fabs(std::sin(kPi * k * 0.125)) * std::pow(k, -(2.0 - 0.9 * vel));
        const double tk = tau / (1.0 + 0.4 * (k - 1));
        voices.push_back({SineOsc(fk, rate, 0.0), amp, 0.55, 0.45, std::exp(-1.0 / (tk * 0.18 * rate)),
                          std::exp(-1.0 / (tk * rate))});
    }
    const double release = 0.25;
    const double length = std::min(duration + release, tau * 5.0);
    add(track, at, length, [&](double t) {
        double s = 0;
        for (Voice& v : voices) {
            s += v.amp * (v.fast + v.slow) * v.osc.next();
            v.fast *= v.fast_factor;
            v.slow *= v.slow_factor;
        }
        double env = std::min(1.0, t / 0.002) * tail_fade(t, length, std::min(length, tau));
        if (t > duration) env *= std::max(0.0, 1.0 - (t - duration) / release);
        return 0.25 * vel * s * env;
    });
    noise_pass(track, at, 0.01, rng, 1800, false, [](double t) { return 1.0 - t / 0.01; }, 0.04 * vel);
}

// A two-operator FM electric piano: a bell-like bark at the start that mellows.
inline void electric_piano(Track& track, double at, double midi, double duration, double vel) {
    const int rate = track.rate;
    const double f = midi_hz(midi);
    Osc carrier(rate), modulator(rate), tine(rate);
    const double release = 0.3;
    const double tau = std::clamp(1.6 * std::pow(440.0 / f, 0.4), 0.6, 3.0);
    add(track, at, duration + release, [&](double t) {
        const double index = 0.3 + 1.6 * vel * std::exp(-t / 0.35);
        const double m = modulator.sine(f) * index + tine.sine(f * 14.0) * 0.4 * std::exp(-t / 0.02);
        // Phase modulation: offset the carrier's phase by the modulator.
        const double c = std::sin(kTwoPi * carrier.advance(f) + m);
        double env = perc(t, 0.002, tau);
        if (t > duration) env *= std::max(0.0, 1.0 - (t - duration) / release);
        return 0.3 * vel * c * env;
    });
}

// A plucked nylon string (ukulele, guitar): the pluck point shapes the partials and the
// high ones die first.
inline void pluck(Track& track, double at, double midi, double vel, Rng& rng, double duration = 1e9) {
    const double f = midi_hz(midi);
    const double tau = std::clamp(0.9 * std::pow(261.6 / f, 0.3), 0.3, 1.6);
    std::vector<Partial> parts;
    for (int k = 1; k <= 12; ++k)
        parts.push_back({k * (1.0 + 0.0002 * k * k), std::fabs(std::sin(kPi * k * 0.18)) / k, tau / (1.0 + 0.6 * (k - 1))});
    partials(track, at, f, parts, 0.3 * vel, duration, 0.12, 0.0008);
    noise_pass(track, at, 0.004, rng, 4000, true, [](double t) { return 1.0 - t / 0.004; }, 0.03 * vel);
}

// A warm pad: three detuned saws under a slowly opening low-pass.
inline void pad(Track& track, double at, double midi, double duration, double vel, double brightness = 1.0,
                double attack = 0.8, double release = 1.2) {
    const int rate = track.rate;
    const double f = midi_hz(midi);
    Osc a(rate, 0.0), b(rate, 0.33), c(rate, 0.71), sub(rate);
    Svf lp;
    int counter = 0;
    add(track, at, duration + release, [&](double t) {
        if (counter++ % 32 == 0) lp.set(rate, (500.0 + 900.0 * smoothstep(t / (attack * 2.0))) * brightness, 0.8);
        const double raw = a.saw(f * 0.996) + b.saw(f * 1.004) + c.saw(f) * 0.8 + 0.6 * sub.sine(f * 0.5);
        const double env = adsr(t, attack, 0.5, 0.85, release, duration);
        return 0.08 * vel * env * lp.process(raw).low;
    });
}

// A glassy pad of detuned triangles and sines: colder than `pad`.
inline void glass_pad(Track& track, double at, double midi, double duration, double vel, double attack = 1.2,
                      double release = 1.8) {
    const int rate = track.rate;
    const double f = midi_hz(midi);
    Osc a(rate, 0.0), b(rate, 0.5), c(rate, 0.25);
    add(track, at, duration + release, [&](double t) {
        const double vib = 1.0 + 0.002 * std::sin(kTwoPi * 0.3 * t);
        const double raw = a.triangle(f * 0.997 * vib) + b.triangle(f * 1.003) + 0.5 * c.sine(f * 2.0);
        return 0.12 * vel * adsr(t, attack, 0.8, 0.8, release, duration) * raw;
    });
}

// A string ensemble: several vibrating saws, softened.
inline void strings(Track& track, double at, double midi, double duration, double vel, double attack = 0.6,
                    double release = 1.0) {
    const int rate = track.rate;
    const double f = midi_hz(midi);
    static constexpr double kDetune[5] = {-0.006, -0.002, 0.0, 0.003, 0.007};
    static constexpr double kPhase[5] = {0.1, 0.45, 0.8, 0.27, 0.63};
    std::vector<Osc> voices;
    for (double p : kPhase) voices.emplace_back(rate, p);
    Svf lp;
    lp.set(rate, std::min(3500.0, f * 6.0), 0.6);
    add(track, at, duration + release, [&](double t) {
        const double vib = 1.0 + 0.003 * std::sin(kTwoPi * 5.2 * t) * smoothstep(t / 0.8);
        double s = 0;
        for (int i = 0; i < 5; ++i) s += voices[i].saw(f * (1.0 + kDetune[i]) * vib);
        return 0.05 * vel * adsr(t, attack, 0.4, 0.9, release, duration) * lp.process(s).low;
    });
}

// A round bass: sine with a little triangle edge, plucked.
inline void bass(Track& track, double at, double midi, double duration, double vel) {
    const int rate = track.rate;
    const double f = midi_hz(midi);
    Osc a(rate), b(rate), c(rate);
    const double release = 0.08;
    add(track, at, duration + release, [&](double t) {
        const double raw = a.sine(f) + 0.25 * b.triangle(f) + 0.2 * c.sine(f * 2.0);
        double env = perc(t, 0.004, 0.9) * 0.7 + 0.3 * std::min(1.0, t / 0.004);
        if (t > duration) env *= std::max(0.0, 1.0 - (t - duration) / release);
        return 0.35 * vel * soft_clip(raw * 0.8) * env;
    });
}

// A shaker or soft hi-hat: a tick of high noise.
inline void shaker(Track& track, double at, double vel, Rng& rng, double decay = 0.035) {
    Svf hp;
    hp.set(track.rate, std::min(6500.0, track.rate * 0.4), 0.9);
    add(track, at, decay * 6.0, [&](double t) { return 0.25 * vel * perc(t, 0.006, decay) * hp.process(rng.bipolar()).high; });
}

// A clock's tick (high) or tock (lower): a small hard wooden click.
inline void clock_tick(Track& track, double at, bool tick, double vel, Rng& rng) {
    const double base = tick ? 2600.0 : 2100.0;
    strike(track, at, {{base, 0.012, 1.0}, {base * 1.71, 0.008, 0.6}, {base * 0.52, 0.02, 0.4}}, 0.5 * vel, 0.15, rng,
           0.8);
}

// Sparkles: short high sine glints scattered over a time span.
inline void sparkles(Track& track, double at, double duration, int count, double f_lo, double f_hi, double gain,
                     Rng& rng) {
    for (int i = 0; i < count; ++i) {
        const double t = at + duration * rng.uniform();
        const double f = glide(f_lo, f_hi, rng.uniform());
        const double fade = 1.0 - (t - at) / (duration * 1.2);
        partials(track, t, f, {{1.0, 1.0, rng.range(0.03, 0.09)}}, gain * fade * rng.range(0.4, 1.0), 1e9, 0.05,
                 0.001);
    }
}

}  // namespace soundgen
