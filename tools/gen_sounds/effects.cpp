// Recipes for the sound effects: doors, locks, footsteps, chimes and the gadgets of the
// apartment, the facility, the island and the robot's room.

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogue.h"
#include "instruments.h"
#include "synth.h"

namespace soundgen {
namespace {

// Tracks, oscillators and filters here share this rate. The generators advance a phase by rate /
// kRate at a time, so a track with another rate would shift their pitch and pulse spacing.
constexpr int kRate = kEffectRate;

// Gives a recipe its empty canvas, with the length in seconds. Levels written onto it matter
// relative to each other, because render_clip normalizes the finished clip to kPeakDbfs.
Track blank(double seconds) { return Track(seconds, kRate); }

// A smooth rise and fall over `length` seconds: peak at `peak_at` (a fraction of length).
double hump(double t, double length, double peak_at = 0.3) {
    // Both ends return exactly 0, so a layer shaped by this starts and stops in silence. It also
    // keeps t strictly inside the length, so a peak_at of 0 or 1 never leads to a division by zero
    // below.
    if (t <= 0 || t >= length) return 0;
    const double p = length * peak_at;
    // With length 0.4 and peak_at 0.3 the peak sits at 0.12 s. At t = 0.06 the rise gives
    // smoothstep(0.5) = 0.5, and at t = 0.26 the fall gives 1 - smoothstep(0.14 / 0.28) = 0.5.
    return t < p ? smoothstep(t / p) : 1.0 - smoothstep((t - p) / (length - p));
}

// Slowly wandering roughness in 0..1: low-passed noise, for the stick-slip grain of
// things that scrape.
class Roughness {
public:
    // rate_hz is the filter's cutoff, so a small value such as 3 drifts slowly and 80 gives a fine
    // grain. That holds when next() is called once per sample, since the filter is set for kRate.
    Roughness(double rate_hz, Rng& rng) : rng_(rng) { lp_.set_lowpass(kRate, rate_hz); }
    // Low-passing shrinks the noise a lot, so it is scaled up by 2.5 around the middle value 0.5.
    // A filtered value of 0.1 gives 0.75, and anything beyond 0.2 either way is held at 1 or 0.
    double next() { return clamp01(0.5 + 2.5 * lp_.lowpass(rng_.bipolar())); }

private:
    // Borrowed from the recipe, so it must outlive this object. Draws made here interleave with
    // the recipe's own noise draws, and adding or moving a call changes the noise that follows.
    Rng& rng_;
    OnePole lp_;
};

// ----- building blocks ------------------------------------------------------------------

// A small hard metal click, the atom of every latch and lock.
void metal_click(Track& tr, double at, Rng& rng, double base, double gain) {
    // The ratios are not whole numbers, which makes the modes sound like metal rather than a
    // pitched note. Base 3200 gives 3200, 5024, 7392 and 10016 Hz. The top mode reaches half the
    // sample rate at a base of about 7045; callers stay at 6000 or below.
    strike(tr, at, {{base, 0.018, 1.0}, {base * 1.57, 0.013, 0.7}, {base * 2.31, 0.009, 0.5}, {base * 3.13, 0.006, 0.3}},
           gain, 0.08, rng, 0.7);
}

// A plastic click: duller and shorter than metal.
void plastic_click(Track& tr, double at, Rng& rng, double base, double gain) {
    // The third mode lies below the base and lasts longest, which dulls the click: base 2500 gives
    // 2500, 4625 and 1075 Hz.
    strike(tr, at, {{base, 0.012, 1.0}, {base * 1.85, 0.008, 0.6}, {base * 0.43, 0.018, 0.4}}, gain, 0.15, rng, 0.8);
}

// A heavier metal knock: a bolt sliding home, a lid dropping shut.
void clunk(Track& tr, double at, Rng& rng, double base, double gain) {
    // Decay times run several times longer than in metal_click, 0.08 s against 0.018 s for the
    // lowest mode, so this reads as a mass ringing and not as a tick.
    strike(tr, at, {{base, 0.08, 1.0}, {base * 2.2, 0.05, 0.6}, {base * 3.7, 0.03, 0.35}, {base * 5.9, 0.015, 0.2}}, gain,
           0.6, rng, 0.4);
    // Adds weight under the ringing modes at half their gain. Its pitches follow the base, so base
    // 520 gives 234 and 156 Hz.
    thump(tr, at, base * 0.45, base * 0.3, 0.01, 0.03, gain * 0.5);
}

// "Kacha": a latch snapping over, two clicks close together.
void latch(Track& tr, double at, Rng& rng, double base, double gain) {
    // The second click comes 20 ms later, lower and softer: base 2300 at gain 1.0 is followed by
    // 1748 Hz at 0.8. Callers that add a sound after the latch have to allow for those 20 ms.
    metal_click(tr, at, rng, base, gain);
    metal_click(tr, at + 0.02, rng, base * 0.76, gain * 0.8);
}

// hardness_ms goes to strike where metal_click passes 0.08, so even the default of 1.0 is a much
// softer blow. The drawer uses 2.0 and the wooden box 1.5.
void wood_knock(Track& tr, double at, Rng& rng, double base, double gain, double hardness_ms = 1.0) {
    strike(tr, at, {{base, 0.05, 1.0}, {base * 2.4, 0.035, 0.6}, {base * 4.6, 0.02, 0.35}, {base * 7.3, 0.01, 0.2}}, gain,
           hardness_ms, rng, 0.5);
}

// Stick-slip: a jittered pulse train ringing a few body resonances. Slow pulses are a door
// creak, fast ones a squeaking hinge or valve.
template <class RateFn>
void creak(Track& tr, double at, double duration, Rng& rng, RateFn&& pulse_rate,
           const std::vector<std::pair<double, double>>& formants, double gain) {
    // One resonator per formant, built before the loop because each must keep ringing between
    // pulses. Rebuilding them inside the loop would cut every ring off after one sample.
    std::vector<Resonator> body;
    for (auto [freq, tau] : formants) body.emplace_back(kRate, freq, tau);
    double phase = 0;
    add(tr, at, duration, [&](double t) {
        // Phase counts pulses, and each sample adds its share with up to 30 percent of jitter
        // either way. At 90 pulses per second that is one pulse about every 490 samples, never
        // quite evenly spaced. pulse_rate gets the time within the creak, not within the track.
        phase += pulse_rate(t) / kRate * (1.0 + 0.3 * rng.bipolar());
        double x = 0;
        if (phase >= 1.0) {
            // Subtracting 1 keeps the fraction left over, so the average rate stays true; setting
            // the phase to 0 would make each interval slightly too long. The pulse itself is one
            // sample of random height.
            phase -= 1.0;
            x = rng.range(0.5, 1.0);
        }
        // The same pulse excites all the resonators and their outputs are summed. Between pulses x
        // is 0 and what is heard is their decay.
        double y = 0;
        for (Resonator& r : body) y += r.process(x);
        // The hump comes after the resonators, so it also closes down a ring that is still
        // sounding when the duration ends.
        return gain * hump(t, duration, 0.25) * y;
    });
}

// A noise whoosh: band-passed noise gliding in pitch under a hump.
void whoosh(Track& tr, double at, double duration, Rng& rng, double f_from, double f_to, double q, double gain,
            double peak_at = 0.3) {
    // The hump spans the same duration as the noise, so the whoosh starts and ends at zero
    // wherever the peak is put. A late peak such as 0.7 sounds like a rush building up.
    noise_band(tr, at, duration, rng, f_from, f_to, q, [&](double t) { return hump(t, duration, peak_at); }, gain);
}

// A bubble: a sine that rises in pitch as it decays, the sound of water.
void bubble(Track& tr, double at, double freq, double tau, double gain) {
    Osc osc(kRate);
    // Six time constants leave room for the decay to die down before the bubble stops, so a larger
    // tau also makes a longer bubble.
    add(tr, at, tau * 6.0, [&](double t) {
        // The pitch is half as high again after three time constants and doubled at the end. For
        // 600 Hz and tau 0.03 that means 900 Hz at 0.09 s and 1200 Hz at 0.18 s.
        const double f = freq * (1.0 + 0.5 * t / (3.0 * tau));
        return gain * perc(t, 0.001, tau) * osc.sine(f);
    });
}

// Crackle: sparse sharp grains of noise, each a millisecond or so, at a density that
// follows `density` (grains per second). Sand, paper fibres, fizz.
template <class DensityFn>
void crackle(Track& tr, double at, double duration, Rng& rng, DensityFn&& density, double grain_ms, double gain) {
    double level = 0;
    // The factor applied per sample so that a grain falls to 1/e of its level in grain_ms. For 0.6
    // ms, about 26.5 samples, it is roughly 0.963.
    const double fall = std::exp(-1.0 / (grain_ms * 1e-3 * kRate));
    add(tr, at, duration, [&](double t) {
        // Density becomes a chance per sample: 1200 grains per second is about 0.027. A new grain
        // replaces the level instead of adding to it, so crowded grains never build up past 1.0. A
        // density of 0 starts none.
        if (rng.uniform() < density(t) / kRate) level = rng.range(0.3, 1.0);
        level *= fall;
        // The fade takes up the last fifth of the duration, so grains that start late do not end
        // in an audible cut.
        return gain * level * tail_fade(t, duration, 0.2 * duration) * rng.bipolar();
    });
}

// A step on wooden floorboards: the heel's thud and the boards' knock.
void wood_step(Track& tr, double at, Rng& rng, double weight) {
    // weight scales the thud, the knock and the noise alike, so a lighter second step is quieter
    // while its balance stays the same.
    thump(tr, at, 150, 75, 0.01, 0.035, 0.7 * weight, 2.0);
    strike(tr, at, {{190, 0.05, 1.0}, {430, 0.035, 0.6}, {780, 0.02, 0.4}, {1350, 0.012, 0.25}}, 0.5 * weight, 2.0, rng,
           0.5);
    noise_pass(tr, at, 0.08, rng, 1800, false, [](double t) { return perc(t, 0.004, 0.018); }, 0.25 * weight);
}

// A step on a hard floor: a shoe's heel click over concrete.
void hard_step(Track& tr, double at, Rng& rng, double weight) {
    thump(tr, at, 130, 85, 0.008, 0.025, 0.5 * weight, 1.8);
    // The heel's modes start 4 ms after the thump, so the two do not merge into one blow.
    strike(tr, at + 0.004, {{1100, 0.02, 1.0}, {2300, 0.015, 0.7}, {3700, 0.01, 0.4}, {620, 0.025, 0.4}}, 0.5 * weight,
           0.3, rng, 0.6);
    noise_pass(tr, at, 0.05, rng, 3000, true, [](double t) { return perc(t, 0.002, 0.012); }, 0.12 * weight);
}

// A step into dry sand: a crunch of grains over a soft thud.
void sand_step(Track& tr, double at, Rng& rng, double weight) {
    thump(tr, at, 110, 70, 0.015, 0.04, 0.35 * weight, 1.5);
    // The grains get a track of their own because process filters a whole track. Filtering tr
    // directly would also colour the thump and any step already laid there.
    Track grains = blank(0.25);
    crackle(grains, 0.0, 0.22, rng, [](double t) { return 1200.0 * perc(t, 0.02, 0.05); }, 0.7, 1.0);
    Svf band, top;
    band.set(kRate, 2200, 0.6);
    top.set(kRate, 6000, 0.7);
    // The band filter runs first and the low-pass trims what is left of the top, leaving a crunch
    // around 2200 Hz without a hiss. Both keep state, so samples must go through in order.
    process(grains, [&](double x) { return top.process(band.process(x).band).low; });
    tr.mix(grains, at, 0.9 * weight);
    noise_pass(tr, at, 0.2, rng, 700, false, [](double t) { return perc(t, 0.015, 0.05); }, 0.3 * weight);
}

// "Buon": a low electric hum that swells up and dies away, power coming on.
void buon(Track& tr, double at, double base, double duration, double gain, Rng& rng) {
    Osc a(kRate), b(kRate, 0.4), c(kRate, 0.2);
    Svf lp;
    add(tr, at, duration, [&](double t) {
        const double x = t / duration;
        // The pitch starts 10 percent low and reaches the base after a fifth of the duration. At
        // base 55 over 1.3 s it rises from 49.5 to 55 Hz in 0.26 s.
        const double f = base * (0.9 + 0.1 * smoothstep(x * 5.0));
        // The cutoff moves between 150 and 1450 Hz and is set again for each sample. It peaks at
        // 28 percent of the duration while the loudness below peaks at 22, so the hum is still
        // brightening as it begins to fade.
        lp.set(kRate, 150.0 + 1300.0 * hump(t, duration, 0.28), 1.6);
        // The second saw is 0.7 percent sharp, which at 55 Hz beats slowly, about once in 2.6 s.
        // The square adds the octave above and the noise a little breath.
        const double raw = a.saw(f) + b.saw(f * 1.007) + 0.5 * c.square(f * 2.0) + 0.05 * rng.bipolar();
        const double mains = 0.85 + 0.15 * std::sin(kTwoPi * 100.0 * t);
        // Saturation sits between the filter and the two level curves. Its strength therefore
        // depends on the filtered tone, and the fade does not change how rough the hum sounds.
        return gain * hump(t, duration, 0.22) * mains * soft_clip(1.5 * lp.process(raw).low);
    });
}

// Finishes a recipe with a little room around it.
Track with_room(Track tr, double wet, double size = 0.4, double damping = 0.5) {
    // Works on everything laid on the track so far, so recipes call it last, as they return. They
    // move the track in, and it is handed back without a copy being needed.
    reverb(tr, wet, size, damping);
    return tr;
}

// ----- Stage 1: the apartment -----------------------------------------------------------

Track footstep_room() {
    Track tr = blank(0.5);
    Rng rng(101);
    // Both steps draw from one generator, so the second gets different noise from the first and
    // does not sound like a quieter copy.
    wood_step(tr, 0.005, rng, 1.0);
    wood_step(tr, 0.235, rng, 0.8);
    return with_room(std::move(tr), 0.12, 0.3);
}

Track menu_sound() {
    Track tr = blank(0.15);
    Osc osc(kRate), second(kRate);
    add(tr, 0.0, 0.15, [&](double t) {
        // The pitch drops from 1400 towards 900 Hz with a 12 ms time constant, and is about 1084
        // Hz after 12 ms. That quick fall is the tap at the front of the blip.
        const double f = 900.0 + 500.0 * std::exp(-t / 0.012);
        // The octave needs its own oscillator: each one carries a running phase, and two calls on
        // the same one would advance it twice per sample.
        return perc(t, 0.001, 0.03) * (osc.sine(f) + 0.2 * second.sine(2 * f));
    });
    return tr;
}

Track golden_disk() {
    Track tr = blank(0.9);
    Rng rng(103);
    // A free metal plate's modes, doubled with a slightly detuned set: a real disk is never
    // perfectly round, and its ring beats gently.
    for (double detune : {1.0, 1.0021}) {
        // The two passes use 1480 and about 1483.1 Hz, so the lowest mode beats about three times
        // a second. Higher modes beat faster, the second about seven times.
        const double f = 1480.0 * detune;
        strike(tr, 0.002, {{f, 0.35, 1.0}, {f * 2.32, 0.2, 0.5}, {f * 4.25, 0.1, 0.25}, {f * 6.63, 0.05, 0.12}}, 0.5, 0.12,
               rng, 0.3);
    }
    return with_room(std::move(tr), 0.2, 0.45);
}

Track golden_disk_rotates() {
    Track tr = blank(0.4);
    Rng rng(104);
    // The gaps widen from 55 to 60 to 65 ms, so the disk seems to slow down. The loop below counts
    // to 4 and must match the number of entries.
    const double times[] = {0.0, 0.055, 0.115, 0.18};
    // Each click is a little lower and softer than the one before: 3200 Hz at 0.7 for the first,
    // 2912 Hz at 0.4 for the last.
    for (int i = 0; i < 4; ++i) metal_click(tr, 0.003 + times[i], rng, 3200 * (1.0 - 0.03 * i), 0.7 - 0.1 * i);
    whoosh(tr, 0.0, 0.25, rng, 3000, 2000, 3.0, 0.4, 0.2);
    return tr;
}

Track gage_move() {
    Track tr = blank(0.15);
    Rng rng(105);
    metal_click(tr, 0.002, rng, 2400, 1.0);
    // A weaker, higher click 11 ms after the first makes the movement sound like a part settling
    // instead of a single tap.
    metal_click(tr, 0.013, rng, 2900, 0.35);
    strike(tr, 0.002, {{820, 0.015, 1.0}}, 0.3, 0.5, rng, 0.2);
    return tr;
}

Track clock_click() {
    Track tr = blank(0.1);
    Rng rng(106);
    strike(tr, 0.002, {{3600, 0.008, 1.0}, {5200, 0.005, 0.6}, {1800, 0.01, 0.3}}, 1.0, 0.08, rng, 0.8);
    return tr;
}

Track item_get() {
    Track tr = blank(1.5);
    Rng rng(107);
    const double notes[] = {84, 88, 91, 96, 100};  // C6 E6 G6 C7 E7: a bright major run upwards
    for (int i = 0; i < 5; ++i) {
        // bell takes a frequency and glockenspiel a MIDI note, hence midi_hz here and the bare
        // number below. The glockenspiel plays an octave lower, and the last bell note is louder
        // so that the run lands on it.
        bell(tr, 0.003 + 0.055 * i, midi_hz(notes[i]), i == 4 ? 0.35 : 0.25, 0.5);
        glockenspiel(tr, 0.003 + 0.055 * i, notes[i] - 12, 0.5, 0.35);
    }
    sparkles(tr, 0.08, 0.6, 28, 4000, 9500, 0.12, rng);
    return with_room(std::move(tr), 0.25, 0.5);
}

Track numpad() {
    Track tr = blank(0.12);
    Rng rng(108);
    tone(tr, 0.0, 0.085, midi_hz(86), Wave::SoftSquare, 0.8);  // D6
    plastic_click(tr, 0.0, rng, 2500, 0.25);
    return tr;
}

Track key_open() {
    Track tr = blank(0.6);
    Rng rng(109);
    // The key slides in over the pins, then turns the cylinder.
    whoosh(tr, 0.0, 0.16, rng, 2600, 3600, 3.0, 0.5, 0.5);
    // The four pins fall inside the 0.16 s slide of the key.
    for (double t : {0.03, 0.06, 0.09, 0.125}) metal_click(tr, t, rng, 4200, 0.25);
    // The latch takes up 0.3 to 0.32 s, so the clunk at 0.36 is heard as a separate third event.
    latch(tr, 0.3, rng, 2300, 0.9);
    clunk(tr, 0.36, rng, 900, 0.6);
    return tr;
}

Track drawer_open() {
    Track tr = blank(0.65);
    Rng rng(110);
    metal_click(tr, 0.0, rng, 1900, 0.3);  // the handle
    Roughness rough(60, rng);
    Svf slide, body;
    slide.set(kRate, 950, 1.2);
    body.set(kRate, 300, 1.5);
    add(tr, 0.02, 0.46, [&](double t) {
        // One noise value feeds both filters, so the slide and the body of the drawer move
        // together as one object. It is drawn before the roughness takes its own draw.
        const double n = rng.bipolar();
        // Roughness is mapped to 0.4 to 1.0, so the scrape thins out at times but never stops
        // before the hump closes it.
        const double grain = 0.4 + 0.6 * rough.next();
        return hump(t, 0.46, 0.35) * grain * (0.7 * slide.process(n).band + 1.2 * body.process(n).band);
    });
    // The slide runs from 0.02 to 0.48 s, so the knock comes as its hump is almost at zero: the
    // drawer reaches its stop.
    wood_knock(tr, 0.47, rng, 220, 0.7, 2.0);
    thump(tr, 0.47, 130, 80, 0.01, 0.03, 0.4);
    return tr;
}

Track freezer_open_close() {
    Track tr = blank(0.75);
    Rng rng(111);
    // The rubber seal lets go with a soft suck, the heavy door body thuds, and the bottles
    // inside clink.
    noise_pass(tr, 0.0, 0.15, rng, 1500, false, [](double t) { return perc(t, 0.005, 0.035); }, 0.8);
    thump(tr, 0.0, 170, 90, 0.015, 0.04, 0.5);
    strike(tr, 0.02, {{95, 0.09, 1.0}, {210, 0.06, 0.6}, {470, 0.04, 0.35}, {1100, 0.02, 0.15}}, 0.7, 3.0, rng, 0.3);
    // The clinks come after the thud at 0.02, and the second is higher and softer, so they read as
    // separate bottles.
    strike(tr, 0.07, {{2900, 0.05, 1.0}, {4100, 0.03, 0.5}}, 0.12, 0.1, rng, 0.2);
    strike(tr, 0.12, {{3300, 0.04, 1.0}, {4700, 0.03, 0.5}}, 0.08, 0.1, rng, 0.2);
    whoosh(tr, 0.03, 0.3, rng, 400, 800, 0.8, 0.15);
    return with_room(std::move(tr), 0.1, 0.3);
}

Track key_kachakon() {
    Track tr = blank(0.55);
    Rng rng(112);
    latch(tr, 0.0, rng, 2600, 0.9);  // "kacha"
    clunk(tr, 0.2, rng, 520, 1.0);   // "kon": the bolt drops home
    return with_room(std::move(tr), 0.1, 0.3);
}

Track iron_open() {
    Track tr = blank(1.4);
    Rng rng(113);
    // The creak speeds up from 60 to about 110 pulses per second over its 0.45 s. The iron strike
    // below starts at the moment it ends, so the two times must be changed together.
    creak(tr, 0.0, 0.45, rng, [](double t) { return 60.0 + 110.0 * t; }, {{1150, 0.012}, {2300, 0.008}, {3400, 0.005}},
          0.35);
    strike(tr, 0.45, {{310, 0.25, 1.0}, {745, 0.18, 0.7}, {1380, 0.12, 0.5}, {2270, 0.08, 0.35}, {3400, 0.05, 0.2}}, 0.5,
           0.4, rng, 0.3);
    thump(tr, 0.45, 100, 70, 0.01, 0.04, 0.4);
    return with_room(std::move(tr), 0.15, 0.4);
}

Track part_kachakon() {
    Track tr = blank(0.45);
    Rng rng(114);
    plastic_click(tr, 0.0, rng, 3000, 0.6);
    latch(tr, 0.1, rng, 2200, 0.8);
    strike(tr, 0.22, {{700, 0.06, 1.0}, {1500, 0.04, 0.6}, {2600, 0.02, 0.3}}, 0.7, 0.6, rng, 0.4);
    return tr;
}

Track door_knob_open() {
    Track tr = blank(0.6);
    Rng rng(115);
    // The knob turns against its spring, the latch pulls back, then the knob springs home.
    whoosh(tr, 0.0, 0.2, rng, 1800, 2600, 4.0, 0.35);
    metal_click(tr, 0.05, rng, 1900, 0.6);
    // The latch fires as the 0.2 s turning noise ends. The last click comes 0.2 s later, well
    // clear of the latch's second click at 0.22.
    latch(tr, 0.2, rng, 1600, 0.9);
    metal_click(tr, 0.4, rng, 2200, 0.45);
    return tr;
}

Track capsule_open() {
    Track tr = blank(0.5);
    Rng rng(116);
    // The steady 180 pulses per second, one about every 245 samples, are the halves rubbing. It
    // ends at 0.17 s, and the short gap before 0.2 sets off the pop.
    creak(tr, 0.0, 0.17, rng, [](double) { return 180.0; }, {{1800, 0.006}, {3500, 0.004}}, 0.25);
    thump(tr, 0.2, 600, 250, 0.008, 0.03, 0.8, 1.0);  // the two halves pop apart
    noise_pass(tr, 0.2, 0.1, rng, 3000, false, [](double t) { return perc(t, 0.002, 0.02); }, 0.5);
    strike(tr, 0.23, {{1300, 0.02, 1.0}, {2900, 0.01, 0.5}}, 0.3, 0.2, rng, 0.5);
    return tr;
}

Track book_open() {
    Track tr = blank(0.55);
    Rng rng(117);
    // "Basa": the page flaps through the air, its fibres crackle, and it lands.
    noise_band(tr, 0.0, 0.32, rng, 1200, 3500, 0.8,
               [](double t) { return hump(t, 0.32, 0.25) * (1.0 + 0.5 * std::sin(kTwoPi * 28.0 * t)); }, 1.0);
    // Built apart so that the high-pass below strips the lows from the crackle without touching
    // the flap already on tr.
    Track fibres = blank(0.3);
    crackle(fibres, 0.0, 0.28, rng, [](double t) { return 120.0 * hump(t, 0.28, 0.3); }, 0.4, 1.0);
    Svf hp;
    hp.set(kRate, 3000, 0.7);
    process(fibres, [&](double x) { return hp.process(x).high; });
    tr.mix(fibres, 0.02, 0.6);
    // The landing begins at 0.3 s, just before the flap's hump closes at 0.32, so there is no hole
    // between them.
    noise_pass(tr, 0.3, 0.2, rng, 600, false, [](double t) { return perc(t, 0.003, 0.04); }, 0.8);
    thump(tr, 0.3, 140, 100, 0.01, 0.03, 0.3);
    return tr;
}

Track wood_door_open() {
    Track tr = blank(1.2);
    Rng rng(118);
    metal_click(tr, 0.0, rng, 1700, 0.5);
    // Points of time and pulses per second, passed to creak as its rate function. Times count from
    // the start of the creak and the last one equals its 0.87 s, so change both together.
    const Env rate{{0.0, 50.0}, {0.4, 140.0}, {0.87, 90.0}};
    creak(tr, 0.08, 0.87, rng, rate, {{420, 0.015}, {980, 0.01}, {2100, 0.006}}, 0.45);
    whoosh(tr, 0.1, 0.8, rng, 250, 400, 0.7, 0.15);
    return with_room(std::move(tr), 0.15, 0.4);
}

Track put_object() {
    Track tr = blank(0.3);
    Rng rng(119);
    // The second pair is a small bounce 53 ms later at 0.3 of the level. Both layers are scaled by
    // g, so the bounce keeps the tone of the first contact.
    for (auto [at, g] : {std::pair{0.002, 1.0}, std::pair{0.055, 0.3}}) {
        strike(tr, at, {{1250, 0.03, 1.0}, {2650, 0.02, 0.5}, {480, 0.04, 0.5}}, 0.8 * g, 0.5, rng, 0.4);
        thump(tr, at, 200, 120, 0.008, 0.02, 0.4 * g);
    }
    return tr;
}

Track smart_sound() {
    Track tr = blank(0.75);
    const double notes[] = {79, 86, 91};  // G5 D6 G6: "po-ro-rin"
    for (int i = 0; i < 3; ++i)
        partials(tr, 0.07 * i, midi_hz(notes[i]), {{1.0, 1.0, i == 2 ? 0.3 : 0.18}, {2.0, 0.25, 0.08}, {3.0, 0.1, 0.04}},
                 0.5);
    return with_room(std::move(tr), 0.15, 0.4);
}

// A two-note doorbell chime, the "pin-pon" of a right answer.
void two_note_chime(Track& tr, double first_hz, double second_hz, double gap) {
    const std::vector<Partial> bell_parts{{1.0, 1.0, 0.4}, {2.0, 0.45, 0.2}, {3.0, 0.22, 0.1}, {4.2, 0.1, 0.05}};
    // The first note is given gap + 0.08 s, so with a gap of 0.16 it lasts 0.24 s and overlaps the
    // second by 80 ms. The second note has no such limit and rings out.
    partials(tr, 0.0, first_hz, bell_parts, 0.5, gap + 0.08, 0.1);
    partials(tr, gap, second_hz, bell_parts, 0.55);
}

Track quiz_ok() {
    Track tr = blank(1.4);
    two_note_chime(tr, midi_hz(88), midi_hz(84), 0.16);  // E6 then C6
    return with_room(std::move(tr), 0.15, 0.4);
}

// A low buzzer: detuned saws that beat against each other.
void buzzer(Track& tr, double at, double duration, double base, double gain) {
    Osc a(kRate), b(kRate, 0.3), c(kRate, 0.6);
    Svf lp;
    lp.set(kRate, 1100, 1.0);
    add(tr, at, duration, [&](double t) {
        // The smallest of three values makes a flat top with a 5 ms rise and a 20 ms fall. For a
        // duration of 0.13 it is 0.5 at 2.5 ms and again at 0.12 s.
        const double env = std::min({1.0, t / 0.005, (duration - t) / 0.02});
        // At base 110 the saws run at 110 and 116.6 Hz and beat 6.6 times a second, which gives
        // the buzz its roughness. The square adds 55 Hz below.
        const double raw = a.saw(base) + b.saw(base * 1.06) + 0.8 * c.square(base * 0.5);
        // The envelope turns negative if t passes the duration, and max holds it at 0 so that the
        // tone is not turned upside down there.
        return gain * std::max(0.0, env) * soft_clip(1.2 * lp.process(raw).low);
    });
}

Track quiz_ng() {
    Track tr = blank(0.6);
    buzzer(tr, 0.0, 0.13, 110, 1.0);  // "bu-
    buzzer(tr, 0.19, 0.33, 110, 1.0);  // buu"
    return tr;
}

Track apply_start() {
    Track tr = blank(0.7);
    const double notes[] = {84, 91, 96};  // C6 G6 C7
    // Notes start 80 ms apart and the first two last 70 ms, which leaves 10 ms between them. The
    // last is held for 0.25 s.
    for (int i = 0; i < 3; ++i) tone(tr, 0.08 * i, i == 2 ? 0.25 : 0.07, midi_hz(notes[i]), Wave::SoftSquare, 0.6);
    // The echo goes on after all the tones are laid, so every note is repeated.
    echo(tr, 0.09, 0.3, 0.4);
    return tr;
}

Track apply_fone() {
    Track tr = blank(1.5);
    Rng rng(121);
    // A rising power-up sweep with a phase-modulated shimmer, a rising rush of air, and a
    // bright blip when the app is up.
    Osc carrier(kRate), modulator(kRate);
    add(tr, 0.0, 1.4, [&](double t) {
        // The sweep covers three octaves and reaches 1760 Hz at 1.0 s, the moment the bell below
        // is struck.
        const double f = glide(220, 1760, t / 1.0);
        // The modulation depth falls from 1.5 to 0.1 over the 1.4 s, so the shimmer thins towards
        // a plain sine and the depth never goes negative.
        const double index = 1.5 - t;
        // advance gives the phase in cycles, hence the factor kTwoPi before the modulator is
        // added. The modulator follows at twice the carrier's pitch, so the tone colour stays
        // related to the note as it rises.
        const double s = std::sin(kTwoPi * carrier.advance(f) + index * modulator.sine(f * 2.0));
        return 0.5 * hump(t, 1.4, 0.6) * s;
    });
    whoosh(tr, 0.0, 1.2, rng, 500, 6000, 1.5, 0.25, 0.7);
    bell(tr, 1.0, midi_hz(96), 0.25, 0.4);
    echo(tr, 0.12, 0.35, 0.35);
    return tr;
}

Track water() {
    Track tr = blank(2.0);
    Rng rng(122);
    // The tank empties: a dark roar of water under a crowd of bubbles.
    Roughness surge(4, rng);
    Svf first, second;
    // Two equal low-passes in series cut the highs more steeply than one would. They are separate
    // objects because each keeps its own state.
    first.set(kRate, 1100, 0.7);
    second.set(kRate, 1100, 0.7);
    add(tr, 0.0, 2.0, [&](double t) {
        // Full level is reached in 0.1 s and held until 1.5 s, then falls to zero exactly at the
        // end of the track. This relies on smoothstep giving 0 for negative values.
        const double env = std::min(1.0, t / 0.1) * (1.0 - smoothstep((t - 1.5) / 0.5));
        return 0.5 * env * (0.6 + 0.4 * surge.next()) * second.process(first.process(rng.bipolar()).low).low;
    });
    for (int i = 0; i < 110; ++i) {
        // Starts stop at 1.85 s, short of the track's 2.0, so that late bubbles have time to
        // sound. The factor 1 - at / 2.2 below stays above zero for them, at about 0.16.
        const double at = rng.range(0.0, 1.85);
        const double f = glide(300, 1400, rng.uniform());
        bubble(tr, at, f, rng.range(0.012, 0.04) * std::sqrt(600.0 / f), rng.range(0.25, 0.6) * (1.0 - at / 2.2));
    }
    return with_room(std::move(tr), 0.12, 0.4);
}

Track door_open() {
    Track tr = blank(1.0);
    Rng rng(123);
    latch(tr, 0.0, rng, 1800, 0.9);
    creak(tr, 0.1, 0.35, rng, [](double t) { return 40.0 + 60.0 * t; }, {{450, 0.012}, {1100, 0.008}}, 0.12);
    whoosh(tr, 0.06, 0.6, rng, 250, 500, 0.7, 0.35);
    return with_room(std::move(tr), 0.15, 0.4);
}

// A brass-like voice: two saws whose filter opens on each note's attack.
void brass(Track& tr, double at, double midi, double duration, double gain) {
    const double f = midi_hz(midi);
    Osc a(kRate), b(kRate, 0.5);
    Svf lp;
    const double release = 0.25;
    int counter = 0;
    // The release is added to the note's length because adsr starts it at duration. Without it
    // each note would be cut off at full level.
    add(tr, at, duration + release, [&](double t) {
        // The filter is set again every 16 samples, which saves work and still follows the curve.
        // The counter starts at 0, so it is set before the first sample goes through. The cutoff
        // starts at 3500 Hz, dips as the attack fades, and is about 1860 Hz at 0.3 s.
        if (counter++ % 16 == 0) lp.set(kRate, 900.0 + 2600.0 * std::exp(-t / 0.08) + 900.0 * smoothstep(t / 0.3), 0.9);
        // Vibrato of 0.4 percent fades in between 0.25 and 0.55 s. The held chord gets it, while
        // the 0.08 s notes of the run are already in their release by then.
        const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * smoothstep((t - 0.25) / 0.3);
        const double raw = a.saw(f * vib) + b.saw(f * 1.005 * vib);
        return gain * adsr(t, 0.02, 0.15, 0.75, release, duration) * lp.process(raw).low;
    });
}

Track game_clear() {
    Track tr = blank(2.0);
    Rng rng(124);
    // "Ta-ta-ta-taa, taaa": a short fanfare that lands on a held C major chord.
    const double run[] = {67, 72, 76};
    // The notes start 0.1 s apart and are held for 0.08 s, but their 0.25 s releases overlap, so
    // the run sounds joined.
    for (int i = 0; i < 3; ++i) brass(tr, 0.1 * i, run[i], 0.08, 0.35);
    brass(tr, 0.3, 79, 0.15, 0.35);
    // The chord is held until 1.45 s and its release ends at 1.7, inside the 2 s track.
    for (double n : {72.0, 76.0, 79.0, 84.0}) {
        brass(tr, 0.5, n, 0.95, 0.25);
        glockenspiel(tr, 0.5, n + 12, 0.6, 0.4);
    }
    thump(tr, 0.5, 110, 90, 0.02, 0.3, 0.5, 1.2);
    sparkles(tr, 0.55, 1.2, 30, 3500, 9000, 0.08, rng);
    return with_room(std::move(tr), 0.25, 0.5);
}

Track exit_matrix() {
    Track tr = blank(1.2);
    Rng rng(125);
    const double scale[] = {81, 84, 86, 88, 91, 93, 96, 98};  // a pentatonic spread, A5 to D7
    // Blips start 28 ms apart and last 24 ms, so they stay separate. The last starts at 0.98 s,
    // where the fade factor 1 - at / 1.3 is still about 0.25.
    for (int i = 0; i < 36; ++i) {
        const double at = 0.028 * i;
        tone(tr, at, 0.024, midi_hz(scale[rng.below(8)]), Wave::SoftSquare, rng.range(0.2, 0.45) * (1.0 - at / 1.3));
    }
    // A quiet low tone under the whole burst ties the scattered blips together.
    tone(tr, 0.0, 1.15, 110, Wave::SoftSquare, 0.12, 0.2, 0.3);
    echo(tr, 0.06, 0.3, 0.3);
    return tr;
}

Track can_open() {
    Track tr = blank(0.7);
    Rng rng(126);
    metal_click(tr, 0.0, rng, 3200, 0.5);  // the tab
    noise_pass(tr, 0.018, 0.1, rng, 1500, true, [](double t) { return perc(t, 0.001, 0.025); }, 1.0);  // "pshh"
    thump(tr, 0.018, 900, 400, 0.005, 0.015, 0.3, 1.0);
    Track fizz = blank(0.7);
    // The fizz thins out from 3000 grains per second to about 1100 after 0.25 s. It sits on its
    // own track so that the 5000 Hz high-pass leaves the tab and the thump alone.
    crackle(fizz, 0.0, 0.66, rng, [](double t) { return 3000.0 * std::exp(-t / 0.25); }, 0.3, 1.0);
    Svf hp;
    hp.set(kRate, 5000, 0.7);
    process(fizz, [&](double x) { return hp.process(x).high; });
    tr.mix(fizz, 0.04, 0.45);
    return tr;
}

Track door_knob_rock() {
    Track tr = blank(0.5);
    Rng rng(127);
    // "Gacha-gacha": the knob twists both ways and the latch hits the strike plate, but
    // nothing gives.
    const double times[] = {0.0, 0.085, 0.2, 0.285};
    for (int i = 0; i < 4; ++i) {
        // Even entries are the first twist of each pair, louder and at 1700 Hz. Odd entries are
        // the return, at 0.7 of the level and 1768 Hz.
        const double g = i % 2 == 0 ? 1.0 : 0.7;
        metal_click(tr, times[i], rng, 1700 * (1.0 + 0.04 * (i % 2)), 0.7 * g);
        metal_click(tr, times[i] + 0.012, rng, 2300, 0.4 * g);
        // The bolt's knock falls midway between the two clicks, which are 12 ms apart, so the
        // three are heard as one rattle.
        clunk(tr, times[i] + 0.006, rng, 600, 0.45 * g);
    }
    return tr;
}

Track digital_swipe() {
    Track tr = blank(0.3);
    Rng rng(128);
    whoosh(tr, 0.0, 0.22, rng, 1200, 7000, 2.0, 0.8, 0.2);
    Osc osc(kRate);
    // A faint sine climbs from 700 to 2100 Hz in 0.15 s under the noise, giving the swipe a
    // direction.
    add(tr, 0.0, 0.15, [&](double t) { return 0.15 * hump(t, 0.15, 0.3) * osc.sine(glide(700, 2100, t / 0.15)); });
    return tr;
}

Track paper_cut() {
    Track tr = blank(0.5);
    Rng rng(129);
    whoosh(tr, 0.0, 0.14, rng, 2500, 6500, 1.5, 0.8, 0.4);  // the blade's swish
    Track tear = blank(0.4);
    crackle(tear, 0.0, 0.36, rng, [](double t) { return 700.0 * hump(t, 0.36, 0.3); }, 0.6, 1.0);
    Svf band;
    band.set(kRate, 3000, 0.7);
    process(tear, [&](double x) { return band.process(x).band; });
    tr.mix(tear, 0.05, 1.2);
    Roughness fibre(80, rng);
    // Multiplying the hump by the slow-varying roughness makes the noise catch and slip like
    // fibres. The crackle at the same time supplies the single snaps.
    noise_band(tr, 0.05, 0.35, rng, 1800, 1600, 1.0, [&](double t) { return hump(t, 0.35, 0.3) * fibre.next(); }, 0.4);
    return tr;
}

// ----- Stage 2: the facility ------------------------------------------------------------

Track footstep_facility() {
    Track tr = blank(0.55);
    Rng rng(201);
    hard_step(tr, 0.005, rng, 1.0);
    hard_step(tr, 0.255, rng, 0.85);
    return with_room(std::move(tr), 0.25, 0.55);
}

Track answer_ok() {
    Track tr = blank(1.2);
    const std::vector<Partial> parts{{1.0, 1.0, 0.3}, {2.0, 0.3, 0.12}, {3.0, 0.15, 0.06}};
    // The first note is given 0.12 s and the second starts at 0.13, so they do not overlap as the
    // doorbell chime's notes do.
    partials(tr, 0.0, midi_hz(84), parts, 0.5, 0.12, 0.03);  // C6
    partials(tr, 0.13, midi_hz(91), parts, 0.55);            // G6
    echo(tr, 0.1, 0.25, 0.3);
    return tr;
}

Track answer_ng() {
    Track tr = blank(0.55);
    Osc a(kRate), b(kRate, 0.5);
    Svf lp;
    lp.set(kRate, 900, 1.0);
    add(tr, 0.0, 0.45, [&](double t) {
        // From 0.3 s to the end the pitch sags by 3 percent, 98 Hz falling to about 95. Both
        // squares are scaled alike, so the interval between them holds.
        const double drop = 1.0 - 0.03 * smoothstep((t - 0.3) / 0.15);
        const double env = std::min({1.0, t / 0.005, (0.45 - t) / 0.03});
        return std::max(0.0, env) * soft_clip(lp.process(a.square(98 * drop) + b.square(103.8 * drop)).low);
    });
    return tr;
}

Track item_sel() {
    Track tr = blank(0.1);
    Osc osc(kRate);
    add(tr, 0.0, 0.1, [&](double t) { return perc(t, 0.001, 0.018) * osc.sine(1500.0 + 500.0 * std::exp(-t / 0.01)); });
    return tr;
}

Track driver_rot() {
    Track tr = blank(0.8);
    Rng rng(204);
    // Three twists of the screwdriver: the tip grinds in the slot, then the ratchet clicks.
    for (int i = 0; i < 3; ++i) {
        const double at = 0.26 * i;
        // Each twist fits its 0.26 s slot: the grinding lasts 0.18 s, the ratchet clicks at 0.19,
        // and the rest is silence before the next turn.
        creak(tr, at, 0.18, rng, [](double) { return 90.0; }, {{2800, 0.004}, {4300, 0.003}}, 0.5);
        whoosh(tr, at, 0.18, rng, 2800, 2300, 4.0, 0.5);
        metal_click(tr, at + 0.19, rng, 3800, 0.5);
    }
    return tr;
}

Track air_lock() {
    Track tr = blank(1.0);
    Rng rng(205);
    noise_band(tr, 0.0, 0.8, rng, 3500, 2500, 1.0, [](double t) { return perc(t, 0.01, 0.22); }, 1.0);  // "pshuu"
    Osc hum(kRate);
    Svf motor;
    motor.set(kRate, 250, 0.7);
    add(tr, 0.0, 0.45, [&](double t) {
        return 0.6 * hump(t, 0.45, 0.4) * (motor.process(rng.bipolar()).low + 0.3 * hum.sine(90 + 20 * t));
    });
    // The door lands at 0.32 s while the motor's hump is falling and the air is still hissing, so
    // the mechanism runs down after the impact.
    thump(tr, 0.32, 110, 70, 0.01, 0.05, 0.6);
    strike(tr, 0.32, {{240, 0.06, 1.0}, {560, 0.04, 0.5}}, 0.4, 1.5, rng, 0.3);
    return with_room(std::move(tr), 0.2, 0.5);
}

Track select_click() {
    Track tr = blank(0.25);
    Rng rng(206);
    plastic_click(tr, 0.0, rng, 2800, 0.5);
    partials(tr, 0.01, midi_hz(96), {{1.0, 1.0, 0.05}, {2.0, 0.15, 0.02}}, 0.6, 0.08, 0.02);  // C7 "pi"
    return tr;
}

Track kacha() {
    Track tr = blank(0.25);
    Rng rng(207);
    latch(tr, 0.0, rng, 2300, 1.0);
    strike(tr, 0.022, {{3900, 0.05, 1.0}}, 0.08, 0.1, rng, 0.1);  // the spring's ring
    return tr;
}

Track shuin() {
    Track tr = blank(1.0);
    Rng rng(208);
    // "Shuiin": a rush of noise and a rising tone that settles into a shimmering hold.
    whoosh(tr, 0.0, 0.6, rng, 400, 5000, 2.5, 0.5, 0.6);
    Osc a(kRate), b(kRate, 0.5);
    add(tr, 0.0, 0.95, [&](double t) {
        // The rise takes 0.4 s, the same moment at which the envelope below leaves its hold, so
        // the two numbers belong together.
        const double f = glide(300, 2400, t / 0.4);
        const double vib = 1.0 + 0.01 * std::sin(kTwoPi * 8.0 * t) * std::exp(-t / 0.3);
        // Three factors: a 50 ms attack, a hold that turns into an exponential decay at 0.4 s, and
        // a fade at the end. The decay starts at exp(0) = 1, so there is no step. It is still
        // about 0.026 at 0.95 s, which the fade removes.
        const double env = std::min(1.0, t / 0.05) * (t < 0.4 ? 1.0 : std::exp(-(t - 0.4) / 0.15)) * tail_fade(t, 0.95, 0.2);
        // The second voice runs a fifth above and shares the vibrato, so both waver as one tone.
        return 0.3 * env * (a.sine(f * vib) + 0.5 * b.sine(f * 1.5 * vib));
    });
    echo(tr, 0.07, 0.3, 0.3);
    return tr;
}

Track buon_stage() {
    Track tr = blank(1.3);
    Rng rng(209);
    buon(tr, 0.0, 55, 1.3, 1.0, rng);
    return tr;
}

Track fone_sound() {
    Track tr = blank(0.22);
    // A phone key's dual tone (770 Hz and 1336 Hz, the "5" key).
    tone(tr, 0.0, 0.16, 770, Wave::Sine, 0.5, 0.004, 0.01);
    tone(tr, 0.0, 0.16, 1336, Wave::Sine, 0.5, 0.004, 0.01);
    return tr;
}

Track digital_button_stage() {
    Track tr = blank(0.12);
    tone(tr, 0.0, 0.07, midi_hz(91), Wave::SoftSquare, 0.8);  // G6
    return tr;
}

Track pushu() {
    Track tr = blank(0.55);
    Rng rng(211);
    plastic_click(tr, 0.0, rng, 2000, 0.4);  // the plunger
    noise_band(tr, 0.005, 0.5, rng, 4500, 3000, 0.9, [](double t) { return perc(t, 0.008, 0.14); }, 1.0);
    noise_pass(tr, 0.005, 0.4, rng, 6000, true, [](double t) { return perc(t, 0.008, 0.1); }, 0.3);
    return tr;
}

Track push_button() {
    Track tr = blank(0.12);
    Rng rng(212);
    strike(tr, 0.0, {{1600, 0.015, 1.0}, {3100, 0.01, 0.6}, {650, 0.02, 0.4}}, 1.0, 0.3, rng, 0.6);
    plastic_click(tr, 0.06, rng, 2000, 0.35);  // the button springs back
    return tr;
}

// ----- Stage 3: the island --------------------------------------------------------------

Track footprint_sand() {
    Track tr = blank(0.55);
    Rng rng(301);
    sand_step(tr, 0.005, rng, 1.0);
    sand_step(tr, 0.27, rng, 0.85);
    return tr;
}

Track kacha2() {
    Track tr = blank(0.25);
    Rng rng(302);
    whoosh(tr, 0.0, 0.045, rng, 1500, 1300, 2.0, 0.3);
    // The click comes inside the last 10 ms of the slide, and the clunk follows as the slide ends,
    // so the part seems to travel and then seat.
    metal_click(tr, 0.035, rng, 1300, 0.9);
    clunk(tr, 0.045, rng, 480, 0.5);
    return tr;
}

Track stone() {
    Track tr = blank(0.5);
    Rng rng(303);
    strike(tr, 0.0, {{420, 0.03, 1.0}, {1030, 0.02, 0.6}, {1900, 0.012, 0.3}}, 0.7, 1.0, rng, 0.6);
    Roughness grind(40, rng);
    Svf band, low;
    band.set(kRate, 450, 0.9);
    low.set(kRate, 200, 0.7);
    // The grind modulates both filtered copies of the same noise, so the stone's rumble and its
    // scrape stick and slip together.
    add(tr, 0.01, 0.4, [&](double t) {
        const double n = rng.bipolar();
        return hump(t, 0.4, 0.2) * grind.next() * (1.2 * band.process(n).band + 0.8 * low.process(n).low);
    });
    Track gravel = blank(0.4);
    crackle(gravel, 0.0, 0.38, rng, [](double t) { return 300.0 * hump(t, 0.38, 0.2); }, 0.8, 0.5);
    tr.mix(gravel, 0.01);
    return tr;
}

Track valve() {
    Track tr = blank(1.0);
    Rng rng(304);
    // The squeak climbs from 140 to about 171 pulses per second and stops at 0.26 s, exactly where
    // the valve's ring begins.
    creak(tr, 0.0, 0.26, rng, [](double t) { return 140.0 + 120.0 * t; }, {{1200, 0.01}, {2500, 0.007}}, 0.4);
    strike(tr, 0.26, {{520, 0.25, 1.0}, {1430, 0.15, 0.5}, {2700, 0.08, 0.3}}, 0.5, 0.5, rng, 0.3);
    for (double at : {0.32, 0.38, 0.45}) bubble(tr, at, rng.range(250, 400), 0.03, 0.2);  // water stirs in the pipe
    return tr;
}

Track battery() {
    Track tr = blank(0.3);
    Rng rng(305);
    whoosh(tr, 0.0, 0.055, rng, 2000, 1800, 1.5, 0.2);
    strike(tr, 0.05, {{2100, 0.012, 1.0}, {3900, 0.008, 0.6}, {900, 0.02, 0.4}}, 1.0, 0.15, rng, 0.8);
    metal_click(tr, 0.058, rng, 4500, 0.3);  // the spring contact
    return tr;
}

Track pipo() {
    Track tr = blank(0.3);
    tone(tr, 0.0, 0.09, midi_hz(96), Wave::SoftSquare, 0.6);   // C7 "pi"
    // Starts 20 ms after the first tone ends, so the two notes stay distinct.
    tone(tr, 0.11, 0.13, midi_hz(91), Wave::SoftSquare, 0.6);  // G6 "po"
    return tr;
}

Track dosa() {
    Track tr = blank(0.6);
    Rng rng(307);
    thump(tr, 0.0, 90, 45, 0.02, 0.09, 1.0, 2.5);
    noise_pass(tr, 0.0, 0.3, rng, 500, false, [](double t) { return perc(t, 0.002, 0.06); }, 0.8);
    Track spray = blank(0.4);
    crackle(spray, 0.0, 0.35, rng, [](double t) { return 1500.0 * perc(t, 0.01, 0.08); }, 0.6, 1.0);
    Svf band;
    band.set(kRate, 2400, 0.6);
    // Only the spray's track is band-passed; the low thump of the fall keeps its full weight.
    process(spray, [&](double x) { return band.process(x).band; });
    tr.mix(spray, 0.005, 0.5);
    thump(tr, 0.15, 80, 50, 0.02, 0.05, 0.25, 2.0);  // a small bounce
    return tr;
}

Track light_up_island() {
    Track tr = blank(0.75);
    Rng rng(308);
    plastic_click(tr, 0.0, rng, 2600, 0.4);
    // A bright E major shimmer that glides up into place.
    for (double n : {88.0, 92.0, 95.0}) {
        // Each note has its own oscillator. The lambda holds it by reference, so add has to be
        // done with it before this pass of the loop ends.
        Osc osc(kRate);
        const double f = midi_hz(n);
        add(tr, 0.01, 0.7, [&osc, f](double t) {
            // Notes begin about three semitones flat, at 0.84 of their pitch, and reach it in 0.12
            // s. All three bend by the same ratio, so the chord stays in tune as it slides.
            const double bend = glide(0.84, 1.0, t / 0.12);
            return 0.25 * hump(t, 0.7, 0.15) * osc.sine(f * bend);
        });
    }
    sparkles(tr, 0.05, 0.5, 14, 4500, 9000, 0.1, rng);
    return with_room(std::move(tr), 0.2, 0.5);
}

Track boat() {
    Track tr = blank(1.8);
    Rng rng(309);
    // An outboard motor: a two-stroke's firing pulses, climbing as it catches, ring the
    // exhaust's two resonances and buzz through a little saturation; water laps the hull.
    Svf exhaust, cowl, muffler, wash_lp;
    exhaust.set(kRate, 320, 3.0);
    cowl.set(kRate, 950, 2.0);
    muffler.set(kRate, 2500, 0.7);
    wash_lp.set(kRate, 1200, 0.7);
    Roughness wobble(3, rng);
    double phase = 0;
    add(tr, 0.0, 1.8, [&](double t) {
        // The firing rate climbs from 26 to 46 per second in half a second. The wobble lies in 0
        // to 1, so less 0.5 and times 4 it shifts the rate by at most 2 either way.
        const double rate = 26.0 + 20.0 * smoothstep(t / 0.5) + 4.0 * (wobble.next() - 0.5);
        phase += rate / kRate;
        // A little noise keeps the resonances faintly alive between firings; the pulse of 4.0
        // added on a firing towers over it.
        double x = 0.05 * rng.bipolar();
        if (phase >= 1.0) {
            phase -= 1.0;
            x += 4.0;
        }
        const double env = std::min(1.0, t / 0.1) * (1.0 - smoothstep((t - 1.3) / 0.5));
        // Both resonances hear the same pulses. Their sum is clipped first and then low-passed, so
        // the muffler also softens the harsh overtones that the clipping adds.
        const double engine = exhaust.process(x).low + 0.5 * cowl.process(x).band;
        return 0.6 * env * muffler.process(soft_clip(1.5 * engine)).low;
    });
    add(tr, 0.0, 1.8, [&](double t) { return 0.08 * hump(t, 1.8, 0.5) * wash_lp.process(rng.bipolar()).low; });
    return tr;
}

Track in_water() {
    Track tr = blank(1.8);
    Rng rng(310);
    // Fuel pours from the can: a steady stream, and glugs as air gets back into the can.
    Roughness stream_rough(12, rng);
    Svf stream;
    stream.set(kRate, 1600, 0.8);
    add(tr, 0.0, 1.8, [&](double t) {
        const double env = std::min(1.0, t / 0.05) * (1.0 - smoothstep((t - 1.5) / 0.3));
        return 0.4 * env * (0.5 + 0.5 * stream_rough.next()) * stream.process(rng.bipolar()).band;
    });
    // Glugs follow each other after 0.08 to 0.15 s, which gives between 10 and 19 of them. The
    // step is always positive, so the loop ends, and none starts after the stream begins to fade
    // at 1.5 s.
    for (double at = 0.05; at < 1.5; at += rng.range(0.08, 0.15)) {
        bubble(tr, at, rng.range(180, 500), rng.range(0.03, 0.06), rng.range(0.3, 0.5));
        bubble(tr, at + 0.02, rng.range(900, 1600), 0.012, 0.12);
    }
    return tr;
}

Track harpoon() {
    Track tr = blank(0.6);
    Rng rng(311);
    metal_click(tr, 0.0, rng, 2500, 0.6);  // the trigger
    thump(tr, 0.01, 160, 90, 0.01, 0.05, 0.9, 2.0);
    strike(tr, 0.01, {{240, 0.06, 1.0}, {610, 0.04, 0.6}, {1300, 0.02, 0.3}}, 0.6, 1.0, rng, 0.4);
    Osc band_osc(kRate);
    add(tr, 0.01, 0.5, [&](double t) {  // the rubber band's twang
        // The pitch sags from 160 to 120 Hz as the band slackens, with a 2 percent wobble 18 times
        // a second on top.
        const double f = glide(160, 120, t / 0.3) * (1.0 + 0.02 * std::sin(kTwoPi * 18.0 * t));
        return 0.35 * perc(t, 0.002, 0.12) * tail_fade(t, 0.5, 0.15) * band_osc.sine(f);
    });
    whoosh(tr, 0.01, 0.18, rng, 1500, 4000, 1.2, 0.5, 0.2);  // the spear leaves
    return tr;
}

Track ladder() {
    Track tr = blank(1.0);
    Rng rng(312);
    for (int i = 0; i < 3; ++i) {
        const double at = 0.3 * i;
        // The three rungs are tuned to 0.95, 1.0 and 1.05, so they rise slightly as one climbs and
        // do not repeat the same knock.
        const double v = 1.0 + 0.05 * (i - 1);
        strike(tr, at, {{380 * v, 0.06, 1.0}, {900 * v, 0.05, 0.6}, {1750 * v, 0.03, 0.4}, {2900 * v, 0.02, 0.2}}, 0.6,
               1.5, rng, 0.4);
        thump(tr, at, 120, 80, 0.01, 0.03, 0.4);
        noise_pass(tr, at + 0.12, 0.06, rng, 2500, true, [](double t) { return hump(t, 0.06, 0.3); }, 0.08);  // a hand
    }
    return tr;
}

Track teron() {
    Track tr = blank(0.8);
    electric_piano(tr, 0.0, 81, 0.1, 0.8);   // A5 "te"
    electric_piano(tr, 0.1, 88, 0.45, 0.9);  // E6 "ron"
    echo(tr, 0.12, 0.25, 0.3);
    return tr;
}

Track digital_switch() {
    Track tr = blank(0.3);
    Rng rng(314);
    plastic_click(tr, 0.0, rng, 1800, 0.5);
    Osc osc(kRate);
    add(tr, 0.01, 0.28, [&](double t) {
        return 0.6 * perc(t, 0.003, 0.06) * tail_fade(t, 0.28, 0.1) * osc.sine(glide(700, 1800, t / 0.08));
    });
    return tr;
}

Track goal() {
    Track tr = blank(2.0);
    Rng rng(315);
    const double run[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) {
        // The run's last note starts at 0.27 s, which leaves a short breath before the chord, the
        // thump and the sparkles enter together at 0.4.
        glockenspiel(tr, 0.09 * i, run[i], 0.9, 0.5);
        celesta(tr, 0.09 * i, run[i] - 12, 0.6, 1.0);
    }
    for (double n : {84.0, 88.0, 91.0, 96.0}) bell(tr, 0.4, midi_hz(n), 0.45, 0.25);
    for (double n : {72.0, 76.0, 79.0}) strings(tr, 0.4, n, 0.9, 0.8, 0.05, 0.5);
    thump(tr, 0.4, 100, 80, 0.03, 0.35, 0.4, 1.2);
    sparkles(tr, 0.4, 1.4, 36, 4000, 9500, 0.1, rng);
    return with_room(std::move(tr), 0.3, 0.55);
}

Track wood_door_box() {
    Track tr = blank(0.9);
    Rng rng(316);
    // Time and pulse-rate points for the creak; the last one matches its 0.45 s. The knock at 0.5
    // comes just after, as the door meets its stop.
    const Env rate{{0.0, 60.0}, {0.45, 130.0}};
    creak(tr, 0.0, 0.45, rng, rate, {{500, 0.012}, {1200, 0.008}, {2400, 0.005}}, 0.4);
    wood_knock(tr, 0.5, rng, 260, 0.8, 1.5);
    return with_room(std::move(tr), 0.1, 0.35);
}

Track picha() {
    Track tr = blank(0.4);
    Rng rng(317);
    // The fuel sloshes inside the can: "chapu".
    for (int i = 0; i < 4; ++i) bubble(tr, 0.03 * i, rng.range(600, 1500), 0.015, 0.4);
    whoosh(tr, 0.0, 0.2, rng, 1800, 1500, 0.8, 0.5, 0.2);
    whoosh(tr, 0.0, 0.25, rng, 400, 350, 1.0, 0.5, 0.3);
    strike(tr, 0.0, {{900, 0.05, 1.0}, {2100, 0.03, 0.5}}, 0.08, 2.0, rng, 0.2);  // the can's body
    return tr;
}

// ----- the remote room: the robot and its panels ----------------------------------------

Track robot_footstep() {
    Track tr = blank(0.6);
    Rng rng(401);
    // "Wiin-gashan": the servo whines as the leg swings, the metal foot lands, the servo settles.
    auto servo = [&](double at, double duration, double f_from, double f_to, double gain) {
        // Made afresh in each call, so the second whine starts without any phase or filter ringing
        // left over from the first.
        Osc osc(kRate);
        Svf body;
        body.set(kRate, 1200, 2.0);
        add(tr, at, duration, [&, f_from, f_to, duration, gain](double t) {
            // A 55 Hz ripple between 0.4 and 1.0 in level imitates meshing gear teeth.
            const double gears = 0.7 + 0.3 * std::sin(kTwoPi * 55.0 * t);
            const double raw = osc.square(glide(f_from, f_to, t / duration));
            return gain * hump(t, duration, 0.3) * gears * body.process(raw).band;
        });
    };
    // The swing ends at 0.25 s, the foot strikes at 0.26, and the settling whine starts at 0.3.
    // Changing the swing's length means moving the other two.
    servo(0.0, 0.25, 320, 430, 0.8);
    strike(tr, 0.26, {{260, 0.08, 1.0}, {690, 0.06, 0.7}, {1450, 0.04, 0.5}, {2600, 0.02, 0.3}}, 0.6, 0.5, rng, 0.4);
    thump(tr, 0.26, 140, 80, 0.01, 0.04, 0.6);
    servo(0.3, 0.15, 260, 240, 0.35);
    return with_room(std::move(tr), 0.2, 0.5);
}

Track buon_start() {
    Track tr = blank(1.2);
    Rng rng(402);
    buon(tr, 0.0, 65, 1.2, 1.0, rng);
    Osc whine(kRate);
    // The whine is loudest at 0.49 s and stops rising at 0.6, so the short blip at 0.55 falls near
    // the top of the climb.
    add(tr, 0.0, 0.7, [&](double t) { return 0.08 * hump(t, 0.7, 0.7) * whine.sine(glide(800, 3000, t / 0.6)); });
    tone(tr, 0.55, 0.05, midi_hz(93), Wave::SoftSquare, 0.25);
    return tr;
}

Track lens_move() {
    Track tr = blank(0.9);
    Rng rng(403);
    // A small zoom motor whose pitch follows the lens in and out, then the focus clicks.
    const Env pitch{{0.0, 1400.0}, {0.35, 2400.0}, {0.6, 1600.0}, {0.8, 2000.0}};
    Osc motor(kRate);
    Svf band;
    band.set(kRate, 2500, 1.5);
    add(tr, 0.02, 0.8, [&](double t) {
        const double gears = 0.75 + 0.25 * std::sin(kTwoPi * 90.0 * t);
        // Pitch times count from the start of this layer, and the last point equals its 0.8 s
        // length. On the track the motor runs from 0.02 to 0.82 s, with a click on either side of
        // it.
        const double raw = motor.square(pitch(t)) + 0.3 * rng.bipolar();
        return 0.5 * hump(t, 0.8, 0.1) * gears * band.process(raw).band;
    });
    plastic_click(tr, 0.0, rng, 3500, 0.3);
    plastic_click(tr, 0.84, rng, 3800, 0.4);
    return tr;
}

Track digital_button_remote() {
    Track tr = blank(0.1);
    // The partials' own decay of 1.0 s is long beside the 0.06 s length, so the level stays nearly
    // flat and the beep ends by its short release.
    partials(tr, 0.0, midi_hz(88), {{1.0, 1.0, 1.0}, {3.0, 0.25, 1.0}}, 0.6, 0.06, 0.01, 0.002);  // E6 "pi"
    return tr;
}

Track digital_clear() {
    Track tr = blank(0.8);
    const double run[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) tone(tr, 0.06 * i, i == 3 ? 0.3 : 0.055, midi_hz(run[i]), Wave::SoftSquare, 0.6);
    echo(tr, 0.09, 0.35, 0.35);
    return tr;
}

Track degital_alart() {
    Track tr = blank(0.32);
    // Each beep lasts 60 ms with 40 ms of silence after it, and the third ends at 0.26 s.
    for (int i = 0; i < 3; ++i) tone(tr, 0.1 * i, 0.06, 2000, Wave::SoftSquare, 0.8);  // "pi-pi-pi"
    return tr;
}

Track light_up_remote() {
    Track tr = blank(0.8);
    Rng rng(407);
    // A fluorescent tube: the starter clicks, the tube flickers twice, then strikes and hums.
    metal_click(tr, 0.0, rng, 3000, 0.5);
    Osc buzz(kRate);
    Svf band;
    band.set(kRate, 1000, 0.8);
    // Level over time: two flashes of about 35 and 25 ms, then the tube catches at 0.225 s and
    // fades to silence by 0.8. The changes take 5 ms each so that switching does not click. The
    // ping below starts at the same 0.225.
    const Env gate{{0.03, 0.0}, {0.035, 1.0}, {0.07, 1.0}, {0.075, 0.0}, {0.12, 0.0}, {0.125, 1.0}, {0.15, 1.0},
                   {0.155, 0.0}, {0.22, 0.0}, {0.225, 1.0}, {0.35, 0.5}, {0.8, 0.0}};
    add(tr, 0.0, 0.8, [&](double t) { return 0.6 * gate(t) * band.process(buzz.saw(120)).band; });
    partials(tr, 0.225, 2600, {{1.0, 1.0, 0.15}}, 0.08);
    return tr;
}

Track panel_dial() {
    Track tr = blank(0.25);
    Rng rng(409);
    for (int i = 0; i < 3; ++i) plastic_click(tr, 0.04 * i, rng, 2800 - 80 * i, 0.6 - 0.1 * i);
    strike(tr, 0.1, {{1100, 0.03, 1.0}, {2500, 0.015, 0.5}}, 0.6, 0.4, rng, 0.5);  // the detent
    return tr;
}

Track panel_lever() {
    Track tr = blank(0.55);
    Rng rng(410);
    whoosh(tr, 0.0, 0.11, rng, 1400, 1000, 2.0, 0.4, 0.4);
    strike(tr, 0.1, {{180, 0.15, 1.0}, {430, 0.12, 0.7}, {990, 0.08, 0.5}, {2100, 0.04, 0.3}}, 0.7, 1.0, rng, 0.4);
    thump(tr, 0.1, 110, 60, 0.01, 0.05, 0.7);
    for (int i = 0; i < 5; ++i) metal_click(tr, 0.11 + rng.range(0.0, 0.05), rng, rng.range(4000, 6000), 0.12);  // contacts
    return tr;
}

Track beep() {
    Track tr = blank(0.35);
    tone(tr, 0.0, 0.3, 740, Wave::SoftSquare, 0.8);
    return tr;
}

Track reel() {
    Track tr = blank(2.0);
    Rng rng(412);
    // The dial spins a full turn: its ratchet clicks speed up and slow down again.
    double phase = 0;
    // Walks through time sample by sample in a plain loop, because each crossing lays a whole
    // click onto the track instead of producing one sample value.
    for (double t = 0; t < 1.95; t += 1.0 / kRate) {
        // The rate goes from 8 up to 30 at the middle and back to 8. Over 1.95 s it adds up to
        // about 42.9 cycles, hence 42 clicks.
        const double rate = 8.0 + 22.0 * std::sin(kPi * t / 1.95);
        phase += rate / kRate;
        if (phase >= 1.0) {
            phase -= 1.0;
            // Faster clicks are louder: the gain runs from 0.38 at 8 per second to 0.6 at 30.
            plastic_click(tr, t, rng, rng.range(2800, 3200), 0.3 + 0.3 * rate / 30.0);
        }
    }
    // The noise swells on the same half sine as the click rate, so the two rise and fall together.
    noise_band(tr, 0.0, 1.95, rng, 1500, 1500, 3.0, [](double t) { return 0.3 * std::sin(kPi * t / 1.95); }, 0.5);
    return tr;
}

Track heart() {
    Track tr = blank(1.8);
    Rng rng(413);
    // Two heartbeats, "lub-dub, lub-dub", muffled as if heard through the chest.
    for (double at : {0.02, 0.88}) {
        thump(tr, at, 70, 48, 0.02, 0.06, 1.0, 3.0);
        noise_pass(tr, at, 0.15, rng, 150, false, [](double t) { return perc(t, 0.005, 0.04); }, 0.6);
        // The second, higher and softer thump follows 0.28 s after the first. Pairs start 0.86 s
        // apart, a pulse of about 70 a minute.
        thump(tr, at + 0.28, 85, 60, 0.015, 0.045, 0.75, 3.0);
        noise_pass(tr, at + 0.28, 0.12, rng, 180, false, [](double t) { return perc(t, 0.005, 0.03); }, 0.4);
    }
    Svf muffle;
    muffle.set(kRate, 400, 0.7);
    // Runs over the finished track, so thumps and noise are dulled together. A layer added after
    // this would stand out as if it were outside the chest.
    process(tr, [&](double x) { return muffle.process(x).low; });
    return tr;
}

// ----- title and opening ----------------------------------------------------------------

Track title_button() {
    Track tr = blank(0.2);
    Rng rng(501);
    Osc osc(kRate), second(kRate);
    add(tr, 0.0, 0.2, [&](double t) {
        // The pitch falls from 1050 to 880 Hz with an 8 ms time constant, which sharpens the front
        // of a soft blip.
        const double f = 880.0 + 170.0 * std::exp(-t / 0.008);
        return perc(t, 0.001, 0.05) * tail_fade(t, 0.2, 0.05) * (osc.sine(f) + 0.15 * second.sine(2.0 * f));
    });
    plastic_click(tr, 0.0, rng, 3000, 0.1);
    return tr;
}

// One bird's chirp: a fast pitch sweep with a faint second harmonic.
void chirp(Track& tr, double at, double duration, double f_from, double f_to, double gain) {
    Osc osc(kRate);
    add(tr, at, duration, [&](double t) {
        const double x = t / duration;
        const double f = f_from + (f_to - f_from) * x;
        const double s = std::sin(kTwoPi * osc.advance(f));
        // The extra terms equal 0.15 * (2s² - 1), which for a sine is a pure tone at twice the
        // pitch. The harmonic thus needs no second oscillator, and the final -0.15 removes the
        // constant offset that squaring brings.
        return gain * hump(t, duration, 0.35) * (s + 0.15 * s * s * 2.0 - 0.15);
    });
}

Track birds() {
    Track tr = blank(4.0);
    Rng rng(502);
    // A near sparrow's "chi-chi-chi" and trill, and a farther bird whistling "piyo".
    auto chichi = [&](double at, int count) {
        for (int i = 0; i < count; ++i)
            chirp(tr, at + 0.09 * i, 0.04, rng.range(4200, 4600), rng.range(3400, 3700), 0.5);
    };
    // Chirps start 50 ms apart and last 30, each lower and softer. The twelfth starts at 4450 Hz
    // with gain about 0.2. The gain would reach zero at a 26th chirp, so counts must stay below
    // that.
    auto trill = [&](double at, int count) {
        for (int i = 0; i < count; ++i)
            chirp(tr, at + 0.05 * i, 0.03, 5000 - 50.0 * i, 4400 - 40.0 * i, 0.35 * (1.0 - 0.04 * i));
    };
    auto piyo = [&](double at) {
        chirp(tr, at, 0.12, 2800, 3400, 0.22);
        chirp(tr, at + 0.14, 0.15, 3400, 2600, 0.2);
    };
    chichi(0.1, 3);
    trill(0.7, 12);
    piyo(1.45);
    chichi(2.2, 4);
    piyo(2.9);
    // The last chirp ends at about 3.68 s, which leaves some 0.3 s of the track for the room to
    // die away.
    trill(3.3, 8);
    return with_room(std::move(tr), 0.2, 0.5, 0.6);
}

// A camera's shutter: the blades snap open ("click"), a soft whirr of the winder, the
// blades snap shut ("clack"), a little lower, and the body rings faintly.
Track shutter() {
    Track tr = blank(0.32);
    Rng rng(301);
    metal_click(tr, 0.002, rng, 3400, 0.9);
    plastic_click(tr, 0.004, rng, 1900, 0.5);
    whoosh(tr, 0.03, 0.16, rng, 900, 1500, 6.0, 0.9, 0.4);
    Osc motor(kRate);
    // The motor climbs from 160 to 280 Hz over the same 0.16 s as the whirr. Both end at 0.19 s,
    // when the closing latch fires.
    add(tr, 0.03, 0.16, [&](double t) { return 0.2 * hump(t, 0.16, 0.5) * motor.square(160 + 120 * t / 0.16, 0.3); });
    latch(tr, 0.19, rng, 2600, 0.85);
    strike(tr, 0.19, {{1200, 0.03, 1.0}, {2700, 0.02, 0.5}}, 0.25, 0.4, rng, 0.3);
    return with_room(std::move(tr), 0.08, 0.2);
}

}  // namespace

// Ties each content id to the function that makes it. The id is what a clip is known by, so its
// spelling must stay even where it differs from the function, as with Effect_Bulb and valve or
// Effect_Gun and harpoon. The functions are plain pointers without arguments; end ramps, removal
// of DC and peak level come later, in render_clip.
std::vector<ClipRecipe> effect_recipes() {
    return {
        // Stage 1
        {"se/Effect_sound_FootStepRoom1", ClipKind::Effect, footstep_room},
        {"se/Effect_MenuSound", ClipKind::Effect, menu_sound},
        {"se/Effect_GoldenDiskSound", ClipKind::Effect, golden_disk},
        {"se/Effect_GoldenDiskRotates", ClipKind::Effect, golden_disk_rotates},
        {"se/Effect_GageMoveSound", ClipKind::Effect, gage_move},
        {"se/Effect_ClockCLickSound", ClipKind::Effect, clock_click},
        {"se/Effect_ItemGet", ClipKind::Effect, item_get},
        {"se/Effect_NumPadSound", ClipKind::Effect, numpad},
        {"se/Effect_KeyOpenSound", ClipKind::Effect, key_open},
        {"se/Effect_HikidashiOpenSound", ClipKind::Effect, drawer_open},
        {"se/Effect_FreezerOpenClose", ClipKind::Effect, freezer_open_close},
        {"se/Effect_KeyKachakon", ClipKind::Effect, key_kachakon},
        {"se/Effect_IronOpenSound", ClipKind::Effect, iron_open},
        {"se/Effect_PartKachakon", ClipKind::Effect, part_kachakon},
        {"se/Effect_DoorNobbOpen", ClipKind::Effect, door_knob_open},
        {"se/Effect_CapsuleOpen", ClipKind::Effect, capsule_open},
        {"se/Effect_BookOpen", ClipKind::Effect, book_open},
        {"se/Effect_WoodDoorOpen", ClipKind::Effect, wood_door_open},
        {"se/Effect_PutObject", ClipKind::Effect, put_object},
        {"se/Effect_SmartSoundObj", ClipKind::Effect, smart_sound},
        {"se/Effect_QuizOK", ClipKind::Effect, quiz_ok},
        {"se/Effect_QuizNG", ClipKind::Effect, quiz_ng},
        {"se/Effect_ApplyStart", ClipKind::Effect, apply_start},
        {"se/Effect_ApplyFone", ClipKind::Effect, apply_fone},
        {"se/Effect_Water", ClipKind::Effect, water},
        {"se/Effect_DoorOpen", ClipKind::Effect, door_open},
        {"se/Effect_GameClear", ClipKind::Effect, game_clear},
        {"se/Effect_ExitMatrix", ClipKind::Effect, exit_matrix},
        {"se/Effect_CanOpen", ClipKind::Effect, can_open},
        {"se/Effect_DoorNobbRock", ClipKind::Effect, door_knob_rock},
        {"se/Effect_DigitalSwipe", ClipKind::Effect, digital_swipe},
        {"se/Effect_PaperCut", ClipKind::Effect, paper_cut},
        // Stage 2 (its door, item, can and clear sounds are Stage 1's)
        {"se/Effect_FootStep", ClipKind::Effect, footstep_facility},
        {"se/Effect_Answer_OK", ClipKind::Effect, answer_ok},
        {"se/Effect_Answer_NG", ClipKind::Effect, answer_ng},
        {"se/Effect_ItemSel", ClipKind::Effect, item_sel},
        {"se/Effect_DriverRot", ClipKind::Effect, driver_rot},
        {"se/Effect_AirLock", ClipKind::Effect, air_lock},
        {"se/Effect_SelectClick", ClipKind::Effect, select_click},
        {"se/Effect_Kacha", ClipKind::Effect, kacha},
        {"se/Effect_Shuin", ClipKind::Effect, shuin},
        {"se/Effect_Buon", ClipKind::Effect, buon_stage},
        {"se/Effect_FoneSound", ClipKind::Effect, fone_sound},
        {"se/Effect_DegitalButton", ClipKind::Effect, digital_button_stage},
        {"se/Effect_Pushu", ClipKind::Effect, pushu},
        {"se/Effect_Button", ClipKind::Effect, push_button},
        // Stage 3 (its ending music is with the music)
        {"se/Effect_FootPrint_Sand", ClipKind::Effect, footprint_sand},
        {"se/Effect_Kacha2", ClipKind::Effect, kacha2},
        {"se/Effect_Stone", ClipKind::Effect, stone},
        {"se/Effect_Bulb", ClipKind::Effect, valve},
        {"se/Effect_Battery", ClipKind::Effect, battery},
        {"se/Effect_Pipo", ClipKind::Effect, pipo},
        {"se/Effect_Dosa", ClipKind::Effect, dosa},
        {"se/Effect_LightUp", ClipKind::Effect, light_up_island},
        {"se/Effect_Boat", ClipKind::Effect, boat},
        {"se/Effect_InWater", ClipKind::Effect, in_water},
        {"se/Effect_Gun", ClipKind::Effect, harpoon},
        {"se/Effect_Hashigo", ClipKind::Effect, ladder},
        {"se/Effect_Teron", ClipKind::Effect, teron},
        {"se/Effect_DegitalSwitch", ClipKind::Effect, digital_switch},
        {"se/Effect_Goal", ClipKind::Effect, goal},
        {"se/Effect_WoodDoor", ClipKind::Effect, wood_door_box},
        {"se/Effect_Picha", ClipKind::Effect, picha},
        // The remote room (its factory loop is with the music)
        {"se/Robot_FootStep", ClipKind::Effect, robot_footstep},
        {"se/Sound_BuonStart", ClipKind::Effect, buon_start},
        {"se/Sound_LenzMove", ClipKind::Effect, lens_move},
        {"se/Sound_DegitalButton", ClipKind::Effect, digital_button_remote},
        {"se/Sound_DegitalClear", ClipKind::Effect, digital_clear},
        {"se/Sound_DegitalAlart", ClipKind::Effect, degital_alart},
        {"se/Sound_LightUp", ClipKind::Effect, light_up_remote},
        {"se/Sound_PanelDial", ClipKind::Effect, panel_dial},
        {"se/Sound_PanelLebber", ClipKind::Effect, panel_lever},
        {"se/Sound_Beep", ClipKind::Effect, beep},
        {"se/Sound_Reel", ClipKind::Effect, reel},
        {"se/Sound_Heart", ClipKind::Effect, heart},
        // Title and opening
        {"se/Button", ClipKind::Effect, title_button},
        {"se/Birds", ClipKind::Effect, birds},
        // The clue album's camera, in every stage
        {"se/Effect_Shutter", ClipKind::Effect, shutter},
    };
}

}  // namespace soundgen
