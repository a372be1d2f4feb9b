// The lobby's pictures and its frame: the background layer, then the controls, then the texts.
#include <cstdio>

#include "core/display/ddraw_screen.h"
#include "core/display/draw_command.h"
#include "core/display/image_manager.h"
#include "core/display/interface_file.h"
#include "core/sound/sound_system.h"
#include "lobby/waiting_room.h"
#include "platform/clock.h"
#include "platform/message_box.h"

namespace {

constexpr int kPictureBanks[] = {1, 5};
constexpr int kPicturesPerBank = 16;
constexpr int kBanks = 9;
constexpr std::uint32_t kOpaque = 0xFFFFFFFF;
constexpr std::uint32_t kMusicDelayMs = 2000;

constexpr int kBackgroundTile = 1202;
constexpr int kGuestCoverTile = 1209;
constexpr int kChannelPanelTile = 68;
constexpr int kTournamentTitlesTile = 748;
constexpr int kTournamentDividerTile = 1478;
constexpr int kTournamentStripTile = 992;
constexpr int kSponsorBannerTile = 1491;

// Loads one bank's sixteen pictures "<stem>00<ext>" to "<stem>15<ext>"; false at the first
// one missing.
bool LoadPictureBank(int bank, const char* stem, const char* extension) {
    for (int k = 0; k < kPicturesPerBank; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "./c_image/BMPImage/%s%02d.%s", stem, k, extension);
        // The bank number picks the slot and the picture number steps by nine, so the banks
        // interleave without sharing one: picture 2 of bank 1 goes to slot 19 and picture 2 of
        // bank 5 to slot 23. A bank number must stay below kBanks plus the lowest one for this to
        // hold.
        if (!gImageManager->LoadTexture(bank + kBanks * k, name, false)) return false;
    }
    return true;
}

bool LoadLobbyInterface(const char* path) {
    // Success is exactly 1; every other result shows the message box and makes the caller's load
    // fail.
    if (LoadInterfaceFile(nullptr, path) == 1) return true;
    plat::showMessageBox("###ERROR### interface 오류");
    return false;
}

int Tile(int id, int x, int y) {
    return gImageManager->DrawTile(id, x, y, kOpaque, 1.0f, 1.0f);
}

}  // namespace

// Each bank's pictures go in before the interface file that belongs to them, and the first failure
// ends the load. What was loaded up to then stays loaded.
bool CWaitingRoom::LoadWaitingRoomImages() {
    if (gImageManager == nullptr) return false;
    if (!LoadPictureBank(kPictureBanks[0], "01", "bmp")) return false;
    if (!LoadLobbyInterface("./c_interface/01.til")) return false;
    if (!LoadPictureBank(kPictureBanks[1], "05", "BMP")) return false;
    if (!LoadLobbyInterface("./c_interface/05.til")) return false;
    // The lists' scroll bars and the header buttons' shared pieces: the widgets' own file,
    // which names its picture itself.
    return LoadLobbyInterface("./c_interface/widgets.til");
}

void CWaitingRoom::ReleaseWaitingRoomImages() {
    if (gImageManager != nullptr) gImageManager->ReleaseTextureBank(kPictureBanks[0]);
}

void CWaitingRoom::DrawWaitingRoom() {
    Draw();
}

// A negative result from any step ends the frame and is handed to the caller. While the window is
// hidden the background is still drawn and its result returned, but no control is drawn and no
// text command queued.
int CWaitingRoom::Draw() {
    const int background = DrawBackgroundLayer();
    if (background < 0 || !IsVisible()) return background;
    const int count = GetChildCount();
    for (int i = 0; i < count; ++i) {
        const int result = GetChild(i)->Draw();
        if (result < 0) return result;
    }
    if (gDDrawScreen == nullptr) return 0;
    // This has to be queued after the children, or the texts would lose their place on top of the
    // controls.
    DrawCommand text;
    text.command = DRAWCMD_TEXT;
    return gDDrawScreen->QueueCommand(text);
}

// Called on every background draw, so the two flags make it cheap and keep the music from being
// started again.
void CWaitingRoom::StartWaitingMusic() {
    if (m_bMusicStarted || !m_bMusicWanted) return;
    // The wait must be exceeded: at 2000 ms the music is still held back, at 2001 ms it starts.
    if (plat::elapsed(m_nRoomListEntryTime, plat::tickCount()) <= kMusicDelayMs) return;
    if (gSoundSystem != nullptr) gSoundSystem->PlayWaitingMusic();
    // Set even when there is no sound system, so later frames don't try again.
    m_bMusicStarted = true;
}

int CWaitingRoom::DrawBackgroundLayer() {
    StartWaitingMusic();
    // Zero counts as success in Draw, so without an image manager the controls and texts still
    // follow.
    if (gImageManager == nullptr) return 0;
    struct Step {
        bool when;
        int tile;
        int x;
        int y;
    };
    const bool tournament = m_bTournamentChannel;
    const Step before[] = {
        {true, kBackgroundTile, 0, 0},
        {!m_bLobbyEntered, kGuestCoverTile, 15, 45},
        {tournament, kTournamentTitlesTile, 269, 174},
        {tournament, kTournamentDividerTile, 346, 199},
        {tournament, kTournamentDividerTile, 468, 199},
        {m_nMode == kModeChannelList, kChannelPanelTile, 23, 141},
    };
    // The table order is the paint order: the full background comes first, and the covers, titles
    // and dividers go over it.
    for (const Step& step : before) {
        if (!step.when) continue;
        if (const int result = Tile(step.tile, step.x, step.y); result < 0) return result;
    }
    if (const int result = DrawMyInfo(); result < 0) return result;
    if (m_nMode == kModeRoomSelected) {
        if (const int result = DrawSelectedRoomInfo(); result < 0) return result;
    }
    if (const int result = DrawChannelName(); result < 0) return result;
    const Step after[] = {
        {tournament && m_nMode != kModeChannelList, kTournamentStripTile, 23, 512},
        {m_ChannelID == kSponsorChannel, kSponsorBannerTile, 566, 505},
    };
    // Stays 0 when neither late tile is due; otherwise the last tile drawn gives the result.
    int result = 0;
    for (const Step& step : after) {
        if (step.when && (result = Tile(step.tile, step.x, step.y)) < 0) return result;
    }
    return result;
}
