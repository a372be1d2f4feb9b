// The two pieces of looping music: the waiting room's calm loop and the table's quieter,
// steadier one. Every note ends inside the loop, so it repeats without a seam.
#include <cmath>

#include "assets/generator.h"
#include "assets/sound_synth.h"
#include "assets/writers/image_writers.h"
#include "assets/writers/sgs_writer.h"
#include "assets/writers/wav_writer.h"

namespace {

using Wave = SynthTrack::Wave;

double Pitch(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Piece {
    const char* file;
    double beat;       // seconds per beat
    int chords[4][3];  // one chord per bar, MIDI notes
    int bass[4];       // one bass note per bar
    bool ticks;        // a soft noise tick on every off-beat
    Wave lead;
};

const Piece kPieces[] = {
    {"WaitingMusic.sgs",
     0.6,
     {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}},
     {36, 33, 29, 31},
     false,
     Wave::Triangle},
    {"GameRoomBGM.sgs",
     0.5,
     {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {52, 56, 59}},
     {33, 29, 36, 28},
     true,
     Wave::Sine},
};

std::vector<std::uint8_t> Compose(const Piece& piece) {
    const double bar = piece.beat * 4;
    SynthTrack track(bar * 4);
    for (int b = 0; b < 4; ++b) {
        const double start = b * bar;
        // Bass on the first and third beat.
        for (int half = 0; half < 2; ++half) {
            const double f = Pitch(piece.bass[b]);
            track.note(start + half * 2 * piece.beat, piece.beat * 1.9, f, f, 0.25, Wave::Sine,
                       0.01, piece.beat);
        }
        // The chord broken into eighths, up and down.
        const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int e = 0; e < 8; ++e) {
            const double f = Pitch(piece.chords[b][order[e]] + 12);
            track.note(start + e * piece.beat / 2, piece.beat * 0.48, f, f, 0.09, piece.lead, 0.005,
                       piece.beat * 0.4);
        }
        if (piece.ticks) {
            for (int beat = 0; beat < 4; ++beat) {
                track.noise(start + (beat + 0.5) * piece.beat, 0.03, 0.05, 0.008, 0.1);
            }
        }
    }
    return EncodeWave(SynthTrack::format(), track.pcm16());
}

bool WriteMusic(const std::filesystem::path& programDir) {
    bool ok = true;
    for (const Piece& piece : kPieces) {
        ok &= WriteAssetFile(programDir / "Sound" / piece.file, EncodeSgs(Compose(piece)));
    }
    return ok;
}

const AssetGeneratorRegistrar kRegistrar("sound music", WriteMusic);

}  // namespace
