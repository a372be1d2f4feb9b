// The numbered effects under Sound/Effect: clicks, chips, cards and alerts synthesised here,
// and the spoken bet calls made with espeak-ng (tones when it is missing).
#include "sound_names/sound_effects.h"

#include <cstring>
#include <functional>
#include <set>
#include <string>

#include "assets/generator.h"
#include "assets/sound_speech.h"
#include "assets/sound_synth.h"
#include "assets/writers/image_writers.h"
#include "assets/writers/sgs_writer.h"
#include "assets/writers/wav_writer.h"

namespace {

using Wave = SynthTrack::Wave;

// The tone slides down to 0.7 of its pitch in 40 ms, 1400 Hz to 980 Hz for instance, and the 10 ms
// of noise gives it a hard front. Both start at time zero, so a click is placed at the start of
// its track.
void Click(SynthTrack& t, double pitch) {
    t.note(0.0, 0.04, pitch, pitch * 0.7, 0.5, Wave::Sine, 0.001, 0.008);
    t.noise(0.0, 0.01, 0.2, 0.003, 0.3);
}

// Count hits about 45 ms apart. Odd ones come 12 ms late, so the starts run 0, 57, 90, 147 ms and
// do not sound mechanical, and the pitch goes round three steps: 2600, 2782, 2964 Hz for a base of
// 2600.
void Chips(SynthTrack& t, int count, double pitch) {
    for (int i = 0; i < count; ++i) {
        const double at = i * 0.045 + (i % 2) * 0.012;
        const double p = pitch * (1.0 + 0.07 * (i % 3));
        t.note(at, 0.12, p, p, 0.35, Wave::Sine, 0.0005, 0.03);
        // A fainter, shorter overtone that is no whole multiple of the pitch, which gives the
        // metallic ring. With the highest step of 1.14 a base above about 3500 Hz would take it
        // past half the sample rate, where it would fold back to a wrong pitch.
        t.note(at, 0.08, p * 2.76, p * 2.76, 0.15, Wave::Sine, 0.0005, 0.015);
        t.noise(at, 0.02, 0.15, 0.004, 0.2);
    }
}

// A long brush of noise, then a short tap that starts at four fifths of it. The last argument goes
// to noise as its smoothing, so a higher value sounds duller.
void Card(SynthTrack& t, double length, double brightness) {
    t.noise(0.0, length, 0.5, length / 3, brightness);
    t.noise(length * 0.8, 0.03, 0.3, 0.008, 0.4);
}

// One note after another without overlap: each lasts nine tenths of the gap, so a gap of 0.15 s
// gives 135 ms of sound and 15 ms of silence. That keeps two equal pitches in a row apart.
void Beeps(SynthTrack& t, std::initializer_list<double> pitches, double gap, Wave wave) {
    double at = 0.0;
    for (double p : pitches) {
        t.note(at, gap * 0.9, p, p, 0.4, wave, 0.005, gap * 0.6);
        at += gap;
    }
}

// Notes last two and a half gaps and so ring into the ones that follow, with a faint octave above
// each. The whole takes (notes + 1.5) gaps: four notes at 0.1 s need 0.55 s of track.
void Fanfare(SynthTrack& t, std::initializer_list<double> pitches, double gap) {
    double at = 0.0;
    for (double p : pitches) {
        t.note(at, gap * 2.5, p, p, 0.3, Wave::Triangle, 0.01, gap * 1.5);
        t.note(at, gap * 2.5, p * 2, p * 2, 0.08, Wave::Sine, 0.01, gap);
        at += gap;
    }
}

struct Synthesised {
    // The name as EffectFileName gives it, ending in ".wav"; the file on disk ends in ".sgs".
    const char* file;
    // Length of the track. Sound beyond it is cut off, as happens to the tail of the last of
    // twelve chips in 0.6 s.
    double seconds;
    // Adds its notes to a new, silent track.
    std::function<void(SynthTrack&)> make;
};

// Musical pitches used below.
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5;
constexpr double G4 = 392.0, E4 = 329.63, C4 = 261.63;

// Names must match those of EffectFileName letter for letter, odd spellings included, or
// WriteEffects reports the effect as not made.
const Synthesised kSynthesised[] = {
    {"P01_Connection.wav", 0.6,
     [](auto& t) {
         Fanfare(t, {C5, G5}, 0.12);
     }},
    {"P02_ClickWaiting.wav", 0.06, [](auto& t) { Click(t, 1400); }},
    {"P11_RoomIn.wav", 0.5,
     [](auto& t) {
         Fanfare(t, {G4, C5, E5}, 0.09);
     }},
    {"P12_RoomOut.wav", 0.5,
     [](auto& t) {
         Fanfare(t, {E5, C5, G4}, 0.09);
     }},
    {"P13_ButtonClick.wav", 0.06, [](auto& t) { Click(t, 1800); }},
    {"P14_Reservation.wav", 0.4,
     [](auto& t) {
         Beeps(t, {E5, G5}, 0.12, Wave::Sine);
     }},
    {"P21_GameStart.wav", 0.8,
     [](auto& t) {
         Fanfare(t, {C5, E5, G5, C6}, 0.1);
     }},
    {"P22_CardDeal.wav", 0.15, [](auto& t) { Card(t, 0.1, 0.5); }},
    {"P23_CardOpen.wav", 0.2, [](auto& t) { Card(t, 0.14, 0.7); }},
    {"P31_TurnAlert.wav", 0.6,
     [](auto& t) {
         Beeps(t, {A5, A5, C6}, 0.15, Wave::Square);
     }},
    {"P32_TimeOut.wav", 0.7,
     [](auto& t) {
         Beeps(t, {G4, E4, C4}, 0.2, Wave::Square);
     }},
    {"P35_HiddenCardOpen.wav", 0.3, [](auto& t) { Card(t, 0.22, 0.8); }},
    {"P38_ResultOpen.wav", 0.6,
     [](auto& t) {
         Fanfare(t, {E5, G5, C6}, 0.1);
     }},
    {"P41_Winner1.wav", 1.2,
     [](auto& t) {
         Fanfare(t, {C5, E5, G5, C6, G5, C6}, 0.12);
     }},
    {"P42_FourCardWinner1.wav", 1.4,
     [](auto& t) {
         Fanfare(t, {C5, D5, E5, G5, A5, C6, C6}, 0.12);
     }},
    {"P43_JackpotSpin.wav", 1.0,
     [](auto& t) {
         for (int i = 0; i < 12; ++i) {
             Click(t, 900 + 90 * i);
         }
         // Rises two octaves over the full length of the track.
         t.note(0.0, 1.0, 400, 1600, 0.2, Wave::Triangle, 0.05, 0.6);
     }},
    {"P44_JackpotPerson.wav", 1.4,
     [](auto& t) {
         Fanfare(t, {G4, C5, E5, G5, C6, E5, C6}, 0.1);
     }},
    {"P45_AutoMaxTurnAlert.wav", 0.6,
     [](auto& t) {
         Beeps(t, {C6, A5, C6}, 0.15, Wave::Sine);
     }},
    {"P48_ChipMove.wav", 0.4, [](auto& t) { Chips(t, 5, 2600); }},
    {"Notice1.wav", 0.5,
     [](auto& t) {
         Beeps(t, {G5, C6}, 0.16, Wave::Sine);
     }},
    {"GameRoom_MouseOver.wav", 0.05, [](auto& t) { Click(t, 2400); }},
    {"GameResultMoney.wav", 0.5, [](auto& t) { Chips(t, 8, 3000); }},
    {"GameResult_PopUp.wav", 0.4,
     [](auto& t) {
         Beeps(t, {C5, G5}, 0.1, Wave::Triangle);
     }},
    {"Chip_Winner.wav", 0.6, [](auto& t) { Chips(t, 10, 2800); }},
    {"Chip_Sum.wav", 0.4, [](auto& t) { Chips(t, 6, 2400); }},
    {"Chip_Bet_AllIn.wav", 0.6, [](auto& t) { Chips(t, 12, 2200); }},
    {"Chip_Bet_2.wav", 0.2, [](auto& t) { Chips(t, 3, 2700); }},
    {"Chip_Bet_1.wav", 0.15, [](auto& t) { Chips(t, 1, 2900); }},
    {"Chip_Ante.wav", 0.2, [](auto& t) { Chips(t, 2, 3100); }},
    {"Card_Open.wav", 0.2, [](auto& t) { Card(t, 0.12, 0.7); }},
    {"Card_Fold.wav", 0.25, [](auto& t) { Card(t, 0.2, 0.85); }},
    {"Card_Dealing.wav", 0.12, [](auto& t) { Card(t, 0.08, 0.4); }},
    {"Card_Community2.wav", 0.2, [](auto& t) { Card(t, 0.15, 0.6); }},
    {"Card_Community1.wav", 0.15, [](auto& t) { Card(t, 0.1, 0.55); }},
    {"Bet_Btn_Up_Down.wav", 0.05, [](auto& t) { Click(t, 2000); }},
    {"DealerAce.wav", 0.5,
     [](auto& t) {
         Beeps(t, {E5, A5}, 0.14, Wave::Triangle);
     }},
    {"SeperatePot.wav", 0.5, [](auto& t) { Chips(t, 4, 2000); }},
    {"TournamentEnd.wav", 1.4,
     [](auto& t) {
         Fanfare(t, {C6, G5, E5, C5, G4, C5}, 0.15);
     }},
    {"TournamentStart.wav", 1.2,
     [](auto& t) {
         Fanfare(t, {G4, C5, E5, G5, C6}, 0.13);
     }},
    {"100_SuccessStamp.wav", 0.4,
     [](auto& t) {
         // The thud: a low tone that drops quickly, with a burst of dull noise for the impact.
         t.note(0.0, 0.3, 160, 60, 0.6, Wave::Sine, 0.001, 0.08);
         t.noise(0.0, 0.08, 0.4, 0.02, 0.6);
     }},
    {"SE110_MatchGameStart.wav", 1.2,
     [](auto& t) {
         Fanfare(t, {C5, C5, G5, G5, C6}, 0.14);
     }},
};

// The bet calls: what is said and by whom.
struct Spoken {
    const char* file;
    // Picks the espeak-ng voice and, without speech, the pitch of the tones.
    bool woman;
    const char* text;
};

// WriteEffects makes one job per entry in this order and later pairs them up again by index.
const Spoken kSpoken[] = {
    {"20_die_man.wav", false, "Die"},
    {"21_check_man.wav", false, "Check"},
    {"22_call_man.wav", false, "Call"},
    {"23_one_man.wav", false, "Bet one"},
    {"24_double_man.wav", false, "Double"},
    {"25_half_man.wav", false, "Half"},
    {"26_checkgood_man.wav", false, "Check"},
    {"20_die_woman.wav", true, "Die"},
    {"21_check_woman.wav", true, "Check"},
    {"22_call_woman.wav", true, "Call"},
    {"23_one_woman.wav", true, "Bet one"},
    {"24_double_woman.wav", true, "Double"},
    {"25_half_woman.wav", true, "Half"},
    {"26_checkgood_woman.wav", true, "Check"},
    {"50_Raise1_Man.wav", false, "Raise"},
    {"51_Raise2_Man.wav", false, "Raise again"},
    {"52_Raise3_Man.wav", false, "Re-raise"},
    {"53_Raise1_Woman.wav", true, "Raise"},
    {"54_Raise2_Woman.wav", true, "Raise again"},
    {"55_Raise3_Woman.wav", true, "Re-raise"},
    {"56_Allin_Man.wav", false, "All in"},
    {"57_Allin_Woman.wav", true, "All in"},
    {"58_Man_Bet.wav", false, "Bet"},
    {"58_Woman_Bet.wav", true, "Bet"},
};

// Swaps the last three characters, so "P01_Connection.wav" becomes "P01_Connection.sgs". The name
// must end in a three-letter extension; one shorter than three characters would make replace
// throw.
std::filesystem::path EffectPath(const std::filesystem::path& programDir, const char* wav) {
    std::string name = wav;
    name.replace(name.size() - 3, 3, "sgs");
    return programDir / "Sound" / "Effect" / name;
}

bool WriteSound(const std::filesystem::path& path, std::span<const std::uint8_t> wave) {
    return WriteAssetFile(path, EncodeSgs(wave));
}

// Writes the synthesised effects, then the spoken ones, and crosses each off the list of names the
// client's table asks for. What is left at the end has no sound and makes the result false.
bool WriteEffects(const std::filesystem::path& programDir) {
    // A set, so ids that share a file count once.
    std::set<std::string> needed;
    for (int id = 0; id < kEffectCount; ++id) {
        needed.insert(EffectFileName(id));
    }
    bool ok = true;
    for (const Synthesised& effect : kSynthesised) {
        SynthTrack track(effect.seconds);
        effect.make(track);
        // Unlike &&, &= still evaluates its right side when ok is already false, so every effect
        // is tried.
        ok &= WriteSound(EffectPath(programDir, effect.file),
                         EncodeWave(SynthTrack::format(), track.pcm16()));
        // Crossed off even when the write failed, as ok already records that; the list is only for
        // names nobody makes.
        needed.erase(effect.file);
    }
    std::vector<SpeechJob> jobs;
    for (const Spoken& call : kSpoken) {
        jobs.push_back({call.woman ? "en+f3" : "en+m3", call.text, {}});
    }
    // Returns when the voices are done; a job that could not be spoken comes back with an empty
    // wave.
    SpeakAll(jobs);
    for (std::size_t i = 0; i < std::size(kSpoken); ++i) {
        std::vector<std::uint8_t> wave = std::move(jobs[i].wave);
        if (wave.empty()) {
            // Without speech: a short two-note call, higher for the woman's voice.
            SynthTrack track(0.35);
            const double base = kSpoken[i].woman ? 440.0 : 220.0;
            // Two notes inside the 0.35 s track: for the man 220 gliding to 264 Hz, then 330
            // falling to 308 Hz from 0.16 to 0.34 s.
            track.note(0.0, 0.15, base, base * 1.2, 0.4, Wave::Triangle, 0.01, 0.08);
            track.note(0.16, 0.18, base * 1.5, base * 1.4, 0.4, Wave::Triangle, 0.01, 0.1);
            wave = EncodeWave(SynthTrack::format(), track.pcm16());
        }
        ok &= WriteSound(EffectPath(programDir, kSpoken[i].file), wave);
        needed.erase(kSpoken[i].file);
    }
    // Names that neither table covers; each is reported, so one run shows them all.
    for (const std::string& missing : needed) {
        std::fprintf(stderr, "corvantile-assets: no sound made for %s\n", missing.c_str());
        ok = false;
    }
    return ok;
}

const AssetGeneratorRegistrar kRegistrar("sound effects", WriteEffects);

}  // namespace
