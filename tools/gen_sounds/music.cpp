// Recipes for the music and ambience: the title and opening themes, one loop per stage,
// the island's sea, the robot room's factory and the ending piece.

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "catalogue.h"
#include "instruments.h"
#include "synth.h"

namespace soundgen {
namespace {

// Renders the looping music and ambience and the one-off ending, and hands the recipes to the
// catalogue by name and kind. A looping recipe makes a LoopBuilder, places its notes and single
// sounds inside each_pass with the given offset added to their start times, then adds any
// continuous hum or noise over the whole buffer and returns finish(). Continuous layers take their
// frequencies from loop_frequency and their noise from PeriodicNoise, so that they join up at the
// seam. Random generators have fixed seeds, so a run repeats the same noise. The ending uses a
// plain Track with spare time for its tail.
constexpr int kRate = kMusicRate;

// A note in a bar-and-beat score.
struct Note {
    // Absolute, not per bar: recipes turn it into seconds as beat * spb and, in a loop, add the
    // pass offset.
    double beat;    // from the start of the piece
    double length;  // in beats
    double midi;
    double vel;
};

using Chord = std::vector<double>;

// Notes written bar by bar: {bar, beat in bar, length, midi}.
std::vector<Note> melody(std::initializer_list<std::array<double, 4>> notes, double vel, int beats_per_bar = 4) {
    // Turns bar and beat into one beat count and gives all the notes the same velocity. In
    // four-beat bars {4, 2.5, 0.5, 79} becomes beat 4 * 4 + 2.5 = 18.5, which at 0.5 s per beat
    // starts at 9.25 s. Bars count from 0.
    std::vector<Note> out;
    for (const auto& n : notes) out.push_back({n[0] * beats_per_bar + n[1], n[2], n[3], vel});
    return out;
}

// Sine partials of a small high bell with a soft attack, for the cold arpeggio.
void glass_bell(Track& tr, double at, double midi, double vel) {
    // The hold of 1e9 means the note is never released early; it lasts six times the longest
    // decay, 6 * 0.5 = 3 s. The 4 ms attack, against the 1 ms default of partials, is what softens
    // the onset.
    partials(tr, at, midi_hz(midi), {{1.0, 1.0, 0.5}, {2.0, 0.2, 0.15}, {4.0, 0.08, 0.06}}, 0.25 * vel, 1e9, 0.08, 0.004);
}

// ----- title ----------------------------------------------------------------------------

Track title() {
    // A minor, 96 BPM, twelve bars: an electric piano rolls over a pad, a music-box tune
    // comes in at the fifth bar, and the last bar's E leads back to the first A minor.
    constexpr double spb = 60.0 / 96.0;
    // Twelve bars of four 0.625 s beats make 30 s. The chord and root tables below are indexed by
    // bar, so a change of length has to reach them and the bar loop too.
    LoopBuilder loop(12 * 4 * spb, kRate);
    // One chord per bar. The arpeggio reads c[0] to c[2], so each chord needs at least three
    // notes.
    const std::vector<Chord> chords{{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60},
                                    {57, 62, 65}, {56, 59, 64}, {53, 57, 60}, {55, 59, 62}, {57, 62, 65}, {56, 59, 64}};
    const double roots[] = {45, 41, 48, 43, 45, 41, 38, 40, 41, 43, 38, 40};
    // Bars count from 0, so bar 4 is the fifth: the tune enters at beat 16, 10 s into the loop.
    const auto tune = melody({{4, 0, 1, 76},   {4, 1, 1, 81},   {4, 2, 1, 83},   {4, 3, 1, 84},   {5, 0, 2, 81},
                              {5, 2, 2, 77},   {6, 0, 1, 77},   {6, 1, 1, 76},   {6, 2, 1, 74},   {6, 3, 1, 77},
                              {7, 0, 3, 76},   {7, 3, 1, 80},   {8, 0, 1.5, 81}, {8, 1.5, 0.5, 84}, {8, 2, 1, 81},
                              {8, 3, 1, 77},   {9, 0, 1.5, 79}, {9, 1.5, 0.5, 83}, {9, 2, 2, 86}, {10, 0, 1, 84},
                              {10, 1, 1, 81},  {10, 2, 1, 77},  {10, 3, 1, 74},  {11, 0, 2, 83},  {11, 2, 1, 80},
                              {11, 3, 1, 76}},
                             0.8);
    loop.each_pass([&](double offset) {
        Track& tr = loop.buffer();
        // Seeded inside the lambda so that each pass draws the same shaker noise. A generator
        // declared outside would carry on from the previous pass, and the passes would no longer
        // match.
        Rng rng(11);
        for (int bar = 0; bar < 12; ++bar) {
            const double bar_at = offset + bar * 4 * spb;
            // The pad is held for the full bar and then takes 1 s to release, so it overlaps the
            // next chord's 0.6 s attack and the change has no gap.
            for (double n : chords[bar]) pad(tr, bar_at, n, 4 * spb, 0.5, 0.8, 0.6, 1.0);
            bass(tr, bar_at, roots[bar], 1.8 * spb, 0.6);
            bass(tr, bar_at + 2 * spb, roots[bar], 1.8 * spb, 0.5);
            const Chord& c = chords[bar];
            // The order zigzags through the chord over two octaves. The notes are written an
            // octave high and lowered by 12 when played: for {57, 60, 64} the piano sounds 57, 64,
            // 60, 69, 64, 72, 69, 60.
            const double arp[] = {c[0] + 12, c[2] + 12, c[1] + 12, c[0] + 24, c[2] + 12, c[1] + 24, c[0] + 24, c[1] + 12};
            for (int i = 0; i < 8; ++i)
                electric_piano(tr, bar_at + i * 0.5 * spb, arp[i] - 12, 0.45 * spb, i % 2 == 0 ? 0.45 : 0.35);
            // The shaker waits for the third bar and falls halfway between the beats, at 0.5, 1.5,
            // 2.5 and 3.5.
            if (bar >= 2)
                for (int i = 0; i < 4; ++i) shaker(tr, bar_at + (i + 0.5) * spb, 0.25, rng);
        }
        for (const Note& n : tune) {
            // The written length acts as the celesta's hold, followed by its 0.3 s release. The
            // quiet glockenspiel an octave up ignores the length and rings for its default time.
            celesta(tr, offset + n.beat * spb, n.midi, n.vel, n.length * spb);
            glockenspiel(tr, offset + n.beat * spb, n.midi + 12, 0.12);
        }
    });
    // Reverb is applied once, after the passes are in the buffer and before finish(), so that its
    // tail is part of what finish() turns into the loop.
    reverb(loop.buffer(), 0.3, 0.7, 0.5);
    return loop.finish();
}

// ----- opening --------------------------------------------------------------------------

Track opening() {
    // Waking up: eight slow bars of major sevenths, a pad breathing under a celesta that
    // climbs and falls, and a high bell every other bar.
    constexpr double spb = 60.0 / 80.0;
    // Eight bars of four 0.75 s beats make 24 s.
    LoopBuilder loop(8 * 4 * spb, kRate);
    // Each chord must have exactly the four notes the celesta steps through, one per beat.
    const std::vector<Chord> chords{{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59},
                                    {53, 57, 60, 64}, {55, 59, 62, 64}, {57, 60, 64, 67}, {55, 60, 62, 67}};
    const double roots[] = {41, 40, 38, 36, 41, 43, 45, 43};
    const double bells[] = {88, 86, 84, 83};
    loop.each_pass([&](double offset) {
        Track& tr = loop.buffer();
        for (int bar = 0; bar < 8; ++bar) {
            const double bar_at = offset + bar * 4 * spb;
            for (double n : chords[bar]) pad(tr, bar_at, n, 4 * spb, 0.45, 0.6, 1.0, 1.6);
            bass(tr, bar_at, roots[bar], 3.8 * spb, 0.35);
            for (int i = 0; i < 4; ++i) {
                // Even bars climb and odd bars fall. Bar 1, {52, 55, 59, 62}, is read as steps 3,
                // 2, 1, 0 and sounds 74, 71, 67, 64 after the octave is added.
                const int step = bar % 2 == 0 ? i : 3 - i;
                celesta(tr, bar_at + i * spb, chords[bar][step] + 12, 0.5);
            }
            // Only bars 0, 2, 4 and 6 have a bell, so bar / 2 runs from 0 to 3 and four entries in
            // bells are enough.
            if (bar % 2 == 0) glockenspiel(tr, bar_at + 2 * spb, bells[bar / 2], 0.35);
        }
    });
    reverb(loop.buffer(), 0.4, 0.8, 0.5);
    return loop.finish();
}

// ----- stage 1: the apartment -----------------------------------------------------------

Track stage1() {
    // D minor at 60 BPM: a clock ticks in the quiet room over a low drone, a pad moves
    // Dm-Bb-A-Gm-A, and a few piano notes fall with the leading tone left hanging.
    constexpr double spb = 1.0;
    // At one second per beat, eight bars of four beats make 32 s.
    LoopBuilder loop(8 * 4 * spb, kRate);
    const std::vector<Chord> chords{{50, 53, 57}, {50, 53, 57}, {46, 50, 53}, {45, 49, 52},
                                    {43, 46, 50}, {43, 46, 50}, {45, 49, 52}, {45, 50, 52}};
    const auto motif = melody({{0, 0, 1.5, 74}, {0, 1.5, 1.5, 69}, {1, 0, 2, 77}, {1, 2, 2, 76}, {2, 0, 1.5, 74},
                               {2, 1.5, 1.5, 70}, {3, 0, 2, 73}, {3, 2, 2, 76}, {4, 0, 1.5, 74}, {4, 1.5, 1.5, 69},
                               {5, 0, 1, 77}, {5, 1, 1, 79}, {5, 2, 2, 76}, {6, 0, 2, 74}, {6, 2, 2, 73}, {7, 2, 2, 69}},
                              0.4);
    loop.each_pass([&](double offset) {
        Track& tr = loop.buffer();
        Rng rng(21);
        // Even beats tick and odd beats tock. The beat count is even, so the last beat is a tock
        // and the alternation carries on across the seam.
        for (int beat = 0; beat < 32; ++beat) clock_tick(tr, offset + beat * spb, beat % 2 == 0, 0.3, rng);
        for (int bar = 0; bar < 8; ++bar)
            for (double n : chords[bar]) pad(tr, offset + bar * 4 * spb, n, 4 * spb, 0.4, 0.5, 1.2, 1.5);
        // One low note per two bars, so four entries span the eight bars. Each is held for 7.5 s
        // and released over 0.25 s, ending just before the next at 8 s.
        const double low_roots[] = {38, 34, 31, 33};
        for (int i = 0; i < 4; ++i) piano(tr, offset + i * 8 * spb, low_roots[i], 7.5 * spb, 0.5, rng);
        for (const Note& n : motif) piano(tr, offset + n.beat * spb, n.midi, n.length * spb, n.vel, rng);
    });
    // The room's drone: D and A, breathing once every sixteen seconds.
    Track& tr = loop.buffer();
    // One breath in 16 s fits the 32 s loop twice. The swell moves between 0.4 and 1.0, so the
    // drone never falls silent.
    const double breath = loop.loop_frequency(1.0 / 16.0);
    // Pitches go through loop_frequency because a tuned note rarely fits the loop by itself: D at
    // about 73.42 Hz makes some 2349.3 cycles in 32 s and would jump in phase at the seam.
    SineOsc d2(loop.loop_frequency(midi_hz(38)), kRate), a2(loop.loop_frequency(midi_hz(45)), kRate),
        d3(loop.loop_frequency(midi_hz(50)), kRate, 0.3);
    // The drone is added once across the whole buffer, outside each_pass, since adding it in every
    // pass would stack it on itself. It goes in before the reverb so that it sits in the same room
    // as the notes.
    add(tr, 0.0, tr.seconds(), [&](double t) {
        const double swell = 0.7 + 0.3 * std::sin(kTwoPi * breath * t);
        return 0.05 * swell * (d2.next() + 0.7 * a2.next() + 0.3 * d3.next());
    });
    reverb(tr, 0.35, 0.75, 0.5);
    return loop.finish();
}

// ----- stage 2: the facility ------------------------------------------------------------

Track stage2() {
    // E minor at 120 BPM: a glassy pad, a bell arpeggio with a dotted echo, a pulsing
    // bass, all over the facility's ventilation and mains hum.
    constexpr double spb = 0.5;
    // Sixteen bars of four 0.5 s beats make 32 s, handled below as eight sections of two bars, 4 s
    // each. Chords and roots are indexed by section, not by bar.
    LoopBuilder loop(16 * 4 * spb, kRate);
    const std::vector<Chord> chords{{52, 55, 59}, {48, 52, 55, 59}, {57, 60, 64}, {47, 52, 54, 57},
                                    {52, 55, 59}, {48, 52, 55},     {50, 54, 57}, {47, 51, 54}};
    const double roots[] = {40, 36, 33, 35, 40, 36, 38, 35};
    // The arpeggio gets its own track so that the echo touches nothing else. It is as long as the
    // loop's buffer, so a pass offset means the same time in both.
    Track arp_bus(loop.buffer().seconds(), kRate);
    loop.each_pass([&](double offset) {
        Track& tr = loop.buffer();
        for (int section = 0; section < 8; ++section) {
            const double at = offset + section * 8 * spb;
            const Chord& c = chords[section];
            for (double n : c) glass_pad(tr, at, n, 8 * spb, 0.45);
            // Only the first three notes of a chord are used here, so the four-note chords are
            // heard in full in the pad alone. The eight tones are played twice per section, in
            // eighth notes.
            const double tones[] = {c[0] + 12, c[1] + 12, c[2] + 12, c[0] + 24, c[2] + 12, c[1] + 24, c[0] + 24, c[2] + 12};
            // Layers enter by section: arpeggio at 4 s, bass at 8 s, soft thumps at 16 s. When the
            // loop restarts they all drop out again and leave the pad alone.
            if (section >= 1)
                for (int i = 0; i < 16; ++i) glass_bell(arp_bus, at + i * 0.5 * spb, tones[i % 8], i % 4 == 0 ? 0.8 : 0.5);
            if (section >= 2)
                for (int i = 0; i < 16; ++i) bass(tr, at + i * 0.5 * spb, roots[section], 0.35 * spb, i % 2 == 0 ? 0.45 : 0.3);
            if (section >= 4)
                for (int i = 0; i < 4; ++i) thump(tr, at + i * 2 * spb, 70, 50, 0.01, 0.12, 0.12, 1.2);
            // Odd sections end with a high note on their seventh beat: 95 in sections 1 and 5, 100
            // in sections 3 and 7.
            if (section % 2 == 1) glockenspiel(tr, at + 6 * spb, section % 4 == 1 ? 95 : 100, 0.3);
        }
    });
    // The delay is three quarters of a beat, 0.375 s, so repeats of the eighth notes, 0.25 s
    // apart, fall between them. The echo has to run before the bus is mixed into the main track.
    echo(arp_bus, 0.75 * spb, 0.35, 0.35, 3000);
    Track& tr = loop.buffer();
    tr.mix(arp_bus, 0.0);
    // Ventilation and hum, periodic in the loop so the seam is silent.
    PeriodicNoise air(loop.period(), 22);
    Svf vent;
    const double sway = loop.loop_frequency(1.0 / 8.0);
    SineOsc hum100(loop.loop_frequency(100.0), kRate), hum200(loop.loop_frequency(200.0), kRate);
    // Counts samples, for both the noise position and the filter updates. The lambda must
    // therefore run once per sample, in order.
    std::size_t i = 0;
    add(tr, 0.0, tr.seconds(), [&](double t) {
        // The cutoff sways between 330 and 570 Hz. It is recomputed every 32 samples to save work,
        // and the test passes at sample 0, so the filter is set before its first use.
        if (i % 32 == 0) vent.set(kRate, 450.0 + 120.0 * std::sin(kTwoPi * sway * t), 0.7);
        const double v = vent.process(air.at(i++)).low;
        return 0.12 * v + 0.012 * hum100.next() + 0.006 * hum200.next();
    });
    reverb(tr, 0.35, 0.8, 0.3);
    return loop.finish();
}

// ----- stage 3: the island --------------------------------------------------------------

Track stage3() {
    // C major at 120 BPM: a strummed ukulele, a round bass, a shaker and small bongos; the
    // marimba sings from the fifth bar.
    constexpr double spb = 0.5;
    // Sixteen bars of four 0.5 s beats make 32 s, with one chord and one root per bar.
    LoopBuilder loop(16 * 4 * spb, kRate);
    // Notes are in string order, not in order of pitch: the first string of a ukulele is tuned
    // above the second, hence 67 before 60. Sorting them would change the sound of the strum.
    const Chord C{67, 60, 64, 72}, Am{69, 60, 64, 69}, F{69, 60, 65, 69}, G{67, 62, 67, 71}, Dm{69, 62, 65, 69},
        Em{67, 64, 67, 71}, G7{67, 62, 65, 71};
    const std::vector<Chord> chords{C, Am, F, G, C, Am, Dm, G, F, G, Em, Am, Dm, G, C, G7};
    const double roots[] = {48, 45, 41, 43, 48, 45, 38, 43, 41, 43, 40, 45, 38, 43, 48, 43};
    const auto tune = melody({{4, 0, 1, 76},    {4, 1, 1, 79},    {4, 2, 0.5, 81},  {4, 2.5, 0.5, 79}, {4, 3, 1, 76},
                              {5, 0, 1, 72},    {5, 1, 1, 76},    {5, 2, 2, 74},    {6, 0, 0.5, 77},   {6, 0.5, 0.5, 76},
                              {6, 1, 1, 74},    {6, 2, 1, 69},    {6, 3, 1, 74},    {7, 0, 1.5, 74},   {7, 1.5, 0.5, 76},
                              {7, 2, 2, 79},    {8, 0, 1, 81},    {8, 1, 1, 79},    {8, 2, 1, 77},     {8, 3, 1, 81},
                              {9, 0, 1.5, 79},  {9, 1.5, 0.5, 77}, {9, 2, 2, 74},   {10, 0, 1, 76},    {10, 1, 1, 79},
                              {10, 2, 1, 83},   {10, 3, 1, 79},   {11, 0, 2, 81},   {11, 2, 1, 84},    {11, 3, 1, 83},
                              {12, 0, 1, 81},   {12, 1, 1, 77},   {12, 2, 1, 74},   {12, 3, 1, 77},    {13, 0, 1, 79},
                              {13, 1, 1, 74},   {13, 2, 2, 71},   {14, 0, 1, 72},   {14, 1, 1, 76},    {14, 2, 1, 79},
                              {14, 3, 1, 84},   {15, 0, 1, 83},   {15, 1, 1, 79},   {15, 2, 1, 77},    {15, 3, 1, 74}},
                             0.8);
    loop.each_pass([&](double offset) {
        Track& tr = loop.buffer();
        // Plucks, shaker and marimba share this generator, so adding or moving one of those calls
        // changes the noise of the ones after it, though equally in each pass.
        Rng rng(31);
        struct Stroke {
            double beat;
            bool down;
        };
        // Three downstrokes and three upstrokes per bar. Beats 2 and 4 of the pattern's offbeats
        // are left to the other instruments, and beat 2 itself has no stroke.
        const Stroke strum[] = {{0, true}, {1, true}, {1.5, false}, {2.5, false}, {3, true}, {3.5, false}};
        for (int bar = 0; bar < 16; ++bar) {
            const double bar_at = offset + bar * 4 * spb;
            const Chord& c = chords[bar];
            for (const Stroke& s : strum)
                for (int k = 0; k < 4; ++k) {
                    // Upstrokes take the strings in reverse. Strings start 11 ms apart, so the
                    // last one sounds 33 ms after the first and the chord is heard as a strum.
                    const int string = s.down ? k : 3 - k;
                    pluck(tr, bar_at + s.beat * spb + 0.011 * k, c[string], s.down ? 0.55 : 0.35, rng, 0.48 * spb * 2);
                }
            // Root, fifth (+7) on the third beat, then a short octave (+12) on the last half beat
            // that leads into the next bar.
            bass(tr, bar_at, roots[bar], 0.9 * spb, 0.7);
            bass(tr, bar_at + 2 * spb, roots[bar] + 7, 0.9 * spb, 0.55);
            bass(tr, bar_at + 3.5 * spb, roots[bar] + 12, 0.4 * spb, 0.4);
            for (int i = 0; i < 8; ++i) shaker(tr, bar_at + i * 0.5 * spb, i % 2 == 1 ? 0.45 : 0.25, rng, 0.03);
            if (bar >= 4) {
                thump(tr, bar_at + 1.5 * spb, 300, 220, 0.008, 0.07, 0.1, 1.0);
                thump(tr, bar_at + 3.0 * spb, 230, 170, 0.008, 0.09, 0.12, 1.0);
            }
        }
        // The marimba takes no duration, so the written lengths serve only to document the tune;
        // notes ring for a time set by their pitch.
        for (const Note& n : tune) marimba(tr, offset + n.beat * spb, n.midi, n.vel, rng);
    });
    reverb(loop.buffer(), 0.18, 0.5, 0.5);
    return loop.finish();
}

// ----- stage 3: the sea -----------------------------------------------------------------

// One wave: the swell rises dark, breaks bright, and washes back as fizzing foam.
void wave(Track& tr, double at, double length, Rng& rng, double strength) {
    // Both filters are fed the same noise sample: the low-passed part makes the body of the swell
    // and the high-passed part the foam.
    Svf body, foam;
    foam.set(kRate, 3500, 0.7);
    // The crest comes at 40% of the length, 3 s into a 7.5 s wave. The body's cutoff climbs from
    // 250 to 2800 Hz up to that point and sinks to 500 Hz over the remaining 60%.
    const double crest = 0.4 * length;
    int counter = 0;
    add(tr, at, length, [&](double t) {
        const double rise = smoothstep(t / crest);
        const double wash = t < crest ? 1.0 : std::exp(-(t - crest) / (0.25 * length));
        const double cutoff = t < crest ? glide(250, 2800, t / crest) : glide(2800, 500, (t - crest) / (0.6 * length));
        if (counter++ % 32 == 0) body.set(kRate, cutoff, 0.6);
        const double n = rng.bipolar();
        // The foam starts as the crest tips over, within a few tenths of a second.
        const double fizz = smoothstep((t - crest) / 0.4) * wash * (0.5 + 0.5 * rng.uniform());
        // The wash has only decayed to exp(-2.4), about 9%, by the end of the wave, so this fade
        // over the last fifth takes it to zero without a step.
        const double fade_out = 1.0 - smoothstep((t - 0.8 * length) / (0.2 * length));
        return strength * fade_out * (0.6 * rise * wash * body.process(n).low + 0.12 * fizz * foam.process(n).high);
    });
}

// Three waves over steady wind and rumble, with no reverb. The loop is 24 s long so that the slow
// modulations, with periods of 24, 12, 8 and 6 s, fit it 1, 2, 3 and 4 times.
Track stage3_ambience() {
    constexpr double kSeconds = 24.0;
    LoopBuilder loop(kSeconds, kRate);
    loop.each_pass([&](double offset) {
        Track& tr = loop.buffer();
        // The waves run from 0.5 to 8.0 s, 8.2 to 16.2 s and 16.1 to 23.9 s, so none crosses the
        // seam. Keep this in mind when changing a start or a length.
        const double starts[] = {0.5, 8.2, 16.1}, lengths[] = {7.5, 8.0, 7.8}, strengths[] = {1.0, 0.8, 0.9};
        for (int i = 0; i < 3; ++i) {
            // Each wave has its own seed, so changing the length of one leaves the noise of the
            // others as it was.
            Rng rng(3300 + i);
            wave(tr, offset + starts[i], lengths[i], rng, strengths[i]);
        }
    });
    // Wind in gusts and the sea's low rumble run through the whole loop; every modulation
    // repeats within it.
    Track& tr = loop.buffer();
    PeriodicNoise noise(loop.period(), 34);
    // Wind and rumble read the same noise half a loop apart, 12 s, so they do not move together.
    // The index i + half runs past the period and relies on the noise repeating.
    const std::size_t half = loop.period() / 2;
    Svf wind, rumble;
    rumble.set(kRate, 150, 0.7);
    const double f24 = loop.loop_frequency(1.0 / 24.0), f12 = loop.loop_frequency(1.0 / 12.0),
                 f8 = loop.loop_frequency(1.0 / 8.0), f6 = loop.loop_frequency(1.0 / 6.0);
    std::size_t i = 0;
    add(tr, 0.0, tr.seconds(), [&](double t) {
        if (i % 32 == 0)
            wind.set(kRate, 550.0 + 250.0 * std::sin(kTwoPi * f24 * t) + 120.0 * std::sin(kTwoPi * f8 * t + 1.0), 1.2);
        // The two sines can take away at most 0.3 + 0.2, so the gust stays between 0 and 1 and
        // never turns negative.
        const double gust = 0.5 + 0.3 * std::sin(kTwoPi * f12 * t + 0.5) + 0.2 * std::sin(kTwoPi * f6 * t + 2.0);
        const double w = wind.process(noise.at(i)).band;
        const double r = rumble.process(noise.at(i + half)).low;
        ++i;
        return 0.25 * gust * w + 0.5 * r;
    });
    return loop.finish();
}

// ----- the remote room: the factory -----------------------------------------------------

Track factory() {
    // A machine hall: mains hum, a rattling conveyor, a distant motor, and a press that
    // hisses and slams every two seconds, the heavy strokes alternating with light ones.
    LoopBuilder loop(8.0, kRate);
    // Offsets matter most for the slams: a strike lasts seven times its longest decay, 2.8 s here,
    // so the one at 6.35 s rings until 9.15 s, beyond the 8 s loop.
    loop.each_pass([&](double offset) {
        Track& tr = loop.buffer();
        Rng rng(41);
        for (int i = 0; i < 4; ++i) {
            const double at = offset + 2.0 * i;
            // Scales both level and pitch: the light stroke's lowest mode is 140 * 0.8 = 112 Hz,
            // and its gain is 0.4 instead of 0.5.
            const double v = i % 2 == 0 ? 1.0 : 0.8;
            noise_band(tr, at, 0.6, rng, 2500, 1800, 1.0, [](double t) { return perc(t, 0.02, 0.2); }, 0.25);
            strike(tr, at + 0.35, {{140 * v, 0.4, 1.0}, {380 * v, 0.3, 0.7}, {910 * v, 0.2, 0.5}, {1700 * v, 0.12, 0.3},
                                   {2900 * v, 0.06, 0.2}},
                   0.5 * v, 1.0, rng, 0.3);
            thump(tr, at + 0.35, 90, 60, 0.01, 0.08, 0.5 * v, 2.0);
        }
        // Small metallic clicks at uneven times, to break up the regular two-second press.
        for (double at : {1.0, 3.5, 5.0, 7.25})
            strike(tr, offset + at, {{3400, 0.015, 1.0}, {5300, 0.01, 0.6}}, 0.12, 0.08, rng, 0.6);
    });
    Track& tr = loop.buffer();
    PeriodicNoise noise(loop.period(), 42);
    // The conveyor reads the noise a third of a loop away from the air, so the two layers do not
    // share the same samples at the same moment.
    const std::size_t third = loop.period() / 3;
    Osc mains(kRate);
    Svf hum_lp, vent, rattle;
    hum_lp.set(kRate, 400, 0.7);
    vent.set(kRate, 800, 0.7);
    rattle.set(kRate, 2200, 2.0);
    const double f50 = loop.loop_frequency(50.0), belt = loop.loop_frequency(12.0),
                 drift = loop.loop_frequency(1.0 / 8.0);
    SineOsc motor(loop.loop_frequency(420.0), kRate), hum100(loop.loop_frequency(100.0), kRate);
    std::size_t i = 0;
    add(tr, 0.0, tr.seconds(), [&](double t) {
        const double hum = hum_lp.process(mains.saw(f50)).low + 0.5 * hum100.next();
        // The fourth power narrows the sine into short bursts, twelve a second: its midpoint of
        // 0.5 drops to 0.0625 while the peak stays at 1.
        const double clatter = std::pow(0.5 + 0.5 * std::sin(kTwoPi * belt * t), 4.0);
        const double conveyor = clatter * rattle.process(noise.at(i + third)).band;
        const double air = vent.process(noise.at(i)).low;
        const double whine = (0.6 + 0.4 * std::sin(kTwoPi * drift * t)) * motor.next();
        ++i;
        return 0.12 * hum + 0.3 * conveyor + 0.15 * air + 0.02 * whine;
    });
    reverb(tr, 0.35, 0.85, 0.4);
    return loop.finish();
}

// ----- the ending -----------------------------------------------------------------------

Track game_end() {
    // Warm and resolving, 84 BPM: piano over strings through F-G-Em-Am-Dm-G-Em/A7-Dm-Gsus-G,
    // landing on a long C major chord with bells.
    constexpr double spb = 60.0 / 84.0;
    // Ten bars take about 28.6 s, and 4 s are added for the tail. The last strings start at 25.7 s
    // and fade out by about 31.8 s, inside the track.
    const double total = 10 * 4 * spb + 4.0;
    Track tr(total, kRate);
    Rng rng(51);
    struct Harmony {
        double beat, length;
        Chord notes;
        double root;
    };
    // Beats are absolute, and each entry starts where the previous one ends. Changing a length
    // means moving the entries after it, and the tune with them.
    const std::vector<Harmony> harmony{
        {0, 4, {53, 57, 60}, 41},  {4, 4, {55, 59, 62}, 43},  {8, 4, {52, 55, 59}, 40},  {12, 4, {57, 60, 64}, 45},
        {16, 4, {50, 53, 57}, 38}, {20, 4, {55, 59, 62}, 43}, {24, 2, {52, 55, 59}, 40}, {26, 2, {57, 61, 64, 67}, 45},
        {28, 4, {50, 53, 57}, 38}, {32, 2, {55, 60, 62}, 43}, {34, 2, {55, 59, 62}, 43}, {36, 6, {48, 52, 55, 60}, 36}};
    const auto tune = melody({{0, 0, 1, 69},   {0, 1, 1, 72},   {0, 2, 1.5, 77}, {0, 3.5, 0.5, 76}, {1, 0, 2, 74},
                              {1, 2, 1, 71},   {1, 3, 1, 67},   {2, 0, 1, 67},   {2, 1, 1, 71},     {2, 2, 1.5, 76},
                              {2, 3.5, 0.5, 74}, {3, 0, 3, 72}, {3, 3, 1, 69},   {4, 0, 1, 77},     {4, 1, 1, 76},
                              {4, 2, 1, 74},   {4, 3, 1, 81},   {5, 0, 2, 79},   {5, 2, 1, 77},     {5, 3, 1, 74},
                              {6, 0, 2, 76},   {6, 2, 1, 73},   {6, 3, 1, 76},   {7, 0, 1.5, 77},   {7, 1.5, 0.5, 76},
                              {7, 2, 2, 74},   {8, 0, 2, 74},   {8, 2, 2, 71},   {9, 0, 5, 72}},
                             0.6);
    for (const Harmony& h : harmony) {
        const double at = h.beat * spb;
        // Compares addresses, which works because h is a reference into the vector; with a copy it
        // would never be true. The last chord takes its durations from the constants below, not
        // from its own length.
        const bool last = &h == &harmony.back();
        for (double n : h.notes) strings(tr, at, n, (last ? 5.0 : h.length) * spb, 0.5, 0.5, last ? 2.5 : 0.8);
        bass(tr, at, h.root, (last ? 4.0 : h.length * 0.95) * spb, 0.5);
        if (!last) {
            // Broken chords in eighths, low in the piano.
            const double pattern[] = {h.root + 12, h.notes[1], h.notes[2], h.notes[1] + 12};
            for (int i = 0; i < int(h.length * 2); ++i)
                piano(tr, at + i * 0.5 * spb, pattern[i % 4], 0.6 * spb, 0.28, rng);
        }
    }
    for (const Note& n : tune) piano(tr, n.beat * spb, n.midi, n.length * spb, n.vel, rng);
    // The final chord, rolled, and bells above it.
    const double last_at = 36 * spb;
    // The chord opens upwards with 60 ms between notes, 0.3 s in all, under the tune's last note,
    // which starts on the same beat.
    const double roll[] = {36, 43, 48, 52, 55, 60};
    for (int i = 0; i < 6; ++i) piano(tr, last_at + 0.06 * i, roll[i], 5.0, 0.4, rng);
    const double chime[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) glockenspiel(tr, last_at + 2 * spb + 0.25 * i, chime[i], 0.35);
    reverb(tr, 0.3, 0.75, 0.5);
    // The piece plays once, so the track is returned as it is, with no finish() to join its ends.
    return tr;
}

}  // namespace

// The recipe functions are passed, not called, so nothing is rendered here. The kind must match
// how a recipe is built: Loop for those that return finish(), Piece for the plain track. The
// name's prefix picks the output folder, which is why the factory loop can sit under se.
std::vector<ClipRecipe> music_recipes() {
    return {
        {"bgm/title", ClipKind::Loop, title},
        {"bgm/opening", ClipKind::Loop, opening},
        {"bgm/stage1", ClipKind::Loop, stage1},
        {"bgm/stage2", ClipKind::Loop, stage2},
        {"bgm/stage3", ClipKind::Loop, stage3},
        {"bgm/stage3_amb", ClipKind::Loop, stage3_ambience},
        {"se/Sound_Factory", ClipKind::Loop, factory},
        {"se/Effect_GameEnd", ClipKind::Piece, game_end},
    };
}

}  // namespace soundgen
