#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "../../core/fixtures/widget_fakes.h"
#include "core/app/reg_key_holder.h"
#include "core/widgets/ctrl_rect.h"
#include "platform/settings.h"
#include "table/panels/panel_host.h"
#include "temp_folder.h"

// A rectangle as its four sides, for comparisons.
inline std::vector<int> Corners(const plat::Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Every call a panel makes on the screen, in order, with the frame clock set by the test.
class RecordingPanelHost : public CPanelHost {
public:
    void SetModalFocus(bool on) override { Note(on ? "modal on" : "modal off"); }
    void SetFocusedChild(CUIWindow* child) override {
        focused = child;
        Note(child ? "focus child" : "focus none");
    }
    void FocusMainWindow() override { Note("focus main"); }
    void SendMacroChat(const char* phrase) override { Note(std::string("chat ") + phrase); }
    void SaveReplay() override { Note("save replay"); }
    void CheckExitThenDone() override { Note("check exit"); }
    void ApplySoundBackground(std::uint32_t value) override {
        Note("voices " + std::to_string(value));
    }
    void SetEffectsOn(bool on) override { Note(on ? "effects on" : "effects off"); }
    void SetMusicWanted(bool wanted) override { Note(wanted ? "music wanted" : "music unwanted"); }
    void RestartTableMusic(bool on) override { Note(on ? "table music on" : "table music off"); }
    std::uint32_t FrameTime() const override { return frameTime; }
    void Trace(const char* text) override { traces.emplace_back(text); }

    void Note(std::string call) { calls.push_back(std::move(call)); }

    std::vector<std::string> calls;
    std::vector<std::string> traces;
    CUIWindow* focused = nullptr;
    std::uint32_t frameTime = 0;
};

// The recording image manager and text layer, the host, and a settings file of the test's own.
struct PanelFixture {
    PanelFixture() { CRegKeyHolder::SetClientKey(&settings); }
    ~PanelFixture() { CRegKeyHolder::SetClientKey(nullptr); }

    // A panel built at its control rectangle, as the screen builds it.
    template <typename Panel>
    Panel Make(CUIWindow* parent, int id, int childLimit) {
        const RECT& r = *GetCtrlRect(id);
        return Panel(&host, parent, id, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     childLimit);
    }
    // A press and a release at one point, as the screen forwards them.
    template <typename Panel>
    static void Click(Panel& panel, int x, int y) {
        panel.ForwardLButtonDown(x, y);
        panel.ForwardLButtonUp(x, y);
    }

    WidgetGlobals globals;
    RecordingImageManager& images = globals.images;
    RecordingTextLayer& texts = globals.texts;
    RecordingPanelHost host;
    TempFolder folder;
    plat::Settings settings{folder.path() / "settings.ini"};
};
