// The waiting room's art: bank 1 ("0100" to "0115") holds the 1024x768 background with the
// resting faces of the buttons that draw nothing of their own, and the buttons' pressed and
// hover sprites; bank 5 ("0500" to "0515") the panels, the list headers, the gauge, the room
// states, the grades and the avatars. "01.til" and "05.til" name their tiles; the lobby loads
// the pictures itself, so the files hold no TEXTURE lines.
#include <algorithm>
#include <cstdio>
#include <string>

#include "assets/generator.h"
#include "assets/lobby_faces.h"
#include "assets/writers/image_writers.h"
#include "core/widgets/ctrl_rect.h"

namespace lobby_art {
namespace {

constexpr int kBackgroundBank = 1;
constexpr int kPanelBank = 5;
constexpr int kBankSide = 1024;
constexpr int kScreenHeight = 768;
constexpr int kListRow = 25;
constexpr int kChatRow = 16;
constexpr int kHeaderHeight = 24;
constexpr int kGradeCount = 10;
constexpr int kAvatarCount = 16;

plat::Rect Ctrl(int id) {
    const RECT* r = GetCtrlRect(id);
    return {r->left, r->top, r->right, r->bottom};
}

plat::Rect Offset(const plat::Rect& r, int dx, int dy) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// Where a button's resting face is painted, when its normal sprite is none.
enum class RestsOn { Nothing, Background, RoomPanel, ChannelPanel };

struct FaceTile {
    int tile;
    Face face;
};

struct ButtonArt {
    int ctrl;
    const char* label;
    RestsOn rest;
    FaceTile faces[3];
    int textHeight = 12;
};

const ButtonArt kButtons[] = {
    {15001, "Options", RestsOn::Background, {{75, Face::Down}, {76, Face::Over}}},
    {15000, "Screenshot", RestsOn::Background, {{1229, Face::Down}, {1230, Face::Over}}},
    {15003, "-", RestsOn::Background, {{1233, Face::Down}, {1234, Face::Over}}, 14},
    {15004, "[ ]", RestsOn::Background, {{1235, Face::Down}, {1236, Face::Over}}, 10},
    {15005, "X", RestsOn::Background, {{1237, Face::Down}, {1238, Face::Over}}},
    {15010, "Exit", RestsOn::Background, {{1404, Face::Down}, {1405, Face::Over}}, 14},
    {15012, "Home", RestsOn::Background, {{1395, Face::Down}, {1396, Face::Over}}},
    {15013, "Ranking", RestsOn::Background, {{1426, Face::Down}, {1425, Face::Over}}},
    {15014, "Recharge", RestsOn::Background, {{1428, Face::Down}, {1427, Face::Over}}},
    {15055, "Replays", RestsOn::Background, {{1480, Face::Down}, {1479, Face::Over}}},
    {15050,
     "Unregister",
     RestsOn::Nothing,
     {{993, Face::Normal}, {995, Face::Down}, {994, Face::Over}}},
    {15051,
     "Register",
     RestsOn::Nothing,
     {{1470, Face::Normal}, {1472, Face::Down}, {1471, Face::Over}}},
    {15052, "Channels", RestsOn::Background, {{1460, Face::Down}, {1459, Face::Over}}},
    // The channel-list button as the current mode, while the channel list is shown.
    {15052,
     "Channels",
     RestsOn::Nothing,
     {{69, Face::Current}, {1215, Face::Down}, {1216, Face::Over}}},
    {15053,
     "Tournament notice",
     RestsOn::Nothing,
     {{1464, Face::Normal}, {1466, Face::Down}, {1465, Face::Over}}},
    {15028, "Back", RestsOn::Background, {{1221, Face::Down}, {1222, Face::Over}}},
    {15029, "Enter", RestsOn::Background, {{1223, Face::Down}, {1224, Face::Over}}, 14},
    {15030, "Quick join", RestsOn::Background, {{77, Face::Down}, {78, Face::Over}}, 14},
    {15027, "Report", RestsOn::Background, {{1273, Face::Down}, {1274, Face::Over}}, 11},
    {15019, "Rooms", RestsOn::ChannelPanel, {{1207, Face::Down}, {1208, Face::Over}}},
    // The user filter: 1239 and 1243 are the chosen looks of "All" and "Waiting".
    {15035, "All", RestsOn::Background, {{1239, Face::Current}, {1240, Face::Over}}},
    {15036, "Waiting", RestsOn::Background, {{1243, Face::Current}, {1244, Face::Over}}},
    {15034, "Refresh", RestsOn::RoomPanel, {{1245, Face::Down}, {1246, Face::Over}}},
};

// The user and seat lists' column headers: x and width in the list, label, sprites.
struct HeaderArt {
    int x;
    int width;
    const char* label;
    FaceTile faces[3];
};

const HeaderArt kHeaders[] = {
    {0, 132, "ID", {{145, Face::Down}, {141, Face::Over}}},
    {132, 39, "Grade", {{144, Face::Down}, {140, Face::Over}}},
    {173, 98, "Money", {{146, Face::Down}, {142, Face::Over}}},
    {272, 60, "Place", {{147, Face::Down}, {143, Face::Over}}},
};
// Column 2 in a tournament channel: the tournament chips.
const HeaderArt kChipsHeader = {
    173, 98, "Chips", {{153, Face::Normal}, {155, Face::Down}, {154, Face::Over}}};

struct Title {
    int left;
    int right;
    const char* label;
};

// The column titles above the room list's rows (screen x).
const Title kRoomTitles[] = {{69, 259, "Room"},
                             {260, 336, "Money"},
                             {337, 413, "Stakes"},
                             {414, 458, "Players"},
                             {459, 513, "Watch"}};
// Above the channel list's rows.
const Title kChannelTitles[] = {
    {24, 68, "Load"}, {69, 321, "Channel"}, {322, 452, "Description"}, {453, 511, "Users"}};
// Above a tournament channel's room columns, between the two dividers of tile 1478.
const Title kTournamentTitles[] = {
    {269, 346, "Stakes"}, {346, 468, "Tournament"}, {468, 513, "Players"}};

void PaintTitles(AssetCanvas& c, const Title* titles, int count, int top, int dx) {
    for (int i = 0; i < count; ++i) {
        c.centredLabel(titles[i].label,
                       {titles[i].left + dx, top, titles[i].right + dx, top + kHeaderHeight}, kGold,
                       12, true);
    }
}

void PaintRestingFaces(AssetCanvas& c, RestsOn where, int dx, int dy) {
    for (const ButtonArt& b : kButtons) {
        if (b.rest == where)
            PaintButton(c, Offset(Ctrl(b.ctrl), dx, dy), b.label, Face::Normal, b.textHeight);
    }
}

void PaintHeaders(AssetCanvas& c, int left, int top) {
    for (const HeaderArt& h : kHeaders) {
        PaintButton(c, {left + h.x, top, left + h.x + h.width, top + kHeaderHeight}, h.label,
                    Face::Normal, 11);
    }
}

// 1202: the whole lobby behind every control.
void PaintBackground(AssetCanvas& c) {
    c.gradient({0, 0, 1024, kScreenHeight}, kFeltTop, kFeltBottom);
    PaintStrip(c, {0, 0, 1024, 40}, "");
    c.label("Corvantile", 16, 8, kGold, 20, true);
    c.label("Texas Hold'em Lobby", 160, 15, kPaper, 12);
    c.frameRect({0, 0, 1024, kScreenHeight}, kGold, 2);

    // The rooms: the channel name box, the column titles, the rows and the bottom buttons.
    PaintPanel(c, {17, 139, 539, 558});
    PaintStrip(c, {19, 141, 537, 174}, "Rooms");
    c.fillRect({251, 151, 449, 172}, kGroove);
    PaintTitles(c, kRoomTitles, std::size(kRoomTitles), 175, 0);
    PaintWell(c, {24, 199, 513, 512}, kListRow);
    PaintGroove(c, {513, 175, 535, 498});

    // The channel's users.
    PaintPanel(c, {562, 139, 927, 558});
    PaintStrip(c, {564, 141, 925, 174}, "Players");
    PaintHeaders(c, 567, 175);
    PaintWell(c, {567, 199, 899, 522}, kListRow);
    PaintGroove(c, {899, 175, 921, 498});

    // The chat, its target chooser and its edit box.
    PaintPanel(c, {15, 579, 545, 756});
    PaintWell(c, {19, 585, 518, 721}, kChatRow);
    PaintGroove(c, {518, 586, 540, 721});
    c.fillRect({19, 728, 87, 748}, kGroove);
    c.fillRect({93, 729, 462, 750}, kWhite);
    c.frameRect({92, 728, 463, 751}, kGoldDark);

    // The player's own panel: the avatar and the record beside it.
    PaintPanel(c, {562, 583, 927, 752});
    c.frameRect({575, 593, 667, 738}, kGold);
    c.fillRect({672, 598, 922, 742}, kPaper);
    const struct {
        int y;
        const char* label;
    } rows[] = {{642, "Rank"}, {666, "Record"}, {691, "Money"}, {716, "Style"}};
    for (const auto& row : rows) c.label(row.label, 684, row.y, 0xFF7A6A4A, 11, true);

    PaintRestingFaces(c, RestsOn::Background, 0, 0);
}

// 68: the channel list over the rooms' part, in the channel-list mode.
AssetCanvas ChannelPanel() {
    const plat::Point origin{23, 141};
    AssetCanvas c(514, 372);
    PaintPanel(c, {0, 0, 514, 372});
    PaintStrip(c, {1, 0, 513, 33}, "Channels");
    PaintTitles(c, kChannelTitles, std::size(kChannelTitles), 175 - origin.y, -origin.x);
    PaintWell(c, Offset({24, 199, 513, 512}, -origin.x, -origin.y), kListRow);
    PaintGroove(c, Offset({513, 175, 535, 498}, -origin.x, -origin.y));
    PaintRestingFaces(c, RestsOn::ChannelPanel, -origin.x, -origin.y);
    return c;
}

// 67: the selected room over the users' upper part, down to the seat list's headers.
AssetCanvas RoomPanel() {
    const plat::Point origin{566, 141};
    AssetCanvas c(350, 208);
    PaintPanel(c, {0, 0, 350, 208});
    PaintStrip(c, {1, 0, 349, 33}, "Room");
    c.fillRect({10, 50, 340, 181}, kPaper);
    c.frameRect({9, 49, 341, 182}, kGoldDark);
    const struct {
        int y;
        const char* label;
    } rows[] = {{231, "Status"}, {251, "Players"}, {271, "Stakes"}, {291, "Rounds"}};
    for (const auto& row : rows) {
        c.label(row.label, 592 - origin.x, row.y - origin.y, 0xFF7A6A4A, 11, true);
    }
    PaintHeaders(c, 567 - origin.x, 325 - origin.y);
    PaintRestingFaces(c, RestsOn::RoomPanel, -origin.x, -origin.y);
    return c;
}

// 1209: covers what a guest of the lobby cannot use (the right-hand buttons and the channel
// button) while the lobby is not entered; the rest stays transparent.
AssetCanvas GuestCover() {
    const plat::Point origin{15, 45};
    AssetCanvas c(1000, 508);
    const plat::Rect column = Offset({925, 45, 1015, 330}, -origin.x, -origin.y);
    PaintPanel(c, column);
    c.centredLabel("Guest", {column.left, column.top + 100, column.right, column.top + 130}, kGold,
                   14, true);
    c.centredLabel("lobby", {column.left, column.top + 130, column.right, column.top + 160}, kGold,
                   14, true);
    PaintPanel(c, Offset(Ctrl(15052), -origin.x, -origin.y));
    return c;
}

// 992: the bottom strip of a tournament channel, under its three buttons.
AssetCanvas TournamentStrip() {
    AssetCanvas c(512, 46);
    c.gradient({0, 0, 512, 46}, 0xFF5A2A18, 0xFF2A1008);
    c.frameRect({0, 0, 512, 46}, kGold, 2);
    return c;
}

// 748: the tournament room columns' titles.
AssetCanvas TournamentTitles() {
    const plat::Point origin{269, 174};
    AssetCanvas c(244, 25);
    c.gradient({0, 0, 244, 25}, 0xFF5A2A18, 0xFF2A1008);
    PaintTitles(c, kTournamentTitles, std::size(kTournamentTitles), 0, -origin.x);
    return c;
}

// 1478: a divider between tournament columns, down the rows.
AssetCanvas ColumnDivider() {
    AssetCanvas c(3, 313);
    c.fillRect({0, 0, 1, 313}, kPaperLine);
    c.fillRect({1, 0, 2, 313}, kGoldDark);
    c.fillRect({2, 0, 3, 313}, kPaperLine);
    return c;
}

// 1491: the sponsor banner of channel 5; the whole picture is its hot rectangle.
AssetCanvas SponsorBanner() {
    AssetCanvas c(355, 78);
    c.gradient({0, 0, 355, 78}, 0xFF2A3E78, 0xFF101A3A);
    c.frameRect({0, 0, 355, 78}, kGold, 2);
    c.centredLabel("Our sponsor", {0, 8, 355, 40}, kGold, 18, true);
    c.centredLabel("Click to visit the sponsor's page", {0, 42, 355, 70}, kPaper, 12);
    return c;
}

// 1416 and 1417: the gauge bar, drawn in parts, and its frame.
AssetCanvas GaugeBar() {
    AssetCanvas c(32, 14);
    c.gradient({0, 0, 32, 14}, 0xFF70E070, 0xFF208020);
    return c;
}

AssetCanvas GaugeFrame() {
    AssetCanvas c(32, 14);
    c.frameRect({0, 0, 32, 14}, 0xFF3A4A3A);
    return c;
}

// 1248 to 1250: a room waiting for players, closed, playing.
AssetCanvas RoomState(const char* label, std::uint32_t colour) {
    AssetCanvas c(30, 18);
    c.fillRect({1, 0, 29, 18}, colour);
    c.fillRect({0, 1, 30, 17}, colour);
    c.centredLabel(label, {0, 0, 30, 18}, kWhite, 10, true);
    return c;
}

// 1480 + g: a grade badge, bronze for the first grades up to gold.
AssetCanvas GradeBadge(int grade) {
    AssetCanvas c(22, 16);
    const int t = (grade - 1) * 255 / (kGradeCount - 1);
    const std::uint32_t colour = 0xFF000000 | (0x90 + t * 0x48 / 255) << 16 |
                                 (0x58 + t * 0x6A / 255) << 8 | (0x30 + t * 0x10 / 255);
    c.fillEllipse({0, 0, 22, 16}, colour);
    c.centredLabel(std::to_string(grade), {0, 0, 22, 16}, 0xFF101010, 10, true);
    return c;
}

// 1600 + a: a small face on a background of its own colour.
AssetCanvas AvatarIcon(int avatar) {
    constexpr std::uint32_t kBacks[] = {0xFF5A7AA8, 0xFFA85A5A, 0xFF5AA86A, 0xFFA8925A,
                                        0xFF8A5AA8, 0xFF5AA8A2, 0xFF7A7A7A, 0xFFC07040};
    AssetCanvas c(18, 16);
    c.fillRect({0, 0, 18, 16}, kBacks[avatar % std::size(kBacks)]);
    const std::uint32_t skin = avatar < 8 ? 0xFFF0D8B8 : 0xFFB08060;
    c.fillEllipse({5, 2, 13, 10}, skin);
    c.fillEllipse({2, 10, 16, 22}, skin);
    c.frameRect({0, 0, 18, 16}, 0xFF202020);
    return c;
}

void AddButtonSprites(std::vector<Sprite>& sprites) {
    for (const ButtonArt& b : kButtons) {
        const plat::Rect r = Ctrl(b.ctrl);
        for (const FaceTile& f : b.faces) {
            if (f.tile == 0) continue;
            sprites.push_back(
                {f.tile, ButtonSprite(r.width(), r.height(), b.label, f.face, b.textHeight)});
        }
    }
}

void AddHeaderSprites(std::vector<Sprite>& sprites, const HeaderArt& h) {
    for (const FaceTile& f : h.faces) {
        if (f.tile == 0) continue;
        sprites.push_back({f.tile, ButtonSprite(h.width, kHeaderHeight, h.label, f.face, 11)});
    }
}

bool PackBank(AssetCanvas& bank, int bankIndex, int firstLine, const std::vector<Sprite>& sprites,
              TilWriter& til) {
    // Tallest first: the rows of the bank then waste little height.
    std::vector<const Sprite*> order;
    for (const Sprite& s : sprites) order.push_back(&s);
    std::stable_sort(order.begin(), order.end(), [](const Sprite* a, const Sprite* b) {
        return a->art.height() > b->art.height();
    });
    BankPacker packer(bank, bankIndex, firstLine);
    for (const Sprite* p : order) {
        const Sprite& s = *p;
        if (!packer.place(s, til)) {
            std::fprintf(stderr, "lobby art: tile %d does not fit bank %d\n", s.tile, bankIndex);
            return false;
        }
    }
    return true;
}

bool WriteBank(const AssetCanvas& bank, int bankIndex, const char* stem,
               const std::filesystem::path& out) {
    // The lobby loads these pictures by name itself; the TEXTURE lines are not wanted.
    TilWriter unused;
    return WriteTextureBank(bank, bankIndex, out / "c_image" / "BMPImage", "./c_image/BMPImage",
                            stem, unused);
}

bool WriteBackgroundBank(const std::filesystem::path& out) {
    AssetCanvas bank(kBankSide, kBankSide);
    PaintBackground(bank);
    TilWriter til;
    til.comment("Waiting room: the background and the buttons' sprites (bank 1)");
    til.tile(1202, 0, 0, 1024, kScreenHeight, kBackgroundBank);
    std::vector<Sprite> sprites;
    AddButtonSprites(sprites);
    bool ok = PackBank(bank, kBackgroundBank, kScreenHeight, sprites, til);
    til.end();
    ok = WriteBank(bank, kBackgroundBank, "01", out) && ok;
    return til.write(out / "c_interface" / "01.til") && ok;
}

bool WritePanelBank(const std::filesystem::path& out) {
    std::vector<Sprite> sprites;
    sprites.push_back({1209, GuestCover()});
    sprites.push_back({68, ChannelPanel()});
    sprites.push_back({67, RoomPanel()});
    sprites.push_back({1478, ColumnDivider()});
    sprites.push_back({992, TournamentStrip()});
    sprites.push_back({748, TournamentTitles()});
    sprites.push_back({1491, SponsorBanner()});
    for (const HeaderArt& h : kHeaders) AddHeaderSprites(sprites, h);
    AddHeaderSprites(sprites, kChipsHeader);
    sprites.push_back({1416, GaugeBar()});
    sprites.push_back({1417, GaugeFrame()});
    sprites.push_back({1248, RoomState("Wait", 0xFF2E8A4A)});
    sprites.push_back({1249, RoomState("Shut", 0xFF7A7A7A)});
    sprites.push_back({1250, RoomState("Play", 0xFFB83A2A)});
    for (int g = 1; g <= kGradeCount; ++g) sprites.push_back({1480 + g, GradeBadge(g)});
    for (int a = 0; a < kAvatarCount; ++a) sprites.push_back({1600 + a, AvatarIcon(a)});

    AssetCanvas bank(kBankSide, kBankSide);
    TilWriter til;
    til.comment("Waiting room: panels, headers, gauge, room states, grades, avatars (bank 5)");
    bool ok = PackBank(bank, kPanelBank, 0, sprites, til);
    til.end();
    ok = WriteBank(bank, kPanelBank, "05", out) && ok;
    return til.write(out / "c_interface" / "05.til") && ok;
}

bool WriteLobbyArt(const std::filesystem::path& out) {
    const bool background = WriteBackgroundBank(out);
    return WritePanelBank(out) && background;
}

const AssetGeneratorRegistrar registrar("lobby", &WriteLobbyArt);

}  // namespace
}  // namespace lobby_art
