#pragma once
#include <cstdint>

// One moving chip of a throw: it falls from its height onto the ground track along its angle,
// slides and stops; then it fades.
struct CThrowChip {
    bool active = false;
    bool stopped = false;
    float speed = 0;      // pixels per frame along the angle
    float fallSpeed = 0;  // pixels per frame, positive falling
    float height = 0;     // above the ground track
    float floor = 0;      // the height of the ground
    float angle = 0;      // degrees, 0 right, 90 up the screen
    float distance = 0;
    int tile = 0;
    std::uint32_t startTime = 0;
    int alpha = 0;
    int phase = 0;  // 0 moving, 1 fading
    int x = 0;
    int y = 0;
    int shadowX = 0;
    int shadowY = 0;
    int originX = 0;
    int originY = 0;

    static constexpr int kMoving = 0;
    static constexpr int kFading = 1;

    // One frame of motion, in single precision. Scattered chips keep their shadow 2 pixels
    // lower relative to the floor than the other kinds.
    void Step(bool scattered);
    // Alpha falls by 0, 10 or 20 (10 x the random value 0 to 2).
    void Fade(int random3);
};
