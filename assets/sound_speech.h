#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Speech made at generation time by espeak-ng, when it is installed.
struct SpeechJob {
    std::string voice;  // an espeak-ng voice ("en+f3", "ko+m3")
    std::string utf8Text;
    std::vector<std::uint8_t> wave;  // the spoken RIFF WAVE file; empty when it failed
};

// Speaks every job, a few at a time. Jobs that fail keep an empty wave, and once espeak-ng
// turns out to be missing no further job is tried.
void SpeakAll(std::vector<SpeechJob>& jobs);
