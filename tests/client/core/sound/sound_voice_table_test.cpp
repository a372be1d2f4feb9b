/*
 * Passes files made by EncodeVoiceTable to the voice table reader and checks the ids, folders and
 * names that arrive, and how counts, texts and file lengths beyond the limits are cut. The tests
 * go through the fixture's read, which fills `sets` and returns how many sets it found.
 * CountVoiceNames and VoiceName then look into one set by situation and index.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/writers/voice_table_writer.h"
#include "core/sound/voice_table.h"

namespace {

class SoundVoiceTable : public testing::Test {
protected:
    // The span has a fixed extent, so it must cover exactly kMaxVoiceSets elements, the size
    // `sets` is allocated with. A second read in the same test writes into the same storage.
    std::uint32_t read(const std::vector<std::uint8_t>& file) {
        return ReadVoiceTable(file, std::span<VoiceSet, kMaxVoiceSets>(sets.get(), kMaxVoiceSets));
    }
    std::unique_ptr<VoiceSet[]> sets = std::make_unique<VoiceSet[]>(kMaxVoiceSets);
};

TEST_F(SoundVoiceTable, TwoSetsReadBack) {
    const VoiceTableSet written[] = {
        {7, "Woman", {{"w_hello.wav"}, {}, {"w_a.wav", "w_b.wav", "w_c.wav"}}},
        {9, "Man", {{"m_hello.wav", "m_hi.wav"}}},
    };
    ASSERT_EQ(read(EncodeVoiceTable(written)), 2u);
    EXPECT_EQ(sets[0].id, 7u);
    EXPECT_STREQ(sets[0].folder, "Woman");
    EXPECT_EQ(sets[0].situationCount, 3u);
    EXPECT_EQ(CountVoiceNames(sets[0], 0), 1u);
    EXPECT_EQ(CountVoiceNames(sets[0], 1), 0u);
    EXPECT_EQ(CountVoiceNames(sets[0], 2), 3u);
    EXPECT_STREQ(VoiceName(sets[0], 2, 2), "w_c.wav");
    // Index 3 is one past the three names of the situation. The lookup answers with null, so a
    // caller must check before it uses the text.
    EXPECT_EQ(VoiceName(sets[0], 2, 3), nullptr);
    EXPECT_EQ(sets[1].id, 9u);
    EXPECT_STREQ(sets[1].folder, "Man");
    EXPECT_STREQ(VoiceName(sets[1], 0, 1), "m_hi.wav");
    EXPECT_EQ(CountVoiceNames(sets[1], 1), 0u);
}

TEST_F(SoundVoiceTable, EmptyNamesAreNotCounted) {
    // Indexes count the filled names alone: a.wav is 0 and b.wav is 1, although b.wav stands
    // fourth in the file.
    const VoiceTableSet written[] = {{1, "F", {{"", "a.wav", "", "b.wav"}}}};
    ASSERT_EQ(read(EncodeVoiceTable(written)), 1u);
    EXPECT_EQ(CountVoiceNames(sets[0], 0), 2u);
    EXPECT_STREQ(VoiceName(sets[0], 0, 1), "b.wav");
}

TEST_F(SoundVoiceTable, CountsBeyondTheTablesAreDropped) {
    VoiceTableSet big{1, "Big", {}};
    // A set keeps 250 situations of 20 names. Of these 260 situations, 249 is the last one kept
    // and 255 is lost; of the 25 names, n0 to n19 stay.
    big.situations.resize(260);
    big.situations[249] = {"last.wav"};
    big.situations[255] = {"beyond.wav"};
    for (int n = 0; n < 25; ++n) {
        big.situations[0].push_back("n" + std::to_string(n) + ".wav");
    }
    // There is room for two sets, so the third is dropped and the result is 2.
    const VoiceTableSet written[] = {big, {2, "Second", {{"s.wav"}}}, {3, "Third", {{"t.wav"}}}};
    ASSERT_EQ(read(EncodeVoiceTable(written)), 2u);
    EXPECT_EQ(sets[0].situationCount, 250u);
    EXPECT_EQ(CountVoiceNames(sets[0], 0), 20u);
    EXPECT_STREQ(VoiceName(sets[0], 0, 19), "n19.wav");
    EXPECT_STREQ(VoiceName(sets[0], 249, 0), "last.wav");
    EXPECT_EQ(CountVoiceNames(sets[0], 250), 0u) << "a situation out of range has no names";
    // The second set starts where the first one really ends.
    EXPECT_EQ(sets[1].id, 2u);
    EXPECT_STREQ(VoiceName(sets[1], 0, 0), "s.wav");
}

TEST_F(SoundVoiceTable, TextsAreAlwaysTerminated) {
    auto file = EncodeVoiceTable(std::vector<VoiceTableSet>{{1, "F", {{"a.wav"}}}});
    // Fill the folder (bytes 8 to 19) and the name (bytes 28 to 59) with letters, no NUL.
    std::fill(file.begin() + 8, file.begin() + 20, 'x');
    std::fill(file.begin() + 28, file.begin() + 60, 'y');
    ASSERT_EQ(read(file), 1u);
    // The last byte of each field goes to the terminator: 12 bytes leave 11 letters for the
    // folder, and 32 leave 31 for the name.
    EXPECT_EQ(std::string(sets[0].folder), std::string(11, 'x'));
    EXPECT_EQ(std::string(VoiceName(sets[0], 0, 0)), std::string(31, 'y'));
}

TEST_F(SoundVoiceTable, AShortFileKeepsWhatWasReadWhole) {
    const auto file = EncodeVoiceTable(
        std::vector<VoiceTableSet>{{1, "F", {{"a.wav"}, {"b.wav"}}}, {2, "M", {{"c.wav"}}}});
    // Every cut either keeps complete entries or nothing, and never reads past the end.
    for (std::size_t size = 0; size < file.size(); ++size) {
        const std::vector<std::uint8_t> cut(file.begin(), file.begin() + static_cast<long>(size));
        const std::uint32_t count = read(cut);
        EXPECT_LE(count, 2u);
        for (std::uint32_t s = 0; s < count; ++s) {
            for (std::uint32_t situation = 0; situation < 2; ++situation) {
                const char* name = VoiceName(sets[s], situation, 0);
                if (name != nullptr) {
                    // All names in this file are five characters long, like "a.wav", so another
                    // length would mean a name cut in the middle.
                    EXPECT_EQ(std::string(name).size(), 5u) << size;
                }
            }
        }
    }
    EXPECT_EQ(read({}), 0u);
    EXPECT_EQ(read(file), 2u);
}

}  // namespace
