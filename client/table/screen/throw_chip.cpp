/*
 * Keeps a chip's way along the track and its height above it apart, and works out the screen
 * points of chip and shadow from both each frame.
 */
#include "table/screen/throw_chip.h"

#include <algorithm>
#include <cmath>

void CThrowChip::Step(bool scattered) {
    // Degrees to radians: the first factor is 1/180.
    const float theta = angle * 0.0055555557f * 3.1415927f;
    if (height - fallSpeed + 0.3f >= floor) {
        fallSpeed += 0.3f;
        distance += speed;
        height -= fallSpeed;
    } else {
        // On the ground: the fall speed is kept, so the chip stays there and only slides.
        height = floor;
        speed *= 0.75f;
        // A chip landing at speed 8 slides 6, 4.5, 3.4 and so on, and stops in its eighth frame on
        // the ground.
        if (speed < 1.0f) stopped = true;
        distance += speed;
    }
    const float along = static_cast<float>(originY) - std::sin(theta) * distance;
    x = originX + static_cast<int>(std::cos(theta) * distance);
    y = static_cast<int>(along - height);
    shadowX = x;
    shadowY = scattered ? static_cast<int>(along - (2.0f - floor))
                        : static_cast<int>(along - floor + 2.0f);
}

void CThrowChip::Fade(int random3) {
    alpha = std::clamp(alpha - 10 * random3, 0, 255);
}
