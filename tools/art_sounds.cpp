/*
 * Synthesises the game's audio at build time: one looping stereo piece of music, written from
 * fixed seeds and note rules and encoded as Ogg Vorbis, and seven short mono effects encoded as
 * 16-bit WAV. Compose calls the voice functions (Pluck, Flute, Pad, Bass), which all add into one
 * LoopBuffer whose writes wrap past its end; it then runs Reverb on each channel and normalises
 * the result. MakeSounds encodes the music at falling quality until it fits the first size in
 * kSoundEntries. It then builds each effect in an Effect buffer, fades its end and appends it. The
 * returned list must keep the order of kSoundEntries, because each entry's size is checked against
 * the item at the same index.
 */
#include "tools/art_sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "foundation/archive_layout.h"
#include "tools/art_canvas.h"

namespace ruvo::art {

namespace {

constexpr double kPi = std::numbers::pi;

// Equal temperament with MIDI note 69 at 440 Hz and twelve notes to the octave: note 81 gives 880
// Hz and note 74 gives about 587.3 Hz.
double Frequency(int midi_note) { return 440.0 * std::pow(2.0, (midi_note - 69) / 12.0); }

// A mono or stereo buffer whose notes wrap around its end, so the piece loops without a seam.
class LoopBuffer {
public:
    LoopBuffer(int rate, std::size_t length) : rate_(rate), left_(length, 0.0), right_(length, 0.0) {}
    int Rate() const { return rate_; }
    std::size_t Length() const { return left_.size(); }
    // Constant-power panning. A pan of -1 gives angle 0, so the note goes fully left; 0 gives
    // pi/4, so each side gets about 0.707 of it; +1 goes fully right. The modulo makes any write
    // past the end land at the start, which is how tails of the last bar ring into the first.
    void Add(std::size_t index, double value, double pan) {
        const std::size_t i = index % left_.size();
        left_[i] += value * std::cos((pan + 1) * kPi / 4);
        right_[i] += value * std::sin((pan + 1) * kPi / 4);
    }
    // These return mutable references so Reverb and the final gain can work on each channel in
    // place.
    std::vector<double>& Left() { return left_; }
    std::vector<double>& Right() { return right_; }

private:
    int rate_;
    std::vector<double> left_, right_;
};

// Plucked string (a harp) by the Karplus-Strong method, seeded so it sounds the same every build.
void Pluck(LoopBuffer& out, double start, int note, double seconds, double loudness, double pan, uint32_t seed) {
    const double f = Frequency(note);
    // The averaging filter delays by half a sample: shorten the loop by as much to stay in tune.
    const auto period = static_cast<std::size_t>(std::max(2.0, std::round(out.Rate() / f - 0.5)));
    std::vector<double> ring(period);
    Scatter noise(seed);
    // A fixed seed makes the same starting noise, and so the same timbre, on every build.
    for (double& v : ring) v = noise.Range(-1, 1);
    // Soften the attack: a plucked harp, not a harpsichord.
    for (int pass = 0; pass < 2; ++pass) {
        // This works in place, so the last sample is averaged with the already smoothed first one.
        for (std::size_t i = 0; i < period; ++i) ring[i] = 0.5 * (ring[i] + ring[(i + 1) % period]);
    }
    const auto first = static_cast<std::size_t>(start * out.Rate());
    const auto count = static_cast<std::size_t>(seconds * out.Rate());
    for (std::size_t n = 0; n < count; ++n) {
        const std::size_t i = n % period;
        const double value = ring[i];
        // Averaging neighbours is a low-pass filter, and the 0.996 loss makes each trip round the
        // loop a little quieter, so high partials die first. At 44100 Hz a 1.6 s pluck is 70560
        // samples.
        ring[i] = 0.996 * 0.5 * (ring[i] + ring[(i + 1) % period]);
        // A linear fade over the last 2000 samples, about 45 ms at 44100 Hz, so cutting the note
        // short makes no click.
        const double fade = n + 2000 > count ? (count - n) / 2000.0 : 1.0;
        out.Add(first + n, loudness * value * fade, pan);
    }
}

// A soft wind voice (a flute) with breath-like vibrato.
void Flute(LoopBuffer& out, double start, int note, double seconds, double loudness, double pan) {
    const double f = Frequency(note);
    const auto first = static_cast<std::size_t>(start * out.Rate());
    const auto count = static_cast<std::size_t>(seconds * out.Rate());
    double phase = 0;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = double(n) / out.Rate();
        // An 80 ms attack ramp and a 120 ms release. The max(0, ...) below stops the release from
        // going negative.
        const double attack = std::min(1.0, t / 0.08);
        const double release = std::min(1.0, (seconds - t) / 0.12);
        // A 5.2 Hz vibrato that bends the pitch by at most 0.4%. Its depth fades in over the first
        // 0.4 s, so a note starts steady.
        const double vibrato = 1 + 0.004 * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, t / 0.4);
        // The phase is summed step by step rather than computed from t, so the changing frequency
        // never makes the phase jump.
        phase += 2 * kPi * f * vibrato / out.Rate();
        const double tone = std::sin(phase) + 0.18 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase);
        out.Add(first + n, loudness * attack * std::max(0.0, release) * tone, pan);
    }
}

// A warm string pad: a few detuned voices, slow swell.
void Pad(LoopBuffer& out, double start, int note, double seconds, double loudness, double pan) {
    const double f = Frequency(note);
    const auto first = static_cast<std::size_t>(start * out.Rate());
    const auto count = static_cast<std::size_t>(seconds * out.Rate());
    // The three slightly detuned copies beat against each other, and dividing by 3 below keeps the
    // sum near the level of one voice.
    const std::array<double, 3> detune = {0.997, 1.0, 1.004};
    for (std::size_t n = 0; n < count; ++n) {
        const double t = double(n) / out.Rate();
        // A 0.6 s swell and a 0.5 s release. Compose makes pads 0.3 s longer than the bar, so they
        // overlap the next chord.
        const double envelope = std::min(1.0, t / 0.6) * std::min(1.0, std::max(0.0, (seconds - t) / 0.5));
        double tone = 0;
        for (const double d : detune) {
            const double p = 2 * kPi * f * d * t;
            tone += std::sin(p) + 0.3 * std::sin(2 * p) + 0.1 * std::sin(3 * p);
        }
        out.Add(first + n, loudness * envelope * tone / 3, pan);
    }
}

// A round bass note.
void Bass(LoopBuffer& out, double start, int note, double seconds, double loudness) {
    const double f = Frequency(note);
    const auto first = static_cast<std::size_t>(start * out.Rate());
    const auto count = static_cast<std::size_t>(seconds * out.Rate());
    for (std::size_t n = 0; n < count; ++n) {
        const double t = double(n) / out.Rate();
        // A 20 ms attack, then an exponential decay at 1.2 per second, then a 0.1 s ramp to zero
        // at the end of the note; bass is always centred.
        const double envelope = std::min(1.0, t / 0.02) * std::exp(-1.2 * t) * std::min(1.0, std::max(0.0, (seconds - t) / 0.1));
        const double p = 2 * kPi * f * t;
        out.Add(first + n, loudness * envelope * (std::sin(p) + 0.25 * std::sin(2 * p)), 0);
    }
}

// A small hall: four combs and two all-passes, run over the loop twice so that the tail of the
// end rings on into the beginning.
void Reverb(std::vector<double>& signal, int rate, double mix, double spread) {
    // The four comb delays are scaled by spread. Compose passes 1.0 for the left channel and 1.07
    // for the right, so the two reverbs differ and the sound widens. At 44100 Hz the first comb is
    // 1309 samples.
    const std::array<double, 4> comb_ms = {29.7 * spread, 37.1 * spread, 41.1 * spread, 43.7 * spread};
    std::vector<double> wet(signal.size(), 0.0);
    for (const double ms : comb_ms) {
        const auto delay = static_cast<std::size_t>(ms * rate / 1000);
        std::vector<double> line(delay, 0.0);
        std::size_t pos = 0;
        // The first pass only fills the delay line with the tail of the loop's end. Wet output is
        // taken from the second pass, so the reverb carries over the loop point seamlessly.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t n = 0; n < signal.size(); ++n) {
                const double out = line[pos];
                // A feedback of 0.80 sets how long each comb rings.
                line[pos] = signal[n] + out * 0.80;
                pos = (pos + 1) % delay;
                if (pass == 1) wet[n] += out / comb_ms.size();
            }
        }
    }
    // Two Schroeder all-passes of 5 ms and 1.7 ms (220 and 74 samples at 44100 Hz) spread the comb
    // echoes into a denser tail. They also use two passes, for the same wrap-around reason.
    for (const double ms : {5.0, 1.7}) {
        const auto delay = static_cast<std::size_t>(ms * rate / 1000);
        std::vector<double> line(delay, 0.0);
        std::size_t pos = 0;
        std::vector<double> result(wet.size());
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t n = 0; n < wet.size(); ++n) {
                const double delayed = line[pos];
                const double input = wet[n] + 0.5 * delayed;
                line[pos] = input;
                pos = (pos + 1) % delay;
                if (pass == 1) result[n] = delayed - 0.5 * input;
            }
        }
        wet = std::move(result);
    }
    // Wet is added on top of the dry signal at the given mix, so the level can rise above the
    // input; Compose normalises afterwards.
    for (std::size_t n = 0; n < signal.size(); ++n) signal[n] += mix * wet[n];
}

struct Chord {
    int root;                 // MIDI note of the bass
    std::array<int, 3> tones; // pitch classes offsets above the root
};

// "The road to Londeria": a calm pastoral in D major, 32 bars at 84 beats a minute, A A' B A''.
LoopBuffer Compose() {
    constexpr int kRate = 44100;
    constexpr double kBeat = 60.0 / 84.0;
    constexpr int kBars = 32;
    // 32 bars of 4 beats at 60/84 s a beat is about 91.43 s, which is 4032000 samples at 44100 Hz.
    LoopBuffer out(kRate, static_cast<std::size_t>(std::lround(kBars * 4 * kBeat * kRate)));

    // The roots sit between MIDI 40 and 50. The tone offsets 0, 4, 7 make a major triad, 0, 3, 7 a
    // minor one, and 0, 5, 7 a suspended fourth.
    const Chord D{50, {0, 4, 7}}, A{45, {0, 4, 7}}, Bm{47, {0, 3, 7}}, G{43, {0, 4, 7}}, Fsm{42, {0, 3, 7}},
        Em{40, {0, 3, 7}}, Asus{45, {0, 5, 7}};
    const std::array<Chord, 8> phrase_a = {D, A, Bm, Fsm, G, D, Em, A};
    const std::array<Chord, 8> phrase_a2 = {D, A, Bm, Fsm, G, D, G, Asus};
    const std::array<Chord, 8> phrase_b = {Bm, G, D, A, Bm, G, Em, Asus};
    std::vector<Chord> chords;
    // Thirty-two chords, one for each bar, in the order A, A', B, A.
    for (const auto* phrase : {&phrase_a, &phrase_a2, &phrase_b, &phrase_a}) chords.insert(chords.end(), phrase->begin(), phrase->end());

    // The melody: on strong beats a chord tone near the last note, in between steps of the scale.
    const std::array<int, 7> scale = {2, 4, 6, 7, 9, 11, 1};  // D major pitch classes
    const auto in_scale = [&](int midi) { return std::find(scale.begin(), scale.end(), midi % 12) != scale.end(); };
    // Each rhythm is note lengths in beats, and each adds up to one bar of 4. A 0 ends the list
    // early. Index 3, a three-beat note and then one beat, is used to close each section.
    const std::array<std::array<double, 4>, 6> rhythms = {{{2, 1, 1, 0}, {1, 1, 2, 0}, {1.5, 0.5, 2, 0}, {3, 1, 0, 0}, {1, 1, 1, 1}, {2, 2, 0, 0}}};
    // A fixed seed makes the melody, and so the encoded file, the same on every build.
    Scatter choice(2024);
    int melody = 74;  // D5
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = chords[static_cast<std::size_t>(bar)];
        const double bar_start = bar * 4 * kBeat;
        // Bass and pad hold the chord.
        Bass(out, bar_start, chord.root, 2 * kBeat, 0.16);
        // On odd bars the second half of the bar moves the bass up a fifth, seven semitones.
        Bass(out, bar_start + 2 * kBeat, chord.root + (bar % 2 ? 7 : 0), 2 * kBeat, 0.12);
        // The three chord tones sound one octave above the bass root, panned left, right and
        // centre.
        for (std::size_t k = 0; k < 3; ++k) Pad(out, bar_start, chord.root + 12 + chord.tones[k], 4 * kBeat + 0.3, 0.035, k == 0 ? -0.4 : (k == 1 ? 0.4 : 0.0));
        // The harp rolls the chord in eighths.
        const std::array<int, 8> roll = {0, 1, 2, 3, 2, 1, 2, 1};
        for (std::size_t step = 0; step < roll.size(); ++step) {
            // A roll value of 0 to 2 picks a chord tone an octave up; 3 means the root two octaves
            // up.
            const int tone = roll[step] == 3 ? chord.root + 24 : chord.root + 12 + chord.tones[static_cast<std::size_t>(roll[step])];
            // The seed bar*16+step+1 is different for every pluck, since step is below 16, so no
            // two plucks share the same noise.
            Pluck(out, bar_start + step * kBeat / 2, tone, 1.6, 0.16, 0.3, static_cast<uint32_t>(bar * 16 + step + 1));
        }
        const bool section_end = bar % 8 == 7;
        // The result of choice.Next() is scaled by the number of rhythms to pick one. Bars 7, 15,
        // 23 and 31 always take the closing rhythm.
        const auto& rhythm = section_end ? rhythms[3] : rhythms[static_cast<std::size_t>(choice.Next() * rhythms.size())];
        double at = 0;
        for (std::size_t k = 0; k < rhythm.size() && rhythm[k] > 0; ++k) {
            // Strong beats are at beat 0 and beat 2 of the bar. After a 1.5-beat note, at is 1.5,
            // so the next note is weak.
            const bool strong = std::fmod(at, 2.0) == 0;
            int best = melody;
            int best_cost = 1000;
            for (int candidate = 66; candidate <= 86; ++candidate) {
                // This is the interval above the chord root, taken modulo 12. With root 45 (A),
                // candidate 73 gives 28 % 12 = 4, a chord tone, while 74 gives 5, which is not.
                const int pc = (candidate - chord.root + 120) % 12;
                const bool chord_tone = pc == chord.tones[0] % 12 || pc == chord.tones[1] % 12 || pc == chord.tones[2] % 12;
                // A strong beat must land on a chord tone; any other beat must stay in D major.
                if (strong ? !chord_tone : !in_scale(candidate)) continue;
                // A step costs 2 per semitone, which keeps the line close to its last note. The
                // random term added below breaks ties, so the line does not always take the
                // nearest note.
                int cost = std::abs(candidate - melody) * 2;
                if (!strong && candidate == melody) cost += 5;  // keep the line moving
                cost += static_cast<int>(choice.Next() * 5);
                // On the first note of a closing bar, candidates whose pitch-class number lies far
                // from the root's cost more, which pulls the cadence toward the root.
                if (section_end && k == 0) cost += std::abs(candidate % 12 - chord.root % 12) * 3;
                if (cost < best_cost) {
                    best_cost = cost;
                    best = candidate;
                }
            }
            melody = best;
            // The first eight bars are left to the harp; the flute joins after.
            if (bar >= 8) Flute(out, bar_start + at * kBeat, melody, rhythm[k] * kBeat * 0.95, 0.11, -0.15);
            at += rhythm[k];
        }
    }
    // Reverb runs after all notes are written, so wrapped tails are already in the buffer when the
    // two-pass reverb reads it.
    Reverb(out.Left(), kRate, 0.35, 1.0);
    Reverb(out.Right(), kRate, 0.35, 1.07);
    double peak = 0;
    for (std::size_t n = 0; n < out.Length(); ++n) peak = std::max({peak, std::abs(out.Left()[n]), std::abs(out.Right()[n])});
    // The louder channel's peak is scaled to 0.7, which leaves headroom for the encoder. A silent
    // buffer keeps a gain of 1 rather than dividing by zero.
    const double gain = peak > 0 ? 0.7 / peak : 1.0;
    for (std::size_t n = 0; n < out.Length(); ++n) {
        out.Left()[n] *= gain;
        out.Right()[n] *= gain;
    }
    return out;
}

std::vector<uint8_t> EncodeVorbis(LoopBuffer& music, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    // The encoder is always set up for two channels at the buffer's rate, in variable-bitrate mode
    // at the given quality.
    if (vorbis_encode_init_vbr(&info, 2, music.Rate(), quality) != 0) throw std::runtime_error("vorbis encoder set-up failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "bgm1");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x52564F31);  // fixed serial number: the same bytes every build
    std::vector<uint8_t> file;
    const auto put_page = [&file](const ogg_page& page) {
        file.insert(file.end(), page.header, page.header + page.header_len);
        file.insert(file.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, header_comment, header_code;
    // Vorbis needs its three header packets first: identification, comments and codebooks.
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) put_page(page);

    constexpr std::size_t kChunk = 4096;
    std::size_t done = 0;
    bool finished = false;
    while (!finished) {
        // This feeds at most 4096 frames per step. Once all frames are in, count becomes 0, and
        // vorbis_analysis_wrote(0) marks the end of the stream.
        const std::size_t count = std::min(kChunk, music.Length() - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (std::size_t n = 0; n < count; ++n) {
                buffer[0][n] = static_cast<float>(music.Left()[done + n]);
                buffer[1][n] = static_cast<float>(music.Right()[done + n]);
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // This drains every block the encoder has ready and every packet the bitrate manager
        // releases. A page with the end-of-stream flag ends the loop.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    put_page(page);
                    if (ogg_page_eos(&page)) finished = true;
                }
            }
        }
        // If the end-of-stream page is still held in the stream buffer after the last input,
        // flushing writes it out and the loop stops.
        if (count == 0 && !finished) {
            while (ogg_stream_flush(&stream, &page) != 0) put_page(page);
            finished = true;
        }
    }
    // Encoder state is torn down in the reverse order it was set up.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

// ---------------------------------------------------------------------------------------------
// Effects

struct Effect {
    int rate;
    std::vector<double> samples;
    // The buffer length is rounded from the duration: 22050 Hz for 1.2 s is 26460 samples.
    Effect(int r, double seconds) : rate(r), samples(static_cast<std::size_t>(std::lround(r * seconds)), 0.0) {}
    double Time(std::size_t n) const { return double(n) / rate; }
};

// A struck bell: a few inharmonic partials decaying at their own pace.
void Bell(Effect& e, double start, double f, double loudness, double decay) {
    const std::array<std::pair<double, double>, 4> partials = {{{1.0, 1.0}, {2.0, 0.45}, {2.76, 0.25}, {5.4, 0.1}}};
    // Each partial runs from its start to the end of the buffer. Its tail is cut by the buffer's
    // length, and FadeOut smooths that cut.
    for (std::size_t n = static_cast<std::size_t>(start * e.rate); n < e.samples.size(); ++n) {
        const double t = e.Time(n) - start;
        double v = 0;
        for (const auto& [ratio, weight] : partials) {
            // Partials at or above half the sample rate are dropped. At 11025 Hz, a 1100 Hz bell
            // loses its 5.4 partial, since 5940*2 is more than 11025.
            if (f * ratio * 2 >= e.rate) continue;
            v += weight * std::exp(-decay * ratio * t) * std::sin(2 * kPi * f * ratio * t);
        }
        // A 2 ms attack ramp softens the start of the strike.
        e.samples[n] += loudness * v * std::min(1.0, t / 0.002);
    }
}

void Tick(Effect& e, double start, double f, double loudness, double decay, uint32_t seed) {
    Scatter noise(seed);
    double smooth = 0;
    for (std::size_t n = static_cast<std::size_t>(start * e.rate); n < e.samples.size(); ++n) {
        const double t = e.Time(n) - start;
        // Each new noise value is blended 60/40 with the previous one, which darkens the noise.
        // The fixed seed makes the same grain on every build.
        smooth = 0.6 * smooth + 0.4 * noise.Range(-1, 1);
        // A 1 ms attack, then an exponential decay at the given rate per second.
        const double envelope = std::exp(-decay * t) * std::min(1.0, t / 0.001);
        e.samples[n] += loudness * envelope * (0.6 * std::sin(2 * kPi * f * t) + 0.4 * smooth);
    }
}

// Fades the last few milliseconds so no effect ends on a click.
std::vector<double> FadeOut(Effect e) {
    // rate/200 is 5 ms: 110 samples at 22050 Hz, or 55 at 11025 Hz. The min keeps the fade within
    // very short buffers.
    const std::size_t fade = std::min<std::size_t>(e.samples.size(), static_cast<std::size_t>(e.rate / 200));
    // The ramp reaches the last sample at k = 0, so it ends at exactly zero.
    for (std::size_t k = 0; k < fade; ++k) e.samples[e.samples.size() - 1 - k] *= double(k) / fade;
    return e.samples;
}

}  // namespace

// Writes a 44-byte header, then 16-bit little-endian mono PCM. The RIFF size is the data size plus
// 36, the header bytes after the first eight. For 26460 samples the data is 52920 bytes and the
// RIFF size is 52956.
std::vector<uint8_t> EncodeWav(const std::vector<double>& samples, int sample_rate) {
    std::vector<uint8_t> file;
    // Writes the low byte first, which is the little-endian order WAV uses.
    const auto put = [&file](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    const auto tag = [&file](const char* text) {
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(text[i]));
    };
    const auto data_size = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    put(36 + data_size, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<uint32_t>(sample_rate), 4);
    // The byte rate is rate times 2 because each mono frame is 2 bytes, which is also the block
    // align written next.
    put(static_cast<uint32_t>(sample_rate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(data_size, 4);
    for (const double sample : samples) {
        // Samples are clamped to [-1, 1] and scaled by 32767. So -1 becomes -32767, and 0.5 rounds
        // to 16384.
        put(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767))), 2);
    }
    return file;
}

std::vector<std::vector<uint8_t>> MakeSounds() {
    std::vector<std::vector<uint8_t>> sounds;
    LoopBuffer music = Compose();
    // The best quality that fits; the budget is fixed by the archive's table.
    const auto music_budget = static_cast<std::size_t>(kSoundEntries[0].Size());
    std::vector<uint8_t> ogg;
    // Quality steps down from 0.4 by 0.1 and stops below -0.15, so there are at most six encodes.
    // The first that fits is the highest quality that fits.
    for (float quality = 0.4f; quality > -0.15f; quality -= 0.1f) {
        ogg = EncodeVorbis(music, quality);
        if (ogg.size() <= music_budget) break;
    }
    if (ogg.size() > music_budget) throw std::runtime_error("bgm1 does not fit its budget at any quality");
    sounds.push_back(std::move(ogg));

    // Each effect is faded, encoded and appended. The order of the calls below must match the
    // order of kSoundEntries from entry 1 on.
    const auto wav = [&sounds](const Effect& e) { sounds.push_back(EncodeWav(FadeOut(e), e.rate)); };
    Effect click(22050, 0.09);  // a light wooden tap
    Tick(click, 0, 1800, 0.55, 70, 11);
    Tick(click, 0, 900, 0.25, 45, 12);
    wav(click);
    Effect coin(22050, 1.2);  // two bright coins
    Bell(coin, 0, Frequency(83), 0.32, 5.0);
    Bell(coin, 0.09, Frequency(88), 0.36, 3.5);
    wav(coin);
    Effect mousemove(22050, 0.05);  // the softest touch
    Bell(mousemove, 0, Frequency(93), 0.09, 60);
    wav(mousemove);
    Effect lvup(11025, 0.22);  // a rising sparkle
    // Three strikes 50 ms apart on notes 76, 80 and 83; the third is pulled down one semitone.
    for (int k = 0; k < 3; ++k) Bell(lvup, k * 0.05, Frequency(76 + 4 * k - (k == 2 ? 1 : 0)), 0.3, 14);
    wav(lvup);
    Effect scroll(11025, 0.1);  // a paper rustle
    Tick(scroll, 0, 600, 0.3, 40, 21);
    wav(scroll);
    Effect sort(11025, 0.095);  // two quick cards
    Tick(sort, 0, 1400, 0.4, 90, 31);
    Tick(sort, 0.045, 1700, 0.4, 90, 32);
    wav(sort);
    Effect damage(11025, 0.32);  // a heavy blow
    {
        Scatter noise(41);
        double low = 0;
        for (std::size_t n = 0; n < damage.samples.size(); ++n) {
            const double t = damage.Time(n);
            low = 0.85 * low + 0.15 * noise.Range(-1, 1);
            // The pitch of the blow sweeps from 185 Hz at the start down toward 45 Hz, while the
            // darker, more heavily smoothed noise carries the body.
            const double f = 140 * std::exp(-6 * t) + 45;
            damage.samples[n] = 0.55 * std::exp(-9 * t) * (2.2 * low + 0.6 * std::sin(2 * kPi * f * t));
        }
    }
    wav(damage);

    // This starts at 1 because the music was already checked against its budget while it was being
    // encoded.
    for (std::size_t n = 1; n < sounds.size(); ++n) {
        if (sounds[n].size() > static_cast<std::size_t>(kSoundEntries[n].Size())) {
            throw std::runtime_error(std::string(kSoundEntries[n].name) + " is over its budget");
        }
    }
    return sounds;
}

}  // namespace ruvo::art
