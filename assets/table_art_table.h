#pragma once
#include "platform/rect.h"

// What the table's pictures share with its layout: the side panel's corner, the bet
// buttons' rectangles and faces, the time bar's width and the label tiles' size.
inline constexpr int kSidePanelX = 650;
inline constexpr int kSidePanelY = 534;
inline constexpr int kTimeBarWidth = 220;
inline constexpr int kLabelWidth = 121;
inline constexpr int kLabelHeight = 40;

struct BetButton {
    int id;
    plat::Rect rect;  // on the screen
    const char* text;
    bool amount;  // a raise button, whose amount the button draws
};

inline constexpr BetButton kTwelveButtons[] = {
    {16047, {657, 576, 744, 599}, "", true},       {16048, {750, 576, 837, 599}, "", true},
    {16049, {843, 576, 930, 599}, "", true},       {16050, {657, 605, 744, 628}, "", true},
    {16051, {750, 605, 837, 628}, "", true},       {16052, {843, 605, 930, 628}, "", true},
    {16053, {657, 634, 744, 663}, "Check", false}, {16054, {750, 634, 837, 663}, "Call", false},
    {16055, {843, 634, 930, 663}, "Fold", false},  {16056, {657, 669, 930, 698}, "All-in", false},
    {16057, {936, 576, 958, 599}, "-", false},     {16058, {936, 605, 958, 628}, "+", false},
};

inline constexpr BetButton kSevenButtons[] = {
    {16059, {657, 576, 744, 605}, "", true},        {16060, {750, 576, 837, 605}, "", true},
    {16061, {843, 576, 931, 605}, "", true},        {16062, {657, 611, 744, 640}, "Check", false},
    {16063, {750, 611, 837, 640}, "Call", false},   {16064, {843, 611, 930, 640}, "Fold", false},
    {16065, {657, 646, 930, 675}, "All-in", false},
};
