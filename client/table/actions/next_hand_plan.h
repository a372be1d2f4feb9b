#pragma once

// What the result action queues on the way to the next hand.
struct NextHandInput {
    int players = 0;     // the room's player count
    int maxPlayers = 0;  // the room's capacity
    bool countdownArmed = false;
    int broke = 0;  // 0 nobody short, 1 another seat, 2 the player's own seat
    bool holdemWinner = false;
    bool chipBoard = false;
    bool lowMoney = false;  // the player is short
};

// 0 queues nothing; 1 to 4 the sequences: 1 clears the table and arms the result timer,
// 2 and 3 wait for the next hand (3 with the winners panel), 4 only clears the table.
int PlanNextHand(const NextHandInput& in);
