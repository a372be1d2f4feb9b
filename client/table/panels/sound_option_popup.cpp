/*
 * Edits three sound choices kept in m_Voice, m_Effects and m_Music. Open loads them from the
 * settings, presses change only these members, and the OK button stores them, applies them through
 * the host and closes the panel. The table kChoices drives both the hit test and the markers, so a
 * press area and its marker stay together.
 */
#include "table/panels/sound_option_popup.h"

#include "core/app/reg_key_holder.h"
#include "core/display/image_manager.h"
#include "platform/trace.h"

namespace {

constexpr int kBackgroundTile = 677;
constexpr int kPressedTile = 998;
constexpr int kHoverTile = 997;
constexpr const char* kVoiceValue = "SoundBackground";
constexpr const char* kEffectValue = "SoundEffect";
constexpr const char* kMusicValue = "SoundMusic";

enum class Area { kVoice, kEffects, kMusic };

// A press rectangle, panel-relative, the value a press sets and the marker drawn at its
// top-left while that value is chosen.
struct Choice {
    int left, top, right, bottom;
    Area area;
    int value;
    int marker;
};

// Right and bottom edges are exclusive: a press at panel offset (100, 82) picks voice 2, while x =
// 98 falls in the gap and picks nothing.
constexpr Choice kChoices[] = {
    {20, 82, 97, 103, Area::kVoice, 1, 678},      {100, 82, 177, 103, Area::kVoice, 2, 679},
    {180, 82, 257, 103, Area::kVoice, 0, 680},    {20, 150, 138, 171, Area::kEffects, 1, 681},
    {142, 150, 257, 171, Area::kEffects, 0, 682}, {20, 217, 139, 238, Area::kMusic, 1, 1467},
    {142, 217, 257, 238, Area::kMusic, 0, 1468},
};

}  // namespace

CSoundOptionPopUp::CSoundOptionPopUp(CPanelHost* host, CUIWindow* parent, int id, int x, int y,
                                     int width, int height, int childLimit)
    : CTablePanel(host, parent, id, x, y, width, height, childLimit, kBackgroundTile) {
    m_pOk = MakeButton(kOkButtonId, -1, kPressedTile, kHoverTile, -1, false);
}

CSoundOptionPopUp::~CSoundOptionPopUp() = default;

// Reading before showing drops choices that were pressed earlier but not confirmed, as far as the
// stored values can be read.
void CSoundOptionPopUp::Open() {
    ReadStored();
    SetVisible(true);
    Host().SetFocusedChild(this);
}

void CSoundOptionPopUp::ReadStored() {
    // A value that cannot be read keeps the choice of the previous opening.
    CRegKeyHolder key;
    if (!key.Open()) return;
    // Only the low byte counts and it is read as signed, so a stored 0xFFFFFFFF becomes -1. No
    // marker is drawn for such a value.
    if (const auto voice = key.FindDword(kVoiceValue))
        m_Voice = static_cast<std::int8_t>(*voice & 0xFF);
    // An absent value compares unequal to both, so like anything other than 0 or 1 it keeps the
    // present choice. Music differs: any stored value other than 1 turns it off.
    if (const auto effects = key.FindDword(kEffectValue); effects == 0u || effects == 1u)
        m_Effects = static_cast<std::uint8_t>(*effects);
    if (const auto music = key.FindDword(kMusicValue)) m_Music = *music == 1 ? 1 : 0;
}

void CSoundOptionPopUp::SaveAndApply() {
    // Widened with its sign, so a voice of -1 goes back as 0xFFFFFFFF, the same number ReadStored
    // took it from.
    const auto voice = static_cast<std::uint32_t>(static_cast<std::int32_t>(m_Voice));
    CRegKeyHolder key;
    // Storing may fail without stopping the rest: a value that cannot be written is traced, and
    // the choices take effect even when the key does not open.
    if (key.Open()) {
        const auto store = [&key](const char* name, std::uint32_t value) {
            if (!key.SetDword(name, value))
                plat::trace("sound options: %s could not be stored", name);
        };
        store(kVoiceValue, voice);
        store(kEffectValue, m_Effects);
        store(kMusicValue, m_Music);
    }
    Host().ApplySoundBackground(voice);
    Host().SetEffectsOn(m_Effects != 0);
    Host().SetMusicWanted(m_Music != 0);
    Host().RestartTableMusic(m_Music != 0);
}

void CSoundOptionPopUp::Close() {
    CloseModal();
}

void CSoundOptionPopUp::OnOK() {
    SaveAndApply();
    Close();
}

int CSoundOptionPopUp::OnLButtonDown(int x, int y) {
    if (!IsVisible() || !Contains(x, y)) return 0;
    const int px = x - Rect().left;
    const int py = y - Rect().top;
    // The areas do not overlap, so at most one entry matches; the breaks below leave the switch,
    // not the loop.
    for (const Choice& c : kChoices) {
        if (px < c.left || px >= c.right || py < c.top || py >= c.bottom) continue;
        switch (c.area) {
            case Area::kVoice:
                m_Voice = static_cast<std::int8_t>(c.value);
                break;
            case Area::kEffects:
                m_Effects = static_cast<std::uint8_t>(c.value);
                break;
            case Area::kMusic:
                m_Music = static_cast<std::uint8_t>(c.value);
                break;
        }
    }
    return 0;
}

int CSoundOptionPopUp::OnDraw(int, int) {
    if (!gImageManager) return 0;
    const plat::Rect& r = Rect();
    for (const Choice& c : kChoices) {
        // The voice is compared as it is, so a value outside 0 to 2 leaves its row without a
        // marker.
        const int chosen = c.area == Area::kVoice     ? m_Voice
                           : c.area == Area::kEffects ? (m_Effects == 1 ? 1 : 0)
                                                      : (m_Music == 1 ? 1 : 0);
        if (chosen == c.value)
            gImageManager->DrawTile(c.marker, r.left + c.left, r.top + c.top, 0xFFFFFFFF);
    }
    return 0;
}

int CSoundOptionPopUp::OnNotify(CUIWindow* sender, int code, UINotifyParam) {
    if (code == UI_NOTIFY_CLICKED && sender && sender->GetId() == kOkButtonId) OnOK();
    return 0;
}
