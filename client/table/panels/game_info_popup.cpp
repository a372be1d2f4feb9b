/*
 * Fills up to five text lines from a room's money values or a tournament block and draws them
 * through a box table chosen by mode. SetMatchInfo or SetEventInfo loads the lines and stores the
 * mode; Show then picks the background and starts the clock. The mode given to Show changes only
 * the pictures, while DrawTexts follows the stored one, so the two have to agree. A click on the
 * close button and the timeout seen in OnDraw both end in Hide, which empties the lines, so they
 * must be set again before the next Show.
 */
#include "table/panels/game_info_popup.h"

#include <cstdio>
#include <cstring>

#include "core/display/text_layer.h"
#include "core/net/lobby_records.h"
#include "money_text/format_money.h"
#include "core/widgets/ctrl_rect.h"
#include "platform/draw_text.h"
#include "table/panels/panel_text.h"

namespace {

constexpr int kMatchBackground = 996;
constexpr int kEventBackground = 674;
constexpr int kMatchPressed = 998;
constexpr int kMatchHover = 997;
constexpr int kEventPressed = 676;
constexpr int kEventHover = 675;
constexpr std::uint32_t kShadow = 0xFF101010;
constexpr const char* kEventPrefix = "Corvantile ";
constexpr char kEntryRule[] = "Leave after losing 50% of your entry chips";

// One text on the panel: `line` picks the entry of m_Texts, and x and y are offsets from the
// panel's top-left corner.
struct TextBox {
    int line;
    int x, y, width, height;
    std::uint32_t color;
    std::uint32_t format;
    int size;
    bool bold;
};

constexpr TextBox kMatchBoxes[] = {
    {1, 86, 174, 204, 189, 0xFFFFFFFF, plat::DT_LEFT, 12, false},
    {2, 86, 204, 204, 219, 0xFFFFFFFF, plat::DT_LEFT, 12, false},
    {3, 97, 235, 204, 250, 0xFFBEBBBD, plat::DT_LEFT, 12, true},
    {4, 22, 280, 295, 296, 0xFFFEE370, plat::DT_CENTER, 12, false},
};

constexpr TextBox kEventBoxes[] = {
    {0, 33, 146, 262, 165, 0xFFEADADA, plat::DT_CENTER, 13, false},
    {1, 86, 174, 204, 189, 0xFFCFFFF8, plat::DT_LEFT, 13, false},
    {2, 86, 209, 204, 224, 0xFFEADADA, plat::DT_LEFT, 13, false},
    {3, 97, 239, 204, 254, 0xFFEADADA, plat::DT_LEFT, 13, false},
};

// "$ 1,234": the dollar line of an amount.
void FormatDollars(std::int64_t amount, char* out, std::size_t size) {
    char money[MONEY_TEXT_SIZE];
    FormatMoneyComma(amount, money, false);
    std::snprintf(out, size, "$ %s", money);
}

}  // namespace

CGameInfoPopUp::CGameInfoPopUp(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width,
                               int height, int childLimit)
    : CTablePanel(host, parent, id, x, y, width, height, childLimit, kMatchBackground) {
    // Made without pictures: they depend on the mode, so the two setters and Show supply them.
    m_pClose = MakeButton(kCloseButtonId, -1, -1, -1, -1, false);
}

CGameInfoPopUp::~CGameInfoPopUp() = default;

// The cut falls between whole characters: a double-byte character starting at offset 126 would end
// at byte 128, past the limit of 127, so only the 126 bytes before it are kept. The NUL is added
// here because the view returned by WholeFieldText carries none.
void CGameInfoPopUp::SetText(int line, const char* text, std::size_t size) {
    auto& field = m_Texts[line];
    const std::string_view kept = WholeFieldText(text, size, field.size() - 1);
    std::memcpy(field.data(), kept.data(), kept.size());
    field[kept.size()] = '\0';
}

const char* CGameInfoPopUp::GetText(int line) const {
    return line >= 0 && line < kTexts ? m_Texts[line].data() : nullptr;
}

// The mode is stored as given; with a value other than kModeMatch or kModeEvent, DrawTexts finds
// no box table and draws nothing.
void CGameInfoPopUp::SetMatchInfo(int mode, std::int64_t entry, std::int64_t gained, int wins,
                                  int losses) {
    m_nMode = mode;
    m_pClose->SetImage(-1, kMatchPressed, kMatchHover);
    char line[kTextSize];
    char money[MONEY_TEXT_SIZE];
    FormatMoneyComma(gained, money, false);
    // `line` is reused for three texts, so each SetText must copy it out before the next format
    // call overwrites it.
    std::snprintf(line, sizeof(line), "$ %s Gained", money);
    SetText(1, line, sizeof(line));
    SetText(2, kEntryRule, sizeof(kEntryRule));
    FormatDollars(entry, line, sizeof(line));
    SetText(3, line, sizeof(line));
    std::snprintf(line, sizeof(line), "Weekly Records : %d Wins %d Losses", wins, losses);
    SetText(4, line, sizeof(line));
}

void CGameInfoPopUp::SetEventInfo(const CTournamentBlock& block) {
    m_nMode = kModeEvent;
    // The place is worked out anew from the control rectangle, not from the button's present
    // place, so a second call does not move it 2 pixels further. With the panel's left at 100 and
    // the control's left at 280 the button lands at 378. Without a control rectangle it stays
    // where it is.
    if (const RECT* r = GetCtrlRect(kCloseButtonId)) {
        const plat::Rect& panel = Rect();
        const int left = panel.left - 2;
        const int top = panel.top - 2;
        m_pClose->SetRect(left + r->left, top + r->top, left + r->right, top + r->bottom);
    }
    m_pClose->SetImage(-1, kEventPressed, kEventHover);
    m_pClose->SetVisible(true);
    char money[kTextSize];
    SetText(0, block.m_szResultText, sizeof(block.m_szResultText));
    FormatDollars(block.m_EntranceAmount, money, sizeof(money));
    SetText(1, money, sizeof(money));
    SetText(2, block.m_szMessageText, sizeof(block.m_szMessageText));
    FormatDollars(block.m_EntryFee, money, sizeof(money));
    SetText(3, money, sizeof(money));
}

// Any other mode keeps the present pictures but still shows the panel and starts the clock.
void CGameInfoPopUp::Show(int mode, int durationMs) {
    if (mode == kModeMatch) {
        SetBackground(kMatchBackground);
        m_pClose->SetImage(-1, kMatchPressed, kMatchHover);
    } else if (mode == kModeEvent) {
        SetBackground(kEventBackground);
        m_pClose->SetImage(-1, kEventPressed, kEventHover);
    }
    m_pClose->SetVisible(true);
    m_Timeout.Start(durationMs, Host().FrameTime());
    SetVisible(true);
}

void CGameInfoPopUp::Hide() {
    m_pClose->SetVisible(false);
    m_nMode = kModeMatch;
    m_Timeout.Clear();
    for (auto& text : m_Texts) text[0] = '\0';
    SetVisible(false);
}

int CGameInfoPopUp::OnNotify(CUIWindow* sender, int code, UINotifyParam) {
    if (code == UI_NOTIFY_CLICKED && sender && sender->GetId() == kCloseButtonId) Hide();
    return 0;
}

int CGameInfoPopUp::OnDraw(int, int) {
    DrawTexts();
    // Checked after drawing: Hide empties the lines, so the other order would give the last frame
    // blank texts.
    if (m_Timeout.IsOver(Host().FrameTime())) Hide();
    return 0;
}

void CGameInfoPopUp::DrawTexts() const {
    if (!gTextLayer) return;
    // Both stay null for an unknown mode, which makes the loop below run zero times.
    const TextBox* first = nullptr;
    const TextBox* last = nullptr;
    if (m_nMode == kModeMatch) {
        first = std::begin(kMatchBoxes);
        last = std::end(kMatchBoxes);
    } else if (m_nMode == kModeEvent) {
        first = std::begin(kEventBoxes);
        last = std::end(kEventBoxes);
    }
    const plat::Rect& r = Rect();
    for (const TextBox* box = first; box != last; ++box) {
        char text[kTextSize];
        const char* shown = m_Texts[box->line].data();
        if (m_nMode == kModeEvent && box->line == 0) {
            // The prefix and as much of the event name as fits the line's field.
            const std::size_t room = sizeof(text) - 1 - std::strlen(kEventPrefix);
            // The prefix takes 11 bytes, so room is 127 - 11 = 116. Cutting here keeps snprintf
            // from cutting the name itself, perhaps in the middle of a double-byte character.
            const std::string_view name = WholeFieldText(shown, kTextSize, room);
            std::snprintf(text, sizeof(text), "%s%.*s", kEventPrefix, static_cast<int>(name.size()),
                          name.data());
            shown = text;
        }
        gTextLayer->AddText(shown, r.left + box->x, r.top + box->y, box->width, box->height,
                            box->color, box->format, box->size, box->bold, TEXT_STYLE_PLAIN,
                            kShadow, false);
    }
}
