// The dealer voices: the voice table "c_interface/If02_Sound.dat" and its files under
// Sound/Ment, one set spoken by a woman (chosen by "SoundBackground" 2) and one by a man.
// Each situation has an English and, where given, a Korean line; the client picks one at
// random. Without espeak-ng every line becomes a short chime.
#include <cstdio>
#include <string>

#include "assets/generator.h"
#include "assets/sound_speech.h"
#include "assets/sound_synth.h"
#include "assets/writers/image_writers.h"
#include "assets/writers/sgs_writer.h"
#include "assets/writers/voice_table_writer.h"
#include "assets/writers/wav_writer.h"

namespace {

// One thing the dealer can say. The situation is the index of its slot in the voice table and part
// of its file names.
struct Line {
    int situation;
    const char* english;
    const char8_t* korean;  // null when there is none
};

// Each situation stands here once. File names come from the number and the language alone, so a
// second entry with the same number would write over the first one's sound.
const Line kLines[] = {
    {2, "A new hand is coming.", nullptr},
    {3, "A new player has joined the table.", nullptr},
    {4, "Welcome. The game begins.", u8"환영합니다. 게임을 시작합니다."},
    {5, "The game begins.", u8"게임을 시작합니다."},
    {6, "Small blind.", u8"스몰 블라인드."},
    {7, "Big blind.", u8"빅 블라인드."},
    {8, "The flop.", u8"플랍."},
    {35, "Here is the flop.", nullptr},
    {36, "The turn.", u8"턴."},
    {37, "Here is the turn.", nullptr},
    {91, "The river.", u8"리버."},
    {92, "Here is the river.", nullptr},
    {94, "Showdown.", u8"쇼다운."},
    // A revealed hand, then the same for the last seat to show.
    {95, "High card.", nullptr},
    {96, "And high card.", nullptr},
    {97, "One pair.", nullptr},
    {98, "And one pair.", nullptr},
    {99, "Two pair.", nullptr},
    {100, "And two pair.", nullptr},
    {101, "Three of a kind.", nullptr},
    {102, "And three of a kind.", nullptr},
    {103, "A straight.", nullptr},
    {104, "And a straight.", nullptr},
    {105, "A flush.", nullptr},
    {106, "And a flush.", nullptr},
    {107, "A full house.", nullptr},
    {108, "Full house!", nullptr},
    {109, "Four of a kind.", nullptr},
    {110, "And four of a kind.", nullptr},
    {111, "A straight flush.", nullptr},
    {112, "And a straight flush.", nullptr},
    {113, "A royal straight flush.", nullptr},
    {114, "And a royal straight flush!", nullptr},
    // The winner's hand.
    {119, "The pot goes to high card.", nullptr},
    {120, "One pair wins.", nullptr},
    {121, "Two pair wins.", nullptr},
    {122, "Three of a kind wins.", nullptr},
    {123, "The straight wins.", nullptr},
    {124, "The flush wins.", nullptr},
    {125, "The full house wins.", nullptr},
    {126, "Four of a kind wins!", nullptr},
    {127, "A straight flush wins!", nullptr},
    {128, "A royal straight flush wins!", nullptr},
    {129, "The pot is split.", u8"스플릿 팟."},
    {130, "The pot is yours.", nullptr},
    {133, "All in!", u8"올인!"},
    {136, "Another all in!", nullptr},
    {138, "All in again!", nullptr},
    {139, "A raise.", nullptr},
    {142, "A big raise.", nullptr},
    {144, "A bet.", nullptr},
    {146, "All in. Let us see the cards.", nullptr},
    {200, "Drawing for the dealer button.", nullptr},
    {201, "The tournament begins.", nullptr},
    {202, "The semi final begins.", nullptr},
    {203, "The final begins.", nullptr},
    {204, "The tables have been merged.", nullptr},
    {205, "Good luck to everyone.", u8"행운을 빕니다."},
    {206, "Tournament news.", nullptr},
    {207, "Please stay at your table.", nullptr},
    {208, "The tables are being merged.", nullptr},
    {210, "Please wait a moment.", u8"잠시만 기다려주세요."},
    {211, "Collecting results for the final cut.", nullptr},
    {212, "The match is ready.", nullptr},
    {214, "Congratulations, champion!", u8"축하합니다!"},
    {217, "First place.", nullptr},
    {218, "Second place.", nullptr},
    {219, "Well played.", nullptr},
};

// One more than the highest situation above, 219. WriteVoices indexes by situation without a
// check, so a higher line needs a higher count here.
constexpr int kSituations = 220;

// The id and the folder go into the voice table, and the folder is also where the files are
// written, so the two agree.
struct Speaker {
    std::uint32_t id;
    const char* folder;
    const char* english;
    const char* korean;
    double chime;  // the fallback's base pitch
};

const Speaker kSpeakers[] = {
    {1, "Woman", "en+f3", "ko+f3", 660.0},
    {2, "Man", "en+m3", "ko+m3", 330.0},
};

// Situation 6 in English gives "v006_en.wav".
std::string FileName(int situation, const char* language) {
    char name[32];
    std::snprintf(name, sizeof name, "v%03d_%s.wav", situation, language);
    return name;
}

// Two overlapping notes, the second a quarter higher. The situation shifts the base by up to
// 11/24, so lines can be told apart: situation 6 for the woman gives 660 * 1.25 = 825 Hz, then
// 1031.25 Hz. Situations twelve apart sound alike, and so do the two languages of one line.
std::vector<std::uint8_t> Chime(const Speaker& speaker, int situation) {
    SynthTrack track(0.5);
    const double base = speaker.chime * (1.0 + (situation % 12) / 24.0);
    track.note(0.0, 0.25, base, base, 0.35, SynthTrack::Wave::Sine, 0.01, 0.12);
    track.note(0.2, 0.3, base * 1.25, base * 1.25, 0.35, SynthTrack::Wave::Sine, 0.01, 0.15);
    return EncodeWave(SynthTrack::format(), track.pcm16());
}

// Collects the names for the table and the lines to speak in one pass, speaks them all together,
// then writes the table and the sounds.
bool WriteVoices(const std::filesystem::path& programDir) {
    // What is needed to write a job's sound afterwards. The list runs parallel to jobs, so every
    // push to one needs a push to the other. The pointer leads into kSpeakers, which lasts as long
    // as the program.
    struct Made {
        const Speaker* speaker;
        int situation;
        std::string name;
    };
    std::vector<SpeechJob> jobs;
    std::vector<Made> made;
    std::vector<VoiceTableSet> sets;
    for (const Speaker& speaker : kSpeakers) {
        VoiceTableSet set{speaker.id, speaker.folder, {}};
        // Situations without a line keep an empty list of names.
        set.situations.resize(kSituations);
        for (const Line& line : kLines) {
            // Stays valid through the loop body, since the outer list is not resized again.
            auto& names = set.situations[static_cast<std::size_t>(line.situation)];
            names.push_back(FileName(line.situation, "en"));
            jobs.push_back({speaker.english, line.english, {}});
            made.push_back({&speaker, line.situation, names.back()});
            if (line.korean != nullptr) {
                names.push_back(FileName(line.situation, "ko"));
                // The text is UTF-8 already; the cast only changes the character type, not the
                // bytes.
                jobs.push_back({speaker.korean, reinterpret_cast<const char*>(line.korean), {}});
                made.push_back({&speaker, line.situation, names.back()});
            }
        }
        // The set can be moved away because made holds copies of the names.
        sets.push_back(std::move(set));
    }
    SpeakAll(jobs);
    // The table does not depend on whether speech worked: a chime is written under the same name
    // as the line it replaces.
    bool ok = WriteAssetFile(programDir / "c_interface" / "If02_Sound.dat", EncodeVoiceTable(sets));
    for (std::size_t i = 0; i < made.size(); ++i) {
        // Chosen line by line, so one failed job becomes a chime while the others keep their
        // voice.
        const auto wave =
            jobs[i].wave.empty() ? Chime(*made[i].speaker, made[i].situation) : jobs[i].wave;
        std::string file = made[i].name;
        // The table lists the name with ".wav", while the file is written as ".sgs".
        file.replace(file.size() - 3, 3, "sgs");
        ok &= WriteAssetFile(programDir / "Sound" / "Ment" / made[i].speaker->folder / file,
                             EncodeSgs(wave));
    }
    return ok;
}

// Passes WriteVoices on as the generator for "sound voices"; it has no other caller here.
const AssetGeneratorRegistrar kRegistrar("sound voices", WriteVoices);

}  // namespace
