/*
 * Holds the pop-ups by value, so they are built and destroyed together with the set. They share
 * one owner window, and only the message pop-up is also given the lobby it belongs to.
 */
#pragma once
#include "lobby/tournament/tx_advance_popups.h"
#include "lobby/tournament/tx_message.h"
#include "lobby/tournament/tx_start_ex.h"
#include "lobby/tournament/tx_status.h"
#include "lobby/tournament/tx_warning.h"

// The waiting room's seven tournament pop-ups, over the main window.
struct CTXPopUpSet {
    CTXPopUpSet(plat::Window* mainWnd, const CWaitingRoom* lobby)
        : message(mainWnd, lobby),
          firstStart(mainWnd),
          startEx(mainWnd),
          status(mainWnd),
          final(mainWnd),
          elimination(mainWnd),
          warning(mainWnd) {}

    CTXMessage message;
    CTXFirstStart firstStart;
    CTXStartEx startEx;
    CTXStatus status;
    CTXFinal final;
    CTXElimination elimination;
    CTXWarning warning;
};
