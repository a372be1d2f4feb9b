#pragma once

class CWaitingRoom;

// The report pop-up for a user, from the screen the player is on: the lobby's report in the
// lobby, the table's at a table (each collects its own chat).
void ReportUser(CWaitingRoom& lobby, const char* id);
